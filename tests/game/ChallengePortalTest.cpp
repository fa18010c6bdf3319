// Tests of portal combat's rules on a board made as the application makes it: the starting
// portals, the walk length and row weight, what a portal carries (zombies, shots, running
// mowers), aiming through portals, the timed moves and the win with the portals up.
#include "tests/game/ChallengeTestKit.h"

#include "effects/Reanimator.h"
#include "framework/MTRand.h"
#include "game/Coin.h"
#include "game/MessageWidget.h"
#include "game/Projectile.h"
#include "game/VoveApp.h"
#include "game/VoveMower.h"

#include <gtest/gtest.h>

#include <vector>

namespace TarvonTest
{
namespace
{

// The defaulted comparison covers type, column and row, so one EXPECT_EQ on two vectors of cells
// checks every portal's place and kind, and the pool order as well.
struct Cell
{
	GridItemType type;
	int col, row;
	bool operator==(const Cell&) const = default;
};

class PortalTest : public ChallengeTest
{
protected:
	Board& Combat() { return Playing(GAME_MODE_PORTAL_COMBAT); }

	// Live items only, as pointers into the pool. A portal that is closing but not yet dead is
	// still listed here, which is how the move tests see five items where four portals are open.
	std::vector<GridItem*> Items()
	{
		std::vector<GridItem*> anItems;
		for (GridItem& anItem : B().gridItems)
		{
			if (!anItem.dead)
				anItems.push_back(&anItem);
		}
		return anItems;
	}

	// Keeps pool order and leaves out portals that are closing. Comparing its size with that of
	// Items() shows whether a move closed a portal, added one, or did neither.
	std::vector<Cell> OpenPortals()
	{
		std::vector<Cell> aCells;
		for (GridItem* anItem : Items())
		{
			if (anItem->IsOpenPortal())
				aCells.push_back({ anItem->gridItemType, anItem->gridX, anItem->gridY });
		}
		return aCells;
	}

	// Replaces the portals by these, in this pool order, without their animations.
	void Layout(std::initializer_list<Cell> theCells)
	{
		// Emptying the pool first makes the first cell given land in block[0], the second in
		// block[1] and so on; tests that index the block directly depend on this.
		B().gridItems.DataArrayFreeAll();
		for (const Cell& aCell : theCells)
			AddBarePortal(aCell);
	}

	// An open portal on the cell, after the others in pool order, without its animation.
	void AddBarePortal(const Cell& theCell)
	{
		GridItem* aPortal = B().gridItems.DataArrayAlloc();
		// A failed ASSERT leaves only this helper, not the test that called it. A caller that must
		// stop there has to wrap the call in ASSERT_NO_FATAL_FAILURE.
		ASSERT_NE(aPortal, nullptr);
		aPortal->app = &A();
		aPortal->board = &B();
		aPortal->gridItemType = theCell.type;
		aPortal->gridX = theCell.col;
		aPortal->gridY = theCell.row;
	}

	Ririra& Add(RiriraType theType, int theRow)
	{
		Ririra* aRirira = B().AddRiriraInRow(theType, theRow, -1);
		EXPECT_NE(aRirira, nullptr);
		return *aRirira;
	}

