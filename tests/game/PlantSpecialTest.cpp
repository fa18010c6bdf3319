// One-shot and close-range plants: what the bombs, ice, doom, mine, squash and blover do when
// they go off, and the chomper, tangle kelp, spikes, grave buster, scaredy-shroom and umbrella
// leaf through their state machines, with zombies placed and phased by the test.
#include "effects/Reanimator.h"
#include "effects/TarvFoley.h"
#include "framework/MTRand.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AchievementsScreen.h"
#include "tests/game/ActorTestKit.h"
#include "tests/game/SoundListenTestKit.h"
#include "tests/support/AppTestKit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Tests call DoSpecial to set a plant off at once, or step UpdateAbilities to walk its state
// machine. Zombies aren't updated here, so they stay where they are put.
class PlantSpecialTest : public ActorTest
{
protected:
	// This body runs before the base class is torn down. Deleting the board here makes it go while
	// the listener still exists; left to the base, it would outlive the listener.
	~PlantSpecialTest() override
	{
		DeleteBoard();
		mListener.reset();
	}

	int LiveZombies()
	{
		int aCount = 0;
		// A zombie that is still falling counts as gone, just like one already marked dead.
		for (Ririra& aRirira : mBoard->zombies)
			aCount += aRirira.dead || aRirira.IsDeadOrDying() ? 0 : 1;
		return aCount;
	}
	// Call this before the action whose sounds matter. Calling it again replaces the old listener.
	void ListenToSounds() { mListener.emplace(*mApp, SoundListener::Foley::On); }
	// Needs ListenToSounds first: the optional is empty until then, and reading through it would
	// be undefined.
	bool Heard(FoleyType theFoley) { return mListener->Heard(theFoley); }
	// The body's once-only animation has played through (the test does not run the clock of the
	// reanimations).
	void Played(Plant& thePlant)
	{
		// A loop count of 1 marks the animation as finished for the states that wait on it. A
		// plant with no live body animation is left alone.
		if (Reanimation* aBody = mApp->ReanimationTryToGet(thePlant.bodyReanimId))
			aBody->loopCount = 1;
	}
	// Runs the plant's ability updates until it dies or theUpdates have run; the number run.
	static int Run(Plant& thePlant, int theUpdates)
	{
		int i = 0;
		// The update in which the plant dies is counted, so a result below theUpdates is the exact
		// lifetime and a result equal to it usually means the plant survived.
		while (i < theUpdates && !thePlant.dead)
		{
			thePlant.UpdateAbilities();
			i++;
		}
		return i;
	}

	// Empty in the tests that don't check sounds.
	std::optional<SoundListener> mListener;
};

// ---- One-shots ----

TEST_F(PlantSpecialTest, ACherryBombEarnsItsAchievementFromTenKills)
{
	// Nine and ten kills sit on either side of the threshold.
	struct Case
	{
		int zombies;
		bool earned;
	};
	for (const Case aCase : { Case{ 9, false }, Case{ 10, true } })
	{
		SCOPED_TRACE(aCase.zombies);
		// The player outlives each board, so flags left from an earlier case would spoil this one.
		mPlayer->earnedAchievements[ACHIEVEMENT_EXPLODONATOR] = false;
		mPlayer->shownAchievements[ACHIEVEMENT_EXPLODONATOR] = false;
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		Plant& aBomb = AddPlant(3, 2, CHERRY_BOMB);
		// Zombies are spread over rows 1 to 3 around the bomb's row 2, at x from 300 to 330, so
		// that all of them are inside the blast. The tenth lands in row 1 at 310.
		for (int i = 0; i < aCase.zombies; i++)
			StandingZombie(RIRIRA, 1 + i % 3, 300 + (i % 4) * 10);
		aBomb.DoSpecial();
		EXPECT_TRUE(aBomb.dead);
		EXPECT_EQ(LiveZombies(), 0);
		EXPECT_EQ(mPlayer->earnedAchievements[ACHIEVEMENT_EXPLODONATOR], aCase.earned);
		EXPECT_EQ(mPlayer->shownAchievements[ACHIEVEMENT_EXPLODONATOR], aCase.earned);
	}
}

