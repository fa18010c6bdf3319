// The game as the program starts it, and a day level of the adventure in play, for the GL tests
// of the board and its actors: the started game (tests/game/StartedGameTestKit.h) with a profile at
// level 1 and the level reached by the fast start; and the screen read back, or written out for
// review.
#pragma once
#include "game/VoveApp.h"
#include "tests/game/StartedGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vorla
{
class MemoryImage;
}

namespace TarvonTest
{

using LevelApp = CommandLineVoveApp;

bool IsBlack(uint32_t thePixel);
// Textures may hold the colours a few steps off.
testing::AssertionResult IsNear(uint32_t thePixel, uint32_t theColor);
// A point of theImage inside a 5 x 5 patch of one opaque colour (filtering leaves it as it is),
// searched from the centre outwards; false without one.
bool FindSolidPoint(Vorla::MemoryImage* theImage, int& theCol, int& theRow);

class LevelGLTest : public StartedGameTest<LevelApp>
{
protected:
	LevelGLTest();
	~LevelGLTest() override;

	// StartApp (the game started with its first resource groups and strings loaded, still on its
	// title screen), then a profile "Ann" at level 1 and adventure level 1 in play in scene 3.
	LevelApp& StartLevel();
	// StartApp, then a new player "Ann" at theLevel and that adventure level in play in scene 3,
	// reached by the fast start: the title screen goes and the level comes at once.
	LevelApp& FastStartLevel(int theLevel);
	// Skips the level intro of the board just made, as a click does, and brings the board back,
	// so play starts with the board, bank and mowers where the intro leaves them.
	void EndIntro();
	// The application's fast start of theMode, its loading then noted as done as the main thread
	// notes it after the loading thread: from then on each update frees the effects that ended.
	void FastLoad(GameMode theMode);

	// Platform mouse events for the game's window, and main-loop steps with the clock standing
	// until they are taken; Click is a move, a press and a release.
	void PushMove(int x, int y);
	void PushButton(uint32_t theType, int x, int y);
	void TakeEvents();
	void Click(int x, int y);

	// The screen as a player sees it (ReadPresentedScreen), left on the window for ScreenPixel.
	std::vector<uint32_t> ShowPresentedScreen() { return ReadPresentedScreen(mApp->mWidgetManager); }
	// The screen as a review picture, when asked (tests/support/ReviewPicture.h).
	void WriteReviewPicture(const std::string& theName);
};

} // namespace TarvonTest
