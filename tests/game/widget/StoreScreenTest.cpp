// The store screen headless: the walk-in after the first frame, page turns with their shake and
// sounds, hover lines and clicks on the item boxes, idle remarks, the introductions with the
// gift diamond, and where the items, prices and money are drawn.
#include "game/widget/StoreScreen.h"

#include "effects/TarvCommon.h"
#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "framework/MTRand.h"
#include "framework/WidgetManager.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "tests/game/widget/StoreTestKit.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace TarvonTest
{

// These cases run the store update by update with Tick and read its timers, page, speech line and
// buttons between the steps. Input arrives in two ways: clicks and keys call the screen's handlers
// directly, while the mouse position is left in the widget manager and takes effect at the next
// update. Drawing goes to a RecordingImage, whose calls are compared with places worked out from
// the slot layout. Random draws are predicted by seeding the generator twice, which works only as
// long as the store draws in a fixed order. To open a second store in one case, the dialog is
// killed and the delete list processed first.
class StoreScreenTest : public StoreTest
{
protected:
	void MouseAt(int x, int y)
	{
		// Sets the position without sending a mouse event, so hoveredItem stays as it was until
		// the following Tick.
		mApp->mWidgetManager->mLastMouseX = x;
		mApp->mWidgetManager->mLastMouseY = y;
	}
	// Turns a page with the button of theId, as a click does, and lets the turn end.
	void Turn(int theId)
	{
		S().ButtonPress(theId);
		S().ButtonDepress(theId);
		// Fifty updates are the full length of a turn; until then the buttons are disabled.
		Tick(50);
	}
	// Clicks until the introduction's line theLine is current; false if it never comes.
	bool ClickTo(int theLine)
	{
		// No click is made if theLine is already current. The limit of 20 turns a line that never
		// comes into a false result instead of an endless loop.
		for (int i = 0; i < 20 && mApp->crazyZuzoMessageIndex != theLine; i++)
			S().MouseDown(10, 10, 1);
		return mApp->crazyZuzoMessageIndex == theLine;
	}
	// Updates until the pending introduction line has started.
	void StartIntro()
	{
		// Two updates start the walk-in, and the loop then waits for the first line that needs a
		// click. A failed assertion leaves only this helper, not the case that called it.
		Tick(2);
		for (int i = 0; i < 100 && !S().bubbleClick; i++)
			Tick();
		ASSERT_TRUE(S().bubbleClick);
	}
};

TEST_F(StoreScreenTest, ConstructionDrawsTheMarigoldsFacingFeedingsAndLookInThatOrder)
{
	for (uint32_t aSeed : { 1u, 2u, 4242u })
	{
		SCOPED_TRACE(aSeed);
		Vorla::SRand(aSeed);
		// These draws must mirror the constructor's order and ranges. Swapping two of them would
		// give other values from the same seed.
		const int aFacing = RandRangeInt(0, 1);
		const int aFeedings = RandRangeInt(3, 5);
		const int aLook = RandRangeInt(2, 12);
		// One more number is taken as a marker. If building the store drew once too often or too
		// seldom, the next number after Open would differ from it.
		const int aNext = Vorla::Rand(1000);
		// Seeding again rewinds the generator, so the store receives the very numbers just noted.
		Vorla::SRand(aSeed);
		Open();
		EXPECT_EQ(S().storePottedPlant.seedType, MARIGOLD);
		EXPECT_EQ(int(S().storePottedPlant.facing), aFacing);
		EXPECT_EQ(int(S().storePottedPlant.feedingsPerGrow), aFeedings);
		EXPECT_EQ(int(S().storePottedPlant.drawVariation), aLook);
		EXPECT_EQ(Vorla::Rand(1000), aNext) << "no other draw while the store is built";
		// Killing the dialog only queues it for deletion, so the list is processed before the next
		// seed builds a new store.
		mApp->KillDialog(VOVE_DIALOG_STORE);
		mApp->ProcessSafeDeleteList();
	}
}

TEST_F(StoreScreenTest, RevidZuzoWalksInOnlyAfterTheFirstFrameOrTheDemosSecondUpdate)
{
	Open();
	Tick();
	EXPECT_EQ(mApp->crazyZuzoPhase, ZUZO_PHASE_OFF);
	Tick();
	EXPECT_EQ(mApp->crazyZuzoPhase, ZUZO_PHASE_ENTER) << "the demo's second update";
	mApp->KillDialog(VOVE_DIALOG_STORE);
	mApp->ProcessSafeDeleteList();
	EXPECT_EQ(mApp->crazyZuzoPhase, ZUZO_PHASE_OFF) << "he leaves with the store";

	// Outside a demo the updates alone do not bring him in, however many pass. It takes one Draw,
	// and the update after that starts the walk.
	mApp->mRecordingDemo = false;
	Open();
	Tick(5);
	EXPECT_EQ(mApp->crazyZuzoPhase, ZUZO_PHASE_OFF);
	RecordingImage anImage(800, 600);
	Vorla::Graphics g(&anImage);
	S().Draw(&g);
	Tick();
	EXPECT_EQ(mApp->crazyZuzoPhase, ZUZO_PHASE_ENTER);
	mApp->mRecordingDemo = true;
}

TEST_F(StoreScreenTest, ItemsAnswerFromTheHundredAndTwentiethUpdate)
{
	// The count starts with the walk-in and gates the items whether he is still walking or not.
	Open();
	Tick(2);
	ASSERT_NE(mApp->crazyZuzoPhase, ZUZO_PHASE_OFF);
	// Stops one update short, so that the checks at 119 and 120 catch a limit that is off by one
	// in either direction.
	while (S().storeTimer < 119)
		Tick();
	EXPECT_FALSE(S().CanInteractWithButtons());
	Tick();
	ASSERT_EQ(S().storeTimer, 120);
	EXPECT_TRUE(S().CanInteractWithButtons());
}

TEST_F(StoreScreenTest, PagesTurnThroughTheOnesShownAndShakeTheCarForFourteenUpdates)
{
	struct TurnRow
	{
		const char* mName;
		int mLevel;
		uint32_t mFinished;
		int mButton;
		std::vector<int> mPages;
	};
	// Button 102 goes forward and 101 back, starting from page 0. The turn wraps around and skips
	// hidden pages: at level 45 page 3 is not shown, so forward leads 1, 2, 0 and back leads 2, 1,
	// 0.
	const TurnRow kRows[] = { { "finished", 10, 1, 102, { 1, 2, 3, 0 } }, { "level 45", 45, 0, 102, { 1, 2, 0 } },
		{ "level 45 back", 45, 0, 101, { 2, 1, 0 } } };
	for (const TurnRow& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mName);
		mPlayer->level = aRow.mLevel;
		mPlayer->finishedAdventure = aRow.mFinished;
		OpenAndWalkIn();
		for (int aPage : aRow.mPages)
		{
			Turn(aRow.mButton);
			EXPECT_EQ(S().page, aPage);
		}
		mApp->KillDialog(VOVE_DIALOG_STORE);
		mApp->ProcessSafeDeleteList();
	}

	mPlayer->finishedAdventure = 1;
	OpenAndWalkIn();
	TakeStoreSounds();
	// Resting positions, taken before the turn, because the buttons move with the shaking car and
	// have no fixed place while it lasts.
	const int aMainY = S().mainMenuButton->mY;
	const int aNextX = S().nextButton->mX;
	// The shake is the turn's only draw: one a shaking update.
	constexpr uint32_t kSeed = 77;
	Vorla::SRand(kSeed);
	std::vector<int> aShakes;
	// The fourteen offsets are drawn ahead with the seed the turn will use. They lie between 1 and
	// 3, so a shaking update never shows 0.
	for (int i = 0; i < 14; i++)
		aShakes.push_back(RandRangeInt(1, 3));
	Vorla::SRand(kSeed);
	S().ButtonPress(102);
	S().ButtonDepress(102);
	// The turn makes the hatchback's sound and no button click on top; the main menu button
	// further down does click.
	EXPECT_EQ(TakeStoreSounds(), std::vector<int64_t> { Vorla::SOUND_HATCHBACK_CLOSE });
	for (int anUpdate = 1; anUpdate <= 50; anUpdate++)
	{
		SCOPED_TRACE(anUpdate);
		// Checked before each Tick, so the buttons are known to be off ahead of all fifty updates
		// and to come back right after the last.
		EXPECT_TRUE(S().nextButton->mDisabled);
		EXPECT_FALSE(S().CanInteractWithButtons());
		Tick();
		// Update 1 uses aShakes[0] and update 14 aShakes[13]; from update 15 on the car stands
		// still although the turn goes on.
		EXPECT_EQ(S().shakeY, anUpdate <= 14 ? aShakes[anUpdate - 1] : 0);
		EXPECT_EQ(S().shakeX, 0);
		// The shake is vertical only: the button follows shakeY from its resting place, and X
		// stays unchanged.
		EXPECT_EQ(S().mainMenuButton->mY, aMainY + S().shakeY);
		EXPECT_EQ(S().nextButton->mX, aNextX);
	}
	EXPECT_FALSE(S().nextButton->mDisabled);
	EXPECT_FALSE(S().mainMenuButton->mDisabled);
	S().ButtonPress(100);
	EXPECT_EQ(TakeStoreSounds(), std::vector<int64_t> { Vorla::SOUND_BUTTONCLICK });
}

