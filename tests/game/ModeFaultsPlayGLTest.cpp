// Modes as a player meets them on the drawn stand-in set, the one the game ships: the program
// started with its window and GL renderer, dummy audio and the manual clock, each mode reached
// through the menu, the challenge pages or the adventure's tablet and played with platform clicks
// and keys only: a broken vase's packet shows its plant, a falling packet is caught where it is
// drawn, whack-a-zombie's Escape keeps the hammer, the slot machine's line reads on the lawn, and
// the zombies' win on the roof's last level ends as everywhere.
#include "game/VoveApp.h"

#include "framework/Checkbox.h"
#include "framework/Font.h"
#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/widget/ExtraOptionsDialog.h"
#include "game/widget/GameButton.h"
#include "game/widget/NewOptionsDialog.h"
#include "game/widget/VoveDialog.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/TextContrastTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"
#include "tests/tools/ArtColors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace TarvonTest
{
namespace
{

// Every plant a vase of the vase-breaking levels holds.
constexpr SeedType kVasePlants[] = { PEASHOOTER, SNOW_PEA, SQUASH, REPEATER_LEFT, WALL_NUT, POTATO_MINE, HYPNO_SHROOM,
	PUFF_SHROOM, PUMPKIN, MAGNET_SHROOM, TALL_NUT, THREEPEATER, TORCHWOOD, SPIKEWEED, PLANTERN };

class ModeFaultsPlayGLTest : public WholeGameTest
{
protected:
	ModeFaultsPlayGLTest() { UseStandInArtSet(mResDir); }

	// A returning player with the puzzles open: the puzzle page's button of theMode, up to its
	// vases in play once Revid Zuzo's lines have been clicked through.
	testing::AssertionResult EnterPuzzle(GameMode theMode)
	{
		if (auto r = StartGame(); !r)
			return r;
		UnrasterizedFrames aFramesUnseen;
		if (auto r = ReturningPlayer("Ann", [](PlayerInfo& p) {
				p.level = 1;
				p.hasUnlockedPuzzles = 1;
			});
			!r)
			return r;
		if (auto r = ReachMainMenu(); !r)
			return r;
		if (auto r = StepUntil([&] { return mApp->gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu open");
			!r)
			return r;
		if (auto r = OpenChallengePage(CHALLENGE_PAGE_PUZZLE); !r)
			return r;
		if (auto r = StartChallenge(theMode); !r)
			return r;
		return StepUntil(
			[&] {
				if (mApp->crazyZuzoMessageIndex != -1 && mApp->mUpdateCount % 50 == 0)
					PushClick(400, 300);
				return mApp->gameScene == APP_SCENE_PLAYING;
			},
			20000, "the vases in play");
	}

	std::vector<GridItem*> SeedVases()
	{
		std::vector<GridItem*> aVases;
		for (GridItem& anItem : mApp->board->gridItems)
			if (!anItem.dead && anItem.gridItemType == GRIDITEM_SCARY_POT && anItem.scaryPotType == SCARY_POT_SEED)
				aVases.push_back(&anItem);
		return aVases;
	}

	// The usable packets lying on the vove, not held, in the order they came.
	std::vector<Coin*> LyingPackets()
	{
		std::vector<Coin*> aPackets;
		for (Coin& aCoin : mApp->board->coins)
			if (!aCoin.dead && !aCoin.isBeingCollected && aCoin.coinType == COIN_USABLE_SEEDS)
				aPackets.push_back(&aCoin);
		std::sort(aPackets.begin(), aPackets.end(), [](const Coin* a, const Coin* b) { return a->coinAge > b->coinAge; });
		return aPackets;
	}
};

// The pixels of a packet's plant window, drawn with its corner at (theLeft, theTop) on
// theScreen, that differ plainly from the empty packet's own picture there: the plant's figure.
int FigurePixels(const std::vector<uint32_t>& theScreen, int theLeft, int theTop)
{
	auto* aSeeds = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_SEEDS);
	if (aSeeds == nullptr)
		return 0;
	// The plain packet's column of the packet picture.
	const int aCelLeft = 2 * (aSeeds->mWidth / 9);
	int aCount = 0;
	for (int y = 6; y < 50; y++)
		for (int x = 4; x < 46; x++)
		{
			const int aScreenX = theLeft + x;
			const int aScreenY = theTop + y;
			if (aScreenX < 0 || aScreenX >= 800 || aScreenY < 0 || aScreenY >= 600)
				continue;
			const uint32_t anEmpty = aSeeds->GetBits()[y * aSeeds->mWidth + aCelLeft + x];
			const uint32_t aShown = theScreen[size_t(aScreenY) * 800 + size_t(aScreenX)];
			int aMost = 0;
			for (int aShift : { 0, 8, 16 })
				aMost = std::max(aMost, std::abs(int((anEmpty >> aShift) & 0xFF) - int((aShown >> aShift) & 0xFF)));
			aCount += aMost > 40 ? 1 : 0;
		}
	return aCount;
}

TEST_F(ModeFaultsPlayGLTest, APacketFromABrokenVaseShowsItsPlantInsideThePacketForEveryPlantAVaseHolds)
{
	ASSERT_TRUE(EnterPuzzle(GAME_MODE_SCARY_POTTER_1));
	Board& aBoard = *mApp->board;
	std::vector<GridItem*> aVases = SeedVases();
	ASSERT_GE(aVases.size(), std::size(kVasePlants));
	// Row by row from the top, left to right: a packet lies in its own cell and the top of the
	// cell below, never where the next click goes.
	std::sort(aVases.begin(), aVases.end(), [](const GridItem* a, const GridItem* b) {
		return a->gridY != b->gridY ? a->gridY < b->gridY : a->gridX < b->gridX;
	});
	// The seed vases hold every plant a vase of any layout holds, one each; the others stay shut.
	for (size_t i = 0; i < std::size(kVasePlants); i++)
		aVases[i]->seedType = kVasePlants[i];
	for (size_t i = 0; i < std::size(kVasePlants); i++)
	{
		const GridItem& aVase = *aVases[i];
		SCOPED_TRACE(std::string("seed ") + std::to_string(int(kVasePlants[i])) + " in cell " +
			std::to_string(aVase.gridX) + "," + std::to_string(aVase.gridY));
		const int aPacketsBefore = int(LyingPackets().size());
		ClickCell(aVase.gridX, aVase.gridY);
		ASSERT_EQ(aBoard.challenge->state, CHALLENGE_STATE_SCARY_POTTER_MALLET);
		Coin* aPacket = nullptr;
		{
			UnrasterizedFrames aFramesUnseen;
			FewerDrawnFrames aFewerDraws(*mApp);
			ASSERT_TRUE(StepUntil(
				[&] {
					const std::vector<Coin*> aPackets = LyingPackets();
					aPacket = int(aPackets.size()) > aPacketsBefore ? aPackets.back() : nullptr;
					return aPacket != nullptr && aPacket->hitGround;
				},
				3000, "the vase's packet on the ground"));
		}
		ASSERT_EQ(aPacket->usableSeedType, kVasePlants[i]);
		std::vector<uint32_t> aScreen;
		ASSERT_TRUE(PresentedScreen(1, &aScreen));
		WriteReviewPicture(aScreen, "vase-packet-" + std::to_string(int(kVasePlants[i])));
		// Of the window's 42 x 44 pixels the plant covers a part (the flat spikes the least).
		EXPECT_GT(FigurePixels(aScreen, aBoard.mX + int(aPacket->posX), aBoard.mY + int(aPacket->posY)), 100);
	}
	mApp->Shutdown();
}

// The packets' paper on a screen: light and warm, unlike the fog's and the rain's grey.
bool IsPacketPaper(uint32_t thePixel)
{
	const Rgb c = RgbOf(thePixel);
	return IsParchment(thePixel) && c.r > c.b + 30;
}

// The boxes of the packets a screen shows: the bounds of each patch of paper of a packet's size.
std::vector<Vorla::TRect<int>> PacketsOnScreen(const std::vector<uint32_t>& theScreen)
{
	std::vector<uint8_t> aSeen(theScreen.size(), 0);
	std::vector<Vorla::TRect<int>> aBoxes;
	std::vector<int> aStack;
	for (int aStart = 0; aStart < int(theScreen.size()); aStart++)
	{
		if (aSeen[size_t(aStart)] || !IsPacketPaper(theScreen[size_t(aStart)]))
			continue;
		int aLeft = 800, aTop = 600, aRight = -1, aBottom = -1;
		aSeen[size_t(aStart)] = 1;
		aStack.assign(1, aStart);
		while (!aStack.empty())
		{
			const int i = aStack.back();
			aStack.pop_back();
			const int x = i % 800;
			const int y = i / 800;
			aLeft = std::min(aLeft, x);
			aRight = std::max(aRight, x);
			aTop = std::min(aTop, y);
			aBottom = std::max(aBottom, y);
			for (const int j : { x > 0 ? i - 1 : -1, x < 799 ? i + 1 : -1, i - 800, i + 800 })
				if (j >= 0 && j < int(theScreen.size()) && !aSeen[size_t(j)] && IsPacketPaper(theScreen[size_t(j)]))
				{
					aSeen[size_t(j)] = 1;
					aStack.push_back(j);
				}
		}
		aBoxes.emplace_back(aLeft, aTop, aRight - aLeft + 1, aBottom - aTop + 1);
	}
	// A packet's plant and its cost box part its paper into patches one above the other; the
	// patches of one packet make one box.
	for (bool aMerged = true; aMerged;)
	{
		aMerged = false;
		for (size_t i = 0; i < aBoxes.size() && !aMerged; i++)
			for (size_t j = i + 1; j < aBoxes.size() && !aMerged; j++)
			{
				const Vorla::TRect<int>& a = aBoxes[i];
				const Vorla::TRect<int>& b = aBoxes[j];
				const bool aSameColumn = a.mX < b.mX + b.mWidth && b.mX < a.mX + a.mWidth;
				const bool aNear = a.mY <= b.mY + b.mHeight + 8 && b.mY <= a.mY + a.mHeight + 8;
				if (!aSameColumn || !aNear)
					continue;
				const int aLeft = std::min(a.mX, b.mX);
				const int aTop = std::min(a.mY, b.mY);
				aBoxes[i] = Vorla::TRect<int>(aLeft, aTop, std::max(a.mX + a.mWidth, b.mX + b.mWidth) - aLeft,
					std::max(a.mY + a.mHeight, b.mY + b.mHeight) - aTop);
				aBoxes.erase(aBoxes.begin() + long(j));
				aMerged = true;
			}
	}
	// A packet's paper is some 40 across and 60 down; a card or a label elsewhere is not.
	std::erase_if(aBoxes, [](const Vorla::TRect<int>& theBox) {
		return theBox.mWidth < 30 || theBox.mWidth > 60 || theBox.mHeight < 45 || theBox.mHeight > 80;
	});
	return aBoxes;
}

// A packet falling in the seed shower, clicked where the screen shows it, is held, and planted
// on a cell it may go to.
TEST_F(ModeFaultsPlayGLTest, ASeedShowerPacketClickedWhereItIsDrawnIsHeldAndPlanted)
{
	ASSERT_TRUE(StartGame());
	{
		UnrasterizedFrames aFramesUnseen;
		ASSERT_TRUE(EnterMiniGame("Ann", GAME_MODE_ITS_RAINING_SEEDS));
		ASSERT_TRUE(StepUntil([&] { return mApp->gameScene == APP_SCENE_PLAYING; }, 20000, "the seed shower in play"));
	}
	Board& aBoard = *mApp->board;
	auto aFalling = [&] {
		for (Coin& aCoin : aBoard.coins)
			if (!aCoin.dead && aCoin.coinType == COIN_USABLE_SEEDS && !aCoin.hitGround && aCoin.posY > 120.0f)
				return true;
		return false;
	};
	{
		UnrasterizedFrames aFramesUnseen;
		ASSERT_TRUE(StepUntil(aFalling, 3000, "a packet falling onto the lawn"));
	}
	std::vector<uint32_t> aScreen;
	ASSERT_TRUE(PresentedScreen(1, &aScreen));
	WriteReviewPicture(aScreen, "seed-shower-falling");
	const std::vector<Vorla::TRect<int>> aPackets = PacketsOnScreen(aScreen);
	ASSERT_FALSE(aPackets.empty()) << "no packet on the screen";
	// The highest packet on the screen has fallen least: it is still in the air.
	const Vorla::TRect<int> aShown = *std::min_element(aPackets.begin(), aPackets.end(),
		[](const Vorla::TRect<int>& a, const Vorla::TRect<int>& b) { return a.mY < b.mY; });
	ClickNow(aShown.mX + aShown.mWidth / 2, aShown.mY + aShown.mHeight / 2);
	ASSERT_EQ(aBoard.cursorObject->cursorType, HELD_COIN_PLANT)
		<< "the click at " << aShown.mX + aShown.mWidth / 2 << "," << aShown.mY + aShown.mHeight / 2;
	Coin* aHeld = aBoard.coins.DataArrayTryToGet(aBoard.cursorObject->coinId);
	ASSERT_NE(aHeld, nullptr);
	EXPECT_FALSE(aHeld->hitGround) << "the packet clicked had landed";
	const SeedType aSeed = aBoard.cursorObject->seedType;

	// A cell the held plant may go to, clicked: the plant grows there and the packet is used up.
	int aCol = -1, aRow = -1;
	for (int c = 0; c < 9 && aCol < 0; c++)
		for (int r = 0; r < 6 && aCol < 0; r++)
			if (aBoard.CanPlantAt(c, r, aSeed) == PLANTING_OK)
			{
				aCol = c;
				aRow = r;
			}
	ASSERT_GE(aCol, 0) << "no cell for seed " << int(aSeed);
	const int aBefore = aBoard.CountPlantByType(aSeed);
	ClickCell(aCol, aRow);
	EXPECT_EQ(aBoard.CountPlantByType(aSeed), aBefore + 1) << "seed " << int(aSeed);
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_NOTHING);
	ASSERT_TRUE(RunUpdates(2));
	EXPECT_EQ(aBoard.coins.DataArrayTryToGet(aBoard.cursorObject->coinId), nullptr);
	mApp->KillBoard();
	mApp->Shutdown();
}

// Escape gives back what the cursor holds before it opens the options, and in whack-a-zombie the
// cursor always holds the hammer, which comes straight back to it: there only the menu button
// opens the options.
TEST_F(ModeFaultsPlayGLTest, InWhackAZombieEscapeGivesTheHammerBackAndOnlyTheMenuButtonOpensTheOptions)
{
	ASSERT_TRUE(StartGame());
	{
		UnrasterizedFrames aFramesUnseen;
		ASSERT_TRUE(PlayMiniGame("Ann", GAME_MODE_WHACK_A_RIRIRA));
	}
	Board& aBoard = *mApp->board;
	ASSERT_TRUE(RunUpdates(20));
	ASSERT_EQ(aBoard.cursorObject->cursorType, HELD_HAMMER);
	PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
	TakeEvents();
	ASSERT_TRUE(RunUpdates(5));
	EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_HAMMER);
	EXPECT_FALSE(aBoard.paused);

	const GameButton* aMenu = aBoard.menuButton;
	ASSERT_NE(aMenu, nullptr);
	PushClick(aMenu->x + aMenu->width / 2, aMenu->y + aMenu->height - 10);
	EXPECT_TRUE(StepUntil([&] { return mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS) != nullptr; }, 200, "the options"));
	mApp->KillBoard();
	mApp->Shutdown();
}

