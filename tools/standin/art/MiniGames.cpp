// The recipes of the mini-games' own pictures: the slot machine that stands over the seed bank
// with the frame laid over the bank at (189, -2), and the hammer of the whacking game. The frame
// lies over the packets the machine deals, so only its border is drawn and the packets under it
// show through.
#include "tools/standin/art/ScreenKit.h"

#include <algorithm>

namespace TarvonStandIn::Art
{

namespace
{

constexpr uint32_t kGold = 0xE0B030u;
constexpr uint32_t kGoldDark = 0x7A5A10u;
// The frame's border is this wide; everything inside it stays clear.
constexpr double kFrameBorder = 4;

void DrawSlotFrame(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	RoundedRect(aCr, 0, 0, w, h, 5);
	cairo_rectangle(aCr, kFrameBorder, kFrameBorder, w - 2 * kFrameBorder, h - 2 * kFrameBorder);
	cairo_set_fill_rule(aCr, CAIRO_FILL_RULE_EVEN_ODD);
	SetColor(aCr, kGold);
	cairo_fill(aCr);
	StrokeRoundedRect(aCr, 0.5, 0.5, w - 1, h - 1, 5, kGoldDark, 1);
	// Lights at the corners, in the border.
	for (const double x : { kFrameBorder / 2, w - kFrameBorder / 2 })
		for (const double y : { kFrameBorder / 2, h - kFrameBorder / 2 })
			FillCircle(aCr, x, y, 1.6, 0xFF4A30u);
}

// The machine: a red cabinet with three reels behind glass and a lever with a ball at its right.
void DrawSlotMachine(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const double aBody = w * 0.8;
	RoundedRect(aCr, 1, h * 0.12, aBody - 2, h * 0.86, 4);
	FillAndStroke(aCr, 0xC83A30u, 0x5A1410u, 1.5);
	FillRoundedRect(aCr, 3, h * 0.3, aBody - 6, h * 0.34, 2, 0xF8F4E8u);
	for (int i = 1; i < 3; i++)
		Line(aCr, 3 + i * (aBody - 6) / 3, h * 0.3, 3 + i * (aBody - 6) / 3, h * 0.64, 0x8A8A8Au, 1);
	const uint32_t kSigns[] = { 0xE0B030u, 0x3AA040u, 0x3A6AC8u };
	for (int i = 0; i < 3; i++)
		FillCircle(aCr, 3 + (i + 0.5) * (aBody - 6) / 3, h * 0.47, std::min(w, h) * 0.07, kSigns[i]);
	Line(aCr, aBody + 1, h * 0.6, w - 2, h * 0.25, 0x9A9AA4u, 2);
	FillCircle(aCr, w - 3, h * 0.2, 2.5, 0xE03020u);
}

// The hammer: a wooden handle down from a grey iron head at the top.
void DrawHammer(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	RoundedRect(aCr, w * 0.42, h * 0.28, w * 0.16, h * 0.7, 2);
	FillAndStroke(aCr, 0xB8864Au, 0x5A3A1Au, 1);
	RoundedRect(aCr, 2, 2, w - 4, h * 0.3, 3);
	FillPathVertical(aCr, 2, 2 + h * 0.3, 0xA8ACB4u, 0x5A5E66u);
	SetColor(aCr, 0x2A2C30u);
	cairo_set_line_width(aCr, 1.5);
	cairo_stroke(aCr);
}

constexpr Recipe kRecipes[] = {
	{ "IMAGE_SLOTMACHINE_OVERLAY", DrawSlotFrame },
	{ "IMAGE_REANIM_SLOTMACHINE_BODY", DrawSlotMachine },
	{ "IMAGE_REANIM_HAMMER_BODY", DrawHammer },
};

} // namespace

std::span<const Recipe> MiniGameRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
