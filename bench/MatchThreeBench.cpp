// Cost of a match-three settle: the twist mode in play with its 40 gems at rest and the first
// wave held back. The measured step is one board update after the mode's state is set to falling,
// so the whole settle runs (remove, fall, refill with its move tests, the stuck test) with
// nothing to remove; in the twist mode every move test looks up the four plants of each square
// in the plant pool. The baseline is the same update at rest. Before each step, outside the
// timing, the state is put back at rest. The program fails when the settle step costs more than
// twice the resting one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <SDL.h>

#include "bench/BenchGameData.h"
#include "bench/RatioBench.h"
#include "framework/ResourceManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"

namespace
{

constexpr double kBound = 2.0;
constexpr int kSettleCap = 3000;

TarvonBench::BenchApp* gApp = nullptr;
double gRatio = 0;

int LiveGems(Board& theBoard)
{
	int aCount = 0;
	for (Plant& aPlant : theBoard.plants)
		aCount += aPlant.dead ? 0 : 1;
	return aCount;
}

// At rest, the hint far off and the zombies' first wave held back.
void AtRest(Board& theBoard)
{
	Challenge& aChallenge = *theBoard.challenge;
	aChallenge.state = CHALLENGE_STATE_NORMAL;
	aChallenge.stateCounter = 1500;
	theBoard.ririraCountDown = 100000;
	theBoard.ririraCountDownStart = 100000;
}

void Step(Board& theBoard)
{
	theBoard.ProcessDeleteQueue();
	theBoard.Update();
}

void BM_MatchThreeSettle(benchmark::State& theState)
{
	Board& aBoard = *gApp->board;
	gRatio = TarvonBench::TimeAgainstBaselineWithSetUp(
		theState, "settle_ms", "rest_ms", [&] { AtRest(aBoard); },
		[&]
		{
			aBoard.challenge->state = CHALLENGE_STATE_DADERODER_FALLING;
			Step(aBoard);
		},
		[&] { Step(aBoard); });
	if (gApp->gameScene != APP_SCENE_PLAYING)
		theState.SkipWithError("the level left play");
	if (LiveGems(aBoard) != 40)
		theState.SkipWithError("the settle changed the gems");
}

bool StartMatchThree(TarvonBench::BenchApp& theApp, const TarvonBench::DataFolder& theData)
{
	if (!TarvonBench::StartGameOnData(theApp, theData, { "LoadingSounds" }))
		return false;
	PlayerInfo* aPlayer = theApp.profileMgr->AddProfile("Bench");
	aPlayer->level = 3;
	aPlayer->finishedAdventure = 1;
	theApp.playerInfo = aPlayer;
	theApp.PreNewGame(GAME_MODE_DADERODER_TWIST, false);
	if (theApp.board == nullptr)
		return false;
	theApp.StartPlaying();
	theApp.muteGameSounds = true;
	// The start gems fall in; the settle ends at rest.
	Board& aBoard = *theApp.board;
	for (int i = 0; i < kSettleCap && aBoard.challenge->state != CHALLENGE_STATE_NORMAL; i++)
	{
		aBoard.ririraCountDown = 100000;
		Step(aBoard);
	}
	AtRest(aBoard);
	return theApp.gameScene == APP_SCENE_PLAYING && LiveGems(aBoard) == 40;
}

} // namespace

int main(int argc, char** argv)
{
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	TarvonBench::DataFolder aData;
	if (!aData.Make("matchthree"))
		return 2;
	int aResult = 0;
	{
		auto anApp = std::make_unique<TarvonBench::BenchApp>();
		gApp = anApp.get();
		if (!StartMatchThree(*anApp, aData))
		{
			std::fprintf(stderr, "the twist board did not come to rest with its 40 gems\n");
			return 2;
		}
		aResult = TarvonBench::RunRatioProgram(argc, argv, "match_three_settle", BM_MatchThreeSettle, gRatio,
			"settle step over resting step", kBound);
		anApp->Shutdown();
		anApp.reset();
		gApp = nullptr;
		SDL_Quit();
	}
	return aResult;
}
