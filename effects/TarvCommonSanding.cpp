// "Sanding": fully transparent pixels next to visible ones take the average colour of their
// visible neighbours above and below (alpha stays 0), so that bilinear filtering at the edge of
// a sprite blends towards the sprite's own colours instead of black. Done once per marked image.
#include "effects/TarvCommon.h"
#include "effects/TarvCommonHost.h"
#include "effects/TarvDebug.h"

#include "framework/Image.h"
#include "framework/MemoryImage.h"
#include "framework/PerfTimer.h"

#include <algorithm>

using namespace Vorla;

namespace
{

// The mark lives in the image's flags word, above the bits that matter to its textures.
constexpr int kSandingMark = int(TARV_IMAGE_FLAG_NEEDS_SANDING);

// Passes longer than this many whole milliseconds are traced.
constexpr int kLongSandingMs = 20;

} // namespace

void TarvMarkImageForSanding(Image* theImage)
{
	if (MemoryImage* anImage = dynamic_cast<MemoryImage*>(theImage))
		anImage->mTextureFlags |= kSandingMark;
}

void TarvSandImageIfNeeded(Image* theImage)
{
	MemoryImage* anImage = dynamic_cast<MemoryImage*>(theImage);
	if (anImage == nullptr || (anImage->mTextureFlags & kSandingMark) == 0)
		return;
	FixPixelsOnAlphaEdgeForBlending(anImage);
	anImage->mTextureFlags &= ~kSandingMark;
}

uint32_t AverageNearByPixels(MemoryImage* theImage, const uint32_t* thePixel, int x, int y)
{
	const int aWidth = theImage->mWidth;
	const int aHeight = theImage->mHeight;
	int aRed = 0, aGreen = 0, aBlue = 0, aCount = 0;
	for (int dy = -1; dy <= 1; dy += 2)
	{
		if (y + dy < 0 || y + dy >= aHeight)
			continue;
		for (int dx = -1; dx <= 1; dx++)
		{
			if (x + dx < 0 || x + dx >= aWidth)
				continue;
			const uint32_t aNeighbour = thePixel[ptrdiff_t(dy) * aWidth + dx];
			if ((aNeighbour >> 24) == 0)
				continue;
			aRed += int((aNeighbour >> 16) & 0xFF);
			aGreen += int((aNeighbour >> 8) & 0xFF);
			aBlue += int(aNeighbour & 0xFF);
			aCount++;
		}
	}
	if (aCount == 0)
		return 0;
	const uint32_t r = uint32_t(std::min(aRed / aCount, 255));
	const uint32_t g = uint32_t(std::min(aGreen / aCount, 255));
	const uint32_t b = uint32_t(std::min(aBlue / aCount, 255));
	return r << 16 | g << 8 | b;
}

void FixPixelsOnAlphaEdgeForBlending(Image* theImage)
{
	MemoryImage* anImage = dynamic_cast<MemoryImage*>(theImage);
	// Only a store in memory is sanded; an image whose pixels live only in textures is left alone.
	if (anImage == nullptr || (anImage->mBits == nullptr && anImage->mColorTable == nullptr))
		return;
	uint32_t* aBits = anImage->GetBits();
	anImage->CommitBits();
	if (aBits == nullptr || !anImage->mHasTrans)
		return;

	PerfTimer aTimer;
	aTimer.Start();
	const int aWidth = anImage->mWidth;
	const int aHeight = anImage->mHeight;
	// NOTE: in place: a pixel changed earlier keeps alpha 0 and so never counts as visible.
	for (int y = 0; y < aHeight; y++)
	{
		uint32_t* aRow = aBits + ptrdiff_t(y) * aWidth;
		for (int x = 0; x < aWidth; x++)
			if ((aRow[x] >> 24) == 0)
				aRow[x] = AverageNearByPixels(anImage, aRow + x, x, y);
	}
	anImage->BitsChanged();

	const int aMs = int(std::max(aTimer.GetDuration(), 0.0));
	if (aMs > kLongSandingMs)
		TarvTraceAndLogLn("LOADING:Long sanding '%s' %d ms on %s", anImage->mFilePath.c_str(), aMs,
			VoveGetCurrentLevelName().c_str());
}
