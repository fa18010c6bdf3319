// The boss on the drawn stand-in set, as a player meets it on a day level: every dialog opened
// over it shows its own pixels across its whole area, the boss hidden behind it.
#include "game/VoveApp.h"

#include "framework/Dialog.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Ririra.h"
#include "game/VoveCommon.h"
#include "tests/game/LevelGLKit.h"
#include "tests/game/StandInSetKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// The dialog frame's corners are rounded within this many pixels.
constexpr int kCorner = 12;

class BossArtGLTest : public LevelGLTest
{
protected:
	BossArtGLTest() { UseStandInArtSet(mResDir); }

	// Level 1 in play with the boss come in and standing at the right.
	Ririra& BossOnLevelOne()
	{
		FastStartLevel(1);
		EndIntro();
		Ririra::PreloadRiriraResources(BOSS);
		Ririra* aBoss = mApp->board->AddRiriraInRow(BOSS, 0, -1);
		EXPECT_NE(aBoss, nullptr);
		RunUpdates(400);
		return *aBoss;
	}
	// Whether pixel theIndex of theDialog's area, row by row, lies in one of the frame's rounded
	// corners, where the board shows through.
	static bool InACorner(const Vorla::TRect<int>& theDialog, int theIndex)
	{
		const int x = theIndex % theDialog.mWidth;
		const int y = theIndex / theDialog.mWidth;
		const bool isLeftOrRight = x < kCorner || x >= theDialog.mWidth - kCorner;
		return isLeftOrRight && (y < kCorner || y >= theDialog.mHeight - kCorner);
	}
	static int DifferingPixels(const std::vector<uint32_t>& theOne, const std::vector<uint32_t>& theOther)
	{
		int aCount = 0;
		for (size_t i = 0; i < theOne.size() && i < theOther.size(); i++)
			aCount += theOne[i] != theOther[i] ? 1 : 0;
		return aCount;
	}
	// The pixels of a rectangle of the screen drawn anew.
	std::vector<uint32_t> Pixels(int theX, int theY, int theWidth, int theHeight)
	{
		const std::vector<uint32_t> aScreen = ReadScreen(mApp->mWidgetManager);
		std::vector<uint32_t> aPixels;
		for (int y = std::max(theY, 0); y < std::min(theY + theHeight, 600); y++)
			for (int x = std::max(theX, 0); x < std::min(theX + theWidth, 800); x++)
				aPixels.push_back(aScreen[size_t(y) * 800 + size_t(x)]);
		return aPixels;
	}
};

TEST_F(BossArtGLTest, EveryDialogOverTheBossShowsItsOwnPixelsAcrossItsWholeArea)
{
	Ririra& aBoss = BossOnLevelOne();
	ASSERT_EQ(aBoss.ririraType, BOSS);
	// Chilled, as the boss always is on Easy, and moved left to stand behind the dialogs in the
	// middle of the screen.
	aBoss.chillCounter = 100000;
	aBoss.posX -= 300;
	RunUpdates(1);
	struct Case
	{
		const char* mName;
		int mDialogId;
		std::function<void(VoveApp&)> mOpen;
	};
	const Case kCases[] = {
		{ "options", VOVE_DIALOG_NEW_OPTIONS, [](VoveApp& a) { a.DoNewOptions(false); } },
		{ "extra-options", VOVE_DIALOG_EXTRA_OPTIONS, [](VoveApp& a) { a.DoExtraOptions(false); } },
		{ "continue", VOVE_DIALOG_CONTINUE, [](VoveApp& a) { a.DoContinueDialog(); } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		aCase.mOpen(*mApp);
		Vorla::Dialog* aDialogOpen = mApp->GetDialog(aCase.mDialogId);
		ASSERT_NE(aDialogOpen, nullptr);
		const Vorla::TRect<int> aDialog(aDialogOpen->mX, aDialogOpen->mY, aDialogOpen->mWidth, aDialogOpen->mHeight);
		RunUpdates(30);
		WriteReviewPicture(std::string("boss-under-") + aCase.mName);
		const std::vector<uint32_t> aWithBoss = Pixels(aDialog.mX, aDialog.mY, aDialog.mWidth, aDialog.mHeight);
		aBoss.visible = false;
		const std::vector<uint32_t> aWithout = Pixels(aDialog.mX, aDialog.mY, aDialog.mWidth, aDialog.mHeight);
		aBoss.visible = true;
		int aDiffering = 0;
		for (size_t i = 0; i < aWithBoss.size(); i++)
			aDiffering += aWithBoss[i] != aWithout[i] && !InACorner(aDialog, int(i)) ? 1 : 0;
		EXPECT_EQ(aDiffering, 0) << "of " << aWithBoss.size() << " pixels the boss shows through";
		mApp->KillDialog(aCase.mDialogId);
		RunUpdates(2);
		// Without the dialog the boss shows in its area.
		const std::vector<uint32_t> aBare = Pixels(aDialog.mX, aDialog.mY, aDialog.mWidth, aDialog.mHeight);
		aBoss.visible = false;
		EXPECT_GT(DifferingPixels(aBare, Pixels(aDialog.mX, aDialog.mY, aDialog.mWidth, aDialog.mHeight)), 1000);
		aBoss.visible = true;
	}
}

} // namespace
} // namespace TarvonTest
