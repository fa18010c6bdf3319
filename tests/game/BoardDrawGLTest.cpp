// The board drawn the way the program draws it: the game started on the stand-in data set with its
// window and GL renderer, a day level in play for a player past the first adventure, a plant with
// a zombie in front of it, a falling coin, a waiting mower and a packet; one frame drawn by the
// widget manager and the screen read back; then the level-end fade at its end.
#include "game/VoveApp.h"

#include "framework/GLFunctions.h"
#include "framework/GLInterface.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/CutScene.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/ReanimationVove.h"
#include "game/SeedPacket.h"
#include "game/VoveMower.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "tests/game/LevelGLTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cstdint>
#include <vector>

namespace TarvonTest
{
namespace
{

class BoardDrawGLTest : public LevelGLTest
{
protected:
	// A day level 3 in play for a player who has finished the adventure: no sod roll, no lesson.
	Board& StartDayLevel()
	{
		StartApp();
		PlayerInfo* aPlayer = mApp->profileMgr->AddProfile("Ann");
		EXPECT_NE(aPlayer, nullptr);
		aPlayer->level = 3;
		aPlayer->finishedAdventure = 1;
		mApp->playerInfo = aPlayer;
		// The fast start: the title screen goes and the level comes at once.
		FastLoad(GAME_MODE_ADVENTURE);
		EXPECT_NE(mApp->board, nullptr);
		EndIntro();
		EXPECT_EQ(mApp->gameScene, APP_SCENE_PLAYING);
		return *mApp->board;
	}
};

// The opaque colour theImage holds most often.
uint32_t CommonestColor(Vorla::MemoryImage* theImage)
{
	std::map<uint32_t, int> aCounts;
	const uint32_t* aBits = theImage->GetBits();
	for (int i = 0; i < theImage->mWidth * theImage->mHeight; i++)
		if ((aBits[i] >> 24) == 0xFF)
			aCounts[aBits[i]]++;
	uint32_t aBest = 0;
	int aMost = 0;
	for (const auto& [aColor, aCount] : aCounts)
		if (aCount > aMost)
		{
			aBest = aColor;
			aMost = aCount;
		}
	return aBest;
}

TEST_F(BoardDrawGLTest, ADayBoardInPlayDrawsItsLayersInOrder)
{
	Board& aBoard = StartDayLevel();
	ASSERT_EQ(aBoard.background, BACKGROUND_DAY);
	Plant::PreloadPlantResources(PEASHOOTER);
	Ririra::PreloadRiriraResources(RIRIRA);
	Plant* aPlant = aBoard.NewPlant(3, 2, PEASHOOTER, SEED_NONE);
	ASSERT_NE(aPlant, nullptr);
	Ririra* aRirira = aBoard.AddRiriraInRow(RIRIRA, 2, -1);
	ASSERT_NE(aRirira, nullptr);
	Coin* aCoin = aBoard.AddCoin(600, 150, COIN_SILVER_DOLLAR, MOTION_DROPPED);
	ASSERT_NE(aCoin, nullptr);
	// The mowers as the intro leaves them, in view at the rows' left ends.
	if (aBoard.FindVoveMowerInRow(4) == nullptr)
		aBoard.InitVoveMowers();
	VoveMower* aMower = aBoard.FindVoveMowerInRow(4);
	ASSERT_NE(aMower, nullptr);
	aMower->visible = true;
	aMower->posX = -21.0f;
	// The still pictures of waiting mowers, which the loading thread makes.
	if (mApp->reanimatorCache == nullptr)
	{
		mApp->reanimatorCache = new ReanimatorCache();
		mApp->reanimatorCache->ReanimatorCacheInitialize();
	}
	// A packet the player can pay for, ready to use.
	aBoard.sunMoney = 1000;
	SeedPacket& aPacket = aBoard.seedBank->seedPackets[0];
	if (aPacket.packetType == SEED_NONE)
	{
		aPacket.SetPacketType(PEASHOOTER, SEED_NONE);
		aBoard.seedBank->numPackets = std::max(aBoard.seedBank->numPackets, 1);
	}
	aPacket.active = true;
	aPacket.refreshing = false;
	RunUpdates(2);
	ASSERT_FALSE(aCoin->hitGround);
	// The zombie stands on the plant's cell, in front of it.
	aRirira->posX = float(aPlant->x);
	aRirira->x = aPlant->x;
	ASSERT_GT(aRirira->renderOrder, aPlant->renderOrder);

	// The board as presented, and at that moment redrawn with some of its actors hidden.
	Vorla::WidgetManager* aManager = mApp->mWidgetManager;
	std::vector<uint32_t> aPlantOnly;
	std::vector<uint32_t> aRiriraOnly;
	std::vector<uint32_t> aNone;
	const PresentedAndRedrawn aRead = ReadPresentedThenRedrawn(aManager, [&] {
		aRirira->visible = false;
		aPlantOnly = ReadRedrawnScreen(aManager);
		aRirira->visible = true;
		aPlant->visible = false;
		aRiriraOnly = ReadRedrawnScreen(aManager);
		aRirira->visible = false;
		aNone = ReadRedrawnScreen(aManager);
		aRirira->visible = true;
		aPlant->visible = true;
		aMower->visible = false;
	});
	aMower->visible = true;
	const std::vector<uint32_t>& aBoth = aRead.mPresented;
	const std::vector<uint32_t>& aNoMower = aRead.mRedrawn;

	// The backdrop's own colour on an empty part of the vove (the image stands at x -220).
	auto* aBackdrop = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_BACKGROUND1);
	ASSERT_NE(aBackdrop, nullptr);
	const uint32_t aGround = aBackdrop->GetBits()[500 * aBackdrop->mWidth + 100 + 220];
	EXPECT_TRUE(IsNear(ScreenAt(aBoth, 100, 500), aGround));

