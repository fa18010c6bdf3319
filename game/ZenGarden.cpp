// The zen garden's clock, the spots of its three gardens, the potted plants kept in the profile
// (adding, placing on the open garden's board, moving, removing), the capacity tests, the reward
// plant and the drawing of potted plants away from their garden. The care is ZenGardenCare.cpp,
// the screens ZenGardenScreen.cpp and the snail ZenGardenSnail.cpp.
#include "game/ZenGarden.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvDebug.h"
#include "effects/TarvParticle.h"
#include "framework/Graphics.h"
#include "framework/MTRand.h"
#include "framework/ResourceManager.h"
#include "framework/platform/Clock.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"

#include <ctime>
#include <iterator>

namespace
{

constexpr int kMainGardenColumns = 8;
constexpr int kMainGardenRows = 4;
// 8 columns by 4 rows give 32 spots. The number sizes the pick array in FindOpenZenGardenSpot, is
// the limit in IsZenGardenFull and must match the greenhouse table, which the static_assert below
// enforces.
constexpr int kMainGardenSpots = kMainGardenColumns * kMainGardenRows;
constexpr int kSpotWidth = 80;
constexpr int kSpotHeight = 85;

// The field order is fixed: IsTimeToday reads index 5 as the year and index 7 as the day of the
// year. The array reference makes an array of another size a compile error.
void CalendarOf(const struct tm& theDate, int32_t (&theCalendar)[9])
{
	const int32_t aFields[9] = { theDate.tm_sec, theDate.tm_min, theDate.tm_hour, theDate.tm_mday, theDate.tm_mon,
		theDate.tm_year, theDate.tm_wday, theDate.tm_yday, theDate.tm_isdst };
	std::copy(std::begin(aFields), std::end(aFields), theCalendar);
}

// Looks through the records in the profile, not the plants on a board, so it answers the same
// while another garden or no garden is open. Records of the other gardens are skipped, because
// they reuse the same column and row numbers.
bool IsMainGardenSpotTaken(const PlayerInfo* thePlayer, int theGridX, int theGridY)
{
	for (int i = 0; i < thePlayer->numPottedPlants; i++)
	{
		const PottedPlant& aRecord = thePlayer->pottedPlants[i];
		if (aRecord.whichGarden == GARDEN_MAIN && aRecord.gridX == theGridX && aRecord.gridY == theGridY)
			return true;
	}
	return false;
}

// The free main-garden spots, by column then row; with theKeepClearOfZuzo only those he leaves free.
int CollectOpenSpots(const PlayerInfo* thePlayer, bool theKeepClearOfZuzo, TarvWeightedGridArray* theSpots)
{
	int aCount = 0;
	for (int x = 0; x < kMainGardenColumns; x++)
	{
		for (int y = 0; y < kMainGardenRows; y++)
		{
			// The limit leaves columns 2 to 7 and rows 1 to 3, which is 18 of the 32 spots.
			if (theKeepClearOfZuzo && (x < 2 || y < 1))
				continue;
			if (IsMainGardenSpotTaken(thePlayer, x, y))
				continue;
			// Each spot gets weight 1, so the weighted pick favours none of them. At most one
			// entry is written per spot, so theSpots needs room for kMainGardenSpots entries.
			theSpots[aCount++] = { x, y, 1 };
		}
	}
	return aCount;
}

// Counts the plant presents still lying on the board, which IsZenGardenFull adds to the plants
// already owned. Without a board the count is 0, so the capacity test also works outside a level.
int CountPresentsOnBoard(Board* theBoard)
{
	if (theBoard == nullptr)
		return 0;
	int aCount = 0;
	for (Coin& aCoin : theBoard->coins)
	{
		if (!aCoin.dead && (aCoin.coinType == COIN_PRESENT_PLANT || aCoin.coinType == COIN_AWARD_PRESENT))
			aCount++;
	}
	return aCount;
}

} // namespace

