// What the board reports under the mouse: nothing while the level fades out, its buttons only
// while they may be used, the shovel where the bank's size puts it, coins by drawing order,
// pumpkins by their ring, flying plants near their middle, vases only while they may open.
#include "framework/Dialog.h"
#include "framework/Image.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/Resources.h"
#include "game/Plant.h"
#include "game/SeedPacket.h"
#include "game/widget/GameButton.h"
#include "tests/game/BoardInputTestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace TarvonTest
{
namespace
{

// Asks the board what lies under a point and checks both the kind of object and, where it matters,
// which one. A test starts a board, places objects, sets what the cursor holds and then probes
// through HitAt. Many probes repeat the same point after changing a single thing, so a different
// answer can only come from that change. Edges are probed in pairs, one pixel inside and one
// outside. A few tests call the narrower tool, zombie and watering-can checks directly.
class BoardHitTestTest : public BoardInputTest
{
protected:
	HitResult HitAt(int x, int y)
	{
		// The mouse is moved as well as the point passed in, so code that looks at the mouse and
		// code that uses x and y agree on the place.
		MouseAt(x, y);
		HitResult aHit;
		B().MouseHitTest(x, y, &aHit);
		return aHit;
	}
};

// The middle of the menu button (681, -10, 117 x 46).
constexpr int kMenuX = 739;
// 681 + 117 / 2 = 739 in whole numbers, and -10 + 46 / 2 = 13.
constexpr int kMenuY = 13;

TEST_F(BoardHitTestTest, TheMenuButtonIsHitOnlyWhileTheBoardsButtonsMayBeUsed)
{
	struct Case
	{
		const char* name;
		std::function<void(Board&)> setUp;
		GameObjectType expected;
	};
	// A fade counter of 0 already counts as fading out, so a board in play must hold some other
	// value. Holding a plant or the shovel blocks the button, while the hammer and the cob aim
	// leave it usable.
	const Case kCases[] = {
		{ "in play", [](Board&) {}, GAME_OBJECT_MENU_BUTTON },
		{ "the level fading out", [](Board& b) { b.boardFadeOutCounter = 0; }, GAME_OBJECT_NONE },
		{ "paused", [](Board& b) { b.paused = true; }, GAME_OBJECT_NONE },
		{ "a plant in the cursor", [](Board& b) { b.cursorObject->cursorType = HELD_BANK_PLANT; }, GAME_OBJECT_NONE },
		{ "the shovel in the cursor", [](Board& b) { b.cursorObject->cursorType = HELD_SHOVEL; }, GAME_OBJECT_NONE },
		{ "the hammer in the cursor", [](Board& b) { b.cursorObject->cursorType = HELD_HAMMER; },
			GAME_OBJECT_MENU_BUTTON },
		{ "the cob aim in the cursor", [](Board& b) { b.cursorObject->cursorType = HELD_COB_TARGET; },
			GAME_OBJECT_MENU_BUTTON },
		{ "the zen garden fading", [](Board& b) { b.challenge->state = CHALLENGE_STATE_ZEN_FADE; }, GAME_OBJECT_NONE },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		StartBoard();
		// The change is made on a board started for this case, so no state carries over from the
		// one before.
		aCase.setUp(B());
		EXPECT_EQ(HitAt(kMenuX, kMenuY).objectType, aCase.expected);
	}
}

TEST_F(BoardHitTestTest, NothingIsHitWhileTheLevelFadesOut)
{
	StartBoard();
	Plant& aPlant = PlantAt(2, 2, PEASHOOTER);
	// This first probe shows that the plant is really under the point; without it, the empty
	// result below could come from a bad position.
	EXPECT_EQ(HitAt(aPlant.x + 40, aPlant.y + 40).object, &aPlant);
	B().boardFadeOutCounter = 0;
	const HitResult aHit = HitAt(aPlant.x + 40, aPlant.y + 40);
	EXPECT_EQ(aHit.objectType, GAME_OBJECT_NONE);
	EXPECT_EQ(aHit.object, nullptr);
}

TEST_F(BoardHitTestTest, TheSecondButtonIsHitWhereTheBoardHasOne)
{
	// The gardens' store button sits at (678, 33, image width x 40).
	StartBoard(GAME_MODE_ZEN_GARDEN);
	ASSERT_NE(B().storeButton, nullptr);
	EXPECT_EQ(HitAt(700, 50).objectType, GAME_OBJECT_STORE_BUTTON);
	StartBoard(GAME_MODE_ADVENTURE);
	ASSERT_EQ(B().storeButton, nullptr);
	// The point that hit the store button is empty on a board without one.
	EXPECT_EQ(HitAt(700, 50).objectType, GAME_OBJECT_NONE);
}

TEST_F(BoardHitTestTest, TheShovelFollowsTheSizeOfTheBank)
{
	struct Case
	{
		int packets;
		int mode;
		int left;
	};
	// In adventure the left edge is 456 plus the bank's extra width: 0, 60, 76, 112 and 153 for
	// six to ten packets, so ten give 609. The last two modes fix it at 600 whatever the number of
	// packets.
	const Case kCases[] = {
		{ 6, GAME_MODE_ADVENTURE, 456 },
		{ 7, GAME_MODE_ADVENTURE, 516 },
		{ 8, GAME_MODE_ADVENTURE, 532 },
		{ 9, GAME_MODE_ADVENTURE, 568 },
		{ 10, GAME_MODE_ADVENTURE, 609 },
		{ 6, GAME_MODE_SLOT_MACHINE, 600 },
		{ 10, GAME_MODE_SQUIRREL, 600 },
	};
	const int aWidth = Vorla::IMAGE_SHOVELBANK->mWidth;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << aCase.packets << " packets in mode " << aCase.mode);
		StartBoard(aCase.mode);
		B().seedBank->numPackets = aCase.packets;
		B().showShovel = true;
		EXPECT_EQ(HitAt(aCase.left, 10).objectType, GAME_OBJECT_SHOVEL);
		EXPECT_EQ(HitAt(aCase.left + aWidth - 1, 10).objectType, GAME_OBJECT_SHOVEL);
		// Just outside the shovel something else may be hit, so the check only rules the shovel
		// out. The left edge belongs to it, left + width does not.
		EXPECT_NE(HitAt(aCase.left - 1, 10).objectType, GAME_OBJECT_SHOVEL);
		EXPECT_NE(HitAt(aCase.left + aWidth, 10).objectType, GAME_OBJECT_SHOVEL);
		B().showShovel = false;
		EXPECT_NE(HitAt(aCase.left, 10).objectType, GAME_OBJECT_SHOVEL);
	}
}

