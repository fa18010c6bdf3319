// The busy board the update benchmarks share: the game started on the stand-in set, a level of
// the chosen mode in play with 45 plants (peashooters, repeaters, snow peas, sunflowers, wall-nuts
// over the 5 x 9 cells), 40 zombies (plain, cone, bucket, flag; health raised so they live), 60
// shots in flight and 20 coins, game sounds muted. Restore brings the counts back between timed
// steps once they drift by a tenth and sends zombies near the house back.
#pragma once
#include <cstdio>

#include "bench/BenchGameData.h"
#include "framework/ResourceManager.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"

namespace TarvonBench
{

constexpr int kBusyPlants = 45;
constexpr int kBusyRiriras = 40;
constexpr int kBusyShots = 60;
constexpr int kBusyCoins = 20;

constexpr SeedType kBusyPlantRows[5] = { PEASHOOTER, REPEATER, SNOW_PEA, SUNFLOWER, WALL_NUT };
constexpr RiriraType kBusyRiriraKinds[4] = { RIRIRA, CONEHEAD_RIRIRA, BUCKETHEAD_RIRIRA, FLAG_RIRIRA };

inline int LivePlants(Board& theBoard, SeedType theSeed)
{
	int aCount = 0;
	for (Plant& aPlant : theBoard.plants)
		aCount += !aPlant.dead && aPlant.seedType == theSeed ? 1 : 0;
	return aCount;
}

// Plants: each kind fills a column-wise share of the cells; a lost plant is planted again.
inline void FillPlants(Board& theBoard)
{
	for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
		for (int aRow = 0; aRow < 5; aRow++)
			if (theBoard.GetTopPlantAt(aCol, aRow, PICK_ONLY_NORMAL) == nullptr)
				theBoard.NewPlant(aCol, aRow, kBusyPlantRows[(aCol + aRow) % 5], SEED_NONE);
}

inline void AddRiriras(Board& theBoard, int theCount)
{
	for (int i = 0; i < theCount; i++)
		if (Ririra* aRirira = theBoard.AddRiriraInRow(kBusyRiriraKinds[i % 4], i % 5, -1))
		{
			aRirira->posX = float(400 + (i * 37) % 350);
			aRirira->bodyHealth = 1000000;
		}
}

inline void AddShots(Board& theBoard, int theCount)
{
	for (int i = 0; i < theCount; i++)
		theBoard.AddProjectile(100 + (i * 10) % 600, theBoard.GridToPixelY(0, i % 5) + 4,
			Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, i % 5, 0), i % 5, PROJECTILE_PEA);
}

inline void AddCoins(Board& theBoard, int theCount)
{
	for (int i = 0; i < theCount; i++)
		theBoard.AddCoin(100 + (i * 30) % 600, 200, COIN_SILVER_DOLLAR, MOTION_DROPPED);
}

// Brings the counts back once they drift by a tenth, and sends zombies near the house back.
inline void Restore(Board& theBoard)
{
	if (theBoard.plants.size < kBusyPlants * 9 / 10)
		FillPlants(theBoard);
	if (theBoard.zombies.size < kBusyRiriras * 9 / 10)
		AddRiriras(theBoard, kBusyRiriras - int(theBoard.zombies.size));
	if (theBoard.projectiles.size < kBusyShots * 9 / 10)
		AddShots(theBoard, kBusyShots - int(theBoard.projectiles.size));
	if (theBoard.coins.size < kBusyCoins * 9 / 10)
		AddCoins(theBoard, kBusyCoins - int(theBoard.coins.size));
	int aCoins = int(theBoard.coins.size);
	for (Coin& aCoin : theBoard.coins)
		if (aCoins > kBusyCoins * 11 / 10 && !aCoin.dead)
		{
			aCoin.Die();
			aCoins--;
		}
	for (Ririra& aRirira : theBoard.zombies)
		if (!aRirira.dead && aRirira.posX < 250.0f)
		{
			aRirira.posX = 700.0f;
			aRirira.isEating = false;
		}
}

// The game started on the stand-in set with its first groups loaded, a player past the adventure
// and a level of theMode in play as it sets itself up; false with the failing step printed.
inline bool StartLevelInPlay(BenchApp& theApp, const DataFolder& theData, GameMode theMode)
{
	gVoveApp = &theApp;
	Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
	theApp.SetCommandLine({ "tarvon", "-resdir", theData.File("res"), "-savedir", theData.File("save") });
	theApp.Init();
	if (theApp.mShutdown)
		return false;
	for (const char* aGroup : { "LoaderBar", "LoadingFonts", "LoadingImages", "LoadingSounds" })
		if (!theApp.LoadGroup(aGroup, 0))
		{
			std::fprintf(stderr, "group %s\n", aGroup);
			return false;
		}
	PlayerInfo* aPlayer = theApp.profileMgr->AddProfile("Bench");
	aPlayer->level = 3;
	aPlayer->finishedAdventure = 1;
	theApp.playerInfo = aPlayer;
	theApp.PreNewGame(theMode, false);
	if (theApp.board == nullptr)
		return false;
	theApp.StartPlaying();
	theApp.muteGameSounds = true;
	return true;
}

// The game with the busy level of theMode in play; false with the failing step printed.
inline bool StartBusyLevel(BenchApp& theApp, const DataFolder& theData, GameMode theMode)
{
	if (!StartLevelInPlay(theApp, theData, theMode))
		return false;
	Board& aBoard = *theApp.board;
	for (SeedType aSeed : kBusyPlantRows)
		Plant::PreloadPlantResources(aSeed);
	for (RiriraType aType : kBusyRiriraKinds)
		Ririra::PreloadRiriraResources(aType);
	FillPlants(aBoard);
	AddRiriras(aBoard, kBusyRiriras);
	AddShots(aBoard, kBusyShots);
	AddCoins(aBoard, kBusyCoins);
	const bool isFull = aBoard.plants.size == kBusyPlants && LivePlants(aBoard, WALL_NUT) == 9 &&
		aBoard.zombies.size >= kBusyRiriras && aBoard.projectiles.size >= kBusyShots && aBoard.coins.size >= kBusyCoins &&
		theApp.gameScene == APP_SCENE_PLAYING;
	if (!isFull)
		std::fprintf(stderr, "the level could not be filled\n");
	return isFull;
}

} // namespace TarvonBench
