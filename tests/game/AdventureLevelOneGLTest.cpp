// The first adventure level played end to end and replayed from its demo. A scripted player
// drives the real game on the stand-in set through its own main loop, reading the application
// between steps and pushing platform events: title, new player, Easy chosen in the options, the
// adventure tablet, the intro presentation and the level's intro, the lesson's two plantings,
// every sun and coin collected, peashooters kept in every cell of the sodded row, the award
// clicked; then the award screen, the second level and back to the menu. The run is recorded
// with "-record" and played back twice in-process and once by the program itself; every playback
// must reach the same board at the same update and take the same route.
// NOTE: each in-process run has a process of its own (GL state lingers between contexts), and
// reports what it saw through a small text file.
#include "game/VoveApp.h"

#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "framework/Widget.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/GameButton.h"
#include "tests/game/BoardStateHash.h"
#include "tests/game/ProgramRunTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/FileContents.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

// The sodded row of the first level and the columns the player keeps planted, leftmost first.
// NOTE: the level's first plain zombie arrives as the boss, which can be hurt only while its head
// is down and drops ever stronger zombies into the one row; five peashooters lose to it, a full
// row on Easy (its timers at half speed) brings it down in its first or second head-down.
constexpr int kRow = 2;
constexpr int kColumns = 9;
// A generous bound on the main-loop steps of the level itself.
constexpr int kMaxPlaySteps = 120000;
// A wave whose start is a checkpoint on the way: the lesson and the first wave are behind.
constexpr int kCheckpointWave = 2;
#ifndef TARVON_PLAYBACK_SKIP_WAITS
// The program's replay of the demo keeps real time for its first stretch, the title and the
// menus; the rest runs without the waits.
constexpr long kRealTimeMs = 15000;
#endif

// What one run saw.
struct RunRecord
{
	// Empty when the run got as far as it should.
	std::string mFailure;
	// The update at which level 1's board first reported its level complete (0: never), and the
	// board's state then.
	uint32_t mCompleteUpdate = 0;
	uint64_t mCompleteHash = 0;
	// The same at the update in which the checkpoint's wave started.
	uint32_t mCheckpointUpdate = 0;
	uint64_t mCheckpointHash = 0;
	// The boss of the first wave: its health when first seen, its lowest, whether it was gone when
	// the level completed.
	int mBossStartHealth = -1;
	int mBossLowestHealth = INT_MAX;
	bool mBossDied = false;
	// The most live particle systems, emitters, particles, reanimations and attachments the
	// effect system held at once during level 1.
	uint32_t mPeakEffects[5] = {};
	// Every change of scene, mode and board level, as "scene mode level" at its update.
	std::vector<std::string> mRoute;
	uint32_t mFinalUpdates = 0;
};

std::string Serialize(const RunRecord& theRecord)
{
	std::ostringstream anOut;
	anOut << "complete " << theRecord.mCompleteUpdate << " " << theRecord.mCompleteHash << "\n";
	anOut << "checkpoint " << theRecord.mCheckpointUpdate << " " << theRecord.mCheckpointHash << "\n";
	anOut << "boss " << theRecord.mBossStartHealth << " " << theRecord.mBossLowestHealth << " "
		  << theRecord.mBossDied << "\n";
	anOut << "final " << theRecord.mFinalUpdates << "\n";
	anOut << "effects";
	for (uint32_t aPeak : theRecord.mPeakEffects)
		anOut << " " << aPeak;
	anOut << "\n";
	for (const std::string& aStep : theRecord.mRoute)
		anOut << "route " << aStep << "\n";
	// Last, as it may hold anything.
	anOut << "failure " << theRecord.mFailure << "\n";
	return anOut.str();
}

