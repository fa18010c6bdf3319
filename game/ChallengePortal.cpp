// Portal combat in the mode rules: the two pairs of portals, what they carry (zombies, plant
// shots and running mowers come out of the partner portal, in its row), the walk length of a row
// behind the row weight of new zombies, aiming through portals, and the timed portal moves.
// A portal's partner is the first other live item of its type in pool order, so a portal still
// closing after a move counts as a partner until the board removes it.
#include "game/Challenge.h"

#include "effects/TarvCommon.h"
#include "game/MessageWidget.h"
#include "game/Projectile.h"
#include "game/VoveApp.h"
#include "game/VoveMower.h"

namespace
{

constexpr int kFirstMoveDelay = 9000;
constexpr int kMoveInterval = 6000;
constexpr int kRelocatingWarning = 500;
constexpr int kStartCountDown = 200;
// A walk longer than this runs in a circle.
constexpr int kMaxWalk = 39;
constexpr int kMaxTargetHops = 3;
constexpr int kColumns = 10;
constexpr int kRows = 5;

// A new portal of theType on the cell, opened; null when the pool is full.
GridItem* AddPortal(Board* theBoard, GridItemType theType, int theGridX, int theGridY)
{
	GridItem* aPortal = theBoard->gridItems.DataArrayAlloc();
	if (aPortal == nullptr)
		return nullptr;
	aPortal->app = theBoard->app;
	aPortal->board = theBoard;
	aPortal->gridItemType = theType;
	aPortal->gridX = theGridX;
	aPortal->gridY = theGridY;
	aPortal->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_PARTICLE, theGridY, 0);
	aPortal->OpenPortal();
	return aPortal;
}

// The open portal with a partner nearest left of the column in the row. A portal without a
// partner carries nothing, so the walk goes on past it.
GridItem* PairedPortalToLeft(Challenge* theChallenge, Board* theBoard, int theGridX, int theGridY)
{
	GridItem* aBest = nullptr;
	for (GridItem& anItem : theBoard->gridItems)
	{
		if (anItem.dead || !anItem.IsOpenPortal() || anItem.gridY != theGridY || anItem.gridX >= theGridX)
			continue;
		if ((aBest == nullptr || anItem.gridX > aBest->gridX) && theChallenge->GetOtherPortal(&anItem) != nullptr)
			aBest = &anItem;
	}
	return aBest;
}

struct Walk
{
	int length;
	bool circular;
};

// The walk from the right edge of the row to the house, through every portal it meets.
Walk WalkToHouse(Challenge* theChallenge, Board* theBoard, int theGridY)
{
	int aCol = kColumns;
	int aRow = theGridY;
	int aSum = 0;
	while (aSum <= kMaxWalk)
	{
		GridItem* aPortal = PairedPortalToLeft(theChallenge, theBoard, aCol, aRow);
		if (aPortal == nullptr)
			return { aSum + aCol, false };
		aSum += aCol - aPortal->gridX;
		GridItem* anExit = theChallenge->GetOtherPortal(aPortal);
		aCol = anExit->gridX;
		aRow = anExit->gridY;
	}
	return { aSum, true };
}

void CarryRiriras(Board* theBoard, const GridItem& thePortal, const GridItem& theExit)
{
	const int aLeft = thePortal.gridX * 80 - 20;
	const int aRight = thePortal.gridX * 80 + 70;
	for (Ririra& aRirira : theBoard->zombies)
	{
		// NOTE: the boss is drawn and fought where it stands; carrying it would move it away.
		if (aRirira.dead || aRirira.ririraType == BOSS || aRirira.row != thePortal.gridY ||
			aRirira.lastPortalX == thePortal.gridX)
			continue;
		const Vorla::TRect<int> aRect = aRirira.GetRiriraRect();
		const int aCentre = aRect.mX + aRect.mWidth / 2;
		if (aCentre < aLeft || aCentre > aRight)
			continue;
		const int anOffset = aCentre - aRirira.x;
		int aNewX = theExit.gridX * 80 - anOffset;
		if (aRirira.IsWalkingBackwards())
			aNewX += 60;
		aRirira.x = aNewX;
		aRirira.posX = static_cast<float>(aNewX);
		aRirira.SetRow(theExit.gridY);
		aRirira.posY = aRirira.GetPosYBasedOnRow(theExit.gridY);
		aRirira.lastPortalX = theExit.gridX;
	}
}

