// Tests of the match-three modes on boards made as the application makes them: the board copy,
// runs and move tests, the choice of new gems against a reference generator, refilling and
// falling, removing matches, drags and twists, gem motion, sun and the goal, the packets, craters,
// the hint and the stuck board, and the craters and twist cursor drawn on the lawn.
#include "tests/game/ChallengeTestKit.h"

#include "effects/EffectSystem.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "framework/MTRand.h"
#include "game/Coin.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "tests/game/BoardDrawTestKit.h"
#include "tests/game/PlantingTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

namespace TarvonTest
{
namespace
{

// Gem letters: the kinds in the order new gems are chosen, then the upgraded forms.
SeedType Kind(char theLetter)
{
	// Letters outside the list, the '.' of the layouts among them, give SEED_NONE, which Put and
	// Rows take for a hole. F, T and E are what P, W and R become once their upgrade is bought.
	switch (theLetter)
	{
	case 'P':
		return PUFF_SHROOM;
	case 'S':
		return STARFRUIT;
	case 'M':
		return MAGNET_SHROOM;
	case 'N':
		return SNOW_PEA;
	case 'W':
		return WALL_NUT;
	case 'R':
		return PEASHOOTER;
	case 'F':
		return FUME_SHROOM;
	case 'T':
		return TALL_NUT;
	case 'E':
		return REPEATER;
	default:
		return SEED_NONE;
	}
}

using Layout = std::initializer_list<const char*>;

// A full board without a match and without a move in either mode.
const Layout kNoMoves = {"PSMNWRPS", "SMNWRPSM", "MNWRPSMN", "NWRPSMNW", "WRPSMNWR"};
// The same with one move: (2, 2) to the right lines up three peashooters down column 2; in the
// twist mode the square at (2, 1) turned clockwise does the same.
const Layout kOneMove = {"PSMNWRPS", "SMNWRPSM", "MNWRPSMN", "NWRPSMNW", "WRRSMNWR"};

// Fixture that writes boards as rows of letters and reads them back. Its helpers change the live
// board directly, while Copy takes the snapshot that the rules work on, so a change to the gems
// needs a new Copy before it counts.
class DaderoderTest : public ChallengeTest
{
protected:
	// A board of the mode in play with its start gems gone, at rest, with nothing recorded yet.
	Board& Empty(int theMode = GAME_MODE_DADERODER)
	{
		// Starting the mode already fills the board and sets it falling. The gems are removed and
		// the state reset by hand, as packets and the idle countdown work only at rest.
		Playing(theMode);
		for (Plant& aPlant : B().plants)
			if (!aPlant.dead)
				aPlant.Die();
		C().state = CHALLENGE_STATE_NORMAL;
		// The idle countdown at its full length, so that no hint comes up during a short test.
		C().stateCounter = 1500;
		B().ClearAdviceImmediately();
		mSounds->mPlays.clear();
		return B();
	}
	// Gems put down by rows, top row first; '.' leaves a hole.
	void Put(Layout theRows)
	{
		// A line may stop early, and missing lines count as empty rows, so {"S", "MNNNN"} is one
		// gem above five with the rest of the grid bare.
		int aRow = 0;
		for (const char* aLine : theRows)
		{
			for (int aCol = 0; aLine[aCol] != '\0'; aCol++)
			{
				if (Kind(aLine[aCol]) == SEED_NONE)
					continue;
				Plant* aPlant = B().NewPlant(aCol, aRow, Kind(aLine[aCol]), SEED_NONE);
				ASSERT_NE(aPlant, nullptr);
				// At rest on its cell: puff-shrooms start a few pixels off it.
				aPlant->x = PixelX(aCol, aRow);
				aPlant->y = PixelY(aCol, aRow);
			}
			aRow++;
		}
	}
	// Starts the mode afresh, so pointers to gems from an earlier Lay must not be used afterwards.
	Board& Lay(int theMode, Layout theRows)
	{
		Empty(theMode);
		Put(theRows);
		return B();
	}
	Plant* At(int theCol, int theRow) { return B().GetTopPlantAt(theCol, theRow, PICK_ANY); }
	// Reloads the one shared snapshot and returns a reference to it. A second call overwrites what
	// a test changed in the first, and calls that fill or move gems in the snapshot leave their
	// result in mState.
	DaderoderBoardState& Copy()
	{
		C().LoadDaderoderBoardState(mState);
		return mState;
	}
	// The copy's rows 0..4 of columns 0..7 as letters, to read a board at a glance.
	std::vector<std::string> Rows(DaderoderBoardState& theState)
	{
		// Reads the gem area only. The snapshot has one more column and one more row, which stay
		// empty. A type without a letter shows as a dot.
		static const char kLetters[] = "PSMNWRFTE";
		std::vector<std::string> aRows;
		for (int aRow = 0; aRow < 5; aRow++)
		{
			std::string aLine;
			for (int aCol = 0; aCol < 8; aCol++)
			{
				char aLetter = '.';
				for (const char* c = kLetters; *c != '\0'; c++)
					if (Kind(*c) == theState[aCol][aRow])
						aLetter = *c;
				aLine += aLetter;
			}
			aRows.push_back(aLine);
		}
		return aRows;
	}
	// Removed gems keep their place in the array, so they have to be left out of the count.
	int LivePlants()
	{
		int aCount = 0;
		for (Plant& aPlant : B().plants)
			aCount += aPlant.dead ? 0 : 1;
		return aCount;
	}
	int PixelX(int theCol, int theRow) { return B().GridToPixelX(theCol, theRow); }
	int PixelY(int theCol, int theRow) { return B().GridToPixelY(theCol, theRow); }
	// The bank as after the first match.
	void FirstMatchPackets()
	{
		// All five slots are set, but the count stops at 4, so the repair in slot 4 is ready and
		// not yet offered. Scoring on this bank takes the path of later matches, without the setup
		// that the first match brings.
		const SeedType kPackets[] = {REPEATER, FUME_SHROOM, TALL_NUT, DADERODER_SHUFFLE, DADERODER_CRATER};
		for (int i = 0; i < 5; i++)
			B().seedBank->seedPackets[i].SetPacketType(kPackets[i], SEED_NONE);
		B().seedBank->numPackets = 4;
	}
	SeedPacket& Packet(int i) { return B().seedBank->seedPackets[i]; }
	// Presses inside the cell, 40 right and 50 down from its corner, and makes a single move from
	// there. The button is not released, so a short drag stays in progress.
	void Drag(int theCol, int theRow, int theDx, int theDy)
	{
		const int aX = PixelX(theCol, theRow) + 40;
		const int aY = PixelY(theCol, theRow) + 50;
		C().DaderoderDragStart(aX, aY);
		C().DaderoderDragUpdate(aX + theDx, aY + theDy);
	}
	// Shared by Copy and the checks after it; a test that needs two boards at once brings its own
	// second one.
	DaderoderBoardState mState;
};

// ---- The board copy and its runs ----

TEST_F(DaderoderTest, TheCopyHoldsTheLiveGemsAndReadsEmptyOffItsEdges)
{
	Lay(GAME_MODE_DADERODER, {"PPPS", "R", "R", "R", "R"});
	// Taken away after the layout is down, so the copy has to tell a dead plant from a living one.
	At(3, 0)->Die();
	DaderoderBoardState& aState = Copy();
	EXPECT_EQ(aState[0][0], PUFF_SHROOM);
	EXPECT_EQ(aState[3][0], SEED_NONE) << "a dead plant is no gem";
	// Column 8 and row 5 are the empty edge of the snapshot; the other places lie outside it and
	// must read as empty too.
	for (auto [aCol, aRow] : {std::pair{8, 0}, {0, 5}, {9, 0}, {-1, 0}, {0, -1}, {0, 6}})
	{
		SCOPED_TRACE(testing::Message() << aCol << ", " << aRow);
		EXPECT_EQ(C().DaderoderGetPlantAt(aCol, aRow, aState), SEED_NONE);
	}

	// A row P P P with a starfruit after it, and a column of five peashooters.
	const int kRowLengths[] = {3, 0, 0, 0};
	// A run is counted from its first cell only. The three puff-shrooms give 3 at column 0 and 0
	// at columns 1 and 2, so one run cannot be scored twice.
	for (int aCol = 0; aCol < 4; aCol++)
		EXPECT_EQ(C().DaderoderHorizontalMatchLength(aCol, 0, aState), kRowLengths[aCol]) << aCol;
	aState[3][0] = STARFRUIT;
	// A gem alone is a run of 1, unlike the empty cell before, which gave 0.
	EXPECT_EQ(C().DaderoderHorizontalMatchLength(3, 0, aState), 1);
	EXPECT_EQ(C().DaderoderVerticalMatchLength(0, 1, aState), 4);
	aState[0][0] = PEASHOOTER;
	// The cell above row 1 now holds the same gem, so the run starts there with length 5 and row 1
	// drops from 4 to 0.
	EXPECT_EQ(C().DaderoderVerticalMatchLength(0, 0, aState), 5);
	EXPECT_EQ(C().DaderoderVerticalMatchLength(0, 1, aState), 0);
	EXPECT_TRUE(C().DaderoderBoardHasMatch(aState));
	// Splits the five peashooters into two pairs, neither long enough for a line.
	aState[0][2] = SNOW_PEA;
	aState[1][0] = SNOW_PEA;
	EXPECT_FALSE(C().DaderoderBoardHasMatch(aState));
}

// The check tries the exchange on the snapshot and looks for a line. It must therefore put both
// cells back, whatever the answer, since callers go on using the same snapshot.
TEST_F(DaderoderTest, AMoveIsValidOnlyWhenItsExchangeCompletesALine)
{
	struct Case
	{
		const char* name;
		int fromX, fromY, toX, toY;
		int craterX, craterY; // -1 none
		bool valid;
	};
	// Both directions of the one good move count. Column 8 and row 5 exist in the snapshot but
	// hold no gems, so a move into them is refused like one that leaves the grid.
	const Case kCases[] = {
		{"the one move", 2, 2, 3, 2, -1, -1, true},
		{"the same move the other way", 3, 2, 2, 2, -1, -1, true},
		{"a swap with no line", 0, 0, 1, 0, -1, -1, false},
		{"into column 8", 7, 4, 8, 4, -1, -1, false},
		{"into row 5", 2, 4, 2, 5, -1, -1, false},
		{"a crater at the source", 2, 2, 3, 2, 2, 2, false},
		{"a crater at the target", 2, 2, 3, 2, 3, 2, false},
		{"off the grid", -1, 2, 0, 2, -1, -1, false},
		{"to off the grid", 0, 2, -1, 2, -1, -1, false},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Lay(GAME_MODE_DADERODER, kOneMove);
		if (aCase.craterX >= 0)
			C().daderoderCraters[aCase.craterX][aCase.craterY] = 1;
		DaderoderBoardState& aState = Copy();
		DaderoderBoardState aBefore;
		// The whole array is kept, so a change to any cell would show, not just to the two
		// exchanged.
		std::memcpy(aBefore, aState, sizeof(aBefore));
		EXPECT_EQ(C().DaderoderIsValidMove(aCase.fromX, aCase.fromY, aCase.toX, aCase.toY, aState), aCase.valid);
		EXPECT_EQ(std::memcmp(aBefore, aState, sizeof(aBefore)), 0) << "the copy is restored";
	}

	// From an empty cell nothing moves, even into a line.
	Lay(GAME_MODE_DADERODER, {"RR.R"});
	// Pushing the hole to the right would bring the third peashooter beside the other two, yet a
	// move has to start from a gem. The same exchange started from the peashooter is valid.
	EXPECT_FALSE(C().DaderoderIsValidMove(2, 0, 3, 0, Copy()));
	EXPECT_TRUE(C().DaderoderIsValidMove(3, 0, 2, 0, Copy()));
}

TEST_F(DaderoderTest, PossibleMovesAreFoundInBothModesAndTwistSquaresNeedFourStandingGems)
{
	for (int aMode : {GAME_MODE_DADERODER, GAME_MODE_DADERODER_TWIST})
	{
		SCOPED_TRACE(aMode);
		Lay(aMode, kOneMove);
		EXPECT_TRUE(C().DaderoderCheckForPossibleMoves(Copy()));
		Lay(aMode, kNoMoves);
		EXPECT_FALSE(C().DaderoderCheckForPossibleMoves(Copy()));
	}
	// Any other mode has no moves.
	Lay(GAME_MODE_DADERODER, kOneMove);
	// Changed in place, because starting the mode through Lay would make another board.
	A().gameMode = GAME_MODE_SLOT_MACHINE;
	EXPECT_FALSE(C().DaderoderCheckForPossibleMoves(Copy()));
	A().gameMode = GAME_MODE_DADERODER_TWIST;

	// The clockwise turn of (2, 1) completes the line; the turn the other way would not.
	EXPECT_TRUE(C().DaderoderTwistValidMove(2, 1));
	DaderoderBoardState& aState = Copy();
	EXPECT_TRUE(C().DaderoderTwistMoveCausesMatch(2, 1, aState));
	// Turns the square the other way by hand. Column 2 then reads M, W, N, R, R and has no line,
	// so the move found above can only be the clockwise turn.
	const SeedType aTL = aState[2][1], aTR = aState[3][1], aBR = aState[3][2], aBL = aState[2][2];
	aState[2][1] = aTR;
	aState[3][1] = aBR;
	aState[3][2] = aBL;
	aState[2][2] = aTL;
	EXPECT_FALSE(C().DaderoderBoardHasMatch(aState));

	struct Case
	{
		const char* name;
		int col, row;
	};
	// A square is named by its upper left cell, so the last row and the last column have no
	// neighbours to complete one.
	const Case kEdges[] = {{"row 4", 2, 4}, {"column 7", 7, 1}, {"row -1", 2, -1}, {"column -1", -1, 1}};
	for (const Case& aCase : kEdges)
	{
		SCOPED_TRACE(aCase.name);
		EXPECT_FALSE(C().DaderoderTwistValidMove(aCase.col, aCase.row));
	}
	At(3, 2)->Squish();
	EXPECT_FALSE(C().DaderoderTwistValidMove(2, 1)) << "a squished gem";
	// The question on the snapshot must refuse the squished gem as the one on the live board does.
	EXPECT_FALSE(C().DaderoderTwistMoveCausesMatch(2, 1, Copy()));
	Lay(GAME_MODE_DADERODER_TWIST, kOneMove);
	At(2, 1)->Die();
	EXPECT_FALSE(C().DaderoderTwistValidMove(2, 1)) << "a hole";
}

// ---- New gems ----

TEST_F(DaderoderTest, APickWithMatchesIsOneDrawOfSixOverTheCurrentKinds)
{
	Lay(GAME_MODE_DADERODER, {});
	// Position is what counts: the generator's number picks a slot, and an upgrade changes what
	// the slot holds. A 5 gives a peashooter before the upgrades and a repeater after, while the
	// starfruit slot stays the same.
	const SeedType kKinds[] = {PUFF_SHROOM, STARFRUIT, MAGNET_SHROOM, SNOW_PEA, WALL_NUT, PEASHOOTER};
	const SeedType kUpgraded[] = {FUME_SHROOM, STARFRUIT, MAGNET_SHROOM, SNOW_PEA, TALL_NUT, REPEATER};
	for (bool anUpgraded : {false, true})
	{
		SCOPED_TRACE(anUpgraded);
		for (int& anUpgrade : C().daderoderUpgrades)
			anUpgrade = anUpgraded ? 1 : 0;
		Vorla::SRand(41);
		Vorla::MTRand aReference(41);
		for (int i = 0; i < 12; i++)
		{
			const int aDraw = static_cast<int>(aReference.Next(6u));
			// Nothing is planted between picks, so all twelve see an empty board and only the
			// draws make them differ.
			EXPECT_EQ(C().DaderoderPickSeed(0, 0, Copy(), true), (anUpgraded ? kUpgraded : kKinds)[aDraw]);
		}
		EXPECT_EQ(Vorla::gMTRand.Next(), aReference.Next());
	}
}

// NOTE: without a line already standing, a hole can refuse at most four kinds (two across, two
// down), so a single passing kind cannot happen; all six refuse only when a line stands elsewhere.
TEST_F(DaderoderTest, APickWithoutMatchesDrawsOverThePassingKindsInListOrder)
{
	struct Case
	{
		const char* name;
		Layout rows;
		int col, row;
		std::vector<SeedType> passing; // empty: every kind completes a line
		bool repeater;
	};
	// In the second case the hole at (2, 2) has two starfruits above, two puff-shrooms to the
	// left, two magnet-shrooms to the right and two snow peas below. That refuses four kinds and
	// leaves the wall-nut and the peashooter, and the draw is made over these two.
	const Case kCases[] = {
		{"two kinds refused", {".PP", "M", "M"}, 0, 0, {STARFRUIT, SNOW_PEA, WALL_NUT, PEASHOOTER}, false},
		{"four kinds refused", {"..S", "..S", "PP.MM", "..N", "..N"}, 2, 2, {WALL_NUT, PEASHOOTER}, false},
		{"a line standing", {".PP", "", "", "", "SSS"}, 0, 0, {}, false},
		{"a line standing, with the repeater", {".PP", "", "", "", "SSS"}, 0, 0, {}, true},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Lay(GAME_MODE_DADERODER, aCase.rows);
		C().daderoderUpgrades[0] = aCase.repeater ? 1 : 0;
		DaderoderBoardState& aState = Copy();
		Vorla::SRand(9);
		Vorla::MTRand aReference(9);
		const SeedType aPick = C().DaderoderPickSeed(aCase.col, aCase.row, aState, false);
		// A line standing elsewhere makes each trial look like a match, so no kind passes. The
		// pick falls back on the plain peashooter, even with the repeater bought, and leaves the
		// generator alone.
		if (aCase.passing.empty())
			EXPECT_EQ(aPick, PEASHOOTER) << "no draw is made";
		else
			EXPECT_EQ(aPick, aCase.passing[aReference.Next(static_cast<uint32_t>(aCase.passing.size()))]);
		EXPECT_EQ(Vorla::gMTRand.Next(), aReference.Next());
		EXPECT_EQ(aState[aCase.col][aCase.row], SEED_NONE) << "the trial leaves the cell as it was";
	}
}

// The order of filling matters because it ties each draw to a cell. Another order would give
// another board from the same seed.
TEST_F(DaderoderTest, FillingGoesColumnByColumnTopDownAroundCraters)
{
	Lay(GAME_MODE_DADERODER, {});
	C().daderoderCraters[1][2] = 1;
	DaderoderBoardState& aState = Copy();
	Vorla::SRand(3);
	C().DaderoderFillHoles(aState, true);
	Vorla::MTRand aReference(3);
	const SeedType kKinds[] = {PUFF_SHROOM, STARFRUIT, MAGNET_SHROOM, SNOW_PEA, WALL_NUT, PEASHOOTER};
	// Runs over the edge column and row as well, to see that they stay empty. Neither they nor the
	// crater may use up a draw, or the cells after them would not match the reference.
	for (int aCol = 0; aCol < 9; aCol++)
	{
		for (int aRow = 0; aRow < 6; aRow++)
		{
			SCOPED_TRACE(testing::Message() << aCol << ", " << aRow);
			if (aCol == 8 || aRow == 5 || (aCol == 1 && aRow == 2))
				EXPECT_EQ(aState[aCol][aRow], SEED_NONE);
			else
				EXPECT_EQ(aState[aCol][aRow], kKinds[aReference.Next(6u)]);
		}
	}
	EXPECT_EQ(Vorla::gMTRand.Next(), aReference.Next());

	// Without matches every filled cell counts for the cells after it: no line anywhere.
	Lay(GAME_MODE_DADERODER, {});
	C().DaderoderFillHoles(Copy(), false);
	// The fill worked on the shared snapshot and planted nothing, so the result is read from
	// mState; another Copy would bring back the empty board.
	EXPECT_FALSE(C().DaderoderBoardHasMatch(mState));
	EXPECT_EQ(Rows(mState)[4].find('.'), std::string::npos);
}

// ---- Refilling, falling and removing ----

TEST_F(DaderoderTest, NewGemsOfAColumnStartAboveTheScreenOneAboveTheOther)
{
	Lay(GAME_MODE_DADERODER, {"PS", "SP", "P", "S", "P"});
	// Clears the three lowest cells of column 0, leaving two gems above and a whole gem column
	// beside it.
	At(0, 2)->Die();
	At(0, 3)->Die();
	At(0, 4)->Die();
	B().DisplayAdvice("stuck", MESSAGE_STYLE_HINT_FAST, ADVICE_DADERODER_NO_MOVES);
	DaderoderBoardState anOld;
	// Kept apart from the fixture's snapshot, as the call compares the board before with the board
	// wanted and plants only where a hole has been filled.
	C().LoadDaderoderBoardState(anOld);
	DaderoderBoardState aNew;
	std::memcpy(aNew, anOld, sizeof(aNew));
	aNew[0][2] = STARFRUIT;
	aNew[0][3] = SNOW_PEA;
	aNew[0][4] = WALL_NUT;
	C().DaderoderCreatePlants(anOld, aNew);
	ASSERT_NE(At(0, 4), nullptr);
	EXPECT_EQ(At(0, 4)->seedType, WALL_NUT);
	// The lowest new gem starts at -20 and each one above it 100 pixels higher, so they come down
	// in their order without overlapping.
	EXPECT_EQ(At(0, 4)->y, -20);
	EXPECT_EQ(At(0, 3)->y, -120);
	EXPECT_EQ(At(0, 2)->y, -220);
	EXPECT_EQ(At(1, 0)->y, PixelY(1, 0)) << "a gem that was there stays";
	EXPECT_EQ(C().state, CHALLENGE_STATE_DADERODER_FALLING);
	EXPECT_EQ(C().stateCounter, 100);
	// Fresh gems make the notice about missing moves out of date, so it is taken down.
	EXPECT_EQ(B().helpIndex, ADVICE_NONE);
}

TEST_F(DaderoderTest, TheStartBoardIsFortyGemsWithoutALine)
{
	// Seeded before the mode starts, because the start board is drawn then.
	Vorla::SRand(12);
	Playing(GAME_MODE_DADERODER);
	// Eight columns of five rows.
	EXPECT_EQ(LivePlants(), 40);
	DaderoderBoardState& aState = Copy();
	EXPECT_FALSE(C().DaderoderBoardHasMatch(aState));
	for (const std::string& aRow : Rows(aState))
		EXPECT_EQ(aRow.find('.'), std::string::npos) << aRow;
	// The first gems come in by falling like any refill, so play cannot begin until they have
	// settled.
	EXPECT_EQ(C().state, CHALLENGE_STATE_DADERODER_FALLING);
}

TEST_F(DaderoderTest, ACascadeRefillTakesItsFirstAttemptWhenItLeavesAMoveElseASecond)
{
	struct Case
	{
		const char* name;
		int mode;
		Layout rows;
		int attempt;
	};
	// A line still standing lets the refill make lines: one draw of six per hole and attempt.
	// In the twist mode a square is a move only with four real gems, so with every other column
	// empty no refill leaves a move and the second attempt is taken.
	const Case kCases[] = {
		{"plain, a move left", GAME_MODE_DADERODER, {"RRR.", "SPMNW", "PMNWR"}, 1},
		{"twist, no square whole", GAME_MODE_DADERODER_TWIST, {"R.R.R.R.", "R.S.M.N.", "R.P.W.S."}, 2},
	};
	const SeedType kKinds[] = {PUFF_SHROOM, STARFRUIT, MAGNET_SHROOM, SNOW_PEA, WALL_NUT, PEASHOOTER};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Lay(aCase.mode, aCase.rows);
		DaderoderBoardState anOld;
		C().LoadDaderoderBoardState(anOld);
		// Collected in the order in which the refill visits them, so that the reference draws can
		// be matched to cells below.
		std::vector<std::pair<int, int>> aHoles;
		for (int aCol = 0; aCol < 8; aCol++)
			for (int aRow = 0; aRow < 5; aRow++)
				if (anOld[aCol][aRow] == SEED_NONE)
					aHoles.emplace_back(aCol, aRow);
		Vorla::SRand(17);
		C().DaderoderPopulateBoard();
		EXPECT_EQ(LivePlants(), 40);
		// The gems are the draws of the attempt taken, filled column by column from the top.
		Vorla::MTRand aReference(17);
		// Skips the draws of the attempts thrown away. The twist layout has 12 gems and 28 holes,
		// so its second attempt starts after 28 draws; the plain one starts at the first.
		for (int i = 0; i < (aCase.attempt - 1) * static_cast<int>(aHoles.size()); i++)
			aReference.Next(6u);
		for (auto [aCol, aRow] : aHoles)
		{
			SCOPED_TRACE(testing::Message() << aCol << ", " << aRow);
			ASSERT_NE(At(aCol, aRow), nullptr);
			EXPECT_EQ(At(aCol, aRow)->seedType, kKinds[aReference.Next(6u)]);
		}
	}
}

// A crater is passed over, not a floor. With the bottom gem gone, the puff-shroom drops from row 3
// to 4 and the starfruit from row 0 to 3, across the crater in row 2.
TEST_F(DaderoderTest, GemsFallPastACraterIntoTheHoleBelowIt)
{
	Lay(GAME_MODE_DADERODER, {"S", ".", ".", "P", "M"});
	C().daderoderCraters[0][2] = 1;
	At(0, 4)->Die();
	Plant* aStarfruit = At(0, 0);
	Plant* aPuff = At(0, 3);
	C().DaderoderMakePlantsFall(Copy());
	EXPECT_EQ(aPuff->row, 4);
	EXPECT_EQ(aStarfruit->row, 3);
	// The order of drawing depends on the row, so it has to be worked out again when a gem changes
	// rows.
	EXPECT_EQ(aStarfruit->renderOrder, aStarfruit->CalcRenderOrder());
	EXPECT_EQ(aStarfruit->y, PixelY(0, 0)) << "the drawn place follows in the play loop";
	// The snapshot is moved together with the plants, which lets the caller fill its holes without
	// loading it again.
	EXPECT_EQ(mState[0][4], PUFF_SHROOM);
	EXPECT_EQ(mState[0][3], STARFRUIT);
	EXPECT_EQ(mState[0][0], SEED_NONE);
	EXPECT_EQ(mState[0][2], SEED_NONE) << "the crater stays empty";
	EXPECT_EQ(C().state, CHALLENGE_STATE_DADERODER_FALLING);
	EXPECT_EQ(C().stateCounter, 100);
}

// The corner gem belongs to two runs. Both must be scored before any gem is taken away, and the
// corner must be removed once: five of the ten gems go, not six.
TEST_F(DaderoderTest, AnLOfFiveScoresTwiceAndARowOfFourOnce)
{
	Lay(GAME_MODE_DADERODER, {"WWWS", "WSM", "WMS"});
	FirstMatchPackets();
	C().DaderoderRemoveMatches(Copy());
	EXPECT_EQ(C().challengeScore, 2);
	EXPECT_EQ(mSounds->Count(kDiamond), 2);
	EXPECT_TRUE(PlantCells(WALL_NUT).empty());
	EXPECT_EQ(LivePlants(), 10 - 5);
	// The across run pays one sun at its point, the down run, second of the move, two.
	std::vector<std::pair<int, int>> aSuns;
	for (Coin* aCoin : LiveCoins(COIN_SUN))
		aSuns.emplace_back(aCoin->x, aCoin->y);
	// A run of three pays at a point 80 pixels along it. The first coin lies 10 pixels left of
	// that point and further ones 20 pixels apart, giving +70 for the single sun and -10 and +10
	// for the pair.
	const std::vector<std::pair<int, int>> kSuns = {{PixelX(0, 0) + 70, PixelY(0, 0)},
		{PixelX(0, 0) - 10, PixelY(0, 0) + 80}, {PixelX(0, 0) + 10, PixelY(0, 0) + 80}};
	EXPECT_EQ(aSuns, kSuns);

	Lay(GAME_MODE_DADERODER, {"S", "MNNNN"});
	FirstMatchPackets();
	C().challengeScore = 0;
	// Set to zero so that the four across counts as the first match of its move and pays two suns
	// for its length alone.
	C().daderoderMatchesThisMove = 0;
	C().DaderoderRemoveMatches(Copy());
	EXPECT_EQ(C().challengeScore, 1);
	std::vector<int> aXs;
	for (Coin* aCoin : LiveCoins(COIN_SUN))
		aXs.push_back(aCoin->x);
	// Four gems put the point 120 pixels along the run, so the suns lie at 110 and 130.
	EXPECT_EQ(aXs, (std::vector<int>{PixelX(1, 1) + 110, PixelX(1, 1) + 130}));
}

// ---- Moves ----

TEST_F(DaderoderTest, ADragResolvesPastNinePixelsInItsMainDirection)
{
	struct Case
	{
		const char* name;
		int dx, dy;
		bool resolved;
		int nudgeX, nudgeY;
	};
	// From (0, 1), where no drag makes a line: each resolved drag is refused and nudges.
	const Case kCases[] = {
		{"9 px right", 9, 0, false, 0, 0},
		{"9 px up and left", -9, -9, false, 0, 0},
		{"10 px right", 10, 0, true, 30, 0},
		{"10 px left", -10, 3, true, -30, 0},
		{"10 px down", 2, 10, true, 0, 30},
		{"10 px up", 0, -10, true, 0, -30},
		{"12 by 12 is down", 12, 12, true, 0, 30},
		{"-12 by 12 is down", -12, 12, true, 0, 30},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Lay(GAME_MODE_DADERODER, kNoMoves);
		B().DisplayAdvice("drag", MESSAGE_STYLE_HINT_FAST, ADVICE_DADERODER_DRAG_TO_MATCH_3);
		Plant* aGem = At(1, 1);
		Drag(1, 1, aCase.dx, aCase.dy);
		// The capture lasts as long as the drag is undecided. Once it is resolved, further mouse
		// movement has no second effect until another press.
		EXPECT_EQ(C().daderoderMouseCapture, aCase.resolved ? 0 : 1);
		EXPECT_EQ(B().helpIndex, aCase.resolved ? ADVICE_NONE : ADVICE_DADERODER_DRAG_TO_MATCH_3);
		EXPECT_EQ(aGem->x, PixelX(1, 1) + aCase.nudgeX);
		EXPECT_EQ(aGem->y, PixelY(1, 1) + aCase.nudgeY);
		EXPECT_EQ(mSounds->Count(kFloop), aCase.resolved ? 1 : 0);
		// A refused drag only shifts where the gem is drawn, so the board is not set moving and no
		// match check follows.
		EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);
	}
}

