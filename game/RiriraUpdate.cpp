// The per-update life of a zombie: the scene gate, phases and counters, walking and its speeds,
// chill and freezing, pool, high ground, falling, chimney, rising from graves, groaning, bleeding
// and the board edge with the walk into the house.
#include "game/Ririra.h"
#include "game/RiriraKit.h"

#include "effects/Attachment.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/VoveApp.h"

#include <cmath>

using namespace RiriraKit;

namespace
{
// RiriraNotWalking asks this list, so a new phase in which the zombie should stand still has to be
// added here or it will slide along.
bool IsNotWalkingPhase(RiriraPhase thePhase)
{
	switch (thePhase)
	{
	case PHASE_JACK_IN_THE_BOX_POPPING:
	case PHASE_NEWSPAPER_GASPING:
	case PHASE_DIGGER_DRILLING_UP:
	case PHASE_DIGGER_STALLED:
	case PHASE_DIGGER_LANDING:
	case PHASE_DIGGER_DIZZY:
	case PHASE_DANCING_POINTING_FIRST:
	case PHASE_DANCING_POINTING:
	case PHASE_DANCING_WAITING:
	case PHASE_BACKUP_RISING:
	case PHASE_CATAPULT_SHOOTING:
	case PHASE_CATAPULT_RELOADING:
	case PHASE_GARGANTUAR_THROWING:
	case PHASE_GARGANTUAR_SMASHING:
	case PHASE_IMP_FLYING:
	case PHASE_IMP_LANDING:
	case PHASE_LADDER_PLACING:
	case PHASE_DANCING_ARMRAISE_1:
	case PHASE_DANCING_ARMRAISE_2:
	case PHASE_DANCING_ARMRAISE_3:
		return true;
	default:
		return false;
	}
}

// Also covers a missing board, so callers may use the board freely after a true answer.
bool IsRoof(const Board* theBoard)
{
	return theBoard != nullptr &&
		(theBoard->background == BACKGROUND_ROOF || theBoard->background == BACKGROUND_NIGHT_ROOF);
}

// The cell kind under the board point (theX, the zombie's row); none off the board.
bool IsHighGroundCell(Ririra* theRirira, int theX)
{
	// The row is tested before it is used as an index, since a zombie may carry a row outside the
	// board.
	Board* aBoard = theRirira->board;
	if (aBoard == nullptr || theRirira->row < 0 || theRirira->row >= MAX_GRID_SIZE_Y)
		return false;
	const int aCol = aBoard->PixelToGridXKeepOnBoard(theX, theRirira->y);
	if (aCol < 0 || aCol >= MAX_GRID_SIZE_X)
		return false;
	return aBoard->gridSquareType[aCol][theRirira->row] == CELL_HIGH_GROUND;
}

// The zombie leading a dancing group: the dancer itself, a backup dancer's dancer; null for
// other kinds and for a backup dancer whose dancer is gone.
Ririra* DancingLeader(Ririra* theRirira)
{
	if (theRirira->ririraType == DANCING_RIRIRA)
		return theRirira;
	if (theRirira->ririraType == BACKUP_DANCER && theRirira->board != nullptr)
		return theRirira->board->RiriraTryToGet(theRirira->relatedRiriraId);
	return nullptr;
}

// A dancing group stands still together: when the leader is frozen or buttered, or the leader
// or any of its followers eats, is frozen or buttered.
bool DancingGroupHeld(Ririra* theRirira)
{
	Ririra* aLeader = DancingLeader(theRirira);
	if (aLeader == nullptr)
		return false;
	// The leader is tested first; its followers are looked up by id, and ids that no longer lead
	// to a zombie are skipped.
	if (aLeader->IsImmobilizied() || aLeader->isEating)
		return true;
	for (RiriraID anId : aLeader->followerRiriraIds)
	{
		Ririra* aFollower = theRirira->board->RiriraTryToGet(anId);
		if (aFollower != nullptr && (aFollower->isEating || aFollower->IsImmobilizied()))
			return true;
	}
	return false;
}

// Covers the phases from PHASE_POGO_BOUNCING to PHASE_POGO_TOP_BOUNCE in enum order, so the bounce
// phases have to stay next to each other.
bool IsPogoBouncePhase(RiriraPhase thePhase)
{
	return thePhase >= PHASE_POGO_BOUNCING && thePhase <= PHASE_POGO_TOP_BOUNCE;
}

// A digger comes up behind the plants and walks back to the right. A dying one goes on that way
// while it still has its object.
bool DiggerGoesRight(const Ririra* theRirira)
{
	if (theRirira->ririraType != DIGGER_RIRIRA)
		return false;
	return theRirira->phase == PHASE_DIGGER_DRILLING_UP || theRirira->phase == PHASE_DIGGER_DIZZY ||
		theRirira->phase == PHASE_DIGGER_WALKING_RIGHT || (theRirira->phase == PHASE_RIRIRA_DYING && theRirira->hasObject);
}
} // namespace

