// The kit's read of the screen as the main loop presents it: the real game's own update and
// incremental draw, read just before the clear that follows each buffer swap, without anything
// marked dirty or drawn anew by the test.
#include "framework/WidgetManager.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <vector>

namespace TarvonTest
{
namespace
{

using PresentedScreenGLTest = WholeGameTest;

// The menu stands still between two presented frames once its animations have settled, so the
// presented frame is the whole menu: the same picture a full redraw gives at the same moment.
TEST_F(PresentedScreenGLTest, TheMenuAsPresentedIsTheWholeMenu)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(ReturningPlayer("Ann", nullptr));
	ASSERT_TRUE(ReachMainMenu());
	std::vector<uint32_t> aPresented;
	ASSERT_TRUE(PresentedScreen(3, &aPresented));
	ASSERT_EQ(aPresented.size(), 800u * 600u);
	WriteReviewPicture(aPresented, "presented-menu");
	const std::vector<uint32_t> aWhole = ReadScreen(mApp->mWidgetManager);
	WriteReviewPicture(aWhole, "redrawn-menu");
	int aLit = 0;
	for (uint32_t aPixel : aPresented)
		aLit += (aPixel & 0xFFFFFF) != 0 ? 1 : 0;
	EXPECT_GT(aLit, 800 * 600 * 9 / 10) << "the presented menu is mostly black";
	EXPECT_LT(DifferingPixels(aPresented, aWhole), 800 * 6) << "the presented menu is not the menu redrawn";
}

} // namespace
} // namespace TarvonTest
