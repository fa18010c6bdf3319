// The letterbox of the real program's window on the offscreen driver, whose surface keeps its
// first 800 x 600 whatever size the window is given, as a display without a window manager keeps
// a window that asked for full screen: the picture stays fitted to the surface and clicks land
// where the buttons are drawn, through a resize and full screen switched on and off.
#include "game/VoveApp.h"

#include "framework/GLFunctions.h"
#include "framework/GLInterface.h"
#include "framework/WidgetManager.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace TarvonTest
{
namespace
{

class WindowLetterboxGLTest : public WholeGameTest
{
protected:
	WindowLetterboxGLTest() { UseStandInArtSet(mResDir); }

	// The viewport GL draws the frame through.
	static Vorla::TRect<int> GLViewport()
	{
		GLint aViewport[4] = {};
		Vorla::gGL.GetIntegerv(GL_VIEWPORT, aViewport);
		return Vorla::TRect<int>(aViewport[0], aViewport[1], aViewport[2], aViewport[3]);
	}
};

TEST_F(WindowLetterboxGLTest, ThePictureAndTheClicksFollowTheSurfaceThroughAResizeAndFullScreen)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(ReturningPlayer("Screen", nullptr));
	ASSERT_TRUE(ReachMainMenu());
	ASSERT_TRUE(StepUntil([&] { return ShowsAPoint(App().gameSelector->optionsButton); }, 3000,
		"the menu's options button"));
	PushWindowFocus();
	ASSERT_TRUE(RunUpdates(2));
	const std::vector<uint32_t> aBefore = ReadPresentedScreen(App().mWidgetManager);
	const Vorla::TRect<int> aSurface(0, 0, 800, 600);

	SDL_SetWindowSize(App().mWindow, 1000, 600);
	ASSERT_TRUE(RunUpdates(12));
	EXPECT_EQ(GLViewport(), aSurface) << "resized";
	App().SwitchScreenMode(false);
	ASSERT_TRUE(RunUpdates(12));
	EXPECT_EQ(GLViewport(), aSurface) << "full screen";
	const std::vector<uint32_t> aFull = ReadPresentedScreen(App().mWidgetManager);
	EXPECT_LT(DifferingPixels(aBefore, aFull), int(aBefore.size() / 10)) << "the menu drawn as before";
	App().SwitchScreenMode(true);
	ASSERT_TRUE(RunUpdates(12));
	EXPECT_EQ(GLViewport(), aSurface) << "windowed again";
	WriteReviewPicture(App().mWidgetManager, "letterbox-windowed-again");

	// A click where the options button is drawn presses it.
	ClickMiddleOf(App().gameSelector->optionsButton);
	EXPECT_TRUE(StepUntil([&] { return App().GetDialog(VOVE_DIALOG_NEW_OPTIONS) != nullptr; }, 200, "the options"));
}

} // namespace
} // namespace TarvonTest