TEST_F(DaderoderTest, AValidDragExchangesTheGemsWhichThenGlide)
{
	Lay(GAME_MODE_DADERODER, kOneMove);
	B().DisplayAdvice("stuck", MESSAGE_STYLE_HINT_FAST, ADVICE_DADERODER_NO_MOVES);
	Plant* aWallnut = At(2, 2);
	Plant* aPeashooter = At(3, 2);
	Drag(2, 2, 15, 4);
	// The cells are exchanged at once while the drawn places lag behind, so rules that ask for the
	// gem at a cell already see the new board.
	EXPECT_EQ(aWallnut->column, 3);
	EXPECT_EQ(aPeashooter->column, 2);
	EXPECT_EQ(aPeashooter->row, 2);
	EXPECT_EQ(aPeashooter->renderOrder, aPeashooter->CalcRenderOrder());
	EXPECT_EQ(aPeashooter->x, PixelX(3, 2)) << "it glides there in the play loop";
	EXPECT_EQ(C().state, CHALLENGE_STATE_DADERODER_MOVING);
	EXPECT_EQ(C().stateCounter, 100);
	EXPECT_EQ(B().helpIndex, ADVICE_NONE);
	EXPECT_EQ(mSounds->Count(kFloop), 0);

	// A drag off the grid or from an empty cell moves nothing but still floops.
	Lay(GAME_MODE_DADERODER, kOneMove);
	// Makes the start cell empty. The second drag begins above the grid and points down into it,
	// so it has no gem to move either.
	At(0, 4)->Die();
	Drag(0, 4, 0, 20);
	C().DaderoderDragStart(PixelX(0, 0) + 40, PixelY(0, 0) - 60);
	C().DaderoderDragUpdate(PixelX(0, 0) + 40, PixelY(0, 0) - 30);
	EXPECT_EQ(mSounds->Count(kFloop), 2);
	EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);
}

