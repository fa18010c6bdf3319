// Tests of the coins: the start of each kind and arrival with its random draws in order, the
// fall with the edge bounce, the arrows and the fading, the hit box, clicks and auto-collection,
// what collecting each kind does, the flight to the counter with its score, colour and scale,
// and the usable packet put back from the cursor.
#include "tests/game/ActorTestKit.h"

#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/ParticleEffectList.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/MTRand.h"
#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/MessageWidget.h"
#include "game/system/StoreItem.h"
#include "tests/game/PlayRecorder.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// The smallest definition the particle loader is given: one named emitter. The fixture writes it
// to a single file that all effects share, since the tests count effects by type and read where
// they are attached, not what they look like.
constexpr const char* kEmitter = "<Emitter><Name>A</Name></Emitter>";

// The draws a coin's set-up makes, taken from the global generator in the expected order.
struct Draws
{
	// The speeds and the ground height the reference draws work out. A case that draws no speed
	// leaves both at zero, and for a fanned coin they are not compared.
	float mVelX = 0.0f;
	float mVelY = 0.0f;
	int mGroundY = 0;
};

// Fixture for coins driven by hand on a board from Level(). It gives the app a recording sound
// manager and loadable particle definitions, so sounds and effects can be counted. Foley is off
// unless a test calls StartFoley().
class CoinTest : public ActorTest
{
protected:
	CoinTest()
	{
		Vorla::MkDir(mTemp.File("res/particles"));
		mTemp.Write("res/particles/Any.xml", kEmitter);
		// The index becomes the effect's enum value, so the table has to run over the whole range
		// without gaps. The entries share one file and differ in their type alone.
		for (int i = 0; i < NUM_PARTICLES; i++)
			mParticleParams[i] = { static_cast<ParticleEffect>(i), "particles/Any.xml" };
		TarvParticleLoadDefinitions(mParticleParams, NUM_PARTICLES);
		mApp->mSoundManager = mSounds;
		mApp->muteGameSounds = false;
	}
	~CoinTest() override
	{
		// Teardown goes from the users to what they use: first the board with its coins, then the
		// effect system, then the particle definitions, and the sound manager at the end.
		DeleteBoard();
		A().effectSystem->EffectSystemDispose();
		delete A().effectSystem;
		A().effectSystem = nullptr;
		TarvParticleFreeDefinitions();
		// Foley exists just in tests that called StartFoley(), so its global set-up is undone
		// under the same condition.
		if (A().foley != nullptr)
		{
			delete A().foley;
			A().foley = nullptr;
			TarvFoleyDispose();
		}
		// The app's pointer is cleared before the recorder is deleted, so that the app is not left
		// with a dangling sound manager.
		mApp->mSoundManager = nullptr;
		delete mSounds;
	}

	// The sound variations on the recording sound manager, so their draws happen too.
	void StartFoley()
	{
		// Needed before adding coins whose chime is to take its variation from the random
		// generator. A test that compares the sequence of draws would otherwise come out one draw
		// short for those coins.
		A().foley = new TarvFoley();
		TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
	}

	// A board in play on theLevel of the adventure (the player's first pass).
	Board& Level(int theLevel, int theMode = GAME_MODE_ADVENTURE, StageBackground theBackground = BACKGROUND_DAY)
	{
		// Makes a new board and then sets its level, so the number applies to coins added
		// afterwards. Tests that loop over cases call this again to start without the coins of the
		// case before.
		Board& aBoard = MakeActorBoard(theMode, theBackground);
		aBoard.level = theLevel;
		return aBoard;
	}

	// Adds a coin and hands back a reference into the board's pool. It needs a free slot; the test
	// that fills the pool calls AddCoin itself. Some kinds shift their position on creation, so
	// tests read posX and posY back instead of assuming theX and theY.
	Coin& Add(int theX, int theY, CoinType theType, CoinMotion theMotion)
	{
		Coin* aCoin = mBoard->AddCoin(theX, theY, theType, theMotion);
		EXPECT_NE(aCoin, nullptr);
		return *aCoin;
	}

	// Updates this one coin, not the board, so the rest of the level stands still. It stops at the
	// coin's death, which makes theTicks an upper limit, and the dead coin can still be read
	// afterwards.
	static void Run(Coin& theCoin, int theTicks)
	{
		for (int i = 0; i < theTicks && !theCoin.dead; i++)
			theCoin.Update();
	}

	// Runs until the coin lies on the ground; the ticks it took.
	static int Land(Coin& theCoin)
	{
		int aTicks = 0;
		// The limit of 2000 ticks ends the loop for a coin that would not reach the ground, so
		// such a failure shows up in the checks that follow instead of as a hang.
		while (!theCoin.hitGround && aTicks < 2000)
		{
			theCoin.Update();
			aTicks++;
		}
		return aTicks;
	}

	// Lists the coins in the pool's own order, which the fan test relies on to match coins with
	// the order of their throw. The pointers lead into the pool and must not outlive the board.
	std::vector<Coin*> LiveCoins(CoinType theType)
	{
		std::vector<Coin*> aList;
		for (Coin& aCoin : mBoard->coins)
			if (!aCoin.dead && aCoin.coinType == theType)
				aList.push_back(&aCoin);
		return aList;
	}

	int CountParticles(ParticleEffect theEffect)
	{
		int aCount = 0;
		// The conditional binds more loosely than &&, so the whole test picks 1 or 0. Dead systems
		// may still sit in the holder and are left out.
		for (TarvParticleSystem& aSystem : A().effectSystem->particleHolder->particleSystems)
			aCount += !aSystem.dead && aSystem.effectType == theEffect ? 1 : 0;
		return aCount;
	}


	// Handed to the app in the constructor and deleted by this fixture's destructor. Member
	// initialisers run before the constructor's body, so it already exists when the app receives
	// it.
	PlayRecorder* mSounds = new PlayRecorder();
	ParticleParams mParticleParams[NUM_PARTICLES];
	// These objects give the sounds fixed numbers for the length of a test, so that
	// mSounds->Count(21), for example, counts plays of the diamond sound.
	ScopedSoundId mDiamond { Vorla::SOUND_DIAMOND, 21 };
	ScopedSoundId mSeedLift { Vorla::SOUND_SEEDLIFT, 22 };
	ScopedSoundId mTap { Vorla::SOUND_TAP2, 23 };
	ScopedSoundId mChime { Vorla::SOUND_CHIME, 24 };
	ScopedSoundId mShovel { Vorla::SOUND_SHOVEL, 25 };
};

// ---- Start ----

