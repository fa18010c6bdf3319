// The award screen headless: its achievement rows and their timing, the resource groups it
// tracks, its buttons by type and level, where its actions lead and its input, on the game
// application without a window (the main-menu fixture, which can also start boards).
#include "game/widget/AwardScreen.h"

#include "framework/Common.h"
#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "effects/TarvStringFile.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AchievementsScreen.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/CreditScreen.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/StoreScreen.h"
#include "game/Music.h"
#include "game/Plant.h"
#include "tests/game/widget/GameWidgetTestKit.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/WidgetTestKit.h"
#include "tests/game/widget/GameSelectorTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace TarvonTest
{

// Each test prepares a profile with Player, opens the screen with Show and then reads the screen's
// own fields. Tests that walk a table call TearDown and SetUp by hand for each row, so no row
// inherits the profile, records or screen of the one before it.
class AwardScreenTest : public GameSelectorTest
{
protected:
	// Call this before Show, because the tests read rows, labels and hidden buttons as soon as the
	// screen is up. The level is the one to be played next: a player at level 2 is shown the award
	// of level 1.
	PlayerInfo* Player(int theLevel, bool theFinished = false)
	{
		PlayerInfo* aPlayer = AddPlayer("Ann", theLevel);
		aPlayer->finishedAdventure = theFinished ? 1 : 0;
		return aPlayer;
	}

	// The mode has to be in place first, since ShowAwardScreen takes no mode and the screen's
	// groups, buttons and routes depend on it. The pointer returned is the application's, not the
	// test's.
	AwardScreen* Show(AwardType theType, bool theShowAchievements, GameMode theMode = GAME_MODE_ADVENTURE)
	{
		mApp->gameMode = theMode;
		mApp->ShowAwardScreen(theType, theShowAchievements);
		return mApp->awardScreen;
	}

	// Compares addresses and does not read through the pointer, so it can be asked about a screen
	// that has already left the tree.
	bool InManager(AwardScreen* theScreen)
	{
		const auto& aWidgets = mApp->mWidgetManager->mWidgets;
		return std::find(aWidgets.begin(), aWidgets.end(), theScreen) != aWidgets.end();
	}
};

// The two lists run in parallel: mTargets[k] is the resting y of the row for achievement
// mEarned[k], and the indices are listed in the ascending order in which the rows are expected.
struct RowCase
{
	const char* mName;
	std::vector<int> mEarned;
	std::vector<int> mTargets;
};

TEST_F(AwardScreenTest, EarnedUnshownAchievementsSlideInAndTheirButtonShowsWhenTheLastLands)
{
	// Rows rest 76 apart and the block is centred on 246: one row lands at 246, three at 246 - 76
	// = 170, 246 and 246 + 76 = 322.
	const RowCase kCases[] = {
		{ "three", { 2, 5, 12 }, { 170, 246, 322 } },
		{ "one", { 7 }, { 246 } },
		{ "none", {}, {} },
	};
	for (const RowCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The framework has already run SetUp once before the body, so tearing down first keeps
		// the calls paired and leaves one live fixture for the framework's final TearDown.
		TearDown();
		SetUp();
		PlayerInfo* aPlayer = Player(4);
		for (int anIndex : aCase.mEarned)
			aPlayer->earnedAchievements[anIndex] = true;
		// Earned and already shown: no row.
		aPlayer->earnedAchievements[3] = true;
		// Were the shown flag ignored, index 3 would add a row and the size check below would
		// fail, even in the case that expects none.
		aPlayer->shownAchievements[3] = true;
		const std::string aFile = aPlayer->GetUserFileName();
		// Removing the profile's file first makes its presence after Show proof that opening the
		// screen saved the profile.
		std::filesystem::remove(aFile);

		AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, true);
		ASSERT_NE(aScreen, nullptr);
		EXPECT_TRUE(Vorla::FileExists(aFile));
		const size_t aCount = aCase.mTargets.size();
		// This must stop the test on a mismatch, because the loop below indexes newAchievements up
		// to aCount.
		ASSERT_EQ(aScreen->newAchievements.size(), aCount);
		EXPECT_EQ(aScreen->showingAchievements, aCount > 0);
		for (size_t k = 0; k < aCount; k++)
		{
			const AwardAchievementRow& aRow = aScreen->newAchievements[k];
			EXPECT_EQ(aRow.achievement, aCase.mEarned[k]);
			// Starts are staggered by 100 updates, giving 150, 250 and 350 for three rows. Until
			// then a row waits at y 750, below the 600 high screen.
			EXPECT_EQ(aRow.startUpdate, 150 + 100 * int(k));
			EXPECT_EQ(aRow.targetY, aCase.mTargets[k]);
			EXPECT_EQ(aRow.currentY, 750);
			// The achievement is marked as shown when the row is gathered, not when it lands, so
			// leaving early does not bring the row back next time.
			EXPECT_TRUE(aPlayer->shownAchievements[aCase.mEarned[k]]);
		}
		if (aCount == 0)
		{
			EXPECT_FALSE(aScreen->continueButton->hidden);
			// With no rows there is no phase to time, and back() on the empty list further down
			// would be undefined.
			continue;
		}
		EXPECT_TRUE(aScreen->continueButton->hidden);
		// The last row starts at 150 + 100 * (count - 1) and takes 100 updates, so it ends at 250
		// for one row and 450 for three.
		const int aLanding = 150 + 100 * int(aCount);
		// Still hidden while the last row is under way; in place by its end update.
		Step(aLanding - 100);
		EXPECT_TRUE(aScreen->achievementsContinueButton->hidden);
		// For three rows 350 updates have now run, which is the last row's own start, so it cannot
		// have reached its place yet.
		EXPECT_NE(aScreen->newAchievements.back().currentY, aCase.mTargets.back());
		// The eased slide rounds onto its place a few updates early; the button waits for the
		// last row's end update (450 for three rows).
		Step(99);
		EXPECT_EQ(aScreen->newAchievements.back().currentY, aCase.mTargets.back());
		// One update short of the end, 449 for three rows: the row already sits on its target, yet
		// the button depends on the clock and not on the position.
		EXPECT_TRUE(aScreen->achievementsContinueButton->hidden) << "update " << aLanding - 1;
		Step(1);
		EXPECT_FALSE(aScreen->achievementsContinueButton->hidden);
		EXPECT_EQ(aScreen->achievementsContinueButton->label, Tr("[CONTINUE_BUTTON]"));
		// Checked for the whole list, so that earlier rows are known to have stayed in place while
		// later ones came in.
		for (size_t k = 0; k < aCount; k++)
			EXPECT_EQ(aScreen->newAchievements[k].currentY, aCase.mTargets[k]);
	}
}

