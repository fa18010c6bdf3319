// The scripted sequences' least form: the start of a level intro and its step.
#include "game/CutScene.h"

#include "game/Board.h"
#include "game/VoveApp.h"

// NOTE: still missing: the intro itself. The intro mode goes straight to a new adventure level,
// which deletes the board of this cut scene (at the end of the frame).
void CutScene::StartLevelIntro()
{
	if (gVoveApp != nullptr && gVoveApp->gameMode == GAME_MODE_INTRO)
		gVoveApp->PreNewGame(GAME_MODE_ADVENTURE, false);
}

// NOTE: least form. The intro mode's immediate step starts adventure level 1 (removing this
// cut scene's board at the end of the frame); every other intro ends at its first step.
void CutScene::Update()
{
	if (gVoveApp == nullptr || gVoveApp->gameScene != APP_SCENE_LEVEL_INTRO)
		return;
	if (gVoveApp->gameMode == GAME_MODE_INTRO)
	{
		sceneTime += 10;
		gVoveApp->PreNewGame(GAME_MODE_ADVENTURE, false);
		return;
	}
	gVoveApp->StartPlaying();
}
