// Picture files for the tests' fixtures: PNGs written with the framework's own image writer, of
// one colour or of a colour per pixel, so that what a test reads back tells where it came from.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace TarvonTest
{

// Writes a PNG of theWidth x theHeight to thePath, making its folder, each pixel (0xAARRGGBB)
// thePixel(x, y); a failed write fails the test.
void WritePNGFile(const std::string& thePath, int theWidth, int theHeight,
	const std::function<uint32_t(int, int)>& thePixel);
// The same, every pixel theColor.
void WritePNGFile(const std::string& thePath, int theWidth, int theHeight, uint32_t theColor);

} // namespace TarvonTest
