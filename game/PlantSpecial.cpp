// The one-shot plants (bombs, ice, doom, potato mine, squash, blover, coffee bean) and the
// close-range ones (chomper, tangle kelp, spikes, grave buster, scaredy-shroom, umbrella leaf).
// NOTE: a full pool (no free particle, reanimation or crater) skips that effect only; the plant's
// state machine goes on. Random draws keep their count and order (saved replays depend on it).
#include "game/Plant.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/GridItem.h"
#include "game/PlantKit.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/widget/AchievementsScreen.h"

#include <array>
#include <cmath>

using namespace PlantKit;

namespace
{
// Wraps the spawn so that callers need no check of their own: without an app or an effect system
// the particle is skipped and the caller's state machine goes on.
void NewParticle(VoveApp* theApp, float theX, float theY, int theRenderOrder, ParticleEffect theEffect)
{
	if (theApp != nullptr && theApp->effectSystem != nullptr)
		theApp->AddTarvParticle(theX, theY, theRenderOrder, theEffect);
}

// Whether the body has played its once-only animation at least once; a plant without a body
// counts as done so that its state machine never stalls.
bool BodyPlayed(VoveApp* theApp, ReanimationID theBodyId)
{
	Reanimation* aBody = TryReanim(theApp, theBodyId);
	// A body that is still on its first pass has loopCount 0, so each state waiting on this moves
	// on only after one full play.
	return aBody == nullptr || aBody->loopCount > 0;
}

// Row test shared by the squash's search and its damage. The boss matches any row, whatever its
// own row field says.
bool RowMatches(const Ririra& theRirira, int theRow)
{
	return theRirira.ririraType == BOSS || theRirira.row == theRow;
}

// Kinds that ChomperBite only hurts, for 40 damage. The bite then counts as a miss, so the chomper
// goes back to ready without the long chew.
bool CannotBeSwallowed(RiriraType theType)
{
	return theType == GARGANTUAR || theType == BOSS || theType == REDEYED_GARGANTUAR;
}
} // namespace

// The state works as a latch: the first call sets the countdown to 100 and later calls return
// early. Without the check each update would set it back to 100 and it would never run out.
void Plant::UpdateIceShroom()
{
	if (state == STATE_ACTIVATED)
		return;
	state = STATE_ACTIVATED;
	specialCountdown = 100;
}

// Uses the same latch as the ice-shroom. Here it also keeps the swelling animation and its sound
// from starting again on each update.
void Plant::UpdateDoomShroom()
{
	if (state == STATE_ACTIVATED)
		return;
	state = STATE_ACTIVATED;
	specialCountdown = 100;
	PlayBodyReanim("anim_explode", ReanimLoopType::OnceAndHold, 0, 23.0f);
	// The body is looked up by its ID once the animation has started and may be missing, in which
	// case only the shaking is lost.
	if (Reanimation* aBody = TryReanim(app, bodyReanimId))
	{
		aBody->SetShakeOverride("DoomShroom_head1", 1.0f);
		aBody->SetShakeOverride("DoomShroom_head2", 2.0f);
		aBody->SetShakeOverride("DoomShroom_head3", 2.0f);
	}
	app->PlayFoley(FOLEY_REVERSE_EXPLOSION);
}

namespace
{
// Each one-use kind's act when its moment comes.
constexpr std::array<PlantKinds::SpecialFn, NUM_SEED_TYPES> kSpecials = [] {
	// Value-initialising leaves a null entry for each kind not listed below, and DoSpecial takes
	// null to mean that the kind has no act.
	std::array<PlantKinds::SpecialFn, NUM_SEED_TYPES> t{};
	t[CHERRY_BOMB] = PlantKinds::SpecialCherryBomb;
	t[JALAPENO] = PlantKinds::SpecialJalapeno;
	t[DOOM_SHROOM] = PlantKinds::SpecialDoomShroom;
	t[ICE_SHROOM] = PlantKinds::SpecialIceShroom;
	t[POTATO_MINE] = PlantKinds::SpecialPotatoMine;
	t[BLOVER] = PlantKinds::SpecialBlover;
	t[COFFEE_BEAN] = PlantKinds::SpecialCoffeeBean;
	t[UMBRELLA_LEAF] = PlantKinds::SpecialUmbrellaLeaf;
	return t;
}();
} // namespace

// Looks up the kind's act in kSpecials and passes it the plant's centre and primary damage range.
// A plant at x 80 with width 80 gives a centre x of 120. The acts use p.board without a check of
// their own, so the null test here must stay ahead of the call.
void Plant::DoSpecial()
{
	if (board == nullptr)
		return;
	const int cx = x + width / 2;
	const int cy = y + height / 2;
	const int aRange = GetDamageRangeFlags(WEAPON_PRIMARY);
	// The bounds test must come before kSpecials is indexed, since a seed type outside the table
	// would read past the array.
	if (seedType < 0 || seedType >= NUM_SEED_TYPES)
		return;
	if (const PlantKinds::SpecialFn anAct = kSpecials[seedType])
		anAct(*this, {cx, cy, aRange});
}

