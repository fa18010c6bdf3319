// The store's catalogue headless: prices and spots, the pages a player sees, the rules that
// hide, sell out or only announce an item, and each purchase with its questions, its effect on
// the profile and the file it rewrites.
#include "game/widget/StoreScreen.h"

#include "framework/Common.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/SeedPacket.h"
#include "game/VoveCommon.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AchievementsScreen.h"
#include "game/widget/ChallengeScreen.h"
#include "tests/game/widget/StoreTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace TarvonTest
{

// The cases here set up a profile by hand, put a question or a purchase to the store that S()
// returns, and compare the answer with tables written as plain item numbers. Level,
// finishedAdventure, coins and the purchase counters are the shared state, and they carry over
// from one table row to the next, so a row has to set whatever it depends on. The rules can be
// asked directly, while a purchase also runs through mAnswerer, which logs the boxes and answers
// them. Saved() then shows what reached the file, so a change that stays in memory does not pass.
// Apart from the static GetItemCost, the store has to be opened first.
class StoreItemsTest : public StoreTest
{
protected:
	StoreItem Item(int theItem) { return static_cast<StoreItem>(theItem); }
	// A reference, so that a case both presets and reads the counter through it. The index is not
	// checked, so an id outside the catalogue must not be passed.
	uint32_t& Count(int theItem) { return mPlayer->purchases[theItem]; }
	// Buys theItem with enough money, every box answered with its first button.
	void Buy(int theItem)
	{
		// The balance is set afresh for each purchase, so coins left after Buy say nothing about
		// earlier ones. Cases about exact money set coins themselves and call PurchaseItem.
		mPlayer->coins = 99999;
		S().PurchaseItem(Item(theItem));
	}
	// Box ids in the order they appeared, so that one comparison covers which boxes came up, how
	// many and in what sequence.
	std::vector<int> SeenIds()
	{
		std::vector<int> anIds;
		for (const BoxAnswerer::Seen& aSeen : mAnswerer.mSeen)
			anIds.push_back(aSeen.mId);
		return anIds;
	}
};

TEST_F(StoreItemsTest, PricesFollowTheCatalogueAndWhatWasBought)
{
	struct PriceRow
	{
		int mItem;
		uint32_t mBought;
		int mPrice;
	};
	// Prices are in the unit of PlayerInfo's coins. Item 21 climbs through 75, 500, 2000 and 8000
	// and still answers 8000 at count 4, where it is sold out. Ids without a catalogue entry, such
	// as -1, cost 0 instead of failing.
	const PriceRow kRows[] = { { 0, 0, 500 }, { 8, 0, 3000 }, { 9, 0, 200 }, { 9, 1, 500 }, { 19, 0, 20 },
		{ 21, 0, 75 }, { 21, 1, 500 }, { 21, 2, 2000 }, { 21, 3, 8000 }, { 21, 4, 8000 }, { 26, 0, 0 },
		{ -1, 0, 0 }, { 30, 0, 0 } };
	for (const PriceRow& aRow : kRows)
	{
		SCOPED_TRACE(testing::Message() << "item " << aRow.mItem << " bought " << aRow.mBought);
		// Rows with an id outside the catalogue test the price alone; without this guard, -1 would
		// write in front of the purchases array.
		if (aRow.mItem >= 0 && aRow.mItem < NUM_STORE_ITEMS)
			Count(aRow.mItem) = aRow.mBought;
		EXPECT_EQ(StoreScreen::GetItemCost(Item(aRow.mItem)), aRow.mPrice);
	}
}

TEST_F(StoreItemsTest, SpotsOutsideTheLayoutHoldNothing)
{
	struct SpotRow
	{
		int mPage;
		int mSlot;
		StoreItem mItem;
	};
	// The first five rows are empty slots or pages and slots out of range. The last two are real
	// spots, so a lookup that answered NONE to everything would not pass.
	const SpotRow kRows[] = { { 1, 6, STORE_ITEM_NONE }, { 1, 8, STORE_ITEM_NONE }, { 4, 0, STORE_ITEM_NONE },
		{ 0, -1, STORE_ITEM_NONE }, { -1, 0, STORE_ITEM_NONE }, { 3, 4, STORE_ITEM_TREE_OF_WISDOM },
		{ 0, 0, STORE_ITEM_SEED_SLOT } };
	Open();
	for (const SpotRow& aRow : kRows)
	{
		SCOPED_TRACE(testing::Message() << "page " << aRow.mPage << " slot " << aRow.mSlot);
		// The page is set directly, because a page turn would not lead to values such as -1 or 4.
		S().page = static_cast<StorePages>(aRow.mPage);
		EXPECT_EQ(S().GetStoreItemType(aRow.mSlot), aRow.mItem);
	}
}

TEST_F(StoreItemsTest, PagesOpenWithTheAdventure)
{
	struct PageRow
	{
		const char* mName;
		int mLevel;
		uint32_t mFinished;
		std::vector<bool> mShown;
	};
	// Level 42 adds page 1 and level 45 adds page 2, while page 3 waits for the finished
	// adventure. The first row shows that finishing outweighs the level: at level 10 the four
	// pages are shown.
	const PageRow kRows[] = { { "finished", 10, 1, { true, true, true, true } },
		{ "level 41", 41, 0, { true, false, false, false } }, { "level 42", 42, 0, { true, true, false, false } },
		{ "level 45", 45, 0, { true, true, true, false } } };
	Open();
	for (const PageRow& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mName);
		mPlayer->level = aRow.mLevel;
		mPlayer->finishedAdventure = aRow.mFinished;
		for (int aPage = 0; aPage < MAX_PAGES; aPage++)
			EXPECT_EQ(S().IsPageShown(static_cast<StorePages>(aPage)), aRow.mShown[aPage]) << "page " << aPage;
	}
}