TEST_F(DaderoderTest, ATwistClickTurnsAValidSquareOrNudgesItsGemsClockwise)
{
	Lay(GAME_MODE_DADERODER_TWIST, kOneMove);
	Plant* aTL = At(2, 1);
	Plant* aTR = At(3, 1);
	Plant* aBR = At(3, 2);
	Plant* aBL = At(2, 2);
	// Near the crossing of (2, 1), (3, 1), (2, 2) and (3, 2).
	C().DaderoderTwistMouseDown(PixelX(3, 2) - 10, PixelY(3, 2) + 5);
	// Each gem goes to the next cell clockwise. The peashooter from (3, 2) arrives at (2, 2),
	// above the two in rows 3 and 4.
	EXPECT_EQ(std::pair(aTL->column, aTL->row), std::pair(3, 1));
	EXPECT_EQ(std::pair(aTR->column, aTR->row), std::pair(3, 2));
	EXPECT_EQ(std::pair(aBR->column, aBR->row), std::pair(2, 2));
	EXPECT_EQ(std::pair(aBL->column, aBL->row), std::pair(2, 1));
	EXPECT_EQ(C().state, CHALLENGE_STATE_DADERODER_MOVING);
	EXPECT_EQ(C().stateCounter, 100);
	EXPECT_EQ(mSounds->Count(kFloop), 0);

	Lay(GAME_MODE_DADERODER_TWIST, kOneMove);
	// Listed clockwise from the upper left cell. Each nudge points 20 pixels toward the next cell
	// of the list, so the refused turn shows the way it would have gone.
	const std::pair<int, int> kCells[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
	const std::pair<int, int> kNudges[] = {{20, 0}, {0, 20}, {-20, 0}, {0, -20}};
	Plant* aGems[4];
	for (int i = 0; i < 4; i++)
		aGems[i] = At(kCells[i].first, kCells[i].second);
	C().DaderoderTwistMouseDown(PixelX(1, 1) + 5, PixelY(1, 1) + 5);
	for (int i = 0; i < 4; i++)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(aGems[i]->column, kCells[i].first);
		EXPECT_EQ(aGems[i]->x, PixelX(kCells[i].first, kCells[i].second) + kNudges[i].first);
		EXPECT_EQ(aGems[i]->y, PixelY(kCells[i].first, kCells[i].second) + kNudges[i].second);
	}
	EXPECT_EQ(mSounds->Count(kFloop), 1);
	EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);

	// Outside the squares and after the award nothing happens.
	Lay(GAME_MODE_DADERODER_TWIST, kOneMove);
	C().DaderoderTwistMouseDown(PixelX(0, 0) + 20, PixelY(0, 0) + 20);
	// The click that follows is the one that turned the square above, so only the award can be
	// what stops it.
	B().levelAwardSpawned = true;
	C().DaderoderTwistMouseDown(PixelX(3, 2) - 10, PixelY(3, 2) + 5);
	EXPECT_EQ(At(2, 1)->seedType, Kind('N'));
	EXPECT_EQ(At(2, 1)->x, PixelX(2, 1));
	EXPECT_EQ(mSounds->Count(kFloop), 0);
	EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);
}

