// The looks the game swaps in by track, on the shipped drawn set: each picture the game puts on a
// track in place of the track's own (a cracked nut, a dented bucket, an arm's stump, a mouth)
// changes what the figure shows, so a swap onto a track that shows no picture, or is not shown
// over the frames the figure plays, or onto the same picture, fails. The set is read as the game
// reads it, through its resource list and definitions, and each figure is drawn by the
// reanimation's own draw into a memory image before and after the swap.
#include "effects/ReanimationTypeList.h"
#include "effects/Reanimator.h"
#include "framework/ImageLib.h"
#include "framework/SharedImage.h"
#include "game/ReanimationVove.h"
#include "game/Ririra.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/support/ReviewPicture.h"
#include "tests/tools/StandInLoadedSetTestKit.h"
#include "tests/tools/StandInRigsSwappedLooks.h"
#include "tests/tools/StandInRigsTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using StandInRigsTestKit::Frame;

class StandInRigsLooksTest : public StandInLoadedSetTest
{
protected:
	void SetUp() override
	{
		LoadSet(StandInArtFolder());
		ReanimatorLoadDefinitions(gVoveReanimationArray, NUM_REANIMS);
	}

	// The kept pictures let go of their loads while the manager that owns them still stands.
	void TearDown() override
	{
		mPictures.clear();
		StandInLoadedSetTest::TearDown();
	}

	// A picture of the set's resource list by its id, kept while the test runs; null without one.
	Vorla::Image* Look(const char* theId)
	{
		std::lock_guard aLock(mManager->mMapMutex);
		mPictures.push_back(mManager->LoadImageKeepingLoad(theId));
		return mPictures.back();
	}

	// Where a figure of theType is drawn: the boss and Revid Zuzo on the screen, the menu over the
	// whole of it, every other figure at the zombie still's place.
	static Frame FrameOf(ReanimationType theType)
	{
		if (theType == ReanimationType::Ririra_boss)
			return StandInRigsTestKit::kBossFrame;
		if (theType == ReanimationType::CrazyZuzo)
			return StandInRigsTestKit::kZuzoFrame;
		if (theType == ReanimationType::SelectorScreen)
			return { 0, 0, 800, 600 };
		return StandInRigsTestKit::kZombieFrame;
	}

	// How the row's track is drawn: with its own picture, with the look swapped in, or not at all.
	enum class Track
	{
		Own,
		Swapped,
		Hidden
	};

	// The figure a quarter into the row's layer, its track drawn as theTrack asks, the tracks the
	// game hides with the swap hidden. The plain zombie's body is dressed as the game dresses it,
	// its gear, tube and hair hidden, then the row's track shown, as the game shows a cone, a door
	// or the hair before it swaps their pictures.
	static StandInRigsTestKit::Picture Figure(const SwappedLook& theRow, Vorla::Image* theLook, Track theTrack)
	{
		const Frame aFrame = FrameOf(theRow.mType);
		return StandInRigsTestKit::Draw(aFrame.mWidth, aFrame.mHeight, [&](Vorla::Graphics& g) {
			Reanimation aReanim;
			aReanim.ReanimationInitializeType(float(aFrame.mOriginX), float(aFrame.mOriginY), theRow.mType);
			aReanim.SetFramesForLayer(theRow.mLayer);
			aReanim.animTime = 0.25f;
			aReanim.Update();
			aReanim.animRate = 0.0f;
			aReanim.animTime = 0.25f;
			if (theRow.mType == ReanimationType::Ririra)
			{
				Ririra::SetupReanimLayers(&aReanim, RIRIRA);
				aReanim.AssignRenderGroupToTrack(theRow.mTrack, RENDER_GROUP_NORMAL);
			}
			if (theRow.mHidden != nullptr)
				for (const std::string& aPrefix : Words(theRow.mHidden))
					aReanim.AssignRenderGroupToPrefix(aPrefix.c_str(), RENDER_GROUP_HIDDEN);
			if (theTrack == Track::Swapped)
				aReanim.SetImageOverride(theRow.mTrack, theLook);
			else if (theTrack == Track::Hidden)
				aReanim.AssignRenderGroupToTrack(theRow.mTrack, RENDER_GROUP_HIDDEN);
			aReanim.Draw(&g);
		});
	}

	std::vector<Vorla::SharedImageRef> mPictures;
};

// The pixels a picture draws: those that are not (nearly) transparent.
int OpaquePixels(Vorla::Image* thePicture)
{
	const StandInRigsTestKit::Picture aDrawn = StandInRigsTestKit::Draw(thePicture->GetWidth(), thePicture->GetHeight(),
		[&](Vorla::Graphics& g) { g.DrawImage(thePicture, 0, 0); });
	int aCount = 0;
	for (int y = 0; y < aDrawn.mHeight; y++)
		for (int x = 0; x < aDrawn.mWidth; x++)
			aCount += aDrawn.IsOpaque(x, y) ? 1 : 0;
	return aCount;
}

// The pixels of two pictures whose colours differ plainly.
int DifferingPixels(const StandInRigsTestKit::Picture& theA, const StandInRigsTestKit::Picture& theB)
{
	int aCount = 0;
	for (int y = 0; y < theA.mHeight; y++)
		for (int x = 0; x < theA.mWidth; x++)
		{
			const uint32_t a = theA.IsOpaque(x, y) ? theA.At(x, y) : 0;
			const uint32_t b = theB.IsOpaque(x, y) ? theB.At(x, y) : 0;
			int aMost = 0;
			for (int aShift : { 0, 8, 16, 24 })
				aMost = std::max(aMost, std::abs(int((a >> aShift) & 0xFF) - int((b >> aShift) & 0xFF)));
			aCount += aMost > 40 ? 1 : 0;
		}
	return aCount;
}