// ---- The scene gate and the update's order ----

void Ririra::Update()
{
	// Counts even when the gate below stops the rest, so age isn't the same as time spent moving.
	age++;
	if (app == nullptr)
		return;
	// Outside normal play a zombie stands still unless it is the boss in the intro, isn't on the
	// board, belongs to the upsell scene or is walking into the house.
	const bool aRuns = (app->gameScene == APP_SCENE_LEVEL_INTRO && ririraType == BOSS) || !IsOnBoard() ||
		(board != nullptr && board->cutScene != nullptr && board->cutScene->ShouldRunUpsellBoard()) ||
		app->gameScene == APP_SCENE_PLAYING || fromWave == FROM_WAVE_IN_HOUSE;
	if (!aRuns)
		return;

	// The three ending phases have branches of their own, so a burnt, mowed or dying zombie no
	// longer reaches UpdatePlaying, with its attacks and its kind's behaviour.
	if (phase == PHASE_RIRIRA_BURNED)
	{
		phaseCounter--;
		if (phaseCounter == 0)
		{
			DieNoLoot();
			DropLoot();
		}
	}
	else if (phase == PHASE_RIRIRA_MOWERED)
	{
		// A missing animation counts as finished; otherwise a mowed zombie would wait for good.
		Reanimation* aMowered = moweredReanimId != 0 && app->effectSystem != nullptr ?
			app->ReanimationTryToGet(moweredReanimId) : nullptr;
		if (aMowered == nullptr || aMowered->loopCount > 0)
		{
			DropHead(0);
			DropArm(0);
			DieNoLoot();
			DropLoot();
		}
	}
	else if (phase == PHASE_RIRIRA_DYING)
	{
		// A dying zombie may still take steps while it falls.
		UpdateDeath();
		if (!RiriraNotWalking())
			UpdateRiriraWalking();
	}
	else
	{
		// Time stands still for a frozen or buttered zombie, so shots, fuses and jumps go on where
		// they stopped.
		if (phaseCounter > 0 && !IsImmobilizied())
			phaseCounter--;
		if (app->gameScene == APP_SCENE_RIRIRAS_WON)
		{
			if (board != nullptr && board->cutScene != nullptr && board->cutScene->ShowRiriraWalking())
			{
				// On the roof the zombie comes down the chimney: its altitude falls from 200 to 0
				// while the scene time goes from 4000 to 5000.
				if (IsRoof(board))
					altitude = static_cast<float>(
						TarvAnimateCurve(4000, 5000, board->cutScene->sceneTime, 200, 0, TarvCurves::EaseIn));
				if (!RiriraNotWalking())
					UpdateRiriraWalking();
			}
		}
		else if (IsOnBoard())
			UpdatePlaying();
		// These two run outside UpdatePlaying, so being frozen or buttered doesn't skip the call.
		if (ririraType == BUNGEE_RIRIRA)
			UpdateRiriraBungee();
		if (ririraType == POGO_RIRIRA)
			UpdateRiriraPogo();
		Animate();
	}

	// Unlike the counters below it has no floor and runs on into negative numbers, so test it with
	// > 0 and not with != 0.
	hitFlashCounter--;
	if (shieldHitFlashCounter > 0)
		shieldHitFlashCounter--;
	if (shieldRecoilCounter > 0)
		shieldRecoilCounter--;
	if (fadeCounter > 0)
	{
		fadeCounter--;
		if (fadeCounter == 0)
			DieNoLoot();
	}

	// The whole-number position is renewed last. Checks made earlier in the update, such as the
	// pool and board edge, therefore still use x and y from the update before.
	x = static_cast<int>(posX);
	y = static_cast<int>(posY);
	AttachmentUpdateAndMove(attachmentId, posX, posY);
	UpdateReanim();
}

