// Tests of the zen garden's clock, spots and potted plants on a zen-garden board made as the
// application makes it, with the wall clock pinned and dates read in UTC: the demo clock and the
// day test, the spot conversions and free-spot picks, adding and placing records, the capacity
// tests, the reward plant and the drawing of potted plants.
#include "tests/game/ZenGardenTestKit.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "framework/MTRand.h"
#include "game/Coin.h"
#include "game/ReanimationVove.h"
#include "game/widget/StoreScreen.h"

#include <gtest/gtest.h>

#include <set>

namespace TarvonTest
{
namespace
{

using ZenClockTest = ZenGardenTest;

// Copies the calendar array into a vector so that one comparison covers all its fields and a
// failure prints them. The fields stand in the order of the C library's tm: seconds, minutes,
// hours, day, month from 0, years since 1900, weekday from Sunday, day of the year from 0,
// daylight flag. 14 November 2023 at 22:13:20 is therefore 20, 13, 22, 14, 10, 123, 2, 317, 0.
std::vector<int> Calendar(const ZenGarden& theGarden)
{
	return std::vector<int>(std::begin(theGarden.currentCalendar), std::end(theGarden.currentCalendar));
}

TEST_F(ZenClockTest, ReadsTheWallClockOutsideDemosAndTheDemoClockWhileOneRecords)
{
	Garden();
	Z().UpdatePlantNeeds();
	EXPECT_EQ(Z().currentTime, kNow);
	EXPECT_EQ(Calendar(Z()), (std::vector<int> { 20, 13, 22, 14, 10, 123, 2, 317, 0 }));

	// The manual clock counts milliseconds and the garden whole seconds, so 2500 adds 2 and the
	// half second is dropped.
	mClock.Advance(2500);
	Z().UpdatePlantNeeds();
	EXPECT_EQ(Z().currentTime, kNow + 2) << "the pinned wall clock moves with the manual clock";

	// In a demo the time comes from the update count at 100 updates a second: 12345 / 100 gives
	// 123 whole seconds after the demo's start. The zone offset goes into the calendar only, so
	// currentTime stays kNow + 123 while 22:15:23 plus 7200 seconds becomes 00:15:23 on the next
	// day.
	A().mRecordingDemo = true;
	A().mDemoStartTime = kNow;
	A().mDemoTimeZoneOffset = 7200;
	A().mUpdateCount = 12345;
	Z().UpdatePlantNeeds();
	// The garden has already stored the time and calendar under test, so the demo state can be put
	// back before the checks and does not last into the teardown.
	A().mRecordingDemo = false;
	A().mUpdateCount = 0;
	EXPECT_EQ(Z().currentTime, kNow + 123);
	// 2023-11-15 00:15:23, a Wednesday.
	EXPECT_EQ(Calendar(Z()), (std::vector<int> { 23, 15, 0, 15, 10, 123, 3, 318, 0 }));
}

// The day test through a need met long enough ago that only its day counts.
TEST_F(ZenClockTest, AStampIsTodayOnlyOnTheCurrentDayOfTheCurrentYear)
{
	// kNow is 22:13:20 into its day, which is 80000 seconds, so midnight is 1699920000. A minute
	// either side of it gives the first two cases.
	const int64_t kStartOfToday = kNow - (22 * 3600 + 13 * 60 + 20);
	const int64_t kNewYear = 1704110400; // 2024-01-01 12:00
	const struct
	{
		const char* mName;
		int64_t mNow;
		int64_t mStamp;
		bool mToday;
	} kCases[] = {
		{ "earlier today", kNow, kStartOfToday + 60, true },
		{ "23:59 yesterday", kNow, kStartOfToday - 60, false },
		{ "31 December against 1 January", kNewYear, kNewYear - 86400, false },
	};
	// The record is added after the board is made, because a garden's start places the records
	// already listed and this test needs only the record.
	Garden();
	PottedPlant& r = Record(MARIGOLD, 3);
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mClock.SetWallSeconds(aCase.mNow);
		// This call carries the moved wall clock into the garden's currentTime and calendar.
		// Without it the stamp would be judged against the day of the case before.
		Z().UpdatePlantNeeds();
		r.lastNeedFulfilledTime = aCase.mStamp;
		EXPECT_EQ(Z().WasPlantNeedFulfilledToday(&r), aCase.mToday);
	}
}

using ZenSpotTest = ZenGardenTest;

// A box includes its far edges. x 485 lies on the edge shared by (4, 0) and (5, 0) and gives (4,
// 0), the spot found first, and y 156 still counts as inside. A point that no box holds gives -1
// for both column and row.
TEST_F(ZenSpotTest, PointsConvertToTheFirstSpotWhoseBoxHoldsThem)
{
	const struct
	{
		const char* mName;
		StageBackground mBackground;
		int mX;
		int mY;
		int mColumn;
		int mRow;
	} kCases[] = {
		{ "shared edge of (4, 0) and (5, 0)", BACKGROUND_ZEN_GARDEN, 485, 100, 4, 0 },
		{ "bottom edge of (4, 0)", BACKGROUND_ZEN_GARDEN, 486, 156, 4, 0 },
		{ "mushroom garden", BACKGROUND_MUSHROOM_GARDEN, 110, 441, 0, 0 },
		{ "aquarium", BACKGROUND_AQUARIUM, 504, 417, 7, 0 },
		{ "outside every spot", BACKGROUND_ZEN_GARDEN, 0, 0, -1, -1 },
		{ "a day board", BACKGROUND_DAY, 110, 441, -1, -1 },
	};
	Garden();
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Only the background changes here, while gardenType stays as Garden() set it, so it is
		// the background that picks the set of spots: (110, 441) is spot (0, 0) in the mushroom
		// garden and no spot on a day board.
		B().background = aCase.mBackground;
		EXPECT_EQ(Z().PixelToGridX(aCase.mX, aCase.mY), aCase.mColumn);
		EXPECT_EQ(Z().PixelToGridY(aCase.mX, aCase.mY), aCase.mRow);
	}
	B().background = BACKGROUND_ZEN_GARDEN;
	EXPECT_EQ(Z().GridToPixelX(7, 3), 691);
	EXPECT_EQ(Z().GridToPixelY(7, 3), 368);
	// Columns run from 0 to 7, so 8 is the first one outside. A spot that does not exist gives -1,
	// as does any spot asked for on the day board below.
	EXPECT_EQ(Z().GridToPixelX(8, 0), -1);
	B().background = BACKGROUND_DAY;
	EXPECT_EQ(Z().GridToPixelY(0, 0), -1);
}

