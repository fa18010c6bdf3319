// The store's catalogue: the price of each item, when an item is hidden, sold out or only
// announced, which pages show, and the purchase transaction with its questions and its effect
// on the profile, the zen garden, the seed bank and the seed chooser.
#include "game/widget/StoreScreen.h"

#include "effects/TarvCommon.h"
#include "effects/TarvStringFile.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"
#include "game/ZenGarden.h"
#include "game/widget/AchievementsScreen.h"
#include "game/widget/SeedChooserScreen.h"

#include <string>

namespace
{

// Prices in coin units by item; items 9 and 21 are priced by what was bought already.
constexpr int kItemPrices[NUM_STORE_ITEMS] = {
	500, 500, 750, 1000, 1000, 300, 750, 2000, 3000, 200, // 0..9
	250, 250, 250, 1000, 75, 100, 1500, 100, 3000, 20,   // 10..19
	300, 75, 100, 300, 20, 3000, 0, 1000, 250, 200,      // 20..29
};
// Indexed by the number of slot upgrades already bought, so the first costs 75 and the fourth
// 8000; IsItemSoldOut closes the item after that fourth one.
constexpr int kSeedSlotPrices[] = { 75, 500, 2000, 8000 };
constexpr int kExplodeONutRepeatPrice = 500;
constexpr int kTalkUpdates = 800;

// The profile the store sells to; null without a current player.
PlayerInfo* Player()
{
	// Looked up afresh on every call, so code that has waited on a dialog can ask again instead of
	// keeping an old pointer.
	return gVoveApp != nullptr ? gVoveApp->playerInfo : nullptr;
}

// What the number means depends on the item: a plain count, a stock on top of kConsumableBase, a
// day number or a time. Without a profile it reads 0, the same as never bought. The item is not
// range checked here, so callers must pass a valid one.
uint32_t Counter(StoreItem theStoreItem)
{
	const PlayerInfo* aPlayer = Player();
	return aPlayer != nullptr ? aPlayer->purchases[theStoreItem] : 0u;
}

bool InCatalogue(StoreItem theStoreItem)
{
	return theStoreItem >= 0 && theStoreItem < NUM_STORE_ITEMS;
}

// Relies on the plant items standing next to each other in the enum, from STORE_ITEM_GATLING_PEA
// to STORE_ITEM_IMITATER.
bool IsStorePlant(StoreItem theStoreItem)
{
	return theStoreItem >= STORE_ITEM_GATLING_PEA && theStoreItem <= STORE_ITEM_IMITATER;
}

int Today(VoveApp* theApp)
{
	return GetCurrentDaysSince2000(theApp->GetTimeSeconds());
}

} // namespace

// The price of the next purchase, which for two items depends on the profile's counter; it
// therefore has to be read before ApplyPurchase raises that counter. An item outside the catalogue
// costs 0.
int StoreScreen::GetItemCost(StoreItem theStoreItem)
{
	if (!InCatalogue(theStoreItem))
		return 0;
	const uint32_t aBought = Counter(theStoreItem);
	// The index is capped at 3 to stay inside the table: with 2 bought the next slot costs 2000,
	// with 3 or more the price stays at 8000.
	if (theStoreItem == STORE_ITEM_SEED_SLOT)
		return kSeedSlotPrices[aBought < 3 ? aBought : 3];
	if (theStoreItem == STORE_ITEM_EXPLODE_O_NUT && aBought != 0)
		return kExplodeONutRepeatPrice;
	return kItemPrices[theStoreItem];
}

bool StoreScreen::CanAffordItem(StoreItem theStoreItem)
{
	const PlayerInfo* aPlayer = Player();
	const int aCoins = aPlayer != nullptr ? aPlayer->coins : 0;
	return aCoins >= GetItemCost(theStoreItem);
}

