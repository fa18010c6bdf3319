// The text view: colour codes measured, drawn and skipped, word wrapping with the colour carried
// onto continuation lines, line adding with trimming and following the end, rewrapping on
// resize, and the mouse selection with its drawing and its plain-text copy.
#include "framework/TextWidget.h"

#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/ScrollbarWidget.h"

#include <algorithm>
#include <utility>

namespace Vorla
{

namespace
{

const Color kWhite(255, 255, 255, 255);
const Color kSelectBackground(0, 0, 128, 255);
// The marker byte followed by red, green and blue.
constexpr size_t kCodeLength = 4;

// Needs thePos inside the string. The cast matters where char is signed, since a marker above 127
// would otherwise compare as negative.
bool IsMarker(std::string_view theString, size_t thePos)
{
	return static_cast<unsigned char>(theString[thePos]) == TextWidget::kColorCodeMarker;
}

// Calls theRun for each stretch of text between codes and theCode for each whole code, in order.
// A code cut short by the end ends the text.
template <typename RunFn, typename CodeFn> void WalkColorString(std::string_view theString, RunFn theRun, CodeFn theCode)
{
	// aStart marks the first character not yet handed on. For "ab", a code and "cd", theRun gets
	// "ab" at i = 2, theCode gets the colour, and both indices move to 6 before "cd" is passed
	// after the loop.
	size_t aStart = 0;
	size_t i = 0;
	while (i < theString.size())
	{
		if (!IsMarker(theString, i))
		{
			i++;
			continue;
		}
		if (i > aStart)
			theRun(theString.substr(aStart, i - aStart));
		if (theString.size() - i < kCodeLength)
			return;
		theCode(Color(static_cast<unsigned char>(theString[i + 1]), static_cast<unsigned char>(theString[i + 2]),
			static_cast<unsigned char>(theString[i + 3]), 255));
		// The whole code is skipped at once, so colour bytes are not tested as markers.
		i += kCodeLength;
		aStart = i;
	}
	if (i > aStart)
		theRun(theString.substr(aStart, i - aStart));
}

// Writes the form that WalkColorString reads back; alpha is dropped, and reading restores it as
// 255.
std::string ColorCode(const Color& theColor)
{
	std::string aCode(1, char(TextWidget::kColorCodeMarker));
	aCode += char(theColor.mRed);
	aCode += char(theColor.mGreen);
	aCode += char(theColor.mBlue);
	return aCode;
}

// The end of the word that starts at thePos: the next space outside a code, or the end.
size_t WordEnd(std::string_view theString, size_t thePos)
{
	// Codes are stepped over whole because a colour byte may equal a space. A code cut short can
	// carry the position past the end, hence the min below.
	while (thePos < theString.size() && theString[thePos] != ' ')
		thePos += IsMarker(theString, thePos) ? kCodeLength : 1;
	return std::min(thePos, theString.size());
}

} // namespace

TextWidget::TextWidget()
{
}

TextWidget::~TextWidget()
{
}

double TextWidget::ScrollValue()
{
	return mScrollbar != nullptr ? mScrollbar->mValue : 0.0;
}

std::vector<std::string> TextWidget::GetLines()
{
	return mLogicalLines;
}

// Only the logical lines change here; the wrapped rows and mLineMap keep their old content until
// Resize rebuilds them.
void TextWidget::SetLines(std::vector<std::string> theLines)
{
	mLogicalLines = std::move(theLines);
}

// The selection points are left alone; code that reads them checks them against the rows that
// exist.
void TextWidget::Clear()
{
	mLogicalLines.clear();
	mPhysicalLines.clear();
	mLineMap.clear();
	mPosition = 0.0;
	if (mScrollbar != nullptr)
		mScrollbar->SetMaxValue(0.0);
	MarkDirty();
}

// Codes have no width. Without a font the result is 0, so wrapping then depends only on whether
// the limit is above 0.
int TextWidget::GetColorStringWidth(std::string_view theString)
{
	if (mFont == nullptr)
		return 0;
	int aWidth = 0;
	WalkColorString(
		theString, [&](std::string_view aRun) { aWidth += mFont->StringWidth(aRun); }, [](const Color&) {});
	return aWidth;
}

Color TextWidget::GetLastColor(std::string_view theString)
{
	// NOTE: read forward, because a colour byte may equal the marker byte (red 255).
	Color aColor = Color::Black;
	WalkColorString(
		theString, [](std::string_view) {}, [&](const Color& aCode) { aColor = aCode; });
	return aColor;
}

// With useColors false the codes are still skipped but the caller's colour stays, which is how
// selected text becomes entirely white. With it true each string starts in black, so a wrapped row
// must carry its own code.
void TextWidget::DrawColorString(Graphics* g, std::string_view theString, int theX, int theY, bool useColors)
{
	if (useColors)
		g->SetColor(Color::Black);
	int aDrawnWidth = 0;
	WalkColorString(
		theString,
		[&](std::string_view aRun)
		{
			g->DrawString(aRun, theX + aDrawnWidth, theY);
			aDrawnWidth += g->StringWidth(aRun);
		},
		[&](const Color& aCode)
		{
			if (useColors)
				g->SetColor(aCode);
		});
}

// The selection bounds are byte offsets that count the code bytes too. The string is drawn
// normally, then the selected strip is filled and the full string drawn again in white, clipped to
// that strip, so the letters keep their exact places.
void TextWidget::DrawColorStringHilited(Graphics* g, std::string_view theString, int theX, int theY,
	int theSelStart, int theSelEnd)
{
	DrawColorString(g, theString, theX, theY, true);
	_Font* aFont = g->GetFont();
	if (theSelEnd <= theSelStart || aFont == nullptr)
		return;
	const int aLength = int(theString.size());
	// A prefix that ends inside a code measures the same as one ending before it, so such an
	// offset does no harm to the rectangle.
	const int aStartWidth = GetColorStringWidth(theString.substr(0, size_t(std::clamp(theSelStart, 0, aLength))));
	const int anEndWidth = GetColorStringWidth(theString.substr(0, size_t(std::clamp(theSelEnd, 0, aLength))));
	const TRect<int> aRect(theX + aStartWidth, theY - aFont->GetAscent(), anEndWidth - aStartWidth, aFont->GetHeight());
	g->SetColor(kSelectBackground);
	g->FillRect(aRect);
	Graphics aSelected(*g);
	aSelected.ClipRect(aRect);
	aSelected.SetColor(kWhite);
	DrawColorString(&aSelected, theString, theX, theY, false);
}

// Picks the boundary nearest to theX by comparing it with the middle of each character. With
// characters 10 wide, 14 gives index 1 and 15 gives index 2. Code bytes add no width, so a point
// at or beyond them moves the index past the whole code.
int TextWidget::GetStringIndex(std::string_view theString, int theX)
{
	int anIndex = 0;
	int aPrevWidth = 0;
	for (size_t i = 1; i <= theString.size(); i++)
	{
		int aWidth = GetColorStringWidth(theString.substr(0, i));
		if ((aPrevWidth + aWidth) / 2 <= theX)
			anIndex = int(i);
		aPrevWidth = aWidth;
	}
	return anIndex;
}

// Points above the text give its start and points below give the end of the last row. With no rows
// thePoint is left untouched, so the caller must fill it beforehand.
void TextWidget::GetTextIndexAt(int x, int y, int* thePoint)
{
	if (y < 0)
	{
		thePoint[0] = 0;
		thePoint[1] = 0;
		return;
	}
	const int aFontHeight = mFont != nullptr ? mFont->GetHeight() : 0;
	double aLinePos = ScrollValue();
	// The scroll value counts rows: at 3, with a font height of 12, y = 30 gives 5.5, which is row
	// 5.
	if (aFontHeight > 0)
		aLinePos += double(y) / aFontHeight;
	if (aLinePos >= 0.0 && aLinePos < double(mPhysicalLines.size()))
	{
		const int aLine = int(aLinePos);
		thePoint[0] = GetStringIndex(mPhysicalLines[size_t(aLine)], x);
		thePoint[1] = aLine;
	}
	else if (!mPhysicalLines.empty())
	{
		thePoint[0] = int(mPhysicalLines.back().size());
		thePoint[1] = int(mPhysicalLines.size()) - 1;
	}
}

// Wraps one logical line at spaces and appends its rows, reading mWidth and mFont, so both must be
// current.
void TextWidget::AddToPhysicalLines(int theLine, const std::string& theString)
{
	// The test is strict, so the widest accepted text is mWidth - 8, exactly the width of the clip
	// in Draw.
	const int aLimit = mWidth - 7;
	auto Fits = [&](std::string_view aText) { return GetColorStringWidth(aText) < aLimit; };
	// The two lists grow together; every row needs its logical line number at the same index.
	auto Emit = [&](std::string aText)
	{
		mPhysicalLines.push_back(std::move(aText));
		mLineMap.push_back(theLine);
	};
	if (theString.empty() || Fits(theString))
	{
		Emit(theString);
		return;
	}
	const std::string_view aText(theString);
	std::string aCurrent;
	size_t aPos = 0;
	while (aPos < aText.size())
	{
		const size_t aWordStart = std::min(aText.find_first_not_of(' ', aPos), aText.size());
		const size_t aWordEnd = WordEnd(aText, aWordStart);
		// The piece includes the spaces before the word. They are kept when it joins the current
		// row and dropped when the word starts a new one.
		const std::string_view aPiece = aText.substr(aPos, aWordEnd - aPos);
		if (Fits(aCurrent + std::string(aPiece)))
		{
			aCurrent += aPiece;
		}
		else
		{
			// A word wider than the limit is never split: it overflows on a line of its own.
			std::string aNext = ColorCode(GetLastColor(aCurrent));
			aNext += aText.substr(aWordStart, aWordEnd - aWordStart);
			// aNext is complete by now, which matters because its colour is read from aCurrent
			// before that is moved away. aCurrent is empty here when the very first word is too
			// wide.
			if (!aCurrent.empty())
				Emit(std::move(aCurrent));
			aCurrent = std::move(aNext);
		}
		aPos = aWordEnd;
	}
	if (!aCurrent.empty())
		Emit(std::move(aCurrent));
}

// Removes the oldest theCount logical lines with their rows; theCount must lie between 0 and the
// number of lines. Everything that refers to rows or lines by index is shifted to match.
void TextWidget::TrimLogicalLines(int theCount)
{
	mLogicalLines.erase(mLogicalLines.begin(), mLogicalLines.begin() + theCount);
	size_t aRemoved = 0;
	while (aRemoved < mLineMap.size() && mLineMap[aRemoved] < theCount)
		aRemoved++;
	mPhysicalLines.erase(mPhysicalLines.begin(), mPhysicalLines.begin() + std::ptrdiff_t(aRemoved));
	mLineMap.erase(mLineMap.begin(), mLineMap.begin() + std::ptrdiff_t(aRemoved));
	for (int32_t& aLogical : mLineMap)
		aLogical -= theCount;
	for (TPoint<int>& aPoint : mSelectPoints)
	{
		aPoint.mY -= int(aRemoved);
		// A selection end whose row was removed moves to the start of the remaining text.
		if (aPoint.mY < 0)
			aPoint = TPoint<int>(0, 0);
	}
	// Scrolling back by the removed rows keeps the same text in view.
	if (mScrollbar != nullptr)
		mScrollbar->SetValue(mScrollbar->mValue - double(aRemoved));
}

void TextWidget::AddLine(const std::string& theString)
{
	const std::string aLine = theString.empty() ? std::string(" ") : theString;
	// Asked before the rows and the maximum change, since the new line moves the bottom.
	const bool atBottom = mScrollbar != nullptr && mScrollbar->AtBottom();
	mLogicalLines.push_back(aLine);
	const int aCount = int(mLogicalLines.size());
	if (aCount > mMaxLines)
	{
		// Ten more than needed, so the next trim comes eleven additions later; never more
		// than the widget holds.
		const int64_t aWanted = int64_t(aCount) - int64_t(mMaxLines) + 10;
		// With a limit of 100, the 101st line gives 101 - 100 + 10 = 11 and leaves 90. The new
		// line has no rows yet, so its index is taken after the trim.
		TrimLogicalLines(int(std::min<int64_t>(aWanted, aCount)));
	}
	// A limit of 10 or less lets the trim take every line, the new one included, and then there is
	// nothing to wrap.
	if (!mLogicalLines.empty())
		AddToPhysicalLines(int(mLogicalLines.size()) - 1, aLine);
	if (mScrollbar != nullptr)
	{
		mScrollbar->SetMaxValue(double(mPhysicalLines.size()));
		if (atBottom)
			mScrollbar->GoToBottom();
	}
	MarkDirty();
}

void TextWidget::Resize(int theX, int theY, int theWidth, int theHeight)
{
	// Comes first because the rewrapping below measures against the new mWidth.
	Widget::Resize(theX, theY, theWidth, theHeight);
	const int aFontHeight = mFont != nullptr ? mFont->GetHeight() : 0;
	int aPageSize = 1;
	mPageSize = 1.0;
	if (aFontHeight > 0 && theHeight > aFontHeight + 16)
	{
		// Height 200 and font height 13 give 192 / 13, about 14.8 rows; the scroll bar gets 14,
		// while mPageSize keeps the fraction.
		mPageSize = (theHeight - 8.0) / aFontHeight;
		aPageSize = int(mPageSize);
	}
	// The logical line at the top must be looked up in the old map before it is cleared, since row
	// numbers change with the width. The view then returns to the first row of that line, even if
	// it stood at a later one.
	const double aValue = ScrollValue();
	int aTopLine = 0;
	if (aValue >= 0.0 && aValue < double(mLineMap.size()))
		aTopLine = mLineMap[size_t(aValue)];
	mPhysicalLines.clear();
	mLineMap.clear();
	int aTopIndex = 0;
	for (size_t i = 0; i < mLogicalLines.size(); i++)
	{
		if (int(i) == aTopLine)
			aTopIndex = int(mPhysicalLines.size());
		AddToPhysicalLines(int(i), mLogicalLines[i]);
	}
	if (mScrollbar == nullptr)
		return;
	// Read before the new maximum is set; when following the end applies, it overrides the
	// restored top line.
	const bool atBottom = mScrollbar->AtBottom();
	mScrollbar->SetMaxValue(double(mPhysicalLines.size()));
	mScrollbar->SetPageSize(aPageSize);
	mScrollbar->SetValue(aTopIndex);
	if (mStickToBottom && atBottom)
		mScrollbar->GoToBottom();
}

void TextWidget::KeyDown(KeyCode)
{
}

void TextWidget::SetPointAt(int thePointIdx, int x, int y)
{
	TPoint<int>& aPoint = mSelectPoints[thePointIdx];
	// Starts from the present point, which GetTextIndexAt leaves unchanged when there are no rows.
	int aFound[2] = { aPoint.mX, aPoint.mY };
	GetTextIndexAt(x, y, aFound);
	aPoint = TPoint<int>(aFound[0], aFound[1]);
}

void TextWidget::MouseDown(int x, int y, int theClickCount)
{
	Widget::MouseDown(x, y, theClickCount);
	// The 4 pixels are the margin at which Draw places the text. Setting both points alike begins
	// with an empty selection.
	SetPointAt(0, x - 4, y - 4);
	mSelectPoints[1] = mSelectPoints[0];
	MarkDirty();
}

void TextWidget::MouseDrag(int x, int y)
{
	Widget::MouseDrag(x, y);
	SetPointAt(1, x - 4, y - 4);
	MarkDirty();
}

bool TextWidget::SelectionReversed()
{
	const TPoint<int>& aStart = mSelectPoints[0];
	const TPoint<int>& anEnd = mSelectPoints[1];
	return anEnd.mY < aStart.mY || (anEnd.mY == aStart.mY && anEnd.mX < aStart.mX);
}

// For a selection from index 3 of row 2 to index 5 of row 4, row 2 gives 3 to its length, row 3
// its whole length and row 4 gives 0 to 5. Rows outside get two equal indices, an empty range.
void TextWidget::GetSelectedIndices(int theLineIdx, int* theIndices)
{
	const bool aReversed = SelectionReversed();
	const TPoint<int>& anEarly = mSelectPoints[aReversed ? 1 : 0];
	const TPoint<int>& aLate = mSelectPoints[aReversed ? 0 : 1];
	int aLength = 0;
	if (theLineIdx >= 0 && size_t(theLineIdx) < mPhysicalLines.size())
		aLength = int(mPhysicalLines[size_t(theLineIdx)].size());
	auto IndexFor = [&](const TPoint<int>& aPoint)
	{
		if (aPoint.mY < theLineIdx)
			return 0;
		return aPoint.mY == theLineIdx ? aPoint.mX : aLength;
	};
	theIndices[0] = IndexFor(anEarly);
	theIndices[1] = IndexFor(aLate);
}

// Copies row by row, so a logical line wrapped over several rows gets a line break at each wrap.
std::string TextWidget::GetSelection()
{
	const bool aReversed = SelectionReversed();
	const int aFirst = mSelectPoints[aReversed ? 1 : 0].mY;
	const int aLast = mSelectPoints[aReversed ? 0 : 1].mY;
	std::string aSelection;
	for (int aLine = std::max(aFirst, 0); aLine <= aLast && size_t(aLine) < mPhysicalLines.size(); aLine++)
	{
		if (aLine != aFirst)
			aSelection += "\r\n";
		const std::string& aText = mPhysicalLines[size_t(aLine)];
		int aRange[2];
		GetSelectedIndices(aLine, aRange);
		// Clamped because rewrapping can leave a stored index beyond the end of its row.
		const size_t aStart = size_t(std::clamp(aRange[0], 0, int(aText.size())));
		const size_t anEnd = size_t(std::clamp(aRange[1], 0, int(aText.size())));
		// Walked from the line's start, so a range that begins inside a code still skips it whole.
		size_t i = 0;
		while (i < anEnd)
		{
			if (IsMarker(aText, i))
			{
				i += kCodeLength;
				continue;
			}
			if (i >= aStart)
				aSelection += aText[i];
			i++;
		}
	}
	return aSelection;
}

// The position is kept for Draw, which takes its first row from it.
void TextWidget::ScrollPosition(int, double thePosition)
{
	mPosition = thePosition;
	MarkDirty();
}

void TextWidget::Draw(Graphics* g)
{
	g->SetColor(kWhite);
	g->FillRect(0, 0, mWidth, mHeight);
	if (mFont == nullptr || mScrollbar == nullptr)
		return;
	Graphics aTextG(*g);
	aTextG.ClipRect(4, 4, mWidth - 8, mHeight - 8);
	aTextG.SetColor(Color::Black);
	aTextG.SetFont(mFont);
	const int aFontHeight = mFont->GetHeight();
	const int aFirst = std::max(int(mPosition), 0);
	// One row beyond the whole page covers a partly visible last row; the clip cuts off what does
	// not fit.
	const int aLast = std::min(int(mPhysicalLines.size()) - 1, aFirst + int(mPageSize) + 1);
	for (int i = aFirst; i <= aLast; i++)
	{
		// Text is placed by its baseline, hence the ascent. The first row starts at the top
		// margin, whatever fraction mPosition has.
		const int y = (i - aFirst) * aFontHeight + 4 + mFont->GetAscent();
		int aRange[2];
		GetSelectedIndices(i, aRange);
		DrawColorStringHilited(&aTextG, mPhysicalLines[size_t(i)], 4, y, aRange[0], aRange[1]);
	}
}

} // namespace Vorla
