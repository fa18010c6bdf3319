// The twenty puzzles of the puzzle page played as a person plays them, on the drawn stand-in set
// (tests/game/ModePlayTestKit.h): each opened by its button and its talk clicked through, Escape
// pausing it into the options and back, then its own action made with clicks. In the vase
// breakers a vase holding a seed is hammered open, the packet it leaves is picked up and planted,
// and a zombie let out of another vase walks in; in the zombie-placing puzzles a zombie packet is
// refused left of the line, and zombies dropped right of it walk in and eat a brain. A scripted
// player plays on to the trophy where it wins in a few thousand updates, and the win is found in
// the profile on disk.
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

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// What a row of the table plays after its own action.
enum class PuzzleEnd
{
	// The action and its effect only.
	ACTION,
	// On to the trophy and the win in the profile.
	WIN,
	// On through the first stage's reward to the next stage, the streak in the profile.
	STREAK,
};

struct PuzzleRow
{
	const char* name;
	GameMode mode;
	PuzzleEnd end;
	// The zombie packet the player buys first where it can (the plain packet, whose first zombie
	// comes as the boss, and the bungee's never).
	SeedType first = SEED_NONE;
};

// The row as test listings show it.
void PrintTo(const PuzzleRow& theRow, std::ostream* theStream)
{
	*theStream << theRow.name;
}

class PuzzlesPlayGLTest : public ModePlayTest, public testing::WithParamInterface<PuzzleRow>
{
protected:
	static bool IsVaseBreaker(GameMode theMode)
	{
		return theMode >= GAME_MODE_SCARY_POTTER_1 && theMode <= GAME_MODE_SCARY_POTTER_ENDLESS;
	}

	// ---- The vase breakers ----
	std::vector<GridItem*> Vases() { return GridItemsOf(GRIDITEM_SCARY_POT); }
	bool Swinging() { return TheBoard().challenge->state == CHALLENGE_STATE_SCARY_POTTER_MALLET; }
	// A click on a vase's cell near its bottom-left corner, where no packet or sun of a broken
	// vase lies.
	void ClickVase(const GridItem& theVase)
	{
		ClickBoard(TheBoard().GridToPixelX(theVase.gridX, theVase.gridY) + 6,
			TheBoard().GridToPixelY(theVase.gridX, theVase.gridY) + 88);
	}
	// The vase hammered open: a click on it, the swing, and the vase gone.
	testing::AssertionResult BreakVase(GridItem& theVase);
	testing::AssertionResult VasePacketPlanted();
	testing::AssertionResult VaseRiriraWalks();

	// ---- The zombie-placing puzzles ----
	// The first column right of the line.
	int LineColumn()
	{
		const GameMode aMode = App().gameMode;
		if (aMode <= GAME_MODE_I_RIRIRA_5)
			return 4;
		return aMode == GAME_MODE_I_RIRIRA_9 ? 6 : 5;
	}
	bool BrainLeft(int theRow)
	{
		GridItem* aBrain = TheBoard().GetGridItemAt(GRIDITEM_IRIRIRA_BRAIN, 0, theRow);
		return aBrain != nullptr && aBrain->gridItemState != GRIDITEM_STATE_BRAIN_SQUISHED;
	}
	// The packet the player buys now: ready and paid for, the row's first choice, else the
	// dearest; never the plain packet (its first zombie comes as the boss, which eats no brain)
	// nor the bungee's (which goes left of the line). -1 for none.
	int PacketToBuy();
	bool ReadyOrRecharging(SeedType theSeed);
	// The row with a brain left whose plants hit a zombie least, fewest zombies walking it first.
	int WeakestRow();
	testing::AssertionResult RefusedLeftOfTheLine();
	testing::AssertionResult ARiriraEatsABrain();
	// One turn of the player who drops zombies: sun picked up, else a packet bought and dropped
	// at the right end of the weakest row.
	void DropARirira();

	testing::AssertionResult PlayTheVases();
	testing::AssertionResult PlayTheBrains();
	// The award picked up once it has dropped.
	testing::AssertionResult WinTheBrains();
	// The first stage's five brains, its reward picked up, and the next stage's brains and plants.
	testing::AssertionResult NextStageOfTheBrains();
};