// Reads each counter by the meaning ApplyPurchase gives it, so the two switches must be changed
// together.
bool StoreScreen::IsItemSoldOut(StoreItem theStoreItem)
{
	if (!InCatalogue(theStoreItem))
		return false;
	const uint32_t aCount = Counter(theStoreItem);
	switch (theStoreItem)
	{
	// Two purchases are allowed: the counter goes from 0 to 1 to 2, and 2 is sold out.
	case STORE_ITEM_EXPLODE_O_NUT: return aCount > 1;
	case STORE_ITEM_MARIGOLD_1:
	case STORE_ITEM_MARIGOLD_2:
	case STORE_ITEM_MARIGOLD_3:
		// NOTE: without a zen garden (before loading) there is nowhere to put one.
		if (app->zenGarden == nullptr || app->zenGarden->IsZenGardenFull(true))
			return true;
		// The counter holds the day of the last purchase, so each of the three marigold slots
		// sells once a day and opens again when the day number changes.
		return aCount == static_cast<uint32_t>(Today(app));
	case STORE_ITEM_FERTILIZER:
	// A pack adds 5, and one is still sold at a stock of exactly 15, so the stock can reach 20;
	// from 16 on the item is sold out.
	case STORE_ITEM_BUG_SPRAY: return aCount > kConsumableBase + 15;
	case STORE_ITEM_SEED_SLOT: return aCount > 3;
	case STORE_ITEM_TREE_FOOD: return aCount >= kConsumableBase + 10;
	default: return aCount != 0;
	}
}

// Hidden items are neither drawn, hovered nor sold. Once the adventure is finished nothing is
// hidden; before that the profile's level decides, and a missing profile counts as level 0.
bool StoreScreen::IsItemUnavailable(StoreItem theStoreItem)
{
	if (app->HasFinishedAdventure())
		return false;
	const PlayerInfo* aPlayer = Player();
	const int aLevel = aPlayer != nullptr ? aPlayer->level : 0;
	switch (theStoreItem)
	{
	case STORE_ITEM_GLOOM_SHROOM:
	case STORE_ITEM_CATTAIL: return aLevel < 35;
	case STORE_ITEM_GOLD_MAGNET:
	case STORE_ITEM_SPIKEROCK: return aLevel < 41;
	case STORE_ITEM_ROOF_CLEANER: return aLevel < 42;
	case STORE_ITEM_WINTER_MELON:
	case STORE_ITEM_COB_CANNON:
	case STORE_ITEM_IMITATER:
	case STORE_ITEM_FIRST_AID_WALL_NUT: return true;
	default: return false;
	}
}

// An announced item keeps its place and price tag on the page but cannot be bought. DrawItem tests
// this before the sold-out state, so this label wins when both hold.
bool StoreScreen::IsComingSoon(StoreItem theStoreItem)
{
	switch (theStoreItem)
	{
	case STORE_ITEM_WHEELBARROW:
		return Counter(STORE_ITEM_MUSHROOM_GARDEN) == 0 && Counter(STORE_ITEM_AQUARIUM_GARDEN) == 0;
	case STORE_ITEM_MARIGOLD_1:
	case STORE_ITEM_MARIGOLD_2:
	case STORE_ITEM_MARIGOLD_3: return !app->HasFinishedAdventure();
	// Owning the tree is not enough: while the food counter is below kConsumableBase the item
	// stays announced only.
	case STORE_ITEM_TREE_FOOD: return Counter(STORE_ITEM_TREE_OF_WISDOM) == 0 || Counter(STORE_ITEM_TREE_FOOD) < kConsumableBase;
	default: return false;
	}
}

bool StoreScreen::IsPottedPlant(StoreItem theStoreItem)
{
	return theStoreItem >= STORE_ITEM_MARIGOLD_1 && theStoreItem <= STORE_ITEM_MARIGOLD_3;
}

bool StoreScreen::IsPageShown(StorePages thePage)
{
	if (app->HasFinishedAdventure())
		return true;
	const PlayerInfo* aPlayer = Player();
	const int aLevel = aPlayer != nullptr ? aPlayer->level : 0;
	switch (thePage)
	{
	// This page has no level condition, which guarantees that the page search in ButtonDepress
	// always finds a page to stop at.
	case STORE_PAGE_VOVE_GEAR: return true;
	case STORE_PAGE_PLANT_UPGRADES: return aLevel >= 42;
	case STORE_PAGE_GARDEN_CARE: return aLevel >= 45;
	default: return false;
	}
}

