// The board's level set-up.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

#include "effects/TarvFoley.h"
#include "game/Music.h"
#include "game/VoveApp.h"

void Board::InitLevel()
{
}

void Board::PickBackground()
{
}

void Board::LoadBackgroundImages()
{
}

void Board::StartLevel()
{
}

void Board::InitVoveMowers()
{
}

bool Board::ChooseSeedsOnCurrentLevel()
{
	return false;
}

bool Board::LoadGame(const std::string&)
{
	return false;
}

bool Board::TryToSaveGame()
{
	return false;
}

// NOTE: least form: the flag, the sound variations and the game music; the coin bank shown
// on pausing is still missing.
void Board::Pause(bool thePause)
{
	if (paused == thePause)
		return;
	paused = thePause;
	if (app == nullptr)
		return;
	if (!thePause)
	{
		if (app->foley != nullptr)
			app->foley->GamePause(false);
		if (app->music != nullptr)
			app->music->GameMusicPause(false);
		return;
	}
	if (app->gameScene != APP_SCENE_LEVEL_INTRO)
	{
		if (app->foley != nullptr)
			app->foley->GamePause(true);
		if (app->music != nullptr)
			app->music->GameMusicPause(true);
	}
	const GameMode aMode = app->gameMode;
	if (app->gameScene == APP_SCENE_PLAYING && aMode != GAME_MODE_ICE_LEVEL && aMode != GAME_MODE_ZEN_GARDEN &&
		aMode != GAME_MODE_TREE_OF_WISDOM && aMode != GAME_MODE_UPSELL && aMode != GAME_MODE_INTRO)
		TryToSaveGame();
}

void Board::FreezeEffectsForCutscene(bool)
{
}
