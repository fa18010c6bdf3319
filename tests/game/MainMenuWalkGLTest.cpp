// The first walk through the program as a player makes it: the real game on the stand-in set,
// stepped through its own main loop and fed platform events at positions read from its widgets,
// from the title screen through loading to the main menu, the first player named in the dialog
// that the menu opens, the adventure started from the menu's tablet, the first level reached
// through the intro mode's whole timeline and the level's own intro, and back through the
// board's menu button, the options dialog and the confirmation to the main menu. A returning player
// who has finished the adventure finds the store, almanac and zen garden drawn where their clicks
// land. Every wait is bounded by a number of main-loop steps.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "framework/Dialog.h"
#include "framework/HyperlinkWidget.h"
#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/NewOptionsDialog.h"
#include "game/widget/TitleScreen.h"
#include "game/widget/VoveDialog.h"
#include "tests/game/WholeGameTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

using MainMenuWalkGLTest = WholeGameTest;

TEST_F(MainMenuWalkGLTest, FromTheTitleToTheFirstLevelAndBackToTheMenu)
{
	ASSERT_TRUE(StartGame());
	WholeGameApp& anApp = App();
	ASSERT_EQ(anApp.playerInfo, nullptr);
	// The walk reads the screen only where it draws the menu anew.
	std::optional<UnrasterizedFrames> aFramesUnseen(std::in_place);
	// Title and loading, up to the main menu.
	ASSERT_TRUE(ReachMainMenu());

	// Without a player the menu asks for a name, typed and confirmed with Enter.
	ASSERT_TRUE(CreatePlayer("Ann"));
	EXPECT_EQ(anApp.playerInfo->name, "Ann");
	const uint32_t aProfileId = anApp.playerInfo->profileId;
	const fs::path aUserData = fs::path(mSaveDir) / "userdata";
	EXPECT_TRUE(fs::exists(aUserData / "users.dat"));
	EXPECT_TRUE(fs::exists(aUserData / ("user" + std::to_string(aProfileId) + ".dat")));

	// The menu's picture and its start-adventure tablet, with the mouse away from the tablet.
	ASSERT_NE(anApp.gameSelector, nullptr);
	PushMouseMove(795, 595);
	ASSERT_TRUE(RunUpdates(20));
	aFramesUnseen.reset();
	ASSERT_TRUE(ShowPresentedScreen());
	EXPECT_GT(FillPixels(Vorla::TRect<int>(0, 0, 800, 600), "IMAGE_REANIM_SELECTORSCREEN_BG"), 0);
	// NOTE: the stand-in menu puts its tablets on top of each other; the points of the tablet's
	// quadrilateral where the widget manager finds the tablet itself are where it shows.
	const std::vector<Vorla::TPoint<int>> aTabletPoints = AdventureTabletPoints();
	int aTabletFill = 0;
	for (const Vorla::TPoint<int>& aPoint : aTabletPoints)
		if (ShowsFill(ScreenPixel(aPoint.mX, aPoint.mY), "IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_BUTTON"))
			aTabletFill++;
	ASSERT_FALSE(aTabletPoints.empty()) << "the tablet is hidden under the other buttons";
	EXPECT_GT(aTabletFill, 0);

	// The tablet starts the adventure after the menu's 450 updates. The first one goes through the
	// intro mode, whose timeline starts adventure level 1 at 13890 ms of its scene; a new game of
	// the intro mode erases that mode's saved level, which shows it ran.
	aFramesUnseen.emplace();
	const fs::path anIntroSave = aUserData / ("game" + std::to_string(aProfileId) + "_72.v4");
	mTemp.Write("save/userdata/" + anIntroSave.filename().string(), "stale");
	ASSERT_TRUE(ClickAdventureTablet());
	const uint32_t aClickUpdate = anApp.mUpdateCount;
	ASSERT_TRUE(StepUntil([&] { return anApp.board != nullptr; }, 1500, "the intro mode's board"));
	EXPECT_GE(anApp.mUpdateCount - aClickUpdate, 450u);
	EXPECT_EQ(anApp.gameMode, GAME_MODE_INTRO);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_FALSE(fs::exists(anIntroSave)) << "no new game of the intro mode";
	const Board* anIntroBoard = anApp.board;
	const uint32_t anIntroUpdate = anApp.mUpdateCount;
	ASSERT_TRUE(StepUntil([&] { return anApp.gameMode == GAME_MODE_ADVENTURE && anApp.board != anIntroBoard; }, 5000,
		"the end of the intro mode"));
	// One update for the board's first, then 1389 scene steps of 10 ms.
	EXPECT_NEAR(static_cast<double>(anApp.mUpdateCount - anIntroUpdate), 1390.0, 2.0);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_LEVEL_INTRO);
	const uint32_t aLevelUpdate = anApp.mUpdateCount;
	ASSERT_TRUE(StepUntil(
		[&] {
			return anApp.gameMode == GAME_MODE_ADVENTURE && anApp.board != nullptr &&
				anApp.gameScene == APP_SCENE_PLAYING;
		},
		5000, "the first level in play"));
	// A first level 1: sod, mowers, no ready-set-plant: play at 8550, the 856th update.
	EXPECT_NEAR(static_cast<double>(anApp.mUpdateCount - aLevelUpdate), 856.0, 2.0);
	EXPECT_EQ(anApp.board->level, 1);
	EXPECT_EQ(anApp.gameSelector, nullptr);

	// The board's menu button opens the options, whose main-menu button asks to leave.
	ASSERT_TRUE(anApp.board->menuButton != nullptr);
	ASSERT_TRUE(LeaveBoardToMainMenu());
	ASSERT_TRUE(RunUpdates(3));
	EXPECT_NE(anApp.gameSelector, nullptr);
	EXPECT_EQ(anApp.GetDialogCount(), 0);
	ASSERT_NE(anApp.playerInfo, nullptr);
	EXPECT_EQ(anApp.playerInfo->name, "Ann");
	EXPECT_EQ(anApp.playerInfo->profileId, aProfileId);
	EXPECT_TRUE(fs::exists(aUserData / ("user" + std::to_string(aProfileId) + ".dat")));

	// Shutdown remembers the player.
	aFramesUnseen.reset();
	anApp.Shutdown();
	mApp.reset();
	WholeGameApp& aNext = MakeApp();
	aNext.Init();
	std::string aCurUser;
	EXPECT_TRUE(aNext.RegistryReadString("CurUser", &aCurUser));
	EXPECT_EQ(aCurUser, "Ann");
	aNext.Shutdown();
}

