// The scripted sequences' least form: the start of a level intro and its step.
#include "game/CutScene.h"

#include "game/Board.h"
#include "game/VoveApp.h"

namespace
{

constexpr int32_t kBareIntroEnd = 6000;

} // namespace

// NOTE: still missing: the intro itself. The intro mode goes straight to a new adventure level,
// which deletes the board of this cut scene (at the end of the frame).
void CutScene::StartLevelIntro()
{
	if (gVoveApp != nullptr && gVoveApp->gameMode == GAME_MODE_INTRO)
		gVoveApp->PreNewGame(GAME_MODE_ADVENTURE, false);
}

// NOTE: least form. The intro mode's immediate step starts adventure level 1 (removing this
// cut scene's board at the end of the frame). Every other intro runs its clock and ends where an
// intro without any of its parts (no Revid Zuzo, no seed choice, no sod, mowers, graves, fog or
// boss) ends, 6000 after it began.
void CutScene::Update()
{
	if (gVoveApp == nullptr || gVoveApp->gameScene != APP_SCENE_LEVEL_INTRO)
		return;
	sceneTime += 10;
	if (gVoveApp->gameMode == GAME_MODE_INTRO)
	{
		gVoveApp->PreNewGame(GAME_MODE_ADVENTURE, false);
		return;
	}
	if (sceneTime >= kBareIntroEnd)
		gVoveApp->StartPlaying();
}
