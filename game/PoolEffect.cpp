// The pool water: the caustic lookup table and texture, their fixed-point update and the three
// wobbling meshes drawn over the pool picture. Integer arithmetic for the caustics, unsigned
// 32-bit throughout so that the clock's products wrap instead of overflowing.
#include "game/PoolEffect.h"

#include "effects/TarvDebug.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/VorlaAppBase.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// The alpha byte is 0 here. BuildMeshes ORs the wanted alpha into it, so a vertex left at plain
// kWhite is fully transparent.
constexpr uint32_t kWhite = 0x00FFFFFFu;

// The image's pool picture by time of day.
Vorla::Image* PoolImage(bool theIsNight)
{
	return theIsNight ? Vorla::IMAGE_POOL_NIGHT : Vorla::IMAGE_POOL;
}

// Whether the point, in the graphics' own coordinates, is drawn inside its clip rectangle, which
// lies in the destination's coordinates.
bool InsideClip(const Vorla::Graphics* g, float theX, float theY)
{
	const Vorla::TRect<int>& theClip = g->mClipRect;
	theX += g->mTransX;
	theY += g->mTransY;
	// The cast truncates toward zero, so a point at -0.5 still counts as pixel 0.
	const int aX = static_cast<int>(theX);
	const int aY = static_cast<int>(theY);
	// Left and top edges are inside, right and bottom are not: a clip at x 0 with width 800 takes
	// pixels 0 to 799.
	return aX >= theClip.mX && aX < theClip.mX + theClip.mWidth && aY >= theClip.mY &&
		aY < theClip.mY + theClip.mHeight;
}

struct MeshVertex
{
	float x;
	float y;
	float u;
	float v;
};

// Two triangles a cell, cells column by column and within a column row by row.
void Triangulate(const Vorla::TriVertex (&theVertices)[PoolEffect::MESH_COLUMNS][PoolEffect::MESH_ROWS],
	Vorla::TriVertex (*theTriangles)[3])
{
	// The loops write 15 * 5 * 2 = 150 triangles, which is MESH_TRIANGLES, so the caller's array
	// must hold at least that many.
	int aTriangle = 0;
	for (int i = 0; i < PoolEffect::MESH_COLUMNS - 1; i++)
	{
		for (int j = 0; j < PoolEffect::MESH_ROWS - 1; j++)
		{
			theTriangles[aTriangle][0] = theVertices[i][j];
			theTriangles[aTriangle][1] = theVertices[i][j + 1];
			theTriangles[aTriangle][2] = theVertices[i + 1][j + 1];
			aTriangle++;
			// Both triangles of a cell share the diagonal from (i, j) to (i + 1, j + 1), so the
			// cell is covered without a gap.
			theTriangles[aTriangle][0] = theVertices[i][j];
			theTriangles[aTriangle][1] = theVertices[i + 1][j + 1];
			theTriangles[aTriangle][2] = theVertices[i + 1][j];
			aTriangle++;
		}
	}
}

} // namespace

PoolEffect::~PoolEffect()
{
	PoolEffectDispose();
}

void PoolEffect::PoolEffectDispose()
{
	delete causticImage;
	// Cleared because both PoolEffectInitialize and the destructor come through here; a second
	// call then deletes null, which does nothing.
	causticImage = nullptr;
}

