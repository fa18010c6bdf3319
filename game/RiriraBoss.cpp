// The boss zombie: its attack cycle (dropped zombies, stomps, bungees, the van, the head with its
// rolling fire or ice ball), its timers, its end, its five separately drawn parts and its smoke.
// The boss stands still at the right of the vove; everything it does is timed by its body
// animation's events and by four counters that run at half pace on Easy.
#include "effects/Attachment.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/Graphics.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/RiriraKit.h"
#include "game/VoveApp.h"
#include "game/VoveMower.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace RiriraKit;

// The kinds the boss drops once it has been on the vove for a while; the gargantuar, last, never
// in row 0.
constexpr RiriraType gBossRiriraList[NUM_BOSS_RIRIRAS] = {
	CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, FOOTBALL_RIRIRA, POLE_VAULTING_RIRIRA,
	JACK_IN_THE_BOX_RIRIRA, LADDER_RIRIRA, ZOMBONI, CATAPULT_RIRIRA,
	POGO_RIRIRA, NEWSPAPER_RIRIRA, SCREEN_DOOR_RIRIRA, GARGANTUAR,
};

namespace
{
// While the boss's age is below this, UpdateBoss plays only the entrance thumps; counters and
// phases stay untouched, so no attack can start.
constexpr int kBossEnterUpdates = 350;

// Without an app the answer is false, so the boss then runs at full pace.
bool IsEasy(Ririra* theRirira)
{
	return theRirira->app != nullptr && theRirira->app->mDifficulty == DIFFICULTY_EASY;
}

// True once in the update the body animation passes theTime.
bool BodyAt(Ririra* theRirira, float theTime)
{
	Reanimation* aBody = BodyOf(theRirira);
	return aBody != nullptr && aBody->ShouldTriggerTimedEvent(theTime);
}

// A missing body counts as finished here but never reaches an event in BodyAt. A phase waiting for
// its animation therefore moves on instead of hanging, and only its timed effects are lost.
bool BodyFinished(Ririra* theRirira)
{
	Reanimation* aBody = BodyOf(theRirira);
	return aBody == nullptr || aBody->loopCount > 0;
}

// "<theStem><n>" for rows 0 to theLast - 1, the last one for every row beyond.
std::string RowAnim(const char* theStem, int theRow, int theLast)
{
	// With theLast 5, row 5 of a six-row board becomes 4 + 1 = 5 and shares row 4's animation. A
	// negative row gives number 1.
	const int aNumber = std::clamp(theRow, 0, theLast - 1) + 1;
	return std::string(theStem) + std::to_string(aNumber);
}

// Squashes every live plant of the rows and columns given (inclusive ranges).
void SquishPlants(Board* theBoard, int theRowFrom, int theRowTo, int theColFrom, int theColTo)
{
	if (theBoard == nullptr)
		return;
	for (Plant& aPlant : theBoard->plants)
	{
		// The ranges may reach past the board's edge; they then simply match no plant there.
		if (aPlant.dead || aPlant.row < theRowFrom || aPlant.row > theRowTo || aPlant.column < theColFrom ||
			aPlant.column > theColTo)
			continue;
		aPlant.Squish();
	}
}

// The spit ball's position, from its animation.
bool BallPosition(Reanimation* theBall, float& theX, float& theY)
{
	if (theBall == nullptr)
		return false;
	// The translation part of the matrix is the ball's place, which UpdateBossFireball also reads
	// back to move it. The results are left unset when there is no ball, so callers must test the
	// return value.
	theX = theBall->overlayMatrix.m02;
	theY = theBall->overlayMatrix.m12;
	return true;
}

// Every waiting or running mower of the row strictly between theX and theX + 50.
void SquishMowersUnderBall(Board* theBoard, int theRow, float theX)
{
	for (VoveMower& aMower : theBoard->voveMowers)
	{
		// The ball overlaps a mower for many updates, so crushed ones are skipped and not squished
		// again.
		if (!aMower.dead && aMower.row == theRow && aMower.mowerState != MOWER_CRUSHED && aMower.posX > theX &&
			aMower.posX < theX + 50.0f)
			aMower.SquishMower();
	}
}

void RemoveBall(Ririra* theBoss)
{
	KillReanim(theBoss, theBoss->bossFireballReanimId);
}

void DrawBossBackArm(Ririra* theBoss, Vorla::Graphics* g, const RiriraDrawPosition& thePos)
{
	float aDx = 0.0f;
	float aDy = 0.0f;
	// The van and the bungees each have one arm animation, which is shifted to the chosen square.
	// For the van, row 1 and column 0 need no shift; row 3 and column 2 give 160 across and 2 * 85
	// - 40 = 130 down.
	if (theBoss->phase == PHASE_BOSS_DROP_RV)
	{
		aDx = static_cast<float>(theBoss->targetCol * 80);
		aDy = static_cast<float>((theBoss->targetRow - 1) * 85 - 20 * theBoss->targetCol);
	}
	else if (theBoss->phase == PHASE_BOSS_BUNGEES_ENTER || theBoss->phase == PHASE_BOSS_BUNGEES_DROP ||
		theBoss->phase == PHASE_BOSS_BUNGEES_LEAVE)
		aDx = static_cast<float>(theBoss->targetCol * 80 - 23);
	// The shift goes into a copy, so the caller's graphics and the parts drawn later are not
	// moved.
	Vorla::Graphics aCopy(*g);
	aCopy.TranslateF(aDx, aDy);
	theBoss->DrawReanim(&aCopy, thePos, 6);
}

void DrawBossFireBall(Ririra* theBoss, Vorla::Graphics* g)
{
	Reanimation* aBall = ReanimOf(theBoss, theBoss->bossFireballReanimId);
	if (aBall == nullptr)
		return;
	Vorla::Graphics aCopy(*g);
	theBoss->MakeParentGraphicsFrame(&aCopy);
	aBall->DrawRenderGroup(&aCopy, 0);
	// Group 7 holds the glow tracks that BossHeadSpitContact assigned. It is drawn between the
	// ball's base and group 8, and the mode must be set back before group 8 or that would be drawn
	// as glow too.
	aCopy.SetDrawMode(1);
	aBall->DrawRenderGroup(&aCopy, 7);
	aCopy.SetDrawMode(0);
	aBall->DrawRenderGroup(&aCopy, 8);
}
// The phases of the lowered head, in which the boss can be hit.
void UpdateBossHead(Ririra* theBoss)
{
	// The phases run in the order enter, idle, spit, idle, leave, and then back to BossPlayIdle.
	// UpdateBoss comes here for every phase its own switch does not name.
	switch (theBoss->phase)
	{
	case PHASE_BOSS_HEAD_ENTER:
		// Smoke is decided once per lowering of the head, so a boss that falls below half health
		// while the head is already down smokes only from the next time. It stays on until the
		// head has left.
		if (theBoss->bodyHealth < theBoss->bodyMaxHealth / 2 && BodyAt(theBoss, 0.37f))
			theBoss->ApplyBossSmokeParticles(true);
		if (BodyAt(theBoss, 0.55f))
			Foley(theBoss, FOLEY_HYDRAULIC);
		if (BodyFinished(theBoss))
		{
			theBoss->phase = PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT;
			theBoss->PlayRiriraReanim("anim_head_idle", ReanimLoopType::Loop, 0, 12.0f);
			theBoss->phaseCounter = 500;
		}
		break;
	case PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT:
		// The end is started by a health of exactly 1, not 0. Code that damages the boss has to
		// stop at 1, or neither this test nor the one in BossChooseAttack will fire.
		if (theBoss->bodyHealth == 1)
			theBoss->BossStartDeath();
		else if (theBoss->phaseCounter == 0)
			theBoss->BossHeadSpit();
		break;
	case PHASE_BOSS_HEAD_SPIT:
		if (BodyAt(theBoss, 0.37f))
			theBoss->BossHeadSpitEffect();
		if (BodyAt(theBoss, 0.42f))
			theBoss->BossHeadSpitContact();
		if (BodyFinished(theBoss))
		{
			// Ends the laugh that BossHeadSpitContact started.
			if (Reanimation* aDriver = ReanimOf(theBoss, theBoss->specialHeadReanimId))
				aDriver->PlayReanim("anim_idle", ReanimLoopType::Loop, 20, 18.0f);
			theBoss->phase = PHASE_BOSS_HEAD_IDLE_AFTER_SPIT;
			theBoss->PlayRiriraReanim("anim_head_idle", ReanimLoopType::Loop, 0, 12.0f);
			theBoss->phaseCounter = 300;
		}
		break;
	case PHASE_BOSS_HEAD_IDLE_AFTER_SPIT:
		if (theBoss->bodyHealth == 1)
			theBoss->BossStartDeath();
		else if (theBoss->phaseCounter == 0)
		{
			theBoss->phase = PHASE_BOSS_HEAD_LEAVE;
			theBoss->PlayRiriraReanim("anim_head_leave", ReanimLoopType::OnceAndHold, 0, 12.0f);
		}
		break;
	case PHASE_BOSS_HEAD_LEAVE:
		// BossHeadAttack keeps a chill that the other attacks remove, so it is ended here as the
		// head rises. On Easy it is left to last. UpdateAnimSpeed must follow the change to bring
		// the animation back to its pace.
		if (!IsEasy(theBoss) && BodyAt(theBoss, 0.23f))
		{
			theBoss->chillCounter = 0;
			theBoss->UpdateAnimSpeed();
		}
		if (BodyAt(theBoss, 0.48f) || BodyAt(theBoss, 0.8f))
			Foley(theBoss, FOLEY_GARGANTUAR_THUMP);
		if (BodyFinished(theBoss))
		{
			theBoss->ApplyBossSmokeParticles(false);
			theBoss->BossPlayIdle();
		}
		break;
	default:
		break;
	}
}

// In idle: the end at health 1, a forced attack when the stage changes, else the first counter
// run out; with none, another wait.
void BossChooseAttack(Ririra* theBoss)
{
	if (theBoss->bodyHealth == 1)
	{
		theBoss->PlayDeathAnim(0);
		// BossStartDeath sets fadeCounter to 1000 and plays the head's leaving, which ends in idle
		// and so comes back here with health still 1. This test keeps the explosion and the
		// countdown from starting a second time.
		if (theBoss->fadeCounter <= 0)
			theBoss->BossStartDeath();
		return;
	}
	if (theBoss->phaseCounter > 0)
		return;

	// With a maximum of 40000, stage 1 begins below 32000 and stage 2 below 20000. The stage is
	// looked at only between attacks, so a large loss can go from 0 straight to 2, which skips the
	// forced bungees and brings the van.
	int aStage = 0;
	if (theBoss->bodyHealth < theBoss->bodyMaxHealth / 2)
		aStage = 2;
	else if (theBoss->bodyHealth < theBoss->bodyMaxHealth * 4 / 5)
		aStage = 1;
	if (aStage != theBoss->bossMode)
	{
		// Stored before the attack so that the change forces only one, and so that BossRVLanding
		// already sees the new stage when it sets the counters.
		theBoss->bossMode = aStage;
		if (aStage == 1)
			theBoss->BossBungeeAttack();
		else
			theBoss->BossRVAttack();
		return;
	}

	// When several counters have run out, the order is stomp, bungees or van, head, dropped
	// zombie; the others wait for a later idle. A negative counter is neither counted down nor
	// equal to 0, so its attack stays off until something sets it.
	if (theBoss->bossStompCounter == 0)
		theBoss->BossStompAttack();
	else if (theBoss->bossBungeeCounter == 0)
	{
		// The bungee slot is shared with the van: three times in four it is bungees in adventure
		// mode, one in two elsewhere.
		const bool aBungees = theBoss->app != nullptr && theBoss->app->IsAdventureMode() ?
			Vorla::Rand(4) < 3 : Vorla::Rand(2) == 0;
		if (aBungees)
			theBoss->BossBungeeAttack();
		else
		{
			// BossRVAttack does not touch this counter, so it is restarted here; otherwise the
			// slot would still be due after the van. At stage 2 the landing then replaces the
			// value with 6500.
			theBoss->bossBungeeCounter = RandRangeInt(4000, 5000);
			theBoss->BossRVAttack();
		}
	}
	else if (theBoss->bossHeadCounter == 0)
		theBoss->BossHeadAttack();
	else if (theBoss->summonCounter == 0)
		theBoss->BossSpawnAttack();
	else
		theBoss->phaseCounter = RandRangeInt(100, 200);
}

} // namespace

