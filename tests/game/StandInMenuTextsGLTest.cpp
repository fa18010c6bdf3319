// The texts of the screens between the levels read on the drawn stand-in set: the real program, a
// returning player who has finished the adventure, each screen reached as a player reaches it.
// Each text is read back with and without it and its strokes' contrast against what lies under
// them must reach 4.5:1 (3:1 from 18 pixels on). Covered: the names of the challenge pages'
// modes, one and two lines, under a plain frame and under the lit frame of the mode the mouse is
// over, each within its frame's name plate, and the pages' way back to the menu, plain and lit; the note before the credits and its
// way back to the menu; the seed chooser's almanac and shop buttons; a won level's award screen
// with its next-level and main-menu buttons. With TARVON_WRITE_ART_REVIEW set, each screen is
// written as a review picture.
#include "game/widget/AwardScreen.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/SeedChooserScreen.h"

#include "framework/ButtonWidget.h"
#include "framework/Font.h"
#include "framework/WidgetManager.h"
#include "effects/TarvStringFile.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/TextContrastTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// A text's contrast over a rectangle of two screens that differ in it alone, against what it needs
// in the height of the font that draws it.
void ExpectReads(const std::string& theText, const std::vector<uint32_t>& theWith,
	const std::vector<uint32_t>& theWithout, const Vorla::TRect<int>& theRect, Vorla::_Font* theFont)
{
	ASSERT_NE(theFont, nullptr) << theText;
	EXPECT_GE(TextContrast(theWith, theWithout, theRect.mX, theRect.mY, theRect.mWidth, theRect.mHeight),
		NeededContrast(theFont->GetHeight()))
		<< theText;
}

// A game button's label over its owner at (theOwnerX, theOwnerY), read with and without it.
void ExpectGameButtonReads(Vorla::WidgetManager* theManager, const std::string& theWhere, GameButton* theButton,
	int theOwnerX, int theOwnerY)
{
	ASSERT_NE(theButton, nullptr) << theWhere;
	ASSERT_FALSE(theButton->hidden) << theWhere;
	const std::string aLabel = theButton->label;
	const std::vector<uint32_t> aWith = ReadPresentedScreen(theManager);
	theButton->SetLabel("");
	const std::vector<uint32_t> aWithout = ReadPresentedScreen(theManager);
	theButton->SetLabel(aLabel);
	ExpectReads(theWhere + ": \"" + aLabel + "\"", aWith, aWithout,
		Vorla::TRect<int>(theOwnerX + theButton->x, theOwnerY + theButton->y, theButton->width, theButton->height),
		theButton->font);
}

class StandInMenuTextsGLTest : public WholeGameTest
{
protected:
	StandInMenuTextsGLTest() { UseStandInArtSet(mResDir); }

	// A framework button's label, read with and without it over the button.
	void ExpectLabelReads(const std::string& theWhere, Vorla::ButtonWidget* theButton)
	{
		const std::string aLabel = theButton->mLabel;
		const std::vector<uint32_t> aWith = ReadPresentedScreen(App().mWidgetManager);
		theButton->mLabel.clear();
		const std::vector<uint32_t> aWithout = ReadPresentedScreen(App().mWidgetManager);
		theButton->mLabel = aLabel;
		const Vorla::TPoint<int> aPos = theButton->GetAbsPos();
		ExpectReads(theWhere + ": \"" + aLabel + "\"", aWith, aWithout,
			Vorla::TRect<int>(aPos.mX, aPos.mY, theButton->mWidth, theButton->mHeight), theButton->mFont);
	}

