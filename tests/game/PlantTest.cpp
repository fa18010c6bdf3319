// The plant record's set-up and life cycle: healths and sizes, render orders, the generator's
// draws of set-up, the scene gate, the removal countdown, sleeping and waking, squishing and the
// Imitater's change.
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvFoley.h"
#include "framework/MTRand.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "tests/game/ActorTestKit.h"
#include "tests/game/ScopedSwap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace TarvonTest
{
namespace
{

// Each test builds a small board, plants on it by column and row, steps the plants by hand with
// Update or UpdateAbilities and reads their fields back. Where several cases run, each one gets a
// new board, so that no plant of one case is found in the next. Counted waits are stepped to the
// update just before the change and then once more, which pins the exact update. Random draws are
// checked by seeding the shared generator and replaying the same number of draws on a private one.
// Animations are looked up by id after the event, since a plant can outlive its reanimations.
class PlantTest : public ActorTest
{
protected:
	// Gives null for an id that no longer resolves. Checks for a removed animation therefore
	// accept either null or a reanimation marked dead.
	Reanimation* Reanim(ReanimationID theId) { return A().ReanimationTryToGet(theId); }
};

TEST_F(PlantTest, SetUpGivesEachKindItsHealthAndSize)
{
	struct Case
	{
		const char* name;
		GameMode mode;
		SeedType seed;
		int health, width;
	};
	// The game mode counts as well as the kind: a wall-nut has 4000 in adventure but 8000 in Big
	// Time, a sunflower 300 against 600.
	const Case kCases[] = {
		{ "wall-nut", GAME_MODE_ADVENTURE, WALL_NUT, 4000, 80 },
		{ "big-time wall-nut", GAME_MODE_BIG_TIME, WALL_NUT, 8000, 80 },
		{ "tall-nut", GAME_MODE_ADVENTURE, TALL_NUT, 8000, 80 },
		{ "pumpkin", GAME_MODE_ADVENTURE, PUMPKIN, 4000, 120 },
		{ "garlic", GAME_MODE_ADVENTURE, GARLIC, 400, 80 },
		{ "spikerock", GAME_MODE_ADVENTURE, SPIKEROCK, 450, 80 },
		{ "big-time sunflower", GAME_MODE_BIG_TIME, SUNFLOWER, 600, 80 },
		{ "sunflower", GAME_MODE_ADVENTURE, SUNFLOWER, 300, 80 },
		{ "peashooter", GAME_MODE_ADVENTURE, PEASHOOTER, 300, 80 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		MakeActorBoard(aCase.mode, BACKGROUND_DAY);
		Plant& aPlant = AddPlant(1, 1, aCase.seed);
		EXPECT_EQ(aPlant.health, aCase.health);
		EXPECT_EQ(aPlant.maxHealth, aCase.health);
		EXPECT_EQ(aPlant.width, aCase.width);
		// The removal test further down relies on this start value: an activated plant spends
		// these 200 updates before it dies.
		EXPECT_EQ(aPlant.removalCountdown, 200);
		EXPECT_EQ(aPlant.startRow, 1);
		EXPECT_EQ(aPlant.targetX, -1);
	}
}

TEST_F(PlantTest, RenderOrdersOfPlantBodyAndHead)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aPea = AddPlant(2, 1, PEASHOOTER);
	// Made up like the bowling sum at the end: 302000 + 10000 for row 1 + 605. Body and head
	// follow at plus one and plus two, so the head sorts after the body.
	EXPECT_EQ(aPea.renderOrder, 312605);
	ASSERT_NE(Reanim(aPea.bodyReanimId), nullptr);
	EXPECT_EQ(Reanim(aPea.bodyReanimId)->renderOrder, 312606);
	ASSERT_NE(Reanim(aPea.headReanimId), nullptr);
	EXPECT_EQ(Reanim(aPea.headReanimId)->renderOrder, 312607);

	struct Case
	{
		SeedType seed;
		int offset;
	};
	// All three go into the peashooter's own cell, which makes the offsets comparable: pot 312600,
	// plant 312605, pumpkin 312610, coffee bean 312615. The steps of five leave room for the body
	// and head orders in between.
	for (const Case& aCase : { Case { PUMPKIN, 5 }, Case { COFFEE_BEAN, 10 }, Case { FLOWER_POT, -5 } })
		EXPECT_EQ(AddPlant(2, 1, aCase.seed).renderOrder, 312605 + aCase.offset) << aCase.seed;

	MakeActorBoard(GAME_MODE_WALL_NUT_BOWLING, BACKGROUND_DAY);
	// Bowling uses a base of 305000, which puts the nut 3000 above a plant in the same cell in
	// adventure.
	EXPECT_EQ(AddPlant(2, 1, WALL_NUT).renderOrder, 305000 + 10000 + 605);
}

// The draws set-up takes from the generator, checked against a fresh generator of the same seed.
TEST_F(PlantTest, SetUpDrawsAFixedNumberOfValuesPerKind)
{
	WriteReanimTracks("Wallnut", { "anim_idle", "_ground", "anim_face" });
	struct Case
	{
		const char* name;
		GameMode mode;
		StageBackground background;
		SeedType seed;
		int draws;
	};
	// Some pairs differ in one setting only. The puff-shroom takes two more draws by day than at
	// night, and the wall-nut one more in bowling than in adventure.
	const Case kCases[] = {
		{ "peashooter", GAME_MODE_ADVENTURE, BACKGROUND_DAY, PEASHOOTER, 5 },
		{ "sunflower", GAME_MODE_ADVENTURE, BACKGROUND_DAY, SUNFLOWER, 4 },
		{ "wall-nut", GAME_MODE_ADVENTURE, BACKGROUND_DAY, WALL_NUT, 4 },
		{ "imitater", GAME_MODE_ADVENTURE, BACKGROUND_DAY, IMITATER, 4 },
		{ "marigold", GAME_MODE_ADVENTURE, BACKGROUND_DAY, MARIGOLD, 5 },
		{ "puff-shroom at night", GAME_MODE_ADVENTURE, BACKGROUND_NIGHT, PUFF_SHROOM, 6 },
		{ "puff-shroom by day", GAME_MODE_ADVENTURE, BACKGROUND_DAY, PUFF_SHROOM, 8 },
		{ "bowling wall-nut", GAME_MODE_WALL_NUT_BOWLING, BACKGROUND_DAY, WALL_NUT, 5 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		MakeActorBoard(aCase.mode, aCase.background);
		for (uint32_t aSeed : { 7u, 1234u })
		{
			// Seeded after the board is made, so that only the plant's set-up lies between the
			// seed and the probing draw.
			Vorla::SRand(aSeed);
			AddPlant(3, 2, aCase.seed);
			// The next value shows how many were taken before it. With 5 draws for the peashooter
			// it has to be the sixth value of the seed; one draw more or less in set-up would give
			// the seventh or the fifth.
			const int aNext = Vorla::Rand();
			Vorla::MTRand aReference(aSeed);
			for (int i = 0; i < aCase.draws; i++)
				aReference.Next();
			EXPECT_EQ(aNext, static_cast<int>(aReference.Next())) << "seed " << aSeed;
		}
	}
}

TEST_F(PlantTest, ALitCherryBombShakesWithTwoDrawsPerUpdate)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aBomb = AddPlant(3, 2, CHERRY_BOMB);
	EXPECT_EQ(aBomb.specialCountdown, 100);
	// Seeding after planting leaves the set-up draws out of the count, so the value read after one
	// update must be the third of this seed.
	Vorla::SRand(99);
	aBomb.Update();
	const int aNext = Vorla::Rand();
	Vorla::MTRand aReference(99);
	aReference.Next();
	aReference.Next();
	EXPECT_EQ(aNext, static_cast<int>(aReference.Next()));
	EXPECT_EQ(aBomb.specialCountdown, 99);
}

TEST_F(PlantTest, OnBoardPlantsRunOnlyInThePlayingScene)
{
	struct Case
	{
		const char* name;
		GameMode mode;
		AppScene scene;
		bool onBoard, runs;
	};
	// Four of the cases share the intro scene. Among them only the on-board adventure plant stands
	// still; bowling, the zen garden and a plant off the board each lift the gate.
	const Case kCases[] = {
		{ "playing", GAME_MODE_ADVENTURE, APP_SCENE_PLAYING, true, true },
		{ "level intro", GAME_MODE_ADVENTURE, APP_SCENE_LEVEL_INTRO, true, false },
		{ "bowling level intro", GAME_MODE_WALL_NUT_BOWLING, APP_SCENE_LEVEL_INTRO, true, true },
		{ "zen garden", GAME_MODE_ZEN_GARDEN, APP_SCENE_LEVEL_INTRO, true, true },
		{ "plant off the board", GAME_MODE_ADVENTURE, APP_SCENE_LEVEL_INTRO, false, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		MakeActorBoard(aCase.mode, BACKGROUND_DAY, aCase.scene);
		Plant& aPlant = AddPlant(3, 2, SUNFLOWER);
		aPlant.onBoard = aCase.onBoard;
		const int aCounter = aPlant.animCounter;
		aPlant.Update();
		EXPECT_EQ(aPlant.animCounter != aCounter, aCase.runs);
	}
}

// Outside the playing scene an on-board plant's abilities stand still along with its animation.
TEST_F(PlantTest, AFrozenPlantDoesNotActEither)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY, APP_SCENE_LEVEL_INTRO);
	Plant& aBomb = AddPlant(3, 2, CHERRY_BOMB);
	aBomb.specialCountdown = 100;
	aBomb.Update();
	EXPECT_EQ(aBomb.specialCountdown, 100);
	// The same bomb goes on once the scene changes, so the gate is read at each update and not
	// settled when the plant is made.
	A().gameScene = APP_SCENE_PLAYING;
	aBomb.Update();
	EXPECT_EQ(aBomb.specialCountdown, 99);
}

// A sun-shroom grows at its first update, except on the Unaltered difficulty.
TEST_F(PlantTest, ASunShroomsWaitToGrowFollowsTheDifficulty)
{
	struct Case
	{
		int difficulty, countdown;
	};
	for (const Case& aCase : { Case { 0, 1 }, Case { 1, 1 }, Case { 2, 1 }, Case { 3, 12000 } })
	{
		SCOPED_TRACE(aCase.difficulty);
		// Set before planting, because the countdown is read straight after set-up with no update
		// in between.
		A().mDifficulty = aCase.difficulty;
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
		Plant& aShroom = AddPlant(3, 2, SUN_SHROOM);
		EXPECT_EQ(aShroom.state, STATE_SUN_SHROOM_SMALL);
		EXPECT_EQ(aShroom.stateCountdown, aCase.countdown);
	}
}

// The coffee bean's wake-up: the yawn at 60 updates before the plant wakes.
TEST_F(PlantTest, AWakingPlantYawnsSixtyUpdatesBeforeItWakes)
{
	std::vector<std::string> aSounds;
	auto* aManager = new FakeSoundManager(&aSounds);
	A().mSoundManager = aManager;
	TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
	A().foley = new TarvFoley();
	A().muteGameSounds = false;
	// The yawn gets a known id, so that its plays can be told from other entries in the log as
	// "instance 4242".
	ScopedSoundId aWakeUp(Vorla::SOUND_WAKEUP, 4242);
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aShroom = AddPlant(3, 2, PUFF_SHROOM);
	ASSERT_TRUE(aShroom.asleep);
	aShroom.wakeUpCountdown = 100;
	const std::string aYawn = "instance 4242";
	// 39 updates bring the countdown from 100 to 61, still silent. The fortieth reaches 60 and
	// yawns, and the last 60 reach zero and wake the plant without a second yawn.
	for (int i = 0; i < 39; i++)
		aShroom.UpdateAbilities();
	EXPECT_EQ(std::count(aSounds.begin(), aSounds.end(), aYawn), 0);
	aShroom.UpdateAbilities();
	EXPECT_EQ(aShroom.wakeUpCountdown, 60);
	EXPECT_EQ(std::count(aSounds.begin(), aSounds.end(), aYawn), 1);
	for (int i = 0; i < 60; i++)
		aShroom.UpdateAbilities();
	EXPECT_FALSE(aShroom.asleep);
	EXPECT_EQ(std::count(aSounds.begin(), aSounds.end(), aYawn), 1);
	A().muteGameSounds = true;
}

TEST_F(PlantTest, SquishedAndActivatedPlantsAreRemovedByTheirCountdown)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aPea = AddPlant(3, 2, PEASHOOTER);
	aPea.Squish();
	EXPECT_TRUE(aPea.squished);
	// Squishing replaces the order given at set-up: row 2 yields 321008, below the 302000 base of
	// standing plants plus the same row step.
	EXPECT_EQ(aPea.renderOrder, 301000 + 2 * 10000 + 8);
	EXPECT_TRUE(Reanim(aPea.bodyReanimId) == nullptr || Reanim(aPea.bodyReanimId)->dead);
	// The plant is still alive after 500 updates and dies in the next one, a longer wait than the
	// 200 from set-up.
	for (int i = 0; i < 500; i++)
		aPea.UpdateAbilities();
	EXPECT_FALSE(aPea.dead);
	aPea.UpdateAbilities();
	EXPECT_TRUE(aPea.dead);

	Plant& aNut = AddPlant(4, 2, WALL_NUT);
	// Activation by itself is enough to start the removal. The countdown from set-up runs out over
	// 200 updates and the nut dies in the 201st.
	aNut.state = STATE_ACTIVATED;
	for (int i = 0; i < 200; i++)
		aNut.UpdateAbilities();
	EXPECT_FALSE(aNut.dead);
	aNut.UpdateAbilities();
	EXPECT_TRUE(aNut.dead);
}