TEST_F(ZenSpotTest, WhileZuzoTalksNewPlantsKeepClearOfHisCorner)
{
	Garden();
	A().crazyZuzoMessageIndex = 2100;
	// The spots he leaves free, by column then row, as the pick sees them.
	std::vector<std::pair<int, int>> aFree;
	// The order matters because the draw is used as an index into this list. Rows run fastest: 0
	// is (2, 1), 1 is (2, 2), 3 is (3, 1) and 17 is (7, 3).
	for (int x = 2; x < 8; x++)
		for (int y = 1; y < 4; y++)
			aFree.emplace_back(x, y);
	for (uint32_t aSeed = 1; aSeed <= 200; aSeed++)
	{
		// A separate generator with the same seed foretells the shared one's first draw. The pick
		// must take a single number from 0 to 17 and use it as the index, or the two part.
		Vorla::MTRand aReference(aSeed);
		Vorla::SRand(aSeed);
		int x = -1, y = -1;
		Z().FindOpenZenGardenSpot(x, y);
		ASSERT_EQ(std::make_pair(x, y), aFree[aReference.Next(18u)]) << "seed " << aSeed;
	}

	// Records alone take the spots, with no plants on the board: the pick reads the profile's
	// list.
	for (const auto& aSpot : aFree)
		Record(PEASHOOTER, 1, GARDEN_MAIN, aSpot.first, aSpot.second);
	int x = -1, y = -1;
	Z().FindOpenZenGardenSpot(x, y);
	EXPECT_TRUE(x < 2 || y == 0) << "with his spots all taken any free spot counts";
	// A failed pick leaves -1, which would also pass the x < 2 test above, so this check proves
	// that a spot was found.
	EXPECT_GE(x, 0);

	// The 14 spots outside his free ones are filled too, which makes 32 records for the 8 by 4
	// garden.
	for (int ax = 0; ax < 8; ax++)
		for (int ay = 0; ay < 4; ay++)
			if (ax < 2 || ay == 0)
				Record(PEASHOOTER, 1, GARDEN_MAIN, ax, ay);
	Vorla::SRand(9);
	Vorla::MTRand aReference(9);
	// x and y still hold the spot picked before, so the -1 pair shows that the call itself writes
	// the failure.
	Z().FindOpenZenGardenSpot(x, y);
	EXPECT_EQ(std::make_pair(x, y), std::make_pair(-1, -1));
	EXPECT_EQ(static_cast<uint32_t>(Vorla::Rand()), aReference.Next()) << "a full garden draws nothing";
}

