// The bilinear texel filter on its own: weights just under one, alpha weighting, corners
// outside the texture adding nothing, and the floor of sample points left of the first column.
// Each value is checked on the family's filter and on the reference's.
#include <gtest/gtest.h>

#include "effects/raster/TarvSWTriScan.h"
#include "tests/effects/raster/SWTriTestKit.h"

namespace TarvonTest
{
namespace
{

uint32_t RefPacked(uint32_t u, uint32_t v, const Vorla::SWHelper::SWTextureInfo& theTexture)
{
	const RefFiltered aFiltered = RefFilter(u, v, theTexture);
	return (aFiltered.mAlpha << 24) | (aFiltered.mChannel[0] << 16) | (aFiltered.mChannel[1] << 8) |
		aFiltered.mChannel[2];
}

// Both filters at (u, v) texels (16.16), with the family's result returned.
uint32_t Filter(const SWTriScene& theScene, int32_t u, int32_t v)
{
	const uint32_t aResult = TarvSWTri::BilinearTexel(uint32_t(u), uint32_t(v), theScene.mTexture);
	EXPECT_EQ(aResult, RefPacked(uint32_t(u), uint32_t(v), theScene.mTexture)) << "at " << u << "," << v;
	return aResult;
}

struct FilterCase
{
	const char* mWhat;
	uint32_t mTexel; // a uniform 4 x 4 texture
	double mU;
	double mV;
	uint32_t mExpected;
};

const FilterCase kFilterCases[] = {
	{"opaque white at a texel centre", 0xFFFFFFFF, 1.5, 1.5, 0xFEFDFDFD},
	{"opaque white midway between four texels", 0xFFFFFFFF, 2.0, 2.0, 0xFCFBFBFB},
	{"colour weighted by its alpha", 0x80402010, 1.5, 1.5, 0x7F1F0F07},
	{"alpha 0 everywhere", 0x00FFFFFF, 2.25, 1.75, 0},
	{"upper row past the texture", 0xFFFFFFFF, 1.5, 4.5, 0},
	{"upper row far past the texture", 0xFFFFFFFF, 1.5, 7.25, 0},
	{"top-left corner: a quarter of texel 0", 0xFFFFFFFF, 0.0, 0.0, 0x3F3E3E3E},
	{"below the last row: the upper half only", 0xFFFFFFFF, 1.5, 4.0, 0x7F7E7E7E},
};

TEST(TarvSWTriFilterTest, WorkedValues)
{
	for (const FilterCase& aCase : kFilterCases)
	{
		SCOPED_TRACE(aCase.mWhat);
		SWTriScene aScene;
		aScene.SetUniformTexture(4, 4, aCase.mTexel);
		EXPECT_EQ(Filter(aScene, Fixed(aCase.mU), Fixed(aCase.mV)), aCase.mExpected);
	}
}

// In a 4 x 2 texture the last texel of row 0 is opaque red, the first of row 1 opaque green,
// the rest transparent. Sampled on row 1, a sample point just left of column 0 takes column -1
// (reaching the red texel at the end of row 0) as its left column, so the two opaque texels
// carry all the weight; exactly at column 0 only green is left of the point.
TEST(TarvSWTriFilterTest, SamplePointsLeftOfTheFirstColumnTakeColumnMinusOne)
{
	std::vector<uint32_t> aTexels(8, 0x00FFFFFF);
	aTexels[3] = 0xFFFF0000;
	aTexels[4] = 0xFF00FF00;
	SWTriScene aScene;
	aScene.SetTexture(4, 2, aTexels);
	const int32_t aRowCentre = Fixed(1.5);
	for (int32_t aSu = -65535; aSu <= -1; aSu++)
	{
		const uint32_t aResult = Filter(aScene, aSu + 0x8000, aRowCentre);
		if ((aResult >> 24) < 253)
		{
			ADD_FAILURE() << "su " << aSu << " gives alpha " << (aResult >> 24);
			break;
		}
	}
	EXPECT_EQ(Filter(aScene, 0x8000 - 65535, aRowCentre), 0xFEFD0000u);
	EXPECT_EQ(Filter(aScene, 0x8000, aRowCentre), 0xFE00FD00u);
}

} // namespace
} // namespace TarvonTest
