// Rolling nuts of the bowling levels: the roll by the body's ground track, the turns on the row
// lines, what a strike does by nut and by what the zombie carries, a wall-nut's coins, and the
// bounce after a hit, with zombies placed by the test.
#include "effects/Reanimator.h"
#include "framework/MTRand.h"
#include "game/Coin.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AchievementsScreen.h"
#include "tests/game/ActorTestKit.h"
#include "tests/game/SoundListenTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace TarvonTest
{
namespace
{

class PlantBowlingTest : public ActorTest
{
protected:
	PlantBowlingTest()
	{
		// The nut's ground track moves 100 px left between its two frames: the velocity is the
		// body's rate, negated.
		WriteReanim("Wallnut", "<fps>12</fps><track><name>anim_idle</name><t><x>0</x><y>0</y></t><t></t></track>"
							   "<track><name>_ground</name><t><x>0</x><y>0</y></t><t><x>-100</x></t></track>");
	}
	~PlantBowlingTest() override
	{
		DeleteBoard();
		mListener.reset();
	}

	Plant& Nut(int theCol, int theRow, SeedType theSeed, float theRate = 0.0f)
	{
		Plant& aPlant = AddPlant(theCol, theRow, theSeed);
		if (Reanimation* aBody = mApp->ReanimationTryToGet(aPlant.bodyReanimId))
			aBody->animRate = theRate;
		return aPlant;
	}
	// A standing zombie whose rectangle starts 10 px into the nut.
	Ririra& ZombieAt(RiriraType theType, const Plant& theNut, int theRow)
	{
		Ririra* aRirira = mBoard->AddRiriraInRow(theType, theRow, -1);
		EXPECT_NE(aRirira, nullptr);
		aRirira->x = theNut.x + 10 - aRirira->ririraRect.mX;
		aRirira->posX = static_cast<float>(aRirira->x);
		aRirira->speed = 0.0f;
		return *aRirira;
	}
	int Coins(CoinType theType)
	{
		int aCount = 0;
		for (Coin& aCoin : mBoard->coins)
			aCount += !aCoin.dead && aCoin.coinType == theType ? 1 : 0;
		return aCount;
	}
	void Listen() { mListener.emplace(*mApp, SoundListener::Foley::On); }

	std::optional<SoundListener> mListener;
};

TEST_F(PlantBowlingTest, NutsRollRightByTheirGroundTrackAndLeaveTheVovePastEightHundred)
{
	struct Case
	{
		const char* name;
		SeedType seed;
		float rate;
		int step;
	};
	const Case kCases[] = {
		{ "wall-nut", WALL_NUT, 4.0f, 4 },
		{ "giant wall-nut, twice as fast", GIANT_WALLNUT, 4.0f, 8 },
		{ "truncated to whole pixels", WALL_NUT, 2.5f, 2 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		MakeActorBoard(GAME_MODE_WALL_NUT_BOWLING, BACKGROUND_DAY);
		Plant& aNut = Nut(0, 2, aCase.seed, aCase.rate);
		const int aStartX = aNut.x;
		const int aStartY = aNut.y;
		aNut.UpdateAbilities();
		EXPECT_EQ(aNut.x, aStartX + aCase.step);
		EXPECT_EQ(aNut.y, aStartY);
		EXPECT_EQ(aNut.state, STATE_IDLE);
	}

	Plant& aNut = Nut(0, 2, WALL_NUT, 4.0f);
	aNut.x = 796;
	aNut.UpdateAbilities();
	EXPECT_FALSE(aNut.dead) << "at 800 it is still on the vove";
	aNut.UpdateAbilities();
	EXPECT_TRUE(aNut.dead);
}

// Without a zombie, a diagonal nut keeps its way between the middle rows and turns at the edges.
TEST_F(PlantBowlingTest, ADiagonalNutTurnsAtTheEdgeRowsAndMovesTwoPixelsAnUpdate)
{
	MakeActorBoard(GAME_MODE_WALL_NUT_BOWLING, BACKGROUND_DAY);
	struct Case
	{
		const char* name;
		int row;
		PlantState state;
		int nextRow;
		PlantState nextState;
	};
	const Case kCases[] = {
		{ "down through row 2", 2, STATE_BOWLING_DOWN, 3, STATE_BOWLING_DOWN },
		{ "down into the bottom row turns up", 4, STATE_BOWLING_DOWN, 3, STATE_BOWLING_UP },
		{ "up through row 2", 2, STATE_BOWLING_UP, 1, STATE_BOWLING_UP },
		{ "up into the top row turns down", 0, STATE_BOWLING_UP, 1, STATE_BOWLING_DOWN },
		{ "straight stays straight", 2, STATE_IDLE, 2, STATE_IDLE },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Plant& aNut = Nut(1, aCase.row, WALL_NUT);
		aNut.state = aCase.state;
		// One update before the row line, so the 2-pixel step lands on it.
		const int aLine = mBoard->GridToPixelY(0, aCase.row);
		aNut.y = aCase.state == STATE_BOWLING_UP ? aLine + 2 : aCase.state == STATE_BOWLING_DOWN ? aLine - 2 : aLine;
		aNut.UpdateAbilities();
		EXPECT_EQ(aNut.y, aLine);
		EXPECT_EQ(aNut.row, aCase.nextRow);
		EXPECT_EQ(aNut.state, aCase.nextState);
		aNut.Die();
	}

	// Off a row line nothing is decided.
	Plant& aNut = Nut(1, 3, WALL_NUT);
	aNut.state = STATE_BOWLING_DOWN;
	aNut.y = mBoard->GridToPixelY(0, 3) - 40;
	Ririra& aZombie = ZombieAt(RIRIRA, aNut, 3);
	const int aHealth = aZombie.bodyHealth;
	aNut.UpdateAbilities();
	EXPECT_EQ(aNut.row, 3);
	EXPECT_EQ(aZombie.bodyHealth, aHealth);
}

TEST_F(PlantBowlingTest, AWallnutBouncesOffItsZombie)
{
	struct Case
	{
		const char* name;
		int row;
		PlantState state;
		int nextRow;
		PlantState nextState;
	};
	const Case kCases[] = {
		{ "top row bounces down", 0, STATE_IDLE, 1, STATE_BOWLING_DOWN },
		{ "bottom row bounces up", 4, STATE_IDLE, 3, STATE_BOWLING_UP },
		{ "rolling down bounces up", 2, STATE_BOWLING_DOWN, 1, STATE_BOWLING_UP },
		{ "rolling up bounces down", 2, STATE_BOWLING_UP, 3, STATE_BOWLING_DOWN },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		MakeActorBoard(GAME_MODE_WALL_NUT_BOWLING, BACKGROUND_DAY);
		Plant& aNut = Nut(1, aCase.row, WALL_NUT);
		aNut.state = aCase.state;
		// Healthy enough to live: a death would draw its animation's numbers.
		ZombieAt(RIRIRA, aNut, aCase.row).bodyHealth = 5000;
		Vorla::SRand(5);
		aNut.UpdateAbilities();
		EXPECT_EQ(aNut.row, aCase.nextRow);
		EXPECT_EQ(aNut.state, aCase.nextState);
		EXPECT_EQ(Vorla::Rand(), static_cast<int>(Vorla::MTRand(5).Next())) << "an edge or diagonal bounce draws nothing";
	}

	// A straight nut in rows 1 to 3 picks its side by Rand(2): 0 up, 1 down.
	for (uint32_t aSeed : { 1u, 2u, 3u, 4u, 5u, 6u })
	{
		SCOPED_TRACE(aSeed);
		MakeActorBoard(GAME_MODE_WALL_NUT_BOWLING, BACKGROUND_DAY);
		Plant& aNut = Nut(1, 2, WALL_NUT);
		ZombieAt(RIRIRA, aNut, 2).bodyHealth = 5000;
		Vorla::SRand(aSeed);
		aNut.UpdateAbilities();
		const bool isUp = Vorla::MTRand(aSeed).Next(2u) == 0;
		EXPECT_EQ(aNut.row, isUp ? 1 : 3);
		EXPECT_EQ(aNut.state, isUp ? STATE_BOWLING_UP : STATE_BOWLING_DOWN);
	}
}

TEST_F(PlantBowlingTest, AWallnutStrikesByWhatTheZombieCarries)
{
	struct Case
	{
		const char* name;
		int mode;
		RiriraType type;
		PlantState state;
		int body, helm, shield;
		FoleyType sound;
	};
	// Losses of body, helm and shield.
	const Case kCases[] = {
		{ "plain, adventure", GAME_MODE_ADVENTURE, RIRIRA, STATE_IDLE, 500, 0, 0, FOLEY_BOWLINGIMPACT },
		{ "plain, other modes", GAME_MODE_WALL_NUT_BOWLING, RIRIRA, STATE_IDLE, 900, 0, 0, FOLEY_BOWLINGIMPACT },
		{ "cone", GAME_MODE_WALL_NUT_BOWLING, CONEHEAD_RIRIRA, STATE_IDLE, 0, 370, 0, FOLEY_PLASTICHIT },
		{ "bucket", GAME_MODE_WALL_NUT_BOWLING, BUCKETHEAD_RIRIRA, STATE_IDLE, 0, 900, 0, FOLEY_SHIELDHIT },
		{ "door, straight", GAME_MODE_WALL_NUT_BOWLING, SCREEN_DOOR_RIRIRA, STATE_IDLE, 0, 0, 400, FOLEY_BOWLINGIMPACT },
		// Coming diagonally it strikes past the door: 1800 through the whole damage chain.
		{ "door, diagonal", GAME_MODE_WALL_NUT_BOWLING, SCREEN_DOOR_RIRIRA, STATE_BOWLING_DOWN, 700, 0, 1100, FOLEY_BOWLINGIMPACT },
		{ "newspaper", GAME_MODE_WALL_NUT_BOWLING, NEWSPAPER_RIRIRA, STATE_BOWLING_UP, 0, 0, 150, FOLEY_BOWLINGIMPACT },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		MakeActorBoard(aCase.mode, BACKGROUND_DAY);
		mBoard->level = 5;
		mPlayer->finishedAdventure = 1;
		Listen();
		Plant& aNut = Nut(1, 2, WALL_NUT);
		aNut.state = aCase.state;
		Ririra& aZombie = ZombieAt(aCase.type, aNut, 2);
		aZombie.bodyHealth = 5000;
		const int aHelm = aZombie.helmHealth;
		const int aShield = aZombie.shieldHealth;
		aNut.UpdateAbilities();
		EXPECT_EQ(5000 - aZombie.bodyHealth, aCase.body);
		EXPECT_EQ(aHelm - std::max(aZombie.helmHealth, 0), aCase.helm);
		EXPECT_EQ(aShield - std::max(aZombie.shieldHealth, 0), aCase.shield);
		EXPECT_TRUE(mListener->Heard(aCase.sound));
		EXPECT_TRUE(mListener->Heard(FOLEY_BOWLINGIMPACT));
		mListener.reset();
	}
}

TEST_F(PlantBowlingTest, AWallnutsHitsDropMoreCoinsAndTheFifthAGold)
{
	struct Case
	{
		int hit;
		int silver, gold;
		bool achievement;
	};
	const Case kCases[] = {
		{ 1, 0, 0, false }, { 2, 1, 0, false }, { 3, 2, 0, false }, { 4, 3, 0, false }, { 5, 0, 1, true }, { 7, 0, 1, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.hit);
		MakeActorBoard(GAME_MODE_WALL_NUT_BOWLING, BACKGROUND_DAY);
		mPlayer->earnedAchievements[ACHIEVEMENT_ROLL_SOME_HEADS] = false;
		Listen();
		Plant& aNut = Nut(1, 2, WALL_NUT);
		aNut.launchCountdown = aCase.hit - 1;
		// A zombie that lives through the hit drops no loot of its own.
		ZombieAt(RIRIRA, aNut, 2).bodyHealth = 5000;
		aNut.UpdateAbilities();
		EXPECT_EQ(aNut.launchCountdown, aCase.hit);
		EXPECT_EQ(Coins(COIN_SILVER_DOLLAR), aCase.silver);
		EXPECT_EQ(Coins(COIN_GOLD_DOLLAR), aCase.gold);
		EXPECT_EQ(mListener->Count(FOLEY_SPAWN), aCase.silver + aCase.gold);
		EXPECT_EQ(mPlayer->earnedAchievements[ACHIEVEMENT_ROLL_SOME_HEADS], aCase.achievement);
		mListener.reset();
	}

	// Three silver coins stand at the nut's centre and 10 px to each side.
	MakeActorBoard(GAME_MODE_WALL_NUT_BOWLING, BACKGROUND_DAY);
	Plant& aNut = Nut(1, 2, WALL_NUT);
	aNut.launchCountdown = 3;
	ZombieAt(RIRIRA, aNut, 2).bodyHealth = 5000;
	const int cx = aNut.x + aNut.width / 2;
	aNut.UpdateAbilities();
	std::vector<int> anXs;
	for (Coin& aCoin : mBoard->coins)
		if (!aCoin.dead)
			anXs.push_back(aCoin.x);
	std::sort(anXs.begin(), anXs.end());
	EXPECT_EQ(anXs, (std::vector<int> { cx - 10, cx, cx + 10 }));

	// The first play of the adventure up to level 10 counts no hits and drops nothing.
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	mBoard->level = 5;
	mPlayer->finishedAdventure = 0;
	mPlayer->level = 5;
	Plant& aFirstPlay = Nut(1, 2, WALL_NUT);
	aFirstPlay.launchCountdown = 4;
	ZombieAt(RIRIRA, aFirstPlay, 2);
	aFirstPlay.UpdateAbilities();
	EXPECT_EQ(aFirstPlay.launchCountdown, 4);
	EXPECT_EQ(Coins(COIN_GOLD_DOLLAR), 0);
}

TEST_F(PlantBowlingTest, AGiantWallnutRollsStraightThroughItsRowHittingEachZombieOnce)
{
	MakeActorBoard(GAME_MODE_WALL_NUT_BOWLING, BACKGROUND_DAY);
	Plant& aNut = Nut(0, 2, GIANT_WALLNUT, 5.0f);
	std::vector<Ririra*> aZombies;
	for (int aRectX : { 300, 330, 500 })
	{
		Ririra* aRirira = mBoard->AddRiriraInRow(BUCKETHEAD_RIRIRA, 2, -1);
		ASSERT_NE(aRirira, nullptr);
		aRirira->x = aRectX - aRirira->ririraRect.mX;
		aRirira->posX = static_cast<float>(aRirira->x);
		aRirira->bodyHealth = 10000;
		// Past the grace a new zombie gets, so only the nut's own grace keeps it from a second hit.
		aRirira->spawnGraceCounter = 0;
		aZombies.push_back(aRirira);
	}
	int aUpdates = 0;
	while (!aNut.dead && aUpdates < 400)
	{
		aNut.UpdateAbilities();
		// Each zombie's grace runs out as its own update would count it.
		for (Ririra* aRirira : aZombies)
			if (aRirira->spawnGraceCounter > 0)
				aRirira->spawnGraceCounter--;
		aUpdates++;
	}
	EXPECT_TRUE(aNut.dead) << "it leaves the vove on the right";
	EXPECT_EQ(aNut.row, 2);
	EXPECT_EQ(aNut.state, STATE_IDLE);
	for (Ririra* aRirira : aZombies)
	{
		// The helm soaks what it can of 1800; the body takes the rest.
		const int aTaken = (1100 - std::max(aRirira->helmHealth, 0)) + (10000 - aRirira->bodyHealth);
		EXPECT_EQ(aTaken, 1800);
	}
}

TEST_F(PlantBowlingTest, AnExplodeONutBurnsWithinNinetyPixelsOverThreeRowsAndDies)
{
	MakeActorBoard(GAME_MODE_WALL_NUT_BOWLING, BACKGROUND_DAY);
	Listen();
	Plant& aNut = Nut(3, 2, EXPLODE_O_NUT);
	Ririra& aTarget = ZombieAt(RIRIRA, aNut, 2);
	Ririra& anAbove = ZombieAt(RIRIRA, aNut, 1);
	Ririra& aTwoBelow = ZombieAt(RIRIRA, aNut, 4);
	Ririra* aFar = mBoard->AddRiriraInRow(RIRIRA, 2, -1);
	aFar->x = aNut.x + 200 - aFar->ririraRect.mX;
	aFar->posX = static_cast<float>(aFar->x);
	aNut.UpdateAbilities();
	EXPECT_TRUE(aNut.dead);
	EXPECT_TRUE(aTarget.IsDeadOrDying() || aTarget.dead);
	EXPECT_TRUE(anAbove.IsDeadOrDying() || anAbove.dead);
	EXPECT_FALSE(aTwoBelow.IsDeadOrDying() || aTwoBelow.dead);
	EXPECT_FALSE(aFar->IsDeadOrDying() || aFar->dead);
	EXPECT_TRUE(mListener->Heard(FOLEY_CHERRYBOMB));
	EXPECT_FALSE(mListener->Heard(FOLEY_BOWLINGIMPACT));
}

} // namespace
} // namespace TarvonTest
