// Tests of the image base: cel animation timing, cel rectangles, the outline and scan-line
// slots that end in FillRect, and the deep copies of attributes.
#include "framework/Image.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace ImageTestFile
{
using namespace Vorla;

// Checks the arithmetic of AnimInfo and Image with plain numbers, without a screen. MakeAnim sets
// the type and delays first and calls Compute last, because Compute derives the frame map, cel
// count and total time from them. GetCel then turns a time into a cel, and the Image tests turn
// that cel into a rectangle of the sheet. The drawing tests use RecordingImage to catch the
// rectangles that the base outline and span code passes to FillRect.
AnimInfo MakeAnim(int theType, int theDelay, int theNumCels, std::vector<int> theDelays = {})
{
	AnimInfo anInfo;
	anInfo.mAnimType = theType;
	anInfo.mFrameDelay = theDelay;
	anInfo.mPerFrameDelay = theDelays;
	anInfo.Compute(theNumCels, 0, 0);
	return anInfo;
}

// Records every FillRect the base slots make.
class RecordingImage : public Image
{
public:
	std::vector<TRect<int>> mFills;

	void FillRect(const TRect<int>& theRect, const Color&, int) override { mFills.push_back(theRect); }
};

TEST(AnimInfoTest, PingPongBuildsMirroredFrameMap)
{
	AnimInfo anInfo = MakeAnim(ANIM_PINGPONG, 10, 4);
	// The way back leaves out both ends, so 4 cels give 2 * 4 - 2 = 6 frames and neither end shows
	// twice in a row; 6 frames of 10 last 60. A single cel has no way back and gets no map.
	EXPECT_EQ(anInfo.mFrameMap, (std::vector<int>{0, 1, 2, 3, 2, 1}));
	EXPECT_EQ(anInfo.mNumCels, 6);
	EXPECT_EQ(anInfo.mTotalAnimTime, 60);

	AnimInfo aSingle = MakeAnim(ANIM_PINGPONG, 10, 1);
	EXPECT_TRUE(aSingle.mFrameMap.empty());
	EXPECT_EQ(aSingle.mNumCels, 1);
}

TEST(AnimInfoTest, GetCelByTypeAndTime)
{
	struct Case
	{
		int mType;
		int mDelay;
		int mNumCels;
		std::vector<int> mDelays;
		int mTime;
		int mCel;
	};
	// Ping-pong at 45 is frame 4, which maps to cel 2, and 65 wraps to 5, in cel 0. ANIM_ONCE at
	// 20 would be frame 5 and is held at 4. The delays {5, 0, 7} become 5, 3, 7, so cel 1 covers
	// times 5 to 7, cel 2 covers 8 to 14, and 15 starts again.
	const Case kCases[] = {
		{ANIM_PINGPONG, 10, 4, {}, 35, 3},
		{ANIM_PINGPONG, 10, 4, {}, 45, 2},
		{ANIM_PINGPONG, 10, 4, {}, 65, 0},
		{ANIM_ONCE, 4, 5, {}, 19, 4},
		{ANIM_ONCE, 4, 5, {}, 20, 4},
		{ANIM_ONCE, 4, 5, {}, 1000, 4},
		{ANIM_LOOP, 4, 5, {}, 20, 0},
		{ANIM_LOOP, 4, 5, {}, 23, 0},
		{ANIM_LOOP, 4, 5, {}, 24, 1},
		{ANIM_NONE, 4, 5, {}, 41, 0},
		{ANIM_LOOP, 3, 3, {5, 0, 7}, 4, 0},
		{ANIM_LOOP, 3, 3, {5, 0, 7}, 7, 1},
		{ANIM_LOOP, 3, 3, {5, 0, 7}, 8, 2},
		{ANIM_LOOP, 3, 3, {5, 0, 7}, 14, 2},
		{ANIM_LOOP, 3, 3, {5, 0, 7}, 15, 0},
	};
	for (const Case& aCase : kCases)
	{
		AnimInfo anInfo = MakeAnim(aCase.mType, aCase.mDelay, aCase.mNumCels, aCase.mDelays);
		EXPECT_EQ(anInfo.GetCel(aCase.mTime), aCase.mCel) << "type " << aCase.mType << " time " << aCase.mTime;
	}
}

TEST(AnimInfoTest, OnceWithFrameMapStopsOnLastMapEntry)
{
	AnimInfo anInfo;
	anInfo.mAnimType = ANIM_ONCE;
	anInfo.mFrameDelay = 2;
	anInfo.mFrameMap = {4, 1, 3};
	anInfo.Compute(5, 0, 0);
	// The length of the map replaces the 5 passed to Compute. Time 2 is frame 1, and time 100
	// stays on the last entry, cel 3, although the sheet has a cel 4.
	EXPECT_EQ(anInfo.mNumCels, 3);
	EXPECT_EQ(anInfo.GetCel(2), 1);
	EXPECT_EQ(anInfo.GetCel(100), 3);
}

TEST(AnimInfoTest, PerFrameDelaysFillGapsAndSum)
{
	AnimInfo anInfo = MakeAnim(ANIM_LOOP, 3, 3, {5, 0, 7});
	EXPECT_EQ(anInfo.mPerFrameDelay, (std::vector<int>{5, 3, 7}));
	EXPECT_EQ(anInfo.mTotalAnimTime, 15);

	// A delay list longer than the cel count is cut.
	AnimInfo aLong = MakeAnim(ANIM_LOOP, 2, 2, {1, 1, 9, 9});
	EXPECT_EQ(aLong.mPerFrameDelay, (std::vector<int>{1, 1}));
	EXPECT_EQ(aLong.mTotalAnimTime, 2);
}

TEST(AnimInfoTest, ComputeSetsBeginAndEndDelays)
{
	AnimInfo anInfo;
	anInfo.mFrameDelay = 6;
	anInfo.Compute(3, 20, 30);
	// The begin and end delays take over the first and last cel, and the middle one gets
	// mFrameDelay: 20 + 6 + 30 = 56.
	EXPECT_EQ(anInfo.mPerFrameDelay, (std::vector<int>{20, 6, 30}));
	EXPECT_EQ(anInfo.mTotalAnimTime, 56);
}

TEST(AnimInfoTest, ComputeRepairsCountsAndDelay)
{
	AnimInfo anInfo;
	anInfo.mFrameDelay = 0;
	anInfo.Compute(0, 0, 0);
	// Both zeros are raised to 1, so the total time is 1 and can serve as a divisor.
	EXPECT_EQ(anInfo.mNumCels, 1);
	EXPECT_EQ(anInfo.mFrameDelay, 1);
	EXPECT_EQ(anInfo.mTotalAnimTime, 1);
}

TEST(AnimInfoTest, SetPerFrameDelayGrowsWithZeros)
{
	AnimInfo anInfo;
	anInfo.SetPerFrameDelay(3, 9);
	// Index 3 needs four entries. The zeros stay here because Compute, which would replace them,
	// is not called.
	EXPECT_EQ(anInfo.mPerFrameDelay, (std::vector<int>{0, 0, 0, 9}));
	anInfo.SetPerFrameDelay(1, 4);
	EXPECT_EQ(anInfo.mPerFrameDelay, (std::vector<int>{0, 4, 0, 9}));
}

TEST(AnimInfoTest, NegativeTimeCountsAsZero)
{
	// One record for each way of finding the cel: frame map, per-frame delays and a single delay.
	// In C++ -5 / 4 is -1, so an unchecked negative time could give a negative cel.
	const AnimInfo kInfos[] = {
		MakeAnim(ANIM_PINGPONG, 10, 4),
		MakeAnim(ANIM_LOOP, 3, 3, {5, 0, 7}),
		MakeAnim(ANIM_LOOP, 4, 5),
	};
	for (const AnimInfo& anInfo : kInfos)
	{
		EXPECT_EQ(anInfo.GetCel(-5), anInfo.GetCel(0));
		EXPECT_EQ(anInfo.GetCel(-1000000), anInfo.GetCel(0));
	}
}

// Delays whose total passes the int range: the total stops at INT_MAX and every time gives a
// cel of the animation instead of a division by a wrapped total.
TEST(AnimInfoTest, HugeDelaysCapTheTotalAndKeepCelsValid)
{
	struct Case
	{
		const char* mName;
		int mType;
		int mDelay;
		int mNumCels;
		std::vector<int> mDelays;
	};
	// The per-frame row wraps to 0 as well: INT_MAX + INT_MAX + 2 is 2^32. Three ping-pong cels
	// make four frames, whose sum would wrap to -4.
	const Case kCases[] = {
		{"loop, 4 x 2^30 wraps to 0 in 32 bits", ANIM_LOOP, 1073741824, 4, {}},
		{"per-frame delays past the range", ANIM_LOOP, 1, 3, {INT_MAX, INT_MAX, 2}},
		{"ping-pong of huge frames", ANIM_PINGPONG, INT_MAX, 3, {}},
		{"once of huge frames", ANIM_ONCE, INT_MAX, 2, {}},
	};
	const int kTimes[] = {0, 1, 1073741823, 1073741824, INT_MAX - 1, INT_MAX};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		const AnimInfo anInfo = MakeAnim(aCase.mType, aCase.mDelay, aCase.mNumCels, aCase.mDelays);
		EXPECT_EQ(anInfo.mTotalAnimTime, INT_MAX);
		for (int aTime : kTimes)
		{
			const int aCel = anInfo.GetCel(aTime);
			EXPECT_GE(aCel, 0) << "time " << aTime;
			// The bound is the cel count of the sheet, also for ping-pong, because GetCel returns
			// the map's entry and not the position in the map.
			EXPECT_LT(aCel, aCase.mNumCels) << "time " << aTime;
		}
	}
}

