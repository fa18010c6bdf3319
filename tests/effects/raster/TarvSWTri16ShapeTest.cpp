// Quads drawn through the framework's shape drawer onto 5-6-5 and 5-5-5 surfaces reach the
// 16-bit members registered in the framework's triangle table.
#include <gtest/gtest.h>

#include "framework/MemoryImage.h"
#include "tests/effects/raster/SWTri16TestKit.h"

namespace TarvonTest
{
namespace
{

// A 4 x 4 texture of distinct opaque texels drawn 1:1 as a quad at (2, 2) through the shape
// drawer reaches the nearest plain copy of the surface's format: each texel lands on its pixel,
// nothing else is written.
TEST(TarvSWTri16ShapeTest, ShapeDrawerDrawsAQuadOnSixteenBitSurfaces)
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
