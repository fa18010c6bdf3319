// The atlas of a reanimation definition: collecting the small single-cel frame images, packing
// them greedily (tallest first, each to the right of or below a placed entry at the first free
// spot) into an atlas whose width is a power of two picked from their total area, naming each
// packed frame's entry by its index, and drawing the entries into one memory image.
#include "effects/ReanimAtlas.h"

#include "effects/Definition.h"
#include "effects/TarvCommon.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{

constexpr int kMaxAtlasWidth = 2048;
// Both sides of an entry stay below this.
constexpr int kMaxEntrySide = 255;

// The size rule of an entry: a real image with both sides below 255.
bool FitsAtlasSize(const Vorla::Image* theImage)
{
	return theImage != nullptr && theImage->mWidth < kMaxEntrySide && theImage->mHeight < kMaxEntrySide;
}

bool HasOneCel(const Vorla::Image* theImage)
{
	return theImage->mNumRows == 1 && theImage->mNumCols == 1;
}

// The smallest power of two, starting at theLeast, that is not less than theValue.
int PowerOfTwoAtLeast(int theValue, int theLeast)
{
	int aPower = theLeast;
	while (aPower < theValue)
		aPower *= 2;
	return aPower;
}

// Taller first, then wider; equal sizes keep the order in which the frames named them.
bool DrawsBefore(const ReanimAtlasImage& a, const ReanimAtlasImage& b)
{
	if (a.height != b.height)
		return a.height > b.height;
	return a.width > b.width;
}

} // namespace

ReanimAtlas::~ReanimAtlas()
{
	ReanimAtlasDispose();
}

void ReanimAtlas::ReanimAtlasDispose()
{
	delete mMemoryImage;
	mMemoryImage = nullptr;
	mImageArray.clear();
}

void ReanimAtlas::ReanimAtlasCreate(ReanimatorDefinition* theDefinition)
{
	ReanimAtlasDispose();
	for (ReanimatorTrack& aTrack : theDefinition->tracks)
	{
		for (ReanimatorTransform& aFrame : aTrack.transforms)
		{
			if (mImageArray.size() < size_t(MAX_REANIM_ATLAS_ENTRIES) && FitsAtlasSize(aFrame.image) &&
				FindImage(aFrame.image) < 0)
				AddImage(aFrame.image);
		}
	}

	int aWidth = 0;
	int aHeight = 0;
	ArrangeImages(aWidth, aHeight);

	for (ReanimatorTrack& aTrack : theDefinition->tracks)
	{
		for (ReanimatorTransform& aFrame : aTrack.transforms)
		{
			const int anIndex = FitsAtlasSize(aFrame.image) ? FindImage(aFrame.image) : -1;
			aFrame.atlasIndex = anIndex + 1;
		}
	}

	mMemoryImage = ReanimAtlasMakeBlankMemoryImage(aWidth, aHeight);
	Vorla::Graphics aGraphics(mMemoryImage);
	for (const ReanimAtlasImage& anEntry : mImageArray)
		aGraphics.DrawImage(anEntry.originalImage, anEntry.x, anEntry.y);
	FixPixelsOnAlphaEdgeForBlending(mMemoryImage);
}

ReanimAtlasImage* ReanimAtlas::GetEncodedReanimAtlas(int theAtlasIndex)
{
	if (theAtlasIndex < 1 || theAtlasIndex > MAX_REANIM_ATLAS_ENTRIES || size_t(theAtlasIndex) > mImageArray.size())
		return nullptr;
	return &mImageArray[size_t(theAtlasIndex) - 1];
}

int ReanimAtlas::FindImage(Vorla::Image* theImage)
{
	for (size_t i = 0; i < mImageArray.size(); i++)
	{
		if (mImageArray[i].originalImage == theImage)
			return int(i);
	}
	return -1;
}

void ReanimAtlas::AddImage(Vorla::Image* theImage)
{
	if (theImage == nullptr || !HasOneCel(theImage))
		return;
	ReanimAtlasImage anEntry;
	anEntry.width = theImage->mWidth;
	anEntry.height = theImage->mHeight;
	anEntry.originalImage = theImage;
	mImageArray.push_back(anEntry);
}

