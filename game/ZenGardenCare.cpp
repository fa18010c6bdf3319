// The care of the zen garden's potted plants on the wall clock: the need rule and the daily
// refresh, the board plant's care look and glow, the feeding tools and the golden watering can,
// chocolate, coin production and the need bubble. Every operation works on the plant's record.
// NOTE: stamps are compared as signed 64-bit differences, so a stamp ahead of now counts as recent
// until PottedPlantUpdate clears it.
#include "game/ZenGarden.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/Graphics.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"
#include "game/widget/GameButton.h"

#include <algorithm>
#include <cstdint>

namespace
{

// These spans are in seconds, like the stamps in the records: one hour, five minutes of chocolate,
// and the pause before a plant can ask for water again.
constexpr int64_t kOneHour = 3600;
constexpr int64_t kChocolateFedSeconds = 300;
constexpr int64_t kWateredPause = 15;

// Need values.
constexpr int NEED_NONE = 0;
// The numbers are stored in the record's plantNeed and their order is used: a random need is drawn
// from 3 to 4, and the bubble's icon is the need minus 2.
constexpr int NEED_WATER = 1;
constexpr int NEED_FERTILIZER = 2;
constexpr int NEED_BUG_SPRAY = 3;
constexpr int NEED_PHONOGRAPH = 4;

// One feeding tool: the cursor it comes from, its item state, animation and sound.
struct ZenToolDef
{
	// The state is copied to the board item and passed to DoFeedingTool when the animation has
	// finished, so it decides what the tool does.
	GridItemState state;
	ReanimationType reanim;
	// Where the animation stands, from the plant's corner.
	float offsetX;
	float offsetY;
	// Null: the animation's default layer.
	const char* layer;
	ReanimLoopType loopType;
	// 0 keeps the animation's own rate.
	float rate;
	FoleyType foley;
	// The purchase entry one use takes, -1 none.
	int storeItem;
};

// ToolFor picks entries by position, so the order here and the indexes there must change together.
// The golden can's offsets aren't used, because its animation stands at the click.
const ZenToolDef kZenTools[] = {
	{ GRIDITEM_STATE_ZEN_TOOL_WATERING_CAN, ReanimationType::ZenGarden_wateringcan, 32, 0, "anim_water",
		ReanimLoopType::OnceAndHold, 0, FOLEY_WATERING, -1 },
	{ GRIDITEM_STATE_ZEN_TOOL_GOLD_WATERING_CAN, ReanimationType::ZenGarden_wateringcan, 0, 0, "anim_water_area",
		ReanimLoopType::OnceAndHold, 8, FOLEY_WATERING, -1 },
	{ GRIDITEM_STATE_ZEN_TOOL_FERTILIZER, ReanimationType::ZenGarden_fertilizer, 0, 0, nullptr,
		ReanimLoopType::OnceAndHold, 0, FOLEY_FERTILIZER, STORE_ITEM_FERTILIZER },
	{ GRIDITEM_STATE_ZEN_TOOL_BUG_SPRAY, ReanimationType::ZenGarden_bugspray, 54, 0, nullptr,
		ReanimLoopType::OnceAndHold, 0, FOLEY_BUGSPRAY, STORE_ITEM_BUG_SPRAY },
	{ GRIDITEM_STATE_ZEN_TOOL_PHONOGRAPH, ReanimationType::ZenGarden_phonograph, 20, 34, nullptr, ReanimLoopType::Loop,
		20, FOLEY_PHONOGRAPH, -1 },
};

const ZenToolDef* ToolFor(CursorType theCursor, bool hasGoldCan)
{
	switch (theCursor)
	{
	case HELD_WATERING_CAN: return hasGoldCan ? &kZenTools[1] : &kZenTools[0];
	case HELD_FERTILIZER: return &kZenTools[2];
	case HELD_BUG_SPRAY: return &kZenTools[3];
	case HELD_PHONOGRAPH: return &kZenTools[4];
	default: return nullptr;
	}
}

// now - theStamp, held at the ends of the range: stamps come from the profile file.
int64_t SecondsSince(int64_t theNow, int64_t theStamp)
{
	int64_t aSeconds = 0;
	// If the difference doesn't fit, its sign is known from the stamp: a negative stamp makes it
	// too large, a positive one too small. Such a stamp therefore counts as very old or as far
	// ahead of now.
	if (__builtin_sub_overflow(theNow, theStamp, &aSeconds))
		return theStamp < 0 ? INT64_MAX : INT64_MIN;
	return aSeconds;
}

// Only chooses the range of the idle animation rate in SetPlantAnimSpeed: 15 to 20 for these types
// instead of 10 to 15. It has no effect on how the plant ages.
bool IsGrowingFast(SeedType theSeedType)
{
	switch (theSeedType)
	{
	case PEASHOOTER: case SNOW_PEA: case REPEATER: case THREEPEATER: case SPLIT_PEA: case MARIGOLD: case GATLING_PEA:
	case REPEATER_LEFT:
		return true;
	default:
		return false;
	}
}

} // namespace

// ---- the need rule and the daily refresh ----

