// The string table: string list texts read into the application's string properties (names
// trimmed and upper-cased, values trimmed without carriage returns, the traces of bad texts),
// missing lists, key translation and existence, and plain token replacement.
#include "effects/TarvStringFile.h"

#include "tests/support/AppTestKit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using StringMap = std::map<std::string, std::string, std::less<>>;

// The application with its string table emptied of the framework's default texts.
class TarvStringFileTest : public AppTest
{
protected:
	// The tests compare the whole table, so it has to start empty; any default text left in it
	// would show up as an unexpected entry.
	void SetUp() override { App().mStringProperties.clear(); }
	// Copying into a sorted map lets a test compare the complete table with one literal, which
	// also catches entries that should not be there.
	StringMap Stored() { return StringMap(App().mStringProperties.begin(), App().mStringProperties.end()); }
};

struct ReaderCase
{
	const char* mName;
	const char* mText;
	bool mResult;
	// The whole table after the read, not only the additions; a failed read can still leave
	// entries here.
	StringMap mStored;
	// The one trace expected, or empty for none.
	std::string mTrace;
};

TEST_F(TarvStringFileTest, ListTextsFillTheTableOrFailWithTheirTrace)
{
	// The result and the table are checked apart because they can differ: "[a]1[  ]" fails on its
	// blank second name yet keeps A. Text before a bracket is an error only if no entry follows,
	// so "junk" fails while "junk[k]v" passes.
	const ReaderCase kCases[] = {
		{ "names upper-cased, values trimmed", "[a]x[b] y\r\nz ", true, { { "A", "x" }, { "B", "y\nz" } }, "" },
		{ "a blank name", "[  ]x", false, {}, "Name Too Short" },
		{ "no closing bracket", "[a", false, {}, "Failed to find ']'" },
		{ "only white space", " \r\n\t ", true, {}, "" },
		{ "an empty text", "", true, {}, "" },
		{ "text without any entry", "junk", false, {}, "Failed to find string name" },
		{ "text before the first entry", "junk[k]v", true, { { "K", "v" } }, "" },
		{ "a repeated name", "[k]1[K]2", true, { { "K", "2" } }, "" },
		{ "an error keeps what came before", "[a]1[  ]", false, { { "A", "1" } }, "Name Too Short" },
		{ "names trimmed inside the brackets", "[ Long_Name\t]v", true, { { "LONG_NAME", "v" } }, "" },
		{ "ideographic spaces trimmed", "[w]\u3000v w\u3000", true, { { "W", "v w" } }, "" },
		{ "an empty value", "[e][f]x", true, { { "E", "" }, { "F", "x" } }, "" },
	};
	for (const ReaderCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// All rows share one application, so the table and the log are emptied before each read;
		// otherwise entries and traces of earlier rows would be counted again.
		App().mStringProperties.clear();
		mLogs.Clear();
		EXPECT_EQ(TarvStringListReadItems(aCase.mText), aCase.mResult);
		EXPECT_EQ(Stored(), aCase.mStored);
		// A row without a trace becomes an empty list, not a list holding one empty string, so a
		// stray message at this priority fails the row.
		const std::vector<std::string> aTraces =
			aCase.mTrace.empty() ? std::vector<std::string> {} : std::vector<std::string> { aCase.mTrace };
		EXPECT_EQ(Messages(SDL_LOG_PRIORITY_INFO), aTraces);
	}
}

TEST_F(TarvStringFileTest, AFileOnDiskIsReadAsUtf8)
{
	App();
	// The text opens with the UTF-8 byte order mark. The line break inside the greeting survives
	// as a bare \n, while the blank line before [End] is trimmed from the value's end.
	mTemp.Write("strings.txt", "\xEF\xBB\xBF[greeting]\r\nHello,\r\nthere\r\n\r\n[End]fin\r\n");
	EXPECT_TRUE(TarvStringListReadFile(mTemp.File("strings.txt").c_str()));
	EXPECT_EQ(Stored(), (StringMap { { "GREETING", "Hello,\nthere" }, { "END", "fin" } }));
}

TEST_F(TarvStringFileTest, AMissingOptionalListIsOnlyTraced)
{
	// An entry set beforehand shows that a failed open leaves the table as it was.
	App().SetString("KEPT", "yes");
	EXPECT_FALSE(TarvStringListReadFile("resources/VoveStrings.txt"));
	EXPECT_EQ(Messages(SDL_LOG_PRIORITY_INFO), std::vector<std::string> { "Failed to open 'resources/VoveStrings.txt'" });
	EXPECT_EQ(Stored(), (StringMap { { "KEPT", "yes" } }));
}