// ---- The update ----

void Ririra::UpdateBoss()
{
	if (app == nullptr || app->gameScene != APP_SCENE_PLAYING)
		return;
	if (age < kBossEnterUpdates)
	{
		if (BodyAt(this, 0.24f) || BodyAt(this, 0.79f))
		{
			Foley(this, FOLEY_GARGANTUAR_THUMP);
			if (board != nullptr)
				board->ShakeBoard(1, 4);
		}
		return;
	}

	// Called ahead of the stall test and the phase switch, so the ball keeps rolling while the
	// boss is frozen and whatever attack it is in.
	UpdateBossFireball();
	Reanimation* aDriver = ReanimOf(this, specialHeadReanimId);
	// On Easy every odd update stalls, which halves the pace of the four counters. The phase
	// switch below still runs in a stalled update.
	const bool aStalled = iceTrapCounter != 0 || (IsEasy(this) && app->mUpdateCount % 2 == 1);
	if (aStalled)
	{
		if (aDriver != nullptr)
			aDriver->animRate = 0.0f;
	}
	else
	{
		for (int32_t* aCounter : { &summonCounter, &bossBungeeCounter, &bossStompCounter, &bossHeadCounter })
		{
			if (*aCounter > 0)
				(*aCounter)--;
		}
		// A rate of 0 marks a driver stopped by a stall. Its earlier rate is not kept; it restarts
		// at 12, or at 6 while chilled.
		if (aDriver != nullptr && aDriver->animRate == 0.0f)
			aDriver->animRate = chillCounter > 0 ? 6.0f : 12.0f;
	}

	switch (phase)
	{
	case PHASE_BOSS_ENTER:
		BossPlayIdle();
		break;
	case PHASE_BOSS_IDLE:
		BossChooseAttack(this);
		break;
	case PHASE_BOSS_SPAWNING:
		if (BodyAt(this, 0.6f))
			BossSpawnContact();
		if (BodyFinished(this))
			BossPlayIdle();
		break;
	case PHASE_BOSS_STOMPING:
		// The two lower stomps touch the ground a little later in their animation than the upper
		// two.
		if (BodyAt(this, targetRow > 1 ? 0.55f : 0.5f))
			BossStompContact();
		if (BodyFinished(this))
			BossPlayIdle();
		break;
	// There is no test for the end of the animation: BossBungeeSpawn changes the phase itself, and
	// the arm holds its last frame until the bungees are done.
	case PHASE_BOSS_BUNGEES_ENTER:
		if (BodyAt(this, 0.4f))
			BossBungeeSpawn();
		break;
	case PHASE_BOSS_BUNGEES_DROP:
		if (BossAreBungeesDone())
			BossBungeeLeave();
		break;
	case PHASE_BOSS_BUNGEES_LEAVE:
		if (BodyFinished(this))
			BossPlayIdle();
		break;
	case PHASE_BOSS_DROP_RV:
		if (BodyAt(this, 0.65f))
			BossRVLanding();
		if (BodyFinished(this))
			BossPlayIdle();
		break;
	default:
		UpdateBossHead(this);
		break;
	}
}

