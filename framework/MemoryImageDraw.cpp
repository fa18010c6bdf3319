// The software fills, lines, coverage spans and plain blits of a memory image, drawn into its
// 32-bit store with integer arithmetic per pixel. Whatever rectangle a caller passes, writes
// stay inside the destination and reads inside the source.
#include "framework/MemoryImage.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "framework/MemoryImageBlend.h"

namespace Vorla
{

using namespace SoftBlend;

namespace
{

// One axis of a blit: moves the source start s and destination start d together so that the
// run of theLength stays inside both; false when nothing remains.
bool ClipBltAxis(long long& s, long long& d, long long& theLength, long long theSrcSize, long long theDestSize)
{
	// A negative source start is moved to 0 and the destination start moves right by the same
	// amount, so that each pixel keeps its target. With s = -3, d = 5 and a run of 10 this gives s
	// = 0, d = 8 and a run of 7.
	if (s < 0)
	{
		d -= s;
		theLength += s;
		s = 0;
	}
	// The mirror case for the destination. The step above can only have raised d and this one can
	// only raise s, so neither undoes the other.
	if (d < 0)
	{
		s -= d;
		theLength += d;
		d = 0;
	}
	// The run may become negative here when the start lies past the end. The final test then
	// reports that nothing remains.
	if (s + theLength > theSrcSize)
		theLength = theSrcSize - s;
	if (d + theLength > theDestSize)
		theLength = theDestSize - d;
	return theLength > 0;
}

// Clips a blit of theSrcRect to (theX, theY) against the source image and the destination.
bool ClipBlt(int& theX, int& theY, TRect<int>& theSrcRect, int theSrcWidth, int theSrcHeight, int theDestWidth,
	int theDestHeight)
{
	// The wide type keeps the sums in ClipBltAxis from overflowing when a caller passes
	// coordinates near the limits of int.
	long long aSrcX = theSrcRect.mX, aSrcY = theSrcRect.mY;
	long long aDestX = theX, aDestY = theY;
	long long aWidth = theSrcRect.mWidth, aHeight = theSrcRect.mHeight;
	// On failure the arguments are left as they came in, as the results are written only after
	// both axes have passed.
	if (!ClipBltAxis(aSrcX, aDestX, aWidth, theSrcWidth, theDestWidth) ||
		!ClipBltAxis(aSrcY, aDestY, aHeight, theSrcHeight, theDestHeight))
		return false;
	// The narrowing back to int loses nothing, because both starts and the run now lie within
	// image sizes.
	theX = int(aDestX);
	theY = int(aDestY);
	theSrcRect = TRect<int>(int(aSrcX), int(aSrcY), int(aWidth), int(aHeight));
	return true;
}

// The rectangle of one blit after clipping, with its rows in both images.
struct BltArea
{
	// Start of the whole destination store, not of the clipped corner. DestRow adds the offset.
	uint32_t* mDest;
	int mDestWidth;
	int mX;
	int mY;
	TRect<int> mSrc;
	// Held by reference, so the SourcePixels object must outlive the area. The blits create both
	// in the same block for this reason.
	const SourcePixels& mPixels;