TEST_F(PlantTest, ABombGoesOffWhenCrushedButASleepingDoomShroomLiesFlat)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aDoom = AddPlant(3, 1, DOOM_SHROOM);
	EXPECT_TRUE(aDoom.asleep);
	aDoom.Squish();
	EXPECT_TRUE(aDoom.squished);
	EXPECT_EQ(aDoom.renderOrder, 301000 + 10000 + 8);

	Plant& aSquash = AddPlant(4, 1, SQUASH);
	// A squash that is already looking is not flattened: Squish leaves its flag false.
	aSquash.state = STATE_SQUASH_LOOKING;
	aSquash.Squish();
	EXPECT_FALSE(aSquash.squished);
}

TEST_F(PlantTest, ADayMushroomSleepsUntilItsWakeUpCountdownEnds)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aShroom = AddPlant(3, 2, PUFF_SHROOM);
	EXPECT_TRUE(aShroom.asleep);
	// Zero stands for no sleep animation; the id returns to it on waking.
	EXPECT_NE(aShroom.sleepReanimId, 0u);
	aShroom.wakeUpCountdown = 100;
	// Waking comes in the very update that uses up the countdown, here the hundredth. Removal, by
	// contrast, takes one update more than its count.
	for (int i = 0; i < 99; i++)
		aShroom.UpdateAbilities();
	EXPECT_TRUE(aShroom.asleep);
	aShroom.UpdateAbilities();
	EXPECT_FALSE(aShroom.asleep);
	EXPECT_EQ(aShroom.sleepReanimId, 0u);

	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
	EXPECT_FALSE(AddPlant(3, 2, PUFF_SHROOM).asleep);
}

