// The screen tour: the real game on the drawn stand-in set, walked from the title to every screen a
// player meets, one picture of each written for a person to look at ("scripts/write screen-tour
// <folder>"), and the first seconds of every mode a challenge page opens ("mode-tour"). It asserts
// no more than that each screen was reached. Each walk starts a game of its own, so one screen
// that cannot be reached costs only its walk.
#include "game/widget/AlmanacDialog.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/CreditScreen.h"
#include "game/widget/DifficultyDialog.h"
#include "game/widget/ExtraOptionsDialog.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/GhoulmaskWidget.h"
#include "game/widget/NewOptionsDialog.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/StoreScreen.h"
#include "game/widget/TitleScreen.h"
#include "game/widget/VoveDialog.h"

#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

class ScreenTourWriter : public WholeGameTest
{
protected:
	ScreenTourWriter() { UseStandInArtSet(mResDir); }

	// The screen as the main loop presents it, after a frame of its own update and incremental
	// draw, written as <folder>/<theName>.png (KeepPicture).
	void Picture(const std::string& theName)
	{
		std::vector<uint32_t> aPresented;
		ASSERT_TRUE(PresentedScreen(1, &aPresented)) << theName;
		KeepPicture(aPresented, theName);
	}

	// thePresented written as <folder>/<theName>.png; when the whole screen drawn anew differs
	// from it, that picture too, as <theName>-redrawn.png, with the number of differing pixels on
	// the output: any difference is a fault of the incremental drawing.
	void KeepPicture(const std::vector<uint32_t>& thePresented, const std::string& theName)
	{
		KeepPicture(thePresented, ReadScreen(App().mWidgetManager), theName);
	}
	// The same with the whole screen drawn anew already read.
	void KeepPicture(const std::vector<uint32_t>& thePresented, const std::vector<uint32_t>& aRedrawn,
		const std::string& theName)
	{
		WriteReviewPicture(thePresented, theName);
		if (const int aDiffering = DifferingPixels(thePresented, aRedrawn); aDiffering != 0)
		{
			std::printf("%s: %d pixels differ from the whole screen drawn anew\n", theName.c_str(), aDiffering);
			WriteReviewPicture(aRedrawn, theName + "-redrawn");
		}
	}

	// The main-loop steps of theUpdates game updates, with the frames between pictures left
	// unrasterized.
	testing::AssertionResult Play(uint32_t theUpdates)
	{
		UnrasterizedFrames aFramesUnseen;
		return RunUpdates(theUpdates);
	}

	// A returning player at the main menu, its buttons awake.
	testing::AssertionResult AtMenu(const char* theName, const std::function<void(PlayerInfo&)>& theEdit)
	{
		if (auto r = StartGame(); !r)
			return r;
		if (auto r = ReturningPlayer(theName, theEdit); !r)
			return r;
		if (auto r = ReachMainMenu(); !r)
			return r;
		PushWindowFocus();
		return PlayUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu open");
	}

	// The board of theMode started from the menu, as its button would.
	testing::AssertionResult StartMode(GameMode theMode)
	{
		App().KillGameSelector();
		App().PreNewGame(theMode, false);
		if (App().board == nullptr)
			return testing::AssertionFailure() << "no board of mode " << int(theMode);
		return testing::AssertionSuccess();
	}

	// Pictures of a board's opening: theCount of them theApart updates apart, named
	// <theName>-<update>.
	testing::AssertionResult Opening(const std::string& theName, int theCount, uint32_t theApart)
	{
		for (int i = 1; i <= theCount; i++)
		{
			if (auto r = Play(theApart); !r)
				return r;
			if (App().board == nullptr)
				return testing::AssertionSuccess();
			char aSuffix[16];
			std::snprintf(aSuffix, sizeof aSuffix, "-%05u", unsigned(i * theApart));
			Picture(theName + aSuffix);
		}
		return testing::AssertionSuccess();
	}

