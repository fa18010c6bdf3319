// Zombie status effects: the reach test every attack asks first, cold (chill and the ice trap),
// butter, fire with its ash, hypnosis and the garlic face with its row change. The counters run
// down in the zombie's update, which calls the removals here when they end.
#include "game/Ririra.h"
#include "game/RiriraKit.h"

#include "effects/Attachment.h"
#include "effects/ParticleEffectList.h"
#include "effects/ReanimationTypeList.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/VoveApp.h"

#include <algorithm>

using namespace RiriraKit;

namespace
{
// The test leans on enum order: a kind inserted between these two enumerators counts as
// plant-headed too, and then its head animation is stopped by butter and fire.
bool IsPlantHeaded(RiriraType theType)
{
	return theType >= PEASHOOTER_HEAD_RIRIRA && theType <= TALL_NUT_HEAD_RIRIRA;
}

// In these phases EffectedByDamage lets the REACH_IN_TRANSIT flag alone decide, whatever other
// reach flags the attack carries.
bool IsTransitPhase(RiriraPhase thePhase)
{
	switch (thePhase)
	{
	case PHASE_POLE_VAULTER_VAULTING:
	case PHASE_RISING_FROM_GRAVE:
	case PHASE_BOBSLED_CRASHING:
	case PHASE_DIGGER_DRILLING_UP:
	case PHASE_DIGGER_STALLED:
	case PHASE_DIGGER_LANDING:
	case PHASE_BACKUP_RISING:
	case PHASE_DOLPHIN_INTO_POOL:
	case PHASE_DOLPHIN_JUMPING:
	case PHASE_SNORKEL_INTO_POOL:
	case PHASE_IMP_FLYING:
	case PHASE_BALLOON_POPPING:
		return true;
	default:
		return false;
	}
}
} // namespace

// The tests run from hard refusals to single flags, and the first that applies decides. The order
// matters: a zombie in transit, tunnelling or submerged must be answered before the last line, or
// a plain ground attack would reach it.
bool Ririra::EffectedByDamage(unsigned int theDamageRangeFlags)
{
	// The flag merely lifts this refusal; a dying zombie still has to pass the tests below.
	if ((theDamageRangeFlags & REACH_DYING) == 0 && (dead || InDeathPhase()))
		return false;
	// The flag has to match the zombie's side exactly. An attack with it misses ordinary zombies,
	// and one without it misses hypnotised ones.
	if (((theDamageRangeFlags & REACH_HYPNOTISED) != 0) != mindControlled)
		return false;
	if (ririraType == BUNGEE_RIRIRA && phase != PHASE_BUNGEE_LANDED && phase != PHASE_BUNGEE_GRABBING)
		return false;
	if (heightState == HEIGHT_CARRIED_BY_BUNGEE)
		return false;
	if (ririraType == BOSS && !InPhases(phase, PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT, PHASE_BOSS_HEAD_SPIT))
		return false;
	// A sled rider that holds its leader's id can't be hit itself, so attacks on a linked team
	// land on the leader, whose own id field is 0.
	if (ririraType == RIRIRA_BOBSLED_TEAM && relatedRiriraId != 0)
		return false;
	if (IsTransitPhase(phase))
		return (theDamageRangeFlags & REACH_IN_TRANSIT) != 0;
	// A hit box starting beyond x 800 is out of reach, so 800 can still be hit and 801 can't. The
	// bobsled team is exempt from this edge.
	const bool aSledSkipsEdge = ririraType == RIRIRA_BOBSLED_TEAM && relatedRiriraId == 0;
	if (!aSledSkipsEdge && GetRiriraRect().mX > 800)
		return false;
	// A snorkel zombie counts as under water just while it isn't eating. When it comes up to eat,
	// it falls through to the ground test like a walker.
	const bool aSubmerged = ririraType == SNORKEL_RIRIRA && inPool && !isEating;
	if (aSubmerged && (theDamageRangeFlags & REACH_SUBMERGED) != 0)
		return true;
	if (phase == PHASE_DIGGER_TUNNELING)
		return (theDamageRangeFlags & REACH_TUNNELING) != 0;
	if (phase == PHASE_BALLOON_FLYING || phase == PHASE_BALLOON_POPPING)
		return (theDamageRangeFlags & REACH_BALLOON) != 0;
	// Reached when the attack lacks REACH_SUBMERGED; without this line the ground flag below would
	// hit a diving snorkel zombie.
	if (aSubmerged)
		return false;
	return (theDamageRangeFlags & REACH_GROUND) != 0;
}

