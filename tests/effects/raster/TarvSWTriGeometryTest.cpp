// The geometry of the scan converter on its own, without the reference: which pixels a triangle
// covers does not depend on the order its vertices are passed in, and the two triangles of a
// convex quad cover each pixel of the quad exactly once.
#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "tests/effects/raster/SWTriTestKit.h"

namespace TarvonTest
{
namespace
{

using Vorla::SWHelper::SWVertex;

constexpr int kSize = 24;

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

// The pixels of a cleared kSize x kSize destination that the nearest copy member writes.
std::vector<bool> Covered(const SWVertex (&theVerts)[3])
{
	const uint32_t aTexel = 0xFFFFFFFF;
	Vorla::SWHelper::SWTextureInfo aTexture {};
	aTexture.mBits = &aTexel;
	aTexture.mPitch = 1;
	aTexture.mTexelCount = 1;
	aTexture.mHeight = 1;
	Vorla::SWHelper::SWDiffuse aDiffuse {255, 255, 255, 255};
	std::vector<uint32_t> aDest(kSize * kSize, 0);
	SWVertex aVerts[3] = {theVerts[0], theVerts[1], theVerts[2]};
	for (SWVertex& aVert : aVerts)
		aVert.mU = aVert.mV = 0x8000;
	Member8888(0).mFunc(aVerts, aDest.data(), kSize * 4, &aTexture, aDiffuse);
	std::vector<bool> aCovered;
	for (uint32_t aPixel : aDest)
		aCovered.push_back(aPixel != 0);
	return aCovered;
}

TEST(TarvSWTriGeometryTest, CoverageIndependentOfVertexOrder)
{
	std::mt19937 aRandom(20);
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
		int anOrder[3] = {0, 1, 2};
		const std::vector<bool> aFirst = Covered(aVerts);
		while (std::next_permutation(anOrder, anOrder + 3))
		{
			const SWVertex aPermuted[3] = {aVerts[anOrder[0]], aVerts[anOrder[1]], aVerts[anOrder[2]]};
			ASSERT_TRUE(Covered(aPermuted) == aFirst)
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

// The signed distance of (x, y) inside the convex quad: the least over its edges, positive
// inside, for either winding.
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

TEST(TarvSWTriGeometryTest, TwoTrianglesOfAQuadCoverEachPixelOnce)
{
	std::mt19937 aRandom(21);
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
		const std::vector<bool> aOne = Covered(aFirst);
		const std::vector<bool> aTwo = Covered(aSecond);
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

} // namespace
} // namespace TarvonTest
