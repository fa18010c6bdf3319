// A long evening of endless survival on the real game: the stand-in set, its window and GL
// renderer, dummy audio and the manual clock. A scripted player keeps a fixed lawn planted,
// picks up every sun and coin and plants again what the zombies take, for an hour of game time.
// Every game minute the pools' live counts, the process's resident memory and its open
// descriptors are noted; at ten points the level is saved and loaded again, and the loaded board
// must play on as the one that was never saved. After its first minute the game runs its updates
// without the main loop's drawing, and draws one frame per game minute, so the run fits CI.
// NOTE: the player does not hold one board for the hour. The first stage's waves bring
// gargantuars, whose imps land as flag zombies among the sunflowers, and ladder zombies; its first
// plain zombie becomes the boss, which drops a zombie at the lawn's middle every few seconds (from
// its fifth minute any kind, pole vaulters, pogos, catapults and zombonis among them), crushes
// rows with its van and takes plants with its bungees, and whose 12,000 health is hurt only while
// its head is lowered. The sun of ten sunflowers hardly pays for more than the sunflowers eaten,
// a repeater per row and the answers to the boss's balls, so each stand is lost after five to
// nine minutes, in the first stage's waves 9 to 16 (seven times in the hour), and "try again"
// starts the endless survival on a new board. The figures list each lost stand; the pools,
// memory, descriptors and saves are checked across all of them.
#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "effects/Trail.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/Music.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/VoveCommon.h"
#include "game/VoveMower.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameSelector.h"
#include "game/widget/StoreScreen.h"
#include "game/widget/VoveDialog.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/game/BoardStateHash.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

// The sanitizers make every update many times slower; their configuration plays a shorter
// evening with the same checks.
#ifdef TARVON_SOAK_SHORT
constexpr int kMinutes = 15;
#else
constexpr int kMinutes = 60;
#endif
constexpr uint32_t kUpdatesPerMinute = 6000;
// The program's first minute of game time, its menus, the seed chooser and the stand's first
// updates, is drawn as the main loop draws it; a drawn update costs some hundred times an undrawn
// one, so the rest of the evening draws one frame per game minute.
constexpr uint32_t kDrawnUpdates = 6000;
// Counts settle once the stage's waves and the planted lawn have filled up.
constexpr int kSettledMinute = 10;
constexpr int kRoundTrips = 10;
constexpr int kRoundTripUpdates = 500;
// The sun the player keeps back while the boss is on the lawn, for the answer to its next ball: a
// coffee bean (75) and a jalapeno (125).
constexpr int kBallReserve = 200;
// The sun a cherry bomb against a break-through leaves, for the coffee bean.
constexpr int kBreakthroughReserve = 75;
// The coffee bean wakes its ice-shroom 100 updates after it is planted (after its own 100), and
// the ice-shroom bursts 100 updates after that; planted when the boss's lowered head has this long
// left to wait before it spits, it bursts some 100 updates into the spit, after the ball has formed
// (70) and before it rolls onto the lawn (160).
constexpr int kCoffeeLead = 190;

// The bank: sun, the shooters and the upgrade, the wall, three instant kills, and the sleeping
// ice-shroom with the coffee bean that wakes it. The first stage has no balloons, so the chooser
// has no flyer warning to give.
const std::vector<SeedType> kPicks = { SUNFLOWER, REPEATER, GATLING_PEA, TORCHWOOD, TALL_NUT, SQUASH, JALAPENO,
	CHERRY_BOMB, ICE_SHROOM, COFFEE_BEAN };

struct Planting
{
	int col;
	int row;
	SeedType seed;
};

