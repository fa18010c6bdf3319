// The game application's dialog hub: opening, closing and answering every game dialog, blocking
// message boxes, pausing and resuming the board while dialogs are open, the profile dialogs'
// finishing actions and the router of every dialog button.
// NOTE: the openers of the option, level-jump and continue dialogs live in
// VoveAppOptionDialogs.cpp beside the classes they make.
#include "game/VoveApp.h"

#include "effects/TarvDebug.h"
#include "effects/TarvFoley.h"
#include "effects/TarvStringFile.h"
#include "framework/PerfTimer.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Music.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/VoveCommon.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/AlmanacDialog.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/GhoulmaskTOS.h"
#include "game/widget/NewUserDialog.h"
#include "game/widget/ReanimationWidget.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/UserDialog.h"
#include "game/widget/VoveDialog.h"

namespace
{

// A button's id is one of these bases plus its dialog's id: dialog 33 has the buttons 2033 and
// 3033. ButtonDepress gets the dialog back by subtraction, so dialog ids must stay below 1000 or
// the two ranges would overlap.
constexpr int kFirstButtonBase = 2000;
constexpr int kSecondButtonBase = 3000;

// The ids of a dialog's first (yes, OK) and second (no, cancel) buttons.
constexpr int FirstButtonOf(VoveDialogId theDialog)
{
	return kFirstButtonBase + theDialog;
}

// Both helpers are constexpr because ButtonDepress uses their results as case labels.
constexpr int SecondButtonOf(VoveDialogId theDialog)
{
	return kSecondButtonBase + theDialog;
}

// theText with its first "%s" replaced by theValue, plainly: property files may replace the
// text, so it is never used as a format.
std::string ReplaceFirstPercentS(std::string theText, const std::string& theValue)
{
	const size_t aPos = theText.find("%s");
	// A text without "%s" comes back unchanged, so the value is then not shown. A "%s" inside
	// theValue is not replaced in turn, as the search runs once.
	if (aPos != std::string::npos)
		theText.replace(aPos, 2, theValue);
	return theText;
}

// Whether theWidget is still somewhere in theContainer's tree. Compares addresses only, so a
// widget deleted meanwhile is never touched.
bool TreeHasWidget(Vorla::WidgetContainer* theContainer, const Vorla::Widget* theWidget)
{
	// Walks the tree depth first, comparing each child before descending into it. The root itself
	// is not compared, only what lies below it.
	for (Vorla::Widget* aChild : theContainer->mWidgets)
	{
		if (aChild == theWidget || TreeHasWidget(aChild, theWidget))
			return true;
	}
	return false;
}

} // namespace

// ---- Pause rules ----

// Whether the open dialogs let the game run: one dialog alone that is the seed chooser's
// warning, the Imitater choice or the seed-slot offer, or any dialogs in the zen garden and the
// tree of wisdom.
static bool DialogsLeaveGameRunning(VoveApp* theApp)
{
	// The garden modes answer before the list is looked at, so there the result is true with no
	// dialog as well. Elsewhere an empty list gives false, which is why the callers test
	// GetDialogCount on their own.
	if (IsGardenMode(theApp->gameMode))
		return true;
	// Two open dialogs stop the game even if each of them alone would let it run.
	if (theApp->mDialogList.size() != 1)
		return false;
	const int anId = theApp->mDialogList.front()->mId;
	return anId == VOVE_DIALOG_SEED_CHOOSER_WARNING || anId == VOVE_DIALOG_IMITATER || anId == VOVE_DIALOG_UPGRADE;
}

// Pauses the board if the dialogs now open call for it. The count is tested too, since
// DialogsLeaveGameRunning is false for an empty list and the board would otherwise pause with
// nothing open.
void VoveApp::ModalOpen()
{
	if (board != nullptr && GetDialogCount() > 0 && !DialogsLeaveGameRunning(this))
		board->Pause(true);
}

// The counterpart of ModalOpen: the board resumes when no dialog is left or when those left let
// the game run. If a message box over the seed chooser's warning closes, the warning remains alone
// and the board goes on.
void VoveApp::ModalClose()
{
	if (board != nullptr && (GetDialogCount() == 0 || DialogsLeaveGameRunning(this)))
		board->Pause(false);
}

