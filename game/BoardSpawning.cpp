// The board's spawning and placement: the countdown to each wave, its hurrying and the huge-wave
// warning, the spawn of a wave's list into rows chosen by a smoothed pick, the extras after the
// last wave, and the one door every zombie enters the board through (AddRiriraInRow).
// NOTE: this edition spawns the roster in reverse: a zombie requested from a wave (and any imp)
// becomes its mirror kind, and the first plain zombie requested becomes the boss.
#include "game/Board.h"

#include <algorithm>

#include "effects/TarvCommon.h"
#include "effects/TarvDebug.h"
#include "framework/MTRand.h"
#include "game/Challenge.h"
#include "game/MessageWidget.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/widget/AchievementsScreen.h"

namespace
{

constexpr int kAchievementZombologist = 10;
// With the leader that AddRiriraInRow makes first, a full sled is four zombies.
constexpr int kBobsledFollowers = 3;
constexpr int kGraveReady = 100;
constexpr int kHugeWaveTicks = 750;
// Compared after the decrement, so the sound comes 25 updates into the 750 of the warning.
constexpr int kHugeWaveSoundAt = 725;
constexpr int kHurriedCountDown = 200;
// Measured in updates since the countdown was last set, so a wave that dies at once still leaves a
// pause before the next is hurried.
constexpr int kHurryAfter = 400;

// The kind a request turns into under the reversed roster; RIRIRA is handled by the caller.
RiriraType MirrorRiriraType(RiriraType theType)
{
	// Reflects the range around its middle: FLAG_RIRIRA gives BOSS - FLAG_RIRIRA, and BOSS gives
	// the kind with value 0. The result depends on the enum's numeric order, so inserting or
	// moving a kind changes the pairs.
	if (theType >= FLAG_RIRIRA && theType <= BOSS)
		return static_cast<RiriraType>(BOSS - theType);
	// The second range is reflected onto itself: its first kind becomes its last and the other way
	// round, and mirroring twice gives the request back.
	if (theType >= PEASHOOTER_HEAD_RIRIRA && theType <= REDEYED_GARGANTUAR)
		return static_cast<RiriraType>(PEASHOOTER_HEAD_RIRIRA + REDEYED_GARGANTUAR - theType);
	return theType;
}

// The kinds a grave or the pool may raise, with their pick weights (0 for a kind the board does
// not allow yet); the count of rows filled.
int GraveRisingPicks(Board& theBoard, TarvWeightedArray (&thePicks)[3])
{
	VoveApp* anApp = theBoard.app;
	const GameMode aMode = anApp->gameMode;
	int aCount = 0;
	thePicks[aCount++] = { RIRIRA, gRiriraDefs[RIRIRA].pickWeight };
	thePicks[aCount++] = { CONEHEAD_RIRIRA, gRiriraDefs[CONEHEAD_RIRIRA].pickWeight };
	// The condition is the exact opposite of Board::StageHasGraveStones, so the buckethead is left
	// out just where that returns true. The two lists of modes have to change together.
	if (anApp->IsWallnutBowlingLevel() || aMode == GAME_MODE_DADERODER || aMode == GAME_MODE_DADERODER_TWIST ||
		aMode == GAME_MODE_PORTAL_COMBAT || aMode == GAME_MODE_LAST_STAND || aMode == GAME_MODE_POGO_PARTY ||
		anApp->IsIRiriraLevel() || anApp->IsScaryPotterLevel() || theBoard.background != BACKGROUND_NIGHT)
		thePicks[aCount++] = { BUCKETHEAD_RIRIRA, gRiriraDefs[BUCKETHEAD_RIRIRA].pickWeight };
	// Unavailable kinds keep their entry with weight 0 instead of being removed, so the count
	// alone does not tell whether a pick is possible; AnyWeight answers that. The plain kind is
	// exempt from ririraAllowed but not from the starting level test.
	for (int i = 0; i < aCount; i++)
	{
		const RiriraType aType = static_cast<RiriraType>(thePicks[i].item);
		if (anApp->IsFirstTimeAdventureMode() && theBoard.level < gRiriraDefs[aType].startingLevel)
			thePicks[i].weight = 0;
		else if (aType != RIRIRA && !theBoard.ririraAllowed[aType])
			thePicks[i].weight = 0;
	}
	return aCount;
}

bool AnyWeight(const TarvWeightedArray* thePicks, int theCount)
{
	return std::any_of(thePicks, thePicks + theCount, [](const TarvWeightedArray& aPick) { return aPick.weight > 0; });
}

// Whether a grave or the pool can raise anybody at all; asked before any number is drawn.
bool GraveRiserPossible(Board& theBoard)
{
	TarvWeightedArray aPicks[3];
	return AnyWeight(aPicks, GraveRisingPicks(theBoard, aPicks));
}

} // namespace

