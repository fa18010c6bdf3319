// The snorkel zombie (it swims under water and comes up to eat), the zombies of the aquarium
// mini-game (they swim freely, eat dropped brains, drop sun and starve) and the plant-headed
// zombies: the pea and gatling heads shoot zombie peas at plants, the jalapeno head burns its row
// and the squash head jumps onto the cell its zombie stands in.
#include "effects/Attachment.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/RiriraKit.h"
#include "game/VoveApp.h"

#include <algorithm>
#include <cmath>

using namespace RiriraKit;

namespace
{

// Does nothing once the head animation is gone, so callers needn't test for it.
void PlayHead(Ririra* theRirira, const char* theTrack, ReanimLoopType theLoop, int theBlend, float theRate)
{
	if (Reanimation* aHead = HeadOf(theRirira))
		aHead->PlayReanim(theTrack, theLoop, theBlend, theRate);
}

// A zombie pea from the plant head, which sits on the body's "anim_head1" track.
void FireRiriraPea(Ririra* theRirira, bool theWithAltitude)
{
	if (theRirira->board == nullptr)
		return;
	// If the body or the track is missing, the offsets stay 0 and the pea starts relative to the
	// zombie's own position.
	float aHeadX = 0.0f;
	float aHeadY = 0.0f;
	Reanimation* aBody = BodyOf(theRirira);
	if (aBody != nullptr && aBody->TrackExists("anim_head1"))
	{
		ReanimatorTransform aTransform;
		aBody->GetCurrentTransform(aBody->FindTrackIndex("anim_head1"), &aTransform);
		aHeadX = aTransform.x;
		aHeadY = aTransform.y;
	}
	// Screen y grows downward, so height is subtracted. At altitude 30 a pea fired with the flag
	// starts 30 pixels higher; the pea head passes true and the gatling head false.
	const float aY = theRirira->posY + aHeadY + 6.0f - (theWithAltitude ? theRirira->altitude : 0.0f);
	Projectile* aPea = theRirira->board->AddProjectile(static_cast<int>(theRirira->posX + aHeadX - 9.0f),
		static_cast<int>(aY), theRirira->renderOrder, theRirira->row, PROJECTILE_RIRIRA_PEA);
	if (aPea != nullptr)
		aPea->motion = MOTION_BACKWARDS;
}

// Diving reuses the animation of coming up, played backwards by the negative rate.
void SnorkelGoDown(Ririra* theRirira)
{
	theRirira->phase = PHASE_SNORKEL_DOWN_FROM_EAT;
	theRirira->PlayRiriraReanim("anim_uptoeat", ReanimLoopType::OnceAndHold, 0, -24.0f);
}

// Decides in order: a headless swimmer dies, one at the end of the pool climbs out, and one that
// has begun to eat comes up.
void SnorkelSwim(Ririra* theRirira)
{
	if (!theRirira->hasHead)
	{
		theRirira->TakeDamage(1800, DAMAGE_BYPASSES_SHIELD | DAMAGE_NO_FLASH);
		return;
	}
	const bool aBackwards = theRirira->IsWalkingBackwards();
	// The end of the pool depends on the heading: x below 26 when swimming left, above 640 when
	// swimming right.
	if ((!aBackwards && theRirira->x < 26) || (aBackwards && theRirira->x > 640))
	{
		// UpdateRiriraPool lifts a leaving snorkel zombie by 2 per update, so from -90 it needs 45
		// updates to reach 0; inPool is cleared at that point and not here.
		theRirira->altitude = -90.0f;
		theRirira->phase = PHASE_SNORKEL_WALKING;
		theRirira->heightState = HEIGHT_LEAVING_POOL;
		theRirira->posX += aBackwards ? 15.0f : -15.0f;
		theRirira->PoolSplash(false);
		theRirira->StartWalkAnim(0);
	}
	else if (theRirira->isEating)
	{
		theRirira->phase = PHASE_SNORKEL_UP_TO_EAT;
		theRirira->PlayRiriraReanim("anim_uptoeat", ReanimLoopType::OnceAndHold, 0, 24.0f);
	}
}

// The new course of an aquarium zombie: r below 5 any direction, 5 across to the right, 6 to the left.
void ZombiquariumNewCourse(Ririra* theRirira)
{
	const int aRoll = Vorla::Rand(7);
	if (aRoll < 5)
	{
		// In the aquarium velZ holds the heading as an angle in radians, where 0 is right and pi
		// is left; UpdateZombiquarium turns it into x and y steps.
		theRirira->phase = PHASE_ZOMBIQUARIUM_SWIM;
		theRirira->velZ = RandRangeFloat(0.0f, Vorla::kTwoPiF);
	}
	else
	{
		theRirira->phase = PHASE_ZOMBIQUARIUM_SWIM_ACROSS;
		theRirira->velZ = aRoll == 5 ? 0.0f : Vorla::kPiF;
	}
	// The course lasts this many updates; at 0, and with no brain to chase, UpdateZombiquarium
	// draws the next one.
	theRirira->phaseCounter = RandRangeInt(300, 1000);
	theRirira->SetAnimRate(RandRangeFloat(15.0f, 20.0f));
}

// Besides giving the top speed, this may shorten the course or turn the zombie round, so it has to
// run once per update, before the move.
float ZombiquariumSpeedLimit(Ririra* theRirira)
{
	const float aCos = std::cos(theRirira->velZ);
	const float aSin = std::sin(theRirira->velZ);
	// True when the zombie is past an edge and still heading outward. One that is outside but on
	// its way back isn't slowed.
	const bool aLeaving = (theRirira->posX < 0.0f && aCos < 0.0f) || (theRirira->posX > 680.0f && aCos > 0.0f) ||
		(theRirira->posY < 100.0f && aSin < 0.0f) || (theRirira->posY > 400.0f && aSin > 0.0f);
	if (aLeaving)
	{
		// At most 100 updates remain before a new course is drawn. The limit is 0.3 of the present
		// speed, so the zombie brakes hard: 0.5 becomes 0.15, then 0.045.
		theRirira->phaseCounter = std::min(theRirira->phaseCounter, 100);
		return 0.3f * theRirira->speed;
	}
	if (theRirira->phase == PHASE_ZOMBIQUARIUM_SWIM)
		return 0.5f;
	if (theRirira->phase == PHASE_ZOMBIQUARIUM_SWIM_ACROSS)
	{
		// Swimming across turns back at x 200 and x 550, well inside the edges tested above, so it
		// goes to and fro until its time runs out.
		if (theRirira->posX < 200.0f)
			theRirira->velZ = 0.0f;
		else if (theRirira->posX > 550.0f)
			theRirira->velZ = Vorla::kPiF;
		return 0.3f;
	}
	// This is left for biting and drifting, which hardly move.
	return 0.05f;
}

// Sun stops once the level award has dropped, but hunger goes on.
void ZombiquariumFeedAndStarve(Ririra* theRirira)
{
	Board* aBoard = theRirira->board;
	if (aBoard != nullptr && !aBoard->HasLevelAwardDropped())
	{
		theRirira->summonCounter--;
		if (theRirira->summonCounter <= 0)
		{
			Foley(theRirira, FOLEY_SPAWN);
			aBoard->AddCoin(static_cast<int>(theRirira->posX + 50.0f), static_cast<int>(theRirira->posY + 40.0f), COIN_SUN,
				MOTION_FROM_PLANT);
			theRirira->summonCounter = RandRangeInt(1000, 1500);
		}
	}
	// Hunger costs 10 health each time age passes a multiple of 100, so 200 health from a brain
	// lasts 2000 updates.
	if (theRirira->age % 100 != 0)
		return;
	theRirira->TakeDamage(10, DAMAGE_NO_FLASH);
	// UpdateZombiquarium leaves at once for a zombie that is dead or dying, so this sound is
	// reached just in the update where hunger kills it.
	if (theRirira->IsDeadOrDying() && theRirira->app != nullptr)
		theRirira->app->PlaySample(Vorla::SOUND_ZOMBAQUARIUM_DIE);
}

// The cell the squash head comes down on: where its zombie stands.
int SquashColumn(Ririra* theRirira)
{
	// Reads the board without a test; UpdateRiriraSquashHead has checked it before it gets here.
	return theRirira->board->PixelToGridXKeepOnBoard(theRirira->x, theRirira->y);
}

// Turns the head from a part of the body into a free animation that UpdateRiriraSquashHead places
// by hand until it lands.
void SquashLoseHead(Ririra* theRirira)
{
	theRirira->StopEating();
	theRirira->PlayRiriraReanim("anim_idle", ReanimLoopType::Loop, 20, 12.0f);
	// The zombie counts as headless from here on although the squash is still in the air.
	// ApplyBurn looks for exactly this state to remove the loose squash.
	theRirira->hasHead = false;
	if (Reanimation* aHead = HeadOf(theRirira))
	{
		// The offsets 6 and -21 are the same ones the rising phase starts from, so the squash
		// doesn't jump when that phase takes over.
		aHead->PlayReanim("anim_jumpup", ReanimLoopType::OnceAndHold, 20, 24.0f);
		aHead->renderOrder = theRirira->renderOrder + 1;
		aHead->SetPosition(theRirira->posX + 6.0f, theRirira->posY - 21.0f);
		aHead->OverrideScale(0.75f, 0.75f);
	}
	// The squash leaves the body: it is no longer carried by the head track.
	if (Reanimation* aBody = BodyOf(theRirira); aBody != nullptr && aBody->TrackExists("anim_head1"))
		AttachmentDetach(aBody->trackInstances[aBody->FindTrackIndex("anim_head1")].attachmentID);
	theRirira->phase = PHASE_SQUASH_HEAD_RISING;
	// Of these 95 updates the first 45 pass in place; the move toward the cell starts when the
	// counter is at 50.
	theRirira->phaseCounter = 95;
}
} // namespace

