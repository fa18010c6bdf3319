// Image drawing of the drawing context: which destination operation each form calls and with
// what positions, source rectangles, clip, colour and flags (through a recording image), and the
// nine-piece box and clipped blits drawn for real into memory images.
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/SoftDrawTestKit.h"

#include <functional>
#include <memory>

namespace TarvonTest
{
namespace
{

using Vorla::Color;
using Vorla::Graphics;
using Vorla::TRect;
using Vorla::TriVertex;

// Checks how the drawing context turns its image calls into operations on the destination image.
// The fixture draws into a recording image that stores each operation as a DrawCall, and Only
// returns the last one after checking that it is the only one, so tests clear mCalls between
// draws. The transform tests build their own recording images, one of them standing for a GL
// image. The memory tests draw into real pixel images and compare the result point by point.
// Together they fix what is clipped by the context itself and what is left to the destination
// through the clip passed along.
class GraphicsImageTest : public ::testing::Test
{
protected:
	RecordingImage mImage {100, 100};
	// Declared after mImage because it is built from its address and members are constructed in
	// order of declaration; it is also destroyed first.
	Graphics mG {&mImage};
	SourceImage mSource {20, 10};

	// The single call the last draw made.
	const DrawCall& Only()
	{
		EXPECT_EQ(mImage.mCalls.size(), 1u);
		// With no call recorded, back() would be undefined. An empty entry lets the test fail on
		// its values and go on. The returned reference points into mCalls, so clearing the list or
		// drawing again may invalidate it, and a test must call Only afresh afterwards.
		if (mImage.mCalls.empty())
			mImage.mCalls.emplace_back();
		return mImage.mCalls.back();
	}
};

TEST_F(GraphicsImageTest, UnscaledDrawsAreClippedHere)
{
	// Five columns hang over the left edge, so the blit starts at 0 and reads from source column 5
	// with 20 - 5 = 15 columns left.
	mG.DrawImage(&mSource, -5, 0);
	const DrawCall& aCall = Only();
	EXPECT_EQ(aCall.mOp, "Blt");
	EXPECT_EQ(aCall.mSource, &mSource);
	EXPECT_EQ(aCall.mX, 0);
	EXPECT_EQ(aCall.mY, 0);
	EXPECT_EQ(aCall.mSrc, TRect<int>(5, 0, 15, 10));
	EXPECT_EQ(aCall.mColor, Color::White);
	EXPECT_EQ(aCall.mDrawMode, 0);
	EXPECT_TRUE(aCall.mFlag);

	struct Case
	{
		int x, y;
		TRect<int> mSrc;
		// When false the draw must reach the destination with no call, and the expected fields
		// after it are not read.
		bool mDrawn;
		int ex, ey;
		TRect<int> mExpectedSrc;
	};
	// At (90, 95) only 10 x 5 of the source fits in the 100 x 100 image. At (-3, -4) the part (2,
	// 1, 10, 8) loses 3 columns and 4 rows and becomes (5, 5, 7, 4). A part ending exactly at the
	// source's edge, 15 + 5 = 20, is allowed. The remaining rows draw nothing: destinations
	// outside the image, parts reaching past the source such as 15 + 10 = 25, negative origins and
	// negative or zero sizes.
	const Case kCases[] = {
		{90, 95, {0, 0, 20, 10}, true, 90, 95, {0, 0, 10, 5}},
		{-3, -4, {2, 1, 10, 8}, true, 0, 0, {5, 5, 7, 4}},
		{10, 10, {15, 0, 5, 10}, true, 10, 10, {15, 0, 5, 10}},
		{100, 0, {0, 0, 20, 10}, false, 0, 0, {}},
		{0, -10, {0, 0, 20, 10}, false, 0, 0, {}},
		{0, 0, {15, 0, 10, 10}, false, 0, 0, {}},
		{0, 0, {0, 5, 10, 6}, false, 0, 0, {}},
		{0, 0, {-1, 0, 5, 5}, false, 0, 0, {}},
		{0, 0, {0, -1, 5, 5}, false, 0, 0, {}},
		{0, 0, {5, 0, -1, 5}, false, 0, 0, {}},
		{0, 0, {5, 0, 5, -1}, false, 0, 0, {}},
		{0, 0, {5, 0, 0, 5}, false, 0, 0, {}},
	};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " src " << c.mSrc.mX << ", " << c.mSrc.mY << ", "
										<< c.mSrc.mWidth << ", " << c.mSrc.mHeight);
		// Calls pile up in the recorder, and Only demands exactly one.
		mImage.mCalls.clear();
		mG.DrawImage(&mSource, c.x, c.y, c.mSrc);
		if (!c.mDrawn)
		{
			EXPECT_TRUE(mImage.mCalls.empty());
			continue;
		}
		const DrawCall& aBlt = Only();
		EXPECT_EQ(aBlt.mOp, "Blt");
		EXPECT_EQ(aBlt.mX, c.ex);
		EXPECT_EQ(aBlt.mY, c.ey);
		EXPECT_EQ(aBlt.mSrc, c.mExpectedSrc);
	}
}

TEST_F(GraphicsImageTest, ScaledDrawsStretchAboutTheScaleOrigin)
{
	SourceImage aSquare(10, 10);
	// Scaling about (0, 0) doubles both the position, 3 to 6, and the size, 10 to 20.
	mG.SetScale(2, 2, 0, 0);
	mG.SetFastStretch(true);
	mG.DrawImage(&aSquare, 3, 3);
	{
		const DrawCall& aCall = Only();
		EXPECT_EQ(aCall.mOp, "StretchBlt");
		EXPECT_EQ(aCall.mRect, TRect<int>(6, 6, 20, 20));
		EXPECT_EQ(aCall.mSrc, TRect<int>(0, 0, 10, 10));
		// A scaled draw is not cut to the clip by the context. The full rectangle goes out with
		// the clip beside it, which is why the next case may have a negative position.
		EXPECT_EQ(aCall.mClip, mG.mClipRect);
		EXPECT_TRUE(aCall.mFlag);
	}

	mImage.mCalls.clear();
	mG.SetScale(2, 2, 10, 10);
	mG.DrawImage(&aSquare, 3, 3);
	// The distance from the origin is what gets scaled: 10 + (3 - 10) * 2 = -4.
	EXPECT_EQ(Only().mRect, TRect<int>(-4, -4, 20, 20));

	// Position rounds down, size up; a part keeps its own source rectangle.
	mImage.mCalls.clear();
	mG.SetScale(1.5f, 0.5f, 0, 0);
	mG.DrawImage(&aSquare, 3, 3, TRect<int>(1, 2, 5, 3));
	// The position 4.5, 1.5 goes down to 4, 1, and the size 7.5 x 1.5 goes up to 8 x 2.
	EXPECT_EQ(Only().mRect, TRect<int>(4, 1, 8, 2));
	EXPECT_EQ(Only().mSrc, TRect<int>(1, 2, 5, 3));

	// A scale of 1 in one direction only is still a scaled draw.
	mImage.mCalls.clear();
	mG.SetScale(1, 2, 0, 0);
	mG.DrawImage(&aSquare, 0, 0);
	EXPECT_EQ(Only().mOp, "StretchBlt");

	mImage.mCalls.clear();
	// The part ends at 15 in a 10 x 10 source, so the scaled path refuses it just as the unscaled
	// one does.
	mG.DrawImage(&aSquare, 0, 0, TRect<int>(5, 5, 10, 10));
	EXPECT_TRUE(mImage.mCalls.empty());
}

