// The two presentation modes played on a board: the tour (mode 71), in which Revid Zuzo talks
// over sample boards, and the intro mode (mode 72), which ends by starting the adventure.
#include "game/CutScene.h"

#include "game/Board.h"
#include "game/VoveApp.h"

bool CutScene::ShouldRunUpsellBoard() { return false; }
void CutScene::ClearUpsellBoard() {}
Ririra* CutScene::AddUpsellRirira(RiriraType, int, int) { return nullptr; }
void CutScene::LoadIntroBoard() {}
void CutScene::LoadUpsellBoardPool() {}
void CutScene::LoadUpsellBoardFog() {}
void CutScene::LoadUpsellBoardRoof() {}
void CutScene::LoadUpsellChallengeScreen() {}
void CutScene::UpdateUpsell() {}
void CutScene::DrawUpsell(Vorla::Graphics*) {}
void CutScene::UpdateIntro() {}
void CutScene::DrawIntro(Vorla::Graphics*) {}
void CutScene::SimulateSampleBoard() {}
void CutScene::PlayUnmutedSample(int64_t) {}
