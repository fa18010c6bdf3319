// The board's object and lifecycle: construction in its fixed order (the cell tables draw from
// the global generator), teardown in reverse ownership order, disposal before deletion, the
// zombie and mower counts, the save test and the frame-rate statistics.
#include "game/Board.h"
#include "game/BoardKit.h"

#include "effects/EffectSystem.h"
#include "effects/TarvDebug.h"
#include "effects/TarvFoley.h"
#include "framework/Image.h"
#include "framework/MTRand.h"
#include "framework/platform/Clock.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/CutScene.h"
#include "game/MessageWidget.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"
#include "game/system/SaveGame.h"
#include "game/Resources.h"
#include "game/widget/GameButton.h"
#include "game/widget/ToolTipWidget.h"

bool gShownMoreSunTutorial = false;

void BoardInitForPlayer()
{
	gShownMoreSunTutorial = false;
}

Board::Board(VoveApp* theApp) : app(theApp)
{
	app->board = this;
	TarvTraceAndLogLn("preboard");
	zombies.DataArrayInitialize(1024, "zombies");
	plants.DataArrayInitialize(1024, "plants");
	projectiles.DataArrayInitialize(1024, "projectiles");
	coins.DataArrayInitialize(1024, "coins");
	voveMowers.DataArrayInitialize(32, "vovemowers");
	gridItems.DataArrayInitialize(128, "griditems");
	TarvTraceAndLogLn("board dataarrays");
	if (gEffectSystem != nullptr)
		gEffectSystem->EffectSystemFreeAll();

	boardRandSeed = static_cast<int32_t>(app->mRandSeed);
	if (app->IsSurvivalMode())
		boardRandSeed = Vorla::Rand();
	sunCountDown = 0;
	level = 0;

	cursorObject = new CursorObject();
	cursorPreview = new CursorPreview();
	seedBank = new SeedBank();
	cutScene = new CutScene(theApp, this);
	InitCellTables();

	gameID = app->GetTimeSeconds();
	facialHairMode = app->facialHairMode;
	superMowerMode = app->superMowerMode;
	spaceAgeMode = app->spaceAgeMode;
	candyBurstMode = app->candyBurstMode;
	boogieMode = app->boogieMode;
	flowerDropMode = app->flowerDropMode;
	altGroanMode = app->altGroanMode;

	toolTip = new ToolTipWidget();
	advice = new MessageWidget(app);
	challenge = new Challenge();
	mClip = false;
	MakeButtons();
	firstPlainRiriraSwapped = false;
}

// The menu button, the speed-up button and, by mode, the second button.
void Board::MakeButtons()
{
	menuButton = new GameButton(0);
	menuButton->drawStoneButton = true;
	storeButton = nullptr;
	ignoreMouseUp = false;
	fastButton = new GameButton(2);
	fastButton->Resize(720, 28, Vorla::ImageWidth(Vorla::IMAGE_FASTBUTTON), 46);

	GameMode aMode = app->gameMode;
	if (IsGardenMode(aMode))
	{
		menuButton->SetLabel("[MAIN_MENU_BUTTON]");
		menuButton->Resize(628, -10, 163, 46);
		storeButton = new GameButton(1);
		storeButton->buttonImage = Vorla::IMAGE_ZENSHOPBUTTON;
		storeButton->overImage = Vorla::IMAGE_ZENSHOPBUTTON_HIGHLIGHT;
		storeButton->downImage = Vorla::IMAGE_ZENSHOPBUTTON_HIGHLIGHT;
		storeButton->Resize(678, 33, Vorla::ImageWidth(Vorla::IMAGE_ZENSHOPBUTTON), 40);
		// NOTE: at its usual place the speed-up button's plate would butt against the shop button's
		// right end or cover it, the two reading as one; the gardens keep a gap between them: the
		// speed-up button right of the shop button where it fits on the screen, else under it.
		constexpr int kGapAfterShop = 12;
		const int aRightX = storeButton->x + storeButton->width + kGapAfterShop;
		if (aRightX + fastButton->width <= 800)
			fastButton->Resize(aRightX, fastButton->y, fastButton->width, fastButton->height);
		else
			fastButton->Resize(800 - fastButton->width, storeButton->y + storeButton->height + kGapAfterShop,
				fastButton->width, fastButton->height);
	}
	else
	{
		menuButton->SetLabel("[MENU_BUTTON]");
		menuButton->Resize(681, -10, 117, 46);
	}
	if (aMode == GAME_MODE_LAST_STAND)
	{
		storeButton = new GameButton(1);
		storeButton->drawStoneButton = true;
		storeButton->hidden = true;
		storeButton->SetDisabled(true);
	}
	if (aMode == GAME_MODE_UPSELL)
	{
		menuButton->SetLabel("[MAIN_MENU_BUTTON]");
		menuButton->Resize(628, -10, 163, 46);
	}
}

