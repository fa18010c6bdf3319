// Planting by mouse on the running game: the real game on the stand-in set with its window and GL
// renderer, dummy audio and the manual clock; the first level started as a new game and its intro
// played to the end; then platform mouse events at points read from the board: a packet picked,
// the pointer over a cell where the ghost shows, a click that plants there, and the board's menu
// button, which opens the options.
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/StartedGameTestKit.h"

#include "effects/TarvParticle.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/CursorObject.h"
#include "game/Plant.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/GameButton.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

class BoardClickGLTest : public LevelGLTest
{
protected:
	~BoardClickGLTest() override
	{
		mApp.reset();
		TarvParticleFreeDefinitions();
	}

	uint32_t WindowId() { return SDL_GetWindowID(mApp->mWindow); }
};

TEST_F(BoardClickGLTest, APacketAndACellClickedPlantThereAndTheMenuButtonOpensTheOptions)
{
	LevelApp& anApp = StartApp();
	TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
	PlayerInfo* aPlayer = anApp.profileMgr->AddProfile("Ann");
	ASSERT_NE(aPlayer, nullptr);
	aPlayer->level = 1;
	anApp.playerInfo = aPlayer;
	// The window has the keyboard focus, as a player's has; buttons act on release only then.
	PushWindowFocusEvent(anApp.mWindow);
	TakeEvents();

	// A new game of level 1, its intro played through to play.
	FastLoad(GAME_MODE_ADVENTURE);
	ASSERT_NE(anApp.board, nullptr);
	Board& aBoard = *anApp.board;
	ASSERT_EQ(anApp.gameScene, APP_SCENE_LEVEL_INTRO);
	for (int aStep = 0; aStep < 2000 && anApp.gameScene != APP_SCENE_PLAYING; aStep++)
		RunUpdates(1);
	ASSERT_EQ(anApp.gameScene, APP_SCENE_PLAYING);
	RunUpdates(2);
	ASSERT_EQ(aBoard.mX, 0);

	// Packet 0 pressed and released.
	SeedPacket& aPacket = aBoard.seedBank->seedPackets[0];
	ASSERT_EQ(aPacket.packetType, PEASHOOTER);
	ASSERT_TRUE(aPacket.active);
	Click(aBoard.seedBank->x + aPacket.x + 25, aBoard.seedBank->y + aPacket.y + 35);
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_BANK_PLANT);
	EXPECT_EQ(aBoard.cursorObject->seedType, PEASHOOTER);
	EXPECT_FALSE(aPacket.active);

	// Over cell (2, 2) the ghost sits on that cell.
	const int aCellX = aBoard.GridToPixelX(2, 2);
	const int aCellY = aBoard.GridToPixelY(2, 2);
	PushMove(aCellX + 40, aCellY + 50);
	TakeEvents();
	RunUpdates(1);
	EXPECT_TRUE(aBoard.cursorPreview->visible);
	EXPECT_EQ(aBoard.cursorPreview->gridX, 2);
	EXPECT_EQ(aBoard.cursorPreview->gridY, 2);
	EXPECT_EQ(aBoard.cursorPreview->x, aCellX);
	EXPECT_EQ(aBoard.cursorPreview->y, aCellY);
	EXPECT_TRUE(aBoard.cursorObject->visible);

	// The click plants there and pays for it.
	const int aSun = aBoard.sunMoney;
	Click(aCellX + 40, aCellY + 50);
	Plant* aPea = aBoard.GetTopPlantAt(2, 2, PICK_ANY);
	ASSERT_NE(aPea, nullptr);
	EXPECT_EQ(aPea->seedType, PEASHOOTER);
	EXPECT_EQ(aBoard.sunMoney, aSun - Plant::GetCost(PEASHOOTER, SEED_NONE));
	EXPECT_TRUE(aPacket.refreshing);
	EXPECT_FALSE(aPacket.active);
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER);
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_NOTHING);
	RunUpdates(1);
	EXPECT_FALSE(aBoard.cursorPreview->visible);

	// The menu button's release opens the options.
	ASSERT_NE(aBoard.menuButton, nullptr);
	ASSERT_FALSE(aBoard.menuButton->hidden);
	Click(aBoard.menuButton->x + aBoard.menuButton->width / 2,
		aBoard.menuButton->y + aBoard.menuButton->height - 10);
	RunUpdates(2);
	EXPECT_NE(anApp.GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
	anApp.KillDialog(VOVE_DIALOG_NEW_OPTIONS);
	anApp.KillBoard();
	RunUpdates(2);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
