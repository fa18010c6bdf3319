// The zombies that jump the first plant in their way: the pole vaulter (one vault with its pole),
// the pogo zombie (bouncing on its stick, a high bounce before each jump) and the dolphin rider
// (it jumps its dolphin into the pool and over the first plant in the water). A tall-nut stops
// each of them in mid-jump.
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/RiriraKit.h"
#include "game/VoveApp.h"

#include <algorithm>

using namespace RiriraKit;

namespace
{
// Without a body the time reads as 0, so the tall-nut window in PoleVaulterVault, which starts
// above 0.6, is never met.
float AnimTime(Ririra* theRirira)
{
	Reanimation* aBody = BodyOf(theRirira);
	return aBody != nullptr ? aBody->animTime : 0.0f;
}

// Returns null when there is no effect system, so a caller that uses the result has to test it, as
// PogoBreak does.
TarvParticleSystem* Particle(Ririra* theRirira, float theX, float theY, int theRenderOrder, ParticleEffect theEffect)
{
	if (theRirira->app == nullptr || theRirira->app->effectSystem == nullptr)
		return nullptr;
	return theRirira->app->AddTarvParticle(theX, theY, theRenderOrder, theEffect);
}

// The thud of a jump stopped by a tall-nut.
void TallNutBonk(Ririra* theRirira, Plant* theNut)
{
	// Gives only the sound and the particles. Stopping the jump, with its position, height state
	// and phase, is left to each caller.
	Foley(theRirira, FOLEY_BONK);
	Particle(theRirira, static_cast<float>(theNut->x + 60), static_cast<float>(theNut->y - 20),
		theRirira->renderOrder + 1, ParticleEffect::TallNutBlock);
}

// The splash of the dolphin entering the water, its animation at (theX, theY), the drops at
// (theDropX, theDropY).
void DolphinSplash(Ririra* theRirira, int theX, int theY, int theDropX, int theDropY)
{
	VoveApp* anApp = theRirira->app;
	if (anApp != nullptr && anApp->effectSystem != nullptr)
	{
		Reanimation* aSplash = anApp->AddReanimation(static_cast<float>(theX), static_cast<float>(theY),
			theRirira->renderOrder + 1, ReanimationType::splash);
		if (aSplash != nullptr)
			aSplash->OverrideScale(1.2f, 0.8f);
		anApp->AddTarvParticle(static_cast<float>(theDropX), static_cast<float>(theDropY), theRirira->renderOrder + 1,
			ParticleEffect::PlantingPool);
	}
	// Stands outside the effect check, so the sound is asked for even when no splash can be drawn.
	Foley(theRirira, FOLEY_RIRIRA_ENTERING_WATER);
}

// Shared end of a finished vault and a blocked one. The caller must set posX first, because x is
// copied from it here: a posX of 400.7 gives an x of 400.
void EndVault(Ririra* theRirira)
{
	theRirira->phase = PHASE_POLE_VAULTER_WALKING;
	theRirira->attackRect = Vorla::TRect<int>(50, 0, 20, 115);
	theRirira->x = static_cast<int>(theRirira->posX);
	theRirira->StartWalkAnim(0);
}

void StartVault(Ririra* theRirira, Plant* thePlant)
{
	theRirira->phase = PHASE_POLE_VAULTER_VAULTING;
	// Must come before the duration is worked out, since frameCount and animRate are read back
	// from the body once the jump animation is playing.
	theRirira->PlayRiriraReanim("anim_jump", ReanimLoopType::OnceAndHold, 20, 24.0f);
	theRirira->hasObject = false;
	Reanimation* aBody = BodyOf(theRirira);
	// The jump's length in updates; a jump layer without frames takes none and covers no ground.
	const float aDuration = aBody != nullptr && aBody->animRate > 0.0f ?
		static_cast<float>(aBody->frameCount) / aBody->animRate * 100.0f : 0.0f;
	const bool aBowling = theRirira->app != nullptr && theRirira->app->IsWallnutBowlingLevel();
	// With zero speed the zombie jumps on the spot and gains its ground only from the 150 pixel
	// shift at the end of the vault. The first test also keeps the division below from dividing by
	// zero.
	if (aDuration <= 0.0f || aBowling)
		theRirira->speed = 0.0f;
	else
		theRirira->speed = static_cast<float>(theRirira->x - thePlant->x - 80) / aDuration;
}

void PoleVaulterRun(Ririra* theRirira)
{
	if (!theRirira->hasHead || theRirira->heightState != HEIGHT_NORMAL || theRirira->board == nullptr)
		return;
	Board* aBoard = theRirira->board;
	if (Plant* aPlant = theRirira->FindPlantTarget(ATTACK_VAULT))
	{
		// A plant with a ladder on its cell never starts a vault. The branch returns even when the
		// climb can't begin yet, so the pole is kept while the zombie moves on.
		if (aBoard->GetLadderAt(aPlant->column, aPlant->row) == nullptr)
		{
			StartVault(theRirira, aPlant);
			return;
		}
		// A ladder on the plant's cell: climb it instead of vaulting.
		if (theRirira->posX < static_cast<float>(aBoard->GridToPixelX(aPlant->column, aPlant->row) + 40) &&
			theRirira->ladderCol != aPlant->column)
		{
			theRirira->heightState = HEIGHT_CLIMBING_LADDER;
			// Remembering the column keeps the zombie from starting up the same ladder again.
			theRirira->ladderCol = aPlant->column;
		}
		return;
	}
	// With no plant to vault but a brain in reach, the runner changes to walking. That phase is
	// not handled by UpdateRiriraPolevaulter, so it will not vault afterwards.
	if (theRirira->app != nullptr && theRirira->app->IsIRiriraLevel() && aBoard->challenge != nullptr &&
		aBoard->challenge->IRiriraGetBrainTarget(theRirira) != nullptr)
	{
		theRirira->phase = PHASE_POLE_VAULTER_WALKING;
		theRirira->StartWalkAnim(0);
	}
}

void PoleVaulterVault(Ririra* theRirira)
{
	const float aTime = AnimTime(theRirira);
	// The target is looked up again on each update, so the plant that stops the jump need not be
	// the one that started it.
	Plant* aPlant = theRirira->FindPlantTarget(ATTACK_VAULT);
	if (aTime > 0.6f && aTime <= 0.7f && aPlant != nullptr && aPlant->seedType == TALL_NUT)
	{
		TallNutBonk(theRirira, aPlant);
		theRirira->posX = static_cast<float>(aPlant->x);
		theRirira->posY -= 30.0f;
		// The zombie is put at the nut, 30 pixels up, and left to fall. EndVault comes last so
		// that x picks up the new posX.
		theRirira->heightState = HEIGHT_FALLING;
		EndVault(theRirira);
		return;
	}
	if (LoopDone(theRirira))
	{
		// The jump animation carries the body forward while posX moves only by speed. This shift
		// brings posX to where the body lands, just as the walking animation takes over.
		theRirira->posX -= 150.0f;
		EndVault(theRirira);
		return;
	}
	if (Crosses(theRirira, 0.2f))
		Foley(theRirira, FOLEY_GRASSSTEP);
	if (Crosses(theRirira, 0.4f))
		Foley(theRirira, FOLEY_POLEVAULT);
	// The body follows the ground under the point it is jumping over.
	const float aPosX = theRirira->posX;
	// posX is moved only for the ground lookup and then put back. With posX 500 and the animation
	// at 0.4, the ground is taken at 440.
	theRirira->posX = aPosX - 150.0f * aTime;
	const float aGround = theRirira->GetPosYBasedOnRow(theRirira->row);
	theRirira->posX = aPosX;
	theRirira->posY = aGround;
}

// Used both with the dolphin and without it. A rider that returns to PHASE_DOLPHIN_WALKING here is
// at x 10 or less, far from the 701 to 720 range that would send it into the pool again.
void DolphinLeaveWater(Ririra* theRirira, RiriraPhase thePhase, const char* theAnim)
{
	theRirira->phase = thePhase;
	theRirira->altitude = -40.0f;
	theRirira->heightState = HEIGHT_LEAVING_POOL;
	theRirira->PoolSplash(false);
	theRirira->PlayRiriraReanim(theAnim, ReanimLoopType::Loop, 0, 0.0f);
	theRirira->PickRandomSpeed();
}

// Position and altitude are not touched, so both callers in DolphinJump set them before the call.
void DolphinLand(Ririra* theRirira)
{
	theRirira->phase = PHASE_DOLPHIN_WALKING_IN_POOL;
	theRirira->ririraRect = Vorla::TRect<int>(20, 0, 42, 115);
	theRirira->attackRect = Vorla::TRect<int>(30, 0, 30, 115);
	theRirira->StartWalkAnim(0);
}

void DolphinJump(Ririra* theRirira)
{
	// Rises evenly from 0 to 10 as phaseCounter runs from 120 down to 0; at 60 the altitude is 5.
	theRirira->altitude = TarvAnimateCurveFloat(120, 0, theRirira->phaseCounter, 0.0f, 10.0f, TarvCurves::Linear);
	if (Crosses(theRirira, 0.3f))
	{
		Plant* aPlant = theRirira->FindPlantTarget(ATTACK_VAULT);
		if (aPlant != nullptr && aPlant->seedType == TALL_NUT)
		{
			TallNutBonk(theRirira, aPlant);
			theRirira->heightState = HEIGHT_FALLING;
			theRirira->posX = static_cast<float>(aPlant->x + 25);
			theRirira->altitude = 30.0f;
			DolphinLand(theRirira);
			return;
		}
	}
	if (Crosses(theRirira, 0.49f))
	{
		DolphinSplash(theRirira, theRirira->x - 63, theRirira->y + 73, theRirira->x - 26, theRirira->y + 115);
		// Forward speed ends at the splash; the remaining distance is made up by the 94 pixel
		// shift when the animation is done.
		theRirira->speed = 0.0f;
	}
	if (LoopDone(theRirira))
	{
		theRirira->posX -= 94.0f;
		theRirira->altitude = 0.0f;
		DolphinLand(theRirira);
	}
}
} // namespace