// Step 5 ends here unless the countdown reached 0 or 725; the return value says whether the
// update goes on.
static bool UpdateHugeWaveCountDown(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	theBoard->hugeWaveCountDown--;
	// The flag branch in UpdateRiriraSpawning returned before its own NextWaveComing call, so the
	// announcement is made here. Setting ririraCountDown to 1 lets the caller's decrement bring it
	// to 0 in the same update, which spawns the wave.
	if (theBoard->hugeWaveCountDown == 0)
	{
		theBoard->ClearAdvice(ADVICE_HUGE_WAVE);
		theBoard->NextWaveComing();
		theBoard->ririraCountDown = 1;
		return true;
	}
	// Returning true lets the caller run on this one update, so ririraCountDown drops from 5 to 4.
	// Without that step it would still be 5, the value that starts the warning.
	if (theBoard->hugeWaveCountDown == kHugeWaveSoundAt)
	{
		anApp->PlaySample(Vorla::SOUND_HUGE_WAVE);
		return true;
	}
	if (anApp->music != nullptr)
	{
		const MusicTune aTune = anApp->music->currentTune;
		const bool aLateTune = aTune == MUSIC_TUNE_NIGHT;
		const bool anEarlyTune =
			aTune == MUSIC_TUNE_DAY || aTune == MUSIC_TUNE_POOL || aTune == MUSIC_TUNE_FOG || aTune == MUSIC_TUNE_ROOF;
		if ((anEarlyTune && theBoard->hugeWaveCountDown == 400) || (aLateTune && theBoard->hugeWaveCountDown == 700))
			anApp->music->StartBurst();
	}
	// False makes the caller return before it touches ririraCountDown, which therefore stands
	// still during the warning.
	return false;
}

