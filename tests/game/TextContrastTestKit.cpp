// The contrast of drawn texts for the tests of the drawn set: relative luminance and ratio as
// the accessibility guidelines give them, a text's ratio from two screens, and the screens with
// and without every text, the texts found through the framework's string hook.
#include "tests/game/TextContrastTestKit.h"

#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/ImageFont.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "tests/support/ReviewPicture.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace TarvonTest
{

namespace
{

// One sRGB channel as linear light, 0 to 1. Just the low eight bits count, so callers can pass a
// whole pixel shifted right.
double Linear(uint32_t theChannel)
{
	const double c = double(theChannel & 0xFF) / 255.0;
	// Dark channels, up to 10 of 255, take the straight part of the curve and the others the power
	// part: 128 gives about 0.216, not 0.5.
	return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

bool Differs(uint32_t theA, uint32_t theB)
{
	return !ChannelsNear(theA, theB, 8);
}

namespace
{

// What the string hook does while a screen is read: the screen it watches, whether it records or
// leaves texts undrawn, and the texts recorded.
struct TextWatch
{
	// Texts drawn into other images are let through and not recorded.
	Vorla::Image* mScreen = nullptr;
	bool mRecording = true;
	std::vector<ScreenText> mTexts;
};
// WatchString is given the drawn text alone and finds its watch here. Set while WatchTexts runs
// and null otherwise, so the hook must not be installed outside it.
TextWatch* gTextWatch = nullptr;

// Rectangles that merely touch do not overlap: one from 0 to 10 and one starting at 10 are apart.
bool Overlap(const Vorla::TRect<int>& theA, const Vorla::TRect<int>& theB)
{
	return theA.mX < theB.mX + theB.mWidth && theB.mX < theA.mX + theA.mWidth && theA.mY < theB.mY + theB.mHeight &&
		theB.mY < theA.mY + theA.mHeight;
}

// The smallest rectangle around both: 20 x 10 at (10, 10) and 20 x 10 at (12, 12) give 22 x 12 at
// (10, 10).
Vorla::TRect<int> Joined(const Vorla::TRect<int>& theA, const Vorla::TRect<int>& theB)
{
	const int aLeft = std::min(theA.mX, theB.mX);
	const int aTop = std::min(theA.mY, theB.mY);
	const int aRight = std::max(theA.mX + theA.mWidth, theB.mX + theB.mWidth);
	const int aBottom = std::max(theA.mY + theA.mHeight, theB.mY + theB.mHeight);
	return { aLeft, aTop, aRight - aLeft, aBottom - aTop };
}

// The framework's string hook: true lets the text be drawn, false leaves it undrawn.
bool WatchString(const Vorla::DrawnString& theString)
{
	TextWatch& aWatch = *gTextWatch;
	if (theString.mGraphics == nullptr || theString.mGraphics->mDestImage != aWatch.mScreen)
		return true;
	// Stands before the filters below, so in the second reading each text for this screen is left
	// out, recorded or not.
	if (!aWatch.mRecording)
		return false;
	// Spaces alone draw nothing, and a text off the screen is not read.
	const Vorla::TRect<int> kScreen(0, 0, 800, 600);
	if (theString.mText.find_first_not_of(" \t\r\n") == std::string_view::npos || !Overlap(theString.mBounds, kScreen))
		return true;
	// Packed as 0xAARRGGBB, the layout of the screen's pixels, so FillColor can take it apart by
	// the same shifts.
	const uint32_t aColor = uint32_t(theString.mColor.mAlpha) << 24 | uint32_t(theString.mColor.mRed) << 16 |
		uint32_t(theString.mColor.mGreen) << 8 | uint32_t(theString.mColor.mBlue);
	// An outline and its letters arrive as separate draws of the same words at nearly the same
	// place. They become one entry with the joined bounds and the last pass's font and colour, as
	// that pass lies on top. The same words at two separate places stay two entries.
	for (ScreenText& anEarlier : aWatch.mTexts)
		if (anEarlier.mText == theString.mText && Overlap(anEarlier.mBounds, theString.mBounds))
		{
			anEarlier.mBounds = Joined(anEarlier.mBounds, theString.mBounds);
			anEarlier.mFont = const_cast<Vorla::_Font*>(theString.mFont);
			anEarlier.mColor = aColor;
			return true;
		}
	aWatch.mTexts.push_back(
		{ std::string(theString.mText), const_cast<Vorla::_Font*>(theString.mFont), aColor, theString.mBounds });
	return true;
}

} // namespace

// Linear masks each shifted value, so the alpha does not count.
double RelativeLuminance(uint32_t thePixel)
{
	return 0.2126 * Linear(thePixel >> 16) + 0.7152 * Linear(thePixel >> 8) + 0.0722 * Linear(thePixel);
}

// The order of the two does not matter. Middle grey 0x808080 on white gives 1.05 / 0.266, about
// 3.95.
double ContrastRatio(uint32_t theA, uint32_t theB)
{
	const double a = RelativeLuminance(theA);
	const double b = RelativeLuminance(theB);
	return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double TextContrast(const std::vector<uint32_t>& theWith, const std::vector<uint32_t>& theWithout, int theX, int theY,
	int theWidth, int theHeight, int* theChanged, const uint32_t* theFill)
{
	// Each changed pixel's ratio against the ground, and the pixel as drawn.
	std::vector<std::pair<double, uint32_t>> aPixels;
	for (int y = std::max(theY, 0); y < std::min(theY + theHeight, 600); y++)
		for (int x = std::max(theX, 0); x < std::min(theX + theWidth, 800); x++)
		{
			const size_t i = size_t(y) * 800 + size_t(x);
			// Both sizes are checked, so a short or empty screen counts as unchanged there instead
			// of being read past its end.
			if (i < theWith.size() && i < theWithout.size() && Differs(theWith[i], theWithout[i]))
				aPixels.emplace_back(ContrastRatio(theWith[i], theWithout[i]), theWith[i]);
		}
	// Written before the early return, so the caller gets 0 when nothing changed.
	if (theChanged != nullptr)
		*theChanged = int(aPixels.size());
	if (aPixels.empty())
		return 0.0;
	// Of 100 pixels this is index 75 in rising order, the ratio that the best quarter reaches.
	// Soft edges blend into the ground and would pull an average down.
	const size_t aQuarter = aPixels.size() * 3 / 4;
	std::nth_element(aPixels.begin(), aPixels.begin() + aQuarter, aPixels.end());
	const double anAgainstGround = aPixels[aQuarter].first;
	if (theFill == nullptr || aPixels.size() < 4)
		return anAgainstGround;
	// Against its own rim: the eighth of the pixels nearest the fill colour are the strokes' cores;
	// the next eighth their edges; the others the outer edges and, for an outlined font, mostly
	// the rim.
	auto aDistance = [&](uint32_t thePixel) {
		int aSum = 0;
		for (int aShift : { 16, 8, 0 })
			aSum += std::abs(int((thePixel >> aShift) & 0xFF) - int((*theFill >> aShift) & 0xFF));
		return aSum;
	};
	// Reorders the pixels by closeness to the fill, which is why the ratio against the ground was
	// taken first.
	std::sort(aPixels.begin(), aPixels.end(),
		[&](const auto& a, const auto& b) { return aDistance(a.second) < aDistance(b.second); });
	// Four to seven pixels would give an eighth of 0, and aMiddle needs at least one.
	const size_t aCoreCount = std::max<size_t>(1, aPixels.size() / 8);
	// The middle colour by luminance of a part that must not be empty. It is a pixel really drawn,
	// where an average could be a colour found nowhere on the screen.
	auto aMiddle = [&](size_t theBegin, size_t theEnd) {
		std::vector<uint32_t> aPart;
		for (size_t i = theBegin; i < theEnd; i++)
			aPart.push_back(aPixels[i].second);
		std::nth_element(aPart.begin(), aPart.begin() + aPart.size() / 2, aPart.end(),
			[](uint32_t a, uint32_t b) { return RelativeLuminance(a) < RelativeLuminance(b); });
		return aPart[aPart.size() / 2];
	};
	// With 80 pixels the cores are 0 to 9 and the rim 20 to 79; 10 to 19, the strokes' edges, are
	// left out. The higher ratio wins, since a text can be read against its ground or against its
	// rim.
	return std::max(anAgainstGround, ContrastRatio(aMiddle(0, aCoreCount), aMiddle(aPixels.size() / 4, aPixels.size())));
}

double NeededContrast(int theFontHeight)
{
	return theFontHeight >= 18 ? 3.0 : 4.5;
}

std::string FontName(Vorla::_Font* theFont)
{
	// Checked first, as a null font would match a font variable that is itself null and be given
	// its name.
	if (theFont == nullptr)
		return "no font";
// Each font in the resource list becomes one comparison of pointers. A widget's own copy has
// another address, so it matches none and falls through to the last line.
#define RESOURCE_VARIABLE_Font(theName) \
	if (theFont == Vorla::theName) \
		return #theName;
#define RESOURCE_VARIABLE_Image(theName)
#define RESOURCE_VARIABLE_Sound(theName)
// The kind is pasted into the macro's name, so image and sound entries expand to nothing.
#define RESOURCE_ID(theName, theKind, theGroup) RESOURCE_VARIABLE_##theKind(theName)
#include "game/ResourceIdList.h"
#undef RESOURCE_VARIABLE_Font
#undef RESOURCE_VARIABLE_Image
#undef RESOURCE_VARIABLE_Sound
	return "a copy of " + std::to_string(theFont->GetHeight()) + " pixels";
}

// theRead's two screens with the texts of the first recorded.
TextedScreen WatchTexts(Vorla::WidgetManager* theManager,
	const std::function<void(TextWatch&, TextedScreen&)>& theRead)
{
	TextWatch aWatch;
	aWatch.mScreen = theManager->mScreenImage;
	// The watch is set before the hook goes in, and the hook is taken out before the watch is
	// cleared, so WatchString does not meet a null watch. aWatch lives on this stack, so the
	// pointer must not outlast the call.
	gTextWatch = &aWatch;
	const Vorla::DrawStringHook anOld = std::exchange(Vorla::gDrawStringHook, WatchString);
	TextedScreen aScreen;
	theRead(aWatch, aScreen);
	Vorla::gDrawStringHook = anOld;
	gTextWatch = nullptr;
	aScreen.mTexts = std::move(aWatch.mTexts);
	return aScreen;
}

TextedScreen ReadTextedScreen(Vorla::WidgetManager* theManager)
{
	return WatchTexts(theManager, [&](TextWatch& theWatch, TextedScreen& theScreen) {
		theScreen.mWith = ReadRedrawnScreen(theManager);
		// The first reading records and draws the texts; from here the hook suppresses them, so
		// the two screens differ in the texts.
		theWatch.mRecording = false;
		theScreen.mWithout = ReadRedrawnScreen(theManager);
	});
}

TextedScreen ReadPresentedTextedScreen(Vorla::WidgetManager* theManager)
{
	return WatchTexts(theManager, [&](TextWatch& theWatch, TextedScreen& theScreen) {
		// The first callback switches from recording to leaving texts out, the second drops what
		// was recorded so far, so the list holds the texts of the presented frame and not those of
		// an earlier draw.
		PresentedAndRedrawn aRead = ReadPresentedThenRedrawn(
			theManager, [&] { theWatch.mRecording = false; }, [&] { theWatch.mTexts.clear(); });
		theScreen.mWith = std::move(aRead.mPresented);
		theScreen.mWithout = std::move(aRead.mRedrawn);
	});
}

uint32_t FillColor(const ScreenText& theText)
{
	auto* aFont = dynamic_cast<Vorla::ImageFont*>(theText.mFont);
	// A font without layers has nothing to tint with, so the colour asked is the colour drawn. A
	// null font ends here too, as the cast gives null.
	if (aFont == nullptr || aFont->mFontData == nullptr || aFont->mFontData->mFontLayerList.empty())
		return theText.mColor;
	// The font's own last layer, its letters, over the colour asked: as the font draws them.
	const Vorla::FontLayer& aLetters = aFont->mFontData->mFontLayerList.back();
	uint32_t aFill = 0xFF000000u;
	for (int c = 0; c < 3; c++)
	{
		const int aShift = 16 - 8 * c;
		const int anAsked = int((theText.mColor >> aShift) & 0xFF);
		// Scaled, shifted, then held to a byte: 200 asked with a factor of 128 and 30 added gives
		// 100 + 30 = 130.
		const int aValue = std::clamp(anAsked * aLetters.mColorMult[c] / 255 + aLetters.mColorAdd[c], 0, 255);
		aFill |= uint32_t(aValue) << aShift;
	}
	return aFill;
}

TextReading ReadText(const TextedScreen& theScreen, const ScreenText& theText)
{
	// Zeroed, so mGround stays 0 when the text changes no pixel.
	TextReading aReading {};
	const Vorla::TRect<int>& r = theText.mBounds;
	const uint32_t aFill = FillColor(theText);
	aReading.mContrast = TextContrast(theScreen.mWith, theScreen.mWithout, r.mX, r.mY, r.mWidth, r.mHeight,
		&aReading.mChanged, &aFill);
	// A text without a font counts as height 0 and needs the stricter 4.5.
	aReading.mNeeded = NeededContrast(theText.mFont != nullptr ? theText.mFont->GetHeight() : 0);
	std::vector<double> aGround;
	// The same clipping as in TextContrast, so both look at the same pixels. Here the index is
	// used directly, so both screens must hold the full 800 x 600.
	for (int y = std::max(r.mY, 0); y < std::min(r.mY + r.mHeight, 600); y++)
		for (int x = std::max(r.mX, 0); x < std::min(r.mX + r.mWidth, 800); x++)
		{
			const size_t i = size_t(y) * 800 + size_t(x);
			if (Differs(theScreen.mWith[i], theScreen.mWithout[i]))
				aGround.push_back(RelativeLuminance(theScreen.mWithout[i]));
		}
	if (!aGround.empty())
	{
		// The middle value and not the mean, so a few very light or dark spots under the text do
		// not shift it.
		std::nth_element(aGround.begin(), aGround.begin() + aGround.size() / 2, aGround.end());
		aReading.mGround = aGround[aGround.size() / 2];
	}
	return aReading;
}

} // namespace TarvonTest
