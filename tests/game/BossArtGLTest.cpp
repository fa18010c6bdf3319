// The boss on the drawn stand-in set, as a player meets it on a day level: standing, it keeps to
// the lawn's right edge where shots hit it, clear of the top-right buttons, the seed bank and the
// cells left of its box; with its head lowered it still leaves the buttons and the bank clear;
// and every dialog opened over it shows its own pixels across its whole area, the boss hidden
// behind it.
#include "game/VoveApp.h"

#include "framework/Dialog.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "effects/Reanimator.h"
#include "game/VoveCommon.h"
#include "game/widget/GameButton.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/StandInSetTestKit.h"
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
	// The pixels of a rectangle of the screen as presented.
	std::vector<uint32_t> Pixels(int theX, int theY, int theWidth, int theHeight)
	{
		const std::vector<uint32_t> aScreen = ReadPresentedScreen(mApp->mWidgetManager);
		std::vector<uint32_t> aPixels;
		for (int y = std::max(theY, 0); y < std::min(theY + theHeight, 600); y++)
			for (int x = std::max(theX, 0); x < std::min(theX + theWidth, 800); x++)
				aPixels.push_back(aScreen[size_t(y) * 800 + size_t(x)]);
		return aPixels;
	}
};

// Where the boss's pixels lie on the screen: those that change when it is hidden.
struct Cover
{
	int mCount = 0;
	int mLeft = 800;
	int mTop = 600;
	// Pixels inside each rectangle asked about.
	std::vector<int> mInside;
};

TEST_F(BossArtGLTest, TheBossLeavesTheButtonsTheBankAndTheCellsLeftOfItsBoxClear)
{
	Ririra& aBoss = BossOnLevelOne();
	Board& aBoard = *mApp->board;
	ASSERT_EQ(aBoss.phase, PHASE_BOSS_IDLE);
	const auto Rect = [](const GameButton& b) { return Vorla::TRect<int>(b.x, b.y, b.width, b.height); };
	// The menu and speed buttons, the seed bank, and the lawn left of the boss's hit box.
	const std::vector<Vorla::TRect<int>> aClear = { Rect(*aBoard.menuButton), Rect(*aBoard.fastButton),
		Vorla::TRect<int>(aBoard.seedBank->x, aBoard.seedBank->y, aBoard.seedBank->width, aBoard.seedBank->height),
		Vorla::TRect<int>(40, 80, 700 - 40, 500) };
	const auto Covered = [&] {
		// As presented, and at that moment without the boss.
		const PresentedAndRedrawn aRead =
			ReadPresentedThenRedrawn(mApp->mWidgetManager, [&] { aBoss.visible = false; });
		aBoss.visible = true;
		const std::vector<uint32_t>& aShown = aRead.mPresented;
		const std::vector<uint32_t>& aHidden = aRead.mRedrawn;
		Cover aCover;
		aCover.mInside.assign(aClear.size(), 0);
		for (int y = 0; y < 600; y++)
			for (int x = 0; x < 800; x++)
			{
				const size_t i = size_t(y) * 800 + size_t(x);
				if (aShown[i] == aHidden[i])
					continue;
				aCover.mCount++;
				aCover.mLeft = std::min(aCover.mLeft, x);
				aCover.mTop = std::min(aCover.mTop, y);
				for (size_t r = 0; r < aClear.size(); r++)
					aCover.mInside[r] += aClear[r].Contains(x, y) ? 1 : 0;
			}
		return aCover;
	};
	WriteReviewPicture("boss-standing");
	const Cover aStanding = Covered();
	EXPECT_GT(aStanding.mCount, 5000);
	EXPECT_GE(aStanding.mLeft, 700);
	for (size_t r = 0; r < aClear.size(); r++)
		EXPECT_EQ(aStanding.mInside[r], 0) << "rectangle " << r;

	// Its head lowered to spit: over the lawn, never the buttons or the bank.
	aBoss.phase = PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT;
	aBoss.phaseCounter = 500;
	aBoss.PlayRiriraReanim("anim_head_idle", ReanimLoopType::Loop, 0, 12.0f);
	RunUpdates(20);
	WriteReviewPicture("boss-head-lowered");
	const Cover aLowered = Covered();
	EXPECT_LT(aLowered.mLeft, aStanding.mLeft);
	for (size_t r = 0; r < 3; r++)
		EXPECT_EQ(aLowered.mInside[r], 0) << "rectangle " << r;
}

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