void PoolEffect::PoolEffectInitialize()
{
	poolCounter = 0;
	app = gVoveApp;
	PoolEffectDispose();
	causticImage = app != nullptr ? new Vorla::MemoryImage(app) : new Vorla::MemoryImage();
	causticImage->Create(CAUSTIC_IMAGE_WIDTH, CAUSTIC_IMAGE_HEIGHT);
	uint32_t* aBits = causticImage->GetBits();
	// Every pixel starts as opaque white. UpdateWaterEffect rewrites just the alpha byte, so the
	// white set here stays the texture's colour.
	std::memset(aBits, 0xFF, sizeof(uint32_t) * CAUSTIC_IMAGE_WIDTH * CAUSTIC_IMAGE_HEIGHT);
	causticImage->SetImageMode(true, true);

	// Full size and zeroed first: entries the image does not reach stay 0, and the size checks in
	// the lookup and the update pass even when no image was found.
	causticGrayscale.assign(CAUSTIC_TABLE_SIZE * CAUSTIC_TABLE_SIZE, 0);
	// The cast gives null for a missing image or one of another kind, and the copy below then
	// takes no pixels.
	auto* aSource = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_POOL_CAUSTIC_EFFECT);
	const uint32_t* aPixels = aSource != nullptr ? aSource->GetBits() : nullptr;
	const size_t aCount = aPixels != nullptr ? std::min(aSource->GetPixelCount(), causticGrayscale.size()) : 0;
	for (size_t i = 0; i < aCount; i++)
		causticGrayscale[i] = static_cast<uint8_t>(aPixels[i] & 0xFF);
	if (aCount < causticGrayscale.size())
		TarvTrace("pool caustics: %d of %d table entries from the caustic image", static_cast<int>(aCount),
			static_cast<int>(causticGrayscale.size()));
}

void PoolEffect::PoolEffectUpdate()
{
	// Counted unsigned, because stepping a signed counter past its largest value would be
	// undefined.
	poolCounter = static_cast<int32_t>(static_cast<uint32_t>(poolCounter) + 1u);
}

unsigned int PoolEffect::BilinearLookupFixedPoint(unsigned int u, unsigned int v) const
{
	if (causticGrayscale.size() < CAUSTIC_TABLE_SIZE * CAUSTIC_TABLE_SIZE)
		return 0;
	const uint8_t* T = causticGrayscale.data();
	// Bits 16 to 23 pick the table column and higher bits are dropped, which gives the wrap: the
	// right neighbour of column 255 is column 0.
	const uint32_t x0 = (u >> 16) & 0xFF;
	const uint32_t x1 = (x0 + 1) & 0xFF;
	const uint32_t y0 = ((v >> 16) & 0xFF) * CAUSTIC_TABLE_SIZE;
	const uint32_t y1 = ((((v >> 16) & 0xFF) + 1) & 0xFF) * CAUSTIC_TABLE_SIZE;
	// Forcing the fractions odd keeps them and their complements within 1 to 65535. The largest
	// product, 65535 * 65535, then fits 32 bits, while 65536 * 65536 would wrap to 0 and lose the
	// sample.
	const uint32_t fx = (u & 0xFFFE) + 1;
	const uint32_t fy = (v & 0xFFFE) + 1;
	const uint32_t ix = 65536 - fx;
	const uint32_t iy = 65536 - fy;
	// Each of the four terms is truncated on its own, so the result can fall a little short:
	// halfway between four entries of 200 the terms are 49, 49, 49 and 50, giving 197.
	return (((ix * iy) >> 16) * T[y0 + x0] >> 16) + (((fx * iy) >> 16) * T[y0 + x1] >> 16) +
		(((ix * fy) >> 16) * T[y1 + x0] >> 16) + (((fx * fy) >> 16) * T[y1 + x1] >> 16);
}