// The spot tables: {x, y, spot column, spot row}; each spot's box is 80 by 85 from (x, y).
const SpecialGridPlacement gGreenhouseGridPlacement[] = {
	{ 73, 73, 0, 0 }, { 155, 71, 1, 0 }, { 239, 68, 2, 0 }, { 321, 73, 3, 0 }, { 406, 71, 4, 0 },
	{ 484, 67, 5, 0 }, { 566, 70, 6, 0 }, { 648, 72, 7, 0 },
	{ 67, 168, 0, 1 }, { 150, 165, 1, 1 }, { 232, 170, 2, 1 }, { 314, 175, 3, 1 }, { 416, 173, 4, 1 },
	{ 497, 170, 5, 1 }, { 578, 164, 6, 1 }, { 660, 168, 7, 1 },
	{ 41, 268, 0, 2 }, { 130, 266, 1, 2 }, { 219, 260, 2, 2 }, { 310, 266, 3, 2 }, { 416, 267, 4, 2 },
	{ 504, 261, 5, 2 }, { 594, 265, 6, 2 }, { 684, 269, 7, 2 },
	{ 37, 371, 0, 3 }, { 124, 369, 1, 3 }, { 211, 368, 2, 3 }, { 302, 369, 3, 3 }, { 425, 375, 4, 3 },
	{ 512, 368, 5, 3 }, { 602, 365, 6, 3 }, { 691, 368, 7, 3 },
};
// The mushroom garden and the aquarium have scattered spots, so the place is just a running column
// in row 0. Rows and columns there say nothing about which spots are neighbours on screen.
const SpecialGridPlacement gMushroomGridPlacement[] = {
	{ 110, 441, 0, 0 }, { 237, 360, 1, 0 }, { 298, 458, 2, 0 }, { 355, 296, 3, 0 },
	{ 387, 203, 4, 0 }, { 460, 385, 5, 0 }, { 486, 478, 6, 0 }, { 552, 283, 7, 0 },
};
const SpecialGridPlacement gAquariumGridPlacement[] = {
	{ 113, 185, 0, 0 }, { 306, 120, 1, 0 }, { 356, 270, 2, 0 }, { 622, 120, 3, 0 },
	{ 669, 270, 4, 0 }, { 122, 355, 5, 0 }, { 365, 458, 6, 0 }, { 504, 417, 7, 0 },
};
static_assert(std::size(gGreenhouseGridPlacement) == kMainGardenSpots);

// NOTE: made on the loading thread, so it reads the process clock directly; every user of the
// clock reads it again (ReadClock) before deciding anything.
ZenGarden::ZenGarden() : app(gVoveApp)
{
	currentTime = Vorla::ClockGetWallSeconds();
	struct tm aDate = {};
	const time_t aTime = static_cast<time_t>(currentTime);
	// Without an application the system's local time is used directly. If neither conversion
	// succeeds, the calendar keeps its zeros from the class definition.
	const bool isDated = app != nullptr ? app->GetLocalDate(currentTime, &aDate) : localtime_r(&aTime, &aDate) != nullptr;
	if (isDated)
		CalendarOf(aDate, currentCalendar);
}

// Gives back the resource groups loaded for the open garden. Both the application and its resource
// manager are tested, since either pointer may be null here.
ZenGarden::~ZenGarden()
{
	if (app != nullptr && app->mResourceManager != nullptr)
		app->mResourceManager->ReleaseTrackedResources(trackedGroups);
}

// Takes one reading and derives the calendar from it, so the need rules compare stamps with a
// single moment rather than asking the clock for each plant. If the date can't be worked out, the
// previous calendar stays.
void ZenGarden::ReadClock()
{
	if (app == nullptr)
		return;
	currentTime = app->GetTimeSeconds();
	struct tm aDate = {};
	if (app->GetLocalDate(currentTime, &aDate))
		CalendarOf(aDate, currentCalendar);
}

// Turns the stamp into a local date and compares it with currentCalendar, so ReadClock must have
// run for the answer to mean today. A stamp that has no local date counts as not today.
bool ZenGarden::IsTimeToday(int64_t theTime)
{
	struct tm aDate = {};
	if (app == nullptr || !app->GetLocalDate(theTime, &aDate))
		return false;
	return aDate.tm_year >= currentCalendar[5] && aDate.tm_yday >= currentCalendar[7];
}

