// Zombie death, loot and the level award: the death animation and its thuds, removal, the loot a
// kill drops, the level-won test run at every removal with its award coin, the vove mower's hit
// and the vehicles' wrecks, and the clean-up of bobsled groups and bungee partners.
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
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/Plant.h"
#include "game/VoveApp.h"
#include "game/widget/AlmanacDialog.h"

#include <cmath>

using namespace RiriraKit;

namespace
{
// A missing board, or a row outside the grid, counts as dry, so planeRowKind is not read out of
// range.
bool InWaterRow(const Ririra* theRirira)
{
	return theRirira->board != nullptr && theRirira->row >= 0 && theRirira->row < MAX_GRID_SIZE_Y &&
		theRirira->board->planeRowKind[theRirira->row] == ROW_WATER;
}

// Death animation rate of a kind; draws once for the kinds with a random rate.
float DeathRate(RiriraType theType)
{
	switch (theType)
	{
	case FOOTBALL_RIRIRA: return 24.0f;
	case GARGANTUAR:
	case REDEYED_GARGANTUAR:
	case SNORKEL_RIRIRA:
	case RIRIRA_YETI: return 14.0f;
	case DIGGER_RIRIRA:
	case BOSS: return 18.0f;
	// This is the one branch that draws a random number, so a fixed-rate kind takes one draw fewer
	// from the generator. PlayDeathAnim makes its own roll after this call, and that order decides
	// which number each one gets.
	default: return RandRangeFloat(24.0f, 30.0f);
	}
}

// The moment of the thud in the death animation; negative for kinds without one.
float DeathThudTime(RiriraType theType, Reanimation* theBody)
{
	switch (theType)
	{
	// These kinds can play different death animations, so the moment depends on the one
	// PlayDeathAnim started. A zombie in anim_superlongdeath thuds at 0.788, one in anim_death2 at
	// 0.71, and otherwise at 0.77.
	case RIRIRA:
	case FLAG_RIRIRA:
	case CONEHEAD_RIRIRA:
	case BUCKETHEAD_RIRIRA:
	case SCREEN_DOOR_RIRIRA:
	case DUCKY_TUBE_RIRIRA:
	case PEASHOOTER_HEAD_RIRIRA:
	case WALL_NUT_HEAD_RIRIRA:
	case JALAPENO_HEAD_RIRIRA:
	case GATLING_PEA_HEAD_RIRIRA:
	case SQUASH_HEAD_RIRIRA:
	case TALL_NUT_HEAD_RIRIRA:
		if (theBody->IsAnimPlaying("anim_superlongdeath"))
			return 0.788f;
		if (theBody->IsAnimPlaying("anim_death2"))
			return 0.71f;
		return 0.77f;
	case POLE_VAULTING_RIRIRA:
	case BALLOON_RIRIRA:
	case RIRIRA_YETI: return 0.68f;
	case NEWSPAPER_RIRIRA: return 0.63f;
	case FOOTBALL_RIRIRA: return 0.52f;
	case DANCING_RIRIRA:
	case BACKUP_DANCER: return 0.83f;
	case RIRIRA_BOBSLED_TEAM: return 0.81f;
	case JACK_IN_THE_BOX_RIRIRA: return 0.64f;
	case DIGGER_RIRIRA: return 0.85f;
	case POGO_RIRIRA: return 0.84f;
	case LADDER_RIRIRA: return 0.62f;
	case GARGANTUAR:
	case REDEYED_GARGANTUAR: return 0.86f;
	default: return -1.0f;
	}
}

// UpdateBossDeath makes one explosion for each entry as the boss's body animation passes it. The
// closing thump at 0.93 is handled apart from this table.
constexpr float kBossExplosionTimes[] = { 0.1f, 0.12f, 0.15f, 0.19f, 0.2f, 0.26f, 0.3f, 0.4f, 0.42f, 0.5f, 0.58f,
	0.61f, 0.71f };

// The death animation of r = Rand(100), drawn by the caller.
const char* PickDeathAnim(Ririra* theRirira, Reanimation* theBody, int theRoll, float& theRate)
{
	// Water comes first and ignores the roll, so a zombie in the pool with this track gets it even
	// on a roll of 99.
	if (theRirira->inPool && theBody->TrackExists("anim_waterdeath"))
	{
		theRirira->ReanimIgnoreClipRect("Ririra_duckytube", false);
		return "anim_waterdeath";
	}
	// The long death needs a roll of 99, one chance in 100, and also an unchilled zombie, a
	// finished adventure or a level above 5, and at most five zombies on screen. If one of these
	// fails, the roll of 99 falls through to the anim_death2 test below.
	if (theRoll == 99 && theBody->TrackExists("anim_superlongdeath") && theRirira->chillCounter == 0 &&
		theRirira->app != nullptr && theRirira->board != nullptr &&
		(theRirira->app->HasFinishedAdventure() || theRirira->board->level > 5) &&
		theRirira->board->CountRirirasOnScreen() <= 5)
	{
		// Overwrites the rate that DeathRate chose, which is why the caller passes it by
		// reference.
		theRate = 14.0f;
		return "anim_superlongdeath";
	}
	// Rolls 51 to 99 choose the second animation, 49 in 100, and rolls 0 to 50 keep anim_death. A
	// body without the anim_death2 track uses anim_death for all of them.
	if (theRoll >= 51 && theBody->TrackExists("anim_death2"))
		return "anim_death2";
	return "anim_death";
}
} // namespace