TEST_F(PlantSpecialTest, AJalapenoBurnsItsRowAndMeltsItsIceTrail)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aPepper = AddPlant(1, 2, JALAPENO);
	// Far along the plant's own row against near in the next one: only the row decides who burns.
	Ririra& aFar = StandingZombie(RIRIRA, 2, 700);
	Ririra& aNextRow = StandingZombie(RIRIRA, 3, 300);
	mBoard->iceTimer[2] = 500;
	aPepper.DoSpecial();
	EXPECT_TRUE(aPepper.dead);
	// The trail isn't removed at once; its timer is cut to a short remainder.
	EXPECT_EQ(mBoard->iceTimer[2], 20);
	EXPECT_TRUE(aFar.IsDeadOrDying() || aFar.dead);
	EXPECT_FALSE(aNextRow.IsDeadOrDying() || aNextRow.dead);
}

TEST_F(PlantSpecialTest, AnIceShroomFreezesEveryRow)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
	Plant& anIce = AddPlant(0, 0, ICE_SHROOM);
	// The two zombies stand near opposite corners, in the first and last of the rows used, so
	// distance plays no part.
	Ririra& aNear = StandingZombie(RIRIRA, 0, 200);
	Ririra& aFar = StandingZombie(RIRIRA, 4, 750);
	anIce.DoSpecial();
	EXPECT_TRUE(anIce.dead);
	EXPECT_EQ(mBoard->iceTrapCounter, 300);
	// The board's counter is checked exactly, while each zombie's own freeze only has to have
	// begun.
	EXPECT_GT(aNear.iceTrapCounter, 0);
	EXPECT_GT(aFar.iceTrapCounter, 0);
}

TEST_F(PlantSpecialTest, AFusedMushroomGoesOffAHundredUpdatesAfterWaking)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
	Plant& aDoom = AddPlant(2, 2, DOOM_SHROOM);
	ASSERT_FALSE(aDoom.asleep);
	// The first update lights the fuse. With the 99 that Run counts, the shroom goes off on the
	// 100th.
	aDoom.UpdateAbilities();
	EXPECT_EQ(aDoom.state, STATE_ACTIVATED);
	EXPECT_EQ(Run(aDoom, 200), 99);

	// Asleep on a day board it never goes off.
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aSleepy = AddPlant(2, 2, ICE_SHROOM);
	ASSERT_TRUE(aSleepy.asleep);
	// The full 300 come back, so the shroom didn't die along the way.
	EXPECT_EQ(Run(aSleepy, 300), 300);
	EXPECT_NE(aSleepy.state, STATE_ACTIVATED);
}

TEST_F(PlantSpecialTest, ADoomShroomTakesThePlantsOfItsCellWithIt)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
	Plant& aPot = AddPlant(2, 2, FLOWER_POT);
	Plant& aDoom = AddPlant(2, 2, DOOM_SHROOM);
	Plant& aNeighbour = AddPlant(3, 2, PEASHOOTER);
	// Two rows up and well to the right: the blast reaches zombies far beyond the neighbouring
	// cell, whose plant is spared.
	Ririra& aFar = StandingZombie(RIRIRA, 0, 420);
	aDoom.DoSpecial();
	EXPECT_TRUE(aDoom.dead);
	EXPECT_TRUE(aPot.dead);
	EXPECT_FALSE(aNeighbour.dead);
	EXPECT_TRUE(aFar.dead || aFar.IsDeadOrDying());
	GridItem* aCrater = mBoard->GetCraterAt(2, 2);
	ASSERT_NE(aCrater, nullptr);
	EXPECT_EQ(aCrater->gridItemCounter, 18000);
	EXPECT_EQ(mBoard->GetCraterAt(3, 2), nullptr);

	// On the pool the lily pad under it goes too, and the crater takes the water cell.
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_POOL);
	// The array is indexed by column, then row. The cell is marked as water by hand before the
	// lily pad and the shroom go on it.
	mBoard->gridSquareType[4][2] = CELL_WATER;
	Plant& aLily = AddPlant(4, 2, LILY_PAD);
	Plant& aPoolDoom = AddPlant(4, 2, DOOM_SHROOM);
	aPoolDoom.DoSpecial();
	EXPECT_TRUE(aLily.dead);
	// The pointer is fetched again because the earlier crater belonged to the previous board.
	aCrater = mBoard->GetCraterAt(4, 2);
	ASSERT_NE(aCrater, nullptr);
	EXPECT_EQ(aCrater->gridItemCounter, 18000);
}