TEST_F(CoinTest, EachKindAndArrivalDrawsItsNumbersInOrder)
{
	// The potted-plant record every coin starts with draws facing and feedings first.
	const auto aPottedPlant = [] {
		// The results are thrown away in these helpers: what matters is that the generator moves
		// on by the same draws in the same order as in the coin's set-up.
		RandRangeInt(0, 1);
		RandRangeInt(3, 5);
	};
	const auto aCoinAnimation = [] {
		RandRangeFloat(0.0f, 0.99f);
		RandRangeFloat(0.6f, 1.0f);
	};
	const auto aDiamondAnimation = [] {
		RandRangeFloat(0.0f, 0.99f);
		RandRangeFloat(50.0f, 80.0f);
	};
	const auto aDropped = [](Draws& d, float theY) {
		// The draws stand in separate statements because their order is what is being tested. The
		// speed lies between -0.5 and 0.5 sideways and between -3 and -5 upwards. From a height of
		// 192 the ground lies between 237 and 256, well inside the limits of 80 and 521.
		d.mVelX = RandRangeFloat(0.0f, 1.0f) - 0.5f;
		d.mVelY = -3.0f - RandRangeFloat(0.0f, 2.0f);
		d.mGroundY = std::clamp(static_cast<int>(theY + 45.0f + static_cast<float>(Vorla::Rand(20))), 80, 521);
	};
	// With one variation the result can only be 0, yet the draw still counts as a step of the
	// generator.
	const auto aChimeVariation = [] { Vorla::Rand(1); };
	const struct
	{
		const char* mName;
		CoinType mType;
		CoinMotion mMotion;
		// Replays the draws of one case on the global generator and stores the values the coin
		// should end up with.
		std::function<void(Draws&)> mReference;
	} kCases[] = {
		{ "sky sun", COIN_SUN, MOTION_FROM_SKY,
			[&](Draws& d) {
				aPottedPlant();
				d.mVelY = 0.67f;
				d.mGroundY = 300 + Vorla::Rand(250);
			} },
		{ "slow sky sun", COIN_SUN, MOTION_FROM_SKY_SLOW,
			[&](Draws& d) {
				aPottedPlant();
				d.mVelY = 0.33f;
				d.mGroundY = 300 + Vorla::Rand(250);
			} },
		{ "plant sun", COIN_SUN, MOTION_FROM_PLANT,
			[&](Draws& d) {
				aPottedPlant();
				d.mVelX = RandRangeFloat(0.0f, 0.8f) - 0.4f;
				d.mVelY = -1.7f - RandRangeFloat(0.0f, 1.7f);
				// The plant sun lands 15 to 34 pixels below its start, here between 215 and 234,
				// without the limits that hold for dropped coins.
				d.mGroundY = static_cast<int>(200.0f + 15.0f + static_cast<float>(Vorla::Rand(20)));
			} },
		{ "dropped silver", COIN_SILVER_DOLLAR, MOTION_DROPPED,
			[&](Draws& d) {
				aPottedPlant();
				aCoinAnimation();
				// The silver coin is moved up by 8 pixels when it is made, and its ground is
				// counted from there: 200 - 8 = 192. The diamond below moves by 15, which gives
				// 185.
				aDropped(d, 192.0f);
			} },
		{ "dropped diamond with its chime", COIN_DIAMOND, MOTION_DROPPED,
			[&](Draws& d) {
				aPottedPlant();
				aDiamondAnimation();
				aDropped(d, 185.0f);
				aChimeVariation();
			} },
		{ "present on the night vove", COIN_PRESENT_PLANT, MOTION_DROPPED,
			[&](Draws& d) {
				aPottedPlant();
				// Picks one of the eight seeds of the stage. The potted-plant record is then set
				// up anew for that seed, so facing and feedings are drawn a second time.
				Vorla::Rand(8);
				aPottedPlant();
				aDropped(d, 200.0f);
				aChimeVariation();
			} },
		{ "fanned gold without a chime", COIN_GOLD_DOLLAR, MOTION_FANNED,
			[&](Draws& d) {
				aPottedPlant();
				aCoinAnimation();
				// A fanned coin draws no ground height; it is fixed at 600, below the lowest
				// ground of a dropped coin.
				d.mGroundY = 600;
			} },
	};
	StartFoley();
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The board is made before the generator is seeded, so numbers it may draw itself cannot
		// shift the comparison.
		Level(2, GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
		Vorla::SRand(4242);
		Draws anExpected;
		aCase.mReference(anExpected);
		// The number that follows the reference draws. If the coin took one draw more or fewer,
		// its own next number would differ, even where the speeds and the ground happen to agree.
		const int aNext = Vorla::Rand();
		Vorla::SRand(4242);
		Coin& aCoin = Add(300, 200, aCase.mType, aCase.mMotion);
		EXPECT_EQ(Vorla::Rand(), aNext);
		EXPECT_EQ(aCoin.groundY, anExpected.mGroundY);
		// A fanned coin's speed comes from whoever throws it, as the money bag test shows, so
		// there is nothing to compare here.
		if (aCase.mMotion != MOTION_FANNED)
		{
			EXPECT_FLOAT_EQ(aCoin.velX, anExpected.mVelX);
			EXPECT_FLOAT_EQ(aCoin.velY, anExpected.mVelY);
		}
	}
}

// Each of the four stages owns a run of eight seeds, so a present on the pool must hold one from
// 16 to 23. The roof has a set with gaps: 33 and 38 must not come up. Trying many seeds samples
// the draw; it does not prove that each allowed plant appears.
TEST_F(CoinTest, PresentsHoldASeedOfTheirVove)
{
	const struct
	{
		StageBackground mBackground;
		int mLow;
		int mHigh;
	} kCases[] = { { BACKGROUND_DAY, 0, 7 }, { BACKGROUND_NIGHT, 8, 15 }, { BACKGROUND_POOL, 16, 23 },
		{ BACKGROUND_FOG, 24, 31 } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mBackground);
		Level(2, GAME_MODE_ADVENTURE, aCase.mBackground);
		for (uint32_t aSeed = 1; aSeed <= 20; aSeed++)
		{
			Vorla::SRand(aSeed);
			Coin& aCoin = Add(300, 200, COIN_PRESENT_PLANT, MOTION_DROPPED);
			EXPECT_GE(aCoin.pottedPlant.seedType, aCase.mLow);
			EXPECT_LE(aCoin.pottedPlant.seedType, aCase.mHigh);
		}
	}
	Level(2, GAME_MODE_ADVENTURE, BACKGROUND_ROOF);
	for (uint32_t aSeed = 1; aSeed <= 30; aSeed++)
	{
		Vorla::SRand(aSeed);
		const int aSeedType = Add(300, 200, COIN_PRESENT_PLANT, MOTION_DROPPED).pottedPlant.seedType;
		EXPECT_TRUE(aSeedType == 32 || (aSeedType >= 34 && aSeedType <= 37) || aSeedType == 39) << aSeedType;
	}
}

