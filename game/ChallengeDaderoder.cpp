// The match-three modes of the mode rules: the plants of columns 0..7 and rows 0..4 are the gems.
// A throw-away board copy answers the match and move tests; the real board is the plant pool.
// Moves swap two neighbours (plain) or turn a 2 x 2 square (twist); the settling loop removes
// matches, lets gems fall and refills from above; upgrades, shuffle, craters and hints live here.
#include "game/Challenge.h"

#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "framework/MTRand.h"
#include "framework/WidgetManager.h"
#include "game/Coin.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace
{

constexpr int kGemCols = 8;
constexpr int kGemRows = 5;
// Each removed run of gems counts one point towards this, whatever its length; the progress meter
// and the level award are both measured against it.
constexpr int kDaderoderGoal = 75;
// Updates without a move before a hint flashes. The count starts again after each hint.
constexpr int kHintTime = 1500;
constexpr int kNoMovesTime = 500;
// Start value of stateCounter for moves and falls. UpdateDaderoderPlant takes its falling speed
// from that counter, so changing this also changes how fast gems drop.
constexpr int kMoveTime = 100;
constexpr int kFlashTime = 300;

// One gem kind: its base type and, when the upgrade of that index is bought, its upgraded type.
struct GemKind
{
	SeedType base;
	SeedType upgraded;
	int upgrade; // -1 none
};

// Every new gem is chosen from this list, in this order.
constexpr GemKind kGemKinds[] = {
	{PUFF_SHROOM, FUME_SHROOM, 1},
	{STARFRUIT, STARFRUIT, -1},
	{MAGNET_SHROOM, MAGNET_SHROOM, -1},
	{SNOW_PEA, SNOW_PEA, -1},
	{WALL_NUT, TALL_NUT, 2},
	{PEASHOOTER, REPEATER, 0},
};
// Sizes the arrays in DaderoderPickSeed, so a kind added to the table above takes part in refills
// without other changes there.
constexpr int kNumGemKinds = static_cast<int>(std::size(kGemKinds));

// The upgrade packets: the packet's type, the base type it replaces and the upgrade index.
struct Upgrade
{
	SeedType packet;
	SeedType base;
	int index;
};
// Must agree with kGemKinds: this table converts the gems on the board when an upgrade is bought,
// the other one picks the refills. If index 0 named different types in the two, upgraded and base
// gems would mix after a purchase.
constexpr Upgrade kUpgrades[] = {
	{REPEATER, PEASHOOTER, 0},
	{FUME_SHROOM, PUFF_SHROOM, 1},
	{TALL_NUT, WALL_NUT, 2},
};

// The bounds are those of the whole copy, which are separate from the 8 x 5 gem area.
bool InCopy(int theGridX, int theGridY)
{
	return theGridX >= 0 && theGridX < MAX_GRID_SIZE_X && theGridY >= 0 && theGridY < MAX_GRID_SIZE_Y;
}

void CopyBoardState(DaderoderBoardState& theDest, const DaderoderBoardState& theSource)
{
	// The board state is an array, which cannot be assigned, hence the byte copy. The parameters
	// are references to the whole array, not pointers to a part of it.
	std::memcpy(theDest, theSource, sizeof(DaderoderBoardState));
}

bool MessageShowing(Board* theBoard)
{
	// Lets callers hold back a new advice while another is still on screen.
	return theBoard->advice->displayTime > 0;
}

// The four cells of the twist square at (col, row) in clockwise order: top-left, top-right,
// bottom-right, bottom-left.
std::pair<int, int> TwistCell(int theGridX, int theGridY, int theCorner)
{
	// For the square at (2, 1) corners 0 to 3 are (2, 1), (3, 1), (3, 2) and (2, 2). Because they
	// run clockwise, (corner + 1) % 4 is the next cell of a turn and (corner + 3) % 4 the one
	// before.
	static constexpr int kDx[] = {0, 1, 1, 0};
	static constexpr int kDy[] = {0, 0, 1, 1};
	return {theGridX + kDx[theCorner], theGridY + kDy[theCorner]};
}

// Changes only the cell and the draw order. The pixel position x, y stays behind on purpose:
// UpdateDaderoderPlant sees the gap to the new cell and glides the gem there over the next
// updates.
void MovePlantToCell(Plant* thePlant, int theGridX, int theGridY)
{
	thePlant->column = theGridX;
	thePlant->row = theGridY;
	thePlant->renderOrder = thePlant->CalcRenderOrder();
}

// The application's mouse position in board pixels.
void MouseOnBoard(VoveApp* theApp, Board* theBoard, int& theX, int& theY)
{
	Vorla::WidgetManager* aManager = theApp->mWidgetManager;
	theX = (aManager != nullptr ? aManager->mLastMouseX : 0) - theBoard->mX;
	theY = (aManager != nullptr ? aManager->mLastMouseY : 0) - theBoard->mY;
}

} // namespace

// ---- The board copy and its tests ----

void Challenge::LoadDaderoderBoardState(DaderoderBoardState& theBoardState)
{
	// Every cell is cleared first, so a cell without a living plant reads as SEED_NONE, which the
	// other methods take as a hole. A squished plant that is not dead still fills its cell.
	for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
	{
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
			theBoardState[aCol][aRow] = SEED_NONE;
	}
	// NOTE: a plant's cell may come from a saved level; one outside the copy is left out.
	for (Plant& aPlant : board->plants)
	{
		if (!aPlant.dead && InCopy(aPlant.column, aPlant.row))
			theBoardState[aPlant.column][aPlant.row] = aPlant.seedType;
	}
}

SeedType Challenge::DaderoderGetPlantAt(int theGridX, int theGridY, DaderoderBoardState& theBoardState)
{
	// Cells outside the copy read as empty. The run scans below rely on this: they step past the
	// edges without a bounds test of their own and stop there.
	return InCopy(theGridX, theGridY) ? theBoardState[theGridX][theGridY] : SEED_NONE;
}

