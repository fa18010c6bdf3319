// The board state hash used by the record-and-replay tests: equal boards hash equal, and each
// counted field and each live object's place and health changes the hash; dead objects don't count.
#include "tests/game/BoardTestKit.h"
#include "tests/game/BoardStateHash.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using TarvonTest::BoardStateHash;

// Fills one board with a single plant, zombie, projectile and coin, takes its hash as a base, then
// applies small edits to the board one at a time. After an edit the hash must differ from the
// base, and after its undo it must equal the base again, so no case inherits the edit before it.
class BoardStateHashTest : public TarvonTest::BoardTest
{
};

TEST_F(BoardStateHashTest, EachCountedFieldChangesTheHash)
{
	Board& aBoard = MakeBoard();
	Plant* aPlant = aBoard.plants.DataArrayAlloc();
	aPlant->seedType = PEASHOOTER;
	aPlant->health = 300;
	Ririra* aRirira = aBoard.zombies.DataArrayAlloc();
	aRirira->posX = 700.0f;
	aRirira->bodyHealth = 270;
	Projectile* aShot = aBoard.projectiles.DataArrayAlloc();
	aShot->posX = 100.0f;
	Coin* aCoin = aBoard.coins.DataArrayAlloc();
	aCoin->posY = 50.0f;
	const uint64_t aBase = BoardStateHash(aBoard);
	// Hashing the untouched board twice shows that the result depends on nothing that varies
	// between calls.
	EXPECT_EQ(BoardStateHash(aBoard), aBase);

	struct Case
	{
		const char* name;
		std::function<void()> change;
		std::function<void()> undo;
	};
	// An undo must restore the exact bits, because floats are hashed by their bits: steps of 0.5
	// and 1.0 are exact at 700, 100 and 50. The column undo writes -1, the value a freshly
	// allocated plant holds.
	const Case aCases[] = {
		{"sun", [&] { aBoard.sunMoney += 25; }, [&] { aBoard.sunMoney -= 25; }},
		{"wave", [&] { aBoard.currentWave++; }, [&] { aBoard.currentWave--; }},
		{"main counter", [&] { aBoard.mainCounter++; }, [&] { aBoard.mainCounter--; }},
		{"coins", [&] { aBoard.coinsCollected++; }, [&] { aBoard.coinsCollected--; }},
		{"money", [&] { aBoard.moneyCollected++; }, [&] { aBoard.moneyCollected--; }},
		{"plant health", [&] { aPlant->health--; }, [&] { aPlant->health++; }},
		{"plant column", [&] { aPlant->column = 3; }, [&] { aPlant->column = -1; }},
		{"zombie place", [&] { aRirira->posX -= 0.5f; }, [&] { aRirira->posX += 0.5f; }},
		{"zombie health", [&] { aRirira->bodyHealth--; }, [&] { aRirira->bodyHealth++; }},
		{"shot place", [&] { aShot->posX += 1.0f; }, [&] { aShot->posX -= 1.0f; }},
		{"coin place", [&] { aCoin->posY += 1.0f; }, [&] { aCoin->posY -= 1.0f; }},
		{"a dead zombie", [&] { aRirira->dead = true; }, [&] { aRirira->dead = false; }},
	};
	for (const Case& aCase : aCases)
	{
		SCOPED_TRACE(aCase.name);
		aCase.change();
		EXPECT_NE(BoardStateHash(aBoard), aBase);
		aCase.undo();
		EXPECT_EQ(BoardStateHash(aBoard), aBase);
	}
}

} // namespace