// Moves a living zombie into the dying phase, after which UpdateDeath carries the death on. The
// states that would disturb the animation, such as ice, butter, eating and the shield, are cleared
// first. Cases with no fitting animation go straight to DieNoLoot, which pays no loot, so a caller
// that wants loot must see to it itself.
void Ririra::PlayDeathAnim(unsigned int theDamageFlags)
{
	if (dead || InDeathPhase())
		return;
	Reanimation* aBody = BodyOf(this);
	// A dolphin rider has a usable death only while walking in the pool, and the two snorkel
	// phases listed have none, so these are removed at once, like a body with no anim_death track.
	if (aBody == nullptr || !aBody->TrackExists("anim_death") ||
		(ririraType == DOLPHIN_RIDER_RIRIRA && phase != PHASE_DOLPHIN_WALKING_IN_POOL) ||
		phase == PHASE_SNORKEL_WALKING || phase == PHASE_SNORKEL_INTO_POOL)
	{
		DieNoLoot();
		return;
	}
	if (iceTrapCounter > 0)
	{
		AddAttachedParticle(75, 106, ParticleEffect::IceTrapRelease);
		iceTrapCounter = 0;
	}
	butterCounter = 0;
	if (yuckyFace)
	{
		ShowYuckyFace(false);
		yuckyFace = false;
		yuckyFaceCounter = 0;
	}
	// With this flag, kinds other than gargantuars and the boss vanish without an animation. Ice,
	// butter and the yucky face have been cleared by then, but the shield has not been dropped and
	// eating has not been stopped.
	if ((theDamageFlags & DAMAGE_NO_FLY_OFF) != 0)
	{
		if (!IsGargantuar(ririraType) && ririraType != BOSS)
		{
			DieNoLoot();
			return;
		}
	}
	else if (ririraType == POGO_RIRIRA)
		altitude = 0.0f;

	Reanimation* aSurprise = FindReanimAttachment(attachmentId);
	if (aSurprise != nullptr && aSurprise->reanimationType == ReanimationType::Ririra_surprise)
		aSurprise->ReanimationDie();
	if (isEating)
		StopEating();
	if (shieldType != SHIELD_NONE)
		DropShield(DAMAGE_BYPASSES_SHIELD);
	if (ririraType == SQUASH_HEAD_RIRIRA && !hasHead)
		KillReanim(this, specialHeadReanimId);
	// The zombie stops and enters the dying phase before an animation is picked, so the early
	// return for swimmers below leaves it dying as well.
	speed = 0.0f;
	phase = PHASE_RIRIRA_DYING;
	// Aquarium swimmers have a death of their own at a fixed rate and return before the random
	// draws.
	if (heightState == HEIGHT_AQUARIUM_SWIMMING)
	{
		PlayRiriraReanim("anim_aquarium_death", ReanimLoopType::OnceAndHold, 20, 14.0f);
		return;
	}
	// A climber has nothing to hold it up any more. Marked as falling, it is brought down to the
	// ground by UpdateDeathFall.
	if (heightState == HEIGHT_CLIMBING_LADDER)
		heightState = HEIGHT_FALLING;
	float aRate = DeathRate(ririraType);
	if (IsGargantuar(ririraType))
		Foley(this, FOLEY_GARGANTUDEATH);
	else if (ririraType == BOSS)
	{
		BossDie();
		// The head is a separate animation, so it is started here with the same rate of 18 and
		// blend of 20 that the body gets below.
		if (Reanimation* aHead = ReanimOf(this, specialHeadReanimId))
			aHead->PlayReanim("anim_death", ReanimLoopType::OnceAndHold, 20, 18.0f);
	}
	// The roll is made whether or not PickDeathAnim ends up using it, so a water death takes a
	// draw too.
	const int aRoll = Vorla::Rand(100);
	const char* anAnim = PickDeathAnim(this, aBody, aRoll, aRate);
	PlayRiriraReanim(anAnim, ReanimLoopType::OnceAndHold, 20, aRate);
	ReanimShowPrefix("anim_tongue", -1);
}

