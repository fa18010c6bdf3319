// The drawing context's state (defaults, copies, the state stack, translation, scale origin and
// clip rectangle) and its shapes (rectangles, lines, polygons), seen through the calls that a
// recording destination image receives.
#include "framework/Graphics.h"
#include "tests/support/GraphicsTestKit.h"

#include <cmath>
#include <memory>

namespace TarvonTest
{
namespace
{

using Vorla::Color;
using Vorla::Graphics;
using Vorla::GraphicsState;
using Vorla::Span;
using Vorla::TPoint;
using Vorla::TRect;

// These tests drive the drawing context directly and check it in two ways: state tests read its
// public fields, and drawing tests read the calls that reached the recording image. A typical test
// builds an image, makes a context on it, changes state, draws, then inspects mCalls. Recorded
// calls pile up, so a test with several steps clears the list between them. Polygon fills are
// compared pixel by pixel with a separate even-odd calculation, while the other shapes use
// expected values worked out by hand. Coordinates given to the context are local, and the recorded
// ones are image pixels after translation and clipping.
void ExpectSameState(const GraphicsState& a, const GraphicsState& b)
{
	EXPECT_EQ(a.mDestImage, b.mDestImage);
	EXPECT_EQ(a.mTransX, b.mTransX);
	EXPECT_EQ(a.mTransY, b.mTransY);
	EXPECT_EQ(a.mScaleX, b.mScaleX);
	EXPECT_EQ(a.mScaleY, b.mScaleY);
	EXPECT_EQ(a.mScaleOrigX, b.mScaleOrigX);
	EXPECT_EQ(a.mScaleOrigY, b.mScaleOrigY);
	EXPECT_EQ(a.mClipRect, b.mClipRect);
	EXPECT_EQ(a.mColor, b.mColor);
	EXPECT_EQ(a.mFont, b.mFont);
	EXPECT_EQ(a.mDrawMode, b.mDrawMode);
	EXPECT_EQ(a.mColorizeImages, b.mColorizeImages);
	EXPECT_EQ(a.mFastStretch, b.mFastStretch);
	EXPECT_EQ(a.mWriteColoredString, b.mWriteColoredString);
	EXPECT_EQ(a.mLinearBlend, b.mLinearBlend);
	EXPECT_EQ(a.mIs3D, b.mIs3D);
}

// Changes every state field away from its initial value.
void ChangeEverything(Graphics& g)
{
	g.Translate(7, 9);
	g.SetScale(2, 3, 4, 5);
	// The translation above already applies here: from an untouched context the corner lands at (1
	// + 7, 2 + 9) = (8, 11). The scale leaves the clip size at 30 by 40.
	g.ClipRect(1, 2, 30, 40);
	g.SetColor(Color(10, 20, 30, 40));
	// The address of g is just a distinct non-null pointer. No font lives there, so nothing may
	// draw text until the state is restored.
	g.SetFont(reinterpret_cast<Vorla::_Font*>(&g));
	g.SetDrawMode(1);
	g.SetColorizeImages(true);
	g.SetFastStretch(true);
	// Linear blending and coloured strings are switched off rather than on, because a context
	// starts with both true.
	g.SetLinearBlend(false);
	g.mWriteColoredString = false;
}

TEST(GraphicsStateTest, BareStateIsZeroExceptTheColour)
{
	// A bare state has scale 0 and an empty clip, so it is a holder to be filled by CopyStateFrom,
	// not something ready to draw with. The usable defaults, such as scale 1, come with a
	// Graphics.
	const GraphicsState s;
	EXPECT_EQ(s.mDestImage, nullptr);
	EXPECT_EQ(s.mTransX, 0.0f);
	EXPECT_EQ(s.mScaleX, 0.0f);
	EXPECT_EQ(s.mScaleY, 0.0f);
	EXPECT_EQ(s.mScaleOrigX, 0.0f);
	EXPECT_EQ(s.mClipRect, TRect<int>(0, 0, 0, 0));
	EXPECT_EQ(s.mColor, Color(0, 0, 0, 255));
	EXPECT_EQ(s.mFont, nullptr);
	EXPECT_EQ(s.mDrawMode, 0);
	EXPECT_FALSE(s.mColorizeImages || s.mFastStretch || s.mWriteColoredString || s.mLinearBlend || s.mIs3D);
}

TEST(GraphicsStateTest, ContextOnAnImageStartsWithItsDefaults)
{
	RecordingImage anImage(100, 50);
	const Graphics g(&anImage);
	EXPECT_EQ(g.mDestImage, &anImage);
	EXPECT_EQ(g.mClipRect, TRect<int>(0, 0, 100, 50));
	EXPECT_EQ(g.mScaleX, 1.0f);
	EXPECT_EQ(g.mScaleY, 1.0f);
	EXPECT_EQ(g.mTransX, 0.0f);
	EXPECT_EQ(g.mColor, Color(0, 0, 0, 255));
	EXPECT_TRUE(g.mWriteColoredString);
	EXPECT_TRUE(g.mLinearBlend);
	EXPECT_FALSE(g.mColorizeImages);
	EXPECT_FALSE(g.mFastStretch);
	EXPECT_FALSE(g.mIs3D);
	EXPECT_TRUE(g.mStateStack.empty());

	// The 3D flag follows the kind of destination image: the same constructor gives false for the
	// plain image above and true for this one.
	RecordingGLImage aGLImage(10, 10);
	EXPECT_TRUE(Graphics(&aGLImage).mIs3D);
}

TEST(GraphicsStateTest, NullDestinationIsTheStaticImageWithAnEmptyClip)
{
	Graphics g(nullptr);
	// A null destination is replaced by a shared image of size 0 by 0, so the context still holds
	// a valid pointer and its clip rectangle starts out empty.
	EXPECT_EQ(g.mDestImage, &GraphicsState::mStaticImage);
	EXPECT_EQ(g.mClipRect, TRect<int>(0, 0, 0, 0));
	EXPECT_FALSE(g.mIs3D);

	// Nothing is visible, so nothing reaches any image; the source stays undrawn.
	SourceImage aSource(10, 10);
	g.SetColor(Color::White);
	g.FillRect(0, 0, 10, 10);
	g.DrawRect(0, 0, 10, 10);
	g.DrawLine(0, 0, 10, 10);
	const TPoint<int> aSquare[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
	g.PolyFill(aSquare, 4, false);
	g.PolyFillAA(aSquare, 4, false);
	g.DrawImage(&aSource, 0, 0);
	g.DrawImageBox(TRect<int>(0, 0, 50, 50), &aSource);
	EXPECT_EQ(GraphicsState::mStaticImage.mWidth, 0);
	EXPECT_EQ(GraphicsState::mStaticImage.mHeight, 0);
	EXPECT_FALSE(aSource.mDrawn);
}

TEST(GraphicsStateTest, IntegerCoordinatesTruncateTheFloatSumTowardZero)
{
	RecordingImage anImage(100, 100);
	Graphics g(&anImage);
	g.TranslateF(0.5f, 0.5f);
	// The stretched form passes T(x), T(y) unclipped.
	SourceImage aSource(4, 4);
	g.DrawImage(&aSource, 1, -3, 5, 5);
	ASSERT_EQ(anImage.mCalls.size(), 1u);
	// 1 + 0.5 = 1.5 becomes 1, and -3 + 0.5 = -2.5 becomes -2. Rounding down would give -3, so the
	// negative coordinate is the one that tells the two apart.
	EXPECT_EQ(anImage.mCalls[0].mRect, TRect<int>(1, -2, 5, 5));
}

TEST(GraphicsStateTest, TranslationsAddUp)
{
	RecordingImage anImage(100, 100);
	Graphics g(&anImage);
	g.Translate(3, 4);
	g.Translate(3, 4);
	EXPECT_EQ(g.mTransX, 6.0f);
	EXPECT_EQ(g.mTransY, 8.0f);
	g.TranslateF(0.25f, 0);
	EXPECT_EQ(g.mTransX, 6.25f);
	EXPECT_EQ(g.mTransY, 8.0f);
}

// SetScale stores its origin with the current translation added in, 10 + 100 = 110. Translating by
// another 50 afterwards must not move that stored origin.
TEST(GraphicsStateTest, ScaleOriginKeepsTheTranslationOfItsMoment)
{
	RecordingImage anImage(100, 100);
	Graphics g(&anImage);
	g.Translate(100, 0);
	g.SetScale(2, 2, 10, 0);
	EXPECT_EQ(g.mScaleOrigX, 110.0f);
	EXPECT_EQ(g.mScaleOrigY, 0.0f);
	g.Translate(50, 0);
	EXPECT_EQ(g.mScaleOrigX, 110.0f);
	EXPECT_EQ(g.mScaleX, 2.0f);
}

TEST(GraphicsStateTest, ClipRectangleReplacesNarrowsAndClears)
{
	RecordingImage anImage(100, 100);
	Graphics g(&anImage);
	// The requested area runs from -10 to 40 on both axes; cutting it to the image leaves 0 to 40.
	g.SetClipRect(-10, -10, 50, 50);
	EXPECT_EQ(g.mClipRect, TRect<int>(0, 0, 40, 40));
	// ClipRect intersects with the current clip: 30 to 80 against 0 to 40 leaves a 10 by 10
	// corner.
	g.ClipRect(30, 30, 50, 50);
	EXPECT_EQ(g.mClipRect, TRect<int>(30, 30, 10, 10));
	// When nothing overlaps, the result is the all-zero rectangle, not an empty one that keeps its
	// position.
	g.ClipRect(200, 0, 10, 10);
	EXPECT_EQ(g.mClipRect, TRect<int>(0, 0, 0, 0));
	// SetClipRect starts again from the whole image, so it can widen a clip that had become empty.
	g.SetClipRect(0, 0, 100, 100);
	EXPECT_EQ(g.mClipRect, TRect<int>(0, 0, 100, 100));
	g.SetClipRect(TRect<int>(50, 60, 500, 500));
	EXPECT_EQ(g.mClipRect, TRect<int>(50, 60, 50, 40));

	// Local coordinates: the translation applies, sizes are not scaled.
	g.Translate(10, 20);
	g.SetScale(2, 2, 0, 0);
	g.SetClipRect(0, 0, 30, 30);
	EXPECT_EQ(g.mClipRect, TRect<int>(10, 20, 30, 30));
	// The corner moves to (15, 25), and the current clip ends at (40, 50), which leaves 25 by 25.
	g.ClipRect(TRect<int>(5, 5, 100, 100));
	EXPECT_EQ(g.mClipRect, TRect<int>(15, 25, 25, 25));
	// Clearing goes back to the full image whatever translation and scale are in force.
	g.ClearClipRect();
	EXPECT_EQ(g.mClipRect, TRect<int>(0, 0, 100, 100));
}

TEST(GraphicsStateTest, PopRestoresExactlyWhatWasPushed)
{
	RecordingImage anImage(100, 100);
	Graphics g(&anImage);
	g.TranslateF(1.5f, 2.25f);
	g.SetColor(Color(1, 2, 3, 4));
	// The copy serves as a snapshot of the state, taken before the push so that it can be compared
	// after the pop.
	const Graphics aBefore(g);

	g.PushState();
	ChangeEverything(g);
	g.PopState();
	ExpectSameState(g, aBefore);
	EXPECT_TRUE(g.mStateStack.empty());

	// The stack is empty by now, so a further pop must leave the state as it is.
	g.PopState();
	ExpectSameState(g, aBefore);

	// Nested pushes come back in reverse order.
	g.PushState();
	g.Translate(1, 0);
	g.PushState();
	g.Translate(1, 0);
	g.PopState();
	EXPECT_EQ(g.mTransX, 2.5f);
	g.PopState();
	EXPECT_EQ(g.mTransX, 1.5f);
}

TEST(GraphicsStateTest, CopiesTakeTheStateButNotTheStack)
{
	RecordingImage anImage(100, 100);
	Graphics g(&anImage);
	// The push gives g a non-empty stack holding the default state. Had a copy inherited it,
	// popping the copy would bring those defaults back and the comparison after the pop would
	// fail.
	g.PushState();
	ChangeEverything(g);

	Graphics aCopy(g);
	ExpectSameState(aCopy, g);
	EXPECT_TRUE(aCopy.mStateStack.empty());
	aCopy.PopState();
	ExpectSameState(aCopy, g);

	// Create returns a heap object that the caller owns, hence the unique_ptr.
	std::unique_ptr<Graphics> aHeapCopy(g.Create());
	ExpectSameState(*aHeapCopy, g);
	EXPECT_TRUE(aHeapCopy->mStateStack.empty());

	GraphicsState aState;
	aState.CopyStateFrom(&g);
	ExpectSameState(aState, g);
}

TEST(GraphicsStateTest, ImageGetGraphicsDrawsIntoThatImage)
{
	RecordingImage anImage(30, 20);
	// The caller owns the returned context. It points at the image, so it is declared after it and
	// is destroyed first.
	std::unique_ptr<Graphics> g(anImage.GetGraphics());
	EXPECT_EQ(g->mDestImage, &anImage);
	EXPECT_EQ(g->mClipRect, TRect<int>(0, 0, 30, 20));
	g->FillRect(0, 0, 5, 5);
	EXPECT_EQ(anImage.Calls("FillRect").size(), 1u);
}

// Each test gets a new fixture, so neither calls nor state carry over. mImage must stay declared
// before mG, because members are initialised in declaration order and the context takes its
// starting clip from the image.
class GraphicsShapeTest : public ::testing::Test
{
protected:
	RecordingImage mImage {100, 100};
	Graphics mG {&mImage};
	const Color kRed {255, 0, 0, 255};

	void SetUp() override { mG.SetColor(kRed); }
};

TEST_F(GraphicsShapeTest, FillRectIsTranslatedClippedAndSkippedWhenTransparent)
{
	mG.SetColor(Color(255, 0, 0, 0));
	mG.FillRect(0, 0, 10, 10);
	EXPECT_TRUE(mImage.mCalls.empty());

	mG.SetColor(kRed);
	mG.SetClipRect(20, 20, 5, 5);
	// The rectangle misses the clip completely, yet the call still goes out with an all-zero
	// rectangle. Only zero alpha stops FillRect before it reaches the image here.
	mG.FillRect(0, 0, 10, 10);
	ASSERT_EQ(mImage.mCalls.size(), 1u);
	EXPECT_EQ(mImage.mCalls[0].mOp, "FillRect");
	EXPECT_EQ(mImage.mCalls[0].mRect, TRect<int>(0, 0, 0, 0));

	mImage.mCalls.clear();
	mG.ClearClipRect();
	mG.Translate(5, 6);
	mG.SetDrawMode(1);
	// Across, -10 + 5 = -5 to 15 is cut to 0 to 15. Down, 0 + 6 = 6 to 206 is cut to 6 to 100,
	// giving a height of 94.
	mG.FillRect(TRect<int>(-10, 0, 20, 200));
	ASSERT_EQ(mImage.mCalls.size(), 1u);
	EXPECT_EQ(mImage.mCalls[0].mRect, TRect<int>(0, 6, 15, 94));
	EXPECT_EQ(mImage.mCalls[0].mColor, kRed);
	EXPECT_EQ(mImage.mCalls[0].mDrawMode, 1);
}

// Unlike FillRect, clearing goes ahead with zero alpha. It is still translated and clipped:
// columns 90 to 110 are cut at 100, leaving a width of 10.
TEST_F(GraphicsShapeTest, ClearRectIgnoresTheColour)
{
	mG.SetColor(Color(0, 0, 0, 0));
	mG.Translate(90, 0);
	mG.ClearRect(0, 0, 20, 20);
	ASSERT_EQ(mImage.mCalls.size(), 1u);
	EXPECT_EQ(mImage.mCalls[0].mOp, "ClearRect");
	EXPECT_EQ(mImage.mCalls[0].mRect, TRect<int>(90, 0, 10, 20));
}

TEST_F(GraphicsShapeTest, DrawRectIsOneOutlineWhenVisibleElseFourFills)
{
	mG.DrawRect(10, 10, 5, 5);
	ASSERT_EQ(mImage.mCalls.size(), 1u);
	EXPECT_EQ(mImage.mCalls[0].mOp, "DrawRect");
	EXPECT_EQ(mImage.mCalls[0].mRect, TRect<int>(10, 10, 5, 5));
	EXPECT_EQ(mImage.mCalls[0].mColor, kRed);

	// The outline reaches column x + w: touching the clip edge still fits.
	mImage.mCalls.clear();
	mG.SetClipRect(0, 0, 16, 100);
	mG.DrawRect(10, 10, 5, 5);
	ASSERT_EQ(mImage.mCalls.size(), 1u);
	EXPECT_EQ(mImage.mCalls[0].mOp, "DrawRect");

	mImage.mCalls.clear();
	mG.SetClipRect(0, 0, 12, 100);
	mG.DrawRect(10, 10, 5, 5);
	// The fills are top, bottom, left and right. The sides cover rows 11 to 14 only, since the
	// horizontal fills own the corners and no pixel should be painted twice. With the clip ending
	// after column 11, the horizontals shrink to 2 wide, and the right side at column 15 becomes
	// an all-zero rectangle that is still sent.
	const std::vector<TRect<int>> anExpected = {
		{10, 10, 2, 1}, {10, 15, 2, 1}, {10, 11, 1, 4}, {0, 0, 0, 0}};
	ASSERT_EQ(mImage.mCalls.size(), anExpected.size());
	for (size_t i = 0; i < anExpected.size(); i++)
	{
		EXPECT_EQ(mImage.mCalls[i].mOp, "FillRect");
		EXPECT_EQ(mImage.mCalls[i].mRect, anExpected[i]) << "fill " << i;
	}

	mImage.mCalls.clear();
	mG.SetColor(Color(255, 0, 0, 0));
	mG.DrawRect(10, 10, 5, 5);
	EXPECT_TRUE(mImage.mCalls.empty());
}

// One line with its clip rectangle and the ends expected at the destination. When mDrawn is false,
// the expected ends are not read.
struct LineCase
{
	const char* mName;
	TRect<int> mClip;
	int x1, y1, x2, y2;
	bool mDrawn;
	double ex1, ey1, ex2, ey2;
};

TEST_F(GraphicsShapeTest, LinesAreClippedAndStartAtTheSmallerY)
{
	// A clip 20 wide from 10 has 29 as its last column, so clipped ends stop at 29, not 30. The
	// steep case is cut at row 49, where x = 10 * 49 / 100 = 4.9. Ends are ordered by smaller y,
	// and the horizontal case shows that equal y values are ordered by smaller x.
	const LineCase kCases[] = {
		{"horizontal through left and right", {10, 0, 20, 20}, 0, 5, 50, 5, true, 10, 5, 29, 5},
		{"vertical through top and bottom", {0, 10, 20, 20}, 5, 0, 5, 40, true, 5, 10, 5, 29},
		{"wholly left", {10, 0, 20, 20}, 0, 0, 9, 15, false, 0, 0, 0, 0},
		{"wholly right", {10, 0, 20, 20}, 30, 0, 40, 15, false, 0, 0, 0, 0},
		{"wholly above", {0, 10, 20, 20}, 0, 0, 15, 9, false, 0, 0, 0, 0},
		{"wholly below", {0, 10, 20, 20}, 0, 30, 15, 40, false, 0, 0, 0, 0},
		{"inside, given bottom first", {0, 0, 100, 100}, 10, 20, 20, 10, true, 20, 10, 10, 20},
		{"diagonal through the corner", {10, 10, 20, 20}, 0, 0, 40, 40, true, 10, 10, 29, 29},
		{"slope 1/2 through the left edge", {10, 0, 90, 100}, 0, 0, 40, 20, true, 10, 5, 40, 20},
		{"steep through the bottom edge", {0, 0, 100, 50}, 0, 0, 10, 100, true, 0, 0, 4.9, 49},
		{"horizontal ends swapped", {0, 0, 100, 100}, 50, 5, 10, 5, true, 10, 5, 50, 5},
		{"empty clip", {0, 0, 0, 0}, 0, 0, 10, 10, false, 0, 0, 0, 0},
	};
	for (const LineCase& c : kCases)
	{
		SCOPED_TRACE(c.mName);
		for (int anAA = 0; anAA < 2; anAA++)
		{
			mImage.mCalls.clear();
			mG.SetClipRect(c.mClip);
			if (anAA == 0)
				mG.DrawLine(c.x1, c.y1, c.x2, c.y2);
			else
				mG.DrawLineAA(c.x1, c.y1, c.x2, c.y2);
			if (!c.mDrawn)
			{
				EXPECT_TRUE(mImage.mCalls.empty());
				continue;
			}
			ASSERT_EQ(mImage.mCalls.size(), 1u);
			const DrawCall& aCall = mImage.mCalls[0];
			EXPECT_EQ(aCall.mOp, anAA == 0 ? "DrawLine" : "DrawLineAA");
			// Cut points are computed in floating point and values such as 4.9 have no exact
			// binary form, so a small tolerance is needed.
			EXPECT_NEAR(aCall.mX, c.ex1, 1e-9);
			EXPECT_NEAR(aCall.mY, c.ey1, 1e-9);
			EXPECT_NEAR(aCall.mX2, c.ex2, 1e-9);
			EXPECT_NEAR(aCall.mY2, c.ey2, 1e-9);
			EXPECT_EQ(aCall.mColor, kRed);
		}
	}
}

// Lines differ from FillRect twice over: they are sent even with zero alpha, and they keep the
// fraction of the translation instead of truncating it. The chosen fractions are exact in binary,
// so plain equality works.
TEST_F(GraphicsShapeTest, LinesKeepFractionalTranslationAndIgnoreAlpha)
{
	mG.SetColor(Color(1, 2, 3, 0));
	mG.TranslateF(0.25f, 0.5f);
	mG.DrawLine(1, 2, 3, 4);
	ASSERT_EQ(mImage.mCalls.size(), 1u);
	EXPECT_EQ(mImage.mCalls[0].mX, 1.25);
	EXPECT_EQ(mImage.mCalls[0].mY, 2.5);
	EXPECT_EQ(mImage.mCalls[0].mX2, 3.25);
	EXPECT_EQ(mImage.mCalls[0].mY2, 4.5);
}

TEST_F(GraphicsShapeTest, ClipHelperWritesTheClippedLineBack)
{
	mG.SetClipRect(10, 10, 20, 20);
	double x1 = 40, y1 = 0, x2 = 0, y2 = 40;
	ASSERT_TRUE(mG.DrawLineClipHelper(&x1, &y1, &x2, &y2));
	// The line x + y = 40 between x 10 and 29, from its upper end.
	EXPECT_DOUBLE_EQ(x1, 29);
	EXPECT_DOUBLE_EQ(y1, 11);
	EXPECT_DOUBLE_EQ(x2, 11);
	EXPECT_DOUBLE_EQ(y2, 29);

	// This line ends at (5, 5), before the clip begins at (10, 10), so the helper reports that
	// nothing is visible.
	double a = 0, b = 0, c = 5, d = 5;
	EXPECT_FALSE(mG.DrawLineClipHelper(&a, &b, &c, &d));
}

// The pixel centres inside a polygon by the even-odd rule, as one set of rows of columns. A
// centre lying on an edge counts as unknown and is left out of the comparison.
struct CentreCoverage
{
	std::vector<std::vector<int>> mState; // 0 outside, 1 inside, 2 on an edge
};

// Tests every pixel centre against every edge, which is slow but shares no code with the span
// filler. The translation is added with its fraction, and clipping is left to the caller.
CentreCoverage ReferenceCoverage(const std::vector<TPoint<int>>& thePoly, int theWidth, int theHeight, float tx,
	float ty)
{
	CentreCoverage aResult;
	aResult.mState.assign(size_t(theHeight), std::vector<int>(size_t(theWidth), 0));
	const size_t n = thePoly.size();
	for (int y = 0; y < theHeight; y++)
		for (int x = 0; x < theWidth; x++)
		{
			const double px = x + 0.5, py = y + 0.5;
			bool isInside = false, onEdge = false;
			for (size_t i = 0; i < n; i++)
			{
				const double ax = thePoly[i].mX + double(tx), ay = thePoly[i].mY + double(ty);
				// The modulo joins the last corner back to the first, closing the polygon.
				const double bx = thePoly[(i + 1) % n].mX + double(tx), by = thePoly[(i + 1) % n].mY + double(ty);
				// A cross product near zero means the centre lies on the edge's infinite line; the
				// range checks then limit that to the edge itself.
				const double aCross = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
				if (std::fabs(aCross) < 1e-9 && px >= std::min(ax, bx) && px <= std::max(ax, bx) &&
					py >= std::min(ay, by) && py <= std::max(ay, by))
					onEdge = true;
				// Counts edges crossed by a ray going right. Comparing with > on both ends counts
				// a shared corner once and skips horizontal edges, so by - ay is not zero in the
				// division. For centre (0.5, 0.5) in the 10 by 10 square only the right edge
				// counts, and one crossing means inside.
				if ((ay > py) != (by > py) && px < ax + (py - ay) * (bx - ax) / (by - ay))
					isInside = !isInside;
			}
			aResult.mState[size_t(y)][size_t(x)] = onEdge ? 2 : (isInside ? 1 : 0);
		}
	return aResult;
}

TEST_F(GraphicsShapeTest, PolyFillSpansCoverThePixelCentresInside)
{
	struct PolyCase
	{
		const char* mName;
		std::vector<TPoint<int>> mPoly;
		float tx, ty;
		TRect<int> mClip;
	};
	// The shapes cover concave outlines, fractional translation and clipping. In the star, a ray
	// from the middle crosses two edges, so the even-odd rule leaves the middle empty.
	const PolyCase kCases[] = {
		{"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0, 0, {0, 0, 100, 100}},
		{"triangle", {{3, 1}, {40, 17}, {9, 33}}, 0, 0, {0, 0, 100, 100}},
		{"concave U", {{5, 5}, {45, 5}, {45, 40}, {35, 40}, {35, 15}, {15, 15}, {15, 40}, {5, 40}}, 0.25f, 0.75f,
			{0, 0, 100, 100}},
		{"self-crossing star", {{50, 2}, {61, 37}, {27, 15}, {73, 15}, {39, 37}}, 0, 0, {0, 0, 100, 100}},
		{"clipped arrow", {{-20, 10}, {60, 30}, {-20, 50}, {10, 30}}, 3, 0, {5, 20, 40, 20}},
	};
	for (const PolyCase& c : kCases)
	{
		SCOPED_TRACE(c.mName);
		mImage.mCalls.clear();
		// A new context for each case keeps translations from adding up across the table.
		Graphics g(&mImage);
		g.TranslateF(c.tx, c.ty);
		// The table gives the clip in image pixels while SetClipRect expects local coordinates, so
		// the whole part of the translation is taken off first. For the arrow, -3 + 5 = 2 is
		// passed and 2 + 3 = 5 comes out.
		g.SetClipRect(int(-c.tx) + c.mClip.mX, int(-c.ty) + c.mClip.mY, c.mClip.mWidth, c.mClip.mHeight);
		g.PolyFill(c.mPoly.data(), int(c.mPoly.size()), false);
		ASSERT_EQ(mImage.mCalls.size(), 1u);
		ASSERT_EQ(mImage.mCalls[0].mOp, "FillScanLines");

		// Counting instead of marking pixels exposes spans that overlap.
		std::vector<std::vector<int>> aFilled(100, std::vector<int>(100, 0));
		for (const Span& s : mImage.mCalls[0].mSpans)
			for (int x = s.mX; x < s.mX + s.mWidth; x++)
				aFilled[size_t(s.mY)][size_t(x)]++;
		const CentreCoverage aRef = ReferenceCoverage(c.mPoly, 100, 100, c.tx, c.ty);
		for (int y = 0; y < 100; y++)
			for (int x = 0; x < 100; x++)
			{
				const int aFill = aFilled[size_t(y)][size_t(x)];
				ASSERT_LE(aFill, 1) << x << ", " << y;
				// The reference knows nothing of the clip, so pixels outside it are required to be
				// empty before the two are compared.
				if (!g.mClipRect.Contains(x, y))
				{
					ASSERT_EQ(aFill, 0) << x << ", " << y;
					continue;
				}
				const int aState = aRef.mState[size_t(y)][size_t(x)];
				if (aState != 2)
				{
					// Outside is 0 and inside is 1, which are also the fill counts wanted, so the
					// values compare directly.
					ASSERT_EQ(aFill, aState) << x << ", " << y;
				}
			}
	}
}

TEST_F(GraphicsShapeTest, ConvexPolygonsGoToTheDestinationFirst)
{
	const TPoint<int> aTriangle[3] = {{0, 0}, {10, 0}, {0, 10}};
	mG.TranslateF(2.75f, -1.5f);
	mG.SetClipRect(0, 0, 50, 50);
	mImage.mPolyFill3DResult = true;
	mG.PolyFill(aTriangle, 3, true);
	ASSERT_EQ(mImage.mCalls.size(), 1u);
	const DrawCall& aCall = mImage.mCalls[0];
	EXPECT_EQ(aCall.mOp, "PolyFill3D");
	EXPECT_EQ(aCall.mVertices.size(), 3u);
	EXPECT_EQ(aCall.mClip, mG.mClipRect);
	// The destination gets whole-number offsets truncated toward zero: 2.75 becomes 2 and -1.5
	// becomes -1.
	EXPECT_EQ(aCall.mTX, 2);
	EXPECT_EQ(aCall.mTY, -1);
	EXPECT_EQ(aCall.mColor, kRed);

	// A destination without its own fill gets the spans after all.
	mImage.mCalls.clear();
	// A false result means the destination declined, so both the attempt and the spans that
	// replace it are recorded.
	mImage.mPolyFill3DResult = false;
	mG.PolyFill(aTriangle, 3, true);
	ASSERT_EQ(mImage.mCalls.size(), 2u);
	EXPECT_EQ(mImage.mCalls[1].mOp, "FillScanLines");

	mImage.mCalls.clear();
	// Without the convex flag the destination is not asked at all.
	mG.PolyFill(aTriangle, 3, false);
	ASSERT_EQ(mImage.mCalls.size(), 1u);
	EXPECT_EQ(mImage.mCalls[0].mOp, "FillScanLines");
}

// The column needs one span for each of its 9000 rows, but the list ends at 8192, so the last span
// is row 8191 and the lower 808 rows get none.
TEST(GraphicsPolyTest, SpanCountStopsAt8192)
{
	RecordingImage aTall(4, 9000);
	Graphics g(&aTall);
	const TPoint<int> aColumn[4] = {{0, 0}, {2, 0}, {2, 9000}, {0, 9000}};
	g.PolyFill(aColumn, 4, false);
	ASSERT_EQ(aTall.mCalls.size(), 1u);
	ASSERT_EQ(aTall.mCalls[0].mSpans.size(), 8192u);
	EXPECT_EQ(aTall.mCalls[0].mSpans.back(), (Span{8191, 0, 2}));
}

TEST(GraphicsPolyTest, AntiAliasedSpanEndsCarryTheirCoverage)
{
	RecordingImage anImage(100, 100);
	Graphics g(&anImage);
	g.TranslateF(0.5f, 0);
	const TPoint<int> aBar[4] = {{2, 1}, {12, 1}, {12, 4}, {2, 4}};
	g.PolyFillAA(aBar, 4, false);
	ASSERT_EQ(anImage.mCalls.size(), 1u);
	const DrawCall& aCall = anImage.mCalls[0];
	ASSERT_EQ(aCall.mOp, "FillScanLinesWithCoverage");
	// Columns 2.5 .. 12.5 touch pixels 2 .. 12; rows 1 .. 3 have their centres inside.
	EXPECT_EQ(aCall.mCoverRect, TRect<int>(2, 1, 11, 3));
	const std::vector<Span> anExpected = {{1, 2, 11}, {2, 2, 11}, {3, 2, 11}};
	EXPECT_EQ(aCall.mSpans, anExpected);
	for (int y = 0; y < 3; y++)
		for (int x = 0; x < 11; x++)
		{
			// The bar covers half of its first and last pixel columns, and 255 / 2 is cut to 127.
			// Coverage is stored row by row, relative to the corner of the cover rectangle, with
			// 11 values to a row.
			const int anExpectedCover = (x == 0 || x == 10) ? 127 : 255;
			EXPECT_EQ(aCall.mCoverage[size_t(y * 11 + x)], anExpectedCover) << x << ", " << y;
		}
}

TEST(GraphicsPolyTest, AntiAliasedCoverageBoxStaysInsideTheClip)
{
	RecordingImage anImage(1000, 1000);
	Graphics g(&anImage);
	g.SetClipRect(10, 20, 300, 30);
	// A wedge reaching far outside the destination: the box is the clip rectangle.
	const TPoint<int> aWedge[3] = {{-2000000000, -2000000000}, {2000000000, 0}, {-2000000000, 2000000000}};
	// Corner differences reach 4,000,000,000, more than a 32-bit int can hold, so this also
	// exercises the width of the edge arithmetic.
	g.PolyFillAA(aWedge, 3, false);
	ASSERT_EQ(anImage.mCalls.size(), 1u);
	const DrawCall& aCall = anImage.mCalls[0];
	EXPECT_EQ(aCall.mCoverRect, TRect<int>(10, 20, 300, 30));
	ASSERT_EQ(aCall.mSpans.size(), 30u);
	for (const Span& s : aCall.mSpans)
	{
		EXPECT_EQ(s.mX, 10);
		EXPECT_EQ(s.mWidth, 300);
	}
	// The spans end at the clip, not at the wedge's own edges, so even their end pixels have full
	// coverage.
	for (uint8_t aCover : aCall.mCoverage)
		ASSERT_EQ(aCover, 255);

	// A polygon wholly outside the clip rectangle draws nothing at all.
	anImage.mCalls.clear();
	const TPoint<int> aFar[3] = {{500, 500}, {600, 500}, {500, 600}};
	// Unlike FillRect, which sends an all-zero rectangle when it misses the clip, this fill makes
	// no call.
	g.PolyFillAA(aFar, 3, false);
	EXPECT_TRUE(anImage.mCalls.empty());
}

} // namespace
} // namespace TarvonTest
