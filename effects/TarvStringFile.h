// The string table and formatted text: string list files read into the application's string
// properties, keys in square brackets translated back, and texts with format tags in braces
// drawn on one line or word-wrapped into a rectangle with horizontal and vertical justification.
#pragma once
#include "framework/Color.h"
#include "framework/TRect.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vorla
{
class Graphics;
class _Font;
} // namespace Vorla

// Horizontal placement of a text; the last three also centre it vertically in the rectangle of
// a word-wrapped draw. One-line draws treat them like the first three.
enum class DrawStringJustification : int
{
	Left = 0,
	// x is the right edge.
	Right = 1,
	// Centred on x (one line) or in the width (a line of a wrapped text).
	Center = 2,
	LeftVerticalMiddle = 3,
	RightVerticalMiddle = 4,
	CenterVerticalMiddle = 5
};

// A named text format that a tag "{NAME}" switches to in the middle of a text.
class TarvStringListFormat
{
public:
	// Compared as a prefix of the text after "{".
	const char* mFormatName;
	// The address of a font variable (such as a font resource variable); null keeps the font.
	Vorla::_Font** mFont;
	// All four components 0 keeps the colour.
	Vorla::Color mColor;
	// Added to the font's line spacing.
	int32_t mLineSpacingOffset;
	// Bit 0: a line feed is a word space, not a line break.
	uint32_t mFormatFlags;

	// No name, no font, opaque black, offset 0, no flags. Constant-initialised, so static tables
	// of formats are ready before any other static initialisation runs.
	constexpr TarvStringListFormat() :
		mFormatName(""), mFont(nullptr), mColor(0, 0, 0, 255), mLineSpacingOffset(0), mFormatFlags(0)
	{
	}
	constexpr TarvStringListFormat(const char* theName, Vorla::_Font** theFont, const Vorla::Color& theColor,
		int theLineSpacingOffset, uint32_t theFormatFlags) :
		mFormatName(theName),
		mFont(theFont),
		mColor(theColor),
		mLineSpacingOffset(theLineSpacingOffset),
		mFormatFlags(theFormatFlags)
	{
	}
};

// The flag bit that turns line feeds into word spaces.
constexpr uint32_t TARV_STRING_FORMAT_FLAG_LINEFEED_IS_SPACE = 1;

// The active format table, set by TarvStringListSetColors (null and 0 until then).
extern TarvStringListFormat* gTarvStringFormats;
extern int gTarvStringFormatCount;

// The game's twelve text formats, installed by the program's entry point. Not const: the
// almanac adjusts the alpha and line-spacing offset of the rows whose flags carry 2.
extern TarvStringListFormat gVoveStringFormats[];
extern int gVoveStringFormatCount;

// ---- Loading ----

// Reads a required string list file; a failure is fatal ("Failed to load string list file").
void TarvStringListLoad(const char* thePath);
// Reads a string list file from the override folder, the package or the disk into the string
// table; false (traced) when it cannot be read or parsed. Entries read before a parse error stay.
bool TarvStringListReadFile(const char* thePath);
// Reads every entry of a string list text into the string table.
bool TarvStringListReadItems(const char* theText);
// Reads the next "[name]" from theCursor and moves it past the "]". True with an empty name at
// a clean end of the text (only white space left).
bool TarvStringListReadName(const char*& theCursor, std::string& theName);
// Reads the value from theCursor up to the next "[" or the end, trimmed and without carriage
// returns, and moves the cursor there.
bool TarvStringListReadValue(const char*& theCursor, std::string& theValue);
// Removes every carriage return.
void TarvStringRemoveReturnChars(std::string& theString);

// ---- Lookup ----

// The text stored under theKey (exact, case-sensitive), or "<Missing key>".
std::string TarvStringListFind(std::string_view theKey);
// A text of 3 or more bytes starting with "[" is a key: its inside (the first and last byte
// dropped, the last one unchecked) is looked up. Any other text comes back unchanged.
std::string TarvStringTranslate(std::string_view theText);
// The same for a zero-terminated text; null gives the empty text.
std::string TarvStringTranslate(const char* theText);
// Whether theText is a bracketed key present in the string table.
bool TarvStringListExists(std::string_view theText);
// The translated text with the first occurrence of theToken replaced by the translated
// replacement, plainly (texts are never format strings). An empty token inserts at the start.
std::string TarvReplaceString(std::string_view theText, const char* theToken, std::string_view theReplacement);
// The same with the decimal text of theNumber as the replacement.
std::string TarvReplaceNumberString(std::string_view theText, const char* theToken, int theNumber);

// ---- Formatted text ----

// The wide characters before which a wrapped line may break (ideographs, kana, Hangul, full-width
// forms and the like, but not their closing marks).
bool TarvCharMayStartLine(char32_t theChar);
// False for the opening brackets and quotes that stay with the character after them.
bool TarvCharMayEndLineAfter(char32_t theChar);

void TarvStringListSetColors(TarvStringListFormat* theFormats, int theCount);
// Applies the first format of the active table whose name is a prefix of theTagText (the text
// just after "{"): its font when set, its colour when not all zero, its offset and its flags.
void TarvWriteStringSetFormat(const char* theTagText, TarvStringListFormat& theFormat);
// A space, or a line feed while the format's flag bit 0 is set.
bool CharIsSpaceInFormat(char theChar, const TarvStringListFormat& theFormat);
// Draws (or with theDraw false only measures) the bytes [theOffset, theOffset + theLength) of
// one line with its format tags, baseline at y; theLength < 0 runs to the end. Returns the
// line's width; 0 when the format has no font.
int TarvWriteString(Vorla::Graphics* g, const std::string& theText, int theX, int theY,
	TarvStringListFormat& theFormat, int theWidth, DrawStringJustification theJustification, bool theDraw,
	int theOffset, int theLength);
// TarvWriteString with the range cut at theMaxChars; -1 without drawing when nothing is left.
int TarvWriteWordWrappedHelper(Vorla::Graphics* g, const std::string& theText, int theX, int theY,
	TarvStringListFormat& theFormat, int theWidth, DrawStringJustification theJustification, bool theDraw,
	int theOffset, int theLength, int theMaxChars);
// Word-wraps the text into the rectangle's width, draws it from the top (when theDraw) and
// returns its height.
int TarvDrawStringWrappedHelper(Vorla::Graphics* g, const std::string& theText, const Vorla::TRect<int>& theRect,
	Vorla::_Font* theFont, const Vorla::Color& theColor, DrawStringJustification theJustification, bool theDraw);
// Translates the text and draws it word-wrapped, centred vertically for the last three
// justifications.
void TarvDrawStringWrapped(Vorla::Graphics* g, std::string_view theText, const Vorla::TRect<int>& theRect,
	Vorla::_Font* theFont, const Vorla::Color& theColor, DrawStringJustification theJustification);
// Translates the text and draws it on one line, baseline at y, x its left edge, right edge or
// centre by the justification. No format tags.
void TarvDrawString(Vorla::Graphics* g, std::string_view theText, int theX, int theY, Vorla::_Font* theFont,
	const Vorla::Color& theColor, DrawStringJustification theJustification);