// Handles one phase per update, so a vault started by PoleVaulterRun gets its first
// PoleVaulterVault step on the next update.
void Ririra::UpdateRiriraPolevaulter()
{
	if (phase == PHASE_POLE_VAULTER_RUNNING)
		PoleVaulterRun(this);
	else if (phase == PHASE_POLE_VAULTER_VAULTING)
		PoleVaulterVault(this);
}

bool Ririra::IsBouncingPogo()
{
	// Depends on the order of the enum: the high bounce and jump-over phases must lie between
	// these two, or UpdateRiriraPogo would return before handling them.
	return phase >= PHASE_POGO_BOUNCING && phase <= PHASE_POGO_TOP_BOUNCE;
}

void Ririra::UpdateRiriraPogo()
{
	if (IsDeadOrDying() || IsImmobilizied() || !IsBouncingPogo() || heightState == HEIGHT_ENTERING_CHIMNEY)
		return;
	// The peak depends on the phase: 49 for a plain bounce, 59 for the high bounce before a jump,
	// 99 for the jump over a plant.
	const float aPeak = phase == PHASE_POGO_JUMP_OVER ? 99.0f : phase == PHASE_POGO_HIGH_BOUNCE ? 59.0f : 49.0f;
	altitude = TarvAnimateCurveFloat(80, 0, phaseCounter, 9.0f, aPeak, TarvCurves::BounceSlowMiddle);
	frame = std::clamp(static_cast<int>(3.0f - altitude / 3.0f), 0, 3);
	// The stick animation is restarted shortly before landing, plays once and then holds its last
	// frame until the next landing.
	if (phaseCounter == 7)
	{
		if (Reanimation* aBody = BodyOf(this))
		{
			aBody->animTime = 0.0f;
			aBody->loopType = ReanimLoopType::OnceAndHold;
			aBody->loopCount = 0;
		}
	}
	else if (phaseCounter == 5 && IsOnBoard())
		Foley(this, FOLEY_POGO_RIRIRA);

	// Steps up or down high ground are taken in one bounce.
	if (heightState == HEIGHT_CLIMBING_HIGH_GROUND)
		heightState = HEIGHT_NORMAL;
	else if (heightState == HEIGHT_DESCENDING_HIGH_GROUND)
	{
		heightState = HEIGHT_NORMAL;
		// Cleared before the test below, so the extra height is gone in the same update.
		onHighGround = false;
	}
	// The altitude is computed afresh from the curve on each update, so these 30 pixels don't add
	// up.
	if (onHighGround)
		altitude += 30.0f;

	// Ten updates into the 80 of the jump, a tall-nut still in reach breaks the stick. The return
	// then skips the landing code, which would put the zombie back into a pogo phase.
	if (phase == PHASE_POGO_JUMP_OVER && phaseCounter == 70)
	{
		Plant* aPlant = FindPlantTarget(ATTACK_VAULT);
		if (aPlant != nullptr && aPlant->seedType == TALL_NUT)
		{
			TallNutBonk(this, aPlant);
			if (hasObject)
			{
				PogoBreak(0);
				return;
			}
		}
	}
	if (phaseCounter != 0)
		return;
	// The next bounce is chosen at landing. With no plant it is a plain one; with a plant it is
	// first a high bounce on the spot, then a jump over. A plant still in reach after the jump
	// starts the pair again.
	Plant* aPlant = IsOnBoard() ? FindPlantTarget(ATTACK_VAULT) : nullptr;
	phaseCounter = 80;
	if (aPlant == nullptr)
	{
		phase = PHASE_POGO_BOUNCING;
		PickRandomSpeed();
	}
	else if (phase == PHASE_POGO_HIGH_BOUNCE)
	{
		phase = PHASE_POGO_JUMP_OVER;
		// Spreads the distance over the 80 updates of the jump so that it ends 60 pixels left of
		// the plant. With x 400 and the plant at 360, the speed is 100 / 80 = 1.25, which leads to
		// 300.
		speed = static_cast<float>(x - aPlant->x + 60) / 80.0f;
	}
	else
	{
		phase = PHASE_POGO_HIGH_BOUNCE;
		speed = 0.0f;
	}
}

