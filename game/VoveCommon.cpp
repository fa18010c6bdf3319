// The game's shared free helpers and its text field; see the header for what each one does.
// The day counter reads the date through the application, so demos replay the same days.
#include "game/VoveCommon.h"

#include "framework/Checkbox.h"
#include "framework/Common.h"
#include "framework/Dialog.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/VorlaAppBase.h"
#include "game/Resources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

// A row's position picks its colour slot, so moving or inserting a row recolours a different part
// of every field that CreateEditWidget makes.
const int gVoveEditWidgetColors[Vorla::NUM_EDIT_COLORS][4] = {
	{ 0, 0, 0, 0 },
	{ 0, 0, 0, 0 },
	{ 240, 240, 255, 255 },
	{ 255, 255, 255, 255 },
	{ 0, 0, 0, 255 },
};

// ---- The game's text field ----

VoveEditWidget::VoveEditWidget(int theId, Vorla::EditListener* theListener, Vorla::Dialog* theDialog)
	: Vorla::EditWidget(theId, theListener), dialog(theDialog)
{
}

void VoveEditWidget::KeyDown(Vorla::KeyCode theKey)
{
	// The field handles the key first; Escape then goes on to the dialog as well, while other keys
	// stop here.
	Vorla::EditWidget::KeyDown(theKey);
	if (theKey == Vorla::KEYCODE_ESCAPE && dialog != nullptr)
		dialog->KeyDown(theKey);
}

// Digits, spaces and other non-letters pass through without using up the flag, so typing "7up"
// gives "7Up". Only the letters a to z are converted.
char VoveEditWidget::Capitalize(char theChar)
{
	if (!capitalizeNext)
		return theChar;
	if (theChar >= 'a' && theChar <= 'z')
	{
		capitalizeNext = false;
		return static_cast<char>(theChar - 'a' + 'A');
	}
	// A letter typed in upper case uses up the flag too, so "Bob" stays "Bob" and does not become
	// "BOb".
	if (theChar >= 'A' && theChar <= 'Z')
		capitalizeNext = false;
	return theChar;
}

void VoveEditWidget::KeyChar(char theChar)
{
	// The flag is settled before the base field sees the character.
	Vorla::EditWidget::KeyChar(Capitalize(theChar));
}

// Pasted or composed text follows the same rule as single keys: the first letter is raised and the
// rest kept, so "42 main st" becomes "42 Main st". Text without a letter leaves the flag set for
// the next input.
void VoveEditWidget::KeyText(std::string_view theText)
{
	if (!capitalizeNext)
	{
		Vorla::EditWidget::KeyText(theText);
		return;
	}
	// The view is read-only, so the change is made in a copy.
	std::string aText(theText);
	for (char& aChar : aText)
	{
		const bool isLetter = (aChar >= 'a' && aChar <= 'z') || (aChar >= 'A' && aChar <= 'Z');
		if (isLetter)
		{
			aChar = Capitalize(aChar);
			break;
		}
	}
	Vorla::EditWidget::KeyText(aText);
}

VoveEditWidget* CreateEditWidget(int theId, Vorla::EditListener* theListener, Vorla::Dialog* theDialog)
{
	VoveEditWidget* aWidget = new VoveEditWidget(theId, theListener, theDialog);
	aWidget->SetFont(Vorla::FONT_ZARUDOZEVI16);
	aWidget->SetColors(gVoveEditWidgetColors, Vorla::NUM_EDIT_COLORS);
	aWidget->mBlinkDelay = 14;
	return aWidget;
}

void DrawEditBox(Vorla::Graphics* g, Vorla::EditWidget* theWidget)
{
	// The size grows by twice the margin because the origin moves out by one: a field at x 100 and
	// 200 wide gets a box from 92 to 308.
	const Vorla::TRect<int> aRect(theWidget->mX - 8, theWidget->mY - 4, theWidget->mWidth + 16, theWidget->mHeight + 8);
	g->DrawImageBox(aRect, Vorla::IMAGE_EDITBOX);
}

Vorla::Checkbox* MakeNewCheckbox(int theId, Vorla::CheckboxListener* theListener, bool theChecked)
{
	Vorla::Checkbox* aCheckbox =
		new Vorla::Checkbox(Vorla::IMAGE_OPTIONS_CHECKBOX0, Vorla::IMAGE_OPTIONS_CHECKBOX1, theId, theListener);
	aCheckbox->mChecked = theChecked;
	aCheckbox->mHasAlpha = true;
	aCheckbox->mHasTransparencies = true;
	return aCheckbox;
}