// Player is not called here, so the screen has to cope without a profile even though the
// achievements phase is asked for. It falls back to the plain next-level button and keeps the menu
// button hidden.
TEST_F(AwardScreenTest, WithoutAProfileNothingIsGatheredGrantedOrSaved)
{
	AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, true);
	ASSERT_NE(aScreen, nullptr);
	EXPECT_FALSE(aScreen->showingAchievements);
	EXPECT_TRUE(aScreen->newAchievements.empty());
	EXPECT_EQ(aScreen->continueButton->label, Tr("[NEXT_LEVEL_BUTTON]"));
	EXPECT_TRUE(aScreen->mainMenuButton->hidden);
}

// mGroups is compared as a whole vector, so the order of the names counts as well as their
// presence.
struct GroupCase
{
	const char* mName;
	AwardType mType;
	GameMode mMode;
	int mLevel;
	bool mAchievements;
	std::vector<std::string> mGroups;
};

TEST_F(AwardScreenTest, TracksTheGroupsOfWhatItShows)
{
	// The shared group comes first, then the achievements phase's group, then those of the note.
	// The player's level picks a note in adventure alone: level 10 adds three groups there, while
	// the same level in survival adds none.
	const GroupCase kCases[] = {
		{ "plain level", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 4, false, { "DelayLoad_AwardScreen" } },
		{ "with achievements", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 4, true,
			{ "DelayLoad_AwardScreen", "DelayLoad_ChallengeScreen" } },
		{ "credits note", AWARD_TYPE_CREDITS_NOTE, GAME_MODE_ADVENTURE, 1, false,
			{ "DelayLoad_AwardScreen", "DelayLoad_Background6", "DelayLoad_RiriraNote", "DelayLoad_Credits" } },
		{ "help note", AWARD_TYPE_HELP_NOTE, GAME_MODE_ADVENTURE, 7, false,
			{ "DelayLoad_AwardScreen", "DelayLoad_Background1", "DelayLoad_RiriraNote",
				"DelayLoad_RiriraNoteHelp" } },
		{ "note 10", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 10, false,
			{ "DelayLoad_AwardScreen", "DelayLoad_Background1", "DelayLoad_RiriraNote", "DelayLoad_RiriraNote1" } },
		{ "note 40 with achievements", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 40, true,
			{ "DelayLoad_AwardScreen", "DelayLoad_ChallengeScreen", "DelayLoad_Background2", "DelayLoad_RiriraNote",
				"DelayLoad_RiriraNote4" } },
		{ "final note", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 50, false,
			{ "DelayLoad_AwardScreen", "DelayLoad_Background1", "DelayLoad_RiriraNote",
				"DelayLoad_RiriraFinalNote" } },
		{ "level 10 outside adventure", AWARD_TYPE_LEVEL, GAME_MODE_SURVIVAL_DAY_NORMAL, 10, false,
			{ "DelayLoad_AwardScreen" } },
	};
	for (const GroupCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		TearDown();
		SetUp();
		PlayerInfo* aPlayer = Player(aCase.mLevel);
		// One row, so that the phase (and its group) stays on.
		aPlayer->earnedAchievements[2] = true;
		// Shown with the earned achievement in every row, so the cases that pass false also prove
		// that an earned achievement by itself does not bring in the challenge screen's group.
		AwardScreen* aScreen = Show(aCase.mType, aCase.mAchievements, aCase.mMode);
		ASSERT_NE(aScreen, nullptr);
		EXPECT_EQ(aScreen->mTrackedResourceGroups, aCase.mGroups);
	}
}

// mLabel is the string key, translated at the comparison. mMenuShown stands for two flags of the
// menu button, which must be both visible and enabled or both hidden and disabled.
struct ButtonCase
{
	const char* mName;
	AwardType mType;
	GameMode mMode;
	int mLevel;
	bool mFinished;
	const char* mLabel;
	bool mMenuShown;
	bool mPaper;
};

TEST_F(AwardScreenTest, TheButtonsFollowTypeAndLevel)
{
	// The menu button appears from level 4 on, or at level 3 once the adventure is finished, but
	// stays away on level 1 after the end, on help notes and outside adventure. Level 42 keeps the
	// next-level label although its route passes through the store, unlike 25 and 35, which say
	// continue.
	const ButtonCase kCases[] = {
		{ "level 2", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 2, false, "[NEXT_LEVEL_BUTTON]", false, false },
		{ "level 3", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 3, false, "[NEXT_LEVEL_BUTTON]", false, false },
		{ "level 4", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 4, false, "[NEXT_LEVEL_BUTTON]", true, false },
		{ "level 3 finished", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 3, true, "[NEXT_LEVEL_BUTTON]", true, false },
		{ "level 10 note", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 10, false, "[NEXT_LEVEL_BUTTON]", true, true },
		{ "level 15", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 15, false, "[VIEW_ALMANAC_BUTTON]", true, false },
		{ "level 25", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 25, false, "[CONTINUE_BUTTON]", true, false },
		{ "level 35", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 35, false, "[CONTINUE_BUTTON]", true, false },
		{ "level 45", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 45, false, "[CONTINUE_BUTTON]", true, false },
		{ "level 42", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 42, false, "[NEXT_LEVEL_BUTTON]", true, false },
		{ "level 1 finished", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 1, true, "[CONTINUE_BUTTON]", false, false },
		{ "help note", AWARD_TYPE_HELP_NOTE, GAME_MODE_ADVENTURE, 7, false, "[MAIN_MENU_BUTTON]", false, true },
		{ "help note in a mini-game", AWARD_TYPE_HELP_NOTE, GAME_MODE_WAR_AND_PEAS, 7, false, "[MAIN_MENU_BUTTON]", false,
			true },
		{ "mini-game", AWARD_TYPE_LEVEL, GAME_MODE_WAR_AND_PEAS, 7, false, "[MAIN_MENU_BUTTON]", false, false },
	};
	for (const ButtonCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		TearDown();
		SetUp();
		PlayerInfo* aPlayer = Player(aCase.mLevel, aCase.mFinished);
		AwardScreen* aScreen = Show(aCase.mType, false, aCase.mMode);
		ASSERT_NE(aScreen, nullptr);
		EXPECT_EQ(aScreen->continueButton->label, Tr(aCase.mLabel));
		EXPECT_EQ(!aScreen->mainMenuButton->hidden, aCase.mMenuShown);
		EXPECT_EQ(!aScreen->mainMenuButton->disabled, aCase.mMenuShown);
		EXPECT_EQ(aScreen->mainMenuButton->label, Tr("[AWARD_MAIN_MENU_BUTTON]"));
		EXPECT_EQ(aScreen->IsPaperNote(), aCase.mPaper);
		// Paper notes push the button 20 lower, from 500 to 520, to clear the paper.
		EXPECT_EQ(aScreen->continueButton->y, aCase.mPaper ? 520 : 500);
		const std::vector<int64_t> aSounds = TakeSounds();
		// Any recorded sound is taken for the paper's, so a plain screen that made some other
		// sound on opening would fail here.
		const bool aPaperPlayed = !aSounds.empty();
		EXPECT_EQ(aPaperPlayed, aCase.mPaper);
		// Level 1 after a finished adventure grants its achievement quietly.
		EXPECT_EQ(aPlayer->earnedAchievements[ACHIEVEMENT_HOME_VOVE_SECURITY], aCase.mLevel == 1 && aCase.mFinished);
		// Earned but not marked as shown, so a later screen that gathers achievements can still
		// present it as a row.
		EXPECT_FALSE(aPlayer->shownAchievements[ACHIEVEMENT_HOME_VOVE_SECURITY]);
	}
}