TEST_F(PlantSpecialTest, APotatoMineRisesAfterFifteenHundredAndGoesOffUnderAZombie)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aMine = AddPlant(2, 2, POTATO_MINE);
	ASSERT_EQ(aMine.state, STATE_IDLE);
	// 1499 updates leave one to go; the next starts the rise.
	Run(aMine, 1499);
	EXPECT_EQ(aMine.state, STATE_IDLE);
	aMine.UpdateAbilities();
	EXPECT_EQ(aMine.state, STATE_POTATO_RISING);
	// Rising ends with the animation, not with a countdown, so a further update changes nothing
	// until Played is called.
	aMine.UpdateAbilities();
	EXPECT_EQ(aMine.state, STATE_POTATO_RISING);
	Played(aMine);
	aMine.UpdateAbilities();
	EXPECT_EQ(aMine.state, STATE_POTATO_ARMED);
	Ririra& aFar = StandingZombie(RIRIRA, 2, 500);
	aMine.UpdateAbilities();
	EXPECT_FALSE(aMine.dead);
	// Taking off the rectangle's own offset puts the left edge of the zombie's body exactly 10
	// pixels right of the mine's corner. posX is the float twin of x and is kept equal to it.
	aFar.x = aMine.x + 10 - aFar.ririraRect.mX;
	aFar.posX = static_cast<float>(aFar.x);
	mPlayer->earnedAchievements[ACHIEVEMENT_SPUDOW] = false;
	aMine.UpdateAbilities();
	EXPECT_TRUE(aMine.dead);
	EXPECT_TRUE(aFar.dead || aFar.IsDeadOrDying());
	EXPECT_TRUE(mPlayer->earnedAchievements[ACHIEVEMENT_SPUDOW]);
}

// The armed mine's light blinks faster as the nearest zombie of its row comes: 10 frames at
// 200 px and beyond, 3 at 50 px and closer, linear between (6.5 at 125 rounds away from zero).
TEST_F(PlantSpecialTest, AnArmedMinesLightQuickensAsAZombieComes)
{
	WriteReanimTracks("PotatoMine", { "anim_idle", "anim_rise", "anim_armed", "anim_light", "anim_glow" });
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aMine = AddPlant(2, 2, POTATO_MINE);
	// Clearing the countdown skips the 1500-update wait covered by the previous test.
	aMine.stateCountdown = 0;
	aMine.UpdateAbilities();
	ASSERT_EQ(aMine.state, STATE_POTATO_RISING);
	Played(aMine);
	aMine.UpdateAbilities();
	ASSERT_EQ(aMine.state, STATE_POTATO_ARMED);
	Reanimation* aLight = mApp->ReanimationTryToGet(aMine.lightReanimId);
	ASSERT_NE(aLight, nullptr);
	EXPECT_EQ(aLight->frameCount, 10);

	// Distance is measured from the right edge of this rectangle, not from the plant's corner.
	const Vorla::TRect<int> aReach = aMine.GetPlantAttackRect(WEAPON_PRIMARY);
	Ririra& aComing = StandingZombie(RIRIRA, 2, 700);
	struct Case
	{
		int distance;
		int frames;
	};
	// 125 is halfway between 200 and 50, so it gets 10 - 0.5 * 7 = 6.5 frames. 400 and 20 lie
	// outside the ramp and show that the value is held at its ends.
	for (const Case aCase : { Case { 400, 10 }, Case { 200, 10 }, Case { 125, 7 }, Case { 50, 3 }, Case { 20, 3 } })
	{
		SCOPED_TRACE(aCase.distance);
		aComing.x = aReach.mX + aReach.mWidth + aCase.distance - aComing.ririraRect.mX;
		aComing.posX = static_cast<float>(aComing.x);
		// Checks that the mine itself sees the intended gap before its light is judged.
		ASSERT_EQ(aMine.DistanceToClosestRirira(), aCase.distance);
		aMine.UpdateAbilities();
		EXPECT_EQ(aLight->frameCount, aCase.frames);
	}
}