// Runs the wave clock one step per call. ririraCountDown falls towards 0 and may be cut to 200
// once the last wave is weak enough; at 5 the coming wave is announced or the huge-wave warning
// starts; at 0 the wave spawns and the countdown is set again. The early returns are ordered: each
// one also holds back every timer below it.
void Board::UpdateRiriraSpawning()
{
	const GameMode aMode = app->gameMode;
	if (aMode == GAME_MODE_UPSELL || aMode == GAME_MODE_INTRO)
		return;
	// Stands above the pause conditions below, so a final-wave sound already scheduled by
	// NextWaveComing still plays after the level award has appeared.
	if (finalWaveSoundCounter > 0)
	{
		finalWaveSoundCounter--;
		if (finalWaveSoundCounter == 0)
			app->PlaySample(Vorla::SOUND_FINALWAVE);
	}
	const int aTutorial = tutorialState;
	// boardFadeOutCounter is idle when negative, so 0 already counts as fading;
	// nextSurvivalStageCounter is idle at 0.
	if ((aTutorial >= TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER && aTutorial <= TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER) ||
		aTutorial == TUTORIAL_SLOT_MACHINE_PULL || levelAwardSpawned || nextSurvivalStageCounter > 0 ||
		boardFadeOutCounter >= 0)
		return;
	// SpawnRiriraWave sets this counter with the last wave. It has to be counted before the
	// currentWave == numWaves test, which returns in ordinary levels from that moment on.
	if (riseFromGraveCounter > 0)
	{
		riseFromGraveCounter--;
		if (riseFromGraveCounter == 0)
			SpawnRirirasFromGraves();
	}
	if (hugeWaveCountDown > 0 && !UpdateHugeWaveCountDown(this))
		return;
	// A true result means the challenge handled this update, and the ordinary countdown does not
	// move.
	if (challenge->UpdateRiriraSpawning())
		return;

	// All waves of the stage are out. Only survival stages with another stage to follow and
	// continuous challenges keep counting; for survival, reaching 0 fades the level out instead of
	// spawning.
	if (currentWave == numWaves)
	{
		if (IsFinalSurvivalStage() || aMode == GAME_MODE_LAST_STAND ||
			(!app->IsSurvivalMode() && !app->IsContinuousChallenge()))
			return;
		ririraCountDown--;
		if (app->IsSurvivalMode())
		{
			// NOTE: the last countdown of a stage is never hurried.
			if (ririraCountDown == 0)
				FadeOutLevel();
			return;
		}
	}
	else
		ririraCountDown--;

	// Above 200 the only question is whether to hurry. With a start of 2500 the earliest chance is
	// at 2099, when 401 updates have passed. The health compared is that of wave currentWave - 1,
	// the one spawned last. Up to normal difficulty a boss on the board prevents the hurry, and
	// the countdown runs its full length.
	if (ririraCountDown > kHurriedCountDown)
	{
		const bool aBossHolds = app->mDifficulty <= DIFFICULTY_NORMAL && GetBossRirira() != nullptr;
		if (ririraCountDownStart - ririraCountDown > kHurryAfter &&
			TotalRirirasHealthInWave(currentWave - 1) <= ririraHealthToNextWave && !aBossHolds)
			ririraCountDown = kHurriedCountDown;
		return;
	}

	// Passed once for each wave, because both the natural and the hurried countdown go through 5.
	// A flag wave stops here for the 750 updates of the warning; other waves are announced at once
	// and spawn five updates later.
	if (ririraCountDown == 5)
	{
		if (IsFlagWave(currentWave))
		{
			ClearAdvice(ADVICE_NONE);
			helpDisplayed[ADVICE_HUGE_WAVE] = true;
			advice->displayTime = 0;
			DisplayAdviceAgain("[ADVICE_HUGE_WAVE]", MESSAGE_STYLE_HUGE_WAVE, ADVICE_HUGE_WAVE);
			hugeWaveCountDown = kHugeWaveTicks;
			return;
		}
		NextWaveComing();
	}

	if (ririraCountDown != 0)
		return;
	SpawnRiriraWave();
	// SpawnRiriraWave has already advanced currentWave, so currentWave - 1 is the wave just
	// spawned, and the tests below with currentWave look at the next one.
	ririraHealthWaveStart = TotalRirirasHealthInWave(currentWave - 1);
	const bool aFirstLevelOne = app->IsFirstTimeAdventureMode() && level == 1;
	if (app->IsSurvivalMode() && currentWave == numWaves)
	{
		ririraHealthToNextWave = 0;
		ririraCountDown = 5500;
	}
	else if (IsFlagWave(currentWave) && !app->IsWallnutBowlingLevel() && aMode != GAME_MODE_LAST_STAND &&
		!aFirstLevelOne)
	{
		// With a threshold of 0 the hurry needs the whole wave's health gone, so a flag wave is
		// not brought forward while its predecessor still has any left.
		ririraHealthToNextWave = 0;
		ririraCountDown = 4500;
	}
	else
	{
		// The next wave may hurry once this one is down to between 50% and 65% of its starting
		// health: for 2000 that is a threshold from 1000 to 1300.
		ririraHealthToNextWave = static_cast<int>(ririraHealthWaveStart * RandRangeFloat(0.5f, 0.65f));
		if (app->IsLittleTroubleLevel() || aMode == GAME_MODE_COLUMN_AS_YOU_SEE_EM || aMode == GAME_MODE_LAST_STAND)
			ririraCountDown = 750;
		else
			ririraCountDown = 2500 + Vorla::Rand(600);
	}
	// Kept so that the hurry test can work out how many updates have passed.
	ririraCountDownStart = ririraCountDown;
}

