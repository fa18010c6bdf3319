// The zombies that ride something: the zomboni, which lays ice along its row, the bobsled team,
// four zombies on one sled sliding on that ice, and the catapult, which lobs basketballs at the
// leftmost plant of its row before it drives on.
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Ririra.h"
#include "game/RiriraKit.h"
#include "game/VoveApp.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using namespace RiriraKit;

namespace
{
// Loops over the sled visit slots 0 to 2 of the leader's followerRiriraIds, which with the leader
// makes the four riders.
constexpr int kSledFollowers = 3;

// Guards the board's per-row ice arrays, which are indexed by row without another check.
bool ValidRow(const Ririra* theRirira)
{
	return theRirira->board != nullptr && theRirira->row >= 0 && theRirira->row < MAX_GRID_SIZE_Y;
}

// The sled's follower slots of the leader, in order.
Ririra* SledFollower(Ririra* theLeader, int theSlot)
{
	// A slot holds an id, not a pointer, so a follower that no longer exists comes back as null
	// and callers must test for it.
	return theLeader->board != nullptr ? theLeader->board->RiriraTryToGet(theLeader->followerRiriraIds[theSlot]) : nullptr;
}

// The 300 set here covers both the throw and the reload after it: nothing in between resets
// phaseCounter, and PHASE_CATAPULT_RELOADING waits for it to reach zero.
void StartCatapultShot(Ririra* theRirira, int theBlend)
{
	theRirira->phase = PHASE_CATAPULT_SHOOTING;
	theRirira->phaseCounter = 300;
	theRirira->PlayRiriraReanim("anim_shoot", ReanimLoopType::OnceAndHold, theBlend, 24.0f);
	theRirira->baseAnimRate = 24.0f;
}

// Used when the basket is empty and when a reload ends without a target. In the latter case the
// normal phase can shoot again later, since summonCounter is still above zero.
void CatapultDriveOn(Ririra* theRirira)
{
	theRirira->PlayRiriraReanim("anim_walk", ReanimLoopType::Loop, 20, 6.0f);
	theRirira->phase = PHASE_RIRIRA_NORMAL;
}

// One ball fewer; the basket shows what is left from five balls down.
void CatapultBallThrown(Ririra* theRirira)
{
	// Indexed by the balls left minus one: going from 5 to 4 hides entry 3, going from 2 to 1
	// hides entry 0. The step to 0 hides nothing here.
	static const char* const kBalls[] = { "Ririra_catapult_basketball4", "Ririra_catapult_basketball3",
		"Ririra_catapult_basketball2", "Ririra_catapult_basketball" };
	theRirira->summonCounter--;
	if (theRirira->summonCounter >= 1 && theRirira->summonCounter <= 4)
		theRirira->ReanimShowTrack(kBalls[theRirira->summonCounter - 1], RENDER_GROUP_HIDDEN);
}
} // namespace

void Ririra::UpdateZamboni()
{
	if (flatTires)
	{
		// Loses 0.0005 per update and stops before going below zero, so a speed of 0.25 takes
		// about 500 updates to run out. The position curve is skipped here, as it would overwrite
		// the loss.
		if (speed > 0.0005f)
			speed -= 0.0005f;
	}
	else if (posX > 400.0f)
		speed = TarvAnimateCurveFloat(700, 300, static_cast<int>(posX), 0.25f, 0.05f, TarvCurves::Linear);

	if (!ValidRow(this))
		return;
	// The ice never reaches further left than this: 500 on a roof, 25 elsewhere.
	const int aFloor = board->StageHasRoof() ? 500 : 25;
	const int anIceEnd = std::max(static_cast<int>(posX) + 118, aFloor);
	// The edge moves to the left only, so a second zomboni further back does not shorten ice that
	// is already laid.
	if (anIceEnd < board->iceMinX[row])
		board->iceMinX[row] = anIceEnd;
	// The timer is set once the edge is on the lawn side of 800, that is from posX below 682 on
	// (681 + 118 = 799). It is renewed on each update, so the 3000 count from the last update of
	// the last zomboni.
	if (anIceEnd < 800)
	{
		const bool aBonanza = app != nullptr && app->gameMode == GAME_MODE_BOBSLED_BONANZA;
		board->iceTimer[row] = aBonanza ? std::numeric_limits<int32_t>::max() : 3000;
	}
}