TEST_F(GraphicsImageTest, StretchedAndFloatFormsIgnoreTheScale)
{
	mG.SetScale(3, 3, 0, 0);
	// The fractions tell the two groups apart: stretched forms round the sum down to whole pixels,
	// float forms keep it.
	mG.TranslateF(10.5f, 20.25f);

	mG.DrawImage(&mSource, 1, 2, 30, 40);
	EXPECT_EQ(Only().mOp, "StretchBlt");
	// 1 + 10.5 and 2 + 20.25 round down to 11 and 22. The size stays 30 x 40, although the scale
	// is 3.
	EXPECT_EQ(Only().mRect, TRect<int>(11, 22, 30, 40));
	EXPECT_EQ(Only().mSrc, TRect<int>(0, 0, 20, 10));

	mImage.mCalls.clear();
	mG.DrawImage(&mSource, TRect<int>(-1, 0, 7, 8), TRect<int>(1, 2, 3, 4));
	// The translation is added before rounding: -1 + 10.5 = 9.5 gives 9.
	EXPECT_EQ(Only().mRect, TRect<int>(9, 20, 7, 8));
	EXPECT_EQ(Only().mSrc, TRect<int>(1, 2, 3, 4));

	mImage.mCalls.clear();
	mG.DrawImageF(&mSource, 1.25f, 2.5f);
	EXPECT_EQ(Only().mOp, "BltF");
	// 1.25 + 10.5 and 2.5 + 20.25 pass through unrounded, and the clip is handed on with them.
	EXPECT_FLOAT_EQ(float(Only().mX), 11.75f);
	EXPECT_FLOAT_EQ(float(Only().mY), 22.75f);
	EXPECT_EQ(Only().mSrc, TRect<int>(0, 0, 20, 10));
	EXPECT_EQ(Only().mClip, mG.mClipRect);

	mImage.mCalls.clear();
	mG.DrawImageF(&mSource, 0, 0, TRect<int>(2, 3, 4, 5));
	EXPECT_EQ(Only().mSrc, TRect<int>(2, 3, 4, 5));
}

TEST_F(GraphicsImageTest, ImageColourIsWhiteUnlessColorizing)
{
	const Color kRed(255, 0, 0, 255);
	mG.SetColor(kRed);
	mG.SetDrawMode(1);
	const TriVertex aCorner;
	// The first pass leaves colorizing off, the second turns it on; the colour and draw mode set
	// above stay the same.
	for (int aColorize = 0; aColorize < 2; aColorize++)
	{
		mImage.mCalls.clear();
		mG.SetColorizeImages(aColorize == 1);
		mG.DrawImage(&mSource, 0, 0);
		mG.DrawImage(&mSource, 0, 0, 5, 5);
		mG.DrawImageF(&mSource, 0, 0);
		mG.DrawImageMirror(&mSource, 0, 0, true);
		mG.DrawImageRotated(&mSource, 0, 0, 1.0);
		mG.DrawImageMatrix(&mSource, Vorla::VorlaTransform2D(), 0, 0);
		mG.DrawTriangleTex(&mSource, aCorner, aCorner, aCorner);
		mG.DrawImageCel(&mSource, 0, 0, 0);
		mG.FillRect(0, 0, 5, 5);
		mG.DrawLine(0, 0, 5, 5);
		// One operation for each of the ten draws; an image form that dropped out would otherwise
		// go unnoticed in the loop.
		ASSERT_EQ(mImage.mCalls.size(), 10u);
		for (size_t i = 0; i < mImage.mCalls.size(); i++)
		{
			const DrawCall& aCall = mImage.mCalls[i];
			const bool isShape = aCall.mOp == "FillRect" || aCall.mOp == "DrawLine";
			// Rectangles and lines use the context's colour in both passes. Images are sent white,
			// which leaves their own colours alone, until colorizing is on.
			EXPECT_EQ(aCall.mColor, isShape || aColorize == 1 ? kRed : Color::White) << aCall.mOp;
			EXPECT_EQ(aCall.mDrawMode, 1) << aCall.mOp;
		}
	}
}

