// The frame of the 16-bit members: which pixels a triangle covers (the fill rule, triangles
// without rows, vertex order, the halves of a quad), the addressing of rows by the pitch, the
// additive flag's gate, and slivers far flatter than their edge steps can carry in 64 bits.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "tests/effects/raster/SWTri16TestKit.h"

namespace TarvonTest
{
namespace
{

using Vorla::SWHelper::SWVertex;

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint16_t kBackground = 0x1234;
constexpr int kSize = 24;

// A white opaque draw through theMember into a kSize x kSize destination of kBackground: the
// words it changed. The member is checked against the reference on the way.
std::vector<bool> Changed(const SWTriMember& theMember, const SWVertex (&theVerts)[3])
{
	SWTri16Scene aScene;
	aScene.mDestHeight = kSize;
	aScene.mPitch = kSize * 2;
	aScene.FillDest(kBackground);
	aScene.SetUniformTexture(4, 4, kWhite);
	for (int k = 0; k < 3; k++)
	{
		aScene.mVerts[k] = theVerts[k];
		aScene.mVerts[k].mU = aScene.mVerts[k].mV = Fixed(1.5);
		aScene.mVerts[k].mA = aScene.mVerts[k].mR = aScene.mVerts[k].mG = aScene.mVerts[k].mB = 255 << 16;
	}
	DrawBoth16(theMember, aScene);
	std::vector<bool> aChanged;
	for (uint16_t aWord : aScene.mDest)
		aChanged.push_back(aWord != kBackground);
	return aChanged;
}

// The covered pixels, checked to be the same through every plain 16-bit member.
std::vector<bool> Coverage(const SWVertex (&theVerts)[3])
{
	std::vector<bool> aFirst;
	for (const SWTriMember* aMember : Members16())
	{
		if (aMember->mTwin)
			continue;
		const std::vector<bool> aCovered = Changed(*aMember, theVerts);
		if (aFirst.empty())
			aFirst = aCovered;
		EXPECT_TRUE(aCovered == aFirst) << aMember->mName << " covers other pixels";
	}
	return aFirst;
}

bool RowCovered(const std::vector<bool>& theCoverage, int y)
{
	for (int x = 0; x < kSize; x++)
		if (theCoverage[size_t(y * kSize + x)])
			return true;
	return false;
}

bool ColumnCovered(const std::vector<bool>& theCoverage, int x)
{
	for (int y = 0; y < kSize; y++)
		if (theCoverage[size_t(y * kSize + x)])
			return true;
	return false;
}

TEST(TarvSWTri16FrameTest, TrianglesBetweenRowCentresOrWithoutWidthDrawNothing)
{
	const SWVertex aBand[3] = {Vertex(1, 5.25), Vertex(8, 5.5), Vertex(3, 5.75)};
	const SWVertex aLine[3] = {Vertex(2, 1), Vertex(2, 6), Vertex(2, 9)};
	const SWVertex aSlope[3] = {Vertex(0, 0), Vertex(2, 2), Vertex(4, 4)};
	for (const auto* aVerts : {&aBand, &aLine, &aSlope})
	{
		const std::vector<bool> aCoverage = Coverage(*aVerts);
		EXPECT_EQ(std::count(aCoverage.begin(), aCoverage.end(), true), 0);
	}
}

TEST(TarvSWTri16FrameTest, TopAndLeftEdgesInclusiveBottomAndRightExclusive)
{
	const SWVertex aFlatTop[3] = {Vertex(2, 3), Vertex(10, 3), Vertex(2, 8)};
	const SWVertex aFlatBottom[3] = {Vertex(2, 0), Vertex(10, 3), Vertex(2, 3)};
	const SWVertex aLeftEdge[3] = {Vertex(5, 1), Vertex(5, 9), Vertex(12, 1)};
	const SWVertex aRightEdge[3] = {Vertex(5, 1), Vertex(5, 9), Vertex(0, 1)};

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

// A position in 16.16 inside [2, 22) pixels, often on a whole or half pixel.
int32_t RandomCoord(std::mt19937& theRandom)
{
	const int32_t aWhole = int32_t(2 + theRandom() % 20);
	switch (theRandom() % 3)
	{
	case 0:
		return aWhole << 16;
	case 1:
		return (aWhole << 16) + 0x8000;
	default:
		return (aWhole << 16) + int32_t(theRandom() % 0x10000);
	}
}

const SWTriMember& NearestCopy565() { return Member16(0x565, 0); }

TEST(TarvSWTri16FrameTest, CoverageIndependentOfVertexOrder)
{
	std::mt19937 aRandom(1616);
	for (int aCase = 0; aCase < 300; aCase++)
	{
		SWVertex aVerts[3] {};
		for (SWVertex& aVert : aVerts)
		{
			aVert.mX = RandomCoord(aRandom);
			aVert.mY = RandomCoord(aRandom);
		}
		if (aCase % 3 == 0)
			aVerts[aRandom() % 3].mY = aVerts[(aCase / 3) % 3].mY; // two vertices on one y
		const std::vector<bool> aFirst = Changed(NearestCopy565(), aVerts);
		int anOrder[3] = {0, 1, 2};
		while (std::next_permutation(anOrder, anOrder + 3))
		{
			const SWVertex aPermuted[3] = {aVerts[anOrder[0]], aVerts[anOrder[1]], aVerts[anOrder[2]]};
			ASSERT_TRUE(Changed(NearestCopy565(), aPermuted) == aFirst)
				<< "case " << aCase << " order " << anOrder[0] << anOrder[1] << anOrder[2];
		}
	}
}

double Cross(const SWVertex& theA, const SWVertex& theB, double x, double y)
{
	const double ax = theA.mX / 65536.0, ay = theA.mY / 65536.0;
	const double bx = theB.mX / 65536.0, by = theB.mY / 65536.0;
	return (bx - ax) * (y - ay) - (by - ay) * (x - ax);
}

// The least signed distance of (x, y) to the edges of the convex quad, positive inside.
double InsideDistance(const SWVertex (&theQuad)[4], double theWinding, double x, double y)
{
	double aLeast = 1e9;
	for (int i = 0; i < 4; i++)
	{
		const SWVertex& a = theQuad[i];
		const SWVertex& b = theQuad[(i + 1) % 4];
		const double aLength = std::hypot((b.mX - a.mX) / 65536.0, (b.mY - a.mY) / 65536.0);
		aLeast = std::min(aLeast, theWinding * Cross(a, b, x, y) / aLength);
	}
	return aLeast;
}

bool MakeConvexQuad(std::mt19937& theRandom, SWVertex (&theQuad)[4], double& theWinding)
{
	for (SWVertex& aVert : theQuad)
	{
		aVert = {};
		aVert.mX = RandomCoord(theRandom);
		aVert.mY = RandomCoord(theRandom);
	}
	double aSign = 0.0;
	for (int i = 0; i < 4; i++)
	{
		const SWVertex& c = theQuad[(i + 2) % 4];
		const double aTurn = Cross(theQuad[i], theQuad[(i + 1) % 4], c.mX / 65536.0, c.mY / 65536.0);
		if (std::fabs(aTurn) < 1.0 || (aSign != 0.0 && aTurn * aSign < 0.0))
			return false;
		aSign = aTurn;
	}
	theWinding = aSign > 0.0 ? 1.0 : -1.0;
	return true;
}

TEST(TarvSWTri16FrameTest, TwoTrianglesOfAQuadCoverEachPixelOnce)
{
	std::mt19937 aRandom(1617);
	int aQuads = 0;
	while (aQuads < 300)
	{
		SWVertex aQuad[4];
		double aWinding = 1.0;
		if (!MakeConvexQuad(aRandom, aQuad, aWinding))
			continue;
		aQuads++;
		const SWVertex aFirst[3] = {aQuad[0], aQuad[1], aQuad[2]};
		const SWVertex aSecond[3] = {aQuad[0], aQuad[2], aQuad[3]};
		const std::vector<bool> aOne = Changed(NearestCopy565(), aFirst);
		const std::vector<bool> aTwo = Changed(NearestCopy565(), aSecond);
		for (int y = 0; y < kSize; y++)
			for (int x = 0; x < kSize; x++)
			{
				const size_t i = size_t(y * kSize + x);
				const double aDistance = InsideDistance(aQuad, aWinding, x, y);
				ASSERT_FALSE(aOne[i] && aTwo[i]) << "quad " << aQuads << " pixel " << x << "," << y << " drawn twice";
				if (aDistance > 0.01)
				{
					ASSERT_TRUE(aOne[i] || aTwo[i]) << "quad " << aQuads << " pixel " << x << "," << y << " left out";
				}
				if (aDistance < -0.01)
				{
					ASSERT_FALSE(aOne[i] || aTwo[i]) << "quad " << aQuads << " pixel " << x << "," << y << " outside";
				}
			}
	}
}

// A pitch of 65 bytes is rounded down to 32 words: row r starts 64 bytes after row r - 1.
TEST(TarvSWTri16FrameTest, OddPitchRoundsRowsDownToWholeWords)
{
	for (int aFormat : {0x565, 0x555})
	{
		SCOPED_TRACE(testing::Message() << "format 0x" << std::hex << aFormat);
		constexpr unsigned kPitch = 65;
		constexpr int kRows = 6;
		std::vector<uint8_t> aBytes(kPitch * kRows, 0);
		const uint32_t aTexel = kWhite;
		Vorla::SWHelper::SWTextureInfo aTexture {};
		aTexture.mBits = &aTexel;
		aTexture.mPitch = 1;
		aTexture.mTexelCount = 1;
		Vorla::SWHelper::SWDiffuse aDiffuse {255, 255, 255, 255};
		// Rows 0 to 2 cover columns 0 and 1, rows 3 to 5 column 0.
		SWVertex aVerts[3] = {Vertex(0, 0), Vertex(2, 0), Vertex(0, 6)};
		Member16(aFormat, 0).mFunc(aVerts, aBytes.data(), kPitch, &aTexture, aDiffuse);
		std::vector<uint8_t> anExpected(aBytes.size(), 0);
		const uint8_t aHigh = aFormat == 0x565 ? 0xFF : 0x7F;
		for (int r = 0; r < kRows; r++)
			for (int c = 0; c < (r < 3 ? 2 : 1); c++)
			{
				anExpected[size_t(64 * r + 2 * c)] = 0xFF;
				anExpected[size_t(64 * r + 2 * c + 1)] = aHigh;
			}
		EXPECT_TRUE(aBytes == anExpected);
	}
}

// With the additive flag set (any non-zero value), a 5-6-5 member that has a twin draws what it
// draws with the flag clear and what its twin draws; the two 5-6-5 plain copies and every 5-5-5
// member draw nothing.
TEST(TarvSWTri16FrameTest, AdditiveFlagGate)
{
	const SWVertex aTri[3] = {Vertex(1, 1), Vertex(12, 2), Vertex(3, 11)};
	for (const SWTriMember* aMember : Members16())
	{
		if (aMember->mTwin)
			continue;
		SCOPED_TRACE(aMember->mName);
		gTarvTriangleDrawAdditive = 0;
		const std::vector<bool> aClear = Changed(*aMember, aTri);
		ASSERT_GT(std::count(aClear.begin(), aClear.end(), true), 20);
		for (uint8_t aFlag : {uint8_t(1), uint8_t(2), uint8_t(255)})
		{
			gTarvTriangleDrawAdditive = aFlag;
			const std::vector<bool> aSet = Changed(*aMember, aTri);
			if (HasTwin(*aMember))
			{
				EXPECT_TRUE(aSet == aClear) << "flag " << int(aFlag);
				const std::vector<bool> aTwin = Changed(Member16(aMember->mFormat, aMember->mFlags, true), aTri);
				EXPECT_TRUE(aTwin == aClear) << "flag " << int(aFlag);
			}
			else
				EXPECT_EQ(std::count(aSet.begin(), aSet.end(), true), 0) << "flag " << int(aFlag);
		}
		gTarvTriangleDrawAdditive = 0;
	}
}

// Slivers a few units high crossing a row centre, wider than 32768 times their height: their
// edge steps leave 64 bits, yet nothing is written outside the sliver's bounding box, and no
// write leaves the destination (the sanitizer build checks that too).
TEST(TarvSWTri16FrameTest, SliversStayInsideTheirBoundingBox)
{
	std::mt19937 aRandom(1618);
	long aDrawn = 0;
	for (int aCase = 0; aCase < 400; aCase++)
	{
		const int32_t aRow = int32_t(1 + aRandom() % 22) << 16;
		SWVertex aVerts[3];
		for (SWVertex& aVert : aVerts)
		{
			aVert = {};
			aVert.mY = aRow + int32_t(aRandom() % 3) - 1;
			aVert.mX = int32_t(aRandom() % uint32_t(kSize << 16));
		}
		const SWTriMember& aMember = *Members16()[aRandom() % 32];
		const std::vector<bool> aChanged = Changed(aMember, aVerts);
		aDrawn += std::count(aChanged.begin(), aChanged.end(), true);
		int32_t aMinX = INT32_MAX, aMaxX = INT32_MIN;
		for (const SWVertex& aVert : aVerts)
		{
			aMinX = std::min(aMinX, aVert.mX >> 16);
			aMaxX = std::max(aMaxX, (aVert.mX + 0xFFFF) >> 16);
		}
		for (int y = 0; y < kSize; y++)
			for (int x = 0; x < kSize; x++)
			{
				if (aChanged[size_t(y * kSize + x)])
				{
					ASSERT_TRUE(y == (aRow >> 16) && x >= aMinX && x <= aMaxX)
						<< aMember.mName << " case " << aCase << " wrote " << x << "," << y;
				}
			}
	}
	EXPECT_GT(aDrawn, 1000);
}

} // namespace
} // namespace TarvonTest