void Ririra::PogoBreak(unsigned int theDamageFlags)
{
	// hasObject is cleared below, so a second call does nothing.
	if (!hasObject)
		return;
	if ((theDamageFlags & DAMAGE_NO_FLY_OFF) == 0)
	{
		float aStickX = 0.0f;
		float aStickY = 0.0f;
		// Read before StartWalkAnim replaces the pogo animation, while the stick's track still
		// shows where the stick is.
		GetTrackPosition("Ririra_pogo_stick", aStickX, aStickY);
		if (TarvParticleSystem* aSystem = Particle(this, aStickX, aStickY + 30.0f, renderOrder + 1, ParticleEffect::RiriraPogo))
			OverrideParticleScale(aSystem);
	}
	heightState = HEIGHT_FALLING;
	phase = PHASE_RIRIRA_NORMAL;
	StartWalkAnim(0);
	shieldType = SHIELD_NONE;
	shieldHealth = 0;
	hasObject = false;
	ririraRect = Vorla::TRect<int>(36, 17, 42, 115);
	attackRect = Vorla::TRect<int>(20, 17, 50, 115);
}

// The phases run from walking to entering the pool, riding, jumping and then walking in the pool
// without the dolphin. A rider that meets no plant skips the last two and leaves the water still
// riding.
void Ririra::UpdateRiriraDolphinRider()
{
	if (IsTangleKelpTarget())
		return;
	switch (phase)
	{
	case PHASE_DOLPHIN_WALKING:
		// The jump starts only within this narrow strip, and only while the zombie is walking
		// forwards.
		if (!inPool && !IsWalkingBackwards() && x > 700 && x <= 720)
		{
			phase = PHASE_DOLPHIN_INTO_POOL;
			PlayRiriraReanim("anim_jumpinpool", ReanimLoopType::OnceAndHold, 20, 16.0f);
		}
		break;
	case PHASE_DOLPHIN_INTO_POOL:
		if (Crosses(this, 0.56f))
			DolphinSplash(this, x - 83, y + 73, x - 46, y + 115);
		if (LoopDone(this))
		{
			phase = PHASE_DOLPHIN_RIDING;
			inPool = true;
			// Moves the position to where the jump animation has carried the body, as at the end
			// of a vault.
			posX -= 70.0f;
			attackRect = Vorla::TRect<int>(-29, 0, 70, 115);
			PlayRiriraReanim("anim_ride", ReanimLoopType::LoopFullLastFrame, 0, 12.0f);
		}
		break;
	case PHASE_DOLPHIN_RIDING:
		// A rider without its head no longer jumps; it rides on until it reaches the left end.
		if (hasHead && FindPlantTarget(ATTACK_VAULT) != nullptr)
		{
			Foley(this, FOLEY_DOLPHIN_BEFORE_JUMPING);
			Foley(this, FOLEY_PLANT_WATER);
			speed = 0.5f;
			phase = PHASE_DOLPHIN_JUMPING;
			// Starts the countdown that DolphinJump turns into altitude.
			phaseCounter = 120;
			PlayRiriraReanim("anim_dolphinjump", ReanimLoopType::OnceAndHold, 0, 10.0f);
		}
		else if (x <= 10)
			DolphinLeaveWater(this, PHASE_DOLPHIN_WALKING, "anim_walkdolphin");
		break;
	case PHASE_DOLPHIN_JUMPING:
		DolphinJump(this);
		break;
	case PHASE_DOLPHIN_WALKING_IN_POOL:
		// The walker can leave at either end: at x 10 or less going forwards, or beyond 680 when
		// walking backwards.
		if ((!IsWalkingBackwards() && x <= 10) || (IsWalkingBackwards() && x > 680))
			DolphinLeaveWater(this, PHASE_DOLPHIN_WALKING_WITHOUT_DOLPHIN, "anim_walk");
		break;
	default:
		break;
	}
}

