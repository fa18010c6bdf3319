// Every text of the screen tour reads against what lies under it, on the drawn stand-in set: the
// real game walked as the tour walks it, each screen drawn anew with its texts and without them
// (the framework's string hook finds each text, its cells, font and colour), and each text's
// strokes measured against the ground in its own cells: 4.5:1 for small letters, 3:1 from 18
// pixels on. The few texts whose colour and ground the game fixes, or that no ground can serve,
// are named below with their reasons. With TARVON_WRITE_ART_REVIEW set, each screen checked is
// written as a review picture; with TARVON_LIST_TEXTS set, every text is listed on the output.
#include "game/widget/AlmanacDialog.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/CreditScreen.h"
#include "game/widget/DifficultyDialog.h"
#include "game/widget/ExtraOptionsDialog.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/NewOptionsDialog.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/StoreScreen.h"
#include "game/widget/TitleScreen.h"

#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/MessageWidget.h"
#include "game/ZenGarden.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"
#include "tests/game/ScreenTourTestKit.h"
#include "tests/game/TextContrastTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace TarvonTest
{
namespace
{
// Its own names, apart from those of the suites built with it in one unit.
namespace TourTexts
{

// A text that may read under its need, with the reason: on the screens whose names hold mScreen,
// the text mText (null: any), drawn in mFont (null: any) and mColor (0: any), where the ground
// under it is no lighter than mGroundAtMost.
struct Exception
{
	const char* mScreen;
	const char* mText;
	const char* mFont;
	uint32_t mColor;
	double mGroundAtMost;
	const char* mReason;
};

constexpr Exception kExceptions[] = {
	{ "menu-difficulty-Unaltered", nullptr, "FONT_DWARVENTARVCRAFT18", 0, 1.0,
		"the dark red (150, 0, 0) the game gives the hardest difficulty's name and lines shares the dialog's one "
		"ground with the yellow of Normal's: no ground gives both 3:1" },
	{ "menu-difficulty", "Unlocked!", nullptr, 0, 1.0, "the name on the menu's sign, all but its top under the dialog" },
	// The white card under the cost, at the game's grey 115, is as light as 0.17.
	{ "chooser", nullptr, "FONT_PICO129", 0, 0.18,
		"a packet's black cost where the game greys the packet to 115 or darker (a packet advised against, a "
		"chosen packet's place, a recharging packet): even its white card reaches 4.4:1 at best" },
	{ "challenge-debug", nullptr, nullptr, 0xFF404040u, 1.0,
		"the current page's button, disabled in the game's dark grey (64, 64, 64) on the one ground the other "
		"pages' yellow (255, 240, 0) buttons share: no ground gives both even 3:1, and the dark one serves the "
		"buttons that can be pressed" },
};

const Exception* FindException(const std::string& theScreen, const ScreenText& theText, const TextReading& theReading)
{
	for (const Exception& anException : kExceptions)
		if (theScreen.find(anException.mScreen) != std::string::npos &&
			(anException.mText == nullptr || theText.mText == anException.mText) &&
			(anException.mFont == nullptr || FontName(theText.mFont) == anException.mFont) &&
			(anException.mColor == 0 || theText.mColor == anException.mColor) &&
			theReading.mGround <= anException.mGroundAtMost)
			return &anException;
	return nullptr;
}

std::string Hex(uint32_t theColor)
{
	char aText[16];
	std::snprintf(aText, sizeof aText, "%08X", unsigned(theColor));
	return aText;
}

class StandInTourTextsGLTest : public ScreenTourTest
{
protected:
	// Every text of the screen as it is now reads, or is an exception; theScreen names the screen
	// in the failures and its review picture. A screen that shows a text (theShowsText) shows one.
	void ExpectTextsRead(const std::string& theScreen, bool theShowsText = true)
	{
		const TextedScreen aScreen = ReadTextedScreen(App().mWidgetManager);
		WriteReviewPicture(aScreen.mWith, "tour-texts-" + theScreen);
		const bool isListed = std::getenv("TARVON_LIST_TEXTS") != nullptr;
		EXPECT_TRUE(!theShowsText || !aScreen.mTexts.empty()) << theScreen << " shows no text";
		for (const ScreenText& aText : aScreen.mTexts)
		{
			const TextReading aReading = ReadText(aScreen, aText);
			const std::string aWhat = theScreen + ": \"" + aText.mText + "\" in " + FontName(aText.mFont) + ", colour " +
				Hex(aText.mColor) + ", at (" + std::to_string(aText.mBounds.mX) + ", " +
				std::to_string(aText.mBounds.mY) + ") " + std::to_string(aText.mBounds.mWidth) + " x " +
				std::to_string(aText.mBounds.mHeight) + ": " + std::to_string(aReading.mContrast) + " of " +
				std::to_string(aReading.mNeeded) + ", " + std::to_string(aReading.mChanged) + " pixels";
			if (isListed)
				std::printf("%s\n", aWhat.c_str());
			if (aReading.mChanged == 0 || FindException(theScreen, aText, aReading) != nullptr)
				continue;
			EXPECT_GE(aReading.mContrast, aReading.mNeeded) << aWhat;
		}
	}
};

TEST_F(StandInTourTextsGLTest, TheTitleTheNewPlayerAndTheLockedMenu)
{
	ASSERT_TRUE(StartGame());
	PushWindowFocus();
	ASSERT_TRUE(StepUntil([&] { return App().mLoadingThreadStarted.load(); }, 2000, "the loading thread"));
	App().WaitForLoadingThread();
	TitleScreen* aTitle = App().titleScreen;
	ASSERT_TRUE(StepUntil([&] { return aTitle->loadingComplete && aTitle->barWidth >= aTitle->barWidthFull; }, 3000,
		"the full loading bar"));
	ExpectTextsRead("title");
	PushClick(400, 300);
	ASSERT_TRUE(StepUntil([&] { return App().GetDialog(VOVE_DIALOG_CREATE_USER) != nullptr; }, 5000,
		"the new-player dialog"));
	PushText("Marguerite");
	ASSERT_TRUE(RunUpdates(40));
	ExpectTextsRead("new-player");
	PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
	ASSERT_TRUE(StepUntil([&] { return App().playerInfo != nullptr && App().GetDialogCount() == 0; }, 2000, "the player"));
	ASSERT_TRUE(PlayUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu open"));
	ASSERT_TRUE(RunUpdates(30));
	ExpectTextsRead("menu-locked");
}

TEST_F(StandInTourTextsGLTest, TheUnlockedMenuAndItsDialogs)
{
	ASSERT_TRUE(AtMenu("Unlocked", FinishedAll));
	ASSERT_TRUE(RunUpdates(30));
	ExpectTextsRead("menu-unlocked");
	ASSERT_TRUE(OpenDialogBy(App().gameSelector->optionsButton, VOVE_DIALOG_NEW_OPTIONS));
	ExpectTextsRead("menu-options");
	auto* anOptions = dynamic_cast<NewOptionsDialog*>(App().GetDialog(VOVE_DIALOG_NEW_OPTIONS));
	ASSERT_NE(anOptions, nullptr);
	ASSERT_TRUE(OpenDialogBy(anOptions->extraOptionsButton, VOVE_DIALOG_EXTRA_OPTIONS));
	ExpectTextsRead("menu-extra-options");
	auto* anExtra = dynamic_cast<ExtraOptionsDialog*>(App().GetDialog(VOVE_DIALOG_EXTRA_OPTIONS));
	ASSERT_NE(anExtra, nullptr);
	ASSERT_TRUE(OpenDialogBy(anExtra->difficultyButton, VOVE_DIALOG_DIFFICULTY));
	// Each difficulty in turn, its name and lines in its own colour.
	auto* aDifficulty = dynamic_cast<DifficultyDialog*>(App().GetDialog(VOVE_DIALOG_DIFFICULTY));
	ASSERT_NE(aDifficulty, nullptr);
	for (int i = 0; i < NUM_DIFFICULTIES; i++)
	{
		ExpectTextsRead(std::string("menu-difficulty-") + gDifficultyDescriptions[App().mDifficulty].mName);
		ClickMiddleOf(aDifficulty->nextButton);
		ASSERT_TRUE(RunUpdates(5));
	}
}

TEST_F(StandInTourTextsGLTest, LevelOneItsIntroPlayAndOptions)
{
	ASSERT_TRUE(AtMenu("Rookie", [](PlayerInfo& p) { AdventureAt(p, 1); }));
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(PlayUntil([&] { return App().board != nullptr; }, 3000, "level 1's board"));
	for (int i = 1; i <= 12; i++)
	{
		ASSERT_TRUE(Play(60));
		ExpectTextsRead("level1-intro-" + std::to_string(i * 60), false);
	}
	ASSERT_TRUE(PlayUntilInPlay("level 1 in play"));
	for (int i = 1; i <= 2; i++)
	{
		ASSERT_TRUE(Play(600));
		ExpectTextsRead("level1-play-" + std::to_string(i * 600));
	}
	ASSERT_TRUE(OpenBoardOptions());
	ExpectTextsRead("level1-options");
}

TEST_F(StandInTourTextsGLTest, TheLostLevel)
{
	ASSERT_TRUE(AtMenu("Loser", [](PlayerInfo& p) { AdventureAt(p, 2); }));
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(PlayUntil([&] { return App().board != nullptr; }, 3000, "level 2's board"));
	ASSERT_TRUE(PlayUntilInPlay("level 2 in play"));
	ASSERT_TRUE(PlayUntil([&] { return App().gameScene == APP_SCENE_RIRIRAS_WON; }, 200000, "the zombies-won scene"));
	for (int i = 1; i <= 4; i++)
	{
		ASSERT_TRUE(Play(100));
		ExpectTextsRead("lost-" + std::to_string(i), false);
	}
	ASSERT_TRUE(
		PlayUntil([&] { return App().GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr; }, 20000, "the game-over dialog"));
	ASSERT_TRUE(RunUpdates(30));
	ExpectTextsRead("game-over");
}

TEST_F(StandInTourTextsGLTest, TheBossLevelItsOptionsAndTheContinueDialog)
{
	ASSERT_TRUE(AtMenu("Bossy", [](PlayerInfo& p) { AdventureAt(p, 50); }));
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(PlayUntil([&] { return App().board != nullptr; }, 3000, "level 5-10's board"));
	for (int i = 1; i <= 6; i++)
	{
		ASSERT_TRUE(Play(150));
		ExpectTextsRead("boss-intro-" + std::to_string(i * 150), false);
	}
	ASSERT_TRUE(PlayUntilInPlay("level 5-10 in play"));
	for (int i = 1; i <= 3; i++)
	{
		ASSERT_TRUE(Play(500));
		ExpectTextsRead("boss-fight-" + std::to_string(i * 500));
	}
	ASSERT_TRUE(OpenBoardOptions());
	ExpectTextsRead("boss-options");
	PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
	ASSERT_TRUE(StepUntil([&] { return App().GetDialogCount() == 0; }, 300, "the options closed"));
	ASSERT_TRUE(LeaveBoardToMainMenu());
	ASSERT_TRUE(PlayUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu open"));
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(PlayUntil([&] { return App().GetDialog(VOVE_DIALOG_CONTINUE) != nullptr; }, 3000, "the continue dialog"));
	ASSERT_TRUE(RunUpdates(30));
	ExpectTextsRead("continue-dialog");
}

TEST_F(StandInTourTextsGLTest, TheSeedChooserAndReadySetPlant)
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
	ExpectTextsRead("seed-chooser");
	ASSERT_TRUE(ChooseSeeds({ PEASHOOTER, SUNFLOWER, WALL_NUT, CHERRY_BOMB, POTATO_MINE, SNOW_PEA, CHOMPER, REPEATER,
		PUFF_SHROOM, SUN_SHROOM }));
	for (int i = 1; i <= 10; i++)
	{
		ASSERT_TRUE(Play(40));
		ExpectTextsRead("after-the-chooser-" + std::to_string(i * 40), false);
	}
}

TEST_F(StandInTourTextsGLTest, TheAwardScreenTheCreditsNoteAndTheCredits)
{
	ASSERT_TRUE(AtMenu("Awarded", [](PlayerInfo& p) {
		AdventureAt(p, 2);
		p.finishedAdventure = 1;
	}));
	App().KillGameSelector();
	App().ShowAwardScreen(AWARD_TYPE_LEVEL, false);
	ASSERT_TRUE(RunUpdates(200));
	ExpectTextsRead("award-screen");
	App().KillAwardScreen();
	App().ShowAwardScreen(AWARD_TYPE_CREDITS_NOTE, false);
	ASSERT_TRUE(Play(uint32_t(App().awardScreen->fadeInCounter) + 10));
	ExpectTextsRead("credits-note");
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
		ExpectTextsRead("credits-" + std::to_string(aSeconds) + "s", false);
	}
}

TEST_F(StandInTourTextsGLTest, TheAlmanacsPages)
{
	ASSERT_TRUE(AtMenu("Reader", [](PlayerInfo& p) { AdventureAt(p, 16); }));
	// Each step waits for its page, reads it when it names it, then clicks or presses.
	enum Action { PLANTS, RIRIRAS, BACK };
	struct Step
	{
		AlmanacPage mPage;
		const char* mScreen;
		Action mAction;
	};
	static constexpr Step kSteps[] = { { ALMANAC_PAGE_INDEX, "almanac-index", PLANTS },
		{ ALMANAC_PAGE_PLANTS, "almanac-plants", BACK }, { ALMANAC_PAGE_INDEX, nullptr, RIRIRAS },
		{ ALMANAC_PAGE_RIRIRAS, "almanac-zombies", BACK }, { ALMANAC_PAGE_INDEX, nullptr, BACK } };
	constexpr int kDone = int(std::size(kSteps));
	int aStep = 0;
	// NOTE: the almanac runs a loop of its own; each page is read from inside that loop's update,
	// once its page shows.
	UpdateScript aScript([&] {
		auto* anAlmanac = static_cast<AlmanacDialog*>(App().GetDialog(VOVE_DIALOG_ALMANAC));
		if (aStep == kDone || anAlmanac == nullptr || anAlmanac->page != kSteps[aStep].mPage)
			return;
		if (kSteps[aStep].mScreen != nullptr)
			ExpectTextsRead(kSteps[aStep].mScreen);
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

TEST_F(StandInTourTextsGLTest, TheStoresPages)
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
		ExpectTextsRead("store-page-" + std::to_string(aPage + 1));
	}
}

TEST_F(StandInTourTextsGLTest, TheZenGardenWithASproutAndTheTreeOfWisdom)
{
	ASSERT_TRUE(AtMenu("Gardener", [](PlayerInfo& p) {
		FinishedAll(p);
		p.purchases[STORE_ITEM_TREE_OF_WISDOM] = 1;
		p.purchases[STORE_ITEM_TREE_FOOD] = kConsumableBase + 5;
		p.ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = 12;
		PottedPlant& aSprout = p.pottedPlants[0];
		aSprout.seedType = MARIGOLD;
		aSprout.gridX = 2;
		aSprout.feedingsPerGrow = 3;
		p.numPottedPlants = 1;
	}));
	ASSERT_TRUE(RunUpdates(30));
	ExpectTextsRead("menu-with-a-garden");
	ASSERT_TRUE(StartMode(GAME_MODE_ZEN_GARDEN));
	ASSERT_TRUE(PlayUntil([&] { return App().gameScene == APP_SCENE_PLAYING; }, 3000, "the zen garden in play"));
	ASSERT_TRUE(RunUpdates(60));
	ExpectTextsRead("zen-garden");
	App().KillBoard();
	ASSERT_TRUE(StartMode(GAME_MODE_TREE_OF_WISDOM));
	ASSERT_TRUE(PlayUntil([&] { return App().gameScene == APP_SCENE_PLAYING; }, 3000, "the tree in play"));
	ASSERT_TRUE(RunUpdates(60));
	ExpectTextsRead("tree-of-wisdom");
}

class StandInTourFaceMakerTextsGLTest : public StandInTourTextsGLTest, public testing::WithParamInterface<bool>
{
};

TEST_P(StandInTourFaceMakerTextsGLTest, TheFaceMakerOrItsTerms)
{
	const bool isAccepted = GetParam();
	ASSERT_TRUE(AtMenu("Faces", [&](PlayerInfo& p) { p.acceptedGhoulmaskTerms = isAccepted; }));
	ASSERT_TRUE(PressAvatarSign());
	ASSERT_TRUE(RunUpdates(GAME_SELECTOR_SLIDE_UPDATES + 40));
	ExpectTextsRead(isAccepted ? "face-maker" : "face-maker-terms");
}

INSTANTIATE_TEST_SUITE_P(Tour, StandInTourFaceMakerTextsGLTest, testing::Bool());

TEST_F(StandInTourTextsGLTest, TheChallengePages)
{
	ASSERT_TRUE(AtMenu("Challenger", FinishedAll));
	const std::pair<ChallengePage, const char*> kPages[] = { { CHALLENGE_PAGE_MINIGAME, "minigames" },
		{ CHALLENGE_PAGE_PUZZLE, "puzzles" }, { CHALLENGE_PAGE_SURVIVAL, "survival" } };
	for (const auto& [aPage, aName] : kPages)
	{
		ASSERT_TRUE(OpenChallengePage(aPage));
		ASSERT_TRUE(RunUpdates(30));
		ExpectTextsRead(std::string("challenge-") + aName);
		App().KillChallengeScreen();
		App().ShowGameSelector();
		ASSERT_TRUE(PlayUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu"));
	}
}

// The challenge pages in the debug mode, which shows the page buttons on the mini-game and the
// limbo pages: each page's button in yellow, the current one in dark grey.
TEST_F(StandInTourTextsGLTest, TheChallengePagesButtonsInTheDebugMode)
{
	ASSERT_TRUE(AtMenu("Debugger", FinishedAll));
	// As the extra options' check box sets them.
	App().mDebugKeysEnabled = true;
	App().debugMode = true;
	ASSERT_TRUE(OpenChallengePage(CHALLENGE_PAGE_MINIGAME));
	ChallengeScreen* aScreen = App().challengeScreen;
	ASSERT_TRUE(aScreen->pageButtons[CHALLENGE_PAGE_MINIGAME]->mVisible);
	ASSERT_TRUE(RunUpdates(30));
	ExpectTextsRead("challenge-debug-minigames");
	ClickMiddleOf(aScreen->pageButtons[CHALLENGE_PAGE_LIMBO]);
	ASSERT_TRUE(StepUntil([&] { return aScreen->pageIndex == CHALLENGE_PAGE_LIMBO; }, 200, "the limbo page"));
	ASSERT_TRUE(RunUpdates(30));
	ExpectTextsRead("challenge-debug-limbo");
}

// The gardens' aquarium and the zombie tank mode: the level's name at the foot of the sand, the
// boss's health beside it and the tank's counter.
TEST_F(StandInTourTextsGLTest, TheAquariumsLabelsOnTheSand)
{
	ASSERT_TRUE(AtMenu("Aquarist", [](PlayerInfo& p) {
		FinishedAll(p);
		p.purchases[STORE_ITEM_AQUARIUM_GARDEN] = 1;
	}));
	ASSERT_TRUE(StartMode(GAME_MODE_ZEN_GARDEN));
	ASSERT_TRUE(PlayUntil([&] { return App().gameScene == APP_SCENE_PLAYING; }, 3000, "the zen garden in play"));
	for (int i = 0; i < 4 && App().zenGarden->gardenType != GARDEN_AQUARIUM; i++)
		App().zenGarden->GotoNextGarden();
	ASSERT_EQ(App().zenGarden->gardenType, GARDEN_AQUARIUM);
	ASSERT_TRUE(RunUpdates(60));
	ExpectTextsRead("aquarium-garden");
	App().KillBoard();
	ASSERT_TRUE(StartMode(GAME_MODE_ZOMBIQUARIUM));
	ASSERT_TRUE(PlayUntilInPlay("the zombie tank in play"));
	ASSERT_TRUE(Play(300));
	ExpectTextsRead("zombie-tank");
}

// The slot machine's advice in yellow at the top of the lawn, in the small message font's rim.
TEST_F(StandInTourTextsGLTest, TheSlotMachinesAdvice)
{
	ASSERT_TRUE(AtMenu("Gambler", FinishedAll));
	ASSERT_TRUE(StartMode(GAME_MODE_SLOT_MACHINE));
	ASSERT_TRUE(PlayUntilInPlay("the slot machine in play"));
	ASSERT_TRUE(Play(100));
	ASSERT_EQ(App().board->advice->style, MESSAGE_STYLE_SLOT_MACHINE);
	ExpectTextsRead("slot-machine");
}

} // namespace TourTexts
} // namespace
} // namespace TarvonTest
