// The software triangle family pixel by pixel: the worked values of the tint, the opaque and
// transparency thresholds, the over blend and its zero-divisor case, the fill rule and the
// additive flag, each drawn through the member and through the reference.
#include <gtest/gtest.h>

#include "tests/effects/raster/SWTriTestKit.h"

namespace TarvonTest
{
namespace
{

// Nothing is masked here, so each argument must be 0 to 255. A larger one would spill into the
// channel above it.
constexpr uint32_t Px(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

constexpr uint32_t kWhite = 0xFFFFFFFF;
// One-letter forms of the reference flags, so that a table row can combine them with |. Flags 0
// selects the plain nearest copy.
constexpr int T = REF_TALPHA;
constexpr int M = REF_MOD;
constexpr int G = REF_GLOB;
constexpr int B = REF_BLEND;

// One pixel drawn from a uniform 4 x 4 texture sampled at (u, v) texels.
struct PixelCase
{
	const char* mWhat;
	int mFlags;
	uint32_t mTexel;
	// Texture positions are in texels. With u 0.5, v 4.5 in the 4 x 4 texture the nearest index is
	// 4 * 4 + 0 = 16, the first one past the last texel, which the rows named for it expect to
	// read as black.
	double mU;
	double mV;
	Vorla::SWHelper::SWDiffuse mDiffuse;
	// Packed alpha, red, green, blue. Only the rows with M give a colour here; the others pass 0.
	uint32_t mVertexColor;
	// Value of the destination before the draw. Its alpha matters as well as its colour: the same
	// source gives different results over opaque, half transparent and empty pixels.
	uint32_t mDest;
	uint32_t mExpected;
};

// The colour channels stay at 255, so a row varies only the global alpha.
constexpr Vorla::SWHelper::SWDiffuse Alpha(int a) { return {a, 255, 255, 255}; }
constexpr Vorla::SWHelper::SWDiffuse kOpaque = Alpha(255);

// Rows come in pairs on either side of a threshold. Texel alpha 8 leaves the pixel alone and 9
// draws; 239 blends and 240 is stored opaque. With global alpha the opaque step lies one higher,
// which fits a truncated product: 255 * 240 >> 8 is 239, still a blend, while 255 * 241 >> 8 is
// 240. Bilinear sampling shifts the lower threshold in the same way, because the truncated corner
// weights turn alpha 9 into 8 and alpha 10 into 9.
const PixelCase kPixelCases[] = {
	{"nearest copy, index at texelCount: opaque black", 0, kWhite, 0.5, 4.5, kOpaque, 0, Px(0, 9, 9, 9),
		Px(255, 0, 0, 0)},
	{"nearest copy, texel alpha 0: top byte 0xFF", 0, 0x00123456, 0.5, 0.5, kOpaque, 0, 0, 0xFF123456},
	{"global a128 white over opaque black", G, kWhite, 0.5, 0.5, Alpha(128), 0, Px(255, 0, 0, 0),
		Px(255, 126, 126, 126)},
	{"global a128 over transparent", G, Px(255, 200, 200, 200), 0.5, 0.5, Alpha(128), 0, 0, Px(126, 197, 197, 197)},
	{"global a240 still blends", G, kWhite, 0.5, 0.5, Alpha(240), 0, Px(255, 0, 0, 0), Px(255, 237, 237, 237)},
	{"global a241 writes opaque", G, kWhite, 0.5, 0.5, Alpha(241), 0, Px(255, 0, 0, 0), Px(255, 254, 254, 254)},
	{"global, index outside: black laid over", G, kWhite, 0.5, 4.5, Alpha(128), 0, Px(255, 255, 255, 255),
		Px(255, 127, 127, 127)},
	{"global a0 over transparent: zero divisor leaves the pixel", G, kWhite, 0.5, 0.5, Alpha(0), 0, Px(0, 9, 9, 9),
		Px(0, 9, 9, 9)},
	{"bilinear global a64 over transparent: limited to 255", G | B, kWhite, 1.5, 1.5, Alpha(64), 0, 0,
		Px(62, 255, 255, 255)},
	{"vertex x global: ca 127 from 255 and 128", M | G, kWhite, 0.5, 0.5, Alpha(128), kWhite, Px(255, 0, 0, 0),
		Px(255, 124, 124, 124)},
	{"bilinear vertex x global: ca 127", M | G | B, kWhite, 1.5, 1.5, Alpha(128), kWhite, Px(255, 0, 0, 0),
		Px(255, 124, 124, 124)},
	{"texture alpha 8 skipped", T, Px(8, 128, 192, 255), 0.5, 0.5, kOpaque, 0, Px(255, 32, 64, 128),
		Px(255, 32, 64, 128)},
	{"texture alpha 9 drawn", T, Px(9, 128, 192, 255), 0.5, 0.5, kOpaque, 0, Px(255, 32, 64, 128),
		Px(255, 33, 66, 130)},
	{"texture alpha 239 blends", T, Px(239, 128, 192, 255), 0.5, 0.5, kOpaque, 0, Px(255, 32, 64, 128),
		Px(255, 121, 183, 246)},
	{"texture alpha 240 opaque", T, Px(240, 128, 192, 255), 0.5, 0.5, kOpaque, 0, Px(255, 32, 64, 128),
		Px(255, 128, 192, 255)},
	{"texture a128 over transparent", T, Px(128, 255, 255, 255), 0.5, 0.5, kOpaque, 0, 0, Px(127, 254, 254, 254)},
	{"texture a128 over opaque black", T, Px(128, 255, 255, 255), 0.5, 0.5, kOpaque, 0, Px(255, 0, 0, 0),
		Px(255, 127, 127, 127)},
	{"texture a128 over a128 black", T, Px(128, 255, 255, 255), 0.5, 0.5, kOpaque, 0, Px(128, 0, 0, 0),
		Px(191, 169, 169, 169)},
	{"texture-alpha bilinear, white at a centre", T | B, kWhite, 1.5, 1.5, kOpaque, 0, 0, Px(255, 253, 253, 253)},
	{"texture-alpha bilinear, white midway", T | B, kWhite, 2.0, 2.0, kOpaque, 0, 0, Px(255, 251, 251, 251)},
	{"texture-alpha bilinear, alpha 9: sum 8 skipped", T | B, Px(9, 255, 255, 255), 1.5, 1.5, kOpaque, 0,
		Px(0, 128, 128, 128), Px(0, 128, 128, 128)},
	{"texture-alpha bilinear, alpha 10: sum 9 blends", T | B, Px(10, 255, 255, 255), 1.5, 1.5, kOpaque, 0,
		Px(0, 128, 128, 128), Px(8, 227, 227, 227)},
	{"texture-alpha bilinear, border fades out", T | B, kWhite, 1.75, 3.75, kOpaque, 0, 0, Px(189, 254, 254, 254)},
	{"texture alpha, global a128", T | G, Px(255, 128, 128, 128), 0.5, 0.5, Alpha(128), 0, Px(255, 0, 0, 0),
		Px(255, 63, 63, 63)},
	{"texture alpha, global a1: sa 0 lowers alpha", T | G, Px(128, 255, 255, 255), 0.5, 0.5, Alpha(1), 0,
		Px(255, 16, 32, 48), Px(254, 15, 31, 47)},
	{"texture alpha, global a1 over a128", T | G, Px(128, 255, 255, 255), 0.5, 0.5, Alpha(1), 0,
		Px(128, 16, 32, 48), Px(127, 16, 32, 48)},
	{"texture-alpha bilinear, global a64", T | G | B, kWhite, 1.5, 1.5, Alpha(64), 0, 0, Px(62, 255, 255, 255)},
	{"texture alpha nearest, global a64", T | G, kWhite, 0.5, 0.5, Alpha(64), 0, 0, Px(62, 251, 251, 251)},
};

TEST(TarvSWTriPixelTest, WorkedValuesThroughMemberAndReference)
{
	for (const PixelCase& aCase : kPixelCases)
	{
		SCOPED_TRACE(aCase.mWhat);
		// A new scene for each row keeps the blended result of one row from becoming the
		// destination of the next.
		SWTriScene aScene;
		aScene.SetUniformTexture(4, 4, aCase.mTexel);
		aScene.mDiffuse = aCase.mDiffuse;
		aScene.FillDest(aCase.mDest);
		aScene.CoverUniform(aCase.mU, aCase.mV, aCase.mVertexColor);
		DrawBoth(Member8888(aCase.mFlags), aScene);
		// Texture position and colour are the same across the whole draw, so one covered pixel
		// stands for the row. It is printed in hex to be read against the packed channels.
		EXPECT_EQ(aScene.At(1, 1), aCase.mExpected) << std::hex << aScene.At(1, 1);
	}
}

// A 1:1 bilinear copy of a 4 x 4 opaque texture sampled at the texel centres reproduces every
// texel, edges included, each channel times 254/256.
TEST(TarvSWTriPixelTest, BilinearCopyAtTexelCentres)
{
	std::vector<uint32_t> aTexels;
	// Blue runs from 0 to 15 * 17 = 255, a different value for each texel, so a texel landing on
	// the wrong pixel shows up.
	for (uint32_t i = 0; i < 16; i++)
		aTexels.push_back(Px(255, 255, 60, i * 17));
	SWTriScene aScene;
	aScene.SetTexture(4, 4, aTexels);
	// Pixels are sampled at whole coordinates, so the texture positions start half a texel in:
	// pixel 2 samples u = 2.5, the centre of texel 2.
	const Vorla::SWHelper::SWVertex aQuad[4] = {
		Vertex(0, 0, 0.5, 0.5), Vertex(4, 0, 4.5, 0.5), Vertex(0, 4, 0.5, 4.5), Vertex(4, 4, 4.5, 4.5)};
	// Both triangles share the diagonal from corner 1 to corner 2 and have the same winding.
	const int aTriangles[2][3] = {{0, 1, 2}, {1, 3, 2}};
	for (const auto& aTri : aTriangles)
	{
		for (int k = 0; k < 3; k++)
			aScene.mVerts[k] = aQuad[aTri[k]];
		// The scene is kept between the two draws, so the second triangle completes the picture
		// the first one began.
		DrawBoth(Member8888(B), aScene);
	}
	for (int y = 0; y < 4; y++)
		for (int x = 0; x < 4; x++)
		{
			// Texel 5, at (1, 1), has blue 85, and 85 * 254 >> 8 gives 84.
			const uint32_t aBlue = (uint32_t(y * 4 + x) * 17 * 254) >> 8;
			// Red 255 becomes 253 and green 60 becomes 59 by the same scaling, but alpha is
			// expected as a full 255 because this member writes opaque pixels.
			EXPECT_EQ(aScene.At(x, y), Px(255, 253, 59, aBlue)) << x << "," << y;
		}
	// Column 4 and row 4 lie on the quad's right and bottom edges, which are exclusive, so they
	// must stay cleared.
	EXPECT_EQ(aScene.At(4, 0), 0u);
	EXPECT_EQ(aScene.At(0, 4), 0u);
}

// Which pixels of a 16 x 16 destination a triangle covers, checked to be the same through every
// member: a white opaque draw turns each covered pixel of a cleared destination non-zero.
std::vector<bool> Coverage(const Vorla::SWHelper::SWVertex (&theVerts)[3])
{
	std::vector<bool> aFirst;
	for (const SWTriMember* aMember : Members8888())
	{
		SWTriScene aScene;
		aScene.mDestWidth = 16;
		aScene.mDestHeight = 16;
		// The pitch is in bytes: 16 pixels of 4 bytes. With no slack at the row ends, word y * 16
		// + x of the destination is pixel (x, y).
		aScene.mPitch = 64;
		aScene.FillDest(0);
		aScene.SetUniformTexture(4, 4, kWhite);
		for (int k = 0; k < 3; k++)
		{
			aScene.mVerts[k] = theVerts[k];
			// One interior texel centre for all three vertices keeps bilinear samples away from
			// the texture's border, where they fade out and a covered pixel could look empty.
			aScene.mVerts[k].mU = aScene.mVerts[k].mV = Fixed(1.5);
			// Vertex channels are 16.16 values. Full white keeps the members that multiply by them
			// from fading the draw to nothing.
			aScene.mVerts[k].mA = aScene.mVerts[k].mR = aScene.mVerts[k].mG = aScene.mVerts[k].mB = 255 << 16;
		}
		DrawBoth(*aMember, aScene);
		std::vector<bool> aCovered;
		for (uint32_t aPixel : aScene.mDest)
			aCovered.push_back(aPixel != 0);
		// The first member's coverage becomes the yardstick for the rest. An empty vector marks
		// that none is stored yet, since a stored one has 256 entries.
		if (aFirst.empty())
			aFirst = aCovered;
		EXPECT_TRUE(aCovered == aFirst) << aMember->mName << " covers other pixels";
	}
	return aFirst;
}

// Coordinates must be 0 to 15; the index is not checked.
bool Covered(const std::vector<bool>& theCoverage, int x, int y) { return theCoverage[size_t(y * 16 + x)]; }

bool RowCovered(const std::vector<bool>& theCoverage, int y)
{
	for (int x = 0; x < 16; x++)
		if (Covered(theCoverage, x, y))
			return true;
	return false;
}

bool ColumnCovered(const std::vector<bool>& theCoverage, int x)
{
	for (int y = 0; y < 16; y++)
		if (Covered(theCoverage, x, y))
			return true;
	return false;
}

TEST(TarvSWTriPixelTest, TrianglesBetweenRowCentresOrWithoutWidthDrawNothing)
{
	// Rows are sampled at whole y, and this band from 2.2 to 2.9 falls between rows 2 and 3.
	const Vorla::SWHelper::SWVertex aBand[3] = {Vertex(1, 2.2), Vertex(8, 2.5), Vertex(3, 2.9)};
	// The collinear points run exactly through pixel sample points, so this draws nothing only if
	// a span of zero width stays empty.
	const Vorla::SWHelper::SWVertex aLine[3] = {Vertex(0, 0), Vertex(2, 2), Vertex(4, 4)};
	// Pointers to the whole arrays keep their length of 3 in the type, which the array reference
	// taken by Coverage needs.
	for (const auto* aVerts : {&aBand, &aLine})
	{
		const std::vector<bool> aCoverage = Coverage(*aVerts);
		for (int y = 0; y < 16; y++)
			EXPECT_FALSE(RowCovered(aCoverage, y)) << "row " << y;
	}
}

TEST(TarvSWTriPixelTest, TopAndLeftEdgesInclusiveBottomAndRightExclusive)
{
	// This triangle starts at y = 3 and the next one ends there. Row 3 must go to the first only,
	// so that triangles meeting on an edge neither overlap nor leave a gap.
	const Vorla::SWHelper::SWVertex aFlatTop[3] = {Vertex(2, 3), Vertex(10, 3), Vertex(2, 8)};
	const Vorla::SWHelper::SWVertex aFlatBottom[3] = {Vertex(2, 0), Vertex(10, 3), Vertex(2, 3)};
	// The same check for columns: the two triangles lie on either side of x = 5, and column 5
	// belongs to the one on its right.
	const Vorla::SWHelper::SWVertex aLeftEdge[3] = {Vertex(5, 1), Vertex(5, 9), Vertex(12, 1)};
	const Vorla::SWHelper::SWVertex aRightEdge[3] = {Vertex(5, 1), Vertex(5, 9), Vertex(0, 1)};

	std::vector<bool> aCoverage = Coverage(aFlatTop);
	EXPECT_TRUE(RowCovered(aCoverage, 3));
	EXPECT_FALSE(RowCovered(aCoverage, 2));
	aCoverage = Coverage(aFlatBottom);
	EXPECT_TRUE(RowCovered(aCoverage, 2));
	EXPECT_FALSE(RowCovered(aCoverage, 3));
	aCoverage = Coverage(aLeftEdge);
	EXPECT_TRUE(ColumnCovered(aCoverage, 5));
	EXPECT_FALSE(ColumnCovered(aCoverage, 4));
	aCoverage = Coverage(aRightEdge);
	EXPECT_TRUE(ColumnCovered(aCoverage, 4));
	EXPECT_FALSE(ColumnCovered(aCoverage, 5));
}

TEST(TarvSWTriPixelTest, AdditiveFlagSetDrawsNothing)
{
	for (const SWTriMember* aMember : Members8888())
	{
		// Flag 0 is the control: without it, a member that never draws would pass. Value 2 shows
		// that nonzero values other than 1 count as set too.
		for (uint8_t aFlag : {uint8_t(0), uint8_t(1), uint8_t(2)})
		{
			SCOPED_TRACE(aMember->mName);
			SWTriScene aScene;
			aScene.SetUniformTexture(4, 4, kWhite);
			aScene.CoverUniform(1.5, 1.5, kWhite);
			gTarvTriangleDrawAdditive = aFlag;
			DrawBoth(*aMember, aScene);
			// The flag is a global shared with the other tests, so it is cleared straight after
			// the draw, before the checks.
			gTarvTriangleDrawAdditive = 0;
			if (aFlag != 0)
			{
				EXPECT_TRUE(aScene.mDest == std::vector<uint32_t>(aScene.mDest.size(), 0)) << "flag " << int(aFlag);
			}
			else
			{
				EXPECT_NE(aScene.At(1, 1), 0u);
			}
		}
	}
}

} // namespace
} // namespace TarvonTest