void Plant::IceRiriras()
{
	if (board == nullptr)
		return;
	// Only zombies already flagged dead are left out. Dying ones are still hit, unlike in
	// BlowAwayFliers, which also skips those.
	for (Ririra& aRirira : board->zombies)
	{
		if (!aRirira.dead)
			aRirira.HitIceTrap();
	}
	board->iceTrapCounter = 300;
	if (app->effectSystem != nullptr && board->poolSparklyParticleID != 0)
	{
		if (TarvParticleSystem* aSparkle = app->ParticleTryToGet(board->poolSparklyParticleID))
			aSparkle->dontUpdate = false;
	}
	if (Ririra* aBoss = board->GetBossRirira())
		aBoss->BossDestroyFireball();
}

// The jalapeno's fire is the zombies' own row burn, which reaches everything but range 127 does.
void Plant::BurnRow(int theRow)
{
	Ririra::BurnRow(theRow);
}

// Only marks the fliers; nothing is moved or killed here. The sound and the fog countdown follow
// even when no zombie was flying.
void Plant::BlowAwayFliers()
{
	if (board == nullptr)
		return;
	for (Ririra& aRirira : board->zombies)
	{
		if (!aRirira.dead && !aRirira.IsDeadOrDying() && aRirira.IsFlying())
			aRirira.blowingAway = true;
	}
	app->PlaySample(Vorla::SOUND_BLOVER);
	board->fogBlownCountDown = 4000;
}

// Reaches only plants in the same column and row, with no radius. The calling plant matches too,
// so in SpecialDoomShroom it has already had Die called when the crater is placed from its column
// and row.
void Plant::KillAllPlantsNearDoom()
{
	if (board == nullptr)
		return;
	for (Plant& aPlant : board->plants)
	{
		if (!aPlant.dead && aPlant.column == column && aPlant.row == row)
			aPlant.Die();
	}
}

// Arms the risen mine: the armed loop and its blinking light.
static void ArmPotato(Plant& thePlant)
{
	// Drawn before the body is looked up, so the draw happens even when there is no body and the
	// random sequence stays the same. The light reuses the rate less 2: a body at 13.5 gives a
	// light at 11.5.
	const float aRate = RandRangeFloat(12.0f, 15.0f);
	thePlant.PlayBodyReanim("anim_armed", ReanimLoopType::Loop, 0, aRate);
	Reanimation* aBody = TryReanim(thePlant.app, thePlant.bodyReanimId);
	if (aBody != nullptr)
	{
		// The light is a second copy of the body's own reanimation type, cut down to the anim_glow
		// track and attached to anim_light, so it can blink at its own speed while following the
		// body.
		Reanimation* aLight =
			NewReanim(thePlant.app, thePlant.x, thePlant.y, thePlant.renderOrder + 2, aBody->reanimationType);
		if (aLight != nullptr)
		{
			aLight->loopType = ReanimLoopType::Loop;
			aLight->animRate = aRate - 2.0f;
			aLight->SetFramesForLayer("anim_glow");
			aLight->frameCount = 10;
			aLight->ShowOnlyTrack("anim_glow");
			aLight->SetTruncateDisappearingFrames("anim_glow", false);
			aLight->AttachToAnotherReanimation(aBody, "anim_light");
			thePlant.lightReanimId = thePlant.app->ReanimationGetID(aLight);
		}
	}
	// Set outside the checks above, so the mine is armed even if neither body nor light could be
	// found or made.
	thePlant.state = STATE_POTATO_ARMED;
	thePlant.blinkCountdown = 400 + Vorla::Rand(4000);
}

// Runs idle, rising, armed. SetUpPotatoMine starts the idle wait at 1500; when it reaches zero the
// mine rises, and the end of that animation arms it. Once armed, a target in the row sets it off
// through DoSpecial.
void Plant::UpdatePotato()
{
	if (state == STATE_IDLE)
	{
		if (stateCountdown != 0)
			return;
		NewParticle(app, x + width / 2, y + height / 2, renderOrder, ParticleEffect::PotatoMineRise);
		PlayBodyReanim("anim_rise", ReanimLoopType::OnceAndHold, 20, 18.0f);
		state = STATE_POTATO_RISING;
		app->PlayFoley(FOLEY_DIRT_RISE);
	}
	else if (state == STATE_POTATO_RISING)
	{
		if (BodyPlayed(app, bodyReanimId))
			ArmPotato(*this);
	}
	else if (state == STATE_POTATO_ARMED)
	{
		if (FindTargetRirira(row, WEAPON_PRIMARY) != nullptr)
		{
			// The mine's act ends in Die, so the update must return here and not go on to the
			// light.
			DoSpecial();
			return;
		}
		// The blink quickens as a zombie nears, because fewer frames make a shorter loop. The
		// count falls linearly from 10 frames at distance 200 to 3 at distance 50, so at 125 it is
		// about halfway, between 6 and 7.
		if (Reanimation* aLight = TryReanim(app, lightReanimId))
			aLight->frameCount = TarvAnimateCurve(200, 50, DistanceToClosestRirira(), 10, 3, TarvCurves::Linear);
	}
}

