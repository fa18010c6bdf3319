// Sun producers and the cob cannon: when suns and coins come and how many, the levels where
// nothing is produced, and the cannon's cycle from unarmed to a launched cob.
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "framework/MTRand.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/ActorTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace TarvonTest
{
namespace
{

// The helpers here read mBoard afresh on each call, so they follow the board through the tests
// that build a new one for every case.
class PlantProductionTest : public ActorTest
{
protected:
	// Coins marked dead are skipped, since they can still sit in the board's array. The pointers
	// lead into the current board, so use them before the next MakeActorBoard.
	std::vector<Coin*> Coins()
	{
		std::vector<Coin*> aCoins;
		for (Coin& aCoin : mBoard->coins)
			if (!aCoin.dead)
				aCoins.push_back(&aCoin);
		return aCoins;
	}
	// Updates until the plant's first production; the number of updates it took.
	int UpdatesToFirstCoin(Plant& thePlant)
	{
		int anUpdates = 0;
		// The cap keeps a plant that doesn't produce from hanging the test: the count comes back
		// as 20000 and fails the caller's range. If a coin is already out, the loop doesn't run
		// and the result is 0.
		while (Coins().empty() && anUpdates < 20000)
		{
			// Production logic is stepped on its own rather than through Update, so each pass is
			// one tick of the launch countdown.
			thePlant.UpdateProductionPlant();
			anUpdates++;
		}
		return anUpdates;
	}
};

TEST_F(PlantProductionTest, ASunflowersFirstSunComesSoonerThanTheRest)
{
	for (uint32_t aSeed : { 3u, 77u, 2024u })
	{
		SCOPED_TRACE(aSeed);
		// Seeding comes before the board and plant are made, so random draws during setup repeat
		// from run to run as well.
		Vorla::SRand(aSeed);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		Plant& aFlower = AddPlant(1, 1, SUNFLOWER);
		const int aFirst = UpdatesToFirstCoin(aFlower);
		EXPECT_GE(aFirst, 300);
		EXPECT_LE(aFirst, 1250);
		ASSERT_EQ(Coins().size(), 1u);
		EXPECT_EQ(Coins()[0]->coinType, COIN_SUN);
		EXPECT_EQ(Coins()[0]->coinMotion, MOTION_FROM_PLANT);
		// The reset is 2500 - 150 plus a draw from 0 to 150, hence 2350 to 2500. The first wait
		// tops out at 1250, about half of that.
		EXPECT_GE(aFlower.launchCountdown, 2350);
		EXPECT_LE(aFlower.launchCountdown, 2500);
	}
}

// The plant glows over the last 100 updates before it produces.
TEST_F(PlantProductionTest, AProducerGlowsBeforeItsSun)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aFlower = AddPlant(1, 1, SUNFLOWER);
	// From 102 the first update leaves 101, just outside the glow window, and the second leaves
	// 100, its edge.
	aFlower.launchCountdown = 102;
	aFlower.UpdateProductionPlant();
	EXPECT_EQ(aFlower.glowCountdown, 0);
	aFlower.UpdateProductionPlant();
	EXPECT_EQ(aFlower.glowCountdown, TarvAnimateCurve(100, 0, 100, 0, 100, TarvCurves::Linear));
	// The countdown drops before the glow is worked out: 50 becomes 49, and 100 - 49 gives the 51
	// expected below.
	aFlower.launchCountdown = 50;
	aFlower.UpdateProductionPlant();
	EXPECT_EQ(aFlower.glowCountdown, 51);
}

TEST_F(PlantProductionTest, WhatEachProducerDrops)
{
	// The vector holds the expected coins in order, so comparing it checks type and number at
	// once. The two sunflower rows differ only in game mode, which accounts for the second sun.
	struct Case
	{
		const char* name;
		GameMode mode;
		SeedType seed;
		std::vector<CoinType> coins;
	};
	const Case kCases[] = {
		{ "sunflower", GAME_MODE_ADVENTURE, SUNFLOWER, { COIN_SUN } },
		{ "big-time sunflower", GAME_MODE_BIG_TIME, SUNFLOWER, { COIN_SUN, COIN_SUN } },
		{ "twin sunflower", GAME_MODE_ADVENTURE, TWIN_SUNFLOWER, { COIN_SUN, COIN_SUN } },
		{ "small sun-shroom", GAME_MODE_ADVENTURE, SUN_SHROOM, { COIN_SUN_SMALL } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// Every case plays at night because the sun-shroom is a mushroom, and mushrooms planted on
		// a day board start asleep.
		MakeActorBoard(aCase.mode, BACKGROUND_NIGHT);
		Plant& aPlant = AddPlant(1, 1, aCase.seed);
		// A countdown of 1 runs out in the single update that follows, so no random first wait has
		// to be sat through.
		aPlant.launchCountdown = 1;
		aPlant.UpdateProductionPlant();
		std::vector<CoinType> aTypes;
		for (Coin* aCoin : Coins())
			aTypes.push_back(aCoin->coinType);
		EXPECT_EQ(aTypes, aCase.coins);
	}
}

// A marigold drops gold when its draw of a hundred is below 10, silver otherwise.
TEST_F(PlantProductionTest, AMarigoldDropsGoldOneTimeInTen)
{
	int aGolds = 0;
	for (uint32_t aSeed = 1; aSeed <= 40; aSeed++)
	{
		SCOPED_TRACE(aSeed);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		mBoard->numWaves = 10;
		Plant& aMarigold = AddPlant(1, 1, MARIGOLD);
		aMarigold.launchCountdown = 1;
		// Seeding waits until the board and plant exist. Any draw made while building them would
		// otherwise shift the sequence away from aReference.
		Vorla::SRand(aSeed);
		aMarigold.UpdateProductionPlant();
		// A second generator with the same seed replays the plant's draws, and order matters:
		// first the countdown reset out of 151, then the coin out of 100. An extra draw or a swap
		// of the two in the production code breaks both expectations.
		Vorla::MTRand aReference(aSeed);
		const int aReset = static_cast<int>(aReference.Next(151u));
		EXPECT_EQ(aMarigold.launchCountdown, 2500 - 150 + aReset);
		const bool isGold = aReference.Next(100u) < 10;
		ASSERT_EQ(Coins().size(), 1u);
		EXPECT_EQ(Coins()[0]->coinType, isGold ? COIN_GOLD_DOLLAR : COIN_SILVER_DOLLAR);
		EXPECT_EQ(Coins()[0]->coinMotion, MOTION_DROPPED);
		aGolds += isGold;
	}
	// About 4 of 40 are expected to be gold. The bounds are loose and the seeds fixed, so the
	// count is the same on every run; they only rule out no gold at all or half and more.
	EXPECT_GT(aGolds, 0);
	EXPECT_LT(aGolds, 20);
}

TEST_F(PlantProductionTest, NothingIsProducedOnLevelsThatDoNotAllowIt)
{
	// Last stand appears twice because its answer depends on the challenge state as well as the
	// mode; the other modes are tried in the normal state only.
	struct Case
	{
		const char* name;
		GameMode mode;
		ChallengeState state;
		bool produces;
	};
	const Case kCases[] = {
		{ "adventure", GAME_MODE_ADVENTURE, CHALLENGE_STATE_NORMAL, true },
		{ "last stand before the onslaught", GAME_MODE_LAST_STAND, CHALLENGE_STATE_NORMAL, false },
		{ "last stand in the onslaught", GAME_MODE_LAST_STAND, CHALLENGE_STATE_LAST_STAND_ONSLAUGHT, true },
		{ "zen garden", GAME_MODE_ZEN_GARDEN, CHALLENGE_STATE_NORMAL, false },
		{ "presentation", GAME_MODE_UPSELL, CHALLENGE_STATE_NORMAL, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		MakeActorBoard(aCase.mode, BACKGROUND_DAY);
		ASSERT_NE(mBoard->challenge, nullptr);
		// The state has to be set before the update, as production is decided at the moment the
		// countdown runs out.
		mBoard->challenge->state = aCase.state;
		Plant& aFlower = AddPlant(1, 1, SUNFLOWER);
		aFlower.launchCountdown = 1;
		aFlower.UpdateProductionPlant();
		EXPECT_EQ(Coins().size(), aCase.produces ? 1u : 0u);
	}
}

// The cannon arms 500 updates after planting, charges, and waits loaded with a pulsing cob; a
// click takes aim and the cob leaves at the end of the 206-update shot.
TEST_F(PlantProductionTest, ACobCannonArmsIsClickedAndLaunches)
{
	// The tracks are written before the board and plant are made, so that the cannon's animation
	// has them. The colour checks further down look up CobCannon_cob by name.
	WriteReanimTracks("CobCannon", { "anim_idle", "anim_unarmed_idle", "anim_charge", "anim_shooting", "CobCannon_cob" });
	Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aCannon = AddPlant(2, 2, COB_CANNON);
	EXPECT_EQ(aCannon.state, STATE_COB_UNARMED);
	EXPECT_EQ(aCannon.stateCountdown, 500);
	// 499 updates bring the countdown from 500 to 1 with the state unchanged; the next one tips it
	// into charging.
	for (int i = 0; i < 499; i++)
		aCannon.Update();
	EXPECT_EQ(aCannon.state, STATE_COB_UNARMED);
	aCannon.Update();
	EXPECT_EQ(aCannon.state, STATE_COB_CHARGING);
	// The length of the charge isn't pinned down: the loop leaves on the state change or after 400
	// updates, and the assertion after it tells which.
	for (int i = 0; i < 400 && aCannon.state == STATE_COB_CHARGING; i++)
		aCannon.Update();
	ASSERT_EQ(aCannon.state, STATE_COB_LOADED);
	// The pulse is computed from the board's counter, so fixing it at 123 makes the colour
	// predictable.
	aBoard.mainCounter = 123;
	aCannon.Update();
	Reanimation* aBody = A().ReanimationTryToGet(aCannon.bodyReanimId);
	ASSERT_NE(aBody, nullptr);
	EXPECT_EQ(aBody->GetTrackInstanceByName("CobCannon_cob")->trackColor, GetFlashingColor(123, 75));

	// The other mouse button does nothing; a click takes the cannon's aim into the cursor.
	CursorObject& aCursor = *aBoard.cursorObject;
	aCannon.MouseDown(aCannon.x + 10, aCannon.y + 10, -1);
	EXPECT_EQ(aCursor.cursorType, HELD_NOTHING);
	aCannon.MouseDown(aCannon.x + 10, aCannon.y + 10, 1);
	EXPECT_EQ(aCursor.cursorType, HELD_COB_TARGET);
	// The cursor remembers the cannon by its array ID, not by pointer.
	EXPECT_EQ(aCursor.cobCannonPlantId, aBoard.plants.DataArrayGetID(&aCannon));
	EXPECT_EQ(aBoard.cobCannonCursorDelayCounter, 30);
	EXPECT_EQ(aBoard.cobCannonMouseX, aCannon.x + 10);

	aCannon.CobCannonFire(500, 300);
	EXPECT_EQ(aCannon.state, STATE_COB_LAUNCHING);
	EXPECT_EQ(aCannon.shootingCountdown, 206);
	// The aim is shifted 47 pixels left when stored, 500 to 453, and the cob takes off another 40
	// for its own target, giving the 413 checked later. The target row is looked up from the
	// shifted 453.
	EXPECT_EQ(aCannon.targetX, 453);
	EXPECT_EQ(aCannon.targetY, 300);
	// Firing puts the pulsing cob back to plain white.
	EXPECT_EQ(aBody->GetTrackInstanceByName("CobCannon_cob")->trackColor, Vorla::Color::White);
	Projectile* aCob = nullptr;
	int anUpdates = 0;
	while (aCob == nullptr && anUpdates < 300)
	{
		aCannon.Update();
		anUpdates++;
		for (Projectile& aShot : aBoard.projectiles)
			if (!aShot.dead)
				aCob = &aShot;
	}
	ASSERT_NE(aCob, nullptr);
	// 206 less 205 leaves 1, so the cob appears with one count still to go rather than at zero.
	EXPECT_EQ(anUpdates, 205);
	EXPECT_EQ(aCob->projectileType, PROJECTILE_COB);
	EXPECT_EQ(aCob->motion, MOTION_LOBBED);
	EXPECT_FLOAT_EQ(aCob->cobTargetX, 413.0f);
	EXPECT_EQ(aCob->cobTargetRow, aBoard.PixelToGridYKeepOnBoard(453, 300));
	EXPECT_FLOAT_EQ(aCob->velZ, -8.0f);
	for (int i = 0; i < 300 && aCannon.state == STATE_COB_LAUNCHING; i++)
		aCannon.Update();
	EXPECT_EQ(aCannon.state, STATE_COB_UNARMED);
	// Rearming after a shot takes far longer than the 500 updates of a freshly planted cannon.
	EXPECT_GE(aCannon.stateCountdown, 2990);
}

// A magnet-shroom takes a bucket off the nearest zombie, counting 80 pixels per row between, and
// holds it through its 1500-update recharge.
TEST_F(PlantProductionTest, AMagnetShroomPullsTheNearestBucket)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
	Plant& aMagnet = AddPlant(2, 2, MAGNET_SHROOM);
	Ririra* aSameRow = mBoard->AddRiriraInRow(BUCKETHEAD_RIRIRA, 2, -1);
	Ririra* aRowBelow = mBoard->AddRiriraInRow(BUCKETHEAD_RIRIRA, 3, -1);
	ASSERT_NE(aRowBelow, nullptr);
	// The zombie one row away stands 50 pixels nearer, less than the row's 80.
	aSameRow->x = 400;
	// Weighted by row, this one counts as 350 + 80 = 430 against 400 for the zombie in the
	// magnet's own row, so plain distance would pick the wrong bucket.
	aRowBelow->x = 350;
	ASSERT_EQ(aSameRow->helmType, HELM_BUCKET);
	aSameRow->helmHealth = 1;
	// Read before the pull, which clears the helmet. The item type is MAGNET_ITEM_BUCKET_1 plus
	// this index, so the bucket item values must stay consecutive and in order of damage.
	const int aDamageIndex = aSameRow->GetHelmDamageIndex();
	aMagnet.UpdateMagnetShroom();
	EXPECT_EQ(aMagnet.state, STATE_MAGNET_PULLING);
	EXPECT_EQ(aMagnet.stateCountdown, 1500);
	EXPECT_EQ(aMagnet.magnetItems[0].itemType, MAGNET_ITEM_BUCKET_1 + aDamageIndex);
	EXPECT_EQ(aSameRow->helmType, HELM_NONE);
	EXPECT_EQ(aSameRow->helmHealth, 0);
	EXPECT_EQ(aRowBelow->helmType, HELM_BUCKET);
	EXPECT_TRUE(aMagnet.DrawMagnetItemsOnTop());
}

TEST_F(PlantProductionTest, AMagnetShroomWithNothingToTakeFromZombiesPullsALadder)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
	Plant& aMagnet = AddPlant(2, 2, MAGNET_SHROOM);
	// No zombies are on the board, so the search falls through to ladders. This one is three
	// columns off in the magnet's own row; the other is two columns and one row off and still
	// wins.
	GridItem* aFar = mBoard->gridItems.DataArrayAlloc();
	aFar->gridItemType = GRIDITEM_LADDER;
	aFar->gridX = 5;
	aFar->gridY = 2;
	GridItem* aNear = mBoard->gridItems.DataArrayAlloc();
	aNear->gridItemType = GRIDITEM_LADDER;
	aNear->gridX = 4;
	aNear->gridY = 3;
	aMagnet.UpdateMagnetShroom();
	EXPECT_EQ(aMagnet.state, STATE_MAGNET_PULLING);
	EXPECT_EQ(aMagnet.magnetItems[0].itemType, MAGNET_ITEM_LADDER_PLACED);
	EXPECT_TRUE(aNear->dead);
	EXPECT_FALSE(aFar->dead);
	// The pulled item starts its flight 40 pixels in from the left edge of the ladder's cell.
	EXPECT_EQ(aMagnet.magnetItems[0].posX, static_cast<float>(mBoard->GridToPixelX(4, 3) + 40));
}

// Coins that reach the gold magnet go to the player and to the level's takings.
TEST_F(PlantProductionTest, AGoldMagnetBanksTheCoinsThatArrive)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aMagnet = AddPlant(2, 2, GOLD_MAGNET);
	// The magnet is put straight into its recharge with items already in flight, so the test needs
	// no coins lying on the board.
	aMagnet.state = STATE_MAGNET_RECHARGING;
	aMagnet.stateCountdown = 100;
	const MagnetItemType kItems[] = { MAGNET_ITEM_SILVER_COIN, MAGNET_ITEM_GOLD_COIN, MAGNET_ITEM_DIAMOND };
	for (int i = 0; i < 3; i++)
	{
		MagnetItem& anItem = aMagnet.magnetItems[i];
		anItem.itemType = kItems[i];
		anItem.destOffsetX = 30.0f;
		anItem.destOffsetY = 10.0f;
		anItem.posX = aMagnet.x + 30.0f;
		// Each item heads for the plant's corner plus its offset. The first two start 5 pixels
		// short, close enough to be banked at once; the diamond is 100 pixels away and has to
		// travel.
		anItem.posY = aMagnet.y + 10.0f + (i == 2 ? 100.0f : 5.0f);
	}
	const int aCoins = mPlayer->coins;
	aMagnet.UpdateGoldMagnetShroom();
	// Silver is worth 1 and gold 5. The player's purse is compared with its earlier value, while
	// the board's takings start at zero.
	EXPECT_EQ(mPlayer->coins, aCoins + 1 + 5);
	EXPECT_EQ(mBoard->moneyCollected, 6);
	EXPECT_EQ(aMagnet.magnetItems[0].itemType, MAGNET_ITEM_NONE);
	EXPECT_EQ(aMagnet.magnetItems[2].itemType, MAGNET_ITEM_DIAMOND);
	for (int i = 0; i < 300 && aMagnet.magnetItems[2].itemType != MAGNET_ITEM_NONE; i++)
		aMagnet.UpdateGoldMagnetShroom();
	// The diamond adds 100 to the 6 already banked.
	EXPECT_EQ(mPlayer->coins, aCoins + 106);
	EXPECT_EQ(mBoard->moneyCollected, 106);
}

} // namespace
} // namespace TarvonTest