TEST_F(DaderoderTest, TheTwistSquareIsTheCellUpAndLeftOfThePoint)
{
	Empty(GAME_MODE_DADERODER_TWIST);
	// Start as a valid square, so that the -1 expected below must have been written by the failing
	// call.
	int aCol = 0;
	int aRow = 0;
	EXPECT_TRUE(C().DaderoderTwistSquareFromMouse(PixelX(3, 2) + 5, PixelY(3, 2) + 5, aCol, aRow));
	EXPECT_EQ(std::pair(aCol, aRow), std::pair(2, 1));
	// This point belongs to column 7, which has nothing to its right, and the next one to row 4,
	// which has nothing below.
	EXPECT_FALSE(C().DaderoderTwistSquareFromMouse(PixelX(7, 1) + 60, PixelY(7, 1) + 60, aCol, aRow));
	EXPECT_EQ(std::pair(aCol, aRow), std::pair(-1, -1));
	EXPECT_FALSE(C().DaderoderTwistSquareFromMouse(PixelX(1, 4) + 60, PixelY(1, 4) + 60, aCol, aRow));
	EXPECT_EQ(std::pair(aCol, aRow), std::pair(-1, -1));
}

// ---- Motion ----

TEST_F(DaderoderTest, GemsMoveThreePixelsWhileSwappingAndFasterAsTheyFall)
{
	struct Case
	{
		ChallengeState state;
		int counter;
		int step;
	};
	// The counter runs down from 100 while gems fall, so the steps grow with time: 1 pixel at 90,
	// 6 at 60 and 20 at 30. An exchange keeps to 3 throughout.
	const Case kCases[] = {
		{CHALLENGE_STATE_DADERODER_MOVING, 50, 3},
		{CHALLENGE_STATE_DADERODER_FALLING, 90, 1},
		{CHALLENGE_STATE_DADERODER_FALLING, 60, 6},
		{CHALLENGE_STATE_DADERODER_FALLING, 30, 20},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << aCase.state << " at " << aCase.counter);
		Lay(GAME_MODE_DADERODER, {"M"});
		Plant* aGem = At(0, 0);
		// Placed 50 pixels away on both axes, further than the longest step of 20, so no case is
		// cut short by arriving.
		aGem->x -= 50;
		aGem->y += 50;
		// What a magnet-shroom holds has its own position and must move by the same step, or it
		// would be left hanging behind the gem.
		aGem->state = STATE_MAGNET_PULLING;
		aGem->magnetItems[0].posX = 100.0f;
		aGem->magnetItems[0].posY = 200.0f;
		C().state = aCase.state;
		C().stateCounter = aCase.counter;
		EXPECT_TRUE(C().UpdateDaderoderPlant(aGem));
		EXPECT_EQ(aGem->x, PixelX(0, 0) - 50 + aCase.step);
		EXPECT_EQ(aGem->y, PixelY(0, 0) + 50 - aCase.step);
		EXPECT_EQ(aGem->magnetItems[0].posX, 100.0f + aCase.step);
		EXPECT_EQ(aGem->magnetItems[0].posY, 200.0f - aCase.step);
	}
	// The last step stops at the cell; a gem there does not move.
	Lay(GAME_MODE_DADERODER, {"P"});
	At(0, 0)->x += 2;
	C().state = CHALLENGE_STATE_DADERODER_MOVING;
	EXPECT_TRUE(C().UpdateDaderoderPlant(At(0, 0)));
	// Only 2 pixels were left and the step is 3, so it is shortened instead of overshooting. The
	// answer tells whether the gem moved in this call, hence true now and false next time.
	EXPECT_EQ(At(0, 0)->x, PixelX(0, 0));
	EXPECT_FALSE(C().UpdateDaderoderPlant(At(0, 0)));
}