	// The seed bank's own colour in its top-left corner.
	auto* aBankImage = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_SEEDBANK);
	ASSERT_NE(aBankImage, nullptr);
	ASSERT_NE(aBoard.seedBank, nullptr);
	const uint32_t aBankColor = aBankImage->GetBits()[40 * aBankImage->mWidth + 6];
	EXPECT_TRUE(IsNear(ScreenAt(aBoth, aBoard.seedBank->x + 6, aBoard.seedBank->y + 40), aBankColor));

	// A packet's background in its plain corner, below its plant and right of its cost.
	auto* aSeeds = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_SEEDS);
	ASSERT_NE(aSeeds, nullptr);
	const int aSeedsCel = aSeeds->mWidth / aSeeds->mNumCols;
	const int aSeedsColumn = GetSeedPacketBackgroundColumn(aPacket.packetType, aPacket.imitaterType);
	const uint32_t aPacketColor = aSeeds->GetBits()[66 * aSeeds->mWidth + aSeedsColumn * aSeedsCel + 46];
	EXPECT_TRUE(IsNear(
		ScreenAt(aBoth, aBoard.seedBank->x + aPacket.x + 46, aBoard.seedBank->y + aPacket.y + 66), aPacketColor));

	// The falling coin's picture, its top-left corner at the coin's place moved by (8, 10).
	auto* aCoinImage = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_REANIM_COIN_SILVER_DOLLAR);
	ASSERT_NE(aCoinImage, nullptr);
	const uint32_t aCoinColor = aCoinImage->GetBits()[5 * aCoinImage->mWidth + 5];
	EXPECT_TRUE(IsNear(ScreenAt(aBoth, int(aCoin->posX) + 8 + 5, int(aCoin->posY) + 10 + 5), aCoinColor));

	// The waiting mower's still picture and its shadow where the mower stands, the picture partly
	// left of the screen: its commonest colour shows on hundreds of the pixels the mower changes.
	Vorla::MemoryImage* aMowerPicture = mApp->reanimatorCache->mowerImages[aMower->mowerType];
	ASSERT_NE(aMowerPicture, nullptr);
	const uint32_t aMowerColor = CommonestColor(aMowerPicture);
	int aChanged = 0;
	int aMowerColored = 0;
	for (int y = std::max(int(aMower->posY), 0); y < std::min(int(aMower->posY) + 120, 600); y++)
		for (int x = 0; x < 100; x++)
		{
			if (ScreenAt(aBoth, x, y) == ScreenAt(aNoMower, x, y))
				continue;
			aChanged++;
			aMowerColored += bool(IsNear(ScreenAt(aBoth, x, y), aMowerColor));
		}
	EXPECT_GT(aChanged, 500);
	EXPECT_GT(aMowerColored, 200);

	// Where plant and zombie overlap, the zombie's colour shows.
	int anOverlap = 0;
	int aZombieOnTop = 0;
	int aPlantOnTop = 0;
	for (int y = aPlant->y; y < aPlant->y + 80; y += 2)
		for (int x = aPlant->x; x < aPlant->x + 80; x += 2)
		{
			const uint32_t aGroundHere = ScreenAt(aNone, x, y);
			const uint32_t aPlantColor = ScreenAt(aPlantOnly, x, y);
			const uint32_t aZombieColor = ScreenAt(aRiriraOnly, x, y);
			if (aPlantColor == aGroundHere || aZombieColor == aGroundHere || IsNear(aPlantColor, aZombieColor))
				continue;
			anOverlap++;
			aZombieOnTop += bool(IsNear(ScreenAt(aBoth, x, y), aZombieColor));
			aPlantOnTop += bool(IsNear(ScreenAt(aBoth, x, y), aPlantColor));
		}
	// The zombie's half-transparent edges mix with what lies below them; how much of the overlap
	// they take changes with the moment of its walk the frame shows.
	ASSERT_GT(anOverlap, 10);
	EXPECT_GT(aZombieOnTop, anOverlap * 2 / 3);
	EXPECT_GT(aZombieOnTop, aPlantOnTop * 3);

	// The boss readout in red at the bottom left.
	int aRed = 0;
	for (int y = 575; y < 600; y++)
		for (int x = 5; x < 200; x++)
		{
			const uint32_t p = ScreenAt(aBoth, x, y);
			aRed += ((p >> 16) & 0xFF) > 150 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80;
		}
	EXPECT_GT(aRed, 10);

	// At the end of the fade the board is white everywhere.
	// NOTE: a whole redraw on purpose: the counter is set by hand to the fade's last moment, which
	// the loop's next update would pass.
	aBoard.boardFadeOutCounter = 0;
	const std::vector<uint32_t> aFaded = ReadRedrawnScreen(mApp->mWidgetManager);
	for (int y = 0; y < 600; y += 37)
		for (int x = 0; x < 800; x += 41)
			EXPECT_EQ(ScreenAt(aFaded, x, y), 0xFFFFFFFFu) << x << "," << y;
	mApp->Shutdown();
}

} // namespace
} // namespace TarvonTest
