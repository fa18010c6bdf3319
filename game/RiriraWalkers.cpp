// Walking kinds with phases of their own: the dancing zombie and its backup dancers (kept in step
// by one beat for the whole board), the digger (it tunnels to the left end and walks back), the
// jack-in-the-box (it explodes), the newspaper zombie (angry without its paper) and the yeti.
#include "effects/Attachment.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/RiriraKit.h"
#include "game/VoveApp.h"

using namespace RiriraKit;

namespace
{
// One dance of 460 updates, counted by the application's update counter.
constexpr int kBeatLength = 460;

// The count comes from the application, so dancers updated in the same tick get the same beat,
// from 0 to 459. Without an application it stays at 0.
int Beat(Ririra* theRirira)
{
	return theRirira->app != nullptr ? static_cast<int>(theRirira->app->mUpdateCount % kBeatLength) : 0;
}

// The dance phase of a beat: walking for the first 240, then the three arm raises.
RiriraPhase PhaseOfBeat(int theBeat)
{
	// The raises cover beats 240 to 259, 260 to 379 and 380 to 459. DancerSummonCountdown uses the
	// first of these ranges too, so change both together.
	if (theBeat < 240)
		return PHASE_DANCING_WALKING;
	if (theBeat < 260)
		return PHASE_DANCING_ARMRAISE_1;
	if (theBeat < 380)
		return PHASE_DANCING_ARMRAISE_2;
	return PHASE_DANCING_ARMRAISE_3;
}

// Moonwalking, pointing and waiting are left out, so UpdateRiriraDancer does not let the beat
// interrupt them.
bool IsDancePhase(RiriraPhase thePhase)
{
	return thePhase == PHASE_DANCING_WALKING || thePhase == PHASE_DANCING_ARMRAISE_1 ||
		thePhase == PHASE_DANCING_ARMRAISE_2 || thePhase == PHASE_DANCING_ARMRAISE_3;
}

// Dancers and backup dancers walk or raise their arms by the beat.
void DanceToTheBeat(Ririra* theRirira)
{
	RiriraPhase aPhase = PhaseOfBeat(Beat(theRirira));
	// A dancer that is off the board or immobilized drops out of the beat and falls back to
	// walking until it can move again.
	if (!theRirira->IsOnBoard() || theRirira->IsImmobilizied())
		aPhase = PHASE_DANCING_WALKING;
	// Without this return the animation would start over on each update and never get past its
	// first frames.
	if (aPhase == theRirira->phase)
		return;
	theRirira->phase = aPhase;
	if (aPhase == PHASE_DANCING_WALKING)
	{
		theRirira->PlayRiriraReanim("anim_walk", ReanimLoopType::Loop, 10, 0.0f);
		return;
	}
	theRirira->PlayRiriraReanim("anim_armraise", ReanimLoopType::Loop, 10, 18.0f);
	theRirira->baseAnimRate = 18.0f;
	theRirira->UpdateAnimSpeed();
	if (aPhase == PHASE_DANCING_ARMRAISE_1)
	{
		// The first raise lasts just 20 beats, so it joins the animation late. The later two
		// raises start the same animation again from their own phase change.
		if (Reanimation* aBody = BodyOf(theRirira))
			aBody->animTime = 0.6f;
	}
}

void StartPointing(Ririra* theRirira, RiriraPhase thePhase)
{
	theRirira->phase = thePhase;
	theRirira->PlayRiriraReanim("anim_point", ReanimLoopType::OnceAndHold, 20, 24.0f);
}

// A summonCounter of 0 means no call is pending. When the countdown ends at a bad moment it is put
// back to 1, so the same test runs again on the next update.
void DancerSummonCountdown(Ririra* theRirira)
{
	if (theRirira->summonCounter <= 0)
		return;
	theRirira->summonCounter--;
	if (theRirira->summonCounter != 0)
		return;
	if (!theRirira->IsOnBoard() || theRirira->IsImmobilizied())
		theRirira->summonCounter = 1;
	else if (theRirira->phase == PHASE_DANCING_MOONWALK)
	{
		theRirira->summonCounter = 1;
		// The first call waits until the moonwalk's own phaseCounter has run out, and needs a
		// head.
		if (theRirira->hasHead && theRirira->phaseCounter == 0)
		{
			StartPointing(theRirira, PHASE_DANCING_POINTING_FIRST);
			theRirira->PickRandomSpeed();
		}
	}
	else
	{
		const int aBeat = Beat(theRirira);
		// The call is made in the first arm raise only, and left of 700. A countdown that ends on
		// beat 100 is therefore held at 1 until beat 240.
		if (aBeat >= 240 && aBeat <= 259 && theRirira->hasHead && theRirira->posX < 700.0f)
			StartPointing(theRirira, PHASE_DANCING_POINTING);
		else
			theRirira->summonCounter = 1;
	}
}

// The shower of dirt and the animation of a digger coming up out of the ground.
void DiggerSurfacingEffects(Ririra* theRirira)
{
	VoveApp* anApp = theRirira->app;
	if (anApp == nullptr || anApp->effectSystem == nullptr)
		return;
	// One above the digger's own render order, so the dirt is drawn in front of it.
	anApp->AddTarvParticle(theRirira->posX + 60.0f, theRirira->posY + 118.0f, theRirira->renderOrder + 1,
		ParticleEffect::DiggerRise);
	if (Reanimation* aDirt = anApp->AddReanimation(theRirira->posX + 13.0f, theRirira->posY + 97.0f,
			theRirira->renderOrder + 1, ReanimationType::Digger_rising_dirt))
		aDirt->animRate = 24.0f;
}

// Ends what belongs to tunnelling, the particles attached by SetUpDigger and the sound. Needed
// both when the digger surfaces and when it loses its pickaxe underground.
void DiggerStopTunnel(Ririra* theRirira)
{
	AttachmentDetachCrossFadeParticleType(theRirira->attachmentId, ParticleEffect::DiggerTunnel, nullptr);
	theRirira->StopRiriraSound();
}

// Up out of the ground (-120 to 20 from 130 down to 41), then the hop down to 0.
void DiggerSurface(Ririra* theRirira)
{
	// phaseCounter runs down, so the curve begins at its higher value: 130 gives -120, 40 gives
	// 20.
	if (theRirira->phaseCounter >= 41)
		theRirira->altitude = static_cast<float>(TarvAnimateCurve(130, 40, theRirira->phaseCounter, -120, 20, TarvCurves::EaseOut));
	else
		theRirira->altitude = static_cast<float>(TarvAnimateCurve(30, 0, theRirira->phaseCounter, 20, 0, TarvCurves::EaseIn));
	// Tells the two ways up apart: a digger that drilled up at the left end becomes dizzy and then
	// walks right, one that lost its pickaxe goes on to the left.
	const bool aDrilled = theRirira->phase == PHASE_DIGGER_DRILLING_UP;
	if (theRirira->phaseCounter == 30)
		theRirira->PlayRiriraReanim("anim_landing", ReanimLoopType::OnceAndHold, aDrilled ? 0 : 20, 12.0f);
	if (theRirira->phaseCounter != 0)
		return;
	if (aDrilled)
	{
		theRirira->phase = PHASE_DIGGER_DIZZY;
		theRirira->PlayRiriraReanim("anim_dizzy", ReanimLoopType::Loop, 10, 12.0f);
	}
	else
	{
		theRirira->phase = PHASE_DIGGER_WALKING_LEFT;
		theRirira->StartWalkAnim(20);
	}
}

// Runs on the 200 updates set by DiggerLoseAxe: after 50 of them the surprise appears, and after
// the rest the digger comes up.
void DiggerStalled(Ririra* theRirira)
{
	if (theRirira->phaseCounter == 150 && !theRirira->IsDeadOrDying())
		theRirira->AddAttachedReanim(23, 93, ReanimationType::Ririra_surprise);
	if (theRirira->phaseCounter != 0)
		return;
	theRirira->altitude = -120.0f;
	theRirira->phase = PHASE_DIGGER_LANDING;
	// DiggerSurface reads its height from this counter and expects it to start at 130, matching
	// the altitude of -120 above.
	theRirira->phaseCounter = 130;
	theRirira->PlayRiriraReanim("anim_landing", ReanimLoopType::OnceAndHold, 0, 0.0f);
	Foley(theRirira, FOLEY_DIRT_RISE);
	DiggerSurfacingEffects(theRirira);
}

void JackExplode(Ririra* theRirira)
{
	Board* aBoard = theRirira->board;
	Foley(theRirira, FOLEY_EXPLOSION);
	// The centre is worked out before the jack dies and is used for the blast, the particle and
	// the challenge alike.
	const int aX = theRirira->x + theRirira->width / 2;
	const int aY = theRirira->y + theRirira->height / 2;
	// The blast hurts the other side: an enemy jack only the player's hypnotised zombies and the
	// plants around it, a hypnotised jack only enemy zombies.
	const int aFlags = theRirira->mindControlled ? 127 : 255;
	if (aBoard != nullptr)
	{
		aBoard->KillAllRirirasInRadius(theRirira->row, aX, aY, 115, 1, true, aFlags);
		// Plants are spared by a hypnotised jack. Their radius is 90, less than the 115 for
		// zombies.
		if (!theRirira->mindControlled)
			aBoard->KillAllPlantsInRadius(aX, aY, 90);
	}
	if (theRirira->app != nullptr && theRirira->app->effectSystem != nullptr)
		theRirira->app->AddTarvParticle(static_cast<float>(aX), static_cast<float>(aY),
			Board::MakeRenderOrder(RENDER_LAYER_TOP, 0, 0), ParticleEffect::JackExplode);
	if (aBoard != nullptr)
		aBoard->ShakeBoard(4, -6);
	// The jack removes itself after the blast and leaves no loot.
	theRirira->DieNoLoot();
	if (theRirira->app != nullptr && theRirira->app->IsScaryPotterLevel() && aBoard != nullptr &&
		aBoard->challenge != nullptr)
		aBoard->challenge->ScaryPotterJackExplode(aX, aY);
}
} // namespace

