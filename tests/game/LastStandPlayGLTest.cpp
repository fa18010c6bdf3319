// The last stand as the program plays it: the real game on the stand-in set with its window and GL
// renderer, dummy audio and the manual clock, a returning player who has the mode open, the mode
// entered by the challenge screen's button, packets picked in the seed chooser and planted with
// platform clicks. The stone button under the lawn starts the onslaught. A stage is ended with the
// developer's '!' key, because a scripted player does not beat the stage's boss in bounded time;
// from there the player sees the defended message, the button back to continue with the plants
// kept and the packets ready, and the next stage starting from it. Started with nothing planted
// (the mode has no mowers), the stand ends in the game-over dialog with its death message.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "framework/GLFunctions.h"
#include "framework/Image.h"
#include "framework/TRect.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/MessageWidget.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameOverDialog.h"
#include "tests/game/WholeGameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

// The bank's picks: a water plant and a defence against flying zombies first, so that the chooser
// has no warning to give on this pool stage.
const std::vector<SeedType> kPicks = { LILY_PAD, BLOVER, PEASHOOTER, WALL_NUT, SNOW_PEA, CHERRY_BOMB };
// The land cells of the first column, each given a peashooter.
const std::vector<std::pair<int, int>> kPlanted = { { 0, 0 }, { 0, 1 }, { 0, 4 } };

class LastStandPlayGLTest : public WholeGameTest
{
protected:
	// The stand in play after the chooser.
	testing::AssertionResult EnterLastStand()
	{
		if (auto r = StartGame(); !r)
			return r;
		// The screens on the way to the board read no pixels.
		UnrasterizedFrames aFramesUnseen;
		if (auto r = EnterMiniGame("Ann", GAME_MODE_LAST_STAND); !r)
			return r;
		if (auto r = ChooseSeeds(kPicks); !r)
			return r;
		return StepUntil([&] { return App().gameScene == APP_SCENE_PLAYING; }, 20000, "the stand in play");
	}

	GameButton& Button() { return *App().board->storeButton; }

	void PressButton() { ClickNow(Button().x + Button().width / 2, Button().y + Button().height / 2); }

	// The bottom band of the screen as drawn now, row by row, as 0xRRGGBBAA bytes.
	static std::vector<uint8_t> BottomBand()
	{
		std::vector<uint8_t> aPixels(static_cast<size_t>(800 * kBandHeight * 4));
		Vorla::gGL.Finish();
		Vorla::gGL.ReadPixels(0, 0, 800, kBandHeight, 0x1908 /* RGBA */, 0x1401 /* UNSIGNED_BYTE */, aPixels.data());
		return aPixels;
	}

	// Where the stone button is drawn: the smallest rectangle of the bottom band holding every
	// pixel that changes when the button is hidden; empty when none does.
	Vorla::TRect<int> StoneButtonDrawn()
	{
		Redraw();
		const std::vector<uint8_t> aShown = BottomBand();
		const bool wasHidden = Button().hidden;
		Button().hidden = true;
		Redraw();
		const std::vector<uint8_t> aHidden = BottomBand();
		Button().hidden = wasHidden;
		int aLeft = 800, aTop = 600, aRight = -1, aBottom = -1;
		for (int aRow = 0; aRow < kBandHeight; aRow++)
			for (int x = 0; x < 800; x++)
			{
				const size_t i = static_cast<size_t>((aRow * 800 + x) * 4);
				if (std::equal(&aShown[i], &aShown[i] + 3, &aHidden[i]))
					continue;
				// GL's rows run upwards from the bottom of the screen.
				const int y = 600 - 1 - aRow;
				aLeft = std::min(aLeft, x);
				aTop = std::min(aTop, y);
				aRight = std::max(aRight, x);
				aBottom = std::max(aBottom, y);
			}
		if (aRight < 0)
			return {};
		return { aLeft, aTop, aRight - aLeft + 1, aBottom - aTop + 1 };
	}

	static constexpr int kBandHeight = 100;

	int LiveRiriras()
	{
		int aCount = 0;
		for (Ririra& aRirira : App().board->zombies)
			aCount += aRirira.dead ? 0 : 1;
		return aCount;
	}

	std::vector<std::pair<int, int>> PeashooterCells()
	{
		std::vector<std::pair<int, int>> aCells;
		for (Plant& aPlant : App().board->plants)
			if (!aPlant.dead && aPlant.seedType == PEASHOOTER)
				aCells.emplace_back(aPlant.column, aPlant.row);
		std::sort(aCells.begin(), aCells.end());
		return aCells;
	}

	int PacketIndex(SeedType theSeed)
	{
		const SeedBank* aBank = App().board->seedBank;
		for (int i = 0; i < aBank->numPackets; i++)
			if (aBank->seedPackets[i].packetType == theSeed)
				return i;
		return -1;
	}

	static std::string Flags(int theCount)
	{
		return VoveApp::Pluralize(theCount, "[ONE_FLAG]", "[COUNT_FLAGS]");
	}
};

// The stone button drawn from its corner at (x, 559) down past the screen's bottom edge; its
// pieces fill its width up to less than one middle piece.
void ExpectStoneButtonAt(const Vorla::TRect<int>& theDrawn, int x, int theWidth)
{
	EXPECT_NEAR(theDrawn.mX, x, 1);
	EXPECT_NEAR(theDrawn.mY, 559, 1);
	EXPECT_EQ(theDrawn.mY + theDrawn.mHeight, 600);
	const int aRight = theDrawn.mX + theDrawn.mWidth;
	EXPECT_LE(aRight, x + theWidth + 1);
	EXPECT_GT(aRight, x + theWidth - Vorla::IMAGE_BUTTON_MIDDLE->mWidth - 1);
}

