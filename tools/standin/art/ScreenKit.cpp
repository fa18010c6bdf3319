// The shapes the screens' recipes share; see ScreenKit.h.
#include "tools/standin/art/ScreenKit.h"

#include <algorithm>
#include <cmath>

namespace TarvonStandIn::Art
{

// The sheet is filled, stained and then edged, in that order, so the border covers the stains'
// ends. The same seed gives the same stains.
void Parchment(cairo_t* theCr, double theX, double theY, double theW, double theH, double theRadius,
	uint32_t theSeed)
{
	FillRoundedRect(theCr, theX, theY, theW, theH, theRadius, 0xF2E6C4u);
	cairo_save(theCr);
	RoundedRect(theCr, theX, theY, theW, theH, theRadius);
	// A stain's centre may fall close to the edge, so the clip cuts it to the rounded sheet. A
	// cairo clip can only shrink, so the restore below is what lets later drawing out of it.
	cairo_clip(theCr);
	// A few faint stains, the same on every run.
	for (int i = 0; i < 8; i++)
		FillEllipse(theCr, theX + Noise(theSeed, i, 0) * theW, theY + Noise(theSeed, i, 1) * theH,
			8 + 18 * Noise(theSeed, i, 2), 5 + 10 * Noise(theSeed, i, 3), 0xD8C898u, 0.25);
	cairo_restore(theCr);
	StrokeRoundedRect(theCr, theX + 1, theY + 1, theW - 2, theH - 2, theRadius, 0x9A7A48u, 2);
}

void Slab(cairo_t* theCr, double theX, double theY, double theW, double theH, uint32_t theRgb, bool isLit)
{
	const uint32_t aFill = isLit ? Shade(theRgb, 1.18) : theRgb;
	// Corners grow with the height up to 8: a slab 20 high gets 7, one 40 high gets 8 and not 14.
	const double r = std::min(theH * 0.35, 8.0);
	RoundedRect(theCr, theX, theY, theW, theH, r);
	FillPathVertical(theCr, theY, theY + theH, Shade(aFill, 1.12), Shade(aFill, 0.86));
	// FillPathVertical leaves its path in place, as Trophy relies on for its outline, so it is
	// dropped here before the rim is stroked.
	cairo_new_path(theCr);
	StrokeRoundedRect(theCr, theX + 1, theY + 1, theW - 2, theH - 2, r, isLit ? 0xFFE070u : Shade(theRgb, 0.45), 2);
}

// Only the path is built; the caller fills or strokes it. Corners alternate between theOuter and
// theInner, starting straight up, and theInner sets how sharp the points are.
void StarPath(cairo_t* theCr, double theCx, double theCy, double theOuter, double theInner)
{
	cairo_new_path(theCr);
	for (int i = 0; i < 10; i++)
	{
		const double anAngle = -M_PI / 2 + i * M_PI / 5;
		const double aR = i % 2 == 0 ? theOuter : theInner;
		cairo_line_to(theCr, theCx + aR * std::cos(anAngle), theCy + aR * std::sin(anAngle));
	}
	cairo_close_path(theCr);
}

void Trophy(cairo_t* theCr, double theX, double theY, double theW, double theH, uint32_t theRgb)
{
	const uint32_t aRim = Shade(theRgb, 0.55);
	const double cx = theX + theW / 2;
	// The handles, then the bowl over them.
	StrokeArc(theCr, theX + theW * 0.2, theY + theH * 0.25, theW * 0.14, M_PI * 0.5, M_PI * 1.5, aRim, theW * 0.07);
	StrokeArc(theCr, theX + theW * 0.8, theY + theH * 0.25, theW * 0.14, -M_PI * 0.5, M_PI * 0.5, aRim, theW * 0.07);
	cairo_new_path(theCr);
	cairo_move_to(theCr, theX + theW * 0.18, theY + theH * 0.06);
	cairo_line_to(theCr, theX + theW * 0.82, theY + theH * 0.06);
	// The side curves in to a neck 0.12 of the width across, the same width as the stem drawn
	// below it.
	cairo_curve_to(theCr, theX + theW * 0.82, theY + theH * 0.45, theX + theW * 0.62, theY + theH * 0.58, cx + theW * 0.06,
		theY + theH * 0.6);
	cairo_line_to(theCr, cx - theW * 0.06, theY + theH * 0.6);
	cairo_curve_to(theCr, theX + theW * 0.38, theY + theH * 0.58, theX + theW * 0.18, theY + theH * 0.45,
		theX + theW * 0.18, theY + theH * 0.06);
	cairo_close_path(theCr);
	FillPathVertical(theCr, theY, theY + theH * 0.6, Shade(theRgb, 1.25), Shade(theRgb, 0.85));
	SetColor(theCr, aRim);
	cairo_set_line_width(theCr, std::max(1.0, theW * 0.03));
	cairo_stroke(theCr);
	// The stem and the foot.
	cairo_rectangle(theCr, cx - theW * 0.06, theY + theH * 0.6, theW * 0.12, theH * 0.2);
	FillAndStroke(theCr, theRgb, aRim, std::max(1.0, theW * 0.02));
	FillRoundedRect(theCr, theX + theW * 0.26, theY + theH * 0.8, theW * 0.48, theH * 0.16, theH * 0.04, aRim);
	FillEllipse(theCr, theX + theW * 0.36, theY + theH * 0.2, theW * 0.06, theH * 0.1, 0xFFFFFFu, 0.6);
}

void ZombieHead(cairo_t* theCr, double cx, double cy, double r)
{
	Ball(theCr, cx, cy, r, 0x8AA888u);
	FillCircle(theCr, cx - r * 0.35, cy - r * 0.2, r * 0.22, 0xFFFFFFu);
	FillCircle(theCr, cx + r * 0.3, cy - r * 0.25, r * 0.18, 0xFFFFFFu);
	FillCircle(theCr, cx - r * 0.32, cy - r * 0.18, r * 0.08, 0x000000u);
	FillCircle(theCr, cx + r * 0.32, cy - r * 0.22, r * 0.07, 0x000000u);
	// The floor of 1 keeps the mouth visible on a very small head; the Trophy outlines do the
	// same.
	Line(theCr, cx - r * 0.4, cy + r * 0.4, cx + r * 0.4, cy + r * 0.35, 0x3A2A20u, std::max(1.0, r * 0.1));
}

// Sky down to theHorizon (a share of the height), a row of round trees on it and a lawn below.
void Landscape(const Cel& theCel, double theHorizon, uint32_t theSkyTop, uint32_t theSkyBottom, uint32_t theLawnTop,
	uint32_t theLawnBottom)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const uint32_t aSeed = NameSeed(theCel.mName);
	FillVertical(aCr, 0, 0, w, h * theHorizon, theSkyTop, theSkyBottom);
	// Fifteen trees at steps of a fourteenth of the width put the first and last centres on the
	// cel's two edges, leaving no bare end.
	for (int i = 0; i < 15; i++)
		FillCircle(aCr, i * w / 14.0, h * theHorizon, 32 + 18 * Noise(aSeed, i, 0),
			Mix(0x3E7A34u, 0x24501Eu, Noise(aSeed, i, 1)));
	// The lawn comes last to cover the lower halves of the trees, which are whole circles centred
	// on the horizon.
	FillVertical(aCr, 0, h * theHorizon, w, h * (1 - theHorizon), theLawnTop, theLawnBottom);
}

} // namespace TarvonStandIn::Art
