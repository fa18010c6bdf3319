// The challenge screen as a player meets it: the real game on the stand-in set, offscreen GL,
// the manual clock and platform events between main-loop steps. A returning player who finished
// the adventure opens the mini-games from the menu, sees the newly opened mode's lock break,
// reads a locked mode's tool tip, finds the limbo page, leaves and comes back, and starts a mode.
#include "game/widget/ChallengeScreen.h"

#include "framework/ButtonWidget.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/ToolTipWidget.h"
#include "tests/game/WholeGameTestKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace TarvonTest
{
namespace
{

class ChallengeScreenGLTest : public WholeGameTest
{
protected:

	// How many pixels of the rectangle are theColor, a few steps off at most.
	int PixelsOf(const Vorla::TRect<int>& theRect, uint32_t theColor)
	{
		int aCount = 0;
		for (int y = theRect.mY; y < theRect.mY + theRect.mHeight; y++)
			for (int x = theRect.mX; x < theRect.mX + theRect.mWidth; x++)
				if (ChannelsNear(ScreenPixel(x, y), theColor, 8))
					aCount++;
		return aCount;
	}

	Vorla::TRect<int> ButtonRect(int theIndex)
	{
		const Vorla::ButtonWidget* aButton = mApp->challengeScreen->challengeButtons[theIndex];
		return Vorla::TRect<int>(aButton->mX, aButton->mY, aButton->mWidth, aButton->mHeight);
	}

	int VisibleButtons()
	{
		int aCount = 0;
		for (const Vorla::ButtonWidget* aButton : mApp->challengeScreen->challengeButtons)
			aCount += aButton->mVisible ? 1 : 0;
		return aCount;
	}
};

TEST_F(ChallengeScreenGLTest, AReturningPlayerOpensTheMiniGamesSeesTheLockBreakAndStartsAMode)
{
	ASSERT_TRUE(StartGame());
	WholeGameApp& anApp = App();
	ASSERT_TRUE(ReturningPlayer("Ann", [](PlayerInfo& thePlayer) {
		thePlayer.finishedAdventure = 1;
		thePlayer.level = 1;
		for (int aMode = 16; aMode <= 19; aMode++)
			thePlayer.ChallengeRecord(aMode) = 1;
		thePlayer.hasNewMinigame = 1;
	}));
	ASSERT_TRUE(ReachMainMenu());
	ASSERT_TRUE(OpenChallengePage(CHALLENGE_PAGE_MINIGAME));
	EXPECT_EQ(anApp.gameScene, APP_SCENE_CHALLENGE_SCREEN);
	ChallengeScreen* aScreen = anApp.challengeScreen;
	ASSERT_EQ(aScreen->pageIndex, CHALLENGE_PAGE_MINIGAME);
	ASSERT_EQ(aScreen->unlockState, UNLOCK_STATE_SHAKING);
	ASSERT_EQ(aScreen->unlockChallengeIndex, 21);

	// The mouse on the empty right edge, away from every button.
	PushMouseMove(795, 300);
	ASSERT_TRUE(RunUpdates(2));
	EXPECT_TRUE(ShowPresentedScreen());
	EXPECT_GT(FillPixels(Vorla::TRect<int>(740, 400, 30, 100), "IMAGE_CHALLENGE_BACKGROUND"), 0);
	// Cell 0's thumbnail shows inside its hollow frame, whose border shows its own fill.
	const Vorla::TRect<int> aFirst = ButtonRect(15);
	EXPECT_GT(FillPixels(Vorla::TRect<int>(aFirst.mX + 15, aFirst.mY + 6, 74, 74), "IMAGE_CHALLENGE_THUMBNAILS"), 0);
	EXPECT_GT(FillPixels(Vorla::TRect<int>(aFirst.mX - 3, aFirst.mY + 10, 2, 90), "IMAGE_CHALLENGE_WINDOW_HIGHLIGHT"),
		0);
	// The breaking lock over row 21's button while it shakes; gone once the animation is over.
	const Vorla::TRect<int> aNew = ButtonRect(21);
	const Vorla::TRect<int> aLockArea(aNew.mX + 20, aNew.mY + 5, 50, 50);
	EXPECT_GT(FillPixels(aLockArea, "IMAGE_LOCK"), 0);
	ASSERT_TRUE(RunUpdates(150));
	EXPECT_EQ(aScreen->unlockState, UNLOCK_STATE_OFF);
	EXPECT_TRUE(ShowPresentedScreen());
	EXPECT_EQ(FillPixels(aLockArea, "IMAGE_LOCK"), 0);
	EXPECT_EQ(FillPixels(aLockArea, "IMAGE_LOCK_OPEN"), 0);

	// The mouse over locked cell 7: the tool tip's pale box above the button.
	const Vorla::TRect<int> aLocked = ButtonRect(22);
	ASSERT_TRUE(aScreen->challengeButtons[22]->mDisabled);
	PushMouseMove(aLocked.mX + 50, aLocked.mY + 60);
	ASSERT_TRUE(RunUpdates(2));
	ASSERT_TRUE(aScreen->toolTip->visible);
	EXPECT_TRUE(ShowPresentedScreen());
	const ToolTipWidget& aTip = *aScreen->toolTip;
	EXPECT_GT(PixelsOf(Vorla::TRect<int>(aLocked.mX + 52 - aTip.width / 2, aLocked.mY, aTip.width, 4), 0xFFFFFFC8u), 0);

	// Five quick clicks on empty space reveal the limbo page's button; its click opens the page.
	const Vorla::TPoint<int> anEmpty = ChallengeScreenEmptyPoint();
	ASSERT_GE(anEmpty.mX, 0);
	const Vorla::TRect<int> aLimboButton(400, 540, 100, 60);
	EXPECT_TRUE(ShowPresentedScreen());
	const int aLabelBefore = PixelsOf(aLimboButton, 0xFFFFF000u);
	for (int aClick = 0; aClick < 5; aClick++)
	{
		PushClick(anEmpty.mX, anEmpty.mY);
		ASSERT_TRUE(RunUpdates(3));
	}
	ASSERT_TRUE(aScreen->limboPageRevealed);
	PushMouseMove(795, 300);
	ASSERT_TRUE(RunUpdates(2));
	EXPECT_TRUE(ShowPresentedScreen());
	EXPECT_EQ(aLabelBefore, 0);
	EXPECT_GT(PixelsOf(aLimboButton, 0xFFFFF000u), 0);
	ClickMiddleOf(aScreen->pageButtons[CHALLENGE_PAGE_LIMBO]);
	ASSERT_TRUE(StepUntil([&] { return aScreen->pageIndex == CHALLENGE_PAGE_LIMBO; }, 100, "the limbo page"));
	EXPECT_EQ(VisibleButtons(), 21);

	// Escape leads back to the menu, whose save writes the cleared flag.
	PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
	ASSERT_TRUE(StepUntil([&] { return anApp.gameScene == APP_SCENE_GAME_SELECTOR && anApp.gameSelector != nullptr; },
		300, "the main menu"));
	PlayerInfo aSaved = *anApp.playerInfo;
	aSaved.hasNewMinigame = 7;
	aSaved.LoadDetails();
	EXPECT_EQ(aSaved.hasNewMinigame, 0);

	// The tablet again: no animation this time; the first mode starts its board.
	ASSERT_TRUE(RunUpdates(100));
	ASSERT_TRUE(OpenChallengePage(CHALLENGE_PAGE_MINIGAME));
	EXPECT_EQ(anApp.challengeScreen->unlockState, UNLOCK_STATE_OFF);
	ASSERT_TRUE(StartChallenge(GAME_MODE_WAR_AND_PEAS));
	EXPECT_EQ(anApp.gameMode, GAME_MODE_WAR_AND_PEAS);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_EQ(anApp.challengeScreen, nullptr);
	ASSERT_TRUE(RunUpdates(2));
	const auto& aWidgets = anApp.mWidgetManager->mWidgets;
	for (const Vorla::Widget* aWidget : aWidgets)
		EXPECT_EQ(dynamic_cast<const ChallengeScreen*>(aWidget), nullptr);
}

} // namespace
} // namespace TarvonTest
