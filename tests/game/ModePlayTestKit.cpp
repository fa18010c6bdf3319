// The mode-play fixture: into a mode by its challenge button on the drawn set, through its intro,
// and a person's clicks and drags on the board, its packets and its coins.
#include "tests/game/ModePlayTestKit.h"

#include "framework/Checkbox.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/ExtraOptionsDialog.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/NewOptionsDialog.h"
#include "game/widget/SeedChooserScreen.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

namespace TarvonTest
{

ModePlayTest::ModePlayTest()
{
	// Runs at construction, so the art set is in place in mResDir before OpenMode,
	// OpenAdventureLevel or OpenTheGarden calls StartGame.
	UseStandInArtSet(mResDir);
}

// Two routes lead to a mode. One on the mini-game page is handed whole to EnterMiniGame; a mode on
// another page gets a returning player's profile, then the main menu, the difficulty, its
// challenge page and its button. Success means the button's start went through; the intro is still
// ahead and is left to IntoPlay.
testing::AssertionResult ModePlayTest::OpenMode(GameMode theMode, int theDifficulty, const char* theName)
{
	if (auto r = StartGame(); !r)
		return r;
	// The screens on the way to the board read no pixels.
	UnrasterizedFrames aFramesUnseen;
	// Must come before the table lookup: gChallengeDefs is indexed by mode less one, so mode 1
	// reads entry 0 and mode 0 would read before the table.
	if (theMode < 1 || theMode > NUM_CHALLENGE_MODES)
		return testing::AssertionFailure() << "mode " << int(theMode) << " has no button";
	const ChallengePage aPage = gChallengeDefs[theMode - 1].page;
	if (aPage == CHALLENGE_PAGE_MINIGAME)
		return EnterMiniGame(theName, theMode, theDifficulty);
	// Marks the other modes of the page as beaten and leaves theMode's own record alone, since
	// CollectTheWin later takes a nonzero record there as proof of the win.
	auto aBeatThePage = [theMode, aPage](PlayerInfo& thePlayer)
	{
		thePlayer.level = 1;
		thePlayer.finishedAdventure = 1;
		for (const ChallengeDefinition& aDef : gChallengeDefs)
			if (aDef.page == aPage && aDef.challengeMode != theMode)
			{
				// A survival mode is beaten by its flags: 5 in the normal ones, 10 in the hard.
				const GameMode anOther = aDef.challengeMode;
				thePlayer.ChallengeRecord(anOther) =
					VoveApp::IsSurvivalNormal(anOther) ? 5 : VoveApp::IsSurvivalHard(anOther) ? 10 : 1;
			}
	};
	if (auto r = ReturningPlayer(theName, aBeatThePage); !r)
		return r;
	if (auto r = ReachMainMenu(); !r)
		return r;
	// The clicks for the difficulty and the page come only after the selector is idle.
	if (auto r = StepUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "menu open"); !r)
		return r;
	// A negative difficulty means that none is chosen on the menu; 0 and above are clicked.
	if (theDifficulty >= 0)
		if (auto r = ChooseDifficulty(theDifficulty); !r)
			return r;
	if (auto r = OpenChallengePage(aPage); !r)
		return r;
	return StartChallenge(theMode);
}

