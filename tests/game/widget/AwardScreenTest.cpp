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
#include "tests/game/widget/GameSelectorTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace TarvonTest;

namespace
{

// Button labels are kept translated.
std::string Tr(const char* theKey)
{
	return TarvStringTranslate(theKey);
}

class AwardScreenTest : public GameSelectorTest
{
protected:
	PlayerInfo* Player(int theLevel, bool theFinished = false)
	{
		PlayerInfo* aPlayer = AddPlayer("Ann", theLevel);
		aPlayer->finishedAdventure = theFinished ? 1 : 0;
		return aPlayer;
	}

	AwardScreen* Show(AwardType theType, bool theShowAchievements, GameMode theMode = GAME_MODE_ADVENTURE)
	{
		mApp->gameMode = theMode;
		mApp->ShowAwardScreen(theType, theShowAchievements);
		return mApp->awardScreen;
	}

	bool InManager(AwardScreen* theScreen)
	{
		const auto& aWidgets = mApp->mWidgetManager->mWidgets;
		return std::find(aWidgets.begin(), aWidgets.end(), theScreen) != aWidgets.end();
	}
};

struct RowCase
{
	const char* mName;
	std::vector<int> mEarned;
	std::vector<int> mTargets;
};

TEST_F(AwardScreenTest, EarnedUnshownAchievementsSlideInAndTheirButtonShowsWhenTheLastLands)
{
	const RowCase kCases[] = {
		{ "three", { 2, 5, 12 }, { 170, 246, 322 } },
		{ "one", { 7 }, { 246 } },
		{ "none", {}, {} },
	};
	for (const RowCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		TearDown();
		SetUp();
		PlayerInfo* aPlayer = Player(4);
		for (int anIndex : aCase.mEarned)
			aPlayer->earnedAchievements[anIndex] = true;
		// Earned and already shown: no row.
		aPlayer->earnedAchievements[3] = true;
		aPlayer->shownAchievements[3] = true;
		const std::string aFile = aPlayer->GetUserFileName();
		std::filesystem::remove(aFile);

		AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, true);
		ASSERT_NE(aScreen, nullptr);
		EXPECT_TRUE(Vorla::FileExists(aFile));
		const size_t aCount = aCase.mTargets.size();
		ASSERT_EQ(aScreen->newAchievements.size(), aCount);
		EXPECT_EQ(aScreen->showingAchievements, aCount > 0);
		for (size_t k = 0; k < aCount; k++)
		{
			const AwardAchievementRow& aRow = aScreen->newAchievements[k];
			EXPECT_EQ(aRow.achievement, aCase.mEarned[k]);
			EXPECT_EQ(aRow.startUpdate, 150 + 100 * int(k));
			EXPECT_EQ(aRow.targetY, aCase.mTargets[k]);
			EXPECT_EQ(aRow.currentY, 750);
			EXPECT_TRUE(aPlayer->shownAchievements[aCase.mEarned[k]]);
		}
		if (aCount == 0)
		{
			EXPECT_FALSE(aScreen->continueButton->hidden);
			continue;
		}
		EXPECT_TRUE(aScreen->continueButton->hidden);
		const int aLanding = 150 + 100 * int(aCount);
		// Still hidden while the last row is under way; in place by its end update.
		Step(aLanding - 100);
		EXPECT_TRUE(aScreen->achievementsContinueButton->hidden);
		EXPECT_NE(aScreen->newAchievements.back().currentY, aCase.mTargets.back());
		Step(100);
		EXPECT_FALSE(aScreen->achievementsContinueButton->hidden);
		EXPECT_EQ(aScreen->achievementsContinueButton->label, Tr("[CONTINUE_BUTTON]"));
		for (size_t k = 0; k < aCount; k++)
			EXPECT_EQ(aScreen->newAchievements[k].currentY, aCase.mTargets[k]);
	}
}

