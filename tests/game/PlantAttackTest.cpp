// Plant targeting and shooting: whom a plant aims at, when its shots leave, where they start and
// how they move, row damage by ground level and the vehicles that crush spikes.
#include "effects/Reanimator.h"
#include "framework/MTRand.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Ririra.h"
#include "tests/game/ActorTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace TarvonTest
{
namespace
{

// Fixture for the tests below. They enter the plant's code at different depths: Fire for one shot
// at once, UpdateShooting for a shot animation, UpdateShooter for the launch timer, and Update for
// the whole plant. Expected values therefore depend on which one a test calls.
class PlantAttackTest : public ActorTest
{
protected:
	// Collects the shots not yet dead, in the order the board's storage yields them. The pointers
	// lead into mBoard->projectiles itself, so they must be fetched again after a new board is
	// made.
	std::vector<Projectile*> Shots()
	{
		std::vector<Projectile*> aShots;
		for (Projectile& aShot : mBoard->projectiles)
			if (!aShot.dead)
				aShots.push_back(&aShot);
		return aShots;
	}
	// Makes the rows from theFirst to theLast, both included, grass and sets the others to
	// ROW_NONE. With 0 and 4, five rows are walkable and the rest of the MAX_GRID_SIZE_Y entries
	// are not.
	void SetGrassRows(int theFirst, int theLast)
	{
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
			mBoard->planeRowKind[aRow] = aRow >= theFirst && aRow <= theLast ? ROW_GRASS : ROW_NONE;
	}
};

// The plant stands at column 2, row 2 of a night board: (200, 280), 80 square.
TEST_F(PlantAttackTest, WhomEachPlantAimsAt)
{
	struct Placed
	{
		RiriraType type;
		int row, rectX;
		RiriraPhase phase;
		bool eating;
		int hasObject; // -1 leaves the set-up's
	};
	struct Case
	{
		const char* name;
		SeedType seed;
		// Zombies are added in this order on a fresh board, so the list order stands for the slot
		// order that settles a tie at equal x.
		std::vector<Placed> zombies;
		int target; // index into zombies, -1 none
	};
	const RiriraPhase N = PHASE_RIRIRA_NORMAL;
	const Case kCases[] = {
		{ "two at one x: the earlier slot", PEASHOOTER, { { RIRIRA, 2, 400, N, false, -1 }, { RIRIRA, 2, 400, N, false, -1 } }, 0 },
		{ "the leftmost", PEASHOOTER, { { RIRIRA, 2, 500, N, false, -1 }, { RIRIRA, 2, 400, N, false, -1 } }, 1 },
		{ "another row", PEASHOOTER, { { RIRIRA, 3, 400, N, false, -1 } }, -1 },
		{ "behind the peashooter", PEASHOOTER, { { RIRIRA, 2, 100, N, false, -1 } }, -1 },
		{ "chomper, eater 50 px off", CHOMPER, { { RIRIRA, 2, 370, N, true, -1 } }, 0 },
		{ "chomper, walker 50 px off", CHOMPER, { { RIRIRA, 2, 370, N, false, -1 } }, -1 },
		{ "chomper, eater 70 px off", CHOMPER, { { RIRIRA, 2, 390, N, true, -1 } }, -1 },
		{ "mine, eater 25 px off", POTATO_MINE, { { RIRIRA, 2, 280, N, true, -1 } }, 0 },
		{ "mine, walker 25 px off", POTATO_MINE, { { RIRIRA, 2, 280, N, false, -1 } }, -1 },
		{ "mine, eater 35 px off", POTATO_MINE, { { RIRIRA, 2, 290, N, true, -1 } }, -1 },
		{ "mine, walking pole vaulter", POTATO_MINE, { { POLE_VAULTING_RIRIRA, 2, 220, PHASE_POLE_VAULTER_WALKING, false, -1 } }, 0 },
		{ "mine, running pole vaulter", POTATO_MINE, { { POLE_VAULTING_RIRIRA, 2, 220, PHASE_POLE_VAULTER_RUNNING, false, -1 } }, -1 },
		{ "mine, vaulting pole vaulter", POTATO_MINE, { { POLE_VAULTING_RIRIRA, 2, 220, PHASE_POLE_VAULTER_VAULTING, false, -1 } }, -1 },
		{ "mine, pogo with its stick", POTATO_MINE, { { POGO_RIRIRA, 2, 220, N, false, 1 } }, -1 },
		{ "mine, pogo without", POTATO_MINE, { { POGO_RIRIRA, 2, 220, N, false, 0 } }, 0 },
		{ "cattail, a flier before a nearer walker", CATTAIL,
			{ { RIRIRA, 2, 300, N, false, -1 }, { BALLOON_RIRIRA, 0, 700, PHASE_BALLOON_FLYING, false, -1 } }, 1 },
		{ "cattail, the nearest walker of any row", CATTAIL,
			{ { RIRIRA, 2, 700, N, false, -1 }, { RIRIRA, 4, 300, N, false, -1 } }, 1 },
		{ "the boss in any row", PEASHOOTER, { { BOSS, 0, 500, PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT, false, -1 } }, 0 },
		{ "gloom, the row below", GLOOM_SHROOM, { { RIRIRA, 3, 220, N, false, -1 } }, 0 },
		{ "gloom, two rows away", GLOOM_SHROOM, { { RIRIRA, 4, 220, N, false, -1 } }, -1 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// A new board for each case keeps the zombies of the case before from being candidates.
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
		Plant& aPlant = AddPlant(2, 2, aCase.seed);
		ASSERT_EQ(aPlant.x, 200);
		std::vector<Ririra*> aRiriras;
		for (const Placed& aPlaced : aCase.zombies)
		{
			Ririra& aRirira = StandingZombie(aPlaced.type, aPlaced.row, aPlaced.rectX);
			// Phase and eating are written after the zombie is set up, so they override what
			// StandingZombie left there.
			aRirira.phase = aPlaced.phase;
			aRirira.isEating = aPlaced.eating;
			if (aPlaced.hasObject >= 0)
				aRirira.hasObject = aPlaced.hasObject != 0;
			aRiriras.push_back(&aRirira);
		}
		// The row passed is the plant's own. Cattail, gloom-shroom and boss cases still expect
		// targets in other rows, so the plant or zombie type must widen the search beyond this
		// row.
		Ririra* aTarget = aPlant.FindTargetRirira(2, WEAPON_PRIMARY);
		EXPECT_EQ(aTarget, aCase.target < 0 ? nullptr : aRiriras[aCase.target]);
	}
}

// The reset value is the shooter's rate of 150 less a draw from 0 to 14, so it lies between 136
// and 150.
TEST_F(PlantAttackTest, TheLaunchTimerResetsToTheRateLessADrawOfFifteen)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aPea = AddPlant(2, 2, PEASHOOTER);
	for (uint32_t aSeed : { 7u, 99u, 2024u })
	{
		// One plant serves all three seeds, so the timer is put back to its last update before
		// each round.
		aPea.launchCountdown = 1;
		Vorla::SRand(aSeed);
		aPea.UpdateShooter();
		// A second generator with the same seed repeats the first draw UpdateShooter makes.
		// Another random draw placed ahead of it in the plant's code would shift the sequence and
		// break this comparison.
		Vorla::MTRand aReference(aSeed);
		EXPECT_EQ(aPea.launchCountdown, 150 - static_cast<int>(aReference.Next(15u))) << aSeed;
	}
	EXPECT_TRUE(Shots().empty());
}

// Repeaters and split peas send a second pea when the timer passes 25; shots whose animation
// runs leave at its end, so the targets go away only after the cycle and the plant runs on.
TEST_F(PlantAttackTest, VolleysOfOneLaunchCycle)
{
	struct Case
	{
		SeedType seed;
		// The backward count is part of the total: the split pea's 3 shots are 2 backward and 1
		// forward.
		size_t shots, backward;
	};
	for (const Case& aCase : { Case { PEASHOOTER, 1, 0 }, Case { REPEATER, 2, 0 }, Case { SPLIT_PEA, 3, 2 } })
	{
		SCOPED_TRACE(aCase.seed);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		Plant& aPlant = AddPlant(3, 2, aCase.seed);
		Ririra& aAhead = StandingZombie(RIRIRA, 2, 600);
		Ririra& aBehind = StandingZombie(RIRIRA, 2, 100);
		// With the timer at 1, the first Update launches and resets it. That call has to come
		// before the loop, whose condition would otherwise be false at once. The loop then stops
		// at 1, just short of the next launch.
		aPlant.launchCountdown = 1;
		aPlant.Update();
		while (aPlant.launchCountdown > 1)
			aPlant.Update();
		aAhead.dead = aBehind.dead = true;
		// The timer runs out again during these updates but finds no living target, so they only
		// let shots already begun leave the plant. With the zombies alive, a second volley could
		// be counted too.
		for (int i = 0; i < 60; i++)
			aPlant.Update();
		const std::vector<Projectile*> aShots = Shots();
		EXPECT_EQ(aShots.size(), aCase.shots);
		size_t aBackward = 0;
		for (Projectile* aShot : aShots)
			aBackward += aShot->motion == MOTION_BACKWARDS;
		EXPECT_EQ(aBackward, aCase.backward);
	}
}

// The zombie stands two rows away from the cattail, so the shots must home on it by its id. They
// are counted when the timer is back at 1, so both attacks must have happened by then.
TEST_F(PlantAttackTest, ACattailAttacksTwicePerCycle)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_POOL);
	Plant& aCattail = AddPlant(3, 2, CATTAIL);
	Ririra& aRirira = StandingZombie(RIRIRA, 4, 600);
	aCattail.launchCountdown = 1;
	aCattail.Update();
	while (aCattail.launchCountdown > 1)
		aCattail.Update();
	const std::vector<Projectile*> aShots = Shots();
	ASSERT_EQ(aShots.size(), 2u);
	for (Projectile* aShot : aShots)
	{
		EXPECT_EQ(aShot->motion, MOTION_HOMING);
		EXPECT_EQ(aShot->targetRiriraId, mBoard->RiriraGetID(&aRirira));
		EXPECT_EQ(aShot->projectileType, PROJECTILE_SPIKE);
	}
}

