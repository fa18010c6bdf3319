// The cel, scaled and matrix image draws against recording images: the plain draw at scale 1,
// the matrix that keeps a corner or the centre in place, colour, clip and draw mode taken from
// the context, the clip and sub-pixel offset of the matrix draw with and without acceleration,
// and the additive flag and sanding around it.
#include "effects/TarvCommon.h"
#include "effects/raster/TarvSWTri.h"

#include "framework/Graphics.h"
#include "framework/VorlaMatrix.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/SoftDrawTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace TarvonTest
{
namespace
{

using Vorla::Color;
using Vorla::Graphics;
using Vorla::TRect;
using Vorla::VorlaMatrix3;
using Vorla::VorlaVector2;

// Runs the image draws against destinations that record calls instead of showing pixels, then
// inspects which operation arrived and with what arguments. Scaled draws build a matrix and end in
// a matrix blit, except at scale 1 on both axes, where a plain fractional blit is expected. The
// first fixture has no application and so takes the software path, where a global flag announces
// additive drawing for the length of a call; the second creates an application and checks the
// accelerated path, which shifts by half a pixel and leaves the flag alone. Recorded calls pile
// up, so loops clear them before each case.
const TRect<int> kScreen(0, 0, 800, 600);

// A recording destination that notes the additive flag whenever a matrix draw arrives.
class FlagWatchingImage : public RecordingImage
{
public:
	using RecordingImage::RecordingImage;
	// One entry per matrix draw in order of arrival; clearing mCalls does not clear this list.
	std::vector<bool> mAdditive;

	void BltMatrix(Vorla::Image* theImage, float x, float y, const VorlaMatrix3& theMatrix,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, const TRect<int>& theSrcRect,
		bool blend) override
	{
		// The flag has to be sampled here, inside the blit, because it is back at 0 once the outer
		// draw returns.
		mAdditive.push_back(gTarvTriangleDrawAdditive != 0);
		RecordingImage::BltMatrix(theImage, x, y, theMatrix, theClipRect, theColor, theDrawMode, theSrcRect, blend);
	}
};

class TarvCommonDrawTest : public ::testing::Test
{
protected:
	FlagWatchingImage mScreen { 800, 600 };
	// Holds the address of mScreen, which is declared first so that it is constructed earlier and
	// destroyed later.
	Graphics mGraphics { &mScreen };
	// 60 x 40 in 2 x 2 cels of 30 x 20.
	SourceImage mImage { 60, 40, 2, 2 };

	// Returns the matrix by value for use inside an argument list. The scale comes first here and
	// the position last, the reverse of the function it calls.
	VorlaMatrix3 Scale(float sx, float sy, float x, float y)
	{
		VorlaMatrix3 m;
		TarvScaleTransformMatrix(m, x, y, sx, sy);
		return m;
	}
};

using ScaledDraw = std::function<void(Graphics*, Vorla::Image*, float sx, float sy)>;

struct ScaledCase
{
	const char* mName;
	ScaledDraw mDraw;
	TRect<int> mSrc;
	// Where the source's top-left corner lands at scale 2 from (10, 5) translated by (100, 50).
	float mCornerX;
	float mCornerY;
};

// The centred draws keep the middle of the unscaled image in place. The whole image would start at
// 110 and have its middle at 140; at scale 2 it is 120 wide, so its left edge lands at 80. For the
// cel, 125 - 30 gives 95. The list is built on the first call and lives until the program ends, so
// the returned reference stays valid.
const std::vector<ScaledCase>& ScaledCases()
{
	static const std::vector<ScaledCase> kCases = {
		{ "whole image from its corner", [](Graphics* g, Vorla::Image* i, float sx, float sy)
			{ TarvDrawImageScaledF(g, i, 10, 5, sx, sy); }, TRect<int>(0, 0, 60, 40), 110, 55 },
		{ "whole image about its centre", [](Graphics* g, Vorla::Image* i, float sx, float sy)
			{ TarvDrawImageCenterScaledF(g, i, 10, 5, sx, sy); }, TRect<int>(0, 0, 60, 40), 80, 35 },
		{ "cel from its corner", [](Graphics* g, Vorla::Image* i, float sx, float sy)
			{ TarvDrawImageCelScaledF(g, i, 10, 5, 1, 1, sx, sy); }, TRect<int>(30, 20, 30, 20), 110, 55 },
		{ "cel of row 0 about its centre", [](Graphics* g, Vorla::Image* i, float sx, float sy)
			{ TarvDrawImageCelCenterScaledF(g, i, 10, 5, 1, sx, sy); }, TRect<int>(30, 0, 30, 20), 95, 45 },
	};
	return kCases;
}

TEST_F(TarvCommonDrawTest, AtScaleOneTheScaledDrawsArePlainFractionalDraws)
{
	mGraphics.TranslateF(100, 50);
	for (const ScaledCase& c : ScaledCases())
	{
		SCOPED_TRACE(c.mName);
		mScreen.mCalls.clear();
		c.mDraw(&mGraphics, &mImage, 1, 1);
		// A second recorder receives the equivalent plain draw, so the expected position comes
		// from the context itself, not from a copied number.
		FlagWatchingImage aPlain(800, 600);
		Graphics aPlainGraphics(&aPlain);
		aPlainGraphics.TranslateF(100, 50);
		aPlainGraphics.DrawImageF(&mImage, 10, 5, c.mSrc);

		ASSERT_EQ(mScreen.mCalls.size(), 1u);
		const DrawCall& aCall = mScreen.mCalls[0];
		EXPECT_EQ(aCall.mOp, "BltF");
		EXPECT_EQ(aCall.mX, aPlain.mCalls[0].mX);
		EXPECT_EQ(aCall.mY, aPlain.mCalls[0].mY);
		EXPECT_EQ(aCall.mSrc, c.mSrc);
	}
}

TEST_F(TarvCommonDrawTest, ScaledDrawsKeepTheirAnchorWithTheTranslationInTheMatrix)
{
	mGraphics.TranslateF(100, 50);
	for (const ScaledCase& c : ScaledCases())
	{
		SCOPED_TRACE(c.mName);
		mScreen.mCalls.clear();
		c.mDraw(&mGraphics, &mImage, 2, 2);
		ASSERT_EQ(mScreen.mCalls.size(), 1u);
		const DrawCall& aCall = mScreen.mCalls[0];
		ASSERT_EQ(aCall.mOp, "BltMatrix");
		EXPECT_EQ(aCall.mSrc, c.mSrc);
		// The position arguments stay 0 because the matrix already holds the translation; passing
		// it in both would move the image twice.
		EXPECT_EQ(aCall.mX, 0);
		EXPECT_EQ(aCall.mY, 0);
		EXPECT_FLOAT_EQ(aCall.mMatrix.m00, 2);
		EXPECT_FLOAT_EQ(aCall.mMatrix.m11, 2);
		// The matrix draw centres the source on the origin.
		const VorlaVector2 aCorner =
			aCall.mMatrix * VorlaVector2(-float(c.mSrc.mWidth) / 2, -float(c.mSrc.mHeight) / 2);
		// For the whole image drawn from its corner, the matrix moves by 170 and the corner at -30
		// is doubled to -60, which gives 110.
		EXPECT_FLOAT_EQ(aCorner.x, c.mCornerX);
		EXPECT_FLOAT_EQ(aCorner.y, c.mCornerY);
	}
}

TEST_F(TarvCommonDrawTest, AScaleOfOneOnOneAxisStillGoesThroughTheMatrix)
{
	// The plain blit is a shortcut only when both factors are 1; testing one axis alone would lose
	// the stretch on the other.
	TarvDrawImageScaledF(&mGraphics, &mImage, 0, 0, 1, 2);
	ASSERT_EQ(mScreen.mCalls.size(), 1u);
	EXPECT_EQ(mScreen.mCalls[0].mOp, "BltMatrix");
}

TEST_F(TarvCommonDrawTest, ScaledDrawsTakeTheContextsColourClipAndMode)
{
	mGraphics.SetColor(Color(10, 20, 30, 40));
	mGraphics.SetDrawMode(1);
	mGraphics.SetClipRect(5, 6, 200, 200);
	struct Case
	{
		bool mColorize;
		Color mColor;
	};
	// With colorizing off the context still holds its colour, but the draw must pass white so that
	// the image keeps its own colours.
	for (const Case& c : { Case { true, Color(10, 20, 30, 40) }, Case { false, Color::White } })
	{
		SCOPED_TRACE(c.mColorize);
		mScreen.mCalls.clear();
		mGraphics.SetColorizeImages(c.mColorize);
		// A scale other than 1 sends the draw through the matrix path.
		TarvDrawImageCenterScaledF(&mGraphics, &mImage, 0, 0, 0.5f, 0.5f);
		ASSERT_EQ(mScreen.mCalls.size(), 1u);
		EXPECT_EQ(mScreen.mCalls[0].mColor, c.mColor);
		EXPECT_EQ(mScreen.mCalls[0].mDrawMode, 1);
		EXPECT_EQ(mScreen.mCalls[0].mClip, TRect<int>(5, 6, 200, 200));
	}
}

TEST_F(TarvCommonDrawTest, CelScaledRoundsTheSizeHalfAwayFromZero)
{
	mGraphics.Translate(3, 4);
	struct Case
	{
		float mScaleX;
		float mScaleY;
		int mWidth;
		int mHeight;
	};
	// A cel is 30 x 20: 30 * 1.25 = 37.5 becomes 38 and 30 * 0.75 = 22.5 becomes 23. The second
	// tells this rule apart from rounding halves to even, which would give 22.
	const Case kCases[] = { { 1.25f, 1.25f, 38, 25 }, { 0.5f, 1.0f, 15, 20 }, { 0.75f, 0.875f, 23, 18 } };
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.mScaleX);
		mScreen.mCalls.clear();
		TarvDrawImageCelScaled(&mGraphics, &mImage, 7, 8, 1, 0, c.mScaleX, c.mScaleY);
		ASSERT_EQ(mScreen.mCalls.size(), 1u);
		EXPECT_EQ(mScreen.mCalls[0].mOp, "StretchBlt");
		// The integer translation is added to the position, 7 + 3 and 8 + 4, and is not scaled.
		EXPECT_EQ(mScreen.mCalls[0].mRect, TRect<int>(10, 12, c.mWidth, c.mHeight));
		EXPECT_EQ(mScreen.mCalls[0].mSrc, TRect<int>(30, 0, 30, 20));
	}
}

