// What the 0-8-8-8 triangle tests share on top of the common kit: the 0888 members and their
// _ADDITIVE twins by flags, and a scene drawn through a member and through the 0888 reference.
#pragma once
#include <vector>

#include <gtest/gtest.h>

#include "tests/effects/raster/SWTriReference0888.h"
#include "tests/effects/raster/SWTriTestKit.h"

namespace TarvonTest
{

// The 0888 member with these flags: the registered one, or its twin when theTwin.
inline const SWTriMember& Member0888(int theFlags, bool theTwin = false)
{
	for (const SWTriMember& aMember : kSWTriMembers)
		if (aMember.mFormat == 0x888 && aMember.mTwin == theTwin && aMember.mFlags == theFlags)
			return aMember;
	ADD_FAILURE() << "no 0888 " << (theTwin ? "twin" : "member") << " with flags " << theFlags;
	return kSWTriMembers[0];
}

// Draws the scene's triangle through theMember into the scene and through the 0888 reference
// into a copy, and records a failure when any destination word differs.
inline void DrawBoth0888(const SWTriMember& theMember, SWTriScene& theScene)
{
	std::vector<uint32_t> aRefDest = theScene.mDest;
	RefDrawTri0888(theMember.mFlags, gTarvTriangleDrawAdditive, theScene.mVerts, aRefDest.data(), theScene.mPitch,
		theScene.mTexture, theScene.mDiffuse);
	theMember.mFunc(theScene.mVerts, theScene.mDest.data(), theScene.mPitch, &theScene.mTexture, theScene.mDiffuse);
	EXPECT_TRUE(aRefDest == theScene.mDest) << theMember.mName << " and the reference differ";
}

} // namespace TarvonTest