	// theButton clicked and the dialog theId it opens pictured as theName once it has settled.
	testing::AssertionResult OpenDialog(Vorla::Widget* theButton, int theId, const std::string& theName)
	{
		ClickMiddleOf(theButton);
		if (auto r = StepUntil([&] { return App().GetDialog(theId) != nullptr; }, 200, theName); !r)
			return r;
		if (auto r = RunUpdates(30); !r)
			return r;
		Picture(theName);
		return testing::AssertionSuccess();
	}

	// The board's menu button clicked, up to the in-level options.
	testing::AssertionResult OpenBoardOptions()
	{
		const GameButton* aMenu = App().board->menuButton;
		PushClick(App().board->mX + aMenu->x + aMenu->width / 2, App().board->mY + aMenu->y + aMenu->height / 2);
		if (auto r = StepUntil([&] { return App().GetDialog(VOVE_DIALOG_NEW_OPTIONS) != nullptr; }, 200, "the options");
			!r)
			return r;
		return RunUpdates(30);
	}
};

void AdventureAt(PlayerInfo& thePlayer, int theLevel)
{
	thePlayer.level = theLevel;
}

void FinishedAll(PlayerInfo& thePlayer)
{
	thePlayer.level = 1;
	thePlayer.finishedAdventure = 1;
	thePlayer.coins = 4000;
	for (int i = 0; i < NUM_CHALLENGE_MODES; i++)
		thePlayer.challengeRecords[i] = 1;
}

