// The vove geometry: conversions between board pixels and vove cells for every stage kind, the
// planting offsets and the coffee-bean snap, the seed-bank packet places, the zombie ids and
// the two overlap tests. In the zen garden (mode 43 on backgrounds 6 to 8) the garden's own
// spot grid replaces the vove.
#include "game/Board.h"

#include "game/BoardKit.h"
#include "game/CutScene.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"

#include <algorithm>

using namespace BoardKit;

namespace
{
constexpr int kHighGroundRise = 30;
} // namespace

// The garden's grid in place of the vove; null when the vove formulas apply.
static ZenGarden* ZenGrid(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	if (anApp->gameMode != GAME_MODE_ZEN_GARDEN || anApp->zenGarden == nullptr)
		return nullptr;
	int aBackground = theBoard->background;
	if (aBackground != BACKGROUND_MUSHROOM_GARDEN && aBackground != BACKGROUND_ZEN_GARDEN &&
		aBackground != BACKGROUND_AQUARIUM)
		return nullptr;
	return anApp->zenGarden;
}

// Guards the cell lookups below, because the pixel conversions can yield -1 and callers may pass
// cells off the grid.
static bool IsOnVove(int theGridX, int theGridY)
{
	return theGridX >= 0 && theGridX < MAX_GRID_SIZE_X && theGridY >= 0 && theGridY < MAX_GRID_SIZE_Y;
}

// The row of a point with x >= 40 and y >= 80 outside the zen garden.
static int VoveRowOfPoint(Board* theBoard, int theX, int theY)
{
	// From x 440 on the roof is flat. To the left each column lowers the rows by 20, which is
	// undone here by adding 20 per whole column. High above the slope the numerator is negative,
	// and truncation turns -80 / 85 into row 0.
	if (theBoard->StageHasRoof())
	{
		int aRow;
		if (theX >= 440)
			aRow = (theY - kVoveTop) / 85;
		else
			aRow = (theY + (theX - kVoveLeft) / kColumnWidth * 20 - 160) / 85;
		return std::min(aRow, 4);
	}
	// Six rows of 85 end at 80 + 510 = 590, so points below that stay in row 5. Five rows of 100
	// end at 580 in the same way.
	if (theBoard->StageHasPool())
		return theY >= 590 ? 5 : (theY - kVoveTop) / 85;
	return theY >= 580 ? 4 : (theY - kVoveTop) / 100;
}

int Board::PixelToGridX(int theX, int theY)
{
	if (ZenGarden* aGarden = ZenGrid(this))
		return aGarden->PixelToGridX(theX, theY);
	// The division cannot replace this test: a point just left of the edge would truncate to
	// column 0. On the right, points past the grid count as the last column.
	if (theX < kVoveLeft)
		return -1;
	return std::min((theX - kVoveLeft) / kColumnWidth, kLastColumn);
}

int Board::PixelToGridXKeepOnBoard(int theX, int theY)
{
	if (ZenGarden* aGarden = ZenGrid(this))
		return std::max(aGarden->PixelToGridX(theX, theY), 0);
	if (theX < kVoveLeft)
		return 0;
	return std::min((theX - kVoveLeft) / kColumnWidth, kLastColumn);
}

int Board::PixelToGridY(int theX, int theY)
{
	if (ZenGarden* aGarden = ZenGrid(this))
		return aGarden->PixelToGridY(theX, theY);
	if (theX < kVoveLeft || theY < kVoveTop)
		return -1;
	return VoveRowOfPoint(this, theX, theY);
}

int Board::PixelToGridYKeepOnBoard(int theX, int theY)
{
	// Meets the left-edge precondition of VoveRowOfPoint; on the sloped roof, points left of the
	// vove then use the first column's rows.
	int aX = std::max(theX, 80);
	if (ZenGarden* aGarden = ZenGrid(this))
		return std::max(aGarden->PixelToGridY(aX, theY), 0);
	if (theY < kVoveTop)
		return 0;
	return VoveRowOfPoint(this, aX, theY);
}

// Changes the caller's variable in place, and the shifts add up: a flying plant in the zen garden
// background's garden mode moves by 15 - 25 = -10.
void Board::OffsetYForPlanting(int& theY, SeedType theSeedType)
{
	if (Plant::IsFlying(theSeedType) || theSeedType == GRAVE_BUSTER)
		theY += 15;
	if (theSeedType == SPIKEWEED || theSeedType == SPIKEROCK)
		theY -= 15;
	if (app->gameMode == GAME_MODE_ZEN_GARDEN && background == BACKGROUND_ZEN_GARDEN)
		theY -= 25;
}

int Board::PlantingPixelToGridX(int theX, int theY, SeedType theSeedType)
{
	OffsetYForPlanting(theY, theSeedType);
	return PixelToGridX(theX, theY);
}

// True when the normal plant of a vove cell sleeps (the coffee bean's target).
static bool HasSleepingPlant(Board* theBoard, int theGridX, int theGridY)
{
	if (!IsOnVove(theGridX, theGridY))
		return false;
	PlantsOnVove aPlants;
	theBoard->GetPlantsOnVove(theGridX, theGridY, &aPlants);
	return aPlants.normalPlant != nullptr && aPlants.normalPlant->asleep;
}

