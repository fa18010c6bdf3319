// The board's hit testing: what lies under the mouse, walked in a fixed order of priority (the
// board's buttons, the seed bank, the shovel, coins, the zen garden's snail and tools, plants,
// vases, the slot machine's handle), and the narrower queries of the tools, zombie picking and
// the golden watering can. Clicks, the system cursor, highlights and tool tips all ask here.
#include "game/Board.h"
#include "game/BoardKit.h"

#include "framework/Image.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/CutScene.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"
#include "game/widget/GameButton.h"

#include <cmath>

using namespace BoardKit;

namespace
{
constexpr int kPlantHalf = 40;
// A pumpkin's ring: its outer radius, and the inner radius that keeps its plant clickable.
constexpr int kPumpkinOuterRadius = 50;
constexpr int kPumpkinInnerRadius = 25;
constexpr int kPumpkinTopClearance = 25;
constexpr int kFlyingPlantRadius = 15;
// Where the watering can pours, from the pointer.
constexpr int kPourOffsetX = -30;
constexpr int kPourOffsetY = -20;
constexpr int kNextGardenX = 564;
constexpr int kTreeToolX = 30;
constexpr int kDialogContinue = 37;

CursorType HeldType(Board* theBoard)
{
	return theBoard->cursorObject != nullptr ? theBoard->cursorObject->cursorType : HELD_NOTHING;
}

bool Inside(int theX, int theY, int theLeft, int theTop, int theWidth, int theHeight)
{
	return theX >= theLeft && theX < theLeft + theWidth && theY >= theTop && theY < theTop + theHeight;
}

bool Found(HitResult* theHitResult, GameObjectType theType, void* theObject = nullptr)
{
	theHitResult->object = theObject;
	theHitResult->objectType = theType;
	return true;
}

bool NotFound(HitResult* theHitResult)
{
	theHitResult->object = nullptr;
	theHitResult->objectType = GAME_OBJECT_NONE;
	return false;
}

// The shovel's left edge follows the bank's packet count.
int ShovelX(Board* theBoard)
{
	if (theBoard->app->IsSlotMachineLevel() || theBoard->app->IsSquirrelLevel())
		return 600;
	const int aCount = theBoard->seedBank != nullptr ? theBoard->seedBank->numPackets : 0;
	if (aCount < 7)
		return 456;
	if (aCount < 10)
		return 456 + theBoard->GetSeedBankExtraWidth();
	return 609;
}

// The first plant of the cell in the order flying, pumpkin, normal, under.
Plant* FirstPlantOfCell(Board* theBoard, int theX, int theY)
{
	const int aCol = theBoard->PixelToGridX(theX, theY);
	const int aRow = theBoard->PixelToGridY(theX, theY);
	return theBoard->GetTopPlantAt(aCol, aRow, PICK_FLYING_PUMPKIN_FIRST);
}

int SquaredDistance(int theX1, int theY1, int theX2, int theY2)
{
	const int aDX = theX1 - theX2;
	const int aDY = theY1 - theY2;
	return aDX * aDX + aDY * aDY;
}

// Among the coins under the point the one drawn on top wins; a later slot wins a tie.
bool HitTestCoins(Board* theBoard, int theX, int theY, HitResult* theHitResult)
{
	Coin* aBest = nullptr;
	for (Coin& aCoin : theBoard->coins)
	{
		if (aCoin.dead)
			continue;
		HitResult aHit;
		if (!aCoin.MouseHitTest(theX, theY, &aHit))
			continue;
		if (aBest == nullptr || aCoin.renderOrder >= aBest->renderOrder)
			aBest = &aCoin;
	}
	if (aBest == nullptr)
		return false;
	return Found(theHitResult, GAME_OBJECT_COIN, aBest);
}

// The snail is clickable while asleep with nothing held, or with chocolate it has not had yet.
bool HitTestStinky(Board* theBoard, int theX, int theY, CursorType theHeld)
{
	ZenGarden* aGarden = theBoard->app->zenGarden;
	GridItem* aStinky = aGarden != nullptr ? aGarden->GetStinky() : nullptr;
	if (aStinky == nullptr)
		return false;
	const bool isWanted = (theHeld == HELD_NOTHING && aGarden->IsStinkySleeping()) ||
		(theHeld == HELD_CHOCOLATE && !aGarden->IsStinkyHighOnChocolate());
	if (!isWanted)
		return false;
	const int aLeft = static_cast<int>(aStinky->posX - 6.0f);
	const int aTop = static_cast<int>(aStinky->posY - 10.0f);
	return Inside(theX, theY, aLeft, aTop, 84, 90);
}

// The zen garden's and the tree's tool buttons, then the next-garden button.
bool HitTestZenTools(Board* theBoard, int theX, int theY, HitResult* theHitResult)
{
	Challenge* aChallenge = theBoard->challenge;
	const Vorla::TRect<int> aShovelRect = theBoard->GetShovelButtonRect();
	for (int i = GAME_OBJECT_WATERING_CAN; i <= GAME_OBJECT_TREE_FOOD; i++)
	{
		const GameObjectType aType = static_cast<GameObjectType>(i);
		if (!theBoard->CanUseGameObject(aType))
			continue;
		if (aType == GAME_OBJECT_TREE_FOOD && (aChallenge == nullptr || !aChallenge->TreeOfWisdomCanFeed()))
			continue;
		Vorla::TRect<int> aButtonRect;
		theBoard->GetZenButtonRect(aType, aButtonRect);
		const int aLeft = theBoard->app->gameMode == GAME_MODE_TREE_OF_WISDOM ? kTreeToolX : aButtonRect.mX;
		if (Inside(theX, theY, aLeft, aShovelRect.mY, aShovelRect.mWidth, aShovelRect.mHeight))
			return Found(theHitResult, aType);
	}
	if (theBoard->CanUseGameObject(GAME_OBJECT_NEXT_GARDEN) &&
		Inside(theX, theY, kNextGardenX, aShovelRect.mY, aShovelRect.mWidth, aShovelRect.mHeight))
		return Found(theHitResult, GAME_OBJECT_NEXT_GARDEN);
	return false;
}

// The vase on the pointer's cell, while an empty cursor may open it.
bool HitTestScaryPot(Board* theBoard, int theX, int theY, CursorType theHeld, HitResult* theHitResult)
{
	VoveApp* anApp = theBoard->app;
	if (!anApp->IsScaryPotterLevel() || theHeld != HELD_NOTHING || anApp->gameScene != APP_SCENE_PLAYING)
		return false;
	if (theBoard->challenge != nullptr && theBoard->challenge->state == CHALLENGE_STATE_SCARY_POTTER_MALLET)
		return false;
	if (anApp->GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr || anApp->GetDialog(kDialogContinue) != nullptr)
		return false;
	GridItem* aPot =
		theBoard->GetScaryPotAt(theBoard->PixelToGridX(theX, theY), theBoard->PixelToGridY(theX, theY));
	if (aPot == nullptr)
		return false;
	return Found(theHitResult, GAME_OBJECT_SCARY_POT, aPot);
}
} // namespace

