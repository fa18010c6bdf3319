// The transformed software blits of a memory image: rotated and sub-pixel blits with bilinear
// sampling in 16.16 steps, nearest and filtered stretches, and matrix blits and textured
// triangles, which go through the software triangle path.
#include "framework/MemoryImage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "framework/MemoryImageBlend.h"
#include "framework/SWTri.h"
#include "framework/VorlaMatrix.h"

namespace Vorla
{

using namespace SoftBlend;

namespace
{

// The columns of one destination row of a rotated blit whose samples stay inside the source
// rectangle: first and last narrowed by one axis (position P, step D, rectangle size N).
// False when the row is skipped.
bool NarrowColumns(long long P, long long D, long long N, long long& theFirst, long long& theLast)
{
	// P and D are 16.16 fixed-point values and N counts texels. Each call can only tighten
	// theFirst and theLast, so running it for both axes gives the columns that suit both.
	if (D > 0)
	{
		// A bilinear sample also reads the next texel. A row that starts on the last texel or
		// beyond, and moves further right, can never get one.
		if ((P >> 16) >= N - 1)
			return false;
		theFirst = std::max(theFirst, (65536 - P) / D);
		// Keeps the position at or below about N - 1.5. With P = 0, D = 65536 and N = 10 the last
		// column is 557057 / 65536 = 8, whose right-hand neighbour is texel 9, the last one.
		theLast = std::min(theLast, (N * 65536 - 0x17FFF - P) / D);
	}
	else if (D < 0)
	{
		// The position falls from column to column, so a row that starts below 0 never comes back.
		if (P < 0)
			return false;
		theFirst = std::max(theFirst, (N * 65536 - 0x27FFF - P) / D);
		// Both operands are normally negative here. With P at 5 texels and D = -65536 the last
		// column is 4, where the position has come down to texel 1.
		theLast = std::min(theLast, (0x7FFF - P) / D);
	}
	else if (P < 0 || P >= (N - 1) * 65536)
		return false;
	// True does not promise that columns are left. The two limits may have crossed, which the
	// caller tests after both axes.
	return true;
}

// The four texels of a bilinear sample with their weights, each already times its alpha.
struct Sample
{
	uint32_t mTexel[4];
	int mWeight[4];
	int mSum;
};

Sample TakeSample(const SourcePixels& thePixels, int x, int y, long long L, long long M)
{
	Sample aSample;
	// Reads one texel to the right and one below without a check, so the caller must make sure
	// that x + 1 and y + 1 lie inside the image.
	aSample.mTexel[0] = thePixels.At(x, y);
	aSample.mTexel[1] = thePixels.At(x + 1, y);
	aSample.mTexel[2] = thePixels.At(x, y + 1);
	aSample.mTexel[3] = thePixels.At(x + 1, y + 1);
	// Forcing the lowest bit keeps each fraction between 1 and 65535, so neither it nor its
	// complement to 65536 is ever 0.
	const uint64_t fx = uint64_t((L & 0xFFFE) | 1);
	const uint64_t fy = uint64_t((M & 0xFFFE) | 1);
	const uint64_t aTL = (65536 - fx) * (65536 - fy) / 65536;
	const uint64_t aTR = (65536 - fy) * fx / 65536;
	const uint64_t aBL = (65536 - fx) * fy / 65536;
	const uint64_t aBR = fy * fx / 65536;
	// Multiplying by the alpha here makes the colours premultiplied: a transparent texel adds
	// nothing, whatever colour it stores. An opaque texel hit almost exactly gets 255 * 65534 /
	// 65536 = 254.
	aSample.mWeight[0] = int(uint64_t(Alpha(aSample.mTexel[0])) * aTL / 65536);
	aSample.mWeight[1] = int(aTR * uint64_t(Alpha(aSample.mTexel[1])) / 65536);
	aSample.mWeight[2] = int(aBL * uint64_t(Alpha(aSample.mTexel[2])) / 65536);
	aSample.mWeight[3] = int(uint64_t(Alpha(aSample.mTexel[3])) * aBR / 65536);
	aSample.mSum = aSample.mWeight[0] + aSample.mWeight[1] + aSample.mWeight[2] + aSample.mWeight[3];
	return aSample;
}

// Sum of one channel (shift 16 red, 8 green, 0 blue) times the weights.
int WeightedSum(const Sample& theSample, int theShift)
{
	// The weights add up to at most 255, so the sum stays within 65025. Callers divide by 256 to
	// get back to a channel.
	int aSum = 0;
	for (int i = 0; i < 4; i++)
		aSum += int((theSample.mTexel[i] >> theShift) & 0xFF) * theSample.mWeight[i];
	return aSum;
}

uint32_t RotatedAdditive(Sample theSample, uint32_t d, const Color& c, bool isWhite)
{
	const int aRed = WeightedSum(theSample, 16), aGreen = WeightedSum(theSample, 8), aBlue = WeightedSum(theSample, 0);
	// The sample is already premultiplied, so it can be added as it is. The destination alpha is
	// kept in both branches.
	if (isWhite)
		return Pack(Alpha(d), AddSat(Red(d), aRed / 256), AddSat(Green(d), aGreen / 256), AddSat(Blue(d), aBlue / 256));
	const int kr = c.mAlpha * c.mRed / 255, kg = c.mAlpha * c.mGreen / 255, kb = c.mAlpha * c.mBlue / 255;
	// Red is floored before the colour factor is applied, green and blue only afterwards, so equal
	// inputs may differ by one between channels.
	return Pack(Alpha(d), AddSat(Red(d), kr * (aRed / 256) / 256), AddSat(Green(d), aGreen * kg / 65536),
		AddSat(Blue(d), kb * aBlue / 65536));
}

// Normal mode; false when the pixel stays as it is.
bool RotatedNormal(Sample theSample, uint32_t& d, const Color& c, bool isWhite)
{
	// The sample comes in by value, so scaling its weights by the colour's alpha does not touch
	// the caller's copy. Weights and sum are floored separately and need not match exactly
	// afterwards.
	if (!isWhite)
	{
		for (int i = 0; i < 4; i++)
			theSample.mWeight[i] = c.mAlpha * theSample.mWeight[i] / 256;
		theSample.mSum = c.mAlpha * theSample.mSum / 256;
	}
	const int aRed = WeightedSum(theSample, 16), aGreen = WeightedSum(theSample, 8), aBlue = WeightedSum(theSample, 0);
	int v[3];
	if (isWhite)
	{
		v[0] = aRed / 256;
		v[1] = aGreen / 256;
		v[2] = aBlue / 256;
	}
	else
	{
		// Adding 1 to the colour channel makes 255 a factor of exactly 1, since 256 / 256 leaves
		// the value unchanged.
		v[0] = int((long long)aRed * (c.mRed + 1) / 65536);
		v[1] = aGreen / 256 * (c.mGreen + 1) / 256;
		v[2] = aBlue / 256 * (c.mBlue + 1) / 256;
	}
	// Four opaque texels lose less than 1 each to rounding, so for white their sum is at least
	// 251. Above 250 the sample is therefore taken as opaque and replaces the pixel.
	if (theSample.mSum > 250)
	{
		d = Pack(255, v[0], v[1], v[2]);
		return true;
	}
	const int dA = Alpha(d);
	const int anInv = 256 - theSample.mSum;
	// The share that stays see-through after both layers. For sum 128 over an empty pixel k is 256
	// * 128 / 256 = 128, so the new alpha is 127.
	const int k = (256 - dA) * anInv / 256;
	// NOTE: a coloured sample whose weights all rounded to 0 over a transparent pixel would divide by 0.
	if (k >= 256)
		return false;
	// The division by 256 - k turns the premultiplied result back into a plain colour. In the same
	// example a premultiplied channel of 64 becomes 256 * 64 / 128 = 128.
	const int aDest[3] = {Red(d), Green(d), Blue(d)};
	int r[3];
	for (int i = 0; i < 3; i++)
		r[i] = (256 * v[i] + aDest[i] * dA / 256 * anInv) / (256 - k);
	d = Pack(255 - k, r[0], r[1], r[2]);
	return true;
}

// The fractional source rectangle of a stretch clipped to theDestOut; theFromRight measures the
// source x from the right edge, for mirrored stretches.
bool StretchClip(const TRect<int>& theSrcRect, const TRect<int>& theClipRect, const TRect<int>& theDestRect,
	TRect<double>& theSrcRectOut, TRect<int>& theDestRectOut, bool theFromRight)
{
	// The scale factors below divide by these sizes.
	if (theDestRect.mWidth <= 0 || theDestRect.mHeight <= 0)
		return false;
	// Edges are computed in a wider type, as position plus size may exceed an int.
	const long long aLeft = std::max<long long>(theDestRect.mX, theClipRect.mX);
	const long long aTop = std::max<long long>(theDestRect.mY, theClipRect.mY);
	const long long aRight = std::min((long long)theDestRect.mX + theDestRect.mWidth,
		(long long)theClipRect.mX + theClipRect.mWidth);
	const long long aBottom = std::min((long long)theDestRect.mY + theDestRect.mHeight,
		(long long)theClipRect.mY + theClipRect.mHeight);
	// Rectangles that do not meet give the empty rectangle instead of negative sizes.
	theDestRectOut = aRight < aLeft || aBottom < aTop ?
		TRect<int>() :
		TRect<int>(int(aLeft), int(aTop), int(aRight - aLeft), int(aBottom - aTop));

	const TRect<int>& d = theDestRectOut;
	// Source pixels per destination pixel. A source of 100 stretched to 200 gives 0.5; if the clip
	// keeps columns 50 to 150, the source part starts at 25 and is 50 wide.
	const double sx = double(theSrcRect.mWidth) / theDestRect.mWidth;
	const double sy = double(theSrcRect.mHeight) / theDestRect.mHeight;
	const double aDestRight = double(theDestRect.mX) + theDestRect.mWidth;
	// In a mirrored stretch the right edge of the destination shows the left edge of the source,
	// so what is cut off on the right moves the source start. Cutting 50 columns there at a factor
	// of 0.5 moves it by 25.
	theSrcRectOut.mX = theFromRight ? theSrcRect.mX + sx * (aDestRight - (double(d.mX) + d.mWidth)) :
		theSrcRect.mX + sx * (d.mX - theDestRect.mX);
	theSrcRectOut.mY = theSrcRect.mY + sy * (d.mY - theDestRect.mY);
	theSrcRectOut.mWidth = theSrcRect.mWidth + sx * (d.mWidth - theDestRect.mWidth);
	theSrcRectOut.mHeight = theSrcRect.mHeight + sy * (d.mHeight - theDestRect.mHeight);
	return theSrcRectOut.mWidth > 0 && theSrcRectOut.mHeight > 0;
}

// Four channel sums (blue, green, red, alpha) per entry of a resampling line.
struct Sums
{
	// The order follows the bytes of a pixel from the lowest up, so entry i is reached by a shift
	// of 8 * i.
	int32_t mC[4];
};

void AddPixel(std::vector<Sums>& theLine, long long theEntry, uint32_t thePixel, int theWeight)
{
	// Rounding at the edges can point beside the line. Such contributions are dropped, so callers
	// need no check.
	if (theEntry < 0 || theEntry >= (long long)theLine.size())
		return;
	Sums& aSums = theLine[size_t(theEntry)];
	for (int i = 0; i < 4; i++)
		aSums.mC[i] += int32_t((thePixel >> (8 * i)) & 0xFF) * theWeight;
}

// Horizontal pass of the filtered stretch for one source row into theLine (DW + 4 entries).
void StretchRow(const SourcePixels& thePixels, int theRow, int theColStart, int theColCount, double sx, double sw,
	int DW, std::vector<Sums>& theLine)
{
	// Shrinking spreads each source pixel over the columns it covers; enlarging, further down,
	// interpolates between two source pixels for each column.
	if (sw >= DW)
	{
		// Destination columns per source pixel, at most 1 here, so a pixel touches no more than
		// two entries.
		const double c = DW / sw;
		for (int i = 0; i < theColCount; i++)
		{
			const uint32_t aPixel = thePixels.At(theColStart + i, theRow);
			// The 1 added here leaves entry 0 spare: destination column j is collected in entry j
			// + 1, which the final loop of SlowStretchBlt expects.
			const double e = (theColStart - sx + i) * c + 1;
			const double anEnd = e + c;
			const long long aFirst = (long long)std::floor(e);
			const double anEndFloor = std::floor(anEnd);
			if (double(aFirst) == anEndFloor)
				AddPixel(theLine, aFirst, aPixel, ToInt(c * 257));
			else
			{
				// A pixel lying across two columns is split by the width of each part. Shrinking 3
				// pixels to 2, the middle one runs from 1.67 to 2.33 and gives a weight of 85 to
				// each of entries 1 and 2.
				AddPixel(theLine, aFirst, aPixel, ToInt((anEndFloor - e) * 257));
				AddPixel(theLine, aFirst + 1, aPixel, ToInt((anEnd - anEndFloor) * 257));
			}
		}
		return;
	}
	const int aLastCol = thePixels.mWidth - 1;
	for (int i = 0; i <= DW + 1; i++)
	{
		// The first and last columns land on the centres of the first and last source pixels: 3
		// pixels enlarged to 5 columns are read at 0, 0.5, 1, 1.5 and 2. A single column has no
		// such spacing and would divide by 0.
		const double m = DW == 1 ? sx + i * sw : sx + i * (sw - 1) / (DW - 1);
		const double aFloor = std::floor(m);
		// The two weights add up to 257, and the vertical pass adds up to 256. A full channel thus
		// ends as 255 * 257 * 256, which the final shift by 16 turns back into 255.
		const int e = ToInt((1 - (m - aFloor)) * 257);
		// Columns past either edge read the edge column.
		const int aCol = ToInt(aFloor);
		const int aCol0 = aCol < 0 ? 0 : (aCol > aLastCol ? aLastCol : aCol);
		const int aCol1 = aCol + 1 < 0 ? 0 : (aCol + 1 > aLastCol ? aLastCol : aCol + 1);
		Sums& aSums = theLine[size_t(i) + 1];
		const uint32_t p0 = thePixels.At(aCol0, theRow), p1 = thePixels.At(aCol1, theRow);
		for (int k = 0; k < 4; k++)
			aSums.mC[k] = int32_t((p0 >> (8 * k)) & 0xFF) * e + int32_t((p1 >> (8 * k)) & 0xFF) * (257 - e);
	}
}

void AddLine(std::vector<Sums>& theOut, int theLineWidth, long long theLine, const std::vector<Sums>& theIn,
	size_t theInStart, int theWeight)
{
	// Lines outside the buffer are dropped whole, in the same way as AddPixel drops entries.
	if (theLine < 0 || (theLine + 1) * theLineWidth > (long long)theOut.size())
		return;
	// Adds to what is there, since several source rows may feed one output line. The buffer
	// therefore has to start at zero.
	for (int j = 0; j < theLineWidth; j++)
		for (int k = 0; k < 4; k++)
			theOut[size_t(theLine) * size_t(theLineWidth) + size_t(j)].mC[k] +=
				theIn[theInStart + size_t(j)].mC[k] * theWeight;
}

} // namespace

void MemoryImage::BltF(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect,
	const TRect<int>& theClipRect, const Color& theColor, int theDrawMode)
{
	// With no rotation the steps become 65536 along x and 0 along y, so only the fractional
	// position is filtered.
	BltRotated(theImage, theX, theY, theSrcRect, theClipRect, theColor, theDrawMode, 0.0, 0.0f, 0.0f);
}

bool MemoryImage::BltRotatedClipHelper(float& theX, float& theY, const TRect<int>& theSrcRect,
	const TRect<int>& theClipRect, double theRot, TRect<double>& theDestRect, float theRotCenterX,
	float theRotCenterY)
{
	// The box is built in float while the sampling in BltRotated uses double. The sampling loop
	// therefore tests its texels itself and does not rely on the box.
	const float c = std::cos(float(theRot));
	const float s = std::sin(float(theRot));
	const float cx = theRotCenterX, cy = theRotCenterY;
	const float w = float(theSrcRect.mWidth), h = float(theSrcRect.mHeight);
	const float aCorners[4][2] = {{0.0f, 0.0f}, {w, 0.0f}, {0.0f, h}, {w, h}};
	float aLeft = 10000000.0f, aTop = 10000000.0f, aRight = -10000000.0f, aBottom = -10000000.0f;
	for (const auto& aCorner : aCorners)
	{
		const float px = aCorner[0], py = aCorner[1];
		// Turns the corner around the rotation centre. As y points down, a positive angle turns
		// anticlockwise on screen: at a quarter turn a point right of the centre moves above it.
		const float aX = theX + cx + (px - cx) * c + (py - cy) * s;
		const float aY = theY + cy + (py - cy) * c - (px - cx) * s;
		aLeft = std::min(aLeft, aX);
		aRight = std::max(aRight, aX);
		aTop = std::min(aTop, aY);
		aBottom = std::max(aBottom, aY);
	}
	const TRect<double> aBox(aLeft, aTop, double(aRight) - aLeft, double(aBottom) - aTop);
	// The caller gets the part of the bounding box inside the clip, which may still contain pixels
	// that the rotated rectangle does not cover.
	theDestRect = aBox.Intersection(
		TRect<double>(theClipRect.mX, theClipRect.mY, theClipRect.mWidth, theClipRect.mHeight));
	return theDestRect.mWidth > 0 && theDestRect.mHeight > 0;
}

void MemoryImage::BltRotated(Image* theImage, float theX, float theY, const TRect<int>& theSrcRect,
	const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, double theRot, float theRotCenterX,
	float theRotCenterY)
{
	if (theImage == nullptr)
		return;
	theImage->mDrawn = true;
	MemoryImage* aSrcImage = dynamic_cast<MemoryImage*>(theImage);
	if (aSrcImage == nullptr)
		return;
	float x = theX, y = theY;
	TRect<double> aDestRect;
	// No store is requested and no change reported if the rotated rectangle misses the clip.
	if (!BltRotatedClipHelper(x, y, theSrcRect, theClipRect, theRot, aDestRect, theRotCenterX, theRotCenterY))
		return;
	// Kept inside the destination; the sampling below starts from the clipped corner.
	aDestRect = aDestRect.Intersection(TRect<double>(0, 0, mWidth, mHeight));
	if (aDestRect.mWidth <= 0 || aDestRect.mHeight <= 0)
		return;

	uint32_t* aBits = GetBits();
	const SourcePixels aPixels(aSrcImage);
	const Color c = Clamped(theColor);
	const bool isWhite = c == Color::White;
	const double aCos = std::cos(theRot), aSin = std::sin(theRot);
	// The movement through the source for one destination column to the right, in 16.16 fixed
	// point: cosine along x and sine along y.
	const long long K = ToInt(aCos * 65536), S = ToInt(aSin * 65536);
	const long long W = theSrcRect.mWidth, H = theSrcRect.mHeight;
	const int X0 = ToInt(aDestRect.mX), Y0 = ToInt(aDestRect.mY);
	const double cx = theRotCenterX, cy = theRotCenterY;

	// The height may be fractional, and the comparison with a double also takes in a last, partly
	// covered row. With a height of 2.5 the rows are 0, 1 and 2.
	for (int i = 0; i < aDestRect.mHeight; i++)
	{
		// The destination pixel relative to the rotation centre. The next two lines turn it back
		// by the opposite rotation of BltRotatedClipHelper to find the source position.
		const double u = X0 - cx - x;
		const double v = i + Y0 - cy - y;
		// ToInt stops at 2^30 - 1, so a position in this format reaches just under 16384 texels
		// from the rectangle's corner.
		const long long L = ToInt((u * aCos - v * aSin + cx) * 65536);
		const long long M = ToInt((v * aCos + u * aSin + cy) * 65536);
		long long aFirst = 0, aLast = ToInt(aDestRect.mWidth) - 1;
		// Both axes must accept the row, as a column is of use only if its x and its y sample lie
		// inside the rectangle.
		if (!NarrowColumns(L, K, W, aFirst, aLast) || !NarrowColumns(M, S, H, aFirst, aLast) || aLast < aFirst)
			continue;
		uint32_t* aRow = aBits + size_t(Y0 + i) * size_t(mWidth) + size_t(X0);
		for (long long j = aFirst; j <= aLast; j++)
		{
			// The position comes from the column number each time, so skipped columns need no
			// catching up. The shift by 16 rounds down for negative values too, where a division
			// would round towards zero.
			const long long Lj = L + j * K, Mj = M + j * S;
			const long long tx = theSrcRect.mX + (Lj >> 16), ty = theSrcRect.mY + (Mj >> 16);
			// The four texels must lie inside the source image.
			if (tx < 0 || ty < 0 || tx + 1 >= aPixels.mWidth || ty + 1 >= aPixels.mHeight)
				continue;
			const Sample aSample = TakeSample(aPixels, int(tx), int(ty), Lj, Mj);
			// All four texels are transparent or their weights rounded to 0, so there is nothing
			// to mix in.
			if (aSample.mSum == 0)
				continue;
			uint32_t& d = aRow[j];
			// Every mode other than 0 adds here, while Blt draws only for modes 0 and 1.
			if (theDrawMode != 0)
				d = RotatedAdditive(aSample, d, c, isWhite);
			else
				RotatedNormal(aSample, d, c, isWhite);
		}
	}
	BitsChanged();
}

bool MemoryImage::StretchBltClipHelper(const TRect<int>& theSrcRect, const TRect<int>& theClipRect,
	const TRect<int>& theDestRect, TRect<double>& theSrcRectOut, TRect<int>& theDestRectOut)
{
	return StretchClip(theSrcRect, theClipRect, theDestRect, theSrcRectOut, theDestRectOut, false);
}

bool MemoryImage::StretchBltMirrorClipHelper(const TRect<int>& theSrcRect, const TRect<int>& theClipRect,
	const TRect<int>& theDestRect, TRect<double>& theSrcRectOut, TRect<int>& theDestRectOut)
{
	// Only the horizontal source start differs from the plain helper; sizes and the destination
	// rectangle come out the same.
	return StretchClip(theSrcRect, theClipRect, theDestRect, theSrcRectOut, theDestRectOut, true);
}

void MemoryImage::StretchBlt(Image* theImage, const TRect<int>& theDestRect, const TRect<int>& theSrcRect,
	const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, bool fastStretch)
{
	if (theImage != nullptr)
		theImage->mDrawn = true;
	// The clip is kept inside the destination.
	const TRect<int> aClip = InsideImage(theClipRect, mWidth, mHeight);
	TRect<double> aSrcRect;
	TRect<int> aDestRect;
	// The two rectangles belong together: the source part is fractional and matches the clipped
	// destination exactly, so the scale stays that of the full stretch.
	if (!StretchBltClipHelper(theSrcRect, aClip, theDestRect, aSrcRect, aDestRect))
		return;
	if (fastStretch)
		FastStretchBlt(theImage, aDestRect, aSrcRect, theColor, theDrawMode);
	else
		SlowStretchBlt(theImage, aDestRect, aSrcRect, theColor, theDrawMode);
}

void MemoryImage::FastStretchBlt(Image* theImage, const TRect<int>& theDestRect, const TRect<double>& theSrcRect,
	const Color& theColor, int)
{
	MemoryImage* aSrcImage = dynamic_cast<MemoryImage*>(theImage);
	// Only white gets through. For another colour no pixel is touched, yet the change is still
	// reported below.
	if (aSrcImage != nullptr && theColor == Color::White && theDestRect.mWidth > 0 && theDestRect.mHeight > 0)
	{
		uint32_t* aBits = GetBits();
		const SourcePixels aPixels(aSrcImage);
		// Source distance per destination pixel. Enlarging 50 columns to 100 gives 0.5, so the
		// columns read are 0, 0, 1, 1 and so on.
		const double aRowStep = theSrcRect.mHeight / theDestRect.mHeight;
		const double aColStep = theSrcRect.mWidth / theDestRect.mWidth;
		double aSrcY = theSrcRect.mY;
		for (int i = 0; i < theDestRect.mHeight; i++, aSrcY += aRowStep)
		{
			const int y = theDestRect.mY + i;
			const int aSrcRow = ToInt(aSrcY);
			// The source position is a running sum of doubles and may drift over the edge. The
			// skip goes through the loop's increment, so later rows stay in step.
			if (y < 0 || y >= mHeight || aSrcRow < 0 || aSrcRow >= aPixels.mHeight)
				continue;
			uint32_t* aRow = aBits + size_t(y) * size_t(mWidth);
			double aSrcX = theSrcRect.mX;
			for (int j = 0; j < theDestRect.mWidth; j++, aSrcX += aColStep)
			{
				const int x = theDestRect.mX + j;
				const int aSrcCol = ToInt(aSrcX);
				if (x < 0 || x >= mWidth || aSrcCol < 0 || aSrcCol >= aPixels.mWidth)
					continue;
				const uint32_t s = aPixels.At(aSrcCol, aSrcRow);
				if (Alpha(s) == 0)
					continue;
				const OverWeight anOw = GetOverWeight(Alpha(s), Alpha(aRow[x]));
				aRow[x] = BlendPaired(s, aRow[x], anOw.mWeight, anOw.mAlpha);
			}
		}
	}
	BitsChanged();
}

void MemoryImage::SlowStretchBlt(Image* theImage, const TRect<int>& theDestRect, const TRect<double>& theSrcRect,
	const Color&, int)
{
	MemoryImage* aSrcImage = dynamic_cast<MemoryImage*>(theImage);
	const int DW = theDestRect.mWidth, DH = theDestRect.mHeight;
	if (aSrcImage == nullptr || DW <= 0 || DH <= 0)
		return;
	const double sx = theSrcRect.mX, sy = theSrcRect.mY, sw = theSrcRect.mWidth, sh = theSrcRect.mHeight;
	// Whole parts of the source start; the fractions come back in as sx - D and sy - F.
	const double D = std::floor(sx), F = std::floor(sy);
	const int aColStart = D > 0 ? ToInt(D) : 0;
	const int aRowStart = F > 0 ? ToInt(F) : 0;
	// Counts every column the fractional span touches: a start of 2.5 and a width of 3 touch the
	// four columns 2 to 5. The count is capped at the image edge, and a start beyond it gives 0 or
	// less.
	const int aColCount = std::min(ToInt(std::ceil(sx - D + sw)), aSrcImage->mWidth - aColStart);
	const int aRowCount = std::min(ToInt(std::ceil(sy - F + sh)), aSrcImage->mHeight - aRowStart);
	if (aColCount <= 0 || aRowCount <= 0)
		return;

	uint32_t* aBits = GetBits();
	const SourcePixels aPixels(aSrcImage);
	// Both buffers have spare entries around the DW columns, so that the enlarging branch of
	// StretchRow, which writes up to entry DW + 2, stays inside.
	const int aLineWidth = DW + 4;
	// The horizontal pass runs first and keeps one finished line per source row. The vertical pass
	// below only combines these lines.
	std::vector<Sums> aLines(size_t(aRowCount) * size_t(aLineWidth), Sums {});
	for (int r = 0; r < aRowCount; r++)
	{
		std::vector<Sums> aLine(size_t(aLineWidth), Sums {});
		StretchRow(aPixels, aRowStart + r, aColStart, aColCount, sx, sw, DW, aLine);
		std::copy(aLine.begin(), aLine.end(), aLines.begin() + ptrdiff_t(size_t(r) * size_t(aLineWidth)));
	}

	std::vector<Sums> anOut(size_t(DH + 4) * size_t(aLineWidth), Sums {});
	if (sh >= DH)
	{
		const double g = DH / sh;
		for (int i = 0; i < aRowCount; i++)
		{
			const size_t anIn = size_t(i) * size_t(aLineWidth);
			const double h = (aRowStart - sy + i) * g + 1;
			const double anEnd = h + g;
			const long long aFirst = (long long)std::floor(h);
			const double anEndFloor = std::floor(anEnd);
			if (double(aFirst) == anEndFloor)
				AddLine(anOut, aLineWidth, aFirst, aLines, anIn, ToInt(g * 256));
			else
			{
				AddLine(anOut, aLineWidth, aFirst, aLines, anIn, ToInt((anEndFloor - h) * 256));
				AddLine(anOut, aLineWidth, (long long)anEndFloor, aLines, anIn, ToInt((anEnd - anEndFloor) * 256));
			}
		}
	}
	else
	{
		for (int k = 1; k <= DH; k++)
		{
			// Measured from the first line held in aLines, not from the top of the image. The
			// first and last output lines fall on the first and last source rows.
			const double aPos = DH == 1 ? sy - F : sy - F + (k - 1) * (sh - 1) / (DH - 1);
			const double aPosFloor = std::floor(aPos);
			const int o = ToInt((1 - (aPos - aPosFloor)) * 256);
			int r = ToInt(aPosFloor);
			// The buffer holds just aRowCount lines, so the row is kept inside it and the last
			// line is paired with itself.
			r = r < 0 ? 0 : (r >= aRowCount ? aRowCount - 1 : r);
			const int r2 = r == aRowCount - 1 ? r : r + 1;
			AddLine(anOut, aLineWidth, k, aLines, size_t(r) * size_t(aLineWidth), o);
			AddLine(anOut, aLineWidth, k, aLines, size_t(r2) * size_t(aLineWidth), 256 - o);
		}
	}

	for (int k = 0; k < DH; k++)
	{
		const int y = theDestRect.mY + k;
		if (y < 0 || y >= mHeight)
			continue;
		uint32_t* aRow = aBits + size_t(y) * size_t(mWidth);
		for (int j = 0; j < DW; j++)
		{
			const int x = theDestRect.mX + j;
			if (x < 0 || x >= mWidth)
				continue;
			// The offsets of 1 skip the spare line and the spare entry.
			const Sums& aSums = anOut[size_t(k + 1) * size_t(aLineWidth) + size_t(j + 1)];
			// Removes the combined scale of the horizontal weights (257) and the vertical ones
			// (256). The clamp keeps each channel in its byte before packing.
			const int B = Clamp255(aSums.mC[0] >> 16), G = Clamp255(aSums.mC[1] >> 16);
			const int R = Clamp255(aSums.mC[2] >> 16), A = Clamp255(aSums.mC[3] >> 16);
			if (A == 0)
				continue;
			const uint32_t d = aRow[x];
			const int dA = Alpha(d);
			// The colours are not premultiplied in this path, so alpha is applied only now. With A
			// = 128, a red of 200 over 100 gives 100 + 50 = 150.
			aRow[x] = Pack(dA + (255 - dA) * A / 255, A * R / 256 + Red(d) * (256 - A) / 256,
				A * G / 256 + Green(d) * (256 - A) / 256, A * B / 256 + Blue(d) * (256 - A) / 256);
		}
	}
	BitsChanged();
}

void MemoryImage::BltMatrix(Image* theImage, float x, float y, const VorlaMatrix3& theMatrix,
	const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, const TRect<int>& theSrcRect,
	bool blend)
{
	if (theImage != nullptr)
	{
		theImage->mDrawn = true;
		uint32_t* aBits = GetBits();
		// Read after GetBits, so the flags are looked at once the store is there. The first value
		// needs all three conditions; any alpha or transparency selects the second.
		const int aFormat = mForcedMode && !mHasAlpha && !mHasTrans ? 0x888 : 0x8888;
		// The triangle path draws wherever the clip reaches, so the clip is kept inside the store.
		const TRect<int> aClip = InsideImage(theClipRect, mWidth, mHeight);
		// The pitch is in bytes, 4 for each pixel of the store.
		BltMatrixHelper(theImage, x, y, theMatrix, aClip, theColor, theDrawMode, theSrcRect, aBits, 4 * mWidth,
			aFormat, blend);
	}
	BitsChanged();
}

void MemoryImage::BltMatrixHelper(Image* theImage, float x, float y, const VorlaMatrix3& theMatrix,
	const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, const TRect<int>& theSrcRect,
	void* theSurface, int thePitch, int thePixelFormat, bool blend)
{
	MemoryImage* aSrcImage = dynamic_cast<MemoryImage*>(theImage);
	// The texture coordinates below divide by the image size.
	if (aSrcImage == nullptr || aSrcImage->mWidth <= 0 || aSrcImage->mHeight <= 0)
		return;
	const float w = float(theSrcRect.mWidth), h = float(theSrcRect.mHeight);
	const float anImageW = float(aSrcImage->mWidth), anImageH = float(aSrcImage->mHeight);
	// Texture coordinates are fractions of the whole image, not of the source rectangle. A
	// rectangle at x = 32, 64 wide, in an image of 128 gives 0.25 to 0.75.
	const float u0 = float(theSrcRect.mX) / anImageW, v0 = float(theSrcRect.mY) / anImageH;
	const float u1 = (float(theSrcRect.mX) + w) / anImageW, v1 = (float(theSrcRect.mY) + h) / anImageH;
	// The corners lie around the origin, so the matrix turns and scales the picture about its
	// middle, and x, y is where that middle ends up. They are listed row by row, not around the
	// outline.
	const float aCorners[4][4] = {
		{-w / 2, -h / 2, u0, v0}, {w / 2, -h / 2, u1, v0}, {-w / 2, h / 2, u0, v1}, {w / 2, h / 2, u1, v1}};
	SWHelper::XYZStruct aQuad[4];
	for (int i = 0; i < 4; i++)
	{
		const VorlaVector2 aPoint = theMatrix * VorlaVector2(aCorners[i][0], aCorners[i][1]);
		// The matrix is applied before the offset, so x and y are not scaled or turned themselves.
		// Half a pixel is taken off on each axis.
		aQuad[i] = {aPoint.x + x - 0.5f, aPoint.y + y - 0.5f, aCorners[i][2], aCorners[i][3], 0xFFFFFFFF};
	}
	SWHelper::SWDrawShape(aQuad, 4, aSrcImage, theColor, theDrawMode, theClipRect, theSurface, thePitch,
		thePixelFormat, blend, false);
}

void MemoryImage::BltTrianglesTex(Image* theTexture, const TriVertex (*theVertices)[3], int theNumTriangles,
	const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, float tx, float ty, bool blend)
{
	if (theTexture != nullptr)
	{
		// Set as soon as a texture is given, whatever the triangles then cover.
		theTexture->mDrawn = true;
		uint32_t* aBits = GetBits();
		const int aFormat = mForcedMode && !mHasAlpha && !mHasTrans ? 0x888 : 0x8888;
		// As in BltMatrix, the helper works on a bare pointer and pitch, so the clip has to be cut
		// to the image before the call.
		const TRect<int> aClip = InsideImage(theClipRect, mWidth, mHeight);
		BltTrianglesTexHelper(theTexture, theVertices, theNumTriangles, aClip, theColor, theDrawMode, aBits,
			4 * mWidth, aFormat, tx, ty, blend);
	}
	BitsChanged();
}

void MemoryImage::BltTrianglesTexHelper(Image* theTexture, const TriVertex (*theVertices)[3], int theNumTriangles,
	const TRect<int>& theClipRect, const Color& theColor, int theDrawMode, void* theSurface, int thePitch,
	int thePixelFormat, float tx, float ty, bool blend)
{
	MemoryImage* aTexture = dynamic_cast<MemoryImage*>(theTexture);
	// A null vertex list draws nothing, and so does a count of 0 or less.
	for (int i = 0; theVertices != nullptr && i < theNumTriangles; i++)
	{
		SWHelper::XYZStruct aVerts[3];
		// Reset for each triangle, so that one triangle's colours do not affect the next.
		bool aVertexColor = false;
		for (int k = 0; k < 3; k++)
		{
			const TriVertex& aVert = theVertices[i][k];
			// Corners are only shifted by tx and ty, without the half pixel that BltMatrixHelper
			// takes off.
			aVerts[k] = {aVert.x + tx, aVert.y + ty, aVert.u, aVert.v, aVert.color};
			// One corner with a colour other than 0 switches vertex colours on for the whole
			// triangle. Only when all three are 0 is the flag left off.
			aVertexColor = aVertexColor || aVert.color != 0;
		}
		SWHelper::SWDrawShape(aVerts, 3, aTexture, theColor, theDrawMode, theClipRect, theSurface, thePitch,
			thePixelFormat, blend, aVertexColor);
	}
}

} // namespace Vorla