// The lawn the player keeps, in the order a gap is filled. The first plain zombie of a stage
// turns into the boss, whose stomps crush what stands right of column 4, so the whole lawn keeps
// to the first five columns. The stage's coneheads come as gargantuars, whose imps land deep in
// the lawn: the shooters stand at the house, repeaters grown into gatling peas, so an imp lands
// in front of them. Both columns of sunflowers come first, as the rest is bought from their sun;
// then the repeaters, a torchwood whose fire peas also melt the boss's ice ball, the gatling peas
// and a tall-nut in front, which the pole vaulters and pogos the boss drops cannot pass.
std::vector<Planting> LawnPlan()
{
	std::vector<Planting> aPlan;
	auto aColumn = [&](int theCol, SeedType theSeed) {
		for (int aRow = 0; aRow < 5; aRow++)
			aPlan.push_back({ theCol, aRow, theSeed });
	};
	aColumn(1, SUNFLOWER);
	aColumn(2, SUNFLOWER);
	aColumn(0, REPEATER);
	aColumn(3, TORCHWOOD);
	aColumn(0, GATLING_PEA);
	aColumn(4, TALL_NUT);
	return aPlan;
}

// One pool's figures at a sample.
struct PoolFigures
{
	const char* name;
	uint32_t live;
	uint32_t highWater;
	uint32_t capacity;
};

template <typename T> PoolFigures Figures(const char* theName, const DataArray<T>& thePool)
{
	return { theName, thePool.size, thePool.maxUsedCount, thePool.maxSize };
}

std::vector<PoolFigures> AllPools(const VoveApp& theApp)
{
	const Board& b = *theApp.board;
	const EffectSystem& e = *theApp.effectSystem;
	return { Figures("plants", b.plants), Figures("zombies", b.zombies), Figures("projectiles", b.projectiles),
		Figures("coins", b.coins), Figures("mowers", b.voveMowers), Figures("grid items", b.gridItems),
		Figures("reanimations", e.reanimationHolder->reanimations),
		Figures("particle systems", e.particleHolder->particleSystems),
		Figures("emitters", e.particleHolder->emitters), Figures("particles", e.particleHolder->particles),
		Figures("trails", e.trailHolder->trails), Figures("attachments", e.attachmentHolder->attachments) };
}

