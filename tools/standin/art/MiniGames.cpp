// The recipes of the mini-games' own pictures: the slot machine that stands behind the seed bank
// with the frame laid over the bank at (189, -2), and the hammer of the whacking game. The frame
// lies over the packets the machine deals, so only its border is drawn and the packets under it
// show through.
#include "tools/standin/art/ScreenKit.h"

#include <cmath>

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
			FillCircle(aCr, x, y, 1.6, 0xFFF6D0u);
}

// The machine, in the frame of its reanimation: it stands 96 right of the bank and 20 above it,
// so the bank's x 0 is this picture's -96 and the screen's top its y 20. The cabinet runs behind
// the bank's packets, whose reels its dark window shows off, with a sun sign inside the frame's
// left end; the lever stands at its right, the knob inside the handle's box.
constexpr double kTop = 20;
constexpr double kBankX = -96;
constexpr uint32_t kCabinet = 0x4A2A6Au;
constexpr uint32_t kKnobRed = 0xE8281Eu;

void DrawSlotCabinet(cairo_t* theCr)
{
	// Down to y 80, above the line its advice is written on.
	RoundedRect(theCr, 2, kTop - 2, 370, 82, 10);
	FillAndStroke(theCr, kCabinet, kGold, 3);
	// The reels' window behind the packets (bank x 247 to 415, y 8 to 78).
	FillRoundedRect(theCr, kBankX + 242, kTop + 3, 180, 76, 5, 0x1E1430u);
	// Lamps along the left.
	for (int i = 0; i < 4; i++)
		FillCircle(theCr, 22 + i * 19, kTop + 14, 5, i % 2 == 0 ? 0xFFE070u : 0xFFF6D0u);
	FillRoundedRect(theCr, 12, kTop + 30, 76, 44, 6, 0x2E1A44u);
	for (int i = 0; i < 3; i++)
		FillRoundedRect(theCr, 18 + i * 24, kTop + 38, 16, 28, 3, 0xF8F4E8u);
	// The sun sign inside the frame's left end (bank x 193 to 245).
	const double aSunX = kBankX + 219;
	const double aSunY = kTop + 40;
	for (int i = 0; i < 8; i++)
	{
		const double a = i * 3.14159265358979 / 4;
		Line(theCr, aSunX + 13 * std::cos(a), aSunY + 13 * std::sin(a), aSunX + 20 * std::cos(a),
			aSunY + 20 * std::sin(a), 0xFFD84Au, 3);
	}
	FillCircle(theCr, aSunX, aSunY, 11, 0xFFD84Au);
}

// The lever: its hub on the cabinet's right side and the rod up to the red knob.
void DrawSlotLever(cairo_t* theCr)
{
	const double aHubX = kBankX + 480;
	const double aHubY = kTop + 62;
	FillRoundedRect(theCr, aHubX - 12, aHubY - 14, 24, 30, 5, 0x6A6E78u);
	Line(theCr, aHubX, aHubY, kBankX + 506, kTop + 14, 0xC8CCD4u, 5);
	FillCircle(theCr, kBankX + 506, kTop + 14, 10, kKnobRed);
	FillCircle(theCr, kBankX + 503, kTop + 11, 3, 0xFF9A8Au);
	FillCircle(theCr, aHubX, aHubY, 5, 0x2A2C30u);
}

void DrawSlotMachine(const Cel& theCel)
{
	DrawSlotCabinet(theCel.mCairo);
	DrawSlotLever(theCel.mCairo);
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