TEST_F(GraphicsImageTest, MirroredDrawsTakeTheClippedPartFromTheOtherSide)
{
	mG.SetLinearBlend(false);
	mG.DrawImageMirror(&mSource, -5, 0, true);
	EXPECT_EQ(Only().mOp, "BltMirror");
	EXPECT_EQ(Only().mX, 0);
	// The five destination columns cut at the left would have shown the right end of the source,
	// columns 15 to 19, because the image is mirrored. What remains is columns 0 to 14, not 5 to
	// 19 as in a plain draw.
	EXPECT_EQ(Only().mSrc, TRect<int>(0, 0, 15, 10));
	EXPECT_FALSE(Only().mFlag);

	mImage.mCalls.clear();
	mG.DrawImageMirror(&mSource, 90, 3, TRect<int>(0, 2, 20, 8), true);
	EXPECT_EQ(Only().mX, 90);
	EXPECT_EQ(Only().mY, 3);
	// Here 10 columns are cut at the right of the destination, which hold the source's left half,
	// so the part moves to column 10. The vertical start stays 2, since only x is mirrored.
	EXPECT_EQ(Only().mSrc, TRect<int>(10, 2, 10, 8));

	mImage.mCalls.clear();
	// In turn: a part with a negative origin, a part ending at 21 in a source 20 wide, and a
	// position just past the right edge.
	mG.DrawImageMirror(&mSource, 0, 0, TRect<int>(-1, 0, 5, 5), true);
	mG.DrawImageMirror(&mSource, 0, 0, TRect<int>(16, 0, 5, 5), true);
	mG.DrawImageMirror(&mSource, 100, 0, true);
	EXPECT_TRUE(mImage.mCalls.empty());

	mG.DrawImageMirror(&mSource, -5, 0, false);
	// With mirroring off the same form falls back to the plain blit, and the clipped columns come
	// off the left again.
	EXPECT_EQ(Only().mOp, "Blt");
	EXPECT_EQ(Only().mSrc, TRect<int>(5, 0, 15, 10));

	mImage.mCalls.clear();
	mG.Translate(1, 2);
	// The stretched form has an operation of its own for mirroring. The translation moves the
	// rectangle and its size stays as given.
	mG.DrawImageMirror(&mSource, TRect<int>(0, 0, 40, 20), TRect<int>(0, 0, 20, 10), true);
	mG.DrawImageMirror(&mSource, TRect<int>(0, 0, 40, 20), TRect<int>(0, 0, 20, 10), false);
	ASSERT_EQ(mImage.mCalls.size(), 2u);
	EXPECT_EQ(mImage.mCalls[0].mOp, "StretchBltMirror");
	EXPECT_EQ(mImage.mCalls[0].mRect, TRect<int>(1, 2, 40, 20));
	EXPECT_EQ(mImage.mCalls[1].mOp, "StretchBlt");
	EXPECT_EQ(mImage.mCalls[1].mRect, TRect<int>(1, 2, 40, 20));
}

// Pins down that mirrored drawing has no effect on a memory image, in the blitted and in the
// stretched form. The solid red source over solid blue would make a single written pixel visible.
TEST(GraphicsMemoryTest, MirroredDrawsOntoMemoryImagesDrawNothing)
{
	auto aSource = Filled(8, 8, Argb(255, 255, 0, 0));
	auto aDest = Filled(16, 16, Argb(255, 0, 0, 255));
	const std::vector<uint32_t> aBefore = PixelsOf(*aDest);
	Graphics g(aDest.get());
	g.DrawImageMirror(aSource.get(), 0, 0, true);
	g.DrawImageMirror(aSource.get(), TRect<int>(0, 0, 16, 16), TRect<int>(0, 0, 8, 8), true);
	EXPECT_EQ(PixelsOf(*aDest), aBefore);
}

TEST_F(GraphicsImageTest, RotatedDrawsPassPositionAndCentre)
{
	// Odd sizes tell the forms apart: the integer forms halve 11 x 7 to a centre of 5, 3 and the
	// float forms to 5.5, 3.5.
	SourceImage anOdd(11, 7);
	mG.TranslateF(0.25f, 0.5f);
	// The centre is measured from the part's own corner: half of 5 x 3 in whole numbers is 2, 1.
	const TRect<int> aPart(1, 1, 5, 3);
	struct Case
	{
		const char* mName;
		// The lambdas hold references to the locals above, so they must run inside this test.
		std::function<void()> mDraw;
		float ex, ey, cx, cy;
		TRect<int> mSrc;
	};
	// Even the integer forms keep the fraction of the translation, so 10 + 0.25 arrives as 10.25.
	// A centre given by the caller passes through unchanged, whatever the part.
	const Case kCases[] = {
		{"integer, whole image", [&] { mG.DrawImageRotated(&anOdd, 10, 20, 0.5); }, 10.25f, 20.5f, 5, 3,
			{0, 0, 11, 7}},
		{"integer, part", [&] { mG.DrawImageRotated(&anOdd, 10, 20, 0.5, &aPart); }, 10.25f, 20.5f, 2, 1, aPart},
		{"integer, centre given", [&] { mG.DrawImageRotated(&anOdd, 10, 20, 0.5, 4, 6); }, 10.25f, 20.5f, 4, 6,
			{0, 0, 11, 7}},
		{"float, whole image", [&] { mG.DrawImageRotatedF(&anOdd, 1.5f, 2.5f, 0.5); }, 1.75f, 3.0f, 5.5f, 3.5f,
			{0, 0, 11, 7}},
		{"float, centre given", [&] { mG.DrawImageRotatedF(&anOdd, 1.5f, 2.5f, 0.5, 0.75f, 1.25f, &aPart); }, 1.75f,
			3.0f, 0.75f, 1.25f, aPart},
	};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.mName);
		mImage.mCalls.clear();
		c.mDraw();
		const DrawCall& aCall = Only();
		EXPECT_EQ(aCall.mOp, "BltRotated");
		EXPECT_FLOAT_EQ(float(aCall.mX), c.ex);
		EXPECT_FLOAT_EQ(float(aCall.mY), c.ey);
		EXPECT_FLOAT_EQ(aCall.mCenterX, c.cx);
		EXPECT_FLOAT_EQ(aCall.mCenterY, c.cy);
		EXPECT_EQ(aCall.mSrc, c.mSrc);
		EXPECT_EQ(aCall.mRot, 0.5);
		EXPECT_EQ(aCall.mClip, mG.mClipRect);
	}
}

TEST_F(GraphicsImageTest, MatrixDrawsAddTheTranslation)
{
	Vorla::VorlaTransform2D aMatrix;
	aMatrix.Scale(2, 3);
	mG.TranslateF(1.5f, 2.5f);
	mG.SetLinearBlend(false);
	mG.DrawImageMatrix(&mSource, aMatrix, 10, 20);
	mG.DrawImageMatrix(&mSource, aMatrix, TRect<int>(1, 2, 3, 4), 0, 0);
	ASSERT_EQ(mImage.mCalls.size(), 2u);
	EXPECT_EQ(mImage.mCalls[0].mOp, "BltMatrix");
	// The translation is added to the position, 10 + 1.5 and 20 + 2.5, and not multiplied into the
	// matrix, whose scale factors arrive as 2 and 3.
	EXPECT_FLOAT_EQ(float(mImage.mCalls[0].mX), 11.5f);
	EXPECT_FLOAT_EQ(float(mImage.mCalls[0].mY), 22.5f);
	EXPECT_EQ(mImage.mCalls[0].mSrc, TRect<int>(0, 0, 20, 10));
	EXPECT_EQ(mImage.mCalls[0].mMatrix.m00, 2.0f);
	EXPECT_EQ(mImage.mCalls[0].mMatrix.m11, 3.0f);
	EXPECT_FALSE(mImage.mCalls[0].mFlag);
	EXPECT_EQ(mImage.mCalls[1].mSrc, TRect<int>(1, 2, 3, 4));
	EXPECT_FLOAT_EQ(float(mImage.mCalls[1].mX), 1.5f);
}