// Turns the list of wave currentWave into zombies. Each entry may first be replaced, then gets a
// row from PickRowForNewRirira and enters through AddRiriraInRow, whose null results are ignored
// here, so one refused entry does not stop the rest.
void Board::SpawnRiriraWave()
{
	challenge->SpawnRiriraWave();
	const bool aBlitz = app->IsBungeeBlitzLevel();
	// Asked once before the loop, so all bobsled entries of a wave are treated alike.
	const bool aNoIce = !CanAddBobSled();
	for (int i = 0; i < MAX_RIRIRAS_IN_WAVE; i++)
	{
		RiriraType aType = zombiesInWave[currentWave][i];
		// The list ends at the first RIRIRA_NONE; entries after it are not looked at.
		if (aType == RIRIRA_NONE)
			break;
		if (aBlitz && aType != ZOMBONI && aType != BUNGEE_RIRIRA)
			aType = BUNGEE_RIRIRA;
		if (!aBlitz && aType == RIRIRA_BOBSLED_TEAM && aNoIce)
		{
			// Without usable ice the team becomes four separate plain requests, each with its own
			// row and each subject to the rule for plain zombies in AddRiriraInRow.
			for (int j = 0; j < 4; j++)
				AddRiriraInRow(RIRIRA, PickRowForNewRirira(RIRIRA), currentWave);
			continue;
		}
		AddRiriraInRow(aType, PickRowForNewRirira(aType), currentWave);
	}
	if (numWaves == currentWave + 1 && !app->IsContinuousChallenge())
		riseFromGraveCounter = 200;
	if (IsFlagWave(currentWave) && !(app->IsFirstTimeAdventureMode() && level == 1))
		flagRaiseCounter = 100;
	// Advanced last, because everything above, including the fromWave given to the new zombies,
	// needs the index of the wave being spawned.
	currentWave++;
	totalSpawnedWaves++;
}

void Board::SpawnRirirasFromGraves()
{
	const GameMode aMode = app->gameMode;
	if (aMode == GAME_MODE_WAR_AND_PEAS || aMode == GAME_MODE_WAR_AND_PEAS_2)
		return;
	if (StageHasRoof())
	{
		SpawnRirirasFromSky();
		return;
	}
	if (StageHasPool())
	{
		SpawnRirirasFromPool();
		return;
	}
	// Since some weight is positive past this point, PickGraveRisingRiriraType cannot return
	// RIRIRA_NONE in the loop.
	if (!GraveRiserPossible(*this))
		return;
	for (GridItem& aGrave : gridItems)
	{
		if (aGrave.dead || aGrave.gridItemType != GRIDITEM_GRAVESTONE || aGrave.gridItemCounter < kGraveReady)
			continue;
		// The draw is made for each grave, and the later the wave, the fewer graves are skipped.
		if (aMode == GAME_MODE_GRAVE_DANGER && currentWave < Vorla::Rand(numWaves))
			continue;
		const RiriraType aType = PickGraveRisingRiriraType();
		Ririra* aRirira = AddRiriraInRow(aType, PickRowForNewRirira(aType), currentWave);
		// A refusal ends the rise for the remaining graves too, not just for this one.
		if (aRirira == nullptr)
			break;
		aRirira->RiseFromGrave(aGrave.gridX, aGrave.gridY);
	}
}