// The phases run in a ring: walk, jump in, swim, come up, eat, go down, swim again. SnorkelSwim
// breaks the ring at the end of the pool by going back to the walking phase.
void Ririra::UpdateRiriraSnorkel()
{
	switch (phase)
	{
	case PHASE_SNORKEL_WALKING:
		// The jump starts just inside a window of 20 pixels, from 701 to 720. A zombie walking to
		// the right doesn't jump in here.
		if (!inPool && !IsWalkingBackwards() && x > 700 && x <= 720)
		{
			// UpdateRiriraWalking uses speed directly in this phase, so this sets how far the jump
			// carries the zombie.
			speed = 0.2f;
			phase = PHASE_SNORKEL_INTO_POOL;
			PlayRiriraReanim("anim_jumpinpool", ReanimLoopType::OnceAndHold, 20, 16.0f);
		}
		break;
	case PHASE_SNORKEL_INTO_POOL:
	{
		Reanimation* aBody = BodyOf(this);
		// A missing body counts as a finished animation. Otherwise the altitude follows the jump
		// from 0 to 10, so halfway through it is 5.
		const float aTime = aBody != nullptr ? aBody->animTime : 1.0f;
		altitude = TarvAnimateCurveFloat(0, 1000, static_cast<int>(1000.0f * aTime), 0.0f, 10.0f, TarvCurves::Linear);
		if (aBody != nullptr && aBody->ShouldTriggerTimedEvent(0.83f) && app->effectSystem != nullptr)
		{
			if (Reanimation* aSplash = app->AddReanimation(static_cast<float>(x - 47), static_cast<float>(y + 73),
					renderOrder + 1, ReanimationType::splash))
				aSplash->OverrideScale(1.2f, 0.8f);
			app->AddTarvParticle(static_cast<float>(x - 10), static_cast<float>(y + 115), renderOrder + 1,
				ParticleEffect::PlantingPool);
			Foley(this, FOLEY_RIRIRA_ENTERING_WATER);
		}
		if (LoopDone(this))
		{
			phase = PHASE_SNORKEL_SWIMMING;
			// Set here by hand, since CheckForPool leaves the snorkel kind out.
			inPool = true;
			PlayRiriraReanim("anim_swim", ReanimLoopType::LoopFullLastFrame, 0, 12.0f);
		}
		break;
	}
	case PHASE_SNORKEL_SWIMMING:
		SnorkelSwim(this);
		break;
	// If the food is gone before the zombie is fully up, it goes down again without passing
	// through the eating phase.
	case PHASE_SNORKEL_UP_TO_EAT:
		if (!isEating)
			SnorkelGoDown(this);
		else if (LoopDone(this))
		{
			phase = PHASE_SNORKEL_EATING;
			PlayRiriraReanim("anim_eat", ReanimLoopType::Loop, 0, 0.0f);
		}
		break;
	case PHASE_SNORKEL_EATING:
		if (!isEating)
			SnorkelGoDown(this);
		break;
	case PHASE_SNORKEL_DOWN_FROM_EAT:
		if (LoopDone(this))
		{
			phase = PHASE_SNORKEL_SWIMMING;
			PlayRiriraReanim("anim_swim", ReanimLoopType::LoopFullLastFrame, 0, 12.0f);
			// Comes after the phase change, because PickRandomSpeed gives the fixed 0.3 by the
			// swimming phase.
			PickRandomSpeed();
		}
		break;
	default:
		break;
	}
}

