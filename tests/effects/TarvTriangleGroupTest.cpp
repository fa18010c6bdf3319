// The triangle batch against recording images and memory images: batch sizes and flush points,
// the quad's corners, texture coordinates and colour word, flushes on a change of image or draw
// mode, clipping with and without acceleration, the additive flag around a software flush and
// sanding of a marked image at its first flush.
#include "effects/TarvCommon.h"
#include "effects/TarvTriangleGroup.h"
#include "effects/raster/TarvSWTri.h"

#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/VorlaMatrix.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/SoftDrawTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace TarvTriangleGroupTestFile
{

using Vorla::Color;
using Vorla::Graphics;
using Vorla::TRect;
using Vorla::TriVertex;
using Vorla::VorlaMatrix3;

// The same size as the 800 x 600 recording destinations. With an application this exact rectangle
// also selects the path that leaves out clipping.
const TRect<int> kScreen(0, 0, 800, 600);

// An unscaled matrix that centres a cel on (x, y). The batch then moves corners by half a pixel to
// the left and up, so At(0.5f, 50.5f) puts the centre at exactly (0, 50).
VorlaMatrix3 At(float x, float y)
{
	VorlaMatrix3 m;
	TarvScaleTransformMatrix(m, x, y, 1, 1);
	return m;
}

// Twice the signed area summed over the recorded triangles, halved: the area they cover.
double CoveredArea(const std::vector<TriVertex>& theCorners)
{
	// Each triangle's area is taken without its sign, so winding does not matter and opposite
	// windings cannot cancel out. Overlaps count twice, which makes the sum too large when a fan
	// covers the same place again.
	double anArea = 0;
	for (size_t i = 0; i + 2 < theCorners.size(); i += 3)
	{
		const TriVertex& a = theCorners[i];
		const TriVertex& b = theCorners[i + 1];
		const TriVertex& c = theCorners[i + 2];
		anArea += std::fabs(double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y)) / 2;
	}
	return anArea;
}

// A recording destination that notes the additive flag whenever software triangles arrive.
class FlagWatchingImage : public RecordingImage
{
public:
	using RecordingImage::RecordingImage;
	// One entry for each triangle call, in the order of arrival.
	std::vector<bool> mAdditive;

	void BltTrianglesTex(Vorla::Image* theTexture, const TriVertex (*theVertices)[3], int theNumTriangles,
		const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, float tx, float ty,
		bool blend) override
	{
		// The flag has to be sampled inside the call, since a software flush puts it back to 0
		// before the test gets control again.
		mAdditive.push_back(gTarvTriangleDrawAdditive != 0);
		RecordingImage::BltTrianglesTex(theTexture, theVertices, theNumTriangles, theClipRect, theColor, theDrawMode,
			tx, ty, blend);
	}
};

// No application is created here, so these tests take the unaccelerated path: cels are clipped
// even against the whole screen, and an additive flush sets the global flag.
class TarvTriangleGroupTest : public ::testing::Test
{
protected:
	// The screen is declared before the graphics that point to it, so it is built first and
	// destroyed last.
	FlagWatchingImage mScreen { 800, 600 };
	Graphics mGraphics { &mScreen };
	SourceImage mImage { 8, 8 };
	TarvTriangleGroup mGroup;

	// A null image stands for the fixture's own 8 x 8 one, so a test of a really missing image has
	// to call AddTriangle itself.
	void AddCel(float x, float y, const TRect<int>& theClip = kScreen, int theMode = 0, Vorla::Image* theImage = nullptr)
	{
		mGroup.AddTriangle(&mGraphics, theImage != nullptr ? theImage : &mImage, At(x, y), theClip,
			Color::White, theMode, TRect<int>(0, 0, 8, 8));
	}
	std::vector<DrawCall> Flushes() const { return mScreen.Calls("BltTrianglesTex"); }
};

