// The board's level set-up: preparing a new board for its level before the seed chooser and the
// intro run (background, rows and cells, gravestones, waves, starting sun, preset packets, fog),
// the start of play after the intro, the mowers, and the board's save, load, pause and
// cut-scene freezing entry points.
#include "game/Board.h"
#include "game/BoardKit.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "effects/TarvResourceManager.h"
#include "framework/Common.h"
#include "framework/MTRand.h"
#include "framework/WidgetManager.h"
#include "game/Challenge.h"
#include "game/Music.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"
#include "game/system/PlayerInfo.h"
#include "game/system/SaveGame.h"
#include "game/system/StoreItem.h"
#include "game/widget/AchievementsScreen.h"
#include "game/widget/GameButton.h"

#include <algorithm>
#include <initializer_list>

namespace
{

constexpr int kAchievementImmortal = 17;
// Compared in StartLevel with GetSurvivalFlagsCompleted(): 19 flags give nothing, 20 or more give
// the achievement.
constexpr int kEndlessFlagsForImmortal = 20;
constexpr int kFogBlownAtStart = 200;

// The modes whose level in progress is never saved.
bool IsUnsavedMode(GameMode theMode)
{
	// Both Pause and TryToSaveGame ask this, so a mode added to the list drops out of the save on
	// pausing as well as a direct save.
	return IsOneOf(theMode, { GAME_MODE_ICE_LEVEL, GAME_MODE_ZEN_GARDEN, GAME_MODE_TREE_OF_WISDOM, GAME_MODE_UPSELL,
								GAME_MODE_INTRO });
}

// The preset packets of the zombie-placing puzzles 61 to 70.
struct PresetPackets
{
	// How many entries of seeds are in use. The loop in SetPresetPackets stops at this number, so
	// the unlisted entries behind it are never read; it must match the seeds listed in the row.
	int count;
	SeedType seeds[9];
};

// Indexed by the mode's distance from GAME_MODE_I_RIRIRA_1, so the rows must stand in the order of
// the enum. A mode added between the first puzzle and the endless one needs its own row here, or
// the modes after it read the wrong row.
constexpr PresetPackets kIRiriraPackets[10] = {
	{ 3, { IRIRIRA_RIRIRA, IRIRIRA_BUCKETHEAD_RIRIRA, IRIRIRA_FOOTBALL_RIRIRA } },
	{ 3, { IRIRIRA_RIRIRA, IRIRIRA_SCREEN_DOOR_RIRIRA, IRIRIRA_BUCKETHEAD_RIRIRA } },
	{ 3, { IRIRIRA_RIRIRA, IRIRIRA_BUCKETHEAD_RIRIRA, IRIRIRA_DIGGER_RIRIRA } },
	{ 3, { IRIRIRA_RIRIRA, IRIRIRA_BUCKETHEAD_RIRIRA, IRIRIRA_LADDER_RIRIRA } },
	{ 4, { IRIRIRA_RIRIRA, IRIRIRA_BUCKETHEAD_RIRIRA, IRIRIRA_BUNGEE_RIRIRA, IRIRIRA_BALLOON_RIRIRA } },
	{ 4, { IRIRIRA_RIRIRA, IRIRIRA_POLE_VAULTING_RIRIRA, IRIRIRA_BUCKETHEAD_RIRIRA, IRIRIRA_GARGANTUAR } },
	{ 4, { IRIRIRA_RIRIRA, IRIRIRA_POLE_VAULTING_RIRIRA, IRIRIRA_BUCKETHEAD_RIRIRA, IRIRIRA_DANCING_RIRIRA } },
	{ 6, { IRIRIRA_IMP, IRIRIRA_CONEHEAD_RIRIRA, IRIRIRA_BUCKETHEAD_RIRIRA, IRIRIRA_BUNGEE_RIRIRA,
			 IRIRIRA_DIGGER_RIRIRA, IRIRIRA_LADDER_RIRIRA } },
	{ 8, { IRIRIRA_IMP, IRIRIRA_CONEHEAD_RIRIRA, IRIRIRA_POLE_VAULTING_RIRIRA, IRIRIRA_BUCKETHEAD_RIRIRA,
			 IRIRIRA_BUNGEE_RIRIRA, IRIRIRA_DIGGER_RIRIRA, IRIRIRA_LADDER_RIRIRA, IRIRIRA_FOOTBALL_RIRIRA } },
	{ 9, { IRIRIRA_IMP, IRIRIRA_CONEHEAD_RIRIRA, IRIRIRA_POLE_VAULTING_RIRIRA, IRIRIRA_BUCKETHEAD_RIRIRA,
			 IRIRIRA_BUNGEE_RIRIRA, IRIRIRA_DIGGER_RIRIRA, IRIRIRA_LADDER_RIRIRA, IRIRIRA_FOOTBALL_RIRIRA,
			 IRIRIRA_DANCING_RIRIRA } },
};

} // namespace

