// The store screen: construction with its buttons and overlay, the walk-in and the deferred
// loading, the page turn that closes, shakes and reopens the hatchback, hover and click on the
// item slots, Revid Zuzo's lines (descriptions, idle remarks, introductions with his gift) and
// the drawing of the car, the items, the money and the page line.
#include "game/widget/StoreScreen.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvResourceManager.h"
#include "effects/TarvStringFile.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Music.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"
#include "game/widget/GameButton.h"

#include <algorithm>

namespace
{

constexpr int kCoinPoolSize = 1024;
// Items react only from this value of storeTimer on, shortly after the sign has finished sliding
// in at 110.
constexpr int kItemsFromTimer = 120;
constexpr int kPageTurnUpdates = 50;
// Longer than a page turn: the car shakes for 114 updates, timer values 149 down to 36, against 14
// in a page turn that starts at 50.
constexpr int kOpeningUpdates = 150;
// The car shakes while the decreasing page-turn timer is above this.
constexpr int kShakeUntil = 35;
// Set again on every update while the mouse stays on an item, so the description lingers this long
// after the mouse has left.
constexpr int kHoverLineUpdates = 100;
constexpr int kIdleLineUpdates = 800;
constexpr int kAfterIntroUpdates = 500;
// Both edges count as inside in the hit tests, so a slot's box covers 50 by 87 pixels.
constexpr int kSlotBoxWidth = 49;
constexpr int kSlotBoxHeight = 86;
constexpr int kDrawModeNormal = 0;
constexpr int kDrawModeAdditive = 1;

// Revid Zuzo's description of each item; -1 for the two that stand in no slot.
constexpr int kHoverLines[NUM_STORE_ITEMS] = {
	2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, -1, // 0..9
	2010, 2010, 2010, 2019, 2020, 2022, 2021, 2023, 2032, 2024, // 10..19
	2025, 2011, 2026, 2027, 2028, 2029, -1, 2030, 2031, 2033, // 20..29
};

// Where an item's icon sits against its slot; the items drawn otherwise have no row.
struct IconRow
{
	StoreItem item;
	// The address of the global image pointer, followed only when drawing: the table exists before
	// the constructor loads the store's images, so the pointers themselves could still be null.
	Vorla::Image** image;
	int dx;
	int dy;
};

// Searched by DrawItemIcon. An item with neither a row here nor a drawing branch of its own shows
// no icon, so a new item needs one of the two.
const IconRow kIconRows[] = {
	{ STORE_ITEM_IMITATER, &Vorla::IMAGE_IMITATERSEED, 0, 0 },
	{ STORE_ITEM_GOLD_WATERING_CAN, &Vorla::IMAGE_WATERINGCANGOLD, -14, -4 },
	{ STORE_ITEM_FERTILIZER, &Vorla::IMAGE_FERTILIZER, -11, -2 },
	{ STORE_ITEM_BUG_SPRAY, &Vorla::IMAGE_BUG_SPRAY, -12, 3 },
	{ STORE_ITEM_PHONOGRAPH, &Vorla::IMAGE_PHONOGRAPH, -12, 3 },
	{ STORE_ITEM_GARDENING_GLOVE, &Vorla::IMAGE_ZEN_GARDENGLOVE, -12, 3 },
	{ STORE_ITEM_MUSHROOM_GARDEN, &Vorla::IMAGE_STORE_MUSHROOMGARDENICON, -8, 2 },
	{ STORE_ITEM_WHEELBARROW, &Vorla::IMAGE_ZEN_WHEELBARROW, -12, 3 },
	{ STORE_ITEM_STINKY, &Vorla::IMAGE_REANIM_STINKY_TURN3, -24, 14 },
	{ STORE_ITEM_SEED_SLOT, &Vorla::IMAGE_STORE_PACKETUPGRADE, -7, 7 },
	{ STORE_ITEM_POOL_CLEANER, &Vorla::IMAGE_ICON_POOLCLEANER, 1, 7 },
	{ STORE_ITEM_ROOF_CLEANER, &Vorla::IMAGE_ICON_ROOFCLEANER, 0, 28 },
	{ STORE_ITEM_RAKE, &Vorla::IMAGE_ICON_RAKE, -5, 10 },
	{ STORE_ITEM_AQUARIUM_GARDEN, &Vorla::IMAGE_STORE_AQUARIUMGARDENICON, -8, 2 },
	{ STORE_ITEM_TREE_OF_WISDOM, &Vorla::IMAGE_STORE_TREEOFWISDOMICON, -8, 2 },
	{ STORE_ITEM_TREE_FOOD, &Vorla::IMAGE_TREEFOOD, -8, -2 },
	{ STORE_ITEM_FIRST_AID_WALL_NUT, &Vorla::IMAGE_STORE_FIRSTAIDWALLNUTICON, -1, 13 },
};

// A store button at (x, y), sized to its picture.
void Place(NewVoveButton* theButton, int x, int y)
{
	// Without a picture the button keeps the size it already has.
	Vorla::Image* anImage = theButton->mButtonImage;
	theButton->Resize(x, y, anImage != nullptr ? anImage->mWidth : theButton->mWidth,
		anImage != nullptr ? anImage->mHeight : theButton->mHeight);
}

NewVoveButton* MakePageButton(StoreScreen* theStore, int theId, Vorla::Image* theImage, Vorla::Image* theOver, int x)
{
	// The highlight picture serves for both the hovered and the pressed state.
	NewVoveButton* aButton = MakeNewButton(theId, theStore, "", nullptr, theImage, theOver, theOver);
	aButton->SetColor(0, kPageButtonLabel);
	aButton->SetColor(1, kPageButtonHoverLabel);
	Place(aButton, x, 402);
	return aButton;
}

} // namespace