// ---- Sun and the goal ----

TEST_F(DaderoderTest, ARunPaysSunByItsLengthAndItsPlaceInTheCascade)
{
	struct Case
	{
		int length, matchesThisMove, coins;
	};
	// Lengths 3, 4 and 5 are worth 1, 2 and 5, and each match made earlier in the move adds one:
	// four gems after three matches give 2 + 3 = 5. No case here pays more than 5, not even a run
	// of six.
	const Case kCases[] = {{3, 0, 1}, {4, 0, 2}, {5, 0, 5}, {3, 1, 2}, {4, 3, 5}, {6, 0, 5}, {3, 4, 5}};
	for (const Case& aCase : kCases)
	{
		for (bool aHorizontal : {true, false})
		{
			SCOPED_TRACE(testing::Message()
				<< aCase.length << " after " << aCase.matchesThisMove << (aHorizontal ? " across" : " down"));
			Empty();
			FirstMatchPackets();
			C().daderoderMatchesThisMove = aCase.matchesThisMove;
			C().DaderoderScore(2, 1, aCase.length, aHorizontal);
			// From the first gem to the middle of the run, 40 pixels for each gem after the first.
			// A run of six uses the 160 of a run of five.
			const int anAlong = aCase.length == 3 ? 80 : aCase.length == 4 ? 120 : 160;
			const int aPointX = PixelX(2, 1) + (aHorizontal ? anAlong : 0);
			const int aPointY = PixelY(2, 1) + (aHorizontal ? 0 : anAlong);
			std::vector<Coin*> aSuns = LiveCoins(COIN_SUN);
			ASSERT_EQ(static_cast<int>(aSuns.size()), aCase.coins);
			for (int i = 0; i < aCase.coins; i++)
			{
				// The coins are spread sideways for runs down as well: -10, +10, +30 and so on.
				EXPECT_EQ(aSuns[i]->x, aPointX - 10 + 20 * i);
				EXPECT_EQ(aSuns[i]->y, aPointY);
				EXPECT_EQ(aSuns[i]->coinMotion, MOTION_DROPPED);
			}
			// This count is what makes the next match of the same cascade pay more.
			EXPECT_EQ(C().daderoderMatchesThisMove, aCase.matchesThisMove + 1);
			EXPECT_EQ(C().challengeScore, 1);
			EXPECT_EQ(mSounds->Count(kDiamond), 1);
		}
	}
}