// Choose a course, cap the speed, move, then feed and starve. The search for a brain comes before
// a new course, so a hungry zombie that sees one isn't sent off at random.
void Ririra::UpdateZombiquarium()
{
	if (IsDeadOrDying())
		return;
	if (phase == PHASE_ZOMBIQUARIUM_BITE)
	{
		// The bite has to finish first; then the zombie drifts slowly for 100 updates before it
		// picks a new course.
		if (LoopDone(this))
		{
			PlayRiriraReanim("anim_aquarium_swim", ReanimLoopType::Loop, 20, RandRangeFloat(8.0f, 10.0f));
			phase = PHASE_ZOMBIQUARIUM_DRIFT;
			phaseCounter = 100;
		}
	}
	else if (!ZombiquariumFindClosestBrain() && phaseCounter == 0)
		ZombiquariumNewCourse(this);

	const float aLimit = ZombiquariumSpeedLimit(this);
	// Speeding up takes time, 0.01 per update, so from rest it is 50 updates to the limit of 0.5.
	// Slowing down to a lower limit happens at once.
	speed = std::min(speed + 0.01f, aLimit);
	posX += std::cos(velZ) * speed;
	posY += std::sin(velZ) * speed;
	ZombiquariumFeedAndStarve(this);
}

// More than a search: it steers toward the closest brain or eats it. True means a brain is being
// chased; false covers both having found none and having just eaten.
bool Ririra::ZombiquariumFindClosestBrain()
{
	// Just a zombie at 150 health or less looks for food, so a fed one swims past brains.
	if (board == nullptr || board->HasLevelAwardDropped() || bodyHealth > 150)
		return false;
	const float aMouthX = posX + 50.0f;
	const float aMouthY = posY + 40.0f;
	GridItem* aClosest = nullptr;
	float aClosestDistance = 0.0f;
	for (GridItem& aBrain : board->gridItems)
	{
		// A brain is passed over until its counter is above 14.
		if (aBrain.dead || aBrain.gridItemType != GRIDITEM_BRAIN || aBrain.gridItemCounter <= 14)
			continue;
		const float aDistance = std::hypot(aBrain.posX + 15.0f - aMouthX, aBrain.posY + 15.0f - aMouthY);
		// The strict comparison keeps the earlier brain when two are equally far away.
		if (aClosest == nullptr || aDistance < aClosestDistance)
		{
			aClosest = &aBrain;
			aClosestDistance = aDistance;
		}
	}
	if (aClosest == nullptr)
		return false;
	// At 50 pixels or more the zombie turns toward the brain and swims on; nearer than that it
	// eats in this same update.
	if (aClosestDistance >= 50.0f)
	{
		phase = PHASE_ZOMBIQUARIUM_SWIM;
		float anAngle = std::atan2(aClosest->posY + 15.0f - aMouthY, aClosest->posX + 15.0f - aMouthX);
		// atan2 gives angles from -pi to pi; adding a full turn to negative ones keeps velZ in the
		// range the random courses use, so -pi/2 becomes 3pi/2.
		if (anAngle < 0.0f)
			anAngle += Vorla::kTwoPiF;
		velZ = anAngle;
		return true;
	}
	aClosest->GridItemDie();
	Foley(this, FOLEY_SLURP);
	// Capped at the maximum: 100 health becomes 300 if bodyMaxHealth allows it.
	bodyHealth = std::min(bodyMaxHealth, bodyHealth + 200);
	PlayRiriraReanim("anim_aquarium_bite", ReanimLoopType::OnceAndHold, 10, 24.0f);
	phase = PHASE_ZOMBIQUARIUM_BITE;
	// Still running when this returns false, so the caller doesn't replace the bite with a new
	// course.
	phaseCounter = 200;
	return false;
}

