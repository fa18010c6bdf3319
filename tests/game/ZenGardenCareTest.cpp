// Tests of the zen plants' care on a zen-garden board with the wall clock pinned: the need rule,
// watering on the clock and the daily refresh, the feeding tools and the golden watering can,
// growing, chocolate, coin production, stamps from a clock set back, the care look and the need
// bubble. Draws are pinned by replaying the same operations from the same seed.
#include "tests/game/ZenGardenTestKit.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "framework/MTRand.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/widget/GameButton.h"
#include "game/widget/StoreScreen.h"
#include "game/system/StoreItem.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

// No stamp: the record was never cared for.
constexpr int64_t kNever = -1;

// Helpers for the care tests: place a record's plant, bring it to a chosen need, click a tool on
// it and step the tool to its end. Times are written as offsets from kNow, so the age of a stamp
// can be read straight off the test.
class ZenCareTest : public ZenGardenTest
{
protected:
	// A record placed on the open garden at the spot.
	Plant* Placed(SeedType theType, int theAge, int theGridX = 2, int theGridY = 1, GardenType theGarden = GARDEN_MAIN)
	{
		// Record adds at the end of the player's list, so the new record's index is
		// numPottedPlants - 1: with two records already there, the new one is index 2. theGarden
		// must be the garden that is open, since the plant is put on the board at once.
		Record(theType, theAge, theGarden, theGridX, theGridY);
		return Z().PlacePottedPlant(mPlayer->numPottedPlants - 1);
	}
	// Looks the record up by the plant's index on each call and answers the player's own slot, so
	// a write here is what the garden's next check reads. The plant must show a record: an index
	// of -1 would read before the array.
	PottedPlant& R(Plant* thePlant) { return mPlayer->pottedPlants[thePlant->pottedPlantIndex]; }
	// A full-grown plant whose water is done today and whose chosen need is theNeed.
	Plant* WaitingFor(int theNeed, SeedType theType = MARIGOLD, int theGridX = 2, int theGridY = 1)
	{
		Plant* aPlant = Placed(theType, 3, theGridX, theGridY);
		// Without the three feedings a full-grown plant asks for water first, whatever plantNeed
		// says.
		R(aPlant).timesFed = 3;
		// 100 s is past the 15 s rest after a watering and still the same day. Water from the day
		// before would hide the chosen need: the rule then answers 0, as the table below shows for
		// 86400 s.
		R(aPlant).lastWateredTime = kNow - 100;
		R(aPlant).plantNeed = theNeed;
		return aPlant;
	}
	// Runs the tool's item until its animation ends it; answers the loop count it acted at.
	int RunTool(GridItem* theTool)
	{
		// The bound turns a tool whose animation never ends into a failure instead of a hang.
		for (int i = 0; i < 3000; i++)
		{
			theTool->Update();
			Reanimation* aReanim = A().ReanimationTryToGet(theTool->gridItemReanimId);
			// Read before ZenToolUpdate, because that call can end the tool, and its animation may
			// then no longer be found. -1 means there was none to ask.
			const int aLoops = aReanim != nullptr ? aReanim->loopCount : -1;
			Z().ZenToolUpdate(theTool);
			if (theTool->dead)
				return aLoops;
		}
		// ADD_FAILURE records the failure and goes on, so it can be used in a function that
		// returns a value, where the ASSERT macros can't.
		ADD_FAILURE() << "the tool never finished";
		return -1;
	}
	std::vector<GridItem*> Tools()
	{
		// Leaves out dead items, so a tool that has finished isn't counted as the result of a new
		// click. The pointers lead into the board's own list and are good only while the items
		// live.
		std::vector<GridItem*> aTools;
		for (GridItem& anItem : B().gridItems)
			if (!anItem.dead && anItem.gridItemType == GRIDITEM_ZEN_TOOL)
				aTools.push_back(&anItem);
		return aTools;
	}
	void Click(Plant* thePlant, CursorType theCursor)
	{
		B().cursorObject->cursorType = theCursor;
		// The highlight marks the plant as the one under the mouse. It is set by hand for the
		// click alone and cleared after it, so a later click doesn't find two plants marked.
		thePlant->highlighted = true;
		// The point lies 40 to the right of and below the plant's corner, which is also where the
		// tool test expects the tool to stand.
		Z().MouseDownWithFeedingTool(thePlant->x + 40, thePlant->y + 40, theCursor);
		thePlant->highlighted = false;
	}
	void SetClock(int64_t theNow)
	{
		// The clock goes first and the needs are updated straight after it, so the checks that
		// follow see the new time and a change of day has already been applied.
		mClock.SetWallSeconds(theNow);
		Z().UpdatePlantNeeds();
	}
};