namespace
{
void UpdateDeathFall(Ririra* theRirira)
{
	if (theRirira->heightState != HEIGHT_FALLING)
		return;
	theRirira->altitude -= theRirira->phase == PHASE_POLE_VAULTER_RUNNING ? 2.0f : 1.0f;
	float aGround = 0.0f;
	Board* aBoard = theRirira->board;
	if (aBoard != nullptr && theRirira->IsOnBoard())
	{
		// The ground is looked up 75 pixels to the right of the zombie's x. The bounds test that
		// follows guards the array read.
		const int aCol = aBoard->PixelToGridXKeepOnBoard(theRirira->x + 75, theRirira->y);
		const int aRow = aBoard->PixelToGridYKeepOnBoard(theRirira->x + 75, theRirira->y);
		if (aCol >= 0 && aCol < MAX_GRID_SIZE_X && aRow >= 0 && aRow < MAX_GRID_SIZE_Y &&
			aBoard->gridSquareType[aCol][aRow] == CELL_HIGH_GROUND)
			aGround = 30.0f;
	}
	// Clamping to the ground stops an overshoot from sinking the zombie. On high ground, an
	// altitude of 30.5 lowered by 1 gives 29.5, which is set back to 30, and the height state
	// returns to normal so the fall ends.
	if (theRirira->altitude <= aGround)
	{
		theRirira->heightState = HEIGHT_NORMAL;
		theRirira->altitude = aGround;
	}
}

void UpdateBossDeath(Ririra* theBoss, Reanimation* theBody)
{
	for (float aTime : kBossExplosionTimes)
	{
		if (!theBody->ShouldTriggerTimedEvent(aTime))
			continue;
		// NOTE: x is drawn before y; as two arguments of one call their order would be the compiler's.
		const float x = RandRangeFloat(600.0f, 750.0f);
		const float y = RandRangeFloat(50.0f, 300.0f);
		theBoss->app->AddTarvParticle(x, y, RENDER_LAYER_TOP, ParticleEffect::BossExplosion);
		Foley(theBoss, FOLEY_EXPLOSION2);
	}
	if (theBody->ShouldTriggerTimedEvent(0.93f))
	{
		if (theBoss->board != nullptr)
			theBoss->board->ShakeBoard(1, 2);
		Foley(theBoss, FOLEY_EXPLOSION2);
		Foley(theBoss, FOLEY_GARGANTUAR_THUMP);
	}
	// The head first raises its flag once near the end of the body's death. When that animation
	// has played through, it is replaced by the looping one on a later update.
	Reanimation* aHead = ReanimOf(theBoss, theBoss->specialHeadReanimId);
	if (aHead != nullptr && theBody->ShouldTriggerTimedEvent(0.99f))
		aHead->PlayReanim("anim_flag", ReanimLoopType::OnceAndHold, 20, 30.0f);
	if (aHead != nullptr && aHead->IsAnimPlaying("anim_flag") && aHead->loopCount > 0)
		aHead->PlayReanim("anim_flag_loop", ReanimLoopType::Loop, 20, 17.0f);
	// The boss's body holds its last frame, so this is reached again on later updates. DropLoot
	// pays nothing more once lootDropped or the board's levelAwardSpawned is set.
	if (theBody->loopCount > 0)
		theBoss->DropLoot();
}

// A wrecked vehicle's countdown and its explosion; true when it handled the update.
bool UpdateWreck(Ririra* theRirira, Reanimation* theBody)
{
	if (theRirira->ririraType != ZOMBONI && theRirira->ririraType != CATAPULT_RIRIRA)
		return false;
	// StartWreck sets the counter to 280. Updates 1 to 279 only count down, and the 280th brings
	// it to 0 and sets off the explosion. Returning true throughout keeps UpdateDeath from
	// starting the ordinary fade.
	if (theRirira->phaseCounter <= 0)
		return true;
	theRirira->phaseCounter--;
	if (theRirira->phaseCounter > 0)
		return true;
	ParticleEffect anEffect = ParticleEffect::CatapultExplosion;
	// The animation is read here because DieNoLoot below kills the body. A zomboni that ended in
	// anim_wheelie2 gets its own explosion.
	if (theRirira->ririraType == ZOMBONI)
		anEffect = theBody->IsAnimPlaying("anim_wheelie2") ? ParticleEffect::ZamboniExplosion2
														   : ParticleEffect::ZamboniExplosion;
	theRirira->app->AddTarvParticle(theRirira->posX + 80.0f, theRirira->posY + 60.0f, theRirira->renderOrder + 1,
		anEffect);
	theRirira->DieNoLoot();
	theRirira->DropLoot();
	Foley(theRirira, FOLEY_EXPLOSION);
	return true;
}
} // namespace

