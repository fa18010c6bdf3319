// Shared pieces of the widget toolkit tests: a font of fixed metrics that draws each character as
// a box, listeners and a widget that write every call they get into a log, a widget that runs a
// test's step at each update, and a fixture with the real application object (no window) whose
// widget manager draws into an 800 x 600 memory image.
#pragma once
#include "framework/ButtonListener.h"
#include "framework/CheckboxListener.h"
#include "framework/DialogListener.h"
#include "framework/EditListener.h"
#include "framework/Font.h"
#include "framework/ListListener.h"
#include "framework/MemoryImage.h"
#include "framework/ScrollListener.h"
#include "framework/SliderListener.h"
#include "framework/Widget.h"
#include "framework/WidgetManager.h"
#include "tests/support/AppTestKit.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{

// Every character is 10 pixels wide (0 for the code points in mZeroWidth); ascent 12, height 16,
// line spacing 18. A drawn character other than a space is an 8 x 12 box from x + 1 to x + 8
// standing on the baseline. Measuring stops at the first malformed UTF-8 sequence.
class FixedFont : public Vorla::_Font
{
public:
	static constexpr int kCharWidth = 10;

	// Live FixedFont objects, to check that owners delete their copies.
	static inline int mLiveCount = 0;

	std::set<char32_t> mZeroWidth;
	// Every DrawString call: "x,y text".
	std::shared_ptr<std::vector<std::string>> mDrawn = std::make_shared<std::vector<std::string>>();

	FixedFont();
	FixedFont(const FixedFont& theFont);
	~FixedFont() override;

	int StringWidth(std::string_view theString) override;
	int CharWidth(char32_t theChar) override;
	int CharWidthKern(char32_t theChar, char32_t thePrevChar) override;
	void DrawString(Vorla::Graphics* g, int theX, int theY, std::string_view theString, const Vorla::Color& theColor,
		const Vorla::TRect<int>& theClipRect) override;
	// The copy shares mDrawn, so calls through a duplicate are seen in the original's log.
	Vorla::_Font* Duplicate() override;
};

// Implements all seven listener interfaces and logs each call as "Name args", for example
// "ButtonPress 5", "SliderVal 2 0.5", "CheckboxChecked 3 1".
class RecordingListener : public Vorla::ButtonListener,
						  public Vorla::DialogListener,
						  public Vorla::EditListener,
						  public Vorla::ListListener,
						  public Vorla::ScrollListener,
						  public Vorla::SliderListener,
						  public Vorla::CheckboxListener
{
public:
	std::vector<std::string> mCalls;
	// Run after each call has been logged (a listener that changes its control, for example).
	std::function<void(const std::string&)> mOnCall;

	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;
	void ButtonDownTick(int theId) override;
	void ButtonMouseEnter(int theId) override;
	void ButtonMouseLeave(int theId) override;
	void ButtonMouseMove(int theId, int theX, int theY) override;
	void DialogButtonPress(int theDialogId, int theButtonId) override;
	void DialogButtonDepress(int theDialogId, int theButtonId) override;
	void EditWidgetText(int theId, const std::string& theString) override;
	void ListClicked(int theId, int theIdx, int theClickCount) override;
	void ListClosed(int theId) override;
	void ListHiliteChanged(int theId, int theOldIdx, int theNewIdx) override;
	void ScrollPosition(int theId, double thePosition) override;
	void SliderVal(int theId, double theVal) override;
	void CheckboxChecked(int theId, bool checked) override;

private:
	void Log(std::string theCall);
};

// Runs theStep at each update while it lies in the widget manager, after every other widget: for
// the screens that wait in a loop of their own (the almanac and the store opened from the menu,
// a dialog's WaitForResult), where a test's own steps do not run. It leaves its parent when it
// goes, so a test that stops early leaves no script behind.
class UpdateScript : public Vorla::Widget
{
public:
	explicit UpdateScript(std::function<void()> theStep);
	~UpdateScript() override;
	UpdateScript(const UpdateScript&) = delete;
	UpdateScript& operator=(const UpdateScript&) = delete;
	void Update() override;

private:
	std::function<void()> mStep;
};

