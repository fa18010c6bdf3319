// The 0-8-8-8 members pixel by pixel: the worked values of the tinted members without texture
// alpha and of the texture-alpha members, the opaque threshold over every colour alpha, and the
// additive flag with the forwarders and the _ADDITIVE twins, each through member and reference.
#include <gtest/gtest.h>

#include "tests/effects/raster/SWTri0888TestKit.h"

namespace TarvonTest
{
namespace
{

constexpr uint32_t Px(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr int T = REF_TALPHA;
constexpr int M = REF_MOD;
constexpr int G = REF_GLOB;
constexpr int B = REF_BLEND;

constexpr Vorla::SWHelper::SWDiffuse Alpha(int a) { return {a, 255, 255, 255}; }
constexpr Vorla::SWHelper::SWDiffuse kOpaque = Alpha(255);
// A destination word a mix would change, for the cases written without reading it.
constexpr uint32_t kSentinel = Px(0x5A, 0x11, 0x22, 0x33);
constexpr uint32_t kGrey = Px(0, 128, 128, 128);

// One pixel drawn from a uniform 4 x 4 texture sampled at (u, v) texels.
struct PixelCase
{
	const char* mWhat;
	int mFlags;
	uint32_t mTexel;
	double mU;
	double mV;
	Vorla::SWHelper::SWDiffuse mDiffuse;
	uint32_t mVertexColor;
	uint32_t mDest;
	uint32_t mExpected;
};

const PixelCase kPixelCases[] = {
	// Tinted, texture alpha off.
	{"global a0 still darkens", G, kWhite, 0.5, 0.5, Alpha(0), 0, 0x00ABCDEF, 0xFFAACCEE},
	{"global a240 mixes with sa 239", G, kWhite, 0.5, 0.5, Alpha(240), 0, Px(0x12, 128, 128, 128),
		Px(255, 245, 245, 245)},
	{"global a241 writes M", G, kWhite, 0.5, 0.5, Alpha(241), 0, kSentinel, Px(255, 254, 254, 254)},
	{"vertex white a255 loses a step", M, Px(255, 0x20, 0x40, 0x60), 0.5, 0.5, kOpaque, kWhite, kSentinel,
		Px(255, 0x1F, 0x3F, 0x5F)},
	{"vertex a240 over 0xF0", M, Px(255, 0x20, 0x40, 0x60), 0.5, 0.5, kOpaque, 0xF0FFFFFF, Px(0, 0xF0, 0xF0, 0xF0),
		Px(255, 0x2B, 0x49, 0x67)},
	{"index outside, a241: black", G, kWhite, 0.5, 4.5, Alpha(241), 0, kSentinel, Px(255, 0, 0, 0)},
	{"index outside, a128: destination x 128/256", G, kWhite, 0.5, 4.5, Alpha(128), 0, Px(0, 200, 100, 50),
		Px(255, 100, 50, 25)},
	{"a255 bilinear: P = M x 255/256", G | B, kWhite, 1.5, 1.5, kOpaque, 0, kSentinel, Px(255, 251, 251, 251)},
	{"a255 nearest: M unscaled", G, kWhite, 0.5, 0.5, kOpaque, 0, kSentinel, Px(255, 254, 254, 254)},
	{"alpha-0 texel drawn by nearest", G, Px(0, 0x20, 0x40, 0x60), 0.5, 0.5, kOpaque, 0, kSentinel,
		Px(255, 0x1F, 0x3F, 0x5F)},
	{"alpha-0 texels add nothing bilinear", G | B, Px(0, 0x20, 0x40, 0x60), 1.5, 1.5, kOpaque, 0, kSentinel,
		Px(255, 0, 0, 0)},
	// Texture alpha, untinted.
	{"texel a8 skipped", T, Px(8, 255, 255, 255), 0.5, 0.5, kOpaque, 0, kGrey, kGrey},
	{"texel a9 mixed", T, Px(9, 255, 255, 255), 0.5, 0.5, kOpaque, 0, kGrey, Px(255, 131, 131, 131)},
	{"texel a239 mixed", T, Px(239, 16, 32, 48), 0.5, 0.5, kOpaque, 0, kGrey, Px(255, 22, 37, 52)},
	{"texel a240 opaque", T, Px(240, 16, 32, 48), 0.5, 0.5, kOpaque, 0, kGrey, Px(255, 16, 32, 48)},
	{"index outside: untouched, top byte too", T, kWhite, 0.5, 4.5, kOpaque, 0, kGrey, kGrey},
	{"texel a128 white over black", T, Px(128, 255, 255, 255), 0.5, 0.5, kOpaque, 0, 0, Px(255, 127, 127, 127)},
	{"texel a128 black over white", T, Px(128, 0, 0, 0), 0.5, 0.5, kOpaque, 0, Px(0, 255, 255, 255),
		Px(255, 126, 126, 126)},
	// Texture alpha, tinted.
	{"global white is not neutral", T | G, Px(255, 16, 32, 255), 0.5, 0.5, kOpaque, 0, kSentinel,
		Px(255, 15, 31, 254)},
	{"vertex white is not neutral", T | M, Px(255, 16, 32, 255), 0.5, 0.5, kOpaque, kWhite, kSentinel,
		Px(255, 15, 31, 254)},
	{"texture alpha, global a240 mixes", T | G, Px(255, 16, 32, 255), 0.5, 0.5, Alpha(240), 0, kGrey,
		Px(255, 22, 36, 245)},
	{"texture alpha, global a241 opaque", T | G, Px(255, 16, 32, 255), 0.5, 0.5, Alpha(241), 0, kGrey,
		Px(255, 15, 31, 254)},
	{"texture alpha, global a0 still written", T | G, Px(255, 16, 32, 255), 0.5, 0.5, Alpha(0), 0,
		Px(0, 128, 128, 1), Px(255, 127, 127, 0)},
	// Texture alpha, bilinear.
	{"bilinear white at a centre: sum 254", T | B, kWhite, 1.5, 1.5, kOpaque, 0, kSentinel, Px(255, 253, 253, 253)},
	{"bilinear white midway in a row", T | B, kWhite, 2.0, 1.5, kOpaque, 0, kSentinel, Px(255, 253, 253, 253)},
	{"bilinear white midway between four: sum 252", T | B, kWhite, 2.0, 2.0, kOpaque, 0, kSentinel,
		Px(255, 251, 251, 251)},
	{"bilinear a128 at a centre over black", T | B, Px(0x80, 255, 255, 255), 1.5, 1.5, kOpaque, 0, 0,
		Px(255, 126, 126, 126)},
	{"bilinear a9: sum 8 skipped", T | B, Px(9, 255, 255, 255), 1.5, 1.5, kOpaque, 0, kGrey, kGrey},
	{"bilinear a10: sum 9 mixed", T | B, Px(10, 255, 255, 255), 1.5, 1.5, kOpaque, 0, kGrey, Px(255, 131, 131, 131)},
	{"bilinear global white", T | G | B, kWhite, 1.5, 1.5, kOpaque, 0, kSentinel, Px(255, 251, 251, 251)},
	{"bilinear at the corner: two of four inside missing", T | B, kWhite, 3.875, 3.875, kOpaque, 0, kGrey,
		Px(255, 176, 176, 176)},
	{"bilinear all corners outside: untouched", T | B, kWhite, 9.0, 9.0, kOpaque, 0, kGrey, kGrey},
};

TEST(TarvSWTri0888Test, WorkedValuesThroughMemberAndReference)
{
	for (const PixelCase& aCase : kPixelCases)
	{
		SCOPED_TRACE(aCase.mWhat);
		SWTriScene aScene;
		aScene.SetUniformTexture(4, 4, aCase.mTexel);
		aScene.mDiffuse = aCase.mDiffuse;
		aScene.FillDest(aCase.mDest);
		aScene.CoverUniform(aCase.mU, aCase.mV, aCase.mVertexColor);
		DrawBoth0888(Member0888(aCase.mFlags), aScene);
		EXPECT_EQ(aScene.At(1, 1), aCase.mExpected) << std::hex << aScene.At(1, 1);
		// Outside the triangle the word keeps all 32 bits.
		EXPECT_EQ(aScene.At(7, 7), aCase.mDest);
	}
}

// Vertex colours one unit below 0 read as whole part 65535: the pixel passes the opaque test and
// each channel of the tint is kept to 8 bits (every non-zero one comes out 0xFF).
TEST(TarvSWTri0888Test, VertexColoursBelowZeroStayInsideTheirChannels)
{
	const struct
	{
		int mFlags;
		double mSample;
	} kCases[] = {{M, 0.5}, {M | B, 1.5}, {T | M, 0.5}, {T | M | B, 1.5}};
	for (const auto& aCase : kCases)
	{
		const SWTriMember& aMember = Member0888(aCase.mFlags);
		SCOPED_TRACE(aMember.mName);
		SWTriScene aScene;
		aScene.SetUniformTexture(4, 4, Px(255, 0x20, 0x40, 0x60));
		aScene.FillDest(kSentinel);
		aScene.CoverUniform(aCase.mSample, aCase.mSample);
		for (Vorla::SWHelper::SWVertex& aVert : aScene.mVerts)
			aVert.mA = aVert.mR = aVert.mG = aVert.mB = -1;
		DrawBoth0888(aMember, aScene);
		EXPECT_EQ(aScene.At(1, 1), kWhite) << std::hex << aScene.At(1, 1);
	}
}

// Where the colour alpha starts to write without reading the destination: a pixel is opaque
// when it comes out the same over two different destinations.
struct ThresholdCase
{
	const char* mWhat;
	int mFlags;
	double mSample; // u = v, in texels
	bool mByVertex;
	uint32_t mFirstOpaque;
};

const ThresholdCase kThresholdCases[] = {
	{"global, nearest", G, 0.5, false, 241},
	{"global, bilinear", G | B, 1.5, false, 241},
	{"vertex, nearest", M, 0.5, true, 241},
	{"vertex, bilinear", M | B, 1.5, true, 241},
	{"texture alpha, global, nearest", T | G, 0.5, false, 241},
	{"texture alpha, vertex, nearest", T | M, 0.5, true, 241},
	// The alpha sum of an opaque texture at a texel centre is 254, not 255.
	{"texture alpha, global, bilinear", T | G | B, 1.5, false, 242},
	{"texture alpha, vertex, bilinear", T | M | B, 1.5, true, 242},
};

TEST(TarvSWTri0888Test, OpaqueFromTheThresholdOnOverEveryColourAlpha)
{
	for (const ThresholdCase& aCase : kThresholdCases)
	{
		SCOPED_TRACE(aCase.mWhat);
		for (uint32_t anAlpha = 0; anAlpha < 256; anAlpha++)
		{
			uint32_t aPixel[2];
			const uint32_t aDests[2] = {Px(0, 0, 0, 0), Px(0x77, 255, 255, 255)};
			for (int k = 0; k < 2; k++)
			{
				SWTriScene aScene;
				aScene.SetUniformTexture(4, 4, kWhite);
				aScene.FillDest(aDests[k]);
				aScene.mDiffuse = aCase.mByVertex ? kOpaque : Alpha(int(anAlpha));
				aScene.CoverUniform(aCase.mSample, aCase.mSample, aCase.mByVertex ? (anAlpha << 24) | 0xFFFFFF : 0);
				DrawBoth0888(Member0888(aCase.mFlags), aScene);
				aPixel[k] = aScene.At(1, 1);
			}
			EXPECT_EQ(aPixel[0] == aPixel[1], anAlpha >= aCase.mFirstOpaque) << "colour alpha " << anAlpha;
			EXPECT_EQ(aPixel[0] >> 24, 0xFFu) << "colour alpha " << anAlpha;
		}
	}
}

// Texels of every alpha, destination words of every top byte, colours that mix, and a
// triangle whose texture positions leave the texture: every path of every member runs.
SWTriScene MixedScene()
{
	SWTriScene aScene;
	std::vector<uint32_t> aTexels;
	for (uint32_t i = 0; i < 16; i++)
		aTexels.push_back(Px(i * 17, 255 - i * 13, i * 7, 128 + i));
	aScene.SetTexture(4, 4, aTexels);
	for (size_t i = 0; i < aScene.mDest.size(); i++)
		aScene.mDest[i] = uint32_t(i + 1) * 0x9E3779B9u;
	aScene.mDiffuse = {200, 180, 90, 255};
	aScene.mVerts[0] = Vertex(0.5, 0.25, -0.5, 0.0, 0xC0FF8040);
	aScene.mVerts[1] = Vertex(7.5, 1.0, 4.5, 1.0, 0xFF20FF80);
	aScene.mVerts[2] = Vertex(2.0, 7.75, 1.0, 5.0, 0x80FFFFFF);
	return aScene;
}

TEST(TarvSWTri0888Test, ForwardersDrawAsThe8888MembersAndNothingWhenAdditive)
{
	for (int aFlags : {0, B})
	{
		const SWTriMember& aMember = Member0888(aFlags);
		SCOPED_TRACE(aMember.mName);
		const SWTriScene aBefore = MixedScene();
		SWTriScene aScene = MixedScene();
		SWTriScene anAs8888 = MixedScene();
		DrawBoth0888(aMember, aScene);
		DrawBoth(Member8888(aFlags), anAs8888);
		EXPECT_TRUE(aScene.mDest == anAs8888.mDest);
		EXPECT_TRUE(aScene.mDest != aBefore.mDest);
		for (size_t i = 0; i < aScene.mDest.size(); i++)
		{
			if (aScene.mDest[i] != aBefore.mDest[i])
			{
				EXPECT_EQ(aScene.mDest[i] >> 24, 0xFFu) << "word " << i;
			}
		}

		for (uint8_t aFlag : {uint8_t(1), uint8_t(0x80)})
		{
			SWTriScene anAdditive = MixedScene();
			gTarvTriangleDrawAdditive = aFlag;
			DrawBoth0888(aMember, anAdditive);
			gTarvTriangleDrawAdditive = 0;
			EXPECT_TRUE(anAdditive.mDest == aBefore.mDest) << "flag " << int(aFlag);
		}
	}
}

TEST(TarvSWTri0888Test, AdditiveFlagAndTwinsChangeNothingForTheOthers)
{
	for (int aFlags = 2; aFlags < 16; aFlags++)
	{
		const SWTriMember& aMember = Member0888(aFlags);
		const SWTriMember& aTwin = Member0888(aFlags, true);
		SCOPED_TRACE(aMember.mName);
		const SWTriScene aBefore = MixedScene();
		SWTriScene aClear = MixedScene();
		DrawBoth0888(aMember, aClear);
		EXPECT_TRUE(aClear.mDest != aBefore.mDest);

		for (uint8_t aFlag : {uint8_t(0), uint8_t(1), uint8_t(0x80)})
		{
			gTarvTriangleDrawAdditive = aFlag;
			SWTriScene aPlain = MixedScene();
			aMember.mFunc(aPlain.mVerts, aPlain.mDest.data(), aPlain.mPitch, &aPlain.mTexture, aPlain.mDiffuse);
			SWTriScene aByTwin = MixedScene();
			aTwin.mFunc(aByTwin.mVerts, aByTwin.mDest.data(), aByTwin.mPitch, &aByTwin.mTexture, aByTwin.mDiffuse);
			gTarvTriangleDrawAdditive = 0;
			EXPECT_TRUE(aPlain.mDest == aClear.mDest) << "plain, flag " << int(aFlag);
			EXPECT_TRUE(aByTwin.mDest == aClear.mDest) << "twin, flag " << int(aFlag);
		}
	}
}

} // namespace
} // namespace TarvonTest
