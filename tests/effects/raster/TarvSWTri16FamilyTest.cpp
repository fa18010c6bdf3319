// Every 16-bit member, twins included, against the 16-bit reference on seeded random triangles
// biased to the cases that matter (whole and half pixels, shared y, collinear, flat and sliver
// triangles, threshold alphas, vertex colours at 0 so that interpolants step below 0, texture
// positions outside the texture and negative, one-texel-wide textures, odd pitches, words with
// bit 15 set, the additive flag both ways): every destination word must match, the records and
// texels stay as they were, and nothing outside the triangle's spans is written.
#include <algorithm>
#include <cstring>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/effects/raster/SWTri16TestKit.h"

namespace TarvonTest
{
namespace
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
		static const uint32_t kAlphas[] = {0, 1, 8, 9, 10, 239, 240, 241, 242, 248, 249, 254, 255};
		return OneIn(4) ? Next() % 256 : kAlphas[Next() % 13];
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
	std::vector<uint16_t> mDest;
	SWDiffuse mDiffuse {};
	SWVertex mVerts[3] {};
	uint8_t mAdditive = 0;
};

void MakeTexture(Draw& theDraw, Case& theCase)
{
	const int aWidth = theDraw.OneIn(4) ? 1 : 1 + int(theDraw.Next() % 8);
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

// Words of every kind, bit 15 set or not; odd pitches round down to whole words.
void MakeDest(Draw& theDraw, Case& theCase)
{
	static const unsigned kSlack[] = {0, 1, 2, 3, 4, 5, 7, 13};
	theCase.mPitch = kDestSize * 2 + kSlack[theDraw.Next() % 8];
	const bool aUniform = theDraw.OneIn(2);
	auto aWord = [&theDraw]()
	{
		switch (theDraw.Next() % 4)
		{
		case 0:
			return uint16_t(0);
		case 1:
			return uint16_t(theDraw.OneIn(2) ? 0xFFFF : 0x7FFF);
		default:
			return uint16_t(theDraw.Next());
		}
	};
	const uint16_t aFill = aWord();
	theCase.mDest.resize(size_t(theCase.mPitch / 2) * kDestSize);
	for (uint16_t& aPixel : theCase.mDest)
		aPixel = aUniform ? aFill : aWord();
}

// Positions inside [0, 20] pixels, in one of the shapes that stress the converter.
void MakeShape(Draw& theDraw, SWVertex (&theVerts)[3])
{
	for (SWVertex& aVert : theVerts)
	{
		aVert.mX = theDraw.Coord(0, 20);
		aVert.mY = theDraw.Coord(0, 20);
	}
	switch (theDraw.Next() % 8)
	{
	case 0: // general
		break;
	case 6:
	case 7: // the first two vertices on one whole column, an edge through pixel centres
		theVerts[1].mX = theVerts[0].mX = theVerts[0].mX & ~0xFFFF;
		break;
	case 1: // two vertices on one y
		theVerts[theDraw.Next() % 3].mY = theVerts[(theDraw.Next() % 2) + 1].mY;
		break;
	case 2: // collinear: the third vertex on the line through the others
	{
		const int32_t aNum = int32_t(theDraw.Next() % 3) + 1;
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

// Vertex colours; a channel is often 0 at some vertices and not at others, so that rounding
// steps its interpolant below 0 somewhere.
void MakeVertices(Draw& theDraw, Case& theCase)
{
	MakeShape(theDraw, theCase.mVerts);
	const int aWidth = theCase.mTexture.mPitch;
	const int aHeight = theCase.mTexture.mHeight;
	for (SWVertex& aVert : theCase.mVerts)
	{
		aVert.mU = theDraw.OneIn(16) ? int32_t(theDraw.Next()) : theDraw.Coord(-3, aWidth + 3);
		aVert.mV = theDraw.OneIn(16) ? int32_t(theDraw.Next()) : theDraw.Coord(-3, aHeight + 3);
		const uint32_t aColour = (theDraw.Alpha() << 24) | theDraw.Channels();
		aVert.mA = int32_t(aColour >> 24) << 16;
		aVert.mR = int32_t((aColour >> 16) & 0xFF) << 16;
		aVert.mG = int32_t((aColour >> 8) & 0xFF) << 16;
		aVert.mB = int32_t(aColour & 0xFF) << 16;
	}
	// Colour 0 along the edge of the first two vertices: its pixels are exactly 0 but for the
	// rounding of the steps, which often takes them below 0.
	if (theDraw.OneIn(2))
		for (int k = 0; k < 2; k++)
			theCase.mVerts[k].mA = theCase.mVerts[k].mR = theCase.mVerts[k].mG = theCase.mVerts[k].mB = 0;
}

Case MakeCase(uint32_t theSeed)
{
	Draw aDraw(theSeed);
	Case aCase;
	MakeTexture(aDraw, aCase);
	MakeDest(aDraw, aCase);
	MakeVertices(aDraw, aCase);
	const uint32_t aColour = aDraw.Channels();
	aCase.mDiffuse = {int(aDraw.Alpha()), int((aColour >> 16) & 0xFF), int((aColour >> 8) & 0xFF), int(aColour & 0xFF)};
	aCase.mAdditive = aDraw.OneIn(4) ? uint8_t(1 + aDraw.Next() % 255) : 0;
	return aCase;
}

// Words outside the triangle's bounding box (whole pixels around its vertices) that differ.
int WritesOutsideBox(const Case& theCase, const std::vector<uint16_t>& theBefore)
{
	int32_t aMinX = INT32_MAX, aMaxX = INT32_MIN, aMinY = INT32_MAX, aMaxY = INT32_MIN;
	for (const SWVertex& aVert : theCase.mVerts)
	{
		aMinX = std::min(aMinX, aVert.mX >> 16);
		aMaxX = std::max(aMaxX, (aVert.mX + 0xFFFF) >> 16);
		aMinY = std::min(aMinY, aVert.mY >> 16);
		aMaxY = std::max(aMaxY, (aVert.mY + 0xFFFF) >> 16);
	}
	const int aStride = int(theCase.mPitch / 2);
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

int WritesOutsideSpans(const Case& theCase, const std::vector<uint16_t>& theBefore, const Ref16Spans& theSpans)
{
	int aCount = 0;
	for (size_t i = 0; i < theCase.mDest.size(); i++)
		if (!theSpans.mInSpan[i] && theCase.mDest[i] != theBefore[i])
			aCount++;
	return aCount;
}

// Runs one case; returns what went wrong, or nothing.
std::string RunCase(const SWTriMember& theMember, uint32_t theSeed)
{
	Case aCase = MakeCase(theSeed);
	const Case anInput = aCase;
	std::vector<uint16_t> aRefDest = aCase.mDest;
	Ref16Spans aSpans;
	RefDrawTri16(theMember.mFormat, theMember.mFlags, theMember.mTwin, aCase.mAdditive, anInput.mVerts,
		aRefDest.data(), aCase.mPitch, anInput.mTexture, anInput.mDiffuse, &aSpans, aRefDest.size());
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
	if (const int aStray = WritesOutsideSpans(aCase, anInput.mDest, aSpans); aStray != 0)
		aProblems << " wrote " << aStray << " words outside the spans";
	return aProblems.str();
}

class TarvSWTri16FamilyTest : public ::testing::TestWithParam<int>
{
};

TEST_P(TarvSWTri16FamilyTest, MatchesReferenceOnRandomTriangles)
{
	const SWTriMember& aMember = *Members16()[size_t(GetParam())];
	int aFailures = 0;
	for (int i = 0; i < kCasesPerMember && aFailures < 5; i++)
	{
		const uint32_t aSeed = uint32_t(GetParam()) * 100019u + uint32_t(i);
		const std::string aProblem = RunCase(aMember, aSeed);
		if (!aProblem.empty())
		{
			ADD_FAILURE() << aMember.mName << " seed " << aSeed << ":" << aProblem;
			aFailures++;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(AllMembers, TarvSWTri16FamilyTest, ::testing::Range(0, 46),
	[](const ::testing::TestParamInfo<int>& theInfo)
	{
		const std::string aName = Members16()[size_t(theInfo.param)]->mName;
		return aName.substr(std::string("TarvDrawTriangle_").size());
	});

} // namespace
} // namespace TarvonTest
