// Textured triangles through the renderer on a real offscreen context: one draw for an image in
// one piece, triangles cut along the pieces of a larger image, corner colours, repeating
// images, strips in groups, very long lists, and the pixels of a cut image.
#include "framework/Color.h"
#include "framework/GLImage.h"
#include "framework/TextureData.h"
#include "framework/VorlaMatrix.h"
#include "tests/framework/GLDrawStateRecorder.h"

#include <algorithm>
#include <memory>

namespace TarvonTest
{
namespace
{

using Vorla::Color;
using Vorla::GLVertex;
using Vorla::MemoryImage;
using Vorla::TriVertex;
using Pixel = std::array<uint8_t, 4>;
using Triangle = TriVertex[3];

// Sends textured triangles through the renderer and checks mainly what reaches the driver: the
// number of draws, their vertices, and the texture and sampling state of each. Draw is the usual
// path: it copies the triangles into the plain array the renderer takes, clears the recorder and
// makes one call. In the recorder, state i belongs to draw i, so the two are read with the same
// index. Tri builds corners without a colour of their own, and Smallest and Largest give the
// extent of a fan. The last test reads the frame itself.
constexpr uint32_t kOpaqueRed = 0xFFFF0000;
const Color kWhite(255, 255, 255, 255);

class GLTrianglesGLTest : public RendererFixture
{
protected:
	// Wide enough to show the 300 x 100 image whole with a black margin to the right and below.
	int WindowWidth() const override { return 320; }
	int WindowHeight() const override { return 120; }