// The same rule as ModalOpen's, but without asking for a board, so it can be true on the main menu
// too.
bool VoveApp::NeedPauseGame()
{
	return GetDialogCount() > 0 && !DialogsLeaveGameRunning(this);
}

// Whether a pause may begin at this moment. It is stricter than the dialog rules: one open dialog
// is enough to refuse, even one that lets the game run.
bool VoveApp::CanPauseNow()
{
	if (board == nullptr)
		return false;
	// The seed choice is under way while the seed chooser takes the mouse.
	if (seedChooserScreen != nullptr && seedChooserScreen->mMouseVisible)
		return false;
	// The counter is negative while no fade-out runs; 0 already counts as fading.
	if (board->boardFadeOutCounter >= 0)
		return false;
	if (crazyZuzoPhase != ZUZO_PHASE_OFF)
		return false;
	if (IsGardenMode(gameMode))
		return false;
	return GetDialogCount() == 0;
}

// ---- Making and closing dialogs ----

Vorla::Dialog* VoveApp::DoDialog(int theDialogId, bool isModal, const std::string& theDialogHeader,
	const std::string& theDialogLines, const std::string& theDialogFooter, int theButtonMode)
{
	// The three texts are translated here, so callers may pass a bracketed key such as
	// "[QUIT_HEADER]" or finished text from GetString.
	Vorla::Dialog* aDialog = Vorla::VorlaApp::DoDialog(theDialogId, isModal, TarvStringTranslate(theDialogHeader),
		TarvStringTranslate(theDialogLines), TarvStringTranslate(theDialogFooter), theButtonMode);
	// The dialog takes the focus only if no widget has it. A caller that needs the keyboard on the
	// new dialog in any case must set the focus itself, as VoveMessageBox does.
	if (mWidgetManager->mFocusWidget == nullptr)
		mWidgetManager->SetFocus(aDialog);
	return aDialog;
}

// Makes a VoveDialog, which the static_casts in the openers below count on. The dialog is only
// built and centred here, neither added to the dialog list nor focused.
Vorla::Dialog* VoveApp::NewDialog(int theDialogId, bool isModal, const std::string& theDialogHeader,
	const std::string& theDialogLines, const std::string& theDialogFooter, int theButtonMode)
{
	VoveDialog* aDialog =
		new VoveDialog(this, theDialogId, isModal, theDialogHeader, theDialogLines, theDialogFooter, theButtonMode);
	// The size is read from the finished dialog, so centring has to follow the constructor.
	CenterDialog(aDialog, aDialog->mWidth, aDialog->mHeight);
	return aDialog;
}

// Calls the base class directly and so skips what this class's DoDialog adds: the texts are not
// translated here and no focus is set. Callers pass texts that are ready to show.
Vorla::Dialog* VoveApp::DoDialogDelay(int theDialogId, bool isModal, const std::string& theDialogHeader,
	const std::string& theDialogLines, const std::string& theDialogFooter, int theButtonMode)
{
	Vorla::Dialog* aDialog = Vorla::VorlaApp::DoDialog(theDialogId, isModal, theDialogHeader, theDialogLines,
		theDialogFooter, theButtonMode);
	if (VoveDialog* aVoveDialog = dynamic_cast<VoveDialog*>(aDialog))
		aVoveDialog->SetButtonDelay(30);
	return aDialog;
}

// Returns false when the base closed nothing, and then leaves focus and pause alone. The openers
// and finishers can therefore call it without asking first whether the dialog is open.
bool VoveApp::KillDialog(int theDialogId)
{
	if (!Vorla::VorlaApp::KillDialog(theDialogId))
		return false;

	// The focus goes back to the game only after the last dialog and only if no widget holds it.
	// The board comes before the main menu; with neither, nothing gets the focus.
	if (GetDialogCount() == 0 && mWidgetManager->mFocusWidget == nullptr)
	{
		if (board != nullptr)
			mWidgetManager->SetFocus(board);
		else if (gameSelector != nullptr)
			mWidgetManager->SetFocus(gameSelector);
	}
	// The same test as in ModalClose, made after the base call so that it judges the dialogs that
	// remain. Closing one of several dialogs leaves the board paused unless the rest let it run.
	if (board != nullptr && (GetDialogCount() == 0 || DialogsLeaveGameRunning(this)))
		board->Pause(false);
	return true;
}