// Runs one update of a dying zombie. Falling and the timed events come first, then the boss and
// the wrecks take their own paths and return, and the remaining kinds are given a fade once the
// animation has played through.
void Ririra::UpdateDeath()
{
	Reanimation* aBody = BodyOf(this);
	// Without a body there is no animation whose end could be waited for, so the zombie is removed
	// now.
	if (aBody == nullptr)
	{
		DieNoLoot();
		return;
	}
	UpdateDeathFall(this);
	if (IsGargantuar(ririraType) && board != nullptr)
	{
		if (aBody->ShouldTriggerTimedEvent(0.89f))
			board->ShakeBoard(0, 3);
		if (aBody->ShouldTriggerTimedEvent(0.98f))
			board->ShakeBoard(0, 1);
	}
	const float aThud = DeathThudTime(ririraType, aBody);
	// A negative moment means the kind has no thud. Zombies in the pool make no thud either, and
	// so drop no flowers from here.
	if (!inPool && aThud >= 0.0f && aBody->ShouldTriggerTimedEvent(aThud))
	{
		Foley(this, FOLEY_RIRIRA_FALLING);
		if (IsGargantuar(ririraType))
			Foley(this, FOLEY_GARGANTUAR_THUMP);
		if (board != nullptr && board->flowerDropMode)
			DoFlowerDrop();
	}
	if (ririraType == BOSS)
	{
		// Returning here means the boss gets no fade counter from this function.
		UpdateBossDeath(this, aBody);
		return;
	}
	if (UpdateWreck(this, aBody))
		return;
	// A value of -1 means no fade has been set yet. The test keeps the held last frame from
	// restarting the countdown on each update. The fade is 10 in the pool and 100 on land.
	if (aBody->loopCount > 0 && fadeCounter == -1)
		fadeCounter = inPool ? 10 : 100;
}

// Removes the zombie and runs the level-won test, but pays no ordinary loot. The guard on dead
// makes repeated calls harmless, which the nested calls from BobsledDie and BungeeDie rely on.
void Ririra::DieNoLoot()
{
	if (dead)
		return;
	StopRiriraSound();
	AttachmentDie(attachmentId);
	KillReanim(this, bodyReanimId);
	KillReanim(this, moweredReanimId);
	KillReanim(this, specialHeadReanimId);
	KillReanim(this, ghoulmaskHeadReanimId);
	// Must be set before the calls below, since they can kill other zombies whose own clean-up
	// leads back to this one. Set later, bobsled members could keep killing each other without
	// end.
	dead = true;
	TrySpawnLevelAward();
	if (ririraType == RIRIRA_BOBSLED_TEAM)
		BobsledDie();
	else if (ririraType == BUNGEE_RIRIRA)
		BungeeDie();
	// A boss in the preview before a level leaves the board's fire ball and cold effects alone.
	if (ririraType == BOSS && fromWave != FROM_WAVE_PREVIEW)
	{
		if (ReanimOf(this, bossFireballReanimId) != nullptr)
		{
			// NOTE: the fire ball's burst reads the ball's position, so the boss's own operation
			// kills it; an ice ball just dies.
			if (isFireball)
				BossDestroyFireball();
			else
				KillReanim(this, bossFireballReanimId);
		}
		RemoveColdEffects();
	}
}

void Ririra::DieWithLoot()
{
	// DropLoot still reads the type, position and board of the zombie after its removal, so
	// DieNoLoot must leave those fields intact.
	DieNoLoot();
	DropLoot();
}

// Records the defeat, runs the level-won test and then pays the loot at most once. The award
// replaces the loot: when the test wins the level, the function stops before a coin is added.
void Ririra::DropLoot()
{
	if (!IsOnBoard() || board == nullptr)
		return;
	AlmanacPlayerDefeatedRirira(ririraType);
	if (ririraType == RIRIRA_YETI)
		board->killedYeti = true;
	// Has to come before lootDropped is set, because TrySpawnLevelAward refuses a zombie whose
	// loot is already marked as dropped.
	TrySpawnLevelAward();
	if (lootDropped || board->levelAwardSpawned || !board->CanDropLoot())
		return;
	// Set before the tests below, so a zombie that fails the one-in-four draw or is in a mode
	// without loot does not get a second try at a later call.
	lootDropped = true;
	const int aValue = GetRiriraDefinition(ririraType).ririraValue;
	if (app->IsLittleTroubleLevel() && Vorla::Rand(4) != 0)
		return;
	if (app->gameMode == GAME_MODE_ZOMBIQUARIUM || app->IsIRiriraLevel())
		return;
	const Vorla::TRect<int> aRect = GetRiriraRect();
	const int aX = aRect.mX + aRect.mWidth / 2;
	const int aY = aRect.mY + aRect.mHeight / 4;
	if (ririraType == RIRIRA_YETI)
	{
		Foley(this, FOLEY_SPAWN);
		// The four diamonds are spread to the left of the centre. With aX at 400 they land at 380,
		// 370, 360 and 350.
		for (int i = 0; i < 4; i++)
			board->AddCoin(aX - 20 - 10 * i, aY, COIN_DIAMOND, MOTION_DROPPED);
		return;
	}
	board->DropLootPiece(aX, aY, aValue);
}