testing::AssertionResult PuzzlesPlayGLTest::BreakVase(GridItem& theVase)
{
	const int aCol = theVase.gridX;
	const int aRow = theVase.gridY;
	ClickVase(theVase);
	if (!Swinging())
		return testing::AssertionFailure() << "no hammer swung at the vase at " << aCol << ", " << aRow;
	return PlayUntil([&] { return !Swinging() && TheBoard().GetGridItemAt(GRIDITEM_SCARY_POT, aCol, aRow) == nullptr; },
		500, "the vase broken");
}

// A vase that holds a plant (a leaf vase, when one is left) leaves its packet, which a click
// picks up and a click on a free cell of the first column plants.
testing::AssertionResult PuzzlesPlayGLTest::VasePacketPlanted()
{
	GridItem* aVase = nullptr;
	for (GridItem* aCandidate : Vases())
		if (aCandidate->scaryPotType == SCARY_POT_SEED &&
			(aVase == nullptr || aCandidate->gridItemState == GRIDITEM_STATE_SCARY_POT_LEAF))
			aVase = aCandidate;
	if (aVase == nullptr)
		return testing::AssertionFailure() << "no vase holds a plant";
	const SeedType aSeed = static_cast<SeedType>(aVase->seedType);
	if (auto r = BreakVase(*aVase); !r)
		return r;
	Coin* aPacket = CoinOnBoard(COIN_USABLE_SEEDS);
	if (aPacket == nullptr || aPacket->usableSeedType != aSeed)
		return testing::AssertionFailure() << "no packet of seed " << int(aSeed) << " from the broken vase";
	if (auto r = React(); !r)
		return r;
	ClickCoin(*aPacket);
	const CursorObject& aCursor = *TheBoard().cursorObject;
	if (aCursor.cursorType != HELD_COIN_PLANT || aCursor.seedType != aSeed)
		return testing::AssertionFailure() << "the clicked packet is not held (cursor " << int(aCursor.cursorType)
										   << ")";
	ClickCell(0, 2);
	if (PlantOn(0, 2, aSeed) == nullptr)
		return testing::AssertionFailure() << "no plant of seed " << int(aSeed) << " where its packet was planted";
	if (aCursor.cursorType != HELD_NOTHING)
		return testing::AssertionFailure() << "the cursor holds " << int(aCursor.cursorType) << " after planting";
	return testing::AssertionSuccess();
}

// A vase that holds a zombie other than the plain one (whose first comes as the boss) lets it
// out, and it walks toward the house.
testing::AssertionResult PuzzlesPlayGLTest::VaseRiriraWalks()
{
	GridItem* aVase = nullptr;
	for (GridItem* aCandidate : Vases())
		if (aVase == nullptr && aCandidate->scaryPotType == SCARY_POT_RIRIRA && aCandidate->ririraType != RIRIRA)
			aVase = aCandidate;
	if (aVase == nullptr)
		return testing::AssertionFailure() << "no vase holds a zombie";
	const int aRow = aVase->gridY;
	const int aBefore = LiveRiriras();
	if (auto r = BreakVase(*aVase); !r)
		return r;
	if (LiveRiriras() != aBefore + 1)
		return testing::AssertionFailure() << "the broken vase let out no zombie (" << ZombiesText() << ")";
	unsigned anId = 0;
	for (Ririra& aRirira : TheBoard().zombies)
		if (!aRirira.IsDeadOrDying() && aRirira.row == aRow)
			anId = IdOfRirira(aRirira);
	return WalksTowardTheHouse(anId, 20.0f);
}

testing::AssertionResult PuzzlesPlayGLTest::PlayTheVases()
{
	if (auto r = VasePacketPlanted(); !r)
		return r;
	return VaseRiriraWalks();
}

bool PuzzlesPlayGLTest::ReadyOrRecharging(SeedType theSeed)
{
	for (int i = 0; i < TheBoard().seedBank->numPackets; i++)
		if (TheBoard().seedBank->seedPackets[i].packetType == theSeed)
			return true;
	return false;
}

