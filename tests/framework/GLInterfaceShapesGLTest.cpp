// Flat shapes and the polygon clipper on a real offscreen context: the pixels of filled
// rectangles and polygons in both draw modes, and the vertices each shape hands the driver.
#include "framework/Color.h"
#include "framework/Common.h"
#include "framework/Image.h"
#include "tests/support/GLRendererTestKit.h"

#include <cmath>

namespace TarvonTest
{
namespace GLInterfaceShapesGLTestFile
{

using Vorla::Color;
using Vorla::GLVertex;
using Vorla::TPoint;
using Vorla::TRect;
using Vorla::VertexList;
using Pixel = std::array<uint8_t, 4>;

// Draws flat shapes through the renderer and checks them in two ways. Some tests read the
// offscreen frame back and compare pixels. Others create a call recorder just before the draw and
// inspect the vertices, mode and colours handed to the driver. The clipper tests go through Clip,
// which calls the polygon clipper directly and returns the recorded fans, and Positions reduces
// those to plain coordinates for comparison. A recorder must exist before the draw it is meant to
// see.
const Pixel kBlack { 0, 0, 0, 255 };
const Pixel kRed { 255, 0, 0, 255 };

class GLInterfaceShapesGLTest : public RendererFixture
{
protected:
	// Depth and texture coordinates stay 0, so a test names only what it checks. The default
	// colour has four equal bytes, which makes the channel order irrelevant.
	GLVertex At(float x, float y, uint32_t theColor = 0xFFFFFFFF) { return GLVertex { x, y, 0, theColor, 0, 0 }; }

