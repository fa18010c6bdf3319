// Shared pieces of the board drawing tests: stand-in images put into the game's image variables
// for one test, and a font that logs each text with its place and colour.
#pragma once
#include "framework/Color.h"
#include "framework/Graphics.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/WidgetTestKit.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{

// Sized source images in image variables, the old values put back at the end.
class ScopedImages
{
public:
	Vorla::Image* Put(Vorla::Image*& theVariable, int theWidth, int theHeight, int theCols = 1, int theRows = 1)
	{
		mImages.push_back(std::make_unique<SourceImage>(theWidth, theHeight, theCols, theRows));
		mSwaps.Put(theVariable, mImages.back().get());
		return theVariable;
	}
	void Clear(Vorla::Image*& theVariable) { mSwaps.Put(theVariable, nullptr); }

private:
	// NOTE: declared after the images, so the variables have their old values before the images go.
	std::vector<std::unique_ptr<SourceImage>> mImages;
	ScopedSwaps mSwaps;
};

// One text a TextLogFont drew.
struct DrawnText
{
	int mX;
	int mY;
	std::string mText;
	Vorla::Color mColor;
};

// A font of fixed metrics (10 px a character) that draws nothing and logs every text.
class TextLogFont : public FixedFont
{
public:
	std::shared_ptr<std::vector<DrawnText>> mTexts = std::make_shared<std::vector<DrawnText>>();

	void DrawString(Vorla::Graphics*, int theX, int theY, std::string_view theString, const Vorla::Color& theColor,
		const Vorla::TRect<int>&) override
	{
		mTexts->push_back({ theX, theY, std::string(theString), theColor });
	}
	Vorla::_Font* Duplicate() override { return new TextLogFont(*this); }
	std::vector<DrawnText> Texts() const { return *mTexts; }
};

// A font variable holding a TextLogFont for one test.
class ScopedFont
{
public:
	explicit ScopedFont(Vorla::_Font*& theVariable) : mSwap(theVariable, &mFont) {}
	std::vector<DrawnText> Texts() const { return mFont.Texts(); }

private:
	TextLogFont mFont;
	ScopedSwap<Vorla::_Font*> mSwap;
};

// A recording screen with room around the board's 800 x 600, so that draws left of, above or
// right of the board are recorded whole; X and Y give a call's place in board pixels.
class WideScreen
{
public:
	static constexpr int kLeft = 600;
	static constexpr int kTop = 200;
	RecordingImage mImage { 2400, 1200 };
	Vorla::Graphics mG { &mImage };

	WideScreen() { mG.Translate(kLeft, kTop); }
	Vorla::Graphics* G() { return &mG; }
	static int X(const DrawCall& theCall) { return int(theCall.mX) - kLeft; }
	static int Y(const DrawCall& theCall) { return int(theCall.mY) - kTop; }
};
} // namespace TarvonTest