// This note's button has a place of its own, y 525 where the other paper notes use 520, and it
// shifts its label inside the button, so the position and both text offsets are pinned.
TEST_F(AwardScreenTest, TheCreditsNoteRollsTheCreditsFromItsOwnButton)
{
	Player(1, true);
	AwardScreen* aScreen = Show(AWARD_TYPE_CREDITS_NOTE, false);
	ASSERT_NE(aScreen, nullptr);
	EXPECT_EQ(aScreen->continueButton->label, Tr("[ROLL_CREDITS]"));
	EXPECT_EQ(aScreen->continueButton->x, 325);
	// Moved down for the paper note.
	EXPECT_EQ(aScreen->continueButton->y, 525);
	EXPECT_EQ(aScreen->continueButton->textOffsetX, 33);
	EXPECT_EQ(aScreen->continueButton->textOffsetY, -2);
}

// mScene is the scene expected as soon as the key press returns. mDialog is the dialog that must
// have been opened on the way, or -1 when the case makes no claim about dialogs.
struct RouteCase
{
	const char* mName;
	AwardType mType;
	GameMode mMode;
	int mLevel;
	bool mFinished;
	AppScene mScene;
	int mDialog;
};

TEST_F(AwardScreenTest, ContinueLeadsByTypeModeAndLevel)
{
	// Levels 25, 35 and 42 pass through the store and 15 through the almanac, and all four still
	// end in the level intro. The dialog is therefore opened, waited out and closed inside the
	// single KeyDown call.
	const RouteCase kCases[] = {
		{ "help note", AWARD_TYPE_HELP_NOTE, GAME_MODE_ADVENTURE, 7, false, APP_SCENE_GAME_SELECTOR, -1 },
		{ "survival", AWARD_TYPE_LEVEL, GAME_MODE_SURVIVAL_DAY_NORMAL, 7, false, APP_SCENE_CHALLENGE_SCREEN, -1 },
		{ "puzzle", AWARD_TYPE_LEVEL, GAME_MODE_SCARY_POTTER_1, 7, false, APP_SCENE_CHALLENGE_SCREEN, -1 },
		{ "mini-game", AWARD_TYPE_LEVEL, GAME_MODE_WAR_AND_PEAS, 7, false, APP_SCENE_CHALLENGE_SCREEN, -1 },
		{ "level 2", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 2, false, APP_SCENE_LEVEL_INTRO, -1 },
		{ "level 15", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 15, false, APP_SCENE_LEVEL_INTRO, VOVE_DIALOG_ALMANAC },
		{ "level 25", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 25, false, APP_SCENE_LEVEL_INTRO, VOVE_DIALOG_STORE },
		{ "level 35", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 35, false, APP_SCENE_LEVEL_INTRO, VOVE_DIALOG_STORE },
		{ "level 42", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 42, false, APP_SCENE_LEVEL_INTRO, VOVE_DIALOG_STORE },
	};
	for (const RouteCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		TearDown();
		SetUp();
		Player(aCase.mLevel, aCase.mFinished);
		AwardScreen* aScreen = Show(aCase.mType, false, aCase.mMode);
		ASSERT_NE(aScreen, nullptr);
		// Cleared after Show, so that the count below covers just what the key press opened.
		mApp->mOpened.clear();
		aScreen->KeyDown(Vorla::KEYCODE_SPACE);
		// Out of the widget tree at once; deleted at the frame's end.
		EXPECT_FALSE(InManager(aScreen));
		// The application must have let go of the pointer too. It may hold null or a different
		// award screen, so the test asks for a difference and not for null.
		EXPECT_NE(mApp->awardScreen, aScreen);
		EXPECT_EQ(mApp->gameScene, aCase.mScene);
		const std::vector<int> anOpened = mApp->OpenedIds();
		if (aCase.mDialog >= 0)
		{
			// Exactly one opening: a second wait for the same dialog would show up as two.
			EXPECT_EQ(std::count(anOpened.begin(), anOpened.end(), aCase.mDialog), 1);
		}
		if (aCase.mScene == APP_SCENE_CHALLENGE_SCREEN)
		{
			ASSERT_NE(mApp->challengeScreen, nullptr);
			// Anything that is neither the survival nor the vase mode falls through to the
			// mini-game page. A new case from another puzzle mode needs its own branch here.
			const ChallengePage aPage = aCase.mMode == GAME_MODE_SURVIVAL_DAY_NORMAL ? CHALLENGE_PAGE_SURVIVAL
				: aCase.mMode == GAME_MODE_SCARY_POTTER_1                          ? CHALLENGE_PAGE_PUZZLE
																				   : CHALLENGE_PAGE_MINIGAME;
			EXPECT_EQ(mApp->challengeScreen->pageIndex, aPage);
		}
		if (aCase.mScene == APP_SCENE_LEVEL_INTRO)
		{
			ASSERT_NE(mApp->board, nullptr);
			// These routes must keep adventure mode. The player at level 45 is the exception,
			// tested separately, where the mode changes.
			EXPECT_EQ(mApp->gameMode, GAME_MODE_ADVENTURE);
		}
	}
}

