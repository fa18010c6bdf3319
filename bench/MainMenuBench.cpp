// Speed of the main menu: the game started on the stand-in set it writes into a temporary folder
// (offscreen window, dummy audio), with a player so the menu opens without asking for a name; a
// frame is one Update and one Draw of the menu into an 800 x 600 memory image. The baseline of
// the same run updates the menu's reanimations and draws them as the menu does, directly. After
// the runs the program prints how many times slower the menu is and exits with 1 above 1.25. Both
// draw in software on this thread alone, so the processor time per frame is compared: on a
// machine shared with other work the wall time mostly measures the waits for a processor.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "effects/Reanimator.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/GameSelector.h"
#include "bench/BenchGameData.h"
#include "bench/FrameReporter.h"

namespace
{

constexpr double kMostSlowDown = 1.25;

using TarvonBench::BenchApp;
using TarvonBench::DataFolder;

BenchApp* gApp = nullptr;
Vorla::Graphics* gGraphics = nullptr;

GameSelector& Menu()
{
	return *gApp->gameSelector;
}

Reanimation* Reanim(uint32_t theId)
{
	return gApp->ReanimationTryToGet(theId);
}

// The menu's reanimations, updated and drawn as its own Update and Draw do.
void DrawReanimsDirectly()
{
	GameSelector& aMenu = Menu();
	std::vector<Reanimation*> aClouds;
	for (uint32_t anId : aMenu.cloudReanimID)
		if (Reanimation* aCloud = Reanim(anId))
			aClouds.push_back(aCloud);
	Reanimation* aPicture = Reanim(aMenu.selectorReanimID);
	for (Reanimation* aReanim : aClouds)
		aReanim->Update();
	for (uint32_t anId : aMenu.flowerReanimID)
		if (Reanimation* aFlower = Reanim(anId))
			aFlower->Update();
	if (Reanimation* aLeaf = Reanim(aMenu.leafReanimID))
		aLeaf->Update();
	if (aPicture == nullptr)
		return;
	aPicture->Update();
	gGraphics->SetLinearBlend(true);
	aPicture->DrawRenderGroup(gGraphics, 1);
	for (Reanimation* aCloud : aClouds)
		aCloud->Draw(gGraphics);
	aPicture->DrawRenderGroup(gGraphics, 0);
}

void BM_Menu(benchmark::State& theState)
{
	for (auto _ : theState)
	{
		Menu().Update();
		Menu().Draw(gGraphics);
	}
}

void BM_Reanims(benchmark::State& theState)
{
	for (auto _ : theState)
		DrawReanimsDirectly();
}

// The game at its main menu, opened and idle, with a player; null with the failing step printed.
bool StartGame(BenchApp& theApp, const DataFolder& theData)
{
	if (!TarvonBench::StartGameOnData(theApp, theData))
		return false;
	theApp.playerInfo = theApp.profileMgr->AddProfile("Bench");
	theApp.LoadingCompleted();
	if (theApp.gameSelector == nullptr)
		return false;
	for (int i = 0; i < 300; i++)
		theApp.mWidgetManager->UpdateFrame();
	return true;
}

} // namespace

int main(int argc, char** argv)
{
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	DataFolder aData;
	if (!aData.Make("mainmenu"))
		return 2;
	int aResult = 0;
	{
		auto anApp = std::make_unique<BenchApp>();
		gApp = anApp.get();
		if (!StartGame(*anApp, aData))
		{
			std::fprintf(stderr, "the game did not reach its main menu\n");
			return 2;
		}
		auto aScreen = std::make_unique<Vorla::MemoryImage>();
		aScreen->Create(800, 600);
		auto aGraphics = std::make_unique<Vorla::Graphics>(aScreen.get());
		gGraphics = aGraphics.get();
		benchmark::RegisterBenchmark("menu", BM_Menu);
		benchmark::RegisterBenchmark("reanims", BM_Reanims);

		// Processor time: the menu and its reanimations alone draw on this thread.
		aResult = TarvonBench::RunWithFrameReporter(argc, argv, [](const TarvonBench::FrameReporter& theReporter) {
			const auto aMenu = theReporter.mSeconds.find("menu");
			const auto aPlain = theReporter.mSeconds.find("reanims");
			if (aMenu == theReporter.mSeconds.end() || aPlain == theReporter.mSeconds.end() || aPlain->second <= 0.0)
				return 0;
			const double aSlowDown = aMenu->second / aPlain->second;
			std::printf("\nmain menu %.3f ms per frame, its reanimations directly %.3f ms, ratio %.2f%s\n",
				aMenu->second * 1e3, aPlain->second * 1e3, aSlowDown, aSlowDown > kMostSlowDown ? "  ABOVE 1.25" : "");
			return aSlowDown > kMostSlowDown ? 1 : 0;
		}, TarvonBench::FrameReporter::Time::Processor);
		gGraphics = nullptr;
		aGraphics.reset();
		aScreen.reset();
		anApp->Shutdown();
		anApp.reset();
		gApp = nullptr;
		SDL_Quit();
	}
	return aResult;
}