// Steps the main loop until the scene is in play, answering whatever the intro asks for on the
// way. thePicks may be empty for a mode that shows no seed chooser; if one does open, empty picks
// are a failure rather than an endless wait. The whole intro has 30000 passes of the loop to
// finish.
testing::AssertionResult ModePlayTest::IntoPlay(const std::vector<SeedType>& thePicks)
{
	Board* aBoard = App().board;
	if (aBoard == nullptr)
		return testing::AssertionFailure() << "no board";
	std::optional<UnrasterizedFrames> aFramesUnseen(std::in_place);
	// Counted up on each pass that reaches the talk check, whether or not a line is showing. Once
	// it stands at 150 or more, the first pass with a line waiting clicks at once, and the next
	// click is then at least 150 passes away.
	int aSinceClick = 0;
	bool aChosen = false;
	for (int aStep = 0; aStep < 30000; aStep++)
	{
		// The board is compared with the one found at the start, so a board that was replaced
		// fails here just as one that is gone.
		if (App().board != aBoard)
			return testing::AssertionFailure() << "the board went in its intro";
		if (App().gameScene == APP_SCENE_PLAYING)
			return testing::AssertionSuccess();
		SeedChooserScreen* aChooser = App().seedChooserScreen;
		// The chooser must take the mouse, stand at its resting height of 0 and be in its choosing
		// state before seeds are clicked. aChosen keeps the picks from being made twice if the
		// chooser still meets all this on a later pass.
		if (!aChosen && aChooser != nullptr && aChooser->mMouseVisible && aChooser->mY == 0 &&
			aChooser->chooserState == CHOOSER_STATE_CHOOSING)
		{
			if (thePicks.empty())
				return testing::AssertionFailure() << "the mode shows a seed chooser and the play picks nothing";
			if (auto r = ChooseSeeds(thePicks); !r)
				return r;
			aChosen = true;
			continue;
		}
		// Revid Zuzo's talk waits for a click on each line; a person reads it first. The seed
		// chooser of a level without a choice waits out of view and takes no mouse.
		if (++aSinceClick >= 150 && (aChooser == nullptr || !aChooser->mMouseVisible) &&
			App().gameScene == APP_SCENE_LEVEL_INTRO &&
			App().crazyZuzoMessageIndex != -1)
		{
			PushClick(400, 400);
			aSinceClick = 0;
		}
		if (!StepOnce())
			return testing::AssertionFailure() << "the main loop ended in the intro";
	}
	return testing::AssertionFailure() << "mode " << int(App().gameMode) << " not in play after its intro";
}

// OpenMode and IntoPlay in one call, with OpenMode's default player name. A failure to open the
// mode is returned as it is, and the intro is not tried.
testing::AssertionResult ModePlayTest::PlayMode(GameMode theMode, const std::vector<SeedType>& thePicks,
	int theDifficulty)
{
	if (auto r = OpenMode(theMode, theDifficulty); !r)
		return r;
	return IntoPlay(thePicks);
}

// Takes board coordinates and adds the board's own place in the window: with mX at 10, board x 100
// is clicked at 110.
void ModePlayTest::ClickBoard(int theBoardX, int theBoardY)
{
	ClickNow(TheBoard().mX + theBoardX, TheBoard().mY + theBoardY);
}

// The pointer is moved to the start before the press, so the button goes down where the drag
// begins. The events are all queued first and then taken by one TakeEvents.
void ModePlayTest::DragOnBoard(int theFromX, int theFromY, int theToX, int theToY)
{
	const int aX0 = TheBoard().mX + theFromX;
	const int aY0 = TheBoard().mY + theFromY;
	const int aX1 = TheBoard().mX + theToX;
	const int aY1 = TheBoard().mY + theToY;
	PushMouseMove(aX0, aY0);
	PushMouseDown(aX0, aY0);
	// Multiplying before dividing keeps the whole-number steps even and makes the last one land on
	// the target: from 100 to 200 the moves go to 133, 166 and 200.
	for (int aStep = 1; aStep <= 3; aStep++)
		PushMouseMove(aX0 + (aX1 - aX0) * aStep / 3, aY0 + (aY1 - aY0) * aStep / 3);
	PushMouseUp(aX1, aY1);
	TakeEvents();
}

// Clicks the packet's middle; its position is relative to the bank, and offsetX is added so that a
// packet still sliding is hit where it stands. The index is used unchecked, so ReadyPacket's -1
// must not be passed on.
void ModePlayTest::ClickBankPacket(int theIndex)
{
	const SeedBank& aBank = *TheBoard().seedBank;
	const SeedPacket& aPacket = aBank.seedPackets[theIndex];
	ClickNow(aBank.x + aPacket.x + aPacket.offsetX + aPacket.width / 2, aBank.y + aPacket.y + aPacket.height / 2);
}

// Gives the index of the first packet of the seed that has come to rest, with offsetX at 0, and
// can be picked up. When two packets hold the same seed, the lower index wins; -1 means none is
// ready now.
int ModePlayTest::ReadyPacket(SeedType theSeed)
{
	SeedBank& aBank = *TheBoard().seedBank;
	for (int i = 0; i < aBank.numPackets; i++)
	{
		SeedPacket& aPacket = aBank.seedPackets[i];
		if (aPacket.packetType == theSeed && aPacket.offsetX == 0 && aPacket.CanPickUp())
			return i;
	}
	return -1;
}