// Whether the zombie is one the squash may jump on at all, whatever its distance.
static bool SquashMayTarget(Plant& thePlant, Ririra& theRirira)
{
	if (!theRirira.hasHead || theRirira.IsTangleKelpTarget() || !theRirira.EffectedByDamage(13))
		return false;
	switch (theRirira.phase)
	{
	// A running pole vaulter is left alone until its left edge is almost level with the plant.
	// With the squash at x 200, the edge must be at 219 or less.
	case PHASE_POLE_VAULTER_RUNNING: return theRirira.GetRiriraRect().mX <= thePlant.x + 19;
	case PHASE_POLE_VAULTER_VAULTING:
	case PHASE_DOLPHIN_INTO_POOL:
	case PHASE_DOLPHIN_RIDING:
	case PHASE_DOLPHIN_JUMPING:
	case PHASE_SNORKEL_INTO_POOL: return false;
	default: break;
	}
	return !theRirira.IsBobsledTeamWithSled();
}

// The edge a zombie's right side must reach; fast or sneaky zombies get 60 pixels more.
static int SquashEdge(Plant& thePlant, Ririra& theRirira, int theAttackX)
{
	const bool isFar = theRirira.phase == PHASE_POLE_VAULTER_RUNNING || theRirira.phase == PHASE_POLE_VAULTER_WALKING ||
		theRirira.phase == PHASE_DOLPHIN_WALKING_IN_POOL || theRirira.ririraType == FOOTBALL_RIRIRA ||
		theRirira.ririraType == IMP || thePlant.app->IsScaryPotterLevel();
	// A lower edge lets these zombies be caught after they have gone further past. With the attack
	// rectangle starting at 300, an ordinary zombie whose right side is at 260 is skipped, but an
	// imp there still counts because its edge is 240.
	return isFar ? theAttackX - 60 : theAttackX;
}

// Returns the closest zombie in the row that the squash may jump on, or null. SquashLookAround
// uses it to pick a target and UpdateSquash calls it again at take-off to correct the aim.
Ririra* Plant::FindSquashTarget()
{
	if (board == nullptr)
		return nullptr;
	const Vorla::TRect<int> anAttackRect = GetPlantAttackRect(WEAPON_PRIMARY);
	Ririra* aBest = nullptr;
	int aBestDistance = 0;
	for (Ririra& aRirira : board->zombies)
	{
		if (aRirira.dead || !RowMatches(aRirira, row) || !SquashMayTarget(*this, aRirira))
			continue;
		const Vorla::TRect<int> aRect = aRirira.GetRiriraRect();
		// Negating the overlap turns it into a distance: rectangles 40 pixels apart give 40, and
		// an overlap of 20 gives -20, which ranks as closer still.
		const int d = -GetRectOverlap(anAttackRect, aRect);
		// An eating zombie is accepted from further off, up to 110 pixels where others must be
		// within 70.
		if (d > (aRirira.isEating ? 110 : 70))
			continue;
		if (!aRirira.IsWalkingBackwards() && aRect.mX + aRect.mWidth < SquashEdge(*this, aRirira, anAttackRect.mX))
			continue;
		// A zombie already chosen wins at once if it still qualifies, even over a nearer one, so
		// the squash does not change its mind between looking and jumping.
		if (board->RiriraGetID(&aRirira) == targetRiriraId)
			return &aRirira;
		// The strict comparison keeps the earlier zombie in the list when two are equally far.
		if (aBest == nullptr || d < aBestDistance)
		{
			aBest = &aRirira;
			aBestDistance = d;
		}
	}
	return aBest;
}

// Hits every zombie that matches, not just the one aimed at. UpdateSquash calls it once per jump,
// shortly before the landing.
void Plant::DoSquashDamage()
{
	if (board == nullptr)
		return;
	const unsigned int aFlags = static_cast<unsigned int>(GetDamageRangeFlags(WEAPON_PRIMARY));
	const Vorla::TRect<int> anAttackRect = GetPlantAttackRect(WEAPON_PRIMARY);
	for (Ririra& aRirira : board->zombies)
	{
		if (aRirira.dead || !RowMatches(aRirira, row) || !aRirira.EffectedByDamage(aFlags))
			continue;
		// A football zombie is hit even across a small gap: an overlap of -19 passes and -20 does
		// not. Others need a real overlap of at least 1.
		const int aMinOverlap = aRirira.ririraType == FOOTBALL_RIRIRA ? -20 : 0;
		if (GetRectOverlap(anAttackRect, aRirira.GetRiriraRect()) > aMinOverlap)
			aRirira.TakeDamage(1800, 18);
	}
}