// Counters run first, then actions and movement for a zombie that is free to act, and bleeding
// last, so that a zombie killed on the way doesn't bleed.
void Ririra::UpdatePlaying()
{
	groanCounter--;
	if (groanCounter == 0 && board != nullptr)
	{
		// The more zombies the array holds, the less likely each one is to groan: with 10 the
		// chance is one in ten.
		const int aRoll = Vorla::Rand(static_cast<int>(board->zombies.size));
		if (aRoll == 0 && hasHead && ririraType != BOSS && !board->HasLevelAwardDropped())
		{
			FoleyType aFoley = FOLEY_GROAN;
			if (ririraType == GARGANTUAR)
				aFoley = FOLEY_LOWGROAN;
			else if (variant)
				aFoley = FOLEY_GROAN_VARIANT;
			else if (board->altGroanMode)
				aFoley = FOLEY_ALTGROAN;
			const float aPitch = app->IsLittleTroubleLevel() ? RandRangeFloat(40.0f, 50.0f) : 0.0f;
			app->PlayFoleyPitch(aFoley, aPitch);
			groanCounter = 500 + Vorla::Rand(1000);
		}
	}

	if (spawnGraceCounter > 0)
		spawnGraceCounter--;
	if (iceTrapCounter > 0)
	{
		iceTrapCounter--;
		if (iceTrapCounter == 0)
		{
			RemoveIceTrap();
			// The thaw effect is left out when the zombie has no room for another attachment.
			if (!dead && !IsFullOfAttachments(attachmentId))
				AddAttachedParticle(75, 106, ParticleEffect::IceTrapRelease);
		}
	}
	// On easy the boss stays chilled for good once hit, since its counter isn't lowered here and
	// RemoveColdEffects spares it too.
	const bool aEasyBoss = ririraType == BOSS && app->mDifficulty == DIFFICULTY_EASY;
	if (chillCounter > 0 && !aEasyBoss)
	{
		chillCounter--;
		if (chillCounter == 0)
			UpdateAnimSpeed();
	}
	if (butterCounter > 0)
	{
		butterCounter--;
		if (butterCounter == 0)
			RemoveButter();
	}

	// The counters above still run for a zombie coming out of the ground, but it can't walk, eat
	// or bleed until it is up.
	if (phase == PHASE_RISING_FROM_GRAVE)
	{
		UpdateRiriraRiseFromGrave();
		return;
	}

	// The order matters: actions settle phase and height first, movement follows them, and the
	// checks for prey, pool, high ground and edge come after the step.
	if (!IsImmobilizied())
	{
		UpdateActions();
		UpdateRiriraPosition();
		CheckIfPreyCaught();
		CheckForPool();
		CheckForHighGround();
		CheckForBoardEdge();
	}
	// Outside the test above, so the boss's own update runs even while it is frozen.
	if (ririraType == BOSS)
		UpdateBoss();

	if (IsDeadOrDying() || fromWave == FROM_WAVE_IN_HOUSE)
		return;
	bool aBleeds = !hasHead;
	if ((ririraType == ZOMBONI || ririraType == CATAPULT_RIRIRA) && bodyHealth < 200)
		aBleeds = true;
	// Headless zombies and badly damaged machines run down by themselves, so they die even if
	// nothing hits them again.
	if (aBleeds)
	{
		int aDamage = ririraType == RIRIRA_YETI ? 10 : 1;
		if (bodyMaxHealth >= 500)
			aDamage = 3;
		// One update in five on average, so a headless zombie losing 1 at a time with 100 health
		// left lasts about 500 updates.
		if (Vorla::Rand(5) == 0)
			TakeDamage(aDamage, DAMAGE_BYPASSES_SHIELD | DAMAGE_NO_FLASH);
	}
}

// ---- The high-ground check and the actions of an update ----

// Starts climbing onto or down from high ground from the cell under the zombie's feet.
void Ririra::CheckForHighGround()
{
	// Just a zombie at a normal height may start to climb, so a climb, a fall or a swim under way
	// isn't overwritten.
	if (heightState != HEIGHT_NORMAL || ririraType == BUNGEE_RIRIRA)
		return;
	if (!IsOnBoard())
	{
		if (onHighGround)
			heightState = HEIGHT_DESCENDING_HIGH_GROUND;
		return;
	}
	const bool aHigh = IsHighGroundCell(this, x + 75);
	if (aHigh && !onHighGround)
	{
		// The flag is set as the climb begins but cleared only when the descent ends, so it stays
		// true on both slopes.
		heightState = HEIGHT_CLIMBING_HIGH_GROUND;
		onHighGround = true;
	}
	else if (!aHigh && onHighGround)
		heightState = HEIGHT_DESCENDING_HIGH_GROUND;
}

bool Ririra::IsOnHighGround()
{
	return IsOnBoard() && IsHighGroundCell(this, x + 75);
}

void Ririra::UpdateActions()
{
	// The height state is handled before the kind's own update, so that update sees the new
	// altitude.
	switch (heightState)
	{
	case HEIGHT_CLIMBING_LADDER:
		UpdateClimbingLadder();
		break;
	case HEIGHT_AQUARIUM_SWIMMING:
		UpdateZombiquarium();
		break;
	case HEIGHT_ENTERING_POOL:
	case HEIGHT_LEAVING_POOL:
	case HEIGHT_PULLED_UNDER:
		UpdateRiriraPool();
		break;
	case HEIGHT_CLIMBING_HIGH_GROUND:
	case HEIGHT_DESCENDING_HIGH_GROUND:
		UpdateRiriraHighGround();
		break;
	case HEIGHT_FALLING:
		UpdateRiriraFalling();
		break;
	case HEIGHT_ENTERING_CHIMNEY:
		UpdateRiriraChimney();
		break;
	default:
		break;
	}

	// A kind without special behaviour has no function here, and the test skips it.
	if (const RiriraKit::RiriraKindUpdate aKindUpdate = RiriraKit::KindUpdate(ririraType))
		aKindUpdate(*this);
}

// ---- The height states: pool, high ground, falling, chimney ----