// A full-size child added after the buttons, so that the coins are drawn above them; the store's
// own Draw would put them underneath.
StoreScreenOverlay::StoreScreenOverlay(StoreScreen* theStore) : store(theStore)
{
	Resize(0, 0, kTarvScreenWidth, kTarvScreenHeight);
	// It covers the whole screen, so without this it would take the clicks meant for the store and
	// its buttons.
	mMouseVisible = false;
}

void StoreScreenOverlay::Draw(Vorla::Graphics* g)
{
	store->DrawOverlay(g);
}

// Builds the dialog and its buttons but leaves the animations and plant resources to StorePreload,
// which Update runs later.
StoreScreen::StoreScreen(VoveApp* theApp) :
	Vorla::Dialog(nullptr, nullptr, VOVE_DIALOG_STORE, true, theApp->GetString("STORE", "Store"), "", "",
		Vorla::DIALOG_MODE_NONE),
	app(theApp)
{
	coins.DataArrayInitialize(kCoinPoolSize, "coins");
	mTrackedResourceGroups.push_back("DelayLoad_Store");
	// Must come before the buttons are made, since they are given the store's images and sized to
	// them.
	TarvLoadResources("DelayLoad_Store");
	Resize(0, 0, kTarvScreenWidth, kTarvScreenHeight);
	storePottedPlant.InitializePottedPlant(MARIGOLD);
	storePottedPlant.drawVariation = RandRangeInt(2, 12);

	mainMenuButton = MakeNewButton(STORE_BUTTON_MAIN_MENU, this, "[STORE_MAIN_MENU_BUTTON]",
		Vorla::FONT_HOUSEOFTERROR20, Vorla::IMAGE_STORE_MAINMENUBUTTON, Vorla::IMAGE_STORE_MAINMENUBUTTONHIGHLIGHT,
		Vorla::IMAGE_STORE_MAINMENUBUTTONDOWN);
	mainMenuButton->SetColor(0, Vorla::Color(98, 153, 235, 255));
	mainMenuButton->SetColor(1, Vorla::Color(167, 192, 235, 255));
	Place(mainMenuButton, 366, 512);
	mainMenuButton->mTextOffsetX = -7;
	mainMenuButton->mTextOffsetY = 1;
	mainMenuButton->textDownOffsetX = 2;
	mainMenuButton->textDownOffsetY = 1;
	prevButton = MakePageButton(this, STORE_BUTTON_PREV, Vorla::IMAGE_STORE_PREVBUTTON,
		Vorla::IMAGE_STORE_PREVBUTTONHIGHLIGHT, 252);
	nextButton = MakePageButton(this, STORE_BUTTON_NEXT, Vorla::IMAGE_STORE_NEXTBUTTON,
		Vorla::IMAGE_STORE_NEXTBUTTONHIGHLIGHT, 596);
	overlay = new StoreScreenOverlay(this);

	// Below level 42 only the first page is shown, so there is nothing to turn to. EnableButtons
	// uses the same limit and will not switch these two on later in that state.
	const PlayerInfo* aPlayer = app->playerInfo;
	if (!app->HasFinishedAdventure() && (aPlayer == nullptr || aPlayer->level < 42))
	{
		prevButton->mDisabledImage = Vorla::IMAGE_STORE_PREVBUTTONDISABLED;
		nextButton->mDisabledImage = Vorla::IMAGE_STORE_NEXTBUTTONDISABLED;
		prevButton->SetDisabled(true);
		nextButton->SetDisabled(true);
	}
	drawnOnce = false;
	// Starting point for the wait before preloading while a demo is recorded or played.
	constructionCounter = app->mUpdateCount;
	goToTree = false;
}