// Takes the dancer from moonwalk to pointing, to 200 updates of waiting, and then into the common
// beat. An eating dancer returns at once, so its countdown and its phase both stand still until it
// stops.
void Ririra::UpdateRiriraDancer()
{
	if (isEating)
		return;
	DancerSummonCountdown(this);
	// Ends the moonwalk even if no summon countdown is running; DancerSummonCountdown makes the
	// same move when one is.
	if (phase == PHASE_DANCING_MOONWALK && hasHead && phaseCounter == 0)
	{
		StartPointing(this, PHASE_DANCING_POINTING_FIRST);
		PickRandomSpeed();
	}
	if (phase == PHASE_DANCING_POINTING_FIRST || phase == PHASE_DANCING_POINTING)
	{
		if (LoopDone(this))
		{
			// The music cue belongs to the first call and is dropped when more than 15 zombies are
			// on screen.
			if (phase == PHASE_DANCING_POINTING_FIRST && board != nullptr && board->CountRirirasOnScreen() <= 15)
				Foley(this, FOLEY_DANCER);
			if (hasHead)
				SummonBackupDancers();
			phase = PHASE_DANCING_WAITING;
			phaseCounter = 200;
		}
	}
	else if (phase == PHASE_DANCING_WAITING)
	{
		if (phaseCounter == 0)
		{
			phase = PHASE_DANCING_WALKING;
			PlayRiriraReanim("anim_walk", ReanimLoopType::Loop, 20, 0.0f);
		}
	}
	else if (IsDancePhase(phase))
		DanceToTheBeat(this);
	// Starts a countdown only from 0, so a running one is not pushed back on each update.
	if (hasHead && summonCounter == 0 && NeedsMoreBackupDancers())
		summonCounter = 100;
}

