// The things on the board a player picks up, plants from or watches fly: the sun, the coins,
// the shadows, each projectile by kind, the seed bank with its slots and the packets, the
// shovel, the progress meter, the mowers and the grid items. Each is drawn to the place the
// game draws it: a projectile or a coin centred in its cel, a packet's plant window above its
// cost strip, the bank's slots where the packets go (x 85 + 59 per packet, y 8).
#include "tools/standin/art/ArtCanvas.h"

#include <cmath>
#include <iterator>
#include <string_view>

namespace TarvonStandIn::Art
{

namespace
{

double Cx(const Cel& theCel)
{
	return theCel.mWidth / 2.0;
}

double Cy(const Cel& theCel)
{
	return theCel.mHeight / 2.0;
}

double Radius(const Cel& theCel, double theShare)
{
	return std::min(theCel.mWidth, theCel.mHeight) * theShare;
}

// A star of theTips points.
void StarPath(cairo_t* theCr, double theCx, double theCy, double theOuter, double theInner, int theTips)
{
	cairo_new_path(theCr);
	for (int i = 0; i < theTips * 2; i++)
	{
		const double anAngle = -M_PI / 2.0 + i * M_PI / theTips;
		const double aR = i % 2 == 0 ? theOuter : theInner;
		cairo_line_to(theCr, theCx + aR * std::cos(anAngle), theCy + aR * std::sin(anAngle));
	}
	cairo_close_path(theCr);
}

// ---- The sun, the coins and the shadows ----

// The sun: a glowing yellow disc with rays; its second and third parts are the halo laid over
// it, faint so that the disc reads as one wherever the parts stand.
void DrawSunHalo(const Cel& theCel)
{
	Glow(theCel.mCairo, Cx(theCel), Cy(theCel), Radius(theCel, 0.5), 0xFFF6A0u, 0.35);
}

// NOTE: the sun's first part is a strip of three cels that its animation draws whole, so the
// disc is in the first cel only and the others stay empty.
void DrawSun(const Cel& theCel)
{
	if (theCel.mIndex > 0)
		return;
	cairo_t* aCr = theCel.mCairo;
	const double aR = Radius(theCel, 0.5);
	Glow(aCr, Cx(theCel), Cy(theCel), aR, 0xFFF27Au, 0.9);
	StarPath(aCr, Cx(theCel), Cy(theCel), aR * 0.95, aR * 0.6, 12);
	SetColor(aCr, 0xFFD21Eu);
	cairo_fill(aCr);
	FillCircle(aCr, Cx(theCel), Cy(theCel), aR * 0.58, 0xFFE84Au);
	FillCircle(aCr, Cx(theCel), Cy(theCel), aR * 0.4, 0xFFF6A0u);
}

// A coin with a rim and a shine, gold or silver by its name; the diamond a cut gem.
void DrawCoin(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double aR = Radius(theCel, 0.42);
	const uint32_t aMetal = Has(theCel, "GOLD") ? 0xF2C230u : 0xC8CCD4u;
	FillEllipse(aCr, Cx(theCel), Cy(theCel), aR, aR, Shade(aMetal, 0.7));
	Ball(aCr, Cx(theCel), Cy(theCel), aR * 0.85, aMetal);
	StrokeArc(aCr, Cx(theCel), Cy(theCel), aR * 0.55, 0, 2 * M_PI, Shade(aMetal, 0.75), 1.5, 1.0);
}

void DrawDiamond(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double aR = Radius(theCel, 0.42);
	const double x = Cx(theCel);
	const double y = Cy(theCel);
	cairo_new_path(aCr);
	cairo_move_to(aCr, x - aR, y - aR * 0.3);
	cairo_line_to(aCr, x - aR * 0.5, y - aR * 0.8);
	cairo_line_to(aCr, x + aR * 0.5, y - aR * 0.8);
	cairo_line_to(aCr, x + aR, y - aR * 0.3);
	cairo_line_to(aCr, x, y + aR);
	cairo_close_path(aCr);
	FillAndStroke(aCr, 0x7FE8FFu, 0x2A8AB8u, 1.5);
	Line(aCr, x - aR, y - aR * 0.3, x + aR, y - aR * 0.3, 0x2A8AB8u, 1);
	FillEllipse(aCr, x - aR * 0.3, y - aR * 0.5, aR * 0.25, aR * 0.12, 0xFFFFFFu, 0.9);
}

void DrawCoinGlow(const Cel& theCel)
{
	Glow(theCel.mCairo, Cx(theCel), Cy(theCel), Radius(theCel, 0.5), 0xFFF6C0u, 0.8);
}

// A soft dark ellipse under a plant or a projectile.
// The second plant shadow is the lighter one, the splash's shadow a flatter, bluer one.
void DrawShadow(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const bool isWater = Has(theCel, "WHITEWATER");
	cairo_save(aCr);
	cairo_translate(aCr, Cx(theCel), Cy(theCel));
	cairo_scale(aCr, 1.0, isWater ? 0.25 : 0.4);
	Glow(aCr, 0, 0, theCel.mWidth * 0.45, isWater ? 0x10284Au : 0x000000u, Has(theCel, "SHADOW2") ? 0.35 : 0.55);
	cairo_restore(aCr);
}

// ---- The projectiles ----

// The projectiles: balls of their plant's colour, centred where the game puts their middle.
void DrawBallProjectile(const Cel& theCel, uint32_t theRgb, double theShare)
{
	Ball(theCel.mCairo, Cx(theCel), Cy(theCel), Radius(theCel, theShare), theRgb);
}

void DrawPea(const Cel& theCel)
{
	DrawBallProjectile(theCel, 0x52C41Eu, 0.22);
}

void DrawSnowPea(const Cel& theCel)
{
	Glow(theCel.mCairo, Cx(theCel), Cy(theCel), Radius(theCel, 0.34), 0xDDF4FFu, 0.7);
	DrawBallProjectile(theCel, 0x9CDCF8u, 0.22);
}

void DrawCabbage(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double aR = Radius(theCel, 0.3);
	Ball(aCr, Cx(theCel), Cy(theCel), aR, 0x8ED060u);
	for (int i = 0; i < 3; i++)
	{
		StrokeArc(aCr, Cx(theCel) - aR * 0.3 + i * aR * 0.3, Cy(theCel), aR * (0.9 - i * 0.2), M_PI * 1.1, M_PI * 1.9,
			0x4C8A2Cu, 1.5, 1.0);
	}
}

void DrawMelon(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const bool isWinter = Has(theCel, "WINTER");
	const uint32_t aRind = isWinter ? 0x8CC8E8u : 0x3C9A3Cu;
	const double aR = Radius(theCel, 0.34);
	FillEllipse(aCr, Cx(theCel), Cy(theCel), aR * 1.15, aR, Shade(aRind, 0.7));
	for (int i = -2; i <= 2; i++)
	{
		cairo_new_path(aCr);
		Ellipse(aCr, Cx(theCel), Cy(theCel), aR * 1.1 * (1.0 - std::abs(i) * 0.3), aR * 0.98);
		SetColor(aCr, Shade(aRind, 1.3));
		cairo_set_line_width(aCr, 1.5);
		cairo_stroke(aCr);
	}
	if (isWinter)
		Glow(aCr, Cx(theCel), Cy(theCel), aR * 1.3, 0xE8F8FFu, 0.4);
}

void DrawKernel(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double aR = Radius(theCel, 0.18);
	cairo_new_path(aCr);
	cairo_move_to(aCr, Cx(theCel) - aR, Cy(theCel) + aR);
	cairo_curve_to(aCr, Cx(theCel) - aR * 1.2, Cy(theCel) - aR, Cx(theCel) + aR * 1.2, Cy(theCel) - aR, Cx(theCel) + aR,
		Cy(theCel) + aR);
	cairo_close_path(aCr);
	FillAndStroke(aCr, 0xF7D84Au, 0xC89A1Eu, 1.5);
}

void DrawButter(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double aW = theCel.mWidth * 0.5;
	const double aH = theCel.mHeight * 0.3;
	const bool isSplat = Has(theCel, "SPLAT");
	if (isSplat)
	{
		for (int i = 0; i < 7; i++)
			FillCircle(aCr, Cx(theCel) + (Noise(61, i, 0) - 0.5) * aW, Cy(theCel) + (Noise(67, i, 0) - 0.5) * aH,
				aH * 0.35, 0xFFE680u);
		return;
	}
	FillRoundedRect(aCr, Cx(theCel) - aW / 2, Cy(theCel) - aH / 2, aW, aH, 4, 0xFFE680u);
	FillRoundedRect(aCr, Cx(theCel) - aW / 2, Cy(theCel) - aH / 2, aW, aH * 0.35, 4, 0xFFF4C0u);
}

void DrawSpike(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	cairo_new_path(aCr);
	cairo_move_to(aCr, theCel.mWidth * 0.15, Cy(theCel) - 4);
	cairo_line_to(aCr, theCel.mWidth * 0.85, Cy(theCel));
	cairo_line_to(aCr, theCel.mWidth * 0.15, Cy(theCel) + 4);
	cairo_close_path(aCr);
	FillAndStroke(aCr, 0xE8E0B0u, 0x7A6A3Au, 1);
}

void DrawStar(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double aR = Radius(theCel, 0.3);
	StarPath(aCr, Cx(theCel), Cy(theCel), aR, aR * 0.45, 5);
	FillAndStroke(aCr, 0xFFE03Au, 0xC89A10u, 1.5);
}

void DrawSpore(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	Glow(aCr, Cx(theCel), Cy(theCel), Radius(theCel, 0.3), 0xD8B0F0u, 0.9);
	FillCircle(aCr, Cx(theCel), Cy(theCel), Radius(theCel, 0.12), 0xB080D8u);
}

void DrawCob(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double aW = theCel.mWidth * 0.8;
	const double aH = theCel.mHeight * 0.36;
	FillEllipse(aCr, Cx(theCel), Cy(theCel), aW / 2, aH / 2, 0xF2C83Au);
	for (int i = 0; i < 8; i++)
		Line(aCr, Cx(theCel) - aW / 2 + 6 + i * (aW - 12) / 7, Cy(theCel) - aH / 2 + 3,
			Cx(theCel) - aW / 2 + 6 + i * (aW - 12) / 7, Cy(theCel) + aH / 2 - 3, 0xC8961Eu, 1);
	FillEllipse(aCr, Cx(theCel) - aW / 2, Cy(theCel), aW * 0.12, aH * 0.6, 0x6AAA3Au);
}

void DrawTarget(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	for (int i = 0; i < 3; i++)
	{
		const bool isBungee = Has(theCel, "BUNGEE");
		const uint32_t aRing = i % 2 == 0 ? (isBungee ? 0x2A2A2Au : 0xE02A2Au) : (isBungee ? 0xFFD84Au : 0xFFFFFFu);
		StrokeArc(aCr, Cx(theCel), Cy(theCel), Radius(theCel, 0.45 - i * 0.14), 0, 2 * M_PI, aRing, 4, 0.85);
	}
}

void DrawPopcorn(const Cel& theCel)
{
	for (int i = 0; i < 5; i++)
		FillCircle(theCel.mCairo, Cx(theCel) + (Noise(71, i, 0) - 0.5) * 20, Cy(theCel) + (Noise(73, i, 0) - 0.5) * 20,
			6, 0xFFF8E0u);
}

// ---- The seed bank, the shovel and the packets ----

// The seed bank: a wooden tray, the sun counter's well on the left and one slot per packet.
void DrawSeedBank(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillRoundedRect(aCr, 0, 0, theCel.mWidth, theCel.mHeight, 8, 0x8A5A2Eu);
	for (int y = 6; y < theCel.mHeight; y += 14)
		Line(aCr, 4, y, theCel.mWidth - 4, y, 0x74461Eu, 1.5);
	StrokeRoundedRect(aCr, 2, 2, theCel.mWidth - 4, theCel.mHeight - 4, 8, 0x5A3612u, 4);
	FillRoundedRect(aCr, 8, 8, 66, 70, 6, 0x5A3612u);
	FillCircle(aCr, 41, 36, 18, 0xFFD84Au);
	FillRoundedRect(aCr, 14, 60, 54, 16, 4, 0xF2E6C8u);
	for (int x = 85; x + 50 <= theCel.mWidth; x += 59)
		FillRoundedRect(aCr, x - 1, 7, 52, 72, 4, 0x4A2C10u);
}

// The seed bank's sun corner alone: the sun in its socket and the plate its count is written on.
void DrawSunBank(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillRoundedRect(aCr, 0, 0, theCel.mWidth, theCel.mHeight, 8, 0x8A5A2Eu);
	StrokeRoundedRect(aCr, 2, 2, theCel.mWidth - 4, theCel.mHeight - 4, 8, 0x5A3612u, 4);
	FillRoundedRect(aCr, 8, 8, theCel.mWidth - 14, theCel.mHeight - 17, 6, 0x5A3612u);
	FillCircle(aCr, 36, 36, 18, 0xFFD84Au);
	FillRoundedRect(aCr, 9, 60, 52, 16, 4, 0xF2E6C8u);
}

void DrawShovelBank(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillRoundedRect(aCr, 0, 0, theCel.mWidth, theCel.mHeight, 8, 0x8A5A2Eu);
	StrokeRoundedRect(aCr, 2, 2, theCel.mWidth - 4, theCel.mHeight - 4, 8, 0x5A3612u, 4);
	FillRoundedRect(aCr, 8, 8, theCel.mWidth - 16, theCel.mHeight - 16, 6, 0x4A2C10u);
}

// A shovel: the grey blade down to the left, the wooden handle up to the right.
void DrawShovel(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	// The fine copy fills more of its cel.
	const double aGrow = Has(theCel, "HI_RES") ? 1.15 : 1.0;
	const double w = theCel.mWidth * aGrow;
	const double h = theCel.mHeight * aGrow;
	cairo_translate(aCr, (theCel.mWidth - w) / 2, (theCel.mHeight - h) / 2);
	Line(aCr, w * 0.45, h * 0.55, w * 0.85, h * 0.15, 0xA8743Au, w * 0.08);
	Line(aCr, w * 0.78, h * 0.1, w * 0.92, h * 0.24, 0xA8743Au, w * 0.08);
	cairo_new_path(aCr);
	cairo_move_to(aCr, w * 0.38, h * 0.45);
	cairo_line_to(aCr, w * 0.55, h * 0.62);
	cairo_line_to(aCr, w * 0.25, h * 0.92);
	cairo_line_to(aCr, w * 0.08, h * 0.75);
	cairo_close_path(aCr);
	FillAndStroke(aCr, 0xB8BCC4u, 0x6A6E76u, 2);
}

// A seed packet: a card with a window for its plant and a pale strip for its cost; the cels
// differ in the card's colour. The larger copy is the same card twice the size.
// The pictures of the packets that hold no plant, in a packet's window (6 to 44 across, 6 to 48
// down, scaled by s): by the card column the game gives each.
void ShufflePicture(cairo_t* theCr, double s)
{
	// Two arrows chasing each other round: the board's plants swapped about.
	for (int i = 0; i < 2; i++)
	{
		const double aFrom = M_PI * (i + 0.1);
		const double aTo = M_PI * (i + 0.85);
		StrokeArc(theCr, 25 * s, 27 * s, 12 * s, aFrom, aTo, 0x2A5AA8u, 4 * s);
		const double x = 25 * s + 12 * s * std::cos(aTo);
		const double y = 27 * s + 12 * s * std::sin(aTo);
		const double t = aTo + M_PI / 2;
		cairo_new_path(theCr);
		cairo_move_to(theCr, x + 6 * s * std::cos(t), y + 6 * s * std::sin(t));
		cairo_line_to(theCr, x + 6 * s * std::cos(t + 2.3), y + 6 * s * std::sin(t + 2.3));
		cairo_line_to(theCr, x + 6 * s * std::cos(t - 2.3), y + 6 * s * std::sin(t - 2.3));
		cairo_close_path(theCr);
		SetColor(theCr, 0x2A5AA8u);
		cairo_fill(theCr);
	}
}

void CraterPicture(cairo_t* theCr, double s)
{
	// A crater in a patch of lawn, and the sod that mends it.
	FillEllipse(theCr, 25 * s, 34 * s, 17 * s, 9 * s, 0x5AA83Au);
	FillEllipse(theCr, 25 * s, 34 * s, 11 * s, 5 * s, 0x4A2E16u);
	FillRoundedRect(theCr, 13 * s, 11 * s, 24 * s, 9 * s, 3 * s, 0x6AC048u);
	FillRoundedRect(theCr, 13 * s, 17 * s, 24 * s, 4 * s, 2 * s, 0x7A5230u);
}

void SunPicture(cairo_t* theCr, double s)
{
	for (int i = 0; i < 12; i++)
	{
		const double a = i * M_PI / 6;
		Line(theCr, 25 * s + 10 * s * std::cos(a), 27 * s + 10 * s * std::sin(a), 25 * s + 17 * s * std::cos(a),
			27 * s + 17 * s * std::sin(a), 0xF0B020u, 2.5 * s);
	}
	FillCircle(theCr, 25 * s, 27 * s, 10 * s, 0xFFD84Au);
}

void DiamondPicture(cairo_t* theCr, double s)
{
	cairo_new_path(theCr);
	cairo_move_to(theCr, 13 * s, 20 * s);
	cairo_line_to(theCr, 19 * s, 12 * s);
	cairo_line_to(theCr, 31 * s, 12 * s);
	cairo_line_to(theCr, 37 * s, 20 * s);
	cairo_line_to(theCr, 25 * s, 42 * s);
	cairo_close_path(theCr);
	FillAndStroke(theCr, 0x8AE0F8u, 0x2A7AA8u, 1.5 * s);
	Line(theCr, 13 * s, 20 * s, 37 * s, 20 * s, 0x2A7AA8u, 1 * s);
	Line(theCr, 20 * s, 14 * s, 17 * s, 19 * s, 0xFFFFFFu, 1.5 * s);
}

void SnorkelPicture(cairo_t* theCr, double s)
{
	// A zombie's head above the water, its snorkel up.
	FillRoundedRect(theCr, 6 * s, 32 * s, 38 * s, 16 * s, 3 * s, 0x3A8AD8u);
	FillCircle(theCr, 23 * s, 28 * s, 11 * s, 0x9AB87Au);
	FillEllipse(theCr, 20 * s, 26 * s, 7 * s, 4 * s, 0x2A3A4Au);
	FillEllipse(theCr, 20 * s, 26 * s, 5 * s, 2.5 * s, 0xC8E8F8u);
	Line(theCr, 34 * s, 30 * s, 34 * s, 10 * s, 0xE8A020u, 3 * s);
	FillRoundedRect(theCr, 6 * s, 36 * s, 38 * s, 12 * s, 3 * s, 0x3A8AD8u, 0.7);
}

void TrophyPicture(cairo_t* theCr, double s)
{
	StrokeArc(theCr, 14 * s, 20 * s, 6 * s, M_PI / 2, 3 * M_PI / 2, 0xC89A20u, 2.5 * s);
	StrokeArc(theCr, 36 * s, 20 * s, 6 * s, -M_PI / 2, M_PI / 2, 0xC89A20u, 2.5 * s);
	cairo_new_path(theCr);
	cairo_move_to(theCr, 14 * s, 11 * s);
	cairo_line_to(theCr, 36 * s, 11 * s);
	cairo_curve_to(theCr, 36 * s, 26 * s, 30 * s, 32 * s, 25 * s, 32 * s);
	cairo_curve_to(theCr, 20 * s, 32 * s, 14 * s, 26 * s, 14 * s, 11 * s);
	cairo_close_path(theCr);
	FillAndStroke(theCr, 0xF0C838u, 0xA07A10u, 1.5 * s);
	FillRoundedRect(theCr, 22 * s, 32 * s, 6 * s, 6 * s, 1 * s, 0xC89A20u);
	FillRoundedRect(theCr, 16 * s, 38 * s, 18 * s, 6 * s, 2 * s, 0xA07A10u);
}

using PacketPicture = void (*)(cairo_t*, double);
// By card column; the columns 0 to 2 are the plants' cards, their plant drawn over them.
constexpr PacketPicture kPacketPictures[] = { nullptr, nullptr, nullptr, CraterPicture, ShufflePicture, SunPicture,
	DiamondPicture, SnorkelPicture, TrophyPicture };

void DrawPacket(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double s = theCel.mWidth / 50.0;
	static constexpr uint32_t kCards[] = {0xB8D880u, 0x98C8E8u, 0xE8C878u, 0xD8A0D8u, 0xA8A8A8u, 0xE89878u, 0x88D8B8u,
		0xC8B898u, 0xF0E090u};
	const uint32_t aCard = kCards[theCel.mIndex % 9];
	const bool isGrey = Has(theCel, "DISABLED") || Has(theCel, "SILHOUETTE");
	if (Has(theCel, "SILHOUETTE"))
	{
		// Only the card's outline, where a packet has been taken out of the chooser.
		StrokeRoundedRect(aCr, 2 * s, 2 * s, 46 * s, 66 * s, 4 * s, 0x5A5A5Au, 2 * s);
		FillRoundedRect(aCr, 3 * s, 3 * s, 44 * s, 64 * s, 3 * s, 0x000000u, 0.25);
		return;
	}
	FillRoundedRect(aCr, 1 * s, 1 * s, 48 * s, 68 * s, 4 * s, isGrey ? 0x8A8A8Au : Shade(aCard, 0.7));
	FillRoundedRect(aCr, 3 * s, 3 * s, 44 * s, 64 * s, 3 * s, isGrey ? 0xA8A8A8u : aCard);
	FillRoundedRect(aCr, 6 * s, 6 * s, 38 * s, 42 * s, 3 * s, isGrey ? 0xC0C0C0u : Shade(aCard, 1.5));
	// White under the black cost, which the game greys with the card when it cannot be paid.
	FillRoundedRect(aCr, 6 * s, 52 * s, 38 * s, 14 * s, 3 * s, isGrey ? 0xD0D0D0u : 0xFFFFFFu);
	if (Has(theCel, "IMITATER"))
	{
		// The Imitater's own packet, the chooser's button and the store's item: its pale plant
		// in the window, greyed with the card when the button is off.
		Ball(aCr, 25 * s, 28 * s, 12 * s, isGrey ? 0xB0B0B0u : 0xD8D8D0u);
		FillCircle(aCr, 21 * s, 25 * s, 1.8 * s, 0x202020u);
		FillCircle(aCr, 29 * s, 25 * s, 1.8 * s, 0x202020u);
		return;
	}
	const size_t aColumn = static_cast<size_t>(theCel.mIndex) % std::size(kPacketPictures);
	if (!isGrey && kPacketPictures[aColumn] != nullptr)
		kPacketPictures[aColumn](aCr, s);
}

void DrawPacketFlash(const Cel& theCel)
{
	FillRoundedRect(theCel.mCairo, 1, 1, theCel.mWidth - 2, theCel.mHeight - 2, 4, 0xFFFFFFu, 0.8);
}

// ---- The progress meter ----

// The progress meter: row 0 the empty bar, row 1 the green fill, drawn from its right end.
void DrawFlagMeter(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	// Dark inside and deep green filled: the game writes its gold counter over the bar's middle.
	if (theCel.mRow == 0)
	{
		FillRoundedRect(aCr, 0, 0, w, h, h / 2, 0x3A2A1Au);
		FillRoundedRect(aCr, 4, 4, w - 8, h - 8, (h - 8) / 2, 0x2A2016u);
		return;
	}
	FillVertical(aCr, 0, 4, w, h - 8, 0x1A5C12u, 0x0E3E08u);
}

// The meter's parts: the zombie's head, the flag's pole and the flag, each in its cel's top left
// where the game places the cel.
void DrawFlagMeterParts(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	if (theCel.mIndex == 0)
	{
		FillCircle(aCr, 13, 13, 11, 0x9AB08Au);
		FillCircle(aCr, 9, 11, 2.5, 0xFFFFFFu);
		FillCircle(aCr, 16, 11, 2.5, 0xFFFFFFu);
		Line(aCr, 8, 18, 18, 18, 0x3A2A1Au, 2);
	}
	else if (theCel.mIndex == 1)
		Line(aCr, 3, 2, 3, 26, 0x5A3A1Au, 2);
	else
	{
		FillRoundedRect(aCr, 4, 2, 14, 10, 1, 0xD02A2Au);
		Line(aCr, 3, 1, 3, 14, 0x5A3A1Au, 2);
	}
}

void DrawLevelProgress(const Cel& theCel)
{
	FillRoundedRect(theCel.mCairo, 0, 0, theCel.mWidth, 12, 3, 0x3A2A1Au, 0.6);
}

// ---- The grid items, the mowers, ice, fog and the coin bank ----

// Gravestones: rounded stones in five looks, the rows slightly different greys; their mounds
// of earth below them.
void DrawTombstone(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const uint32_t aStone = Mix(0x9A9A9Eu, 0x7A8078u, theCel.mRow / 4.0);
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const double aW = w * (0.5 + 0.05 * (theCel.mCol % 3));
	cairo_new_path(aCr);
	cairo_move_to(aCr, w / 2 - aW / 2, h * 0.95);
	cairo_line_to(aCr, w / 2 - aW / 2, h * 0.35);
	cairo_arc(aCr, w / 2, h * 0.35, aW / 2, M_PI, 2 * M_PI);
	cairo_line_to(aCr, w / 2 + aW / 2, h * 0.95);
	cairo_close_path(aCr);
	FillAndStroke(aCr, aStone, Shade(aStone, 0.55), 2);
	Line(aCr, w / 2, h * 0.3, w / 2, h * 0.6, Shade(aStone, 0.5), 3);
	Line(aCr, w / 2 - 8, h * 0.4, w / 2 + 8, h * 0.4, Shade(aStone, 0.5), 3);
}

void DrawMound(const Cel& theCel)
{
	FillEllipse(theCel.mCairo, Cx(theCel), theCel.mHeight * 0.6, theCel.mWidth * 0.45, theCel.mHeight * 0.35,
		Mix(0x5A3D22u, 0x3A2A1Au, theCel.mCol / 5.0));
}

void DrawGraveGraphic(const Cel& theCel)
{
	DrawTombstone(theCel);
}

// A crater: a dark hole with a rim, cel 1 the fading one; in water a ring of ripples; on the
// roof broken tiles.
void DrawCrater(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const bool isWater = Has(theCel, "WATER");
	const bool isRoof = Has(theCel, "ROOF");
	const double anAlpha = theCel.mIndex == 1 || Has(theCel, "FADING") ? 0.6 : 1.0;
	const uint32_t aRim = isWater ? 0x2A6AA8u : isRoof ? 0x7A3020u : 0x5A3D22u;
	// At night the water is darker; on the roof's slanted left part the hole is tilted with it.
	if (isRoof && Has(theCel, "LEFT"))
	{
		cairo_translate(aCr, Cx(theCel), Cy(theCel));
		cairo_rotate(aCr, -0.25);
		cairo_translate(aCr, -Cx(theCel), -Cy(theCel));
	}
	const uint32_t aShade = Has(theCel, "NIGHT") ? Shade(aRim, 0.6) : aRim;
	FillEllipse(aCr, Cx(theCel), Cy(theCel) + 6, Radius(theCel, 0.46), Radius(theCel, 0.3), aShade, anAlpha);
	FillEllipse(aCr, Cx(theCel), Cy(theCel) + 8, Radius(theCel, 0.34), Radius(theCel, 0.2), Shade(aShade, 0.45),
		anAlpha);
}

void DrawVase(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	static constexpr uint32_t kLooks[] = {0xC8783Au, 0x5AA05Au, 0x6A7AD8u};
	const uint32_t aClay = kLooks[theCel.mCol % 3];
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	// The body from a quarter down to its foot 100 rows down, where the game lays its shadow.
	const double aFoot = std::min(h - 2, 100.0);
	const double aNeck = h * 0.25;
	const auto Y = [&](double theShare) { return aNeck + (aFoot - aNeck) * theShare; };
	if (theCel.mRow == 0)
	{
		FillEllipse(aCr, w / 2, Y(0.07), w * 0.3, h * 0.08, Shade(aClay, 0.4));
		return;
	}
	cairo_new_path(aCr);
	cairo_move_to(aCr, w * 0.3, aNeck);
	cairo_curve_to(aCr, w * 0.0, Y(0.35), w * 0.1, aFoot, w * 0.5, aFoot);
	cairo_curve_to(aCr, w * 0.9, aFoot, w * 1.0, Y(0.35), w * 0.7, aNeck);
	cairo_close_path(aCr);
	SetColor(aCr, aClay);
	cairo_fill(aCr);
	FillEllipse(aCr, w / 2, aNeck, w * 0.22, h * 0.05, Shade(aClay, 1.3));
	Line(aCr, w * 0.2, Y(0.5), w * 0.8, Y(0.5), Shade(aClay, 0.7), 2);
}

void DrawBrain(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double aR = Radius(theCel, 0.32);
	FillEllipse(aCr, Cx(theCel), Cy(theCel), aR * 1.2, aR, 0xF0A0B0u);
	for (int i = -1; i <= 1; i++)
	{
		StrokeArc(aCr, Cx(theCel) + i * aR * 0.5, Cy(theCel), aR * 0.45, M_PI, 2 * M_PI, 0xC06070u, 1.5);
	}
}

void DrawRake(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	Line(aCr, w * 0.2, h * 0.5, w * 0.95, h * 0.5, 0xA8743Au, 3);
	Line(aCr, w * 0.15, h * 0.2, w * 0.15, h * 0.8, 0x8A8E96u, 3);
	for (int i = 0; i < 5; i++)
		Line(aCr, w * 0.15, h * (0.22 + i * 0.14), w * 0.05, h * (0.22 + i * 0.14), 0x8A8E96u, 2);
}

void DrawPortal(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	Glow(aCr, Cx(theCel), Cy(theCel), Radius(theCel, 0.5), 0x9A4AFFu, 0.9);
	StrokeArc(aCr, Cx(theCel), Cy(theCel), Radius(theCel, 0.35), 0, 2 * M_PI,
		Has(theCel, "SQUARE") ? 0xFFD84Au : 0x4ADCFFu, 4, 1.0);
}

// The mowers: a red lawn mower with wheels and a handle, the pool cleaner blue, the roof
// cleaner grey; their icons the same machines smaller.
void DrawMachine(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const uint32_t aBody = Has(theCel, "POOL") ? 0x3A8AD8u : Has(theCel, "ROOF") ? 0x8A8E96u : 0xD83A2Au;
	Line(aCr, w * 0.55, h * 0.45, w * 0.9, h * 0.1, 0x3A3A3Au, std::max(2.0, w * 0.05));
	FillRoundedRect(aCr, w * 0.08, h * 0.4, w * 0.62, h * 0.32, h * 0.08, aBody);
	FillRoundedRect(aCr, w * 0.16, h * 0.44, w * 0.3, h * 0.1, h * 0.04, Shade(aBody, 1.4));
	FillCircle(aCr, w * 0.2, h * 0.78, h * 0.14, 0x2A2A2Au);
	FillCircle(aCr, w * 0.6, h * 0.78, h * 0.14, 0x2A2A2Au);
	FillCircle(aCr, w * 0.2, h * 0.78, h * 0.05, 0xB8B8B8u);
	FillCircle(aCr, w * 0.6, h * 0.78, h * 0.05, 0xB8B8B8u);
}

// The sod roll: a rolled-up cylinder of grass.
void DrawSodRoll(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillEllipse(aCr, Cx(theCel), Cy(theCel), Radius(theCel, 0.45), Radius(theCel, 0.45), 0x4A9E2Eu);
	for (int i = 1; i < 4; i++)
	{
		StrokeArc(aCr, Cx(theCel), Cy(theCel), Radius(theCel, 0.1 * i), 0, 2 * M_PI, 0x6B4A2Bu, 2, 1.0);
	}
}

// Ice on the lawn (the sled's trail), its cap, and the fog's soft cloud cels.
void DrawIce(const Cel& theCel)
{
	// The cap is the rounded front end of the trail.
	if (Has(theCel, "CAP"))
	{
		FillRoundedRect(theCel.mCairo, 0, 0, theCel.mWidth, theCel.mHeight, theCel.mHeight / 2.0, 0xDDF4FFu);
		return;
	}
	FillVertical(theCel.mCairo, 0, 0, theCel.mWidth, theCel.mHeight, 0xE8F8FFu, 0xB8E0F4u);
	for (int i = 0; i < 6; i++)
		Line(theCel.mCairo, Noise(81, i, 0) * theCel.mWidth, Noise(83, i, 0) * theCel.mHeight,
			Noise(81, i, 0) * theCel.mWidth + 12, Noise(83, i, 0) * theCel.mHeight + 4, 0xFFFFFFu, 1.5);
}

void DrawFog(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	for (int i = 0; i < 5; i++)
		Glow(aCr, theCel.mWidth * (0.2 + 0.15 * i), Cy(theCel) + (Noise(91, theCel.mIndex, i) - 0.5) * 20,
			Radius(theCel, 0.45), 0xC8C8D8u, 0.85);
}

// The block of ice round a frozen zombie; the second look is its cracked front.
void DrawIceTrap(const Cel& theCel)
{
	FillRoundedRect(theCel.mCairo, 4, 4, theCel.mWidth - 8, theCel.mHeight - 8, 8, 0xC8ECFFu, 0.7);
	StrokeRoundedRect(theCel.mCairo, 4, 4, theCel.mWidth - 8, theCel.mHeight - 8, 8, 0xFFFFFFu, 2);
	if (Has(theCel, "TRAP2"))
	{
		Line(theCel.mCairo, Cx(theCel), 8, Cx(theCel) - 8, Cy(theCel), 0xFFFFFFu, 1.5);
		Line(theCel.mCairo, Cx(theCel) - 8, Cy(theCel), Cx(theCel) + 6, theCel.mHeight - 10, 0xFFFFFFu, 1.5);
	}
}

void DrawMoneyBag(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	if (Has(theCel, "HI_RES"))
	{
		cairo_translate(aCr, Cx(theCel), Cy(theCel));
		cairo_scale(aCr, 1.2, 1.2);
		cairo_translate(aCr, -Cx(theCel), -Cy(theCel));
	}
	FillEllipse(aCr, Cx(theCel), Cy(theCel) + Radius(theCel, 0.1), Radius(theCel, 0.38), Radius(theCel, 0.34),
		0xC8A060u);
	FillRoundedRect(aCr, Cx(theCel) - 6, Cy(theCel) - Radius(theCel, 0.4), 12, 8, 2, 0x8A6A30u);
	FillCircle(aCr, Cx(theCel), Cy(theCel) + 4, Radius(theCel, 0.14), 0xF2C230u);
}

void DrawCoinBank(const Cel& theCel)
{
	FillRoundedRect(theCel.mCairo, 0, 0, theCel.mWidth, theCel.mHeight, 8, 0x3A2A1Au, 0.85);
	FillCircle(theCel.mCairo, 16, Cy(theCel), 10, 0xF2C230u);
}

// ---- The conveyor, the bowling line, presents and speech ----

// The conveyor belt: dark rubber with treads that move on by a sixth of their spacing per cel,
// and the box it runs in.
void DrawConveyor(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillVertical(aCr, 0, 0, theCel.mWidth, theCel.mHeight, 0x4A4A4Eu, 0x2A2A2Eu);
	const double aStep = 12.0;
	for (double x = -aStep + theCel.mIndex * aStep / theCel.mCols; x < theCel.mWidth; x += aStep)
		Line(aCr, x, 4, x, theCel.mHeight - 4, 0x6A6A70u, 3);
}

void DrawConveyorBackdrop(const Cel& theCel)
{
	FillRoundedRect(theCel.mCairo, 0, 0, theCel.mWidth, theCel.mHeight, 6, 0x6A4A2Au);
	FillRoundedRect(theCel.mCairo, 4, 4, theCel.mWidth - 8, theCel.mHeight - 8, 4, 0x2A2A2Eu);
}

// The bowling line across the lawn: a red stripe down the cel.
void DrawBowlingStripe(const Cel& theCel)
{
	FillRoundedRect(theCel.mCairo, Cx(theCel) - 3, 0, 6, theCel.mHeight, 2, 0xD83A3Au);
}

// A present: a box with a ribbon, open or closed.
void DrawPresent(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const bool isOpen = Has(theCel, "OPEN");
	FillRoundedRect(aCr, w * 0.2, h * 0.4, w * 0.6, h * 0.5, 3, 0xD84A8Au);
	if (!isOpen)
		FillRoundedRect(aCr, w * 0.15, h * 0.3, w * 0.7, h * 0.14, 3, 0xE86A9Au);
	Line(aCr, w * 0.5, h * (isOpen ? 0.4 : 0.3), w * 0.5, h * 0.9, 0xFFE04Au, 4);
}

// The white speech bubble of advice and the plants' words.
void DrawSpeechBubble(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillRoundedRect(aCr, 2, 2, theCel.mWidth - 4, theCel.mHeight * 0.75, 10, 0xFFFFFFu);
	StrokeRoundedRect(aCr, 2, 2, theCel.mWidth - 4, theCel.mHeight * 0.75, 10, 0x3A3A3Au, 2);
	cairo_new_path(aCr);
	cairo_move_to(aCr, theCel.mWidth * 0.3, theCel.mHeight * 0.76);
	cairo_line_to(aCr, theCel.mWidth * 0.2, theCel.mHeight * 0.98);
	cairo_line_to(aCr, theCel.mWidth * 0.45, theCel.mHeight * 0.76);
	SetColor(aCr, 0xFFFFFFu);
	cairo_fill(aCr);
}

// ---- The tools and the torchwood's fire ----

// The tools a player holds as the cursor: the watering cans, the fertilizer and tree food bags,
// the bug spray, the phonograph, the chocolate.
void DrawTool(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	if (Has(theCel, "WATERINGCAN"))
	{
		const uint32_t aMetal = Has(theCel, "GOLD") ? 0xF2C230u : 0x6AA8D8u;
		FillRoundedRect(aCr, w * 0.3, h * 0.4, w * 0.45, h * 0.45, 6, aMetal);
		Line(aCr, w * 0.35, h * 0.6, w * 0.08, h * 0.3, aMetal, 5);
		Line(aCr, w * 0.7, h * 0.5, w * 0.85, h * 0.35, Shade(aMetal, 0.7), 4);
		return;
	}
	if (Has(theCel, "BUG_SPRAY"))
	{
		FillRoundedRect(aCr, w * 0.35, h * 0.3, w * 0.3, h * 0.6, 5, 0xD8D84Au);
		FillRoundedRect(aCr, w * 0.42, h * 0.15, w * 0.16, h * 0.16, 2, 0x3A3A3Au);
		return;
	}
	if (Has(theCel, "PHONOGRAPH"))
	{
		FillRoundedRect(aCr, w * 0.15, h * 0.6, w * 0.7, h * 0.3, 4, 0x8A5A2Eu);
		FillEllipse(aCr, w * 0.6, h * 0.35, w * 0.25, h * 0.25, 0xE8C040u);
		return;
	}
	if (Has(theCel, "CHOCOLATE"))
	{
		FillRoundedRect(aCr, w * 0.2, h * 0.3, w * 0.6, h * 0.4, 3, 0x6A3A1Au);
		return;
	}
	// The bags: fertilizer and the tree's food.
	FillRoundedRect(aCr, w * 0.25, h * 0.25, w * 0.5, h * 0.65, 6, Has(theCel, "TREE") ? 0x8AC85Au : 0xC8A060u);
	FillRoundedRect(aCr, w * 0.32, h * 0.45, w * 0.36, h * 0.2, 3, 0xF2EAD0u);
}

// The fire of a pea that passed a torchwood: the pea's own picture is no longer drawn, and a
// reanimation of two parts stands in its place, its origin 25 pixels up and left of the pea's
// corner, so the pea's middle lies at (55, 55) of its frame. The burning ball is drawn there,
// with its flames trailing behind: the face placed over the ball (its table place, (30, 30)),
// the stem at its table place (0, 37) carrying only what the face does not reach.
constexpr int kFirePeaFaceX = 30;
constexpr int kFirePeaFaceY = 30;
constexpr int kFirePeaStemX = 0;
constexpr int kFirePeaStemY = 37;

void DrawFireInReanimFrame(cairo_t* theCr)
{
	constexpr double kX = 55.0;
	constexpr double kY = 55.0;
	Glow(theCr, kX, kY, 14.0, 0xFF8A20u, 0.55);
	// The flames trail to the left, where the pea came from.
	for (int i = 0; i < 3; i++)
	{
		const double aTip = kX - 30.0 + i * 5.0;
		const double aSpread = 8.0 - i * 2.5;
		cairo_new_path(theCr);
		cairo_move_to(theCr, kX, kY - aSpread);
		cairo_curve_to(theCr, kX - 11.0, kY - aSpread - 3.0, aTip + 6.0, kY - 6.0 + i * 2.0, aTip, kY - 4.0 + i * 3.0);
		cairo_curve_to(theCr, aTip + 8.0, kY + 2.0, kX - 11.0, kY + aSpread + 2.0, kX, kY + aSpread);
		cairo_close_path(theCr);
		SetColor(theCr, i == 0 ? 0xD8261Au : (i == 1 ? 0xF0601Cu : 0xFFA024u), 0.9);
		cairo_fill(theCr);
	}
	Ball(theCr, kX, kY, 8.5, 0xF26A1Cu);
	FillCircle(theCr, kX + 1.0, kY + 1.0, 4.0, 0xFFD040u, 0.9);
}

void DrawFirePea(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const bool isFace = Has(theCel, "FACE");
	if (!isFace)
	{
		// The stem leaves the face's rectangle to the face.
		cairo_new_path(aCr);
		cairo_rectangle(aCr, 0, 0, theCel.mWidth, theCel.mHeight);
		cairo_rectangle(aCr, kFirePeaFaceX - kFirePeaStemX, kFirePeaFaceY - kFirePeaStemY, theCel.mWidth,
			theCel.mHeight);
		cairo_set_fill_rule(aCr, CAIRO_FILL_RULE_EVEN_ODD);
		cairo_clip(aCr);
		cairo_new_path(aCr);
	}
	cairo_translate(aCr, -(isFace ? kFirePeaFaceX : kFirePeaStemX), -(isFace ? kFirePeaFaceY : kFirePeaStemY));
	DrawFireInReanimFrame(aCr);
}

// ---- The zen garden's tools ----

// The zen garden's tools beside those above: the glove that moves a plant, the sign that sells
// one, the wheelbarrow, the arrow to the next garden, the ring the golden can waters, and the
// needs a plant shows in its bubble (fertilizer, bug spray, music), one cel each.
void DrawGlove(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	constexpr uint32_t kCloth = 0x7CC04Au;
	constexpr uint32_t kLine = 0x3E6A22u;
	for (int i = 0; i < 4; i++)
	{
		const double x = w * (0.3 + i * 0.12);
		FillRoundedRect(aCr, x, h * (0.12 + (i == 0 || i == 3 ? 0.08 : 0.0)), w * 0.11, h * 0.4, w * 0.055, kCloth);
		StrokeRoundedRect(aCr, x, h * (0.12 + (i == 0 || i == 3 ? 0.08 : 0.0)), w * 0.11, h * 0.4, w * 0.055, kLine, 1.2);
	}
	cairo_new_path(aCr);
	RoundedRect(aCr, w * 0.28, h * 0.4, w * 0.5, h * 0.42, w * 0.12);
	FillAndStroke(aCr, kCloth, kLine, 1.5);
	// The thumb and the cuff.
	cairo_new_path(aCr);
	Ellipse(aCr, w * 0.24, h * 0.55, w * 0.09, h * 0.16);
	FillAndStroke(aCr, kCloth, kLine, 1.2);
	FillRoundedRect(aCr, w * 0.3, h * 0.8, w * 0.46, h * 0.14, 3, 0xF2EAD0u);
}

void DrawMoneySign(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	// A wooden sign on a post with a coin painted on it.
	FillRoundedRect(aCr, w * 0.46, h * 0.55, w * 0.08, h * 0.43, 2, 0x7A4E26u);
	cairo_new_path(aCr);
	RoundedRect(aCr, w * 0.12, h * 0.1, w * 0.76, h * 0.5, 5);
	FillAndStroke(aCr, 0xD8A860u, 0x7A4E26u, 2);
	Ball(aCr, w * 0.5, h * 0.35, Radius(theCel, 0.17), 0xF2C230u);
	cairo_new_path(aCr);
	const double aR = Radius(theCel, 0.08);
	cairo_arc(aCr, w * 0.5, h * 0.35 - aR * 0.6, aR, M_PI * 0.1, M_PI * 1.5);
	cairo_arc_negative(aCr, w * 0.5, h * 0.35 + aR * 0.6, aR, M_PI * 1.5, M_PI * 0.9);
	SetColor(aCr, 0x7A5A10u);
	cairo_set_line_width(aCr, 2.0);
	cairo_stroke(aCr);
	Line(aCr, w * 0.5, h * 0.35 - aR * 2.0, w * 0.5, h * 0.35 + aR * 2.0, 0x7A5A10u, 1.5);
}

void DrawWheelbarrow(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	Line(aCr, w * 0.6, h * 0.5, w * 0.95, h * 0.35, 0x7A4E26u, 3);
	Line(aCr, w * 0.4, h * 0.62, w * 0.35, h * 0.85, 0x5A3A1Au, 2.5);
	cairo_new_path(aCr);
	cairo_move_to(aCr, w * 0.05, h * 0.3);
	cairo_line_to(aCr, w * 0.72, h * 0.3);
	cairo_line_to(aCr, w * 0.6, h * 0.62);
	cairo_line_to(aCr, w * 0.18, h * 0.62);
	cairo_close_path(aCr);
	// A pale zinc tub: the store writes its red word for an item to come over it.
	FillAndStroke(aCr, 0xA8B4BCu, 0x4A5660u, 2);
	FillCircle(aCr, w * 0.25, h * 0.78, Radius(theCel, 0.13), 0x3A3A3Au);
	FillCircle(aCr, w * 0.25, h * 0.78, Radius(theCel, 0.05), 0xB8B8B8u);
}

void DrawNextGarden(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	cairo_new_path(aCr);
	RoundedRect(aCr, w * 0.05, h * 0.15, w * 0.9, h * 0.7, 6);
	FillAndStroke(aCr, 0xD8A860u, 0x7A4E26u, 2);
	cairo_new_path(aCr);
	cairo_move_to(aCr, w * 0.18, h * 0.4);
	cairo_line_to(aCr, w * 0.55, h * 0.4);
	cairo_line_to(aCr, w * 0.55, h * 0.26);
	cairo_line_to(aCr, w * 0.84, h * 0.5);
	cairo_line_to(aCr, w * 0.55, h * 0.74);
	cairo_line_to(aCr, w * 0.55, h * 0.6);
	cairo_line_to(aCr, w * 0.18, h * 0.6);
	cairo_close_path(aCr);
	FillAndStroke(aCr, 0x52B030u, 0x2A6A18u, 1.5);
}

void DrawGoldReticle(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	cairo_save(aCr);
	cairo_translate(aCr, Cx(theCel), Cy(theCel));
	cairo_scale(aCr, 1.0, 0.55);
	const double aDash = 5.0;
	cairo_set_dash(aCr, &aDash, 1, 0.0);
	StrokeArc(aCr, 0, 0, theCel.mWidth * 0.45, 0, 2 * M_PI, 0xF2C230u, 3, 0.9);
	cairo_restore(aCr);
}

// A tool drawn under another name: the pictures above, by the tool's word.
void DrawToolAs(const Cel& theCel, std::string_view theTool)
{
	Cel aTool = theCel;
	aTool.mName = theTool;
	DrawTool(aTool);
}

void DrawNeedIcon(const Cel& theCel)
{
	constexpr std::string_view kTools[] = {"FERTILIZER", "BUG_SPRAY", "PHONOGRAPH"};
	DrawToolAs(theCel, kTools[static_cast<size_t>(theCel.mIndex) % std::size(kTools)]);
}

// The tools' own animations while a plant is cared for: the can, the bag, the spray, the music,
// each tipped towards the plant.
void DrawToolInUse(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	cairo_translate(aCr, Cx(theCel), Cy(theCel));
	cairo_rotate(aCr, -0.35);
	cairo_translate(aCr, -Cx(theCel), -Cy(theCel));
	DrawToolAs(theCel, Has(theCel, "BUGSPRAY") ? std::string_view("BUG_SPRAY") : theCel.mName);
}

// ---- The recipes ----

constexpr Recipe kRecipes[] = {
	{"IMAGE_REANIM_SUN_*", DrawSun},
	{"IMAGE_REANIM_SUN_SUN2", DrawSunHalo},
	{"IMAGE_REANIM_SUN_SUN3", DrawSunHalo},
	{"IMAGE_REANIM_COIN_SILVER*", DrawCoin},
	{"IMAGE_REANIM_COIN_GOLD*", DrawCoin},
	{"IMAGE_REANIM_DIAMOND*", DrawDiamond},
	{"IMAGE_REANIM_COINGLOW", DrawCoinGlow},
	{"IMAGE_PLANTSHADOW", DrawShadow},
	{"IMAGE_PLANTSHADOW2", DrawShadow},
	{"IMAGE_PEA_SHADOWS", DrawShadow},
	{"IMAGE_WHITEWATER_SHADOW", DrawShadow},
	{"IMAGE_PROJECTILEPEA", DrawPea},
	{"IMAGE_PROJECTILESNOWPEA", DrawSnowPea},
	{"IMAGE_REANIM_CABBAGEPULT_CABBAGE", DrawCabbage},
	{"IMAGE_REANIM_MELONPULT_MELON", DrawMelon},
	{"IMAGE_REANIM_WINTERMELON_PROJECTILE", DrawMelon},
	{"IMAGE_REANIM_CORNPULT_KERNAL", DrawKernel},
	{"IMAGE_REANIM_CORNPULT_BUTTER", DrawButter},
	{"IMAGE_REANIM_CORNPULT_BUTTER_SPLAT", DrawButter},
	{"IMAGE_PROJECTILECACTUS", DrawSpike},
	{"IMAGE_PROJECTILE_STAR", DrawStar},
	{"IMAGE_PUFFSHROOM_PUFF1", DrawSpore},
	{"IMAGE_REANIM_COBCANNON_COB", DrawCob},
	{"IMAGE_COBCANNON_TARGET", DrawTarget},
	{"IMAGE_COBCANNON_POPCORN", DrawPopcorn},
	{"IMAGE_SEEDBANK", DrawSeedBank},
	{"IMAGE_SUNBANK", DrawSunBank},
	{"IMAGE_SHOVELBANK", DrawShovelBank},
	{"IMAGE_SHOVEL", DrawShovel},
	{"IMAGE_SHOVEL_HI_RES", DrawShovel},
	{"IMAGE_SEEDS", DrawPacket},
	{"IMAGE_SEEDPACKET_LARGER", DrawPacket},
	{"IMAGE_SEEDPACKETSILHOUETTE", DrawPacket},
	{"IMAGE_IMITATERSEED", DrawPacket},
	{"IMAGE_IMITATERSEEDDISABLED", DrawPacket},
	{"IMAGE_SEEDPACKETFLASH", DrawPacketFlash},
	{"IMAGE_FLAGMETER", DrawFlagMeter},
	{"IMAGE_FLAGMETERPARTS", DrawFlagMeterParts},
	{"IMAGE_FLAGMETERLEVELPROGRESS", DrawLevelProgress},
	{"IMAGE_TOMBSTONES", DrawTombstone},
	{"IMAGE_TOMBSTONE_MOUNDS", DrawMound},
	{"IMAGE_NIGHT_GRAVE_GRAPHIC", DrawGraveGraphic},
	{"IMAGE_CRATER*", DrawCrater},
	{"IMAGE_SCARY_POT", DrawVase},
	{"IMAGE_BRAIN", DrawBrain},
	{"IMAGE_REANIM_RAKE_*", DrawRake},
	{"IMAGE_ICON_RAKE", DrawRake},
	{"IMAGE_REANIM_PORTAL_*", DrawPortal},
	{"IMAGE_REANIM_VOVEMOWER_*", DrawMachine},
	{"IMAGE_REANIM_POOLCLEANER_*", DrawMachine},
	{"IMAGE_REANIM_ROOFCLEANER_*", DrawMachine},
	{"IMAGE_ICON_POOLCLEANER", DrawMachine},
	{"IMAGE_ICON_ROOFCLEANER", DrawMachine},
	{"IMAGE_REANIM_SODROLL*", DrawSodRoll},
	{"IMAGE_ICE", DrawIce},
	{"IMAGE_ICE_CAP", DrawIce},
	{"IMAGE_ICETRAP", DrawIceTrap},
	{"IMAGE_ICETRAP2", DrawIceTrap},
	{"IMAGE_FOG", DrawFog},
	{"IMAGE_FOG_SOFTWARE", DrawFog},
	{"IMAGE_MONEYBAG", DrawMoneyBag},
	{"IMAGE_MONEYBAG_HI_RES", DrawMoneyBag},
	{"IMAGE_COINBANK", DrawCoinBank},
	{"IMAGE_CONVEYORBELT", DrawConveyor},
	{"IMAGE_CONVEYORBELT_BACKDROP", DrawConveyorBackdrop},
	{"IMAGE_WALLNUT_BOWLINGSTRIPE", DrawBowlingStripe},
	{"IMAGE_BUNGEETARGET", DrawTarget},
	{"IMAGE_PRESENT", DrawPresent},
	{"IMAGE_PRESENTOPEN", DrawPresent},
	{"IMAGE_PLANTSPEECHBUBBLE", DrawSpeechBubble},
	{"IMAGE_WATERINGCAN", DrawTool},
	{"IMAGE_WATERINGCANGOLD", DrawTool},
	{"IMAGE_FERTILIZER", DrawTool},
	{"IMAGE_TREEFOOD", DrawTool},
	{"IMAGE_BUG_SPRAY", DrawTool},
	{"IMAGE_PHONOGRAPH", DrawTool},
	{"IMAGE_CHOCOLATE", DrawTool},
	{"IMAGE_REANIM_FIREPEA_ANIM_FACE", DrawFirePea},
	{"IMAGE_REANIM_FIREPEA_ANIM_STEM", DrawFirePea},
	{"IMAGE_ZEN_GARDENGLOVE", DrawGlove},
	{"IMAGE_ZEN_MONEYSIGN", DrawMoneySign},
	{"IMAGE_ZEN_WHEELBARROW", DrawWheelbarrow},
	{"IMAGE_ZEN_NEXTGARDEN", DrawNextGarden},
	{"IMAGE_ZEN_GOLDTOOLRETICLE", DrawGoldReticle},
	{"IMAGE_ZEN_NEED_ICONS", DrawNeedIcon},
	{"IMAGE_REANIM_ZENGARDEN_WATERINGCAN_CAN", DrawToolInUse},
	{"IMAGE_REANIM_ZENGARDEN_FERTILIZER_BAG", DrawToolInUse},
	{"IMAGE_REANIM_ZENGARDEN_BUGSPRAY_BOTTLE", DrawToolInUse},
	{"IMAGE_REANIM_ZENGARDEN_PHONOGRAPH_PHONOGRAPH", DrawToolInUse},
};

} // namespace

std::span<const Recipe> ItemRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