RunRecord Deserialize(const std::string& theText)
{
	RunRecord aRecord;
	std::istringstream anIn(theText);
	std::string aKey;
	while (anIn >> aKey)
	{
		if (aKey == "complete")
			anIn >> aRecord.mCompleteUpdate >> aRecord.mCompleteHash;
		else if (aKey == "checkpoint")
			anIn >> aRecord.mCheckpointUpdate >> aRecord.mCheckpointHash;
		else if (aKey == "boss")
			anIn >> aRecord.mBossStartHealth >> aRecord.mBossLowestHealth >> aRecord.mBossDied;
		else if (aKey == "final")
			anIn >> aRecord.mFinalUpdates;
		else if (aKey == "effects")
		{
			for (uint32_t& aPeak : aRecord.mPeakEffects)
				anIn >> aPeak;
		}
		else if (aKey == "route")
		{
			std::string aLine;
			std::getline(anIn >> std::ws, aLine);
			aRecord.mRoute.push_back(aLine);
		}
		else if (aKey == "failure")
		{
			std::string aRest((std::istreambuf_iterator<char>(anIn)), std::istreambuf_iterator<char>());
			while (!aRest.empty() && aRest.front() == ' ')
				aRest.erase(0, 1);
			while (!aRest.empty() && aRest.back() == '\n')
				aRest.pop_back();
			aRecord.mFailure = aRest;
		}
	}
	return aRecord;
}

// A widget of no size that stays in front of every other, so that it is updated after the board
// in each game update and sees the update in which the board completes its level (the
// application finishes the level at the end of that update). It reads, and changes nothing.
class RunProbe : public Vorla::Widget
{
public:
	RunRecord& mRecord;
	std::string mLastPlace;
	bool mBossSeen = false;

	explicit RunProbe(RunRecord& theRecord) : mRecord(theRecord) { mZOrder = INT_MAX; }

	void Update() override
	{
		VoveApp* anApp = gVoveApp;
		Board* aBoard = anApp->board;
		const std::string aPlace = std::to_string(anApp->gameScene) + " " + std::to_string(anApp->gameMode) + " " +
			std::to_string(aBoard != nullptr ? aBoard->level : -1);
		if (aPlace != mLastPlace)
		{
			mLastPlace = aPlace;
			mRecord.mRoute.push_back(aPlace + " @" + std::to_string(anApp->mUpdateCount));
		}
		if (aBoard == nullptr || anApp->gameMode != GAME_MODE_ADVENTURE || aBoard->level != 1)
			return;
		WatchBoss(*aBoard);
		WatchEffects();
		if (aBoard->currentWave == kCheckpointWave && mRecord.mCheckpointUpdate == 0)
		{
			mRecord.mCheckpointUpdate = anApp->mUpdateCount;
			mRecord.mCheckpointHash = BoardStateHash(*aBoard);
		}
		if (aBoard->levelComplete && mRecord.mCompleteUpdate == 0)
		{
			mRecord.mCompleteUpdate = anApp->mUpdateCount;
			mRecord.mCompleteHash = BoardStateHash(*aBoard);
			mRecord.mBossDied = BossGone(*aBoard);
		}
	}

private:
	void WatchEffects()
	{
		const EffectSystem* aSystem = gEffectSystem;
		if (aSystem == nullptr)
			return;
		const uint32_t aLive[5] = { aSystem->particleHolder->particleSystems.size, aSystem->particleHolder->emitters.size,
			aSystem->particleHolder->particles.size, aSystem->reanimationHolder->reanimations.size,
			aSystem->attachmentHolder->attachments.size };
		for (int i = 0; i < 5; i++)
			mRecord.mPeakEffects[i] = std::max(mRecord.mPeakEffects[i], aLive[i]);
	}

	void WatchBoss(Board& theBoard)
	{
		for (Ririra& aRirira : theBoard.zombies)
		{
			// The intro's street shows a boss of its own, not the one fought.
			if (aRirira.ririraType != BOSS || !aRirira.IsOnBoard())
				continue;
			if (!mBossSeen)
				mRecord.mBossStartHealth = aRirira.bodyHealth;
			mBossSeen = true;
			mRecord.mBossLowestHealth = std::min(mRecord.mBossLowestHealth, aRirira.bodyHealth);
		}
	}

	// At the level's end: the boss was there and is gone.
	bool BossGone(Board& theBoard)
	{
		for (Ririra& aRirira : theBoard.zombies)
			if (aRirira.ririraType == BOSS && aRirira.IsOnBoard() && !aRirira.dead && aRirira.bodyHealth > 0)
				return false;
		return mBossSeen;
	}
};