// The process's resident memory in KiB, from the kernel's page counts.
long ResidentKiB()
{
	std::ifstream aFile("/proc/self/statm");
	long aTotal = 0;
	long aResident = 0;
	aFile >> aTotal >> aResident;
	return aResident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The open file descriptors of the process (the listing's own descriptor counts every time).
int OpenDescriptors()
{
	int aCount = 0;
	for ([[maybe_unused]] const fs::directory_entry& anEntry : fs::directory_iterator("/proc/self/fd"))
		aCount++;
	return aCount;
}

struct MinuteSample
{
	int minute;
	std::vector<PoolFigures> pools;
	long residentKiB;
	int descriptors;
	double wallSeconds;
};

class SoakTest : public WholeGameTest
{
protected:
	// Game updates straight from the application, with the platform's events taken first and the
	// widgets removed later deleted after, as the main loop does them; no frame is drawn.
	bool StepOnce() override
	{
		if (!mUndrawn)
			return WholeGameTest::StepOnce();
		while (mApp->ProcessDeferredMessages(true))
		{
		}
		mClock.Advance(10);
		mApp->DoUpdateFrames();
		mApp->ProcessSafeDeleteList();
		return !mApp->mShutdown;
	}

	void TakeEvents() override
	{
		if (!mUndrawn)
		{
			WholeGameTest::TakeEvents();
			return;
		}
		while (mApp->ProcessDeferredMessages(true))
		{
		}
	}

	// A player who has won every survival stage but the endless ones, with four extra seed
	// slots and the gatling pea bought; the endless day survival's board after its seed choice.
	testing::AssertionResult EnterEndlessSurvival()
	{
		if (auto r = StartGame(); !r)
			return r;
		auto aVeteran = [](PlayerInfo& p) {
			p.level = 1;
			p.finishedAdventure = 1;
			for (int aMode = GAME_MODE_SURVIVAL_DAY_NORMAL; aMode <= GAME_MODE_SURVIVAL_ROOF_HARD; aMode++)
				p.ChallengeRecord(aMode) = aMode <= GAME_MODE_SURVIVAL_ROOF_NORMAL ? 5 : 10;
			p.purchases[STORE_ITEM_SEED_SLOT] = 4;
			p.purchases[STORE_ITEM_GATLING_PEA] = 1;
		};
		if (auto r = ReturningPlayer("Ann", aVeteran); !r)
			return r;
		if (auto r = ReachMainMenu(); !r)
			return r;
		if (auto r = StepUntil([&] { return mApp->gameSelector->selectorState == SELECTOR_IDLE; }, 3000,
				"the menu open");
			!r)
			return r;
		// On Easy the boss acts at half its pace and new zombies start slowed.
		if (auto r = ChooseDifficulty(0); !r)
			return r;
		if (auto r = OpenChallengePage(CHALLENGE_PAGE_LIMBO); !r)
			return r;
		if (auto r = StartChallenge(GAME_MODE_SURVIVAL_DAY_ENDLESS); !r)
			return r;
		return ChooseAndPlay();
	}

	// The seed chooser, the bank's picks and the intro, up to play.
	testing::AssertionResult ChooseAndPlay()
	{
		if (auto r = ChooseSeeds(kPicks); !r)
			return r;
		return StepUntil([&] { return mApp->gameScene == APP_SCENE_PLAYING; }, 20000, "the stage in play");
	}

	// One game update; in the drawn part of the evening through the main loop.
	testing::AssertionResult OneUpdate()
	{
		if (mUndrawn)
		{
			if (!StepOnce())
				return testing::AssertionFailure() << "the game shut down";
			return testing::AssertionSuccess();
		}
		return RunUpdates(1);
	}

	// What the player does between stages and after a lost stand: the chooser of the next stage
	// is answered again, and the game-over dialog with its "try again", which starts the
	// endless survival anew.
	testing::AssertionResult BetweenStages()
	{
		if (mApp->GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr)
		{
			NotePeaks();
			mLosses++;
			NoteLostStand();
			PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
			TakeEvents();
			return ChooseAndPlay();
		}
		if (mApp->seedChooserScreen != nullptr && mApp->gameScene == APP_SCENE_LEVEL_INTRO)
		{
			mStages++;
			return ChooseAndPlay();
		}
		return testing::AssertionSuccess();
	}

	// One update of the evening: the player's turn every tenth of a second, the update, and what
	// the player does when a stage ends or the stand is lost.
	testing::AssertionResult PlayOn()
	{
		if (mApp->mUpdateCount % 10 == 0)
			PlayerTurn();
		if (auto r = OneUpdate(); !r)
			return r;
		mUndrawn = mUndrawn || mApp->mUpdateCount >= kDrawnUpdates;
		return BetweenStages();
	}

	// The player's look at the lawn, every tenth of a second of play.
	void PlayerTurn()
	{
		Board* b = mApp->board;
		if (b == nullptr || mApp->gameScene != APP_SCENE_PLAYING || mApp->GetDialogCount() > 0 || b->paused)
			return;
		CollectCoins(*b);
		if (b->cursorObject->cursorType != HELD_NOTHING)
			return;
		if (!StopBreakthrough(*b))
			FillAGap(*b);
	}

	void CollectCoins(Board& b)
	{
		for (Coin& c : b.coins)
			if (!c.dead && !c.isBeingCollected && c.y > 0)
				ClickNow(b.mX + c.x + c.width / 2, b.mY + c.y + c.height / 2);
	}

	static int PacketOf(Board& b, SeedType theSeed)
	{
		for (int i = 0; i < b.seedBank->numPackets; i++)
			if (b.seedBank->seedPackets[i].packetType == theSeed)
				return i;
		return -1;
	}

	// The packet of theSeed when it is ready and its cost can be paid; -1 otherwise.
	static int ReadyPacket(Board& b, SeedType theSeed)
	{
		const int i = PacketOf(b, theSeed);
		if (i < 0)
			return -1;
		const SeedPacket& p = b.seedBank->seedPackets[i];
		return p.active && !p.refreshing && b.sunMoney >= b.GetCurrentPlantCost(theSeed, SEED_NONE) ? i : -1;
	}

	bool CellHas(Board& b, int theCol, int theRow, SeedType theSeed)
	{
		for (Plant& p : b.plants)
			if (!p.dead && p.column == theCol && p.row == theRow &&
				(p.seedType == theSeed || (theSeed == REPEATER && p.seedType == GATLING_PEA)))
				return true;
		return false;
	}

	static bool KeepsBack(Board& b, SeedType theSeed, int theReserve)
	{
		return b.sunMoney >= b.GetCurrentPlantCost(theSeed, SEED_NONE) + theReserve;
	}

	bool TryPlant(Board& b, int theCol, int theRow, SeedType theSeed)
	{
		const int aPacket = ReadyPacket(b, theSeed);
		if (aPacket < 0 || b.CanPlantAt(theCol, theRow, theSeed) != PLANTING_OK)
			return false;
		ClickPacket(aPacket);
		ClickCell(theCol, theRow);
		mPlanted++;
		return true;
	}

	// The boss's ball crushes a whole row with its mower and rolls across the lawn in 90 updates,
	// too fast to answer once it shows; its row and kind are known from the start of the spit, 70
	// updates before it forms. A sleeping ice-shroom is planted while the head is lowered and
	// woken by a coffee bean timed from the head's wait, so that it bursts just after the ball has
	// formed: the only answer to a fire ball, it freezes the zombies whatever the kind. An ice
	// ball meets a jalapeno in its row at the start of the spit (a cherry bomb beside it when the
	// jalapeno is recharging), which bursts after the ball has formed.
	bool AnswerBall(Board& b)
	{
		Ririra* aBoss = b.GetBossRirira();
		if (aBoss == nullptr)
			return false;
		if (aBoss->phase == PHASE_BOSS_HEAD_ENTER || aBoss->phase == PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT)
		{
			Plant* anIceShroom = nullptr;
			for (Plant& p : b.plants)
				if (!p.dead && p.seedType == ICE_SHROOM)
					anIceShroom = &p;
			if (anIceShroom == nullptr)
			{
				for (int r : { 2, 1, 3, 0, 4 })
					if (TryPlant(b, 8, r, ICE_SHROOM))
						return true;
				return false;
			}
			return aBoss->phase == PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT && anIceShroom->asleep &&
				anIceShroom->wakeUpCountdown <= 0 && aBoss->phaseCounter <= kCoffeeLead &&
				TryPlant(b, anIceShroom->column, anIceShroom->row, COFFEE_BEAN);
		}
		if (aBoss->phase != PHASE_BOSS_HEAD_SPIT || aBoss->isFireball || aBoss->fireballRow < 0 || aBoss->fireballRow > 4)
			return false;
		const int aRow = aBoss->fireballRow;
		for (Plant& p : b.plants)
			if (!p.dead && ((p.seedType == JALAPENO && p.row == aRow) ||
							   (p.seedType == CHERRY_BOMB && std::abs(p.row - aRow) <= 1)))
				return false;
		for (int c = 8; c >= 5; c--)
			if (TryPlant(b, c, aRow, JALAPENO))
				return true;
		for (int c = 5; c <= 8; c++)
			for (int r : { aRow, aRow - 1, aRow + 1 })
				if (r >= 0 && r <= 4 && TryPlant(b, c, r, CHERRY_BOMB))
					return true;
		return false;
	}

	// A zombie past the wall, or a gargantuar nearing it, meets a squash, a jalapeno in its row
	// (kept for the boss's ice ball while the boss is on the lawn) or a cherry bomb.
	bool StopBreakthrough(Board& b)
	{
		if (AnswerBall(b))
			return true;
		const int aWallX = b.GridToPixelX(4, 0);
		for (Ririra& z : b.zombies)
		{
			if (z.dead || z.IsDeadOrDying() || !z.IsOnBoard() || z.row < 0 || z.row > 4 || z.ririraType == BOSS ||
				z.ririraType == BUNGEE_RIRIRA)
				continue;
			const bool isGiant = z.ririraType == GARGANTUAR || z.ririraType == REDEYED_GARGANTUAR;
			if (!(z.posX < aWallX - 40 || (isGiant && z.posX < aWallX + 160)))
				continue;
			const int aCol = std::clamp(b.PixelToGridX(int(z.posX) + 40, 0), 0, 8);
			for (int c : { aCol - 1, aCol, aCol + 1 })
				if (c >= 0 && c <= 8 && TryPlant(b, c, z.row, SQUASH))
					return true;
			if (b.GetBossRirira() == nullptr)
				for (int c = 8; c >= 5; c--)
					if (TryPlant(b, c, z.row, JALAPENO))
						return true;
			if (!KeepsBack(b, CHERRY_BOMB, kBreakthroughReserve))
				continue;
			for (int c : { aCol, aCol + 1, aCol - 1 })
				for (int r : { z.row, z.row - 1, z.row + 1 })
					if (c >= 0 && c <= 8 && r >= 0 && r <= 4 && TryPlant(b, c, r, CHERRY_BOMB))
						return true;
		}
		return false;
	}

	// The first gap of the plan is filled as soon as its packet is ready and paid for; the
	// player saves up for it, passing over only gaps whose packet is still recharging. Beyond
	// sunflowers, the sun for the answer to the boss's next ball stays unspent.
	void FillAGap(Board& b)
	{
		for (const Planting& p : mPlan)
		{
			if (CellHas(b, p.col, p.row, p.seed) || b.CanPlantAt(p.col, p.row, p.seed) != PLANTING_OK)
				continue;
			const int aPacket = PacketOf(b, p.seed);
			if (aPacket < 0 || !b.seedBank->seedPackets[aPacket].active ||
				b.seedBank->seedPackets[aPacket].refreshing)
				continue;
			if (p.seed != SUNFLOWER && !KeepsBack(b, p.seed, b.GetBossRirira() != nullptr ? kBallReserve : 0))
				return;
			TryPlant(b, p.col, p.row, p.seed);
			return;
		}
	}

	void Sample(int theMinute)
	{
		// NOTE: the fixture's system interface records every cursor call, and the board sets the
		// cursor on every update; what it holds would otherwise count as the game's memory.
		mUI.mCalls.clear();
		mUI.mCalls.shrink_to_fit();
		mSamples.push_back({ theMinute, AllPools(*mApp), ResidentKiB(), OpenDescriptors(),
			std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count() });
		for (const PoolFigures& p : mSamples.back().pools)
			mPeakHighWater[p.name] = std::max(mPeakHighWater[p.name], p.highWater);
	}

	// A point where the level may be saved: in play, no dialog, no stage ending.
	bool CanSave()
	{
		const Board* b = mApp->board;
		return b != nullptr && mApp->gameScene == APP_SCENE_PLAYING && mApp->GetDialogCount() == 0 &&
			b->boardFadeOutCounter < 0 && b->nextSurvivalStageCounter == 0 && !b->levelComplete;
	}

	// The level saved as the game saves it, played on for a while, then loaded into a new board
	// with what the file does not hold (the random generator, the update counter, the profile) as
	// it was at the save: both boards must pass through the same states. Play goes on with the
	// loaded board.
	void RoundTrip(int theIndex)
	{
		SCOPED_TRACE("round trip " + std::to_string(theIndex));
		Board* b = mApp->board;
		// A loaded board starts its frame statistics afresh; so does the saved one.
		b->ResetFPSStats();
		ASSERT_TRUE(b->TryToSaveGame());
		// NOTE: the game deletes the saved level when the stand is lost, which may happen in the
		// 500 updates before the load; the load reads a copy.
		const std::string aPath = mTemp.File("round-trip.v4");
		fs::copy_file(GetSavedGameName(mApp->gameMode, static_cast<int>(mApp->playerInfo->profileId)), aPath,
			fs::copy_options::overwrite_existing);
		const uint64_t aSavedHash = BoardStateHash(*b);
		const std::string aRand = Vorla::gMTRand.Serialize();
		const uint32_t anUpdateCount = mApp->mUpdateCount;
		const PlayerInfo aPlayer = *mApp->playerInfo;
		// Both runs see the same pool figures at their ends too.
		std::vector<uint64_t> aTwin;
		for (int i = 0; i < kRoundTripUpdates; i++)
		{
			ASSERT_TRUE(OneUpdate());
			aTwin.push_back(BoardStateHash(*mApp->board));
		}
		NotePeaks();

		mApp->MakeNewBoard();
		ASSERT_TRUE(mApp->board->LoadGame(aPath));
		Vorla::gMTRand.SRand(aRand);
		mApp->mUpdateCount = anUpdateCount;
		*mApp->playerInfo = aPlayer;
		ASSERT_EQ(BoardStateHash(*mApp->board), aSavedHash);
		for (int i = 0; i < kRoundTripUpdates; i++)
		{
			ASSERT_TRUE(OneUpdate());
			ASSERT_EQ(BoardStateHash(*mApp->board), aTwin[i]) << "update " << i;
		}
		if (mApp->music != nullptr)
			mApp->music->GameMusicPause(false);
		mRoundTrips++;
	}

	// Where and to what a stand was lost, for the figures.
	void NoteLostStand()
	{
		Board& b = *mApp->board;
		const uint32_t aLasted = mApp->mUpdateCount - mStandStart;
		mStandStart = mApp->mUpdateCount;
		std::string aText = "update " + std::to_string(mApp->mUpdateCount) + " after " +
			std::to_string(aLasted / kUpdatesPerMinute) + " minutes, stage " +
			std::to_string(b.challenge->survivalStage) + " wave " + std::to_string(b.currentWave) + ", zombies";
		for (Ririra& z : b.zombies)
			if (!z.dead)
				aText += " " + std::to_string(z.ririraType) + ":" + std::to_string(z.bodyHealth) + "@" +
					std::to_string(int(z.posX)) + "/" + std::to_string(z.row);
		mLostStands.push_back(aText);
	}

	// The pools' high-water marks before a new board empties them.
	void NotePeaks()
	{
		for (const PoolFigures& p : AllPools(*mApp))
			mPeakHighWater[p.name] = std::max(mPeakHighWater[p.name], p.highWater);
	}

	void PrintFigures()
	{
		std::printf("soak: %d minutes in %.1f s of wall time; %d stages, %d lost stands, %d plantings\n", kMinutes,
			mSamples.back().wallSeconds, mStages, mLosses, mPlanted);
		std::printf("soak: minute  wall s  resident KiB  descriptors");
		for (const PoolFigures& p : mSamples.front().pools)
			std::printf("  %s", p.name);
		std::printf("\n");
		for (const MinuteSample& s : mSamples)
		{
			std::printf("soak: %6d  %6.1f  %12ld  %11d", s.minute, s.wallSeconds, s.residentKiB, s.descriptors);
			for (const PoolFigures& p : s.pools)
				std::printf("  %u", p.live);
			std::printf("\n");
		}
		for (const std::string& aStand : mLostStands)
			std::printf("soak: stand lost at %s\n", aStand.c_str());
		for (const auto& [aName, aPeak] : mPeakHighWater)
			std::printf("soak: peak high-water mark of %s: %u\n", aName.c_str(), aPeak);
	}

	bool mUndrawn = false;
	const std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
	const std::vector<Planting> mPlan = LawnPlan();
	std::vector<MinuteSample> mSamples;
	std::map<std::string, uint32_t> mPeakHighWater;
	std::vector<std::string> mLostStands;
	uint32_t mStandStart = 0;
	int mStages = 0;
	int mLosses = 0;
	int mPlanted = 0;
	int mRoundTrips = 0;
};

// The ceilings of the board's pools, from what the lawn can hold: the plan's 25 plants and the
// instant kills and the ice-shroom in the 20 free cells, with a coffee bean on the ice-shroom
// (46, so 50); three waves on the lawn at once, a wave listing at most 50 zombies; a handful of
// shots in flight from each plant; the suns and coins of a few seconds; one mower per row; a
// ladder or crater per cell.
struct Ceiling
{
	const char* pool;
	uint32_t most;
};
constexpr Ceiling kBoardCeilings[] = { { "plants", 50 }, { "zombies", 150 }, { "projectiles", 200 }, { "coins", 50 },
	{ "mowers", 5 }, { "grid items", 45 } };

const PoolFigures& Pool(const MinuteSample& theSample, std::string_view theName)
{
	return *std::find_if(theSample.pools.begin(), theSample.pools.end(),
		[&](const PoolFigures& p) { return p.name == theName; });
}

// The effects' ceilings follow the actors on the lawn: each plant, zombie, mower and coin shows
// itself with a few reanimations (a zombie's arm and head, the boss's parts and its ball) and
// carries at most one attachment, and a shot a splat; the stage adds a few of its own (the
// banner, the sparkle of a pick-up), and a jalapeno's fire twelve flames along its row (two fires
// are allowed at once). The particle pools stay below the holder's overload mark of 900, above
// which effects that ask for room are refused.
void ExpectEffectsWithinCeilings(const MinuteSample& theSample)
{
	const uint32_t anActors = Pool(theSample, "plants").live + Pool(theSample, "zombies").live +
		Pool(theSample, "mowers").live + Pool(theSample, "coins").live;
	const uint32_t aShots = Pool(theSample, "projectiles").live;
	EXPECT_LE(Pool(theSample, "reanimations").live, 3 * anActors + 16 + 2 * 12);
	EXPECT_LE(Pool(theSample, "attachments").live, anActors + aShots + 8);
	EXPECT_LE(Pool(theSample, "particle systems").live, 2 * (anActors + aShots) + 16);
	EXPECT_LE(Pool(theSample, "emitters").live, 4 * (anActors + aShots) + 32);
	EXPECT_LT(Pool(theSample, "particles").live, 900u);
	EXPECT_LE(Pool(theSample, "trails").live, 16u);
}

TEST_F(SoakTest, AnEveningOfEndlessSurvivalKeepsPoolsMemoryAndSavesSteady)
{
	ASSERT_TRUE(EnterEndlessSurvival());
	const uint32_t aFirstUpdate = mApp->mUpdateCount;
	mStandStart = aFirstUpdate;
	Sample(0);
	for (int aMinute = 1; aMinute <= kMinutes; aMinute++)
	{
		const uint32_t aMinuteEnd = aFirstUpdate + uint32_t(aMinute) * kUpdatesPerMinute;
		while (mApp->mUpdateCount < aMinuteEnd)
			ASSERT_TRUE(PlayOn());
		Sample(aMinute);
		// Without the loop's drawing, the whole screen is drawn once a minute so that drawing stays
		// in the evening's memory; nothing is read from it.
		if (mUndrawn)
			Redraw();
		// Ten round trips spread over the evening, each where the level may be saved.
		const int aTripsDue = aMinute * kRoundTrips / kMinutes;
		while (mRoundTrips < aTripsDue)
		{
			for (int i = 0; i < 60000 && !CanSave(); i++)
				ASSERT_TRUE(PlayOn());
			ASSERT_TRUE(CanSave()) << "no point to save at within 10 minutes";
			ASSERT_NO_FATAL_FAILURE(RoundTrip(mRoundTrips));
		}
	}
	NotePeaks();
	PrintFigures();

	EXPECT_EQ(mRoundTrips, kRoundTrips);
	// No pool ever refused an object: none ever filled up.
	for (const PoolFigures& p : mSamples.front().pools)
		EXPECT_LT(mPeakHighWater[p.name], p.capacity) << p.name;
	for (const MinuteSample& s : mSamples)
	{
		if (s.minute < kSettledMinute)
			continue;
		SCOPED_TRACE("minute " + std::to_string(s.minute));
		for (const Ceiling& c : kBoardCeilings)
			EXPECT_LE(Pool(s, c.pool).live, c.most) << c.pool;
		ExpectEffectsWithinCeilings(s);
		EXPECT_EQ(s.descriptors, mSamples.front().descriptors);
	}
	const long aSettled = mSamples[kSettledMinute].residentKiB;
	EXPECT_LE(mSamples.back().residentKiB, aSettled + aSettled / 10);
	EXPECT_GE(mSamples.back().residentKiB, aSettled - aSettled / 10);
	App().KillBoard();
	App().Shutdown();
}

} // namespace
} // namespace TarvonTest