using ZenRecordTest = ZenGardenTest;

TEST_F(ZenRecordTest, AddingAppendsAMainGardenRecordAndPlacesItInTheOpenMainGarden)
{
	Garden();
	Record(PEASHOOTER, 3, GARDEN_MAIN, 0, 0);
	PottedPlant aNew;
	aNew.seedType = SUNFLOWER;
	// The garden and the watering stamp get values that must not reach the list: the stored copy
	// has to say main garden and 0.
	aNew.whichGarden = GARDEN_AQUARIUM;
	aNew.lastWateredTime = 99;
	aNew.feedingsPerGrow = 3;
	mSounds->mPlays.clear();
	Z().AddPottedPlant(&aNew);
	ASSERT_EQ(mPlayer->numPottedPlants, 2);
	const PottedPlant& r = mPlayer->pottedPlants[1];
	EXPECT_EQ(r.seedType, SUNFLOWER);
	EXPECT_EQ(r.whichGarden, GARDEN_MAIN);
	EXPECT_EQ(r.lastWateredTime, 0);
	// Record 0 holds (0, 0) in the profile though no plant of it stands on the board, and the pick
	// must still avoid it.
	EXPECT_NE(std::make_pair(r.gridX, r.gridY), std::make_pair(0, 0));
	ASSERT_NE(BoardPlantOf(1), nullptr);
	EXPECT_EQ(BoardPlantOf(1)->column, r.gridX);
	EXPECT_EQ(mSounds->Count(kCeramic), 1) << "the planting effects";

	// A plain dialog under the store's id is enough for the garden to take the store as open. The
	// plant is still placed; only the planting sound stays away.
	A().AddDialog(VOVE_DIALOG_STORE, new Vorla::Dialog(nullptr, nullptr, VOVE_DIALOG_STORE, true, "", "", "", 0));
	mSounds->mPlays.clear();
	Z().AddPottedPlant(&aNew);
	A().KillDialog(VOVE_DIALOG_STORE);
	EXPECT_NE(BoardPlantOf(2), nullptr);
	EXPECT_EQ(mSounds->Count(kCeramic), 0) << "no planting effects while the store is open";

	// With another garden showing, the record is still added, as the fourth, but no plant is made
	// for it on this board.
	Z().gardenType = GARDEN_AQUARIUM;
	Z().AddPottedPlant(&aNew);
	EXPECT_EQ(mPlayer->numPottedPlants, 4);
	EXPECT_EQ(BoardPlantOf(3), nullptr) << "the main garden is not open";
}