// The starting sun by mode and difficulty; the cap on sun applies only to sun gained later.
static int StartingSun(VoveApp* theApp, int theLevel)
{
	// Last Stand returns a fixed amount of its own. Every other mode starts from a base of 50, 0
	// or 150, to which the difficulty adds its bonus.
	const int aDifficulty = theApp->mDifficulty;
	const GameMode aMode = theApp->gameMode;
	if (aMode == GAME_MODE_LAST_STAND)
	{
		switch (aDifficulty)
		{
		case DIFFICULTY_EASY:
			return 10190;
		case DIFFICULTY_NORMAL:
			return 10090;
		case DIFFICULTY_HARD:
			return 9990;
		default:
			return 5000;
		}
	}
	// The base for a plain level. The tests below replace it and do not add to it, so the first
	// adventure level on easy gets 150 + 200 = 350, not 400.
	int aSun = 50;
	if (aMode == GAME_MODE_DADERODER || aMode == GAME_MODE_DADERODER_TWIST || theApp->IsScaryPotterLevel() ||
		theApp->IsWhackARiriraLevel())
		aSun = 0;
	else if (theApp->IsIRiriraLevel() || (theApp->IsFirstTimeAdventureMode() && theLevel == 1))
		aSun = 150;
	// Hard, like a value that is none of the three, adds nothing. A vase level on hard therefore
	// starts with 0 sun, and on normal with 100.
	if (aDifficulty == DIFFICULTY_NORMAL)
		aSun += 100;
	else if (aDifficulty == DIFFICULTY_EASY)
		aSun += 200;
	return aSun;
}

// Fills the bank's packets with the level's fixed seeds, when it has any.
static void SetPresetPackets(Board* theBoard, VoveApp* theApp)
{
	// The first matching branch fills the bank and the others are skipped. A level whose seeds are
	// chosen by the player or come from a conveyor belt matches the last test negatively, and its
	// packets stay as InitLevel emptied them.
	SeedBank* aBank = theBoard->seedBank;
	// Fills the slots from 0 upwards in list order. It neither checks the length nor changes
	// numPackets, so a list must not be longer than SeedBank::MAX_PACKETS.
	const auto Preset = [aBank](std::initializer_list<SeedType> theSeeds) {
		int i = 0;
		for (SeedType aSeed : theSeeds)
			aBank->seedPackets[i++].SetPacketType(aSeed, SEED_NONE);
	};
	const GameMode aMode = theApp->gameMode;
	if (theApp->IsSlotMachineLevel())
		Preset({ SUNFLOWER, PEASHOOTER, SNOW_PEA });
	else if (aMode == GAME_MODE_ICE_LEVEL)
		Preset({ PEASHOOTER, CHERRY_BOMB, WALL_NUT, REPEATER, SNOW_PEA, CHOMPER });
	else if (aMode >= GAME_MODE_I_RIRIRA_1 && aMode <= GAME_MODE_I_RIRIRA_ENDLESS)
	{
		// The first puzzle has distance 0 and takes the first row. The range test above keeps the
		// index from going negative.
		const PresetPackets& aRow = kIRiriraPackets[aMode - GAME_MODE_I_RIRIRA_1];
		for (int i = 0; i < aRow.count; i++)
			aBank->seedPackets[i].SetPacketType(aRow.seeds[i], SEED_NONE);
	}
	else if (theApp->IsScaryPotterLevel())
		Preset({ CHERRY_BOMB });
	else if (theApp->IsWhackARiriraLevel())
		Preset({ POTATO_MINE, GRAVE_BUSTER, theApp->IsAdventureMode() ? CHERRY_BOMB : ICE_SHROOM });
	else if (aMode == GAME_MODE_ZOMBIQUARIUM)
		Preset({ ZOMBIQUARIUM_SNORKEL, ZOMBIQUARIUM_TROPHY });
	else if (!theBoard->ChooseSeedsOnCurrentLevel() && !theBoard->HasConveyorBeltSeedBank())
	{
		// With no choice and no belt, the player gets the first seeds in SeedType order: a bank of
		// three holds the values 0, 1 and 2. The loop is also bounded by MAX_PACKETS because the
		// packets are a fixed array.
		aBank->numPackets = theBoard->GetNumSeedsInBank();
		for (int i = 0; i < aBank->numPackets && i < SeedBank::MAX_PACKETS; i++)
			aBank->seedPackets[i].SetPacketType(static_cast<SeedType>(i), SEED_NONE);
	}
}

