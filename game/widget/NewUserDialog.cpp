// The name dialog of the profiles: its text field with the name rules, and its layout.
#include "game/widget/NewUserDialog.h"

#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"

#include <cctype>

namespace
{

// Both limits apply together: twelve characters fit only if they average about 18 pixels (220 /
// 12), so a name of wide letters ends sooner.
constexpr int kMaxNameChars = 12;
constexpr int kMaxNamePixels = 220;

} // namespace

NewUserDialog::NewUserDialog(VoveApp* theApp, bool isRename) :
	VoveDialog(theApp, isRename ? VOVE_DIALOG_RENAME_USER : VOVE_DIALOG_CREATE_USER, true,
		isRename ? theApp->GetString("RENAME_USER", "RENAME USER") : theApp->GetString("NEW_USER", "NEW USER"),
		theApp->GetString("PLEASE_ENTER_NAME", "Please enter your name:"), "[DIALOG_BUTTON_OK]",
		Vorla::DIALOG_MODE_OK_CANCEL)
{
	centerLines = false;
	// Resize and Draw use the field without a null check, so it has to exist before the dialog is
	// first sized or drawn.
	nameEditWidget = CreateEditWidget(0, this, this);
	nameEditWidget->mMaxChars = kMaxNameChars;
	nameEditWidget->AddWidthCheckFont(Vorla::FONT_ZARUDOZEVI16, kMaxNamePixels);
	CalcSize(110, 40);
}

NewUserDialog::~NewUserDialog()
{
	delete nameEditWidget;
}

void NewUserDialog::Resize(int theX, int theY, int theWidth, int theHeight)
{
	VoveDialog::Resize(theX, theY, theWidth, theHeight);
	// The field sits 12 pixels inside the content insets on each side, hence the 24, and is tied
	// to the bottom edge: a height of 300 puts it at y = 145.
	nameEditWidget->Resize(mContentInsets.mLeft + 12, theHeight - 155,
		theWidth - mContentInsets.mLeft - mContentInsets.mRight - 24, 28);
}

void NewUserDialog::Draw(Vorla::Graphics* g)
{
	VoveDialog::Draw(g);
	DrawEditBox(g, nameEditWidget);
}

void NewUserDialog::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::AddedToManager(theWidgetManager);
	AddWidget(nameEditWidget);
	// Focus is set after the field is added, so typing goes into it at once.
	theWidgetManager->SetFocus(nameEditWidget);
}

void NewUserDialog::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::RemovedFromManager(theWidgetManager);
	RemoveWidget(nameEditWidget);
}

void NewUserDialog::EditWidgetText(int, const std::string&)
{
	// The answer is reported under the dialog's id plus 2000, so the create and rename forms send
	// different ids.
	app->ButtonDepress(mId + 2000);
}

bool NewUserDialog::AllowChar(int, char theChar)
{
	// The cast matters: isalnum is undefined for negative values, which a plain char may hold.
	return std::isalnum(static_cast<unsigned char>(theChar)) != 0 || theChar == ' ';
}

void NewUserDialog::SetName(const std::string& theName)
{
	nameEditWidget->SetText(theName, true);
	// Caret at the end and highlight at 0 select the whole text, so the first key typed replaces
	// it. The length is taken from the field's own text.
	nameEditWidget->mCaretPos = int32_t(nameEditWidget->mText.size());
	nameEditWidget->mHilitePos = 0;
}

std::string NewUserDialog::GetName()
{
	std::string aName;
	// A space is copied only after a non-space, so "  Al  Bo " becomes "Al Bo " and at most one
	// trailing space is left to remove. A field of spaces gives an empty name.
	for (char aChar : nameEditWidget->mText)
	{
		if (aChar == ' ' && (aName.empty() || aName.back() == ' '))
			continue;
		aName += aChar;
	}
	if (!aName.empty() && aName.back() == ' ')
		aName.pop_back();
	return aName;
}
