// The profile list dialog: its list, its rename and delete buttons, and how clicks on lines and
// buttons reach the application's profile operations.
#include "game/widget/UserDialog.h"

#include "framework/Color.h"
#include "framework/ListWidget.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/GameButton.h"

#include <algorithm>

// Shows the player profiles as list lines and passes the user's choice to the application. The
// constructor fills the list, and from then on numUsers has to match its profile lines, because
// clicks, name lookup, renaming and deletion all use it to tell a profile from the create line.
// Rename and delete requests go out with the selected name; FinishRenameUser and FinishDeleteUser
// then change whichever line is selected when they are called.
const int gUserListWidgetColors[5][3] = {
	{23, 24, 35},
	{0, 0, 0},
	{235, 225, 180},
	{255, 255, 255},
	{20, 180, 15},
};

namespace
{

// The most profile lines the list shows beside the create line.
constexpr int kMaxUsersWithCreateLine = 7;

} // namespace

UserDialog::UserDialog(VoveApp* theApp) :
	VoveDialog(theApp, VOVE_DIALOG_USER, true, theApp->GetString("WHO_ARE_YOU", "WHO ARE YOU?"), "", "",
		Vorla::DIALOG_MODE_OK_CANCEL)
{
	centerLines = false;

	userList = new Vorla::ListWidget(0, Vorla::FONT_ZARUDOZEVI16, this);
	for (int i = 0; i < 5; i++)
	{
		const int* aColor = gUserListWidgetColors[i];
		userList->SetColor(i, Vorla::Color(aColor[0], aColor[1], aColor[2]));
	}
	userList->mJustify = 1;
	userList->mDrawOutline = true;
	userList->mItemHeight = 24;

	renameButton = MakeButton(0, this, theApp->GetString("RENAME_BUTTON", "Rename"));
	deleteButton = MakeButton(1, this, theApp->GetString("DELETE_BUTTON", "Delete"));

	PlayerInfo* aCurrent = theApp->playerInfo;
	if (aCurrent != nullptr)
	{
		userList->AddLine(aCurrent->name, false);
		userList->SetSelect(0);
		numUsers++;
	}
	for (auto& anEntry : theApp->profileMgr->profiles)
	{
		// The current profile is recognised by its address in the profile map, not by its name, so
		// it isn't listed twice.
		if (&anEntry.second == aCurrent)
			continue;
		userList->AddLine(anEntry.second.name, false);
		numUsers++;
	}
	if (numUsers <= kMaxUsersWithCreateLine)
		AddCreateLine();

	// Set before CalcSize, which picks the minimum height by it and, through Resize, the buttons'
	// height. That call also reaches this class's Resize, so the list and both buttons must exist
	// by now.
	tallBottom = true;
	CalcSize(210, 270);
}

UserDialog::~UserDialog()
{
	delete userList;
	delete renameButton;
	delete deleteButton;
}

void UserDialog::AddCreateLine()
{
	userList->AddLine(app->GetString("CREATE_NEW_USER", "(Create a New User)"), false);
}

void UserDialog::Resize(int theX, int theY, int theWidth, int theHeight)
{
	VoveDialog::Resize(theX, theY, theWidth, theHeight);
	// 200 pixels hold eight lines of 24 (192), the most that seven profiles and the create line
	// need.
	userList->Resize(GetLeft() + 30, GetTop() + 4, GetWidth() - 60, 200);
	// Each button stands directly above the stone button of the same side, as large as it.
	if (firstButton != nullptr)
		renameButton->Resize(firstButton->mX, firstButton->mY - firstButton->mHeight, firstButton->mWidth,
			firstButton->mHeight);
	if (secondButton != nullptr)
		deleteButton->Resize(secondButton->mX, secondButton->mY - secondButton->mHeight, secondButton->mWidth,
			secondButton->mHeight);
}

void UserDialog::Draw(Vorla::Graphics* g)
{
	VoveDialog::Draw(g);
}

void UserDialog::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::AddedToManager(theWidgetManager);
	AddWidget(userList);
	AddWidget(deleteButton);
	AddWidget(renameButton);
}

void UserDialog::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::RemovedFromManager(theWidgetManager);
	RemoveWidget(userList);
	RemoveWidget(deleteButton);
	RemoveWidget(renameButton);
}

void UserDialog::ButtonDepress(int theId)
{
	VoveDialog::ButtonDepress(theId);
	std::string aName = GetSelName();
	if (aName.empty())
		return;
	if (theId == 0)
		app->DoRenameUserDialog(aName);
	else if (theId == 1)
		app->DoConfirmDeleteUserDialog(aName);
}

void UserDialog::ListClicked(int, int theIdx, int theClickCount)
{
	// Handled before SetSelect, so clicking the create line leaves the selected profile as it was.
	if (theIdx == numUsers)
	{
		app->DoCreateUserDialog();
		return;
	}
	userList->SetSelect(theIdx);
	if (theClickCount == 2)
		app->FinishUserDialog(true);
}

void UserDialog::ListClosed(int)
{
}

void UserDialog::ListHiliteChanged(int, int, int)
{
}

void UserDialog::EditWidgetText(int, const std::string&)
{
	app->ButtonDepress(mId + 2000);
}

bool UserDialog::AllowChar(int, char theChar)
{
	return theChar >= '0' && theChar <= '9';
}

std::string UserDialog::GetSelName()
{
	const int aSelect = userList->mSelectIdx;
	// The upper bound shuts out the create line: with three profiles, index 3 gives an empty name
	// and ButtonDepress does nothing.
	if (aSelect < 0 || aSelect >= numUsers)
		return std::string();
	return userList->GetStringAt(aSelect);
}

void UserDialog::FinishRenameUser(const std::string& theNewName)
{
	const int aSelect = userList->mSelectIdx;
	if (aSelect >= 0 && aSelect < numUsers)
		userList->SetLine(aSelect, theNewName);
}

void UserDialog::FinishDeleteUser()
{
	const int aSelect = userList->mSelectIdx;
	// NOTE: only a profile line goes; removing the create line would leave the count wrong.
	if (aSelect < 0 || aSelect >= numUsers)
		return;
	userList->RemoveLine(aSelect);
	if (userList->GetLineCount() > 0)
		userList->SetSelect(std::max(aSelect - 1, 0));
	numUsers--;
	// Equality, because the create line is missing only above seven profiles: going from eight to
	// seven appends it at index 7, and further deletions find it already there.
	if (numUsers == kMaxUsersWithCreateLine)
		AddCreateLine();
}