// The squash's landing: a splash and death in water, a thump and dust on land.
static void LandSquash(Plant& thePlant, int theLandingColumn)
{
	Board* aBoard = thePlant.board;
	VoveApp* anApp = thePlant.app;
	// In water the squash dies on the spot, so it never enters the landed state with its wait of
	// 100.
	if (aBoard->IsPoolSquare(theLandingColumn, thePlant.row))
	{
		NewReanim(anApp, thePlant.x - 11, thePlant.y + 20, thePlant.renderOrder + 1, ReanimationType::splash);
		anApp->PlayFoley(FOLEY_SPLAT);
		anApp->PlaySample(Vorla::SOUND_RIRIRASPLASH);
		thePlant.Die();
		return;
	}
	thePlant.state = STATE_SQUASH_LANDED;
	thePlant.stateCountdown = 100;
	aBoard->ShakeBoard(1, 4);
	anApp->PlayFoley(FOLEY_GARGANTUAR_THUMP);
	const int aDustY = thePlant.y + (aBoard->StageHasRoof() ? 69 : 80);
	NewParticle(anApp, thePlant.x + 40, aDustY, thePlant.renderOrder + 4, ParticleEffect::Dust_Squash);
}

// The first two squash states: spotting a target and crouching for the jump.
static void SquashLookAround(Plant& thePlant)
{
	if (thePlant.state == STATE_IDLE)
	{
		Ririra* aTarget = thePlant.FindSquashTarget();
		if (aTarget == nullptr)
			return;
		thePlant.targetRiriraId = thePlant.board->RiriraGetID(aTarget);
		// Half the width is taken off so that the squash's middle meets the target. A lead
		// position of 400 and a width of 80 give a targetX of 360.
		thePlant.targetX = static_cast<int>(aTarget->RiriraTargetLeadX(0.0f)) - thePlant.width / 2;
		thePlant.state = STATE_SQUASH_LOOKING;
		thePlant.stateCountdown = 80;
		const char* aLook = thePlant.targetX < thePlant.x ? "anim_lookleft" : "anim_lookright";
		thePlant.PlayBodyReanim(aLook, ReanimLoopType::OnceAndHold, 10, 24.0f);
		thePlant.app->PlayFoley(FOLEY_SQUASH_HMM);
	}
	else if (thePlant.stateCountdown < 1)
	{
		thePlant.PlayBodyReanim("anim_jumpup", ReanimLoopType::OnceAndHold, 20, 24.0f);
		thePlant.state = STATE_SQUASH_JUMP_START;
		thePlant.stateCountdown = 45;
	}
}

// Runs looking, jump start, in air, coming down and landed, each timed by stateCountdown. The
// curves and the test for 5 rely on that countdown falling by one per update; a skipped 5 would
// mean no damage.
void Plant::UpdateSquash()
{
	if (board == nullptr)
		return;
	if (state == STATE_IDLE || state == STATE_SQUASH_LOOKING)
	{
		SquashLookAround(*this);
		return;
	}
	if (state == STATE_SQUASH_JUMP_START)
	{
		if (stateCountdown >= 1)
			return;
		// Aims again at take-off, now with a lead of 30. If no target is left, targetX keeps its
		// earlier value and the squash jumps there anyway.
		if (Ririra* aTarget = FindSquashTarget())
			targetX = static_cast<int>(aTarget->RiriraTargetLeadX(30.0f)) - width / 2;
		state = STATE_SQUASH_IN_AIR;
		stateCountdown = 50;
		renderOrder = Board::MakeRenderOrder(RENDER_LAYER_PARTICLE, row, 0);
		return;
	}
	const int aLandingColumn = board->PixelToGridXKeepOnBoard(targetX, y);
	const int aGroundY = board->GridToPixelY(aLandingColumn, row);
	if (state == STATE_SQUASH_IN_AIR)
	{
		// The curve starts from the home cell, not from x, because x is overwritten on each
		// update. It runs from countdown 50 to 20, so the squash is above its target well before
		// the drop begins at 0.
		x = TarvAnimateCurve(50, 20, stateCountdown, board->GridToPixelX(column, startRow), targetX, TarvCurves::EaseInOut);
		y = TarvAnimateCurve(
			50, 20, stateCountdown, board->GridToPixelY(column, startRow), aGroundY - 112, TarvCurves::EaseInOut);
		if (stateCountdown == 0)
		{
			PlayBodyReanim("anim_jumpdown", ReanimLoopType::OnceAndHold, 0, 60.0f);
			state = STATE_SQUASH_COMING_DOWN;
			stateCountdown = 10;
		}
	}
	else if (state == STATE_SQUASH_COMING_DOWN)
	{
		// The fall covers 120 pixels in 10 updates, from 112 above the cell's top to 8 below it.
		y = TarvAnimateCurve(10, 0, stateCountdown, aGroundY - 112, aGroundY + 8, TarvCurves::EaseInOut);
		// Damage comes halfway down, ahead of LandSquash, which may kill the plant at once in
		// water.
		if (stateCountdown == 5)
			DoSquashDamage();
		if (stateCountdown == 0)
			LandSquash(*this, aLandingColumn);
	}
	else if (state == STATE_SQUASH_LANDED && stateCountdown == 0)
		Die();
}

void Plant::UpdateBlover()
{
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	// Testing the loop type makes this switch happen once: after anim_loop starts, the type is
	// Loop and the condition fails.
	if (aBody != nullptr && aBody->loopType != ReanimLoopType::Loop && aBody->loopCount > 0)
		PlayBodyReanim("anim_loop", ReanimLoopType::Loop, 0, 0.0f);
}

