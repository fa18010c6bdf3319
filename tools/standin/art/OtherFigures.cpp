// The part pictures of the figures that are neither plants nor zombies. The boss is a huge
// riveted machine: a head with a glass cockpit its driver sits behind, glowing eyes and mouth, a
// jaw, a neck, a chest, hips, a back arm, a great front fist, piston legs and flat feet, and the
// van it throws; its damage pictures are dented and cracked, its glows red or blue. Revid Zuzo
// is a cheerful neighbour: a saucepan for a hat, a stubbly face with round eyes and a talking
// mouth, a checked shirt and the open hand he holds things out in. The snail is a yellow slug
// with a spiral shell and eyes on stalks. The tree of wisdom has a trunk with a face and a round
// crown, standing on its own garden under the sky.
#include "tools/standin/art/ArtCanvas.h"
#include "tools/standin/art/FiguresKit.h"

#include <algorithm>
#include <cmath>

namespace TarvonStandIn::Art
{

namespace
{

using RT = ReanimationType;

constexpr uint32_t kMetal = 0x74728Au;
constexpr uint32_t kMetalDark = 0x3A3848u;
constexpr uint32_t kLine = 0x1E1C26u;
constexpr uint32_t kRed = 0xFF3A1Eu;
constexpr uint32_t kBlue = 0x3AB8FFu;

// The damage step a picture's name gives: 0 whole, 1 and 2 ever more broken.
int DamageStep(const FigurePart& thePart)
{
	if (HasWord(thePart, "damage2"))
		return 2;
	return HasWord(thePart, "damage") ? 1 : 0;
}

void Rivets(cairo_t* theCr, double theX, double theY, double theW, int theCount)
{
	for (int i = 0; i < theCount; i++)
		FillCircle(theCr, theX + theW * (i + 0.5) / theCount, theY, 2.5, Shade(kMetal, 1.4));
}

// Dents and cracks over a damaged plate, scorched black round them.
void Dents(cairo_t* theCr, double w, double h, int theDamage)
{
	if (theDamage > 0)
		FillEllipse(theCr, w * 0.5, h * 0.5, w * 0.18 * theDamage, h * 0.16 * theDamage, 0x1A1A1Au, 0.55);
	for (int i = 0; i < theDamage * 3; i++)
	{
		const double aX = w * (0.15 + 0.27 * (i % 3)) + w * 0.05 * (i / 3);
		const double aY = h * (0.3 + 0.2 * (i / 3));
		FillCircle(theCr, aX, aY, std::min(w, h) * 0.07, Shade(kMetal, 0.55));
		Line(theCr, aX, aY, aX + w * 0.1, aY + h * 0.12, kLine, 2.0);
		Line(theCr, aX + w * 0.1, aY + h * 0.12, aX + w * 0.04, aY + h * 0.24, kLine, 1.5);
	}
}

void Plate(cairo_t* theCr, double theX, double theY, double theW, double theH, double theR, uint32_t theFill)
{
	RoundedRect(theCr, theX, theY, theW, theH, theR);
	FillPathVertical(theCr, theY, theY + theH, Shade(theFill, 1.25), Shade(theFill, 0.8));
	SetColor(theCr, kLine);
	cairo_set_line_width(theCr, 3.0);
	cairo_stroke(theCr);
}

// The boss's head: a riveted box with a horn, dark eye sockets (the glows draw into them) and,
// up at its right, the cockpit glass its driver shows through.
void BossHead(cairo_t* theCr, double w, double h, int theDamage)
{
	Plate(theCr, 4.0, 10.0, w - 8.0, h - 14.0, 22.0, kMetal);
	cairo_new_path(theCr);
	cairo_move_to(theCr, w * 0.08, h * 0.2);
	cairo_line_to(theCr, -2.0, 0.0);
	cairo_line_to(theCr, w * 0.2, h * 0.12);
	cairo_close_path(theCr);
	FillAndStroke(theCr, Shade(kMetal, 1.2), kLine, 2.0);
	Rivets(theCr, 20.0, 22.0, w * 0.3, 3);
	Rivets(theCr, w * 0.75, h * 0.7, w * 0.2, 2);
	FillEllipse(theCr, 34.0, 77.0, 24.0, 17.0, 0x140C10u);
	// The glass: a frame round a pane that lets the driver behind it show.
	cairo_save(theCr);
	cairo_set_operator(theCr, CAIRO_OPERATOR_CLEAR);
	RoundedRect(theCr, 64.0, 4.0, 58.0, 54.0, 14.0);
	cairo_fill(theCr);
	cairo_restore(theCr);
	FillRoundedRect(theCr, 64.0, 4.0, 58.0, 54.0, 14.0, 0x8AD8FFu, 0.3);
	StrokeRoundedRect(theCr, 62.0, 2.0, 62.0, 58.0, 15.0, kMetalDark, 4.0);
	Line(theCr, 72.0, 14.0, 84.0, 8.0, 0xFFFFFFu, 2.5, 0.8);
	Dents(theCr, w, h, theDamage);
}

void BossJaw(cairo_t* theCr, double w, double h, int theDamage)
{
	Plate(theCr, 2.0, 4.0, w - 4.0, h - 6.0, 12.0, Shade(kMetal, 0.9));
	for (int i = 0; i < 7; i++)
	{
		const double aX = 10.0 + i * (w - 24.0) / 7.0;
		cairo_new_path(theCr);
		cairo_move_to(theCr, aX, 6.0);
		cairo_line_to(theCr, aX + 6.0, 18.0);
		cairo_line_to(theCr, aX + 12.0, 6.0);
		cairo_close_path(theCr);
		FillAndStroke(theCr, 0xF0F0E8u, kLine, 1.0);
	}
	Dents(theCr, w, h, theDamage);
}

// The front fist: four fingers curled over a palm; the thumb is a picture of its own.
void BossHand(cairo_t* theCr, double w, double h, int theDamage)
{
	Plate(theCr, w * 0.2, 2.0, w * 0.78, h * 0.7, 14.0, kMetal);
	for (int i = 0; i < 4; i++)
		Plate(theCr, 2.0 + i * w * 0.2, h * 0.55, w * 0.2, h * 0.42, 8.0, Shade(kMetal, 0.95));
	Rivets(theCr, w * 0.3, h * 0.2, w * 0.6, 3);
	Dents(theCr, w, h, theDamage);
}

// The van the boss throws: a camper with windows and wheels.
void Van(cairo_t* theCr, double w, double h)
{
	Plate(theCr, 6.0, h * 0.15, w - 12.0, h * 0.62, 18.0, 0xE8E0C8u);
	FillRoundedRect(theCr, 6.0, h * 0.5, w - 12.0, h * 0.1, 2.0, 0x3A8AD8u);
	for (int i = 0; i < 4; i++)
		FillRoundedRect(theCr, 24.0 + i * (w - 60.0) / 4.0, h * 0.24, (w - 90.0) / 4.0, h * 0.2, 6.0, 0x5AA8D8u);
	for (double aX : { w * 0.22, w * 0.78 })
	{
		FillCircle(theCr, aX, h * 0.8, h * 0.15, 0x202020u);
		FillCircle(theCr, aX, h * 0.8, h * 0.06, 0xB8B8B8u);
	}
}

// The balls its head spits: ice or fire, and their glows.
void BossBall(cairo_t* theCr, double w, double h, const FigurePart& thePart)
{
	const bool isIce = HasWord(thePart, "ice");
	if (HasWord(thePart, "highlight") || HasWord(thePart, "additive") || HasWord(thePart, "superglow"))
	{
		Glow(theCr, w / 2.0, h / 2.0, std::min(w, h) * 0.5, isIce ? 0xC8F0FFu : 0xFFB83Au, 0.8);
		return;
	}
	Ball(theCr, w / 2.0, h / 2.0, std::min(w, h) * 0.46, isIce ? 0x8AD8F8u : 0xF0641Eu);
}

// The boss's parts are drawn at this share of the machine's size: the recipes below draw the
// whole machine, and the cels are that much smaller.
constexpr double kBossScale = 0.7;

void DrawBoss(const Cel& theCel, const FigurePart& thePart)
{
	cairo_t* aCr = theCel.mCairo;
	cairo_scale(aCr, kBossScale, kBossScale);
	const double w = theCel.mWidth / kBossScale;
	const double h = theCel.mHeight / kBossScale;
	const int aDamage = DamageStep(thePart);
	if (HasWord(thePart, "ball") || HasWord(thePart, "highlight") || HasWord(thePart, "additive") ||
		HasWord(thePart, "superglow"))
		return BossBall(aCr, w, h, thePart);
	if (HasWord(thePart, "glow"))
	{
		const uint32_t aColor = HasWord(thePart, "blue") ? kBlue : kRed;
		Glow(aCr, w / 2.0, h / 2.0, std::max(w, h) * 0.5, aColor, 0.9);
		FillEllipse(aCr, w / 2.0, h / 2.0, w * 0.3, h * 0.3, Shade(aColor, 1.5));
		return;
	}
	if (HasWord(thePart, "_rv"))
		return Van(aCr, w, h);
	switch (thePart.mRole)
	{
	case RigRole::Head:
		if (HasWord(thePart, "head2"))
		{
			// A vent plate under the glass.
			Plate(aCr, 1.0, 1.0, w - 2.0, h - 2.0, 5.0, kMetalDark);
			for (int i = 1; i < 5; i++)
				Line(aCr, w * i / 5.0, 5.0, w * i / 5.0, h - 5.0, kLine, 2.0);
			return;
		}
		return BossHead(aCr, w, h, aDamage);
	case RigRole::Jaw:
		return BossJaw(aCr, w, h, aDamage);
	case RigRole::Neck:
		Plate(aCr, w * 0.15, 0.0, w * 0.7, h, 6.0, kMetalDark);
		for (int i = 1; i < 4; i++)
			Line(aCr, w * 0.15, h * i / 4.0, w * 0.85, h * i / 4.0, kLine, 2.0);
		return;
	case RigRole::Body:
		if (HasWord(thePart, "body2"))
		{
			Plate(aCr, 2.0, 2.0, w - 4.0, h - 4.0, 18.0, Shade(kMetal, 0.85));
			Rivets(aCr, 16.0, h * 0.5, w - 32.0, 5);
			return;
		}
		// The chest, and the front arm down from its shoulder to where the fist hangs.
		Plate(aCr, 20.0, 4.0, w - 24.0, h - 8.0, 30.0, kMetal);
		Plate(aCr, w * 0.35, h * 0.2, w * 0.45, h * 0.4, 12.0, Shade(kMetal, 1.15));
		FillCircle(aCr, w * 0.58, h * 0.4, 12.0, kRed, 0.9);
		Plate(aCr, 0.0, 16.0, 52.0, h - 30.0, 22.0, Shade(kMetal, 0.9));
		Rivets(aCr, 34.0, h - 12.0, w - 60.0, 4);
		return;
	case RigRole::InnerArm:
		Plate(aCr, w * 0.1, 0.0, w * 0.8, h * 0.8, 18.0, Shade(kMetal, 0.7));
		Plate(aCr, 0.0, h * 0.74, w, h * 0.26, 10.0, Shade(kMetal, 0.6));
		return;
	case RigRole::Hand:
		if (HasWord(thePart, "thumb"))
		{
			Plate(aCr, 2.0, 2.0, w - 4.0, h - 4.0, 10.0, Shade(kMetal, 1.05));
			Dents(aCr, w, h, aDamage);
			return;
		}
		return BossHand(aCr, w, h, aDamage);
	case RigRole::OuterLeg:
	case RigRole::InnerLeg:
	{
		const uint32_t aColor = thePart.mRole == RigRole::InnerLeg ? Shade(kMetal, 0.7) : kMetal;
		Plate(aCr, w * 0.12, 0.0, w * 0.76, h * 0.55, 10.0, aColor);
		Plate(aCr, w * 0.22, h * 0.5, w * 0.56, h * 0.5, 8.0, Shade(aColor, 0.8));
		FillCircle(aCr, w / 2.0, h * 0.52, w * 0.26, kMetalDark);
		return;
	}
	case RigRole::Foot:
		Plate(aCr, 2.0, 2.0, w - 4.0, h - 4.0, 14.0, Shade(kMetal, 0.8));
		FillRoundedRect(aCr, 0.0, h - 12.0, w, 12.0, 4.0, kMetalDark);
		Dents(aCr, w, h, aDamage);
		return;
	default:
		Plate(aCr, 2.0, 2.0, w - 4.0, h - 4.0, 10.0, kMetal);
		return;
	}
}

constexpr uint32_t kSkin = 0xF2C8A0u;
constexpr uint32_t kStubble = 0xB8906Au;
constexpr uint32_t kShirt = 0xD84A3Au;

// Revid Zuzo's mouth: a wide grin, a small smile, a round "oh", or shut between words, by the
// picture's name.
void ZuzoMouth(cairo_t* theCr, double w, double h, const FigurePart& thePart)
{
	if (HasWord(thePart, "mouth1"))
	{
		StrokeArc(theCr, w / 2.0, -h * 0.2, h * 0.9, M_PI * 0.3, M_PI * 0.7, 0x3A0A0Au, 3.0);
		return;
	}
	if (HasWord(thePart, "mouth4") || HasWord(thePart, "mouth6"))
	{
		const double aSize = HasWord(thePart, "mouth4") ? 0.45 : 0.28;
		FillEllipse(theCr, w / 2.0, h / 2.0, w * aSize * 0.6, h * aSize, 0x5A1A1Au);
		return;
	}
	const double aWide = HasWord(thePart, "mouth5") ? 0.3 : 0.46;
	cairo_new_path(theCr);
	cairo_move_to(theCr, w * (0.5 - aWide), h * 0.2);
	cairo_curve_to(theCr, w * (0.5 - aWide), h * 1.1, w * (0.5 + aWide), h * 1.1, w * (0.5 + aWide), h * 0.2);
	cairo_close_path(theCr);
	FillAndStroke(theCr, 0x6A1E1Eu, 0x3A0A0Au, 2.0);
	FillRoundedRect(theCr, w * (0.5 - aWide * 0.8), h * 0.2, w * aWide * 1.6, h * 0.18, 2.0, 0xFFFFF0u);
}

void ZuzoEyes(cairo_t* theCr, double theX, double theY, double w, double h, bool isClosed)
{
	for (double aX : { theX + w * 0.25, theX + w * 0.72 })
	{
		if (isClosed)
		{
			FillEllipse(theCr, aX, theY + h / 2.0, w * 0.22, h * 0.42, kSkin);
			StrokeArc(theCr, aX, theY + h * 0.4, w * 0.18, 0.2, M_PI - 0.2, kLine, 2.5);
			continue;
		}
		FillEllipse(theCr, aX, theY + h / 2.0, w * 0.22, h * 0.45, 0xFFFFFFu);
		StrokeArc(theCr, aX, theY + h / 2.0, w * 0.21, 0.0, 2.0 * M_PI, kLine, 1.5);
		// He looks right, at his bubble.
		FillCircle(theCr, aX + w * 0.07, theY + h * 0.52, h * 0.17, 0x2A1E14u);
	}
}

void ZuzoHead(cairo_t* theCr, double w, double h)
{
	// Wild hair at the sides, under the pot.
	for (double aX : { w * 0.08, w * 0.92 })
		FillEllipse(theCr, aX, h * 0.32, w * 0.1, h * 0.18, 0x6A4A2Au);
	FillEllipse(theCr, w * 0.06, h * 0.52, w * 0.06, h * 0.09, kSkin);
	FillEllipse(theCr, w * 0.94, h * 0.52, w * 0.06, h * 0.09, kSkin);
	Ellipse(theCr, w / 2.0, h * 0.52, w * 0.43, h * 0.46);
	FillAndStroke(theCr, kSkin, Shade(kSkin, 0.6), 2.5);
	// Stubble round the jaw.
	cairo_save(theCr);
	Ellipse(theCr, w / 2.0, h * 0.52, w * 0.43, h * 0.46);
	cairo_clip(theCr);
	FillEllipse(theCr, w / 2.0, h * 0.95, w * 0.45, h * 0.3, kStubble, 0.55);
	cairo_restore(theCr);
	// Eyebrows raised, a round nose.
	Line(theCr, w * 0.44, h * 0.27, w * 0.58, h * 0.24, 0x4A2A1Au, 5.0);
	Line(theCr, w * 0.72, h * 0.24, w * 0.86, h * 0.28, 0x4A2A1Au, 5.0);
	FillEllipse(theCr, w * 0.66, h * 0.58, w * 0.09, h * 0.07, Shade(kSkin, 0.85));
}

void ZuzoBody(cairo_t* theCr, double w, double h)
{
	// Trousers, then the checked shirt with its arms hanging at his sides.
	FillRoundedRect(theCr, w * 0.22, h * 0.7, w * 0.56, h * 0.3, 8.0, 0x3A4A7Au);
	FillRoundedRect(theCr, w * 0.42, 0.0, w * 0.16, h * 0.1, 6.0, kSkin);
	RoundedRect(theCr, w * 0.14, h * 0.06, w * 0.72, h * 0.7, 40.0);
	FillAndStroke(theCr, kShirt, Shade(kShirt, 0.5), 2.5);
	cairo_save(theCr);
	RoundedRect(theCr, w * 0.14, h * 0.06, w * 0.72, h * 0.7, 40.0);
	cairo_clip(theCr);
	for (int i = 0; i < 8; i++)
	{
		Line(theCr, w * (0.14 + 0.1 * i), 0.0, w * (0.14 + 0.1 * i), h, Shade(kShirt, 0.7), 4.0);
		Line(theCr, 0.0, h * (0.1 + 0.09 * i), w, h * (0.1 + 0.09 * i), Shade(kShirt, 0.7), 4.0);
	}
	cairo_restore(theCr);
	for (double aX : { w * 0.02, w * 0.84 })
	{
		FillRoundedRect(theCr, aX, h * 0.12, w * 0.14, h * 0.5, 20.0, Shade(kShirt, 0.85));
		FillCircle(theCr, aX + w * 0.07, h * 0.64, w * 0.07, kSkin);
	}
	FillCircle(theCr, w * 0.5, h * 0.2, 4.0, 0xF8F0E0u);
	FillCircle(theCr, w * 0.5, h * 0.32, 4.0, 0xF8F0E0u);
}

// The saucepan he wears: a shallow dented grey pan upside down with its handle out to the right,
// kept to the foot of its picture. In the store his head stands under the left end of his
// speech bubble, whose "click to continue" line the pan must leave clear.
void ZuzoPot(cairo_t* theCr, double w, double h)
{
	FillRoundedRect(theCr, w * 0.86, h * 0.7, w * 0.14, h * 0.1, 4.0, 0x2A2A2Au);
	RoundedRect(theCr, w * 0.1, h * 0.6, w * 0.78, h * 0.3, 10.0);
	FillPathVertical(theCr, h * 0.6, h * 0.9, 0xC8CCD4u, 0x7A7E88u);
	SetColor(theCr, 0x3A3E48u);
	cairo_set_line_width(theCr, 3.0);
	cairo_stroke(theCr);
	FillRoundedRect(theCr, w * 0.04, h * 0.82, w * 0.9, h * 0.16, 6.0, 0x9A9EA8u);
	Line(theCr, w * 0.22, h * 0.66, w * 0.28, h * 0.8, 0xF0F4F8u, 4.0, 0.7);
}

// The hand he holds things out in, at the foot of its long picture.
void ZuzoHand(cairo_t* theCr, double w, double h)
{
	Line(theCr, w * 0.3, h * 0.7, w * 0.66, h * 0.92, Shade(kShirt, 0.85), 30.0);
	FillEllipse(theCr, w * 0.76, h * 0.94, w * 0.17, h * 0.035, kSkin);
	FillEllipse(theCr, w * 0.64, h * 0.915, w * 0.05, h * 0.02, kSkin);
}

void DrawZuzo(const Cel& theCel, const FigurePart& thePart)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	if (HasWord(thePart, "blink"))
		return ZuzoEyes(aCr, 78.0, 60.0, 66.0, 36.0, true);
	switch (thePart.mRole)
	{
	case RigRole::Mouth:
		return ZuzoMouth(aCr, w, h, thePart);
	case RigRole::Mark:
		return ZuzoEyes(aCr, 0.0, 0.0, w, h, false);
	case RigRole::HeadGear:
		return ZuzoPot(aCr, w, h);
	case RigRole::Head:
		return ZuzoHead(aCr, w, h);
	case RigRole::Hand:
		return ZuzoHand(aCr, w, h);
	default:
		return ZuzoBody(aCr, w, h);
	}
}

constexpr uint32_t kSlug = 0xC8D86Au;

void SnailBody(cairo_t* theCr, double w, double h)
{
	cairo_new_path(theCr);
	cairo_move_to(theCr, w, h * 0.9);
	cairo_curve_to(theCr, w * 0.6, h * 1.05, w * 0.2, h * 1.0, w * 0.05, h * 0.7);
	cairo_curve_to(theCr, -w * 0.02, h * 0.3, w * 0.1, 0.0, w * 0.25, h * 0.1);
	cairo_curve_to(theCr, w * 0.4, h * 0.3, w * 0.6, h * 0.55, w, h * 0.9);
	cairo_close_path(theCr);
	FillAndStroke(theCr, kSlug, Shade(kSlug, 0.55), 1.5);
	StrokeArc(theCr, w * 0.14, h * 0.5, w * 0.05, 0.3, M_PI - 0.3, 0x4A3A1Au, 1.5);
}

void SnailShell(cairo_t* theCr, double w, double h)
{
	Ellipse(theCr, w / 2.0, h / 2.0, w * 0.48, h * 0.47);
	FillAndStroke(theCr, 0xD8883Au, 0x6A3A1Au, 2.0);
	cairo_new_path(theCr);
	for (int i = 0; i <= 40; i++)
	{
		const double anAngle = i * 0.42;
		const double aRadius = std::min(w, h) * (0.05 + 0.0095 * i);
		const double aX = w / 2.0 + aRadius * std::cos(anAngle);
		const double aY = h / 2.0 + aRadius * std::sin(anAngle);
		if (i == 0)
			cairo_move_to(theCr, aX, aY);
		else
			cairo_line_to(theCr, aX, aY);
	}
	SetColor(theCr, 0x6A3A1Au);
	cairo_set_line_width(theCr, 2.0);
	cairo_stroke(theCr);
}

void SnailEyes(cairo_t* theCr, double w, double h)
{
	for (double aX : { w * 0.3, w * 0.72 })
	{
		Line(theCr, w * 0.5, h, aX, h * 0.3, Shade(kSlug, 0.85), 3.0);
		FillCircle(theCr, aX, h * 0.22, w * 0.16, 0xFFFFFFu);
		FillCircle(theCr, aX - w * 0.05, h * 0.22, w * 0.07, 0x101010u);
	}
}

void DrawSnail(const Cel& theCel, const FigurePart& thePart)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	switch (thePart.mRole)
	{
	case RigRole::Body:
		return SnailBody(aCr, w, h);
	case RigRole::Mark:
		return SnailEyes(aCr, w, h);
	default:
		if (HasWord(thePart, "shell"))
			return SnailShell(aCr, w, h);
		// The whole snail in one picture.
		cairo_save(aCr);
		cairo_scale(aCr, w / 76.0, h / 56.0);
		cairo_save(aCr);
		cairo_translate(aCr, 0.0, 28.0);
		SnailBody(aCr, 76.0, 26.0);
		cairo_restore(aCr);
		cairo_translate(aCr, 22.0, 4.0);
		SnailShell(aCr, 50.0, 46.0);
		cairo_translate(aCr, -22.0, -4.0);
		SnailEyes(aCr, 26.0, 32.0);
		cairo_restore(aCr);
		return;
	}
}

