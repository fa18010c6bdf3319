// The particle, trail and splash textures. Particles are drawn additively or blended many at a
// time, so every texture is a soft shape fading to transparent at its edge: a puff, a spark, a
// curl of smoke, a clod of earth, a splat, a snowflake, a raindrop, a burst, a blast's fiery
// puff. Which one a picture gets follows from the words of its name; an effect with none of them
// gets a puff.
#include "tools/standin/art/ArtCanvas.h"

#include <cmath>
#include <string_view>

namespace TarvonStandIn::Art
{

namespace
{

// A new kind needs a row in kWords to be chosen and a case in DrawEffect's switch, which has no
// default: without the case its pictures stay empty.
enum class Kind
{
	Puff,
	Spark,
	Smoke,
	Dirt,
	Splat,
	Snow,
	Rain,
	Burst,
	Water,
	Blast,
};

struct Word
{
	// Looked for anywhere in the name and case-sensitively, so a short word also matches inside a
	// longer one: "PEA" is found in "SNOWPEA".
	const char* mWord;
	Kind mKind;
	uint32_t mRgb;
};

// The first word found in a name decides; more particular words come first.
constexpr Word kWords[] = {
	{"SNOWPEA_SPLAT", Kind::Splat, 0xBFEFFFu},
	{"PEA_SPLAT", Kind::Splat, 0x7AD83Au},
	{"STAR_SPLAT", Kind::Splat, 0xFFE03Au},
	{"SPLAT", Kind::Splat, 0x8AD04Au},
	{"SPLASH", Kind::Water, 0xBFE8FFu},
	{"WATER", Kind::Water, 0xBFE8FFu},
	{"RAIN", Kind::Rain, 0xCFE4FFu},
	{"SNOW", Kind::Snow, 0xF4FBFFu},
	{"ICE", Kind::Snow, 0xDDF4FFu},
	{"FREEZE", Kind::Snow, 0xDDF4FFu},
	{"SMOKE", Kind::Smoke, 0x8A8A8Au},
	{"DUST", Kind::Smoke, 0xC8B898u},
	{"DIRT", Kind::Dirt, 0x6B4A2Bu},
	{"ROCK", Kind::Dirt, 0x8A8A84u},
	{"GRAVE", Kind::Dirt, 0x8A8A84u},
	{"CHUNK", Kind::Dirt, 0xC8783Au},
	{"WALLNUT", Kind::Dirt, 0xB88A4Au},
	{"POTATO", Kind::Dirt, 0xB88A4Au},
	{"EXPLO", Kind::Burst, 0xFF8A2Au},
	{"DOOM", Kind::Burst, 0x9A4ADCu},
	{"CHERRY", Kind::Burst, 0xFF6A2Au},
	{"JALAPENO", Kind::Burst, 0xFF5A1Au},
	{"FIRE", Kind::Burst, 0xFF7A1Au},
	{"POWIE", Kind::Blast, 0xFF7A22u},
	{"POW", Kind::Burst, 0xFFD84Au},
	{"BOOM", Kind::Burst, 0xFF8A2Au},
	{"BURST", Kind::Burst, 0xFF8AC8u},
	{"SPARK", Kind::Spark, 0xFFF6A0u},
	{"STAR", Kind::Spark, 0xFFE84Au},
	{"GLOW", Kind::Spark, 0xFFF6C0u},
	{"SHINE", Kind::Spark, 0xFFFFFFu},
	{"SPOTLIGHT", Kind::Spark, 0xFFFFE8u},
	{"MELON", Kind::Splat, 0x5AB84Au},
	{"PEA", Kind::Splat, 0x7AD83Au},
	{"PUFF", Kind::Puff, 0xE8E0F0u},
	{"CLOUD", Kind::Puff, 0xF0F0F8u},
};

void DrawPuff(cairo_t* theCr, const Cel& theCel, uint32_t theRgb)
{
	// Half the shorter side keeps the round shape inside an oblong cel: 100 by 40 gives a radius
	// of 20. The other shapes measure themselves the same way, apart from the rain.
	const double aR = std::min(theCel.mWidth, theCel.mHeight) / 2.0;
	Glow(theCr, theCel.mWidth / 2.0, theCel.mHeight / 2.0, aR, theRgb, 0.9);
}

void DrawSpark(cairo_t* theCr, const Cel& theCel, uint32_t theRgb)
{
	const double x = theCel.mWidth / 2.0;
	const double y = theCel.mHeight / 2.0;
	const double aR = std::min(theCel.mWidth, theCel.mHeight) / 2.0;
	Glow(theCr, x, y, aR * 0.7, theRgb, 0.8);
	Line(theCr, x - aR * 0.9, y, x + aR * 0.9, y, theRgb, aR * 0.12, 0.9);
	Line(theCr, x, y - aR * 0.9, x, y + aR * 0.9, theRgb, aR * 0.12, 0.9);
	// Drawn last so that the white core covers the crossing of the two arms.
	FillCircle(theCr, x, y, aR * 0.18, 0xFFFFFFu);
}

// Four half-transparent puffs overlap, so the smoke is densest where they pile up. The cel's index
// feeds the noise, which gives each cel of a strip its own curl.
void DrawSmoke(cairo_t* theCr, const Cel& theCel, uint32_t theRgb)
{
	const double aR = std::min(theCel.mWidth, theCel.mHeight) / 2.0;
	for (int i = 0; i < 4; i++)
		Glow(theCr, theCel.mWidth / 2.0 + (Noise(101, theCel.mIndex, i) - 0.5) * aR,
			theCel.mHeight / 2.0 + (Noise(103, theCel.mIndex, i) - 0.5) * aR, aR * 0.6, theRgb, 0.55);
}

void DrawDirt(cairo_t* theCr, const Cel& theCel, uint32_t theRgb)
{
	const double aR = std::min(theCel.mWidth, theCel.mHeight) / 2.0;
	// Clears any path left on the context. With no current point, the loop's first cairo_line_to
	// acts as a move, so the outline needs no separate start.
	cairo_new_path(theCr);
	for (int i = 0; i < 7; i++)
	{
		const double anAngle = i * 2 * M_PI / 7;
		// The angles only ever increase, so uneven radii make the clod jagged without its outline
		// crossing itself. With aR 20 and noise from 0 to 1, corners lie 10 to 17 pixels from the
		// middle.
		const double aRadius = aR * (0.5 + 0.35 * Noise(107, theCel.mIndex, i));
		cairo_line_to(theCr, theCel.mWidth / 2.0 + aRadius * std::cos(anAngle),
			theCel.mHeight / 2.0 + aRadius * std::sin(anAngle));
	}
	cairo_close_path(theCr);
	FillAndStroke(theCr, theRgb, Shade(theRgb, 0.6), 1);
}

// The drops stand clear of the body: with aR 20 the body ends at 9 pixels, while the drops,
// centred at 14 with radius 3, span 11 to 17.
void DrawSplat(cairo_t* theCr, const Cel& theCel, uint32_t theRgb)
{
	const double aR = std::min(theCel.mWidth, theCel.mHeight) / 2.0;
	const double x = theCel.mWidth / 2.0;
	const double y = theCel.mHeight / 2.0;
	FillCircle(theCr, x, y, aR * 0.45, theRgb, 0.95);
	for (int i = 0; i < 6; i++)
	{
		// The steps are 60 degrees, about 1.05 radians. Noise of at most 1 radian shifts a drop by
		// less than one step, so the drops keep their order round the body.
		const double anAngle = i * M_PI / 3 + Noise(109, theCel.mIndex, i);
		FillCircle(theCr, x + aR * 0.7 * std::cos(anAngle), y + aR * 0.7 * std::sin(anAngle), aR * 0.15, theRgb, 0.9);
	}
}

void DrawSnow(cairo_t* theCr, const Cel& theCel, uint32_t theRgb)
{
	const double aR = std::min(theCel.mWidth, theCel.mHeight) / 2.0;
	const double x = theCel.mWidth / 2.0;
	const double y = theCel.mHeight / 2.0;
	Glow(theCr, x, y, aR * 0.6, theRgb, 0.5);
	// Each line runs through the middle to both sides, so three lines at 0, 60 and 120 degrees
	// make all six arms.
	for (int i = 0; i < 3; i++)
	{
		const double anAngle = i * M_PI / 3;
		Line(theCr, x - aR * 0.8 * std::cos(anAngle), y - aR * 0.8 * std::sin(anAngle),
			x + aR * 0.8 * std::cos(anAngle), y + aR * 0.8 * std::sin(anAngle), theRgb, std::max(1.0, aR * 0.1));
	}
}

void DrawRain(cairo_t* theCr, const Cel& theCel, uint32_t theRgb)
{
	// The noise takes no cel index, so cels of one size get the same eight streaks. Slant, length
	// and thickness are fixed numbers that don't grow with the cel.
	for (int i = 0; i < 8; i++)
	{
		const double x = Noise(113, i, 0) * theCel.mWidth;
		const double y = Noise(127, i, 0) * theCel.mHeight;
		Line(theCr, x, y, x - 4, y + 18, theRgb, 1.5, 0.9);
	}
}

void DrawBurst(cairo_t* theCr, const Cel& theCel, uint32_t theRgb)
{
	const double aR = std::min(theCel.mWidth, theCel.mHeight) / 2.0;
	const double x = theCel.mWidth / 2.0;
	const double y = theCel.mHeight / 2.0;
	Glow(theCr, x, y, aR, theRgb, 0.95);
	// The pale heart has a fixed colour and goes over the wider glow; only the outer glow takes
	// the colour of the matched word.
	Glow(theCr, x, y, aR * 0.55, 0xFFF0A0u, 0.9);
}

// A blast's puff: a round cloud of fire, orange at its rim and yellow at its heart, opaque
// enough to cover the lawn under it with a soft edge.
void DrawBlast(cairo_t* theCr, const Cel& theCel, uint32_t theRgb)
{
	const double aR = std::min(theCel.mWidth, theCel.mHeight) / 2.0;
	const double x = theCel.mWidth / 2.0;
	const double y = theCel.mHeight / 2.0;
	Glow(theCr, x, y, aR, Shade(theRgb, 0.85), 0.9);
	// Each ball is centred 0.3 of the radius out and is 0.42 wide from its centre, so all five
	// cover the middle and reach 0.72, leaving the first glow visible as a soft rim.
	for (int i = 0; i < 5; i++)
	{
		const double anAngle = i * 2 * M_PI / 5 + Noise(137, theCel.mIndex, i);
		FillCircle(theCr, x + aR * 0.3 * std::cos(anAngle), y + aR * 0.3 * std::sin(anAngle), aR * 0.42, theRgb, 0.9);
	}
	Glow(theCr, x, y, aR * 0.5, 0xFFE070u, 0.9);
}

void DrawWater(cairo_t* theCr, const Cel& theCel, uint32_t theRgb)
{
	const double aR = std::min(theCel.mWidth, theCel.mHeight) / 2.0;
	const double x = theCel.mWidth / 2.0;
	const double y = theCel.mHeight / 2.0;
	cairo_new_path(theCr);
	cairo_move_to(theCr, x, y - aR * 0.8);
	cairo_curve_to(theCr, x + aR * 0.6, y, x + aR * 0.5, y + aR * 0.7, x, y + aR * 0.7);
	// Mirrors the first curve with its control points in reverse order and ends at the tip, so the
	// outline is closed without cairo_close_path.
	cairo_curve_to(theCr, x - aR * 0.5, y + aR * 0.7, x - aR * 0.6, y, x, y - aR * 0.8);
	SetColor(theCr, theRgb, 0.85);
	cairo_fill(theCr);
}

void DrawEffect(const Cel& theCel)
{
	Kind aKind = Kind::Puff;
	// Used when no word matches: a tint between white and pale yellow that depends on the name's
	// length alone, so names of equal length share it.
	uint32_t aRgb = Mix(0xFFFFFFu, 0xF0E0A0u, Noise(131, static_cast<int>(theCel.mName.size()), 0));
	for (const Word& aWord : kWords)
		if (theCel.mName.find(aWord.mWord) != std::string_view::npos)
		{
			aKind = aWord.mKind;
			aRgb = aWord.mRgb;
			// Without this, later rows would overwrite the match. "IMAGE_SNOWPEA_SPLATS" also
			// contains "SPLAT", "SNOW" and "PEA", and would end up pea green instead of icy blue.
			break;
		}
	// Each effect's texture its own: a little smaller or larger and turned by its id.
	cairo_t* aCr = theCel.mCairo;
	// Seeded by the name and not the index, so all cels under one name share their size and turn;
	// differences between them come from the shape functions.
	const uint32_t aSeed = NameSeed(theCel.mName);
	const double aScale = 0.8 + 0.2 * Noise(aSeed, 1, 0);
	// Cairo applies the latest call to the points first: the middle moves to the origin, is
	// turned, scaled, then moved back. Without the outer pair the shape would swing round the
	// cel's corner. The matrix is not restored here, so anything added after the switch is turned
	// too.
	cairo_translate(aCr, theCel.mWidth / 2.0, theCel.mHeight / 2.0);
	cairo_scale(aCr, aScale, aScale);
	cairo_rotate(aCr, Noise(aSeed, 2, 0) * 2.0 * M_PI);
	cairo_translate(aCr, -theCel.mWidth / 2.0, -theCel.mHeight / 2.0);
	switch (aKind)
	{
	case Kind::Puff:
		DrawPuff(aCr, theCel, aRgb);
		break;
	case Kind::Spark:
		DrawSpark(aCr, theCel, aRgb);
		break;
	case Kind::Smoke:
		DrawSmoke(aCr, theCel, aRgb);
		break;
	case Kind::Dirt:
		DrawDirt(aCr, theCel, aRgb);
		break;
	case Kind::Splat:
		DrawSplat(aCr, theCel, aRgb);
		break;
	case Kind::Snow:
		DrawSnow(aCr, theCel, aRgb);
		break;
	case Kind::Rain:
		DrawRain(aCr, theCel, aRgb);
		break;
	case Kind::Burst:
		DrawBurst(aCr, theCel, aRgb);
		break;
	case Kind::Water:
		DrawWater(aCr, theCel, aRgb);
		break;
	case Kind::Blast:
		DrawBlast(aCr, theCel, aRgb);
		break;
	}
}

// The letter a sleeping mushroom breathes out: a white Z with a dark edge.
void DrawSleep(const Cel& theCel)
{
	// This skips DrawEffect and its random turn, so the letter stays upright; a Z on its side
	// would read as an N.
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	cairo_new_path(aCr);
	cairo_move_to(aCr, w * 0.25, h * 0.25);
	cairo_line_to(aCr, w * 0.75, h * 0.25);
	cairo_line_to(aCr, w * 0.25, h * 0.75);
	cairo_line_to(aCr, w * 0.75, h * 0.75);
	cairo_set_line_join(aCr, CAIRO_LINE_JOIN_ROUND);
	SetColor(aCr, 0x2A2A4Au);
	cairo_set_line_width(aCr, std::max(3.0, w * 0.14));
	// Keeps the path for the white stroke, which is half as wide and leaves the dark one showing
	// on both sides. At a width of 40 the strokes are 5.6 and 2.8, so the edge is 1.4 pixels.
	cairo_stroke_preserve(aCr);
	SetColor(aCr, 0xFFFFFFu);
	cairo_set_line_width(aCr, std::max(1.5, w * 0.07));
	cairo_stroke(aCr);
}

// A row here only sends a picture to DrawEffect; its shape still comes from kWords.
// "IMAGE_DOOMSHROOM_EXPLOSION_BASE" meets "EXPLO" before "DOOM" and so is orange, and
// "IMAGE_RAVEVEZ_PARTICLES" matches nothing and gets a puff.
constexpr Recipe kRecipes[] = {
	{"IMAGE_PARTICLE_*", DrawEffect},
	{"IMAGE_DIRTBIG", DrawEffect},
	{"IMAGE_DIRTSMALL", DrawEffect},
	{"IMAGE_ROCKSMALL", DrawEffect},
	{"IMAGE_DUST_PUFFS", DrawEffect},
	{"IMAGE_PEA_PARTICLES", DrawEffect},
	{"IMAGE_PEA_SPLATS", DrawEffect},
	{"IMAGE_SNOWPEA_PARTICLES", DrawEffect},
	{"IMAGE_SNOWPEA_PUFF", DrawEffect},
	{"IMAGE_SNOWPEA_SPLATS", DrawEffect},
	{"IMAGE_STAR_PARTICLES", DrawEffect},
	{"IMAGE_STAR_SPLATS", DrawEffect},
	{"IMAGE_SNOWFLAKES", DrawEffect},
	{"IMAGE_RAIN", DrawEffect},
	{"IMAGE_DOOMSHROOM_EXPLOSION_BASE", DrawEffect},
	{"IMAGE_ZAMBONISMOKE", DrawEffect},
	{"IMAGE_WATERDROP", DrawEffect},
	{"IMAGE_WATERPARTICLE", DrawEffect},
	{"IMAGE_WHITEWATER", DrawEffect},
	{"IMAGE_MELONPULT_PARTICLES", DrawEffect},
	{"IMAGE_WINTERMELON_PARTICLES", DrawEffect},
	{"IMAGE_POTATOMINE_PARTICLES", DrawEffect},
	{"IMAGE_WALLNUTPARTICLESLARGE", DrawEffect},
	{"IMAGE_WALLNUTPARTICLESSMALL", DrawEffect},
	{"IMAGE_RAVEVEZ_PARTICLES", DrawEffect},
	{"IMAGE_ICE_SPARKLES", DrawEffect},
	{"IMAGE_ICETRAP_PARTICLES", DrawEffect},
	{"IMAGE_IMITATERCLOUDS", DrawEffect},
	{"IMAGE_IMITATERPUFFS", DrawEffect},
	{"IMAGE_RIRIRA_BOSS_FIREBALL_PARTICLES", DrawEffect},
	{"IMAGE_RIRIRA_BOSS_FIREBALL_GROUNDPARTICLES", DrawEffect},
	{"IMAGE_RIRIRA_BOSS_ICEBALL_PARTICLES", DrawEffect},
	{"IMAGE_RIRIRA_BOSS_ICEBALL_GROUNDPARTICLES", DrawEffect},
	{"IMAGE_VASE_CHUNKS", DrawEffect},
	{"IMAGE_CANDYBURST", DrawEffect},
	{"IMAGE_POOLSPARKLY", DrawEffect},
	{"IMAGE_AWARDPICKUPGLOW", DrawEffect},
	{"IMAGE_SPOTLIGHT", DrawEffect},
	{"IMAGE_SPOTLIGHT2", DrawEffect},
	{"IMAGE_REANIM_SPLASH_*", DrawEffect},
	{"IMAGE_REANIM_RAIN_*", DrawEffect},
	{"IMAGE_REANIM_DIGGER_RISING_DIRT_*", DrawEffect},
	{"IMAGE_REANIM_PUFF_*", DrawEffect},
	{"IMAGE_REANIM_FIRE_*", DrawEffect},
	{"IMAGE_REANIM_Z_*", DrawSleep},
};

} // namespace

std::span<const Recipe> EffectRecipes()
{
	// The span points into the constant table, which lasts as long as the program, so callers may
	// keep it.
	return kRecipes;
}

} // namespace TarvonStandIn::Art
