// The recipes of the widgets: the dialog frame's nine pieces and its header, the stone button's
// ends and middle, the check box, the slider, the edit box and the board's speed-up button. The
// frame's pieces are laid out by the dialog code edge to edge (corners, then middles repeated
// along each edge, the centre repeated inside), so every piece draws the same bands at the same
// distances from the outer edge it lies on, and the centre is one flat fill: laid out, the border
// runs on without a seam and the inside reads as one panel. The button's pieces join the same way
// along its length.
#include "tools/standin/art/ScreenKit.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace TarvonStandIn::Art
{

namespace
{

// The frame's colours from the outer edge in: a dark rim, a wooden band, a dark inner line,
// then the panel.
constexpr uint32_t kRim = 0x2A1E14u;
constexpr uint32_t kWood = 0x9A7448u;
constexpr uint32_t kInnerLine = 0x4A3420u;
constexpr uint32_t kPanel = 0x3C3448u;
constexpr double kRimWidth = 4;
constexpr double kWoodWidth = 5;
constexpr double kLineWidth = 2;
constexpr double kBorder = kRimWidth + kWoodWidth + kLineWidth;
constexpr double kCornerRadius = 10;

struct Edges
{
	bool mTop;
	bool mBottom;
	bool mLeft;
	bool mRight;
};

Edges EdgesOf(const Cel& theCel)
{
	return { Has(theCel, "_TOP"), Has(theCel, "BOTTOM"), Has(theCel, "LEFT"), Has(theCel, "RIGHT") };
}

// The rectangle left after taking theInset from each edge side of the piece (edges not on the
// frame's outside run on to the neighbour).
void InsetRect(cairo_t* theCr, const Cel& theCel, const Edges& theEdges, double theInset)
{
	const double x0 = theEdges.mLeft ? theInset : -1;
	const double y0 = theEdges.mTop ? theInset : -1;
	const double x1 = theEdges.mRight ? theCel.mWidth - theInset : theCel.mWidth + 1;
	const double y1 = theEdges.mBottom ? theCel.mHeight - theInset : theCel.mHeight + 1;
	// Rounded only at a true corner of the frame.
	const double r = std::max(1.0, kCornerRadius - theInset * 0.5);
	const double aTopLeft = theEdges.mTop && theEdges.mLeft ? r : 0;
	const double aTopRight = theEdges.mTop && theEdges.mRight ? r : 0;
	const double aBottomRight = theEdges.mBottom && theEdges.mRight ? r : 0;
	const double aBottomLeft = theEdges.mBottom && theEdges.mLeft ? r : 0;
	cairo_new_path(theCr);
	cairo_move_to(theCr, x0 + aTopLeft, y0);
	cairo_line_to(theCr, x1 - aTopRight, y0);
	if (aTopRight > 0)
		cairo_arc(theCr, x1 - aTopRight, y0 + aTopRight, aTopRight, -M_PI / 2, 0);
	cairo_line_to(theCr, x1, y1 - aBottomRight);
	if (aBottomRight > 0)
		cairo_arc(theCr, x1 - aBottomRight, y1 - aBottomRight, aBottomRight, 0, M_PI / 2);
	cairo_line_to(theCr, x0 + aBottomLeft, y1);
	if (aBottomLeft > 0)
		cairo_arc(theCr, x0 + aBottomLeft, y1 - aBottomLeft, aBottomLeft, M_PI / 2, M_PI);
	cairo_line_to(theCr, x0, y0 + aTopLeft);
	if (aTopLeft > 0)
		cairo_arc(theCr, x0 + aTopLeft, y0 + aTopLeft, aTopLeft, M_PI, 1.5 * M_PI);
	cairo_close_path(theCr);
}

// The bands from the piece's outer edges in, each a rectangle inside the last; pixel-sharp,
// so that neighbouring pieces meet without a soft seam.
void FillBands(const Cel& theCel, const Edges& theEdges)
{
	cairo_t* aCr = theCel.mCairo;
	const struct
	{
		double mInset;
		uint32_t mRgb;
	} kBands[] = { { 0, kRim }, { kRimWidth, kWood }, { kRimWidth + kWoodWidth, kInnerLine }, { kBorder, kPanel } };
	cairo_set_antialias(aCr, CAIRO_ANTIALIAS_NONE);
	for (const auto& aBand : kBands)
	{
		InsetRect(aCr, theCel, theEdges, aBand.mInset);
		SetColor(aCr, aBand.mRgb);
		cairo_fill(aCr);
	}
}

void DrawFramePiece(const Cel& theCel)
{
	const Edges anEdges = EdgesOf(theCel);
	FillBands(theCel, anEdges);
	// The tall foot of a dialog with buttons: a groove along its top where the buttons stand.
	if (Has(theCel, "BIGBOTTOM"))
		Line(theCel.mCairo, anEdges.mLeft ? kBorder : 0, 8, anEdges.mRight ? theCel.mWidth - kBorder : theCel.mWidth, 8,
			Shade(kPanel, 0.8), 2);
}

// The header: a wooden plaque standing on the frame's top edge, the dialog's title written
// under it by the game.
void DrawFrameHeader(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	FillRoundedRect(aCr, 4, h * 0.25, w - 8, h * 0.5, 6, kWood);
	StrokeRoundedRect(aCr, 4.5, h * 0.25 + 0.5, w - 9, h * 0.5 - 1, 6, kRim, 2);
	FillEllipse(aCr, w / 2, h / 2, w * 0.18, h * 0.1, 0x6AB040u);
	Line(aCr, w * 0.32, h / 2, w * 0.68, h / 2, 0x3A7A24u, 1.5);
}

// The stone button: rounded ends, a middle that repeats; pressed, it is darker and its shine is
// gone. The stone is dark, under a light rim, so that the green labels read on it.
void DrawButtonPiece(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const bool isDown = Has(theCel, "_DOWN_");
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	// The game writes the label in rows 13 to 26 of the button's 46 and lifts the board's menu
	// button 10 rows above the screen's top, so the stone lies in rows 10 to 36 only: round the
	// label, its rim still on the screen.
	const double aTop = std::min(10.0, h / 4);
	const double aBottom = std::min(36.0, h - 2);
	// Ends only a little round, so that a label may reach near the button's sides.
	const double r = std::min({ w - 2.0, (aBottom - aTop) / 2, 7.0 });
	const bool isLeft = Has(theCel, "LEFT");
	const bool isRight = Has(theCel, "RIGHT");
	const double x0 = isLeft ? 2 : -1;
	const double x1 = isRight ? w - 2 : w + 1;
	cairo_new_path(aCr);
	if (isLeft)
	{
		cairo_arc(aCr, x0 + r, aTop + r, r, M_PI, 1.5 * M_PI);
		cairo_line_to(aCr, x1, aTop);
		cairo_line_to(aCr, x1, aBottom);
		cairo_arc(aCr, x0 + r, aBottom - r, r, 0.5 * M_PI, M_PI);
	}
	else if (isRight)
	{
		cairo_move_to(aCr, x0, aTop);
		cairo_arc(aCr, x1 - r, aTop + r, r, 1.5 * M_PI, 2 * M_PI);
		cairo_arc(aCr, x1 - r, aBottom - r, r, 0, 0.5 * M_PI);
		cairo_line_to(aCr, x0, aBottom);
	}
	else
		cairo_rectangle(aCr, x0, aTop, x1 - x0, aBottom - aTop);
	cairo_close_path(aCr);
	const uint32_t aStone = isDown ? 0x2E2C34u : 0x403E48u;
	FillPathVertical(aCr, aTop, aBottom, Shade(aStone, isDown ? 0.9 : 1.1), Shade(aStone, isDown ? 1.1 : 0.75));
	SetColor(aCr, 0x9A96A8u);
	cairo_set_line_width(aCr, 2);
	cairo_stroke(aCr);
}

// The options' check boxes are 46 x 45 widgets drawing the picture from their top left, 31 rows
// apart in play with their labels' baselines 22 rows down, so the box is a 26-pixel square in
// the top left corner of the picture, beside its label and clear of the next box.
constexpr double kCheckboxWidget = 45;
constexpr double kCheckboxSide = 26;

void DrawCheckbox(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double s = std::min({ double(theCel.mWidth), double(theCel.mHeight), kCheckboxWidget });
	const double aSide = std::min(kCheckboxSide, s * 0.76);
	const double x = std::min(4.0, s * 0.12);
	const double y = std::min(3.0, s * 0.12);
	const bool isChecked = Has(theCel, "CHECKBOX1");
	FillRoundedRect(aCr, x, y, aSide, aSide, s * 0.1, isChecked ? 0xDCF0C8u : 0xF4EEDCu);
	StrokeRoundedRect(aCr, x, y, aSide, aSide, s * 0.1, 0x3A2E1Eu, std::max(1.5, s * 0.06));
	if (isChecked)
	{
		cairo_new_path(aCr);
		cairo_move_to(aCr, x + aSide * 0.2, y + aSide * 0.55);
		cairo_line_to(aCr, x + aSide * 0.42, y + aSide * 0.78);
		cairo_line_to(aCr, x + aSide * 0.85, y + aSide * 0.22);
		SetColor(aCr, 0x2E8A24u);
		cairo_set_line_width(aCr, std::max(2.0, aSide * 0.15));
		cairo_stroke(aCr);
	}
}

// The slider's groove across its slot, and its knob.
void DrawSliderSlot(const Cel& theCel)
{
	const double h = theCel.mHeight;
	FillRoundedRect(theCel.mCairo, 1, h * 0.25, theCel.mWidth - 2, h * 0.5, h * 0.25, 0x2A2430u);
	StrokeRoundedRect(theCel.mCairo, 1, h * 0.25, theCel.mWidth - 2, h * 0.5, h * 0.25, 0x8A8498u, 1);
}

// The knob is drawn centred on the slot's middle line, so it is a ball little taller than the slot.
void DrawSliderKnob(const Cel& theCel)
{
	const double r = std::min(std::min(theCel.mWidth, theCel.mHeight) * 0.4, 11.0);
	Ball(theCel.mCairo, theCel.mWidth / 2.0, theCel.mHeight / 2.0, r, 0xC8A050u);
}

// The edit box: a dark field with a light rim, since the game writes the typed text near-white
// and its caret white. The game lays the box from 4 pixels above its
// text field, where the name dialog's text line still reaches down with its descenders, so the
// top band stays clear for 6 rows and the box begins 2 pixels inside the field's top edge.
constexpr double kEditBoxClearTop = 6;

void DrawEditBox(const Cel& theCel)
{
	// The rim's stroke reaches a pixel to each side of its path.
	const double aTop = kEditBoxClearTop + 1;
	const double aHeight = theCel.mHeight - 1 - aTop;
	FillRoundedRect(theCel.mCairo, 1, aTop, theCel.mWidth - 2, aHeight, 3, 0x1A1420u);
	StrokeRoundedRect(theCel.mCairo, 1, aTop, theCel.mWidth - 2, aHeight, 3, 0xC8B48Au, 2);
}

// The board's speed-up button in its 46-pixel-high click box at (720, 28): a dark round plate
// with two arrowheads pointing on, lit yellow while the game runs fast.
void DrawFastButton(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const bool isLit = IsLit(theCel);
	const double cx = theCel.mWidth / 2.0;
	const double cy = 23;
	const double r = std::min(cx, cy) - 2;
	Ellipse(aCr, cx, cy, r, r);
	FillAndStroke(aCr, isLit ? 0x8A6A10u : 0x3A3A46u, 0x141418u, 2.5);
	const uint32_t anArrow = isLit ? 0xFFE040u : 0xD8D8E0u;
	for (const double aLeft : { cx - r * 0.55, cx - r * 0.05 })
	{
		cairo_new_path(aCr);
		cairo_move_to(aCr, aLeft, cy - r * 0.45);
		cairo_line_to(aCr, aLeft + r * 0.55, cy);
		cairo_line_to(aCr, aLeft, cy + r * 0.45);
		cairo_close_path(aCr);
		SetColor(aCr, anArrow);
		cairo_fill(aCr);
	}
}

// The options panel: one picture with the frame's bands round its edge and the panel inside,
// which holds a pale slate board: the game writes the options' labels in a greyish blue that
// reads on a light ground only, at 4.5 to 1 on this near-white one.
constexpr uint32_t kOptionsBoard = 0xF6F4FAu;
constexpr double kOptionsBoardInset = 16;

void DrawOptionsPanel(const Cel& theCel)
{
	FillBands(theCel, { true, true, true, true });
	const double aSide = kBorder + kOptionsBoardInset;
	FillRoundedRect(theCel.mCairo, aSide, aSide, theCel.mWidth - 2 * aSide, theCel.mHeight - 2 * aSide, 8,
		kOptionsBoard);
}

// The options' wide back button: a dark stone slab under the game's green label, darker and
// without its shine when pressed.
void DrawBackSlab(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const bool isDown = Has(theCel, "BUTTON2");
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const uint32_t aStone = isDown ? 0x2A2630u : 0x45404Eu;
	FillRoundedRect(aCr, 2, 2, w - 4, h - 4, h * 0.3, aStone);
	if (!isDown)
		FillRoundedRect(aCr, 10, 6, w - 20, h * 0.3, h * 0.15, Shade(aStone, 1.3));
	StrokeRoundedRect(aCr, 2, 2, w - 4, h - 4, h * 0.3, 0x141018u, 3);
}

constexpr Recipe kRecipes[] = {
	{ "IMAGE_OPTIONS_MENUBACK", DrawOptionsPanel },
	{ "IMAGE_OPTIONS_BACKTOGAMEBUTTON*", DrawBackSlab },
	{ "IMAGE_DIALOG_HEADER", DrawFrameHeader },
	{ "IMAGE_DIALOG_*", DrawFramePiece },
	{ "IMAGE_BUTTON_*", DrawButtonPiece },
	{ "IMAGE_OPTIONS_CHECKBOX*", DrawCheckbox },
	{ "IMAGE_OPTIONS_SLIDERSLOT", DrawSliderSlot },
	{ "IMAGE_OPTIONS_SLIDERKNOB*", DrawSliderKnob },
	{ "IMAGE_EDITBOX", DrawEditBox },
	{ "IMAGE_FASTBUTTON*", DrawFastButton },
};

} // namespace

std::span<const Recipe> WidgetRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
