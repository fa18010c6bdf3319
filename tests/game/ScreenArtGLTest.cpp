// The screens of the drawn stand-in set as a player meets them: the real program, a returning
// player, each screen reached from the menu. Read back, the title carries the game's name and its
// bar grows grass over the dirt as loading goes on; the seed chooser's title is yellow on its
// panel (the game draws that font in white); the almanac's card shows the ground through its
// window and its description sheet under the text; the challenge screen's frames show the
// thumbnail through theirs over a light name plate; the credits' note carries its writing on the
// paper; the face maker's tabs carry their words; the tree of wisdom's shop button carries its
// word inside its click box; the page of more ways to play, laid out from its pictures, fills the
// screen under buttons that carry their words. With TARVON_WRITE_ART_REVIEW set, each screen is
// written as a review picture.
#include "game/widget/AlmanacDialog.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/GhoulmaskWidget.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/TitleScreen.h"

#include "framework/ButtonWidget.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/HyperlinkWidget.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"
#include "tests/tools/ArtColors.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

class ScreenArtGLTest : public WholeGameTest
{
protected:
	ScreenArtGLTest() { UseStandInArtSet(mResDir); }

	// How many pixels of the rectangle, every other one, theTest holds for.
	template <typename Test> static int Count(int x, int y, int theWidth, int theHeight, Test theTest)
	{
		return CountAt(x, y, theWidth, theHeight, [&](int aX, int aY) { return theTest(ScreenPixel(aX, aY)); });
	}
	// The points of the rectangle, every other one, where theTest(x, y) holds.
	template <typename Test> static int CountAt(int x, int y, int theWidth, int theHeight, Test theTest)
	{
		int aCount = 0;
		for (int aY = y; aY < y + theHeight; aY += 2)
			for (int aX = x; aX < x + theWidth; aX += 2)
				aCount += theTest(aX, aY) ? 1 : 0;
		return aCount;
	}
};

TEST_F(ScreenArtGLTest, TheTitleCarriesTheGamesNameAndItsBarGrowsGrassAsLoadingGoesOn)
{
	ASSERT_TRUE(StartGame());
	PushWindowFocus();
	TitleScreen* aTitle = App().titleScreen;
	ASSERT_NE(aTitle, nullptr);
	// The bar from its first third of grass: the dirt shows still at its right end. (The test's
	// loading runs when waited for; the bar then grows over the following updates.)
	ASSERT_TRUE(StepUntil([&] { return App().mLoadingThreadStarted.load(); }, 2000, "the loading thread"));
	App().WaitForLoadingThread();
	ASSERT_TRUE(StepUntil(
		[&] {
			return aTitle->phase == TITLE_PHASE_LOADER_BAR && aTitle->loaderBarShown &&
				aTitle->barWidth > aTitle->barWidthFull * 0.3f;
		},
		3000, "the loading bar's first third"));
	ASSERT_LT(aTitle->barWidth, aTitle->barWidthFull * 0.8f);
	EXPECT_TRUE(ShowPresentedScreen());
	WriteReviewPicture(App().mWidgetManager, "loading");
	// The grass strip is laid from 17 pixels above the bar's link, its turf over the dirt's top.
	auto aTurf = [&](int theFromLeft) {
		return Count(aTitle->startLink->mX + theFromLeft, aTitle->startLink->mY - 17 + 20, 20, 6, IsGreen);
	};
	EXPECT_GT(aTurf(10), 20) << "of 30";
	EXPECT_EQ(aTurf(290), 0);
	ASSERT_TRUE(StepUntil([&] { return aTitle->loadingComplete && aTitle->barWidth >= aTitle->barWidthFull; }, 2000,
		"the full bar"));
	EXPECT_TRUE(ShowPresentedScreen());
	WriteReviewPicture(App().mWidgetManager, "title");
	EXPECT_GT(aTurf(290), 20) << "of 30";
	// The game's name large above the bar, in yellow.
	EXPECT_GT(Count(250, 110, 300, 120, IsBrightYellow), 1500);
}

TEST_F(ScreenArtGLTest, TheSeedChoosersTitleIsYellowOnItsPanel)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(OpenSeedChooser("Chooser"));
	EXPECT_TRUE(ShowPresentedScreen());
	WriteReviewPicture(App().mWidgetManager, "seed-chooser");
	// "Choose your plants" is written at (229, 110) in the yellow font the game draws in white,
	// over the chooser's wooden panel from y 87.
	EXPECT_GT(Count(130, 92, 200, 22, IsBrightYellow), 40);
	EXPECT_GT(Count(10, 500, 40, 40, [](uint32_t thePixel) {
		const Rgb c = RgbOf(thePixel);
		return c.r > c.g && c.g > c.b && c.r < 180;
	}), 300) << "of 400";
}

