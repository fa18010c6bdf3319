// The board's render list and its drawing: every frame the board gathers one item per thing to
// draw (several for some objects), sorts them by render order and draws them one by one; also the
// backdrop with the sod roll, the house door of the zombies-won sequence and the ice of a row.
// NOTE: the list is a fixed stack array and the sort allocates nothing; items of one render order
// keep one total order through their tie key, so every frame and every run sorts alike.
#include "game/Board.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvDebug.h"
#include "effects/TarvParticle.h"
#include "framework/Graphics.h"
#include "framework/platform/Clock.h"
#include "game/Challenge.h"
#include "game/CutScene.h"
#include "game/PoolEffect.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"

#include <algorithm>
#include <cstdint>

using Vorla::Graphics;
using Vorla::Image;
using Vorla::TRect;

namespace
{

// The gathering order of the pools, for the tie key.
enum RenderPool : uint32_t
{
	// Starting at 1 gives even the plant in slot 0 a tie of at least 1 << 20 = 1048576, clear of
	// the small ties of the fixed items. At equal render order a later pool sorts higher and so
	// draws on top, which makes the sequence of these names matter.
	POOL_PLANTS = 1,
	POOL_COINS,
	POOL_RIRIRAS,
	POOL_PROJECTILES,
	POOL_MOWERS,
	POOL_PARTICLES,
	POOL_REANIMATIONS,
	POOL_GRID_ITEMS,
	POOL_CURSOR,
};

// Items without an object (value 0..5) sort below every object item of their order.
uint32_t ObjectTie(RenderPool thePool, uint32_t theSlot, RenderObjectType theKind)
{
	// Pool from bit 20 up, slot in bits 5 to 19, kind in the lowest five, so the fields stay apart
	// while the slot is below 32768 and the kind below 32. A RENDER_ITEM_RIRIRA in slot 2 gets 3 *
	// 1048576 + 64 plus its kind. The kind keeps apart several items of one object that share an
	// order.
	return (uint32_t(thePool) << 20) | (theSlot << 5) | uint32_t(theKind);
}

// Fills the list; object items past their share are counted, not stored.
class RenderListBuilder
{
public:
	// theReserved slots are held back from object items; the fixed items and the cursor preview,
	// which are added last, still find them free.
	RenderListBuilder(RenderItem* theList, int theReserved) :
		mList(theList), mObjectLimit(MAX_RENDER_ITEMS - theReserved)
	{
	}

	void AddObject(RenderObjectType theKind, int theOrder, void* theObject, RenderPool thePool, uint32_t theSlot)
	{
		if (mCount >= mObjectLimit)
		{
			mDropped++;
			return;
		}
		mList[mCount++] = { theKind, theOrder, theObject, ObjectTie(thePool, theSlot, theKind) };
	}
	// An item whose object field is a small value (0, a row or a boss part).
	void AddFixed(RenderObjectType theKind, int theOrder, intptr_t theValue)
	{
		// Tests the full array size and not mObjectLimit, since this is what uses the held-back
		// slots. The value serves as object field and tie alike, so two fixed items of one order
		// need different values to have a defined order.
		if (mCount < MAX_RENDER_ITEMS)
			mList[mCount++] = { theKind, theOrder, reinterpret_cast<void*>(theValue), uint32_t(theValue) };
	}
	// Room for theCount more object items; the items are counted as dropped when there is none.
	bool RoomFor(int theCount)
	{
		// All or nothing: a group that does not fit whole is refused, so no half-drawn object
		// comes about. Callers that then append through List() and CountRef() bypass mObjectLimit
		// and rely on this test to leave the reserved slots alone.
		if (mCount + theCount <= mObjectLimit)
			return true;
		mDropped += theCount;
		return false;
	}
	int Count() const { return mCount; }
	int Dropped() const { return mDropped; }
	RenderItem* List() { return mList; }
	// A writer that appends through this reference must do its own bounds check against the array.
	int& CountRef() { return mCount; }

private:
	RenderItem* mList;
	int mObjectLimit;
	int mCount = 0;
	int mDropped = 0;
};

template <typename T> bool IsLive(const DataArray<T>& thePool, uint32_t theIndex)
{
	// An id with nothing above its low 16 bits marks a slot that is not in use. It is tested
	// first, so the dead flag is read just for slots that hold an object.
	return thePool.ids[theIndex] > 0xFFFF && !thePool.block[theIndex].dead;
}

// Object draws in the object's own coordinates.
template <typename T> void DrawInFrame(Graphics* g, T* theObject)
{
	// When BeginDraw returns false the object is skipped whole, EndDraw included; the two calls
	// must stay paired around the drawing.
	if (theObject->BeginDraw(g))
	{
		theObject->Draw(g);
		theObject->EndDraw(g);
	}
}

} // namespace

int Board::MakeRenderOrder(RenderLayer theRenderLayer, int theRow, int theLayerOffset)
{
	// A row is worth 10000, so things of a lower row on the screen draw over the same layer of the
	// row above. Row 2 with offset 3 gives the layer plus 20003. Offsets have to stay well under
	// 10000 or they spill into the next row.
	return theRenderLayer + theRow * 10000 + theLayerOffset;
}