// Two presses are needed: the first replaces the level's screen with a credits note, and the
// second starts the credits from that note.
TEST_F(AwardScreenTest, TheCreditsNoteAndLevelOneAfterTheEndLeadToTheCredits)
{
	Player(1, true);
	AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, false);
	aScreen->KeyDown(Vorla::KEYCODE_RETURN);
	AwardScreen* aNote = mApp->awardScreen;
	ASSERT_NE(aNote, nullptr);
	// The old screen is not deleted until the end of the frame, so its address cannot be reused
	// and different pointers really mean a new screen.
	ASSERT_NE(aNote, aScreen);
	EXPECT_EQ(aNote->awardType, AWARD_TYPE_CREDITS_NOTE);
	aNote->KeyDown(Vorla::KEYCODE_SPACE);
	EXPECT_NE(mApp->creditScreen, nullptr);
	// Starting the credits leaves the scene value at the award screen, so code that tells the two
	// apart has to look at creditScreen.
	EXPECT_EQ(mApp->gameScene, APP_SCENE_AWARD_SCREEN);
}

// The button's action is called directly, without going through KeyDown, so it is the action
// itself that must refuse. At level 25 it would otherwise open a store of its own.
TEST_F(AwardScreenTest, WhileTheStoreIsOpenContinueDoesNothing)
{
	Player(25);
	AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, false);
	mApp->ShowStoreScreen();
	aScreen->StartButtonPressed();
	EXPECT_EQ(mApp->awardScreen, aScreen);
	EXPECT_EQ(mApp->board, nullptr);
}

// For a level's screen the button ends the phase and uncovers the level's buttons. For a screen of
// type achievements there is nothing underneath, so the button leaves, here to the page that
// matches the survival mode.
TEST_F(AwardScreenTest, TheAchievementsContinueButtonBringsBackTheLevelsButtonsOrLeaves)
{
	PlayerInfo* aPlayer = Player(4);
	aPlayer->earnedAchievements[2] = true;
	AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, true);
	EXPECT_TRUE(aScreen->mainMenuButton->hidden);
	aScreen->AchievementsContinuePressed();
	EXPECT_FALSE(aScreen->showingAchievements);
	EXPECT_FALSE(aScreen->continueButton->hidden);
	EXPECT_FALSE(aScreen->mainMenuButton->hidden);
	EXPECT_TRUE(aScreen->achievementsContinueButton->hidden);

	// Achievement 2 was marked as shown by the first screen, so a fresh one is needed for the
	// second screen to have a row at all.
	aPlayer->earnedAchievements[5] = true;
	aScreen = Show(AWARD_TYPE_ACHIEVEMENTS, true, GAME_MODE_SURVIVAL_DAY_NORMAL);
	aScreen->AchievementsContinuePressed();
	ASSERT_NE(mApp->challengeScreen, nullptr);
	EXPECT_EQ(mApp->challengeScreen->pageIndex, CHALLENGE_PAGE_SURVIVAL);
}

// Level 4 has a visible menu button and level 2 has none, so the same key leads to the selector in
// the first half and on to a board in the second.
TEST_F(AwardScreenTest, EscapeGoesToTheMenuWhenItsButtonShowsElseContinues)
{
	Player(4);
	AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, false);
	aScreen->KeyDown(Vorla::KEYCODE_ESCAPE);
	EXPECT_EQ(mApp->gameScene, APP_SCENE_GAME_SELECTOR);
	EXPECT_EQ(mApp->board, nullptr);

	TearDown();
	SetUp();
	Player(2);
	aScreen = Show(AWARD_TYPE_LEVEL, false);
	aScreen->KeyDown(Vorla::KEYCODE_ESCAPE);
	EXPECT_NE(mApp->board, nullptr);
}

TEST_F(AwardScreenTest, ATapSoundsOnlyOverAShownButtonAtASingleClick)
{
	Player(4);
	AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, false);
	// Empties the log of what opening the screen recorded, so that the next checks see the clicks
	// alone.
	TakeSounds();
	// The manager's last mouse position is kept in step with the coordinates passed to MouseDown,
	// so both agree on whether the pointer is over a button.
	mApp->mWidgetManager->mLastMouseX = 400;
	mApp->mWidgetManager->mLastMouseY = 520;
	aScreen->MouseDown(400, 520, 2);
	EXPECT_TRUE(TakeSounds().empty());
	aScreen->MouseDown(400, 520, 1);
	EXPECT_EQ(TakeSounds(), std::vector<int64_t> { Vorla::SOUND_TAP });
	// Moving x alone is enough: y stays level with the button, but 10 lies far to its left.
	mApp->mWidgetManager->mLastMouseX = 10;
	aScreen->MouseDown(10, 520, 1);
	EXPECT_TRUE(TakeSounds().empty());
}

// The two counters are separate: with the store open the achievement clock still advances to 1
// while the fade holds at 180. Once the dialog is gone, one update takes the fade to 179.
TEST_F(AwardScreenTest, TheFadeCountsDownOnlyWhileNoDialogIsOpen)
{
	PlayerInfo* aPlayer = Player(4);
	aPlayer->earnedAchievements[2] = true;
	AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, true);
	mApp->ShowStoreScreen();
	aScreen->Update();
	EXPECT_EQ(aScreen->fadeInCounter, 180);
	EXPECT_EQ(aScreen->achievementClock, 1);
	mApp->KillDialog(VOVE_DIALOG_STORE);
	aScreen->Update();
	EXPECT_EQ(aScreen->fadeInCounter, 179);
}

// The store this screen opened, closed and waiting for deletion at the frame's end.
StoreScreen* ClosedStore(VoveApp* theApp)
{
	// A dialog that has closed is no longer found among the open ones but stays in this list until
	// it is deleted. The pointer returned must therefore be used before the list is next emptied.
	for (const Vorla::WidgetSafeDeleteInfo& anInfo : theApp->mSafeDeleteList)
		if (auto* aStore = dynamic_cast<StoreScreen*>(anInfo.mWidget))
			return aStore;
	// Null means that no store was closed since then, and callers assert on it before reading a
	// field.
	return nullptr;
}

TEST_F(AwardScreenTest, TheStoreBeforeLevels25To42OpensOnRevidZuzosIntroduction)
{
	struct StoreCase
	{
		int mLevel;
		int mLine;
	};
	const StoreCase kCases[] = { { 25, 301 }, { 35, 601 }, { 42, 3100 } };
	for (const StoreCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mLevel);
		TearDown();
		SetUp();
		Player(aCase.mLevel);
		// The store opens and closes within this call, which is why it is looked up afterwards
		// among the widgets awaiting deletion.
		Show(AWARD_TYPE_LEVEL, false)->KeyDown(Vorla::KEYCODE_SPACE);
		StoreScreen* aStore = ClosedStore(mApp.get());
		ASSERT_NE(aStore, nullptr);
		// The introduction was queued and not yet spoken when the store closed, so the number is
		// still there to read.
		EXPECT_EQ(aStore->pendingDialogue, aCase.mLine);
		ASSERT_NE(mApp->board, nullptr);
		EXPECT_EQ(mApp->gameMode, GAME_MODE_ADVENTURE);
	}
}