void Ririra::UpdateRiriraBackupDancer()
{
	if (isEating)
		return;
	if (phase == PHASE_BACKUP_RISING)
	{
		// Rises evenly from -200 at 150 left to 0 at 0 left; with 75 left it is at -100.
		altitude = static_cast<float>(TarvAnimateCurve(150, 0, phaseCounter, -200, 0, TarvCurves::Linear));
		if (phaseCounter != 0)
			return;
		if (IsOnHighGround())
			altitude = 30.0f;
		phase = PHASE_DANCING_WALKING;
		PlayRiriraReanim("anim_walk", ReanimLoopType::Loop, 10, 0.0f);
	}
	// Also reached in the update in which the rise ends, so a new dancer joins the others' beat
	// without a delay.
	DanceToTheBeat(this);
}

// Slots 0 and 1 are the rows above and below, 2 and 3 the places left and right of the dancer. A
// slot counts as empty when its id no longer finds a zombie.
bool Ririra::NeedsMoreBackupDancers()
{
	if (board == nullptr)
		return false;
	auto aMissing = [this](int theSlot) { return board->RiriraTryToGet(followerRiriraIds[theSlot]) == nullptr; };
	// A neighbouring row that cannot take a backup dancer is not counted as missing; otherwise a
	// dancer in an edge row would go on calling for one that can never come.
	if (aMissing(0) && board->RowCanHaveRiriraType(row - 1, BACKUP_DANCER))
		return true;
	if (aMissing(1) && board->RowCanHaveRiriraType(row + 1, BACKUP_DANCER))
		return true;
	return aMissing(2) || aMissing(3);
}

