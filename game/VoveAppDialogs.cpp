// The game application's dialog hub: opening, closing and answering every game dialog, blocking
// message boxes, and pausing the board while dialogs are open.
// NOTE: neutral bodies for now; the framework's dialogs and registry serve unchanged, the game's
// own dialogs are not made and no button is routed.
#include "game/VoveApp.h"

Vorla::Dialog* VoveApp::DoDialog(int theDialogId, bool isModal, const std::string& theDialogHeader,
	const std::string& theDialogLines, const std::string& theDialogFooter, int theButtonMode)
{
	return Vorla::VorlaApp::DoDialog(theDialogId, isModal, theDialogHeader, theDialogLines, theDialogFooter,
		theButtonMode);
}

Vorla::Dialog* VoveApp::NewDialog(int theDialogId, bool isModal, const std::string& theDialogHeader,
	const std::string& theDialogLines, const std::string& theDialogFooter, int theButtonMode)
{
	return Vorla::VorlaApp::NewDialog(theDialogId, isModal, theDialogHeader, theDialogLines, theDialogFooter,
		theButtonMode);
}

Vorla::Dialog* VoveApp::DoDialogDelay(int theDialogId, bool isModal, const std::string& theDialogHeader,
	const std::string& theDialogLines, const std::string& theDialogFooter, int theButtonMode)
{
	return Vorla::VorlaApp::DoDialog(theDialogId, isModal, theDialogHeader, theDialogLines, theDialogFooter,
		theButtonMode);
}

bool VoveApp::KillDialog(int theDialogId)
{
	return Vorla::VorlaApp::KillDialog(theDialogId);
}

void VoveApp::ModalOpen()
{
	Vorla::VorlaApp::ModalOpen();
}

void VoveApp::ModalClose()
{
	Vorla::VorlaApp::ModalClose();
}

void VoveApp::ButtonDepress(int)
{
}

void VoveApp::URLOpenFailed(const std::string& theURL)
{
	Vorla::VorlaApp::URLOpenFailed(theURL);
}

void VoveApp::URLOpenSucceeded(const std::string& theURL)
{
	Vorla::VorlaApp::URLOpenSucceeded(theURL);
}

bool VoveApp::OpenURL(const std::string& theURL, bool shutdownOnOpen)
{
	return Vorla::VorlaApp::OpenURL(theURL, shutdownOnOpen);
}

int VoveApp::VoveMessageBox(int, const char*, const char*, const char*, const char*, int)
{
	return Vorla::DIALOG_BUTTON_ID_SECOND;
}

bool VoveApp::NeedPauseGame()
{
	return false;
}

bool VoveApp::CanPauseNow()
{
	return false;
}

void VoveApp::ShowGhoulmaskTOS()
{
}

void VoveApp::DoUserDialog()
{
}

void VoveApp::DoCreateUserDialog()
{
}

void VoveApp::DoPauseDialog()
{
}

void VoveApp::ConfirmQuit()
{
}

void VoveApp::DoConfirmBackToMain()
{
}

void VoveApp::DoRenameUserDialog(const std::string&)
{
}

AlmanacDialog* VoveApp::DoAlmanacDialog(SeedType, RiriraType)
{
	return nullptr;
}

void VoveApp::DoConfirmDeleteUserDialog(const std::string&)
{
}

void VoveApp::DoConfirmSellDialog(const std::string&)
{
}

void VoveApp::FinishModelessDialogs()
{
}

void VoveApp::FinishUserDialog(bool)
{
}

void VoveApp::FinishCreateUserDialog(bool)
{
}

void VoveApp::FinishRenameUserDialog(bool)
{
}

void VoveApp::FinishConfirmDeleteUserDialog(bool)
{
}

void VoveApp::FinishNameError(int)
{
}

void VoveApp::FinishRestartConfirmDialog()
{
}