TEST_F(ScreenTourWriter, TitleNewPlayerAndLockedMenu)
{
	ASSERT_TRUE(StartGame());
	PushWindowFocus();
	ASSERT_TRUE(StepUntil([&] { return App().mLoadingThreadStarted.load(); }, 2000, "the loading thread"));
	App().WaitForLoadingThread();
	TitleScreen* aTitle = App().titleScreen;
	ASSERT_TRUE(StepUntil([&] { return aTitle->loadingComplete && aTitle->barWidth >= aTitle->barWidthFull; }, 3000,
		"the full loading bar"));
	Picture("01-title");
	PushClick(400, 300);
	ASSERT_TRUE(StepUntil([&] { return App().GetDialog(VOVE_DIALOG_CREATE_USER) != nullptr; }, 5000,
		"the new-player dialog"));
	PushText("Marguerite");
	ASSERT_TRUE(RunUpdates(40));
	Picture("02-new-player-typed");
	PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
	ASSERT_TRUE(StepUntil([&] { return App().playerInfo != nullptr && App().GetDialogCount() == 0; }, 2000, "the player"));
	ASSERT_TRUE(PlayUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu open"));
	ASSERT_TRUE(RunUpdates(30));
	Picture("03-menu-locked");
}

TEST_F(ScreenTourWriter, UnlockedMenuAndItsDialogs)
{
	ASSERT_TRUE(AtMenu("Unlocked", FinishedAll));
	ASSERT_TRUE(RunUpdates(30));
	Picture("04-menu-unlocked");
	ASSERT_TRUE(OpenDialog(App().gameSelector->optionsButton, VOVE_DIALOG_NEW_OPTIONS, "05-menu-options"));
	auto* anOptions = dynamic_cast<NewOptionsDialog*>(App().GetDialog(VOVE_DIALOG_NEW_OPTIONS));
	ASSERT_NE(anOptions, nullptr);
	ASSERT_TRUE(OpenDialog(anOptions->extraOptionsButton, VOVE_DIALOG_EXTRA_OPTIONS, "06-menu-extra-options"));
	auto* anExtra = dynamic_cast<ExtraOptionsDialog*>(App().GetDialog(VOVE_DIALOG_EXTRA_OPTIONS));
	ASSERT_NE(anExtra, nullptr);
	ASSERT_TRUE(OpenDialog(anExtra->difficultyButton, VOVE_DIALOG_DIFFICULTY, "07-menu-difficulty"));
}

TEST_F(ScreenTourWriter, LevelOneFromItsIntroToTheLostLevel)
{
	ASSERT_TRUE(AtMenu("Rookie", [](PlayerInfo& p) { AdventureAt(p, 1); }));
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(PlayUntil([&] { return App().board != nullptr; }, 3000, "level 1's board"));
	// The intro, its "Ready... Set... Plant!" and the first seconds of play.
	ASSERT_TRUE(Opening("10-level1-intro", 12, 60));
	ASSERT_TRUE(PlayUntilInPlay("level 1 in play"));
	ASSERT_TRUE(Opening("11-level1-play", 2, 600));
	ASSERT_TRUE(OpenBoardOptions());
	Picture("12-level1-options");
}

TEST_F(ScreenTourWriter, TheLostLevel)
{
	// Level 2, which holds no wave back for a lesson: left to the zombies, the zombies-won scene,
	// then the game-over dialog.
	ASSERT_TRUE(AtMenu("Loser", [](PlayerInfo& p) { AdventureAt(p, 2); }));
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(PlayUntil([&] { return App().board != nullptr; }, 3000, "level 2's board"));
	ASSERT_TRUE(PlayUntilInPlay("level 2 in play"));
	ASSERT_TRUE(PlayUntil([&] { return App().gameScene == APP_SCENE_RIRIRAS_WON; }, 200000, "the zombies-won scene"));
	for (int i = 1; i <= 4; i++)
	{
		ASSERT_TRUE(Play(100));
		Picture("13-lost-" + std::to_string(i));
	}
	ASSERT_TRUE(PlayUntil([&] { return App().GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr; }, 20000, "the game-over dialog"));
	ASSERT_TRUE(RunUpdates(30));
	Picture("14-game-over");
}

TEST_F(ScreenTourWriter, TheBossLevelItsOptionsAndTheContinueDialog)
{
	ASSERT_TRUE(AtMenu("Bossy", [](PlayerInfo& p) { AdventureAt(p, 50); }));
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(PlayUntil([&] { return App().board != nullptr; }, 3000, "level 5-10's board"));
	ASSERT_TRUE(Opening("20-boss-intro", 6, 150));
	ASSERT_TRUE(PlayUntilInPlay("level 5-10 in play"));
	ASSERT_TRUE(Opening("21-boss-fight", 3, 500));
	ASSERT_TRUE(OpenBoardOptions());
	Picture("22-boss-options");
	// Out to the menu, which keeps the level, and back in: the continue dialog.
	PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
	ASSERT_TRUE(StepUntil([&] { return App().GetDialogCount() == 0; }, 300, "the options closed"));
	ASSERT_TRUE(LeaveBoardToMainMenu());
	ASSERT_TRUE(PlayUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu open"));
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(PlayUntil([&] { return App().GetDialog(VOVE_DIALOG_CONTINUE) != nullptr; }, 3000, "the continue dialog"));
	ASSERT_TRUE(RunUpdates(30));
	Picture("23-continue-dialog");
}

TEST_F(ScreenTourWriter, SeedChooserAndReadySetPlant)
{
	ASSERT_TRUE(AtMenu("Chooser", [](PlayerInfo& p) {
		AdventureAt(p, 11);
		p.finishedAdventure = 1;
	}));
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(PlayUntil(
		[&] {
			SeedChooserScreen* c = App().seedChooserScreen;
			return c != nullptr && c->mY == 0 && c->chooserState == CHOOSER_STATE_CHOOSING;
		},
		20000, "the seed chooser"));
	Picture("30-seed-chooser");
	ASSERT_TRUE(ChooseSeeds({ PEASHOOTER, SUNFLOWER, WALL_NUT, CHERRY_BOMB, POTATO_MINE, SNOW_PEA, CHOMPER, REPEATER,
		PUFF_SHROOM, SUN_SHROOM }));
	ASSERT_TRUE(Opening("31-after-the-chooser", 10, 40));
}

TEST_F(ScreenTourWriter, AwardScreenCreditsNoteAndCredits)
{
	ASSERT_TRUE(AtMenu("Awarded", [](PlayerInfo& p) {
		AdventureAt(p, 2);
		p.finishedAdventure = 1;
	}));
	App().KillGameSelector();
	App().ShowAwardScreen(AWARD_TYPE_LEVEL, false);
	ASSERT_TRUE(RunUpdates(200));
	Picture("40-award-screen");
	App().KillAwardScreen();
	App().ShowAwardScreen(AWARD_TYPE_CREDITS_NOTE, false);
	ASSERT_TRUE(Play(uint32_t(App().awardScreen->fadeInCounter) + 10));
	Picture("41-credits-note");
	App().KillAwardScreen();
	App().ShowCreditScreen();
	CreditScreen* aCredits = App().creditScreen;
	ASSERT_NE(aCredits, nullptr);
	for (int aSeconds : { 4, 40, 90, 140 })
	{
		ASSERT_TRUE(PlayUntil(
			[&] { return App().creditScreen != aCredits || aCredits->movieTimer.GetDuration() >= aSeconds * 1000; },
			40000, "the credits' song at " + std::to_string(aSeconds) + " s"));
		ASSERT_EQ(App().creditScreen, aCredits) << "the credits ended before " << aSeconds << " s";
		Picture("42-credits-" + std::to_string(aSeconds) + "s");
	}
}

TEST_F(ScreenTourWriter, AlmanacPages)
{
	ASSERT_TRUE(AtMenu("Reader", [](PlayerInfo& p) { AdventureAt(p, 16); }));
	// Each step waits for its page, pictures it when it names a picture, then clicks or presses.
	enum Action { PLANTS, RIRIRAS, BACK };
	struct Step
	{
		AlmanacPage mPage;
		const char* mPicture;
		Action mAction;
	};
	static constexpr Step kSteps[] = { { ALMANAC_PAGE_INDEX, "50-almanac-index", PLANTS },
		{ ALMANAC_PAGE_PLANTS, "51-almanac-plants", BACK }, { ALMANAC_PAGE_INDEX, nullptr, RIRIRAS },
		{ ALMANAC_PAGE_RIRIRAS, "52-almanac-zombies", BACK }, { ALMANAC_PAGE_INDEX, nullptr, BACK } };
	constexpr int kDone = int(std::size(kSteps));
	int aStep = 0;
	// NOTE: the almanac runs a loop of its own, so its pictures are taken inside that loop's
	// updates: a picture is the frame presented after the update that found its page, with the
	// whole screen drawn anew at that present.
	PresentedFrames aFrames;
	int aPictureAfter = -1;
	UpdateScript aScript([&] {
		auto* anAlmanac = static_cast<AlmanacDialog*>(App().GetDialog(VOVE_DIALOG_ALMANAC));
		if (aStep == kDone || anAlmanac == nullptr || anAlmanac->page != kSteps[aStep].mPage)
			return;
		if (kSteps[aStep].mPicture != nullptr)
		{
			if (aPictureAfter < 0)
			{
				aPictureAfter = aFrames.Count();
				aFrames.RedrawAtNextPresent(App().mWidgetManager);
			}
			if (aFrames.Count() <= aPictureAfter)
				return;
			KeepPicture(aFrames.Last(), aFrames.LastRedrawn(), kSteps[aStep].mPicture);
			aPictureAfter = -1;
		}
		auto aClick = [&](const GameButton& b) { PushClick(b.x + b.width / 2, b.y + b.height / 2); };
		switch (kSteps[aStep].mAction)
		{
		case PLANTS: aClick(*anAlmanac->plantButton); break;
		case RIRIRAS: aClick(*anAlmanac->ririraButton); break;
		case BACK: PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); break;
		}
		aStep++;
	});
	App().mWidgetManager->AddWidget(&aScript);
	ClickMiddleOf(App().gameSelector->almanacButton);
	const bool isDone = StepUntil(
		[&] { return aStep == kDone && App().GetDialog(VOVE_DIALOG_ALMANAC) == nullptr; }, 2000, "the almanac's pages");
	App().mWidgetManager->RemoveWidget(&aScript);
	EXPECT_TRUE(isDone) << "almanac step " << aStep;
}

TEST_F(ScreenTourWriter, StorePages)
{
	ASSERT_TRUE(AtMenu("Shopper", FinishedAll));
	App().KillGameSelector();
	App().ShowStoreScreen();
	auto* aStore = dynamic_cast<StoreScreen*>(App().GetDialog(VOVE_DIALOG_STORE));
	ASSERT_NE(aStore, nullptr);
	ASSERT_TRUE(Play(400));
	for (int aPage = 0; aPage < MAX_PAGES; aPage++)
	{
		aStore->page = StorePages(aPage);
		ASSERT_TRUE(RunUpdates(30));
		Picture("60-store-page-" + std::to_string(aPage + 1));
	}
}

TEST_F(ScreenTourWriter, ZenGardenWithASproutAndTheTreeOfWisdom)
{
	ASSERT_TRUE(AtMenu("Gardener", [](PlayerInfo& p) {
		FinishedAll(p);
		p.purchases[STORE_ITEM_TREE_OF_WISDOM] = 1;
		p.purchases[STORE_ITEM_TREE_FOOD] = 1005;
		p.challengeRecords[GAME_MODE_TREE_OF_WISDOM - 1] = 12;
		PottedPlant& aSprout = p.pottedPlants[0];
		aSprout.seedType = MARIGOLD;
		aSprout.gridX = 2;
		aSprout.feedingsPerGrow = 3;
		p.numPottedPlants = 1;
	}));
	ASSERT_TRUE(RunUpdates(30));
	Picture("70-menu-with-a-garden");
	ASSERT_TRUE(StartMode(GAME_MODE_ZEN_GARDEN));
	ASSERT_TRUE(PlayUntil([&] { return App().gameScene == APP_SCENE_PLAYING; }, 3000, "the zen garden in play"));
	ASSERT_TRUE(RunUpdates(60));
	Picture("71-zen-garden");
	App().KillBoard();
	ASSERT_TRUE(StartMode(GAME_MODE_TREE_OF_WISDOM));
	ASSERT_TRUE(PlayUntil([&] { return App().gameScene == APP_SCENE_PLAYING; }, 3000, "the tree in play"));
	ASSERT_TRUE(RunUpdates(60));
	Picture("72-tree-of-wisdom");
}

class FaceMakerTourWriter : public ScreenTourWriter, public testing::WithParamInterface<bool>
{
};

TEST_P(FaceMakerTourWriter, FaceMakerOrItsTerms)
{
	const bool isAccepted = GetParam();
	ASSERT_TRUE(AtMenu("Faces", [&](PlayerInfo& p) { p.acceptedGhoulmaskTerms = isAccepted; }));
	ASSERT_TRUE(PressAvatarSign());
	ASSERT_TRUE(RunUpdates(GAME_SELECTOR_SLIDE_UPDATES + 40));
	Picture(isAccepted ? "81-face-maker" : "80-face-maker-terms");
}

INSTANTIATE_TEST_SUITE_P(Tour, FaceMakerTourWriter, testing::Bool());

TEST_F(ScreenTourWriter, ChallengePages)
{
	const std::pair<ChallengePage, const char*> kPages[] = { { CHALLENGE_PAGE_MINIGAME, "minigames" },
		{ CHALLENGE_PAGE_PUZZLE, "puzzles" }, { CHALLENGE_PAGE_SURVIVAL, "survival" } };
	for (const auto& [aPage, aName] : kPages)
	{
		SCOPED_TRACE(aName);
		if (mApp == nullptr)
		{
			ASSERT_TRUE(AtMenu("Challenger", FinishedAll));
		}
		ASSERT_TRUE(OpenChallengePage(aPage));
		ASSERT_TRUE(RunUpdates(30));
		Picture(std::string("90-challenge-") + aName);
		App().KillChallengeScreen();
		App().ShowGameSelector();
		ASSERT_TRUE(PlayUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu"));
	}
}

// The first seconds of every mode a challenge page opens, by the mode's name.
class ModeTourWriter : public ScreenTourWriter, public testing::WithParamInterface<GameMode>
{
};

TEST_P(ModeTourWriter, FirstSeconds)
{
	const GameMode aMode = GetParam();
	ASSERT_TRUE(AtMenu("Player", FinishedAll));
	ASSERT_TRUE(StartMode(aMode));
	char aName[32];
	std::snprintf(aName, sizeof aName, "mode-%02d", int(aMode));
	ASSERT_TRUE(Opening(aName, 3, 250));
	if (App().board == nullptr)
		return;
	// The modes that pick their own plants keep a chooser that is never shown.
	SeedChooserScreen* aChooser = App().seedChooserScreen;
	if (aChooser != nullptr && aChooser->chooserState == CHOOSER_STATE_CHOOSING && aChooser->mMouseVisible)
	{
		// A pick the stage wants missing (a lily pad for a pool, a pot for a roof) brings up the
		// chooser's warning, which waits in a loop of its own: its first button, play anyway, is
		// clicked from inside that loop every fifty updates until it goes.
		int anUpdate = 0;
		UpdateScript aScript([&] {
			auto* aWarning = static_cast<VoveDialog*>(App().GetDialog(VOVE_DIALOG_SEED_CHOOSER_WARNING));
			if (aWarning == nullptr || aWarning->firstButton == nullptr || ++anUpdate % 50 != 0)
				return;
			const Vorla::TPoint<int> aPos = aWarning->firstButton->GetAbsPos();
			PushClick(aPos.mX + aWarning->firstButton->mWidth / 2, aPos.mY + aWarning->firstButton->mHeight / 2);
		});
		App().mWidgetManager->AddWidget(&aScript);
		// Of the tour's picks, those the mode lets the player take (the last stand takes no sun
		// makers).
		std::vector<SeedType> aPicks;
		for (SeedType aSeed : { PEASHOOTER, SUNFLOWER, WALL_NUT, CHERRY_BOMB, POTATO_MINE, SNOW_PEA, CHOMPER,
				 REPEATER, LILY_PAD, SQUASH })
			if (!aChooser->SeedNotAllowedToPick(aSeed))
				aPicks.push_back(aSeed);
		testing::AssertionResult isInPlay = ChooseSeeds(aPicks);
		if (isInPlay)
			isInPlay = PlayUntilInPlay("the mode in play");
		App().mWidgetManager->RemoveWidget(&aScript);
		ASSERT_TRUE(isInPlay);
	}
	else
		ASSERT_TRUE(PlayUntilInPlay("the mode in play"));
	ASSERT_TRUE(Opening(std::string(aName) + "-play", 2, 400));
}

std::vector<GameMode> TouredModes()
{
	std::vector<GameMode> aModes;
	for (const ChallengeDefinition& aDef : gChallengeDefs)
		if (aDef.challengeMode != GAME_MODE_ZEN_GARDEN && aDef.challengeMode != GAME_MODE_TREE_OF_WISDOM &&
			aDef.challengeMode < GAME_MODE_UPSELL)
			aModes.push_back(aDef.challengeMode);
	return aModes;
}

INSTANTIATE_TEST_SUITE_P(Tour, ModeTourWriter, testing::ValuesIn(TouredModes()),
	[](const testing::TestParamInfo<GameMode>& theInfo) { return "Mode" + std::to_string(int(theInfo.param)); });

} // namespace
} // namespace TarvonTest
