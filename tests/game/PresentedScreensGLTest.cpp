// The screens a player meets over a board or the menu, read as the real main loop presents them:
// its own update and incremental draw, nothing marked dirty by the test. Each presented frame
// must be the whole screen drawn anew at the same moment (a dialog not redrawn over a board that
// is, or an overlay drawn over a modal dialog, makes them differ), and a dialog over the boss
// level shows its own pixels, the boss hidden behind it. On the drawn stand-in set.
#include "framework/Dialog.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/NewOptionsDialog.h"
#include "game/widget/SeedChooserScreen.h"
#include "tests/game/ScreenTourTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

class PresentedScreensGLTest : public ScreenTourTest
{
protected:
	// A returning player at level theLevel of the adventure at the main menu, its buttons awake.
	testing::AssertionResult AtLevelOfMenu(int theLevel)
	{
		return AtMenu("Presto", [&](PlayerInfo& p) {
			p.level = theLevel;
			p.finishedAdventure = theLevel > 1 ? 1 : 0;
			p.coins = 4000;
		});
	}

	// The frame the loop presents next, which must be the whole screen drawn anew; both are
	// review pictures when asked.
	std::vector<uint32_t> ExpectPresentedAsRedrawn(const std::string& theName)
	{
		std::vector<uint32_t> aPresented;
		EXPECT_TRUE(PresentedScreen(2, &aPresented)) << theName;
		WriteReviewPicture(aPresented, "presented-" + theName);
		const std::vector<uint32_t> aRedrawn = ReadScreen(App().mWidgetManager);
		EXPECT_EQ(DifferingPixels(aPresented, aRedrawn), 0) << theName << ": presented and redrawn differ";
		return aPresented;
	}

	// The pixels of theDialog's area, its rounded corners and theLeftOut left out, in which two
	// presented screens differ.
	static int DifferingInside(const Vorla::Dialog& theDialog, const std::vector<uint32_t>& theOne,
		const std::vector<uint32_t>& theOther, const Vorla::TRect<int>& theLeftOut = {})
	{
		constexpr int kCorner = 12;
		int aCount = 0;
		for (int y = std::max(theDialog.mY, 0); y < std::min(theDialog.mY + theDialog.mHeight, 600); y++)
			for (int x = std::max(theDialog.mX, 0); x < std::min(theDialog.mX + theDialog.mWidth, 800); x++)
			{
				const int aDx = std::min(x - theDialog.mX, theDialog.mX + theDialog.mWidth - 1 - x);
				const int aDy = std::min(y - theDialog.mY, theDialog.mY + theDialog.mHeight - 1 - y);
				if ((aDx < kCorner && aDy < kCorner) || theLeftOut.Contains(x, y))
					continue;
				const size_t i = size_t(y) * 800 + size_t(x);
				aCount += theOne[i] != theOther[i] ? 1 : 0;
			}
		return aCount;
	}

	// With the dialog theId open over the boss level and moved from the middle of the screen to
	// its right edge, where the boss stands: the presented frame is the whole screen, and the
	// dialog's area is the same with the boss hidden. theBoss marks the pixels the boss changes
	// with no dialog open: enough of them lie inside the dialog's area that a dialog drawn under
	// the boss, or not at all, shows it there.
	void ExpectDialogOverTheBoss(int theId, const std::string& theName, const std::vector<uint32_t>& theBoss)
	{
		SCOPED_TRACE(theName);
		Vorla::Dialog* aDialog = App().GetDialog(theId);
		ASSERT_NE(aDialog, nullptr);
		aDialog->Move(800 - aDialog->mWidth, aDialog->mY);
		Ririra* aBoss = Boss();
		ASSERT_NE(aBoss, nullptr);
		const std::vector<uint32_t> aNone(theBoss.size(), 0);
		EXPECT_GE(DifferingInside(*aDialog, theBoss, aNone), kBossPixelsBehind) << "the boss is not behind the dialog";
		const std::vector<uint32_t> aWithBoss = ExpectPresentedAsRedrawn(theName);
		aBoss->visible = false;
		std::vector<uint32_t> aWithout;
		ASSERT_TRUE(PresentedScreen(2, &aWithout));
		aBoss->visible = true;
		EXPECT_EQ(DifferingInside(*aDialog, aWithBoss, aWithout), 0) << "the boss shows through the dialog";
	}

