// Registration of the family into the framework's triangle table, and one draw through the
// framework's software path: a bilinear matrix blit into a memory image reaches the
// texture-alpha bilinear member.
#include <gtest/gtest.h>

#include "framework/MemoryImage.h"
#include "framework/VorlaMatrix.h"
#include "tests/effects/raster/SWTriTestKit.h"

namespace TarvonTest
{
namespace
{

TEST(TarvSWTriRegistrationTest, EachSlotHoldsTheMemberOfItsName)
{
	Tarv_SWTri_AddAllDrawTriFuncs();
	// The 32-bit half of the table; the 16-bit half has its own test.
	for (int aSlot = 0; aSlot < 0x40; aSlot++)
	{
		Vorla::DrawTriFunc anExpected = nullptr;
		if (aSlot >= 0x10 && aSlot < 0x20)
			anExpected = Member8888(aSlot - 0x10).mFunc;
		EXPECT_EQ(Vorla::gDrawTriFunc[aSlot], anExpected) << "slot " << aSlot;
	}
}

TEST(TarvSWTriRegistrationTest, BilinearMatrixBlitIntoMemoryImage)
{
	Tarv_SWTri_AddAllDrawTriFuncs();
	Vorla::MemoryImage aTexture;
	aTexture.Create(4, 4);
	uint32_t* aTexels = aTexture.GetBits();
	for (int i = 0; i < 16; i++)
		aTexels[i] = 0xFFFFFFFF;
	aTexture.BitsChanged();

	Vorla::MemoryImage aDest;
	aDest.Create(8, 8);
	aDest.Clear();
	Vorla::VorlaMatrix3 anIdentity;
	anIdentity.LoadIdentity();
	aDest.BltMatrix(&aTexture, 4.0f, 4.0f, anIdentity, Vorla::TRect<int>(0, 0, 8, 8), Vorla::Color::White, 0,
		Vorla::TRect<int>(0, 0, 4, 4), true);

	const uint32_t* aPixels = aDest.GetBits();
	for (int y = 0; y < 8; y++)
		for (int x = 0; x < 8; x++)
		{
			const bool anInside = x >= 2 && x <= 5 && y >= 2 && y <= 5;
			EXPECT_EQ(aPixels[y * 8 + x], anInside ? 0xFFFDFDFDu : 0u) << x << "," << y;
		}
}

} // namespace
} // namespace TarvonTest