TEST_F(ZenCareTest, TheNeedRuleTakesTheFirstRuleThatMatches)
{
	// The rows pin the rule at its edges. A plant fertilized 3599 s ago still rests and one
	// fertilized 3600 s ago asks again; a watering holds for 15 s and is over at 16 s. Garden,
	// age, feedings and the day of the last water decide the other rows.
	const struct
	{
		const char* mName;
		SeedType mType;
		int mAge;
		GardenType mGarden;
		int mTimesFed;
		int64_t mWateredAgo;
		int64_t mFertilizedAgo;
		int mPlantNeed;
		// 0 is no need, 1 water, 2 fertilizer, 3 bug spray and 4 the phonograph, the same numbers
		// that the tool test pairs with its tools.
		int mNeed;
	} kCases[] = {
		{ "nocturnal full grown in the main garden", PUFF_SHROOM, 3, GARDEN_MAIN, 0, kNever, kNever, 0, 0 },
		{ "nocturnal full grown in the mushroom garden", PUFF_SHROOM, 3, GARDEN_MUSHROOM, 0, kNever, kNever, 0, 1 },
		{ "in the wheelbarrow", MARIGOLD, 0, GARDEN_WHEELBARROW, 0, kNever, kNever, 0, 0 },
		{ "a sprout in the main garden", MARIGOLD, 0, GARDEN_MAIN, 0, kNever, kNever, 0, 1 },
		{ "fertilized 3599 s ago", MARIGOLD, 1, GARDEN_MAIN, 0, kNever, 3599, 0, 0 },
		{ "fertilized 3600 s ago", MARIGOLD, 1, GARDEN_MAIN, 0, kNever, 3600, 0, 1 },
		{ "aquatic stage 1 in the aquarium", LILY_PAD, 1, GARDEN_AQUARIUM, 0, kNever, kNever, 0, 2 },
		{ "aquatic stage 1 in the main garden", LILY_PAD, 1, GARDEN_MAIN, 0, kNever, kNever, 0, 0 },
		{ "aquatic full grown with its need", LILY_PAD, 3, GARDEN_AQUARIUM, 0, 100, kNever, 4, 4 },
		{ "watered 15 s ago", MARIGOLD, 0, GARDEN_MAIN, 1, 15, kNever, 0, 0 },
		{ "watered 16 s ago", MARIGOLD, 0, GARDEN_MAIN, 1, 16, kNever, 0, 1 },
		{ "stage 2 fed", MARIGOLD, 2, GARDEN_MAIN, 3, 100, kNever, 0, 2 },
		{ "full grown fed, water from yesterday", MARIGOLD, 3, GARDEN_MAIN, 3, 86400, kNever, 4, 0 },
		{ "full grown fed, none chosen", MARIGOLD, 3, GARDEN_MAIN, 3, 100, kNever, 0, 1 },
		{ "full grown fed, the phonograph chosen", MARIGOLD, 3, GARDEN_MAIN, 3, 100, kNever, 4, 4 },
	};
	Garden();
	Z().UpdatePlantNeeds();
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// A loose record, neither the player's nor shown by a plant: the rule works from the
		// record alone. It is made anew for each row, so nothing carries over.
		PottedPlant r;
		r.seedType = aCase.mType;
		r.plantAge = aCase.mAge;
		r.whichGarden = aCase.mGarden;
		r.timesFed = aCase.mTimesFed;
		// With three feedings to a stage, "stage 2 fed" has 3 of 3 and asks for fertilizer, while
		// "watered 16 s ago" has 1 of 3 and asks for more water.
		r.feedingsPerGrow = 3;
		r.plantNeed = aCase.mPlantNeed;
		// kNever has to be caught first: kNow - (-1) would be kNow + 1, a stamp ahead of the clock
		// instead of an empty one.
		r.lastWateredTime = aCase.mWateredAgo == kNever ? 0 : kNow - aCase.mWateredAgo;
		r.lastFertilizedTime = aCase.mFertilizedAgo == kNever ? 0 : kNow - aCase.mFertilizedAgo;
		EXPECT_EQ(Z().GetPlantsNeed(&r), aCase.mNeed);
	}
	PottedPlant aMet;
	aMet.plantAge = 3;
	aMet.lastNeedFulfilledTime = kNow - 3599;
	EXPECT_EQ(Z().GetPlantsNeed(&aMet), 0) << "a need met within the hour";
	// 50 s ahead of now, as after the clock was set back. The check accepts it even though the
	// time since the stamp is negative.
	aMet.lastNeedFulfilledTime = kNow + 50;
	EXPECT_TRUE(Z().WasPlantNeedFulfilledToday(&aMet)) << "a stamp ahead of now counts as recent";
	PottedPlant aDamaged;
	aDamaged.feedingsPerGrow = 3;
	// For a positive now, now - INT64_MIN is past the range of int64_t. Need 1 shows that both
	// stamps count as old: neither the rest after fertilizer nor the rest after water holds the
	// plant back.
	aDamaged.lastWateredTime = INT64_MIN;
	aDamaged.lastFertilizedTime = INT64_MIN;
	EXPECT_EQ(Z().GetPlantsNeed(&aDamaged), 1) << "stamps at the end of the range are long ago";
}

