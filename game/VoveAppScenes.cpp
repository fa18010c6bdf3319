// The game application's scenes: the full-screen widgets it shows and removes, the board's
// making and removal, the start of levels, resuming a saved level and the way back to the menu.
// Removed screens and boards always go through the framework's deferred deletion, never during
// the event or update that removes them, and at most one board exists at any time.
#include "game/VoveApp.h"

#include "effects/TarvFoley.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/VoveCommon.h"
#include "game/system/PlayerInfo.h"
#include "game/system/SaveGame.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/CreditScreen.h"
#include "game/widget/GameSelector.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/StoreScreen.h"
#include "game/widget/TitleScreen.h"

namespace
{

// Removes a widget from the manager, hands it to the deferred deletion and clears the field.
template <typename T> void RemoveLater(VoveApp* theApp, T*& theWidget)
{
	if (theWidget == nullptr)
		return;
	theApp->mWidgetManager->RemoveWidget(theWidget);
	theApp->SafeDeleteWidget(theWidget);
	theWidget = nullptr;
}

// Sizes a full-screen widget to the window, adds it behind everything else and, when asked,
// gives it the focus.
void AddFullScreen(VoveApp* theApp, Vorla::Widget* theWidget, bool theFocus)
{
	theWidget->Resize(0, 0, theApp->mWidth, theApp->mHeight);
	theApp->mWidgetManager->AddWidget(theWidget);
	theApp->mWidgetManager->BringToBack(theWidget);
	if (theFocus)
		theApp->mWidgetManager->SetFocus(theWidget);
}

// Won, lost, restarted and a level jump end the level for good; the other outcomes keep it.
bool OutcomeErasesSavedLevel(BoardOutcome theOutcome)
{
	return theOutcome == BOARD_OUTCOME_WON || theOutcome == BOARD_OUTCOME_LOST ||
		theOutcome == BOARD_OUTCOME_RESTARTED || theOutcome == BOARD_OUTCOME_LEVEL_JUMP;
}

} // namespace

// ---- Full-screen widgets ----

void VoveApp::ShowGameSelector()
{
	KillBoard();
	RemoveLater(this, gameSelector);
	gameScene = APP_SCENE_GAME_SELECTOR;
	gameSelector = new GameSelector(this);
	AddFullScreen(this, gameSelector, true);
}

// NOTE: a screen of the same kind still up is removed first, so that it cannot stay in the
// widget tree without an owner.
void VoveApp::ShowChallengeScreen(ChallengePage thePage)
{
	RemoveLater(this, challengeScreen);
	gameScene = APP_SCENE_CHALLENGE_SCREEN;
	challengeScreen = new ChallengeScreen(this, thePage);
	AddFullScreen(this, challengeScreen, true);
}

void VoveApp::ShowAwardScreen(AwardType theAwardType, bool theShowAchievements)
{
	RemoveLater(this, awardScreen);
	gameScene = APP_SCENE_AWARD_SCREEN;
	awardScreen = new AwardScreen(this, theAwardType, theShowAchievements);
	AddFullScreen(this, awardScreen, true);
}

void VoveApp::ShowCreditScreen()
{
	RemoveLater(this, creditScreen);
	creditScreen = new CreditScreen(this);
	AddFullScreen(this, creditScreen, true);
}

// The seed chooser leaves the focus with the board.
void VoveApp::ShowSeedChooserScreen()
{
	RemoveLater(this, seedChooserScreen);
	seedChooserScreen = new SeedChooserScreen();
	AddFullScreen(this, seedChooserScreen, false);
}

StoreScreen* VoveApp::ShowStoreScreen()
{
	StoreScreen* aStore = new StoreScreen(this);
	AddDialog(VOVE_DIALOG_STORE, aStore);
	mWidgetManager->SetFocus(aStore);
	return aStore;
}

void VoveApp::KillGameSelector()
{
	RemoveLater(this, gameSelector);
}

void VoveApp::KillChallengeScreen()
{
	RemoveLater(this, challengeScreen);
}

void VoveApp::KillAwardScreen()
{
	RemoveLater(this, awardScreen);
}

void VoveApp::KillCreditScreen()
{
	RemoveLater(this, creditScreen);
}

void VoveApp::KillSeedChooserScreen()
{
	RemoveLater(this, seedChooserScreen);
}

void VoveApp::KillStoreScreen()
{
	if (GetDialog(VOVE_DIALOG_STORE) == nullptr)
		return;
	KillDialog(VOVE_DIALOG_STORE);
	ClearUpdateBacklog();
}

bool VoveApp::KillAlmanacDialog()
{
	if (GetDialog(VOVE_DIALOG_ALMANAC) == nullptr)
		return false;
	KillDialog(VOVE_DIALOG_ALMANAC);
	ClearUpdateBacklog();
	return true;
}