void Ririra::BossPlayIdle()
{
	phase = PHASE_BOSS_IDLE;
	// The pause before BossChooseAttack may pick the next attack.
	phaseCounter = RandRangeInt(100, 200);
	PlayRiriraReanim("anim_idle", ReanimLoopType::Loop, 0, 6.0f);
	baseAnimRate = 6.0f;
}

// ---- Dropped zombies ----

void Ririra::BossSpawnAttack()
{
	// Starting an attack shakes off cold effects. The stomp, bungee and van attacks do the same;
	// the head attack does not.
	RemoveColdEffects();
	phase = PHASE_BOSS_SPAWNING;
	// The wait for the next drop shortens as the boss weakens, from about 500 at stage 0 to about
	// 200 at stage 2.
	if (bossMode == 0)
		summonCounter = RandRangeInt(450, 550);
	else if (bossMode == 1)
		summonCounter = RandRangeInt(350, 450);
	else
		summonCounter = RandRangeInt(150, 250);
	// The row is picked for the plain kind, because the real kind is chosen only at the contact.
	// BossSpawnContact relies on targetRow still holding this row.
	targetRow = board != nullptr ? board->PickRowForNewRirira(RIRIRA) : 0;
	PlayRiriraReanim(RowAnim("anim_spawn_", targetRow, 5).c_str(), ReanimLoopType::OnceAndHold, 20, 12.0f);
	Foley(this, FOLEY_HYDRAULIC_SHORT);
}