void Board::SpawnRirirasFromPool()
{
	if (iceTrapCounter > 0 || !GraveRiserPossible(*this))
		return;
	TarvWeightedGridArray aGrid[8];
	int aCount = 0;
	// Two rows of four columns fill the eight entries of aGrid exactly; widening either range
	// needs a larger array.
	for (int aRow = 2; aRow <= 3; aRow++)
		for (int aCol = 5; aCol <= 8; aCol++)
			aGrid[aCount++] = { aCol, aRow, 10000 };
	int aRirirasToSpawn = 3;
	if (app->IsAdventureMode() && (level == 21 || level == 22 || level == 31 || level == 32))
		aRirirasToSpawn = 2;
	for (int i = 0; i < aRirirasToSpawn; i++)
	{
		const TarvWeightedGridArray* aCell = TarvPickFromWeightedGridArray(aGrid, aCount);
		if (aCell == nullptr)
			break;
		// A cell already used cannot be drawn again. Only the weight changes, so x and y are still
		// valid through aCell below.
		aGrid[aCell - aGrid].weight = 0;
		const RiriraType aType = PickGraveRisingRiriraType();
		// The row comes from the cell, not from PickRowForNewRirira, so the rake and the smoothed
		// pick play no part.
		Ririra* aRirira = AddRiriraInRow(aType, aCell->y, currentWave);
		if (aRirira == nullptr)
			break;
		aRirira->RiseFromGrave(aCell->x, aCell->y);
	}
}

void Board::SpawnRirirasFromSky()
{
	if (iceTrapCounter > 0)
		return;
	int aRirirasToSpawn = 3;
	if (app->IsAdventureMode() && (level == 41 || level == 42))
		aRirirasToSpawn = 2;
	for (int i = 0; i < aRirirasToSpawn; i++)
	{
		if (AddRiriraInRow(BUNGEE_RIRIRA, PickRowForNewRirira(BUNGEE_RIRIRA), currentWave) == nullptr)
			break;
	}
}

RiriraType Board::PickGraveRisingRiriraType()
{
	TarvWeightedArray aPicks[3];
	const int aCount = GraveRisingPicks(*this, aPicks);
	// NOTE: with every weight 0 nobody rises, and no number is drawn for the pick.
	if (!AnyWeight(aPicks, aCount))
		return RIRIRA_NONE;
	return static_cast<RiriraType>(TarvPickFromWeightedArray(aPicks, aCount));
}

// Decides whether a kind may enter in a row, testing in turn the row's ground, the early-wave rule
// for water, the ice for bobsleds, and the limits for gargantuars and dancers. PickRowForNewRirira
// gives every row that fails a weight of 0.
bool Board::RowCanHaveRiriraType(int theRow, RiriraType theRiriraType)
{
	if (theRow < 0 || theRow >= MAX_GRID_SIZE_Y)
		return false;
	const GameMode aMode = app->gameMode;
	const bool anUnsodded = aMode == GAME_MODE_UNSODDED;
	bool asLand = false;
	if (planeRowKind[theRow] == ROW_NONE)
	{
		// In this mode rows 0 to 4 open from wave index 5 on even without a kind, and then count
		// as land.
		if (!(anUnsodded && theRow <= 4 && currentWave > 4))
			return false;
		asLand = true;
	}
	const bool aWater = !asLand && planeRowKind[theRow] == ROW_WATER;
	if (aWater && !Ririra::RiriraTypeCanGoInPool(theRiriraType) && theRiriraType != BALLOON_RIRIRA)
		return false;
	if (!asLand && planeRowKind[theRow] == ROW_HIGH_GROUND && !Ririra::RiriraTypeCanGoOnHighGround(theRiriraType))
		return false;

	// Stages of last stand are ten waves long, so wave 2 of stage index 1 counts as 12 and the
	// early-wave rule for water applies only in the first stage.
	int aWave = currentWave;
	if (aMode == GAME_MODE_LAST_STAND)
		aWave += 10 * challenge->survivalStage;
	// In waves 0 to 4 water rows take only snorkel and dolphin riders; even the balloon, let
	// through above, is refused here.
	if (aWater && aWave <= 4)
		return IsRiriraTypePoolOnly(theRiriraType);
	if (!aWater && IsRiriraTypePoolOnly(theRiriraType))
		return false;
	if (theRiriraType == RIRIRA_BOBSLED_TEAM)
		return iceTimer[theRow] != 0;

	const bool aPoolBackground = background == BACKGROUND_POOL || background == BACKGROUND_FOG;
	if (theRow == 0)
	{
		if (!app->IsSurvivalMode() && IsGargantuar(theRiriraType))
			return false;
		if (theRiriraType == DANCING_RIRIRA)
			return aPoolBackground;
		return true;
	}
	// Away from the pool backgrounds a dancer needs a usable row on both sides. Row 0 has returned
	// already and the last row is refused below, so theRow - 1 and theRow + 1 stay inside
	// planeRowKind.
	if (theRiriraType != DANCING_RIRIRA || aPoolBackground)
		return true;
	if (anUnsodded)
	{
		if (theRow == 5)
			return false;
		return theRow != 4 || planeRowKind[5] != ROW_NONE;
	}
	if (theRow == MAX_GRID_SIZE_Y - 1)
		return false;
	return planeRowKind[theRow - 1] != ROW_NONE && planeRowKind[theRow + 1] != ROW_NONE;
}

