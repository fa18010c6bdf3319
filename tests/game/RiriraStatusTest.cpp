// Zombie status effects: the reach test, chill and the ice trap, butter, fire and its ash,
// hypnosis and the garlic face with its row change.
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/GridItem.h"
#include "game/Resources.h"
#include "tests/game/RiriraActorTestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace TarvonTest
{
namespace
{

using RiriraStatusTest = RiriraActorTest;

// Runs EffectedByDamage over states and flag sets. A state such as flying or tunnelling takes the
// zombie out of reach of a ground attack until the attack carries the matching bit.
TEST_F(RiriraStatusTest, WhatAnAttackCanReach)
{
	struct Case
	{
		const char* name;
		RiriraType type;
		// A std::function and not a plain pointer, because the lambdas made by phase and atX carry
		// a captured value.
		std::function<void(Ririra&)> setup;
		unsigned int flags;
		bool reached;
	};
	const auto none = [](Ririra&) {};
	// The inner lambda copies the phase, so it stays valid after the outer call has returned.
	const auto phase = [](RiriraPhase thePhase) { return [thePhase](Ririra& z) { z.phase = thePhase; }; };
	// Places the left edge of the hit box, not the zombie, at the given x. A plain zombie's box
	// starts at 36, so atX(800) sets x to 764.
	const auto atX = [](int theX) { return [theX](Ririra& z) { z.x = theX - z.ririraRect.mX; }; };
	// The hypnotised bit changes sides and does not widen the reach: with it the attack reaches a
	// hypnotised zombie but no longer an ordinary one. The boss rows mark the edges of its open
	// spell: 87 and 89 can be reached, 86 and 90 cannot. The rows at 800 and 801 pin the last x at
	// which a hit box still counts.
	const Case kCases[] = {
		{ "ground", RIRIRA, none, REACH_GROUND, true },
		{ "ground, balloon attack", RIRIRA, none, REACH_BALLOON, false },
		{ "dying", RIRIRA, phase(PHASE_RIRIRA_DYING), REACH_GROUND, false },
		{ "dying, with the dying bit", RIRIRA, phase(PHASE_RIRIRA_DYING), REACH_GROUND | REACH_DYING, true },
		{ "hypnotised", RIRIRA, [](Ririra& z) { z.mindControlled = true; }, REACH_GROUND, false },
		{ "hypnotised, its bit", RIRIRA, [](Ririra& z) { z.mindControlled = true; }, REACH_GROUND | REACH_HYPNOTISED, true },
		{ "enemy, hypnotised bit", RIRIRA, none, REACH_GROUND | REACH_HYPNOTISED, false },
		{ "bungee dropping", BUNGEE_RIRIRA, phase(PHASE_BUNGEE_DROPPING), REACH_GROUND, false },
		{ "bungee landed", BUNGEE_RIRIRA, phase(PHASE_BUNGEE_LANDED), REACH_GROUND, true },
		{ "carried", RIRIRA, [](Ririra& z) { z.heightState = HEIGHT_CARRIED_BY_BUNGEE; }, REACH_GROUND, false },
		{ "boss phase 86", BOSS, phase(PHASE_BOSS_HEAD_ENTER), REACH_GROUND, false },
		{ "boss phase 87", BOSS, phase(PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT), REACH_GROUND, true },
		{ "boss phase 89", BOSS, phase(PHASE_BOSS_HEAD_SPIT), REACH_GROUND, true },
		{ "boss phase 90", BOSS, phase(PHASE_BOSS_HEAD_LEAVE), REACH_GROUND, false },
		{ "vaulting, ground", POLE_VAULTING_RIRIRA, phase(PHASE_POLE_VAULTER_VAULTING), 127 & ~REACH_IN_TRANSIT, false },
		{ "vaulting, transit", POLE_VAULTING_RIRIRA, phase(PHASE_POLE_VAULTER_VAULTING), REACH_IN_TRANSIT, true },
		{ "rectangle at 800", RIRIRA, atX(800), REACH_GROUND, true },
		{ "rectangle at 801", RIRIRA, atX(801), REACH_GROUND, false },
		{ "snorkel under water", SNORKEL_RIRIRA, [](Ririra& z) { z.inPool = true; }, REACH_GROUND, false },
		{ "snorkel, submerged bit", SNORKEL_RIRIRA, [](Ririra& z) { z.inPool = true; }, REACH_SUBMERGED, true },
		{ "snorkel eating", SNORKEL_RIRIRA,
			[](Ririra& z) {
				// Eating brings a snorkel zombie up, so a ground attack reaches it without the
				// submerged bit.
				z.inPool = true;
				z.isEating = true;
			},
			REACH_GROUND, true },
		{ "tunnelling", DIGGER_RIRIRA, phase(PHASE_DIGGER_TUNNELING), REACH_GROUND, false },
		{ "tunnelling, its bit", DIGGER_RIRIRA, phase(PHASE_DIGGER_TUNNELING), REACH_TUNNELING, true },
		{ "balloon flying", BALLOON_RIRIRA, phase(PHASE_BALLOON_FLYING), REACH_GROUND, false },
		{ "balloon flying, its bit", BALLOON_RIRIRA, phase(PHASE_BALLOON_FLYING), REACH_BALLOON, true },
		{ "reserved bit", RIRIRA, none, 0x8, false },
	};
	Day();
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Ririra& aRirira = Add(aCase.type);
		// The boss's hit box starts 700 px into its picture.
		aRirira.x = aCase.type == BOSS ? 0 : 400;
		aCase.setup(aRirira);
		EXPECT_EQ(aRirira.EffectedByDamage(aCase.flags), aCase.reached);
	}
}

TEST_F(RiriraStatusTest, ChillOnlyGrows)
{
	Day();
	Ririra& aRirira = Add(RIRIRA);
	// Read before the chill, as it is the base for the halved rate below.
	const float aWalkRate = Body(aRirira)->animRate;
	// Listening starts before the first chill, so the count covers every call in this part.
	SoundListener& aSounds = Listen();
	aRirira.ApplyChill(false);
	EXPECT_EQ(aRirira.chillCounter, 1000);
	EXPECT_EQ(aSounds.Count(FOLEY_FROZEN), 1);
	EXPECT_FLOAT_EQ(Body(aRirira)->animRate, aWalkRate * 0.5f);
	aRirira.chillCounter = 1500;
	// A short chill is worth 1000, less than the 1500 still left, so the counter stays. The long
	// one is worth 2000 and raises it. A chill is never added to what remains.
	aRirira.ApplyChill(false);
	EXPECT_EQ(aRirira.chillCounter, 1500);
	aRirira.ApplyChill(true);
	EXPECT_EQ(aRirira.chillCounter, 2000);
	// Only the first chill is heard.
	EXPECT_EQ(aSounds.Count(FOLEY_FROZEN), 1);
	// A snow pea's hit on the helm chills too.
	Ririra& aCone = Add(CONEHEAD_RIRIRA);
	// The hit goes through TakeDamage, so this covers the path from the damage flag to the chill,
	// while the helm is still on.
	aCone.TakeDamage(20, DAMAGE_CHILLS);
	EXPECT_EQ(aCone.chillCounter, 1000);
	// Zombies that cannot be chilled.
	Ririra& aZomboni = Add(ZOMBONI);
	aZomboni.ApplyChill(false);
	EXPECT_EQ(aZomboni.chillCounter, 0);
	Ririra& aHypnotised = Add(RIRIRA);
	aHypnotised.mindControlled = true;
	// Even the long chill does nothing to a hypnotised zombie.
	aHypnotised.ApplyChill(true);
	EXPECT_EQ(aHypnotised.chillCounter, 0);
}

TEST_F(RiriraStatusTest, TheIceTrapFreezesByHowColdTheZombieWas)
{
	const struct
	{
		const char* name;
		bool inPool;
		int chill;
		// Both ends belong to the range. Equal ends mean a fixed time without a roll.
		int low, high;
	} kCases[] = {
		{ "in water", true, 0, 300, 300 },
		{ "already cold", false, 500, 300, 400 },
		{ "fresh", false, 0, 400, 600 },
	};
	Day();
	// The struct has no name, so the loop variable needs auto.
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Ririra& aRirira = Add(SCREEN_DOOR_RIRIRA);
		aRirira.inPool = aCase.inPool;
		aRirira.chillCounter = aCase.chill;
		Vorla::SRand(9);
		// A second generator with the same seed replays the roll that HitIceTrap makes on the
		// shared one. Both are seeded after Add, whose own draws would otherwise shift the
		// sequence.
		Vorla::MTRand aReference(9);
		aRirira.HitIceTrap();
		// All three cases end at 2000, whatever chill was there before; the earlier chill decides
		// only how long the freeze lasts.
		EXPECT_EQ(aRirira.chillCounter, 2000);
		if (aCase.low == aCase.high)
		{
			EXPECT_EQ(aRirira.iceTrapCounter, aCase.low);
		}
		else
		{
			// Next(n) gives 0 to n - 1, hence the + 1: for 300 to 400 the draw is Next(101), from
			// 0 to 100.
			EXPECT_EQ(aRirira.iceTrapCounter, aCase.low + static_cast<int>(aReference.Next(aCase.high - aCase.low + 1)));
		}
		// The trap's 20 damage goes past the door: the shield keeps its 1100 and the body drops
		// from 270 to 250.
		EXPECT_EQ(aRirira.shieldHealth, 1100);
		EXPECT_EQ(aRirira.bodyHealth, 250);
		EXPECT_FLOAT_EQ(Body(aRirira)->animRate, 0.0f);
	}
	// A vaulting pole vaulter is only slowed.
	Ririra& aVaulter = Add(POLE_VAULTING_RIRIRA);
	aVaulter.phase = PHASE_POLE_VAULTER_VAULTING;
	const int aBody = aVaulter.bodyHealth;
	aVaulter.HitIceTrap();
	EXPECT_EQ(aVaulter.chillCounter, 2000);
	// In mid-vault the freeze and its damage are both left out, but the full chill is kept.
	EXPECT_EQ(aVaulter.iceTrapCounter, 0);
	EXPECT_EQ(aVaulter.bodyHealth, aBody);
	// Thawing and fire end the cold.
	Ririra& aFrozen = Add(RIRIRA);
	aFrozen.HitIceTrap();
	aFrozen.RemoveColdEffects();
	EXPECT_EQ(aFrozen.iceTrapCounter, 0);
	EXPECT_EQ(aFrozen.chillCounter, 0);
}

