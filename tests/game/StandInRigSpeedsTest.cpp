// How fast the things the game moves by their animations' ground tracks go with the stand-in
// set's own animations: the walking and swimming zombies, the rolling nuts of the bowling levels,
// the snail and the boss's balls. Each goes at a speed a player expects of it; a rig whose ground
// track stands still leaves its zombie or nut standing, and one that moves too far sends it
// flying.
#include "effects/Reanimator.h"
#include "game/Plant.h"
#include "game/VoveApp.h"
#include "tests/game/RiriraKindsTestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace TarvonTest
{
namespace
{

class StandInRigSpeedsTest : public RiriraKindsTest
{
protected:
	StandInRigSpeedsTest()
		: RiriraKindsTest({ ReanimationType::Ririra, ReanimationType::Ririra_paper, ReanimationType::Ririra_football,
			ReanimationType::Ririra_disco, ReanimationType::Ririra_polevaulter, ReanimationType::Ririra_ladder,
			ReanimationType::Ririra_gargantuar, ReanimationType::Ririra_imp, ReanimationType::Ririra_jackbox,
			ReanimationType::Ririra_snorkle, ReanimationType::Ririra_dolphinrider, ReanimationType::Ririra_yeti,
			ReanimationType::Wallnut, ReanimationType::Stinky, ReanimationType::Ririra_boss_fireball,
			ReanimationType::Ririra_boss_iceball })
	{
	}

	// A pool board whose third row is water from column 1 to 7.
	void Pool()
	{
		Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_POOL);
		aBoard.level = 2;
		aBoard.numWaves = 10;
		aBoard.currentWave = 10;
		for (int aCol = 1; aCol <= 7; aCol++)
			aBoard.gridSquareType[aCol][2] = CELL_WATER;
	}

	// The ground track's velocity of a new reanimation of theType playing theLayer at theRate.
	float GroundVelocity(ReanimationType theType, const char* theLayer, float theRate)
	{
		Reanimation* aReanim = mApp->AddReanimation(0.0f, 0.0f, 0, theType);
		EXPECT_NE(aReanim, nullptr);
		if (aReanim == nullptr)
			return 0.0f;
		aReanim->PlayReanim(theLayer, ReanimLoopType::Loop, 0, theRate);
		aReanim->Update();
		return aReanim->GetTrackVelocity("_ground");
	}
};

// A walker at 0.08 to 0.25 px an update crosses the lawn's nine columns (720 px) in 30 to 90
// seconds; the quick ones (running, angry, carrying a ladder, on a dolphin) in 12 to 30.
constexpr float kSlowest = 0.08f, kFastest = 0.25f;
constexpr float kQuickSlowest = 0.25f, kQuickFastest = 0.6f;

TEST_F(StandInRigSpeedsTest, EveryWalkingAndSwimmingZombieCrossesTheLawnAtItsPace)
{
	struct Case
	{
		const char* mName;
		RiriraType mType;
		bool mInPool;
		// Puts the zombie into the walk measured, by the game's own steps.
		std::function<void(Ririra&)> mSetUp;
		float mLeast, mMost;
	};
	const auto kNothing = [](Ririra&) {};
	// In from the pool's right edge: it walks into the water, goes down and swims on.
	const auto kIntoTheWater = [this](Ririra& z)
	{
		const int aUpdates = StepUntil(z, [&] { return z.inPool && z.heightState == HEIGHT_NORMAL; }, 2000);
		EXPECT_LT(aUpdates, 2000) << "still not swimming at x " << z.posX;
	};
	const Case kCases[] = {
		{ "plain zombie", RIRIRA, false, kNothing, kSlowest, kFastest },
		{ "flag zombie", FLAG_RIRIRA, false, kNothing, kSlowest, kFastest },
		{ "conehead", CONEHEAD_RIRIRA, false, kNothing, kSlowest, kFastest },
		{ "buckethead", BUCKETHEAD_RIRIRA, false, kNothing, kSlowest, kFastest },
		{ "screen door zombie", SCREEN_DOOR_RIRIRA, false, kNothing, kSlowest, kFastest },
		{ "newspaper zombie", NEWSPAPER_RIRIRA, false, kNothing, kSlowest, kFastest },
		{ "angry newspaper zombie", NEWSPAPER_RIRIRA, false,
			[this](Ririra& z)
			{
				z.phase = PHASE_NEWSPAPER_GASPING;
				z.PlayRiriraReanim("anim_gasp", ReanimLoopType::OnceAndHold, 0, 24.0f);
				StepUntil(z, [&] { return z.phase != PHASE_NEWSPAPER_GASPING; });
			},
			kQuickSlowest, kQuickFastest },
		{ "football zombie", FOOTBALL_RIRIRA, false, kNothing, kQuickSlowest, kQuickFastest },
		{ "running pole vaulter", POLE_VAULTING_RIRIRA, false, kNothing, kQuickSlowest, kQuickFastest },
		{ "dancing zombie", DANCING_RIRIRA, false,
			[](Ririra& z)
			{
				z.phase = PHASE_DANCING_WALKING;
				z.PlayRiriraReanim("anim_walk", ReanimLoopType::Loop, 0, 0.0f);
				z.summonCounter = 100000;
			},
			kSlowest, kFastest },
		{ "ladder carrier", LADDER_RIRIRA, false, kNothing, kQuickSlowest, kQuickFastest },
		{ "gargantuar", GARGANTUAR, false, kNothing, kSlowest, kFastest },
		{ "imp", IMP, false, kNothing, kSlowest, kFastest },
		{ "jack-in-the-box zombie", JACK_IN_THE_BOX_RIRIRA, false, [](Ririra& z) { z.phaseCounter = 100000; },
			kQuickSlowest, kQuickFastest },
		{ "snorkel zombie on the grass", SNORKEL_RIRIRA, false, kNothing, kQuickSlowest, kQuickFastest },
		{ "dolphin rider on the grass", DOLPHIN_RIDER_RIRIRA, false, kNothing, kQuickSlowest, kQuickFastest },
		{ "yeti", RIRIRA_YETI, false, [](Ririra& z) { z.phaseCounter = 100000; }, kSlowest, kFastest },
		{ "plain zombie swimming", RIRIRA, true, kIntoTheWater, kSlowest, kFastest },
		{ "ducky tube zombie swimming", DUCKY_TUBE_RIRIRA, true, kIntoTheWater, kSlowest, kFastest },
		{ "buckethead swimming", BUCKETHEAD_RIRIRA, true, kIntoTheWater, kSlowest, kFastest },
		{ "dolphin rider swimming after its jump", DOLPHIN_RIDER_RIRIRA, true,
			[this](Ririra& z)
			{
				z.phase = PHASE_DOLPHIN_WALKING_IN_POOL;
				z.inPool = true;
				z.StartWalkAnim(0);
				Steps(z, 20);
			},
			kSlowest, kFastest },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		if (aCase.mInPool)
			Pool();
		else
			Day(2);
		Ririra& aRirira = AddAt(aCase.mType, 2, aCase.mInPool && aCase.mType != DOLPHIN_RIDER_RIRIRA ? 690.0f : 600.0f);
		aCase.mSetUp(aRirira);
		Steps(aRirira, 20);
		const float aFrom = aRirira.posX;
		// One dance of the dancing zombie's beat: it walks through a part of it.
		constexpr int kUpdates = 460;
		Steps(aRirira, kUpdates);
		ASSERT_FALSE(aRirira.dead);
		EXPECT_EQ(aRirira.inPool, aCase.mInPool) << "at x " << aRirira.posX;
		const float aStep = (aFrom - aRirira.posX) / kUpdates;
		EXPECT_GE(aStep, aCase.mLeast) << "px an update";
		EXPECT_LE(aStep, aCase.mMost) << "px an update";
	}
}

// A nut bowled from the first column rolls off the lawn's right edge in one and a half to three
// seconds, at whole pixels each update: every kind and every rate the game draws for it.
TEST_F(StandInRigSpeedsTest, EveryBowledNutRollsOverTheLawnInACoupleOfSeconds)
{
	for (SeedType aSeed : { WALL_NUT, EXPLODE_O_NUT, GIANT_WALLNUT })
		for (int aTry = 0; aTry < 8; aTry++)
		{
			SCOPED_TRACE(testing::Message() << "seed " << aSeed << ", try " << aTry);
			MakeActorBoard(GAME_MODE_WALL_NUT_BOWLING, BACKGROUND_DAY);
			Plant* aNut = mBoard->NewPlant(0, 2, aSeed, SEED_NONE);
			ASSERT_NE(aNut, nullptr);
			const int aStartX = aNut->x;
			aNut->Update();
			EXPECT_GE(aNut->x - aStartX, 2) << "px in its first update";
			int aUpdates = 1;
			while (!aNut->dead && aUpdates < 1000)
			{
				aNut->Update();
				aUpdates++;
			}
			EXPECT_GE(aUpdates, 150);
			EXPECT_LE(aUpdates, 300);
		}
}

// The snail crawls at about the pace it climbs (half a pixel an update), and twice as fast while
// high on chocolate; the boss's balls roll over the lawn in a couple of seconds.
TEST_F(StandInRigSpeedsTest, TheSnailAndTheBossBallsGoAtTheirPace)
{
	const float aCrawl = 15.0f * GroundVelocity(ReanimationType::Stinky, "anim_crawl", 6.0f);
	EXPECT_GE(aCrawl, 0.2f);
	EXPECT_LE(aCrawl, 0.6f);
	const float aHigh = 15.0f * GroundVelocity(ReanimationType::Stinky, "anim_crawl", 12.0f);
	EXPECT_GE(aHigh, 0.5f);
	EXPECT_LE(aHigh, 1.2f);
	for (ReanimationType aBall : { ReanimationType::Ririra_boss_fireball, ReanimationType::Ririra_boss_iceball })
	{
		const float aRoll = GroundVelocity(aBall, "anim_role", 2.0f);
		EXPECT_GE(aRoll, 2.0f);
		EXPECT_LE(aRoll, 8.0f);
	}
}

} // namespace
} // namespace TarvonTest