// Level 44 being won means that the player stands at 45. This route starts a board like the
// others, but in the garden's mode and not in adventure.
TEST_F(AwardScreenTest, AfterLevel44TheZenGardenBoardStarts)
{
	Player(45);
	AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, false);
	aScreen->KeyDown(Vorla::KEYCODE_SPACE);
	EXPECT_FALSE(InManager(aScreen));
	EXPECT_EQ(mApp->gameMode, GAME_MODE_ZEN_GARDEN);
	EXPECT_NE(mApp->board, nullptr);
}

// A wait this screen started blocks a second one; a wait ended by the closing application
// starts no level.
TEST_F(AwardScreenTest, AnOpenWaitOrAClosingApplicationStartsNothing)
{
	// A row uses one of two obstacles: either mOpenDialog names a dialog opened beforehand, or it
	// is -1 and mClosing puts the application into shutdown.
	struct WaitCase
	{
		const char* mName;
		int mLevel;
		int mOpenDialog;
		bool mClosing;
	};
	const WaitCase kCases[] = {
		{ "store open", 25, VOVE_DIALOG_STORE, false },
		{ "almanac open", 15, VOVE_DIALOG_ALMANAC, false },
		{ "closing during the store", 25, -1, true },
		{ "closing during the almanac", 15, -1, true },
	};
	for (const WaitCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		TearDown();
		SetUp();
		Player(aCase.mLevel);
		AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, false);
		// Opened before the key press, so that the screen finds a wait already in progress and has
		// to give up its own.
		if (aCase.mOpenDialog == VOVE_DIALOG_STORE)
			mApp->ShowStoreScreen();
		else if (aCase.mOpenDialog == VOVE_DIALOG_ALMANAC)
			mApp->DoAlmanacDialog(SEED_NONE, RIRIRA_NONE);
		mApp->mShutdown = aCase.mClosing;
		// Drops the opening made by the test itself, so a count above zero could come just from
		// the screen.
		mApp->mOpened.clear();
		aScreen->KeyDown(Vorla::KEYCODE_SPACE);
		const std::vector<int> anOpened = mApp->OpenedIds();
		EXPECT_EQ(std::count(anOpened.begin(), anOpened.end(), aCase.mOpenDialog), 0);
		// In every row the screen must survive and no board may exist, whether the wait was
		// refused or cut short.
		EXPECT_EQ(mApp->awardScreen, aScreen);
		EXPECT_EQ(mApp->board, nullptr);
		// Lowered again before the fixture is torn down, so that teardown does not run on an
		// application marked as closing.
		mApp->mShutdown = false;
	}
}

TEST_F(AwardScreenTest, AGoldTrophyInAdventureGrantsItsAchievementQuietly)
{
	const GameMode kModes[] = { GAME_MODE_ADVENTURE, GAME_MODE_SURVIVAL_DAY_NORMAL };
	for (GameMode aMode : kModes)
	{
		SCOPED_TRACE(aMode);
		TearDown();
		SetUp();
		PlayerInfo* aPlayer = Player(4, true);
		// Taken by reference so that the profile's own records change. Filling them all makes the
		// gold trophy count as earned in both modes.
		for (uint32_t& aRecord : aPlayer->challengeRecords)
			aRecord = 1000;
		mApp->gameMode = aMode;
		// Confirms that the condition holds in survival as well, so the mode alone explains why
		// the achievement is not granted there.
		ASSERT_TRUE(mApp->EarnedGoldTrophy());
		Show(AWARD_TYPE_LEVEL, false, aMode);
		EXPECT_EQ(aPlayer->earnedAchievements[ACHIEVEMENT_NOBEL_PEAS_PRIZE], aMode == GAME_MODE_ADVENTURE);
		EXPECT_FALSE(aPlayer->shownAchievements[ACHIEVEMENT_NOBEL_PEAS_PRIZE]);
	}
}

TEST_F(AwardScreenTest, PaperNotesStopTheMusicOtherScreensPlayTheGardenTune)
{
	struct MusicCase
	{
		const char* mName;
		AwardType mType;
		int mLevel;
		MusicTune mTune;
	};
	const MusicCase kCases[] = {
		{ "level 4", AWARD_TYPE_LEVEL, 4, MUSIC_TUNE_GARDEN },
		{ "achievements", AWARD_TYPE_ACHIEVEMENTS, 4, MUSIC_TUNE_GARDEN },
		{ "level 20 note", AWARD_TYPE_LEVEL, 20, MUSIC_TUNE_NONE },
		{ "credits note", AWARD_TYPE_CREDITS_NOTE, 1, MUSIC_TUNE_NONE },
	};
	for (const MusicCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		TearDown();
		SetUp();
		mApp->music = new Music();
		// Starts from a tune that no row expects, so a screen that left the music alone would fail
		// in each case.
		mApp->music->currentTune = MUSIC_TUNE_DAY;
		Player(aCase.mLevel);
		Show(aCase.mType, false);
		EXPECT_EQ(mApp->music->currentTune, aCase.mTune);
	}
}

// The key skips the rest of the phase altogether: it goes to the next level and does not stop at
// the level's buttons, as the phase's own continue button does.
TEST_F(AwardScreenTest, SpaceDuringTheAchievementsPhaseTakesTheLevelsNextStep)
{
	PlayerInfo* aPlayer = Player(2);
	aPlayer->earnedAchievements[2] = true;
	AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, true);
	ASSERT_TRUE(aScreen->showingAchievements);
	aScreen->KeyDown(Vorla::KEYCODE_SPACE);
	EXPECT_FALSE(InManager(aScreen));
	EXPECT_NE(mApp->board, nullptr);
	EXPECT_EQ(mApp->gameScene, APP_SCENE_LEVEL_INTRO);
}

