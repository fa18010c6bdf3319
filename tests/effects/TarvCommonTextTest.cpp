// Text drawn through a matrix with a real bitmap font loaded from a descriptor and a glyph image
// in a temporary folder, onto a recording image: glyph positions, colours, modes and draw order
// per layer and bucket, kerning, scaled layers, the pool limit, translation of keys, and fonts
// that draw nothing.
#include "effects/TarvCommon.h"

#include "framework/Common.h"
#include "framework/Graphics.h"
#include "framework/ImageFont.h"
#include "framework/PakInterface.h"
#include "framework/VorlaMatrix.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/SoftDrawTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

using Vorla::Color;
using Vorla::ImageFont;
using Vorla::TRect;
using Vorla::VorlaMatrix3;

// Cells of 8 x 16 for A, B, V, T and o, 4 x 16 for the space, in a 48 x 16 atlas.
const char* const kStandardLayer = R"(
CreateLayer Main;
LayerSetImage Main 'font.png';
Define Chars ('A' 'B' 'V' 'T' 'o' ' ');
CreateHorzSpanRectList Rects (0 0 0 16) (8 8 8 8 8 4);
LayerSetImageMap Main Chars Rects;
LayerSetCharWidths Main Chars (8 8 8 8 8 4);
LayerSetAscent Main 12;
)";

// Main: red, offset (1, 2), spacing 1, A-V kerned by -2, V lowered by 1. Glow: a copy drawn
// earlier (base order -5), green with 100 red added, additive.
const char* const kTwoLayers = "LayerSetKerningPairs Main ('AV') (-2); LayerSetSpacing Main 1;"
							   "LayerSetOffset Main (1 2); LayerSetCharOffsets Main ('V') ((0 -1));"
							   "LayerSetColorMult Main 0xFF0000; CreateLayerFrom Glow Main;"
							   "LayerSetBaseOrder Glow -5; LayerSetColorMult Glow 0x00FF00;"
							   "LayerSetColorAdd Glow (0.3922 0 0 0); LayerSetDrawMode Glow 1;";

class TarvCommonTextTest : public AppTest
{
protected:
	void SetUp() override
	{
		App();
		Vorla::SetResourceFolder(mTemp.Path().string());
		if (gPakInterface != nullptr)
			gPakInterface->RefreshModResourceDir();
		WritePNGFile(mTemp.File("data/font.png"), 48, 16, Argb(255, 255, 255, 255));
	}
	void TearDown() override { Vorla::SetResourceFolder(""); }

	std::unique_ptr<ImageFont> Load(const std::string& theText)
	{
		mTemp.Write("data/F.txt", theText);
		return std::make_unique<ImageFont>(&App(), "data/F.txt");
	}
	std::unique_ptr<ImageFont> Standard(const std::string& theExtra = "")
	{
		auto aFont = Load(std::string(kStandardLayer) + theExtra);
		EXPECT_TRUE(aFont->mFontData->mInitialized);
		return aFont;
	}

	// Scale 2 about the origin, then moved to (100, 200).
	static VorlaMatrix3 Placement()
	{
		VorlaMatrix3 m;
		TarvScaleTransformMatrix(m, 100, 200, 2, 2);
		return m;
	}

	RecordingImage mTarget { 800, 600 };
	Vorla::Graphics mGraphics { &mTarget };
};

struct ExpectedGlyph
{
	TRect<int> mSrc;
	// Where the glyph's centre lands: the matrix applied to its text-space centre.
	float mX;
	float mY;
	Color mColor;
	int mDrawMode;
};

