// The application's dialog hub without a window: when open dialogs pause the board, how closing
// a dialog moves the focus, DoDialog's translation, replacement and focus, the router of dialog
// buttons, the built-in texts of the hub's dialogs and the plain insertion of names and
// addresses into texts that property files may replace.
#include "tests/game/DialogHubFixture.h"

#include "effects/TarvStringFile.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/VoveCommon.h"
#include "game/widget/AlmanacDialog.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/ReanimationWidget.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/VoveDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using DialogHubPauseTest = DialogHubTest;

// Opens each case's dialogs in order and expects the board's own flag and NeedPauseGame to agree.
// Dialogs 28, 49 and 50 leave the game running when they stand alone, while 28 with 13 on top
// pauses it. In the zen garden and the tree of wisdom even 13 does not pause.
TEST_F(DialogHubPauseTest, OpenDialogsPauseTheBoardUnlessTheyLeaveTheGameRunning)
{
	struct Case
	{
		const char* mName;
		std::vector<int> mOpen;
		GameMode mMode;
		bool mPaused;
	};
	const Case kCases[] = {
		{"a quit question", {13}, GAME_MODE_ADVENTURE, true},
		{"the seed chooser's warning alone", {28}, GAME_MODE_ADVENTURE, false},
		{"the Imitater choice alone", {49}, GAME_MODE_ADVENTURE, false},
		{"the seed-slot offer alone", {50}, GAME_MODE_ADVENTURE, false},
		{"a second dialog over the warning", {28, 13}, GAME_MODE_ADVENTURE, true},
		{"the zen garden", {13}, GAME_MODE_ZEN_GARDEN, false},
		{"the tree of wisdom", {13}, GAME_MODE_TREE_OF_WISDOM, false},
		{"two dialogs in the zen garden", {13, 28}, GAME_MODE_ZEN_GARDEN, false},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The mode has to be in place before the dialogs open, because the board's pause flag is
		// already settled when the opening calls return.
		App().gameMode = aCase.mMode;
		Board* aBoard = AddBoard();
		for (int anId : aCase.mOpen)
			AddPlainDialog(anId);
		EXPECT_EQ(aBoard->paused, aCase.mPaused);
		EXPECT_EQ(App().NeedPauseGame(), aCase.mPaused);
		for (int anId : aCase.mOpen)
			App().KillDialog(anId);
		// Holds for the cases that never paused as well, so closing dialogs must not pause a board
		// by accident.
		EXPECT_FALSE(aBoard->paused);
		RemoveBoard();
	}
}

// The pause follows from which dialogs are still open, not from how many were closed. With 13 and
// 28 open the board is paused; once 13 goes, 28 is left alone and the board runs although a dialog
// is still on screen.
TEST_F(DialogHubPauseTest, ClosingTheDialogOverTheWarningResumesTheBoard)
{
	Board* aBoard = AddBoard();
	AddPlainDialog(13);
	AddPlainDialog(28);
	ASSERT_TRUE(aBoard->paused);
	EXPECT_TRUE(App().KillDialog(13));
	EXPECT_FALSE(aBoard->paused);
	EXPECT_EQ(OpenDialogs(), std::vector<int>{28});
}

// The answer depends on the open dialogs even when there is no board to pause, so callers must not
// take true as proof that a board exists.
TEST_F(DialogHubPauseTest, NeedPauseGameWithoutABoard)
{
	EXPECT_FALSE(App().NeedPauseGame());
	AddPlainDialog(13);
	EXPECT_TRUE(App().NeedPauseGame());
}