// Runs the store until it has a result and reports whether the player chose to visit the tree. The
// outcome lives on this stack frame and the store points to it, so the answer survives even if the
// store is deleted during the wait.
StoreOutcome WaitForStoreOutcome(StoreScreen* theStore)
{
	StoreOutcome anOutcome;
	theStore->outcome = &anOutcome;
	theStore->WaitForResult(true);
	// Only a store that still exists may be read here; a deleted one has already filled in the
	// outcome from its destructor.
	if (!anOutcome.deleted)
	{
		anOutcome.goToTree = theStore->goToTree;
		// Detached before returning, otherwise the destructor would later write into a local that
		// is gone.
		theStore->outcome = nullptr;
	}
	return anOutcome;
}

StoreScreen::~StoreScreen()
{
	// Still set only when the store is destroyed while WaitForStoreOutcome is waiting on it.
	if (outcome != nullptr)
	{
		outcome->deleted = true;
		outcome->goToTree = goToTree;
	}
	coins.DataArrayFreeAll();
	coins.DataArrayDispose();
	delete mainMenuButton;
	delete prevButton;
	delete nextButton;
	delete overlay;
}

// Top-left of a slot in the store's coordinates, shared by drawing, hover and click so that they
// agree. Slots 0 to 3 run from x 422 to 644 in the upper row; the lower row starts further left,
// slot 4 at 76 + 296 = 372.
void StoreScreen::GetStorePosition(int theSlot, int& theX, int& theY)
{
	if (theSlot < 4)
	{
		theX = 422 + 74 * theSlot;
		theY = 206;
		return;
	}
	theX = 76 + 74 * theSlot;
	theY = 310;
}

void StoreScreen::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Dialog::AddedToManager(theWidgetManager);
	AddWidget(mainMenuButton);
	AddWidget(prevButton);
	AddWidget(nextButton);
	// Added last to lie on top of the buttons.
	AddWidget(overlay);
}

void StoreScreen::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Dialog::RemovedFromManager(theWidgetManager);
	RemoveWidget(mainMenuButton);
	RemoveWidget(prevButton);
	RemoveWidget(nextButton);
	RemoveWidget(overlay);
	app->CrazyZuzoDie();
}

// Starts the store with the car closed and the buttons off. The line is only stored here;
// UpdateTalk speaks it once Revid Zuzo has walked in, and AdvanceCrazyZuzoDialog opens the car at
// the fitting line.
void StoreScreen::SetupForIntro(int theLine)
{
	pendingDialogue = theLine;
	hatchbackOpen = false;
	mainMenuButton->SetLabel(TarvStringTranslate("[STORE_NEXT_LEVEL_BUTTON]"));
	EnableButtons(false);
}

// With theClick true the line stays until the player advances it and the timer is not counted;
// otherwise it ends after theTime updates.
void StoreScreen::SetBubbleText(int theLine, int theTime, bool theClick)
{
	app->CrazyZuzoTalkIndex(theLine);
	bubbleTimer = theTime;
	bubbleClick = theClick;
}

// True only when the opening animation is over, no line waits for a click, no page is turning and
// no message box is up.
bool StoreScreen::CanInteractWithButtons()
{
	return storeTimer >= kItemsFromTimer && !bubbleClick && pageTurnTimer <= 0 && !busy;
}

// Switching off affects all three buttons, switching on does not: at level 30 the page buttons
// stay disabled and only the main menu button comes back.
void StoreScreen::EnableButtons(bool theEnable)
{
	const PlayerInfo* aPlayer = app->playerInfo;
	if (!theEnable || app->HasFinishedAdventure() || (aPlayer != nullptr && aPlayer->level > 41))
		for (NewVoveButton* aButton : { prevButton, nextButton })
		{
			aButton->mMouseVisible = theEnable;
			aButton->SetDisabled(!theEnable);
		}
	mainMenuButton->mMouseVisible = theEnable;
	mainMenuButton->SetDisabled(!theEnable);
}

