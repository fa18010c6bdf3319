// The profile dialogs and the hub's finishing actions on a real profile manager whose files
// live in a temporary per-user folder: creating the first and further players, name errors,
// renaming, deleting, choosing from the list, the list's lines and create line, and the name
// field's rules.
#include "tests/game/DialogHubFixture.h"

#include "framework/ListWidget.h"
#include "game/VoveCommon.h"
#include "game/widget/GameButton.h"
#include "game/widget/NewUserDialog.h"
#include "game/widget/UserDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

// Drives the profile dialogs through the button ids the application routes: 2000 plus the dialog
// id confirms and 3000 plus it cancels, so 2030 is OK on dialog 30. Here 29 is the player list, 30
// the create and 32 the rename dialog, 31 the delete question, and 33 and 34 the errors of
// creating and renaming. Tests set playerInfo before opening the list, since the list's order
// depends on it. Results are checked in the open dialogs and the live profile manager, and in
// several tests through a second ProfileMgr that knows only what was written to disk.
class ProfileDialogsTest : public DialogHubTest
{
protected:
	NewUserDialog* NameDialog(int theId) { return DialogAs<NewUserDialog>(theId); }
	UserDialog* List() { return DialogAs<UserDialog>(VOVE_DIALOG_USER); }

	// The name dialog theId answered OK with theName in its field.
	void AnswerName(int theId, const std::string& theName)
	{
		NewUserDialog* aDialog = NameDialog(theId);
		// A failed ASSERT leaves only this helper, so the calling test goes on with its next line.
		ASSERT_NE(aDialog, nullptr);
		aDialog->SetName(theName);
		App().ButtonDepress(2000 + theId);
	}

	std::vector<std::string> Lines()
	{
		std::vector<std::string> aLines;
		UserDialog* aDialog = List();
		// The null test in the condition makes a closed list give no lines instead of a crash.
		for (int i = 0; aDialog != nullptr && i < aDialog->userList->GetLineCount(); i++)
			aLines.push_back(aDialog->userList->GetStringAt(i));
		return aLines;
	}

	static bool FileExists(const std::string& theRelative) { return fs::exists(Vorla::GetAppDataPath(theRelative)); }
};

TEST_F(ProfileDialogsTest, TheFirstPlayerCannotBeSkippedAndIsWrittenWhenNamed)
{
	App().DoCreateUserDialog();
	ASSERT_NE(NameDialog(30), nullptr);
	// Cancel with no current player raises error 33 and leaves dialog 30 open beneath it.
	App().ButtonDepress(3030);
	ASSERT_NE(App().GetDialog(33), nullptr);
	EXPECT_EQ(App().GetDialog(33)->mHeader, "Enter Your Name");
	EXPECT_EQ(App().GetDialog(33)->mLines,
		"Please enter your name to create a new user profile for storing high "
		"score data and game progress.");
	EXPECT_NE(App().GetDialog(30), nullptr);

	// Its button gives the field the focus back.
	App().ButtonDepress(2033);
	EXPECT_EQ(App().GetDialog(33), nullptr);
	EXPECT_EQ(WM().mFocusWidget, reinterpret_cast<Vorla::Widget*>(NameDialog(30)->nameEditWidget));

	// Spaces alone are tidied to an empty name, so OK ends in the same error as cancelling did.
	AnswerName(30, "   ");
	EXPECT_EQ(App().GetDialog(33)->mHeader, "Enter Your Name");
	App().ButtonDepress(2033);

	// The list is opened as well, so the empty dialog list below shows that naming the player
	// closes both dialogs.
	App().DoUserDialog();
	AnswerName(30, "Ann");
	ASSERT_NE(App().playerInfo, nullptr);
	EXPECT_EQ(App().playerInfo->name, "Ann");
	EXPECT_TRUE(FileExists("userdata/users.dat"));
	EXPECT_TRUE(FileExists("userdata/user" + std::to_string(App().playerInfo->profileId) + ".dat"));
	EXPECT_TRUE(OpenDialogs().empty());

	// The index read afresh knows the player.
	ProfileMgr aReader;
	aReader.Load();
	EXPECT_NE(aReader.GetProfile("Ann"), nullptr);
}