TEST_F(TarvTriangleGroupTest, FullBatchesGoOutAtTwoHundredFiftySixTriangles)
{
	// Each visible cel adds two triangles, so 128 cels make exactly 256. The batch goes out as
	// soon as it is full, without waiting for the next cel.
	for (int i = 0; i < 128; i++)
		AddCel(100 + float(i), 100);
	ASSERT_EQ(Flushes().size(), 1u);
	AddCel(300, 300);
	// The extra cel's two triangles only wait in the batch; it takes DrawGroup to send them.
	EXPECT_EQ(Flushes().size(), 1u);
	mGroup.DrawGroup(&mGraphics);

	const std::vector<DrawCall> aFlushes = Flushes();
	ASSERT_EQ(aFlushes.size(), 2u);
	EXPECT_EQ(aFlushes[0].mCount, 256);
	EXPECT_EQ(aFlushes[1].mCount, 2);
	for (const DrawCall& aCall : aFlushes)
	{
		EXPECT_EQ(aCall.mSource, &mImage);
		EXPECT_EQ(aCall.mClip, kScreen);
		EXPECT_EQ(aCall.mColor, Color::White);
		EXPECT_EQ(aCall.mDrawMode, 0);
		EXPECT_EQ(aCall.mX, 0);
		EXPECT_EQ(aCall.mY, 0);
	}
	// A flush empties the batch but keeps the image, so a count of 0 and not a null image marks an
	// empty batch.
	EXPECT_EQ(mGroup.count, 0);
	EXPECT_EQ(mGroup.image, &mImage);
}

TEST_F(TarvTriangleGroupTest, QuadCornersTextureAndColourWord)
{
	// The source starts at x 10 and is 40 x 20 in a 64 x 32 image: u runs from 10/64 = 0.15625 to
	// 50/64 = 0.78125, v from 0 to 20/32 = 0.625. Centred on (100, 50), the quad spans 80 to 120
	// and 40 to 60 before the half-pixel move.
	SourceImage anImage(64, 32);
	mGroup.AddTriangle(&mGraphics, &anImage, At(100, 50), kScreen, Color(255, 128, 0, 200), 0,
		TRect<int>(10, 0, 40, 20));
	mGroup.DrawGroup(&mGraphics);

	const std::vector<DrawCall> aFlushes = Flushes();
	ASSERT_EQ(aFlushes.size(), 1u);
	ASSERT_EQ(aFlushes[0].mCorners.size(), 6u);
	struct Corner
	{
		float x, y, u, v;
	};
	const Corner kCorners[4] = { { 79.5f, 39.5f, 0.15625f, 0 }, { 79.5f, 59.5f, 0.15625f, 0.625f },
		{ 119.5f, 39.5f, 0.78125f, 0 }, { 119.5f, 59.5f, 0.78125f, 0.625f } };
	// The corners are listed top left, bottom left, top right, bottom right. The two triangles
	// share the diagonal from bottom left to top right.
	const int kOrder[6] = { 0, 1, 2, 2, 1, 3 };
	for (int i = 0; i < 6; i++)
	{
		SCOPED_TRACE(i);
		const TriVertex& aVertex = aFlushes[0].mCorners[size_t(i)];
		const Corner& anExpected = kCorners[kOrder[i]];
		EXPECT_FLOAT_EQ(aVertex.x, anExpected.x);
		EXPECT_FLOAT_EQ(aVertex.y, anExpected.y);
		EXPECT_FLOAT_EQ(aVertex.u, anExpected.u);
		EXPECT_FLOAT_EQ(aVertex.v, anExpected.v);
		// The word holds alpha, red, green and blue from the top byte down: 200 is C8, 255 is FF,
		// 128 is 80, and blue is 0.
		EXPECT_EQ(aVertex.color, 0xC8FF8000u);
	}
}