// The adventure side of the same button: an achievements screen goes directly to the board, and a
// level's screen at level 1 after a finished adventure moves to the credits note without
// uncovering its buttons.
TEST_F(AwardScreenTest, TheAchievementsContinueButtonOfALevelOrAnAchievementsScreenLeads)
{
	PlayerInfo* aPlayer = Player(3);
	aPlayer->earnedAchievements[2] = true;
	Show(AWARD_TYPE_ACHIEVEMENTS, true)->AchievementsContinuePressed();
	EXPECT_NE(mApp->board, nullptr);
	EXPECT_EQ(mApp->gameMode, GAME_MODE_ADVENTURE);

	// After the last level, straight to the credits note.
	TearDown();
	SetUp();
	aPlayer = Player(1, true);
	aPlayer->earnedAchievements[2] = true;
	AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, true);
	aScreen->AchievementsContinuePressed();
	ASSERT_NE(mApp->awardScreen, nullptr);
	EXPECT_NE(mApp->awardScreen, aScreen);
	EXPECT_EQ(mApp->awardScreen->awardType, AWARD_TYPE_CREDITS_NOTE);
	EXPECT_FALSE(InManager(aScreen));
}

// The fixture with fixed-metric fonts and plain images in the variables the screen draws, and
// the screen drawn into a recording image.
class AwardScreenDrawTest : public AwardScreenTest
{
protected:
	// mVariable points at the global image pointer, not at an image, so the table can be constant
	// while the images are made and dropped for each drawing.
	struct Picture
	{
		Vorla::Image** mVariable;
		int mWidth;
		int mHeight;
	};
	// The sizes feed the expected positions. The shovel is 120 wide and so starts at 400 - 60 =
	// 340, and the icon sheet of 490 by 210 holds seven columns and three rows of 70 pixel cells.
	static constexpr Picture kPictures[] = {
		{ &Vorla::IMAGE_AWARDSCREEN_BACK, 800, 600 },
		{ &Vorla::IMAGE_SHOVEL_HI_RES, 120, 90 },
		{ &Vorla::IMAGE_TROPHY_HI_RES, 140, 150 },
		{ &Vorla::IMAGE_RIRIRA_NOTE, 600, 420 },
		{ &Vorla::IMAGE_RIRIRA_NOTE1, 500, 300 },
		{ &Vorla::IMAGE_BACKGROUND1, 1400, 600 },
		{ &Vorla::IMAGE_SEEDPACKET_LARGER, 100, 140 },
		{ &Vorla::IMAGE_CHALLENGE_BACKGROUND, 800, 600 },
		{ &Vorla::IMAGE_ACHEESEMENTS_ICONS, 490, 210 },
	};

	// Being virtual, this also runs when a table test calls SetUp between rows, so every row gets
	// new fonts as well as a new application.
	void SetUp() override
	{
		AwardScreenTest::SetUp();
		for (Vorla::_Font** aVariable : { &Vorla::FONT_DWARVENTARVCRAFT24, &Vorla::FONT_DWARVENTARVCRAFT18YELLOW,
				 &Vorla::FONT_ZARUDOZEVI16, &Vorla::FONT_DWARVENTARVCRAFT15, &Vorla::FONT_DWARVENTARVCRAFT12,
				 &Vorla::FONT_HOUSEOFTERROR28, &Vorla::FONT_ZARUDOZEVI12, &Vorla::FONT_PICO129 })
		{
			// Held through unique_ptr, so growth of the vector moves the owners and not the fonts,
			// and the addresses stored in the globals stay valid.
			mFonts.push_back(std::make_unique<FixedFont>());
			mFontVariables.push_back(aVariable);
			*aVariable = mFonts.back().get();
		}
	}

	// The globals are cleared before their owners release the fonts and images, so none is left
	// pointing at freed memory when the base fixture goes down.
	void TearDown() override
	{
		for (Vorla::_Font** aVariable : mFontVariables)
			*aVariable = nullptr;
		for (const Picture& aPicture : kPictures)
			*aPicture.mVariable = nullptr;
		// Emptied as well, or the next SetUp would append the same variables a second time.
		mFontVariables.clear();
		mFonts.clear();
		mPictures.clear();
		AwardScreenTest::TearDown();
	}

	// The pictures are set after construction: the screen's own group loads find nothing here.
	void SetPictures()
	{
		// A test may draw more than once. The previous pictures go here, and the loop points each
		// variable at its new image before anything is drawn.
		mPictures.clear();
		for (const Picture& aPicture : kPictures)
		{
			auto anImage = std::make_unique<Vorla::MemoryImage>(nullptr);
			std::vector<uint32_t> aPixels(size_t(aPicture.mWidth) * size_t(aPicture.mHeight), 0xFF406080u);
			anImage->SetBits(aPixels.data(), aPicture.mWidth, aPicture.mHeight, true);
			*aPicture.mVariable = anImage.get();
			mPictures.push_back(std::move(anImage));
		}
	}

	// Pictures, canvas and font logs are renewed on each call, so the checks see one drawing and
	// nothing older. The reference returned lasts until the next call, which replaces the canvas.
	RecordingImage& DrawScreen(AwardScreen* theScreen)
	{
		SetPictures();
		mCanvas = std::make_unique<RecordingImage>(800, 600);
		for (const auto& aFont : mFonts)
			aFont->mDrawn->clear();
		Vorla::Graphics g(mCanvas.get());
		theScreen->Draw(&g);
		return *mCanvas;
	}

	// "x,y text" lines drawn with the font in that variable.
	std::vector<std::string> Texts(Vorla::_Font* theFont)
	{
		// The cast relies on SetUp having put a FixedFont into the variable, so pass just the
		// fonts listed there. The log is returned as a copy.
		return *static_cast<FixedFont*>(theFont)->mDrawn;
	}

	// The line a centred text at (x, y) leaves in the font's log.
	static std::string Centred(const std::string& theKey, int x, int y)
	{
		const std::string aText = Tr(theKey.c_str());
		// Works because each character has the same width. A text 100 wide centred on 400 is
		// expected to start at 400 - 100 / 2 = 350.
		const int aWidth = FixedFont::kCharWidth * int(aText.size());
		return std::to_string(x - aWidth / 2) + "," + std::to_string(y) + " " + aText;
	}

	static std::string WithoutSpaces(std::string theText)
	{
		std::erase(theText, ' ');
		return theText;
	}

	// The lines of a wrapped text joined, without the spaces the wrapping may break at.
	static std::string WrappedText(const std::vector<std::string>& theLines)
	{
		std::string aText;
		// A log line such as "10,20 Two words" is cut after its first space, which ends the
		// coordinates, leaving "Two words". The lines are joined in drawing order.
		for (const std::string& aLine : theLines)
			aText += aLine.substr(aLine.find(' ') + 1);
		return WithoutSpaces(aText);
	}