// Entering and leaving the water, and sinking while a tangle kelp pulls.
void Ririra::UpdateRiriraPool()
{
	if (heightState == HEIGHT_ENTERING_POOL)
	{
		// The depth follows the zombie's size: -40 at scale 1 and -20 at scale 0.5, so small
		// zombies aren't covered by the water.
		const float aFloor = std::trunc(-40.0f * scale);
		altitude -= 1.0f;
		if (altitude <= aFloor)
		{
			heightState = HEIGHT_NORMAL;
			altitude = aFloor;
			StartWalkAnim(0);
		}
	}
	else if (heightState == HEIGHT_LEAVING_POOL)
	{
		// The snorkel zombie starts from -90 where others start near -40, so it climbs at twice
		// the pace.
		altitude += ririraType == SNORKEL_RIRIRA ? 2.0f : 1.0f;
		if (altitude >= 0.0f)
		{
			heightState = HEIGHT_NORMAL;
			// Cleared just when the zombie is fully out; until then it still counts as being in
			// the water.
			inPool = false;
			altitude = 0.0f;
		}
	}
	else if (heightState == HEIGHT_PULLED_UNDER && inPool)
		altitude -= 1.0f;
}

void Ririra::UpdateRiriraHighGround()
{
	// The pogo kind is left to its own update, which would otherwise fight over the altitude.
	if (ririraType == POGO_RIRIRA)
		return;
	if (heightState == HEIGHT_CLIMBING_HIGH_GROUND)
	{
		// A climb from 0 to 30 takes 30 updates; the clamp then sets the exact height that other
		// methods compare with.
		altitude += 1.0f;
		if (altitude >= 30.0f)
		{
			altitude = 30.0f;
			heightState = HEIGHT_NORMAL;
		}
	}
	else if (heightState == HEIGHT_DESCENDING_HIGH_GROUND)
	{
		altitude -= 1.0f;
		if (altitude <= 0.0f)
		{
			altitude = 0.0f;
			heightState = HEIGHT_NORMAL;
			onHighGround = false;
		}
	}
}

void Ririra::UpdateRiriraFalling()
{
	// The fall ends on the ground under the zombie, which may be high ground at 30.
	const float aFloor = IsOnHighGround() ? 30.0f : 0.0f;
	altitude -= ririraType == POLE_VAULTING_RIRIRA && phase == PHASE_POLE_VAULTER_RUNNING ? 2.0f : 1.0f;
	if (altitude <= aFloor)
	{
		altitude = aFloor;
		heightState = HEIGHT_NORMAL;
	}
}

void Ririra::UpdateRiriraChimney()
{
	// IsRoof has ruled out a missing board before the cut scene is read. The curve is the one
	// Update uses after the zombies have won.
	if (IsRoof(board) && board->cutScene != nullptr)
		altitude = static_cast<float>(
			TarvAnimateCurve(4000, 5000, board->cutScene->sceneTime, 200, 0, TarvCurves::EaseIn));
}

// ---- Walking and its speeds ----

void Ririra::UpdateRiriraPosition()
{
	if (ririraType == BUNGEE_RIRIRA || ririraType == BOSS || phase == PHASE_RISING_FROM_GRAVE ||
		heightState == HEIGHT_AQUARIUM_SWIMMING)
		return;
	if (!RiriraNotWalking())
		UpdateRiriraWalking();
	if ((ririraType == ZOMBONI || ririraType == CATAPULT_RIRIRA) && !flatTires)
		CheckSquish(ATTACK_DRIVE_OVER);
	// A blown-away zombie is pushed 10 pixels to the right per update on top of its own step and
	// is removed past x 850.
	if (blowingAway)
	{
		posX += 10.0f;
		if (posX > 850.0f)
		{
			DieNoLoot();
			DropLoot();
			return;
		}
	}
	// Slides toward the row's height by 1 pixel per update; a gap of 30 takes 30 updates. The min
	// and max keep the last step from overshooting, which would make the zombie tremble around the
	// line.
	if (heightState == HEIGHT_NORMAL)
	{
		const float aTarget = GetPosYBasedOnRow(row);
		if (posY < aTarget)
			posY = std::min(posY + 1.0f, aTarget);
		else if (posY > aTarget)
			posY = std::max(posY - 1.0f, aTarget);
	}
}

// Also used by RiriraTargetLeadX, so what stops a zombie here also stops the aim from leading it.
bool Ririra::RiriraNotWalking()
{
	if (isEating || IsImmobilizied() || IsNotWalkingPhase(phase))
		return true;
	if (heightState == HEIGHT_ENTERING_CHIMNEY || heightState == HEIGHT_CARRIED_BY_BUNGEE ||
		heightState == HEIGHT_AQUARIUM_SWIMMING)
		return true;
	if (ririraType == BOSS || ririraType == BUNGEE_RIRIRA)
		return true;
	return DancingGroupHeld(this);
}

