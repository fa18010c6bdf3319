// The store as a player meets it: the real game on the stand-in set, offscreen GL, the manual
// clock and platform events. A player at level 35 with Revid Zuzo's gift pending starts the
// adventure from the main menu; the menu waits for the store in main-loop steps of its own, and
// so do the store's purchase boxes, so a script widget in front of every other acts inside those
// loops on what it reads: it clicks through the introduction, reads the car back, hovers and buys
// the seed slot, answers both boxes and leaves for the level.
#include "game/widget/StoreScreen.h"

#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/VoveDialog.h"
#include "tests/game/WholeGameTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Slot 0 of the page: the seed slot at (422, 206), its price tag 70 below.
constexpr int kSlotX = 422;
constexpr int kSlotY = 206;

class StoreGLTest : public WholeGameTest
{
protected:
	// What the script saw inside the store's loops.
	struct Seen
	{
		bool mOpened = false;
		int mFirstLine = -1;
		bool mMainDisabled = false;
		bool mGroupTracked = false;
		bool mGroupLoaded = false;
		int mClosedCarFill = 0;
		std::vector<int> mLines;
		int mCoinsAfterGift = -1;
		int mOpenCarFill = 0;
		int mHatchbackFill = 0;
		int mPriceTagFill = 0;
		bool mMainEnabledAfterOpening = false;
		int mHoverLine = -1;
		int mHoverCursor = -1;
		std::vector<int> mBoxes;
		int mCoinsAfterPurchase = -1;
		uint32_t mSlotsAfterPurchase = 0;
		bool mStoreStillOpen = false;
		int mUpdates = 0;
		std::string mFailure;
	};

	// The steps an UpdateScript takes at each update while the store is open, once what the
	// previous one asked for has shown; gives up after a bounded number of updates and closes the
	// store, so the menu's wait always ends.
	class Script
	{
	public:
		StoreGLTest* mTest;
		Seen& mSeen;
		int mStep = 0;
		int mWait = 0;
		// The store runs its own loop: it is read from the frames it presents.
		PresentedLater mLater;

		Script(StoreGLTest* theTest, Seen& theSeen) : mTest(theTest), mSeen(theSeen) {}

		void Update()
		{
			auto* aStore = static_cast<StoreScreen*>(gVoveApp->GetDialog(VOVE_DIALOG_STORE));
			if (aStore == nullptr)
				return;
			// Ten milliseconds an update keep the loop updating and drawing only every tenth.
			mTest->mClock.Advance(10);
			mWait++;
			if (++mSeen.mUpdates > 4000)
			{
				mSeen.mFailure = "the script stopped at step " + std::to_string(mStep);
				for (int anId : { VOVE_DIALOG_BUY_ITEM, VOVE_DIALOG_MORE_SLOTS })
					gVoveApp->KillDialog(anId);
				aStore->mResult = Vorla::DIALOG_BUTTON_YES;
				return;
			}
			if (Vorla::Dialog* aBox = Box())
				AnswerBox(aBox);
			else
				Act(*aStore);
		}

	private:
		static Vorla::Dialog* Box()
		{
			for (int anId : { VOVE_DIALOG_BUY_ITEM, VOVE_DIALOG_MORE_SLOTS })
				if (Vorla::Dialog* aBox = gVoveApp->GetDialog(anId))
					return aBox;
			return nullptr;
		}

		// The box's first button, clicked once it takes clicks and again every 20 updates.
		void AnswerBox(Vorla::Dialog* theBox)
		{
			if (mSeen.mBoxes.empty() || mSeen.mBoxes.back() != theBox->mId)
			{
				mSeen.mBoxes.push_back(theBox->mId);
				mWait = 0;
			}
			auto* aBox = dynamic_cast<VoveDialog*>(theBox);
			if (aBox == nullptr || aBox->firstButton == nullptr || aBox->firstButton->mDisabled || mWait % 20 != 5)
				return;
			mTest->ClickMiddleOf(aBox->firstButton);
		}

