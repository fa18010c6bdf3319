// The help screen's note: the written how-to-play of the string table, in ink on a transparent
// picture that the screen lays at (131, 132) over the paper at (80, 80). The first line is the
// heading; each line is centred and shrunk to the picture's width when it would not fit. The
// text is set with Cairo's own font selection (the system's sans face) without hinting, so the
// same fonts give the same pixels on every run.
#include "tools/standin/art/ArtCanvas.h"

#include "tools/standin/StandInStrings.h"

#include <algorithm>
#include <string>

namespace TarvonStandIn::Art
{

namespace
{

constexpr uint32_t kInk = 0x2A2440u;
constexpr double kHeadingSize = 32.0;
constexpr double kLineSize = 23.0;

void SetFont(cairo_t* theCr, bool isHeading, double theSize)
{
	cairo_select_font_face(theCr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
		isHeading ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
	cairo_set_font_size(theCr, theSize);
}

void DrawHelpNote(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	cairo_font_options_t* anOptions = cairo_font_options_create();
	cairo_font_options_set_antialias(anOptions, CAIRO_ANTIALIAS_GRAY);
	cairo_font_options_set_hint_style(anOptions, CAIRO_HINT_STYLE_NONE);
	cairo_font_options_set_hint_metrics(anOptions, CAIRO_HINT_METRICS_OFF);
	cairo_set_font_options(aCr, anOptions);
	cairo_font_options_destroy(anOptions);

	const std::span<const char* const> aLines = StandInHelpNote();
	if (aLines.empty())
		return;
	const double aWidth = theCel.mWidth - 16.0;
	// The heading, a gap, then the lines spread over the rest of the height.
	const double aLineStep = (theCel.mHeight - kHeadingSize * 1.9) / std::max<size_t>(aLines.size() - 1, 1);
	double aBaseline = kHeadingSize;
	for (size_t i = 0; i < aLines.size(); i++)
	{
		const bool isHeading = i == 0;
		double aSize = isHeading ? kHeadingSize : std::min(kLineSize, aLineStep * 0.8);
		SetFont(aCr, isHeading, aSize);
		cairo_text_extents_t anExtents;
		cairo_text_extents(aCr, aLines[i], &anExtents);
		if (anExtents.x_advance > aWidth)
		{
			aSize *= aWidth / anExtents.x_advance;
			SetFont(aCr, isHeading, aSize);
			cairo_text_extents(aCr, aLines[i], &anExtents);
		}
		cairo_move_to(aCr, (theCel.mWidth - anExtents.x_advance) / 2.0, aBaseline);
		SetColor(aCr, isHeading ? 0x7A2A10u : kInk);
		cairo_show_text(aCr, aLines[i]);
		aBaseline += isHeading ? kHeadingSize * 0.9 + aLineStep * 0.5 : aLineStep;
	}
}

constexpr Recipe kRecipes[] = {
	{"IMAGE_RIRIRA_NOTE_HELP", DrawHelpNote},
};

} // namespace

std::span<const Recipe> HelpRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