// SpecialCoffeeBean sets the activated state and starts the crumble; the bean is removed here once
// that has played through.
void Plant::UpdateCoffeeBean()
{
	if (state == STATE_ACTIVATED && BodyPlayed(app, bodyReanimId))
		Die();
}

// The bite lands: the target is searched again and swallowed, hurt or missed.
static void ChomperBite(Plant& thePlant)
{
	thePlant.app->PlayFoley(FOLEY_BIGCHOMP);
	Ririra* aTarget = thePlant.FindTargetRirira(thePlant.row, WEAPON_PRIMARY);
	if (aTarget == nullptr)
	{
		thePlant.state = STATE_CHOMPER_MISSED;
		return;
	}
	if (CannotBeSwallowed(aTarget->ririraType))
	{
		thePlant.app->PlayFoley(FOLEY_SPLAT);
		aTarget->TakeDamage(40, 0);
		thePlant.state = STATE_CHOMPER_MISSED;
		return;
	}
	const bool isVaulting =
		aTarget->phase == PHASE_POLE_VAULTER_RUNNING || aTarget->phase == PHASE_POLE_VAULTER_VAULTING;
	// A bouncing pogo or a vaulter escapes the bite, and a vaulter still on its run-up counts as
	// one. If the zombie is immobilized, it is swallowed all the same.
	if (aTarget->IsImmobilizied() || (!aTarget->IsBouncingPogo() && !isVaulting))
	{
		aTarget->DieWithLoot();
		thePlant.state = STATE_CHOMPER_CAUGHT;
	}
	else
		thePlant.state = STATE_CHOMPER_MISSED;
}

// A bite lands 70 updates after it starts and ends in either caught or missed. Caught leads to
// 4000 updates of chewing and then the swallow; missed skips both. Either way the chomper is ready
// again only after its current animation has played out.
void Plant::UpdateChomper()
{
	switch (state)
	{
	case STATE_READY:
		if (FindTargetRirira(row, WEAPON_PRIMARY) != nullptr)
		{
			PlayBodyReanim("anim_bite", ReanimLoopType::OnceAndHold, 20, 24.0f);
			state = STATE_CHOMPER_BITING;
			stateCountdown = 70;
		}
		break;
	case STATE_CHOMPER_BITING:
		if (stateCountdown == 0)
			ChomperBite(*this);
		break;
	case STATE_CHOMPER_CAUGHT:
		if (BodyPlayed(app, bodyReanimId))
		{
			PlayBodyReanim("anim_chew", ReanimLoopType::Loop, 0, 15.0f);
			state = STATE_CHOMPER_CHEWING;
			stateCountdown = 4000;
		}
		break;
	case STATE_CHOMPER_CHEWING:
		if (stateCountdown == 0)
		{
			PlayBodyReanim("anim_swallow", ReanimLoopType::OnceAndHold, 20, 12.0f);
			state = STATE_CHOMPER_SWALLOWING;
		}
		break;
	case STATE_CHOMPER_MISSED:
	case STATE_CHOMPER_SWALLOWING:
		if (BodyPlayed(app, bodyReanimId))
		{
			Reanimation* aBody = TryReanim(app, bodyReanimId);
			// Idle runs at the definition's own speed, or at 0 if the body or its definition is
			// missing.
			const float aRate = aBody != nullptr && aBody->definition != nullptr ? aBody->definition->fps : 0.0f;
			PlayIdleAnim(aRate);
			state = STATE_READY;
		}
		break;
	default: break;
	}
}

// The kelp grabs a zombie in the water and wraps itself round it.
static void KelpGrab(Plant& thePlant, Ririra& theRirira)
{
	thePlant.app->PlayFoley(FOLEY_FLOOP);
	thePlant.state = STATE_KELP_GRABBING;
	thePlant.stateCountdown = 100;
	theRirira.PoolSplash(false);
	int anOffsetX = -13;
	int anOffsetY = 15;
	// The dolphin phase is tested before the type, so the offsets follow what the zombie is doing
	// first and what kind it is second.
	if (theRirira.phase == PHASE_DOLPHIN_RIDING)
	{
		anOffsetX = -20;
		anOffsetY = 37;
	}
	else if (theRirira.ririraType == SNORKEL_RIRIRA)
	{
		anOffsetX = -43;
		anOffsetY = 55;
	}
	if (thePlant.app->effectSystem != nullptr)
	{
		if (Reanimation* aKelp = theRirira.AddAttachedReanim(anOffsetX, anOffsetY, ReanimationType::Tanglekelp))
			aKelp->PlayReanim("anim_grab", ReanimLoopType::OnceAndHold, 0, 24.0f);
	}
	// The ID is kept instead of a pointer because the zombie may be gone during the 100 updates of
	// the grab; UpdateTanglekelp looks it up afresh each time.
	thePlant.targetRiriraId = thePlant.board->RiriraGetID(&theRirira);
}

