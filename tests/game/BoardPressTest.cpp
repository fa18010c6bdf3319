// Presses and releases on the board: swallowed releases, the menu, speed and second buttons by
// mode, the tools and their pick-up, the cob cannon's aim, emptying the cursor and the system
// cursor shape.
#include "framework/VorlaAppBase.h"
#include "game/Challenge.h"
#include "framework/Dialog.h"
#include "game/CursorObject.h"
#include "game/MessageWidget.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/system/StoreItem.h"
#include "tests/game/BoardInputTestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace TarvonTest
{
namespace
{

using BoardPressTest = BoardInputTest;

// A point on the menu button of the ordinary levels. The gardens place theirs elsewhere, so their
// test clicks other coordinates.
constexpr int kMenuX = 739;
constexpr int kMenuY = 13;

TEST_F(BoardPressTest, APressThatMayNotUseTheButtonsSwallowsItsRelease)
{
	StartBoard();
	// A plant in the cursor is what bars the press from the buttons.
	HoldPacketPlant(PEASHOOTER);
	MouseAt(kMenuX, kMenuY);
	B().MouseDown(kMenuX, kMenuY, 1);
	// The decision is made at the press and remembered in this flag, because by the time of the
	// release the cursor may look different.
	EXPECT_TRUE(B().ignoreMouseUp);
	// The plant is put down before the release; the release still opens nothing.
	B().ClearCursor();
	B().MouseUp(kMenuX, kMenuY, 1);
	// One release uses the flag up. If it stayed set, the next click would be swallowed too.
	EXPECT_FALSE(B().ignoreMouseUp);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
	EXPECT_EQ(Samples(Vorla::SOUND_PAUSE), 0);

	// The same point with an empty cursor opens the menu, so the silence before came from the flag
	// and not from a missed button.
	Click(kMenuX, kMenuY);
	EXPECT_NE(A().GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
	EXPECT_EQ(Samples(Vorla::SOUND_PAUSE), 1);
}

TEST_F(BoardPressTest, TheMenuButtonOfTheGardensGoesBackToTheMainMenu)
{
	StartBoard(GAME_MODE_ZEN_GARDEN);
	// The gardens' menu button: (628, -10, 163 x 46).
	Click(700, 10);
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_QUIT_TO_MENU);
	// Where other modes pause and open the options, the garden leaves at once, so neither the
	// dialog nor the pause sound may appear.
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
	EXPECT_EQ(Samples(Vorla::SOUND_PAUSE), 0);
	EXPECT_EQ(A().gameScene, APP_SCENE_GAME_SELECTOR);
	// DoBackToMain deleted the board.
	mBoard = nullptr;
}

TEST_F(BoardPressTest, TheSpeedButtonFlipsTheSpeedUpOnRelease)
{
	StartBoard();
	GameButton* aFast = B().fastButton;
	// The middle of the button is worked out from its own rectangle, so the test doesn't depend on
	// where the layout puts it.
	const int x = aFast->x + aFast->width / 2;
	const int y = aFast->y + aFast->height / 2;
	MouseAt(x, y);
	B().MouseDown(x, y, 1);
	// The press gives only the tap sound. The speed changes on the release, as it would for a
	// button that can still be let go.
	EXPECT_FALSE(A().speedUp);
	EXPECT_EQ(Samples(Vorla::SOUND_TAP), 1);
	B().MouseUp(x, y, 1);
	EXPECT_TRUE(A().speedUp);
	// A whole second click turns the speed back, so the button is a switch and not a one-way
	// setting.
	Click(x, y);
	EXPECT_FALSE(A().speedUp);
	// The right button does not press it.
	Click(x, y, -1);
	EXPECT_FALSE(A().speedUp);
}

TEST_F(BoardPressTest, TheLastStandsSecondButtonStartsTheOnslaught)
{
	StartBoard(GAME_MODE_LAST_STAND);
	GameButton* aStart = B().storeButton;
	ASSERT_NE(aStart, nullptr);
	// Placed by hand so that the click has a known target: the button covers x 300 to 450 and y
	// 550 to 590, and (350, 560) lies inside.
	aStart->Resize(300, 550, 150, 40);
	// A hidden or disabled button would not take the click. The end of the test finds both set
	// again, so the onslaught can't be started twice.
	aStart->hidden = false;
	aStart->SetDisabled(false);
	Click(350, 560);
	EXPECT_EQ(Samples(Vorla::SOUND_GRAVEBUTTON), 1);
	EXPECT_EQ(B().challenge->state, CHALLENGE_STATE_LAST_STAND_ONSLAUGHT);
	EXPECT_EQ(B().ririraCountDown, 10);
	// The countdown and its starting value are set together, so the two agree when it begins.
	EXPECT_EQ(B().ririraCountDownStart, 10);
	EXPECT_TRUE(aStart->hidden);
	EXPECT_TRUE(aStart->disabled);
}

TEST_F(BoardPressTest, TheShovelDigsUpThePlantUnderIt)
{
	StartBoard();
	Plant& aPea = PlantAt(2, 2, PEASHOOTER);
	Hold(HELD_SHOVEL);
	// 40 to the right of and below the plant's corner is a point on its picture.
	Click(aPea.x + 40, aPea.y + 40);
	EXPECT_TRUE(aPea.dead);
	EXPECT_EQ(B().plantsShoveled, 1);
	EXPECT_EQ(Foleys(FOLEY_PLANT2), 1);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
}

TEST_F(BoardPressTest, AShovelledCattailInAPumpkinLeavesALilyPad)
{
	StartBoard(GAME_MODE_SURVIVAL_POOL_NORMAL);
	// No lily pad is planted under the cattail, so the one found at the end must come from the
	// digging.
	Plant& aCattail = PlantAt(4, 2, CATTAIL);
	Plant& aPumpkin = PlantAt(4, 2, PUMPKIN);
	Hold(HELD_SHOVEL);
	// Inside the pumpkin's ring, so the cattail is dug.
	Click(aCattail.x + 45, aCattail.y + 40);
	EXPECT_TRUE(aCattail.dead);
	EXPECT_FALSE(aPumpkin.dead);
	// Filled by GetPlantsOnVove with one plant per layer, null where a layer is empty.
	PlantsOnVove aCell;
	B().GetPlantsOnVove(4, 2, &aCell);
	ASSERT_NE(aCell.underPlant, nullptr);
	EXPECT_EQ(aCell.underPlant->seedType, LILY_PAD);
}

TEST_F(BoardPressTest, TheShovelOnlyTapsOnAGraveBusterOrNothing)
{
	StartBoard(GAME_MODE_SURVIVAL_NIGHT_NORMAL);
	Plant& aBuster = PlantAt(2, 1, GRAVE_BUSTER);
	Hold(HELD_SHOVEL);
	Click(aBuster.x + 40, aBuster.y + 40);
	EXPECT_FALSE(aBuster.dead);
	// The shovel is taken up again because a click uses it up, even one that digs nothing.
	Hold(HELD_SHOVEL);
	Click(500, 400);
	// One tap for the grave buster and one for the empty place, each in place of the digging
	// sound.
	EXPECT_EQ(Foleys(FOLEY_TAP2), 2);
	EXPECT_EQ(Foleys(FOLEY_PLANT2), 0);
	EXPECT_EQ(B().plantsShoveled, 0);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
}

TEST_F(BoardPressTest, ARightPressDropsATool)
{
	StartBoard();
	Plant& aPea = PlantAt(2, 2, PEASHOOTER);
	Hold(HELD_SHOVEL);
	// The point is right on the plant, so only the right button, click count -1, keeps it from
	// being dug up.
	Click(aPea.x + 40, aPea.y + 40, -1);
	EXPECT_FALSE(aPea.dead);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
	EXPECT_EQ(Foleys(FOLEY_TAP2), 1);
}

TEST_F(BoardPressTest, ConsumableToolsArePickedUpOnlyWhileOneIsLeft)
{
	struct Case
	{
		GameObjectType button;
		// Index into the player's purchases where the stock of this tool is kept.
		int item;
		CursorType held;
	};
	const Case kCases[] = {
		{ GAME_OBJECT_FERTILIZER, 14, HELD_FERTILIZER },
		{ GAME_OBJECT_BUG_SPRAY, 15, HELD_BUG_SPRAY },
		{ GAME_OBJECT_CHOCOLATE, 26, HELD_CHOCOLATE },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.button);
		StartBoard(GAME_MODE_ZEN_GARDEN);
		// Taken anew for each case, so that only this case's buzzers are counted.
		const int aBuzzers = Samples(Vorla::SOUND_BUZZER);
		// The stock is stored on top of kConsumableBase: the base itself means none left, and base
		// + 1 means one.
		A().playerInfo->purchases[aCase.item] = kConsumableBase;
		B().PickUpTool(aCase.button);
		EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
		EXPECT_EQ(Samples(Vorla::SOUND_BUZZER), aBuzzers + 1);
		A().playerInfo->purchases[aCase.item] = kConsumableBase + 1;
		B().PickUpTool(aCase.button);
		EXPECT_EQ(B().cursorObject->cursorType, aCase.held);
		// The count has not moved since the refusal, so a successful pick-up makes no buzz.
		EXPECT_EQ(Samples(Vorla::SOUND_BUZZER), aBuzzers + 1);
	}
}

TEST_F(BoardPressTest, ToolsAreNotPickedUpWhilePausedOrOutsidePlay)
{
	StartBoard();
	B().paused = true;
	B().PickUpTool(GAME_OBJECT_SHOVEL);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
	// The pause is lifted before the scene changes, so each condition is shown to block the tool
	// by itself.
	B().paused = false;
	A().gameScene = APP_SCENE_LEVEL_INTRO;
	B().PickUpTool(GAME_OBJECT_SHOVEL);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
	A().gameScene = APP_SCENE_PLAYING;
	// The same call with both obstacles gone. It shows that the two refusals above were not due to
	// the board's setup.
	B().PickUpTool(GAME_OBJECT_SHOVEL);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_SHOVEL);
	EXPECT_EQ(B().cursorObject->seedType, SEED_NONE);
	EXPECT_EQ(Foleys(FOLEY_SHOVEL), 1);
}