// What the almanac script read inside the almanac's own loop.
struct AlmanacSeen
{
	bool mPlants = false;
	int mWindowSky = 0;
	int mSheet = 0;
	bool mZombies = false;
	bool mClosed = false;
};

// The almanac's steps, each done from the script inside the almanac's loop.
class AlmanacArtGLTest : public ScreenArtGLTest
{
protected:
	void AtIndex(AlmanacDialog& theAlmanac)
	{
		WriteReviewPicture(mApp->mWidgetManager, "almanac-index");
		ClickButton(*theAlmanac.plantButton);
	}

	// The plants page as presented (theScreen).
	void AtPlants(const std::vector<uint32_t>& theScreen, AlmanacSeen& theSeen)
	{
		WriteReviewPicture(theScreen, "almanac-plants");
		// The card lies at (459, 86): the day's sky shows through its window from (521, 107)
		// (between its clouds), its sheet lies under the description from (485, 309).
		theSeen.mWindowSky =
			CountAt(525, 109, 20, 10, [&](int x, int y) { return bool(IsWater(ScreenAt(theScreen, x, y))); });
		theSeen.mSheet =
			CountAt(480, 440, 60, 40, [&](int x, int y) { return bool(IsParchment(ScreenAt(theScreen, x, y))); });
		PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
	}

	void AtZombies()
	{
		WriteReviewPicture(mApp->mWidgetManager, "almanac-zombies");
		PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
	}

	void Close() { PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); }

	void ClickTheZombiesButton(AlmanacDialog& theAlmanac) { ClickButton(*theAlmanac.ririraButton); }

	// The almanac's buttons lie in the full-window dialog's own pixels.
	void ClickButton(const GameButton& theButton)
	{
		PushClick(theButton.x + theButton.width / 2, theButton.y + theButton.height / 2);
	}

	// At each update while the almanac is open (its wait runs main-loop steps of its own): the
	// index, its plants button, the plants page read back, back to the index, the zombies page
	// and out with Escape; theStep counts the steps done.
	void AlmanacStep(int& theStep, AlmanacSeen& theSeen, PresentedLater& theLater)
	{
		auto* anAlmanac = static_cast<AlmanacDialog*>(App().GetDialog(VOVE_DIALOG_ALMANAC));
		if (anAlmanac == nullptr)
			return;
		if (theStep == 0 && anAlmanac->page == ALMANAC_PAGE_INDEX)
		{
			AtIndex(*anAlmanac);
			theStep = 1;
		}
		else if (theStep == 1 && anAlmanac->page == ALMANAC_PAGE_PLANTS)
		{
			theSeen.mPlants = true;
			theLater.Ask();
			if (const std::vector<uint32_t>* aScreen = theLater.Ready())
			{
				AtPlants(*aScreen, theSeen);
				theStep = 2;
			}
		}
		else if (theStep == 2 && anAlmanac->page == ALMANAC_PAGE_INDEX)
		{
			ClickTheZombiesButton(*anAlmanac);
			theStep = 3;
		}
		else if (theStep == 3 && anAlmanac->page == ALMANAC_PAGE_RIRIRAS)
		{
			theSeen.mZombies = true;
			AtZombies();
			theStep = 4;
		}
		else if (theStep == 4 && anAlmanac->page == ALMANAC_PAGE_INDEX)
		{
			Close();
			theStep = 5;
		}
	}
};

TEST_F(AlmanacArtGLTest, TheCardShowsTheGroundThroughItsWindowAndASheetUnderItsText)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(ReturningPlayer("Pages", [](PlayerInfo& p) { p.level = 16; }));
	ASSERT_TRUE(ReachMainMenu());
	GameSelector* aMenu = App().gameSelector;
	ASSERT_TRUE(StepUntil([&] { return ShowsAPoint(aMenu->almanacButton); }, 3000, "the almanac button"));
	AlmanacSeen aSeen;
	int aStep = 0;
	// The almanac runs its own loop: its pages are read from the frames it presents.
	PresentedLater aLater;
	UpdateScript aScript([&] { AlmanacStep(aStep, aSeen, aLater); });
	App().mWidgetManager->AddWidget(&aScript);
	PushWindowFocus();
	ClickMiddleOf(aMenu->almanacButton);
	const bool isClosed =
		StepUntil([&] { return aStep == 5 && App().GetDialog(VOVE_DIALOG_ALMANAC) == nullptr; }, 800,
			"the almanac's pages and its closing");
	App().mWidgetManager->RemoveWidget(&aScript);
	ASSERT_TRUE(isClosed) << "script step " << aStep;
	EXPECT_TRUE(aSeen.mPlants);
	EXPECT_TRUE(aSeen.mZombies);
	EXPECT_GT(aSeen.mWindowSky, 40) << "of 50";
	EXPECT_GT(aSeen.mSheet, 500) << "of 600";
}

