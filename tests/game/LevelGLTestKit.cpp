// The day level in play and the screen read-back shared by the GL tests of the board's actors.
#include "tests/game/LevelGLTestKit.h"

#include "framework/MemoryImage.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"

#include <SDL.h>

#include <algorithm>

namespace TarvonTest
{

bool IsBlack(uint32_t thePixel)
{
	return (thePixel & 0xFFFFFF) == 0;
}

testing::AssertionResult IsNear(uint32_t thePixel, uint32_t theColor)
{
	if (!ChannelsNear(thePixel, theColor, 8))
		return testing::AssertionFailure() << std::hex << thePixel << " is not " << theColor;
	return testing::AssertionSuccess();
}

bool FindSolidPoint(Vorla::MemoryImage* theImage, int& theCol, int& theRow)
{
	const uint32_t* aBits = theImage->GetBits();
	const int aWidth = theImage->mWidth;
	auto aSolid = [&](int theX, int theY) {
		const uint32_t aColor = aBits[theY * aWidth + theX];
		if ((aColor >> 24) != 0xFF)
			return false;
		for (int dy = -2; dy <= 2; dy++)
			for (int dx = -2; dx <= 2; dx++)
				if (aBits[(theY + dy) * aWidth + theX + dx] != aColor)
					return false;
		return true;
	};
	const int aMidX = aWidth / 2;
	const int aMidY = theImage->mHeight / 2;
	for (int d = 0; d < std::min(aMidX, aMidY) - 2; d++)
		for (int aY = aMidY - d; aY <= aMidY + d; aY++)
			for (int aX = aMidX - d; aX <= aMidX + d; aX++)
				if (aSolid(aX, aY))
				{
					theCol = aX;
					theRow = aY;
					return true;
				}
	return false;
}

LevelGLTest::LevelGLTest()
{
	WriteLoaderBarReanims();
}

LevelGLTest::~LevelGLTest()
{
	// NOTE: a test that keeps the title screen starts the loading thread on the first update; it
	// reads the player, so it ends before the player goes.
	if (mApp != nullptr)
	{
		mApp->WaitForLoadingThread();
		mApp->playerInfo = nullptr;
	}
}

// NOTE: the fast start runs no loading thread, so nothing else notes the loading's end.
void LevelGLTest::FastLoad(GameMode theMode)
{
	// NOTE: the program takes its shortcut into a level only once the loading thread is done,
	// which has made the cache of still pictures by then; without it a packet, a waiting mower
	// or a zombie's portrait draws nothing.
	if (mApp->reanimatorCache == nullptr)
	{
		mApp->reanimatorCache = new ReanimatorCache();
		mApp->reanimatorCache->ReanimatorCacheInitialize();
	}
	mApp->FastLoad(theMode);
	mApp->mLoadingCompletionNoticed = true;
}

LevelApp& LevelGLTest::StartLevel()
{
	StartApp();
	PlayerInfo* aPlayer = mApp->profileMgr->AddProfile("Ann");
	EXPECT_NE(aPlayer, nullptr);
	aPlayer->level = 1;
	mApp->playerInfo = aPlayer;
	// NOTE: the title screen goes first, as the fast start does: left in the widget manager, its
	// first update would start the loading thread, whose particle and sound tables then arrive
	// at wall-clock times in the middle of play and change its random draws.
	FastLoad(GAME_MODE_ADVENTURE);
	EXPECT_NE(mApp->board, nullptr);
	EndIntro();
	EXPECT_EQ(mApp->gameScene, APP_SCENE_PLAYING);
	return *mApp;
}

LevelApp& LevelGLTest::FastStartLevel(int theLevel)
{
	StartApp();
	PlayerInfo* aPlayer = mApp->profileMgr->AddProfile("Ann");
	EXPECT_NE(aPlayer, nullptr);
	aPlayer->level = theLevel;
	mApp->playerInfo = aPlayer;
	FastLoad(GAME_MODE_ADVENTURE);
	EXPECT_NE(mApp->board, nullptr);
	EndIntro();
	EXPECT_EQ(mApp->gameScene, APP_SCENE_PLAYING);
	return *mApp;
}

void LevelGLTest::EndIntro()
{
	if (mApp->board != nullptr && mApp->board->cutScene != nullptr)
	{
		mApp->board->cutScene->CancelIntro();
		// The intro's last update brings the board back from the street. A level with a seed
		// choice stops the skip at the chooser; the fast start has none, so the bank comes down too.
		mApp->board->Move(0, 0);
		if (mApp->board->seedBank != nullptr && mApp->board->seedBank->y < 0)
		{
			mApp->board->seedBank->x = 10;
			mApp->board->seedBank->y = 0;
		}
	}
	if (mApp->gameScene != APP_SCENE_PLAYING)
	{
		// As the intro's own end does: the street zombies go before play starts, so the boss
		// standing among them does not count as the level's boss.
		if (mApp->board != nullptr)
			mApp->board->RemoveCutsceneRiriras();
		mApp->StartPlaying();
	}
}

void LevelGLTest::WriteReviewPicture(const std::string& theName)
{
	TarvonTest::WriteReviewPicture(mApp->mWidgetManager, theName);
}

void LevelGLTest::PushMove(int x, int y)
{
	PushMouseMotionEvent(mApp->mWindow, x, y);
}

void LevelGLTest::PushButton(uint32_t theType, int x, int y)
{
	PushMouseButtonEvent(mApp->mWindow, theType, x, y);
}

void LevelGLTest::TakeEvents()
{
	for (int i = 0; i < 10 && SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; i++)
		ASSERT_TRUE(mApp->UpdateAppStep(nullptr));
}

void LevelGLTest::Click(int x, int y)
{
	PushMove(x, y);
	PushButton(SDL_MOUSEBUTTONDOWN, x, y);
	PushButton(SDL_MOUSEBUTTONUP, x, y);
	TakeEvents();
}

} // namespace TarvonTest