// The shift centres nothing by itself but is part of the coin's position from then on: a diamond
// added at (300, 200) stands at (285, 185). The cases share one board, so the render order must
// not depend on how many coins were added before.
TEST_F(CoinTest, CoinsMoveToTheirAnimationsAndAwardsToTheirOrders)
{
	Level(2);
	const struct
	{
		CoinType mType;
		CoinMotion mMotion;
		float mDx;
		float mDy;
		int mOrder;
	} kCases[] = {
		{ COIN_SUN, MOTION_FROM_SKY, 0.0f, 0.0f, 600001 },
		{ COIN_SILVER_DOLLAR, MOTION_FANNED, -10.0f, -8.0f, 800001 },
		{ COIN_GOLD_DOLLAR, MOTION_COLLECT_AT_ONCE, -10.0f, -8.0f, 600001 },
		{ COIN_DIAMOND, MOTION_FROM_SKY, -15.0f, -15.0f, 600001 },
		{ COIN_AWARD_TROPHY, MOTION_FROM_SKY, 0.0f, 0.0f, 800000 },
		{ COIN_USABLE_SEEDS, MOTION_FROM_SKY, 0.0f, 0.0f, 500002 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mType);
		Coin& aCoin = Add(300, 200, aCase.mType, aCase.mMotion);
		EXPECT_FLOAT_EQ(aCoin.posX, 300.0f + aCase.mDx);
		EXPECT_FLOAT_EQ(aCoin.posY, 200.0f + aCase.mDy);
		EXPECT_EQ(aCoin.renderOrder, aCase.mOrder);
	}
	EXPECT_TRUE(LiveCoins(COIN_GOLD_DOLLAR)[0]->isBeingCollected);
}

// A sun from a plant starts at 0.4 of its full scale and gains 0.02 a tick whatever its size: the
// normal one needs 30 ticks, the small one 15, the large one 60. After 200 further ticks the exact
// match shows that growth stops at the full scale.
TEST_F(CoinTest, PlantSunStartsSmallAndGrowsToItsFullScale)
{
	Level(2);
	const struct
	{
		CoinType mType;
		float mStart;
		float mFull;
	} kCases[] = { { COIN_SUN, 0.4f, 1.0f }, { COIN_SUN_SMALL, 0.2f, 0.5f }, { COIN_SUN_LARGE, 0.8f, 2.0f } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mType);
		Coin& aCoin = Add(300, 200, aCase.mType, MOTION_FROM_PLANT);
		EXPECT_FLOAT_EQ(aCoin.scale, aCase.mStart);
		aCoin.Update();
		EXPECT_NEAR(aCoin.scale, aCase.mStart + 0.02f, 1e-5);
		Run(aCoin, 200);
		EXPECT_FLOAT_EQ(aCoin.scale, aCase.mFull);
	}
}

TEST_F(CoinTest, DroppedCoinsLandWithinTheVoveAndAwardsHigher)
{
	Level(2);
	const struct
	{
		const char* mName;
		CoinType mType;
		int mY;
		// Gives the expected ground for a roll from 0 to 19. At y = 10 the sum 10 + 45 + roll is
		// at most 74 and is raised to 80; at y = 560 it is at least 605 and is cut to 521. Awards
		// and packets land 30 pixels higher than the plain sum.
		std::function<int(int theRoll)> mGround;
		float mStartY;
	} kCases[] = {
		{ "near the top", COIN_SUN, 10, [](int) { return 80; }, 10.0f },
		{ "near the bottom", COIN_SUN, 560, [](int) { return 521; }, 560.0f },
		{ "an award", COIN_AWARD_TROPHY, 300, [](int r) { return 300 + 45 + r - 30; }, 300.0f },
		{ "a usable packet", COIN_USABLE_SEEDS, 300, [](int r) { return 300 + 45 + r - 30; }, 300.0f },
		{ "a sunflower trophy", COIN_AWARD_SUNFLOWER_TROPHY_SILVER, 300, [](int) { return 245; }, 200.0f },
		{ "a low sunflower trophy", COIN_AWARD_SUNFLOWER_TROPHY_GOLD, 520, [](int) { return 400; }, 420.0f },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Vorla::SRand(99);
		// Steps over the draws that come before the ground roll: two for the potted-plant record
		// and two for the speed. Silver, gold or diamond would need their two animation draws in
		// between, so they are not among these cases.
		RandRangeInt(0, 1);
		RandRangeInt(3, 5);
		RandRangeFloat(0.0f, 1.0f);
		RandRangeFloat(0.0f, 2.0f);
		const int aRoll = Vorla::Rand(20);
		Vorla::SRand(99);
		Coin& aCoin = Add(300, aCase.mY, aCase.mType, MOTION_DROPPED);
		EXPECT_EQ(aCoin.groundY, aCase.mGround(aRoll));
		EXPECT_FLOAT_EQ(aCoin.posY, aCase.mStartY);
	}
}

TEST_F(CoinTest, FannedCoinsSlowDownAndCollectThemselvesAtAge80)
{
	Level(2);
	Coin& aCoin = Add(300, 200, COIN_GOLD_DOLLAR, MOTION_FANNED);
	aCoin.velX = 2.0f;
	aCoin.velY = -4.0f;
	const float aStartX = aCoin.posX;
	// The coin moves by its full speed first and is slowed afterwards: it goes 2.0 to the right,
	// and 1.9 is left for the next tick.
	aCoin.Update();
	EXPECT_FLOAT_EQ(aCoin.posX, aStartX + 2.0f);
	EXPECT_FLOAT_EQ(aCoin.velX, 2.0f * 0.95f);
	// With the update above this makes 79 ticks, the last age at which the coin must still be
	// free. The single update that follows brings it to 80.
	Run(aCoin, 78);
	EXPECT_FALSE(aCoin.isBeingCollected);
	aCoin.Update();
	EXPECT_EQ(aCoin.coinAge, 80);
	EXPECT_TRUE(aCoin.isBeingCollected);
}

// ---- Fall and fade ----

TEST_F(CoinTest, ACoinLeavingTheVoveSidewaysBouncesBack)
{
	Level(2);
	const struct
	{
		// One update carries the coin past the edge: 739 + 3 = 742 is set back to 740, and 1 - 3 =
		// -2 to 0. The speed is not mirrored but drawn anew, between 0.4 and 0.8 towards the
		// inside, hence the ten seeds.
		float mX;
		float mVelX;
		float mBackX;
		float mLow;
		float mHigh;
	} kCases[] = { { 739.0f, 3.0f, 740.0f, -0.8f, -0.4f }, { 1.0f, -3.0f, 0.0f, 0.4f, 0.8f } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mX);
		for (uint32_t aSeed = 1; aSeed <= 10; aSeed++)
		{
			Vorla::SRand(aSeed);
			Coin& aCoin = Add(300, 200, COIN_SUN, MOTION_DROPPED);
			aCoin.posX = aCase.mX;
			aCoin.velX = aCase.mVelX;
			aCoin.Update();
			EXPECT_FLOAT_EQ(aCoin.posX, aCase.mBackX);
			EXPECT_GE(aCoin.velX, aCase.mLow);
			EXPECT_LE(aCoin.velX, aCase.mHigh);
		}
	}
}