// The fog's start on fog stages.
static float FogOffset(VoveApp* theApp, int theLevel)
{
	// Air Raid is tested before the general rule for modes outside adventure, which would
	// otherwise give it 665.
	if (theApp->gameMode == GAME_MODE_AIR_RAID)
		return 585;
	if (!theApp->IsAdventureMode())
		return 665;
	if (theLevel == 31)
		return 585;
	if (theLevel >= 32 && theLevel <= 36)
		return 665;
	// InitLevel asks only on fog stages, and BackgroundFor gives adventure fog only from 31 to 40,
	// so the levels that get here are 37 to 40.
	return 745;
}

// Builds the level in dependent steps. The level number comes first because the background, the
// rows, the gravestones and the starting sun are all chosen from it; the packets are emptied
// before the presets go in; the challenge's own set-up runs last, on a board that already has its
// grid, waves and bank.
void Board::InitLevel()
{
	mainCounter = 0;
	updateCount = 0;
	enableGraveStones = false;
	seedBank->conveyorMoveCounter = 0;
	previousOutcome = app->boardOutcome;
	// The garden modes are left out, so music that is playing goes on when their board is set up.
	if (!IsGardenMode(app->gameMode) && app->music != nullptr)
		app->music->StopAllMusic();

	// Level 0 stands for every mode outside adventure and also for adventure without a player. In
	// the latter case BackgroundFor treats it like the first ten levels and picks the day.
	level = app->IsAdventureMode() && app->playerInfo != nullptr ? app->playerInfo->level : 0;
	PickBackground();
	InitRiriraWaves();
	sunMoney = StartingSun(app, level);

	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
	{
		waveRowGotVoveMowered[aRow] = -100;
		// Together with the zero timer this means no ice: AddBobsledTeam, for one, counts a row as
		// icy only with a running timer and an edge left of 700.
		iceMinX[aRow] = 800;
		iceTimer[aRow] = 0;
		rowPickingArray[aRow] = { aRow, 0.0f, 0.0f, 0.0f };
	}
	numSunsFallen = 0;
	// A night stage leaves sunCountDown as it was. Elsewhere the first wait is random, so the
	// first sun does not come at the same moment in each game.
	if (!StageIsNight())
		sunCountDown = RandRangeInt(425, 700);

	// The bank's size, then its ten packets placed and emptied.
	seedBank->numPackets = GetNumSeedsInBank();
	seedBank->UpdateWidth();
	// Goes through all slots, not just the numPackets in use, so a slot that no preset fills holds
	// SEED_NONE. The digit shortcut relies on that value to refuse an empty slot.
	for (int i = 0; i < SeedBank::MAX_PACKETS; i++)
	{
		SeedPacket& aPacket = seedBank->seedPackets[i];
		aPacket.index = i;
		aPacket.x = GetSeedPacketPositionX(i);
		aPacket.y = 8;
		aPacket.packetType = SEED_NONE;
	}
	// Has to follow the loop above, which would otherwise wipe the presets again.
	SetPresetPackets(this, app);

	MarkDirty();
	paused = false;
	outOfSunFlashCounter = 0;

	// Stormy night levels and Invisighoul use the fog background too, but skip this, so neither
	// field is set for them here.
	if (background == BACKGROUND_FOG && !app->IsStormyNightLevel() && app->gameMode != GAME_MODE_INVISIGHOUL)
	{
		fogBlownCountDown = kFogBlownAtStart;
		fogOffset = FogOffset(app, level);
	}
	challenge->InitLevel();
}