int ZenGarden::GetPlantsNeed(PottedPlant* thePottedPlant)
{
	PottedPlant* r = thePottedPlant;
	if (r == nullptr)
		return NEED_NONE;
	const SeedType aType = static_cast<SeedType>(r->seedType);
	// The order of the tests matters, as each one assumes that those above it didn't apply. Grown
	// nocturnal plants want nothing in the main garden, while their sprouts go on and are cared
	// for like others.
	if (r->plantAge > 0 && Plant::IsNocturnal(aType) && r->whichGarden == GARDEN_MAIN)
		return NEED_NONE;
	if (r->whichGarden == GARDEN_WHEELBARROW)
		return NEED_NONE;
	// After fertilizer the plant rests for an hour, and after a fulfilled need for the rest of the
	// day.
	if (SecondsSince(currentTime, r->lastFertilizedTime) < kOneHour || WasPlantNeedFulfilledToday(r))
		return NEED_NONE;
	// Aquatic plants past the sprout stage are never watered. Until they are full grown they want
	// fertilizer, but only in the aquarium; after that they show the need drawn by
	// RefreshPlantNeeds.
	if (Plant::IsAquatic(aType) && r->plantAge > 0)
	{
		if (r->plantAge == kFullGrown)
			return PlantShouldRefreshNeed(r) ? NEED_NONE : r->plantNeed;
		return r->whichGarden == GARDEN_AQUARIUM ? NEED_FERTILIZER : NEED_NONE;
	}
	if (SecondsSince(currentTime, r->lastWateredTime) <= kWateredPause)
		return NEED_NONE;
	// Watering comes first until the plant has had its number of feedings. A growing plant then
	// wants fertilizer, and a full-grown one the need that PlantWatered drew for it.
	if (r->timesFed < r->feedingsPerGrow)
		return NEED_WATER;
	if (r->plantAge < kFullGrown)
		return NEED_FERTILIZER;
	if (PlantShouldRefreshNeed(r))
		return NEED_NONE;
	return r->plantNeed != NEED_NONE ? r->plantNeed : NEED_WATER;
}

// The watering stamp tells whether a new day's care should start. The hour keeps midnight from
// cutting in at once: a plant watered at 23:50 gives false at 00:20, but true from 00:50.
bool ZenGarden::PlantShouldRefreshNeed(PottedPlant* thePottedPlant)
{
	if (SecondsSince(currentTime, thePottedPlant->lastWateredTime) < kOneHour)
		return false;
	return !IsTimeToday(thePottedPlant->lastWateredTime);
}

// Uses the same hour as PlantShouldRefreshNeed, so a need met at 23:40 still counts at 00:10. A
// full-grown plant earns coins only while this is true.
bool ZenGarden::WasPlantNeedFulfilledToday(PottedPlant* thePottedPlant)
{
	if (SecondsSince(currentTime, thePottedPlant->lastNeedFulfilledTime) < kOneHour)
		return true;
	return IsTimeToday(thePottedPlant->lastNeedFulfilledTime);
}

bool ZenGarden::WasPlantFertilizedInLastHour(PottedPlant* thePottedPlant)
{
	return SecondsSince(currentTime, thePottedPlant->lastFertilizedTime) < kOneHour;
}

bool ZenGarden::PlantHighOnChocolate(PottedPlant* thePottedPlant)
{
	return SecondsSince(currentTime, thePottedPlant->lastChocolateTime) < kChocolateFedSeconds;
}

// Starts a new day for a full-grown plant and leaves younger ones alone. UpdatePlantNeeds runs it
// over the whole list; the record must not be null.
void ZenGarden::RefreshPlantNeeds(PottedPlant* thePottedPlant)
{
	PottedPlant* r = thePottedPlant;
	if (r->plantAge != kFullGrown || !PlantShouldRefreshNeed(r))
		return;
	if (Plant::IsAquatic(static_cast<SeedType>(r->seedType)))
	{
		// An aquatic plant isn't watered, so the stamp is set here in place of a watering. Without
		// it the next refresh would draw a different need.
		r->lastWateredTime = currentTime;
		r->plantNeed = RandRangeInt(NEED_BUG_SPRAY, NEED_PHONOGRAPH);
	}
	else
	{
		// With no feedings counted, the plant asks for water again. The stamp stays old, so this
		// repeats on later refreshes until it is watered, and each time sets the same zeros.
		r->timesFed = 0;
		r->plantNeed = NEED_NONE;
	}
}

void ZenGarden::UpdatePlantNeeds()
{
	// The clock is read before the loop, so every plant is judged by the same moment. The other
	// care methods go on using this reading.
	ReadClock();
	PlayerInfo* aPlayer = app != nullptr ? app->playerInfo : nullptr;
	if (aPlayer == nullptr)
		return;
	for (int i = 0; i < aPlayer->numPottedPlants && i < PlayerInfo::MAX_POTTED_PLANTS; i++)
		RefreshPlantNeeds(&aPlayer->pottedPlants[i]);
}