int Board::GetIceZPos(int theRow)
{
	// Offset 2 lies just under the shadows, which use offset 3 of the same ground layer, so
	// shadows fall on the ice.
	return MakeRenderOrder(RENDER_LAYER_GROUND, theRow, 2);
}

bool RenderItemSortFunc(const RenderItem& theItem1, const RenderItem& theItem2)
{
	if (theItem1.order != theItem2.order)
		return theItem1.order < theItem2.order;
	// Strictly less, as std::sort demands: an item compared with itself must give false.
	return theItem1.tie < theItem2.tie;
}

void Board::Draw(Graphics* g)
{
	// With either dialog up the board is neither drawn nor counted for the frame rate below.
	if (app->GetDialog(VOVE_DIALOG_STORE) != nullptr || app->GetDialog(VOVE_DIALOG_ALMANAC) != nullptr)
		return;
	g->SetLinearBlend(true);

	// Measuring starts once the cut scene has preloaded. Until then the other branch restarts the
	// counters on every drawn frame, so slow loading frames do not lower minFPS.
	if (drawCount != 0 && cutScene != nullptr && cutScene->preloaded)
	{
		const int64_t t = Vorla::ClockGetTicks();
		const int64_t anInterval = t - intervalDrawTime;
		if (anInterval > 10000)
		{
			// Frames per second over a window of more than 10000 ticks, in whole numbers: 600
			// frames in 10010 ticks give 600500 / 10010 = 59. minFPS keeps the lowest window seen.
			const int64_t aRate = ((int64_t(drawCount) - intervalDrawCountStart) * 1000 + 500) / anInterval;
			if (float(aRate) < minFPS)
				minFPS = float(aRate);
			intervalDrawCountStart = drawCount;
			intervalDrawTime = t;
		}
		drawCount++;
	}
	else
	{
		const int64_t t = Vorla::ClockGetTicks();
		intervalDrawCountStart = 1;
		startPlayingTime = t;
		intervalDrawTime = t;
		// One more than intervalDrawCountStart, so that on the next frame the difference is 1, the
		// one frame interval that has passed by then.
		drawCount = 2;
	}
	DrawGameObjects(g);
}

// Appends the boss as four or five separate items, so that other objects can be drawn between its
// legs, body and arm. It writes straight into the caller's array and advances the caller's count.
void Board::AddBossRenderItem(RenderItem* theRenderList, int& theCurRenderItem, Ririra* theBossRirira)
{
	int anInnerLeg = 314002;
	int anOuterLeg = 334002;
	int aBackArm = 344003;
	// A dying boss has its back arm at 314003, behind the main part at 344002; otherwise 344003
	// puts it just in front.
	if (theBossRirira->IsDeadOrDying())
		aBackArm = 314003;
	else if (theBossRirira->phase == PHASE_BOSS_STOMPING)
	{
		Reanimation* aBody = app->ReanimationTryToGet(theBossRirira->bodyReanimId);
		// In the middle half of the stomp animation the stomping leg moves up by 10000, one row in
		// MakeRenderOrder's terms: the inner leg to 324002 for target row 1, the outer leg to
		// 344002 for target row 3. There it shares the main part's order and the part number
		// decides.
		if (aBody != nullptr && aBody->animTime > 0.25f && aBody->animTime < 0.75f)
		{
			if (theBossRirira->targetRow == 1)
				anInnerLeg = 324002;
			else if (theBossRirira->targetRow == 3)
				anOuterLeg = 344002;
		}
	}
	auto Add = [&](BossPart thePart, int theOrder)
	{
		// The object field carries the part number, not a pointer; DrawRenderItem looks the boss
		// up again when it draws the part.
		if (theCurRenderItem < MAX_RENDER_ITEMS)
			theRenderList[theCurRenderItem++] = { RENDER_ITEM_BOSS_PART, theOrder,
				reinterpret_cast<void*>(intptr_t(thePart)), uint32_t(thePart) };
	};
	Add(BOSS_PART_INNER_LEG, anInnerLeg);
	Add(BOSS_PART_OUTER_LEG, anOuterLeg);
	Add(BOSS_PART_MAIN, 344002);
	Add(BOSS_PART_BACK_ARM, aBackArm);
	// The fireball is listed while its reanimation can still be found, and takes its order from
	// that reanimation and not from the boss.
	if (Reanimation* aBall = app->ReanimationTryToGet(theBossRirira->bossFireballReanimId))
		Add(BOSS_PART_FIREBALL, aBall->renderOrder);
}