// The flag changes at once, but Draw shows the car closed until the timer has run out, so the
// player sees it shake first and open afterwards. The end of the timer also enables the buttons.
void StoreScreen::OpenHatchback()
{
	hatchbackOpen = true;
	pageTurnTimer = kOpeningUpdates;
	app->PlaySample(Vorla::SOUND_HATCHBACK_OPEN);
}

void StoreScreen::GiveGift()
{
	if (PlayerInfo* aPlayer = app->playerInfo)
	{
		// Cleared and saved before the coin is made, so leaving the store early does not bring the
		// gift a second time.
		aPlayer->storeIntroPending = 0;
		app->WriteCurrentUserConfig();
	}
	app->PlaySample(Vorla::SOUND_DIAMOND);
	Coin* aCoin = coins.DataArrayAlloc();
	// The pool can be full; then no coin appears.
	if (aCoin == nullptr)
		return;
	// NOTE: a board under the store neither freezes this coin nor counts it.
	aCoin->app = app;
	aCoin->board = nullptr;
	aCoin->CoinInitialize(80, 520, COIN_DIAMOND, MOTION_FANNED);
	// Replaces the starting speed with a straight upward one, since y grows downwards.
	aCoin->velX = 0.0f;
	aCoin->velY = -5.0f;
}

// Moves a click-through talk on by one line, or ends it and returns to timed lines. Certain lines
// also open the car or hand over the gift.
void StoreScreen::AdvanceCrazyZuzoDialog()
{
	if (!bubbleClick)
		return;
	// Tested before the text advances, because the car is to open as this line is left; afterwards
	// the index would already name another line.
	if (app->crazyZuzoMessageIndex == 3100)
		OpenHatchback();
	if (app->AdvanceCrazyZuzoText())
	{
		bubbleClick = true;
		bubbleTimer = 0;
	}
	else
	{
		app->CrazyZuzoStopTalking();
		bubbleClick = false;
		bubbleTimer = kAfterIntroUpdates;
		// NOTE: a string table that ends an introduction before its opening line would leave
		// the car closed for good; it opens now instead.
		if (!hatchbackOpen && pageTurnTimer == 0)
			OpenHatchback();
		else if (pageTurnTimer == 0)
			EnableButtons(true);
	}
	// Read after the advance, so these actions happen as their line appears, not as it is left.
	switch (app->crazyZuzoMessageIndex)
	{
	case 303:
	case 606:
	case 2601: OpenHatchback(); break;
	case 603: GiveGift(); break;
	default: break;
	}
}

// The slow loading, held back until the store has been drawn once so that its picture is on screen
// meanwhile. It also starts Revid Zuzo's walk-in, whose phase then lets Update go on to the rest.
void StoreScreen::StorePreload()
{
	ReanimatorEnsureDefinitionLoaded(ReanimationType::CrazyZuzo, true);
	ReanimatorEnsureDefinitionLoaded(ReanimationType::ZenGarden_fertilizer, true);
	app->CrazyZuzoEnter();
	Plant::PreloadPlantResources(TWIN_SUNFLOWER);
	// The other upgrade plants are loaded ahead only after the adventure is finished.
	if (app->HasFinishedAdventure())
		for (int aSeed = GLOOM_SHROOM; aSeed <= IMITATER; aSeed++)
			Plant::PreloadPlantResources(static_cast<SeedType>(aSeed));
}

// Moves the buttons by the current shake, or back with -1. The offset is added to their present
// position, so the same values must be taken off before shakeX or shakeY changes, or the buttons
// would drift.
void StoreScreen::ApplyShake(int theSign)
{
	for (NewVoveButton* aButton : { mainMenuButton, prevButton, nextButton })
		aButton->Resize(aButton->mX + theSign * shakeX, aButton->mY + theSign * shakeY, aButton->mWidth,
			aButton->mHeight);
}

// Takes off the old shake, picks the new one and applies it. With shakeY at 2 a page button stands
// at 404, goes back to 402 and then gets its next offset; the last step leaves it at 402.
void StoreScreen::UpdatePageTurn()
{
	ApplyShake(-1);
	pageTurnTimer--;
	if (pageTurnTimer == 0)
	{
		EnableButtons(true);
		shakeX = 0;
		shakeY = 0;
	}
	else
	{
		shakeX = 0;
		// Shaking stops for the final 35 updates, so the car stands still before it is drawn open.
		shakeY = pageTurnTimer > kShakeUntil ? RandRangeInt(1, 3) : 0;
	}
	ApplyShake(1);
}

