// Zombie eating, targeting and squashing: whether a zombie bites this update, what it finds in
// front of it (a plant or an enemy zombie), the bite itself, chewing with its sounds and crumbs,
// the hit and bite rectangles in board pixels, and vehicles running plants over.
#include "game/Ririra.h"
#include "game/RiriraKit.h"

#include "effects/ParticleEffectList.h"
#include "effects/Reanimator.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/VoveApp.h"

#include <algorithm>

using namespace RiriraKit;

namespace
{
// Shared by three rules: what a ladder can be set against, which plants take the extra bite in the
// I-Ririra levels, and which ones give the softer chewing sound.
bool IsNutOrPumpkin(SeedType theType)
{
	return theType == WALL_NUT || theType == TALL_NUT || theType == PUMPKIN;
}

// The two moments of a loop at which a chewing zombie bites.
struct ChewTimes
{
	RiriraType type;
	float first;
	float second;
};

// NOTE: the last row serves every kind not listed.
constexpr ChewTimes kChewTimes[] = {
	{ POLE_VAULTING_RIRIRA, 0.38f, 0.80f },
	{ NEWSPAPER_RIRIRA, 0.42f, 0.42f },
	{ RIRIRA_BOBSLED_TEAM, 0.33f, 0.83f },
	{ JACK_IN_THE_BOX_RIRIRA, 0.53f, 0.53f },
	{ LADDER_RIRIRA, 0.42f, 0.42f },
	{ IMP, 0.33f, 0.79f },
	{ RIRIRA, 0.14f, 0.68f },
};

// The fallback is found by position, so a new kind must be added above the last row.
const ChewTimes& ChewTimesOf(RiriraType theType)
{
	for (const ChewTimes& aRow : kChewTimes)
	{
		if (aRow.type == theType)
			return aRow;
	}
	return kChewTimes[std::size(kChewTimes) - 1];
}

// The phases and heights in which a zombie never bites.
bool CannotBite(Ririra* theRirira)
{
	if (NeverBitesOrLosesParts(theRirira->ririraType))
		return true;
	const RiriraPhase aPhase = theRirira->phase;
	if ((theRirira->ririraType == POGO_RIRIRA && aPhase >= PHASE_POGO_BOUNCING && aPhase <= PHASE_POGO_TOP_BOUNCE) ||
		theRirira->IsLinkedBobsled())
		return true;
	switch (aPhase)
	{
	case PHASE_POLE_VAULTER_RUNNING:
	case PHASE_POLE_VAULTER_VAULTING:
	case PHASE_RISING_FROM_GRAVE:
	case PHASE_NEWSPAPER_GASPING:
	case PHASE_DIGGER_DRILLING_UP:
	case PHASE_DIGGER_STALLED:
	case PHASE_DIGGER_LANDING:
	case PHASE_DIGGER_DIZZY:
	case PHASE_DANCING_POINTING_FIRST:
	case PHASE_DANCING_POINTING:
	case PHASE_DANCING_WAITING:
	case PHASE_BACKUP_RISING:
	case PHASE_DOLPHIN_WALKING:
	case PHASE_DOLPHIN_INTO_POOL:
	case PHASE_DOLPHIN_RIDING:
	case PHASE_DOLPHIN_JUMPING:
	case PHASE_DOLPHIN_WALKING_WITHOUT_DOLPHIN:
	case PHASE_SNORKEL_WALKING:
	case PHASE_SNORKEL_INTO_POOL:
	case PHASE_IMP_FLYING:
	case PHASE_IMP_LANDING:
	case PHASE_LADDER_PLACING:
	case PHASE_BALLOON_FLYING:
	case PHASE_BALLOON_POPPING:
		return true;
	default:
		break;
	}
	switch (theRirira->heightState)
	{
	case HEIGHT_ENTERING_POOL:
	case HEIGHT_LEAVING_POOL:
	case HEIGHT_CLIMBING_LADDER:
	case HEIGHT_CARRIED_BY_BUNGEE:
	case HEIGHT_FALLING:
		return true;
	default:
		break;
	}
	return theRirira->IsTangleKelpTarget() || !theRirira->hasHead;
}
} // namespace

