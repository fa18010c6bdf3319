// The board: the play field of one level, a full-screen widget that listens to its own buttons.
// NOTE: least form. Still missing: the pools of plants, zombies, projectiles, coins, mowers and
// grid items, the vove geometry, the update loop, drawing, input, the seed bank, level set-up,
// waves and saved levels; only what the application object and the music sequencer call is here.
#pragma once
#include "framework/ButtonListener.h"
#include "framework/Widget.h"
#include "effects/DataArray.h"
#include "game/Ririra.h"

#include <cstdint>
#include <string>

class Challenge;
class CutScene;
class VoveApp;

class Board : public Vorla::Widget, public Vorla::ButtonListener
{
public:
	VoveApp* app = nullptr;
	// The adventure level (1-based) or the level number of the mode.
	int32_t level = 1;
	// Set by the level-end sequence; the application routes the player on at its next update.
	bool levelComplete = false;
	// The level's scripted sequences and mode rules, owned by the board.
	CutScene* cutScene = nullptr;
	Challenge* challenge = nullptr;
	// StageBackground: 0 day, 1 night, 2 pool, 3 fog, 4 roof, 5 night roof, 6 mushroom garden,
	// 7 zen garden, 8 aquarium, 9 tree of wisdom.
	int32_t background = 0;
	bool paused = false;
	DataArray<Ririra> zombies;

	explicit Board(VoveApp* theApp);
	~Board() override;
	Board(const Board&) = delete;
	Board& operator=(const Board&) = delete;

	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;
	void ButtonDownTick(int theId) override;
	void ButtonMouseEnter(int theId) override;
	void ButtonMouseLeave(int theId) override;
	void ButtonMouseMove(int theId, int theX, int theY) override;

	// Saves the level in progress; true when it was written.
	bool TryToSaveGame();
	void ResetFPSStats();
	// Frees the objects that died since the last update.
	void ProcessDeleteQueue();
	bool IsFinalSurvivalStage();
	void InitSurvivalStage();
	void InitLevel();
	void StartLevel();
	void DisposeBoard();
	// Reads a saved level into this fresh board; false when the file is missing or bad.
	bool LoadGame(const std::string& theFileName);

	bool StageHas6Rows() const { return background == 2 || background == 3; }
	bool StageHasPool() const { return background == 2 || background == 3; }
	bool StageHasRoof() const { return background == 4 || background == 5; }
	bool StageIsNight() const { return background == 1 || background == 3 || background == 5 || background == 6; }
	// Live zombies that have their head, are neither dead nor dying, not hypnotised and on
	// the board.
	int CountRirirasOnScreen();
};