void Ririra::BossSpawnContact()
{
	if (board == nullptr)
		return;
	// Halving the age on Easy matches the half pace of the counters: bucketheads, due at 8000,
	// come at an age of 16000.
	const int anAge = IsEasy(this) ? age / 2 : age;
	RiriraType aType = RIRIRA;
	// For row 0 the draw is one shorter and cannot reach the list's last entry, so the order of
	// gBossRiriraList matters here.
	if (anAge >= 12500)
		aType = gBossRiriraList[Vorla::Rand(targetRow == 0 ? NUM_BOSS_RIRIRAS - 1 : NUM_BOSS_RIRIRAS)];
	else if (anAge >= 8000)
		aType = BUCKETHEAD_RIRIRA;
	else if (anAge >= 3500)
		aType = CONEHEAD_RIRIRA;
	Ririra* aRirira = board->AddRiriraInRow(aType, targetRow, -1);
	// Moves the zombie from its usual starting place to where the boss's hand sets it down.
	if (aRirira != nullptr)
		aRirira->posX = 600.0f;
}

// ---- Stomps ----

bool Ririra::BossCanStompRow(int theRow)
{
	if (board == nullptr)
		return false;
	for (Plant& aPlant : board->plants)
	{
		// A stomp covers this row and the next, from column 5 on, which must match the area
		// BossStompContact squashes. One plant on the ground in that area is enough.
		if ((aPlant.row == theRow || aPlant.row == theRow + 1) && aPlant.column > 4 && !aPlant.NotOnGround())
			return true;
	}
	return false;
}

void Ririra::BossStompAttack()
{
	RemoveColdEffects();
	phase = PHASE_BOSS_STOMPING;
	// Restarted before the search for a row, so a stomp without a target also waits its full time
	// and does not block the other attacks.
	bossStompCounter = RandRangeInt(5500, 6500);
	int aRows[4];
	int aCount = 0;
	// A stomp takes two rows, so the last start is row 3, covering rows 3 and 4.
	for (int aRow = 0; aRow < 4; aRow++)
	{
		if (BossCanStompRow(aRow))
			aRows[aCount++] = aRow;
	}
	// NOTE: without a candidate row no row is kept from an earlier attack, so the stomp's contact
	// (the idle animation's events may still reach it) squashes nothing.
	if (aCount == 0)
	{
		// The idle animation goes on playing in the stomping phase. As it loops, BodyFinished
		// turns true after a full pass and UpdateBoss goes back to idle.
		targetRow = -1;
		return;
	}
	targetRow = aRows[Vorla::Rand(aCount)];
	PlayRiriraReanim(RowAnim("anim_stomp_", targetRow, 4).c_str(), ReanimLoopType::OnceAndHold, 20, 12.0f);
	Foley(this, FOLEY_HYDRAULIC_SHORT);
}

void Ririra::BossStompContact()
{
	if (targetRow >= 0)
		SquishPlants(board, targetRow, targetRow + 1, 5, MAX_GRID_SIZE_X - 1);
	if (board != nullptr)
		board->ShakeBoard(1, 4);
	Foley(this, FOLEY_GARGANTUAR_THUMP);
}

// ---- Bungees ----

void Ririra::BossBungeeAttack()
{
	RemoveColdEffects();
	phase = PHASE_BOSS_BUNGEES_ENTER;
	bossBungeeCounter = RandRangeInt(4000, 5000);
	// The first of three neighbouring columns: 2 sends the bungees to columns 2, 3 and 4.
	targetCol = Vorla::Rand(3);
	PlayRiriraReanim("anim_bungee_1_enter", ReanimLoopType::OnceAndHold, 20, 12.0f);
	Foley(this, FOLEY_HYDRAULIC_SHORT);
	Foley(this, FOLEY_BUNGEE_SCREAM);
}