static void GatherPlants(Board* theBoard, RenderListBuilder& theList)
{
	const bool isZen = theBoard->app->gameMode == GAME_MODE_ZEN_GARDEN;
	const bool hasBars = theBoard->app->mHealthbarEnabled;
	for (uint32_t i = 0; i < theBoard->plants.maxUsedCount; i++)
	{
		if (!IsLive(theBoard->plants, i))
			continue;
		Plant* aPlant = &theBoard->plants.block[i];
		// A plant in any other bungee state gets no item of its own here, though its health bar
		// below does not depend on that state.
		if (aPlant->bungeeState == PLANT_BUNGEE_NONE)
		{
			theList.AddObject(RENDER_ITEM_PLANT, aPlant->renderOrder, aPlant, POOL_PLANTS, i);
			// The order is the same for all plants, as it uses the board's mY and not the plant's,
			// so the overlays stack by slot through the tie.
			if (isZen && aPlant->pottedPlantIndex != -1)
				theList.AddObject(RENDER_ITEM_PLANT_OVERLAY, RENDER_LAYER_PARTICLE + theBoard->mY, aPlant,
					POOL_PLANTS, i);
			// A second item with a fixed high order lets the held items draw apart from the plant,
			// over things that cover the plant itself.
			if ((aPlant->seedType == MAGNET_SHROOM || aPlant->seedType == GOLD_MAGNET) &&
				aPlant->DrawMagnetItemsOnTop())
				theList.AddObject(RENDER_ITEM_PLANT_MAGNET_ITEMS, 399999, aPlant, POOL_PLANTS, i);
		}
		// 99 above the plant's own order: a plant at 5000 has its bar at 5099, over the plant and
		// still far below the next row's step of 10000.
		if (hasBars && !aPlant->squished && !isZen)
			theList.AddObject(RENDER_ITEM_PLANT_HEALTH_BAR, aPlant->renderOrder + 99, aPlant, POOL_PLANTS, i);
	}
}

static void GatherRiriras(Board* theBoard, RenderListBuilder& theList)
{
	const bool hasBars = theBoard->app->mHealthbarEnabled;
	for (uint32_t i = 0; i < theBoard->zombies.maxUsedCount; i++)
	{
		if (!IsLive(theBoard->zombies, i))
			continue;
		Ririra* aRirira = &theBoard->zombies.block[i];
		if (aRirira->ririraType == BOSS)
		{
			// Five is the most AddBossRenderItem can add, with the fireball. If they do not fit,
			// all five count as dropped, even when there is no fireball.
			if (theList.RoomFor(5))
				theBoard->AddBossRenderItem(theList.List(), theList.CountRef(), aRirira);
		}
		else
		{
			theList.AddObject(RENDER_ITEM_RIRIRA, aRirira->renderOrder, aRirira, POOL_RIRIRAS, i);
			// The shadow is an item of its own on the ground layer, so it lies under bodies of its
			// row that overlap it and not just under its owner.
			if (aRirira->HasShadow())
				theList.AddObject(RENDER_ITEM_RIRIRA_SHADOW, Board::MakeRenderOrder(RENDER_LAYER_GROUND, aRirira->row, 3),
					aRirira, POOL_RIRIRAS, i);
			if (aRirira->ririraType == BUNGEE_RIRIRA)
				theList.AddObject(RENDER_ITEM_RIRIRA_BUNGEE_TARGET,
					Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, aRirira->row, 1), aRirira, POOL_RIRIRAS, i);
		}
		if (hasBars)
			theList.AddObject(RENDER_ITEM_RIRIRA_HEALTH_BAR, aRirira->renderOrder + 99, aRirira, POOL_RIRIRAS, i);
	}
}

// One call gathers either the coins or the projectiles and mowers. MakeRenderList calls it twice,
// with the ririras in between, so the coins claim their slots earlier when the list runs full.
static void GatherShotsCoinsMowers(Board* theBoard, RenderListBuilder& theList, bool theCoins)
{
	if (theCoins)
	{
		for (uint32_t i = 0; i < theBoard->coins.maxUsedCount; i++)
			if (IsLive(theBoard->coins, i))
				theList.AddObject(RENDER_ITEM_COIN, theBoard->coins.block[i].renderOrder, &theBoard->coins.block[i],
					POOL_COINS, i);
		return;
	}
	for (uint32_t i = 0; i < theBoard->projectiles.maxUsedCount; i++)
	{
		if (!IsLive(theBoard->projectiles, i))
			continue;
		Projectile* aShot = &theBoard->projectiles.block[i];
		theList.AddObject(RENDER_ITEM_PROJECTILE, aShot->renderOrder, aShot, POOL_PROJECTILES, i);
		// Same ground order as the ririra shadows; POOL_PROJECTILES is higher than POOL_RIRIRAS,
		// so where they overlap in a row the projectile's shadow is drawn later.
		theList.AddObject(RENDER_ITEM_PROJECTILE_SHADOW, Board::MakeRenderOrder(RENDER_LAYER_GROUND, aShot->row, 3),
			aShot, POOL_PROJECTILES, i);
	}
	for (uint32_t i = 0; i < theBoard->voveMowers.maxUsedCount; i++)
		if (IsLive(theBoard->voveMowers, i))
			theList.AddObject(RENDER_ITEM_MOWER, theBoard->voveMowers.block[i].renderOrder,
				&theBoard->voveMowers.block[i], POOL_MOWERS, i);
}