TEST(AnimInfoTest, WithoutComputeTheFirstCelShows)
{
	AnimInfo anInfo;
	anInfo.mAnimType = ANIM_LOOP;
	anInfo.mNumCels = 4;
	// A cel count set by hand is not enough, since the total time comes from Compute.
	EXPECT_EQ(anInfo.GetCel(17), 0);
}

TEST(ImageTest, AnimCelRectOfRowAndColumnSheets)
{
	Image aRow;
	aRow.mWidth = 100;
	aRow.mHeight = 30;
	aRow.mNumCols = 5;
	aRow.mAnimInfo = new AnimInfo(MakeAnim(ANIM_LOOP, 10, 5));
	// Time 25 at 10 per cel is cel 2, and a cel is 100 / 5 = 20 wide, so it starts at x = 40.
	EXPECT_EQ(aRow.GetAnimCelRect(25), TRect<int>(40, 0, 20, 30));

	Image aColumn;
	aColumn.mWidth = 20;
	aColumn.mHeight = 150;
	aColumn.mNumRows = 5;
	aColumn.mAnimInfo = new AnimInfo(MakeAnim(ANIM_LOOP, 10, 5));
	EXPECT_EQ(aColumn.GetAnimCelRect(25), TRect<int>(0, 60, 20, 30));

	Image aStill;
	aStill.mWidth = 20;
	aStill.mHeight = 150;
	aStill.mNumRows = 5;
	EXPECT_EQ(aStill.GetAnimCel(25), 0);
	EXPECT_EQ(aStill.GetAnimCelRect(25), TRect<int>(0, 0, 20, 30));
}