	// The visible mode buttons of the page shown, or theOnly alone when it is one of them; each
	// name read with and without it over the button's frame, which lies at (-6, -2) from the
	// button and is 116 x 119, and none of its pixels outside the frame's name plate, at (2, 76)
	// from the button and 100 x 38. The names are made empty through the string table.
	void ExpectNamesRead(const std::string& thePage, int theOnly = -1)
	{
		ChallengeScreen& aScreen = *App().challengeScreen;
		std::vector<int> aShown;
		for (int i = 0; i < NUM_CHALLENGE_MODES; i++)
			if (aScreen.challengeButtons[i]->mVisible && (theOnly < 0 || theOnly == i))
				aShown.push_back(i);
		ASSERT_FALSE(aShown.empty()) << thePage;
		const std::vector<uint32_t> aWith = ReadPresentedScreen(App().mWidgetManager);
		std::map<std::string, std::string> aKept;
		{
			std::unique_lock aLock(App().mPropertiesMutex);
			for (int i : aShown)
			{
				const std::string_view aName = GetChallengeDefinition(i).challengeName;
				ASSERT_TRUE(aName.starts_with('[') && aName.ends_with(']')) << aName;
				const std::string aKey(aName.substr(1, aName.size() - 2));
				aKept[aKey] = App().mStringProperties[aKey];
				App().mStringProperties[aKey] = "";
			}
		}
		const std::vector<uint32_t> aWithout = ReadPresentedScreen(App().mWidgetManager);
		{
			std::unique_lock aLock(App().mPropertiesMutex);
			for (const auto& [aKey, aText] : aKept)
				App().mStringProperties[aKey] = aText;
		}
		for (int i : aShown)
		{
			const Vorla::ButtonWidget& aButton = *aScreen.challengeButtons[i];
			const std::string aName =
				thePage + " mode \"" + TarvStringTranslate(GetChallengeDefinition(i).challengeName) + "\"";
			const Vorla::TRect<int> aFrame(aButton.mX - 6, aButton.mY - 2, 116, 119);
			ExpectReads(aName, aWith, aWithout, aFrame, Vorla::FONT_ZARUDOZEVI12);
			const Vorla::TRect<int> aPlate(aButton.mX + 2, aButton.mY + 76, 100, 38);
			int anOutside = 0;
			for (int y = aFrame.mY; y < aFrame.mY + aFrame.mHeight; y++)
				for (int x = aFrame.mX; x < aFrame.mX + aFrame.mWidth; x++)
				{
					const size_t anAt = size_t(y) * 800 + size_t(x);
					anOutside += aWith[anAt] != aWithout[anAt] && !aPlate.Contains(x, y) ? 1 : 0;
				}
			EXPECT_EQ(anOutside, 0) << aName << " leaves its plate";
		}
	}

	// The mouse moved to the middle of theWidget and the screen brought up to date.
	void HoverOver(Vorla::Widget* theWidget)
	{
		const Vorla::TPoint<int> aPos = theWidget->GetAbsPos();
		PushMouseMove(aPos.mX + theWidget->mWidth / 2, aPos.mY + theWidget->mHeight / 2);
		ASSERT_TRUE(RunUpdates(3));
	}
};

TEST_F(StandInMenuTextsGLTest, TheChallengePagesNamesAndTheirWayBackRead)
{
	ASSERT_TRUE(StartGame());
	// Every mode of the survival, mini-game and puzzle pages beaten, so each shows its name; the
	// endless modes, which would show their records over the thumbnail instead, unplayed.
	ASSERT_TRUE(ReturningPlayer("Names", [](PlayerInfo& p) {
		p.finishedAdventure = 1;
		p.level = 1;
		// A normal survival is beaten after five flags, a hard one after ten.
		for (int aMode = GAME_MODE_SURVIVAL_DAY_NORMAL; aMode <= GAME_MODE_SURVIVAL_ROOF_HARD; aMode++)
			p.ChallengeRecord(aMode) = 10;
		for (int aMode = GAME_MODE_WAR_AND_PEAS; aMode <= GAME_MODE_I_RIRIRA_ENDLESS; aMode++)
			p.ChallengeRecord(aMode) = 1;
		p.ChallengeRecord(GAME_MODE_SCARY_POTTER_ENDLESS) = 0;
		p.ChallengeRecord(GAME_MODE_I_RIRIRA_ENDLESS) = 0;
	}));
	ASSERT_TRUE(ReachMainMenu());
	ASSERT_TRUE(OpenChallengePage(CHALLENGE_PAGE_MINIGAME));
	// The mouse on the empty right edge, away from every button.
	PushMouseMove(795, 300);
	ASSERT_TRUE(RunUpdates(5));
	ChallengeScreen* aScreen = App().challengeScreen;
	WriteReviewPicture(App().mWidgetManager, "menu-texts-challenge-minigames");
	ExpectNamesRead("mini-game page");
	ExpectLabelReads("mini-game page's back", aScreen->backButton);
	for (const ChallengePage aPage : { CHALLENGE_PAGE_SURVIVAL, CHALLENGE_PAGE_PUZZLE })
	{
		aScreen->ButtonDepress(300 + aPage);
		ASSERT_EQ(aScreen->pageIndex, aPage);
		ASSERT_TRUE(RunUpdates(2));
		ExpectNamesRead(aPage == CHALLENGE_PAGE_SURVIVAL ? "survival page" : "puzzle page");
	}

	// Under the mouse: a two-line name in the lit frame's colour, and the lit way back.
	aScreen->ButtonDepress(300 + CHALLENGE_PAGE_MINIGAME);
	const int aTwoLines = GAME_MODE_INVISIGHOUL - 1;
	ASSERT_GE(TarvStringTranslate(GetChallengeDefinition(aTwoLines).challengeName).size(), 13u);
	HoverOver(aScreen->challengeButtons[aTwoLines]);
	WriteReviewPicture(App().mWidgetManager, "menu-texts-challenge-hovered");
	ExpectNamesRead("mini-game page under the mouse", aTwoLines);
	HoverOver(aScreen->backButton);
	ExpectLabelReads("mini-game page's back under the mouse", aScreen->backButton);
}

