// The zen garden's members.
// NOTE: least forms throughout. Still missing: the garden clock, the spot tables, potted plants
// and their needs, the care tools, the garden screens and input, the tutorial and the snail.
// Every body below gives the neutral answer: nothing done, false, 0, null or -1 ("no spot").
#include "game/ZenGarden.h"

#include "game/Board.h"
#include "game/GridItem.h"
#include "game/system/PlayerInfo.h"

ZenGarden::ZenGarden() = default;

ZenGarden::~ZenGarden() = default;

// ---- clock, spots and potted plants ----

void ZenGarden::ZenGardenStart() {}

const SpecialGridPlacement* ZenGarden::GetSpecialGridPlacements(int& theCount)
{
	theCount = 0;
	return nullptr;
}

int ZenGarden::PixelToGridX(int, int) { return -1; }
int ZenGarden::PixelToGridY(int, int) { return -1; }
// NOTE: least form; answers 0 until the spot tables land.
int ZenGarden::GridToPixelX(int, int) { return 0; }
int ZenGarden::GridToPixelY(int, int) { return 0; }

void ZenGarden::FindOpenZenGardenSpot(int& theGridX, int& theGridY)
{
	theGridX = -1;
	theGridY = -1;
}

void ZenGarden::AddPottedPlant(PottedPlant*) {}
Plant* ZenGarden::PlacePottedPlant(int) { return nullptr; }
PottedPlant* ZenGarden::PottedPlantFromIndex(int) { return nullptr; }
void ZenGarden::MovePlant(Plant*, int, int) {}
void ZenGarden::RemovePottedPlant(Plant*) {}

// NOTE: least form; a garden that cannot take plants yet counts as full, so nothing is added.
bool ZenGarden::IsZenGardenFull(bool) { return true; }
// NOTE: least forms; zombies drop no garden presents until the garden's plants land.
bool ZenGarden::CanDropPottedPlantLoot() { return false; }
bool ZenGarden::CanDropChocolate() { return false; }
bool ZenGarden::HasPurchasedStinky() { return false; }
// NOTE: least form; draws nothing and answers the first seed.
SeedType ZenGarden::PickRandomSeedType() { return PEASHOOTER; }

void ZenGarden::DrawPottedPlant(Vorla::Graphics*, float, float, PottedPlant*, float, bool) {}
void ZenGarden::DrawPottedPlantIcon(Vorla::Graphics*, float, float, PottedPlant*) {}
// NOTE: least forms; the pots' own offsets come with the garden grid.
float ZenGarden::PlantPottedDrawHeightOffset(SeedType, float) { return 0.0f; }
float ZenGarden::ZenPlantOffsetX(PottedPlant*) { return 0.0f; }
void ZenGarden::DrawBackdrop(Vorla::Graphics*) {}

// ---- plant needs, care tools and production ----

int ZenGarden::GetPlantsNeed(PottedPlant*) { return 0; }
bool ZenGarden::PlantShouldRefreshNeed(PottedPlant*) { return false; }
bool ZenGarden::WasPlantNeedFulfilledToday(PottedPlant*) { return false; }
bool ZenGarden::WasPlantFertilizedInLastHour(PottedPlant*) { return false; }
bool ZenGarden::PlantHighOnChocolate(PottedPlant*) { return false; }
void ZenGarden::RefreshPlantNeeds(PottedPlant*) {}
void ZenGarden::UpdatePlantNeeds() {}
bool ZenGarden::PlantsNeedWater() { return false; }
int ZenGarden::CountPlantsNeedingFertilizer() { return 0; }
bool ZenGarden::AllPlantsHaveBeenFertilized() { return false; }
bool ZenGarden::PlantCanBeWatered(Plant*) { return false; }
bool ZenGarden::PlantCanHaveChocolate(Plant*) { return false; }
void ZenGarden::UpdatePlantEffectState(Plant*) {}
void ZenGarden::AddHappyEffect(Plant*) {}
void ZenGarden::RemoveHappyEffect(Plant*) {}
void ZenGarden::PlantWatered(Plant*) {}
void ZenGarden::PlantFertilized(Plant*) {}
void ZenGarden::PlantFulfillNeed(Plant*) {}
void ZenGarden::FeedChocolateToPlant(Plant*) {}
void ZenGarden::MouseDownWithFeedingTool(int, int, CursorType) {}
void ZenGarden::DoFeedingTool(int, int, int) {}
void ZenGarden::ZenToolUpdate(GridItem*) {}
void ZenGarden::PottedPlantUpdate(Plant*) {}
void ZenGarden::PlantUpdateProduction(Plant*) {}
void ZenGarden::PlantSetLaunchCounter(Plant*) {}
int ZenGarden::PlantGetMinutesSinceHappy(Plant*) { return 0; }
void ZenGarden::SetPlantAnimSpeed(Plant*) {}
void ZenGarden::ResetPlantTimers(PottedPlant*) {}
void ZenGarden::DrawPlantOverlay(Vorla::Graphics*, Plant*) {}

// ---- garden screens, input and tutorial ----

void ZenGarden::ZenGardenInitLevel() {}
void ZenGarden::ZenGardenUpdate() {}
void ZenGarden::GotoNextGarden() {}
void ZenGarden::LeaveGarden() {}
void ZenGarden::OpenStore() {}
bool ZenGarden::MouseDownZenGarden(int, int, int, HitResult*) { return false; }
void ZenGarden::MouseDownWithTool(int, int, CursorType) {}
void ZenGarden::MouseDownWithFullWheelBarrow(int, int) {}
void ZenGarden::MouseDownWithEmptyWheelBarrow(Plant*) {}
PottedPlant* ZenGarden::GetPottedPlantInWheelbarrow() { return nullptr; }
void ZenGarden::MouseDownWithMoneySign(Plant*) {}
int ZenGarden::GetPlantSellPrice(Plant*) { return 0; }
void ZenGarden::SetupForZenTutorial() {}
void ZenGarden::AdvanceCrazyZuzoDialog() {}
void ZenGarden::ShowTutorialArrowOnWateringCan() {}

// ---- the snail ----

void ZenGarden::AddStinky() {}
void ZenGarden::StinkyUpdate(GridItem*) {}
void ZenGarden::StinkyPickGoal(GridItem*) {}
void ZenGarden::StinkyWakeUp(GridItem*) {}
void ZenGarden::StinkyStartFallingAsleep(GridItem*) {}
void ZenGarden::StinkyFinishFallingAsleep(GridItem*, int) {}
void ZenGarden::UpdateStinkyMotionTrail(GridItem*, bool) {}
void ZenGarden::StinkyAnimRateUpdate(GridItem*) {}
GridItem* ZenGarden::GetStinky() { return nullptr; }
bool ZenGarden::IsStinkySleeping() { return false; }
bool ZenGarden::IsStinkyHighOnChocolate() { return false; }
bool ZenGarden::ShouldStinkyBeAwake() { return false; }
void ZenGarden::WakeStinky() {}
void ZenGarden::ResetStinkyTimers() {}