	static bool HasFill(const RecordingImage& theCanvas, const Vorla::Color& theColor)
	{
		// Looks for the colour anywhere on the canvas and compares alpha too, so a half faded fill
		// of the same colour does not match.
		for (const DrawCall& aCall : theCanvas.Calls("FillRect"))
			if (aCall.mColor == theColor)
				return true;
		return false;
	}

	// Matches the whole line, coordinates included, so a right text at a wrong place is not found.
	static bool Contains(const std::vector<std::string>& theLines, const std::string& theLine)
	{
		return std::find(theLines.begin(), theLines.end(), theLine) != theLines.end();
	}

	std::vector<std::unique_ptr<FixedFont>> mFonts;
	std::vector<Vorla::_Font**> mFontVariables;
	std::vector<std::unique_ptr<Vorla::MemoryImage>> mPictures;
	std::unique_ptr<RecordingImage> mCanvas;
};

// A player at level 5 has just won level 4, whose award is the shovel and not a plant.
TEST_F(AwardScreenDrawTest, TheShovelLevelShowsTheBackTheTextsAndTheShovel)
{
	Player(5);
	RecordingImage& aCanvas = DrawScreen(Show(AWARD_TYPE_LEVEL, false));
	const std::vector<DrawCall> aBack = CallsOf(aCanvas, Vorla::IMAGE_AWARDSCREEN_BACK);
	// Asserted before the call is indexed below, and it also rules out the back being drawn twice.
	ASSERT_EQ(aBack.size(), 1u);
	EXPECT_EQ(aBack[0].mX, 0);
	EXPECT_EQ(aBack[0].mY, 0);
	EXPECT_TRUE(Contains(Texts(Vorla::FONT_DWARVENTARVCRAFT24), Centred("[GOT_SHOVEL]", 400, 58)));
	EXPECT_TRUE(Contains(Texts(Vorla::FONT_DWARVENTARVCRAFT18YELLOW), Centred("[SHOVEL]", 400, 326)));
	EXPECT_FALSE(Texts(Vorla::FONT_ZARUDOZEVI16).empty());
	EXPECT_TRUE(HasFill(aCanvas, Vorla::Color(213, 159, 43, 255)));
	EXPECT_TRUE(HasFill(aCanvas, Vorla::Color(255, 255, 255, 255)));
	EXPECT_TRUE(HasFill(aCanvas, Vorla::Color(40, 50, 90, 255)));
	const std::vector<DrawCall> aShovel = CallsOf(aCanvas, Vorla::IMAGE_SHOVEL_HI_RES);
	ASSERT_EQ(aShovel.size(), 1u);
	EXPECT_EQ(aShovel[0].mX, 400 - 120 / 2);
	EXPECT_EQ(aShovel[0].mY, 137);
}

// The paper and its writing are two separate images, each with its own corner, so both positions
// are pinned along with the heading above them.
TEST_F(AwardScreenDrawTest, TheFirstNoteShowsThePaperItsTextAndTheHeading)
{
	Player(10);
	RecordingImage& aCanvas = DrawScreen(Show(AWARD_TYPE_LEVEL, false));
	const std::vector<DrawCall> aNote = CallsOf(aCanvas, Vorla::IMAGE_RIRIRA_NOTE);
	const std::vector<DrawCall> aText = CallsOf(aCanvas, Vorla::IMAGE_RIRIRA_NOTE1);
	ASSERT_EQ(aNote.size(), 1u);
	ASSERT_EQ(aText.size(), 1u);
	EXPECT_EQ(aNote[0].mX, 80);
	EXPECT_EQ(aNote[0].mY, 80);
	EXPECT_EQ(aText[0].mX, 131);
	EXPECT_EQ(aText[0].mY, 132);
	EXPECT_EQ(CallsOf(aCanvas, Vorla::IMAGE_BACKGROUND1).size(), 1u);
	EXPECT_TRUE(Contains(Texts(Vorla::FONT_DWARVENTARVCRAFT24), Centred("[FOUND_NOTE]", 400, 70)));
	EXPECT_TRUE(HasFill(aCanvas, Vorla::Color(255, 200, 0, 255)));
}

TEST_F(AwardScreenDrawTest, ANewPlantShowsItsPacketTwiceItsSizeWithItsNameAndToolTip)
{
	Player(2);
	RecordingImage& aCanvas = DrawScreen(Show(AWARD_TYPE_LEVEL, false));
	// The seed comes from level 1, the level just won, while the player already stands at 2.
	const SeedType aSeed = mApp->GetAwardSeedForLevel(1);
	const std::vector<DrawCall> aPacket = CallsOf(aCanvas, Vorla::IMAGE_SEEDPACKET_LARGER);
	ASSERT_EQ(aPacket.size(), 1u);
	// The larger packet is twice the normal one: at scale 2 it is drawn at its own size with its
	// corner on the scale's centre.
	EXPECT_EQ(aPacket[0].mX, 350);
	EXPECT_EQ(aPacket[0].mY, 129);
	EXPECT_TRUE(Contains(Texts(Vorla::FONT_DWARVENTARVCRAFT24), Centred("[NEW_PLANT]", 400, 58)));
	EXPECT_TRUE(
		Contains(Texts(Vorla::FONT_DWARVENTARVCRAFT18YELLOW), Centred(Plant::GetNameString(aSeed, SEED_NONE), 400, 326)));
	const std::string aToolTip = WithoutSpaces(TarvStringTranslate(Plant::GetToolTip(aSeed)));
	// Guards the next comparison, which would also succeed if both the tool tip and the drawn text
	// were empty.
	EXPECT_FALSE(aToolTip.empty());
	EXPECT_EQ(WrappedText(Texts(Vorla::FONT_ZARUDOZEVI16)), aToolTip);
	// Drawing ends at scale 1: the buttons and the fade after the packet are not scaled.
	EXPECT_EQ(aCanvas.Calls("FillRect").back().mRect, Vorla::TRect<int>(0, 0, 800, 600));
}

