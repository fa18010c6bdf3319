// The board's render list and drawing: render orders, what each frame gathers and at which
// order, the boss's parts, a full list, the tie order, the store and almanac, frame statistics,
// the backdrop with its sod roll, the house door and the ice.
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "framework/Dialog.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/ActorTestKit.h"
#include "tests/game/BoardDrawTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace TarvonTest
{
namespace
{

// Builds small boards in a chosen scene, background and mode and checks how they are drawn, by two
// routes. One asks the board for its render list and compares the kind, order and tie of the
// items; the other draws onto an image that records each call and compares picture, place and
// source rectangle. Make comes first in a test, because the helpers work on the current mBoard,
// and fields set by hand must follow it. The list is gathered anew at each request, so a test can
// change an actor and look again at once.
class BoardDrawTest : public ActorTest
{
protected:
	// Level 5 and a finished adventure keep the sod roll out of the backdrop. A test that wants
	// another level or a first adventure must set it after this call, which would otherwise
	// overwrite it.
	Board& Make(AppScene theScene = APP_SCENE_PLAYING, StageBackground theBackground = BACKGROUND_DAY,
		int theMode = GAME_MODE_ADVENTURE)
	{
		Board& aBoard = MakeActorBoard(theMode, theBackground, theScene);
		aBoard.level = 5;
		mPlayer->finishedAdventure = 1;
		return aBoard;
	}

	std::vector<RenderItem> List()
	{
		// MakeRenderList gets a bare pointer and no size, so the buffer must have room for the
		// full limit before the call. The returned count then trims the unused tail.
		std::vector<RenderItem> aList(MAX_RENDER_ITEMS);
		aList.resize(size_t(mBoard->MakeRenderList(aList.data())));
		return aList;
	}
	std::vector<RenderItem> SortedList()
	{
		std::vector<RenderItem> aList = List();
		// std::sort doesn't keep equal elements in their old order, so a repeatable result depends
		// on RenderItemSortFunc settling ties by itself.
		std::sort(aList.begin(), aList.end(), RenderItemSortFunc);
		return aList;
	}
	// The orders of the items of one kind (and one object, when given), in gathering order.
	std::vector<int> Orders(RenderObjectType theKind, const void* theObject = nullptr)
	{
		// An empty result means the item is not listed, and a double entry shows up as two
		// numbers. A null theObject switches the object filter off, so items that carry a number
		// in place of a pointer can't be picked out by the number 0.
		std::vector<int> anOrders;
		for (const RenderItem& anItem : List())
			if (anItem.kind == theKind && (theObject == nullptr || anItem.object == theObject))
				anOrders.push_back(anItem.order);
		return anOrders;
	}

	Ririra& AddRirira(int theRow, RiriraType theType = RIRIRA)
	{
		Ririra* aRirira = mBoard->zombies.DataArrayAlloc();
		aRirira->RiriraInitialize(theRow, theType, false, nullptr, -1);
		return *aRirira;
	}
	// A boss in a bare slot: only the fields the render list reads.
	Ririra& AddBoss()
	{
		// RiriraInitialize is not run here, so app and board have to be filled in by hand. The
		// body gets a real reanimation because the tests look it up again by its ID and move its
		// animation time.
		Ririra* aBoss = mBoard->zombies.DataArrayAlloc();
		aBoss->app = mApp.get();
		aBoss->board = mBoard;
		aBoss->ririraType = BOSS;
		aBoss->bodyHealth = 100;
		aBoss->bodyReanimId = ReanimId(A().AddReanimation(0, 0, 0, ReanimationType::Ririra_boss));
		return *aBoss;
	}
	// Actors refer to a reanimation by its ID in the holder's array and not by pointer. This gives
	// the ID for a pointer, and ReanimationTryToGet goes the other way.
	ReanimationID ReanimId(Reanimation* theReanim)
	{
		return A().effectSystem->reanimationHolder->reanimations.DataArrayGetID(theReanim);
	}
};

TEST_F(BoardDrawTest, RenderOrdersAddLayerRowAndDepth)
{
	// A row is worth 10000: row 2 adds 20000 to the plant layer's 302000, and depth 7 is added as
	// it is to 303000. Ice in row 3 is 200002 + 30000, well below the actors.
	EXPECT_EQ(Board::MakeRenderOrder(RENDER_LAYER_PLANT, 2, 0), 322000);
	EXPECT_EQ(Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, 0, 7), 303007);
	EXPECT_EQ(Board::GetIceZPos(3), 230002);
}

TEST_F(BoardDrawTest, BungeeHeldPlantKeepsOnlyItsHealthBar)
{
	Make();
	// Without this switch no health bars are listed at all, as the end of the test shows.
	A().mHealthbarEnabled = true;
	Plant& aHeld = AddPlant(1, 2);
	// A lifted plant loses its own item but not its bar. The bar's order is still counted from the
	// plant's renderOrder, 99 above it, which is less than the 1000 between the plant and Ririra
	// layers.
	aHeld.bungeeState = PLANT_BUNGEE_LIFTED;
	Plant& aFree = AddPlant(2, 2);
	EXPECT_TRUE(Orders(RENDER_ITEM_PLANT, &aHeld).empty());
	EXPECT_EQ(Orders(RENDER_ITEM_PLANT_HEALTH_BAR, &aHeld), std::vector<int>{ aHeld.renderOrder + 99 });
	EXPECT_EQ(Orders(RENDER_ITEM_PLANT, &aFree), std::vector<int>{ aFree.renderOrder });

	// Being squished is the opposite case to being lifted: here the bar goes.
	aFree.squished = true;
	EXPECT_TRUE(Orders(RENDER_ITEM_PLANT_HEALTH_BAR, &aFree).empty());
	A().mHealthbarEnabled = false;
	EXPECT_TRUE(Orders(RENDER_ITEM_PLANT_HEALTH_BAR).empty());
}

TEST_F(BoardDrawTest, ShadowsTargetsAndShotsLieAtTheirOrders)
{
	Make();
	A().mHealthbarEnabled = true;
	Ririra& aWalker = AddRirira(1);
	Ririra& aBungee = AddRirira(3, BUNGEE_RIRIRA);
	// The shot's order is handed in, and its item must carry it unchanged. Its shadow ignores that
	// number and is placed by row: row 2 gives 200003 + 20000 = 220003.
	Projectile* aShot = mBoard->AddProjectile(200, 300, 325000, 2, PROJECTILE_PEA);
	ASSERT_NE(aShot, nullptr);

	EXPECT_EQ(Orders(RENDER_ITEM_RIRIRA, &aWalker), std::vector<int>{ aWalker.renderOrder });
	if (aWalker.HasShadow())
	{
		// Row 1 gives 200003 + 10000. Ice in the same row has 210002, so a shadow falls just above
		// the ice.
		EXPECT_EQ(Orders(RENDER_ITEM_RIRIRA_SHADOW, &aWalker), std::vector<int>{ 210003 });
	}
	// The bungee picks its own target row when it is made.
	EXPECT_EQ(Orders(RENDER_ITEM_RIRIRA_BUNGEE_TARGET, &aBungee), std::vector<int>{ 305001 + 10000 * aBungee.row });
	EXPECT_TRUE(Orders(RENDER_ITEM_RIRIRA_BUNGEE_TARGET, &aWalker).empty());
	EXPECT_EQ(Orders(RENDER_ITEM_RIRIRA_HEALTH_BAR, &aWalker), std::vector<int>{ aWalker.renderOrder + 99 });
	EXPECT_EQ(Orders(RENDER_ITEM_PROJECTILE, aShot), std::vector<int>{ 325000 });
	EXPECT_EQ(Orders(RENDER_ITEM_PROJECTILE_SHADOW, aShot), std::vector<int>{ 220003 });
}

TEST_F(BoardDrawTest, OnlyFreeStandingEffectsAreListed)
{
	Make();
	// The three effects differ by one in their orders, so the single number that comes back tells
	// which of them was listed.
	Reanimation* aFree = A().AddReanimation(0, 0, 307123, ReanimationType::Ririra_boss_fireball);
	Reanimation* anAttached = A().AddReanimation(0, 0, 307124, ReanimationType::Ririra_boss_fireball);
	anAttached->isAttachment = true;
	Reanimation* aDead = A().AddReanimation(0, 0, 307125, ReanimationType::Ririra_boss_fireball);
	aDead->dead = true;
	EXPECT_EQ(Orders(RENDER_ITEM_REANIMATION), std::vector<int>{ 307123 });
	// Asking by object also shows that the item points at the reanimation itself.
	EXPECT_EQ(Orders(RENDER_ITEM_REANIMATION, aFree).size(), 1u);
}

TEST_F(BoardDrawTest, IceIsListedOnlyForRowsWithATimer)
{
	Make();
	mBoard->iceTimer[1] = 5;
	mBoard->iceTimer[4] = 300;
	std::vector<intptr_t> aRows;
	for (const RenderItem& anItem : List())
		if (anItem.kind == RENDER_ITEM_ICE)
		{
			// An ice item has no actor behind it: its object field holds the row number, cast to a
			// pointer. It must be cast back and never followed.
			aRows.push_back(reinterpret_cast<intptr_t>(anItem.object));
			EXPECT_EQ(anItem.order, Board::GetIceZPos(int(aRows.back())));
		}
	// Rows whose timer is zero are absent, and the others are gathered from the top row down.
	EXPECT_EQ(aRows, (std::vector<intptr_t>{ 1, 4 }));
}

TEST_F(BoardDrawTest, FixedItemsFollowSceneBackgroundAndMode)
{
	// Each case is one board and one kind of item. An empty list of orders means that the kind
	// must not appear.
	struct Case
	{
		const char* name;
		AppScene scene;
		StageBackground background;
		int mode;
		AdviceType advice;
		RenderObjectType kind;
		std::vector<int> orders;
	};
	// The bottom bar changes place: 100001 is just above the backdrop, while 800000 in the intro
	// puts it over the top bar at 700000 but under the fade at 900000. The storm's 500003 lies
	// above the fog's 500000. Fog needs its background and is dropped in two modes, while the rain
	// case shows that a storm can come from the mode on a pool background.
	const Case kCases[] = {
		{ "backdrop", APP_SCENE_PLAYING, BACKGROUND_DAY, GAME_MODE_ADVENTURE, ADVICE_NONE, RENDER_ITEM_BACKDROP, { 100000 } },
		{ "bottom while playing", APP_SCENE_PLAYING, BACKGROUND_DAY, GAME_MODE_ADVENTURE, ADVICE_NONE,
			RENDER_ITEM_BOTTOM_UI, { 100001 } },
		{ "bottom in the intro", APP_SCENE_LEVEL_INTRO, BACKGROUND_DAY, GAME_MODE_ADVENTURE, ADVICE_NONE,
			RENDER_ITEM_BOTTOM_UI, { 800000 } },
		{ "bottom with the chooser's advice", APP_SCENE_LEVEL_INTRO, BACKGROUND_DAY, GAME_MODE_ADVENTURE,
			ADVICE_CLICK_TO_CONTINUE, RENDER_ITEM_BOTTOM_UI, { 100001 } },
		{ "coin bank", APP_SCENE_PLAYING, BACKGROUND_DAY, GAME_MODE_ADVENTURE, ADVICE_NONE, RENDER_ITEM_COIN_BANK,
			{ 600000 } },
		{ "top", APP_SCENE_PLAYING, BACKGROUND_DAY, GAME_MODE_ADVENTURE, ADVICE_NONE, RENDER_ITEM_TOP_UI, { 700000 } },
		{ "fade", APP_SCENE_PLAYING, BACKGROUND_DAY, GAME_MODE_ADVENTURE, ADVICE_NONE, RENDER_ITEM_SCREEN_FADE,
			{ 900000 } },
		{ "no door while playing", APP_SCENE_PLAYING, BACKGROUND_DAY, GAME_MODE_ADVENTURE, ADVICE_NONE,
			RENDER_ITEM_DOOR_MASK, {} },
		{ "door", APP_SCENE_RIRIRAS_WON, BACKGROUND_POOL, GAME_MODE_ADVENTURE, ADVICE_NONE, RENDER_ITEM_DOOR_MASK,
			{ 331002 } },
		{ "door on the roof", APP_SCENE_RIRIRAS_WON, BACKGROUND_NIGHT_ROOF, GAME_MODE_ADVENTURE, ADVICE_NONE,
			RENDER_ITEM_DOOR_MASK, { 301004 } },
		{ "fog", APP_SCENE_PLAYING, BACKGROUND_FOG, GAME_MODE_ADVENTURE, ADVICE_NONE, RENDER_ITEM_FOG, { 500000 } },
		{ "no fog by day", APP_SCENE_PLAYING, BACKGROUND_DAY, GAME_MODE_ADVENTURE, ADVICE_NONE, RENDER_ITEM_FOG, {} },
		{ "no fog on the stormy night", APP_SCENE_PLAYING, BACKGROUND_FOG, GAME_MODE_DARK_STORMY_NIGHT, ADVICE_NONE,
			RENDER_ITEM_FOG, {} },
		{ "no fog when invisible", APP_SCENE_PLAYING, BACKGROUND_FOG, GAME_MODE_INVISIGHOUL, ADVICE_NONE,
			RENDER_ITEM_FOG, {} },
		{ "storm", APP_SCENE_PLAYING, BACKGROUND_FOG, GAME_MODE_DARK_STORMY_NIGHT, ADVICE_NONE, RENDER_ITEM_STORM,
			{ 500003 } },
		{ "rain", APP_SCENE_PLAYING, BACKGROUND_POOL, GAME_MODE_ITS_RAINING_SEEDS, ADVICE_NONE, RENDER_ITEM_STORM,
			{ 500003 } },
		{ "no storm", APP_SCENE_PLAYING, BACKGROUND_FOG, GAME_MODE_ADVENTURE, ADVICE_NONE, RENDER_ITEM_STORM, {} },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Make(aCase.scene, aCase.background, aCase.mode);
		// The advice belongs to the board just made, so it is set after Make and before the list
		// is gathered.
		mBoard->helpIndex = aCase.advice;
		EXPECT_EQ(Orders(aCase.kind), aCase.orders);
	}
}

TEST_F(BoardDrawTest, TheCursorPreviewIsListedAtItsOrder)
{
	Make();
	// The preview has no fixed order; the list takes whatever its renderOrder holds at that
	// moment.
	mBoard->cursorPreview->renderOrder = 312345;
	EXPECT_EQ(Orders(RENDER_ITEM_CURSOR_PREVIEW), std::vector<int>{ 312345 });
}

TEST_F(BoardDrawTest, BossPartsHaveTheirOrders)
{
	Make();
	Ririra& aBoss = AddBoss();
	// Like ice, a boss part keeps a number in its object field, here the part's index. The lambda
	// gathers a new list at each call, so each check sees the boss as last changed.
	auto Parts = [this]()
	{
		std::vector<std::pair<intptr_t, int>> aParts;
		for (const RenderItem& anItem : List())
			if (anItem.kind == RENDER_ITEM_BOSS_PART)
				aParts.emplace_back(reinterpret_cast<intptr_t>(anItem.object), anItem.order);
		return aParts;
	};
	using Parts_t = std::vector<std::pair<intptr_t, int>>;
	// The parts are spread over the rows so that other actors can be drawn between them: part 0 at
	// row 1's 314002, part 1 at row 3's 334002, parts 2 and 3 at row 4.
	EXPECT_EQ(Parts(), (Parts_t{ { 0, 314002 }, { 1, 334002 }, { 2, 344002 }, { 3, 344003 } }));
	// The parts replace the ordinary Ririra item; having both would list the boss twice.
	EXPECT_TRUE(Orders(RENDER_ITEM_RIRIRA).empty());

	// The fireball becomes a fifth part, and its order is the one of its reanimation.
	aBoss.bossFireballReanimId = ReanimId(A().AddReanimation(0, 0, 334567, ReanimationType::Ririra_boss_fireball));
	EXPECT_EQ(Parts().back(), (std::pair<intptr_t, int>{ 4, 334567 }));

	Reanimation* aBody = A().ReanimationTryToGet(aBoss.bodyReanimId);
	// A stomp moves one part a row forward for a portion of the animation. With target row 1 part
	// 0 goes from 314002 to 324002 at time 0.5 and is back at 0.75.
	aBoss.phase = PHASE_BOSS_STOMPING;
	aBoss.targetRow = 1;
	aBody->animTime = 0.5f;
	EXPECT_EQ(Parts()[0].second, 324002);
	aBody->animTime = 0.75f;
	EXPECT_EQ(Parts()[0].second, 314002);
	aBody->animTime = 0.5f;
	// With target row 3 it is part 1 that moves, from 334002 to 344002, and part 0 stays where it
	// was.
	aBoss.targetRow = 3;
	EXPECT_EQ(Parts()[0].second, 314002);
	EXPECT_EQ(Parts()[1].second, 344002);

	// The target row is 1 again and the time still 0.5, the values that moved part 0 during the
	// stomp. It stays at 314002, so the shift depends on the phase. Part 3 drops from 344003 to
	// 314003 while dying.
	aBoss.phase = PHASE_RIRIRA_DYING;
	aBoss.targetRow = 1;
	EXPECT_EQ(Parts()[0].second, 314002);
	EXPECT_EQ(Parts()[3].second, 314003);
}

TEST_F(BoardDrawTest, AFullListDropsObjectsAndKeepsTheFixedItems)
{
	// This scene and background, with the ice timer below, bring the door mask, the fog and a
	// strip of ice into the list, so that these kept items can be checked too.
	Make(APP_SCENE_RIRIRAS_WON, BACKGROUND_FOG);
	mBoard->iceTimer[0] = 10;
	// The slots stay bare because only their number matters: 1024 coins, 1024 plants and 52 grid
	// items make 2100. Anything that gave a plant a second item, such as a health bar, would
	// change the count of dropped items.
	for (int i = 0; i < 1024; i++)
	{
		ASSERT_NE(mBoard->coins.DataArrayAlloc(), nullptr);
		ASSERT_NE(mBoard->plants.DataArrayAlloc(), nullptr);
	}
	for (int i = 0; i < 52; i++)
		ASSERT_NE(mBoard->gridItems.DataArrayAlloc(), nullptr);
	// Messages from setting up the board must not be counted below.
	mLogs.Clear();

	// The list is gathered once and kept. Calling Orders for each kind would gather it again and
	// log the overflow again, which would spoil the count of one trace.
	const std::vector<RenderItem> aList = List();
	// 2100 + 9 = 2109 items are offered and 61 are dropped, which leaves the limit of 2048.
	EXPECT_EQ(aList.size(), size_t(MAX_RENDER_ITEMS));
	for (RenderObjectType aKind : { RENDER_ITEM_BACKDROP, RENDER_ITEM_BOTTOM_UI, RENDER_ITEM_COIN_BANK,
			 RENDER_ITEM_TOP_UI, RENDER_ITEM_SCREEN_FADE, RENDER_ITEM_ICE, RENDER_ITEM_DOOR_MASK, RENDER_ITEM_FOG,
			 RENDER_ITEM_CURSOR_PREVIEW })
	{
		SCOPED_TRACE(int(aKind));
		EXPECT_EQ(std::count_if(aList.begin(), aList.end(), [&](const RenderItem& i) { return i.kind == aKind; }), 1);
	}
	// 2,100 objects of one item each, nine kept items: 61 dropped, traced once.
	int aTraces = 0;
	for (const LogEntry& anEntry : mLogs.Entries())
		aTraces += anEntry.mMessage.find("render list full") != std::string::npos;
	EXPECT_EQ(aTraces, 1);
	EXPECT_TRUE(mLogs.Contains("render list full: 61 items dropped"));
}

// The kinds and slots of a sorted list, for comparing two sorts.
std::vector<std::pair<int, uint32_t>> Sequence(const std::vector<RenderItem>& theList)
{
	// Kind and tie are compared and not the object pointers, since the second run has a new board
	// whose actors may lie at other addresses.
	std::vector<std::pair<int, uint32_t>> aSequence;
	for (const RenderItem& anItem : theList)
		aSequence.emplace_back(anItem.kind, anItem.tie);
	return aSequence;
}

TEST_F(BoardDrawTest, EqualOrdersSortAlikeEveryFrameAndRun)
{
	std::vector<std::pair<int, uint32_t>> aFirstRun;
	for (int aRun = 0; aRun < 2; aRun++)
	{
		Make();
		Coin* aCoins[3];
		for (Coin*& aCoin : aCoins)
			aCoin = mBoard->coins.DataArrayAlloc();
		// The freed first slot is taken again last: slot order, not making order, counts.
		mBoard->coins.DataArrayFree(aCoins[0]);
		// Made before the first coin's slot is taken again, so in order of making this actor would
		// come ahead of that coin. The expected result has it after all three coins.
		Ririra& aRirira = AddRirira(2);
		aCoins[0] = mBoard->coins.DataArrayAlloc();
		// With one shared order for all four, nothing but the tie can decide their places.
		for (Coin* aCoin : aCoins)
			aCoin->renderOrder = aRirira.renderOrder;

		const std::vector<RenderItem> aSorted = SortedList();
		std::vector<const void*> aAtOrder;
		for (const RenderItem& anItem : aSorted)
			if (anItem.order == aRirira.renderOrder)
				aAtOrder.push_back(anItem.object);
		EXPECT_EQ(aAtOrder, (std::vector<const void*>{ aCoins[0], aCoins[1], aCoins[2], &aRirira }));
		// The list is gathered and sorted a second time from the unchanged board, as the next
		// frame would do it.
		EXPECT_EQ(Sequence(SortedList()), Sequence(aSorted));
		if (aRun == 0)
			aFirstRun = Sequence(aSorted);
		else
			EXPECT_EQ(Sequence(aSorted), aFirstRun);
	}
}

TEST_F(BoardDrawTest, FixedItemsComeBeforeObjectsOfTheirOrder)
{
	Make();
	Coin* aCoin = mBoard->coins.DataArrayAlloc();
	// The coin gets exactly the coin bank's order, so the two are tied and the tie has to put the
	// fixed item first.
	aCoin->renderOrder = RENDER_LAYER_COIN_BANK;
	const std::vector<RenderItem> aSorted = SortedList();
	auto aBank = std::find_if(aSorted.begin(), aSorted.end(), [](const RenderItem& i) { return i.kind == RENDER_ITEM_COIN_BANK; });
	ASSERT_NE(aBank, aSorted.end());
	// The item after the bank is read next, so the bank must not be the last one in the list.
	ASSERT_NE(aBank + 1, aSorted.end());
	EXPECT_EQ((aBank + 1)->object, aCoin);
}

TEST_F(BoardDrawTest, NothingIsDrawnWhileTheStoreOrAlmanacIsOpen)
{
	ScopedImages anImages;
	// The backdrop needs a picture of known size, or the check after closing the dialog would have
	// no draw to find.
	anImages.Put(Vorla::IMAGE_BACKGROUND1, 1400, 600);
	Make();
	for (int aDialog : { VOVE_DIALOG_STORE, VOVE_DIALOG_ALMANAC })
	{
		SCOPED_TRACE(aDialog);
		RecordingImage aScreen(800, 600);
		Vorla::Graphics g(&aScreen);
		// The box is owned here, so it must be taken off the app with KillDialog before the pass
		// ends and destroys it.
		auto aBox = std::make_unique<Vorla::Dialog>(nullptr, nullptr, aDialog, false, "", "", "", 0);
		A().AddDialog(aDialog, aBox.get());
		mBoard->Draw(&g);
		EXPECT_TRUE(aScreen.mCalls.empty());
		// The skipped frame must not count in the frame statistics either.
		EXPECT_EQ(mBoard->drawCount, 0);
		A().KillDialog(aDialog, true, false);
		mBoard->Draw(&g);
		EXPECT_FALSE(CallsOf(aScreen, Vorla::IMAGE_BACKGROUND1).empty());
		// The same board serves the next dialog, whose check expects a count of zero.
		mBoard->drawCount = 0;
	}
}

TEST_F(BoardDrawTest, FrameStatisticsRunOnTheClock)
{
	Make();
	RecordingImage aScreen(800, 600);
	Vorla::Graphics g(&aScreen);
	mBoard->Draw(&g);
	// The first draw restarts the counters at 1 and then counts itself, which gives 2. The clock
	// stands at 1000, so both times start there.
	EXPECT_EQ(mBoard->drawCount, 2);
	EXPECT_EQ(mBoard->intervalDrawCountStart, 1);
	EXPECT_EQ(mBoard->intervalDrawTime, 1000);
	EXPECT_EQ(mBoard->startPlayingTime, 1000);
	// Before the intro has preloaded, every draw restarts.
	mBoard->Draw(&g);
	EXPECT_EQ(mBoard->drawCount, 2);

	// From here on a draw continues the count instead of restarting it.
	mBoard->cutScene->preloaded = true;
	mBoard->Draw(&g);
	EXPECT_EQ(mBoard->drawCount, 3);
	mBoard->drawCount = 201;
	// Exactly 10000 after the interval's start is not yet enough to close it, so the lowest rate
	// keeps its initial 1000. This draw raises the count from 201 to 202.
	mClock.Advance(10000);
	mBoard->Draw(&g);
	EXPECT_EQ(mBoard->intervalDrawTime, 1000);
	EXPECT_FLOAT_EQ(mBoard->minFPS, 1000.0f);

	// One more tick closes the interval. The rate is a whole-number division, so 201500 / 10001
	// gives 20 and not 20.15, and the next interval starts from count 202 and time 11001.
	mClock.Advance(1);
	mBoard->Draw(&g);
	// ((202 - 1) * 1000 + 500) / 10001
	EXPECT_FLOAT_EQ(mBoard->minFPS, 20.0f);
	EXPECT_EQ(mBoard->intervalDrawCountStart, 202);
	EXPECT_EQ(mBoard->intervalDrawTime, 11001);
	EXPECT_EQ(mBoard->drawCount, 203);
	EXPECT_EQ(mBoard->startPlayingTime, 1000);

	// A faster interval leaves the lowest rate.
	mBoard->drawCount = 1202;
	mClock.Advance(10001);
	mBoard->Draw(&g);
	EXPECT_FLOAT_EQ(mBoard->minFPS, 20.0f);
}

// One image draw as image, position and source rectangle.
struct Blit
{
	Vorla::Image* image;
	int x, y;
	Vorla::TRect<int> src;
	// Lets whole lists of draws be compared in one check, with pictures compared by pointer.
	bool operator==(const Blit&) const = default;
};

// GoogleTest finds this by its name and argument type, so it must stay in the namespace of Blit.
// It shows place and source but not the picture, so two draws that differ in the picture alone
// print alike.
void PrintTo(const Blit& theBlit, std::ostream* theStream)
{
	*theStream << "(" << theBlit.x << ", " << theBlit.y << ") src (" << theBlit.src.mX << ", " << theBlit.src.mY << ", "
			   << theBlit.src.mWidth << ", " << theBlit.src.mHeight << ")";
}

class BoardBackdropTest : public BoardDrawTest
{
protected:
	// Gives the backdrop pictures known sizes before each test body runs. The source rectangles
	// expected below follow from them, so changing a size here means changing those numbers too.
	BoardBackdropTest()
	{
		mImages.Put(Vorla::IMAGE_BACKGROUND1, 1400, 600);
		mImages.Put(Vorla::IMAGE_BACKGROUND1UNSODDED, 1400, 600);
		mImages.Put(Vorla::IMAGE_SOD1ROW, 770, 130);
		mImages.Put(Vorla::IMAGE_SOD3ROW, 780, 350);
		mImages.Put(Vorla::IMAGE_BACKGROUND_MUSHROOMGARDEN, 800, 600);
		mImages.Put(Vorla::IMAGE_BACKGROUND_GREENHOUSE, 800, 600);
		mImages.Put(Vorla::IMAGE_AQUARIUM1, 800, 600);
		mImages.Put(Vorla::IMAGE_BACKGROUND2, 1400, 600);
		mImages.Put(Vorla::IMAGE_NIGHT_GRAVE_GRAPHIC, 200, 500);
	}
	std::vector<Blit> Backdrop()
	{
		// The backdrop starts left of the screen, at x -220. The wide screen takes in such places,
		// and its X and Y turn a recorded call back into board coordinates.
		WideScreen aScreen;
		mBoard->DrawBackdrop(aScreen.G());
		std::vector<Blit> aBlits;
		for (const DrawCall& aCall : aScreen.mImage.mCalls)
			aBlits.push_back({ aCall.mSource, WideScreen::X(aCall), WideScreen::Y(aCall), aCall.mSrc });
		return aBlits;
	}
	// Held by the fixture so that the pictures last for the whole test.
	ScopedImages mImages;
};

TEST_F(BoardBackdropTest, TheSodRollUncoversTheFirstLevels)
{
	using Vorla::TRect;
	Make();
	// Make marks the adventure as finished, which would suppress the roll, so this is undone
	// afterwards.
	mPlayer->finishedAdventure = 0;
	mBoard->sodPosition = 500;

	// The position runs to 1000, so 500 uncovers half of the one-row sod: 385 of its 770 pixels.
	mBoard->level = 1;
	EXPECT_EQ(Backdrop(), (std::vector<Blit>{ { Vorla::IMAGE_BACKGROUND1UNSODDED, -220, 0, TRect<int>(0, 0, 1400, 600) },
							  { Vorla::IMAGE_SOD1ROW, 19, 265, TRect<int>(0, 0, 385, 130) } }));
	// The single row is already laid in full, and the three-row sod is the one half rolled, 390 of
	// 780.
	mBoard->level = 3;
	EXPECT_EQ(Backdrop(), (std::vector<Blit>{ { Vorla::IMAGE_BACKGROUND1UNSODDED, -220, 0, TRect<int>(0, 0, 1400, 600) },
							  { Vorla::IMAGE_SOD1ROW, 19, 265, TRect<int>(0, 0, 770, 130) },
							  { Vorla::IMAGE_SOD3ROW, 15, 149, TRect<int>(0, 0, 390, 350) } }));
	// Here the finished lawn follows as the last layer. Its source starts at 232 and it is drawn
	// at 12 = 232 - 220, so it lines up with the backdrop beneath.
	mBoard->level = 4;
	mBoard->sodPosition = 1000;
	EXPECT_EQ(Backdrop(), (std::vector<Blit>{ { Vorla::IMAGE_BACKGROUND1UNSODDED, -220, 0, TRect<int>(0, 0, 1400, 600) },
							  { Vorla::IMAGE_SOD3ROW, 15, 149, TRect<int>(0, 0, 780, 350) },
							  { Vorla::IMAGE_BACKGROUND1, 12, 0, TRect<int>(232, 0, 773, 600) } }));
	mBoard->level = 5;
	EXPECT_EQ(Backdrop(), (std::vector<Blit>{ { Vorla::IMAGE_BACKGROUND1, -220, 0, TRect<int>(0, 0, 1400, 600) } }));
}

TEST_F(BoardBackdropTest, TheUnsoddedModeAlwaysRollsThreeRows)
{
	// Level 5 and a finished adventure would give the plain backdrop, so the roll seen here comes
	// from the mode alone.
	Make(APP_SCENE_PLAYING, BACKGROUND_DAY, GAME_MODE_UNSODDED);
	mBoard->sodPosition = 1000;
	const std::vector<Blit> aBlits = Backdrop();
	ASSERT_EQ(aBlits.size(), 3u);
	EXPECT_EQ(aBlits[2].image, Vorla::IMAGE_SOD3ROW);
	EXPECT_EQ(aBlits[2].src.mWidth, 780);
}

TEST_F(BoardBackdropTest, GardensStandAtTheCornerAndTheTreeHasNoPicture)
{
	const struct
	{
		StageBackground background;
		Vorla::Image* image;
	} kCases[] = {
		{ BACKGROUND_MUSHROOM_GARDEN, Vorla::IMAGE_BACKGROUND_MUSHROOMGARDEN },
		{ BACKGROUND_ZEN_GARDEN, Vorla::IMAGE_BACKGROUND_GREENHOUSE },
		{ BACKGROUND_AQUARIUM, Vorla::IMAGE_AQUARIUM1 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(int(aCase.background));
		Make(APP_SCENE_PLAYING, aCase.background, GAME_MODE_ZEN_GARDEN);
		EXPECT_EQ(Backdrop(), (std::vector<Blit>{ { aCase.image, 0, 0, Vorla::TRect<int>(0, 0, 800, 600) } }));
	}
	Make(APP_SCENE_PLAYING, BACKGROUND_TREE_OF_WISDOM, GAME_MODE_TREE_OF_WISDOM);
	EXPECT_TRUE(Backdrop().empty());
}

TEST_F(BoardBackdropTest, NightGravesShowInTheIntroOfGraveLevels)
{
	const struct
	{
		AppScene scene;
		int mode;
		bool shown;
	} kCases[] = {
		{ APP_SCENE_LEVEL_INTRO, GAME_MODE_ADVENTURE, true },
		{ APP_SCENE_PLAYING, GAME_MODE_ADVENTURE, false },
		{ APP_SCENE_LEVEL_INTRO, GAME_MODE_LAST_STAND, false },
		{ APP_SCENE_LEVEL_INTRO, GAME_MODE_SCARY_POTTER_1, false },
		{ APP_SCENE_LEVEL_INTRO, GAME_MODE_I_RIRIRA_2, false },
		{ APP_SCENE_LEVEL_INTRO, GAME_MODE_WALL_NUT_BOWLING, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mode);
		Make(aCase.scene, BACKGROUND_NIGHT, aCase.mode);
		// Set after Make, which puts the level at 5.
		mBoard->level = 12;
		const std::vector<Blit> aBlits = Backdrop();
		// The graves must be the last draw, on top of the backdrop. The test for an empty list
		// comes first because back() may not be called on one.
		const bool hasGraves = !aBlits.empty() && aBlits.back().image == Vorla::IMAGE_NIGHT_GRAVE_GRAPHIC;
		EXPECT_EQ(hasGraves, aCase.shown);
		if (hasGraves)
		{
			// Far beyond the 800 pixels of a normal screen, which is another reason for recording
			// on the wide one.
			EXPECT_EQ(aBlits.back().x, 1092);
		}
	}
}

TEST_F(BoardBackdropTest, TheSodFlashesInTheSecondLessonStep)
{
	Make();
	// The board is past the roll, so the single sod draw found below can come from the lesson's
	// flash only.
	mBoard->tutorialState = TUTORIAL_LEVEL_1_PLANT_PEASHOOTER;
	mBoard->mainCounter = 30;
	RecordingImage aScreen(800, 600);
	Vorla::Graphics g(&aScreen);
	mBoard->DrawBackdrop(&g);
	const std::vector<DrawCall> aSod = CallsOf(aScreen, Vorla::IMAGE_SOD1ROW);
	ASSERT_EQ(aSod.size(), 1u);
	// The expected colour is worked out from the same counter the board uses, so the check holds
	// whatever value the counter is given.
	const Vorla::Color aFlash = GetFlashingColor(unsigned(mBoard->mainCounter), 75);
	EXPECT_EQ(aSod[0].mColor, aFlash);
	EXPECT_EQ(aSod[0].mX, 19);
	EXPECT_EQ(aSod[0].mY, 265);
	// The flashing stays on its own copy of the context.
	EXPECT_FALSE(g.GetColorizeImages());
}

TEST_F(BoardBackdropTest, TheHouseDoorHasItsPlaceOnEachBackground)
{
	ScopedImages aDoors;
	// The table keeps the addresses of the picture variables, not the pictures, because the
	// variables are filled only in the loop below. A null bottom stands for the roofs, which have
	// a top part alone.
	const struct
	{
		StageBackground background;
		Vorla::Image** bottom;
		int bottomX, bottomY;
		Vorla::Image** top;
		int topX, topY;
	} kCases[] = {
		{ BACKGROUND_DAY, &Vorla::IMAGE_BACKGROUND1_GAMEOVER_INTERIOR_OVERLAY, -126, 225, &Vorla::IMAGE_BACKGROUND1_GAMEOVER_MASK, -130, 202 },
		{ BACKGROUND_NIGHT, &Vorla::IMAGE_BACKGROUND2_GAMEOVER_INTERIOR_OVERLAY, -125, 196, &Vorla::IMAGE_BACKGROUND2_GAMEOVER_MASK, -128, 207 },
		{ BACKGROUND_POOL, &Vorla::IMAGE_BACKGROUND3_GAMEOVER_INTERIOR_OVERLAY, -171, 241, &Vorla::IMAGE_BACKGROUND3_GAMEOVER_MASK, -172, 234 },
		{ BACKGROUND_FOG, &Vorla::IMAGE_BACKGROUND4_GAMEOVER_INTERIOR_OVERLAY, -172, 246, &Vorla::IMAGE_BACKGROUND4_GAMEOVER_MASK, -173, 133 },
		{ BACKGROUND_ROOF, nullptr, 0, 0, &Vorla::IMAGE_BACKGROUND5_GAMEOVER_MASK, -220, 81 },
		{ BACKGROUND_NIGHT_ROOF, nullptr, 0, 0, &Vorla::IMAGE_BACKGROUND6_GAMEOVER_MASK, -220, 81 },
	};
	// All doors get their pictures before the first board is drawn, so a door taken from the wrong
	// background would be recorded and fail the comparison.
	for (const auto& aCase : kCases)
	{
		if (aCase.bottom != nullptr)
			aDoors.Put(*aCase.bottom, 100, 200);
		aDoors.Put(*aCase.top, 100, 200);
	}
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(int(aCase.background));
		Make(APP_SCENE_RIRIRAS_WON, aCase.background);
		WideScreen aScreen;
		mBoard->DrawHouseDoorBottom(aScreen.G());
		mBoard->DrawHouseDoorTop(aScreen.G());
		std::vector<std::tuple<Vorla::Image*, int, int>> aDrawn;
		for (const DrawCall& aCall : aScreen.mImage.mCalls)
			aDrawn.emplace_back(aCall.mSource, WideScreen::X(aCall), WideScreen::Y(aCall));
		// Bottom goes in before top, so the comparison checks the order of drawing as well as the
		// places.
		std::vector<std::tuple<Vorla::Image*, int, int>> anExpected;
		if (aCase.bottom != nullptr)
			anExpected.emplace_back(*aCase.bottom, aCase.bottomX, aCase.bottomY);
		anExpected.emplace_back(*aCase.top, aCase.topX, aCase.topY);
		EXPECT_EQ(aDrawn, anExpected);
	}
	// A background without a house must draw neither part, even though all the door pictures are
	// loaded.
	Make(APP_SCENE_RIRIRAS_WON, BACKGROUND_ZEN_GARDEN);
	WideScreen aScreen;
	mBoard->DrawHouseDoorBottom(aScreen.G());
	mBoard->DrawHouseDoorTop(aScreen.G());
	EXPECT_TRUE(aScreen.mImage.mCalls.empty());
}

TEST_F(BoardDrawTest, IceFadesAndTilesFlushToTheRightEdge)
{
	ScopedImages anImages;
	Vorla::Image* anIce = anImages.Put(Vorla::IMAGE_ICE, 100, 40);
	Vorla::Image* aCap = anImages.Put(Vorla::IMAGE_ICE_CAP, 20, 40);
	Make();
	// A timer this low has the ice fading: it gives alpha 127, while the timer of 200 in the next
	// test gives 255.
	mBoard->iceTimer[2] = 5;
	// The cap is drawn at this x, and the tiles begin 13 pixels further right, at 313, partly
	// under the 20-pixel cap.
	mBoard->iceMinX[2] = 300;
	RecordingImage aScreen(800, 600);
	Vorla::Graphics g(&aScreen);
	mBoard->DrawIce(&g, 2);

	const std::vector<DrawCall> aTiles = CallsOf(aScreen, anIce);
	// One cut tile and four whole ones: 87 + 4 * 100 = 487 pixels, exactly from 313 to 800.
	ASSERT_EQ(aTiles.size(), 5u);
	// (800 - 313) mod 100 = 87 pixels of the first tile, from its right-hand side.
	EXPECT_EQ(aTiles[0].mX, 313);
	EXPECT_EQ(aTiles[0].mSrc, Vorla::TRect<int>(13, 0, 87, 40));
	for (size_t i = 1; i < aTiles.size(); i++)
	{
		// The cut tile ends at 400, so whole tiles start at 400, 500, 600 and 700.
		EXPECT_EQ(aTiles[i].mX, 300 + 100 * double(i));
		EXPECT_EQ(aTiles[i].mSrc.mWidth, 100);
	}
	EXPECT_EQ(aTiles.back().mX + aTiles.back().mSrc.mWidth, 800);
	for (const DrawCall& aTile : aTiles)
	{
		// Row 2 by day: 2 * 100 + 80 + 20.
		EXPECT_EQ(aTile.mY, 300);
		EXPECT_EQ(aTile.mColor.mAlpha, 127);
	}
	const std::vector<DrawCall> aCaps = CallsOf(aScreen, aCap);
	ASSERT_EQ(aCaps.size(), 1u);
	EXPECT_EQ(aCaps[0].mX, 300);
	EXPECT_EQ(aCaps[0].mY, 300);
	EXPECT_FALSE(g.GetColorizeImages());
}

TEST_F(BoardDrawTest, IceRowsStandByBackgroundAndHighGround)
{
	ScopedImages anImages;
	Vorla::Image* aCap = anImages.Put(Vorla::IMAGE_ICE_CAP, 20, 40);
	// With no tile picture the cap is the one call left, and its y can be read without sorting out
	// the tiles.
	anImages.Clear(Vorla::IMAGE_ICE);
	// The expected y is the row's height on that background, plus its top edge, plus 20. For row 1
	// that gives 200 by day, 170 on high ground, 185 at the pool and 175 on the roof.
	const struct
	{
		StageBackground background;
		bool highGround;
		int y;
	} kCases[] = {
		{ BACKGROUND_DAY, false, 1 * 100 + 80 + 20 },
		{ BACKGROUND_DAY, true, 1 * 100 + 80 - 30 + 20 },
		{ BACKGROUND_POOL, false, 1 * 85 + 80 + 20 },
		{ BACKGROUND_ROOF, false, 1 * 85 + 70 + 20 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(int(aCase.background));
		Make(APP_SCENE_PLAYING, aCase.background);
		mBoard->iceTimer[1] = 200;
		mBoard->iceMinX[1] = 500;
		// The array is indexed by column and then row. Marking the one cell in column 8 is enough
		// to raise the row's ice by 30.
		if (aCase.highGround)
			mBoard->gridSquareType[8][1] = CELL_HIGH_GROUND;
		RecordingImage aScreen(800, 600);
		Vorla::Graphics g(&aScreen);
		mBoard->DrawIce(&g, 1);
		// Without an ice image only the cap is drawn, opaque.
		ASSERT_EQ(aScreen.mCalls.size(), 1u);
		EXPECT_EQ(aScreen.mCalls[0].mSource, aCap);
		EXPECT_EQ(aScreen.mCalls[0].mY, aCase.y);
		EXPECT_EQ(aScreen.mCalls[0].mColor.mAlpha, 255);
	}
}

} // namespace
} // namespace TarvonTest
