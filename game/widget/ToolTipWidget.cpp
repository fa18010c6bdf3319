// The tool tip's sizing, its line split and its drawing: a yellow framed box with the title in
// the bold font, the warning line and the label lines in the small font, each centred, and the
// box pulled back onto the screen under the drawing context's translation.
#include "game/widget/ToolTipWidget.h"

#include "effects/TarvStringFile.h"
#include "framework/Color.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "game/Resources.h"

#include <algorithm>
#include <utility>

using Vorla::Color;

namespace
{

int WidthIn(Vorla::_Font* theFont, const std::string& theText)
{
	return theFont != nullptr ? theFont->StringWidth(theText) : 0;
}

int AscentOf(Vorla::_Font* theFont)
{
	return theFont != nullptr ? theFont->GetAscent() : 0;
}

// One line of text centred in the box, its baseline at theBaseline.
void DrawCentred(Vorla::Graphics* g, Vorla::_Font* theFont, const std::string& theText, int theX, int theWidth,
	int theBaseline)
{
	if (theFont == nullptr)
		return;
	g->SetFont(theFont);
	g->DrawString(theText, theX + (theWidth - theFont->StringWidth(theText)) / 2, theBaseline);
}

// The walk of GetLines: the line being built, its running width and its last character. A line
// is kept as the run of bytes it covers in the label, copied out only where a skipped byte (a
// carriage return, a malformed one) interrupts it.
struct LineSplitter
{
	std::vector<std::string>& mLines;
	std::string_view mText;
	// What the line holds from before its current run.
	std::string mLine = {};
	size_t mRunStart = 0;
	size_t mRunEnd = 0;
	int mWidth = 0;
	char32_t mPrevChar = 0;

	bool LineEmpty() const { return mLine.empty() && mRunEnd == mRunStart; }

	// The next run starts at thePos.
	void Skip(size_t thePos)
	{
		mLine.append(mText.substr(mRunStart, mRunEnd - mRunStart));
		mRunStart = mRunEnd = thePos;
	}

	// Ends the line; the next one starts at thePos.
	void EndLine(size_t thePos)
	{
		Skip(thePos);
		mLines.push_back(std::move(mLine));
		mLine.clear();
		mWidth = 0;
		mPrevChar = 0;
	}

	// Adds the character that ends at theEnd.
	void Add(size_t theEnd, char32_t theChar, int theCharWidth)
	{
		mRunEnd = theEnd;
		mWidth += theCharWidth;
		mPrevChar = theChar;
	}
};

} // namespace

void ToolTipWidget::SetTitle(const std::string& theTitle)
{
	title = TarvStringTranslate(theTitle);
	CalculateSize();
}

void ToolTipWidget::SetLabel(const std::string& theLabel)
{
	label = TarvStringTranslate(theLabel);
	CalculateSize();
}

void ToolTipWidget::SetWarningText(const std::string& theWarningText)
{
	warningText = TarvStringTranslate(theWarningText);
	CalculateSize();
}

void ToolTipWidget::CalculateSize()
{
	int aWidth = std::max(WidthIn(Vorla::FONT_TINYBOLD, title), WidthIn(Vorla::FONT_PICO129, warningText));
	wrapWidth = std::max(100, aWidth - 30);
	if (maxWidth >= 1 && maxWidth <= wrapWidth)
		wrapWidth = maxWidth;

	std::vector<std::string> aLines;
	GetLines(aLines);
	for (const std::string& aLine : aLines)
		aWidth = std::max(aWidth, WidthIn(Vorla::FONT_PICO129, aLine));

	const int aTitleAscent = AscentOf(Vorla::FONT_TINYBOLD);
	int aTop = 6;
	if (!title.empty())
		aTop = aTitleAscent + 8;
	if (!warningText.empty())
		aTop += aTitleAscent + 2;
	width = aWidth + 10;
	height = int(aLines.size()) * (AscentOf(Vorla::FONT_PICO129) + 2) + aTop - 2;
}

// NOTE: a word is never split; a line runs past the wrap width until its next space or wide
// character, and a space's own width counts before the test.
void ToolTipWidget::GetLines(std::vector<std::string>& theLines)
{
	Vorla::_Font* aFont = Vorla::FONT_PICO129;
	const std::string_view aText = label;
	LineSplitter aSplit { theLines, aText };
	size_t aPos = 0;
	while (aPos < aText.size())
	{
		char32_t aChar = 0;
		const int aLength = Vorla::DecodeUTF8Char(aText, aPos, &aChar);
		const size_t aCharPos = aPos;
		aPos += aLength == 0 ? 1 : size_t(aLength);
		if (aLength == 0 || aChar == '\r')
		{
			aSplit.Skip(aPos);
			continue;
		}
		if (aChar == '\n')
		{
			aSplit.EndLine(aPos);
			continue;
		}
		const int aCharWidth = aFont != nullptr ? aFont->CharWidth(aChar) : 0;
		if (aChar == ' ')
		{
			if (aSplit.mWidth + aCharWidth < wrapWidth)
			{
				aSplit.Add(aPos, aChar, aCharWidth);
				continue;
			}
			while (aPos < aText.size() && aText[aPos] == ' ')
				aPos++;
			aSplit.EndLine(aPos);
			if (aPos >= aText.size())
				return;
			continue;
		}
		if (aChar > 0x7F && !aSplit.LineEmpty() && TarvCharMayStartLine(aChar) &&
			TarvCharMayEndLineAfter(aSplit.mPrevChar) && aSplit.mWidth + aCharWidth >= wrapWidth)
			aSplit.EndLine(aCharPos);
		aSplit.Add(aPos, aChar, aCharWidth);
	}
	if (!aSplit.LineEmpty())
		aSplit.EndLine(aPos);
}

void ToolTipWidget::Draw(Vorla::Graphics* g)
{
	if (!visible)
		return;
	const float aTransX = g->mTransX;
	const float aTransY = g->mTransY;
	int aX = center ? x - width / 2 : x;
	if (float(minLeft) - aTransX > float(aX))
		aX = minLeft - int(aTransX);
	else if (float(aX + width) + aTransX > 800.0f)
		aX = int(800.0f - aTransX - float(width));
	int aY = y;
	if (-aTransY > float(aY))
		aY = int(-aTransY);
	else if (float(aY + height) + aTransY > float(maxBottom))
		aY = maxBottom - int(aTransY) - height;

	g->SetColor(Color(255, 255, 200, 255));
	g->FillRect(aX, aY, width, height);
	g->SetColor(Color::Black);
	g->DrawRect(aX, aY, width - 1, height - 1);

	if (!title.empty())
	{
		const int anAscent = AscentOf(Vorla::FONT_TINYBOLD);
		DrawCentred(g, Vorla::FONT_TINYBOLD, title, aX, width, aY + anAscent + 1);
		aY += anAscent + 3;
	}
	else
		aY += 1;

	Vorla::_Font* aFont = Vorla::FONT_PICO129;
	const int anAscent = AscentOf(aFont);
	if (!warningText.empty())
	{
		const bool isDark = warningFlashCounter > 0 && warningFlashCounter % 20 <= 9;
		g->SetColor(isDark ? Color::Black : Color(255, 0, 0, 255));
		DrawCentred(g, aFont, warningText, aX, width, aY + anAscent);
		g->SetColor(Color::Black);
		aY += anAscent + 2;
	}

	std::vector<std::string> aLines;
	GetLines(aLines);
	for (const std::string& aLine : aLines)
	{
		DrawCentred(g, aFont, aLine, aX, width, aY + anAscent);
		aY += anAscent + 2;
	}
}