bool ZenGarden::PlantsNeedWater()
{
	PlayerInfo* aPlayer = app != nullptr ? app->playerInfo : nullptr;
	if (aPlayer == nullptr)
		return false;
	for (int i = 0; i < aPlayer->numPottedPlants && i < PlayerInfo::MAX_POTTED_PLANTS; i++)
	{
		if (GetPlantsNeed(&aPlayer->pottedPlants[i]) == NEED_WATER)
			return true;
	}
	return false;
}

int ZenGarden::CountPlantsNeedingFertilizer()
{
	PlayerInfo* aPlayer = app != nullptr ? app->playerInfo : nullptr;
	if (aPlayer == nullptr)
		return 0;
	int aCount = 0;
	for (int i = 0; i < aPlayer->numPottedPlants && i < PlayerInfo::MAX_POTTED_PLANTS; i++)
		aCount += GetPlantsNeed(&aPlayer->pottedPlants[i]) == NEED_FERTILIZER ? 1 : 0;
	return aCount;
}

bool ZenGarden::AllPlantsHaveBeenFertilized()
{
	PlayerInfo* aPlayer = app != nullptr ? app->playerInfo : nullptr;
	if (aPlayer == nullptr)
		return true;
	for (int i = 0; i < aPlayer->numPottedPlants && i < PlayerInfo::MAX_POTTED_PLANTS; i++)
	{
		// Age stands in for fertilizing, since the first dose takes a sprout from 0 to 1. An empty
		// list therefore answers true.
		if (aPlayer->pottedPlants[i].plantAge == 0)
			return false;
	}
	return true;
}

bool ZenGarden::PlantCanBeWatered(Plant* thePlant)
{
	PottedPlant* aRecord = thePlant != nullptr ? PottedPlantFromIndex(thePlant->pottedPlantIndex) : nullptr;
	return aRecord != nullptr && GetPlantsNeed(aRecord) == NEED_WATER;
}

// Only a full-grown plant whose need has been met may have chocolate, because only such a plant
// produces coins. One that is still under its effect can't take more.
bool ZenGarden::PlantCanHaveChocolate(Plant* thePlant)
{
	PottedPlant* aRecord = thePlant != nullptr ? PottedPlantFromIndex(thePlant->pottedPlantIndex) : nullptr;
	return aRecord != nullptr && aRecord->plantAge == kFullGrown && WasPlantNeedFulfilledToday(aRecord) &&
		!PlantHighOnChocolate(aRecord);
}

// ---- the care look ----

void ZenGarden::UpdatePlantEffectState(Plant* thePlant)
{
	PottedPlant* aRecord = thePlant != nullptr ? PottedPlantFromIndex(thePlant->pottedPlantIndex) : nullptr;
	if (aRecord == nullptr || board == nullptr)
		return;
	// The state follows from the need: water gives the idle look, any other need the waiting look,
	// and no need the happy or the watered look. A sleeping plant that was not satisfied today
	// stays idle rather than watered.
	const int aNeed = GetPlantsNeed(aRecord);
	PlantState aState = STATE_ZEN_WATERED;
	if (aNeed == NEED_WATER)
		aState = STATE_IDLE;
	else if (aNeed != NEED_NONE)
		aState = STATE_ZEN_GROWN_WAITING;
	else if (WasPlantNeedFulfilledToday(aRecord))
		aState = STATE_ZEN_HAPPY;
	else if (thePlant->asleep)
		aState = STATE_IDLE;
	// Everything below happens only on a change. PottedPlantUpdate calls this for every awake
	// plant, and without the test a happy one would get a new glow each time.
	if (aState == thePlant->state)
		return;

	const PlantState anOldState = thePlant->state;
	thePlant->state = aState;
	Plant* aPot = board->GetFlowerPotAt(thePlant->column, thePlant->row);
	if (aPot != nullptr && !Plant::IsAquatic(thePlant->seedType))
	{
		if (Reanimation* aPotReanim = app->ReanimationTryToGet(aPot->bodyReanimId))
		{
			// A range test, so it depends on the watered and happy states standing in this order
			// in the enum. A null override gives the pot its usual dry top back.
			const bool isWet = aState >= STATE_ZEN_WATERED && aState <= STATE_ZEN_HAPPY;
			aPotReanim->SetImageOverride("Pot_top", isWet ? Vorla::IMAGE_REANIM_POT_TOP_DARK : nullptr);
		}
	}
	if (anOldState == STATE_ZEN_HAPPY)
		RemoveHappyEffect(thePlant);
	if (aState == STATE_ZEN_HAPPY)
	{
		thePlant->SetSleeping(false);
		AddHappyEffect(thePlant);
	}
	else if (Plant::IsNocturnal(thePlant->seedType) && !board->StageIsNight())
		thePlant->SetSleeping(true);
}

// The glow hangs on the pot if there is one, otherwise on the plant. One step lower in render
// order puts it behind its owner. RemoveHappyEffect chooses the owner by the same rule, so the two
// must stay alike.
void ZenGarden::AddHappyEffect(Plant* thePlant)
{
	if (thePlant == nullptr || board == nullptr)
		return;
	if (Plant* aPot = board->GetFlowerPotAt(thePlant->column, thePlant->row))
	{
		if (Plant::IsAquatic(thePlant->seedType))
			aPot->AddAttachedParticle(aPot->x + 40, aPot->y + 61, aPot->renderOrder - 1, ParticleEffect::PottedWaterPlantGlow);
		else
			aPot->AddAttachedParticle(aPot->x + 40, aPot->y + 63, aPot->renderOrder - 1, ParticleEffect::PottedZenGlow);
		return;
	}
	thePlant->AddAttachedParticle(thePlant->x + 40, thePlant->y + 60, thePlant->renderOrder - 1, ParticleEffect::PottedZenGlow);
}

