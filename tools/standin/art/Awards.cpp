// The recipes of the award screen and the achievements list: the car keys and the taco, awards
// that lie on the lawn as coins and stand on the award screen at y 160; the zombies' letters, written in
// ink on transparent pictures that the award screen lays over the note paper at (80, 80) (the
// credits' letter stretched into its place over the paper at (75, 60)); the roll-credits button,
// whose label the screens move 33 pixels right of its middle past the play disc on its left; and
// the achievements list: its top with the back sign (clicked inside (120, 35)-(250, 115)), the
// tunnel tiled down under it, the rock layers it passes, the far side at its bottom, the rock
// with the more and top words, and the twenty medal icons.
#include "tools/standin/art/ArtCanvas.h"
#include "tools/standin/art/Fonts.h"

#include "tools/standin/StandInStrings.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace TarvonStandIn::Art
{

namespace
{

constexpr uint32_t kInk = 0x2A2440u;
constexpr uint32_t kSignatureInk = 0x7A2A10u;
// The achievements list's earth and the darker tunnel down its middle, from x 90 to 710.
constexpr uint32_t kTunnelEarth = 0x4A3220u;
constexpr uint32_t kTunnel = 0x1E140Cu;
constexpr double kTunnelAlpha = 0.55;

// A letter's lines spread down the picture, each centred and shrunk to its width when too long;
// the greeting and the signature bold.
void DrawLetter(const Cel& theCel)
{
	const StandInNote* aNote = nullptr;
	for (const StandInNote& aCandidate : StandInNotes())
		if (theCel.mName == aCandidate.mImage)
			aNote = &aCandidate;
	if (aNote == nullptr || aNote->mLines.empty())
		return;
	const size_t aCount = aNote->mLines.size();
	const double aStep = theCel.mHeight / (aCount + 0.5);
	const double aSize = std::min(30.0, aStep * 0.72);
	for (size_t i = 0; i < aCount; i++)
	{
		const bool isGreeting = i == 0;
		const bool isSignature = i + 2 >= aCount;
		const double y = aStep * (i + 0.75) + (isSignature ? aStep * 0.25 : 0.0);
		DrawWords(theCel.mCairo, aNote->mLines[i], theCel.mWidth / 2.0, y,
			{aSize, theCel.mWidth - 16.0, isSignature ? kSignatureInk : kInk, 0, 0, isGreeting || isSignature});
	}
}

// The roll-credits button: a play disc at the left and a dark plate for the label to its right.
void DrawPlayButton(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const double r = h / 2 - 3;
	RoundedRect(aCr, r, h * 0.16, w - r - 2, h * 0.68, h * 0.2);
	FillAndStroke(aCr, 0x2A1E3Au, 0xD59F2Bu, 2.5);
	FillCircle(aCr, r + 2, h / 2, r, 0xD59F2Bu);
	FillCircle(aCr, r + 2, h / 2, r - 4, 0x3A2A50u);
	cairo_new_path(aCr);
	cairo_move_to(aCr, r - r * 0.3, h / 2 - r * 0.5);
	cairo_line_to(aCr, r + r * 0.65, h / 2);
	cairo_line_to(aCr, r - r * 0.3, h / 2 + r * 0.5);
	cairo_close_path(aCr);
	SetColor(aCr, 0xFFF4D8u);
	cairo_fill(aCr);
}

// Earth with pebbles, darker the deeper it lies.
void Earth(const Cel& theCel, uint32_t theRgb)
{
	cairo_t* aCr = theCel.mCairo;
	const uint32_t aSeed = NameSeed(theCel.mName);
	FillVertical(aCr, 0, 0, theCel.mWidth, theCel.mHeight, theRgb, Shade(theRgb, 0.85));
	for (int i = 0; i < theCel.mWidth * theCel.mHeight / 4000; i++)
		FillEllipse(aCr, Noise(aSeed, i, 0) * theCel.mWidth, Noise(aSeed, i, 1) * theCel.mHeight,
			3 + 5 * Noise(aSeed, i, 2), 2 + 3 * Noise(aSeed, i, 3), Shade(theRgb, 0.7 + 0.6 * Noise(aSeed, i, 4)));
}

// The list's top: the lawn it digs down from, a hole into the earth, and the back sign.
void DrawListTop(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	Earth(theCel, kTunnelEarth);
	FillVertical(aCr, 0, 0, w, 140, 0x6FB7F0u, 0xCDE8F8u);
	FillVertical(aCr, 0, 130, w, 30, 0x5CAE40u, 0x3F8A2Cu);
	// The hole's rounded top only: below the picture it runs on into the first tunnel tile.
	FillRoundedRect(aCr, 90, 160, w - 180, theCel.mHeight, 20, kTunnel, kTunnelAlpha);
	DrawWords(aCr, "Achievements", w / 2 + 90, 70, {40, 420, 0xFFF4D8u, 0x3A2410u, 2});
	FillRoundedRect(aCr, 128, 55, 120, 60, 8, 0x9A6A3Au);
	StrokeRoundedRect(aCr, 129, 56, 118, 58, 8, 0x4A2E14u, 2);
	DrawWords(aCr, "Back", 188, 85, {26, 100, 0xFFF4D8u, 0x3A2410u, 1});
}

void DrawBackHighlight(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	FillRoundedRect(aCr, 0, 0, theCel.mWidth, theCel.mHeight, 8, 0xC89458u);
	StrokeRoundedRect(aCr, 1, 1, theCel.mWidth - 2, theCel.mHeight - 2, 8, 0xFFE070u, 2);
	DrawWords(aCr, "Back", theCel.mWidth / 2.0, theCel.mHeight / 2.0, {26, 100, 0xFFFFFFu, 0x3A2410u, 1});
}

// The tunnel the list runs down: earth at the sides, the darker hole in the middle.
void DrawHoleTile(const Cel& theCel)
{
	Earth(theCel, kTunnelEarth);
	cairo_rectangle(theCel.mCairo, 90, 0, theCel.mWidth - 180, theCel.mHeight);
	SetColor(theCel.mCairo, kTunnel, kTunnelAlpha);
	cairo_fill(theCel.mCairo);
}

// The rock layers the tunnel passes on its way down, each a band of its own colour.
void DrawLayer(const Cel& theCel)
{
	constexpr std::pair<const char*, uint32_t> kLayers[] = {
		{"TEBBICK", 0x8A6A4Au},
		{"ORVANEL", 0x6A7A8Au},
		{"MARLOON", 0x9A4A3Au},
		{"QUISK", 0x5A6A4Au},
		{"PIPE", 0x7A7A7Au},
		{"DOBREL", 0x4A4A6Au},
	};
	uint32_t aRgb = 0x6A5A4Au;
	for (const auto& [aWord, aColour] : kLayers)
		if (Has(theCel, aWord))
			aRgb = aColour;
	Earth(theCel, aRgb);
	cairo_rectangle(theCel.mCairo, 90, 0, theCel.mWidth - 180, theCel.mHeight);
	SetColor(theCel.mCairo, kTunnel, kTunnelAlpha);
	cairo_fill(theCel.mCairo);
}

// The tunnel's end: daylight on the far side of the world, a lawn and a sign.
void DrawFarSide(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	Earth(theCel, kTunnelEarth);
	cairo_rectangle(aCr, 90, 0, w - 180, h * 0.45);
	SetColor(aCr, kTunnel, kTunnelAlpha);
	cairo_fill(aCr);
	FillVertical(aCr, 0, h * 0.45, w, h * 0.55, 0xF8D890u, 0x6FB7F0u);
	FillVertical(aCr, 0, h * 0.82, w, h * 0.18, 0x5CAE40u, 0x3F8A2Cu);
	DrawWords(aCr, "The other side!", w / 2, h * 0.66, {34, w * 0.6, 0x3A2410u, 0xFFF4D8u, 1});
}

// The rock at the lower right and the words on it that scroll the list down or back up.
void DrawMoreRock(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	Ellipse(aCr, w / 2, h * 0.55, w / 2 - 2, h * 0.42);
	FillAndStroke(aCr, 0x8A8278u, 0x4A443Cu, 2);
}

void DrawMoreButton(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const bool isTop = Has(theCel, "TOP");
	const uint32_t anInk = Has(theCel, "HIGHLIGHT") ? 0xFFE860u : 0xFFF4D8u;
	DrawWords(aCr, isTop ? "Top" : "More", w / 2, h * 0.45, {26, w - 20, anInk, 0x2A2420u, 1});
	// An arrow under the word, down to scroll on, up to go back.
	const double y = h * 0.66;
	const double aTip = isTop ? -14 : 14;
	cairo_new_path(aCr);
	cairo_move_to(aCr, w / 2 - 14, y);
	cairo_line_to(aCr, w / 2 + 14, y);
	cairo_line_to(aCr, w / 2, y + aTip);
	cairo_close_path(aCr);
	FillAndStroke(aCr, anInk, 0x2A2420u, 1.5);
}

// The medals: a disc of its own colour with one of a few signs, by the achievement's cel.
void DrawMedal(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double cx = theCel.mWidth / 2.0;
	const double cy = theCel.mHeight / 2.0;
	const double r = std::min(cx, cy) - 3;
	const int i = theCel.mIndex;
	const uint32_t kColours[] = {0xE0B030u, 0x5CB040u, 0x4A8AD0u, 0xC05A3Au, 0x9A5AC0u, 0x3AA8A0u, 0xD07AA0u};
	const uint32_t aColour = kColours[i % 7];
	Ball(aCr, cx, cy, r, aColour);
	cairo_arc(aCr, cx, cy, r - 5, 0, 2 * M_PI);
	SetColor(aCr, Shade(aColour, 1.35));
	cairo_set_line_width(aCr, 2);
	cairo_stroke(aCr);
	const uint32_t aSign = 0xFFF8E8u;
	switch (i / 7)
	{
	case 0:
		// A star.
		cairo_new_path(aCr);
		for (int k = 0; k < 10; k++)
		{
			const double anAngle = -M_PI / 2 + k * M_PI / 5;
			const double aR = (k % 2 == 0 ? 0.5 : 0.22) * r;
			cairo_line_to(aCr, cx + aR * std::cos(anAngle), cy + aR * std::sin(anAngle));
		}
		cairo_close_path(aCr);
		SetColor(aCr, aSign);
		cairo_fill(aCr);
		break;
	case 1:
		// A leaf.
		FillEllipse(aCr, cx, cy, r * 0.22, r * 0.48, aSign);
		Line(aCr, cx, cy - r * 0.4, cx, cy + r * 0.55, Shade(aColour, 0.6), 2);
		break;
	default:
		// A crown.
		cairo_new_path(aCr);
		cairo_move_to(aCr, cx - r * 0.45, cy + r * 0.3);
		cairo_line_to(aCr, cx - r * 0.45, cy - r * 0.25);
		cairo_line_to(aCr, cx - r * 0.2, cy);
		cairo_line_to(aCr, cx, cy - r * 0.4);
		cairo_line_to(aCr, cx + r * 0.2, cy);
		cairo_line_to(aCr, cx + r * 0.45, cy - r * 0.25);
		cairo_line_to(aCr, cx + r * 0.45, cy + r * 0.3);
		cairo_close_path(aCr);
		SetColor(aCr, aSign);
		cairo_fill(aCr);
		break;
	}
}

// The car keys: a ring, a brass key and the car's black fob with its button, all inside the
// 60 x 60 award a player clicks on the lawn, with a margin for the glow drawn round it.
void DrawCarKeys(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double s = std::min(theCel.mWidth, theCel.mHeight) / 60.0;
	cairo_scale(aCr, s, s);
	StrokeArc(aCr, 22, 20, 10, 0, 2 * M_PI, 0xC8CCD4u, 3);
	// The key: a round bow and a toothed blade down to the right.
	FillCircle(aCr, 30, 30, 7, 0xD8A838u);
	cairo_new_path(aCr);
	cairo_move_to(aCr, 34, 33);
	cairo_line_to(aCr, 52, 51);
	cairo_line_to(aCr, 49, 54);
	cairo_line_to(aCr, 46, 51);
	cairo_line_to(aCr, 44, 53);
	cairo_line_to(aCr, 41, 50);
	cairo_line_to(aCr, 31, 37);
	cairo_close_path(aCr);
	FillAndStroke(aCr, 0xD8A838u, 0x7A5A18u, 1.5);
	Ellipse(aCr, 30, 30, 7, 7);
	SetColor(aCr, 0x7A5A18u);
	cairo_set_line_width(aCr, 1.5);
	cairo_stroke(aCr);
	FillCircle(aCr, 30, 30, 2.5, 0x7A5A18u);
	// The fob hanging from the ring.
	RoundedRect(aCr, 6, 28, 16, 24, 6);
	FillAndStroke(aCr, 0x2A2A30u, 0x101014u, 1.5);
	FillCircle(aCr, 14, 37, 3.5, 0xC83A30u);
	FillCircle(aCr, 14, 46, 2.5, 0x8A8A96u);
}

// The taco: a folded yellow shell over lettuce, tomato and meat, inside its 60 x 60 award.
void DrawTaco(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double s = std::min(theCel.mWidth, theCel.mHeight) / 60.0;
	cairo_scale(aCr, s, s);
	// The filling peeps over the shell's rim.
	FillEllipse(aCr, 30, 30, 22, 9, 0x7A4A2Au);
	for (int i = 0; i < 6; i++)
		FillCircle(aCr, 12 + i * 7, 27 + 3 * std::sin(i * 1.7), 5, i % 2 == 0 ? 0x5CB040u : 0x7ACC50u);
	for (int i = 0; i < 3; i++)
		FillCircle(aCr, 18 + i * 12, 30, 3.5, 0xD83A2Au);
	// The shell: a half disc, flat side up.
	cairo_new_path(aCr);
	cairo_arc(aCr, 30, 30, 24, 0, M_PI);
	cairo_close_path(aCr);
	FillPathVertical(aCr, 30, 54, 0xF4D060u, 0xD8A030u);
	SetColor(aCr, 0x8A5A18u);
	cairo_set_line_width(aCr, 2);
	cairo_stroke(aCr);
	for (int i = 0; i < 5; i++)
		FillCircle(aCr, 17 + i * 6.5, 40 + 4 * std::sin(i * 2.1), 1.2, 0xB07A28u);
}

constexpr Recipe kRecipes[] = {
	{"IMAGE_CARKEYS", DrawCarKeys},
	{"IMAGE_TACO", DrawTaco},
	{"IMAGE_RIRIRA_NOTE1", DrawLetter},
	{"IMAGE_RIRIRA_NOTE2", DrawLetter},
	{"IMAGE_RIRIRA_NOTE3", DrawLetter},
	{"IMAGE_RIRIRA_NOTE4", DrawLetter},
	{"IMAGE_RIRIRA_FINAL_NOTE", DrawLetter},
	{"IMAGE_CREDITS_RIRIRANOTE", DrawLetter},
	{"IMAGE_CREDITS_PLAYBUTTON", DrawPlayButton},
	{"IMAGE_SELECTORSCREEN_ACHIEVEMENTS_BG", DrawListTop},
	{"IMAGE_ACHEESEMENTS_BACK_HIGHLIGHT", DrawBackHighlight},
	{"IMAGE_ACHEESEMENTS_HOLE_TILE", DrawHoleTile},
	{"IMAGE_ACHEESEMENTS_TEBBICK", DrawLayer},
	{"IMAGE_ACHEESEMENTS_ORVANEL", DrawLayer},
	{"IMAGE_ACHEESEMENTS_MARLOON", DrawLayer},
	{"IMAGE_ACHEESEMENTS_QUISK", DrawLayer},
	{"IMAGE_ACHEESEMENTS_PIPE", DrawLayer},
	{"IMAGE_ACHEESEMENTS_DOBREL", DrawLayer},
	{"IMAGE_ACHEESEMENTS_CHINA", DrawFarSide},
	{"IMAGE_ACHEESEMENTS_MORE_ROCK", DrawMoreRock},
	{"IMAGE_ACHEESEMENTS_MORE_BUTTON*", DrawMoreButton},
	{"IMAGE_ACHEESEMENTS_TOP_BUTTON*", DrawMoreButton},
	{"IMAGE_ACHEESEMENTS_ICONS", DrawMedal},
};

} // namespace

std::span<const Recipe> AwardRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