TEST_F(TarvCommonDrawTest, CelDrawAtAFractionalPosition)
{
	// Column 0 and row 1 select the source rectangle starting at (0, 20).
	TarvDrawImageCelF(&mGraphics, &mImage, 1.25f, 2.5f, 0, 1);
	ASSERT_EQ(mScreen.mCalls.size(), 1u);
	EXPECT_EQ(mScreen.mCalls[0].mOp, "BltF");
	EXPECT_FLOAT_EQ(float(mScreen.mCalls[0].mX), 1.25f);
	EXPECT_FLOAT_EQ(float(mScreen.mCalls[0].mY), 2.5f);
	EXPECT_EQ(mScreen.mCalls[0].mSrc, TRect<int>(0, 20, 30, 20));
}

TEST_F(TarvCommonDrawTest, NothingIsDrawnWithoutAnImage)
{
	// The scale of 2 matters: the null image has to be caught on the scaled path as well.
	TarvDrawImageScaledF(&mGraphics, nullptr, 0, 0, 2, 2);
	TarvDrawImageCelScaled(&mGraphics, nullptr, 0, 0, 0, 0, 2, 2);
	TarvBltMatrix(&mGraphics, nullptr, Scale(1, 1, 0, 0), kScreen, Color::White, 0, TRect<int>(0, 0, 1, 1));
	EXPECT_TRUE(mScreen.mCalls.empty());
}

