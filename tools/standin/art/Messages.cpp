// The pictures messages are shown on: Revid Zuzo's and the tree's speech bubbles, whose text
// box the game wraps at (25, 6) from the bubble's corner, 233 x 144, with "click to continue"
// centred at (139, 140); the paper a note is written on, drawn at (80, 80) on the award screen;
// the small folded note a level drops on the lawn; and the zombies' note a lost level shows.
#include "tools/standin/art/ArtCanvas.h"
#include "tools/standin/art/Fonts.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace TarvonStandIn::Art
{

namespace
{

constexpr uint32_t kInk = 0x3A3A3Au;

// A white bubble round the text box, its tail to the left where the speaker stands; the store's
// bubble, over a busy background, casts a soft shadow. Both outlines are stroked before both
// shapes are filled, so the fills cover the outlines' inner halves where the shapes meet and the
// two read as one.
void DrawTalkBubble(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const double aLeft = 12.0;
	const double aBottom = h - 2.0;
	auto Body = [&] { RoundedRect(aCr, aLeft, 2.0, w - aLeft - 8.0, aBottom - 2.0, 14.0); };
	auto Tail = [&]
	{
		cairo_move_to(aCr, aLeft + 2.0, aBottom - 60.0);
		cairo_line_to(aCr, 1.5, aBottom - 6.0);
		cairo_line_to(aCr, aLeft + 2.0, aBottom - 22.0);
		cairo_close_path(aCr);
	};
	if (!Has(theCel, "BUBBLE2"))
	{
		cairo_save(aCr);
		cairo_translate(aCr, 4.0, 2.0);
		cairo_new_path(aCr);
		Body();
		SetColor(aCr, 0x000000u, 0.22);
		cairo_fill(aCr);
		cairo_restore(aCr);
	}
	SetColor(aCr, kInk);
	cairo_set_line_width(aCr, 3.0);
	cairo_set_line_join(aCr, CAIRO_LINE_JOIN_ROUND);
	cairo_new_path(aCr);
	Body();
	cairo_stroke(aCr);
	cairo_new_path(aCr);
	Tail();
	cairo_stroke(aCr);
	SetColor(aCr, 0xFFFFFFu);
	cairo_new_path(aCr);
	Body();
	cairo_fill(aCr);
	cairo_new_path(aCr);
	Tail();
	cairo_fill(aCr);
}

// Lined paper, a little yellowed, with a torn-looking edge and a shadow under it.
void DrawNotePaper(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const double aMargin = std::max(2.0, std::min(w, h) * 0.03);
	FillRoundedRect(aCr, aMargin + 3.0, aMargin + 4.0, w - 2.0 * aMargin - 3.0, h - 2.0 * aMargin - 4.0, 4.0,
		0x000000u, 0.25);
	cairo_new_path(aCr);
	const int aTeeth = std::max(4, static_cast<int>(w / 24.0));
	const uint32_t aSeed = NameSeed(theCel.mName);
	cairo_move_to(aCr, aMargin, aMargin);
	for (int i = 1; i <= aTeeth; i++)
		cairo_line_to(aCr, aMargin + (w - 2.0 * aMargin - 3.0) * i / aTeeth, aMargin + Noise(aSeed, i, 0) * aMargin);
	cairo_line_to(aCr, w - aMargin - 3.0, h - aMargin - 4.0);
	cairo_line_to(aCr, aMargin, h - aMargin - 4.0);
	cairo_close_path(aCr);
	SetColor(aCr, 0xFBF3D6u);
	cairo_fill_preserve(aCr);
	cairo_save(aCr);
	cairo_clip(aCr);
	const double aStep = std::max(6.0, h / 14.0);
	for (double y = aMargin + aStep * 1.5; y < h - aMargin - 6.0; y += aStep)
		Line(aCr, aMargin, y, w - aMargin - 3.0, y, 0x9CB8D8u, 1.0, 0.7);
	Line(aCr, aMargin + w * 0.08, aMargin, aMargin + w * 0.08, h - aMargin - 4.0, 0xD88080u, 1.0, 0.7);
	cairo_restore(aCr);
	SetColor(aCr, 0xB8A678u);
	cairo_set_line_width(aCr, 1.5);
	cairo_stroke(aCr);
}

// A folded note lying on the lawn, a few written lines showing.
void DrawSmallNote(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	cairo_save(aCr);
	cairo_translate(aCr, w / 2.0, h / 2.0);
	cairo_rotate(aCr, -0.15);
	FillRoundedRect(aCr, -w * 0.36 + 2.0, -h * 0.28 + 3.0, w * 0.72, h * 0.56, 2.0, 0x000000u, 0.25);
	cairo_new_path(aCr);
	cairo_rectangle(aCr, -w * 0.36, -h * 0.28, w * 0.72, h * 0.56);
	FillAndStroke(aCr, 0xFBF3D6u, 0xB8A678u, 1.2);
	for (int i = 0; i < 3; i++)
		Line(aCr, -w * 0.26, -h * 0.12 + i * h * 0.12, w * (i == 2 ? 0.12 : 0.2), -h * 0.12 + i * h * 0.12, kInk,
			1.4);
	// The fold across its corner.
	cairo_new_path(aCr);
	cairo_move_to(aCr, w * 0.2, -h * 0.28);
	cairo_line_to(aCr, w * 0.36, -h * 0.28);
	cairo_line_to(aCr, w * 0.36, -h * 0.1);
	cairo_close_path(aCr);
	FillAndStroke(aCr, 0xE2D6AEu, 0xB8A678u, 1.0);
	cairo_restore(aCr);
}

// The zombies' note over a lost level: the lined paper with their words in big dark red letters.
void DrawZombiesWonNote(const Cel& theCel)
{
	DrawNotePaper(theCel);
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const Words aWords { h * 0.2, w * 0.8, 0x8A1410u, 0xFBF3D6u, 1 };
	DrawWords(theCel.mCairo, "The zombies", w / 2.0, h * 0.3, aWords);
	DrawWords(theCel.mCairo, "ate your", w / 2.0, h * 0.52, aWords);
	DrawWords(theCel.mCairo, "brains!", w / 2.0, h * 0.74, aWords);
}

constexpr Recipe kRecipes[] = {
	{"IMAGE_STORE_SPEECHBUBBLE", DrawTalkBubble},
	{"IMAGE_STORE_SPEECHBUBBLE2", DrawTalkBubble},
	{"IMAGE_RIRIRA_NOTE", DrawNotePaper},
	{"IMAGE_RIRIRA_NOTE_SMALL", DrawSmallNote},
	{"IMAGE_REANIM_RIRIRASWON_RIRIRAS_WON", DrawZombiesWonNote},
};

} // namespace

std::span<const Recipe> MessageRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