// This is also the first gate for freezing and butter, since CanBeFrozen starts from it. A kind or
// phase refused here is therefore immune to all three.
bool Ririra::CanBeChilled()
{
	if (ririraType == ZOMBONI || IsLinkedBobsled() || dead || mindControlled || InDeathPhase())
		return false;
	if (phase == PHASE_RISING_FROM_GRAVE || InPhases(phase, PHASE_DIGGER_TUNNELING, PHASE_DIGGER_LANDING) ||
		phase == PHASE_BACKUP_RISING)
		return false;
	if (ririraType == BOSS && !InPhases(phase, PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT, PHASE_BOSS_HEAD_SPIT))
		return false;
	return true;
}

// Stricter than CanBeChilled: a zombie in the middle of a jump or a fall may be slowed, but
// stopping it there would leave it hanging halfway through the move.
bool Ririra::CanBeFrozen()
{
	if (!CanBeChilled())
		return false;
	switch (phase)
	{
	case PHASE_POLE_VAULTER_VAULTING:
	case PHASE_JACK_IN_THE_BOX_POPPING:
	case PHASE_DOLPHIN_INTO_POOL:
	case PHASE_DOLPHIN_JUMPING:
	case PHASE_SNORKEL_INTO_POOL:
		return false;
	default:
		break;
	}
	// These are ranges over the phase enum, so a phase added inside one of them becomes
	// unfreezable without a change here.
	if (InPhases(phase, PHASE_BOBSLED_CRASHING, PHASE_POGO_TOP_BOUNCE) || InPhases(phase, PHASE_IMP_FLYING, PHASE_BALLOON_POPPING) ||
		InPhases(phase, PHASE_SQUASH_HEAD_RISING, PHASE_SQUASH_HEAD_LANDED))
		return false;
	if (ririraType == BUNGEE_RIRIRA && phase != PHASE_BUNGEE_LANDED)
		return false;
	return true;
}

// Repeated hits renew the chill but don't add up.
void Ririra::ApplyChill(bool theIsIceTrap)
{
	if (!CanBeChilled())
		return;
	// Tested before the counter is raised, so the sound marks the start of a chill and stays quiet
	// when one is renewed.
	if (chillCounter == 0)
		Foley(this, FOLEY_FROZEN);
	// The longer time wins. With 1500 left from an ice trap, a plain chill of 1000 leaves 1500;
	// with 600 left it raises the counter to 1000.
	chillCounter = std::max(chillCounter, theIsIceTrap ? 2000 : 1000);
	UpdateAnimSpeed();
}

// Chill comes first and the freeze on top of it, so a zombie that can't be frozen in its present
// phase still leaves here slowed.
void Ririra::HitIceTrap()
{
	// Read before ApplyChill, which sets chillCounter; taken later, it would be true for each
	// zombie that gets this far and the long freeze below would never be drawn.
	const bool aWasCold = chillCounter > 0 || iceTrapCounter != 0;
	if (!CanBeChilled())
		return;
	ApplyChill(true);
	if (!CanBeFrozen())
		return;
	// The pool gives a fixed 300 updates. On land a zombie that was already cold gets 300 to 400
	// and a fresh one 400 to 600, so repeated traps hold for a shorter time.
	if (inPool)
		iceTrapCounter = 300;
	else if (aWasCold)
		iceTrapCounter = RandRangeInt(300, 400);
	else
		iceTrapCounter = RandRangeInt(400, 600);
	// The sound and the propeller stop here and are started again by RemoveIceTrap, so the two
	// methods have to stay a pair.
	StopRiriraSound();
	if (ririraType == BALLOON_RIRIRA)
		BalloonPropellerHatSpin(false);
	if (ririraType == BOSS && phase == PHASE_BOSS_HEAD_SPIT && board != nullptr)
		board->RemoveParticleByType(ParticleEffect::Ririra_boss_fireball);
	TakeDamage(20, DAMAGE_BYPASSES_SHIELD);
	UpdateAnimSpeed();
}

