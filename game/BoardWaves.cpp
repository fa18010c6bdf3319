// The board's zombie waves: before a level (and each survival stage) starts, the whole list of
// zombies of every wave is decided here. Each wave gets a budget of points growing with its
// index; flag waves get two and a half times as much with a flag zombie and plain zombies in
// front; the level's new zombie goes into chosen waves; the rest of the budget is spent on
// weighted random picks from the global generator, in a fixed number and order of draws.
#include "game/Board.h"

#include "effects/TarvCommon.h"
#include "effects/TarvDebug.h"
#include "game/Challenge.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"

#include <algorithm>
#include <cstdint>

namespace
{

// Also the upper limit for the short levels of a first play, see GetNumWavesPerFlag.
constexpr int kWavesPerFlag = 10;
// The delays are in board updates of 10 ms: 18 seconds here, 6 for a later survival stage and 50
// for the first play of level 2.
constexpr int kFirstWaveDelay = 1800;
constexpr int kFirstWaveDelayLaterStage = 600;
constexpr int kFirstWaveDelayFirstLevel2 = 5000;
constexpr int kBungeeBlitzBungees = 5;

int ClampLevel(int theLevel)
{
	// Level 0 reads as 1 and level 51 as 50, so the tables are never indexed outside their rows.
	return std::clamp(theLevel, 1, NUM_ADVENTURE_LEVELS);
}

bool ValidType(RiriraType theType)
{
	return theType >= 0 && theType < NUM_RIRIRA_TYPES;
}

// The allowed-levels table, the level clamped to the campaign.
bool AllowedOnLevel(RiriraType theType, int theLevel)
{
	// The kind is tested first because it indexes the table; the level is 1-based and the row
	// 0-based.
	return ValidType(theType) && gRiriraAllowedLevels[theType].allowedOnLevel[ClampLevel(theLevel) - 1];
}

// Starting level reached, a pick weight and the level's table flag.
bool PassesLevelTests(RiriraType theType, int theLevel)
{
	// The definition is read before any range test, so the caller must pass a valid kind. The
	// starting level is compared with the raw level, and only the table lookup clamps it.
	const RiriraDefinition& aDef = GetRiriraDefinition(theType);
	return theLevel >= aDef.startingLevel && aDef.pickWeight != 0 && AllowedOnLevel(theType, theLevel);
}

int AnimateLinear(int theStart, int theEnd, int theTime, int theA, int theB)
{
	// A straight walk from theA at theStart to theB at theEnd. PickRiriraType uses it to make
	// survival harder with the number of flags completed.
	return TarvAnimateCurve(theStart, theEnd, theTime, theA, theB, TarvCurves::Linear);
}

} // namespace

void RiriraPickerInit(RiriraPicker* thePicker)
{
	*thePicker = RiriraPicker {};
}

void RiriraPickerInitForWave(RiriraPicker* thePicker)
{
	// allWavesRiriraTypeCount is left alone on purpose: it counts over the whole build, and
	// PickRiriraType limits one kind by it.
	thePicker->ririraCount = 0;
	thePicker->ririraPoints = 0;
	for (int32_t& aCount : thePicker->ririraTypeCount)
		aCount = 0;
}

int Board::GetNumWavesPerFlag()
{
	// A first-play level with fewer than ten waves forms one short group. Level 2 has 6 waves, so
	// its group is 6 long and its last wave becomes the flag wave.
	if (app->IsFirstTimeAdventureMode())
		return std::min(numWaves, kWavesPerFlag);
	return kWavesPerFlag;
}

bool Board::IsFlagWave(int theWaveNumber)
{
	if (app->IsFirstTimeAdventureMode() && level == 1)
		return false;
	const int aPerFlag = GetNumWavesPerFlag();
	// NOTE: before any waves are built a first play has no flags at all.
	if (aPerFlag < 1)
		return false;
	// The last wave of each group is the flag wave: indexes 9 and 19 with groups of ten, index 5
	// with a group of six.
	return theWaveNumber % aPerFlag == aPerFlag - 1;
}

