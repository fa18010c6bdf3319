// The widget base: default input handlers and the mapping of click codes to button and count,
// state changes that keep dirty areas and hover right (visibility, disabled, geometry, layout),
// the colour table, leaving the tree, and the text and number drawing helpers.
#include "framework/Widget.h"

#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/ResourceManager.h"
#include "framework/VorlaAppBase.h"
#include "framework/WidgetManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Vorla
{

namespace
{

// Splits a click code into the button (0 left, 1 right, 2 middle) and the click count.
void SplitClickCode(int theClickCode, int* theButton, int* theCount)
{
	// The code 3 is tested first because it is the one positive value that is not a plain left
	// count: 3 gives button 2 with count 1, 2 gives button 0 with count 2, and -2 gives button 1
	// with count 2.
	if (theClickCode == 3)
	{
		*theButton = 2;
		*theCount = 1;
	}
	else if (theClickCode < 0)
	{
		*theButton = 1;
		*theCount = -theClickCode;
	}
	else
	{
		*theButton = 0;
		*theCount = theClickCode;
	}
}

} // namespace

// One switch shared by all widgets, so changing it affects every later WriteString and
// WriteWordWrapped call.
bool Widget::mWriteColoredString = true;

Widget::Widget()
{
}

Widget::~Widget()
{
	if (gVorlaAppBase != nullptr && gVorlaAppBase->mResourceManager != nullptr)
		gVorlaAppBase->mResourceManager->ReleaseTrackedResources(mTrackedResourceGroups);
}

void Widget::Update()
{
	WidgetContainer::Update();
}

void Widget::Draw(Graphics*)
{
}

void Widget::OrderInManagerChanged()
{
}

void Widget::SetVisible(bool isVisible)
{
	if (mVisible == isVisible)
		return;
	mVisible = isVisible;
	// A shown widget paints over its own area, so the plain mark is enough. A hidden one uncovers
	// what lies behind it, which the full mark looks for.
	if (isVisible)
		MarkDirty();
	else
		MarkDirtyFull();
	if (mWidgetManager != nullptr)
		mWidgetManager->RehupMouse();
}

void Widget::SetColors(const int (*theColors)[3], int theNumColors)
{
	// Cleared first so that a shorter table leaves no entries of the old one behind.
	mColors.clear();
	for (int i = 0; i < theNumColors; i++)
		SetColor(i, Color(theColors[i][0], theColors[i][1], theColors[i][2], 255));
	MarkDirty();
}

void Widget::SetColors(const int (*theColors)[4], int theNumColors)
{
	mColors.clear();
	for (int i = 0; i < theNumColors; i++)
		SetColor(i, Color(theColors[i][0], theColors[i][1], theColors[i][2], theColors[i][3]));
	MarkDirty();
}

void Widget::SetColor(int theIdx, const Color& theColor)
{
	// Must come before the size_t cast below, which would turn -1 into a huge index.
	if (theIdx < 0)
		return;
	// Setting slot 3 of an empty table makes it four entries long, with slots 0 to 2 black.
	if (size_t(theIdx) >= mColors.size())
		mColors.resize(size_t(theIdx) + 1, Color::Black);
	mColors[size_t(theIdx)] = theColor;
	MarkDirty();
}

// The reference points into mColors, so a later SetColor that grows the table, or a SetColors, can
// invalidate it. The overload with a default returns a copy instead.
const Color& Widget::GetColor(int theIdx)
{
	if (theIdx >= 0 && size_t(theIdx) < mColors.size())
		return mColors[size_t(theIdx)];
	return Color::Black;
}

Color Widget::GetColor(int theIdx, const Color& theDefaultColor)
{
	if (theIdx >= 0 && size_t(theIdx) < mColors.size())
		return mColors[size_t(theIdx)];
	return theDefaultColor;
}

void Widget::SetDisabled(bool isDisabled)
{
	if (mDisabled == isDisabled)
		return;
	mDisabled = isDisabled;
	if (isDisabled)
	{
		// mDisabled is already set here, so code the manager calls back into sees the new state.
		if (mWidgetManager != nullptr)
			mWidgetManager->DisableWidget(this);
		MarkDirty();
		return;
	}
	MarkDirty();
	// Enabled again under a still pointer: hovered at once.
	if (mWidgetManager != nullptr && Contains(mWidgetManager->mLastMouseX, mWidgetManager->mLastMouseY))
		mWidgetManager->MousePosition(mWidgetManager->mLastMouseX, mWidgetManager->mLastMouseY);
}

void Widget::ShowFinger(bool on)
{
	if (mWidgetManager == nullptr || mWidgetManager->mApp == nullptr)
		return;
	mWidgetManager->mApp->SetCursor(on ? CURSOR_HAND : CURSOR_POINTER);
}

// The rectangle overload, Move and Layout all end here, so a deriver that overrides this one form
// catches every one of them.
void Widget::Resize(int theX, int theY, int theWidth, int theHeight)
{
	if (mX == theX && mY == theY && mWidth == theWidth && mHeight == theHeight)
		return;
	// Must run while the fields still hold the old rectangle: the root reads it through GetRect to
	// find what the widget is about to uncover.
	MarkDirtyFull();
	mX = theX;
	mY = theY;
	mWidth = theWidth;
	mHeight = theHeight;
	MarkDirty();
	if (mWidgetManager != nullptr)
		mWidgetManager->RehupMouse();
}

void Widget::Resize(const TRect<int>& theRect)
{
	Resize(theRect.mX, theRect.mY, theRect.mWidth, theRect.mHeight);
}

void Widget::Move(int theNewX, int theNewY)
{
	Resize(theNewX, theNewY, mWidth, mHeight);
}

bool Widget::WantsFocus()
{
	return mWantsFocus;
}

void Widget::DrawOverlay(Graphics*)
{
}

// Drops the priority and forwards, so a deriver that does not care about it overrides the plain
// form alone.
void Widget::DrawOverlay(Graphics* g, int)
{
	DrawOverlay(g);
}

void Widget::GotFocus()
{
	mHasFocus = true;
}

void Widget::LostFocus()
{
	mHasFocus = false;
}

void Widget::KeyChar(char)
{
}

void Widget::KeyText(std::string_view theText)
{
	for (char aChar : theText)
	{
		// Made unsigned so the range test does not depend on whether char is signed. The bytes of
		// a multi-byte UTF-8 character are all 0x80 or above, so each is dropped.
		unsigned char aByte = static_cast<unsigned char>(aChar);
		if (aByte >= 0x20 && aByte <= 0x7F)
			KeyChar(aChar);
	}
}

void Widget::KeyDown(KeyCode theKey)
{
	if (theKey != KEYCODE_TAB || mWidgetManager == nullptr)
		return;
	// Without a link in the wanted direction the focus stays where it is.
	Widget* aTarget = mWidgetManager->mKeyDown[KEYCODE_SHIFT] ? mTabPrev : mTabNext;
	if (aTarget != nullptr)
		mWidgetManager->SetFocus(aTarget);
}

void Widget::KeyUp(KeyCode)
{
}

void Widget::MouseEnter()
{
}

void Widget::MouseLeave()
{
}

void Widget::MouseMove(int, int)
{
}

// Decodes the click code and forwards to the four-argument form. A deriver that overrides this one
// without calling it no longer gets the decoded call.
void Widget::MouseDown(int x, int y, int theClickCount)
{
	int aButton;
	int aCount;
	SplitClickCode(theClickCount, &aButton, &aCount);
	MouseDown(x, y, aButton, aCount);
}

void Widget::MouseDown(int, int, int, int)
{
}

void Widget::MouseUp(int, int)
{
}

void Widget::MouseUp(int x, int y, int theClickCount)
{
	// A release reaches two handlers in this order: code -2 at (5, 7) calls MouseUp(5, 7) and then
	// MouseUp(5, 7, 1, 2).
	MouseUp(x, y);
	int aButton;
	int aCount;
	SplitClickCode(theClickCount, &aButton, &aCount);
	MouseUp(x, y, aButton, aCount);
}

void Widget::MouseUp(int, int, int, int)
{
}

void Widget::MouseDrag(int, int)
{
}

void Widget::MouseWheel(int)
{
}

// Asked by the hit test with a point in this widget's own coordinates. A deriver that returns
// false lets the point fall through to the widgets behind.
bool Widget::IsPointVisible(int, int)
{
	return true;
}

TRect<int> Widget::WriteCenteredLine(Graphics* g, int theY, std::string_view theLine)
{
	_Font* aFont = g->GetFont();
	if (aFont == nullptr)
		return TRect<int>();
	int aWidth = aFont->StringWidth(theLine);
	int aX = (mWidth - aWidth) / 2;
	g->DrawString(theLine, aX, theY);
	return TRect<int>(aX, theY - aFont->GetAscent(), aWidth, aFont->GetHeight());
}

TRect<int> Widget::WriteCenteredLine(Graphics* g, int theY, std::string_view theLine, Color theColor1,
	Color theColor2, const TPoint<int>& theShadowOffset)
{
	_Font* aFont = g->GetFont();
	if (aFont == nullptr)
		return TRect<int>();
	int aWidth = aFont->StringWidth(theLine);
	int aX = (mWidth - aWidth) / 2;
	// The shadow goes first so that the text covers it. The context is left with theColor1 as its
	// colour.
	g->SetColor(theColor2);
	g->DrawString(theLine, aX + theShadowOffset.mX, theY + theShadowOffset.mY);
	g->SetColor(theColor1);
	g->DrawString(theLine, aX, theY);
	// The box around text and shadow together: an offset of (-2, 3) moves the left edge by -2,
	// leaves the top alone, and makes the box 2 wider and 3 taller.
	return TRect<int>(aX + std::min(theShadowOffset.mX, 0), theY - aFont->GetAscent() + std::min(theShadowOffset.mY, 0),
		aWidth + std::abs(theShadowOffset.mX), aFont->GetHeight() + std::abs(theShadowOffset.mY));
}

int Widget::WriteString(Graphics* g, std::string_view theString, int theX, int theY, int theWidth,
	int theJustification, bool drawString, int theOffset, int theLength)
{
	// The switch is lent to the context for this one call and the old value put back, so other
	// users of the same context keep theirs.
	bool anOldColored = g->mWriteColoredString;
	g->mWriteColoredString = mWriteColoredString;
	int aWidth = g->WriteString(theString, theX, theY, theWidth, theJustification, drawString, theOffset, theLength, -1);
	g->mWriteColoredString = anOldColored;
	return aWidth;
}

int Widget::WriteWordWrapped(Graphics* g, const TRect<int>& theRect, std::string_view theLine, int theLineSpacing,
	int theJustification)
{
	bool anOldColored = g->mWriteColoredString;
	g->mWriteColoredString = mWriteColoredString;
	int aHeight = g->WriteWordWrapped(theRect, theLine, theLineSpacing, theJustification, nullptr, -1, nullptr);
	g->mWriteColoredString = anOldColored;
	return aHeight;
}

int Widget::GetWordWrappedHeight(Graphics* g, int theWidth, std::string_view theLine, int theLineSpacing)
{
	return g->GetWordWrappedHeight(theWidth, theLine, theLineSpacing, nullptr);
}

int Widget::GetNumDigits(int theNumber)
{
	// Zero and negative numbers count as one digit; a minus sign is not counted.
	if (theNumber <= 9)
		return 1;
	// For 1234 the powers 10, 100 and 1000 are each not above the number, which raises the count
	// from 1 to 4.
	int aDigits = 1;
	// NOTE: 64-bit, so the power past the largest int does not overflow.
	for (int64_t aPower = 10; aPower <= theNumber; aPower *= 10)
		aDigits++;
	return aDigits;
}

void Widget::WriteNumberFromStrip(Graphics* g, int theNumber, int theX, int theY, Image* theNumberStrip,
	int aSpacing)
{
	if (theNumber < 0 || theNumberStrip == nullptr)
		return;
	// A strip 200 wide has cells of 20. If the width is not a multiple of ten, the division drops
	// the remainder.
	const int aDigitWidth = theNumberStrip->GetWidth() / 10;
	const std::string aDigits = std::to_string(theNumber);
	for (char aDigitChar : aDigits)
	{
		const int aDigit = aDigitChar - '0';
		// Each digit clips a context of its own, deleted after use, so the clip of one digit does
		// not cut off the next.
		Graphics* aClipG = g->Create();
		aClipG->ClipRect(theX, theY, aDigitWidth, theNumberStrip->GetHeight());
		// Slides the whole strip so that the wanted cell lands at theX: with cells of 20, digit 7
		// shifts it 140 to the left and the clip hides the other nine.
		aClipG->DrawImage(theNumberStrip, theX - aDigit * aDigitWidth, theY);
		delete aClipG;
		theX += aDigitWidth + aSpacing;
	}
}

bool Widget::Contains(int theX, int theY)
{
	// The right and bottom edges are exclusive: x 10 with width 5 covers 10 to 14. A widget of
	// zero width or height contains no point.
	return theX >= mX && theX < mX + mWidth && theY >= mY && theY < mY + mHeight;
}

TRect<int> Widget::GetInsetRect()
{
	// In the parent's coordinates, like mX and mY: x 10, width 100 and insets of 5 left and 8
	// right give x 15 and width 87.
	return TRect<int>(mX + mMouseInsets.mLeft, mY + mMouseInsets.mTop,
		mWidth - mMouseInsets.mLeft - mMouseInsets.mRight, mHeight - mMouseInsets.mTop - mMouseInsets.mBottom);
}

void Widget::Layout(int theLayoutFlags, Widget* theRelativeWidget, int theLeftPad, int theTopPad, int theWidthPad,
	int theHeightPad)
{
	TRect<int> aRef;
	if (theRelativeWidget != nullptr)
	{
		aRef = TRect<int>(theRelativeWidget->mX, theRelativeWidget->mY, theRelativeWidget->mWidth,
			theRelativeWidget->mHeight);
		// Siblings share this widget's coordinate space, but the parent's own position is in the
		// space one level up.
		if (theRelativeWidget == mParent)
			aRef.mX = aRef.mY = 0;
	}
	int x = mX;
	int y = mY;
	int w = mWidth;
	int h = mHeight;
	// Each bit works on the values the lower bits left behind, so sizes are settled before the
	// positions that read them. For a reference at x 50 with width 100, LAYOUT_SAME_WIDTH with
	// LAYOUT_SAME_RIGHT and no padding gives w 100 first and then x 50.
	for (int aBit = 1; aBit <= LAYOUT_CENTER_VERTICAL; aBit <<= 1)
	{
		if ((theLayoutFlags & aBit) == 0)
			continue;
		switch (aBit)
		{
		case LAYOUT_SAME_WIDTH: w = aRef.mWidth + theWidthPad; break;
		case LAYOUT_SAME_HEIGHT: h = aRef.mHeight + theHeightPad; break;
		case LAYOUT_SET_LEFT: x = theLeftPad; break;
		case LAYOUT_SET_TOP: y = theTopPad; break;
		case LAYOUT_SET_WIDTH: w = theWidthPad; break;
		case LAYOUT_SET_HEIGHT: h = theHeightPad; break;
		case LAYOUT_ABOVE: y = aRef.mY - h + theTopPad; break;
		case LAYOUT_BELOW: y = aRef.mY + aRef.mHeight + theTopPad; break;
		case LAYOUT_RIGHT_OF: x = aRef.mX + aRef.mWidth + theLeftPad; break;
		case LAYOUT_LEFT_OF: x = aRef.mX - w + theLeftPad; break;
		case LAYOUT_SAME_LEFT: x = aRef.mX + theLeftPad; break;
		case LAYOUT_SAME_RIGHT: x = aRef.mX + aRef.mWidth - w + theLeftPad; break;
		case LAYOUT_SAME_TOP: y = aRef.mY + theTopPad; break;
		case LAYOUT_SAME_BOTTOM: y = aRef.mY + aRef.mHeight - h + theTopPad; break;
		// Uses the x already set by lower bits: x 20 against a reference at x 50 with width 100
		// gives w 130.
		case LAYOUT_GROW_TO_RIGHT: w = aRef.mX + aRef.mWidth - x + theWidthPad; break;
		case LAYOUT_GROW_TO_LEFT: w = aRef.mX - x + theWidthPad; break;
		case LAYOUT_GROW_TO_TOP: h = aRef.mY - y + theHeightPad; break;
		case LAYOUT_GROW_TO_BOTTOM: h = aRef.mY + aRef.mHeight - y + theHeightPad; break;
		// Centring comes last, when the size is final: a reference at 0 with width 100 and w 40
		// give x 30.
		case LAYOUT_CENTER_HORIZONTAL: x = aRef.mX + (aRef.mWidth - w) / 2 + theLeftPad; break;
		case LAYOUT_CENTER_VERTICAL: y = aRef.mY + (aRef.mHeight - h) / 2 + theTopPad; break;
		default: break;
		}
	}
	// One call at the end, so intermediate values are never marked or shown, and an unchanged
	// result does nothing.
	Resize(x, y, w, h);
}

void Widget::WidgetRemovedHelper()
{
	// Kept in a local because the member is cleared at the end. Without a manager there is nothing
	// to detach.
	WidgetManager* aManager = mWidgetManager;
	if (aManager == nullptr)
		return;
	// Children go first, while this widget still has its manager; each clears its own references
	// and pointer.
	for (Widget* aChild : mWidgets)
		aChild->WidgetRemovedHelper();
	aManager->DisableWidget(this);
	// The layers remember widgets for later use, so a departing one must be forgotten here or they
	// would keep pointing at it.
	for (ModalLayer& aLayer : aManager->mModalLayers)
	{
		if (aLayer.mPrevBaseModalWidget == this)
			aLayer.mPrevBaseModalWidget = nullptr;
		if (aLayer.mPrevFocusWidget == this)
			aLayer.mPrevFocusWidget = nullptr;
	}
	// Called before mWidgetManager is cleared, so an override can still reach the manager through
	// it.
	RemovedFromManager(aManager);
	// RemoveWidget clears mParent only after this helper returns, so the mark can still climb to
	// the root and find the uncovered area.
	MarkDirtyFull(this);
	mWidgetManager = nullptr;
}

void Widget::DeferOverlay(int thePriority)
{
	// Without a manager the request is dropped.
	if (mWidgetManager != nullptr)
		mWidgetManager->DeferOverlay(this, thePriority);
}

} // namespace Vorla