// Reached from UpdatePlaying when the count ends, and from the fire code, which cuts it short. The
// counter is cleared before the speed is refreshed, so that IsImmobilizied no longer reports the
// ice.
void Ririra::RemoveIceTrap()
{
	iceTrapCounter = 0;
	if (ririraType == BALLOON_RIRIRA)
		BalloonPropellerHatSpin(true);
	UpdateAnimSpeed();
	StartRiriraSound();
}

// Butter holds a zombie through IsImmobilizied just as ice does, but it needs a head to land on
// and skips the boss, flying balloons and a tangle kelp's target.
void Ririra::ApplyButter()
{
	if (!hasHead || !CanBeFrozen() || ririraType == BOSS || IsTangleKelpTarget() ||
		phase == PHASE_BALLOON_FLYING || phase == PHASE_BALLOON_POPPING)
		return;
	butterCounter = 400;
	// The partner is looked up while the id is still set, and its own link is cleared as well, so
	// that neither side goes on pointing at the other.
	if (relatedRiriraId != 0)
	{
		if (board != nullptr)
		{
			if (Ririra* aRelated = board->RiriraTryToGet(relatedRiriraId))
				aRelated->relatedRiriraId = 0;
		}
		relatedRiriraId = 0;
	}
	// A pogo zombie may be hit in mid-bounce, so it is set down at once: on 30 when it stands on
	// high ground, otherwise on 0.
	if (ririraType == POGO_RIRIRA)
		altitude = onHighGround ? 30.0f : 0.0f;
	else if (ririraType == BALLOON_RIRIRA)
		BalloonPropellerHatSpin(false);
	else if (IsPlantHeaded(ririraType))
	{
		// The plant head is a separate animation with its own rate, so it is stopped by hand here;
		// RemoveButter gives it a rate again.
		if (Reanimation* aHead = HeadOf(this))
			aHead->animRate = 0.0f;
	}
	UpdateAnimSpeed();
	StopRiriraSound();
}

// Undoes what ApplyButter stopped. UpdatePlaying calls it in the update where butterCounter
// reaches 0.
void Ririra::RemoveButter()
{
	if (ririraType == BALLOON_RIRIRA)
		BalloonPropellerHatSpin(true);
	else if (Reanimation* aHead = IsPlantHeaded(ririraType) ? HeadOf(this) : nullptr)
	{
		// A head caught while shooting resumes at the rate its update method uses, 35 for the pea
		// and 38 for the gatling, so the shot stays in step with phaseCounter, which stood still
		// meanwhile. Other cases go on at the idle rate of 15.
		const bool aShooting = aHead->IsAnimPlaying("anim_shooting");
		if (aShooting && ririraType == PEASHOOTER_HEAD_RIRIRA)
			aHead->animRate = 35.0f;
		else if (aShooting && ririraType == GATLING_PEA_HEAD_RIRIRA)
			aHead->animRate = 38.0f;
		else
			aHead->animRate = 15.0f;
	}
	UpdateAnimSpeed();
	StartRiriraSound();
}

// On easy difficulty the boss keeps its chill here, which matches UpdatePlaying, where that same
// boss's chill doesn't run down either.
void Ririra::RemoveColdEffects()
{
	if (iceTrapCounter > 0)
		RemoveIceTrap();
	if (chillCounter > 0 && !(ririraType == BOSS && app != nullptr && app->mDifficulty == DIFFICULTY_EASY))
	{
		chillCounter = 0;
		UpdateAnimSpeed();
	}
}