TEST_F(StoreItemsTest, ItemsAppearWithTheLevelAndAllOnceTheAdventureIsFinished)
{
	struct LevelRow
	{
		std::vector<int> mItems;
		// mHiddenAt is the last level without the item and mShownAt the first with it, so 34 and
		// 35 pin the change to one level. A value of -1 means there is no hidden level to test.
		int mHiddenAt;
		int mShownAt;
	};
	// 999: never before the adventure is finished.
	const LevelRow kRows[] = { { { 2, 3 }, 34, 35 }, { { 5, 6 }, 40, 41 }, { { 23 }, 41, 42 },
		{ { 4, 7, 8, 29 }, 50, 999 }, { { 0, 1, 21, 22, 24, 10, 19 }, -1, 1 } };
	Open();
	for (const LevelRow& aRow : kRows)
		for (int anItem : aRow.mItems)
		{
			SCOPED_TRACE(testing::Message() << "item " << anItem);
			mPlayer->finishedAdventure = 0;
			if (aRow.mHiddenAt >= 0)
			{
				mPlayer->level = aRow.mHiddenAt;
				EXPECT_TRUE(S().IsItemUnavailable(Item(anItem)));
			}
			mPlayer->level = aRow.mShownAt;
			// For a row with 999 this expects the item to be still unavailable, even at that
			// level; for the other rows it expects it to be on sale.
			EXPECT_EQ(S().IsItemUnavailable(Item(anItem)), aRow.mShownAt == 999);
			mPlayer->finishedAdventure = 1;
			// Level 1 is below the unlocking levels of 35, 41 and 42, so the item can be available
			// here only because the adventure is finished.
			mPlayer->level = 1;
			EXPECT_FALSE(S().IsItemUnavailable(Item(anItem)));
		}
}

TEST_F(StoreItemsTest, CountersSellOutAtTheirBounds)
{
	struct SoldOutRow
	{
		int mItem;
		uint32_t mForSale;
		uint32_t mSoldOut;
	};
	// The pairs are neighbouring counts except in the last two rows. Item 24 goes straight from 0
	// to 3 in one purchase. The value 0x80000000 would be negative in a signed comparison and look
	// unsold, so it holds the check to unsigned arithmetic.
	const SoldOutRow kRows[] = { { 9, 1, 2 }, { 14, 1015, 1016 }, { 15, 1015, 1016 }, { 28, 1009, 1010 },
		{ 21, 3, 4 }, { 0, 0, 1 }, { 27, 0, 1 }, { 24, 0, 3 }, { 14, 1015, 0x80000000u } };
	Open();
	for (const SoldOutRow& aRow : kRows)
	{
		SCOPED_TRACE(testing::Message() << "item " << aRow.mItem << " at " << aRow.mSoldOut);
		Count(aRow.mItem) = aRow.mForSale;
		EXPECT_FALSE(S().IsItemSoldOut(Item(aRow.mItem)));
		Count(aRow.mItem) = aRow.mSoldOut;
		EXPECT_TRUE(S().IsItemSoldOut(Item(aRow.mItem)));
	}
	// The empty spot counts as not sold out, so callers cannot use this answer to tell whether a
	// slot holds an item.
	EXPECT_FALSE(S().IsItemSoldOut(STORE_ITEM_NONE));
}