// The background of the level or mode.
static StageBackground BackgroundFor(VoveApp* theApp, int theLevel)
{
	const GameMode aMode = theApp->gameMode;
	if (aMode == GAME_MODE_ADVENTURE)
	{
		// The levels are tested in rising order and the first match decides, so each test only
		// needs its upper bound.
		if (theLevel <= 10)
			return BACKGROUND_DAY;
		if (theLevel <= 20)
			return BACKGROUND_NIGHT;
		if (theLevel <= 30)
			return BACKGROUND_POOL;
		// Stands ahead of the fog test so that a vase level above 30 gets the night. A vase level
		// up to 30 has already taken the background of its range.
		if (theApp->IsScaryPotterLevel())
			return BACKGROUND_NIGHT;
		if (theLevel <= 40)
			return BACKGROUND_FOG;
		if (theLevel <= 49)
			return BACKGROUND_ROOF;
		if (theLevel == 50)
			return BACKGROUND_NIGHT_ROOF;
		return BACKGROUND_DAY;
	}
	// A range over the enum: it holds as long as the vase modes and the zombie-placing modes stand
	// together, with nothing else between these two ends.
	if (aMode >= GAME_MODE_SCARY_POTTER_1 && aMode <= GAME_MODE_I_RIRIRA_ENDLESS)
		return BACKGROUND_NIGHT;
	if (aMode >= GAME_MODE_ART_CHALLENGE_WALL_NUT && aMode <= GAME_MODE_ART_CHALLENGE_SUNFLOWER)
		return BACKGROUND_DAY;
	switch (aMode)
	{
	case GAME_MODE_SURVIVAL_DAY_NORMAL: case GAME_MODE_SURVIVAL_DAY_HARD: case GAME_MODE_SURVIVAL_DAY_ENDLESS:
	case GAME_MODE_WAR_AND_PEAS: case GAME_MODE_WALL_NUT_BOWLING: case GAME_MODE_SLOT_MACHINE:
	case GAME_MODE_SEEING_STARS: case GAME_MODE_WALL_NUT_BOWLING_EXTREME: case GAME_MODE_ICE_LEVEL:
	case GAME_MODE_CAN_YOU_DIG_IT: case GAME_MODE_SQUIRREL:
		return BACKGROUND_DAY;
	case GAME_MODE_SURVIVAL_NIGHT_NORMAL: case GAME_MODE_SURVIVAL_NIGHT_HARD: case GAME_MODE_SURVIVAL_NIGHT_ENDLESS:
	case GAME_MODE_DADERODER: case GAME_MODE_DADERODER_TWIST: case GAME_MODE_PORTAL_COMBAT:
	case GAME_MODE_WHACK_A_RIRIRA: case GAME_MODE_GRAVE_DANGER:
		return BACKGROUND_NIGHT;
	case GAME_MODE_SURVIVAL_POOL_NORMAL: case GAME_MODE_SURVIVAL_POOL_HARD: case GAME_MODE_SURVIVAL_POOL_ENDLESS:
	case GAME_MODE_LITTLE_TROUBLE: case GAME_MODE_BOBSLED_BONANZA: case GAME_MODE_RIRIRAS_ON_SPEED:
	case GAME_MODE_LAST_STAND: case GAME_MODE_WAR_AND_PEAS_2: case GAME_MODE_UPSELL: case GAME_MODE_INTRO:
		return BACKGROUND_POOL;
	case GAME_MODE_SURVIVAL_FOG_NORMAL: case GAME_MODE_SURVIVAL_FOG_HARD: case GAME_MODE_SURVIVAL_FOG_ENDLESS:
	case GAME_MODE_ITS_RAINING_SEEDS: case GAME_MODE_INVISIGHOUL: case GAME_MODE_AIR_RAID:
	case GAME_MODE_DARK_STORMY_NIGHT:
		return BACKGROUND_FOG;
	case GAME_MODE_SURVIVAL_ROOF_NORMAL: case GAME_MODE_SURVIVAL_ROOF_HARD: case GAME_MODE_SURVIVAL_ROOF_ENDLESS:
	case GAME_MODE_COLUMN_AS_YOU_SEE_EM: case GAME_MODE_POGO_PARTY: case GAME_MODE_HIGH_GRAVITY:
	case GAME_MODE_BUNGEE_BLITZ:
		return BACKGROUND_ROOF;
	case GAME_MODE_FINAL_BOSS:
		return BACKGROUND_NIGHT_ROOF;
	case GAME_MODE_ZEN_GARDEN:
		return BACKGROUND_ZEN_GARDEN;
	case GAME_MODE_ZOMBIQUARIUM:
		return BACKGROUND_AQUARIUM;
	case GAME_MODE_TREE_OF_WISDOM:
		return BACKGROUND_TREE_OF_WISDOM;
	default:
		return BACKGROUND_DAY;
	}
}