TEST_F(CoinTest, LandedCoinsGetTheirPickUpArrowAtTheirOffset)
{
	const struct
	{
		const char* mName;
		int mLevel;
		CoinType mType;
		ParticleEffect mEffect;
		float mDx;
		float mDy;
	} kCases[] = {
		{ "trophy", 12, COIN_AWARD_TROPHY, ParticleEffect::AwardPickupArrow, 2.0f, 0.0f },
		{ "money bag", 12, COIN_AWARD_MONEYBAG, ParticleEffect::AwardPickupArrow, 2.0f, -2.0f },
		{ "unlock present", 12, COIN_PRESENT_UNLOCKS_PUZZLES, ParticleEffect::AwardPickupArrow, 0.0f, -20.0f },
		{ "sunflower trophy", 12, COIN_AWARD_SUNFLOWER_TROPHY_GOLD, ParticleEffect::AwardPickupArrow, -6.0f, -40.0f },
		{ "seed packet", 12, COIN_AWARD_SEEDS, ParticleEffect::SeedPacket, 0.0f, 0.0f },
		{ "first silver of level 11", 11, COIN_SILVER_DOLLAR, ParticleEffect::CoinPickupArrow, 12.0f, 21.0f },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Level(aCase.mLevel);
		Coin& aCoin = Add(300, 200, aCase.mType, MOTION_DROPPED);
		EXPECT_TRUE(aCoin.needsBouncyArrow);
		// The arrow is attached on landing, so needsBouncyArrow can be checked before the fall,
		// while the attachment and hasBouncyArrow must wait until after it.
		Land(aCoin);
		const AttachmentEntry* anArrow = AttachedParticle(A(), aCoin.attachmentId, aCase.mEffect);
		ASSERT_NE(anArrow, nullptr);
		// Offsets from (width / 2, height / 2 - 60).
		EXPECT_FLOAT_EQ(anArrow->offset.m02, aCoin.width / 2.0f + aCase.mDx);
		EXPECT_FLOAT_EQ(anArrow->offset.m12, aCoin.height / 2.0f - 60.0f + aCase.mDy);
		EXPECT_TRUE(aCoin.hasBouncyArrow);
	}
	// Once a loot piece has dropped on level 11, money gets no arrow; nor on other levels.
	Board& aBoard = Level(11);
	aBoard.droppedFirstCoin = true;
	EXPECT_FALSE(Add(300, 200, COIN_GOLD_DOLLAR, MOTION_DROPPED).needsBouncyArrow);
	Level(12);
	EXPECT_FALSE(Add(300, 200, COIN_GOLD_DOLLAR, MOTION_DROPPED).needsBouncyArrow);
}

TEST_F(CoinTest, UncollectedCoinsFadeAfterTheirTimeOnTheGround)
{
	const struct
	{
		const char* mName;
		int mMode;
		CoinType mType;
		int mLying;
	} kCases[] = {
		{ "sky sun", GAME_MODE_ADVENTURE, COIN_SUN, 750 },
		{ "silver", GAME_MODE_ADVENTURE, COIN_SILVER_DOLLAR, 750 },
		{ "diamond", GAME_MODE_ADVENTURE, COIN_DIAMOND, 1500 },
		{ "chocolate", GAME_MODE_ADVENTURE, COIN_CHOCOLATE, 1500 },
		{ "zen garden sun", GAME_MODE_ZEN_GARDEN, COIN_SUN, 6000 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Level(2, aCase.mMode);
		Coin& aCoin = Add(300, 100, aCase.mType, MOTION_FROM_SKY);
		Land(aCoin);
		EXPECT_EQ(aCoin.disappearCounter, 1);
		// Landing leaves the counter at 1. For a sun, 748 more ticks bring it to 749 with no fade
		// yet, and the next one reaches 750 and starts the fade at 15.
		Run(aCoin, aCase.mLying - 2);
		EXPECT_EQ(aCoin.fadeCount, 0);
		aCoin.Update();
		EXPECT_EQ(aCoin.fadeCount, 15);
		Run(aCoin, 14);
		EXPECT_FALSE(aCoin.dead);
		// After 14 ticks one of the 15 fade steps is left, and 255 / 15 = 17. The tick after that
		// ends the coin.
		EXPECT_EQ(aCoin.GetColor().mAlpha, 17);
		aCoin.Update();
		EXPECT_TRUE(aCoin.dead);
	}
}

// In both halves the counter has to stay at 0, not merely the fade. In Last Stand it begins to run
// with the onslaught, so time spent lying on the ground before that costs the sun nothing: ten
// updates later it stands at 10.
TEST_F(CoinTest, LevelAwardsNeverFadeAndLastStandWaitsForTheOnslaught)
{
	Level(2);
	Coin& anAward = Add(300, 100, COIN_AWARD_TROPHY, MOTION_FROM_SKY);
	Land(anAward);
	Run(anAward, 3000);
	EXPECT_EQ(anAward.fadeCount, 0);
	EXPECT_EQ(anAward.disappearCounter, 0);

	Board& aBoard = Level(2, GAME_MODE_LAST_STAND);
	Coin& aSun = Add(300, 100, COIN_SUN, MOTION_FROM_SKY);
	Land(aSun);
	Run(aSun, 1000);
	EXPECT_EQ(aSun.disappearCounter, 0);
	aBoard.challenge->state = CHALLENGE_STATE_LAST_STAND_ONSLAUGHT;
	Run(aSun, 10);
	EXPECT_EQ(aSun.disappearCounter, 10);
}

// ---- Hits and clicks ----

TEST_F(CoinTest, HitBoxesGrowBySunPresentAndWhackAZombie)
{
	const struct
	{
		const char* mName;
		int mMode;
		CoinType mType;
		// Offsets from the coin's own corner. The box includes its left edge and excludes its
		// right one: 0 hits and 60 misses. A sun gains 15 pixels around, so -15 and 74 hit. A
		// present's box moves up by 20, so it begins at -20 and 40 is already outside.
		int mDx;
		int mDy;
		bool mHit;
	} kCases[] = {
		{ "silver corner", GAME_MODE_ADVENTURE, COIN_SILVER_DOLLAR, 0, 0, true },
		{ "silver left of it", GAME_MODE_ADVENTURE, COIN_SILVER_DOLLAR, -1, 0, false },
		{ "silver right edge", GAME_MODE_ADVENTURE, COIN_SILVER_DOLLAR, 60, 30, false },
		{ "sun 15 px out", GAME_MODE_ADVENTURE, COIN_SUN, -15, -15, true },
		{ "sun 16 px out", GAME_MODE_ADVENTURE, COIN_SUN, -16, 0, false },
		{ "sun bottom right", GAME_MODE_ADVENTURE, COIN_SUN, 74, 74, true },
		{ "present raised", GAME_MODE_ADVENTURE, COIN_PRESENT_PLANT, 0, -20, true },
		{ "present bottom", GAME_MODE_ADVENTURE, COIN_PRESENT_PLANT, 0, 40, false },
		{ "whack deeper", GAME_MODE_WHACK_A_RIRIRA, COIN_SILVER_DOLLAR, 0, 104, true },
		{ "whack too deep", GAME_MODE_WHACK_A_RIRIRA, COIN_SILVER_DOLLAR, 0, 105, false },
		{ "whack wider", GAME_MODE_WHACK_A_RIRIRA, COIN_SILVER_DOLLAR, -15, 0, true },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Level(2, aCase.mMode);
		Coin& aCoin = Add(300, 200, aCase.mType, MOTION_FROM_SKY);
		HitResult aHit;
		const bool aFound = aCoin.MouseHitTest(static_cast<int>(aCoin.posX) + aCase.mDx,
			static_cast<int>(aCoin.posY) + aCase.mDy, &aHit);
		EXPECT_EQ(aFound, aCase.mHit);
		// A miss must leave the result without an object, so that a caller who looks at it alone
		// does not take it for a coin.
		EXPECT_EQ(aHit.objectType, aCase.mHit ? GAME_OBJECT_COIN : GAME_OBJECT_NONE);
		EXPECT_EQ(aHit.object, aCase.mHit ? &aCoin : nullptr);
	}
}

TEST_F(CoinTest, ACoinIsCollectedOnceAndNeverByTheRightButton)
{
	Level(2);
	Coin& aDiamond = Add(300, 200, COIN_DIAMOND, MOTION_FROM_SKY);
	// The third argument is the click count, negative for the right button; 1 is a single left
	// click and 2 a double one. The double click comes after the coin was taken and must not play
	// the sound again.
	aDiamond.MouseDown(300, 200, -1);
	EXPECT_FALSE(aDiamond.isBeingCollected);
	EXPECT_EQ(mSounds->Count(21), 0);
	aDiamond.MouseDown(300, 200, 1);
	aDiamond.MouseDown(300, 200, 2);
	EXPECT_TRUE(aDiamond.isBeingCollected);
	EXPECT_EQ(mSounds->Count(21), 1);
	HitResult aHit;
	EXPECT_FALSE(aDiamond.MouseHitTest(static_cast<int>(aDiamond.posX), static_cast<int>(aDiamond.posY), &aHit));
	// Outside play a click does nothing.
	Coin& aSecond = Add(300, 200, COIN_DIAMOND, MOTION_FROM_SKY);
	A().gameScene = APP_SCENE_LEVEL_INTRO;
	aSecond.MouseDown(300, 200, 1);
	EXPECT_FALSE(aSecond.isBeingCollected);
}

TEST_F(CoinTest, AutoCollectionTakesSunAndMoneyButNotSmallOrLargeSun)
{
	const struct
	{
		CoinType mType;
		bool mTaken;
	} kCases[] = { { COIN_SUN, true }, { COIN_SILVER_DOLLAR, true }, { COIN_GOLD_DOLLAR, true },
		{ COIN_DIAMOND, true }, { COIN_SUN_SMALL, false }, { COIN_SUN_LARGE, false } };
	A().mAutoCollect = true;
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mType);
		Level(2);
		Coin& aCoin = Add(300, 200, aCase.mType, MOTION_FROM_SKY);
		// Sets the mouse position the coin's update looks at, 20 pixels inside its box. No click
		// is sent: the update itself has to take the coin.
		A().mWidgetManager->mLastMouseX = static_cast<int>(aCoin.posX) + 20;
		A().mWidgetManager->mLastMouseY = static_cast<int>(aCoin.posY) + 20;
		aCoin.Update();
		EXPECT_EQ(aCoin.isBeingCollected, aCase.mTaken);
	}
	// Away from the mouse nothing is taken.
	Level(2);
	Coin& aFar = Add(600, 200, COIN_SUN, MOTION_FROM_SKY);
	// Moving the mouse sideways is enough: the height stays from the last case, but x = 10 is far
	// from a coin at 600.
	A().mWidgetManager->mLastMouseX = 10;
	aFar.Update();
	EXPECT_FALSE(aFar.isBeingCollected);
}