void ZenGarden::RemoveHappyEffect(Plant* thePlant)
{
	if (thePlant == nullptr)
		return;
	Plant* aPot = board != nullptr ? board->GetFlowerPotAt(thePlant->column, thePlant->row) : nullptr;
	Plant* anOwner = aPot != nullptr ? aPot : thePlant;
	if (TarvParticleSystem* aGlow = app->ParticleTryToGet(anOwner->particleId))
		aGlow->ParticleSystemDie();
	// The ID is cleared even if the particle system was already gone, so the owner keeps no
	// reference to an old glow.
	anOwner->particleId = 0;
}

// ---- care actions ----

void ZenGarden::PlantWatered(Plant* thePlant)
{
	// The caller must have checked that the plant wants water, as DoFeedingTool does; here each
	// call counts as a feeding and drops a silver coin.
	PottedPlant* aRecord = PottedPlantFromIndex(thePlant->pottedPlantIndex);
	if (aRecord == nullptr)
		return;
	aRecord->timesFed++;
	// Drawn every time, so the sequence of draws is the same in the tutorial.
	const int aBackDate = RandRangeInt(0, 8);
	const int aTutorial = board != nullptr ? board->tutorialState : TUTORIAL_OFF;
	const bool isTutorial =
		aTutorial == TUTORIAL_ZEN_GARDEN_WATER_PLANT || aTutorial == TUTORIAL_ZEN_GARDEN_KEEP_WATERING;
	// Back-dating shortens the 15-second pause. A stamp of now asks for water again after 16
	// seconds, one set back by 8 after 8, and the tutorial's 9 after 7, so plants watered together
	// don't all ask at once.
	aRecord->lastWateredTime = currentTime - (isTutorial ? 9 : aBackDate);
	app->PlayFoley(FOLEY_SPAWN);
	if (board != nullptr)
		board->AddCoin(thePlant->x + 40, thePlant->y, COIN_SILVER_DOLLAR, MOTION_DROPPED);
	// The need that follows today's watering is drawn at the first feeding and then kept.
	// GetPlantsNeed doesn't show it until the feedings are complete.
	if (aRecord->plantAge == kFullGrown && aRecord->plantNeed == NEED_NONE)
		aRecord->plantNeed = RandRangeInt(NEED_BUG_SPRAY, NEED_PHONOGRAPH);
	if (board != nullptr && aTutorial == TUTORIAL_ZEN_GARDEN_WATER_PLANT)
	{
		board->tutorialState = TUTORIAL_ZEN_GARDEN_KEEP_WATERING;
		board->DisplayAdvice("[ADVICE_ZEN_GARDEN_KEEP_WATERING]", MESSAGE_STYLE_ZEN_GARDEN_LONG, ADVICE_NONE);
	}
}

void ZenGarden::PlantFertilized(Plant* thePlant)
{
	PottedPlant* aRecord = PottedPlantFromIndex(thePlant->pottedPlantIndex);
	if (aRecord == nullptr || board == nullptr)
		return;
	aRecord->lastFertilizedTime = currentTime;
	aRecord->plantNeed = NEED_NONE;
	aRecord->timesFed = 0;
	// The age goes up before anything is drawn or paid out, because PlacePottedPlant and the coins
	// below depend on the new age.
	aRecord->plantAge++;
	int aX = thePlant->x;
	int aY = thePlant->y;
	// Reaching age 1 turns the sprout into a plant of its own type, so the board plant has to be
	// replaced. Later ages keep the same board plant.
	if (aRecord->plantAge == 1)
	{
		CursorObject* aCursor = board->cursorObject;
		// Whether the glove holds this plant is asked before it is removed, while its ID can still
		// be compared. The glove is then given the new plant's ID and type, or it would go on
		// pointing at the sprout.
		const bool isInGlove = aCursor != nullptr && aCursor->cursorType == HELD_GLOVE_PLANT &&
			aCursor->glovePlantId == board->plants.DataArrayGetID(thePlant);
		RemovePottedPlant(thePlant);
		Plant* aGrown = PlacePottedPlant(thePlant->pottedPlantIndex);
		if (aGrown != nullptr)
		{
			aX = aGrown->x;
			aY = aGrown->y;
			if (isInGlove)
			{
				aCursor->glovePlantId = board->plants.DataArrayGetID(aGrown);
				aCursor->seedType = aGrown->seedType;
			}
		}
		app->PlaySample(Vorla::SOUND_LOADINGBAR_FLOWER);
	}
	else
	{
		thePlant->stateCountdown = 100;
		app->PlayFoley(FOLEY_PLANTGROW);
	}
	app->PlayFoley(FOLEY_SPAWN);
	// Pay rises with age: one gold coin at 1, two at 2, and two diamonds when full grown, or a
	// single one for a marigold. The position comes from aX and aY, since the board plant may have
	// been replaced.
	switch (aRecord->plantAge)
	{
	case 1:
		board->AddCoin(aX + 40, aY, COIN_GOLD_DOLLAR, MOTION_DROPPED);
		break;
	case 2:
		board->AddCoin(aX + 30, aY, COIN_GOLD_DOLLAR, MOTION_DROPPED);
		board->AddCoin(aX + 50, aY, COIN_GOLD_DOLLAR, MOTION_DROPPED);
		break;
	default:
		if (aRecord->seedType == MARIGOLD)
			board->AddCoin(aX + 40, aY, COIN_DIAMOND, MOTION_DROPPED);
		else
		{
			board->AddCoin(aX + 10, aY, COIN_DIAMOND, MOTION_DROPPED);
			board->AddCoin(aX + 70, aY, COIN_DIAMOND, MOTION_DROPPED);
		}
		break;
	}
}