TEST_F(ZenCareTest, WateringBackDatesTheStampAndTheNeedComesBackSixteenSecondsLater)
{
	for (uint32_t aSeed : { 3u, 4u, 11u })
	{
		SCOPED_TRACE(aSeed);
		// The end of the last pass moved the clock on, so each seed starts from kNow again.
		mClock.SetWallSeconds(kNow);
		Garden();
		// Emptying the list makes the new record index 0 in each pass.
		mPlayer->numPottedPlants = 0;
		Plant* aPlant = Placed(MARIGOLD, 0);
		ASSERT_NE(aPlant, nullptr);
		Z().UpdatePlantNeeds();
		// The reference: the back-dating draw, the sound and the coin, in that order.
		Vorla::SRand(aSeed);
		// The seconds the stamp is set back. It has to be drawn first, since each draw moves the
		// generator on and another order would give another k.
		const int k = RandRangeInt(0, 8);
		A().PlayFoley(FOLEY_SPAWN);
		// The coin is made only to take the draws that making one costs. It dies at once, so it
		// isn't among the live coins counted below.
		B().AddCoin(0, 0, COIN_SILVER_DOLLAR, MOTION_DROPPED)->Die();
		// The number that comes next after the replay. PlantWatered meets the same number only if
		// it takes as many draws as the reference did.
		const uint32_t aNext = static_cast<uint32_t>(Vorla::Rand());
		const size_t aCoinsBefore = LiveCoins().size();
		// Drops the reference's own sound, so the count of one below belongs to PlantWatered
		// alone.
		mSounds->mPlays.clear();

		Vorla::SRand(aSeed);
		Z().PlantWatered(aPlant);
		EXPECT_EQ(static_cast<uint32_t>(Vorla::Rand()), aNext);
		EXPECT_EQ(R(aPlant).lastWateredTime, kNow - k);
		EXPECT_EQ(R(aPlant).timesFed, 1);
		EXPECT_EQ(mSounds->Count(kThrow), 1);
		const std::vector<Coin*> aCoins = LiveCoins();
		ASSERT_EQ(aCoins.size(), aCoinsBefore + 1);
		EXPECT_EQ(aCoins.back()->coinType, COIN_SILVER_DOLLAR);

		// The rest is measured from the stamp, not from the watering. With k = 3 the stamp is kNow
		// - 3: at kNow + 12 it is 15 s old and nothing is needed, at kNow + 13 it is 16 s old and
		// the sprout is thirsty.
		SetClock(kNow + 15 - k);
		EXPECT_EQ(Z().GetPlantsNeed(&R(aPlant)), 0);
		SetClock(kNow + 16 - k);
		EXPECT_EQ(Z().GetPlantsNeed(&R(aPlant)), 1);
	}
}

TEST_F(ZenCareTest, TheFirstWateringOfTheTutorialMovesItOnAndBackDatesNineSeconds)
{
	Garden();
	Plant* aPlant = Placed(MARIGOLD, 0);
	Z().UpdatePlantNeeds();
	B().tutorialState = TUTORIAL_ZEN_GARDEN_WATER_PLANT;
	Z().PlantWatered(aPlant);
	// A fixed 9 s instead of a draw from 0 to 8. The sprout is thirsty again 16 - 9 = 7 s later,
	// sooner than the 8 to 16 s that the draws allow.
	EXPECT_EQ(R(aPlant).lastWateredTime, kNow - 9);
	EXPECT_EQ(B().tutorialState, TUTORIAL_ZEN_GARDEN_KEEP_WATERING);
	EXPECT_EQ(std::string(B().advice->label), TarvStringTranslate("[ADVICE_ZEN_GARDEN_KEEP_WATERING]"));
}

TEST_F(ZenCareTest, TheNextDayRefreshesFullGrownPlants)
{
	Garden();
	// None of the three records gets a plant on the board, as the daily refresh goes over the
	// player's records. The references stay on the same slots, so they show what the refresh
	// wrote.
	PottedPlant& aKelp = Record(TANGLE_KELP, 3, GARDEN_AQUARIUM);
	aKelp.lastWateredTime = kNow - 100;
	PottedPlant& aMarigold = Record(MARIGOLD, 3);
	aMarigold.timesFed = 3;
	aMarigold.plantNeed = 3;
	aMarigold.lastWateredTime = kNow - 100;
	PottedPlant& aSprout = Record(MARIGOLD, 0);
	aSprout.timesFed = 2;
	aSprout.lastWateredTime = kNow - 100;

	SetClock(kNow + 600);
	EXPECT_EQ(aMarigold.plantNeed, 3) << "the same day changes nothing";
	EXPECT_EQ(aKelp.plantNeed, 0);

	const int64_t kTomorrow = kNow + 86400;
	// The garden draws from the shared generator and aReference is a second one with the same
	// seed. It foretells the draws without using any of them up.
	Vorla::SRand(21);
	Vorla::MTRand aReference(21);
	SetClock(kTomorrow);
	// Next(2) gives 0 or 1, so the kelp asks for bug spray (3) or the phonograph (4).
	EXPECT_EQ(aKelp.plantNeed, 3 + static_cast<int>(aReference.Next(2u)));
	// The aquatic plant is stamped as watered at the refresh. The rule shows a chosen need only
	// with water from the same day, so without the stamp the new need would stay hidden.
	EXPECT_EQ(aKelp.lastWateredTime, kTomorrow);
	EXPECT_EQ(Z().GetPlantsNeed(&aKelp), aKelp.plantNeed);
	// The marigold loses its feedings and its old need, so its new day begins with water again.
	EXPECT_EQ(aMarigold.timesFed, 0);
	EXPECT_EQ(aMarigold.plantNeed, 0);
	EXPECT_EQ(aSprout.timesFed, 2) << "only full-grown plants";
	EXPECT_EQ(static_cast<uint32_t>(Vorla::Rand()), aReference.Next()) << "one draw, the aquatic plant's";
}