// When review pictures are asked for (TARVON_WRITE_ART_REVIEW), a sheet of every row before and
// after its swap, four rows a line, each figure in a cell of the zombie still's size (larger
// figures shrunk to fit), written as <folder>/swapped-looks.png.
class LooksSheet
{
public:
	void Add(const StandInRigsTestKit::Picture& theBefore, const StandInRigsTestKit::Picture& theAfter)
	{
		if (ReviewPicturesAsked())
			mCells.push_back(Shrunk(theBefore)), mCells.push_back(Shrunk(theAfter));
	}

	void Write() const
	{
		if (!ReviewPicturesAsked() || mCells.empty())
			return;
		constexpr int kPerLine = 8;
		const int aLines = int(mCells.size() + kPerLine - 1) / kPerLine;
		ImageLib::Image aSheet;
		aSheet.mWidth = kPerLine * kCellWidth;
		aSheet.mHeight = aLines * kCellHeight;
		aSheet.mBits = new uint32_t[size_t(aSheet.mWidth) * size_t(aSheet.mHeight)];
		for (int y = 0; y < aSheet.mHeight; y++)
			for (int x = 0; x < aSheet.mWidth; x++)
				// Each pair on its own shade, so that a row's two cells read as one.
				aSheet.mBits[size_t(y) * size_t(aSheet.mWidth) + size_t(x)] =
					(x / (2 * kCellWidth) + y / kCellHeight) % 2 == 0 ? 0xFFD8E8C8u : 0xFFC8D8E8u;
		for (size_t i = 0; i < mCells.size(); i++)
		{
			const int aLeft = int(i % kPerLine) * kCellWidth;
			const int aTop = int(i / kPerLine) * kCellHeight;
			const StandInRigsTestKit::Picture& aCell = mCells[i];
			for (int y = 0; y < aCell.mHeight; y++)
				for (int x = 0; x < aCell.mWidth; x++)
					if (aCell.IsOpaque(x, y))
						aSheet.mBits[size_t(aTop + y) * size_t(aSheet.mWidth) + size_t(aLeft + x)] = aCell.At(x, y) | 0xFF000000u;
		}
		const std::string aPath = std::string(std::getenv("TARVON_WRITE_ART_REVIEW")) + "/swapped-looks.png";
		EXPECT_TRUE(ImageLib::WritePNGImage(aPath, &aSheet)) << aPath;
	}

private:
	static constexpr int kCellWidth = StandInRigsTestKit::kZombieFrame.mWidth;
	static constexpr int kCellHeight = StandInRigsTestKit::kZombieFrame.mHeight;

	// The picture shrunk by a whole factor until it fits a cell, each pixel the first of its block.
	static StandInRigsTestKit::Picture Shrunk(const StandInRigsTestKit::Picture& thePicture)
	{
		const int aFactor = std::max((thePicture.mWidth + kCellWidth - 1) / kCellWidth,
			(thePicture.mHeight + kCellHeight - 1) / kCellHeight);
		StandInRigsTestKit::Picture aShrunk;
		aShrunk.mWidth = thePicture.mWidth / aFactor;
		aShrunk.mHeight = thePicture.mHeight / aFactor;
		for (int y = 0; y < aShrunk.mHeight; y++)
			for (int x = 0; x < aShrunk.mWidth; x++)
				aShrunk.mPixels.push_back(thePicture.At(x * aFactor, y * aFactor));
		return aShrunk;
	}

	std::vector<StandInRigsTestKit::Picture> mCells;
};

// Each track the game swaps a look into shows a picture of its own over the layer the figure
// plays, so that the look takes the place of something; and the look changes a fair part of what
// the figure shows: a tenth as many pixels as the look draws at least, and no fewer than a dozen.
TEST_F(StandInRigsLooksTest, EachLookTheGameSwapsInChangesWhatTheFigureShows)
{
	LooksSheet aSheet;
	for (const SwappedLook& aRow : kSwappedLooks)
	{
		SCOPED_TRACE(std::string(TarvonStandIn::ReanimName(aRow.mType)) + " " + aRow.mLayer + ": " + aRow.mTrack +
			" <- " + aRow.mImage);
		ReanimatorEnsureDefinitionLoaded(aRow.mType, false);
		Reanimation aProbe;
		aProbe.ReanimationInitializeType(0.0f, 0.0f, aRow.mType);
		Vorla::Image* aLook = Look(aRow.mImage);
		if (!aProbe.TrackExists(aRow.mLayer) || !aProbe.TrackExists(aRow.mTrack) || aLook == nullptr)
		{
			ADD_FAILURE() << "no such layer, track or picture";
			continue;
		}
		const StandInRigsTestKit::Picture aBefore = Figure(aRow, aLook, Track::Own);
		const StandInRigsTestKit::Picture anAfter = Figure(aRow, aLook, Track::Swapped);
		aSheet.Add(aBefore, anAfter);
		EXPECT_GE(DifferingPixels(aBefore, Figure(aRow, aLook, Track::Hidden)), 12) << "the track shows no picture";
		const int aLookPixels = OpaquePixels(aLook);
		EXPECT_GE(DifferingPixels(aBefore, anAfter), std::max(12, aLookPixels / 10)) << "of " << aLookPixels;
	}
	EXPECT_EQ(mLogs.MissingAssetTraces(), std::vector<std::string>());
	aSheet.Write();
}

} // namespace
} // namespace TarvonTest