TEST_F(MainMenuWalkGLTest, TheUnlockedStoreAlmanacZenGardenAndTheOptionsAreDrawnWhereTheyTakeClicks)
{
	ASSERT_TRUE(StartGame());
	WholeGameApp& anApp = App();
	ASSERT_TRUE(ReturningPlayer("Ann", [](PlayerInfo& thePlayer) {
		thePlayer.level = 1;
		thePlayer.finishedAdventure = 1;
	}));
	ASSERT_TRUE(ReachMainMenu());
	GameSelector* aMenu = anApp.gameSelector;
	ASSERT_NE(aMenu, nullptr);
	// Past the opening, with its grass and flowers in play over the picture.
	ASSERT_TRUE(StepUntil([&] { return ShowsAPoint(aMenu->optionsButton); }, 3000, "the menu's options"));
	PushMouseMove(795, 595);
	ASSERT_TRUE(RunUpdates(60));
	ASSERT_TRUE(ShowPresentedScreen());

	const std::pair<NewVoveButton*, const char*> kDoors[] = {
		{ aMenu->storeButton, "IMAGE_SELECTORSCREEN_STORE" },
		{ aMenu->almanacButton, "IMAGE_SELECTORSCREEN_ALMANAC" },
		{ aMenu->zenGardenButton, "IMAGE_SELECTORSCREEN_ZENGARDEN" },
		{ aMenu->optionsButton, "IMAGE_SELECTORSCREEN_OPTIONS1" },
	};
	for (const auto& [aButton, anImage] : kDoors)
	{
		SCOPED_TRACE(anImage);
		ASSERT_TRUE(aButton->mVisible);
		const std::vector<Vorla::TPoint<int>> aPoints = VisiblePoints(aButton);
		ASSERT_FALSE(aPoints.empty()) << "the button takes no clicks";
		// The picture at the button's corner (the zen garden's box is larger than its picture),
		// moved by the button's own offset (the options sign hangs lower).
		const Vorla::Image* aPicture = aButton->mButtonImage;
		ASSERT_NE(aPicture, nullptr);
		const Vorla::TRect<int> aShown(aButton->mX + aButton->buttonOffsetX, aButton->mY + aButton->buttonOffsetY,
			aPicture->mWidth, aPicture->mHeight);
		int aPictured = 0;
		int aFill = 0;
		for (const Vorla::TPoint<int>& aPoint : aPoints)
			if (aShown.Contains(aPoint.mX, aPoint.mY))
			{
				aPictured++;
				if (ShowsFill(ScreenPixel(aPoint.mX, aPoint.mY), anImage))
					aFill++;
			}
		// Most of the points of its picture that take its clicks show it (its label and shape aside).
		ASSERT_GT(aPictured, 0);
		EXPECT_GT(aFill * 2, aPictured) << aFill << " of " << aPictured;
	}
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