// The row kinds of the background; the mushroom garden keeps its rows.
static void PickRowKinds(Board* theBoard, VoveApp* theApp)
{
	VoveRowKind* aRows = theBoard->planeRowKind;
	switch (theBoard->background)
	{
	case BACKGROUND_POOL:
	case BACKGROUND_FOG:
	case BACKGROUND_AQUARIUM:
		// Rows 2 and 3 are the pool. All the other rows are grass, unlike on dry stages, where
		// rows from 5 on are not used.
		for (int r = 0; r < MAX_GRID_SIZE_Y; r++)
			aRows[r] = r == 2 || r == 3 ? ROW_WATER : ROW_GRASS;
		return;
	case BACKGROUND_MUSHROOM_GARDEN:
		return;
	default:
		break;
	}
	for (int r = 0; r < MAX_GRID_SIZE_Y; r++)
		aRows[r] = r < 5 ? ROW_GRASS : ROW_NONE;
	const StageBackground aBackground = theBoard->background;
	// Only these three backgrounds can have bare rows, so the roof and night stages end here with
	// their five full rows.
	if (aBackground != BACKGROUND_DAY && aBackground != BACKGROUND_ZEN_GARDEN && aBackground != BACKGROUND_TREE_OF_WISDOM)
		return;
	const int aLevel = theBoard->level;
	if (theApp->IsFirstTimeAdventureMode() && aLevel == 1)
	{
		// Leaves row 2 as the only row of grass on the very first level.
		for (int r : { 0, 1, 3, 4 })
			aRows[r] = ROW_NONE;
	}
	else if ((theApp->IsFirstTimeAdventureMode() && (aLevel == 2 || aLevel == 3)) ||
		(!theApp->IsAdventureMode() && theApp->gameMode == GAME_MODE_UNSODDED))
	{
		// Leaves rows 1 to 3.
		aRows[0] = ROW_NONE;
		aRows[4] = ROW_NONE;
	}
}

// The gravestones of the level, laid column by column with the level generator.
static void LayGraveStones(Board* theBoard, VoveApp* theApp, Vorla::MTRand& theRng)
{
	// One entry of a layout: the grid column, counted from 0, and how many stones AddGraveStones
	// is asked to lay there.
	struct Column
	{
		int col;
		int count;
	};
	const auto Lay = [&](std::initializer_list<Column> theColumns) {
		for (const Column& aColumn : theColumns)
			theBoard->AddGraveStones(aColumn.col, aColumn.count, theRng);
	};
	const GameMode aMode = theApp->gameMode;
	// The background test alone already rules out day, pool, fog and both roofs. The modes listed
	// before it are those that must stay without these stones even at night.
	if (theApp->IsWallnutBowlingLevel() || IsOneOf(aMode, { GAME_MODE_DADERODER, GAME_MODE_DADERODER_TWIST,
														 GAME_MODE_PORTAL_COMBAT, GAME_MODE_LAST_STAND,
														 GAME_MODE_POGO_PARTY }) ||
		theApp->IsIRiriraLevel() || theApp->IsScaryPotterLevel() || theBoard->background != BACKGROUND_NIGHT)
		return;
	if (aMode == GAME_MODE_GRAVE_DANGER)
	{
		// NOTE: each count is drawn from the global generator just before its column is laid.
		theBoard->AddGraveStones(6, RandRangeInt(1, 2), theRng);
		// Since the counts do not come from the level generator, two boards with the same level
		// seed can still differ in their number of stones.
		theBoard->AddGraveStones(7, RandRangeInt(1, 3), theRng);
		theBoard->AddGraveStones(8, RandRangeInt(2, 3), theRng);
		return;
	}
	if (theApp->IsWhackARiriraLevel())
	{
		// The challenge places these graves itself and is not given the level generator.
		theBoard->challenge->WhackARiriraPlaceGraves(9);
		return;
	}
	if (VoveApp::IsSurvivalNormal(aMode))
	{
		Lay({ { 5, 1 }, { 6, 1 }, { 7, 1 }, { 8, 2 } });
		return;
	}
	if (theApp->IsAdventureMode())
	{
		// The number of stones grows with the level: 4 on levels 11 to 13, 7 on 14 and 16, 11 on
		// 17 to 19, and 13 on level 20.
		const int aLevel = theBoard->level;
		if (aLevel >= 11 && aLevel <= 13)
			Lay({ { 6, 1 }, { 7, 1 }, { 8, 2 } });
		else if (aLevel == 14 || aLevel == 16)
			Lay({ { 5, 1 }, { 6, 1 }, { 7, 2 }, { 8, 3 } });
		else if (aLevel >= 17 && aLevel <= 19)
			Lay({ { 4, 1 }, { 5, 2 }, { 6, 2 }, { 7, 3 }, { 8, 3 } });
		else if (aLevel == 20)
			Lay({ { 3, 1 }, { 4, 2 }, { 5, 2 }, { 6, 2 }, { 7, 3 }, { 8, 3 } });
		// Level 15 matches no branch, and this return keeps it without stones; falling through
		// would give it the nine of the general layout.
		return;
	}
	Lay({ { 4, 1 }, { 5, 1 }, { 6, 2 }, { 7, 2 }, { 8, 3 } });
}