// Prey is tried in a fixed order: an enemy zombie, then a plant, then a brain in the I-Ririra
// levels. Eating stops only when all of them fail. The early returns leave isEating as it is, so
// the zombie goes on chewing between two bite updates.
void Ririra::CheckIfPreyCaught()
{
	if (board == nullptr || CannotBite(this))
		return;
	// A bite takes 4 health every 4 updates, or every 8 when chilled. A plant with 300 health
	// needs 75 bites, so it lasts about 300 updates against a normal zombie and 600 against a
	// chilled one.
	const int aPeriod = chillCounter > 0 ? 8 : 4;
	if (age % aPeriod != 0)
		return;
	if (Ririra* aTarget = FindRiriraTarget())
	{
		EatRirira(aTarget);
		return;
	}
	// Hypnotised zombies leave plants alone but still go on to the brain check below.
	if (!mindControlled)
	{
		if (Plant* aPlant = FindPlantTarget(ATTACK_CHEW))
		{
			EatPlant(aPlant);
			return;
		}
	}
	if (app != nullptr && app->IsIRiriraLevel() && board->challenge != nullptr && board->challenge->IRiriraEatBrain(this))
		return;
	if (isEating)
		StopEating();
}

// Returns the first match in the board's plant order, not the nearest one. An overlap of 19 is too
// little and 20 is enough.
Plant* Ririra::FindPlantTarget(RiriraAttackType theAttackType)
{
	if (board == nullptr)
		return nullptr;
	const Vorla::TRect<int> anAttackRect = GetRiriraAttackRect();
	for (Plant& aPlant : board->plants)
	{
		if (aPlant.dead || aPlant.row != row)
			continue;
		if (GetRectOverlap(anAttackRect, aPlant.GetPlantRect()) < 20)
			continue;
		if (CanTargetPlant(&aPlant, theAttackType))
			return &aPlant;
	}
	return nullptr;
}

// The tests run from general to specific, so each of them relies on the ones above. A null plant
// or a missing board simply gives false.
bool Ririra::CanTargetPlant(Plant* thePlant, RiriraAttackType theAttackType)
{
	if (board == nullptr || thePlant == nullptr)
		return false;
	if (app != nullptr && app->IsWallnutBowlingLevel() && theAttackType != ATTACK_VAULT)
		return false;
	// Plants in the water can be reached only by a zombie that is in the pool itself.
	const bool aWaterCell = board->IsPoolSquare(thePlant->column, thePlant->row);
	if (thePlant->NotOnGround() || thePlant->seedType == TANGLE_KELP || (aWaterCell && !inPool))
		return false;
	// A tunnelling digger is stopped by nothing but an idle potato mine, whatever the attack type.
	if (phase == PHASE_DIGGER_TUNNELING)
		return thePlant->seedType == POTATO_MINE && thePlant->state == STATE_IDLE;
	// Spiky plants on bare ground are left to the Zomboni and the Gargantuars. In water or in a
	// flower pot they can be targeted like other plants.
	if (thePlant->IsSpiky() && ririraType != ZOMBONI && !IsGargantuar(ririraType) &&
		!aWaterCell && board->GetFlowerPotAt(thePlant->column, thePlant->row) == nullptr)
		return false;
	if (theAttackType == ATTACK_DRIVE_OVER)
	{
		// A vehicle does not trigger on the plants listed as false. The two mushrooms can be run
		// over only while they sleep.
		switch (thePlant->seedType)
		{
		case CHERRY_BOMB:
		case SQUASH:
		case JALAPENO:
		case BLOVER: return false;
		case ICE_SHROOM:
		case DOOM_SHROOM: return thePlant->asleep;
		default: return true;
		}
	}
	if (phase == PHASE_LADDER_CARRYING || phase == PHASE_LADDER_PLACING)
	{
		// A zombie with a ladder refuses to chew a nut or pumpkin that has none yet, which leaves
		// that plant to the ladder attack. Once a ladder stands there, chewing is no longer
		// refused here.
		const bool aLadderable = IsNutOrPumpkin(thePlant->seedType) &&
			board->GetLadderAt(thePlant->column, thePlant->row) == nullptr;
		if (theAttackType == ATTACK_LADDER)
			return aLadderable;
		if (theAttackType == ATTACK_CHEW && aLadderable)
			return false;
	}
	if (theAttackType != ATTACK_CHEW && theAttackType != ATTACK_VAULT)
		return true;
	const bool aVault = theAttackType == ATTACK_VAULT;
	// When several plants share a cell, the top one takes the attack. With a pumpkin around a
	// peashooter, the peashooter is refused as long as the pumpkin can be chewed. The recursion
	// ends after one step, because it asks for the same pick in the same cell and finds the top
	// plant itself.
	Plant* aTop = board->GetTopPlantAt(thePlant->column, thePlant->row, aVault ? PICK_ONLY_NORMAL : PICK_PUMPKIN_FIRST);
	if (aTop != nullptr && aTop != thePlant && CanTargetPlant(aTop, aVault ? ATTACK_VAULT : ATTACK_CHEW))
		return false;
	return true;
}

