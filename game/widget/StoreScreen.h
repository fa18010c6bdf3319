// The store: Revid Zuzo's car with the items a player can buy, opened as the game's dialog 4
// and run modally by its caller. StoreItems.cpp holds the catalogue, its rules and the
// purchase; StoreScreen.cpp the screen: pages, hatchback, hover and click, his lines, the gift
// coin and drawing.
#pragma once
#include "effects/DataArray.h"
#include "framework/Dialog.h"
#include "game/Coin.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"

#include <cstdint>

class NewVoveButton;
class StoreScreen;
class VoveApp;

// The store's pages; the value is the page number.
enum StorePages : int32_t
{
	STORE_PAGE_VOVE_GEAR = 0,
	STORE_PAGE_PLANT_UPGRADES = 1,
	STORE_PAGE_GARDEN_CARE = 2,
	STORE_PAGE_GARDEN_EXTRAS = 3,
	// NOTE: the earlier name of page 0, still used by the openers' code.
	STORE_PAGE_SLOT_UPGRADES = STORE_PAGE_VOVE_GEAR,
};

constexpr int MAX_PAGES = 4;
constexpr int MAX_PAGE_SPOTS = 8;

// Which item stands in each slot of each page: slots 0..3 the top row, 4..7 the bottom row.
inline constexpr StoreItem gStoreItemSpots[MAX_PAGES][MAX_PAGE_SPOTS] = {
	{ STORE_ITEM_SEED_SLOT, STORE_ITEM_POOL_CLEANER, STORE_ITEM_RAKE, STORE_ITEM_ROOF_CLEANER, STORE_ITEM_GATLING_PEA,
		STORE_ITEM_TWIN_SUNFLOWER, STORE_ITEM_GLOOM_SHROOM, STORE_ITEM_CATTAIL },
	{ STORE_ITEM_SPIKEROCK, STORE_ITEM_GOLD_MAGNET, STORE_ITEM_WINTER_MELON, STORE_ITEM_COB_CANNON, STORE_ITEM_IMITATER,
		STORE_ITEM_FIRST_AID_WALL_NUT, STORE_ITEM_NONE, STORE_ITEM_NONE },
	{ STORE_ITEM_MARIGOLD_1, STORE_ITEM_MARIGOLD_2, STORE_ITEM_MARIGOLD_3, STORE_ITEM_GOLD_WATERING_CAN,
		STORE_ITEM_FERTILIZER, STORE_ITEM_BUG_SPRAY, STORE_ITEM_PHONOGRAPH, STORE_ITEM_GARDENING_GLOVE },
	{ STORE_ITEM_MUSHROOM_GARDEN, STORE_ITEM_AQUARIUM_GARDEN, STORE_ITEM_WHEELBARROW, STORE_ITEM_STINKY,
		STORE_ITEM_TREE_OF_WISDOM, STORE_ITEM_TREE_FOOD, STORE_ITEM_NONE, STORE_ITEM_NONE },
};

// Button ids of the store; only the store interprets them.
enum StoreButtonId : int32_t
{
	STORE_BUTTON_MAIN_MENU = 100,
	STORE_BUTTON_PREV = 101,
	STORE_BUTTON_NEXT = 102,
};

// What an opener learns of a store that may be deleted inside its modal wait.
struct StoreOutcome
{
	bool deleted = false;
	bool goToTree = false;
};

// A window-sized layer above the store's buttons that draws the gift coins.
class StoreScreenOverlay : public Vorla::Widget
{
public:
	StoreScreen* store;

	explicit StoreScreenOverlay(StoreScreen* theStore);
	void Draw(Vorla::Graphics* g) override;
};

