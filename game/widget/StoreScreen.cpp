// The store's least form: a dialog of id 4 without controls that answers its own modal wait.
#include "game/widget/StoreScreen.h"

#include "game/VoveApp.h"

#include <climits>

StoreScreen::StoreScreen(VoveApp* theApp) :
	Vorla::Dialog(nullptr, nullptr, VOVE_DIALOG_STORE, true, "", "", "", 0), app(theApp)
{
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
