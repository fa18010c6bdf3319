// Text drawn glyph by glyph through a matrix: the glyphs of every active layer of a bitmap font
// are queued into 256 draw-order buckets from a pool of its own, then each is drawn with
// TarvBltMatrix. Used for text tracks of animations and for turned or scaled labels.
#include "effects/TarvCommon.h"
#include "effects/TarvStringFile.h"

#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/ImageFont.h"
#include "framework/VorlaMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using namespace Vorla;

// The effect library's own glyph queue: main thread only, so it takes no lock.
RenderCommand gRenderCommandPool[ImageFont::kRenderCommandPoolSize];
// Each bucket is a singly linked list threaded through the pool by mNext; the pointers stay in
// place after a draw, until the next string clears them.
RenderCommand* gRenderHead[ImageFont::kRenderBucketCount];
// The last command of each bucket, so that appending needs no walk and glyphs of equal order keep
// the order of the text.
RenderCommand* gRenderTail[ImageFont::kRenderBucketCount];

namespace
{

// A double truncated toward zero, saturating at the int range; NaN gives 0.
int TruncToInt(double theValue)
{
	// NaN passes through std::clamp unchanged, and converting it to int is undefined, so it is
	// caught first.
	if (std::isnan(theValue))
		return 0;
	constexpr double kMax = double(std::numeric_limits<int>::max());
	constexpr double kMin = double(std::numeric_limits<int>::min());
	return int(std::clamp(theValue, kMin, kMax));
}

int FloorToInt(double theValue)
{
	// Rounds down for negatives too: -2.5 gives -3, where truncation alone would give -2.
	return TruncToInt(std::floor(theValue));
}

// Holds only the fill count; the commands and bucket lists are globals. A new queue overwrites the
// pool from slot 0, so the heads and tails must be cleared before its first Add.
struct GlyphQueue
{
	int mUsed = 0;

	bool Full() const { return mUsed >= ImageFont::kRenderCommandPoolSize; }

	// Does no bounds check: the caller must have seen Full() return false.
	void Add(Image* theImage, int x, int y, const TRect<int>& theSrc, const Color& theColor, int theMode,
		int theOrder)
	{
		RenderCommand& aCommand = gRenderCommandPool[mUsed++];
		aCommand.mImage = theImage;
		aCommand.mDest = TPoint<int>(x, y);
		aCommand.mSrc = theSrc;
		aCommand.mColor = theColor;
		aCommand.mMode = theMode;
		// Pool slots are reused from string to string, so an old link has to be cut before this
		// one becomes the tail.
		aCommand.mNext = nullptr;
		// Order 0 lands in bucket 128; -200 is held at 0 and 300 at 255. The sum is 64-bit so that
		// an extreme order cannot overflow before the clamp.
		const int aBucket = int(std::clamp<int64_t>(int64_t(theOrder) + 128, 0, ImageFont::kRenderBucketCount - 1));
		if (gRenderTail[aBucket] != nullptr)
			gRenderTail[aBucket]->mNext = &aCommand;
		else
			gRenderHead[aBucket] = &aCommand;
		gRenderTail[aBucket] = &aCommand;
	}
};

// Per channel, add + colour * mult / 255, clamped to a byte: colour 200 with mult 128 and add 10
// gives 100 + 10 = 110.
Color GlyphColor(const FontLayer& theLayer, const Color& theColor)
{
	Color aColor;
	for (int c = 0; c < 4; c++)
	{
		const int64_t aValue = int64_t(theLayer.mColorAdd[c]) + int64_t(theColor[c]) * theLayer.mColorMult[c] / 255;
		aColor[c] = int(std::clamp<int64_t>(aValue, 0, 255));
	}
	return aColor;
}

// Queues character c (followed by n) of every layer that has a glyph for it; returns the
// pen position after it.
int64_t QueueCharacter(ImageFont& theFont, GlyphQueue& theQueue, char32_t c, char32_t n, int64_t thePen,
	const Color& theColor)
{
	// The minimum stands for "no layer queued a glyph".
	int64_t aNextPen = std::numeric_limits<int64_t>::min();
	for (const ActiveFontLayer& anActive : theFont.mActiveLayerList)
	{
		const auto aRect = anActive.mScaledCharImageRects.find(c);
		const FontLayer* aLayer = anActive.mBaseFontLayer;
		const CharData* aData = aLayer != nullptr ? aLayer->FindCharData(c) : nullptr;
		if (aRect == anActive.mScaledCharImageRects.end() || aData == nullptr)
			continue;
		if (theQueue.Full())
			break;

		// Brings the layer's own point size to the font's: scale 1 with a 12 point font over a 24
		// point layer gives 0.5. A layer of point size 0 takes the font's scale alone.
		double k = theFont.mScale;
		if (aLayer->mPointSize != 0)
			k *= float(theFont.mPointSize) / float(aLayer->mPointSize);
		const bool hasPair = n != 0 && aData->mKerningOffsets.count(n) != 0;
		const int aPairOffset = hasPair ? aData->GetKerningOffset(n) : 0;
		const int64_t anOffsetX = int64_t(aLayer->mOffset.mX) + aData->mOffset.mX;
		// Height of the cell's top above the baseline. The baseline is y = 0 and y grows
		// downwards, hence the negation below: ascent 20 with a character offset of 3 gives y =
		// -17.
		const int64_t aRise = int64_t(aLayer->mAscent) - aLayer->mOffset.mY - aData->mOffset.mY;
		int64_t x, y, anAdvance, aKerning;
		if (k != 1.0)
		{
			x = thePen + FloorToInt(double(anOffsetX) * k);
			y = -int64_t(FloorToInt(double(aRise) * k));
			anAdvance = TruncToInt(double(aData->mWidth) * k);
			// Only the pair offset is scaled, not the layer's spacing: spacing 1 and pair offset
			// -4 at k = 0.5 give -1.
			aKerning = TruncToInt(double(aLayer->mSpacing) + k * double(aPairOffset));
		}
		else
		{
			x = thePen + anOffsetX;
			y = -aRise;
			anAdvance = aData->mWidth;
			aKerning = int64_t(aLayer->mSpacing) + aPairOffset;
		}
		theQueue.Add(anActive.mScaledImage, int(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)),
			int(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX)), aRect->second, GlyphColor(*aLayer, theColor),
			aLayer->mDrawMode, aLayer->mBaseOrder + aData->mOrder);
		// Every layer starts from the same pen, and the one reaching furthest sets the next: from
		// pen 10, steps of 8 and 11 give 21.
		aNextPen = std::max(aNextPen, thePen + aKerning + anAdvance);
	}
	return aNextPen == std::numeric_limits<int64_t>::min() ? thePen : aNextPen;
}