// ---- Boards and levels ----

void VoveApp::MakeNewBoard()
{
	KillBoard();
	board = new Board(this);
	AddFullScreen(this, board, true);
}

void VoveApp::KillBoard()
{
	FinishModelessDialogs();
	KillSeedChooserScreen();
	if (board != nullptr)
	{
		if (playerInfo != nullptr && OutcomeErasesSavedLevel(boardOutcome))
		{
			EraseFile(GetSavedGameName(gameMode, static_cast<int>(playerInfo->profileId)));
			EraseFile(GetLegacySavedGameName(gameMode, static_cast<int>(playerInfo->profileId)));
		}
		board->DisposeBoard();
		RemoveLater(this, board);
	}
	SetCursor(Vorla::CURSOR_POINTER);
}

void VoveApp::NewGame()
{
	MakeNewBoard();
	board->InitLevel();
	boardOutcome = BOARD_OUTCOME_NONE;
	gameScene = APP_SCENE_LEVEL_INTRO;
	ShowSeedChooserScreen();
	board->cutScene->StartLevelIntro();
}

// NOTE: without a current player there is no profile id to name the saved levels by, so the
// resume and the erase are skipped and a new level starts. A saved level that did not load is
// already kept aside by TryLoadGame when the erase comes, or left alone for the start when it
// could not be kept: then the erase skips it, and so does the saving of the new level.
void VoveApp::PreNewGame(GameMode theGameMode, bool theTryResume)
{
	gameMode = theGameMode;
	if (playerInfo != nullptr)
	{
		if (theTryResume && TryLoadGame())
			return;
		EraseFile(GetSavedGameName(gameMode, static_cast<int>(playerInfo->profileId)));
		EraseFile(GetLegacySavedGameName(gameMode, static_cast<int>(playerInfo->profileId)));
	}
	NewGame();
}

bool VoveApp::TryLoadGame()
{
	if (playerInfo == nullptr)
		return false;
	if (music != nullptr)
		music->StopAllMusic();
	const std::string aSavedName = GetSavedGameName(gameMode, static_cast<int>(playerInfo->profileId));
	const std::string aLegacyName = GetLegacySavedGameName(gameMode, static_cast<int>(playerInfo->profileId));
	// NOTE: the board that failed to load must not erase the saved levels under the outcome of
	// the board before it (a win would take the older file before it is tried).
	boardOutcome = BOARD_OUTCOME_NONE;

	if (FileExists(aSavedName))
	{
		MakeNewBoard();
		if (board->LoadGame(aSavedName))
		{
			DoContinueDialog();
			return true;
		}
		KillBoard();
		// A file that cannot be kept is left alone: later erases and saves of this start skip it.
		KeepUnreadableSavedLevel(aSavedName);
	}
	if (FileExists(aLegacyName))
	{
		MakeNewBoard();
		if (board->LoadGame(aLegacyName))
		{
			if (VoveSaveGame(board, aSavedName))
				EraseFile(aLegacyName);
			DoContinueDialog();
			return true;
		}
		KillBoard();
		KeepUnreadableSavedLevel(aLegacyName);
	}
	return false;
}

void VoveApp::StartPlaying()
{
	KillSeedChooserScreen();
	if (board != nullptr)
		board->StartLevel();
	gameScene = APP_SCENE_PLAYING;
}

void VoveApp::DoBackToMain()
{
	if (music != nullptr)
		music->StopAllMusic();
	if (foley != nullptr)
		foley->CancelPausedFoley();
	WriteCurrentUserConfig();
	KillNewOptionsDialog();
	KillBoard();
	ShowGameSelector();
}

void VoveApp::FinishZenGardenToturial()
{
	boardOutcome = BOARD_OUTCOME_WON;
	KillBoard();
	PreNewGame(GAME_MODE_ADVENTURE, false);
}

bool VoveApp::SaveFileExists()
{
	if (playerInfo == nullptr)
		return false;
	const int anId = static_cast<int>(playerInfo->profileId);
	return FileExists(GetSavedGameName(GAME_MODE_ADVENTURE, anId)) ||
		FileExists(GetLegacySavedGameName(GAME_MODE_ADVENTURE, anId));
}

// ---- Leaving the title screen ----

void VoveApp::LoadingCompleted()
{
	if (titleScreen == nullptr)
		return;
	RemoveLater(this, titleScreen);
	mResourceManager->DeleteImage("IMAGE_TITLESCREEN");
	Vorla::IMAGE_TITLESCREEN = nullptr;
	ShowGameSelector();
}

void VoveApp::FastLoad(GameMode theGameMode)
{
	if (mShutdown || titleScreen == nullptr)
		return;
	RemoveLater(this, titleScreen);
	PreNewGame(theGameMode, false);
}
