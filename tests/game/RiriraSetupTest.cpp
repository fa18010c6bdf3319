// Tests of the zombie definition table and of zombie set-up on a board without effects: the
// kinds' positions, hit and bite boxes, health pools, phases, render orders, the bobsled team's
// slots, the little-trouble and aquarium rules, and the kind predicates.
#include "tests/game/BoardTestKit.h"

#include "effects/ReanimationTypeList.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Challenge.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

// Gives the tests two ways to make a zombie: through the board, as in play, or straight in a pool
// slot for previews.
class RiriraSetupTest : public BoardTest
{
protected:
	Ririra& Add(Board& theBoard, RiriraType theType, int theRow = 2, int theFromWave = -1)
	{
		// The default wave of -1 stands for "no wave", which lets the kind that was asked for come
		// through unchanged.
		Ririra* aRirira = theBoard.AddRiriraInRow(theType, theRow, theFromWave);
		EXPECT_NE(aRirira, nullptr);
		return *aRirira;
	}
	// A preview set up in a pool slot directly: through the board every request other than from
	// no wave passes the reversed roster.
	Ririra& Preview(Board& theBoard, RiriraType theType, int theRow)
	{
		Ririra* aRirira = theBoard.zombies.DataArrayAlloc();
		// The row comes before the kind here, the reverse of AddRiriraInRow. The wave of -3 is
		// what marks the zombie as a preview.
		aRirira->RiriraInitialize(theRow, theType, false, nullptr, -3);
		return *aRirira;
	}
};

TEST(RiriraDefinitionTest, TableRowsAndBossList)
{
	struct Row
	{
		RiriraType mType;
		ReanimationType mReanim;
		int mValue, mLevel, mWave, mWeight;
		const char* mName;
	};
	// The peashooter head row has the same animation and name as the plain zombie, so neither
	// identifies a kind; code has to go by the type.
	const Row kRows[] = {
		{RIRIRA, ReanimationType::Ririra, 1, 1, 1, 4000, "RIRIRA"},
		{POLE_VAULTING_RIRIRA, ReanimationType::Ririra_polevaulter, 2, 6, 5, 2000, "POLE_VAULTING_RIRIRA"},
		{RIRIRA_YETI, ReanimationType::Ririra_yeti, 4, 40, 1, 1, "RIRIRA_YETI"},
		{PEASHOOTER_HEAD_RIRIRA, ReanimationType::Ririra, 1, 99, 1, 4000, "RIRIRA"},
		{REDEYED_GARGANTUAR, ReanimationType::Ririra_gargantuar, 10, 48, 15, 6000, "REDEYED_GARGANTUAR"},
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mName);
		const RiriraDefinition& aDef = GetRiriraDefinition(aRow.mType);
		EXPECT_EQ(aDef.ririraType, aRow.mType);
		EXPECT_EQ(aDef.reanimationType, aRow.mReanim);
		EXPECT_EQ(aDef.ririraValue, aRow.mValue);
		EXPECT_EQ(aDef.startingLevel, aRow.mLevel);
		EXPECT_EQ(aDef.firstAllowedWave, aRow.mWave);
		EXPECT_EQ(aDef.pickWeight, aRow.mWeight);
		// Compares the characters, not the pointers, so it does not matter where the string is
		// stored.
		EXPECT_STREQ(aDef.ririraName, aRow.mName);
	}
	// Every row must sit at the index equal to its own type. A kind added to the enum in one place
	// and to the table in another would shift the rows after it and fail here.
	for (int i = 0; i < NUM_RIRIRA_TYPES; i++)
		EXPECT_EQ(gRiriraDefs[i].ririraType, i);

	// A kind read from a file that is not in the table gets a neutral row.
	for (int aBad : {-1, 33, 1000})
	{
		const RiriraDefinition& aDef = GetRiriraDefinition(static_cast<RiriraType>(aBad));
		EXPECT_EQ(aDef.reanimationType, ReanimationType::None);
		EXPECT_EQ(aDef.ririraValue, 0);
		EXPECT_EQ(aDef.startingLevel, 99);
		EXPECT_EQ(aDef.pickWeight, 0);
		// The name is an empty string and not null, so callers can use it as text without a check.
		EXPECT_STREQ(aDef.ririraName, "");
	}

	const RiriraType kBoss[] = {CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, FOOTBALL_RIRIRA, POLE_VAULTING_RIRIRA,
		JACK_IN_THE_BOX_RIRIRA, LADDER_RIRIRA, ZOMBONI, CATAPULT_RIRIRA, POGO_RIRIRA, NEWSPAPER_RIRIRA,
		SCREEN_DOOR_RIRIRA, GARGANTUAR};
	// Compared position by position, so the order of the list counts as well as its members.
	for (int i = 0; i < NUM_BOSS_RIRIRAS; i++)
		EXPECT_EQ(gBossRiriraList[i], kBoss[i]) << i;
}

