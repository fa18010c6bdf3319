// The game application's scenes: the full-screen widgets it shows and removes, the board's
// making and removal, the start of levels, resuming a saved level and the way back to the menu.
// NOTE: neutral bodies for now; no screen or board is made or removed here yet.
#include "game/VoveApp.h"

void VoveApp::ShowGameSelector()
{
}

void VoveApp::ShowChallengeScreen(ChallengePage)
{
}

void VoveApp::ShowAwardScreen(AwardType, bool)
{
}

void VoveApp::ShowCreditScreen()
{
}

void VoveApp::ShowSeedChooserScreen()
{
}

StoreScreen* VoveApp::ShowStoreScreen()
{
	return nullptr;
}

void VoveApp::KillGameSelector()
{
}

void VoveApp::KillChallengeScreen()
{
}

void VoveApp::KillAwardScreen()
{
}

void VoveApp::KillCreditScreen()
{
}

void VoveApp::KillSeedChooserScreen()
{
}

void VoveApp::KillStoreScreen()
{
}

bool VoveApp::KillAlmanacDialog()
{
	return false;
}

void VoveApp::MakeNewBoard()
{
}

void VoveApp::KillBoard()
{
}

void VoveApp::NewGame()
{
}

void VoveApp::PreNewGame(GameMode, bool)
{
}

bool VoveApp::TryLoadGame()
{
	return false;
}

void VoveApp::StartPlaying()
{
}

void VoveApp::DoBackToMain()
{
}

void VoveApp::FinishZenGardenToturial()
{
}

bool VoveApp::SaveFileExists()
{
	return false;
}

void VoveApp::LoadingCompleted()
{
}

void VoveApp::FastLoad(GameMode)
{
}
