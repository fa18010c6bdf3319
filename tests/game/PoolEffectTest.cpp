// The pool water: the caustic table read from its image, the fixed-point bilinear lookup with its
// wrap, the caustic alphas, the three meshes (fixed borders, period, colours by layer and clip)
// and the draw with and without a renderer behind it.
#include "game/PoolEffect.h"

#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/VorlaAppBase.h"
#include "game/Resources.h"
#include "tests/game/BoardDrawTestKit.h"
#include "tests/game/BoardTestKit.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace TarvonTest
{
namespace
{

using Vorla::TriVertex;

class PoolEffectTest : public BoardTest
{
protected:
	PoolEffectTest()
	{
		mImages.Put(Vorla::IMAGE_POOL, 704, 150);
		mImages.Put(Vorla::IMAGE_POOL_NIGHT, 704, 150);
		mImages.Put(Vorla::IMAGE_POOL_BASE, 704, 150);
		mImages.Put(Vorla::IMAGE_POOL_BASE_NIGHT, 704, 150);
		mImages.Put(Vorla::IMAGE_POOL_SHADING, 704, 150);
		mImages.Put(Vorla::IMAGE_POOL_SHADING_NIGHT, 704, 150);
		mImages.Clear(Vorla::IMAGE_POOL_CAUSTIC_EFFECT);
		mPool.PoolEffectInitialize();
	}

	// Every table entry theValue.
	void FillTable(uint8_t theValue) { std::memset(mPool.causticGrayscale.data(), theValue, 65536); }
	uint8_t& T(int x, int y) { return mPool.causticGrayscale[size_t(y * 256 + x)]; }
	uint32_t Pixel(int x, int y) { return mPool.causticImage->GetBits()[y * 128 + x]; }

	struct Meshes
	{
		TriVertex mBase[PoolEffect::MESH_TRIANGLES][3];
		TriVertex mShading[PoolEffect::MESH_TRIANGLES][3];
		TriVertex mCaustic[PoolEffect::MESH_TRIANGLES][3];
	};
	// The meshes drawn through a graphics clipped to theClip (screen pixels) and moved by theMoveX.
	std::unique_ptr<Meshes> Build(int theCounter, bool theNight, const Vorla::TRect<int>& theClip, int theMoveX = 0)
	{
		mPool.poolCounter = theCounter;
		RecordingImage aScreen(800, 600);
		Vorla::Graphics g(&aScreen);
		g.SetClipRect(theClip.mX, theClip.mY, theClip.mWidth, theClip.mHeight);
		g.Translate(theMoveX, 0);
		auto aMeshes = std::make_unique<Meshes>();
		mPool.BuildMeshes(&g, theNight, aMeshes->mBase, aMeshes->mShading, aMeshes->mCaustic);
		return aMeshes;
	}

	ScopedImages mImages;
	PoolEffect mPool;
};

// The mesh vertex (i, j) as the triangles carry it: the first corner of cell (i, j), or the
// cells left of or above it on the last column and row.
const TriVertex& VertexOf(const TriVertex (*theMesh)[3], int i, int j)
{
	const int aCellI = i < 15 ? i : 14;
	const int aCellJ = j < 5 ? j : 4;
	const TriVertex* aCell = theMesh[(aCellI * 5 + aCellJ) * 2];
	// Corners of the first triangle: (i, j), (i, j + 1), (i + 1, j + 1); the second's third is (i + 1, j).
	if (i == aCellI && j == aCellJ)
		return aCell[0];
	if (i == aCellI)
		return aCell[1];
	if (j == aCellJ + 1)
		return aCell[2];
	return theMesh[(aCellI * 5 + aCellJ) * 2 + 1][2];
}

TEST_F(PoolEffectTest, TheTableComesFromTheCausticImagesBlueBytes)
{
	Vorla::MemoryImage aCaustics;
	aCaustics.Create(256, 256);
	uint32_t* aBits = aCaustics.GetBits();
	for (int i = 0; i < 256 * 256; i++)
		aBits[i] = 0xFF000000u | uint32_t(i % 7) << 16 | uint32_t(i % 251);
	{
		ScopedSwap<Vorla::Image*> aSwap(Vorla::IMAGE_POOL_CAUSTIC_EFFECT, &aCaustics);
		mPool.PoolEffectInitialize();
	}

	ASSERT_EQ(mPool.causticGrayscale.size(), 65536u);
	for (int i : { 0, 1, 250, 251, 256, 65535 })
		EXPECT_EQ(mPool.causticGrayscale[size_t(i)], i % 251) << i;
	// A fresh opaque white texture with its end marker, its flags kept when the bits change.
	ASSERT_NE(mPool.causticImage, nullptr);
	EXPECT_EQ(mPool.causticImage->mWidth, 128);
	EXPECT_EQ(mPool.causticImage->mHeight, 64);
	EXPECT_EQ(Pixel(0, 0), 0xFFFFFFFFu);
	EXPECT_EQ(Pixel(127, 63), 0xFFFFFFFFu);
	EXPECT_EQ(mPool.causticImage->GetBits()[128 * 64], Vorla::MemoryImage::kEndMarker);
	mPool.causticImage->CommitBits();
	EXPECT_TRUE(mPool.causticImage->mHasAlpha);
	EXPECT_TRUE(mPool.causticImage->mHasTrans);
}

TEST_F(PoolEffectTest, ASmallerOrMissingImageLeavesTheRestOfTheTableEmpty)
{
	Vorla::MemoryImage aSmall;
	aSmall.Create(16, 16);
	uint32_t* aBits = aSmall.GetBits();
	for (int i = 0; i < 256; i++)
		aBits[i] = 0xFF000077u;
	{
		ScopedSwap<Vorla::Image*> aSwap(Vorla::IMAGE_POOL_CAUSTIC_EFFECT, &aSmall);
		mPool.PoolEffectInitialize();
	}
	EXPECT_EQ(mPool.causticGrayscale[255], 0x77);
	EXPECT_EQ(mPool.causticGrayscale[256], 0);
	EXPECT_EQ(mPool.causticGrayscale[65535], 0);

	// The fixture's pool had no image at all: an empty table, no caustic light.
	PoolEffect aBare;
	aBare.PoolEffectInitialize();
	EXPECT_EQ(aBare.causticGrayscale.size(), 65536u);
	EXPECT_EQ(aBare.BilinearLookupFixedPoint(0x12345678u, 0x9ABCDEF0u), 0u);
}

TEST_F(PoolEffectTest, BilinearLookupWrapsAndLosesAFractionToItsOddWeights)
{
	for (int y = 0; y < 256; y++)
		for (int x = 0; x < 256; x++)
			T(x, y) = uint8_t(x);
	EXPECT_EQ(mPool.BilinearLookupFixedPoint(5 * 65536 + 0x8000, 0), 5u);
	// Halfway between column 255 and column 0.
	EXPECT_EQ(mPool.BilinearLookupFixedPoint(255 * 65536 + 0x8000, 0), 127u);
	// Whole turns of the table land on the same place.
	EXPECT_EQ(mPool.BilinearLookupFixedPoint(5 * 65536 + 0x8000 + 256 * 65536, 7 * 256 * 65536), 5u);

	FillTable(0);
	T(0, 0) = 255;
	EXPECT_EQ(mPool.BilinearLookupFixedPoint(0, 0), 254u);
}

TEST_F(PoolEffectTest, CausticAlphasFollowTheTableAndTheClock)
{
	struct Case
	{
		const char* mName;
		uint8_t mTable;
		int mCounter;
		int mX;
		int mY;
		uint32_t mAlpha;
	};
	const Case kCases[] = {
		{ "even 200", 200, 0, -1, -1, 59 },
		{ "even 150", 150, 0, -1, -1, 35 },
		{ "even 255", 255, 0, -1, -1, 22 },
		{ "even 255 on tick 7", 255, 7, 3, 3, 23 },
		{ "even 100: too dark for light", 100, 0, -1, -1, 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		FillTable(aCase.mTable);
		// Colour bits of their own, which the update keeps.
		uint32_t* aBits = mPool.causticImage->GetBits();
		for (int i = 0; i < 128 * 64; i++)
			aBits[i] = 0x12000000u | uint32_t(i * 2654435761u) >> 8;
		mPool.poolCounter = aCase.mCounter;
		const int aChanges = mPool.causticImage->mBitsChangedCount;
		mPool.UpdateWaterEffect();
		EXPECT_EQ(mPool.causticImage->mBitsChangedCount, aChanges + 1);
		for (int i = 0; i < 128 * 64; i++)
		{
			const int x = i % 128;
			const int y = i / 128;
			if (aCase.mX >= 0 && (x != aCase.mX || y != aCase.mY))
				continue;
			ASSERT_EQ(aBits[i] >> 24, aCase.mAlpha) << x << "," << y;
			ASSERT_EQ(aBits[i] & 0xFFFFFF, uint32_t(i * 2654435761u) >> 8) << x << "," << y;
		}
	}
}

TEST_F(PoolEffectTest, BordersStayPutAndTheMeshRepeatsWithTheClock)
{
	const Vorla::TRect<int> aWhole(0, 0, 800, 600);
	const auto aStart = Build(12345, false, aWhole);
	for (int aCounter : { 0, 1, 777, 158400, 316799, 2000000000 })
	{
		SCOPED_TRACE(aCounter);
		const auto aMeshes = Build(aCounter, false, aWhole);
		for (const TriVertex(*aMesh)[3] : { aMeshes->mBase, aMeshes->mShading, aMeshes->mCaustic })
			for (int i = 0; i < 16; i++)
				for (int j = 0; j < 6; j++)
				{
					if (i != 0 && i != 15 && j != 0 && j != 5)
						continue;
					const TriVertex& aVertex = VertexOf(aMesh, i, j);
					ASSERT_EQ(aVertex.u, float(i) / 15.0f) << i << "," << j;
					ASSERT_EQ(aVertex.v, float(j) / 5.0f) << i << "," << j;
				}
	}
	// Inside, the water moves; a whole period later it is where it was.
	const auto aLater = Build(12346, false, aWhole);
	EXPECT_NE(VertexOf(aLater->mBase, 3, 2).u, VertexOf(aStart->mBase, 3, 2).u);
	const auto aPeriod = Build(12345 + 316800, false, aWhole);
	EXPECT_EQ(std::memcmp(aPeriod.get(), aStart.get(), sizeof(Meshes)), 0);

	// Places: the pool picture's size for base and shading, the caustic span for the light.
	EXPECT_EQ(VertexOf(aStart->mBase, 15, 5).x, 35.0f + 704.0f);
	EXPECT_EQ(VertexOf(aStart->mShading, 15, 5).y, 279.0f + 150.0f);
	EXPECT_FLOAT_EQ(VertexOf(aStart->mCaustic, 15, 5).x, 45.0f + 15 * 46.933334f);
	EXPECT_EQ(VertexOf(aStart->mCaustic, 2, 3).y, 288.0f + 90.0f);
}

TEST_F(PoolEffectTest, VertexColoursByLayerTimeOfDayAndClip)
{
	const Vorla::TRect<int> aWhole(0, 0, 800, 600);
	struct Case
	{
		int i;
		int j;
		uint32_t mDay;
		uint32_t mNight;
	};
	const Case kCases[] = {
		{ 0, 3, 32, 32 }, { 15, 3, 32, 32 }, { 6, 0, 32, 32 }, { 7, 2, 192, 48 }, { 8, 2, 128, 48 },
		{ 14, 5, 128, 48 }, { 1, 5, 192, 48 },
	};
	const auto aDay = Build(0, false, aWhole);
	const auto aNight = Build(0, true, aWhole);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << aCase.i << "," << aCase.j);
		EXPECT_EQ(VertexOf(aDay->mCaustic, aCase.i, aCase.j).color, aCase.mDay << 24 | 0xFFFFFF);
		EXPECT_EQ(VertexOf(aNight->mCaustic, aCase.i, aCase.j).color, aCase.mNight << 24 | 0xFFFFFF);
		EXPECT_EQ(VertexOf(aDay->mBase, aCase.i, aCase.j).color, 0xFFFFFFFFu);
		EXPECT_EQ(VertexOf(aNight->mShading, aCase.i, aCase.j).color, 0xFFFFFFFFu);
	}

	// A clip ending left of the pool's right part: the vertices past it are white and clear, the
	// first one inside keeps its colour; the clip's right edge itself is outside.
	const auto aClipped = Build(0, false, Vorla::TRect<int>(0, 0, 400, 600));
	for (int i = 0; i < 16; i++)
	{
		const TriVertex& aVertex = VertexOf(aClipped->mCaustic, i, 2);
		const bool anInside = int(aVertex.x) < 400;
		EXPECT_EQ(aVertex.color, anInside ? VertexOf(aDay->mCaustic, i, 2).color : 0x00FFFFFFu) << i;
	}
	// A board moved 100 right: the clip holds screen pixels, the vertices the board's own.
	const auto aMoved = Build(0, false, Vorla::TRect<int>(0, 0, 400, 600), 100);
	for (int i = 0; i < 16; i++)
	{
		const TriVertex& aVertex = VertexOf(aMoved->mCaustic, i, 2);
		EXPECT_EQ(aVertex.color >> 24 != 0, int(aVertex.x) + 100 < 400) << i;
	}
	const auto anEdge = Build(0, false, Vorla::TRect<int>(35, 0, 800, 279));
	EXPECT_EQ(VertexOf(anEdge->mBase, 0, 0).color, 0x00FFFFFFu);
	const auto aCorner = Build(0, false, Vorla::TRect<int>(35, 279, 800, 600));
	EXPECT_EQ(VertexOf(aCorner->mBase, 0, 0).color, 0xFFFFFFFFu);
}

TEST_F(PoolEffectTest, DrawSendsTheThreeLayersAndRecomputesTheLight)
{
	FillTable(200);
	for (bool aNight : { false, true })
	{
		SCOPED_TRACE(aNight ? "night" : "day");
		RecordingImage aScreen(800, 600);
		Vorla::Graphics g(&aScreen);
		const int aChanges = mPool.causticImage->mBitsChangedCount;
		mPool.PoolEffectDraw(&g, aNight);
		const std::vector<DrawCall> aCalls = aScreen.Calls("BltTrianglesTex");
		ASSERT_EQ(aScreen.mCalls.size(), 3u);
		ASSERT_EQ(aCalls.size(), 3u);
		EXPECT_EQ(aCalls[0].mSource, aNight ? Vorla::IMAGE_POOL_BASE_NIGHT : Vorla::IMAGE_POOL_BASE);
		EXPECT_EQ(aCalls[1].mSource, aNight ? Vorla::IMAGE_POOL_SHADING_NIGHT : Vorla::IMAGE_POOL_SHADING);
		EXPECT_EQ(aCalls[2].mSource, mPool.causticImage);
		for (const DrawCall& aCall : aCalls)
			EXPECT_EQ(aCall.mCount, 150);
		EXPECT_EQ(mPool.causticImage->mBitsChangedCount, aChanges + 1);
		EXPECT_EQ(Pixel(10, 10) >> 24, 59u);
	}
}

TEST_F(PoolEffectTest, WithoutARendererOnlyTheStillPictureIsDrawn)
{
	FillTable(200);
	Vorla::VorlaAppBase* const anApp = Vorla::gVorlaAppBase;
	for (bool aNight : { false, true })
	{
		RecordingImage aScreen(800, 600);
		Vorla::Graphics g(&aScreen);
		Vorla::gVorlaAppBase = nullptr;
		mPool.PoolEffectDraw(&g, aNight);
		Vorla::gVorlaAppBase = anApp;
		ASSERT_EQ(aScreen.mCalls.size(), 1u);
		EXPECT_EQ(aScreen.mCalls[0].mSource, aNight ? Vorla::IMAGE_POOL_NIGHT : Vorla::IMAGE_POOL);
		EXPECT_EQ(aScreen.mCalls[0].mX, 34);
		EXPECT_EQ(aScreen.mCalls[0].mY, 278);
	}
	// The light was never computed.
	EXPECT_EQ(Pixel(10, 10), 0xFFFFFFFFu);
}

TEST_F(PoolEffectTest, TheClockWrapsInsteadOfOverflowing)
{
	mPool.poolCounter = INT32_MAX;
	mPool.PoolEffectUpdate();
	EXPECT_EQ(mPool.poolCounter, INT32_MIN);
	// Its caustics still come out of the table.
	FillTable(200);
	mPool.UpdateWaterEffect();
	EXPECT_EQ(Pixel(0, 0) >> 24, 59u);
}

} // namespace
} // namespace TarvonTest