	// Puts the zombie's hit-box centre at theCentre; the offset from x to the centre.
	static int PlaceCentre(Ririra& theRirira, int theCentre)
	{
		// The hit-box is read at the present x, so its centre minus x is an offset that stays the
		// same when x moves. With a centre 50 right of x, asking for centre 140 sets x to 90. posX
		// is written too, because the tests compare both.
		const Vorla::TRect<int> aRect = theRirira.GetRiriraRect();
		const int anOffset = aRect.mX + aRect.mWidth / 2 - theRirira.x;
		theRirira.x = theCentre - anOffset;
		theRirira.posX = static_cast<float>(theRirira.x);
		return anOffset;
	}
};

constexpr GridItemType SQUARE = GRIDITEM_PORTAL_SQUARE;
constexpr GridItemType CIRCLE = GRIDITEM_PORTAL_CIRCLE;

TEST_F(PortalTest, PlayStartsWithFourOpenPortalsAndShortCountDowns)
{
	Combat();
	const std::vector<Cell> kStart = { { SQUARE, 2, 0 }, { SQUARE, 9, 1 }, { CIRCLE, 9, 3 }, { CIRCLE, 2, 4 } };
	EXPECT_EQ(OpenPortals(), kStart);
	for (GridItem* aPortal : Items())
	{
		EXPECT_EQ(aPortal->renderOrder, Board::MakeRenderOrder(RENDER_LAYER_PARTICLE, aPortal->gridY, 0));
		Reanimation* aReanim = A().ReanimationTryToGet(aPortal->gridItemReanimId);
		ASSERT_NE(aReanim, nullptr);
		EXPECT_TRUE(aReanim->IsAnimPlaying("anim_appear"));
	}
	EXPECT_EQ(mSounds->Count(kPortal), 4);
	EXPECT_EQ(C().stateCounter, 9000);
	EXPECT_EQ(B().ririraCountDown, 200);
	EXPECT_EQ(B().ririraCountDownStart, 200);
	EXPECT_EQ(C().conveyorBeltCounter, 200);
}

TEST_F(PortalTest, TheStartingPortalsGiveEachRowItsWalkAndWeight)
{
	Combat();
	// Row 0: from column 10 to the square at column 2 is 8, then out at column 9 of row 1 and 9
	// more to the end, 17. Row 1 meets its square after 1 and has 2 left from column 2, so 3. Row
	// 2 has no portal and keeps the plain 10. Rows 3 and 4 mirror rows 1 and 0 through the
	// circles.
	const int kLengths[5] = { 17, 3, 10, 3, 17 };
	const float kWeights[5] = { 1.0f, 0.01f, 0.2f, 0.01f, 1.0f };
	for (int aRow = 0; aRow < 5; aRow++)
	{
		SCOPED_TRACE(aRow);
		EXPECT_EQ(C().GetPortalDistanceToMower(aRow), kLengths[aRow]);
		EXPECT_FLOAT_EQ(C().PortalCombatRowSpawnWeight(aRow), kWeights[aRow]);
	}
}

TEST_F(PortalTest, ACircularWalkStopsPastThirtyNine)
{
	Combat();
	// From row 3 the walk goes round B -> A -> D -> E -> B for good; the third square sends
	// everything to the first.
	Layout({ { SQUARE, 5, 1 }, { SQUARE, 3, 0 }, { SQUARE, 9, 3 }, { CIRCLE, 2, 1 }, { CIRCLE, 7, 0 } });
	// The first step to column 9 counts 1, then each round adds 3 cells in row 1 (5 to 2) and 4 in
	// row 0 (7 to 3). The sum runs 1, 4, 8, 11 up to 36, 39, 43, so without a limit the walk would
	// never end.
	EXPECT_GT(C().GetPortalDistanceToMower(3), 39);
	EXPECT_FLOAT_EQ(C().PortalCombatRowSpawnWeight(3), 1.0f);
}

TEST_F(PortalTest, APortalWithoutAPartnerCountsAsAbsent)
{
	Combat();
	Layout({ { SQUARE, 5, 2 }, { CIRCLE, 9, 3 }, { CIRCLE, 2, 4 } });
	// The lone square at column 5 does not shorten or lengthen row 2: the walk is the 10 of a row
	// without portals, and the weight is the one that goes with 10.
	EXPECT_EQ(C().GetPortalDistanceToMower(2), 10);
	EXPECT_FLOAT_EQ(C().PortalCombatRowSpawnWeight(2), 0.2f);
	// Its own queries still find it.
	EXPECT_NE(C().GetPortalToLeft(10, 2), nullptr);
	// A closing square is no portal to step into, but still a partner.
	Layout({ { SQUARE, 1, 0 }, { SQUARE, 6, 1 } });
	// Layout filled an empty pool, so block[0] is the square at (1, 0) and block[1] its partner at
	// (6, 1). Only the state is changed, with no closing animation.
	B().gridItems.block[0].gridItemState = GRIDITEM_STATE_PORTAL_CLOSED;
	EXPECT_EQ(C().GetPortalAt(1, 0), nullptr);
	EXPECT_EQ(C().GetOtherPortal(&B().gridItems.block[1]), &B().gridItems.block[0]);
}

TEST_F(PortalTest, TheNearestOpenPortalOnEachSide)
{
	Combat();
	Layout({ { SQUARE, 2, 0 }, { SQUARE, 6, 0 }, { CIRCLE, 4, 0 }, { CIRCLE, 8, 1 } });
	struct Case
	{
		int col;
		int left;
		int right;
	};
	// The search leaves out the column asked about: from column 2 the square standing there is not
	// found on either side, and from column 6 the left answer is 4. The circle at (8, 1) is in
	// another row, so nothing lies right of column 6. Here -1 stands for a null result.
	const Case kCases[] = { { 0, -1, 2 }, { 2, -1, 4 }, { 3, 2, 4 }, { 5, 4, 6 }, { 6, 4, -1 }, { 10, 6, -1 } };
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.col);
		GridItem* aLeft = C().GetPortalToLeft(aCase.col, 0);
		GridItem* aRight = C().GetPortalToRight(aCase.col, 0);
		EXPECT_EQ(aLeft != nullptr ? aLeft->gridX : -1, aCase.left);
		EXPECT_EQ(aRight != nullptr ? aRight->gridX : -1, aCase.right);
	}
	EXPECT_EQ(C().GetPortalAt(4, 0)->gridItemType, CIRCLE);
	EXPECT_EQ(C().GetPortalAt(4, 1), nullptr);
}

