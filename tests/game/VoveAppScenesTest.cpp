// The game application's scenes without a window: which full-screen widget each operation shows
// and where it goes in the widget tree, the board's removal with the saved-level rules, new
// levels, resuming saved levels, the way back to the main menu, and where a finished level
// leads the player.
#include "game/VoveApp.h"

#include "framework/Common.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Music.h"
#include "game/VoveCommon.h"
#include "game/system/PlayerInfo.h"
#include "game/system/UserFiles.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/CreditScreen.h"
#include "game/widget/GameSelector.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/StoreScreen.h"
#include "tests/game/system/SaveGameTestKit.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

// The player and the file names both use this id. If they differed, the tests would write files
// the application does not look for.
constexpr uint32_t kProfileId = 7;

// Runs a real VoveApp on a temporary save folder, with the player and the front widget owned by
// the fixture and lent to the application as plain pointers. A typical test sets the mode, makes a
// board, writes saved-level files and calls one operation, then looks at the application's widget
// pointers, the widget tree, the scene and the files left on disk.
class VoveAppScenesTest : public TempDirTest
{
protected:
	VoveAppScenesTest()
	{
		// Comes first because the next line builds the userdata path from this folder.
		Vorla::SetAppDataFolder(mTemp.File("save"));
		Vorla::MkDir(Vorla::GetAppDataPath("userdata"));
		mPlayer.name = "Ann";
		mPlayer.profileId = kProfileId;
		mApp = std::make_unique<VoveApp>();
		mApp->playerInfo = &mPlayer;
	}
	// The application holds pointers to things it does not own, so they are taken back before it
	// is destroyed. mTop is a member of the fixture and must not remain in a widget tree that is
	// being torn down, and only some tests add it, hence the check.
	~VoveAppScenesTest() override
	{
		if (mApp->mWidgetManager->HasWidget(&mTop))
			mApp->mWidgetManager->RemoveWidget(&mTop);
		// A test that needs music creates it with new and leaves it for this line; for the others
		// the pointer is null and the delete does nothing. Clearing it keeps the application from
		// seeing a deleted object.
		delete mApp->music;
		mApp->music = nullptr;
		mApp->playerInfo = nullptr;
		mApp.reset();
	}

	VoveApp& App() { return *mApp; }

	static std::string Saved(int theMode) { return GetSavedGameName(theMode, kProfileId); }
	static std::string Legacy(int theMode) { return GetLegacySavedGameName(theMode, kProfileId); }
	// A failed assertion leaves only this function and not the test that called it, so the test
	// goes on without the file. Binary mode keeps the bytes exactly as given, which the tests
	// comparing file contents need.
	static void WriteFile(const std::string& thePath, const std::string& theData)
	{
		std::FILE* aFile = std::fopen(thePath.c_str(), "wb");
		ASSERT_NE(aFile, nullptr) << thePath;
		std::fwrite(theData.data(), 1, theData.size(), aFile);
		std::fclose(aFile);
	}
	// Neither text can be loaded as a level, so any attempt to resume from these files fails. The
	// two texts differ, which lets a test tell which file a kept copy came from.
	static void WriteBoth(int theMode)
	{
		WriteFile(Saved(theMode), "not a saved level");
		WriteFile(Legacy(theMode), "not an older saved level");
	}
	static bool Exists(const std::string& thePath) { return fs::exists(thePath); }


	// Counts instead of just searching, so that a widget queued twice by two removals shows up as
	// 2. Only addresses are compared; the widget itself is not touched.
	size_t TimesQueuedForDeletion(const Vorla::Widget* theWidget) const
	{
		return static_cast<size_t>(std::count_if(mApp->mSafeDeleteList.begin(), mApp->mSafeDeleteList.end(),
			[theWidget](const Vorla::WidgetSafeDeleteInfo& anInfo) { return anInfo.mWidget == theWidget; }));
	}

	// A board in theMode whose level has just been completed.
	void LevelCompleteBoard(GameMode theMode, int theLevel)
	{
		mApp->gameMode = theMode;
		mApp->MakeNewBoard();
		mApp->board->level = theLevel;
		mApp->board->levelComplete = true;
	}