class AdventureLevelOneGLTest : public WholeGameTest
{
protected:
	// Starts theRun in a child process, which reports through a file named after the run.
	pid_t StartChild(const std::string& theName, const std::function<void(RunRecord&)>& theRun)
	{
		std::fflush(nullptr);
		const pid_t aChild = fork();
		if (aChild == 0)
		{
			RunRecord aRecord;
			theRun(aRecord);
			std::ofstream(mTemp.File(theName + ".run")) << Serialize(aRecord);
			std::fflush(nullptr);
			_exit(0);
		}
		return aChild;
	}

	// Waits for the child and returns what it reported. NOTE: a child that wrote its report and
	// then ended otherwise than with status 0 failed too: the sanitizers end it with their own
	// status on a report they make at its exit.
	RunRecord CollectChild(const std::string& theName, pid_t theChild)
	{
		int aStatus = 0;
		std::string anEnd = "could not be waited for";
		bool aClean = false;
		if (waitpid(theChild, &aStatus, 0) == theChild)
		{
			aClean = WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 0;
			anEnd = WIFEXITED(aStatus) ? "ended with status " + std::to_string(WEXITSTATUS(aStatus))
									   : "ended by signal " + std::to_string(WTERMSIG(aStatus));
		}
		std::string aText;
		if (!ReadWholeFile(mTemp.File(theName + ".run"), &aText))
		{
			RunRecord aRecord;
			aRecord.mFailure = theName + ": the run's process " + anEnd + " without a report";
			return aRecord;
		}
		RunRecord aRecord = Deserialize(aText);
		if (!aClean)
			aRecord.mFailure += (aRecord.mFailure.empty() ? "" : "; ") + theName + ": the run's process " + anEnd;
		return aRecord;
	}

	// The game made with theArgs and a fresh save folder, initialised, with the probe in front.
	void StartRun(const std::vector<std::string>& theArgs, const std::string& theSaveDir, RunRecord& theRecord)
	{
		mSaveDir = theSaveDir;
		MakeApp(theArgs);
		mApp->Init();
		mProbe = std::make_unique<RunProbe>(theRecord);
		mApp->mWidgetManager->AddWidget(mProbe.get());
	}

	// Shuts the game down through its window: the demo's close when recording, then the file.
	void EndRun(RunRecord& theRecord)
	{
		SDL_Event aQuit = {};
		aQuit.type = SDL_QUIT;
		SDL_PushEvent(&aQuit);
		for (int aStep = 0; aStep < 2000 && !mApp->mShutdown; aStep++)
		{
			mClock.Advance(10);
			if (!mApp->UpdateAppStep(nullptr))
				break;
		}
		if (!mApp->mShutdown && theRecord.mFailure.empty())
			theRecord.mFailure = "the game did not close";
		Finish(theRecord);
	}

	void Finish(RunRecord& theRecord)
	{
		theRecord.mFinalUpdates = mApp->mUpdateCount;
		mApp->mWidgetManager->RemoveWidget(mProbe.get());
		mApp.reset();
		mProbe.reset();
		SDL_Quit();
	}

	// A press and release, taken by the main loop before the clock moves on.
	void Click(int x, int y)
	{
		PushClick(x, y);
		for (int i = 0; i < 10 && SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; i++)
			mApp->UpdateAppStep(nullptr);
	}

	// The first coin or sun to pick up, if any.
	static Coin* CoinToCollect(Board& theBoard)
	{
		for (Coin& aCoin : theBoard.coins)
			if (!aCoin.dead && !aCoin.isBeingCollected && aCoin.coinType != COIN_USABLE_SEEDS)
				return &aCoin;
		return nullptr;
	}

	// The leftmost free cell of the player's columns, -1 when all hold a plant.
	static int FreeColumn(Board& theBoard)
	{
		for (int aCol = 0; aCol < kColumns; aCol++)
			if (theBoard.GetTopPlantAt(aCol, kRow, PICK_ANY) == nullptr &&
				theBoard.CanPlantAt(aCol, kRow, PEASHOOTER) == PLANTING_OK)
				return aCol;
		return -1;
	}