void StoreScreen::PickIdleRemark()
{
	TarvWeightedArray aLines[] = {
		{ 2015, 100 },
		{ 2016, 100 },
		{ 2017, 100 },
		{ 2018, app->HasFinishedAdventure() ? 20 : 0 },
	};
	for (TarvWeightedArray& aRow : aLines)
		if (aRow.item == lastAmbientLine)
			aRow.weight = 0;
	const int aLine = static_cast<int>(TarvPickFromWeightedArray(aLines, 4));
	lastAmbientLine = aLine;
	SetBubbleText(aLine, kIdleLineUpdates, false);
	// Counted down only while no line is up, so this is the pause after the remark and not the
	// distance between two starts.
	idleTimer = RandRangeInt(500, 1000);
}

// One step of the talk, by priority: a stored introduction starts first, a line waiting for a
// click blocks everything else, a timed line counts down, and only in silence does the idle timer
// run.
void StoreScreen::UpdateTalk()
{
	if (pendingDialogue != -1)
	{
		app->CrazyZuzoTalkIndex(pendingDialogue);
		bubbleClick = true;
		bubbleTimer = 0;
		pendingDialogue = -1;
	}
	else if (bubbleClick)
		return;
	else if (bubbleTimer > 0)
	{
		bubbleTimer--;
		if (bubbleTimer > 0)
			return;
		TarvFoley* aFoley = app->foley;
		const bool aSpeaking = aFoley != nullptr &&
			(aFoley->IsFoleyPlaying(FOLEY_CRAZYZUZOSHORT) || aFoley->IsFoleyPlaying(FOLEY_CRAZYZUZOLONG) ||
				aFoley->IsFoleyPlaying(FOLEY_CRAZYZUZOEXTRALONG));
		// The voice is still playing, so the bubble is held and tested again on the next update;
		// the text does not vanish in mid-speech.
		if (aSpeaking)
			bubbleTimer = 1;
		else
			app->CrazyZuzoStopTalking();
	}
	else
	{
		idleTimer--;
		if (idleTimer <= 0)
			PickIdleRemark();
	}
}

// Music, Revid Zuzo and the coins go on even under a message box; everything after the busy test
// stands still. Until he has entered, the method only waits for the moment to preload.
void StoreScreen::Update()
{
	if (app->music != nullptr)
		app->music->MakeSureMusicIsPlaying(MUSIC_TUNE_TITLE);
	app->UpdateCrazyZuzo();
	for (Coin& aCoin : coins)
		if (!aCoin.dead)
			aCoin.Update();
	if (busy)
		return;
	if (app->crazyZuzoPhase == ZUZO_PHASE_OFF)
	{
		const bool aDemo = app->mRecordingDemo || app->mPlayingDemo;
		// In a demo the wait goes by the update count, which does not depend on when frames are
		// drawn; otherwise the first finished Draw is the signal.
		if (aDemo ? app->mUpdateCount - constructionCounter > 1 : drawnOnce)
			StorePreload();
		return;
	}
	// Starts counting only after the preload, so loading time does not eat into the opening
	// animation.
	storeTimer++;
	if (app->crazyZuzoPhase != ZUZO_PHASE_ENTER)
	{
		// Talk pauses while the page turns, and the line's timer with it.
		if (pageTurnTimer > 0)
			UpdatePageTurn();
		else
			UpdateTalk();
	}
	UpdateMouse();
	Vorla::Dialog::Update();
	MarkDirty();
}