	ManualClock mClock { 1000 };
	LogCapture mLogs;
	RecordingSystemUI mUI;
	PlayerInfo mPlayer;
	// A widget in front, so that "at the back" means something.
	Vorla::Widget mTop;
	// Declared last, so the clock, log capture, system UI and player are built before the
	// application and destroyed after it.
	std::unique_ptr<VoveApp> mApp;
};

TEST_F(VoveAppScenesTest, KillBoardErasesTheSavedLevelOnlyForOutcomesThatEndIt)
{
	struct Case
	{
		BoardOutcome mOutcome;
		bool mErased;
	};
	// Winning, losing, restarting and jumping to another level end the level for good, so its
	// saved files go. Quitting to the menu, closing the application or having no outcome leaves
	// them for a later resume.
	const Case kCases[] = {
		{ BOARD_OUTCOME_NONE, false },
		{ BOARD_OUTCOME_WON, true },
		{ BOARD_OUTCOME_LOST, true },
		{ BOARD_OUTCOME_RESTARTED, true },
		{ BOARD_OUTCOME_QUIT_TO_MENU, false },
		{ BOARD_OUTCOME_APP_CLOSED, false },
		{ BOARD_OUTCOME_LEVEL_JUMP, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mOutcome);
		App().gameMode = GAME_MODE_SURVIVAL_POOL_NORMAL;
		App().MakeNewBoard();
		// Written anew in each round, since a round that erases would leave nothing for the next.
		// Writing after the board is made means that only KillBoard can account for a missing
		// file.
		WriteBoth(GAME_MODE_SURVIVAL_POOL_NORMAL);
		WriteBoth(GAME_MODE_ADVENTURE);
		// Any cursor other than the pointer will do; without it the check for the pointer below
		// could pass with no reset at all.
		App().SetCursor(Vorla::CURSOR_HAND);
		App().boardOutcome = aCase.mOutcome;
		App().KillBoard();

		EXPECT_EQ(App().board, nullptr);
		EXPECT_EQ(App().mCursorNum, Vorla::CURSOR_POINTER);
		EXPECT_EQ(Exists(Saved(GAME_MODE_SURVIVAL_POOL_NORMAL)), !aCase.mErased);
		EXPECT_EQ(Exists(Legacy(GAME_MODE_SURVIVAL_POOL_NORMAL)), !aCase.mErased);
		// Another mode's saved level is never touched.
		EXPECT_TRUE(Exists(Saved(GAME_MODE_ADVENTURE)));
		EXPECT_TRUE(Exists(Legacy(GAME_MODE_ADVENTURE)));
	}
}

TEST_F(VoveAppScenesTest, KillBoardWithoutAPlayerOrABoardErasesNothing)
{
	WriteBoth(GAME_MODE_ADVENTURE);
	App().boardOutcome = BOARD_OUTCOME_WON;
	App().MakeNewBoard();
	// The outcome is still a win, which erases files when there is a player, so what keeps them
	// here is the missing player.
	App().playerInfo = nullptr;
	App().KillBoard();
	EXPECT_TRUE(Exists(Saved(GAME_MODE_ADVENTURE)));
	EXPECT_TRUE(Exists(Legacy(GAME_MODE_ADVENTURE)));

	// No board at all: the cursor still goes back to the pointer.
	App().playerInfo = &mPlayer;
	App().SetCursor(Vorla::CURSOR_HAND);
	App().KillBoard();
	EXPECT_EQ(App().mCursorNum, Vorla::CURSOR_POINTER);
	EXPECT_TRUE(Exists(Saved(GAME_MODE_ADVENTURE)));
}