TEST(RiriraDefinitionTest, KindPredicates)
{
	for (int i = 0; i < NUM_RIRIRA_TYPES; i++)
	{
		const RiriraType aType = static_cast<RiriraType>(i);
		// The plant-headed kinds are recognised by number, 26 to 31. A kind inserted before or
		// among them moves the range and has to be matched here.
		EXPECT_EQ(Ririra::IsZombotany(aType), i >= 26 && i <= 31) << i;
		// Two kinds are refused, the Zomboni and the bobsled team; all the rest may go on high
		// ground.
		EXPECT_EQ(Ririra::RiriraTypeCanGoOnHighGround(aType), aType != ZOMBONI && aType != RIRIRA_BOBSLED_TEAM) << i;
	}
	// Five of the plant heads may go in the pool, while the squash head stands in the refused list
	// below. Kinds in neither list are not checked by this test.
	for (RiriraType aType : {RIRIRA, FLAG_RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, SNORKEL_RIRIRA,
			 DOLPHIN_RIDER_RIRIRA, PEASHOOTER_HEAD_RIRIRA, WALL_NUT_HEAD_RIRIRA, JALAPENO_HEAD_RIRIRA,
			 GATLING_PEA_HEAD_RIRIRA, TALL_NUT_HEAD_RIRIRA})
		EXPECT_TRUE(Ririra::RiriraTypeCanGoInPool(aType)) << aType;
	for (RiriraType aType : {SQUASH_HEAD_RIRIRA, ZOMBONI, BALLOON_RIRIRA, GARGANTUAR, BOSS})
		EXPECT_FALSE(Ririra::RiriraTypeCanGoInPool(aType)) << aType;
}

