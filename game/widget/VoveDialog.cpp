// The game's dialog frame.
// NOTE: least form for now: the dialog base with the game's reanimation widget, no frame.
#include "game/widget/VoveDialog.h"

#include "game/VoveApp.h"
#include "game/widget/GameButton.h"
#include "game/widget/ReanimationWidget.h"

VoveDialog::VoveDialog(VoveApp* theApp, int theId, bool isModal, const std::string& theDialogHeader,
	const std::string& theDialogLines, const std::string& theDialogFooter, int) :
	Vorla::Dialog(nullptr, nullptr, theId, isModal, theDialogHeader, theDialogLines, theDialogFooter, 0),
	app(theApp), reanimation(new ReanimationWidget())
{
	reanimation->dialog = this;
}

VoveDialog::~VoveDialog()
{
	delete reanimation;
	delete firstButton;
	delete secondButton;
}

void VoveDialog::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Dialog::AddedToManager(theWidgetManager);
}

void VoveDialog::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Dialog::RemovedFromManager(theWidgetManager);
}

void VoveDialog::Update()
{
	Vorla::Dialog::Update();
}

void VoveDialog::Draw(Vorla::Graphics*)
{
}

void VoveDialog::Resize(int theX, int theY, int theWidth, int theHeight)
{
	Vorla::Dialog::Resize(theX, theY, theWidth, theHeight);
}

void VoveDialog::KeyDown(Vorla::KeyCode theKey)
{
	Vorla::Dialog::KeyDown(theKey);
}

void VoveDialog::ButtonPress(int)
{
}

void VoveDialog::ButtonDepress(int theId)
{
	Vorla::Dialog::ButtonDepress(theId);
}

void VoveDialog::SetButtonDelay(int theDelay)
{
	buttonDelay = theDelay;
}

void VoveDialog::CheckboxChecked()
{
}

void VoveDialog::CalcSize(int, int)
{
}

int VoveDialog::GetLeft()
{
	return mBackgroundInsets.mLeft + mContentInsets.mLeft;
}

int VoveDialog::GetWidth()
{
	return mWidth - mContentInsets.mLeft - mContentInsets.mRight - mBackgroundInsets.mLeft - mBackgroundInsets.mRight;
}

int VoveDialog::GetTop()
{
	return mContentInsets.mTop + mBackgroundInsets.mTop + 99;
}