// NOTE: summed in unsigned 32-bit arithmetic, which wraps instead of overflowing.
int Board::GetLevelRandSeed()
{
	// The same board seed, profile and progress give the same result. With board seed 1000,
	// profile 2, level 5 and one finished adventure the sum is 1000 + 2 + 5 + 101 = 1108.
	uint32_t aSeed = static_cast<uint32_t>(boardRandSeed);
	const PlayerInfo* aPlayer = app->playerInfo;
	if (aPlayer != nullptr)
		aSeed += aPlayer->profileId;
	if (app->IsAdventureMode())
	{
		aSeed += static_cast<uint32_t>(level);
		if (aPlayer != nullptr)
			aSeed += 101u * aPlayer->finishedAdventure;
	}
	else
	{
		aSeed += static_cast<uint32_t>(app->gameMode);
		// The stage is part of the sum, so each stage of a survival game gets its own seed.
		aSeed += 101u * static_cast<uint32_t>(challenge->survivalStage);
	}
	return static_cast<int>(aSeed);
}

RiriraType Board::GetIntroducedRiriraType()
{
	if (!app->IsAdventureMode() || level == 1)
		return RIRIRA_NONE;
	for (int t = 0; t < NUM_RIRIRA_TYPES; t++)
	{
		const RiriraType aType = static_cast<RiriraType>(t);
		// The search goes on after a skipped yeti, so a later kind with the same starting level
		// can still be found.
		if (aType == RIRIRA_YETI && !app->CanSpawnYetis())
			continue;
		// The first match in kind order wins when several kinds start on the same level.
		if (GetRiriraDefinition(aType).startingLevel == level)
			return aType;
	}
	return RIRIRA_NONE;
}

bool Board::CanRiriraSpawnOnLevel(RiriraType theRiriraType, int theLevel)
{
	if (!ValidType(theRiriraType))
		return false;
	// The yeti's row in the allowed-levels table is empty, so the level tests would always refuse
	// it; the app decides instead.
	if (theRiriraType == RIRIRA_YETI)
		return app->CanSpawnYetis();
	return PassesLevelTests(theRiriraType, theLevel);
}

void Board::InitRiriraWavesForLevel(int theForLevel)
{
	// These levels leave their waves to the challenge. The caller has already cleared
	// ririraAllowed, so just what the challenge sets will count.
	if (app->IsWhackARiriraLevel() || (app->IsWallnutBowlingLevel() && app->HasFinishedAdventure()))
	{
		challenge->InitRiriraWaves();
		return;
	}
	for (int t = 0; t < NUM_RIRIRA_TYPES; t++)
		ririraAllowed[t] = CanRiriraSpawnOnLevel(static_cast<RiriraType>(t), theForLevel);
}

void Board::InitRiriraWaves()
{
	// Cleared first so that no kind allowed in an earlier level or stage stays in the set.
	std::fill(std::begin(ririraAllowed), std::end(ririraAllowed), false);
	if (app->IsAdventureMode())
		InitRiriraWavesForLevel(level);
	else
		challenge->InitRiriraWaves();
	// Must follow the filling of ririraAllowed, since the random picks draw from that set.
	PickRiriraWaves();

	currentWave = 0;
	// NOTE: the count runs over all survival stages of one board (the loot rule reads it), so a
	// later stage keeps it.
	if (!(app->IsSurvivalMode() && challenge->survivalStage > 0))
		totalSpawnedWaves = 0;
	// Cleared only after PickRiriraWaves has read it. Clearing it earlier would bring back a yeti
	// already killed before the restart.
	app->killedRiriraBeforeRestart = false;

	int aDelay = kFirstWaveDelay;
	if (app->IsSurvivalMode() && challenge->survivalStage > 0)
		aDelay = kFirstWaveDelayLaterStage;
	else if (app->IsFirstTimeAdventureMode() && level == 2)
		aDelay = kFirstWaveDelayFirstLevel2;
	// These difficulties wait four times as long, 7200 ticks instead of 1800 for an ordinary
	// level.
	if (app->mDifficulty >= DIFFICULTY_EASY && app->mDifficulty <= DIFFICULTY_HARD)
		aDelay *= 4;
	ririraCountDown = aDelay;
	ririraCountDownStart = aDelay;

	ririraHealthWaveStart = 0;
	progressMeterWidth = 0;
	hugeWaveCountDown = 0;
	levelAwardSpawned = false;
	ririraHealthToNextWave = -1;
}