// Finds the item under the mouse anew on every update, has Revid Zuzo describe it and sets the
// cursor. DrawItem uses hoveredItem for the highlight.
void StoreScreen::UpdateMouse()
{
	hoveredItem = STORE_ITEM_NONE;
	if (!CanInteractWithButtons() || mWidgetManager == nullptr)
		return;
	// The manager's mouse position is in screen coordinates; the slots are relative to the store.
	const int aMouseX = mWidgetManager->mLastMouseX - mX;
	const int aMouseY = mWidgetManager->mLastMouseY - mY;
	bool aBuyable = false;
	for (int aSlot = 0; aSlot < MAX_PAGE_SPOTS; aSlot++)
	{
		const StoreItem anItem = GetStoreItemType(aSlot);
		if (anItem == STORE_ITEM_NONE || IsItemUnavailable(anItem))
			continue;
		int x, y;
		GetStorePosition(aSlot, x, y);
		if (aMouseX < x || aMouseX > x + kSlotBoxWidth || aMouseY < y || aMouseY > y + kSlotBoxHeight)
			continue;
		hoveredItem = anItem;
		int aLine = kHoverLines[anItem];
		// The description follows the number bought: 0 gives 2011, 1 gives 2012, 2 gives 2013, and
		// 3 or more stay at 2014.
		if (anItem == STORE_ITEM_SEED_SLOT)
			aLine = std::min(2011 + static_cast<int>(std::min<uint32_t>(app->playerInfo != nullptr ?
				app->playerInfo->purchases[STORE_ITEM_SEED_SLOT] : 0, 3)), 2014);
		// Only a change of line starts him talking; without the test he would begin the same line
		// again on every update.
		if (app->crazyZuzoMessageIndex != aLine)
		{
			app->CrazyZuzoTalkIndex(aLine);
			bubbleClick = false;
		}
		bubbleTimer = kHoverLineUpdates;
		// Sold-out and announced items are still described, but do not get the hand cursor.
		aBuyable = !IsItemSoldOut(anItem) && !IsComingSoon(anItem);
		break;
	}
	const bool anOverButton = mainMenuButton->mIsOver || prevButton->mIsOver || nextButton->mIsOver;
	app->SetCursor(aBuyable || anOverButton ? Vorla::CURSOR_HAND : Vorla::CURSOR_POINTER);
}

// While a line waits for a click, a press anywhere on the store advances it and buys nothing.
// Otherwise the first slot holding the point decides, and an item that is sold out, hidden or only
// announced ignores the press.
void StoreScreen::MouseDown(int x, int y, int)
{
	if (bubbleClick)
	{
		AdvanceCrazyZuzoDialog();
		return;
	}
	if (!CanInteractWithButtons())
		return;
	for (int aSlot = 0; aSlot < MAX_PAGE_SPOTS; aSlot++)
	{
		const StoreItem anItem = GetStoreItemType(aSlot);
		if (anItem == STORE_ITEM_NONE)
			continue;
		int aSlotX, aSlotY;
		GetStorePosition(aSlot, aSlotX, aSlotY);
		if (x < aSlotX || x > aSlotX + kSlotBoxWidth || y < aSlotY || y > aSlotY + kSlotBoxHeight)
			continue;
		if (!IsItemSoldOut(anItem) && !IsItemUnavailable(anItem) && !IsComingSoon(anItem))
			PurchaseItem(anItem);
		return;
	}
}

void StoreScreen::KeyDown(Vorla::KeyCode theKey)
{
	if (theKey == Vorla::KEYCODE_ESCAPE)
		ButtonDepress(STORE_BUTTON_MAIN_MENU);
	else if ((theKey == Vorla::KEYCODE_SPACE || theKey == Vorla::KEYCODE_RETURN) && bubbleClick)
		AdvanceCrazyZuzoDialog();
	else
		Vorla::Dialog::KeyDown(theKey);
}

void StoreScreen::ButtonPress(int theId)
{
	// The page buttons have no click sound because ButtonDepress plays the hatchback for them.
	if (theId != STORE_BUTTON_PREV && theId != STORE_BUTTON_NEXT)
		app->PlaySample(Vorla::SOUND_BUTTONCLICK);
}

// The main menu button sets the result that ends the store's wait. A page button closes the car,
// starts the timer and changes the page at once; the new items stay out of sight until
// UpdatePageTurn has counted down.
void StoreScreen::ButtonDepress(int theId)
{
	if (theId == STORE_BUTTON_MAIN_MENU)
	{
		mResult = Vorla::DIALOG_BUTTON_YES;
		return;
	}
	if (theId != STORE_BUTTON_PREV && theId != STORE_BUTTON_NEXT)
	{
		Vorla::Dialog::ButtonDepress(theId);
		return;
	}
	pageTurnTimer = kPageTurnUpdates;
	app->PlaySample(Vorla::SOUND_HATCHBACK_CLOSE);
	bubbleTimer = 0;
	app->CrazyZuzoStopTalking();
	EnableButtons(false);
	// Going back is a step of MAX_PAGES - 1, so the sum never becomes negative: from page 0 it
	// wraps round to the last page.
	const int aStep = theId == STORE_BUTTON_PREV ? MAX_PAGES - 1 : 1;
	// Passes over pages the player may not see yet.
	do
		page = static_cast<StorePages>((page + aStep) % MAX_PAGES);
	while (!IsPageShown(page));
}