// ---- Collect ----

TEST_F(CoinTest, FoundPresentsAndChocolateCountOnTheBoard)
{
	Board& aBoard = Level(2);
	Coin& aPresent = Add(300, 200, COIN_PRESENT_PLANT, MOTION_FROM_SKY);
	aPresent.Collect();
	EXPECT_EQ(aBoard.pottedPlantsCollected, 1);
	EXPECT_EQ(CountParticles(ParticleEffect::PresentPickup), 1);
	// A collected present stays for 200 ticks before it fades. Chocolate, further down, starts its
	// fade at once.
	Run(aPresent, 199);
	EXPECT_EQ(aPresent.fadeCount, 0);
	aPresent.Update();
	EXPECT_EQ(aPresent.fadeCount, 15);

	const struct
	{
		// The amount is stored as 1000 plus the count. Values below 1000 mean none held, so both 0
		// and 999 become 1001, while 1003, three pieces, becomes 1004.
		uint32_t mHeld;
		uint32_t mAfter;
	} kCases[] = { { 0, 1001 }, { 999, 1001 }, { 1003, 1004 } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mHeld);
		mPlayer->purchases[STORE_ITEM_CHOCOLATE] = aCase.mHeld;
		const int aFound = aBoard.presentsCollected;
		Coin& aChocolate = Add(300, 200, COIN_CHOCOLATE, MOTION_FROM_SKY);
		aChocolate.Collect();
		EXPECT_EQ(mPlayer->purchases[STORE_ITEM_CHOCOLATE], aCase.mAfter);
		EXPECT_EQ(aBoard.presentsCollected, aFound + 1);
		EXPECT_EQ(aChocolate.fadeCount, 15);
	}
	// Without a player the board still counts.
	A().playerInfo = nullptr;
	Add(300, 200, COIN_CHOCOLATE, MOTION_FROM_SKY).Collect();
	// Three cases on the same board and this one without a player make four.
	EXPECT_EQ(aBoard.presentsCollected, 4);
	A().playerInfo = mPlayer;
}

TEST_F(CoinTest, UnlockPresentsSetTheirProfileFlag)
{
	Level(2);
	Add(300, 200, COIN_PRESENT_UNLOCKS_MINIGAMES, MOTION_FROM_SKY).Collect();
	Add(300, 200, COIN_PRESENT_UNLOCKS_PUZZLES, MOTION_FROM_SKY).Collect();
	EXPECT_EQ(mPlayer->hasUnlockedMinigames, 1);
	EXPECT_EQ(mPlayer->hasUnlockedPuzzles, 1);
	EXPECT_EQ(mPlayer->hasUnlockedSurvival, 0);
	Add(300, 200, COIN_PRESENT_UNLOCKS_SURVIVAL, MOTION_FROM_SKY).Collect();
	EXPECT_EQ(mPlayer->hasUnlockedSurvival, 1);
}