TEST_F(StoreItemsTest, SomeItemsAreOnlyAnnouncedUntilTheirConditionHolds)
{
	Open();
	EXPECT_TRUE(S().IsComingSoon(STORE_ITEM_WHEELBARROW));
	// Either of the two purchases is enough. The counter goes back to 0 after each round so that
	// the second id is tested without the first.
	for (int aGarden : { 18, 25 })
	{
		SCOPED_TRACE(aGarden);
		Count(aGarden) = 1;
		EXPECT_FALSE(S().IsComingSoon(STORE_ITEM_WHEELBARROW));
		Count(aGarden) = 0;
	}
	for (int aMarigold : { 10, 11, 12 })
	{
		mPlayer->finishedAdventure = 0;
		EXPECT_TRUE(S().IsComingSoon(Item(aMarigold)));
		mPlayer->finishedAdventure = 1;
		EXPECT_FALSE(S().IsComingSoon(Item(aMarigold)));
	}
	struct TreeFoodRow
	{
		uint32_t mTree;
		uint32_t mFood;
		bool mComingSoon;
	};
	// Both conditions have to hold: the tree is bought and the food counter has reached 1000. With
	// the tree, 999 still announces the food and 1000 puts it on sale; without the tree, even 1005
	// does not.
	for (const TreeFoodRow& aRow : { TreeFoodRow { 0, 1005, true }, TreeFoodRow { 1, 999, true },
			 TreeFoodRow { 1, 1000, false }, TreeFoodRow { 1, 1005, false } })
	{
		SCOPED_TRACE(testing::Message() << "tree " << aRow.mTree << " food " << aRow.mFood);
		Count(27) = aRow.mTree;
		Count(28) = aRow.mFood;
		EXPECT_EQ(S().IsComingSoon(STORE_ITEM_TREE_FOOD), aRow.mComingSoon);
	}
	EXPECT_FALSE(S().IsComingSoon(STORE_ITEM_GATLING_PEA));
}

TEST_F(StoreItemsTest, AMarigoldSlotSellsOutForTheDayAndAllWhileTheGardenIsFull)
{
	mPlayer->finishedAdventure = 1;
	Open();
	// The slot's counter plays no part yet: without a ZenGarden a marigold counts as sold out,
	// which is why the garden is created before the first purchase.
	EXPECT_TRUE(S().IsItemSoldOut(STORE_ITEM_MARIGOLD_2)) << "no garden yet";
	mApp->zenGarden = new ZenGarden();
	Buy(STORE_ITEM_MARIGOLD_1);
	ASSERT_EQ(mPlayer->numPottedPlants, 1);
	// A marigold slot stores the day of the purchase instead of a quantity. It is sold out while
	// that day is the current one, and the other two slots keep their own days.
	EXPECT_EQ(Count(10), static_cast<uint32_t>(GetCurrentDaysSince2000(kNow)));
	EXPECT_TRUE(S().IsItemSoldOut(STORE_ITEM_MARIGOLD_1));
	EXPECT_FALSE(S().IsItemSoldOut(STORE_ITEM_MARIGOLD_2));
	EXPECT_FALSE(S().IsItemSoldOut(STORE_ITEM_MARIGOLD_3));
	// The test clock follows the update count at a hundred updates a second, so 86400 * 100
	// updates are one full day.
	mApp->mUpdateCount += 86400 * 100;
	EXPECT_FALSE(S().IsItemSoldOut(STORE_ITEM_MARIGOLD_1)) << "the next day";

	// Thirty-two plants in garden 0 fill it. whichGarden is written for each entry because the
	// count alone would leave the added entries with whatever garden they held. The slots were
	// free to sell again by now, so only the full garden can close them.
	mPlayer->numPottedPlants = 32;
	for (int i = 0; i < 32; i++)
		mPlayer->pottedPlants[i].whichGarden = 0;
	for (int aMarigold : { 10, 11, 12 })
		EXPECT_TRUE(S().IsItemSoldOut(Item(aMarigold))) << aMarigold;
}

