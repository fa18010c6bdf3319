// The main menu's writing on the drawn stand-in set, as a returning player meets it once the menu
// has opened: the adventure level the tablet shows reads as area, dash and level, the player's
// name lies on the name board the menu writes it through, and the change-user button lies on its
// sign, which lights over the whole button while hovered. Each sign is read back alone: the
// screen with its track shown against the screen with it hidden.
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"

#include "effects/Reanimator.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"
#include "tests/tools/ArtColors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace TarvonTest
{
namespace
{

constexpr int kWidth = 800;

struct Area
{
	int mLeft = kWidth;
	int mTop = 600;
	int mRight = -1;
	int mBottom = -1;

	void Add(int x, int y)
	{
		mLeft = std::min(mLeft, x);
		mTop = std::min(mTop, y);
		mRight = std::max(mRight, x);
		mBottom = std::max(mBottom, y);
	}
	bool Holds(const Area& theOther) const
	{
		return theOther.mLeft >= mLeft && theOther.mRight <= mRight && theOther.mTop >= mTop &&
			theOther.mBottom <= mBottom;
	}
};

// The box of the pixels that differ between two screens.
Area Changed(const std::vector<uint32_t>& theOne, const std::vector<uint32_t>& theOther)
{
	Area anArea;
	for (int y = 0; y < 600; y++)
		for (int x = 0; x < kWidth; x++)
			if (theOne[size_t(y * kWidth + x)] != theOther[size_t(y * kWidth + x)])
				anArea.Add(x, y);
	return anArea;
}

// The share of a widget's pixels that differ between two screens.
double ChangedShare(const std::vector<uint32_t>& theOne, const std::vector<uint32_t>& theOther,
	const Vorla::Widget& theWidget)
{
	int aChanged = 0;
	for (int y = theWidget.mY; y < theWidget.mY + theWidget.mHeight; y++)
		for (int x = theWidget.mX; x < theWidget.mX + theWidget.mWidth; x++)
			aChanged += theOne[size_t(y * kWidth + x)] != theOther[size_t(y * kWidth + x)] ? 1 : 0;
	return double(aChanged) / double(theWidget.mWidth * theWidget.mHeight);
}

class MenuSignsArtGLTest : public WholeGameTest
{
protected:
	MenuSignsArtGLTest() { UseStandInArtSet(mResDir); }

	// A returning player at theLevel, at the menu once its buttons take the mouse.
	testing::AssertionResult AtMenu(int theLevel)
	{
		if (auto r = StartGame(); !r)
			return r;
		if (auto r = ReturningPlayer("Wally", [&](PlayerInfo& p) { p.level = theLevel; }); !r)
			return r;
		if (auto r = ReachMainMenu(); !r)
			return r;
		return StepUntil([&] { return App().gameSelector->selectorState == SELECTOR_IDLE; }, 3000, "the menu open");
	}

	Reanimation* Picture() { return App().ReanimationTryToGet(App().gameSelector->selectorReanimID); }

	// The screen with the picture's track theTrack hidden.
	std::vector<uint32_t> ScreenWithout(const char* theTrack)
	{
		Picture()->AssignRenderGroupToTrack(theTrack, -1);
		std::vector<uint32_t> aScreen = ReadPresentedScreen(App().mWidgetManager);
		Picture()->AssignRenderGroupToTrack(theTrack, 0);
		return aScreen;
	}
};

TEST_F(MenuSignsArtGLTest, TheAdventureTabletReadsAreaDashLevel)
{
	ASSERT_TRUE(AtMenu(11));
	ASSERT_FALSE(App().gameSelector->showStartButton);
	ReanimatorTransform anOrigin;
	Picture()->GetCurrentTransform(Picture()->FindTrackIndex("SelectorScreen_BG_Right"), &anOrigin);
	const std::vector<uint32_t> aScreen = ReadPresentedScreen(App().mWidgetManager);
	if (ReviewPicturesAsked())
		WriteReviewPicture(App().mWidgetManager, "menu-level-number");
	// Between the middles of the area's cel (at 486, 20 wide) and the level's (at 509), along the
	// digits' middle rows, no wide run of columns without ink: the dash joins "2" and "1".
	const int aLeft = int(anOrigin.x) + 496;
	const int aRight = int(anOrigin.x) + 519;
	const int aTop = int(anOrigin.y) + 52;
	const int aBottom = int(anOrigin.y) + 72;
	int aRun = 0;
	int aLongest = 0;
	for (int x = aLeft; x <= aRight; x++)
	{
		bool isInked = false;
		for (int y = aTop; y <= aBottom; y++)
		{
			const Rgb c = RgbOf(aScreen[size_t(y * kWidth + x)]);
			isInked = isInked || c.r + c.g + c.b < 300;
		}
		aRun = isInked ? 0 : aRun + 1;
		aLongest = std::max(aLongest, aRun);
	}
	EXPECT_LE(aLongest, 5) << "blank columns between the area and the level";
}

TEST_F(MenuSignsArtGLTest, TheNameLiesOnItsBoardAndTheChangeUserButtonOnItsSign)
{
	ASSERT_TRUE(AtMenu(3));
	GameSelector& aMenu = *App().gameSelector;
	const std::vector<uint32_t> aScreen = ReadPresentedScreen(App().mWidgetManager);
	if (ReviewPicturesAsked())
		WriteReviewPicture(App().mWidgetManager, "menu-signs");

	// The name, written through the first sign's track, lies on that sign's board.
	PlayerInfo& aPlayer = *App().playerInfo;
	const std::string aName = aPlayer.name;
	aPlayer.name.clear();
	const Area aNameArea = Changed(aScreen, ReadPresentedScreen(App().mWidgetManager));
	aPlayer.name = aName;
	const Area aBoard = Changed(aScreen, ScreenWithout("woodsign1"));
	ASSERT_GE(aNameArea.mRight, aNameArea.mLeft) << "no name shown";
	EXPECT_TRUE(aBoard.Holds(aNameArea)) << "name " << aNameArea.mLeft << "," << aNameArea.mTop << " to "
										 << aNameArea.mRight << "," << aNameArea.mBottom << "; board "
										 << aBoard.mLeft << "," << aBoard.mTop << " to " << aBoard.mRight << ","
										 << aBoard.mBottom;

	// The change-user button lies on its sign, and the lit sign covers it while hovered.
	const NewVoveButton& aButton = *aMenu.changeUserButton;
	EXPECT_GT(ChangedShare(aScreen, ScreenWithout("woodsign2"), aButton), 0.9);
	aMenu.changeUserButton->mIsOver = true;
	ASSERT_TRUE(RunUpdates(1));
	const std::vector<uint32_t> aHovered = ReadPresentedScreen(App().mWidgetManager);
	if (ReviewPicturesAsked())
		WriteReviewPicture(App().mWidgetManager, "menu-signs-hovered");
	aMenu.changeUserButton->mIsOver = false;
	ASSERT_TRUE(RunUpdates(1));
	EXPECT_GT(ChangedShare(ReadPresentedScreen(App().mWidgetManager), aHovered, aButton), 0.6);
	// The face maker's button is its sign.
	const NewVoveButton& aFaces = *aMenu.ghoulmaskButton;
	EXPECT_GT(ChangedShare(aScreen, ScreenWithout("woodsign3"), aFaces), 0.9);
}

} // namespace
} // namespace TarvonTest