// ---- Set-up of the kinds of this file (called from Ririra::RiriraInitialize) ----

namespace RiriraKit
{

void SetUpPoleVaulter(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.bodyHealth = 500;
	r.animTicksPerFrame = 6;
	r.phase = PHASE_POLE_VAULTER_RUNNING;
	r.hasObject = true;
	r.variant = false;
	// Rand(10) gives 0 to 9, so the start lies between 870 and 879.
	r.posX = 870.0f + static_cast<float>(Vorla::Rand(10));
	if (!theSetUp.preview)
	{
		r.PlayRiriraReanim("anim_run", ReanimLoopType::Loop, 0, 0.0f);
		r.PickRandomSpeed();
	}
	// Both rectangles end at 41 (-229 + 270 and -29 + 70), but the bowling one reaches 200 pixels
	// further left.
	if (r.app != nullptr && r.app->IsWallnutBowlingLevel())
		r.attackRect = Vorla::TRect<int>(-229, 0, 270, 115);
	else
		r.attackRect = Vorla::TRect<int>(-29, 0, 70, 115);
}

void SetUpDolphinRider(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.animTicksPerFrame = 6;
	r.bodyHealth = 500;
	r.phase = PHASE_DOLPHIN_WALKING;
	r.variant = false;
	if (!theSetUp.preview)
	{
		r.PlayRiriraReanim("anim_walkdolphin", ReanimLoopType::Loop, 0, 0.0f);
		r.PickRandomSpeed();
	}
	r.SetupWaterTrack("ririra_dolphinrider_whitewater");
	r.SetupWaterTrack("ririra_dolphinrider_dolphininwater");
}

void SetUpPogo(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.variant = false;
	r.phase = PHASE_POGO_BOUNCING;
	// A random start from 1 to 80 spreads the zombies over the whole bounce, so they don't hop in
	// step.
	r.phaseCounter = 1 + Vorla::Rand(80);
	r.hasObject = true;
	r.bodyHealth = 500;
	r.attackRect = Vorla::TRect<int>(10, 0, 30, 115);
	r.PlayRiriraReanim("anim_pogo", ReanimLoopType::OnceAndHold, 0, 40.0f);
	// Begins at the end of the animation, the pose held in the air, until the first landing
	// restarts it.
	if (theSetUp.body != nullptr)
		theSetUp.body->animTime = 1.0f;
}

void UpdateDolphinRiderAbove(Ririra& theRirira)
{
	// While the zombie is being pulled under, the whole phase machine stands still, so no jump or
	// change of animation can start.
	if (theRirira.heightState != HEIGHT_PULLED_UNDER)
		theRirira.UpdateRiriraDolphinRider();
}

} // namespace RiriraKit