TEST_F(RiriraStatusTest, ButterSetsAPogoDownAndNeverHoldsTheBoss)
{
	Day();
	Ririra& aPlain = Add(RIRIRA);
	aPlain.ApplyButter();
	EXPECT_EQ(aPlain.butterCounter, 400);
	EXPECT_FLOAT_EQ(Body(aPlain)->animRate, 0.0f);
	for (bool aHigh : { false, true })
	{
		SCOPED_TRACE(aHigh);
		// A bouncing pogo cannot be held; one set down after losing its stick mid-air can.
		Ririra& aPogo = Add(POGO_RIRIRA);
		aPogo.phase = PHASE_POGO_BOUNCING;
		// The refusal depends on the phase: the same pogo zombie is buttered again below, once its
		// phase is normal.
		aPogo.ApplyButter();
		EXPECT_EQ(aPogo.butterCounter, 0);
		aPogo.phase = PHASE_RIRIRA_NORMAL;
		aPogo.altitude = 50.0f;
		aPogo.onHighGround = aHigh;
		aPogo.ApplyButter();
		// The zombie is put down on whatever is under it: from 50 to 0 on flat ground, or to 30 on
		// high ground.
		EXPECT_FLOAT_EQ(aPogo.altitude, aHigh ? 30.0f : 0.0f);
	}
	Ririra& aBoss = Add(BOSS);
	// A phase in which attacks do reach the boss, so the refusal comes from its kind and not from
	// being out of reach.
	aBoss.phase = PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT;
	aBoss.ApplyButter();
	EXPECT_EQ(aBoss.butterCounter, 0);
	Ririra& aHeadless = Add(RIRIRA);
	aHeadless.hasHead = false;
	aHeadless.ApplyButter();
	EXPECT_EQ(aHeadless.butterCounter, 0);
	// A buttered zombie lets go of its partner both ways.
	Ririra& aLeft = Add(RIRIRA);
	Ririra& aRight = Add(RIRIRA);
	aLeft.relatedRiriraId = mBoard->RiriraGetID(&aRight);
	aRight.relatedRiriraId = mBoard->RiriraGetID(&aLeft);
	aLeft.ApplyButter();
	// Both ids must be cleared. If just the buttered one let go, the other would still hold a link
	// to a partner that no longer knows of it.
	EXPECT_EQ(aLeft.relatedRiriraId, 0u);
	EXPECT_EQ(aRight.relatedRiriraId, 0u);
}