constexpr uint32_t kLeaves = 0x3A9A3Au;

void Foliage(cairo_t* theCr, double w, double h, uint32_t theColor, int theBalls, uint32_t theSeed)
{
	for (int i = 0; i < theBalls; i++)
	{
		const double aX = w * (0.2 + 0.6 * Noise(theSeed, i, 0));
		const double aY = h * (0.2 + 0.6 * Noise(theSeed, i, 1));
		const double aRadius = std::min(w, h) * (0.18 + 0.1 * Noise(theSeed, i, 2));
		FillCircle(theCr, aX, aY, aRadius, Shade(theColor, 0.85 + 0.3 * Noise(theSeed, i, 3)));
	}
}

// The tree: a trunk with a kind old face and a round crown of leaves.
void Tree(cairo_t* theCr, double w, double h)
{
	cairo_new_path(theCr);
	cairo_move_to(theCr, w * 0.38, h);
	cairo_curve_to(theCr, w * 0.44, h * 0.8, w * 0.42, h * 0.6, w * 0.44, h * 0.4);
	cairo_line_to(theCr, w * 0.56, h * 0.4);
	cairo_curve_to(theCr, w * 0.58, h * 0.6, w * 0.56, h * 0.8, w * 0.62, h);
	cairo_close_path(theCr);
	FillAndStroke(theCr, 0x8A5A2Au, 0x4A2A10u, 2.5);
	Ellipse(theCr, w / 2.0, h * 0.33, w * 0.48, h * 0.31);
	FillAndStroke(theCr, kLeaves, Shade(kLeaves, 0.5), 3.0);
	Foliage(theCr, w, h * 0.62, Shade(kLeaves, 1.15), 9, 211);
	// Its face on the trunk: closed wise eyes, a smile, a beard of moss.
	for (double aX : { w * 0.46, w * 0.54 })
		StrokeArc(theCr, aX, h * 0.7, w * 0.025, M_PI + 0.3, 2.0 * M_PI - 0.3, 0x2A1408u, 2.5);
	StrokeArc(theCr, w / 2.0, h * 0.75, w * 0.045, 0.3, M_PI - 0.3, 0x2A1408u, 2.5);
	FillEllipse(theCr, w / 2.0, h * 0.84, w * 0.05, h * 0.04, 0x6AA84Au, 0.8);
}