TEST_F(DaderoderTest, TheFirstMatchFillsTheBankAndACraterAddsTheRepair)
{
	for (bool aCrater : {false, true})
	{
		SCOPED_TRACE(aCrater);
		Empty();
		// The last gem cell, at the far corner, to show that the search for craters reaches it.
		if (aCrater)
			C().daderoderCraters[7][4] = 1;
		C().DaderoderScore(0, 0, 3, true);
		// The repair is offered only if there is something to mend, so the bank holds four packets
		// or five.
		std::vector<int> kPackets = {REPEATER, FUME_SHROOM, TALL_NUT, DADERODER_SHUFFLE};
		if (aCrater)
			kPackets.push_back(DADERODER_CRATER);
		EXPECT_EQ(Packets(), kPackets);
		EXPECT_EQ(B().seedBank->numPackets, aCrater ? 5 : 4);
		EXPECT_EQ(B().helpIndex, ADVICE_DADERODER_SAVE_SUN);
		EXPECT_EQ(LiveCoins(COIN_SUN).size(), 1u);
	}
	// A crater outside the gem rows and columns does not count.
	Empty();
	// Both places exist in the crater array but lie one past the last gem column and the last gem
	// row.
	C().daderoderCraters[8][4] = 1;
	C().daderoderCraters[3][5] = 1;
	C().DaderoderScore(0, 0, 3, true);
	EXPECT_EQ(B().seedBank->numPackets, 4);
}

TEST_F(DaderoderTest, LaterMatchesCountTowardSeventyFiveWithTheirAdvice)
{
	Empty();
	FirstMatchPackets();
	C().DaderoderScore(0, 0, 3, true);
	EXPECT_EQ(B().helpIndex, ADVICE_DADERODER_MATCH_3);
	EXPECT_EQ(std::string(B().advice->label),
		TarvReplaceNumberString(TarvStringTranslate("[ADVICE_DADERODER_MATCH_3]"), "{SCORE}", 75));
	// Guards against both sides of the comparison above keeping the placeholder.
	EXPECT_EQ(std::string(B().advice->label).find("{SCORE}"), std::string::npos);

	// One below 70, so that this match takes the score there and the advice changes.
	C().challengeScore = 69;
	C().DaderoderScore(0, 0, 3, true);
	EXPECT_EQ(B().helpIndex, ADVICE_ALMOST_THERE);
	EXPECT_EQ(std::string(B().advice->label),
		TarvReplaceNumberString(TarvStringTranslate("[ADVICE_DADERODER_ALMOST_THERE]"), "{SCORE}", 75));

	C().challengeScore = 30;
	C().UpdateDaderoder();
	// Two pixels for each match, which fills the 150 of the meter at 75.
	EXPECT_EQ(B().progressMeterWidth, 60);

	Empty();
	FirstMatchPackets();
	C().challengeScore = 74;
	C().DaderoderScore(4, 3, 3, false);
	EXPECT_EQ(C().challengeScore, 75);
	EXPECT_TRUE(B().HasLevelAwardDropped());
	std::vector<Coin*> anAwards = LiveCoins(COIN_AWARD_TROPHY);
	ASSERT_EQ(anAwards.size(), 1u);
	// The trophy appears within the first cell of the winning run. That match pays no sun, and
	// scoring after it changes nothing.
	EXPECT_GE(anAwards[0]->x, PixelX(4, 3));
	EXPECT_LT(anAwards[0]->x, PixelX(5, 3));
	EXPECT_TRUE(LiveCoins(COIN_SUN).empty());
	EXPECT_EQ(B().helpIndex, ADVICE_NONE);
	C().DaderoderScore(0, 0, 3, true);
	EXPECT_EQ(C().challengeScore, 75);
	EXPECT_TRUE(LiveCoins(COIN_SUN).empty());
	C().UpdateDaderoder();
	EXPECT_EQ(B().progressMeterWidth, 150);
}

// ---- Packets ----

TEST_F(DaderoderTest, AnUpgradeTurnsEveryBaseGemAndLaterGemsAndIsBoughtOnce)
{
	// Three wall-nuts among other gems, so that the upgrade can be seen to take all of them and
	// leave the puff-shroom.
	Lay(GAME_MODE_DADERODER, {"WPW", ".S", "..W"});
	FirstMatchPackets();
	B().sunMoney = 1000;
	C().DaderoderPacketClicked(&Packet(2));
	EXPECT_TRUE(PlantCells(WALL_NUT).empty());
	EXPECT_EQ(PlantCells(TALL_NUT), (std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {2, 2}}));
	EXPECT_EQ(PlantCells(PUFF_SHROOM).size(), 1u);
	// The flag has the packet's place in the bank, 2 for the tall-nut, and is what later picks go
	// by.
	EXPECT_EQ(C().daderoderUpgrades[2], 1);
	EXPECT_FALSE(Packet(2).active);
	// The price is 250, taken once.
	EXPECT_EQ(B().sunMoney, 750);
	// The wall-nut slot gives tall-nuts from now on.
	Vorla::SRand(2);
	for (int i = 0; i < 20; i++)
		EXPECT_NE(C().DaderoderPickSeed(0, 1, Copy(), true), WALL_NUT);
	// Bought before (only free planting reaches the inactive packet): nothing changes or costs.
	C().DaderoderPacketClicked(&Packet(2));
	// A second payment would leave 500.
	EXPECT_EQ(B().sunMoney, 750);

	// Not enough sun: nothing.
	B().sunMoney = 400;
	C().DaderoderPacketClicked(&Packet(1));
	// The purchase stops before the flag, the gems or the sun are touched.
	EXPECT_EQ(C().daderoderUpgrades[1], 0);
	EXPECT_EQ(PlantCells(PUFF_SHROOM).size(), 1u);
	EXPECT_EQ(B().sunMoney, 400);
}

