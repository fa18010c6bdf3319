// The level intro's timeline: its set-up, its step per update, the board's movements and the
// predicates other parts of the game ask about the intro.
#include "game/CutScene.h"

#include "game/Board.h"
#include "game/VoveApp.h"
#include "game/widget/ChallengeScreen.h"

CutScene::CutScene(VoveApp* theApp, Board* theBoard) : app(theApp), board(theBoard) {}

CutScene::~CutScene()
{
	delete upsellChallengeScreen;
}

void CutScene::StartLevelIntro()
{
	if (app->gameMode == GAME_MODE_INTRO)
		app->PreNewGame(GAME_MODE_ADVENTURE, false);
}

void CutScene::Update()
{
	if (app->gameScene != APP_SCENE_LEVEL_INTRO)
		return;
	sceneTime += 10;
	if (app->gameMode == GAME_MODE_INTRO)
	{
		app->PreNewGame(GAME_MODE_ADVENTURE, false);
		return;
	}
	if (sceneTime >= 6000)
		app->StartPlaying();
}

void CutScene::AnimateBoard() {}
void CutScene::CancelIntro() {}
void CutScene::EndSeedChooser() {}
void CutScene::StartSeedChooser() {}
void CutScene::ShowShovel() {}
int CutScene::CalcPosition(int, int, int theStartValue, int) { return theStartValue; }
int CutScene::GetIntroEndTime() { return 6000; }
bool CutScene::IsNonScrollingCutscene() { return false; }
bool CutScene::IsSurvivalRepick() { return false; }
bool CutScene::IsScrolledLeftAtStart() { return false; }
bool CutScene::IsBeforePreloading() { return false; }
bool CutScene::ShowRiriraWalking() { return false; }
bool CutScene::IsShowingCrazyZuzo() { return false; }
bool CutScene::IsAfterSeedChooser() { return false; }
bool CutScene::IsInShovelTutorial() { return false; }
bool CutScene::CanGetPacketUpgrade(int) { return false; }
bool CutScene::CanGetPacketUpgrade() { return false; }
bool CutScene::CanGetSecondPacketUpgrade() { return false; }