TEST_F(ScreenArtGLTest, TheChallengeFramesShowTheirThumbnailsOverALightNamePlate)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(ReturningPlayer("Frames", [](PlayerInfo& p) {
		p.finishedAdventure = 1;
		p.level = 1;
	}));
	ASSERT_TRUE(ReachMainMenu());
	ASSERT_TRUE(OpenChallengePage(CHALLENGE_PAGE_MINIGAME));
	ASSERT_TRUE(RunUpdates(5));
	EXPECT_TRUE(ShowPresentedScreen());
	WriteReviewPicture(App().mWidgetManager, "challenge-minigames");
	// The page's first mode, open: its thumbnail (peas over a lawn) at (13, 4) from the button
	// shows through the frame, and the plate under its name is light.
	ChallengeScreen* aScreen = App().challengeScreen;
	const Vorla::ButtonWidget* aButton = aScreen->challengeButtons[GAME_MODE_WAR_AND_PEAS - 1];
	ASSERT_TRUE(aButton->mVisible);
	ASSERT_FALSE(aButton->mDisabled);
	ASSERT_LE(aScreen->AccomplishmentsNeeded(GAME_MODE_WAR_AND_PEAS - 1), 1);
	const int x = aButton->mX;
	const int y = aButton->mY;
	EXPECT_GT(Count(x + 20, y + 60, 64, 18, IsGreen), 200) << "of 288";
	EXPECT_GT(Count(x + 6, y + 104, 20, 8, IsParchment), 30) << "of 40";
}

TEST_F(ScreenArtGLTest, TheCreditsNoteCarriesItsWritingOnThePaper)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(FinishedPlayerAtMenu("Notes", 1));
	PushWindowFocus();
	ASSERT_TRUE(OpenCreditsNote());
	// The note fades in over its first 180 updates.
	ASSERT_TRUE(RunUpdates(uint32_t(App().awardScreen->fadeInCounter)));
	EXPECT_TRUE(ShowPresentedScreen());
	WriteReviewPicture(App().mWidgetManager, "credits-note");
	// The note's writing lies stretched over (149, 103, 475, 325), dark violet ink on the paper.
	auto isInk = [](uint32_t thePixel) {
		const Rgb c = RgbOf(thePixel);
		return c.b > c.r + 20 && c.r < 140 && c.g < 120;
	};
	EXPECT_GT(Count(149, 103, 475, 325, isInk), 400);
	EXPECT_EQ(Count(20, 20, 40, 40, isInk), 0);
}

TEST_F(ScreenArtGLTest, TheFaceMakersTabsCarryTheirWords)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(ReturningPlayer("Faces", [](PlayerInfo& p) { p.acceptedGhoulmaskTerms = true; }));
	ASSERT_TRUE(ReachMainMenu());
	ASSERT_TRUE(PressAvatarSign());
	GameSelector* aMenu = App().gameSelector;
	ASSERT_TRUE(StepUntil([&] { return aMenu->slideCounter > 0; }, 20, "the menu's slide"));
	ASSERT_TRUE(RunUpdates(GAME_SELECTOR_SLIDE_UPDATES + 5));
	ASSERT_EQ(aMenu->ghoulmaskWidget->state, GHOULMASK_STATE_CREATE);
	EXPECT_TRUE(ShowPresentedScreen());
	WriteReviewPicture(App().mWidgetManager, "face-maker");
	// The tabs lie at (58, 128 + 36 page), 104 x 39, each with its word in light letters.
	auto isLetter = [](uint32_t thePixel) {
		const Rgb c = RgbOf(thePixel);
		return c.r > 230 && c.g > 220 && c.b > 180;
	};
	for (int aPage = 0; aPage < NUM_GHOULMASK_PAGES; aPage++)
		EXPECT_GT(Count(66, 128 + 36 * aPage + 10, 88, 20, isLetter), 8) << "tab " << aPage;
}