// The two limits are tested apart. First the main garden has 32 records while the list still has
// room; then the list is full while the main garden is empty.
TEST_F(ZenRecordTest, AFullListOrAFullMainGardenTakesNothing)
{
	Garden();
	PottedPlant aNew;
	aNew.seedType = SUNFLOWER;
	for (int x = 0; x < 8; x++)
		for (int y = 0; y < 4; y++)
			Record(PEASHOOTER, 1, GARDEN_MAIN, x, y);
	Z().AddPottedPlant(&aNew);
	EXPECT_EQ(mPlayer->numPottedPlants, 32);
	while (mPlayer->numPottedPlants < PlayerInfo::MAX_POTTED_PLANTS)
		Record(PEASHOOTER, 1, GARDEN_WHEELBARROW);
	// Moving the first 32 records to another garden frees the main garden's spots, so only the
	// length of the list can refuse the last one.
	for (int i = 0; i < 32; i++)
		mPlayer->pottedPlants[i].whichGarden = GARDEN_MUSHROOM;
	Z().AddPottedPlant(&aNew);
	EXPECT_EQ(mPlayer->numPottedPlants, PlayerInfo::MAX_POTTED_PLANTS);
}

TEST_F(ZenRecordTest, PlacingMakesThePotAndThePlantInTheirLooks)
{
	const struct
	{
		const char* mName;
		GardenType mGarden;
		SeedType mType;
		int mAge;
		// Null: no pot.
		const char* mPotLayer;
		SeedType mShown;
		// Null: the body keeps its default frames.
		const char* mBodyLayer;
	} kCases[] = {
		{ "marigold sprout", GARDEN_MAIN, MARIGOLD, 0, "anim_zengarden", SPROUT, nullptr },
		{ "peashooter sprout", GARDEN_MAIN, PEASHOOTER, 0, "anim_zengarden", SPROUT, "anim_idle_noflower" },
		{ "sea-shroom in the mushroom garden", GARDEN_MUSHROOM, SEA_SHROOM, 3, "anim_waterplants", SEA_SHROOM, nullptr },
		{ "puff-shroom in the mushroom garden", GARDEN_MUSHROOM, PUFF_SHROOM, 3, nullptr, PUFF_SHROOM, nullptr },
		{ "tangle kelp in the aquarium", GARDEN_AQUARIUM, TANGLE_KELP, 3, nullptr, TANGLE_KELP, "anim_idle_aquarium" },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The garden's start places the records there are, so the list is emptied first.
		mPlayer->numPottedPlants = 0;
		Garden(aCase.mGarden);
		Record(aCase.mType, aCase.mAge, aCase.mGarden, 2, 0);
		Plant* aPlant = Z().PlacePottedPlant(0);
		ASSERT_NE(aPlant, nullptr);
		EXPECT_EQ(aPlant->seedType, aCase.mShown);
		EXPECT_EQ(aPlant->pottedPlantIndex, 0);
		// The plant's order is one more than its pot's, which keeps the pair next to each other
		// with the pot first.
		EXPECT_EQ(aPlant->renderOrder, 302000 + aPlant->y + 1);
		Plant* aPot = B().GetFlowerPotAt(2, 0);
		EXPECT_EQ(aPot != nullptr, aCase.mPotLayer != nullptr);
		if (aPot != nullptr)
		{
			EXPECT_EQ(aPot->renderOrder, 302000 + aPot->y);
			ExpectShowsLayer(aPot->bodyReanimId, aCase.mPotLayer);
		}
		// Where no layer is given, the check is only that the sprout's flowerless frames are not
		// showing; it also passes for a body that has no such track.
		if (aCase.mBodyLayer != nullptr)
			ExpectShowsLayer(aPlant->bodyReanimId, aCase.mBodyLayer);
		else
			ExpectDoesNotShowLayer(aPlant->bodyReanimId, "anim_idle_noflower");
	}
}