int PuzzlesPlayGLTest::PacketToBuy()
{
	Board& aBoard = TheBoard();
	const SeedType aFirst = GetParam().first;
	int aBest = -1;
	int aBestRank = 0;
	for (int i = 0; i < aBoard.seedBank->numPackets; i++)
	{
		SeedPacket& aPacket = aBoard.seedBank->seedPackets[i];
		const SeedType aSeed = aPacket.packetType;
		const int aCost = aBoard.GetCurrentPlantCost(aSeed, SEED_NONE);
		if (aSeed == SEED_NONE || aSeed == IRIRIRA_BUNGEE_RIRIRA || aSeed == IRIRIRA_RIRIRA || !aPacket.CanPickUp() ||
			!aBoard.CanTakeSunMoney(aCost))
			continue;
		if (aSeed != aFirst && ReadyOrRecharging(aFirst))
			continue;
		const int aRank = aSeed == aFirst ? 100000 : aCost;
		if (aBest < 0 || aRank > aBestRank)
		{
			aBest = i;
			aBestRank = aRank;
		}
	}
	return aBest;
}

int PuzzlesPlayGLTest::WeakestRow()
{
	int aBest = -1;
	int aBestScore = 0;
	for (int aRow = 0; aRow < 5; aRow++)
	{
		if (!BrainLeft(aRow))
			continue;
		int aScore = 0;
		for (Plant& aPlant : TheBoard().plants)
			if (!aPlant.dead && aPlant.row == aRow)
				aScore += aPlant.seedType == SUNFLOWER ? -1 : aPlant.seedType == SQUASH ? 4 : 2;
		for (Ririra& aRirira : TheBoard().zombies)
			aScore += !aRirira.IsDeadOrDying() && aRirira.row == aRow ? 100 : 0;
		if (aBest < 0 || aScore < aBestScore)
		{
			aBest = aRow;
			aBestScore = aScore;
		}
	}
	return aBest;
}

void PuzzlesPlayGLTest::DropARirira()
{
	for (Coin& aCoin : TheBoard().coins)
		if (!aCoin.dead && !aCoin.isBeingCollected && aCoin.coinType != COIN_AWARD_TROPHY)
		{
			ClickCoin(aCoin);
			return;
		}
	const int aRow = WeakestRow();
	const int aPacket = PacketToBuy();
	if (aRow < 0 || aPacket < 0)
		return;
	ClickBankPacket(aPacket);
	if (TheBoard().cursorObject->cursorType != HELD_NOTHING)
		ClickCell(8, aRow);
}

// A zombie packet held over a cell left of the line stays held, with the advice of the line.
testing::AssertionResult PuzzlesPlayGLTest::RefusedLeftOfTheLine()
{
	if (auto r = PlayUntil([&] { return PacketToBuy() >= 0; }, 3000, "a zombie packet to buy"); !r)
		return r << " (" << PacketsText() << ", sun " << TheBoard().sunMoney << ")";
	const int aSun = TheBoard().sunMoney;
	ClickBankPacket(PacketToBuy());
	if (TheBoard().cursorObject->cursorType != HELD_BANK_PLANT)
		return testing::AssertionFailure() << "the clicked zombie packet is not held";
	const int aBefore = LiveRiriras();
	ClickCell(LineColumn() - 1, 2);
	if (TheBoard().cursorObject->cursorType != HELD_BANK_PLANT || LiveRiriras() != aBefore ||
		TheBoard().sunMoney != aSun)
		return testing::AssertionFailure() << "a zombie packet was taken left of the line";
	if (AdviceShown().empty())
		return testing::AssertionFailure() << "no advice of the line";
	ClickCell(8, 2);
	if (LiveRiriras() != aBefore + 1)
		return testing::AssertionFailure() << "no zombie came where the packet was dropped right of the line";
	return testing::AssertionSuccess();
}