class StoreScreen : public Vorla::Dialog
{
public:
	VoveApp* app = nullptr;
	// The leave button (id 100); its openers relabel it.
	NewVoveButton* mainMenuButton = nullptr;
	NewVoveButton* prevButton = nullptr;
	NewVoveButton* nextButton = nullptr;
	StoreScreenOverlay* overlay = nullptr;
	// Updates since Revid Zuzo started to walk in.
	int32_t storeTimer = 0;
	// Updates left before the current line ends by itself.
	int32_t bubbleTimer = 0;
	// The current line waits for a click (an introduction).
	bool bubbleClick = false;
	int32_t idleTimer = 200;
	int32_t lastAmbientLine = -1;
	// The page shown; its openers choose it.
	StorePages page = STORE_PAGE_VOVE_GEAR;
	StoreItem hoveredItem = STORE_ITEM_NONE;
	// Updates left of a hatchback close-and-open.
	int32_t pageTurnTimer = 0;
	bool hatchbackOpen = true;
	int32_t shakeX = 0;
	int32_t shakeY = 0;
	// The introduction line to start; -1 none.
	int32_t pendingDialogue = -1;
	// A purchase dialog of the store is being waited for.
	bool busy = false;
	// The marigold drawn in the marigold slots and given away by their sale.
	PottedPlant storePottedPlant;
	// Revid Zuzo's gift coin lives here.
	DataArray<Coin> coins;
	bool drawnOnce = false;
	int32_t constructionCounter = 0;
	// The player chose to visit the tree of wisdom after buying it; read by the openers.
	bool goToTree = false;
	// Not owned; when set, the destructor leaves goToTree and its own end there.
	StoreOutcome* outcome = nullptr;

	explicit StoreScreen(VoveApp* theApp);
	~StoreScreen() override;
	StoreScreen(const StoreScreen&) = delete;
	StoreScreen& operator=(const StoreScreen&) = delete;

	// ---- the screen (StoreScreen.cpp) ----
	// Prepares an introduction starting at theLine: car closed, buttons off.
	void SetupForIntro(int theLine);
	void SetBubbleText(int theLine, int theTime, bool theClick);
	bool CanInteractWithButtons();
	void EnableButtons(bool theEnable);
	void AdvanceCrazyZuzoDialog();
	// The heavy loading, after the first frame: Revid Zuzo walks in.
	void StorePreload();
	void UpdateMouse();
	void DrawItem(Vorla::Graphics* g, int theSlot, StoreItem theItem);
	void DrawItemIcon(Vorla::Graphics* g, int theSlot, StoreItem theItem, bool theHighlight);
	void DrawOverlay(Vorla::Graphics* g) override;
	using Vorla::Dialog::DrawOverlay;
	static void GetStorePosition(int theSlot, int& theX, int& theY);

	void Update() override;
	void Draw(Vorla::Graphics* g) override;
	void MouseDown(int x, int y, int theClickCount) override;
	using Vorla::Dialog::MouseDown;
	void KeyDown(Vorla::KeyCode theKey) override;
	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;

	// ---- the catalogue, its rules and the purchase (StoreItems.cpp) ----
	// The price in coin units (shown ten times larger); 0 outside 0..29.
	static int GetItemCost(StoreItem theStoreItem);
	bool CanAffordItem(StoreItem theStoreItem);
	bool IsItemSoldOut(StoreItem theStoreItem);
	bool IsItemUnavailable(StoreItem theStoreItem);
	bool IsComingSoon(StoreItem theStoreItem);
	static bool IsPottedPlant(StoreItem theStoreItem);
	bool IsPageShown(StorePages thePage);
	StoreItem GetStoreItemType(int theSlot);
	void PurchaseItem(StoreItem theStoreItem);

private:
	// ---- Pieces of the purchase (StoreItems.cpp) ----
	// The item's effect on the profile, step 5 of a purchase.
	void ApplyPurchase(StoreItem theStoreItem);
	// Shows a box of the store and waits for it with busy set; the box's answer.
	int StoreMessageBox(int theDialogId, const std::string& theHeader, const std::string& theLines,
		const char* theButton1, const char* theButton2, int theButtonMode);

	// ---- Pieces of the screen's update (StoreScreen.cpp) ----
	// The page turn's step of Update.
	void UpdatePageTurn();
	// The talk step of Update: pending lines, timed lines and idle remarks.
	void UpdateTalk();
	void PickIdleRemark();
	void GiveGift();
	void OpenHatchback();
	void ApplyShake(int theSign);
};

// Runs theStore's modal wait to its end. The store may be deleted inside the wait (its own buttons
// close it at the end of a step), so what the opener learns comes back through an outcome record,
// filled by the destructor or read here while the store still lives; nothing of the store is
// touched once it has gone.
StoreOutcome WaitForStoreOutcome(StoreScreen* theStore);