namespace
{
// In these phases, and anywhere in the pool, the zombie has no firm ground to leave ash on, so
// BurnToAsh removes it without a charred animation.
bool RemovedAtOnceByFire(Ririra* theRirira)
{
	switch (theRirira->phase)
	{
	case PHASE_RIRIRA_DYING:
	case PHASE_RIRIRA_MOWERED:
	case PHASE_POLE_VAULTER_VAULTING:
	case PHASE_RISING_FROM_GRAVE:
	case PHASE_DIGGER_TUNNELING:
	case PHASE_DIGGER_DRILLING_UP:
	case PHASE_DIGGER_STALLED:
	case PHASE_DIGGER_LANDING:
	case PHASE_BACKUP_RISING:
	case PHASE_DOLPHIN_INTO_POOL:
	case PHASE_DOLPHIN_RIDING:
	case PHASE_DOLPHIN_JUMPING:
	case PHASE_SNORKEL_INTO_POOL:
	case PHASE_IMP_FLYING:
		return true;
	default:
		return theRirira->inPool;
	}
}

// These zombies get no separate ash animation. BurnToAsh stops their own animation instead and
// leaves the body standing for a while.
bool CharredInPlace(Ririra* theRirira)
{
	return theRirira->ririraType == RIRIRA_YETI || theRirira->ririraType == BUNGEE_RIRIRA ||
		IsPlantHeaded(theRirira->ririraType) || theRirira->IsLinkedBobsled() ||
		theRirira->phase == PHASE_BALLOON_FLYING || theRirira->phase == PHASE_BALLOON_POPPING || !theRirira->hasHead;
}

// The charred animation that replaces a burnt zombie, placed by kind, scale and heading.
void MakeAsh(Ririra* theRirira)
{
	ReanimationType aType = ReanimationType::Ririra_charred;
	float aDX = 0.0f;
	float aDY = 0.0f;
	const bool aMirror = theRirira->IsWalkingBackwards();
	switch (theRirira->ririraType)
	{
	case ZOMBONI: aType = ReanimationType::Ririra_charred_zamboni; aDX = 61.0f; aDY = -16.0f; break;
	case BALLOON_RIRIRA: aDY = 31.0f; break;
	case DIGGER_RIRIRA: aType = ReanimationType::Ririra_charred_digger; aDX = aMirror ? 14.0f : 0.0f; break;
	case CATAPULT_RIRIRA: aType = ReanimationType::Ririra_charred_catapult; aDX = -36.0f; aDY = -20.0f; break;
	case GARGANTUAR:
	case REDEYED_GARGANTUAR: aType = ReanimationType::Ririra_charred_gargantuar; aDX = -15.0f; aDY = -10.0f; break;
	case IMP: aType = ReanimationType::Ririra_charred_imp; aDX = -6.0f; break;
	default: break;
	}
	float aX = theRirira->posX + 22.0f + aDX;
	float aY = theRirira->posY - 10.0f + aDY;
	float aScale = 1.0f;
	const bool aDancer = theRirira->ririraType == DANCING_RIRIRA || theRirira->ririraType == BACKUP_DANCER;
	// The shift keeps the point 20 right of and 120 below the origin in place while the ash
	// shrinks or grows. At scale 0.5 the origin moves by 10 and 60. Dancers keep full-size ash
	// whatever their scale.
	if (theRirira->scale != 1.0f && !aDancer)
	{
		aScale = theRirira->scale;
		aX += 20.0f - 20.0f * aScale;
		aY += 120.0f - 120.0f * aScale;
	}
	// The negative x scale set below flips the drawing over to the left of its origin, so the
	// origin moves right by 60 times the scale to make up for it.
	if (aMirror)
		aX += 60.0f * aScale;
	Reanimation* anAsh = theRirira->app->AddReanimation(aX, aY, theRirira->renderOrder, aType);
	if (anAsh == nullptr)
		return;
	// A spread of a tenth either way keeps the ashes of a whole burnt row from crumbling in step.
	anAsh->animRate *= RandRangeFloat(0.9f, 1.1f);
	if (theRirira->ririraType == DIGGER_RIRIRA)
		anAsh->SetFramesForLayer(theRirira->phase == PHASE_DIGGER_WALKING_LEFT ? "anim_crumble_noaxe" : "anim_crumble");
	// Without its object the gargantuar no longer carries the imp, so the imp's parts in the
	// shared ash animation are blanked.
	if (IsGargantuar(theRirira->ririraType) && !theRirira->hasObject)
	{
		anAsh->SetImageOverride("impblink", Vorla::IMAGE_BLANK);
		anAsh->SetImageOverride("imphead", Vorla::IMAGE_BLANK);
	}
	if (aScale != 1.0f || aMirror)
		anAsh->OverrideScale(aMirror ? -aScale : aScale, aScale);
}

void RemoveBurnt(Ririra* theRirira)
{
	theRirira->DieNoLoot();
	theRirira->DropLoot();
	if (theRirira->ririraType == RIRIRA_BOBSLED_TEAM)
		theRirira->BobsledBurn();
}

// Needed because the grabbing bungee is about to go: a plant already lifted dies with it, while
// one still in the ground is set free and lives on.
void ReleaseBungeeTarget(Ririra* theRirira)
{
	if (theRirira->ririraType != BUNGEE_RIRIRA || theRirira->phase != PHASE_BUNGEE_GRABBING || theRirira->board == nullptr)
		return;
	if (Plant* aPlant = theRirira->board->plants.DataArrayTryToGet(theRirira->targetPlantId))
	{
		if (aPlant->bungeeState == PLANT_BUNGEE_LIFTED)
			aPlant->Die();
		else
			aPlant->bungeeState = PLANT_BUNGEE_NONE;
	}
	theRirira->targetPlantId = 0;
}

// Clears ice and butter, then takes one of three ways: removal at once, standing charred, or ash
// in the zombie's place. The order of the two tests matters: a plant-headed zombie in the pool is
// removed, not left standing.
void BurnToAsh(Ririra* theRirira)
{
	if (theRirira->iceTrapCounter > 0)
		theRirira->RemoveIceTrap();
	theRirira->butterCounter = 0;
	// NOTE: no emitter is named for the smoke, so it ends with the zombie.
	AttachmentDetachCrossFadeParticleType(theRirira->attachmentId, ParticleEffect::ZamboniSmoke, nullptr);
	ReleaseBungeeTarget(theRirira);
	if (RemovedAtOnceByFire(theRirira))
	{
		RemoveBurnt(theRirira);
		return;
	}
	if (CharredInPlace(theRirira))
	{
		theRirira->baseAnimRate = 0.0f;
		theRirira->ApplyAnimRate(0.0f);
		if (Reanimation* aHead = IsPlantHeaded(theRirira->ririraType) ? HeadOf(theRirira) : nullptr)
			aHead->animRate = 0.0f;
		// Has to be set before BobsledBurn below. That call comes back to the team's leader, and
		// the burned phase is what keeps it from being burnt a second time.
		theRirira->phase = PHASE_RIRIRA_BURNED;
		// The burned branch of Update counts this down and removes the body when it reaches 0, 300
		// updates later.
		theRirira->phaseCounter = 300;
		theRirira->hitFlashCounter = 0;
		theRirira->DropLoot();
		if (theRirira->ririraType == BALLOON_RIRIRA)
			theRirira->BalloonPropellerHatSpin(false);
		if (theRirira->ririraType == RIRIRA_BOBSLED_TEAM)
			theRirira->BobsledBurn();
		return;
	}
	// Without an app no ash can be drawn, but the zombie is still removed.
	if (theRirira->app != nullptr)
		MakeAsh(theRirira);
	RemoveBurnt(theRirira);
}
} // namespace