bool Challenge::DaderoderBoardHasMatch(DaderoderBoardState& theBoardState)
{
	for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
	{
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		{
			if (DaderoderHorizontalMatchLength(aCol, aRow, theBoardState) >= 3 ||
				DaderoderVerticalMatchLength(aCol, aRow, theBoardState) >= 3)
				return true;
		}
	}
	return false;
}

// Gives the length only at the leftmost gem of a run and 0 at its other gems, so a run is counted
// once. In a row A A A B the columns 0 to 3 give 3, 0, 0 and 1. Empty cells give 0; without that
// test the loop would never end, as cells beyond the edge also read as empty.
int Challenge::DaderoderHorizontalMatchLength(int theGridX, int theGridY, DaderoderBoardState& theBoardState)
{
	const SeedType aType = DaderoderGetPlantAt(theGridX, theGridY, theBoardState);
	if (aType == SEED_NONE || DaderoderGetPlantAt(theGridX - 1, theGridY, theBoardState) == aType)
		return 0;
	int aLength = 1;
	while (DaderoderGetPlantAt(theGridX + aLength, theGridY, theBoardState) == aType)
		aLength++;
	return aLength;
}

// Works like the horizontal test, downwards: only the topmost gem of a run returns its length.
int Challenge::DaderoderVerticalMatchLength(int theGridX, int theGridY, DaderoderBoardState& theBoardState)
{
	const SeedType aType = DaderoderGetPlantAt(theGridX, theGridY, theBoardState);
	if (aType == SEED_NONE || DaderoderGetPlantAt(theGridX, theGridY - 1, theBoardState) == aType)
		return 0;
	int aLength = 1;
	while (DaderoderGetPlantAt(theGridX, theGridY + aLength, theBoardState) == aType)
		aLength++;
	return aLength;
}

bool Challenge::DaderoderIsValidMove(int theFromX, int theFromY, int theToX, int theToY,
	DaderoderBoardState& theBoardState)
{
	if (!InCopy(theFromX, theFromY) || !InCopy(theToX, theToY))
		return false;
	// A crater can neither give nor take a gem, so both ends of the exchange are tested.
	if (daderoderCraters[theFromX][theFromY] != 0 || daderoderCraters[theToX][theToY] != 0)
		return false;
	if (theBoardState[theFromX][theFromY] == SEED_NONE)
		return false;
	// The exchange is tried in the caller's copy and undone before returning, so the same copy can
	// serve for many tests in a row. A match anywhere in the copy counts, not only one at the
	// exchanged cells, so the answer means most on a settled board.
	std::swap(theBoardState[theFromX][theFromY], theBoardState[theToX][theToY]);
	const bool aMatch = DaderoderBoardHasMatch(theBoardState);
	std::swap(theBoardState[theFromX][theFromY], theBoardState[theToX][theToY]);
	return aMatch;
}

// Stops at the first move that makes a match. The copy comes back unchanged, because both move
// tests undo their changes.
bool Challenge::DaderoderCheckForPossibleMoves(DaderoderBoardState& theBoardState)
{
	if (app->gameMode == GAME_MODE_DADERODER)
	{
		for (int aRow = 0; aRow < kGemRows; aRow++)
		{
			for (int aCol = 0; aCol < kGemCols; aCol++)
			{
				// Trying only the right and the lower neighbour is enough: an exchange of two gems
				// is the same from either side, so the left and upper pairs were met at an earlier
				// cell.
				if (DaderoderIsValidMove(aCol, aRow, aCol + 1, aRow, theBoardState) ||
					DaderoderIsValidMove(aCol, aRow, aCol, aRow + 1, theBoardState))
					return true;
			}
		}
		return false;
	}
	if (app->gameMode == GAME_MODE_DADERODER_TWIST)
	{
		// A twist square is named by its top-left cell, so there are 7 x 4 of them and not 8 x 5.
		for (int aRow = 0; aRow < kGemRows - 1; aRow++)
		{
			for (int aCol = 0; aCol < kGemCols - 1; aCol++)
			{
				if (DaderoderTwistMoveCausesMatch(aCol, aRow, theBoardState))
					return true;
			}
		}
	}
	return false;
}

// NOTE: reads the real plants, not a copy, also when a refill tests a copy with new gems.
bool Challenge::DaderoderTwistValidMove(int theGridX, int theGridY)
{
	// The top-left cell may be at most (6, 3), so that the cells one to the right and one below
	// stay within the gem area.
	if (theGridX < 0 || theGridX >= kGemCols - 1 || theGridY < 0 || theGridY >= kGemRows - 1)
		return false;
	for (int aCorner = 0; aCorner < 4; aCorner++)
	{
		const auto [aCol, aRow] = TwistCell(theGridX, theGridY, aCorner);
		Plant* aPlant = board->GetTopPlantAt(aCol, aRow, PICK_ANY);
		// A hole, a crater without a gem or a squished gem in one corner rules out the whole
		// square. Callers that get true may therefore use all four plants without a null test.
		if (aPlant == nullptr || aPlant->squished)
			return false;
	}
	return true;
}

bool Challenge::DaderoderTwistMoveCausesMatch(int theGridX, int theGridY, DaderoderBoardState& theBoardState)
{
	if (!DaderoderTwistValidMove(theGridX, theGridY))
		return false;
	// All four gems are saved before the first is overwritten; turning them in place one by one
	// would lose a gem.
	SeedType anOld[4];
	for (int aCorner = 0; aCorner < 4; aCorner++)
	{
		const auto [aCol, aRow] = TwistCell(theGridX, theGridY, aCorner);
		anOld[aCorner] = theBoardState[aCol][aRow];
	}
	// Clockwise: each corner takes the gem of the corner before it.
	for (int aCorner = 0; aCorner < 4; aCorner++)
	{
		const auto [aCol, aRow] = TwistCell(theGridX, theGridY, aCorner);
		// Adding 3 modulo 4 steps one corner back without going negative: corner 0 takes the gem
		// of corner 3, so the bottom-left gem moves to the top-left. DaderoderTwistMouseDown must
		// turn the real plants the same way.
		theBoardState[aCol][aRow] = anOld[(aCorner + 3) % 4];
	}
	const bool aMatch = DaderoderBoardHasMatch(theBoardState);
	// The copy is put back whether or not a match was found, since DaderoderCheckForPossibleMoves
	// goes on to the next square with it.
	for (int aCorner = 0; aCorner < 4; aCorner++)
	{
		const auto [aCol, aRow] = TwistCell(theGridX, theGridY, aCorner);
		theBoardState[aCol][aRow] = anOld[aCorner];
	}
	return aMatch;
}

