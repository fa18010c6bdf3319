// The Cairo drawing layer: a picture is one ARGB image surface, each cel drawn by its recipe with
// the origin moved to the cel and a clip to it, then turned from Cairo's premultiplied pixels into
// the image library's straight ones. Cairo draws the same bytes for the same calls on one library
// version, so the set stays the same from run to run.
#include "tools/standin/art/ArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace TarvonStandIn::Art
{

namespace
{

// Draws pictures through Cairo and holds the shape helpers the recipes call. DrawPicture finds the
// recipe, runs it once per cel on one shared surface, then passes the pixels through ToImage and
// BleedIntoTransparent, in that order, since the bleed weighs straight colours by their opacity.
// The fill and stroke helpers mostly start a new path and consume it; RoundedRect and Ellipse only
// append to the path, and FillAndStroke and FillPathVertical work on the path the caller has
// built. Colours, line widths and caps set by a helper stay in the context until DrawPicture
// restores it after the cel.
double Channel(uint32_t theRgb, int theShift)
{
	return static_cast<double>((theRgb >> theShift) & 0xFFu) / 255.0;
}

void AddStop(cairo_pattern_t* thePattern, double theOffset, uint32_t theRgb, double theAlpha)
{
	cairo_pattern_add_color_stop_rgba(thePattern, theOffset, Channel(theRgb, 16), Channel(theRgb, 8),
		Channel(theRgb, 0), theAlpha);
}

// Cairo's premultiplied 0xAARRGGBB rows into a straight image.
std::unique_ptr<ImageLib::Image> ToImage(cairo_surface_t* theSurface, int theWidth, int theHeight)
{
	// Pending drawing must reach the pixel memory before it is read directly.
	cairo_surface_flush(theSurface);
	const unsigned char* aData = cairo_image_surface_get_data(theSurface);
	const int aStride = cairo_image_surface_get_stride(theSurface);
	auto anImage = std::make_unique<ImageLib::Image>();
	anImage->mWidth = theWidth;
	anImage->mHeight = theHeight;
	anImage->mBits = new uint32_t[static_cast<size_t>(theWidth) * static_cast<size_t>(theHeight)];
	for (int y = 0; y < theHeight; y++)
	{
		// The stride is in bytes and may exceed four times the width, so rows are stepped on the
		// byte pointer before the cast.
		const auto* aRow = reinterpret_cast<const uint32_t*>(aData + static_cast<ptrdiff_t>(y) * aStride);
		uint32_t* anOut = anImage->mBits + static_cast<size_t>(y) * static_cast<size_t>(theWidth);
		for (int x = 0; x < theWidth; x++)
		{
			const uint32_t aPixel = aRow[x];
			const uint32_t anAlpha = aPixel >> 24;
			// Keeps the division below away from zero; a fully transparent pixel has no colour to
			// recover.
			if (anAlpha == 0)
			{
				anOut[x] = 0;
				continue;
			}
			uint32_t aStraight = anAlpha << 24;
			for (int aShift : {16, 8, 0})
			{
				// Undoes the premultiplying, rounded to nearest: value 64 at opacity 128 gives
				// (16320 + 64) / 128 = 128. The cap keeps a channel from spilling into the next
				// one.
				const uint32_t aValue = (aPixel >> aShift) & 0xFFu;
				aStraight |= std::min(255u, (aValue * 255u + anAlpha / 2u) / anAlpha) << aShift;
			}
			anOut[x] = aStraight;
		}
	}
	return anImage;
}

// Gives each transparent pixel beside a drawn one the colour of its drawn neighbours (weighted
// by their opacity), still transparent. A filtered sample between the two then mixes the drawn
// colour with itself instead of with black, so edges get no dark rim.
void BleedIntoTransparent(ImageLib::Image& theImage)
{
	const int aWidth = theImage.mWidth;
	const int aHeight = theImage.mHeight;
	uint32_t* aBits = theImage.mBits;
	auto At = [aBits, aWidth](int x, int y) -> uint32_t& { return aBits[static_cast<size_t>(y) * aWidth + x]; };
	// Working in place is sound because a filled pixel keeps opacity 0 and so weighs nothing for
	// its neighbours. The colour therefore spreads one pixel and no further, whatever the scan
	// order.
	for (int y = 0; y < aHeight; y++)
		for (int x = 0; x < aWidth; x++)
		{
			if ((At(x, y) >> 24) != 0)
				continue;
			uint32_t aSum[3] = {0, 0, 0};
			uint32_t aWeight = 0;
			for (int dy = -1; dy <= 1; dy++)
				for (int dx = -1; dx <= 1; dx++)
				{
					const int nx = x + dx;
					const int ny = y + dy;
					if (nx < 0 || ny < 0 || nx >= aWidth || ny >= aHeight)
						continue;
					const uint32_t aPixel = At(nx, ny);
					const uint32_t anAlpha = aPixel >> 24;
					aSum[0] += ((aPixel >> 16) & 0xFFu) * anAlpha;
					aSum[1] += ((aPixel >> 8) & 0xFFu) * anAlpha;
					aSum[2] += (aPixel & 0xFFu) * anAlpha;
					aWeight += anAlpha;
				}
			// No opacity bits are set, so the pixel stays invisible. Pure red at opacity 255
			// beside pure blue at 85 gives a weight of 340, red 191 and blue 64. Without a drawn
			// neighbour the weight is 0 and the pixel is left alone.
			if (aWeight != 0)
				At(x, y) = (aSum[0] + aWeight / 2) / aWeight << 16 | (aSum[1] + aWeight / 2) / aWeight << 8 |
					(aSum[2] + aWeight / 2) / aWeight;
		}
}

} // namespace

std::unique_ptr<ImageLib::Image> DrawPicture(std::string_view theName, const ImageShape& theShape)
{
	const Recipe* aRecipe = FindRecipe(theName);
	if (aRecipe == nullptr)
		return nullptr;
	const int aWidth = theShape.mCelWidth * theShape.mCols;
	const int aHeight = theShape.mCelHeight * theShape.mRows;
	cairo_surface_t* aSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, aWidth, aHeight);
	cairo_t* aCr = cairo_create(aSurface);
	for (int aRow = 0; aRow < theShape.mRows; aRow++)
		for (int aCol = 0; aCol < theShape.mCols; aCol++)
		{
			// The save and restore pair undoes the move, the clip and settings a recipe leaves
			// behind, such as the even-odd fill rule, before the next cel.
			cairo_save(aCr);
			cairo_translate(aCr, aCol * theShape.mCelWidth, aRow * theShape.mCelHeight);
			cairo_rectangle(aCr, 0, 0, theShape.mCelWidth, theShape.mCelHeight);
			cairo_clip(aCr);
			// Cels are numbered row by row: with 4 columns, row 1 and column 2 give 1 * 4 + 2 = 6.
			aRecipe->mDraw({aCr, theName, aRow * theShape.mCols + aCol, aRow, aCol, theShape.mCelWidth,
				theShape.mCelHeight, theShape.mRows, theShape.mCols});
			cairo_restore(aCr);
		}
	// The surface holds its own reference and outlives the context; it is released only after
	// ToImage has copied its pixels.
	cairo_destroy(aCr);
	std::unique_ptr<ImageLib::Image> anImage = ToImage(aSurface, aWidth, aHeight);
	cairo_surface_destroy(aSurface);
	BleedIntoTransparent(*anImage);
	return anImage;
}