	// Clips the polygon to theClip and gives back the fans drawn.
	std::vector<GLCallRecorder::Draw> Clip(const std::vector<GLVertex>& thePoly, const TRect<int>& theClip)
	{
		VertexList aList;
		for (const GLVertex& aVertex : thePoly)
			aList.push_back(aVertex);
		// Created after the list is filled and directly before the clipper runs, so it holds
		// nothing but the clipper's own draws. An empty result therefore means the polygon was
		// dropped.
		GLCallRecorder aRecorder;
		Vorla::DrawPolyClipped(&theClip, aList);
		// This is an EXPECT because the fatal ASSERT macros return without a value and do not
		// compile in a function that returns one.
		for (const GLCallRecorder::Draw& aDraw : aRecorder.mDraws)
			EXPECT_EQ(aDraw.mMode, GLenum(GL_TRIANGLE_FAN));
		return aRecorder.mDraws;
	}
};

// Drops depth, colour and texture coordinates. The pairs compare with exact float equality and in
// order, so callers use coordinates the clipper can reproduce exactly, and a fan that starts at
// another corner counts as different.
std::vector<std::pair<float, float>> Positions(const std::vector<GLVertex>& theVertices)
{
	std::vector<std::pair<float, float>> aPositions;
	for (const GLVertex& aVertex : theVertices)
		aPositions.emplace_back(aVertex.x, aVertex.y);
	return aPositions;
}

TEST_F(GLInterfaceShapesGLTest, FillRectCoversExactlyItsPixels)
{
	// The rectangle is x, y, width and height: 10 + 20 makes 30 the first column and row left
	// black.
	Renderer().FillRect(TRect<int>(10, 10, 20, 20), Color(255, 0, 0, 255), 0);
	const std::vector<Pixel> aFrame = Frame();
	for (int y = 0; y < 100; y++)
		for (int x = 0; x < 100; x++)
		{
			const bool isInside = x >= 10 && x < 30 && y >= 10 && y < 30;
			// The fatal form stops at the first wrong pixel; otherwise a shifted rectangle would
			// report hundreds of failures.
			ASSERT_EQ(aFrame[size_t(y * 100 + x)], isInside ? kRed : kBlack) << x << ", " << y;
		}
}

TEST_F(GLInterfaceShapesGLTest, DrawModesBlendOverOrAdd)
{
	// Mode 1 adds. On a black frame one additive draw looks like a normal one, so the second is
	// needed: 100 + 100 gives 200, where an opaque normal draw would leave 100.
	Renderer().FillRect(TRect<int>(0, 0, 10, 10), Color(100, 0, 0, 255), 1);
	Renderer().FillRect(TRect<int>(0, 0, 10, 10), Color(100, 0, 0, 255), 1);
	EXPECT_EQ(PixelAt(5, 5), (Pixel { 200, 0, 0, 255 }));

	// After an additive draw a normal one blends by its alpha again.
	Renderer().FillRect(TRect<int>(20, 0, 10, 10), Color(0, 0, 200, 255), 0);
	Renderer().FillRect(TRect<int>(20, 0, 10, 10), Color(255, 0, 0, 128), 0);
	// Alpha 128 is 128 / 255, about 0.502. Red becomes 255 * 0.502 = 128 and the blue below keeps
	// 200 * 0.498, about 100. The tolerance of 1 leaves room for the driver's rounding.
	const Pixel aBlended = PixelAt(25, 5);
	EXPECT_NEAR(aBlended[0], 128, 1);
	EXPECT_NEAR(aBlended[2], 100, 1);

	// Additive channels saturate.
	Renderer().FillRect(TRect<int>(40, 0, 10, 10), Color(0, 0, 200, 255), 0);
	Renderer().FillRect(TRect<int>(40, 0, 10, 10), Color(0, 0, 100, 255), 1);
	// 200 + 100 is 300, which must stop at 255 and not wrap round to 44.
	EXPECT_EQ(PixelAt(45, 5), (Pixel { 0, 0, 255, 255 }));
}

TEST_F(GLInterfaceShapesGLTest, AClippedFillPolyCoversOnlyTheClippedPart)
{
	// The long side runs along x + y = 40, so a single sum tells whether a pixel centre is inside.
	const TPoint<int> aTriangle[3] = { { 0, 0 }, { 40, 0 }, { 0, 40 } };
	// Covers 10 to 39 in both directions and cuts away the corner at the origin, leaving the
	// triangle (10, 10), (30, 10), (10, 30).
	const TRect<int> aClip(10, 10, 30, 30);
	Renderer().FillPoly(aTriangle, 3, &aClip, Color(255, 0, 0), 0, 0, 0);
	const std::vector<Pixel> aFrame = Frame();
	for (int y = 0; y < 100; y++)
		for (int x = 0; x < 100; x++)
		{
			// Pixels whose centre lies on the diagonal may go either way.
			const float aSum = float(x) + 0.5f + float(y) + 0.5f;
			// Exact comparison works here because halves and small whole numbers have no rounding
			// error as floats. It skips the pixels with x + y = 39.
			if (aSum == 40.0f)
				continue;
			const bool isInside = aClip.Contains(x, y) && aSum < 40.0f;
			ASSERT_EQ(aFrame[size_t(y * 100 + x)], isInside ? kRed : kBlack) << x << ", " << y;
		}

	// The offset moves the polygon; without a clip it is drawn whole.
	Renderer().Redraw(nullptr);
	Renderer().FillPoly(aTriangle, 3, nullptr, Color(255, 0, 0), 0, 50, 50);
	// Less the offset, (52, 52) is the triangle's (2, 2), well inside it. Pixel (2, 2) itself
	// would be red if the offset were ignored.
	EXPECT_EQ(PixelAt(52, 52), kRed);
	EXPECT_EQ(PixelAt(2, 2), kBlack);
}

TEST_F(GLInterfaceShapesGLTest, TheClipperCutsTheSquareIntoOneFan)
{
	// The square reaches 10 units past the left and top clip edges, so the corner (-10, -10) is
	// replaced by the clip corner (0, 0) and two others slide onto the edges.
	const std::vector<GLCallRecorder::Draw> aDraws =
		Clip({ At(-10, -10), At(10, -10), At(10, 10), At(-10, 10) }, TRect<int>(0, 0, 100, 100));
	ASSERT_EQ(aDraws.size(), 1u);
	EXPECT_EQ(aDraws[0].mCount, 4);
	const std::vector<std::pair<float, float>> anExpected { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };
	EXPECT_EQ(Positions(aDraws[0].mVertices), anExpected);
}

TEST_F(GLInterfaceShapesGLTest, TheClipperKeepsInsideAndDropsOutside)
{
	const TRect<int> aClip(0, 0, 100, 100);
	// The first triangle lies wholly to the right of the clip, the second wholly above and to the
	// left of it. Both must vanish without an empty fan being drawn.
	EXPECT_TRUE(Clip({ At(110, 10), At(150, 10), At(130, 50) }, aClip).empty());
	EXPECT_TRUE(Clip({ At(-50, -50), At(-10, -50), At(-30, -10) }, aClip).empty());

	const std::vector<GLVertex> anInside { At(10, 10), At(50, 10), At(30, 50) };
	const std::vector<GLCallRecorder::Draw> aDraws = Clip(anInside, aClip);
	ASSERT_EQ(aDraws.size(), 1u);
	// A polygon that needs no cutting keeps its vertices and also their order.
	EXPECT_EQ(Positions(aDraws[0].mVertices), Positions(anInside));

	// Two vertices never make a fan.
	EXPECT_TRUE(Clip({ At(10, 10), At(50, 10) }, aClip).empty());
}

TEST_F(GLInterfaceShapesGLTest, LeftAndTopEdgesAreInsideRightAndBottomOutside)
{
	const TRect<int> aClip(0, 0, 100, 100);
	struct Case
	{
		const char* mName;
		std::vector<GLVertex> mPoly;
		// True when the fan must be the three input vertices unchanged; false when the touching
		// vertex must be cut off.
		bool mUnchanged;
	};
	// Each triangle touches one clip edge with one vertex. At x = 0 or y = 0 that vertex counts as
	// inside. At x = 100 or y = 100 it is outside, so both sides that meet there are cut: two kept
	// vertices plus two crossing points make 4.
	const Case kCases[] = {
		{ "left", { At(0, 50), At(50, 10), At(50, 90) }, true },
		{ "top", { At(50, 0), At(90, 50), At(10, 50) }, true },
		{ "right", { At(100, 50), At(50, 10), At(50, 90) }, false },
		{ "bottom", { At(50, 100), At(10, 50), At(90, 50) }, false },
	};
	for (const Case& aCase : kCases)
	{
		const std::vector<GLCallRecorder::Draw> aDraws = Clip(aCase.mPoly, aClip);
		ASSERT_EQ(aDraws.size(), 1u) << aCase.mName;
		if (aCase.mUnchanged)
			EXPECT_EQ(Positions(aDraws[0].mVertices), Positions(aCase.mPoly)) << aCase.mName;
		else
			// The vertex on the edge goes out and comes back as two crossing points.
			EXPECT_EQ(aDraws[0].mCount, 4) << aCase.mName;
	}
}

TEST_F(GLInterfaceShapesGLTest, CrossingPointsInterpolateTheColour)
{
	const GLVertex aFrom { 0, 0, 3, 0x00000000, 0, 0 };
	const GLVertex aTo { 10, 20, 7, 0xFFFFFFFF, 1, 2 };
	const GLVertex aMiddle = Vorla::Interpolate(aFrom, aTo, 0.5f);
	// Halfway between 0 and 255 is 127.5, and the fraction is cut off, giving 127 in each channel.
	EXPECT_EQ(ColorBytes(aMiddle.color), (Pixel { 127, 127, 127, 127 }));
	EXPECT_FLOAT_EQ(aMiddle.x, 5);
	EXPECT_FLOAT_EQ(aMiddle.y, 10);
	// Depth is not interpolated: it is taken from the first vertex, so the result is 3 and not 5.
	EXPECT_FLOAT_EQ(aMiddle.z, 3);
	EXPECT_FLOAT_EQ(aMiddle.u, 0.5f);
	EXPECT_FLOAT_EQ(aMiddle.v, 1);
	// Equal end colours must come back bit for bit, even at a fraction such as 0.3 that has no
	// exact float form.
	const GLVertex aSame = Vorla::Interpolate(At(0, 0, 0x12345678), At(10, 0, 0x12345678), 0.3f);
	EXPECT_EQ(aSame.color, 0x12345678u);

	// An edge from black to white cut halfway by the left clip edge.
	const std::vector<GLCallRecorder::Draw> aDraws =
		Clip({ At(-10, 10, 0), At(10, 10, 0xFFFFFFFF), At(10, 40, 0xFFFFFFFF) }, TRect<int>(0, 0, 100, 100));
	ASSERT_EQ(aDraws.size(), 1u);
	bool isFound = false;
	// The side from x = -10 to x = 10 crosses x = 0 at fraction 0.5, with y still 10. The other
	// crossing lies at (0, 25), so the position picks out one vertex wherever the fan starts.
	for (const GLVertex& aVertex : aDraws[0].mVertices)
		if (aVertex.x == 0 && aVertex.y == 10)
		{
			isFound = true;
			EXPECT_EQ(ColorBytes(aVertex.color), (Pixel { 127, 127, 127, 127 }));
		}
	// Without this the test would pass when the crossing point is missing altogether.
	EXPECT_TRUE(isFound);
}

TEST_F(GLInterfaceShapesGLTest, ALongPolygonMovesToTheHeapAndDraws)
{
	// The list stores up to 100 vertices inside itself. The 101st makes it move to the heap with
	// double the capacity, 200.
	VertexList aGrowing;
	for (int i = 0; i < 101; i++)
		aGrowing.push_back(At(float(i), 0));
	EXPECT_NE(aGrowing.mData, aGrowing.mInline);
	EXPECT_EQ(aGrowing.mCapacity, 200);
	// Index 100 is the vertex that forced the move and index 0 was copied across, so both the new
	// and the old contents are covered.
	EXPECT_FLOAT_EQ(aGrowing[100].x, 100);
	EXPECT_FLOAT_EQ(aGrowing[0].x, 0);
	// A size given up front is used as it is, 150 and not a doubled 200, and exactly 100 still
	// fits in the list itself.
	VertexList aSized(150);
	EXPECT_NE(aSized.mData, aSized.mInline);
	EXPECT_EQ(aSized.mCapacity, 150);
	VertexList aShort(100);
	EXPECT_EQ(aShort.mData, aShort.mInline);

	// 150 points exceed the 100 stored in the list itself, so filling this polygon has to use the
	// heap. Cutting the coordinates to whole numbers may put neighbouring points on the same spot.
	std::vector<TPoint<int>> aCircle;
	for (int i = 0; i < 150; i++)
	{
		const double anAngle = 2 * Vorla::kPi * i / 150;
		aCircle.emplace_back(int(50 + 30 * std::cos(anAngle)), int(50 + 30 * std::sin(anAngle)));
	}
	const TRect<int> aClip(0, 0, 50, 100);
	GLCallRecorder aRecorder;
	Renderer().FillPoly(aCircle.data(), 150, &aClip, Color(255, 0, 0), 0, 0, 0);
	ASSERT_EQ(aRecorder.mDraws.size(), 1u);
	// The 75 points left of x = 50 survive, plus the crossing points on the clip edge; 70 leaves
	// some slack.
	EXPECT_GT(aRecorder.mDraws[0].mCount, 70);
	EXPECT_EQ(PixelAt(40, 50), kRed);
	// (60, 50) is inside the circle but clipped away, while (10, 50) is inside the clip but left
	// of the circle, which begins at x = 20.
	EXPECT_EQ(PixelAt(60, 50), kBlack);
	EXPECT_EQ(PixelAt(10, 50), kBlack);
}

TEST_F(GLInterfaceShapesGLTest, FillPolyOfTwoPointsDoesNothing)
{
	const TPoint<int> aPoints[2] = { { 0, 0 }, { 50, 50 } };
	GLCallRecorder aRecorder;
	Renderer().FillPoly(aPoints, 2, nullptr, Color(255, 0, 0), 0, 0, 0);
	// No blend function was set either, so the call gives up before it touches any driver state.
	EXPECT_EQ(aRecorder.mBlendFuncs, 0);
	EXPECT_TRUE(aRecorder.mDraws.empty());
}

TEST_F(GLInterfaceShapesGLTest, DrawLineEndsWithAHalfPixelStub)
{
	GLCallRecorder aRecorder;
	Renderer().DrawLine(0, 0, 10, 0, Color(255, 0, 0, 128), 0);
	ASSERT_EQ(aRecorder.mDraws.size(), 1u);
	EXPECT_EQ(aRecorder.mDraws[0].mMode, GLenum(GL_LINE_STRIP));
	EXPECT_EQ(aRecorder.mDraws[0].mCount, 3);
	// The third vertex lies half a pixel beyond the end point in both directions, so the strip
	// runs on slightly past (10, 0).
	const std::vector<std::pair<float, float>> anExpected { { 0, 0 }, { 10, 0 }, { 10.5f, 0.5f } };
	EXPECT_EQ(Positions(aRecorder.mDraws[0].mVertices), anExpected);
	for (const GLVertex& aVertex : aRecorder.mDraws[0].mVertices)
		EXPECT_EQ(ColorBytes(aVertex.color), (Pixel { 255, 0, 0, 128 }));

	Renderer().DrawLine(2, 60, 80, 60, Color(255, 0, 0), 0);
	EXPECT_EQ(PixelAt(40, 60), kRed);
	// Row 61 is left unchecked and row 62 must be black, which bounds the line's thickness without
	// fixing how it is rasterised.
	EXPECT_EQ(PixelAt(40, 62), kBlack);
}

TEST_F(GLInterfaceShapesGLTest, ATriangleCornerWithoutColourTakesTheDrawColour)
{
	// Corners 0 and 2 keep the default colour and must take the blue of the call; only corner 1
	// brings its own, opaque green.
	Vorla::TriVertex aCorners[3];
	aCorners[0].x = 10;
	aCorners[0].y = 10;
	aCorners[1].x = 90;
	aCorners[1].y = 10;
	aCorners[1].color = 0xFF00FF00;
	aCorners[2].x = 10;
	aCorners[2].y = 90;
	aCorners[2].u = 0.5f;
	GLCallRecorder aRecorder;
	Renderer().DrawTriangle(aCorners[0], aCorners[1], aCorners[2], Color(0, 0, 255), 0);
	ASSERT_EQ(aRecorder.mDraws.size(), 1u);
	EXPECT_EQ(aRecorder.mDraws[0].mMode, GLenum(GL_TRIANGLE_STRIP));
	const std::vector<GLVertex>& aVertices = aRecorder.mDraws[0].mVertices;
	ASSERT_EQ(aVertices.size(), 3u);
	EXPECT_EQ(ColorBytes(aVertices[0].color), (Pixel { 0, 0, 255, 255 }));
	EXPECT_EQ(ColorBytes(aVertices[1].color), (Pixel { 0, 255, 0, 255 }));
	EXPECT_EQ(ColorBytes(aVertices[2].color), (Pixel { 0, 0, 255, 255 }));
	// The corner was given u = 0.5, but an untextured triangle passes on 0.
	EXPECT_FLOAT_EQ(aVertices[2].u, 0);
	// The centre of (12, 12) is 2.5 of 80 pixels along the way to the green corner, so blue is
	// about 255 * 0.97 = 247. Pixel (87, 11) is as close to the green corner and gives about the
	// same in green.
	EXPECT_GT(PixelAt(12, 12)[2], 240);
	EXPECT_GT(PixelAt(87, 11)[1], 230);
}

} // namespace GLInterfaceShapesGLTestFile
} // namespace TarvonTest
