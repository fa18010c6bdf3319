// Tests of the software triangle path with a recording rasterizer at every table entry: the
// strip order, the four clip limits, the rasterizer index from the flags and pixel format,
// the 16.16 vertices, the texture record and the fan of clipped pieces.
#include "framework/SWTri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "framework/MemoryImage.h"
#include "tests/support/SoftDrawTestKit.h"

using TarvonTest::Argb;
using TarvonTest::Filled;
using TarvonTest::Fixed;
using TarvonTest::gTriCalls;
using TarvonTest::MakeImage;

namespace SWTriTestFile
{
using namespace Vorla;
using namespace Vorla::SWHelper;

// Feeds small vertex strips to SWDrawShape and checks which rasterizer entry was called and with
// what vertices, texture record and colour. Draw supplies defaults for whatever a test does not
// vary, and each rasterizer call adds a record to the global gTriCalls. Records pile up across
// draws, so a test that draws more than once either clears the list in between or expects it to
// stay empty.
class SWTriTest : public TarvonTest::RecordingRasterizerTest
{
protected:
	// Serves only as an address to record: 16 pixels are far fewer than a 100 x 100 clip needs, so
	// a rasterizer that really draws would write past it.
	uint32_t mSurface[16] = {};
	const TRect<int> kClip {0, 0, 100, 100};