// An entry holds the base plus the amount left, so 1003 becomes 1002, while 1000 (none left) and 0
// stay as they are. The caller must pass a valid index into purchases, as it isn't checked.
void ZenGarden::UseConsumable(int theStoreItem)
{
	PlayerInfo* aPlayer = app != nullptr ? app->playerInfo : nullptr;
	if (aPlayer != nullptr && aPlayer->purchases[theStoreItem] > kConsumableBase)
		aPlayer->purchases[theStoreItem]--;
}

// ---- clock, spots and potted plants ----

void ZenGarden::ZenGardenStart() {}

// The table is chosen by the background of the application's current board, not by gardenType. On
// any other background the answer is null with a count of 0, so the searches below run no steps
// and the conversions return -1.
const SpecialGridPlacement* ZenGarden::GetSpecialGridPlacements(int& theCount)
{
	theCount = 0;
	Board* aBoard = app != nullptr ? app->board : nullptr;
	if (aBoard == nullptr)
		return nullptr;
	switch (aBoard->background)
	{
	case BACKGROUND_MUSHROOM_GARDEN:
		theCount = static_cast<int>(std::size(gMushroomGridPlacement));
		return gMushroomGridPlacement;
	case BACKGROUND_ZEN_GARDEN:
		theCount = static_cast<int>(std::size(gGreenhouseGridPlacement));
		return gGreenhouseGridPlacement;
	case BACKGROUND_AQUARIUM:
		theCount = static_cast<int>(std::size(gAquariumGridPlacement));
		return gAquariumGridPlacement;
	default:
		return nullptr;
	}
}

namespace
{

// The first spot of the table whose box holds the point, or null.
const SpecialGridPlacement* FindSpotAt(const SpecialGridPlacement* theSpots, int theCount, int theX, int theY)
{
	for (int i = 0; i < theCount; i++)
	{
		const SpecialGridPlacement& aSpot = theSpots[i];
		// Both edges belong to the box: the first greenhouse spot takes x from 73 to 153, and the
		// next one starts at 155.
		if (theX >= aSpot.pixelX && theX <= aSpot.pixelX + kSpotWidth && theY >= aSpot.pixelY &&
			theY <= aSpot.pixelY + kSpotHeight)
			return &aSpot;
	}
	return nullptr;
}

const SpecialGridPlacement* FindSpot(const SpecialGridPlacement* theSpots, int theCount, int theGridX, int theGridY)
{
	for (int i = 0; i < theCount; i++)
	{
		if (theSpots[i].gridX == theGridX && theSpots[i].gridY == theGridY)
			return &theSpots[i];
	}
	return nullptr;
}

} // namespace

// The spots follow no regular grid, so the column depends on both coordinates. PixelToGridY makes
// the same search, so a pair of calls with one point describes one spot, or gives -1 twice when
// the point lies between spots.
int ZenGarden::PixelToGridX(int theX, int theY)
{
	int aCount = 0;
	const SpecialGridPlacement* aSpots = GetSpecialGridPlacements(aCount);
	const SpecialGridPlacement* aSpot = FindSpotAt(aSpots, aCount, theX, theY);
	return aSpot != nullptr ? aSpot->gridX : -1;
}

int ZenGarden::PixelToGridY(int theX, int theY)
{
	int aCount = 0;
	const SpecialGridPlacement* aSpots = GetSpecialGridPlacements(aCount);
	const SpecialGridPlacement* aSpot = FindSpotAt(aSpots, aCount, theX, theY);
	return aSpot != nullptr ? aSpot->gridY : -1;
}

// The reverse lookup gives the left edge of the spot's box, not its middle. A place that the open
// garden's table lacks gives -1, which callers must not take for a screen position.
int ZenGarden::GridToPixelX(int theGridX, int theGridY)
{
	int aCount = 0;
	const SpecialGridPlacement* aSpots = GetSpecialGridPlacements(aCount);
	const SpecialGridPlacement* aSpot = FindSpot(aSpots, aCount, theGridX, theGridY);
	return aSpot != nullptr ? aSpot->pixelX : -1;
}