TEST_F(BoardPressTest, TheCobAimIgnoresPressesNearItsLastTargetWhileTheGuardRuns)
{
	StartBoard(GAME_MODE_SURVIVAL_ROOF_NORMAL);
	Plant& aCannon = PlantAt(2, 2, COB_CANNON);
	// The cannon has to be loaded, and the cursor has to hold its id, before an aim can fire it.
	aCannon.state = STATE_COB_LOADED;
	Hold(HELD_COB_TARGET);
	B().cursorObject->cobCannonPlantId = B().plants.DataArrayGetID(&aCannon);
	// The guard still stands at 30 for both presses, so the distance alone decides between them.
	B().cobCannonCursorDelayCounter = 30;
	B().cobCannonMouseX = 400;
	B().cobCannonMouseY = 300;

	// 99.5 px away: ignored, the aim kept.
	B().MouseDownCobcannonFire(400 + 70, 300 + 71, 1);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_COB_TARGET);
	EXPECT_EQ(aCannon.state, STATE_COB_LOADED);
	// 100 px away: fired.
	B().MouseDownCobcannonFire(500, 300, 1);
	EXPECT_EQ(aCannon.state, STATE_COB_LAUNCHING);
	// The stored target lies 47 to the left of the press: 500 - 47 = 453.
	EXPECT_EQ(aCannon.targetX, 500 - 47);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
}