// The updates of the shot animation at which a gatling pea's peas leave and a gloom-shroom's
// pulses hit.
TEST_F(PlantAttackTest, TheSchedulesOfLongShotAnimations)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
	Plant& aGatling = AddPlant(1, 1, GATLING_PEA);
	aGatling.shootingCountdown = 100;
	std::vector<int> aPeas;
	for (size_t aCount = 0; aGatling.shootingCountdown > 1;)
	{
		aGatling.UpdateShooting();
		// Comparing totals notes one entry per update, so two peas leaving together would give one
		// entry and fail the list. The peas leave about every 17 updates, with no zombie on the
		// board yet.
		if (Shots().size() != aCount)
		{
			aCount = Shots().size();
			aPeas.push_back(aGatling.shootingCountdown);
		}
	}
	EXPECT_EQ(aPeas, (std::vector<int> { 68, 51, 35, 18 }));

	Plant& aGloom = AddPlant(3, 3, GLOOM_SHROOM);
	Ririra& aRirira = StandingZombie(RIRIRA, 3, 330);
	// Enough health to outlast the pulses, since each is recognised only by a drop in bodyHealth.
	// The pulses come 28 updates apart.
	aRirira.bodyHealth = 1000;
	aGloom.shootingCountdown = 200;
	std::vector<int> aPulses;
	for (int aHealth = aRirira.bodyHealth; aGloom.shootingCountdown > 1;)
	{
		aGloom.UpdateShooting();
		if (aRirira.bodyHealth != aHealth)
		{
			aHealth = aRirira.bodyHealth;
			aPulses.push_back(aGloom.shootingCountdown);
		}
	}
	EXPECT_EQ(aPulses, (std::vector<int> { 126, 98, 70, 42 }));
}

