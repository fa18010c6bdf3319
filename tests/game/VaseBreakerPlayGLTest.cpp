// The vase-breaking puzzles as the program plays them, on the drawn stand-in set
// (tests/game/ModePlayTestKit.h): a returning player who has the puzzles open and plays on Easy,
// each mode opened by its button on the puzzle page and played with platform clicks only. The
// vases are drawn on their cells. A player who reads each vase lets the boss out, plants the
// shooters the vases give, lets the zombies out one vase at a time and keeps the squash vases for
// the ladder zombies and the boss's lowered head, where the bank's cherry bomb goes too, up to
// the trophy and the record on disk; a player who breaks
// every vase and plants nothing loses the house (vase levels have no mowers).
#include "game/VoveApp.h"

#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "tests/game/ModePlayTestKit.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

// Generous bounds on the updates of the whole level.
constexpr int kMaxPlayUpdates = 40000;

using Cell = std::pair<int, int>;

class VaseBreakerPlayGLTest : public ModePlayTest
{
protected:
	// A returning player with the puzzles open on Easy: the puzzle page's button of theMode, up
	// to its vases in play after Revid Zuzo's lines, each clicked on.
	testing::AssertionResult EnterVases(GameMode theMode = GAME_MODE_SCARY_POTTER_1)
	{
		if (auto r = OpenMode(theMode, kEasy); !r)
			return r;
		return IntoPlay();
	}

	std::vector<GridItem*> Vases() { return GridItemsOf(GRIDITEM_SCARY_POT); }

	// A cell's pixels, every other one, as drawn now.
	std::vector<uint32_t> CellPixels(int theCol, int theRow)
	{
		const int x = TheBoard().GridToPixelX(theCol, theRow) - 5;
		const int y = TheBoard().GridToPixelY(theCol, theRow) - 15;
		std::vector<uint32_t> aPixels;
		for (int dy = 0; dy < 90; dy += 2)
			for (int dx = 0; dx < 70; dx += 2)
				aPixels.push_back(ScreenPixel(x + dx, y + dy));
		return aPixels;
	}

	bool Swinging() { return TheBoard().challenge->state == CHALLENGE_STATE_SCARY_POTTER_MALLET; }

	// The first live vase that theWanted accepts, or null.
	GridItem* VaseWhere(bool (*theWanted)(const GridItem&))
	{
		for (GridItem* aVase : Vases())
			if (theWanted(*aVase))
				return aVase;
		return nullptr;
	}

	static bool HoldsPlainRirira(const GridItem& theVase)
	{
		return theVase.scaryPotType == SCARY_POT_RIRIRA && theVase.ririraType == RIRIRA;
	}
	static bool HoldsShooter(const GridItem& theVase)
	{
		return theVase.scaryPotType == SCARY_POT_SEED && IsShooter(theVase.seedType);
	}
	static bool HoldsSquash(const GridItem& theVase)
	{
		return theVase.scaryPotType == SCARY_POT_SEED && theVase.seedType == SQUASH;
	}
	static bool HoldsRirira(const GridItem& theVase) { return theVase.scaryPotType == SCARY_POT_RIRIRA; }
	static bool HoldsAnything(const GridItem&) { return true; }
	static bool IsShooter(SeedType theSeed) { return theSeed == PEASHOOTER || theSeed == SNOW_PEA; }

	static bool Free(Board& theBoard, int theCol, int theRow, SeedType theSeed)
	{
		return theBoard.GetTopPlantAt(theCol, theRow, PICK_ANY) == nullptr &&
			theBoard.CanPlantAt(theCol, theRow, theSeed) == PLANTING_OK;
	}

	// Where a vase's plant goes: the shooters across the rows of the first two columns, anything
	// else in the third and fourth; the first free cell, column by column.
	static Cell PlantCell(Board& theBoard, SeedType theSeed)
	{
		const bool aShooter = IsShooter(theSeed);
		for (int aCol = aShooter ? 0 : 2; aCol < (aShooter ? 2 : 4); aCol++)
			for (int aRow = 0; aRow < 5; aRow++)
				if (Free(theBoard, aCol, aRow, theSeed))
					return {aCol, aRow};
		return {-1, -1};
	}

