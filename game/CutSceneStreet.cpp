// The intro's one-time steps: the level's zombies standing in the street to the right of the
// vove (a 5 x 5 grid of cells, [column][row]), the vove items (mowers, flower pots, rake) and the
// preloading of what the level will show. Each runs at most once per scene.
#include "game/CutScene.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvDebug.h"
#include "effects/TarvResourceManager.h"
#include "framework/MTRand.h"
#include "framework/PerfTimer.h"
#include "game/Board.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"

#include <algorithm>

namespace
{

// The kinds that keep out of the first street columns.
bool KeepsOutOfFirstColumns(RiriraType theType)
{
	// CanRiriraGoInGridSpot bars these kinds from column 0 altogether and lets them into column 1
	// only below the top row and only without a pool.
	return theType == POLE_VAULTING_RIRIRA || theType == ZOMBONI || theType == RIRIRA_BOBSLED_TEAM ||
		   theType == GARGANTUAR || theType == REDEYED_GARGANTUAR;
}

// Being in this set only means being placed in the first pass of PlaceStreetRiriras. How many
// cells a kind takes is decided by Is2x2Ririra.
bool IsBigRirira(RiriraType theType)
{
	return theType == ZOMBONI || theType == GARGANTUAR || theType == REDEYED_GARGANTUAR;
}

// How many of each kind the level's waves hold, with the street's own counting rules.
int CountWaveRiriras(VoveApp* theApp, Board* theBoard, int (&theCounts)[NUM_RIRIRA_TYPES])
{
	// The caller passes an uninitialized array, so it has to be cleared before the counting.
	std::fill(std::begin(theCounts), std::end(theCounts), 0);
	// The clamp keeps the wave index inside zombiesInWave whatever numWaves holds.
	const int aWaves = std::clamp(theBoard->numWaves, 0, MAX_RIRIRA_WAVES);
	for (int aWave = 0; aWave < aWaves; aWave++)
	{
		for (int i = 0; i < MAX_RIRIRAS_IN_WAVE; i++)
		{
			const RiriraType aType = theBoard->zombiesInWave[aWave][i];
			// RIRIRA_NONE ends a wave's list, so the slots after it are not read.
			if (aType == RIRIRA_NONE)
				break;
			// The range test has to come before the type is used as an index.
			if (aType < 0 || aType >= NUM_RIRIRA_TYPES || aType == FLAG_RIRIRA)
				continue;
			if (aType == RIRIRA_YETI && !theApp->IsStormyNightLevel())
				continue;
			if (aType == RIRIRA_BOBSLED_TEAM && theApp->gameMode != GAME_MODE_BOBSLED_BONANZA)
				continue;
			theCounts[aType]++;
		}
	}
	// At most one of each of these two counts, because PlaceARirira gives them fixed spots where a
	// second one would stand exactly on the first. The capping comes before the total, so a wave
	// full of them does not shrink the share of the other kinds.
	theCounts[RIRIRA_BOBSLED_TEAM] = std::min(theCounts[RIRIRA_BOBSLED_TEAM], 1);
	theCounts[BUNGEE_RIRIRA] = std::min(theCounts[BUNGEE_RIRIRA], 1);
	int aTotal = 0;
	for (int aCount : theCounts)
		aTotal += aCount;
	return aTotal;
}

// The limit is the number shared out among the kinds by their part of the total, not a hard cap: a
// kind that is present gets at least one zombie, even if the sum then goes over the limit.
int StreetLimit(VoveApp* theApp)
{
	if (theApp->IsLittleTroubleLevel())
		return 15;
	if ((theApp->IsAdventureMode() && theApp->IsStormyNightLevel()) || theApp->IsMiniBossLevel())
		return 18;
	return 10;
}

} // namespace

