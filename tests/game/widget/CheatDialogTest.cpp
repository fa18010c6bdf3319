// The level-jump dialog: its first text, the characters it takes, the reading of typed levels and
// modes, the refusal message, and the hub's finishing of it.
#include "game/widget/CheatDialog.h"

#include "game/Music.h"
#include "game/VoveCommon.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "tests/game/widget/OptionDialogsTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace TarvonTest
{
namespace
{

// The cases work at three depths: ScanIntegers alone, the dialog's ApplyCheat on text set straight
// into its field, and the app's FinishCheatDialog. The last one, given true, tries the text and on
// success closes the dialog, writes the profile and starts the level; given false it only closes.
// Player and app outlive a single pass of a table, so the loops set the level and mode again
// before each text.
class CheatDialogTest : public OptionDialogsTest
{
protected:
	CheatDialog& OpenCheat()
	{
		A().DoCheatDialog();
		CheatDialog* aDialog = Open<CheatDialog>(VOVE_DIALOG_CHEAT);
		EXPECT_NE(aDialog, nullptr);
		return *aDialog;
	}
};

// Reading stops at the first mismatch and returns how many numbers were stored, so "12x" against
// "%d-%d" gives 1 and the second value stays 0. Letters match by case. A number outside the int
// range counts as a mismatch: 2147483647 is read, 2147483648 is not.
TEST(ScanIntegersTest, MatchesAsTheLibraryScanDoes)
{
	const struct
	{
		const char* mText;
		const char* mPattern;
		int mRead;
		int mFirst, mSecond;
	} kCases[] = {
		{ "3-4", "%d-%d", 2, 3, 4 },
		{ " 3- 4", "%d-%d", 2, 3, 4 },
		{ "+3--4", "%d-%d", 2, 3, -4 },
		{ "12x", "%d", 1, 12, 0 },
		{ "12x", "%d-%d", 1, 12, 0 },
		{ "F5", "F%d-%d", 1, 5, 0 },
		{ "F5", "f%d", 0, 0, 0 },
		{ "F", "F%d", 0, 0, 0 },
		{ "-", "%d", 0, 0, 0 },
		{ "", "%d", 0, 0, 0 },
		{ "2147483647", "%d", 1, 2147483647, 0 },
		{ "-2147483648", "%d", 1, -2147483648, 0 },
		{ "2147483648", "%d", 0, 0, 0 },
		{ "99999999999999999999999", "%d", 0, 0, 0 },
		{ "1-99999999999", "%d-%d", 1, 1, 0 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << aCase.mText << " / " << aCase.mPattern);
		int aValues[2] = { 0, 0 };
		EXPECT_EQ(ScanIntegers(aCase.mText, aCase.mPattern, aValues, 2), aCase.mRead);
		EXPECT_EQ(aValues[0], aCase.mFirst);
		EXPECT_EQ(aValues[1], aCase.mSecond);
	}
}

// An area holds ten levels: "3-4" becomes (3 - 1) * 10 + 4 = 24, and in "3--4" the second minus is
// a sign, giving 20 - 4 = 16. A C text changes only the mode and is clamped: 99 becomes 72 and -5
// becomes 0.
TEST_F(CheatDialogTest, AcceptedTextsSetTheModeOrTheLevel)
{
	const struct
	{
		const char* mText;
		int mMode;
		int mLevel;
		unsigned mFinished;
	} kCases[] = {
		{ "3-4", 0, 24, 0 },
		{ "F5-10", 0, 50, 1 },
		{ "f2-3", 0, 13, 1 },
		{ "F5", 0, 5, 1 },
		{ "12x", 0, 12, 0 },
		{ "3--4", 0, 16, 0 },
		{ "77", 0, 77, 0 },
		{ "C99", 72, 7, 1 },
		{ "c-5", 0, 7, 1 },
		{ "c16", 16, 7, 1 },
	};
	PlayerInfo& aPlayer = Player();
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mText);
		aPlayer.level = 7;
		// A C text must leave this 1 alone, while a level typed without F must turn it into 0.
		aPlayer.finishedAdventure = 1;
		Mode(GAME_MODE_WAR_AND_PEAS);
		CheatDialog& aDialog = OpenCheat();
		aDialog.levelEditWidget->SetText(aCase.mText);
		EXPECT_TRUE(aDialog.ApplyCheat());
		EXPECT_EQ(A().gameMode, aCase.mMode);
		EXPECT_EQ(aPlayer.level, aCase.mLevel);
		EXPECT_EQ(aPlayer.finishedAdventure, aCase.mFinished);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_CHEAT_INVALID_LEVEL), nullptr);
	}
}

// A text can be read and still be refused: "0-0" comes to -10, and "999999999-9" would be
// 9999999989, which does not fit an int. A refusal must leave both level and mode as they were.
TEST_F(CheatDialogTest, RefusedTextsShowTheInvalidLevelMessage)
{
	PlayerInfo& aPlayer = Player();
	for (const char* aText : { "F", "0", "0-0", "-3", "", "99999999999", "C99999999999", "999999999-9" })
	{
		SCOPED_TRACE(aText);
		aPlayer.level = 7;
		Mode(GAME_MODE_WAR_AND_PEAS);
		CheatDialog& aDialog = OpenCheat();
		aDialog.levelEditWidget->SetText(aText);
		EXPECT_FALSE(aDialog.ApplyCheat());
		EXPECT_EQ(aPlayer.level, 7);
		EXPECT_EQ(A().gameMode, GAME_MODE_WAR_AND_PEAS);
		Vorla::Dialog* aMessage = A().GetDialog(VOVE_DIALOG_CHEAT_INVALID_LEVEL);
		ASSERT_NE(aMessage, nullptr);
		EXPECT_EQ(aMessage->mHeader, "Enter Level");
		EXPECT_EQ(aMessage->mLines,
			"Invalid Level. Do 'number' or 'area-subarea' or 'Cnumber' or 'Farea-subarea'.");
		EXPECT_TRUE(aMessage->mModal);
		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_CHEAT), &aDialog);
		// Removed on each pass, so the next message found comes from the next refusal.
		A().KillDialog(VOVE_DIALOG_CHEAT_INVALID_LEVEL);
		Flush();
	}
}