	static bool RowHasRirira(Board& theBoard, int theRow)
	{
		for (Ririra& aRirira : theBoard.zombies)
			if (!aRirira.IsDeadOrDying() && aRirira.ririraType != BOSS && aRirira.row == theRow)
				return true;
		return false;
	}

	// A free cell beside the boss's lowered head (the last two columns), in a row without another
	// zombie where there is one, so that a squash jumps on the boss and nothing else.
	static Cell BossCell(Board& theBoard, SeedType theSeed)
	{
		Cell aFallback = {-1, -1};
		for (int aCol : {8, 7})
			for (int aRow = 0; aRow < 5; aRow++)
			{
				if (!Free(theBoard, aCol, aRow, theSeed))
					continue;
				if (!RowHasRirira(theBoard, aRow))
					return {aCol, aRow};
				if (aFallback.first < 0)
					aFallback = {aCol, aRow};
			}
		return aFallback;
	}

	// The boss while it stands, or null.
	Ririra* Boss()
	{
		Ririra* aBoss = TheBoard().GetBossRirira();
		return aBoss != nullptr && !aBoss->IsDeadOrDying() ? aBoss : nullptr;
	}

	// The boss can be hurt only while its head is lowered.
	static bool HeadDown(const Ririra* theBoss)
	{
		return theBoss != nullptr && theBoss->phase >= PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT &&
			theBoss->phase <= PHASE_BOSS_HEAD_SPIT;
	}

	static int WalkingRiriras(Board& theBoard)
	{
		int aCount = 0;
		for (Ririra& aRirira : theBoard.zombies)
			aCount += !aRirira.IsDeadOrDying() && aRirira.ririraType != BOSS ? 1 : 0;
		return aCount;
	}

	// A ladder zombie (a bucket vase's, mirrored) climbs over the shooters of its row: the one
	// still right of the third column with no squash waiting in its row, or null.
	static Ririra* LadderRirira(Board& theBoard)
	{
		for (Ririra& aRirira : theBoard.zombies)
		{
			if (aRirira.IsDeadOrDying() || aRirira.ririraType != LADDER_RIRIRA || aRirira.posX < 200.0f)
				continue;
			bool aSquashWaits = false;
			for (Plant& aPlant : theBoard.plants)
				aSquashWaits = aSquashWaits || (!aPlant.dead && aPlant.seedType == SQUASH && aPlant.row == aRirira.row);
			if (!aSquashWaits)
				return &aRirira;
		}
		return nullptr;
	}

	// The free cell of the zombie's row nearest in front of it, from the third column on.
	static Cell CellBefore(Board& theBoard, const Ririra& theRirira)
	{
		for (int aCol = 7; aCol >= 2; aCol--)
			if (theBoard.GridToPixelX(aCol, theRirira.row) + 80 <= static_cast<int>(theRirira.posX) + 20 &&
				Free(theBoard, aCol, theRirira.row, SQUASH))
				return {aCol, theRirira.row};
		return {-1, -1};
	}

	int SquashVases()
	{
		int aCount = 0;
		for (GridItem* aVase : Vases())
			aCount += HoldsSquash(*aVase) ? 1 : 0;
		return aCount;
	}

	// The damage on its way to the boss: squashes beside its head that have not landed yet.
	static int SquashDamageComing(Board& theBoard)
	{
		int aDamage = 0;
		for (Plant& aPlant : theBoard.plants)
			if (!aPlant.dead && aPlant.seedType == SQUASH && aPlant.column >= 7 && aPlant.state != STATE_SQUASH_LANDED)
				aDamage += 1800;
		return aDamage;
	}

	// Where a held packet goes: a squash in front of a ladder zombie, or beside the boss's lowered
	// head while the boss stands; anything else, or a squash with no such cell, in its columns.
	static Cell HeldPacketCell(Board& theBoard, SeedType theSeed, Ririra* theBoss)
	{
		Cell aCell = {-1, -1};
		Ririra* aLadder = LadderRirira(theBoard);
		if (theSeed == SQUASH && aLadder != nullptr && !HeadDown(theBoss))
			aCell = CellBefore(theBoard, *aLadder);
		else if (theSeed == SQUASH && theBoss != nullptr)
			aCell = BossCell(theBoard, SQUASH);
		return aCell.first >= 0 ? aCell : PlantCell(theBoard, theSeed);
	}