// Shows a modal box and holds the caller until it is answered; the result is DIALOG_BUTTON_OK or
// DIALOG_BUTTON_CANCEL and nothing else. The game's widgets can change during the wait, so callers
// should not rely on widget pointers taken before it.
int VoveApp::VoveMessageBox(int theDialogId, const char* theHeaderName, const char* theLinesName,
	const char* theButton1Name, const char* theButton2Name, int theButtonMode)
{
	// Read before DoDialog, which may itself move the focus to the new box.
	Vorla::Widget* aOldFocus = mWidgetManager->mFocusWidget;
	// The first button's name is also passed as the footer, the text that the one-button footer
	// mode uses.
	Vorla::Dialog* aDialog = DoDialog(theDialogId, true, theHeaderName != nullptr ? theHeaderName : "",
		theLinesName != nullptr ? theLinesName : "", theButton1Name != nullptr ? theButton1Name : "", theButtonMode);
	if (VoveDialog* aVoveDialog = dynamic_cast<VoveDialog*>(aDialog))
	{
		// Which buttons exist depends on the button mode, so each one is tested before it gets its
		// label.
		if (aVoveDialog->firstButton != nullptr)
			aVoveDialog->firstButton->SetLabel(TarvStringTranslate(theButton1Name));
		if (aVoveDialog->secondButton != nullptr)
			aVoveDialog->secondButton->SetLabel(TarvStringTranslate(theButton2Name));
	}
	// Set outright, since DoDialog leaves the focus where it is when some widget already has it.
	mWidgetManager->SetFocus(aDialog);
	const int aResult = aDialog->WaitForResult(true);
	// NOTE: the nested loop may have removed and deleted the widget that had the focus.
	if (aOldFocus != nullptr && TreeHasWidget(mWidgetManager, aOldFocus))
		mWidgetManager->SetFocus(aOldFocus);
	// An unanswered box (closed, or the loop ended) counts as the second button.
	return aResult == Vorla::DIALOG_BUTTON_OK ? Vorla::DIALOG_BUTTON_OK : Vorla::DIALOG_BUTTON_CANCEL;
}

// ---- Openers of the dialogs made here ----

void VoveApp::ShowGhoulmaskTOS()
{
	GhoulmaskTOS* aDialog = new GhoulmaskTOS(this);
	CenterDialog(aDialog, aDialog->mWidth, aDialog->mHeight);
	// Registered under its id, which is how KillDialog and ButtonDepress later reach it.
	AddDialog(VOVE_DIALOG_GHOULMASK_TOS, aDialog);
	mWidgetManager->SetFocus(aDialog);
}

void VoveApp::DoUserDialog()
{
	// Closes a list that is still open, so that one dialog at a time stands under this id. The
	// Finish methods look dialogs up by id and would otherwise not know which one was answered.
	KillDialog(VOVE_DIALOG_USER);
	UserDialog* aDialog = new UserDialog(this);
	CenterDialog(aDialog, aDialog->mWidth, aDialog->mHeight);
	AddDialog(VOVE_DIALOG_USER, aDialog);
	mWidgetManager->SetFocus(aDialog);
}

// Opens the name dialog in its create form (the false flag; DoRenameUserDialog passes true). It is
// also where FinishConfirmDeleteUserDialog ends up when no profile is left.
void VoveApp::DoCreateUserDialog()
{
	KillDialog(VOVE_DIALOG_CREATE_USER);
	NewUserDialog* aDialog = new NewUserDialog(this, false);
	CenterDialog(aDialog, aDialog->mWidth, aDialog->mHeight);
	AddDialog(VOVE_DIALOG_CREATE_USER, aDialog);
}