// The slot machine's yellow line under its reels, drawn on the lawn under the play field, at the
// brightest of its pulse: its letters read against the lawn and the hedge behind them.
TEST_F(ModeFaultsPlayGLTest, TheSlotMachinesResultLineReadsOnTheLawn)
{
	ASSERT_TRUE(StartGame());
	{
		UnrasterizedFrames aFramesUnseen;
		ASSERT_TRUE(PlayMiniGame("Ann", GAME_MODE_SLOT_MACHINE));
		// Past the "Ready, set, plant!" words.
		ASSERT_TRUE(RunUpdates(300));
	}
	Board& aBoard = *mApp->board;
	Challenge& aRules = *aBoard.challenge;
	const Vorla::TRect<int> aHandle = aRules.SlotMachineGetHandleRect();
	ClickNow(aBoard.mX + aHandle.mX + aHandle.mWidth / 2, aBoard.mY + aHandle.mY + aHandle.mHeight / 2);
	ASSERT_EQ(aRules.state, CHALLENGE_STATE_SLOT_MACHINE_ROLLING);
	{
		UnrasterizedFrames aFramesUnseen;
		ASSERT_TRUE(StepUntil([&] { return aRules.state != CHALLENGE_STATE_SLOT_MACHINE_ROLLING; }, 2000, "the reels' stop"));
		// The result, or the machine's call to spin again.
		ASSERT_TRUE(StepUntil(
			[&] { return aBoard.advice->style == MESSAGE_STYLE_SLOT_MACHINE && aBoard.advice->displayTime > 0; }, 2000,
			"the machine's line"));
	}
	MessageWidget& aLine = *aBoard.advice;
	Vorla::_Font* aFont = Vorla::FONT_HOUSEOFTERROR16;
	ASSERT_NE(aFont, nullptr);
	// The game held still while the screens are read.
	aBoard.paused = true;
	const int aDisplayTime = aLine.displayTime;
	aLine.displayTime = 0;
	const std::vector<uint32_t> aWithout = ReadScreen(mApp->mWidgetManager);
	aLine.displayTime = aDisplayTime;
	// The line's alpha pulses with the board's counter; its brightest over one pulse.
	const int aCounter = aBoard.mainCounter;
	double aBest = 0.0;
	for (int i = 0; i < 75; i += 5)
	{
		aBoard.mainCounter = aCounter + i;
		const std::vector<uint32_t> aWith = ReadScreen(mApp->mWidgetManager);
		const double aContrast = TextContrast(aWith, aWithout, 0, 93 - aFont->GetAscent(), 800, aFont->GetHeight());
		if (aContrast > aBest)
		{
			aBest = aContrast;
			WriteReviewPicture(aWith, "slot-machine-line");
		}
	}
	aBoard.mainCounter = aCounter;
	aBoard.paused = false;
	EXPECT_GE(aBest, NeededContrast(aFont->GetHeight())) << aLine.label;
	mApp->KillBoard();
	mApp->Shutdown();
}