// Free-standing effects only: an effect held by an attachment is drawn by its owner.
static void GatherEffects(Board* theBoard, RenderListBuilder& theList)
{
	// The effect system and both of its holders may be absent; what is there is still gathered.
	EffectSystem* aSystem = theBoard->app->effectSystem;
	if (aSystem == nullptr)
		return;
	if (aSystem->particleHolder != nullptr)
	{
		DataArray<TarvParticleSystem>& aPool = aSystem->particleHolder->particleSystems;
		for (uint32_t i = 0; i < aPool.maxUsedCount; i++)
			if (IsLive(aPool, i) && !aPool.block[i].isAttachment)
				theList.AddObject(RENDER_ITEM_PARTICLE, aPool.block[i].renderOrder, &aPool.block[i], POOL_PARTICLES, i);
	}
	if (aSystem->reanimationHolder != nullptr)
	{
		DataArray<Reanimation>& aPool = aSystem->reanimationHolder->reanimations;
		for (uint32_t i = 0; i < aPool.maxUsedCount; i++)
			if (IsLive(aPool, i) && !aPool.block[i].isAttachment)
				theList.AddObject(RENDER_ITEM_REANIMATION, aPool.block[i].renderOrder, &aPool.block[i],
					POOL_REANIMATIONS, i);
	}
}

static void GatherGridItems(Board* theBoard, RenderListBuilder& theList)
{
	const bool isZen = theBoard->app->gameMode == GAME_MODE_ZEN_GARDEN;
	for (uint32_t i = 0; i < theBoard->gridItems.maxUsedCount; i++)
	{
		if (!IsLive(theBoard->gridItems, i))
			continue;
		GridItem* anItem = &theBoard->gridItems.block[i];
		theList.AddObject(RENDER_ITEM_GRID_ITEM, anItem->renderOrder, anItem, POOL_GRID_ITEMS, i);
		// The overlay's order follows the item's height on the screen: posY 100 gives the particle
		// layer plus 70, so an item further down draws over one further up.
		if (isZen && anItem->gridItemType == GRIDITEM_STINKY)
			theList.AddObject(RENDER_ITEM_GRID_ITEM_OVERLAY, int(anItem->posY - 30) + RENDER_LAYER_PARTICLE, anItem,
				POOL_GRID_ITEMS, i);
	}
}

static bool HasBottomUIInPlay(Board* theBoard)
{
	// Decides the order of the bottom UI in GatherFixedItems: true puts it directly over the
	// backdrop, false at RENDER_LAYER_ABOVE_UI.
	const AppScene aScene = theBoard->app->gameScene;
	if (aScene == APP_SCENE_PLAYING || aScene == APP_SCENE_RIRIRAS_WON)
		return true;
	if (theBoard->cutScene != nullptr &&
		(theBoard->cutScene->IsAfterSeedChooser() || theBoard->cutScene->IsInShovelTutorial()))
		return true;
	// The "[CLICK_TO_CONTINUE]" of the seed chooser's view of the vove.
	return theBoard->helpIndex == ADVICE_CLICK_TO_CONTINUE;
}

// Asked by both GatherFixedItems and CountKeptItems, as is HasStorm, so that the slots reserved
// match the items added within a frame.
static bool HasFog(Board* theBoard)
{
	return theBoard->background == BACKGROUND_FOG && !theBoard->app->IsStormyNightLevel() &&
		theBoard->app->gameMode != GAME_MODE_INVISIGHOUL;
}

static bool HasStorm(Board* theBoard)
{
	return theBoard->app->IsStormyNightLevel() || theBoard->app->gameMode == GAME_MODE_ITS_RAINING_SEEDS;
}

static void GatherFixedItems(Board* theBoard, RenderListBuilder& theList)
{
	// A timer of zero means no ice in the row. The row number travels in the object field and
	// comes back out in DrawRenderItem.
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		if (theBoard->iceTimer[aRow] != 0)
			theList.AddFixed(RENDER_ITEM_ICE, Board::GetIceZPos(aRow), aRow);
	theList.AddFixed(RENDER_ITEM_BACKDROP, RENDER_LAYER_UI_BOTTOM, 0);
	theList.AddFixed(RENDER_ITEM_BOTTOM_UI, HasBottomUIInPlay(theBoard) ? RENDER_LAYER_UI_BOTTOM + 1 : RENDER_LAYER_ABOVE_UI,
		0);
	theList.AddFixed(RENDER_ITEM_COIN_BANK, RENDER_LAYER_COIN_BANK, 0);
	theList.AddFixed(RENDER_ITEM_TOP_UI, RENDER_LAYER_UI_TOP, 0);
	theList.AddFixed(RENDER_ITEM_SCREEN_FADE, RENDER_LAYER_SCREEN_FADE, 0);
	if (theBoard->app->gameScene == APP_SCENE_RIRIRAS_WON)
	{
		const bool isRoof = theBoard->background == BACKGROUND_ROOF || theBoard->background == BACKGROUND_NIGHT_ROOF;
		// The roof backgrounds use a much lower order for the mask, so on them more of the board's
		// objects draw over it.
		theList.AddFixed(RENDER_ITEM_DOOR_MASK, isRoof ? 301004 : 331002, 0);
	}
	if (HasFog(theBoard))
		theList.AddFixed(RENDER_ITEM_FOG, RENDER_LAYER_FOG, 0);
	// Three above the fog, so where a level has both, the storm is drawn over it.
	if (HasStorm(theBoard))
		theList.AddFixed(RENDER_ITEM_STORM, RENDER_LAYER_FOG + 3, 0);
}