// ---- Refilling and settling ----

SeedType Challenge::DaderoderPickSeed(int theGridX, int theGridY, DaderoderBoardState& theBoardState,
	bool theAllowMatches)
{
	SeedType aKinds[kNumGemKinds];
	for (int i = 0; i < kNumGemKinds; i++)
	{
		const GemKind& aKind = kGemKinds[i];
		// Once an upgrade is bought the upgraded type takes the place of its base type, so there
		// are always six kinds to choose from and the odds stay the same.
		aKinds[i] = aKind.upgrade >= 0 && daderoderUpgrades[aKind.upgrade] != 0 ? aKind.upgraded : aKind.base;
	}
	if (theAllowMatches)
		return aKinds[Vorla::Rand(kNumGemKinds)];

	// Each kind is put in the cell in turn and the whole copy is tested; the kinds that leave it
	// without a match are collected, then the cell gets its old content back. The caller stores
	// the chosen kind.
	const SeedType anOld = theBoardState[theGridX][theGridY];
	SeedType aPassing[kNumGemKinds];
	int aCount = 0;
	for (SeedType aKind : aKinds)
	{
		theBoardState[theGridX][theGridY] = aKind;
		if (!DaderoderBoardHasMatch(theBoardState))
			aPassing[aCount++] = aKind;
	}
	theBoardState[theGridX][theGridY] = anOld;
	// Nothing passes if every kind completes a run here, or if the copy already held a match
	// elsewhere. DaderoderMakeStartBoard tests the filled copy once more, so a fallback gem that
	// makes a match is not planted there.
	if (aCount == 0)
		return PEASHOOTER;
	return aPassing[Vorla::Rand(aCount)];
}

// Each chosen gem is written to the copy at once, so the next pick takes it into account; that is
// how a fill without matches stays so from hole to hole. Craters are left empty.
void Challenge::DaderoderFillHoles(DaderoderBoardState& theBoardState, bool theAllowMatches)
{
	for (int aCol = 0; aCol < kGemCols; aCol++)
	{
		for (int aRow = 0; aRow < kGemRows; aRow++)
		{
			if (theBoardState[aCol][aRow] == SEED_NONE && daderoderCraters[aCol][aRow] == 0)
				theBoardState[aCol][aRow] = DaderoderPickSeed(aCol, aRow, theBoardState, theAllowMatches);
		}
	}
}

void Challenge::DaderoderCreatePlants(DaderoderBoardState& theOldBoardState, DaderoderBoardState& theNewBoardState)
{
	// A cell that is empty in the old state and filled in the new one needs a plant. The old state
	// must therefore be kept as loaded, and the fill done in a second copy.
	for (int aCol = 0; aCol < kGemCols; aCol++)
	{
		int aNewInColumn = 0;
		// From the bottom up, so the lowest new gem starts nearest to the board and those for
		// higher rows queue above it.
		for (int aRow = kGemRows - 1; aRow >= 0; aRow--)
		{
			if (theOldBoardState[aCol][aRow] != SEED_NONE || theNewBoardState[aCol][aRow] == SEED_NONE)
				continue;
			// NOTE: a full plant pool refuses the gem; its hole waits for the next settle.
			Plant* aPlant = board->NewPlant(aCol, aRow, theNewBoardState[aCol][aRow], SEED_NONE);
			if (aPlant == nullptr)
				continue;
			// Three new gems in one column start at y -20, -120 and -220. They come in from above
			// the board one after the other instead of on top of each other.
			aPlant->y = -20 - 100 * aNewInColumn;
			aNewInColumn++;
			// The state also tells UpdateDaderoder that the refill put something on the board and
			// that it must settle again.
			DaderoderStartFalling(CHALLENGE_STATE_DADERODER_FALLING);
		}
	}
}

void Challenge::DaderoderMakeStartBoard()
{
	DaderoderBoardState anOld;
	LoadDaderoderBoardState(anOld);
	DaderoderBoardState aNew;
	CopyBoardState(aNew, anOld);
	DaderoderFillHoles(aNew, false);
	if (!DaderoderBoardHasMatch(aNew))
		DaderoderCreatePlants(anOld, aNew);
}

void Challenge::DaderoderPopulateBoard()
{
	DaderoderBoardState anOld;
	LoadDaderoderBoardState(anOld);
	// A running cascade may refill with matches; otherwise the refill must not make one.
	const bool anAllowMatches = DaderoderBoardHasMatch(anOld);
	DaderoderBoardState aNew;
	// Each attempt starts from the old state again, so gems of a rejected fill do not stay in. The
	// second fill is used even if it offers no move; DaderoderCheckStuckState deals with that once
	// the gems are at rest.
	for (int anAttempt = 0; anAttempt < 2; anAttempt++)
	{
		CopyBoardState(aNew, anOld);
		DaderoderFillHoles(aNew, anAllowMatches);
		if (DaderoderCheckForPossibleMoves(aNew))
			break;
	}
	DaderoderCreatePlants(anOld, aNew);
}