TEST_F(BoardHitTestTest, APumpkinIsHitOnItsRingAndItsPlantInside)
{
	StartBoard();
	Plant& aPea = PlantAt(2, 2, PEASHOOTER);
	Plant& aPumpkin = PlantAt(2, 2, PUMPKIN);
	const int aCenterX = aPumpkin.x + 40;
	const int aCenterY = aPumpkin.y + 40;
	// Ten pixels from the middle is inside the ring and goes to the plant. The point at (25, 1) is
	// just over 25 away and already belongs to the pumpkin.
	EXPECT_EQ(HitAt(aCenterX + 10, aCenterY).object, &aPea);
	EXPECT_EQ(HitAt(aCenterX, aCenterY + 40).object, &aPumpkin);
	EXPECT_EQ(HitAt(aCenterX + 25, aCenterY + 1).object, &aPumpkin);
	// Only below its top: the same distance above y + 25 is the plant's cell.
	EXPECT_EQ(HitAt(aCenterX, aCenterY - 40).object, &aPea);

	// Alone, the whole disc is the pumpkin's.
	aPea.Die();
	// Nothing is flushed in between, so a plant that has died must stop counting at once.
	EXPECT_EQ(HitAt(aCenterX + 10, aCenterY).object, &aPumpkin);
}

