// The level-jump dialog: its field with the player's current place as first text, the allowed
// characters, and the reading of the typed text into a game mode or an adventure level.
#include "game/widget/CheatDialog.h"

#include "framework/Common.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"
#include "game/system/PlayerInfo.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

namespace
{

// Reads one "%d" at theText[*thePos]; false on no digits or a value outside int.
bool ScanOneInteger(std::string_view theText, size_t* thePos, int* theValue)
{
	// Works on a copy of the position; theValue and thePos are written only on success, so a
	// failed read leaves both as they were.
	size_t aPos = *thePos;
	while (aPos < theText.size() && std::isspace(static_cast<unsigned char>(theText[aPos])))
		aPos++;
	bool isNegative = false;
	if (aPos < theText.size() && (theText[aPos] == '+' || theText[aPos] == '-'))
		isNegative = theText[aPos++] == '-';
	const size_t aDigitsStart = aPos;
	int64_t aMagnitude = 0;
	bool isTooLarge = false;
	while (aPos < theText.size() && std::isdigit(static_cast<unsigned char>(theText[aPos])))
	{
		// Once the number is too large it is no longer accumulated, so a digit string of any
		// length cannot overflow the 64-bit magnitude.
		if (!isTooLarge)
		{
			aMagnitude = aMagnitude * 10 + (theText[aPos] - '0');
			// The limit is one above INT_MAX because the sign is applied later: 2147483648 passes
			// here and is valid only as -2147483648.
			isTooLarge = aMagnitude > static_cast<int64_t>(INT_MAX) + 1;
		}
		aPos++;
	}
	// A sign without digits, such as "-", fails here too.
	if (aPos == aDigitsStart || isTooLarge)
		return false;
	const int64_t aValue = isNegative ? -aMagnitude : aMagnitude;
	if (aValue > INT_MAX)
		return false;
	*theValue = static_cast<int>(aValue);
	*thePos = aPos;
	return true;
}

// Reads "%d-%d" style patterns with theCount numbers, all of which must be read.
bool ScanExactly(std::string_view theText, std::string_view thePattern, int* theValues, int theCount)
{
	// Only the count of numbers matters, so text left over after the last one is ignored: "3-4"
	// against "%d" succeeds with 3.
	return ScanIntegers(theText, thePattern, theValues, theCount) == theCount;
}

// The level of area-stage, or -1 when it does not fit an int.
int LevelOfAreaStage(int theArea, int theStage)
{
	// Ten stages make an area: 3-4 becomes (3 - 1) * 10 + 4 = 24. The 64-bit sum keeps a huge
	// typed area from overflowing before the range check.
	const int64_t aLevel = (static_cast<int64_t>(theArea) - 1) * 10 + theStage;
	return aLevel < INT_MIN || aLevel > INT_MAX ? -1 : static_cast<int>(aLevel);
}

} // namespace

int ScanIntegers(std::string_view theText, std::string_view thePattern, int* theValues, int theMaxValues)
{
	int aRead = 0;
	size_t aTextPos = 0;
	for (size_t aPatternPos = 0; aPatternPos < thePattern.size(); aPatternPos++)
	{
		if (thePattern.compare(aPatternPos, 2, "%d") == 0)
		{
			if (aRead >= theMaxValues || !ScanOneInteger(theText, &aTextPos, &theValues[aRead]))
				return aRead;
			aRead++;
			// Steps over the '%'; the loop's own increment then steps over the 'd'.
			aPatternPos++;
		}
		else if (aTextPos < theText.size() && theText[aTextPos] == thePattern[aPatternPos])
			aTextPos++;
		else
			return aRead;
	}
	return aRead;
}

CheatDialog::CheatDialog(VoveApp* theApp) :
	VoveDialog(theApp, VOVE_DIALOG_CHEAT, true, "CHEAT", "Enter New Level:", "", Vorla::DIALOG_MODE_OK_CANCEL),
	app(theApp)
{
	centerLines = false;
	// Resize uses the field without a null check, so it is created before any sizing.
	levelEditWidget = CreateEditWidget(0, this, this);
	levelEditWidget->mMaxChars = 12;
	levelEditWidget->AddWidthCheckFont(Vorla::FONT_ZARUDOZEVI12, 220);

	// NOTE: without a current player there is no level to show, and the field starts empty.
	std::string aText;
	if (app->playerInfo != nullptr)
	{
		// The prefixes are those ApplyCheat reads: mode 5 shows as "C5", and accepting it
		// unchanged selects mode 5 again.
		if (app->gameMode != GAME_MODE_ADVENTURE)
			aText = Vorla::StrFormat("C%d", static_cast<int>(app->gameMode));
		else if (app->HasFinishedAdventure())
			aText = Vorla::StrFormat("F%s", VoveApp::GetStageString(app->playerInfo->level).c_str());
		else
			aText = VoveApp::GetStageString(app->playerInfo->level);
	}
	levelEditWidget->SetText(aText);
	CalcSize(110, 40);
}

