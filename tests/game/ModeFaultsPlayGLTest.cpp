// Modes as a player meets them on the drawn stand-in set, the one the game ships: the program
// started with its window and GL renderer, dummy audio and the manual clock, each mode reached
// through the menu, the challenge pages or the adventure's tablet and played with platform clicks
// and keys only: a broken vase's packet shows its plant, a falling packet is caught where it was
// seen a reaction later, whack-a-zombie's Escape keeps the hammer, the slot machine's line reads
// on the lawn, and the zombies' win on the roof's last level ends as everywhere.
#include "game/VoveApp.h"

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
#include "game/widget/GameButton.h"
#include "game/widget/VoveDialog.h"
#include "tests/game/TextContrastTestKit.h"
#include "tests/game/ModePlayTestKit.h"
#include "tests/support/ReviewPicture.h"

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

class ModeFaultsPlayGLTest : public ModePlayTest
{
protected:
	std::vector<GridItem*> SeedVases()
	{
		std::vector<GridItem*> aVases;
		for (GridItem* aVase : GridItemsOf(GRIDITEM_SCARY_POT))
			if (aVase->scaryPotType == SCARY_POT_SEED)
				aVases.push_back(aVase);
		return aVases;
	}

	// The usable packets lying on the vove, not held, in the order they came.
	std::vector<Coin*> LyingPackets()
	{
		std::vector<Coin*> aPackets;
		for (Coin& aCoin : App().board->coins)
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
	ASSERT_TRUE(PlayMode(GAME_MODE_SCARY_POTTER_1));
	Board& aBoard = *App().board;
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
			FewerDrawnFrames aFewerDraws(App());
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
	App().Shutdown();
}

// A packet falling in the seed shower, found in the presented picture and clicked a reaction later
// where it was seen, is held, and planted on a cell it may go to.
TEST_F(ModeFaultsPlayGLTest, ASeedShowerPacketClickedWhereItWasSeenIsHeldAndPlanted)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_ITS_RAINING_SEEDS));
	Board& aBoard = TheBoard();
	SeedType aSeed = SEED_NONE;
	ASSERT_TRUE(CatchFallingPacket(&aSeed));
	ASSERT_EQ(aBoard.cursorObject->seedType, aSeed);
	ASSERT_NE(aBoard.coins.DataArrayTryToGet(aBoard.cursorObject->coinId), nullptr);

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
	App().KillBoard();
	App().Shutdown();
}

// Escape gives back what the cursor holds before it opens the options, and in whack-a-zombie the
// cursor always holds the hammer, which comes straight back to it: there only the menu button
// opens the options.
TEST_F(ModeFaultsPlayGLTest, InWhackAZombieEscapeGivesTheHammerBackAndOnlyTheMenuButtonOpensTheOptions)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_WHACK_A_RIRIRA));
	Board& aBoard = *App().board;
	ASSERT_TRUE(RunUpdates(20));
	ASSERT_EQ(aBoard.cursorObject->cursorType, HELD_HAMMER);
	PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
	TakeEvents();
	ASSERT_TRUE(RunUpdates(5));
	EXPECT_EQ(App().GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_HAMMER);
	EXPECT_FALSE(aBoard.paused);

	const GameButton* aMenu = aBoard.menuButton;
	ASSERT_NE(aMenu, nullptr);
	PushClick(aMenu->x + aMenu->width / 2, aMenu->y + aMenu->height - 10);
	EXPECT_TRUE(StepUntil([&] { return App().GetDialog(VOVE_DIALOG_NEW_OPTIONS) != nullptr; }, 200, "the options"));
	App().KillBoard();
	App().Shutdown();
}

// The slot machine's yellow line under its reels, drawn on the lawn under the play field, at the
// brightest of its pulse: its letters read against the lawn and the hedge behind them.
TEST_F(ModeFaultsPlayGLTest, TheSlotMachinesResultLineReadsOnTheLawn)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_SLOT_MACHINE));
	{
		UnrasterizedFrames aFramesUnseen;
		// Past the "Ready, set, plant!" words.
		ASSERT_TRUE(RunUpdates(300));
	}
	Board& aBoard = *App().board;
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
	const std::vector<uint32_t> aWithout = ReadScreen(App().mWidgetManager);
	aLine.displayTime = aDisplayTime;
	// The line's alpha pulses with the board's counter; its brightest over one pulse.
	const int aCounter = aBoard.mainCounter;
	double aBest = 0.0;
	for (int i = 0; i < 75; i += 5)
	{
		aBoard.mainCounter = aCounter + i;
		const std::vector<uint32_t> aWith = ReadScreen(App().mWidgetManager);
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
	App().KillBoard();
	App().Shutdown();
}

class LastLevelPlayGLTest : public ModeFaultsPlayGLTest
{
protected:
	// With no plant in its way the level's zombie walks on to the house.
	testing::AssertionResult UntilTheZombiesWin()
	{
		UnrasterizedFrames aFramesUnseen;
		FewerDrawnFrames aFewerDraws(App());
		return StepUntil([&] { return App().gameScene == APP_SCENE_RIRIRAS_WON; }, 60000, "the zombies-won scene");
	}
};

// On the roof's last level the one zombie that reaches the house ends the level as everywhere:
// clicks while it walks in change nothing, the note and the game-over dialog come and its retry
// starts the level again. Only in the debug mode, which a player switches in the extra options,
// does a click while the zombies win end the level at once and start it again from its intro,
// with no note and no dialog.
TEST_F(LastLevelPlayGLTest, AZombieInTheHouseEndsTheLastLevelWithTheGameOverDialogAndOnlyInTheDebugModeAClickRestartsIt)
{
	ASSERT_TRUE(OpenAdventureLevel(50));
	ASSERT_TRUE(IntoPlay());
	ASSERT_EQ(App().board->level, 50);
	ASSERT_TRUE(UntilTheZombiesWin());
	EXPECT_EQ(App().boardOutcome, BOARD_OUTCOME_LOST);
	for (int aClick = 0; aClick < 3; aClick++)
	{
		ASSERT_TRUE(RunUpdates(100));
		ClickNow(400, 300);
		ASSERT_EQ(App().gameScene, APP_SCENE_RIRIRAS_WON) << "click " << aClick;
	}
	{
		UnrasterizedFrames aFramesUnseen;
		ASSERT_TRUE(StepUntil([&] { return App().GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr; }, 20000,
			"the game-over dialog"));
	}
	EXPECT_EQ(App().boardOutcome, BOARD_OUTCOME_LOST);
	EXPECT_FALSE(App().board->HasLevelAwardDropped());
	auto* aGameOver = dynamic_cast<VoveDialog*>(App().GetDialog(VOVE_DIALOG_GAME_OVER));
	ASSERT_NE(aGameOver, nullptr);
	ASSERT_TRUE(ClickUntil(aGameOver->firstButton, [&] { return App().gameScene == APP_SCENE_LEVEL_INTRO; }, "the retry"));
	ASSERT_TRUE(IntoPlay());

	ASSERT_TRUE(SwitchDeveloperKeys());
	ASSERT_TRUE(App().debugMode);
	ASSERT_TRUE(UntilTheZombiesWin());
	ASSERT_TRUE(RunUpdates(2));
	ClickNow(400, 300);
	EXPECT_EQ(App().gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_EQ(App().GetDialog(VOVE_DIALOG_GAME_OVER), nullptr);
	ASSERT_NE(App().board, nullptr);
	EXPECT_EQ(App().board->level, 50);
	App().KillBoard();
	App().Shutdown();
}

} // namespace
} // namespace TarvonTest
