// The shared pieces of the widget toolkit tests: the fixed-metric font, the recording listener,
// the logging widget and the fixture around the application's widget manager.
#include "tests/support/WidgetTestKit.h"

#include "framework/Graphics.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace TarvonTest
{

namespace
{

// The "x,y" form, without a space, shared by the font's draw records and both kinds of log, so
// tests can compare whole strings.
std::string Point(int x, int y)
{
	return std::to_string(x) + "," + std::to_string(y);
}

// %g drops trailing zeros and keeps six significant digits: 0.5 becomes "0.5" and 1.0 becomes "1".
// Values that differ only beyond the sixth digit log alike.
std::string Number(double theValue)
{
	char aBuffer[32];
	snprintf(aBuffer, sizeof(aBuffer), "%g", theValue);
	return aBuffer;
}

// Walks the whole subtree through mWidgets, going into a child even when its parent was already
// clean.
void ClearDirtyOf(Vorla::WidgetContainer* theContainer)
{
	theContainer->mDirty = false;
	for (Vorla::Widget* aChild : theContainer->mWidgets)
		ClearDirtyOf(aChild);
}

} // namespace

FixedFont::FixedFont()
{
	mAscent = 12;
	mHeight = 16;
	mLineSpacingOffset = 2;
	mLiveCount++;
}

// The copy has to count itself, since the destructor counts down for copies too. It shares the
// mDrawn list but gets its own mZeroWidth set, so later changes to that set stay on one side.
FixedFont::FixedFont(const FixedFont& theFont) :
	Vorla::_Font(theFont), mZeroWidth(theFont.mZeroWidth), mDrawn(theFont.mDrawn)
{
	mLiveCount++;
}

FixedFont::~FixedFont()
{
	mLiveCount--;
}

int FixedFont::StringWidth(std::string_view theString)
{
	int aWidth = 0;
	size_t aPos = 0;
	while (aPos < theString.size())
	{
		char32_t aChar = 0;
		int aLength = Vorla::DecodeUTF8Char(theString, aPos, &aChar);
		// The length is the bytes taken by the character. Zero has to end the loop, because aPos
		// would otherwise never advance.
		if (aLength == 0)
			break;
		aWidth += CharWidth(aChar);
		aPos += size_t(aLength);
	}
	return aWidth;
}

int FixedFont::CharWidth(char32_t theChar)
{
	return mZeroWidth.count(theChar) != 0 ? 0 : kCharWidth;
}

// The previous character is ignored, so widths summed character by character equal StringWidth.
int FixedFont::CharWidthKern(char32_t theChar, char32_t)
{
	return CharWidth(theChar);
}

// Records the whole string first, even if decoding stops partway, then paints the boxes. The clip
// rectangle passed in is ignored.
void FixedFont::DrawString(Vorla::Graphics* g, int theX, int theY, std::string_view theString,
	const Vorla::Color& theColor, const Vorla::TRect<int>&)
{
	mDrawn->push_back(Point(theX, theY) + " " + std::string(theString));
	// The colour is set on a copy, which leaves the caller's current colour alone.
	Vorla::Graphics aBoxes(*g);
	aBoxes.SetColor(theColor);
	size_t aPos = 0;
	int x = theX;
	while (aPos < theString.size())
	{
		char32_t aChar = 0;
		int aLength = Vorla::DecodeUTF8Char(theString, aPos, &aChar);
		if (aLength == 0)
			break;
		// The box leaves one blank column on each side of the 10-pixel cell. At x 20 and baseline
		// 50 it covers columns 21 to 28 and rows 38 to 49, and the next character's box starts at
		// 31.
		if (aChar != U' ' && CharWidth(aChar) != 0)
			aBoxes.FillRect(x + 1, theY - mAscent, 8, mAscent);
		x += CharWidth(aChar);
		aPos += size_t(aLength);
	}
}

// The caller owns the copy, which counts in mLiveCount until it is deleted.
Vorla::_Font* FixedFont::Duplicate()
{
	return new FixedFont(*this);
}

// The entry is stored before the hook runs, so the hook finds it in mCalls. The hook gets the
// local string, not the stored element, and may therefore clear mCalls or cause further logged
// calls.
void RecordingListener::Log(std::string theCall)
{
	mCalls.push_back(theCall);
	if (mOnCall)
		mOnCall(theCall);
}

void RecordingListener::ButtonPress(int theId)
{
	Log("ButtonPress " + std::to_string(theId));
}

void RecordingListener::ButtonDepress(int theId)
{
	Log("ButtonDepress " + std::to_string(theId));
}

void RecordingListener::ButtonDownTick(int theId)
{
	Log("ButtonDownTick " + std::to_string(theId));
}

void RecordingListener::ButtonMouseEnter(int theId)
{
	Log("ButtonMouseEnter " + std::to_string(theId));
}

void RecordingListener::ButtonMouseLeave(int theId)
{
	Log("ButtonMouseLeave " + std::to_string(theId));
}

void RecordingListener::ButtonMouseMove(int theId, int theX, int theY)
{
	Log("ButtonMouseMove " + std::to_string(theId) + " " + Point(theX, theY));
}

void RecordingListener::DialogButtonPress(int theDialogId, int theButtonId)
{
	Log("DialogButtonPress " + std::to_string(theDialogId) + " " + std::to_string(theButtonId));
}

void RecordingListener::DialogButtonDepress(int theDialogId, int theButtonId)
{
	Log("DialogButtonDepress " + std::to_string(theDialogId) + " " + std::to_string(theButtonId));
}

// The text goes in unquoted and last, so an empty text leaves a trailing space after the id.
void RecordingListener::EditWidgetText(int theId, const std::string& theString)
{
	Log("EditWidgetText " + std::to_string(theId) + " " + theString);
}

void RecordingListener::ListClicked(int theId, int theIdx, int theClickCount)
{
	Log("ListClicked " + std::to_string(theId) + " " + std::to_string(theIdx) + " " + std::to_string(theClickCount));
}

void RecordingListener::ListClosed(int theId)
{
	Log("ListClosed " + std::to_string(theId));
}

void RecordingListener::ListHiliteChanged(int theId, int theOldIdx, int theNewIdx)
{
	Log("ListHiliteChanged " + std::to_string(theId) + " " + std::to_string(theOldIdx) + " " +
		std::to_string(theNewIdx));
}

void RecordingListener::ScrollPosition(int theId, double thePosition)
{
	Log("ScrollPosition " + std::to_string(theId) + " " + Number(thePosition));
}

void RecordingListener::SliderVal(int theId, double theVal)
{
	Log("SliderVal " + std::to_string(theId) + " " + Number(theVal));
}

void RecordingListener::CheckboxChecked(int theId, bool checked)
{
	Log("CheckboxChecked " + std::to_string(theId) + " " + (checked ? "1" : "0"));
}

UpdateScript::UpdateScript(std::function<void()> theStep)
	: mStep(std::move(theStep))
{
	// The highest possible order places the script after the other widgets, so its step sees their
	// finished update.
	mZOrder = INT_MAX;
	mMouseVisible = false;
}

// Without this the parent would keep a pointer to a deleted widget. mParent is null when the
// script was never added.
UpdateScript::~UpdateScript()
{
	if (mParent != nullptr)
		mParent->RemoveWidget(this);
}

// mStep is called unchecked, so the script must be built with a callable function; an empty one
// throws.
void UpdateScript::Update()
{
	mStep();
}

// The log is borrowed, not owned: it must be non-null and outlive the widget.
LogWidget::LogWidget(std::string theName, std::vector<std::string>* theLog) : mName(std::move(theName)), mLog(theLog)
{
}

void LogWidget::Log(const std::string& theCall)
{
	mLog->push_back(mName + "." + theCall);
}

void LogWidget::Update()
{
	Widget::Update();
	Log("Update");
	if (mOnUpdate)
		mOnUpdate();
}

// The fill comes before the hook, so whatever mOnDraw paints lies on top of it.
void LogWidget::Draw(Vorla::Graphics* g)
{
	Log("Draw");
	if (mFill.mAlpha != 0)
	{
		g->SetColor(mFill);
		g->FillRect(0, 0, mWidth, mHeight);
	}
	if (mOnDraw)
		mOnDraw(g);
}

void LogWidget::OrderInManagerChanged()
{
	Log("OrderChanged");
}

void LogWidget::DrawOverlay(Vorla::Graphics* g, int thePriority)
{
	Log("DrawOverlay " + std::to_string(thePriority));
	if (mOnDrawOverlay)
		mOnDrawOverlay(g, thePriority);
}

void LogWidget::GotFocus()
{
	Widget::GotFocus();
	Log("GotFocus");
}

void LogWidget::LostFocus()
{
	Widget::LostFocus();
	Log("LostFocus");
	if (mOnLostFocus)
		mOnLostFocus();
}

void LogWidget::KeyChar(char theChar)
{
	// The std::string is needed here: adding a char to a bare literal would move the pointer
	// instead of appending.
	Log(std::string("KeyChar ") + theChar);
}

// Logged before the base class handles the key, so entries caused by that handling follow this
// one.
void LogWidget::KeyDown(Vorla::KeyCode theKey)
{
	Log("KeyDown " + std::to_string(int(theKey)));
	Widget::KeyDown(theKey);
}

void LogWidget::KeyUp(Vorla::KeyCode theKey)
{
	Log("KeyUp " + std::to_string(int(theKey)));
	if (mOnKeyUp)
		mOnKeyUp(theKey);
}

void LogWidget::MouseEnter()
{
	Log("MouseEnter");
}

void LogWidget::MouseLeave()
{
	Log("MouseLeave");
}

void LogWidget::MouseMove(int x, int y)
{
	Log("MouseMove " + Point(x, y));
}

void LogWidget::MouseDown(int x, int y, int theBtnNum, int theClickCount)
{
	Log("MouseDown " + Point(x, y) + " " + std::to_string(theBtnNum) + " " + std::to_string(theClickCount));
}

void LogWidget::MouseUp(int x, int y, int theBtnNum, int theClickCount)
{
	Log("MouseUp " + Point(x, y) + " " + std::to_string(theBtnNum) + " " + std::to_string(theClickCount));
}

void LogWidget::MouseDrag(int x, int y)
{
	Log("MouseDrag " + Point(x, y));
}

void LogWidget::MouseWheel(int theDelta)
{
	Log("MouseWheel " + std::to_string(theDelta));
}

// The point is ignored; one flag answers for the whole widget.
bool LogWidget::IsPointVisible(int, int)
{
	return mPointVisible;
}

void LogWidget::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	Widget::RemovedFromManager(theWidgetManager);
	Log("Removed");
}