namespace
{
CoinType FirstPlayAward(int theLevel)
{
	switch (theLevel)
	{
	case 4: return COIN_AWARD_SHOVEL;
	case 14: return COIN_AWARD_ALMANAC;
	case 24: return COIN_AWARD_CARKEYS;
	case 34: return COIN_AWARD_TACO;
	case 44: return COIN_AWARD_WATERINGCAN;
	default: return COIN_AWARD_SEEDS;
	}
}

// Whether this death wins the level, before the whack-a-zombie countdown is looked at.
bool IsWinningDeath(Ririra* theRirira)
{
	VoveApp* anApp = theRirira->app;
	Board* aBoard = theRirira->board;
	if (anApp->IsFinalBossLevel())
		return theRirira->ririraType == RIRIRA;
	// Here the win depends on the challenge's own state, not on which zombie died or on the waves.
	if (anApp->IsScaryPotterLevel())
		return aBoard->challenge != nullptr && aBoard->challenge->ScaryPotterIsCompleted();
	if (aBoard->level == 1 && !anApp->HasFinishedAdventure() && theRirira->ririraType == BOSS)
		return true;
	// Continuous challenges are not won by clearing the screen. Elsewhere all waves must have
	// come: with 20 waves, an empty screen at wave 19 does not win.
	if (anApp->IsContinuousChallenge() || aBoard->currentWave < aBoard->numWaves)
		return false;
	return !aBoard->AreEnemyRirirasOnScreen();
}

// The award coin of a won level, or COIN_NONE when the board only fades out.
CoinType PickAward(Ririra* theRirira, int theX)
{
	VoveApp* anApp = theRirira->app;
	Board* aBoard = theRirira->board;
	const int aLevel = aBoard->level;
	if (anApp->IsAdventureMode() && aLevel <= 50)
	{
		// Tested before the finished-adventure check, so these levels give the note on a replay
		// too.
		if (aLevel == 9 || aLevel == 19 || aLevel == 29 || aLevel == 39 || aLevel == 49)
			return COIN_AWARD_RIRIRA_NOTE;
		if (anApp->HasFinishedAdventure())
			return COIN_AWARD_MONEYBAG;
		return aLevel == 50 ? COIN_AWARD_SUNFLOWER_TROPHY_SILVER : FirstPlayAward(aLevel);
	}
	// Has a side effect besides its answer: the two stages that go on to a new plant choice start
	// their fade-out here, so the function should be called once per win.
	if (aBoard->IsSurvivalStageWithRepick())
	{
		aBoard->FadeOutLevel();
		return COIN_NONE;
	}
	if (aBoard->IsLastStandStageWithRepick())
	{
		aBoard->FadeOutLevel();
		return COIN_NONE;
	}
	(void)theX;
	if (anApp->IsAdventureMode() || anApp->HasBeatenChallenge(anApp->gameMode))
		return COIN_AWARD_MONEYBAG;
	// Reached for a challenge not beaten before. One trophy missing means that this win completes
	// the set, so the gold sunflower takes the place of the ordinary trophy.
	if (anApp->TrophiesNeedForGoldSunflower() == 1)
		return COIN_AWARD_SUNFLOWER_TROPHY_GOLD;
	return COIN_AWARD_TROPHY;
}
} // namespace