TEST_F(TarvCommonTextTest, GlyphsGoOutInBucketOrderAtTheirPositionsAndColours)
{
	auto aFont = Standard(kTwoLayers);
	mGraphics.SetDrawMode(0);
	TarvDrawStringMatrix(&mGraphics, aFont.get(), Placement(), "AV", Color(255, 255, 255, 128));

	// A at x 0 + 1, y 2 - 12; V at pen 0 + 8 + 1 - 2, x 7 + 1, y 2 - 1 - 12. Centres add (4, 8).
	const ExpectedGlyph kGlyphs[] = {
		{ TRect<int>(0, 0, 8, 16), 100 + 2 * 5, 200 + 2 * -2, Color(100, 255, 0, 128), 1 },
		{ TRect<int>(16, 0, 8, 16), 100 + 2 * 12, 200 + 2 * -3, Color(100, 255, 0, 128), 1 },
		{ TRect<int>(0, 0, 8, 16), 100 + 2 * 5, 200 + 2 * -2, Color(255, 0, 0, 128), 0 },
		{ TRect<int>(16, 0, 8, 16), 100 + 2 * 12, 200 + 2 * -3, Color(255, 0, 0, 128), 0 },
	};
	const std::vector<DrawCall> aCalls = mTarget.Calls("BltMatrix");
	ASSERT_EQ(aCalls.size(), 4u);
	ASSERT_EQ(mTarget.mCalls.size(), 4u);
	Vorla::Image* anAtlas = aFont->mActiveLayerList.front().mScaledImage;
	for (size_t i = 0; i < 4; i++)
	{
		SCOPED_TRACE(i);
		const DrawCall& aCall = aCalls[i];
		const ExpectedGlyph& anExpected = kGlyphs[i];
		EXPECT_EQ(aCall.mSource, anAtlas);
		EXPECT_EQ(aCall.mSrc, anExpected.mSrc);
		EXPECT_FLOAT_EQ(aCall.mMatrix.m00, 2);
		EXPECT_FLOAT_EQ(aCall.mMatrix.m11, 2);
		EXPECT_FLOAT_EQ(aCall.mMatrix.m02, anExpected.mX);
		EXPECT_FLOAT_EQ(aCall.mMatrix.m12, anExpected.mY);
		EXPECT_EQ(aCall.mColor, anExpected.mColor);
		EXPECT_EQ(aCall.mDrawMode, anExpected.mDrawMode);
		EXPECT_EQ(aCall.mClip, TRect<int>(0, 0, 801, 601));
	}
}

// The framework's test hook sees a string drawn through a matrix with the screen rectangle
// round its glyphs; answering false leaves it undrawn.
// The strings seen, each with its own copy of the text, which the hook sees only during its call.
std::vector<std::pair<Vorla::DrawnString, std::string>> gHookedStrings;
bool gHookDraws = true;

bool RecordString(const Vorla::DrawnString& theString)
{
	gHookedStrings.emplace_back(theString, std::string(theString.mText));
	return gHookDraws;
}

TEST_F(TarvCommonTextTest, TheDrawStringHookSeesTheStringsScreenRectangle)
{
	auto aFont = Standard(kTwoLayers);
	Vorla::gDrawStringHook = RecordString;
	for (const bool aDraws : { true, false })
	{
		SCOPED_TRACE(aDraws);
		gHookDraws = aDraws;
		gHookedStrings.clear();
		mTarget.mCalls.clear();
		TarvDrawStringMatrix(&mGraphics, aFont.get(), Placement(), "AV", Color(255, 255, 255, 128));
		EXPECT_EQ(mTarget.Calls("BltMatrix").size(), aDraws ? 4u : 0u);
		ASSERT_EQ(gHookedStrings.size(), 1u);
		EXPECT_EQ(gHookedStrings[0].second, "AV");
		EXPECT_EQ(gHookedStrings[0].first.mFont, aFont.get());
		EXPECT_EQ(gHookedStrings[0].first.mColor, Color(255, 255, 255, 128));
		// A's cell round (110, 196) and V's round (124, 194), each 16 x 32 at scale 2.
		EXPECT_EQ(gHookedStrings[0].first.mBounds, TRect<int>(102, 178, 30, 34));
	}
	Vorla::gDrawStringHook = nullptr;
}

