// The recipes of the challenge screen and the trophies: the shed wall behind the mode buttons,
// the frames over each button (the game shows the plain-named frame while the mouse is over a
// button and the highlight-named one otherwise, so the plain name is the lit, gold frame), the
// blank of a mode not reached, each mode's and area's thumbnail, the locks, and the trophies of
// the level's end, a beaten mode and the finished game.
#include "tools/standin/art/Fonts.h"
#include "tools/standin/art/ScreenKit.h"

#include <cmath>

namespace TarvonStandIn::Art
{

namespace
{

// The back: planks of a garden shed and a dark band for the page's title at y 58. The trophy and
// its yellow count at the top right stand on the dark planks themselves: the award screen's list
// of achievements lies on this back too, with nothing there.
void DrawChallengeBack(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	for (int i = 0; i < 16; i++)
	{
		const uint32_t aPlank = Mix(0x5A4028u, 0x4A3220u, Noise(91, i, 0));
		cairo_rectangle(aCr, i * 50, 0, 50, 600);
		SetColor(aCr, aPlank);
		cairo_fill(aCr);
		Line(aCr, i * 50 + 0.5, 0, i * 50 + 0.5, 600, 0x2A1A0Eu, 1);
		for (int k = 0; k < 3; k++)
			FillEllipse(aCr, i * 50 + 10 + 30 * Noise(93, i, k), 60 + 540 * Noise(97, i, k), 3, 6, 0x3A2616u, 0.7);
	}
	FillRoundedRect(aCr, 180, 30, 440, 48, 12, 0x1A120Au, 0.85);
	StrokeRoundedRect(aCr, 180, 30, 440, 48, 12, 0xB89040u, 2);
}

// The frame over a button: a wooden border with the thumbnail's window and a plate for the
// mode's name below it, the inside left open. The frame lies at (-6, -2) from the button, the
// thumbnail at (13, 4); a name's baselines are at y 90 and 104 in the frame, or 98 for one line,
// so the plate starts at 78 and covers the thumbnail's lowest rows: a two-line name's capitals
// rise to 81. The plain frame's plate is light under the dark-blue names; the lit
// frame's is nearly black, the one ground the game's bright red name reads on.
void DrawWindowFrame(const Cel& theCel, bool isLit)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	cairo_set_fill_rule(aCr, CAIRO_FILL_RULE_EVEN_ODD);
	RoundedRect(aCr, 1, 1, w - 2, h - 2, 8);
	cairo_rectangle(aCr, 19, 6, 78, 72);
	const uint32_t aWood = isLit ? 0xE8B840u : 0x9A7448u;
	FillPathVertical(aCr, 0, h, Shade(aWood, 1.2), Shade(aWood, 0.8));
	cairo_new_path(aCr);
	StrokeRoundedRect(aCr, 1, 1, w - 2, h - 2, 8, 0x2A1A0Au, 2);
	FillRoundedRect(aCr, 8, 78, w - 16, 38, 6, isLit ? 0x080404u : 0xF0E4C4u);
}

void DrawWindow(const Cel& theCel)
{
	DrawWindowFrame(theCel, true);
}

void DrawWindowHighlight(const Cel& theCel)
{
	DrawWindowFrame(theCel, false);
}

// A mode not reached yet: a plain board with a question mark.
void DrawBlank(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillRoundedRect(aCr, 1, 1, theCel.mWidth - 2, theCel.mHeight - 2, 8, 0x6A5A48u);
	StrokeRoundedRect(aCr, 1, 1, theCel.mWidth - 2, theCel.mHeight - 2, 8, 0x2A1A0Au, 2);
	DrawWords(aCr, "?", theCel.mWidth / 2.0, theCel.mHeight / 2.0 - 6, { 48, 60, 0x9A8A70u });
}

enum class Sign
{
	Pea,
	Ball,
	Seven,
	Seeds,
	Column,
	Star,
	Water,
	Eye,
	Cord,
	Pot,
	Head,
	Bolt,
	Spring,
	Ring,
	Hammer,
	Sled,
	Arrows,
	Crown,
	Flag,
};

struct Thumbnail
{
	Sign mSign;
	uint32_t mSky;
	uint32_t mLawn;
};

// The modes' icons by their icon index: the sign of what the mode is about over a small lawn.
constexpr Thumbnail kModes[] = {
	{ Sign::Pea, 0x8AC8F0u, 0x5CAA3Cu },		 // 0 peas
	{ Sign::Head, 0x8AC8F0u, 0x5CAA3Cu },		 // 1 the sliding heads
	{ Sign::Seven, 0xE8C860u, 0x5CAA3Cu },	 // 2 the slot machine
	{ Sign::Seeds, 0x8AC8F0u, 0x5CAA3Cu },	 // 3 raining seeds
	{ Sign::Column, 0x8AC8F0u, 0x5CAA3Cu },	 // 4 columns
	{ Sign::Star, 0x2A3460u, 0x2E5A3Au },		 // 5 stars
	{ Sign::Ball, 0x8AC8F0u, 0x5CAA3Cu },		 // 6 bowling
	{ Sign::Water, 0x8AC8F0u, 0x3A8ACAu },	 // 7 the aquarium
	{ Sign::Eye, 0x2A3460u, 0x2E5A3Au },		 // 8 unseen zombies
	{ Sign::Cord, 0x8AC8F0u, 0x5CAA3Cu },		 // 9 falling zombies
	{ Sign::Pot, 0x2A3460u, 0x2E5A3Au },		 // 10 the vases
	{ Sign::Head, 0xB8B0D0u, 0x5CAA3Cu },		 // 11 zombies to plant
	{ Sign::Head, 0x8AC8F0u, 0x3A8ACAu },		 // 12 little zombies
	{ Sign::Bolt, 0x1A1A30u, 0x1E3A28u },		 // 13 the stormy night
	{ Sign::Spring, 0x8ABCE0u, 0xA85A3Cu },	 // 14 pogo
	{ Sign::Ring, 0x2A3460u, 0x2E5A3Au },		 // 15 portals
	{ Sign::Hammer, 0x2A3460u, 0x2E5A3Au },	 // 16 whacking
	{ Sign::Sled, 0xD8E8F8u, 0xE8F4FCu },		 // 17 the sleds
	{ Sign::Arrows, 0x8AC8F0u, 0x5CAA3Cu },	 // 18 speed
	{ Sign::Crown, 0x8ABCE0u, 0xA85A3Cu },	 // 19 the boss
	{ Sign::Head, 0x8AC8F0u, 0x5CAA3Cu },		 // 20 the sliding heads again
	{ Sign::Flag, 0x8AC8F0u, 0x3A8ACAu },		 // 21 the last stand
	{ Sign::Star, 0x8AC8F0u, 0x5CAA3Cu },		 // 22
	{ Sign::Star, 0x8AC8F0u, 0x5CAA3Cu },		 // 23
};

void DrawSign(cairo_t* theCr, Sign theSign, double cx, double cy)
{
	switch (theSign)
	{
	case Sign::Pea:
		Ball(theCr, cx - 12, cy, 10, 0x70D040u);
		Ball(theCr, cx + 14, cy - 4, 10, 0x70D040u);
		break;
	case Sign::Ball:
		Ball(theCr, cx, cy, 18, 0xB07A40u);
		break;
	case Sign::Seven:
		FillRoundedRect(theCr, cx - 24, cy - 18, 48, 36, 6, 0xFFFFFFu);
		DrawWords(theCr, "7", cx, cy, { 30, 40, 0xD03020u });
		break;
	case Sign::Seeds:
		for (int i = 0; i < 3; i++)
			FillRoundedRect(theCr, cx - 26 + i * 18, cy - 20 + (i % 2) * 10, 14, 20, 2, 0xE8D8A0u);
		break;
	case Sign::Column:
		for (int i = 0; i < 3; i++)
			Ball(theCr, cx, cy - 20 + i * 18, 8, 0x70D040u);
		break;
	case Sign::Star:
		StarPath(theCr, cx, cy, 20, 9);
		FillAndStroke(theCr, 0xFFE040u, 0x9A7010u, 1.5);
		break;
	case Sign::Water:
		FillEllipse(theCr, cx, cy, 22, 12, 0xF0A030u);
		FillCircle(theCr, cx + 10, cy - 3, 3, 0x202020u);
		break;
	case Sign::Eye:
		FillEllipse(theCr, cx, cy, 22, 12, 0xFFFFFFu);
		FillCircle(theCr, cx, cy, 6, 0x202020u);
		Line(theCr, cx - 24, cy + 14, cx + 24, cy - 14, 0xD03020u, 4);
		break;
	case Sign::Cord:
		Line(theCr, cx, 0, cx, cy - 10, 0x202020u, 2);
		Ball(theCr, cx, cy + 2, 12, 0x8AA888u);
		break;
	case Sign::Pot:
		FillEllipse(theCr, cx, cy + 4, 18, 20, 0x9A8AA8u);
		FillRoundedRect(theCr, cx - 10, cy - 22, 20, 8, 2, 0x7A6A88u);
		break;
	case Sign::Head:
		ZombieHead(theCr, cx, cy, 18);
		break;
	case Sign::Bolt:
		cairo_new_path(theCr);
		cairo_move_to(theCr, cx + 6, cy - 26);
		cairo_line_to(theCr, cx - 10, cy + 2);
		cairo_line_to(theCr, cx, cy + 2);
		cairo_line_to(theCr, cx - 6, cy + 26);
		cairo_line_to(theCr, cx + 12, cy - 4);
		cairo_line_to(theCr, cx + 2, cy - 4);
		cairo_close_path(theCr);
		FillAndStroke(theCr, 0xFFF060u, 0x9A8010u, 1);
		break;
	case Sign::Spring:
		for (int i = 0; i < 5; i++)
			Line(theCr, cx - 12, cy - 16 + i * 8, cx + 12, cy - 12 + i * 8, 0x606060u, 3);
		break;
	case Sign::Ring:
		StrokeArc(theCr, cx, cy, 18, 0, 2 * M_PI, 0x60A0FFu, 6);
		StrokeArc(theCr, cx, cy, 10, 0, 2 * M_PI, 0xC060FFu, 3);
		break;
	case Sign::Hammer:
		Line(theCr, cx - 14, cy + 20, cx + 8, cy - 6, 0x8A5A2Au, 5);
		FillRoundedRect(theCr, cx - 2, cy - 24, 26, 16, 3, 0x808088u);
		break;
	case Sign::Sled:
		FillRoundedRect(theCr, cx - 24, cy - 8, 48, 14, 5, 0xD03020u);
		Line(theCr, cx - 26, cy + 12, cx + 26, cy + 12, 0x404040u, 3);
		break;
	case Sign::Arrows:
		for (int i = 0; i < 2; i++)
		{
			cairo_new_path(theCr);
			cairo_move_to(theCr, cx - 20 + i * 18, cy - 14);
			cairo_line_to(theCr, cx - 4 + i * 18, cy);
			cairo_line_to(theCr, cx - 20 + i * 18, cy + 14);
			cairo_close_path(theCr);
			FillAndStroke(theCr, 0xF0C020u, 0x8A6010u, 1.5);
		}
		break;
	case Sign::Crown:
		Ball(theCr, cx, cy + 6, 16, 0x8AA888u);
		cairo_new_path(theCr);
		cairo_move_to(theCr, cx - 16, cy - 8);
		cairo_line_to(theCr, cx - 16, cy - 24);
		cairo_line_to(theCr, cx - 6, cy - 14);
		cairo_line_to(theCr, cx, cy - 26);
		cairo_line_to(theCr, cx + 6, cy - 14);
		cairo_line_to(theCr, cx + 16, cy - 24);
		cairo_line_to(theCr, cx + 16, cy - 8);
		cairo_close_path(theCr);
		FillAndStroke(theCr, 0xFFD030u, 0x8A6010u, 1.5);
		break;
	case Sign::Flag:
		Line(theCr, cx - 12, cy + 22, cx - 12, cy - 22, 0x5A3A1Cu, 3);
		cairo_rectangle(theCr, cx - 11, cy - 22, 28, 18);
		FillAndStroke(theCr, 0xD03020u, 0x6A1010u, 1.5);
		break;
	}
}

// A small scene in the thumbnail: sky over a lawn and the sign in the middle.
void Scene(cairo_t* theCr, double w, double h, uint32_t theSky, uint32_t theLawn)
{
	FillVertical(theCr, 0, 0, w, h * 0.55, theSky, Shade(theSky, 1.15));
	FillVertical(theCr, 0, h * 0.55, w, h * 0.45, theLawn, Shade(theLawn, 0.8));
}

void DrawModeThumbnail(const Cel& theCel)
{
	const Thumbnail& aThumbnail = kModes[theCel.mIndex % std::size(kModes)];
	Scene(theCel.mCairo, theCel.mWidth, theCel.mHeight, aThumbnail.mSky, aThumbnail.mLawn);
	DrawSign(theCel.mCairo, aThumbnail.mSign, theCel.mWidth / 2.0, theCel.mHeight / 2.0);
}

// The survival areas by icon index: day, night, pool, fog and roof, then their hard forms
// (darker, with a red mark) and the endless one.
void DrawAreaThumbnail(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const int anArea = theCel.mIndex % 5;
	constexpr uint32_t kSky[] = { 0x8AC8F0u, 0x2A3460u, 0x8AC8F0u, 0x2A3460u, 0x8ABCE0u };
	constexpr uint32_t kLawn[] = { 0x5CAA3Cu, 0x2E5A3Au, 0x5CAA3Cu, 0x2E5A3Au, 0xA85A3Cu };
	Scene(aCr, w, h, kSky[anArea], kLawn[anArea]);
	if (anArea == 2 || anArea == 3)
		FillVertical(aCr, 0, h * 0.66, w, h * 0.16, 0x3A8ACAu, 0x2A6AAAu);
	if (anArea == 3)
		for (int i = 0; i < 4; i++)
			FillEllipse(aCr, w * (0.6 + 0.15 * (i % 2)), h * (0.45 + 0.12 * i), 22, 10, 0xE0E8F0u, 0.6);
	if (anArea == 1 || anArea == 3)
		FillCircle(aCr, w * 0.2, h * 0.18, 7, 0xF0F0D0u);
	else
		FillCircle(aCr, w * 0.2, h * 0.18, 8, 0xFFE040u);
	Ball(aCr, w * 0.34, h * 0.72, 8, 0x70D040u);
	Ball(aCr, w * 0.72, h * 0.66, 10, 0x8AA888u);
	if (theCel.mIndex >= 5)
	{
		StrokeRoundedRect(aCr, 2, 2, w - 4, h - 4, 4, 0xD03020u, 4);
		// The endless area: a loop that never ends.
		if (theCel.mIndex >= 10)
			for (double aSide : { -1.0, 1.0 })
			{
				StrokeArc(aCr, w / 2 + aSide * 9, h * 0.4, 8, 0, 2 * M_PI, 0x3A1E0Au, 5);
				StrokeArc(aCr, w / 2 + aSide * 9, h * 0.4, 8, 0, 2 * M_PI, 0xFFF4D8u, 2.5);
			}
	}
}

// The padlock, closed or with its shackle swung open.
void DrawLock(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const bool isOpen = Has(theCel, "OPEN");
	cairo_save(aCr);
	if (isOpen)
	{
		cairo_translate(aCr, w * 0.7, h * 0.33);
		cairo_rotate(aCr, -0.7);
		cairo_translate(aCr, -w * 0.7, -h * 0.45);
	}
	StrokeArc(aCr, w / 2, h * 0.4, w * 0.2, M_PI, 2 * M_PI, 0x5A5A60u, w * 0.09);
	Line(aCr, w * 0.3, h * 0.4, w * 0.3, h * 0.5, 0x5A5A60u, w * 0.09);
	Line(aCr, w * 0.7, h * 0.4, w * 0.7, h * 0.5, 0x5A5A60u, w * 0.09);
	cairo_restore(aCr);
	RoundedRect(aCr, w * 0.18, h * 0.48, w * 0.64, h * 0.44, w * 0.08);
	FillPathVertical(aCr, h * 0.48, h * 0.92, 0xF0C840u, 0xB08820u);
	cairo_new_path(aCr);
	StrokeRoundedRect(aCr, w * 0.18, h * 0.48, w * 0.64, h * 0.44, w * 0.08, 0x6A4A10u, 2);
	FillCircle(aCr, w / 2, h * 0.66, w * 0.06, 0x3A2A10u);
	Line(aCr, w / 2, h * 0.66, w / 2, h * 0.8, 0x3A2A10u, w * 0.05);
}

// A beaten mode's trophy at the frame's top left; the level's award and the finished game's
// trophies fill their pictures; the sunflower trophy's two cels are silver and gold.
void DrawCornerTrophy(const Cel& theCel)
{
	Trophy(theCel.mCairo, 2, 2, 30, 36, 0xF0C020u);
}

void DrawTrophy(const Cel& theCel)
{
	const double s = std::min(theCel.mWidth, theCel.mHeight);
	Trophy(theCel.mCairo, (theCel.mWidth - s) / 2 + s * 0.05, (theCel.mHeight - s) / 2 + s * 0.02, s * 0.9, s * 0.96,
		0xF0C020u);
	// The level's award carries a star on its bowl.
	if (Has(theCel, "HI_RES"))
	{
		StarPath(theCel.mCairo, theCel.mWidth / 2.0, theCel.mHeight * 0.3, s * 0.12, s * 0.05);
		FillAndStroke(theCel.mCairo, 0xFFF4B0u, 0x9A7010u, 1);
	}
}

void DrawSunflowerTrophy(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const uint32_t aMetal = theCel.mIndex == 0 ? 0xC8CCD4u : 0xF0C020u;
	Trophy(aCr, w * 0.1, h * 0.25, w * 0.8, h * 0.74, aMetal);
	for (int i = 0; i < 10; i++)
	{
		const double anAngle = i * M_PI / 5;
		FillEllipse(aCr, w / 2 + w * 0.14 * std::cos(anAngle), h * 0.2 + h * 0.14 * std::sin(anAngle), w * 0.08,
			h * 0.08, Shade(aMetal, 1.1));
	}
	FillCircle(aCr, w / 2, h * 0.2, w * 0.1, Shade(aMetal, 0.7));
}

constexpr Recipe kRecipes[] = {
	{ "IMAGE_CHALLENGE_BACKGROUND", DrawChallengeBack },
	{ "IMAGE_CHALLENGE_WINDOW", DrawWindow },
	{ "IMAGE_CHALLENGE_WINDOW_HIGHLIGHT", DrawWindowHighlight },
	{ "IMAGE_CHALLENGE_BLANK", DrawBlank },
	{ "IMAGE_CHALLENGE_THUMBNAILS", DrawModeThumbnail },
	{ "IMAGE_SURVIVAL_THUMBNAILS", DrawAreaThumbnail },
	{ "IMAGE_LOCK", DrawLock },
	{ "IMAGE_LOCK_OPEN", DrawLock },
	{ "IMAGE_MINIGAME_TROPHY", DrawCornerTrophy },
	{ "IMAGE_TROPHY", DrawTrophy },
	{ "IMAGE_TROPHY_HI_RES", DrawTrophy },
	{ "IMAGE_SUNFLOWER_TROPHY", DrawSunflowerTrophy },
};

} // namespace

std::span<const Recipe> ChallengeRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
