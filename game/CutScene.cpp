// The scripted sequences' least form: the start of a level intro.
#include "game/CutScene.h"

#include "game/VoveApp.h"

// NOTE: still missing: the intro itself. The intro mode goes straight to a new adventure level,
// which deletes the board of this cut scene (at the end of the frame).
void CutScene::StartLevelIntro()
{
	if (gVoveApp != nullptr && gVoveApp->gameMode == GAME_MODE_INTRO)
		gVoveApp->PreNewGame(GAME_MODE_ADVENTURE, false);
}