// Each step feeds the next: the background decides the images and the row kinds, the row kinds
// decide the cells, and the gravestones are laid last. The level must be set before the call.
void Board::PickBackground()
{
	background = BackgroundFor(app, level);
	LoadBackgroundImages();
	PickRowKinds(this, app);
	for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
	{
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		{
			// Grass rows reach the default and keep the cell type they already had; nothing here
			// writes grass, so the cells must hold their plain type beforehand.
			switch (planeRowKind[aRow])
			{
			case ROW_NONE:
				gridSquareType[aCol][aRow] = CELL_DIRT;
				break;
			case ROW_WATER:
				gridSquareType[aCol][aRow] = CELL_WATER;
				break;
			case ROW_HIGH_GROUND:
				// Only column 4 and those to its right are raised; the cells left of it keep their
				// type.
				if (aCol >= 4)
					gridSquareType[aCol][aRow] = CELL_HIGH_GROUND;
				break;
			default:
				break;
			}
		}
	}
	// A fresh generator seeded for the level, so the same seed gives the same sequence of numbers
	// whatever the global generator has drawn before.
	Vorla::MTRand aLevelRng(static_cast<uint32_t>(GetLevelRandSeed()));
	LayGraveStones(this, app, aLevelRng);
	PickSpecialGraveStone();
}

void Board::LoadBackgroundImages()
{
	switch (background)
	{
	case BACKGROUND_DAY:
		TarvLoadResources("DelayLoad_Background1");
		// Wider than the bare rows of PickRowKinds: level 4 and replayed early adventure levels
		// have all five rows of grass, yet load these images as well.
		if ((app->IsAdventureMode() && level <= 4) || app->gameMode == GAME_MODE_UNSODDED)
			TarvLoadResources("DelayLoad_BackgroundUnsodded");
		break;
	case BACKGROUND_NIGHT:
		TarvLoadResources("DelayLoad_Background2");
		break;
	case BACKGROUND_POOL:
		TarvLoadResources("DelayLoad_Background3");
		break;
	case BACKGROUND_FOG:
		TarvLoadResources("DelayLoad_Background4");
		break;
	case BACKGROUND_ROOF:
		TarvLoadResources("DelayLoad_Background5");
		break;
	case BACKGROUND_NIGHT_ROOF:
		TarvLoadResources("DelayLoad_Background6");
		break;
	case BACKGROUND_MUSHROOM_GARDEN:
		TarvLoadResources("DelayLoad_MushroomGarden");
		break;
	case BACKGROUND_ZEN_GARDEN:
		TarvLoadResources("DelayLoad_GreenHouseGarden");
		TarvLoadResources("DelayLoad_GreenHouseOverlay");
		break;
	case BACKGROUND_AQUARIUM:
		TarvLoadResources("DelayLoad_Zombiquarium");
		TarvLoadResources("DelayLoad_GreenHouseOverlay");
		break;
	case BACKGROUND_TREE_OF_WISDOM:
		// The tree is an animation and not a resource group, so its definition is loaded here
		// instead.
		ReanimatorEnsureDefinitionLoaded(ReanimationType::TreeOfWisdom, false);
		break;
	}
}