// Starts from a board that can be paused, then breaks one condition at a time. Without a board the
// answer is false, which is checked first.
TEST_F(DialogHubPauseTest, CanPauseNowOnlyDuringPlainPlay)
{
	EXPECT_FALSE(App().CanPauseNow());
	Board* aBoard = AddBoard();
	ASSERT_TRUE(App().CanPauseNow());

	// Lives on the stack and is declared before the table because the lambdas capture it by
	// reference. The application holds its bare address while a case is set.
	SeedChooserScreen aChooser;
	struct Case
	{
		const char* mName;
		// Brings about the one condition that must forbid pausing.
		std::function<void()> mSet;
		// Takes that condition back, so that the next case starts from plain play again.
		std::function<void()> mUndo;
	};
	const Case kCases[] = {
		{"the seed chooser takes the mouse", [&] { App().seedChooserScreen = &aChooser; },
			[&]
			{
				App().seedChooserScreen = nullptr;
			}},
		{"the level-end fade runs", [&] { aBoard->boardFadeOutCounter = 0; },
			[&]
			{
				// -1 means that no fade is running; 0 already counts as a running fade and blocks
				// the pause.
				aBoard->boardFadeOutCounter = -1;
			}},
		{"Revid Zuzo is on", [&] { App().crazyZuzoPhase = ZUZO_PHASE_IDLE; },
			[&]
			{
				App().crazyZuzoPhase = ZUZO_PHASE_OFF;
			}},
		{"the zen garden", [&] { App().gameMode = GAME_MODE_ZEN_GARDEN; },
			[&]
			{
				App().gameMode = GAME_MODE_ADVENTURE;
			}},
		{"the tree of wisdom", [&] { App().gameMode = GAME_MODE_TREE_OF_WISDOM; },
			[&]
			{
				App().gameMode = GAME_MODE_ADVENTURE;
			}},
		{"a dialog is open", [&] { AddPlainDialog(28); },
			[&]
			{
				// Dialog 28 is the telling choice here: it does not pause the board by itself, yet
				// while it is open CanPauseNow must still refuse.
				App().KillDialog(28);
			}},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		aCase.mSet();
		EXPECT_FALSE(App().CanPauseNow());
		aCase.mUndo();
		// Shows that the refusal came from this case's condition and that nothing of it is left to
		// make the next case pass wrongly.
		EXPECT_TRUE(App().CanPauseNow());
	}

	// A seed chooser that has given up the mouse (the level plays on) lets the game pause.
	aChooser.mMouseVisible = false;
	App().seedChooserScreen = &aChooser;
	EXPECT_TRUE(App().CanPauseNow());
	// Cleared before the local chooser is destroyed, or the application would be left with a
	// dangling pointer during the fixture's teardown.
	App().seedChooserScreen = nullptr;
}

using DialogHubKillTest = DialogHubTest;

// An unknown id must return false before anything else happens: the pause flag, the focus and the
// list of open dialogs all stay as they were.
TEST_F(DialogHubKillTest, KillingADialogThatIsNotOpenChangesNothing)
{
	Board* aBoard = AddBoard();
	AddPlainDialog(13);
	Vorla::Widget* aFocus = WM().mFocusWidget;
	ASSERT_TRUE(aBoard->paused);
	EXPECT_FALSE(App().KillDialog(99));
	EXPECT_TRUE(aBoard->paused);
	EXPECT_EQ(WM().mFocusWidget, aFocus);
	EXPECT_EQ(OpenDialogs(), std::vector<int>{13});
}

// The board gets the focus when the last dialog closes, not at each close. Killing 13 while 48 is
// open must leave the board without it.
TEST_F(DialogHubKillTest, TheLastDialogClosedGivesTheFocusToTheBoard)
{
	Board* aBoard = AddBoard();
	App().DoDialog(48, true, "", "", "", Vorla::DIALOG_MODE_NONE);
	App().DoDialog(13, true, "", "", "", Vorla::DIALOG_MODE_NONE);
	App().KillDialog(13);
	EXPECT_NE(WM().mFocusWidget, aBoard) << "a dialog is still open";
	// With the focus emptied first, the board can have it at the end only if KillDialog gave it.
	WM().SetFocus(nullptr);
	App().KillDialog(48);
	EXPECT_EQ(WM().mFocusWidget, aBoard);
}