// Blends channel by channel, theT 0 giving theA and 1 giving theB: black and white at 0.5 give
// 0x808080. The result is clamped per channel, and its top byte is zero.
uint32_t Mix(uint32_t theA, uint32_t theB, double theT)
{
	uint32_t aResult = 0;
	for (int aShift : {16, 8, 0})
	{
		const double aValue = Channel(theA, aShift) * (1.0 - theT) + Channel(theB, aShift) * theT;
		aResult |= static_cast<uint32_t>(std::lround(std::clamp(aValue, 0.0, 1.0) * 255.0)) << aShift;
	}
	return aResult;
}

uint32_t Shade(uint32_t theRgb, double theFactor)
{
	// A factor of 0.8 keeps 80% of the colour, and 1.2 goes 20% of the way to white. At 0 or below
	// the result is black, at 2 or above white.
	return theFactor < 1.0 ? Mix(0x000000u, theRgb, std::max(theFactor, 0.0))
						   : Mix(theRgb, 0xFFFFFFu, std::min(theFactor - 1.0, 1.0));
}

void SetColor(cairo_t* theCr, uint32_t theRgb, double theAlpha)
{
	cairo_set_source_rgba(theCr, Channel(theRgb, 16), Channel(theRgb, 8), Channel(theRgb, 0), theAlpha);
}