// Zombies dropped into the weakest rows walk in (the catapult a pole vaulter's packet brings
// stops to throw), until one eats its row's brain.
testing::AssertionResult PuzzlesPlayGLTest::ARiriraEatsABrain()
{
	std::map<unsigned, float> aDroppedAt;
	auto aWalked = [&]
	{
		for (Ririra& aRirira : TheBoard().zombies)
		{
			if (aRirira.IsDeadOrDying())
				continue;
			const auto [anEntry, isNew] = aDroppedAt.emplace(IdOfRirira(aRirira), aRirira.posX);
			if (!isNew && anEntry->second - aRirira.posX >= 40.0f)
				return true;
		}
		return false;
	};
	if (auto r = PlayUntil(aWalked, 5000, "a dropped zombie walking in", [&] { DropARirira(); }, 10); !r)
		return r << " (" << ZombiesText() << ")";
	if (auto r = PlayUntil([&] { return TheBoard().challenge->challengeScore >= 1; }, 30000, "a brain eaten",
			[&] { DropARirira(); }, 10);
		!r)
		return r << " (sun " << TheBoard().sunMoney << ", " << ZombiesText() << ")";
	int aBrains = 0;
	for (int aRow = 0; aRow < 5; aRow++)
		aBrains += BrainLeft(aRow) ? 1 : 0;
	if (aBrains != 5 - TheBoard().challenge->challengeScore)
		return testing::AssertionFailure() << aBrains << " brains left after " << TheBoard().challenge->challengeScore
										   << " eaten";
	return testing::AssertionSuccess();
}

testing::AssertionResult PuzzlesPlayGLTest::PlayTheBrains()
{
	if (GridItemsOf(GRIDITEM_IRIRIRA_BRAIN).size() != 5)
		return testing::AssertionFailure() << "not a brain in every row";
	if (auto r = RefusedLeftOfTheLine(); !r)
		return r;
	return ARiriraEatsABrain();
}

testing::AssertionResult PuzzlesPlayGLTest::WinTheBrains()
{
	if (auto r = PlayUntil([&] { return TheBoard().HasLevelAwardDropped(); }, 60000, "the fifth brain",
			[&] { DropARirira(); }, 10);
		!r)
		return r << " (" << TheBoard().challenge->challengeScore << " brains, sun " << TheBoard().sunMoney << ", "
				 << ZombiesText() << ")";
	return CollectTheWin(App().gameMode);
}

testing::AssertionResult PuzzlesPlayGLTest::NextStageOfTheBrains()
{
	Board& aBoard = TheBoard();
	if (auto r = PlayUntil([&] { return aBoard.challenge->challengeScore >= 5; }, 60000, "the fifth brain",
			[&] { DropARirira(); }, 10);
		!r)
		return r << " (" << aBoard.challenge->challengeScore << " brains, sun " << aBoard.sunMoney << ")";
	// The reward of the stage, picked up where it lies, ends the stage.
	auto aNextStage = [&]
	{
		for (Coin& aCoin : aBoard.coins)
			if (!aCoin.dead && !aCoin.isBeingCollected && aCoin.coinType != COIN_SUN)
				ClickCoin(aCoin);
		return aBoard.challenge->survivalStage == 1 && aBoard.nextSurvivalStageCounter == 0;
	};
	if (auto r = PlayUntil(aNextStage, 3000, "the next stage", nullptr); !r)
		return r;
	if (GridItemsOf(GRIDITEM_IRIRIRA_BRAIN).size() != 5 || aBoard.challenge->challengeScore != 0 ||
		CountPlants() == 0)
		return testing::AssertionFailure() << "the second stage has " << GridItemsOf(GRIDITEM_IRIRIRA_BRAIN).size()
										   << " brains and " << CountPlants() << " plants";
	if (SavedProfile().ChallengeRecord(GAME_MODE_I_RIRIRA_ENDLESS) != 1)
		return testing::AssertionFailure() << "the profile on disk keeps a streak of "
										   << SavedProfile().ChallengeRecord(GAME_MODE_I_RIRIRA_ENDLESS);
	return testing::AssertionSuccess();
}