void StoreScreen::DrawOverlay(Vorla::Graphics* g)
{
	for (Coin& aCoin : coins)
		if (!aCoin.dead)
		{
			// Each coin in a frame of its own, as the board draws them.
			Vorla::Graphics aCoinG(*g);
			aCoin.Draw(&aCoinG);
		}
}

// Paints from back to front: background, car, sign, Revid Zuzo, items, money and page line.
// Buttons and coins are separate child widgets.
void StoreScreen::Draw(Vorla::Graphics* g)
{
	g->SetLinearBlend(true);
	// Tells Update that a picture is on screen and the preload may start.
	drawnOnce = true;
	const bool aNight = app->IsNight();
	DrawIfLoaded(g, aNight ? Vorla::IMAGE_STORE_BACKGROUNDNIGHT : Vorla::IMAGE_STORE_BACKGROUND, 0, 0);
	// The car counts as closed during the whole turn, which also keeps the items undrawn below.
	const bool aClosed = pageTurnTimer != 0 || !hatchbackOpen;
	DrawIfLoaded(g, aClosed ? Vorla::IMAGE_STORE_CARCLOSED : Vorla::IMAGE_STORE_CAR, 196 + shakeX, 138 + shakeY);
	if (aClosed)
	{
		if (aNight)
		{
			DrawIfLoaded(g, Vorla::IMAGE_STORE_CAR_NIGHT, 688 + shakeX, 193 + shakeY);
			DrawIfLoaded(g, Vorla::IMAGE_STORE_CARCLOSED_NIGHT, 337 + shakeX, 187 + shakeY);
		}
	}
	else
	{
		DrawIfLoaded(g, Vorla::IMAGE_STORE_HATCHBACKOPEN, 299 + shakeX, shakeY);
		if (aNight)
			DrawIfLoaded(g, Vorla::IMAGE_STORE_CAR_NIGHT, 688 + shakeX, 193 + shakeY);
	}
	// Slides down from y -150 to 0 while storeTimer goes from 50 to 110.
	DrawIfLoaded(g, Vorla::IMAGE_STORE_SIGN, 285, TarvAnimateCurve(50, 110, storeTimer, -150, 0, TarvCurves::EaseInOut));
	{
		// A copy of the graphics, so the translation does not carry over to what is drawn next.
		Vorla::Graphics aZuzoG(*g);
		aZuzoG.Translate(-42, 68);
		app->DrawCrazyZuzo(&aZuzoG);
	}
	if (!aClosed)
		for (int aSlot = 0; aSlot < MAX_PAGE_SPOTS; aSlot++)
		{
			const StoreItem anItem = GetStoreItemType(aSlot);
			if (anItem != STORE_ITEM_NONE)
				DrawItem(g, aSlot, anItem);
		}
	DrawIfLoaded(g, Vorla::IMAGE_COINBANK, 650, 559);
	if (Vorla::FONT_CONTINUUMBOLD14 != nullptr)
	{
		const std::string aMoney = app->GetMoneyString(app->playerInfo != nullptr ? app->playerInfo->coins : 0);
		g->SetFont(Vorla::FONT_CONTINUUMBOLD14);
		g->SetColor(Vorla::Color(180, 255, 90, 255));
		// The text's width is subtracted to align the amount on the right at x 766, however many
		// digits it has.
		g->DrawString(aMoney, 766 - Vorla::FONT_CONTINUUMBOLD14->StringWidth(aMoney), 583);
	}
	// The page line goes with the page buttons, so it is missing during a turn and as long as
	// there is only one page.
	if (!prevButton->mDisabled)
	{
		int aShown = 0;
		for (int aPage = 0; aPage < MAX_PAGES; aPage++)
			aShown += IsPageShown(static_cast<StorePages>(aPage)) ? 1 : 0;
		std::string aText = TarvReplaceNumberString(TarvStringTranslate("[STORE_PAGE]"), "{PAGE}", page + 1);
		aText = TarvReplaceNumberString(aText, "{NUM_PAGES}", aShown);
		TarvDrawString(g, aText, 470, 500, Vorla::FONT_ZARUDOZEVI12, Vorla::Color(80, 80, 80, 255),
			DrawStringJustification::Center);
	}
}