// Meeting the need makes the plant happy for the day. The feedings go back to 0 so that the next
// round starts with water. Nocturnal and aquatic plants drop three gold coins, others one.
void ZenGarden::PlantFulfillNeed(Plant* thePlant)
{
	PottedPlant* aRecord = PottedPlantFromIndex(thePlant->pottedPlantIndex);
	if (aRecord == nullptr)
		return;
	aRecord->plantNeed = NEED_NONE;
	aRecord->lastNeedFulfilledTime = currentTime;
	aRecord->timesFed = 0;
	app->PlayFoley(FOLEY_PRIZE);
	app->PlayFoley(FOLEY_SPAWN);
	if (board == nullptr)
		return;
	board->AddCoin(thePlant->x + 40, thePlant->y, COIN_GOLD_DOLLAR, MOTION_DROPPED);
	const SeedType aType = static_cast<SeedType>(aRecord->seedType);
	if (Plant::IsNocturnal(aType) || Plant::IsAquatic(aType))
	{
		board->AddCoin(thePlant->x + 10, thePlant->y, COIN_GOLD_DOLLAR, MOTION_DROPPED);
		board->AddCoin(thePlant->x + 70, thePlant->y, COIN_GOLD_DOLLAR, MOTION_DROPPED);
	}
}

void ZenGarden::FeedChocolateToPlant(Plant* thePlant)
{
	PottedPlant* aRecord = PottedPlantFromIndex(thePlant->pottedPlantIndex);
	if (aRecord == nullptr)
		return;
	aRecord->lastChocolateTime = currentTime;
	// Brings the next coin close. Under chocolate the countdown loses 2 per update, so 60 lasts 30
	// updates.
	thePlant->launchCountdown = 60;
	app->AddTarvParticle(float(thePlant->x + 40), float(thePlant->y + 40), thePlant->renderOrder + 1,
		ParticleEffect::PresentPickup);
}

// ---- the tools ----

namespace
{

// The target is whatever the board has highlighted, not a plant searched for under the click. The
// first living potted plant with the flag is taken.
Plant* FindHighlightedPottedPlant(Board* theBoard)
{
	for (Plant& aPlant : theBoard->plants)
	{
		if (!aPlant.dead && aPlant.pottedPlantIndex != -1 && aPlant.highlighted)
			return &aPlant;
	}
	return nullptr;
}

GridItem* FindHighlightedSnail(Board* theBoard)
{
	for (GridItem& anItem : theBoard->gridItems)
	{
		if (!anItem.dead && anItem.gridItemType == GRIDITEM_STINKY && anItem.highlighted)
			return &anItem;
	}
	return nullptr;
}

} // namespace

