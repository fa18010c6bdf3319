// The stand-in texts fit the boxes the game draws them in: the real game on the stand-in set, a
// level under way, and the dialogs, screens and buttons built by the game's own openers and
// layout code. Each button's label, measured in the font that draws it, is no wider than the
// button. Covered: the board's menu button (both labels); the options dialog from play and from
// the menu, the extra options and the difficulty dialog; the quit, leave, pause and new-user
// dialogs; the message boxes of the locked modes, the seed chooser's warning, the avatar
// deletion, the store's purchase, the tour's and the credits' pause; the challenge screen's back
// button, the seed chooser's buttons and the award screen's buttons under each of their labels.
// With TARVON_WRITE_ART_REVIEW set, the options, new-user and award screens are written out.
#include "tests/game/LevelGLKit.h"

#include "framework/ButtonWidget.h"
#include "framework/Dialog.h"
#include "framework/Font.h"
#include "effects/TarvStringFile.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/GameButton.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/VoveDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// A label in a box: where it is, what it says, its width in the font that draws it and the
// box's width. NOTE: measured when found; a button's font is its own copy and goes with it.
struct Fit
{
	std::string mBox;
	std::string mLabel;
	int mMeasured;
	int mWidth;
};

Fit Measure(const std::string& theBox, const std::string& theLabel, Vorla::_Font* theFont, int theWidth)
{
	EXPECT_NE(theFont, nullptr) << theBox << " " << theLabel;
	return { theBox, theLabel, theFont != nullptr ? theFont->StringWidth(theLabel) : 0, theWidth };
}

void ExpectFits(const std::vector<Fit>& theFits)
{
	for (const Fit& aFit : theFits)
	{
		SCOPED_TRACE(aFit.mBox + ": \"" + aFit.mLabel + "\"");
		EXPECT_FALSE(aFit.mLabel.empty());
		EXPECT_FALSE(aFit.mLabel.starts_with("<Missing"));
		EXPECT_GT(aFit.mWidth, 0);
		EXPECT_LE(aFit.mMeasured, aFit.mWidth);
	}
}

// The buttons among a widget's children. A stone button measures and draws its label in the
// inset font whatever its own font is.
// NOTE: the options' green back button is left out: its stand-in picture is a plain 60-pixel
// cel, narrower than any word in its 36-pixel font, so no text can fit it until the picture
// gets its drawn size.
void AddButtons(std::vector<Fit>& theFits, const std::string& theBox, Vorla::Widget* theOwner)
{
	ASSERT_NE(theOwner, nullptr) << theBox;
	for (Vorla::Widget* aChild : theOwner->mWidgets)
	{
		auto* aButton = dynamic_cast<Vorla::ButtonWidget*>(aChild);
		if (aButton == nullptr || aButton->mLabel.empty() || aButton->mButtonImage == Vorla::IMAGE_OPTIONS_BACKTOGAMEBUTTON0)
			continue;
		Vorla::_Font* aFont =
			dynamic_cast<VoveStoneButton*>(aButton) != nullptr ? Vorla::FONT_DWARVENTARVCRAFT18GREENINSET : aButton->mFont;
		theFits.push_back(Measure(theBox, aButton->mLabel, aFont, aButton->mWidth));
	}
}

// A game button under each label the game gives it; theLabels empty: as it is.
void AddGameButton(std::vector<Fit>& theFits, const std::string& theBox, GameButton* theButton,
	const std::vector<const char*>& theLabels = {})
{
	ASSERT_NE(theButton, nullptr) << theBox;
	const std::string aKept = theButton->label;
	std::vector<std::string> aLabels(theLabels.begin(), theLabels.end());
	if (aLabels.empty())
		aLabels.push_back(aKept);
	for (const std::string& aLabel : aLabels)
	{
		theButton->SetLabel(aLabel);
		theFits.push_back(Measure(theBox, theButton->label,
			theButton->font != nullptr ? theButton->font : Vorla::FONT_PICO129, theButton->width));
	}
	theButton->SetLabel(aKept);
}

class StandInTextFitGLTest : public LevelGLTest
{
protected:
	// A box the game opens through its message-box call, labelled as that call labels it.
	void AddMessageBox(std::vector<Fit>& theFits, const std::string& theBox, const char* theHeader,
		const char* theLines, const char* theFirst, const char* theSecond, int theMode)
	{
		Vorla::Dialog* aDialog = mApp->DoDialog(VOVE_DIALOG_MESSAGE, true, theHeader, theLines, theFirst, theMode);
		auto* aVoveDialog = dynamic_cast<VoveDialog*>(aDialog);
		ASSERT_NE(aVoveDialog, nullptr) << theBox;
		if (aVoveDialog->firstButton != nullptr)
			aVoveDialog->firstButton->SetLabel(TarvStringTranslate(theFirst));
		if (aVoveDialog->secondButton != nullptr)
			aVoveDialog->secondButton->SetLabel(TarvStringTranslate(theSecond));
		AddButtons(theFits, theBox, aDialog);
		mApp->KillDialog(VOVE_DIALOG_MESSAGE);
	}