void Ririra::BossBungeeSpawn()
{
	phase = PHASE_BOSS_BUNGEES_DROP;
	for (int i = 0; i < 3; i++)
	{
		// Cleared before anything can fail, so an id from an earlier attack is not taken for one
		// of these bungees.
		followerRiriraIds[i] = 0;
		// The board's mirror turns the requested kind into a bungee.
		Ririra* aBungee = board != nullptr ? board->AddRiriraInRow(NEWSPAPER_RIRIRA, 0, 0) : nullptr;
		// NOTE: a bungee that found no target at its own set-up is already gone; it is not aimed
		// again and counts as not added.
		if (aBungee == nullptr || aBungee->dead)
			continue;
		aBungee->PickBungeeRiriraTarget(targetCol + i);
		if (aBungee->dead)
			continue;
		aBungee->altitude = aBungee->posY - 30.0f;
		followerRiriraIds[i] = board->RiriraGetID(aBungee);
	}
}

// One rising bungee is enough to send the arm away. Dead or absent ones do not count as left, so
// an attack that placed none ends at the next update.
bool Ririra::BossAreBungeesDone()
{
	bool anyLeft = false;
	for (int i = 0; i < 3; i++)
	{
		Ririra* aBungee = board != nullptr ? board->RiriraTryToGet(followerRiriraIds[i]) : nullptr;
		if (aBungee == nullptr || aBungee->dead)
			continue;
		if (aBungee->phase == PHASE_BUNGEE_RISING)
			return true;
		anyLeft = true;
	}
	return !anyLeft;
}

void Ririra::BossBungeeLeave()
{
	phase = PHASE_BOSS_BUNGEES_LEAVE;
	for (int i = 0; i < 3; i++)
	{
		Ririra* aBungee = board != nullptr ? board->RiriraTryToGet(followerRiriraIds[i]) : nullptr;
		// A bungee held by butter would stay behind when the arm leaves, so it is removed here,
		// with its loot dropped in a separate call.
		if (aBungee != nullptr && !aBungee->dead && aBungee->butterCounter > 0)
		{
			aBungee->DieNoLoot();
			aBungee->DropLoot();
		}
	}
	PlayRiriraReanim("anim_bungee_1_leave", ReanimLoopType::OnceAndHold, 20, 18.0f);
}

// ---- The van ----

void Ririra::BossRVAttack()
{
	RemoveColdEffects();
	phase = PHASE_BOSS_DROP_RV;
	// The van covers two rows and three columns, so the highest start, row 3 and column 2, takes
	// rows 3 to 4 and columns 2 to 4. Unlike the stomp, it needs no plant there.
	targetRow = Vorla::Rand(4);
	targetCol = Vorla::Rand(3);
	PlayRiriraReanim("anim_RV_1", ReanimLoopType::OnceAndHold, 20, 16.0f);
	Foley(this, FOLEY_HYDRAULIC_SHORT);
}

void Ririra::BossRVLanding()
{
	SquishPlants(board, targetRow, targetRow + 1, targetCol, targetCol + 2);
	if (board != nullptr)
		board->ShakeBoard(1, 2);
	if (app != nullptr)
		app->PlaySample(Vorla::SOUND_RVTHROW);
	// Overwrites the counters whatever they held, so an attack that was already due is put off
	// too. Stomps are set only from stage 1 and bungees only at stage 2; below that their counters
	// keep their values.
	summonCounter = 500;
	bossHeadCounter = 5000;
	if (bossMode >= 1)
		bossStompCounter = 4000;
	if (bossMode == 2)
		bossBungeeCounter = 6500;
}

// ---- The head and its ball ----

void Ririra::BossHeadAttack()
{
	// No RemoveColdEffects here, so a chilled boss stays chilled while its head is down.
	phase = PHASE_BOSS_HEAD_ENTER;
	bossHeadCounter = RandRangeInt(4000, 5000);
	PlayRiriraReanim("anim_head_enter", ReanimLoopType::OnceAndHold, 20, 12.0f);
	Foley(this, FOLEY_HYDRAULIC_SHORT);
}

void Ririra::BossHeadSpit()
{
	// Only one ball id is kept, so a ball still rolling has to go before a new one is made.
	RemoveBall(this);
	const bool aRoof = board != nullptr && board->StageHasRoof();
	// On a roof one hit breaks the ball, except at DIFFICULTY_UNALTERED; everywhere else it takes
	// three.
	fireballHitsLeft = aRoof && (app == nullptr || app->mDifficulty != DIFFICULTY_UNALTERED) ? 1 : 3;
	phase = PHASE_BOSS_HEAD_SPIT;
	fireballRow = Vorla::Rand(board != nullptr && board->StageHas6Rows() ? 6 : 5);
	isFireball = Vorla::Rand(2) == 0;
	// Level 30 gets ice only, up to Hard, whatever the draw above gave.
	if (board != nullptr && board->level == 30 && app != nullptr && app->mDifficulty <= DIFFICULTY_HARD)
		isFireball = false;
	PlayRiriraReanim(RowAnim("anim_head_attack_", fireballRow, 5).c_str(), ReanimLoopType::OnceAndHold, 20, 12.0f);
	if (Reanimation* aBody = BodyOf(this))
	{
		// The animation's own glow is the red one. Passing null restores it after an earlier ice
		// attack.
		aBody->SetImageOverride("Boss_eyeglow_red", isFireball ? nullptr : Vorla::IMAGE_REANIM_RIRIRA_BOSS_EYEGLOW_BLUE);
		aBody->SetImageOverride("Boss_mouthglow_red",
			isFireball ? nullptr : Vorla::IMAGE_REANIM_RIRIRA_BOSS_MOUTHGLOW_BLUE);
	}
	if (Reanimation* aDriver = ReanimOf(this, specialHeadReanimId))
		aDriver->PlayReanim("anim_drive", ReanimLoopType::Loop, 20, 36.0f);
}