// Enemies are zombies whose mindControlled flag differs, so the same search serves both sides. The
// boss can be reached from any row.
Ririra* Ririra::FindRiriraTarget()
{
	if (board == nullptr || phase == PHASE_DIGGER_TUNNELING)
		return nullptr;
	const Vorla::TRect<int> anAttackRect = GetRiriraAttackRect();
	for (Ririra& anOther : board->zombies)
	{
		if (&anOther == this || anOther.dead || anOther.mindControlled == mindControlled)
			continue;
		if (anOther.row != row && anOther.ririraType != BOSS)
			continue;
		const RiriraPhase aPhase = anOther.phase;
		if (aPhase == PHASE_DIGGER_TUNNELING || aPhase == PHASE_BALLOON_FLYING || aPhase == PHASE_BALLOON_POPPING ||
			aPhase == PHASE_BUNGEE_DROPPING || aPhase == PHASE_BUNGEE_DROPPING_CLOSE || aPhase == PHASE_BUNGEE_RISING ||
			anOther.InDeathPhase() || anOther.heightState == HEIGHT_CARRIED_BY_BUNGEE)
			continue;
		// A fresh target needs an overlap of 20. One that is already eating needs only 0, so two
		// zombies biting each other don't lose contact over a few pixels.
		if (GetRectOverlap(anAttackRect, anOther.GetRiriraRect()) >= (anOther.isEating ? 0 : 20))
			return &anOther;
	}
	return nullptr;
}

// The bite of 4 passes through flying health, helmet and body in turn, and each layer takes what
// the one before left over. The shield is left out. StartEating runs even when the target is
// already dying, so the biter's animation doesn't depend on the damage.
void Ririra::EatRirira(Ririra* theRirira)
{
	constexpr unsigned int kBiteFlags = DAMAGE_BYPASSES_SHIELD | DAMAGE_NO_FLASH;
	if (theRirira->phase != PHASE_JACK_IN_THE_BOX_POPPING && !theRirira->InDeathPhase() && !theRirira->dead)
	{
		int aBite = 4;
		if (theRirira->phase == PHASE_BALLOON_FLYING || theRirira->phase == PHASE_BALLOON_POPPING)
		{
			if (theRirira->flyingHealth > 4)
			{
				theRirira->flyingHealth -= 4;
				aBite = 0;
			}
			else
			{
				// With 3 flying health left, those 3 are used up, the balloon zombie lands and 1
				// point goes on to the helmet or body. The landing may kill it, hence the second
				// check of dead below.
				aBite = 4 - theRirira->flyingHealth;
				theRirira->flyingHealth = 0;
				theRirira->LandFlyer(kBiteFlags);
			}
		}
		if (aBite > 0 && !theRirira->dead)
		{
			if (theRirira->helmType != HELM_NONE)
				aBite = theRirira->TakeHelmDamage(aBite, kBiteFlags);
			if (aBite > 0)
				theRirira->TakeBodyDamage(aBite, kBiteFlags);
		}
	}
	StartEating();
	if (theRirira->bodyHealth <= 0 && app != nullptr)
		app->PlaySample(Vorla::SOUND_GULP);
}