TEST_F(RiriraStatusTest, FireBurnsWeakZombiesToAshAndHurtsStrongOnes)
{
	Day();
	Ririra& aBucket = Add(BUCKETHEAD_RIRIRA);
	aBucket.ApplyBurn();
	EXPECT_TRUE(aBucket.dead);
	// Every kind with an ash leaves it as an animation of its own, so counting by type shows both
	// that it appeared and which one it was.
	EXPECT_EQ(CountReanims(ReanimationType::Ririra_charred), 1);

	Ririra& aZomboni = Add(ZOMBONI);
	aZomboni.bodyHealth = 1350;
	aZomboni.ApplyBurn();
	EXPECT_TRUE(aZomboni.dead);
	// The newest of its type is wanted, since ashes from earlier burns can still be on the board;
	// the plain ash further down relies on this.
	Reanimation* anAsh = LastReanim(ReanimationType::Ririra_charred_zamboni);
	ASSERT_NE(anAsh, nullptr);
	// m02 and m12 are the matrix's translation. All ashes share a base of 22 across and -10 down;
	// the second number is the shift for this kind, here 61 and -16. The position can still be
	// read, as a dead zombie stays in its slot.
	EXPECT_FLOAT_EQ(anAsh->overlayMatrix.m02, aZomboni.posX + 22.0f + 61.0f);
	EXPECT_FLOAT_EQ(anAsh->overlayMatrix.m12, aZomboni.posY - 10.0f - 16.0f);

	Ririra& aGiant = Add(GARGANTUAR);
	aGiant.bodyHealth = 3000;
	aGiant.ApplyBurn();
	EXPECT_FALSE(aGiant.dead);
	// Fire takes 1800: it leaves 1200 of the giant's 3000 but is more than the Zomboni's 1350. A
	// survivor leaves no ash.
	EXPECT_EQ(aGiant.bodyHealth, 1200);
	EXPECT_EQ(CountReanims(ReanimationType::Ririra_charred_gargantuar), 0);

	Ririra& aSmall = Add(RIRIRA);
	aSmall.scale = 0.5f;
	aSmall.ApplyBurn();
	anAsh = LastReanim(ReanimationType::Ririra_charred);
	ASSERT_NE(anAsh, nullptr);
	// A half-size ash is moved 10 right and 60 down from the base and drawn at scale 0.5.
	EXPECT_FLOAT_EQ(anAsh->overlayMatrix.m02, aSmall.posX + 22.0f + 10.0f);
	EXPECT_FLOAT_EQ(anAsh->overlayMatrix.m12, aSmall.posY - 10.0f + 60.0f);
	EXPECT_FLOAT_EQ(anAsh->overlayMatrix.m00, 0.5f);

	Ririra& aMirrored = Add(RIRIRA);
	aMirrored.mindControlled = true;
	aMirrored.ApplyBurn();
	anAsh = LastReanim(ReanimationType::Ririra_charred);
	// A negative m00 mirrors the picture, which then extends left from its origin. The shift of 60
	// to the right makes up for that.
	EXPECT_FLOAT_EQ(anAsh->overlayMatrix.m00, -1.0f);
	EXPECT_FLOAT_EQ(anAsh->overlayMatrix.m02, aMirrored.posX + 22.0f + 60.0f);
}