	// The pixels of the presented frame the boss changes: 1 where it shows, 0 elsewhere.
	testing::AssertionResult BossPixels(std::vector<uint32_t>* theMask)
	{
		Ririra* aBoss = Boss();
		if (aBoss == nullptr)
			return testing::AssertionFailure() << "no boss";
		std::vector<uint32_t> aWith;
		std::vector<uint32_t> aWithout;
		if (testing::AssertionResult aResult = PresentedScreen(2, &aWith); !aResult)
			return aResult;
		aBoss->visible = false;
		testing::AssertionResult aResult = PresentedScreen(2, &aWithout);
		aBoss->visible = true;
		if (!aResult)
			return aResult;
		theMask->assign(aWith.size(), 0);
		for (size_t i = 0; i < aWith.size(); i++)
			(*theMask)[i] = aWith[i] != aWithout[i] ? 1 : 0;
		return testing::AssertionSuccess();
	}

	// Boss pixels a dialog must cover: a band of the body, not a stray edge.
	static constexpr int kBossPixelsBehind = 10000;

	Ririra* Boss() { return App().board != nullptr ? App().board->GetBossRirira() : nullptr; }
};

// Level 5-10 in play with the boss at the screen's right edge: the in-level options and their
// extra options, each moved over the boss, and, out at the menu and back, the continue dialog.
TEST_F(PresentedScreensGLTest, TheBossLevelsDialogsAreDrawnOverTheBoss)
{
	ASSERT_TRUE(AtLevelOfMenu(50));
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(PlayUntil([&] { return App().board != nullptr; }, 3000, "level 5-10's board"));
	ASSERT_TRUE(PlayUntilInPlay("level 5-10 in play"));
	// NOTE: the level's own boss comes in as a plain zombie under the reversed roster, so the
	// boss is brought in as no wave would.
	Ririra::PreloadRiriraResources(BOSS);
	Ririra* aBoss = App().board->AddRiriraInRow(BOSS, 0, FROM_WAVE_NONE);
	ASSERT_NE(aBoss, nullptr);
	ASSERT_TRUE(RunUpdates(400));
	// The boss stands at the screen's right edge, chilled as on Easy so that it keeps still.
	aBoss->chillCounter = 100000;
	ExpectPresentedAsRedrawn("boss-level");
	std::vector<uint32_t> aBossPixels;
	ASSERT_TRUE(BossPixels(&aBossPixels));

	ASSERT_TRUE(OpenBoardOptions());
	ExpectDialogOverTheBoss(VOVE_DIALOG_NEW_OPTIONS, "boss-options", aBossPixels);
	auto* anOptions = dynamic_cast<NewOptionsDialog*>(App().GetDialog(VOVE_DIALOG_NEW_OPTIONS));
	ASSERT_NE(anOptions, nullptr);
	ClickMiddleOf(anOptions->extraOptionsButton);
	ASSERT_TRUE(StepUntil([&] { return App().GetDialog(VOVE_DIALOG_EXTRA_OPTIONS) != nullptr; }, 200, "more options"));
	ASSERT_TRUE(RunUpdates(30));
	ExpectDialogOverTheBoss(VOVE_DIALOG_EXTRA_OPTIONS, "boss-extra-options", aBossPixels);

	// Both dialogs closed, out to the menu, which keeps the level, and back in.
	PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
	ASSERT_TRUE(StepUntil([&] { return App().GetDialog(VOVE_DIALOG_EXTRA_OPTIONS) == nullptr; }, 300, "more closed"));
	PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
	ASSERT_TRUE(StepUntil([&] { return App().GetDialogCount() == 0; }, 300, "the options closed"));
	ASSERT_TRUE(LeaveAndReturnToTheLevel());
	ASSERT_TRUE(RunUpdates(30));
	ExpectPresentedAsRedrawn("continue-dialog");
}