// The garden behind the tree: sky, far hills and the ground it stands on.
void TreeGarden(cairo_t* theCr, double w, double h)
{
	FillVertical(theCr, 0.0, 0.0, w, h * 0.75, 0x7AB8E8u, 0xD8F0F8u);
	for (int i = 0; i < 4; i++)
		FillEllipse(theCr, w * (0.1 + 0.28 * i), h * 0.72, w * 0.22, h * 0.1, Shade(0x7AB85Au, 0.9 + 0.06 * i));
	FillVertical(theCr, 0.0, h * 0.73, w, h * 0.27, 0x6AA83Au, 0x4A7A2Au);
}

void Grass(cairo_t* theCr, double w, double h)
{
	FillEllipse(theCr, w * 0.49, h * 0.14, w * 0.11, h * 0.1, 0x6A4A2Au);
	for (int i = 0; i < 60; i++)
	{
		const double aX = w * (i + Noise(223, i, 0)) / 60.0;
		const double aTall = h * (0.1 + 0.12 * Noise(223, i, 1));
		Line(theCr, aX, h * 0.3, aX + 3.0, h * 0.3 - aTall, Shade(0x4A9A2Au, 0.8 + 0.4 * Noise(223, i, 2)), 3.0);
	}
}

void DrawTreePart(const Cel& theCel, const FigurePart& thePart)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	if (HasWord(thePart, "_bg"))
		return TreeGarden(aCr, w, h);
	if (HasWord(thePart, "grass"))
		return Grass(aCr, w, h);
	if (HasWord(thePart, "overlay"))
		return Glow(aCr, w * 0.85, h * 0.15, std::max(w, h) * 0.6, 0xFFF8C8u, 0.55);
	if (HasWord(thePart, "bunch") || HasWord(thePart, "leaf"))
		return Foliage(aCr, w, h, Shade(kLeaves, 0.85), 6, NameSeed(theCel.mName));
	Tree(aCr, w, h);
}

} // namespace

void DrawOtherFigurePart(const Cel& theCel, const FigurePart& thePart)
{
	switch (thePart.mType)
	{
	case RT::Ririra_boss:
		if (HasWord(thePart, "driver"))
		{
			// The driver in the boss's cockpit is a zombie's head.
			FigurePart aDriver = thePart;
			aDriver.mType = RT::Ririra;
			aDriver.mRole = RigRole::ZombieHead;
			return DrawZombiePart(theCel, aDriver);
		}
		return DrawBoss(theCel, thePart);
	case RT::CrazyZuzo:
		return DrawZuzo(theCel, thePart);
	case RT::Stinky:
		return DrawSnail(theCel, thePart);
	default:
		return DrawTreePart(theCel, thePart);
	}
}

} // namespace TarvonStandIn::Art
