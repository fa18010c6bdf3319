// Every text of the screen tour reads against what lies under it, on the drawn stand-in set: the
// real game walked as the tour walks it, each stop's presented frame first compared with the
// whole screen drawn anew (outside the store's known jitter), then each screen drawn anew with its
// texts and without them (the framework's string hook finds each text, its cells, font and
// colour), and each text's strokes measured against the ground in its own cells: 4.5:1 for small
// letters, 3:1 from 18 pixels on. A text that changes no pixel fails, as no one can read it. The
// few texts whose colour and ground the game fixes, or that no ground can serve, and those the
// game hides, are named below with their reasons. With TARVON_WRITE_ART_REVIEW set, each screen
// checked is written as a review picture; with TARVON_LIST_TEXTS set, every text is listed on the
// output.
#include "game/widget/ChallengeScreen.h"
#include "game/widget/GameSelector.h"

#include "framework/ButtonWidget.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/MessageWidget.h"
#include "game/ZenGarden.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"
#include "tests/game/ScreenTourTestKit.h"
#include "tests/game/TextContrastTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace TarvonTest
{
namespace
{
// Its own names, apart from those of the suites built with it in one unit.
namespace TourTexts
{

// A text that may read under its need, with the reason: on the screens whose names hold mScreen,
// the text mText (null: any), drawn in mFont (null: any) and mColor (0: any), where the ground
// under it is no lighter than mGroundAtMost.
struct Exception
{
	const char* mScreen;
	const char* mText;
	const char* mFont;
	uint32_t mColor;
	double mGroundAtMost;
	const char* mReason;
};

constexpr Exception kExceptions[] = {
	{ "menu-difficulty-Unaltered", nullptr, "FONT_DWARVENTARVCRAFT18", 0, 1.0,
		"the dark red (150, 0, 0) the game gives the hardest difficulty's name and lines shares the dialog's one "
		"ground with the yellow of Normal's: no ground gives both 3:1" },
	{ "menu-difficulty", "Unlocked!", nullptr, 0, 1.0, "the name on the menu's sign, all but its top under the dialog" },
	// The white card under the cost, at the game's grey 115, is as light as 0.17.
	{ "chooser", nullptr, "FONT_PICO129", 0, 0.18,
		"a packet's black cost where the game greys the packet to 115 or darker (a packet advised against, a "
		"chosen packet's place, a recharging packet): even its white card reaches 4.4:1 at best" },
	{ "challenge-debug", nullptr, nullptr, 0xFF404040u, 1.0,
		"the current page's button, disabled in the game's dark grey (64, 64, 64) on the one ground the other "
		"pages' yellow (255, 240, 0) buttons share: no ground gives both even 3:1, and the dark one serves the "
		"buttons that can be pressed" },
};

// A text that changes no pixel on the screens whose names hold mScreen, with the reason the game
// hides it there.
struct Unseen
{
	const char* mScreen;
	const char* mText;
	const char* mReason;
};

constexpr Unseen kUnseen[] = {
	{ "face-maker-terms", "Thank you, and enjoy making faces!",
		"the terms' last line, below their box, which shows 160 pixels of the terms at once until its slider "
		"scrolls them" },
};

bool IsUnseenByRule(const std::string& theScreen, const ScreenText& theText)
{
	for (const Unseen& anUnseen : kUnseen)
		if (theScreen.find(anUnseen.mScreen) != std::string::npos && theText.mText == anUnseen.mText)
			return true;
	return false;
}

const Exception* FindException(const std::string& theScreen, const ScreenText& theText, const TextReading& theReading)
{
	for (const Exception& anException : kExceptions)
		if (theScreen.find(anException.mScreen) != std::string::npos &&
			(anException.mText == nullptr || theText.mText == anException.mText) &&
			(anException.mFont == nullptr || FontName(theText.mFont) == anException.mFont) &&
			(anException.mColor == 0 || theText.mColor == anException.mColor) &&
			theReading.mGround <= anException.mGroundAtMost)
			return &anException;
	return nullptr;
}

std::string Hex(uint32_t theColor)
{
	char aText[16];
	std::snprintf(aText, sizeof aText, "%08X", unsigned(theColor));
	return aText;
}

class StandInTourTextsGLTest : public ScreenTourWalk
{
protected:
	// Every text of the screen as it is now reads, or is an exception; theScreen names the screen
	// in the failures and its review picture. A screen that shows a text (theShowsText) shows one.
	void ExpectTextsRead(const std::string& theScreen, bool theShowsText = true)
	{
		const TextedScreen aScreen = ReadTextedScreen(App().mWidgetManager);
		WriteReviewPicture(aScreen.mWith, "tour-texts-" + theScreen);
		const bool isListed = std::getenv("TARVON_LIST_TEXTS") != nullptr;
		EXPECT_TRUE(!theShowsText || !aScreen.mTexts.empty()) << theScreen << " shows no text";
		for (const ScreenText& aText : aScreen.mTexts)
		{
			const TextReading aReading = ReadText(aScreen, aText);
			const std::string aWhat = theScreen + ": \"" + aText.mText + "\" in " + FontName(aText.mFont) + ", colour " +
				Hex(aText.mColor) + ", at (" + std::to_string(aText.mBounds.mX) + ", " +
				std::to_string(aText.mBounds.mY) + ") " + std::to_string(aText.mBounds.mWidth) + " x " +
				std::to_string(aText.mBounds.mHeight) + ": " + std::to_string(aReading.mContrast) + " of " +
				std::to_string(aReading.mNeeded) + ", " + std::to_string(aReading.mChanged) + " pixels";
			if (isListed)
				std::printf("%s\n", aWhat.c_str());
			// NOTE: a text that changes no pixel (drawn transparent, in the ground's own colour, or
			// under something else) is read by no one, unless the game hides it by its own rules.
			EXPECT_TRUE(aReading.mChanged > 0 || IsUnseenByRule(theScreen, aText))
				<< aWhat << ": the text changes no pixel";
			if (aReading.mChanged == 0 || FindException(theScreen, aText, aReading) != nullptr)
				continue;
			EXPECT_GE(aReading.mContrast, aReading.mNeeded) << aWhat;
		}
	}

	// At each stop the presented frame is first the whole screen drawn anew.
	void Stop(const std::string& theScreen, bool theShowsText) override
	{
		EXPECT_TRUE(PresentedAsRedrawn(theScreen));
		ExpectTextsRead(theScreen, theShowsText);
	}
	bool StopInLoop(const std::string& theScreen) override
	{
		testing::AssertionResult isAsRedrawn = testing::AssertionSuccess();
		if (!PresentedAsRedrawnInLoop(theScreen, &isAsRedrawn))
			return false;
		EXPECT_TRUE(isAsRedrawn);
		ExpectTextsRead(theScreen);
		return true;
	}
};

TEST_F(StandInTourTextsGLTest, TheTitleTheNewPlayerAndTheLockedMenu) { WalkTitleNewPlayerAndLockedMenu(); }
TEST_F(StandInTourTextsGLTest, TheUnlockedMenuAndItsDialogs) { WalkUnlockedMenuAndItsDialogs(); }
TEST_F(StandInTourTextsGLTest, LevelOneItsIntroPlayAndOptions) { WalkLevelOne(); }
TEST_F(StandInTourTextsGLTest, TheLostLevel) { WalkTheLostLevel(); }
TEST_F(StandInTourTextsGLTest, TheBossLevelItsOptionsAndTheContinueDialog) { WalkTheBossLevel(); }
TEST_F(StandInTourTextsGLTest, TheSeedChooserAndReadySetPlant) { WalkTheSeedChooser(); }
TEST_F(StandInTourTextsGLTest, TheAwardScreenTheCreditsNoteAndTheCredits) { WalkAwardCreditsNoteAndCredits(); }
TEST_F(StandInTourTextsGLTest, TheAlmanacsPages) { WalkTheAlmanac(); }
TEST_F(StandInTourTextsGLTest, TheStoresPages) { WalkTheStore(); }
TEST_F(StandInTourTextsGLTest, TheZenGardenWithASproutAndTheTreeOfWisdom) { WalkTheGardens(); }

class StandInTourFaceMakerTextsGLTest : public StandInTourTextsGLTest, public testing::WithParamInterface<bool>
{
};

TEST_P(StandInTourFaceMakerTextsGLTest, TheFaceMakerOrItsTerms) { WalkTheFaceMaker(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Tour, StandInTourFaceMakerTextsGLTest, testing::Bool());

TEST_F(StandInTourTextsGLTest, TheChallengePages) { WalkTheChallengePages(); }

// The challenge pages in the debug mode, which shows the page buttons on the mini-game and the
// limbo pages: each page's button in yellow, the current one in dark grey.
TEST_F(StandInTourTextsGLTest, TheChallengePagesButtonsInTheDebugMode)
{
	ASSERT_TRUE(AtMenu("Debugger", FinishedAll));
	// As the extra options' check box sets them.
	App().mDebugKeysEnabled = true;
	App().debugMode = true;
	ASSERT_TRUE(OpenChallengePage(CHALLENGE_PAGE_MINIGAME));
	ChallengeScreen* aScreen = App().challengeScreen;
	ASSERT_TRUE(aScreen->pageButtons[CHALLENGE_PAGE_MINIGAME]->mVisible);
	ASSERT_TRUE(RunUpdates(30));
	ExpectTextsRead("91-challenge-debug-minigames");
	ClickMiddleOf(aScreen->pageButtons[CHALLENGE_PAGE_LIMBO]);
	ASSERT_TRUE(StepUntil([&] { return aScreen->pageIndex == CHALLENGE_PAGE_LIMBO; }, 200, "the limbo page"));
	ASSERT_TRUE(RunUpdates(30));
	ExpectTextsRead("92-challenge-debug-limbo");
}

// The gardens' aquarium and the zombie tank mode: the level's name at the foot of the sand, the
// boss's health beside it and the tank's counter.
TEST_F(StandInTourTextsGLTest, TheAquariumsLabelsOnTheSand)
{
	ASSERT_TRUE(AtMenu("Aquarist", [](PlayerInfo& p) {
		FinishedAll(p);
		p.purchases[STORE_ITEM_AQUARIUM_GARDEN] = 1;
	}));
	ASSERT_TRUE(StartMode(GAME_MODE_ZEN_GARDEN));
	ASSERT_TRUE(PlayUntil([&] { return App().gameScene == APP_SCENE_PLAYING; }, 3000, "the zen garden in play"));
	for (int i = 0; i < 4 && App().zenGarden->gardenType != GARDEN_AQUARIUM; i++)
		App().zenGarden->GotoNextGarden();
	ASSERT_EQ(App().zenGarden->gardenType, GARDEN_AQUARIUM);
	ASSERT_TRUE(RunUpdates(60));
	ExpectTextsRead("aquarium-garden");
	App().KillBoard();
	ASSERT_TRUE(StartMode(GAME_MODE_ZOMBIQUARIUM));
	ASSERT_TRUE(PlayUntilInPlay("the zombie tank in play"));
	ASSERT_TRUE(Play(300));
	ExpectTextsRead("zombie-tank");
}

// The slot machine's advice in yellow at the top of the lawn, in the small message font's rim.
TEST_F(StandInTourTextsGLTest, TheSlotMachinesAdvice)
{
	ASSERT_TRUE(AtMenu("Gambler", FinishedAll));
	ASSERT_TRUE(StartMode(GAME_MODE_SLOT_MACHINE));
	ASSERT_TRUE(PlayUntilInPlay("the slot machine in play"));
	ASSERT_TRUE(Play(100));
	ASSERT_EQ(App().board->advice->style, MESSAGE_STYLE_SLOT_MACHINE);
	ExpectTextsRead("slot-machine");
}

} // namespace TourTexts
} // namespace
} // namespace TarvonTest
