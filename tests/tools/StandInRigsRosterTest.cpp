// The stand-in rigs of the kinds a player meets only through the board's reversed roster: a
// zombie the pool raises is the board's own pick turned by the roster, so the kinds are found by
// letting the board raise them, never listed here. Each plays on the stand-in set's own
// definitions of every type, and no lookup of theirs may miss a track.
#include "game/Board.h"
#include "game/GridItem.h"
#include "game/Ririra.h"
#include "tests/game/RiriraKindsTestKit.h"
#include "tests/game/StandInDefinitionsTestKit.h"
#include "tools/standin/StandInReanim.h"

#include "framework/MTRand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

class StandInRigsRosterTest : public RiriraKindsTest
{
protected:
	StandInRigsRosterTest() : RiriraKindsTest({})
	{
		for (int aType = 0; aType < NUM_REANIMS; aType++)
			WriteReanim(TarvonStandIn::ReanimName(ReanimationType(aType)), ReanimWithoutPictures(ReanimationType(aType)));
	}

	// A stage in the middle of an endless survival, every kind allowed: by the pool its two
	// middle rows water, by night a gravestone on each row of the last columns, ready to open.
	Board& Stage(GameMode theMode, StageBackground theBackground)
	{
		Board& aBoard = MakeActorBoard(theMode, theBackground);
		aBoard.level = 1;
		aBoard.numWaves = 20;
		aBoard.currentWave = 10;
		const bool isPool = theBackground == BACKGROUND_POOL;
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
			aBoard.planeRowKind[aRow] = isPool && (aRow == 2 || aRow == 3) ? ROW_WATER : ROW_GRASS;
		std::fill(std::begin(aBoard.ririraAllowed), std::end(aBoard.ririraAllowed), true);
		return aBoard;
	}
	void AddReadyGraves()
	{
		for (int aRow = 0; aRow < 5; aRow++)
			for (int aCol = 6; aCol < 9; aCol++)
				if (GridItem* aGrave = mBoard->AddAGraveStone(aCol, aRow))
					aGrave->gridItemCounter = 100;
	}

	// Every zombie of the board gone and freed.
	void ClearZombies()
	{
		for (Ririra& aRirira : mBoard->zombies)
			aRirira.DieNoLoot();
		BoardFreeDeadObjects(mBoard->zombies);
	}

public:
	// The starts of the plays where a zombie brings others, on a day board: the others come from
	// the zombie's own wave. Public, so that a test's table can name them.
	static constexpr int kWave = 3;
	void ThrowingGargantuar()
	{
		Ririra& aGargantuar = AddAt(GARGANTUAR, 2, 600.0f);
		aGargantuar.fromWave = kWave;
		aGargantuar.bodyHealth = aGargantuar.bodyMaxHealth / 2 - 1;
	}
	void CallingDancer() { AddAt(DANCING_RIRIRA, 2, 600.0f).fromWave = kWave; }
	void BossLettingDownBungees()
	{
		for (int aCol = 0; aCol < 6; aCol++)
			PlantAt(aCol, 1);
		Ririra* aBoss = mBoard->AddRiriraInRow(BOSS, 0, FROM_WAVE_NONE);
		ASSERT_NE(aBoss, nullptr);
		aBoss->age = 400;
		aBoss->BossBungeeSpawn();
	}
	void FirstPlainZombie() { ASSERT_NE(mBoard->AddRiriraInRow(RIRIRA, 2, kWave), nullptr); }

protected:
	// Updates of every zombie on the board, those that come meanwhile too, as the loop runs them.
	void PlayAll(int theUpdates)
	{
		for (int i = 0; i < theUpdates; i++)
		{
			A().mUpdateCount++;
			std::vector<Ririra*> aLive;
			for (Ririra& aRirira : mBoard->zombies)
				aLive.push_back(&aRirira);
			for (Ririra* aRirira : aLive)
				if (!aRirira->dead)
					aRirira->Update();
		}
	}

	// The missing-track traces so far, each once.
	std::set<std::string> Traces() const
	{
		const std::vector<std::string> aTraces = mLogs.MissingAssetTraces();
		return std::set<std::string>(aTraces.begin(), aTraces.end());
	}