TEST_F(PlantTest, DeathRemovesEveryReanimationOfThePlant)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aThree = AddPlant(3, 2, THREEPEATER);
	// The ids are copied before the death, so the later lookups do not depend on what Die leaves
	// in the plant's fields.
	const ReanimationID kIds[] = { aThree.bodyReanimId, aThree.headReanimId, aThree.headReanimId2, aThree.headReanimId3 };
	// All four must exist beforehand, or the null check after the death would pass without proving
	// a removal.
	for (ReanimationID anId : kIds)
		ASSERT_NE(Reanim(anId), nullptr);
	aThree.Die();
	EXPECT_TRUE(aThree.dead);
	for (ReanimationID anId : kIds)
		EXPECT_TRUE(Reanim(anId) == nullptr || Reanim(anId)->dead);
}

TEST_F(PlantTest, AnImitaterMorphsIntoItsKindWithTheWashedOutLook)
{
	WriteReanimTracks("Imitater", { "anim_idle", "anim_explode" });
	struct Case
	{
		SeedType kind;
		FilterEffect filter;
	};
	for (const Case& aCase : { Case { SQUASH, FilterEffect::LessWashedOut }, Case { PEASHOOTER, FilterEffect::WashedOut } })
	{
		SCOPED_TRACE(aCase.kind);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		Plant& anImitater = AddPlant(3, 2, IMITATER, aCase.kind);
		// The change starts in the 200th update, so after 199 the plant must still be in another
		// state.
		for (int i = 0; i < 199; i++)
			anImitater.UpdateAbilities();
		EXPECT_NE(anImitater.state, STATE_IMITATER_MORPHING);
		anImitater.UpdateAbilities();
		EXPECT_EQ(anImitater.state, STATE_IMITATER_MORPHING);
		// The bound ends the loop even if the morph never finishes; the assertion after it then
		// reports the failure.
		for (int i = 0; i < 200 && !anImitater.dead; i++)
			anImitater.Update();
		ASSERT_TRUE(anImitater.dead);
		Plant* aMorphed = nullptr;
		// The result is a separate plant on the board and not the Imitater's own record, which is
		// dead by now. It is found by its kind, and its imitaterType still tells where it came
		// from.
		for (Plant& aPlant : mBoard->plants)
			if (!aPlant.dead && aPlant.seedType == aCase.kind)
				aMorphed = &aPlant;
		ASSERT_NE(aMorphed, nullptr);
		EXPECT_EQ(aMorphed->imitaterType, IMITATER);
		ASSERT_NE(Reanim(aMorphed->bodyReanimId), nullptr);
		EXPECT_EQ(Reanim(aMorphed->bodyReanimId)->filterEffect, aCase.filter);
	}
}

} // namespace
} // namespace TarvonTest