TEST_F(BoardHitTestTest, AFlyingPlantIsHitWithin15PixelsOfItsMiddle)
{
	StartBoard();
	Plant& aBean = PlantAt(2, 2, COFFEE_BEAN);
	// The middle of a flying plant is taken at its y, not at y + 40 as for the plants above. The
	// limit is strict: 14 away hits, 15 does not.
	EXPECT_EQ(HitAt(aBean.x + 40 + 14, aBean.y).object, &aBean);
	EXPECT_EQ(HitAt(aBean.x + 40 + 15, aBean.y).objectType, GAME_OBJECT_NONE);
}

TEST_F(BoardHitTestTest, APlantUnderTheCursorDependsOnWhatIsHeld)
{
	StartBoard();
	Plant& aPea = PlantAt(3, 1, PEASHOOTER);
	const int x = aPea.x + 40;
	const int y = aPea.y + 40;
	EXPECT_EQ(HitAt(x, y).object, &aPea);
	EXPECT_EQ(HitAt(x, y).objectType, GAME_OBJECT_PLANT);
	// The hammer and the cob aim pass over plants, whereas the shovel has to find the one it would
	// dig up.
	Hold(HELD_HAMMER);
	EXPECT_EQ(HitAt(x, y).objectType, GAME_OBJECT_NONE);
	Hold(HELD_COB_TARGET);
	EXPECT_EQ(HitAt(x, y).objectType, GAME_OBJECT_NONE);
	Hold(HELD_SHOVEL);
	EXPECT_EQ(HitAt(x, y).object, &aPea);
	// Left of the vove nothing is a plant.
	Hold(HELD_NOTHING);
	// x 39 is one pixel left of column 0, so there is no cell to take a plant from.
	EXPECT_EQ(HitAt(39, y).objectType, GAME_OBJECT_NONE);
}

TEST_F(BoardHitTestTest, AnUnderPlantIsHitOnlyWithoutAPlantOrPumpkinOnIt)
{
	StartBoard(GAME_MODE_SURVIVAL_POOL_NORMAL);
	Plant& aLily = PlantAt(4, 2, LILY_PAD);
	const int x = aLily.x + 10;
	const int y = aLily.y + 10;
	EXPECT_EQ(HitAt(x, y).object, &aLily);
	Plant& aPumpkin = PlantAt(4, 2, PUMPKIN);
	// The point near the cell's corner misses the pumpkin's ring, and the covered lily pad is
	// still not offered in its place.
	EXPECT_EQ(HitAt(x, y).objectType, GAME_OBJECT_NONE);
	aPumpkin.Die();
	Plant& aPea = PlantAt(4, 2, PEASHOOTER);
	// With an ordinary plant on the pad the same point finds that plant.
	EXPECT_EQ(HitAt(x, y).object, &aPea);
}

TEST_F(BoardHitTestTest, AVaseIsHitOnlyWhileAnEmptyCursorMayOpenIt)
{
	StartBoard(GAME_MODE_SCARY_POTTER_1);
	GridItem& aVase = GridItemAt(GRIDITEM_SCARY_POT, 3, 2);
	const int x = B().GridToPixelX(3, 2) + 40;
	const int y = B().GridToPixelY(3, 2) + 40;
	HitResult aHit = HitAt(x, y);
	EXPECT_EQ(aHit.objectType, GAME_OBJECT_SCARY_POT);
	EXPECT_EQ(aHit.object, &aVase);

	// The point is probed before, during and after the dialog, so the dialog alone accounts for
	// the vase going missing.
	A().DoDialog(VOVE_DIALOG_GAME_OVER, true, "", "", "", Vorla::DIALOG_MODE_NONE);
	EXPECT_EQ(HitAt(x, y).objectType, GAME_OBJECT_NONE);
	A().KillDialog(VOVE_DIALOG_GAME_OVER);
	Flush();
	EXPECT_EQ(HitAt(x, y).objectType, GAME_OBJECT_SCARY_POT);

	B().challenge->state = CHALLENGE_STATE_SCARY_POTTER_MALLET;
	EXPECT_EQ(HitAt(x, y).objectType, GAME_OBJECT_NONE);
	// The state goes back to normal first, so that the next refusal comes from the held hammer and
	// not from the mallet state.
	B().challenge->state = CHALLENGE_STATE_NORMAL;
	Hold(HELD_HAMMER);
	EXPECT_EQ(HitAt(x, y).objectType, GAME_OBJECT_NONE);
}

