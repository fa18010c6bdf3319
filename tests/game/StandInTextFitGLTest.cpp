// The stand-in texts fit the boxes the game draws them in: the real game on the stand-in set, a
// level under way, and the dialogs, screens and buttons built by the game's own openers and
// layout code. Each button's label, measured in the font that draws it, is no wider than the
// button. Covered: the board's menu button (both labels); the options dialog from play and from
// the menu (its green back button under both its labels), the extra options and the difficulty
// dialog; the quit, leave, pause and new-user dialogs; the message boxes of the locked modes,
// the seed chooser's warning, the avatar deletion, the store's purchase, the tour's and the
// credits' pause; the game-over dialog with its own main-menu button, the continue dialog (its
// new game under both labels) and the Imitater dialog's header; the challenge screen's back
// button, the seed chooser's buttons, the store's main button under its three labels and its
// price tag under the dearest price, the award screen's buttons under each of their labels, its
// roll-credits button on the letter before the credits, and the credits' two buttons. The wrapped
// texts are the second test's.
// With TARVON_WRITE_ART_REVIEW set, the options, new-user, game-over, store and award screens
// (the new plant and the letter before the credits) are written out.
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/TextContrastTestKit.h"

#include "framework/ButtonWidget.h"
#include "framework/Common.h"
#include "framework/Dialog.h"
#include "framework/Checkbox.h"
#include "framework/Font.h"
#include "framework/Image.h"
#include "effects/TarvStringFile.h"
#include "game/Board.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AchievementsScreen.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/ContinueDialog.h"
#include "game/widget/CreditScreen.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameOverDialog.h"
#include "game/widget/ImitaterDialog.h"
#include "game/widget/NewOptionsDialog.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/StoreScreen.h"
#include "game/widget/VoveDialog.h"
#include "tools/standin/StandInStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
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