TEST_F(ZenRecordTest, AGrownPlantTakesItsLookAndItsLaunchDrawFollowsThePlantsOwn)
{
	Garden();
	PottedPlant& r = Record(MARIGOLD, 3, GARDEN_MAIN, 1, 1);
	r.drawVariation = static_cast<int>(DrawVariation::MarigoldPink);
	// The reference: the same pot and plant made by the board, then the production countdown's
	// draw (never happy yet: the longest wait).
	Vorla::SRand(31);
	// Pot, plant and countdown are made in the same order as in the placing, since each may draw
	// from the shared generator. Another order could give another countdown.
	Plant* aReferencePot = B().NewPlant(6, 3, FLOWER_POT, SEED_NONE);
	Plant* aReference = B().NewPlant(6, 3, MARIGOLD, SEED_NONE);
	ASSERT_NE(aReference, nullptr);
	const int anExpected = RandRangeInt(1800, 15000);
	// The number after the countdown is kept as well: if it matches later, placing has used up
	// exactly as many draws as the reference did.
	const uint32_t aNext = static_cast<uint32_t>(Vorla::Rand());
	aReference->Die();
	aReferencePot->Die();

	Vorla::SRand(31);
	Plant* aPlant = Z().PlacePottedPlant(0);
	ASSERT_NE(aPlant, nullptr);
	EXPECT_EQ(aPlant->launchCountdown, anExpected);
	EXPECT_EQ(static_cast<uint32_t>(Vorla::Rand()), aNext);

	Reanimation* aBody = A().ReanimationTryToGet(aPlant->bodyReanimId);
	ASSERT_NE(aBody, nullptr);
	// The expected petal colour is taken from a second marigold animation given the pink look, so
	// the test does not spell out a colour of its own.
	Reanimation* aLook = A().AddReanimation(0, 0, 0, ReanimationType::Marigold);
	ReanimatorCache::UpdateReanimationForVariation(aLook, DrawVariation::MarigoldPink);
	ASSERT_TRUE(aBody->TrackExists("Marigold_petals"));
	EXPECT_EQ(aBody->GetTrackInstanceByName("Marigold_petals")->trackColor,
		aLook->GetTrackInstanceByName("Marigold_petals")->trackColor);
	// No plant holds this animation, so the test has to end it itself.
	aLook->ReanimationDie();
}

TEST_F(ZenRecordTest, AnIndexOutsideTheListPlacesNothing)
{
	Garden();
	Record(MARIGOLD, 3);
	// With one record, index 1 equals the count and is the first one past the end.
	EXPECT_EQ(Z().PottedPlantFromIndex(1), nullptr);
	EXPECT_EQ(Z().PottedPlantFromIndex(-1), nullptr);
	EXPECT_EQ(Z().PlacePottedPlant(1), nullptr);
	// Pots are plants as well, so a count of 0 shows that the refused placing left no pot behind
	// either.
	EXPECT_EQ(CountLivePlants(), 0);
}

TEST_F(ZenRecordTest, MovingTakesThePotAlongAndUpdatesTheRecord)
{
	Garden();
	Record(MARIGOLD, 3, GARDEN_MAIN, 0, 0);
	Plant* aPlant = Z().PlacePottedPlant(0);
	ASSERT_NE(aPlant, nullptr);
	// (691, 368) is the pixel corner of spot (7, 3). The render orders are worked out anew from
	// the new y, giving 302369 for the plant and 302368 for the pot, and the record takes the new
	// column and row because later boards are filled from it.
	Z().MovePlant(aPlant, 7, 3);
	EXPECT_EQ(std::make_pair(aPlant->x, aPlant->y), std::make_pair(691, 368));
	EXPECT_EQ(aPlant->renderOrder, 302000 + 368 + 1);
	Plant* aPot = B().GetFlowerPotAt(7, 3);
	ASSERT_NE(aPot, nullptr);
	EXPECT_EQ(aPot->renderOrder, 302000 + 368);
	EXPECT_EQ(B().GetFlowerPotAt(0, 0), nullptr);
	EXPECT_EQ(std::make_pair(mPlayer->pottedPlants[0].gridX, mPlayer->pottedPlants[0].gridY), std::make_pair(7, 3));
}

using ZenCapacityTest = ZenGardenTest;

