// The cursor object, which draws the held item beside the pointer, and the planting preview, a
// faded copy of the held plant on the cell a click would plant it in. Both are drawn in their
// own coordinates inside the board's BeginDraw/EndDraw.
#include "game/CursorObject.h"

#include "effects/Reanimator.h"
#include "framework/Color.h"
#include "framework/Graphics.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"

namespace
{
constexpr int kFlyingSeedDrop = 30;
constexpr int kPreviewRowHeight = 85;
constexpr int kPreviewAlpha = 100;

// Play, or the shovel lesson of the intro: the only times the held item follows the mouse.
bool FollowsMouse(VoveApp* theApp, Board* theBoard)
{
	if (theApp->gameScene == APP_SCENE_PLAYING)
		return true;
	return theBoard != nullptr && theBoard->cutScene != nullptr && theBoard->cutScene->IsInShovelTutorial();
}

// The board's mouse position: the widget manager's, less the board's own position.
void BoardMouse(VoveApp* theApp, Board* theBoard, int& theX, int& theY)
{
	Vorla::WidgetManager* aManager = theApp->mWidgetManager;
	theX = aManager != nullptr ? aManager->mLastMouseX : 0;
	theY = aManager != nullptr ? aManager->mLastMouseY : 0;
	if (theBoard != nullptr)
	{
		theX -= theBoard->mX;
		theY -= theBoard->mY;
	}
}

// Backgrounds 6 and 8 show their plants without pots.
bool GardenDrawsPots(Board* theBoard)
{
	return theBoard->background != BACKGROUND_MUSHROOM_GARDEN && theBoard->background != BACKGROUND_AQUARIUM;
}

// The potted-plant record of a board plant, or null.
PottedPlant* PottedPlantOf(VoveApp* theApp, Plant* thePlant)
{
	PlayerInfo* aPlayer = theApp->playerInfo;
	if (aPlayer == nullptr || thePlant == nullptr || thePlant->pottedPlantIndex < 0 ||
		thePlant->pottedPlantIndex >= aPlayer->numPottedPlants || thePlant->pottedPlantIndex >= PlayerInfo::MAX_POTTED_PLANTS)
		return nullptr;
	return &aPlayer->pottedPlants[thePlant->pottedPlantIndex];
}

// The zen-garden plant a cursor of that type shows: the glove's plant or the wheelbarrow's.
PottedPlant* HeldPottedPlant(VoveApp* theApp, Board* theBoard, CursorType theType, PlantID theGlovePlantId)
{
	if (theType == HELD_GLOVE_PLANT)
		return PottedPlantOf(theApp, theBoard->plants.DataArrayTryToGet(theGlovePlantId));
	if (theApp->zenGarden == nullptr)
		return nullptr;
	return theApp->zenGarden->GetPottedPlantInWheelbarrow();
}

bool HasGoldWateringCan(VoveApp* theApp)
{
	return theApp->playerInfo != nullptr && theApp->playerInfo->purchases[STORE_ITEM_GOLD_WATERING_CAN] != 0;
}
} // namespace

CursorObject::CursorObject()
{
	width = 80;
	height = 80;
}

void CursorObject::Update()
{
	if (!FollowsMouse(app, board))
	{
		visible = false;
		return;
	}
	Vorla::WidgetManager* aManager = app->mWidgetManager;
	if (aManager == nullptr || !aManager->mMouseIn)
	{
		visible = false;
		return;
	}
	if (Reanimation* aHammer = reanimCursor != 0 ? app->ReanimationTryToGet(reanimCursor) : nullptr)
		aHammer->Update();
	visible = true;
	int aMouseX;
	int aMouseY;
	BoardMouse(app, board, aMouseX, aMouseY);
	x = aMouseX - 25;
	y = aMouseY - 35;
}

// The held plant from a packet or a usable-packet coin.
static void DrawHeldSeed(Vorla::Graphics* g, CursorObject* theCursor)
{
	Board* aBoard = theCursor->board;
	const SeedType aSeed = theCursor->seedType;
	const int aHeight = static_cast<int>(PlantDrawHeightOffset(aBoard, nullptr, aSeed, -1, -1));
	int aX = -10;
	int aY = aHeight - 25;
	if (Plant::IsFlying(aSeed) || aSeed == GRAVE_BUSTER)
		aY += kFlyingSeedDrop;
	if (theCursor->app->IsIRiriraLevel())
	{
		aX = -65;
		aY -= 70;
	}
	Plant::DrawSeedType(g, aSeed, theCursor->imitaterType, static_cast<DrawVariation>(0), static_cast<float>(aX),
		static_cast<float>(aY));
}