// Opens the name dialog with theUserName filled in. That text is only a starting value:
// FinishRenameUserDialog takes the old name from the user dialog's selection, so the user dialog
// must stay open underneath.
void VoveApp::DoRenameUserDialog(const std::string& theUserName)
{
	KillDialog(VOVE_DIALOG_RENAME_USER);
	NewUserDialog* aDialog = new NewUserDialog(this, true);
	aDialog->SetName(theUserName);
	CenterDialog(aDialog, aDialog->mWidth, aDialog->mHeight);
	AddDialog(VOVE_DIALOG_RENAME_USER, aDialog);
}

// Opens the almanac, at a given entry if one is named. A seed type wins over a zombie type when
// both are given; with both NONE neither page is asked for. The returned dialog belongs to the
// dialog list and must not be used after it is closed.
AlmanacDialog* VoveApp::DoAlmanacDialog(SeedType theSeedType, RiriraType theRiriraType)
{
	Vorla::PerfTimer aTimer;
	aTimer.Start();
	AlmanacDialog* aDialog = new AlmanacDialog(this);
	CenterDialog(aDialog, aDialog->mWidth, aDialog->mHeight);
	AddDialog(VOVE_DIALOG_ALMANAC, aDialog);
	mWidgetManager->SetFocus(aDialog);
	if (theSeedType != SEED_NONE)
		aDialog->ShowPlant(theSeedType);
	else if (theRiriraType != RIRIRA_NONE)
		aDialog->ShowRirira(theRiriraType);
	TarvTrace("almanac load time: %d ms", int(aTimer.GetDuration()));
	return aDialog;
}

// ---- Message dialogs ----

void VoveApp::DoPauseDialog()
{
	// Paused directly and not through ModalOpen, whose rule would leave a garden mode running.
	if (board != nullptr)
		board->Pause(true);
	Vorla::Dialog* aDialog = DoDialog(VOVE_DIALOG_PAUSE, true, GetString("GAME_PAUSED", "GAME PAUSED"),
		GetString("CLICK_TO_RESUME", "Click to resume game"), GetString("RESUME_GAME", "Resume Game"),
		Vorla::DIALOG_MODE_FOOTER);
	// The cast is unchecked: it holds because NewDialog makes a VoveDialog for every id.
	VoveDialog* aVoveDialog = static_cast<VoveDialog*>(aDialog);
	aVoveDialog->reanimation->AddReanimation(72, 42, ReanimationType::Ririra_paper);
	// The gap under the header makes room for the animation and must be set before CalcSize, which
	// lays the dialog out with it.
	aVoveDialog->mSpaceAfterHeader = 155;
	aVoveDialog->CalcSize(0, 10);
	// Centred a second time, as CalcSize has changed the size that NewDialog centred.
	CenterDialog(aVoveDialog, aVoveDialog->mWidth, aVoveDialog->mHeight);
}

// Only asks. The answer arrives in ButtonDepress, where the first button requests the close and
// the second falls to the default and just closes the dialog.
void VoveApp::ConfirmQuit()
{
	Vorla::Dialog* aDialog =
		DoDialog(VOVE_DIALOG_CONFIRM_QUIT, true, "[QUIT_HEADER]", "[QUIT_MESSAGE]", "", Vorla::DIALOG_MODE_OK_CANCEL);
	VoveDialog* aVoveDialog = static_cast<VoveDialog*>(aDialog);
	if (aVoveDialog->firstButton != nullptr)
		aVoveDialog->firstButton->SetLabel("[QUIT_BUTTON]");
	CenterDialog(aVoveDialog, aVoveDialog->mWidth, aVoveDialog->mHeight);
}

// A yes leads through ButtonDepress to LeaveGameForMainMenu. A no only closes the dialog, and
// KillDialog then resumes the board if no other dialog holds it.
void VoveApp::DoConfirmBackToMain()
{
	Vorla::Dialog* aDialog =
		DoDialog(VOVE_DIALOG_CONFIRM_BACK_TO_MAIN, true, GetString("LEAVE_GAME_HEADER", "Leave Game?"),
			GetString("LEAVE_GAME", "Do you want to return\nto the main menu?\n\nYour game will be saved."), "",
			Vorla::DIALOG_MODE_YES_NO);
	VoveDialog* aVoveDialog = static_cast<VoveDialog*>(aDialog);
	if (aVoveDialog->firstButton != nullptr)
		aVoveDialog->firstButton->SetLabel("[LEAVE_BUTTON]");
	if (aVoveDialog->secondButton != nullptr)
		aVoveDialog->secondButton->SetLabel("[DIALOG_BUTTON_CANCEL]");
}

