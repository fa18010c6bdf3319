// The dialog in its plainest form: its identity, modality and result, and the forwarding of
// its two buttons to the dialog listener.
#include "framework/Dialog.h"

#include "framework/VorlaAppBase.h"

namespace Vorla
{

Dialog::Dialog(Image* theComponentImage, Image*, int theId, bool isModal, const std::string& theDialogHeader,
	const std::string& theDialogLines, const std::string& theDialogFooter, int theButtonMode) :
	mDialogListener(gVorlaAppBase),
	mComponentImage(theComponentImage),
	mHeader(theDialogHeader),
	mFooter(theDialogFooter),
	mLines(theDialogLines),
	mButtonMode(theButtonMode),
	mId(theId),
	mModal(isModal)
{
	mHasAlpha = true;
	mHasTransparencies = true;
	mPriority = 1;
}

Dialog::~Dialog()
{
}

int Dialog::GetPreferredHeight(int)
{
	return 0;
}

bool Dialog::IsModal()
{
	return mModal;
}

void Dialog::ButtonPress(int theId)
{
	if ((theId == DIALOG_BUTTON_YES || theId == DIALOG_BUTTON_NO) && mDialogListener != nullptr)
		mDialogListener->DialogButtonPress(mId, theId);
}

void Dialog::ButtonDepress(int theId)
{
	if (theId != DIALOG_BUTTON_YES && theId != DIALOG_BUTTON_NO)
		return;
	mResult = theId;
	if (mDialogListener != nullptr)
		mDialogListener->DialogButtonDepress(mId, theId);
}

void Dialog::ButtonDownTick(int)
{
}

void Dialog::ButtonMouseEnter(int)
{
}

void Dialog::ButtonMouseLeave(int)
{
}

void Dialog::ButtonMouseMove(int, int, int)
{
}

} // namespace Vorla