// Each kind of transform, drawn at (20, 30) with both the rounding and the fractional form, on
// a context translated by (100, 200). The source is 11 x 7, so its half size is (5.5, 3.5).
TEST(GraphicsTransformTest, TransformsTakeTheOperationOfTheirKind)
{
	RecordingImage anImage(400, 400);
	Graphics g(&anImage);
	SourceImage anOdd(11, 7);
	const TRect<int> aWhole(0, 0, 11, 7);
	g.Translate(100, 200);
	// The explicit return type matters: without it the lambda would return a copy of the call. As
	// in the fixture, an empty list gets a blank entry so that back() stays valid.
	auto Only = [&]() -> const DrawCall& {
		EXPECT_EQ(anImage.mCalls.size(), 1u);
		if (anImage.mCalls.empty())
			anImage.mCalls.emplace_back();
		return anImage.mCalls.back();
	};

	struct Case
	{
		const char* mName;
		std::function<void(Vorla::Transform&)> mBuild;
		bool mUseFloat;
		const char* mOp;
		// Expected position, compared for the operations that are not stretched; the stretched
		// rows leave it 0 and fill mRect.
		float ex, ey;
		// Destination rectangle of stretched draws, or the rotation centre in x, y.
		TRect<int> mRect;
		// Centre of rotation, compared only for BltRotated.
		float cx, cy;
	};
	auto aMove = [](Vorla::Transform& t) { t.Translate(3, 4); };
	// A shift before the turn moves the centre of rotation, while one after it moves the finished
	// image; the two shifts differ so that a mix-up shows.
	auto aTurn = [](Vorla::Transform& t) {
		t.Translate(2, 1);
		t.RotateRad(0.5f);
		t.Translate(7, 8);
	};
	auto aMirror = [](Vorla::Transform& t) {
		t.Scale(-1, 1);
		t.Translate(4, 0);
	};
	auto aGrow = [](Vorla::Transform& t) {
		t.Scale(2, 3);
		t.Translate(1, 2);
	};
	auto aFlipGrow = [](Vorla::Transform& t) { t.Scale(-1, 2); };
	// A shift followed by a scale fits none of the simple kinds, so it must fall through to the
	// matrix.
	auto aMixed = [](Vorla::Transform& t) {
		t.Translate(5, 5);
		t.Scale(2, 2);
	};
	// Expected positions include the context's translation of (100, 200). The rounding form also
	// cuts the rotation centre, 3.5 and 2.5 becoming 3 and 2. A negative width marks a mirrored
	// stretch that starts at its right edge, and it has whole positions even through the
	// fractional form. For the complex kind the position is just 20 and 30 plus the translation,
	// since the matrix holds the rest.
	const Case kCases[] = {
		// 20 + 3 - 5.5 + 0.5 = 18, 30 + 4 - 3.5 + 0.5 = 31.
		{"translation", aMove, false, "Blt", 118, 231, {}, 0, 0},
		{"translation, float", aMove, true, "BltF", 118, 231, {}, 0, 0},
		// Centre (5.5 - 2, 3.5 - 1); position 20 + 7 - 3.5 + 0.5 = 24, 30 + 8 - 2.5 + 0.5 = 36.
		{"rotation", aTurn, false, "BltRotated", 124, 236, {}, 3, 2},
		{"rotation, float", aTurn, true, "BltRotated", 124, 236, {}, 3.5f, 2.5f},
		// 20 + 4 - 5.5 + 0.5 = 19, 30 - 3.5 + 0.5 = 27; mirrored blits have whole positions only.
		{"mirror", aMirror, false, "BltMirror", 119, 227, {}, 0, 0},
		{"mirror, float", aMirror, true, "BltMirror", 119, 227, {}, 0, 0},
		// (20 + 1 - 11, 30 + 2 - 10.5, 22, 21).
		{"scale", aGrow, false, "StretchBlt", 0, 0, {110, 221, 22, 21}, 0, 0},
		// (20 + 5.5, 30 - 7, -11, 14), mirrored.
		{"mirror and scale", aFlipGrow, true, "StretchBltMirror", 0, 0, {125, 223, -11, 14}, 0, 0},
		{"complex", aMixed, false, "BltMatrix", 120, 230, {}, 0, 0},
		{"complex, float", aMixed, true, "BltMatrix", 120, 230, {}, 0, 0},
	};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.mName);
		// A new transform for each row, because the builders add their steps to whatever is
		// already there.
		Vorla::Transform t;
		c.mBuild(t);
		anImage.mCalls.clear();
		if (c.mUseFloat)
			g.DrawImageTransformF(&anOdd, t, 20, 30);
		else
			g.DrawImageTransform(&anOdd, t, 20, 30);
		const DrawCall& aCall = Only();
		EXPECT_EQ(aCall.mOp, c.mOp);
		EXPECT_EQ(aCall.mSrc, aWhole);
		// The stretched operations are compared by rectangle alone; their rows hold no position.
		if (aCall.mOp == "StretchBlt" || aCall.mOp == "StretchBltMirror")
		{
			EXPECT_EQ(aCall.mRect, c.mRect);
		}
		else
		{
			EXPECT_FLOAT_EQ(float(aCall.mX), c.ex);
			EXPECT_FLOAT_EQ(float(aCall.mY), c.ey);
		}
		if (aCall.mOp == "BltRotated")
		{
			EXPECT_FLOAT_EQ(aCall.mCenterX, c.cx);
			EXPECT_FLOAT_EQ(aCall.mCenterY, c.cy);
			EXPECT_FLOAT_EQ(float(aCall.mRot), 0.5f);
		}
		if (aCall.mOp == "BltMatrix")
		{
			// Tests the matrix by what it does to a point: (1 + 5) * 2 = 12. In the opposite
			// order, scale before shift, it would give 7.
			const Vorla::VorlaVector2 aPoint = aCall.mMatrix * Vorla::VorlaVector2(1, 1);
			EXPECT_FLOAT_EQ(aPoint.x, 12);
			EXPECT_FLOAT_EQ(aPoint.y, 12);
		}
	}

	// The fractional forms keep their fractions; a source rectangle is passed on.
	Vorla::Transform aShift;
	aShift.Translate(0.25f, 0);
	anImage.mCalls.clear();
	g.DrawImageTransformF(&anOdd, aShift, TRect<int>(1, 1, 4, 4), 20, 30);
	EXPECT_EQ(Only().mOp, "BltF");
	// The half size now comes from the 4 x 4 part: 20 + 0.25 - 2 + 0.5 = 18.75 and 30 - 2 + 0.5 =
	// 28.5, plus the translation.
	EXPECT_FLOAT_EQ(float(Only().mX), 118.75f);
	EXPECT_FLOAT_EQ(float(Only().mY), 228.5f);
	EXPECT_EQ(Only().mSrc, TRect<int>(1, 1, 4, 4));
	anImage.mCalls.clear();
	g.DrawImageTransform(&anOdd, aShift, TRect<int>(1, 1, 4, 4), 20, 30);
	EXPECT_EQ(Only().mOp, "Blt");
	// The rounding form cuts the same sums down to whole pixels.
	EXPECT_EQ(Only().mX, 118);
	EXPECT_EQ(Only().mY, 228);
}

