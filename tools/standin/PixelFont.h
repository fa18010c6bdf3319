// The tool's own tiny pixel font: a 5 x 7 glyph for every printable ASCII character, drawn at
// an integer scale into a pixel grid. It writes the names onto the stand-in images and is the
// source of the stand-in bitmap fonts.
#pragma once
#include <cstdint>
#include <string_view>

namespace TarvonStandIn
{

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr char kFirstGlyph = ' ';
constexpr char kLastGlyph = '~';
constexpr int kGlyphCount = kLastGlyph - kFirstGlyph + 1;

// Rows top to bottom; bit 4 is the leftmost column. A character outside the printable range
// gives the glyph of '?'.
const uint8_t* GlyphRows(char theChar);

// A grid of 0xAARRGGBB pixels that drawing is clipped to, rows mStride pixels apart (a grid
// may be one part of a larger image); it does not own the pixels.
struct PixelGrid
{
	uint32_t* mBits;
	int mWidth;
	int mHeight;
	int mStride;

	void Put(int theX, int theY, uint32_t theColor) const;
	void FillRect(int theX, int theY, int theWidth, int theHeight, uint32_t theColor) const;
};

// Draws theChar with its top-left corner at (theX, theY), each glyph pixel a square of
// theScale pixels; only the set pixels are drawn.
void DrawGlyph(const PixelGrid& theGrid, char theChar, int theX, int theY, int theScale, uint32_t theColor);
// Draws a line of text with an advance of (kGlyphWidth + 1) x theScale per character.
void DrawText(const PixelGrid& theGrid, std::string_view theText, int theX, int theY, int theScale,
	uint32_t theColor);

} // namespace TarvonStandIn
