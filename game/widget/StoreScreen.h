// The store: Revid Zuzo's car with the items a player can buy, opened as the game's dialog 4
// and run modally by its caller.
// NOTE: least form. Still missing: the item pages, prices, Revid Zuzo's talk, the buy dialogs
// and drawing; for now the store closes itself at its first update, so a modal wait on it ends
// at once. Of the prices only the seed-slot upgrade's is known.
#pragma once
#include "framework/Dialog.h"

#include <cstdint>

class NewVoveButton;
class VoveApp;

// The store's catalogue; the value also indexes the profile's purchase counters.
enum StoreItem : int32_t
{
	STORE_ITEM_NONE = -1,
	// NOTE: the zen garden's goods only, until the store's whole catalogue is typed here.
	STORE_ITEM_GOLD_WATERING_CAN = 13,
	STORE_ITEM_FERTILIZER = 14,
	STORE_ITEM_BUG_SPRAY = 15,
	STORE_ITEM_MUSHROOM_GARDEN = 18,
	STORE_ITEM_WHEELBARROW = 19,
	STORE_ITEM_STINKY = 20,
	STORE_ITEM_SEED_SLOT = 21,
	STORE_ITEM_AQUARIUM_GARDEN = 25,
	STORE_ITEM_TREE_OF_WISDOM = 27,
	STORE_ITEM_TREE_FOOD = 28,
};

// The store's pages; the value is the page number.
// NOTE: least form: only the page the tree of wisdom opens is named yet.
enum StorePages : int32_t
{
	STORE_PAGE_SLOT_UPGRADES = 0,
	STORE_PAGE_GARDEN_EXTRAS = 3,
};

// What an opener learns of a store that may be deleted inside its modal wait.
struct StoreOutcome
{
	bool deleted = false;
	bool goToTree = false;
};

class StoreScreen : public Vorla::Dialog
{
public:
	VoveApp* app = nullptr;
	// The player chose to visit the tree of wisdom after buying it; read by the openers.
	bool goToTree = false;
	// The line of Revid Zuzo's introduction the store opens with; -1 none.
	// NOTE: least form; the introduction itself is not played yet.
	int pendingDialogue = -1;
	// The leave button (id 100), owned; its openers relabel it.
	// NOTE: least form: made and labelled, not yet placed among the store's children or drawn.
	NewVoveButton* mainMenuButton = nullptr;
	// The page shown; its openers choose it.
	// NOTE: least form: recorded only, the pages are not drawn yet.
	StorePages page = STORE_PAGE_SLOT_UPGRADES;
	// Not owned; when set, the destructor leaves goToTree and its own end there.
	StoreOutcome* outcome = nullptr;

	explicit StoreScreen(VoveApp* theApp);
	~StoreScreen() override;
	StoreScreen(const StoreScreen&) = delete;
	StoreScreen& operator=(const StoreScreen&) = delete;

	// Prepares an introduction starting at theLine.
	void SetupForIntro(int theLine);

	void Update() override;

	// The price in coin units (shown ten times larger); 0 for the items not priced yet.
	static int GetItemCost(StoreItem theStoreItem);
};