namespace TarvonTest
{
namespace
{

TEST_F(PlantTest, ADyingTangleKelpTakesItsZombieAlong)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_POOL);
	Plant& aPot = AddPlant(4, 2, FLOWER_POT);
	Plant& aKelp = AddPlant(4, 2, TANGLE_KELP);
	ASSERT_NE(Reanim(aPot.bodyReanimId), nullptr);
	// The pot's animation stands still while the kelp is planted on it. Without this check the
	// rate measured after the death would not show a change.
	EXPECT_EQ(Reanim(aPot.bodyReanimId)->animRate, 0.0f);
	Ririra* aRirira = mBoard->AddRiriraInRow(RIRIRA, 2, -1);
	ASSERT_NE(aRirira, nullptr);
	// The victim is linked by hand, so the test needs no attack to run first.
	aKelp.targetRiriraId = mBoard->RiriraGetID(aRirira);
	const ReanimationID aBody = aKelp.bodyReanimId;
	ASSERT_NE(Reanim(aBody), nullptr);
	aKelp.Die();
	EXPECT_TRUE(aRirira->dead);
	EXPECT_TRUE(Reanim(aBody) == nullptr || Reanim(aBody)->dead);
	// The pot below comes back to life.
	EXPECT_GE(Reanim(aPot.bodyReanimId)->animRate, 10.0f);
	EXPECT_LE(Reanim(aPot.bodyReanimId)->animRate, 15.0f);
}