// Checks both the slot and the current page before indexing the table; callers skip a slot that
// gives STORE_ITEM_NONE.
StoreItem StoreScreen::GetStoreItemType(int theSlot)
{
	if (theSlot < 0 || theSlot >= MAX_PAGE_SPOTS || page < 0 || page >= MAX_PAGES)
		return STORE_ITEM_NONE;
	return gStoreItemSpots[page][theSlot];
}

// Keeps busy set for as long as the box waits for its answer. Meanwhile Update goes no further
// than the music, Revid Zuzo and the coins, and CanInteractWithButtons refuses clicks on the
// items.
int StoreScreen::StoreMessageBox(int theDialogId, const std::string& theHeader, const std::string& theLines,
	const char* theButton1, const char* theButton2, int theButtonMode)
{
	busy = true;
	const int aResult =
		app->VoveMessageBox(theDialogId, theHeader.c_str(), theLines.c_str(), theButton1, theButton2, theButtonMode);
	busy = false;
	return aResult;
}

// Checks the money, asks, and only on a yes takes the coins, applies the effect, refreshes the
// seed chooser and saves the profile. It does not test for sold-out or hidden items itself;
// MouseDown does that before calling.
void StoreScreen::PurchaseItem(StoreItem theStoreItem)
{
	app->SetCursor(Vorla::CURSOR_POINTER);
	bubbleTimer = 0;
	app->CrazyZuzoStopTalking();
	PlayerInfo* aPlayer = Player();
	if (aPlayer == nullptr || aPlayer->coins < GetItemCost(theStoreItem))
	{
		StoreMessageBox(VOVE_DIALOG_NOT_ENOUGH_MONEY, app->GetString("NOT_ENOUGH_MONEY", "Not enough money"),
			app->GetString("CANNOT_AFFORD_ITEM", "You can't afford this item yet. Earn more coins by killing zombies!"),
			"[DIALOG_BUTTON_OK]", "", Vorla::DIALOG_MODE_FOOTER);
		return;
	}
	const int anAnswer = StoreMessageBox(VOVE_DIALOG_BUY_ITEM, app->GetString("BUY_ITEM_HEADER", "Buy this item?"),
		app->GetString("BUY_ITEM", "Are you sure you want to buy this item?"), "[DIALOG_BUTTON_YES]",
		"[DIALOG_BUTTON_NO]", Vorla::DIALOG_MODE_YES_NO);
	// NOTE: the nested wait may have ended with the profile gone (a closing application).
	aPlayer = Player();
	if (anAnswer != Vorla::DIALOG_BUTTON_YES || aPlayer == nullptr)
		return;
	// The price must be taken before ApplyPurchase changes the counter. With one slot upgrade
	// bought this charges 500; read afterwards it would be 2000.
	aPlayer->AddCoins(-GetItemCost(theStoreItem));
	ApplyPurchase(theStoreItem);
	// Comes after ApplyPurchase, which may have widened the seed bank, so the chooser lays out its
	// packets against the new width.
	if (app->seedChooserScreen != nullptr)
		app->seedChooserScreen->UpdateAfterPurchase();
	app->WriteCurrentUserConfig();
}