TEST_F(CoinTest, ALevelAwardPlaysItsEffectAndFadesTheLevelOut)
{
	const struct
	{
		const char* mName;
		int mLevel;
		CoinType mType;
		// A 0 here means that the sound is not checked, not that there must be silence. In the
		// same way COIN_NONE skips the count of thrown coins.
		int mSound;
		CoinType mThrown;
		size_t mCount;
	} kCases[] = {
		{ "trophy", 12, COIN_AWARD_TROPHY, 21, COIN_DIAMOND, 1 },
		{ "level 50", 50, COIN_AWARD_TROPHY, 0, COIN_DIAMOND, 3 },
		{ "gold sunflower trophy", 12, COIN_AWARD_SUNFLOWER_TROPHY_GOLD, 0, COIN_DIAMOND, 5 },
		{ "money bag", 12, COIN_AWARD_MONEYBAG, 0, COIN_GOLD_DOLLAR, 5 },
		{ "almanac", 12, COIN_AWARD_ALMANAC, 22, COIN_NONE, 0 },
		{ "shovel on level 4", 4, COIN_AWARD_SHOVEL, 25, COIN_NONE, 0 },
		{ "note on level 24", 24, COIN_AWARD_RIRIRA_NOTE, 23, COIN_NONE, 0 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The recorder lives through the whole test, so the plays of the case before have to be
		// dropped for the count of one to hold.
		mSounds->mPlays.clear();
		Board& aBoard = Level(aCase.mLevel);
		Coin& anAward = Add(300, 200, aCase.mType, MOTION_FROM_SKY);
		anAward.Collect();
		if (aCase.mSound != 0)
		{
			EXPECT_EQ(mSounds->Count(aCase.mSound), 1);
		}
		if (aCase.mThrown != COIN_NONE)
		{
			EXPECT_EQ(LiveCoins(aCase.mThrown).size(), aCase.mCount);
		}
		EXPECT_EQ(CountParticles(ParticleEffect::Starburst), 1);
		EXPECT_GT(aBoard.boardFadeOutCounter, 0);
	}
	// The almanac plays the seed lift, then the tap.
	mSounds->mPlays.clear();
	Level(12);
	Add(300, 200, COIN_AWARD_ALMANAC, MOTION_FROM_SKY).Collect();
	ASSERT_EQ(mSounds->mPlays.size(), 2u);
	EXPECT_EQ(mSounds->mPlays[0].mId, 22);
	EXPECT_EQ(mSounds->mPlays[1].mId, 23);
}

TEST_F(CoinTest, FiveFannedCoinsSpreadOverAnUpwardHalfCircle)
{
	Level(12);
	Coin& aBag = Add(300, 200, COIN_AWARD_MONEYBAG, MOTION_FROM_SKY);
	aBag.Collect();
	const std::vector<Coin*> aGold = LiveCoins(COIN_GOLD_DOLLAR);
	ASSERT_EQ(aGold.size(), 5u);
	for (int i = 1; i <= 5; i++)
	{
		SCOPED_TRACE(i);
		// The half circle is cut into six parts and the coins take the five inner marks. The first
		// flies at 120 degrees, a speed of about (4.33, -2.5), the third straight up at (0, -5),
		// and the fifth mirrors the first.
		const float anAngle = static_cast<float>(i) * Vorla::kPiF / 6.0f + Vorla::kPiF / 2.0f;
		EXPECT_FLOAT_EQ(aGold[i - 1]->velX, 5.0f * std::sin(anAngle));
		EXPECT_FLOAT_EQ(aGold[i - 1]->velY, 5.0f * std::cos(anAngle));
		EXPECT_LT(aGold[i - 1]->velY, 0.0f);
		EXPECT_EQ(aGold[i - 1]->coinMotion, MOTION_FANNED);
	}
	// The trophy's diamond goes straight up.
	Level(12);
	Add(300, 200, COIN_AWARD_TROPHY, MOTION_FROM_SKY).Collect();
	const std::vector<Coin*> aDiamonds = LiveCoins(COIN_DIAMOND);
	ASSERT_EQ(aDiamonds.size(), 1u);
	EXPECT_FLOAT_EQ(aDiamonds[0]->velX, 0.0f);
	EXPECT_FLOAT_EQ(aDiamonds[0]->velY, -5.0f);
}

TEST_F(CoinTest, AFullPoolThrowsNoCoins)
{
	Board& aBoard = Level(12);
	Coin& aBag = Add(300, 200, COIN_AWARD_MONEYBAG, MOTION_FROM_SKY);
	// The bag is added before the pool is filled, so it has its slot. Collecting it must still go
	// through when none of its five coins can be made.
	while (aBoard.coins.size < aBoard.coins.maxSize)
		aBoard.AddCoin(10, 10, COIN_SUN, MOTION_FROM_SKY);
	aBag.Collect();
	EXPECT_TRUE(aBag.isBeingCollected);
	EXPECT_EQ(LiveCoins(COIN_GOLD_DOLLAR).size(), 0u);
}

TEST_F(CoinTest, AUsablePacketGoesIntoTheCursorWithTheCoinsId)
{
	Board& aBoard = Level(2, GAME_MODE_SCARY_POTTER_1);
	Coin& aPacket = Add(300, 200, COIN_USABLE_SEEDS, MOTION_FROM_SKY);
	aPacket.usableSeedType = static_cast<SeedType>(3);
	aPacket.Collect();
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_COIN_PLANT);
	EXPECT_EQ(aBoard.cursorObject->seedType, 3);
	// The cursor keeps the coin's id, not a pointer, so a lookup through the pool can tell when
	// the coin is gone.
	EXPECT_EQ(aBoard.cursorObject->coinId, aBoard.coins.DataArrayGetID(&aPacket));
	// The ground is set to where the packet was taken, so that it does not fall on when it is put
	// back.
	EXPECT_EQ(aPacket.groundY, static_cast<int>(aPacket.posY));

	// On a vase-breaking level it may lie 1500 ticks; put back at 1400 it lies 300 more.
	EXPECT_EQ(aPacket.GetDisappearTime(), 1500);
	aPacket.disappearCounter = 1400;
	aPacket.DroppedUsableSeed();
	EXPECT_FALSE(aPacket.isBeingCollected);
	EXPECT_EQ(aPacket.disappearCounter, 1200);
	aPacket.disappearCounter = 1400;
	// The extra time is given once: a second return at 1400 keeps the counter as it is, with 100
	// ticks left.
	aPacket.DroppedUsableSeed();
	EXPECT_EQ(aPacket.disappearCounter, 1400);
	EXPECT_EQ(aPacket.timesDropped, 2);
}

TEST_F(CoinTest, ASunMakingAPacketAffordableFlashesOnlyThatPacket)
{
	Board& aBoard = Level(12);
	aBoard.seedBank->numPackets = 2;
	aBoard.seedBank->seedPackets[0].SetPacketType(static_cast<SeedType>(0), SEED_NONE);
	aBoard.seedBank->seedPackets[1].SetPacketType(static_cast<SeedType>(1), SEED_NONE);
	const int aCheap = aBoard.GetCurrentPlantCost(static_cast<SeedType>(1), SEED_NONE);
	const int aDear = aBoard.GetCurrentPlantCost(static_cast<SeedType>(0), SEED_NONE);
	ASSERT_LT(aCheap, aDear);
	// One sun of 25 short of the dear packet and already enough for the cheap one. The sun
	// therefore makes exactly one packet affordable, and the other must not flash. The flash comes
	// on collecting, before the sun has reached the counter.
	aBoard.sunMoney = aDear - 25;
	ASSERT_GE(aBoard.sunMoney, aCheap);
	Add(300, 200, COIN_SUN, MOTION_FROM_SKY).Collect();
	EXPECT_EQ(CountParticles(ParticleEffect::SeedPacketFlash), 1);
}