TEST_F(ZenCapacityTest, PresentsOnTheBoardCountTowardsAFullGarden)
{
	Garden();
	// The records fill the garden row by row up to (5, 3) and leave two spots open. The two
	// presents bring the count to 32, which is full; without them it stays at 30.
	for (int i = 0; i < 30; i++)
		Record(PEASHOOTER, 1, GARDEN_MAIN, i % 8, i / 8);
	Record(PEASHOOTER, 1, GARDEN_MUSHROOM);
	B().AddCoin(100, 100, COIN_PRESENT_PLANT, MOTION_DROPPED);
	B().AddCoin(200, 100, COIN_AWARD_PRESENT, MOTION_DROPPED);
	EXPECT_TRUE(Z().IsZenGardenFull(true));
	EXPECT_FALSE(Z().IsZenGardenFull(false));
	mPlayer->finishedAdventure = 1;
	EXPECT_FALSE(Z().CanDropPottedPlantLoot());
}

TEST_F(ZenCapacityTest, ChocolateDropsOnlyWithTheSnailAndFewerThanTen)
{
	Garden();
	const struct
	{
		uint32_t mSnail;
		uint32_t mChocolate;
		bool mMayDrop;
	} kCases[] = { { 1, 1009, true }, { 1, 1010, false }, { 0, 0, false } };
	// The stored chocolate count has 1000 added to it: 1009 means nine held and allows a drop,
	// 1010 means ten and does not. Without the snail nothing drops, even with none held.
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mChocolate);
		mPlayer->purchases[STORE_ITEM_STINKY] = aCase.mSnail;
		mPlayer->purchases[STORE_ITEM_CHOCOLATE] = aCase.mChocolate;
		EXPECT_EQ(Z().CanDropChocolate(), aCase.mMayDrop);
	}
}

TEST_F(ZenCapacityTest, TheRewardPlantIsNeverAPotOrAMarigoldAndDrawsOnce)
{
	Garden();
	std::set<int> aSeen;
	Vorla::SRand(5);
	Vorla::MTRand aReference(5);
	for (int i = 0; i < 2000; i++)
	{
		const SeedType aType = Z().PickRandomSeedType();
		// The value is thrown away; the call only keeps the reference level with the garden's own
		// draw from 38 choices.
		aReference.Next(38u);
		aSeen.insert(aType);
	}
	EXPECT_EQ(static_cast<uint32_t>(Vorla::Rand()), aReference.Next()) << "one draw per pick";
	EXPECT_EQ(aSeen.count(FLOWER_POT), 0u);
	EXPECT_EQ(aSeen.count(MARIGOLD), 0u);
	// 2000 picks give about 52 to each of the 38 types, and the fixed seed makes the outcome the
	// same on each run. The set is sorted, so its ends below are the lowest and highest types.
	EXPECT_EQ(aSeen.size(), 38u);
	EXPECT_EQ(*aSeen.begin(), PEASHOOTER);
	EXPECT_EQ(*aSeen.rbegin(), MELON_PULT);
}

using ZenDrawTest = ZenGardenTest;

// No board is needed: the height offset is a static function of type and scale, and the x offset
// reads just the record. The fixture's constructor has already made the garden.
TEST_F(ZenDrawTest, PottedHeightOffsetsScaleTheirRow)
{
	const struct
	{
		SeedType mType;
		float mScale;
		float mOffset;
	} kCases[] = {
		{ PEASHOOTER, 0.5f, -5.0f },
		{ GRAVE_BUSTER, 1.0f, 50.0f },
		{ SEA_SHROOM, 0.5f, -27.5f },
		{ PLANTERN, 0.5f, 0.5f },
		{ WALL_NUT, 0.5f, 0.0f },
		{ RESERVED_53, 0.5f, 0.0f },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mType);
		EXPECT_FLOAT_EQ(ZenGarden::PlantPottedDrawHeightOffset(aCase.mType, aCase.mScale), aCase.mOffset);
	}
	PottedPlant aMine;
	aMine.seedType = POTATO_MINE;
	EXPECT_EQ(Z().ZenPlantOffsetX(&aMine), 0.0f);
	aMine.facing = 1;
	EXPECT_EQ(Z().ZenPlantOffsetX(&aMine), -6.0f) << "a mirrored potato mine stands 6 px further left";
}