// The position is cut to whole pixels before half the size is added: posX 120.7 and width 40 give
// 140.
void ModePlayTest::ClickCoin(const Coin& theCoin)
{
	ClickBoard(static_cast<int>(theCoin.posX) + theCoin.width / 2, static_cast<int>(theCoin.posY) + theCoin.height / 2);
}

// COIN_NONE stands for a coin of any type. Coins already on their way to being collected are
// passed over, so a caller that clicks in a loop does not click the same one again.
Coin* ModePlayTest::CoinOnBoard(CoinType theType)
{
	for (Coin& aCoin : TheBoard().coins)
		if (!aCoin.dead && !aCoin.isBeingCollected && (theType == COIN_NONE || aCoin.coinType == theType))
			return &aCoin;
	return nullptr;
}

// Waits for a ready packet, clicks it and then the cell, and judges by the plant found there and
// not by the clicks. theMaxUpdates is turned into main-loop steps at three to one, so 100 allows
// 300 steps.
testing::AssertionResult ModePlayTest::PlantFromBank(SeedType theSeed, int theCol, int theRow, int theMaxUpdates)
{
	// A person picks up the sun that falls meanwhile.
	if (auto r = PlayUntil([&] { return ReadyPacket(theSeed) >= 0; }, theMaxUpdates * 3,
			"a ready packet of seed " + std::to_string(int(theSeed)), [&] { CollectMoney(); });
		!r)
		return r << " (" << PacketsText() << ", sun " << TheBoard().sunMoney << ")";
	// PlayUntil returns as soon as its condition holds, without another step, so asking again here
	// still finds an index of 0 or more.
	ClickBankPacket(ReadyPacket(theSeed));
	ClickCell(theCol, theRow);
	if (PlantOn(theCol, theRow, theSeed) == nullptr)
		return testing::AssertionFailure() << "no plant of seed " << int(theSeed) << " at " << theCol << ", " << theRow
										   << " after its packet and the cell were clicked";
	return testing::AssertionSuccess();
}

// Each pass asks theDone first, then checks the board, makes the move and steps the loop. As
// theDone comes before the board check, waiting for the board to leave can succeed.
testing::AssertionResult ModePlayTest::PlayUntil(const std::function<bool()>& theDone, int theMaxSteps,
	std::string_view theWhat, const std::function<void()>& theMove, int theEvery)
{
	Board* aBoard = App().board;
	FewerDrawnFrames aFewerDraws(App());
	UnrasterizedFrames aFramesUnseen;
	for (int aStep = 0; aStep < theMaxSteps; aStep++)
	{
		if (theDone())
			return testing::AssertionSuccess();
		if (App().board != aBoard)
			return testing::AssertionFailure() << "the board went while waiting for " << theWhat;
		// Moves are made only in play and with no dialog open. With theEvery at 10 they fall on
		// steps 0, 10, 20 and so on; it must not be 0 when a move is given, as it divides.
		if (theMove && aStep % theEvery == 0 && App().gameScene == APP_SCENE_PLAYING && App().GetDialogCount() == 0)
			theMove();
		if (!StepOnce())
			return testing::AssertionFailure() << "the main loop ended while waiting for " << theWhat;
	}
	// The loop asks before each step, so what the last step brought about is seen only here. With
	// theMaxSteps at 0 this is the one check made.
	if (theDone())
		return testing::AssertionSuccess();
	return testing::AssertionFailure() << "waited " << theMaxSteps << " main-loop steps for " << theWhat;
}

// Clicks at most one coin a call and tells whether it did; PlayUntil's repeated moves gather the
// rest. The test is a range over CoinType, so it depends on the order of that enum from
// COIN_SILVER_DOLLAR to COIN_SUN_LARGE.
bool ModePlayTest::CollectMoney()
{
	for (Coin& aCoin : TheBoard().coins)
		if (!aCoin.dead && !aCoin.isBeingCollected && aCoin.coinType >= COIN_SILVER_DOLLAR &&
			aCoin.coinType <= COIN_SUN_LARGE)
		{
			ClickCoin(aCoin);
			return true;
		}
	return false;
}