		void Next()
		{
			mStep++;
			mWait = 0;
		}

		void Act(StoreScreen& theStore)
		{
			VoveApp* anApp = gVoveApp;
			const int aLine = anApp->crazyZuzoMessageIndex;
			switch (mStep)
			{
			case 0:
				// Revid Zuzo has walked in and says the introduction's first line.
				if (!theStore.bubbleClick)
					return;
				if (!mLater.Asked())
				{
					mSeen.mOpened = true;
					mSeen.mFirstLine = aLine;
					mSeen.mMainDisabled = theStore.mainMenuButton->mDisabled;
					mSeen.mGroupTracked =
						theStore.mTrackedResourceGroups == std::vector<std::string> { "DelayLoad_Store" };
					mSeen.mGroupLoaded = anApp->mResourceManager->IsGroupLoaded("DelayLoad_Store");
					mSeen.mLines.push_back(aLine);
					mLater.Ask();
				}
				if (const std::vector<uint32_t>* aScreen = mLater.Ready())
				{
					// The car's lower half: his bubble, round its text box, covers the car's top.
					mSeen.mClosedCarFill = FillPixels(*aScreen, 196, 168, 60, 30, "IMAGE_STORE_CARCLOSED");
					Next();
				}
				return;
			case 1:
				// A click on each line once it shows, up to the one after the gift.
				if (mWait < 10 || !theStore.bubbleClick)
					return;
				if (mSeen.mLines.back() != aLine)
					mSeen.mLines.push_back(aLine);
				if (aLine == 606)
				{
					Next();
					return;
				}
				if (mWait % 10 == 0)
					mTest->PushClick(700, 560);
				return;
			case 2:
				// The diamond flies up and pays; then the last click ends the introduction.
				if (theStore.coins.size == 0 || !theStore.coins.begin()->dead)
					return;
				mSeen.mCoinsAfterGift = anApp->playerInfo->coins;
				mTest->PushClick(700, 560);
				Next();
				return;
			case 3:
				// The car opens; the buttons come back at the end of the opening.
				if (theStore.pageTurnTimer != 0 || theStore.bubbleClick || theStore.storeTimer < 120)
					return;
				if (!mLater.Asked())
				{
					mSeen.mMainEnabledAfterOpening = !theStore.mainMenuButton->mDisabled;
					mLater.Ask();
				}
				if (const std::vector<uint32_t>* aScreen = mLater.Ready())
				{
					mSeen.mOpenCarFill = FillPixels(*aScreen, 196, 168, 60, 30, "IMAGE_STORE_CAR");
					// The sign hangs over the hatchback's left part, up to x 514.
					mSeen.mHatchbackFill = FillPixels(*aScreen, 516, 0, 12, 60, "IMAGE_STORE_HATCHBACKOPEN");
					mSeen.mPriceTagFill = FillPixels(*aScreen, kSlotX - 3, kSlotY + 70, 60, 30, "IMAGE_STORE_PRICETAG");
				}
				else
					return;
				mTest->PushMouseMove(kSlotX + 20, kSlotY + 30);
				Next();
				return;
			case 4:
				if (theStore.hoveredItem != STORE_ITEM_SEED_SLOT)
					return;
				mSeen.mHoverLine = aLine;
				mSeen.mHoverCursor = anApp->mCursorNum;
				mTest->PushClick(kSlotX + 20, kSlotY + 30);
				Next();
				return;
			case 5:
				// Both boxes answered: the purchase has gone through.
				if (mSeen.mBoxes.size() < 2 || mWait < 5)
					return;
				mSeen.mCoinsAfterPurchase = anApp->playerInfo->coins;
				mSeen.mSlotsAfterPurchase = anApp->playerInfo->purchases[STORE_ITEM_SEED_SLOT];
				mSeen.mStoreStillOpen = true;
				mTest->ClickMiddleOf(theStore.mainMenuButton);
				Next();
				return;
			default:
				return;
			}
		}
	};
};