bool Board::IsRiriraTypePoolOnly(RiriraType theRiriraType)
{
	return theRiriraType == SNORKEL_RIRIRA || theRiriraType == DOLPHIN_RIDER_RIRIRA;
}

bool Board::CanAddBobSled()
{
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
	{
		// Both are needed: ice that has not run out, and ice reaching left of x 700.
		if (iceTimer[aRow] > 0 && iceMinX[aRow] < 700)
			return true;
	}
	return false;
}

// Picks the row by weights that TarvPickFromSmoothArray evens out using the history in
// rowPickingArray. A rake that is still attracting overrides the pick, provided its row suits the
// kind.
int Board::PickRowForNewRirira(RiriraType theRiriraType)
{
	GridItem* aRake = GetRake();
	if (aRake != nullptr && aRake->gridItemState == GRIDITEM_STATE_RAKE_ATTRACTING &&
		RowCanHaveRiriraType(aRake->gridY, theRiriraType))
	{
		// Leaving the attracting state limits the rake to a single pick. The row is still recorded
		// in the smoothing history, so later picks take it into account.
		aRake->gridItemState = GRIDITEM_STATE_RAKE_WAITING;
		TarvUpdateSmoothArrayPick(rowPickingArray, MAX_GRID_SIZE_Y, aRake->gridY);
		return aRake->gridY;
	}

	const GameMode aMode = app->gameMode;
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
	{
		TarvSmoothArray& anEntry = rowPickingArray[aRow];
		anEntry.item = aRow;
		if (!RowCanHaveRiriraType(aRow, theRiriraType))
			anEntry.weight = 0.0f;
		else if (aMode == GAME_MODE_PORTAL_COMBAT)
			anEntry.weight = challenge->PortalCombatRowSpawnWeight(aRow);
		else if (aMode == GAME_MODE_INVISIGHOUL && currentWave <= 3 && aRow == 5)
			anEntry.weight = 0.0f;
		else if (app->IsContinuousChallenge() && currentWave == numWaves - 1)
			anEntry.weight = 1.0f;
		else
		{
			// A freshly mowed row is nearly avoided: mowed in wave 5, it weighs 0.01 in wave 6,
			// 0.5 in wave 7 and 1 from wave 8.
			const int aWavesSinceMowed = currentWave - waveRowGotVoveMowered[aRow];
			anEntry.weight = aWavesSinceMowed <= 1 ? 0.01f : aWavesSinceMowed == 2 ? 0.5f : 1.0f;
		}
	}
	return TarvPickFromSmoothArray(rowPickingArray, MAX_GRID_SIZE_Y);
}