void Plant::UpdateTanglekelp()
{
	if (board == nullptr)
		return;
	if (state != STATE_KELP_GRABBING)
	{
		if (Ririra* aTarget = FindTargetRirira(row, WEAPON_PRIMARY))
			KelpGrab(*this, *aTarget);
		return;
	}
	// The grab then follows the countdown: at 50 the zombie is dragged under, at 20 the splash
	// appears, at 0 both die. If the zombie has vanished, the kelp still splashes and dies.
	Ririra* aHeld = targetRiriraId != 0 ? board->RiriraTryToGet(targetRiriraId) : nullptr;
	if (stateCountdown == 50 && aHeld != nullptr)
	{
		aHeld->DragUnder();
		aHeld->PoolSplash(false);
	}
	else if (stateCountdown == 20)
	{
		const int anOrder = Board::MakeRenderOrder(RENDER_LAYER_PARTICLE, row, 0);
		if (Reanimation* aSplash = NewReanim(app, x - 23, y + 7, anOrder, ReanimationType::splash))
			aSplash->OverrideScale(1.3f, 1.3f);
		NewParticle(app, x + 31, y + 64, anOrder, ParticleEffect::PlantingPool);
		app->PlayFoley(FOLEY_RIRIRA_ENTERING_WATER);
	}
	else if (stateCountdown == 0)
	{
		Die();
		if (aHeld != nullptr)
			aHeld->DieWithLoot();
	}
}

// Started by UpdateSpikeweed on seeing a target and by SpikeRockTakeDamage when hit. The state
// check keeps an attack under way from being restarted and its strikes put off.
void Plant::SpikeweedAttack()
{
	if (state == STATE_SPIKE_ATTACKING)
		return;
	PlayBodyReanim("anim_attack", ReanimLoopType::OnceAndHold, 20, 18.0f);
	app->PlaySample(Vorla::SOUND_THROW);
	state = STATE_SPIKE_ATTACKING;
	stateCountdown = 100;
}

void Plant::UpdateSpikeweed()
{
	if (state != STATE_SPIKE_ATTACKING)
	{
		if (FindTargetRirira(row, WEAPON_PRIMARY) != nullptr)
			SpikeweedAttack();
		return;
	}
	if (stateCountdown == 0)
	{
		state = STATE_IDLE;
		return;
	}
	// The countdown starts at 100, so the spikerock strikes twice, 30 and 68 updates in, and the
	// spikeweed once, after 25.
	const bool strikes = seedType == SPIKEROCK ? stateCountdown == 70 || stateCountdown == 32 : stateCountdown == 75;
	if (strikes)
		DoRowAreaDamage(20, 33);
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	// The body may return to idle before the attack state ends. Requiring OnceAndHold stops the
	// idle loop from restarting, with a new random draw, on later updates.
	if (!dead && aBody != nullptr && aBody->loopType == ReanimLoopType::OnceAndHold && aBody->loopCount > 0)
		PlayBodyReanim("anim_idle", ReanimLoopType::Loop, 20, RandRangeFloat(12.0f, 15.0f));
}

// Each hit costs 50 health and also sets off an attack. A hit at 350 leaves 300 and hides the
// first spike, one at 200 leaves 150 and hides the second, and one at 50 kills the plant.
void Plant::SpikeRockTakeDamage()
{
	SpikeweedAttack();
	health -= 50;
	if (Reanimation* aBody = TryReanim(app, bodyReanimId))
	{
		if (health <= 300)
			aBody->AssignRenderGroupToTrack("bigspike3", RENDER_GROUP_HIDDEN);
		if (health <= 150)
			aBody->AssignRenderGroupToTrack("bigspike2", RENDER_GROUP_HIDDEN);
	}
	if (health <= 0)
	{
		app->PlayFoley(FOLEY_SQUISH);
		Die();
	}
}

// Waits for the landing animation, then eats for 400 updates. The plant dies and the loot drops at
// the end whether or not the stone is still there.
void Plant::UpdateGraveBuster()
{
	if (board == nullptr)
		return;
	if (state == STATE_GRAVE_BUSTER_LANDING)
	{
		if (!BodyPlayed(app, bodyReanimId))
			return;
		PlayBodyReanim("anim_idle", ReanimLoopType::Loop, 10, 12.0f);
		stateCountdown = 400;
		state = STATE_GRAVE_BUSTER_EATING;
		AddAttachedParticle(x + 40, y + 40, renderOrder + 4, ParticleEffect::GraveBuster);
	}
	else if (state == STATE_GRAVE_BUSTER_EATING && stateCountdown == 0)
	{
		// A stone that vanished meanwhile is not counted as cleared.
		if (GridItem* aStone = board->GetGraveStoneAt(column, row))
		{
			aStone->GridItemDie();
			board->gravesCleared++;
		}
		NewParticle(app, x + 40, y + 40, renderOrder + 4, ParticleEffect::GraveBusterDie);
		Die();
		board->DropLootPiece(x + 40, y, 12);
	}
}