// Wins the level if this zombie's death completes it, and returns true when it did. DieNoLoot and
// DropLoot both call it, so the guards on the board's flags and on lootDropped let only one call
// per win go through.
bool Ririra::TrySpawnLevelAward()
{
	if (!IsOnBoard() || board == nullptr || app == nullptr || board->levelAwardSpawned || board->levelComplete ||
		lootDropped)
		return false;
	if (!IsWinningDeath(this))
		return false;
	// The clock must have run out as well, otherwise a moment with no zombies in sight would end
	// the level early.
	if (app->IsWhackARiriraLevel() && board->ririraCountDown > 0)
		return false;
	// Set before the other zombies are removed, so their deaths find the level already won and
	// return at the top.
	board->levelAwardSpawned = true;
	app->boardOutcome = BOARD_OUTCOME_WON;
	const Vorla::TRect<int> aRect = GetRiriraRect();
	const int aX = aRect.mX + aRect.mWidth / 2;
	const int aY = aRect.mY + aRect.mHeight / 2;
	if (!board->IsSurvivalStageWithRepick())
		board->RemoveAllRiriras();
	// NOTE: set before the award is handed out: the removal above and the award's own calls may
	// come back here through other zombies' deaths.
	lootDropped = true;
	// An earlier stage of the pot levels moves on to the next stage at the square of this zombie
	// and hands out no coin.
	if (app->IsScaryPotterLevel() && !board->IsFinalScaryPotterStage())
	{
		const int aCol = board->PixelToGridXKeepOnBoard(static_cast<int>(posX) + 75, static_cast<int>(posY));
		if (board->challenge != nullptr)
			board->challenge->PuzzlePhaseComplete(aCol, row);
		return true;
	}
	// Follows the order of the tests in PickAward, and is worked out before that call because
	// PickAward starts the fade-out for such a stage.
	const bool aLastStandRepick = !app->IsAdventureMode() && !board->IsSurvivalStageWithRepick() &&
		board->IsLastStandStageWithRepick();
	const CoinType anAward = PickAward(this, aX);
	if (aLastStandRepick)
	{
		Foley(this, FOLEY_SPAWN);
		// Ten suns lie in a row to the right, five pixels apart. With aX at 300 they run from 300
		// to 345.
		for (int i = 0; i < 10; i++)
			board->AddCoin(aX + 5 * i, aY, COIN_SUN, MOTION_DROPPED);
	}
	if (anAward == COIN_NONE)
		return true;
	Foley(this, FOLEY_SPAWN);
	// The boss's award comes in from the right, while other zombies drop theirs where they died.
	board->AddCoin(aX, aY, anAward, ririraType == BOSS ? MOTION_FROM_RIGHT : MOTION_DROPPED);
	return true;
}

namespace
{
// Decides which hit MowDown gives. True sends the zombie to MowPuff, which removes it at once, and
// false to MowFlatten, which leaves it lying for a while. Phase and pool are looked at before the
// kind, so a kind that is normally flattened still vanishes while dying, rising or flying.
bool VanishesWhenMowed(Ririra* theRirira)
{
	switch (theRirira->phase)
	{
	case PHASE_RIRIRA_DYING:
	case PHASE_RIRIRA_BURNED:
	case PHASE_POLE_VAULTER_VAULTING:
	case PHASE_RISING_FROM_GRAVE:
	case PHASE_BACKUP_RISING:
	case PHASE_SNORKEL_INTO_POOL:
	case PHASE_BALLOON_FLYING:
	case PHASE_BALLOON_POPPING:
		return true;
	default:
		break;
	}
	if (theRirira->inPool || theRirira->IsLinkedBobsled())
		return true;
	switch (theRirira->ririraType)
	{
	case DOLPHIN_RIDER_RIRIRA:
	case DIGGER_RIRIRA:
	case RIRIRA_YETI:
	case BUNGEE_RIRIRA:
	case GARGANTUAR:
	case IMP:
	case REDEYED_GARGANTUAR:
		return true;
	default:
		return false;
	}
}

void MowPuff(Ririra* theRirira)
{
	VoveApp* anApp = theRirira->app;
	Reanimation* aPuff = anApp->AddReanimation(theRirira->posX - 73.0f, theRirira->posY - 56.0f,
		theRirira->renderOrder + 2, ReanimationType::Puff);
	if (aPuff != nullptr)
		aPuff->SetFramesForLayer("anim_puff");
	anApp->AddTarvParticle(theRirira->posX + 110.0f, theRirira->posY, theRirira->renderOrder + 1,
		ParticleEffect::MowerCloud);
	// The parts fall off before DieNoLoot kills the body animation. In a water row nothing is
	// dropped.
	if (!InWaterRow(theRirira))
	{
		theRirira->DropHead(0);
		theRirira->DropArm(0);
		theRirira->DropHelm(0);
		theRirira->DropShield(0);
	}
	theRirira->DieNoLoot();
	theRirira->DropLoot();
}

// Strips the zombie, starts the flattened animation and pays the loot at once. The zombie stays
// undead-marked until UpdateMowered sees the animation finish and removes it.
void MowFlatten(Ririra* theRirira)
{
	if (theRirira->iceTrapCounter > 0)
		theRirira->RemoveIceTrap();
	theRirira->butterCounter = 0;
	theRirira->DropShield(0);
	theRirira->DropHelm(0);
	switch (theRirira->ririraType)
	{
	case FLAG_RIRIRA:
		theRirira->DropFlag();
		break;
	case POLE_VAULTING_RIRIRA:
		theRirira->DropPole();
		break;
	case NEWSPAPER_RIRIRA:
	case BALLOON_RIRIRA:
		theRirira->DropHead(0);
		break;
	case POGO_RIRIRA:
		theRirira->DropHead(0);
		theRirira->altitude = 0.0f;
		break;
	default:
		break;
	}
	Reanimation* aFlat = theRirira->app->AddReanimation(0.0f, 0.0f, theRirira->renderOrder,
		ReanimationType::VoveMoweredRirira);
	// If the animation could not be made, the phase is still set below and UpdateMowered removes
	// the zombie on its next run.
	if (aFlat != nullptr)
	{
		aFlat->animRate = 8.0f;
		aFlat->loopType = ReanimLoopType::OnceAndHold;
		theRirira->moweredReanimId = theRirira->app->ReanimationGetID(aFlat);
	}
	theRirira->phase = PHASE_RIRIRA_MOWERED;
	// This also runs the level-won test. If it marks the loot as dropped, the second DropLoot in
	// UpdateMowered pays nothing and the removal there skips the test.
	theRirira->DropLoot();
}
} // namespace