testing::AssertionResult ModePlayTest::PauseByEscape(const std::function<bool(NewOptionsDialog&)>& theLook)
{
	UnrasterizedFrames aFramesUnseen;
	PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
	if (auto r = StepUntil([&] { return App().GetDialog(VOVE_DIALOG_NEW_OPTIONS) != nullptr; }, 100,
			"in-level options after Escape");
		!r)
		return r;
	if (auto r = RunUpdates(3); !r)
		return r;
	auto* anOptions = dynamic_cast<NewOptionsDialog*>(App().GetDialog(VOVE_DIALOG_NEW_OPTIONS));
	if (anOptions == nullptr || anOptions->backToGameButton == nullptr)
		return testing::AssertionFailure() << "no options with a back button";
	// The verdict is kept and returned only after the dialog is closed, so the board is back in
	// play even when theLook says no. Without a theLook the options count as seen.
	const bool aSeen = !theLook || theLook(*anOptions);
	ClickMiddleOf(anOptions->backToGameButton);
	if (auto r = StepUntil([&] { return App().GetDialogCount() == 0 && App().gameScene == APP_SCENE_PLAYING; }, 100,
			"board back in play from the options");
		!r)
		return r;
	return aSeen ? testing::AssertionSuccess() : testing::AssertionFailure() << "the options looked otherwise";
}

// Flips the debug setting instead of setting it: a second call puts it back. It waits for a change
// from the value found, goes back through both dialogs and ends with the board in play.
testing::AssertionResult ModePlayTest::SwitchDeveloperKeys()
{
	UnrasterizedFrames aFramesUnseen;
	if (auto r = OpenBoardOptions(); !r)
		return r;
	auto* anOptions = dynamic_cast<NewOptionsDialog*>(App().GetDialog(VOVE_DIALOG_NEW_OPTIONS));
	if (auto r = ClickUntil(anOptions->extraOptionsButton, DialogOpen(VOVE_DIALOG_EXTRA_OPTIONS), "the extra options");
		!r)
		return r;
	auto* anExtra = dynamic_cast<ExtraOptionsDialog*>(App().GetDialog(VOVE_DIALOG_EXTRA_OPTIONS));
	const bool wasOn = App().mDebugKeysEnabled;
	if (auto r = ClickUntil(
			anExtra->debugModeBox, [&] { return App().mDebugKeysEnabled != wasOn; }, "the debug box switched");
		!r)
		return r;
	if (auto r = ClickUntil(anExtra->backButton, DialogOpen(VOVE_DIALOG_NEW_OPTIONS), "the options again"); !r)
		return r;
	// The options are looked up afresh after the trip through the extra options, not reached
	// through the pointer taken before it.
	anOptions = dynamic_cast<NewOptionsDialog*>(App().GetDialog(VOVE_DIALOG_NEW_OPTIONS));
	return ClickUntil(
		anOptions->backToGameButton,
		[&] { return App().GetDialogCount() == 0 && App().gameScene == APP_SCENE_PLAYING; }, "the board in play again");
}

// With a null theScreen the pixels go into a local and are dropped, leaving only whether the
// screen was presented.
testing::AssertionResult ModePlayTest::Look(std::vector<uint32_t>* theScreen)
{
	std::vector<uint32_t> aScreen;
	return PresentedScreen(1, theScreen != nullptr ? theScreen : &aScreen);
}

// theUpdates must not be negative: the cast would turn -1 into more than four billion updates.
testing::AssertionResult ModePlayTest::React(int theUpdates)
{
	UnrasterizedFrames aFramesUnseen;
	return RunUpdates(uint32_t(theUpdates));
}

// Gives the pixels row by row, clipped to the 800 by 600 screen, so the result can be smaller than
// the rectangle: x -10 with width 30 leaves 20 pixels a row. Pixels past the end of a short screen
// are read as 0, and a rectangle wholly outside gives an empty list.
std::vector<uint32_t> ModePlayTest::Crop(const std::vector<uint32_t>& theScreen, const Vorla::TRect<int>& theRect)
{
	std::vector<uint32_t> aPixels;
	for (int y = std::max(theRect.mY, 0); y < std::min(theRect.mY + theRect.mHeight, 600); y++)
		for (int x = std::max(theRect.mX, 0); x < std::min(theRect.mX + theRect.mWidth, 800); x++)
			aPixels.push_back(size_t(y * 800 + x) < theScreen.size() ? theScreen[size_t(y * 800 + x)] : 0u);
	return aPixels;
}