TEST_F(TarvTriangleGroupTest, AChangeOfModeOrImageFlushesTheBatchFirst)
{
	SourceImage anOther(8, 8);
	struct Case
	{
		const char* mName;
		int mMode;
		Vorla::Image* mImage;
	};
	const Case kCases[] = { { "mode", 1, &mImage }, { "image", 0, &anOther } };
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.mName);
		mScreen.mCalls.clear();
		// A fresh group for each case, so the image and mode left by the case before cannot cause
		// a flush of their own.
		TarvTriangleGroup aGroup;
		aGroup.AddTriangle(&mGraphics, &mImage, At(50, 50), kScreen, Color::White, 0, TRect<int>(0, 0, 8, 8));
		aGroup.AddTriangle(&mGraphics, &mImage, At(60, 50), kScreen, Color::White, 0, TRect<int>(0, 0, 8, 8));
		aGroup.AddTriangle(&mGraphics, c.mImage, At(70, 50), kScreen, Color::White, c.mMode, TRect<int>(0, 0, 8, 8));
		// The third cel differs, so the four waiting triangles go out first, still with the old
		// image and mode. Storing the new state before that flush would draw them wrongly.
		ASSERT_EQ(Flushes().size(), 1u);
		EXPECT_EQ(Flushes()[0].mCount, 4);
		EXPECT_EQ(Flushes()[0].mSource, &mImage);
		EXPECT_EQ(Flushes()[0].mDrawMode, 0);

		aGroup.DrawGroup(&mGraphics);
		ASSERT_EQ(Flushes().size(), 2u);
		EXPECT_EQ(Flushes()[1].mCount, 2);
		EXPECT_EQ(Flushes()[1].mSource, c.mImage);
		EXPECT_EQ(Flushes()[1].mDrawMode, c.mMode);
	}
}

TEST_F(TarvTriangleGroupTest, AnEmptyGroupDrawsNothing)
{
	// This draw comes before an image was ever set. The single flush counted below also proves
	// that it sent nothing.
	mGroup.DrawGroup(&mGraphics);
	AddCel(50, 50);
	mGroup.DrawGroup(&mGraphics);
	ASSERT_EQ(Flushes().size(), 1u);
	// The image stays set, the batch is empty.
	mGroup.DrawGroup(&mGraphics);
	EXPECT_EQ(Flushes().size(), 1u);
}

TEST_F(TarvTriangleGroupTest, NothingIsAddedForAMissingOrEmptyImage)
{
	// A width of 0 is enough to count as empty, even though the height is 8.
	SourceImage anEmpty(0, 8);
	mGroup.AddTriangle(&mGraphics, nullptr, At(50, 50), kScreen, Color::White, 0, TRect<int>(0, 0, 8, 8));
	mGroup.AddTriangle(&mGraphics, &anEmpty, At(50, 50), kScreen, Color::White, 0, TRect<int>(0, 0, 8, 8));
	mGroup.AddTriangle(nullptr, &mImage, At(50, 50), kScreen, Color::White, 0, TRect<int>(0, 0, 8, 8));
	EXPECT_EQ(mGroup.count, 0);
	// Rejected calls must not touch the group's state either: a stored image would stay behind
	// without any triangles.
	EXPECT_EQ(mGroup.image, nullptr);
	mGroup.DrawGroup(&mGraphics);
	EXPECT_TRUE(mScreen.mCalls.empty());
}

TEST_F(TarvTriangleGroupTest, ACelAcrossAnEdgeIsCutThere)
{
	// 20 x 20, the whole image, from x -10 to 10 and y 40 to 60.
	SourceImage anImage(20, 20);
	mGroup.AddTriangle(&mGraphics, &anImage, At(0.5f, 50.5f), kScreen, Color(200, 100, 50, 250), 0,
		TRect<int>(0, 0, 20, 20));
	mGroup.DrawGroup(&mGraphics);

	const std::vector<DrawCall> aFlushes = Flushes();
	ASSERT_EQ(aFlushes.size(), 1u);
	// The left triangle keeps a corner, the right one a quad as two triangles.
	EXPECT_EQ(aFlushes[0].mCount, 3);
	// Counts corners exactly on the cut, so that the check of u at the edge cannot pass by never
	// having run.
	int anOnEdge = 0;
	for (const TriVertex& aVertex : aFlushes[0].mCorners)
	{
		EXPECT_GE(aVertex.x, 0.0f);
		// Cut corners must get texture coordinates in proportion to their position: x 0 is the
		// middle of the image at u 0.5, and x 10 its right edge at u 1.
		EXPECT_FLOAT_EQ(aVertex.u, aVertex.x / 20 + 0.5f);
		EXPECT_FLOAT_EQ(aVertex.v, (aVertex.y - 40) / 20);
		EXPECT_EQ(aVertex.color, Color(200, 100, 50, 250).ToInt());
		if (aVertex.x == 0.0f)
		{
			anOnEdge++;
			EXPECT_FLOAT_EQ(aVertex.u, 0.5f);
		}
	}
	EXPECT_GT(anOnEdge, 0);
	// Half of the 20 x 20 cel stays visible. A gap between the clipped pieces would make the sum
	// smaller, an overlap larger.
	EXPECT_NEAR(CoveredArea(aFlushes[0].mCorners), 10.0 * 20.0, 1e-3);
}

