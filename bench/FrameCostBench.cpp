// What a drawn frame of each of the game's scenes costs on the GL renderer: the real game on the
// stand-in set (offscreen GL ES 2.0 window, dummy audio, a clock the bench moves), driven to the
// title screen, the main menu with the trophy sparkle after a minute, adventure level 1 in the
// middle of its fight, the game-over dialog, the seed chooser and the award screen. A frame is the
// whole screen drawn, presented and finished by the driver; its baseline in the same run is one
// full-window textured, blended quad drawn the same way, so the ratio is the frame's cost in
// screen-fills. The frame meter gives each scene's draw calls, triangles, covered pixels and
// uploads. The program exits with 1 when a scene passes its bound.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchGameData.h"
#include "bench/RatioBench.h"
#include "framework/GLFrameMeter.h"
#include "framework/GLFunctions.h"
#include "framework/GLImage.h"
#include "framework/GLInterface.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "framework/platform/Clock.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/SeedPacket.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/TitleScreen.h"

namespace
{

using TarvonBench::DataFolder;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// Updates a second: one every 10 ms.
constexpr int kUpdatesPerSecond = 100;
// The row the first level sods, planted in every column as the level's scripted player keeps it.
constexpr int kSoddedRow = 2;
constexpr int kColumns = 9;
constexpr int kMidFightUpdates = 3000;
constexpr double kMostFills = 6.0;
constexpr double kMostFillsBusy = 4.0;

// Time moves only when the bench moves it; the program's sleeps move it and return at once.
class BenchClock final : public Vorla::ClockSource
{
public:
	BenchClock() { Vorla::SetClockSource(this); }
	~BenchClock() override { Vorla::SetClockSource(nullptr); }
	BenchClock(const BenchClock&) = delete;
	BenchClock& operator=(const BenchClock&) = delete;
	void Advance(uint32_t theMilliseconds) { mMicroseconds += uint64_t(theMilliseconds) * 1000; }
	uint32_t GetTicks() override { return uint32_t(mMicroseconds / 1000); }
	uint64_t GetPerformanceCounter() override { return mMicroseconds; }
	uint64_t GetPerformanceFrequency() override { return 1000000; }
	void Delay(uint32_t theMilliseconds) override { Advance(theMilliseconds); }

private:
	uint64_t mMicroseconds = 1000 * 1000;
};

class FrameApp : public TarvonBench::BenchApp
{
public:
	// The whole screen drawn and presented, as the main loop draws a frame.
	void DrawFrame()
	{
		mWidgetManager->MarkAllDirty();
		mDrawing = true;
		mWidgetManager->DrawScreen();
		mDrawing = false;
		mGLInterface->Redraw(nullptr);
	}
	// One game update with the clock 10 ms on, as the main loop runs it, without a draw.
	void UpdateOnce(BenchClock& theClock)
	{
		theClock.Advance(1000 / kUpdatesPerSecond);
		ProcessSafeDeleteList();
		UpdateFrames();
		ProcessSafeDeleteList();
	}
};

// One scene's row of the table.
struct SceneRow
{
	std::string mName;
	double mBound = kMostFills;
	double mFrameMs = 0;
	double mFillMs = 0;
	double mFills = 0;
	Vorla::FrameCounts mCounts;
	bool mReached = false;
};

class FrameCostRun
{
public:
	BenchClock mClock;
	DataFolder mData;
	std::unique_ptr<FrameApp> mApp;
	std::unique_ptr<Vorla::MemoryImage> mFill;
	std::vector<SceneRow> mRows;

	bool Start()
	{
		if (!mData.Make("framecost"))
			return false;
		mApp = std::make_unique<FrameApp>();
		if (!TarvonBench::InitGameOnData(*mApp, mData))
			return Fail("the game did not start");
		MakeFillImage();
		return MakePlayer();
	}

	// Main-loop steps, each 10 ms on, until theDone holds; false naming theWhat after theMaxSteps.
	bool StepUntil(const std::function<bool()>& theDone, int theMaxSteps, const char* theWhat)
	{
		for (int i = 0; i < theMaxSteps && !theDone(); i++)
		{
			mClock.Advance(1000 / kUpdatesPerSecond);
			if (!mApp->UpdateAppStep(nullptr))
				return Fail(theWhat);
		}
		return theDone() || Fail(theWhat);
	}

	// Game updates without draws until theDone holds; false naming theWhat after theMaxUpdates.
	bool UpdateUntil(const std::function<bool()>& theDone, int theMaxUpdates, const char* theWhat)
	{
		for (int i = 0; i < theMaxUpdates && !theDone(); i++)
			mApp->UpdateOnce(mClock);
		return theDone() || Fail(theWhat);
	}

	void Updates(int theCount)
	{
		for (int i = 0; i < theCount; i++)
			mApp->UpdateOnce(mClock);
	}