TEST_F(TarvCommonDrawTest, MatrixDrawPassesItsClipOrTheWidenedScreenClip)
{
	struct Case
	{
		TRect<int> mClip;
		TRect<int> mPassed;
	};
	// Only a clip equal to the full screen grows by one pixel to the right and below. A smaller
	// clip passes unchanged, and one that is already 801 x 601 does not grow again.
	const Case kCases[] = { { TRect<int>(0, 0, 200, 200), TRect<int>(0, 0, 200, 200) },
		{ kScreen, TRect<int>(0, 0, 801, 601) }, { TRect<int>(0, 0, 801, 601), TRect<int>(0, 0, 801, 601) } };
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(::testing::PrintToString(c.mClip));
		mScreen.mCalls.clear();
		TarvBltMatrix(&mGraphics, &mImage, Scale(1, 1, 30, 40), c.mClip, Color(1, 2, 3, 4), 0,
			TRect<int>(0, 0, 30, 20));
		ASSERT_EQ(mScreen.mCalls.size(), 1u);
		const DrawCall& aCall = mScreen.mCalls[0];
		EXPECT_EQ(aCall.mOp, "BltMatrix");
		EXPECT_EQ(aCall.mClip, c.mPassed);
		EXPECT_EQ(aCall.mColor, Color(1, 2, 3, 4));
		EXPECT_EQ(aCall.mSrc, TRect<int>(0, 0, 30, 20));
		EXPECT_FLOAT_EQ(aCall.mMatrix.m02, 30);
		// Without an application there is no half-pixel shift; compare the accelerated test below.
		EXPECT_EQ(aCall.mX, 0);
		EXPECT_EQ(aCall.mY, 0);
		EXPECT_TRUE(aCall.mFlag);
	}
}