TEST_F(AwardScreenTest, WithoutAProfileNothingIsGatheredGrantedOrSaved)
{
	AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, true);
	ASSERT_NE(aScreen, nullptr);
	EXPECT_FALSE(aScreen->showingAchievements);
	EXPECT_TRUE(aScreen->newAchievements.empty());
	EXPECT_EQ(aScreen->continueButton->label, Tr("[NEXT_LEVEL_BUTTON]"));
	EXPECT_TRUE(aScreen->mainMenuButton->hidden);
}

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
		AwardScreen* aScreen = Show(aCase.mType, aCase.mAchievements, aCase.mMode);
		ASSERT_NE(aScreen, nullptr);
		EXPECT_EQ(aScreen->mTrackedResourceGroups, aCase.mGroups);
	}
}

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
		EXPECT_EQ(aScreen->continueButton->y, aCase.mPaper ? 520 : 500);
		const std::vector<int64_t> aSounds = TakeSounds();
		const bool aPaperPlayed = !aSounds.empty();
		EXPECT_EQ(aPaperPlayed, aCase.mPaper);
		// Level 1 after a finished adventure grants its achievement quietly.
		EXPECT_EQ(aPlayer->earnedAchievements[ACHIEVEMENT_HOME_VOVE_SECURITY], aCase.mLevel == 1 && aCase.mFinished);
		EXPECT_FALSE(aPlayer->shownAchievements[ACHIEVEMENT_HOME_VOVE_SECURITY]);
	}
}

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
	const RouteCase kCases[] = {
		{ "help note", AWARD_TYPE_HELP_NOTE, GAME_MODE_ADVENTURE, 7, false, APP_SCENE_GAME_SELECTOR, -1 },
		{ "survival", AWARD_TYPE_LEVEL, GAME_MODE_SURVIVAL_DAY_NORMAL, 7, false, APP_SCENE_CHALLENGE_SCREEN, -1 },
		{ "puzzle", AWARD_TYPE_LEVEL, GAME_MODE_SCARY_POTTER_1, 7, false, APP_SCENE_CHALLENGE_SCREEN, -1 },
		{ "mini-game", AWARD_TYPE_LEVEL, GAME_MODE_WAR_AND_PEAS, 7, false, APP_SCENE_CHALLENGE_SCREEN, -1 },
		{ "level 2", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 2, false, APP_SCENE_LEVEL_INTRO, -1 },
		{ "level 15", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 15, false, APP_SCENE_LEVEL_INTRO, VOVE_DIALOG_ALMANAC },
		{ "level 25", AWARD_TYPE_LEVEL, GAME_MODE_ADVENTURE, 25, false, APP_SCENE_LEVEL_INTRO, VOVE_DIALOG_STORE },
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
		mApp->mOpened.clear();
		aScreen->KeyDown(Vorla::KEYCODE_SPACE);
		// Out of the widget tree at once; deleted at the frame's end.
		EXPECT_FALSE(InManager(aScreen));
		EXPECT_NE(mApp->awardScreen, aScreen);
		EXPECT_EQ(mApp->gameScene, aCase.mScene);
		const std::vector<int> anOpened = mApp->OpenedIds();
		if (aCase.mDialog >= 0)
		{
			EXPECT_EQ(std::count(anOpened.begin(), anOpened.end(), aCase.mDialog), 1);
		}
		if (aCase.mScene == APP_SCENE_CHALLENGE_SCREEN)
		{
			ASSERT_NE(mApp->challengeScreen, nullptr);
			const ChallengePage aPage = aCase.mMode == GAME_MODE_SURVIVAL_DAY_NORMAL ? CHALLENGE_PAGE_SURVIVAL
				: aCase.mMode == GAME_MODE_SCARY_POTTER_1                          ? CHALLENGE_PAGE_PUZZLE
																				   : CHALLENGE_PAGE_MINIGAME;
			EXPECT_EQ(mApp->challengeScreen->pageIndex, aPage);
		}
		if (aCase.mScene == APP_SCENE_LEVEL_INTRO)
		{
			ASSERT_NE(mApp->board, nullptr);
			EXPECT_EQ(mApp->gameMode, GAME_MODE_ADVENTURE);
		}
	}
}

TEST_F(AwardScreenTest, TheCreditsNoteAndLevelOneAfterTheEndLeadToTheCredits)
{
	Player(1, true);
	AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, false);
	aScreen->KeyDown(Vorla::KEYCODE_RETURN);
	AwardScreen* aNote = mApp->awardScreen;
	ASSERT_NE(aNote, nullptr);
	ASSERT_NE(aNote, aScreen);
	EXPECT_EQ(aNote->awardType, AWARD_TYPE_CREDITS_NOTE);
	aNote->KeyDown(Vorla::KEYCODE_SPACE);
	EXPECT_NE(mApp->creditScreen, nullptr);
	EXPECT_EQ(mApp->gameScene, APP_SCENE_AWARD_SCREEN);
}

TEST_F(AwardScreenTest, WhileTheStoreIsOpenContinueDoesNothing)
{
	Player(25);
	AwardScreen* aScreen = Show(AWARD_TYPE_LEVEL, false);
	mApp->ShowStoreScreen();
	aScreen->StartButtonPressed();
	EXPECT_EQ(mApp->awardScreen, aScreen);
	EXPECT_EQ(mApp->board, nullptr);
}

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

	aPlayer->earnedAchievements[5] = true;
	aScreen = Show(AWARD_TYPE_ACHIEVEMENTS, true, GAME_MODE_SURVIVAL_DAY_NORMAL);
	aScreen->AchievementsContinuePressed();
	ASSERT_NE(mApp->challengeScreen, nullptr);
	EXPECT_EQ(mApp->challengeScreen->pageIndex, CHALLENGE_PAGE_SURVIVAL);
}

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
	TakeSounds();
	mApp->mWidgetManager->mLastMouseX = 400;
	mApp->mWidgetManager->mLastMouseY = 520;
	aScreen->MouseDown(400, 520, 2);
	EXPECT_TRUE(TakeSounds().empty());
	aScreen->MouseDown(400, 520, 1);
	EXPECT_EQ(TakeSounds(), std::vector<int64_t> { Vorla::SOUND_TAP });
	mApp->mWidgetManager->mLastMouseX = 10;
	aScreen->MouseDown(10, 520, 1);
	EXPECT_TRUE(TakeSounds().empty());
}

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

} // namespace