// A picture button whose label is centred and then moved by its text offset: the label stays on
// the button while it is no wider than the button less twice the offset.
Fit MeasureOffsetLabel(const std::string& theBox, NewVoveButton* theButton)
{
	EXPECT_NE(theButton, nullptr) << theBox;
	if (theButton == nullptr)
		return { theBox, "", 0, 0 };
	return Measure(
		theBox, theButton->mLabel, theButton->mFont, theButton->mWidth - 2 * std::abs(theButton->mTextOffsetX));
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

// A wrapped text in its box: its height as the game wraps it at the box's width in the font that
// draws it, and its widest word, which no wrap can break.
struct WrapFit
{
	std::string mBox;
	std::string mText;
	int mHeight;
	int mBoxHeight;
	int mWidestWord;
	int mBoxWidth;
};

WrapFit MeasureWrapped(const std::string& theBox, const std::string& theText, Vorla::_Font* theFont, int theWidth,
	int theHeight)
{
	EXPECT_NE(theFont, nullptr) << theBox << " " << theText;
	const std::string aText = TarvStringTranslate(theText);
	WrapFit aFit { theBox, aText, 0, theHeight, 0, theWidth };
	if (theFont == nullptr)
		return aFit;
	aFit.mHeight = TarvDrawStringWrappedHelper(nullptr, aText, Vorla::TRect<int>(0, 0, theWidth, theHeight), theFont,
		Vorla::Color::Black, DrawStringJustification::Left, false);
	// The words without the format tags, which draw nothing of their own.
	std::string aPlain;
	bool isInTag = false;
	for (char aChar : aText)
	{
		if (aChar == '{')
			isInTag = true;
		else if (aChar == '}')
			isInTag = false;
		else if (!isInTag)
			aPlain += aChar;
	}
	std::istringstream aWords(aPlain);
	for (std::string aWord; aWords >> aWord;)
		aFit.mWidestWord = std::max(aFit.mWidestWord, theFont->StringWidth(aWord));
	return aFit;
}

void ExpectWrappedFits(const std::vector<WrapFit>& theFits)
{
	for (const WrapFit& aFit : theFits)
	{
		SCOPED_TRACE(aFit.mBox + ": \"" + aFit.mText + "\"");
		EXPECT_FALSE(aFit.mText.empty());
		EXPECT_FALSE(aFit.mText.starts_with("<Missing"));
		EXPECT_GT(aFit.mHeight, 0);
		EXPECT_LE(aFit.mHeight, aFit.mBoxHeight);
		EXPECT_LE(aFit.mWidestWord, aFit.mBoxWidth);
	}
}

// The stone's rounded corners, which a label on a stone button leaves free.
constexpr int kStoneEnds = 8;

// The buttons among a widget's children. A stone button measures and draws its label in the
// inset font whatever its own font is, between the stone's round ends.
void AddButtons(std::vector<Fit>& theFits, const std::string& theBox, Vorla::Widget* theOwner)
{
	ASSERT_NE(theOwner, nullptr) << theBox;
	for (Vorla::Widget* aChild : theOwner->mWidgets)
	{
		auto* aButton = dynamic_cast<Vorla::ButtonWidget*>(aChild);
		if (aButton == nullptr || aButton->mLabel.empty())
			continue;
		if (dynamic_cast<VoveStoneButton*>(aButton) != nullptr)
			theFits.push_back(Measure(theBox, aButton->mLabel, Vorla::FONT_DWARVENTARVCRAFT18GREENINSET,
				aButton->mWidth - kStoneEnds));
		else
			theFits.push_back(Measure(theBox, aButton->mLabel, aButton->mFont, aButton->mWidth));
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
	// The review pictures show the drawn set; the fit is the same in both, whose shapes and fonts
	// are one.
	// NOTE: the drawn set only when pictures are asked: after a passed run on it, the sanitizers'
	// leak check at exit crashed in its own thread tracer under ctest, every time.
	StandInTextFitGLTest()
	{
		if (ReviewPicturesAsked())
			UseStandInArtSet(mResDir);
	}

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

	// The level lost: the game-over dialog's retry and its own main-menu button.
	auto* aGameOver = new GameOverDialog("", false);
	anApp.AddDialog(VOVE_DIALOG_GAME_OVER, aGameOver);
	WriteReviewPicture("game-over-dialog");
	AddButtons(aFits, "game over", aGameOver);
	anApp.KillDialog(VOVE_DIALOG_GAME_OVER);
	anApp.board->menuButton->hidden = false;
	anApp.board->showShovel = true;

	// The saved game: continue, cancel and the new game under its adventure and other labels.
	anApp.DoContinueDialog();
	auto* aContinue = dynamic_cast<ContinueDialog*>(anApp.GetDialog(VOVE_DIALOG_CONTINUE));
	ASSERT_NE(aContinue, nullptr);
	AddButtons(aFits, "continue", aContinue);
	aFits.push_back(Measure("continue's new game outside adventure", TarvStringTranslate("[NEW_GAME_BUTTON]"),
		Vorla::FONT_DWARVENTARVCRAFT18GREENINSET, aContinue->newGameButton->mWidth));
	anApp.KillDialog(VOVE_DIALOG_CONTINUE);

	// The Imitater's pick: its buttons are hidden, its header spans the dialog.
	auto* anImitater = new ImitaterDialog();
	anApp.AddDialog(VOVE_DIALOG_IMITATER, anImitater);
	aFits.push_back(Measure("imitater header", anImitater->mHeader, anImitater->mHeaderFont,
		anImitater->mWidth - anImitater->mBackgroundInsets.mLeft - anImitater->mBackgroundInsets.mRight -
			anImitater->mContentInsets.mLeft - anImitater->mContentInsets.mRight));
	anApp.KillDialog(VOVE_DIALOG_IMITATER);

	auto aChooser = std::make_unique<SeedChooserScreen>();
	AddGameButton(aFits, "seed chooser start", aChooser->startButton);
	AddGameButton(aFits, "seed chooser view", aChooser->viewVoveButton);
	AddGameButton(aFits, "seed chooser almanac", aChooser->almanacButton);
	AddGameButton(aFits, "seed chooser store", aChooser->storeButton);
	aChooser.reset();

	// The store's main button under its three labels: leaving for the menu, for the next level
	// after an introduction, and back to the game from the seed chooser or the garden; and the
	// price tags' dearest price (the fourth seed slot's 8000 coin units).
	anApp.ShowStoreScreen();
	auto* aStore = dynamic_cast<StoreScreen*>(anApp.GetDialog(VOVE_DIALOG_STORE));
	ASSERT_NE(aStore, nullptr);
	if (ReviewPicturesAsked())
	{
		// Revid Zuzo walked in and the sign dropped.
		RunUpdates(300);
		WriteReviewPicture("store");
	}
	for (const char* aLabel : { "[STORE_MAIN_MENU_BUTTON]", "[STORE_NEXT_LEVEL_BUTTON]", "[STORE_BACK_TO_GAME]" })
	{
		aStore->mainMenuButton->SetLabel(aLabel);
		aFits.push_back(MeasureOffsetLabel("store main button", aStore->mainMenuButton));
	}
	ASSERT_NE(Vorla::IMAGE_STORE_PRICETAG, nullptr);
	aFits.push_back(Measure("store price tag, less its pointed end", anApp.GetMoneyString(8000),
		Vorla::FONT_ZARUDOZEVI12, Vorla::IMAGE_STORE_PRICETAG->mWidth - 12));
	anApp.KillDialog(VOVE_DIALOG_STORE);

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

	// The letter before the credits: its roll-credits button, its label moved right of the disc.
	anApp.ShowAwardScreen(AWARD_TYPE_CREDITS_NOTE, false);
	GameButton* aRoll = anApp.awardScreen->continueButton;
	aFits.push_back(Measure("award roll credits", aRoll->label, aRoll->font, aRoll->width - 2 * std::abs(aRoll->textOffsetX)));
	if (ReviewPicturesAsked())
	{
		RunUpdates(180);
		WriteReviewPicture("award-credits-note");
	}

	// The credits' buttons, last: the screen frees the board's effects.
	auto aCredits = std::make_unique<CreditScreen>(&anApp);
	aFits.push_back(Measure("credits main menu", aCredits->mainMenuButton->mLabel,
		Vorla::FONT_DWARVENTARVCRAFT18GREENINSET, aCredits->mainMenuButton->mWidth));
	aFits.push_back(MeasureOffsetLabel("credits replay", aCredits->replayButton));
	aCredits.reset();

	EXPECT_EQ(aFits.size(), 58u);
	ExpectFits(aFits);
	RunUpdates(2);
	anApp.Shutdown();
}

// Every text the game wraps into a fixed box is no taller than the box, and none of its words is
// wider: the almanac's plant and zombie pages (the plant's page ends where its cost line starts,
// at 520), the names over them, the award screen's descriptions and the achievements', Revid
// Zuzo's lines and the tree's in their bubble (his with a player's name and money filled in),
// the store's price-tag words and the avatar creator's texts.
TEST_F(StandInTextFitGLTest, EveryWrappedTextFitsItsBox)
{
	LevelApp& anApp = FastStartLevel(1);
	ASSERT_NE(anApp.playerInfo, nullptr);
	// The game's text formats (metal passages shown: the longer page).
	TarvStringListSetColors(gVoveStringFormats, gVoveStringFormatCount);
	std::vector<WrapFit> aFits;
	std::vector<Fit> aNames;

	for (int i = 0; i < NUM_SEED_TYPES; i++)
	{
		const SeedType aSeed = static_cast<SeedType>(i);
		const std::string aKey = Vorla::StrFormat("[%s_DESCRIPTION]", GetPlantDefinition(aSeed).plantName);
		if (!TarvStringListExists(aKey))
			continue;
		aFits.push_back(MeasureWrapped("almanac plant page", aKey, Vorla::FONT_ZARUDOZEVI12, 258, 520 - 309));
		aFits.push_back(MeasureWrapped("award new plant", Plant::GetToolTip(aSeed), Vorla::FONT_ZARUDOZEVI16, 230, 90));
		aNames.push_back(
			Measure("almanac plant name", Plant::GetNameString(aSeed, SEED_NONE), Vorla::FONT_DWARVENTARVCRAFT18YELLOW, 258));
		aNames.push_back(
			Measure("award plant name", Plant::GetNameString(aSeed, SEED_NONE), Vorla::FONT_DWARVENTARVCRAFT18YELLOW, 230));
	}
	for (int i = 0; i < NUM_RIRIRA_TYPES; i++)
	{
		const char* aName = GetRiriraDefinition(static_cast<RiriraType>(i)).ririraName;
		const std::string aKey = Vorla::StrFormat("[%s_DESCRIPTION]", aName);
		if (!TarvStringListExists(aKey))
			continue;
		aFits.push_back(MeasureWrapped("almanac zombie page", aKey, Vorla::FONT_ZARUDOZEVI12, 258, 170));
		aNames.push_back(Measure("almanac zombie name", TarvStringTranslate(Vorla::StrFormat("[%s]", aName)),
			Vorla::FONT_DWARVENTARVCRAFT18GREENINSET, 258));
	}
	aFits.push_back(MeasureWrapped("almanac zombie page", "[NOT_ENCOUNTERED_YET]", Vorla::FONT_ZARUDOZEVI12, 258, 170));

	for (const char* aKey : { "[SHOVEL_DESCRIPTION]", "[SUBURBAN_ALMANAC_DESCRIPTION]", "[KEYS_DESCRIPTION]",
			 "[TACO_DESCRIPTION]", "[WATERING_CAN_DESCRIPTION]", "[WIN_MESSAGE2]", "[BEAT_GAME_MESSAGE2]",
			 "[YOU_UNLOCKED_A_SURVIVAL]", "[YOU_UNLOCKED_ENDLESS_SURVIVAL]", "[EARN_MORE_TROPHIES_FOR_ENDLESS_SURVIVAL]",
			 "[UNLOCKED_VASEBREAKER_LEVEL]", "[UNLOCKED_I_RIRIRA_LEVEL]", "[CHALLENGE_UNLOCKED]", "[GET_MORE_TROPHIES]" })
		aFits.push_back(MeasureWrapped("award description", aKey, Vorla::FONT_ZARUDOZEVI16, 230, 90));
	for (const char* aKey : { "[SHOVEL]", "[SUBURBAN_ALMANAC]", "[KEYS]", "[TACO]", "[WATERING_CAN]",
			 "[SILVER_SUNFLOWER_TROPHY]", "[GOLD_SUNFLOWER_TROPHY]", "[TROPHY]" })
		aNames.push_back(Measure("award name", TarvStringTranslate(aKey), Vorla::FONT_DWARVENTARVCRAFT18YELLOW, 230));
	for (const AchievementDefinition& anAchievement : gAchievementList)
		aFits.push_back(
			MeasureWrapped("achievement description", anAchievement.description, Vorla::FONT_DWARVENTARVCRAFT12, 300, 60));

	// Fill-ins as long as a player makes them.
	anApp.playerInfo->name = std::string(12, 'M');
	anApp.playerInfo->coins = 99999;
	for (const TarvonStandIn::StandInTalkLine& aLine : TarvonStandIn::StandInTalkLines())
	{
		const std::string_view aPrefix = aLine.mPrefix;
		if (aPrefix == "CRAZY_ZUZO_")
			aFits.push_back(MeasureWrapped("Zuzo's bubble", anApp.GetCrazyZuzoText(aLine.mNumber),
				Vorla::FONT_ZARUDOZEVI16, 233, 144));
		else if (aPrefix == "TREE_OF_WISDOM_")
			aFits.push_back(MeasureWrapped("the tree's bubble",
				Vorla::StrFormat("[TREE_OF_WISDOM_%d]", aLine.mNumber), Vorla::FONT_ZARUDOZEVI16, 233, 144));
	}

	aFits.push_back(MeasureWrapped("store coming soon", "[COMING_SOON]", Vorla::FONT_HOUSEOFTERROR16, 60, 70));
	aFits.push_back(MeasureWrapped("store sold out", "[SOLD_OUT]", Vorla::FONT_HOUSEOFTERROR16, 50, 70));
	aFits.push_back(MeasureWrapped("store slot upgrade",
		TarvReplaceNumberString(TarvStringTranslate("[STORE_UPGRADE_SLOTS]"), "{SLOTS}", 10), Vorla::FONT_HOUSEOFTERROR16,
		55, 70));

	aFits.push_back(MeasureWrapped("avatar start", "[GHOULMASK_START_TEXT]", Vorla::FONT_DWARVENTARVCRAFT15, 500, 100));
	aFits.push_back(MeasureWrapped("avatar finished warning", "[GHOULMASK_FINISHED_WARNING_TEXT]",
		Vorla::FONT_CONTINUUMBOLD14, 500, 100));
	for (const char* aKey : { "[GHOULMASK_COLOR_ITEM_NOT_CHOSEN]", "[GHOULMASK_COLOR_NOT_APPLICABLE]" })
		aFits.push_back(MeasureWrapped("avatar colour panel", aKey, Vorla::FONT_ZARUDOZEVI12, 221 - 40, 96));

	ExpectWrappedFits(aFits);
	ExpectFits(aNames);
	RunUpdates(2);
	anApp.Shutdown();
}

// A text as it reads on the screen: its contrast against the pixels under it and the least it
// needs for its size.
struct Readable
{
	std::string mText;
	double mContrast;
	double mNeeded;
};

void ExpectReadable(const std::vector<Readable>& theTexts)
{
	for (const Readable& aText : theTexts)
		EXPECT_GE(aText.mContrast, aText.mNeeded) << aText.mText;
}

// The drawn set's texts on the screens of the table above, each read back with and without it.
class StandInTextContrastGLTest : public LevelGLTest
{
protected:
	StandInTextContrastGLTest() { UseStandInArtSet(mResDir); }

	std::vector<uint32_t> Screen() { return ReadPresentedScreen(mApp->mWidgetManager); }

	// A framework button's label, read back with and without it over the button.
	void AddButton(std::vector<Readable>& theTexts, const std::string& theBox, Vorla::ButtonWidget* theButton,
		Vorla::_Font* theFont)
	{
		const std::string aLabel = theButton->mLabel;
		const std::vector<uint32_t> aWith = Screen();
		theButton->mLabel.clear();
		const std::vector<uint32_t> aWithout = Screen();
		theButton->mLabel = aLabel;
		const Vorla::TPoint<int> aPos = theButton->GetAbsPos();
		theTexts.push_back({ theBox + ": \"" + aLabel + "\"",
			TextContrast(aWith, aWithout, aPos.mX, aPos.mY, theButton->mWidth, theButton->mHeight),
			NeededContrast(theFont != nullptr ? theFont->GetHeight() : 0) });
	}

	// Every labelled button among a dialog's children; a stone button draws in the inset font.
	void AddButtons(std::vector<Readable>& theTexts, const std::string& theBox, Vorla::Widget* theOwner)
	{
		ASSERT_NE(theOwner, nullptr) << theBox;
		for (Vorla::Widget* aChild : theOwner->mWidgets)
		{
			auto* aButton = dynamic_cast<Vorla::ButtonWidget*>(aChild);
			if (aButton == nullptr || aButton->mLabel.empty() || !aButton->mVisible)
				continue;
			Vorla::_Font* aFont = dynamic_cast<VoveStoneButton*>(aButton) != nullptr
				? Vorla::FONT_DWARVENTARVCRAFT18GREENINSET
				: aButton->mFont;
			AddButton(theTexts, theBox, aButton, aFont);
		}
	}

	// A game button's label over its owner widget at theOwnerX, theOwnerY.
	void AddGameButton(std::vector<Readable>& theTexts, const std::string& theBox, GameButton* theButton,
		int theOwnerX, int theOwnerY)
	{
		ASSERT_NE(theButton, nullptr) << theBox;
		const std::string aLabel = theButton->label;
		const std::vector<uint32_t> aWith = Screen();
		theButton->SetLabel("");
		const std::vector<uint32_t> aWithout = Screen();
		theButton->SetLabel(aLabel);
		Vorla::_Font* aFont = theButton->drawStoneButton ? Vorla::FONT_DWARVENTARVCRAFT18GREENINSET
			: theButton->font != nullptr                   ? theButton->font
														   : Vorla::FONT_PICO129;
		theTexts.push_back({ theBox + ": \"" + aLabel + "\"",
			TextContrast(aWith, aWithout, theOwnerX + theButton->x, theOwnerY + theButton->y, theButton->width,
				theButton->height),
			NeededContrast(aFont->GetHeight()) });
	}

	// A text a screen draws in theColor over the pictures in a rectangle: its colour against the
	// middle pixel of the rectangle by brightness, the picture under the letters.
	void AddDrawnText(std::vector<Readable>& theTexts, const std::string& theText, uint32_t theColor,
		Vorla::_Font* theFont, int theX, int theY, int theWidth, int theHeight)
	{
		const std::vector<uint32_t> aScreen = Screen();
		std::vector<std::pair<double, uint32_t>> aPixels;
		for (int y = theY; y < theY + theHeight; y++)
			for (int x = theX; x < theX + theWidth; x++)
			{
				const uint32_t aPixel = aScreen[size_t(y) * 800 + size_t(x)];
				aPixels.emplace_back(RelativeLuminance(aPixel), aPixel);
			}
		std::nth_element(aPixels.begin(), aPixels.begin() + aPixels.size() / 2, aPixels.end());
		theTexts.push_back({ theText, ContrastRatio(theColor, aPixels[aPixels.size() / 2].second),
			NeededContrast(theFont != nullptr ? theFont->GetHeight() : 0) });
	}

	// The screen rows theWidget draws on: those that differ with it hidden.
	std::vector<int> DrawnRows(Vorla::Widget* theWidget)
	{
		const std::vector<uint32_t> aWith = Screen();
		theWidget->mVisible = false;
		const std::vector<uint32_t> aWithout = Screen();
		theWidget->mVisible = true;
		std::vector<int> aRows;
		for (int y = 0; y < 600; y++)
			if (!std::equal(aWith.begin() + y * 800, aWith.begin() + (y + 1) * 800, aWithout.begin() + y * 800))
				aRows.push_back(y);
		return aRows;
	}

	// An opened dialog's buttons, then the dialog closed; theReview names its review picture.
	void AddOpened(std::vector<Readable>& theTexts, const std::string& theBox, int theDialogId,
		const char* theReview = nullptr)
	{
		if (theReview != nullptr)
			WriteReviewPicture(theReview);
		AddButtons(theTexts, theBox, mApp->GetDialog(theDialogId));
		mApp->KillDialog(theDialogId);
	}
};

TEST_F(StandInTextContrastGLTest, EveryTextReadsAgainstWhatIsUnderIt)
{
	LevelApp& anApp = FastStartLevel(1);
	ASSERT_NE(anApp.board, nullptr);
	std::vector<Readable> aTexts;
	Board& aBoard = *anApp.board;
	AddGameButton(aTexts, "board menu button", aBoard.menuButton, aBoard.mX, aBoard.mY);

	anApp.DoNewOptions(false);
	{
		auto* anOptions = dynamic_cast<NewOptionsDialog*>(anApp.GetDialog(VOVE_DIALOG_NEW_OPTIONS));
		ASSERT_NE(anOptions, nullptr);
		// "Music" ends at x 186 on its baseline at y 140. The labels' letters are thin for their 18
		// pixels: they need what a small text needs.
		AddDrawnText(aTexts, "options label \"Music\"", 0xFF6B6D91u, Vorla::FONT_DWARVENTARVCRAFT18,
			anOptions->mX + 100, anOptions->mY + 124, 86, 18);
		aTexts.back().mNeeded = NeededContrast(0);
	}
	{
		// The two check boxes, 31 rows apart in play, draw on rows of their own.
		auto* anOptions = static_cast<NewOptionsDialog*>(anApp.GetDialog(VOVE_DIALOG_NEW_OPTIONS));
		const std::vector<int> aBoxRows = DrawnRows(anOptions->hardwareAccelerationCheckbox);
		const std::vector<int> aFullRows = DrawnRows(anOptions->fullscreenCheckbox);
		ASSERT_FALSE(aBoxRows.empty());
		ASSERT_FALSE(aFullRows.empty());
		EXPECT_LT(aBoxRows.back(), aFullRows.front()) << "the check boxes overlap";
	}
	AddOpened(aTexts, "options in play", VOVE_DIALOG_NEW_OPTIONS, "contrast-options");
	anApp.DoExtraOptions(false);
	AddOpened(aTexts, "extra options", VOVE_DIALOG_EXTRA_OPTIONS, "contrast-extra-options");
	anApp.DoDifficultyDialog(true);
	AddOpened(aTexts, "difficulty", VOVE_DIALOG_DIFFICULTY, "contrast-difficulty");
	anApp.ConfirmQuit();
	AddOpened(aTexts, "quit", VOVE_DIALOG_CONFIRM_QUIT, "contrast-quit");
	anApp.DoConfirmBackToMain();
	AddOpened(aTexts, "leave", VOVE_DIALOG_CONFIRM_BACK_TO_MAIN);
	anApp.DoPauseDialog();
	AddOpened(aTexts, "pause", VOVE_DIALOG_PAUSE);
	anApp.DoCreateUserDialog();
	AddOpened(aTexts, "new user", VOVE_DIALOG_CREATE_USER);
	anApp.DoContinueDialog();
	AddOpened(aTexts, "continue", VOVE_DIALOG_CONTINUE);

	ExpectReadable(aTexts);
	RunUpdates(2);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