TEST_F(PortalTest, AZombieInThePortalsReachComesOutOfItsPartner)
{
	struct Case
	{
		const char* name;
		int centre;
		bool backwards;
		int lastPortal;
		bool carried;
	};
	// The square at (2, 0) sends to (9, 1); its reach is 140 to 230.
	const Case kCases[] = {
		{ "left end", 140, false, -1, true },
		{ "right end", 230, false, -1, true },
		{ "just left", 139, false, -1, false },
		{ "just right", 231, false, -1, false },
		{ "walking backwards", 180, true, -1, true },
		{ "just came out of it", 180, false, 2, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Combat();
		Ririra& aRirira = Add(RIRIRA, 0);
		aRirira.mindControlled = aCase.backwards;
		// The last case marks the zombie as having just left column 2, so that portal must leave
		// it alone although its centre, 180, is well within reach.
		aRirira.lastPortalX = aCase.lastPortal;
		const int anOffset = PlaceCentre(aRirira, aCase.centre);
		const int anOldX = aRirira.x;
		C().UpdatePortalCombat();
		if (!aCase.carried)
		{
			EXPECT_EQ(aRirira.row, 0);
			EXPECT_EQ(aRirira.x, anOldX);
			continue;
		}
		// The hit-box centre, not x, lands on 720, or on 780 when walking backwards. Both lie in
		// the partner's own reach of 700 to 790, so only the remembered lastPortalX keeps the next
		// update from sending the zombie straight back.
		const int aNewX = 9 * 80 - anOffset + (aCase.backwards ? 60 : 0);
		EXPECT_EQ(aRirira.x, aNewX);
		EXPECT_EQ(aRirira.posX, static_cast<float>(aNewX));
		EXPECT_EQ(aRirira.row, 1);
		EXPECT_EQ(aRirira.renderOrder, Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, 1, 4));
		EXPECT_EQ(aRirira.posY, aRirira.GetPosYBasedOnRow(1));
		EXPECT_EQ(aRirira.lastPortalX, 9);
		// Standing in the partner, it is not sent back.
		C().UpdatePortalCombat();
		EXPECT_EQ(aRirira.row, 1);
		EXPECT_EQ(aRirira.x, aNewX);
	}
}