	// One step of the reading player. A held packet is planted (HeldPacketCell). Otherwise the
	// sun or a packet is picked up; the first plain zombie vase is broken at once, which
	// lets the boss out and starts its clock; then the shooter vases. The squash vases are kept:
	// while the boss's head is lowered one is broken after another until the squashes on their
	// way finish it, and the bank's cherry bomb goes beside the head too; a ladder zombie, which
	// would climb over the shooters, gets one while more than two are left. With no zombie
	// walking the next zombie vase is broken, and once the boss is gone the vases left.
	void Play()
	{
		Board& aBoard = TheBoard();
		CursorObject* aCursor = aBoard.cursorObject;
		Ririra* aBoss = Boss();
		mBossSeen = mBossSeen || aBoss != nullptr;
		if (aCursor->cursorType == HELD_COIN_PLANT)
		{
			const Cell aCell = HeldPacketCell(aBoard, aCursor->seedType, aBoss);
			if (aCell.first >= 0)
				ClickCell(aCell.first, aCell.second);
			return;
		}
		if (aCursor->cursorType != HELD_NOTHING || Swinging())
			return;
		for (CoinType aType : {COIN_SUN, COIN_USABLE_SEEDS})
			if (Coin* aCoin = CoinOnBoard(aType))
			{
				ClickCoin(*aCoin);
				return;
			}
		GridItem* aVase = nullptr;
		if (!mBossSeen)
			aVase = VaseWhere(HoldsPlainRirira);
		if (aVase == nullptr)
			aVase = VaseWhere(HoldsShooter);
		if (aVase == nullptr && HeadDown(aBoss) && SquashDamageComing(aBoard) < aBoss->bodyHealth - 1)
			aVase = VaseWhere(HoldsSquash);
		if (aVase == nullptr && LadderRirira(aBoard) != nullptr && SquashVases() > 2)
			aVase = VaseWhere(HoldsSquash);
		if (aVase == nullptr && WalkingRiriras(aBoard) == 0)
			aVase = VaseWhere(HoldsRirira);
		if (aVase == nullptr && mBossSeen && aBoss == nullptr)
			aVase = VaseWhere(HoldsAnything);
		if (aVase != nullptr)
		{
			ClickVase(*aVase);
			return;
		}
		const SeedPacket& aCherry = aBoard.seedBank->seedPackets[0];
		const Cell aCell = BossCell(aBoard, CHERRY_BOMB);
		if (HeadDown(aBoss) && aCherry.packetType == CHERRY_BOMB && aCherry.active && aBoard.sunMoney >= 150 &&
			aCell.first >= 0)
		{
			ClickBankPacket(0);
			ClickCell(aCell.first, aCell.second);
			mCherryBombs++;
		}
	}

	std::string State()
	{
		return std::to_string(Vases().size()) + " vases left, " + std::to_string(CountPlants()) + " plants, sun " +
			std::to_string(TheBoard().sunMoney) + ", " + std::to_string(mCherryBombs) + " cherry bombs, " +
			ZombiesText();
	}

	int mCherryBombs = 0;
	bool mBossSeen = false;
};

TEST_F(VaseBreakerPlayGLTest, TheVasesAreDrawnOnTheirCells)
{
	ASSERT_TRUE(EnterVases());
	const std::vector<GridItem*> aVases = Vases();
	ASSERT_EQ(aVases.size(), 25u);
	// Each vase's cell read with the vases drawn, and then with every vase moved off the board
	// for one frame, which leaves the lawn there.
	std::vector<Cell> aCells;
	for (const GridItem* aVase : aVases)
		aCells.emplace_back(aVase->gridX, aVase->gridY);
	for (int aRow = 0; aRow < 5; aRow++)
		aCells.emplace_back(1, aRow);
	// NOTE: this reads a full redraw on purpose: the vases are moved for the one frame read.
	Redraw();
	std::vector<std::vector<uint32_t>> aShown;
	for (const Cell& aCell : aCells)
		aShown.push_back(CellPixels(aCell.first, aCell.second));
	for (GridItem* aVase : aVases)
		aVase->gridX += 20;
	Redraw();
	for (size_t i = 0; i < aCells.size(); i++)
	{
		SCOPED_TRACE(std::to_string(aCells[i].first) + ", " + std::to_string(aCells[i].second));
		const int aChanged = DifferingPixels(aShown[i], CellPixels(aCells[i].first, aCells[i].second));
		// The first column is kept free of vases.
		if (aCells[i].first == 1)
			EXPECT_EQ(aChanged, 0);
		else
			// NOTE: on the flat set the leaf vase's fill has the lawn's own colour, so its cell
			// changes by the vase's border and label alone (some 450 pixels).
			EXPECT_GT(aChanged, 400);
	}
	for (GridItem* aVase : aVases)
		aVase->gridX -= 20;
	App().KillBoard();
	App().Shutdown();
}