// Whether a zombie is close enough to scare the scaredy-shroom into hiding.
static bool ScaredyThreatNear(Plant& thePlant)
{
	for (Ririra& aRirira : thePlant.board->zombies)
	{
		if (aRirira.dead || aRirira.mindControlled || aRirira.IsDeadOrDying())
			continue;
		// The boss counts as being in the plant's own row; others must be in the same row or one
		// next to it.
		const int aRowDiff = aRirira.ririraType == BOSS ? 0 : aRirira.row - thePlant.row;
		if (std::abs(aRowDiff) > 1)
			continue;
		// A circle of radius 120, centred 20 pixels below the plant's top-left corner, must touch
		// the zombie's rectangle.
		if (GetCircleRectOverlap(thePlant.x, thePlant.y + 20, 120, aRirira.GetRiriraRect()))
			return true;
	}
	return false;
}

// Nothing changes while a shot is under way. Hiding and growing back each play to the end before
// the threat matters again, so a zombie stepping in and out cannot cut an animation short.
void Plant::UpdateScaredyShroom()
{
	if (board == nullptr || shootingCountdown > 0)
		return;
	const bool isNear = ScaredyThreatNear(*this);
	if (state == STATE_READY && isNear)
	{
		state = STATE_SCAREDY_HIDING;
		PlayBodyReanim("anim_scared", ReanimLoopType::OnceAndHold, 10, 10.0f);
	}
	else if (state == STATE_SCAREDY_HIDING)
	{
		if (BodyPlayed(app, bodyReanimId))
		{
			state = STATE_SCAREDY_HIDDEN;
			PlayBodyReanim("anim_scaredidle", ReanimLoopType::Loop, 10, 0.0f);
		}
	}
	else if (state == STATE_SCAREDY_HIDDEN && !isNear)
	{
		state = STATE_SCAREDY_GROWING_BACK;
		PlayBodyReanim("anim_grow", ReanimLoopType::OnceAndHold, 10, RandRangeFloat(7.0f, 12.0f));
	}
	else if (state == STATE_SCAREDY_GROWING_BACK && BodyPlayed(app, bodyReanimId))
	{
		state = STATE_READY;
		PlayIdleAnim(RandRangeFloat(10.0f, 15.0f));
	}
	// Refilled on each update spent out of the ready state, so after growing back the shroom waits
	// a full launchRate before it fires.
	if (state != STATE_READY)
		launchCountdown = launchRate;
}

void Plant::UpdateUmbrella()
{
	if (state == STATE_UMBRELLA_OPENING)
	{
		if (stateCountdown == 0)
		{
			// Draws the open leaf in the projectile layer, ordered by the next row.
			// CalcRenderOrder puts the usual order back when the block animation ends.
			renderOrder = Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, row + 1, 0);
			state = STATE_UMBRELLA_BLOCKING;
		}
	}
	else if (state == STATE_UMBRELLA_BLOCKING && BodyPlayed(app, bodyReanimId))
	{
		PlayIdleAnim(0.0f);
		state = STATE_IDLE;
		renderOrder = CalcRenderOrder();
	}
}

// ---- The kinds' own set-up and acts (called through the tables of Plant.cpp and PlantSpecial.cpp) ----

void PlantKinds::SetUpBomb(Plant& p, const SetUp& theSetUp)
{
	if (theSetUp.inPlay)
	{
		p.specialCountdown = 100;
		p.PlayBodyLayerIfPresent("anim_explode", ReanimLoopType::OnceAndHold, 0.0f);
		p.app->PlayFoley(FOLEY_REVERSE_EXPLOSION);
	}
}

void PlantKinds::SetUpPotatoMine(Plant& p, const SetUp& theSetUp)
{
	p.SetBodyRate(12.0f);
	if (theSetUp.inPlay)
	{
		if (theSetUp.body != nullptr)
			theSetUp.body->AssignRenderGroupToTrack("anim_glow", -1);
		p.stateCountdown = 1500;
	}
	else
	{
		// Outside play the mine is shown already armed, without the 1500 wait or the rise.
		p.PlayBodyLayerIfPresent("anim_armed", ReanimLoopType::Loop, 0.0f);
		p.state = STATE_POTATO_ARMED;
	}
}

void PlantKinds::SetUpGraveBuster(Plant& p, const SetUp& theSetUp)
{
	if (theSetUp.inPlay)
	{
		p.PlayBodyLayerIfPresent("anim_land", ReanimLoopType::OnceAndHold, 0.0f);
		p.state = STATE_GRAVE_BUSTER_LANDING;
		p.app->PlayFoley(FOLEY_GRAVEBUSTERCHOMP);
	}
}

void PlantKinds::SetUpBlover(Plant& p, const SetUp& theSetUp)
{
	// Set in play and out of it alike; only the animation differs.
	p.specialCountdown = 50;
	if (theSetUp.inPlay)
		p.PlayBodyLayerIfPresent("anim_blow", ReanimLoopType::OnceAndHold, 20.0f);
	else
		p.PlayBodyLayerIfPresent("anim_idle", ReanimLoopType::Loop, 10.0f);
}