// Space during play pauses the level under its dialog.
TEST_F(PresentedScreensGLTest, ThePauseDialogOverALevelInPlay)
{
	ASSERT_TRUE(AtLevelOfMenu(11));
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(PlayUntil([&] { return App().seedChooserScreen != nullptr || App().board != nullptr; }, 20000,
		"the level"));
	ASSERT_TRUE(PlayUntil(
		[&] {
			SeedChooserScreen* c = App().seedChooserScreen;
			return c != nullptr && c->mY == 0 && c->chooserState == CHOOSER_STATE_CHOOSING;
		},
		20000, "the seed chooser"));
	ASSERT_TRUE(ChooseSeeds({ PEASHOOTER, SUNFLOWER, WALL_NUT, CHERRY_BOMB, POTATO_MINE, SNOW_PEA, CHOMPER, REPEATER,
		PUFF_SHROOM, SUN_SHROOM }));
	ASSERT_TRUE(PlayUntilInPlay("level 2-1 in play"));
	ASSERT_TRUE(RunUpdates(200));
	PushKey(SDLK_SPACE, SDL_SCANCODE_SPACE);
	ASSERT_TRUE(StepUntil([&] { return App().GetDialog(VOVE_DIALOG_PAUSE) != nullptr; }, 200, "the pause dialog"));
	ASSERT_TRUE(RunUpdates(30));
	ExpectPresentedAsRedrawn("pause-dialog");
}

TEST_F(PresentedScreensGLTest, TheAwardScreen)
{
	ASSERT_TRUE(AtLevelOfMenu(2));
	App().KillGameSelector();
	App().ShowAwardScreen(AWARD_TYPE_LEVEL, false);
	ASSERT_TRUE(RunUpdates(200));
	ExpectPresentedAsRedrawn("award-screen");
}

// The menu's store and almanac wait for their answer in a loop of their own: each is pictured from
// inside it, at a present with the whole screen drawn anew right after it.
TEST_F(PresentedScreensGLTest, TheStoreAndTheAlmanacOverTheMenu)
{
	ASSERT_TRUE(AtLevelOfMenu(20));
	struct Case
	{
		const char* mName;
		int mDialogId;
		NewVoveButton* GameSelector::*mButton;
		// Where each draw may differ from the last: Revid Zuzo's excited lines jitter in their box
		// by a pixel at every draw.
		Vorla::TRect<int> mJitter;
	};
	const Case kCases[] = { { "store", VOVE_DIALOG_STORE, &GameSelector::storeButton, { 88, 16, 235, 146 } },
		{ "almanac", VOVE_DIALOG_ALMANAC, &GameSelector::almanacButton, {} } };
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		PresentedFrames aFrames;
		int anUpdates = 0;
		int aPictureAfter = -1;
		bool isPictured = false;
		// The screen's coming in is played unseen.
		std::optional<UnrasterizedFrames> anUnseen;
		UpdateScript aScript([&] {
			if (isPictured || App().GetDialog(aCase.mDialogId) == nullptr)
				return;
			if (++anUpdates < 300)
			{
				if (!anUnseen)
					anUnseen.emplace();
				return;
			}
			anUnseen.reset();
			if (aPictureAfter < 0)
			{
				aPictureAfter = aFrames.Count();
				aFrames.RedrawAtNextPresent(App().mWidgetManager);
				return;
			}
			if (aFrames.Count() <= aPictureAfter)
				return;
			WriteReviewPicture(aFrames.Last(), std::string("presented-") + aCase.mName);
			WriteReviewPicture(aFrames.LastRedrawn(), std::string("redrawn-") + aCase.mName);
			EXPECT_EQ(DifferingInside(*App().GetDialog(aCase.mDialogId), aFrames.Last(), aFrames.LastRedrawn(),
						  aCase.mJitter),
				0);
			isPictured = true;
			PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
		});
		App().mWidgetManager->AddWidget(&aScript);
		ClickMiddleOf(App().gameSelector->*aCase.mButton);
		const bool isDone = StepUntil(
			[&] { return isPictured && App().GetDialog(aCase.mDialogId) == nullptr; }, 3000, "the screen pictured");
		App().mWidgetManager->RemoveWidget(&aScript);
		ASSERT_TRUE(isDone);
		ASSERT_TRUE(PlayUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu"));
	}
}

} // namespace
} // namespace TarvonTest