class LastLevelPlayGLTest : public ModeFaultsPlayGLTest
{
protected:
	// A returning player at the last level: the adventure's tablet, up to its play once Revid
	// Zuzo's lines have been clicked through.
	testing::AssertionResult EnterTheLastLevel()
	{
		if (auto r = StartGame(); !r)
			return r;
		UnrasterizedFrames aFramesUnseen;
		if (auto r = ReturningPlayer("Ann", [](PlayerInfo& p) { p.level = 50; }); !r)
			return r;
		if (auto r = ReachMainMenu(); !r)
			return r;
		if (auto r = StepUntil([&] { return !AdventureTabletPoints().empty(); }, 3000, "the adventure's tablet"); !r)
			return r;
		PushWindowFocus();
		if (auto r = ClickAdventureTablet(); !r)
			return r;
		return UntilPlay();
	}

	// Steps through an intro, Revid Zuzo's lines clicked through, until the level is in play.
	testing::AssertionResult UntilPlay()
	{
		UnrasterizedFrames aFramesUnseen;
		return StepUntil(
			[&] {
				if (mApp->crazyZuzoMessageIndex != -1 && mApp->mUpdateCount % 50 == 0)
					PushClick(400, 300);
				return mApp->gameScene == APP_SCENE_PLAYING;
			},
			30000, "the level in play");
	}

