// The board's menu button during play: a press and release over it opens the options dialog
// with its sounds; releases elsewhere, of the other button, while paused, holding a plant, with a
// dialog open or after a press that was swallowed open nothing.
#include "game/Board.h"
#include "game/CursorObject.h"
#include "game/Resources.h"
#include "game/widget/GameButton.h"
#include "game/widget/NewOptionsDialog.h"
#include "tests/game/widget/OptionDialogsTestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace TarvonTest
{
namespace
{

class BoardMenuButtonTest : public OptionDialogsTest
{
protected:
	Board& StartBoard()
	{
		if (A().playerInfo == nullptr)
			Player();
		Mode(GAME_MODE_ADVENTURE);
		Board& aBoard = MakeBoard();
		A().gameScene = APP_SCENE_PLAYING;
		return aBoard;
	}

	// A press and release of theClickCount at the point, the mouse resting there.
	void Click(Board& theBoard, int x, int y, int theClickCount = 1)
	{
		WM().mLastMouseX = x;
		WM().mLastMouseY = y;
		theBoard.MouseDown(x, y, theClickCount);
		theBoard.MouseUp(x, y, theClickCount);
	}
};

// The middle of the menu button (681, -10, 117 x 46).
constexpr int kMenuX = 739;
constexpr int kMenuY = 13;

TEST_F(BoardMenuButtonTest, AClickOnTheMenuButtonOpensTheOptions)
{
	Board& aBoard = StartBoard();
	ASSERT_EQ(aBoard.menuButton->x, 681);
	Click(aBoard, kMenuX, kMenuY);
	auto* anOptions = Open<NewOptionsDialog>(VOVE_DIALOG_NEW_OPTIONS);
	ASSERT_NE(anOptions, nullptr);
	EXPECT_FALSE(anOptions->fromMainMenu);
	EXPECT_EQ(A().Count(SampleEntry(Vorla::SOUND_GRAVEBUTTON)), 1);
	EXPECT_EQ(A().Count(SampleEntry(Vorla::SOUND_PAUSE)), 1);
	EXPECT_FALSE(aBoard.menuButton->isDown);
}

TEST_F(BoardMenuButtonTest, ReleasesThatMayNotPressTheMenuButtonOpenNothing)
{
	struct Case
	{
		const char* name;
		std::function<void(Board&)> setUp;
		int x;
		int clickCount;
	};
	const Case kCases[] = {
		{ "elsewhere on the board", [](Board&) {}, 400, 1 },
		{ "the right button", [](Board&) {}, kMenuX, -1 },
		{ "paused", [](Board& b) { b.paused = true; }, kMenuX, 1 },
		{ "a plant in the cursor", [](Board& b) { b.cursorObject->cursorType = HELD_BANK_PLANT; }, kMenuX, 1 },
		{ "the level fading out", [](Board& b) { b.boardFadeOutCounter = 100; }, kMenuX, 1 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = StartBoard();
		aCase.setUp(aBoard);
		Click(aBoard, aCase.x, kMenuY, aCase.clickCount);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
		EXPECT_EQ(A().Count(SampleEntry(Vorla::SOUND_PAUSE)), 0);
		A().board = nullptr;
		delete &aBoard;
	}
}

TEST_F(BoardMenuButtonTest, AReleaseWithADialogOpenOrAfterASwallowedPressOpensNothing)
{
	Board& aBoard = StartBoard();
	A().DoDialog(48, true, "", "", "", Vorla::DIALOG_MODE_NONE);
	Click(aBoard, kMenuX, kMenuY);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
	A().KillDialog(48);
	Flush();

	aBoard.ignoreMouseUp = true;
	aBoard.MouseUp(kMenuX, kMenuY, 1);
	EXPECT_FALSE(aBoard.ignoreMouseUp);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
	// The next release acts again.
	aBoard.MouseUp(kMenuX, kMenuY, 1);
	EXPECT_NE(A().GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
}

} // namespace
} // namespace TarvonTest
