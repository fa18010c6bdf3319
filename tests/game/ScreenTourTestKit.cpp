// The screen tour's steps through the real game; see ScreenTourTestKit.h.
#include "tests/game/ScreenTourTestKit.h"

#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/system/StoreItem.h"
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
#include "tests/game/StandInSetTestKit.h"
#include "tests/support/WidgetTestKit.h"

#include <cstdio>
#include <iterator>

namespace TarvonTest
{

// Sets the level and nothing else, so a walk that needs a finished adventure as well sets
// finishedAdventure itself. Levels count straight through the areas: 50 is the one the boss walk
// calls 5-10.
void AdventureAt(PlayerInfo& thePlayer, int theLevel)
{
	thePlayer.level = theLevel;
}

// A finished adventure starts over at level 1, and every challenge mode gets a record of 1. A walk
// that wants another record must set it after this call, as WalkTheGardens does for the tree, or
// the loop writes 1 over it.
void FinishedAll(PlayerInfo& thePlayer)
{
	thePlayer.level = 1;
	thePlayer.finishedAdventure = 1;
	thePlayer.coins = 4000;
	for (int i = 0; i < NUM_CHALLENGE_MODES; i++)
		thePlayer.challengeRecords[i] = 1;
}

// The art set is chosen while the fixture is built, before any walk can call StartGame.
ScreenTourTest::ScreenTourTest()
{
	UseStandInArtSet(mResDir);
}

// aFramesUnseen lives until the return value is made, so it covers these updates and none of the
// caller's later ones.
testing::AssertionResult ScreenTourTest::Play(uint32_t theUpdates)
{
	UnrasterizedFrames aFramesUnseen;
	return RunUpdates(theUpdates);
}

// The steps depend on each other, so the first failure is returned at once. The edit goes in with
// the player, before the menu is asked for.
testing::AssertionResult ScreenTourTest::AtMenu(const char* theName, const std::function<void(PlayerInfo&)>& theEdit)
{
	if (auto r = StartGame(); !r)
		return r;
	if (auto r = ReturningPlayer(theName, theEdit); !r)
		return r;
	if (auto r = ReachMainMenu(); !r)
		return r;
	PushWindowFocus();
	// Reaching the menu is not yet having it open: the walks click its buttons next, so the
	// selector must have come to rest in its idle state.
	return PlayUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu open");
}

// Success means that a board exists, not that it is in play; callers wait for APP_SCENE_PLAYING
// themselves before they stop.
testing::AssertionResult ScreenTourTest::StartMode(GameMode theMode)
{
	App().KillGameSelector();
	App().PreNewGame(theMode, false);
	if (App().board == nullptr)
		return testing::AssertionFailure() << "no board of mode " << int(theMode);
	return testing::AssertionSuccess();
}

// Returns with the dialog open and 30 updates old. The wait ends as soon as the dialog is
// registered under theId, so the extra updates give it time before a stop reads it.
testing::AssertionResult ScreenTourTest::OpenDialogBy(Vorla::Widget* theButton, int theId)
{
	ClickMiddleOf(theButton);
	if (auto r = StepUntil([&] { return App().GetDialog(theId) != nullptr; }, 200, "the dialog"); !r)
		return r;
	return RunUpdates(30);
}

testing::AssertionResult ScreenTourTest::OpenBoardOptions()
{
	// The qualifier matters: without it this method would call itself without end.
	if (auto r = WholeGameTest::OpenBoardOptions(); !r)
		return r;
	return RunUpdates(27);
}

// ---- The walks ----

int ScreenTourWalk::DifferingOutsideJitter(const std::string& theScreen, const std::vector<uint32_t>& thePresented,
	const std::vector<uint32_t>& theRedrawn)
{
	// Screens with "store-page" in their name may differ inside a 235 x 146 rectangle at (88, 16)
	// without being counted. The match is by name, so renaming the stops in WalkTheStore would
	// lose the exemption.
	const Vorla::TRect<int> aJitter =
		theScreen.find("store-page") != std::string::npos ? Vorla::TRect<int>(88, 16, 235, 146) : Vorla::TRect<int>();
	int aCount = 0;
	// The screens are rows of 800 pixels: index 16088 is x 88, y 20, inside the store's rectangle.
	// The loop ends with the shorter of the two, so neither is read past its end.
	for (size_t i = 0; i < thePresented.size() && i < theRedrawn.size(); i++)
		if (thePresented[i] != theRedrawn[i] && !aJitter.Contains(int(i % 800), int(i / 800)))
			aCount++;
	return aCount;
}

// The presented frame is taken first and the whole screen is drawn anew right after, with no
// update asked for in between, so both show the same moment of the game.
testing::AssertionResult ScreenTourWalk::PresentedAsRedrawn(const std::string& theScreen)
{
	std::vector<uint32_t> aPresented;
	if (auto r = PresentedScreen(1, &aPresented); !r)
		return r << " at " << theScreen;
	const int aDiffering = DifferingOutsideJitter(theScreen, aPresented, ReadScreen(App().mWidgetManager));
	if (aDiffering != 0)
		return testing::AssertionFailure() << theScreen << ": " << aDiffering
										   << " pixels of the presented frame differ from the whole screen drawn anew";
	return testing::AssertionSuccess();
}

// For screens that run a loop of their own, where waiting here would hold that loop up. It is
// called again at each update: the first call asks for a redraw beside the next present and
// returns false, and later calls return false until that present has come. theResult is written
// just before true is returned, and not touched until then.
bool ScreenTourWalk::PresentedAsRedrawnInLoop(const std::string& theScreen, testing::AssertionResult* theResult)
{
	if (mLoopFrames == nullptr)
		mLoopFrames = std::make_unique<PresentedFrames>();
	// A negative mLoopPresentAfter means that no request is pending, so the redraw is asked for
	// once per stop and not at every update.
	if (mLoopPresentAfter < 0)
	{
		mLoopPresentAfter = mLoopFrames->Count();
		mLoopFrames->RedrawAtNextPresent(App().mWidgetManager);
	}
	// With 7 presents counted at the request, this holds the stop back until the count is 8.
	if (mLoopFrames->Count() <= mLoopPresentAfter)
		return false;
	// Back to no request, so that the next stop asks anew instead of measuring its new
	// PresentedFrames against this one's count.
	mLoopPresentAfter = -1;
	// Both frames must be compared before the reset below destroys the object that holds them.
	const int aDiffering = DifferingOutsideJitter(theScreen, mLoopFrames->Last(), mLoopFrames->LastRedrawn());
	// NOTE: the scope ends with the stop, so that no other reading of a present nests in it.
	mLoopFrames.reset();
	*theResult = aDiffering == 0 ? testing::AssertionSuccess()
								 : testing::AssertionFailure() << theScreen << ": " << aDiffering
															   << " pixels of the presented frame differ from the "
																  "whole screen drawn anew";
	return true;
}

// The dialog is left open after the stop, so a walk can go on to open the next one from its
// buttons.
testing::AssertionResult ScreenTourWalk::OpenDialogAndStop(Vorla::Widget* theButton, int theId,
	const std::string& theScreen)
{
	if (auto r = OpenDialogBy(theButton, theId); !r)
		return r << " (" << theScreen << ")";
	Stop(theScreen, true);
	return testing::AssertionSuccess();
}

// A series of stops, theApart updates between them, each named by the updates played since the
// call. With 12 and 60 the names run from "-00060" to "-00720"; a second series counts from zero
// again.
testing::AssertionResult ScreenTourWalk::Opening(const std::string& theScreen, int theCount, uint32_t theApart,
	bool theShowsText)
{
	for (int i = 1; i <= theCount; i++)
	{
		if (auto r = Play(theApart); !r)
			return r;
		// A board that has gone ends the series early without a failure; the wait that follows in
		// the walk has to find out where the game is.
		if (App().board == nullptr)
			return testing::AssertionSuccess();
		// Padding to five digits keeps the names in playing order when sorted. A 32-bit number has
		// at most ten digits, which with the dash and the end mark fills 12 of the 16 characters.
		char aSuffix[16];
		std::snprintf(aSuffix, sizeof aSuffix, "-%05u", unsigned(i * theApart));
		Stop(theScreen + aSuffix, theShowsText);
	}
	return testing::AssertionSuccess();
}

// Starts from StartGame and not AtMenu, because a returning player would skip the new-player
// dialog this walk is after.
void ScreenTourWalk::WalkTitleNewPlayerAndLockedMenu()
{
	ASSERT_TRUE(StartGame());
	PushWindowFocus();
	ASSERT_TRUE(StepUntil([&] { return App().mLoadingThreadStarted.load(); }, 2000, "the loading thread"));
	App().WaitForLoadingThread();
	TitleScreen* aTitle = App().titleScreen;
	// Both conditions are needed: the bar grows over updates of its own and can still be short
	// when loading is complete.
	ASSERT_TRUE(StepUntil([&] { return aTitle->loadingComplete && aTitle->barWidth >= aTitle->barWidthFull; }, 3000,
		"the full loading bar"));
	Stop("01-title", true);
	PushClick(400, 300);
	ASSERT_TRUE(StepUntil([&] { return App().GetDialog(VOVE_DIALOG_CREATE_USER) != nullptr; }, 5000,
		"the new-player dialog"));
	PushText("Marguerite");
	ASSERT_TRUE(RunUpdates(40));
	Stop("02-new-player-typed", true);
	PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
	// The player alone is not enough, as the dialog may still be up; the menu is waited for once
	// no dialog is left.
	ASSERT_TRUE(StepUntil([&] { return App().playerInfo != nullptr && App().GetDialogCount() == 0; }, 2000, "the player"));
	ASSERT_TRUE(PlayUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu open"));
	ASSERT_TRUE(RunUpdates(30));
	Stop("03-menu-locked", true);
}

// Each dialog is opened by a button of the one before it, so the order is fixed and none is closed
// on the way.
void ScreenTourWalk::WalkUnlockedMenuAndItsDialogs()
{
	ASSERT_TRUE(AtMenu("Unlocked", FinishedAll));
	ASSERT_TRUE(RunUpdates(30));
	Stop("04-menu-unlocked", true);
	ASSERT_TRUE(OpenDialogAndStop(App().gameSelector->optionsButton, VOVE_DIALOG_NEW_OPTIONS, "05-menu-options"));
	auto* anOptions = dynamic_cast<NewOptionsDialog*>(App().GetDialog(VOVE_DIALOG_NEW_OPTIONS));
	ASSERT_NE(anOptions, nullptr);
	ASSERT_TRUE(OpenDialogAndStop(anOptions->extraOptionsButton, VOVE_DIALOG_EXTRA_OPTIONS, "06-menu-extra-options"));
	auto* anExtra = dynamic_cast<ExtraOptionsDialog*>(App().GetDialog(VOVE_DIALOG_EXTRA_OPTIONS));
	ASSERT_NE(anExtra, nullptr);
	ASSERT_TRUE(OpenDialogBy(anExtra->difficultyButton, VOVE_DIALOG_DIFFICULTY));
	// Each difficulty in turn, its name and lines in its own colour.
	auto* aDifficulty = dynamic_cast<DifficultyDialog*>(App().GetDialog(VOVE_DIALOG_DIFFICULTY));
	ASSERT_NE(aDifficulty, nullptr);
	for (int i = 0; i < NUM_DIFFICULTIES; i++)
	{
		// The name comes from the difficulty in force and not from i, so the walk need not know
		// which one is set at the start. The stop comes before the click, so the first one is
		// shown too.
		Stop(std::string("07-menu-difficulty-") + gDifficultyDescriptions[App().mDifficulty].mName, true);
		ClickMiddleOf(aDifficulty->nextButton);
		ASSERT_TRUE(RunUpdates(5));
	}
}

void ScreenTourWalk::WalkLevelOne()
{
	ASSERT_TRUE(AtMenu("Rookie", [](PlayerInfo& p) { AdventureAt(p, 1); }));
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(PlayUntil([&] { return App().board != nullptr; }, 3000, "level 1's board"));
	// The intro, its "Ready... Set... Plant!" and the first seconds of play.
	ASSERT_TRUE(Opening("10-level1-intro", 12, 60, false));
	ASSERT_TRUE(PlayUntilInPlay("level 1 in play"));
	ASSERT_TRUE(Opening("11-level1-play", 2, 600));
	ASSERT_TRUE(OpenBoardOptions());
	Stop("12-level1-options", true);
}

// Nothing is planted or clicked once the level is in play, so the zombies get through by
// themselves; the large limit leaves them the time to walk.
void ScreenTourWalk::WalkTheLostLevel()
{
	ASSERT_TRUE(AtMenu("Loser", [](PlayerInfo& p) { AdventureAt(p, 2); }));
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(PlayUntil([&] { return App().board != nullptr; }, 3000, "level 2's board"));
	ASSERT_TRUE(PlayUntilInPlay("level 2 in play"));
	ASSERT_TRUE(PlayUntil([&] { return App().gameScene == APP_SCENE_RIRIRAS_WON; }, 200000, "the zombies-won scene"));
	for (int i = 1; i <= 4; i++)
	{
		ASSERT_TRUE(Play(100));
		Stop("13-lost-" + std::to_string(i), false);
	}
	ASSERT_TRUE(
		PlayUntil([&] { return App().GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr; }, 20000, "the game-over dialog"));
	ASSERT_TRUE(RunUpdates(30));
	Stop("14-game-over", true);
}

void ScreenTourWalk::WalkTheBossLevel()
{
	ASSERT_TRUE(AtMenu("Bossy", [](PlayerInfo& p) { AdventureAt(p, 50); }));
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(PlayUntil([&] { return App().board != nullptr; }, 3000, "level 5-10's board"));
	ASSERT_TRUE(Opening("20-boss-intro", 6, 150, false));
	ASSERT_TRUE(PlayUntilInPlay("level 5-10 in play"));
	ASSERT_TRUE(Opening("21-boss-fight", 3, 500));
	ASSERT_TRUE(OpenBoardOptions());
	Stop("22-boss-options", true);
	// Out to the menu, which keeps the level, and back in: the continue dialog.
	PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
	// The options must be gone before the walk leaves the level, or the next clicks would meet the
	// dialog.
	ASSERT_TRUE(StepUntil([&] { return App().GetDialogCount() == 0; }, 300, "the options closed"));
	ASSERT_TRUE(LeaveAndReturnToTheLevel());
	ASSERT_TRUE(RunUpdates(30));
	Stop("23-continue-dialog", true);
}

void ScreenTourWalk::WalkTheSeedChooser()
{
	ASSERT_TRUE(AtMenu("Chooser", [](PlayerInfo& p) {
		AdventureAt(p, 11);
		p.finishedAdventure = 1;
	}));
	ASSERT_TRUE(ClickAdventureTablet());
	ASSERT_TRUE(PlayUntil(
		[&] {
			// Read afresh at each check, since the chooser does not exist at first. It counts as
			// ready at y 0 and in its choosing state, so no seed is clicked while it still moves.
			SeedChooserScreen* c = App().seedChooserScreen;
			return c != nullptr && c->mY == 0 && c->chooserState == CHOOSER_STATE_CHOOSING;
		},
		20000, "the seed chooser"));
	Stop("30-seed-chooser", true);
	ASSERT_TRUE(ChooseSeeds({ PEASHOOTER, SUNFLOWER, WALL_NUT, CHERRY_BOMB, POTATO_MINE, SNOW_PEA, CHOMPER, REPEATER,
		PUFF_SHROOM, SUN_SHROOM }));
	ASSERT_TRUE(Opening("31-after-the-chooser", 10, 40, false));
}

void ScreenTourWalk::WalkAwardCreditsNoteAndCredits()
{
	ASSERT_TRUE(AtMenu("Awarded", [](PlayerInfo& p) {
		AdventureAt(p, 2);
		p.finishedAdventure = 1;
	}));
	App().KillGameSelector();
	App().ShowAwardScreen(AWARD_TYPE_LEVEL, false);
	ASSERT_TRUE(RunUpdates(200));
	Stop("40-award-screen", true);
	// Each screen is taken down before the next is shown, because this walk calls them up directly
	// instead of playing to them.
	App().KillAwardScreen();
	App().ShowAwardScreen(AWARD_TYPE_CREDITS_NOTE, false);
	// The counter is the number of updates the fade still needs: at 180 this plays 190, so the
	// note is read fully shown.
	ASSERT_TRUE(Play(uint32_t(App().awardScreen->fadeInCounter) + 10));
	Stop("41-credits-note", true);
	App().KillAwardScreen();
	App().ShowCreditScreen();
	CreditScreen* aCredits = App().creditScreen;
	ASSERT_NE(aCredits, nullptr);
	for (int aSeconds : { 4, 40, 90, 140 })
	{
		// The pointer is compared first, so a credits screen that has gone is not read through
		// aCredits. The timer counts milliseconds: the stop at 4 s waits for 4000.
		ASSERT_TRUE(PlayUntil(
			[&] { return App().creditScreen != aCredits || aCredits->movieTimer.GetDuration() >= aSeconds * 1000; },
			40000, "the credits' song at " + std::to_string(aSeconds) + " s"));
		ASSERT_EQ(App().creditScreen, aCredits) << "the credits ended before " << aSeconds << " s";
		Stop("42-credits-" + std::to_string(aSeconds) + "s", false);
	}
}

void ScreenTourWalk::WalkTheAlmanac()
{
	ASSERT_TRUE(AtMenu("Reader", [](PlayerInfo& p) { AdventureAt(p, 16); }));
	// Each step waits for its page, stops at it when it names it, then clicks or presses.
	enum Action { PLANTS, RIRIRAS, BACK };
	// mPage is the page to wait for, mScreen the stop's name or null for a page passed through
	// without a stop, and mAction the input that leads on.
	struct Step
	{
		AlmanacPage mPage;
		const char* mScreen;
		Action mAction;
	};
	// Neighbouring steps wait for different pages. That keeps an input from being sent twice:
	// after the click on the plants button the script idles until the page has really changed.
	static constexpr Step kSteps[] = { { ALMANAC_PAGE_INDEX, "50-almanac-index", PLANTS },
		{ ALMANAC_PAGE_PLANTS, "51-almanac-plants", BACK }, { ALMANAC_PAGE_INDEX, nullptr, RIRIRAS },
		{ ALMANAC_PAGE_RIRIRAS, "52-almanac-zombies", BACK }, { ALMANAC_PAGE_INDEX, nullptr, BACK } };
	constexpr int kDone = int(std::size(kSteps));
	int aStep = 0;
	// NOTE: the almanac runs a loop of its own, so its stops are made inside that loop's updates.
	UpdateScript aScript([&] {
		auto* anAlmanac = static_cast<AlmanacDialog*>(App().GetDialog(VOVE_DIALOG_ALMANAC));
		// The test against kDone comes first, as kSteps[kDone] would lie past the end of the
		// table.
		if (aStep == kDone || anAlmanac == nullptr || anAlmanac->page != kSteps[aStep].mPage)
			return;
		// The stop takes several updates; until it is finished the step is neither acted on nor
		// counted.
		if (kSteps[aStep].mScreen != nullptr && !StopInLoop(kSteps[aStep].mScreen))
			return;
		auto aClick = [&](const GameButton& b) { PushClick(b.x + b.width / 2, b.y + b.height / 2); };
		switch (kSteps[aStep].mAction)
		{
		case PLANTS: aClick(*anAlmanac->plantButton); break;
		case RIRIRAS: aClick(*anAlmanac->ririraButton); break;
		case BACK: PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); break;
		}
		aStep++;
	});
	// The script must be in place before the click, since the almanac's own loop takes over from
	// there.
	App().mWidgetManager->AddWidget(&aScript);
	ClickMiddleOf(App().gameSelector->almanacButton);
	const bool isDone = StepUntil(
		[&] { return aStep == kDone && App().GetDialog(VOVE_DIALOG_ALMANAC) == nullptr; }, 2000, "the almanac's pages");
	// aScript is a local, so the widget manager has to let go of it before the walk returns,
	// whether the pages were all seen or not.
	App().mWidgetManager->RemoveWidget(&aScript);
	EXPECT_TRUE(isDone) << "almanac step " << aStep;
}

void ScreenTourWalk::WalkTheStore()
{
	ASSERT_TRUE(AtMenu("Shopper", FinishedAll));
	App().KillGameSelector();
	App().ShowStoreScreen();
	auto* aStore = dynamic_cast<StoreScreen*>(App().GetDialog(VOVE_DIALOG_STORE));
	ASSERT_NE(aStore, nullptr);
	ASSERT_TRUE(Play(400));
	for (int aPage = 0; aPage < MAX_PAGES; aPage++)
	{
		// The page is set directly, without clicking through the store. The name counts from 1:
		// page 0 is stopped at as "60-store-page-1".
		aStore->page = StorePages(aPage);
		ASSERT_TRUE(RunUpdates(30));
		Stop("60-store-page-" + std::to_string(aPage + 1), true);
	}
}

void ScreenTourWalk::WalkTheGardens()
{
	ASSERT_TRUE(AtMenu("Gardener", [](PlayerInfo& p) {
		// Comes first, because it writes a record of 1 for every challenge mode and the tree's 12
		// has to outlast it.
		FinishedAll(p);
		p.purchases[STORE_ITEM_TREE_OF_WISDOM] = 1;
		p.purchases[STORE_ITEM_TREE_FOOD] = kConsumableBase + 5;
		p.ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = 12;
		PottedPlant& aSprout = p.pottedPlants[0];
		aSprout.seedType = MARIGOLD;
		aSprout.gridX = 2;
		aSprout.feedingsPerGrow = 3;
		// The count has to agree with the slots filled above: one plant, in slot 0.
		p.numPottedPlants = 1;
	}));
	ASSERT_TRUE(RunUpdates(30));
	Stop("70-menu-with-a-garden", true);
	ASSERT_TRUE(StartMode(GAME_MODE_ZEN_GARDEN));
	ASSERT_TRUE(PlayUntil([&] { return App().gameScene == APP_SCENE_PLAYING; }, 3000, "the zen garden in play"));
	ASSERT_TRUE(RunUpdates(60));
	Stop("71-zen-garden", true);
	App().KillBoard();
	ASSERT_TRUE(StartMode(GAME_MODE_TREE_OF_WISDOM));
	ASSERT_TRUE(PlayUntil([&] { return App().gameScene == APP_SCENE_PLAYING; }, 3000, "the tree in play"));
	ASSERT_TRUE(RunUpdates(60));
	Stop("72-tree-of-wisdom", true);
}

// The same path leads to two screens: the terms while the player has not accepted them, the face
// maker once they are.
void ScreenTourWalk::WalkTheFaceMaker(bool isAccepted)
{
	ASSERT_TRUE(AtMenu("Faces", [&](PlayerInfo& p) { p.acceptedGhoulmaskTerms = isAccepted; }));
	ASSERT_TRUE(PressAvatarSign());
	// The avatar sign sets the menu sliding; the 40 updates beyond the slide's own length let the
	// screen settle before the stop.
	ASSERT_TRUE(RunUpdates(GAME_SELECTOR_SLIDE_UPDATES + 40));
	Stop(isAccepted ? "81-face-maker" : "80-face-maker-terms", true);
}

void ScreenTourWalk::WalkTheChallengePages()
{
	ASSERT_TRUE(AtMenu("Challenger", FinishedAll));
	const std::pair<ChallengePage, const char*> kPages[] = { { CHALLENGE_PAGE_MINIGAME, "minigames" },
		{ CHALLENGE_PAGE_PUZZLE, "puzzles" }, { CHALLENGE_PAGE_SURVIVAL, "survival" } };
	for (const auto& [aPage, aName] : kPages)
	{
		SCOPED_TRACE(aName);
		ASSERT_TRUE(OpenChallengePage(aPage));
		ASSERT_TRUE(RunUpdates(30));
		Stop(std::string("90-challenge-") + aName, true);
		// Each page is opened from the menu, so the menu is brought back and waited for until idle
		// before the next turn.
		App().KillChallengeScreen();
		App().ShowGameSelector();
		ASSERT_TRUE(PlayUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu"));
	}
}

} // namespace TarvonTest