int ReanimAtlas::PickAtlasWidth()
{
	int aWidth = 0;
	if (!mImageArray.empty())
	{
		int aWidest = 0;
		int64_t anArea = 0;
		for (const ReanimAtlasImage& anEntry : mImageArray)
		{
			aWidest = std::max(aWidest, anEntry.width + 2);
			anArea += int64_t(anEntry.width) * int64_t(anEntry.height);
		}
		const int aSide = int(std::lround(std::sqrt(double(anArea))));
		aWidth = std::max(aSide, aWidest);
	}
	if (aWidth <= 1)
		return 1;
	return PowerOfTwoAtLeast(std::min(aWidth, kMaxAtlasWidth), 2);
}

void ReanimAtlas::ArrangeImages(int& theAtlasWidth, int& theAtlasHeight)
{
	std::stable_sort(mImageArray.begin(), mImageArray.end(), DrawsBefore);
	theAtlasWidth = PickAtlasWidth();
	theAtlasHeight = 0;
	// Placed entries close up at the front; one without a place is dropped and stays plain.
	int aPlaced = 0;
	for (size_t i = 0; i < mImageArray.size(); i++)
	{
		ReanimAtlasImage anEntry = mImageArray[i];
		if (!PlaceAtlasImage(&anEntry, aPlaced, theAtlasWidth))
			continue;
		mImageArray[size_t(aPlaced)] = anEntry;
		aPlaced++;
		theAtlasHeight = std::max(theAtlasHeight, PowerOfTwoAtLeast(anEntry.y + anEntry.height, 1));
	}
	mImageArray.resize(size_t(aPlaced));
}

bool ReanimAtlas::ImageFits(int theImageCount, const Vorla::TRect<int>& theRectTest, int theMaxWidth)
{
	if (theMaxWidth < theRectTest.mX + theRectTest.mWidth)
		return false;
	for (int i = 0; i < theImageCount; i++)
	{
		const ReanimAtlasImage& q = mImageArray[size_t(i)];
		if (q.x - 1 < theRectTest.mX + theRectTest.mWidth && q.y - 1 < theRectTest.mY + theRectTest.mHeight &&
			theRectTest.mX < q.x + q.width + 1 && theRectTest.mY < q.y + q.height + 1)
			return false;
	}
	return true;
}

bool ReanimAtlas::ImageFindPlaceOnSide(ReanimAtlasImage* theAtlasImageToPlace, int theImageCount, int theMaxWidth,
	bool theToTheRight)
{
	const int w = theAtlasImageToPlace->width;
	const int h = theAtlasImageToPlace->height;
	for (int i = 0; i < theImageCount; i++)
	{
		const ReanimAtlasImage& p = mImageArray[size_t(i)];
		const int aCornerX = theToTheRight ? p.x + p.width + 1 : p.x;
		const int aCornerY = theToTheRight ? p.y : p.y + p.height + 1;
		if (theMaxWidth < aCornerX + w + 2)
			continue;
		if (!ImageFits(theImageCount, Vorla::TRect<int>(aCornerX, aCornerY, w + 2, h + 2), theMaxWidth))
			continue;
		theAtlasImageToPlace->x = theToTheRight ? aCornerX + 1 : aCornerX;
		theAtlasImageToPlace->y = theToTheRight ? aCornerY : aCornerY + 1;
		return true;
	}
	return false;
}

bool ReanimAtlas::ImageFindPlace(ReanimAtlasImage* theAtlasImageToPlace, int theImageCount, int theMaxWidth)
{
	return ImageFindPlaceOnSide(theAtlasImageToPlace, theImageCount, theMaxWidth, true) ||
		ImageFindPlaceOnSide(theAtlasImageToPlace, theImageCount, theMaxWidth, false);
}

bool ReanimAtlas::PlaceAtlasImage(ReanimAtlasImage* theAtlasImageToPlace, int theImageCount, int theMaxWidth)
{
	if (theImageCount == 0)
	{
		theAtlasImageToPlace->x = 1;
		theAtlasImageToPlace->y = 1;
		return true;
	}
	return ImageFindPlace(theAtlasImageToPlace, theImageCount, theMaxWidth);
}

Vorla::MemoryImage* ReanimAtlasMakeBlankMemoryImage(int theWidth, int theHeight)
{
	Vorla::MemoryImage* anImage = new Vorla::MemoryImage();
	anImage->Create(theWidth, theHeight);
	if (uint32_t* aBits = anImage->GetBits())
		std::memset(aBits, 0, anImage->GetPixelCount() * sizeof(uint32_t));
	return anImage;
}