int ZenGarden::GridToPixelY(int theGridX, int theGridY)
{
	int aCount = 0;
	const SpecialGridPlacement* aSpots = GetSpecialGridPlacements(aCount);
	const SpecialGridPlacement* aSpot = FindSpot(aSpots, aCount, theGridX, theGridY);
	return aSpot != nullptr ? aSpot->pixelY : -1;
}

// NOTE: when Revid Zuzo's limit leaves no candidate every free spot counts; with none free the
// answer is (-1, -1) and nothing is drawn (a pick over nothing would draw from an empty range).
void ZenGarden::FindOpenZenGardenSpot(int& theGridX, int& theGridY)
{
	// Set before the first return, so that every way out without a pick reports no spot.
	theGridX = -1;
	theGridY = -1;
	PlayerInfo* aPlayer = app != nullptr ? app->playerInfo : nullptr;
	if (aPlayer == nullptr)
		return;
	TarvWeightedGridArray aSpots[kMainGardenSpots];
	// A message index other than -1 means that Zuzo is talking, and then only the spots he leaves
	// free are tried first.
	int aCount = CollectOpenSpots(aPlayer, app->crazyZuzoMessageIndex != -1, aSpots);
	if (aCount == 0)
		aCount = CollectOpenSpots(aPlayer, false, aSpots);
	if (aCount == 0)
		return;
	const TarvWeightedGridArray* aPick = TarvPickFromWeightedGridArray(aSpots, aCount);
	theGridX = aPick->x;
	theGridY = aPick->y;
}

// NOTE: a full list or a main garden without a free spot takes nothing.
void ZenGarden::AddPottedPlant(PottedPlant* thePottedPlant)
{
	PlayerInfo* aPlayer = app != nullptr ? app->playerInfo : nullptr;
	if (aPlayer == nullptr || thePottedPlant == nullptr)
		return;
	if (aPlayer->numPottedPlants >= PlayerInfo::MAX_POTTED_PLANTS)
	{
		TarvTrace("potted plant not added: the list is full");
		return;
	}
	int aGridX = -1, aGridY = -1;
	// The spot is searched before the new record joins the list, so the list it checks holds only
	// plants that already have their places.
	FindOpenZenGardenSpot(aGridX, aGridY);
	if (aGridX < 0)
	{
		TarvTrace("potted plant not added: the main garden is full");
		return;
	}
	const int anIndex = aPlayer->numPottedPlants;
	PottedPlant& aRecord = aPlayer->pottedPlants[anIndex];
	// The caller's plant is copied into the profile and then given its own garden, watering stamp
	// and place. Whatever the caller had in those fields is lost in the copy, and the caller's own
	// record stays unchanged.
	aRecord = *thePottedPlant;
	aRecord.whichGarden = GARDEN_MAIN;
	aRecord.lastWateredTime = 0;
	aRecord.gridX = aGridX;
	aRecord.gridY = aGridY;
	// The count must go up before PlacePottedPlant runs, because PottedPlantFromIndex rejects an
	// index that isn't below it.
	aPlayer->numPottedPlants++;

	// The record is now kept whatever is on screen. A board plant is made only when the main
	// garden is the one being shown; otherwise the addition ends here.
	if (app->gameMode != GAME_MODE_ZEN_GARDEN || board == nullptr || gardenType != GARDEN_MAIN)
		return;
	Plant* aPlant = PlacePottedPlant(anIndex);
	if (aPlant != nullptr && app->GetDialog(VOVE_DIALOG_STORE) == nullptr)
		board->DoPlantingEffects(aGridX, aGridY, aPlant);
}