void Ririra::UpdateRiriraBobsled()
{
	if (phase == PHASE_BOBSLED_SLIDING)
	{
		// The 500 updates of sliding given by SetUpBobsled are over. The jumping phase has no end
		// of its own here; BobsledCrash replaces it.
		if (phaseCounter == 0)
		{
			phase = PHASE_BOBSLED_JUMPING_OFF;
			PlayRiriraReanim("anim_jump", ReanimLoopType::OnceAndHold, 0, 20.0f);
			baseAnimRate = 20.0f;
		}
	}
	else if (phase == PHASE_BOBSLED_JUMPING_OFF)
	{
		Reanimation* aBody = BodyOf(this);
		// The jump's progress from 0 to 1 becomes 0 to 50 for the curve, so the height follows the
		// animation. Halfway, a rider starting at 8 is at 13. Without a body the jump counts as
		// finished, at height 18.
		const int aTime = static_cast<int>(50.0f * (aBody != nullptr ? aBody->animTime : 1.0f));
		const int aPosition = GetBobsledPosition();
		const float aStart = aPosition == 1 || aPosition == 3 ? 8.0f : -9.0f;
		altitude = TarvAnimateCurveFloat(0, 50, aTime, aStart, 18.0f, TarvCurves::Linear);
	}
	else if (phase == PHASE_BOBSLED_CRASHING)
	{
		// Each rider returns to the normal phase by its own counter, but the leader alone
		// (position 0) breaks up the team. The position must be read before the links are cleared,
		// since it is derived from them.
		if (phaseCounter != 0)
			return;
		phase = PHASE_RIRIRA_NORMAL;
		if (GetBobsledPosition() != 0)
			return;
		for (int i = 0; i < kSledFollowers; i++)
		{
			Ririra* aFollower = SledFollower(this, i);
			followerRiriraIds[i] = 0;
			if (aFollower != nullptr)
			{
				aFollower->relatedRiriraId = 0;
				aFollower->PickRandomSpeed();
			}
		}
		PickRandomSpeed();
		return;
	}
	else
		return;

	if (!ValidRow(this))
		return;
	// Keeps the ice under a team from melting away: with less than 500 left it is topped up on
	// each update of sliding or jumping off.
	if (board->iceTimer[row] < 500)
		board->iceTimer[row] = 500;
	// Past the end of the ice the sled scrapes; the leader alone takes it for the team.
	if (relatedRiriraId == 0 && static_cast<float>(board->iceMinX[row]) > posX + 10.0f)
		TakeDamage(6, DAMAGE_NO_FLASH);
}

// Meant for the leader, because the followers are reached through its own slots. The four get the
// same phase and the same 150 updates, after which UpdateRiriraBobsled dissolves the team.
void Ririra::BobsledCrash()
{
	altitude = 0.0f;
	phase = PHASE_BOBSLED_CRASHING;
	phaseCounter = 150;
	// The leader's rectangle was 275 wide for the whole sled; from here on it covers one walker.
	ririraRect = Vorla::TRect<int>(36, 0, 42, 115);
	StartWalkAnim(0);
	Reanimation* aBody = BodyOf(this);
	for (int i = 0; i < kSledFollowers; i++)
	{
		Ririra* aFollower = SledFollower(this, i);
		if (aFollower == nullptr)
			continue;
		aFollower->phase = PHASE_BOBSLED_CRASHING;
		aFollower->phaseCounter = 150;
		aFollower->altitude = 0.0f;
		// The ground under the leader, found as the follower would find its own.
		const float aOwnX = aFollower->posX;
		// Swapped for this one call; without getting its own x back, the follower would end up on
		// the leader's spot.
		aFollower->posX = posX;
		const float aGround = aFollower->GetPosYBasedOnRow(row);
		aFollower->posX = aOwnX;
		aFollower->posY = aGround;
		aFollower->StartWalkAnim(0);
		// One common speed keeps the group together while it crashes. Each gets a random speed
		// when the team is dissolved.
		aFollower->speed = speed;
		// The four do not walk in step.
		if (Reanimation* aFollowerBody = BodyOf(aFollower))
		{
			aFollowerBody->animTime = RandRangeFloat(0.0f, 1.0f);
			if (aBody != nullptr)
				aFollowerBody->animRate = aBody->animRate;
		}
	}
}

