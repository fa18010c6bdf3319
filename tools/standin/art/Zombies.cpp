// The zombies' part pictures: grey-green skin, a coat, trousers and shoes in each kind's own
// colours, and the gear the part's name gives (cone, bucket, screen door, newspaper, pole, flag,
// helmet, balloon, ladder, snorkel, tube). Damage states of a picture (a "2" or "3" after the
// gear's name, or "damage") show cracks, dents and tears.
#include "tools/standin/art/ArtCanvas.h"
#include "tools/standin/art/FiguresKit.h"

#include <algorithm>
#include <cmath>

namespace TarvonStandIn::Art
{

namespace
{

using RT = ReanimationType;

constexpr ZombieLook kLooks[] = {
	{ RT::Ririra, 0x6A5A4Au, 0x3A4A7Au, 0x9AB88Au },
	{ RT::Ririra_football, 0xC8202Au, 0xE8E8E8u, 0x9AB88Au },
	{ RT::Ririra_paper, 0x8A8A6Au, 0x5A4A3Au, 0xA8B898u },
	{ RT::Ririra_disco, 0xE8E8F0u, 0xE8E8F0u, 0x9AB88Au },
	{ RT::Ririra_backup, 0xD8A83Au, 0x8A3A8Au, 0x9AB88Au },
	{ RT::Ririra_polevaulter, 0x2A8AD8u, 0xE8E8E8u, 0x9AB88Au },
	{ RT::Ririra_balloon, 0xD84A8Au, 0x3A3A5Au, 0x9AB88Au },
	{ RT::Ririra_gargantuar, 0x8A6A3Au, 0x4A3A2Au, 0x7A9A6Au },
	{ RT::Ririra_imp, 0xD8D8D8u, 0x6A6A6Au, 0x9AB88Au },
	{ RT::Ririra_digger, 0xD8A81Eu, 0x4A4A2Au, 0x9AB88Au },
	{ RT::Ririra_dolphinrider, 0x1E6AA8u, 0x1E3A6Au, 0x8AB8A8u },
	{ RT::Ririra_pogo, 0x8AD83Au, 0x3A3A3Au, 0x9AB88Au },
	{ RT::Ririra_jackbox, 0xA83AD8u, 0x3A2A5Au, 0x9AB88Au },
	{ RT::Ririra_snorkle, 0x3AA8A8u, 0x1E5A5Au, 0x8AB8A8u },
	{ RT::Ririra_bobsled, 0x2A3AA8u, 0x1E1E5Au, 0x9AB88Au },
	{ RT::Ririra_bungi, 0x5A3A2Au, 0x2A2A2Au, 0x9AB88Au },
	{ RT::Ririra_catapult, 0x6A6A3Au, 0x3A3A1Eu, 0x9AB88Au },
	{ RT::Ririra_ladder, 0x8A4A1Eu, 0x3A3A6Au, 0x9AB88Au },
	{ RT::Ririra_yeti, 0xF0F0F8u, 0xD8D8E8u, 0xB8C8E8u },
	{ RT::Ririra_zamboni, 0x3A6AD8u, 0x2A2A5Au, 0x9AB88Au },
};

constexpr uint32_t kLine = 0x1A1A14u;

// The damage step of a gear picture: 0 whole, then 1 and 2 ever more broken.
int DamageOf(const FigurePart& thePart)
{
	// "damage" alone is the one step; "damage1" and "damage2" are two.
	if (HasWord(thePart, "damage") || HasWord(thePart, "hurt"))
		return thePart.mWords.ends_with("damage2") ? 2 : 1;
	// A part named by its number alone ("Ririra_zamboni_2") is whole.
	const std::string_view anImage = thePart.mImage;
	if (anImage.size() > 1 && (anImage.back() == '2' || anImage.back() == '3') &&
		thePart.mRole != RigRole::ZombieHead && thePart.mRole != RigRole::InnerArm)
		return anImage.back() - '1';
	return 0;
}

void Cracks(cairo_t* theCr, double theW, double theH, int theDamage)
{
	for (int i = 0; i < theDamage * 2; i++)
	{
		const double aX = theW * (0.25 + 0.22 * i);
		Line(theCr, aX, theH * 0.1, aX + theW * 0.1, theH * 0.5, kLine, 2.0);
		Line(theCr, aX + theW * 0.1, theH * 0.5, aX - theW * 0.05, theH * 0.8, kLine, 2.0);
	}
}

void Head(cairo_t* theCr, double w, double h, const ZombieLook& theLook, const FigurePart& thePart)
{
	if (HasWord(thePart, "head2"))
	{
		// The jaw: the head's chin with the mouth hanging open.
		cairo_new_path(theCr);
		cairo_arc(theCr, w / 2.0, 0.0, std::min(w / 2.0, h) - 1.0, 0.0, M_PI);
		cairo_close_path(theCr);
		FillAndStroke(theCr, theLook.mSkin, Shade(theLook.mSkin, 0.55), 1.5);
		FillRoundedRect(theCr, w * 0.1, h * 0.15, w * 0.4, h * 0.3, 2.0, 0x3A1A1Au);
		return;
	}
	Ellipse(theCr, w / 2.0, h / 2.0, w * 0.46, h * 0.46);
	FillAndStroke(theCr, theLook.mSkin, Shade(theLook.mSkin, 0.55), 1.5);
	// It looks left, where it walks.
	FillCircle(theCr, w * 0.25, h * 0.4, w * 0.12, 0xF8F8E8u);
	FillCircle(theCr, w * 0.2, h * 0.42, w * 0.05, 0x101010u);
	FillCircle(theCr, w * 0.5, h * 0.38, w * 0.1, 0xF8F8E8u);
	FillCircle(theCr, w * 0.46, h * 0.4, w * 0.04, 0x101010u);
	FillRoundedRect(theCr, w * 0.12, h * 0.66, w * 0.35, h * 0.1, 2.0, 0x3A1A1Au);
	if (thePart.mType == RT::Ririra_yeti)
		FillEllipse(theCr, w / 2.0, h * 0.12, w * 0.4, h * 0.14, 0xFFFFFFu);
	// The heads the game swaps in: four pairs of space-age glasses, the sick face of a zombie
	// that ate garlic, the mad face of a reader who lost his newspaper.
	if (HasWord(thePart, "sunglasses"))
	{
		constexpr uint32_t kLenses[] = { 0x101010u, 0x1E4AD8u, 0xD81E8Au, 0x1EB86Au };
		const int aStyle = std::clamp(thePart.mWords.back() - '1', 0, 3);
		FillRoundedRect(theCr, w * 0.08, h * 0.3, w * 0.56, h * 0.18, h * 0.06, kLenses[aStyle]);
		Line(theCr, w * 0.64, h * 0.36, w * 0.9, h * 0.3, 0x2A2A2Au, 1.5);
		FillRoundedRect(theCr, w * 0.14, h * 0.32, w * 0.12, h * 0.05, 1.0, 0xF8F8F8u, 0.7);
	}
	else if (HasWord(thePart, "grossout"))
	{
		// Screwed-up eyes, a green flush and the tongue out.
		FillEllipse(theCr, w * 0.4, h * 0.55, w * 0.3, h * 0.14, 0x6AA83Au, 0.6);
		for (double aX : { w * 0.25, w * 0.5 })
		{
			FillCircle(theCr, aX, h * 0.39, w * 0.12, theLook.mSkin);
			Line(theCr, aX - w * 0.08, h * 0.34, aX + w * 0.08, h * 0.44, 0x101010u, 2.0);
			Line(theCr, aX - w * 0.08, h * 0.44, aX + w * 0.08, h * 0.34, 0x101010u, 2.0);
		}
		FillEllipse(theCr, w * 0.3, h * 0.8, w * 0.1, h * 0.12, 0xD85A6Au);
	}
	else if (HasWord(thePart, "madhead"))
	{
		// Red with rage, brows down, teeth bared.
		FillEllipse(theCr, w / 2.0, h / 2.0, w * 0.42, h * 0.42, 0xD83A2Au, 0.45);
		Line(theCr, w * 0.12, h * 0.22, w * 0.34, h * 0.32, 0x101010u, 2.5);
		Line(theCr, w * 0.4, h * 0.3, w * 0.6, h * 0.2, 0x101010u, 2.5);
		FillRoundedRect(theCr, w * 0.1, h * 0.62, w * 0.4, h * 0.14, 2.0, 0xF8F8E8u);
		Line(theCr, w * 0.1, h * 0.69, w * 0.5, h * 0.69, 0x3A1A1Au, 1.0);
	}
}

void Gear(cairo_t* theCr, double w, double h, const FigurePart& thePart, const ZombieLook& theLook)
{
	const int aDamage = DamageOf(thePart);
	if (HasWord(thePart, "propeller"))
	{
		// Two red blades on a yellow hub, turning round the picture's middle.
		for (double aSide : { -1.0, 1.0 })
			FillEllipse(theCr, w * (0.5 + aSide * 0.26), h / 2.0, w * 0.24, h * 0.3, 0xD8302Au);
		FillCircle(theCr, w / 2.0, h / 2.0, h * 0.36, 0xF8D83Au);
		return;
	}
	if (HasWord(thePart, "cone"))
	{
		cairo_new_path(theCr);
		cairo_move_to(theCr, w * 0.5, 0.0);
		cairo_line_to(theCr, w * 0.95, h);
		cairo_line_to(theCr, w * 0.05, h);
		cairo_close_path(theCr);
		FillAndStroke(theCr, 0xF07A1Eu, 0x8A3A0Au, 1.5);
		Line(theCr, w * 0.3, h * 0.6, w * 0.7, h * 0.6, 0xF8F0E0u, 3.0);
	}
	else if (HasWord(thePart, "bucket"))
	{
		cairo_new_path(theCr);
		cairo_move_to(theCr, w * 0.15, 0.0);
		cairo_line_to(theCr, w * 0.85, 0.0);
		cairo_line_to(theCr, w, h);
		cairo_line_to(theCr, 0.0, h);
		cairo_close_path(theCr);
		FillAndStroke(theCr, 0xA8B0B8u, 0x4A5058u, 1.5);
		Line(theCr, w * 0.1, h * 0.3, w * 0.9, h * 0.3, 0x6A7078u, 1.5);
		for (int i = 0; i < aDamage; i++)
			FillCircle(theCr, w * (0.3 + 0.3 * i), h * 0.6, w * 0.1, 0x5A6068u);
	}
	else if (HasWord(thePart, "helmet"))
	{
		cairo_new_path(theCr);
		cairo_arc(theCr, w / 2.0, h * 0.8, w * 0.48, M_PI, 2.0 * M_PI);
		cairo_close_path(theCr);
		FillAndStroke(theCr, 0xC8202Au, 0x5A0A0Au, 1.5);
		Line(theCr, w * 0.05, h * 0.8, w * 0.35, h, 0xE8E8E8u, 3.0);
		Line(theCr, w * 0.5, h * 0.05, w * 0.5, h * 0.8, 0xF8F8F8u, 2.0);
	}
	else
	{
		FillRoundedRect(theCr, w * 0.15, 0.0, w * 0.7, h * 0.8, 3.0, Shade(theLook.mCoat, 0.5));
		FillRoundedRect(theCr, 0.0, h * 0.7, w, h * 0.3, 3.0, Shade(theLook.mCoat, 0.4));
		if (HasWord(thePart, "snorkle"))
			Line(theCr, w * 0.8, h, w * 0.85, 0.0, 0xF8D83Au, 3.0);
	}
	Cracks(theCr, w, h, aDamage);
}

void Shield(cairo_t* theCr, double w, double h, const FigurePart& thePart)
{
	const int aDamage = DamageOf(thePart);
	if (HasWord(thePart, "ladder"))
	{
		// A worn ladder has lost rungs, one at the first step, three at the second, and its
		// rails are split.
		Line(theCr, w * 0.15, 0.0, w * 0.15, h, 0x8A5A2Au, 4.0);
		Line(theCr, w * 0.85, 0.0, w * 0.85, h, 0x8A5A2Au, 4.0);
		for (int i = 0; i < 5; i++)
		{
			const bool isBroken = (aDamage >= 1 && i == 2) || (aDamage >= 2 && (i == 0 || i == 4));
			if (isBroken)
				Line(theCr, w * 0.15, h * (0.1 + 0.2 * i), w * 0.35, h * (0.14 + 0.2 * i), 0xA87A3Au, 3.0);
			else
				Line(theCr, w * 0.15, h * (0.1 + 0.2 * i), w * 0.85, h * (0.1 + 0.2 * i), 0xA87A3Au, 3.0);
		}
		Cracks(theCr, w, h, aDamage);
		return;
	}
	if (HasWord(thePart, "paper"))
	{
		FillRoundedRect(theCr, 0.0, 0.0, w, h, 2.0, 0xF0ECE0u);
		for (int i = 0; i < 5; i++)
			Line(theCr, w * 0.1, h * (0.15 + 0.16 * i), w * (i == 0 ? 0.9 : 0.6), h * (0.15 + 0.16 * i), 0x3A3A3Au,
				i == 0 ? 3.0 : 1.0);
		if (aDamage > 0)
		{
			// A hole torn through the sheet.
			cairo_save(theCr);
			cairo_set_operator(theCr, CAIRO_OPERATOR_CLEAR);
			Ellipse(theCr, w * 0.7, h * 0.6, w * 0.12 * aDamage, h * 0.15 * aDamage);
			cairo_fill(theCr);
			cairo_restore(theCr);
		}
		Cracks(theCr, w, h, aDamage);
		return;
	}
	if (HasWord(thePart, "box"))
	{
		FillRoundedRect(theCr, 0.0, 0.0, w, h, 3.0, 0xC83AD8u);
		Line(theCr, w * 0.8, h * 0.5, w, h * 0.5, 0xE8E8E8u, 3.0);
		return;
	}
	// A screen door: a frame with a mesh, torn when damaged.
	FillRoundedRect(theCr, 0.0, 0.0, w, h, 2.0, 0x9AA0A8u, 0.45);
	StrokeRoundedRect(theCr, 1.0, 1.0, w - 2.0, h - 2.0, 2.0, 0x5A4A3Au, 3.0);
	for (int i = 1; i < 6; i++)
	{
		Line(theCr, w * i / 6.0, 2.0, w * i / 6.0, h - 2.0, 0x6A7078u, 1.0);
		Line(theCr, 2.0, h * i / 6.0, w - 2.0, h * i / 6.0, 0x6A7078u, 1.0);
	}
	Cracks(theCr, w, h, aDamage);
}

// Dents and cracks in a machine's shell, more at each damage step.
void Dents(cairo_t* theCr, double w, double h, int theDamage)
{
	for (int i = 0; i < theDamage * 2; i++)
		FillEllipse(theCr, w * (0.2 + 0.3 * i), h * (0.4 + 0.15 * (i % 2)), w * 0.1, h * 0.12, 0x1A1A14u, 0.5);
	Cracks(theCr, w, h, theDamage);
}

// The pogo stick: its handlebar with the hands on it, its spring with the foot pegs, or its
// shaft; a worn one is bent and cracked.
void PogoStick(cairo_t* theCr, double w, double h, const FigurePart& thePart, const ZombieLook& theLook)
{
	const bool isWorn = HasWord(thePart, "damage") || HasWord(thePart, "stickhands2");
	if (HasWord(thePart, "stickhands"))
	{
		const double aBend = isWorn ? h * 0.35 : 0.0;
		Line(theCr, 1.0, h * 0.5 - aBend, w - 1.0, h * 0.5 + aBend, 0x6A6A72u, 3.0);
		FillCircle(theCr, w * 0.2, h * 0.5 - aBend * 0.6, h * 0.45, theLook.mSkin);
		FillCircle(theCr, w * 0.8, h * 0.5 + aBend * 0.6, h * 0.45, theLook.mSkin);
		return;
	}
	if (HasWord(thePart, "stick2"))
	{
		// The spring, a zigzag round the shaft's foot, over two foot pegs.
		cairo_new_path(theCr);
		for (int i = 0; i <= 6; i++)
			cairo_line_to(theCr, w * (i % 2 == 0 ? 0.25 : 0.75), h * 0.7 * i / 6.0);
		SetColor(theCr, isWorn ? 0x8A6A4Au : 0xB8B8C8u);
		cairo_set_line_width(theCr, 2.0);
		cairo_stroke(theCr);
		Line(theCr, 0.0, h * 0.8, w, h * 0.8 + (isWorn ? h * 0.2 : 0.0), 0x2A2A2Au, 3.0);
		return;
	}
	FillRoundedRect(theCr, w * 0.3, 0.0, w * 0.4, h, 2.0, 0x6A6A72u);
	if (isWorn)
		Cracks(theCr, w, h, 2);
}

// The ice machine: its tank, with a window and a stripe, or its low front with the scraper and
// a wheel; dented and cracked when worn.
void IceMachine(cairo_t* theCr, double w, double h, const FigurePart& thePart, const ZombieLook& theLook)
{
	if (HasWord(thePart, "zamboni_2"))
	{
		FillRoundedRect(theCr, 0.0, h * 0.1, w, h * 0.55, 5.0, Shade(theLook.mCoat, 0.8));
		FillRoundedRect(theCr, 0.0, h * 0.6, w * 0.7, h * 0.14, 2.0, 0xD8D8E0u);
		FillCircle(theCr, w * 0.75, h * 0.72, h * 0.26, 0x2A2A2Au);
	}
	else
	{
		FillRoundedRect(theCr, 0.0, 0.0, w, h * 0.85, 8.0, theLook.mCoat);
		FillRoundedRect(theCr, w * 0.1, h * 0.1, w * 0.35, h * 0.25, 4.0, 0xB8D8F0u);
		Line(theCr, 0.0, h * 0.5, w, h * 0.5, 0xF0F0F0u, 4.0);
		FillCircle(theCr, w * 0.75, h * 0.85, h * 0.14, 0x2A2A2Au);
	}
	Dents(theCr, w, h, DamageOf(thePart));
}

} // namespace

const ZombieLook& ZombieLookOf(ReanimationType theType)
{
	return LookOfType(kLooks, theType);
}

void DrawZombiePart(const Cel& theCel, const FigurePart& thePart)
{
	const ZombieLook& aLook = ZombieLookOf(thePart.mType);
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	switch (thePart.mRole)
	{
	case RigRole::Body:
		if (HasWord(thePart, "tie"))
		{
			FillRoundedRect(aCr, w * 0.2, 0.0, w * 0.6, h, 2.0, 0xB81E1Eu);
			return;
		}
		RoundedRect(aCr, 1.0, 1.0, w - 2.0, h - 2.0, w * 0.2);
		FillAndStroke(aCr, aLook.mCoat, Shade(aLook.mCoat, 0.5), 1.5);
		FillRoundedRect(aCr, w * 0.3, 2.0, w * 0.3, h * 0.6, 3.0, 0xE8E0D0u);
		Cracks(aCr, w, h, DamageOf(thePart));
		return;
	case RigRole::ZombieHead:
		Head(aCr, w, h, aLook, thePart);
		return;
	case RigRole::FaceWear:
		if (HasWord(thePart, "glasses") || HasWord(thePart, "eyewear"))
		{
			FillRoundedRect(aCr, 0.0, 0.0, w * 0.45, h, 2.0, 0x101010u);
			FillRoundedRect(aCr, w * 0.55, 0.0, w * 0.45, h, 2.0, 0x101010u);
			return;
		}
		if (HasWord(thePart, "facialhair"))
		{
			// Three beards the game picks among: a full one, a goatee, long whiskers.
			const char aStyle = thePart.mWords.back();
			if (aStyle == '2')
				FillRoundedRect(aCr, w * 0.55, 0.0, w * 0.35, h, h * 0.3, 0x5A3A1Au);
			else if (aStyle == '3')
				for (int i = 0; i < 3; i++)
					Line(aCr, w * (0.2 + 0.3 * i), 0.0, w * (0.05 + 0.35 * i), h, 0x2A2A2Au, 2.0);
			else
				FillRoundedRect(aCr, 0.0, 0.0, w, h, h * 0.4, 0x3A2A1Au);
			return;
		}
		FillRoundedRect(aCr, 0.0, 0.0, w, h, h * 0.4, 0x3A2A1Au);
		return;
	case RigRole::HeadGear:
		Gear(aCr, w, h, thePart, aLook);
		return;
	case RigRole::ArmUpper:
		if (DamageOf(thePart) > 0)
		{
			// The arm torn off at the elbow: a short sleeve and a ragged stump.
			FillRoundedRect(aCr, w * 0.45, 0.0, w * 0.55, h, std::min(w, h) * 0.4, aLook.mCoat);
			FillCircle(aCr, w * 0.45, h / 2.0, h * 0.45, Shade(aLook.mSkin, 0.7));
			return;
		}
		[[fallthrough]];
	case RigRole::ArmLower:
	case RigRole::InnerArm:
		FillRoundedRect(aCr, 0.0, 0.0, w, h, std::min(w, h) * 0.4,
			thePart.mRole == RigRole::InnerArm ? Shade(aLook.mCoat, 0.7) : aLook.mCoat);
		return;
	case RigRole::Hand:
		FillCircle(aCr, w / 2.0, h / 2.0, std::min(w, h) * 0.45, aLook.mSkin);
		return;
	case RigRole::OuterLeg:
	case RigRole::InnerLeg:
	{
		const uint32_t aTrousers = thePart.mRole == RigRole::InnerLeg ? Shade(aLook.mTrousers, 0.75) : aLook.mTrousers;
		FillRoundedRect(aCr, w * 0.1, 0.0, w * 0.8, h - 5.0, 3.0, aTrousers);
		FillRoundedRect(aCr, 0.0, h - 6.0, w, 6.0, 2.0, 0x2A1E14u);
		return;
	}
	case RigRole::Foot:
		FillRoundedRect(aCr, 0.0, 0.0, w, h, 2.0, 0x2A1E14u);
		return;
	case RigRole::Shield:
		Shield(aCr, w, h, thePart);
		return;
	case RigRole::Pole:
		if (thePart.mType == RT::Ririra_pogo)
		{
			PogoStick(aCr, w, h, thePart, aLook);
			return;
		}
		FillRoundedRect(aCr, w * 0.35, 0.0, w * 0.3, h, 2.0, 0x8A5A2Au);
		if (HasWord(thePart, "flag"))
			FillRoundedRect(aCr, 0.0, 2.0, w * 0.4, h * 0.3, 1.0, 0xC81E1Eu);
		return;
	case RigRole::Balloon:
		Ball(aCr, w / 2.0, h * 0.42, std::min(w, h) * 0.4, 0xD8202Au);
		Line(aCr, w / 2.0, h * 0.82, w / 2.0, h, 0x3A3A3Au, 1.0);
		return;
	case RigRole::Ride:
		if (HasWord(thePart, "duckytube"))
		{
			FillEllipse(aCr, w / 2.0, h / 2.0, w * 0.48, h * 0.45, 0xF8D83Au);
			FillCircle(aCr, w * 0.12, h * 0.25, h * 0.22, 0xF8D83Au);
			return;
		}
		if (HasWord(thePart, "whitewater"))
		{
			FillEllipse(aCr, w / 2.0, h / 2.0, w * 0.5, h * 0.45, 0xF0F8FFu, 0.8);
			return;
		}
		if (HasWord(thePart, "zamboni"))
		{
			IceMachine(aCr, w, h, thePart, aLook);
			return;
		}
		FillRoundedRect(aCr, 0.0, h * 0.2, w, h * 0.6, 6.0, aLook.mCoat);
		FillCircle(aCr, w * 0.2, h * 0.85, h * 0.14, 0x2A2A2Au);
		FillCircle(aCr, w * 0.8, h * 0.85, h * 0.14, 0x2A2A2Au);
		Dents(aCr, w, h, DamageOf(thePart));
		return;
	case RigRole::Tongue:
		FillEllipse(aCr, w / 2.0, h / 2.0, w * 0.48, h * 0.45, 0xD85A6Au);
		return;
	default:
		FillRoundedRect(aCr, 1.0, 1.0, w - 2.0, h - 2.0, 4.0, Mix(aLook.mCoat, aLook.mSkin, 0.5));
		return;
	}
}

} // namespace TarvonStandIn::Art