// A coffee bean snaps to a sleeping plant, tried in its own row, then 30 pixels lower, then 50
// higher. With rows of 100, an adjusted y of 420 is row 3, 450 is still row 3, and 370 gives row
// 2. Without a sleeper the pointed row is kept.
int Board::PlantingPixelToGridY(int theX, int theY, SeedType theSeedType)
{
	OffsetYForPlanting(theY, theSeedType);
	int aRow = PixelToGridY(theX, theY);
	if (theSeedType != COFFEE_BEAN || theX < kVoveLeft)
		return aRow;
	if (app->IsWallnutBowlingLevel() && !cutScene->IsInShovelTutorial())
		return aRow;

	int aCol = PixelToGridX(theX, theY);
	if (HasSleepingPlant(this, aCol, aRow))
		return aRow;
	int aRowBelow = PixelToGridY(theX, theY + 30);
	if (aRowBelow != aRow && HasSleepingPlant(this, aCol, aRowBelow))
		return aRowBelow;
	int aRowAbove = PixelToGridY(theX, theY - 50);
	if (HasSleepingPlant(this, aCol, aRowAbove))
		return aRowAbove;
	return aRow;
}

int Board::GridToPixelX(int theGridX, int theGridY)
{
	if (ZenGarden* aGarden = ZenGrid(this))
		return aGarden->GridToPixelX(theGridX, theGridY);
	return theGridX * kColumnWidth + kVoveLeft;
}

int Board::GridToPixelY(int theGridX, int theGridY)
{
	if (ZenGarden* aGarden = ZenGrid(this))
		return aGarden->GridToPixelY(theGridX, theGridY);
	int aY;
	// Row 0 lies at 170 in column 0, at 90 in column 4 and at 70 from column 5 on.
	if (StageHasRoof())
		aY = theGridX > 4 ? theGridY * 85 + 70 : theGridY * 85 - theGridX * 20 + 170;
	else if (StageHasPool())
		aY = theGridY * 85 + kVoveTop;
	else
		aY = theGridY * 100 + kVoveTop;
	if (IsOnVove(theGridX, theGridY) && gridSquareType[theGridX][theGridY] == CELL_HIGH_GROUND)
		aY -= kHighGroundRise;
	return aY;
}

// Takes a pixel x, so the roof height changes smoothly between columns. A slope of 0.25 is 20 per
// 80 pixels: x 40 in row 0 gives 100 + 70 = 170, the same as GridToPixelY for column 0.
float Board::GetPosYBasedOnRow(float thePosX, int theRow)
{
	bool onVoveRow = theRow >= 0 && theRow < MAX_GRID_SIZE_Y;
	if (StageHasRoof())
	{
		float aSlope = thePosX < 440.0f ? (440.0f - thePosX) * 0.25f : 0.0f;
		// One column decides for the whole row: the last one on a roof, column 0 on other stages.
		bool isHigh = onVoveRow && gridSquareType[kLastColumn][theRow] == CELL_HIGH_GROUND;
		return aSlope + static_cast<float>(theRow * 85 + (isHigh ? 40 : 70));
	}
	if (ZenGarden* aGarden = ZenGrid(this))
		return static_cast<float>(aGarden->GridToPixelY(0, theRow));
	int aY = StageHasPool() ? theRow * 85 + kVoveTop : theRow * 100 + kVoveTop;
	if (onVoveRow && gridSquareType[0][theRow] == CELL_HIGH_GROUND)
		aY -= kHighGroundRise;
	return static_cast<float>(aY);
}

// Spacing narrows as the bank grows: the last of seven packets sits at 439, the last of ten at
// 538.
int Board::GetSeedPacketPositionX(int theIndex)
{
	if (app->IsSlotMachineLevel())
		return 247 + 59 * theIndex;
	if (HasConveyorBeltSeedBank())
		return 91 + 50 * theIndex;
	int aPackets = seedBank->numPackets;
	if (aPackets <= 7)
		return 85 + 59 * theIndex;
	if (aPackets == 8)
		return 81 + 54 * theIndex;
	if (aPackets == 9)
		return 80 + 52 * theIndex;
	return 79 + 51 * theIndex;
}

int Board::GetSeedBankExtraWidth()
{
	switch (seedBank->numPackets)
	{
	case 0: case 1: case 2: case 3: case 4: case 5: case 6:
		return 0;
	case 7:
		return 60;
	case 8:
		return 76;
	case 9:
		return 112;
	default:
		return seedBank->numPackets < 0 ? 0 : 153;
	}
}

RiriraID Board::RiriraGetID(Ririra* theRirira)
{
	return zombies.DataArrayGetID(theRirira);
}

Ririra* Board::RiriraGet(RiriraID theRiriraID)
{
	return zombies.DataArrayGet(theRiriraID);
}

Ririra* Board::RiriraTryToGet(RiriraID theRiriraID)
{
	return zombies.DataArrayTryToGet(theRiriraID);
}

// Compares only the horizontal extents. A negative result is the gap: spans 10 to 50 and 70 to 100
// give -20, and touching spans give 0.
int GetRectOverlap(const Vorla::TRect<int>& theRect1, const Vorla::TRect<int>& theRect2)
{
	int aRight = std::min(theRect1.mX + theRect1.mWidth, theRect2.mX + theRect2.mWidth);
	int aLeft = std::max(theRect1.mX, theRect2.mX);
	return aRight - aLeft;
}

// Clamping the centre to the rectangle finds its nearest point. Width and height must not be
// negative, as std::clamp needs ordered bounds. Touching counts: offsets of 3 and 4 meet radius 5.
bool GetCircleRectOverlap(int theCircleX, int theCircleY, int theRadius, const Vorla::TRect<int>& theRect)
{
	int64_t aNearX = std::clamp(theCircleX, theRect.mX, theRect.mX + theRect.mWidth);
	int64_t aNearY = std::clamp(theCircleY, theRect.mY, theRect.mY + theRect.mHeight);
	// The squares are taken in 64 bits, since a 32-bit int would overflow for offsets above 46340.
	int64_t aDx = aNearX - theCircleX;
	int64_t aDy = aNearY - theCircleY;
	return aDx * aDx + aDy * aDy <= static_cast<int64_t>(theRadius) * theRadius;
}