TEST_F(ZenCareTest, EachToolStandsOnItsPlantActsWhenItsAnimationEndsAndDies)
{
	const struct
	{
		const char* mName;
		CursorType mCursor;
		int mNeed;
		GridItemState mState;
		ReanimationType mReanim;
		int64_t mSound;
		// The item the click uses up, or -1 for a tool that costs nothing.
		int mStoreItem;
		// The animation's loop count when the tool acts: the phonograph plays through twice, the
		// others once.
		int mLoops;
	} kCases[] = {
		{ "watering can", HELD_WATERING_CAN, 1, GRIDITEM_STATE_ZEN_TOOL_WATERING_CAN, ReanimationType::ZenGarden_wateringcan,
			kWatering, -1, 1 },
		{ "fertilizer", HELD_FERTILIZER, 2, GRIDITEM_STATE_ZEN_TOOL_FERTILIZER, ReanimationType::ZenGarden_fertilizer,
			kFertilizer, STORE_ITEM_FERTILIZER, 1 },
		{ "bug spray", HELD_BUG_SPRAY, 3, GRIDITEM_STATE_ZEN_TOOL_BUG_SPRAY, ReanimationType::ZenGarden_bugspray,
			kBugSpray, STORE_ITEM_BUG_SPRAY, 1 },
		{ "phonograph", HELD_PHONOGRAPH, 4, GRIDITEM_STATE_ZEN_TOOL_PHONOGRAPH, ReanimationType::ZenGarden_phonograph,
			kPhonograph, -1, 2 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Garden();
		mPlayer->numPottedPlants = 0;
		// The stock is kept as kConsumableBase plus the number left, so this is five of each and
		// kConsumableBase alone is none. It is filled again for each tool.
		mPlayer->purchases[STORE_ITEM_FERTILIZER] = kConsumableBase + 5;
		mPlayer->purchases[STORE_ITEM_BUG_SPRAY] = kConsumableBase + 5;
		Plant* aPlant = nullptr;
		if (aCase.mNeed == 1)
			aPlant = Placed(MARIGOLD, 1);
		else if (aCase.mNeed == 2)
		{
			aPlant = Placed(MARIGOLD, 1);
			R(aPlant).timesFed = 3;
		}
		else
			aPlant = WaitingFor(aCase.mNeed);
		ASSERT_NE(aPlant, nullptr);
		Z().UpdatePlantNeeds();
		ASSERT_EQ(Z().GetPlantsNeed(&R(aPlant)), aCase.mNeed);
		// The record's index is kept from before the tool runs, so the checks after it don't rest
		// on this plant outliving the tool.
		const int aRecord = aPlant->pottedPlantIndex;
		mSounds->mPlays.clear();

		Click(aPlant, aCase.mCursor);
		EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
		EXPECT_EQ(mSounds->Count(aCase.mSound), 1);
		const std::vector<GridItem*> aTools = Tools();
		ASSERT_EQ(aTools.size(), 1u);
		GridItem* aTool = aTools[0];
		EXPECT_EQ(aTool->gridItemState, aCase.mState);
		EXPECT_EQ(std::make_pair(aTool->gridX, aTool->gridY), std::make_pair(aPlant->column, aPlant->row));
		EXPECT_EQ(aTool->posX, float(aPlant->x + 40));
		EXPECT_EQ(aTool->posY, float(aPlant->y + 40));
		EXPECT_EQ(aTool->renderOrder, 800000);
		Reanimation* aReanim = A().ReanimationTryToGet(aTool->gridItemReanimId);
		ASSERT_NE(aReanim, nullptr);
		EXPECT_EQ(aReanim->reanimationType, aCase.mReanim);
		EXPECT_TRUE(aReanim->isAttachment);
		// Checked before the tool has run: the item is paid for at the click, not when the
		// animation ends, and the other stock is left alone.
		for (int anItem : { STORE_ITEM_FERTILIZER, STORE_ITEM_BUG_SPRAY })
			EXPECT_EQ(mPlayer->purchases[anItem], anItem == aCase.mStoreItem ? kConsumableBase + 4u : kConsumableBase + 5u);

		// A copy, since the tool writes to the slot itself and a reference would show the new
		// values on both sides.
		const PottedPlant aBefore = mPlayer->pottedPlants[aRecord];
		EXPECT_EQ(RunTool(aTool), aCase.mLoops);
		const PottedPlant& anAfter = mPlayer->pottedPlants[aRecord];
		switch (aCase.mNeed)
		{
		case 1: EXPECT_EQ(anAfter.timesFed, aBefore.timesFed + 1); break;
		case 2: EXPECT_EQ(anAfter.plantAge, aBefore.plantAge + 1); break;
		// Bug spray and the phonograph both end in a met need, stamped with the current time.
		default: EXPECT_EQ(anAfter.lastNeedFulfilledTime, kNow); break;
		}
		EXPECT_FALSE(A().ReanimationTryToGet(aTool->gridItemReanimId) != nullptr && !aTool->dead);
	}
}

TEST_F(ZenCareTest, AMismatchedSprayIsSpentForNothing)
{
	Garden();
	mPlayer->purchases[STORE_ITEM_BUG_SPRAY] = kConsumableBase + 5;
	// The plant waits for the phonograph, so the spray is the wrong tool. The click still takes
	// one from the stock, and the need and its stamp stay as they were.
	Plant* aPlant = WaitingFor(4);
	Z().UpdatePlantNeeds();
	Click(aPlant, HELD_BUG_SPRAY);
	ASSERT_EQ(Tools().size(), 1u);
	RunTool(Tools()[0]);
	EXPECT_EQ(mPlayer->purchases[STORE_ITEM_BUG_SPRAY], kConsumableBase + 4u);
	EXPECT_EQ(R(aPlant).lastNeedFulfilledTime, 0);
	EXPECT_EQ(R(aPlant).plantNeed, 4);
}

TEST_F(ZenCareTest, WithNoneLeftTheConsumablesStayAtNoneAndTheToolsStillRun)
{
	Garden();
	// None left. The click must leave the number here: one less would fall below the base that
	// marks an empty stock. The spray still runs and meets the need.
	mPlayer->purchases[STORE_ITEM_BUG_SPRAY] = kConsumableBase;
	Plant* aPlant = WaitingFor(3);
	Z().UpdatePlantNeeds();
	Click(aPlant, HELD_BUG_SPRAY);
	ASSERT_EQ(Tools().size(), 1u);
	RunTool(Tools()[0]);
	EXPECT_EQ(mPlayer->purchases[STORE_ITEM_BUG_SPRAY], kConsumableBase);
	EXPECT_EQ(R(aPlant).lastNeedFulfilledTime, kNow);
}

TEST_F(ZenCareTest, TheGoldenCanWatersEveryPlantInReachThatNeedsWater)
{
	Garden();
	// Owning this item is what turns the ordinary watering can in the cursor into the golden one.
	mPlayer->purchases[STORE_ITEM_GOLD_WATERING_CAN] = 1;
	Plant* aThirsty = Placed(MARIGOLD, 1, 0, 0);
	Plant* aWatered = Placed(MARIGOLD, 1, 1, 0);
	// Watered 5 s ago, inside the 15 s rest, so the plant in the next column is near enough but
	// has no need.
	R(aWatered).lastWateredTime = kNow - 5;
	R(aWatered).timesFed = 1;
	// As thirsty as the first plant, so only its distance keeps it dry.
	Plant* aFar = Placed(MARIGOLD, 1, 7, 3);
	Z().UpdatePlantNeeds();
	const int x = aThirsty->x + 40, y = aThirsty->y + 40;
	B().cursorObject->cursorType = HELD_WATERING_CAN;
	aThirsty->highlighted = true;
	Z().MouseDownWithFeedingTool(x, y, HELD_WATERING_CAN);
	ASSERT_EQ(Tools().size(), 1u);
	GridItem* aTool = Tools()[0];
	EXPECT_EQ(aTool->gridItemState, GRIDITEM_STATE_ZEN_TOOL_GOLD_WATERING_CAN);
	EXPECT_EQ(std::make_pair(aTool->posX, aTool->posY), std::make_pair(float(x), float(y)));
	EXPECT_EQ(RunTool(aTool), 1);
	EXPECT_EQ(R(aThirsty).timesFed, 1);
	EXPECT_EQ(R(aWatered).timesFed, 1) << "in reach but not thirsty";
	EXPECT_EQ(R(aFar).timesFed, 0) << "thirsty but out of reach";
}

TEST_F(ZenCareTest, TheTutorialRefillsFertilizerWhileSproutsAreLeftThenEnds)
{
	Garden();
	B().tutorialState = TUTORIAL_ZEN_GARDEN_FERTILIZE_PLANTS;
	// Hidden and disabled by hand, so the end of the lesson has a button to bring back.
	B().menuButton->hidden = true;
	B().menuButton->SetDisabled(true);
	mPlayer->purchases[STORE_ITEM_FERTILIZER] = kConsumableBase;
	Plant* aFirst = Placed(MARIGOLD, 0, 2, 1);
	// Fed three times, so the fertilizer makes this sprout grow. The second record stays a sprout,
	// which leaves the lesson unfinished and the stock refilled from none to five.
	R(aFirst).timesFed = 3;
	Record(MARIGOLD, 0, GARDEN_MAIN, 3, 1);
	Z().UpdatePlantNeeds();
	Z().DoFeedingTool(aFirst->x + 40, aFirst->y + 40, GRIDITEM_STATE_ZEN_TOOL_FERTILIZER);
	EXPECT_EQ(mPlayer->purchases[STORE_ITEM_FERTILIZER], kConsumableBase + 5u);
	EXPECT_EQ(B().tutorialState, TUTORIAL_ZEN_GARDEN_FERTILIZE_PLANTS);

	// The second sprout is grown by hand. No record is at age 0 any more, so the next use of the
	// tool ends the lesson, even at (0, 0), away from the first plant's spot.
	mPlayer->pottedPlants[1].plantAge = 1;
	Z().DoFeedingTool(0, 0, GRIDITEM_STATE_ZEN_TOOL_FERTILIZER);
	EXPECT_EQ(B().tutorialState, TUTORIAL_ZEN_GARDEN_COMPLETED);
	EXPECT_FALSE(B().menuButton->hidden);
	EXPECT_FALSE(B().menuButton->disabled);
}

TEST_F(ZenCareTest, AFertilizedSproutBecomesANewPlantAndTheGloveKeepsIt)
{
	Garden();
	Plant* aSprout = Placed(MARIGOLD, 0, 4, 2);
	ASSERT_NE(aSprout, nullptr);
	B().cursorObject->cursorType = HELD_GLOVE_PLANT;
	// The cursor holds the plant by its id in the board's list, not by pointer.
	B().cursorObject->glovePlantId = B().plants.DataArrayGetID(aSprout);
	const size_t aCoinsBefore = LiveCoins().size();
	mSounds->mPlays.clear();
	Z().PlantFertilized(aSprout);
	// A sprout doesn't grow in place: its plant dies and a new one is set for the same record,
	// which is why BoardPlantOf looks it up again by record 0.
	EXPECT_TRUE(aSprout->dead);
	Plant* aGrown = BoardPlantOf(0);
	ASSERT_NE(aGrown, nullptr);
	EXPECT_EQ(aGrown->seedType, MARIGOLD);
	EXPECT_EQ(R(aGrown).plantAge, 1);
	EXPECT_EQ(R(aGrown).lastFertilizedTime, kNow);
	// The cursor has to be given the new plant's id, or the glove would go on naming the dead
	// sprout.
	EXPECT_EQ(B().cursorObject->glovePlantId, B().plants.DataArrayGetID(aGrown));
	EXPECT_EQ(B().cursorObject->seedType, MARIGOLD);
	EXPECT_EQ(mSounds->Count(kFlower), 1);
	std::vector<Coin*> aCoins = LiveCoins();
	ASSERT_EQ(aCoins.size(), aCoinsBefore + 1);
	EXPECT_EQ(aCoins.back()->coinType, COIN_GOLD_DOLLAR);

	Z().PlantFertilized(aGrown);
	// From age 1 on the same plant stays and only its record ages.
	EXPECT_FALSE(aGrown->dead);
	EXPECT_EQ(R(aGrown).plantAge, 2);
	EXPECT_EQ(aGrown->stateCountdown, 100);
	EXPECT_EQ(mSounds->Count(kPlantGrow), 1);
	// One coin came from the first growth and two more from this one, so the step from age 1 to 2
	// pays double the number.
	EXPECT_EQ(LiveCoins().size(), aCoinsBefore + 3);
}

TEST_F(ZenCareTest, MeetingANeedPaysMoreForNocturnalAndAquaticPlants)
{
	Garden(GARDEN_MUSHROOM);
	const struct
	{
		SeedType mType;
		size_t mCoins;
	} kCases[] = { { MARIGOLD, 1 }, { PUFF_SHROOM, 3 } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mType);
		const size_t aBefore = LiveCoins().size();
		// The column is the number of records so far, so the marigold goes to column 0 and the
		// puff-shroom to column 1 and neither finds its spot taken.
		Plant* aPlant = Placed(aCase.mType, 3, mPlayer->numPottedPlants, 0, GARDEN_MUSHROOM);
		ASSERT_NE(aPlant, nullptr);
		R(aPlant).plantNeed = 3;
		R(aPlant).timesFed = 3;
		Z().PlantFulfillNeed(aPlant);
		EXPECT_EQ(R(aPlant).lastNeedFulfilledTime, kNow);
		// Meeting the need clears it together with the feedings, so the plant doesn't ask for the
		// same thing again.
		EXPECT_EQ(R(aPlant).plantNeed, 0);
		EXPECT_EQ(R(aPlant).timesFed, 0);
		EXPECT_EQ(LiveCoins().size(), aBefore + aCase.mCoins);
	}
}