TEST_F(StoreItemsTest, TheSoldMarigoldIsTheOneDrawnAndANewOneTakesItsPlace)
{
	mPlayer->finishedAdventure = 1;
	mApp->zenGarden = new ZenGarden();
	Open();
	// A copy, since the purchase replaces storePottedPlant and a reference would end up describing
	// the new plant.
	const PottedPlant aShown = S().storePottedPlant;
	Buy(STORE_ITEM_MARIGOLD_2);
	ASSERT_EQ(mPlayer->numPottedPlants, 1);
	const PottedPlant& aSold = mPlayer->pottedPlants[0];
	EXPECT_EQ(aSold.seedType, MARIGOLD);
	EXPECT_EQ(aSold.drawVariation, aShown.drawVariation);
	EXPECT_EQ(aSold.facing, aShown.facing);
	EXPECT_EQ(S().storePottedPlant.seedType, MARIGOLD);
	// Only the range of the new look is checked. The draw from 2 to 12 may well give the same
	// variation again, so expecting a different one would fail at times.
	EXPECT_GE(S().storePottedPlant.drawVariation, 2);
	EXPECT_LE(S().storePottedPlant.drawVariation, 12);
}

TEST_F(StoreItemsTest, ExactMoneyBuysAndOneUnitLessOnlyExplains)
{
	Open();
	const std::string aFile = mPlayer->GetUserFileName();
	// With the old file gone, its mere existence later shows that something was saved. The refused
	// and the declined purchase must both leave it missing.
	std::filesystem::remove(aFile);
	mPlayer->coins = 499;
	S().PurchaseItem(STORE_ITEM_GATLING_PEA);
	ASSERT_EQ(SeenIds(), std::vector<int> { VOVE_DIALOG_NOT_ENOUGH_MONEY });
	EXPECT_EQ(mAnswerer.mSeen[0].mLines, "You can't afford this item yet. Earn more coins by killing zombies!");
	EXPECT_EQ(mPlayer->coins, 499);
	EXPECT_EQ(Count(0), 0u);
	EXPECT_FALSE(Vorla::FileExists(aFile));

	mAnswerer.mSeen.clear();
	// An answer listed here serves one box. This No declines the purchase below, and the following
	// one, asked with the same 500 coins, falls back to the first button and goes through.
	mAnswerer.mAnswersFor[VOVE_DIALOG_BUY_ITEM] = { Vorla::DIALOG_BUTTON_NO };
	mPlayer->coins = 500;
	S().PurchaseItem(STORE_ITEM_GATLING_PEA);
	ASSERT_EQ(SeenIds(), std::vector<int> { VOVE_DIALOG_BUY_ITEM });
	EXPECT_EQ(mAnswerer.mSeen[0].mLines, "Are you sure you want to buy this item?");
	EXPECT_EQ(mPlayer->coins, 500);
	EXPECT_EQ(Count(0), 0u);
	EXPECT_FALSE(Vorla::FileExists(aFile));

	S().PurchaseItem(STORE_ITEM_GATLING_PEA);
	EXPECT_EQ(mPlayer->coins, 0);
	EXPECT_EQ(Count(0), 1u);
	// Both sides of the purchase have to be in the file, the counter and the reduced balance;
	// saving just one would give away either the item or the money.
	const PlayerInfo aSaved = Saved();
	EXPECT_EQ(aSaved.purchases[STORE_ITEM_GATLING_PEA], 1u);
	EXPECT_EQ(aSaved.coins, 0);
}

TEST_F(StoreItemsTest, FourSeedSlotsCostMoreEachTimeAndAnnounceTheirCount)
{
	Open();
	const int kPrices[] = { 75, 500, 2000, 8000 };
	for (int k = 0; k < 4; k++)
	{
		SCOPED_TRACE(k);
		mAnswerer.mSeen.clear();
		// The exact price is handed over each time, so a balance of 0 afterwards proves which
		// price was charged. The price follows from the count before the purchase: with k = 2 two
		// slots are owned and the third costs 2000.
		mPlayer->coins = kPrices[k];
		S().PurchaseItem(STORE_ITEM_SEED_SLOT);
		EXPECT_EQ(mPlayer->coins, 0);
		EXPECT_EQ(Count(21), uint32_t(k + 1));
		ASSERT_EQ(SeenIds(), (std::vector<int> { VOVE_DIALOG_BUY_ITEM, VOVE_DIALOG_MORE_SLOTS }));
		// The message gives the new total, not the number of slots bought: 7 seeds after the first
		// purchase and 10 after the fourth.
		EXPECT_EQ(mAnswerer.mSeen[1].mLines,
			"Now you can choose to take " + std::to_string(7 + k) + " seeds with you per level!");
		EXPECT_EQ(Saved().purchases[STORE_ITEM_SEED_SLOT], uint32_t(k + 1));
	}
	EXPECT_TRUE(S().IsItemSoldOut(STORE_ITEM_SEED_SLOT));
}