void Ririra::BossHeadSpitEffect()
{
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr || !aBody->TrackExists("Boss_jaw"))
		return;
	ReanimatorTransform aJaw;
	aBody->GetCurrentTransform(aBody->FindTrackIndex("Boss_jaw"), &aJaw);
	// Placed by the jaw's current position, so it follows whichever row's attack animation is
	// playing. The order is one above the ball's, which puts the burst in front.
	TarvParticleSystem* aSystem = app->AddTarvParticle(posX + aJaw.x + 100.0f, posY + aJaw.y + 50.0f,
		renderOrder + 2, ParticleEffect::Ririra_boss_fireball);
	if (aSystem != nullptr && !isFireball)
		aSystem->OverrideImage(nullptr, Vorla::IMAGE_RIRIRA_BOSS_ICEBALL_PARTICLES);
	Foley(this, FOLEY_BOSSBOULDERATTACK);
}

void Ririra::BossHeadSpitContact()
{
	if (app == nullptr || app->effectSystem == nullptr || board == nullptr)
		return;
	const float aY = board->GetPosYBasedOnRow(550.0f, fireballRow) - 90.0f;
	Reanimation* aBall = app->AddReanimation(455.0f, aY, renderOrder + 1,
		isFireball ? ReanimationType::Ririra_boss_fireball : ReanimationType::Ririra_boss_iceball);
	if (aBall != nullptr)
	{
		aBall->PlayReanim("anim_form", ReanimLoopType::OnceAndHold, 0, 16.0f);
		// The boss advances its ball itself.
		aBall->isAttachment = true;
		// Group 7 is the one DrawBossFireBall draws in its glow mode; the two must be changed
		// together.
		if (isFireball)
		{
			aBall->AssignRenderGroupToTrack("additive", 7);
			aBall->AssignRenderGroupToTrack("superglow", 7);
		}
		else
			aBall->AssignRenderGroupToTrack("ice_highlight", 7);
		bossFireballReanimId = app->ReanimationGetID(aBall);
	}
	if (Reanimation* aDriver = ReanimOf(this, specialHeadReanimId))
		aDriver->PlayReanim("anim_laugh", ReanimLoopType::Loop, 20, 18.0f);
	Foley(this, FOLEY_HYDRAULIC_SHORT);
}

void Ririra::UpdateBossFireball()
{
	if (bossFireballReanimId == 0)
		return;
	Reanimation* aBall = ReanimOf(this, bossFireballReanimId);
	if (aBall == nullptr || board == nullptr)
	{
		// The id outlived its ball, so it is dropped and later updates leave at the first test.
		bossFireballReanimId = 0;
		return;
	}
	// The speed comes from the animation's ground track, so the ball moves as fast as it appears
	// to roll. The height is then taken anew from the row at 75 to the right of the ball's x,
	// which lets it follow sloping ground.
	float aX = aBall->overlayMatrix.m02 - aBall->GetTrackVelocity("_ground");
	const float aY = board->GetPosYBasedOnRow(aX + 75.0f, fireballRow) - 90.0f;
	aBall->SetPosition(aX, aY);
	if (aX < -180.0f)
	{
		RemoveBall(this);
		return;
	}

	// Off the grid the column is negative and there is nothing to squash. At x 5 the point tested
	// is 80.
	const int aCol = board->PixelToGridX(static_cast<int>(aX + 75.0f), static_cast<int>(aY));
	if (aCol >= 0)
		SquishAllInSquare(aCol, fireballRow, ATTACK_DRIVE_OVER);
	SquishMowersUnderBall(board, fireballRow, aX);

	// The rolling animation loops and raises loopCount as well, so the name test is needed to make
	// this switch just once. From then on the ball is sorted with its row.
	if (aBall->IsAnimPlaying("anim_form") && aBall->loopCount > 0)
	{
		aBall->PlayReanim("anim_role", ReanimLoopType::Loop, 0, 2.0f);
		aBall->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_PARTICLE, fireballRow, 0);
	}
	// One puff in about ten updates, and only once the ball rolls. The random parts put it 100 to
	// 119 right of the ball's x and 40 to 89 below the row's height.
	if (aBall->IsAnimPlaying("anim_role") && Vorla::Rand(10) == 0)
	{
		const float aTrailX = aX + 100.0f + static_cast<float>(Vorla::Rand(20));
		const float aTrailY =
			board->GetPosYBasedOnRow(aTrailX - 40.0f, fireballRow) + 90.0f + static_cast<float>(Vorla::Rand(50) - 50);
		app->AddTarvParticle(aTrailX, aTrailY, Board::MakeRenderOrder(RENDER_LAYER_GRAVE_STONE, fireballRow, 6),
			isFireball ? ParticleEffect::Fireball_Trail : ParticleEffect::Iceball_Trail);
	}
	aBall->Update();
}

float Ririra::GetBossFireballPosX()
{
	float aX = 0.0f;
	float aY = 0.0f;
	// Without a ball the answer is 0, which is also a possible position, so it does not prove that
	// a ball is there.
	if (ririraType != BOSS || !BallPosition(ReanimOf(this, bossFireballReanimId), aX, aY))
		return 0.0f;
	return aX;
}

