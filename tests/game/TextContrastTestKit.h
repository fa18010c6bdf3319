// How well a drawn text reads: the contrast ratio of its strokes against the pixels under them,
// as the web's accessibility guidelines define it, found by comparing the screen with the text
// and the same screen without it; and every text a screen draws, found through the framework's
// string hook, with the screen read with and without them all.
#pragma once
#include "framework/TRect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorla
{
class _Font;
class WidgetManager;
} // namespace Vorla

namespace TarvonTest
{

// The relative luminance (0 black to 1 white) of a 0xAARRGGBB pixel in sRGB.
double RelativeLuminance(uint32_t thePixel);
// (lighter + 0.05) / (darker + 0.05): 1 for one colour, 21 for black on white.
double ContrastRatio(uint32_t theA, uint32_t theB);
// Whether two pixels differ by more than 8 in red, green or blue: a text's pixel against the
// same pixel without it.
bool Differs(uint32_t theA, uint32_t theB);

// A text's contrast: theWith and theWithout are two 800 x 600 screens (ReadPresentedScreen,
// ReadPresentedThenRedrawn) that differ in the text alone. Over the pixels the text changes inside the rectangle, each pixel's ratio
// against the same pixel without the text; the text's is that of its strokes' cores, the ratio
// a quarter of its pixels reach. With theFill, the colour the text's letters are drawn in, a
// text with a rim of its own (an outlined font) reads against its rim too: then the text's is
// the higher of that and the ratio of its cores (the eighth of its pixels nearest the fill) to
// its pixels beyond the nearest quarter, mostly its rim, each by their middle colour. 0 when the
// text changes no pixel there. theChanged, when given, gets the number of pixels the text
// changes there.
double TextContrast(const std::vector<uint32_t>& theWith, const std::vector<uint32_t>& theWithout, int theX = 0,
	int theY = 0, int theWidth = 800, int theHeight = 600, int* theChanged = nullptr,
	const uint32_t* theFill = nullptr);

// The least contrast a text of theFontHeight pixels needs: 3 from 18 pixels on, else 4.5.
double NeededContrast(int theFontHeight);

// A text a draw put on the screen: what it says, the font and colour it was drawn in, and the
// cells of its glyphs on the screen. The passes of one text at one place (an outline and the
// letters over it) are one text, in the colour of its last pass.
struct ScreenText
{
	std::string mText;
	Vorla::_Font* mFont;
	uint32_t mColor;
	Vorla::TRect<int> mBounds;
};

// The font's resource name (FONT_ZARUDOZEVI12), or "a copy of <its height> pixels" for a font a
// widget copied for itself.
std::string FontName(Vorla::_Font* theFont);

// The whole screen drawn anew by theManager twice: once with its texts, each recorded as it is
// drawn into the screen, and once with none of them (the string hook leaves every text drawn into
// the screen undrawn; texts drawn into other images are drawn, and left out of the record).
// It steps nothing, so it may read from inside a dialog's own loop.
struct TextedScreen
{
	std::vector<uint32_t> mWith;
	std::vector<uint32_t> mWithout;
	std::vector<ScreenText> mTexts;
};
TextedScreen ReadTextedScreen(Vorla::WidgetManager* theManager);
// What a player sees: the same two screens at one moment, the first as the main loop presents it
// (ReadPresentedThenRedrawn) with the texts that frame draws, the second drawn anew without them.
TextedScreen ReadPresentedTextedScreen(Vorla::WidgetManager* theManager);

// The colour a text's letters come out in: the colour asked through its font's last layer, the
// letters'.
uint32_t FillColor(const ScreenText& theText);

// One text of a screen as it reads: its contrast inside its cells, the least it needs for its
// font's height, the pixels it changes there (0: it is wholly under something drawn later, off
// the screen, or in its ground's very colour) and how light the ground under them is.
struct TextReading
{
	double mContrast;
	double mNeeded;
	int mChanged;
	// The relative luminance of the middle pixel of the ground under the text's pixels.
	double mGround;
};
TextReading ReadText(const TextedScreen& theScreen, const ScreenText& theText);

} // namespace TarvonTest