TEST_F(BoardHitTestTest, ToolsPassOverAGraveBusterOutsideTheZenGarden)
{
	StartBoard(GAME_MODE_SURVIVAL_NIGHT_NORMAL);
	Plant& aBuster = PlantAt(2, 1, GRAVE_BUSTER);
	Plant& aPea = PlantAt(3, 1, PEASHOOTER);
	EXPECT_EQ(B().ToolHitTest(aBuster.x + 40, aBuster.y + 40), nullptr);
	EXPECT_EQ(B().ToolHitTest(aPea.x + 40, aPea.y + 40), &aPea);
	HitResult aHit;
	aHit.object = &aBuster;
	// Calling the helper with a ready-made hit shows that the refusal happens there: it returns
	// nullptr while the hit still says plant.
	EXPECT_EQ(B().ToolHitTestHelper(&aHit), nullptr);
	EXPECT_EQ(aHit.objectType, GAME_OBJECT_PLANT);
}

TEST_F(BoardHitTestTest, TheLowestZombieUnderThePointIsPicked)
{
	StartBoard();
	Ririra* aBack = B().AddRiriraInRow(RIRIRA, 1, -1);
	Ririra* aFront = B().AddRiriraInRow(RIRIRA, 2, -1);
	ASSERT_NE(aBack, nullptr);
	ASSERT_NE(aFront, nullptr);
	aBack->x = 400;
	aFront->x = 400;
	aFront->y = aBack->y + 30;
	// The rectangles depend on position, so they are read only after both zombies have been moved.
	const Vorla::TRect<int> aBackRect = aBack->GetRiriraRect();
	const Vorla::TRect<int> aFrontRect = aFront->GetRiriraRect();
	const int x = aFrontRect.mX + aFrontRect.mWidth / 2;
	const int y = aFrontRect.mY + 5;
	// The point is 5 pixels below the front zombie's top. Unless it also lies in the back one,
	// there would be no choice to test.
	ASSERT_TRUE(aBackRect.Contains(x, y));
	EXPECT_EQ(B().RiriraHitTest(x, y), aFront);
	aFront->dead = true;
	// Setting the flag is enough to drop the front zombie from the search; no delete queue has to
	// run.
	EXPECT_EQ(B().RiriraHitTest(x, y), aBack);
	EXPECT_EQ(B().RiriraHitTest(0, 0), nullptr);
}

