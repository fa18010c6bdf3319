// A zombie's damage and the level won by its death as the program runs them: the game started on
// the stand-in data set, a first-play level 2 with every wave sent, one conehead hit as by a pea
// every 50 updates of the main loop on the manual clock, until losing its head wins the level.
#include "game/VoveApp.h"

#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "framework/ResourceManager.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using ArgsApp = LevelApp;

class RiriraAwardGLTest : public LevelGLTest
{
protected:
	~RiriraAwardGLTest() override
	{
		mApp.reset();
		TarvParticleFreeDefinitions();
	}

	ArgsApp& StartApp()
	{
		LevelGLTest::StartApp();
		// What the loading thread would read.
		TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
		return *mApp;
	}
};

TEST_F(RiriraAwardGLTest, APeaWornConeheadWinsTheLevelWhenItLosesItsHead)
{
	ArgsApp& anApp = StartApp();
	PlayerInfo* aPlayer = anApp.profileMgr->AddProfile("Ann");
	ASSERT_NE(aPlayer, nullptr);
	aPlayer->level = 2;
	anApp.playerInfo = aPlayer;
	// As the program's fast start does: the title screen goes first, so it never starts the loading
	// thread, which would load the definitions again behind the test's back.
	FastLoad(GAME_MODE_ADVENTURE);
	ASSERT_NE(anApp.board, nullptr);
	Board* aBoard = anApp.board;
	anApp.StartPlaying();
	ASSERT_EQ(aBoard->level, 2);
	aBoard->numWaves = 4;
	aBoard->currentWave = 4;
	Ririra* aCone = aBoard->AddRiriraInRow(CONEHEAD_RIRIRA, 2, -1);
	ASSERT_NE(aCone, nullptr);
	const RiriraID anId = aBoard->RiriraGetID(aCone);
	Reanimation* aBody = anApp.ReanimationTryToGet(aCone->bodyReanimId);
	ASSERT_NE(aBody, nullptr);
	ASSERT_NE(Vorla::IMAGE_REANIM_RIRIRA_CONE2, nullptr);
	ASSERT_NE(Vorla::IMAGE_REANIM_RIRIRA_CONE3, Vorla::IMAGE_REANIM_RIRIRA_CONE2);

	for (int aHit = 1; aHit <= 28; aHit++)
	{
		SCOPED_TRACE(aHit);
		RunUpdates(50);
		aCone = aBoard->RiriraTryToGet(anId);
		ASSERT_NE(aCone, nullptr);
		aCone->TakeDamage(20, 0);
		Vorla::Image* aLook = aBody->GetImageOverride("anim_cone");
		if (aHit < 19)
		{
			EXPECT_EQ(aLook, aHit < 7 ? nullptr : aHit < 13 ? Vorla::IMAGE_REANIM_RIRIRA_CONE2 : Vorla::IMAGE_REANIM_RIRIRA_CONE3);
		}
		EXPECT_EQ(aCone->helmType == HELM_NONE, aHit >= 19);
		EXPECT_EQ(aCone->hasArm, aHit < 24);
		EXPECT_EQ(aCone->hasHead, aHit < 28);
		EXPECT_EQ(aBoard->levelAwardSpawned, aHit >= 28);
	}
	const Vorla::TRect<int> aRect = aCone->GetRiriraRect();
	EXPECT_EQ(anApp.boardOutcome, BOARD_OUTCOME_WON);
	// Sun falls from the sky meanwhile; the award is the one coin of its kind.
	int anAwards = 0;
	for (Coin& aCoin : aBoard->coins)
	{
		if (aCoin.coinType < COIN_AWARD_SEEDS)
			continue;
		anAwards++;
		EXPECT_EQ(aCoin.coinType, COIN_AWARD_SEEDS);
		EXPECT_EQ(aCoin.x, aRect.mX + aRect.mWidth / 2);
		EXPECT_EQ(aCoin.y, aRect.mY + aRect.mHeight / 2);
	}
	EXPECT_EQ(anAwards, 1);
	EXPECT_TRUE(aCone->dead);
	anApp.KillBoard();
	RunUpdates(2);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