double Noise(uint32_t theSeed, int theA, int theB)
{
	// Unsigned arithmetic wraps by definition, which makes the value repeatable. Changing a
	// constant moves everything the recipes scatter with it.
	uint32_t aHash =
		theSeed * 0x9E3779B1u ^ static_cast<uint32_t>(theA) * 0x85EBCA77u ^ static_cast<uint32_t>(theB) * 0xC2B2AE3Du;
	aHash ^= aHash >> 15;
	aHash *= 0x2C1B3C6Du;
	aHash ^= aHash >> 12;
	aHash *= 0x297A2D39u;
	aHash ^= aHash >> 15;
	// The top 24 bits over 2^24 keep the result strictly below 1.
	return static_cast<double>(aHash >> 8) / static_cast<double>(1u << 24);
}

uint32_t NameSeed(std::string_view theName)
{
	// This is the 32-bit FNV-1a hash. The cast to an unsigned byte gives the same seed whether
	// char is signed or not.
	uint32_t aHash = 2166136261u;
	for (char aChar : theName)
		aHash = (aHash ^ static_cast<uint8_t>(aChar)) * 16777619u;
	return aHash;
}

void RoundedRect(cairo_t* theCr, double theX, double theY, double theW, double theH, double theR)
{
	// The radius is capped at half the shorter side, so a 10 x 4 box asked for radius 6 gets 2.
	const double aR = std::min({theR, theW / 2.0, theH / 2.0});
	// A new sub-path avoids a stray line from the current point and keeps earlier shapes, so a
	// caller can combine outlines, for example to cut a hole. Cairo joins the four arcs with the
	// straight sides.
	cairo_new_sub_path(theCr);
	cairo_arc(theCr, theX + theW - aR, theY + aR, aR, -M_PI / 2.0, 0.0);
	cairo_arc(theCr, theX + theW - aR, theY + theH - aR, aR, 0.0, M_PI / 2.0);
	cairo_arc(theCr, theX + aR, theY + theH - aR, aR, M_PI / 2.0, M_PI);
	cairo_arc(theCr, theX + aR, theY + aR, aR, M_PI, 1.5 * M_PI);
	cairo_close_path(theCr);
}