WidgetFixture::WidgetFixture()
{
	Vorla::TRect<int> aGame(0, 0, 800, 600);
	WM().Resize(aGame, aGame);
	mScreen = std::make_unique<Vorla::MemoryImage>(nullptr);
	std::vector<uint32_t> aPixels(800 * 600, kBackground);
	mScreen->SetBits(aPixels.data(), 800, 600, true);
	// The manager holds a plain pointer while the fixture owns the image, so the destructor resets
	// it before mScreen goes.
	WM().mScreenImage = mScreen.get();
}

WidgetFixture::~WidgetFixture()
{
	WM().mScreenImage = nullptr;
	// The hooks may refer to a test's locals, which are gone by now.
	for (auto& aWidget : mOwned)
	{
		// mOwned holds widgets of any type, and only LogWidget has hooks. They are cleared before
		// the removal below, which may still trigger callbacks.
		if (LogWidget* aLogWidget = dynamic_cast<LogWidget*>(aWidget.get()))
		{
			aLogWidget->mOnUpdate = nullptr;
			aLogWidget->mOnDraw = nullptr;
			aLogWidget->mOnDrawOverlay = nullptr;
			aLogWidget->mOnLostFocus = nullptr;
			aLogWidget->mOnKeyUp = nullptr;
		}
	}
	// The widgets belong to mOwned, so the manager has to let go of them before they are deleted
	// below.
	WM().RemoveAllWidgets(false, true);
	// Subtrees that were never attached still link to each other; unlink them before deletion.
	for (auto& aWidget : mOwned)
		aWidget->mWidgets.clear();
	mOwned.clear();
}

