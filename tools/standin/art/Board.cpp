// The board's backgrounds, drawn against the board's own geometry. A level background is drawn at
// (-220, 0), so a board point (x, y) is the picture's (x + 220, y): the planting cells are 80
// wide from board x 40, 100 high from y 80 on the lawns, 85 high on the pool lawns, and on the
// roof the first five columns climb 20 pixels a column. The house stands on the left with the
// path the mowers wait on, the fence and hedges along the top, the street on the right.
#include "tools/standin/art/ArtCanvas.h"

#include <cmath>
#include <string_view>

namespace TarvonStandIn::Art
{

namespace
{

struct Look
{
	bool mNight = false;
	bool mPool = false;
	bool mRoof = false;
	bool mSodded = true;
};

// A day colour as the night shows it: darker and bluer.
uint32_t AtNight(uint32_t theRgb, bool isNight)
{
	return isNight ? Mix(Shade(theRgb, 0.6), 0x203070u, 0.2) : theRgb;
}

void DrawHouse(cairo_t* theCr, const Look& theLook)
{
	const bool n = theLook.mNight;
	FillVertical(theCr, 0, 0, 200, 600, AtNight(0xE8D7B0u, n), AtNight(0xC9B48Au, n));
	// Siding boards and the wall's corner post.
	for (int y = 12; y < 600; y += 24)
		Line(theCr, 0, y, 200, y, AtNight(0xB39E74u, n), 1.5);
	FillRoundedRect(theCr, 184, 0, 16, 600, 2, AtNight(0xF4EEDCu, n));
	// The back door the zombies want, with its step, and a window on either side.
	FillRoundedRect(theCr, 96, 250, 70, 150, 6, AtNight(0x7A4B26u, n));
	StrokeRoundedRect(theCr, 96, 250, 70, 150, 6, AtNight(0x4A2C14u, n), 3);
	FillCircle(theCr, 154, 330, 5, AtNight(0xE0B84Cu, n));
	FillRoundedRect(theCr, 88, 400, 86, 14, 3, AtNight(0x9C9C9Cu, n));
	for (int y : {110, 470})
	{
		FillRoundedRect(theCr, 70, y, 100, 80, 4, AtNight(0x9FD4EEu, n));
		StrokeRoundedRect(theCr, 70, y, 100, 80, 4, AtNight(0xFFFFFFu, n), 5);
		Line(theCr, 120, y, 120, y + 80, AtNight(0xFFFFFFu, n), 3);
	}
	// The paved path along the wall where the mowers stand, one flag per row.
	FillVertical(theCr, 200, 0, 58, 600, AtNight(0xB8AA94u, n), AtNight(0xA39580u, n));
	for (int y = 80; y < 600; y += 50)
		Line(theCr, 200, y, 258, y, AtNight(0x857866u, n), 2);
	Line(theCr, 258, 0, 258, 600, AtNight(0x6E6354u, n), 3);
}

void DrawFence(cairo_t* theCr, const Look& theLook)
{
	const bool n = theLook.mNight;
	FillVertical(theCr, 258, 0, 1142, 80, AtNight(0x8CCBF0u, n), AtNight(0xBFE6F7u, n));
	for (int x = 262; x < 1000; x += 22)
	{
		FillRoundedRect(theCr, x, 6, 18, 64, 4, AtNight(0xD9B98Au, n));
		StrokeRoundedRect(theCr, x, 6, 18, 64, 4, AtNight(0x9A7A4Eu, n), 1.5);
	}
	FillRoundedRect(theCr, 258, 24, 740, 8, 2, AtNight(0xA8875Au, n));
	// Hedges along the foot of the fence.
	for (int x = 270; x < 1000; x += 34)
	{
		FillCircle(theCr, x, 66, 22, AtNight(0x2E7A2Eu, n));
		FillCircle(theCr, x + 8, 60, 12, AtNight(0x3C9A3Cu, n));
	}
}

void DrawStreet(cairo_t* theCr, const Look& theLook)
{
	const bool n = theLook.mNight;
	// The pavement, the kerb and the road the zombies come down.
	FillVertical(theCr, 990, 0, 70, 600, AtNight(0xC8C8C0u, n), AtNight(0xB0B0A8u, n));
	for (int y = 0; y < 600; y += 40)
		Line(theCr, 990, y, 1060, y, AtNight(0x96968Eu, n), 1.5);
	FillVertical(theCr, 1060, 0, 12, 600, AtNight(0xE6E6E0u, n), AtNight(0xD0D0CAu, n));
	FillVertical(theCr, 1072, 0, 328, 600, AtNight(0x55575Cu, n), AtNight(0x46484Cu, n));
	for (int y = 20; y < 600; y += 90)
		FillRoundedRect(theCr, 1228, y, 10, 50, 3, AtNight(0xF2D64Au, n));
}

// One lawn cell in its shade of grass: cells alternate in a checkerboard, with a few darker
// blades so the grass reads as grass.
void DrawGrassCell(cairo_t* theCr, double theX, double theY, double theW, double theH, int theCol, int theRow,
	bool isNight)
{
	const uint32_t aGrass = (theCol + theRow) % 2 == 0 ? 0x5DBB3Cu : 0x4A9E2Eu;
	FillVertical(theCr, theX, theY, theW, theH, AtNight(Shade(aGrass, 1.08), isNight), AtNight(aGrass, isNight));
	for (int i = 0; i < 10; i++)
	{
		const double aX = theX + 4 + Noise(7, theCol * 16 + i, theRow) * (theW - 8);
		const double aY = theY + 8 + Noise(11, theCol * 16 + i, theRow) * (theH - 12);
		if (std::abs(aX - (theX + theW / 2)) < 10 && std::abs(aY - (theY + theH / 2)) < 10)
			continue;
		Line(theCr, aX, aY, aX + 2, aY - 6, AtNight(Shade(aGrass, 0.75), isNight), 1.5);
	}
}

// The lawn: nine columns from picture x 260, five rows of 100 (six of 85 with the pool) from
// y 80; the rows' edges are darker lines. Pool rows 2 and 3 hold the water.
void DrawLawn(cairo_t* theCr, const Look& theLook)
{
	const int aRows = theLook.mPool ? 6 : 5;
	const int aRowHeight = theLook.mPool ? 85 : 100;
	FillVertical(theCr, 258, 80, 732, 520, AtNight(0x6B4A2Bu, theLook.mNight), AtNight(0x5A3D22u, theLook.mNight));
	for (int aRow = 0; aRow < aRows; aRow++)
	{
		const double aY = 80 + aRow * aRowHeight;
		if (theLook.mPool && (aRow == 2 || aRow == 3))
			continue;
		if (!theLook.mSodded)
			continue;
		for (int aCol = 0; aCol < 9; aCol++)
			DrawGrassCell(theCr, 260 + aCol * 80, aY, 80, aRowHeight, aCol, aRow, theLook.mNight);
		Line(theCr, 260, aY + aRowHeight - 1, 980, aY + aRowHeight - 1, AtNight(0x3A7A22u, theLook.mNight), 2);
	}
	if (theLook.mPool)
	{
		// The pool, tiled round its edge; the water pictures are drawn over its inside.
		FillRoundedRect(theCr, 250, 244, 740, 182, 10, AtNight(0xE4E0D6u, theLook.mNight));
		FillVertical(theCr, 256, 250, 728, 170, AtNight(0x3F9FE0u, theLook.mNight), AtNight(0x2670B8u, theLook.mNight));
	}
	if (!theLook.mSodded)
		for (int i = 0; i < 160; i++)
			FillCircle(theCr, 262 + Noise(3, i, 0) * 716, 84 + Noise(5, i, 0) * 492, 2 + Noise(9, i, 0) * 3, 0x4A301Au,
				0.6);
}

// The roof: slanted tiles rising to the ridge on the left, the roof's columns by the board's
// own rows (the first five columns 20 pixels higher each), the sky above.
void DrawRoof(cairo_t* theCr, const Look& theLook)
{
	const bool n = theLook.mNight;
	FillVertical(theCr, 0, 0, 1400, 600, n ? 0x101838u : 0x7CC4F0u, n ? 0x2A3A70u : 0xCDEBF8u);
	if (n)
		for (int i = 0; i < 60; i++)
			FillCircle(theCr, Noise(13, i, 0) * 1400, Noise(17, i, 0) * 200, 1.2, 0xFFFFEEu, 0.8);
	// The house front below the roof and the chimney.
	FillVertical(theCr, 0, 500, 1400, 100, AtNight(0xC9B48Au, n), AtNight(0xA89468u, n));
	FillRoundedRect(theCr, 60, 60, 90, 200, 4, AtNight(0x9C4A32u, n));
	for (int aCol = 0; aCol < 9; aCol++)
	{
		const double aX = 260 + aCol * 80;
		// The roof below the cells reaches down to the house front.
		const double aTop = aCol > 4 ? 70 : 170 - aCol * 20;
		FillVertical(theCr, aX, aTop, 80, 600 - aTop, AtNight(0x8A3A26u, n), AtNight(0x6A2A1Au, n));
		for (int aRow = 0; aRow < 5; aRow++)
		{
			const double aY = aCol > 4 ? aRow * 85 + 70 : aRow * 85 - aCol * 20 + 170;
			const uint32_t aTile = (aCol + aRow) % 2 == 0 ? 0xC0583Au : 0xA0442Cu;
			const double aSlant = aCol > 4 ? 0.0 : 20.0;
			cairo_new_path(theCr);
			cairo_move_to(theCr, aX, aY);
			cairo_line_to(theCr, aX + 80, aY - aSlant);
			cairo_line_to(theCr, aX + 80, aY - aSlant + 85);
			cairo_line_to(theCr, aX, aY + 85);
			cairo_close_path(theCr);
			SetColor(theCr, AtNight(aTile, n));
			cairo_fill(theCr);
			// Tile courses across the cell.
			for (int k = 1; k < 4; k++)
				Line(theCr, aX, aY + k * 21, aX + 80, aY - aSlant + k * 21, AtNight(Shade(aTile, 0.7), n), 1.5);
		}
	}
	// The gutter where the roof cleaners stand, and the ridge on the right.
	FillRoundedRect(theCr, 200, 150, 58, 420, 4, AtNight(0x7C7C84u, n));
	FillRoundedRect(theCr, 980, 60, 40, 440, 4, AtNight(0x6E3020u, n));
}

void DrawBackground(cairo_t* theCr, const Look& theLook)
{
	if (theLook.mRoof)
	{
		DrawRoof(theCr, theLook);
		return;
	}
	DrawHouse(theCr, theLook);
	DrawFence(theCr, theLook);
	DrawLawn(theCr, theLook);
	DrawStreet(theCr, theLook);
}

// A level background of one look: night, pool, roof, sodded.
template <bool isNight, bool hasPool, bool isRoof, bool isSodded>
void DrawLevelBackground(const Cel& theCel)
{
	DrawBackground(theCel.mCairo, {isNight, hasPool, isRoof, isSodded});
}

// A roll of sod: the grass of the rows it covers, drawn so that its cells fall on the lawn's
// cells where the game lays it (one row at (19, 265), three rows at (15, 149)).
void DrawSod(const Cel& theCel, int theFirstRow, int theRows, double theLeft, double theTop)
{
	cairo_t* aCr = theCel.mCairo;
	FillRoundedRect(aCr, 0, 0, theCel.mWidth, theCel.mHeight, 12, 0x3F8A26u);
	for (int aRow = theFirstRow; aRow < theFirstRow + theRows; aRow++)
		for (int aCol = 0; aCol < 9; aCol++)
			DrawGrassCell(aCr, 40 + aCol * 80 - theLeft, 80 + aRow * 100 - theTop, 80, 100, aCol, aRow, false);
}

void DrawSod1(const Cel& theCel)
{
	DrawSod(theCel, 2, 1, 19, 265);
}

void DrawSod3(const Cel& theCel)
{
	DrawSod(theCel, 1, 3, 15, 149);
}

// The water pictures spread over the pool's inside; the shading is a light ripple.
void DrawWater(const Cel& theCel, bool isNight)
{
	FillVertical(theCel.mCairo, 0, 0, theCel.mWidth, theCel.mHeight, AtNight(0x49A8E8u, isNight),
		AtNight(0x2A78C4u, isNight));
	// The base lies under the moving shading and caustics; the still picture carries the ripples.
	if (theCel.mName.find("BASE") != std::string_view::npos)
		return;
	for (int i = 0; i < 24; i++)
		Line(theCel.mCairo, Noise(21, i, 0) * theCel.mWidth, 10 + Noise(23, i, 0) * (theCel.mHeight - 20),
			Noise(21, i, 0) * theCel.mWidth + 30, 10 + Noise(23, i, 0) * (theCel.mHeight - 20),
			AtNight(0xBFE8FFu, isNight), 2, 0.7);
}

void DrawPoolPicture(const Cel& theCel)
{
	DrawWater(theCel, theCel.mName.find("NIGHT") != std::string_view::npos);
}

void DrawPoolShading(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const bool isNight = theCel.mName.find("NIGHT") != std::string_view::npos;
	FillVertical(aCr, 0, 0, theCel.mWidth, theCel.mHeight, AtNight(0x9AD8FFu, isNight), AtNight(0x1E5A9Au, isNight));
}

// The caustics: a net of light whose blue channel the pool reads as brightness.
void DrawCaustics(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillVertical(aCr, 0, 0, theCel.mWidth, theCel.mHeight, 0x202020u, 0x202020u);
	for (int i = 0; i < 40; i++)
		Glow(aCr, Noise(31, i, 0) * theCel.mWidth, Noise(37, i, 0) * theCel.mHeight, 18 + Noise(41, i, 0) * 20,
			0xFFFFFFu, 0.6);
}

// The gardens, drawn as the whole screen: the mushroom garden under the night sky, the
// greenhouse's glass and benches, the aquarium's tank.
void DrawMushroomGarden(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillVertical(aCr, 0, 0, 800, 600, 0x1A1438u, 0x3A2A5Au);
	FillVertical(aCr, 0, 300, 800, 300, 0x3C2E24u, 0x2A2018u);
	for (int i = 0; i < 14; i++)
	{
		const double aX = 30 + Noise(43, i, 0) * 740;
		const double aY = 330 + Noise(47, i, 0) * 240;
		FillRoundedRect(aCr, aX - 5, aY - 14, 10, 18, 3, 0xE8E0D0u);
		FillEllipse(aCr, aX, aY - 16, 18, 10, i % 2 == 0 ? 0x9A4ACCu : 0x5A8ADCu);
	}
}

void DrawGreenhouse(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillVertical(aCr, 0, 0, 800, 600, 0xCFEFEAu, 0xA8D8D0u);
	for (int x = 0; x <= 800; x += 100)
		Line(aCr, x, 0, x, 300, 0xF8F8F8u, 6);
	Line(aCr, 0, 150, 800, 150, 0xF8F8F8u, 6);
	FillVertical(aCr, 0, 300, 800, 300, 0x9C7A52u, 0x7A5C3Au);
	for (int y = 320; y < 600; y += 40)
		Line(aCr, 0, y, 800, y, 0x6A4E30u, 2);
}

void DrawAquarium(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillVertical(aCr, 0, 0, 800, 600, 0x5AB8F0u, 0x1A5A9Au);
	FillVertical(aCr, 0, 520, 800, 80, 0xE8D49Au, 0xC8B07Au);
	for (int i = 0; i < 30; i++)
		FillCircle(aCr, Noise(51, i, 0) * 800, Noise(53, i, 0) * 500, 2 + Noise(57, i, 0) * 5, 0xDFF4FFu, 0.6);
	StrokeRoundedRect(aCr, 4, 4, 792, 592, 12, 0x404A54u, 8);
}

// The house's inside seen through the door when the zombies win, and the mask of the door
// frame drawn over it.
// The background's number in an overlay's id: "IMAGE_BACKGROUND3_..." is 3.
int BackgroundOf(const Cel& theCel)
{
	constexpr std::string_view kPrefix = "IMAGE_BACKGROUND";
	return theCel.mName.size() > kPrefix.size() ? theCel.mName[kPrefix.size()] - '0' : 1;
}

void DrawInterior(const Cel& theCel)
{
	const bool isNight = BackgroundOf(theCel) % 2 == 0;
	const bool isPool = BackgroundOf(theCel) >= 3;
	FillVertical(theCel.mCairo, 0, 0, theCel.mWidth, theCel.mHeight, AtNight(0x8A6A4Au, isNight),
		AtNight(isPool ? 0x5A6A7Au : 0x4A3A2Au, isNight));
	FillRoundedRect(theCel.mCairo, theCel.mWidth * 0.3, theCel.mHeight * 0.6, theCel.mWidth * 0.4, theCel.mHeight * 0.1,
		2, AtNight(0xC89A5Au, isNight));
}

void DrawDoorMask(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const int aBackground = BackgroundOf(theCel);
	const bool isNight = aBackground % 2 == 0;
	const uint32_t aWall = aBackground >= 5 ? 0xA0442Cu : aBackground >= 3 ? 0xE0DCCCu : 0xE8D7B0u;
	FillVertical(aCr, 0, 0, theCel.mWidth, theCel.mHeight, AtNight(aWall, isNight),
		AtNight(Shade(aWall, 0.85), isNight));
	cairo_set_operator(aCr, CAIRO_OPERATOR_CLEAR);
	RoundedRect(aCr, theCel.mWidth * 0.2, theCel.mHeight * 0.15, theCel.mWidth * 0.6, theCel.mHeight * 0.85, 4);
	cairo_fill(aCr);
	cairo_set_operator(aCr, CAIRO_OPERATOR_OVER);
}

// The greenhouse's glass front drawn over the garden, mostly clear.
void DrawGreenhouseOverlay(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillRoundedRect(aCr, 0, 0, theCel.mWidth, theCel.mHeight, 0, 0xE8FFFCu, 0.15);
	for (int x = 0; x <= theCel.mWidth; x += 100)
		Line(aCr, x, 0, x, theCel.mHeight, 0xF8F8F8u, 4, 0.8);
}

// The aquarium's surface: the waves at the middle and the sides.
void DrawWave(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	// The side's waves are shorter and higher than the middle's.
	const bool isSide = theCel.mName.find("SIDE") != std::string_view::npos;
	const int aWaves = isSide ? 6 : 4;
	cairo_new_path(aCr);
	cairo_move_to(aCr, 0, theCel.mHeight * 0.5);
	for (int i = 0; i < aWaves; i++)
		cairo_curve_to(aCr, theCel.mWidth * (i + 0.25) / aWaves, theCel.mHeight * (isSide ? 0.2 : 0.3),
			theCel.mWidth * (i + 0.75) / aWaves, theCel.mHeight * 0.7, theCel.mWidth * (i + 1.0) / aWaves,
			theCel.mHeight * 0.5);
	cairo_line_to(aCr, theCel.mWidth, theCel.mHeight);
	cairo_line_to(aCr, 0, theCel.mHeight);
	cairo_close_path(aCr);
	SetColor(aCr, 0x9AD8FFu, 0.6);
	cairo_fill(aCr);
}

// The match-three twist's mark over the board: a faint ring of arrows.
void DrawTwistOverlay(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	StrokeArc(aCr, theCel.mWidth / 2.0, theCel.mHeight / 2.0, std::min(theCel.mWidth, theCel.mHeight) * 0.4, 0.3,
		2 * M_PI - 0.3, 0xFFFFFFu, 4, 0.6);
}

// Plain opaque white: the game stretches it over what it fills, tinted by its colour.
void DrawWhite(const Cel& theCel)
{
	SetColor(theCel.mCairo, 0xFFFFFFu);
	cairo_paint(theCel.mCairo);
}

constexpr Recipe kRecipes[] = {
	{"IMAGE_BACKGROUND1", DrawLevelBackground<false, false, false, true>},
	{"IMAGE_BACKGROUND1UNSODDED", DrawLevelBackground<false, false, false, false>},
	{"IMAGE_BACKGROUND2", DrawLevelBackground<true, false, false, true>},
	{"IMAGE_BACKGROUND3", DrawLevelBackground<false, true, false, true>},
	{"IMAGE_BACKGROUND4", DrawLevelBackground<true, true, false, true>},
	{"IMAGE_BACKGROUND5", DrawLevelBackground<false, false, true, true>},
	{"IMAGE_BACKGROUND6BOSS", DrawLevelBackground<true, false, true, true>},
	{"IMAGE_SOD1ROW", DrawSod1},
	{"IMAGE_SOD3ROW", DrawSod3},
	{"IMAGE_POOL", DrawPoolPicture},
	{"IMAGE_POOL_NIGHT", DrawPoolPicture},
	{"IMAGE_POOL_BASE", DrawPoolPicture},
	{"IMAGE_POOL_BASE_NIGHT", DrawPoolPicture},
	{"IMAGE_POOL_SHADING", DrawPoolShading},
	{"IMAGE_POOL_SHADING_NIGHT", DrawPoolShading},
	{"IMAGE_POOL_CAUSTIC_EFFECT", DrawCaustics},
	{"IMAGE_BACKGROUND_MUSHROOMGARDEN", DrawMushroomGarden},
	{"IMAGE_BACKGROUND_GREENHOUSE", DrawGreenhouse},
	{"IMAGE_AQUARIUM1", DrawAquarium},
	{"IMAGE_BACKGROUND_GREENHOUSE_OVERLAY", DrawGreenhouseOverlay},
	{"IMAGE_WAVECENTER", DrawWave},
	{"IMAGE_WAVESIDE", DrawWave},
	{"IMAGE_DADERODER_TWIST_OVERLAY", DrawTwistOverlay},
	{"IMAGE_BACKGROUND1_GAMEOVER_INTERIOR_OVERLAY", DrawInterior},
	{"IMAGE_BACKGROUND2_GAMEOVER_INTERIOR_OVERLAY", DrawInterior},
	{"IMAGE_BACKGROUND3_GAMEOVER_INTERIOR_OVERLAY", DrawInterior},
	{"IMAGE_BACKGROUND4_GAMEOVER_INTERIOR_OVERLAY", DrawInterior},
	{"IMAGE_BACKGROUND1_GAMEOVER_MASK", DrawDoorMask},
	{"IMAGE_BACKGROUND2_GAMEOVER_MASK", DrawDoorMask},
	{"IMAGE_BACKGROUND3_GAMEOVER_MASK", DrawDoorMask},
	{"IMAGE_BACKGROUND4_GAMEOVER_MASK", DrawDoorMask},
	{"IMAGE_BACKGROUND5_GAMEOVER_MASK", DrawDoorMask},
	{"IMAGE_BACKGROUND6_GAMEOVER_MASK", DrawDoorMask},
	{"IMAGE_WHITEPIXEL", DrawWhite},
};

} // namespace

std::span<const Recipe> BoardRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