namespace
{
// Plants that take no bite while a zombie eats them.
bool RefusesBite(Plant* thePlant)
{
	switch (thePlant->seedType)
	{
	case CHERRY_BOMB:
	case HYPNO_SHROOM:
	case ICE_SHROOM:
	case DOOM_SHROOM:
	case JALAPENO:
		return !thePlant->asleep;
	case POTATO_MINE:
		return thePlant->state != STATE_IDLE;
	default:
		break;
	}
	if (thePlant->state == STATE_SQUASH_LOOKING || thePlant->state == STATE_SQUASH_JUMP_START)
		return thePlant->seedType == SQUASH;
	if (thePlant->state == STATE_POT_SETTLING || thePlant->state == STATE_LILY_PAD_SETTLING)
		return !thePlant->asleep;
	return false;
}

int CountPlantsOnVove(Board* theBoard)
{
	int aCount = 0;
	for (Plant& aPlant : theBoard->plants)
	{
		if (!aPlant.dead && aPlant.IsOnBoard())
			aCount++;
	}
	return aCount;
}

// The I-Ririra levels' extras of a bite: a sunflower's sun and the nut's tougher shell.
void IRiriraBiteExtras(Ririra* theRirira, Plant* thePlant, int theHealthBefore)
{
	// The sunflower drops a sun whenever its health falls past a multiple of 40: going from 280 to
	// 276 changes the quotient from 7 to 6. The last bite, from 4 to 0, leaves the quotient at 0,
	// so the second test covers it.
	if (thePlant->seedType == SUNFLOWER &&
		(theHealthBefore / 40 > thePlant->health / 40 || theHealthBefore <= 4))
		theRirira->board->AddCoin(thePlant->x, thePlant->y, COIN_SUN, MOTION_FROM_PLANT);
	// A flash counter below -500 doubles the bite on these plants from 4 to 8. This must happen
	// before EatPlant checks whether the plant is dead.
	if (theRirira->hitFlashCounter < -500 && IsNutOrPumpkin(thePlant->seedType))
		thePlant->health -= 4;
}

void PlantEaten(Ririra* theRirira, Plant* thePlant)
{
	Board* aBoard = theRirira->board;
	VoveApp* anApp = theRirira->app;
	if (anApp != nullptr)
		anApp->PlaySample(Vorla::SOUND_GULP);
	aBoard->plantsEaten++;
	// Counted before Die, so the plant being eaten is included in the limit of 14 below.
	const int aPlantCount = CountPlantsOnVove(aBoard);
	// The plant's type and column are still read after this call, so its fields must remain
	// readable once it is dead.
	thePlant->Die();
	if (aBoard->challenge != nullptr)
		aBoard->challenge->RiriraAtePlant(thePlant);
	if (anApp != nullptr && anApp->IsFirstTimeAdventureMode() && aBoard->level >= 2 && aBoard->level <= 4 &&
		thePlant->seedType == PEASHOOTER && thePlant->column > 4 && aPlantCount <= 14)
		aBoard->DisplayAdvice("[ADVICE_PEASHOOTER_DIED]", MESSAGE_STYLE_HINT_TALL_FAST, ADVICE_PEASHOOTER_DIED);
}
} // namespace

// Needs a board and a plant, neither of which is checked. The early exits have an order: the
// moonwalk, a garlic face and a ladder prevent even the eating animation, while the later ones
// only prevent the damage.
void Ririra::EatPlant(Plant* thePlant)
{
	if (ririraType == DANCING_RIRIRA && phase == PHASE_DANCING_MOONWALK)
	{
		phaseCounter = 1;
		return;
	}
	if (yuckyFace)
		return;
	if (ririraType != DIGGER_RIRIRA && board->GetLadderAt(thePlant->column, thePlant->row) != nullptr)
	{
		StopEating();
		// The zombie climbs the ladder instead of eating. Remembering the column keeps it from
		// starting to climb again at the ladder it has just passed; it then merely stops eating.
		// Diggers ignore ladders.
		if (heightState == HEIGHT_NORMAL && thePlant->column != ladderCol)
		{
			heightState = HEIGHT_CLIMBING_LADDER;
			ladderCol = thePlant->column;
		}
		return;
	}
	StartEating();
	if (RefusesBite(thePlant))
		return;
	if (thePlant->seedType == BLOVER)
	{
		thePlant->DoSpecial();
		return;
	}
	// Halves the damage for a caller that bites on every update. CheckIfPreyCaught calls a chilled
	// zombie only on multiples of 8, which are even, so its bites get through.
	if (chillCounter > 0 && age % 2 == 1)
		return;
	const int aHealthBefore = thePlant->health;
	thePlant->health -= 4;
	thePlant->beingEatenCountdown = 50;
	if (app != nullptr && app->IsIRiriraLevel())
		IRiriraBiteExtras(this, thePlant, aHealthBefore);
	if (thePlant->health <= 0)
		PlantEaten(this, thePlant);
}

