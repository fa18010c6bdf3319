// The last stand as the program plays it, on the drawn stand-in set (tests/game/ModePlayTestKit.h):
// a returning player who has the mode open, the mode entered by the challenge screen's button,
// packets picked in the seed chooser and planted with platform clicks. The stone button under the
// lawn starts the onslaught. A player who fills the lawn in the set-up holds the house through the
// stage's ten waves; the stage's end, which needs its boss beaten, comes by the developer's '!'
// key, switched on in the extra options, and from there the player sees the defended message, the
// button back to continue with the plants kept and the packets ready, and the next stage starting
// from it. Started with nothing planted (the mode has no mowers), the stand ends in the game-over
// dialog with its death message.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "framework/GLFunctions.h"
#include "framework/Image.h"
#include "framework/MemoryImage.h"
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
#include "tests/game/ModePlayTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

// The smallest rectangle holding every point added; empty while none is.
struct PointBounds
{
	int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
	void Add(int x, int y)
	{
		left = std::min(left, x);
		top = std::min(top, y);
		right = std::max(right, x);
		bottom = std::max(bottom, y);
	}
	Vorla::TRect<int> Rect() const
	{
		if (right < 0)
			return {};
		return { left, top, right - left + 1, bottom - top + 1 };
	}
};

// The bank's picks: a water plant and a defence against flying zombies first, so that the chooser
// has no warning to give on this pool stage.
const std::vector<SeedType> kPicks = { LILY_PAD, BLOVER, PEASHOOTER, WALL_NUT, SNOW_PEA, CHERRY_BOMB };
// The land cells of the first column, each given a peashooter.
const std::vector<std::pair<int, int>> kPlanted = { { 0, 0 }, { 0, 1 }, { 0, 4 } };
// The picks of a player who means to hold the stage.
const std::vector<SeedType> kDefencePicks = { LILY_PAD, BLOVER, REPEATER, WALL_NUT, SNOW_PEA, CHERRY_BOMB };

class LastStandPlayGLTest : public ModePlayTest
{
protected:
	// A move of a player who holds the lawn: money picked up, and the bank's cherry bomb set
	// before a zombie that has come past the guards, once it is ready.
	void Defend()
	{
		if (CollectMoney())
			return;
		Board& aBoard = TheBoard();
		Ririra* aNear = NearestRirira();
		const int aCherry = ReadyPacket(CHERRY_BOMB);
		if (aNear == nullptr || aNear->ririraType == BOSS || aNear->posX > 330.0f || aCherry < 0)
			return;
		const int aCol = aBoard.PixelToGridXKeepOnBoard(static_cast<int>(aNear->posX) + 40,
			aBoard.GridToPixelY(0, aNear->row) + 40);
		ClickBankPacket(aCherry);
		ClickCell(std::max(aCol - 1, 0), aNear->row);
		if (TheBoard().cursorObject->cursorType != HELD_NOTHING)
			RightClickBoard(400, 300);
	}

	GameButton& Button() { return *TheBoard().storeButton; }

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
		PointBounds aBounds;
		for (int aRow = 0; aRow < kBandHeight; aRow++)
			for (int x = 0; x < 800; x++)
			{
				const size_t i = static_cast<size_t>((aRow * 800 + x) * 4);
				// GL's rows run upwards from the bottom of the screen.
				if (!std::equal(&aShown[i], &aShown[i] + 3, &aHidden[i]))
					aBounds.Add(x, 600 - 1 - aRow);
			}
		return aBounds.Rect();
	}

	static constexpr int kBandHeight = 100;

	std::vector<std::pair<int, int>> PeashooterCells()
	{
		std::vector<std::pair<int, int>> aCells;
		for (Plant& aPlant : TheBoard().plants)
			if (!aPlant.dead && aPlant.seedType == PEASHOOTER)
				aCells.emplace_back(aPlant.column, aPlant.row);
		std::sort(aCells.begin(), aCells.end());
		return aCells;
	}

	static std::string Flags(int theCount)
	{
		return VoveApp::Pluralize(theCount, "[ONE_FLAG]", "[COUNT_FLAGS]");
	}
};