void Board::StartLevel()
{
	coinBankFadeCount = 0;
	challenge->StartLevel();
	// Checked as a stage starts, so the flags counted are those of finished stages. The call is
	// repeated on every later stage start past the limit.
	if (VoveApp::IsSurvivalEndless(app->gameMode) && GetSurvivalFlagsCompleted() >= kEndlessFlagsForImmortal)
		ReportAchievement::GiveAchievement(app, kAchievementImmortal, true);
	// From the second stage on, the effects and sounds may still be held from the break between
	// stages, and this lets them run again.
	if (app->IsSurvivalMode() && challenge->survivalStage > 0)
	{
		FreezeEffectsForCutscene(false);
		if (app->foley != nullptr)
			app->foley->GamePause(false);
	}
	const GameMode aMode = app->gameMode;
	if (IsGardenMode(aMode))
		return;
	fastButton->hidden = false;
	// These modes do get the speed button shown above, but the general game music is not started
	// for them and firstPlainRiriraSwapped stays as it was.
	if (aMode == GAME_MODE_ICE_LEVEL || aMode == GAME_MODE_UPSELL || aMode == GAME_MODE_INTRO || app->IsFinalBossLevel())
		return;
	if (app->music != nullptr)
		app->music->StartGameMusic();
	// Starts as true when a boss is already on the board. Final boss levels have returned above
	// and never reach this.
	firstPlainRiriraSwapped = GetBossRirira() != nullptr;
}

void Board::InitVoveMowers()
{
	const GameMode aMode = app->gameMode;
	if (IsOneOf(aMode, { GAME_MODE_DADERODER, GAME_MODE_ZOMBIQUARIUM, GAME_MODE_DADERODER_TWIST, GAME_MODE_LAST_STAND,
						   GAME_MODE_ZEN_GARDEN, GAME_MODE_TREE_OF_WISDOM }) ||
		app->IsSquirrelLevel() || app->IsIRiriraLevel())
		return;
	// Roof stages have mowers only once the roof cleaner is bought; having no player counts as not
	// having bought it.
	if (StageHasRoof() && (app->playerInfo == nullptr || app->playerInfo->purchases[STORE_ITEM_ROOF_CLEANER] == 0))
		return;
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
	{
		bool aWanted;
		// Here rows 0 and 4 get a mower although PickRowKinds marks them ROW_NONE, which the
		// general rule below would refuse. Adventure level 35 likewise skips that rule, and with
		// it the vase-level test.
		if (aMode == GAME_MODE_UNSODDED)
			aWanted = aRow <= 4;
		else if (app->IsAdventureMode() && level == 35)
			aWanted = true;
		else
			aWanted = !app->IsScaryPotterLevel() && planeRowKind[aRow] != ROW_NONE;
		if (!aWanted)
			continue;
		// A null result means the pool has no room, so the remaining rows are not tried either.
		VoveMower* aMower = voveMowers.DataArrayAlloc();
		if (aMower == nullptr)
			return;
		aMower->VoveMowerInitialize(aRow);
		aMower->visible = false;
	}
}

// False means that the packets come from elsewhere: a preset, a conveyor belt or the first seeds
// in order. SetPresetPackets uses the answer for its last branch, so a change here also changes
// which levels are filled that way.
bool Board::ChooseSeedsOnCurrentLevel()
{
	if (app->IsChallengeWithoutSeedBank() || app->IsFinalBossLevel() || app->IsMiniBossLevel() ||
		app->IsShovelLevel() || app->IsWallnutBowlingLevel() || app->IsLittleTroubleLevel() ||
		app->IsStormyNightLevel() || app->IsBungeeBlitzLevel())
		return false;
	if (IsOneOf(app->gameMode, { GAME_MODE_DADERODER, GAME_MODE_INVISIGHOUL, GAME_MODE_ZOMBIQUARIUM,
								   GAME_MODE_DADERODER_TWIST, GAME_MODE_PORTAL_COMBAT, GAME_MODE_COLUMN_AS_YOU_SEE_EM,
								   GAME_MODE_ICE_LEVEL }))
		return false;
	if (app->IsIRiriraLevel() || app->IsSlotMachineLevel())
		return false;
	// On the first playthrough the choice begins with level 8. On a replay of the adventure even
	// level 1 offers it, unless a test above has ruled it out.
	return !(app->IsFirstTimeAdventureMode() && level >= 1 && level <= 7);
}