TEST_F(PlantSpecialTest, ABloverBlowsFliersAwayAndTheFogWithThem)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aBlover = AddPlant(1, 1, BLOVER);
	// The balloon is two rows away and the walker shares the blover's row, so being airborne is
	// what counts.
	Ririra& aBalloon = StandingZombie(BALLOON_RIRIRA, 3, 600);
	aBalloon.phase = PHASE_BALLOON_FLYING;
	Ririra& aWalker = StandingZombie(RIRIRA, 1, 600);
	aBlover.DoSpecial();
	EXPECT_EQ(aBlover.state, STATE_ACTIVATED);
	EXPECT_TRUE(aBalloon.blowingAway);
	EXPECT_FALSE(aWalker.blowingAway);
	// The fog countdown is set even on this day board.
	EXPECT_EQ(mBoard->fogBlownCountDown, 4000);
}

// ---- Squash ----

TEST_F(PlantSpecialTest, ASquashKeepsItsTargetOverACloserZombie)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aSquash = AddPlant(2, 2, SQUASH);
	Ririra& aFirst = StandingZombie(RIRIRA, 2, 320);
	Ririra& aCloser = StandingZombie(RIRIRA, 2, 290);
	// With no target remembered, the nearest zombie is picked.
	EXPECT_EQ(aSquash.FindSquashTarget(), &aCloser);
	// The target is held by ID. Once it is set, the first zombie wins although the other stands 30
	// pixels closer.
	aSquash.targetRiriraId = mBoard->RiriraGetID(&aFirst);
	EXPECT_EQ(aSquash.FindSquashTarget(), &aFirst);
	// Out of reach, walking away past it, or held by a tangle kelp: no target.
	aFirst.dead = true;
	// With the remembered zombie dead, this is the only candidate left, and its body now starts at
	// 500, beyond the squash's reach.
	aCloser.x = 500 - aCloser.ririraRect.mX;
	EXPECT_EQ(aSquash.FindSquashTarget(), nullptr);
}

TEST_F(PlantSpecialTest, ASquashLandsOnTheLeadAndCrushesIt)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	ListenToSounds();
	Plant& aSquash = AddPlant(2, 2, SQUASH);
	Ririra& aTarget = StandingZombie(RIRIRA, 2, 330);
	// Enough health to survive the hit, so that the exact damage of 1800 can be read off
	// afterwards.
	aTarget.bodyHealth = 5000;
	aSquash.UpdateAbilities();
	ASSERT_EQ(aSquash.state, STATE_SQUASH_LOOKING);
	// 80 updates of looking and 45 more before the leap; after these 125 the squash has just left
	// the ground.
	Run(aSquash, 80 + 45);
	ASSERT_EQ(aSquash.state, STATE_SQUASH_IN_AIR);
	// It aims at where the zombie will be, with a lead of 30, less half its own width so that it
	// comes down centred. The zombie isn't updated, so the lead can be worked out again here.
	EXPECT_EQ(aSquash.targetX, static_cast<int>(aTarget.RiriraTargetLeadX(30.0f)) - aSquash.width / 2);
	Run(aSquash, 50 + 10);
	EXPECT_EQ(aSquash.state, STATE_SQUASH_LANDED);
	EXPECT_EQ(aTarget.bodyHealth, 5000 - 1800);
	EXPECT_TRUE(Heard(FOLEY_GARGANTUAR_THUMP));
	// After landing it lies for 100 updates and then dies.
	EXPECT_EQ(Run(aSquash, 200), 100);
}