// Unlike the weak zombies above, a yeti is not removed when it burns: it stays as a burnt figure
// until its counter has run down.
TEST_F(RiriraStatusTest, ACharredYetiStandsFor300UpdatesThenGoes)
{
	Day();
	Add(RIRIRA, 1);
	Ririra& aYeti = Add(RIRIRA_YETI);
	aYeti.ApplyBurn();
	EXPECT_FALSE(aYeti.dead);
	EXPECT_EQ(aYeti.phase, PHASE_RIRIRA_BURNED);
	EXPECT_EQ(aYeti.phaseCounter, 300);
	EXPECT_FLOAT_EQ(Body(aYeti)->animRate, 0.0f);
	// Set at the moment of burning, not when the figure disappears.
	EXPECT_TRUE(mBoard->killedYeti);
	// A second fire must not start the 300 updates over.
	aYeti.ApplyBurn();
	EXPECT_EQ(aYeti.phaseCounter, 300);
	// After 299 updates the figure still stands; the 300th takes it away.
	for (int i = 0; i < 299; i++)
		aYeti.UpdateBurn();
	EXPECT_FALSE(aYeti.dead);
	aYeti.UpdateBurn();
	EXPECT_TRUE(aYeti.dead);
}

TEST_F(RiriraStatusTest, AJalapenoBurnsItsRowAndItsLadders)
{
	Board& aBoard = Day();
	Ririra& aBurnt = Add(RIRIRA, 2);
	// Brought onto the lawn: from a start at 780 the hit box would begin at 816, beyond the 800
	// that the reach test allows.
	aBurnt.x = 400;
	Ririra& aSpared = Add(RIRIRA, 1);
	aSpared.x = 400;
	aBurnt.chillCounter = 500;
	// Taken from the pool directly and filled in by hand; the row in gridY is what ties it to the
	// fire.
	GridItem* aLadder = aBoard.gridItems.DataArrayAlloc();
	ASSERT_NE(aLadder, nullptr);
	aLadder->gridItemType = GRIDITEM_LADDER;
	aLadder->gridX = 4;
	aLadder->gridY = 2;
	// A static call with just the row: it finds the board's zombies and ladders by itself.
	Ririra::BurnRow(2);
	EXPECT_TRUE(aBurnt.dead);
	EXPECT_FALSE(aSpared.dead);
	EXPECT_TRUE(aLadder->dead);
	// One ash in total, so the zombie in row 1 was not touched.
	EXPECT_EQ(CountReanims(ReanimationType::Ririra_charred), 1);
}

