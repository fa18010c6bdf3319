// The fixture of the board tests: a game application constructed without Init in a temporary
// per-user folder, the board's button images as sized memory images, a small string table, a
// current profile and the manual clock; boards made in a chosen mode and deleted by the fixture.
#pragma once
#include "framework/MemoryImage.h"
#include "game/Board.h"
#include "game/VoveApp.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/AppTestKit.h"

#include <memory>
#include <vector>

class PlayerInfo;

namespace TarvonTest
{

class BoardTest : public AppTest
{
protected:
	BoardTest();
	~BoardTest() override;

	VoveApp& A() { return *mApp; }
	// A new board in theMode, owned by the fixture; the previous one is deleted first.
	Board& MakeBoard(int theMode = GAME_MODE_ADVENTURE);
	void DeleteBoard();
	// Gives the application an initialised effect system of its own.
	void StartEffectSystem();

	std::unique_ptr<VoveApp> mApp;
	Board* mBoard = nullptr;
	PlayerInfo* mPlayer = nullptr;

private:
	ScopedSwaps mImages;
};

} // namespace TarvonTest
