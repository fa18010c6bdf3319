// The named-key table and the name/code look-ups of the input layer and the phrase matcher.
#include "framework/KeyCodes.h"

#include <cctype>

namespace Vorla
{

const KeyCodeEntry aKeyCodeArray[NUM_KEYCODES] = {
#define VORLA_KEYCODE_ROW(theName, theCode) {#theName, KEYCODE_##theName},
	VORLA_KEYCODE_LIST(VORLA_KEYCODE_ROW)
#undef VORLA_KEYCODE_ROW
};

static_assert(sizeof(aKeyCodeArray) / sizeof(aKeyCodeArray[0]) == NUM_KEYCODES);

KeyCode GetKeyCodeFromName(std::string_view theKeyName)
{
	if (theKeyName.size() > size_t(MAX_KEYNAME_LEN))
		return KEYCODE_UNKNOWN;

	char aName[MAX_KEYNAME_LEN + 1] = {};
	for (size_t i = 0; i < theKeyName.size(); i++)
		aName[i] = char(std::toupper(static_cast<unsigned char>(theKeyName[i])));

	if (theKeyName.size() == 1)
	{
		const unsigned char aChar = static_cast<unsigned char>(aName[0]);
		if (aChar >= '0' && aChar <= 'Z')
			return KeyCode(aChar);
		if (aChar >= '[' && aChar <= '`')
			return KeyCode(aChar + 0x80);
	}

	// Compared with its length, so an embedded zero byte never cuts a name short.
	const std::string_view anUpper(aName, theKeyName.size());
	for (const KeyCodeEntry& anEntry : aKeyCodeArray)
	{
		if (anUpper == anEntry.mKeyName)
			return anEntry.mKeyCode;
	}
	return KEYCODE_UNKNOWN;
}

std::string GetKeyNameFromCode(KeyCode theKeyCode)
{
	if (theKeyCode >= 0x30 && theKeyCode <= 0x5A)
		return std::string(1, char(theKeyCode));
	if (theKeyCode >= 0xB3 && theKeyCode <= 0xE0)
		return std::string(1, char(theKeyCode - 0x80));
	for (const KeyCodeEntry& anEntry : aKeyCodeArray)
	{
		if (anEntry.mKeyCode == theKeyCode)
			return anEntry.mKeyName;
	}
	return "UNKNOWN";
}

} // namespace Vorla