TEST_F(TarvTriangleGroupTest, ACutInsideTheCelKeepsItsColourAndTheRightPart)
{
	// The clip's left edge at x 5 sits three quarters of the way along the top edge.
	SourceImage anImage(20, 20);
	mGroup.AddTriangle(&mGraphics, &anImage, At(0.5f, 50.5f), TRect<int>(5, 0, 100, 100), Color(255, 255, 255, 255),
		0, TRect<int>(0, 0, 20, 20));
	mGroup.DrawGroup(&mGraphics);
	const std::vector<DrawCall> aFlushes = Flushes();
	ASSERT_EQ(aFlushes.size(), 1u);
	for (const TriVertex& aVertex : aFlushes[0].mCorners)
	{
		EXPECT_GE(aVertex.x, 5.0f);
		// With all four channels at 255, a corner made by the cut must come out at exactly 255
		// again; any loss or carry between channels would change the word.
		EXPECT_EQ(aVertex.color, 0xFFFFFFFFu);
	}
	// The cel ends at x 10 and the clip begins at x 5, which leaves a strip 5 wide and 20 high.
	EXPECT_NEAR(CoveredArea(aFlushes[0].mCorners), 5.0 * 20.0, 1e-3);
}

TEST_F(TarvTriangleGroupTest, ACelWhollyOutsideAddsNothing)
{
	// The cel spans about -54 to -46 on both axes, so clipping leaves no corner and the count
	// stays at 0.
	AddCel(-50, -50);
	EXPECT_EQ(mGroup.count, 0);
}

TEST_F(TarvTriangleGroupTest, AFanThatFillsTheBatchIsFlushedInTheMiddle)
{
	for (int i = 0; i < 127; i++)
		AddCel(100, 100);
	// 127 cels of two triangles leave room for just two more.
	ASSERT_EQ(mGroup.count, 254);
	SourceImage anImage(20, 20);
	// Clipped into three triangles: the batch fills at the second.
	mGroup.AddTriangle(&mGraphics, &mImage, At(0.5f, 50.5f), kScreen, Color::White, 0, TRect<int>(0, 0, 20, 20));
	// The cel uses the batch's own image and mode, so only the full batch can cause this flush.
	// Two of the fan's three triangles complete the 256 and the third opens the next batch.
	ASSERT_EQ(Flushes().size(), 1u);
	EXPECT_EQ(Flushes()[0].mCount, 256);
	EXPECT_EQ(mGroup.count, 1);
}

TEST_F(TarvTriangleGroupTest, ABatchWithRoomForOneTriangleClipsEvenAVisibleCel)
{
	// 126 cels give 252 triangles, and the three from the cut cel bring the batch to 255, an odd
	// count that whole cels alone cannot reach.
	for (int i = 0; i < 126; i++)
		AddCel(100, 100);
	// Three clipped triangles leave 255: the fast path needs room for both.
	mGroup.AddTriangle(&mGraphics, &mImage, At(0.5f, 50.5f), kScreen, Color::White, 0, TRect<int>(0, 0, 20, 20));
	ASSERT_EQ(mGroup.count, 255);
	// Two triangles do not fit into the one free place. The first fills the batch and sends it,
	// the second stays behind, hence the count of 1.
	AddCel(100, 100);
	ASSERT_EQ(Flushes().size(), 1u);
	EXPECT_EQ(Flushes()[0].mCount, 256);
	EXPECT_EQ(mGroup.count, 1);
}