TEST_F(VaseBreakerPlayGLTest, EveryVaseBrokenAndNothingPlantedAZombieWalksIn)
{
	ASSERT_TRUE(EnterVases());
	Board& aBoard = TheBoard();
	UnrasterizedFrames aFramesUnseen;
	ASSERT_TRUE(StepUntil(
		[&]
		{
			if (App().gameScene != APP_SCENE_PLAYING || Swinging())
				return false;
			// A packet a drifting coin put under the click goes back on the lawn.
			if (aBoard.cursorObject->cursorType != HELD_NOTHING)
				ClickNow(aBoard.seedBank->x + 20, aBoard.seedBank->y + 20);
			else if (GridItem* aVase = VaseWhere(HoldsAnything))
				ClickVase(*aVase);
			return Vases().empty();
		},
		20000, "every vase broken"))
		<< Vases().size() << " vases left, cursor " << aBoard.cursorObject->cursorType << ", rules state "
		<< aBoard.challenge->state << ", scene " << App().gameScene;
	EXPECT_TRUE(aBoard.voveMowers.size == 0);
	ASSERT_TRUE(LeftToTheZombies(3 * kMaxPlayUpdates, nullptr));
	EXPECT_EQ(aBoard.plants.size, 0u);
	EXPECT_EQ(App().boardOutcome, BOARD_OUTCOME_LOST);
	App().KillBoard();
	App().Shutdown();
}

struct VaseRow
{
	const char* name;
	GameMode mode;
};

void PrintTo(const VaseRow& theRow, std::ostream* theStream)
{
	*theStream << theRow.name;
}

class VaseBreakerWinPlayGLTest : public VaseBreakerPlayGLTest, public testing::WithParamInterface<VaseRow>
{
};

// The boss from the first plain vase (3600 health) can be hurt only while its head is lowered,
// which on Easy its counters bring about some ten thousand updates after it came. Peas alone do
// not finish it then, and its summoned zombies outlast the vases' plants until the next time; so
// the squash vases are kept whole until the head comes down, and their squashes (1800 each) and
// the bank's cherry bomb go beside it. Some go to the ladder zombies first.
TEST_P(VaseBreakerWinPlayGLTest, AReadingPlayerPlantsTheVasesSeedsAndBeatsTheirZombiesForTheTrophy)
{
	const GameMode aMode = GetParam().mode;
	ASSERT_TRUE(EnterVases(aMode));
	Board& aBoard = TheBoard();
	ASSERT_TRUE(PlayUntil([&] { return aBoard.HasLevelAwardDropped() || App().gameScene == APP_SCENE_RIRIRAS_WON; },
		3 * kMaxPlayUpdates, "the level award", [&] { Play(); }))
		<< State();
	ASSERT_NE(App().gameScene, APP_SCENE_RIRIRAS_WON) << "lost with " << State();
	ASSERT_TRUE(CollectTheWin(aMode)) << State();
	EXPECT_EQ(SavedProfile().ChallengeRecord(aMode), 1u);
	App().Shutdown();
}

const VaseRow kVaseRows[] = {
	{"ScaryPotter1", GAME_MODE_SCARY_POTTER_1},
};

INSTANTIATE_TEST_SUITE_P(Vases, VaseBreakerWinPlayGLTest, testing::ValuesIn(kVaseRows),
	[](const testing::TestParamInfo<VaseRow>& theInfo) { return std::string(theInfo.param.name); });

} // namespace
} // namespace TarvonTest