	// With no plant in its way the level's zombie walks on to the house.
	testing::AssertionResult UntilTheZombiesWin()
	{
		UnrasterizedFrames aFramesUnseen;
		FewerDrawnFrames aFewerDraws(*mApp);
		return StepUntil([&] { return mApp->gameScene == APP_SCENE_RIRIRAS_WON; }, 60000, "the zombies-won scene");
	}

	// A click on theWidget where it shows, then steps until theDone holds.
	testing::AssertionResult ClickUntil(Vorla::Widget* theWidget, const std::function<bool()>& theDone,
		std::string_view theWhat)
	{
		if (theWidget == nullptr)
			return testing::AssertionFailure() << "no widget for " << theWhat;
		const std::vector<Vorla::TPoint<int>> aPoints = VisiblePoints(theWidget);
		if (aPoints.empty())
			return testing::AssertionFailure() << "nothing to click for " << theWhat;
		PushClick(aPoints[aPoints.size() / 2].mX, aPoints[aPoints.size() / 2].mY);
		if (auto r = StepUntil(theDone, 200, theWhat); !r)
			return r;
		return RunUpdates(3);
	}

	// From the board in play: its menu button, the options' extra options and their debug box,
	// then back through both dialogs to the game.
	testing::AssertionResult SwitchTheDebugModeOn()
	{
		auto aDialogOpen = [&](int theId) { return [this, theId] { return mApp->GetDialog(theId) != nullptr; }; };
		const GameButton* aMenu = mApp->board->menuButton;
		PushClick(aMenu->x + aMenu->width / 2, aMenu->y + aMenu->height - 10);
		if (auto r = StepUntil(aDialogOpen(VOVE_DIALOG_NEW_OPTIONS), 200, "the options"); !r)
			return r;
		if (auto r = RunUpdates(3); !r)
			return r;
		auto* anOptions = dynamic_cast<NewOptionsDialog*>(mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS));
		if (auto r = ClickUntil(anOptions->extraOptionsButton, aDialogOpen(VOVE_DIALOG_EXTRA_OPTIONS), "the extra options");
			!r)
			return r;
		auto* anExtra = dynamic_cast<ExtraOptionsDialog*>(mApp->GetDialog(VOVE_DIALOG_EXTRA_OPTIONS));
		if (auto r = ClickUntil(anExtra->debugModeBox, [&] { return mApp->debugMode; }, "the debug mode"); !r)
			return r;
		if (auto r = ClickUntil(anExtra->backButton, aDialogOpen(VOVE_DIALOG_NEW_OPTIONS), "the options again"); !r)
			return r;
		anOptions = dynamic_cast<NewOptionsDialog*>(mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS));
		return ClickUntil(anOptions->backToGameButton, [&] { return mApp->GetDialogCount() == 0; }, "the game again");
	}
};