TEST_F(StoreItemsTest, EachItemChangesItsCounterByItsRule)
{
	struct EffectRow
	{
		int mItem;
		uint32_t mBefore;
		uint32_t mAfter;
	};
	// Counters of items 14, 15 and 28 sit on a base of 1000: from 0, item 14 goes to 1000 and then
	// up by 5, and item 28 up by 1. From 1015, still on sale, item 14 reaches 1020, beyond its
	// sold-out bound of 1016. Item 24 adds 3, and item 20 stores the time of purchase.
	const EffectRow kRows[] = { { 14, 0, 1005 }, { 14, 1015, 1020 }, { 15, 1003, 1008 }, { 28, 0, 1001 },
		{ 28, 1009, 1010 }, { 24, 0, 3 }, { 9, 1, 2 }, { 13, 0, 1 }, { 22, 0, 1 },
		{ 20, 0, static_cast<uint32_t>(kNow) } };
	Open();
	for (const EffectRow& aRow : kRows)
	{
		SCOPED_TRACE(testing::Message() << "item " << aRow.mItem << " from " << aRow.mBefore);
		Count(aRow.mItem) = aRow.mBefore;
		Buy(aRow.mItem);
		EXPECT_EQ(Count(aRow.mItem), aRow.mAfter);
		EXPECT_EQ(Saved().purchases[aRow.mItem], aRow.mAfter);
	}
}

TEST_F(StoreItemsTest, TheTreeOfWisdomAsksForAVisitAndKeepsThePurchaseEitherWay)
{
	Open();
	// The question about buying and the one about visiting the tree share a dialog id, so the
	// answers are given in order: yes to the purchase, no to the visit.
	mAnswerer.mAnswersFor[VOVE_DIALOG_BUY_ITEM] = { Vorla::DIALOG_BUTTON_YES, Vorla::DIALOG_BUTTON_NO };
	Buy(STORE_ITEM_TREE_OF_WISDOM);
	ASSERT_EQ(SeenIds(), (std::vector<int> { VOVE_DIALOG_BUY_ITEM, VOVE_DIALOG_BUY_ITEM }));
	EXPECT_EQ(mAnswerer.mSeen[1].mLines, "The tree waits.");
	EXPECT_EQ(Count(27), 1u);
	EXPECT_EQ(mPlayer->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM), 1u);
	EXPECT_FALSE(S().goToTree);
	// INT_MAX is the result of a dialog that nobody has closed yet.
	EXPECT_EQ(S().mResult, INT_MAX) << "the store stays open";
	EXPECT_EQ(Saved().purchases[STORE_ITEM_TREE_OF_WISDOM], 1u);

	// Clearing the counter puts the tree on sale again. The listed answers are used up, so both
	// boxes now get yes. The challenge record is not cleared, and still reading 1 afterwards shows
	// that a purchase does not add to it.
	Count(27) = 0;
	Buy(STORE_ITEM_TREE_OF_WISDOM);
	EXPECT_TRUE(S().goToTree);
	// Escape closes the store with the same 1000, so goToTree is what tells a visit from an
	// ordinary exit.
	EXPECT_EQ(S().mResult, 1000);
	EXPECT_EQ(Saved().ChallengeRecord(GAME_MODE_TREE_OF_WISDOM), 1u);
}

// The profile read back from its file after the purchase: the tree stands one foot tall, and
// the first vase breaker, the record after the tree's, is not beaten, so the challenge screen
// keeps the second one locked.
TEST_F(StoreItemsTest, ABoughtTreeIsOneFootTallAndBeatsNoVaseBreaker)
{
	Open();
	mPlayer->finishedAdventure = 1;
	mAnswerer.mAnswersFor[VOVE_DIALOG_BUY_ITEM] = { Vorla::DIALOG_BUTTON_YES, Vorla::DIALOG_BUTTON_NO };
	Buy(STORE_ITEM_TREE_OF_WISDOM);
	// Wiping the records in memory first makes the values checked below come from the file that
	// LoadDetails reads.
	std::fill(std::begin(mPlayer->challengeRecords), std::end(mPlayer->challengeRecords), 0u);
	mPlayer->LoadDetails();

	mApp->gameMode = GAME_MODE_TREE_OF_WISDOM;
	Challenge aTree;
	EXPECT_EQ(aTree.TreeOfWisdomGetSize(), 1);
	mApp->gameMode = GAME_MODE_ADVENTURE;
	EXPECT_FALSE(mApp->HasBeatenChallenge(GAME_MODE_SCARY_POTTER_1));
	EXPECT_EQ(mApp->GetNumTrophies(CHALLENGE_PAGE_PUZZLE), 0);
	ChallengeScreen aScreen(mApp.get(), CHALLENGE_PAGE_PUZZLE);
	// Challenge buttons are indexed by game mode minus one.
	EXPECT_FALSE(aScreen.challengeButtons[GAME_MODE_SCARY_POTTER_1 - 1]->mDisabled);
	EXPECT_TRUE(aScreen.challengeButtons[GAME_MODE_SCARY_POTTER_2 - 1]->mDisabled);
}