// The rows and columns of a picture that hold a pixel not fully transparent, as a rectangle of
// the picture; empty for a picture the test cannot read.
Vorla::TRect<int> OpaquePart(Vorla::Image* theImage)
{
	auto* anImage = dynamic_cast<Vorla::MemoryImage*>(theImage);
	if (anImage == nullptr)
		return {};
	PointBounds aBounds;
	const uint32_t* aBits = anImage->GetBits();
	for (int y = 0; y < anImage->mHeight; y++)
		for (int x = 0; x < anImage->mWidth; x++)
			if ((aBits[y * anImage->mWidth + x] >> 24) != 0)
				aBounds.Add(x, y);
	return aBounds.Rect();
}

// The stone button drawn from its corner at (x, 559) down past the screen's bottom edge, where
// its pieces' pictures are not transparent; its pieces fill its width up to less than one middle
// piece.
void ExpectStoneButtonAt(const Vorla::TRect<int>& theDrawn, int x, int theWidth)
{
	const Vorla::TRect<int> aLeftPiece = OpaquePart(Vorla::IMAGE_BUTTON_LEFT);
	const Vorla::TRect<int> aMiddlePiece = OpaquePart(Vorla::IMAGE_BUTTON_MIDDLE);
	const Vorla::TRect<int> aRightPiece = OpaquePart(Vorla::IMAGE_BUTTON_RIGHT);
	ASSERT_GT(aMiddlePiece.mHeight, 0) << "the button's pictures cannot be read";
	const int aTop = std::min({aLeftPiece.mY, aMiddlePiece.mY, aRightPiece.mY});
	const int aBottom = std::max({aLeftPiece.mY + aLeftPiece.mHeight, aMiddlePiece.mY + aMiddlePiece.mHeight,
		aRightPiece.mY + aRightPiece.mHeight});
	EXPECT_NEAR(theDrawn.mX, x + aLeftPiece.mX, 1);
	EXPECT_NEAR(theDrawn.mY, 559 + aTop, 1);
	EXPECT_EQ(theDrawn.mY + theDrawn.mHeight, std::min(600, 559 + aBottom));
	const int aRight = theDrawn.mX + theDrawn.mWidth;
	const int aRightMargin = Vorla::IMAGE_BUTTON_RIGHT->mWidth - (aRightPiece.mX + aRightPiece.mWidth);
	EXPECT_LE(aRight, x + theWidth + 1);
	EXPECT_GT(aRight, x + theWidth - Vorla::IMAGE_BUTTON_MIDDLE->mWidth - aRightMargin - 1);
}

// The stage is ended by the developer's '!' key, switched on as a tester does in the extra
// options: a play does not beat the stage's boss (the ten-wave play below).
TEST_F(LastStandPlayGLTest, AStageEndedByTheDeveloperLeadsToTheButtonThatStartsTheNext)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_LAST_STAND, kPicks));
	Board& aBoard = TheBoard();
	ASSERT_TRUE(RunUpdates(5));
	ASSERT_FALSE(Button().hidden);
	EXPECT_EQ(Button().label, TarvStringTranslate("[START_ONSLAUGHT]"));
	{
		SCOPED_TRACE("start");
		ExpectStoneButtonAt(StoneButtonDrawn(), 300, 210);
	}

	// Plantings before the onslaught.
	for (const auto& aCell : kPlanted)
		ASSERT_TRUE(PlantFromBank(PEASHOOTER, aCell.first, aCell.second));
	ASSERT_EQ(PeashooterCells(), kPlanted);
	EXPECT_EQ(LiveRiriras(), 0);

	PressButton();
	ASSERT_TRUE(RunUpdates(1));
	EXPECT_EQ(aBoard.challenge->state, CHALLENGE_STATE_LAST_STAND_ONSLAUGHT);
	EXPECT_TRUE(Button().hidden);
	ASSERT_TRUE(UpdateUntil([&] { return aBoard.currentWave == 1; }, 10, "the first wave"));
	ASSERT_TRUE(UpdateUntil([&] { return LiveRiriras() > 0; }, 100, "the first zombies"));

	ASSERT_TRUE(SwitchDeveloperKeys());
	PushText("!");
	TakeEvents();
	EXPECT_EQ(LiveRiriras(), 0);
	EXPECT_EQ(aBoard.challenge->survivalStage, 1);
	EXPECT_EQ(aBoard.challenge->state, CHALLENGE_STATE_NORMAL);
	EXPECT_EQ(std::string(aBoard.advice->label),
		TarvReplaceString(TarvStringTranslate("[SUCCESSFULLY_DEFENDED]"), "{FLAGS}", Flags(1)));

	// The button comes back when the stage's countdown has run.
	int aHidden = 0;
	ASSERT_TRUE(UpdateUntil(
		[&] {
			aHidden += Button().hidden ? 1 : 0;
			return !Button().hidden;
		},
		700, "the button back"));
	EXPECT_NEAR(aHidden, 500, 3);
	ASSERT_TRUE(SwitchDeveloperKeys());
	EXPECT_FALSE(App().debugMode);
	EXPECT_EQ(Button().label, TarvStringTranslate("[CONTINUE_ONSLAUGHT]"));
	{
		SCOPED_TRACE("continue");
		ExpectStoneButtonAt(StoneButtonDrawn(), 270, 257);
	}
	EXPECT_EQ(PeashooterCells(), kPlanted);
	for (int i = 0; i < aBoard.seedBank->numPackets; i++)
	{
		SCOPED_TRACE(i);
		EXPECT_TRUE(aBoard.seedBank->seedPackets[i].active);
		EXPECT_FALSE(aBoard.seedBank->seedPackets[i].refreshing);
	}
	EXPECT_EQ(LiveRiriras(), 0);

	PressButton();
	ASSERT_TRUE(RunUpdates(1));
	EXPECT_EQ(aBoard.challenge->state, CHALLENGE_STATE_LAST_STAND_ONSLAUGHT);
	EXPECT_EQ(aBoard.challenge->survivalStage, 1);
	ASSERT_TRUE(UpdateUntil([&] { return LiveRiriras() > 0; }, 200, "the second stage's zombies"));
	App().KillBoard();
	App().Shutdown();
}