// The items that keep their place however full the list is: the fixed items, ice, door, fog,
// storm and the cursor preview.
static int CountKeptItems(Board* theBoard)
{
	// Backdrop, bottom UI, coin bank, top UI and screen fade. With ice in two rows and a cursor
	// preview the count is 8. An item added to GatherFixedItems must be counted here too, or on a
	// full list AddFixed finds no slot for the last ones and leaves them out silently.
	int aCount = 5;
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		aCount += theBoard->iceTimer[aRow] != 0;
	aCount += theBoard->app->gameScene == APP_SCENE_RIRIRAS_WON;
	aCount += HasFog(theBoard);
	aCount += HasStorm(theBoard);
	aCount += theBoard->cursorPreview != nullptr;
	return aCount;
}

int Board::MakeRenderList(RenderItem* theRenderList)
{
	// The gathering order does not decide what is drawn on top, which is the sort's work, but who
	// loses out on a full list: plants get their slots first, grid items last. The fixed items may
	// come at the end because their slots are reserved.
	RenderListBuilder aList(theRenderList, CountKeptItems(this));
	GatherPlants(this, aList);
	GatherShotsCoinsMowers(this, aList, true);
	GatherRiriras(this, aList);
	GatherShotsCoinsMowers(this, aList, false);
	GatherEffects(this, aList);
	GatherGridItems(this, aList);
	GatherFixedItems(this, aList);
	if (cursorPreview != nullptr)
	{
		// Written directly and not through AddObject, which would refuse it at the object limit
		// although CountKeptItems has reserved its slot.
		if (aList.Count() < MAX_RENDER_ITEMS)
			theRenderList[aList.CountRef()++] = { RENDER_ITEM_CURSOR_PREVIEW, cursorPreview->renderOrder, cursorPreview,
				ObjectTie(POOL_CURSOR, 0, RENDER_ITEM_CURSOR_PREVIEW) };
	}
	if (aList.Dropped() > 0)
		TarvTrace("render list full: %d items dropped", aList.Dropped());
	return aList.Count();
}

// Draws one sorted item by its kind; kinds outside the table draw nothing.
static void DrawRenderItem(Board* theBoard, Graphics* g, const RenderItem& theItem)
{
	switch (theItem.kind)
	{
	case RENDER_ITEM_COIN: DrawInFrame(g, static_cast<Coin*>(theItem.object)); break;
	case RENDER_ITEM_PROJECTILE: DrawInFrame(g, static_cast<Projectile*>(theItem.object)); break;
	case RENDER_ITEM_RIRIRA: DrawInFrame(g, static_cast<Ririra*>(theItem.object)); break;
	case RENDER_ITEM_RIRIRA_SHADOW:
	{
		// The body and its shadow are drawn at different times, so the shadow needs its own
		// BeginDraw and EndDraw pair.
		Ririra* aRirira = static_cast<Ririra*>(theItem.object);
		if (aRirira->BeginDraw(g))
		{
			aRirira->DrawShadow(g);
			aRirira->EndDraw(g);
		}
		break;
	}
	// Unlike the shadow and the body, the target is drawn without BeginDraw, in the coordinates g
	// has at this point.
	case RENDER_ITEM_RIRIRA_BUNGEE_TARGET: static_cast<Ririra*>(theItem.object)->DrawBungeeTarget(g); break;
	case RENDER_ITEM_PLANT: DrawInFrame(g, static_cast<Plant*>(theItem.object)); break;
	case RENDER_ITEM_PLANT_OVERLAY:
	{
		Plant* aPlant = static_cast<Plant*>(theItem.object);
		if (theBoard->app->zenGarden != nullptr && aPlant->BeginDraw(g))
		{
			theBoard->app->zenGarden->DrawPlantOverlay(g, aPlant);
			aPlant->EndDraw(g);
		}
		break;
	}
	case RENDER_ITEM_PLANT_MAGNET_ITEMS:
	{
		Plant* aPlant = static_cast<Plant*>(theItem.object);
		if (aPlant->BeginDraw(g))
		{
			aPlant->DrawMagnetItems(g);
			aPlant->EndDraw(g);
		}
		break;
	}
	case RENDER_ITEM_CURSOR_PREVIEW: DrawInFrame(g, static_cast<CursorPreview*>(theItem.object)); break;
	case RENDER_ITEM_PARTICLE: static_cast<TarvParticleSystem*>(theItem.object)->Draw(g); break;
	case RENDER_ITEM_REANIMATION: static_cast<Reanimation*>(theItem.object)->Draw(g); break;
	case RENDER_ITEM_ICE: theBoard->DrawIce(g, int(reinterpret_cast<intptr_t>(theItem.object))); break;
	case RENDER_ITEM_TOP_UI: theBoard->DrawUITop(g); break;
	case RENDER_ITEM_FOG: theBoard->DrawFog(g); break;
	case RENDER_ITEM_STORM:
		if (theBoard->challenge != nullptr)
			theBoard->challenge->DrawWeather(g);
		break;
	case RENDER_ITEM_BOTTOM_UI: theBoard->DrawUIBottom(g); break;
	case RENDER_ITEM_BACKDROP: theBoard->DrawBackdrop(g); break;
	case RENDER_ITEM_DOOR_MASK: theBoard->DrawHouseDoorTop(g); break;
	case RENDER_ITEM_COIN_BANK: theBoard->DrawUICoinBank(g); break;
	case RENDER_ITEM_PROJECTILE_SHADOW:
	{
		Projectile* aShot = static_cast<Projectile*>(theItem.object);
		if (aShot->BeginDraw(g))
		{
			aShot->DrawShadow(g);
			aShot->EndDraw(g);
		}
		break;
	}
	case RENDER_ITEM_MOWER: static_cast<VoveMower*>(theItem.object)->Draw(g); break;
	case RENDER_ITEM_SCREEN_FADE: theBoard->DrawFadeOut(g); break;
	case RENDER_ITEM_BOSS_PART:
	{
		// The item holds just a part number, so the boss is fetched anew for each part and the
		// part is skipped when there is none.
		Ririra* aBoss = theBoard->GetBossRirira();
		if (aBoss != nullptr && aBoss->BeginDraw(g))
		{
			aBoss->DrawBossPart(g, BossPart(reinterpret_cast<intptr_t>(theItem.object)));
			aBoss->EndDraw(g);
		}
		break;
	}
	case RENDER_ITEM_GRID_ITEM: static_cast<GridItem*>(theItem.object)->DrawGridItem(g); break;
	case RENDER_ITEM_GRID_ITEM_OVERLAY: static_cast<GridItem*>(theItem.object)->DrawGridItemOverlay(g); break;
	case RENDER_ITEM_PLANT_HEALTH_BAR: theBoard->DrawPlantHealthBar(g, static_cast<Plant*>(theItem.object)); break;
	case RENDER_ITEM_RIRIRA_HEALTH_BAR:
		theBoard->DrawRiriraHealthBars(g, static_cast<Ririra*>(theItem.object));
		break;
	default: break;
	}
}

