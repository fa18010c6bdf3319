// Shared pieces of the edit field tests: a listener that logs like the recording listener and can
// refuse digits, and a fixture with one focused field on the real widget manager, in the kit font
// with one zero-width character, plus helpers that deliver keys and clicks as the platform does.
#pragma once
#include "framework/EditWidget.h"
#include "tests/support/WidgetTestKit.h"

#include <string>
#include <string_view>
#include <vector>

namespace TarvonTest
{

class EditTestListener : public RecordingListener
{
public:
	bool mRefuseDigits = false;
	// Every character AllowChar was asked about, in order.
	std::string mAsked;

	bool AllowChar(int theId, char theChar) override;
};

// The field sits at kFieldX, kFieldY in a 200 x 30 rectangle: its text area is 192 pixels wide,
// the text's top is at y 7 and its baseline at y 19 of the field.
class EditFixture : public WidgetFixture
{
protected:
	static constexpr int kFieldX = 100;
	static constexpr int kFieldY = 100;
	static constexpr int kFieldWidth = 200;
	static constexpr int kFieldHeight = 30;
	// The character the kit font gives no width.
	static constexpr char kZeroWidthChar = '~';

	EditFixture();

	// A field with the kit font, placed and added to the manager but not focused.
	Vorla::EditWidget* MakeField(Vorla::EditListener* theListener);
	// Text and caret set directly, no selection, undo run ended.
	void Put(const std::string& theText, int theCaret);
	void Type(std::string_view theText);
	// A key press and release; with a modifier held around it when one is given.
	void Press(Vorla::KeyCode theKey, Vorla::KeyCode theModifier = Vorla::KEYCODE_UNKNOWN);
	// Control with a letter as the platform sends it: the key, then its control character.
	void Control(char theLetter);
	// A left press and release at x in the field's coordinates, at mid height.
	void Click(int x, int theClickCount = 1, int theReleaseX = -1);
	// Marks everything dirty and draws the screen.
	void Redraw();
	// A pixel in the field's coordinates.
	uint32_t FieldPixel(int x, int y) const;

	FixedFont mFont;
	EditTestListener mListener;
	Vorla::EditWidget* mEdit = nullptr;
};

} // namespace TarvonTest