// theName is only shown in the warning. The profile that goes is the one selected in the user
// dialog when the answer comes, so the selection must not change in between.
void VoveApp::DoConfirmDeleteUserDialog(const std::string& theName)
{
	KillDialog(VOVE_DIALOG_CONFIRM_DELETE_USER);
	const std::string aWarning = ReplaceFirstPercentS(GetString("DELETE_USER_WARNING",
														  "This will permanently remove '%s' from the player roster!"),
		theName);
	DoDialog(VOVE_DIALOG_CONFIRM_DELETE_USER, true, GetString("ARE_YOU_SURE", "Are You Sure?"), aWarning, "",
		Vorla::DIALOG_MODE_YES_NO);
}

// ButtonDepress has no case for this dialog, so either button only closes it there; the sale
// itself is not made in that switch.
void VoveApp::DoConfirmSellDialog(const std::string& theMessage)
{
	DoDialog(VOVE_DIALOG_CONFIRM_SELL, true, "[ZEN_SELL_HEADER]", theMessage, "", Vorla::DIALOG_MODE_YES_NO);
}

bool VoveApp::OpenURL(const std::string& theURL, bool shutdownOnOpen)
{
	const std::string aText = GetString("OPENING_BROWSER", "Opening Browser");
	// The notice has no buttons. URLOpenSucceeded closes it, and URLOpenFailed replaces it with a
	// dialog that can be answered.
	DoDialog(VOVE_DIALOG_OPEN_URL, true, aText, aText, "", Vorla::DIALOG_MODE_NONE);
	// Draws at once, so that the notice is on screen before the base class starts opening the
	// page.
	DrawDirtyStuff();
	return Vorla::VorlaApp::OpenURL(theURL, shutdownOnOpen);
}

void VoveApp::URLOpenFailed(const std::string& theURL)
{
	Vorla::VorlaApp::URLOpenFailed(theURL);
	// The notice goes first, because the failure dialog below uses the same id.
	KillDialog(VOVE_DIALOG_OPEN_URL);
	// Copied before the dialog opens, as its text says that the address is already on the
	// clipboard.
	CopyToClipboard(theURL);
	const std::string aLines = ReplaceFirstPercentS(GetString("OPEN_URL",
														"Please open the following URL in your browser\n\n%s\n\nFor "
														"your convenience, this URL has already been "
														"copied to your clipboard."),
		theURL);
	DoDialog(VOVE_DIALOG_OPEN_URL, true, GetString("OPEN_BROWSER", "Open Browser"), aLines, "[DIALOG_BUTTON_OK]",
		Vorla::DIALOG_MODE_FOOTER);
}

void VoveApp::URLOpenSucceeded(const std::string& theURL)
{
	Vorla::VorlaApp::URLOpenSucceeded(theURL);
	KillDialog(VOVE_DIALOG_OPEN_URL);
}

// ---- Closing ----

void VoveApp::FinishModelessDialogs()
{
	// Closing a dialog that is not open does nothing, so the whole set can be run through blindly.
	// The options dialog has a closer of its own.
	KillDialog(VOVE_DIALOG_RESTART);
	KillDialog(VOVE_DIALOG_CONFIRM_BACK_TO_MAIN);
	KillDialog(VOVE_DIALOG_PAUSE);
	KillDialog(VOVE_DIALOG_ALMANAC);
	KillNewOptionsDialog();
}

void VoveApp::FinishRestartConfirmDialog()
{
	// Read before KillBoard, after which the board's flag is gone. Without a board the flag is
	// reset to false.
	killedRiriraBeforeRestart = board != nullptr && board->killedYeti;
	// The dialogs close while the board still exists, since KillDialog may resume it and give it
	// the focus.
	KillDialog(VOVE_DIALOG_CONTINUE);
	KillDialog(VOVE_DIALOG_CONFIRM_NEW_GAME);
	KillBoard();
	// gameMode has not been touched, so the same mode starts again.
	PreNewGame(gameMode, false);
}