TEST_F(DialogHubKillTest, DoDialogTranslatesReplacesAndFocusesOnlyWhenNothingHasTheFocus)
{
	App().SetString("HDR", "The Header");
	App().SetString("BODY", "The Body");
	// Bracketed keys are looked up in the string table, so [HDR] becomes "The Header". Nothing has
	// the focus yet, so the new dialog takes it.
	Vorla::Dialog* aFirst = App().DoDialog(48, false, "[HDR]", "[BODY]", "plain", Vorla::DIALOG_MODE_NONE);
	EXPECT_NE(dynamic_cast<VoveDialog*>(aFirst), nullptr);
	EXPECT_EQ(aFirst->mHeader, "The Header");
	EXPECT_EQ(aFirst->mLines, "The Body");
	EXPECT_EQ(WM().mFocusWidget, aFirst);
	EXPECT_EQ(App().mDialogList.size(), 1u);

	std::vector<std::string> aLog;
	LogWidget aFocus("F", &aLog);
	WM().AddWidget(&aFocus);
	WM().SetFocus(&aFocus);
	// The same id again replaces the open dialog instead of stacking a second one, so the list
	// keeps its size of 1. This time another widget has the focus and must keep it.
	Vorla::Dialog* aSecond = App().DoDialog(48, false, "again", "", "", Vorla::DIALOG_MODE_NONE);
	// The replaced dialog is compared by address and must not be read any more.
	EXPECT_NE(aSecond, aFirst);
	EXPECT_EQ(App().GetDialog(48), aSecond);
	EXPECT_EQ(App().mDialogList.size(), 1u);
	EXPECT_EQ(aSecond->mHeader, "again");
	EXPECT_EQ(WM().mFocusWidget, &aFocus);
	// The widget is a local, so the manager has to let go of it before the test returns.
	WM().RemoveWidget(&aFocus);
}

TEST_F(DialogHubKillTest, NewDialogIsAGameDialogCentredOnTheScreen)
{
	Vorla::Dialog* aDialog = App().NewDialog(48, true, "Header", "Some lines", "", Vorla::DIALOG_MODE_NONE);
	ASSERT_NE(dynamic_cast<VoveDialog*>(aDialog), nullptr);
	// The screen is 800 by 600; a dialog 400 wide would stand at x = 200.
	EXPECT_EQ(aDialog->mX, (800 - aDialog->mWidth) / 2);
	EXPECT_EQ(aDialog->mY, (600 - aDialog->mHeight) / 2);
	// NewDialog builds the dialog without adding it to the application's list, so here the test
	// has to delete it.
	delete aDialog;
}

// All six dialogs are opened with the same arguments apart from their id, so the id decides: 3,
// 19, 22 and 23 are closed, 13 and 48 stay.
TEST_F(DialogHubKillTest, FinishModelessDialogsClosesTheModelessOnes)
{
	for (int anId : {3, 13, 19, 22, 23, 48})
		AddPlainDialog(anId, false);
	App().FinishModelessDialogs();
	EXPECT_EQ(OpenDialogs(), (std::vector<int>{13, 48}));
}

using DialogHubRouterTest = DialogHubTest;

// Button ids carry the dialog's id: 2000 plus the id for the first button, 3000 plus the id for
// the second. So 2019 closes 19 and 3022 closes 22. 1999 lies below these ranges and 4000 and 4019
// above them, so they do nothing, even though dialog 19 is open.
TEST_F(DialogHubRouterTest, PlainButtonsCloseTheirDialogAndOtherIdsAreIgnored)
{
	struct Case
	{
		int mButton;
		// The dialogs still open after the press, in the order they were opened.
		std::vector<int> mLeft;
	};
	const Case kCases[] = {
		{2019, {22, 48}},
		{3022, {19, 48}},
		{2048, {19, 22}},
		{1999, {19, 22, 48}},
		{4000, {19, 22, 48}},
		{4019, {19, 22, 48}},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mButton);
		for (int anId : {19, 22, 48})
			AddPlainDialog(anId);
		App().ButtonDepress(aCase.mButton);
		EXPECT_EQ(OpenDialogs(), aCase.mLeft);
		// 3022 is the second button of the question about leaving for the main menu; it must close
		// the question without ending the level.
		EXPECT_EQ(App().boardOutcome, BOARD_OUTCOME_NONE);
		// One of the three may be closed already; killing it again merely returns false.
		for (int anId : {19, 22, 48})
			App().KillDialog(anId);
	}
}