void Board::DrawGameObjects(Graphics* g)
{
	TarvHesitationTrace("creating render list");
	// The items hold raw pointers into the pools, so the list is good for this one call: it is
	// built, sorted and drawn before anything else of the board runs. Only the first aCount
	// entries are filled.
	RenderItem aRenderList[MAX_RENDER_ITEMS];
	const int aCount = MakeRenderList(aRenderList);
	TarvHesitationTrace("start sort");
	std::sort(aRenderList, aRenderList + aCount, RenderItemSortFunc);
	TarvHesitationTrace("end sort, start draw");
	// Ascending order: a later item paints over the earlier ones.
	for (int i = 0; i < aCount; i++)
		DrawRenderItem(this, g, aRenderList[i]);
	TarvHesitationTrace("end draw");
}

static Image* BackdropImage(StageBackground theBackground)
{
	switch (theBackground)
	{
	case BACKGROUND_DAY: return Vorla::IMAGE_BACKGROUND1;
	case BACKGROUND_NIGHT: return Vorla::IMAGE_BACKGROUND2;
	case BACKGROUND_POOL: return Vorla::IMAGE_BACKGROUND3;
	case BACKGROUND_FOG: return Vorla::IMAGE_BACKGROUND4;
	case BACKGROUND_ROOF: return Vorla::IMAGE_BACKGROUND5;
	case BACKGROUND_NIGHT_ROOF: return Vorla::IMAGE_BACKGROUND6BOSS;
	case BACKGROUND_MUSHROOM_GARDEN: return Vorla::IMAGE_BACKGROUND_MUSHROOMGARDEN;
	case BACKGROUND_ZEN_GARDEN: return Vorla::IMAGE_BACKGROUND_GREENHOUSE;
	case BACKGROUND_AQUARIUM: return Vorla::IMAGE_AQUARIUM1;
	default: return nullptr;
	}
}

// The left part of the image that the sod roll has uncovered.
static void DrawSodCrop(Board* theBoard, Graphics* g, Image* theImage, int theX, int theY)
{
	if (theImage == nullptr)
		return;
	// sodPosition runs from 0 to 1000 and maps linearly to the image width: at 250 the left
	// quarter shows, at 1000 the whole image. The top left corner stays put while the crop widens.
	const int w = TarvAnimateCurve(0, 1000, theBoard->sodPosition, 0, theImage->GetWidth(), TarvCurves::Linear);
	g->DrawImage(theImage, theX, theY, TRect<int>(0, 0, w, theImage->GetHeight()));
}