TEST(ImageTest, CelRectsOfAGrid)
{
	Image anImage;
	anImage.mWidth = 90;
	anImage.mHeight = 40;
	anImage.mNumCols = 3;
	anImage.mNumRows = 2;
	EXPECT_EQ(anImage.GetCelWidth(), 30);
	EXPECT_EQ(anImage.GetCelHeight(), 20);
	// Cels are numbered row by row: 4 is column 4 % 3 = 1 and row 4 / 3 = 1. The two-argument form
	// takes the column first.
	EXPECT_EQ(anImage.GetCelRect(4), TRect<int>(30, 20, 30, 20));
	EXPECT_EQ(anImage.GetCelRect(2, 1), TRect<int>(60, 20, 30, 20));
}

TEST(ImageTest, CelCountsBelowOneCountAsOne)
{
	Image anImage;
	anImage.mWidth = 40;
	anImage.mHeight = 30;
	anImage.mNumCols = 0;
	anImage.mNumRows = -2;
	EXPECT_EQ(anImage.GetCelWidth(), 40);
	EXPECT_EQ(anImage.GetCelHeight(), 30);
	// With one column, cel 3 is row 3 at y = 3 * 30 = 90, beyond the 30-pixel image: the index is
	// not clamped.
	EXPECT_EQ(anImage.GetCelRect(3), TRect<int>(0, 90, 40, 30));
	anImage.mAnimInfo = new AnimInfo(MakeAnim(ANIM_LOOP, 1, 4));
	EXPECT_EQ(anImage.GetAnimCelRect(2), TRect<int>(0, 60, 40, 30));
}