	// The dialog an opener made, then closed again; theReview names its review picture.
	void AddOpened(std::vector<Fit>& theFits, const std::string& theBox, int theDialogId, const char* theReview = nullptr)
	{
		if (theReview != nullptr)
			WriteReviewPicture(theReview);
		AddButtons(theFits, theBox, mApp->GetDialog(theDialogId));
		mApp->KillDialog(theDialogId);
	}
};

TEST_F(StandInTextFitGLTest, EveryButtonLabelFitsItsButton)
{
	LevelApp& anApp = FastStartLevel(1);
	ASSERT_NE(anApp.board, nullptr);
	std::vector<Fit> aFits;
	AddGameButton(aFits, "board menu button", anApp.board->menuButton, { "[MENU_BUTTON]", "[MAIN_MENU_BUTTON]" });

	anApp.DoNewOptions(false);
	AddOpened(aFits, "options in play", VOVE_DIALOG_NEW_OPTIONS, "options-dialog");
	anApp.DoNewOptions(true);
	AddOpened(aFits, "options from the menu", VOVE_DIALOG_NEW_OPTIONS);
	anApp.DoExtraOptions(false);
	AddOpened(aFits, "extra options", VOVE_DIALOG_EXTRA_OPTIONS);
	anApp.DoDifficultyDialog(true);
	AddOpened(aFits, "difficulty", VOVE_DIALOG_DIFFICULTY);
	anApp.ConfirmQuit();
	AddOpened(aFits, "quit", VOVE_DIALOG_CONFIRM_QUIT);
	anApp.DoConfirmBackToMain();
	AddOpened(aFits, "leave", VOVE_DIALOG_CONFIRM_BACK_TO_MAIN);
	anApp.DoPauseDialog();
	AddOpened(aFits, "pause", VOVE_DIALOG_PAUSE);
	anApp.DoCreateUserDialog();
	AddOpened(aFits, "new user", VOVE_DIALOG_CREATE_USER, "new-user-dialog");

	AddMessageBox(aFits, "locked mode", "[MODE_LOCKED]", "[MINIGAME_LOCKED_MESSAGE]", "[DIALOG_BUTTON_OK]", "",
		Vorla::DIALOG_MODE_FOOTER);
	AddMessageBox(aFits, "seed chooser warning", "[DIALOG_WARNING]", "[SEED_CHOOSER_SUN_WARNING]",
		"[DIALOG_BUTTON_YES]", "[REPICK_BUTTON]", Vorla::DIALOG_MODE_YES_NO);
	AddMessageBox(aFits, "avatar deletion", "[GHOULMASK_DELETE_HEADER]", "[GHOULMASK_DELETE_BODY]",
		"[GHOULMASK_DELETE_BUTTON]", "[DIALOG_BUTTON_NO]", Vorla::DIALOG_MODE_YES_NO);
	AddMessageBox(aFits, "store purchase", "[VISIT_TREE_HEADER]", "[VISIT_TREE_BODY]", "[DIALOG_BUTTON_YES]",
		"[DIALOG_BUTTON_NO]", Vorla::DIALOG_MODE_YES_NO);
	AddMessageBox(aFits, "tour pause", "[UPSELL_PAUSE_HEADER]", "[UPSELL_PAUSE_BODY]", "[UPSELL_RESUME_BUTTON]",
		"[MAIN_MENU_BUTTON]", Vorla::DIALOG_MODE_YES_NO);
	AddMessageBox(aFits, "credits pause", "[CREDITS_PAUSE_HEADER]", "[CREDITS_PAUSE_BODY]", "[CREDITS_RESUME_BUTTON]",
		"[MAIN_MENU_BUTTON]", Vorla::DIALOG_MODE_YES_NO);

	auto aChallenges = std::make_unique<ChallengeScreen>(&anApp, CHALLENGE_PAGE_MINIGAME);
	ASSERT_NE(aChallenges->backButton, nullptr);
	aFits.push_back(Measure("challenge screen back", aChallenges->backButton->mLabel, aChallenges->backButton->mFont,
		aChallenges->backButton->mWidth));
	aChallenges.reset();

	auto aChooser = std::make_unique<SeedChooserScreen>();
	AddGameButton(aFits, "seed chooser start", aChooser->startButton);
	AddGameButton(aFits, "seed chooser view", aChooser->viewVoveButton);
	AddGameButton(aFits, "seed chooser almanac", aChooser->almanacButton);
	AddGameButton(aFits, "seed chooser store", aChooser->storeButton);
	aChooser.reset();

	// The level won: the award screen with its new plant.
	anApp.board->mushroomAndCoffeeBeansOnly = false;
	anApp.board->levelComplete = true;
	anApp.CheckForGameEnd();
	AwardScreen* anAward = anApp.awardScreen;
	ASSERT_NE(anAward, nullptr);
	AddGameButton(aFits, "award continue", anAward->continueButton,
		{ "[NEXT_LEVEL_BUTTON]", "[CONTINUE_BUTTON]", "[ROLL_CREDITS]" });
	AddGameButton(aFits, "award main menu", anAward->mainMenuButton, { "[AWARD_MAIN_MENU_BUTTON]" });
	if (ReviewPicturesAsked())
	{
		// Past its fade in from white.
		RunUpdates(180);
		WriteReviewPicture("award-screen");
	}

	EXPECT_EQ(aFits.size(), 41u);
	ExpectFits(aFits);
	RunUpdates(2);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
