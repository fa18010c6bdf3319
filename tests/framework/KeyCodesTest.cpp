// Key names to codes (character rules, case, length limit) and codes back to names (character
// ranges, first row of shared codes, the unknown name).
#include "framework/KeyCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Vorla::KeyCode;

TEST(KeyCodesTest, CodeFromName)
{
	struct Case
	{
		std::string mName;
		int mCode;
	};
	const Case kCases[] = {
		{"a", 0x41},
		{"Z", 0x5A},
		{"5", 0x35},
		{":", 0x3A},
		{"[", 0xDB},
		{"`", 0xE0},
		{"Escape", 0x1B},
		{"escape", 0x1B},
		{"ESCAPE", 0x1B},
		{"f24", 0x87},
		{"MODECHANGE", 0x1F},
		{"hangul", 0x15},
		{"numpad7", 0x67},
		{"NONCONVERTX", 0},
		{"+", 0},
		{"{", 0},
		{"", 0},
		{"ESCAP", 0},
		{std::string("ESCAPE\0X", 8), 0},
		{std::string("\0", 1), 0},
	};
	for (const Case& aCase : kCases)
		EXPECT_EQ(Vorla::GetKeyCodeFromName(aCase.mName), aCase.mCode) << "'" << aCase.mName << "'";
}

TEST(KeyCodesTest, NameFromCode)
{
	struct Case
	{
		int mCode;
		const char* mName;
	};
	const Case kCases[] = {
		{0x41, "A"},
		{0x30, "0"},
		{0x15, "KANA"},
		{0x19, "HANJA"},
		{0xBB, ";"},
		{0xE0, "`"},
		{0xB3, "3"},
		{0x2F, "HELP"},
		{0x91, "SCROLL"},
		{0x07, "UNKNOWN"},
		{0x00, "UNKNOWN"},
		{0xE1, "UNKNOWN"},
		{-1, "UNKNOWN"},
	};
	for (const Case& aCase : kCases)
		EXPECT_EQ(Vorla::GetKeyNameFromCode(KeyCode(aCase.mCode)), aCase.mName) << aCase.mCode;
}

TEST(KeyCodesTest, TableNamesRoundTrip)
{
	// Every row's name finds the first row with its code, and its enumerator has that code.
	for (const Vorla::KeyCodeEntry& anEntry : Vorla::aKeyCodeArray)
	{
		EXPECT_LE(std::string(anEntry.mKeyName).size(), 10u);
		EXPECT_EQ(Vorla::GetKeyCodeFromName(anEntry.mKeyName), anEntry.mKeyCode) << anEntry.mKeyName;
	}
	EXPECT_EQ(Vorla::aKeyCodeArray[86].mKeyCode, Vorla::KEYCODE_SCROLL);
	EXPECT_EQ(Vorla::KEYCODE_F1, 0x70);
	EXPECT_EQ(Vorla::KEYCODE_DELETE, 0x2E);
}

} // namespace