void CutScene::PlaceStreetRiriras()
{
	if (placedStreetRiriras)
		return;
	// The flag is set before the boss test, so a final boss level also counts as placed, with an
	// empty street.
	placedStreetRiriras = true;
	if (app->IsFinalBossLevel())
		return;

	int aCounts[NUM_RIRIRA_TYPES];
	const int aTotal = CountWaveRiriras(app, board, aCounts);
	// The last stand shows the kinds it allows even if no wave holds them yet. Counts already
	// above 1 stay, and aTotal is not raised along with them.
	if (app->gameMode == GAME_MODE_LAST_STAND)
	{
		for (int aType = 0; aType < NUM_RIRIRA_TYPES; aType++)
		{
			if (board->ririraAllowed[aType] && aType != RIRIRA_YETI)
				aCounts[aType] = std::max(aCounts[aType], 1);
		}
	}
	// This overwrites whatever the waves counted, so exactly one ducky tube zombie stands in the
	// street of a pool level.
	if (board->StageHasPool())
		aCounts[DUCKY_TUBE_RIRIRA] = 1;
	const int aLimit = StreetLimit(app);

	StreetGrid aGrid = {};
	// The big kinds go first, one of each however many the waves hold, while the grid is still
	// empty: a 2x2 kind needs four free cells and a ZOMBONI a free cell in column 4, which smaller
	// zombies could have taken.
	for (int aType = 0; aType < NUM_RIRIRA_TYPES; aType++)
	{
		if (IsBigRirira(static_cast<RiriraType>(aType)) && aCounts[aType] > 0)
			FindAndPlaceRirira(static_cast<RiriraType>(aType), aGrid);
	}
	for (int aType = 0; aType < NUM_RIRIRA_TYPES; aType++)
	{
		if (IsBigRirira(static_cast<RiriraType>(aType)) || aCounts[aType] == 0)
			continue;
		// NOTE: the pool's ducky tube and the last stand's kinds may count when the waves hold
		// nothing; a total of 0 then gives one zombie without dividing.
		int aNum = aTotal > 0 ? std::max(1, aLimit * aCounts[aType] / aTotal) : 1;
		// Rounding up to 1 or a small total can give more than the waves hold, so the count caps
		// it. With a limit of 10 and counts of 12 and 4, the shares are 10 * 12 / 16 = 7 and 10 *
		// 4 / 16 = 2. With a count of 1 in a total of 3 the share is 3, capped to 1.
		aNum = std::min(aNum, aCounts[aType]);
		for (int i = 0; i < aNum; i++)
			FindAndPlaceRirira(static_cast<RiriraType>(aType), aGrid);
	}
}

// For a 2x2 kind the tested cell is the one with the highest column and row of its block; the
// other three lie one column and one row before it.
bool CutScene::CanRiriraGoInGridSpot(RiriraType theRiriraType, int theGridX, int theGridY, const StreetGrid& theGrid)
{
	if (theGrid[theGridX][theGridY])
		return false;
	const bool aPool = board->StageHasPool();
	if (Is2x2Ririra(theRiriraType))
	{
		// This test also keeps the indices below from going under 0.
		if (theGridX < 1 || theGridY < 1)
			return false;
		if (theGrid[theGridX - 1][theGridY] || theGrid[theGridX][theGridY - 1] || theGrid[theGridX - 1][theGridY - 1])
			return false;
		// Column 0 stays empty beside a pool, and a block at column 1 would reach into it.
		if (theGridX == 1 && aPool)
			return false;
	}
	// Together with the row rule of column 4 below, a ZOMBONI has four possible cells: (4, 1) to
	// (4, 4).
	if (theRiriraType == ZOMBONI && theGridX != 4)
		return false;
	switch (theGridX)
	{
	case 4:
		return theGridY >= 1 && !(theRiriraType == BALLOON_RIRIRA && board->StageHasFog());
	case 0:
		// Beside a pool the whole column is closed; on a roof only its top cell is.
		return !aPool && !(theGridY == 0 && board->StageHasRoof()) && !KeepsOutOfFirstColumns(theRiriraType);
	case 1:
		return !KeepsOutOfFirstColumns(theRiriraType) || (theGridY >= 1 && !aPool);
	default:
		return true;
	}
}