TEST_F(VoveAppScenesTest, EachScreenIsShownAtTheBackWithItsSceneAndFocus)
{
	struct Case
	{
		const char* mName;
		std::function<void(VoveApp&)> mShow;
		std::function<Vorla::Widget*(VoveApp&)> mWidget;
		std::function<void(VoveApp&)> mKill;
		// APP_SCENE_GAME_LOADING where the scene must stay as it was.
		AppScene mScene;
		bool mFocused;
	};
	// Every screen has its own show and kill calls and its own pointer in the application.
	// Wrapping them in functions lets all five go through the same checks, and the pointer is read
	// afresh after the kill.
	const Case kCases[] = {
		{ "main menu", [](VoveApp& a) { a.ShowGameSelector(); }, [](VoveApp& a) { return a.gameSelector; },
			[](VoveApp& a) { a.KillGameSelector(); }, APP_SCENE_GAME_SELECTOR, true },
		{ "challenge screen", [](VoveApp& a) { a.ShowChallengeScreen(CHALLENGE_PAGE_PUZZLE); },
			[](VoveApp& a) { return a.challengeScreen; }, [](VoveApp& a) { a.KillChallengeScreen(); },
			APP_SCENE_CHALLENGE_SCREEN, true },
		{ "award screen", [](VoveApp& a) { a.ShowAwardScreen(AWARD_TYPE_HELP_NOTE, true); },
			[](VoveApp& a) { return a.awardScreen; }, [](VoveApp& a) { a.KillAwardScreen(); },
			APP_SCENE_AWARD_SCREEN, true },
		{ "credits", [](VoveApp& a) { a.ShowCreditScreen(); }, [](VoveApp& a) { return a.creditScreen; },
			[](VoveApp& a) { a.KillCreditScreen(); }, APP_SCENE_GAME_LOADING, true },
		{ "seed chooser", [](VoveApp& a) { a.ShowSeedChooserScreen(); },
			[](VoveApp& a) { return a.seedChooserScreen; }, [](VoveApp& a) { a.KillSeedChooserScreen(); },
			APP_SCENE_GAME_LOADING, false },
	};
	Vorla::WidgetManager* aManager = App().mWidgetManager;
	aManager->AddWidget(&mTop);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Puts the focus back before each row. A screen that takes no focus, like the seed
		// chooser, must leave it exactly here.
		aManager->SetFocus(&mTop);
		// No row names this scene, so a screen that sets its own scene and one that leaves it
		// alone can be told apart.
		App().gameScene = APP_SCENE_PLAYING;
		aCase.mShow(App());
		Vorla::Widget* aWidget = aCase.mWidget(App());
		ASSERT_NE(aWidget, nullptr);
		EXPECT_EQ(App().gameScene, aCase.mScene == APP_SCENE_GAME_LOADING ? APP_SCENE_PLAYING : aCase.mScene);
		// The front of the list is the back of the screen, so the new widget has to come before
		// mTop here.
		EXPECT_EQ(aManager->mWidgets.front(), aWidget);
		EXPECT_EQ(aWidget->mX, 0);
		EXPECT_EQ(aWidget->mY, 0);
		EXPECT_EQ(aWidget->mWidth, 800);
		EXPECT_EQ(aWidget->mHeight, 600);
		EXPECT_EQ(aManager->mFocusWidget, aCase.mFocused ? aWidget : &mTop);

		// The second call must find nothing left to remove. If it queued the widget again, the
		// count below would be 2.
		aCase.mKill(App());
		aCase.mKill(App());
		EXPECT_EQ(aCase.mWidget(App()), nullptr);
		EXPECT_FALSE(aManager->HasWidget(aWidget));
		EXPECT_EQ(TimesQueuedForDeletion(aWidget), 1u);
	}
}

TEST_F(VoveAppScenesTest, ScreensCarryWhatTheyWereShownWith)
{
	App().ShowChallengeScreen(CHALLENGE_PAGE_PUZZLE);
	ASSERT_NE(App().challengeScreen, nullptr);
	EXPECT_EQ(App().challengeScreen->pageIndex, CHALLENGE_PAGE_PUZZLE);
	App().ShowAwardScreen(AWARD_TYPE_ACHIEVEMENTS, true);
	ASSERT_NE(App().awardScreen, nullptr);
	EXPECT_EQ(App().awardScreen->awardType, AWARD_TYPE_ACHIEVEMENTS);

	// A second challenge screen replaces the first instead of leaving it in the tree.
	ChallengeScreen* aFirst = App().challengeScreen;
	App().ShowChallengeScreen(CHALLENGE_PAGE_SURVIVAL);
	EXPECT_FALSE(App().mWidgetManager->HasWidget(aFirst));
	EXPECT_EQ(TimesQueuedForDeletion(aFirst), 1u);
}