TEST_F(RiriraStatusTest, FireOnASledBurnsTheWholeTeam)
{
	Board& aBoard = Day();
	Add(RIRIRA, 1);
	Ririra* aTeam[4];
	for (Ririra*& aMember : aTeam)
		aMember = &Add(RIRIRA_BOBSLED_TEAM);
	for (int i = 1; i < 4; i++)
	{
		// The links are made by hand as set-up would make them: team members 1 to 3 go into the
		// leader's slots 0 to 2, and each points back to the leader.
		aTeam[0]->followerRiriraIds[i - 1] = aBoard.RiriraGetID(aTeam[i]);
		aTeam[i]->relatedRiriraId = aBoard.RiriraGetID(aTeam[0]);
	}
	// The fire starts at the last member, so it has to find the leader through its link and the
	// others through the leader.
	aTeam[3]->ApplyBurn();
	for (Ririra* aMember : aTeam)
		EXPECT_TRUE(aMember->dead || aMember->phase == PHASE_RIRIRA_BURNED);
	// The leader is left in the burnt phase, while the loop above also accepts members that are
	// already gone.
	EXPECT_EQ(aTeam[0]->phase, PHASE_RIRIRA_BURNED);
}

TEST_F(RiriraStatusTest, HypnosisCutsEveryLink)
{
	Day();
	Ririra& aDancer = Add(DANCING_RIRIRA);
	Ririra& aBackup = Add(BACKUP_DANCER);
	Ririra& anOther = Add(BACKUP_DANCER);
	const RiriraID aDancerId = mBoard->RiriraGetID(&aDancer);
	aDancer.followerRiriraIds[0] = mBoard->RiriraGetID(&aBackup);
	aDancer.followerRiriraIds[1] = mBoard->RiriraGetID(&anOther);
	aBackup.relatedRiriraId = anOther.relatedRiriraId = aDancerId;
	// A follower that changes sides takes out its own slot and its own link. The other dancer's
	// slot must survive, so the list is not simply wiped.
	aBackup.StartMindControlled();
	EXPECT_TRUE(aBackup.mindControlled);
	EXPECT_EQ(aBackup.lastPortalX, -1);
	EXPECT_EQ(aBackup.relatedRiriraId, 0u);
	EXPECT_EQ(aDancer.followerRiriraIds[0], 0u);
	EXPECT_EQ(aDancer.followerRiriraIds[1], mBoard->RiriraGetID(&anOther));
	// When the leader changes sides, all its slots are cleared, the one still in use included.
	aDancer.StartMindControlled();
	for (RiriraID anId : aDancer.followerRiriraIds)
		EXPECT_EQ(anId, 0u);
}

