// The saved-level fuzz target's seeds: a fresh board's save and one of a board in play on the
// saved-level fixture, a level in play with every kind of object and an older-format day level on
// the stand-in set.
#include "game/CursorObject.h"
#include "game/MessageWidget.h"
#include "game/Music.h"
#include "game/SeedPacket.h"
#include "tests/game/system/SaveGameRoundTripTestKit.h"
#include "tests/game/system/SaveGameTestKit.h"
#include "tests/writers/Writers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace TarvonTest
{
namespace
{

class SaveGameSeedsWriter : public SaveGameTest
{
};

TEST_F(SaveGameSeedsWriter, AFreshBoardAndABoardInPlay)
{
	const std::string aFolder = WriterFolder();
	WriteFile(aFolder + "/fresh-board.v4", Save(NewBoard()));

	Board& aBoard = NewBoard();
	App().gameScene = APP_SCENE_PLAYING;
	aBoard.StartLevel();
	for (int i = 0; i < 300; i++)
	{
		mClock.Advance(10);
		aBoard.Update();
	}
	aBoard.sunMoney = 175;
	aBoard.numWaves = 10;
	aBoard.currentWave = 3;
	aBoard.seedBank->numPackets = 6;
	aBoard.seedBank->seedPackets[1].refreshing = true;
	aBoard.seedBank->seedPackets[1].refreshCounter = 300;
	aBoard.seedBank->seedPackets[1].refreshTime = 750;
	aBoard.cursorObject->cursorType = HELD_BANK_PLANT;
	aBoard.cursorObject->seedBankIndex = 2;
	aBoard.cursorObject->seedType = SUNFLOWER;
	std::strcpy(aBoard.advice->label, "Plant sunflowers");
	aBoard.advice->style = MESSAGE_STYLE_HINT_FAST;
	TheMusic().currentTune = MUSIC_TUNE_DAY;
	WriteFile(aFolder + "/board-in-play.v4", Save(aBoard));
}

class SaveGameRoundTripSeedsWriter : public SaveGameRoundTripGLTest
{
};

TEST_F(SaveGameRoundTripSeedsWriter, ALevelInPlayAndAnOlderFormatLevel)
{
	Board& b = Level();
	ASSERT_NO_FATAL_FAILURE(MidLevel(b));
	for (int i = 0; i < 30; i++)
		Step();
	WriteFile(WriterFolder() + "/mid-level.v4", Save("level.v4"));
	WriteFile(WriterFolder() + "/older-format.dat", LegacyLevel(RiriraTracks()).w.File());
}

} // namespace
} // namespace TarvonTest