void Challenge::DaderoderMakePlantsFall(DaderoderBoardState& theBoardState)
{
	// Working from the bottom row up gives each hole the nearest gem above it, and the hole this
	// leaves is treated when its own row comes. With gems in rows 0 and 1 only, row 4 takes the
	// gem of row 1 and row 3 that of row 0, leaving rows 0 to 2 to the refill.
	for (int aRow = kGemRows - 1; aRow >= 0; aRow--)
	{
		for (int aCol = 0; aCol < kGemCols; aCol++)
		{
			if (theBoardState[aCol][aRow] != SEED_NONE || daderoderCraters[aCol][aRow] != 0)
				continue;
			for (int aFrom = aRow - 1; aFrom >= 0; aFrom--)
			{
				// Craters are empty in the copy as well, so a gem falls past a crater to the hole
				// below it.
				if (theBoardState[aCol][aFrom] == SEED_NONE)
					continue;
				// NOTE: a squished gem is in the copy but no plant to move; it is passed over.
				Plant* aPlant = board->GetTopPlantAt(aCol, aFrom, PICK_ANY);
				if (aPlant == nullptr)
					continue;
				MovePlantToCell(aPlant, aCol, aRow);
				// The copy has to follow the plants, because the search for the next holes reads
				// the copy and not the plant pool.
				theBoardState[aCol][aRow] = theBoardState[aCol][aFrom];
				theBoardState[aCol][aFrom] = SEED_NONE;
				DaderoderStartFalling(CHALLENGE_STATE_DADERODER_FALLING);
				break;
			}
		}
	}
}

// The copy is not changed while the plants die. This lets crossing runs both be found at full
// length: an L of two runs of three is removed as five gems but scored as two matches.
void Challenge::DaderoderRemoveMatches(DaderoderBoardState& theBoardState)
{
	auto aKillRun = [&](int theGridX, int theGridY, int theLength, int theDx, int theDy)
	{
		for (int i = 0; i < theLength; i++)
		{
			// The shared gem of an L or T is already dead in its second run.
			Plant* aPlant = board->GetTopPlantAt(theGridX + i * theDx, theGridY + i * theDy, PICK_ANY);
			if (aPlant != nullptr && !aPlant->dead)
				aPlant->Die();
		}
	};
	for (int aRow = 0; aRow < kGemRows; aRow++)
	{
		for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
		{
			if (theBoardState[aCol][aRow] == SEED_NONE)
				continue;
			const int aHorizontal = DaderoderHorizontalMatchLength(aCol, aRow, theBoardState);
			if (aHorizontal >= 3)
			{
				aKillRun(aCol, aRow, aHorizontal, 1, 0);
				DaderoderScore(aCol, aRow, aHorizontal, true);
			}
			const int aVertical = DaderoderVerticalMatchLength(aCol, aRow, theBoardState);
			if (aVertical >= 3 && aRow <= 3)
			{
				aKillRun(aCol, aRow, aVertical, 0, 1);
				DaderoderScore(aCol, aRow, aVertical, false);
			}
		}
	}
}

void Challenge::DaderoderStartFalling(ChallengeState theState)
{
	// Serves moves as well as falls, as given by theState. Both end the same way: when no gem
	// moves any more, UpdateDaderoder looks for matches.
	state = theState;
	stateCounter = kMoveTime;
	board->ClearAdvice(ADVICE_DADERODER_NO_MOVES);
}

// ---- Moves ----

void Challenge::DaderoderDragStart(int x, int y)
{
	daderoderMouseCapture = 1;
	daderoderMouseDownX = x;
	daderoderMouseDownY = y;
}

void Challenge::DaderoderDragUpdate(int x, int y)
{
	const int aDx = x - daderoderMouseDownX;
	const int aDy = y - daderoderMouseDownY;
	// Up to 9 pixels on both axes is not yet a drag: an offset of (9, 9) waits for more, (10, 0)
	// goes ahead.
	if (std::abs(aDx) <= 9 && std::abs(aDy) <= 9)
		return;
	// The capture ends before the move is judged, so a refused drag is over too and the player
	// must press again.
	daderoderMouseCapture = 0;
	board->ClearAdvice(ADVICE_DADERODER_DRAG_TO_MATCH_3);

	// The gem is the one under the press position, not under the pointer now, which may already be
	// over the neighbour.
	const int aFromX = board->PixelToGridX(daderoderMouseDownX, daderoderMouseDownY);
	const int aFromY = board->PixelToGridY(daderoderMouseDownX, daderoderMouseDownY);
	// The longer axis decides and a tie counts as vertical. From cell (3, 2) an offset of (12, -5)
	// aims at (4, 2), and (10, -10) at (3, 1).
	const bool isVertical = std::abs(aDy) >= std::abs(aDx);
	const int aToX = isVertical ? aFromX : aFromX + (aDx > 0 ? 1 : -1);
	const int aToY = isVertical ? aFromY + (aDy > 0 ? 1 : -1) : aFromY;

	DaderoderBoardState aBoardState;
	LoadDaderoderBoardState(aBoardState);
	Plant* aFrom = board->GetTopPlantAt(aFromX, aFromY, PICK_ANY);
	if (DaderoderIsValidMove(aFromX, aFromY, aToX, aToY, aBoardState))
	{
		// Both plants are looked up before either is moved. After the first move both would be in
		// the target cell and the lookup could return the wrong one.
		Plant* aTo = board->GetTopPlantAt(aToX, aToY, PICK_ANY);
		if (aFrom != nullptr)
			MovePlantToCell(aFrom, aToX, aToY);
		if (aTo != nullptr)
			MovePlantToCell(aTo, aFromX, aFromY);
		DaderoderStartFalling(CHALLENGE_STATE_DADERODER_MOVING);
		return;
	}
	// The refused gem leans toward its target and glides back.
	if (aFrom != nullptr)
	{
		// Only the pixel position changes. The cell stays the same, so UpdateDaderoderPlant brings
		// the gem back without a state change.
		if (isVertical)
			aFrom->y += aDy > 0 ? 30 : -30;
		else
			aFrom->x += aDx > 0 ? 30 : -30;
	}
	app->PlayFoley(FOLEY_FLOOP);
}

