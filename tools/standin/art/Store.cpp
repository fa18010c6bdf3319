// The recipes of the store: the street by day and by night, Revid Zuzo's car closed and open with
// its lifted hatch, the sign that drops in over it, the page arrows and the main button, the price
// tags and the icons of the items drawn from the store's own pictures. The store draws the car at
// (196, 138), so its cargo opening (car x 160 to 514, y 56 to 270) holds the two rows of slots
// (screen x 369 to 697, y 206 to 402) with the price tags; the rows stand on the two shelves.
#include "tools/standin/art/ArtCanvas.h"
#include "tools/standin/art/Fonts.h"

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace TarvonStandIn::Art
{

namespace
{

bool IsLit(const Cel& theCel)
{
	return Has(theCel, "HIGHLIGHT");
}

// A closed path through the points.
void PathThrough(cairo_t* theCr, std::initializer_list<std::pair<double, double>> thePoints)
{
	cairo_new_path(theCr);
	for (const auto& [x, y] : thePoints)
		cairo_line_to(theCr, x, y);
	cairo_close_path(theCr);
}

constexpr uint32_t kBody = 0xD8683Au;
constexpr uint32_t kBodyDark = 0x8A3A1Eu;
constexpr uint32_t kChrome = 0xC8CCD4u;
constexpr uint32_t kGlass = 0x9CC8E0u;
constexpr uint32_t kCargo = 0x3A2E28u;
constexpr uint32_t kShelf = 0xA07848u;
constexpr uint32_t kOutline = 0x2A1A12u;

// The cargo opening in the car's picture and the top shelf under the upper row of slots.
constexpr double kOpeningLeft = 160;
constexpr double kOpeningTop = 56;
constexpr double kOpeningRight = 514;
constexpr double kOpeningBottom = 270;
constexpr double kShelfY = 160;

// The street: sky, a fence with bushes along it, a strip of lawn and the pavement the car stands
// on, light enough for the page line written on it at (470, 500).
void DrawStreet(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const bool isNight = Has(theCel, "NIGHT");
	const uint32_t aSeed = NameSeed(theCel.mName);
	FillVertical(aCr, 0, 0, w, 300, isNight ? 0x101838u : 0x6FB7F0u, isNight ? 0x2E3C6Au : 0xCDE8F8u);
	// NOTE: the sky's last colour runs on behind the fence down to the hedge, so that no pixel of
	// the picture is left translucent: the store is drawn alone over whatever the frame holds.
	FillVertical(aCr, 0, 299, w, 32, isNight ? 0x2E3C6Au : 0xCDE8F8u, isNight ? 0x2E3C6Au : 0xCDE8F8u);
	if (isNight)
	{
		for (int i = 0; i < 40; i++)
			FillCircle(aCr, Noise(aSeed, i, 0) * w, Noise(aSeed, i, 1) * 240, 0.8 + Noise(aSeed, i, 2), 0xFFF8E0u, 0.8);
		FillCircle(aCr, 720, 70, 30, 0xF4F0D0u);
		FillCircle(aCr, 708, 62, 26, 0x101838u, 0.35);
	}
	else
	{
		FillCircle(aCr, 90, 70, 34, 0xFFE060u);
		Glow(aCr, 90, 70, 80, 0xFFF0A0u, 0.5);
	}
	// The fence: boards with pointed tops.
	for (double x = 0; x < w; x += 26)
	{
		PathThrough(aCr, {{x + 2, 330}, {x + 2, 232}, {x + 13, 220}, {x + 24, 232}, {x + 24, 330}});
		FillAndStroke(aCr, isNight ? 0x8A8478u : 0xF2ECDCu, isNight ? 0x4A463Eu : 0x9A927Eu, 1.5);
	}
	for (int i = 0; i < 18; i++)
		FillCircle(aCr, i * w / 17.0, 330, 20 + 10 * Noise(aSeed, i, 3),
			Mix(isNight ? 0x1E3A1Cu : 0x3E8A30u, isNight ? 0x142A12u : 0x2A6A22u, Noise(aSeed, i, 4)));
	FillVertical(aCr, 0, 330, w, 110, isNight ? 0x24482Au : 0x5CAE40u, isNight ? 0x1A3A20u : 0x3F8A2Cu);
	// The pavement with its slabs.
	FillVertical(aCr, 0, 440, w, h - 440, isNight ? 0x9A9CA8u : 0xD8D4CAu, isNight ? 0x7A7C88u : 0xB8B2A6u);
	Line(aCr, 0, 442, w, 442, isNight ? 0x5A5C66u : 0x8A867Cu, 3);
	for (double x = 40; x < w; x += 120)
		Line(aCr, x, 444, x - 30, h, isNight ? 0x6A6C76u : 0xA29E94u, 1.5);
	if (isNight)
		Glow(aCr, 470, 520, 260, 0xFFF0C0u, 0.25);
}

// The car's body, bumper and wheels, the same closed and open.
void CarBody(cairo_t* theCr, double theW)
{
	// The wheels below the body.
	for (double x : {88.0, theW - 88.0})
	{
		FillCircle(theCr, x, 286, 32, 0x1A1A1Cu);
		FillCircle(theCr, x, 286, 14, kChrome);
	}
	cairo_new_path(theCr);
	RoundedRect(theCr, 8, 14, theW - 16, 272, 30);
	FillPathVertical(theCr, 14, 286, Shade(kBody, 1.12), Shade(kBody, 0.86));
	SetColor(theCr, kOutline);
	cairo_set_line_width(theCr, 3);
	cairo_stroke(theCr);
	// A stripe along the side, the bumper and the two tail lamps.
	cairo_rectangle(theCr, 10, 236, theW - 20, 10);
	SetColor(theCr, 0xF4E0B0u);
	cairo_fill(theCr);
	FillRoundedRect(theCr, 0, 272, theW, 26, 10, kChrome);
	StrokeRoundedRect(theCr, 0.5, 272.5, theW - 1, 25, 10, 0x6A6E76u, 1.5);
	for (double x : {30.0, theW - 30.0})
	{
		FillRoundedRect(theCr, x - 13, 60, 26, 70, 7, 0xC02018u);
		FillRoundedRect(theCr, x - 8, 66, 16, 26, 5, 0xF0A030u);
	}
}

// The closed car: the hatch door over the opening, with its rear window and the number plate.
void DrawCarClosed(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	CarBody(aCr, theCel.mWidth);
	const double aDoorW = kOpeningRight - kOpeningLeft;
	RoundedRect(aCr, kOpeningLeft, kOpeningTop, aDoorW, kOpeningBottom - kOpeningTop, 16);
	FillAndStroke(aCr, Shade(kBody, 1.04), kBodyDark, 2.5);
	cairo_new_path(aCr);
	RoundedRect(aCr, kOpeningLeft + 26, kOpeningTop + 10, aDoorW - 52, 96, 12);
	FillPathVertical(aCr, kOpeningTop + 10, kOpeningTop + 106, Shade(kGlass, 1.1), Shade(kGlass, 0.8));
	SetColor(aCr, kOutline);
	cairo_set_line_width(aCr, 2);
	cairo_stroke(aCr);
	Line(aCr, kOpeningLeft + 60, kOpeningTop + 26, kOpeningLeft + 100, kOpeningTop + 80, 0xFFFFFFu, 5, 0.4);
	// The handle and the plate.
	const double aMiddle = (kOpeningLeft + kOpeningRight) / 2;
	FillRoundedRect(aCr, aMiddle - 24, kOpeningTop + 124, 48, 10, 4, kChrome);
	FillRoundedRect(aCr, aMiddle - 60, kOpeningTop + 150, 120, 40, 5, 0xF8F4E0u);
	StrokeRoundedRect(aCr, aMiddle - 60, kOpeningTop + 150, 120, 40, 5, 0x2A3A6Au, 2);
	DrawWords(aCr, "ZUZO 1", aMiddle, kOpeningTop + 171, {26, 108, 0x2A3A6Au, 0, 0, true});
}

// The open car: the dark cargo space with its two shelves where the items stand.
void DrawCarOpen(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	CarBody(aCr, theCel.mWidth);
	const double aDoorW = kOpeningRight - kOpeningLeft;
	cairo_new_path(aCr);
	RoundedRect(aCr, kOpeningLeft, kOpeningTop, aDoorW, kOpeningBottom - kOpeningTop, 16);
	FillPathVertical(aCr, kOpeningTop, kOpeningBottom, Shade(kCargo, 0.7), Shade(kCargo, 1.2));
	SetColor(aCr, kBodyDark);
	cairo_set_line_width(aCr, 3);
	cairo_stroke(aCr);
	// A lamp in the roof of the cargo space lights its back wall.
	Glow(aCr, (kOpeningLeft + kOpeningRight) / 2, kOpeningTop + 10, 170, 0xFFE8B0u, 0.25);
	for (double y : {kShelfY, kOpeningBottom - 8})
	{
		FillRoundedRect(aCr, kOpeningLeft + 4, y, aDoorW - 8, 8, 2, kShelf);
		Line(aCr, kOpeningLeft + 6, y + 8, kOpeningRight - 6, y + 8, 0x000000u, 2, 0.4);
	}
}

// The hatch lifted above the car, seen from below: its hinges at the bottom by the car's roof.
void DrawHatchback(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	PathThrough(aCr, {{76, 4}, {w - 76, 4}, {w - 50, h - 2}, {50, h - 2}});
	FillAndStroke(aCr, Shade(kBody, 0.9), kOutline, 3);
	PathThrough(aCr, {{100, 18}, {w - 100, 18}, {w - 82, h - 48}, {82, h - 48}});
	cairo_save(aCr);
	FillPathVertical(aCr, 18, h - 48, Shade(kGlass, 0.7), Shade(kGlass, 1.05));
	cairo_restore(aCr);
	SetColor(aCr, kOutline);
	cairo_set_line_width(aCr, 2);
	cairo_stroke(aCr);
	// The inner trim and the two struts that hold the hatch up.
	FillRoundedRect(aCr, 70, h - 38, w - 140, 22, 6, Shade(kBody, 0.7));
	Line(aCr, 64, h - 30, 40, h, kChrome, 4);
	Line(aCr, w - 64, h - 30, w - 40, h, kChrome, 4);
}

// At night: the glow of a tail lamp, and the closed hatch in the dark with its plate lit.
void DrawTailLampGlow(const Cel& theCel)
{
	Glow(theCel.mCairo, theCel.mWidth / 2.0, theCel.mHeight / 2.0, theCel.mWidth / 2.0, 0xFF4020u, 0.6);
}

void DrawClosedHatchAtNight(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	RoundedRect(aCr, 0, 0, w, theCel.mHeight, 16);
	SetColor(aCr, 0x0A1030u, 0.35);
	cairo_fill(aCr);
	Glow(aCr, w / 2, 180, 90, 0xFFF4C0u, 0.45);
}

// The sign hung on two ropes: the owner's name small over the word large.
void DrawSign(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	Line(aCr, 30, 0, 36, 20, 0x5A4630u, 3);
	Line(aCr, w - 30, 0, w - 36, 20, 0x5A4630u, 3);
	FillRoundedRect(aCr, 4, 18, w - 8, h - 22, 10, 0x9A6A3Au);
	StrokeRoundedRect(aCr, 5, 19, w - 10, h - 24, 10, 0x4A2E14u, 3);
	FillRoundedRect(aCr, 14, 26, w - 28, h - 38, 6, 0xF4E4C0u);
	DrawWords(aCr, "Revid Zuzo's", w / 2, 42, {16, w - 40, 0x7A3A18u});
	DrawWords(aCr, "Store", w / 2, h - 32, {40, w - 40, 0xC83A20u, 0x4A1A0Au, 1});
}

// The main button: a dark plate with a shadow to its lower right, so the label, which the store
// moves 7 pixels left of the picture's middle, sits in the middle of the plate. Pressed, the plate
// moves onto its shadow as the label moves 2 right and 1 down.
void DrawMainButton(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double aPlateW = theCel.mWidth - 14;
	const double aPlateH = theCel.mHeight - 6;
	const bool isDown = Has(theCel, "DOWN");
	const bool isLit = IsLit(theCel);
	FillRoundedRect(aCr, 10, 5, aPlateW, aPlateH, 12, 0x000000u, 0.35);
	const double x = isDown ? 2 : 0;
	const double y = isDown ? 1 : 0;
	cairo_new_path(aCr);
	RoundedRect(aCr, x + 1.5, y + 1.5, aPlateW - 1, aPlateH - 1, 12);
	FillPathVertical(aCr, y, y + aPlateH, isLit ? 0x2C3656u : 0x1E2640u, isLit ? 0x161C30u : 0x0E1220u);
	SetColor(aCr, isLit ? 0xA8C0F0u : 0x5A78B8u);
	cairo_set_line_width(aCr, 3);
	cairo_stroke(aCr);
	Line(aCr, x + 14, y + 7, x + aPlateW - 14, y + 7, 0xFFFFFFu, 2, isDown ? 0.06 : 0.15);
}

// The page arrows: a wooden arrow pointing left or right, lit yellow when over, grey when off.
void DrawPageArrow(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const bool isNext = Has(theCel, "NEXT");
	const bool isOff = Has(theCel, "DISABLED");
	cairo_save(aCr);
	if (!isNext)
	{
		cairo_translate(aCr, w, 0);
		cairo_scale(aCr, -1, 1);
	}
	PathThrough(aCr,
		{{3, h * 0.28}, {w * 0.56, h * 0.28}, {w * 0.56, 3}, {w - 3, h / 2}, {w * 0.56, h - 3}, {w * 0.56, h * 0.72},
			{3, h * 0.72}});
	const uint32_t aFill = isOff ? 0x8A8A8Au : IsLit(theCel) ? 0xF8E040u : 0x5CB040u;
	FillAndStroke(aCr, aFill, isOff ? 0x4A4A4Au : 0x1E3A14u, 3);
	cairo_restore(aCr);
}

// A paper tag with a hole at its pointed left end; the store writes the price 26 pixels in, so
// the tag reaches 30 pixels right of that for the price to sit in the middle of the paper.
void DrawPriceTag(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	PathThrough(aCr, {{6, 2}, {w - 2, 2}, {w - 2, h - 2}, {6, h - 2}, {1, h / 2}});
	FillAndStroke(aCr, 0xF8F0D8u, 0x8A7A5Au, 1.5);
	FillCircle(aCr, 6, h / 2, 1.5, 0x8A7A5Au);
}

// The extra seed slot: an empty packet, dark so that its white words read on it.
void DrawPacketUpgrade(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	RoundedRect(aCr, 4, 2, w - 8, h - 6, 6);
	FillAndStroke(aCr, 0x2E6A30u, 0x143A16u, 2);
	StrokeRoundedRect(aCr, 9, 7, w - 18, h - 16, 4, 0x8ACB70u, 1.5);
	Line(aCr, w / 2, 14, w / 2, 30, 0x8ACB70u, 3, 0.6);
	Line(aCr, w / 2 - 8, 22, w / 2 + 8, 22, 0x8ACB70u, 3, 0.6);
}

// The garden icons on a round plate: mushrooms on a log, a fish tank and a tree in its pot.
void IconPlate(cairo_t* theCr, const Cel& theCel, uint32_t theRgb)
{
	FillCircle(theCr, theCel.mWidth / 2.0, theCel.mHeight / 2.0, std::min(theCel.mWidth, theCel.mHeight) / 2.0 - 2,
		theRgb);
}

void DrawMushroomGardenIcon(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	IconPlate(aCr, theCel, 0x3A2A4Au);
	FillRoundedRect(aCr, w * 0.18, h * 0.62, w * 0.64, h * 0.16, 6, 0x7A5230u);
	for (int i = 0; i < 3; i++)
	{
		const double x = w * (0.3 + 0.2 * i);
		const double aTop = h * (i == 1 ? 0.30 : 0.40);
		FillRoundedRect(aCr, x - 4, aTop + 8, 8, h * 0.62 - aTop - 6, 3, 0xF0E8D8u);
		FillEllipse(aCr, x, aTop + 8, w * 0.12, h * 0.09, i == 1 ? 0xA050C0u : 0xC86A3Au);
		FillCircle(aCr, x - 3, aTop + 5, 2, 0xFFFFFFu, 0.8);
	}
}

void DrawAquariumGardenIcon(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	IconPlate(aCr, theCel, 0x1E3A5Au);
	RoundedRect(aCr, w * 0.16, h * 0.24, w * 0.68, h * 0.52, 5);
	FillAndStroke(aCr, 0x5AA8E0u, 0xDCEEF8u, 2.5);
	FillEllipse(aCr, w * 0.46, h * 0.48, w * 0.13, h * 0.07, 0xF08A30u);
	PathThrough(aCr, {{w * 0.58, h * 0.48}, {w * 0.68, h * 0.41}, {w * 0.68, h * 0.55}});
	SetColor(aCr, 0xF08A30u);
	cairo_fill(aCr);
	FillCircle(aCr, w * 0.30, h * 0.36, 2.5, 0xFFFFFFu, 0.7);
	FillCircle(aCr, w * 0.34, h * 0.30, 1.8, 0xFFFFFFu, 0.7);
}

void DrawTreeIcon(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	IconPlate(aCr, theCel, 0x2A4A2Au);
	PathThrough(aCr, {{w * 0.32, h * 0.66}, {w * 0.68, h * 0.66}, {w * 0.62, h * 0.84}, {w * 0.38, h * 0.84}});
	FillAndStroke(aCr, 0xC05A34u, 0x6A2A14u, 1.5);
	Line(aCr, w * 0.5, h * 0.66, w * 0.5, h * 0.40, 0x6A4424u, 5);
	FillCircle(aCr, w * 0.5, h * 0.32, w * 0.20, 0x4CA040u);
	FillCircle(aCr, w * 0.36, h * 0.40, w * 0.13, 0x3E8A34u);
	FillCircle(aCr, w * 0.64, h * 0.40, w * 0.13, 0x3E8A34u);
}

// The first-aid wall-nut: a nut with a bandage and a red cross.
void DrawFirstAidNut(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	Ellipse(aCr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
	FillAndStroke(aCr, 0xB07A3Au, 0x5A3A16u, 2);
	cairo_save(aCr);
	cairo_translate(aCr, w / 2, h * 0.42);
	cairo_rotate(aCr, -0.35);
	FillRoundedRect(aCr, -w * 0.42, -6, w * 0.84, 12, 3, 0xF8F4EAu);
	cairo_restore(aCr);
	FillRoundedRect(aCr, w / 2 - 3, h * 0.58, 6, 18, 1, 0xD02020u);
	FillRoundedRect(aCr, w / 2 - 9, h * 0.58 + 6, 18, 6, 1, 0xD02020u);
	FillCircle(aCr, w * 0.36, h * 0.64, 2.5, 0x2A1A0Au);
}

// The store's maker's mark.
void DrawMakerIcon(const Cel& theCel)
{
	FillRoundedRect(theCel.mCairo, 2, 2, theCel.mWidth - 4, theCel.mHeight - 4, 8, 0xF4EEDCu);
	DrawWords(theCel.mCairo, "Qel", theCel.mWidth / 2.0, theCel.mHeight / 2.0,
		{theCel.mHeight * 0.45, theCel.mWidth * 0.8, 0x3A2E1Eu});
}

constexpr Recipe kRecipes[] = {
	{"IMAGE_STORE_BACKGROUND", DrawStreet},
	{"IMAGE_STORE_BACKGROUNDNIGHT", DrawStreet},
	{"IMAGE_STORE_CAR", DrawCarOpen},
	{"IMAGE_STORE_CARCLOSED", DrawCarClosed},
	{"IMAGE_STORE_CAR_NIGHT", DrawTailLampGlow},
	{"IMAGE_STORE_CARCLOSED_NIGHT", DrawClosedHatchAtNight},
	{"IMAGE_STORE_HATCHBACKOPEN", DrawHatchback},
	{"IMAGE_STORE_SIGN", DrawSign},
	{"IMAGE_STORE_MAINMENUBUTTON*", DrawMainButton},
	{"IMAGE_STORE_NEXTBUTTON*", DrawPageArrow},
	{"IMAGE_STORE_PREVBUTTON*", DrawPageArrow},
	{"IMAGE_STORE_PRICETAG", DrawPriceTag},
	{"IMAGE_STORE_PACKETUPGRADE", DrawPacketUpgrade},
	{"IMAGE_STORE_MUSHROOMGARDENICON", DrawMushroomGardenIcon},
	{"IMAGE_STORE_AQUARIUMGARDENICON", DrawAquariumGardenIcon},
	{"IMAGE_STORE_TREEOFWISDOMICON", DrawTreeIcon},
	{"IMAGE_STORE_FIRSTAIDWALLNUTICON", DrawFirstAidNut},
	{"IMAGE_STORE_QELICON", DrawMakerIcon},
};

} // namespace

std::span<const Recipe> StoreRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