// Builds the board plants for one record: a pot where the garden uses them, then the plant itself.
// The record is only read here, so the same record can be placed again, as PlantFertilized does
// when a sprout grows.
Plant* ZenGarden::PlacePottedPlant(int thePottedPlantIndex)
{
	PottedPlant* aRecord = PottedPlantFromIndex(thePottedPlantIndex);
	if (aRecord == nullptr || board == nullptr)
		return nullptr;
	const SeedType aRecordType = static_cast<SeedType>(aRecord->seedType);
	// A record of age 0 is shown as a sprout whatever its own type is. The water test and the pot
	// depend on this shown type, not on the type stored in the record.
	const SeedType aShownType = aRecord->plantAge == 0 ? SPROUT : aRecordType;
	const bool isAquatic = Plant::IsAquatic(aShownType);
	// In the main garden each plant has a pot, in the mushroom garden only an aquatic one has, and
	// in the aquarium none has.
	const bool hasPot = aRecord->whichGarden == GARDEN_MAIN || (aRecord->whichGarden == GARDEN_MUSHROOM && isAquatic);

	Plant* aPot = nullptr;
	if (hasPot)
	{
		aPot = board->NewPlant(aRecord->gridX, aRecord->gridY, FLOWER_POT, SEED_NONE);
		if (aPot == nullptr)
			return nullptr;
		aPot->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_PLANT, 0, aPot->y);
		aPot->stateCountdown = 0;
		if (Reanimation* aPotReanim = app->ReanimationTryToGet(aPot->bodyReanimId))
			aPotReanim->SetFramesForLayer(isAquatic ? "anim_waterplants" : "anim_zengarden");
	}

	Plant* aPlant = board->NewPlant(aRecord->gridX, aRecord->gridY, aShownType, SEED_NONE);
	if (aPlant == nullptr)
	{
		// NOTE: a full plant pool places nothing; a pot made alone goes again.
		if (aPot != nullptr)
			aPot->Die();
		return nullptr;
	}
	// The index has to be set before the last two calls below, because both find the record
	// through it. Without it they would not see when the plant was last cared for.
	aPlant->pottedPlantIndex = thePottedPlantIndex;
	// One more than the pot's offset, so the plant is drawn in front of the pot at the same spot.
	aPlant->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_PLANT, 0, aPlant->y + 1);
	aPlant->stateCountdown = 0;
	if (Reanimation* aBody = app->ReanimationTryToGet(aPlant->bodyReanimId))
	{
		// The first match wins: the aquarium pose goes before the flowerless sprout, and a stored
		// variation is applied only if neither fits. A marigold sprout skips the flowerless layer
		// and can still show its variation.
		if (aRecord->whichGarden == GARDEN_AQUARIUM && (aRecordType == TANGLE_KELP || aRecordType == SEA_SHROOM))
			aBody->SetFramesForLayer("anim_idle_aquarium");
		else if (aRecord->plantAge == 0 && aRecordType != MARIGOLD)
			aBody->SetFramesForLayer("anim_idle_noflower");
		else if (aRecord->drawVariation != 0)
			ReanimatorCache::UpdateReanimationForVariation(aBody, static_cast<DrawVariation>(aRecord->drawVariation));
	}
	aPlant->UpdateReanim();
	PlantSetLaunchCounter(aPlant);
	UpdatePlantEffectState(aPlant);
	return aPlant;
}

// NOTE: an index outside the list answers null, so a stale board plant is skipped.
PottedPlant* ZenGarden::PottedPlantFromIndex(int thePottedPlantIndex)
{
	PlayerInfo* aPlayer = app != nullptr ? app->playerInfo : nullptr;
	if (aPlayer == nullptr || thePottedPlantIndex < 0 || thePottedPlantIndex >= aPlayer->numPottedPlants ||
		thePottedPlantIndex >= PlayerInfo::MAX_POTTED_PLANTS)
		return nullptr;
	// The pointer leads into the profile's own array, so what the care methods change through it
	// is changed in the profile directly.
	return &aPlayer->pottedPlants[thePottedPlantIndex];
}