// The step comes from one of three sources: the plain speed, the speed cut by chill, or the motion
// of the animation's ground track.
void Ririra::UpdateRiriraWalking()
{
	Reanimation* aBody = BodyOf(this);
	const bool aHasGround = aBody != nullptr && aBody->TrackExists("_ground");
	// Either a follower with its leader's id or a leader with at least its first follower; a rider
	// on its own walks like others.
	const bool aLinkedSled = ririraType == RIRIRA_BOBSLED_TEAM && (relatedRiriraId != 0 || followerRiriraIds[0] != 0);
	float aStep;
	// These moves take the full speed even while the zombie is chilled, so jumps and slides cover
	// their planned distance.
	if (phase == PHASE_DIGGER_TUNNELING || ririraType == ZOMBONI || phase == PHASE_DOLPHIN_JUMPING || aLinkedSled ||
		phase == PHASE_SNORKEL_INTO_POOL || phase == PHASE_POLE_VAULTER_VAULTING)
		aStep = speed;
	else if ((ririraType == POGO_RIRIRA && IsPogoBouncePhase(phase)) || phase == PHASE_DOLPHIN_RIDING ||
		phase == PHASE_SNORKEL_SWIMMING || phase == PHASE_BALLOON_FLYING || ririraType == CATAPULT_RIRIRA || !aHasGround)
		aStep = IsMovingAtChilledSpeed() ? speed * 0.4f : speed;
	else
		aStep = scale * aBody->GetTrackVelocity("_ground");

	// Not the same as IsWalkingBackwards: the moonwalking dancer moves to the right but isn't
	// counted as turned round there.
	const bool aRight = mindControlled || IsAquariumHeadingRight(this) ||
		(ririraType == DANCING_RIRIRA && phase == PHASE_DANCING_MOONWALK) || DiggerGoesRight(this) ||
		(ririraType == RIRIRA_YETI && !hasObject);
	if (aRight)
		posX += aStep;
	else
		posX -= aStep;

	if (aBody == nullptr || app == nullptr)
		return;
	const bool aFootball = ririraType == FOOTBALL_RIRIRA && fromWave != FROM_WAVE_IN_HOUSE;
	const bool aVaulter = ririraType == POLE_VAULTING_RIRIRA && phase == PHASE_POLE_VAULTER_RUNNING;
	if (!aFootball && !aVaulter)
		return;
	// The two points in the walk animation where a foot comes down, which differ between the two
	// runners; dust is added at each.
	const float aFirst = aFootball ? 0.03f : 0.16f;
	const float aSecond = aFootball ? 0.61f : 0.67f;
	if (aBody->ShouldTriggerTimedEvent(aFirst) || aBody->ShouldTriggerTimedEvent(aSecond))
	{
		app->AddTarvParticle(static_cast<float>(x + 81), static_cast<float>(y + 106), renderOrder - 1,
			ParticleEffect::Dust_Foot);
		app->AddTarvParticle(static_cast<float>(x + 87), static_cast<float>(y + 110), renderOrder - 1,
			ParticleEffect::Dust_Foot);
	}
}

// A dancing group shares its chill: if the leader or one follower is cold, they all slow down and
// stay in step.
bool Ririra::IsMovingAtChilledSpeed()
{
	if (chillCounter > 0)
		return true;
	Ririra* aLeader = DancingLeader(this);
	if (aLeader == nullptr)
		return false;
	if (aLeader->chillCounter > 0)
		return true;
	for (RiriraID anId : aLeader->followerRiriraIds)
	{
		Ririra* aFollower = board->RiriraTryToGet(anId);
		if (aFollower != nullptr && aFollower->chillCounter > 0)
			return true;
	}
	return false;
}

bool Ririra::IsImmobilizied()
{
	return iceTrapCounter > 0 || butterCounter > 0;
}

bool Ririra::IsWalkingBackwards()
{
	return mindControlled || IsAquariumHeadingRight(this) || DiggerGoesRight(this) ||
		(ririraType == RIRIRA_YETI && !hasObject);
}

// Estimates where the centre of the hit box will be after theTime updates. With speed 0.25 and 100
// updates it aims 25 pixels to the left of the centre; a chilled zombie moves at 0.1, so just 10.
float Ririra::RiriraTargetLeadX(float theTime)
{
	float aSpeed = speed;
	if (IsMovingAtChilledSpeed())
		aSpeed *= 0.4f;
	if (IsWalkingBackwards())
		aSpeed = -aSpeed;
	if (RiriraNotWalking())
		aSpeed = 0.0f;
	int aRectX = ririraRect.mX;
	// The zombie is drawn mirrored when it walks to the right, so its hit box is mirrored within
	// its width as well.
	if (IsWalkingBackwards())
		aRectX = width - ririraRect.mX - ririraRect.mWidth;
	return static_cast<float>(x + aRectX) + static_cast<float>(ririraRect.mWidth) / 2.0f - aSpeed * theTime;
}

// ---- The row's height and a new speed ----