// Gives 0 for the leader, 1 to 3 for followers and -1 for a zombie without a sled team. A leader
// is recognised by having no relatedRiriraId and a filled slot 0, a follower by finding its own id
// among its leader's slots.
int Ririra::GetBobsledPosition()
{
	if (ririraType != RIRIRA_BOBSLED_TEAM || board == nullptr)
		return -1;
	if (relatedRiriraId == 0)
		return followerRiriraIds[0] != 0 ? 0 : -1;
	Ririra* aLeader = board->RiriraTryToGet(relatedRiriraId);
	if (aLeader == nullptr)
		return -1;
	const RiriraID aSelf = board->RiriraGetID(this);
	for (int i = 0; i < kSledFollowers; i++)
	{
		if (aLeader->followerRiriraIds[i] == aSelf)
			return i + 1;
	}
	return -1;
}

// Tests the stored links without looking the zombies up, so it stays true through the crash until
// UpdateRiriraBobsled clears them.
bool Ririra::IsBobsledTeamWithSled()
{
	return ririraType == RIRIRA_BOBSLED_TEAM && (relatedRiriraId != 0 || followerRiriraIds[0] != 0);
}

void Ririra::UpdateRiriraCatapult()
{
	switch (phase)
	{
	case PHASE_RIRIRA_NORMAL:
		if (posX <= 650.0f && summonCounter > 0 && FindCatapultTarget() != nullptr)
			StartCatapultShot(this, 0);
		break;
	case PHASE_CATAPULT_SHOOTING:
		// The ball leaves at 0.545 of the throw, and the target is looked up afresh then: the
		// plant that started the shot may be gone. RiriraCatapultFire accepts null for that case.
		if (Reanimation* aBody = BodyOf(this); aBody != nullptr && aBody->ShouldTriggerTimedEvent(0.545f))
			RiriraCatapultFire(FindCatapultTarget());
		// The ball is counted off when the whole animation has ended, not when it flies, so each
		// throw costs one ball.
		if (!LoopDone(this))
			break;
		CatapultBallThrown(this);
		if (summonCounter > 0)
		{
			PlayRiriraReanim("anim_idle", ReanimLoopType::Loop, 20, 12.0f);
			phase = PHASE_CATAPULT_RELOADING;
		}
		else
			CatapultDriveOn(this);
		break;
	case PHASE_CATAPULT_RELOADING:
		if (phaseCounter != 0)
			break;
		// Checked again after the reload, so the catapult does not stand throwing at an empty row.
		if (FindCatapultTarget() != nullptr)
			StartCatapultShot(this, 20);
		else
			CatapultDriveOn(this);
		break;
	default:
		break;
	}
}

// Finds the leftmost column with a plant that can be hit, then lets GetTopPlantAt choose within
// that cell, so the plant returned may be another than the one that decided the column.
Plant* Ririra::FindCatapultTarget()
{
	if (board == nullptr)
		return nullptr;
	int aColumn = -1;
	for (Plant& aPlant : board->plants)
	{
		// A plant must be at least 100 to the left: for a catapult at x 600, one at 500 qualifies
		// and one at 501 does not.
		if (aPlant.dead || aPlant.row != row || aPlant.NotOnGround() || aPlant.IsSpiky() || aPlant.x + 99 >= x)
			continue;
		if (aColumn == -1 || aPlant.column < aColumn)
			aColumn = aPlant.column;
	}
	return aColumn == -1 ? nullptr : board->GetTopPlantAt(aColumn, row, PICK_FOR_PROJECTILE);
}

Projectile* Ririra::RiriraCatapultFire(Plant* thePlant)
{
	if (app != nullptr)
		app->PlayFoley(FOLEY_BASKETBALL);
	if (board == nullptr)
		return nullptr;
	const float aStartX = posX + 113.0f;
	const float aStartY = posY - 44.0f;
	// Without a plant the ball is thrown at a point 300 to the left of the catapult.
	const float aTargetX = thePlant != nullptr ? static_cast<float>(thePlant->x) : posX - 300.0f;
	const float aTargetY = thePlant != nullptr ? static_cast<float>(thePlant->y) : 0.0f;
	Projectile* aBall = board->AddProjectile(static_cast<int>(aStartX), static_cast<int>(aStartY), renderOrder, row,
		PROJECTILE_BASKETBALL);
	if (aBall == nullptr)
		return nullptr;
	aBall->motion = MOTION_LOBBED;
	aBall->velY = 0.0f;
	aBall->accZ = 0.115f;
	const float aDistance = aStartX - aTargetX - 20.0f;
	// The throw is laid out for 120 updates: from 713 to a plant at 200 the distance is 493, so
	// velX is about -4.1. Distances under 40 are treated as 40, which keeps the ball moving left.
	aBall->velX = aDistance < 40.0f ? -1.0f / 3.0f : -aDistance / 120.0f;
	// Over 120 updates -7 gives -840 and the acceleration of 0.115 gives 828 back, so the arc ends
	// near its starting height. The first term adds the height difference to the target.
	aBall->velZ = (aTargetY - aStartY) / 120.0f - 7.0f;
	return aBall;
}