bool Board::LoadGame(const std::string& theFileName)
{
	if (!VoveLoadGame(this, theFileName))
		return false;
	// Comes after the load because the images are picked by the board's background and level,
	// which have to be those of the saved game.
	LoadBackgroundImages();
	app->ClearUpdateBacklog();
	ResetFPSStats();
	if (app->mWidgetManager != nullptr)
		app->mWidgetManager->MarkAllDirty();
	// Does for a loaded level in play what StartLevel does for a new one.
	if (app->gameScene == APP_SCENE_PLAYING)
		fastButton->hidden = false;
	return true;
}

// Returns true only when the file was written. False covers a level that may not be saved, one
// that is already ending, a missing player and a failed write alike.
bool Board::TryToSaveGame()
{
	if (app->gameScene != APP_SCENE_PLAYING || IsUnsavedMode(app->gameMode))
		return false;
	// A level already fading out is over, so its ending is carried through at once and no level in
	// progress is stored.
	if (boardFadeOutCounter > 0)
	{
		CompleteEndLevelSequenceForSaving();
		return false;
	}
	// NOTE: saved levels are named by the player's profile id; without a player nothing is saved.
	PlayerInfo* aPlayer = app->playerInfo;
	if (aPlayer == nullptr)
		return false;
	Vorla::MkDir(Vorla::GetAppDataPath("userdata"));
	// The music is not started again here; Pause(false) does that.
	if (app->music != nullptr)
		app->music->GameMusicPause(true);
	const std::string aFileName = GetSavedGameName(app->gameMode, static_cast<int>(aPlayer->profileId));
	// NOTE: a failed write must not stop play; VoveSaveGame logs it and the game goes on.
	const bool aWritten = VoveSaveGame(this, aFileName);
	app->ClearUpdateBacklog();
	if (app->IsSurvivalMode())
	{
		// The clamp comes before the cast: a count of -1 would turn into 4294967295 and stand as a
		// record that could not be beaten.
		const uint32_t aFlags = static_cast<uint32_t>(std::max(GetSurvivalFlagsCompleted(), 0));
		uint32_t& aRecord = aPlayer->ChallengeRecord(app->gameMode);
		// The record only ever rises, and the player's data is written only when it does. This
		// happens even if the level itself could not be written.
		if (aFlags > aRecord)
		{
			aRecord = aFlags;
			app->WriteCurrentUserConfig();
		}
	}
	return aWritten;
}

void Board::Pause(bool thePause)
{
	// A repeated call with the same value does nothing, so pausing twice neither saves twice nor
	// shows the coin bank again.
	if (paused == thePause)
		return;
	paused = thePause;
	if (!thePause)
	{
		if (app->foley != nullptr)
			app->foley->GamePause(false);
		if (app->music != nullptr)
			app->music->GameMusicPause(false);
		return;
	}
	if (app->playerInfo != nullptr && app->playerInfo->coins > 0)
		ShowCoinBank(1000);
	// During the intro, sounds and music play on while the board is paused. Unpausing releases
	// both in every scene.
	if (app->gameScene != APP_SCENE_LEVEL_INTRO)
	{
		if (app->foley != nullptr)
			app->foley->GamePause(true);
		if (app->music != nullptr)
			app->music->GameMusicPause(true);
	}
	// The result is dropped: play pauses whether or not the save succeeded.
	if (app->gameScene == APP_SCENE_PLAYING && !IsUnsavedMode(app->gameMode))
		TryToSaveGame();
}

void Board::FreezeEffectsForCutscene(bool theFreeze)
{
	EffectSystem* aSystem = app->effectSystem;
	if (aSystem == nullptr)
		return;
	for (TarvParticleSystem& aParticle : aSystem->particleHolder->particleSystems)
	{
		if (aParticle.dead)
			continue;
		// Other particles keep moving during a cut-scene. While iceTrapCounter is not 0 the pool
		// sparkles are passed over in both directions, so releasing the effects does not set them
		// going then.
		if (aParticle.effectType == ParticleEffect::GraveBuster ||
			(aParticle.effectType == ParticleEffect::PoolSparkly && iceTrapCounter == 0))
			aParticle.dontUpdate = theFreeze;
	}
	for (Reanimation& aReanim : aSystem->reanimationHolder->reanimations)
	{
		if (aReanim.dead || aReanim.reanimationType != ReanimationType::Z)
			continue;
		// The earlier rate is not remembered. Each animation draws a new one on release, so they
		// do not all run in step, and a release without a freeze before it changes their speed
		// too.
		aReanim.animRate = theFreeze ? 0.0f : RandRangeFloat(6.0f, 8.0f);
	}
}