TEST_F(ZenDrawTest, APottedPlantDrawsItsPotAndItsLookAtItsAgesScale)
{
	Garden();
	const struct
	{
		const char* mName;
		SeedType mType;
		int mAge;
		int mFacing;
		GardenType mGarden;
		float mScale;
		DrawVariation mPotLook;
		SeedType mShown;
		DrawVariation mLook;
		float mScaleX;
		// The shift keeps the 80 px picture on its spot. Half size moves it 80 * (1 - 0.5) / 2 =
		// 20 px right, three quarters 10 px. A mirrored picture extends left from its origin, so
		// it moves by its whole width: 80 px, or 56 at scale 0.7.
		float mShiftX;
	} kCases[] = {
		{ "marigold sprout", MARIGOLD, 0, 0, GARDEN_MAIN, 1.0f, DrawVariation::ZenGarden, SPROUT, DrawVariation::Normal, 1.0f, 0.0f },
		{ "peashooter sprout", PEASHOOTER, 0, 0, GARDEN_MAIN, 1.0f, DrawVariation::ZenGarden, SPROUT, DrawVariation::NoFlower, 1.0f, 0.0f },
		{ "mirrored", PEASHOOTER, 3, 1, GARDEN_MAIN, 1.0f, DrawVariation::ZenGarden, PEASHOOTER, DrawVariation::Normal, -1.0f, 80.0f },
		{ "mirrored icon", PEASHOOTER, 3, 1, GARDEN_MAIN, 0.7f, DrawVariation::ZenGarden, PEASHOOTER, DrawVariation::Normal, -0.7f, 56.0f },
		{ "age 1", PEASHOOTER, 1, 0, GARDEN_MAIN, 1.0f, DrawVariation::ZenGarden, PEASHOOTER, DrawVariation::Normal, 0.5f, 20.0f },
		{ "age 2", PEASHOOTER, 2, 0, GARDEN_MAIN, 1.0f, DrawVariation::ZenGarden, PEASHOOTER, DrawVariation::Normal, 0.75f, 10.0f },
		{ "aquatic", LILY_PAD, 3, 0, GARDEN_MAIN, 1.0f, DrawVariation::ZenGardenWater, LILY_PAD, DrawVariation::Normal, 1.0f, 0.0f },
		{ "kelp in the aquarium", TANGLE_KELP, 3, 0, GARDEN_AQUARIUM, 1.0f, DrawVariation::ZenGardenWater, TANGLE_KELP, DrawVariation::Aquarium, 1.0f, 0.0f },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		PottedPlant r;
		r.seedType = aCase.mType;
		r.plantAge = aCase.mAge;
		r.facing = aCase.mFacing;
		r.whichGarden = aCase.mGarden;
		const std::vector<SeedDraw> aDraws = DrawPotted(r, 100.0f, 200.0f, aCase.mScale, true);
		ASSERT_EQ(aDraws.size(), 2u);
		EXPECT_EQ(aDraws[0].mType, FLOWER_POT);
		EXPECT_EQ(aDraws[0].mLook, aCase.mPotLook);
		// The pot comes first and keeps the full scale asked for; age shrinks only the plant.
		EXPECT_FLOAT_EQ(aDraws[0].mScaleX, aCase.mScale);
		EXPECT_EQ(aDraws[1].mType, aCase.mShown);
		EXPECT_EQ(aDraws[1].mLook, aCase.mLook);
		EXPECT_FLOAT_EQ(aDraws[1].mScaleX, aCase.mScaleX);
		// Mirroring turns the x scale negative and leaves the y scale positive.
		const float aScaleY = aCase.mScaleX < 0 ? -aCase.mScaleX : aCase.mScaleX;
		// The expected place comes from drawing the same seed and look directly, so the picture's
		// own offset within its drawing cancels out.
		EXPECT_DOUBLE_EQ(aDraws[1].mX,
			DrawSeedReference(aCase.mShown, aCase.mLook, 100.0f + aCase.mShiftX, 200.0f, aCase.mScaleX, aScaleY).mX);
	}
	PottedPlant aPlain;
	aPlain.seedType = PEASHOOTER;
	aPlain.plantAge = 3;
	const std::vector<SeedDraw> aWithout = DrawPotted(aPlain, 100.0f, 200.0f, 1.0f, false);
	ASSERT_EQ(aWithout.size(), 1u);
	EXPECT_EQ(aWithout[0].mType, PEASHOOTER);
	const float aHeight = PlantDrawHeightOffset(nullptr, nullptr, PEASHOOTER, -1, -1);
	EXPECT_DOUBLE_EQ(aWithout[0].mY, DrawSeedReference(PEASHOOTER, DrawVariation::Normal, 100.0f, 200.0f + aHeight, 1.0f, 1.0f).mY);
	aPlain.plantAge = 1;
	const std::vector<SeedDraw> aHalf = DrawPotted(aPlain, 100.0f, 200.0f, 1.0f, false);
	ASSERT_EQ(aHalf.size(), 1u);
	// At half size the plant goes to x 100 + 20 and y 200 + aHeight + 40 - 5, where -5 is the
	// peashooter's potted offset at scale 0.5.
	EXPECT_DOUBLE_EQ(aHalf[0].mY, DrawSeedReference(PEASHOOTER, DrawVariation::Normal, 120.0f,
									 200.0f + aHeight + 40.0f + ZenGarden::PlantPottedDrawHeightOffset(PEASHOOTER, 0.5f),
									 0.5f, 0.5f)
									 .mY)
		<< "a half-grown plant drawn 40 px lower with its potted offset at half scale";
}

