// What the 16-bit software triangle tests share: the 5-6-5 and 5-5-5 members with their flags
// and twins, and a small scene with a 16-bit destination that draws one triangle through a
// member and through the 16-bit reference and checks that both agree on every word.
#pragma once
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "tests/effects/raster/SWTriReference16.h"
#include "tests/effects/raster/SWTriTestKit.h"

namespace TarvonTest
{

inline std::vector<const SWTriMember*> Members16()
{
	std::vector<const SWTriMember*> aList;
	for (const SWTriMember& aMember : kSWTriMembers)
		if (aMember.mFormat == 0x565 || aMember.mFormat == 0x555)
			aList.push_back(&aMember);
	return aList;
}

// The 16-bit member of this format and flags, or its additive twin.
inline const SWTriMember& Member16(int theFormat, int theFlags, bool theTwin = false)
{
	for (const SWTriMember* aMember : Members16())
		if (aMember->mFormat == theFormat && aMember->mFlags == theFlags && aMember->mTwin == theTwin)
			return *aMember;
	ADD_FAILURE() << "no member " << std::hex << theFormat << " flags " << theFlags << " twin " << theTwin;
	return kSWTriMembers[0];
}

// A 5-6-5 plain member that draws through a twin while the additive flag is set.
inline bool HasTwin(const SWTriMember& theMember)
{
	return theMember.mFormat == 0x565 && (theMember.mFlags & (REF_TALPHA | REF_MOD | REF_GLOB)) != 0;
}

struct SWTri16Scene
{
	std::vector<uint32_t> mTexels;
	Vorla::SWHelper::SWTextureInfo mTexture {};
	int mDestHeight = 8;
	unsigned mPitch = 16; // bytes
	std::vector<uint16_t> mDest;
	Vorla::SWHelper::SWDiffuse mDiffuse {255, 255, 255, 255};
	Vorla::SWHelper::SWVertex mVerts[3] {};

	SWTri16Scene() { FillDest(0); }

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
	void FillDest(uint16_t theWord) { mDest.assign(size_t(mPitch / 2) * size_t(mDestHeight), theWord); }
	// A triangle over the top-left part of the destination, pixel (1, 1) included, sampling the
	// texture at one position (u, v in texels) everywhere.
	void CoverUniform(double u, double v, uint32_t theVertexColor = 0)
	{
		mVerts[0] = Vertex(0, 0, u, v, theVertexColor);
		mVerts[1] = Vertex(8, 0, u, v, theVertexColor);
		mVerts[2] = Vertex(0, 8, u, v, theVertexColor);
	}
	uint16_t& At(int x, int y) { return mDest[size_t(y) * (mPitch / 2) + size_t(x)]; }
};

// Draws the scene's triangle through theMember into the scene and through the reference into a
// copy, with the additive flag as it stands, and records a failure when any word differs.
inline void DrawBoth16(const SWTriMember& theMember, SWTri16Scene& theScene)
{
	std::vector<uint16_t> aRefDest = theScene.mDest;
	RefDrawTri16(theMember.mFormat, theMember.mFlags, theMember.mTwin, gTarvTriangleDrawAdditive, theScene.mVerts,
		aRefDest.data(), theScene.mPitch, theScene.mTexture, theScene.mDiffuse);
	theMember.mFunc(theScene.mVerts, theScene.mDest.data(), theScene.mPitch, &theScene.mTexture, theScene.mDiffuse);
	EXPECT_TRUE(aRefDest == theScene.mDest) << theMember.mName << " and the 16-bit reference differ";
}

} // namespace TarvonTest
