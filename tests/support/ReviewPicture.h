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
// When asked: a screen already read (ReadScreen, PresentedFrames) written the same way.
void WriteReviewPicture(const std::vector<uint32_t>& thePixels, const std::string& theName);

// While it lives, each frame the main loop presents to the window is read back as presented:
// the renderer clears the window right after its buffer swap, and the window's pixels are read
// just before that clear. Nothing is marked dirty or drawn anew, so what is kept is what the
// loop's own incremental drawing put on the screen. Scopes do not nest.
// NOTE: the offscreen video driver draws into a single buffer that the swap leaves as it is.
class PresentedFrames
{
public:
	PresentedFrames();
	~PresentedFrames();
	PresentedFrames(const PresentedFrames&) = delete;
	PresentedFrames& operator=(const PresentedFrames&) = delete;

	// Frames presented since the scope began.
	int Count() const;
	// The last frame presented, 800 x 600 as ReadScreen gives it; empty before the first.
	const std::vector<uint32_t>& Last() const;
	// At the next present only: once the presented frame is read, the whole screen is drawn anew
	// by theManager and read too (LastRedrawn), so that both show the same moment even where no
	// step can come between the present and a test's own read (inside a dialog's own loop).
	void RedrawAtNextPresent(Vorla::WidgetManager* theManager);
	// That whole screen, of the frame Last() holds; empty before one was asked and drawn.
	const std::vector<uint32_t>& LastRedrawn() const;
};

} // namespace TarvonTest
