// Registration of the 16-bit members into the framework's triangle table, and quads drawn
// through the framework's shape drawer onto 5-6-5 and 5-5-5 surfaces.
#include <gtest/gtest.h>

#include <set>

#include "framework/MemoryImage.h"
#include "tests/effects/raster/SWTri16TestKit.h"

namespace TarvonTest
{
namespace
{

TEST(TarvSWTri16RegistrationTest, SixteenBitSlotsHoldTheMembersOfTheirNames)
{
	Tarv_SWTri_AddAllDrawTriFuncs();
	for (int aSlot = 0x40; aSlot < 0x80; aSlot++)
	{
		SCOPED_TRACE(testing::Message() << "slot 0x" << std::hex << aSlot);
		const int aFormat = aSlot < 0x60 ? 0x565 : 0x555;
		const int aFlags = aSlot & 0x0F;
		if ((aSlot & 0x10) == 0)
			EXPECT_EQ(Vorla::gDrawTriFunc[aSlot], nullptr);
		else
			EXPECT_EQ(Vorla::gDrawTriFunc[aSlot], Member16(aFormat, aFlags).mFunc);
	}
}

TEST(TarvSWTri16RegistrationTest, NoTwinInAnySlotAndOnlyFamilySlotsFilled)
{
	Tarv_SWTri_AddAllDrawTriFuncs();
	int aTwins = 0;
	for (const SWTriMember* aMember : Members16())
	{
		if (!aMember->mTwin)
			continue;
		aTwins++;
		for (Vorla::DrawTriFunc aFunc : Vorla::gDrawTriFunc)
			EXPECT_NE(aFunc, aMember->mFunc) << aMember->mName;
	}
	EXPECT_EQ(aTwins, 14);
	EXPECT_EQ(Members16().size(), 46u);

	std::set<int> aFilled;
	for (int aSlot = 0; aSlot < 128; aSlot++)
		if (Vorla::gDrawTriFunc[aSlot] != nullptr)
			aFilled.insert(aSlot);
	std::set<int> anExpected;
	for (int aBase : {0x10, 0x50, 0x70})
		for (int i = 0; i < 16; i++)
			anExpected.insert(aBase + i);
	EXPECT_TRUE(aFilled == anExpected) << aFilled.size() << " slots filled";
}

// A 4 x 4 texture of distinct opaque texels drawn 1:1 as a quad at (2, 2) through the shape
// drawer reaches the nearest plain copy of the surface's format: each texel lands on its pixel,
// nothing else is written.
TEST(TarvSWTri16RegistrationTest, ShapeDrawerDrawsAQuadOnSixteenBitSurfaces)
{
	Tarv_SWTri_AddAllDrawTriFuncs();
	Vorla::MemoryImage aTexture;
	aTexture.Create(4, 4);
	uint32_t* aTexels = aTexture.GetBits();
	for (uint32_t i = 0; i < 16; i++)
		aTexels[i] = 0xFF000000u | ((i % 4) * 80u) << 16 | ((i / 4) * 80u) << 8 | 0x88u;
	aTexture.BitsChanged();

	for (int aFormat : {0x565, 0x555})
	{
		SCOPED_TRACE(testing::Message() << "format 0x" << std::hex << aFormat);
		constexpr int kSize = 8;
		const uint16_t kBackground = 0x8421;
		std::vector<uint16_t> aSurface(kSize * kSize, kBackground);
		Vorla::SWHelper::XYZStruct aStrip[4] = {
			{2, 2, 0, 0, 0xFFFFFFFF}, {6, 2, 1, 0, 0xFFFFFFFF}, {2, 6, 0, 1, 0xFFFFFFFF}, {6, 6, 1, 1, 0xFFFFFFFF}};
		Vorla::SWHelper::SWDrawShape(aStrip, 4, &aTexture, Vorla::Color::White, 0, Vorla::TRect<int>(0, 0, 8, 8),
			aSurface.data(), kSize * 2, aFormat, false, false);
		for (int y = 0; y < kSize; y++)
			for (int x = 0; x < kSize; x++)
			{
				uint32_t anExpected = kBackground;
				if (x >= 2 && x < 6 && y >= 2 && y < 6)
				{
					const uint32_t r = uint32_t(x - 2) * 80, g = uint32_t(y - 2) * 80, b = 0x88;
					anExpected = aFormat == 0x565 ? (r >> 3) << 11 | (g >> 2) << 5 | b >> 3
												  : (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
				}
				EXPECT_EQ(aSurface[size_t(y * kSize + x)], anExpected) << x << "," << y;
			}
	}
}

} // namespace
} // namespace TarvonTest