// Offsets are measured from the plant's x and y. The snow pea, with no track given here, starts at
// 24, -33. The peashooter adds its stem's 7, -4 to reach 31, -37, and the split pea its idle
// track's 5, -6 to reach 29, -39. A pot raises the peashooter's start by 5, to -42.
TEST_F(PlantAttackTest, WhereShotsStart)
{
	// The peashooter's stem stands 7 right of and 4 above the body's origin.
	WriteReanim("PeaShooterSingle", "<fps>12</fps><track><name>anim_idle</name><t><x>0</x><y>0</y></t><t></t></track>"
									"<track><name>anim_stem</name><t><x>7</x><y>-4</y></t><t></t></track>");
	// The split pea has no stem: its shots start from its idle track, 5 right and 6 up, not from
	// its first track.
	WriteReanim("SplitPea", "<fps>12</fps><track><name>anim_face</name><t><x>0</x><y>0</y></t><t></t></track>"
							"<track><name>anim_idle</name><t><x>5</x><y>-6</y></t><t></t></track>");
	struct Case
	{
		const char* name;
		SeedType seed;
		PlantWeapon weapon;
		bool inPot;
		int dx, dy;
		ProjectileType type;
	};
	const Case kCases[] = {
		{ "peashooter from its stem", PEASHOOTER, WEAPON_PRIMARY, false, 31, -37, PROJECTILE_PEA },
		{ "peashooter in a pot", PEASHOOTER, WEAPON_PRIMARY, true, 31, -42, PROJECTILE_PEA },
		{ "cactus high", CACTUS, WEAPON_PRIMARY, false, 93, -50, PROJECTILE_SPIKE },
		{ "cactus low", CACTUS, WEAPON_SECONDARY, false, 70, 23, PROJECTILE_SPIKE },
		{ "kernel", KERNEL_PULT, WEAPON_PRIMARY, false, 19, -37, PROJECTILE_KERNEL },
		{ "butter", KERNEL_PULT, WEAPON_SECONDARY, false, 12, -56, PROJECTILE_BUTTER },
		{ "threepeater", THREEPEATER, WEAPON_PRIMARY, false, 45, 10, PROJECTILE_PEA },
		{ "snow pea without a stem", SNOW_PEA, WEAPON_PRIMARY, false, 24, -33, PROJECTILE_SNOW_PEA },
		{ "split pea from its idle track", SPLIT_PEA, WEAPON_PRIMARY, false, 29, -39, PROJECTILE_PEA },
		{ "cob", COB_CANNON, WEAPON_PRIMARY, false, -44, -184, PROJECTILE_COB },
		{ "any other", TORCHWOOD, WEAPON_PRIMARY, false, 10, 5, PROJECTILE_PEA },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		if (aCase.inPot)
			AddPlant(3, 2, FLOWER_POT);
		Plant& aPlant = AddPlant(3, 2, aCase.seed);
		// Fire is called directly with no target, so each case makes its shot whatever the timer
		// or zombies would allow.
		aPlant.Fire(nullptr, 2, aCase.weapon);
		const std::vector<Projectile*> aShots = Shots();
		ASSERT_EQ(aShots.size(), 1u);
		EXPECT_EQ(aShots[0]->posX, static_cast<float>(aPlant.x + aCase.dx));
		EXPECT_EQ(aShots[0]->posY, static_cast<float>(aPlant.y + aCase.dy));
		EXPECT_EQ(aShots[0]->projectileType, aCase.type);
		// One below the plant's order, so the shot sorts just beneath the plant it leaves.
		EXPECT_EQ(aShots[0]->renderOrder, aPlant.renderOrder - 1);
	}
}