void StoreScreen::DrawItem(Vorla::Graphics* g, int theSlot, StoreItem theItem)
{
	if (IsItemUnavailable(theItem))
		return;
	int x, y;
	GetStorePosition(theSlot, x, y);
	DrawItemIcon(g, theSlot, theItem, false);
	DrawIfLoaded(g, Vorla::IMAGE_STORE_PRICETAG, x - 3, y + 70);
	TarvDrawString(g, app->GetMoneyString(GetItemCost(theItem)), x + 23, y + 85, Vorla::FONT_ZARUDOZEVI12,
		Vorla::Color::Black, DrawStringJustification::Center);
	// At most one of these applies: announced, sold out, or the highlight under the mouse. The
	// first two therefore suppress the highlight.
	if (IsComingSoon(theItem))
		TarvDrawStringWrapped(g, "[COMING_SOON]", Vorla::TRect<int>(x, y, 60, 70), Vorla::FONT_HOUSEOFTERROR16,
			Vorla::Color(255, 0, 0, 255), DrawStringJustification::CenterVerticalMiddle);
	else if (IsItemSoldOut(theItem))
		TarvDrawStringWrapped(g, "[SOLD_OUT]", Vorla::TRect<int>(x, y, 50, 70), Vorla::FONT_HOUSEOFTERROR16,
			Vorla::Color(255, 0, 0, 255), DrawStringJustification::CenterVerticalMiddle);
	else if (theItem == hoveredItem)
	{
		// Seed packets are brightened by a flash picture laid over them; other icons are drawn a
		// second time in additive mode.
		if (theItem >= STORE_ITEM_GATLING_PEA && theItem <= STORE_ITEM_IMITATER)
			DrawIfLoaded(g, Vorla::IMAGE_SEEDPACKETFLASH, x, y);
		else
			DrawItemIcon(g, theSlot, theItem, true);
	}
}

void StoreScreen::DrawItemIcon(Vorla::Graphics* g, int theSlot, StoreItem theItem, bool theHighlight)
{
	int x, y;
	GetStorePosition(theSlot, x, y);
	if (theHighlight)
	{
		g->SetDrawMode(kDrawModeAdditive);
		g->SetColorizeImages(true);
		// The alpha sets how strongly the second pass brightens the icon; the seed slot gets a
		// third of the usual strength.
		g->SetColor(Vorla::Color(255, 255, 255, theItem == STORE_ITEM_SEED_SLOT ? 32 : 96));
	}
	// The plant items follow the order of the seed types, so adding GATLING_PEA turns one into the
	// other. The Imitater is left out of this range and has its row in kIconRows.
	if (theItem >= STORE_ITEM_GATLING_PEA && theItem <= STORE_ITEM_COB_CANNON)
		DrawSeedPacket(g, static_cast<float>(x), static_cast<float>(y), static_cast<SeedType>(static_cast<int>(theItem) + GATLING_PEA),
			SEED_NONE, 0.0f, 255, false, false);
	else if (IsPottedPlant(theItem))
	{
		if (app->zenGarden != nullptr)
			app->zenGarden->DrawPottedPlantIcon(g, static_cast<float>(x), static_cast<float>(y), &storePottedPlant);
	}
	else
		for (const IconRow& aRow : kIconRows)
			if (aRow.item == theItem)
				DrawIfLoaded(g, *aRow.image, x + aRow.dx, y + aRow.dy);
	// Put back before the captions, which would otherwise be drawn additively, and so that later
	// drawing is not affected.
	g->SetDrawMode(kDrawModeNormal);
	g->SetColorizeImages(false);
	// Matches the 5 units that ApplyPurchase adds per pack.
	if (theItem == STORE_ITEM_FERTILIZER || theItem == STORE_ITEM_BUG_SPRAY)
		TarvDrawString(g, "x5", x + 56, y + 62, Vorla::FONT_HOUSEOFTERROR16, Vorla::Color::White,
			DrawStringJustification::Right);
	else if (theItem == STORE_ITEM_SEED_SLOT)
	{
		// Shows the number of slots the next purchase would give, not the present one.
		const uint32_t aBought = app->playerInfo != nullptr ? app->playerInfo->purchases[STORE_ITEM_SEED_SLOT] : 0;
		const std::string aText = TarvReplaceNumberString(TarvStringTranslate("[STORE_UPGRADE_SLOTS]"), "{SLOTS}",
			static_cast<int>(aBought) + kSeedSlotsWithFirstUpgrade);
		TarvDrawStringWrapped(g, aText, Vorla::TRect<int>(x, y + 6, 55, 70), Vorla::FONT_HOUSEOFTERROR16,
			Vorla::Color::White, DrawStringJustification::CenterVerticalMiddle);
	}
}