TEST_F(PlantSpecialTest, ASquashLandingInWaterSplashesWithoutTheThump)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_POOL);
	ListenToSounds();
	Plant& aSquash = AddPlant(2, 2, SQUASH);
	// The whole row becomes water, since the landing spot follows the zombie and not the squash's
	// own cell.
	for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
		mBoard->gridSquareType[aCol][2] = CELL_WATER;
	Ririra& aTarget = StandingZombie(RIRIRA, 2, 330);
	aTarget.bodyHealth = 5000;
	aSquash.UpdateAbilities();
	// The same number of updates leaves a squash on land lying in its landed state; in water it is
	// already gone.
	Run(aSquash, 80 + 45 + 50 + 10);
	EXPECT_TRUE(aSquash.dead);
	EXPECT_TRUE(Heard(FOLEY_SPLAT));
	EXPECT_FALSE(Heard(FOLEY_GARGANTUAR_THUMP));
}

// ---- Close range ----

TEST_F(PlantSpecialTest, AChomperHurtsAGargantuarAndSwallowsAWalker)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aChomper = AddPlant(2, 2, CHOMPER);
	ASSERT_EQ(aChomper.state, STATE_READY);
	Ririra& aGiant = StandingZombie(GARGANTUAR, 2, 300);
	// Health is read before the bite because a gargantuar isn't swallowed: it loses 40 and the
	// chomper counts it as a miss.
	const int aHealth = aGiant.bodyHealth;
	aChomper.UpdateAbilities();
	ASSERT_EQ(aChomper.state, STATE_CHOMPER_BITING);
	Run(aChomper, 70);
	EXPECT_EQ(aChomper.state, STATE_CHOMPER_MISSED);
	EXPECT_EQ(aGiant.bodyHealth, aHealth - 40);
	Played(aChomper);
	aChomper.UpdateAbilities();
	EXPECT_EQ(aChomper.state, STATE_READY);

	aGiant.dead = true;
	Ririra& aWalker = StandingZombie(RIRIRA, 2, 300);
	// One update to start the bite and 70 to finish it.
	Run(aChomper, 71);
	EXPECT_EQ(aChomper.state, STATE_CHOMPER_CAUGHT);
	EXPECT_TRUE(aWalker.dead || aWalker.IsDeadOrDying());
	// Without the animation played through, the chomper stays in the caught state.
	aChomper.UpdateAbilities();
	EXPECT_EQ(aChomper.state, STATE_CHOMPER_CAUGHT);
	Played(aChomper);
	aChomper.UpdateAbilities();
	EXPECT_EQ(aChomper.state, STATE_CHOMPER_CHEWING);
	// Chewing takes 4000 updates: 3999 here and the one that changes the state.
	Run(aChomper, 3999);
	EXPECT_EQ(aChomper.state, STATE_CHOMPER_CHEWING);
	aChomper.UpdateAbilities();
	EXPECT_EQ(aChomper.state, STATE_CHOMPER_SWALLOWING);
	Played(aChomper);
	aChomper.UpdateAbilities();
	EXPECT_EQ(aChomper.state, STATE_READY);
}

TEST_F(PlantSpecialTest, AChomperMissesABouncingPogo)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aChomper = AddPlant(2, 2, CHOMPER);
	Ririra& aPogo = StandingZombie(POGO_RIRIRA, 2, 300);
	// The bite is set up on its last tick, so the pogo's phase is judged by the very next update.
	aChomper.state = STATE_CHOMPER_BITING;
	aChomper.stateCountdown = 1;
	aPogo.phase = PHASE_POGO_BOUNCING;
	aChomper.UpdateAbilities();
	EXPECT_EQ(aChomper.state, STATE_CHOMPER_MISSED);
	EXPECT_FALSE(aPogo.dead || aPogo.IsDeadOrDying());
}