TEST_F(PortalTest, TheBossIsNeverCarried)
{
	Combat();
	Ririra& aBoss = Add(BOSS, 0);
	// Centre 180 is inside the reach of the square at (2, 0), where a plain zombie would be
	// carried, so the boss can only be staying because of its type.
	PlaceCentre(aBoss, 180);
	const int anOldX = aBoss.x;
	C().UpdatePortalCombat();
	EXPECT_EQ(aBoss.row, 0);
	EXPECT_EQ(aBoss.x, anOldX);
}

TEST_F(PortalTest, APeaThroughAPortalTwoRowsUpKeepsItsShadowUnderIt)
{
	struct Case
	{
		int centre;
		bool carried;
	};
	// The circle at (3, 4) sends to (6, 2); its reach is 255 to 335.
	const Case kCases[] = { { 255, true }, { 300, true }, { 335, true }, { 254, false }, { 336, false } };
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.centre);
		Combat();
		Layout({ { CIRCLE, 3, 4 }, { CIRCLE, 6, 2 } });
		Projectile* aPea = B().AddProjectile(200, B().GridToPixelY(0, 4), Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, 4, 0),
			4, PROJECTILE_PEA);
		ASSERT_NE(aPea, nullptr);
		const Vorla::TRect<int> aRect = aPea->GetProjectileRect();
		// Shifts x by the distance between the wanted centre and the present one, so the pea's
		// rectangle, not its x, is what gets centred on the case's value.
		aPea->x += aCase.centre - (aRect.mX + aRect.mWidth / 2);
		aPea->posX = static_cast<float>(aPea->x);
		const float anOldX = aPea->posX;
		const float anOldY = aPea->posY;
		const float anOldShadow = aPea->shadowY;
		C().UpdatePortalCombat();
		if (!aCase.carried)
		{
			EXPECT_EQ(aPea->row, 4);
			EXPECT_EQ(aPea->posX, anOldX);
			continue;
		}
		EXPECT_EQ(aPea->row, 2);
		EXPECT_EQ(aPea->lastPortalColumn, 6);
		// The centre comes out at 6 * 80 + 60 = 540 whatever it was on entry, so posX grows by the
		// difference: 240 for a pea that entered at 300, 285 for one at 255.
		EXPECT_EQ(aPea->posX, anOldX + static_cast<float>(6 * 80 + 60 - aCase.centre));
		// Rows 4 and 2 are 200 pixels apart. The pea and its shadow must rise by the same amount,
		// or its height above the ground would change on the way through.
		EXPECT_EQ(aPea->posY, anOldY - 200.0f);
		EXPECT_EQ(aPea->shadowY, anOldShadow - 200.0f);
		EXPECT_EQ(aPea->renderOrder, Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, 2, 0));
	}
}

TEST_F(PortalTest, ARunningMowerIsCarriedAndAWaitingOneStays)
{
	for (const VoveMowerState aState : { MOWER_RUNNING, MOWER_WAITING })
	{
		SCOPED_TRACE(aState);
		Combat();
		VoveMower* aMower = B().voveMowers.DataArrayAlloc();
		ASSERT_NE(aMower, nullptr);
		aMower->VoveMowerInitialize(0);
		ASSERT_NE(aMower, nullptr);
		aMower->mowerState = aState;
		// Both states get the same row and position, within reach of the square at (2, 0), so the
		// state alone decides whether the mower is carried.
		aMower->posX = 140.0f;
		C().UpdatePortalCombat();
		if (aState == MOWER_WAITING)
		{
			EXPECT_EQ(aMower->row, 0);
			EXPECT_EQ(aMower->posX, 140.0f);
			continue;
		}
		EXPECT_EQ(aMower->row, 1);
		EXPECT_EQ(aMower->lastPortalColumn, 9);
		EXPECT_EQ(aMower->renderOrder, Board::MakeRenderOrder(RENDER_LAYER_VOVE_MOWER, 1, 0));
		// Its one update at once has moved it on from the partner's cell, on the new row's line.
		EXPECT_GT(aMower->posX, 745.0f);
		EXPECT_LT(aMower->posX, 755.0f);
		// The row's line is looked up 40 right of the position the mower has after its update, so
		// this also checks that its height was set for the new row and not left over from the old
		// one.
		EXPECT_EQ(aMower->posY, B().GetPosYBasedOnRow(aMower->posX + 40.0f, 1) + 23.0f);
	}
}