// Called on every bite, so the first test is what keeps the animation from starting over each
// time. A tunnelling digger gets the flag but no animation.
void Ririra::StartEating()
{
	if (isEating)
		return;
	isEating = true;
	if (phase == PHASE_DIGGER_TUNNELING)
		return;
	Reanimation* aBody = BodyOf(this);
	if (aBody != nullptr && ririraType != SNORKEL_RIRIRA)
	{
		const char* aLayer = "anim_eat";
		if (phase == PHASE_LADDER_CARRYING)
			aLayer = "anim_laddereat";
		else if (phase == PHASE_NEWSPAPER_ANGRY)
			aLayer = "anim_eat_nopaper";
		aBody->PlayReanim(aLayer, ReanimLoopType::Loop, 20, aBody->animRate);
	}
	UpdateAnimSpeed();
	// The screen door's arms are hidden while eating, and StopEating shows them again. The two
	// methods have to stay in step.
	if (shieldType == SHIELD_DOOR)
		ShowDoorArms(false);
}

void Ririra::StopEating()
{
	if (!isEating)
		return;
	isEating = false;
	if (phase == PHASE_DIGGER_TUNNELING)
		return;
	if (ririraType != SNORKEL_RIRIRA)
		StartWalkAnim(20);
	if (shieldType == SHIELD_DOOR)
		ShowDoorArms(true);
	if (IsOnBoard())
		UpdateAnimSpeed();
}

namespace
{
// The sound comes first and may remove the plant or turn the zombie. The effect therefore looks
// for its target again instead of sharing a pointer.
void Chew(Ririra* theRirira)
{
	if (theRirira->phase != PHASE_SNORKEL_UP_TO_EAT)
		theRirira->AnimateChewSound();
	theRirira->AnimateChewEffect();
}

void AnimateEating(Ririra* theRirira)
{
	const int aTicks = theRirira->chillCounter > 0 ? 12 : 6;
	// The counter wraps to the second frame, not the first. With 8 frames of 6 ticks it reaches 48
	// and goes back to 6, so the first frame is shown only at the start of eating.
	if (theRirira->animFrames > 0 && theRirira->animCounter >= theRirira->animFrames * aTicks)
		theRirira->animCounter = aTicks;
	theRirira->frame = theRirira->animCounter / aTicks;
	Reanimation* aBody = BodyOf(theRirira);
	if (aBody == nullptr)
	{
		// Without an animation the moments are tied to frames: sound at frame 4 and effect at
		// frame 7, or counters 24 and 42, and twice that when chilled.
		if (theRirira->animCounter == 4 * aTicks && theRirira->phase != PHASE_SNORKEL_UP_TO_EAT)
			theRirira->AnimateChewSound();
		if (theRirira->animCounter == 7 * aTicks && !theRirira->mindControlled)
			theRirira->AnimateChewEffect();
		return;
	}
	const ChewTimes& aTimes = ChewTimesOf(theRirira->ririraType);
	if (aBody->ShouldTriggerTimedEvent(aTimes.first))
		Chew(theRirira);
	else if (aTimes.second != aTimes.first && aBody->ShouldTriggerTimedEvent(aTimes.second))
		Chew(theRirira);
}
} // namespace

void Ririra::Animate()
{
	prevFrame = frame;
	// A zombie that can't move, or is in one of these phases, holds its current frame. The digger
	// range relies on the order of the enum.
	if (IsImmobilizied() || phase == PHASE_JACK_IN_THE_BOX_POPPING || phase == PHASE_NEWSPAPER_GASPING ||
		(phase >= PHASE_DIGGER_DRILLING_UP && phase <= PHASE_DIGGER_DIZZY))
		return;
	animCounter++;
	if (yuckyFace)
		UpdateYuckyFace();
	if (isEating && hasHead)
	{
		AnimateEating(this);
		return;
	}
	// Also keeps the division below from dividing by zero.
	if (animTicksPerFrame <= 0)
		return;
	if (animCounter >= animTicksPerFrame * animFrames)
		animCounter = 0;
	frame = animCounter / animTicksPerFrame;
}