TEST_F(PlantTest, PreloadingOnTheLoadingThreadLoadsThePlantsOwnAnimations)
{
	auto isLoaded = [](ReanimationType theType)
	{ return gReanimatorDefArray[static_cast<int>(theType)].tracks.Data() != nullptr; };
	std::thread aLoader([] { Plant::PreloadPlantResources(TORCHWOOD); });
	// Joining waits for the load to finish, so the definitions are not read while the other thread
	// fills them.
	aLoader.join();
	for (ReanimationType aType : { ReanimationType::Torchwood, ReanimationType::FirePea, ReanimationType::fire })
		EXPECT_TRUE(isLoaded(aType)) << static_cast<int>(aType);
	// Counting over the whole table shows that nothing beyond the three expected animations was
	// loaded.
	int aLoadedCount = 0;
	for (int i = 0; i < NUM_REANIMS; i++)
		aLoadedCount += isLoaded(static_cast<ReanimationType>(i));
	EXPECT_EQ(aLoadedCount, 3);
}

TEST_F(PlantTest, ANutBlinksWithALayerDrawnFromTenAndPlaysItOnce)
{
	// The two blink layers show in different frames, so the layer played tells which was drawn.
	WriteReanim("Wallnut",
		"<fps>12</fps><track><name>anim_idle</name><t><x>0</x></t><t><x>1</x></t></track>"
		"<track><name>anim_face</name><t><x>0</x></t><t><x>1</x></t></track>"
		"<track><name>anim_blink_twice</name><t><f>0</f></t><t><f>-1</f></t></track>"
		"<track><name>anim_blink_thrice</name><t><f>-1</f></t><t><f>0</f></t></track>");
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aNut = AddPlant(2, 1, WALL_NUT);
	Vorla::SRand(5);
	aNut.DoBlink();
	Vorla::MTRand aReference(5);
	EXPECT_GE(aNut.blinkCountdown, 1000);
	// These replay the two draws DoBlink makes before it picks a layer. Their values are dropped,
	// but without them the choice would be read from the wrong place in the sequence.
	aReference.Next(400u);
	aReference.Next(1000u);
	const int aChoice = static_cast<int>(aReference.Next(10u));
	Reanimation* aBlink = Reanim(aNut.blinkReanimId);
	ASSERT_NE(aBlink, nullptr);
	EXPECT_EQ(aBlink->loopType, ReanimLoopType::OnceFullLastFrameAndHold);
	EXPECT_EQ(aBlink->animRate, 15.0f);
	int aStart = 0, aCount = 0;
	// The choice runs from 0 to 9: 7, 8 and 9 select the thrice layer, the other seven values the
	// twice layer.
	aBlink->GetFramesForLayer(aChoice >= 7 ? "anim_blink_thrice" : "anim_blink_twice", aStart, aCount);
	EXPECT_EQ(aBlink->frameStart, aStart);
	EXPECT_EQ(aBlink->frameCount, aCount);
}

} // namespace
} // namespace TarvonTest