TEST_F(StoreScreenTest, BelowLevelFortyTwoThePageButtonsStayDisabled)
{
	// At level 41 only the first page is shown, so there is nowhere to turn to, while leaving the
	// store must stay possible.
	mPlayer->level = 41;
	OpenAndWalkIn();
	EXPECT_TRUE(S().prevButton->mDisabled);
	EXPECT_TRUE(S().nextButton->mDisabled);
	EXPECT_EQ(S().prevButton->mDisabledImage, Vorla::IMAGE_STORE_PREVBUTTONDISABLED);
	EXPECT_FALSE(S().mainMenuButton->mDisabled);
}

TEST_F(StoreScreenTest, HoverNamesTheItemInsideItsFiftyByEightySevenBox)
{
	OpenAndWalkIn();
	// Slot 0 is the seed slot at (422, 206).
	struct HoverRow
	{
		int mX;
		int mY;
		bool mHit;
	};
	// The box includes its left and top edge and excludes the right and bottom one: x runs from
	// 422 to 471 and y from 206 to 292, so 472 and 293 already miss.
	for (const HoverRow& aRow : { HoverRow { 422, 206, true }, HoverRow { 471, 292, true }, HoverRow { 472, 250, false },
			 HoverRow { 440, 293, false }, HoverRow { 421, 250, false } })
	{
		SCOPED_TRACE(testing::Message() << aRow.mX << "," << aRow.mY);
		MouseAt(aRow.mX, aRow.mY);
		Tick();
		EXPECT_EQ(S().hoveredItem, aRow.mHit ? STORE_ITEM_SEED_SLOT : STORE_ITEM_NONE);
	}
	struct SlotLineRow
	{
		uint32_t mBought;
		int mLine;
	};
	// The line is 2011 plus the slots bought, held at 2014: two slots give 2013, and both three
	// and four give 2014. A sold-out slot is still described, but the cursor no longer offers a
	// click.
	for (const SlotLineRow& aRow : { SlotLineRow { 0, 2011 }, SlotLineRow { 2, 2013 }, SlotLineRow { 3, 2014 },
			 SlotLineRow { 4, 2014 } })
	{
		SCOPED_TRACE(aRow.mBought);
		mPlayer->purchases[STORE_ITEM_SEED_SLOT] = aRow.mBought;
		MouseAt(430, 220);
		Tick();
		EXPECT_EQ(mApp->crazyZuzoMessageIndex, aRow.mLine);
		EXPECT_EQ(S().bubbleTimer, 100);
		EXPECT_EQ(mApp->mCursorNum, aRow.mBought < 4 ? Vorla::CURSOR_HAND : Vorla::CURSOR_POINTER);
	}
	// The rake (slot 2) and the twin sunflower (slot 5).
	MouseAt(422 + 148 + 10, 220);
	Tick();
	EXPECT_EQ(mApp->crazyZuzoMessageIndex, 2028);
	// Slots are 74 apart. The lower row starts at slot 4 but its formula counts from slot 0, so
	// slot 5 lies at 76 + 74 * 5 = 446 on y 310.
	MouseAt(76 + 74 * 5 + 10, 320);
	Tick();
	EXPECT_EQ(mApp->crazyZuzoMessageIndex, 2001);
	// The gloom-shroom's slot 6 is empty at level 10.
	MouseAt(76 + 74 * 6 + 10, 320);
	Tick();
	EXPECT_EQ(S().hoveredItem, STORE_ITEM_NONE);
	EXPECT_EQ(mApp->mCursorNum, Vorla::CURSOR_POINTER);
	// Together with the Tick above this makes 99 updates off the item, with the line still
	// showing; the next one ends it.
	Tick(98);
	EXPECT_EQ(mApp->crazyZuzoMessageIndex, 2001);
	Tick();
	EXPECT_EQ(mApp->crazyZuzoMessageIndex, -1) << "the line ends 100 updates after the mouse left";
}