// Step 2 of the backdrop: the sod roll of the first levels, else the background image.
static void DrawBackdropImage(Board* theBoard, Graphics* g)
{
	VoveApp* anApp = theBoard->app;
	const bool isFirstPass = anApp->IsFirstTimeAdventureMode();
	const int aLevel = theBoard->level;
	// Each step of the sod roll shows what the step before left behind and unrolls the next piece
	// over it: one row on level 1, three rows on levels 2 and 3, the full lawn on level 4.
	if (isFirstPass && aLevel == 1)
	{
		DrawIfLoaded(g, Vorla::IMAGE_BACKGROUND1UNSODDED, -220, 0);
		DrawSodCrop(theBoard, g, Vorla::IMAGE_SOD1ROW, 19, 265);
	}
	else if ((isFirstPass && (aLevel == 2 || aLevel == 3)) || anApp->gameMode == GAME_MODE_UNSODDED)
	{
		DrawIfLoaded(g, Vorla::IMAGE_BACKGROUND1UNSODDED, -220, 0);
		DrawIfLoaded(g, Vorla::IMAGE_SOD1ROW, 19, 265);
		DrawSodCrop(theBoard, g, Vorla::IMAGE_SOD3ROW, 15, 149);
	}
	else if (isFirstPass && aLevel == 4)
	{
		DrawIfLoaded(g, Vorla::IMAGE_BACKGROUND1UNSODDED, -220, 0);
		DrawIfLoaded(g, Vorla::IMAGE_SOD3ROW, 15, 149);
		if (Image* aFull = Vorla::IMAGE_BACKGROUND1)
		{
			const int w = TarvAnimateCurve(0, 1000, theBoard->sodPosition, 0, 773, TarvCurves::Linear);
			// Source column 232 lands at x 12, which is 232 - 220, so the uncovered part lines up
			// exactly with the unsodded picture drawn at -220. Fully rolled out it reaches x 12 +
			// 773 = 785.
			g->DrawImage(aFull, 12, 0, TRect<int>(232, 0, w, aFull->GetHeight()));
		}
	}
	else
	{
		const StageBackground aBackground = theBoard->background;
		// The garden pictures start at the left edge of the board; the others are drawn 220 pixels
		// further left, so their left part lies outside it.
		const bool isGarden = aBackground == BACKGROUND_MUSHROOM_GARDEN || aBackground == BACKGROUND_ZEN_GARDEN ||
			aBackground == BACKGROUND_AQUARIUM;
		DrawIfLoaded(g, BackdropImage(aBackground), isGarden ? 0 : -220, 0);
	}
}

// The night's grave picture shows in the intro of the levels that get graves.
static bool ShowsNightGraves(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	if (anApp->gameScene != APP_SCENE_LEVEL_INTRO || theBoard->background != BACKGROUND_NIGHT)
		return false;
	const GameMode aMode = anApp->gameMode;
	if (anApp->IsWallnutBowlingLevel() || aMode == GAME_MODE_DADERODER || aMode == GAME_MODE_DADERODER_TWIST ||
		aMode == GAME_MODE_PORTAL_COMBAT || aMode == GAME_MODE_LAST_STAND || aMode == GAME_MODE_POGO_PARTY)
		return false;
	return !anApp->IsIRiriraLevel() && !anApp->IsScaryPotterLevel();
}

void Board::DrawBackdrop(Graphics* g)
{
	// The image goes first because all that follows is painted on it. The lower door part belongs
	// here, beneath the board's objects, while the upper part is a render item of its own.
	DrawBackdropImage(this, g);
	if (app->gameScene == APP_SCENE_RIRIRAS_WON)
		DrawHouseDoorBottom(g);
	if ((background == BACKGROUND_POOL || background == BACKGROUND_FOG) && app->poolEffect != nullptr)
		app->poolEffect->PoolEffectDraw(g, background == BACKGROUND_FOG);
	if (tutorialState == TUTORIAL_LEVEL_1_PLANT_PEASHOOTER && Vorla::IMAGE_SOD1ROW != nullptr)
	{
		// A copy of the graphics state, so the flashing colour ends with this block and does not
		// tint what g draws next. The image sits at the same 19, 265 as in DrawBackdropImage and
		// so covers the row exactly.
		Graphics aFlashing(*g);
		aFlashing.SetColorizeImages(true);
		aFlashing.SetColor(GetFlashingColor(unsigned(mainCounter), 75));
		aFlashing.DrawImage(Vorla::IMAGE_SOD1ROW, 19, 265);
	}
	if (challenge != nullptr)
		challenge->DrawBackdrop(g);
	if (ShowsNightGraves(this))
		DrawIfLoaded(g, Vorla::IMAGE_NIGHT_GRAVE_GRAPHIC, 1092, 40);
}

