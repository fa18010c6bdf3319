// The few shapes the screens' recipes share (art/Screens.cpp, Almanac.cpp, Challenge.cpp,
// Credits.cpp, Avatar.cpp, QuickPlay.cpp, TreeOfWisdom.cpp): reading a picture's form from its
// name, parchment and wooden slabs, a five-pointed star, a trophy cup, a zombie's head and a
// garden under the sky, so that each screen's file holds only its own pictures.
#pragma once
#include "tools/standin/art/ArtCanvas.h"

#include <string_view>

namespace TarvonStandIn::Art
{

// Highlighted, pressed or hovered forms of a picture.
inline bool IsLit(const Cel& theCel)
{
	return Has(theCel, "HIGHLIGHT") || Has(theCel, "PRESS") || Has(theCel, "OPTIONS2") || Has(theCel, "HELP2") ||
		Has(theCel, "QUIT2") || Has(theCel, "GLOW") || Has(theCel, "_OVER");
}

// A sheet of parchment with a darker edge, filling the rectangle.
void Parchment(cairo_t* theCr, double theX, double theY, double theW, double theH, double theRadius,
	uint32_t theSeed);

// A rounded slab for a button the game writes its label on: light when lit, with a rim.
void Slab(cairo_t* theCr, double theX, double theY, double theW, double theH, uint32_t theRgb, bool isLit);

// A star of five points round (theCx, theCy), as a path.
void StarPath(cairo_t* theCr, double theCx, double theCy, double theOuter, double theInner);

// A cup on a foot, filling theW x theH from (theX, theY), in theRgb with a darker rim.
void Trophy(cairo_t* theCr, double theX, double theY, double theW, double theH, uint32_t theRgb);

// Sky down to theHorizon (a share of the cel's height), a row of round trees on it and a lawn
// below.
void Landscape(const Cel& theCel, double theHorizon, uint32_t theSkyTop, uint32_t theSkyBottom, uint32_t theLawnTop,
	uint32_t theLawnBottom);

// A zombie's round head with its eyes and mouth, of radius r round (cx, cy).
void ZombieHead(cairo_t* theCr, double cx, double cy, double r);

} // namespace TarvonStandIn::Art