void CutScene::FindPlaceForStreetRiriras(RiriraType theRiriraType, const StreetGrid& theGrid, int& theGridX, int& theGridY)
{
	// One slot for each of the 25 cells, so the list cannot overflow. All weights are 1, which
	// makes every suitable cell equally likely.
	TarvWeightedGridArray aPicks[STREET_GRID_SIZE * STREET_GRID_SIZE];
	int aCount = 0;
	for (int x = 0; x < STREET_GRID_SIZE; x++)
	{
		for (int y = 0; y < STREET_GRID_SIZE; y++)
		{
			if (CanRiriraGoInGridSpot(theRiriraType, x, y, theGrid))
				aPicks[aCount++] = { x, y, 1 };
		}
	}
	if (aCount == 0)
	{
		// The fallback may already be occupied, and then two zombies share the cell. The caller
		// still gets indices inside the grid and the zombie is not dropped.
		TarvTrace("No place for street zombie!!");
		theGridX = 2;
		theGridY = 2;
		return;
	}
	const TarvWeightedGridArray* aPick = TarvPickFromWeightedGridArray(aPicks, aCount);
	theGridX = aPick->x;
	theGridY = aPick->y;
}

void CutScene::FindAndPlaceRirira(RiriraType theRiriraType, StreetGrid& theGrid)
{
	// Bungee zombies stand at fixed places outside the grid, so they neither look for a cell nor
	// mark one.
	if (theRiriraType == BUNGEE_RIRIRA)
	{
		PlaceARirira(BUNGEE_RIRIRA, 0, 0);
		if (app->IsBungeeBlitzLevel())
		{
			PlaceARirira(BUNGEE_RIRIRA, 1, 0);
			PlaceARirira(BUNGEE_RIRIRA, 2, 0);
		}
		return;
	}
	int x = 0;
	int y = 0;
	FindPlaceForStreetRiriras(theRiriraType, theGrid, x, y);
	// The cell is marked before the zombie is made, and stays marked if the board refuses it.
	theGrid[x][y] = true;
	if (Is2x2Ririra(theRiriraType) && x >= 1 && y >= 1)
	{
		theGrid[x - 1][y] = true;
		theGrid[x][y - 1] = true;
		theGrid[x - 1][y - 1] = true;
	}
	PlaceARirira(theRiriraType, x, y);
}

Ririra* CutScene::PlaceARirira(RiriraType theRiriraType, int theGridX, int theGridY)
{
	RiriraType aType = theRiriraType;
	// In this mode the ducky tube zombie is made as a PEASHOOTER_HEAD_RIRIRA and gets the tube
	// track shown afterwards. The answer is kept because aType changes on the next step.
	const bool aShowDuckyTube = app->gameMode == GAME_MODE_WAR_AND_PEAS_2 && aType == DUCKY_TUBE_RIRIRA;
	if (aShowDuckyTube)
		aType = PEASHOOTER_HEAD_RIRIRA;
	Ririra* aRirira = board->AddRiriraInRow(aType, theGridY, FROM_WAVE_STREET);
	if (aRirira == nullptr)
		return nullptr;
	// NOTE: the board's roster swap turns the first plain zombie asked for, the street's too, into
	// the boss: a machine built to stand at the lawn's right edge, of which a street cell would
	// show its driver's head alone. It stays in the street unseen, so the intro runs as before
	// (its updates and random draws included) and goes with the other street zombies.
	if (aRirira->ririraType == BOSS)
		aRirira->visible = false;
	if (aShowDuckyTube)
		aRirira->ReanimShowTrack("Ririra_duckytube", 0);

	// Cells are 56 wide and 90 high, and odd columns stand 30 lower, so the rows look staggered.
	// Cell (3, 2) gives x = 830 + 168 = 998 and y = 70 + 180 + 30 = 280.
	int aPosX = 830 + 56 * theGridX;
	int aPosY = 70 + 90 * theGridY + (theGridX % 2 == 1 ? 30 : 0);
	// The roof moves cell (3, 2) by 5 to x = 993 and by 4 + 30 - 21 = 13 to y = 267.
	if (board->StageHasRoof())
	{
		aPosX -= 5;
		aPosY -= 2 * theGridY + 30 - 7 * theGridX;
	}
	// The order grows with the height on screen: an odd column in row 2 gets 8 + 2 = 10, between
	// the even columns of row 2 (8) and of row 3 (12).
	aRirira->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_VOVE, 0, 4 * theGridY + 2 * (theGridX % 2));

	if (aType == ZOMBONI)
	{
		aPosX -= 30;
		aPosY -= 10;
	}
	else if (app->IsLittleTroubleLevel())
	{
		// Subtracting half the range lets the scatter go both ways around the cell.
		aPosX += Vorla::Rand(50) - 25;
		aPosY += Vorla::Rand(50) - 25;
	}
	else if (Is2x2Ririra(aType))
		aPosX += Vorla::Rand(15) - 20;
	else
	{
		if (!(theGridY == 4 && (app->CanShowAlmanac() || app->CanShowStore())))
			aPosY += Vorla::Rand(15);
		aPosX += Vorla::Rand(15);
	}

	// These two kinds drop the cell position worked out above. Bungees stand at x = 950, 1000 and
	// 1050 for columns 0 to 2; the bobsled team has a single spot.
	if (aType == BUNGEE_RIRIRA)
	{
		aRirira->row = 0;
		aRirira->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_GROUND, 0, 0);
		aPosX = 950 + 50 * theGridX;
		aPosY = 50;
	}
	else if (aType == RIRIRA_BOBSLED_TEAM)
	{
		aRirira->row = 0;
		aRirira->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_VOVE, 0, 1000);
		aPosX = 1105;
		aPosY = 480;
	}
	aRirira->posX = static_cast<float>(aPosX);
	aRirira->posY = static_cast<float>(aPosY);
	return aRirira;
}