// ---- Grid ranges and tiling ----

bool ModInRange(int a, int b, int theRange)
{
	if (b == 0)
		return false;
	// Widened to 64 bits before taking the absolute value, as the smallest int has no positive
	// counterpart in int and a plus or minus the range could overflow.
	const int64_t aRange = std::llabs(static_cast<int64_t>(theRange));
	const int64_t aDivisor = std::llabs(static_cast<int64_t>(b));
	const int64_t aLow = static_cast<int64_t>(a) - aRange;
	const int64_t aHigh = static_cast<int64_t>(a) + aRange;
	// The smallest multiple of the divisor at or above aLow, by floor division.
	int64_t aQuotient = aLow / aDivisor;
	// Division truncates towards zero, which already rounds a negative aLow up; only a positive
	// one needs the step. For a = 7, b = 5, range 1, aLow is 6, the quotient goes from 1 to 2, and
	// 10 > 8 gives false.
	if (aQuotient * aDivisor < aLow)
		aQuotient++;
	return aQuotient * aDivisor <= aHigh;
}

bool GridInRange(int theCol1, int theRow1, int theCol2, int theRow2, int theRangeCol, int theRangeRow)
{
	// Both ends count, so ranges of 1 and 1 cover a block of 3 by 3 cells. A negative range
	// matches nothing.
	return theCol1 >= theCol2 - theRangeCol && theCol1 <= theCol2 + theRangeCol && theRow1 >= theRow2 - theRangeRow &&
		theRow1 <= theRow2 + theRangeRow;
}

float Distance2D(float theX1, float theY1, float theX2, float theY2)
{
	return std::sqrt((theX1 - theX2) * (theX1 - theX2) + (theY1 - theY2) * (theY1 - theY2));
}

void TileImageHorizontally(Vorla::Graphics* g, Vorla::Image* theImage, int x, int y, int theWidth)
{
	// The width test also protects the loop below, which would never advance with a step of 0.
	if (theImage == nullptr || theImage->GetWidth() <= 0)
		return;
	const int aImageWidth = theImage->GetWidth();
	// With an image 100 wide and a width of 250 the copies are 100, 100 and 50 wide. A width of 0
	// or less draws nothing.
	for (int aDone = 0; aDone < theWidth; aDone += aImageWidth)
	{
		const int aPart = std::min(aImageWidth, theWidth - aDone);
		g->DrawImage(theImage, x + aDone, y, Vorla::TRect<int>(0, 0, aPart, theImage->GetHeight()));
	}
}

void TileImageVertically(Vorla::Graphics* g, Vorla::Image* theImage, int x, int y, int theHeight)
{
	if (theImage == nullptr || theImage->GetHeight() <= 0)
		return;
	const int aImageHeight = theImage->GetHeight();
	// A height of 70 with an image 30 high gives parts of 30, 30 and 10.
	for (int aDone = 0; aDone < theHeight; aDone += aImageHeight)
	{
		const int aPart = std::min(aImageHeight, theHeight - aDone);
		g->DrawImage(theImage, x, y + aDone, Vorla::TRect<int>(0, 0, theImage->GetWidth(), aPart));
	}
}

// ---- Days and saved-level names ----

int GetCurrentDaysSince2000(int64_t theTime)
{
	struct tm aDate = {};
	bool aHaveDate = false;
	if (Vorla::gVorlaAppBase != nullptr)
		aHaveDate = Vorla::gVorlaAppBase->GetLocalDate(theTime, &aDate);
	else
	{
		// Without an application (tools, tests) the plain local date.
		const time_t aTime = static_cast<time_t>(theTime);
		aHaveDate = localtime_r(&aTime, &aDate) != nullptr;
	}
	if (!aHaveDate)
		return 0;
	const int aYear = aDate.tm_year;
	return 365 * (aYear - 100) + (aYear - 101) / 4 - (aYear - 101) / 100 + (aYear - 101) / 400 + aDate.tm_yday + 1;
}

std::string GetSavedGameName(int theMode, int theProfileId)
{
	// The profile comes first in the file name although the mode is the first parameter: mode 3 of
	// profile 1 is "game1_3.v4".
	return Vorla::GetAppDataPath(Vorla::StrFormat("userdata/game%d_%d.v4", theProfileId, theMode));
}

std::string GetLegacySavedGameName(int theMode, int theProfileId)
{
	return Vorla::GetAppDataPath(Vorla::StrFormat("userdata/game%d_%d.dat", theProfileId, theMode));
}