TEST_F(StoreScreenTest, AClickBuysOnlyWhenTheStoreTakesInput)
{
	Open();
	mPlayer->coins = 1000;
	S().MouseDown(430, 220, 1);
	EXPECT_TRUE(mAnswerer.mSeen.empty()) << "during the walk-in";
	OpenAndWalkIn();
	// busy is set by hand to stand for an open box, so this click on the item must be ignored
	// although the walk-in is over.
	S().busy = true;
	S().MouseDown(430, 220, 1);
	EXPECT_TRUE(mAnswerer.mSeen.empty());
	S().busy = false;
	S().MouseDown(430, 220, 1);
	ASSERT_EQ(mAnswerer.mSeen.size(), 2u);
	EXPECT_EQ(mPlayer->purchases[STORE_ITEM_SEED_SLOT], 1u);
	// 1000 coins less the 75 for the first seed slot, so the three clicks led to exactly one
	// purchase.
	EXPECT_EQ(mPlayer->coins, 925);
}

TEST_F(StoreScreenTest, IdleRemarksComeAfterTwoHundredUpdatesAndNeverRepeat)
{
	Open();
	// The mouse is parked away from the items, since a hover line would replace the remarks this
	// case waits for.
	MouseAt(0, 0);
	Tick(2);
	while (mApp->crazyZuzoPhase == ZUZO_PHASE_ENTER)
		Tick();
	// The update in which he stopped walking was the first idle one.
	ASSERT_EQ(S().idleTimer, 199);
	// From 199, these updates bring the timer down to 1 and he stays silent; the next one reaches
	// 0 and starts the remark.
	Tick(198);
	EXPECT_EQ(mApp->crazyZuzoMessageIndex, -1);
	Tick();
	int aLine = mApp->crazyZuzoMessageIndex;
	EXPECT_GE(aLine, 2015);
	EXPECT_LE(aLine, 2017);
	EXPECT_EQ(S().bubbleTimer, 800);
	for (int k = 0; k < 6; k++)
	{
		SCOPED_TRACE(k);
		const int aWait = S().idleTimer;
		EXPECT_GE(aWait, 500);
		EXPECT_LE(aWait, 1000);
		// The new wait counts from the end of the bubble, so with a wait of 600 the next remark is
		// due 800 + 600 = 1400 updates after this one.
		Tick(800 + aWait);
		const int aNext = mApp->crazyZuzoMessageIndex;
		EXPECT_NE(aNext, aLine);
		EXPECT_GE(aNext, 2015);
		EXPECT_LE(aNext, 2017) << "2018 only once the adventure is finished";
		aLine = aNext;
	}
}

