// The board's mouse input and the cursor.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built, except the press and
// release of the board's menu button and the seed type in the cursor (whole but for the zen
// garden's wheelbarrow).
#include "game/Board.h"

#include "game/CursorObject.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"

namespace
{

// The tutorial state of the zen garden's last step, whose menu click ends the tutorial.
constexpr int kTutorialZenGardenCompleted = 27;
constexpr int kDialogGameOver = 18;

bool GameOverDialogOpen(VoveApp* theApp)
{
	return theApp->GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr || theApp->GetDialog(kDialogGameOver) != nullptr;
}

} // namespace

void Board::MouseMove(int, int)
{
}

void Board::MouseDrag(int, int)
{
}

// NOTE: least form: the release swallow and the menu button's sound. Still missing: the mouse
// position, the hit test, the mode rules, the intro, coins, tools, plants and packets.
void Board::MouseDown(int x, int y, int theClickCount)
{
	Vorla::Widget::MouseDown(x, y, theClickCount);
	const bool canInteract = CanInteractWithBoardButtons();
	ignoreMouseUp = !canInteract;
	if (theClickCount > 0 && canInteract && menuButton != nullptr && menuButton->IsMouseOver())
		app->PlaySample(Vorla::SOUND_GRAVEBUTTON);
	UpdateCursor();
}

// NOTE: least form: the menu button. Still missing: the mode rules' release, the Revid Zuzo and
// zen-fade stops, the speed button and the second button.
void Board::MouseUp(int x, int y, int theClickCount)
{
	Vorla::Widget::MouseUp(x, y, theClickCount);
	if (ignoreMouseUp)
	{
		ignoreMouseUp = false;
		return;
	}
	const CursorType aHeld = cursorObject != nullptr ? cursorObject->cursorType : HELD_NOTHING;
	if (boardFadeOutCounter >= 0 || paused || app->GetDialogCount() > 0 || theClickCount <= 0 ||
		(aHeld != HELD_NOTHING && aHeld != HELD_HAMMER && aHeld != HELD_COB_TARGET))
		return;
	if (menuButton == nullptr || !menuButton->IsMouseOver() || GameOverDialogOpen(app))
		return;
	menuButton->isOver = false;
	menuButton->isDown = false;
	UpdateCursor();
	ClearCursor();
	if (tutorialState == kTutorialZenGardenCompleted)
	{
		app->FinishZenGardenToturial();
		return;
	}
	const GameMode aMode = app->gameMode;
	if (aMode == GAME_MODE_ZEN_GARDEN || aMode == GAME_MODE_TREE_OF_WISDOM || aMode == GAME_MODE_UPSELL)
	{
		app->boardOutcome = BOARD_OUTCOME_QUIT_TO_MENU;
		app->DoBackToMain();
		return;
	}
	app->PlaySample(Vorla::SOUND_PAUSE);
	app->DoNewOptions(false);
}

void Board::MouseDownWithPlant(int, int, int)
{
}

void Board::MouseDownWithTool(int, int, int, CursorType)
{
}

void Board::MouseDownCobcannonFire(int, int, int)
{
}

void Board::PickUpTool(GameObjectType)
{
}

void Board::ClearCursor()
{
}

void Board::RefreshSeedPacketFromCursor()
{
}

void Board::UpdateCursor()
{
}

void Board::HighlightPlantsForMouse(int, int)
{
}

bool Board::IsPlantInCursor()
{
	return false;
}

// The seed a plant-holding cursor carries; an Imitater packet counts as the kind it copies.
// NOTE: the wheelbarrow's potted plant is still missing (no zen garden yet): it gives none.
SeedType Board::GetSeedTypeInCursor()
{
	if (cursorObject == nullptr)
		return SEED_NONE;
	const CursorType aType = cursorObject->cursorType;
	if (aType < HELD_BANK_PLANT || aType > HELD_WHEELBARROW_PLANT)
		return SEED_NONE;
	if (cursorObject->seedType == IMITATER && cursorObject->imitaterType != SEED_NONE)
		return cursorObject->imitaterType;
	return cursorObject->seedType;
}

void Board::TutorialArrowShow(int, int)
{
}

void Board::TutorialArrowRemove()
{
}

void Board::ShowCoinBank(int)
{
}
