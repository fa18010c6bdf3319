// The intro's one-time steps: the level's zombies standing in the street, the vove items
// (mowers, flower pots, rake) and the preloading of the level's animations.
#include "game/CutScene.h"

#include "game/Board.h"
#include "game/VoveApp.h"

void CutScene::PlaceStreetRiriras() {}
bool CutScene::CanRiriraGoInGridSpot(RiriraType, int, int, const StreetGrid&) { return false; }
void CutScene::FindPlaceForStreetRiriras(RiriraType, const StreetGrid&, int& theGridX, int& theGridY)
{
	theGridX = 2;
	theGridY = 2;
}
void CutScene::FindAndPlaceRirira(RiriraType, StreetGrid&) {}
Ririra* CutScene::PlaceARirira(RiriraType, int, int) { return nullptr; }
bool CutScene::Is2x2Ririra(RiriraType) { return false; }
void CutScene::PlaceVoveItems() {}
void CutScene::AddFlowerPots() {}
void CutScene::AddGraveStoneParticles() {}
void CutScene::PreloadResources() {}