TEST(GraphicsTransformTest, FractionalTransformsOnAGLImageTakeTheMatrix)
{
	RecordingGLImage aScreen(100, 100);
	Graphics g(&aScreen);
	// With a GL image as the destination the context switches to 3D, and the choice of operation
	// below depends on it.
	ASSERT_TRUE(g.mIs3D);
	SourceImage aSource(10, 10);
	Vorla::Transform t;
	t.Translate(3, 4);
	// The same kind of plain shift became a BltF on an ordinary recording image above.
	g.DrawImageTransformF(&aSource, t, 20, 30);
	g.DrawImageTransform(&aSource, t, 20, 30);
	ASSERT_EQ(aScreen.mCalls.size(), 2u);
	EXPECT_EQ(aScreen.mCalls[0].mOp, "BltMatrix");
	EXPECT_FLOAT_EQ(float(aScreen.mCalls[0].mX), 20);
	// The shift stays inside the matrix, so the position is still 20 and not 23.
	EXPECT_FLOAT_EQ(aScreen.mCalls[0].mMatrix.m02, 3);
	// The rounding form does not take the matrix for a plain shift, even in 3D.
	EXPECT_EQ(aScreen.mCalls[1].mOp, "Blt");
}

TEST_F(GraphicsImageTest, TrianglesCarryTheTranslationSeparately)
{
	// Every corner gets its own x and colour, so a swapped or repeated corner is noticed.
	TriVertex aTriangles[2][3];
	for (int i = 0; i < 2; i++)
		for (int j = 0; j < 3; j++)
			aTriangles[i][j] = TriVertex {float(i * 10 + j), float(j), 0.5f, 0.25f, 0xFF00FF00u + uint32_t(j)};
	mG.TranslateF(1.5f, -2.25f);
	mG.DrawTrianglesTex(&mSource, aTriangles, 2);
	{
		const DrawCall& aCall = Only();
		EXPECT_EQ(aCall.mOp, "BltTrianglesTex");
		// The caller's array itself is handed on, not a moved copy, so the translation has to
		// travel beside it.
		EXPECT_EQ(aCall.mTriangles, aTriangles);
		EXPECT_EQ(aCall.mCount, 2);
		EXPECT_FLOAT_EQ(float(aCall.mX), 1.5f);
		EXPECT_FLOAT_EQ(float(aCall.mY), -2.25f);
		// The recorded corners are numbered straight through: 4 is the second corner of the second
		// triangle, x = 1 * 10 + 1. It is 11 and not 12.5 because the translation has not been
		// added.
		EXPECT_EQ(aCall.mCorners[4].x, 11.0f);
		EXPECT_TRUE(aCall.mFlag);
		EXPECT_EQ(aCall.mClip, mG.mClipRect);
	}

	mImage.mCalls.clear();
	// The single-triangle form must arrive as a list of one with its corners in the order given.
	mG.DrawTriangleTex(&mSource, aTriangles[1][0], aTriangles[1][1], aTriangles[1][2]);
	const DrawCall& aCall = Only();
	EXPECT_EQ(aCall.mCount, 1);
	ASSERT_EQ(aCall.mCorners.size(), 3u);
	for (int j = 0; j < 3; j++)
	{
		EXPECT_EQ(aCall.mCorners[size_t(j)].x, aTriangles[1][j].x);
		EXPECT_EQ(aCall.mCorners[size_t(j)].y, aTriangles[1][j].y);
		EXPECT_EQ(aCall.mCorners[size_t(j)].color, aTriangles[1][j].color);
	}
}