TEST_F(ProfileDialogsTest, ATakenNameIsRefusedWhenCreating)
{
	AddProfiles({"Ann"});
	App().playerInfo = Profile("Ann");
	App().DoCreateUserDialog();
	// Names are compared without regard to case, so "ann" collides with "Ann".
	AnswerName(30, "ann");
	ASSERT_NE(App().GetDialog(33), nullptr);
	EXPECT_EQ(App().GetDialog(33)->mHeader, "Name Conflict");
	EXPECT_EQ(App().GetDialog(33)->mLines,
		"The name you entered is already being used.  Please enter a unique player name.");
	EXPECT_EQ(App().profileMgr->profiles.size(), 1u);

	// With a player, cancelling simply closes the dialog.
	App().ButtonDepress(2033);
	App().ButtonDepress(3030);
	EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(ProfileDialogsTest, RenamingToATakenNameShowsTheRenameError)
{
	AddProfiles({"Ann", "Bob"});
	App().playerInfo = Profile("Ann");
	App().DoUserDialog();
	List()->userList->SetSelect(1);
	App().DoRenameUserDialog(List()->GetSelName());
	EXPECT_EQ(NameDialog(32)->nameEditWidget->mText, "Bob");
	// Bob is the one being renamed, so "ANN" collides with the other profile and not with his own
	// name.
	AnswerName(32, "ANN");
	ASSERT_NE(App().GetDialog(34), nullptr);
	EXPECT_EQ(App().GetDialog(34)->mHeader, "Name Conflict");
	EXPECT_NE(Profile("Bob"), nullptr);

	App().ButtonDepress(2034);
	EXPECT_EQ(WM().mFocusWidget, reinterpret_cast<Vorla::Widget*>(NameDialog(32)->nameEditWidget));

	// An empty name does nothing; cancel goes back to the list.
	AnswerName(32, " ");
	EXPECT_EQ(OpenDialogs(), (std::vector<int>{29, 32}));
	App().ButtonDepress(3032);
	EXPECT_EQ(OpenDialogs(), std::vector<int>{29});
	EXPECT_EQ(WM().mFocusWidget, App().GetDialog(29));
}

TEST_F(ProfileDialogsTest, RenamingTheCurrentPlayerFetchesItAgain)
{
	AddProfiles({"Ann", "Bob"});
	App().playerInfo = Profile("Ann");
	// A value besides the name, to show that renaming carries the profile's data along.
	App().playerInfo->coins = 42;
	App().DoUserDialog();
	App().DoRenameUserDialog(List()->GetSelName());
	AnswerName(32, "Anna");

	ASSERT_NE(App().playerInfo, nullptr);
	// Comparing with a fresh lookup shows that playerInfo points at the profile stored under the
	// new name.
	EXPECT_EQ(App().playerInfo, Profile("Anna"));
	EXPECT_EQ(App().playerInfo->name, "Anna");
	EXPECT_EQ(App().playerInfo->coins, 42);
	EXPECT_EQ(Profile("Ann"), nullptr);
	EXPECT_EQ(Lines(), (std::vector<std::string>{"Anna", "Bob", "(Create a New User)"}));
	EXPECT_EQ(OpenDialogs(), std::vector<int>{29});
	EXPECT_EQ(WM().mFocusWidget, App().GetDialog(29));

	// This manager starts empty and reads the files, so the checks hold only if the rename was
	// saved.
	ProfileMgr aReader;
	aReader.Load();
	EXPECT_NE(aReader.GetProfile("Anna"), nullptr);
	EXPECT_EQ(aReader.GetProfile("Ann"), nullptr);
}

TEST_F(ProfileDialogsTest, RenamingAnotherPlayerKeepsTheCurrentOne)
{
	AddProfiles({"Ann", "Bob"});
	App().playerInfo = Profile("Ann");
	App().DoUserDialog();
	// The selection has to match the name passed below, because FinishRenameUser is given only the
	// new name and changes the selected line.
	List()->userList->SetSelect(1);
	App().DoRenameUserDialog("Bob");
	AnswerName(32, "Bert");
	EXPECT_EQ(App().playerInfo, Profile("Ann"));
	EXPECT_EQ(Lines(), (std::vector<std::string>{"Ann", "Bert", "(Create a New User)"}));
}

TEST_F(ProfileDialogsTest, DeletingTheCurrentPlayerMakesTheNewSelectionCurrent)
{
	AddProfiles({"Ann", "Bob", "Cid"});
	App().playerInfo = Profile("Ann");
	// Read now, because the profile is gone by the time its file is looked for.
	const uint32_t anAnnId = App().playerInfo->profileId;
	App().DoUserDialog();
	// In the list dialog, button 1 is delete and button 0 is rename.
	List()->ButtonDepress(1);
	ASSERT_NE(App().GetDialog(31), nullptr);
	App().ButtonDepress(2031);

	EXPECT_EQ(App().GetDialog(31), nullptr);
	EXPECT_EQ(App().playerInfo, Profile("Bob"));
	EXPECT_EQ(Lines(), (std::vector<std::string>{"Bob", "Cid", "(Create a New User)"}));
	EXPECT_EQ(List()->GetSelName(), "Bob");
	EXPECT_EQ(WM().mFocusWidget, App().GetDialog(29));
	EXPECT_FALSE(FileExists("userdata/user" + std::to_string(anAnnId) + ".dat"));
	ProfileMgr aReader;
	aReader.Load();
	EXPECT_EQ(aReader.profiles.size(), 2u);
}

TEST_F(ProfileDialogsTest, DeletingAnotherPlayerKeepsTheCurrentOneAndNoKeepsEverything)
{
	AddProfiles({"Ann", "Bob", "Cid"});
	App().playerInfo = Profile("Bob");
	App().DoUserDialog();
	// With Bob current the lines are Bob, Ann, Cid and the create line, so 2 is Cid.
	List()->userList->SetSelect(2);
	List()->ButtonDepress(1);
	// 3031 answers no, and all three profiles remain.
	App().ButtonDepress(3031);
	EXPECT_EQ(App().profileMgr->profiles.size(), 3u);

	List()->ButtonDepress(1);
	App().ButtonDepress(2031);
	EXPECT_EQ(App().playerInfo, Profile("Bob"));
	EXPECT_EQ(Lines(), (std::vector<std::string>{"Bob", "Ann", "(Create a New User)"}));
	EXPECT_EQ(List()->userList->mSelectIdx, 1);
}

TEST_F(ProfileDialogsTest, DeletingTheLastPlayerOpensTheCreateDialog)
{
	AddProfiles({"Ann"});
	App().playerInfo = Profile("Ann");
	App().DoUserDialog();
	List()->ButtonDepress(1);
	App().ButtonDepress(2031);
	// With no profile left to take over, the current player becomes null and dialog 30 opens over
	// a list that holds only the create line.
	EXPECT_EQ(App().playerInfo, nullptr);
	EXPECT_TRUE(App().profileMgr->profiles.empty());
	EXPECT_NE(NameDialog(30), nullptr);
	EXPECT_EQ(Lines(), std::vector<std::string>{"(Create a New User)"});
}

TEST_F(ProfileDialogsTest, TheListStartsWithTheCurrentPlayerThenNameOrder)
{
	AddProfiles({"Carl", "bob", "Zed", "amy"});
	App().playerInfo = Profile("Zed");
	App().DoUserDialog();
	ASSERT_NE(List(), nullptr);
	// Zed leads as the current player and the rest are sorted without regard to case. Sorting by
	// character code would put Carl before amy and bob.
	EXPECT_EQ(Lines(), (std::vector<std::string>{"Zed", "amy", "bob", "Carl", "(Create a New User)"}));
	EXPECT_EQ(List()->userList->mSelectIdx, 0);
	// numUsers leaves out the create line: four users, five lines.
	EXPECT_EQ(List()->numUsers, 4);
	EXPECT_EQ(List()->mHeader, "WHO ARE YOU?");
	EXPECT_EQ(WM().mFocusWidget, List());

	// Without a current player nothing is selected.
	App().playerInfo = nullptr;
	// Opening the list again while it is still open rebuilds it, so List() has to be fetched anew.
	App().DoUserDialog();
	EXPECT_EQ(Lines(), (std::vector<std::string>{"amy", "bob", "Carl", "Zed", "(Create a New User)"}));
	EXPECT_EQ(List()->userList->mSelectIdx, -1);
	EXPECT_EQ(List()->GetSelName(), "");
}

TEST_F(ProfileDialogsTest, EightPlayersLeaveNoCreateLineUntilOneIsDeleted)
{
	AddProfiles({"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"});
	App().playerInfo = Profile("P1");
	App().DoUserDialog();
	// Eight players fill the list, so the last line is a player and not the create line.
	EXPECT_EQ(Lines().size(), 8u);
	EXPECT_EQ(Lines().back(), "P8");

	List()->userList->SetSelect(3);
	List()->FinishDeleteUser();
	EXPECT_EQ(List()->numUsers, 7);
	// The selection goes from 3 to 2, which is P3. With seven users the create line returns,
	// making eight lines again.
	EXPECT_EQ(List()->userList->mSelectIdx, 2);
	EXPECT_EQ(Lines(), (std::vector<std::string>{"P1", "P2", "P3", "P5", "P6", "P7", "P8", "(Create a New User)"}));

	// The create line itself is never removed.
	List()->userList->SetSelect(7);
	List()->FinishDeleteUser();
	EXPECT_EQ(Lines().size(), 8u);
	EXPECT_EQ(List()->numUsers, 7);
}

TEST_F(ProfileDialogsTest, ClicksOnTheListChooseOrCreate)
{
	AddProfiles({"Ann", "Bob"});
	App().playerInfo = Profile("Ann");
	App().DoUserDialog();
	UserDialog* aList = List();

	// The last argument is the click count: one click only selects, two act on the line.
	aList->ListClicked(0, 1, 1);
	EXPECT_EQ(aList->userList->mSelectIdx, 1);
	EXPECT_EQ(App().playerInfo, Profile("Ann"));

	aList->ListClicked(0, 2, 2);
	EXPECT_NE(NameDialog(30), nullptr);
	// Only the name dialog is closed. The list stays open, so aList can be used for the next
	// click.
	App().KillDialog(30);

	aList->ListClicked(0, 1, 2);
	EXPECT_EQ(App().playerInfo, Profile("Bob"));
	EXPECT_EQ(App().GetDialog(29), nullptr);
}

TEST_F(ProfileDialogsTest, OkAndCancelOfTheList)
{
	AddProfiles({"Ann", "Bob"});
	App().playerInfo = Profile("Ann");
	App().DoUserDialog();
	List()->userList->SetSelect(1);
	// Cancel drops the selection of Bob and leaves Ann current.
	App().ButtonDepress(3029);
	EXPECT_EQ(App().playerInfo, Profile("Ann"));
	EXPECT_EQ(App().GetDialog(29), nullptr);

	App().DoUserDialog();
	List()->userList->SetSelect(1);
	App().ButtonDepress(2029);
	EXPECT_EQ(App().playerInfo, Profile("Bob"));
	EXPECT_EQ(App().GetDialog(29), nullptr);
}

// Switching players writes the outgoing one: what Ann reached since her last save is in her file
// when Bob takes over, and she finds it there when she comes back.
TEST_F(ProfileDialogsTest, SwitchingPlayersKeepsTheFirstOnesLevelOnDisk)
{
	AddProfiles({"Ann", "Bob"});
	App().playerInfo = Profile("Ann");
	// Changed in memory only. The test never saves it itself, so the value can reach the disk only
	// through the switch.
	App().playerInfo->level = 7;
	App().DoUserDialog();
	List()->userList->SetSelect(1);
	App().ButtonDepress(2029);
	ASSERT_EQ(App().playerInfo, Profile("Bob"));

	ProfileMgr aReader;
	aReader.Load();
	PlayerInfo* anAnn = aReader.GetProfile("Ann");
	ASSERT_NE(anAnn, nullptr);
	EXPECT_EQ(anAnn->level, 7);

	App().DoUserDialog();
	List()->userList->SetSelect(1);
	App().ButtonDepress(2029);
	ASSERT_EQ(App().playerInfo, Profile("Ann"));
	EXPECT_EQ(App().playerInfo->level, 7);
}

TEST_F(ProfileDialogsTest, RenameAndDeleteDoNothingOnTheCreateLine)
{
	AddProfiles({"Ann"});
	App().playerInfo = Profile("Ann");
	App().DoUserDialog();
	List()->userList->SetSelect(1);
	EXPECT_EQ(List()->GetSelName(), "");
	List()->ButtonDepress(0);
	List()->ButtonDepress(1);
	// The empty selected name also stops a rename called directly, so no "Zoe" appears.
	List()->FinishRenameUser("Zoe");
	EXPECT_EQ(OpenDialogs(), std::vector<int>{29});
	EXPECT_EQ(Lines(), (std::vector<std::string>{"Ann", "(Create a New User)"}));

	List()->userList->SetSelect(0);
	List()->ButtonDepress(0);
	EXPECT_NE(NameDialog(32), nullptr);
	List()->ButtonDepress(1);
	EXPECT_NE(App().GetDialog(31), nullptr);
}

TEST_F(ProfileDialogsTest, TheListAndItsButtonsAreLaidOutInTheDialog)
{
	AddProfiles({"Ann"});
	App().DoUserDialog();
	UserDialog* aList = List();
	EXPECT_EQ(aList->userList->mX, aList->GetLeft() + 30);
	EXPECT_EQ(aList->userList->mY, aList->GetTop() + 4);
	// A margin of 30 on each side gives the 60.
	EXPECT_EQ(aList->userList->mWidth, aList->GetWidth() - 60);
	EXPECT_EQ(aList->userList->mHeight, 200);
	EXPECT_EQ(aList->userList->mItemHeight, 24);
	EXPECT_EQ(aList->userList->mJustify, 1);
	EXPECT_TRUE(aList->userList->mDrawOutline);
	EXPECT_TRUE(aList->tallBottom);
	EXPECT_FALSE(aList->centerLines);
	for (int i = 0; i < 5; i++)
	{
		SCOPED_TRACE(i);
		const Vorla::Color aColor = aList->userList->GetColor(i);
		EXPECT_EQ(aColor.mRed, gUserListWidgetColors[i][0]);
		EXPECT_EQ(aColor.mGreen, gUserListWidgetColors[i][1]);
		EXPECT_EQ(aColor.mBlue, gUserListWidgetColors[i][2]);
	}
	// Rename stands on OK, delete on Cancel, each as large as the button below it.
	ASSERT_NE(aList->firstButton, nullptr);
	ASSERT_NE(aList->secondButton, nullptr);
	const VoveStoneButton* kPairs[2][2] = {
		{ aList->renameButton, aList->firstButton }, { aList->deleteButton, aList->secondButton } };
	for (const auto& aPair : kPairs)
	{
		EXPECT_EQ(aPair[0]->mX, aPair[1]->mX);
		EXPECT_EQ(aPair[0]->mY, aPair[1]->mY - aPair[1]->mHeight);
		EXPECT_EQ(aPair[0]->mWidth, aPair[1]->mWidth);
		EXPECT_EQ(aPair[0]->mHeight, aPair[1]->mHeight);
	}
	// Two buttons of no size would pass the comparisons above, so a real width is asked for as
	// well.
	EXPECT_GT(aList->firstButton->mWidth, 0);
	EXPECT_EQ(aList->renameButton->mLabel, "Rename");
	EXPECT_EQ(aList->deleteButton->mLabel, "Delete");
	// The list and the two buttons are the dialog's children.
	EXPECT_TRUE(aList->HasWidget(aList->userList));
	EXPECT_TRUE(aList->HasWidget(aList->renameButton));
	EXPECT_TRUE(aList->HasWidget(aList->deleteButton));
	App().KillDialog(29);
	// aList is still read after the kill, which relies on closed dialogs being deleted later and
	// not at once.
	EXPECT_FALSE(aList->HasWidget(aList->userList));
}

TEST_F(ProfileDialogsTest, TheListHasNoEditFieldButAnswersLikeOne)
{
	App().DoUserDialog();
	UserDialog* aList = List();
	// '/' is the character just before '0', so it tests the lower edge of the digit range.
	const struct
	{
		char mChar;
		bool mAllowed;
	} kCases[] = {{'0', true}, {'9', true}, {'a', false}, {' ', false}, {'/', false}};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mChar);
		EXPECT_EQ(aList->AllowChar(0, aCase.mChar), aCase.mAllowed);
	}
	// Submitting text is routed as 2029, the list's OK.
	aList->EditWidgetText(0, "x");
	EXPECT_EQ(App().mRouted, std::vector<int>{2029});
}

