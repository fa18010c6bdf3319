// The abstract font of the framework: four line metrics and the virtual operations through which
// the drawing context, the widgets and the game measure and draw text. Texts are UTF-8 byte
// sequences; characters are 32-bit code points.
#pragma once
#include <cstddef>
#include <string_view>

#include "framework/Color.h"
// For DecodeUTF8Char, with which the fonts and their callers walk a text's characters.
#include "framework/Common.h"
#include "framework/TRect.h"

namespace Vorla
{

class Graphics;

class _Font
{
public:
	// Distance from the top of a line to its baseline.
	int mAscent = 0;
	// How far the first line of a word-wrapped block is raised.
	int mAscentPadding = 0;
	int mHeight = 0;
	// Added to the height to give the distance between baselines; may be negative.
	int mLineSpacingOffset = 0;

	_Font() = default;
	_Font(const _Font&) = default;
	_Font& operator=(const _Font&) = default;

	// NOTE: the virtual operations keep this slot order.
	virtual ~_Font() = default;
	virtual int GetAscent();
	virtual int GetAscentPadding();
	virtual int GetDescent();
	virtual int GetHeight();
	virtual int GetLineSpacingOffset();
	virtual int GetLineSpacing();
	// Width of one line of text, kerning included.
	virtual int StringWidth(std::string_view theString) = 0;
	// Advance of a character with no predecessor.
	virtual int CharWidth(char32_t theChar) = 0;
	// Advance of theChar after thePrevChar (0: none), spacing and kerning included.
	virtual int CharWidthKern(char32_t theChar, char32_t thePrevChar) = 0;
	// One line with its left edge at x and its baseline at y.
	virtual void DrawString(Graphics* g, int theX, int theY, std::string_view theString, const Color& theColor,
		const TRect<int>& theClipRect) = 0;
	// A new heap copy, deleted by the caller through the virtual destructor.
	virtual _Font* Duplicate() = 0;
};

} // namespace Vorla
