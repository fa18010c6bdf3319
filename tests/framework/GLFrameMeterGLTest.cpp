// The frame meter against frames counted by hand: draw calls, triangles, uploads and the area the
// triangles cover inside the window, on a real offscreen context; and the clipping of single
// triangles to the window.
#include "framework/GLFrameMeter.h"
#include "framework/GLImage.h"
#include "framework/Graphics.h"
#include "tests/support/GLRendererTestKit.h"
#include "tests/support/SoftDrawTestKit.h"

namespace TarvonTest
{
namespace
{

using Vorla::gFrameMeter;

class GLFrameMeterGLTest : public RendererFixture
{
protected:
	void SetUp() override
	{
		RendererFixture::SetUp();
		gFrameMeter.Reset();
		gFrameMeter.mOn = true;
	}
	void TearDown() override
	{
		gFrameMeter.mOn = false;
		gFrameMeter.Reset();
		RendererFixture::TearDown();
	}
};

// Two images, one of them half off the window's left edge, and a rectangle: three batches, and
// the covered area is what shows of each, overlaps counted twice.
TEST_F(GLFrameMeterGLTest, TwoImagesAndARectangleAreThreeDrawCallsAndTheirVisibleArea)
{
	auto aRed = MakeFilledAppImage(mApp.get(), 20, 10, Argb(255, 255, 0, 0));
	auto aBlue = MakeFilledAppImage(mApp.get(), 30, 40, Argb(255, 0, 0, 255));
	Vorla::Graphics g(Renderer().GetScreenImage());
	g.DrawImage(aRed.get(), 10, 10);
	g.DrawImage(aBlue.get(), -15, 50);
	g.SetColor(Vorla::Color(0, 255, 0));
	g.FillRect(0, 0, 25, 25);
	Renderer().Redraw(nullptr);

	const Vorla::FrameCounts& aFrame = gFrameMeter.mLast;
	EXPECT_EQ(aFrame.mDrawCalls, 3u);
	EXPECT_EQ(aFrame.mTriangles, 6u);
	EXPECT_EQ(aFrame.mUploads, 2u);
	EXPECT_DOUBLE_EQ(aFrame.mCoveredPixels, 20 * 10 + 15 * 40 + 25 * 25);
	EXPECT_EQ(gFrameMeter.mFrames, 1u);

	// Drawn again, the textures are there already, and a frame counts only itself.
	g.DrawImage(aRed.get(), 10, 10);
	Renderer().Redraw(nullptr);
	EXPECT_EQ(gFrameMeter.mLast.mDrawCalls, 1u);
	EXPECT_EQ(gFrameMeter.mLast.mUploads, 0u);
	EXPECT_DOUBLE_EQ(gFrameMeter.mLast.mCoveredPixels, 200);
}

TEST_F(GLFrameMeterGLTest, CountsNothingWhileOff)
{
	gFrameMeter.mOn = false;
	auto aRed = MakeFilledAppImage(mApp.get(), 20, 10, Argb(255, 255, 0, 0));
	Vorla::Graphics g(Renderer().GetScreenImage());
	g.DrawImage(aRed.get(), 10, 10);
	Renderer().Redraw(nullptr);
	EXPECT_EQ(gFrameMeter.mFrames, 0u);
	EXPECT_EQ(gFrameMeter.mLast.mDrawCalls, 0u);
}

TEST(GLFrameMeterTest, TrianglesAreClippedToTheWindow)
{
	struct Case
	{
		const char* mName;
		float mXs[3];
		float mYs[3];
		double mArea;
	};
	const Case aCases[] = {
		{ "inside", { 0, 10, 0 }, { 0, 0, 10 }, 50 },
		{ "wound the other way", { 0, 0, 10 }, { 0, 10, 0 }, 50 },
		{ "half left of the window", { -10, 10, -10 }, { 0, 0, 20 }, 50 },
		{ "over every edge", { -100, 300, -100 }, { -100, -100, 300 }, 100 * 100 },
		{ "wholly outside", { 200, 210, 200 }, { 0, 0, 10 }, 0 },
		{ "degenerate", { 5, 5, 5 }, { 1, 2, 3 }, 0 },
	};
	for (const Case& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		EXPECT_NEAR(Vorla::ClippedTriangleArea(aCase.mXs, aCase.mYs, 100, 100), aCase.mArea, 1e-3);
	}
}

} // namespace
} // namespace TarvonTest