TEST_F(TarvTriangleGroupTest, ASoftwareAdditiveFlushSetsTheFlagOnlyDuringTheCall)
{
	// Mode 1 is the additive one. The mode 0 draw after it shows that the flag does not leak into
	// the next flush.
	AddCel(50, 50, kScreen, 1);
	mGroup.DrawGroup(&mGraphics);
	AddCel(50, 50, kScreen, 0);
	mGroup.DrawGroup(&mGraphics);
	EXPECT_EQ(mScreen.mAdditive, (std::vector<bool> { true, false }));
	EXPECT_EQ(gTarvTriangleDrawAdditive, 0);
}

TEST_F(TarvTriangleGroupTest, AMarkedImageIsSandedAtItsFirstFlush)
{
	// A transparent pixel under an opaque one.
	auto anImage = MakeImage(1, 2, { Argb(255, 90, 60, 30), Argb(0, 1, 2, 3) });
	TarvMarkImageForSanding(anImage.get());
	mGroup.AddTriangle(&mGraphics, anImage.get(), At(50, 50), kScreen, Color::White, 0, TRect<int>(0, 0, 1, 2));
	// Adding the cel leaves the pixels alone; the image is changed only when the batch is drawn.
	EXPECT_EQ(PixelAt(*anImage, 0, 1), Argb(0, 1, 2, 3));
	mGroup.DrawGroup(&mGraphics);
	// The transparent pixel takes the colour of its opaque neighbour but keeps alpha 0, so it
	// stays invisible by itself.
	EXPECT_EQ(PixelAt(*anImage, 0, 1), Argb(0, 90, 60, 30));
	// The bit is clear after the flush, so later flushes do not find the image marked.
	EXPECT_EQ(anImage->mTextureFlags & 0x1000, 0);
}

// With an application, drawing counts as accelerated.
class TarvTriangleGroupAppTest : public AppTest
{
protected:
	// Creating the application is all that is needed to switch paths; the destination is still a
	// recording image.
	void SetUp() override { App(); }

	FlagWatchingImage mScreen { 800, 600 };
	Graphics mGraphics { &mScreen };
	SourceImage mImage { 20, 20 };
	TarvTriangleGroup mGroup;
};

TEST_F(TarvTriangleGroupAppTest, TheWholeScreenClipSkipsTheTestOnlyWhenAccelerated)
{
	struct Case
	{
		const char* mName;
		TRect<int> mClip;
		int mTriangles;
		float mLeft;
	};
	// The second clip is one row shorter, far from the cel at y 40 to 60, so only the comparison
	// with the whole screen can make the difference. The first row keeps two uncut triangles
	// reaching x -10, the second is cut at x 0 into three.
	const Case kCases[] = { { "whole screen", kScreen, 2, -10.0f }, { "another clip", TRect<int>(0, 0, 800, 599), 3, 0.0f } };
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.mName);
		mScreen.mCalls.clear();
		mGroup.AddTriangle(&mGraphics, &mImage, At(0.5f, 50.5f), c.mClip, Color::White, 0, TRect<int>(0, 0, 20, 20));
		mGroup.DrawGroup(&mGraphics);
		const std::vector<DrawCall> aFlushes = mScreen.Calls("BltTrianglesTex");
		ASSERT_EQ(aFlushes.size(), 1u);
		EXPECT_EQ(aFlushes[0].mCount, c.mTriangles);
		// Starts far to the right of the screen, so that the first corner replaces it.
		float aLeft = 1e9f;
		for (const TriVertex& aVertex : aFlushes[0].mCorners)
			aLeft = std::min(aLeft, aVertex.x);
		EXPECT_FLOAT_EQ(aLeft, c.mLeft);
	}
}

TEST_F(TarvTriangleGroupAppTest, AnAcceleratedAdditiveFlushLeavesTheFlagAlone)
{
	// The same mode 1 as in the software test, but here the flag must read 0 during the call,
	// since only the software path sets it.
	mGroup.AddTriangle(&mGraphics, &mImage, At(50, 50), kScreen, Color::White, 1, TRect<int>(0, 0, 20, 20));
	mGroup.DrawGroup(&mGraphics);
	EXPECT_EQ(mScreen.mAdditive, (std::vector<bool> { false }));
}