// A lob flies 120 updates: across to where the target will be, up by the height it must climb.
TEST_F(PlantAttackTest, LobbedShotsAimAtTheirTargetsLead)
{
	struct Case
	{
		const char* name;
		RiriraType type;
		RiriraPhase phase;
		int hasObject;
		// Pixels taken off the distance across for zombies in this state; 60 less makes the shot
		// 0.5 slower per update over its 120 updates.
		float correction;
	};
	const Case kCases[] = {
		{ "walker", RIRIRA, PHASE_RIRIRA_NORMAL, -1, 0.0f },
		{ "dolphin rider riding", DOLPHIN_RIDER_RIRIRA, PHASE_DOLPHIN_RIDING, -1, 60.0f },
		{ "pogo with its stick", POGO_RIRIRA, PHASE_POGO_BOUNCING, 1, 60.0f },
		{ "pogo without", POGO_RIRIRA, PHASE_RIRIRA_NORMAL, 0, 0.0f },
		{ "snorkel swimming", SNORKEL_RIRIRA, PHASE_SNORKEL_SWIMMING, -1, 40.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		Plant& aPult = AddPlant(1, 2, CABBAGE_PULT);
		Ririra& aRirira = StandingZombie(aCase.type, 2, 600);
		aRirira.phase = aCase.phase;
		if (aCase.hasObject >= 0)
			aRirira.hasObject = aCase.hasObject != 0;
		aPult.Fire(&aRirira, 2, WEAPON_PRIMARY);
		const std::vector<Projectile*> aShots = Shots();
		ASSERT_EQ(aShots.size(), 1u);
		const float aStartX = aPult.x + 5.0f;
		const float aStartY = aPult.y - 12.0f;
		const Vorla::TRect<int> aRect = aRirira.GetRiriraRect();
		// The middle of the rectangle as it stands now; no walking distance is added for these
		// standing zombies.
		const float aLead = aRect.mX + aRect.mWidth / 2.0f;
		EXPECT_EQ(aShots[0]->motion, MOTION_LOBBED);
		EXPECT_FLOAT_EQ(aShots[0]->velX, (aLead - aStartX - 30.0f - aCase.correction) / 120.0f);
		// Rising at 7 for 120 updates gives 840, and a pull of 0.115 takes back about 828 in that
		// time. The two nearly cancel, so the height difference divided by 120 is what brings the
		// shot to the target's level.
		EXPECT_FLOAT_EQ(aShots[0]->velZ, (aRect.mY - aStartY) / 120.0f - 7.0f);
		EXPECT_FLOAT_EQ(aShots[0]->accZ, 0.115f);
	}

	// Without a target the lob goes 700 across at ground height; close by it creeps at a third.
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aMelon = AddPlant(1, 2, MELON_PULT);
	aMelon.Fire(nullptr, 2, WEAPON_PRIMARY);
	ASSERT_EQ(Shots().size(), 1u);
	EXPECT_FLOAT_EQ(Shots()[0]->velX, (700.0f - (aMelon.x + 25.0f)) / 120.0f);
	EXPECT_FLOAT_EQ(Shots()[0]->velZ, -7.0f);
	// Marks the first shot dead so that Shots returns just the next one.
	Shots()[0]->dead = true;
	Ririra& aClose = StandingZombie(RIRIRA, 2, 80);
	aMelon.Fire(&aClose, 2, WEAPON_PRIMARY);
	ASSERT_EQ(Shots().size(), 1u);
	// One third per update is 40 pixels in 120 updates, a floor on the distance across. This
	// zombie at 80 is left of the plant, and the plain formula would not give a forward speed.
	EXPECT_FLOAT_EQ(Shots()[0]->velX, 1.0f / 3.0f);
}

TEST_F(PlantAttackTest, AStarfruitSendsFiveStarsOneBackUpDownAndTwoForward)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aStar = AddPlant(4, 2, STARFRUIT);
	aStar.Fire(nullptr, 2, WEAPON_PRIMARY);
	const std::vector<Projectile*> aShots = Shots();
	ASSERT_EQ(aShots.size(), 5u);
	// Stars are expected in firing order, with positive velY going down the screen. The forward
	// pair flies at 30 degrees: 3.33 times 0.8660254 is 2.883864 and 3.33 times 0.5 is 1.665, so
	// all five have the same speed. The comparison is exact, without tolerance.
	const float kVelocities[5][2] = { { -3.33f, 0.0f }, { 0.0f, 3.33f }, { 0.0f, -3.33f }, { 2.883864f, 1.665f },
		{ 2.883864f, -1.665f } };
	for (size_t i = 0; i < 5; i++)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(aShots[i]->projectileType, PROJECTILE_STAR);
		EXPECT_EQ(aShots[i]->motion, MOTION_STAR);
		EXPECT_EQ(aShots[i]->velX, kVelocities[i][0]);
		EXPECT_EQ(aShots[i]->velY, kVelocities[i][1]);
		EXPECT_EQ(aShots[i]->posX, static_cast<float>(aStar.x + 25));
		EXPECT_EQ(aShots[i]->posY, static_cast<float>(aStar.y + 25));
	}
}