TEST_F(BoardPressTest, ARightPressOrOneAboveTheVoveDropsTheCobAim)
{
	for (const int aClickCount : { -1, 1 })
	{
		SCOPED_TRACE(aClickCount);
		StartBoard(GAME_MODE_SURVIVAL_ROOF_NORMAL);
		Plant& aCannon = PlantAt(2, 2, COB_CANNON);
		aCannon.state = STATE_COB_LOADED;
		Hold(HELD_COB_TARGET);
		B().cursorObject->cobCannonPlantId = B().plants.DataArrayGetID(&aCannon);
		// The right press is on the vove at y 300. The left one is at y 79, one pixel above the
		// first row at 80, so each case has a single reason to drop the aim.
		B().MouseDownCobcannonFire(500, aClickCount < 0 ? 300 : 79, aClickCount);
		EXPECT_EQ(aCannon.state, STATE_COB_LOADED);
		EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
		// An id of 0 means no cannon. It must be cleared with the cursor so that a later aim can't
		// reach this one.
		EXPECT_EQ(B().cursorObject->cobCannonPlantId, 0u);
	}
}

TEST_F(BoardPressTest, EmptyingTheCursorClearsOnlyThePlantingAdvice)
{
	struct Case
	{
		AdviceType advice;
		// Whether emptying the cursor removes this advice. The cleared ones lie in separate
		// stretches of advice values, and the table takes samples inside and outside them.
		bool cleared;
	};
	const Case kCases[] = {
		{ ADVICE_CANT_AFFORD_PLANT, false },
		{ ADVICE_GRAVEBUSTERS_ON_GRAVES, true },
		{ ADVICE_PLANT_NEED_POT, true },
		{ ADVICE_PLANT_NOT_ON_GRAVE, false },
		{ ADVICE_DADERODER_USE_CRATER_2, false },
		{ ADVICE_NOT_PASSED_LINE, true },
		{ ADVICE_ONLY_ON_KERNELPULT, true },
		{ ADVICE_ONLY_ON_MAGNETSHROOM, false },
		{ ADVICE_NONE, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.advice);
		StartBoard();
		B().DisplayAdviceAgain("Some advice", MESSAGE_STYLE_HINT_FAST, aCase.advice);
		// Bank slot 2 is used so that the reset to -1 below is a visible change.
		HoldPacketPlant(PEASHOOTER, 2);
		B().ClearCursor();
		EXPECT_EQ(B().advice->displayTime == 0, aCase.cleared);
		// Text and index go together: advice that stays on screen also keeps its index.
		EXPECT_EQ(B().helpIndex, aCase.cleared ? ADVICE_NONE : aCase.advice);
		EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
		EXPECT_EQ(B().cursorObject->seedBankIndex, -1);
		EXPECT_EQ(B().cursorObject->seedType, SEED_NONE);
		EXPECT_EQ(A().mCursorNum, Vorla::CURSOR_POINTER);
	}
}