// ---- Flight ----

TEST_F(CoinTest, MoneyFliesToTheCounterAndScoresBelow12)
{
	Board& aBoard = Level(2);
	// The silver coin's shift of (-10, -8) puts it at exactly (300, 300).
	Coin& aCoin = Add(310, 308, COIN_SILVER_DOLLAR, MOTION_FROM_SKY);
	aCoin.Collect();
	float anX = aCoin.posX;
	float aY = aCoin.posY;
	int aTicks = 0;
	while (!aCoin.dead && aTicks < 500)
	{
		// The distance is taken before the step, because the coin decides by it whether it has
		// arrived. Each tick covers 1/21 of the way left, from x = 300 about 12.4 pixels at first
		// and less later. Below 20 pixels the coin shrinks: at 16 its scale is 0.8.
		const float aDistance = std::sqrt((39.0f - anX) * (39.0f - anX) + (558.0f - aY) * (558.0f - aY));
		anX += (39.0f - anX) / 21.0f;
		aY += (558.0f - aY) / 21.0f;
		aCoin.Update();
		aTicks++;
		EXPECT_FLOAT_EQ(aCoin.posX, anX);
		EXPECT_FLOAT_EQ(aCoin.posY, aY);
		EXPECT_EQ(aCoin.dead, aDistance < 12.0f);
		if (!aCoin.dead)
		{
			EXPECT_FLOAT_EQ(aCoin.scale, std::min(1.0f, aDistance * 0.05f));
		}
	}
	EXPECT_TRUE(aCoin.dead);
	EXPECT_EQ(aBoard.coinsCollected, 1);
	EXPECT_EQ(aBoard.moneyCollected, 1);
	EXPECT_EQ(mPlayer->coins, 1);
}

TEST_F(CoinTest, TheThirtiethSilverOrGoldCoinGivesPennyPincher)
{
	Board& aBoard = Level(2);
	// Two short of thirty. The diamond must leave this count alone, so that the gold coin makes 29
	// and the silver one 30.
	aBoard.coinsCollected = 28;
	Coin& aDiamond = Add(39, 558, COIN_DIAMOND, MOTION_FROM_SKY);
	aDiamond.Collect();
	Run(aDiamond, 100);
	EXPECT_EQ(aBoard.diamondsCollected, 1);
	EXPECT_FALSE(mPlayer->earnedAchievements[11]);
	for (CoinType aType : { COIN_GOLD_DOLLAR, COIN_SILVER_DOLLAR })
	{
		// With the shift of (-10, -8) the coin starts right on the counter at (39, 558), so its
		// flight is over at once.
		Coin& aCoin = Add(49, 566, aType, MOTION_FROM_SKY);
		aCoin.Collect();
		Run(aCoin, 100);
		EXPECT_TRUE(aCoin.dead);
	}
	EXPECT_EQ(aBoard.coinsCollected, 30);
	EXPECT_TRUE(mPlayer->earnedAchievements[11]);
	// The silver coin adds 1, as in the flight test above, so the diamond and the gold coin bring
	// 105 between them.
	EXPECT_EQ(mPlayer->coins, 106);
}

TEST_F(CoinTest, SunFliesToTheSunCounterAndScoresBelow8)
{
	Board& aBoard = Level(2);
	aBoard.sunMoney = 50;
	Coin& aSun = Add(300, 300, COIN_SUN, MOTION_FROM_SKY);
	aSun.Collect();
	EXPECT_EQ(aBoard.CountSunBeingCollected(), 25);
	int aTicks = 0;
	float aLast = 1e9f;
	while (!aSun.dead && aTicks < 500)
	{
		aSun.Update();
		aTicks++;
		// Keeps the distance of the last update the sun survived. Together with the distance at
		// its death this brackets the limit: still flying at 8 or more, scored below 8.
		if (!aSun.dead)
			aLast = aSun.collectionDistance;
	}
	EXPECT_GE(aLast, 8.0f);
	EXPECT_LT(aSun.collectionDistance, 8.0f);
	EXPECT_EQ(aBoard.sunMoney, 75);
}

TEST_F(CoinTest, CollectedCoinsFadeInByTheirDistance)
{
	Level(2);
	Coin& aCoin = Add(300, 300, COIN_GOLD_DOLLAR, MOTION_FROM_SKY);
	EXPECT_EQ(aCoin.GetColor().mAlpha, 255);
	aCoin.Collect();
	const struct
	{
		float mDistance;
		// The alphas fit a share of 0.035 per pixel, held between 0.35 and 1: 20 pixels give 0.7
		// and 178, 40 give the full 255. At 9 pixels 0.315 is raised to 0.35, the same 89 as at
		// 10.
		int mAlpha;
	} kCases[] = { { 9.0f, 89 }, { 40.0f, 255 }, { 20.0f, 178 }, { 10.0f, 89 } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mDistance);
		aCoin.collectionDistance = aCase.mDistance;
		EXPECT_EQ(aCoin.GetColor().mAlpha, aCase.mAlpha);
	}
}

TEST_F(CoinTest, ACollectedAwardGrowsAndMovesToTheScreenCentre)
{
	Level(12);
	Coin& anAward = Add(100, 400, COIN_AWARD_TROPHY, MOTION_FROM_SKY);
	anAward.Collect();
	anAward.Update();
	EXPECT_NEAR(anAward.scale, 1.01f, 1e-3);
	Run(anAward, 349);
	// After 350 ticks the award is centred on (400, 200) by its own size, but its growth is not
	// finished. Position and scale thus run at different lengths; the full scale is reached within
	// the next 50 ticks.
	EXPECT_FLOAT_EQ(anAward.posX, 400.0f - anAward.width / 2.0f);
	EXPECT_FLOAT_EQ(anAward.posY, 200.0f - anAward.height / 2.0f);
	EXPECT_LT(anAward.scale, 2.0f);
	Run(anAward, 50);
	EXPECT_FLOAT_EQ(anAward.scale, 2.0f);
	EXPECT_FALSE(anAward.dead);
}

