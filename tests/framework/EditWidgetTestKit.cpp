// The edit field tests' listener and fixture.
#include "tests/framework/EditWidgetTestKit.h"

#include <cctype>

namespace TarvonTest
{

// The character is logged before the decision, so a refused digit still appears in mAsked.
bool EditTestListener::AllowChar(int, char theChar)
{
	mAsked.push_back(theChar);
	// std::isdigit is undefined for negative values other than EOF, so a signed char above 0x7F
	// has to become unsigned first.
	return !(mRefuseDigits && std::isdigit(static_cast<unsigned char>(theChar)));
}

EditFixture::EditFixture()
{
	mFont.mZeroWidth.insert(char32_t(kZeroWidthChar));
	mEdit = MakeField(&mListener);
	WM().SetFocus(mEdit);
}

Vorla::EditWidget* EditFixture::MakeField(Vorla::EditListener* theListener)
{
	Vorla::EditWidget* aField = Make<Vorla::EditWidget>(7, theListener);
	aField->SetFont(&mFont);
	aField->Resize(kFieldX, kFieldY, kFieldWidth, kFieldHeight);
	WM().AddWidget(aField);
	return aField;
}

void EditFixture::Put(const std::string& theText, int theCaret)
{
	mEdit->mText = theText;
	mEdit->mCaretPos = theCaret;
	mEdit->mHilitePos = -1;
	mEdit->mLastModifyPos = -1;
}

void EditFixture::Type(std::string_view theText)
{
	WM().KeyText(theText);
}

void EditFixture::Press(Vorla::KeyCode theKey, Vorla::KeyCode theModifier)
{
	// KEYCODE_UNKNOWN stands for no modifier. A given modifier goes down first and comes up last,
	// so both events of theKey arrive while it is held.
	if (theModifier != Vorla::KEYCODE_UNKNOWN)
		WM().KeyDown(theModifier);
	WM().KeyDown(theKey);
	WM().KeyUp(theKey);
	if (theModifier != Vorla::KEYCODE_UNKNOWN)
		WM().KeyUp(theModifier);
}

void EditFixture::Control(char theLetter)
{
	WM().KeyDown(Vorla::KEYCODE_CONTROL);
	WM().KeyDown(theLetter);
	// The control character is the letter's place in the alphabet, so 'C' gives 3. This needs an
	// upper case letter from A to Z.
	WM().KeyChar(char(theLetter - 'A' + 1));
	WM().KeyUp(theLetter);
	WM().KeyUp(Vorla::KEYCODE_CONTROL);
}

void EditFixture::Click(int x, int theClickCount, int theReleaseX)
{
	const int aY = kFieldY + kFieldHeight / 2;
	WM().MouseDown(kFieldX + x, aY, theClickCount);
	// A negative theReleaseX means release where the press was, so a drag that ends left of the
	// field cannot be asked for here.
	WM().MouseUp(kFieldX + (theReleaseX < 0 ? x : theReleaseX), aY, 1);
}

void EditFixture::Redraw()
{
	WM().MarkAllDirty();
	WM().DrawScreen();
}

uint32_t EditFixture::FieldPixel(int x, int y) const
{
	return Pixel(kFieldX + x, kFieldY + y);
}

} // namespace TarvonTest