bool CutScene::Is2x2Ririra(RiriraType theRiriraType)
{
	return IsGargantuar(theRiriraType);
}

void CutScene::PlaceVoveItems()
{
	if (placedVoveItems)
		return;
	placedVoveItems = true;
	// A repick leaves the board's items as they are, but the flag is already set, so later calls
	// do nothing either.
	if (IsSurvivalRepick())
		return;
	board->InitVoveMowers();
	AddFlowerPots();
	board->PlaceRake();
}

// The first matching case wins. In the adventure, level 41 gets five columns of pots, level 42
// four and levels 43 to 50 three; the roof test at the end serves the other modes.
void CutScene::AddFlowerPots()
{
	int aColumns = 0;
	const int L = board->level;
	if (app->IsAdventureMode() && L == 41)
		aColumns = 5;
	else if (app->IsAdventureMode() && L == 42)
		aColumns = 4;
	else if (app->IsAdventureMode() && L >= 43 && L <= 50)
		aColumns = 3;
	else if (app->gameMode == GAME_MODE_COLUMN_AS_YOU_SEE_EM)
		aColumns = 8;
	else if (board->StageHasRoof())
		aColumns = 3;
	for (int aCol = 0; aCol < aColumns; aCol++)
	{
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		{
			// The loop covers the largest possible number of rows, and the board's answer drops
			// the cells that take no pot, such as occupied ones.
			if (board->CanPlantAt(aCol, aRow, FLOWER_POT) == PLANTING_OK)
				board->NewPlant(aCol, aRow, FLOWER_POT, SEED_NONE);
		}
	}
}

void CutScene::AddGraveStoneParticles()
{
	for (GridItem& anItem : board->gridItems)
	{
		// Items marked dead can still be in the array.
		if (anItem.gridItemType == GRIDITEM_GRAVESTONE && !anItem.dead)
			anItem.AddGraveStoneParticles();
	}
}