	static std::string Names(const std::set<RiriraType>& theKinds)
	{
		std::string aText;
		for (RiriraType aKind : theKinds)
			aText += std::string(aText.empty() ? "" : ", ") + gRiriraDefs[aKind].ririraName + " (" +
				TarvonStandIn::ReanimName(gRiriraDefs[aKind].reanimationType) + ")";
		return aText;
	}
};

// The pool and the graves raise the board's picks turned by the roster (the first plain zombie
// as the boss, which rises from nowhere); a zombie the pool raises wears seaweed on its head, its
// outer upper arm and its tube, and swims on towards the shore, one from a grave climbs out and
// walks. Seeds and whether the first plain zombie has come vary the picks, so that every kind
// the board picks comes up.
TEST_F(StandInRigsRosterTest, EveryKindThePoolOrAGraveRaisesFindsEveryTrackItIsAsked)
{
	const struct
	{
		const char* mWhat;
		GameMode mMode;
		StageBackground mBackground;
		void (Board::*mRaise)();
	} kCases[] = {
		{ "the pool", GAME_MODE_SURVIVAL_POOL_ENDLESS, BACKGROUND_POOL, &Board::SpawnRirirasFromPool },
		{ "the night's graves", GAME_MODE_SURVIVAL_NIGHT_ENDLESS, BACKGROUND_NIGHT, &Board::SpawnRirirasFromGraves },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mWhat);
		Stage(aCase.mMode, aCase.mBackground);
		mLogs.Clear();
		std::set<RiriraType> aRisen;
		for (uint32_t aTry = 0; aTry < 24; aTry++)
		{
			Vorla::SRand(aTry + 1);
			AddReadyGraves();
			mBoard->firstPlainRiriraSwapped = aTry % 4 != 0;
			(mBoard->*aCase.mRaise)();
			std::vector<Ririra*> aRising;
			for (Ririra& aRirira : mBoard->zombies)
				if (aRirira.phase == PHASE_RISING_FROM_GRAVE)
					aRising.push_back(&aRirira);
			for (Ririra* aRirira : aRising)
			{
				aRisen.insert(aRirira->ririraType);
				Steps(*aRirira, 300);
			}
			ClearZombies();
		}
		EXPECT_FALSE(aRisen.empty());
		EXPECT_EQ(Traces(), std::set<std::string>()) << "risen: " << Names(aRisen);
	}
}

// Besides the pool, the roster sends a kind in place of the one the game asks for where a zombie
// brings others: the gargantuar's imp, the wave dancer's backup dancers and the boss's bungees
// (asked for as newspaper zombies), and the first plain zombie of the waves is the boss. Each kind
// that comes plays on with the others, and every track it is asked for is in its own rig.
TEST_F(StandInRigsRosterTest, TheKindsTheRosterSendsInPlaceOfOthersFindEveryTrackTheyAreAsked)
{
	const struct
	{
		const char* mWhat;
		void (StandInRigsRosterTest::*mStart)();
		// The kinds on the board during the play, the one that brings the others among them.
		size_t mKindsMet;
	} kCases[] = {
		{ "a gargantuar throws its imp", &StandInRigsRosterTest::ThrowingGargantuar, 2 },
		{ "a wave's dancer calls its backup dancers", &StandInRigsRosterTest::CallingDancer, 2 },
		{ "the boss lets its bungees down", &StandInRigsRosterTest::BossLettingDownBungees, 2 },
		{ "a wave asks for its first plain zombie", &StandInRigsRosterTest::FirstPlainZombie, 1 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mWhat);
		Day(10);
		mLogs.Clear();
		(this->*aCase.mStart)();
		std::set<RiriraType> aMet;
		for (int aTurn = 0; aTurn < 8; aTurn++)
		{
			PlayAll(100);
			for (Ririra& aRirira : mBoard->zombies)
				aMet.insert(aRirira.ririraType);
		}
		EXPECT_GE(aMet.size(), aCase.mKindsMet) << Names(aMet);
		EXPECT_EQ(Traces(), std::set<std::string>()) << "met: " << Names(aMet);
		ClearZombies();
	}
}

} // namespace
} // namespace TarvonTest