void CarryProjectiles(Board* theBoard, const GridItem& thePortal, const GridItem& theExit)
{
	const int aLeft = thePortal.gridX * 80 + 15;
	const int aRight = thePortal.gridX * 80 + 95;
	for (Projectile& aShot : theBoard->projectiles)
	{
		if (aShot.dead || aShot.row != thePortal.gridY || aShot.lastPortalColumn == thePortal.gridX)
			continue;
		const Vorla::TRect<int> aRect = aShot.GetProjectileRect();
		const int aCentre = aRect.mX + aRect.mWidth / 2;
		if (aCentre < aLeft || aCentre > aRight)
			continue;
		const float aRise = static_cast<float>((theExit.gridY - thePortal.gridY) * 100);
		aShot.row = theExit.gridY;
		aShot.lastPortalColumn = theExit.gridX;
		aShot.posX += static_cast<float>(theExit.gridX * 80 + 60 - aCentre);
		aShot.posY += aRise;
		aShot.shadowY += aRise;
		aShot.renderOrder = Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, theExit.gridY, 0);
	}
}

void CarryMowers(Board* theBoard, const GridItem& thePortal, const GridItem& theExit)
{
	const float aLeft = static_cast<float>(thePortal.gridX * 80 + 5);
	const float aRight = static_cast<float>(thePortal.gridX * 80 + 45);
	for (VoveMower& aMower : theBoard->voveMowers)
	{
		if (aMower.dead || aMower.mowerState != MOWER_RUNNING || aMower.row != thePortal.gridY ||
			aMower.lastPortalColumn == thePortal.gridX)
			continue;
		const float aFront = aMower.posX + 45.0f;
		if (aFront < aLeft || aFront > aRight)
			continue;
		aMower.row = theExit.gridY;
		aMower.lastPortalColumn = theExit.gridX;
		aMower.posX = static_cast<float>(theExit.gridX * 80 + 25);
		aMower.renderOrder = Board::MakeRenderOrder(RENDER_LAYER_VOVE_MOWER, theExit.gridY, 0);
		// Its own update puts it on the new row's line at once.
		aMower.Update();
	}
}

} // namespace

void Challenge::PortalStart()
{
	stateCounter = kFirstMoveDelay;
	AddPortal(board, GRIDITEM_PORTAL_SQUARE, 2, 0);
	AddPortal(board, GRIDITEM_PORTAL_SQUARE, 9, 1);
	AddPortal(board, GRIDITEM_PORTAL_CIRCLE, 9, 3);
	AddPortal(board, GRIDITEM_PORTAL_CIRCLE, 2, 4);
	board->ririraCountDown = kStartCountDown;
	board->ririraCountDownStart = kStartCountDown;
	conveyorBeltCounter = kStartCountDown;
}

void Challenge::UpdatePortalCombat()
{
	for (GridItem& aPortal : board->gridItems)
	{
		if (aPortal.dead || !aPortal.IsOpenPortal())
			continue;
		GridItem* anExit = GetOtherPortal(&aPortal);
		if (anExit == nullptr)
			continue;
		CarryRiriras(board, aPortal, *anExit);
		CarryProjectiles(board, aPortal, *anExit);
		CarryMowers(board, aPortal, *anExit);
	}
	if (board->HasLevelAwardDropped())
	{
		board->ClearAdvice(ADVICE_PORTAL_RELOCATING);
		return;
	}
	stateCounter--;
	if (stateCounter == kRelocatingWarning)
		board->DisplayAdviceAgain("[ADVICE_PORTAL_RELOCATING]", MESSAGE_STYLE_HINT_FAST, ADVICE_PORTAL_RELOCATING);
	if (stateCounter <= 0)
	{
		board->ClearAdvice(ADVICE_PORTAL_RELOCATING);
		stateCounter = kMoveInterval;
		MoveAPortal();
	}
}

GridItem* Challenge::GetOtherPortal(GridItem* thePortal)
{
	for (GridItem& anItem : board->gridItems)
	{
		if (&anItem != thePortal && !anItem.dead && anItem.gridItemType == thePortal->gridItemType)
			return &anItem;
	}
	return nullptr;
}

GridItem* Challenge::GetPortalAt(int theGridX, int theGridY)
{
	for (GridItem& anItem : board->gridItems)
	{
		if (!anItem.dead && anItem.IsOpenPortal() && anItem.gridX == theGridX && anItem.gridY == theGridY)
			return &anItem;
	}
	return nullptr;
}

