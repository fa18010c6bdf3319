// The game application's openers and closers of the option, extra-option, difficulty, level-jump
// and continue dialogs, split from the dialog hub because those dialogs are classes of their own.
#include "game/VoveApp.h"

#include "framework/Checkbox.h"
#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/widget/CheatDialog.h"
#include "game/widget/ContinueDialog.h"
#include "game/widget/DifficultyDialog.h"
#include "game/widget/ExtraOptionsDialog.h"
#include "game/widget/NewOptionsDialog.h"

namespace
{

// The options background's size; the option dialogs take it as theirs.
void MenuBackSize(int* theWidth, int* theHeight)
{
	Vorla::Image* anImage = Vorla::IMAGE_OPTIONS_MENUBACK;
	*theWidth = anImage != nullptr ? anImage->GetWidth() : 0;
	*theHeight = anImage != nullptr ? anImage->GetHeight() : 0;
}

} // namespace

void VoveApp::DoNewOptions(bool theFromGameSelector)
{
	NewOptionsDialog* aDialog = new NewOptionsDialog(this, theFromGameSelector);
	int aWidth = 0;
	int aHeight = 0;
	MenuBackSize(&aWidth, &aHeight);
	CenterDialog(aDialog, aWidth, aHeight);
	AddDialog(VOVE_DIALOG_NEW_OPTIONS, aDialog);
	mWidgetManager->SetFocus(aDialog);
}

void VoveApp::DoExtraOptions(bool theFromGameSelector)
{
	ExtraOptionsDialog* aDialog = new ExtraOptionsDialog(this, theFromGameSelector);
	int aWidth = 0;
	int aHeight = 0;
	MenuBackSize(&aWidth, &aHeight);
	CenterDialog(aDialog, aWidth, aHeight);
	AddDialog(VOVE_DIALOG_EXTRA_OPTIONS, aDialog);
	mWidgetManager->SetFocus(aDialog);
}

void VoveApp::DoDifficultyDialog(bool theFromGameSelector)
{
	DifficultyDialog* aDialog = new DifficultyDialog(this, theFromGameSelector);
	CenterDialog(aDialog, aDialog->mWidth, aDialog->mHeight);
	AddDialog(VOVE_DIALOG_DIFFICULTY, aDialog);
	mWidgetManager->SetFocus(aDialog);
}

void VoveApp::DoContinueDialog()
{
	ContinueDialog* aDialog = new ContinueDialog(this);
	CenterDialog(aDialog, aDialog->mWidth, aDialog->mHeight);
	AddDialog(VOVE_DIALOG_CONTINUE, aDialog);
	mWidgetManager->SetFocus(aDialog);
}

void VoveApp::DoCheatDialog()
{
	KillDialog(VOVE_DIALOG_CHEAT);
	CheatDialog* aDialog = new CheatDialog(this);
	CenterDialog(aDialog, aDialog->mWidth, aDialog->mHeight);
	AddDialog(VOVE_DIALOG_CHEAT, aDialog);
}

bool VoveApp::KillNewOptionsDialog()
{
	NewOptionsDialog* aDialog = dynamic_cast<NewOptionsDialog*>(GetDialog(VOVE_DIALOG_NEW_OPTIONS));
	if (aDialog == nullptr)
		return false;
	const bool wantWindowed = !aDialog->fullscreenCheckbox->IsChecked();
	const bool is3D = aDialog->hardwareAccelerationCheckbox->IsChecked();
	SwitchScreenMode(wantWindowed, is3D, false);
	KillDialog(VOVE_DIALOG_NEW_OPTIONS);
	ClearUpdateBacklog();
	return true;
}

void VoveApp::FinishCheatDialog(bool isYes)
{
	CheatDialog* aDialog = dynamic_cast<CheatDialog*>(GetDialog(VOVE_DIALOG_CHEAT));
	if (aDialog == nullptr)
		return;
	if (isYes && !aDialog->ApplyCheat())
		return;
	KillDialog(VOVE_DIALOG_CHEAT);
	if (!isYes)
		return;
	if (music != nullptr)
		music->StopAllMusic();
	boardOutcome = BOARD_OUTCOME_LEVEL_JUMP;
	PreNewGame(gameMode, false);
}