TEST_F(TarvCommonTextTest, AScaledLayerUsesItsScaledGlyphs)
{
	auto aFont = Standard("LayerSetKerningPairs Main ('AV') (-2); LayerSetSpacing Main 1;"
						  "LayerSetOffset Main (1 2); LayerSetCharOffsets Main ('V') ((0 -1));");
	aFont->SetScale(2.0);
	VorlaMatrix3 m;
	TarvScaleTransformMatrix(m, 0, 0, 1, 1);
	TarvDrawStringMatrix(&mGraphics, aFont.get(), m, "AV", Color::White);

	const std::vector<DrawCall> aCalls = mTarget.Calls("BltMatrix");
	ASSERT_EQ(aCalls.size(), 2u);
	const Vorla::ActiveFontLayer& aLayer = aFont->mActiveLayerList.front();
	EXPECT_EQ(aCalls[0].mSource, aLayer.mScaledImage);
	EXPECT_EQ(aCalls[0].mSrc, aLayer.mScaledCharImageRects.at('A'));
	EXPECT_EQ(aCalls[0].mSrc.mWidth, 16);
	EXPECT_EQ(aCalls[1].mSrc, aLayer.mScaledCharImageRects.at('V'));
	// A: x 2, y -20. The pen moves by 16 and the kerning 1 + 2 * -2; V: x 13 + 2, y -22.
	EXPECT_FLOAT_EQ(aCalls[0].mMatrix.m02, 2 + 8);
	EXPECT_FLOAT_EQ(aCalls[0].mMatrix.m12, -20 + 16);
	EXPECT_FLOAT_EQ(aCalls[1].mMatrix.m02, 15 + 8);
	EXPECT_FLOAT_EQ(aCalls[1].mMatrix.m12, -22 + 16);
}

TEST_F(TarvCommonTextTest, APoolOf4096GlyphsDropsTheRest)
{
	auto aFont = Standard();
	VorlaMatrix3 m;
	TarvScaleTransformMatrix(m, 0, 0, 1, 1);
	TarvDrawStringMatrix(&mGraphics, aFont.get(), m, std::string(4097, 'A'), Color::White);
	EXPECT_EQ(mTarget.Calls("BltMatrix").size(), 4096u);

	// The pool is free again for the next text.
	mTarget.mCalls.clear();
	TarvDrawStringMatrix(&mGraphics, aFont.get(), m, "AB", Color::White);
	EXPECT_EQ(mTarget.Calls("BltMatrix").size(), 2u);
}

TEST_F(TarvCommonTextTest, KeysAreTranslatedAndBadBytesEndTheText)
{
	App().SetString("K", "BoT");
	auto aFont = Standard();
	VorlaMatrix3 m;
	TarvScaleTransformMatrix(m, 0, 0, 1, 1);
	TarvDrawStringMatrix(&mGraphics, aFont.get(), m, "[K]", Color::White);
	std::vector<TRect<int>> aSources;
	for (const DrawCall& aCall : mTarget.Calls("BltMatrix"))
		aSources.push_back(aCall.mSrc);
	EXPECT_EQ(aSources, (std::vector<TRect<int>> { TRect<int>(8, 0, 8, 16), TRect<int>(32, 0, 8, 16),
		TRect<int>(24, 0, 8, 16) }));

	mTarget.mCalls.clear();
	TarvDrawStringMatrix(&mGraphics, aFont.get(), m, "A\x80" "B", Color::White);
	EXPECT_EQ(mTarget.Calls("BltMatrix").size(), 1u);
	// Characters the font lacks are skipped and do not move the pen.
	mTarget.mCalls.clear();
	TarvDrawStringMatrix(&mGraphics, aFont.get(), m, "AxB", Color::White);
	const std::vector<DrawCall> aCalls = mTarget.Calls("BltMatrix");
	ASSERT_EQ(aCalls.size(), 2u);
	EXPECT_FLOAT_EQ(aCalls[1].mMatrix.m02, 8 + 4);
}

// A font that is not a bitmap font.
class PlainFont : public Vorla::_Font
{
public:
	int StringWidth(std::string_view) override { return 0; }
	int CharWidth(char32_t) override { return 0; }
	int CharWidthKern(char32_t, char32_t) override { return 0; }
	void DrawString(Vorla::Graphics*, int, int, std::string_view, const Color&, const TRect<int>&) override {}
	Vorla::_Font* Duplicate() override { return new PlainFont(); }
};

TEST_F(TarvCommonTextTest, OtherFontsDrawNothing)
{
	VorlaMatrix3 m;
	TarvScaleTransformMatrix(m, 0, 0, 1, 1);
	PlainFont aPlain;
	TarvDrawStringMatrix(&mGraphics, &aPlain, m, "AB", Color::White);
	auto anUnloaded = Load("Foo;");
	ASSERT_FALSE(anUnloaded->mFontData->mInitialized);
	TarvDrawStringMatrix(&mGraphics, anUnloaded.get(), m, "AB", Color::White);
	TarvDrawStringMatrix(&mGraphics, nullptr, m, "AB", Color::White);
	EXPECT_TRUE(mTarget.mCalls.empty());
}

} // namespace
} // namespace TarvonTest