TEST_F(VoveAppScenesTest, TheMainMenuReplacesTheBoardAndAnOldMenu)
{
	App().ShowGameSelector();
	GameSelector* anOldMenu = App().gameSelector;
	App().MakeNewBoard();
	Board* aBoard = App().board;
	App().ShowGameSelector();
	EXPECT_EQ(App().board, nullptr);
	EXPECT_FALSE(App().mWidgetManager->HasWidget(aBoard));
	EXPECT_FALSE(App().mWidgetManager->HasWidget(anOldMenu));
	EXPECT_EQ(TimesQueuedForDeletion(anOldMenu), 1u);
	// The old menu is still waiting in the deletion list, so its memory cannot have been used
	// again and a different address really means a new menu.
	EXPECT_NE(App().gameSelector, anOldMenu);
}

TEST_F(VoveAppScenesTest, TheSeedChooserLeavesTheFocusWithTheBoard)
{
	App().MakeNewBoard();
	ASSERT_NE(App().board, nullptr);
	EXPECT_EQ(App().mWidgetManager->mFocusWidget, App().board);
	App().ShowSeedChooserScreen();
	EXPECT_EQ(App().mWidgetManager->mFocusWidget, App().board);
	// Both sit at the back, the seed chooser behind the board.
	EXPECT_EQ(App().mWidgetManager->mWidgets.front(), App().seedChooserScreen);

	// Making a board removes the old one first.
	Board* anOld = App().board;
	// Called while the seed chooser is still open, which shows that a new board takes away the old
	// chooser along with the old board.
	App().MakeNewBoard();
	EXPECT_NE(App().board, anOld);
	EXPECT_FALSE(App().mWidgetManager->HasWidget(anOld));
	EXPECT_EQ(App().seedChooserScreen, nullptr);
}

TEST_F(VoveAppScenesTest, TheStoreIsDialogFourAndStaysUntilItsLeaveButton)
{
	StoreScreen* aStore = App().ShowStoreScreen();
	ASSERT_NE(aStore, nullptr);
	EXPECT_EQ(App().GetDialog(VOVE_DIALOG_STORE), aStore);
	EXPECT_EQ(App().mWidgetManager->mFocusWidget, aStore);
	// An update alone must not end the dialog: the result stays at INT_MAX and only the button
	// changes it to 1000.
	aStore->Update();
	EXPECT_EQ(aStore->mResult, INT_MAX);
	aStore->ButtonDepress(STORE_BUTTON_MAIN_MENU);
	EXPECT_EQ(aStore->mResult, 1000);

	App().KillStoreScreen();
	EXPECT_EQ(App().GetDialog(VOVE_DIALOG_STORE), nullptr);
	// No almanac was opened in this test, so there is nothing to remove and the answer is false.
	EXPECT_FALSE(App().KillAlmanacDialog());
}

TEST_F(VoveAppScenesTest, ANewLevelErasesTheSavedLevelAndStartsTheIntro)
{
	struct Case
	{
		const char* mName;
		bool mTryResume;
	};
	// Only the files tried and not read are kept aside; a new level chosen erases them.
	const Case kCases[] = { { "no resume", false }, { "resume over an unreadable saved level", true } };
	// The order of the rows matters. The copies kept by the resume row stay on disk, so the row
	// that expects none has to run first.
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		WriteBoth(GAME_MODE_WAR_AND_PEAS);
		// This outcome keeps saved levels, and the second round still has the board of the first.
		// The files can therefore only vanish through the new game itself and not through the
		// removal of that board.
		App().boardOutcome = BOARD_OUTCOME_QUIT_TO_MENU;
		App().PreNewGame(GAME_MODE_WAR_AND_PEAS, aCase.mTryResume);
		EXPECT_FALSE(Exists(Saved(GAME_MODE_WAR_AND_PEAS)));
		EXPECT_FALSE(Exists(Legacy(GAME_MODE_WAR_AND_PEAS)));
		EXPECT_EQ(Exists(KeptFileName(Saved(GAME_MODE_WAR_AND_PEAS))), aCase.mTryResume);
		EXPECT_EQ(Exists(KeptFileName(Legacy(GAME_MODE_WAR_AND_PEAS))), aCase.mTryResume);
		EXPECT_EQ(App().gameMode, GAME_MODE_WAR_AND_PEAS);
		ASSERT_NE(App().board, nullptr);
		EXPECT_EQ(App().mWidgetManager->mFocusWidget, App().board);
		EXPECT_NE(App().seedChooserScreen, nullptr);
		EXPECT_EQ(App().gameScene, APP_SCENE_LEVEL_INTRO);
		EXPECT_EQ(App().boardOutcome, BOARD_OUTCOME_NONE);
	}
}