TEST_F(StoreItemsTest, TheLastStorePlantEarnsMorticulturalistAndTheFirstAidWallNutItsLine)
{
	Open();
	// Items 0 to 7 come first, to show that eight of the nine plants do not yet earn the
	// achievement; the Imitater completes the set.
	for (int anItem = 0; anItem < 8; anItem++)
		Buy(anItem);
	EXPECT_FALSE(mPlayer->earnedAchievements[ACHIEVEMENT_MORTICULTURALIST]);
	EXPECT_NE(mApp->crazyZuzoMessageIndex, 4000);
	Buy(STORE_ITEM_IMITATER);
	EXPECT_TRUE(mPlayer->earnedAchievements[ACHIEVEMENT_MORTICULTURALIST]);
	EXPECT_EQ(mApp->crazyZuzoMessageIndex, 4000);
	// These remarks run out after 800 updates and do not wait for a click, unlike the lines of an
	// introduction, which set bubbleClick.
	EXPECT_EQ(S().bubbleTimer, 800);
	EXPECT_FALSE(S().bubbleClick);

	Buy(STORE_ITEM_FIRST_AID_WALL_NUT);
	EXPECT_EQ(mApp->crazyZuzoMessageIndex, 3400);
	EXPECT_EQ(S().bubbleTimer, 800);
	EXPECT_FALSE(S().bubbleClick);
}

TEST_F(StoreItemsTest, TheStoreStandsStillWhileItsBoxesAreOpen)
{
	OpenAndWalkIn();
	const int aTimer = S().storeTimer;
	std::vector<bool> aBusy;
	// The callback runs while a box is open and updates the store from inside PurchaseItem, as a
	// modal loop would. Buying a seed slot opens two boxes, so busy has to hold across both, and
	// storeTimer must not advance in either.
	mAnswerer.mOnSeen = [&](Vorla::Dialog*)
	{
		aBusy.push_back(S().busy);
		S().Update();
	};
	Buy(STORE_ITEM_SEED_SLOT);
	EXPECT_EQ(aBusy, (std::vector<bool> { true, true }));
	EXPECT_FALSE(S().busy);
	EXPECT_EQ(S().storeTimer, aTimer);
}

TEST_F(StoreItemsTest, ASlotBoughtWithABoardOpenWidensItsBank)
{
	Start(30);
	// A bank the purchase has to lay out again.
	B().seedBank->numPackets = 0;
	Open();
	Buy(STORE_ITEM_SEED_SLOT);
	// Compared with the board's own count instead of a fixed number, so the check holds whatever
	// the bank's starting size is.
	EXPECT_EQ(B().seedBank->numPackets, B().GetNumSeedsInBank());
}

TEST_F(StoreItemsTest, AGatlingPeaBoughtWithTheChooserOpenLaysItOutInSevenRows)
{
	// The chooser must still be in its shorter layout here, or the purchase would have nothing to
	// change; the two assertions below make sure of that.
	Start(8);
	ASSERT_FALSE(C().Has7Rows());
	ASSERT_EQ(Seed(PEASHOOTER).y, 128);
	Open();
	Buy(STORE_ITEM_GATLING_PEA);
	EXPECT_TRUE(C().Has7Rows());
	EXPECT_EQ(Seed(PEASHOOTER).y, 123) << "the chooser laid out again at once";
	// The resting place has to move along with the current one, or the packet would later return
	// to the old row position.
	EXPECT_EQ(Seed(PEASHOOTER).endY, 123);
	int x, y;
	C().GetSeedPositionInChooser(GATLING_PEA, x, y);
	EXPECT_EQ(Seed(GATLING_PEA).y, y) << "the new plant in its place";
}

} // namespace TarvonTest