// A threepeater in the top row shoots only into the rows that can have zombies, drifting its side
// shot toward its row.
TEST_F(PlantAttackTest, AThreepeaterShootsIntoTheRowsZombiesCanWalk)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	SetGrassRows(0, 4);
	Plant& aThree = AddPlant(2, 0, THREEPEATER);
	// The only zombie is in the row below the plant, yet the middle head is expected to fire as
	// well: one head with a target sets off the whole volley.
	StandingZombie(RIRIRA, 1, 600);
	aThree.launchCountdown = 1;
	aThree.UpdateShooter();
	EXPECT_EQ(aThree.shootingCountdown, 35);
	while (aThree.shootingCountdown > 1)
		aThree.UpdateShooting();
	std::vector<Projectile*> aShots = Shots();
	ASSERT_EQ(aShots.size(), 2u);
	// The two shots are told apart by row, so the test does not depend on which head fires first.
	Projectile* aMiddle = aShots[0]->row == 0 ? aShots[0] : aShots[1];
	Projectile* aSide = aShots[0]->row == 0 ? aShots[1] : aShots[0];
	EXPECT_EQ(aMiddle->motion, MOTION_STRAIGHT);
	EXPECT_EQ(aSide->row, 1);
	EXPECT_EQ(aSide->motion, MOTION_THREEPEATER);
	EXPECT_EQ(aSide->velY, 3.0f);
	// The side shot's shadow starts on the plant's row line: its own row's, 80 up.
	EXPECT_EQ(aSide->shadowY, aMiddle->shadowY + 100.0f - 80.0f);

	// Without a zombie in reach of any head it does not shoot.
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	SetGrassRows(0, 4);
	Plant& aLonely = AddPlant(2, 0, THREEPEATER);
	// Row 3 is beyond the heads' rows 0 and 1, so the timer runs out without starting an
	// animation.
	StandingZombie(RIRIRA, 3, 600);
	aLonely.launchCountdown = 1;
	aLonely.UpdateShooter();
	EXPECT_EQ(aLonely.shootingCountdown, 0);
}