TEST_F(StoreScreenTest, TheFirstIntroductionOpensTheCarAtItsThirdLine)
{
	Open();
	S().SetupForIntro(301);
	EXPECT_EQ(S().mainMenuButton->mLabel, TarvStringTranslate("[STORE_NEXT_LEVEL_BUTTON]"));
	EXPECT_TRUE(S().mainMenuButton->mDisabled);
	StartIntro();
	EXPECT_EQ(mApp->crazyZuzoMessageIndex, 301);
	TakeStoreSounds();
	// Space and Return each move the introduction on by one line, from 301 to 302 and then to 303,
	// where the opening starts.
	S().KeyDown(Vorla::KEYCODE_SPACE);
	S().KeyDown(Vorla::KEYCODE_RETURN);
	EXPECT_EQ(mApp->crazyZuzoMessageIndex, 303);
	EXPECT_EQ(S().pageTurnTimer, 150);
	EXPECT_TRUE(S().hatchbackOpen);
	EXPECT_EQ(TakeStoreSounds(), std::vector<int64_t> { Vorla::SOUND_HATCHBACK_OPEN });
	int aShaking = 0;
	for (int i = 0; i < 150; i++)
	{
		EXPECT_TRUE(S().mainMenuButton->mDisabled);
		Tick();
		aShaking += S().shakeY != 0 ? 1 : 0;
	}
	// The opening lasts 150 updates and leaves as many of them still as a page turn does: 50 - 14
	// = 36 there, and 150 - 36 = 114 here.
	EXPECT_EQ(aShaking, 114);
	EXPECT_FALSE(S().mainMenuButton->mDisabled) << "the buttons come back when the opening ends";
}