bool Board::MouseHitTest(int theX, int theY, HitResult* theHitResult)
{
	NotFound(theHitResult);
	if (boardFadeOutCounter >= 0)
		return false;
	if (app->IsScaryPotterLevel() && nextSurvivalStageCounter > 0 && IsCrazyZuzoPresent())
		return false;

	const bool canInteract = CanInteractWithBoardButtons();
	if (canInteract && menuButton != nullptr && menuButton->IsMouseOver())
		return Found(theHitResult, GAME_OBJECT_MENU_BUTTON);
	if (canInteract && storeButton != nullptr && storeButton->IsMouseOver())
		return Found(theHitResult, GAME_OBJECT_STORE_BUTTON);
	if (canInteract && fastButton != nullptr && fastButton->IsMouseOver())
		return Found(theHitResult, GAME_OBJECT_SPEED_BUTTON);

	const CursorType aHeld = HeldType(this);
	bool skipShovelAndCoins = false;
	HitResult aPacketHit;
	if (seedBank != nullptr && seedBank->MouseHitTest(theX, theY, &aPacketHit))
	{
		if (HoldsNoItem(aHeld))
		{
			*theHitResult = aPacketHit;
			return true;
		}
		skipShovelAndCoins = !showShovel;
	}

	if (!skipShovelAndCoins)
	{
		if (showShovel && canInteract &&
			Inside(theX, theY, ShovelX(this), 0, ImageWidth(Vorla::IMAGE_SHOVELBANK),
				ImageHeight(Vorla::IMAGE_SHOVELBANK)))
			return Found(theHitResult, GAME_OBJECT_SHOVEL);
		if ((aHeld == HELD_NOTHING || aHeld == HELD_HAMMER) && HitTestCoins(this, theX, theY, theHitResult))
			return true;
	}

	if (app->gameMode == GAME_MODE_ZEN_GARDEN && HitTestStinky(this, theX, theY, aHeld))
		return Found(theHitResult, GAME_OBJECT_STINKY, app->zenGarden->GetStinky());
	if (app->gameMode == GAME_MODE_TREE_OF_WISDOM && aHeld == HELD_TREE_FOOD && challenge != nullptr &&
		challenge->TreeOfWisdomHitTest(theX, theY, theHitResult))
		return true;
	if (IsGardenMode(app->gameMode) && canInteract &&
		HitTestZenTools(this, theX, theY, theHitResult))
		return true;

	if (MouseHitTestPlant(theX, theY, theHitResult))
		return true;
	if (HitTestScaryPot(this, theX, theY, aHeld, theHitResult))
		return true;
	if (app->IsSlotMachineLevel() && challenge != nullptr && challenge->state == CHALLENGE_STATE_NORMAL &&
		!HasLevelAwardDropped() && nextSurvivalStageCounter <= 0 && boardFadeOutCounter < 0 &&
		challenge->SlotMachineGetHandleRect().Contains(theX, theY))
		return Found(theHitResult, GAME_OBJECT_SLOT_MACHINE_HANDLE);
	return NotFound(theHitResult);
}

