// What the benchmarks that start the whole game share: the game application given a command line,
// started on a data folder holding the stand-in data set (bench/BenchDataFolder.h).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <initializer_list>
#include <string>
#include <vector>

#include "bench/BenchDataFolder.h"
#include "bench/RatioBench.h"
#include "framework/ResourceManager.h"
#include "game/PoolEffect.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"

namespace TarvonBench
{

class BenchApp : public VoveApp
{
public:
	void SetCommandLine(const std::vector<std::string>& theArgs)
	{
		mArgs = theArgs;
		for (std::string& anArg : mArgs)
			mArgv.push_back(anArg.data());
		SetArgs(static_cast<int>(mArgv.size()), mArgv.data());
	}

private:
	std::vector<std::string> mArgs;
	std::vector<char*> mArgv;
};

// The game made on theData as the program's entry makes it: the resource extraction hooked in,
// the command line naming the data's folders, and Init. False when the game or its renderer does
// not start.
inline bool InitGameOnData(BenchApp& theApp, const DataFolder& theData)
{
	gVoveApp = &theApp;
	Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
	theApp.SetCommandLine({ "tarvon", "-resdir", theData.File("res"), "-savedir", theData.File("save") });
	theApp.Init();
	return !theApp.mShutdown && theApp.mGLInterface != nullptr;
}

// The game started on theData as every benchmark of a screen starts it: InitGameOnData, then the
// loading screen's groups and theMoreGroups loaded on this thread. False, with the failing group
// printed, when the game or a group does not start.
inline bool StartGameOnData(BenchApp& theApp, const DataFolder& theData,
	std::initializer_list<const char*> theMoreGroups = {})
{
	if (!InitGameOnData(theApp, theData))
		return false;
	std::vector<const char*> aGroups = { "LoaderBar", "LoadingFonts", "LoadingImages" };
	aGroups.insert(aGroups.end(), theMoreGroups.begin(), theMoreGroups.end());
	for (const char* aGroup : aGroups)
		if (!theApp.LoadGroup(aGroup, 0))
		{
			std::fprintf(stderr, "group %s\n", aGroup);
			return false;
		}
	return true;
}

// The started game with the pool effect and the reanimation cache the loading thread would make.
inline bool StartGameWithLoadedEffects(BenchApp& theApp, const DataFolder& theData)
{
	if (!StartGameOnData(theApp, theData))
		return false;
	theApp.poolEffect = new PoolEffect();
	theApp.poolEffect->PoolEffectInitialize();
	theApp.reanimatorCache = new ReanimatorCache();
	theApp.reanimatorCache->ReanimatorCacheInitialize();
	return true;
}

// A player who has finished the adventure at level 50, made the application's current player, for
// the screens that show what such a player has.
inline PlayerInfo* StartFinishedPlayer(BenchApp& theApp)
{
	PlayerInfo* aPlayer = theApp.profileMgr->AddProfile("Bench");
	aPlayer->level = 50;
	aPlayer->finishedAdventure = 1;
	theApp.playerInfo = aPlayer;
	return aPlayer;
}

// The main of a ratio benchmark on one started scene: offscreen video and dummy audio, the
// stand-in set in a fresh folder named after theDataName, a SceneT started on it and reachable
// through theScene while the benchmark runs. Exit 2 when the scene does not start. theIterations
// as RunRatioProgram takes it.
template <typename SceneT>
int RunSceneRatioProgram(int argc, char** argv, const char* theDataName, const char* theWhat, SceneT*& theScene,
	const char* theName, void (*theBenchmark)(benchmark::State&), const double& theRatio, const char* theLabel,
	double theBound, int theIterations = 0)
{
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	DataFolder aData;
	if (!aData.Make(theDataName))
		return 2;
	auto aScene = std::make_unique<SceneT>();
	if (!aScene->Start(aData))
	{
		std::fprintf(stderr, "%s did not start\n", theWhat);
		return 2;
	}
	theScene = aScene.get();
	const int aResult = RunRatioProgram(argc, argv, theName, theBenchmark, theRatio, theLabel, theBound, theIterations);
	theScene = nullptr;
	return aResult;
}

} // namespace TarvonBench