TEST_F(BoardPressTest, GivingAPacketPlantBackReactivatesItsPacket)
{
	StartBoard();
	SeedPacket& aPacket = Packet(3, PEASHOOTER);
	aPacket.Deactivate();
	// The slot must match the packet's, since it links the cursor back to the packet to
	// reactivate.
	HoldPacketPlant(PEASHOOTER, 3);
	// Left of the vove.
	Click(20, 300);
	EXPECT_TRUE(aPacket.active);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
	EXPECT_EQ(Foleys(FOLEY_TAP2), 1);
}

TEST_F(BoardPressTest, TheSystemCursorFollowsWhatIsUnderTheMouse)
{
	struct Case
	{
		const char* name;
		// The position is passed by reference, so a case can move the mouse onto what it has just
		// placed. Cases that leave it alone use an empty spot at (500, 400).
		std::function<void(int&, int&)> setUp;
		int expected;
	};
	const Case kCases[] = {
		{ "nothing", [](int&, int&) {}, Vorla::CURSOR_POINTER },
		{ "the hammer over nothing", [this](int&, int&) { Hold(HELD_HAMMER); }, Vorla::CURSOR_NONE },
		{ "a loaded cob cannon",
			[this](int& x, int& y)
			{
				Plant& aCannon = PlantAt(2, 2, COB_CANNON);
				// Only a loaded cannon can be clicked; the plain plant in the next case keeps the
				// pointer.
				aCannon.state = STATE_COB_LOADED;
				x = aCannon.x + 40;
				y = aCannon.y + 40;
			},
			Vorla::CURSOR_HAND },
		{ "a plain plant",
			[this](int& x, int& y)
			{
				Plant& aPea = PlantAt(2, 2, PEASHOOTER);
				x = aPea.x + 40;
				y = aPea.y + 40;
			},
			Vorla::CURSOR_POINTER },
		{ "the menu button",
			[](int& x, int& y)
			{
				x = kMenuX;
				y = kMenuY;
			},
			Vorla::CURSOR_HAND },
		{ "paused over the menu button",
			[this](int& x, int& y)
			{
				// The same position as in the case before, so the pause alone takes the hand away.
				B().paused = true;
				x = kMenuX;
				y = kMenuY;
			},
			Vorla::CURSOR_POINTER },
		{ "a drag held by the mode rules", [this](int&, int&) { B().challenge->daderoderMouseCapture = 1; },
			Vorla::CURSOR_DRAGGING },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		StartBoard();
		int x = 500;
		int y = 400;
		aCase.setUp(x, y);
		MouseAt(x, y);
		// No case expects this shape, so a cursor that was never updated can't pass.
		A().SetCursor(Vorla::CURSOR_WAIT);
		B().UpdateCursor();
		EXPECT_EQ(A().mCursorNum, aCase.expected);
	}
}

TEST_F(BoardPressTest, TheSystemCursorStaysWhileADialogIsOpen)
{
	StartBoard();
	A().DoDialog(48, true, "", "", "", Vorla::DIALOG_MODE_NONE);
	// Over the menu button the cursor would become a hand without the dialog. Finding the old
	// shape shows that the update left it untouched.
	MouseAt(kMenuX, kMenuY);
	A().SetCursor(Vorla::CURSOR_WAIT);
	B().UpdateCursor();
	EXPECT_EQ(A().mCursorNum, Vorla::CURSOR_WAIT);
}

TEST_F(BoardPressTest, APacketThatCanBePickedShowsTheHand)
{
	StartBoard();
	// Done before the mouse is placed, since the packets need their positions first.
	LayOutBank();
	SeedPacket& aPacket = Packet(0, PEASHOOTER);
	// Enough sun for the peashooter, so that price is no reason against the hand.
	B().sunMoney = 500;
	MouseOverPacket(0);
	B().UpdateCursor();
	EXPECT_EQ(A().mCursorNum, Vorla::CURSOR_HAND);
	// Mouse and sun stay as they are, so the packet's own state is what brings the pointer back.
	aPacket.active = false;
	B().UpdateCursor();
	EXPECT_EQ(A().mCursorNum, Vorla::CURSOR_POINTER);
}

} // namespace
} // namespace TarvonTest