TEST_F(PortalTest, AMoveIsAnnouncedAndComesOnTime)
{
	Combat();
	std::vector<int> aWarnings;
	std::vector<int> aMoves;
	for (int anUpdate = 1; anUpdate <= 15000; anUpdate++)
	{
		const size_t anItems = Items().size();
		const AdviceType aBefore = B().helpIndex;
		C().UpdatePortalCombat();
		// The advice stays up over many updates, so the index before the call is compared as well;
		// that way each announcement is recorded once, on the update that brings it up.
		if (B().helpIndex == ADVICE_PORTAL_RELOCATING && aBefore != ADVICE_PORTAL_RELOCATING)
			aWarnings.push_back(anUpdate);
		// A move adds the new portal while the old one is still closing, so the item count goes
		// from 4 to 5 on that very update. The loop below brings it back to 4, ready for the next
		// move to show.
		if (Items().size() != anItems)
		{
			aMoves.push_back(anUpdate);
			EXPECT_NE(B().helpIndex, ADVICE_PORTAL_RELOCATING);
		}
		// The closing portal is removed once its animation is done; here at once.
		for (GridItem* anItem : Items())
		{
			if (!anItem->IsOpenPortal())
				anItem->GridItemDie();
		}
	}
	// The counter starts at 9000 and is set to 6000 by each move, so moves come at 9000 and 9000 +
	// 6000 = 15000, and each warning 500 updates ahead. The last update is itself a move, which
	// leaves the counter at a full 6000.
	EXPECT_EQ(aWarnings, (std::vector<int> { 8500, 14500 }));
	EXPECT_EQ(aMoves, (std::vector<int> { 9000, 15000 }));
	EXPECT_EQ(C().stateCounter, 6000);
}

TEST_F(PortalTest, AfterTheAwardNoPortalMoves)
{
	Combat();
	// With 500 on the counter, the 600 updates below would run past a move if it still counted
	// down. The advice is put up by hand so that its removal can be seen.
	C().stateCounter = 500;
	B().DisplayAdviceAgain("[ADVICE_PORTAL_RELOCATING]", MESSAGE_STYLE_HINT_FAST, ADVICE_PORTAL_RELOCATING);
	B().levelAwardSpawned = true;
	for (int i = 0; i < 600; i++)
		C().UpdatePortalCombat();
	EXPECT_EQ(C().stateCounter, 500);
	EXPECT_EQ(Items().size(), 4u);
	EXPECT_EQ(B().helpIndex, ADVICE_NONE);
}

TEST_F(PortalTest, TheLastZombieKilledWithThePortalsUpWinsTheTrophy)
{
	Combat();
	// Marks every wave as sent, so that the level can end with a death; the other zombies are
	// removed first so that the one killed with loot is the last.
	B().currentWave = B().numWaves;
	Ririra& aLast = Add(RIRIRA, 2);
	for (Ririra& aRirira : B().zombies)
	{
		if (&aRirira != &aLast)
			aRirira.DieNoLoot();
	}
	aLast.DieWithLoot();
	EXPECT_TRUE(B().levelAwardSpawned);
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_WON);
	int aTrophies = 0;
	for (Coin& aCoin : B().coins)
		aTrophies += !aCoin.dead && aCoin.coinType == COIN_AWARD_TROPHY ? 1 : 0;
	EXPECT_EQ(aTrophies, 1);
	EXPECT_EQ(OpenPortals().size(), 4u);
}