// The number of waves of the level or mode.
static int WavesForLevel(VoveApp* theApp, int theLevel)
{
	if (theApp->IsAdventureMode())
	{
		// Comes before the table lookup, so the table's wave count for such a level is not used
		// here.
		if (theApp->IsWhackARiriraLevel())
			return 8;
		int aWaves = gRiriraWaves[ClampLevel(theLevel) - 1];
		// After the adventure is finished, levels are longer: 4 or 10 waves become 20, 20 become
		// 30 and 30 become 40. Mini-boss levels keep their table value.
		if (theApp->HasFinishedAdventure() && !theApp->IsMiniBossLevel())
			aWaves = std::max(aWaves, 10) + 10;
		return aWaves;
	}
	const GameMode aMode = theApp->gameMode;
	if (aMode == GAME_MODE_LAST_STAND || VoveApp::IsSurvivalNormal(aMode))
		return 10;
	if (VoveApp::IsSurvivalHard(aMode) || VoveApp::IsSurvivalEndless(aMode))
		return 20;
	switch (aMode)
	{
	case GAME_MODE_ZEN_GARDEN:
	case GAME_MODE_TREE_OF_WISDOM:
	case GAME_MODE_SQUIRREL:
		// With 0 waves PickRiriraWaves returns early and builds nothing.
		return 0;
	case GAME_MODE_WHACK_A_RIRIRA:
		return 12;
	case GAME_MODE_WAR_AND_PEAS:
	case GAME_MODE_WALL_NUT_BOWLING:
	case GAME_MODE_INVISIGHOUL:
	case GAME_MODE_PORTAL_COMBAT:
	case GAME_MODE_AIR_RAID:
	case GAME_MODE_HIGH_GRAVITY:
	case GAME_MODE_GRAVE_DANGER:
		return 20;
	case GAME_MODE_COLUMN_AS_YOU_SEE_EM:
	case GAME_MODE_WAR_AND_PEAS_2:
	case GAME_MODE_WALL_NUT_BOWLING_EXTREME:
	case GAME_MODE_POGO_PARTY:
		return 30;
	default:
		break;
	}
	if (theApp->IsStormyNightLevel() || theApp->IsLittleTroubleLevel() || theApp->IsBungeeBlitzLevel() ||
		theApp->IsShovelLevel())
		return 30;
	// Modes named in no test above, the remaining puzzles and minigames among them, fall through
	// to 40.
	return 40;
}

// The budget of wave w before the flag and the mode multipliers.
static int BasePoints(VoveApp* theApp, Board* theBoard, int theWave)
{
	const int aStage = theBoard->challenge->survivalStage;
	const GameMode aMode = theApp->gameMode;
	// Each stage counts as ten more waves, and ten are added from the start. Wave 0 of stage 0 has
	// 20 / 5 + 1 = 5 points, wave 0 of stage 1 has 40 / 5 + 1 = 9.
	if (aMode == GAME_MODE_LAST_STAND)
		return (2 * (theWave + 10 * aStage + 10)) / 5 + 1;
	if (theApp->IsSurvivalMode() && aStage > 0)
	{
		// Later stages go on counting where the stage before ended. In a hard game, wave 0 of
		// stage 2 counts as wave 40 and gets 80 / 5 + 1 = 17 points.
		const int aPerStage = VoveApp::IsSurvivalNormal(aMode) ? 10 : 20;
		return (2 * (theWave + aStage * aPerStage)) / 5 + 1;
	}
	// Replayed levels grow a little faster than first plays: wave index 19 gets 8 points here and
	// 7 by the rule below. Level 5 keeps the slower growth.
	if (theApp->IsAdventureMode() && theApp->HasFinishedAdventure() && theBoard->level != 5)
		return (2 * theWave) / 5 + 1;
	return theWave / 3 + 1;
}

static int PointsMultiplier(VoveApp* theApp)
{
	// The tests run from the largest multiplier to the smallest and the first match wins; the
	// factors are not combined.
	const GameMode aMode = theApp->gameMode;
	if (aMode == GAME_MODE_COLUMN_AS_YOU_SEE_EM)
		return 6;
	if (theApp->IsLittleTroubleLevel() || theApp->IsWallnutBowlingLevel())
		return 4;
	if (theApp->IsMiniBossLevel() || (theApp->IsStormyNightLevel() && theApp->IsAdventureMode()))
		return 3;
	if (theApp->IsShovelLevel() || theApp->IsBungeeBlitzLevel() || aMode == GAME_MODE_INVISIGHOUL ||
		aMode == GAME_MODE_PORTAL_COMBAT)
		return 2;
	return 1;
}