TEST(ImageTest, DrawRectFillsFourEdgesInOrder)
{
	RecordingImage anImage;
	anImage.DrawRect(TRect<int>(10, 10, 5, 5), Color::White, 0);
	// The far edges lie at 10 + 5 = 15, so the outline covers 6 by 6 pixels. The sides run from 11
	// to 14 and leave the corners to the first two fills, so no pixel is filled twice.
	const std::vector<TRect<int>> kExpected = {
		{10, 10, 6, 1},
		{10, 15, 6, 1},
		{10, 11, 1, 4},
		{15, 11, 1, 4},
	};
	EXPECT_EQ(anImage.mFills, kExpected);
}

TEST(ImageTest, FillScanLinesFillsOneRowPerSpan)
{
	RecordingImage anImage;
	// A span is row, start x, width: {3, 7, 10} becomes the rectangle (7, 3, 10, 1).
	Span aSpans[] = {{3, 7, 10}, {4, 2, 1}, {9, 0, 5}};
	anImage.FillScanLines(aSpans, 3, Color::Black, 1);
	const std::vector<TRect<int>> kExpected = {
		{7, 3, 10, 1},
		{2, 4, 1, 1},
		{0, 9, 5, 1},
	};
	EXPECT_EQ(anImage.mFills, kExpected);
}

TEST(ImageTest, BaseSlotsDrawNothing)
{
	Image anImage;
	TPoint<int> aPoints[3] = {{0, 0}, {5, 0}, {0, 5}};
	EXPECT_FALSE(anImage.PolyFill3D(aPoints, 3, nullptr, Color::White, 0, 0, 0));
}

TEST(ImageTest, CopiesTakeDeepAnimationCopies)
{
	Image aSource;
	aSource.mWidth = 64;
	aSource.mHeight = 32;
	aSource.mNumCols = 4;
	aSource.mNumRows = 2;
	aSource.mFilePath = "images/sheet";
	aSource.mDrawn = true;
	aSource.mAnimInfo = new AnimInfo(MakeAnim(ANIM_PINGPONG, 10, 4));

	Image aCopy(aSource);
	EXPECT_EQ(aCopy.mWidth, 64);
	EXPECT_EQ(aCopy.mHeight, 32);
	EXPECT_EQ(aCopy.mNumCols, 4);
	EXPECT_EQ(aCopy.mNumRows, 2);
	// The file path and the drawn flag belong to the source image alone; the size, grid and
	// animation are copied.
	EXPECT_TRUE(aCopy.mFilePath.empty());
	EXPECT_FALSE(aCopy.mDrawn);
	ASSERT_NE(aCopy.mAnimInfo, nullptr);
	EXPECT_NE(aCopy.mAnimInfo, aSource.mAnimInfo);
	EXPECT_EQ(aCopy.mAnimInfo->mFrameMap, aSource.mAnimInfo->mFrameMap);

	Image aTarget;
	aTarget.mWidth = 7;
	aTarget.mAnimInfo = new AnimInfo();
	aTarget.CopyAttributes(&aSource);
	// Unlike the copy constructor, CopyAttributes leaves the size alone.
	EXPECT_EQ(aTarget.mWidth, 7);
	EXPECT_EQ(aTarget.mNumCols, 4);
	EXPECT_EQ(aTarget.mNumRows, 2);
	EXPECT_TRUE(aTarget.mFilePath.empty());
	ASSERT_NE(aTarget.mAnimInfo, nullptr);
	EXPECT_NE(aTarget.mAnimInfo, aSource.mAnimInfo);

	// The copies outlive changes to the source's record.
	aSource.mAnimInfo->mFrameMap.clear();
	EXPECT_EQ(aCopy.mAnimInfo->mFrameMap.size(), 6u);
	EXPECT_EQ(aTarget.mAnimInfo->mFrameMap.size(), 6u);

	Image aPlain;
	aTarget.CopyAttributes(&aPlain);
	// A source without an animation clears the one the target had.
	EXPECT_EQ(aTarget.mAnimInfo, nullptr);
	EXPECT_EQ(aTarget.mNumCols, 1);

	// Copying onto itself must not lose the record by freeing it before it is read.
	aCopy.CopyAttributes(&aCopy);
	ASSERT_NE(aCopy.mAnimInfo, nullptr);
	EXPECT_EQ(aCopy.mAnimInfo->mNumCels, 6);
}

} // namespace ImageTestFile