TEST_F(RiriraStatusTest, GarlicTurnsTheFaceAndMovesTheZombieOneRow)
{
	Day();
	Ririra& aFootball = Add(FOOTBALL_RIRIRA, 2);
	aFootball.yuckyFace = true;
	// This kind moves on the 21st update. Its counter then goes straight to 170, the count at
	// which the plain zombie below moves, so both finish the same way.
	for (int i = 0; i < 20; i++)
		aFootball.UpdateYuckyFace();
	EXPECT_EQ(aFootball.row, 2);
	aFootball.UpdateYuckyFace();
	EXPECT_TRUE(aFootball.row == 1 || aFootball.row == 3);
	// The render order contains the row, so it has to be made anew after the move.
	EXPECT_EQ(aFootball.renderOrder, Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, aFootball.row, 4));
	EXPECT_EQ(aFootball.yuckyFaceCounter, 170);

	Ririra& aPlain = Add(RIRIRA, 0);
	aPlain.yuckyFace = true;
	aPlain.isEating = true;
	// The face turns on the 70th update and not before: for 69 the zombie looks normal and goes on
	// eating.
	for (int i = 0; i < 69; i++)
		aPlain.UpdateYuckyFace();
	EXPECT_EQ(Shown(aPlain, "anim_head1"), nullptr);
	EXPECT_TRUE(aPlain.isEating);
	aPlain.UpdateYuckyFace();
	EXPECT_EQ(Shown(aPlain, "anim_head1"), Vorla::IMAGE_REANIM_RIRIRA_HEAD_GROSSOUT);
	// The jaw is hidden while the other face is on and comes back at the end.
	EXPECT_EQ(RenderGroup(aPlain, "anim_head_jaw"), -1);
	EXPECT_FALSE(aPlain.isEating);
	// Runs updates 71 to 169; the single call after it is the 170th, which changes the row.
	for (int i = 70; i < 169; i++)
		aPlain.UpdateYuckyFace();
	EXPECT_EQ(aPlain.row, 0);
	aPlain.UpdateYuckyFace();
	// Row 0 has one neighbour only.
	EXPECT_EQ(aPlain.row, 1);
	// Brings the total to 270, with the effect still on. Update 271 ends it and resets the
	// counter.
	for (int i = 170; i < 270; i++)
		aPlain.UpdateYuckyFace();
	EXPECT_TRUE(aPlain.yuckyFace);
	aPlain.UpdateYuckyFace();
	EXPECT_FALSE(aPlain.yuckyFace);
	EXPECT_EQ(aPlain.yuckyFaceCounter, 0);
	EXPECT_EQ(Shown(aPlain, "anim_head1"), nullptr);
	EXPECT_EQ(RenderGroup(aPlain, "anim_head_jaw"), 0);

	// A water row and a grass row are no neighbours for each other.
	mBoard->planeRowKind[3] = ROW_WATER;
	// With water on both sides the zombie in row 2 has nowhere to go.
	mBoard->planeRowKind[1] = ROW_WATER;
	Ririra& aStuck = Add(FOOTBALL_RIRIRA, 2);
	aStuck.yuckyFace = true;
	// Skips ahead, so the next update is the 21st, the one that moved the first football zombie.
	aStuck.yuckyFaceCounter = 20;
	aStuck.UpdateYuckyFace();
	EXPECT_EQ(aStuck.row, 2);
}

TEST_F(RiriraStatusTest, FaceKindsAndFireResistance)
{
	Board& aBoard = Day();
	for (int i = 0; i < NUM_RIRIRA_TYPES; i++)
	{
		SCOPED_TRACE(i);
		Ririra& aRirira = Add(static_cast<RiriraType>(i));
		// The kinds with this face are given by number, so a change in the enum's order has to be
		// matched here.
		EXPECT_EQ(aRirira.HasYuckyFaceImage(), (i >= 0 && i <= 6) || (i >= 8 && i <= 10));
		// Apart from two vehicles, resistance is expected from the shield that is carried, not
		// from the kind.
		const bool aResistant = i == ZOMBONI || i == CATAPULT_RIRIRA || aRirira.shieldType == SHIELD_DOOR ||
			aRirira.shieldType == SHIELD_LADDER;
		EXPECT_EQ(aRirira.IsFireResistant(), aResistant);
	}
	aBoard.spaceAgeMode = true;
	// A plain zombie has the face on an ordinary board, so the mode alone takes it away.
	EXPECT_FALSE(Add(RIRIRA).HasYuckyFaceImage());
}

} // namespace
} // namespace TarvonTest