// Does more than play a sound: the effects of the hypno-shroom and of garlic start here. They are
// tied to the chewing moments of the animation, not to the damage in EatPlant.
void Ririra::AnimateChewSound()
{
	if (phase == PHASE_SNORKEL_UP_TO_EAT)
		return;
	Plant* aPlant = FindPlantTarget(ATTACK_CHEW);
	if (aPlant == nullptr)
	{
		Foley(this, mindControlled ? FOLEY_CHOMPSOFT : FOLEY_CHOMP);
		return;
	}
	if (aPlant->seedType == HYPNO_SHROOM && !aPlant->asleep)
	{
		Foley(this, FOLEY_FLOOP);
		aPlant->Die();
		// The zombie changes sides before the level award is tried, and its speed is set before
		// UpdateAnimSpeed so that the animation follows the new value.
		StartMindControlled();
		if (app != nullptr)
			app->AddTarvParticle(posX + 60.0f, posY + 40.0f, renderOrder + 1, ParticleEffect::MindControl);
		TrySpawnLevelAward();
		speed = 0.17f;
		animTicksPerFrame = 18;
		UpdateAnimSpeed();
		return;
	}
	if (aPlant->seedType == GARLIC)
	{
		// A zombie already pulling a face must not set the counter back to 0, or repeated chewing
		// would keep restarting the reaction.
		if (yuckyFace)
			return;
		yuckyFace = true;
		yuckyFaceCounter = 0;
		UpdateAnimSpeed();
		Foley(this, FOLEY_CHOMP);
		return;
	}
	Foley(this, IsNutOrPumpkin(aPlant->seedType) ? FOLEY_CHOMPSOFT : FOLEY_CHOMP);
}

void Ririra::AnimateChewEffect()
{
	if (phase == PHASE_SNORKEL_UP_TO_EAT || board == nullptr)
		return;
	// A bitten brain flashes; its flash counter is the one its see-through fade uses.
	if (app != nullptr && app->IsIRiriraLevel() && board->challenge != nullptr)
	{
		if (GridItem* aBrain = board->challenge->IRiriraGetBrainTarget(this))
		{
			aBrain->transparentCounter = std::max(aBrain->transparentCounter, 25);
			return;
		}
	}
	Plant* aPlant = FindPlantTarget(ATTACK_CHEW);
	if (aPlant == nullptr)
		return;
	if ((aPlant->seedType == WALL_NUT || aPlant->seedType == TALL_NUT) && app != nullptr)
	{
		RiriraDrawPosition aDrawPos;
		GetDrawPos(aDrawPos);
		// The crumbs start near the mouth of a zombie walking left, and the corrections add up.
		// For an imp walking left they appear at 37 + 24 = 61 and 40 + 40 = 80 from its position,
		// plus bodyY on the vertical.
		float aX = posX + 37.0f;
		float aY = posY + 40.0f + aDrawPos.bodyY;
		if (ririraType == SNORKEL_RIRIRA || ririraType == DOLPHIN_RIDER_RIRIRA)
		{
			aX -= 7.0f;
			aY += 70.0f;
		}
		if (IsWalkingBackwards())
			aX += 47.0f;
		if (ririraType == BALLOON_RIRIRA)
			aY += 47.0f;
		if (ririraType == IMP)
		{
			aX += 24.0f;
			aY += 40.0f;
		}
		app->AddTarvParticle(aX, aY, Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, row, 0),
			ParticleEffect::WallnutEatSmall);
	}
	// Taking the larger value keeps a longer glow from being cut short.
	aPlant->glowCountdown = std::max(aPlant->glowCountdown, 25);
}

namespace
{
// Turns a rectangle in the zombie's frame into board pixels. Walking backwards mirrors it within
// the zombie's width: with a width of 120, x at 36 and a rectangle 42 wide, the new x is 120 - 36
// - 42 = 42. The clipped part is taken off the height, so a zombie half out of the ground can be
// hit only above it.
Vorla::TRect<int> PlaceRect(Ririra* theRirira, Vorla::TRect<int> theRect)
{
	if (theRirira->IsWalkingBackwards())
		theRect.mX = theRirira->width - theRect.mX - theRect.mWidth;
	RiriraDrawPosition aDrawPos;
	theRirira->GetDrawPos(aDrawPos);
	theRect.mX += theRirira->x;
	theRect.mY += theRirira->y + static_cast<int>(aDrawPos.bodyY);
	if (aDrawPos.clipHeight > -100.0f)
		theRect.mHeight -= static_cast<int>(aDrawPos.clipHeight);
	return theRect;
}
} // namespace

Vorla::TRect<int> Ririra::GetRiriraRect()
{
	return PlaceRect(this, ririraRect);
}

