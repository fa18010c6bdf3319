// The recipes of the screens: the title and the loading bar, the main menu's garden and tablets,
// its signs and buttons, the award screen's and the seed chooser's panels, and the pictures that
// stand for words. A tablet is the quadrilateral the menu tests clicks against,
// drawn a little inside it with its name on it, so where a player sees a tablet is where a
// click lands. The menu colours a locked tablet grey itself, so the stone is drawn light.
#include "tools/standin/art/Fonts.h"
#include "tools/standin/art/ScreenKit.h"

#include <cmath>
#include <string_view>

namespace TarvonStandIn::Art
{

namespace
{

struct Point
{
	double mX;
	double mY;
};

struct Tablet
{
	const char* mPrefix;
	const char* mWord;
	Point mCorners[4];
};

// The menu's hit quadrilaterals in button pixels, by the pictures the buttons and tracks show.
constexpr Tablet kTablets[] = {
	{ "IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_", "Adventure", { { 7, 1 }, { 328, 30 }, { 314, 125 }, { 1, 78 } } },
	{ "IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_", "Start Adventure!",
		{ { 7, 1 }, { 328, 30 }, { 314, 125 }, { 1, 78 } } },
	{ "IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_", "Mini-games", { { 4, 2 }, { 312, 51 }, { 296, 130 }, { 7, 77 } } },
	{ "IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_", "Puzzle", { { 2, 0 }, { 281, 55 }, { 268, 121 }, { 3, 60 } } },
	{ "IMAGE_REANIM_SELECTORSCREEN_VASEBREAKER_", "Survival", { { 7, 1 }, { 267, 62 }, { 257, 124 }, { 7, 57 } } },
	{ "IMAGE_REANIM_SELECTORSCREEN_ZENGARDEN_", "Survival", { { 7, 1 }, { 267, 62 }, { 257, 124 }, { 7, 57 } } },
};

// How far inside its quadrilateral a tablet is drawn: filtering and the half-pixel place of
// the menu's picture never carry a pixel over the edge.
constexpr double kTabletInset = 3.0;

// The dash between the area and the level the menu writes on the adventure tablet: the menu puts
// the two digit cels (20 x 27) at (81, 17) and (104, 20) of the tablet, so the dash lies across
// the gap between them at the digits' middle height, along the digits' slant.
constexpr double kDashX = 102.5;
constexpr double kDashY = 32.5;
constexpr double kDashLength = 6.0;

void DrawLevelDash(cairo_t* theCr, double theAngle)
{
	cairo_save(theCr);
	cairo_translate(theCr, kDashX, kDashY);
	cairo_rotate(theCr, theAngle);
	cairo_rectangle(theCr, -kDashLength / 2, -1.5, kDashLength, 3.0);
	SetColor(theCr, 0x3A2E1Eu);
	cairo_fill(theCr);
	cairo_restore(theCr);
}

void DrawTablet(const Cel& theCel)
{
	const Tablet* aTablet = nullptr;
	for (const Tablet& aCandidate : kTablets)
		if (theCel.mName.starts_with(aCandidate.mPrefix))
			aTablet = &aCandidate;
	if (aTablet == nullptr)
		return;
	cairo_t* aCr = theCel.mCairo;
	const Point* aCorner = aTablet->mCorners;
	Point aCentre { 0, 0 };
	for (int i = 0; i < 4; i++)
	{
		aCentre.mX += aCorner[i].mX / 4;
		aCentre.mY += aCorner[i].mY / 4;
	}
	// Each edge moved inwards by the inset: the corners of the smaller quadrilateral are where
	// neighbouring moved edges meet.
	Point anInner[4];
	for (int i = 0; i < 4; i++)
	{
		const Point& aPrev = aCorner[(i + 3) % 4];
		const Point& aThis = aCorner[i];
		const Point& aNext = aCorner[(i + 1) % 4];
		auto aNormal = [&](const Point& a, const Point& b) {
			const double dx = b.mX - a.mX;
			const double dy = b.mY - a.mY;
			const double aLength = std::hypot(dx, dy);
			Point n { -dy / aLength, dx / aLength };
			// Towards the centre.
			if ((aCentre.mX - a.mX) * n.mX + (aCentre.mY - a.mY) * n.mY < 0)
				n = { -n.mX, -n.mY };
			return n;
		};
		const Point n1 = aNormal(aPrev, aThis);
		const Point n2 = aNormal(aThis, aNext);
		// Solve p.n1 = aThis.n1 + inset and p.n2 = aThis.n2 + inset.
		const double c1 = aThis.mX * n1.mX + aThis.mY * n1.mY + kTabletInset;
		const double c2 = aThis.mX * n2.mX + aThis.mY * n2.mY + kTabletInset;
		const double aDet = n1.mX * n2.mY - n1.mY * n2.mX;
		anInner[i] = { (c1 * n2.mY - c2 * n1.mY) / aDet, (n1.mX * c2 - n2.mX * c1) / aDet };
	}
	auto aPath = [&] {
		cairo_new_path(aCr);
		for (const Point& aPoint : anInner)
			cairo_line_to(aCr, aPoint.mX, aPoint.mY);
		cairo_close_path(aCr);
	};

	const bool isLit = IsLit(theCel);
	const uint32_t aStone = isLit ? 0xF4EEDCu : 0xDCD4C0u;
	aPath();
	FillPathVertical(aCr, 0, theCel.mHeight, Shade(aStone, 1.08), Shade(aStone, 0.82));
	// The rim stays inside the stone: the path clips its own stroke.
	cairo_save(aCr);
	cairo_clip_preserve(aCr);
	SetColor(aCr, isLit ? 0xE8B830u : 0x7A7060u);
	cairo_set_line_width(aCr, 6.0);
	cairo_stroke(aCr);
	cairo_restore(aCr);
	// A few chips in the stone, the same on every run.
	cairo_save(aCr);
	aPath();
	cairo_clip(aCr);
	for (int i = 0; i < 6; i++)
	{
		const double aX = anInner[0].mX + 20 + Noise(NameSeed(theCel.mName), i, 0) * (theCel.mWidth - 60);
		const double aY = aCentre.mY - 25 + Noise(NameSeed(theCel.mName), i, 1) * 50;
		FillCircle(aCr, aX, aY, 2.0 + 2.0 * Noise(NameSeed(theCel.mName), i, 2), Shade(aStone, 0.88));
	}
	cairo_restore(aCr);

	// The name along the tablet's slant, a little below the middle (the adventure tablet's level
	// number sits in its upper left).
	const double anAngle = (std::atan2(aCorner[1].mY - aCorner[0].mY, aCorner[1].mX - aCorner[0].mX) +
							   std::atan2(aCorner[2].mY - aCorner[3].mY, aCorner[2].mX - aCorner[3].mX)) /
		2.0;
	cairo_save(aCr);
	cairo_translate(aCr, aCentre.mX + 12, aCentre.mY + 8);
	cairo_rotate(aCr, anAngle);
	DrawWords(aCr, aTablet->mWord, 0, 0, { 28, theCel.mWidth * 0.58, 0x3A2E1Eu, Shade(aStone, 1.15), 1 });
	cairo_restore(aCr);
	if (std::string_view(aTablet->mPrefix) == "IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_")
		DrawLevelDash(aCr, anAngle);
}

// The garden the menu stands in: sky, far trees, the lawn and a path to the tablets.
void DrawGarden(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	Landscape(theCel, 0.53, 0x6FB7F0u, 0xCDE8F8u, 0x6CBF48u, 0x3F8A2Cu);
	// Mown stripes.
	for (int i = 0; i < 8; i++)
		if (i % 2 == 0)
		{
			cairo_rectangle(aCr, 0, h * 0.56 + i * h * 0.055, w, h * 0.055);
			SetColor(aCr, 0xFFFFFFu, 0.06);
			cairo_fill(aCr);
		}
	// A stone path from the bottom edge up to the tablets.
	cairo_new_path(aCr);
	cairo_move_to(aCr, w * 0.40, h);
	cairo_curve_to(aCr, w * 0.52, h * 0.80, w * 0.50, h * 0.66, w * 0.62, h * 0.56);
	cairo_line_to(aCr, w * 0.68, h * 0.56);
	cairo_curve_to(aCr, w * 0.60, h * 0.68, w * 0.64, h * 0.82, w * 0.56, h);
	cairo_close_path(aCr);
	SetColor(aCr, 0xC8B89Au);
	cairo_fill(aCr);
	// A hedge along the bottom.
	for (int i = 0; i < 20; i++)
		FillCircle(aCr, i * w / 19.0, h - 8, 22 + 8 * Noise(11, i, 0), Mix(0x2F6E26u, 0x24561Eu, Noise(11, i, 1)));
}

// The two side layers over the clouds: a few bushes at their feet, so the sky stays open.
void DrawSideBushes(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const uint32_t aSeed = NameSeed(theCel.mName);
	for (int i = 0; i < 5; i++)
		FillCircle(aCr, 20 + i * (theCel.mWidth - 40) / 4.0 * 0.5, theCel.mHeight - 12, 16 + 6 * Noise(aSeed, i, 0),
			Mix(0x3B8030u, 0x2A6022u, Noise(aSeed, i, 1)));
}

// A wooden board with its word, on a post where the board leaves room.
void DrawWordSign(const Cel& theCel, std::string_view theWord)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const bool isLit = IsLit(theCel);
	const double aBoardHeight = std::min(h - 2, std::max(h * 0.62, 20.0));
	if (aBoardHeight < h - 8)
	{
		cairo_rectangle(aCr, w / 2 - 3, aBoardHeight - 2, 6, h - aBoardHeight + 2);
		SetColor(aCr, 0x6A4424u);
		cairo_fill(aCr);
	}
	FillRoundedRect(aCr, 1, 1, w - 2, aBoardHeight - 1, 5, isLit ? 0xC89458u : 0xA87440u);
	StrokeRoundedRect(aCr, 1.5, 1.5, w - 3, aBoardHeight - 2, 5, isLit ? 0xFFE070u : 0x5A3A1Cu, 2);
	Line(aCr, 4, aBoardHeight * 0.5, w - 4, aBoardHeight * 0.5, 0x8E6034u, 1, 0.5);
	DrawWords(aCr, theWord, w / 2, aBoardHeight / 2 + 1, { std::min(aBoardHeight * 0.55, 22.0), w - 8, 0xFFF4D8u, 0x3A2410u, 1 });
}

void DrawOptionsSign(const Cel& theCel)
{
	DrawWordSign(theCel, "Options");
}

void DrawHelpSign(const Cel& theCel)
{
	DrawWordSign(theCel, "Help");
}

void DrawQuitSign(const Cel& theCel)
{
	DrawWordSign(theCel, "Quit");
}

// A plank of the menu's sign column at (theX, theY), hung from two short ropes at its top, lighter
// with a gold rim when lit.
void DrawPlank(cairo_t* theCr, double theX, double theY, double theW, double theH, bool isLit)
{
	FillRoundedRect(theCr, theX, theY, theW, theH, 6, isLit ? 0xC89458u : 0x9A6A3Au);
	StrokeRoundedRect(theCr, theX + 1, theY + 1, theW - 2, theH - 2, 6, isLit ? 0xFFE070u : 0x4A2E14u, 2);
	for (double aX : { theX + 18, theX + theW - 18 })
		FillCircle(theCr, aX, theY + 5, 2.5, 0x4A2E14u);
}

// The wooden signs of the menu's picture, down its left side. The first is the name board: its
// track stays at the menu's corner and the menu writes the name 170 right of it and on the line
// 102 below it, so the board lies under that line with its greeting above the name. The second
// carries the change-user button, which lies 24 right of and 10 below its corner, 250 x 30; the
// third is the face maker's, its button the whole picture.
void DrawWoodSign(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const bool isLit = IsLit(theCel);
	if (Has(theCel, "WOODSIGN2"))
	{
		DrawPlank(aCr, 20, 4, 258, 42, isLit);
		DrawWords(aCr, "Change player", 149, 26, { 22, 230, 0xFFF4D8u, 0x3A2410u, 1 });
	}
	else if (Has(theCel, "WOODSIGN3"))
	{
		DrawPlank(aCr, 1, 1, theCel.mWidth - 2, theCel.mHeight - 2, isLit);
		DrawWords(aCr, "Faces", theCel.mWidth / 2.0, theCel.mHeight / 2.0 + 1,
			{ 22, theCel.mWidth - 16.0, 0xFFF4D8u, 0x3A2410u, 1 });
	}
	else
	{
		DrawPlank(aCr, 40, 56, 260, 64, false);
		// The game writes the player's name under it: the greeting holds for a new player too.
		DrawWords(aCr, "Welcome,", 170, 72, { 16, 230, 0xFFF4D8u, 0x3A2410u, 1 });
	}
}

// The almanac: a green book with a leaf on its cover and its word.
void DrawAlmanacBook(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const bool isLit = IsLit(theCel);
	FillRoundedRect(aCr, w * 0.14, h * 0.12, w * 0.76, h * 0.80, 3, 0xF4EEDCu);
	FillRoundedRect(aCr, w * 0.08, h * 0.08, w * 0.76, h * 0.80, 4, isLit ? 0x4CB040u : 0x3A8C30u);
	StrokeRoundedRect(aCr, w * 0.08, h * 0.08, w * 0.76, h * 0.80, 4, isLit ? 0xFFE070u : 0x1E4E18u, 2);
	FillEllipse(aCr, w * 0.46, h * 0.34, w * 0.14, h * 0.09, 0x9ED86Au);
	DrawWords(aCr, "Almanac", w * 0.46, h * 0.64, { h * 0.22, w * 0.70, 0xFFF4D8u, 0x1E4E18u, 1 });
	// The book the award screen hands over carries a red bookmark.
	if (theCel.mName == "IMAGE_ALMANAC")
	{
		cairo_rectangle(aCr, w * 0.66, h * 0.82, w * 0.08, h * 0.16);
		SetColor(aCr, 0xD03020u);
		cairo_fill(aCr);
	}
}

// The store: a little shop front under a striped awning.
void DrawStoreFront(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const bool isLit = IsLit(theCel);
	FillRoundedRect(aCr, w * 0.08, h * 0.30, w * 0.84, h * 0.64, 3, isLit ? 0xF0D8A8u : 0xD8BC88u);
	for (int i = 0; i < 6; i++)
	{
		cairo_rectangle(aCr, w * 0.04 + i * w * 0.153, h * 0.10, w * 0.153, h * 0.22);
		SetColor(aCr, i % 2 == 0 ? 0xD03A30u : 0xFFF4E8u);
		cairo_fill(aCr);
	}
	cairo_rectangle(aCr, w * 0.36, h * 0.56, w * 0.28, h * 0.38);
	SetColor(aCr, 0x6A4424u);
	cairo_fill(aCr);
	DrawWords(aCr, "Store", w / 2, h * 0.44, { h * 0.22, w * 0.80, 0x5A2A10u, 0xFFF4E8u, 1 });
}

// The zen garden: a flower pot with a sprout.
void DrawZenPot(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const bool isLit = IsLit(theCel);
	cairo_new_path(aCr);
	cairo_move_to(aCr, w * 0.18, h * 0.50);
	cairo_line_to(aCr, w * 0.82, h * 0.50);
	cairo_line_to(aCr, w * 0.70, h * 0.94);
	cairo_line_to(aCr, w * 0.30, h * 0.94);
	cairo_close_path(aCr);
	FillAndStroke(aCr, isLit ? 0xE07850u : 0xC05A34u, 0x7A3018u, 2);
	Line(aCr, w * 0.5, h * 0.50, w * 0.5, h * 0.22, 0x2E7A24u, 3);
	FillEllipse(aCr, w * 0.38, h * 0.24, w * 0.12, h * 0.06, 0x5CC040u);
	FillEllipse(aCr, w * 0.62, h * 0.20, w * 0.12, h * 0.06, 0x5CC040u);
}

// The achievements pedestal: a stone column carrying a gold star.
void DrawPedestal(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const bool isLit = IsLit(theCel);
	FillRoundedRect(aCr, w * 0.22, h * 0.45, w * 0.56, h * 0.45, 2, isLit ? 0xE4DED0u : 0xC8C0B0u);
	FillRoundedRect(aCr, w * 0.12, h * 0.86, w * 0.76, h * 0.12, 2, 0x9A9080u);
	FillRoundedRect(aCr, w * 0.16, h * 0.40, w * 0.68, h * 0.08, 2, 0x9A9080u);
	cairo_new_path(aCr);
	for (int i = 0; i < 10; i++)
	{
		const double anAngle = -M_PI / 2 + i * M_PI / 5;
		const double aR = (i % 2 == 0 ? 0.2 : 0.09) * std::min(w, h);
		cairo_line_to(aCr, w / 2 + aR * std::cos(anAngle), h * 0.22 + aR * std::sin(anAngle));
	}
	cairo_close_path(aCr);
	FillAndStroke(aCr, isLit ? 0xFFE860u : 0xF0C020u, 0x9A6A10u, 1.5);
}

// The shadows the almanac and the store cast on the lawn: both, the book's alone, the store's
// alone. The picture lies at (250, 420) of the menu; the book stands from (260, 390) and the
// store from (337, 447), their feet at y 440 and 497 (the menu's offsets of their buttons).
void DrawGroundShadow(const Cel& theCel)
{
	// NOTE: the store's own id is "..._SELECTORSCREEN_KEY_SHADOW"; "_ALMANAC_KEY_SHADOW" holds both.
	if (!Has(theCel, "SELECTORSCREEN_KEY_SHADOW"))
		FillEllipse(theCel.mCairo, 36, 25, 28, 6, 0x000000u, 0.3);
	if (!Has(theCel, "ALMANAC_SHADOW"))
		FillEllipse(theCel.mCairo, 114, 78, 32, 8, 0x000000u, 0.3);
}

// The menu's clickable flowers and its swaying grass.
void DrawMenuFlower(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double cx = theCel.mWidth / 2.0;
	const double cy = theCel.mHeight / 2.0;
	const uint32_t aPetal = Has(theCel, "FLOWER1") ? 0xF060A0u : Has(theCel, "FLOWER2") ? 0xFFFFFFu : 0xF0D030u;
	for (int i = 0; i < 6; i++)
	{
		const double anAngle = i * M_PI / 3;
		FillCircle(aCr, cx + 9 * std::cos(anAngle), cy + 9 * std::sin(anAngle), 7, aPetal);
	}
	FillCircle(aCr, cx, cy, 6, 0xF0A020u);
}

void DrawGrassTuft(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	for (int i = 0; i < 7; i++)
	{
		const double aX = 6 + i * (theCel.mWidth - 12) / 6.0;
		Line(aCr, aX, theCel.mHeight, aX + 6 * (Noise(5, i, 0) - 0.5), theCel.mHeight * (0.2 + 0.4 * Noise(5, i, 1)),
			0x3E9A2Eu, 3);
	}
}

// The adventure tablet's digits, one per cel, 0 to 9.
void DrawLevelDigit(const Cel& theCel)
{
	const char aDigit[2] = { static_cast<char>('0' + theCel.mIndex % 10), 0 };
	DrawWords(theCel.mCairo, aDigit, theCel.mWidth / 2.0, theCel.mHeight / 2.0,
		{ double(theCel.mHeight), double(theCel.mWidth), 0x3A2E1Eu, 0xF4EEDCu, 1 });
}

// The title picture: the game's name large over a lawn under an evening sky.
void DrawTitle(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	Landscape(theCel, 0.6, 0x2E3C78u, 0xE8A070u, 0x4E9A34u, 0x2A6A1Eu);
	// A dark board behind the loading bar (the dirt at (240, 530)), so the grass growing over the
	// dirt stands out from the lawn.
	FillRoundedRect(aCr, 222, 506, 356, 74, 12, 0x3A2616u);
	StrokeRoundedRect(aCr, 222, 506, 356, 74, 12, 0x1A0E06u, 2);
	DrawWords(aCr, "Tarvon", w / 2, h * 0.28, { h * 0.22, w * 0.8, 0xF4E070u, 0x3A1E0Au, 4 });
	DrawWords(aCr, "a garden defence", w / 2, h * 0.42, { h * 0.06, w * 0.6, 0xFFF4D8u, 0x3A1E0Au, 1 });
}

// The makers' marks shown before the title: each its word on a plain plate.
void DrawLogo(const Cel& theCel)
{
	const char* aWord = Has(theCel, "QEL") ? "Qel" : Has(theCel, "DRAVIK") ? "Dravik" : Has(theCel, "GHOULMASK") ? "Faces" : "Partner";
	FillRoundedRect(theCel.mCairo, 2, 2, theCel.mWidth - 4, theCel.mHeight - 4, 6, 0xF4EEDCu);
	DrawWords(theCel.mCairo, aWord, theCel.mWidth / 2.0, theCel.mHeight / 2.0,
		{ theCel.mHeight * 0.5, theCel.mWidth * 0.85, 0x3A2E1Eu });
}

// The loading bar: a strip of earth whose top the grass strip (laid 18 pixels higher) covers as
// loading goes on.
void DrawLoadDirt(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillRoundedRect(aCr, 0, 0, theCel.mWidth, theCel.mHeight, 6, 0x6A4424u);
	for (int i = 0; i < 24; i++)
		FillCircle(aCr, Noise(31, i, 0) * theCel.mWidth, theCel.mHeight * (0.45 + 0.45 * Noise(31, i, 1)),
			1.5 + 1.5 * Noise(31, i, 2), 0x8A6440u);
}

void DrawLoadGrass(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillRoundedRect(aCr, 0, theCel.mHeight * 0.45, theCel.mWidth, theCel.mHeight * 0.55, 4, 0x3E9A2Eu);
	for (int i = 0; i < theCel.mWidth / 4; i++)
		Line(aCr, i * 4 + 2, theCel.mHeight * 0.6, i * 4 + 2 + 2 * (Noise(37, i, 0) - 0.5),
			theCel.mHeight * (0.1 + 0.3 * Noise(37, i, 1)), 0x5CC040u, 1.5);
}

// The sprouts growing along the bar and the head rolling at its end.
void DrawLoadSprout(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	Line(aCr, w / 2, h, w / 2, h * 0.35, 0x2E7A24u, 2.5);
	FillEllipse(aCr, w * 0.34, h * 0.38, w * 0.18, h * 0.1, 0x5CC040u);
	FillEllipse(aCr, w * 0.66, h * 0.30, w * 0.18, h * 0.1, 0x5CC040u);
}

void DrawLoadHead(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double cx = theCel.mWidth / 2.0;
	const double cy = theCel.mHeight / 2.0;
	ZombieHead(aCr, cx, cy, std::min(cx, cy) * 0.9);
}

// The words the game shows as pictures: the level's start and the waves' signs.
void DrawBigWord(const Cel& theCel)
{
	const char* aWord = Has(theCel, "_READY") ? "Ready..." : Has(theCel, "_SET") ? "Set..." : Has(theCel, "_PLANT") ? "Plant!" : "Final Wave!";
	DrawWords(theCel.mCairo, aWord, theCel.mWidth / 2.0, theCel.mHeight / 2.0,
		{ theCel.mHeight * 0.8, theCel.mWidth - 4.0, 0xE03020u, 0x200806u, 2 });
}

// The award screen's backdrop: a sheet of parchment on wood, with dark plates under the gold
// title at y 58 and the yellow name of the award at y 326.
void DrawAwardBack(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	FillVertical(aCr, 0, 0, w, h, 0x7A5230u, 0x5A3A1Eu);
	FillRoundedRect(aCr, w * 0.08, h * 0.06, w * 0.84, h * 0.88, 12, 0xF0E4C0u);
	StrokeRoundedRect(aCr, w * 0.08, h * 0.06, w * 0.84, h * 0.88, 12, 0x8A6A40u, 3);
	for (const double aY : { 58.0, 326.0 })
	{
		FillRoundedRect(aCr, w / 2 - 180, aY - 22, 360, 34, 10, 0x3A2616u);
		StrokeRoundedRect(aCr, w / 2 - 180, aY - 22, 360, 34, 10, 0xB89040u, 2);
	}
}

// The seed chooser's panel: a wooden board with a lighter field for the packets.
void DrawChooserPanel(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillRoundedRect(aCr, 1, 1, theCel.mWidth - 2, theCel.mHeight - 2, 10, 0x8A5E34u);
	StrokeRoundedRect(aCr, 1.5, 1.5, theCel.mWidth - 3, theCel.mHeight - 3, 10, 0x3A2410u, 3);
	FillRoundedRect(aCr, 14, 40, theCel.mWidth - 28, theCel.mHeight - 110, 6, 0x6A4424u);
}

// The bay the chooser grows at its right edge for the Imitater's packet: laid at (459, 503), the
// packet at (464, 515) in its recess.
void DrawImitaterBay(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillRoundedRect(aCr, 0, 0, theCel.mWidth, theCel.mHeight, 8, 0x8A5E34u);
	StrokeRoundedRect(aCr, 1, 1, theCel.mWidth - 2, theCel.mHeight - 2, 8, 0x3A2410u, 2);
	FillRoundedRect(aCr, 4, 10, theCel.mWidth - 8, theCel.mHeight - 10, 4, 0x6A4424u);
}

// The chooser's start and small buttons: a rounded slab of wood, lighter when lit and grey when
// off. The big button's glow is added over its face while hovered, so it stays dim: its face
// carries white and gold labels and stays darker than both. The small one (the chooser's almanac
// and shop, the award screen's and the challenge pages' way back to the menu) carries the game's
// dark-blue label, so it is pale wood, its lit picture paler still.
void DrawChooserButton(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const bool isOff = Has(theCel, "DISABLED");
	const bool isSmall = Has(theCel, "BUTTON2");
	const uint32_t aLit = isSmall ? 0xFFF0C8u : 0x2A1608u;
	const uint32_t aPlain = isSmall ? 0xE8D4A8u : 0x4A2810u;
	const uint32_t aColour = isOff ? 0x5A5A5Au : IsLit(theCel) ? aLit : aPlain;
	FillRoundedRect(aCr, 2, 2, theCel.mWidth - 4, theCel.mHeight - 4, theCel.mHeight * 0.3, aColour);
	StrokeRoundedRect(aCr, 2, 2, theCel.mWidth - 4, theCel.mHeight - 4, theCel.mHeight * 0.3, 0x3A2410u, 2);
}

// A picture that shows nothing, for buttons drawn by the picture under them.
void DrawNothing(const Cel&) {}

constexpr Recipe kRecipes[] = {
	{ "IMAGE_BLANK", DrawNothing },
	{ "IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_*", DrawTablet },
	{ "IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_*", DrawTablet },
	{ "IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_*", DrawTablet },
	{ "IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_*", DrawTablet },
	{ "IMAGE_REANIM_SELECTORSCREEN_VASEBREAKER_*", DrawTablet },
	{ "IMAGE_REANIM_SELECTORSCREEN_ZENGARDEN_BUTTON", DrawTablet },
	{ "IMAGE_REANIM_SELECTORSCREEN_BG", DrawGarden },
	{ "IMAGE_REANIM_SELECTORSCREEN_BG_LEFT", DrawSideBushes },
	{ "IMAGE_REANIM_SELECTORSCREEN_BG_RIGHT", DrawSideBushes },
	{ "IMAGE_REANIM_SELECTORSCREEN_WOODSIGN*", DrawWoodSign },
	{ "IMAGE_REANIM_SELECTORSCREEN_ALMANAC_KEY_SHADOW", DrawGroundShadow },
	{ "IMAGE_REANIM_SELECTORSCREEN_ALMANAC_SHADOW", DrawGroundShadow },
	{ "IMAGE_REANIM_SELECTORSCREEN_KEY_SHADOW", DrawGroundShadow },
	{ "IMAGE_REANIM_SELECTORSCREEN_FLOWER*", DrawMenuFlower },
	{ "IMAGE_REANIM_SELECTORSCREEN_LEAF*", DrawGrassTuft },
	{ "IMAGE_SELECTORSCREEN_OPTIONS*", DrawOptionsSign },
	{ "IMAGE_SELECTORSCREEN_HELP*", DrawHelpSign },
	{ "IMAGE_SELECTORSCREEN_QUIT*", DrawQuitSign },
	{ "IMAGE_SELECTORSCREEN_ALMANAC*", DrawAlmanacBook },
	{ "IMAGE_ALMANAC", DrawAlmanacBook },
	{ "IMAGE_SELECTORSCREEN_STORE*", DrawStoreFront },
	{ "IMAGE_SELECTORSCREEN_ZENGARDEN*", DrawZenPot },
	{ "IMAGE_SELECTORSCREEN_ACHIEVEMENTS_PEDESTAL*", DrawPedestal },
	{ "IMAGE_SELECTORSCREEN_LEVELNUMBERS", DrawLevelDigit },
	{ "IMAGE_TITLESCREEN", DrawTitle },
	{ "IMAGE_PARTNER_LOGO", DrawLogo },
	{ "IMAGE_QEL_LOGO", DrawLogo },
	{ "IMAGE_DRAVIK_LOGO", DrawLogo },
	{ "IMAGE_GHOULMASK_LOGO", DrawLogo },
	{ "IMAGE_LOADBAR_DIRT", DrawLoadDirt },
	{ "IMAGE_LOADBAR_GRASS", DrawLoadGrass },
	{ "IMAGE_REANIM_LOADBAR_SPROUT_*", DrawLoadSprout },
	{ "IMAGE_REANIM_LOADBAR_RIRIRAHEAD_*", DrawLoadHead },
	{ "IMAGE_REANIM_STARTREADYSETPLANT_*", DrawBigWord },
	{ "IMAGE_REANIM_FINALWAVE_*", DrawBigWord },
	{ "IMAGE_AWARDSCREEN_BACK", DrawAwardBack },
	{ "IMAGE_SEEDCHOOSER_BACKGROUND", DrawChooserPanel },
	{ "IMAGE_SEEDCHOOSER_BUTTON*", DrawChooserButton },
	{ "IMAGE_SEEDCHOOSER_IMITATERADDON", DrawImitaterBay },
};

} // namespace

std::span<const Recipe> ScreenRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