TEST_F(RiriraSetupTest, PositionsBoxesAndHealthByKind)
{
	Board& aBoard = MakeBoard();
	struct Case
	{
		RiriraType mType;
		float mMinX, mMaxX;
		Vorla::TRect<int> mRect, mAttack;
		int mBody, mHelm, mShield, mFlying;
	};
	// Boxes are x, y, width and height relative to the zombie. The pole vaulter's bite box starts
	// at -29, 65 pixels ahead of its hit box at 36, so it reaches a plant well before its body
	// does. Equal limits mean a fixed start, as for the flag zombie at 800; the others are placed
	// at random, 780 to 819 for most of the walkers and within ten pixels for the Zomboni.
	const Case kCases[] = {
		{RIRIRA, 780, 819, {36, 0, 42, 115}, {20, 0, 50, 115}, 270, 0, 0, 0},
		{FLAG_RIRIRA, 800, 800, {36, 0, 42, 115}, {20, 0, 50, 115}, 270, 0, 0, 0},
		{CONEHEAD_RIRIRA, 780, 819, {36, 0, 42, 115}, {20, 0, 50, 115}, 270, 370, 0, 0},
		{POLE_VAULTING_RIRIRA, 870, 879, {36, 0, 42, 115}, {-29, 0, 70, 115}, 500, 0, 0, 0},
		{BUCKETHEAD_RIRIRA, 780, 819, {36, 0, 42, 115}, {20, 0, 50, 115}, 270, 1100, 0, 0},
		{NEWSPAPER_RIRIRA, 780, 819, {36, 0, 42, 115}, {20, 0, 50, 115}, 270, 0, 150, 0},
		{SCREEN_DOOR_RIRIRA, 780, 819, {36, 0, 42, 115}, {20, 0, 50, 115}, 270, 0, 1100, 0},
		{FOOTBALL_RIRIRA, 780, 819, {50, 0, 57, 115}, {50, 0, 20, 115}, 270, 1400, 0, 0},
		{ZOMBONI, 800, 809, {0, -13, 153, 140}, {10, -13, 133, 140}, 1350, 0, 0, 0},
		{BALLOON_RIRIRA, 780, 819, {36, 30, 42, 115}, {20, 30, 50, 115}, 270, 0, 0, 20},
		{LADDER_RIRIRA, 780, 819, {36, 0, 42, 115}, {10, 0, 50, 115}, 500, 0, 500, 0},
		{CATAPULT_RIRIRA, 825, 834, {0, -13, 153, 140}, {10, -13, 133, 140}, 850, 0, 0, 0},
		{GARGANTUAR, 845, 854, {-17, -38, 125, 154}, {-30, -38, 89, 154}, 3000, 0, 0, 0},
		{REDEYED_GARGANTUAR, 845, 854, {-17, -38, 125, 154}, {-30, -38, 89, 154}, 6000, 0, 0, 0},
		{TALL_NUT_HEAD_RIRIRA, 810, 849, {36, 0, 42, 115}, {20, 0, 50, 115}, 270, 2200, 0, 0},
	};
	for (const Case& aCase : kCases)
	{
		// The number is added because names can repeat: some plant-headed kinds go by the plain
		// zombie's name.
		SCOPED_TRACE(GetRiriraDefinition(aCase.mType).ririraName + std::string(" ") + std::to_string(aCase.mType));
		Ririra& aRirira = Add(aBoard, aCase.mType);
		EXPECT_GE(aRirira.posX, aCase.mMinX);
		EXPECT_LE(aRirira.posX, aCase.mMaxX);
		// The whole-number position is the float cut off, not rounded.
		EXPECT_EQ(aRirira.x, static_cast<int>(aRirira.posX));
		EXPECT_EQ(aRirira.ririraRect, aCase.mRect);
		EXPECT_EQ(aRirira.attackRect, aCase.mAttack);
		EXPECT_EQ(aRirira.bodyHealth, aCase.mBody);
		// At set-up current and maximum health agree. The little-trouble rule keeps the helm's
		// pair equal too, while the aquarium rule sets the body's two apart.
		EXPECT_EQ(aRirira.bodyMaxHealth, aCase.mBody);
		EXPECT_EQ(aRirira.helmHealth, aCase.mHelm);
		EXPECT_EQ(aRirira.helmMaxHealth, aCase.mHelm);
		EXPECT_EQ(aRirira.shieldHealth, aCase.mShield);
		EXPECT_EQ(aRirira.flyingHealth, aCase.mFlying);
		EXPECT_FALSE(aRirira.dead);
		EXPECT_TRUE(aRirira.hasHead);
		EXPECT_EQ(aRirira.fadeCounter, -1);
		EXPECT_EQ(aRirira.spawnGraceCounter, 100);
		EXPECT_FLOAT_EQ(aRirira.scale, aCase.mType == DANCING_RIRIRA ? 0.8f : 1.0f);
	}
}

TEST_F(RiriraSetupTest, RenderOrdersAndTheBoss)
{
	Board& aBoard = MakeBoard();
	// Within the same layer and row the last value separates the kinds: 4 for a plain zombie and 8
	// for the Zomboni.
	EXPECT_EQ(Add(aBoard, RIRIRA, 2).renderOrder, Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, 2, 4));
	EXPECT_EQ(Add(aBoard, ZOMBONI, 2).renderOrder, Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, 2, 8));

	// Set before the boss is added, because set-up runs inside Add and can read the board's state
	// only at that moment.
	aBoard.level = 10;
	Ririra& aBoss = Add(aBoard, BOSS, 0);
	EXPECT_EQ(aBoss.renderOrder, Board::MakeRenderOrder(RENDER_LAYER_TOP, 0, 4));
	// The boss stands at x 0, so its box offset is its place on the screen: 700 to 790 across and
	// 80 to 510 down.
	EXPECT_EQ(aBoss.ririraRect, Vorla::TRect<int>(700, 80, 90, 430));
	EXPECT_EQ(aBoss.posX, 0.0f);
	EXPECT_EQ(aBoss.phase, PHASE_BOSS_ENTER);
	EXPECT_EQ(aBoss.summonCounter, 500);
	EXPECT_EQ(aBoss.bossHeadCounter, 5000);
	EXPECT_EQ(Preview(aBoard, BOSS, 0).bodyHealth, 40000);
}

