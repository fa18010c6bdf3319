// The image base: cel grid arithmetic, cel animation timing and the empty drawing slots that
// the derived images override. Rectangle outlines and scan lines end in FillRect.
#include "framework/Image.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Vorla
{

// The gap filled on the way to theFrame is a placeholder: Compute later replaces delays below 1
// with mFrameDelay. Setting frame 3 on an empty list gives 0, 0, 0, theTime. A negative frame is
// ignored.
void AnimInfo::SetPerFrameDelay(int theFrame, int theTime)
{
	if (theFrame < 0)
		return;
	if (mPerFrameDelay.size() < size_t(theFrame) + 1)
		mPerFrameDelay.resize(size_t(theFrame) + 1, 0);
	mPerFrameDelay[size_t(theFrame)] = theTime;
}

// The steps depend on each other: the frame map settles mNumCels first, then the end delay is
// placed on the last frame, then the list is fitted to that count and summed.
void AnimInfo::Compute(int theNumCels, int theBeginFrameTime, int theEndFrameTime)
{
	mNumCels = theNumCels < 1 ? 1 : theNumCels;
	if (mFrameDelay < 1)
		mFrameDelay = 1;

	// The way back leaves out both end cels, so that none shows twice in a row when the map
	// repeats. Four cels give 0, 1, 2, 3, 2, 1.
	if (mAnimType == ANIM_PINGPONG && theNumCels > 1)
	{
		mFrameMap.clear();
		for (int i = 0; i < theNumCels; i++)
			mFrameMap.push_back(i);
		for (int i = theNumCels - 2; i >= 1; i--)
			mFrameMap.push_back(i);
	}
	// From here on mNumCels counts the frames of the map, not the cels of the image: 6 in the
	// four-cel ping-pong. A map filled in by the creator counts the same way.
	if (!mFrameMap.empty())
		mNumCels = int(mFrameMap.size());

	if (theBeginFrameTime > 0)
		SetPerFrameDelay(0, theBeginFrameTime);
	if (theEndFrameTime > 0)
		SetPerFrameDelay(mNumCels - 1, theEndFrameTime);

	// NOTE: the total is summed in 64 bits and capped, since delays from a resource list can
	// add up past the int range (and wrap to 0, a division by zero in GetCel).
	int64_t aTotal = 0;
	if (mPerFrameDelay.empty())
		aTotal = int64_t(mNumCels) * mFrameDelay;
	else
	{
		// After this there is one delay for each frame; surplus entries are dropped and new ones
		// start at 0, to be replaced in the loop below.
		mPerFrameDelay.resize(size_t(mNumCels), 0);
		for (int& aDelay : mPerFrameDelay)
		{
			if (aDelay < 1)
				aDelay = mFrameDelay;
			aTotal += aDelay;
		}
	}
	mTotalAnimTime = int(std::min<int64_t>(aTotal, INT_MAX));

	if (!mFrameMap.empty())
		mFrameMap.resize(size_t(mNumCels), 0);
}

// Takes the delays off theTime until it turns negative. With delays 100, 50, 100 a time of 120
// leaves 20, then -30, which is frame 1. A time past the whole list gives the last frame.
int AnimInfo::GetPerFrameCel(int theTime) const
{
	const int aCount = int(mPerFrameDelay.size()) < mNumCels ? int(mPerFrameDelay.size()) : mNumCels;
	for (int i = 0; i < aCount; i++)
	{
		theTime -= mPerFrameDelay[size_t(i)];
		if (theTime < 0)
			return i;
	}
	return mNumCels - 1;
}

// ANIM_ONCE holds its last frame once the total has passed; the other types, ANIM_NONE included,
// wrap around. The frame found is then translated to a cel through the map, if there is one.
int AnimInfo::GetCel(int theTime) const
{
	if (theTime < 0)
		theTime = 0;
	if (mAnimType == ANIM_ONCE && theTime >= mTotalAnimTime)
		return mFrameMap.empty() ? mNumCels - 1 : mFrameMap.back();

	// A record without a total (Compute not run) or without cels shows its first cel.
	if (mTotalAnimTime < 1 || mNumCels < 1)
		return 0;
	// With the four-cel ping-pong at delay 100 the total is 600: time 1050 becomes 450, which is
	// frame 4, and the map turns that into cel 2.
	const int aTime = theTime % mTotalAnimTime;
	const int aFrame = mPerFrameDelay.empty() ? (aTime / std::max(mFrameDelay, 1)) % mNumCels : GetPerFrameCel(aTime);
	if (mFrameMap.empty())
		return aFrame;
	return mFrameMap[size_t(aFrame)];
}

Image::Image(const Image& theImage) :
	mWidth(theImage.mWidth),
	mHeight(theImage.mHeight),
	mNumRows(theImage.mNumRows),
	mNumCols(theImage.mNumCols),
	mAnimInfo(theImage.mAnimInfo != nullptr ? new AnimInfo(*theImage.mAnimInfo) : nullptr)
{
}

// The image owns its animation record, which is why copying makes a new one: two images sharing
// the pointer would delete it twice.
Image::~Image()
{
	delete mAnimInfo;
}

bool Image::PolyFill3D(const TPoint<int>*, int, const TRect<int>*, const Color&, int, int, int)
{
	return false;
}

// DrawRect and FillScanLines reach this slot through the virtual call, so a derived image that
// overrides it gets both of them as well.
void Image::FillRect(const TRect<int>&, const Color&, int)
{
}

// The outline spans mWidth + 1 by mHeight + 1 pixels. The side columns leave out the corner rows,
// so a translucent colour is not blended twice there. A rectangle at 10, 10 of size 4 by 3 fills
// rows 10 and 13 from x 10 to 14, and columns 10 and 14 on rows 11 and 12.
void Image::DrawRect(const TRect<int>& theRect, const Color& theColor, int theDrawMode)
{
	FillRect(TRect<int>(theRect.mX, theRect.mY, theRect.mWidth + 1, 1), theColor, theDrawMode);
	FillRect(TRect<int>(theRect.mX, theRect.mY + theRect.mHeight, theRect.mWidth + 1, 1), theColor, theDrawMode);
	FillRect(TRect<int>(theRect.mX, theRect.mY + 1, 1, theRect.mHeight - 1), theColor, theDrawMode);
	FillRect(TRect<int>(theRect.mX + theRect.mWidth, theRect.mY + 1, 1, theRect.mHeight - 1), theColor,
		theDrawMode);
}

void Image::ClearRect(const TRect<int>&)
{
}

void Image::DrawLine(double, double, double, double, const Color&, int)
{
}

void Image::DrawLineAA(double, double, double, double, const Color&, int)
{
}

void Image::FillScanLines(Span* theSpans, int theSpanCount, const Color& theColor, int theDrawMode)
{
	for (int i = 0; i < theSpanCount; i++)
	{
		const Span& aSpan = theSpans[i];
		FillRect(TRect<int>(aSpan.mX, aSpan.mY, aSpan.mWidth, 1), theColor, theDrawMode);
	}
}

void Image::FillScanLinesWithCoverage(Span*, int, const Color&, int, const uint8_t*, int, int, int, int)
{
}

void Image::Blt(Image*, int, int, const TRect<int>&, const Color&, int, bool)
{
}

void Image::BltF(Image*, float, float, const TRect<int>&, const TRect<int>&, const Color&, int)
{
}

void Image::BltRotated(Image*, float, float, const TRect<int>&, const TRect<int>&, const Color&, int, double, float,
	float)
{
}

void Image::StretchBlt(Image*, const TRect<int>&, const TRect<int>&, const TRect<int>&, const Color&, int, bool)
{
}

void Image::BltMatrix(Image*, float, float, const VorlaMatrix3&, const TRect<int>&, const Color&, int,
	const TRect<int>&, bool)
{
}

void Image::BltTrianglesTex(Image*, const TriVertex (*)[3], int, const TRect<int>&, const Color&, int, float, float,
	bool)
{
}

void Image::BltMirror(Image*, int, int, const TRect<int>&, const Color&, int, bool)
{
}

void Image::StretchBltMirror(Image*, const TRect<int>&, const TRect<int>&, const TRect<int>&, const Color&, int,
	bool)
{
}

// Cel counts come from resource lists; a count below 1 counts as 1.
static int AtLeastOne(int theCount)
{
	return theCount < 1 ? 1 : theCount;
}

// The division drops the remainder: an image 100 wide with 3 columns has cels of 33, and its last
// pixel column belongs to none.
int Image::GetCelWidth() const
{
	return mWidth / AtLeastOne(mNumCols);
}

int Image::GetCelHeight() const
{
	return mHeight / AtLeastOne(mNumRows);
}

// Cels are numbered row by row. With 4 columns of 32 by 32 cels, cel 6 is column 2 of row 1, at
// 64, 32. The index is not checked against the grid.
TRect<int> Image::GetCelRect(int theCel) const
{
	const int aCols = AtLeastOne(mNumCols);
	const int aCelWidth = GetCelWidth();
	const int aCelHeight = GetCelHeight();
	return TRect<int>(theCel % aCols * aCelWidth, theCel / aCols * aCelHeight, aCelWidth, aCelHeight);
}

TRect<int> Image::GetCelRect(int theCol, int theRow) const
{
	const int aCelWidth = GetCelWidth();
	const int aCelHeight = GetCelHeight();
	return TRect<int>(theCol * aCelWidth, theRow * aCelHeight, aCelWidth, aCelHeight);
}

int Image::GetAnimCel(int theTime) const
{
	if (mAnimInfo == nullptr)
		return 0;
	return mAnimInfo->GetCel(theTime);
}

// An animated image is a single row or a single column of cels.
TRect<int> Image::GetAnimCelRect(int theTime) const
{
	const int aCel = GetAnimCel(theTime);
	const int aCelWidth = GetCelWidth();
	const int aCelHeight = GetCelHeight();
	// A column of cels steps down and a row steps right; across the strip the full image size is
	// taken.
	if (mNumCols < 2)
		return TRect<int>(0, aCel * aCelHeight, mWidth, aCelHeight);
	return TRect<int>(aCel * aCelWidth, 0, aCelWidth, mHeight);
}

// The copy is made before the old record is deleted, so passing the image itself works. theImage
// must not be null.
void Image::CopyAttributes(Image* theImage)
{
	AnimInfo* aCopy = theImage->mAnimInfo != nullptr ? new AnimInfo(*theImage->mAnimInfo) : nullptr;
	mNumCols = theImage->mNumCols;
	mNumRows = theImage->mNumRows;
	delete mAnimInfo;
	mAnimInfo = aCopy;
}

} // namespace Vorla
