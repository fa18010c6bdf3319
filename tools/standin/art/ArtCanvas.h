// The drawing layer of the stand-in pictures: Cairo image surfaces that become the set's images,
// and the few shapes every family uses (discs, balls with a shine, glows, rounded boxes, soft
// puffs) so that recipes stay short. Colours are 0xRRGGBB with a separate opacity.
#pragma once
#include "framework/ImageLib.h"
#include "tools/standin/StandIn.h"
#include "tools/standin/art/ArtRecipes.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string_view>

namespace TarvonStandIn::Art
{

// Whether the picture's name holds the word: recipes tell a picture's forms apart by their names.
inline bool Has(const Cel& theCel, std::string_view theWord)
{
	return theCel.mName.find(theWord) != std::string_view::npos;
}

// The picture of an image drawn by its recipe, cel by cel, in its shape; null without a recipe.
std::unique_ptr<ImageLib::Image> DrawPicture(std::string_view theName, const ImageShape& theShape);

// Colours.
uint32_t Mix(uint32_t theA, uint32_t theB, double theT);
// theRgb scaled towards black (below 1) or white (above 1).
uint32_t Shade(uint32_t theRgb, double theFactor);
void SetColor(cairo_t* theCr, uint32_t theRgb, double theAlpha = 1.0);

// A value in [0, 1) from a seed and two integers, the same on every run.
double Noise(uint32_t theSeed, int theA, int theB);
// A seed of a picture's own, from its id.
uint32_t NameSeed(std::string_view theName);

// Paths.
void RoundedRect(cairo_t* theCr, double theX, double theY, double theW, double theH, double theR);
void Ellipse(cairo_t* theCr, double theCx, double theCy, double theRx, double theRy);

// Filled shapes; the outline variants stroke the same path in theLine colour.
void FillCircle(cairo_t* theCr, double theCx, double theCy, double theR, uint32_t theRgb, double theAlpha = 1.0);
void FillEllipse(cairo_t* theCr, double theCx, double theCy, double theRx, double theRy, uint32_t theRgb,
	double theAlpha = 1.0);
void FillRoundedRect(cairo_t* theCr, double theX, double theY, double theW, double theH, double theR, uint32_t theRgb,
	double theAlpha = 1.0);
void StrokeRoundedRect(cairo_t* theCr, double theX, double theY, double theW, double theH, double theR, uint32_t theRgb,
	double theWidth);
// Strokes the arc round (theCx, theCy) from angle theFrom to theTo.
void StrokeArc(cairo_t* theCr, double theCx, double theCy, double theR, double theFrom, double theTo, uint32_t theRgb,
	double theWidth, double theAlpha = 1.0);
// Fills the current path in theFill and strokes it in theLine.
void FillAndStroke(cairo_t* theCr, uint32_t theFill, uint32_t theLine, double theWidth);
// A ball: theRgb lit from the upper left, a darker rim and a small shine.
void Ball(cairo_t* theCr, double theCx, double theCy, double theR, uint32_t theRgb);
// Light falling off from theRgb at the centre to nothing at theR.
void Glow(cairo_t* theCr, double theCx, double theCy, double theR, uint32_t theRgb, double theAlpha);
// A vertical gradient from theTop to theBottom over the rectangle.
void FillVertical(cairo_t* theCr, double theX, double theY, double theW, double theH, uint32_t theTop,
	uint32_t theBottom);
// The current path filled with a vertical gradient from theTopRgb at theTop to theBottomRgb at
// theBottom; the path is kept.
void FillPathVertical(cairo_t* theCr, double theTop, double theBottom, uint32_t theTopRgb, uint32_t theBottomRgb);
// A line of theWidth in theRgb.
void Line(cairo_t* theCr, double theX0, double theY0, double theX1, double theY1, uint32_t theRgb, double theWidth,
	double theAlpha = 1.0);

} // namespace TarvonStandIn::Art