	// One look at the board: a coin to pick up, else a peashooter to plant when it can.
	void Act(Board& theBoard)
	{
		if (Coin* aCoin = CoinToCollect(theBoard))
		{
			Click(theBoard.mX + static_cast<int>(aCoin->posX) + aCoin->width / 2,
				theBoard.mY + static_cast<int>(aCoin->posY) + aCoin->height / 2);
			return;
		}
		const SeedPacket& aPacket = theBoard.seedBank->seedPackets[0];
		if (aPacket.packetType != PEASHOOTER || !aPacket.active || theBoard.sunMoney < Plant::GetCost(PEASHOOTER, SEED_NONE))
			return;
		if (theBoard.cursorObject != nullptr && theBoard.cursorObject->cursorType != HELD_NOTHING)
			return;
		const int aCol = FreeColumn(theBoard);
		if (aCol < 0)
			return;
		Click(theBoard.seedBank->x + aPacket.x + 25, theBoard.seedBank->y + aPacket.y + 35);
		Click(theBoard.GridToPixelX(aCol, kRow) + 40, theBoard.GridToPixelY(aCol, kRow) + 50);
	}

	// The level played until the award screen shows.
	testing::AssertionResult PlayLevelOne()
	{
		for (int aStep = 0; aStep < kMaxPlaySteps; aStep++)
		{
			if (mApp->awardScreen != nullptr)
				return testing::AssertionSuccess();
			Board* aBoard = mApp->board;
			if (aBoard == nullptr)
				return testing::AssertionFailure() << "the board went without an award screen, scene "
												   << mApp->gameScene;
			if (mApp->gameScene == APP_SCENE_RIRIRAS_WON)
				return testing::AssertionFailure() << "the zombies won at update " << mApp->mUpdateCount << " in wave "
												   << aBoard->currentWave << " of " << aBoard->numWaves << ", "
												   << Zombies(*aBoard);
			if (aStep % 5 == 0 && mApp->gameScene == APP_SCENE_PLAYING && mApp->GetDialogCount() == 0)
				Act(*aBoard);
			mClock.Advance(10);
			if (!mApp->UpdateAppStep(nullptr))
				return testing::AssertionFailure() << "the main loop ended during the level";
		}
		return testing::AssertionFailure() << "no award screen after " << kMaxPlaySteps << " steps";
	}

	// The scripted player's whole run, recorded; a failed step ends it with its reason.
	void RecordRun(const std::string& theDemo, RunRecord& theRecord)
	{
		StartRun({ "-record", theDemo }, mTemp.File("save-record"), theRecord);
		// The player reads the game, not the screen: every frame is drawn at its step, and none is
		// rasterized.
		UnrasterizedFrames aNoRaster;
		auto aFail = [&](const testing::AssertionResult& theResult) {
			theRecord.mFailure = theResult.message();
			EndRun(theRecord);
		};
		if (auto r = ReachMainMenu(); !r)
			return aFail(r);
		if (auto r = CreatePlayer("Ann"); !r)
			return aFail(r);
		if (auto r = RunUpdates(20); !r)
			return aFail(r);
		if (auto r = ChooseDifficulty(kEasy); !r)
			return aFail(r);
		if (auto r = ClickAdventureTablet(); !r)
			return aFail(r);
		// The intro presentation, then level 1's own intro, up to play.
		if (auto r = StepUntil([&] { return mApp->board != nullptr && mApp->gameMode == GAME_MODE_INTRO; }, 1500,
				"the intro presentation");
			!r)
			return aFail(r);
		if (auto r = StepUntil(
				[&] {
					return mApp->gameMode == GAME_MODE_ADVENTURE && mApp->board != nullptr &&
						mApp->gameScene == APP_SCENE_PLAYING;
				},
				10000, "the first level in play");
			!r)
			return aFail(r);
		if (auto r = PlayLevelOne(); !r)
			return aFail(r);
		if (auto r = CheckAwardScreen(); !r)
			return aFail(r);
		PushKey(SDLK_SPACE, SDL_SCANCODE_SPACE);
		if (auto r = StepUntil(
				[&] {
					return mApp->board != nullptr && mApp->board->level == 2 &&
						mApp->gameScene == APP_SCENE_LEVEL_INTRO;
				},
				200, "level 2 after Space");
			!r)
			return aFail(r);
		if (auto r = StepUntil([&] { return mApp->gameScene == APP_SCENE_PLAYING; }, 10000, "level 2 in play"); !r)
			return aFail(r);
		if (auto r = LeaveBoardToMainMenu(); !r)
			return aFail(r);
		EndRun(theRecord);
	}