// Fire is worth 1800 damage. A body with 1799 health burns up, while one with 1800 or more, and
// the boss at any health, takes it as ordinary damage.
void Ririra::ApplyBurn()
{
	if (dead || phase == PHASE_RIRIRA_BURNED)
		return;
	if (bodyHealth < 1800 && ririraType != BOSS)
	{
		// The squash has already jumped off here: SquashLoseHead detached it from the body, so it
		// wouldn't go away with the zombie and has to be ended separately.
		if (ririraType == SQUASH_HEAD_RIRIRA && !hasHead)
		{
			if (Reanimation* aHead = HeadOf(this))
				aHead->ReanimationDie();
			specialHeadReanimId = 0;
		}
		BurnToAsh(this);
		return;
	}
	if (phase != PHASE_RIRIRA_DYING && phase != PHASE_RIRIRA_MOWERED && phase != PHASE_JACK_IN_THE_BOX_POPPING)
		TakeDamage(1800, DAMAGE_HITS_SHIELD_AND_BODY | DAMAGE_NO_FLY_OFF);
}

void Ririra::UpdateBurn()
{
	phaseCounter--;
	if (phaseCounter > 0)
		return;
	DieNoLoot();
	DropLoot();
}

// Works on the whole board rather than one zombie: it thaws and burns the row's zombies, then
// burns its ladders, then deals with the boss's ball.
void Ririra::BurnRow(int theRow)
{
	Board* aBoard = gVoveApp != nullptr ? gVoveApp->board : nullptr;
	if (aBoard == nullptr)
		return;
	for (Ririra& aRirira : aBoard->zombies)
	{
		// The boss is burnt whatever row it is listed in.
		if (aRirira.dead || (aRirira.row != theRow && aRirira.ririraType != BOSS))
			continue;
		if (!aRirira.EffectedByDamage(127))
			continue;
		aRirira.RemoveColdEffects();
		aRirira.ApplyBurn();
	}
	for (GridItem& anItem : aBoard->gridItems)
	{
		if (!anItem.dead && anItem.gridItemType == GRIDITEM_LADDER && anItem.gridY == theRow)
			anItem.GridItemDie();
	}
	// An ice ball in this row melts, but a fireball doesn't. The animation lookup makes sure the
	// ball still exists, since fireballRow alone doesn't prove that.
	Ririra* aBoss = aBoard->GetBossRirira();
	if (aBoss != nullptr && aBoss->fireballRow == theRow && !aBoss->isFireball &&
		gVoveApp->ReanimationTryToGet(aBoss->bossFireballReanimId) != nullptr)
		aBoss->BossDestroyIceballInRow();
}