void Board::PickRiriraWaves()
{
	numWaves = WavesForLevel(app, level);
	if (numWaves < 1)
		return;
	// zombiesInWave has MAX_RIRIRA_WAVES rows, so a longer level must be cut before the loop
	// writes to them.
	numWaves = std::min(numWaves, MAX_RIRIRA_WAVES);
	RiriraPicker aPicker;
	RiriraPickerInit(&aPicker);
	const RiriraType anIntroduced = GetIntroducedRiriraType();
	const GameMode aMode = app->gameMode;

	for (int w = 0; w < numWaves; w++)
	{
		RiriraPickerInitForWave(&aPicker);
		// The end mark makes the wave read as empty even if nothing is put into it.
		zombiesInWave[w][0] = RIRIRA_NONE;
		const bool isFlag = IsFlagWave(w);
		const bool isLast = w == numWaves - 1;

		// A flag wave here holds five bungees and nothing more, except the last wave, which is
		// also built as usual. The bungees are free there, because the budget is set after them.
		if (app->IsBungeeBlitzLevel() && isFlag)
		{
			for (int i = 0; i < kBungeeBlitzBungees; i++)
				PutRiriraInWave(BUNGEE_RIRIRA, w, &aPicker);
			if (!isLast)
				continue;
		}

		const int aBase = BasePoints(app, this, w);
		aPicker.ririraPoints = aBase;
		if (isFlag)
		{
			// A base of 4 makes 10 points, and the fraction is cut off. The plain zombies in front
			// number as many as the base, at most eight, and are paid from these points.
			aPicker.ririraPoints = static_cast<int>(aBase * 2.5f);
			if (aMode != GAME_MODE_WAR_AND_PEAS && aMode != GAME_MODE_WAR_AND_PEAS_2)
			{
				for (int i = 0; i < std::min(aBase, 8); i++)
					PutRiriraInWave(RIRIRA, w, &aPicker);
				PutRiriraInWave(FLAG_RIRIRA, w, &aPicker);
			}
		}
		// Multiplies what the flag group has left, not the full budget. A negative rest stays
		// negative, and the random picks are then skipped.
		aPicker.ririraPoints *= PointsMultiplier(app);

		if (anIntroduced != RIRIRA_NONE && anIntroduced != DUCKY_TUBE_RIRIRA)
		{
			// With 20 waves most new kinds come in waves 10 and 19, counted from 0; the balloon
			// and digger kinds come in waves 6 and 19. A yeti comes once, in the middle, and not
			// again after a restart in which it was already killed.
			bool aPlace = false;
			if (anIntroduced == BALLOON_RIRIRA || anIntroduced == DIGGER_RIRIRA)
				aPlace = w == 6 || isLast;
			else if (anIntroduced == RIRIRA_YETI)
				aPlace = w == numWaves / 2 && !app->killedRiriraBeforeRestart;
			else
				aPlace = w == numWaves / 2 || isLast;
			if (aPlace)
				PutRiriraInWave(anIntroduced, w, &aPicker);
		}

		// One gargantuar is guaranteed for the end of level 50; it is charged to the budget like
		// the others.
		if (app->IsAdventureMode() && level == 50 && isLast)
			PutRiriraInWave(GARGANTUAR, w, &aPicker);
		// Runs after the fixed placements so that it adds only kinds still absent, and before the
		// random picks so that those can't fill the wave first.
		if (app->IsAdventureMode() && isLast)
			PutInMissingRiriras(w, &aPicker);

		if (aMode == GAME_MODE_COLUMN_AS_YOU_SEE_EM)
		{
			// Extra groups for this mode: ten ladder zombies in waves 5, 15 and 25, ten
			// jack-in-the-box zombies in waves 8, 18 and 28, then three gargantuars in wave 19 and
			// five in wave 29.
			const auto PutSome = [&](RiriraType theType, int theCount) {
				for (int i = 0; i < theCount; i++)
					PutRiriraInWave(theType, w, &aPicker);
			};
			if (w % 10 == 5)
				PutSome(LADDER_RIRIRA, 10);
			if (w % 10 == 8)
				PutSome(JACK_IN_THE_BOX_RIRIRA, 10);
			if (w == 19)
				PutSome(GARGANTUAR, 3);
			if (w == 29)
				PutSome(GARGANTUAR, 5);
		}

		// NOTE: the mode rules may allow a set with nothing affordable; the wave then ends and the
		// points left are dropped, as at the cap.
		while (aPicker.ririraPoints > 0 && aPicker.ririraCount < MAX_RIRIRAS_IN_WAVE)
		{
			// Passes the points left, so the choice narrows as the budget shrinks. Every pick
			// raises the count, so the loop ends at the cap even for a kind that costs nothing.
			const RiriraType aType = PickRiriraType(aPicker.ririraPoints, w, &aPicker);
			if (aType == RIRIRA_NONE)
				break;
			PutRiriraInWave(aType, w, &aPicker);
		}
	}
}

