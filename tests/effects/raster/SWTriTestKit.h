// What the software triangle tests share: the registered 8888 members with their flags,
// and a small scene (texture, destination, colour, vertices) that draws one triangle through a
// member and through the reference and checks that both agree on every destination word.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "effects/raster/TarvSWTri.h"
#include "tests/effects/raster/SWTriReference.h"
#include "tests/support/SoftDrawTestKit.h"

namespace TarvonTest
{

struct SWTriMember
{
	const char* mName;
	int mFormat;
	int mFlags; // REF_TALPHA | REF_MOD | REF_GLOB | REF_BLEND
	bool mTwin;
	Vorla::DrawTriFunc mFunc;
};

#define TARV_TEST_SWTRI_ROW(theName, theFormat, theTAlpha, theMod, theGlob, theBlend, theGate) \
	{#theName, theFormat, theTAlpha * REF_TALPHA + theMod * REF_MOD + theGlob * REF_GLOB + theBlend * REF_BLEND, \
		std::string_view(#theGate) == "None", &theName},
inline const SWTriMember kSWTriMembers[] = {TARV_SWTRI_MEMBERS(TARV_TEST_SWTRI_ROW)};
#undef TARV_TEST_SWTRI_ROW

// The registered 8888 member with these flags.
inline const SWTriMember& Member8888(int theFlags)
{
	for (const SWTriMember& aMember : kSWTriMembers)
		if (aMember.mFormat == 0x8888 && !aMember.mTwin && aMember.mFlags == theFlags)
			return aMember;
	ADD_FAILURE() << "no 8888 member with flags " << theFlags;
	return kSWTriMembers[0];
}

inline std::vector<const SWTriMember*> Members8888()
{
	std::vector<const SWTriMember*> aList;
	for (const SWTriMember& aMember : kSWTriMembers)
		if (aMember.mFormat == 0x8888 && !aMember.mTwin)
			aList.push_back(&aMember);
	return aList;
}

inline Vorla::SWHelper::SWVertex Vertex(double x, double y, double u = 0.0, double v = 0.0, uint32_t theColor = 0)
{
	return {Fixed(x), Fixed(y), int32_t((theColor >> 24) & 0xFF) << 16, int32_t((theColor >> 16) & 0xFF) << 16,
		int32_t((theColor >> 8) & 0xFF) << 16, int32_t(theColor & 0xFF) << 16, Fixed(u), Fixed(v)};
}

struct SWTriScene
{
	std::vector<uint32_t> mTexels;
	Vorla::SWHelper::SWTextureInfo mTexture {};
	int mDestWidth = 8;
	int mDestHeight = 8;
	unsigned mPitch = 32;
	std::vector<uint32_t> mDest;
	Vorla::SWHelper::SWDiffuse mDiffuse {255, 255, 255, 255};
	Vorla::SWHelper::SWVertex mVerts[3] {};

	SWTriScene() { FillDest(0); }

	void SetTexture(int theWidth, int theHeight, const std::vector<uint32_t>& theTexels)
	{
		mTexels = theTexels;
		mTexture = {};
		mTexture.mBits = mTexels.data();
		mTexture.mPitch = theWidth;
		mTexture.mTexelCount = theWidth * theHeight;
		mTexture.mHeight = theHeight;
	}
	void SetUniformTexture(int theWidth, int theHeight, uint32_t theTexel)
	{
		SetTexture(theWidth, theHeight, std::vector<uint32_t>(size_t(theWidth * theHeight), theTexel));
	}
	void FillDest(uint32_t thePixel) { mDest.assign(size_t(mPitch / 4) * size_t(mDestHeight), thePixel); }
	// A triangle over the top-left part of the destination, pixel (1, 1) included, sampling the
	// texture at one position (u, v in texels) everywhere.
	void CoverUniform(double u, double v, uint32_t theVertexColor = 0)
	{
		mVerts[0] = Vertex(0, 0, u, v, theVertexColor);
		mVerts[1] = Vertex(8, 0, u, v, theVertexColor);
		mVerts[2] = Vertex(0, 8, u, v, theVertexColor);
	}
	uint32_t& At(int x, int y) { return mDest[size_t(y) * (mPitch / 4) + size_t(x)]; }
};

// Draws the scene's triangle through theMember into the scene and through the reference into a
// copy, and records a failure when any destination word differs.
inline void DrawBoth(const SWTriMember& theMember, SWTriScene& theScene)
{
	std::vector<uint32_t> aRefDest = theScene.mDest;
	const uint8_t anAdditive = gTarvTriangleDrawAdditive;
	RefDrawTri(theMember.mFlags, anAdditive, theScene.mVerts, aRefDest.data(), theScene.mPitch, theScene.mTexture,
		theScene.mDiffuse);
	theMember.mFunc(theScene.mVerts, theScene.mDest.data(), theScene.mPitch, &theScene.mTexture, theScene.mDiffuse);
	EXPECT_TRUE(aRefDest == theScene.mDest) << theMember.mName << " and the reference differ";
}

} // namespace TarvonTest