TEST_F(TarvCommonDrawTest, SoftwareAdditiveMatrixDrawsSetTheFlagOnlyDuringTheCall)
{
	// Two additive draws, one with the full-screen clip and one with a small clip, show that the
	// flag does not depend on the clip. The third uses draw mode 0 and must not find the flag left
	// over.
	TarvBltMatrix(&mGraphics, &mImage, Scale(1, 1, 30, 40), kScreen, Color::White, 1, TRect<int>(0, 0, 8, 8));
	TarvBltMatrix(&mGraphics, &mImage, Scale(1, 1, 30, 40), TRect<int>(0, 0, 9, 9), Color::White, 1,
		TRect<int>(0, 0, 8, 8));
	TarvBltMatrix(&mGraphics, &mImage, Scale(1, 1, 30, 40), kScreen, Color::White, 0, TRect<int>(0, 0, 8, 8));
	EXPECT_EQ(mScreen.mAdditive, (std::vector<bool> { true, true, false }));
	EXPECT_EQ(gTarvTriangleDrawAdditive, 0);
}

TEST_F(TarvCommonDrawTest, AMarkedImageIsSandedBeforeItsFirstMatrixDraw)
{
	// An opaque pixel above a fully transparent black one. Sanding gives the lower pixel the
	// colour of its neighbour but keeps its alpha at 0, so it remains invisible.
	auto anImage = MakeImage(1, 2, { Argb(255, 90, 60, 30), 0 });
	TarvMarkImageForSanding(anImage.get());
	TarvBltMatrix(&mGraphics, anImage.get(), Scale(1, 1, 30, 40), kScreen, Color::White, 0, TRect<int>(0, 0, 1, 2));
	EXPECT_EQ(PixelAt(*anImage, 0, 1), Argb(0, 90, 60, 30));
	EXPECT_EQ(anImage->mTextureFlags & 0x1000, 0);
}

// With an application drawing counts as accelerated.
class TarvCommonDrawAppTest : public AppTest
{
protected:
	// Runs after the members below are constructed and before the test body, so the application
	// exists by the time anything is drawn.
	void SetUp() override { App(); }

	FlagWatchingImage mScreen { 800, 600 };
	Graphics mGraphics { &mScreen };
	SourceImage mImage { 60, 40 };
};

TEST_F(TarvCommonDrawAppTest, AcceleratedMatrixDrawsAreOffsetByHalfAPixel)
{
	VorlaMatrix3 m;
	TarvScaleTransformMatrix(m, 30, 40, 1, 1);
	TarvBltMatrix(&mGraphics, &mImage, m, kScreen, Color::White, 1, TRect<int>(0, 0, 8, 8));
	ASSERT_EQ(mScreen.mCalls.size(), 1u);
	// The shift travels in the position arguments, so the matrix itself stays free of it.
	EXPECT_EQ(mScreen.mCalls[0].mX, -0.5);
	EXPECT_EQ(mScreen.mCalls[0].mY, -0.5);
	EXPECT_EQ(mScreen.mCalls[0].mClip, TRect<int>(0, 0, 801, 601));
	// Only software draws set the additive flag.
	EXPECT_EQ(mScreen.mAdditive, (std::vector<bool> { false }));
}

} // namespace
} // namespace TarvonTest