namespace
{

// Moves every emitter of a particle system by (dx, dy).
void MoveParticleSystemBy(TarvParticleSystem* theSystem, float theDeltaX, float theDeltaY)
{
	if (theSystem == nullptr)
		return;
	for (auto* aNode = theSystem->emitters.head; aNode != nullptr; aNode = aNode->next)
	{
		// Emitters are looked up by ID through the holder, and those that no longer exist are
		// skipped. Each one is moved from its own centre, which keeps their distances from one
		// another.
		if (TarvParticleEmitter* anEmitter = theSystem->holder->emitters.DataArrayTryToGet(aNode->value))
			anEmitter->SystemMove(anEmitter->center.x + theDeltaX, anEmitter->center.y + theDeltaY);
	}
}

// Sets the pixel position, the grid place and the render order together, since they must agree.
// The layer offset is 0 for a pot and 1 for its plant, as in PlacePottedPlant.
void SetPlantSpot(Plant* thePlant, int theX, int theY, int theGridX, int theGridY, int theLayerOffset)
{
	thePlant->x = theX;
	thePlant->y = theY;
	thePlant->column = theGridX;
	thePlant->row = theGridY;
	thePlant->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_PLANT, 0, theY + theLayerOffset);
}

} // namespace

void ZenGarden::MovePlant(Plant* thePlant, int theGridX, int theGridY)
{
	if (thePlant == nullptr || board == nullptr || app->gameMode != GAME_MODE_ZEN_GARDEN)
		return;
	const int aNewX = board->GridToPixelX(theGridX, theGridY);
	const int aNewY = board->GridToPixelY(theGridX, theGridY);
	// The distance is taken while the plant still has its old position; the particles are moved by
	// it afterwards.
	const int aDeltaX = aNewX - thePlant->x;
	const int aDeltaY = aNewY - thePlant->y;
	thePlant->SetSleeping(false);
	// The pot is looked up at the plant's old place, so this has to come before SetPlantSpot
	// changes the column and row.
	Plant* aPot = board->GetFlowerPotAt(thePlant->column, thePlant->row);
	if (aPot != nullptr)
		SetPlantSpot(aPot, aNewX, aNewY, theGridX, theGridY, 0);
	SetPlantSpot(thePlant, aNewX, aNewY, theGridX, theGridY, 1);
	MoveParticleSystemBy(app->ParticleTryToGet(thePlant->particleId), float(aDeltaX), float(aDeltaY));
	if (PottedPlant* aRecord = PottedPlantFromIndex(thePlant->pottedPlantIndex))
	{
		aRecord->gridX = theGridX;
		aRecord->gridY = theGridY;
	}
	// The glow may belong to the pot, whose particles aren't moved above, so it is removed and
	// made again. Plant and pot already share the new place, so both calls find the same owner.
	if (thePlant->state == STATE_ZEN_HAPPY)
	{
		RemoveHappyEffect(thePlant);
		AddHappyEffect(thePlant);
	}
	board->DoPlantingEffects(theGridX, theGridY, aPot != nullptr ? aPot : thePlant);
}

// Takes the plant and its pot off the board but leaves the record in the profile. PlantFertilized
// relies on this when it places the same record again in its grown form.
void ZenGarden::RemovePottedPlant(Plant* thePlant)
{
	if (thePlant == nullptr)
		return;
	if (board != nullptr)
	{
		if (Plant* aPot = board->GetFlowerPotAt(thePlant->column, thePlant->row))
			aPot->Die();
	}
	thePlant->Die();
}

// Counts only records in the main garden, so plants in the other gardens or the wheelbarrow take
// no spot. With 30 plants there and 2 presents on the board, the sum is 32 and the garden is full
// if presents are included. Without a player it counts as full.
bool ZenGarden::IsZenGardenFull(bool theIncludeDroppedPresents)
{
	PlayerInfo* aPlayer = app != nullptr ? app->playerInfo : nullptr;
	if (aPlayer == nullptr)
		return true;
	int aCount = 0;
	for (int i = 0; i < aPlayer->numPottedPlants; i++)
		aCount += aPlayer->pottedPlants[i].whichGarden == GARDEN_MAIN ? 1 : 0;
	if (theIncludeDroppedPresents)
		aCount += CountPresentsOnBoard(app->board);
	return aCount >= kMainGardenSpots;
}