TEST_F(ScreenArtGLTest, TheTreeOfWisdomsShopButtonCarriesItsWordInsideItsClickBox)
{
	constexpr int kTree = 27;
	constexpr int kTreeFood = 28;
	ASSERT_TRUE(StartGame());
	// A tree bought with food in store, so Revid Zuzo has nothing to hand over.
	ASSERT_TRUE(ReturningPlayer("Tree", [](PlayerInfo& p) {
		p.finishedAdventure = 1;
		p.level = 1;
		p.purchases[kTree] = 1;
		p.purchases[kTreeFood] = kConsumableBase + 5;
		p.ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = 12;
	}));
	ASSERT_TRUE(ReachMainMenu());
	App().KillGameSelector();
	App().PreNewGame(GAME_MODE_TREE_OF_WISDOM, false);
	ASSERT_NE(App().board, nullptr);
	ASSERT_TRUE(StepUntil([&] { return App().gameScene == APP_SCENE_PLAYING; }, 3000, "the tree in play"));
	ASSERT_TRUE(RunUpdates(20));
	EXPECT_TRUE(ShowPresentedScreen());
	WriteReviewPicture(App().mWidgetManager, "tree-of-wisdom");
	// The board puts the shop button at (678, 33), its picture's width by 40: the plate and its
	// light word lie inside that box.
	const GameButton* aShop = App().board->storeButton;
	ASSERT_NE(aShop, nullptr);
	ASSERT_FALSE(aShop->hidden);
	const int x = App().board->mX + aShop->x;
	const int y = App().board->mY + aShop->y;
	auto isLetter = [](uint32_t thePixel) {
		const Rgb c = RgbOf(thePixel);
		return c.r > 230 && c.g > 220 && c.b > 180;
	};
	auto isPlate = [](uint32_t thePixel) {
		const Rgb c = RgbOf(thePixel);
		return c.g > c.r + 25 && c.g > c.b + 25 && c.g < 170;
	};
	// The plate ends at x 720, where the speed-up button begins: its word is small.
	EXPECT_GT(Count(x, y, aShop->width, aShop->height, isLetter), 12);
	EXPECT_GT(Count(x, y, aShop->width, aShop->height, isPlate), aShop->width * aShop->height / 8);
}

// The menu's page of more ways to play, laid out for review as the pictures are meant to lie
// (no screen of the game shows it yet): the backdrop over the whole screen, the three mode
// buttons each on its cloud across the middle and the back button at the lower left.
class MoreWaysToPlayPage : public Vorla::Widget
{
public:
	struct Place
	{
		Vorla::Image* mCloud;
		Vorla::Image* mButton;
		int mX;
		int mY;
	};

	MoreWaysToPlayPage()
	{
		mZOrder = INT_MAX;
		Resize(0, 0, 800, 600);
	}

	std::vector<Place> Places() const
	{
		return { { Vorla::IMAGE_QUICKPLAY_MINIGAMES_CLOUD, Vorla::IMAGE_QUICKPLAY_MINIGAMES_BUTTON, 190, 260 },
			{ Vorla::IMAGE_QUICKPLAY_PUZZLES_CLOUD, Vorla::IMAGE_QUICKPLAY_PUZZLES_BUTTON_HIGHLIGHT, 370, 230 },
			{ Vorla::IMAGE_QUICKPLAY_SURVIVAL_CLOUD, Vorla::IMAGE_QUICKPLAY_SURVIVAL_BUTTON, 550, 260 },
			{ nullptr, Vorla::IMAGE_QUICKPLAY_BACK_BUTTON, 40, 500 } };
	}

	void Draw(Vorla::Graphics* g) override
	{
		g->DrawImage(Vorla::IMAGE_SELECTORSCREEN_MOREWAYSTOPLAY_BG, 0, 0);
		for (const Place& aPlace : Places())
		{
			if (aPlace.mCloud != nullptr)
				g->DrawImage(aPlace.mCloud, aPlace.mX, aPlace.mY + 30);
			g->DrawImage(aPlace.mButton, aPlace.mX, aPlace.mY);
		}
	}
};

TEST_F(ScreenArtGLTest, TheMoreWaysToPlayPagesBackdropFillsTheScreenUnderButtonsThatCarryTheirWords)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(ReturningPlayer("Ways", [](PlayerInfo& p) { p.level = 11; }));
	ASSERT_TRUE(ReachMainMenu());
	MoreWaysToPlayPage aPage;
	for (const MoreWaysToPlayPage::Place& aPlace : aPage.Places())
		ASSERT_NE(aPlace.mButton, nullptr);
	ASSERT_NE(Vorla::IMAGE_SELECTORSCREEN_MOREWAYSTOPLAY_BG, nullptr);
	EXPECT_EQ(Vorla::IMAGE_SELECTORSCREEN_MOREWAYSTOPLAY_BG->mWidth, 800);
	EXPECT_EQ(Vorla::IMAGE_SELECTORSCREEN_MOREWAYSTOPLAY_BG->mHeight, 600);
	App().mWidgetManager->AddWidget(&aPage);
	EXPECT_TRUE(ShowPresentedScreen());
	WriteReviewPicture(App().mWidgetManager, "more-ways-to-play");
	// Each button's word in white letters across its middle.
	auto isWhite = [](uint32_t thePixel) {
		const Rgb c = RgbOf(thePixel);
		return c.r > 235 && c.g > 235 && c.b > 235;
	};
	for (const MoreWaysToPlayPage::Place& aPlace : aPage.Places())
		EXPECT_GT(Count(aPlace.mX + 6, aPlace.mY + 22, 48, 16, isWhite), 10) << aPlace.mX;
	App().mWidgetManager->RemoveWidget(&aPage);
}

} // namespace
} // namespace TarvonTest