TEST_F(StoreScreenTest, TheGiftLineThrowsADiamondThatPaysWithoutABoard)
{
	mPlayer->storeIntroPending = 1;
	mPlayer->coins = 300;
	// The pending flag is written to the file as 1 first, so reading 0 from it later proves that
	// the gift line saves the profile by itself.
	mApp->WriteCurrentUserConfig();
	Open();
	S().SetupForIntro(601);
	StartIntro();
	TakeStoreSounds();
	ASSERT_TRUE(ClickTo(603));
	EXPECT_EQ(mPlayer->storeIntroPending, 0);
	// The flag is cleared and saved when the diamond is thrown, before its money arrives, so the
	// same gift cannot be given again from the file.
	EXPECT_EQ(Saved().storeIntroPending, 0);
	EXPECT_EQ(TakeStoreSounds(), std::vector<int64_t> { Vorla::SOUND_DIAMOND });
	ASSERT_EQ(S().coins.size, 1u);
	Coin& aCoin = *S().coins.begin();
	EXPECT_EQ(aCoin.coinType, COIN_DIAMOND);
	EXPECT_EQ(aCoin.board, nullptr);
	EXPECT_EQ(aCoin.x, 80);
	EXPECT_EQ(aCoin.y, 520);
	EXPECT_FLOAT_EQ(aCoin.velX, 0.0f);
	EXPECT_FLOAT_EQ(aCoin.velY, -5.0f);
	// No click is sent to the diamond: it finishes by itself within the limit, and the 300 coins
	// become 400.
	for (int i = 0; i < 400 && !aCoin.dead; i++)
		Tick();
	EXPECT_TRUE(aCoin.dead);
	EXPECT_EQ(mPlayer->coins, 400);

	ASSERT_TRUE(ClickTo(606));
	EXPECT_EQ(S().pageTurnTimer, 150);
}

TEST_F(StoreScreenTest, EscapeInTheMiddleOfTheGiftIntroductionKeepsTheGiftPending)
{
	mPlayer->storeIntroPending = 1;
	Open();
	S().SetupForIntro(601);
	StartIntro();
	// 602 is the line before the gift. Leaving here must not use up the flag, or the player would
	// lose the diamond without having seen it.
	ASSERT_TRUE(ClickTo(602));
	S().KeyDown(Vorla::KEYCODE_ESCAPE);
	EXPECT_EQ(S().mResult, 1000);
	EXPECT_EQ(mPlayer->storeIntroPending, 1);
	EXPECT_EQ(S().coins.size, 0u);
}

TEST_F(StoreScreenTest, AnIntroductionThatEndsBeforeItsOpeningStillOpensTheCar)
{
	// 2600's string table here runs 2600..2602 and opens at 2601; 3100 opens on the click that
	// leaves it; an introduction cut short opens at its end.
	ASSERT_TRUE(TarvStringListReadItems("[CRAZY_ZUZO_700] Short.\n"));
	Open();
	S().SetupForIntro(700);
	StartIntro();
	S().MouseDown(10, 10, 1);
	EXPECT_FALSE(S().bubbleClick);
	EXPECT_TRUE(S().hatchbackOpen);
	EXPECT_EQ(S().pageTurnTimer, 150);
	Tick(150);
	EXPECT_FALSE(S().mainMenuButton->mDisabled);

	mApp->KillDialog(VOVE_DIALOG_STORE);
	mApp->ProcessSafeDeleteList();
	Open();
	S().SetupForIntro(3100);
	StartIntro();
	S().MouseDown(10, 10, 1);
	EXPECT_EQ(mApp->crazyZuzoMessageIndex, 3101);
	EXPECT_EQ(S().pageTurnTimer, 150);
}