bool ZenGarden::CanDropPottedPlantLoot()
{
	return app != nullptr && app->HasFinishedAdventure() && !IsZenGardenFull(true);
}

bool ZenGarden::CanDropChocolate()
{
	// HasPurchasedStinky goes first because it also checks the application and player pointers
	// used after it. Nine chocolates still allow a drop, ten don't.
	return HasPurchasedStinky() && app->playerInfo->purchases[STORE_ITEM_CHOCOLATE] < kConsumableBase + 10;
}

// Any value but 0 counts as bought. The same entry later holds the snail's wake time, which is why
// a time of 0 is stored as 1.
bool ZenGarden::HasPurchasedStinky()
{
	return app != nullptr && app->playerInfo != nullptr && app->playerInfo->purchases[STORE_ITEM_STINKY] != 0;
}

SeedType ZenGarden::PickRandomSeedType()
{
	// The array has 40 entries, which limits how far the range of types below can be widened. The
	// two types skipped are the pot itself and the marigold.
	SeedType aCandidates[40];
	int aCount = 0;
	for (int i = PEASHOOTER; i <= MELON_PULT; i++)
	{
		if (i != FLOWER_POT && i != MARIGOLD)
			aCandidates[aCount++] = static_cast<SeedType>(i);
	}
	return aCandidates[Vorla::Rand(aCount)];
}

// Draws straight from a record, with no board plant needed. The work is done on a copy of the
// graphics, so the caller's scale stays as it was. Age, facing and pot are turned into one shift
// and one scale before the plant is drawn.
void ZenGarden::DrawPottedPlant(Vorla::Graphics* g, float theX, float theY, PottedPlant* thePottedPlant, float theScale,
	bool theDrawPot)
{
	if (g == nullptr || thePottedPlant == nullptr)
		return;
	Vorla::Graphics aCopy(*g);
	SeedType aShownType = static_cast<SeedType>(thePottedPlant->seedType);
	DrawVariation aLook = static_cast<DrawVariation>(thePottedPlant->drawVariation);
	if (thePottedPlant->plantAge == 0)
	{
		aShownType = SPROUT;
		aLook = thePottedPlant->seedType == MARIGOLD ? DrawVariation::Normal : DrawVariation::NoFlower;
	}
	else if (thePottedPlant->whichGarden == GARDEN_AQUARIUM &&
		(thePottedPlant->seedType == TANGLE_KELP || thePottedPlant->seedType == SEA_SHROOM))
		aLook = DrawVariation::Aquarium;
	float aHeight = PlantDrawHeightOffset(nullptr, nullptr, aShownType, -1, -1);
	aCopy.SetScale(theScale, theScale, theX, theY);
	if (theDrawPot)
	{
		const DrawVariation aPotLook = Plant::IsAquatic(aShownType) ? DrawVariation::ZenGardenWater : DrawVariation::ZenGarden;
		const float aPotOffset = PlantDrawHeightOffset(nullptr, nullptr, FLOWER_POT, -1, -1);
		Plant::DrawSeedType(&aCopy, FLOWER_POT, SEED_NONE, aPotLook, theX, theY + theScale * aPotOffset);
	}
	float aScaleX = theScale;
	float aScaleY = theScale;
	float aShiftX = 0.0f;
	if (thePottedPlant->facing == 1)
	{
		// A negative scale mirrors the picture to the left of its origin, so the origin moves
		// right by the 80-pixel width to bring it back into the box.
		aScaleX = -theScale;
		aShiftX = 80.0f * theScale;
	}
	if (thePottedPlant->plantAge == 1)
	{
		// At half size the picture is 40 wide, so 20 on each side centres it and 40 down keeps its
		// foot in place. The shift uses the signed scale before it is halved: at scale 1 a
		// mirrored plant starts at 80 - 20 = 60 and reaches left to 20.
		aShiftX += 20.0f * aScaleX;
		aHeight += 40.0f * theScale;
		aScaleX *= 0.5f;
		aScaleY *= 0.5f;
	}
	else if (thePottedPlant->plantAge == 2)
	{
		// At three quarters the picture is 60 wide, which leaves 10 on each side and 20 above.
		aShiftX += 10.0f * aScaleX;
		aHeight += 20.0f * theScale;
		aScaleX *= 0.75f;
		aScaleY *= 0.75f;
	}
	if (theDrawPot)
		aHeight += PlantFlowerPotHeightOffset(aShownType, theScale);
	const float aDrawX = theX + aShiftX;
	const float aDrawY = theY + aHeight + PlantPottedDrawHeightOffset(aShownType, aScaleY);
	aCopy.SetScale(aScaleX, aScaleY, aDrawX, aDrawY);
	Plant::DrawSeedType(&aCopy, aShownType, SEED_NONE, aLook, aDrawX, aDrawY);
}