float Ririra::GetBossFireballPosY()
{
	float aX = 0.0f;
	float aY = 0.0f;
	if (ririraType != BOSS || board == nullptr || !BallPosition(ReanimOf(this, bossFireballReanimId), aX, aY))
		return 0.0f;
	// Gives the height of the row under the ball, not the ball's own y, which lies 90 higher.
	return board->GetPosYBasedOnRow(aX + 75.0f, fireballRow);
}

void Ririra::DamageBossFireball()
{
	// Starting from 3, the first two hits leave 2 and 1 and the third breaks the ball.
	fireballHitsLeft--;
	// NOTE: the hit count is not kept in a saved level, so a loaded ball has 0 and breaks at its
	// first hit.
	if (fireballHitsLeft > 0)
		return;
	if (isFireball)
		BossDestroyFireball();
	else
		BossDestroyIceballInRow();
}

void Ririra::BossDestroyFireball()
{
	float aX = 0.0f;
	float aY = 0.0f;
	if (!isFireball || app == nullptr || !BallPosition(ReanimOf(this, bossFireballReanimId), aX, aY))
		return;
	// Six flames 60 degrees apart on a circle of radius 60. The first is at x + 140, the fourth
	// opposite it at x + 20.
	for (int i = 0; i < 6; i++)
	{
		const float anAngle = static_cast<float>(i) * Vorla::kPiF / 3.0f;
		const float aFireX = aX + 80.0f + 60.0f * std::cos(anAngle);
		const float aFireY = aY + 40.0f + 60.0f * std::sin(anAngle);
		Reanimation* aFire = app->AddReanimation(aFireX, aFireY, RENDER_LAYER_TOP, ReanimationType::fire);
		if (aFire == nullptr)
			continue;
		aFire->loopType = ReanimLoopType::OnceFullLastFrame;
		// Starting past the beginning and at slightly different rates keeps the flames from
		// burning in step.
		aFire->animTime = 0.2f;
		aFire->animRate = RandRangeFloat(20.0f, 25.0f);
	}
	// Only now, because the position used above is read from the ball itself.
	RemoveBall(this);
	if (board != nullptr)
		board->RemoveParticleByType(ParticleEffect::Fireball_Trail);
	fireballRow = -1;
}

void Ririra::BossDestroyIceballInRow()
{
	float aX = 0.0f;
	float aY = 0.0f;
	if (isFireball || app == nullptr || !BallPosition(ReanimOf(this, bossFireballReanimId), aX, aY))
		return;
	app->AddTarvParticle(aX + 80.0f, aY + 80.0f, RENDER_LAYER_TOP, ParticleEffect::IceballDeath);
	RemoveBall(this);
	if (board != nullptr)
		board->RemoveParticleByType(ParticleEffect::Iceball_Trail);
	fireballRow = -1;
}

// ---- The end ----

void Ririra::BossStartDeath()
{
	// The end reuses the head's leaving at twice the usual rate, so UpdateBossHead carries it
	// through and returns the boss to idle, where health 1 is met again.
	phase = PHASE_BOSS_HEAD_LEAVE;
	PlayRiriraReanim("anim_head_leave", ReanimLoopType::OnceAndHold, 0, 24.0f);
	if (app != nullptr)
	{
		app->AddTarvParticle(700.0f, 150.0f, RENDER_LAYER_TOP, ParticleEffect::BossExplosion);
		app->PlaySample(Vorla::SOUND_BOSSEXPLOSION);
	}
	Foley(this, FOLEY_GARGANTUDEATH);
	chillCounter = 0;
	fadeCounter = 1000;
	RemoveBall(this);
	RemoveColdEffects();
}

void Ririra::BossDie()
{
	// Repeats BossStartDeath's clean-up, so a boss that goes without that sequence leaves no ball
	// either.
	RemoveBall(this);
	RemoveColdEffects();
}

// ---- Looks ----

void Ririra::BossSetupReanim()
{
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr)
		return;
	// These numbers are the ones DrawBossPart and DrawBossBackArm ask for. The second body piece
	// shares the outer leg's group and is drawn with it; tracks not named here are drawn with the
	// main part.
	aBody->AssignRenderGroupToPrefix("Boss_innerleg", 4);
	aBody->AssignRenderGroupToPrefix("Boss_outerleg", 5);
	aBody->AssignRenderGroupToPrefix("Boss_body2", 5);
	aBody->AssignRenderGroupToPrefix("Boss_innerarm", 6);
	aBody->AssignRenderGroupToPrefix("Boss_RV", 6);

	Reanimation* aDriver = app->AddReanimation(0.0f, 0.0f, 0, ReanimationType::Ririra_Boss_driver);
	if (aDriver != nullptr)
	{
		aDriver->PlayReanim("anim_idle", ReanimLoopType::Loop, 0, 18.0f);
		// The head attack finds the driver through this id to switch between idle, drive and
		// laugh, and UpdateBoss uses it to stop him in a stall.
		specialHeadReanimId = app->ReanimationGetID(aDriver);
		if (aBody->TrackExists("Boss_head2"))
		{
			ReanimatorTrackInstance& aTrack = aBody->trackInstances[aBody->FindTrackIndex("Boss_head2")];
			// The matrix is written again with the same offset to add the 1.2 scale.
			if (AttachmentEntry* anEntry = AttachReanim(aTrack.attachmentID, aDriver, 28.0f, -84.0f))
				TarvScaleRotateTransformMatrix(anEntry->offset, 28.0f, -84.0f, 0.0f, 1.2f, 1.2f);
		}
	}
	aBody->frameBasePose = 0;
}