void PoolEffect::UpdateWaterEffect()
{
	if (causticImage == nullptr || causticGrayscale.size() < CAUSTIC_TABLE_SIZE * CAUSTIC_TABLE_SIZE)
		return;
	uint32_t* aBits = causticImage->GetBits();
	const uint8_t* T = causticGrayscale.data();
	// The clock in 16.16 fixed point; the product wraps every 65536 ticks.
	const uint32_t t = static_cast<uint32_t>(poolCounter) * 65536u;
	// The two samples drift in opposite directions along the table, one by a sixth of an entry a
	// tick and the other by a tenth, so their sum keeps changing shape instead of merely sliding.
	const uint32_t aShiftU = (t + 65536u) / 6u;
	const uint32_t aShiftW = t / 10u;
	uint32_t* aPixel = aBits;
	for (uint32_t r = 0; r < CAUSTIC_IMAGE_HEIGHT; r++)
	{
		// The first sample runs up the table as the texture rows go down and drifts an eighth of
		// an entry a tick. At clock 0, row 0 reads table row 512, which wraps to 0, and row 1
		// reads 510, which wraps to 254.
		const uint32_t aV = t / 8u + (512u - 2u * r) * 65536u;
		// The second sample stays in one table row, at most 126, and is interpolated along that
		// row only.
		const uint8_t* aRow = T + 2u * r * CAUSTIC_TABLE_SIZE;
		for (uint32_t c = 0; c < CAUSTIC_IMAGE_WIDTH; c++)
		{
			// This is a step of 2.0 in 16.16, so the 128 texture columns span the table's 256
			// columns once.
			const uint32_t x = c * 131072u;
			const uint32_t a = BilinearLookupFixedPoint(x - aShiftU, aV) & 0xFF;
			const uint32_t w = x + aShiftW;
			const uint32_t fw = (w & 0xFFFE) + 1;
			const uint32_t b = ((aRow[(w >> 16) & 0xFF] * (((65536u - fw) * 65535u) >> 16) >> 16) +
				(aRow[((w >> 16) + 1) & 0xFF] * ((fw * 65535u) >> 16) >> 16)) & 0xFF;
			const uint32_t s = a + b;
			const uint32_t h = s / 2;
			uint32_t anAlpha = 0;
			// Sums below 256 stay transparent. From 256 to 319 the alpha climbs from 0 to 51; at
			// 320 it is 85 and falls again as the sum grows. The masks take off whole multiples of
			// 256: for h = 160, 2 * 160 - 64 = 256 becomes 0, and 255 / 3 = 85.
			if (s >= 320)
				anAlpha = (255u - ((2u * h - 64u) & 0xFF)) / 3u;
			else if (h >= 128)
				anAlpha = ((5u * h - 128u) & 0xFF) / 3u;
			*aPixel = (*aPixel & 0x00FFFFFFu) | (anAlpha << 24);
			aPixel++;
		}
	}
	// The pixels were written straight through the bits pointer, so the change has to be recorded
	// by hand.
	causticImage->mBitsChangedCount++;
}