TEST_F(VoveAppScenesTest, AFailedResumeKeepsTheOlderSavedLevel)
{
	// The outcome of the last board was a win; the boards made to try the files must not take
	// the older file with them.
	// Each file that did not load is kept beside it as it was.
	App().boardOutcome = BOARD_OUTCOME_WON;
	WriteBoth(GAME_MODE_ADVENTURE);
	// Both files are tried and both fail, and a board made for the attempt must not be left
	// behind: the application ends with no board, as before.
	EXPECT_FALSE(App().TryLoadGame());
	EXPECT_EQ(App().board, nullptr);
	// Comparing the contents, and not just asking whether the file exists, shows that each copy
	// came from the right file and was not changed.
	EXPECT_EQ(FileBytes(KeptFileName(Legacy(GAME_MODE_ADVENTURE))), Text("not an older saved level"));
	EXPECT_EQ(FileBytes(KeptFileName(Saved(GAME_MODE_ADVENTURE))), Text("not a saved level"));
}

TEST_F(VoveAppScenesTest, WithoutAPlayerThereIsNothingToResume)
{
	WriteBoth(GAME_MODE_ADVENTURE);
	App().playerInfo = nullptr;
	EXPECT_FALSE(App().TryLoadGame());
	EXPECT_FALSE(App().SaveFileExists());
	// A level still starts without a player, but the saved file stays, whereas the same call with
	// a player and an unreadable file erases it.
	App().PreNewGame(GAME_MODE_ADVENTURE, true);
	EXPECT_NE(App().board, nullptr);
	EXPECT_EQ(App().gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_TRUE(Exists(Saved(GAME_MODE_ADVENTURE)));
}

TEST_F(VoveAppScenesTest, SaveFileExistsAsksForTheAdventureInEitherFormat)
{
	struct Case
	{
		const char* mName;
		std::function<std::string()> mFile;
		bool mExists;
	};
	// The last row has a saved level, but of another mode, so the answer must still be no. The
	// first row names no file, and nothing is written or removed for it.
	const Case kCases[] = {
		{ "none", [] { return std::string(); }, false },
		{ "current format", [] { return Saved(GAME_MODE_ADVENTURE); }, true },
		{ "older format", [] { return Legacy(GAME_MODE_ADVENTURE); }, true },
		{ "another mode", [] { return Saved(GAME_MODE_ZEN_GARDEN); }, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		std::string aFile = aCase.mFile();
		if (!aFile.empty())
			WriteFile(aFile, "x");
		EXPECT_EQ(App().SaveFileExists(), aCase.mExists);
		// Each row must be judged on its own file. The current-format file left in place would
		// make the last row answer true.
		if (!aFile.empty())
			fs::remove(aFile);
	}
}

TEST_F(VoveAppScenesTest, TheIntroModeOpensOnItsOwnBoard)
{
	App().PreNewGame(GAME_MODE_INTRO, false);
	EXPECT_EQ(App().gameMode, GAME_MODE_INTRO);
	EXPECT_EQ(App().gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_NE(App().board, nullptr);
	// The intro goes through the same opening as a normal level, so it gets a seed chooser too.
	EXPECT_NE(App().seedChooserScreen, nullptr);
}

TEST_F(VoveAppScenesTest, PlayingAndBackToTheMenu)
{
	App().PreNewGame(GAME_MODE_ADVENTURE, false);
	App().StartPlaying();
	EXPECT_EQ(App().gameScene, APP_SCENE_PLAYING);
	EXPECT_EQ(App().seedChooserScreen, nullptr);
	ASSERT_NE(App().board, nullptr);

	// The fixture starts without music. This object belongs to the test, and the fixture's
	// destructor deletes it.
	App().music = new Music();
	// Starting from a different tune is what makes the title tune below show a change.
	App().music->currentTune = MUSIC_TUNE_DAY;
	App().DoBackToMain();
	// The game's tune stops; the main menu starts the title tune.
	EXPECT_EQ(App().music->currentTune, MUSIC_TUNE_TITLE);
	EXPECT_EQ(App().board, nullptr);
	EXPECT_NE(App().gameSelector, nullptr);
	EXPECT_EQ(App().gameScene, APP_SCENE_GAME_SELECTOR);
}

TEST_F(VoveAppScenesTest, FinishingTheZenTutorialGoesBackToTheAdventure)
{
	App().gameMode = GAME_MODE_ZEN_GARDEN;
	App().MakeNewBoard();
	// Written after the board is made, so that finishing the tutorial is what erases them.
	WriteBoth(GAME_MODE_ZEN_GARDEN);
	App().FinishZenGardenToturial();
	// The garden board counted as won, so its saved level went with it.
	EXPECT_FALSE(Exists(Saved(GAME_MODE_ZEN_GARDEN)));
	EXPECT_EQ(App().gameMode, GAME_MODE_ADVENTURE);
	EXPECT_EQ(App().gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_NE(App().board, nullptr);
}

// ---- Where a finished level leads ----

TEST_F(VoveAppScenesTest, AFinishedAdventureLevelLeadsToTheAwardOrTheNextLevel)
{
	struct Case
	{
		const char* mName;
		int mLevel;
		uint32_t mFinished;
		bool mAchievementWaiting;
		// -1: no award screen, the next level starts.
		int mAward;
	};
	// In a first play level 5 leads to the award screen; once the adventure is finished it goes
	// straight on, unless an achievement is waiting. Level 9 shows its award even then. For level
	// 50 the count rises first, so a start at 0 is judged as 1 and gives the level award, while a
	// start at 1 is judged as 2 and gives the credits note.
	const Case kCases[] = {
		{ "first time, level 5", 5, 0, false, AWARD_TYPE_LEVEL },
		{ "finished, level 5", 5, 1, false, -1 },
		{ "finished, level 5, an achievement waiting", 5, 1, true, AWARD_TYPE_ACHIEVEMENTS },
		{ "finished, level 9", 9, 1, false, AWARD_TYPE_LEVEL },
		// Finishing level 50 counts the completion before the screen is chosen.
		{ "level 50, first completion", 50, 0, false, AWARD_TYPE_LEVEL },
		{ "level 50, second completion", 50, 1, false, AWARD_TYPE_CREDITS_NOTE },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The award screen of the row before would still be open, and the rows that go on to the
		// next level expect none.
		App().KillAwardScreen();
		mPlayer.finishedAdventure = aCase.mFinished;
		// An achievement waits when it is earned but not yet shown. Both flags are set in every
		// row because the player is shared between them.
		mPlayer.earnedAchievements[3] = aCase.mAchievementWaiting;
		mPlayer.shownAchievements[3] = false;
		// Switched on beforehand so that the check below sees the end of the level turn it off.
		App().speedUp = true;
		LevelCompleteBoard(GAME_MODE_ADVENTURE, aCase.mLevel);
		// A level planted with something other than mushrooms earns no stage achievement.
		App().board->mushroomAndCoffeeBeansOnly = false;
		Board* aFinishedBoard = App().board;
		App().CheckForGameEnd();

		EXPECT_FALSE(App().speedUp);
		if (aCase.mAward < 0)
		{
			ASSERT_NE(App().board, nullptr);
			EXPECT_NE(App().board, aFinishedBoard);
			EXPECT_EQ(App().gameScene, APP_SCENE_LEVEL_INTRO);
			EXPECT_EQ(App().awardScreen, nullptr);
			// The next level has already started on a new board; it is removed so that the next
			// row begins without one.
			App().KillBoard();
		}
		else
		{
			EXPECT_EQ(App().board, nullptr);
			ASSERT_NE(App().awardScreen, nullptr);
			EXPECT_EQ(App().awardScreen->awardType, aCase.mAward);
			EXPECT_EQ(App().gameScene, APP_SCENE_AWARD_SCREEN);
		}
	}
}

TEST_F(VoveAppScenesTest, ASurvivalStageThatIsNotTheLastGoesOnOnTheSameBoard)
{
	// Opened first, so that the null menu pointer at the end shows that play went on without it.
	App().ShowGameSelector();
	LevelCompleteBoard(GAME_MODE_SURVIVAL_DAY_NORMAL, 1);
	Board* aBoard = App().board;
	App().CheckForGameEnd();
	EXPECT_EQ(App().board, aBoard);
	// The stage is kept in the challenge of the board, so going on must reuse this very object;
	// the pointer check above proves that it does.
	EXPECT_EQ(aBoard->challenge->survivalStage, 1);
	EXPECT_EQ(App().gameSelector, nullptr);
}

TEST_F(VoveAppScenesTest, AFinishedChallengeGoesBackToItsPage)
{
	struct Case
	{
		const char* mName;
		GameMode mMode;
		ChallengePage mPage;
	};
	const Case kCases[] = {
		{ "puzzle", GAME_MODE_SCARY_POTTER_1, CHALLENGE_PAGE_PUZZLE },
		{ "mini-game", GAME_MODE_WAR_AND_PEAS, CHALLENGE_PAGE_MINIGAME },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Won before: no first win, so no award screen.
		mPlayer.ChallengeRecord(aCase.mMode) = 1;
		LevelCompleteBoard(aCase.mMode, 1);
		App().CheckForGameEnd();
		EXPECT_EQ(App().board, nullptr);
		ASSERT_NE(App().challengeScreen, nullptr);
		// The two rows expect different pages, so a screen left over from the puzzle row could not
		// pass for the mini-game's.
		EXPECT_EQ(App().challengeScreen->pageIndex, aCase.mPage);
		EXPECT_EQ(App().gameScene, APP_SCENE_CHALLENGE_SCREEN);
	}
}

TEST_F(VoveAppScenesTest, TheSecondUpdateOfASpedUpFrameFindsTheBoardGone)
{
	LevelCompleteBoard(GAME_MODE_WAR_AND_PEAS, 1);
	// With speedUp on, one UpdateFrames call runs two updates. The completed level ends in the
	// course of them, so the later update has to cope with a null board.
	App().speedUp = true;
	uint32_t aBefore = App().mUpdateCount;
	App().UpdateFrames();
	// Both updates are counted although speedUp is off by the end, so ending the level does not
	// cut the frame short.
	EXPECT_EQ(App().mUpdateCount - aBefore, 2u);
	EXPECT_FALSE(App().speedUp);
	EXPECT_EQ(App().board, nullptr);
	EXPECT_NE(App().challengeScreen, nullptr);
}

TEST_F(VoveAppScenesTest, EndLevelStartsTheLevelAgainOnANewBoard)
{
	App().gameMode = GAME_MODE_LAST_STAND;
	App().MakeNewBoard();
	Board* anOld = App().board;
	// Stands for a restart asked for by the player: EndLevel removes the old board and opens the
	// same mode again.
	App().boardOutcome = BOARD_OUTCOME_RESTARTED;
	App().EndLevel();
	ASSERT_NE(App().board, nullptr);
	EXPECT_NE(App().board, anOld);
	EXPECT_EQ(App().gameMode, GAME_MODE_LAST_STAND);
	// A leftover restart outcome would make the next KillBoard erase the saved level, even if the
	// player had only closed the new one.
	EXPECT_EQ(App().boardOutcome, BOARD_OUTCOME_NONE);
	EXPECT_EQ(App().gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_NE(App().seedChooserScreen, nullptr);
}

} // namespace
} // namespace TarvonTest