TEST_F(PlantSpecialTest, ATangleKelpDragsAtFiftyAndBothGoAtZero)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_POOL);
	mBoard->gridSquareType[2][2] = CELL_WATER;
	Plant& aKelp = AddPlant(2, 2, TANGLE_KELP);
	Ririra& aSwimmer = StandingZombie(RIRIRA, 2, 230);
	// The zombie is marked as swimming by hand, since no zombie update runs to put it in the
	// water.
	aSwimmer.inPool = true;
	aKelp.UpdateAbilities();
	ASSERT_EQ(aKelp.state, STATE_KELP_GRABBING);
	EXPECT_EQ(aKelp.targetRiriraId, mBoard->RiriraGetID(&aSwimmer));
	EXPECT_TRUE(aSwimmer.IsTangleKelpTarget());
	// The hundred counts from after the grab, and the kelp dies in the last of them.
	EXPECT_EQ(Run(aKelp, 200), 100);
	EXPECT_TRUE(aSwimmer.dead || aSwimmer.IsDeadOrDying());
}

TEST_F(PlantSpecialTest, ASpikerockWearsDownOverNineHits)
{
	WriteReanimTracks("SpikeRock", { "anim_idle", "bigspike1", "bigspike2", "bigspike3" });
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aRock = AddPlant(2, 2, SPIKEROCK);
	// At 50 a hit, 450 health lasts nine hits: eight leave 50 and the ninth leaves nothing.
	ASSERT_EQ(aRock.health, 450);
	// Its big spikes go one by one: the third at 300 health (3 hits), the second at 150 (6 hits).
	Reanimation* aBody = mApp->ReanimationTryToGet(aRock.bodyReanimId);
	ASSERT_NE(aBody, nullptr);
	auto aHidden = [&](const char* theTrack) {
		// A lost spike isn't removed from the animation; its track is moved to the hidden render
		// group.
		return aBody->trackInstances[aBody->FindTrackIndex(theTrack)].renderGroup == RENDER_GROUP_HIDDEN;
	};
	struct Step
	{
		int hits;
		bool third, second;
	};
	int aHits = 0;
	// The hit totals are cumulative, and the loop below makes up only the difference. 2 and 5 are
	// the last hits before a spike goes, 3 and 6 the ones that take it.
	for (const Step aStep : { Step { 2, false, false }, Step { 3, true, false }, Step { 5, true, false }, Step { 6, true, true },
			 Step { 8, true, true } })
	{
		SCOPED_TRACE(aStep.hits);
		for (; aHits < aStep.hits; aHits++)
			aRock.SpikeRockTakeDamage();
		EXPECT_EQ(aHidden("bigspike3"), aStep.third);
		EXPECT_EQ(aHidden("bigspike2"), aStep.second);
		EXPECT_FALSE(aHidden("bigspike1"));
	}
	EXPECT_FALSE(aRock.dead);
	// No ability update has run, so taking damage is itself what puts the rock into its attack.
	EXPECT_EQ(aRock.state, STATE_SPIKE_ATTACKING);
	aRock.SpikeRockTakeDamage();
	EXPECT_TRUE(aRock.dead);
}

TEST_F(PlantSpecialTest, SpikesStrikeOnTheirScheduleAndAZomboniCrushesASpikeweed)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aWeed = AddPlant(2, 2, SPIKEWEED);
	Ririra& aWalker = StandingZombie(RIRIRA, 2, 210);
	aWalker.bodyHealth = 1000;
	aWeed.UpdateAbilities();
	ASSERT_EQ(aWeed.state, STATE_SPIKE_ATTACKING);
	// The strike lands within the first 25 updates. The remaining 75 bring no second hit, so one
	// cycle of 100 costs a zombie 20.
	Run(aWeed, 25);
	EXPECT_EQ(aWalker.bodyHealth, 1000 - 20);
	Run(aWeed, 75);
	EXPECT_EQ(aWeed.state, STATE_IDLE);
	EXPECT_EQ(aWalker.bodyHealth, 1000 - 20);

	aWalker.dead = true;
	Ririra& aZomboni = StandingZombie(ZOMBONI, 2, 210);
	const int aHealth = aZomboni.bodyHealth;
	Run(aWeed, 30);
	EXPECT_TRUE(aWeed.dead);
	// The weed dies striking a vehicle but deals 1800 to it, with health stopping at zero.
	EXPECT_EQ(aZomboni.bodyHealth, std::max(0, aHealth - 1800));
}