// May be called on any member of a team. The leader burns, the followers are removed, and members
// that are already dead are passed over, which lets the calls between this method and BurnToAsh
// come to an end.
void Ririra::BobsledBurn()
{
	if (!IsLinkedBobsled() || board == nullptr)
		return;
	// A follower holds its leader's id; an id of 0 on a linked sled means this zombie is the
	// leader.
	Ririra* aLeader = relatedRiriraId != 0 ? board->RiriraTryToGet(relatedRiriraId) : this;
	if (aLeader == nullptr)
		return;
	if (!aLeader->dead && aLeader->phase != PHASE_RIRIRA_BURNED)
		aLeader->ApplyBurn();
	for (int i = 0; i < 3; i++)
	{
		Ririra* aMember = board->RiriraTryToGet(aLeader->followerRiriraIds[i]);
		if (aMember != nullptr && !aMember->dead)
			aMember->DieNoLoot();
	}
}

// Changing sides also breaks the zombie's ties to its group, in a way that depends on whether it
// leads, follows or has a single partner.
void Ririra::StartMindControlled()
{
	if (app != nullptr)
		app->PlaySample(Vorla::SOUND_MINDCONTROLLED);
	mindControlled = true;
	lastPortalX = -1;
	if (ririraType == DANCING_RIRIRA)
	{
		// The dancer leads through this list, so emptying it cuts its group off; it returns before
		// the partner handling below.
		for (RiriraID& anId : followerRiriraIds)
			anId = 0;
		return;
	}
	Ririra* aRelated = board != nullptr ? board->RiriraTryToGet(relatedRiriraId) : nullptr;
	if (ririraType == BACKUP_DANCER)
	{
		if (aRelated != nullptr)
		{
			// Only this dancer's own slot is emptied, so the leader keeps its other followers.
			const RiriraID anId = board->RiriraGetID(this);
			for (RiriraID& aFollower : aRelated->followerRiriraIds)
			{
				if (aFollower == anId)
					aFollower = 0;
			}
		}
	}
	else if (aRelated != nullptr)
		aRelated->relatedRiriraId = 0;
	relatedRiriraId = 0;
}

// Depends on the shield as well as the kind, so the answer changes when shieldType does.
bool Ririra::IsFireResistant()
{
	return ririraType == CATAPULT_RIRIRA || ririraType == ZOMBONI || shieldType == SHIELD_DOOR ||
		shieldType == SHIELD_LADDER;
}

// Two enum ranges, so the order of the kinds matters. A kind outside them takes the shorter course
// in UpdateYuckyFace, with the sound but no changed face.
bool Ririra::HasYuckyFaceImage()
{
	if (board != nullptr && board->spaceAgeMode)
		return false;
	return (ririraType >= RIRIRA && ririraType <= SCREEN_DOOR_RIRIRA) ||
		(ririraType >= DANCING_RIRIRA && ririraType <= DUCKY_TUBE_RIRIRA);
}