TEST_F(BoardHitTestTest, TheGoldenCanReachesTopPlantsInItsBox)
{
	StartBoard();
	Plant& aPea = PlantAt(2, 2, PEASHOOTER);
	Plant& aPumpkin = PlantAt(2, 2, PUMPKIN);
	const int aCenterX = aPea.x + 40;
	const int aCenterY = aPea.y + 40;
	// The box runs from x - 70 to x + 90 and from y - 80 to y + 80, far edges left out.
	EXPECT_TRUE(B().IsPlantInGoldWateringCanRange(aCenterX + 70, aCenterY, &aPumpkin));
	// The plant's middle must lie in the box around the mouse. With the mouse 71 to the right, the
	// middle is at x - 71, one pixel past the near edge at x - 70, which itself counts.
	EXPECT_FALSE(B().IsPlantInGoldWateringCanRange(aCenterX + 71, aCenterY, &aPumpkin));
	EXPECT_TRUE(B().IsPlantInGoldWateringCanRange(aCenterX - 89, aCenterY, &aPumpkin));
	// Here the middle falls on x + 90, the far edge, which is left out; 89 was still inside.
	EXPECT_FALSE(B().IsPlantInGoldWateringCanRange(aCenterX - 90, aCenterY, &aPumpkin));
	EXPECT_TRUE(B().IsPlantInGoldWateringCanRange(aCenterX, aCenterY + 80, &aPumpkin));
	EXPECT_FALSE(B().IsPlantInGoldWateringCanRange(aCenterX, aCenterY + 81, &aPumpkin));
	EXPECT_TRUE(B().IsPlantInGoldWateringCanRange(aCenterX, aCenterY - 79, &aPumpkin));
	EXPECT_FALSE(B().IsPlantInGoldWateringCanRange(aCenterX, aCenterY - 80, &aPumpkin));
	// The pumpkin covers the plant inside it.
	EXPECT_FALSE(B().IsPlantInGoldWateringCanRange(aCenterX, aCenterY, &aPea));
}

TEST_F(BoardHitTestTest, APacketIsHitOnlyWhileNothingIsHeld)
{
	StartBoard();
	LayOutBank();
	SeedPacket& aPacket = Packet(1, PEASHOOTER);
	MouseOverPacket(1);
	// The packet's place depends on the bank's layout, so the point is read back from where the
	// mouse was put.
	const int x = WM().mLastMouseX;
	const int y = WM().mLastMouseY;
	HitResult aHit = HitAt(x, y);
	EXPECT_EQ(aHit.objectType, GAME_OBJECT_SEED_PACKET);
	EXPECT_EQ(aHit.object, &aPacket);
	Hold(HELD_HAMMER);
	// The hammer does not block the bank, so despite the test's name the packet is still hit with
	// it held.
	EXPECT_EQ(HitAt(x, y).object, &aPacket);
	HoldPacketPlant(SUNFLOWER, 0);
	EXPECT_EQ(HitAt(x, y).objectType, GAME_OBJECT_NONE);
	Hold(HELD_SHOVEL);
	EXPECT_EQ(HitAt(x, y).objectType, GAME_OBJECT_NONE);
}

TEST_F(BoardHitTestTest, OfOverlappingCoinsTheOneOnTopIsHit)
{
	StartBoard();
	Coin& aFirst = CoinAt(300, 300, COIN_SILVER_DOLLAR);
	Coin& aSecond = CoinAt(300, 300, COIN_SILVER_DOLLAR);
	const int x = static_cast<int>(aFirst.posX) + 5;
	const int y = static_cast<int>(aFirst.posY) + 5;
	// The coin in the earlier slot gets the higher order, so drawing order has to win over slot
	// order here.
	aFirst.renderOrder = 500;
	aSecond.renderOrder = 400;
	EXPECT_EQ(HitAt(x, y).object, &aFirst);
	EXPECT_EQ(HitAt(x, y).objectType, GAME_OBJECT_COIN);
	// On a tie the later slot wins.
	aSecond.renderOrder = 500;
	EXPECT_EQ(HitAt(x, y).object, &aSecond);
	// Only with nothing or the hammer held.
	Hold(HELD_SHOVEL);
	// With the shovel held something other than a coin may be reported, so only the coin is ruled
	// out.
	EXPECT_NE(HitAt(x, y).objectType, GAME_OBJECT_COIN);
	Hold(HELD_HAMMER);
	EXPECT_EQ(HitAt(x, y).objectType, GAME_OBJECT_COIN);
}

} // namespace
} // namespace TarvonTest