TEST_F(PlantSpecialTest, AGraveBusterEatsItsStoneFourHundredUpdatesAfterLanding)
{
	for (const bool hasStone : { true, false })
	{
		SCOPED_TRACE(hasStone);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
		GridItem* aStone = mBoard->AddAGraveStone(4, 1);
		ASSERT_NE(aStone, nullptr);
		Plant& aBuster = AddPlant(4, 1, GRAVE_BUSTER);
		ASSERT_EQ(aBuster.state, STATE_GRAVE_BUSTER_LANDING);
		// The stone is taken away only after the buster has been planted, as if something else had
		// cleared it during the landing.
		if (!hasStone)
			aStone->GridItemDie();
		Played(aBuster);
		aBuster.UpdateAbilities();
		ASSERT_EQ(aBuster.state, STATE_GRAVE_BUSTER_EATING);
		// Eating runs its full 400 updates with or without the stone; only a stone still standing
		// adds to the cleared count.
		EXPECT_EQ(Run(aBuster, 1000), 400);
		EXPECT_TRUE(aStone->dead);
		EXPECT_EQ(mBoard->gravesCleared, hasStone ? 1 : 0);
	}
}

TEST_F(PlantSpecialTest, AScaredyShroomHidesFromANearZombieAndHoldsItsFire)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
	Plant& aScaredy = AddPlant(2, 2, SCAREDY_SHROOM);
	ASSERT_EQ(aScaredy.state, STATE_READY);
	Ririra& aNear = StandingZombie(RIRIRA, 3, 300);
	aScaredy.UpdateScaredyShroom();
	EXPECT_EQ(aScaredy.state, STATE_SCAREDY_HIDING);
	// The countdown is held at its full rate while the shroom hides, which is what keeps it from
	// firing.
	EXPECT_EQ(aScaredy.launchCountdown, aScaredy.launchRate);
	Played(aScaredy);
	aScaredy.UpdateScaredyShroom();
	EXPECT_EQ(aScaredy.state, STATE_SCAREDY_HIDDEN);
	aNear.x = 700 - aNear.ririraRect.mX;
	// With the zombie gone, the shroom needs one update to start growing back and the finished
	// animation to be ready again.
	aScaredy.UpdateScaredyShroom();
	EXPECT_EQ(aScaredy.state, STATE_SCAREDY_GROWING_BACK);
	Played(aScaredy);
	aScaredy.UpdateScaredyShroom();
	EXPECT_EQ(aScaredy.state, STATE_READY);

	// Two rows away it stays out.
	aNear.x = 300 - aNear.ririraRect.mX;
	// The zombie is back at close range along the row, so only the two-row gap keeps the shroom
	// out.
	aNear.row = 4;
	aScaredy.UpdateScaredyShroom();
	EXPECT_EQ(aScaredy.state, STATE_READY);
}

TEST_F(PlantSpecialTest, AnUmbrellaLeafOpensForFiveUpdatesThenCoversTheNextRow)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& anUmbrella = AddPlant(3, 1, UMBRELLA_LEAF);
	// Saved before opening, because the leaf changes its render order while it blocks and has to
	// put it back.
	const int anOrder = anUmbrella.renderOrder;
	anUmbrella.DoSpecial();
	EXPECT_EQ(anUmbrella.state, STATE_UMBRELLA_OPENING);
	Run(anUmbrella, 4);
	EXPECT_EQ(anUmbrella.state, STATE_UMBRELLA_OPENING);
	anUmbrella.UpdateAbilities();
	EXPECT_EQ(anUmbrella.state, STATE_UMBRELLA_BLOCKING);
	// The leaf stands in row 1 but is drawn in the projectile layer of row 2, above plants of the
	// row in front.
	EXPECT_EQ(anUmbrella.renderOrder, Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, 2, 0));
	Played(anUmbrella);
	// Once the blocking animation has played, a single update returns both the state and the old
	// order.
	anUmbrella.UpdateAbilities();
	EXPECT_EQ(anUmbrella.state, STATE_IDLE);
	EXPECT_EQ(anUmbrella.renderOrder, anOrder);
}

} // namespace
} // namespace TarvonTest