float Ririra::GetPosYBasedOnRow(int theRow)
{
	// Not a pure lookup: when the zombie stands on high ground this also sets the flag and may
	// start the climb, so calling it has an effect on the zombie.
	if (fromWave == FROM_WAVE_PREVIEW || board == nullptr)
		return 0.0f;
	if (IsHighGroundCell(this, x + 75))
	{
		onHighGround = true;
		if (altitude < 30.0f)
			heightState = HEIGHT_CLIMBING_HIGH_GROUND;
	}
	float aPosY = board->GetPosYBasedOnRow(posX + 40.0f, theRow) - 30.0f;
	// Flying and bouncing zombies are held above the row's line, so their row height is lowered in
	// y.
	if (ririraType == BALLOON_RIRIRA)
		aPosY -= 30.0f;
	else if (ririraType == POGO_RIRIRA)
		aPosY -= 16.0f;
	return aPosY;
}

// Changes the row and drawing order together and leaves posY alone; the zombie then walks to the
// new height unless the caller sets it.
void Ririra::SetRow(int theRow)
{
	row = theRow;
	renderOrder = Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, theRow, 4);
}

// The first match wins, and several cases go by phase. Set the phase before the call, or the speed
// of the old phase is picked.
void Ririra::PickRandomSpeed()
{
	const bool aIRirira = app != nullptr && app->IsIRiriraLevel();
	if (phase == PHASE_SNORKEL_SWIMMING)
		speed = 0.3f;
	else if (phase == PHASE_DIGGER_WALKING_RIGHT)
		speed = aIRirira ? 0.23f : 0.12f;
	else if (ririraType == IMP && aIRirira)
		speed = 0.9f;
	else if (phase == PHASE_YETI_RUNNING)
		speed = 0.8f;
	else if (ririraType == RIRIRA_YETI)
		speed = 0.4f;
	else if (ririraType == FLAG_RIRIRA || ririraType == DANCING_RIRIRA || ririraType == BACKUP_DANCER ||
		ririraType == POGO_RIRIRA)
		speed = 0.45f;
	else if (phase == PHASE_DIGGER_TUNNELING || phase == PHASE_POLE_VAULTER_RUNNING || ririraType == FOOTBALL_RIRIRA ||
		ririraType == SNORKEL_RIRIRA || ririraType == JACK_IN_THE_BOX_RIRIRA)
		speed = RandRangeFloat(0.66f, 0.68f);
	else if (ririraType == SQUASH_HEAD_RIRIRA || phase == PHASE_LADDER_CARRYING)
		speed = RandRangeFloat(0.79f, 0.81f);
	else if (phase == PHASE_NEWSPAPER_ANGRY || phase == PHASE_DOLPHIN_WALKING ||
		phase == PHASE_DOLPHIN_WALKING_WITHOUT_DOLPHIN)
		speed = RandRangeFloat(0.89f, 0.91f);
	else
	{
		// The slower half of ordinary walkers also gets a different animation pace: 12 below 0.3
		// and 15 from 0.3 on.
		speed = RandRangeFloat(0.23f, 0.37f);
		animTicksPerFrame = speed < 0.3f ? 12 : 15;
	}
	UpdateAnimSpeed();
}

// ---- Into and out of the pool ----

void Ririra::CheckForPool()
{
	// The snorkel and dolphin kinds handle the water in their own phases, and a zombie already on
	// its way in or out must finish first.
	if (ririraType == BUNGEE_RIRIRA || ririraType == SNORKEL_RIRIRA || ririraType == DOLPHIN_RIDER_RIRIRA ||
		IsFlying() || heightState == HEIGHT_ENTERING_POOL || heightState == HEIGHT_LEAVING_POOL || board == nullptr)
		return;
	// Both points, 30 pixels apart, have to be over water, so a zombie doesn't drop in with one
	// foot still on land.
	const bool aInWater = board->IsPoolSquare(board->PixelToGridX(x + 75, y), row) &&
		board->IsPoolSquare(board->PixelToGridX(x + 45, y), row);
	if (aInWater && x < 680 && !inPool)
	{
		// The pool is frozen over: the zombie is held at its edge for the time the ice still has,
		// and goes in once it can move again.
		if (board->iceTrapCounter > 0)
		{
			iceTrapCounter = board->iceTrapCounter;
			ApplyChill(true);
		}
		else
		{
			heightState = HEIGHT_ENTERING_POOL;
			inPool = true;
			PoolSplash(true);
		}
	}
	else if (inPool && (!aInWater || x >= 680))
	{
		heightState = HEIGHT_LEAVING_POOL;
		StartWalkAnim(0);
		PoolSplash(false);
	}
}