	// The frame of the scene against the full-window quad, with the meter's counts of one frame
	// drawn after a first one, which makes the textures the scene's pictures need.
	void Measure(benchmark::State& theState, SceneRow& theRow)
	{
		mApp->DrawFrame();
		Vorla::gFrameMeter.mOn = true;
		mApp->DrawFrame();
		theRow.mCounts = Vorla::gFrameMeter.mLast;
		Vorla::gFrameMeter.mOn = false;
		theRow.mFills = TarvonBench::TimeAgainstBaseline(
			theState, "frame_ms", "fill_ms",
			[&]
			{
				mApp->DrawFrame();
				Finish();
			},
			[&]
			{
				DrawFillQuad();
				Finish();
			});
		theRow.mFrameMs = theState.counters["frame_ms"];
		theRow.mFillMs = theState.counters["fill_ms"];
		theRow.mReached = true;
		theState.counters["draw_calls"] = theRow.mCounts.mDrawCalls;
		theState.counters["covered_fills"] = theRow.mCounts.mCoveredPixels / double(kWidth * kHeight);
	}

	static bool Fail(const char* theWhat)
	{
		std::fprintf(stderr, "frame cost: %s\n", theWhat);
		return false;
	}

private:
	// A returning player who has finished the adventure, so the menu shows the trophy, and who
	// plays level 1 again.
	bool MakePlayer()
	{
		PlayerInfo* aPlayer = mApp->profileMgr != nullptr ? mApp->profileMgr->AddProfile("Bench") : nullptr;
		if (aPlayer == nullptr)
			return Fail("no player");
		aPlayer->level = 1;
		aPlayer->finishedAdventure = 1;
		if (!mApp->profileMgr->Save() || !aPlayer->SaveDetails())
			return Fail("the player was not written");
		mApp->playerInfo = aPlayer;
		mApp->RegistryWriteString("CurUser", "Bench");
		return true;
	}

	// Half-transparent grey over the whole window, so the quad is sampled and blended everywhere.
	void MakeFillImage()
	{
		mFill = std::make_unique<Vorla::MemoryImage>();
		mFill->Create(kWidth, kHeight);
		uint32_t* aBits = mFill->GetBits();
		for (int i = 0; i < kWidth * kHeight; i++)
			aBits[i] = 0x80808080u;
		mFill->mHasAlpha = true;
		mFill->BitsChanged();
	}

	void DrawFillQuad()
	{
		Vorla::Graphics g(mApp->mGLInterface->GetScreenImage());
		g.DrawImage(mFill.get(), 0, 0);
		mApp->mGLInterface->Redraw(nullptr);
	}