	std::unique_ptr<MemoryImage> Opaque(int theWidth, int theHeight)
	{
		return MakeFilledAppImage(mApp.get(), theWidth, theHeight, kOpaqueRed);
	}
	// Draws theTriangles of theImage into a cleared recorder.
	void Draw(DrawStateRecorder& theRecorder, MemoryImage* theImage,
		const std::vector<std::array<TriVertex, 3>>& theTriangles, const Color& theColor = kWhite, float tx = 0,
		float ty = 0)
	{
		// A vector cannot hold raw arrays of three, so the triangles arrive as std::array and are
		// copied into one contiguous block. The block is freed when Draw returns.
		auto aList = std::make_unique<Triangle[]>(theTriangles.size());
		for (size_t i = 0; i < theTriangles.size(); i++)
			std::copy(theTriangles[i].begin(), theTriangles[i].end(), aList[i]);
		// Lets a test use one recorder for several draws and still index each result from 0. Tests
		// that call the renderer directly do not get this clearing.
		theRecorder.Clear();
		// The final false asks for nearest sampling, which the first test confirms through the
		// minifying filter.
		Renderer().DrawTrianglesTex(aList.get(), int(theTriangles.size()), theColor, 0, theImage, tx, ty, false);
	}
};

// The last field of each corner is its colour. With 0 the corner takes the colour of the call;
// tests that need corner colours set them afterwards.
std::array<TriVertex, 3> Tri(float x0, float y0, float u0, float v0, float x1, float y1, float u1, float v1,
	float x2, float y2, float u2, float v2)
{
	return { TriVertex { x0, y0, u0, v0, 0 }, TriVertex { x1, y1, u1, v1, 0 }, TriVertex { x2, y2, u2, v2, 0 } };
}

// The member pointer lets one loop serve x, u and v. For an empty list at(0) throws, so a missing
// fan ends the test with an error and not with an invalid read.
float Smallest(const std::vector<GLVertex>& theVertices, float GLVertex::*theField)
{
	float aValue = theVertices.at(0).*theField;
	for (const GLVertex& aVertex : theVertices)
		aValue = std::min(aValue, aVertex.*theField);
	return aValue;
}

float Largest(const std::vector<GLVertex>& theVertices, float GLVertex::*theField)
{
	float aValue = theVertices.at(0).*theField;
	for (const GLVertex& aVertex : theVertices)
		aValue = std::max(aValue, aVertex.*theField);
	return aValue;
}

TEST_F(GLTrianglesGLTest, AnImageInOnePieceIsOneDraw)
{
	auto anImage = Opaque(64, 64);
	std::vector<std::array<TriVertex, 3>> aTriangles;
	for (int i = 0; i < 10; i++)
		aTriangles.push_back(Tri(float(i), 0, 0, 0, float(i) + 5, 0, 0.5f, 0, float(i), 5, 0, 0.25f));
	DrawStateRecorder aRecorder;
	Draw(aRecorder, anImage.get(), aTriangles, kWhite, 3, 4);

	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	const GLCallRecorder::Draw& aDraw = aRecorder.Draws()[0];
	EXPECT_EQ(aDraw.mMode, GLenum(GL_TRIANGLES));
	// Ten triangles of three corners each, batched into one draw with no vertices shared.
	ASSERT_EQ(aDraw.mVertices.size(), 30u);
	// Vertex 28 is the second corner of the last triangle, 9 * 3 + 1. Its x is 9 + 5 plus the
	// offset 3, and its y is 0 plus the offset 4.
	EXPECT_FLOAT_EQ(aDraw.mVertices[28].x, 9 + 5 + 3);
	EXPECT_FLOAT_EQ(aDraw.mVertices[28].y, 4);
	EXPECT_FLOAT_EQ(aDraw.mVertices[28].u, 0.5f);
	EXPECT_FLOAT_EQ(aDraw.mVertices[29].v, 0.25f);
	const DrawState& aState = aRecorder.mStates[0];
	// The image fills its 64 x 64 piece, so half a texel is 0.5 / 64 = 1 / 128, taken off at each
	// side.
	EXPECT_EQ(aState.mUvBounds, (std::array<float, 4> { 1.0f / 128, 1.0f / 128, 127.0f / 128, 127.0f / 128 }));
	EXPECT_EQ(aState.mClampUv, 1);
	EXPECT_EQ(aState.mUseTexture, 1);
	EXPECT_EQ(aState.mMinFilter, GL_NEAREST);
}

TEST_F(GLTrianglesGLTest, TheImagePartOfItsOnePieceBoundsTheSampling)
{
	// 40 x 20 in a 64 x 32 piece: coordinates in piece units, bounds half a texel inside.
	auto anImage = Opaque(40, 20);
	DrawStateRecorder aRecorder;
	Draw(aRecorder, anImage.get(), { Tri(0, 0, 0, 0, 10, 0, 1, 0, 0, 10, 1, 1) });
	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	// Image coordinate 1 is the image's right edge, which lies at texel 40 of 64, so the vertex
	// gets 0.625.
	EXPECT_FLOAT_EQ(aRecorder.Draws()[0].mVertices[2].u, 40.0f / 64);
	EXPECT_FLOAT_EQ(aRecorder.Draws()[0].mVertices[2].v, 20.0f / 32);
	// The upper bounds are 39.5 / 64 and 19.5 / 32. They end at the last image texel and not at
	// the piece's edge, which keeps sampling out of the part the image does not fill.
	EXPECT_EQ(aRecorder.mStates[0].mUvBounds,
		(std::array<float, 4> { 0.5f / 64, 0.5f / 32, 40.0f / 64 - 0.5f / 64, 20.0f / 32 - 0.5f / 32 }));
}

TEST_F(GLTrianglesGLTest, TrianglesAreCutAlongThePieces)
{
	// 300 x 100: pieces 256 and 64 wide, one row of 128.
	auto anImage = Opaque(300, 100);
	DrawStateRecorder aRecorder;
	// The u range 0.9 to 1 is image columns 270 to 300, all beyond the border at 256, so the first
	// piece must not be drawn at all.
	Draw(aRecorder, anImage.get(), { Tri(0, 0, 0.9f, 0, 100, 0, 1.0f, 0, 0, 50, 0.9f, 0.5f) });
	const Vorla::TextureData& aData = *anImage->mTextureData;
	ASSERT_EQ(aData.mColumns, 2);
	ASSERT_EQ(aData.mRows, 1);

	// Only the second column, in its own 64-wide texture space.
	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	EXPECT_EQ(aRecorder.Draws()[0].mMode, GLenum(GL_TRIANGLE_FAN));
	EXPECT_EQ(aRecorder.mStates[0].mTexture, aData.mPieces[1].mTexture);
	const std::vector<GLVertex>& aFan = aRecorder.Draws()[0].mVertices;
	ASSERT_EQ(aFan.size(), 3u);
	// Column 270 is texel 14 of the second piece, 14 / 64 = 0.21875. Column 300 is texel 44, 44 /
	// 64 = 0.6875.
	EXPECT_NEAR(Smallest(aFan, &GLVertex::u), 0.21875f, 1e-5f);
	EXPECT_NEAR(Largest(aFan, &GLVertex::u), 0.6875f, 1e-5f);
	EXPECT_NEAR(Largest(aFan, &GLVertex::v), 0.5f * 100 / 128, 1e-5f);
	// For a cut image the bounds span the whole 64 x 128 piece, although the image fills only 44 x
	// 100 of it. This differs from an image in one piece, whose bounds follow the image.
	EXPECT_EQ(aRecorder.mStates[0].mUvBounds, (std::array<float, 4> { 0.5f / 64, 0.5f / 128, 1 - 0.5f / 64,
							  1 - 0.5f / 128 }));

	// Across the border at image u 256/300: two fans, one per piece, meeting there.
	Draw(aRecorder, anImage.get(), { Tri(0, 0, 0.8f, 0, 100, 0, 0.9f, 0, 0, 50, 0.8f, 0.5f) });
	ASSERT_EQ(aRecorder.Draws().size(), 2u);
	EXPECT_EQ(aRecorder.mStates[0].mTexture, aData.mPieces[0].mTexture);
	EXPECT_EQ(aRecorder.mStates[1].mTexture, aData.mPieces[1].mTexture);
	// The triangle now spans columns 240 to 270. Since u depends on x alone, the border is the
	// vertical line x = (0.8533 - 0.8) / 0.1 * 100, about 53.33.
	const float aBorderX = (256.0f / 300 - 0.8f) / 0.1f * 100;
	const std::vector<GLVertex>& aLeft = aRecorder.Draws()[0].mVertices;
	const std::vector<GLVertex>& aRight = aRecorder.Draws()[1].mVertices;
	EXPECT_NEAR(Largest(aLeft, &GLVertex::x), aBorderX, 1e-3f);
	// The left fan ends at u = 1 of its piece and the right one starts at u = 0 of the next, both
	// at the same x; a difference would show as a gap or an overlap.
	EXPECT_NEAR(Largest(aLeft, &GLVertex::u), 1, 1e-5f);
	EXPECT_NEAR(Smallest(aRight, &GLVertex::x), aBorderX, 1e-3f);
	EXPECT_NEAR(Largest(aRight, &GLVertex::x), 100, 1e-3f);
	EXPECT_NEAR(Smallest(aRight, &GLVertex::u), 0, 1e-5f);
	for (const GLVertex& aVertex : aRight)
	{
		if (aVertex.u < 1e-5f && aVertex.y == 0)
		{
			EXPECT_NEAR(aVertex.x, aBorderX, 1e-3f);
		}
	}
}

TEST_F(GLTrianglesGLTest, TrianglesOutsideTheImageTouchNoPiece)
{
	auto aCut = Opaque(300, 100);
	auto aWhole = Opaque(64, 64);
	const auto aTriangle = Tri(0, 0, 1.5f, 0, 10, 0, 2, 0, 0, 10, 1.5f, 1);
	DrawStateRecorder aRecorder;
	// One triangle lies beyond the right side of the image and the other at negative coordinates,
	// so both directions of the search for pieces are tried.
	Draw(aRecorder, aCut.get(), { aTriangle, Tri(0, 0, -3, -1, 10, 0, -2, -1, 0, 10, -3, -0.5f) });
	EXPECT_TRUE(aRecorder.Draws().empty());
	// In one piece it is drawn all the same, its sampling clamped.
	Draw(aRecorder, aWhole.get(), { aTriangle });
	EXPECT_EQ(aRecorder.Draws().size(), 1u);
}

TEST_F(GLTrianglesGLTest, CornerColoursAndTheCallsColour)
{
	auto anImage = Opaque(64, 64);
	std::array<TriVertex, 3> aTriangle = Tri(0, 0, 0, 0, 10, 0, 1, 0, 0, 10, 0, 1);
	// Corner 0 stays without a colour, so one triangle shows both cases.
	aTriangle[1].color = 0xFF00FF00;
	aTriangle[2].color = 0x80FF0000;
	DrawStateRecorder aRecorder;
	Draw(aRecorder, anImage.get(), { aTriangle }, Color(10, 20, 30, 40));
	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	const std::vector<GLVertex>& aVertices = aRecorder.Draws()[0].mVertices;
	// A corner's own colour replaces the call's colour entirely: corner 1 keeps alpha 255 although
	// the call has 40. Packed colours are alpha, red, green, blue from the top byte, while the
	// recorded bytes run red, green, blue, alpha, so 0x80FF0000 ends in 0x80.
	EXPECT_EQ(ColorBytes(aVertices[0].color), (std::array<uint8_t, 4> { 10, 20, 30, 40 }));
	EXPECT_EQ(ColorBytes(aVertices[1].color), (std::array<uint8_t, 4> { 0x00, 0xFF, 0x00, 0xFF }));
	EXPECT_EQ(ColorBytes(aVertices[2].color), (std::array<uint8_t, 4> { 0xFF, 0x00, 0x00, 0x80 }));

	// Cut triangles keep their corner colours, blended along the cut.
	auto aCut = Opaque(300, 100);
	Draw(aRecorder, aCut.get(), { aTriangle }, Color(10, 20, 30, 40));
	ASSERT_EQ(aRecorder.Draws().size(), 2u);
	const std::vector<GLVertex>& aFirstFan = aRecorder.Draws()[0].mVertices;
	// Corner 0 has u = 0, so it lies in the first piece and survives the cut with the exact colour
	// of the call. The search avoids relying on where the fan starts.
	EXPECT_TRUE(std::any_of(aFirstFan.begin(), aFirstFan.end(), [](const GLVertex& aVertex) {
		return ColorBytes(aVertex.color) == std::array<uint8_t, 4> { 10, 20, 30, 40 };
	}));
}

TEST_F(GLTrianglesGLTest, RepeatingImagesAreNotClamped)
{
	for (const bool isRepeating : { false, true })
	{
		// A new image for each pass, so the flag is in place before that image is first drawn.
		auto anImage = Opaque(64, 64);
		if (isRepeating)
			anImage->mTextureFlags = Vorla::TEXTURE_FLAG_REPEAT;
		DrawStateRecorder aRecorder;
		// Coordinates up to 3 ask for three repeats in each direction, which clamping would turn
		// into one stretched edge.
		Draw(aRecorder, anImage.get(), { Tri(0, 0, 0, 0, 10, 0, 3, 0, 0, 10, 0, 3) });
		ASSERT_EQ(aRecorder.Draws().size(), 1u);
		EXPECT_EQ(aRecorder.mStates[0].mClampUv, isRepeating ? 0 : 1);
	}
}

TEST_F(GLTrianglesGLTest, StripsAreDrawnAHundredTrianglesAtATime)
{
	auto anImage = Opaque(64, 64);
	std::vector<TriVertex> aStrip;
	// 250 triangles need 252 vertices. Each x is the vertex's own number, so a recorded x tells
	// which strip vertex was used.
	for (int i = 0; i < 252; i++)
		aStrip.push_back(TriVertex { float(i), float(i % 2), 0, 0, 0 });
	DrawStateRecorder aRecorder;
	Renderer().DrawTrianglesTexStrip(aStrip.data(), 250, kWhite, 0, anImage.get(), 0, 0, false);

	// 250 triangles split into 100, 100 and 50, at three vertices each.
	ASSERT_EQ(aRecorder.Draws().size(), 3u);
	EXPECT_EQ(aRecorder.Draws()[0].mVertices.size(), 300u);
	EXPECT_EQ(aRecorder.Draws()[1].mVertices.size(), 300u);
	EXPECT_EQ(aRecorder.Draws()[2].mVertices.size(), 150u);
	// Triangle k is vertices k, k + 1 and k + 2; the second group starts at triangle 100.
	const std::vector<GLVertex>& aSecond = aRecorder.Draws()[1].mVertices;
	EXPECT_FLOAT_EQ(aSecond[0].x, 100);
	EXPECT_FLOAT_EQ(aSecond[1].x, 101);
	EXPECT_FLOAT_EQ(aSecond[2].x, 102);
	// The next triangle starts with vertex 101: corners stay in strip order and are not swapped on
	// every second triangle.
	EXPECT_FLOAT_EQ(aSecond[3].x, 101);
	// The last corner of triangle 249 is strip vertex 251, so the short final group reaches the
	// end of the strip.
	EXPECT_FLOAT_EQ(aRecorder.Draws()[2].mVertices[149].x, 251);
}

TEST_F(GLTrianglesGLTest, OneTriangleAndVeryLongLists)
{
	auto anImage = Opaque(64, 64);
	DrawStateRecorder aRecorder;
	Renderer().DrawTriangleTex(TriVertex { 1, 2, 0, 0, 0 }, TriVertex { 11, 2, 1, 0, 0 }, TriVertex { 1, 12, 0, 1, 0 },
		kWhite, 0, anImage.get(), true);
	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	EXPECT_EQ(aRecorder.Draws()[0].mVertices.size(), 3u);
	EXPECT_FLOAT_EQ(aRecorder.Draws()[0].mVertices[0].x, 1);
	// The last argument was true this time, which selects linear sampling.
	EXPECT_EQ(aRecorder.mStates[0].mMinFilter, GL_LINEAR);

	// Beyond 16383 vertices the batch is drawn as it fills; nothing is left over or lost.
	std::vector<std::array<TriVertex, 3>> aTriangles(5462, Tri(0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1));
	Draw(aRecorder, anImage.get(), aTriangles);
	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	// 5461 triangles would fill 16383 vertices exactly, so 5462 is the smallest list that goes
	// beyond. The recorder still sees it as one draw of 5462 * 3 vertices.
	EXPECT_EQ(aRecorder.Draws()[0].mCount, 16386);
	// Mode -1 and a count of 0 mean no batch is open, so the next draw starts clean.
	EXPECT_EQ(Vorla::gVertexMode, -1);
	EXPECT_EQ(Vorla::gNumVertices, 0);
}

TEST_F(GLTrianglesGLTest, TheTransformStackDoesNotMoveTriangles)
{
	auto anImage = Opaque(64, 64);
	Vorla::VorlaTransform2D aShift;
	aShift.Translate(50, 50);
	Renderer().PushTransform(aShift, false);
	DrawStateRecorder aRecorder;
	Draw(aRecorder, anImage.get(), { Tri(0, 0, 0, 0, 10, 0, 1, 0, 0, 10, 0, 1) });
	// Popped before the checks, because a failing ASSERT returns at once and would leave the shift
	// on the stack.
	Renderer().PopTransform();
	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	// Still 10 and not 60: these triangles ignore the pushed transform, so callers have to pass
	// offsets as tx and ty.
	EXPECT_FLOAT_EQ(aRecorder.Draws()[0].mVertices[1].x, 10);
}

TEST_F(GLTrianglesGLTest, ACutImageDrawnWholeHasNoSeam)
{
	auto anImage = Opaque(300, 100);
	DrawStateRecorder aRecorder;
	// The two triangles share the diagonal from (300, 0) to (0, 100) and show the image at one
	// texel per pixel. Both the diagonal and the piece border at column 256 could leave black or
	// doubly covered pixels.
	Draw(aRecorder, anImage.get(),
		{ Tri(0, 0, 0, 0, 300, 0, 1, 0, 0, 100, 0, 1), Tri(300, 0, 1, 0, 300, 100, 1, 1, 0, 100, 0, 1) });
	const std::vector<Pixel> aFrame = Frame();
	for (int y = 0; y < 120; y++)
		for (int x = 0; x < 320; x++)
		{
			const bool isInside = x < 300 && y < 100;
			const Pixel anExpected = isInside ? Pixel { 255, 0, 0, 255 } : Pixel { 0, 0, 0, 255 };
			ASSERT_EQ(aFrame[size_t(y * 320 + x)], anExpected) << x << ", " << y;
		}
}

} // namespace
} // namespace TarvonTest