void Challenge::DaderoderTwistMouseDown(int x, int y)
{
	if (board->HasLevelAwardDropped())
		return;
	int aGridX = -1;
	int aGridY = -1;
	if (!DaderoderTwistSquareFromMouse(x, y, aGridX, aGridY) || !DaderoderTwistValidMove(aGridX, aGridY))
		return;
	// The four plants are collected before any of them is moved, since lookups by cell would mix
	// them up halfway through the turn. DaderoderTwistValidMove has just shown that none of them
	// is null.
	Plant* aPlants[4];
	for (int aCorner = 0; aCorner < 4; aCorner++)
	{
		const auto [aCol, aRow] = TwistCell(aGridX, aGridY, aCorner);
		aPlants[aCorner] = board->GetTopPlantAt(aCol, aRow, PICK_ANY);
	}
	DaderoderBoardState aBoardState;
	LoadDaderoderBoardState(aBoardState);
	if (DaderoderTwistMoveCausesMatch(aGridX, aGridY, aBoardState))
	{
		for (int aCorner = 0; aCorner < 4; aCorner++)
		{
			// The gem of corner 0 goes to corner 1 and so on, the same clockwise turn that
			// DaderoderTwistMoveCausesMatch tried on the copy.
			const auto [aCol, aRow] = TwistCell(aGridX, aGridY, (aCorner + 1) % 4);
			MovePlantToCell(aPlants[aCorner], aCol, aRow);
		}
		DaderoderStartFalling(CHALLENGE_STATE_DADERODER_MOVING);
		return;
	}
	// Each gem leans 20 pixels clockwise and glides back.
	static constexpr int kNudgeX[] = {20, 0, -20, 0};
	static constexpr int kNudgeY[] = {0, 20, 0, -20};
	for (int aCorner = 0; aCorner < 4; aCorner++)
	{
		aPlants[aCorner]->x += kNudgeX[aCorner];
		aPlants[aCorner]->y += kNudgeY[aCorner];
	}
	app->PlayFoley(FOLEY_FLOOP);
}

bool Challenge::DaderoderTwistSquareFromMouse(int x, int y, int& theGridX, int& theGridY)
{
	// Taking the cell 40 pixels up and to the left of the pointer makes it the top-left cell of
	// the square around the pointer, rather than the cell under it. Both results are -1 when no
	// square fits.
	theGridX = board->PixelToGridX(x - 40, y - 40);
	theGridY = board->PixelToGridY(x - 40, y - 40);
	if (theGridX >= 0 && theGridX < kGemCols - 1 && theGridY >= 0 && theGridY < kGemRows - 1)
		return true;
	theGridX = -1;
	theGridY = -1;
	return false;
}

// ---- The play loop ----

void Challenge::UpdateDaderoder()
{
	// The meter runs over 150 pixels: 15 of 75 matches fill 30.
	board->progressMeterWidth = TarvAnimateCurve(0, kDaderoderGoal, challengeScore, 0, 150, TarvCurves::Linear);

	bool isMoving = false;
	// The loop must not stop at the first moving gem, because UpdateDaderoderPlant also does the
	// moving.
	for (Plant& aPlant : board->plants)
	{
		if (!aPlant.dead && UpdateDaderoderPlant(&aPlant))
			isMoving = true;
	}

	SeedBank* aBank = board->seedBank;
	if (aBank->numPackets == 5 && !MessageShowing(board) && !board->helpDisplayed[ADVICE_DADERODER_USE_CRATER_2] &&
		board->CanTakeSunMoney(board->GetCurrentPlantCost(DADERODER_CRATER, SEED_NONE)) && DaderoderCanClearCrater() &&
		!board->HasLevelAwardDropped())
		board->DisplayAdvice("[ADVICE_DADERODER_USE_CRATER_2]", MESSAGE_STYLE_HINT_FAST, ADVICE_DADERODER_USE_CRATER_2);

	// The square under the mouse is worked out afresh on each update and is -1 when there is none.
	// DrawDaderoder reads it to place the overlay.
	challengeGridX = -1;
	challengeGridY = -1;
	if (app->gameMode == GAME_MODE_DADERODER_TWIST && state == CHALLENGE_STATE_NORMAL)
	{
		int aMouseX = 0;
		int aMouseY = 0;
		MouseOnBoard(app, board, aMouseX, aMouseY);
		int aGridX = -1;
		int aGridY = -1;
		if (DaderoderTwistSquareFromMouse(aMouseX, aMouseY, aGridX, aGridY) && DaderoderTwistValidMove(aGridX, aGridY))
		{
			challengeGridX = aGridX;
			challengeGridY = aGridY;
		}
	}

	// One settling step, run only when all gems are at rest: remove matches, drop gems into the
	// holes, refill from above. If that sets gems in motion, the step comes round again once they
	// have landed, until nothing changes.
	if (!isMoving && (state == CHALLENGE_STATE_DADERODER_MOVING || state == CHALLENGE_STATE_DADERODER_FALLING))
	{
		// Set to normal before the step, so that the test further down can tell whether a fall or
		// a refill has started a new movement.
		state = CHALLENGE_STATE_NORMAL;
		stateCounter = kHintTime;
		DaderoderBoardState aBoardState;
		LoadDaderoderBoardState(aBoardState);
		DaderoderRemoveMatches(aBoardState);
		// Loaded again because removing matches kills plants but leaves the copy as it was; the
		// fall needs to see the holes.
		LoadDaderoderBoardState(aBoardState);
		DaderoderMakePlantsFall(aBoardState);
		DaderoderPopulateBoard();
		if (state == CHALLENGE_STATE_DADERODER_FALLING)
			return;
		stateCounter = kHintTime;
		// Reached only when the cascade is over, so the sun bonus for chained matches starts from
		// zero with the next move.
		daderoderMatchesThisMove = 0;
		DaderoderCheckStuckState();
	}

	if (stateCounter <= 0)
		return;
	stateCounter--;
	// Acts only in the update in which the counter reaches zero. During a move or a fall, reaching
	// zero has no effect here.
	if (stateCounter != 0 || board->HasLevelAwardDropped())
		return;
	if (state == CHALLENGE_STATE_NORMAL)
	{
		DaderoderFlashAMatch();
		stateCounter = kHintTime;
	}
	else if (state == CHALLENGE_STATE_DADERODER_NO_MATCHES)
	{
		app->AddTarvParticle(400.0f, 300.0f, 400000, ParticleEffect::ScreenFlash);
		DaderoderShuffle();
	}
}

