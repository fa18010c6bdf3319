// The recipes of the credits: the song's backdrops and the windows its opening verses show the
// lawn through, its words and spotlights, the stage and the little scenes its verses show, the
// disco lights the game turns over the stage (a texture stretched across a wide turning square at
// half opacity) and the fog machine at the stage's side. The replay button and the zombies' note the award screen shows before the credits are the award
// pictures' (art/Awards.cpp).
#include "tools/standin/art/ArtRecipes.h"
#include "tools/standin/art/Fonts.h"
#include "tools/standin/art/ScreenKit.h"

#include <cmath>

namespace TarvonStandIn::Art
{

namespace
{

// Coloured spots on nothing: stretched and turned, they sweep over the stage as beams.
void DrawDiscoLights(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	constexpr uint32_t kColours[] = { 0xFF4040u, 0x40FF60u, 0x4080FFu, 0xFFE040u, 0xFF40E0u, 0x40F0FFu };
	for (int i = 0; i < 12; i++)
		Glow(aCr, w * (0.1 + 0.8 * Noise(61, i, 0)), h * (0.1 + 0.8 * Noise(61, i, 1)), w * (0.08 + 0.08 * Noise(61, i, 2)),
			kColours[i % std::size(kColours)], 0.9);
}

// A black box on feet with a nozzle, a dial and a puff of fog leaving it.
void DrawFogMachine(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	FillEllipse(aCr, w * 0.22, h * 0.3, w * 0.2, h * 0.14, 0xE8ECF0u, 0.7);
	FillEllipse(aCr, w * 0.12, h * 0.2, w * 0.12, h * 0.1, 0xE8ECF0u, 0.5);
	FillRoundedRect(aCr, w * 0.3, h * 0.4, w * 0.66, h * 0.46, 4, 0x2A2A30u);
	StrokeRoundedRect(aCr, w * 0.3, h * 0.4, w * 0.66, h * 0.46, 4, 0x5A5A66u, 1.5);
	FillRoundedRect(aCr, w * 0.18, h * 0.5, w * 0.14, h * 0.12, 2, 0x4A4A54u);
	FillCircle(aCr, w * 0.74, h * 0.58, w * 0.08, 0xD03020u);
	Line(aCr, w * 0.42, h * 0.76, w * 0.62, h * 0.76, 0x8A8A96u, 2);
	Line(aCr, w * 0.36, h * 0.86, w * 0.36, h * 0.96, 0x1A1A1Eu, 3);
	Line(aCr, w * 0.9, h * 0.86, w * 0.9, h * 0.96, 0x1A1A1Eu, 3);
}

// The night stage behind the song: a dark sky with stars, and curtains at its sides.
void DrawSongBackdrop(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const uint32_t aSeed = NameSeed(theCel.mName);
	FillVertical(aCr, 0, 0, w, h, 0x141030u, Mix(0x4A2050u, 0x20306Au, Noise(aSeed, 0, 0)));
	for (int i = 0; i < 40; i++)
		FillCircle(aCr, Noise(aSeed, i, 1) * w, Noise(aSeed, i, 2) * h * 0.7, 0.6 + Noise(aSeed, i, 3) * 1.4 * w / 400,
			0xFFFFF0u, 0.8);
	for (double aSide : { 0.0, 1.0 })
	{
		cairo_new_path(aCr);
		cairo_move_to(aCr, aSide * w, 0);
		cairo_line_to(aCr, std::abs(aSide * w - w * 0.16), 0);
		cairo_curve_to(aCr, std::abs(aSide * w - w * 0.08), h * 0.4, std::abs(aSide * w - w * 0.14), h * 0.7,
			std::abs(aSide * w - w * 0.05), h);
		cairo_line_to(aCr, aSide * w, h);
		cairo_close_path(aCr);
		FillPathVertical(aCr, 0, h, 0xA01E2Au, 0x5A0E16u);
		cairo_new_path(aCr);
	}
}

// A window on the lawn in an opening verse: a gilded frame round an empty middle, through which
// the game shows the lawn.
void DrawLawnWindow(const Cel& theCel)
{
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	StrokeRoundedRect(theCel.mCairo, 3, 3, w - 6, h - 6, 6, 0xC89A3Au, 6);
	StrokeRoundedRect(theCel.mCairo, 7, 7, w - 14, h - 14, 4, 0x5A3A14u, 2);
}

// A spotlight's pool of light, faint: it lies over the singers.
void DrawSpotlight(const Cel& theCel)
{
	Glow(theCel.mCairo, theCel.mWidth / 2.0, theCel.mHeight / 2.0, std::min(theCel.mWidth, theCel.mHeight) / 2.0,
		0xFFF4C0u, 0.3);
}

// The undead's speech bubble, on which the game writes their sayings in black.
void DrawUndeadBubble(const Cel& theCel)
{
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	FillRoundedRect(theCel.mCairo, 2, 2, w - 4, h - 4, 18, 0xFFF8E8u, 0.92);
	StrokeRoundedRect(theCel.mCairo, 2, 2, w - 4, h - 4, 18, 0x3A2A20u, 2);
}

// The song's words that are pictures.
void DrawSongWords(const Cel& theCel)
{
	const char* aWords = Has(theCel, "WORDS2") ? "from the lawn" : "A song for you";
	DrawWords(theCel.mCairo, aWords, theCel.mWidth / 2.0, theCel.mHeight / 2.0,
		{ theCel.mHeight * 0.8, theCel.mWidth - 2.0, 0xF4E070u, 0x3A1E0Au, 1 });
}

// The pool lawn the first part cuts to: the day pool level's own picture.
void DrawPoolLawn(const Cel& theCel)
{
	if (const Recipe* aRecipe = FindRecipe("IMAGE_BACKGROUND3"))
		aRecipe->mDraw(theCel);
}

// The stage's boards.
void DrawStage(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	FillVertical(aCr, 0, h * 0.3, w, h * 0.7, 0x9A6A3Au, 0x5A3A1Cu);
	for (int i = 1; i < 4; i++)
		Line(aCr, 0, h * (0.3 + 0.175 * i), w, h * (0.3 + 0.175 * i), 0x4A2E14u, 1);
	Line(aCr, 0, h * 0.3, w, h * 0.3, 0xD8B070u, 2);
}

// The verses' little scenes, each a sign of what the verse sings about.
void DrawVerse(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const double cx = w / 2;
	const double cy = h / 2;
	const double r = std::min(w, h) * 0.4;
	if (Has(theCel, "BIGBRAIN"))
	{
		FillEllipse(aCr, cx, cy, r, r * 0.75, 0xF0A0B0u);
		Line(aCr, cx, cy - r * 0.7, cx, cy + r * 0.7, 0xC06080u, std::max(1.0, r * 0.08));
	}
	else if (Has(theCel, "FLOWER_PETALS"))
		for (int i = 0; i < 6; i++)
			FillEllipse(aCr, cx + r * 0.6 * std::cos(i * M_PI / 3), cy + r * 0.6 * std::sin(i * M_PI / 3), r * 0.35,
				r * 0.2, 0xFFE040u);
	else if (Has(theCel, "TOMBSTONES"))
		for (int i = 0; i < 2; i++)
		{
			RoundedRect(aCr, w * (0.12 + 0.42 * i), h * 0.25, w * 0.34, h * 0.65, w * 0.12);
			FillAndStroke(aCr, 0x9A9AA8u, 0x4A4A58u, 1);
		}
	else if (Has(theCel, "SOLARPOWER"))
	{
		Glow(aCr, cx, cy, r, 0xFFE040u, 0.8);
		FillCircle(aCr, cx, cy, r * 0.6, 0xFFD020u);
	}
	else if (Has(theCel, "ANYHOUR"))
	{
		FillCircle(aCr, cx, cy, r, 0xFFF8E8u);
		StrokeArc(aCr, cx, cy, r, 0, 2 * M_PI, 0x3A2A20u, std::max(1.0, r * 0.1));
		Line(aCr, cx, cy, cx, cy - r * 0.7, 0x3A2A20u, std::max(1.0, r * 0.1));
		Line(aCr, cx, cy, cx + r * 0.5, cy, 0x3A2A20u, std::max(1.0, r * 0.1));
	}
	else if (Has(theCel, "CRAZYZUZO"))
	{
		FillCircle(aCr, cx, cy + r * 0.2, r * 0.75, 0xF0C8A0u);
		FillRoundedRect(aCr, cx - r * 0.8, cy - r * 0.9, r * 1.6, r * 0.6, r * 0.1, 0x8A8A96u);
		FillCircle(aCr, cx - r * 0.25, cy + r * 0.1, r * 0.1, 0x202020u);
		FillCircle(aCr, cx + r * 0.25, cy + r * 0.1, r * 0.1, 0x202020u);
	}
	else if (Has(theCel, "ARMY"))
	{
		ZombieHead(aCr, cx - r * 0.5, cy, r * 0.55);
		ZombieHead(aCr, cx + r * 0.5, cy + r * 0.1, r * 0.55);
	}
	else
	{
		ZombieHead(aCr, cx, cy, r);
		// The football player's helmet, the boss's crown, the jack-in-the-box's box.
		if (Has(theCel, "FOOTBALL"))
			StrokeArc(aCr, cx, cy, r, M_PI * 1.05, M_PI * 1.95, 0xC83020u, r * 0.35);
		else if (Has(theCel, "BOSS"))
		{
			StarPath(aCr, cx, cy - r, r * 0.4, r * 0.18);
			FillAndStroke(aCr, 0xFFD030u, 0x8A6010u, 1);
		}
		else if (Has(theCel, "JACKBOX"))
		{
			cairo_rectangle(aCr, cx - r * 0.5, cy + r * 0.5, r, r * 0.5);
			FillAndStroke(aCr, 0x5A3AA8u, 0x2A1A50u, 1);
		}
	}
}

constexpr Recipe kRecipes[] = {
	{ "IMAGE_REANIM_CREDITS_*", DrawVerse },
	{ "IMAGE_REANIM_CREDITS_MAIN_BACKGROUND*", DrawSongBackdrop },
	{ "IMAGE_REANIM_CREDITS_MAIN2_BACKGROUND*", DrawSongBackdrop },
	{ "IMAGE_REANIM_CREDITS_MAIN3_BACKGROUND*", DrawSongBackdrop },
	{ "IMAGE_REANIM_CREDITS_MAIN_BACKGROUND2", DrawPoolLawn },
	{ "IMAGE_REANIM_CREDITS_MAIN2_BACKGROUND2", DrawLawnWindow },
	{ "IMAGE_REANIM_CREDITS_MAIN2_BACKGROUND3", DrawLawnWindow },
	{ "IMAGE_REANIM_CREDITS_MAIN3_BACKGROUND", DrawLawnWindow },
	{ "IMAGE_REANIM_CREDITS_MAIN3_BACKGROUND3", DrawLawnWindow },
	{ "IMAGE_REANIM_CREDITS_MAIN_SPOTFRONT", DrawSpotlight },
	{ "IMAGE_REANIM_CREDITS_MAIN2_SPOTFRONT", DrawSpotlight },
	{ "IMAGE_REANIM_CREDITS_MAIN3_SPOTFRONT", DrawSpotlight },
	{ "IMAGE_REANIM_CREDITS_MAIN_WORDS*", DrawSongWords },
	{ "IMAGE_REANIM_CREDITS_WEARETHEUNDEAD_WORDS", DrawUndeadBubble },
	{ "IMAGE_REANIM_CREDITS_STAGE_STAGE", DrawStage },
	{ "IMAGE_REANIM_CREDITS_DISCOLIGHTS_LIGHTS", DrawDiscoLights },
	{ "IMAGE_REANIM_CREDITS_DISCOLIGHTS", DrawDiscoLights },
	{ "IMAGE_REANIM_CREDITS_FOGMACHINE", DrawFogMachine },
};

} // namespace

std::span<const Recipe> CreditsRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