TEST_F(PortalTest, TwoHundredMovesKeepClearOfPortalsAndThePartnersLines)
{
	Combat();
	for (int aMove = 0; aMove < 200; aMove++)
	{
		SCOPED_TRACE(aMove);
		// The reference replays the move's two draws: one over the open portals, one over the cells.
		std::vector<GridItem*> aPortals;
		for (GridItem* anItem : Items())
			aPortals.push_back(anItem);
		const uint32_t aSeed = 1000u + static_cast<uint32_t>(aMove);
		Vorla::MTRand aReference(aSeed);
		GridItem* aChosen = aPortals[aReference.Next(static_cast<uint32_t>(aPortals.size()))];
		// The partner must be looked up before the move, while the chosen portal is still open,
		// because the cell list below depends on where the partner stands.
		GridItem* aPartner = C().GetOtherPortal(aChosen);
		std::vector<std::pair<int, int>> aCells;
		for (int aCol = 0; aCol < 10; aCol++)
		{
			for (int aRow = 0; aRow < 5; aRow++)
			{
				// The draw is an index into this list, so the order, column by column and top to
				// bottom, matters as much as the contents. With (2, 0) chosen at the start, its
				// partner at (9, 1) leaves 9 * 4 = 36 cells; the portals at (2, 0) and (2, 4) take
				// two, leaving 34.
				if (C().GetPortalAt(aCol, aRow) == nullptr && aCol != aPartner->gridX && aRow != aPartner->gridY)
					aCells.push_back({ aCol, aRow });
			}
		}
		const std::pair<int, int> aCell = aCells[aReference.Next(static_cast<uint32_t>(aCells.size()))];
		const GridItemType aType = aChosen->gridItemType;

		// Seeds the shared generator right before the move, so its first two draws match those of
		// the reference.
		Vorla::SRand(aSeed);
		C().MoveAPortal();
		EXPECT_EQ(aChosen->gridItemState, GRIDITEM_STATE_PORTAL_CLOSED);
		GridItem* aNew = C().GetPortalAt(aCell.first, aCell.second);
		ASSERT_NE(aNew, nullptr);
		EXPECT_EQ(aNew->gridItemType, aType);
		EXPECT_NE(aNew->gridX, aPartner->gridX);
		EXPECT_NE(aNew->gridY, aPartner->gridY);
		EXPECT_EQ(aNew->renderOrder, Board::MakeRenderOrder(RENDER_LAYER_PARTICLE, aNew->gridY, 0));
		aChosen->GridItemDie();
		// Gives the closed portal's slot back to the pool. Without it, 200 moves would keep taking
		// new slots, and the next round is meant to start with exactly four portals.
		BoardFreeDeadObjects(B().gridItems);
		ASSERT_EQ(OpenPortals().size(), 4u);
	}
}

TEST_F(PortalTest, AClosedPortalDiesOnceItHasDisappeared)
{
	Combat();
	GridItem* aPortal = Items().at(0);
	aPortal->ClosePortal();
	Reanimation* aReanim = A().ReanimationTryToGet(aPortal->gridItemReanimId);
	ASSERT_NE(aReanim, nullptr);
	EXPECT_TRUE(aReanim->IsAnimPlaying("anim_dissapear"));
	int anUpdates = 0;
	while (!aPortal->dead && anUpdates < 1000)
	{
		aPortal->Update();
		anUpdates++;
	}
	EXPECT_TRUE(aPortal->dead);
	// More than one update shows that the portal waits for its animation instead of dying on the
	// first; the limit of 1000 only ends the loop if it never dies.
	EXPECT_GT(anUpdates, 1);
}