bool Challenge::UpdateDaderoderPlant(Plant* thePlant)
{
	const int aTargetX = board->GridToPixelX(thePlant->column, thePlant->row);
	const int aTargetY = board->GridToPixelY(thePlant->column, thePlant->row);
	// An exchange or twist moves at a steady 3 pixels per update. Otherwise the step grows from 1
	// to 20 pixels while the counter runs from 90 down to 30, so falling gems speed up.
	const int aStep = state == CHALLENGE_STATE_DADERODER_MOVING
		? 3
		: TarvAnimateCurve(90, 30, stateCounter, 1, 20, TarvCurves::EaseIn);
	// The clamp keeps a gem from overshooting. At 3 pixels per update a gem 7 pixels away moves 3,
	// 3 and 1, returning true each time, and false on the fourth update.
	const int aDx = std::clamp(aTargetX - thePlant->x, -aStep, aStep);
	const int aDy = std::clamp(aTargetY - thePlant->y, -aStep, aStep);
	thePlant->x += aDx;
	thePlant->y += aDy;
	// An item held by the magnet has its own position and would stay behind in the air if it were
	// not moved along.
	if (thePlant->seedType == MAGNET_SHROOM &&
		(thePlant->state == STATE_MAGNET_PULLING || thePlant->state == STATE_MAGNET_RECHARGING))
	{
		thePlant->magnetItems[0].posX += static_cast<float>(aDx);
		thePlant->magnetItems[0].posY += static_cast<float>(aDy);
	}
	return aDx != 0 || aDy != 0;
}

void Challenge::DaderoderScore(int theGridX, int theGridY, int theLength, bool theHorizontal)
{
	app->PlayFoley(FOLEY_DIAMOND);
	// This is (length - 1) * 40, capped at 160 from five gems on, and puts the sun near the middle
	// of the run and not at its first gem.
	const int anAlong = theLength == 3 ? 80 : theLength == 4 ? 120 : 160;
	const int aPointX = board->GridToPixelX(theGridX, theGridY) + (theHorizontal ? anAlong : 0);
	const int aPointY = board->GridToPixelY(theGridX, theGridY) + (theHorizontal ? 0 : anAlong);
	challengeScore++;

	SeedBank* aBank = board->seedBank;
	// An empty seed bank marks the first match of the level: that match hands out the packets in
	// the other branch, and later ones only show advice.
	if (aBank->numPackets > 0)
	{
		if (!MessageShowing(board))
			board->DisplayAdvice(TarvReplaceNumberString(TarvStringTranslate("[ADVICE_DADERODER_MATCH_3]"), "{SCORE}",
									 kDaderoderGoal),
				MESSAGE_STYLE_HINT_FAST, ADVICE_DADERODER_MATCH_3);
		if (challengeScore >= 70)
			board->DisplayAdvice(TarvReplaceNumberString(TarvStringTranslate("[ADVICE_DADERODER_ALMOST_THERE]"),
									 "{SCORE}", kDaderoderGoal),
				MESSAGE_STYLE_HINT_FAST, ADVICE_ALMOST_THERE);
	}
	else
	{
		static constexpr SeedType kPackets[] = {REPEATER, FUME_SHROOM, TALL_NUT, DADERODER_SHUFFLE};
		for (int i = 0; i < 4; i++)
			aBank->seedPackets[i].SetPacketType(kPackets[i], SEED_NONE);
		aBank->numPackets = 4;
		board->DisplayAdvice("[ADVICE_DADERODER_SAVE_SUN]", MESSAGE_STYLE_HINT_FAST, ADVICE_DADERODER_SAVE_SUN);
		// A gem may have been eaten before the first match. RiriraAtePlant adds the crater packet
		// only to a bank of four, so an early crater is made up for here.
		if (DaderoderCanClearCrater())
		{
			aBank->seedPackets[4].SetPacketType(DADERODER_CRATER, SEED_NONE);
			aBank->numPackets = 5;
		}
	}

	if (challengeScore > kDaderoderGoal - 1)
	{
		// A cascade may go on scoring past the goal; holding the score at 75 keeps the meter full
		// and no more.
		challengeScore = kDaderoderGoal;
		SpawnLevelAward(theGridX, theGridY);
		board->ClearAdvice(ADVICE_NONE);
	}
	else
	{
		// A first run of three gives 3 + 0 - 2 = 1 sun, a run of four as the second match of a
		// move 4 + 1 - 2 = 3, and a first run of five 5 + 0 = 5. The clamp keeps it within 1 to 5.
		const int aBase =
			theLength <= 4 ? theLength + daderoderMatchesThisMove - 2 : theLength + daderoderMatchesThisMove;
		const int aCoins = std::clamp(aBase, 1, 5);
		for (int i = 0; i < aCoins; i++)
			board->AddCoin(aPointX - 10 + 20 * i, aPointY, COIN_SUN, MOTION_DROPPED);
	}
	daderoderMatchesThisMove++;
}

