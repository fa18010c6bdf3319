// The screen tour's steps through the real game; see ScreenTourTestKit.h.
#include "tests/game/ScreenTourTestKit.h"

#include "game/Board.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "tests/game/StandInSetTestKit.h"

namespace TarvonTest
{

void AdventureAt(PlayerInfo& thePlayer, int theLevel)
{
	thePlayer.level = theLevel;
}

void FinishedAll(PlayerInfo& thePlayer)
{
	thePlayer.level = 1;
	thePlayer.finishedAdventure = 1;
	thePlayer.coins = 4000;
	for (int i = 0; i < NUM_CHALLENGE_MODES; i++)
		thePlayer.challengeRecords[i] = 1;
}

ScreenTourTest::ScreenTourTest()
{
	UseStandInArtSet(mResDir);
}

testing::AssertionResult ScreenTourTest::Play(uint32_t theUpdates)
{
	UnrasterizedFrames aFramesUnseen;
	return RunUpdates(theUpdates);
}

testing::AssertionResult ScreenTourTest::AtMenu(const char* theName, const std::function<void(PlayerInfo&)>& theEdit)
{
	if (auto r = StartGame(); !r)
		return r;
	if (auto r = ReturningPlayer(theName, theEdit); !r)
		return r;
	if (auto r = ReachMainMenu(); !r)
		return r;
	PushWindowFocus();
	return PlayUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu open");
}

testing::AssertionResult ScreenTourTest::StartMode(GameMode theMode)
{
	App().KillGameSelector();
	App().PreNewGame(theMode, false);
	if (App().board == nullptr)
		return testing::AssertionFailure() << "no board of mode " << int(theMode);
	return testing::AssertionSuccess();
}

testing::AssertionResult ScreenTourTest::OpenDialogBy(Vorla::Widget* theButton, int theId)
{
	ClickMiddleOf(theButton);
	if (auto r = StepUntil([&] { return App().GetDialog(theId) != nullptr; }, 200, "the dialog"); !r)
		return r;
	return RunUpdates(30);
}

testing::AssertionResult ScreenTourTest::OpenBoardOptions()
{
	const GameButton* aMenu = App().board->menuButton;
	PushClick(App().board->mX + aMenu->x + aMenu->width / 2, App().board->mY + aMenu->y + aMenu->height / 2);
	if (auto r = StepUntil([&] { return App().GetDialog(VOVE_DIALOG_NEW_OPTIONS) != nullptr; }, 200, "the options");
		!r)
		return r;
	return RunUpdates(30);
}

} // namespace TarvonTest