TEST_F(DaderoderTest, AShuffleOrARepairWaitsForTheGemsToRest)
{
	Lay(GAME_MODE_DADERODER, kNoMoves);
	FirstMatchPackets();
	B().sunMoney = 1000;
	// A click while gems are still under way must be ignored and cost nothing, because the board
	// would change beneath the running move.
	C().state = CHALLENGE_STATE_DADERODER_FALLING;
	C().DaderoderPacketClicked(&Packet(3));
	EXPECT_EQ(LivePlants(), 40);
	EXPECT_EQ(B().sunMoney, 1000);

	C().state = CHALLENGE_STATE_NORMAL;
	C().DaderoderPacketClicked(&Packet(3));
	// The shuffle only clears the board and sets it falling. The new gems come from the next
	// update, which finds the gem area empty.
	EXPECT_EQ(LivePlants(), 0);
	EXPECT_EQ(B().sunMoney, 900);
	EXPECT_EQ(C().state, CHALLENGE_STATE_DADERODER_FALLING);
	EXPECT_EQ(C().stateCounter, 100);
	// The next settle refills the whole board from above.
	C().UpdateDaderoder();
	EXPECT_EQ(LivePlants(), 40);
	for (Plant& aPlant : B().plants)
	{
		if (!aPlant.dead)
		{
			// Every new gem starts above the screen, the lowest of each column at -20.
			EXPECT_LT(aPlant.y, 0);
		}
	}

	// The repair: nothing without a crater, one crater mended with one.
	Lay(GAME_MODE_DADERODER, kNoMoves);
	FirstMatchPackets();
	B().seedBank->numPackets = 5;
	B().sunMoney = 1000;
	C().DaderoderPacketClicked(&Packet(4));
	// Nothing to mend, so nothing is paid.
	EXPECT_EQ(B().sunMoney, 1000);
	// Two craters show that one click mends one, and which: columns are searched from the left, so
	// (5, 1) goes before (6, 0).
	C().daderoderCraters[5][1] = 1;
	C().daderoderCraters[6][0] = 1;
	C().state = CHALLENGE_STATE_DADERODER_MOVING;
	C().DaderoderPacketClicked(&Packet(4));
	EXPECT_EQ(B().sunMoney, 1000);
	C().state = CHALLENGE_STATE_NORMAL;
	C().DaderoderPacketClicked(&Packet(4));
	EXPECT_EQ(C().daderoderCraters[5][1], 0);
	EXPECT_EQ(C().daderoderCraters[6][0], 1);
	EXPECT_EQ(C().state, CHALLENGE_STATE_DADERODER_FALLING);
	EXPECT_EQ(C().stateCounter, 100);
	// The price is 200, paid only by the click that mended.
	EXPECT_EQ(B().sunMoney, 800);
	EXPECT_TRUE(Packet(4).active);
	// The first repair set the board falling, so that the hole fills; without this the second
	// click would be refused.
	C().state = CHALLENGE_STATE_NORMAL;
	C().DaderoderPacketClicked(&Packet(4));
	EXPECT_FALSE(Packet(4).active) << "the last crater mended";
}

// ---- Craters ----

TEST_F(DaderoderTest, AnEatenGemLeavesACraterAndTheRepairPacketComes)
{
	Lay(GAME_MODE_DADERODER, kOneMove);
	FirstMatchPackets();
	B().ClearAdviceImmediately();
	Plant* aGem = At(6, 3);
	// The gem is dead when the challenge is told, so its cell has to be taken from the column and
	// row it still carries.
	aGem->Die();
	C().RiriraAtePlant(aGem);
	EXPECT_EQ(C().daderoderCraters[6][3], 1);
	EXPECT_EQ(B().seedBank->numPackets, 5);
	EXPECT_EQ(Packet(4).packetType, DADERODER_CRATER);
	EXPECT_TRUE(Packet(4).active);
	EXPECT_EQ(B().helpIndex, ADVICE_DADERODER_USE_CRATER_1);
	EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL) << "a move is still there";

	// Eating the gem the one move needs leaves the board stuck.
	aGem = At(3, 2);
	aGem->Die();
	C().RiriraAtePlant(aGem);
	// The check for moves runs at once, without waiting for a settled board, because no gem will
	// fall into a crater.
	EXPECT_EQ(C().state, CHALLENGE_STATE_DADERODER_NO_MATCHES);
	EXPECT_EQ(C().stateCounter, 500);

	// A cell outside the grid (from a saved level) makes no crater.
	aGem = At(0, 0);
	aGem->Die();
	// The position is used as an index into the crater array, so one beyond either end has to be
	// turned away before it is used.
	aGem->column = 12;
	C().RiriraAtePlant(aGem);
	aGem->column = -1;
	C().RiriraAtePlant(aGem);

	// Mending the last one puts the packet out.
	C().DaderoderClearCrater(5);
	// There were two craters, at (6, 3) and (3, 2), so the one call with 5 has mended both.
	EXPECT_FALSE(Packet(4).active);
	EXPECT_FALSE(C().DaderoderCanClearCrater());

	// Other modes keep no craters.
	Playing(GAME_MODE_SLOT_MACHINE);
	Plant* aPlant = B().NewPlant(2, 2, PEASHOOTER, SEED_NONE);
	C().RiriraAtePlant(aPlant);
	EXPECT_EQ(C().daderoderCraters[2][2], 0);
}

TEST_F(DaderoderTest, TheRepairAdviceComesWhenTheRepairCanBePaid)
{
	Lay(GAME_MODE_DADERODER, kOneMove);
	FirstMatchPackets();
	B().seedBank->numPackets = 5;
	C().daderoderCraters[2][3] = 1;
	// Below the 200 that a repair costs; advice on a packet the player cannot pay for would not
	// help.
	B().sunMoney = 150;
	C().UpdateDaderoder();
	EXPECT_EQ(B().helpIndex, ADVICE_NONE);
	B().sunMoney = 200;
	C().UpdateDaderoder();
	EXPECT_EQ(B().helpIndex, ADVICE_DADERODER_USE_CRATER_2);
	EXPECT_EQ(std::string(B().advice->label), TarvStringTranslate("[ADVICE_DADERODER_USE_CRATER_2]"));
	// Once a level.
	B().ClearAdviceImmediately();
	C().UpdateDaderoder();
	EXPECT_EQ(B().helpIndex, ADVICE_NONE);
}

// ---- Settling, the hint and the stuck board ----

TEST_F(DaderoderTest, ASettledMoveRemovesItsLineRefillsAndComesToRest)
{
	Vorla::SRand(5);
	Lay(GAME_MODE_DADERODER, kOneMove);
	FirstMatchPackets();
	Drag(2, 2, 20, 0);
	int anUpdates = 0;
	// Updates until the board rests. The limit turns a cascade that does not end into a failed
	// test instead of a hang.
	while ((C().state == CHALLENGE_STATE_DADERODER_MOVING || C().state == CHALLENGE_STATE_DADERODER_FALLING) &&
		anUpdates < 2000)
	{
		C().UpdateDaderoder();
		anUpdates++;
	}
	ASSERT_LT(anUpdates, 2000);
	EXPECT_GE(C().challengeScore, 1);
	EXPECT_EQ(LivePlants(), 40);
	EXPECT_FALSE(C().DaderoderBoardHasMatch(Copy()));
	// Cleared at the end of the move, or the next one would start with the higher pay of a
	// cascade.
	EXPECT_EQ(C().daderoderMatchesThisMove, 0);
	for (Plant& aPlant : B().plants)
	{
		if (aPlant.dead)
			continue;
		EXPECT_EQ(aPlant.x, PixelX(aPlant.column, aPlant.row));
		EXPECT_EQ(aPlant.y, PixelY(aPlant.column, aPlant.row));
	}
	// The refill may by chance leave the board stuck, which has its own state and counter, so the
	// value is checked only for a board at rest. The 1499 is a fresh 1500 counted once in the same
	// update.
	if (C().state == CHALLENGE_STATE_NORMAL)
	{
		EXPECT_EQ(C().stateCounter, 1499);
	}
}

