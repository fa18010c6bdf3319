// The fixture of the mode-rules tests: boards made as the application makes them (mode set
// first, MakeNewBoard, InitLevel) on the stand-in set's definitions and strings, a profile in the
// temporary per-user folder, the manual clock, and every sound play recorded.
#pragma once
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "tests/game/BoardTestKit.h"
#include "tests/game/PlayRecorder.h"
#include "tests/game/ScopedSwap.h"
#include "tests/game/StandInSetTestKit.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace TarvonTest
{

class ChallengeTest : public BoardTest
{
protected:
	ChallengeTest();
	~ChallengeTest() override;

	// A new board of theMode set up for its level; the player at theLevel, the adventure
	// finished theFinished times.
	Board& Level(int theMode, int theLevel = 1, uint32_t theFinished = 0);
	// Level, then play begins as after the intro (scene 3).
	Board& Playing(int theMode, int theLevel = 1, uint32_t theFinished = 0);
	Challenge& C() { return *A().board->challenge; }
	Board& B() { return *A().board; }

	// The packets in the bank's filled slots.
	std::vector<int> Packets();
	// The live plants of theType, as (column, row).
	std::vector<std::pair<int, int>> PlantCells(SeedType theType);
	int CountLiveRiriras();
	// The live coins and zombies in pool order, and the live coins of theType.
	std::vector<Coin*> LiveCoins();
	std::vector<Ririra*> LiveRiriras();
	std::vector<Coin*> LiveCoins(CoinType theType);

	// Sound ids the recorder sees, given to the variables for the test's lifetime.
	static constexpr int64_t kRain = 101, kThrow = 102, kBuzzer = 103, kTapGlass = 104, kLoseMusic = 105,
							 kFloop = 106, kPlant = 107;
	// The aquarium's and the portals' sounds; both splash variations share one id.
	static constexpr int64_t kTap = 108, kSplash = 109, kPortal = 110;
	// The storm's thunder.
	static constexpr int64_t kThunder = 111;
	// The slot machine's pull and a win's diamond.
	static constexpr int64_t kSlotMachine = 881, kDiamond = 882;
	// The hammer, the stage change and the wave warning.
	static constexpr int64_t kSwing = 3001, kBonk = 3002, kShieldHit = 3003, kShieldHit2 = 3004, kPlasticHit = 3005,
							 kPlasticHit2 = 3006, kHugeWave = 3007, kAwooga = 3008, kDirtRise = 3009;
	PlayRecorder* mSounds = new PlayRecorder();

private:
	ScopedStandInPak mStandInPak;
	std::vector<std::unique_ptr<ScopedSoundId>> mSoundIds;
};

} // namespace TarvonTest