TEST_F(StandInMenuTextsGLTest, TheNoteBeforeTheCreditsAndItsWayBackRead)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(FinishedPlayerAtMenu("Letters", 1));
	PushWindowFocus();
	ASSERT_TRUE(OpenCreditsNote());
	AwardScreen* aNote = App().awardScreen;
	// Past its fade in, the mouse away from its buttons.
	PushMouseMove(20, 300);
	ASSERT_TRUE(RunUpdates(uint32_t(aNote->fadeInCounter) + 2));
	WriteReviewPicture(App().mWidgetManager, "menu-texts-credits-note");
	ExpectGameButtonReads(App().mWidgetManager, "credits note", aNote->mainMenuButton, aNote->mX, aNote->mY);
	ExpectGameButtonReads(App().mWidgetManager, "credits note", aNote->continueButton, aNote->mX, aNote->mY);
	PushMouseMove(aNote->mainMenuButton->x + 50, aNote->mainMenuButton->y + 13);
	ASSERT_TRUE(RunUpdates(3));
	ExpectGameButtonReads(
		App().mWidgetManager, "credits note under the mouse", aNote->mainMenuButton, aNote->mX, aNote->mY);
}

TEST_F(StandInMenuTextsGLTest, TheSeedChoosersAlmanacAndShopButtonsRead)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(OpenSeedChooser("Chooser"));
	SeedChooserScreen* aChooser = App().seedChooserScreen;
	PushMouseMove(400, 300);
	ASSERT_TRUE(RunUpdates(3));
	WriteReviewPicture(App().mWidgetManager, "menu-texts-seed-chooser");
	ExpectGameButtonReads(App().mWidgetManager, "seed chooser", aChooser->almanacButton, aChooser->mX, aChooser->mY);
	ExpectGameButtonReads(App().mWidgetManager, "seed chooser", aChooser->storeButton, aChooser->mX, aChooser->mY);
	GameButton* aShop = aChooser->storeButton;
	PushMouseMove(aChooser->mX + aShop->x + aShop->width / 2, aChooser->mY + aShop->y + aShop->height / 2);
	ASSERT_TRUE(RunUpdates(3));
	ExpectGameButtonReads(App().mWidgetManager, "seed chooser under the mouse", aShop, aChooser->mX, aChooser->mY);
}

// A won adventure level past the third: its award screen shows the way to the next level and back
// to the menu.
class StandInAwardTextsGLTest : public LevelGLTest
{
protected:
	StandInAwardTextsGLTest() { UseStandInArtSet(mResDir); }
};

TEST_F(StandInAwardTextsGLTest, AWonLevelsAwardScreenButtonsRead)
{
	LevelApp& anApp = FastStartLevel(4);
	ASSERT_NE(anApp.board, nullptr);
	anApp.board->levelComplete = true;
	anApp.CheckForGameEnd();
	AwardScreen* anAward = anApp.awardScreen;
	ASSERT_NE(anAward, nullptr);
	// The achievements the win earned come first; their continue, as its click does, shows the
	// level's own buttons.
	if (anAward->showingAchievements)
		anAward->AchievementsContinuePressed();
	ASSERT_EQ(anApp.awardScreen, anAward);
	// Past its fade in from white.
	RunUpdates(uint32_t(anAward->fadeInCounter) + 2);
	WriteReviewPicture("menu-texts-award-screen");
	ExpectGameButtonReads(anApp.mWidgetManager, "award screen", anAward->continueButton, anAward->mX, anAward->mY);
	ExpectGameButtonReads(anApp.mWidgetManager, "award screen", anAward->mainMenuButton, anAward->mX, anAward->mY);
	RunUpdates(2);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