static void DrawHeldPottedPlant(Vorla::Graphics* g, CursorObject* theCursor)
{
	VoveApp* anApp = theCursor->app;
	PottedPlant* aPotted = HeldPottedPlant(anApp, theCursor->board, theCursor->cursorType, theCursor->glovePlantId);
	if (aPotted == nullptr || anApp->zenGarden == nullptr)
		return;
	if (GardenDrawsPots(theCursor->board))
		anApp->zenGarden->DrawPottedPlant(g, -22.0f, -38.0f, aPotted, 1.0f, true);
	else
		anApp->zenGarden->DrawPottedPlant(g, -10.0f, -10.0f, aPotted, 1.0f, false);
}

// The wheelbarrow, loaded or not; a loaded one shows its plant smaller as it grows.
static void DrawWheelbarrow(Vorla::Graphics* g, CursorObject* theCursor)
{
	ZenGarden* aGarden = theCursor->app->zenGarden;
	PottedPlant* aPotted = aGarden != nullptr ? aGarden->GetPottedPlantInWheelbarrow() : nullptr;
	if (aPotted == nullptr)
	{
		DrawIfLoaded(g, Vorla::IMAGE_ZEN_WHEELBARROW, -20, -30);
		return;
	}
	DrawIfLoaded(g, Vorla::IMAGE_ZEN_WHEELBARROW, -20, -23);
	if (aPotted->plantAge == 1)
		aGarden->DrawPottedPlant(g, 10.0f, -35.0f, aPotted, 0.6f, true);
	else if (aPotted->plantAge == 2)
		aGarden->DrawPottedPlant(g, 15.0f, -25.0f, aPotted, 0.5f, true);
	else
		aGarden->DrawPottedPlant(g, 21.0f, -15.0f, aPotted, 0.4f, true);
}

// The cob cannon's aim shows only over empty board below the top strip.
static void DrawCobTarget(Vorla::Graphics* g, CursorObject* theCursor)
{
	Board* aBoard = theCursor->board;
	int aMouseX;
	int aMouseY;
	BoardMouse(theCursor->app, aBoard, aMouseX, aMouseY);
	HitResult aHit;
	if (aBoard->MouseHitTest(aMouseX, aMouseY, &aHit) || aMouseY < 80)
		return;
	if (Vorla::IMAGE_COBCANNON_TARGET != nullptr)
		g->DrawImageCel(Vorla::IMAGE_COBCANNON_TARGET, -11, 7, 0);
}

void CursorObject::Draw(Vorla::Graphics* g)
{
	// NOTE: value 4 is never set, but would draw as a held packet plant.
	if (static_cast<int>(cursorType) == 4)
	{
		DrawHeldSeed(g, this);
		return;
	}
	switch (cursorType)
	{
	case HELD_BANK_PLANT:
	case HELD_COIN_PLANT: DrawHeldSeed(g, this); break;
	case HELD_GLOVE_PLANT:
	case HELD_WHEELBARROW_PLANT: DrawHeldPottedPlant(g, this); break;
	case HELD_SHOVEL: DrawIfLoaded(g, Vorla::IMAGE_SHOVEL, 10, -30); break;
	case HELD_HAMMER:
		if (Reanimation* aHammer = reanimCursor != 0 ? app->ReanimationTryToGet(reanimCursor) : nullptr)
			aHammer->Draw(g);
		break;
	case HELD_COB_TARGET: DrawCobTarget(g, this); break;
	case HELD_WATERING_CAN:
		if (HasGoldWateringCan(app))
		{
			DrawIfLoaded(g, Vorla::IMAGE_ZEN_GOLDTOOLRETICLE, -62, -37);
			DrawIfLoaded(g, Vorla::IMAGE_WATERINGCANGOLD, -3, 12);
		}
		else
			DrawIfLoaded(g, Vorla::IMAGE_WATERINGCAN, -3, 12);
		break;
	case HELD_FERTILIZER: DrawIfLoaded(g, Vorla::IMAGE_FERTILIZER, -15, 0); break;
	case HELD_BUG_SPRAY: DrawIfLoaded(g, Vorla::IMAGE_BUG_SPRAY, -9, -1); break;
	case HELD_PHONOGRAPH: DrawIfLoaded(g, Vorla::IMAGE_PHONOGRAPH, -17, 10); break;
	case HELD_CHOCOLATE: DrawIfLoaded(g, Vorla::IMAGE_CHOCOLATE, -2, -8); break;
	case HELD_GLOVE: DrawIfLoaded(g, Vorla::IMAGE_ZEN_GARDENGLOVE, -17, 15); break;
	case HELD_MONEY_SIGN: DrawIfLoaded(g, Vorla::IMAGE_ZEN_MONEYSIGN, -17, -10); break;
	case HELD_WHEELBARROW: DrawWheelbarrow(g, this); break;
	case HELD_TREE_FOOD: DrawIfLoaded(g, Vorla::IMAGE_TREEFOOD, -15, 0); break;
	default: break;
	}
}