TEST_F(StoreGLTest, TheGiftIntroductionOpensTheCarAndASeedSlotIsBoughtBeforeLevelThirtyFive)
{
	ASSERT_TRUE(StartGame());
	WholeGameApp& anApp = App();
	ASSERT_TRUE(ReturningPlayer("Ann",
		[](PlayerInfo& thePlayer)
		{
			thePlayer.level = 35;
			thePlayer.storeIntroPending = 1;
			thePlayer.coins = 300;
		}));
	ASSERT_TRUE(ReachMainMenu());
	ASSERT_TRUE(StepUntil([&] { return !AdventureTabletPoints().empty(); }, 3000, "the adventure tablet"));

	Seen aSeen;
	Script aSteps(this, aSeen);
	UpdateScript aScript([&] { aSteps.Update(); });
	anApp.mWidgetManager->AddWidget(&aScript);
	PushWindowFocus();
	const std::vector<Vorla::TPoint<int>> aTablet = AdventureTabletPoints();
	PushClick(aTablet[aTablet.size() / 2].mX, aTablet[aTablet.size() / 2].mY);
	const bool aLeft = StepUntil(
		[&] { return aSeen.mOpened && anApp.GetDialog(VOVE_DIALOG_STORE) == nullptr && anApp.board != nullptr; }, 3000,
		"the store opened and left for the level");
	anApp.mWidgetManager->RemoveWidget(&aScript);
	ASSERT_TRUE(aLeft) << "script step " << aSteps.mStep << ", scene " << anApp.gameScene;
	EXPECT_EQ(aSeen.mFailure, "");

	EXPECT_EQ(aSeen.mFirstLine, 601);
	EXPECT_TRUE(aSeen.mMainDisabled);
	EXPECT_TRUE(aSeen.mGroupTracked);
	EXPECT_TRUE(aSeen.mGroupLoaded);
	EXPECT_GT(aSeen.mClosedCarFill, 150) << "of 450";
	EXPECT_EQ(aSeen.mLines, (std::vector<int> { 601, 602, 603, 604, 605, 606 }));
	EXPECT_EQ(aSeen.mCoinsAfterGift, 400);
	EXPECT_TRUE(aSeen.mMainEnabledAfterOpening);
	EXPECT_GT(aSeen.mOpenCarFill, 150) << "of 450";
	EXPECT_GT(aSeen.mHatchbackFill, 120) << "of 180";
	EXPECT_GT(aSeen.mPriceTagFill, 150) << "of 450";
	EXPECT_EQ(aSeen.mHoverLine, 2011);
	EXPECT_EQ(aSeen.mHoverCursor, Vorla::CURSOR_HAND);
	EXPECT_EQ(aSeen.mBoxes, (std::vector<int> { VOVE_DIALOG_BUY_ITEM, VOVE_DIALOG_MORE_SLOTS }));
	EXPECT_EQ(aSeen.mCoinsAfterPurchase, 325);
	EXPECT_EQ(aSeen.mSlotsAfterPurchase, 1u);
	EXPECT_TRUE(aSeen.mStoreStillOpen);

	const PlayerInfo aSaved = SavedProfile();
	EXPECT_EQ(aSaved.coins, 325);
	EXPECT_EQ(aSaved.purchases[STORE_ITEM_SEED_SLOT], 1u);
	EXPECT_EQ(aSaved.storeIntroPending, 0);
	// Leaving keeps the store's pictures loaded: the group is handed back, not unloaded.
	EXPECT_TRUE(anApp.mResourceManager->IsGroupLoaded("DelayLoad_Store"));
	EXPECT_EQ(anApp.crazyZuzoPhase, ZUZO_PHASE_OFF);
	ASSERT_NE(anApp.board, nullptr);
	EXPECT_EQ(anApp.board->level, 35);
	EXPECT_EQ(anApp.gameMode, GAME_MODE_ADVENTURE);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_LEVEL_INTRO);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