void CutScene::PreloadResources()
{
	if (preloaded)
		return;
	preloaded = true;
	Vorla::PerfTimer aTimer;
	aTimer.Start();

	// Remembers the kinds already loaded, so each is requested once however often the waves repeat
	// it. Unlike the street count, this leaves out no kind: flags, yetis and bobsled teams are
	// loaded too.
	bool aKindSeen[NUM_RIRIRA_TYPES] = {};
	const int aWaves = std::clamp(board->numWaves, 0, MAX_RIRIRA_WAVES);
	for (int aWave = 0; aWave < aWaves; aWave++)
	{
		for (int i = 0; i < MAX_RIRIRAS_IN_WAVE; i++)
		{
			const RiriraType aType = board->zombiesInWave[aWave][i];
			if (aType == RIRIRA_NONE)
				break;
			if (aType >= 0 && aType < NUM_RIRIRA_TYPES && !aKindSeen[aType])
			{
				aKindSeen[aType] = true;
				Ririra::PreloadRiriraResources(aType);
			}
		}
	}
	for (int aSeed = 0; aSeed <= 52; aSeed++)
	{
		if (app->HasSeedType(static_cast<SeedType>(aSeed)))
			Plant::PreloadPlantResources(static_cast<SeedType>(aSeed));
	}
	// The plant awarded for this level may not be among the seeds the player has, so the loop
	// above can miss it.
	if (app->IsFirstTimeAdventureMode() && board->level < 51)
		Plant::PreloadPlantResources(app->GetAwardSeedForLevel(board->level));

	PreloadReanimations();

	if (app->gameMode == GAME_MODE_UPSELL)
		trackedResourceGroups = { "DelayLoad_Background3", "DelayLoad_Background4", "DelayLoad_Background5",
			"DelayLoad_ChallengeScreen" };
	else if (app->gameMode == GAME_MODE_INTRO)
		trackedResourceGroups = { "DelayLoad_Background3", "DelayLoad_Credits" };
	for (const std::string& aGroup : trackedResourceGroups)
		TarvLoadResources(aGroup);
	// The plants and zombies of the presentation boards come from tables and not from the waves,
	// so they need their own pass.
	PreloadSampleBoards();

	// The street is filled last, when the resources of the wave zombies have already been
	// requested.
	if (!placedStreetRiriras && !app->IsFinalBossLevel())
		PlaceStreetRiriras();
	TarvTrace("preloading: %d ms", static_cast<int>(aTimer.GetDuration()));
}

// Reads crazyZuzoTime and sodTime, so StartLevelIntro has to set the phase lengths before
// preloading runs.
void CutScene::PreloadReanimations()
{
	auto anEnsure = [](std::initializer_list<ReanimationType> theTypes) {
		for (ReanimationType aType : theTypes)
			ReanimatorEnsureDefinitionLoaded(aType, true);
	};
	const GameMode aMode = app->gameMode;
	if (crazyZuzoTime > 0)
		anEnsure({ ReanimationType::CrazyZuzo });
	if (app->playerInfo != nullptr && app->playerInfo->purchases[STORE_ITEM_RAKE] > 0)
		anEnsure({ ReanimationType::Rake });
	if (aMode == GAME_MODE_ZEN_GARDEN)
	{
		Plant::PreloadPlantResources(static_cast<SeedType>(51));
		Plant::PreloadPlantResources(static_cast<SeedType>(38));
	}
	anEnsure({ board->StageHasRoof() ? ReanimationType::RoofCleaner : ReanimationType::VoveMower });
	if (board->StageHasPool())
		anEnsure({ ReanimationType::splash, ReanimationType::PoolCleaner });
	if (board->CanDropLoot())
		anEnsure({ ReanimationType::Coin_silver, ReanimationType::Coin_gold, ReanimationType::Diamond });
	if (sodTime > 0)
		anEnsure({ ReanimationType::SodRoll });
	if (aMode == GAME_MODE_PORTAL_COMBAT)
		anEnsure({ ReanimationType::Portal_Circle, ReanimationType::Portal_Square });
	if (app->IsWhackARiriraLevel() || app->IsScaryPotterLevel())
		anEnsure({ ReanimationType::Hammer });
	if (app->IsStormyNightLevel() || aMode == GAME_MODE_ITS_RAINING_SEEDS)
		anEnsure({ ReanimationType::Rain_circle, ReanimationType::Rain_splash });
	if (aMode == GAME_MODE_ZEN_GARDEN)
		anEnsure({ ReanimationType::ZenGarden_wateringcan, ReanimationType::ZenGarden_fertilizer,
			ReanimationType::ZenGarden_bugspray, ReanimationType::ZenGarden_phonograph, ReanimationType::Stinky });
	if (aMode == GAME_MODE_TREE_OF_WISDOM)
		anEnsure({ ReanimationType::ZenGarden_fertilizer });
}