// One shot per 150 updates. The head starts its shooting animation 35 updates ahead, so that the
// pea leaves as it ends. Ice and butter stop both the counter and this method, so no step is
// skipped or repeated.
void Ririra::UpdateRiriraPeaHead()
{
	if (!hasHead)
		return;
	if (phaseCounter == 35)
		PlayHead(this, "anim_shooting", ReanimLoopType::OnceAndHold, 20, 35.0f);
	else if (phaseCounter == 0)
	{
		PlayHead(this, "anim_head_idle", ReanimLoopType::Loop, 20, 15.0f);
		Foley(this, FOLEY_THROW);
		FireRiriraPea(this, true);
		phaseCounter = 150;
	}
}

// The same cycle of 150 updates with four peas, at 68, 51, 35 and 18, which are 16 or 17 updates
// apart; the shooting animation starts 32 updates before the first.
void Ririra::UpdateRiriraGatlingHead()
{
	if (!hasHead)
		return;
	switch (phaseCounter)
	{
	case 100:
		PlayHead(this, "anim_shooting", ReanimLoopType::OnceAndHold, 20, 38.0f);
		break;
	case 68:
	case 51:
	case 35:
	case 18:
		Foley(this, FOLEY_THROW);
		FireRiriraPea(this, false);
		break;
	case 0:
		PlayHead(this, "anim_head_idle", ReanimLoopType::Loop, 20, 15.0f);
		phaseCounter = 150;
		break;
	default:
		break;
	}
}

