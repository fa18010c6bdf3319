// The zen garden of the application: the garden clock, the spots of the three gardens, potted
// plants and their needs, the care tools, the garden screens and input, and the snail.
// The clock, spots and potted plants live in ZenGarden.cpp, the plants' care in ZenGardenCare.cpp,
// the screens, input and lesson in ZenGardenScreen.cpp and the snail in ZenGardenSnail.cpp.
#pragma once

#include "game/CursorObject.h"
#include "game/Plant.h"
#include "game/system/StoreItem.h"

#include <cstdint>
#include <string>
#include <vector>

class Board;
class Reanimation;
class GridItem;
class VoveApp;
struct HitResult;
struct PottedPlant;

namespace Vorla
{
class Graphics;
}

// The garden shown on a zen-garden board.
enum GardenType : int32_t
{
	GARDEN_MAIN = 0,
	GARDEN_MUSHROOM = 1,
	// A place a potted plant can be in, not a garden of its own.
	GARDEN_WHEELBARROW = 2,
	GARDEN_AQUARIUM = 3,
};

// One spot of a garden: the top left of its box (80 by 85, bounds included) and its place.
struct SpecialGridPlacement
{
	int32_t pixelX;
	int32_t pixelY;
	int32_t gridX;
	int32_t gridY;
};

// The age of a garden plant that has grown up.
constexpr int kFullGrown = 3;

class ZenGarden
{
public:
	VoveApp* app = nullptr;
	// The board the garden is shown on; cleared by Board::DisposeBoard.
	Board* board = nullptr;
	GardenType gardenType = GARDEN_MAIN;
	// Resource groups loaded for the open garden; released when the garden changes.
	std::vector<std::string> trackedGroups;
	// Wall-clock seconds since 1970 at the last clock reading.
	int64_t currentTime = 0;
	// Second, minute, hour, day of month, month, year since 1900, day of week, day of year,
	// daylight-saving flag of currentTime.
	int32_t currentCalendar[9] = {};

	ZenGarden();
	~ZenGarden();
	ZenGarden(const ZenGarden&) = delete;
	ZenGarden& operator=(const ZenGarden&) = delete;

	// ---- clock, spots and potted plants ----
	void ZenGardenStart();
	const SpecialGridPlacement* GetSpecialGridPlacements(int& theCount);
	int PixelToGridX(int theX, int theY);
	int PixelToGridY(int theX, int theY);
	int GridToPixelX(int theGridX, int theGridY);
	int GridToPixelY(int theGridX, int theGridY);
	void FindOpenZenGardenSpot(int& theGridX, int& theGridY);
	void AddPottedPlant(PottedPlant* thePottedPlant);
	Plant* PlacePottedPlant(int thePottedPlantIndex);
	PottedPlant* PottedPlantFromIndex(int thePottedPlantIndex);
	void MovePlant(Plant* thePlant, int theGridX, int theGridY);
	void RemovePottedPlant(Plant* thePlant);
	bool IsZenGardenFull(bool theIncludeDroppedPresents);
	bool CanDropPottedPlantLoot();
	bool CanDropChocolate();
	bool HasPurchasedStinky();
	SeedType PickRandomSeedType();
	void DrawPottedPlant(Vorla::Graphics* g, float theX, float theY, PottedPlant* thePottedPlant, float theScale,
		bool theDrawPot);
	void DrawPottedPlantIcon(Vorla::Graphics* g, float theX, float theY, PottedPlant* thePottedPlant);
	static float PlantPottedDrawHeightOffset(SeedType theSeedType, float theScale);
	float ZenPlantOffsetX(PottedPlant* thePottedPlant);
	void DrawBackdrop(Vorla::Graphics* g);