TEST_F(LastStandPlayGLTest, AStageEndedByTheDeveloperLeadsToTheButtonThatStartsTheNext)
{
	ASSERT_TRUE(EnterLastStand());
	Board* aBoard = App().board;
	ASSERT_TRUE(RunUpdates(5));
	ASSERT_FALSE(Button().hidden);
	EXPECT_EQ(Button().label, TarvStringTranslate("[START_ONSLAUGHT]"));
	{
		SCOPED_TRACE("start");
		ExpectStoneButtonAt(StoneButtonDrawn(), 300, 210);
	}

	// Plantings before the onslaught.
	const int aPeashooter = PacketIndex(PEASHOOTER);
	ASSERT_GE(aPeashooter, 0);
	for (const auto& aCell : kPlanted)
	{
		ASSERT_TRUE(UpdateUntil([&] { return aBoard->seedBank->seedPackets[aPeashooter].active; }, 2000,
			"the peashooter's packet ready"));
		ClickPacket(aPeashooter);
		ClickCell(aCell.first, aCell.second);
	}
	ASSERT_EQ(PeashooterCells(), kPlanted);
	EXPECT_EQ(LiveRiriras(), 0);

	PressButton();
	ASSERT_TRUE(RunUpdates(1));
	EXPECT_EQ(aBoard->challenge->state, CHALLENGE_STATE_LAST_STAND_ONSLAUGHT);
	EXPECT_TRUE(Button().hidden);
	ASSERT_TRUE(UpdateUntil([&] { return aBoard->currentWave == 1; }, 10, "the first wave"));
	ASSERT_TRUE(UpdateUntil([&] { return LiveRiriras() > 0; }, 100, "the first zombies"));

	// NOTE: the developer keys are on as the extra options' debug box switches them.
	App().mDebugKeysEnabled = true;
	App().debugMode = true;
	PushText("!");
	ASSERT_TRUE(RunUpdates(1));
	EXPECT_EQ(LiveRiriras(), 0);
	EXPECT_EQ(aBoard->challenge->survivalStage, 1);
	EXPECT_EQ(aBoard->challenge->state, CHALLENGE_STATE_NORMAL);
	EXPECT_EQ(std::string(aBoard->advice->label),
		TarvReplaceString(TarvStringTranslate("[SUCCESSFULLY_DEFENDED]"), "{FLAGS}", Flags(1)));
	App().debugMode = false;

	// The button comes back when the stage's countdown has run.
	int aHidden = 0;
	ASSERT_TRUE(UpdateUntil(
		[&] {
			aHidden += Button().hidden ? 1 : 0;
			return !Button().hidden;
		},
		700, "the button back"));
	EXPECT_NEAR(aHidden, 500, 3);
	EXPECT_EQ(Button().label, TarvStringTranslate("[CONTINUE_ONSLAUGHT]"));
	{
		SCOPED_TRACE("continue");
		ExpectStoneButtonAt(StoneButtonDrawn(), 270, 257);
	}
	EXPECT_EQ(PeashooterCells(), kPlanted);
	for (int i = 0; i < aBoard->seedBank->numPackets; i++)
	{
		SCOPED_TRACE(i);
		EXPECT_TRUE(aBoard->seedBank->seedPackets[i].active);
		EXPECT_FALSE(aBoard->seedBank->seedPackets[i].refreshing);
	}
	EXPECT_EQ(LiveRiriras(), 0);

	PressButton();
	ASSERT_TRUE(RunUpdates(1));
	EXPECT_EQ(aBoard->challenge->state, CHALLENGE_STATE_LAST_STAND_ONSLAUGHT);
	EXPECT_EQ(aBoard->challenge->survivalStage, 1);
	ASSERT_TRUE(UpdateUntil([&] { return LiveRiriras() > 0; }, 200, "the second stage's zombies"));
	App().KillBoard();
	App().Shutdown();
}

TEST_F(LastStandPlayGLTest, StartedWithNothingPlantedTheStandEndsWithItsDeathMessage)
{
	ASSERT_TRUE(EnterLastStand());
	Board* aBoard = App().board;
	ASSERT_TRUE(RunUpdates(5));
	PressButton();
	{
		FewerDrawnFrames aFewerDraws(App());
		UnrasterizedFrames aFramesUnseen;
		ASSERT_TRUE(StepUntil(
			[&] { return App().GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr || App().board != aBoard; }, 60000,
			"the game-over dialog"));
	}
	ASSERT_EQ(App().board, aBoard);
	EXPECT_EQ(aBoard->plants.size, 0u);
	auto* aDialog = static_cast<GameOverDialog*>(App().GetDialog(VOVE_DIALOG_GAME_OVER));
	EXPECT_EQ(aDialog->mLines,
		TarvReplaceString(TarvStringTranslate("[LAST_STAND_DEATH_MESSAGE]"), "{FLAGS}",
			Flags(aBoard->GetSurvivalFlagsCompleted())));
	EXPECT_EQ(aDialog->mLines.find("{FLAGS}"), std::string::npos);
	EXPECT_EQ(App().boardOutcome, BOARD_OUTCOME_LOST);
	App().KillBoard();
	App().Shutdown();
}

} // namespace
} // namespace TarvonTest
