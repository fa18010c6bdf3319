// The toolkit's scrolling, read-only text view: logical lines word-wrapped to the widget's width,
// colour codes inside the text, a view that follows the end as lines arrive, trimming of the
// oldest lines, and a mouse selection the owner can read back as plain text.
#pragma once
#include "framework/Color.h"
#include "framework/ScrollListener.h"
#include "framework/TRect.h"
#include "framework/Widget.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vorla
{

class _Font;
class ScrollbarWidget;

class TextWidget : public Widget, public ScrollListener
{
public:
	// A colour code is this byte followed by red, green and blue; it never occurs in valid UTF-8.
	static constexpr unsigned char kColorCodeMarker = 0xFF;

	// Not owned; needed before the widget is resized, given lines or drawn.
	_Font* mFont = nullptr;
	// Vertical, counted in physical lines; not owned.
	ScrollbarWidget* mScrollbar = nullptr;
	// The lines as added, and as shown after wrapping.
	std::vector<std::string> mLogicalLines;
	std::vector<std::string> mPhysicalLines;
	// The logical line of each physical line.
	std::vector<int32_t> mLineMap;
	// First visible physical line.
	double mPosition = 0.0;
	double mPageSize = 0.0;
	// A view scrolled to the bottom stays there across Resize.
	bool mStickToBottom = true;
	// mX the byte index, mY the physical line. Point 0 is the press, point 1 the drag end.
	TPoint<int> mSelectPoints[2];
	int32_t mMaxLines = 2048;

	TextWidget();
	~TextWidget() override;

	using Widget::MouseDown;
	using Widget::Resize;

	void Draw(Graphics* g) override;
	// Rewraps every logical line; the line at the top of the view stays there.
	void Resize(int theX, int theY, int theWidth, int theHeight) override;
	// Keys do nothing, Tab included.
	void KeyDown(KeyCode theKey) override;
	void MouseDown(int x, int y, int theClickCount) override;
	void MouseDrag(int x, int y) override;

	// NOTE: the added virtual operations keep this slot order.
	virtual std::vector<std::string> GetLines();
	// Shown after the next Resize.
	virtual void SetLines(std::vector<std::string> theLines);
	virtual void Clear();
	// Starts in black when useColors is set and switches at each code; otherwise the codes are
	// skipped and g's colour is kept. y is the baseline.
	virtual void DrawColorString(Graphics* g, std::string_view theString, int theX, int theY, bool useColors);
	// The bytes theSelStart to theSelEnd appear white on dark blue.
	virtual void DrawColorStringHilited(Graphics* g, std::string_view theString, int theX, int theY,
		int theSelStart, int theSelEnd);
	// The byte index of the caret nearest to theX; code bytes count.
	virtual int GetStringIndex(std::string_view theString, int theX);
	virtual int GetColorStringWidth(std::string_view theString);
	// Opaque black when the text has no code.
	virtual Color GetLastColor(std::string_view theString);
	virtual void AddToPhysicalLines(int theLine, const std::string& theString);
	virtual void AddLine(const std::string& theString);
	virtual bool SelectionReversed();
	// Two ints: the selected byte range of one physical line, start before end.
	virtual void GetSelectedIndices(int theLineIdx, int* theIndices);
	void ScrollPosition(int theId, double thePosition) override;
	// Two ints, the byte index and the physical line, at a point relative to the text area; left
	// unchanged on an empty widget for a point at or below the top.
	virtual void GetTextIndexAt(int x, int y, int* thePoint);
	// Without colour codes, physical lines joined by "\r\n".
	virtual std::string GetSelection();

private:
	double ScrollValue();
	// Removes the theCount oldest logical lines with their physical lines and moves what refers
	// to the physical lines along.
	void TrimLogicalLines(int theCount);
	// GetTextIndexAt into a selection point.
	void SetPointAt(int thePointIdx, int x, int y);
};

} // namespace Vorla