// Needs a board to be there, as the pointer is not checked; the helpers built on it share that
// condition.
Board& ModePlayTest::TheBoard()
{
	return *App().board;
}

int ModePlayTest::LiveRiriras()
{
	int aCount = 0;
	for (Ririra& aRirira : TheBoard().zombies)
		aCount += aRirira.IsDeadOrDying() ? 0 : 1;
	return aCount;
}

// Nearest means the smallest posX, the furthest left, in any row. On a tie the first one met is
// kept. An empty theWanted accepts all, and null means none matched.
Ririra* ModePlayTest::NearestRirira(const std::function<bool(const Ririra&)>& theWanted)
{
	Ririra* aNearest = nullptr;
	for (Ririra& aRirira : TheBoard().zombies)
		if (!aRirira.IsDeadOrDying() && (!theWanted || theWanted(aRirira)) &&
			(aNearest == nullptr || aRirira.posX < aNearest->posX))
			aNearest = &aRirira;
	return aNearest;
}

// SEED_NONE matches any plant. Where several share the cell, the first in the array's order is
// given, so name the seed to get a certain one.
Plant* ModePlayTest::PlantOn(int theCol, int theRow, SeedType theSeed)
{
	for (Plant& aPlant : TheBoard().plants)
		if (!aPlant.dead && aPlant.column == theCol && aPlant.row == theRow &&
			(theSeed == SEED_NONE || aPlant.seedType == theSeed))
			return &aPlant;
	return nullptr;
}

// Written for failure messages as type@x/row, such as "zombies 0@512/3". Only the dead are left
// out, so one that is still dying is listed here though LiveRiriras does not count it.
std::string ModePlayTest::ZombiesText()
{
	std::string aText = "zombies";
	for (Ririra& aRirira : TheBoard().zombies)
		if (!aRirira.dead)
			aText += " " + std::to_string(int(aRirira.ririraType)) + "@" + std::to_string(int(aRirira.posX)) + "/" +
				std::to_string(aRirira.row);
	return aText;
}

// Written as type+offset, such as "packets 3+0(ready) 5+120". The offset is shown because
// ReadyPacket refuses a packet whose offset is not 0.
std::string ModePlayTest::PacketsText()
{
	std::string aText = "packets";
	SeedBank& aBank = *TheBoard().seedBank;
	for (int i = 0; i < aBank.numPackets; i++)
	{
		SeedPacket& aPacket = aBank.seedPackets[i];
		aText += " " + std::to_string(int(aPacket.packetType)) + "+" + std::to_string(aPacket.offsetX) +
			(aPacket.CanPickUp() ? "(ready)" : "");
	}
	return aText;
}

int ModePlayTest::CountPlants(SeedType theSeed)
{
	int aCount = 0;
	for (Plant& aPlant : TheBoard().plants)
		aCount += !aPlant.dead && (theSeed == SEED_NONE || aPlant.seedType == theSeed) ? 1 : 0;
	return aCount;
}

Vorla::TPoint<int> ModePlayTest::Middle(Ririra& theRirira)
{
	const Vorla::TRect<int> aRect = theRirira.GetRiriraRect();
	return {aRect.mX + aRect.mWidth / 2, aRect.mY + aRect.mHeight / 2};
}