// A missing image (a resource that failed to load) draws nothing through every form, scaled or
// not, instead of reaching the destination with a null source.
TEST_F(GraphicsImageTest, EveryFormDrawsNothingForAMissingImage)
{
	const TRect<int> aRect(0, 0, 4, 4);
	const TriVertex aTriangle[1][3] = {};
	Vorla::Transform aPlain;
	// A rotation gives the null check a transform of another kind than the empty one.
	Vorla::Transform aRotated;
	aRotated.RotateRad(0.5f);
	const Vorla::VorlaMatrix3 aMatrix;
	struct Case
	{
		const char* mName;
		std::function<void(Graphics&)> mDraw;
	};
	const Case kCases[] = {
		{"DrawImage", [](Graphics& g) { g.DrawImage(nullptr, 1, 2); }},
		{"DrawImage src", [&](Graphics& g) { g.DrawImage(nullptr, 1, 2, aRect); }},
		{"DrawImage stretched", [](Graphics& g) { g.DrawImage(nullptr, 1, 2, 8, 8); }},
		{"DrawImage dest src", [&](Graphics& g) { g.DrawImage(nullptr, aRect, aRect); }},
		{"DrawImageF", [](Graphics& g) { g.DrawImageF(nullptr, 1.5f, 2.5f); }},
		{"DrawImageF src", [&](Graphics& g) { g.DrawImageF(nullptr, 1.5f, 2.5f, aRect); }},
		{"DrawImageMirror dest", [&](Graphics& g) { g.DrawImageMirror(nullptr, aRect, aRect, true); }},
		{"DrawImageMirror", [](Graphics& g) { g.DrawImageMirror(nullptr, 1, 2, true); }},
		{"DrawImageMirror src", [&](Graphics& g) { g.DrawImageMirror(nullptr, 1, 2, aRect, false); }},
		{"DrawImageRotated", [](Graphics& g) { g.DrawImageRotated(nullptr, 1, 2, 0.5); }},
		{"DrawImageRotated centre", [](Graphics& g) { g.DrawImageRotated(nullptr, 1, 2, 0.5, 3, 3); }},
		{"DrawImageRotatedF", [](Graphics& g) { g.DrawImageRotatedF(nullptr, 1, 2, 0.5); }},
		{"DrawImageRotatedF centre", [](Graphics& g) { g.DrawImageRotatedF(nullptr, 1, 2, 0.5, 3, 3); }},
		{"DrawImageMatrix", [&](Graphics& g) { g.DrawImageMatrix(nullptr, aMatrix, 1, 2); }},
		{"DrawImageMatrix src", [&](Graphics& g) { g.DrawImageMatrix(nullptr, aMatrix, aRect, 1, 2); }},
		{"DrawImageTransform", [&](Graphics& g) { g.DrawImageTransform(nullptr, aPlain, 1, 2); }},
		{"DrawImageTransform src", [&](Graphics& g) { g.DrawImageTransform(nullptr, aRotated, aRect, 1, 2); }},
		{"DrawImageTransformF", [&](Graphics& g) { g.DrawImageTransformF(nullptr, aPlain, 1, 2); }},
		{"DrawImageTransformF src", [&](Graphics& g) { g.DrawImageTransformF(nullptr, aPlain, aRect, 1, 2); }},
		{"DrawTrianglesTex", [&](Graphics& g) { g.DrawTrianglesTex(nullptr, aTriangle, 1); }},
		{"DrawTriangleTex", [&](Graphics& g) { g.DrawTriangleTex(nullptr, {}, {}, {}); }},
		{"DrawImageCel", [](Graphics& g) { g.DrawImageCel(nullptr, 1, 2, 0); }},
		{"DrawImageCel dest", [&](Graphics& g) { g.DrawImageCel(nullptr, aRect, 0); }},
		{"DrawImageCel col row", [](Graphics& g) { g.DrawImageCel(nullptr, 1, 2, 0, 0); }},
		{"DrawImageCel dest col row", [&](Graphics& g) { g.DrawImageCel(nullptr, aRect, 0, 0); }},
		{"DrawImageAnim", [](Graphics& g) { g.DrawImageAnim(nullptr, 1, 2, 100); }},
		{"DrawImageBox", [&](Graphics& g) { g.DrawImageBox(aRect, nullptr); }},
		{"DrawImageBox src", [&](Graphics& g) { g.DrawImageBox(aRect, TRect<int>(0, 0, 30, 30), nullptr); }},
	};
	// An unscaled and a scaled pass, because plain image draws take a different path to the
	// destination once a scale is set.
	for (float aScale : {1.0f, 2.0f})
	{
		mG.SetScale(aScale, aScale, 0, 0);
		for (const Case& c : kCases)
		{
			SCOPED_TRACE(testing::Message() << c.mName << " at scale " << aScale);
			mImage.mCalls.clear();
			c.mDraw(mG);
			EXPECT_TRUE(mImage.mCalls.empty());
		}
	}
}

TEST_F(GraphicsImageTest, CelsAreCutFromTheGrid)
{
	// Four columns and two rows make cels of 10 x 10. Numbers run along the rows, so cel 7 is
	// column 3, row 1.
	SourceImage aGrid(40, 20, 4, 2);
	struct Case
	{
		const char* mName;
		// A value of -2 marks the rows that go by column and row. The value -1 is not such a mark:
		// it is tested as a cel number of its own, which must draw nothing.
		int mCel, mCol, mRow;
		bool mDrawn;
		TRect<int> mSrc;
	};
	// mCel >= -1 selects by number; otherwise by column and row.
	const Case kCases[] = {
		{"cel 7", 7, 0, 0, true, {30, 10, 10, 10}},
		{"cel 0", 0, 0, 0, true, {0, 0, 10, 10}},
		{"cel 8", 8, 0, 0, false, {}},
		{"cel -1", -1, 0, 0, false, {}},
		{"column 3, row 1", -2, 3, 1, true, {30, 10, 10, 10}},
		{"column 4", -2, 4, 0, false, {}},
		{"row 2", -2, 0, 2, false, {}},
		{"column -1", -2, -1, 0, false, {}},
		{"row -1", -2, 0, -1, false, {}},
	};
	// The first pass draws at a point, the second stretches into a rectangle, and both must accept
	// and refuse the same cels.
	for (int aForm = 0; aForm < 2; aForm++)
		for (const Case& c : kCases)
		{
			SCOPED_TRACE(testing::Message() << c.mName << (aForm == 0 ? " at a point" : " stretched"));
			mImage.mCalls.clear();
			const TRect<int> aDest(5, 6, 30, 40);
			if (aForm == 0 && c.mCel >= -1)
				mG.DrawImageCel(&aGrid, 5, 6, c.mCel);
			else if (aForm == 0)
				mG.DrawImageCel(&aGrid, 5, 6, c.mCol, c.mRow);
			else if (c.mCel >= -1)
				mG.DrawImageCel(&aGrid, aDest, c.mCel);
			else
				mG.DrawImageCel(&aGrid, aDest, c.mCol, c.mRow);
			if (!c.mDrawn)
			{
				EXPECT_TRUE(mImage.mCalls.empty());
				continue;
			}
			const DrawCall& aCall = Only();
			EXPECT_EQ(aCall.mOp, aForm == 0 ? "Blt" : "StretchBlt");
			EXPECT_EQ(aCall.mSrc, c.mSrc);
			if (aForm == 1)
			{
				EXPECT_EQ(aCall.mRect, aDest);
			}
		}

	// A damaged grid without columns or rows is one cel wide or high.
	SourceImage aNoColumns(40, 20, 0, 2);
	mImage.mCalls.clear();
	mG.DrawImageCel(&aNoColumns, 0, 0, 0);
	// Zero columns count as one: the cel is the full width of 40 and, with two rows, 10 high. It
	// also avoids a division by zero.
	EXPECT_EQ(Only().mSrc, TRect<int>(0, 0, 40, 10));
	SourceImage aNoRows(40, 20, 4, 0);
	mImage.mCalls.clear();
	// Zero rows count as one, so only cels 0 to 3 exist and cel 5 would fall in a second row.
	mG.DrawImageCel(&aNoRows, TRect<int>(0, 0, 5, 5), 5);
	EXPECT_TRUE(mImage.mCalls.empty());
	mG.DrawImageCel(&aNoRows, 0, 0, 3, 0);
	// Column 3 of four is 10 wide and, with a single row, takes the full height of 20.
	EXPECT_EQ(Only().mSrc, TRect<int>(30, 0, 10, 20));
}

