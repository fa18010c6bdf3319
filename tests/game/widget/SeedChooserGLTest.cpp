// The seed chooser as the program runs it: the real game on the stand-in set with its window and
// renderer, on the manual clock. A new player's first level never shows it; a first-time
// level-8 player picks six packets in the intro, is warned about the missing sun producer, goes
// on and plays with the picks.
#include "game/widget/SeedChooserScreen.h"

#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "framework/MTRand.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/GameButton.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/widget/SeedChooserTestKit.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

class SeedChooserGLTest : public LevelGLTest
{
protected:
	~SeedChooserGLTest() override
	{
		if (mApp != nullptr && mApp->mWidgetManager->HasWidget(&mAnswerer))
			mApp->mWidgetManager->RemoveWidget(&mAnswerer);
	}
	// A new game of the adventure for a new player at theLevel.
	void NewLevel(int theLevel)
	{
		StartApp();
		PlayerInfo* aPlayer = mApp->profileMgr->AddProfile("Ann");
		ASSERT_NE(aPlayer, nullptr);
		aPlayer->level = theLevel;
		mApp->playerInfo = aPlayer;
		ASSERT_TRUE(FinishLoading(*mApp));
		mApp->PreNewGame(GAME_MODE_ADVENTURE, false);
		ASSERT_NE(mApp->seedChooserScreen, nullptr);
		mApp->mWidgetManager->AddWidget(&mAnswerer);
		mAnswerer.mMouseVisible = false;
	}
	// Main-loop steps one update apart until theDone holds; false when it did not within theMax.
	bool UpdateUntil(const std::function<bool()>& theDone, int theMax = 3000)
	{
		for (int i = 0; i < theMax && !theDone(); i++)
		{
			mClock.Advance(10);
			if (!mApp->UpdateAppStep(nullptr))
				return false;
		}
		return theDone();
	}
	void Click(int x, int y)
	{
		mApp->mWidgetManager->MouseMove(x, y);
		mApp->mWidgetManager->MouseDown(x, y, 1);
		mApp->mWidgetManager->MouseUp(x, y, 1);
	}
	static std::vector<uint32_t> PeekGlobal()
	{
		Vorla::MTRand aCopy = Vorla::gMTRand;
		return { aCopy.Next(), aCopy.Next(), aCopy.Next() };
	}

	BoxAnswerer mAnswerer;
};

TEST_F(SeedChooserGLTest, ANewPlayersFirstLevelNeverShowsTheChooser)
{
	NewLevel(1);
	SeedChooserScreen* aChooser = mApp->seedChooserScreen;
	const std::vector<uint32_t> aGlobal = PeekGlobal();
	for (int i = 0; i < 20; i++)
		aChooser->Update();
	RecordingImage aScreen(800, 600);
	Vorla::Graphics g(&aScreen);
	aChooser->Draw(&g);
	EXPECT_TRUE(aScreen.mCalls.empty());
	aChooser->MouseDown(22 + 25, 128 + 35, 1);
	EXPECT_EQ(aChooser->seedsInBank, 0);
	EXPECT_EQ(PeekGlobal(), aGlobal) << "the chooser draws no random numbers";

	bool aTookMouse = false;
	EXPECT_TRUE(UpdateUntil(
		[&]
		{
			aTookMouse = aTookMouse || (mApp->seedChooserScreen != nullptr && mApp->seedChooserScreen->mMouseVisible);
			return mApp->gameScene == APP_SCENE_PLAYING;
		}));
	EXPECT_FALSE(aTookMouse);
	EXPECT_EQ(mApp->seedChooserScreen, nullptr);
}

TEST_F(SeedChooserGLTest, AFirstTimeLevelEightPlayerPicksSixAndStartsAfterTheSunWarning)
{
	NewLevel(8);
	CutScene& aScene = *mApp->board->cutScene;
	const int D = aScene.crazyZuzoTime;
	ASSERT_TRUE(UpdateUntil([&] { return aScene.sceneTime >= D + 4250; }));
	EXPECT_EQ(aScene.sceneTime, D + 4250);
	SeedChooserScreen& aChooser = *mApp->seedChooserScreen;
	EXPECT_TRUE(aChooser.mMouseVisible);
	EXPECT_EQ(aChooser.mY, 0);

	const SeedType kPicks[] = { PEASHOOTER, CHERRY_BOMB, WALL_NUT, POTATO_MINE, SNOW_PEA, CHOMPER };
	for (SeedType aType : kPicks)
	{
		const ChosenSeed& aSeed = aChooser.chosenSeeds[aType];
		Click(aSeed.x + 25, aSeed.y + 35);
		RunUpdates(5);
	}
	RunUpdates(30);
	EXPECT_EQ(aChooser.seedsInBank, 6);
	EXPECT_EQ(aChooser.seedsInFlight, 0);
	EXPECT_FALSE(aChooser.startButton->disabled);
	EXPECT_EQ(aScene.sceneTime, D + 4250) << "the intro waits while seeds are chosen";

	Click(154 + 78, 545 + 21);
	ASSERT_EQ(mAnswerer.Warnings().size(), 1u);
	EXPECT_EQ(mAnswerer.Warnings()[0], TarvStringTranslate("[SEED_CHOOSER_SUN_WARNING]"));
	EXPECT_EQ(aScene.sceneTime, D + 4260);
	EXPECT_FALSE(aScene.seedChoosing);
	SeedBank& aBank = *mApp->board->seedBank;
	for (int k = 0; k < 6; k++)
		EXPECT_EQ(aBank.seedPackets[k].packetType, kPicks[k]) << k;

	EXPECT_TRUE(UpdateUntil([&] { return mApp->gameScene == APP_SCENE_PLAYING; }));
	EXPECT_EQ(mApp->seedChooserScreen, nullptr);
	EXPECT_EQ(aBank.seedPackets[0].packetType, PEASHOOTER);
}

} // namespace
} // namespace TarvonTest