// The fuse is the phaseCounter drawn in SetUpNutHead. A zombie that loses its head before it runs
// out doesn't explode.
void Ririra::UpdateRiriraJalapenoHead()
{
	if (!hasHead || phaseCounter != 0 || board == nullptr)
		return;
	Foley(this, FOLEY_JALAPENO);
	Foley(this, FOLEY_JUICY);
	board->DoFwoosh(row);
	board->ShakeBoard(3, -4);
	for (Plant& aPlant : board->plants)
	{
		// Plants that aren't on the ground escape the fire.
		if (aPlant.dead || aPlant.row != row || aPlant.NotOnGround())
			continue;
		aPlant.Die();
		board->plantsEaten++;
	}
	// The explosion uses up the zombie as well, and it goes without loot.
	DieNoLoot();
}

// The squash goes off once: eating triggers it, then it rises, falls, lies for a moment and takes
// the zombie with it. phaseCounter times each step after the first.
void Ririra::UpdateRiriraSquashHead()
{
	if (board == nullptr)
		return;
	switch (phase)
	{
	case PHASE_SQUASH_HEAD_WALKING:
		if (hasHead && isEating)
			SquashLoseHead(this);
		break;
	case PHASE_SQUASH_HEAD_RISING:
	{
		const int aCellX = board->GridToPixelX(SquashColumn(this), row);
		// The counter runs down, so the curve goes from 50 to 20: no shift before 50, the full
		// shift to the cell from 20 on, which leaves 20 updates hanging above it.
		const int aDx = TarvAnimateCurve(50, 20, phaseCounter, 0, aCellX - static_cast<int>(posX), TarvCurves::EaseInOut);
		const int aDy = TarvAnimateCurve(50, 20, phaseCounter, 0, -20, TarvCurves::EaseInOut);
		if (Reanimation* aHead = HeadOf(this))
			aHead->SetPosition(posX + 6.0f + static_cast<float>(aDx), posY - 21.0f + static_cast<float>(aDy));
		if (phaseCounter == 0)
		{
			PlayHead(this, "anim_jumpdown", ReanimLoopType::OnceAndHold, 0, 60.0f);
			phase = PHASE_SQUASH_HEAD_FALLING;
			phaseCounter = 10;
		}
		break;
	}
	case PHASE_SQUASH_HEAD_FALLING:
	{
		// Worked out afresh in each update, so the squash comes down where the zombie is now and
		// not where it was when the jump began.
		const int aColumn = SquashColumn(this);
		// The drop runs from -20, where the rise ended, to 74 in 10 updates; at counter 5 it is
		// halfway, at 27.
		const int aDy = TarvAnimateCurve(10, 0, phaseCounter, -20, 74, TarvCurves::Linear);
		if (Reanimation* aHead = HeadOf(this))
			aHead->SetPosition(static_cast<float>(board->GridToPixelX(aColumn, row) + 6), posY - 21.0f + static_cast<float>(aDy));
		// Plants are squashed 2 updates before the landing. The exact comparison makes this happen
		// once per fall.
		if (phaseCounter == 2)
			SquishAllInSquare(aColumn, row, ATTACK_CHEW);
		if (phaseCounter == 0)
		{
			phase = PHASE_SQUASH_HEAD_LANDED;
			phaseCounter = 100;
			board->ShakeBoard(1, 4);
			Foley(this, FOLEY_GARGANTUAR_THUMP);
		}
		break;
	}
	case PHASE_SQUASH_HEAD_LANDED:
		// The flattened squash stays visible for 100 updates before the clean-up.
		if (phaseCounter != 0)
			break;
		if (Reanimation* aHead = HeadOf(this))
			aHead->ReanimationDie();
		// The id is cleared along with the animation, so HeadOf no longer leads to one that has
		// ended.
		specialHeadReanimId = 0;
		TakeDamage(1800, DAMAGE_BYPASSES_SHIELD | DAMAGE_NO_FLASH);
		break;
	default:
		break;
	}
}