// Where a queued glyph is drawn: its cell's centre placed at its pen position, through the matrix.
VorlaMatrix3 GlyphTransform(const VorlaMatrix3& theMatrix, const RenderCommand& theCommand)
{
	VorlaMatrix3 aPlace;
	aPlace.LoadIdentity();
	// TarvBltMatrix takes the matrix origin as the cell's centre, so half the cell is added: a
	// 10x20 cell at (30, -17) is centred on (35, -7). This shift applies before theMatrix, so the
	// whole string turns and scales about the pen's origin.
	VorlaMatrix3Translation(aPlace, float(theCommand.mDest.mX) + float(theCommand.mSrc.mWidth) * 0.5f,
		float(theCommand.mDest.mY) + float(theCommand.mSrc.mHeight) * 0.5f);
	VorlaMatrix3 aTransform;
	VorlaMatrix3Multiply(aTransform, theMatrix, aPlace);
	return aTransform;
}

// The queued string for gDrawStringHook: the screen rectangle round every glyph cell's corners
// through the matrix.
DrawnString QueuedString(Graphics* g, const _Font* theFont, std::string_view theText, const Color& theColor,
	const VorlaMatrix3& theMatrix)
{
	// The limits start inverted, so the first corner replaces all four, and an empty queue is
	// recognised by aLeft > aRight.
	float aLeft = std::numeric_limits<float>::max();
	float aTop = std::numeric_limits<float>::max();
	float aRight = std::numeric_limits<float>::lowest();
	float aBottom = std::numeric_limits<float>::lowest();
	for (int aBucket = 0; aBucket < ImageFont::kRenderBucketCount; aBucket++)
		for (const RenderCommand* aCommand = gRenderHead[aBucket]; aCommand != nullptr; aCommand = aCommand->mNext)
		{
			const VorlaMatrix3 aTransform = GlyphTransform(theMatrix, *aCommand);
			const float aHalfWidth = float(aCommand->mSrc.mWidth) * 0.5f;
			const float aHalfHeight = float(aCommand->mSrc.mHeight) * 0.5f;
			for (const VorlaVector2& aCorner : { VorlaVector2(-aHalfWidth, -aHalfHeight),
					 VorlaVector2(aHalfWidth, -aHalfHeight), VorlaVector2(-aHalfWidth, aHalfHeight),
					 VorlaVector2(aHalfWidth, aHalfHeight) })
			{
				const VorlaVector2 aPoint = aTransform * aCorner;
				aLeft = std::min(aLeft, aPoint.x);
				aTop = std::min(aTop, aPoint.y);
				aRight = std::max(aRight, aPoint.x);
				aBottom = std::max(aBottom, aPoint.y);
			}
		}
	TRect<int> aBounds;
	if (aLeft <= aRight)
	{
		// Rounded outwards to cover partly touched pixels: 2.3 to 7.1 gives x = 2 and width 6.
		const int x = FloorToInt(aLeft);
		const int y = FloorToInt(aTop);
		aBounds = TRect<int>(x, y, TruncToInt(std::ceil(aRight)) - x, TruncToInt(std::ceil(aBottom)) - y);
	}
	return { g, theFont, theText, theColor, aBounds };
}