namespace
{

// The house door of the zombies-won sequence, by background.
struct HouseDoor
{
	// Points to the global image pointer and not to the image, so the image current at drawing
	// time is used. Null means the background has no lower door part.
	Image** bottom;
	int bottomX, bottomY;
	Image** top;
	int topX, topY;
};

// Indexed by the StageBackground value, so the rows must keep the order of that enum. Each row
// needs a top entry, since DrawHouseDoorTop dereferences it without a test.
const HouseDoor kHouseDoors[] = {
	{ &Vorla::IMAGE_BACKGROUND1_GAMEOVER_INTERIOR_OVERLAY, -126, 225, &Vorla::IMAGE_BACKGROUND1_GAMEOVER_MASK, -130, 202 },
	{ &Vorla::IMAGE_BACKGROUND2_GAMEOVER_INTERIOR_OVERLAY, -125, 196, &Vorla::IMAGE_BACKGROUND2_GAMEOVER_MASK, -128, 207 },
	{ &Vorla::IMAGE_BACKGROUND3_GAMEOVER_INTERIOR_OVERLAY, -171, 241, &Vorla::IMAGE_BACKGROUND3_GAMEOVER_MASK, -172, 234 },
	{ &Vorla::IMAGE_BACKGROUND4_GAMEOVER_INTERIOR_OVERLAY, -172, 246, &Vorla::IMAGE_BACKGROUND4_GAMEOVER_MASK, -173, 133 },
	{ nullptr, 0, 0, &Vorla::IMAGE_BACKGROUND5_GAMEOVER_MASK, -220, 81 },
	{ nullptr, 0, 0, &Vorla::IMAGE_BACKGROUND6_GAMEOVER_MASK, -220, 81 },
};

const HouseDoor* FindHouseDoor(StageBackground theBackground)
{
	// A background outside the table gives null, and both door methods then draw nothing.
	if (theBackground < 0 || theBackground >= int(std::size(kHouseDoors)))
		return nullptr;
	return &kHouseDoors[theBackground];
}

} // namespace

void Board::DrawHouseDoorTop(Graphics* g)
{
	if (const HouseDoor* aDoor = FindHouseDoor(background))
		DrawIfLoaded(g, *aDoor->top, aDoor->topX, aDoor->topY);
}

void Board::DrawHouseDoorBottom(Graphics* g)
{
	const HouseDoor* aDoor = FindHouseDoor(background);
	if (aDoor != nullptr && aDoor->bottom != nullptr)
		DrawIfLoaded(g, *aDoor->bottom, aDoor->bottomX, aDoor->bottomY);
}

// The top of the ice in the row, in board pixels.
static int IceY(Board* theBoard, int theRow)
{
	// Row 2 gives 2 * 85 + 70 + 20 = 260 on a roof, 270 with a pool and 300 on other lawns, or 270
	// there if the row is high ground. Column 8 stands for the whole row. The garden branch takes
	// its height from the zen garden and skips the high ground step.
	const StageBackground aBackground = theBoard->background;
	int y;
	if (theBoard->app->gameMode == GAME_MODE_ZEN_GARDEN && aBackground >= BACKGROUND_MUSHROOM_GARDEN &&
		aBackground <= BACKGROUND_AQUARIUM && theBoard->app->zenGarden != nullptr)
		y = theBoard->app->zenGarden->GridToPixelY(8, theRow);
	else
	{
		if (aBackground == BACKGROUND_ROOF || aBackground == BACKGROUND_NIGHT_ROOF)
			y = theRow * 85 + 70;
		else if (aBackground == BACKGROUND_POOL || aBackground == BACKGROUND_FOG)
			y = theRow * 85 + 80;
		else
			y = theRow * 100 + 80;
		if (theBoard->gridSquareType[8][theRow] == CELL_HIGH_GROUND)
			y -= 30;
	}
	return y + 20;
}

void Board::DrawIce(Graphics* g, int theGridY)
{
	// The row indexes iceTimer, iceMinX and the grid below, so it is checked before any of them is
	// read.
	if (theGridY < 0 || theGridY >= MAX_GRID_SIZE_Y)
		return;
	const int y = IceY(this, theGridY);
	// NOTE: in 64 bits: the ice that never melts has a timer near the largest 32-bit value.
	const int anAlpha = static_cast<int>(std::clamp<int64_t>(int64_t{iceTimer[theGridY]} * 255 / 10, 0, 255));
	if (anAlpha < 255)
	{
		g->SetColorizeImages(true);
		g->SetColor(Vorla::Color(255, 255, 255, anAlpha));
	}
	Image* anIce = Vorla::IMAGE_ICE;
	// The width test also keeps the remainder below from dividing by zero.
	if (anIce != nullptr && anIce->GetWidth() > 0)
	{
		const int aWidth = anIce->GetWidth();
		int x = iceMinX[theGridY] + 13;
		// The odd piece comes first so that the full tiles end exactly at 800. With iceMinX 487
		// and a width of 90, x is 500 and the rest 300 % 90 = 30: the right 30 columns are drawn
		// at 500, then full tiles at 530, 620 and 710.
		const int aPart = (800 - x) % aWidth;
		if (x < 800 && aPart > 0)
		{
			g->DrawImage(anIce, x, y, TRect<int>(aWidth - aPart, 0, aPart, anIce->GetHeight()));
			x += aPart;
		}
		for (; x < 800; x += aWidth)
			g->DrawImage(anIce, x, y);
	}
	// The cap starts 13 pixels left of the tiles and is drawn after them, so it covers their left
	// edge.
	DrawIfLoaded(g, Vorla::IMAGE_ICE_CAP, iceMinX[theGridY], y);
	// Switched off even if it was not turned on above; g goes on to the next render item, which
	// would otherwise be drawn faded.
	g->SetColorizeImages(false);
}
