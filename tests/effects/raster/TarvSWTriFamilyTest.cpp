// Every 8888 and 0888 member, twins included, against the reference on seeded random triangles biased to the cases that
// matter (whole and half pixels, shared y, collinear, flat and sliver triangles, texture
// positions outside the texture, threshold alphas, odd pitches, the additive flag): the whole
// destination must match bit for bit, the input records and texels stay as they were, and
// nothing outside the triangle's bounding box is written.
#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/effects/raster/SWTriReference0888.h"
#include "tests/effects/raster/SWTriTestKit.h"

namespace TarvonTest
{
namespace TarvSWTriFamilyTestFile
{

using Vorla::SWHelper::SWDiffuse;
using Vorla::SWHelper::SWTextureInfo;
using Vorla::SWHelper::SWVertex;

constexpr int kDestSize = 24;
constexpr int kCasesPerMember = 1500;

class Draw
{
public:
	explicit Draw(uint32_t theSeed) : mRandom(theSeed) {}

	uint32_t Next() { return mRandom(); }
	bool OneIn(uint32_t n) { return Next() % n == 0; }

	uint32_t Alpha()
	{
		static const uint32_t kAlphas[] = {0, 1, 8, 9, 239, 240, 241, 254, 255};
		return OneIn(4) ? Next() % 256 : kAlphas[Next() % 9];
	}
	uint32_t Channels()
	{
		switch (Next() % 4)
		{
		case 0:
			return 0;
		case 1:
			return 0xFFFFFF;
		default:
			return Next() & 0xFFFFFF;
		}
	}
	// A 16.16 value in [theLow, theHigh), often on a whole or half unit.
	int32_t Coord(int theLow, int theHigh)
	{
		const int32_t aWhole = int32_t(theLow + int(Next() % uint32_t(theHigh - theLow)));
		switch (Next() % 3)
		{
		case 0:
			return aWhole * 65536;
		case 1:
			return aWhole * 65536 + 0x8000;
		default:
			return aWhole * 65536 + int32_t(Next() % 0x10000);
		}
	}

private:
	std::mt19937 mRandom;
};

struct Case
{
	std::vector<uint32_t> mTexels;
	SWTextureInfo mTexture {};
	unsigned mPitch = 0;
	std::vector<uint32_t> mDest;
	SWDiffuse mDiffuse {};
	SWVertex mVerts[3] {};
	uint8_t mAdditive = 0;
};

void MakeTexture(Draw& theDraw, Case& theCase)
{
	const int aWidth = 1 + int(theDraw.Next() % 8);
	const int aHeight = 1 + int(theDraw.Next() % 8);
	const bool aUniform = theDraw.OneIn(3);
	const uint32_t aTexel = (theDraw.Alpha() << 24) | theDraw.Channels();
	for (int i = 0; i < aWidth * aHeight; i++)
		theCase.mTexels.push_back(aUniform ? aTexel : (theDraw.Alpha() << 24) | theDraw.Channels());
	theCase.mTexture.mBits = theCase.mTexels.data();
	theCase.mTexture.mPitch = aWidth;
	theCase.mTexture.mTexelCount = aWidth * aHeight;
	theCase.mTexture.mHeight = aHeight;
	theCase.mTexture.mVShift = -7; // fields no member reads, set to something odd
	theCase.mTexture.mMaxU = -7;
	theCase.mTexture.mMaxV = -7;
}

void MakeDest(Draw& theDraw, Case& theCase)
{
	static const unsigned kSlack[] = {0, 1, 2, 3, 4, 5, 7, 13};
	theCase.mPitch = kDestSize * 4 + kSlack[theDraw.Next() % 8];
	const bool aUniform = theDraw.OneIn(2);
	auto aPixel = [&theDraw]()
	{
		const uint32_t aAlpha = theDraw.OneIn(3) ? 0 : theDraw.OneIn(2) ? 255 : theDraw.Next() % 256;
		return (aAlpha << 24) | (theDraw.Next() & 0xFFFFFF);
	};
	const uint32_t aFill = aPixel();
	theCase.mDest.resize(size_t(theCase.mPitch / 4) * kDestSize);
	for (uint32_t& aWord : theCase.mDest)
		aWord = aUniform ? aFill : aPixel();
}

// Positions inside [0, 20] pixels, in one of the shapes that stress the converter.
void MakeShape(Draw& theDraw, SWVertex (&theVerts)[3])
{
	for (SWVertex& aVert : theVerts)
	{
		aVert.mX = theDraw.Coord(0, 20);
		aVert.mY = theDraw.Coord(0, 20);
	}
	switch (theDraw.Next() % 6)
	{
	case 0: // general
		break;
	case 1: // two vertices on one y
		theVerts[theDraw.Next() % 3].mY = theVerts[(theDraw.Next() % 2) + 1].mY;
		break;
	case 2: // collinear: the third vertex on the line through the others
	{
		const int32_t aNum = int32_t(theDraw.Next() % 3) + 1; // 1/4, 2/4, 3/4 of the way
		theVerts[2].mX = theVerts[0].mX + (theVerts[1].mX - theVerts[0].mX) / 4 * aNum;
		theVerts[2].mY = theVerts[0].mY + (theVerts[1].mY - theVerts[0].mY) / 4 * aNum;
		break;
	}
	case 3: // flat top or bottom on a whole or half pixel
	{
		const int32_t aY = (int32_t(theDraw.Next() % 20) << 16) + (theDraw.OneIn(2) ? 0 : 0x8000);
		theVerts[theDraw.Next() % 3].mY = aY;
		for (SWVertex& aVert : theVerts)
			if (aVert.mY != aY && theDraw.OneIn(2))
			{
				aVert.mY = aY;
				break;
			}
		break;
	}
	case 4: // a sliver a few units tall around a row centre, as wide as the destination
	{
		const int32_t aRow = int32_t(1 + theDraw.Next() % 19) << 16;
		for (SWVertex& aVert : theVerts)
		{
			aVert.mY = aRow + int32_t(theDraw.Next() % 5) - 2;
			aVert.mX = theDraw.OneIn(2) ? theDraw.Coord(0, 2) : theDraw.Coord(18, 20);
		}
		break;
	}
	default: // small, inside a pixel or two
		for (int k = 1; k < 3; k++)
		{
			theVerts[k].mX = std::min(theVerts[0].mX + int32_t(theDraw.Next() % 0x20000), 20 << 16);
			theVerts[k].mY = std::min(theVerts[0].mY + int32_t(theDraw.Next() % 0x20000), 20 << 16);
		}
		break;
	}
}

void MakeVertices(Draw& theDraw, Case& theCase, bool theMod)
{
	MakeShape(theDraw, theCase.mVerts);
	const int aWidth = theCase.mTexture.mPitch;
	const int aHeight = theCase.mTexture.mHeight;
	for (SWVertex& aVert : theCase.mVerts)
	{
		aVert.mU = theDraw.OneIn(16) ? int32_t(theDraw.Next()) : theDraw.Coord(-3, aWidth + 3);
		aVert.mV = theDraw.OneIn(16) ? int32_t(theDraw.Next()) : theDraw.Coord(-3, aHeight + 3);
		aVert.mA = aVert.mR = aVert.mG = aVert.mB = 0;
		if (theMod && theDraw.OneIn(4))
		{
			// Channels on or just around 0, so that interpolants step below it.
			for (int32_t* aChannel : {&aVert.mA, &aVert.mR, &aVert.mG, &aVert.mB})
				*aChannel = theDraw.OneIn(2) ? 0 : int32_t(theDraw.Next() % 0x300) - 0x100;
		}
		else if (theMod)
		{
			const uint32_t aColour = (theDraw.Alpha() << 24) | theDraw.Channels();
			aVert.mA = int32_t(aColour >> 24) << 16;
			aVert.mR = int32_t((aColour >> 16) & 0xFF) << 16;
			aVert.mG = int32_t((aColour >> 8) & 0xFF) << 16;
			aVert.mB = int32_t(aColour & 0xFF) << 16;
		}
	}
}

Case MakeCase(uint32_t theSeed, int theFlags)
{
	Draw aDraw(theSeed);
	Case aCase;
	MakeTexture(aDraw, aCase);
	MakeDest(aDraw, aCase);
	MakeVertices(aDraw, aCase, (theFlags & REF_MOD) != 0);
	const uint32_t aColour = aDraw.Channels();
	aCase.mDiffuse = {int(aDraw.Alpha()), int((aColour >> 16) & 0xFF), int((aColour >> 8) & 0xFF), int(aColour & 0xFF)};
	aCase.mAdditive = aDraw.OneIn(8) ? uint8_t(1 + aDraw.Next() % 2) : 0;
	return aCase;
}

// The members with a reference: 8888 and 0888, twins included.
std::vector<const SWTriMember*> MembersWithReference()
{
	std::vector<const SWTriMember*> aList;
	for (const SWTriMember& aMember : kSWTriMembers)
		if (aMember.mFormat == 0x8888 || aMember.mFormat == 0x888)
			aList.push_back(&aMember);
	return aList;
}

void RefDraw(const SWTriMember& theMember, const Case& theCase, std::vector<uint32_t>& theDest)
{
	if (theMember.mFormat == 0x888)
		RefDrawTri0888(theMember.mFlags, theCase.mAdditive, theCase.mVerts, theDest.data(), theCase.mPitch,
			theCase.mTexture, theCase.mDiffuse);
	else
		RefDrawTri(theMember.mFlags, theCase.mAdditive, theCase.mVerts, theDest.data(), theCase.mPitch,
			theCase.mTexture, theCase.mDiffuse);
}

// Whether the member draws nothing while the additive flag is set: every 8888 member and the
// 0888 ones that forward to them. The other 0888 members draw as with the flag clear.
bool AdditiveDrawsNothing(const SWTriMember& theMember)
{
	return theMember.mFormat == 0x8888 || (theMember.mFlags & (REF_TALPHA | REF_MOD | REF_GLOB)) == 0;
}

// Words outside the triangle's bounding box (whole pixels around its vertices) that differ.
int WritesOutsideBox(const Case& theCase, const std::vector<uint32_t>& theBefore)
{
	int32_t aMinX = INT32_MAX, aMaxX = INT32_MIN, aMinY = INT32_MAX, aMaxY = INT32_MIN;
	for (const SWVertex& aVert : theCase.mVerts)
	{
		aMinX = std::min(aMinX, aVert.mX >> 16);
		aMaxX = std::max(aMaxX, (aVert.mX + 0xFFFF) >> 16);
		aMinY = std::min(aMinY, aVert.mY >> 16);
		aMaxY = std::max(aMaxY, (aVert.mY + 0xFFFF) >> 16);
	}
	const int aStride = int(theCase.mPitch / 4);
	int aCount = 0;
	for (size_t i = 0; i < theCase.mDest.size(); i++)
	{
		const int x = int(i) % aStride, y = int(i) / aStride;
		const bool anInside = x >= aMinX && x <= aMaxX && y >= aMinY && y <= aMaxY;
		if (!anInside && theCase.mDest[i] != theBefore[i])
			aCount++;
	}
	return aCount;
}

// Runs one case; returns what went wrong, or nothing.
std::string RunCase(const SWTriMember& theMember, uint32_t theSeed)
{
	Case aCase = MakeCase(theSeed, theMember.mFlags);
	const Case anInput = aCase;
	std::vector<uint32_t> aRefDest = aCase.mDest;
	RefDraw(theMember, anInput, aRefDest);
	gTarvTriangleDrawAdditive = aCase.mAdditive;
	theMember.mFunc(aCase.mVerts, aCase.mDest.data(), aCase.mPitch, &aCase.mTexture, aCase.mDiffuse);
	gTarvTriangleDrawAdditive = 0;

	std::ostringstream aProblems;
	if (aCase.mDest != aRefDest)
	{
		size_t i = 0;
		while (aCase.mDest[i] == aRefDest[i])
			i++;
		aProblems << " differs from the reference at word " << i << std::hex << " (" << aCase.mDest[i] << " vs "
				  << aRefDest[i] << ")" << std::dec;
	}
	if (std::memcmp(aCase.mVerts, anInput.mVerts, sizeof(aCase.mVerts)) != 0)
		aProblems << " changed the vertices";
	if (std::memcmp(&aCase.mTexture, &anInput.mTexture, sizeof(SWTextureInfo)) != 0 || aCase.mTexels != anInput.mTexels)
		aProblems << " changed the texture";
	if (std::memcmp(&aCase.mDiffuse, &anInput.mDiffuse, sizeof(SWDiffuse)) != 0)
		aProblems << " changed the colour";
	if (const int aStray = WritesOutsideBox(aCase, anInput.mDest); aStray != 0)
		aProblems << " wrote " << aStray << " words outside the bounding box";
	if (aCase.mAdditive != 0 && AdditiveDrawsNothing(theMember) && aCase.mDest != anInput.mDest)
		aProblems << " drew with the additive flag set";
	return aProblems.str();
}

class TarvSWTriFamilyTest : public ::testing::TestWithParam<int>
{
};

TEST_P(TarvSWTriFamilyTest, MatchesReferenceOnRandomTriangles)
{
	const SWTriMember& aMember = *MembersWithReference()[size_t(GetParam())];
	int aFailures = 0;
	for (int i = 0; i < kCasesPerMember && aFailures < 5; i++)
	{
		const uint32_t aSeed = uint32_t(GetParam()) * 100003u + uint32_t(i);
		const std::string aProblem = RunCase(aMember, aSeed);
		if (!aProblem.empty())
		{
			ADD_FAILURE() << aMember.mName << " seed " << aSeed << ":" << aProblem;
			aFailures++;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(AllMembers, TarvSWTriFamilyTest, ::testing::Range(0, int(MembersWithReference().size())),
	[](const ::testing::TestParamInfo<int>& theInfo)
	{
		const std::string aName = MembersWithReference()[size_t(theInfo.param)]->mName;
		return aName.substr(std::string("TarvDrawTriangle_").size());
	});

} // namespace TarvSWTriFamilyTestFile
} // namespace TarvonTest
