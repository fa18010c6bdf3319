// The toolkit's framed message window: a widget with a header, body lines, a footer and up to
// two buttons (ids 1000 and 1001) whose presses it reports to its dialog listener, the
// application. It stores which button answered it.
#pragma once
#include "framework/ButtonListener.h"
#include "framework/Widget.h"

#include <climits>
#include <string>

namespace Vorla
{

class DialogButton;
class DialogListener;
class Image;

enum
{
	DIALOG_MODE_NONE = 0,
	DIALOG_MODE_YES_NO = 1,
	DIALOG_MODE_OK_CANCEL = 2,
	DIALOG_MODE_FOOTER = 3
};

enum
{
	DIALOG_BUTTON_YES = 1000,
	DIALOG_BUTTON_NO = 1001,
	DIALOG_BUTTON_OK = 1000,
	DIALOG_BUTTON_CANCEL = 1001
};

class Dialog : public Widget, public ButtonListener
{
public:
	DialogListener* mDialogListener;
	Image* mComponentImage;
	DialogButton* mYesButton = nullptr;
	DialogButton* mNoButton = nullptr;
	std::string mHeader;
	std::string mFooter;
	std::string mLines;
	int32_t mButtonMode;
	int32_t mId;
	bool mModal;
	// INT_MAX until a button answers; 0 when the application closed it unanswered.
	int32_t mResult = INT_MAX;

	Dialog(Image* theComponentImage, Image* theButtonComponentImage, int theId, bool isModal,
		const std::string& theDialogHeader, const std::string& theDialogLines,
		const std::string& theDialogFooter, int theButtonMode);
	~Dialog() override;

	// NOTE: the virtual operations keep the dialog's slot order.
	virtual int GetPreferredHeight(int theWidth);
	virtual bool IsModal();

	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;
	void ButtonDownTick(int theId) override;
	void ButtonMouseEnter(int theId) override;
	void ButtonMouseLeave(int theId) override;
	void ButtonMouseMove(int theId, int theX, int theY) override;
};

} // namespace Vorla