TEST_P(PuzzlesPlayGLTest, PlayedAsAPersonPlaysIt)
{
	const PuzzleRow& aRow = GetParam();
	ASSERT_TRUE(PlayMode(aRow.mode));
	EXPECT_TRUE(PauseByEscape());
	if (IsVaseBreaker(aRow.mode))
	{
		EXPECT_TRUE(PlayTheVases());
	}
	else
	{
		EXPECT_TRUE(PlayTheBrains());
		if (aRow.end == PuzzleEnd::WIN)
		{
			EXPECT_TRUE(WinTheBrains());
		}
		if (aRow.end == PuzzleEnd::STREAK)
		{
			EXPECT_TRUE(NextStageOfTheBrains());
		}
	}
	if (App().board != nullptr)
		App().KillBoard();
	App().Shutdown();
}

// The first choices of the winning players: the bucket packet's ladder zombies, which the first
// puzzles' plants do not stop, and the cone packet's gargantuar through the last lawn and the
// endless one. The sixth and seventh puzzles hold against every choice of this player (it runs out
// of sun with a brain or two left): there a brain eaten is what it shows.
const PuzzleRow kPuzzles[] = {
	{"VaseBreaker1", GAME_MODE_SCARY_POTTER_1, PuzzleEnd::ACTION},
	{"VaseBreaker2", GAME_MODE_SCARY_POTTER_2, PuzzleEnd::ACTION},
	{"VaseBreaker3", GAME_MODE_SCARY_POTTER_3, PuzzleEnd::ACTION},
	{"VaseBreaker4", GAME_MODE_SCARY_POTTER_4, PuzzleEnd::ACTION},
	{"VaseBreaker5", GAME_MODE_SCARY_POTTER_5, PuzzleEnd::ACTION},
	{"VaseBreaker6", GAME_MODE_SCARY_POTTER_6, PuzzleEnd::ACTION},
	{"VaseBreaker7", GAME_MODE_SCARY_POTTER_7, PuzzleEnd::ACTION},
	{"VaseBreaker8", GAME_MODE_SCARY_POTTER_8, PuzzleEnd::ACTION},
	{"VaseBreaker9", GAME_MODE_SCARY_POTTER_9, PuzzleEnd::ACTION},
	{"VaseBreakerEndless", GAME_MODE_SCARY_POTTER_ENDLESS, PuzzleEnd::ACTION},
	{"IRirira1", GAME_MODE_I_RIRIRA_1, PuzzleEnd::WIN, IRIRIRA_BUCKETHEAD_RIRIRA},
	{"IRirira2", GAME_MODE_I_RIRIRA_2, PuzzleEnd::WIN, IRIRIRA_BUCKETHEAD_RIRIRA},
	{"IRirira3", GAME_MODE_I_RIRIRA_3, PuzzleEnd::WIN, IRIRIRA_BUCKETHEAD_RIRIRA},
	{"IRirira4", GAME_MODE_I_RIRIRA_4, PuzzleEnd::WIN, IRIRIRA_BUCKETHEAD_RIRIRA},
	{"IRirira5", GAME_MODE_I_RIRIRA_5, PuzzleEnd::WIN, IRIRIRA_BUCKETHEAD_RIRIRA},
	{"IRirira6", GAME_MODE_I_RIRIRA_6, PuzzleEnd::ACTION, IRIRIRA_BUCKETHEAD_RIRIRA},
	{"IRirira7", GAME_MODE_I_RIRIRA_7, PuzzleEnd::ACTION},
	{"IRirira8", GAME_MODE_I_RIRIRA_8, PuzzleEnd::WIN, IRIRIRA_BUCKETHEAD_RIRIRA},
	{"IRirira9", GAME_MODE_I_RIRIRA_9, PuzzleEnd::WIN, IRIRIRA_CONEHEAD_RIRIRA},
	{"IRiriraEndless", GAME_MODE_I_RIRIRA_ENDLESS, PuzzleEnd::STREAK, IRIRIRA_CONEHEAD_RIRIRA},
};

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzlesPlayGLTest, testing::ValuesIn(kPuzzles),
	[](const testing::TestParamInfo<PuzzleRow>& theInfo) { return std::string(theInfo.param.name); });

} // namespace
} // namespace TarvonTest