// On the roof's last level the one zombie that reaches the house ends the level as everywhere:
// clicks while it walks in change nothing, the note and the game-over dialog come and its retry
// starts the level again. Only in the debug mode, which a player switches in the extra options,
// does a click while the zombies win end the level at once and start it again from its intro,
// with no note and no dialog.
TEST_F(LastLevelPlayGLTest, AZombieInTheHouseEndsTheLastLevelWithTheGameOverDialogAndOnlyInTheDebugModeAClickRestartsIt)
{
	ASSERT_TRUE(EnterTheLastLevel());
	ASSERT_EQ(mApp->board->level, 50);
	ASSERT_TRUE(UntilTheZombiesWin());
	EXPECT_EQ(mApp->boardOutcome, BOARD_OUTCOME_LOST);
	for (int aClick = 0; aClick < 3; aClick++)
	{
		ASSERT_TRUE(RunUpdates(100));
		ClickNow(400, 300);
		ASSERT_EQ(mApp->gameScene, APP_SCENE_RIRIRAS_WON) << "click " << aClick;
	}
	{
		UnrasterizedFrames aFramesUnseen;
		ASSERT_TRUE(StepUntil([&] { return mApp->GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr; }, 20000,
			"the game-over dialog"));
	}
	EXPECT_EQ(mApp->boardOutcome, BOARD_OUTCOME_LOST);
	EXPECT_FALSE(mApp->board->HasLevelAwardDropped());
	auto* aGameOver = dynamic_cast<VoveDialog*>(mApp->GetDialog(VOVE_DIALOG_GAME_OVER));
	ASSERT_NE(aGameOver, nullptr);
	ASSERT_TRUE(ClickUntil(aGameOver->firstButton, [&] { return mApp->gameScene == APP_SCENE_LEVEL_INTRO; }, "the retry"));
	ASSERT_TRUE(UntilPlay());

	ASSERT_TRUE(SwitchTheDebugModeOn());
	ASSERT_TRUE(UntilTheZombiesWin());
	ASSERT_TRUE(RunUpdates(2));
	ClickNow(400, 300);
	EXPECT_EQ(mApp->gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_GAME_OVER), nullptr);
	ASSERT_NE(mApp->board, nullptr);
	EXPECT_EQ(mApp->board->level, 50);
	mApp->KillBoard();
	mApp->Shutdown();
}

} // namespace
} // namespace TarvonTest