using NewUserDialogTest = ProfileDialogsTest;

TEST_F(NewUserDialogTest, GetNameTidiesTheSpaces)
{
	const struct
	{
		const char* mText;
		const char* mName;
	} kCases[] = {
		{"  Ann   Bee ", "Ann Bee"},
		{"   ", ""},
		{"A  ", "A"},
		{"Ann", "Ann"},
		{"", ""},
	};
	App().DoCreateUserDialog();
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mText);
		// The text is set directly, so GetName meets exactly these spaces. In the first case the
		// outer ones go and the inner three become one.
		NameDialog(30)->nameEditWidget->mText = aCase.mText;
		EXPECT_EQ(NameDialog(30)->GetName(), aCase.mName);
	}
}

TEST_F(NewUserDialogTest, OnlyLettersDigitsAndSpacesAreTyped)
{
	App().DoCreateUserDialog();
	NewUserDialog* aDialog = NameDialog(30);
	const struct
	{
		char mChar;
		bool mAllowed;
	} kCases[] = {{'a', true}, {'Z', true}, {'5', true}, {' ', true}, {'-', false}, {'!', false}, {char(0xC3), false}};
	for (const auto& aCase : kCases)
	{
		// Printed as a number, because 0xC3 alone is not a complete UTF-8 character.
		SCOPED_TRACE(int(aCase.mChar));
		EXPECT_EQ(aDialog->AllowChar(0, aCase.mChar), aCase.mAllowed);
	}

	ASSERT_EQ(WM().mFocusWidget, reinterpret_cast<Vorla::Widget*>(aDialog->nameEditWidget));
	// The hyphen, the exclamation mark and both bytes of the accented letter are dropped, which
	// leaves the six characters "John x".
	WM().KeyText("Jo-hn! \xC3\xA9x");
	EXPECT_EQ(aDialog->nameEditWidget->mText, "John x");
	// Six characters are in the field and the limit is 12, so only the first six of these ten are
	// taken.
	WM().KeyText("abcdefghij");
	EXPECT_EQ(aDialog->nameEditWidget->mText.size(), 12u);
	EXPECT_EQ(aDialog->nameEditWidget->mText, "John xabcdef");
}