// The award must already lie on the board. It is clicked, the screens are stepped through, and the
// win is then looked for in the saved profile, so the saving is tested as well.
testing::AssertionResult ModePlayTest::CollectTheWin(GameMode theMode)
{
	Board* aBoard = App().board;
	if (aBoard == nullptr || !aBoard->HasLevelAwardDropped())
		return testing::AssertionFailure() << "no level award on the board";
	// The trophy's flight and the screens after it read no pixels.
	FewerDrawnFrames aFewerDraws(App());
	UnrasterizedFrames aFramesUnseen;
	auto aLeft = [&]
	{
		return App().board == nullptr &&
			(App().gameScene == APP_SCENE_AWARD_SCREEN || App().gameScene == APP_SCENE_CHALLENGE_SCREEN);
	};
	if (auto r = StepUntil(
			[&]
			{
				// The board is compared first because CoinOnBoard reads through it, and it goes
				// away during this wait. Once the trophy is being collected, CoinOnBoard no longer
				// gives it and the clicking stops.
				if (App().board == aBoard && App().GetDialogCount() == 0)
					if (Coin* anAward = CoinOnBoard(COIN_AWARD_TROPHY))
						ClickCoin(*anAward);
				return aLeft();
			},
			5000, "award or challenge screen after the won level");
		!r)
		return r;
	const uint32_t aRecord = SavedProfile().ChallengeRecord(theMode);
	if (aRecord == 0)
		return testing::AssertionFailure() << "the saved profile holds no win of mode " << int(theMode);
	return testing::AssertionSuccess();
}

// ---- The puzzles, the survival places, the adventure's levels and the gardens ----

testing::AssertionResult ModePlayTest::OpenAdventureLevel(int theLevel,
	const std::function<void(PlayerInfo&)>& theEdit, const char* theName)
{
	if (auto r = StartGame(); !r)
		return r;
	UnrasterizedFrames aFramesUnseen;
	auto anAtTheLevel = [&](PlayerInfo& thePlayer)
	{
		// Set before theEdit runs, so an edit that writes the level itself has the last word.
		thePlayer.level = theLevel;
		if (theEdit)
			theEdit(thePlayer);
	};
	if (auto r = ReturningPlayer(theName, anAtTheLevel); !r)
		return r;
	if (auto r = ReachMainMenu(); !r)
		return r;
	if (auto r = StepUntil([&] { return !AdventureTabletPoints().empty(); }, 3000, "the adventure tablet"); !r)
		return r;
	if (auto r = ClickAdventureTablet(); !r)
		return r;
	// Ends once the board exists, which can be before play begins; IntoPlay carries on from here.
	return StepUntil([&] { return App().board != nullptr && App().gameMode == GAME_MODE_ADVENTURE; }, 3000,
		"the board of adventure level " + std::to_string(theLevel));
}

// An id can be kept over main-loop steps where a pointer could outlive its zombie. Null means that
// the zombie is no longer there, which callers must check after each step.
Ririra* ModePlayTest::RiriraById(unsigned theId)
{
	return TheBoard().zombies.DataArrayTryToGet(theId);
}

Plant* ModePlayTest::PlantById(unsigned theId)
{
	return TheBoard().plants.DataArrayTryToGet(theId);
}

unsigned ModePlayTest::IdOfRirira(Ririra& theRirira)
{
	return TheBoard().zombies.DataArrayGetID(&theRirira);
}

unsigned ModePlayTest::IdOfPlant(Plant& thePlant)
{
	return TheBoard().plants.DataArrayGetID(&thePlant);
}

// Waits for a matching zombie on the board with posX strictly below theLeftOf and gives its id,
// not a pointer, for use over later steps. theWanted is called without a check for empty, unlike
// in NearestRirira, and theId must not be null; it is written only when one is found.
testing::AssertionResult ModePlayTest::ARiriraOnTheLawn(const std::function<bool(const Ririra&)>& theWanted,
	unsigned* theId, int theMaxSteps, float theLeftOf)
{
	auto aFound = [&]
	{
		for (Ririra& aRirira : TheBoard().zombies)
			if (!aRirira.IsDeadOrDying() && aRirira.IsOnBoard() && aRirira.posX < theLeftOf && theWanted(aRirira))
			{
				*theId = IdOfRirira(aRirira);
				return true;
			}
		return false;
	};
	if (auto r = PlayUntil(aFound, theMaxSteps, "the zombie on the lawn", [this] { CollectMoney(); }); !r)
		return r << " (wave " << TheBoard().currentWave << " of " << TheBoard().numWaves << ", " << ZombiesText()
				 << ")";
	return testing::AssertionSuccess();
}