	// The pointer already includes mX, so callers index it with a column counted from 0 at the
	// left edge of the clipped rectangle.
	uint32_t* DestRow(int theRow) const { return mDest + size_t(mY + theRow) * size_t(mDestWidth) + size_t(mX); }
	size_t SrcIndex(int theRow) const
	{
		// Uses the source's own width, which can differ from the destination's. The result is an
		// index, not a pointer, because a palettized source has no 32-bit store to point into.
		return size_t(mSrc.mY + theRow) * size_t(mPixels.mWidth) + size_t(mSrc.mX);
	}
};

// Opaque destination, white colour: runs of the source's alpha classes are copied, skipped or
// blended with each pixel's own alpha.
void BltOpaqueWhite(const BltArea& theArea, const uint8_t* theRuns)
{
	// A destination alpha of 255 makes the weight of a source pixel equal to its own alpha, so
	// this path needs no GetOverWeight.
	for (int aRow = 0; aRow < theArea.mSrc.mHeight; aRow++)
	{
		uint32_t* aDest = theArea.DestRow(aRow);
		const size_t aSrc = theArea.SrcIndex(aRow);
		int aCol = 0;
		while (aCol < theArea.mSrc.mWidth)
		{
			// The run length is looked up at the clipped start, which may lie in the middle of a
			// longer run.
			int aRun = theRuns[aSrc + size_t(aCol)];
			// A length of 0 would leave aCol where it is and the loop would never end.
			if (aRun < 1)
				aRun = 1;
			// The run data knows nothing of the clip, so a run may reach beyond the right edge of
			// the area and is cut here.
			if (aRun > theArea.mSrc.mWidth - aCol)
				aRun = theArea.mSrc.mWidth - aCol;
			// The first pixel decides for the whole run whether it is copied, blended or skipped.
			const int anAlpha = Alpha(theArea.mPixels[aSrc + size_t(aCol)]);
			if (anAlpha == 255)
			{
				// Palette entries must be looked up one by one, while a direct store is copied as
				// a block. memmove allows source and destination to overlap, as they can when an
				// image is drawn onto itself.
				if (theArea.mPixels.IsPalette())
					for (int i = aCol; i < aCol + aRun; i++)
						aDest[i] = theArea.mPixels[aSrc + size_t(i)];
				else
					std::memmove(aDest + aCol, theArea.mPixels.GetDirect() + aSrc + size_t(aCol),
						size_t(aRun) * sizeof(uint32_t));
			}
			else if (anAlpha != 0)
			{
				for (int i = aCol; i < aCol + aRun; i++)
				{
					// The stored alpha stays 255. A source red of 200 with alpha 128 over a red of
					// 100 gives (200 * 128 + 100 * 128) / 256 = 150.
					const uint32_t s = theArea.mPixels[aSrc + size_t(i)];
					aDest[i] = BlendPaired(s, aDest[i], Alpha(s), 255);
				}
			}
			aCol += aRun;
		}
	}
}

// Calls thePixel(source pixel, destination pixel) for every pixel of the area and stores its result.
template <typename PixelFunc> void ForEachPixel(const BltArea& theArea, PixelFunc thePixel)
{
	// The area must already be clipped, as neither index is checked here.
	for (int aRow = 0; aRow < theArea.mSrc.mHeight; aRow++)
	{
		uint32_t* aDest = theArea.DestRow(aRow);
		const size_t aSrc = theArea.SrcIndex(aRow);
		for (int i = 0; i < theArea.mSrc.mWidth; i++)
			aDest[i] = thePixel(theArea.mPixels[aSrc + size_t(i)], aDest[i]);
	}
}

// Destination with alpha or transparency, white colour.
uint32_t PixelWhite(uint32_t s, uint32_t d)
{
	if (Alpha(s) == 0)
		return d;
	// Both alphas count towards the result. Alpha 128 over alpha 128 gives a new alpha of 128 +
	// 127 * 128 / 255 = 191 and a source weight of 255 * 128 / 191 = 170.
	const OverWeight anOw = GetOverWeight(Alpha(s), Alpha(d));
	return BlendPaired(s, d, anOw.mWeight, anOw.mAlpha);
}

// Effective alpha of a modulated pixel, or 0 when sA x ca stays below 255.
int ModulatedAlpha(uint32_t s, int theColorAlpha)
{
	// Two alphas of 128 give 16384 / 255 = 64. A product below 255 would also floor to 0, and
	// callers take 0 as a sign to leave the pixel alone.
	const int t = Alpha(s) * theColorAlpha;
	return t < 255 ? 0 : t / 255;
}

// A grey colour (red = green = blue = k).
uint32_t PixelGrey(uint32_t s, uint32_t d, int k, int theColorAlpha)
{
	const int e = ModulatedAlpha(s, theColorAlpha);
	if (e == 0)
		return d;
	const OverWeight anOw = GetOverWeight(e, Alpha(d));
	const int w = anOw.mWeight;
	const int v = 256 - w;
	// Red and blue are floored right after scaling by k, while green keeps its product until the
	// weight is applied. For a channel of 101, k = 128 and w = 255 over black, red becomes 49 and
	// green 50, so merging the formulas would change pixels.
	const int aRed = Red(s) * k / 256;
	const int aBlue = Blue(s) * k / 256;
	return Pack(anOw.mAlpha, (aRed * w + Red(d) * v) / 256, (Green(s) * k * w / 256 + Green(d) * v) / 256,
		aBlue * w / 256 + Blue(d) * v / 256);
}

// Any other colour.
uint32_t PixelColored(uint32_t s, uint32_t d, const Color& c)
{
	const int e = ModulatedAlpha(s, c.mAlpha);
	if (e == 0)
		return d;
	const OverWeight anOw = GetOverWeight(e, Alpha(d));
	const int w = anOw.mWeight;
	const int v = 256 - w;
	// Each channel rounds in its own way: red once at the end, green twice, blue as two separate
	// floors. An opaque source of 200 in all channels, tinted 255, 128, 64 over opaque black,
	// gives 198, 99 and 49. The largest products stay near 2^24 and fit an int.
	return Pack(anOw.mAlpha, (Red(s) * w * c.mRed + Red(d) * v * 256) / 65536,
		(Green(s) * c.mGreen * w / 256 + Green(d) * v) / 256, Blue(s) * c.mBlue * w / 65536 + Blue(d) * v / 256);
}

// Blends one pixel of an anti-aliased line with coverage theCoverage.
void BlendCoverage(uint32_t& thePixel, const Color& c, int theCoverage)
{
	// The line code can hand in values outside a byte, and GetOverWeight expects an alpha of 0 to
	// 255.
	const int k = Clamp255(theCoverage);
	// Adding 1 before the division lets full coverage return the colour's own alpha: with alpha
	// 127, 128 * 255 / 256 gives 127.
	const int e = c.mAlpha == 255 ? k : (c.mAlpha + 1) * k / 256;
	thePixel = BlendOneFloor(c.mRed, c.mGreen, c.mBlue, thePixel, GetOverWeight(e, Alpha(thePixel)));
}

// Steps a line the Bresenham way over doubles, from the end with the smaller major coordinate,
// calling thePlot(x, y) for each pixel. withFraction starts the error with the fractional part
// of the start's minor coordinate. The limits are the image width and height: stepping stops
// once the major coordinate passes the image.
template <typename PlotFunc>
void StepLine(double x1, double y1, double x2, double y2, bool withFraction, int theMajorLimitX,
	int theMajorLimitY, PlotFunc thePlot)
{
	// A line at exactly 45 degrees counts as steep and steps along y.
	const bool aYMajor = std::fabs(x2 - x1) <= std::fabs(y2 - y1);
	double aMaj1 = aYMajor ? y1 : x1, aMin1 = aYMajor ? x1 : y1;
	double aMaj2 = aYMajor ? y2 : x2, aMin2 = aYMajor ? x2 : y2;
	// Swapping the ends makes the major coordinate always grow. The minor one may still go either
	// way, which aMinStep records.
	if (aMaj2 < aMaj1)
	{
		std::swap(aMaj1, aMaj2);
		std::swap(aMin1, aMin2);
	}
	const double aMajDelta = std::fabs(aMaj2 - aMaj1);
	const double aMinDelta = std::fabs(aMin2 - aMin1);
	const double aMinLow = aMin1 < aMin2 ? aMin1 : aMin2;
	const double aMinHigh = aMin1 < aMin2 ? aMin2 : aMin1;
	const int aMinStep = aMin2 < aMin1 ? -1 : 1;
	const int aMajorLimit = aYMajor ? theMajorLimitY : theMajorLimitX;

	// The usual Bresenham terms, truncated to int. From (0, 0) to (4, 2) they are 4, 0 and -4, and
	// the plotted pixels are (0,0), (1,0), (2,1), (3,1) and (4,2).
	const int aTwoMinor = ToInt(2.0 * aMinDelta);
	const int aBase = ToInt(2.0 * aMinDelta - aMajDelta);
	const int aStepInc = ToInt(2.0 * (aMinDelta - aMajDelta));
	int aMaj = ToInt(aMaj1);
	int aMin = ToInt(aMin1);
	const double aFrac = aMin1 - double(aMin);
	int anError = withFraction ? ToInt(aFrac * double(aTwoMinor) + double(aBase)) : aBase;

	// The first pixel is plotted before any test, and the start may lie left of or above the
	// image, so thePlot has to check its own bounds.
	for (;;)
	{
		if (aYMajor)
			thePlot(aMin, aMaj);
		else
			thePlot(aMaj, aMin);
		const int aNext = aMaj + 1;
		// Past the image's far edge every further pixel lies outside it.
		if (double(aNext) > aMaj2 || aNext >= aMajorLimit)
			return;
		// A positive error means that the minor coordinate is due to move. It must not leave the
		// span between the two ends, otherwise the line stops before plotting that pixel.
		if (anError > 0)
		{
			aMin += aMinStep;
			if (double(aMin) < aMinLow || double(aMin) > aMinHigh)
				return;
			anError += aStepInc;
		}
		else
			anError += aTwoMinor;
		aMaj = aNext;
	}
}

} // namespace

// The draw mode is not used: the colour is mixed in by its alpha in every mode.
void MemoryImage::FillRect(const TRect<int>& theRect, const Color& theColor, int)
{
	uint32_t* aBits = GetBits();
	const Color c = Clamped(theColor);
	// Rectangles outside the image come back empty, so both loops below are skipped without a
	// separate test.
	const TRect<int> anArea = InsideImage(theRect, mWidth, mHeight);
	const uint32_t aPacked = Pack(c.mAlpha, c.mRed, c.mGreen, c.mBlue);
	for (int y = anArea.mY; y < anArea.mY + anArea.mHeight; y++)
	{
		uint32_t* aRow = aBits + size_t(y) * size_t(mWidth);
		for (int x = anArea.mX; x < anArea.mX + anArea.mWidth; x++)
		{
			// Opaque colours are stored directly, as the blend weight tops out at 255 of 256: a
			// channel of 255 over black would come out as 65025 / 256 = 254.
			if (c.mAlpha == 255)
				aRow[x] = aPacked;
			else
				aRow[x] = BlendOneFloor(c.mRed, c.mGreen, c.mBlue, aRow[x], GetOverWeight(c.mAlpha, Alpha(aRow[x])));
		}
	}
	// Runs even when the area was empty. FillStraightLine relies on this call, since its callers
	// return without making their own.
	BitsChanged();
}

void MemoryImage::FillScanLinesWithCoverage(Span* theSpans, int theSpanCount, const Color& theColor, int,
	const uint8_t* theCoverage, int theCoverX, int theCoverY, int theCoverWidth, int theCoverHeight)
{
	uint32_t* aBits = GetBits();
	const Color c = Clamped(theColor);
	// The clipped rectangle only limits which pixels are visited. Lookups into the coverage still
	// use the caller's unclipped corner and width.
	const TRect<int> aCover = InsideImage(TRect<int>(theCoverX, theCoverY, theCoverWidth, theCoverHeight), mWidth,
		mHeight);
	// The null tests sit in the loop condition, so missing spans or coverage still reach the
	// BitsChanged call below.
	for (int i = 0; theSpans != nullptr && theCoverage != nullptr && i < theSpanCount; i++)
	{
		// Only the pixels inside both the image and the coverage rectangle.
		const TRect<int> aSpan = InsideImage(TRect<int>(theSpans[i].mX, theSpans[i].mY, theSpans[i].mWidth, 1),
			aCover.mX + aCover.mWidth, aCover.mY + aCover.mHeight);
		// InsideImage was given the far edges of the coverage rectangle but starts at 0, so rows
		// above the rectangle are dropped here and columns left of it on the next step.
		if (aSpan.mWidth <= 0 || aSpan.mY < aCover.mY)
			continue;
		const int aLeft = aSpan.mX > aCover.mX ? aSpan.mX : aCover.mX;
		uint32_t* aRow = aBits + size_t(aSpan.mY) * size_t(mWidth);
		// Measured from the unclipped corner: with theCoverX = -2, image column 0 reads coverage
		// column 2.
		const size_t aCoverRow = size_t(aSpan.mY - theCoverY) * size_t(theCoverWidth);
		for (int x = aLeft; x < aSpan.mX + aSpan.mWidth; x++)
		{
			// Coverage 255 keeps the colour's alpha exactly, and coverage 0 gives 0 for every
			// alpha, as c.mAlpha / 256 floors to 0.
			const int e = (theCoverage[aCoverRow + size_t(x - theCoverX)] + 1) * c.mAlpha / 256;
			if (e != 0)
				aRow[x] = BlendOneFloor(c.mRed, c.mGreen, c.mBlue, aRow[x], GetOverWeight(e, Alpha(aRow[x])));
		}
	}
	BitsChanged();
}

// A horizontal or vertical line is a one-pixel-wide rectangle fill; false for any other line.
static bool FillStraightLine(MemoryImage& theImage, double theStartX, double theStartY, double theEndX,
	double theEndY, const Color& theColor, int theDrawMode)
{
	if (theStartY == theEndY)
	{
		// Both ends are included, so x from 3 to 7 gives a width of 5. The limit inside ToInt
		// keeps the width within an int even for huge coordinates.
		const int aLeft = ToInt(theStartX < theEndX ? theStartX : theEndX);
		const int aRight = ToInt(theStartX < theEndX ? theEndX : theStartX);
		theImage.FillRect(TRect<int>(aLeft, ToInt(theStartY), aRight - aLeft + 1, 1), theColor, theDrawMode);
		return true;
	}
	if (theStartX == theEndX)
	{
		const int aTop = ToInt(theStartY < theEndY ? theStartY : theEndY);
		const int aBottom = ToInt(theStartY < theEndY ? theEndY : theStartY);
		theImage.FillRect(TRect<int>(ToInt(theStartX), aTop, 1, aBottom - aTop + 1), theColor, theDrawMode);
		return true;
	}
	return false;
}

void MemoryImage::DrawLine(double theStartX, double theStartY, double theEndX, double theEndY,
	const Color& theColor, int theDrawMode)
{
	// The fill has already reported the change, so there is nothing more to do for a straight
	// line.
	if (FillStraightLine(*this, theStartX, theStartY, theEndX, theEndY, theColor, theDrawMode))
		return;
	// Modes other than 0 and 1 draw no pixel for a slanted line, but the change is still reported.
	if (theDrawMode == 0)
		NormalDrawLine(theStartX, theStartY, theEndX, theEndY, theColor);
	else if (theDrawMode == 1)
		AdditiveDrawLine(theStartX, theStartY, theEndX, theEndY, theColor);
	BitsChanged();
}

void MemoryImage::DrawLineAA(double theStartX, double theStartY, double theEndX, double theEndY,
	const Color& theColor, int theDrawMode)
{
	if (FillStraightLine(*this, theStartX, theStartY, theEndX, theEndY, theColor, theDrawMode))
		return;
	NormalDrawLineAA(theStartX, theStartY, theEndX, theEndY, theColor);
	BitsChanged();
}

void MemoryImage::NormalDrawLine(double theStartX, double theStartY, double theEndX, double theEndY,
	const Color& theColor)
{
	uint32_t* aBits = GetBits();
	const Color c = Clamped(theColor);
	const int ca = c.mAlpha;
	const int aChannels[3] = {c.mRed, c.mGreen, c.mBlue};
	int q[3];
	// The colour's share is worked out once, so each pixel only adds its own remainder. Channel
	// 200 at alpha 128 gives 100, and a destination of 100 then becomes 50 + 100 = 150. The two
	// shares never add up to more than 255, so Pack needs no clamp.
	for (int i = 0; i < 3; i++)
		q[i] = ca == 255 ? (255 * aChannels[i] + 127) / 256 : (255 * ((aChannels[i] * ca + 128) / 256) + 127) / 256;
	const uint32_t anOpaque = Pack(255, q[0], q[1], q[2]);

	// The fraction of the start point goes into the error term here, so the steps can fall on
	// other pixels than in AdditiveDrawLine.
	StepLine(theStartX, theStartY, theEndX, theEndY, true, mWidth, mHeight, [&](int x, int y) {
		if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
			return;
		uint32_t& d = aBits[size_t(y) * size_t(mWidth) + size_t(x)];
		if (ca == 255)
			d = anOpaque;
		else
			d = Pack(255, (Red(d) * (256 - ca) + 127) / 256 + q[0], (Green(d) * (256 - ca) + 127) / 256 + q[1],
				(Blue(d) * (256 - ca) + 127) / 256 + q[2]);
	});
}

void MemoryImage::AdditiveDrawLine(double theStartX, double theStartY, double theEndX, double theEndY,
	const Color& theColor)
{
	uint32_t* aBits = GetBits();
	const Color c = Clamped(theColor);
	// The colour is scaled by its alpha before the loop: 200 at alpha 128 becomes 100. AddSat then
	// caps the sum at 255.
	const int aRed = c.mRed * c.mAlpha / 255;
	const int aGreen = c.mGreen * c.mAlpha / 255;
	const int aBlue = c.mBlue * c.mAlpha / 255;

	StepLine(theStartX, theStartY, theEndX, theEndY, false, mWidth, mHeight, [&](int x, int y) {
		if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
			return;
		uint32_t& d = aBits[size_t(y) * size_t(mWidth) + size_t(x)];
		d = Pack(255, AddSat(Red(d), aRed), AddSat(Green(d), aGreen), AddSat(Blue(d), aBlue));
	});
}

void MemoryImage::NormalDrawLineAA(double theStartX, double theStartY, double theEndX, double theEndY,
	const Color& theColor)
{
	uint32_t* aBits = GetBits();
	const Color c = Clamped(theColor);
	double aStartX = theStartX, aStartY = theStartY, anEndX = theEndX, anEndY = theEndY;
	// The ends are ordered by whole rows, so y only ever grows in the loops. The direction of x is
	// kept in aDir.
	if (ToInt(anEndY) < ToInt(aStartY))
	{
		std::swap(aStartX, anEndX);
		std::swap(aStartY, anEndY);
	}
	const int sx = ToInt(aStartX), sy = ToInt(aStartY);
	const int ex = ToInt(anEndX), ey = ToInt(anEndY);
	const int aDir = ex >= sx ? 1 : -1;
	const int aRows = ey - sy;
	const int aCols = ex >= sx ? ex - sx : sx - ex;
	const double aDY = anEndY - aStartY;
	const double aDX = ex < sx ? aStartX - anEndX : anEndX - aStartX;

	auto aBlend = [&](int x, int y, int theCoverage) {
		if (x >= 0 && y >= 0 && x < mWidth && y < mHeight)
			BlendCoverage(aBits[size_t(y) * size_t(mWidth) + size_t(x)], c, theCoverage);
	};

	// The accumulator holds the position between two pixels as a 16-bit fraction. Its upper byte
	// is the coverage of the neighbour and 255 minus that byte is the coverage of the pixel
	// itself.
	int anAcc = ToInt(std::fabs(aStartY - sy) * std::fabs(aStartX - sx) * 65536.0);
	int aCoverage = 255 - ((anAcc >> 8) & 255);
	aBlend(sx, sy, aCoverage);
	int x = sx, y = sy;
	if (aCols < aRows)
	{
		// With a single row the loop does not run, so the division is skipped. A slope of 3 across
		// 4 down gives a step of 49152: the first row then has coverage 63 at x and 192 at the
		// next column.
		const int aStep = aRows > 1 ? ToInt(aDX / aDY * 65536.0) : 0;
		// y grows by one per step up to ey - 1: once below the image, so is everything after.
		for (int i = 0; i < aRows - 1 && y < mHeight; i++)
		{
			anAcc += aStep;
			// Going past 0xFFFF means that the line has crossed into the next column. The mask
			// keeps the remainder for the following row.
			if (anAcc > 0xFFFF)
			{
				anAcc &= 0xFFFF;
				x += aDir;
			}
			y++;
			aCoverage = 255 - (anAcc >> 8);
			aBlend(x, y, aCoverage);
			aBlend(x + aDir, y, anAcc >> 8);
		}
	}
	else
	{
		const int aStep = aCols > 1 ? ToInt(aDY / aDX * 65536.0) : 0;
		// The loop ends once x has left the image in the direction of travel, as no later step can
		// bring it back.
		for (int i = 0; i < aCols - 1 && (aDir > 0 ? x < mWidth : x >= 0); i++)
		{
			anAcc += aStep;
			if (anAcc > 0xFFFF)
			{
				anAcc &= 0xFFFF;
				y++;
			}
			x += aDir;
			aCoverage = 255 - (anAcc >> 8);
			aBlend(x, y, aCoverage);
			if (y < mHeight - 1)
				aBlend(x, y + 1, anAcc >> 8);
		}
	}
	// The end pixel reuses the coverage of the last step, or that of the start pixel if the loop
	// did not run.
	aBlend(ex, ey, aCoverage);
}

void MemoryImage::Blt(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect, const Color& theColor,
	int theDrawMode, bool)
{
	if (theImage == nullptr)
		return;
	// Set before any clipping, so the source counts as drawn even when no pixel reaches the
	// destination.
	theImage->mDrawn = true;
	if (theDrawMode == 0)
		NormalBlt(theImage, theX, theY, theSrcRect, theColor);
	else if (theDrawMode == 1)
		AdditiveBlt(theImage, theX, theY, theSrcRect, theColor);
}

void MemoryImage::NormalBlt(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect,
	const Color& theColor)
{
	// The cast gives null for an image that keeps no main-memory pixels, and the blit then does
	// nothing.
	MemoryImage* aSrcImage = dynamic_cast<MemoryImage*>(theImage);
	if (aSrcImage == nullptr)
		return;
	uint32_t* aBits = GetBits();
	const Color c = Clamped(theColor);
	int x = theX, y = theY;
	TRect<int> aSrcRect = theSrcRect;
	if (ClipBlt(x, y, aSrcRect, aSrcImage->mWidth, aSrcImage->mHeight, mWidth, mHeight))
	{
		const SourcePixels aPixels(aSrcImage);
		const BltArea anArea {aBits, mWidth, x, y, aSrcRect, aPixels};
		// The order matters: the run-based path is right only for an opaque destination, so white
		// blits onto any other fall through to PixelWhite. The grey test comes next because equal
		// channels need only one factor.
		if (c == Color::White && !mHasAlpha && !mHasTrans)
			BltOpaqueWhite(anArea, aSrcImage->GetRLAlphaData());
		else if (c == Color::White)
			ForEachPixel(anArea, PixelWhite);
		else if (c.mRed == c.mGreen && c.mGreen == c.mBlue)
			ForEachPixel(anArea, [&](uint32_t s, uint32_t d) { return PixelGrey(s, d, c.mRed, c.mAlpha); });
		else
			ForEachPixel(anArea, [&](uint32_t s, uint32_t d) { return PixelColored(s, d, c); });
	}
	BitsChanged();
}

void MemoryImage::AdditiveBlt(Image* theImage, int theX, int theY, const TRect<int>& theSrcRect,
	const Color& theColor)
{
	MemoryImage* aSrcImage = dynamic_cast<MemoryImage*>(theImage);
	if (aSrcImage == nullptr)
		return;
	uint32_t* aBits = GetBits();
	const Color c = Clamped(theColor);
	int x = theX, y = theY;
	TRect<int> aSrcRect = theSrcRect;
	if (ClipBlt(x, y, aSrcRect, aSrcImage->mWidth, aSrcImage->mHeight, mWidth, mHeight))
	{
		// The flags describe the pixels only once committed.
		aSrcImage->CommitBits();
		// Decides whether the source alpha is read at all. Without it the formulas below add the
		// colour as stored.
		const bool aPartial = aSrcImage->mHasAlpha;
		const SourcePixels aPixels(aSrcImage);
		const BltArea anArea {aBits, mWidth, x, y, aSrcRect, aPixels};
		// Colour and alpha are merged into one factor per channel before the loop, at most 255
		// each.
		const int kr = c.mAlpha * c.mRed / 255, kg = c.mAlpha * c.mGreen / 255, kb = c.mAlpha * c.mBlue / 255;
		// The destination alpha is kept; only the colour channels grow, each capped at 255.
		auto anAdd = [](uint32_t d, int r, int g, int b) {
			return Pack(Alpha(d), AddSat(Red(d), r), AddSat(Green(d), g), AddSat(Blue(d), b));
		};
		if (c == Color::White && aPartial)
			ForEachPixel(anArea, [&](uint32_t s, uint32_t d) {
				const int a = Alpha(s);
				return anAdd(d, Red(s) * a / 256, Green(s) * a / 256, Blue(s) * a / 256);
			});
		else if (c == Color::White)
			ForEachPixel(anArea, [&](uint32_t s, uint32_t d) { return anAdd(d, Red(s), Green(s), Blue(s)); });
		else if (aPartial)
			ForEachPixel(anArea, [&](uint32_t s, uint32_t d) {
				const int a = Alpha(s);
				// The products reach at most 255 * 255 * 255, which fits an int. Blue is floored
				// once more on the way than red and green.
				return anAdd(d, kr * Red(s) * a / 65536, kg * Green(s) * a / 65536, a * (kb * Blue(s) / 256) / 256);
			});
		else
			ForEachPixel(anArea, [&](uint32_t s, uint32_t d) {
				return anAdd(d, kr * Red(s) / 256, kg * Green(s) / 256, kb * Blue(s) / 256);
			});
	}
	BitsChanged();
}

} // namespace Vorla