TEST_F(StoreScreenTest, ItemsPricesAndMoneyAreDrawnAtTheirPlaces)
{
	mPlayer->coins = 1234;
	Vorla::MemoryImage* aTag = Install(Vorla::IMAGE_STORE_PRICETAG, 56, 20);
	Vorla::MemoryImage* aFertilizer = Install(Vorla::IMAGE_FERTILIZER, 60, 60);
	mPlayer->level = 45;
	OpenAndWalkIn();
	S().page = STORE_PAGE_GARDEN_CARE;
	// Slot 4 is at (372, 310). The page has to be set before this Tick, because the hovered item
	// is looked up on the current page.
	MouseAt(76 + 74 * 4 + 5, 320);
	Tick();
	ASSERT_EQ(S().hoveredItem, STORE_ITEM_FERTILIZER);
	RecordingImage anImage(800, 600);
	Vorla::Graphics g(&anImage);
	S().Draw(&g);
	std::vector<DrawCall> aTags;
	std::vector<DrawCall> anIcons;
	for (const DrawCall& aCall : anImage.mCalls)
	{
		if (aCall.mSource == aTag)
			aTags.push_back(aCall);
		if (aCall.mSource == aFertilizer)
			anIcons.push_back(aCall);
	}
	// Marigolds (coming soon), can, fertilizer, spray, phonograph, glove: every slot priced.
	ASSERT_EQ(aTags.size(), 8u);
	// Index 4 belongs to the fertilizer because the tags are drawn in slot order, one for each of
	// the page's eight slots.
	EXPECT_EQ(aTags[4].mX, 76 + 74 * 4 - 3);
	EXPECT_EQ(aTags[4].mY, 310 + 70);
	ASSERT_EQ(anIcons.size(), 2u) << "the hovered icon again, additive";
	EXPECT_EQ(anIcons[0].mX, 76 + 74 * 4 - 11);
	EXPECT_EQ(anIcons[0].mY, 310 - 2);
	// The first pass draws the icon normally, and the second adds it on top at alpha 96, which
	// makes the hovered item brighter.
	EXPECT_EQ(anIcons[1].mDrawMode, 1);
	EXPECT_EQ(anIcons[1].mColor.mAlpha, 96);
	EXPECT_EQ(anIcons[0].mDrawMode, 0);
	const std::vector<std::string>& aTexts = *mFont.mDrawn;
	const std::string aMoney = mApp->GetMoneyString(1234);
	// The amount is right-aligned at x 766, so its start moves left by one character width for
	// each character.
	const int aMoneyX = 766 - FixedFont::kCharWidth * static_cast<int>(aMoney.size());
	EXPECT_NE(std::find(aTexts.begin(), aTexts.end(), std::to_string(aMoneyX) + ",583 " + aMoney), aTexts.end());
	// Level 45 shows three pages, and the text counts those, not the pages that are still hidden.
	EXPECT_NE(std::find_if(aTexts.begin(), aTexts.end(),
				  [](const std::string& theText) { return theText.find(" Page 3 of 3") != std::string::npos; }),
		aTexts.end());
}