TEST_F(CoinTest, CollectingShowsTheCoinBankAndTheAdviceOfItsKind)
{
	EXPECT_TRUE(TarvStringListReadItems("[ADVICE_FOUND_PLANT]\nA plant\n[ADVICE_FOUND_CHOCOLATE]\nChocolate\n"
										"[ADVICE_CLICKED_ON_SUN]\nGood\n[ADVICE_CLICKED_ON_COIN]\nCoins\n"));
	Board& aFirst = Level(1);
	Add(300, 200, COIN_SUN, MOTION_FROM_SKY).MouseDown(310, 210, 1);
	EXPECT_EQ(aFirst.helpIndex, ADVICE_CLICKED_ON_SUN);
	EXPECT_TRUE(aFirst.helpDisplayed[ADVICE_CLICKED_ON_SUN]);
	EXPECT_STREQ(aFirst.advice->label, "Good");

	Board& anEleventh = Level(11);
	Coin& aSilver = Add(300, 200, COIN_SILVER_DOLLAR, MOTION_FROM_SKY);
	aSilver.MouseDown(300, 200, 1);
	EXPECT_EQ(anEleventh.coinBankFadeCount, 1000);
	EXPECT_EQ(anEleventh.helpIndex, ADVICE_CLICKED_ON_COIN);

	Board& aBoard = Level(12);
	Add(300, 200, COIN_PRESENT_PLANT, MOTION_FROM_SKY).Collect();
	EXPECT_STREQ(aBoard.advice->label, "A plant");
	// The text of a found plant is shown without taking a help index, unlike the click advice for
	// suns and coins above. A present also leaves the coin bank hidden.
	EXPECT_EQ(aBoard.helpIndex, ADVICE_NONE);
	EXPECT_EQ(aBoard.coinBankFadeCount, 0);
	mPlayer->purchases[STORE_ITEM_CHOCOLATE] = 0;
	Add(300, 200, COIN_CHOCOLATE, MOTION_FROM_SKY).Collect();
	EXPECT_STREQ(aBoard.advice->label, "Chocolate");
}

// ---- Drawing ----

class CoinDrawTest : public CoinTest
{
protected:
	// Draws as the board would, skipping Draw and EndDraw when BeginDraw declines. The old calls
	// are cleared first, so a coin that draws nothing leaves an empty record. The graphics must
	// come back without a shift, or the next coin's positions would be off.
	void DrawCoin(Coin& theCoin)
	{
		mScreen.mCalls.clear();
		if (theCoin.BeginDraw(&mGraphics))
		{
			theCoin.Draw(&mGraphics);
			theCoin.EndDraw(&mGraphics);
		}
		EXPECT_FLOAT_EQ(mGraphics.mTransX, 0.0f);
	}

	// Has to stand before mGraphics: members are made in the order of their declaration, and the
	// graphics object takes this screen's address.
	Recorder<Vorla::Image> mScreen { 800, 600 };
	Vorla::Graphics mGraphics { &mScreen };
	ScopedImage mGlow { Vorla::IMAGE_AWARDPICKUPGLOW, 100, 100 };
	ScopedImage mCoinGlow { Vorla::IMAGE_REANIM_COINGLOW, 40, 40 };
	ScopedImage mSilver { Vorla::IMAGE_REANIM_COIN_SILVER_DOLLAR, 30, 30 };
	ScopedImage mPresent { Vorla::IMAGE_PRESENT, 50, 50 };
	ScopedImage mSeeds { Vorla::IMAGE_SEEDS, 500, 70, 10 };
};

TEST_F(CoinDrawTest, GlowsSitBehindDiamondsPresentsAndChocolate)
{
	Level(12);
	const struct
	{
		CoinType mType;
		float mDx;
		float mDy;
	} kCases[] = { { COIN_DIAMOND, -56.0f, -66.0f }, { COIN_PRESENT_PLANT, -50.0f, -64.0f },
		{ COIN_CHOCOLATE, -56.0f, -50.0f } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mType);
		Coin& aCoin = Add(300, 200, aCase.mType, MOTION_FROM_SKY);
		DrawCoin(aCoin);
		const std::vector<DrawCall> aGlows = CallsOf(mScreen, mGlow.Get());
		ASSERT_EQ(aGlows.size(), 1u);
		// Measured from the coin's shifted position, not from where it was added: the diamond
		// stands at x = 285, so its glow starts at 229.
		EXPECT_NEAR(aGlows[0].mX, aCoin.posX + aCase.mDx, 0.01);
		EXPECT_NEAR(aGlows[0].mY, aCoin.posY + aCase.mDy, 0.01);
	}
	// The award present glows only once collected.
	Coin& anAwardPresent = Add(300, 200, COIN_AWARD_PRESENT, MOTION_FROM_SKY);
	DrawCoin(anAwardPresent);
	EXPECT_TRUE(CallsOf(mScreen, mGlow.Get()).empty());
	EXPECT_EQ(CallsOf(mScreen, mPresent.Get()).size(), 1u);
}

TEST_F(CoinDrawTest, SilverShowsItsStillImageOnlyInTheAirOrInFlight)
{
	Level(12);
	Coin& aCoin = Add(300, 100, COIN_SILVER_DOLLAR, MOTION_FROM_SKY);
	DrawCoin(aCoin);
	const std::vector<DrawCall> aGlow = CallsOf(mScreen, mCoinGlow.Get());
	ASSERT_EQ(aGlow.size(), 1u);
	EXPECT_NEAR(aGlow[0].mX, aCoin.posX - 14.0f, 0.01);
	EXPECT_NEAR(aGlow[0].mY, aCoin.posY - 12.0f, 0.01);
	EXPECT_EQ(CallsOf(mScreen, mSilver.Get()).size(), 1u);
	// On the ground the still picture and its glow give way to the animation. Collecting the coin
	// brings the picture back for the flight.
	Land(aCoin);
	DrawCoin(aCoin);
	EXPECT_TRUE(CallsOf(mScreen, mCoinGlow.Get()).empty());
	EXPECT_TRUE(CallsOf(mScreen, mSilver.Get()).empty());
	aCoin.Collect();
	aCoin.Update();
	DrawCoin(aCoin);
	EXPECT_EQ(CallsOf(mScreen, mSilver.Get()).size(), 1u);
}

TEST_F(CoinDrawTest, TheUsablePacketDimsInTheCursorAndBlinksBeforeItFades)
{
	Level(12);
	Coin& aPacket = Add(300, 200, COIN_USABLE_SEEDS, MOTION_FROM_SKY);
	aPacket.usableSeedType = static_cast<SeedType>(0);
	const struct
	{
		int mCounter;
		bool mCollected;
		// The blink fits a cycle of 60 ticks, dark in its first half: 480 to 509 are dark and 510
		// is bright again. A counter of 300 also begins a cycle but comes too early to blink. In
		// the cursor the packet is at 128, whatever the blink would show.
		int mGrey;
	} kCases[] = { { 300, false, 255 }, { 451, false, 255 }, { 452, false, 255 }, { 480, false, 192 },
		{ 509, false, 192 }, { 510, false, 255 }, { 480, true, 128 } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mCounter);
		aPacket.disappearCounter = aCase.mCounter;
		// Set directly instead of through Collect(), so that the drawing is tested without putting
		// anything into the cursor.
		aPacket.isBeingCollected = aCase.mCollected;
		DrawCoin(aPacket);
		const std::vector<DrawCall> aBlits = CallsOf(mScreen, mSeeds.Get());
		ASSERT_FALSE(aBlits.empty());
		EXPECT_EQ(aBlits[0].mColor.mRed, aCase.mGrey);
	}
}

} // namespace
} // namespace TarvonTest