TEST_F(NewUserDialogTest, EnterInTheFieldActsAsOk)
{
	App().DoCreateUserDialog();
	WM().KeyText("Ann");
	WM().KeyDown(Vorla::KEYCODE_RETURN);
	// Return in the field arrives as 2030, the id of the OK button, so the player is created in
	// the same way.
	EXPECT_EQ(App().mRouted, std::vector<int>{2030});
	ASSERT_NE(App().playerInfo, nullptr);
	EXPECT_EQ(App().playerInfo->name, "Ann");
	EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(NewUserDialogTest, TheTwoFormsAndTheField)
{
	App().DoCreateUserDialog();
	// The two forms have different ids, so both can be open at once.
	App().DoRenameUserDialog("Bobby");
	NewUserDialog* aCreate = NameDialog(30);
	NewUserDialog* aRename = NameDialog(32);
	ASSERT_NE(aCreate, nullptr);
	ASSERT_NE(aRename, nullptr);
	EXPECT_EQ(aCreate->mHeader, "NEW USER");
	EXPECT_EQ(aRename->mHeader, "RENAME USER");
	EXPECT_EQ(aCreate->mLines, "Please enter your name:");
	EXPECT_FALSE(aCreate->centerLines);
	EXPECT_EQ(aCreate->nameEditWidget->mText, "");
	EXPECT_EQ(aRename->nameEditWidget->mText, "Bobby");
	// The caret at 5 and the highlight at 0 select the whole of "Bobby", so typing replaces the
	// old name.
	EXPECT_EQ(aRename->nameEditWidget->mCaretPos, 5);
	EXPECT_EQ(aRename->nameEditWidget->mHilitePos, 0);
	EXPECT_EQ(aCreate->nameEditWidget->mMaxChars, 12);
	// A width limit of 220 pixels in one font applies besides the limit of 12 characters.
	ASSERT_EQ(aCreate->nameEditWidget->mWidthCheckFonts.size(), 1u);
	EXPECT_EQ(aCreate->nameEditWidget->mWidthCheckFonts[0].mMaxPixels, 220);

	const int aLeft = aCreate->mContentInsets.mLeft;
	EXPECT_EQ(aCreate->nameEditWidget->mX, aLeft + 12);
	EXPECT_EQ(aCreate->nameEditWidget->mY, aCreate->mHeight - 155);
	// The field keeps 12 pixels from each content inset, 24 in all.
	EXPECT_EQ(aCreate->nameEditWidget->mWidth, aCreate->mWidth - aLeft - aCreate->mContentInsets.mRight - 24);
	EXPECT_EQ(aCreate->nameEditWidget->mHeight, 28);
	EXPECT_TRUE(aCreate->HasWidget(aCreate->nameEditWidget));
}

} // namespace
} // namespace TarvonTest