void Ririra::SummonBackupDancers()
{
	if (!hasHead || board == nullptr)
		return;
	const int aX = static_cast<int>(posX);
	const struct
	{
		// The order must match the slots tested in NeedsMoreBackupDancers. A dancer in row 2 at x
		// 500 calls to (1, 500), (3, 500), (2, 400) and (2, 600).
		int mRow, mX;
	} kSlots[4] = { { row - 1, aX }, { row + 1, aX }, { row, aX - 100 }, { row, aX + 100 } };
	for (int i = 0; i < 4; i++)
	{
		// Living dancers keep their slots. A call that fails stores 0, so the slot is tried again
		// at the next summons.
		if (board->RiriraTryToGet(followerRiriraIds[i]) == nullptr)
			followerRiriraIds[i] = SummonBackupDancer(kSlots[i].mRow, kSlots[i].mX);
	}
}

// Returns the new zombie's id for the caller's slot, or 0 when the row is unsuitable or the board
// gives none.
RiriraID Ririra::SummonBackupDancer(int theRow, int thePosX)
{
	if (board == nullptr || !board->RowCanHaveRiriraType(theRow, BACKUP_DANCER))
		return 0;
	// NOTE: the board may hand back another kind (a wave's dancer summons balloon zombies).
	Ririra* aDancer = board->AddRirira(BACKUP_DANCER, fromWave);
	if (aDancer == nullptr)
		return 0;
	// The float and the integer position are set together, so code reading either one finds the
	// zombie in the right place at once.
	aDancer->posX = static_cast<float>(thePosX);
	aDancer->x = thePosX;
	aDancer->row = theRow;
	aDancer->posY = aDancer->GetPosYBasedOnRow(theRow);
	aDancer->y = static_cast<int>(aDancer->posY);
	aDancer->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, theRow, 4);
	aDancer->relatedRiriraId = board->RiriraGetID(this);
	// The dancers of a hypnotised dancer are on its side from the start.
	aDancer->mindControlled = mindControlled;
	// A backup dancer comes up out of the ground where it was called.
	if (aDancer->ririraType == BACKUP_DANCER)
	{
		// Limited to real backup dancers because UpdateRiriraBackupDancer is what lifts them;
		// another kind sent underground would not be raised by it.
		aDancer->phase = PHASE_BACKUP_RISING;
		aDancer->phaseCounter = 150;
		aDancer->altitude = -200.0f;
	}
	if (app != nullptr && app->effectSystem != nullptr)
	{
		const float aRiseY = aDancer->posY + (aDancer->IsOnHighGround() ? 80.0f : 110.0f);
		app->AddTarvParticle(static_cast<float>(thePosX + 60), aRiseY,
			Board::MakeRenderOrder(RENDER_LAYER_PARTICLE, theRow, 0), ParticleEffect::DancerRise);
	}
	Foley(this, FOLEY_GRAVESTONE_RUMBLE);
	return board->RiriraGetID(aDancer);
}

// In the moonwalk there are 11 frames, 0 to 10, of 10 updates each. In the beat there are 23, 0 to
// 22, of 20 beats each: beat 250 gives frame 12.
int Ririra::GetDancerFrame()
{
	if (!IsOnBoard() || IsImmobilizied() || app == nullptr)
		return 0;
	if (phase == PHASE_DANCING_MOONWALK)
		return static_cast<int>(app->mUpdateCount % 110) / 10;
	return Beat(this) / 20;
}

// Worked out from the beat and not read from phase, so a pointing or waiting dancer also reports
// what the others are doing.
RiriraPhase Ririra::GetDancerPhase()
{
	if (!IsOnBoard() || IsImmobilizied() || phase == PHASE_DANCING_MOONWALK)
		return PHASE_DANCING_WALKING;
	return PhaseOfBeat(Beat(this));
}

