// Image blits through the renderer on a real offscreen context: the quads each blit hands the
// driver (positions, texture coordinates, sampling bounds, filtering), clipping of matrix
// blits, sources reaching outside their image, the transform stack, and the pixels drawn.
#include "framework/Color.h"
#include "framework/Common.h"
#include "framework/GLImage.h"
#include "framework/TextureData.h"
#include "framework/VorlaMatrix.h"
#include "tests/framework/GLDrawStateRecorder.h"

#include <algorithm>
#include <set>

namespace TarvonTest
{
namespace
{

using Vorla::Color;
using Vorla::GLVertex;
using Vorla::MemoryImage;
using Vorla::TRect;
using Vorla::VorlaTransform2D;
using Pixel = std::array<uint8_t, 4>;

// Image bits are ARGB words: the top byte is alpha and the next is red, so this draws as kRed.
// Without the leading FF the texels would be transparent.
constexpr uint32_t kOpaqueRed = 0xFFFF0000;
// What an untouched pixel reads back as: the cleared back buffer has alpha 255, not 0, so "nothing
// drawn here" compares equal to this.
const Pixel kBlack { 0, 0, 0, 255 };
const Pixel kRed { 255, 0, 0, 255 };
const Color kWhite(255, 255, 255, 255);

// The images are made for mApp, whose renderer then turns them into textures at the first blit.
// Each test therefore owns its images and needs no loading or upload step of its own.
class GLInterfaceBlitGLTest : public RendererFixture
{
protected:
	// A solid image is enough wherever a test reads only the recorded vertices. Tests about
	// direction in the pixels need RedAndClear instead, as a mirrored solid image looks the same.
	std::unique_ptr<MemoryImage> Opaque(int theWidth, int theHeight)
	{
		return MakeFilledAppImage(mApp.get(), theWidth, theHeight, kOpaqueRed);
	}
	// Red on the left, transparent on the right: a 2 x 1 image whose halves tell the direction.
	std::unique_ptr<MemoryImage> RedAndClear() { return MakeAppImage(mApp.get(), 2, 1, { kOpaqueRed, 0 }); }
};

// Positions are in pixels and may carry float rounding from a matrix or a rotation, so they get a
// wider tolerance. Texture coordinates run from 0 to 1, where 1e-4 would already be a visible part
// of a texel in a large texture.
void ExpectVertex(const GLVertex& theVertex, float x, float y, float u, float v)
{
	EXPECT_NEAR(theVertex.x, x, 1e-4f);
	EXPECT_NEAR(theVertex.y, y, 1e-4f);
	EXPECT_NEAR(theVertex.u, u, 1e-6f);
	EXPECT_NEAR(theVertex.v, v, 1e-6f);
}

float MinX(const std::vector<GLVertex>& theVertices)
{
	// at() throws on an empty list, so a blit that recorded no vertices fails the test here
	// instead of reading past the end.
	float aMin = theVertices.at(0).x;
	for (const GLVertex& aVertex : theVertices)
		aMin = std::min(aMin, aVertex.x);
	return aMin;
}

float MaxX(const std::vector<GLVertex>& theVertices)
{
	float aMax = theVertices.at(0).x;
	for (const GLVertex& aVertex : theVertices)
		aMax = std::max(aMax, aVertex.x);
	return aMax;
}

TEST_F(GLInterfaceBlitGLTest, BltSendsOneStripWithTheSourcePartOfThePiece)
{
	auto anImage = Opaque(64, 64);
	DrawStateRecorder aRecorder;
	// TRect holds x, y, width and height, so this source spans 10 to 30 on both axes. The half
	// pixel in 100.5 must reach the driver unrounded.
	Renderer().Blt(anImage.get(), 100.5f, 50, TRect<int>(10, 10, 20, 20), Color(10, 20, 30, 40), 0, false);

	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	const GLCallRecorder::Draw& aDraw = aRecorder.Draws()[0];
	EXPECT_EQ(aDraw.mMode, GLenum(GL_TRIANGLE_STRIP));
	ASSERT_EQ(aDraw.mVertices.size(), 4u);
	// The strip runs top left, bottom left, top right, bottom right. Vertices 0 and 3 are thus
	// opposite corners, which is why many tests below check just those two.
	ExpectVertex(aDraw.mVertices[0], 100.5f, 50, 10.0f / 64, 10.0f / 64);
	ExpectVertex(aDraw.mVertices[1], 100.5f, 70, 10.0f / 64, 30.0f / 64);
	ExpectVertex(aDraw.mVertices[2], 120.5f, 50, 30.0f / 64, 10.0f / 64);
	ExpectVertex(aDraw.mVertices[3], 120.5f, 70, 30.0f / 64, 30.0f / 64);
	for (const GLVertex& aVertex : aDraw.mVertices)
	{
		EXPECT_EQ(aVertex.z, 0.0f);
		EXPECT_EQ(ColorBytes(aVertex.color), (std::array<uint8_t, 4> { 10, 20, 30, 40 }));
	}

	const DrawState& aState = aRecorder.mStates[0];
	// The sampling bounds lie half a texel inside the source: 10 + 0.5 and 30 - 0.5. A filtered
	// sample at the edge then cannot mix in texels from outside the source part. Dividing by 64 is
	// exact in a float, so plain equality works.
	EXPECT_EQ(aState.mUvBounds, (std::array<float, 4> { 10.5f / 64, 10.5f / 64, 29.5f / 64, 29.5f / 64 }));
	EXPECT_EQ(aState.mClampUv, 1);
	EXPECT_EQ(aState.mUseTexture, 1);
	EXPECT_EQ(aState.mTexture, anImage->mTextureData->mPieces[0].mTexture);
	EXPECT_EQ(aState.mMinFilter, GL_NEAREST);
	EXPECT_EQ(aState.mMagFilter, GL_NEAREST);
	// Draw mode 0 is the normal blend; mode 1, used in the next test, puts GL_ONE here and adds to
	// what is already drawn.
	EXPECT_EQ(aState.mBlendDest, GLenum(GL_ONE_MINUS_SRC_ALPHA));
}

TEST_F(GLInterfaceBlitGLTest, BltOfACutImageDrawsEachPieceOnce)
{
	auto anImage = Opaque(800, 600);
	DrawStateRecorder aRecorder;
	// An image too large for one piece is spread over several textures, and the blit sends one
	// quad for each. The last two arguments choose additive drawing and linear filtering, and
	// every piece must get both.
	Renderer().Blt(anImage.get(), 0, 0, TRect<int>(0, 0, 800, 600), kWhite, 1, true);

	ASSERT_EQ(aRecorder.Draws().size(), 40u);
	std::set<GLuint> aTextures;
	float anArea = 0;
	for (size_t i = 0; i < aRecorder.Draws().size(); i++)
	{
		const std::vector<GLVertex>& aQuad = aRecorder.Draws()[i].mVertices;
		ASSERT_EQ(aQuad.size(), 4u);
		EXPECT_EQ(aRecorder.Draws()[i].mMode, GLenum(GL_TRIANGLE_STRIP));
		// Width times height from the two opposite corners. The sums are whole numbers far below
		// 2^24, so the float total stays exact and can be compared with equality.
		anArea += (aQuad[3].x - aQuad[0].x) * (aQuad[3].y - aQuad[0].y);
		aTextures.insert(aRecorder.mStates[i].mTexture);
		EXPECT_EQ(aRecorder.mStates[i].mMinFilter, GL_LINEAR);
		EXPECT_EQ(aRecorder.mStates[i].mBlendDest, GLenum(GL_ONE));
	}
	// Forty draws with forty different textures mean that no piece is sent twice; together with
	// the full 480000 pixels of area, none is left out either.
	EXPECT_EQ(aTextures.size(), 40u);
	EXPECT_EQ(anArea, 800.0f * 600.0f);
	// The last piece: the 32 x 24 corner of a 32 x 32 texture.
	const std::vector<GLVertex>& aLast = aRecorder.Draws().back().mVertices;
	// The piece starts at 800 - 32 = 768 and 600 - 24 = 576. It fills its texture across but only
	// 24 of 32 rows down, hence v ends at 0.75.
	ExpectVertex(aLast[0], 768, 576, 0, 0);
	ExpectVertex(aLast[3], 800, 600, 1, 0.75f);
}

TEST_F(GLInterfaceBlitGLTest, MirrorPutsTheLeftEdgeOfTheImageOnTheRight)
{
	auto anImage = Opaque(30, 10);
	DrawStateRecorder aRecorder;
	Renderer().BltMirror(anImage.get(), 100, 5, TRect<int>(0, 0, 30, 10), kWhite, 0, false);

	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	const std::vector<GLVertex>& aQuad = aRecorder.Draws()[0].mVertices;
	ASSERT_EQ(aQuad.size(), 4u);
	// Mirroring must not move the picture: the quad covers the same 100 to 130 as a plain blit
	// would, and only the texture coordinates change sides.
	EXPECT_FLOAT_EQ(MinX(aQuad), 100);
	EXPECT_FLOAT_EQ(MaxX(aQuad), 130);
	// Checked by u and not by index, so the test holds whatever order the mirrored quad lists its
	// corners in.
	for (const GLVertex& aVertex : aQuad)
		EXPECT_FLOAT_EQ(aVertex.x, aVertex.u == 0 ? 130.0f : 100.0f);
}

TEST_F(GLInterfaceBlitGLTest, StretchScalesAndFastStretchSamplesNearest)
{
	auto anImage = Opaque(10, 10);
	for (const bool isFast : { true, false })
	{
		DrawStateRecorder aRecorder;
		// The flag before the last asks for the fast stretch and the last one mirrors. Both
		// filters get the same geometry, so speed changes the sampling alone.
		Renderer().StretchBlt(anImage.get(), TRect<int>(0, 0, 40, 20), TRect<int>(0, 0, 10, 10), nullptr, kWhite, 0,
			isFast, false);
		ASSERT_EQ(aRecorder.Draws().size(), 1u);
		const std::vector<GLVertex>& aQuad = aRecorder.Draws()[0].mVertices;
		ExpectVertex(aQuad[0], 0, 0, 0, 0);
		// The 10 x 10 image sits in a 16 x 16 texture, so its far corner is at 10 / 16 and not at
		// 1. The same padding explains the 20 / 32 in later tests.
		ExpectVertex(aQuad[3], 40, 20, 10.0f / 16, 10.0f / 16);
		EXPECT_EQ(aRecorder.mStates[0].mMinFilter, isFast ? GL_NEAREST : GL_LINEAR);
	}

	// Mirrored: the image's left edge lands on the right of the destination.
	DrawStateRecorder aRecorder;
	// The destination spans x 10 to 50. Mirroring swaps the x positions and keeps the texture
	// coordinates in order, so vertex 0, with u 0, moves to 50 and vertex 3 to 10.
	Renderer().StretchBlt(anImage.get(), TRect<int>(10, 0, 40, 20), TRect<int>(0, 0, 10, 10), nullptr, kWhite, 0,
		true, true);
	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	const std::vector<GLVertex>& aQuad = aRecorder.Draws()[0].mVertices;
	ExpectVertex(aQuad[0], 50, 0, 0, 0);
	ExpectVertex(aQuad[3], 10, 20, 10.0f / 16, 10.0f / 16);
}

TEST_F(GLInterfaceBlitGLTest, EmptySourcesDrawNothing)
{
	auto anImage = Opaque(10, 10);
	Vorla::Image aPlainImage;
	DrawStateRecorder aRecorder;
	// Zero width, zero height and a negative height are each tried, spread over different blits,
	// since an empty source must end the call before any quad is built.
	Renderer().Blt(anImage.get(), 0, 0, TRect<int>(0, 0, 0, 10), kWhite, 0, false);
	Renderer().StretchBlt(anImage.get(), TRect<int>(0, 0, 40, 20), TRect<int>(0, 0, 0, 10), nullptr, kWhite, 0, true,
		false);
	Renderer().StretchBlt(anImage.get(), TRect<int>(0, 0, 40, 20), TRect<int>(0, 0, 10, 0), nullptr, kWhite, 0, true,
		true);
	Renderer().BltClipF(anImage.get(), 0, 0, TRect<int>(2, 2, 5, -1), nullptr, kWhite, 0, false);
	// Not a memory image, or none at all: no textures can be made.
	Renderer().Blt(&aPlainImage, 0, 0, TRect<int>(0, 0, 10, 10), kWhite, 0, false);
	Renderer().Blt(nullptr, 0, 0, TRect<int>(0, 0, 10, 10), kWhite, 0, false);
	EXPECT_TRUE(aRecorder.Draws().empty());
}

TEST_F(GLInterfaceBlitGLTest, RotationByZeroDrawsLikeTheClippedBlit)
{
	auto anImage = Opaque(20, 10);
	const TRect<int> aClip(0, 0, 100, 100);
	DrawStateRecorder aRecorder;
	Renderer().BltClipF(anImage.get(), 10.25f, 20, TRect<int>(0, 0, 20, 10), &aClip, kWhite, 0, false);
	// With an angle of 0 the pivot (3.3, 7.7) must cancel out completely: moving to it and back
	// may leave no offset. An odd pivot shows a slip that (0, 0) would hide.
	Renderer().BltRotated(anImage.get(), 10.25f, 20, &aClip, kWhite, 0, 0.0, 3.3f, 7.7f, TRect<int>(0, 0, 20, 10));

	ASSERT_EQ(aRecorder.Draws().size(), 2u);
	const std::vector<GLVertex>& aClipped = aRecorder.Draws()[0].mVertices;
	const std::vector<GLVertex>& aRotated = aRecorder.Draws()[1].mVertices;
	EXPECT_EQ(aRecorder.Draws()[1].mMode, GLenum(GL_TRIANGLE_STRIP));
	ASSERT_EQ(aRotated.size(), aClipped.size());
	for (size_t i = 0; i < aRotated.size(); i++)
		ExpectVertex(aRotated[i], aClipped[i].x, aClipped[i].y, aClipped[i].u, aClipped[i].v);
	// The geometry agrees but the filter does not: the clipped blit was asked for nearest
	// sampling, while the rotated one samples linearly without being asked.
	EXPECT_EQ(aRecorder.mStates[0].mMinFilter, GL_NEAREST);
	EXPECT_EQ(aRecorder.mStates[1].mMinFilter, GL_LINEAR);
}

TEST_F(GLInterfaceBlitGLTest, RotationTurnsAboutTheCentre)
{
	auto anImage = Opaque(20, 10);
	DrawStateRecorder aRecorder;
	// A quarter turn about the middle of the image: the x axis turns towards negative y.
	Renderer().BltRotated(anImage.get(), 40, 40, nullptr, kWhite, 0, Vorla::kPi / 2, 10, 5,
		TRect<int>(0, 0, 20, 10));
	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	const std::vector<GLVertex>& aQuad = aRecorder.Draws()[0].mVertices;
	// The pivot (10, 5) lands on (50, 45). The turn takes an offset (x, y) to (y, -x), so the top
	// left corner at (-10, -5) goes to (-5, 10), that is (45, 55). The bottom right corner ends at
	// (55, 35) in the same way.
	ExpectVertex(aQuad[0], 45, 55, 0, 0);
	ExpectVertex(aQuad[3], 55, 35, 20.0f / 32, 10.0f / 16);
}

TEST_F(GLInterfaceBlitGLTest, MatrixBlitClipsOnlyPiecesThatLeaveTheClip)
{
	auto anImage = Opaque(10, 10);
	// The clip covers 20 to 50 on both axes. The image stays at y 25 to 35 in each case, so only
	// its x position decides the outcome.
	const TRect<int> aClip(20, 20, 30, 30);
	struct Case
	{
		const char* mName;
		float mX;
		// An untouched quad goes out as a strip and a cut one as a fan, so the mode tells which
		// path was taken. Here 0 marks a case that draws nothing, and mMaxX is then not read.
		GLenum mMode;
		float mMaxX;
	};
	// In the last case the image ends exactly at x 50. Its corners there count as outside the
	// clip, so it takes the cutting path although no visible part is lost.
	const Case kCases[] = {
		{ "inside", 25, GL_TRIANGLE_STRIP, 35 },
		{ "across the right edge", 45, GL_TRIANGLE_FAN, 50 },
		{ "outside", 60, 0, 0 },
		{ "a corner on the right edge", 40, GL_TRIANGLE_FAN, 50 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		VorlaTransform2D aMatrix;
		DrawStateRecorder aRecorder;
		Renderer().BltTransformed(anImage.get(), &aClip, kWhite, 0, TRect<int>(0, 0, 10, 10), aMatrix, false, aCase.mX,
			25, false);
		if (aCase.mMode == 0)
		{
			EXPECT_TRUE(aRecorder.Draws().empty());
			continue;
		}
		ASSERT_EQ(aRecorder.Draws().size(), 1u);
		EXPECT_EQ(aRecorder.Draws()[0].mMode, aCase.mMode);
		EXPECT_FLOAT_EQ(MaxX(aRecorder.Draws()[0].mVertices), aCase.mMaxX);
		EXPECT_EQ(aRecorder.mStates[0].mClampUv, 1);
	}

	// The cut runs through the texture too: at x 50 the piece is half used.
	VorlaTransform2D aMatrix;
	DrawStateRecorder aRecorder;
	Renderer().BltTransformed(anImage.get(), &aClip, kWhite, 0, TRect<int>(0, 0, 10, 10), aMatrix, false, 45, 25,
		false);
	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	// The image starts at x 45, so 5 of its texels remain at the cut: u is 5 / 16 there and 0 on
	// the left edge. A cut that moved only positions would squeeze the whole image into the
	// visible half.
	for (const GLVertex& aVertex : aRecorder.Draws()[0].mVertices)
		EXPECT_FLOAT_EQ(aVertex.u, aVertex.x == 50 ? 5.0f / 16 : 0.0f);
}

TEST_F(GLInterfaceBlitGLTest, CentredMatrixBlitTurnsAboutTheSourceMiddle)
{
	auto anImage = Opaque(20, 10);
	VorlaTransform2D aMatrix;
	aMatrix.Scale(2, 3);
	DrawStateRecorder aRecorder;
	// The first flag asks for linear filtering, the last one for centring. Half the source is (10,
	// 5), scaled to (20, 15), so the quad spans 50 ± 20 and 40 ± 15.
	Renderer().BltTransformed(anImage.get(), nullptr, kWhite, 0, TRect<int>(0, 0, 20, 10), aMatrix, true, 50, 40, true);
	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	const std::vector<GLVertex>& aQuad = aRecorder.Draws()[0].mVertices;
	ExpectVertex(aQuad[0], 30, 25, 0, 0);
	ExpectVertex(aQuad[3], 70, 55, 20.0f / 32, 10.0f / 16);
	EXPECT_EQ(aRecorder.mStates[0].mMinFilter, GL_LINEAR);
}

TEST_F(GLInterfaceBlitGLTest, SourcesReachingOutsideTheImageDrawOnlyTheirInside)
{
	auto anImage = Opaque(64, 64);
	{
		DrawStateRecorder aRecorder;
		// The source begins 10 columns left of the image. Those columns are skipped but still take
		// up room, so the visible part starts at x 10 and not at 0.
		Renderer().Blt(anImage.get(), 0, 0, TRect<int>(-10, 0, 20, 10), kWhite, 0, false);
		ASSERT_EQ(aRecorder.Draws().size(), 1u);
		const std::vector<GLVertex>& aQuad = aRecorder.Draws()[0].mVertices;
		ExpectVertex(aQuad[0], 10, 0, 0, 0);
		ExpectVertex(aQuad[3], 20, 10, 10.0f / 64, 10.0f / 64);
	}
	{
		// Past the bottom-right corner; the part inside keeps its place.
		DrawStateRecorder aRecorder;
		// Only 4 columns and 14 rows of the source lie inside the 64 x 64 image, so the quad ends
		// at (5 + 4, 5 + 14).
		Renderer().Blt(anImage.get(), 5, 5, TRect<int>(60, 50, 10, 20), kWhite, 0, false);
		ASSERT_EQ(aRecorder.Draws().size(), 1u);
		const std::vector<GLVertex>& aQuad = aRecorder.Draws()[0].mVertices;
		ExpectVertex(aQuad[0], 5, 5, 60.0f / 64, 50.0f / 64);
		ExpectVertex(aQuad[3], 9, 19, 1, 1);
	}
	{
		// The matrix loop, centred: the centre of the whole source rectangle stays the origin.
		VorlaTransform2D aMatrix;
		DrawStateRecorder aRecorder;
		Renderer().BltTransformed(anImage.get(), nullptr, kWhite, 0, TRect<int>(-10, -4, 20, 10), aMatrix, false, 50,
			50, true);
		ASSERT_EQ(aRecorder.Draws().size(), 1u);
		const std::vector<GLVertex>& aQuad = aRecorder.Draws()[0].mVertices;
		// The source spans -10 to 10 and -4 to 6, so its middle is at (0, 1), which is placed at
		// (50, 50). The image's own corner (0, 0) then falls on (50, 49). Centring on the visible
		// part would shift the picture.
		ExpectVertex(aQuad[0], 50, 49, 0, 0);
		ExpectVertex(aQuad[3], 60, 55, 10.0f / 64, 6.0f / 64);
	}
	{
		// Wholly outside, in every direction and through every form.
		DrawStateRecorder aRecorder;
		// The third source starts at x 64, the first column past the image, and so checks the
		// exact border: touching the edge is already outside.
		const TRect<int> kOutside[] = { TRect<int>(-30, 0, 20, 10), TRect<int>(0, -20, 10, 10),
			TRect<int>(64, 0, 10, 10), TRect<int>(0, 70, 10, 10) };
		for (const TRect<int>& aSrc : kOutside)
		{
			Renderer().Blt(anImage.get(), 0, 0, aSrc, kWhite, 0, false);
			Renderer().BltMirror(anImage.get(), 0, 0, aSrc, kWhite, 0, false);
			Renderer().StretchBlt(anImage.get(), TRect<int>(0, 0, 50, 50), aSrc, nullptr, kWhite, 0, false, false);
		}
		EXPECT_TRUE(aRecorder.Draws().empty());
	}
}

TEST_F(GLInterfaceBlitGLTest, TransformStackAppliesToEveryBlit)
{
	auto anImage = Opaque(20, 10);
	VorlaTransform2D aTop;
	aTop.Scale(2, 2);
	// With false the matrix goes on the stack as it is, without being combined with the one below
	// it.
	Renderer().PushTransform(aTop, false);
	DrawStateRecorder aRecorder;

	// The plain blit goes through the matrix path.
	Renderer().Blt(anImage.get(), 10, 5, TRect<int>(0, 0, 20, 10), kWhite, 0, false);
	// At (0, 0) the stack's matrix takes the centring along.
	VorlaTransform2D anIdentity;
	Renderer().BltTransformed(anImage.get(), nullptr, kWhite, 0, TRect<int>(0, 0, 20, 10), anIdentity, false, 0, 0,
		true);
	// Elsewhere the centring and the offset go under the stack's matrix.
	Renderer().BltTransformed(anImage.get(), nullptr, kWhite, 0, TRect<int>(0, 0, 20, 10), anIdentity, false, 10, 0,
		true);
	Renderer().PopTransform();

	// The recorder has kept the vertices, so popping before the checks does not affect them. The
	// offsets are scaled as well: the plain blit at (10, 5) starts at (20, 10), and the last
	// blit's corner at (-10 + 10, -5) becomes (0, -10).
	ASSERT_EQ(aRecorder.Draws().size(), 3u);
	ExpectVertex(aRecorder.Draws()[0].mVertices[0], 20, 10, 0, 0);
	ExpectVertex(aRecorder.Draws()[0].mVertices[3], 60, 30, 20.0f / 32, 10.0f / 16);
	ExpectVertex(aRecorder.Draws()[1].mVertices[0], -20, -10, 0, 0);
	ExpectVertex(aRecorder.Draws()[1].mVertices[3], 20, 10, 20.0f / 32, 10.0f / 16);
	ExpectVertex(aRecorder.Draws()[2].mVertices[0], 0, -10, 0, 0);
	ExpectVertex(aRecorder.Draws()[2].mVertices[3], 40, 10, 20.0f / 32, 10.0f / 16);
}

TEST_F(GLInterfaceBlitGLTest, PixelsOfPlainMirroredAndStretchedBlits)
{
	auto anImage = RedAndClear();
	Renderer().Blt(anImage.get(), 10, 10, TRect<int>(0, 0, 2, 1), kWhite, 0, false);
	EXPECT_EQ(PixelAt(10, 10), kRed);
	EXPECT_EQ(PixelAt(11, 10), kBlack);

	// Clears the earlier blit. The mirrored image puts its transparent half on (10, 10), which
	// leaves the pixel as it was, so the old red would still show there.
	Renderer().Redraw(nullptr);
	Renderer().BltMirror(anImage.get(), 10, 10, TRect<int>(0, 0, 2, 1), kWhite, 0, false);
	EXPECT_EQ(PixelAt(10, 10), kBlack);
	EXPECT_EQ(PixelAt(11, 10), kRed);

	Renderer().Redraw(nullptr);
	Renderer().StretchBlt(anImage.get(), TRect<int>(20, 20, 8, 4), TRect<int>(0, 0, 2, 1), nullptr, kWhite, 0, true,
		false);
	// The frame is read back once and then indexed row by row, 100 pixels to a row, instead of one
	// read from the driver for each of the 10000 pixels.
	const std::vector<Pixel> aFrame = Frame();
	for (int y = 0; y < 100; y++)
		for (int x = 0; x < 100; x++)
		{
			// Two texels over 8 pixels give 4 each: 20 to 23 is red and 24 to 27 transparent. The
			// border is sharp only because the fast stretch samples the nearest texel.
			const bool isRed = x >= 20 && x < 24 && y >= 20 && y < 24;
			ASSERT_EQ(aFrame[size_t(y * 100 + x)], isRed ? kRed : kBlack) << x << ", " << y;
		}
}

TEST_F(GLInterfaceBlitGLTest, AdditiveBlitsAddUp)
{
	// The red part is 0x64, or 100, so that two additive blits give 200 and stay clear of the
	// limit at 255, where a wrong sum could hide.
	auto anImage = MakeAppImage(mApp.get(), 2, 1, { 0xFF640000, 0 });
	Renderer().Blt(anImage.get(), 10, 10, TRect<int>(0, 0, 2, 1), kWhite, 1, false);
	Renderer().Blt(anImage.get(), 10, 10, TRect<int>(0, 0, 2, 1), kWhite, 1, false);
	// The exact sums below need 8 bits for each channel; a texture with fewer would already have
	// rounded the 100.
	EXPECT_EQ(anImage->mTextureData->mPixelFormat, Vorla::PIXEL_FORMAT_8888);
	EXPECT_EQ(PixelAt(10, 10), (Pixel { 200, 0, 0, 255 }));
	EXPECT_EQ(PixelAt(11, 10), kBlack);

	// A normal blit after them covers them again.
	Renderer().Blt(anImage.get(), 10, 10, TRect<int>(0, 0, 2, 1), kWhite, 0, false);
	// The image is opaque here, so the normal blend multiplies the old 200 by 1 - 1 = 0 and only
	// the new 100 remains.
	EXPECT_EQ(PixelAt(10, 10), (Pixel { 100, 0, 0, 255 }));
}

TEST_F(GLInterfaceBlitGLTest, TheColourMultipliesTheTexels)
{
	auto anImage = MakeFilledAppImage(mApp.get(), 4, 4, 0xFFFFFFFF);
	Renderer().Blt(anImage.get(), 30, 30, TRect<int>(0, 0, 4, 4), Color(255, 0, 255, 255), 0, false);
	EXPECT_EQ(PixelAt(31, 31), (Pixel { 255, 0, 255, 255 }));
	// The image covers x 30 to 33, so 34 is the first pixel past it and must stay untouched.
	EXPECT_EQ(PixelAt(34, 31), kBlack);
}

} // namespace
} // namespace TarvonTest