class TarvStringFileLookupTest : public TarvStringFileTest
{
protected:
	// The base set-up comes first because it clears the table and would wipe these entries.
	void SetUp() override
	{
		TarvStringFileTest::SetUp();
		App().SetString("KEY", "the text");
		App().SetString("A", "first letter");
		App().SetString("EMPTY", "");
		// The token stands here twice so that replacing the first occurrence can be told from
		// replacing both.
		App().SetString("TWICE", "{X} and {X}");
		App().SetString("NAME", "Ann");
		App().SetString("FORMATS", "%s %d {N}");
	}
};

TEST_F(TarvStringFileLookupTest, BracketedTextsAreKeys)
{
	// A key needs an opening bracket and at least three characters: "[AB" looks up A, while "[K"
	// comes back unchanged. Lookup does not upper-case, so "[key]" misses KEY. An entry with an
	// empty value still exists.
	const struct
	{
		const char* mText;
		std::string mTranslated;
		bool mExists;
	} kCases[] = {
		{ "[KEY]", "the text", true },
		{ "[key]", "<Missing key>", false },
		{ "[EMPTY]", "", true },
		// The last byte is dropped unchecked.
		{ "[AB", "first letter", true },
		{ "[K", "[K", false },
		{ "ab", "ab", false },
		{ "KEY]", "KEY]", false },
		{ "", "", false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mText);
		EXPECT_EQ(TarvStringTranslate(aCase.mText), aCase.mTranslated);
		EXPECT_EQ(TarvStringTranslate(std::string_view(aCase.mText)), aCase.mTranslated);
		EXPECT_EQ(TarvStringListExists(aCase.mText), aCase.mExists);
	}
	// The cast selects the pointer overload, which has to turn null into an empty text.
	EXPECT_EQ(TarvStringTranslate(static_cast<const char*>(nullptr)), "");
	EXPECT_EQ(TarvStringListFind("NAME"), "Ann");
	// Find takes the bare name and does not change its case, so NAME is found, Name is not, and
	// the fallback text repeats the name as given.
	EXPECT_EQ(TarvStringListFind("Name"), "<Missing Name>");
}

TEST_F(TarvStringFileLookupTest, ReplacementTakesTheFirstTokenPlainly)
{
	// The replacement calls run while this array is being built; the loop below only compares
	// their stored results.
	const struct
	{
		const char* mName;
		std::string mResult;
		std::string mExpected;
	} kCases[] = {
		{ "first occurrence, translated replacement", TarvReplaceString("[TWICE]", "{X}", "[NAME]"), "Ann and {X}" },
		{ "plain replacement", TarvReplaceString("a {X} b", "{X}", "c"), "a c b" },
		{ "empty token", TarvReplaceString("[NAME]", "", "Z"), "ZAnn" },
		{ "no token", TarvReplaceString("[KEY]", "{X}", "Z"), "the text" },
		{ "negative number", TarvReplaceNumberString("[TWICE]", "{X}", -3), "-3 and {X}" },
		{ "format texts stay", TarvReplaceNumberString("[FORMATS]", "{N}", 7), "%s %d 7" },
		{ "missing key", TarvReplaceNumberString("[NONE]", "{N}", 7), "<Missing NONE>" },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		EXPECT_EQ(aCase.mResult, aCase.mExpected);
	}
}

using TarvStringFileDeathTest = AppTest;

TEST_F(TarvStringFileDeathTest, AMissingRequiredListStopsTheProgram)
{
	// In this style the child process runs the test again from its start instead of continuing
	// from a fork.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The expected text is matched against the child's stderr, so the error box has to be echoed
	// there.
	mUI.mEchoToStderr = true;
	// Exit code 3 would mean that the load returned; only a stop inside it with code 1 and the box
	// text passes.
	EXPECT_EXIT(
		{
			App();
			TarvStringListLoad("Properties/VoveStrings.txt");
			std::exit(3);
		},
		::testing::ExitedWithCode(1),
		"box FATAL ERROR: Error Box\n--Error--\nFailed to load string list file 'Properties/VoveStrings.txt'");
}

} // namespace
} // namespace TarvonTest