	static void Finish()
	{
		if (Vorla::gGL.Finish != nullptr)
			Vorla::gGL.Finish();
	}
};

FrameCostRun* gRun = nullptr;

// The scenes in the order the bench reaches them; each steps the game on from the one before.
bool ReachTitle(FrameCostRun& r)
{
	if (!r.StepUntil([&] { return r.mApp->mLoadingThreadStarted.load(); }, 2000, "the loading thread"))
		return false;
	r.mApp->WaitForLoadingThread();
	return r.StepUntil([&] { return r.mApp->titleScreen != nullptr && r.mApp->titleScreen->loadingComplete; }, 2000,
		"the title screen's notice of the loaded game");
}

// What the title screen's click does once loading is complete, then a minute of the menu.
bool ReachMenu(FrameCostRun& r)
{
	r.mApp->LoadingCompleted();
	if (!r.StepUntil([&] { return r.mApp->gameSelector != nullptr; }, 2000, "the main menu"))
		return false;
	r.Updates(60 * kUpdatesPerSecond);
	return true;
}

// Level 1 for a player who has finished the adventure opens with the seed chooser.
bool ReachSeedChooser(FrameCostRun& r)
{
	r.mApp->PreNewGame(GAME_MODE_ADVENTURE, false);
	return r.UpdateUntil(
		[&]
		{
			// Zuzo's talk before the chooser holds it until clicked away.
			if (r.mApp->crazyZuzoMessageIndex != -1 && r.mApp->board != nullptr)
				r.mApp->board->cutScene->MouseDown(400, 300);
			SeedChooserScreen* aChooser = r.mApp->seedChooserScreen;
			return aChooser != nullptr && aChooser->mMouseVisible && aChooser->mY == 0 &&
				aChooser->chooserState == CHOOSER_STATE_CHOOSING;
		},
		5000, "the seed chooser");
}

// Seeds chosen until the bank is full, sunflower second so no warning waits for an answer; the
// level started, the sodded row planted in every column as the level's scripted player keeps
// it, and the fight run on.
bool ReachLevelOne(FrameCostRun& r)
{
	SeedChooserScreen* aChooser = r.mApp->seedChooserScreen;
	const int aBankSize = r.mApp->board->seedBank->numPackets;
	for (SeedType aSeed : { PEASHOOTER, SUNFLOWER, CHERRY_BOMB, WALL_NUT, POTATO_MINE, SNOW_PEA, CHOMPER, REPEATER })
	{
		if (aChooser->seedsInBank >= aBankSize)
			break;
		aChooser->ClickedSeedInChooser(aChooser->chosenSeeds[aSeed]);
		if (!r.UpdateUntil([&] { return aChooser->seedsInFlight == 0; }, 500, "the packet in the bank"))
			return false;
	}
	aChooser->OnStartButton();
	if (!r.UpdateUntil([&] { return r.mApp->gameScene == APP_SCENE_PLAYING; }, 5000, "level 1 in play"))
		return false;
	for (int aColumn = 0; aColumn < kColumns; aColumn++)
		r.mApp->board->AddPlant(aColumn, kSoddedRow, PEASHOOTER, SEED_NONE);
	r.Updates(kMidFightUpdates);
	return (r.mApp->board != nullptr && r.mApp->gameScene == APP_SCENE_PLAYING) || FrameCostRun::Fail("level 1 ended");
}

bool ReachGameOver(FrameCostRun& r)
{
	Ririra* aFirst = nullptr;
	for (Ririra& aRirira : r.mApp->board->zombies)
	{
		aFirst = &aRirira;
		break;
	}
	r.mApp->board->RirirasWon(aFirst);
	return r.UpdateUntil([&] { return r.mApp->GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr; }, 5000,
		"the game-over dialog");
}

bool ReachAward(FrameCostRun& r)
{
	r.mApp->KillDialog(VOVE_DIALOG_GAME_OVER);
	r.mApp->KillBoard();
	r.mApp->ShowAwardScreen(AWARD_TYPE_LEVEL, false);
	return r.StepUntil([&] { return r.mApp->awardScreen != nullptr; }, 100, "the award screen") &&
		(r.Updates(2 * kUpdatesPerSecond), true);
}

struct Scene
{
	const char* mName;
	bool (*mReach)(FrameCostRun&);
	double mBound;
};

constexpr Scene kScenes[] = {
	{ "title", &ReachTitle, kMostFills },
	{ "main_menu", &ReachMenu, kMostFillsBusy },
	{ "seed_chooser", &ReachSeedChooser, kMostFills },
	{ "level_1", &ReachLevelOne, kMostFillsBusy },
	{ "game_over", &ReachGameOver, kMostFills },
	{ "award", &ReachAward, kMostFills },
};

// Scenes are reached in order: once one fails, the later ones are skipped.
bool gLost = false;

void BM_Scene(benchmark::State& theState)
{
	const Scene& aScene = kScenes[theState.range(0)];
	SceneRow& aRow = gRun->mRows[size_t(theState.range(0))];
	if (gLost || !aScene.mReach(*gRun))
	{
		gLost = true;
		theState.SkipWithError("scene not reached");
		for (auto _ : theState)
		{
		}
		return;
	}
	gRun->Measure(theState, aRow);
}

int PrintTable(const std::vector<SceneRow>& theRows)
{
	int aResult = 0;
	std::printf("\n%-13s %9s %8s %7s %6s %9s %12s %8s %7s\n", "scene", "frame ms", "fill ms", "fills", "calls",
		"triangles", "covered px", "covered", "uploads");
	for (const SceneRow& aRow : theRows)
	{
		if (!aRow.mReached)
		{
			std::printf("%-13s not reached\n", aRow.mName.c_str());
			aResult = 1;
			continue;
		}
		const bool anAbove = aRow.mFills > aRow.mBound;
		std::printf("%-13s %9.3f %8.3f %7.2f %6u %9llu %12.0f %8.2f %7u%s\n", aRow.mName.c_str(), aRow.mFrameMs,
			aRow.mFillMs, aRow.mFills, aRow.mCounts.mDrawCalls, (unsigned long long)aRow.mCounts.mTriangles,
			aRow.mCounts.mCoveredPixels, aRow.mCounts.mCoveredPixels / double(kWidth * kHeight),
			aRow.mCounts.mUploads, anAbove ? "  ABOVE" : "");
		if (anAbove)
			aResult = 1;
	}
	return aResult;
}

} // namespace

int main(int argc, char** argv)
{
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	int aResult = 2;
	{
		FrameCostRun aRun;
		gRun = &aRun;
		if (aRun.Start())
		{
			for (const Scene& aScene : kScenes)
			{
				SceneRow aRow;
				aRow.mName = aScene.mName;
				aRow.mBound = aScene.mBound;
				aRun.mRows.push_back(aRow);
			}
			for (size_t i = 0; i < std::size(kScenes); i++)
				benchmark::RegisterBenchmark(kScenes[i].mName, BM_Scene)
					->Arg(int64_t(i))
					->Iterations(40)
					->UseRealTime()
					->Unit(benchmark::kMillisecond);
			benchmark::Initialize(&argc, argv);
			if (!benchmark::ReportUnrecognizedArguments(argc, argv))
			{
				benchmark::RunSpecifiedBenchmarks();
				benchmark::Shutdown();
				aResult = PrintTable(aRun.mRows);
			}
		}
		if (aRun.mApp != nullptr)
			aRun.mApp->Shutdown();
		aRun.mFill.reset();
		aRun.mApp.reset();
		gRun = nullptr;
	}
	SDL_Quit();
	return aResult;
}