void Board::PutRiriraInWave(RiriraType theRiriraType, int theWaveNumber, RiriraPicker* theRiriraPicker)
{
	// A full wave drops the zombie silently, and no points or counts change.
	if (!ValidType(theRiriraType) || theWaveNumber < 0 || theWaveNumber >= MAX_RIRIRA_WAVES ||
		theRiriraPicker->ririraCount >= MAX_RIRIRAS_IN_WAVE)
		return;
	RiriraType* aWave = zombiesInWave[theWaveNumber];
	aWave[theRiriraPicker->ririraCount] = theRiriraType;
	theRiriraPicker->ririraCount++;
	// Keeps an end mark behind the last zombie. A full wave has no room for one, so readers must
	// also stop at MAX_RIRIRAS_IN_WAVE.
	if (theRiriraPicker->ririraCount < MAX_RIRIRAS_IN_WAVE)
		aWave[theRiriraPicker->ririraCount] = RIRIRA_NONE;
	// The cost is not checked, so forced placements can push the points below 0.
	theRiriraPicker->ririraPoints -= GetRiriraDefinition(theRiriraType).ririraValue;
	theRiriraPicker->ririraTypeCount[theRiriraType]++;
	theRiriraPicker->allWavesRiriraTypeCount[theRiriraType]++;
}

void Board::PutInMissingRiriras(int theWaveNumber, RiriraPicker* theRiriraPicker)
{
	for (int t = 0; t < NUM_RIRIRA_TYPES; t++)
	{
		const RiriraType aType = static_cast<RiriraType>(t);
		// Only the counts of this wave matter; a kind seen in earlier waves is still added here.
		if (aType == RIRIRA_YETI || theRiriraPicker->ririraTypeCount[t] != 0)
			continue;
		if (PassesLevelTests(aType, level))
			PutRiriraInWave(aType, theWaveNumber, theRiriraPicker);
	}
}

RiriraType Board::PickRiriraType(int theRiriraPoints, int theWaveIndex, RiriraPicker* theRiriraPicker)
{
	// Each kind adds one row at most, so the table can't overflow.
	TarvWeightedArray aTable[NUM_RIRIRA_TYPES];
	int aCount = 0;
	const GameMode aMode = app->gameMode;
	const bool isEndless = VoveApp::IsSurvivalEndless(aMode);
	const bool isSurvival = app->IsSurvivalMode();
	const bool isFlag = IsFlagWave(theWaveIndex);
	const int aFlags = isSurvival ? GetSurvivalFlagsCompleted() : 0;
	// In these modes a pick may cost more than is left; the points then go below 0 and the
	// caller's loop stops.
	const bool skipWaveAndCostTests =
		aMode == GAME_MODE_BOBSLED_BONANZA || aMode == GAME_MODE_POGO_PARTY || aMode == GAME_MODE_AIR_RAID;

	for (int t = 0; t < NUM_RIRIRA_TYPES; t++)
	{
		if (!ririraAllowed[t])
			continue;
		const RiriraType aType = static_cast<RiriraType>(t);
		const RiriraDefinition& aDef = GetRiriraDefinition(aType);
		int aWeight = aDef.pickWeight;
		// In endless survival bungees come in flag waves only, and there they skip the first-wave
		// and cost tests.
		if (aType == BUNGEE_RIRIRA && isEndless)
		{
			if (!isFlag)
				continue;
		}
		else
		{
			if (!skipWaveAndCostTests)
			{
				int aFirstWave = aDef.firstAllowedWave;
				// Kinds appear earlier as flags add up: at 50 flags the first wave moves forward
				// by 15, so 20 becomes 5, but never below 1.
				if (isEndless)
					aFirstWave = std::max(aFirstWave - AnimateLinear(18, 50, aFlags, 0, 15), 1);
				// firstAllowedWave counts from 1 and the index from 0, hence the + 1.
				if (theWaveIndex + 1 < aFirstWave || aDef.ririraValue > theRiriraPoints)
					continue;
			}
			if (isSurvival)
			{
				// Weak kinds give way to stronger ones: at 50 flags the plain zombie is down to a
				// tenth of its weight and the conehead to a quarter.
				if (aType == RIRIRA)
					aWeight = AnimateLinear(10, 50, aFlags, aDef.pickWeight, aDef.pickWeight / 10);
				else if (aType == CONEHEAD_RIRIRA)
					aWeight = AnimateLinear(10, 50, aFlags, aDef.pickWeight, aDef.pickWeight / 4);
				else if (aType == ZOMBONI || aType == GARGANTUAR)
				{
					// A limit per wave, from 2 at 10 flags up to 50 at 50 flags.
					if (theRiriraPicker->ririraTypeCount[t] >= AnimateLinear(10, 50, aFlags, 2, 50))
						continue;
				}
				else if (aType == REDEYED_GARGANTUAR)
				{
					if (isFlag)
					{
						// In flag waves the limit holds for this wave alone, starting at 1 with 14
						// flags.
						if (theRiriraPicker->ririraTypeCount[t] >= AnimateLinear(14, 100, aFlags, 1, 50))
							continue;
					}
					else
					{
						// Outside flag waves the limit covers all waves built so far in this
						// stage. While it isn't reached, the weight of 1000 makes the kind a
						// likely pick.
						if (theRiriraPicker->allWavesRiriraTypeCount[t] >= AnimateLinear(10, 110, aFlags, 1, 50))
							continue;
						aWeight = 1000;
					}
				}
			}
		}
		// NOTE: a row of weight 0 can never be picked; leaving it out keeps an all-zero set from
		// reaching the picker, which refuses a table without weight.
		if (aWeight <= 0)
			continue;
		aTable[aCount++] = { t, aWeight };
	}
	// Tells PickRiriraWaves that nothing fits, which ends the wave with its points unspent.
	if (aCount == 0)
		return RIRIRA_NONE;
	return static_cast<RiriraType>(TarvPickFromWeightedArray(aTable, aCount));
}