bool Board::MouseHitTestPlant(int theX, int theY, HitResult* theHitResult)
{
	NotFound(theHitResult);
	const CursorType aHeld = HeldType(this);
	if (aHeld == HELD_HAMMER || aHeld == HELD_COB_TARGET)
		return false;
	if (Plant* aSpecial = SpecialPlantHitTest(theX, theY))
		return Found(theHitResult, GAME_OBJECT_PLANT, aSpecial);

	Plant* aPlant = nullptr;
	if (app->gameMode != GAME_MODE_ZEN_GARDEN)
	{
		if (theX < kVoveLeft || IsBowlingOutsideShovelTutorial())
			return false;
		const int aCol = PixelToGridX(theX, theY);
		const int aRow = PixelToGridY(theX, theY);
		if (aCol < 0 || aCol >= MAX_GRID_SIZE_X || aRow < 0 || aRow >= MAX_GRID_SIZE_Y)
			return false;
		PlantsOnVove aCell;
		GetPlantsOnVove(aCol, aRow, &aCell);
		aPlant = aCell.normalPlant;
		if (aPlant == nullptr && aCell.pumpkinPlant == nullptr)
			aPlant = aCell.underPlant;
	}
	else
	{
		ZenGarden* aGarden = app->zenGarden;
		aPlant = FirstPlantOfCell(this, theX, theY);
		if (aHeld == HELD_WATERING_CAN && aGarden != nullptr &&
			(aPlant == nullptr || !aGarden->PlantCanBeWatered(aPlant)))
		{
			Plant* aPoured = FirstPlantOfCell(this, theX + kPourOffsetX, theY + kPourOffsetY);
			if (aPoured != nullptr && aGarden->PlantCanBeWatered(aPoured))
				aPlant = aPoured;
		}
		if (aPlant != nullptr && aHeld == HELD_CHOCOLATE && aGarden != nullptr &&
			!aGarden->PlantCanHaveChocolate(aPlant))
			aPlant = nullptr;
	}
	if (aPlant == nullptr)
		return false;
	return Found(theHitResult, GAME_OBJECT_PLANT, aPlant);
}