// Chocolate acts at once, while the other tools become a board item whose animation plays first.
// ZenToolUpdate then calls DoFeedingTool, and only there is the plant changed. With no target the
// cursor is just cleared and nothing is used up.
void ZenGarden::MouseDownWithFeedingTool(int theX, int theY, CursorType theCursorType)
{
	if (board == nullptr || app->playerInfo == nullptr)
		return;
	PlayerInfo* aPlayer = app->playerInfo;
	Plant* aPlant = FindHighlightedPottedPlant(board);
	GridItem* aSnail = theCursorType == HELD_CHOCOLATE ? FindHighlightedSnail(board) : nullptr;
	if (aPlant == nullptr && aSnail == nullptr)
	{
		board->ClearCursor();
		return;
	}
	if (theCursorType == HELD_CHOCOLATE)
	{
		if (aSnail != nullptr)
		{
			// The purchase entry doubles as the snail's wake time. A value of 0 would mean that
			// the snail was never bought, so 1 is stored instead.
			aPlayer->purchases[STORE_ITEM_STINKY] = currentTime == 0 ? 1u : static_cast<uint32_t>(currentTime);
			app->PlaySample(Vorla::SOUND_TAP);
			board->ClearAdvice(ADVICE_STINKY_SLEEPING);
			aPlayer->hasWokenStinky = 1;
			app->AddTarvParticle(aSnail->posX + 40.0f, aSnail->posY + 40.0f, aSnail->renderOrder + 1,
				ParticleEffect::PresentPickup);
			UseConsumable(STORE_ITEM_CHOCOLATE);
			aPlayer->lastStinkyChocolateTime = static_cast<uint32_t>(currentTime);
			app->PlayFoley(FOLEY_WAKEUP);
			app->PlaySample(Vorla::SOUND_MINDCONTROLLED);
		}
		if (aPlant != nullptr)
		{
			UseConsumable(STORE_ITEM_CHOCOLATE);
			FeedChocolateToPlant(aPlant);
			app->PlayFoley(FOLEY_WAKEUP);
		}
		board->ClearCursor();
		return;
	}
	const ZenToolDef* aDef = ToolFor(theCursorType, aPlayer->purchases[STORE_ITEM_GOLD_WATERING_CAN] != 0);
	if (aDef == nullptr || aPlant == nullptr)
	{
		board->ClearCursor();
		return;
	}
	const bool isGoldCan = aDef->state == GRIDITEM_STATE_ZEN_TOOL_GOLD_WATERING_CAN;
	// NOTE: a full item pool makes no tool and uses nothing up.
	GridItem* aTool = board->gridItems.DataArrayAlloc();
	if (aTool == nullptr)
	{
		board->ClearCursor();
		return;
	}
	aTool->app = app;
	aTool->board = board;
	aTool->gridItemType = GRIDITEM_ZEN_TOOL;
	aTool->gridItemState = aDef->state;
	// The golden can works on the area around the click, the other tools on the highlighted plant.
	// For those the stored point is 40 pixels in from the plant's corner, well inside its box, so
	// that DoFeedingTool finds the same spot again.
	aTool->gridX = isGoldCan ? board->PixelToGridX(theX, theY) : aPlant->column;
	aTool->gridY = isGoldCan ? board->PixelToGridY(theX, theY) : aPlant->row;
	aTool->posX = isGoldCan ? float(theX) : float(aPlant->x + 40);
	aTool->posY = isGoldCan ? float(theY) : float(aPlant->y + 40);
	aTool->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_ABOVE_UI, 0, 0);
	const float aReanimX = isGoldCan ? float(theX) : float(aPlant->x) + aDef->offsetX;
	const float aReanimY = isGoldCan ? float(theY) : float(aPlant->y) + aDef->offsetY;
	if (Reanimation* aReanim = app->AddReanimation(aReanimX, aReanimY, aTool->renderOrder, aDef->reanim))
	{
		aReanim->isAttachment = true;
		if (aDef->layer != nullptr)
			aReanim->PlayReanim(aDef->layer, aDef->loopType, 0, aDef->rate);
		else
		{
			aReanim->loopType = aDef->loopType;
			if (aDef->rate != 0.0f)
				aReanim->animRate = aDef->rate;
		}
		aTool->gridItemReanimId = app->ReanimationGetID(aReanim);
	}
	app->PlayFoley(aDef->foley);
	// The charge is taken when the tool starts, not when its animation ends and the plant is fed.
	if (aDef->storeItem != -1)
		UseConsumable(aDef->storeItem);
	board->ClearCursor();
}

// Waits for the animation to finish, then applies the tool and removes the item, so each tool
// works once. The phonograph has a looping animation and plays twice before it counts.
void ZenGarden::ZenToolUpdate(GridItem* theZenTool)
{
	Reanimation* aReanim = app->ReanimationTryToGet(theZenTool->gridItemReanimId);
	if (aReanim == nullptr)
		return;
	const int aLoops = theZenTool->gridItemState == GRIDITEM_STATE_ZEN_TOOL_PHONOGRAPH ? 2 : 1;
	if (aReanim->loopCount < aLoops)
		return;
	DoFeedingTool(static_cast<int>(theZenTool->posX), static_cast<int>(theZenTool->posY), theZenTool->gridItemState);
	theZenTool->GridItemDie();
}

namespace
{

bool AnySproutLeft(PlayerInfo* thePlayer)
{
	for (int i = 0; i < thePlayer->numPottedPlants && i < PlayerInfo::MAX_POTTED_PLANTS; i++)
	{
		if (thePlayer->pottedPlants[i].plantAge == 0)
			return true;
	}
	return false;
}

} // namespace