	testing::AssertionResult CheckAwardScreen()
	{
		AwardScreen* aScreen = mApp->awardScreen;
		if (mApp->gameScene != APP_SCENE_AWARD_SCREEN || aScreen->awardType != AWARD_TYPE_LEVEL)
			return testing::AssertionFailure() << "award screen of type " << aScreen->awardType << " in scene "
											   << mApp->gameScene;
		if (aScreen->continueButton->label != TarvStringTranslate("[NEXT_LEVEL_BUTTON]"))
			return testing::AssertionFailure() << "the continue button reads " << aScreen->continueButton->label;
		if (!aScreen->mainMenuButton->hidden)
			return testing::AssertionFailure() << "the main-menu button shows";
		if (mApp->GetAwardSeedForLevel(mApp->playerInfo->level - 1) != SUNFLOWER)
			return testing::AssertionFailure() << "the packet shown is not the sunflower's";
		return testing::AssertionSuccess();
	}

	// A playback in-process: the demo drives the game until it closes.
	void PlayBack(const std::string& theDemo, const std::string& theSaveDir, RunRecord& theRecord)
	{
		StartRun({ "-play", theDemo }, theSaveDir, theRecord);
		// The demo alone drives the game, so the frames drawn are only a cost here: the program's
		// own playback draws them all. The frames still drawn reach no rasterizer. The multiplier
		// goes back before the game ends.
		std::optional<FewerDrawnFrames> aFewerDraws(std::in_place, *mApp);
		std::optional<UnrasterizedFrames> aNoRaster(std::in_place);
		int aStep = 0;
		bool aWaited = false;
		for (; aStep < 400000 && !mApp->mShutdown; aStep++)
		{
			// As in the recording, the loading thread is waited for as soon as it runs.
			if (mApp->mLoadingThreadStarted && !aWaited)
			{
				mApp->WaitForLoadingThread();
				aWaited = true;
			}
			mClock.Advance(10);
			if (!mApp->UpdateAppStep(nullptr))
				break;
		}
		if (!mApp->mShutdown)
			theRecord.mFailure = "the playback did not close after " + std::to_string(aStep) + " steps";
		aNoRaster.reset();
		aFewerDraws.reset();
		Finish(theRecord);
	}

	std::unique_ptr<RunProbe> mProbe;
};

