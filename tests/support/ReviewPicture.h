// Review pictures: with TARVON_WRITE_ART_REVIEW naming a folder, a GL test writes the screen it
// has reached there as a PNG for a person to look at. Without the variable nothing is drawn or
// written, so the tests cost no more than without their pictures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Vorla
{
class WidgetManager;
}

namespace TarvonTest
{

// Whether review pictures are asked for, for tests that must first play on to the moment.
bool ReviewPicturesAsked();
// The whole 800 x 600 screen drawn anew by theManager and read back at once, row by row from
// the top, each pixel 0xFFRRGGBB.
std::vector<uint32_t> ReadScreen(Vorla::WidgetManager* theManager);
// When asked: the whole screen drawn anew by theManager, read back and written as
// <folder>/<theName>.png; a failed write fails the test.
void WriteReviewPicture(Vorla::WidgetManager* theManager, const std::string& theName);

} // namespace TarvonTest
