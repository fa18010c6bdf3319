// The mode-rules tests' fixture: the stand-in package, definitions, strings and sounds.
#include "tests/game/ChallengeTestKit.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvFoley.h"
#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/MTRand.h"
#include "framework/PakInterface.h"
#include "game/Coin.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/ScopedSwap.h"
#include "tests/game/StandInSetTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{

// The steps depend on each other. The resource folder must be set before the string list and
// definitions are read, and the save folder must exist before it becomes the application data
// folder. The recorder is installed before the foley, so the sounds of boards made later reach it.
ChallengeTest::ChallengeTest()
{
	Vorla::SetResourceFolder(StandInFolder());
	EXPECT_TRUE(mStandInPak.Loaded());
	Vorla::MkDir(mTemp.File("save"));
	Vorla::SetAppDataFolder(mTemp.File("save"));
	TarvStringListLoad("Properties/VoveStrings.txt");
	StartEffectSystem();
	ReanimatorLoadDefinitions(gVoveReanimationArray, NUM_REANIMS);

	mApp->mSoundManager = mSounds;
	TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
	mApp->foley = new TarvFoley();
	mApp->muteGameSounds = false;
	// Each pair holds the address of a global sound variable and the number it gets, so the
	// recorder can tell plays apart by id.
	const std::pair<int64_t*, int64_t> kIds[] = { { &Vorla::SOUND_RAIN, kRain }, { &Vorla::SOUND_THROW, kThrow },
		{ &Vorla::SOUND_BUZZER, kBuzzer }, { &Vorla::SOUND_TAPGLASS, kTapGlass },
		{ &Vorla::SOUND_LOSEMUSIC, kLoseMusic }, { &Vorla::SOUND_FLOOP, kFloop }, { &Vorla::SOUND_PLANT, kPlant },
		{ &Vorla::SOUND_TAP, kTap }, { &Vorla::SOUND_PLANT_WATER, kSplash },
		{ &Vorla::SOUND_RIRIRA_ENTERING_WATER, kSplash }, { &Vorla::SOUND_PORTAL, kPortal }, { &Vorla::SOUND_THUNDER, kThunder },
		{ &Vorla::SOUND_SLOT_MACHINE, kSlotMachine }, { &Vorla::SOUND_DIAMOND, kDiamond },
		{ &Vorla::SOUND_SWING, kSwing }, { &Vorla::SOUND_BONK, kBonk }, { &Vorla::SOUND_SHIELDHIT, kShieldHit },
		{ &Vorla::SOUND_SHIELDHIT2, kShieldHit2 }, { &Vorla::SOUND_PLASTICHIT, kPlasticHit },
		{ &Vorla::SOUND_PLASTICHIT2, kPlasticHit2 }, { &Vorla::SOUND_HUGE_WAVE, kHugeWave },
		{ &Vorla::SOUND_AWOOGA, kAwooga }, { &Vorla::SOUND_DIRT_RISE, kDirtRise } };
	for (const auto& anId : kIds)
		mSoundIds.push_back(std::make_unique<ScopedSoundId>(*anId.first, anId.second));
	// A fixed seed makes every random draw repeatable. Tests that need certain draws seed again
	// themselves.
	Vorla::SRand(1);
}

// The board goes first, while the foley, the sound manager and the definitions it was built on
// still exist. The recorder is deleted here because the fixture created it, and only after the
// application has let go of it.
ChallengeTest::~ChallengeTest()
{
	if (mApp->board != nullptr)
	{
		mApp->boardOutcome = BOARD_OUTCOME_NONE;
		mApp->KillBoard();
	}
	delete mApp->foley;
	mApp->foley = nullptr;
	TarvFoleyDispose();
	mApp->mSoundManager = nullptr;
	delete mSounds;
	mSoundIds.clear();
	ReanimatorFreeDefinitions();
	Vorla::SetResourceFolder("");
	Vorla::SetAppDataFolder("");
}

// The player's level, the finished count and the mode are read while the board is made and set up,
// so all three are written first. The returned board is replaced by the next call, so a reference
// to it must not be kept across two calls.
Board& ChallengeTest::Level(int theMode, int theLevel, uint32_t theFinished)
{
	mPlayer->level = theLevel;
	mPlayer->finishedAdventure = theFinished;
	mApp->gameMode = static_cast<GameMode>(theMode);
	mApp->MakeNewBoard();
	mApp->board->InitLevel();
	mApp->gameScene = APP_SCENE_LEVEL_INTRO;
	return *mApp->board;
}

// The scene changes only after StartLevel, so play start itself still runs in the intro scene.
Board& ChallengeTest::Playing(int theMode, int theLevel, uint32_t theFinished)
{
	Board& aBoard = Level(theMode, theLevel, theFinished);
	aBoard.StartLevel();
	mApp->gameScene = APP_SCENE_PLAYING;
	return aBoard;
}

// Empty slots are left out, so an index in the result need not be the slot's number.
std::vector<int> ChallengeTest::Packets()
{
	std::vector<int> aSeeds;
	for (int i = 0; i < B().seedBank->numPackets; i++)
	{
		if (B().seedBank->seedPackets[i].packetType != SEED_NONE)
			aSeeds.push_back(B().seedBank->seedPackets[i].packetType);
	}
	return aSeeds;
}

// The result keeps the order of the plant pool, which callers rely on when they compare whole
// lists.
std::vector<std::pair<int, int>> ChallengeTest::PlantCells(SeedType theType)
{
	std::vector<std::pair<int, int>> aCells;
	for (Plant& aPlant : B().plants)
	{
		if (!aPlant.dead && aPlant.seedType == theType)
			aCells.emplace_back(aPlant.column, aPlant.row);
	}
	return aCells;
}

std::vector<Coin*> ChallengeTest::LiveCoins(CoinType theType)
{
	std::vector<Coin*> aCoins;
	for (Coin& aCoin : B().coins)
	{
		if (!aCoin.dead && aCoin.coinType == theType)
			aCoins.push_back(&aCoin);
	}
	return aCoins;
}

// Dead zombies can still be in the pool until it is cleaned up, so they are counted as 0.
int ChallengeTest::CountLiveRiriras()
{
	int aCount = 0;
	for (Ririra& aRirira : B().zombies)
		aCount += aRirira.dead ? 0 : 1;
	return aCount;
}

std::vector<Coin*> ChallengeTest::LiveCoins()
{
	std::vector<Coin*> aCoins;
	for (Coin& aCoin : B().coins)
	{
		if (!aCoin.dead)
			aCoins.push_back(&aCoin);
	}
	return aCoins;
}

std::vector<Ririra*> ChallengeTest::LiveRiriras()
{
	std::vector<Ririra*> aRiriras;
	for (Ririra& aRirira : B().zombies)
	{
		if (!aRirira.dead)
			aRiriras.push_back(&aRirira);
	}
	return aRiriras;
}

} // namespace TarvonTest
