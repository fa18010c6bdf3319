// The vase-breaking puzzles as the program plays them, on the drawn stand-in set
// (tests/game/ModePlayTestKit.h): a returning player who has the puzzles open and plays on Easy,
// each mode opened by its button on the puzzle page and played with platform clicks only. The
// vases are drawn on their cells. A player who reads each vase lets the boss out, plants the
// shooters and guards the vases give, lets the zombies out one vase at a time and keeps the
// squash vases for the ladder zombies and the boss's lowered head, where the bank's cherry bomb
// goes too, up to the trophy and the record on disk, in the first and the third puzzle; a player
// who breaks every vase and plants nothing loses the house (vase levels have no mowers).
// NOTE: the second puzzle is not played to its win: its vases hold no squash and the boss's
// 3600 can be hurt only while its head is lowered, by the one cherry bomb its 200 sun pay for and
// the three snow peas, the only shooters that face it.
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
	// A seed vase but a squash's: its plant goes in at once.
	static bool HoldsOtherSeed(const GridItem& theVase)
	{
		return theVase.scaryPotType == SCARY_POT_SEED && theVase.seedType != SQUASH;
	}
	static bool HoldsAnything(const GridItem&) { return true; }
	static bool IsShooter(SeedType theSeed)
	{
		return theSeed == PEASHOOTER || theSeed == SNOW_PEA || theSeed == REPEATER_LEFT;
	}

	static bool Free(Board& theBoard, int theCol, int theRow, SeedType theSeed)
	{
		return theBoard.GetTopPlantAt(theCol, theRow, PICK_ANY) == nullptr &&
			theBoard.CanPlantAt(theCol, theRow, theSeed) == PLANTING_OK;
	}

	// Where a vase's plant goes: the shooters that face the zombies across the rows of the first
	// two columns, those that shoot backwards in the rightmost free cells, behind the zombies the
	// vases let out; anything else in the third and fourth columns; the first free cell, column
	// by column.
	static Cell PlantCell(Board& theBoard, SeedType theSeed)
	{
		if (theSeed == REPEATER_LEFT)
		{
			// Behind a vase that holds a zombie with the fewest such shooters behind it yet.
			Cell aBehind = {-1, -1};
			int aFewest = 1000;
			for (GridItem& anItem : theBoard.gridItems)
			{
				if (anItem.dead || anItem.gridItemType != GRIDITEM_SCARY_POT || !HoldsRirira(anItem) ||
					anItem.ririraType == RIRIRA)
					continue;
				int aShooters = 0;
				for (Plant& aPlant : theBoard.plants)
					aShooters += !aPlant.dead && aPlant.seedType == REPEATER_LEFT && aPlant.row == anItem.gridY &&
							aPlant.column > anItem.gridX
						? 1
						: 0;
				for (int aCol = 8; aCol > anItem.gridX && aShooters < aFewest; aCol--)
					if (Free(theBoard, aCol, anItem.gridY, theSeed))
					{
						aBehind = {aCol, anItem.gridY};
						aFewest = aShooters;
					}
			}
			if (aBehind.first >= 0)
				return aBehind;
			for (int aCol = 8; aCol >= 0; aCol--)
				for (int aRow = 0; aRow < 5; aRow++)
					if (Free(theBoard, aCol, aRow, theSeed))
						return {aCol, aRow};
			return {-1, -1};
		}
		// A hypno-shroom behind the first plant of a row whose vase holds a ladder zombie: the
		// zombie sets its ladder on the plant in front, climbs it and eats the hypno-shroom.
		if (theSeed == HYPNO_SHROOM)
			for (GridItem& anItem : theBoard.gridItems)
				if (!anItem.dead && anItem.gridItemType == GRIDITEM_SCARY_POT && HoldsRirira(anItem) &&
					anItem.ririraType == BUCKETHEAD_RIRIRA && theBoard.CountPlantByType(HYPNO_SHROOM) < 3)
				{
					bool aHasOne = false;
					for (Plant& aPlant : theBoard.plants)
						aHasOne = aHasOne || (!aPlant.dead && aPlant.row == anItem.gridY && aPlant.seedType == HYPNO_SHROOM);
					if (!aHasOne && Free(theBoard, 1, anItem.gridY, theSeed))
						return {1, anItem.gridY};
				}
		// A row with the fewest plants of the kind first, so that every row gets its shooter and
		// its guard.
		const bool aShooter = IsShooter(theSeed);
		Cell aBest = {-1, -1};
		int aFewest = 1000;
		for (int aRow = 0; aRow < 5; aRow++)
		{
			// Ten for each plant counted against the row, and for a shooter one less for each
			// zombie (but a plain one) a vase of the row still holds: of rows alike the one that
			// will meet the most.
			int aKind = 0;
			for (Plant& aPlant : theBoard.plants)
				aKind += !aPlant.dead && aPlant.row == aRow && Counts(aPlant.seedType, theSeed) ? 10 : 0;
			for (GridItem& anItem : theBoard.gridItems)
				aKind -= aShooter && !anItem.dead && anItem.gridItemType == GRIDITEM_SCARY_POT &&
						anItem.gridY == aRow && HoldsRirira(anItem) && anItem.ririraType != RIRIRA
					? 1
					: 0;
			for (int aCol = aShooter ? 0 : 2; aCol < (aShooter ? 2 : 4); aCol++)
				if (aKind < aFewest && Free(theBoard, aCol, aRow, theSeed))
				{
					aBest = {aCol, aRow};
					aFewest = aKind;
					break;
				}
		}
		return aBest;
	}

	// Whether a plant counts against a row for a new plant of theSeed: a shooter that faces the
	// zombies for a shooter; for a hypno-shroom, which turns the zombie that eats it, those
	// shooters and the other hypno-shrooms (it goes where no shooter stands); for anything else a
	// plant of any kind but a shooter.
	static bool Counts(SeedType thePlanted, SeedType theSeed)
	{
		const bool aFacing = IsShooter(thePlanted) && thePlanted != REPEATER_LEFT;
		if (IsShooter(theSeed))
			return aFacing;
		if (theSeed == HYPNO_SHROOM)
			return aFacing || thePlanted == HYPNO_SHROOM;
		return !IsShooter(thePlanted);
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
	// still right of the third column with no squash waiting in its row and no backwards shooter
	// behind it, or null.
	static Ririra* LadderRirira(Board& theBoard)
	{
		for (Ririra& aRirira : theBoard.zombies)
		{
			if (aRirira.IsDeadOrDying() || aRirira.ririraType != LADDER_RIRIRA || aRirira.posX < 200.0f)
				continue;
			bool aCovered = false;
			for (Plant& aPlant : theBoard.plants)
				aCovered = aCovered ||
					(!aPlant.dead && aPlant.row == aRirira.row &&
						(aPlant.seedType == SQUASH ||
							(aPlant.seedType == REPEATER_LEFT && aPlant.x > static_cast<int>(aRirira.posX))));
			if (!aCovered)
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

	// The squashes the boss still needs beside its lowered head: its health less the bank's cherry
	// bomb's blast while one can be paid for, 1800 a squash.
	int SquashesForTheBoss(const Ririra* theBoss)
	{
		if (theBoss == nullptr)
			return 0;
		const int aLeft = theBoss->bodyHealth - CherryBlast();
		return aLeft <= 0 ? 0 : (aLeft + 1799) / 1800;
	}

	// The bank's cherry bomb's blast (1800) while one can be paid for, else 0.
	int CherryBlast()
	{
		const SeedPacket& aCherry = TheBoard().seedBank->seedPackets[0];
		return aCherry.packetType == CHERRY_BOMB && TheBoard().sunMoney >= 150 ? 1800 : 0;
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

	// One step of the reading player. A held packet is planted (HeldPacketCell). Otherwise a sun
	// or a packet is picked up; the first plain zombie vase is broken at once, which lets the
	// boss out and starts its clock (the later plain ones hold nobody); then the seed vases. The
	// squash vases are kept: while the boss's head is lowered one is broken after another until
	// the squashes on their way and the bank's cherry bomb finish it; a ladder zombie, which
	// would climb over the shooters, with no backwards shooter behind it gets one while more are
	// left than the boss needs. With no zombie walking the zombie vase best covered by shooters is
	// broken, and once the boss is gone and no zombie vase is left the vases left. With no head
	// lowered, a zombie past the guards gets the cherry bomb.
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
		if (aVase == nullptr)
			aVase = VaseWhere(HoldsOtherSeed);
		if (aVase == nullptr && HeadDown(aBoss) && SquashDamageComing(aBoard) < aBoss->bodyHealth - 1 - CherryBlast())
			aVase = VaseWhere(HoldsSquash);
		if (aVase == nullptr && LadderRirira(aBoard) != nullptr && SquashVases() > SquashesForTheBoss(aBoss))
			aVase = VaseWhere(HoldsSquash);
		if (aVase == nullptr && WalkingRiriras(aBoard) == 0)
			aVase = BestGuardedRiriraVase();
		if (aVase == nullptr && mBossSeen && aBoss == nullptr && VaseWhere(HoldsRirira) == nullptr)
			aVase = VaseWhere(HoldsAnything);
		if (aVase != nullptr)
		{
			ClickVase(*aVase);
			return;
		}
		const SeedPacket& aCherry = aBoard.seedBank->seedPackets[0];
		if (aCherry.packetType != CHERRY_BOMB || !aCherry.active || aBoard.sunMoney < 150)
			return;
		Cell aCell = {-1, -1};
		if (HeadDown(aBoss) && SquashDamageComing(aBoard) < aBoss->bodyHealth)
			aCell = BossCell(aBoard, CHERRY_BOMB);
		else if (Ririra* aNear = NearestRirira(); aNear != nullptr && aNear->ririraType != BOSS && aNear->posX < 260.0f)
		{
			// A zombie past the guards: the cherry bomb on its cell or the one before it.
			const int aCol = aBoard.PixelToGridXKeepOnBoard(static_cast<int>(aNear->posX) + 40,
				aBoard.GridToPixelY(0, aNear->row) + 40);
			for (int aTry : {aCol, aCol - 1, aCol + 1})
				if (aTry >= 0 && aTry <= 8 && aCell.first < 0 &&
					aBoard.CanPlantAt(aTry, aNear->row, CHERRY_BOMB) == PLANTING_OK)
					aCell = {aTry, aNear->row};
		}
		if (aCell.first >= 0)
		{
			ClickBankPacket(0);
			ClickCell(aCell.first, aCell.second);
			mCherryBombs++;
		}
	}

	// The zombie vase whose zombie meets the most shots: the shooters facing it in its row ahead
	// of it, and twice over those that shoot backwards behind it; a plain zombie's vase (the boss
	// came from the first, and the later ones hold nobody) before any.
	GridItem* BestGuardedRiriraVase()
	{
		GridItem* aBest = nullptr;
		int aBestShots = -1;
		for (GridItem* aVase : Vases())
		{
			if (!HoldsRirira(*aVase))
				continue;
			int aShots = aVase->ririraType == RIRIRA ? 1000 : 0;
			for (Plant& aPlant : TheBoard().plants)
				if (!aPlant.dead && aPlant.row == aVase->gridY)
				{
					if (aPlant.seedType == REPEATER_LEFT && aPlant.column > aVase->gridX)
						aShots += 2;
					else if ((aPlant.seedType == PEASHOOTER || aPlant.seedType == SNOW_PEA) &&
						aPlant.column < aVase->gridX)
						aShots += 1;
				}
			if (aShots > aBestShots)
			{
				aBest = aVase;
				aBestShots = aShots;
			}
		}
		return aBest;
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
	ASSERT_TRUE(PlayMode(GAME_MODE_SCARY_POTTER_1, {}, kEasy));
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
			// A vase covers a good part of the 35 x 45 pixels read of its cell.
			EXPECT_GT(aChanged, 400);
	}
	for (GridItem* aVase : aVases)
		aVase->gridX -= 20;
	App().KillBoard();
	App().Shutdown();
}

TEST_F(VaseBreakerPlayGLTest, EveryVaseBrokenAndNothingPlantedAZombieWalksIn)
{
	ASSERT_TRUE(PlayMode(GAME_MODE_SCARY_POTTER_1, {}, kEasy));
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
	ASSERT_TRUE(PlayMode(aMode, {}, kEasy));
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
	{"ScaryPotter3", GAME_MODE_SCARY_POTTER_3},
};

INSTANTIATE_TEST_SUITE_P(Vases, VaseBreakerWinPlayGLTest, testing::ValuesIn(kVaseRows),
	[](const testing::TestParamInfo<VaseRow>& theInfo) { return std::string(theInfo.param.name); });

} // namespace
} // namespace TarvonTest