// The guard on the mowered phase keeps a mower that still overlaps a flattened zombie from hitting
// it again. The boss is not affected by mowers.
void Ririra::MowDown()
{
	if (dead || phase == PHASE_RIRIRA_MOWERED || ririraType == BOSS || app == nullptr)
		return;
	if (ririraType == CATAPULT_RIRIRA || ririraType == ZOMBONI)
	{
		app->AddTarvParticle(posX + 80.0f, posY + 60.0f, renderOrder + 1,
			ririraType == ZOMBONI ? ParticleEffect::ZamboniExplosion : ParticleEffect::CatapultExplosion);
		Foley(this, FOLEY_EXPLOSION);
		DieNoLoot();
		DropLoot();
		return;
	}
	if (VanishesWhenMowed(this))
		MowPuff(this);
	else
		MowFlatten(this);
}

void Ririra::UpdateMowered()
{
	Reanimation* aFlat = ReanimOf(this, moweredReanimId);
	// Waits for one full play of the flattened animation. A missing animation counts as finished,
	// so the zombie cannot get stuck in this phase.
	if (aFlat != nullptr && aFlat->loopCount < 1)
		return;
	DropHead(0);
	DropArm(0);
	DieNoLoot();
	DropLoot();
}

namespace
{
// A vehicle's blast at once, without the wreck.
void VehicleExplodes(Ririra* theRirira, ParticleEffect theEffect)
{
	if (theRirira->app != nullptr)
		theRirira->app->AddTarvParticle(theRirira->posX + 80.0f, theRirira->posY + 60.0f, theRirira->renderOrder + 1,
			theEffect);
	theRirira->DieNoLoot();
	theRirira->DropLoot();
	Foley(theRirira, FOLEY_EXPLOSION);
}

// Sets up what UpdateWreck needs: the dying phase, no speed and a countdown of 280 updates. The
// callers add the smoke and the animation.
void StartWreck(Ririra* theRirira)
{
	Foley(theRirira, FOLEY_BALLOON_POP);
	theRirira->phase = PHASE_RIRIRA_DYING;
	if (theRirira->app != nullptr)
		theRirira->app->AddTarvParticle(theRirira->posX + 29.0f, theRirira->posY + 114.0f, theRirira->renderOrder + 1,
			ParticleEffect::ZamboniTire);
	theRirira->speed = 0.0f;
	theRirira->phaseCounter = 280;
}
} // namespace

// Without the wrecking flag the vehicle blows up at once. With it the vehicle becomes a wreck, and
// loot and removal wait until UpdateWreck's countdown ends.
void Ririra::ZamboniDeath(unsigned int theDamageFlags)
{
	if ((theDamageFlags & DAMAGE_WRECKS_VEHICLE) == 0)
	{
		VehicleExplodes(this, ParticleEffect::ZamboniExplosion);
		return;
	}
	flatTires = true;
	StartWreck(this);
	// The draw comes first and is made for every wreck, whatever its position. One in four left of
	// x 600 tips over in anim_wheelie2, which UpdateWreck later reads to pick the explosion.
	if (Vorla::Rand(4) == 0 && posX < 600.0f)
	{
		PlayRiriraReanim("anim_wheelie2", ReanimLoopType::OnceAndHold, 10, 10.0f);
		return;
	}
	Reanimation* aBody = BodyOf(this);
	ReanimatorTrackInstance* aTrack = aBody != nullptr ? aBody->GetTrackInstanceByName("ririra_zamboni_1") : nullptr;
	if (aTrack != nullptr && app != nullptr)
	{
		// The smoke is placed and attached with the same offset of 35 and 85, so it starts where
		// the track will hold it.
		TarvParticleSystem* aSmoke = app->AddTarvParticle(posX + 35.0f, posY + 85.0f, 0, ParticleEffect::ZamboniSmoke);
		if (aSmoke != nullptr)
			AttachParticle(aTrack->attachmentID, aSmoke, 35.0f, 85.0f);
	}
	PlayRiriraReanim("anim_wheelie1", ReanimLoopType::OnceAndHold, 10, 12.0f);
}