// A widget that logs its callbacks as "Name.Call args" into a shared log: "A.MouseDown 5,6 0 1"
// (point, button, count), "A.MouseUp 5,6 0 1", "A.MouseMove 5,6", "A.KeyDown 9", "A.Draw". It
// fills its rectangle with mFill when drawn (nothing when mFill's alpha is 0).
class LogWidget : public Vorla::Widget
{
public:
	std::string mName;
	std::vector<std::string>* mLog;
	Vorla::Color mFill { 0, 0, 0, 0 };
	// IsPointVisible answers this.
	bool mPointVisible = true;
	// Optional extra work, run after the call was logged.
	std::function<void()> mOnUpdate;
	std::function<void(Vorla::Graphics*)> mOnDraw;
	std::function<void(Vorla::Graphics*, int)> mOnDrawOverlay;
	std::function<void()> mOnLostFocus;
	std::function<void(Vorla::KeyCode)> mOnKeyUp;

	LogWidget(std::string theName, std::vector<std::string>* theLog);

	using Vorla::Widget::DrawOverlay;
	using Vorla::Widget::MouseDown;
	using Vorla::Widget::MouseUp;

	void Update() override;
	void Draw(Vorla::Graphics* g) override;
	void OrderInManagerChanged() override;
	void DrawOverlay(Vorla::Graphics* g, int thePriority) override;
	void GotFocus() override;
	void LostFocus() override;
	void KeyChar(char theChar) override;
	void KeyDown(Vorla::KeyCode theKey) override;
	void KeyUp(Vorla::KeyCode theKey) override;
	void MouseEnter() override;
	void MouseLeave() override;
	void MouseMove(int x, int y) override;
	void MouseDown(int x, int y, int theBtnNum, int theClickCount) override;
	void MouseUp(int x, int y, int theBtnNum, int theClickCount) override;
	void MouseDrag(int x, int y) override;
	void MouseWheel(int theDelta) override;
	bool IsPointVisible(int x, int y) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;

private:
	void Log(const std::string& theCall);
};

// The real application object (constructed, never initialised: no window), its widget manager
// sized to 800 x 600 and drawing into mScreen, which starts filled with kBackground. Widgets
// made with Make are owned by the fixture; every top-level widget is removed before they and
// the application go.
class WidgetFixture : public AppTest
{
protected:
	static constexpr uint32_t kBackground = 0xFF102030;

	WidgetFixture();
	~WidgetFixture() override;

	Vorla::WidgetManager& WM() { return *App().mWidgetManager; }

	template <typename T, typename... Args> T* Make(Args&&... theArgs)
	{
		auto aWidget = std::make_unique<T>(std::forward<Args>(theArgs)...);
		T* aRaw = aWidget.get();
		mOwned.push_back(std::move(aWidget));
		return aRaw;
	}
	// A logging widget at the given rectangle.
	LogWidget* MakeLog(const std::string& theName, int x = 0, int y = 0, int theWidth = 0, int theHeight = 0);
	// A logging widget at the rectangle, added to theParent (the manager when null).
	LogWidget* AddLog(const std::string& theName, int x, int y, int theWidth, int theHeight,
		Vorla::WidgetContainer* theParent = nullptr);

	// Clears mDirty on the manager and every node below it.
	void ClearDirty();
	// The log entries that contain theText.
	std::vector<std::string> Filter(const std::string& theText) const;
	// Returns the log and empties it.
	std::vector<std::string> Take();

	uint32_t Pixel(int x, int y) const;
	// How many pixels of mScreen differ from kBackground.
	int ChangedPixels() const;

	std::vector<std::string> mLog;
	std::unique_ptr<Vorla::MemoryImage> mScreen;

private:
	std::vector<std::unique_ptr<Vorla::Widget>> mOwned;
};

// The packed 0xAARRGGBB form of a colour, to compare with pixels.
inline uint32_t Packed(const Vorla::Color& theColor)
{
	return theColor.ToInt();
}

} // namespace TarvonTest
