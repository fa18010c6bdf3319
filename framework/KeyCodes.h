// The framework's key codes (the Windows virtual-key values on every platform), the table of
// the 87 named keys and the translation between names and codes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Vorla
{

// The named keys in table order: name, code. Several names share a code; the first wins when
// a code is looked up.
#define VORLA_KEYCODE_LIST(X) \
	X(UNKNOWN, 0x00) X(LBUTTON, 0x01) X(RBUTTON, 0x02) X(CANCEL, 0x03) X(MBUTTON, 0x04) X(BACK, 0x08) \
	X(TAB, 0x09) X(CLEAR, 0x0C) X(RETURN, 0x0D) X(SHIFT, 0x10) X(CONTROL, 0x11) X(MENU, 0x12) \
	X(PAUSE, 0x13) X(CAPITAL, 0x14) X(KANA, 0x15) X(HANGEUL, 0x15) X(HANGUL, 0x15) X(JUNJA, 0x17) \
	X(FINAL, 0x18) X(HANJA, 0x19) X(KANJI, 0x19) X(ESCAPE, 0x1B) X(CONVERT, 0x1C) X(NONCONVERT, 0x1D) \
	X(ACCEPT, 0x1E) X(MODECHANGE, 0x1F) X(SPACE, 0x20) X(PRIOR, 0x21) X(NEXT, 0x22) X(END, 0x23) \
	X(HOME, 0x24) X(LEFT, 0x25) X(UP, 0x26) X(RIGHT, 0x27) X(DOWN, 0x28) X(SELECT, 0x29) X(PRINT, 0x2A) \
	X(EXECUTE, 0x2B) X(SNAPSHOT, 0x2C) X(INSERT, 0x2D) X(DELETE, 0x2E) X(HELP, 0x2F) X(LWIN, 0x5B) \
	X(RWIN, 0x5C) X(APPS, 0x5D) X(NUMPAD0, 0x60) X(NUMPAD1, 0x61) X(NUMPAD2, 0x62) X(NUMPAD3, 0x63) \
	X(NUMPAD4, 0x64) X(NUMPAD5, 0x65) X(NUMPAD6, 0x66) X(NUMPAD7, 0x67) X(NUMPAD8, 0x68) X(NUMPAD9, 0x69) \
	X(MULTIPLY, 0x6A) X(ADD, 0x6B) X(SEPARATOR, 0x6C) X(SUBTRACT, 0x6D) X(DECIMAL, 0x6E) X(DIVIDE, 0x6F) \
	X(F1, 0x70) X(F2, 0x71) X(F3, 0x72) X(F4, 0x73) X(F5, 0x74) X(F6, 0x75) X(F7, 0x76) X(F8, 0x77) \
	X(F9, 0x78) X(F10, 0x79) X(F11, 0x7A) X(F12, 0x7B) X(F13, 0x7C) X(F14, 0x7D) X(F15, 0x7E) X(F16, 0x7F) \
	X(F17, 0x80) X(F18, 0x81) X(F19, 0x82) X(F20, 0x83) X(F21, 0x84) X(F22, 0x85) X(F23, 0x86) X(F24, 0x87) \
	X(NUMLOCK, 0x90) X(SCROLL, 0x91)

// Digits and letters carry their ASCII codes ('0'..'9', 'A'..'Z'); the punctuation keys are
// 0xDB..0xE0.
enum KeyCode : int32_t
{
#define VORLA_KEYCODE_ENUM(theName, theCode) KEYCODE_##theName = theCode,
	VORLA_KEYCODE_LIST(VORLA_KEYCODE_ENUM)
#undef VORLA_KEYCODE_ENUM
};

struct KeyCodeEntry
{
	char mKeyName[12];
	KeyCode mKeyCode;
};

constexpr int MAX_KEYNAME_LEN = 10;
constexpr int NUM_KEYCODES = 87;
extern const KeyCodeEntry aKeyCodeArray[NUM_KEYCODES];

// Case-insensitive; 0 (KEYCODE_UNKNOWN) for an unknown, empty or over-long name.
KeyCode GetKeyCodeFromName(std::string_view theKeyName);
// One character for the character keys, else the table's first name for the code, else
// "UNKNOWN".
std::string GetKeyNameFromCode(KeyCode theKeyCode);

} // namespace Vorla