TEST_F(AdventureLevelOneGLTest, AScriptedPlayerPlaysTheFirstLevelAndItsDemoReplaysTheSame)
{
	const std::string aDemo = mTemp.File("level1.dmo");
	const RunRecord aRecorded =
		CollectChild("record", StartChild("record", [&](RunRecord& r) { RecordRun(aDemo, r); }));
	ASSERT_TRUE(fs::exists(aDemo)) << aRecorded.mFailure;
	EXPECT_GT(aRecorded.mFinalUpdates, 0u);

	// The three playbacks run side by side: two in-process, one by the program itself. Where the
	// build asks for it (the sanitizer configuration), the program skips its waits; elsewhere it
	// replays its first stretch in real time and skips the waits of the rest, whose updates are
	// the same. In real time the program draws as often as the processor lets it: with one
	// rasterizer thread it takes one core at most, leaves the other to the other tests, and draws
	// a frame every few updates rather than every other.
	const ScopedEnv aSkipWaits("TARVON_PLAYBACK_SKIP_WAITS", "1");
#ifndef TARVON_PLAYBACK_SKIP_WAITS
	const ScopedEnv aRealTime("TARVON_PLAYBACK_REAL_TIME_MS", std::to_string(kRealTimeMs));
	const ScopedEnv aOneRasterizerThread("LP_NUM_THREADS", "1");
#endif
	const pid_t aFirstChild =
		StartChild("play1", [&](RunRecord& r) { PlayBack(aDemo, mTemp.File("save-play1"), r); });
	const pid_t aSecondChild =
		StartChild("play2", [&](RunRecord& r) { PlayBack(aDemo, mTemp.File("save-play2"), r); });
	const auto aProgramStart = std::chrono::steady_clock::now();
	const ProgramResult aProgram =
		RunProgram("-play '" + aDemo + "' -resdir '" + mResDir + "' -savedir '" + mTemp.File("save-program") + "'",
			400);
	const auto aProgramMs = std::chrono::duration_cast<std::chrono::milliseconds>(
		std::chrono::steady_clock::now() - aProgramStart).count();
#ifndef TARVON_PLAYBACK_SKIP_WAITS
	// The stretch in real time took its time: no update came before the clock reached it.
	EXPECT_GE(aProgramMs, kRealTimeMs);
#else
	(void)aProgramMs;
#endif
	const RunRecord aFirst = CollectChild("play1", aFirstChild);
	const RunRecord aSecond = CollectChild("play2", aSecondChild);
	for (const RunRecord* aPlayed : { &aFirst, &aSecond })
	{
		SCOPED_TRACE(aPlayed == &aFirst ? "first playback" : "second playback");
		EXPECT_EQ(aPlayed->mFailure, "");
		EXPECT_EQ(aPlayed->mCheckpointUpdate, aRecorded.mCheckpointUpdate);
		EXPECT_EQ(aPlayed->mCheckpointHash, aRecorded.mCheckpointHash);
		EXPECT_EQ(aPlayed->mCompleteUpdate, aRecorded.mCompleteUpdate);
		EXPECT_EQ(aPlayed->mCompleteHash, aRecorded.mCompleteHash);
		EXPECT_EQ(aPlayed->mRoute, aRecorded.mRoute);
		EXPECT_EQ(aPlayed->mFinalUpdates, aRecorded.mFinalUpdates);
	}

	EXPECT_EQ(aProgram.mExitCode, 0) << aProgram.mOutput;
	EXPECT_EQ(aProgram.mOutput.find("FATAL"), std::string::npos) << aProgram.mOutput;
	// The playback takes its file results from the demo: it writes no player file, and so no
	// write of one fails.
	EXPECT_EQ(aProgram.mOutput.find("Couldn't write"), std::string::npos) << aProgram.mOutput;
	EXPECT_FALSE(fs::exists(mTemp.File("save-program/userdata/user1.dat")));
	const std::string aCountLine = "Update Count  = " + std::to_string(aRecorded.mFinalUpdates);
	const size_t aFound = aProgram.mOutput.find(aCountLine);
	EXPECT_NE(aFound, std::string::npos) << aCountLine << "\n" << aProgram.mOutput;
	if (aFound != std::string::npos)
	{
		EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(aProgram.mOutput[aFound + aCountLine.size()])));
	}

	// The recorded player won: it passed the checkpoint, reached the award screen and beyond, and
	// the boss lost health to the peas and was gone when the level completed.
	EXPECT_EQ(aRecorded.mFailure, "");
	EXPECT_GT(aRecorded.mCheckpointUpdate, 0u);
	// The first level's boss has the level's 800.
	EXPECT_EQ(aRecorded.mBossStartHealth, 800);
	EXPECT_LT(aRecorded.mBossLowestHealth, aRecorded.mBossStartHealth);
	EXPECT_TRUE(aRecorded.mBossDied);
	EXPECT_GT(aRecorded.mCompleteUpdate, 0u);
	// What ended was freed: a few dozen systems, reanimations and attachments live at once (ended
	// ones left in their pools pile up into the hundreds), and no pool reached its cap.
	const uint32_t* aPeak = aRecorded.mPeakEffects;
	EXPECT_LT(aPeak[0], 100u);
	EXPECT_LT(aPeak[1], static_cast<uint32_t>(TarvParticleHolder::kPoolSize));
	EXPECT_LT(aPeak[2], static_cast<uint32_t>(TarvParticleHolder::kPoolSize));
	EXPECT_LT(aPeak[3], 100u);
	EXPECT_LT(aPeak[4], 50u);
}

} // namespace
} // namespace TarvonTest

