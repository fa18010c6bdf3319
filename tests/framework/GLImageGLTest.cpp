// The GL image on a real offscreen context: the run-time test for it, every drawing slot
// reaching the renderer (or nothing, without one), the clip decision of fractional blits, the
// covered spans drawn through a temporary image, and dropping the pixel store.
#include "framework/Color.h"
#include "framework/GLImage.h"
#include "framework/TextureData.h"
#include "framework/VorlaMatrix.h"
#include "tests/framework/GLDrawStateRecorder.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace TarvonTest
{
namespace
{

using Vorla::Color;
using Vorla::GLImage;
using Vorla::GLVertex;
using Vorla::Image;
using Vorla::MemoryImage;
using Vorla::TPoint;
using Vorla::TRect;
using Vorla::TriVertex;
using Pixel = std::array<uint8_t, 4>;

constexpr uint32_t kOpaqueRed = 0xFFFF0000;
// Frame pixels are red, green, blue, alpha bytes, while kOpaqueRed is packed with alpha on top, so
// it and kRed are the same colour.
const Pixel kBlack { 0, 0, 0, 255 };
const Pixel kRed { 255, 0, 0, 255 };
const Color kWhite(255, 255, 255, 255);
const TRect<int> kScreenClip(0, 0, 100, 100);

// The tolerance is inclusive and applies to each channel by itself, alpha included.
bool IsNear(const Pixel& thePixel, const Pixel& theExpected, int theTolerance)
{
	for (size_t i = 0; i < thePixel.size(); i++)
		if (std::abs(int(thePixel[i]) - int(theExpected[i])) > theTolerance)
			return false;
	return true;
}

class GLImageGLTest : public RendererFixture
{
protected:
	GLImage& Screen() { return *Renderer().GetScreenImage(); }
	std::unique_ptr<MemoryImage> Opaque(int theWidth, int theHeight)
	{
		return MakeFilledAppImage(mApp.get(), theWidth, theHeight, kOpaqueRed);
	}
};

TEST_F(GLImageGLTest, Check3DKnowsGLImagesOnly)
{
	MemoryImage aMemoryImage(nullptr);
	GLImage aBoundImage(&Renderer());
	GLImage aLooseImage(nullptr);
	// The pointers are passed as plain Image pointers, so the answer has to come from the object's
	// run-time type. Having a renderer plays no part: the loose image counts as a GL image too,
	// and null does not.
	EXPECT_FALSE(GLImage::Check3D(static_cast<Image*>(&aMemoryImage)));
	EXPECT_FALSE(GLImage::Check3D(static_cast<Image*>(nullptr)));
	EXPECT_TRUE(GLImage::Check3D(static_cast<Image*>(&aBoundImage)));
	EXPECT_TRUE(GLImage::Check3D(static_cast<Image*>(&aLooseImage)));
	EXPECT_TRUE(GLImage::Check3D(&aBoundImage));
}

TEST_F(GLImageGLTest, BltFDrawsUnclippedClippedOrNotAtAll)
{
	// A 20 x 20 part of a larger image: the visible size is compared with the part's size.
	auto aSource = Opaque(64, 64);
	struct Case
	{
		TRect<int> mClip;
		int mDraws;
		GLenum mMode;
	};
	// The blit covers 5.5 to 25.5 on both axes. The first clip contains it whole and it stays a
	// strip; the second starts at 10 and cuts its left and top, which gives a fan; the third
	// starts at 100 and leaves nothing.
	const Case kCases[] = {
		{ TRect<int>(0, 0, 800, 600), 1, GL_TRIANGLE_STRIP },
		{ TRect<int>(10, 10, 100, 100), 1, GL_TRIANGLE_FAN },
		{ TRect<int>(100, 100, 10, 10), 0, 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(::testing::Message() << aCase.mClip.mX << ", " << aCase.mClip.mY);
		// Reset for each case, or the mark set by an earlier case would satisfy the check below.
		aSource->mDrawn = false;
		// A new recorder per case starts with empty lists and puts the function table back at the
		// end of the loop body.
		DrawStateRecorder aRecorder;
		Screen().BltF(aSource.get(), 5.5f, 5.5f, TRect<int>(8, 8, 20, 20), aCase.mClip, kWhite, 0);
		// The source is marked even in the case where the clip leaves nothing to draw.
		EXPECT_TRUE(aSource->mDrawn);
		ASSERT_EQ(aRecorder.Draws().size(), size_t(aCase.mDraws));
		if (aCase.mDraws == 0)
			continue;
		EXPECT_EQ(aRecorder.Draws()[0].mMode, aCase.mMode);
		EXPECT_EQ(aRecorder.mStates[0].mMinFilter, GL_LINEAR);
	}
}

TEST_F(GLImageGLTest, BltFOnTheClipEdgeIsNotDrawn)
{
	auto aSource = Opaque(20, 20);
	DrawStateRecorder aRecorder;
	// The blit ends exactly where the clip begins.
	Screen().BltF(aSource.get(), 5, 5, TRect<int>(0, 0, 20, 20), TRect<int>(25, 0, 50, 50), kWhite, 0);
	// The right edge is 5 + 20 = 25, the clip's first column, so the overlap is zero wide and
	// touching counts as outside.
	EXPECT_TRUE(aRecorder.Draws().empty());
}

TEST_F(GLImageGLTest, CoveredSpansGoThroughATemporaryImage)
{
	// The span's values are y, x and width: ten pixels from x 3 in row 7. The last four arguments
	// of the call give the coverage box as x, y, width and height.
	Vorla::Span aSpan { 7, 3, 10 };
	const std::vector<uint8_t> aCoverage(10, 255);
	DrawStateRecorder aRecorder;
	Screen().FillScanLinesWithCoverage(&aSpan, 1, Color(255, 0, 0, 255), 0, aCoverage.data(), 3, 7, 10, 1);

	// The call rewrites the caller's span relative to the coverage box: y 7 - 7 = 0 and x 3 - 3 =
	// 0. Spans passed in therefore cannot be reused as screen positions afterwards.
	EXPECT_EQ(aSpan.mY, 0);
	EXPECT_EQ(aSpan.mX, 0);
	EXPECT_EQ(aSpan.mWidth, 10);
	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	const std::vector<GLVertex>& aQuad = aRecorder.Draws()[0].mVertices;
	ASSERT_EQ(aQuad.size(), 4u);
	EXPECT_FLOAT_EQ(aQuad[0].x, 3);
	EXPECT_FLOAT_EQ(aQuad[0].y, 7);
	// Vertex 3 is the corner opposite vertex 0: 3 + 10 = 13 and 7 + 1 = 8.
	EXPECT_FLOAT_EQ(aQuad[3].x, 13);
	EXPECT_FLOAT_EQ(aQuad[3].y, 8);
	// The red sits in the temporary image's pixels, so the quad itself is drawn in white and does
	// not tint them a second time.
	EXPECT_EQ(ColorBytes(aQuad[0].color), (std::array<uint8_t, 4> { 255, 255, 255, 255 }));
	EXPECT_EQ(aRecorder.mStates[0].mMinFilter, GL_LINEAR);
	// The temporary image's texture, made for its 10 x 1 pixels, and gone with it.
	ASSERT_EQ(aRecorder.mCalls.mTexUploads.size(), 1u);
	// The width of 10 goes up as 16, the next power of two.
	EXPECT_EQ(aRecorder.mCalls.mTexUploads[0].mWidth, 16);
	EXPECT_EQ(aRecorder.mCalls.mDeleteTextures, 1);
	EXPECT_TRUE(Renderer().mTexturedImages.empty());

	// The span covers x 3 to 12, so the pixels at 2 and 13 and the row below must stay black.
	EXPECT_EQ(PixelAt(2, 7), kBlack);
	EXPECT_EQ(PixelAt(3, 7), kRed);
	EXPECT_EQ(PixelAt(12, 7), kRed);
	EXPECT_EQ(PixelAt(13, 7), kBlack);
	EXPECT_EQ(PixelAt(5, 8), kBlack);
}

TEST_F(GLImageGLTest, SeveralSpansShareOneBoundingImage)
{
	// The box around these spans starts at x 28 and y 20. The furthest right end is 31 + 6 = 37,
	// so it is 9 wide, and rows 20 to 23 make it 4 high.
	Vorla::Span aSpans[] = { { 20, 30, 5 }, { 21, 28, 4 }, { 23, 31, 6 } };
	const std::vector<uint8_t> aCoverage(9 * 4, 255);
	DrawStateRecorder aRecorder;
	Screen().FillScanLinesWithCoverage(aSpans, 3, Color(255, 0, 0, 255), 0, aCoverage.data(), 28, 20, 9, 4);

	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	EXPECT_FLOAT_EQ(aRecorder.Draws()[0].mVertices[0].x, 28);
	EXPECT_FLOAT_EQ(aRecorder.Draws()[0].mVertices[0].y, 20);
	EXPECT_FLOAT_EQ(aRecorder.Draws()[0].mVertices[3].x, 37);
	EXPECT_FLOAT_EQ(aRecorder.Draws()[0].mVertices[3].y, 24);
	// Relative to the box, the second span's x is 28 - 28 = 0 and the third span's y is 23 - 20 =
	// 3.
	EXPECT_EQ(aSpans[1].mX, 0);
	EXPECT_EQ(aSpans[2].mY, 3);
	// Linear filtering on the driver may lend a pixel a few units of its neighbours.
	EXPECT_PRED3(IsNear, PixelAt(28, 21), kRed, 8);
	// Coverage is 255 over the whole box, yet only pixels inside a span are painted: row 20 starts
	// at x 30, and row 22 has no span at all.
	EXPECT_PRED3(IsNear, PixelAt(28, 20), kBlack, 8);
	EXPECT_PRED3(IsNear, PixelAt(36, 23), kRed, 8);
	EXPECT_PRED3(IsNear, PixelAt(37, 23), kBlack, 8);
	EXPECT_PRED3(IsNear, PixelAt(30, 22), kBlack, 8);
}

TEST_F(GLImageGLTest, TrianglesIgnoreTheClip)
{
	auto aTexture = Opaque(8, 8);
	const TriVertex aTriangle[1][3] = { { { 50, 50, 0, 0, 0 }, { 60, 50, 1, 0, 0 }, { 50, 60, 0, 1, 0 } } };
	DrawStateRecorder aRecorder;
	// The clip ends at 10, far from the triangle, which is drawn all the same. The offset 2, 3 is
	// added to each corner, so the first one moves from 50, 50 to 52, 53.
	Screen().BltTrianglesTex(aTexture.get(), aTriangle, 1, TRect<int>(0, 0, 10, 10), kWhite, 0, 2, 3, false);
	EXPECT_TRUE(aTexture->mDrawn);
	ASSERT_EQ(aRecorder.Draws().size(), 1u);
	EXPECT_EQ(aRecorder.Draws()[0].mMode, GLenum(GL_TRIANGLES));
	EXPECT_FLOAT_EQ(aRecorder.Draws()[0].mVertices[0].x, 52);
	EXPECT_FLOAT_EQ(aRecorder.Draws()[0].mVertices[0].y, 53);
	EXPECT_EQ(PixelAt(53, 55), kRed);
}

TEST_F(GLImageGLTest, AntialiasedLinesAreThePlainLines)
{
	DrawStateRecorder aRecorder;
	Screen().DrawLine(10, 20, 70, 45, Color(0, 255, 0, 255), 0);
	const std::vector<Pixel> aPlain = Frame();
	Renderer().Redraw(nullptr);
	Screen().DrawLineAA(10, 20, 70, 45, Color(0, 255, 0, 255), 0);
	const std::vector<Pixel> anAntialiased = Frame();

	ASSERT_EQ(aRecorder.Draws().size(), 2u);
	EXPECT_EQ(aRecorder.Draws()[1].mMode, GLenum(GL_LINE_STRIP));
	// Asserted rather than expected, because the loop indexes both lists by the length of the
	// first.
	ASSERT_EQ(aRecorder.Draws()[1].mVertices.size(), aRecorder.Draws()[0].mVertices.size());
	for (size_t i = 0; i < aRecorder.Draws()[0].mVertices.size(); i++)
	{
		EXPECT_EQ(aRecorder.Draws()[1].mVertices[i].x, aRecorder.Draws()[0].mVertices[i].x);
		EXPECT_EQ(aRecorder.Draws()[1].mVertices[i].y, aRecorder.Draws()[0].mVertices[i].y);
	}
	EXPECT_EQ(anAntialiased, aPlain);
	// Two blank frames would also be equal, so this makes sure that the line left green pixels.
	EXPECT_NE(std::count(aPlain.begin(), aPlain.end(), (Pixel { 0, 255, 0, 255 })), 0);
}

TEST_F(GLImageGLTest, FlatShapesReachTheRenderer)
{
	Screen().FillRect(TRect<int>(10, 10, 5, 5), Color(255, 0, 0, 255), 0);
	const TPoint<int> aTriangle[] = { TPoint<int>(0, 0), TPoint<int>(10, 0), TPoint<int>(0, 10) };
	// The points are relative to the offset 40, 40, which puts the corners at 40, 40, then 50, 40
	// and 40, 50. The pixel 41, 41 lies inside, while 49, 49 is beyond the slanted edge.
	EXPECT_TRUE(Screen().PolyFill3D(aTriangle, 3, &kScreenClip, Color(0, 0, 255, 255), 0, 40, 40));
	EXPECT_EQ(PixelAt(12, 12), kRed);
	// The rectangle is 5 wide from x 10, so its last column is 14.
	EXPECT_EQ(PixelAt(15, 12), kBlack);
	EXPECT_EQ(PixelAt(41, 41), (Pixel { 0, 0, 255, 255 }));
	EXPECT_EQ(PixelAt(49, 49), kBlack);
}

TEST_F(GLImageGLTest, EveryBlitMarksItsSourceDrawnAndDraws)
{
	auto aSource = Opaque(20, 10);
	Vorla::VorlaTransform2D anIdentity;
	const TriVertex aTriangle[1][3] = { { { 0, 0, 0, 0, 0 }, { 10, 0, 1, 0, 0 }, { 0, 10, 0, 1, 0 } } };
	const TRect<int> aSrc(0, 0, 20, 10);
	struct Case
	{
		const char* mName;
		std::function<void(GLImage&, Image*)> mDraw;
		// False for BltMirror alone, which draws without setting mDrawn on its source.
		bool mMarksDrawn;
	};
	// The lambdas hold aSrc, anIdentity and aTriangle by reference, so these locals have to
	// outlive the table.
	const Case kCases[] = {
		{ "Blt", [&](GLImage& g, Image* s) { g.Blt(s, 5, 5, aSrc, kWhite, 0, false); }, true },
		{ "BltF", [&](GLImage& g, Image* s) { g.BltF(s, 5, 5, aSrc, kScreenClip, kWhite, 0); }, true },
		{ "BltRotated",
			[&](GLImage& g, Image* s) { g.BltRotated(s, 5, 5, aSrc, kScreenClip, kWhite, 0, 0.5, 1, 1); }, true },
		{ "StretchBlt",
			[&](GLImage& g, Image* s) {
				g.StretchBlt(s, TRect<int>(0, 0, 40, 40), aSrc, kScreenClip, kWhite, 0, false);
			},
			true },
		{ "BltMatrix",
			[&](GLImage& g, Image* s) { g.BltMatrix(s, 50, 50, anIdentity, kScreenClip, kWhite, 0, aSrc, false); },
			true },
		{ "BltTrianglesTex",
			[&](GLImage& g, Image* s) { g.BltTrianglesTex(s, aTriangle, 1, kScreenClip, kWhite, 0, 0, 0, false); },
			true },
		{ "StretchBltMirror",
			[&](GLImage& g, Image* s) {
				g.StretchBltMirror(s, TRect<int>(0, 0, 40, 40), aSrc, kScreenClip, kWhite, 0, false);
			},
			true },
		{ "BltMirror", [&](GLImage& g, Image* s) { g.BltMirror(s, 5, 5, aSrc, kWhite, 0, false); }, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		aSource->mDrawn = false;
		DrawStateRecorder aRecorder;
		aCase.mDraw(Screen(), aSource.get());
		// The flag was cleared just before the draw, so it tells what this one entry did.
		EXPECT_EQ(aSource->mDrawn, aCase.mMarksDrawn);
		EXPECT_EQ(aRecorder.Draws().size(), 1u);
	}
}

TEST_F(GLImageGLTest, MatrixBlitIsCentredAndMirroredStretchIsMirrored)
{
	auto aSource = Opaque(20, 10);
	Vorla::VorlaTransform2D anIdentity;
	DrawStateRecorder aRecorder;
	Screen().BltMatrix(aSource.get(), 50, 50, anIdentity, kScreenClip, kWhite, 0, TRect<int>(0, 0, 20, 10), true);
	Screen().StretchBltMirror(aSource.get(), TRect<int>(10, 10, 40, 20), TRect<int>(0, 0, 20, 10), kScreenClip,
		kWhite, 0, true);
	ASSERT_EQ(aRecorder.Draws().size(), 2u);
	const std::vector<GLVertex>& aCentred = aRecorder.Draws()[0].mVertices;
	// The position given to BltMatrix is the centre of the image: 50 - 20 / 2 = 40 and 50 - 10 / 2
	// = 45, with the far corner at 60, 55.
	EXPECT_FLOAT_EQ(aCentred[0].x, 40);
	EXPECT_FLOAT_EQ(aCentred[0].y, 45);
	EXPECT_FLOAT_EQ(aCentred[3].x, 60);
	EXPECT_FLOAT_EQ(aCentred[3].y, 55);
	// The last argument is true in both calls, but it goes with linear filtering for BltMatrix and
	// with nearest for StretchBltMirror. The two flags must not be read as the same switch.
	EXPECT_EQ(aRecorder.mStates[0].mMinFilter, GL_LINEAR);
	const std::vector<GLVertex>& aMirrored = aRecorder.Draws()[1].mVertices;
	// The target runs from x 10 to 10 + 40 = 50. Mirrored, the texture's left edge, u 0, lands on
	// the right side at 50, and the last vertex is at 10.
	EXPECT_FLOAT_EQ(aMirrored[0].x, 50);
	EXPECT_FLOAT_EQ(aMirrored[0].u, 0);
	EXPECT_FLOAT_EQ(aMirrored[3].x, 10);
	EXPECT_EQ(aRecorder.mStates[1].mMinFilter, GL_NEAREST);
}

TEST_F(GLImageGLTest, WithoutARendererNothingIsDrawn)
{
	auto aSource = Opaque(20, 10);
	GLImage aLoose(nullptr);
	aLoose.Create(30, 30);
	Vorla::VorlaTransform2D anIdentity;
	const TriVertex aTriangle[1][3] = { { { 0, 0, 0, 0, 0 }, { 10, 0, 1, 0, 0 }, { 0, 10, 0, 1, 0 } } };
	const TPoint<int> aPoints[] = { TPoint<int>(0, 0), TPoint<int>(10, 0), TPoint<int>(0, 10) };
	Vorla::Span aSpan { 1, 2, 3 };
	const uint8_t aCoverage[3] = { 255, 255, 255 };
	const TRect<int> aSrc(0, 0, 20, 10);

	DrawStateRecorder aRecorder;
	// The fill reports true even with no renderer to draw it, so its result does not tell whether
	// anything was drawn.
	EXPECT_TRUE(aLoose.PolyFill3D(aPoints, 3, &kScreenClip, kWhite, 0, 0, 0));
	aLoose.FillRect(TRect<int>(0, 0, 5, 5), kWhite, 0);
	aLoose.DrawRect(TRect<int>(0, 0, 5, 5), kWhite, 0);
	aLoose.DrawLine(0, 0, 5, 5, kWhite, 0);
	aLoose.DrawLineAA(0, 0, 5, 5, kWhite, 0);
	aLoose.FillScanLinesWithCoverage(&aSpan, 1, kWhite, 0, aCoverage, 2, 1, 3, 1);
	aLoose.Blt(aSource.get(), 0, 0, aSrc, kWhite, 0, false);
	aLoose.BltF(aSource.get(), 0, 0, aSrc, kScreenClip, kWhite, 0);
	aLoose.BltRotated(aSource.get(), 0, 0, aSrc, kScreenClip, kWhite, 0, 1, 0, 0);
	aLoose.StretchBlt(aSource.get(), TRect<int>(0, 0, 9, 9), aSrc, kScreenClip, kWhite, 0, false);
	aLoose.BltMatrix(aSource.get(), 0, 0, anIdentity, kScreenClip, kWhite, 0, aSrc, false);
	aLoose.BltTrianglesTex(aSource.get(), aTriangle, 1, kScreenClip, kWhite, 0, 0, 0, false);
	aLoose.BltMirror(aSource.get(), 0, 0, aSrc, kWhite, 0, false);
	aLoose.StretchBltMirror(aSource.get(), TRect<int>(0, 0, 9, 9), aSrc, kScreenClip, kWhite, 0, false);
	EXPECT_TRUE(aRecorder.Draws().empty());
	// With a renderer the span would have been moved to 2 - 2 = 0. Here it keeps its screen
	// position, as the call does nothing.
	EXPECT_EQ(aSpan.mX, 2);
	EXPECT_EQ(aLoose.mTextureData, nullptr);

	// As a pixel store and as a source it is any memory image.
	uint32_t* aBits = aLoose.GetBits();
	ASSERT_NE(aBits, nullptr);
	for (int i = 0; i < 30 * 30; i++)
		aBits[i] = kOpaqueRed;
	// The pixels were written through the raw pointer, so the image is told of the change before
	// the blit that has to show them.
	aLoose.BitsChanged();
	Screen().Blt(&aLoose, 60, 60, TRect<int>(0, 0, 30, 30), kWhite, 0, false);
	EXPECT_EQ(aRecorder.Draws().size(), 1u);
	EXPECT_EQ(PixelAt(70, 70), kRed);
}

TEST_F(GLImageGLTest, PurgedPixelsComeBackFromTheTextures)
{
	GLImage anImage(&Renderer());
	// Kept in 8888, so the pixels read back are exact.
	anImage.mTextureFlags = Vorla::TEXTURE_FLAG_KEEP_ALPHA;
	std::vector<uint32_t> aPixels(16 * 8);
	// Each pixel gets its own colour, so a swapped or shifted pixel would show up. The largest
	// product, 127 * 0x010203 = 0x7FFF7D, stays below the alpha byte, which leaves every pixel
	// opaque.
	for (size_t i = 0; i < aPixels.size(); i++)
		aPixels[i] = 0xFF000000 | uint32_t(i * 0x010203);
	anImage.SetBits(aPixels.data(), 16, 8, true);

	// Before any texture exists the store stays.
	anImage.PurgeBits();
	// The request is remembered in the flag although the pixels are still there, and the first
	// draw then carries it out.
	EXPECT_TRUE(anImage.mPurgeBits);
	ASSERT_NE(anImage.mBits, nullptr);

	// The first draw makes the textures and drops the store; asking for the pixels reads them back.
	Screen().Blt(&anImage, 0, 0, TRect<int>(0, 0, 16, 8), kWhite, 0, false);
	EXPECT_EQ(anImage.mBits, nullptr);
	// A second purge finds the store already gone and leaves it null.
	anImage.PurgeBits();
	EXPECT_EQ(anImage.mBits, nullptr);
	// mBits is null at this point, so reading the member directly would not do; GetBits is what
	// fills the store again.
	uint32_t* aBits = anImage.GetBits();
	ASSERT_NE(aBits, nullptr);
	EXPECT_EQ(std::vector<uint32_t>(aBits, aBits + aPixels.size()), aPixels);
}

} // namespace
} // namespace TarvonTest