void Challenge::DaderoderPacketClicked(SeedPacket* theSeedPacket)
{
	const SeedType aType = theSeedPacket->packetType;
	const int aCost = board->GetCurrentPlantCost(aType, theSeedPacket->imitaterType);
	if (!board->CanTakeSunMoney(aCost))
		return;
	// Shuffle and crater repair wait until the gems are at rest. Upgrades do not, as they replace
	// gems cell by cell and leave the state alone.
	const bool isSettling = state == CHALLENGE_STATE_DADERODER_MOVING || state == CHALLENGE_STATE_DADERODER_FALLING;
	for (const Upgrade& anUpgrade : kUpgrades)
	{
		if (aType != anUpgrade.packet)
			continue;
		// An upgrade bought before costs nothing: the price goes with the purchase.
		if (daderoderUpgrades[anUpgrade.index] != 0)
			return;
		daderoderUpgrades[anUpgrade.index] = 1;
		// The cells are noted first and replanted after the loop, so the pool does not get new
		// plants while it is being walked and each old gem is dead before its cell is used again.
		std::vector<std::pair<int, int>> aCells;
		for (Plant& aPlant : board->plants)
		{
			if (!aPlant.dead && aPlant.seedType == anUpgrade.base)
			{
				aCells.emplace_back(aPlant.column, aPlant.row);
				aPlant.Die();
			}
		}
		for (const auto& [aCol, aRow] : aCells)
			board->AddPlant(aCol, aRow, anUpgrade.packet, SEED_NONE);
		theSeedPacket->Deactivate();
		board->TakeSunMoney(aCost);
		return;
	}
	if (aType == DADERODER_SHUFFLE)
	{
		if (isSettling)
			return;
		DaderoderShuffle();
	}
	else if (aType == DADERODER_CRATER)
	{
		if (!DaderoderCanClearCrater() || isSettling)
			return;
		DaderoderClearCrater(1);
		// With no gem moving, the next update goes straight to the settling step, which fills the
		// cell that the repair opened.
		DaderoderStartFalling(CHALLENGE_STATE_DADERODER_FALLING);
	}
	// Paid only here, after the refusals above, so a refused shuffle or repair costs nothing.
	// Upgrades have paid and returned before this.
	board->TakeSunMoney(aCost);
}

// Only removes the gems. The falling state makes the next update run the settling step on the
// empty board, and DaderoderPopulateBoard then fills it without matches. Craters, score and
// upgrades are kept.
void Challenge::DaderoderShuffle()
{
	board->ClearAdvice(ADVICE_NONE);
	for (Plant& aPlant : board->plants)
	{
		if (!aPlant.dead)
			aPlant.Die();
	}
	DaderoderStartFalling(CHALLENGE_STATE_DADERODER_FALLING);
}

// ---- Craters ----

// The board's hook when a zombie has eaten a plant; only the match-three modes look at it.
void Challenge::RiriraAtePlant(Plant* thePlant)
{
	if (!IsDaderoderMode(app->gameMode))
		return;
	// NOTE: the plant's cell may come from a saved level; outside the grid no crater is made.
	if (InCopy(thePlant->column, thePlant->row))
		daderoderCraters[thePlant->column][thePlant->row] = 1;
	SeedBank* aBank = board->seedBank;
	if (aBank->numPackets == 4)
	{
		aBank->seedPackets[4].SetPacketType(DADERODER_CRATER, SEED_NONE);
		aBank->numPackets = 5;
		board->DisplayAdvice("[ADVICE_DADERODER_USE_CRATER_1]", MESSAGE_STYLE_HINT_FAST, ADVICE_DADERODER_USE_CRATER_1);
	}
	// The lost gem may have been part of the last possible move.
	DaderoderCheckStuckState();
	DaderoderUpdateCraters();
}

void Challenge::DaderoderClearCrater(int theCount)
{
	board->ClearAdvice(ADVICE_DADERODER_USE_CRATER_1);
	board->ClearAdvice(ADVICE_DADERODER_USE_CRATER_2);
	// Clears the first craters found, column by column from the left and from the top down, until
	// theCount are gone or none is left.
	int aLeft = theCount;
	for (int aCol = 0; aCol < MAX_GRID_SIZE_X && aLeft > 0; aCol++)
	{
		for (int aRow = 0; aRow < kGemRows && aLeft > 0; aRow++)
		{
			if (daderoderCraters[aCol][aRow] != 0)
			{
				daderoderCraters[aCol][aRow] = 0;
				aLeft--;
			}
		}
	}
	DaderoderUpdateCraters();
}

void Challenge::DaderoderUpdateCraters()
{
	SeedBank* aBank = board->seedBank;
	// Slot 4 holds the crater packet only when the bank has five packets; it can be clicked only
	// while there is a crater to repair.
	if (aBank->numPackets == 5)
		aBank->seedPackets[4].active = DaderoderCanClearCrater();
}

bool Challenge::DaderoderCanClearCrater()
{
	for (int aCol = 0; aCol < kGemCols; aCol++)
	{
		for (int aRow = 0; aRow < kGemRows; aRow++)
		{
			if (daderoderCraters[aCol][aRow] != 0)
				return true;
		}
	}
	return false;
}

void Challenge::DaderoderCheckStuckState()
{
	// Only a settled board is judged. Gems still moving may yet make a match, and a board already
	// found stuck must not have its countdown restarted.
	if (state != CHALLENGE_STATE_NORMAL || board->HasLevelAwardDropped())
		return;
	DaderoderBoardState aBoardState;
	LoadDaderoderBoardState(aBoardState);
	if (DaderoderCheckForPossibleMoves(aBoardState))
		return;
	state = CHALLENGE_STATE_DADERODER_NO_MATCHES;
	// UpdateDaderoder counts this down and then shuffles the board for the player.
	stateCounter = kNoMovesTime;
	board->DisplayAdviceAgain("[ADVICE_DADERODER_NO_MOVES]", MESSAGE_STYLE_HINT_FAST, ADVICE_DADERODER_NO_MOVES);
}

// ---- The hint ----

void Challenge::DaderoderFlashAMatch()
{
	DaderoderBoardState aBoardState;
	LoadDaderoderBoardState(aBoardState);
	if (app->gameMode == GAME_MODE_DADERODER_TWIST)
	{
		for (int aRow = 0; aRow < kGemRows - 1; aRow++)
		{
			for (int aCol = 0; aCol < kGemCols - 1; aCol++)
			{
				if (DaderoderTwistFlashMatch(aBoardState, aCol, aRow))
					return;
			}
		}
		return;
	}
	auto aTry = [&](int theFromX, int theFromY, int theToX, int theToY)
	{
		// DaderoderFlashFromBoardState does not look at craters, so they are ruled out before it
		// is called.
		if (daderoderCraters[theFromX][theFromY] != 0 || daderoderCraters[theToX][theToY] != 0)
			return false;
		return DaderoderFlashFromBoardState(aBoardState, theFromX, theFromY, theToX, theToY);
	};
	for (int aRow = 0; aRow < kGemRows - 1; aRow++)
	{
		for (int aCol = 0; aCol < kGemCols; aCol++)
		{
			if (aCol < kGemCols - 1 && aTry(aCol, aRow, aCol + 1, aRow))
				return;
			if (aTry(aCol, aRow, aCol, aRow + 1))
				return;
		}
	}
	// The bottom row has no row below it and is tried only sideways, after all other rows.
	for (int aCol = 0; aCol < kGemCols - 1; aCol++)
	{
		if (aTry(aCol, kGemRows - 1, aCol + 1, kGemRows - 1))
			return;
	}
}