TEST_F(ZenCareTest, ChocolateFeedsTheSnailAndThePlantOneEach)
{
	Garden();
	mPlayer->purchases[STORE_ITEM_STINKY] = 1;
	Plant* aPlant = WaitingFor(0);
	// A need met a minute ago makes the plant happy, the state in which it takes chocolate here.
	R(aPlant).lastNeedFulfilledTime = kNow - 60;
	Z().UpdatePlantNeeds();
	EXPECT_TRUE(Z().PlantCanHaveChocolate(aPlant));
	// The snail is put into the board's list by hand with only the fields the click needs. Its
	// highlight is set once and stays on for both passes.
	GridItem* aSnail = B().gridItems.DataArrayAlloc();
	aSnail->app = &A();
	aSnail->board = &B();
	aSnail->gridItemType = GRIDITEM_STINKY;
	aSnail->highlighted = true;
	// One click feeds the plant and the snail. With five left (1005) it takes two and leaves 1003;
	// with none (1000) the number stays at 1000, yet both are still fed.
	for (uint32_t aHeld : { 1005u, 1000u })
	{
		SCOPED_TRACE(aHeld);
		mPlayer->purchases[STORE_ITEM_CHOCOLATE] = aHeld;
		mPlayer->hasWokenStinky = 0;
		R(aPlant).lastChocolateTime = 0;
		B().cursorObject->cursorType = HELD_CHOCOLATE;
		aPlant->highlighted = true;
		Z().MouseDownWithFeedingTool(aPlant->x, aPlant->y, HELD_CHOCOLATE);
		aPlant->highlighted = false;
		EXPECT_EQ(mPlayer->purchases[STORE_ITEM_CHOCOLATE], aHeld == kConsumableBase + 5u ? kConsumableBase + 3u : kConsumableBase);
		// The snail's slot holds the time it last woke rather than a number of snails, so feeding
		// it writes the clock there.
		EXPECT_EQ(mPlayer->purchases[STORE_ITEM_STINKY], static_cast<uint32_t>(kNow));
		EXPECT_EQ(mPlayer->hasWokenStinky, 1);
		EXPECT_EQ(mPlayer->lastStinkyChocolateTime, static_cast<uint32_t>(kNow));
		EXPECT_EQ(R(aPlant).lastChocolateTime, kNow);
		EXPECT_EQ(aPlant->launchCountdown, 60);
		EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
		// The plant is still on the chocolate it just got, so it can't have another.
		EXPECT_FALSE(Z().PlantCanHaveChocolate(aPlant));
	}
}