CheatDialog::~CheatDialog()
{
	delete levelEditWidget;
}

void CheatDialog::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::AddedToManager(theWidgetManager);
	AddWidget(levelEditWidget);
	theWidgetManager->SetFocus(levelEditWidget);
}

void CheatDialog::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::RemovedFromManager(theWidgetManager);
	RemoveWidget(levelEditWidget);
}

void CheatDialog::Resize(int theX, int theY, int theWidth, int theHeight)
{
	VoveDialog::Resize(theX, theY, theWidth, theHeight);
	// Leaves 12 pixels free on each side inside the content insets, hence the 24 off the width;
	// the height is measured up from the bottom edge.
	levelEditWidget->Resize(mContentInsets.mLeft + 12, theHeight - 155,
		theWidth - mContentInsets.mLeft - mContentInsets.mRight - 24, 28);
}

void CheatDialog::Draw(Vorla::Graphics* g)
{
	VoveDialog::Draw(g);
	DrawEditBox(g, levelEditWidget);
}

void CheatDialog::EditWidgetText(int, const std::string&)
{
	// Passes the dialog's id plus 2000 to the application as a button id; the text is not read
	// here but in ApplyCheat.
	app->ButtonDepress(mId + 2000);
}

bool CheatDialog::AllowChar(int, char theChar)
{
	// The character functions need a non-negative value, which a plain char may not hold.
	const unsigned char aChar = static_cast<unsigned char>(theChar);
	return std::isdigit(aChar) || theChar == '-' || theChar == 'c' || theChar == 'C' || theChar == 'f' ||
		theChar == 'F';
}

bool CheatDialog::ApplyCheat()
{
	const std::string& aText = levelEditWidget->mText;
	int aValues[2] = { 0, 0 };
	// Matching is case-sensitive, so each letter is tried in both cases. A mode needs no player
	// and leaves the level and the saved configuration alone.
	if (ScanExactly(aText, "c%d", aValues, 1) || ScanExactly(aText, "C%d", aValues, 1))
	{
		// Clamped before the cast, so a number past the end picks the last mode and a negative one
		// picks mode 0.
		app->gameMode = static_cast<GameMode>(std::clamp(aValues[0], 0, NUM_GAME_MODES - 1));
		return true;
	}

	// Stays -1 when no pattern matches, which the check below rejects.
	int aLevel = -1;
	bool isFinished = false;
	// The pair must be tried before the single number: "F3-4" would also match "F%d" and give
	// level 3 instead of 24.
	if (ScanExactly(aText, "f%d-%d", aValues, 2) || ScanExactly(aText, "F%d-%d", aValues, 2))
	{
		aLevel = LevelOfAreaStage(aValues[0], aValues[1]);
		isFinished = true;
	}
	else if (ScanExactly(aText, "f%d", aValues, 1) || ScanExactly(aText, "F%d", aValues, 1))
	{
		aLevel = aValues[0];
		isFinished = true;
	}
	else if (ScanExactly(aText, "%d-%d", aValues, 2))
		aLevel = LevelOfAreaStage(aValues[0], aValues[1]);
	else if (ScanExactly(aText, "%d", aValues, 1))
		aLevel = aValues[0];

	// NOTE: a level needs a player to hold it; without one the text counts as invalid.
	if (aLevel <= 0 || app->playerInfo == nullptr)
	{
		// Reached before anything is changed, so mode and player keep their values. "1-0" ends
		// here as well, since it gives level 0.
		app->DoDialog(VOVE_DIALOG_CHEAT_INVALID_LEVEL, true, "Enter Level",
			"Invalid Level. Do 'number' or 'area-subarea' or 'Cnumber' or 'Farea-subarea'.", "[DIALOG_BUTTON_OK]",
			Vorla::DIALOG_MODE_FOOTER);
		return false;
	}

	app->gameMode = GAME_MODE_ADVENTURE;
	// A level typed without "F" clears the finished mark. Both fields are set before the
	// configuration is written.
	app->playerInfo->finishedAdventure = isFinished ? 1 : 0;
	app->playerInfo->level = aLevel;
	app->WriteCurrentUserConfig();
	return true;
}