TEST_F(DaderoderTest, AnIdleBoardFlashesTheFirstMoveAfterFifteenHundredUpdates)
{
	Lay(GAME_MODE_DADERODER, kOneMove);
	// Empty set the countdown to 1500, so these updates bring it to 1 and the one after sets off
	// the flash.
	for (int i = 0; i < 1499; i++)
		C().UpdateDaderoder();
	EXPECT_EQ(At(3, 2)->matchFlashCountdown, 0);
	C().UpdateDaderoder();
	// The run down column 2 once the peashooter of (3, 2) moves in.
	EXPECT_EQ(At(3, 2)->matchFlashCountdown, 300);
	EXPECT_EQ(At(2, 3)->matchFlashCountdown, 300);
	EXPECT_EQ(At(2, 4)->matchFlashCountdown, 300);
	// The wall-nut would leave the cell, so it is not part of the line and must not flash.
	EXPECT_EQ(At(2, 2)->matchFlashCountdown, 0);
	int aFlashing = 0;
	for (Plant& aPlant : B().plants)
		aFlashing += !aPlant.dead && aPlant.matchFlashCountdown > 0 ? 1 : 0;
	EXPECT_EQ(aFlashing, 3);
	// Started again, so the hint returns if the player stays idle.
	EXPECT_EQ(C().stateCounter, 1500);

	// A flash already running is left alone.
	At(2, 3)->matchFlashCountdown = 17;
	C().DaderoderFlashAMatch();
	// Starting over would bring it back to 300.
	EXPECT_EQ(At(2, 3)->matchFlashCountdown, 17);

	Lay(GAME_MODE_DADERODER_TWIST, kOneMove);
	C().DaderoderFlashAMatch();
	for (auto [aCol, aRow] : {std::pair{2, 1}, {3, 1}, {3, 2}, {2, 2}})
		EXPECT_EQ(At(aCol, aRow)->matchFlashCountdown, 300) << aCol << ", " << aRow;
	// In the twist mode the square to be turned flashes, not the line it would make.
	EXPECT_EQ(At(2, 3)->matchFlashCountdown, 0);

	// A candidate through a crater is skipped.
	Lay(GAME_MODE_DADERODER, kOneMove);
	C().daderoderCraters[3][2] = 1;
	C().DaderoderFlashAMatch();
	// The layout has only this one move, so with its gem's cell cratered there is nothing left to
	// point at.
	EXPECT_EQ(At(2, 3)->matchFlashCountdown, 0);
}

TEST_F(DaderoderTest, AStuckBoardSaysSoAndShufflesFiveHundredUpdatesLater)
{
	// Gives each particle effect an emitter, which the search for the screen flash below depends
	// on.
	ScopedParticleDefinitions aParticles(ScopedParticleDefinitions::ONE_EMITTER_EACH);
	Lay(GAME_MODE_DADERODER, kNoMoves);
	// Marked as shown before, since this notice has to appear each time the board is stuck.
	B().helpDisplayed[ADVICE_DADERODER_NO_MOVES] = true;
	C().state = CHALLENGE_STATE_DADERODER_FALLING;
	C().UpdateDaderoder();
	EXPECT_EQ(C().state, CHALLENGE_STATE_DADERODER_NO_MATCHES);
	EXPECT_EQ(C().stateCounter, 500 - 1) << "set, then counted in the same update";
	EXPECT_EQ(B().helpIndex, ADVICE_DADERODER_NO_MOVES) << "shown again";
	EXPECT_EQ(std::string(B().advice->label), TarvStringTranslate("[ADVICE_DADERODER_NO_MOVES]"));
	// Takes the counter from 499 to 1 with the gems still there. The next update reaches 0 and
	// shuffles.
	for (int i = 0; i < 498; i++)
		C().UpdateDaderoder();
	EXPECT_EQ(LivePlants(), 40);
	C().UpdateDaderoder();
	EXPECT_EQ(LivePlants(), 0);
	EXPECT_EQ(C().state, CHALLENGE_STATE_DADERODER_FALLING);
	std::vector<std::tuple<float, float, int>> aFlashes;
	TarvParticleHolder* aHolder = A().effectSystem->particleHolder;
	for (TarvParticleSystem& aSystem : aHolder->particleSystems)
	{
		// Systems without an emitter are passed over, because the place of the flash is read from
		// the first one.
		if (aSystem.dead || aSystem.effectType != ParticleEffect::ScreenFlash || aSystem.emitters.head == nullptr)
			continue;
		TarvParticleEmitter* anEmitter = aHolder->emitters.DataArrayGet(aSystem.emitters.head->value);
		aFlashes.emplace_back(anEmitter->center.x, anEmitter->center.y, aSystem.renderOrder);
	}
	// Exactly one flash, at the middle of the 800 by 600 screen.
	EXPECT_EQ(aFlashes, (std::vector<std::tuple<float, float, int>>{{400.0f, 300.0f, 400000}}));

	Lay(GAME_MODE_DADERODER, kNoMoves);
	C().DaderoderCheckStuckState();
	EXPECT_EQ(C().state, CHALLENGE_STATE_DADERODER_NO_MATCHES);
	EXPECT_EQ(C().stateCounter, 500);

	// After the award a stuck board is left as it is.
	Lay(GAME_MODE_DADERODER, kNoMoves);
	B().levelAwardSpawned = true;
	C().DaderoderCheckStuckState();
	// Neither the notice nor the shuffle may interfere once the level is won.
	EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);
}

// ---- Drawing ----

class DaderoderDrawTest : public DaderoderTest
{
protected:
	ScopedImages mImages;
	RecordingImage mScreen{800, 600};
	// Two cels side by side, 90 pixels wide each, so the cel used can be told from the source
	// rectangle.
	Vorla::Image* mCrater = mImages.Put(Vorla::IMAGE_CRATER, 180, 90, 2, 1);
	Vorla::Image* mOverlay = mImages.Put(Vorla::IMAGE_DADERODER_TWIST_OVERLAY, 120, 100);

	std::vector<DrawCall> Draw()
	{
		// Starts each drawing with an empty record, so that the counts refer to one call.
		mScreen.mCalls.clear();
		Vorla::Graphics aG(&mScreen);
		C().DrawDaderoder(&aG);
		return mScreen.mCalls;
	}
};

TEST_F(DaderoderDrawTest, CratersShowTheirSecondCelAndTheTwistCursorTurnsOverItsSquare)
{
	Lay(GAME_MODE_DADERODER, {});
	C().daderoderCraters[3][2] = 1;
	std::vector<DrawCall> aCalls = Draw();
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(aCalls[0].mSource, mCrater);
	EXPECT_EQ(int(aCalls[0].mX), PixelX(3, 2) - 8);
	EXPECT_EQ(int(aCalls[0].mY), PixelY(3, 2) + 40);
	// Starts at 90, which is the second cel.
	EXPECT_EQ(aCalls[0].mSrc, Vorla::TRect<int>(90, 0, 90, 90));

	Lay(GAME_MODE_DADERODER_TWIST, kOneMove);
	// The square is set directly, as if the mouse had chosen (2, 1).
	C().challengeGridX = 2;
	C().challengeGridY = 1;
	// The angle of the cursor follows the board's counter, so it is fixed to get a known one.
	B().mainCounter = 1250;
	aCalls = Draw();
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(aCalls[0].mSource, mOverlay);
	// Turned by -pi/2 about the square's crossing, half see-through.
	EXPECT_NEAR(aCalls[0].mMatrix.m00, 0.0f, 1e-5f);
	EXPECT_NEAR(aCalls[0].mMatrix.m01, -1.0f, 1e-5f);
	EXPECT_NEAR(aCalls[0].mMatrix.m10, 1.0f, 1e-5f);
	// The image is turned about the point where the four cells meet, 80 right and 100 down from
	// the upper left cell's corner.
	EXPECT_EQ(aCalls[0].mMatrix.m02, static_cast<float>(PixelX(2, 1) + 80));
	EXPECT_EQ(aCalls[0].mMatrix.m12, static_cast<float>(PixelY(2, 1) + 100));
	EXPECT_EQ(aCalls[0].mColor, Vorla::Color(255, 255, 255, 128));
	EXPECT_EQ(aCalls[0].mSrc, Vorla::TRect<int>(0, 0, 120, 100));

	// No cursor without a square, in the plain mode, or with the mouse over a coin.
	C().challengeGridX = -1;
	EXPECT_TRUE(Draw().empty());
	C().challengeGridX = 2;
	A().gameMode = GAME_MODE_DADERODER;
	EXPECT_TRUE(Draw().empty());
	A().gameMode = GAME_MODE_DADERODER_TWIST;
	Coin* aCoin = B().AddCoin(0, 0, COIN_SUN, MOTION_DROPPED);
	ASSERT_NE(aCoin, nullptr);
	// Moved to the corner by hand, where the mouse is, since a coin under the pointer takes the
	// click and the square would mislead.
	aCoin->x = 0;
	aCoin->y = 0;
	EXPECT_TRUE(Draw().empty());
}

} // namespace
} // namespace TarvonTest