TEST_F(StoreScreenTest, BoxesAndSmallTextsSitInTheirSlotsAndRevidZuzoBesideTheCar)
{
	// The fixed font: 10 pixels a character, 16 high with its baseline 12 down, lines 18 apart;
	// a text is logged at its baseline.
	Vorla::MemoryImage* aBubble = Install(Vorla::IMAGE_STORE_SPEECHBUBBLE, 20, 20);
	Vorla::MemoryImage* anUpgrade = Install(Vorla::IMAGE_STORE_PACKETUPGRADE, 40, 40);
	mPlayer->level = 45;
	// One above the last count for sale, so the fertilizer slot is drawn as sold out.
	mPlayer->purchases[STORE_ITEM_FERTILIZER] = 1016;
	mPlayer->purchases[STORE_ITEM_SEED_SLOT] = 2;
	OpenAndWalkIn();
	S().page = STORE_PAGE_GARDEN_CARE;
	S().SetBubbleText(2015, 800, false);
	RecordingImage anImage(800, 600);
	Vorla::Graphics g(&anImage);
	// Both logs are cleared before each draw, so counts refer to one frame. The texts are returned
	// as a copy, since the next call empties the log they come from.
	auto aDrawnTexts = [&]
	{
		mFont.mDrawn->clear();
		anImage.mCalls.clear();
		S().Draw(&g);
		return *mFont.mDrawn;
	};
	auto aCount = [](const std::vector<std::string>& theTexts, const std::string& theText)
	{ return std::count(theTexts.begin(), theTexts.end(), theText); };

	struct TextRow
	{
		const char* mName;
		std::string mText;
	};
	// Marigold 1 (slot 0 at (422, 206)) is announced, the fertilizer (slot 4 at (372, 310))
	// sold out; "Soon" centred in 60 x 70, "Sold" in 50 x 70; "x5" ends at x + 56 on y + 62.
	const std::vector<std::string> aCarePage = aDrawnTexts();
	// "Soon" is 40 wide, so in 60 it starts at 422 + 10 = 432, and its baseline is 206 + (70 - 16)
	// / 2 + 12 = 245. "Sold" starts at 372 + 5 = 377. "x5" is 20 wide and starts at 372 + 56 - 20
	// = 408.
	for (const TextRow& aRow : { TextRow { "coming soon", "432,245 Soon" }, TextRow { "sold out", "377,349 Sold" },
			 TextRow { "fertilizer x5", "408,372 x5" }, TextRow { "bug spray x5", "482,372 x5" } })
	{
		SCOPED_TRACE(aRow.mName);
		EXPECT_EQ(aCount(aCarePage, aRow.mText), 1);
	}
	// His bubble's place in the store, (105, -58), moved with him by (-42, 68).
	const auto aBubbleCall = std::find_if(anImage.mCalls.begin(), anImage.mCalls.end(),
		[&](const DrawCall& theCall) { return theCall.mSource == aBubble; });
	ASSERT_NE(aBubbleCall, anImage.mCalls.end());
	EXPECT_EQ(aBubbleCall->mX, 105 - 42);
	EXPECT_EQ(aBubbleCall->mY, -58 + 68);

	// The hovered seed slot (slot 0 of page 0): its picture again at alpha 32, its two lines
	// "9" and "slots" centred in {x, y + 6, 55, 70} in both passes.
	S().page = STORE_PAGE_VOVE_GEAR;
	MouseAt(430, 220);
	Tick();
	ASSERT_EQ(S().hoveredItem, STORE_ITEM_SEED_SLOT);
	const std::vector<std::string> aGearPage = aDrawnTexts();
	// The 9 is the total the next purchase would give with two slots owned. The two lines take 16
	// + 18 = 34 of the 70 high box, so the first baseline is 212 + 18 + 12 = 242 and the second
	// 260. "slots" is 50 wide and starts at 422 + 2 = 424.
	EXPECT_EQ(aCount(aGearPage, "444,242 9"), 2);
	EXPECT_EQ(aCount(aGearPage, "424,260 slots"), 2);
	std::vector<DrawCall> anUpgrades;
	std::copy_if(anImage.mCalls.begin(), anImage.mCalls.end(), std::back_inserter(anUpgrades),
		[&](const DrawCall& theCall) { return theCall.mSource == anUpgrade; });
	ASSERT_EQ(anUpgrades.size(), 2u);
	for (const DrawCall& aCall : anUpgrades)
	{
		EXPECT_EQ(aCall.mX, 422 - 7);
		EXPECT_EQ(aCall.mY, 206 + 7);
	}
	EXPECT_EQ(anUpgrades[0].mDrawMode, 0);
	EXPECT_EQ(anUpgrades[1].mDrawMode, 1);
	EXPECT_EQ(anUpgrades[1].mColor.mAlpha, 32);
}

} // namespace TarvonTest
