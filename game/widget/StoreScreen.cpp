// The store's least form: a dialog of id 4 without controls that answers its own modal wait,
// and the price of the seed-slot upgrade.
#include "game/widget/StoreScreen.h"

#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"
#include "game/system/PlayerInfo.h"

#include <climits>

StoreScreen::StoreScreen(VoveApp* theApp) :
	Vorla::Dialog(nullptr, nullptr, VOVE_DIALOG_STORE, true, "", "", "", 0), app(theApp)
{
	mainMenuButton = MakeNewButton(100, this, "[STORE_MAIN_MENU_BUTTON]", Vorla::FONT_HOUSEOFTERROR20,
		Vorla::IMAGE_STORE_MAINMENUBUTTON, Vorla::IMAGE_STORE_MAINMENUBUTTONHIGHLIGHT,
		Vorla::IMAGE_STORE_MAINMENUBUTTONDOWN);
}

StoreScreen::~StoreScreen()
{
	if (outcome != nullptr)
	{
		outcome->deleted = true;
		outcome->goToTree = goToTree;
	}
	delete mainMenuButton;
}

void StoreScreen::Update()
{
	Vorla::Dialog::Update();
	// NOTE: 0 is what a dialog closed unanswered reports.
	if (mResult == INT_MAX)
		mResult = 0;
}

void StoreScreen::SetupForIntro(int theLine)
{
	pendingDialogue = theLine;
}

int StoreScreen::GetItemCost(StoreItem theStoreItem)
{
	if (theStoreItem != STORE_ITEM_SEED_SLOT)
		return 0;
	const PlayerInfo* aPlayer = gVoveApp != nullptr ? gVoveApp->playerInfo : nullptr;
	const uint32_t aBought = aPlayer != nullptr ? aPlayer->purchases[STORE_ITEM_SEED_SLOT] : 0;
	static constexpr int kSlotPrices[] = { 75, 500, 2000, 8000 };
	return kSlotPrices[aBought < 3 ? aBought : 3];
}