// The board saved and left for the main menu.
static void LeaveGameForMainMenu(VoveApp* theApp)
{
	theApp->KillDialog(VOVE_DIALOG_CONFIRM_BACK_TO_MAIN);
	theApp->boardOutcome = BOARD_OUTCOME_QUIT_TO_MENU;
	// Saving needs the live board, so it comes well before KillBoard; the main menu is shown only
	// once the board is gone.
	if (theApp->board != nullptr)
		theApp->board->TryToSaveGame();
	if (theApp->music != nullptr)
		theApp->music->StopAllMusic();
	if (theApp->foley != nullptr)
		theApp->foley->CancelPausedFoley();
	theApp->WriteCurrentUserConfig();
	theApp->KillNewOptionsDialog();
	theApp->KillBoard();
	theApp->ShowGameSelector();
}

// A dialog whose button does more than close has a case here, and its handler must also close the
// dialog, since the return skips the code after the switch. Buttons without a case, such as the
// second one of the quit dialog, simply close their dialog.
void VoveApp::ButtonDepress(int theId)
{
	switch (theId)
	{
	case FirstButtonOf(VOVE_DIALOG_NEW_OPTIONS):
		KillNewOptionsDialog();
		return;
	case FirstButtonOf(VOVE_DIALOG_CONFIRM_QUIT):
		KillDialog(VOVE_DIALOG_CONFIRM_QUIT);
		CloseRequestAsync();
		return;
	case FirstButtonOf(VOVE_DIALOG_CONFIRM_BACK_TO_MAIN):
		LeaveGameForMainMenu(this);
		return;
	case FirstButtonOf(VOVE_DIALOG_USER):
		FinishUserDialog(true);
		return;
	case SecondButtonOf(VOVE_DIALOG_USER):
		FinishUserDialog(false);
		return;
	case FirstButtonOf(VOVE_DIALOG_CREATE_USER):
		FinishCreateUserDialog(true);
		return;
	case SecondButtonOf(VOVE_DIALOG_CREATE_USER):
		FinishCreateUserDialog(false);
		return;
	case FirstButtonOf(VOVE_DIALOG_CONFIRM_DELETE_USER):
		FinishConfirmDeleteUserDialog(true);
		return;
	case SecondButtonOf(VOVE_DIALOG_CONFIRM_DELETE_USER):
		FinishConfirmDeleteUserDialog(false);
		return;
	case FirstButtonOf(VOVE_DIALOG_RENAME_USER):
		FinishRenameUserDialog(true);
		return;
	case SecondButtonOf(VOVE_DIALOG_RENAME_USER):
		FinishRenameUserDialog(false);
		return;
	// The name error boxes are made in footer mode with one button, so only the first button has a
	// case.
	case FirstButtonOf(VOVE_DIALOG_CREATE_USER_NAME_ERROR):
		FinishNameError(VOVE_DIALOG_CREATE_USER_NAME_ERROR);
		return;
	case FirstButtonOf(VOVE_DIALOG_RENAME_USER_NAME_ERROR):
		FinishNameError(VOVE_DIALOG_RENAME_USER_NAME_ERROR);
		return;
	case FirstButtonOf(VOVE_DIALOG_CHEAT):
		FinishCheatDialog(true);
		return;
	case SecondButtonOf(VOVE_DIALOG_CHEAT):
		FinishCheatDialog(false);
		return;
	case FirstButtonOf(VOVE_DIALOG_CONFIRM_NEW_GAME):
		FinishRestartConfirmDialog();
		return;
	default:
		break;
	}
	// Subtracting the base gives the dialog: 3007 closes dialog 7. Ids below 2000 or from 4000 up
	// belong to no dialog button and are ignored.
	if (theId >= kFirstButtonBase && theId < kSecondButtonBase)
		KillDialog(theId - kFirstButtonBase);
	else if (theId >= kSecondButtonBase && theId < kSecondButtonBase + 1000)
		KillDialog(theId - kSecondButtonBase);
}

// ---- Profile dialogs ----

// After a change of the current player or of the profile list: everything redrawn, the main
// menu re-reads the profile.
static void ProfilesChanged(VoveApp* theApp)
{
	theApp->mWidgetManager->MarkAllDirty();
	if (theApp->gameSelector != nullptr)
		theApp->gameSelector->SyncProfile(true);
}