void Ririra::UpdateRiriraDigger()
{
	switch (phase)
	{
	case PHASE_DIGGER_TUNNELING:
		// Tunnels until it is left of 10, then prepares what DiggerSurface needs: height -120 and
		// 130 updates to climb.
		if (posX >= 10.0f)
			break;
		altitude = -120.0f;
		phase = PHASE_DIGGER_DRILLING_UP;
		phaseCounter = 130;
		PlayRiriraReanim("anim_drill", ReanimLoopType::Loop, 0, 20.0f);
		Foley(this, FOLEY_DIRT_RISE);
		Foley(this, FOLEY_WAKEUP);
		DiggerStopTunnel(this);
		DiggerSurfacingEffects(this);
		break;
	case PHASE_DIGGER_DRILLING_UP:
	case PHASE_DIGGER_LANDING:
		DiggerSurface(this);
		break;
	case PHASE_DIGGER_DIZZY:
		// Stays dizzy until the animation has looped twice. Without a body there is no loop to
		// count, so it walks on at once and does not get stuck.
		if (Reanimation* aBody = BodyOf(this); aBody == nullptr || aBody->loopCount > 1)
		{
			phase = PHASE_DIGGER_WALKING_RIGHT;
			StartWalkAnim(20);
		}
		break;
	case PHASE_DIGGER_STALLED:
		DiggerStalled(this);
		break;
	default:
		break;
	}
}

// Underground, losing the pickaxe stalls the digger until DiggerStalled brings it up. In the other
// phases it loses just the object and the two tracks.
void Ririra::DiggerLoseAxe()
{
	if (phase == PHASE_DIGGER_TUNNELING)
	{
		phase = PHASE_DIGGER_STALLED;
		phaseCounter = 200;
		// Both the base rate and the running rate go to zero, so the digging animation stands
		// still during the stall.
		baseAnimRate = 0.0f;
		if (Reanimation* aBody = BodyOf(this))
			aBody->animRate = 0.0f;
		UpdateAnimSpeed();
		DiggerStopTunnel(this);
	}
	hasObject = false;
	ReanimShowTrack("Ririra_digger_pickaxe", RENDER_GROUP_HIDDEN);
	ReanimShowTrack("Ririra_digger_dirt", RENDER_GROUP_HIDDEN);
}

void Ririra::UpdateRiriraJackInTheBox()
{
	if (phase == PHASE_JACK_IN_THE_BOX_RUNNING)
	{
		// Without a head the jack keeps running and does not pop, even when its time is up.
		if (phaseCounter > 0 || !hasHead)
			return;
		// The pop lasts 110 updates: the surprise sounds when 80 are left, 30 updates in, and the
		// blast follows at 0.
		phaseCounter = 110;
		phase = PHASE_JACK_IN_THE_BOX_POPPING;
		StopRiriraSound();
		if (app != nullptr)
			app->PlaySample(Vorla::SOUND_BOING);
		PlayRiriraReanim("anim_pop", ReanimLoopType::OnceAndHold, 20, 28.0f);
		baseAnimRate = 28.0f;
	}
	else if (phase == PHASE_JACK_IN_THE_BOX_POPPING)
	{
		if (phaseCounter == 80)
			Foley(this, FOLEY_JACK_SURPRISE);
		if (phaseCounter == 0)
			JackExplode(this);
	}
}

void Ririra::UpdateRiriraNewspaper()
{
	// Turns angry only when the gasp has played to its end. Changing the phase below makes this
	// happen once.
	if (phase != PHASE_NEWSPAPER_GASPING || !LoopDone(this))
		return;
	phase = PHASE_NEWSPAPER_ANGRY;
	if (hasHead && board != nullptr && board->CountRirirasOnScreen() <= 10)
		Foley(this, FOLEY_NEWSPAPER_RARRGH);
	StartWalkAnim(20);
	if (Reanimation* aBody = BodyOf(this))
		aBody->SetImageOverride("anim_head1", Vorla::IMAGE_REANIM_RIRIRA_PAPER_MADHEAD);
}

void Ririra::UpdateYeti()
{
	if (mindControlled || !hasHead || IsDeadOrDying())
		return;
	// Runs once: the new phase no longer passes this test. phaseCounter holds the 1500 to 2000
	// updates of calm set by SetUpYeti.
	if (phase == PHASE_RIRIRA_NORMAL && phaseCounter == 0)
	{
		phase = PHASE_YETI_RUNNING;
		hasObject = false;
		PickRandomSpeed();
	}
}