	// ---- plant needs, care tools and production ----
	// 0 none, 1 water, 2 fertilizer, 3 bug spray, 4 phonograph.
	int GetPlantsNeed(PottedPlant* thePottedPlant);
	bool PlantShouldRefreshNeed(PottedPlant* thePottedPlant);
	bool WasPlantNeedFulfilledToday(PottedPlant* thePottedPlant);
	bool WasPlantFertilizedInLastHour(PottedPlant* thePottedPlant);
	bool PlantHighOnChocolate(PottedPlant* thePottedPlant);
	void RefreshPlantNeeds(PottedPlant* thePottedPlant);
	// Re-reads the clock and refreshes the daily needs of the potted plants.
	void UpdatePlantNeeds();
	bool PlantsNeedWater();
	int CountPlantsNeedingFertilizer();
	bool AllPlantsHaveBeenFertilized();
	bool PlantCanBeWatered(Plant* thePlant);
	bool PlantCanHaveChocolate(Plant* thePlant);
	void UpdatePlantEffectState(Plant* thePlant);
	void AddHappyEffect(Plant* thePlant);
	void RemoveHappyEffect(Plant* thePlant);
	void PlantWatered(Plant* thePlant);
	void PlantFertilized(Plant* thePlant);
	void PlantFulfillNeed(Plant* thePlant);
	void FeedChocolateToPlant(Plant* thePlant);
	void MouseDownWithFeedingTool(int theX, int theY, CursorType theCursorType);
	void DoFeedingTool(int theX, int theY, int theToolState);
	void ZenToolUpdate(GridItem* theZenTool);
	void PottedPlantUpdate(Plant* thePlant);
	void PlantUpdateProduction(Plant* thePlant);
	void PlantSetLaunchCounter(Plant* thePlant);
	int PlantGetMinutesSinceHappy(Plant* thePlant);
	void SetPlantAnimSpeed(Plant* thePlant);
	void ResetPlantTimers(PottedPlant* thePottedPlant);
	void DrawPlantOverlay(Vorla::Graphics* g, Plant* thePlant);

	// ---- garden screens, input and tutorial ----
	void ZenGardenInitLevel();
	void ZenGardenUpdate();
	void GotoNextGarden();
	void LeaveGarden();
	void OpenStore();
	// Answers whether the click was taken before the board.
	bool MouseDownZenGarden(int theX, int theY, int theClickCount, HitResult* theHitResult);
	void MouseDownWithTool(int theX, int theY, CursorType theCursorType);
	void MouseDownWithFullWheelBarrow(int theX, int theY);
	void MouseDownWithEmptyWheelBarrow(Plant* thePlant);
	PottedPlant* GetPottedPlantInWheelbarrow();
	void MouseDownWithMoneySign(Plant* thePlant);
	int GetPlantSellPrice(Plant* thePlant);
	// Starts the zen-garden tutorial on a zen-garden board just made.
	void SetupForZenTutorial();
	void AdvanceCrazyZuzoDialog();
	void ShowTutorialArrowOnWateringCan();

	// ---- the snail ----
	void AddStinky();
	void StinkyUpdate(GridItem* theStinky);
	void StinkyPickGoal(GridItem* theStinky);
	void StinkyWakeUp(GridItem* theStinky);
	void StinkyStartFallingAsleep(GridItem* theStinky);
	void StinkyFinishFallingAsleep(GridItem* theStinky, int theBlendTime);
	void UpdateStinkyMotionTrail(GridItem* theStinky, bool theStinkyHighOnChocolate);
	void StinkyAnimRateUpdate(GridItem* theStinky);
	GridItem* GetStinky();
	bool IsStinkySleeping();
	bool IsStinkyHighOnChocolate();
	bool ShouldStinkyBeAwake();
	void WakeStinky();
	void ResetStinkyTimers();

private:
	// Reads now and its calendar through the application's demo-aware clock.
	void ReadClock();
	// Whether theTime falls on the current day (or later) by the same clock.
	bool IsTimeToday(int64_t theTime);
	// Takes one of a consumable (StoreItem entry held as 1000 + count) while any is left.
	void UseConsumable(int theStoreItem);
	// ---- garden screens (ZenGardenScreen.cpp) ----
	void UpdateIdleFade();
	GardenType NextGardenOf(GardenType theGarden);
	void RemovePottedPlantRecord(int theIndex);
	std::string SellText(Plant* thePlant, int thePrice);
	void AddTutorialMarigolds();
	// ---- the snail (ZenGardenSnail.cpp) ----
	// Stamps the snail's wake time with now (1 stands in for 0).
	void StampStinkyWakeTime();
	// Plays theLayer on the snail once and holds it, or loops it.
	void PlayStinky(GridItem* theStinky, const char* theLayer, bool isLooping, int theBlendTime);
	// The snail's Zs on its shell, or null.
	Reanimation* GetStinkySleepZs(GridItem* theStinky);
	void PlaceStinkyReanim(GridItem* theStinky);
	bool StinkyPickCoinGoal(GridItem* theStinky);
	void StinkyPickSpotGoal(GridItem* theStinky);
	void StinkyMove(GridItem* theStinky, bool isHigh);
	// Steps 2 to 5 of the snail's update; true when the update stops there.
	bool StinkyUpdateSleep(GridItem* theStinky, bool isAwake);
};