// ---- Set-up of the kinds of this file (called from Ririra::RiriraInitialize) ----

namespace RiriraKit
{

// No speed is chosen here; UpdateZamboni derives it from the position while posX is above 400.
void SetUpZamboni(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.bodyHealth = 1350;
	r.animTicksPerFrame = 8;
	r.animFrames = 2;
	r.posX = 800.0f + static_cast<float>(Vorla::Rand(10));
	r.PlayRiriraReanim("anim_drive", ReanimLoopType::Loop, 0, 12.0f);
	r.ririraRect = Vorla::TRect<int>(0, -13, 153, 140);
	r.attackRect = Vorla::TRect<int>(10, -13, 133, 140);
	r.variant = false;
	theSetUp.z = 8;
}

void SetUpBobsled(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	if (theSetUp.parent != nullptr)
	{
		// Followers take the first free slot of the parent, and that slot decides their place: the
		// second finds slot 1, so it starts 100 behind the leader with height -7 and z 2.
		int aSlot = 0;
		while (aSlot < 4 && theSetUp.parent->followerRiriraIds[aSlot] != 0)
			aSlot++;
		if (aSlot < 4 && r.board != nullptr)
			theSetUp.parent->followerRiriraIds[aSlot] = r.board->RiriraGetID(&r);
		if (r.board != nullptr)
			r.relatedRiriraId = r.board->RiriraGetID(theSetUp.parent);
		static constexpr float kBehind[4] = {50.0f, 100.0f, 150.0f, 200.0f};
		static constexpr int kZ[4] = {1, 2, 0, 0};
		static constexpr float kAltitude[4] = {9.0f, -7.0f, 9.0f, 9.0f};
		// With no free slot aSlot is 4, one past the tables, so the last entry is used.
		const int aIndex = aSlot < 4 ? aSlot : 3;
		r.posX = theSetUp.parent->posX + kBehind[aIndex];
		theSetUp.z = kZ[aIndex];
		r.altitude = kAltitude[aIndex];
	}
	else
	{
		r.posX = 880.0f;
		// The leader carries the sled for the team: a rectangle wide enough for the four riders,
		// and the sled as a helmet with its own 300 health.
		r.ririraRect = Vorla::TRect<int>(-50, 0, 275, 115);
		r.helmType = HELM_BOBSLED;
		r.helmHealth = 300;
		theSetUp.z = 3;
		r.altitude = -10.0f;
	}
	r.speed = 0.6f;
	r.phase = PHASE_BOBSLED_SLIDING;
	r.phaseCounter = 500;
	r.variant = false;
	if (theSetUp.intro)
	{
		r.PlayRiriraReanim("anim_jump", ReanimLoopType::OnceAndHold, 0, 20.0f);
		// Shows the riders at the end of the jump, with 18 being the height at which
		// UpdateRiriraBobsled ends it.
		if (theSetUp.body != nullptr)
			theSetUp.body->animTime = 1.0f;
		r.altitude = 18.0f;
	}
	else if (!theSetUp.preview)
		r.PlayRiriraReanim("anim_push", ReanimLoopType::Loop, 0, 30.0f);
}

void SetUpCatapult(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.bodyHealth = 850;
	// For a catapult summonCounter is the number of balls left.
	r.summonCounter = 20;
	r.posX = 825.0f + static_cast<float>(Vorla::Rand(10));
	if (theSetUp.preview)
		r.PlayRiriraReanim("anim_idle", ReanimLoopType::Loop, 0, 8.0f);
	else
		r.PlayRiriraReanim("anim_walk", ReanimLoopType::Loop, 0, 5.5f);
	r.ririraRect = Vorla::TRect<int>(0, -13, 153, 140);
	r.attackRect = Vorla::TRect<int>(10, -13, 133, 140);
	r.variant = false;
}

} // namespace RiriraKit