// Measures by the lowest posX reached, so a zombie pushed back to the right keeps the distance it
// had made. From 700 with theDistance 50, the wait is over at 650.
testing::AssertionResult ModePlayTest::WalksTowardTheHouse(unsigned theId, float theDistance, int theMaxSteps)
{
	if (RiriraById(theId) == nullptr)
		return testing::AssertionFailure() << "no zombie " << theId;
	const float aStart = RiriraById(theId)->posX;
	float aLeast = aStart;
	auto aWalked = [&]
	{
		Ririra* aRirira = RiriraById(theId);
		// A zombie that dies ends the wait early; the check after it then decides by the distance
		// made so far.
		if (aRirira == nullptr || aRirira->IsDeadOrDying())
			return true;
		aLeast = std::min(aLeast, aRirira->posX);
		return aStart - aLeast >= theDistance;
	};
	if (auto r = PlayUntil(aWalked, theMaxSteps, "the zombie's walk", [this] { CollectMoney(); }); !r)
		return r << " (it walked " << aStart - aLeast << " px)";
	if (aStart - aLeast < theDistance)
		return testing::AssertionFailure() << "the zombie went after walking " << aStart - aLeast << " px";
	return testing::AssertionSuccess();
}

// The pointers lead to the board's own items, not to copies, so use them before stepping the game
// further.
std::vector<GridItem*> ModePlayTest::GridItemsOf(GridItemType theType)
{
	std::vector<GridItem*> anItems;
	for (GridItem& anItem : TheBoard().gridItems)
		if (!anItem.dead && anItem.gridItemType == theType)
			anItems.push_back(&anItem);
	return anItems;
}

// Gives the label only while its display time runs; an empty string means that no advice is on
// show.
std::string ModePlayTest::AdviceShown()
{
	const MessageWidget* anAdvice = TheBoard().advice;
	if (anAdvice == nullptr || anAdvice->displayTime <= 0)
		return "";
	return anAdvice->label;
}

void ModePlayTest::RightClickBoard(int theBoardX, int theBoardY)
{
	const int x = TheBoard().mX + theBoardX;
	const int y = TheBoard().mY + theBoardY;
	PushMouseMove(x, y);
	PushMouseButtonEvent(App().mWindow, SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_RIGHT);
	PushMouseButtonEvent(App().mWindow, SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_RIGHT);
	TakeEvents();
}

namespace
{

// Whether a pixel has the fog's light grey: its channels close together and bright.
bool FogGrey(uint32_t thePixel)
{
	// Red, green and blue are taken from the low 24 bits; the top byte is ignored.
	const int r = int((thePixel >> 16) & 0xFF);
	const int g = int((thePixel >> 8) & 0xFF);
	const int b = int(thePixel & 0xFF);
	// Red 200, green 190, blue 180 passes, with a minimum of 180 and a spread of 20. Red 200,
	// green 150, blue 145 fails, as its spread is 55.
	return std::min({r, g, b}) > 140 && std::max({r, g, b}) - std::min({r, g, b}) < 50;
}

} // namespace

testing::AssertionResult ModePlayTest::FogOverTheRightColumns(const std::string& thePictureName)
{
	std::vector<uint32_t> aScreen;
	if (auto r = Look(&aScreen); !r)
		return r;
	// Written before the shares are judged, so the picture is there for a failed check too.
	WriteReviewPicture(aScreen, thePictureName);
	Board& aBoard = TheBoard();
	// The share in percent of the fog's pixels over columns theFirst to theLast of the two rows
	// at the top, where no message lies.
	auto aFogShare = [&](int theFirst, int theLast)
	{
		const int x = aBoard.mX + aBoard.GridToPixelX(theFirst, 0);
		const int y = aBoard.mY + aBoard.GridToPixelY(0, 0);
		// The strip runs from the left edge of the first column to 80 pixels past the left edge of
		// the last, which takes in the last column whole.
		const std::vector<uint32_t> aPixels = Crop(aScreen,
			Vorla::TRect<int>(x, y, aBoard.GridToPixelX(theLast, 0) + 80 - aBoard.GridToPixelX(theFirst, 0),
				aBoard.GridToPixelY(0, 2) - aBoard.GridToPixelY(0, 0)));
		const long aFog = std::count_if(aPixels.begin(), aPixels.end(), FogGrey);
		// An empty crop gives 0 in place of a division by zero. The percentage is rounded down: 19
		// pixels in 1000 count as 1, which the left columns are still allowed.
		return aPixels.empty() ? 0 : int(aFog * 100 / long(aPixels.size()));
	};
	const int aLeft = aFogShare(0, 2);
	// The column given by LeftFogColumn is itself left out: if it is 4, columns 5 to 8 are
	// measured.
	const int aRight = aFogShare(aBoard.LeftFogColumn() + 1, 8);
	if (aLeft > 1 || aRight < 10)
		return testing::AssertionFailure() << "the fog shows on " << aLeft << "% of the left columns and " << aRight
										   << "% of the right ones";
	return testing::AssertionSuccess();
}