TEST_F(ZenCareTest, ProductionDropsGoldByTheDrawAndTheMinutesSinceHappy)
{
	for (int aMinutes : { 5, 30 })
	{
		SCOPED_TRACE(aMinutes);
		Garden();
		mPlayer->numPottedPlants = 0;
		Plant* aPlant = WaitingFor(0, PEASHOOTER);
		R(aPlant).lastNeedFulfilledTime = kNow - aMinutes * 60;
		Z().UpdatePlantNeeds();
		Z().SetPlantAnimSpeed(aPlant);
		// The gold chance is a draw below 1000 that has to stay under 100 after this is added.
		// Five minutes after the need was met, draws 0 to 99 give gold; after thirty, 80 is added
		// and only 0 to 19 do.
		const int aGold = aMinutes == 5 ? 0 : 80;
		// The longest wait for the next coin grows as well, from 3000 to 15000 updates.
		const int aMax = aMinutes == 5 ? 3000 : 15000;
		int aGoldSeen = 0;
		for (uint32_t aSeed = 1; aSeed <= 120; aSeed++)
		{
			Vorla::SRand(aSeed);
			// The replay keeps the garden's order: first the new countdown, then the sound, then
			// the chance of gold. Swapping any two would shift the draws and spoil the match.
			const int aCountdown = RandRangeInt(1800, aMax);
			A().PlayFoley(FOLEY_SPAWN);
			const int aChance = Vorla::Rand(1000);
			const size_t aBefore = LiveCoins().size();
			// One update short of the end, so the next call produces a coin.
			aPlant->launchCountdown = 1;
			Vorla::SRand(aSeed);
			Z().PlantUpdateProduction(aPlant);
			ASSERT_EQ(aPlant->launchCountdown, aCountdown);
			const std::vector<Coin*> aCoins = LiveCoins();
			ASSERT_EQ(aCoins.size(), aBefore + 1);
			const CoinType anExpected = aChance + aGold < 100 ? COIN_GOLD_DOLLAR : COIN_SILVER_DOLLAR;
			ASSERT_EQ(aCoins.back()->coinType, anExpected) << "seed " << aSeed;
			aGoldSeen += anExpected == COIN_GOLD_DOLLAR ? 1 : 0;
			// Removed right away, so 120 seeds don't fill the board with coins.
			aCoins.back()->Die();
		}
		// Keeps the test from passing on silver alone: at thirty minutes only about one draw in
		// fifty gives gold.
		EXPECT_GT(aGoldSeen, 0);
		aPlant->launchCountdown = 5;
		Z().PlantUpdateProduction(aPlant);
		EXPECT_EQ(aPlant->launchCountdown, 4) << "no production before the countdown ends";
	}
}