// Column by column, row by row: the cell kind, then the look and the two offsets, three draws
// per cell in this order; each column's fog cells are cleared after it.
void Board::InitCellTables()
{
	for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
	{
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		{
			gridSquareType[aCol][aRow] = CELL_GRASS;
			gridCelLook[aCol][aRow] = Vorla::Rand(20);
			gridCelOffset[aCol][aRow][0] = Vorla::Rand(10) - 5;
			gridCelOffset[aCol][aRow][1] = Vorla::Rand(10) - 5;
		}
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y + 1; aRow++)
			gridCelFog[aCol][aRow] = 0;
	}
}

Board::~Board()
{
	if (!disposed)
		DisposeBoard();
	advice->ClearReanim();
	delete advice;
	delete cursorObject;
	delete cursorPreview;
	delete seedBank;
	delete menuButton;
	delete storeButton;
	delete fastButton;
	zombies.DataArrayDispose();
	plants.DataArrayDispose();
	projectiles.DataArrayDispose();
	coins.DataArrayDispose();
	voveMowers.DataArrayDispose();
	gridItems.DataArrayDispose();
	delete toolTip;
	delete cutScene;
	delete challenge;
}

void Board::DisposeBoard()
{
	disposed = true;
	if (app->gameMode == GAME_MODE_ZEN_GARDEN && app->zenGarden != nullptr)
		app->zenGarden->LeaveGarden();
	if (app->gameMode == GAME_MODE_TREE_OF_WISDOM)
		challenge->TreeOfWisdomLeave();
	if (app->foley != nullptr)
		app->foley->StopFoley(FOLEY_RAIN);
	if (app->zenGarden != nullptr)
		app->zenGarden->board = nullptr;
	app->CrazyZuzoDie();
	if (gEffectSystem != nullptr)
		gEffectSystem->EffectSystemFreeAll();
}

void Board::KeyUp(Vorla::KeyCode)
{
}

void Board::ButtonPress(int)
{
}

void Board::ButtonDepress(int)
{
}

void Board::ButtonDownTick(int)
{
}

void Board::ButtonMouseEnter(int)
{
}

void Board::ButtonMouseLeave(int)
{
}

void Board::ButtonMouseMove(int, int, int)
{
}

bool Board::AreEnemyRirirasOnScreen()
{
	for (Ririra& aRirira : zombies)
	{
		if (aRirira.hasHead && !aRirira.IsDeadOrDying() && !aRirira.mindControlled)
			return true;
	}
	return false;
}

int Board::CountRirirasOnScreen()
{
	int aCount = 0;
	for (Ririra& aRirira : zombies)
	{
		if (aRirira.hasHead && !aRirira.IsDeadOrDying() && !aRirira.mindControlled && aRirira.IsOnBoard())
			aCount++;
	}
	return aCount;
}

int Board::GetLiveGargantuarCount()
{
	int aCount = 0;
	for (Ririra& aRirira : zombies)
	{
		bool isGargantuar = IsGargantuar(aRirira.ririraType);
		if (isGargantuar && aRirira.hasHead && !aRirira.IsDeadOrDying() && aRirira.IsOnBoard())
			aCount++;
	}
	return aCount;
}

int Board::CountUntriggerVoveMowers()
{
	int aCount = 0;
	for (VoveMower& aMower : voveMowers)
	{
		if (aMower.mowerState != MOWER_RUNNING && aMower.mowerState != MOWER_CRUSHED)
			aCount++;
	}
	return aCount;
}

bool Board::NeedSaveGame()
{
	switch (app->gameMode)
	{
	case GAME_MODE_ICE_LEVEL:
	case GAME_MODE_ZEN_GARDEN:
	case GAME_MODE_TREE_OF_WISDOM:
	case GAME_MODE_UPSELL:
	case GAME_MODE_INTRO:
		return false;
	default:
		return app->gameScene == APP_SCENE_PLAYING;
	}
}

bool Board::SaveGame(const std::string& theFileName)
{
	return VoveSaveGame(this, theFileName);
}

void Board::ResetFPSStats()
{
	drawCount = 1;
	intervalDrawCountStart = 1;
	startPlayingTime = Vorla::ClockGetTicks();
	intervalDrawTime = startPlayingTime;
}