void Ellipse(cairo_t* theCr, double theCx, double theCy, double theRx, double theRy)
{
	cairo_save(theCr);
	cairo_translate(theCr, theCx, theCy);
	// A zero scale would put the context into an error state, hence the small floor on both radii.
	cairo_scale(theCr, std::max(theRx, 0.01), std::max(theRy, 0.01));
	cairo_new_sub_path(theCr);
	cairo_arc(theCr, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
	// The finished path survives the restore, while the scale does not, so a later stroke keeps an
	// even width.
	cairo_restore(theCr);
}

void FillCircle(cairo_t* theCr, double theCx, double theCy, double theR, uint32_t theRgb, double theAlpha)
{
	FillEllipse(theCr, theCx, theCy, theR, theR, theRgb, theAlpha);
}

void FillEllipse(cairo_t* theCr, double theCx, double theCy, double theRx, double theRy, uint32_t theRgb,
	double theAlpha)
{
	cairo_new_path(theCr);
	Ellipse(theCr, theCx, theCy, theRx, theRy);
	SetColor(theCr, theRgb, theAlpha);
	cairo_fill(theCr);
}

void FillRoundedRect(cairo_t* theCr, double theX, double theY, double theW, double theH, double theR, uint32_t theRgb,
	double theAlpha)
{
	cairo_new_path(theCr);
	RoundedRect(theCr, theX, theY, theW, theH, theR);
	SetColor(theCr, theRgb, theAlpha);
	cairo_fill(theCr);
}

void StrokeRoundedRect(cairo_t* theCr, double theX, double theY, double theW, double theH, double theR, uint32_t theRgb,
	double theWidth)
{
	cairo_new_path(theCr);
	RoundedRect(theCr, theX, theY, theW, theH, theR);
	SetColor(theCr, theRgb);
	cairo_set_line_width(theCr, theWidth);
	cairo_stroke(theCr);
}

void StrokeArc(cairo_t* theCr, double theCx, double theCy, double theR, double theFrom, double theTo, uint32_t theRgb,
	double theWidth, double theAlpha)
{
	cairo_new_path(theCr);
	// Angles are in radians and run clockwise on screen, as y grows downwards. Cairo raises an end
	// angle below the start by full turns.
	cairo_arc(theCr, theCx, theCy, theR, theFrom, theTo);
	SetColor(theCr, theRgb, theAlpha);
	cairo_set_line_width(theCr, theWidth);
	cairo_stroke(theCr);
}

void FillAndStroke(cairo_t* theCr, uint32_t theFill, uint32_t theLine, double theWidth)
{
	SetColor(theCr, theFill);
	// The path is kept for the stroke, which then covers the fill's edge by half its width and
	// clears the path.
	cairo_fill_preserve(theCr);
	SetColor(theCr, theLine);
	cairo_set_line_width(theCr, theWidth);
	cairo_stroke(theCr);
}

void Ball(cairo_t* theCr, double theCx, double theCy, double theR, uint32_t theRgb)
{
	// The inner circle sits up and left of the centre to place the light: radius 20 at (100, 100)
	// puts it at (93, 93) with radius 2.
	cairo_pattern_t* aPattern =
		cairo_pattern_create_radial(theCx - theR * 0.35, theCy - theR * 0.35, theR * 0.1, theCx, theCy, theR);
	AddStop(aPattern, 0.0, Shade(theRgb, 1.35), 1.0);
	AddStop(aPattern, 0.7, theRgb, 1.0);
	AddStop(aPattern, 1.0, Shade(theRgb, 0.6), 1.0);
	cairo_new_path(theCr);
	cairo_arc(theCr, theCx, theCy, theR, 0.0, 2.0 * M_PI);
	cairo_set_source(theCr, aPattern);
	cairo_fill(theCr);
	// The context holds its own reference to the pattern, so only this function's reference is
	// dropped.
	cairo_pattern_destroy(aPattern);
	FillEllipse(theCr, theCx - theR * 0.35, theCy - theR * 0.42, theR * 0.28, theR * 0.18, 0xFFFFFFu, 0.7);
}

void Glow(cairo_t* theCr, double theCx, double theCy, double theR, uint32_t theRgb, double theAlpha)
{
	cairo_pattern_t* aPattern = cairo_pattern_create_radial(theCx, theCy, 0.0, theCx, theCy, theR);
	// The stops share one colour and differ only in opacity, falling to 45% of theAlpha halfway
	// out.
	AddStop(aPattern, 0.0, theRgb, theAlpha);
	AddStop(aPattern, 0.5, theRgb, theAlpha * 0.45);
	AddStop(aPattern, 1.0, theRgb, 0.0);
	cairo_new_path(theCr);
	cairo_arc(theCr, theCx, theCy, theR, 0.0, 2.0 * M_PI);
	cairo_set_source(theCr, aPattern);
	cairo_fill(theCr);
	cairo_pattern_destroy(aPattern);
}

void FillVertical(cairo_t* theCr, double theX, double theY, double theW, double theH, uint32_t theTop,
	uint32_t theBottom)
{
	// The gradient is tied to the rectangle's own top and bottom, so both end colours are reached
	// at its edges.
	cairo_pattern_t* aPattern = cairo_pattern_create_linear(0.0, theY, 0.0, theY + theH);
	AddStop(aPattern, 0.0, theTop, 1.0);
	AddStop(aPattern, 1.0, theBottom, 1.0);
	cairo_new_path(theCr);
	cairo_rectangle(theCr, theX, theY, theW, theH);
	cairo_set_source(theCr, aPattern);
	cairo_fill(theCr);
	cairo_pattern_destroy(aPattern);
}

void FillPathVertical(cairo_t* theCr, double theTop, double theBottom, uint32_t theTopRgb, uint32_t theBottomRgb)
{
	cairo_pattern_t* aPattern = cairo_pattern_create_linear(0.0, theTop, 0.0, theBottom);
	AddStop(aPattern, 0.0, theTopRgb, 1.0);
	AddStop(aPattern, 1.0, theBottomRgb, 1.0);
	cairo_set_source(theCr, aPattern);
	// Since the path is kept, the caller must clear it or use it before adding an unrelated shape.
	cairo_fill_preserve(theCr);
	cairo_pattern_destroy(aPattern);
}

void Line(cairo_t* theCr, double theX0, double theY0, double theX1, double theY1, uint32_t theRgb, double theWidth,
	double theAlpha)
{
	cairo_new_path(theCr);
	cairo_move_to(theCr, theX0, theY0);
	cairo_line_to(theCr, theX1, theY1);
	SetColor(theCr, theRgb, theAlpha);
	cairo_set_line_width(theCr, theWidth);
	cairo_set_line_cap(theCr, CAIRO_LINE_CAP_ROUND);
	cairo_stroke(theCr);
}

} // namespace TarvonStandIn::Art
