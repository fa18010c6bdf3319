// Textured triangle lists through the renderer. Their texture coordinates span the whole image:
// an image in one texture piece goes out in one draw, a cut image has every triangle cut along
// the piece borders in texture space and each part drawn with its own piece.
#include "framework/Color.h"
#include "framework/GLBatchState.h"
#include "framework/GLFunctions.h"
#include "framework/GLInterface.h"
#include "framework/Image.h"
#include "framework/MemoryImage.h"
#include "framework/TextureData.h"

#include <algorithm>
#include <cmath>

namespace Vorla
{

namespace
{

// Triangles of a strip expanded and drawn together.
constexpr int kStripGroup = 100;

// One side of the unit square in texture space: which coordinate it tests and which side is in.
enum UvEdge
{
	UV_LEFT,
	UV_TOP,
	UV_RIGHT,
	UV_BOTTOM
};

float UvCoordinate(const GLVertex& theVertex, UvEdge theEdge)
{
	return theEdge == UV_LEFT || theEdge == UV_RIGHT ? theVertex.u : theVertex.v;
}

bool IsInsideUv(const GLVertex& theVertex, UvEdge theEdge)
{
	const float aCoordinate = UvCoordinate(theVertex, theEdge);
	return theEdge == UV_LEFT || theEdge == UV_TOP ? aCoordinate >= 0.0f : aCoordinate < 1.0f;
}

// One Sutherland-Hodgman stage against a side of the unit square. False when the input has
// fewer than two vertices: nothing is left to draw.
bool ClipUvStage(const VertexList& theInput, VertexList& theOutput, UvEdge theEdge)
{
	theOutput.clear();
	const int aCount = theInput.size();
	if (aCount < 2)
		return false;
	const float anEdge = theEdge == UV_LEFT || theEdge == UV_TOP ? 0.0f : 1.0f;
	for (int i = 0; i < aCount; i++)
	{
		const GLVertex& aPrev = theInput[i == 0 ? aCount - 1 : i - 1];
		const GLVertex& aCur = theInput[i];
		const bool isPrevInside = IsInsideUv(aPrev, theEdge);
		const bool isCurInside = IsInsideUv(aCur, theEdge);
		if (isPrevInside != isCurInside)
		{
			const float aPrevCoordinate = UvCoordinate(aPrev, theEdge);
			const float aT = (anEdge - aPrevCoordinate) / (UvCoordinate(aCur, theEdge) - aPrevCoordinate);
			theOutput.push_back(Interpolate(aPrev, aCur, aT));
		}
		if (isCurInside)
			theOutput.push_back(aCur);
	}
	return true;
}

// A corner as a vertex: offset position, its own colour unless 0, coordinates in piece units.
GLVertex ConvertCorner(const TriVertex& theCorner, uint32_t theColor, float tx, float ty, float theMaxU,
	float theMaxV)
{
	const uint32_t aColor = theCorner.color != 0 ? GLPackARGB(theCorner.color) : theColor;
	return GLVertex { theCorner.x + tx, theCorner.y + ty, 0, aColor, theCorner.u * theMaxU, theCorner.v * theMaxV };
}

} // namespace

void GLInterface::DrawTrianglesTex(const TriVertex (*theVertices)[3], int theNumTriangles, const Color& theColor,
	int theDrawMode, Image* theTexture, float tx, float ty, bool blend)
{
	PreDraw();
	MemoryImage* anImage = dynamic_cast<MemoryImage*>(theTexture);
	if (anImage == nullptr || !CreateImageTexture(anImage))
		return;
	SetDrawMode(theDrawMode);
	gLinearFilter = blend;
	const bool clampUv = (anImage->mTextureFlags & TEXTURE_FLAG_REPEAT) == 0;
	anImage->mTextureData->BltTriangles(theVertices, theNumTriangles, GLPackColor(theColor), tx, ty, clampUv);
}

void GLInterface::DrawTrianglesTexStrip(const TriVertex* theVertices, int theNumTriangles, const Color& theColor,
	int theDrawMode, Image* theTexture, float tx, float ty, bool blend)
{
	if (theVertices == nullptr)
		return;
	TriVertex aGroup[kStripGroup][3];
	for (int aFirst = 0; aFirst < theNumTriangles; aFirst += kStripGroup)
	{
		const int aCount = std::min(kStripGroup, theNumTriangles - aFirst);
		for (int i = 0; i < aCount; i++)
		{
			const int k = aFirst + i;
			aGroup[i][0] = theVertices[k];
			aGroup[i][1] = theVertices[k + 1];
			aGroup[i][2] = theVertices[k + 2];
		}
		DrawTrianglesTex(aGroup, aCount, theColor, theDrawMode, theTexture, tx, ty, blend);
	}
}

void GLInterface::DrawTriangleTex(const TriVertex& p1, const TriVertex& p2, const TriVertex& p3,
	const Color& theColor, int theDrawMode, Image* theTexture, bool blend)
{
	const TriVertex aTriangle[1][3] = { { p1, p2, p3 } };
	DrawTrianglesTex(aTriangle, 1, theColor, theDrawMode, theTexture, 0, 0, blend);
}

void TextureData::BltTriangles(const TriVertex (*theVertices)[3], int theNumTriangles, uint32_t theColor, float tx,
	float ty, bool clampUv)
{
	if (theVertices == nullptr || theNumTriangles <= 0 || mPieces.empty())
		return;
	gGL.ActiveTexture(GL_TEXTURE0);
	GfxUseTexture(true, mPixelFormat == PIXEL_FORMAT_565);

	if (mMaxU <= 1 && mMaxV <= 1)
	{
		// The image's part of its one piece, half a texel inside its edges.
		const TexturePiece& aPiece = mPieces[0];
		const float aHalfU = 0.5f / float(aPiece.mWidth);
		const float aHalfV = 0.5f / float(aPiece.mHeight);
		const float aBounds[4] = { std::min(mMaxU / 2, aHalfU), std::min(mMaxV / 2, aHalfV),
			std::max(mMaxU / 2, mMaxU - aHalfU), std::max(mMaxV / 2, mMaxV - aHalfV) };
		GfxBindTexture(aPiece.mTexture, aBounds, clampUv);
		if (gVertexMode == -1)
			gVertexMode = GL_TRIANGLES;
		std::vector<GLVertex> aCorners;
		aCorners.reserve(size_t(theNumTriangles) * 3);
		for (int i = 0; i < theNumTriangles; i++)
			for (int j = 0; j < 3; j++)
				aCorners.push_back(ConvertCorner(theVertices[i][j], theColor, tx, ty, mMaxU, mMaxV));
		GfxAddVertices(aCorners.data(), int(aCorners.size()));
		GfxEnd();
		return;
	}

	const TexturePiece& aFirstPiece = mPieces[0];
	for (int i = 0; i < theNumTriangles; i++)
	{
		GLVertex aCorners[3];
		for (int j = 0; j < 3; j++)
			aCorners[j] = ConvertCorner(theVertices[i][j], theColor, tx, ty, mMaxU, mMaxV);

		const float aMinU = std::min({ aCorners[0].u, aCorners[1].u, aCorners[2].u, mMaxU });
		const float aMinV = std::min({ aCorners[0].v, aCorners[1].v, aCorners[2].v, mMaxV });
		const float aMaxU = std::max({ aCorners[0].u, aCorners[1].u, aCorners[2].u, 0.0f });
		const float aMaxV = std::max({ aCorners[0].v, aCorners[1].v, aCorners[2].v, 0.0f });
		// NaN coordinates touch no piece. The limits apply before rounding, so that far-off
		// coordinates never overflow the conversion.
		if (std::isnan(aCorners[0].u + aCorners[1].u + aCorners[2].u + aCorners[0].v + aCorners[1].v + aCorners[2].v))
			continue;
		const int aFirstColumn = int(std::floor(std::max(aMinU, 0.0f)));
		const int aFirstRow = int(std::floor(std::max(aMinV, 0.0f)));
		const int anEndColumn = int(std::ceil(std::min(aMaxU, float(mColumns))));
		const int anEndRow = int(std::ceil(std::min(aMaxV, float(mRows))));

		for (int r = aFirstRow; r < anEndRow; r++)
		{
			for (int c = aFirstColumn; c < anEndColumn; c++)
			{
				const TexturePiece& aPiece = mPieces[size_t(r * mColumns + c)];
				const float aHalfU = std::min(0.5f / float(aPiece.mWidth), 0.5f);
				const float aHalfV = std::min(0.5f / float(aPiece.mHeight), 0.5f);
				const float aBounds[4] = { aHalfU, aHalfV, 1 - aHalfU, 1 - aHalfV };

				// Into the piece's texture space; edge pieces may be smaller than the ordinary ones.
				VertexList aFirst;
				for (const GLVertex& aCorner : aCorners)
				{
					GLVertex aVertex = aCorner;
					aVertex.u -= float(c);
					aVertex.v -= float(r);
					if (r == mRows - 1)
						aVertex.v *= float(aFirstPiece.mHeight) / float(aPiece.mHeight);
					if (c == mColumns - 1)
						aVertex.u *= float(aFirstPiece.mWidth) / float(aPiece.mWidth);
					aFirst.push_back(aVertex);
				}
				VertexList aSecond;
				if (!ClipUvStage(aFirst, aSecond, UV_LEFT) || !ClipUvStage(aSecond, aFirst, UV_TOP) ||
					!ClipUvStage(aFirst, aSecond, UV_RIGHT) || !ClipUvStage(aSecond, aFirst, UV_BOTTOM))
					continue;
				if (aFirst.size() <= 2)
					continue;
				GfxBindTexture(aPiece.mTexture, aBounds, clampUv);
				if (gVertexMode == -1)
					gVertexMode = GL_TRIANGLE_FAN;
				GfxAddVertices(aFirst.mData, aFirst.size());
				GfxEnd();
			}
		}
	}
}

} // namespace Vorla