// ---- Set-up of the kinds of this file (called from Ririra::RiriraInitialize) ----

namespace RiriraKit
{

void SetUpSnorkel(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.ririraRect = Vorla::TRect<int>(12, 0, 62, 115);
	r.attackRect = Vorla::TRect<int>(-5, 0, 55, 115);
	r.SetupWaterTrack("Ririra_snorkle_whitewater");
	r.SetupWaterTrack("Ririra_snorkle_whitewater2");
	// With variant off the zombie uses the plain groan, and ShowYuckyFace doesn't bring back a
	// tongue.
	r.variant = false;
	r.phase = PHASE_SNORKEL_WALKING;
}

// Shared by the pea, gatling and squash heads, which sit on the head track; heads attached to the
// body track are set up in SetUpNutHead.
void SetUpShootingHead(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.LoadPlainRiriraReanim();
	r.ReanimShowPrefix("anim_hair", -1);
	r.ReanimShowPrefix("anim_head2", -1);
	if (!theSetUp.preview && theSetUp.body != nullptr)
		theSetUp.body->SetFramesForLayer("anim_walk2");
	// The zombie's own head is blanked rather than its track hidden, because the plant hangs on
	// this track and FireRiriraPea reads the muzzle position from it.
	if (theSetUp.body != nullptr)
		theSetUp.body->SetImageOverride("anim_head1", Vorla::IMAGE_BLANK);
	if (r.ririraType == SQUASH_HEAD_RIRIRA)
		r.specialHeadReanimId = AttachLook(&r, theSetUp.body, ReanimationType::Squash, "anim_idle", "anim_head1",
			ReanimLoopType::Loop, true, 55.0f, -15.0f, 0.2f, -0.75f, 0.75f);
	else
		r.specialHeadReanimId = AttachLook(&r, theSetUp.body, r.ririraType == PEASHOOTER_HEAD_RIRIRA ?
			ReanimationType::PeaShooterSingle : ReanimationType::GatlingPea, "anim_head_idle", "anim_head1",
			ReanimLoopType::Loop, true, 65.0f, -5.0f, 0.2f, -1.0f, 1.0f);
	// The squash waits for its zombie to eat and so needs a phase, while the shooters need just
	// the counter, with the first pea 150 updates away.
	if (r.ririraType == SQUASH_HEAD_RIRIRA)
		r.phase = PHASE_SQUASH_HEAD_WALKING;
	else
		r.phaseCounter = 150;
	r.variant = false;
}

void SetUpNutHead(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.LoadPlainRiriraReanim();
	r.ReanimShowPrefix("anim_hair", -1);
	r.ReanimShowPrefix("anim_head", -1);
	r.ReanimShowPrefix("Ririra_tie", -1);
	if (r.ririraType == WALL_NUT_HEAD_RIRIRA)
		r.specialHeadReanimId = AttachLook(&r, theSetUp.body, ReanimationType::Wallnut, "anim_idle", "Ririra_body",
			ReanimLoopType::Loop, true, 50.0f, 0.0f, 0.2f, -0.8f, 0.8f);
	else if (r.ririraType == JALAPENO_HEAD_RIRIRA)
		r.specialHeadReanimId = AttachLook(&r, theSetUp.body, ReanimationType::Jalapeno, "anim_idle", "Ririra_body",
			ReanimLoopType::Loop, true, 55.0f, -5.0f, 0.2f, -1.0f, 1.0f);
	else
		r.specialHeadReanimId = AttachLook(&r, theSetUp.body, ReanimationType::Tallnut, "anim_idle", "Ririra_body",
			ReanimLoopType::Loop, true, 37.0f, 0.0f, 0.2f, -0.8f, 0.8f);
	if (r.ririraType == WALL_NUT_HEAD_RIRIRA)
	{
		// The nut protects the zombie as a helmet, so its health is kept apart from the body's:
		// 1100 here and twice that for the tall nut.
		r.helmType = HELM_WALL_NUT;
		r.helmHealth = 1100;
	}
	else if (r.ririraType == TALL_NUT_HEAD_RIRIRA)
	{
		r.posX += 30.0f;
		r.helmType = HELM_TALL_NUT;
		r.helmHealth = 2200;
	}
	else
	{
		// Just the jalapeno gets here; it has more body health in place of a helmet.
		r.bodyHealth = 500;
		const int aTime = 275 + Vorla::Rand(175);
		// The slower the zombie, the longer the fuse, so that it goes off after a similar
		// distance. With a draw of 300 and speed 0.25 this gives 2 * 1200 = 2400 updates. The test
		// guards the division; speed 0 means no delay at all.
		r.phaseCounter = r.speed > 0.0f ? 2 * static_cast<int>(static_cast<float>(aTime) / r.speed) : 0;
	}
	r.variant = false;
}

} // namespace RiriraKit