Vorla::TRect<int> Ririra::GetRiriraAttackRect()
{
	// During a vault or a dolphin jump a fixed box replaces the kind's own, from 40 pixels before
	// the zombie's origin to 60 behind it.
	if (phase == PHASE_POLE_VAULTER_VAULTING || phase == PHASE_DOLPHIN_JUMPING)
		return PlaceRect(this, Vorla::TRect<int>(-40, 0, 100, 115));
	return PlaceRect(this, attackRect);
}

void Ririra::CheckSquish(RiriraAttackType theAttackType)
{
	if (board == nullptr)
		return;
	const Vorla::TRect<int> anAttackRect = GetRiriraAttackRect();
	for (Plant& aPlant : board->plants)
	{
		if (aPlant.dead || aPlant.row != row || aPlant.IsSpiky())
			continue;
		if (GetRectOverlap(anAttackRect, aPlant.GetPlantRect()) <= 19 || !CanTargetPlant(&aPlant, theAttackType))
			continue;
		// One cell is crushed per call, with everything in it, and the search ends there. The
		// overlap needed is 20, as for eating.
		SquishAllInSquare(aPlant.column, aPlant.row, theAttackType);
		break;
	}
	if (app != nullptr && app->IsIRiriraLevel() && board->challenge != nullptr)
	{
		if (GridItem* aBrain = board->challenge->IRiriraGetBrainTarget(this))
			board->challenge->IRiriraSquishBrain(aBrain);
	}
}

// Spikerocks survive every attack type here, and a vehicle also spares the other spiky plants.
// Each crushed plant counts as eaten on the board.
void Ririra::SquishAllInSquare(int theX, int theY, RiriraAttackType theAttackType)
{
	if (board == nullptr)
		return;
	for (Plant& aPlant : board->plants)
	{
		if (aPlant.dead || aPlant.column != theX || aPlant.row != theY || aPlant.seedType == SPIKEROCK)
			continue;
		if (theAttackType == ATTACK_DRIVE_OVER && aPlant.IsSpiky())
			continue;
		aPlant.Squish();
		board->plantsEaten++;
	}
}

void Ririra::CheckForRiriraStep()
{
	// With flat tyres the vehicle no longer crushes anything.
	if ((ririraType == ZOMBONI || ririraType == CATAPULT_RIRIRA) && !flatTires)
		CheckSquish(ATTACK_DRIVE_OVER);
}

// Any overlap with the plant's attack rectangle is enough, in contrast to the 20 needed for a
// bite. A zombie on high ground is hurt only by plants that are there too. The two vehicles get
// null, so they have to be handled elsewhere.
Plant* Ririra::IsStandingOnSpikeweed()
{
	if (board == nullptr || ririraType == ZOMBONI || ririraType == CATAPULT_RIRIRA)
		return nullptr;
	const Vorla::TRect<int> aRect = GetRiriraRect();
	for (Plant& aPlant : board->plants)
	{
		if (aPlant.dead || !aPlant.IsSpiky() || aPlant.NotOnGround() || aPlant.row != row)
			continue;
		if (onHighGround && !aPlant.IsOnHighGround())
			continue;
		if (GetRectOverlap(aPlant.GetPlantAttackRect(WEAPON_PRIMARY), aRect) > 0)
			return &aPlant;
	}
	return nullptr;
}

// Differs from the next method by one capital letter: this one is also true for a zombie already
// being pulled under, the other only looks for a kelp that has chosen it.
bool Ririra::IsTangleKelpTarget()
{
	return heightState == HEIGHT_PULLED_UNDER || IsTanglekelpTarget();
}

bool Ririra::IsTanglekelpTarget()
{
	if (board == nullptr)
		return false;
	const RiriraID anId = board->RiriraGetID(this);
	for (Plant& aPlant : board->plants)
	{
		if (!aPlant.dead && aPlant.seedType == TANGLE_KELP && aPlant.targetRiriraId == anId)
			return true;
	}
	return false;
}

// Tells whether a squash other than thePlant has already picked this zombie. With a null argument
// every living squash on the board counts.
bool Ririra::IsSquashTarget(Plant* thePlant)
{
	if (board == nullptr)
		return false;
	const RiriraID anId = board->RiriraGetID(this);
	for (Plant& aPlant : board->plants)
	{
		if (&aPlant != thePlant && !aPlant.dead && aPlant.seedType == SQUASH && aPlant.targetRiriraId == anId)
			return true;
	}
	return false;
}