	void Draw(std::vector<XYZStruct> theVerts, MemoryImage* theTexture = nullptr, const Color& theColor = Color::White,
		bool blend = false, bool vertexColor = false, int thePixelFormat = 0x8888, TRect<int> theClip = {0, 0, 100, 100})
	{
		SWDrawShape(theVerts.data(), int(theVerts.size()), theTexture, theColor, 0, theClip, mSurface, 400,
			thePixelFormat, blend, vertexColor);
	}
};

// Positions are in pixels, while u and v are fractions of the texture size: 0.5 across a width of
// 8 is texel 4.
XYZStruct V(float x, float y, float u = 0, float v = 0, uint32_t theColor = 0)
{
	return XYZStruct {x, y, u, v, theColor};
}

TEST_F(SWTriTest, StripGivesAlternatingTriangles)
{
	Draw({V(10, 10), V(20, 10), V(10, 20), V(20, 20)});
	ASSERT_EQ(gTriCalls.size(), 2u);
	// The second triangle takes strip vertices 1, 3, 2 rather than 1, 2, 3, which keeps its
	// corners turning the same way as the first.
	const int32_t kExpected[2][3][2] = {{{10, 10}, {20, 10}, {10, 20}}, {{20, 10}, {20, 20}, {10, 20}}};
	for (int t = 0; t < 2; t++)
		for (int k = 0; k < 3; k++)
		{
			EXPECT_EQ(gTriCalls[size_t(t)].mVerts[k].mX, Fixed(kExpected[t][k][0])) << t << " " << k;
			EXPECT_EQ(gTriCalls[size_t(t)].mVerts[k].mY, Fixed(kExpected[t][k][1])) << t << " " << k;
		}
	EXPECT_EQ(gTriCalls[0].mSurface, mSurface);
	EXPECT_EQ(gTriCalls[0].mPitch, 400u);
}

TEST_F(SWTriTest, FewerThanThreeVerticesDrawNothing)
{
	Draw({V(10, 10), V(20, 10)});
	EXPECT_TRUE(gTriCalls.empty());
}

TEST_F(SWTriTest, TrianglesOutsideTheClipCallNothing)
{
	// A clip 100 wide ends at column 99, so 99.5 is already outside although it is below 100.
	const std::vector<std::vector<XYZStruct>> kOutside = {
		{V(-30, 10), V(-1, 10), V(-10, 50)}, // left
		{V(99.5f, 0), V(120, 0), V(99.5f, 50)}, // right of the right limit 99
		{V(10, -9), V(50, -9), V(10, -0.5f)}, // above
		{V(10, 99.5f), V(50, 99.5f), V(10, 200)}, // below
	};
	for (const auto& aTriangle : kOutside)
		Draw(aTriangle);
	EXPECT_TRUE(gTriCalls.empty());
}

TEST_F(SWTriTest, ClippingCutsAtTheLimitsAndInterpolates)
{
	// Crosses the right limit 99: the edge (90, 0) -> (99.5, 0) is cut at x = 99.
	Draw({V(90, 0, 0, 0), V(99.5f, 0, 1, 0), V(90, 10, 0, 1)});
	ASSERT_FALSE(gTriCalls.empty());
	int32_t aMaxX = 0;
	for (const auto& aCall : gTriCalls)
		for (const auto& aVert : aCall.mVerts)
			aMaxX = std::max(aMaxX, aVert.mX);
	EXPECT_EQ(aMaxX, Fixed(99));

	// The left limit halves the edge from colour 0 to 0xFF: each byte truncates 127.5 to 127.
	gTriCalls.clear();
	Draw({V(-10, 0, 0, 0, 0), V(10, 0, 0, 0, 0xFFFFFFFF), V(10, 20, 0, 0, 0xFFFFFFFF)}, nullptr, Color::White, false,
		true);
	ASSERT_FALSE(gTriCalls.empty());
	// Without this flag the checks would pass when no vertex lands on (0, 0). The slanted edge
	// crosses x = 0 at y = 10, so only the top edge can give that corner.
	bool aFound = false;
	for (const auto& aCall : gTriCalls)
		for (const auto& aVert : aCall.mVerts)
			if (aVert.mX == 0 && aVert.mY == 0)
			{
				aFound = true;
				EXPECT_EQ(aVert.mA, 127 << 16);
				EXPECT_EQ(aVert.mR, 127 << 16);
				EXPECT_EQ(aVert.mB, 127 << 16);
			}
	EXPECT_TRUE(aFound);
}

TEST_F(SWTriTest, ClippedPolygonIsDrawnAsAFan)
{
	// A triangle whose three corners are cut off (left, right, top) becomes a hexagon: four pieces.
	Draw({V(50, -10), V(-10, 90), V(110, 90)});
	// The top cut leaves corners at x = 44 and 56, and each side cut leaves two more; six corners
	// make 6 - 2 = 4 triangles.
	ASSERT_EQ(gTriCalls.size(), 4u);
	for (const auto& aCall : gTriCalls)
	{
		EXPECT_EQ(aCall.mVerts[0].mX, gTriCalls[0].mVerts[0].mX);
		EXPECT_EQ(aCall.mVerts[0].mY, gTriCalls[0].mVerts[0].mY);
		for (const auto& aVert : aCall.mVerts)
		{
			EXPECT_GE(aVert.mX, 0);
			EXPECT_LE(aVert.mX, Fixed(99));
			EXPECT_GE(aVert.mY, 0);
			EXPECT_LE(aVert.mY, Fixed(99));
		}
	}
	// Neighbouring pieces share an edge: the third vertex of one is the second of the next.
	for (size_t i = 1; i < gTriCalls.size(); i++)
		EXPECT_EQ(gTriCalls[i].mVerts[1].mX, gTriCalls[i - 1].mVerts[2].mX) << i;
}

TEST_F(SWTriTest, NonFiniteVerticesAreDropped)
{
	// A NaN fails every ordered comparison, so a limit test such as x < 0 would not reject it. A
	// bad texture coordinate also drops the triangle, though its position is fine.
	const float aNaN = std::numeric_limits<float>::quiet_NaN();
	const float anInf = std::numeric_limits<float>::infinity();
	Draw({V(10, 10), V(aNaN, 20), V(30, 40)});
	Draw({V(10, 10), V(anInf, 20), V(30, 40)});
	Draw({V(10, 10), V(20, 20, aNaN, 0), V(30, 40)});
	EXPECT_TRUE(gTriCalls.empty());
}

TEST_F(SWTriTest, IndexFromFlagsAndFormat)
{
	auto anOpaque = Filled(4, 4, Argb(255, 1, 2, 3));
	auto aHalf = Filled(4, 4, Argb(128, 1, 2, 3));
	auto aHoles = MakeImage(2, 1, {Argb(0, 0, 0, 0), Argb(255, 0, 0, 0)});
	struct IndexCase
	{
		const char* mName;
		MemoryImage* mTexture;
		Color mColor;
		bool mBlend;
		bool mVertexColor;
		int mFormat;
		int mIndex;
	};
	// The index is a sum: 0x01 for blend, 0x02 for a colour other than opaque white, 0x04 for
	// vertex colours, 0x10 for a texture, and 0x08 more if that texture has alpha or is blended.
	// Format 0x888 adds 0x20, 0x565 adds 0x40, 0x555 adds 0x60, and 0x8888 or the unknown one
	// nothing. An opaque texture with blend thus gives 0x10 + 0x08 + 0x01 = 0x19.
	const IndexCase kCases[] = {
		{"no texture", nullptr, Color::White, false, false, 0x8888, 0x00},
		{"no texture, blend and colours", nullptr, Color(1, 2, 3), true, true, 0x8888, 0x07},
		{"opaque texture", anOpaque.get(), Color::White, false, false, 0x8888, 0x10},
		{"opaque texture, blend", anOpaque.get(), Color::White, true, false, 0x8888, 0x19},
		{"partial alpha", aHalf.get(), Color::White, false, false, 0x8888, 0x18},
		{"transparent pixels", aHoles.get(), Color::White, false, false, 0x8888, 0x18},
		{"alpha 254 colour", anOpaque.get(), Color(255, 255, 255, 254), false, false, 0x8888, 0x12},
		{"vertex colours", anOpaque.get(), Color::White, false, true, 0x8888, 0x14},
		{"0888", anOpaque.get(), Color::White, false, false, 0x888, 0x30},
		{"0565", anOpaque.get(), Color::White, false, false, 0x565, 0x50},
		{"0555", anOpaque.get(), Color::White, false, false, 0x555, 0x70},
		{"unknown format", anOpaque.get(), Color::White, false, false, 0x4444, 0x10},
	};
	for (const IndexCase& aCase : kCases)
	{
		gTriCalls.clear();
		Draw({V(10, 10), V(20, 10), V(10, 20)}, aCase.mTexture, aCase.mColor, aCase.mBlend, aCase.mVertexColor,
			aCase.mFormat);
		ASSERT_EQ(gTriCalls.size(), 1u) << aCase.mName;
		EXPECT_EQ(gTriCalls[0].mIndex, aCase.mIndex) << aCase.mName;
	}
}

TEST_F(SWTriTest, NullEntryDrawsNothing)
{
	// The two draws below use indices 0x00 and 0x07, both among these 16 untextured entries; a
	// null entry skips the triangle instead of being called.
	for (int i = 0; i < 0x10; i++)
		gDrawTriFunc[i] = nullptr;
	Draw({V(10, 10), V(20, 10), V(10, 20), V(20, 20)});
	Draw({V(10, 10), V(20, 10), V(10, 20)}, nullptr, Color(1, 2, 3), true, true);
	EXPECT_TRUE(gTriCalls.empty());
}

TEST_F(SWTriTest, AddDrawTriFuncStoresAtItsIndex)
{
	for (auto& anEntry : gDrawTriFunc)
		anEntry = nullptr;
	// The first two flags give 0x18, the fourth 0x02 and format 0x565 gives 0x40, which makes
	// 0x5A.
	SWTri_AddDrawTriFunc(true, true, false, true, 0x565, false, &TarvonTest::RecordTri<1000>);
	EXPECT_EQ(gDrawTriFunc[0x5A], &TarvonTest::RecordTri<1000>);
	SWTri_AddDrawTriFunc(false, false, true, false, 0x888, true, &TarvonTest::RecordTri<1001>);
	EXPECT_EQ(gDrawTriFunc[0x25], &TarvonTest::RecordTri<1001>);
	// The same flags as the first call, so this function replaces that one and the count below
	// stays at two.
	SWTri_AddDrawTriFunc(true, true, false, true, 0x565, false, &TarvonTest::RecordTri<1002>);
	EXPECT_EQ(gDrawTriFunc[0x5A], &TarvonTest::RecordTri<1002>);
	int aSet = 0;
	for (auto anEntry : gDrawTriFunc)
		aSet += anEntry != nullptr ? 1 : 0;
	EXPECT_EQ(aSet, 2);
}

TEST_F(SWTriTest, VerticesTextureAndDiffuse)
{
	auto aTexture = Filled(8, 4, Argb(255, 1, 2, 3));
	Draw({V(1.5f, 2.25f, 0.5f, 0.25f, 0x80FF4020), V(20, 10, 1, 0, 0x01020304), V(10, 20, 0, 1, 0)}, aTexture.get(),
		Color(10, 20, 30, 40), false, true);
	ASSERT_EQ(gTriCalls.size(), 1u);
	const auto& aCall = gTriCalls[0];
	const SWVertex& aVert = aCall.mVerts[0];
	EXPECT_EQ(aVert.mX, Fixed(1.5));
	EXPECT_EQ(aVert.mY, Fixed(2.25));
	EXPECT_EQ(aVert.mU, Fixed(4));
	EXPECT_EQ(aVert.mV, Fixed(1));
	EXPECT_EQ(aVert.mA, 0x80 << 16);
	EXPECT_EQ(aVert.mR, 0xFF << 16);
	EXPECT_EQ(aVert.mG, 0x40 << 16);
	EXPECT_EQ(aVert.mB, 0x20 << 16);
	EXPECT_EQ(aCall.mVerts[1].mU, Fixed(8));
	EXPECT_EQ(aCall.mVerts[2].mV, Fixed(4));

	EXPECT_EQ(aCall.mTexture.mBits, aTexture->mBits);
	// The shift is 16 minus log2 of the width, here 16 - 3 = 13, so a 16.16 row number shifted
	// right by it is already multiplied by 8.
	EXPECT_EQ(aCall.mTexture.mVShift, 13);
	EXPECT_EQ(aCall.mTexture.mMaxU, 7 << 16);
	EXPECT_EQ(aCall.mTexture.mMaxV, 3 << 16);
	EXPECT_EQ(aCall.mTexture.mPitch, 8);
	EXPECT_EQ(aCall.mTexture.mTexelCount, 32);
	EXPECT_EQ(aCall.mTexture.mHeight, 4);

	EXPECT_EQ(aCall.mDiffuse.mA, 40);
	EXPECT_EQ(aCall.mDiffuse.mR, 10);
	EXPECT_EQ(aCall.mDiffuse.mG, 20);
	EXPECT_EQ(aCall.mDiffuse.mB, 30);

	auto aNarrow = Filled(1, 3, Argb(255, 1, 2, 3));
	gTriCalls.clear();
	Draw({V(10, 10), V(20, 10), V(10, 20)}, aNarrow.get());
	ASSERT_EQ(gTriCalls.size(), 1u);
	EXPECT_EQ(gTriCalls[0].mTexture.mVShift, 16);
}

TEST_F(SWTriTest, TextureFlagsAreCommittedFirst)
{
	auto aTexture = Filled(2, 2, Argb(255, 1, 2, 3));
	uint32_t aHalf[4] = {Argb(128, 1, 2, 3), Argb(128, 1, 2, 3), Argb(128, 1, 2, 3), Argb(128, 1, 2, 3)};
	aTexture->SetBits(aHalf, 2, 2, false);
	// The flag is still out of date after SetBits; index 0x18 below therefore shows that drawing
	// refreshes it before choosing the entry.
	ASSERT_FALSE(aTexture->mHasAlpha);
	Draw({V(10, 10), V(20, 10), V(10, 20)}, aTexture.get());
	ASSERT_EQ(gTriCalls.size(), 1u);
	EXPECT_EQ(gTriCalls[0].mIndex, 0x18);
}

TEST_F(SWTriTest, EmptyTextureDrawsNothing)
{
	// The image has no pixels. The same triangle is recorded in the tests above, with and without
	// a texture, so the empty image must stop it rather than fall back to untextured drawing.
	MemoryImage anEmpty(nullptr);
	Draw({V(10, 10), V(20, 10), V(10, 20)}, &anEmpty);
	EXPECT_TRUE(gTriCalls.empty());
}

} // namespace SWTriTestFile