void Ririra::PoolSplash(bool theInToPoolSound)
{
	if (app == nullptr)
		return;
	int aDx = 23;
	int aDy = 78;
	// The snorkel swimmer lies in the water ahead of its position, so its splash is moved to the
	// left and a little lower.
	if (phase == PHASE_SNORKEL_SWIMMING)
	{
		aDx = -14;
		aDy = 86;
	}
	if (app->effectSystem != nullptr)
	{
		Reanimation* aSplash = app->AddReanimation(static_cast<float>(x + aDx), static_cast<float>(y + aDy),
			renderOrder + 1, ReanimationType::splash);
		if (aSplash != nullptr)
			aSplash->OverrideScale(0.8f, 0.8f);
		app->AddTarvParticle(static_cast<float>(x + aDx + 37), static_cast<float>(y + aDy + 42), renderOrder + 1,
			ParticleEffect::PlantingPool);
	}
	// The sound doesn't depend on the effect system, so it plays even when no splash can be drawn.
	app->PlayFoley(theInToPoolSound ? FOLEY_SPLASH : FOLEY_PLANT_WATER);
}

// From here UpdateRiriraPool sinks the zombie by 1 per update and sets no lower end, so something
// else has to finish it.
void Ririra::DragUnder()
{
	heightState = HEIGHT_PULLED_UNDER;
	StopEating();
	ReanimReenableClipping();
}

// ---- Rising from graves ----

void Ririra::RiseFromGrave(int theGridX, int theGridY)
{
	if (ririraType == LADDER_RIRIRA || ririraType == BOSS || board == nullptr || app == nullptr)
		return;
	// x and posX are set before the height is asked for, since GetPosYBasedOnRow reads both to
	// find the ground under the zombie.
	posX = static_cast<float>(board->GridToPixelX(theGridX, theGridY) - 25);
	x = static_cast<int>(posX);
	SetRow(theGridY);
	posY = GetPosYBasedOnRow(theGridY);
	y = static_cast<int>(posY);
	phase = PHASE_RISING_FROM_GRAVE;
	altitude = -200.0f;
	phaseCounter = 150;

	// On a stage with a pool the zombie surfaces in the water: less deep, without the wait
	// underground, and already marked as in the pool.
	if (board->StageHasPool())
	{
		inPool = true;
		altitude = -150.0f;
		heightState = HEIGHT_NORMAL;
		phaseCounter = 50;
		StartWalkAnim(0);
		// These tracks are clipped while the zombie rises, so they don't show below the water
		// line; UpdateRiriraRiseFromGrave turns this back at the end.
		for (const char* aTrack : {"Ririra_duckytube", "Ririra_whitewater", "Ririra_outerarm_hand", "Ririra_innerarm3"})
			ReanimIgnoreClipRect(aTrack, false);
		Reanimation* aBody = BodyOf(this);
		if (aBody != nullptr)
		{
			const char* aHead = "anim_head1";
			float aHeadX = 30.0f;
			if (ririraType == CONEHEAD_RIRIRA)
			{
				aHead = "anim_cone";
				aHeadX = 37.0f;
			}
			else if (ririraType == BUCKETHEAD_RIRIRA)
			{
				aHead = "anim_bucket";
				aHeadX = 37.0f;
			}
			// Seaweed hangs on the head, the upper arm and the duck tube. A cone or bucket takes
			// the head's place, since it is the topmost part.
			const struct
			{
				const char* mTrack;
				float mX, mY;
			} kWeeds[] = {{aHead, aHeadX, 20.0f}, {"Ririra_outerarm_upper", 5.0f, 5.0f}, {"Ririra_duckytube", 77.0f, 20.0f}};
			for (const auto& aWeed : kWeeds)
			{
				TarvParticleSystem* aSystem = app->AddTarvParticle(0.0f, 0.0f, 0, ParticleEffect::Ririra_seaweed);
				if (aSystem == nullptr)
					continue;
				OverrideParticleScale(aSystem);
				aBody->AttachParticleToTrack(aWeed.mTrack, aSystem, aWeed.mX, aWeed.mY);
			}
		}
		PoolSplash(false);
		return;
	}

	const float aX = static_cast<float>(x + 60);
	// On high ground the dirt flies up 30 pixels higher, level with the surface.
	const float aY = static_cast<float>(y + 110) - (IsOnHighGround() ? 30.0f : 0.0f);
	const int aOrder = Board::MakeRenderOrder(RENDER_LAYER_PARTICLE, theGridY, 0);
	if (app->IsWhackARiriraLevel())
	{
		app->PlayFoley(FOLEY_DIRT_RISE);
		if (app->effectSystem != nullptr)
			app->AddTarvParticle(aX, aY, aOrder, ParticleEffect::WhackARiriraRise);
	}
	else
	{
		app->PlayFoley(FOLEY_GRAVESTONE_RUMBLE);
		if (app->effectSystem != nullptr)
			app->AddTarvParticle(aX, aY, aOrder, ParticleEffect::RiriraRise);
	}
}