bool Challenge::DaderoderFlashFromBoardState(DaderoderBoardState& theBoardState, int theFromX, int theFromY, int theToX,
	int theToY)
{
	DaderoderBoardState aCopy;
	CopyBoardState(aCopy, theBoardState);
	// The exchange is made in a private copy, so the caller's state stays good for the next try
	// and nothing has to be undone.
	std::swap(aCopy[theFromX][theFromY], aCopy[theToX][theToY]);
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
	{
		for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
		{
			int aDx = 1;
			int aDy = 0;
			int aLength = DaderoderHorizontalMatchLength(aCol, aRow, aCopy);
			if (aLength < 3)
			{
				aDx = 0;
				aDy = 1;
				aLength = DaderoderVerticalMatchLength(aCol, aRow, aCopy);
			}
			if (aLength < 3)
				continue;
			// The whole run is flashed, and only the first one found, so one hint shows one match.
			for (int i = 0; i < aLength; i++)
				DaderoderFlashPlant(aCol + i * aDx, aRow + i * aDy, theFromX, theFromY, theToX, theToY);
			return true;
		}
	}
	return false;
}

// Flashes the plant that the exchange would bring into the cell.
void Challenge::DaderoderFlashPlant(int theGridX, int theGridY, int theFromX, int theFromY, int theToX, int theToY)
{
	int aCol = theGridX;
	int aRow = theGridY;
	// The run was found on the exchanged copy, while the real plants have not moved. If exchanging
	// (2, 1) and (3, 1) gives a run at (3, 1) to (5, 1), the plants at (2, 1), (4, 1) and (5, 1)
	// flash.
	if (theGridX == theFromX && theGridY == theFromY)
	{
		aCol = theToX;
		aRow = theToY;
	}
	else if (theGridX == theToX && theGridY == theToY)
	{
		aCol = theFromX;
		aRow = theFromY;
	}
	Plant* aPlant = board->GetTopPlantAt(aCol, aRow, PICK_ONLY_NORMAL);
	// A plant that is still flashing keeps its running countdown.
	if (aPlant != nullptr && aPlant->matchFlashCountdown <= 0)
		aPlant->matchFlashCountdown = kFlashTime;
}

bool Challenge::DaderoderTwistFlashMatch(DaderoderBoardState& theBoardState, int theGridX, int theGridY)
{
	if (!DaderoderTwistMoveCausesMatch(theGridX, theGridY, theBoardState))
		return false;
	// Here the four gems to turn are flashed, not the run they would make, since they show the
	// player where to click.
	for (int aCorner = 0; aCorner < 4; aCorner++)
	{
		const auto [aCol, aRow] = TwistCell(theGridX, theGridY, aCorner);
		Plant* aPlant = board->GetTopPlantAt(aCol, aRow, PICK_ONLY_NORMAL);
		if (aPlant != nullptr && aPlant->matchFlashCountdown <= 0)
			aPlant->matchFlashCountdown = kFlashTime;
	}
	return true;
}

// ---- Drawing ----

void Challenge::DrawDaderoder(Vorla::Graphics* g)
{
	Vorla::Image* aCrater = Vorla::IMAGE_CRATER;
	for (int aCol = 0; aCol < MAX_GRID_SIZE_X && aCrater != nullptr; aCol++)
	{
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		{
			if (daderoderCraters[aCol][aRow] != 0)
				g->DrawImageCel(aCrater, board->GridToPixelX(aCol, aRow) - 8, board->GridToPixelY(aCol, aRow) + 40, 1,
					0);
		}
	}

	Vorla::Image* anOverlay = Vorla::IMAGE_DADERODER_TWIST_OVERLAY;
	if (app->gameMode != GAME_MODE_DADERODER_TWIST || challengeGridX == -1 || challengeGridY == -1 ||
		anOverlay == nullptr)
		return;
	int aMouseX = 0;
	int aMouseY = 0;
	MouseOnBoard(app, board, aMouseX, aMouseY);
	HitResult aHit;
	board->MouseHitTest(aMouseX, aMouseY, &aHit);
	// A coin under the pointer takes the click, so the twist overlay is not drawn over it.
	if (aHit.objectType == GAME_OBJECT_COIN)
		return;
	// The centre is 80 pixels right of and 100 below the corner of the top-left cell. The matrix
	// holds a final screen position, so the translation of g is added by hand.
	const float aCenterX = g->mTransX + static_cast<float>(board->GridToPixelX(challengeGridX, challengeGridY) + 80);
	const float aCenterY = g->mTransY + static_cast<float>(board->GridToPixelY(challengeGridX, challengeGridY) + 100);
	// One full turn takes 1000 counts of mainCounter; at count 250 the angle is minus a quarter
	// turn.
	const float anAngle = -static_cast<float>(board->mainCounter % 1000) * 2.0f * Vorla::kPiF / 1000.0f;
	Vorla::VorlaMatrix3 aMatrix;
	TarvScaleRotateTransformMatrix(aMatrix, aCenterX, aCenterY, anAngle, 1.0f, 1.0f);
	const Vorla::TRect<int> aSrc(0, 0, anOverlay->GetWidth(), anOverlay->GetHeight());
	TarvBltMatrix(g, anOverlay, aMatrix, g->mClipRect, Vorla::Color(255, 255, 255, 128), g->GetDrawMode(), aSrc);
}