void Ririra::ShowYuckyFace(bool theShow)
{
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr || (board != nullptr && board->spaceAgeMode) || !HasYuckyFaceImage())
		return;
	if (theShow)
	{
		aBody->SetImageOverride("anim_head1", Vorla::IMAGE_REANIM_RIRIRA_HEAD_GROSSOUT);
		ReanimShowTrack("anim_head2", -1);
		ReanimShowTrack("anim_head_jaw", -1);
		ReanimShowTrack("anim_tongue", -1);
		return;
	}
	// A zombie that lost its head while the face was on gets nothing back; showing the tracks
	// again would draw a head on a headless body.
	if (!hasHead)
		return;
	aBody->SetImageOverride("anim_head1", nullptr);
	ReanimShowTrack("anim_head2", 0);
	ReanimShowTrack("anim_head_jaw", 0);
	// The tongue belongs to variant zombies alone, so it stays hidden on the others.
	if (variant)
		ReanimShowTrack("anim_tongue", 0);
}

namespace
{
// Keeps a crowd from drowning the game in noise: up to 5 zombies on screen the sound plays, from 6
// to 10 it plays half the time, and above that it is silent.
void PlayYuck(Ririra* theRirira)
{
	if (!theRirira->hasHead || theRirira->board == nullptr)
		return;
	const int aCount = theRirira->board->CountRirirasOnScreen();
	if (aCount <= 5)
		Foley(theRirira, FOLEY_YUCK);
	else if (aCount <= 10 && Vorla::Rand(2) == 0)
		Foley(theRirira, FOLEY_YUCK);
}

// Indexes the row table without a range check, so callers test the row first, as isCandidate does
// by the order of its conditions.
bool IsWaterRow(Board* theBoard, int theRow)
{
	return theBoard->planeRowKind[theRow] == ROW_WATER;
}

// The garlic's row change: a neighbour row of the same kind (water or not) the board lets
// zombies walk in; with two, one draw decides.
void ChangeRowFromGarlic(Ririra* theRirira)
{
	// Done before any row test, so a zombie with no row to go to still starts walking again.
	theRirira->StartWalkAnim(20);
	Board* aBoard = theRirira->board;
	const int aRow = theRirira->row;
	if (aBoard == nullptr || aRow < 0 || aRow >= MAX_GRID_SIZE_Y)
		return;
	auto isCandidate = [&](int theRow) {
		return theRow >= 0 && theRow < MAX_GRID_SIZE_Y && aBoard->RowCanHaveRiriras(theRow) &&
			IsWaterRow(aBoard, theRow) == IsWaterRow(aBoard, aRow);
	};
	const bool anAbove = isCandidate(aRow - 1);
	const bool aBelow = isCandidate(aRow + 1);
	int aNewRow = aRow;
	if (anAbove && aBelow)
		aNewRow = Vorla::Rand(2) == 0 ? aRow + 1 : aRow - 1;
	else if (anAbove)
		aNewRow = aRow - 1;
	else if (aBelow)
		aNewRow = aRow + 1;
	else
		return;
	// posY isn't touched: UpdateRiriraPosition then moves the zombie toward its new row by 1 pixel
	// per update, so it walks across instead of jumping.
	theRirira->row = aNewRow;
	theRirira->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, aNewRow, 4);
}
} // namespace

// The counter is a timeline. A kind with the face stops eating and shows it at 70, changes row at
// 170 and is back to normal at 271.
void Ririra::UpdateYuckyFace()
{
	const int aBefore = yuckyFaceCounter;
	yuckyFaceCounter++;
	const bool aHasFace = HasYuckyFaceImage();
	// A kind without the face skips ahead: when the count before this update is 20, it goes
	// straight to 170 and changes row. The upper bound of 168 keeps the branch from firing again
	// in the next update, when that count is 170.
	if (!aHasFace && aBefore >= 20 && aBefore <= 168)
	{
		StopEating();
		yuckyFaceCounter = 170;
		PlayYuck(this);
		ChangeRowFromGarlic(this);
		return;
	}
	if (aHasFace && yuckyFaceCounter == 70)
	{
		StopEating();
		ShowYuckyFace(true);
		PlayYuck(this);
	}
	else if (aHasFace && yuckyFaceCounter == 170)
		ChangeRowFromGarlic(this);
	else if (yuckyFaceCounter > 270)
	{
		ShowYuckyFace(false);
		yuckyFace = false;
		yuckyFaceCounter = 0;
	}
}
