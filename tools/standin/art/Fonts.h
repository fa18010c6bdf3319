// Words drawn into the stand-in pictures with the same free face the image fonts are rendered
// from, so that a picture standing for a word or a name reads as well as the game's text.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string_view>

namespace TarvonStandIn::Art
{

struct Words
{
	// Line height in pixels; the text shrinks below it to fit mMaxWidth.
	double mHeight;
	double mMaxWidth;
	uint32_t mRgb;
	// A dark edge of mEdge pixels round every letter (0: none), in mEdgeRgb.
	uint32_t mEdgeRgb = 0x000000u;
	int mEdge = 0;
	bool mBold = true;
};

// Writes theText centred on (theCx, theCy). Nothing is drawn when the face cannot be read (the
// fonts, made from the same face, then fail the set with the reason).
void DrawWords(cairo_t* theCr, std::string_view theText, double theCx, double theCy, const Words& theWords);

} // namespace TarvonStandIn::Art