// A kernel-pult that starts its shot turns it into butter when its draw of four is 0.
TEST_F(PlantAttackTest, AKernelPultButtersOneShotInFour)
{
	WriteReanimTracks("Cornpult", { "anim_idle", "anim_shooting", "Cornpult_butter", "Cornpult_kernal" });
	int aButters = 0;
	for (uint32_t aSeed = 1; aSeed <= 16; aSeed++)
	{
		SCOPED_TRACE(aSeed);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		Plant& aPult = AddPlant(1, 2, KERNEL_PULT);
		StandingZombie(RIRIRA, 2, 600);
		aPult.launchCountdown = 1;
		Vorla::SRand(aSeed);
		aPult.UpdateShooter();
		Vorla::MTRand aReference(aSeed);
		// The timer's reset draws first, so that draw must be used up before the draw of four that
		// picks butter. Swapping the two would compare the wrong numbers.
		aReference.Next(15u);
		const bool isButter = aReference.Next(4u) == 0;
		EXPECT_EQ(aPult.state == STATE_KERNEL_BUTTER_NEXT, isButter);
		EXPECT_EQ(aPult.shootingCountdown, 30);
		aButters += isButter;
		// The shot leaves one update before the animation's end, as butter or kernel.
		while (aPult.shootingCountdown > 1)
			aPult.UpdateShooting();
		ASSERT_EQ(Shots().size(), 1u);
		EXPECT_EQ(Shots()[0]->projectileType, isButter ? PROJECTILE_BUTTER : PROJECTILE_KERNEL);
		// Firing clears the butter state, so one butter does not carry over to the following shot.
		EXPECT_EQ(aPult.state, STATE_IDLE);
	}
	// Both outcomes must occur among the sixteen seeds, or one branch of the checks above would
	// never have run.
	EXPECT_GT(aButters, 0);
	EXPECT_LT(aButters, 16);
}

TEST_F(PlantAttackTest, RowDamageHitsOnlyZombiesOnThePlantsGroundLevel)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
	Plant& aFume = AddPlant(2, 2, FUME_SHROOM);
	Ririra& aLow = StandingZombie(RIRIRA, 2, 350);
	Ririra& aHigh = StandingZombie(RIRIRA, 2, 400);
	Ririra& aFar = StandingZombie(RIRIRA, 2, 700);
	aHigh.onHighGround = true;
	// All three zombies are of one type and start with equal health, so the value read from aLow
	// serves for each of them.
	const int aHealth = aLow.bodyHealth;
	aFume.Fire(nullptr, 2, WEAPON_PRIMARY);
	EXPECT_EQ(aLow.bodyHealth, aHealth - 20);
	EXPECT_EQ(aHigh.bodyHealth, aHealth);
	EXPECT_EQ(aFar.bodyHealth, aHealth);
	EXPECT_TRUE(Shots().empty());
}

TEST_F(PlantAttackTest, AZomboniCrossingSpikesTakesTheirFullForceAndCrushesThem)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aSpikes = AddPlant(2, 2, SPIKEWEED);
	Ririra& aZomboni = StandingZombie(ZOMBONI, 2, 210);
	Ririra& aWalker = StandingZombie(RIRIRA, 2, 215);
	// Health well above 1800 keeps the zomboni alive, so the full loss can be read as a
	// difference. The walker loses just the 20 passed in, which shows the larger force is for the
	// vehicle alone.
	aZomboni.bodyHealth = 5000;
	aWalker.bodyHealth = 1000;
	aSpikes.DoRowAreaDamage(20, 33);
	EXPECT_EQ(aZomboni.bodyHealth, 5000 - 1800);
	EXPECT_EQ(aWalker.bodyHealth, 1000 - 20);
	EXPECT_TRUE(aSpikes.dead);
}

} // namespace
} // namespace TarvonTest