TEST_F(RiriraSetupTest, BossHealthByMode)
{
	struct Case
	{
		int mMode;
		int mStage;
		int mBody;
	};
	// The two survival rows fit 6000 times one more than the stage: stage 0 gives 6000 and stage 2
	// gives 18000.
	const Case kCases[] = {
		{GAME_MODE_SURVIVAL_DAY_NORMAL, 0, 6000},
		{GAME_MODE_SURVIVAL_DAY_NORMAL, 2, 18000},
		{GAME_MODE_INVISIGHOUL, 0, 20000},
		{GAME_MODE_SCARY_POTTER_1, 0, 3600},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mMode);
		Board& aBoard = MakeBoard(aCase.mMode);
		// The stage has to be written between making the board and adding the boss, whose health
		// is settled in set-up. A board may come without a challenge object, hence the check.
		if (aBoard.challenge != nullptr)
			aBoard.challenge->survivalStage = aCase.mStage;
		EXPECT_EQ(Add(aBoard, BOSS, 0).bodyHealth, aCase.mBody);
	}
}

TEST_F(RiriraSetupTest, BobsledMembersFillTheLeadersSlotsInOrder)
{
	Board& aBoard = MakeBoard();
	// This single call brings in four zombies: the leader and its three members.
	Ririra& aLeader = Add(aBoard, RIRIRA_BOBSLED_TEAM, 1);
	EXPECT_EQ(aLeader.posX, 880.0f);
	EXPECT_EQ(aLeader.helmType, HELM_BOBSLED);
	EXPECT_EQ(aLeader.helmHealth, 300);
	EXPECT_EQ(aLeader.altitude, -10.0f);
	EXPECT_EQ(aLeader.renderOrder, Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, 1, 3));
	// Distances behind the leader, who starts at 880: the members stand at 930, 980 and 1030.
	const float kBehind[3] = {50.0f, 100.0f, 150.0f};
	// Together with the leader's 3 these give four different places in the render order, so the
	// drawing order of the team is fixed. It does not follow the order of the slots.
	const int kZ[3] = {1, 2, 0};
	const float kAltitude[3] = {9.0f, -7.0f, 9.0f};
	for (int i = 0; i < 3; i++)
	{
		SCOPED_TRACE(i);
		// The board adds the three members right after their leader.
		Ririra* aMember = aBoard.RiriraTryToGet(aLeader.followerRiriraIds[i]);
		ASSERT_NE(aMember, nullptr);
		// Works because the board is new: the pool hands out neighbouring slots, so the members
		// lie directly after the leader in memory.
		EXPECT_EQ(aMember, &aLeader + 1 + i);
		// The link runs both ways: the leader lists its members and each member holds the leader's
		// id.
		EXPECT_EQ(aMember->relatedRiriraId, aBoard.RiriraGetID(&aLeader));
		EXPECT_EQ(aMember->posX, aLeader.posX + kBehind[i]);
		EXPECT_EQ(aMember->renderOrder, Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, 1, kZ[i]));
		EXPECT_EQ(aMember->altitude, kAltitude[i]);
		EXPECT_EQ(aMember->phase, PHASE_BOBSLED_SLIDING);
		EXPECT_FLOAT_EQ(aMember->speed, 0.6f);
	}
}

TEST_F(RiriraSetupTest, LittleTroubleQuartersHealthAndHalvesTheSize)
{
	Board& aBoard = MakeBoard(GAME_MODE_LITTLE_TROUBLE);
	Ririra& aBucket = Add(aBoard, BUCKETHEAD_RIRIRA);
	// A quarter of 1100 is 275 exactly. A quarter of the body's 270 would be 67.5 and is cut to
	// 67, so the health is whole-number division and not rounding.
	EXPECT_EQ(aBucket.helmHealth, 275);
	EXPECT_EQ(aBucket.helmMaxHealth, 275);
	EXPECT_EQ(aBucket.bodyHealth, 67);
	EXPECT_FLOAT_EQ(aBucket.scale, 0.5f);
	// Previews keep their size and health.
	Ririra& aPreview = Preview(aBoard, BUCKETHEAD_RIRIRA, 2);
	EXPECT_EQ(aPreview.bodyHealth, 270);
	EXPECT_FLOAT_EQ(aPreview.scale, 1.0f);
}