// Pumpkins are hit on their ring and flying plants near their middle, whatever the cell.
Plant* Board::SpecialPlantHitTest(int theX, int theY)
{
	for (Plant& aPlant : plants)
	{
		if (aPlant.dead)
			continue;
		if (aPlant.seedType == PUMPKIN && aPlant.column >= 0 && aPlant.column < MAX_GRID_SIZE_X && aPlant.row >= 0 &&
			aPlant.row < MAX_GRID_SIZE_Y)
		{
			PlantsOnVove aCell;
			GetPlantsOnVove(aPlant.column, aPlant.row, &aCell);
			const int anInner = aCell.normalPlant != nullptr ? kPumpkinInnerRadius : 0;
			const double aDistance =
				std::sqrt(static_cast<double>(SquaredDistance(aPlant.x + kPlantHalf, aPlant.y + kPlantHalf, theX, theY)));
			if (aDistance >= anInner && aDistance <= kPumpkinOuterRadius && theY > aPlant.y + kPumpkinTopClearance)
				return &aPlant;
		}
		if (Plant::IsFlying(aPlant.seedType) &&
			SquaredDistance(aPlant.x + kPlantHalf, aPlant.y, theX, theY) < kFlyingPlantRadius * kFlyingPlantRadius)
			return &aPlant;
	}
	return nullptr;
}

// The lowest zombie on screen under the point; the plant-headed ones are left out of the intro.
Ririra* Board::RiriraHitTest(int theMouseX, int theMouseY)
{
	Ririra* aBest = nullptr;
	for (Ririra& aRirira : zombies)
	{
		if (aRirira.dead || aRirira.IsDeadOrDying())
			continue;
		if (app->gameScene == APP_SCENE_LEVEL_INTRO && Ririra::IsZombotany(aRirira.ririraType))
			continue;
		if (!aRirira.GetRiriraRect().Contains(theMouseX, theMouseY))
			continue;
		if (aBest == nullptr || aRirira.y > aBest->y)
			aBest = &aRirira;
	}
	return aBest;
}

Plant* Board::ToolHitTest(int theX, int theY)
{
	HitResult aHit;
	MouseHitTest(theX, theY, &aHit);
	if (aHit.objectType != GAME_OBJECT_PLANT)
		return nullptr;
	return ToolHitTestHelper(&aHit);
}

// A grave buster is no tool's target outside the zen garden.
Plant* Board::ToolHitTestHelper(HitResult* theHitResult)
{
	Plant* aPlant = static_cast<Plant*>(theHitResult->object);
	theHitResult->objectType = GAME_OBJECT_PLANT;
	if (aPlant == nullptr)
		return nullptr;
	if (aPlant->seedType == GRAVE_BUSTER && app->gameMode != GAME_MODE_ZEN_GARDEN)
		return nullptr;
	return aPlant;
}

bool Board::CanInteractWithBoardButtons()
{
	if (boardFadeOutCounter >= 0 || paused || app->GetDialogCount() > 0)
		return false;
	if (!HoldsNoItem(HeldType(this)))
		return false;
	if (challenge != nullptr && challenge->state == CHALLENGE_STATE_ZEN_FADE)
		return false;
	if (app->gameMode == GAME_MODE_UPSELL)
		return true;
	return !IsCrazyZuzoPresent();
}

// The golden can reaches the top plant of a vove cell whose middle lies in its 160 x 160 box.
bool Board::IsPlantInGoldWateringCanRange(int theMouseX, int theMouseY, Plant* thePlant)
{
	if (thePlant->column < 0 || thePlant->column >= MAX_GRID_SIZE_X || thePlant->row < 0 ||
		thePlant->row >= MAX_GRID_SIZE_Y || IsBowlingOutsideShovelTutorial())
		return false;
	if (GetTopPlantAt(thePlant->column, thePlant->row, PICK_FLYING_PUMPKIN_FIRST) != thePlant)
		return false;
	const int aCenterX = thePlant->x + kPlantHalf;
	const int aCenterY = thePlant->y + kPlantHalf;
	return aCenterX >= theMouseX - 70 && aCenterX < theMouseX + 90 && aCenterY >= theMouseY - 80 &&
		aCenterY < theMouseY + 80;
}