// Lower buckets are drawn first and so lie beneath higher ones, across the whole string rather
// than glyph by glyph.
void DrawQueue(Graphics* g, const VorlaMatrix3& theMatrix)
{
	for (int aBucket = 0; aBucket < ImageFont::kRenderBucketCount; aBucket++)
		for (const RenderCommand* aCommand = gRenderHead[aBucket]; aCommand != nullptr; aCommand = aCommand->mNext)
		{
			if (aCommand->mImage == nullptr)
				continue;
			const VorlaMatrix3 aTransform = GlyphTransform(theMatrix, *aCommand);
			// A layer mode of -1 takes the draw mode of g.
			const int aMode = aCommand->mMode == -1 ? g->mDrawMode : aCommand->mMode;
			TarvBltMatrix(g, aCommand->mImage, aTransform, g->mClipRect, aCommand->mColor, aMode, aCommand->mSrc);
		}
}

} // namespace

// Lays the string out from pen 0 on the baseline, then draws the queue through theMatrix. The
// translation of g is not added on this path, so theMatrix must carry the full position.
void TarvDrawStringMatrix(Graphics* g, const _Font* theFont, const VorlaMatrix3& theMatrix,
	const std::string& theText, const Color& theColor)
{
	const std::string aText = TarvStringTranslate(theText);
	std::fill(std::begin(gRenderHead), std::end(gRenderHead), nullptr);
	std::fill(std::begin(gRenderTail), std::end(gRenderTail), nullptr);
	// NOTE: the font is prepared and its layers rebuilt on demand, so the const is cast away.
	ImageFont* aFont = dynamic_cast<ImageFont*>(const_cast<_Font*>(theFont));
	if (g == nullptr || aFont == nullptr || aFont->mFontData == nullptr || !aFont->mFontData->mInitialized)
		return;
	// Has to come before the loop, which reads the active layers and their scaled rectangles.
	aFont->Prepare();

	GlyphQueue aQueue;
	int64_t aPen = 0;
	char32_t aChar = 0;
	size_t aPos = 0;
	int aLength = DecodeUTF8Char(aText, 0, &aChar);
	// A string that fills the pool is cut there, and what was queued is still drawn.
	while (aLength > 0 && !aQueue.Full())
	{
		const size_t aNextPos = aPos + size_t(aLength);
		char32_t aNext = 0;
		// Decoded one character ahead because kerning depends on the pair; after the last
		// character the mapped next is 0, which means no pair.
		const int aNextLength = DecodeUTF8Char(aText, aNextPos, &aNext);
		const char32_t aMapped = aFont->GetMappedChar(aChar);
		const char32_t aMappedNext = aNextLength > 0 ? aFont->GetMappedChar(aNext) : 0;
		aPen = QueueCharacter(*aFont, aQueue, aMapped, aMappedNext, aPen, theColor);
		aChar = aNext;
		aPos = aNextPos;
		aLength = aNextLength;
	}
	// The bounds are worked out only when a hook is set; a hook returning false suppresses the
	// drawing.
	if (gDrawStringHook != nullptr && !gDrawStringHook(QueuedString(g, theFont, aText, theColor, theMatrix)))
		return;
	DrawQueue(g, theMatrix);
}