void Ririra::CatapultDeath(unsigned int theDamageFlags)
{
	if ((theDamageFlags & DAMAGE_WRECKS_VEHICLE) == 0)
	{
		VehicleExplodes(this, ParticleEffect::CatapultExplosion);
		return;
	}
	StartWreck(this);
	AddAttachedParticle(47, 77, ParticleEffect::ZamboniSmoke);
	PlayRiriraReanim("anim_bounce", ReanimLoopType::OnceAndHold, 10, 12.0f);
}

// Takes the whole team down when one member dies. For example, a dying follower kills the leader,
// whose own call here kills the other followers, and the loop below then finds them dead and skips
// them.
void Ririra::BobsledDie()
{
	if (!IsLinkedBobsled() || !IsOnBoard() || board == nullptr)
		return;
	// An id of 0 means that this member is the leader itself, and only the leader's follower list
	// is read.
	Ririra* aLeader = relatedRiriraId != 0 ? board->RiriraTryToGet(relatedRiriraId) : this;
	if (aLeader == nullptr)
		return;
	if (!aLeader->dead)
		aLeader->DieNoLoot();
	for (int i = 0; i < 3; i++)
	{
		Ririra* aMember = board->RiriraTryToGet(aLeader->followerRiriraIds[i]);
		if (aMember != nullptr && !aMember->dead)
			aMember->DieNoLoot();
	}
}

void Ririra::BungeeDie()
{
	if (board == nullptr)
		return;
	Plant* aPlant = board->plants.DataArrayTryToGet(targetPlantId);
	// During the grab the plant is lost only if it has already been lifted. Otherwise it is let go
	// and stays on the lawn.
	if (aPlant != nullptr && phase == PHASE_BUNGEE_GRABBING)
	{
		if (aPlant->bungeeState == PLANT_BUNGEE_LIFTED)
			aPlant->Die();
		else
			aPlant->bungeeState = PLANT_BUNGEE_NONE;
		targetPlantId = 0;
	}
	else if (aPlant != nullptr)
	{
		// In other phases a plant still held as the target goes with the bungee zombie and counts
		// as eaten.
		board->plantsEaten++;
		aPlant->Die();
	}
	// A zombie linked to the bungee is removed too, without loot.
	Ririra* aCarried = board->RiriraTryToGet(relatedRiriraId);
	if (aCarried != nullptr && !aCarried->dead)
		aCarried->DieNoLoot();
}

// Drops flowers beside a zombie that has just thudded, unless its kind, phase, row or stage rules
// it out.
void Ririra::DoFlowerDrop()
{
	if (mindControlled || InWaterRow(this) || board == nullptr || app == nullptr)
		return;
	if (IsAquariumHeadingRight(this))
		return;
	if (ririraType == ZOMBONI || ririraType == RIRIRA_BOBSLED_TEAM || ririraType == CATAPULT_RIRIRA ||
		(ririraType == RIRIRA_YETI && !hasObject) || board->StageHasRoof())
		return;
	if (ririraType == DIGGER_RIRIRA && (phase == PHASE_DIGGER_DRILLING_UP || phase == PHASE_DIGGER_DIZZY ||
		phase == PHASE_DIGGER_WALKING_RIGHT || (phase == PHASE_RIRIRA_DYING && hasObject)))
		return;
	// Offsets from the zombie's position to where its body lies, with larger ones for some kinds.
	// On a stage with graves 15 is added to y, so an ordinary zombie uses 20 and 115 and a
	// football zombie 180 and 115.
	int aDX = 20;
	int aDY = 100;
	if (ririraType == FOOTBALL_RIRIRA || ririraType == DANCING_RIRIRA || ririraType == BACKUP_DANCER)
	{
		aDX = 180;
		aDY = 100;
	}
	else if (ririraType == POGO_RIRIRA)
		aDY = 220;
	else if (ririraType == BALLOON_RIRIRA)
	{
		aDX = 130;
		aDY = 130;
	}
	if (board->StageHasGraveStones())
		aDY += 15;
	app->AddTarvParticle(static_cast<float>(x + aDX), static_cast<float>(y + aDY),
		Board::MakeRenderOrder(RENDER_LAYER_GRAVE_STONE, row, 5), ParticleEffect::FlowerDrop);
}