// The name error dialog 33 or 34: the empty-name texts, or the name-taken ones.
static void ShowNameError(VoveApp* theApp, int theDialogId, bool isNameTaken)
{
	// The name dialog stays open beneath the error, so the typed name is not lost. The OK button
	// leads to FinishNameError, which returns to it.
	if (isNameTaken)
		theApp->DoDialog(theDialogId, true, theApp->GetString("NAME_CONFLICT", "Name Conflict"),
			theApp->GetString("ENTER_UNIQUE_PLAYER_NAME",
				"The name you entered is already being used.  Please enter a unique player name."),
			"[DIALOG_BUTTON_OK]", Vorla::DIALOG_MODE_FOOTER);
	else
		theApp->DoDialog(theDialogId, true, theApp->GetString("ENTER_YOUR_NAME", "Enter Your Name"),
			theApp->GetString("USER_ERROR_MESSAGE",
				"Please enter your name to create a new user profile for storing high score data and game progress."),
			"[DIALOG_BUTTON_OK]", Vorla::DIALOG_MODE_FOOTER);
}

// Whether theName is the profile that is the current player.
static bool IsCurrentProfile(VoveApp* theApp, const std::string& theName)
{
	// Compares addresses, not names, so playerInfo must point at an entry inside the profiles map.
	// An unknown name or a null playerInfo gives false.
	auto anIt = theApp->profileMgr->profiles.find(theName);
	return anIt != theApp->profileMgr->profiles.end() && &anIt->second == theApp->playerInfo;
}

// Yes switches to the selected profile, no keeps the current player; both close the list.
void VoveApp::FinishUserDialog(bool isYes)
{
	UserDialog* aDialog = dynamic_cast<UserDialog*>(GetDialog(VOVE_DIALOG_USER));
	if (aDialog == nullptr)
		return;
	if (isYes)
	{
		// A selection without a profile leaves the player as he is, yet the dialog still closes.
		if (PlayerInfo* aProfile = profileMgr->GetProfile(aDialog->GetSelName()))
		{
			// NOTE: the outgoing player is written first, as every other way out of a player
			// does, so that nothing earned since the last save is lost by the switch.
			if (playerInfo != nullptr && playerInfo != aProfile)
				playerInfo->SaveDetails();
			playerInfo = aProfile;
		}
		ProfilesChanged(this);
	}
	// Closed last, since the selection is read from the dialog above.
	KillDialog(VOVE_DIALOG_USER);
}

void VoveApp::FinishCreateUserDialog(bool isYes)
{
	NewUserDialog* aDialog = dynamic_cast<NewUserDialog*>(GetDialog(VOVE_DIALOG_CREATE_USER));
	if (aDialog == nullptr)
		return;
	if (!isYes)
	{
		// The first profile cannot be skipped.
		if (playerInfo != nullptr)
			KillDialog(VOVE_DIALOG_CREATE_USER);
		else
			ShowNameError(this, VOVE_DIALOG_CREATE_USER_NAME_ERROR, false);
		return;
	}
	// Taken as a copy, because the dialog is closed further down.
	const std::string aName = aDialog->GetName();
	if (aName.empty())
	{
		ShowNameError(this, VOVE_DIALOG_CREATE_USER_NAME_ERROR, false);
		return;
	}
	// No profile back is reported as a name already taken; the name dialog stays open for another
	// try.
	PlayerInfo* aProfile = profileMgr->AddProfile(aName);
	if (aProfile == nullptr)
	{
		ShowNameError(this, VOVE_DIALOG_CREATE_USER_NAME_ERROR, true);
		return;
	}
	profileMgr->Save();
	playerInfo = aProfile;
	// The profile's file is written with the index, so that both are on disk together.
	playerInfo->SaveDetails();
	// The new profile is already the current player, so the list underneath has nothing left to
	// choose and closes too.
	KillDialog(VOVE_DIALOG_USER);
	KillDialog(VOVE_DIALOG_CREATE_USER);
	ProfilesChanged(this);
}

