// The seed chooser on a real level without a window: its layout by row count, the moves of the
// packets between chooser and bank and their flights, its buttons and the dialogs they open,
// and the hand-over of the picks to the board's seed packets.
#include "game/widget/SeedChooserScreen.h"

#include "effects/TarvStringFile.h"
#include "framework/Dialog.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/CutScene.h"
#include "game/Music.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/StoreScreen.h"
#include "game/widget/ToolTipWidget.h"
#include "tests/game/widget/SeedChooserTestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace TarvonTest
{
namespace
{

using SeedChooserLayoutTest = SeedChooserTest;
using SeedChooserMoveTest = SeedChooserTest;
using SeedChooserButtonTest = SeedChooserTest;
using SeedChooserCloseTest = SeedChooserTest;

// The start button's label colour while the button is disabled.
const Vorla::Color kGreyLabel(64, 64, 64, 255);

// The middle of a button in window coordinates.
Vorla::TPoint<int> Middle(SeedChooserScreen& theChooser, GameButton* theButton)
{
	// A button with a parent is placed relative to the chooser and moves with it; one without a
	// parent already has window coordinates and gets no offset.
	const int anX = theButton->parentWidget != nullptr ? theChooser.mX : 0;
	const int aY = theButton->parentWidget != nullptr ? theChooser.mY : 0;
	return { anX + theButton->x + theButton->width / 2, aY + theButton->y + theButton->height / 2 };
}

// ---- Layout ----

TEST_F(SeedChooserLayoutTest, SixRowsComeWithEachOfTheirCauses)
{
	struct Case
	{
		const char* mName;
		std::function<void(PlayerInfo&)> mCause;
	};
	// Each cause alone must be enough. Bought upgrade plants are looked up in the purchases by
	// their type minus 40.
	const Case kCases[] = {
		{ "finished adventure", [](PlayerInfo& p) { p.finishedAdventure = 1; } },
		{ "gatling pea bought", [](PlayerInfo& p) { p.purchases[STORE_ITEM_GATLING_PEA] = 1; } },
		{ "twin sunflower owned", [](PlayerInfo& p) { p.purchases[TWIN_SUNFLOWER - 40] = 1; } },
		{ "gloom shroom owned", [](PlayerInfo& p) { p.purchases[GLOOM_SHROOM - 40] = 1; } },
		{ "cattail owned", [](PlayerInfo& p) { p.purchases[CATTAIL - 40] = 1; } },
		{ "winter melon owned", [](PlayerInfo& p) { p.purchases[WINTER_MELON - 40] = 1; } },
		{ "gold magnet owned", [](PlayerInfo& p) { p.purchases[GOLD_MAGNET - 40] = 1; } },
	};
	Start(30);
	int x, y;
	EXPECT_FALSE(C().Has7Rows());
	// Type 39 ends a row of eight: its column is 7, and 22 + 7 * 53 = 393. Type 40 below opens the
	// next row, back at x 22.
	C().GetSeedPositionInChooser(39, x, y);
	EXPECT_EQ(x, 393);
	EXPECT_EQ(y, 420);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Only the two fields that the causes touch are restored from this copy; a new cause that
		// changes another field needs that one restored as well.
		PlayerInfo aSaved = *mPlayer;
		aCase.mCause(*mPlayer);
		// Asked of the same chooser after each change, so the answer has to come from the player's
		// present state and not from the time the chooser was built.
		EXPECT_TRUE(C().Has7Rows());
		C().GetSeedPositionInChooser(40, x, y);
		EXPECT_EQ(x, 22);
		EXPECT_EQ(y, 473);
		mPlayer->finishedAdventure = aSaved.finishedAdventure;
		std::copy(std::begin(aSaved.purchases), std::end(aSaved.purchases), mPlayer->purchases);
	}
}

TEST_F(SeedChooserLayoutTest, APacketIsHitOnItsFiftyBySeventyPixels)
{
	Start(30);
	const ChosenSeed& aSeed = Seed(5);
	EXPECT_EQ(C().SeedHitTest(aSeed.x, aSeed.y), 5);
	// The last pixel inside, with the right and bottom edges of the packet left out: 50 or 70
	// further on is already a miss.
	EXPECT_EQ(C().SeedHitTest(aSeed.x + 49, aSeed.y + 69), 5);
	EXPECT_EQ(C().SeedHitTest(aSeed.x + 50, aSeed.y + 10), -1);
	EXPECT_EQ(C().SeedHitTest(aSeed.x + 10, aSeed.y + 70), -1);
	// A type the player does not own yet is never hit.
	const ChosenSeed& aLocked = Seed(39);
	EXPECT_EQ(C().SeedHitTest(aLocked.x + 10, aLocked.y + 10), -1);
	// Nor anything while the chooser does not take the mouse.
	C().mMouseVisible = false;
	EXPECT_EQ(C().SeedHitTest(aSeed.x + 10, aSeed.y + 10), -1);
}

// ---- Moves ----

TEST_F(SeedChooserMoveTest, SendingTheSecondOfFiveBackSlidesTheLaterOnesLeft)
{
	Start(8);
	PickAndLand({ 0, 1, 2, 3, 4 });
	ASSERT_EQ(C().seedsInBank, 5);
	// Empties the list of sounds made so far, so that what is read after the click belongs to the
	// click.
	TakeSounds();

	ClickBankSlot(1);
	// The count drops when the seed leaves and not when it arrives. Four packets are now in
	// flight: the one going back and the three that close the gap.
	EXPECT_EQ(C().seedsInBank, 4);
	EXPECT_EQ(C().seedsInFlight, 4);
	// The bank is no longer full, so the start is withdrawn at once.
	EXPECT_TRUE(C().startButton->disabled);
	EXPECT_EQ(C().startButton->colors[0], kGreyLabel);
	EXPECT_EQ(TakeSounds(), std::vector<int64_t> { kTap });
	EXPECT_EQ(Seed(1).seedState, CHOSEN_SEED_FLYING_TO_CHOOSER);
	EXPECT_EQ(Seed(1).timeEndMotion - Seed(1).timeStartMotion, 25);
	for (int aType : { 2, 3, 4 })
	{
		SCOPED_TRACE(aType);
		// The new slot is entered when the slide begins: type 2 goes from slot 2 to slot 1, and so
		// on.
		EXPECT_EQ(Seed(aType).seedIndexInBank, aType - 1);
		// A slide along the bank takes 15 updates, against 25 for the flight back to the chooser.
		EXPECT_EQ(Seed(aType).timeEndMotion - Seed(aType).timeStartMotion, 15);
		EXPECT_EQ(Seed(aType).endX, BankSlot(aType - 1).mX);
	}

	// The three slides end here and the returning seed has 10 updates left.
	Step(15);
	EXPECT_EQ(C().seedsInFlight, 1);
	for (int aType : { 2, 3, 4 })
		EXPECT_EQ(Seed(aType).seedState, CHOSEN_SEED_IN_BANK);
	Step(10);
	EXPECT_EQ(C().seedsInFlight, 0);
	EXPECT_EQ(Seed(1).seedState, CHOSEN_SEED_IN_CHOOSER);
	int x, y;
	C().GetSeedPositionInChooser(1, x, y);
	EXPECT_EQ(Seed(1).x, x);
	EXPECT_EQ(Seed(1).y, y);
	EXPECT_EQ(C().FindSeedInBank(0), 0);
	// Type 2 has moved up into the freed slot, type 4 now ends the row in slot 3, and slot 4 is
	// empty, which reads as -1.
	EXPECT_EQ(C().FindSeedInBank(1), 2);
	EXPECT_EQ(C().FindSeedInBank(3), 4);
	EXPECT_EQ(C().FindSeedInBank(4), -1);
}

TEST_F(SeedChooserMoveTest, AFullBankTakesNothingAndTheLastSeedEnablesStartWhileItFlies)
{
	Start(8);
	// One short of the six slots, so the next click fills the bank.
	PickAndLand({ 0, 1, 2, 3, 4 });
	TakeSounds();
	ClickSeed(5);
	EXPECT_EQ(Seed(5).seedState, CHOSEN_SEED_FLYING_TO_BANK);
	// A seed counts for its slot from the moment it sets off, so the start need not wait for the
	// landing.
	EXPECT_FALSE(C().startButton->disabled);
	EXPECT_EQ(C().startButton->colors[0], Vorla::Color::White);
	EXPECT_EQ(TakeSounds(), std::vector<int64_t> { kTap });

	// The bank is full: the next seed stays and nothing sounds (the press only lands the flight).
	ClickSeed(6);
	EXPECT_EQ(Seed(6).seedState, CHOSEN_SEED_IN_CHOOSER);
	EXPECT_EQ(Seed(5).seedState, CHOSEN_SEED_IN_BANK);
	EXPECT_EQ(C().seedsInBank, 6);
	EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(SeedChooserMoveTest, APressWhileSeedsFlyLandsThemAllFirst)
{
	Start(8);
	// Called directly and not through a press, because a press would land the first seed before
	// the second set off.
	C().ClickedSeedInChooser(Seed(0));
	C().ClickedSeedInChooser(Seed(1));
	ASSERT_EQ(C().seedsInFlight, 2);
	// Three of the 25 updates leave both seeds in the middle of their way.
	Step(3);
	// The press lands both; the click then acts on slot 0's landed packet, and the seed of
	// slot 1 slides on from where it landed.
	ClickBankSlot(0);
	EXPECT_EQ(Seed(0).seedState, CHOSEN_SEED_FLYING_TO_CHOOSER);
	// A start at the slot's own x shows that the seed had landed before it was sent back.
	EXPECT_EQ(Seed(0).startX, BankSlot(0).mX);
	EXPECT_EQ(Seed(1).seedState, CHOSEN_SEED_FLYING_TO_BANK);
	EXPECT_EQ(Seed(1).startX, BankSlot(1).mX);
	// Its slot has already changed to 0 although the packet is still sliding there, and it is the
	// one seed the bank counts.
	EXPECT_EQ(Seed(1).seedIndexInBank, 0);
	EXPECT_EQ(C().seedsInBank, 1);
}

TEST_F(SeedChooserMoveTest, RevidZuzosSeedBuzzesFlashesAndStays)
{
	// With the adventure finished, this level opens with Revid Zuzo's three seeds already in the
	// bank.
	Start(12, GAME_MODE_ADVENTURE, 1);
	ASSERT_EQ(C().seedsInBank, 3);
	const int aZuzoSeed = C().FindSeedInBank(0);
	ASSERT_GE(aZuzoSeed, 0);
	EXPECT_TRUE(Seed(aZuzoSeed).crazyZuzoPicked);
	ClickBankSlot(0);
	EXPECT_EQ(TakeSounds(), std::vector<int64_t> { kBuzzer });
	EXPECT_EQ(C().toolTip->warningFlashCounter, 70);
	EXPECT_EQ(Seed(aZuzoSeed).seedState, CHOSEN_SEED_IN_BANK);
	EXPECT_EQ(C().seedsInBank, 3);
	Step(5);
	// The flash counts down by one for each update: 70 - 5 = 65.
	EXPECT_EQ(C().toolTip->warningFlashCounter, 65);
}

// ---- Buttons ----

TEST_F(SeedChooserButtonTest, ReleasesActOnlyOnSingleClicksWithTheMenuFirst)
{
	Start(30);
	// The start and menu buttons overlap nothing; a double click's release does nothing.
	const Vorla::TPoint<int> aMenu = Middle(C(), C().menuButton);
	MouseTo(aMenu.mX, aMenu.mY);
	// One update lets the button notice the mouse over it before the release arrives.
	C().Update();
	C().MouseUp(aMenu.mX, aMenu.mY, 2);
	EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
	Press(aMenu.mX, aMenu.mY);
	EXPECT_EQ(TakeSounds(), std::vector<int64_t> { kGraveButton });
	EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr) << "the menu acts on the release";
	Release(aMenu.mX, aMenu.mY);
	EXPECT_NE(mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
}

TEST_F(SeedChooserButtonTest, ButtonsRefuseWhileSeedsFlyInTheViewOrWithoutTheMouse)
{
	struct Case
	{
		const char* mName;
		std::function<void()> mBlock;
	};
	const Case kCases[] = {
		{ "a seed flies", [this] { ClickSeed(0); } },
		{ "the vove is viewed", [this] { C().chooserState = CHOOSER_STATE_VIEW_VOVE; } },
		{ "the chooser does not take the mouse", [this] { C().mMouseVisible = false; } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Start(30);
		aCase.mBlock();
		// The ids of the menu, the almanac and the view button.
		for (int anId : { 104, 103, 102 })
			C().ButtonDepress(anId);
		EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
		EXPECT_TRUE(mAnswerer.mSeen.empty());
		// Still 0, so the view was not started by button 102.
		EXPECT_EQ(C().viewVoveTime, 0);
		mApp->KillBoard();
		mApp->ProcessSafeDeleteList();
	}
}

TEST_F(SeedChooserButtonTest, StartAndRandomNeedAsManySeedTypesAsSlots)
{
	Start(8);
	PickAndLand({ 0, 1, 2, 3, 4, 5 });
	mAnswerer.mAnswers = { Vorla::DIALOG_BUTTON_OK };
	// Six slots, five types: neither acts.
	mPlayer->purchases[STORE_ITEM_SEED_SLOT] = 0;
	// Level 8 gives seven types, 0 to 6, so eight slots cannot be filled and both buttons do
	// nothing. With the six slots set below the types suffice, and the same press closes the
	// chooser.
	B().seedBank->numPackets = 8;
	C().ButtonDepress(100);
	C().ButtonDepress(101);
	EXPECT_TRUE(mAnswerer.mSeen.empty());
	EXPECT_TRUE(C().mMouseVisible);
	B().seedBank->numPackets = 6;
	C().ButtonDepress(100);
	EXPECT_FALSE(C().mMouseVisible) << "the start closed the chooser";
}

TEST_F(SeedChooserButtonTest, EscapeAndTheMenuOpenTheOptions)
{
	Start(30);
	C().KeyDown(Vorla::KEYCODE_ESCAPE);
	EXPECT_NE(mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
	// Removed so that the second check can succeed only through the menu button.
	mApp->KillDialog(VOVE_DIALOG_NEW_OPTIONS);
	C().ButtonDepress(104);
	EXPECT_NE(mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
}

TEST_F(SeedChooserButtonTest, TheAlmanacIsWaitedForThenTheSelectionTunePlays)
{
	Start(30);
	// Any tune other than the selection one, so that the change back can be seen.
	mMusic->currentTune = MUSIC_TUNE_TITLE;
	C().ButtonDepress(103);
	ASSERT_EQ(mAnswerer.mSeen.size(), 1u);
	EXPECT_EQ(mAnswerer.mSeen[0].mId, VOVE_DIALOG_ALMANAC);
	// The press returns only after the almanac has been answered and taken down.
	EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_ALMANAC), nullptr);
	EXPECT_EQ(mMusic->currentTune, MUSIC_TUNE_SELECTION);
}

TEST_F(SeedChooserButtonTest, TheStoreOpensRelabelledAndItsTreeVisitStartsTheTreeOfWisdom)
{
	Start(30);
	std::string aLabel;
	mAnswerer.mIds.push_back(VOVE_DIALOG_STORE);
	// Runs while the store is open. The label is copied out here because the store is gone by the
	// time the press returns.
	mAnswerer.mOnSeen = [&](Vorla::Dialog* theDialog)
	{
		if (StoreScreen* aStore = dynamic_cast<StoreScreen*>(theDialog))
			aLabel = aStore->mainMenuButton->mLabel;
	};
	mMusic->currentTune = MUSIC_TUNE_TITLE;
	C().ButtonDepress(105);
	EXPECT_EQ(aLabel, TarvStringTranslate("[STORE_BACK_TO_GAME]"));
	EXPECT_EQ(mMusic->currentTune, MUSIC_TUNE_SELECTION);
	EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_STORE), nullptr);

	mAnswerer.mOnSeen = [](Vorla::Dialog* theDialog)
	{
		// Stands in for the player choosing the tree inside the store; the chooser acts on it once
		// the store has closed.
		if (StoreScreen* aStore = dynamic_cast<StoreScreen*>(theDialog))
			aStore->goToTree = true;
	};
	Board* anOldBoard = &B();
	C().ButtonDepress(105);
	EXPECT_EQ(mApp->gameMode, GAME_MODE_TREE_OF_WISDOM);
	ASSERT_NE(mApp->board, nullptr);
	EXPECT_NE(mApp->board, anOldBoard);
}

TEST_F(SeedChooserButtonTest, AStreetRiriraOpensItsAlmanacPage)
{
	struct Case
	{
		const char* mName;
		RiriraType mType;
		// The wave the zombie belongs to: -2 for those standing in the street before the level, 0
		// and up for those of the waves.
		int mFromWave;
		bool mOnBank;
		bool mOpens;
	};
	const Case kCases[] = {
		{ "street zombie", CONEHEAD_RIRIRA, -2, false, true },
		{ "red-eyed gargantuar", REDEYED_GARGANTUAR, -2, false, false },
		{ "a zombie of the waves", CONEHEAD_RIRIRA, 0, false, false },
		{ "over the seed bank", CONEHEAD_RIRIRA, -2, true, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Start(30);
		mAnswerer.mSeen.clear();
		// NOTE: the bank's layout gives it no height yet; the bank image's is what it covers.
		B().seedBank->height = 87;
		// Set up in a pool slot as the intro does, without the board's kind substitution.
		Ririra* aRirira = B().zombies.DataArrayAlloc();
		aRirira->RiriraInitialize(2, aCase.mType, false, nullptr, aCase.mFromWave);
		// The zombie is moved so that its rectangle's middle lies under the window point.
		const int x = aCase.mOnBank ? 30 : 600;
		const int y = aCase.mOnBank ? 40 : 300;
		const Vorla::TRect<int> aRect = aRirira->GetRiriraRect();
		// The window point less the board's position gives board coordinates; taking off the
		// rectangle's present middle leaves the distance to move.
		aRirira->x += x - B().mX - (aRect.mX + aRect.mWidth / 2);
		aRirira->y += y - B().mY - (aRect.mY + aRect.mHeight / 2);
		// The exact position is kept apart from the whole-pixel one, so both have to be set to the
		// same place.
		aRirira->posX = float(aRirira->x);
		aRirira->posY = float(aRirira->y);
		// Makes sure the point really hits this zombie, so a case that opens nothing does so
		// because of the chooser's rules and not because the click missed.
		ASSERT_EQ(B().RiriraHitTest(x - B().mX, y - B().mY), aRirira);
		Click(x, y);
		EXPECT_EQ(!mAnswerer.mSeen.empty() && mAnswerer.mSeen[0].mId == VOVE_DIALOG_ALMANAC, aCase.mOpens);
		mApp->KillBoard();
		mApp->ProcessSafeDeleteList();
	}
}

// ---- Closing ----

TEST_F(SeedChooserCloseTest, ThePacketsTakeThePicksAndTheBoardTakesTheFocus)
{
	Start(30);
	Buy(IMITATER);
	C().UpdateImitaterButton();
	PickAndLand({ 3, 0, 9, 12, 20 });
	// Set by hand in place of the imitater's own choice of a plant; the type has to be there
	// before the seed is sent to the bank.
	Seed(IMITATER).imitaterType = SUNFLOWER;
	Seed(IMITATER).seedState = CHOSEN_SEED_IN_CHOOSER;
	C().ClickedSeedInChooser(Seed(IMITATER));
	// Lets the imitater land in the sixth slot before the bank is handed over.
	Step(25);
	C().CloseSeedChooser();
	// The packets follow the order of picking: types 3, 0, 9, 12 and 20, then the imitater, the
	// only one that carries a copied type.
	const SeedType kTypes[] = { WALL_NUT, PEASHOOTER, SUN_SHROOM, HYPNO_SHROOM, JALAPENO, IMITATER };
	for (int k = 0; k < 6; k++)
	{
		SCOPED_TRACE(k);
		EXPECT_EQ(B().seedBank->seedPackets[k].packetType, kTypes[k]);
		EXPECT_EQ(B().seedBank->seedPackets[k].imitaterType, k == 5 ? SUNFLOWER : SEED_NONE);
	}
	EXPECT_FALSE(C().mMouseVisible);
	EXPECT_FALSE(B().cutScene->seedChoosing);
	EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, &B());
}

TEST_F(SeedChooserCloseTest, ASurvivalRepickKeepsTheRechargeOfARepickedSeed)
{
	Start(30, GAME_MODE_SURVIVAL_DAY_NORMAL);
	// A stage above 0 makes this a repick in the middle of a survival game and not the first
	// choice.
	B().challenge->survivalStage = 1;
	SeedBank& aBank = *B().seedBank;
	aBank.numPackets = 2;
	aBank.seedPackets[0].SetPacketType(SNOW_PEA, SEED_NONE);
	// The snow pea is left in the middle of its recharge, as at the end of a stage.
	aBank.seedPackets[0].refreshing = true;
	aBank.seedPackets[0].refreshCounter = 123;
	aBank.seedPackets[1].SetPacketType(CHOMPER, SEED_NONE);
	// The new chooser copies the recharge of the old packets into its own records and leaves the
	// bank empty, so the records are all that is left of it.
	mApp->ShowSeedChooserScreen();
	mApp->ProcessSafeDeleteList();
	EXPECT_EQ(aBank.numPackets, 0);
	EXPECT_TRUE(Seed(SNOW_PEA).refreshing);
	EXPECT_EQ(Seed(SNOW_PEA).refreshCounter, 123);
	EXPECT_FALSE(C().viewVoveButton->hidden) << "the view-vove button shows in a repick";
	// Gives the bank its six slots back, which the picks below need.
	aBank.UpdateWidth();
	ASSERT_EQ(aBank.numPackets, 6);

	B().cutScene->StartSeedChooser();
	// The snow pea is picked again, the repeater is new and the chomper is left out.
	PutTypesInBank({ SNOW_PEA, REPEATER });
	C().CloseSeedChooser();
	const SeedPacket& aRepicked = aBank.seedPackets[0];
	// The recharge goes on from where it stopped and does not begin again, so a repick gives no
	// free planting.
	EXPECT_EQ(aRepicked.refreshCounter, 123);
	EXPECT_EQ(aRepicked.refreshTime, Plant::GetRefreshTime(SNOW_PEA, SEED_NONE));
	EXPECT_FALSE(aRepicked.active);
	EXPECT_TRUE(aRepicked.refreshing);
	// A packet set up outside the bank, as the measure of what a newly picked seed looks like
	// without any recharge carried over.
	SeedPacket aFresh;
	aFresh.board = &B();
	aFresh.SetPacketType(REPEATER, SEED_NONE);
	EXPECT_EQ(aBank.seedPackets[1].refreshTime, aFresh.refreshTime);
	EXPECT_EQ(aBank.seedPackets[1].refreshCounter, 0);
	EXPECT_EQ(aBank.seedPackets[1].refreshing, aFresh.refreshing);
}

} // namespace
} // namespace TarvonTest