void ZenGarden::DrawPottedPlantIcon(Vorla::Graphics* g, float theX, float theY, PottedPlant* thePottedPlant)
{
	DrawPottedPlant(g, theX, theY, thePottedPlant, 0.7f, true);
}

// Corrects the height for types whose pictures don't shrink towards the pot by themselves. At full
// scale only b remains; at scale 0.5 a peashooter gets 10 * 0.5 - 10 = -5 and a puff-shroom 24 *
// 0.5 - 24 + 10 = -2.
float ZenGarden::PlantPottedDrawHeightOffset(SeedType theSeedType, float theScale)
{
	float a = 0.0f;
	float b = 0.0f;
	switch (theSeedType)
	{
	case PEASHOOTER: case SUNFLOWER: case SNOW_PEA: case REPEATER: case HYPNO_SHROOM: case THREEPEATER:
	case BLOVER: case MARIGOLD: case REPEATER_LEFT:
		a = 10.0f;
		break;
	case POTATO_MINE: a = 5.0f; break;
	case PUFF_SHROOM: case STARFRUIT: a = 24.0f; b = 10.0f; break;
	case SUN_SHROOM: a = 17.0f; b = 10.0f; break;
	case GRAVE_BUSTER: a = 15.0f; b = 50.0f; break;
	case SCAREDY_SHROOM: a = 5.0f; b = 5.0f; break;
	case LILY_PAD: a = 30.0f; b = -10.0f; break;
	case TANGLE_KELP: a = 20.0f; b = -18.0f; break;
	case SPIKEWEED: a = 10.0f; b = -13.0f; break;
	case TORCHWOOD: a = 3.0f; break;
	case SEA_SHROOM: a = 15.0f; b = -20.0f; break;
	case PLANTERN: a = -1.0f; break;
	case PUMPKIN: a = 20.0f; break;
	case CABBAGE_PULT: case MELON_PULT: a = 10.0f; b = 3.0f; break;
	default: break;
	}
	return a * theScale - a + b;
}

float ZenGarden::ZenPlantOffsetX(PottedPlant* thePottedPlant)
{
	if (thePottedPlant != nullptr && thePottedPlant->seedType == POTATO_MINE && thePottedPlant->facing == 1)
		return -6.0f;
	return 0.0f;
}

// While a plant or the wheelbarrow is being carried in the aquarium, a shadow marks each spot that
// has no plant. The other gardens get nothing from this method.
void ZenGarden::DrawBackdrop(Vorla::Graphics* g)
{
	if (g == nullptr || board == nullptr || gardenType != GARDEN_AQUARIUM || board->cursorObject == nullptr ||
		Vorla::IMAGE_PLANTSHADOW == nullptr)
		return;
	const CursorType aCursor = board->cursorObject->cursorType;
	if (aCursor != HELD_GLOVE_PLANT && aCursor != HELD_WHEELBARROW_PLANT && aCursor != HELD_WHEELBARROW)
		return;
	for (const SpecialGridPlacement& aSpot : gAquariumGridPlacement)
	{
		if (board->GetTopPlantAt(aSpot.gridX, aSpot.gridY, PICK_ANY) != nullptr)
			continue;
		TarvDrawImageScaledF(g, Vorla::IMAGE_PLANTSHADOW, float(aSpot.pixelX - 35), float(aSpot.pixelY + 33), 1.7f, 1.7f);
	}
}