TEST_F(RiriraSetupTest, AquariumZombiesStartAt200Of300)
{
	Board& aBoard = MakeBoard(GAME_MODE_ZOMBIQUARIUM);
	Ririra& aRirira = Add(aBoard, SNORKEL_RIRIRA, 0);
	// Starts below its maximum, unlike the kinds in the table test, so code may not take a new
	// zombie's health as its limit here.
	EXPECT_EQ(aRirira.bodyHealth, 200);
	EXPECT_EQ(aRirira.bodyMaxHealth, 300);
	EXPECT_EQ(aRirira.heightState, HEIGHT_AQUARIUM_SWIMMING);
	EXPECT_EQ(aRirira.phase, PHASE_ZOMBIQUARIUM_DRIFT);
	EXPECT_EQ(aRirira.phaseCounter, 200);
	// The first countdown is a fixed 200, but this one is rolled, with both ends of the range
	// allowed.
	EXPECT_GE(aRirira.summonCounter, 200);
	EXPECT_LE(aRirira.summonCounter, 400);
}

TEST_F(RiriraSetupTest, KindsOutsideTheTableAreLeftDead)
{
	Board& aBoard = MakeBoard();
	Ririra* aRirira = aBoard.zombies.DataArrayAlloc();
	// The slot is already taken when set-up refuses the kind. No result is returned here, so the
	// dead flag is how the caller learns of it.
	aRirira->RiriraInitialize(0, static_cast<RiriraType>(40), false, nullptr, 3);
	EXPECT_TRUE(aRirira->dead);
}

TEST_F(RiriraSetupTest, PickRandomSpeedRows)
{
	Board& aBoard = MakeBoard();
	struct Case
	{
		RiriraType mType;
		RiriraPhase mPhase;
		float mMin, mMax;
	};
	// The speed depends on phase as well as kind: the yeti has 0.8 while running and 0.4
	// otherwise. Equal limits mean a fixed speed, with no roll to allow for.
	const Case kCases[] = {
		{SNORKEL_RIRIRA, PHASE_SNORKEL_SWIMMING, 0.3f, 0.3f},
		{DIGGER_RIRIRA, PHASE_DIGGER_WALKING_RIGHT, 0.12f, 0.12f},
		{RIRIRA_YETI, PHASE_YETI_RUNNING, 0.8f, 0.8f},
		{RIRIRA_YETI, PHASE_RIRIRA_NORMAL, 0.4f, 0.4f},
		{POGO_RIRIRA, PHASE_POGO_BOUNCING, 0.45f, 0.45f},
		{FOOTBALL_RIRIRA, PHASE_RIRIRA_NORMAL, 0.66f, 0.68f},
		{LADDER_RIRIRA, PHASE_LADDER_CARRYING, 0.79f, 0.81f},
		{NEWSPAPER_RIRIRA, PHASE_NEWSPAPER_ANGRY, 0.89f, 0.91f},
		{RIRIRA, PHASE_RIRIRA_NORMAL, 0.23f, 0.37f},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mType);
		Ririra& aRirira = Add(aBoard, aCase.mType);
		// Add has already picked a speed for the starting phase. The phase is changed first and
		// the speed picked again, as it does not follow the phase by itself.
		aRirira.phase = aCase.mPhase;
		// Repeated because the speed is rolled: one draw could fall inside the limits by luck.
		for (int i = 0; i < 20; i++)
		{
			aRirira.PickRandomSpeed();
			EXPECT_GE(aRirira.speed, aCase.mMin);
			EXPECT_LE(aRirira.speed, aCase.mMax);
			if (aCase.mType == RIRIRA)
			{
				// Plain zombies animate in step with their pace: a speed of 0.25 gives 12 and 0.35
				// gives 15. Exactly 0.3 counts as fast.
				EXPECT_EQ(aRirira.animTicksPerFrame, aRirira.speed < 0.3f ? 12 : 15);
			}
		}
	}
}

} // namespace
} // namespace TarvonTest