// Every widget made here writes to the same mLog, which keeps the order of calls across widgets.
// The widget is not attached to anything yet.
LogWidget* WidgetFixture::MakeLog(const std::string& theName, int x, int y, int theWidth, int theHeight)
{
	LogWidget* aWidget = Make<LogWidget>(theName, &mLog);
	aWidget->Resize(x, y, theWidth, theHeight);
	return aWidget;
}

LogWidget* WidgetFixture::AddLog(const std::string& theName, int x, int y, int theWidth, int theHeight,
	Vorla::WidgetContainer* theParent)
{
	LogWidget* aWidget = MakeLog(theName, x, y, theWidth, theHeight);
	(theParent != nullptr ? theParent : &WM())->AddWidget(aWidget);
	return aWidget;
}

void WidgetFixture::ClearDirty()
{
	ClearDirtyOf(&WM());
}

// A plain substring match: "A.Draw" also finds "A.DrawOverlay 0" and "BA.Draw".
std::vector<std::string> WidgetFixture::Filter(const std::string& theText) const
{
	std::vector<std::string> aResult;
	std::copy_if(mLog.begin(), mLog.end(), std::back_inserter(aResult),
		[&theText](const std::string& anEntry) { return anEntry.find(theText) != std::string::npos; });
	return aResult;
}

// Swapping empties mLog in place, so the widgets' pointers to it stay valid.
std::vector<std::string> WidgetFixture::Take()
{
	std::vector<std::string> aResult;
	aResult.swap(mLog);
	return aResult;
}

// Rows of 800 pixels: (5, 2) reads index 1605. Nothing checks the range, so x must be 0 to 799 and
// y 0 to 599.
uint32_t WidgetFixture::Pixel(int x, int y) const
{
	return mScreen->mBits[size_t(y) * 800 + size_t(x)];
}

// A pixel painted in exactly kBackground counts as unchanged.
int WidgetFixture::ChangedPixels() const
{
	return int(std::count_if(mScreen->mBits, mScreen->mBits + 800 * 600,
		[](uint32_t aPixel) { return aPixel != kBackground; }));
}

} // namespace TarvonTest