TEST_F(ZenCareTest, ChocolateSpeedsTheAnimationAndTheCountdown)
{
	Garden();
	Plant* aPlant = WaitingFor(0, PEASHOOTER);
	R(aPlant).lastNeedFulfilledTime = kNow - 60;
	Z().UpdatePlantNeeds();
	Reanimation* aBody = A().ReanimationTryToGet(aPlant->bodyReanimId);
	ASSERT_NE(aBody, nullptr);
	Z().SetPlantAnimSpeed(aPlant);
	EXPECT_GE(aBody->animRate, 15.0f);
	EXPECT_LE(aBody->animRate, 20.0f);
	Z().FeedChocolateToPlant(aPlant);
	// Set after the feeding, as chocolate can change the countdown too: a click with it leaves 60.
	aPlant->launchCountdown = 10;
	Z().PlantUpdateProduction(aPlant);
	EXPECT_EQ(aPlant->launchCountdown, 8) << "two a update on chocolate";
	// Chocolate doubles the range of the animation's rate, from 15 to 20 up to 30 to 40.
	EXPECT_GE(aBody->animRate, 30.0f);
	EXPECT_LE(aBody->animRate, 40.0f);
	// The need was met 60 s ago, which would make one minute, but on chocolate the plant counts as
	// just made happy.
	EXPECT_EQ(Z().PlantGetMinutesSinceHappy(aPlant), 0);
}

TEST_F(ZenCareTest, AClockSetBackClearsEveryStamp)
{
	Garden();
	Plant* aPlant = WaitingFor(0);
	PottedPlant& r = R(aPlant);
	r.lastNeedFulfilledTime = kNow - 10;
	r.lastFertilizedTime = kNow - 20;
	r.lastChocolateTime = kNow - 30;
	Z().UpdatePlantNeeds();
	// The four stamps all lie in the past here, so this update must leave them alone.
	Z().PottedPlantUpdate(aPlant);
	EXPECT_EQ(r.lastWateredTime, kNow - 100) << "a clock going forward keeps them";
	// One stamp 30 s ahead is enough. The garden takes it as a sign that the clock went back and
	// clears all four, even the three that still lie in the past.
	r.lastChocolateTime = kNow + 30;
	Z().PottedPlantUpdate(aPlant);
	EXPECT_EQ(std::vector<int64_t>({ r.lastWateredTime, r.lastNeedFulfilledTime, r.lastFertilizedTime,
				  r.lastChocolateTime }),
		std::vector<int64_t>(4, 0));
}