TEST_F(GraphicsImageTest, AnimationDrawsTheCelOfTheGivenTime)
{
	SourceImage aStrip(50, 10, 5, 1);
	aStrip.mAnimInfo = new Vorla::AnimInfo();
	// Five cels at a delay of 10 each; time 35 falls in the fourth, whose source starts at column
	// 30.
	aStrip.mAnimInfo->mAnimType = Vorla::ANIM_LOOP;
	aStrip.mAnimInfo->mFrameDelay = 10;
	aStrip.mAnimInfo->Compute(5, 0, 0);
	mG.DrawImageAnim(&aStrip, 0, 0, 35);
	EXPECT_EQ(Only().mSrc, TRect<int>(30, 0, 10, 10));
}

// The calls a nine-piece box of a 30 x 30 source into (0, 0, 95, 45) makes: Blt positions
// and source rectangles, in drawing order.
std::vector<std::pair<std::pair<int, int>, TRect<int>>> ExpectedBox()
{
	// The corners come first, unscaled. The right ones start at 95 - 10 = 85 and the lower ones at
	// 45 - 10 = 35.
	std::vector<std::pair<std::pair<int, int>, TRect<int>>> aCalls = {
		{{0, 0}, {0, 0, 10, 10}}, {{85, 0}, {20, 0, 10, 10}}, {{0, 35}, {0, 20, 10, 10}}, {{85, 35}, {20, 20, 10, 10}}};
	// The top and bottom edges fill the 75 columns between the corners: seven tiles of 10 and a
	// last one cut to 5. Each step lays the top tile and then the bottom one.
	for (int i = 0; i < 8; i++)
	{
		const int w = i == 7 ? 5 : 10;
		aCalls.push_back({{10 + 10 * i, 0}, {10, 0, w, 10}});
		aCalls.push_back({{10 + 10 * i, 35}, {10, 20, w, 10}});
	}
	// The sides fill 45 - 20 = 25 rows with two full tiles and one of 5, left before right.
	for (int j = 0; j < 3; j++)
	{
		const int h = j == 2 ? 5 : 10;
		aCalls.push_back({{0, 10 + 10 * j}, {0, 10, 10, h}});
		aCalls.push_back({{85, 10 + 10 * j}, {20, 10, 10, h}});
	}
	// The centre goes column by column, each from top to bottom, so its last tile is the 5 x 5
	// one. In all the list holds 4 + 16 + 6 + 24 = 50 calls.
	for (int i = 0; i < 8; i++)
		for (int j = 0; j < 3; j++)
			aCalls.push_back({{10 + 10 * i, 10 + 10 * j}, {10, 10, i == 7 ? 5 : 10, j == 2 ? 5 : 10}});
	return aCalls;
}

TEST_F(GraphicsImageTest, BoxTilesEdgesAndCentreAtSourceSize)
{
	SourceImage aBox(30, 30);
	// The box must leave the context's clip as it found it, however it cuts its last tiles.
	const TRect<int> aClipBefore = mG.mClipRect;
	mG.DrawImageBox(TRect<int>(0, 0, 95, 45), &aBox);
	const auto anExpected = ExpectedBox();
	ASSERT_EQ(mImage.mCalls.size(), anExpected.size());
	for (size_t i = 0; i < anExpected.size(); i++)
	{
		const DrawCall& aCall = mImage.mCalls[i];
		EXPECT_EQ(aCall.mOp, "Blt");
		EXPECT_EQ(aCall.mX, anExpected[i].first.first) << "call " << i;
		EXPECT_EQ(aCall.mY, anExpected[i].first.second) << "call " << i;
		EXPECT_EQ(aCall.mSrc, anExpected[i].second) << "call " << i;
	}
	EXPECT_EQ(mG.mClipRect, aClipBefore);

	// A source part inside a larger image, at a translated position.
	SourceImage aSheet(100, 100);
	mImage.mCalls.clear();
	mG.Translate(3, 4);
	// In this form the source part comes first and the destination second.
	mG.DrawImageBox(TRect<int>(60, 30, 30, 30), TRect<int>(0, 0, 95, 45), &aSheet);
	ASSERT_EQ(mImage.mCalls.size(), anExpected.size());
	EXPECT_EQ(mImage.mCalls[0].mSrc, TRect<int>(60, 30, 10, 10));
	EXPECT_EQ(mImage.mCalls[0].mX, 3);
	// The last centre tile starts 10 in from the part's corner, at (70, 40). It lands at 10 + 70 +
	// 3 = 83 and 10 + 20 + 4 = 34 with the translation.
	EXPECT_EQ(mImage.mCalls.back().mSrc, TRect<int>(70, 40, 5, 5));
	EXPECT_EQ(mImage.mCalls.back().mX, 83);
	EXPECT_EQ(mImage.mCalls.back().mY, 34);

	mImage.mCalls.clear();
	// A part without width yields no pieces to tile with, so nothing may be drawn.
	mG.DrawImageBox(TRect<int>(0, 0, 0, 30), TRect<int>(0, 0, 95, 45), &aBox);
	EXPECT_TRUE(mImage.mCalls.empty());
}

TEST_F(GraphicsImageTest, NarrowBoxOverlapsItsCornersAndKeepsItsSides)
{
	SourceImage aBox(30, 30);
	mG.DrawImageBox(TRect<int>(0, 0, 15, 45), &aBox);
	// Two corners need 20 columns and the box has 15, so the right ones start at 15 - 10 = 5 and
	// overlap the left. No columns remain between them, hence no top, bottom or centre tiles. The
	// sides are still laid at 10, 20 and 30.
	const std::vector<std::pair<int, int>> anExpected = {
		{0, 0}, {5, 0}, {0, 35}, {5, 35}, {0, 10}, {5, 10}, {0, 20}, {5, 20}, {0, 30}, {5, 30}};
	ASSERT_EQ(mImage.mCalls.size(), anExpected.size());
	for (size_t i = 0; i < anExpected.size(); i++)
	{
		EXPECT_EQ(mImage.mCalls[i].mX, anExpected[i].first) << "call " << i;
		EXPECT_EQ(mImage.mCalls[i].mY, anExpected[i].second) << "call " << i;
		// The overlapping pieces are not narrowed to fit; the later one covers the earlier.
		EXPECT_EQ(mImage.mCalls[i].mSrc.mWidth, 10) << "call " << i;
	}
}