// Writes the profile's counter and carries out side effects. Cases that keep a count, a stock, a
// day or a time set the counter themselves and return; an item that breaks out of the switch is a
// one-time purchase and gets 1 below. The caller must have made sure there is a profile.
void StoreScreen::ApplyPurchase(StoreItem theStoreItem)
{
	uint32_t& aCounter = Player()->purchases[theStoreItem];
	switch (theStoreItem)
	{
	case STORE_ITEM_SEED_SLOT:
	{
		// The old count is kept for the message: the first upgrade has 0 here and announces
		// kSeedSlotsWithFirstUpgrade slots, the same number the item's icon showed before the
		// purchase.
		const uint32_t aBought = aCounter;
		aCounter = aBought + 1;
		// NOTE: a property text; its "%d" is filled plainly, never used as a format.
		const std::string aText = TarvReplaceString(app->GetString("NOW_YOU_CAN_CHOOSE_X_SEEDS",
														"Now you can choose to take %d seeds with you per level!"),
			"%d", std::to_string(aBought + kSeedSlotsWithFirstUpgrade));
		StoreMessageBox(VOVE_DIALOG_MORE_SLOTS, app->GetString("MORE_SLOTS", "More slots!"), aText,
			"[DIALOG_BUTTON_OK]", "", Vorla::DIALOG_MODE_FOOTER);
		if (app->board != nullptr && app->board->seedBank != nullptr)
			app->board->seedBank->UpdateWidth();
		return;
	}
	case STORE_ITEM_EXPLODE_O_NUT: aCounter++; return;
	// Any value but 0 is sold out for this item, so it can be bought again only when the counter
	// is back at 0.
	case STORE_ITEM_RAKE: aCounter = 3; return;
	case STORE_ITEM_STINKY:
	{
		// NOTE: the low 32 bits of the seconds, good until 2106; 0 would read as never bought.
		const uint32_t aNow = static_cast<uint32_t>(app->GetTimeSeconds());
		aCounter = aNow == 0 ? 1u : aNow;
		return;
	}
	case STORE_ITEM_FERTILIZER:
	// A counter below the base starts at base + 5; otherwise 5 is added, so a stock of 3 becomes
	// 8.
	case STORE_ITEM_BUG_SPRAY: aCounter = aCounter < kConsumableBase ? kConsumableBase + 5 : aCounter + 5; return;
	case STORE_ITEM_TREE_FOOD: aCounter = aCounter < kConsumableBase ? kConsumableBase + 1 : aCounter + 1; return;
	case STORE_ITEM_TREE_OF_WISDOM:
	{
		aCounter = 1;
		Player()->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = 1;
		const int aVisit = StoreMessageBox(VOVE_DIALOG_BUY_ITEM, "[VISIT_TREE_HEADER]", "[VISIT_TREE_BODY]",
			"[DIALOG_BUTTON_YES]", "[DIALOG_BUTTON_NO]", Vorla::DIALOG_MODE_YES_NO);
		if (aVisit == Vorla::DIALOG_BUTTON_YES)
		{
			// Setting mResult ends the store's wait. The main menu button sets the same result, so
			// goToTree is what tells the caller of the two apart.
			goToTree = true;
			mResult = Vorla::DIALOG_BUTTON_YES;
		}
		return;
	}
	case STORE_ITEM_MARIGOLD_1:
	case STORE_ITEM_MARIGOLD_2:
	case STORE_ITEM_MARIGOLD_3:
	{
		// The garden is handed a local copy, because the store's own plant is replaced right
		// after. All three marigold slots show that one plant, so the remaining slots change their
		// look after a purchase as well.
		PottedPlant aPlant = storePottedPlant;
		if (app->zenGarden != nullptr)
			app->zenGarden->AddPottedPlant(&aPlant);
		storePottedPlant.InitializePottedPlant(MARIGOLD);
		storePottedPlant.drawVariation = RandRangeInt(2, 12);
		aCounter = static_cast<uint32_t>(Today(app));
		return;
	}
	default: break;
	}
	aCounter = 1;
	if (theStoreItem == STORE_ITEM_FIRST_AID_WALL_NUT)
		SetBubbleText(3400, kTalkUpdates, false);
	else if (IsStorePlant(theStoreItem))
	{
		// Checked once the counter is set, so the plant just bought can complete the set; the
		// first missing seed type ends the method without achievement or remark.
		for (int aSeed = GATLING_PEA; aSeed <= IMITATER; aSeed++)
			if (!app->HasSeedType(static_cast<SeedType>(aSeed)))
				return;
		ReportAchievement::GiveAchievement(app, ACHIEVEMENT_MORTICULTURALIST, true);
		SetBubbleText(4000, kTalkUpdates, false);
	}
}