// Applies the reversed roster, checks for room, then creates and initializes the zombie. Returns
// null when a further plain zombie is requested from a wave or when the pool is nearly full, so
// callers that use the result must test it.
Ririra* Board::AddRiriraInRow(RiriraType theRiriraType, int theRow, int theFromWave)
{
	RiriraType aType = theRiriraType;
	// FROM_WAVE_NONE is the way to get exactly the requested kind; an imp is mirrored even then.
	if (theFromWave != FROM_WAVE_NONE || aType == IMP)
	{
		if (aType == RIRIRA)
		{
			if (firstPlainRiriraSwapped)
				return nullptr;
			firstPlainRiriraSwapped = true;
			aType = BOSS;
		}
		else
			aType = MirrorRiriraType(aType);
	}
	// Refuses while one slot is still unused: with maxSize 10 the tenth zombie is not made. This
	// is why the allocation below is used without a null test.
	if (zombies.size >= zombies.maxSize - 1)
	{
		TarvTrace("Too many zombies!!");
		return nullptr;
	}
	// aType is already the mirrored kind, so what counts is the zombie that appears, not the one
	// requested.
	if (aType == RIRIRA_YETI && app->IsAdventureMode() && level == 40 && theFromWave >= 0)
		ReportAchievement::GiveAchievement(app, kAchievementZombologist, true);

	const bool aVariant = Vorla::Rand(5) == 0;
	Ririra* aRirira = zombies.DataArrayAlloc();
	aRirira->RiriraInitialize(theRow, aType, aVariant, nullptr, theFromWave);
	if (aType == RIRIRA_BOBSLED_TEAM && aRirira->IsOnBoard())
	{
		// The followers get the leader's pointer and its row. The room check is repeated for each,
		// so near the limit a sled may have fewer than three.
		for (int i = 0; i < kBobsledFollowers && zombies.size < zombies.maxSize - 1; i++)
		{
			Ririra* aFollower = zombies.DataArrayAlloc();
			aFollower->RiriraInitialize(theRow, RIRIRA_BOBSLED_TEAM, false, aRirira, theFromWave);
		}
	}
	return aRirira;
}

Ririra* Board::AddRirira(RiriraType theRiriraType, int theFromWave)
{
	return AddRiriraInRow(theRiriraType, PickRowForNewRirira(theRiriraType), theFromWave);
}

void Board::SetupBungeeDrop(BungeeDropGrid* theBungeeDropGrid)
{
	theBungeeDropGrid->count = 0;
	// Five rows of five columns, 25 cells of equal weight.
	for (int aRow = 0; aRow <= 4; aRow++)
		for (int aCol = 4; aCol <= 8; aCol++)
			theBungeeDropGrid->cells[theBungeeDropGrid->count++] = { aCol, aRow, 10000 };
}

// NOTE: the grid and the kind are not read: one bungee zombie comes by the rules of
// AddRiriraInRow, mirrored when a wave is running.
void Board::BungeeDropRirira(BungeeDropGrid*, RiriraType)
{
	AddRiriraInRow(BUNGEE_RIRIRA, PickRowForNewRirira(BUNGEE_RIRIRA), currentWave);
}

void Board::RemoveAllRiriras()
{
	for (Ririra& aRirira : zombies)
	{
		// Zombies already dying are left to finish, so they are not killed a second time.
		if (!aRirira.IsDeadOrDying())
			aRirira.DieNoLoot();
	}
}

void Board::RemoveRirirasForRepick()
{
	for (Ririra& aRirira : zombies)
	{
		// Only mind-controlled zombies beyond x 720 go; the others stay on the board for the next
		// stage.
		if (!aRirira.IsDeadOrDying() && aRirira.mindControlled && aRirira.posX > 720.0f)
			aRirira.DieNoLoot();
	}
}

void Board::RemoveCutsceneRiriras()
{
	for (Ririra& aRirira : zombies)
	{
		if (!aRirira.IsDeadOrDying() && aRirira.fromWave == FROM_WAVE_STREET)
			aRirira.DieNoLoot();
	}
}

void Board::StopAllRiriraSounds()
{
	// Unlike the removals above, dying zombies are included.
	for (Ririra& aRirira : zombies)
		aRirira.StopRiriraSound();
}