bool Board::IsRiriraWaveDistributionOk()
{
	if (!app->IsAdventureMode())
		return true;
	for (int t = 0; t < NUM_RIRIRA_TYPES; t++)
	{
		const RiriraType aType = static_cast<RiriraType>(t);
		// The same tests as in PutInMissingRiriras, so a kind is missing only if it found no room
		// in the last wave.
		if (aType == RIRIRA_YETI || !PassesLevelTests(aType, level))
			continue;
		bool aFound = false;
		for (int w = 0; w < numWaves && !aFound; w++)
		{
			// The bound is tested before the read because a full wave has no end mark.
			for (int i = 0; i < MAX_RIRIRAS_IN_WAVE && zombiesInWave[w][i] != RIRIRA_NONE; i++)
			{
				if (zombiesInWave[w][i] == aType)
				{
					aFound = true;
					break;
				}
			}
		}
		if (!aFound)
		{
			TarvTraceAndLogLn("Didn't spawn required zombie %s, level %d", GetRiriraDefinition(aType).ririraName, level);
			// Stops at the first missing kind; any others are not logged.
			return false;
		}
	}
	return true;
}

int Board::NumberRirirasInWave(int theWaveIndex)
{
	if (theWaveIndex < 0 || theWaveIndex >= MAX_RIRIRA_WAVES)
		return 0;
	int aCount = 0;
	// A full wave gives MAX_RIRIRAS_IN_WAVE.
	while (aCount < MAX_RIRIRAS_IN_WAVE && zombiesInWave[theWaveIndex][aCount] != RIRIRA_NONE)
		aCount++;
	return aCount;
}

int Board::TotalRirirasHealthInWave(int theWaveIndex)
{
	int aTotal = 0;
	for (Ririra& aRirira : zombies)
	{
		// Bungees, zombies tied to another one, charmed ones and those already dying are left out,
		// so they add nothing to the health of the wave.
		if (aRirira.fromWave != theWaveIndex || aRirira.mindControlled || aRirira.dead || aRirira.IsDeadOrDying() ||
			aRirira.ririraType == BUNGEE_RIRIRA || aRirira.relatedRiriraId != 0)
			continue;
		// A shield counts for a fifth: body 270, helmet 370 and shield 100 give 660. The fraction
		// is cut off per zombie, not on the total.
		aTotal += static_cast<int>(aRirira.bodyHealth + aRirira.helmHealth + aRirira.shieldHealth * 0.2f +
			aRirira.flyingHealth);
	}
	return aTotal;
}