// A refusal takes three things: no plant is added anywhere on the board, the packet stays in hand,
// and a right click puts it down. The last also leaves the cursor empty for the test's next move.
testing::AssertionResult ModePlayTest::RefusedOn(SeedType theSeed, int theCol, int theRow)
{
	if (auto r = PlayUntil([&] { return ReadyPacket(theSeed) >= 0; }, 20000,
			"a ready packet of seed " + std::to_string(int(theSeed)), [&] { CollectMoney(); });
		!r)
		return r;
	ClickBankPacket(ReadyPacket(theSeed));
	const int aPlants = CountPlants();
	ClickCell(theCol, theRow);
	if (CountPlants() != aPlants)
		return testing::AssertionFailure() << "seed " << int(theSeed) << " was planted at " << theCol << ", " << theRow;
	if (TheBoard().cursorObject->cursorType != HELD_BANK_PLANT)
		return testing::AssertionFailure() << "the refused packet is not held";
	RightClickBoard(TheBoard().GridToPixelX(theCol, theRow) + 40, TheBoard().GridToPixelY(theCol, theRow) + 50);
	if (TheBoard().cursorObject->cursorType != HELD_NOTHING)
		return testing::AssertionFailure() << "a right click kept the refused packet";
	return testing::AssertionSuccess();
}

testing::AssertionResult ModePlayTest::OpenTheGarden(const std::function<void(PlayerInfo&)>& theEdit)
{
	if (auto r = StartGame(); !r)
		return r;
	// The clock is set before the profile is made and the garden opened, so both happen at
	// kGardenNow.
	mClock.SetWallSeconds(kGardenNow);
	UnrasterizedFrames aFramesUnseen;
	auto aGardener = [&](PlayerInfo& thePlayer)
	{
		thePlayer.level = 1;
		thePlayer.finishedAdventure = 1;
		// Called without a check for empty, so a callable edit must be given. It runs last and can
		// override the two fields above.
		theEdit(thePlayer);
	};
	if (auto r = ReturningPlayer("Ann", aGardener); !r)
		return r;
	if (auto r = ReachMainMenu(); !r)
		return r;
	GameSelector* aMenu = App().gameSelector;
	std::vector<Vorla::TPoint<int>> aPoints;
	if (auto r = StepUntil(
			[&]
			{
				if (aMenu->zenGardenButton->mVisible)
					aPoints = VisiblePoints(aMenu->zenGardenButton);
				return !aPoints.empty();
			},
			3000, "the zen garden's button");
		!r)
		return r;
	// The wait succeeds only with points in hand, so the index is valid; of 5 points, number 2
	// counted from 0 is taken.
	ClickNow(aPoints[aPoints.size() / 2].mX, aPoints[aPoints.size() / 2].mY);
	return StepUntil(
		[&]
		{
			return App().board != nullptr && App().gameMode == GAME_MODE_ZEN_GARDEN &&
				App().gameScene == APP_SCENE_PLAYING;
		},
		3000, "the zen garden in play");
}

// Made for use inside the edit given to OpenTheGarden. The first record is reset to its defaults
// and the count set to 1; later records keep their contents. The reference leads into thePlayer,
// so further changes through it reach the profile, and it must not be kept longer than the profile
// lives.
PottedPlant& ModePlayTest::PotTheOnlyPlant(PlayerInfo& thePlayer, SeedType theSeed, int theX, int theY)
{
	PottedPlant& aRecord = thePlayer.pottedPlants[0];
	aRecord = PottedPlant();
	aRecord.seedType = theSeed;
	aRecord.whichGarden = GARDEN_MAIN;
	aRecord.gridX = theX;
	aRecord.gridY = theY;
	thePlayer.numPottedPlants = 1;
	return aRecord;
}

} // namespace TarvonTest
