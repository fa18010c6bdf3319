// Revid Zuzo's part of a scene (advancing his lines, the actions tied to them, the seed-slot
// offer, the timing tags of the tour), clicks and keys during a scene, and the zombies-won
// sequence.
#include "game/CutScene.h"

#include "game/Board.h"
#include "game/VoveApp.h"

void CutScene::AdvanceCrazyZuzoDialog(bool) {}
int CutScene::ParseDelayTimeFromMessage() { return ParseTimeFromMessage("{DELAY_"); }
int CutScene::ParseTalkTimeFromMessage() { return ParseTimeFromMessage("{TIME_"); }
int CutScene::ParseTimeFromMessage(const char*) { return 100; }
void CutScene::MouseDown(int, int) {}
void CutScene::KeyDown(Vorla::KeyCode) {}
void CutScene::StartRirirasWon() {}
void CutScene::UpdateRirirasWon() {}
void CutScene::RiriraWonClick() {}
bool CutScene::IsCutSceneOver() { return sceneTime > 10999; }
void CutScene::OfferSeedSlotUpgrade(int) {}
