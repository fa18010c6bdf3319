// The game application's openers and closers of the option, extra-option, difficulty, level-jump
// and continue dialogs, split from the dialog hub because those dialogs are classes of their own.
// NOTE: least forms for now: the dialog classes are still missing, so the openers open nothing,
// KillNewOptionsDialog finds no options dialog and FinishCheatDialog only closes the level-jump
// dialog without applying a jump.
#include "game/VoveApp.h"

void VoveApp::DoNewOptions(bool)
{
}

void VoveApp::DoExtraOptions(bool)
{
}

void VoveApp::DoDifficultyDialog(bool)
{
}

void VoveApp::DoContinueDialog()
{
}

void VoveApp::DoCheatDialog()
{
}

bool VoveApp::KillNewOptionsDialog()
{
	return false;
}

void VoveApp::FinishCheatDialog(bool)
{
	KillDialog(VOVE_DIALOG_CHEAT);
}