TEST_F(AwardScreenDrawTest, TheAchievementsPhaseDrawsEachRowsIconCellBesideItsName)
{
	PlayerInfo* aPlayer = Player(4);
	aPlayer->earnedAchievements[12] = true;
	AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, true);
	// A single row starts at 150 and ends at 250, so after 260 updates it rests at 246.
	Step(260);
	const int y = aScreen->newAchievements[0].currentY;
	ASSERT_EQ(y, 246);
	RecordingImage& aCanvas = DrawScreen(aScreen);
	const std::vector<DrawCall> anIcon = CallsOf(aCanvas, Vorla::IMAGE_ACHEESEMENTS_ICONS);
	ASSERT_EQ(anIcon.size(), 1u);
	// With seven icons to a row, achievement 12 is in column 12 % 7 = 5 and row 12 / 7 = 1, so its
	// cell starts at 5 * 70 = 350 and 70.
	EXPECT_EQ(anIcon[0].mSrc, Vorla::TRect<int>(350, 70, 70, 70));
	// The icon hangs 10 below the row's y, at 256, and is drawn at the size of its cell.
	EXPECT_EQ(anIcon[0].mRect, Vorla::TRect<int>(220, y + 10, 70, 70));
	const std::string aName = std::string(gAchievementList[12].name) + " Earned!";
	const int aWidth = FixedFont::kCharWidth * int(aName.size());
	EXPECT_TRUE(Contains(Texts(Vorla::FONT_DWARVENTARVCRAFT15),
		std::to_string(450 - aWidth / 2) + "," + std::to_string(y + 25) + " " + aName));
	EXPECT_EQ(CallsOf(aCanvas, Vorla::IMAGE_CHALLENGE_BACKGROUND).size(), 1u);
}

// The last fill is the fade: out of white, or out of black for a note, over 180 updates.
TEST_F(AwardScreenDrawTest, TheScreenFadesInFromWhiteOrFromBlackForNotes)
{
	struct FadeCase
	{
		int mLevel;
		Vorla::Color mFirst;
	};
	const FadeCase kCases[] = {
		{ 4, Vorla::Color(255, 255, 255, 255) },
		{ 10, Vorla::Color(0, 0, 0, 255) },
	};
	for (const FadeCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mLevel);
		TearDown();
		SetUp();
		Player(aCase.mLevel);
		AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, false);
		// No update has run yet, so the fade is at full strength and its alpha is 255. It is the
		// last fill because it has to cover everything else.
		EXPECT_EQ(DrawScreen(aScreen).Calls("FillRect").back().mColor, aCase.mFirst);
		// Faded out: the clear fill leaves nothing over the screen.
		Step(180);
		EXPECT_EQ(aScreen->fadeInCounter, 0);
		// Other fills may remain, such as those behind the texts, so just a fill over the whole
		// 800 by 600 screen is ruled out.
		for (const DrawCall& aFill : DrawScreen(aScreen).Calls("FillRect"))
			EXPECT_NE(aFill.mRect, Vorla::TRect<int>(0, 0, 800, 600));
	}
}

// mTrophies is how many challenges of mPage are marked as beaten before the screen opens. The
// puzzle rows use 0, since their message follows from the mode.
struct TrophyCase
{
	const char* mName;
	GameMode mMode;
	ChallengePage mPage;
	int mTrophies;
	const char* mMessage;
};

TEST_F(AwardScreenDrawTest, OutsideAdventureTheTrophySaysWhatItUnlocked)
{
	// The counts sit on both sides of each change of message: survival switches between 7 and 8
	// and again by 10, mini-games between 17 and 18.
	const TrophyCase kCases[] = {
		{ "survival 7", GAME_MODE_SURVIVAL_DAY_NORMAL, CHALLENGE_PAGE_SURVIVAL, 7, "[YOU_UNLOCKED_A_SURVIVAL]" },
		{ "survival 8", GAME_MODE_SURVIVAL_DAY_NORMAL, CHALLENGE_PAGE_SURVIVAL, 8,
			"[EARN_MORE_TROPHIES_FOR_ENDLESS_SURVIVAL]" },
		{ "survival 10", GAME_MODE_SURVIVAL_DAY_NORMAL, CHALLENGE_PAGE_SURVIVAL, 10, "[YOU_UNLOCKED_ENDLESS_SURVIVAL]" },
		{ "mini-game 17", GAME_MODE_WAR_AND_PEAS, CHALLENGE_PAGE_MINIGAME, 17, "[CHALLENGE_UNLOCKED]" },
		{ "mini-game 18", GAME_MODE_WAR_AND_PEAS, CHALLENGE_PAGE_MINIGAME, 18, "[GET_MORE_TROPHIES]" },
		{ "vase breaker", GAME_MODE_SCARY_POTTER_1, CHALLENGE_PAGE_PUZZLE, 0, "[UNLOCKED_VASEBREAKER_LEVEL]" },
		{ "other puzzle", GAME_MODE_I_RIRIRA_1, CHALLENGE_PAGE_PUZZLE, 0, "[UNLOCKED_I_RIRIRA_LEVEL]" },
	};
	for (const TrophyCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		TearDown();
		SetUp();
		PlayerInfo* aPlayer = Player(4);
		mApp->gameMode = aCase.mMode;
		int aBeaten = 0;
		for (const ChallengeDefinition& aDef : gChallengeDefs)
		{
			// Skips other pages and, once enough are beaten, everything that is left, so the count
			// stops exactly at the target.
			if (aBeaten == aCase.mTrophies || aDef.page != aCase.mPage)
				continue;
			aPlayer->ChallengeRecord(aDef.challengeMode) = 1000;
			// One record value does not beat every challenge, so the application is asked each
			// time. An entry that still does not count is put back to 0 and the walk goes on to
			// the next.
			if (mApp->HasBeatenChallenge(aDef.challengeMode))
				aBeaten++;
			else
				aPlayer->ChallengeRecord(aDef.challengeMode) = 0;
		}
		// Checks the setup against the application's own count, so a wrong message below cannot
		// come from a miscounted profile.
		ASSERT_EQ(mApp->GetNumTrophies(aCase.mPage), aCase.mTrophies);
		RecordingImage& aCanvas = DrawScreen(Show(AWARD_TYPE_LEVEL, false, aCase.mMode));
		EXPECT_TRUE(Contains(Texts(Vorla::FONT_DWARVENTARVCRAFT24), Centred("[GOT_TROPHY]", 400, 58)));
		// The message is wrapped over several lines, so it is compared with the line breaks and
		// spaces taken out on both sides.
		EXPECT_EQ(WrappedText(Texts(Vorla::FONT_ZARUDOZEVI16)), WithoutSpaces(Tr(aCase.mMessage)));
		const std::vector<DrawCall> aTrophy = CallsOf(aCanvas, Vorla::IMAGE_TROPHY_HI_RES);
		ASSERT_EQ(aTrophy.size(), 1u);
		EXPECT_EQ(aTrophy[0].mX, 400 - 140 / 2);
		EXPECT_EQ(aTrophy[0].mY, 137);
	}
}

} // namespace TarvonTest
