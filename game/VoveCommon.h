// Free helpers the whole game shares: range and set tests, range tests on the vove grid, the water
// bob, image tiling, the game's text field and check box, the day counter of the zen garden and
// the store, and the two names of a player's saved level in progress.
#pragma once
#include "framework/EditWidget.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vorla
{
class Checkbox;
class CheckboxListener;
class Dialog;
class EditListener;
class Graphics;
class Image;
} // namespace Vorla

// The game's text field: the toolkit's edit field that upper-cases the first letter typed and
// passes Escape on to the dialog that owns it.
class VoveEditWidget : public Vorla::EditWidget
{
public:
	// Not owned; null passes Escape nowhere.
	Vorla::Dialog* dialog = nullptr;
	// The next letter typed becomes upper case.
	bool capitalizeNext = true;

	VoveEditWidget(int theId, Vorla::EditListener* theListener, Vorla::Dialog* theDialog);

	void KeyDown(Vorla::KeyCode theKey) override;
	void KeyChar(char theChar) override;
	void KeyText(std::string_view theText) override;

private:
	// Upper-cases theChar while capitalizeNext is set; a letter of either case clears it.
	char Capitalize(char theChar);
};

// The colours of every game text field, in the edit field's colour-slot order.
extern const int gVoveEditWidgetColors[Vorla::NUM_EDIT_COLORS][4];

// How far a thing floating on water bobs at a cell on a tick: 2 sin(col pi/4 + row pi +
// (counter % 200) pi/100), one swing every 200 ticks. T is the precision the caller's draw
// computes it in (the plants float, the craters double); each keeps its exact results.
template <typename T> T WaterBob(int theCol, int theRow, int theCounter)
{
	constexpr T aPi = static_cast<T>(Vorla::kPi);
	return T(2) * std::sin(theCol * aPi / T(4) + theRow * aPi + (theCounter % 200) * aPi / T(100));
}

// Whether theValue lies in theMin..theMax, compared as 64-bit numbers so that any integer or
// enumeration of the game fits.
template <typename T> bool InRange(T theValue, int64_t theMin, int64_t theMax)
{
	const int64_t aValue = static_cast<int64_t>(theValue);
	return aValue >= theMin && aValue <= theMax;
}

// Whether theValue is one of theValues.
template <typename T> bool IsOneOf(T theValue, std::initializer_list<std::type_identity_t<T>> theValues)
{
	for (const T& aValue : theValues)
		if (aValue == theValue)
			return true;
	return false;
}

// True if some integer within theRange of a (either sign of theRange) is a multiple of b.
// b = 0 gives false.
bool ModInRange(int a, int b, int theRange);
// True if (theCol1, theRow1) lies within theRangeCol columns and theRangeRow rows of
// (theCol2, theRow2).
bool GridInRange(int theCol1, int theRow1, int theCol2, int theRow2, int theRangeCol, int theRangeRow);
// The straight-line distance from (theX1, theY1) to (theX2, theY2).
float Distance2D(float theX1, float theY1, float theX2, float theY2);

// Draws theImage side by side from x rightwards until theWidth pixels are covered, the last copy
// cut to what remains. A null image or one 0 wide draws nothing.
void TileImageHorizontally(Vorla::Graphics* g, Vorla::Image* theImage, int x, int y, int theWidth);
// The same downwards with the top rows of the image; a null image or one 0 high draws nothing.
void TileImageVertically(Vorla::Graphics* g, Vorla::Image* theImage, int x, int y, int theHeight);

// A new game text field (FONT_ZARUDOZEVI16, gVoveEditWidgetColors, caret blink 14). The caller
// owns it and adds it.
VoveEditWidget* CreateEditWidget(int theId, Vorla::EditListener* theListener, Vorla::Dialog* theDialog);
// Draws IMAGE_EDITBOX as a nine-part box around theWidget, 8 pixels wider on each side and
// 4 pixels taller above and below.
void DrawEditBox(Vorla::Graphics* g, Vorla::EditWidget* theWidget);
// A check box with the options screen's two images and the given state. The caller owns it.
Vorla::Checkbox* MakeNewCheckbox(int theId, Vorla::CheckboxListener* theListener, bool theChecked);

// The day number of theTime (seconds since 1970), 1 January 2000 = 1, from the application's
// date of it (local, or while a demo records or plays the UTC date of time + the demo's offset).
// 0 when no date can be formed.
int GetCurrentDaysSince2000(int64_t theTime);

// The full per-user path of "userdata/game<profile id>_<mode>.v4", the saved level of one
// player in one game mode (theMode is a GameMode value).
std::string GetSavedGameName(int theMode, int theProfileId);
// The same for "userdata/game<profile id>_<mode>.dat", the older format that is read and
// converted.
std::string GetLegacySavedGameName(int theMode, int theProfileId);

// Whether a constant table holds one row for each value 0 to theCount - 1 in that order, the value
// of a row being its member theValue: the check of a table indexed by kind.
template <typename TheRow, std::size_t TheSize, typename TheValue>
constexpr bool HasRowPerValueInOrder(const TheRow (&theRows)[TheSize], int theCount, TheValue TheRow::*theValue)
{
	if (static_cast<int>(TheSize) != theCount)
		return false;
	for (int i = 0; i < theCount; i++)
		if (theRows[i].*theValue != i)
			return false;
	return true;
}