void Ririra::UpdateRiriraRiseFromGrave()
{
	// On land the counter starts at 150 but the curve at 50, so the zombie waits 100 updates at
	// -200 and then rises; at counter 25 it is at -100. In the pool it starts at 50 and rises at
	// once to -40 times the scale.
	if (inPool)
		altitude = TarvAnimateCurveFloat(50, 0, phaseCounter, -150.0f, -40.0f, TarvCurves::Linear) * scale;
	else
		altitude = static_cast<float>(TarvAnimateCurve(50, 0, phaseCounter, -200, 0, TarvCurves::Linear));
	if (phaseCounter != 0)
		return;
	phase = PHASE_RIRIRA_NORMAL;
	// The curve ends at ground level, so on high ground the zombie is set on top of it here.
	if (IsOnHighGround())
		altitude = 30.0f;
	if (inPool)
	{
		for (const char* aTrack : {"Ririra_duckytube", "Ririra_whitewater", "Ririra_outerarm_hand", "Ririra_innerarm3"})
			ReanimIgnoreClipRect(aTrack, true);
	}
}

// ---- The board edge and the walk into the house ----

void Ririra::CheckForBoardEdge()
{
	// A zombie heading right can't enter the house; it leaves the board past x 850.
	if (IsWalkingBackwards())
	{
		if (posX > 850.0f)
			DieNoLoot();
		return;
	}
	// The limits differ because the wider kinds have to go further before they are out of sight.
	// In each case the headless limit lies 70 pixels before the house, so a headless zombie falls
	// before it can win.
	int aHouse = -100;
	int aHeadLoss = -30;
	switch (ririraType)
	{
	case POLE_VAULTING_RIRIRA:
	case GARGANTUAR:
	case REDEYED_GARGANTUAR:
		aHouse = -150;
		aHeadLoss = -80;
		break;
	case DANCING_RIRIRA:
	case BACKUP_DANCER:
	case SNORKEL_RIRIRA:
		aHouse = -130;
		aHeadLoss = -60;
		break;
	case FOOTBALL_RIRIRA:
	case ZOMBONI:
	case CATAPULT_RIRIRA:
		aHouse = -175;
		aHeadLoss = -105;
		break;
	default:
		break;
	}
	if (x <= aHouse && hasHead)
	{
		// In this level type a zombie reaching the house doesn't end the game and is simply
		// removed.
		if (app != nullptr && app->IsIRiriraLevel())
			DieNoLoot();
		else if (board != nullptr)
			board->RirirasWon(this);
	}
	else if (x <= aHeadLoss && !hasHead)
		TakeDamage(1800, DAMAGE_BYPASSES_SHIELD | DAMAGE_NO_FLASH);
}

// Takes the winning zombie out of normal play and places it for the closing scene, at the door or
// at the chimney.
void Ririra::WalkIntoHouse()
{
	AttachmentDetachCrossFadeParticleType(attachmentId, ParticleEffect::ZamboniSmoke, nullptr);
	// This mark keeps Update running outside the playing scene and stops the bleeding in
	// UpdatePlaying.
	fromWave = FROM_WAVE_IN_HOUSE;
	ReanimReenableClipping();
	// A vaulter still carrying its pole has to drop out of its run, or it would enter the house
	// with the running animation.
	if (ririraType == POLE_VAULTING_RIRIRA && phase == PHASE_POLE_VAULTER_RUNNING)
	{
		phase = PHASE_POLE_VAULTER_WALKING;
		StartWalkAnim(0);
	}
	if (board == nullptr)
		return;
	const bool aGargantuar = IsGargantuar(ririraType);
	if (!IsRoof(board))
	{
		// The height of the door, whatever row the zombie came from. A gargantuar ends at 320 and
		// a zomboni at 305.
		posY = 290.0f;
		renderOrder = Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, 2, 0);
		if (aGargantuar)
			posY += 30.0f;
		else if (ririraType == ZOMBONI)
			posY += 15.0f;
		if (board->StageHasPool())
			posX -= ririraType == FOOTBALL_RIRIRA ? 10.0f : 80.0f;
		return;
	}
	// In this state RiriraNotWalking holds the zombie in place, and the height alone brings it
	// down the chimney.
	heightState = HEIGHT_ENTERING_CHIMNEY;
	posX = -180.0f;
	posY = 250.0f;
	renderOrder = Board::MakeRenderOrder(RENDER_LAYER_GRAVE_STONE, 0, 2);
	if (ririraType == FOOTBALL_RIRIRA)
		posX -= 14.0f;
	else if (ririraType == ZOMBONI)
		posX -= 28.0f;
	else if (aGargantuar)
		posY += 5.0f;
	Reanimation* aBody = BodyOf(this);
	if (ririraType != POLE_VAULTING_RIRIRA && aBody != nullptr && aBody->TrackExists("anim_idle"))
		PlayRiriraReanim("anim_idle", ReanimLoopType::Loop, 0, 15.0f);
}

// The popping phase still counts as flying, which keeps CheckForPool from putting a falling
// balloon zombie into the water too early.
bool Ririra::IsFlying()
{
	return phase == PHASE_BALLOON_FLYING || phase == PHASE_BALLOON_POPPING;
}