TEST_F(PortalTest, MovingWithNoRoomOrNoPortalChangesNothing)
{
	Combat();
	B().gridItems.DataArrayFreeAll();
	C().MoveAPortal();
	EXPECT_TRUE(Items().empty());

	Combat();
	// Takes every remaining slot, so the move finds no item for a new portal. All four must still
	// be open afterwards: the old portal may close only once a new one can be had.
	while (B().gridItems.DataArrayAlloc() != nullptr)
	{
	}
	C().MoveAPortal();
	EXPECT_EQ(OpenPortals().size(), 4u);

	// Every cell holds an open portal: whichever is chosen has no cell to go to and stays open.
	Combat();
	B().gridItems.DataArrayFreeAll();
	for (int aCol = 0; aCol < 10; aCol++)
	{
		// Alternating the types over the 50 cells gives each portal a partner, so the move fails
		// for lack of a free cell and for no other reason.
		for (int aRow = 0; aRow < 5; aRow++)
			ASSERT_NO_FATAL_FAILURE(AddBarePortal({ (aCol + aRow) % 2 == 0 ? SQUARE : CIRCLE, aCol, aRow }));
	}
	C().MoveAPortal();
	EXPECT_EQ(OpenPortals().size(), 50u);
	EXPECT_EQ(Items().size(), 50u);
}

TEST_F(PortalTest, APeashooterAimsThroughTheStartingPortals)
{
	struct Case
	{
		const char* name;
		RiriraType type;
		int row;
		int x;
		bool target;
	};
	// The plant stands at (0, 0). Its shot enters the square at column 2, x 160, so 100 is in its
	// path and 200 is not. It comes out at (9, 1), x 720, so 740 is hit and 500 lies behind the
	// exit. The boss counts as a target although no portal leads to row 3.
	const Case kCases[] = {
		{ "own row before the portal", RIRIRA, 0, 100, true },
		{ "own row past the portal", RIRIRA, 0, 200, false },
		{ "out of the partner", RIRIRA, 1, 740, true },
		{ "partner's row left of it", RIRIRA, 1, 500, false },
		{ "a row no portal leads to", RIRIRA, 2, 400, false },
		{ "the boss anywhere", BOSS, 3, 400, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Combat();
		Plant* aPlant = B().NewPlant(0, 0, PEASHOOTER, SEED_NONE);
		ASSERT_NE(aPlant, nullptr);
		Ririra& aRirira = Add(aCase.type, aCase.row);
		aRirira.x = aCase.x;
		aRirira.posX = static_cast<float>(aCase.x);
		EXPECT_EQ(C().CanTargetRiriraWithPortals(aPlant, &aRirira), aCase.target);
	}
}

TEST_F(PortalTest, AimingFollowsAtMostThreeHops)
{
	Combat();
	// From (0, 0): the third square to the first (7, 2), the third circle to the first (5, 2),
	// the first square to the second (3, 2), the first circle to the second (6, 4).
	Layout({ { SQUARE, 7, 2 }, { SQUARE, 3, 2 }, { SQUARE, 1, 0 }, { CIRCLE, 5, 2 }, { CIRCLE, 6, 4 },
		{ CIRCLE, 8, 2 } });
	Plant* aPlant = B().NewPlant(0, 0, PEASHOOTER, SEED_NONE);
	ASSERT_NE(aPlant, nullptr);
	// The shot enters (1, 0) and comes out at (7, 2), then enters (8, 2) and comes out at (5, 2),
	// x 400. The zombie at 450 stands between there and the next portal at column 7, x 560.
	Ririra& aTwoHops = Add(RIRIRA, 2);
	aTwoHops.x = 450;
	// Going on from column 7, the third hop comes out at (3, 2), and only the fourth, through the
	// circle at (5, 2), reaches (6, 4), x 480. The zombie at 600 would be hit if the limit were
	// one higher.
	Ririra& aFourHops = Add(RIRIRA, 4);
	aFourHops.x = 600;
	EXPECT_TRUE(C().CanTargetRiriraWithPortals(aPlant, &aTwoHops));
	EXPECT_FALSE(C().CanTargetRiriraWithPortals(aPlant, &aFourHops));
}

} // namespace
} // namespace TarvonTest
