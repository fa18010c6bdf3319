// The seed chooser's tool tip, its vove view and its re-layout after a store purchase, on a
// real level without a window.
#include "game/widget/SeedChooserScreen.h"

#include "effects/TarvCommon.h"
#include "effects/TarvStringFile.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/MessageWidget.h"
#include "game/Plant.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"
#include "game/widget/GameButton.h"
#include "game/widget/ToolTipWidget.h"
#include "tests/game/widget/GameWidgetTestKit.h"
#include "tests/game/widget/SeedChooserTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace TarvonTest
{
namespace
{

using SeedChooserToolTipTest = SeedChooserTest;
using SeedChooserViewVoveTest = SeedChooserTest;

// Hovers over the packet and updates once with the window active.
void Hover(SeedChooserTest& theTest, SeedChooserScreen& theChooser, int x, int y)
{
	(void)theTest;
	theChooser.app->mWidgetManager->MouseMove(x, y);
	// Focus is set on each hover because the tip hides in an inactive window, and one case below
	// turns focus off.
	theChooser.app->mHasFocus = true;
	theChooser.Update();
}

// ---- Tool tip ----

TEST_F(SeedChooserToolTipTest, TheToolTipSitsBelowItsPacketKeptOnTheScreen)
{
	Start(8);
	for (int aType : { PEASHOOTER, CHOMPER })
	{
		SCOPED_TRACE(aType);
		const ChosenSeed& aSeed = Seed(aType);
		Hover(*this, C(), aSeed.x + 10, aSeed.y + 10);
		ToolTipWidget& aTip = *C().toolTip;
		ASSERT_TRUE(aTip.visible);
		EXPECT_EQ(C().toolTipSeed, aType);
		EXPECT_EQ(aTip.title, TarvStringTranslate(Plant::GetNameString(static_cast<SeedType>(aType), SEED_NONE)));
		// Centred under the 50-wide packet, then held inside the 800-wide screen: for a 90-wide
		// tip and a packet at x 5, 5 + (50 - 90) / 2 = -15 becomes 0.
		EXPECT_EQ(aTip.x, std::clamp(aSeed.x + (50 - aTip.width) / 2, 0, 800 - aTip.width));
		EXPECT_EQ(aTip.y, aSeed.y + 70);
	}
	// A bank seed's tip hangs below its bank slot.
	PickAndLand({ SNOW_PEA });
	const Vorla::TPoint<int> aSlot = BankSlot(0);
	Hover(*this, C(), aSlot.mX + 10, aSlot.mY + 10);
	EXPECT_EQ(C().toolTipSeed, SNOW_PEA);
	EXPECT_EQ(C().toolTip->y, aSlot.mY + 70);
}

TEST_F(SeedChooserToolTipTest, TheWarningLineNamesTheFirstReason)
{
	struct Case
	{
		const char* mName;
		GameMode mMode;
		int mLevel;
		int mFinished;
		int mType;
		std::string mWarning;
	};
	// The first two rows hover over the same mushroom: where the level refuses it, that reason has
	// to win over the nocturnal one.
	const Case kCases[] = {
		{ "refused in the last stand, though nocturnal", GAME_MODE_LAST_STAND, 1, 1, PUFF_SHROOM,
			Tr("[NOT_ALLOWED_ON_THIS_LEVEL]") },
		{ "a mushroom by day", GAME_MODE_SURVIVAL_DAY_NORMAL, 1, 1, PUFF_SHROOM, Tr("[NOCTURNAL_WARNING]") },
		{ "a flower pot off the roof", GAME_MODE_SURVIVAL_DAY_NORMAL, 1, 1, FLOWER_POT,
			Tr("[NOT_RECOMMENDED_FOR_LEVEL]") },
		{ "a plain seed", GAME_MODE_ADVENTURE, 9, 0, PEASHOOTER, "" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Start(aCase.mLevel, aCase.mMode, aCase.mFinished);
		const ChosenSeed& aSeed = Seed(aCase.mType);
		ASSERT_EQ(aSeed.seedState, CHOSEN_SEED_IN_CHOOSER);
		Hover(*this, C(), aSeed.x + 10, aSeed.y + 10);
		EXPECT_EQ(C().toolTipSeed, aCase.mType);
		EXPECT_EQ(C().toolTip->warningText, aCase.mWarning);
		mApp->KillBoard();
		mApp->ProcessSafeDeleteList();
	}

	// Revid Zuzo's seed in the bank says that he wants it.
	Start(12, GAME_MODE_ADVENTURE, 1);
	// Nothing was picked here: the level start itself put this seed into slot 0.
	const Vorla::TPoint<int> aSlot = BankSlot(0);
	Hover(*this, C(), aSlot.mX + 10, aSlot.mY + 10);
	EXPECT_EQ(C().toolTip->warningText, Tr("[CRAZY_ZUZO_WANTS]"));
}

TEST_F(SeedChooserToolTipTest, TheToolTipHidesWhenTheMouseCannotBeOverASeed)
{
	struct Case
	{
		const char* mName;
		std::function<void()> mSet;
	};
	// The lambdas call C() when they run, so they act on the current case's chooser; none exists
	// yet when the table is built.
	const Case kCases[] = {
		{ "the mouse left the window", [this] { mApp->mWidgetManager->mMouseIn = false; } },
		{ "the window is not active", [this] { mApp->mHasFocus = false; } },
		{ "a dialog is open", [this] { mApp->DoNewOptions(false); } },
		{ "the vove is viewed", [this] { C().chooserState = CHOOSER_STATE_VIEW_VOVE; } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Start(8);
		const ChosenSeed& aSeed = Seed(PEASHOOTER);
		Hover(*this, C(), aSeed.x + 10, aSeed.y + 10);
		// Without a visible tip first, the checks below would pass even if nothing hid it.
		ASSERT_TRUE(C().toolTip->visible);
		aCase.mSet();
		// Called directly, so no other part of an update runs between the change and the check.
		C().ShowToolTip();
		EXPECT_FALSE(C().toolTip->visible);
		EXPECT_EQ(C().toolTipSeed, -1);
		mApp->KillBoard();
		mApp->ProcessSafeDeleteList();
		// The options dialog of one case would otherwise stay open and keep the next case's tip
		// hidden.
		for (int anId = 0; anId < 100; anId++)
			mApp->Vorla::VorlaAppBase::KillDialog(anId);
		mApp->ProcessSafeDeleteList();
	}
}

TEST_F(SeedChooserToolTipTest, WhileSeedsFlyTheToolTipStaysAsItIs)
{
	Start(8);
	const ChosenSeed& aSeed = Seed(WALL_NUT);
	Hover(*this, C(), aSeed.x + 10, aSeed.y + 10);
	ASSERT_EQ(C().toolTipSeed, WALL_NUT);
	// Starts a flight that no update follows, so the packet is still in the air at ShowToolTip.
	// The click may change the tip, hence the two assignments that put it back.
	C().ClickedSeedInChooser(Seed(PEASHOOTER));
	C().toolTip->visible = true;
	C().toolTipSeed = WALL_NUT;
	const ChosenSeed& anOther = Seed(CHOMPER);
	MouseTo(anOther.x + 10, anOther.y + 10);
	C().ShowToolTip();
	EXPECT_EQ(C().toolTipSeed, WALL_NUT);
	EXPECT_TRUE(C().toolTip->visible);
}

// ---- Cursor ----

TEST_F(SeedChooserToolTipTest, TheHandShowsOverWhatAClickWouldMove)
{
	Start(12, GAME_MODE_ADVENTURE, 1);
	const int aZuzoSeed = C().FindSeedInBank(0);
	ASSERT_GE(aZuzoSeed, 0);
	int aFreeSeed = 0;
	// Revid Zuzo's picks have left the chooser, so the first types may not be free. The loop
	// relies on at least one that is.
	while (Seed(aFreeSeed).seedState != CHOSEN_SEED_IN_CHOOSER)
		aFreeSeed++;
	const Vorla::TPoint<int> aZuzoSlot = BankSlot(0);
	struct Case
	{
		const char* mName;
		int mX;
		int mY;
		std::function<void()> mSet;
		int mCursor;
	};
	// Positions are worked out once, since these cases share one level. The point (600, 300) lies
	// right of the 465-wide chooser background.
	const Case kCases[] = {
		{ "a seed in the chooser", Seed(aFreeSeed).x + 5, Seed(aFreeSeed).y + 5, nullptr, Vorla::CURSOR_HAND },
		{ "Revid Zuzo's seed", aZuzoSlot.mX + 5, aZuzoSlot.mY + 5, nullptr, Vorla::CURSOR_POINTER },
		{ "the menu button", 681 + 50, 10, nullptr, Vorla::CURSOR_HAND },
		{ "the disabled start button", 154 + 50, 545 + 20, nullptr, Vorla::CURSOR_POINTER },
		{ "nothing", 600, 300, nullptr, Vorla::CURSOR_POINTER },
		{ "a seed during the vove view", Seed(aFreeSeed).x + 5, Seed(aFreeSeed).y + 5,
			[this] { C().chooserState = CHOOSER_STATE_VIEW_VOVE; }, Vorla::CURSOR_POINTER },
		{ "a seed while the chooser does not take the mouse", Seed(aFreeSeed).x + 5, Seed(aFreeSeed).y + 5,
			[this] { C().mMouseVisible = false; }, Vorla::CURSOR_POINTER },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Starts from the opposite cursor, so the expected one has to be set by this update and
		// cannot be left over.
		mApp->SetCursor(aCase.mCursor == Vorla::CURSOR_HAND ? Vorla::CURSOR_POINTER : Vorla::CURSOR_HAND);
		if (aCase.mSet)
			aCase.mSet();
		Hover(*this, C(), aCase.mX, aCase.mY);
		EXPECT_EQ(mApp->mCursorNum, aCase.mCursor);
		// Undoes the case's change; the Move is needed because the vove view's update shifts the
		// chooser.
		C().chooserState = CHOOSER_STATE_CHOOSING;
		C().viewVoveTime = 0;
		C().mMouseVisible = true;
		C().Move(0, 0);
	}
}

// ---- Vove view ----

TEST_F(SeedChooserViewVoveTest, TheViewScrollsToTheVoveHoldsAndReturns)
{
	Start(8);
	// W is the board's slide, 380 pixels. H is the height of the installed background, so the
	// chooser rests at 516 - 513 = 3 and drops to 516.
	const int W = 1180 - 800;
	const int H = 513;
	C().ButtonDepress(102);
	ASSERT_EQ(C().chooserState, CHOOSER_STATE_VIEW_VOVE);
	EXPECT_TRUE(C().menuButton->disabled);
	struct Place
	{
		int mTime;
		int mBoardX;
		int mScreenY;
	};
	// The chooser drops over times 0 to 40 and the board slides over 0 to 100, so at 50 the first
	// has arrived while the second still moves. Times must rise, as the loop below just goes
	// forward.
	const Place kPlaces[] = {
		{ 20, -TarvAnimateCurve(0, 100, 20, W, 0, TarvCurves::EaseInOut),
			TarvAnimateCurve(0, 40, 20, 516 - H, 516, TarvCurves::EaseInOut) },
		{ 50, -TarvAnimateCurve(0, 100, 50, W, 0, TarvCurves::EaseInOut), 516 },
		{ 200, 0, 516 },
	};
	for (const Place& aPlace : kPlaces)
	{
		SCOPED_TRACE(aPlace.mTime);
		while (C().viewVoveTime < aPlace.mTime)
			C().UpdateViewVove();
		EXPECT_EQ(B().mX, aPlace.mBoardX);
		EXPECT_EQ(C().mY, aPlace.mScreenY);
	}
	EXPECT_EQ(B().helpIndex, ADVICE_CLICK_TO_CONTINUE);
	EXPECT_EQ(B().advice->style, MESSAGE_STYLE_HINT_STAY);
	// The view holds at 250 until asked to go on.
	for (int i = 0; i < 200; i++)
		C().UpdateViewVove();
	// Two hundred updates from 200 would make 400 without the hold.
	EXPECT_EQ(C().viewVoveTime, 250);
	C().CancelVoveView();
	EXPECT_EQ(C().viewVoveTime, 251);
	// At 300 the board is inside its return from 250 to 350, while the chooser has not started
	// back up.
	while (C().viewVoveTime < 300)
		C().UpdateViewVove();
	EXPECT_EQ(B().mX, -TarvAnimateCurve(250, 350, 300, 0, W, TarvCurves::EaseInOut));
	EXPECT_EQ(C().mY, 516);
	EXPECT_NE(B().helpIndex, ADVICE_CLICK_TO_CONTINUE);
	// The counter falls back to 0 when the view is over, which ends the loop.
	while (C().viewVoveTime != 0)
		C().UpdateViewVove();
	EXPECT_EQ(C().chooserState, CHOOSER_STATE_CHOOSING);
	EXPECT_FALSE(C().menuButton->disabled);
	EXPECT_EQ(B().mX, -W);
	EXPECT_EQ(C().mY, 516 - H);
}

TEST_F(SeedChooserViewVoveTest, OnlyThePauseCanBeCutShort)
{
	struct Case
	{
		const char* mName;
		std::function<void()> mAct;
	};
	const Case kCases[] = {
		{ "a click on the chooser", [this] { Click(600, 300); } },
		{ "Enter", [this] { C().KeyDown(Vorla::KEYCODE_RETURN); } },
		{ "Escape", [this] { C().KeyDown(Vorla::KEYCODE_ESCAPE); } },
		{ "Space", [this] { C().KeyDown(Vorla::KEYCODE_SPACE); } },
		{ "a click on the board", [this] { B().MouseDown(400, 300, 1); } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Start(8);
		C().ButtonDepress(102);
		// These times lie in the two scrolls around the pause: 100 is the last before it and 251
		// the first after it.
		for (int aTime : { 1, 100, 251, 350 })
		{
			SCOPED_TRACE(aTime);
			// The time is set by hand and no update runs, so a difference afterwards comes from
			// the input alone.
			C().viewVoveTime = aTime;
			aCase.mAct();
			EXPECT_EQ(C().viewVoveTime, aTime);
		}
		// The two ends of the pause; from both, the view jumps to 251, where the return begins.
		for (int aTime : { 101, 250 })
		{
			SCOPED_TRACE(aTime);
			C().viewVoveTime = aTime;
			aCase.mAct();
			EXPECT_EQ(C().viewVoveTime, 251);
		}
		EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr) << "no key acts as the menu in the view";
		mApp->KillBoard();
		mApp->ProcessSafeDeleteList();
	}
}

// ---- After a purchase ----

TEST_F(SeedChooserViewVoveTest, APurchaseLaysTheChooserOutAgain)
{
	Start(8);
	PickAndLand({ WALL_NUT });
	// Read before the bank moves, so that the check below can expect the seed exactly 10 further
	// right.
	const Vorla::TPoint<int> aSlot = BankSlot(0);
	EXPECT_EQ(Seed(PEASHOOTER).y, 128);
	mPlayer->purchases[STORE_ITEM_GATLING_PEA] = 1;
	B().seedBank->x = 10;
	C().UpdateAfterPurchase();
	// Owning one more type lifts this row from 128 to 123. The next check takes startY, which has
	// to move along with y.
	EXPECT_EQ(Seed(PEASHOOTER).y, 123);
	EXPECT_EQ(Seed(CHOMPER).startY, 123);
	EXPECT_EQ(Seed(WALL_NUT).x, aSlot.mX + 10);
	EXPECT_TRUE(C().startButton->disabled);
	EXPECT_TRUE(C().imitaterButton->hidden) << "no Imitater owned";
	Buy(IMITATER);
	C().UpdateAfterPurchase();
	EXPECT_FALSE(C().imitaterButton->hidden);
	EXPECT_FALSE(C().imitaterButton->disabled);
}

} // namespace
} // namespace TarvonTest