GridItem* Challenge::GetPortalToLeft(int theGridX, int theGridY)
{
	GridItem* aBest = nullptr;
	for (GridItem& anItem : board->gridItems)
	{
		if (anItem.dead || !anItem.IsOpenPortal() || anItem.gridY != theGridY || anItem.gridX >= theGridX)
			continue;
		if (aBest == nullptr || anItem.gridX > aBest->gridX)
			aBest = &anItem;
	}
	return aBest;
}

GridItem* Challenge::GetPortalToRight(int theGridX, int theGridY)
{
	GridItem* aBest = nullptr;
	for (GridItem& anItem : board->gridItems)
	{
		if (anItem.dead || !anItem.IsOpenPortal() || anItem.gridY != theGridY || anItem.gridX <= theGridX)
			continue;
		if (aBest == nullptr || anItem.gridX < aBest->gridX)
			aBest = &anItem;
	}
	return aBest;
}

float Challenge::PortalCombatRowSpawnWeight(int theGridY)
{
	const Walk aWalk = WalkToHouse(this, board, theGridY);
	if (!aWalk.circular && aWalk.length <= 4)
		return 0.01f;
	bool aHasPortal = false;
	for (GridItem& anItem : board->gridItems)
	{
		if (!anItem.dead && anItem.IsOpenPortal() && anItem.gridY == theGridY && GetOtherPortal(&anItem) != nullptr)
			aHasPortal = true;
	}
	return aHasPortal ? 1.0f : 0.2f;
}

int Challenge::GetPortalDistanceToMower(int theGridY)
{
	return WalkToHouse(this, board, theGridY).length;
}

bool Challenge::CanTargetRiriraWithPortals(Plant* thePlant, Ririra* theRirira)
{
	if (theRirira->ririraType == BOSS)
		return true;
	int aCol = thePlant->column;
	int aRow = thePlant->row;
	for (int aHop = 0; aHop < kMaxTargetHops; aHop++)
	{
		GridItem* aPortal = GetPortalToRight(aCol, aRow);
		if (theRirira->row == aRow)
		{
			const int anEnd = aPortal != nullptr ? aPortal->gridX * 80 : 800;
			if (theRirira->x > aCol * 80 && theRirira->x < anEnd)
				return true;
		}
		if (aPortal == nullptr)
			return false;
		GridItem* anExit = GetOtherPortal(aPortal);
		if (anExit == nullptr)
			return false;
		aCol = anExit->gridX;
		aRow = anExit->gridY;
	}
	return false;
}

void Challenge::MoveAPortal()
{
	TarvWeightedArray aPortals[MAX_GRID_SIZE_X * MAX_GRID_SIZE_Y];
	int aPortalCount = 0;
	for (GridItem& anItem : board->gridItems)
	{
		if (!anItem.dead && anItem.IsOpenPortal() && aPortalCount < MAX_GRID_SIZE_X * MAX_GRID_SIZE_Y)
			aPortals[aPortalCount++] = { static_cast<int64_t>(&anItem - board->gridItems.block), 1 };
	}
	// NOTE: the pick ends the program on an empty table, so no open portal means no move.
	if (aPortalCount == 0)
		return;
	GridItem* aPortal = &board->gridItems.block[TarvPickFromWeightedArray(aPortals, aPortalCount)];
	GridItem* aPartner = GetOtherPortal(aPortal);

	TarvWeightedGridArray aCells[kColumns * kRows];
	int aCellCount = 0;
	for (int aCol = 0; aCol < kColumns; aCol++)
	{
		for (int aRow = 0; aRow < kRows; aRow++)
		{
			if (GetPortalAt(aCol, aRow) != nullptr)
				continue;
			if (aPartner != nullptr && (aCol == aPartner->gridX || aRow == aPartner->gridY))
				continue;
			aCells[aCellCount++] = { aCol, aRow, 1 };
		}
	}
	const TarvWeightedGridArray* aCell = TarvPickFromWeightedGridArray(aCells, aCellCount);
	if (aCell == nullptr)
		return;
	// With a full pool the portal stays where it is.
	if (AddPortal(board, aPortal->gridItemType, aCell->x, aCell->y) != nullptr)
		aPortal->ClosePortal();
}
