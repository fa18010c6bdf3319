// The 16-bit members pixel by pixel: worked values of the word conversion, the filter, the
// tints, the alpha bands and the fades, for 5-6-5 and 5-5-5 words, each drawn through the member
// and through the 16-bit reference; and the absence of carries between fields in every blend.
#include <gtest/gtest.h>

#include "effects/raster/TarvSWTriScan.h"
#include "tests/effects/raster/SWTri16TestKit.h"

namespace TarvonTest
{
namespace
{

using Vorla::SWHelper::SWDiffuse;

constexpr uint32_t kWhite = 0xFFFFFFFF;
// Short names for the reference's flag bits, so that a table row can join them with |. A row with
// none of T, M and G is a plain copy, nearest with 0 and bilinear with B alone.
constexpr int T = REF_TALPHA;
constexpr int M = REF_MOD;
constexpr int G = REF_GLOB;
constexpr int B = REF_BLEND;
// Bit 16 is set, so no 16-bit word can equal it. The expected values are held in 32 bits to leave
// room for this marker.
constexpr uint32_t kNone = 0x10000; // no expectation for this format

// Alpha comes first, then red, green and blue. The colours default to 255, so Global(128) changes
// the alpha alone, while a tint has to spell out all four values.
constexpr SWDiffuse Global(int a, int r = 255, int g = 255, int b = 255) { return {a, r, g, b}; }
constexpr SWDiffuse kWhiteGlobal = Global(255);

// One pixel drawn from a uniform 4 x 4 texture sampled at (u, v) texels, in both formats.
struct PixelCase
{
	const char* mWhat;
	int mFlags;
	// Alpha in the top byte, then red, green and blue: 0x80FF0000 is red at alpha 128.
	uint32_t mTexel;
	// In texels, with centres at .5. For the bilinear members 1.5 lands on one texel and 2.0
	// midway between two. With four rows of four texels, v = 4.5 lies in row 4, whose first index
	// 4 * 4 + 0 = 16 equals the texel count, so it is the nearest position just past the texture.
	double mU;
	double mV;
	SWDiffuse mDiffuse;
	// Laid out like the texel. Rows without M leave it 0, so a member that wrongly applied the
	// vertex colour would show up as a dark or faded pixel.
	uint32_t mVertexColor;
	// Each format has its own starting word, because white is 0xFFFF in one and 0x7FFF in the
	// other, and because bit 15 belongs to red in 5-6-5 but to no field in 5-5-5.
	uint16_t mDest565;
	uint32_t mExpected565;
	uint16_t mDest555;
	uint32_t mExpected555;
};

// Opaque words keep the top bits of each channel: 0x123456 gives 0x12 >> 3 = 2, 0x34 >> 2 = 13 and
// 0x56 >> 3 = 10, packed as 0x11AA; in 5-5-5 green is 0x34 >> 3 = 6 and the word 0x08CA. At alpha
// 0 a tinted draw still fades the destination: 31 * 31 / 32 rounds down to 30 and 63 * 31 / 32 to
// 61, hence 0xF7BE. Many rows stand in pairs on either side of a band's edge, and the edge depends
// on the flags: the opaque band starts at 240 for T, 241 for G and 249 for M | G.
const PixelCase kPixelCases[] = {
	// Plain copies.
	{"copy: white", 0, kWhite, 0.5, 0.5, kWhiteGlobal, 0, 0, 0xFFFF, 0, 0x7FFF},
	{"copy: 248, 252, 248 is white", 0, 0xFFF8FCF8, 0.5, 0.5, kWhiteGlobal, 0, 0, 0xFFFF, 0, 0x7FFF},
	{"copy: 7, 3, 7 is black", 0, 0xFF070307, 0.5, 0.5, kWhiteGlobal, 0, 0xFFFF, 0, 0x7FFF, 0},
	{"copy: index at the texel count writes black", 0, kWhite, 0.5, 4.5, kWhiteGlobal, 0, 0x1234, 0, 0x1234, 0},
	{"copy: alpha dropped", 0, 0x00FFFFFF, 0.5, 0.5, kWhiteGlobal, 0, 0, 0xFFFF, 0, 0x7FFF},
	{"bilinear copy: white at a centre", B, kWhite, 1.5, 1.5, kWhiteGlobal, 0, 0, 0xFFFF, 0, 0x7FFF},
	{"bilinear copy: alpha 0 draws black", B, 0x00FFFFFF, 1.5, 1.5, kWhiteGlobal, 0, 0x1234, 0, 0x1234, 0},
	// Global colour.
	{"global white is not neutral", G, 0xFF080808, 0.5, 0.5, kWhiteGlobal, 0, 0, 0x0020, 0, 0x0000},
	{"global tint 255, 128, 0", G, kWhite, 0.5, 0.5, Global(255, 255, 128, 0), 0, 0, 0xFBE0, 0, 0x7DE0},
	{"global tint over 0x80808080", G, 0x80808080, 0.5, 0.5, Global(255, 128, 128, 128), 0, 0, 0x4208, 0, 0x2108},
	{"global alpha 240 blends over black", G, kWhite, 0.5, 0.5, Global(240), 0, 0, 0xEF7D, 0, 0x77BD},
	{"global alpha 240 blends over white", G, kWhite, 0.5, 0.5, Global(240), 0, 0xFFFF, 0xF7DE, 0x7FFF, 0x7BDE},
	{"global alpha 241 is opaque", G, kWhite, 0.5, 0.5, Global(241), 0, 0x1234, 0xFFFF, 0x1234, 0x7FFF},
	{"global alpha 0 fades by 31/32", G, kWhite, 0.5, 0.5, Global(0), 0, 0xFFFF, 0xF7BE, 0xFFFF, 0x7BDE},
	{"global alpha 0 clears the lowest fields", G, kWhite, 0.5, 0.5, Global(0), 0, 0x0821, 0, 0x0421, 0},
	{"global alpha 128, red texel", G, 0xFFFF0000, 0.5, 0.5, Global(128), 0, 0xFFFF, 0xF3EF, 0x7FFF, 0x79EF},
	{"global alpha 128, outside: faded only", G, kWhite, 0.5, 4.5, Global(128), 0, 0xFFFF, 0x7BEF, 0x7FFF, 0x3DEF},
	{"global alpha 241, outside: black", G, kWhite, 0.5, 4.5, Global(241), 0, 0xFFFF, 0, 0x7FFF, 0},
	{"bilinear global white", G | B, kWhite, 2.0, 2.0, kWhiteGlobal, 0, 0, 0xFFDF, 0, 0x7FFF},
	{"bilinear global alpha 241 scales by it", G | B, kWhite, 1.5, 1.5, Global(241), 0, 0, 0xEF7D, 0, 0x77BD},
	{"bilinear global alpha 128 over white", G | B, kWhite, 1.5, 1.5, Global(128), 0, 0xFFFF, 0xF7DE, 0x7FFF,
		0x7BDE},
	// Vertex colour.
	{"vertex white", M, kWhite, 0.5, 0.5, kWhiteGlobal, kWhite, 0, 0xFFFF, 0, 0x7FFF},
	{"vertex alpha 240 over black", M, kWhite, 0.5, 0.5, kWhiteGlobal, 0xF0FFFFFF, 0, 0xEF7D, 0, 0x77BD},
	{"bilinear vertex alpha 240 over black", M | B, kWhite, 1.5, 1.5, kWhiteGlobal, 0xF0FFFFFF, 0, 0xEF7D, 0,
		0x77BD},
	{"bilinear vertex alpha 241 scales by it", M | B, kWhite, 1.5, 1.5, kWhiteGlobal, 0xF1FFFFFF, 0, 0xEF7D, 0,
		0x77BD},
	{"vertex alpha 0 fades, bit 15 cleared", M, kWhite, 0.5, 0.5, kWhiteGlobal, 0x00FFFFFF, 0xFFFF, 0xF7BE, 0xFFFF,
		0x7BDE},
	{"vertex: texel alpha 0 drawn at full colour", M, 0x00FFFFFF, 0.5, 0.5, kWhiteGlobal, kWhite, 0, 0xFFFF, 0,
		0x7FFF},
	// Vertex and global colour.
	{"vertex x global: factors 253", M | G, kWhite, 0.5, 0.5, kWhiteGlobal, kWhite, 0, 0xFFFF, 0, 0x7FFF},
	{"vertex x global: colour 128 enters twice", M | G, kWhite, 0.5, 0.5, Global(255, 128, 128, 128), kWhite, 0,
		0x39E7, 0, 0x1CE7},
	{"vertex x global: all 128 over black", M | G, kWhite, 0.5, 0.5, Global(128, 128, 128, 128), kWhite, 0, 0x0861,
		0, 0x0421},
	{"bilinear vertex x global: all 128 over black", M | G | B, kWhite, 1.5, 1.5, Global(128, 128, 128, 128), kWhite,
		0, 0x0861, 0, 0x0421},
	{"vertex x global: alpha 249 is opaque", M | G, kWhite, 0.5, 0.5, Global(249), kWhite, 0, 0xFFFF, 0, 0x7FFF},
	{"vertex x global: alpha 248 blends", M | G, kWhite, 0.5, 0.5, Global(248), kWhite, 0, 0xEF5D, 0, kNone},
	{"bilinear vertex x global: white", M | G | B, kWhite, 1.5, 1.5, kWhiteGlobal, kWhite, 0, 0xF7BE, 0, 0x7BDE},
	{"vertex x global, outside, alpha 128", M | G, kWhite, 0.5, 4.5, Global(128), kWhite, 0xFFFF, 0xBDF7, 0, kNone},
	// Texture alpha.
	{"texture alpha 8 is skipped", T, 0x08FFFFFF, 0.5, 0.5, kWhiteGlobal, 0, 0x1234, 0x1234, 0x8123, 0x8123},
	{"texture alpha 9 blends", T, 0x09FFFFFF, 0.5, 0.5, kWhiteGlobal, 0, 0, 0x0841, 0, 0x0421},
	{"texture alpha 128, red", T, 0x80FF0000, 0.5, 0.5, kWhiteGlobal, 0, 0xFFFF, 0xEBAE, 0xFFFF, 0x75CE},
	{"texture alpha 128, grey over black", T, 0x80808080, 0.5, 0.5, kWhiteGlobal, 0, 0, 0x4208, 0, 0x2108},
	{"texture alpha 239 blends", T, 0xEFFFFFFF, 0.5, 0.5, kWhiteGlobal, 0, 0xFFFF, 0xF7DE, 0x7FFF, 0x7BDE},
	{"texture alpha 240 is opaque", T, 0xF0123456, 0.5, 0.5, kWhiteGlobal, 0, 0xFFFF, 0x11AA, 0xFFFF, 0x08CA},
	{"texture alpha 128, black, over bit 15", T, 0x80000000, 0.5, 0.5, kWhiteGlobal, 0, 0, kNone, 0x8000, 0x0000},
	{"texture alpha 128, black, over white", T, 0x80000000, 0.5, 0.5, kWhiteGlobal, 0, 0, kNone, 0xFFFF, 0x39CE},
	{"texture alpha, outside: unchanged", T, kWhite, 0.5, 4.5, kWhiteGlobal, 0, 0x1234, 0x1234, 0x8123, 0x8123},
	{"bilinear alpha 10 blends at a centre", T | B, 0x0AFFFFFF, 1.5, 1.5, kWhiteGlobal, 0, 0, 0x0841, 0, 0x0421},
	{"bilinear alpha 10 is skipped midway", T | B, 0x0AFFFFFF, 2.0, 2.0, kWhiteGlobal, 0, 0x1234, 0x1234, 0x8123,
		0x8123},
	{"bilinear alpha 9 is skipped at a centre", T | B, 0x09FFFFFF, 1.5, 1.5, kWhiteGlobal, 0, 0x1234, 0x1234, 0x8123,
		0x8123},
	{"bilinear white midway", T | B, kWhite, 2.0, 2.0, kWhiteGlobal, 0, 0, 0xFFDF, 0, 0x7FFF},
	{"bilinear alpha 241 is opaque and darker", T | B, 0xF1FFFFFF, 1.5, 1.5, kWhiteGlobal, 0, 0x1234, 0xEF7D, 0x1234,
		0x77BD},
	{"bilinear alpha 240 blends", T | B, 0xF0FFFFFF, 1.5, 1.5, kWhiteGlobal, 0, 0xFFFF, 0xF7DE, 0, kNone},
	// Texture alpha with global colour.
	{"alpha x global: 241 is opaque", T | G, 0xF1123456, 0.5, 0.5, kWhiteGlobal, 0, 0xFFFF, 0x118A, 0xFFFF, 0x08CA},
	{"alpha x global: 240 blends", T | G, 0xF0FFFFFF, 0.5, 0.5, kWhiteGlobal, 0, 0, 0xEF7D, 0x8000, 0x77BD},
	{"alpha x global: global alpha 128", T | G, 0x80FF0000, 0.5, 0.5, Global(128), 0, 0xFFFF, 0xEDB6, 0xFFFF, 0x76D6},
	{"bilinear alpha x global: global alpha 128", T | G | B, 0x80FF0000, 1.5, 1.5, Global(128), 0, 0xFFFF, 0xF5F7,
		0xFFFF, 0x7AF7},
	{"bilinear alpha x global: 241 blends", T | G | B, kWhite, 1.5, 1.5, Global(241), 0, 0xFFFF, 0xF7DE, 0xFFFF,
		0x7BDE},
	{"bilinear alpha x global: 242 is opaque", T | G | B, kWhite, 1.5, 1.5, Global(242), 0, 0x1234, 0xEF7D, 0x1234,
		0x77BD},
	{"alpha x global: global alpha 0 still fades", T | G, kWhite, 0.5, 0.5, Global(0), 0, 0x7FFF, 0x77BE, 0x7FFF,
		0x7BDE},
	{"alpha x global: texel 8 skipped", T | G, 0x08FFFFFF, 0.5, 0.5, Global(0), 0, 0x1234, 0x1234, 0x8000, 0x8000},
	{"alpha x global: tint replaces red", T | G, kWhite, 0.5, 0.5, Global(255, 0, 255, 255), 0, 0xFFFF, 0x07FF,
		0xFFFF, 0x03FF},
	// Texture alpha with vertex colour, and with both colours.
	{"alpha x vertex: alpha 9 over 0x1234", T | M, 0x09FFFFFF, 0.5, 0.5, kWhiteGlobal, kWhite, 0x1234, 0x0A12, 0,
		kNone},
	{"alpha x vertex: 240 still blends", T | M, 0xF0FFFFFF, 0.5, 0.5, kWhiteGlobal, kWhite, 0, 0xEF7D, 0, 0x77BD},
	{"alpha x vertex: 241 is opaque", T | M, 0xF1FFFFFF, 0.5, 0.5, kWhiteGlobal, kWhite, 0x8000, 0xFFFF, 0x8000,
		0x7FFF},
	{"bilinear alpha x vertex: white midway", T | M | B, kWhite, 2.0, 2.0, kWhiteGlobal, kWhite, 0, 0xFFDF, 0, 0x7FFF},
	{"alpha x vertex: vertex alpha 0 fades", T | M, kWhite, 0.5, 0.5, kWhiteGlobal, 0x00FFFFFF, 0xFFFF, 0xF7BE, 0xFFFF,
		0x7BDE},
	{"bilinear alpha x both: white, fields 30, 61, 30", T | M | G | B, kWhite, 1.5, 1.5, kWhiteGlobal, kWhite, 0,
		0xF7BE, 0, 0x7BDE},
	{"alpha x both: 128 over black, fields 1, 3, 1", T | M | G, kWhite, 0.5, 0.5, Global(128, 128, 128, 128), kWhite,
		0, 0x0861, 0, 0x0421},
	{"bilinear alpha x both: 128 over black", T | M | G | B, kWhite, 1.5, 1.5, Global(128, 128, 128, 128), kWhite, 0,
		0x0861, 0, 0x0421},
	{"alpha x both: factor 253, alpha 242 blends", T | M | G, 0xF2FFFFFF, 0.5, 0.5, kWhiteGlobal, kWhite, 0, 0xEF5D,
		0, 0x77BD},
	{"alpha x both: factor 253, alpha 243 is opaque", T | M | G, 0xF3FFFFFF, 0.5, 0.5, kWhiteGlobal, kWhite, 0,
		0xFFFF, 0, 0x7FFF},
	{"alpha x both: alpha 9 over white", T | M | G, 0x09FFFFFF, 0.5, 0.5, kWhiteGlobal, kWhite, 0xFFFF, 0xEF9D,
		0x7FFF, 0x77BD},
	{"bilinear alpha x both: alpha 10 over white", T | M | G | B, 0x0AFFFFFF, 1.5, 1.5, kWhiteGlobal, kWhite, 0xFFFF,
		0xEF9D, 0x7FFF, 0x77BD},
};

// The two checks cover different mistakes: DrawBoth16 holds the member to the reference, and the
// table value catches an error that both of them share.
TEST(TarvSWTri16PixelTest, WorkedValuesThroughMemberAndReference)
{
	for (const PixelCase& aCase : kPixelCases)
	{
		for (int aFormat : {0x565, 0x555})
		{
			const uint32_t anExpected = aFormat == 0x565 ? aCase.mExpected565 : aCase.mExpected555;
			if (anExpected == kNone)
				continue;
			SCOPED_TRACE(testing::Message() << aCase.mWhat << std::hex << ", format " << aFormat);
			// A fresh scene for each format, so that a word written by the first draw cannot serve
			// as the second one's destination.
			SWTri16Scene aScene;
			aScene.SetUniformTexture(4, 4, aCase.mTexel);
			aScene.mDiffuse = aCase.mDiffuse;
			aScene.FillDest(aFormat == 0x565 ? aCase.mDest565 : aCase.mDest555);
			aScene.CoverUniform(aCase.mU, aCase.mV, aCase.mVertexColor);
			DrawBoth16(Member16(aFormat, aCase.mFlags), aScene);
			// Texture, colours and position are uniform, so one covered pixel stands for them all.
			// The word is streamed again in hex because gtest prints the operands in decimal.
			EXPECT_EQ(aScene.At(1, 1), anExpected) << std::hex << aScene.At(1, 1);
		}
	}
}

// A red interpolant of -1 at every vertex reads as 65535: the tint wraps to 255 wherever the
// texel's red is not 0.
TEST(TarvSWTri16PixelTest, ColourInterpolantBelowZeroIsNotClamped)
{
	SWTri16Scene aScene;
	// Red 1 is the smallest value that shows the wrap: 1 * 65535 / 256 rounds down to 255, which
	// becomes the red field 31, or 0xF800. Green and blue are multiplied by a vertex colour of 0
	// and stay 0, and the vertex alpha of 255 keeps the destination out of the result.
	aScene.SetUniformTexture(4, 4, 0xFF010101);
	aScene.CoverUniform(0.5, 0.5, 0xFF000000);
	// This must follow CoverUniform, which sets the vertex colours. In 16.16, -1 is the smallest
	// step below 0, and giving it to all three vertices keeps the interpolant at that value over
	// the whole triangle.
	for (auto& aVert : aScene.mVerts)
		aVert.mR = -1;
	DrawBoth16(Member16(0x565, M), aScene);
	EXPECT_EQ(aScene.At(1, 1), 0xF800) << std::hex << aScene.At(1, 1);
}

// A sample checked as the filter's 32-bit result, before any tint, blend or word conversion, so a
// failure here points at the filter itself.
struct FilterCase
{
	const char* mWhat;
	uint32_t mTexel; // a uniform 4 x 4 texture
	double mU;
	double mV;
	uint32_t mExpected;
};

// The expected colours fit channel * filtered alpha / 256, rounded down. At a centre alpha 255
// comes out as 254, and 255 * 254 / 256 gives 253, hence 0xFEFDFDFD. Midway, each of the four
// texels adds a quarter of 255 rounded down to 63, so alpha is 252 and the colour 251. These
// losses explain the bilinear rows above: texel alpha 10 arrives as 9 at a centre and blends, but
// as 4 * 2 = 8 midway and is skipped. Texels past the last row add nothing, so at v = 4.0 only
// half remains.
const FilterCase kFilterCases[] = {
	{"opaque white at a texel centre", kWhite, 1.5, 1.5, 0xFEFDFDFD},
	{"opaque white midway between four texels", kWhite, 2.0, 2.0, 0xFCFBFBFB},
	{"colour weighted by its alpha", 0x80402010, 1.5, 1.5, 0x7F1F0F07},
	{"alpha 0 everywhere", 0x00FFFFFF, 2.25, 1.75, 0},
	{"upper row past the texture", kWhite, 1.5, 4.5, 0},
	{"top-left corner: a quarter of texel 0", kWhite, 0.0, 0.0, 0x3F3E3E3E},
	{"below the last row: the upper half only", kWhite, 1.5, 4.0, 0x7F7E7E7E},
};

// The 16-bit reference's filter and the family's give the filter's worked values.
TEST(TarvSWTri16PixelTest, FilterWorkedValues)
{
	for (const FilterCase& aCase : kFilterCases)
	{
		SCOPED_TRACE(aCase.mWhat);
		SWTri16Scene aScene;
		aScene.SetUniformTexture(4, 4, aCase.mTexel);
		// 16.16 texel positions, so 1.5 becomes 0x18000.
		const uint32_t u = uint32_t(Fixed(aCase.mU)), v = uint32_t(Fixed(aCase.mV));
		EXPECT_EQ(TarvSWTri::BilinearTexel(u, v, aScene.mTexture), aCase.mExpected);
		EXPECT_EQ(RefFilter16(u, v, aScene.mTexture), aCase.mExpected);
	}
}

// For every blending member and every alpha 0..255 of the colour that decides its band, white
// over the brightest destination: where the pixel blends (it differs from the same draw over
// black and was not skipped), every field of the sum is at least the source's field and at most
// 30 (green 62), so nothing carried into a neighbour.
TEST(TarvSWTri16PixelTest, BlendedSumsNeverCarry)
{
	for (const SWTriMember* aMember : Members16())
	{
		// The mask leaves out B on purpose: a bilinear copy does not blend either, and would fail
		// the count at the end of the loop.
		if ((aMember->mFlags & (T | M | G)) == 0)
			continue;
		SCOPED_TRACE(aMember->mName);
		const int aFormat = aMember->mFormat;
		// Without bit 15 in 5-5-5, so that a bit 15 found set in the result can only come from the
		// draw.
		const uint16_t aBrightest = aFormat == 0x565 ? 0xFFFF : 0x7FFF;
		const RefFields aMax = RefSplit16(aFormat, aBrightest);
		int aBlended = 0;
		for (uint32_t a = 0; a < 256; a++)
		{
			// The word drawn over black, then the word drawn over the brightest destination.
			// Comparing the two tells whether the pixel was skipped, opaque or blended.
			uint16_t aWord[2];
			for (int aDest = 0; aDest < 2; aDest++)
			{
				SWTri16Scene aScene;
				// Texture alpha takes the sweep whenever the member reads it, and the other alphas
				// then stay at 255. Without it the sweep goes into the global alpha, the vertex
				// alpha, or both for M | G. The colours stay white throughout, which makes the
				// source's share of the sum as large as it can be.
				const bool aByTexture = (aMember->mFlags & T) != 0;
				aScene.SetUniformTexture(4, 4, aByTexture ? (a << 24) | 0xFFFFFF : kWhite);
				aScene.mDiffuse = Global((aMember->mFlags & G) && !aByTexture ? int(a) : 255);
				aScene.CoverUniform(1.5, 1.5, (aMember->mFlags & M) && !aByTexture ? (a << 24) | 0xFFFFFF : kWhite);
				aScene.FillDest(aDest == 0 ? 0 : aBrightest);
				DrawBoth16(*aMember, aScene);
				aWord[aDest] = aScene.At(1, 1);
			}
			// A skipped pixel leaves both destinations as they were. A fade at alpha 0 also leaves
			// black at 0, but it turns 0xFFFF into 0xF7BE, so it still counts as a blend.
			const bool aSkipped = aWord[0] == 0 && aWord[1] == aBrightest;
			// Equal words mean that the destination had no part in the result, which is the opaque
			// case.
			if (aWord[0] == aWord[1] || aSkipped)
				continue;
			aBlended++;
			// Black contributes nothing to the sum, so the word drawn over it is the source's
			// share alone.
			const RefFields aSource = RefSplit16(aFormat, aWord[0]);
			const RefFields aSum = RefSplit16(aFormat, aWord[1]);
			// A field that overflowed would wrap to source + destination - 32 (64 for the 6-bit
			// green), which is less than the source, so the lower bound catches it. The upper
			// bound asks for one step of room below the full field. For global alpha 240 the
			// source 0xEF7D has fields 29, 59, 29 and the sum 0xF7DE has 30, 62, 30, exactly at
			// the limit.
			EXPECT_TRUE(aSum.mRed >= aSource.mRed && aSum.mRed <= aMax.mRed - 1) << "alpha " << a;
			EXPECT_TRUE(aSum.mGreen >= aSource.mGreen && aSum.mGreen <= aMax.mGreen - 1) << "alpha " << a;
			EXPECT_TRUE(aSum.mBlue >= aSource.mBlue && aSum.mBlue <= aMax.mBlue - 1) << "alpha " << a;
			// In 5-5-5 a carry out of red would land in bit 15, outside all three fields. In 5-6-5
			// that bit is the top of red, so the mask becomes 0 and the check passes.
			EXPECT_EQ(aWord[1] & 0x8000 & (aFormat == 0x555 ? 0xFFFF : 0), 0) << "alpha " << a;
		}
		// Guards against a loop that skips nearly every alpha and so proves nothing. The nearest T
		// member, for example, blends from 9 to 239, which is 231 alphas.
		EXPECT_GT(aBlended, 200);
	}
}

} // namespace
} // namespace TarvonTest
