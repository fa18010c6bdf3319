// Speed of the credits movie's step: the game started on the stand-in set it writes into a
// temporary folder (offscreen window, dummy audio) with everything the loading thread loads, the
// credits screen at frame 200 of the second part, where the fog, the dancers and the undead
// are live. One movie step against the three updates it is built around (the movie, the effect
// system and the pool) called directly in the same run, each from the same frame. The program
// prints both times and their ratio and exits with 1 above 1.3.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/BenchGameData.h"
#include "bench/RatioBench.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "framework/ResourceManager.h"
#include "game/PoolEffect.h"
#include "game/Resources.h"
#include "game/widget/CreditScreen.h"

namespace
{

using TarvonBench::BenchApp;
using TarvonBench::DataFolder;

constexpr double kMostSlowDown = 1.3;

class Scene
{
public:
	bool Start(const DataFolder& theData)
	{
		if (!TarvonBench::InitGameOnData(mApp, theData))
			return false;
		// The loading thread's work, on this thread.
		mApp.LoadingThreadProc();
		if (mApp.poolEffect == nullptr)
			return false;
		mApp.muteGameSounds = true;
		mScreen = std::make_unique<CreditScreen>(&mApp);
		mScreen->PreLoadCredits();
		mScreen->PlayReanim(1);
		// From before the fog starts, so that it is made on the way to frame 200.
		mScreen->JumpToFrame(CREDITS_PHASE_MAIN2, 186.0f);
		Reanimation* aMovie = mScreen->Movie();
		if (aMovie == nullptr)
			return false;
		while (aMovie->animTime < 200.0f / float(aMovie->frameCount - 1))
			mScreen->UpdateMovie();
		mTime = aMovie->animTime;
		return mScreen->fogParticleId != 0;
	}

	// Back to the same frame before each timed step.
	void Rewind()
	{
		Reanimation* aMovie = mScreen->Movie();
		aMovie->animTime = mTime;
		aMovie->lastFrameTime = mTime;
	}

	void MovieStep() { mScreen->UpdateMovie(); }

	void BaselineStep()
	{
		mScreen->Movie()->Update();
		mApp.effectSystem->Update();
		mApp.poolEffect->PoolEffectUpdate();
	}

	~Scene()
	{
		mScreen.reset();
	}

	BenchApp mApp;
	std::unique_ptr<CreditScreen> mScreen;
	float mTime = 0.0f;
};

Scene* gScene = nullptr;
double gRatio = 0;

void BM_CreditsMovieAgainstBaseline(benchmark::State& theState)
{
	gRatio = TarvonBench::TimeAgainstBaselineWithSetUp(
		theState, "movie_step_ms", "baseline_step_ms", [] { gScene->Rewind(); }, [] { gScene->MovieStep(); },
		[] { gScene->BaselineStep(); });
}

} // namespace

int main(int argc, char** argv)
{
	return TarvonBench::RunSceneRatioProgram(argc, argv, "credits", "the credits movie", gScene,
		"credits_movie_against_baseline", BM_CreditsMovieAgainstBaseline, gRatio, "credits movie step / baseline step",
		kMostSlowDown);
}