// A 30 x 30 source whose every pixel tells its own position, and the pixel a box drawn into
// (0, 0, 95, 45) shows at each destination point.
std::unique_ptr<Vorla::MemoryImage> PositionImage()
{
	// Red and green hold eight times the column and row, at most 232, so they fit in a byte. Blue
	// numbers the nine pieces from 1 to 9.
	std::vector<uint32_t> aPixels;
	for (int y = 0; y < 30; y++)
		for (int x = 0; x < 30; x++)
			aPixels.push_back(Argb(255, x * 8, y * 8, (x / 10) * 3 + (y / 10) + 1));
	return MakeImage(30, 30, aPixels);
}

// Works along one axis and serves for x and y alike. The first 10 points map to themselves, the
// last 10 to 20 to 29, and those between repeat 10 to 19. With a size of 95, point 84 gives 10 +
// 74 % 10 = 14, 85 gives 20 and 94 gives 29. The size must be at least 20, or the corners overlap.
int BoxSourceCoordinate(int theDest, int theSize)
{
	if (theDest < 10)
		return theDest;
	if (theDest >= theSize - 10)
		return 20 + theDest - (theSize - 10);
	return 10 + (theDest - 10) % 10;
}

TEST(GraphicsMemoryTest, BoxIntoMemoryShowsThePatternAndNothingOutside)
{
	auto aSource = PositionImage();
	// Red is 1 here and a multiple of 8 throughout the source, so the background can never pass
	// for a drawn pixel.
	const uint32_t kBackground = Argb(255, 1, 2, 3);
	// Larger than the box to the right and below, so anything drawn past its edges changes the
	// background.
	auto aDest = Filled(120, 60, kBackground);
	Graphics g(aDest.get());
	g.DrawImageBox(TRect<int>(0, 0, 95, 45), aSource.get());
	for (int y = 0; y < 60; y++)
		for (int x = 0; x < 120; x++)
		{
			uint32_t anExpected = kBackground;
			if (x < 95 && y < 45)
				anExpected = PixelAt(*aSource, BoxSourceCoordinate(x, 95), BoxSourceCoordinate(y, 45));
			ASSERT_EQ(PixelAt(*aDest, x, y), anExpected) << x << ", " << y;
		}
	EXPECT_TRUE(EndMarkerIntact(*aDest));
}

TEST(GraphicsMemoryTest, ClippedBlitsAndFillsTouchOnlyTheVisiblePart)
{
	auto aSource = PositionImage();
	const uint32_t kBackground = Argb(255, 0, 0, 0);
	auto aDest = Filled(40, 30, kBackground);
	Graphics g(aDest.get());
	g.Translate(-5, 2);
	// The clip is given in translated coordinates: 10 - 5 = 5 and 0 + 2 = 2, which leaves columns
	// 5 to 24 and rows 2 to 21 visible.
	g.ClipRect(10, 0, 20, 20);
	g.DrawImage(aSource.get(), 0, 0);
	g.SetColor(Color(0, 255, 0));
	// Starts at (15, 20) on the image and is far larger than it; the clip leaves columns 15 to 24
	// of rows 20 and 21.
	g.FillRect(20, 18, 100, 100);
	for (int y = 0; y < 30; y++)
		for (int x = 0; x < 40; x++)
		{
			uint32_t anExpected = kBackground;
			const bool isVisible = x >= 5 && x < 25 && y >= 2 && y < 22;
			// Asked before the image's own area, because the rectangle was drawn later and covers
			// it.
			if (isVisible && x >= 15 && y >= 20)
				anExpected = Argb(255, 0, 255, 0);
			else if (isVisible)
				anExpected = PixelAt(*aSource, x + 5, y - 2);
			ASSERT_EQ(PixelAt(*aDest, x, y), anExpected) << x << ", " << y;
		}
}

TEST(GraphicsMemoryTest, PolygonsFillTheirSpansInMemory)
{
	auto aDest = Filled(20, 20, Argb(255, 0, 0, 0));
	Graphics g(aDest.get());
	g.SetColor(Color(255, 255, 255));
	// Columns 2 to 7 and rows 3 to 8 are filled; the far edges at 8 and 9 are left out.
	const Vorla::TPoint<int> aSquare[4] = {{2, 3}, {8, 3}, {8, 9}, {2, 9}};
	g.PolyFill(aSquare, 4, false);
	g.Translate(10, 0);
	// Half a pixel more puts the second square from 12.5 to 18.5, so columns 12 and 18 are each
	// covered by half.
	g.TranslateF(0.5f, 0);
	g.PolyFillAA(aSquare, 4, false);
	for (int y = 0; y < 20; y++)
		for (int x = 0; x < 20; x++)
		{
			const bool isInRows = y >= 3 && y < 9;
			uint32_t anExpected = Argb(255, 0, 0, 0);
			if (isInRows && x >= 2 && x < 8)
				anExpected = Argb(255, 255, 255, 255);
			if (isInRows && x >= 12 && x <= 18)
			{
				// Full coverage blends to (nearly) white, the half-covered ends to a middle grey.
				const uint32_t aPixel = PixelAt(*aDest, x, y);
				// Half coverage of white on black gives about 128 and full coverage about 255. The
				// tolerance of 3 allows for the rounding of coverage and blending.
				const int anEnd = (x == 12 || x == 18) ? 128 : 255;
				EXPECT_NEAR(int((aPixel >> 16) & 0xFF), anEnd, 3) << x << ", " << y;
				EXPECT_EQ(aPixel >> 24, 255u);
				// Skips the exact comparison below, which holds only for the plain fill and the
				// untouched background.
				continue;
			}
			ASSERT_EQ(PixelAt(*aDest, x, y), anExpected) << x << ", " << y;
		}
}

} // namespace
} // namespace TarvonTest