// A level is stored in the player, so without one even the well-formed "3-4" is refused; a mode
// needs only the app.
TEST_F(CheatDialogTest, WithoutAPlayerOnlyModesApply)
{
	CheatDialog& aDialog = OpenCheat();
	EXPECT_EQ(aDialog.levelEditWidget->mText, "");
	aDialog.levelEditWidget->SetText("3-4");
	EXPECT_FALSE(aDialog.ApplyCheat());
	EXPECT_NE(A().GetDialog(VOVE_DIALOG_CHEAT_INVALID_LEVEL), nullptr);
	aDialog.levelEditWidget->SetText("C20");
	EXPECT_TRUE(aDialog.ApplyCheat());
	EXPECT_EQ(A().gameMode, 20);
}

// The reverse of the typed form: level 13 gives 12 / 10 + 1 = 2 and 12 % 10 + 1 = 3. Taking one
// off first is what makes level 50 read "5-10" and not "6-0". A mode other than 0 hides the level.
TEST_F(CheatDialogTest, TheFirstTextShowsWhereThePlayerIs)
{
	const struct
	{
		int mMode;
		int mLevel;
		unsigned mFinished;
		const char* mText;
	} kCases[] = {
		{ 16, 13, 0, "C16" },
		{ 0, 13, 0, "2-3" },
		{ 0, 13, 2, "F2-3" },
		{ 0, 50, 0, "5-10" },
	};
	PlayerInfo& aPlayer = Player();
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mText);
		Mode(aCase.mMode);
		aPlayer.level = aCase.mLevel;
		aPlayer.finishedAdventure = aCase.mFinished;
		EXPECT_EQ(OpenCheat().levelEditWidget->mText, aCase.mText);
	}
}

TEST_F(CheatDialogTest, TheFieldTakesDigitsMinusAndTheTwoLetters)
{
	CheatDialog aDialog(mApp.get());
	for (char aChar : std::string("0123456789-cCfF"))
		EXPECT_TRUE(aDialog.AllowChar(0, aChar)) << aChar;
	// Blank and plus are refused here although ScanIntegers accepts them. The code is printed as a
	// number because some of these characters are not printable.
	for (char aChar : std::string(" +xA.\x7f\xc3"))
		EXPECT_FALSE(aDialog.AllowChar(0, aChar)) << static_cast<int>(aChar);
	EXPECT_EQ(aDialog.levelEditWidget->mMaxChars, 12);
	EXPECT_FALSE(aDialog.centerLines);
	EXPECT_EQ(aDialog.mHeader, "CHEAT");
	EXPECT_EQ(aDialog.mLines, "Enter New Level:");
}

TEST_F(CheatDialogTest, AnAcceptedLevelRewritesTheProfileAndJumps)
{
	PlayerInfo& aPlayer = Player();
	Music& aMusic = MakeMusic();
	aMusic.currentTune = MUSIC_TUNE_NIGHT;
	const std::string aProfile = aPlayer.GetUserFileName();
	// With the old file gone, finding it later proves that the jump wrote it.
	std::filesystem::remove(aProfile);

	CheatDialog& aDialog = OpenCheat();
	aDialog.levelEditWidget->SetText("4-2");
	A().FinishCheatDialog(true);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_CHEAT), nullptr);
	// The old tune is gone: the new level's intro has chosen the seed-selection tune.
	EXPECT_EQ(aMusic.currentTune, MUSIC_TUNE_SELECTION);
	// The level starts on a new board.
	EXPECT_NE(A().board, nullptr);
	EXPECT_EQ(A().gameMode, GAME_MODE_ADVENTURE);
	EXPECT_EQ(A().gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_TRUE(std::filesystem::exists(aProfile));
	// A second PlayerInfo with the same id takes its level from disk, not from memory: 3 * 10 + 2
	// = 32.
	PlayerInfo aReread;
	aReread.profileId = aPlayer.profileId;
	aReread.LoadDetails();
	EXPECT_EQ(aReread.level, 32);
}

TEST_F(CheatDialogTest, FinishingKeepsARefusedDialogAndClosesOnCancel)
{
	Player();
	CheatDialog& aDialog = OpenCheat();
	aDialog.levelEditWidget->SetText("0");
	A().FinishCheatDialog(true);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_CHEAT), &aDialog);
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_NONE);

	// Cancelling closes the dialog even though the refused "0" is still in the field.
	A().FinishCheatDialog(false);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_CHEAT), nullptr);
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_NONE);
}

TEST_F(CheatDialogTest, OpeningAgainReplacesTheOpenDialog)
{
	CheatDialog& aFirst = OpenCheat();
	CheatDialog& aSecond = OpenCheat();
	// Only the addresses are compared; the first dialog must not be used once it has been
	// replaced.
	EXPECT_NE(&aFirst, &aSecond);
	EXPECT_EQ(A().GetDialogCount(), 1);
	EXPECT_EQ(aSecond.mX, (800 - aSecond.mWidth) / 2);
	EXPECT_EQ(WM().mFocusWidget, aSecond.levelEditWidget);
}

} // namespace
} // namespace TarvonTest