void PoolEffect::BuildMeshes(const Vorla::Graphics* g, bool theIsNight, Vorla::TriVertex (*theBase)[3],
	Vorla::TriVertex (*theShading)[3], Vorla::TriVertex (*theCaustic)[3]) const
{
	Vorla::Image* aPool = Vorla::IMAGE_POOL;
	const float aWidth = aPool != nullptr ? static_cast<float>(aPool->GetWidth()) : 0.0f;
	const float aHeight = aPool != nullptr ? static_cast<float>(aPool->GetHeight()) : 0.0f;
	// Every phase used below, the 1.5 and 2.5 multiples included, completes whole cycles in the
	// period, so the animation does not jump when the remainder returns to 0; 1.5 * q, for one,
	// makes 297. A new frequency must divide the period too.
	const float o = static_cast<float>(static_cast<uint32_t>(poolCounter) % POOL_COUNTER_PERIOD) * Vorla::kPiF;
	const float p = o / 150.0f;
	const float q = o / 800.0f;
	const float r = o / 110.0f;
	const float s = o / 900.0f;

	Vorla::TriVertex aBase[MESH_COLUMNS][MESH_ROWS];
	Vorla::TriVertex aShading[MESH_COLUMNS][MESH_ROWS];
	Vorla::TriVertex aCaustic[MESH_COLUMNS][MESH_ROWS];
	for (int i = 0; i < MESH_COLUMNS; i++)
	{
		for (int j = 0; j < MESH_ROWS; j++)
		{
			const float aU = static_cast<float>(i) / 15.0f;
			const float aV = static_cast<float>(j) / 5.0f;
			MeshVertex aBaseVertex { 35.0f + i * aWidth / 15.0f, 279.0f + j * aHeight / 5.0f, aU, aV };
			// Copied before the wobble is added, so the shading gets its own offsets on the same
			// positions.
			MeshVertex aShadingVertex = aBaseVertex;
			MeshVertex aCausticVertex { 45.0f + i * 46.933334f, 288.0f + j * 30.0f, aU, aV };
			// Border vertices keep their plain texture coordinates, which pins the picture's
			// edges. Inside, only u and v move and the vertex positions stay fixed.
			const bool aBorder = i == 0 || i == MESH_COLUMNS - 1 || j == 0 || j == MESH_ROWS - 1;
			if (!aBorder)
			{
				// The u offsets depend on the row and the v offsets on the column, so a whole row
				// shifts sideways together and a whole column up or down together.
				const float cj = j * 6.0f * Vorla::kPiF / 5.0f;
				const float di = i * 2.0f * Vorla::kPiF / 5.0f;
				aBaseVertex.u += 0.002f * std::sin(cj + p) + 0.005f * std::sin(cj + q);
				aBaseVertex.v += 0.005f * std::sin(di + q) + 0.015f * std::sin(di + s) + 0.01f * std::sin(di + r);
				aShadingVertex.u += 0.015f * std::sin(p + 0.2f * cj) + 0.012f * std::sin(q + 0.2f * cj);
				aShadingVertex.v +=
					0.02f * std::sin(q + 0.2f * di) + 0.015f * std::sin(s + 0.2f * di) + 0.005f * std::sin(r + 0.2f * di);
				aCausticVertex.u += 0.004f * std::sin(cj + 1.5f * q) + 0.005f * std::sin(cj + 1.5f * p);
				aCausticVertex.v += 0.02f * std::sin(3.0f * di + 2.5f * q) + 0.005f * std::sin(2.5f * r + 4.0f * di) +
					0.04f * std::sin(2.0f * di + 2.5f * s);
			}

			// The left, right and top borders stay faint; the bottom row does not. By day, columns
			// 0 to 7 are stronger than those to their right.
			uint32_t aCausticAlpha = 32;
			if (i != 0 && i != MESH_COLUMNS - 1 && j != 0)
				aCausticAlpha = theIsNight ? 48 : (i <= 7 ? 192 : 128);
			const auto aColor = [g](const MeshVertex& theVertex, uint32_t theAlpha) {
				return InsideClip(g, theVertex.x, theVertex.y) ? kWhite | (theAlpha << 24) : kWhite;
			};
			aBase[i][j] = { aBaseVertex.x, aBaseVertex.y, aBaseVertex.u, aBaseVertex.v, aColor(aBaseVertex, 255) };
			aShading[i][j] = { aShadingVertex.x, aShadingVertex.y, aShadingVertex.u, aShadingVertex.v,
				aColor(aShadingVertex, 255) };
			aCaustic[i][j] = { aCausticVertex.x, aCausticVertex.y, aCausticVertex.u, aCausticVertex.v,
				aColor(aCausticVertex, aCausticAlpha) };
		}
	}
	Triangulate(aBase, theBase);
	Triangulate(aShading, theShading);
	Triangulate(aCaustic, theCaustic);
}

void PoolEffect::PoolEffectDraw(Vorla::Graphics* g, bool theIsNight)
{
	// Without an application there is no renderer to draw the meshes with.
	if (Vorla::gVorlaAppBase == nullptr || !Vorla::gVorlaAppBase->Is3DAccelerated())
	{
		if (Vorla::Image* aStill = PoolImage(theIsNight))
			g->DrawImage(aStill, 34, 278);
		return;
	}
	Vorla::TriVertex aBase[MESH_TRIANGLES][3];
	Vorla::TriVertex aShading[MESH_TRIANGLES][3];
	Vorla::TriVertex aCaustic[MESH_TRIANGLES][3];
	BuildMeshes(g, theIsNight, aBase, aShading, aCaustic);
	if (Vorla::Image* aBaseImage = theIsNight ? Vorla::IMAGE_POOL_BASE_NIGHT : Vorla::IMAGE_POOL_BASE)
		g->DrawTrianglesTex(aBaseImage, aBase, MESH_TRIANGLES);
	if (Vorla::Image* aShadingImage = theIsNight ? Vorla::IMAGE_POOL_SHADING_NIGHT : Vorla::IMAGE_POOL_SHADING)
		g->DrawTrianglesTex(aShadingImage, aShading, MESH_TRIANGLES);
	// Done here and not in the tick update, so ticks without a draw cost only the counter step. It
	// must come before the caustic mesh is drawn, which would otherwise show the previous draw's
	// texture.
	UpdateWaterEffect();
	if (causticImage != nullptr)
		g->DrawTrianglesTex(causticImage, aCaustic, MESH_TRIANGLES);
}