// Pixels through the real rasterizers into a small memory image.
class TarvTriangleGroupPixelTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The function table is global, so it is saved before the real rasterizers are entered and
		// restored in TearDown; otherwise later tests in the same process would inherit them.
		std::memcpy(mSaved, Vorla::gDrawTriFunc, sizeof(mSaved));
		Tarv_SWTri_AddAllDrawTriFuncs();
	}
	void TearDown() override { std::memcpy(Vorla::gDrawTriFunc, mSaved, sizeof(mSaved)); }

	// Its size also sets how many bytes are copied both ways, so it must not be larger than the
	// global table.
	Vorla::DrawTriFunc mSaved[128];
};

// Every pixel of the image black outside the area; inside its inner part, which the rasterizer's
// edge rules leave alone, black but for a strong channel at the given shift.
void ExpectOnlyInside(Vorla::MemoryImage& theImage, const TRect<int>& theArea, const TRect<int>& theInner,
	int theShift)
{
	// The shift picks the one channel allowed to be lit: 8 for green, 0 for blue.
	const uint32_t aChannel = 0xFFu << theShift;
	EXPECT_TRUE(EndMarkerIntact(theImage));
	for (int y = 0; y < theImage.mHeight; y++)
		for (int x = 0; x < theImage.mWidth; x++)
		{
			SCOPED_TRACE(::testing::Message() << x << ", " << y);
			const uint32_t aPixel = PixelAt(theImage, x, y);
			// Pixels outside the area must be exactly black. Those inside the area but outside its
			// inner part are not checked, as edge rules may or may not fill them.
			if (!theArea.Contains(x, y))
				EXPECT_EQ(aPixel, Argb(255, 0, 0, 0));
			else if (theInner.Contains(x, y))
			{
				// The other colour channels must be 0 and alpha 255; the lit channel may fall
				// short of 255 by up to 15.
				EXPECT_EQ(aPixel & ~aChannel, Argb(255, 0, 0, 0));
				EXPECT_GE((aPixel >> theShift) & 0xFF, 0xF0u);
			}
		}
}

TEST_F(TarvTriangleGroupPixelTest, AnOverhangingCelWritesOnlyInsideTheImage)
{
	// The clip passed below is the 800 x 600 screen, far wider than this 16 x 16 image, so it cuts
	// the cel at y 0 but not at x 16. The right side has to be limited further down the drawing
	// path.
	auto aDest = Filled(16, 16, Argb(255, 0, 0, 0));
	auto aSource = Filled(8, 8, Argb(255, 255, 255, 255));
	Graphics g(aDest.get());
	TarvTriangleGroup aGroup;
	// Covers x 12 .. 20 and y -4 .. 4: only its lower left quarter is inside.
	aGroup.AddTriangle(&g, aSource.get(), At(16.5f, 0.5f), kScreen, Color(0, 255, 0, 255), 0, TRect<int>(0, 0, 8, 8));
	aGroup.DrawGroup(&g);
	// The visible part is x 12 to 15 and y 0 to 3; the inner part leaves out column 15 at the
	// image's edge.
	ExpectOnlyInside(*aDest, TRect<int>(12, 0, 4, 4), TRect<int>(12, 0, 3, 4), 8);
}

TEST_F(TarvTriangleGroupPixelTest, AClippedCelIsCutAtTheClipEdge)
{
	// Here the cel lies wholly within the image, so only the clip rectangle can keep columns 4 to
	// 7 black.
	auto aDest = Filled(16, 16, Argb(255, 0, 0, 0));
	auto aSource = Filled(8, 8, Argb(255, 255, 255, 255));
	Graphics g(aDest.get());
	TarvTriangleGroup aGroup;
	// Covers x 0 .. 8 and y 0 .. 8, cut at x 4.
	aGroup.AddTriangle(&g, aSource.get(), At(4.5f, 4.5f), TRect<int>(0, 0, 4, 16), Color(0, 0, 255, 255), 0,
		TRect<int>(0, 0, 8, 8));
	aGroup.DrawGroup(&g);
	// The inner part drops the first column and row, leaving x 1 to 3 and y 1 to 7 to be strongly
	// blue.
	ExpectOnlyInside(*aDest, TRect<int>(0, 0, 4, 8), TRect<int>(1, 1, 3, 7), 0);
}

} // namespace TarvTriangleGroupTestFile
} // namespace TarvonTest