void ZenGarden::DoFeedingTool(int theX, int theY, int theToolState)
{
	if (board == nullptr)
		return;
	if (theToolState == GRIDITEM_STATE_ZEN_TOOL_GOLD_WATERING_CAN)
	{
		// Each plant in range is tested by itself, and only those that want water are fed. A plant
		// without a record gives a null, which GetPlantsNeed answers with no need.
		for (Plant& aPlant : board->plants)
		{
			if (!aPlant.dead && aPlant.pottedPlantIndex != -1 &&
				board->IsPlantInGoldWateringCanRange(theX, theY, &aPlant) &&
				GetPlantsNeed(PottedPlantFromIndex(aPlant.pottedPlantIndex)) == NEED_WATER)
				PlantWatered(&aPlant);
		}
		return;
	}
	const int aGridX = PixelToGridX(theX, theY);
	const int aGridY = PixelToGridY(theX, theY);
	Plant* aPlant = aGridX >= 0 && aGridY >= 0 ? board->GetTopPlantAt(aGridX, aGridY, PICK_FLYING_PUMPKIN_FIRST) : nullptr;
	if (aPlant != nullptr && aPlant->pottedPlantIndex != -1)
	{
		// The need is asked again because time has passed since the click. A tool that doesn't
		// match the plant's present need changes nothing, and neither does one that ends over an
		// empty spot.
		const int aNeed = GetPlantsNeed(PottedPlantFromIndex(aPlant->pottedPlantIndex));
		if (aNeed == NEED_WATER && theToolState == GRIDITEM_STATE_ZEN_TOOL_WATERING_CAN)
			PlantWatered(aPlant);
		else if (aNeed == NEED_FERTILIZER && theToolState == GRIDITEM_STATE_ZEN_TOOL_FERTILIZER)
			PlantFertilized(aPlant);
		else if ((aNeed == NEED_BUG_SPRAY && theToolState == GRIDITEM_STATE_ZEN_TOOL_BUG_SPRAY) ||
			(aNeed == NEED_PHONOGRAPH && theToolState == GRIDITEM_STATE_ZEN_TOOL_PHONOGRAPH))
			PlantFulfillNeed(aPlant);
	}
	PlayerInfo* aPlayer = app->playerInfo;
	if (theToolState != GRIDITEM_STATE_ZEN_TOOL_FERTILIZER ||
		board->tutorialState != TUTORIAL_ZEN_GARDEN_FERTILIZE_PLANTS || aPlayer == nullptr)
		return;
	if (AnySproutLeft(aPlayer))
	{
		// During this tutorial step the player must not get stuck: if the last fertilizer is gone
		// while sprouts remain, the entry is set to five more.
		if (aPlayer->purchases[STORE_ITEM_FERTILIZER] == kConsumableBase)
		{
			aPlayer->purchases[STORE_ITEM_FERTILIZER] = kConsumableBase + 5;
			board->DisplayAdvice("[ADVICE_ZEN_GARDEN_NEED_MORE_FERTILIZER]", MESSAGE_STYLE_HINT_TALL_FAST, ADVICE_NONE);
		}
		return;
	}
	// No sprout is left, so the lesson ends here and the menu button is shown and enabled again.
	board->tutorialState = TUTORIAL_ZEN_GARDEN_COMPLETED;
	board->DisplayAdvice("[ADVICE_ZEN_GARDEN_CONTINUE_ADVENTURE]", MESSAGE_STYLE_HINT_TALL_FAST, ADVICE_NONE);
	if (board->menuButton != nullptr)
	{
		board->menuButton->hidden = false;
		board->menuButton->SetDisabled(false);
	}
}

// ---- per-update care and production ----

void ZenGarden::PottedPlantUpdate(Plant* thePlant)
{
	PottedPlant* aRecord = thePlant != nullptr ? PottedPlantFromIndex(thePlant->pottedPlantIndex) : nullptr;
	if (aRecord == nullptr)
		return;
	// A stamp ahead of now means the clock has gone back. All four are cleared, because such a
	// stamp would count as recent until the clock caught up with it. This comes before the sleep
	// test, so sleeping plants are corrected too.
	if (currentTime < aRecord->lastWateredTime || currentTime < aRecord->lastNeedFulfilledTime ||
		currentTime < aRecord->lastFertilizedTime || currentTime < aRecord->lastChocolateTime)
		ResetPlantTimers(aRecord);
	if (thePlant->asleep)
		return;
	if (thePlant->stateCountdown > 0)
		thePlant->stateCountdown--;
	// Coins come only from a full-grown plant whose need was met today. Sleeping plants never get
	// this far.
	if (aRecord->plantAge == kFullGrown && WasPlantNeedFulfilledToday(aRecord))
		PlantUpdateProduction(thePlant);
	UpdatePlantEffectState(thePlant);
}

void ZenGarden::PlantUpdateProduction(Plant* thePlant)
{
	PottedPlant* aRecord = PottedPlantFromIndex(thePlant->pottedPlantIndex);
	if (aRecord == nullptr)
		return;
	thePlant->launchCountdown--;
	SetPlantAnimSpeed(thePlant);
	// The second step under chocolate halves the waiting time. It can take the countdown below 0,
	// so the test below isn't for 0 alone.
	if (PlantHighOnChocolate(aRecord))
		thePlant->launchCountdown--;
	if (thePlant->launchCountdown > 0)
		return;
	PlantSetLaunchCounter(thePlant);
	app->PlayFoley(FOLEY_SPAWN);
	const int aMinutes = PlantGetMinutesSinceHappy(thePlant);
	const int aChance = Vorla::Rand(1000);
	const int aGoldBonus = TarvAnimateCurve(5, 30, aMinutes, 0, 80, TarvCurves::Linear);
	// A low sum gives gold, so the added value makes gold rarer as happiness ages. With 0 added,
	// 100 of the 1000 draws give gold; with 80 added, only 20 do.
	const CoinType aCoin = aChance + aGoldBonus < 100 ? COIN_GOLD_DOLLAR : COIN_SILVER_DOLLAR;
	if (board != nullptr)
		board->AddCoin(thePlant->x, thePlant->y, aCoin, MOTION_DROPPED);
}