TEST_F(DialogHubRouterTest, ThePauseDialogsButtonResumesThroughThePauseRules)
{
	Board* aBoard = AddBoard();
	App().DoPauseDialog();
	ASSERT_TRUE(aBoard->paused);
	// 2000 + 19, the pause dialog's button. The router has no separate resume step to show here:
	// with the dialog gone, nothing is left that pauses the board.
	App().ButtonDepress(2019);
	EXPECT_FALSE(aBoard->paused);
	EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(DialogHubRouterTest, QuittingClosesTheQuestionAndAsksForTheClose)
{
	App().ConfirmQuit();
	ASSERT_NE(App().GetDialog(13), nullptr);
	App().ButtonDepress(2013);
	EXPECT_EQ(App().GetDialog(13), nullptr);
	// The router asks for the close by setting a flag.
	EXPECT_TRUE(App().closeRequested);
}

TEST_F(DialogHubRouterTest, RestartingDropsTheBoardAndItsSavedLevelAndStartsAgain)
{
	// The saved level's file name is built from the profile's id, so a current player must exist
	// before the name is asked for.
	AddProfiles({"Ann"});
	App().playerInfo = Profile("Ann");
	Board* aBoard = AddBoard();
	aBoard->killedYeti = true;
	const std::string aSavedLevel = GetSavedGameName(GAME_MODE_ADVENTURE, int(App().playerInfo->profileId));
	mTemp.Write("user/userdata/" + std::filesystem::path(aSavedLevel).filename().string(), "saved");
	// Both 37 and 39 are open, and the one press of 2039 has to close both.
	AddPlainDialog(37);
	AddPlainDialog(39);
	App().ButtonDepress(2039);
	// The restart hands the board's flag to the next level, whose wave builder reads and clears it.
	EXPECT_FALSE(App().killedRiriraBeforeRestart);
	EXPECT_TRUE(OpenDialogs().empty());
	EXPECT_NE(App().board, nullptr);
	// The old board serves as an address to compare with; it has been dropped by now and must not
	// be read.
	EXPECT_NE(App().board, aBoard);
	EXPECT_EQ(App().gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_FALSE(std::filesystem::exists(aSavedLevel));
}

using DialogHubMessageBoxTest = DialogHubTest;

// VoveMessageBox does not return until the box is answered or gone, so the test acts from inside
// its wait through mOnUpdate. Killing the box at update 3 gives 1001, the second button's result,
// and the widget focused before gets the focus back.
TEST_F(DialogHubMessageBoxTest, AMessageBoxClosedUnansweredCountsAsTheSecondButton)
{
	std::vector<std::string> aLog;
	LogWidget aFocus("F", &aLog);
	WM().AddWidget(&aFocus);
	WM().SetFocus(&aFocus);
	std::vector<Vorla::Widget*> aFocusSeen;
	App().mOnUpdate = [&](uint32_t theUpdate)
	{
		aFocusSeen.push_back(WM().mFocusWidget);
		if (theUpdate == 3)
			App().KillDialog(48);
	};
	EXPECT_EQ(App().VoveMessageBox(48, "Header", "Lines", "[DIALOG_BUTTON_OK]", "[DIALOG_BUTTON_CANCEL]",
				  Vorla::DIALOG_MODE_OK_CANCEL),
		1001);
	// Stops the test here if the wait was too short, since the next line reads the first entry.
	ASSERT_GE(aFocusSeen.size(), 3u);
	EXPECT_NE(aFocusSeen[0], &aFocus) << "the box had the focus while it waited";
	EXPECT_EQ(WM().mFocusWidget, &aFocus);
	EXPECT_EQ(App().GetDialog(48), nullptr);
	WM().RemoveWidget(&aFocus);
}

// The box remembers who had the focus and gives it back at the end. If that widget was deleted
// during the wait, the remembered pointer is stale, so the focus must end up empty instead.
TEST_F(DialogHubMessageBoxTest, TheRememberedWidgetGoneMeanwhileIsNotFocused)
{
	std::vector<std::string> aLog;
	// On the heap, because SafeDeleteWidget takes over its deletion below.
	LogWidget* aFocus = new LogWidget("F", &aLog);
	WM().AddWidget(aFocus);
	WM().SetFocus(aFocus);
	App().mOnUpdate = [&](uint32_t theUpdate)
	{
		if (theUpdate == 2)
		{
			WM().RemoveWidget(aFocus);
			App().SafeDeleteWidget(aFocus);
		}
		// Answered two updates after the widget was removed, so it is long out of the manager when
		// the box looks for it.
		if (theUpdate == 4)
			App().GetDialog(48)->ButtonDepress(Vorla::DIALOG_BUTTON_OK);
	};
	EXPECT_EQ(App().VoveMessageBox(48, "Header", "Lines", "[DIALOG_BUTTON_OK]", "", Vorla::DIALOG_MODE_FOOTER), 1000);
	// The press also passes through the application's router as 2000 + 48, while the caller
	// receives 1000.
	EXPECT_EQ(App().mRouted, std::vector<int>{2048});
	EXPECT_EQ(App().GetDialog(48), nullptr);
	EXPECT_EQ(WM().mFocusWidget, nullptr);
}

TEST_F(DialogHubMessageBoxTest, AClickOnTheFirstButtonAnswersTheBox)
{
	App().SetString("YES_KEY", "Sure");
	App().SetString("NO_KEY", "Never");
	std::vector<std::string> aLog;
	LogWidget aFocus("F", &aLog);
	WM().AddWidget(&aFocus);
	WM().SetFocus(&aFocus);
	std::vector<std::string> aLabels;
	App().mOnUpdate = [&](uint32_t theUpdate) {
		// Acts in a single update, so the button is clicked once.
		if (theUpdate != 3)
			return;
		VoveDialog* aDialog = DialogAs<VoveDialog>(48);
		// Read before the click, as the dialog does not outlive its answer.
		aLabels = { aDialog->firstButton->mLabel, aDialog->secondButton->mLabel };
		// A button's own position is relative to its dialog, while the mouse calls take screen
		// coordinates; the click aims at the button's middle.
		const Vorla::TPoint<int> aPos = aDialog->firstButton->GetAbsPos();
		const int x = aPos.mX + aDialog->firstButton->mWidth / 2;
		const int y = aPos.mY + aDialog->firstButton->mHeight / 2;
		WM().MouseMove(x, y);
		WM().MouseDown(x, y, 1);
		WM().MouseUp(x, y, 1);
	};
	EXPECT_EQ(App().VoveMessageBox(48, "Header", "Lines", "[YES_KEY]", "[NO_KEY]", Vorla::DIALOG_MODE_YES_NO), 1000);
	EXPECT_EQ(aLabels, (std::vector<std::string> { "Sure", "Never" }));
	EXPECT_EQ(App().mRouted, std::vector<int> { 2048 });
	EXPECT_EQ(App().GetDialog(48), nullptr);
	EXPECT_EQ(WM().mFocusWidget, &aFocus);
	WM().RemoveWidget(&aFocus);
}

// After 30 updates a press is still dropped without reaching the router, and the dialog stays
// open. The 31st update makes the same press count: it is routed as 2048 and closes the dialog.
TEST_F(DialogHubKillTest, ADelayedDialogRefusesItsButtonsForThirtyUpdates)
{
	Vorla::Dialog* aDialog =
		App().DoDialogDelay(48, true, "Header", "", "[DIALOG_BUTTON_OK]", Vorla::DIALOG_MODE_FOOTER);
	ASSERT_NE(dynamic_cast<VoveDialog*>(aDialog), nullptr);
	for (int i = 0; i < 30; i++)
		WM().UpdateFrame();
	aDialog->ButtonDepress(Vorla::DIALOG_BUTTON_OK);
	EXPECT_TRUE(App().mRouted.empty());
	EXPECT_EQ(App().GetDialog(48), aDialog);
	WM().UpdateFrame();
	aDialog->ButtonDepress(Vorla::DIALOG_BUTTON_OK);
	EXPECT_EQ(App().mRouted, std::vector<int> { 2048 });
	EXPECT_EQ(App().GetDialog(48), nullptr);
}

TEST_F(DialogHubKillTest, ThePauseDialogIsLaidOutAroundItsPicture)
{
	Board* aBoard = AddBoard();
	App().DoPauseDialog();
	EXPECT_TRUE(aBoard->paused);
	VoveDialog* aDialog = DialogAs<VoveDialog>(19);
	ASSERT_NE(aDialog, nullptr);
	EXPECT_EQ(aDialog->mSpaceAfterHeader, 155);
	EXPECT_EQ(aDialog->mX, (800 - aDialog->mWidth) / 2);
	EXPECT_EQ(aDialog->mY, (600 - aDialog->mHeight) / 2);
	EXPECT_NE(aDialog->reanimation->reanim, nullptr);
	// The picture's position is relative to the dialog, which is why the drag further down must
	// not change it.
	EXPECT_EQ(aDialog->reanimation->mX, 72);
	EXPECT_EQ(aDialog->reanimation->mY, 87);

	// Sized as a dialog of the same texts with the larger space and 10 pixels more.
	VoveDialog aSame(&App(), 19, true, "GAME PAUSED", "Click to resume game", "Resume Game",
		Vorla::DIALOG_MODE_FOOTER);
	// Has to come before CalcSize, which works the space into the height.
	aSame.mSpaceAfterHeader = 155;
	aSame.CalcSize(0, 10);
	EXPECT_EQ(aDialog->mWidth, aSame.mWidth);
	EXPECT_EQ(aDialog->mHeight, aSame.mHeight);

	// Dragged by its frame, the picture stays where it is inside it.
	const int aStartX = aDialog->mX;
	const int x = aDialog->mX + aDialog->mWidth / 2;
	// Five pixels below the top edge is on the frame, clear of the button, so the press starts a
	// drag.
	const int y = aDialog->mY + 5;
	WM().MouseMove(x, y);
	WM().MouseDown(x, y, 1);
	WM().MouseDrag(x - 30, y + 20);
	WM().MouseUp(x - 30, y + 20, 1);
	EXPECT_EQ(aDialog->mX, aStartX - 30);
	EXPECT_EQ(aDialog->reanimation->mX, 72);
	EXPECT_EQ(aDialog->reanimation->mY, 87);
}

TEST_F(DialogHubKillTest, TheQuitAndLeaveQuestionsRelabelTheirButtons)
{
	App().SetString("QUIT_BUTTON", "Quit");
	App().SetString("LEAVE_BUTTON", "Leave");
	App().SetString("DIALOG_BUTTON_CANCEL", "Stay");
	App().ConfirmQuit();
	VoveDialog* aQuit = DialogAs<VoveDialog>(13);
	ASSERT_NE(aQuit, nullptr);
	EXPECT_EQ(aQuit->firstButton->mLabel, "Quit");
	// DIALOG_BUTTON_CANCEL is set to "Stay", yet the quit question shows "Cancel": its second
	// label does not follow that key. The leave question's second label does.
	EXPECT_EQ(aQuit->secondButton->mLabel, "Cancel");
	EXPECT_EQ(aQuit->mFooter, "");

	App().DoConfirmBackToMain();
	VoveDialog* aLeave = DialogAs<VoveDialog>(22);
	ASSERT_NE(aLeave, nullptr);
	EXPECT_EQ(aLeave->firstButton->mLabel, "Leave");
	EXPECT_EQ(aLeave->secondButton->mLabel, "Stay");
}

using DialogHubTextTest = DialogHubTest;

TEST_F(DialogHubTextTest, WithoutPropertiesTheDialogsShowTheirBuiltInTexts)
{
	struct Case
	{
		const char* mName;
		int mId;
		std::function<void()> mOpen;
		std::string mHeader;
		std::string mLines;
		// How many of the dialog's two buttons exist; 0 is a dialog that the player cannot answer
		// with a button.
		int mButtons;
	};
	const std::string kUrlLines = "Please open the following URL in your browser\n\nhttp://x.example/\n\nFor your "
								  "convenience, this URL has already been copied to your clipboard.";
	// Two cases share id 11, since the notice of opening a browser and the report of its failure
	// use the same dialog slot. The quit and sell headers are compared with the translator's own
	// result, so those cases hold whatever it returns for the keys.
	const Case kCases[] = {
		{"opening a browser", 11, [&] { App().OpenURL("http://x.example/", false); }, "Opening Browser",
			"Opening Browser", 0},
		{"the browser failed", 11, [&] { App().URLOpenFailed("http://x.example/"); }, "Open Browser", kUrlLines, 1},
		{"the pause", 19, [&] { App().DoPauseDialog(); }, "GAME PAUSED", "Click to resume game", 1},
		{"back to the menu", 22, [&] { App().DoConfirmBackToMain(); }, "Leave Game?",
			"Do you want to return\nto the main menu?\n\nYour game will be saved.", 2},
		{"deleting a player", 31, [&] { App().DoConfirmDeleteUserDialog("Ann"); }, "Are You Sure?",
			"This will permanently remove 'Ann' from the player roster!", 2},
		{"quitting", 13, [&] { App().ConfirmQuit(); }, TarvStringTranslate("[QUIT_HEADER]"),
			TarvStringTranslate("[QUIT_MESSAGE]"), 2},
		{"selling", 47, [&] { App().DoConfirmSellDialog("Sell it?"); }, TarvStringTranslate("[ZEN_SELL_HEADER]"),
			"Sell it?", 2},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		aCase.mOpen();
		Vorla::Dialog* aDialog = App().GetDialog(aCase.mId);
		ASSERT_NE(aDialog, nullptr);
		EXPECT_EQ(aDialog->mHeader, aCase.mHeader);
		EXPECT_EQ(aDialog->mLines, aCase.mLines);
		EXPECT_TRUE(aDialog->mModal);
		VoveDialog* aVoveDialog = dynamic_cast<VoveDialog*>(aDialog);
		ASSERT_NE(aVoveDialog, nullptr);
		// Each comparison counts as 0 or 1, so the sum is the number of buttons present.
		EXPECT_EQ((aVoveDialog->firstButton != nullptr) + (aVoveDialog->secondButton != nullptr), aCase.mButtons);
		EXPECT_EQ(App().mDialogList.size(), 1u);
		App().KillDialog(aCase.mId);
	}
}

// A player may be called anything, so a name must not act as a format string: "Bo%s%n" has to
// appear letter for letter.
TEST_F(DialogHubTextTest, NamesAndAddressesGoIntoTheTextPlainly)
{
	App().DoConfirmDeleteUserDialog("Bo%s%n");
	EXPECT_EQ(App().GetDialog(31)->mLines, "This will permanently remove 'Bo%s%n' from the player roster!");

	App().SetString("OPEN_URL", "%d %s %n");
	// Of "%d %s %n" just the %s is filled in, giving "%d u %n"; the other marks stay as plain
	// text.
	App().URLOpenFailed("u");
	EXPECT_EQ(App().GetDialog(11)->mLines, "%d u %n");

	// A replaced text without a place for the value is shown as it is.
	App().SetString("DELETE_USER_WARNING", "Gone for good!");
	// Dialog 31 is still open from the first call, so this one must take its place for the new
	// text to be found.
	App().DoConfirmDeleteUserDialog("Ann");
	EXPECT_EQ(App().GetDialog(31)->mLines, "Gone for good!");
}

// The flag mIsOpeningURL is up for as long as the attempt is pending. Success closes dialog 11 and
// lowers the flag; failure, by contrast, shows another dialog under the same id.
TEST_F(DialogHubTextTest, TheOpeningDialogMakesWayForTheAnswer)
{
	App().OpenURL("http://x.example/", false);
	ASSERT_NE(App().GetDialog(11), nullptr);
	EXPECT_TRUE(App().mIsOpeningURL);
	App().URLOpenSucceeded("http://x.example/");
	EXPECT_EQ(App().GetDialog(11), nullptr);
	EXPECT_FALSE(App().mIsOpeningURL);
}

// The almanac, which needs its previews' definitions, is checked the same way by its own fixture
// (AlmanacDialogTest).
TEST_F(DialogHubTextTest, TheTermsAreAFocusedDialogThatCanBeAnswered)
{
	App().ShowGhoulmaskTOS();
	Vorla::Dialog* aTerms = App().GetDialog(51);
	ASSERT_NE(aTerms, nullptr);
	// With the focus on the terms, typed keys go to them and not to a widget behind.
	EXPECT_EQ(WM().mFocusWidget, aTerms);
}

} // namespace
} // namespace TarvonTest