// Resets kind, phase, place, attack rectangle and pace. Health, helmet and shield are not touched,
// so they carry over from the former kind.
void Ririra::ConvertToNormalRirira()
{
	StopRiriraSound();
	ririraType = RIRIRA;
	phase = PHASE_RIRIRA_NORMAL;
	phaseCounter = 0;
	posY = GetPosYBasedOnRow(row);
	x = static_cast<int>(posX);
	y = static_cast<int>(posY);
	attackRect = Vorla::TRect<int>(50, 0, 20, 115);
	animTicksPerFrame = 12;
	animFrames = 12;
	speed = RandRangeFloat(0.23f, 0.37f);
	// The ticks depend on the speed just drawn: 0.25 keeps 12, 0.35 gets 15.
	animTicksPerFrame = speed < 0.3f ? 12 : 15;
	UpdateAnimSpeed();
}

// ---- Set-up of the kinds of this file (called from Ririra::RiriraInitialize) ----

namespace RiriraKit
{

void SetUpNewspaper(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.attackRect = Vorla::TRect<int>(20, 0, 50, 115);
	// Type and health are filled in before AttachShield is called at the end.
	r.shieldType = SHIELD_NEWSPAPER;
	r.shieldHealth = 150;
	r.phase = PHASE_NEWSPAPER_READING;
	r.variant = false;
	r.AttachShield();
}

void SetUpDancer(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.scale = 0.8f;
	if (theSetUp.preview)
		r.PlayRiriraReanim("anim_armraise", ReanimLoopType::Loop, 0, 12.0f);
	else
	{
		r.phase = PHASE_DANCING_MOONWALK;
		r.speed = 0.5f;
		// The moonwalk lasts 300 to 311 updates, so dancers that arrive together do not all point
		// at the same moment.
		r.phaseCounter = 300 + Vorla::Rand(12);
		r.PlayRiriraReanim("anim_moonwalk", ReanimLoopType::Loop, 0, 24.0f);
	}
	r.bodyHealth = 500;
	r.variant = false;
}

void SetUpBackupDancer(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.scale = 0.8f;
	if (theSetUp.preview)
		r.PlayRiriraReanim("anim_armraise", ReanimLoopType::Loop, 0, 12.0f);
	// Starts as a walker above ground. SummonBackupDancer replaces the phase with the rise
	// afterwards, so a backup dancer created in another way does not come out of the ground.
	r.phase = PHASE_DANCING_WALKING;
	r.variant = false;
}

void SetUpJackInTheBox(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.bodyHealth = 500;
	r.animTicksPerFrame = 6;
	// A fuse of 450 to 749, cut to a third for one jack in twenty.
	int aTime = 450 + Vorla::Rand(300);
	if (Vorla::Rand(20) == 0)
		aTime /= 3;
	// Dividing by the speed makes a slow jack wait longer: 450 at speed 0.5 gives 2 * 900 = 1800
	// updates. The speed must be set before this, and a speed of zero gives no wait in place of a
	// division by zero.
	r.phaseCounter = r.speed > 0.0f ? 2 * static_cast<int>(static_cast<float>(aTime) / r.speed) : 0;
	if (r.app != nullptr && r.app->IsScaryPotterLevel())
		r.phaseCounter = 10;
	r.attackRect = Vorla::TRect<int>(20, 0, 50, 115);
	if (!theSetUp.preview)
		r.phase = PHASE_JACK_IN_THE_BOX_RUNNING;
}

void SetUpDigger(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.ririraRect = Vorla::TRect<int>(50, 0, 28, 115);
	r.variant = false;
	r.helmType = HELM_DIGGER;
	r.helmHealth = 100;
	r.hasObject = true;
	if (theSetUp.body != nullptr)
		theSetUp.body->SetTruncateDisappearingFrames(nullptr, false);
	if (theSetUp.preview)
		r.phase = PHASE_DIGGER_PREVIEW;
	else
	{
		r.phase = PHASE_DIGGER_TUNNELING;
		// This particle stays attached until DiggerStopTunnel detaches it.
		r.AddAttachedParticle(60, 100, ParticleEffect::DiggerTunnel);
		r.PlayRiriraReanim("anim_dig", ReanimLoopType::LoopFullLastFrame, 0, 12.0f);
		r.PickRandomSpeed();
		theSetUp.z = 7;
	}
}

void SetUpYeti(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.bodyHealth = 1350;
	r.phaseCounter = RandRangeInt(1500, 2000);
	r.hasObject = true;
	r.attackRect = Vorla::TRect<int>(20, 0, 50, 115);
}

// Lets a caller advance the gasp alone; in the other newspaper phases it does nothing.
void UpdateNewspaperGasping(Ririra& theRirira)
{
	if (theRirira.phase == PHASE_NEWSPAPER_GASPING)
		theRirira.UpdateRiriraNewspaper();
}

} // namespace RiriraKit