TEST_F(ZenDrawTest, TheAquariumShowsShadowsOnEmptySpotsWhileAPlantIsCarried)
{
	// The shadow gets a picture of its own so that its draws can be told apart from the others on
	// the recording screen.
	ScopedImage aShadow(Vorla::IMAGE_PLANTSHADOW, 40, 20);
	Garden(GARDEN_AQUARIUM);
	Record(TANGLE_KELP, 3, GARDEN_AQUARIUM, 0, 0);
	ASSERT_NE(Z().PlacePottedPlant(0), nullptr);
	// The aquarium has eight spots and the kelp stands on one, which leaves seven shadows. An
	// empty wheelbarrow shows them too, an empty glove does not.
	const struct
	{
		CursorType mCursor;
		size_t mShadows;
	} kCases[] = { { HELD_GLOVE_PLANT, 7 }, { HELD_WHEELBARROW_PLANT, 7 }, { HELD_WHEELBARROW, 7 }, { HELD_GLOVE, 0 },
		{ HELD_NOTHING, 0 } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mCursor);
		B().cursorObject->cursorType = aCase.mCursor;
		const std::vector<DrawCall> aShadows = DrawnImages([&](Vorla::Graphics* g) { Z().DrawBackdrop(g); },
			Vorla::IMAGE_PLANTSHADOW);
		ASSERT_EQ(aShadows.size(), aCase.mShadows);
		if (!aShadows.empty())
		{
			EXPECT_FLOAT_EQ(aShadows[0].mMatrix.m00, 1.7f);
		}
	}
	// The last case left the cursor empty, which draws no shadows anywhere. A cursor that gave
	// seven is set again, so that the garden's type alone accounts for their absence.
	B().cursorObject->cursorType = HELD_GLOVE_PLANT;
	Z().gardenType = GARDEN_MAIN;
	EXPECT_TRUE(DrawnImages([&](Vorla::Graphics* g) { Z().DrawBackdrop(g); }, Vorla::IMAGE_PLANTSHADOW).empty())
		<< "only in the aquarium";
}

} // namespace
} // namespace TarvonTest