TEST_F(ZenCareTest, TheCareLookDarkensThePotAndGlowsOnlyWhenHappy)
{
	Garden();
	Plant* aPlant = Placed(MARIGOLD, 3, 2, 1);
	// The pot is a plant of its own on the same spot, with its own animation and particles. The
	// care look is drawn on it.
	Plant* aPot = B().GetFlowerPotAt(2, 1);
	ASSERT_NE(aPot, nullptr);
	Reanimation* aPotReanim = A().ReanimationTryToGet(aPot->bodyReanimId);
	ASSERT_NE(aPotReanim, nullptr);
	const struct
	{
		const char* mName;
		int mTimesFed;
		int64_t mWateredAgo;
		int64_t mMetAgo;
		PlantState mState;
	} kCases[] = {
		{ "wants water", 0, 100, kNever, STATE_IDLE },
		{ "just watered", 1, 5, kNever, STATE_ZEN_WATERED },
		{ "wants the phonograph", 3, 100, kNever, STATE_ZEN_GROWN_WAITING },
		{ "happy", 0, 100, 60, STATE_ZEN_HAPPY },
		{ "wants water again", 0, 100, kNever, STATE_IDLE },
	};
	Z().UpdatePlantNeeds();
	// One plant goes through the rows in order, so each look has to undo the one before. The last
	// row repeats the first and shows that the dark soil and the glow left by "happy" are gone.
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		PottedPlant& r = R(aPlant);
		r.timesFed = aCase.mTimesFed;
		r.lastWateredTime = kNow - aCase.mWateredAgo;
		// Set in every row, but it counts only in the one where the feedings are done and nothing
		// was met lately.
		r.plantNeed = 4;
		r.lastNeedFulfilledTime = aCase.mMetAgo == kNever ? 0 : kNow - aCase.mMetAgo;
		Z().UpdatePlantEffectState(aPlant);
		EXPECT_EQ(aPlant->state, aCase.mState);
		// The soil is dark in each state but idle, the state of a plant that wants water; without
		// the override the pot shows its ordinary picture.
		const bool isWet = aCase.mState != STATE_IDLE;
		EXPECT_EQ(aPotReanim->GetImageOverride("Pot_top"), isWet ? Vorla::IMAGE_REANIM_POT_TOP_DARK : nullptr);
		EXPECT_EQ(A().ParticleTryToGet(aPot->particleId) != nullptr, aCase.mState == STATE_ZEN_HAPPY);
	}
}

TEST_F(ZenCareTest, TheBubbleShowsThePictureOfTheNeed)
{
	ScopedImage aBubble(Vorla::IMAGE_PLANTSPEECHBUBBLE, 40, 40);
	ScopedImage aDrop(Vorla::IMAGE_WATERDROP, 10, 10);
	// Three pictures side by side in 30 pixels make each 10 wide, so a source x of 10 is the
	// second and 20 the third.
	ScopedImage anIcons(Vorla::IMAGE_ZEN_NEED_ICONS, 30, 10, 3);
	Garden();
	Plant* aPlant = Placed(MARIGOLD, 3);
	Z().UpdatePlantNeeds();
	const struct
	{
		const char* mName;
		int mTimesFed;
		int mPlantNeed;
		Vorla::Image* mPicture;
		int mX;
		int mY;
		int mCelX;
	} kCases[] = {
		{ "water", 0, 0, aDrop.Get(), 67, 9, 0 },
		{ "bug spray", 3, 3, anIcons.Get(), 61, 7, 10 },
		{ "phonograph", 3, 4, anIcons.Get(), 60, 7, 20 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		R(aPlant).timesFed = aCase.mTimesFed;
		R(aPlant).plantNeed = aCase.mPlantNeed;
		R(aPlant).lastWateredTime = kNow - 100;
		// The overlay is drawn twice for each row, once to pick out the bubble and once for the
		// picture in it.
		auto aDraw = [&](Vorla::Graphics* g) { Z().DrawPlantOverlay(g, aPlant); };
		const std::vector<DrawCall> aBubbles = DrawnImages(aDraw, aBubble.Get());
		ASSERT_EQ(aBubbles.size(), 1u);
		EXPECT_EQ(std::make_pair(aBubbles[0].mX, aBubbles[0].mY), std::make_pair(50.0, 0.0));
		const std::vector<DrawCall> aPictures = DrawnImages(aDraw, aCase.mPicture);
		ASSERT_EQ(aPictures.size(), 1u);
		EXPECT_EQ(std::make_pair(aPictures[0].mX, aPictures[0].mY), std::make_pair(double(aCase.mX), double(aCase.mY)));
		EXPECT_EQ(aPictures[0].mSrc.mX, aCase.mCelX);
	}
	// A need met a minute ago leaves the plant with none, though its record still names the
	// phonograph.
	R(aPlant).lastNeedFulfilledTime = kNow - 60;
	EXPECT_TRUE(DrawnImages([&](Vorla::Graphics* g) { Z().DrawPlantOverlay(g, aPlant); }, aBubble.Get()).empty())
		<< "no bubble without a need";
}

} // namespace
} // namespace TarvonTest