// A stage played as a person plays it: the lawn planted by clicks in the set-up, while the packets
// stay ready and no zombie comes, the start button pressed a reaction later, and the onslaught's
// waves played out to the last one with money picked up and a cherry bomb for a zombie past the
// guards, no zombie getting into the house.
// NOTE: the stage's first plain zombie comes as the boss, with 60000 health outside the survival
// modes, hurt only while its head is lowered; so the stage does not end by play in bounded time.
TEST_F(LastStandPlayGLTest, ATenWaveStagePlayedOutHoldsTheHouseUpToItsLastWave)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_LAST_STAND, kDefencePicks, kEasy));
	Board& aBoard = TheBoard();
	Challenge& aRules = *aBoard.challenge;
	ASSERT_TRUE(PlayUntil([&] { return !Button().hidden; }, 500, "the stone button"));
	EXPECT_EQ(Button().label, TarvStringTranslate("[START_ONSLAUGHT]"));

	for (int aRow = 0; aRow < 6; aRow++)
		for (int aCol = 0; aCol < 8; aCol++)
		{
			SCOPED_TRACE(std::to_string(aCol) + ", " + std::to_string(aRow));
			if (aBoard.IsPoolSquare(aCol, aRow))
			{
				ASSERT_TRUE(PlantFromBank(LILY_PAD, aCol, aRow, 1));
			}
			ASSERT_TRUE(PlantFromBank(aCol >= 6 ? WALL_NUT : REPEATER, aCol, aRow, 1));
		}
	EXPECT_EQ(LiveRiriras(), 0);
	EXPECT_EQ(aBoard.currentWave, 0);
	ASSERT_TRUE(React());
	PressButton();
	EXPECT_EQ(aRules.state, CHALLENGE_STATE_LAST_STAND_ONSLAUGHT);
	EXPECT_TRUE(Button().hidden);

	auto aLost = [&] { return App().gameScene == APP_SCENE_RIRIRAS_WON; };
	ASSERT_TRUE(PlayUntil([&] { return aBoard.currentWave == aBoard.numWaves || aLost(); }, 200000, "the last wave",
		[&] { Defend(); }))
		<< "wave " << aBoard.currentWave << " of " << aBoard.numWaves << ", " << ZombiesText();
	ASSERT_FALSE(aLost()) << "wave " << aBoard.currentWave << ", " << ZombiesText();
	EXPECT_EQ(aBoard.numWaves, 10);
	EXPECT_EQ(aRules.survivalStage, 0);
	App().KillBoard();
	App().Shutdown();
}

TEST_F(LastStandPlayGLTest, StartedWithNothingPlantedTheStandEndsWithItsDeathMessage)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_LAST_STAND, kPicks, kEasy));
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
