// The avatar creator as a player meets it: the real game on the stand-in set, offscreen GL, the
// manual clock and platform events between main-loop steps. A returning player who accepted
// the terms opens the creator from the menu's sign, builds a head from the hair page, saves it
// through the confirmation, goes back to the menu, and finds the head again after a restart.
#include "game/widget/GhoulmaskWidget.h"

#include "framework/WidgetManager.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "tests/game/WholeGameTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace TarvonTest
{
namespace
{

class GhoulmaskWidgetGLTest : public WholeGameTest
{
protected:
	GhoulmaskWidget* Creator() { return mApp->gameSelector != nullptr ? mApp->gameSelector->ghoulmaskWidget : nullptr; }

	// The menu's avatar sign, once the menu's opening lets it take clicks; then the slide.
	testing::AssertionResult OpenFromTheSign()
	{
		if (auto aResult = PressAvatarSign(); !aResult)
			return aResult;
		GameSelector* aMenu = mApp->gameSelector;
		if (auto aResult = StepUntil([&] { return aMenu->slideCounter > 0; }, 20, "the menu's slide"); !aResult)
			return aResult;
		return RunUpdates(GAME_SELECTOR_SLIDE_UPDATES);
	}

	void ClickButton(int theId)
	{
		const NewVoveButton* aButton = Creator()->Button(theId);
		PushClick(aButton->mX + aButton->mWidth / 2, aButton->mY + aButton->mHeight / 2);
	}
};

TEST_F(GhoulmaskWidgetGLTest, APlayerBuildsAHeadSavesItAndFindsItAgainAfterARestart)
{
	ASSERT_TRUE(StartGame());
	WholeGameApp& anApp = App();
	ASSERT_TRUE(ReturningPlayer("Ann", [](PlayerInfo& thePlayer) { thePlayer.acceptedGhoulmaskTerms = true; }));
	ASSERT_TRUE(ReachMainMenu());
	ASSERT_TRUE(OpenFromTheSign());
	GhoulmaskWidget* aCreator = Creator();
	ASSERT_NE(aCreator, nullptr);
	EXPECT_EQ(aCreator->mX, 0);
	EXPECT_EQ(anApp.gameSelector->mX, -800);
	EXPECT_EQ(aCreator->state, GHOULMASK_STATE_CREATE);
	ASSERT_NE(aCreator->previewRirira, nullptr);
	EXPECT_EQ(anApp.GetDialogCount(), 0);

	// The hair category, hair 3, swatch 5 (colour 17), then the finished button.
	PushClick(110, 183);
	ASSERT_TRUE(RunUpdates(2));
	ASSERT_EQ(aCreator->page, GHOULMASK_PAGE_HAIR);
	PushClick(388, 170);
	PushClick(373, 377);
	ASSERT_TRUE(RunUpdates(2));
	EXPECT_EQ(aCreator->draftItems[GHOULMASK_PAGE_HAIR], 3);
	EXPECT_EQ(aCreator->draftColors[GHOULMASK_PAGE_HAIR], 17);
	ClickButton(GHOULMASK_BUTTON_FINISHED);
	ASSERT_TRUE(StepUntil([&] { return aCreator->state == GHOULMASK_STATE_TO_CONFIRM; }, 20, "the fade to confirm"));
	ASSERT_TRUE(RunUpdates(GHOULMASK_FADE_UPDATES));
	ASSERT_EQ(aCreator->state, GHOULMASK_STATE_CONFIRM);
	const NewVoveButton* aFinished = aCreator->Button(GHOULMASK_BUTTON_FINISHED);
	EXPECT_EQ(aFinished->mX, 155);
	EXPECT_EQ(aFinished->mY, 345);
	ClickButton(GHOULMASK_BUTTON_FINISHED);
	ASSERT_TRUE(StepUntil([&] { return aCreator->state == GHOULMASK_STATE_LIST; }, 20, "the saved head's list"));

	// The user file holds the head.
	PlayerInfo aRead;
	aRead.profileId = anApp.playerInfo->profileId;
	aRead.LoadDetails();
	GhoulmaskRecord anExpected;
	anExpected.hairItem = 3;
	anExpected.hairColor = 17;
	EXPECT_EQ(aRead.ghoulmaskHeads, std::vector<GhoulmaskRecord>({ anExpected }));
	EXPECT_TRUE(aRead.hasCreatedGhoulmask);

	// Back to the menu: the creator leaves the screen with its zombie.
	ClickButton(GHOULMASK_BUTTON_MAIN_MENU);
	ASSERT_TRUE(StepUntil([&] { return anApp.gameSelector->slideCounter > 0; }, 20, "the slide back"));
	ASSERT_TRUE(RunUpdates(GAME_SELECTOR_SLIDE_UPDATES + 1));
	EXPECT_EQ(anApp.gameSelector->mX, 0);
	EXPECT_EQ(aCreator->mX, 800);
	EXPECT_EQ(aCreator->previewRirira, nullptr);
	EXPECT_EQ(anApp.mWidgetManager->mFocusWidget, anApp.gameSelector);

	// A restarted game on the same folder opens the list on that head.
	anApp.Shutdown();
	mApp.reset();
	ASSERT_TRUE(StartGame());
	WholeGameApp& aNext = App();
	ASSERT_TRUE(ReachMainMenu());
	ASSERT_TRUE(OpenFromTheSign());
	GhoulmaskWidget* anAgain = Creator();
	ASSERT_NE(anAgain, nullptr);
	EXPECT_EQ(anAgain->mX, 0);
	EXPECT_EQ(anAgain->state, GHOULMASK_STATE_LIST);
	EXPECT_EQ(anAgain->currentIndex, 0);
	EXPECT_EQ(anAgain->draftItems[GHOULMASK_PAGE_HAIR], 3);
	EXPECT_EQ(anAgain->draftColors[GHOULMASK_PAGE_HAIR], 17);
	aNext.Shutdown();
}

} // namespace
} // namespace TarvonTest