// Needs two dialogs at once: the user dialog gives the old name and the name dialog the new one. A
// refused rename changes nothing and leaves both open.
void VoveApp::FinishRenameUserDialog(bool isYes)
{
	if (!isYes)
	{
		KillDialog(VOVE_DIALOG_RENAME_USER);
		if (Vorla::Dialog* aUserDialog = GetDialog(VOVE_DIALOG_USER))
			mWidgetManager->SetFocus(aUserDialog);
		return;
	}
	UserDialog* aUserDialog = dynamic_cast<UserDialog*>(GetDialog(VOVE_DIALOG_USER));
	NewUserDialog* aNameDialog = dynamic_cast<NewUserDialog*>(GetDialog(VOVE_DIALOG_RENAME_USER));
	if (aUserDialog == nullptr || aNameDialog == nullptr)
		return;
	const std::string aNewName = aNameDialog->GetName();
	// An empty name is ignored without a message, and the name dialog stays open.
	if (aNewName.empty())
		return;

	const std::string anOldName = aUserDialog->GetSelName();
	// Asked before the rename, since afterwards the old name is no longer in the map and the
	// answer would be false.
	const bool wasCurrent = IsCurrentProfile(this, anOldName);
	// NOTE: renaming moves the profile, so the current player is fetched again afterwards, which
	// reads its file; it is written first so that nothing of it is lost.
	if (wasCurrent)
		playerInfo->SaveDetails();
	if (!profileMgr->RenameProfile(anOldName, aNewName))
	{
		ShowNameError(this, VOVE_DIALOG_RENAME_USER_NAME_ERROR, true);
		return;
	}
	profileMgr->Save();
	// The old pointer led to the entry under the former name and must not be used after the
	// rename.
	if (wasCurrent)
		playerInfo = profileMgr->GetProfile(aNewName);
	aUserDialog->FinishRenameUser(aNewName);
	mWidgetManager->MarkAllDirty();
	KillDialog(VOVE_DIALOG_RENAME_USER);
	// KillDialog passes the focus on only when no dialog is left, and the list is still open, so
	// it is set here.
	mWidgetManager->SetFocus(aUserDialog);
}

void VoveApp::FinishNameError(int theDialogId)
{
	KillDialog(theDialogId);
	// Each error belongs to one name dialog; an id other than the create error's counts as the
	// rename error.
	const int aNameDialogId =
		theDialogId == VOVE_DIALOG_CREATE_USER_NAME_ERROR ? VOVE_DIALOG_CREATE_USER : VOVE_DIALOG_RENAME_USER;
	if (NewUserDialog* aDialog = dynamic_cast<NewUserDialog*>(GetDialog(aNameDialogId)))
		mWidgetManager->SetFocus(aDialog->nameEditWidget);
}

void VoveApp::FinishConfirmDeleteUserDialog(bool isYes)
{
	// The question closes for either answer, and the focus returns to the list before the answer
	// is looked at.
	KillDialog(VOVE_DIALOG_CONFIRM_DELETE_USER);
	UserDialog* aDialog = dynamic_cast<UserDialog*>(GetDialog(VOVE_DIALOG_USER));
	if (aDialog == nullptr)
		return;
	mWidgetManager->SetFocus(aDialog);
	if (!isYes)
		return;

	const std::string aName = aDialog->GetSelName();
	// Cleared before the deletion, which removes the entry it points at. The null also tells the
	// code below that a new current player is needed.
	if (IsCurrentProfile(this, aName))
		playerInfo = nullptr;
	profileMgr->DeleteProfile(aName);
	aDialog->FinishDeleteUser();
	if (playerInfo == nullptr)
	{
		// FinishDeleteUser has updated the list by now, so its selection is the first candidate;
		// any remaining profile is the second. Deleting somebody else's profile leaves the current
		// player alone.
		playerInfo = profileMgr->GetProfile(aDialog->GetSelName());
		if (playerInfo == nullptr)
			playerInfo = profileMgr->GetAnyProfile();
	}
	profileMgr->Save();
	// With no profile left a new one must be made: FinishCreateUserDialog refuses a cancel while
	// playerInfo is null.
	if (playerInfo == nullptr)
		DoCreateUserDialog();
	ProfilesChanged(this);
}
