// The first level's lesson walked through as a player meets it: the real game on the stand-in
// set, the real main loop on the manual clock, mouse presses as platform events. The first wave
// waits while the lesson runs and comes 99 updates after the second peashooter; each step's
// advice is the stand-in list's text for its key. With TARVON_WRITE_ART_REVIEW set, each step's
// screen is written out for review, from the drawn set.
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/WholeGameTestKit.h"

#include "effects/TarvParticle.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/MessageWidget.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace TarvonTest
{
namespace
{

class BoardTutorialWalkGLTest : public LevelGLTest
{
protected:
	// The review pictures show the drawn set, whose shapes are the flat set's.
	BoardTutorialWalkGLTest()
	{
		if (ReviewPicturesAsked())
			UseStandInArtSet(mResDir);
	}

	~BoardTutorialWalkGLTest() override
	{
		mApp.reset();
		TarvParticleFreeDefinitions();
	}

	void ClickPacket(Board& theBoard, int theIndex)
	{
		const SeedPacket& aPacket = theBoard.seedBank->seedPackets[theIndex];
		Click(theBoard.seedBank->x + aPacket.x + 25, theBoard.seedBank->y + aPacket.y + 35);
	}
	void ClickCell(Board& theBoard, int theCol, int theRow)
	{
		Click(theBoard.GridToPixelX(theCol, theRow) + 40, theBoard.GridToPixelY(theCol, theRow) + 50);
	}
	std::string Label(Board& theBoard) { return theBoard.advice->label; }
};

TEST_F(BoardTutorialWalkGLTest, LevelOneTutorialHoldsTheFirstWaveUntilTheSecondPlanting)
{
	LevelApp& anApp = StartApp();
	// The walk reads the game, not the screen.
	UnrasterizedFrames aFramesUnseen;
	// What the loading thread would read; the fast start below never starts it.
	TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
	PlayerInfo* aPlayer = anApp.profileMgr->AddProfile("Ann");
	ASSERT_NE(aPlayer, nullptr);
	aPlayer->level = 1;
	aPlayer->finishedAdventure = 0;
	anApp.playerInfo = aPlayer;
	anApp.mDifficulty = 1;
	FastLoad(GAME_MODE_ADVENTURE);
	ASSERT_NE(anApp.board, nullptr);
	Board& aBoard = *anApp.board;
	for (int aStep = 0; aStep < 20000 && anApp.gameScene != APP_SCENE_PLAYING; aStep++)
		RunUpdates(1);
	ASSERT_EQ(anApp.gameScene, APP_SCENE_PLAYING);
	for (int aStep = 0; aStep < 100 && aBoard.mainCounter == 0; aStep++)
		RunUpdates(1);
	ASSERT_EQ(aBoard.mainCounter, 1);
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER);
	TarvParticleSystem* anArrow = anApp.ParticleTryToGet(aBoard.tutorialParticleID);
	ASSERT_NE(anArrow, nullptr);
	EXPECT_EQ(anArrow->effectType, ParticleEffect::SeedPacketPick);
	EXPECT_EQ(Label(aBoard), StandInText("ADVICE_CLICK_SEED_PACKET"));
	WriteReviewPicture("tutorial-1-pick-a-packet");

	ClickPacket(aBoard, 0);
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_LEVEL_1_PLANT_PEASHOOTER);
	EXPECT_EQ(aBoard.tutorialParticleID, 0u);
	EXPECT_EQ(Label(aBoard), StandInText("ADVICE_CLICK_ON_GRASS"));
	WriteReviewPicture("tutorial-2-plant-it");
	ClickCell(aBoard, 2, 2);
	Plant* aPea = aBoard.GetTopPlantAt(2, 2, PICK_ANY);
	ASSERT_NE(aPea, nullptr);
	EXPECT_EQ(aPea->seedType, PEASHOOTER);
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER);
	EXPECT_EQ(aBoard.sunMoney, 150);
	EXPECT_EQ(Label(aBoard), StandInText("ADVICE_PLANTED_PEASHOOTER"));
	WriteReviewPicture("tutorial-3-planted");

	// The recharge: no wave and no countdown while the lesson holds the waves.
	const int aCountDown = aBoard.ririraCountDown;
	SeedPacket& aPacket = aBoard.seedBank->seedPackets[0];
	for (int i = 0; i < 751 && aBoard.tutorialState == TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER; i++)
	{
		RunUpdates(1);
		ASSERT_EQ(aBoard.currentWave, 0);
		ASSERT_EQ(aBoard.ririraCountDown, aCountDown);
	}
	EXPECT_TRUE(aPacket.active);
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER);
	EXPECT_EQ(Label(aBoard), StandInText("ADVICE_ENOUGH_SUN"));
	WriteReviewPicture("tutorial-4-enough-sun");
	RunUpdates(399);
	EXPECT_EQ(Label(aBoard), StandInText("ADVICE_ENOUGH_SUN"));
	RunUpdates(1);
	EXPECT_EQ(Label(aBoard), StandInText("ADVICE_CLICK_PEASHOOTER"));

	ClickPacket(aBoard, 0);
	ClickCell(aBoard, 3, 2);
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_LEVEL_1_COMPLETED);
	EXPECT_EQ(Label(aBoard), StandInText("ADVICE_RIRIRA_ONSLAUGHT"));
	WriteReviewPicture("tutorial-5-here-they-come");
	EXPECT_EQ(aBoard.ririraCountDown, 99);
	RunUpdates(98);
	EXPECT_EQ(aBoard.currentWave, 0);
	RunUpdates(1);
	EXPECT_EQ(aBoard.currentWave, 1);
	int aWaveRiriras = 0;
	for (Ririra& aRirira : aBoard.zombies)
	{
		if (aRirira.dead || aRirira.fromWave < 0)
			continue;
		aWaveRiriras++;
		EXPECT_EQ(aRirira.ririraType, BOSS);
	}
	EXPECT_EQ(aWaveRiriras, 1);
	anApp.KillBoard();
	RunUpdates(2);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