void Ririra::ApplyBossSmokeParticles(bool theEnable)
{
	Reanimation* aBody = BodyOf(this);
	if (aBody == nullptr || !aBody->TrackExists("Boss_head"))
		return;
	ReanimatorTrackInstance& aTrack = aBody->trackInstances[aBody->FindTrackIndex("Boss_head")];
	// Old smoke is detached even when switching on, so repeated head attacks do not pile up
	// emitters.
	AttachmentDetachCrossFadeParticleType(aTrack.attachmentID, ParticleEffect::ZamboniSmoke, nullptr);
	if (!theEnable)
		return;
	struct Spot
	{
		float x, y;
	};
	constexpr Spot kSpots[] = { { 120.0f, 30.0f }, { 205.0f, 58.0f }, { 193.0f, 27.0f } };
	// With a maximum of 40000, the third plume appears below 4000.
	const int aCount = bodyHealth < bodyMaxHealth / 10 ? 3 : 2;
	for (int i = 0; i < aCount; i++)
	{
		TarvParticleSystem* aSmoke = app->AddTarvParticle(0.0f, 0.0f, 0, ParticleEffect::ZamboniSmoke);
		if (aSmoke == nullptr)
			continue;
		AttachmentEntry* anEntry = aBody->AttachParticleToTrack("Boss_head", aSmoke, kSpots[i].x, kSpots[i].y);
		if (anEntry != nullptr)
		{
			anEntry->dontDrawIfParentHidden = true;
			anEntry->dontPropagateColor = true;
		}
	}
}

void Ririra::DrawBossPart(Vorla::Graphics* g, BossPart theBossPart)
{
	if (app == nullptr || app->gameMode == GAME_MODE_INVISIGHOUL)
		return;
	RiriraDrawPosition aPos;
	GetDrawPos(aPos);
	switch (theBossPart)
	{
	case BOSS_PART_INNER_LEG:
		DrawReanim(g, aPos, 4);
		break;
	case BOSS_PART_OUTER_LEG:
		DrawReanim(g, aPos, 5);
		break;
	case BOSS_PART_MAIN:
		DrawReanim(g, aPos, 0);
		break;
	case BOSS_PART_BACK_ARM:
		DrawBossBackArm(this, g, aPos);
		break;
	case BOSS_PART_FIREBALL:
		DrawBossFireBall(this, g);
		break;
	}
}

// ---- Set-up of the kinds of this file (called from Ririra::RiriraInitialize) ----

namespace RiriraKit
{

void SetUpBoss(RiriraSetUp& theSetUp)
{
	Ririra& r = theSetUp.ririra;
	r.ririraRect = Vorla::TRect<int>(700, 80, 90, 430);
	r.attackRect = Vorla::TRect<int>(0, 0, 0, 0);
	r.posX = 0.0f;
	r.posY = 0.0f;
	if (theSetUp.preview)
	{
		r.bodyHealth = 40000;
		r.PlayRiriraReanim("anim_head_idle", ReanimLoopType::Loop, 0, 12.0f);
	}
	else
	{
		// The order matters: the normal survival test stands before the general one, so those
		// modes get 6000 a stage and not 12000. Stage 2 gives 3 * 6000 = 18000, and adventure
		// level 50 gives 40000.
		if (r.app != nullptr && r.app->IsScaryPotterLevel())
			r.bodyHealth = 3600;
		else if (r.app != nullptr && VoveApp::IsSurvivalNormal(r.app->gameMode))
			r.bodyHealth = ((r.board && r.board->challenge ? r.board->challenge->survivalStage : 0) + 1) * 6000;
		else if (r.app != nullptr && r.app->IsSurvivalMode())
			r.bodyHealth = ((r.board && r.board->challenge ? r.board->challenge->survivalStage : 0) + 1) * 12000;
		else if (r.app != nullptr && r.app->IsAdventureMode())
			r.bodyHealth = (r.board != nullptr ? r.board->level : 0) * 800;
		else
			r.bodyHealth = 60000;
		const int aLevel = r.board != nullptr ? r.board->level : 0;
		// Level 41 gives 41 * 800 - 29200 = 3600 and level 43 gives 5200.
		if (r.app != nullptr && r.app->IsFirstTimeAdventureMode() && r.app->mDifficulty >= DIFFICULTY_EASY &&
			r.app->mDifficulty <= DIFFICULTY_HARD && aLevel >= 41 && aLevel <= 43)
			r.bodyHealth -= 29200;
		else if (r.app != nullptr && r.app->gameMode == GAME_MODE_INVISIGHOUL)
			r.bodyHealth -= 40000;
		r.PlayRiriraReanim("anim_enter", ReanimLoopType::OnceAndHold, 0, 12.0f);
		r.phase = PHASE_BOSS_ENTER;
		// The first drop comes long before the first head attack. The stomp and bungee counters
		// are not set here; the forced attacks at a change of stage set them going.
		r.summonCounter = 500;
		r.bossHeadCounter = 5000;
	}
	r.BossSetupReanim();
	theSetUp.layer = RENDER_LAYER_TOP;
}

} // namespace RiriraKit