void CursorObject::Die()
{
	if (app != nullptr && app->effectSystem != nullptr && reanimCursor != 0)
		app->RemoveReanimation(reanimCursor);
	reanimCursor = 0;
}

CursorPreview::CursorPreview()
{
	width = 80;
	height = 80;
	visible = false;
}

void CursorPreview::Update()
{
	if (board == nullptr || !FollowsMouse(app, board))
	{
		visible = false;
		return;
	}
	const SeedType aSeed = board->GetSeedTypeInCursor();
	int aMouseX;
	int aMouseY;
	BoardMouse(app, board, aMouseX, aMouseY);
	gridX = board->PlantingPixelToGridX(aMouseX, aMouseY, aSeed);
	gridY = board->PlantingPixelToGridY(aMouseX, aMouseY, aSeed);
	const bool holdsPlant = board->IsPlantInCursor() || (board->cursorObject->cursorType == HELD_WHEELBARROW &&
		aSeed != SEED_NONE);
	// NOTE: row 6 passes here; the planting rules refuse it.
	visible = gridX >= 0 && gridX < MAX_GRID_SIZE_X && gridY >= 0 && gridY <= MAX_GRID_SIZE_Y && holdsPlant &&
		board->CanPlantAt(gridX, gridY, aSeed) == PLANTING_OK;
	if (!visible)
		return;
	x = board->GridToPixelX(gridX, gridY);
	y = board->GridToPixelY(gridX, gridY);
}

// The held plant at a height offset within the preview, as the planting would place it.
static void DrawPreviewSeed(Vorla::Graphics* g, Board* theBoard, SeedType theSeed, int theCol, int theRow, int theY)
{
	CursorObject* aCursor = theBoard->cursorObject;
	const int aHeight = static_cast<int>(PlantDrawHeightOffset(theBoard, nullptr, theSeed, theCol, theRow));
	float aX = 0.0f;
	float aY = static_cast<float>(theY + aHeight);
	if (theBoard->app->IsIRiriraLevel())
	{
		aX = -49.0f;
		aY -= 78.0f;
		if (theSeed == IRIRIRA_GARGANTUAR)
			aY -= 30.0f;
	}
	Plant::DrawSeedType(g, aCursor->seedType, aCursor->imitaterType, static_cast<DrawVariation>(0), aX, aY);
}

void CursorPreview::Draw(Vorla::Graphics* g)
{
	if (board == nullptr)
		return;
	const SeedType aSeed = board->GetSeedTypeInCursor();
	if (aSeed == SEED_NONE)
		return;
	g->SetColorizeImages(true);
	g->SetColor(Vorla::Color(255, 255, 255, kPreviewAlpha));
	const CursorType aType = board->cursorObject->cursorType;
	if (aType == HELD_WHEELBARROW || aType == HELD_WHEELBARROW_PLANT || aType == HELD_GLOVE_PLANT)
	{
		PottedPlant* aPotted = HeldPottedPlant(app, board, aType, board->cursorObject->glovePlantId);
		if (aPotted != nullptr && app->zenGarden != nullptr)
			app->zenGarden->DrawPottedPlant(g, 0.0f, 0.0f, aPotted, 1.0f, GardenDrawsPots(board));
	}
	else
	{
		DrawPreviewSeed(g, board, aSeed, gridX, gridY, 0);
		if (app->gameMode == GAME_MODE_COLUMN_AS_YOU_SEE_EM)
		{
			for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
			{
				if (aRow != gridY && board->CanPlantAt(gridX, aRow, aSeed) == PLANTING_OK)
					DrawPreviewSeed(g, board, aSeed, gridX, aRow, (aRow - gridY) * kPreviewRowHeight);
			}
		}
	}
	g->SetColorizeImages(false);
}