void PlantKinds::SetUpCoffeeBean(Plant& p, const SetUp&)
{
	p.specialCountdown = 100;
}

void PlantKinds::SetUpImitater(Plant& p, const SetUp&)
{
	p.SetBodyRate(RandRangeFloat(25.0f, 30.0f));
	p.stateCountdown = 200;
}

void PlantKinds::SpecialCherryBomb(Plant& p, const Special& theAct)
{
	p.app->PlayFoley(FOLEY_CHERRYBOMB);
	p.app->PlayFoley(FOLEY_JUICY);
	const int aKilled = p.board->KillAllRirirasInRadius(p.row, theAct.cx, theAct.cy, 115, 1, true, theAct.range);
	// Ten or more zombies in a single blast are needed for the achievement.
	if (aKilled > 9)
		ReportAchievement::GiveAchievement(p.app, ACHIEVEMENT_EXPLODONATOR, true);
	NewParticle(p.app, theAct.cx, theAct.cy, 400000, ParticleEffect::Powie);
	p.board->ShakeBoard(3, -4);
	p.Die();
}

void PlantKinds::SpecialJalapeno(Plant& p, const Special&)
{
	p.app->PlayFoley(FOLEY_JALAPENO);
	p.app->PlayFoley(FOLEY_JUICY);
	p.board->DoFwoosh(p.row);
	p.board->ShakeBoard(3, -4);
	p.BurnRow(p.row);
	// The row is checked before it is used as an index into the per-row ice timers.
	if (p.row >= 0 && p.row < MAX_GRID_SIZE_Y)
		p.board->iceTimer[p.row] = 20;
	p.Die();
}

void PlantKinds::SpecialDoomShroom(Plant& p, const Special& theAct)
{
	p.app->PlaySample(Vorla::SOUND_DOOMSHROOM);
	p.board->KillAllRirirasInRadius(p.row, theAct.cx, theAct.cy, 250, 3, true, theAct.range);
	p.KillAllPlantsNearDoom();
	NewParticle(p.app, theAct.cx, theAct.cy, 400000, ParticleEffect::Doom);
	// Plants in the cell are cleared before the crater is added. If no crater can be made, the
	// rest of the blast still goes ahead.
	if (GridItem* aCrater = p.board->AddACrater(p.column, p.row))
		aCrater->gridItemCounter = 18000;
	p.board->ShakeBoard(3, -4);
	p.Die();
}

void PlantKinds::SpecialIceShroom(Plant& p, const Special& theAct)
{
	p.app->PlayFoley(FOLEY_FROZEN);
	p.IceRiriras();
	NewParticle(p.app, theAct.cx, theAct.cy, 400000, ParticleEffect::IceTrap);
	p.Die();
}

void PlantKinds::SpecialPotatoMine(Plant& p, const Special& theAct)
{
	p.app->PlaySample(Vorla::SOUND_POTATO_MINE);
	// The blast is centred 20 pixels left of the plant's middle and is much smaller than the
	// cherry bomb's, 60 against 115.
	const int aKilled = p.board->KillAllRirirasInRadius(p.row, theAct.cx - 20, theAct.cy, 60, 0, false, theAct.range);
	if (aKilled > 0)
		ReportAchievement::GiveAchievement(p.app, ACHIEVEMENT_SPUDOW, true);
	NewParticle(p.app, theAct.cx, theAct.cy, Board::MakeRenderOrder(RENDER_LAYER_PARTICLE, p.row, 0), ParticleEffect::PotatoMine);
	p.board->ShakeBoard(3, -4);
	p.Die();
}

void PlantKinds::SpecialBlover(Plant& p, const Special&)
{
	// This act does not kill the plant, so the state check keeps a second call from playing the
	// sound and resetting the fog again.
	if (p.state != STATE_ACTIVATED)
	{
		p.state = STATE_ACTIVATED;
		p.BlowAwayFliers();
	}
}

void PlantKinds::SpecialCoffeeBean(Plant& p, const Special&)
{
	Plant* aPlant = p.board->GetTopPlantAt(p.column, p.row, PICK_ONLY_NORMAL);
	// Only a sleeping plant gets the wake-up countdown. The bean crumbles even if the cell holds
	// nothing to wake.
	if (aPlant != nullptr && aPlant->asleep)
		aPlant->wakeUpCountdown = 100;
	p.state = STATE_ACTIVATED;
	p.PlayBodyReanim("anim_crumble", ReanimLoopType::OnceAndHold, 20, 22.0f);
	p.app->PlayFoley(FOLEY_COFFEE);
}

void PlantKinds::SpecialUmbrellaLeaf(Plant& p, const Special&)
{
	// A leaf that is opening or already blocking is left alone, so several calls in a row do not
	// restart its animation. UpdateUmbrella carries the state on from here.
	if (p.state != STATE_UMBRELLA_OPENING && p.state != STATE_UMBRELLA_BLOCKING)
	{
		p.state = STATE_UMBRELLA_OPENING;
		p.stateCountdown = 5;
		p.PlayBodyReanim("anim_block", ReanimLoopType::OnceAndHold, 0, 22.0f);
	}
}