void ZenGarden::PlantSetLaunchCounter(Plant* thePlant)
{
	const int aMinutes = PlantGetMinutesSinceHappy(thePlant);
	// The upper limit grows with the minutes since the need was met: 3000 at 5 minutes, 3000 +
	// 12000 * 5 / 25 = 5400 at 10, and 15000 at 30. The lower limit stays at 1800, so a neglected
	// plant pays less often.
	thePlant->launchCountdown = RandRangeInt(1800, TarvAnimateCurve(5, 30, aMinutes, 3000, 15000, TarvCurves::Linear));
}

int ZenGarden::PlantGetMinutesSinceHappy(Plant* thePlant)
{
	PottedPlant* aRecord = PottedPlantFromIndex(thePlant->pottedPlantIndex);
	// Chocolate counts as just made happy, which gives the shortest waits and the best chance of
	// gold.
	if (aRecord == nullptr || PlantHighOnChocolate(aRecord))
		return 0;
	const int64_t aMinutes = SecondsSince(currentTime, aRecord->lastNeedFulfilledTime) / 60;
	// The minutes are held within the range of an int before the cast, since a stamp of 0 or a
	// damaged one can give a very large difference.
	return static_cast<int>(std::clamp<int64_t>(aMinutes, INT32_MIN, INT32_MAX));
}

void ZenGarden::SetPlantAnimSpeed(Plant* thePlant)
{
	PottedPlant* aRecord = PottedPlantFromIndex(thePlant->pottedPlantIndex);
	Reanimation* aBody = app->ReanimationTryToGet(thePlant->bodyReanimId);
	if (aRecord == nullptr || aBody == nullptr)
		return;
	const bool isOnChocolate = PlantHighOnChocolate(aRecord);
	// A rate of 25 or more marks a plant as already sped up. If that agrees with the chocolate
	// state nothing changes, so a new random rate is drawn only when the effect starts or ends.
	if ((aBody->animRate >= 25.0f) == isOnChocolate)
		return;
	float aRate = 0.0f;
	if (thePlant->seedType == POTATO_MINE)
		aRate = isOnChocolate ? 25.0f : 12.0f;
	else if (IsGrowingFast(thePlant->seedType))
		aRate = RandRangeFloat(15.0f, 20.0f);
	else
		aRate = RandRangeFloat(10.0f, 15.0f);
	// Doubling 10 to 15 can give as little as 20, which the test above would take for the normal
	// speed and draw again on each update. The floor of 25 prevents that.
	if (isOnChocolate && thePlant->seedType != POTATO_MINE)
		aRate = std::max(25.0f, aRate * 2.0f);
	aBody->animRate = aRate;
	// Separate heads get the body's rate and its current time as well, since heads with the same
	// rate but another time would move out of step with it.
	for (ReanimationID anId : { thePlant->headReanimId, thePlant->headReanimId2, thePlant->headReanimId3 })
	{
		if (Reanimation* aHead = app->ReanimationTryToGet(anId))
		{
			aHead->animRate = aBody->animRate;
			aHead->animTime = aBody->animTime;
		}
	}
}

// A stamp of 0 lies in 1970, so none of the recent-care tests hold and the plant can be cared for
// at once. Its age, feedings and need are kept.
void ZenGarden::ResetPlantTimers(PottedPlant* thePottedPlant)
{
	if (thePottedPlant == nullptr)
		return;
	thePottedPlant->lastWateredTime = 0;
	thePottedPlant->lastNeedFulfilledTime = 0;
	thePottedPlant->lastFertilizedTime = 0;
	thePottedPlant->lastChocolateTime = 0;
}

void ZenGarden::DrawPlantOverlay(Vorla::Graphics* g, Plant* thePlant)
{
	PottedPlant* aRecord = thePlant != nullptr ? PottedPlantFromIndex(thePlant->pottedPlantIndex) : nullptr;
	if (g == nullptr || aRecord == nullptr)
		return;
	const int aNeed = GetPlantsNeed(aRecord);
	if (aNeed == NEED_NONE)
		return;
	if (Vorla::IMAGE_PLANTSPEECHBUBBLE != nullptr)
		g->DrawImage(Vorla::IMAGE_PLANTSPEECHBUBBLE, 50, 0);
	if (aNeed == NEED_WATER)
	{
		if (Vorla::IMAGE_WATERDROP != nullptr)
			g->DrawImage(Vorla::IMAGE_WATERDROP, 67, 9);
		return;
	}
	if (Vorla::IMAGE_ZEN_NEED_ICONS == nullptr)
		return;
	// The icon strip starts with fertilizer, so needs 2, 3 and 4 use cels 0, 1 and 2. Water has an
	// image of its own and has already returned above.
	const int aCel = aNeed - NEED_FERTILIZER;
	g->DrawImageCel(Vorla::IMAGE_ZEN_NEED_ICONS, aNeed == NEED_PHONOGRAPH ? 60 : 61, 7, aCel);
}
