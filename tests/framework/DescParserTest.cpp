// The descriptor reader: a recording reader shows how texts are cut into commands and
// tokenized (line numbers, comments, quotes, escapes, nesting and every error text), and a
// small define table shows how the conversions resolve names, quotes and lists.
#include "framework/Common.h"
#include "framework/DescParser.h"
#include "framework/PakInterface.h"
#include "framework/PakWriter.h"
#include "tests/support/AppTestKit.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using Vorla::DataElement;
using Vorla::ListDataElement;
using Vorla::SingleDataElement;

// Records each command as its items' text forms joined by " | ", then " @" and its line.
// "Fail" fails the command; "Define name value" binds a copy of the value to the name.
class RecordingReader : public Vorla::DescParser
{
public:
	std::vector<std::string> mCommands;
	std::vector<std::string> mErrors;
	// What Error answers; the failing operation must fail either way.
	bool mErrorAnswer = false;

	// The values in mDefines are raw pointers that this reader took over in Bind, so it has to
	// free them.
	~RecordingReader() override
	{
		for (auto& anEntry : mDefines)
			delete anEntry.second;
	}

	// The base version still runs because tests also read mErrorText, but its answer is replaced
	// by mErrorAnswer. The line number is stored with the text so that a single comparison checks
	// both.
	bool Error(const std::string& theError) override
	{
		mErrors.push_back(theError + " @" + std::to_string(mCommandLineNumber));
		DescParser::Error(theError);
		return mErrorAnswer;
	}

	bool HandleCommand(const ListDataElement& theParams) override
	{
		std::string aCommand;
		for (DataElement* anElement : theParams.mChildElements)
			aCommand += (aCommand.empty() ? "" : " | ") + DataElementToString(anElement);
		mCommands.push_back(aCommand + " @" + std::to_string(mCommandLineNumber));

		// The cast relies on the parser refusing a command whose first item is a list, with
		// "Missing Command", before it gets here.
		const std::string& aWord = static_cast<SingleDataElement*>(theParams.mChildElements[0])->mTokenText;
		if (aWord == "Fail")
			return Error("Command Failed");
		// The parameters belong to the caller and the define outlives the command, so a copy is
		// bound. The name is cast without a check and must therefore be a single item.
		if (aWord == "Define" && theParams.mChildElements.size() == 3)
			Bind(static_cast<SingleDataElement*>(theParams.mChildElements[1])->mTokenText,
				theParams.mChildElements[2]->Duplicate());
		return true;
	}

	// Takes the value; an earlier value of the name is deleted.
	void Bind(const std::string& theName, DataElement* theValue)
	{
		// Names are stored in upper case, so a define made as "A" is found as "a". A new name
		// starts with a null slot, which is harmless to delete.
		DataElement*& aSlot = mDefines[Vorla::StringToUpper(theName)];
		delete aSlot;
		aSlot = theValue;
	}

	bool Run(const std::string& theText) { return RunDescriptorText(theText); }
};

// The items of one tokenized text; its first item is the value under test.
ListDataElement Tokens(RecordingReader& theReader, const std::string& theText)
{
	// No start position is passed, so reading begins at the front. A failed parse marks the test
	// as failed but still returns whatever was read.
	ListDataElement aList;
	EXPECT_TRUE(theReader.ParseToList(theText, &aList, false, nullptr)) << theText;
	return aList;
}

struct ScanCase
{
	const char* mText;
	std::vector<std::string> mCommands;
};

TEST(DescParserTest, TextsAreCutIntoCommandsWithTheirLines)
{
	// Quotes shield a semicolon, but a backslash does not: "a\;b" is cut into two commands. A
	// backslash does keep a space or a quote inside an item and is itself dropped. Quotes and
	// doubled quotes stay in the token, since removing them is left to Unquote. A line break
	// inside quotes is kept, but the indentation after it is lost.
	const ScanCase kCases[] = {
		{"A 1\nB 2", {"A | 1 | B | 2 @1"}},
		{"X;Y;;Z", {"X @1", "Y @1", "Z @1"}},
		{"x; # note\ny;", {"x @1", "y @2"}},
		{"Cmd a # b;", {"Cmd | a | # | b @1"}},
		{"# head\n\n   # indented comment\n\t  Cmd 1;\nNext;", {"Cmd | 1 @4", "Next @5"}},
		{"A 1;\r\nB\r\n  2;\r\n", {"A | 1 @1", "B | 2 @2"}},
		{"Cmd 'a;b';", {"Cmd | 'a;b' @1"}},
		{"Cmd \"a;b\" c", {"Cmd | \"a;b\" | c @1"}},
		{"Cmd a\\;b;", {"Cmd | a @1", "b @1"}},
		{"Cmd a\\ b;", {"Cmd | a b @1"}},
		{"Cmd 'x\\'y';", {"Cmd | 'x'y' @1"}},
		{"Cmd 'x''y';", {"Cmd | 'x''y' @1"}},
		{"Cmd 'a\\\\b';", {"Cmd | 'a\\b' @1"}},
		{"Cmd 'a\n   b';", {"Cmd | 'a\nb' @1"}},
		{"Cmd ab'c d'e;", {"Cmd | ab'c d'e @1"}},
		{"Cmd 'it''s' \"say \"\"hi\"\"\";", {"Cmd | 'it''s' | \"say \"\"hi\"\"\" @1"}},
		{"\n\nFirst\n  second\n;Third", {"First | second @3", "Third @5"}},
		{"  ; ; , ;", {}},
		{"", {}},
		{"# only comments\n\n   \n# and blanks\n", {}},
	};
	for (const ScanCase& aCase : kCases)
	{
		RecordingReader aReader;
		EXPECT_TRUE(aReader.Run(aCase.mText)) << aCase.mText;
		EXPECT_EQ(aReader.mCommands, aCase.mCommands) << aCase.mText;
		EXPECT_TRUE(aReader.mErrors.empty()) << aCase.mText;
		EXPECT_EQ(aReader.mCommandText, "");
		EXPECT_EQ(aReader.mCommandLineNumber, 0);
	}
}

TEST(DescParserTest, ListsNestAndSeparatorsAreInterchangeable)
{
	// Commas and white space separate alike, so "(,)" is an empty list. A closing parenthesis also
	// ends the item, so "(a)b" gives two. Parentheses that are quoted or escaped are plain
	// characters.
	const ScanCase kCases[] = {
		{"Cmd (a (b c)) d", {"Cmd | (a, (b, c)) | d @1"}},
		{"Cmd (a)b", {"Cmd | (a) | b @1"}},
		{"Cmd (1,2 , 3)", {"Cmd | (1, 2, 3) @1"}},
		{"Cmd (,) ()", {"Cmd | () | () @1"}},
		{"Cmd (a\n  b,\n c)", {"Cmd | (a, b, c) @1"}},
		{"Cmd '(x' \\(y\\)", {"Cmd | '(x' | (y) @1"}},
	};
	for (const ScanCase& aCase : kCases)
	{
		RecordingReader aReader;
		EXPECT_TRUE(aReader.Run(aCase.mText)) << aCase.mText;
		EXPECT_EQ(aReader.mCommands, aCase.mCommands) << aCase.mText;
	}
}

TEST(DescParserTest, EachErrorStopsTheTextOnTheCommandsLine)
{
	struct Case
	{
		const char* mText;
		const char* mError;
	};
	const Case kCases[] = {
		{"Cmd a(b)", "Unexpected List Start @1"},
		{"Cmd (a b", "Unterminated List @1"},
		{"Cmd (a (b)", "Unterminated List @1"},
		{"Cmd a)", "Unexpected List End @1"},
		{"Cmd 'a;\nb", "Unterminated Single Quotes @1"},
		{"Ok;\n\nCmd \"a", "Unterminated Double Quotes @3"},
		{"(x) y", "Missing Command @1"},
		{"A;\n# c\n  Fail 1;\nB;", "Command Failed @3"},
	};
	for (const Case& aCase : kCases)
	{
		RecordingReader aReader;
		EXPECT_FALSE(aReader.Run(aCase.mText)) << aCase.mText;
		EXPECT_EQ(aReader.mErrors, std::vector<std::string> {aCase.mError}) << aCase.mText;
		// In the row with the failing command, B comes after it and must never run.
		for (const std::string& aCommand : aReader.mCommands)
			EXPECT_NE(aCommand.substr(0, 1), "B") << aCase.mText;
		EXPECT_EQ(aReader.mCommandText, "");
		EXPECT_EQ(aReader.mCommandLineNumber, 0);
	}
}

// An Error override may return true, so the parser and the conversions must not pass its answer on
// as their own result. Exactly one error shows that reading also stops there.
TEST(DescParserTest, AFailureStaysOneWhateverErrorAnswers)
{
	for (const char* aText : {"Cmd (a", "Cmd a)", "(x) y", "Cmd 'a"})
	{
		RecordingReader aReader;
		aReader.mErrorAnswer = true;
		EXPECT_FALSE(aReader.Run(aText)) << aText;
		EXPECT_EQ(aReader.mErrors.size(), 1u) << aText;
	}
	RecordingReader aReader;
	aReader.mErrorAnswer = true;
	// Z is not defined, so it can neither be resolved as a value nor serve as a list.
	ListDataElement aSource = Tokens(aReader, "Z");
	ListDataElement aValues;
	EXPECT_FALSE(aReader.GetValues(&aSource, &aValues));
	std::vector<std::string> aStrings;
	EXPECT_FALSE(aReader.DataToStringVector(aSource.mChildElements[0], &aStrings));
}

// Nothing is rolled back: A stays defined after the failure, while the commands behind it are not
// run.
TEST(DescParserTest, CommandsBeforeAFailureKeepTheirEffects)
{
	RecordingReader aReader;
	EXPECT_FALSE(aReader.Run("Define A 5;\nFail;\nDefine B 6;\nLater"));
	EXPECT_EQ(aReader.mCommands, (std::vector<std::string> {"Define | A | 5 @1", "Fail @2"}));
	EXPECT_EQ(aReader.mDefines.size(), 1u);
	ASSERT_NE(aReader.Dereference("a"), nullptr);
	EXPECT_EQ(aReader.DataElementToString(aReader.Dereference("a")), "5");
	EXPECT_EQ(aReader.mErrorText, "Command Failed");

	// A reader that has failed stays usable with the defines it made.
	EXPECT_TRUE(aReader.Run("Define B 6"));
	EXPECT_EQ(aReader.mDefines.size(), 2u);
}

TEST(DescParserTest, DeepNestingIsCappedAtSixtyFourLists)
{
	auto Nested = [](int theDepth)
	{
		return "Cmd " + std::string(theDepth, '(') + "x" + std::string(theDepth, ')');
	};
	RecordingReader anAllowed;
	EXPECT_TRUE(anAllowed.Run(Nested(64)));
	ASSERT_EQ(anAllowed.mCommands.size(), 1u);
	EXPECT_EQ(anAllowed.mCommands[0], "Cmd | " + std::string(64, '(') + "x" + std::string(64, ')') + " @1");

	// The 65th opening parenthesis is refused as an unexpected list start. The depth of 100000
	// makes sure that the cap ends the descent early, since one nested call per list could use up
	// the stack.
	for (int aDepth : {65, 100, 100000})
	{
		RecordingReader aReader;
		EXPECT_FALSE(aReader.Run(Nested(aDepth)));
		EXPECT_EQ(aReader.mErrors, std::vector<std::string> {"Unexpected List Start @1"});
		EXPECT_TRUE(aReader.mCommands.empty());
	}
}

TEST(DescParserTest, ParseToListReadsFromAndReportsItsPosition)
{
	RecordingReader aReader;
	ListDataElement aList;
	// Index 2 is the opening parenthesis, so the x in front is skipped. The position ends at 7,
	// the length of the text.
	int aPos = 2;
	EXPECT_TRUE(aReader.ParseToList("x (a) y", &aList, false, &aPos));
	EXPECT_EQ(aPos, 7);
	EXPECT_EQ(aReader.DataElementToString(&aList), "((a), y)");

	ListDataElement anInner;
	// Index 3 lies just inside the list, and the true argument makes the matching parenthesis the
	// end. It stands at index 6, so the position ends at 7 and c is left unread.
	aPos = 3;
	EXPECT_TRUE(aReader.ParseToList("x (a b) c", &anInner, true, &aPos));
	EXPECT_EQ(aPos, 7);
	EXPECT_EQ(aReader.DataElementToString(&anInner), "(a, b)");

	ListDataElement anEmpty;
	// A start beyond the text reads as empty and succeeds. The same emptiness fails when a closing
	// parenthesis is expected, as the call with true shows.
	aPos = 50;
	EXPECT_TRUE(aReader.ParseToList("short", &anEmpty, false, &aPos));
	EXPECT_TRUE(anEmpty.mChildElements.empty());
	EXPECT_FALSE(aReader.ParseToList("", &anEmpty, true, nullptr));
	EXPECT_EQ(aReader.mErrorText, "Unterminated List");
}

TEST(DescParserTest, UnquoteAndIsImmediate)
{
	RecordingReader aReader;
	struct Case
	{
		const char* mToken;
		const char* mUnquoted;
	};
	// The first character sets the quote kind, and text that does not begin with a quote is
	// returned as it is. Later quotes of that kind are dropped unless they directly follow another
	// one, the opening quote included. So 'it''s' gives it's, '' gives a single apostrophe, and
	// 'a''' gives a with two.
	const Case kCases[] = {
		{"'it''s'", "it's"},
		{"''", "'"},
		{"'a'''", "a''"},
		{"'x'y'", "xy"},
		{"'x''y'", "x'y"},
		{"\"say \"\"hi\"\"\"", "say \"hi\"\""},
		{"'a\"b'", "a\"b"},
		{"'a\\b'rest", "a\\brest"},
		{"plain", "plain"},
		{"in'side'", "in'side'"},
		{"", ""},
	};
	for (const Case& aCase : kCases)
		EXPECT_EQ(aReader.Unquote(aCase.mToken), aCase.mUnquoted) << aCase.mToken;

	// Only the first character decides: a digit, a sign or a quote makes a token a value. So ".5"
	// counts as a name, and the number conversions fail to look it up.
	for (const char* aToken : {"7", "+x", "-", "'q'", "\"q\"", "0x1F"})
		EXPECT_TRUE(aReader.IsImmediate(aToken)) << aToken;
	for (const char* aToken : {".5", "name", "", "_x", "\xC3\xA9"})
		EXPECT_FALSE(aReader.IsImmediate(aToken)) << aToken;
}

TEST(DescParserTest, ListsCopyDeeply)
{
	RecordingReader aReader;
	ListDataElement aSource = Tokens(aReader, "a (b c)");
	ListDataElement aCopy(aSource);
	std::unique_ptr<DataElement> aDuplicate(aSource.Duplicate());
	// The source is changed only after both copies were made, so an item shared with it would show
	// the new text.
	static_cast<SingleDataElement*>(aSource.mChildElements[0])->mTokenText = "changed";
	EXPECT_EQ(aReader.DataElementToString(&aCopy), "(a, (b, c))");
	EXPECT_EQ(aReader.DataElementToString(aDuplicate.get()), "(a, (b, c))");
	EXPECT_TRUE(aDuplicate->mIsList);

	ListDataElement aTarget = Tokens(aReader, "old items");
	aTarget = aSource;
	EXPECT_EQ(aReader.DataElementToString(&aTarget), "(changed, (b, c))");
	ListDataElement& aSame = aTarget;
	// Self-assignment must not delete the items before they are copied, or the list would be built
	// from freed memory.
	aTarget = aSame;
	EXPECT_EQ(aReader.DataElementToString(&aTarget), "(changed, (b, c))");
	// Assigning a list its own item replaces the items with copies of that item's.
	aTarget = *static_cast<ListDataElement*>(aTarget.mChildElements[1]);
	EXPECT_EQ(aReader.DataElementToString(&aTarget), "(b, c)");
}

class DescParserFileTest : public AppTest
{
};

TEST_F(DescParserFileTest, FilesAreReadThroughTheFileLayer)
{
	App();
	mTemp.Write("font.txt", "# a font\r\nDefine A 5;\r\n\r\nCmd A\r\n  (1 2);");
	RecordingReader aReader;
	// The stale text shows that a successful load clears the last error.
	aReader.mErrorText = "old";
	EXPECT_TRUE(aReader.LoadDescriptor(mTemp.File("font.txt")));
	EXPECT_EQ(aReader.mCommands, (std::vector<std::string> {"Define | A | 5 @2", "Cmd | A | (1, 2) @4"}));
	EXPECT_EQ(aReader.mErrorText, "");
	EXPECT_EQ(aReader.mCommandLineNumber, 0);

	Vorla::PakWriter aWriter;
	ASSERT_TRUE(aWriter.AddFile("data/packed.txt", std::string("Packed 'x y';\nFail;\nNever;")));
	ASSERT_TRUE(aWriter.Write(mTemp.File("desc.pak")));
	ASSERT_TRUE(gPakInterface->AddPakFile(mTemp.File("desc.pak")));
	RecordingReader aPacked;
	// The name differs in case from the one in the archive and is still found. Its commands run up
	// to the failing one, just as with a text from memory.
	EXPECT_FALSE(aPacked.LoadDescriptor("DATA/Packed.txt"));
	EXPECT_EQ(aPacked.mCommands, (std::vector<std::string> {"Packed | 'x y' @1", "Fail @2"}));
	EXPECT_EQ(aPacked.mErrors, std::vector<std::string> {"Command Failed @2"});
}

TEST_F(DescParserFileTest, FilesThatCannotBeReadFailOnLineZero)
{
	App();
	RecordingReader aReader;
	aReader.mErrorText = "old";
	EXPECT_FALSE(aReader.LoadDescriptor(mTemp.File("missing.txt")));
	EXPECT_EQ(aReader.mErrors, std::vector<std::string> {"Failed to open file @0"});
	EXPECT_EQ(aReader.mErrorText, "Failed to open file");
	EXPECT_TRUE(aReader.mCommands.empty());
}

// A = 5, L = (1 2), Q = 'x y' with its apostrophes.
class DescConversionTest : public ::testing::Test
{
protected:
	DescConversionTest()
	{
		mReader.Bind("A", new SingleDataElement("5"));
		mReader.Bind("L", new ListDataElement(Tokens(mReader, "1 2")));
		// Q is bound with its apostrophes, so the tests can tell conversions that strip the quotes
		// of a bound value from those that hand it on unchanged.
		mReader.Bind("Q", new SingleDataElement("'x y'"));
	}

	// The first item of the tokenized text.
	DataElement* Value(const std::string& theText)
	{
		mValues.push_back(Tokens(mReader, theText));
		// The pointer belongs to the list kept in mValues and stays valid until the fixture ends.
		// A text without items throws here.
		return mValues.back().mChildElements.at(0);
	}

	std::string Resolved(const std::string& theText, bool theExpected = true)
	{
		ListDataElement aValues;
		// The cast needs a text whose first item is a parenthesised list. The partial result is
		// returned even on failure, so that tests can see how far the conversion got.
		EXPECT_EQ(mReader.GetValues(static_cast<ListDataElement*>(Value(theText)), &aValues), theExpected)
			<< theText;
		return mReader.DataElementToString(&aValues);
	}

	RecordingReader mReader;
	// A list, so that the values handed out stay where they are.
	std::list<ListDataElement> mValues;
};

TEST_F(DescConversionTest, GetValuesResolvesNamesQuotesAndNumbers)
{
	// Names are replaced by their values at any depth, and quotes written in the list are
	// stripped. A bound value is copied as it stands, so Q keeps its apostrophes. Numbers stay
	// text, which is why +2 keeps its sign.
	EXPECT_EQ(Resolved("(A 'b' -3 L)"), "(5, b, -3, (1, 2))");
	EXPECT_EQ(Resolved("(a +2 (l \"c\"))"), "(5, +2, ((1, 2), c))");
	EXPECT_EQ(Resolved("(Q)"), "('x y')");
	EXPECT_TRUE(mReader.mErrors.empty());

	ListDataElement aWithEmpty;
	// An item with empty text is left out of the result without an error, and what the target held
	// before is replaced.
	aWithEmpty.mChildElements.push_back(new SingleDataElement(""));
	aWithEmpty.mChildElements.push_back(new SingleDataElement("1"));
	ListDataElement aValues = Tokens(mReader, "stale");
	EXPECT_TRUE(mReader.GetValues(&aWithEmpty, &aValues));
	EXPECT_EQ(mReader.DataElementToString(&aValues), "(1)");

	// Values resolved before the unknown name stay in the result, in nested lists too: "(1 (2 z))"
	// leaves (1, (2)). The message quotes the name as written, not in upper case.
	EXPECT_EQ(Resolved("(1 Z 2)", false), "(1)");
	EXPECT_EQ(mReader.mErrorText, "Unable to Dereference \"Z\"");
	// 22 characters up to the opening quote plus the three of "Z" with its quotes make 25, so
	// nothing invisible is attached to the message.
	EXPECT_EQ(mReader.mErrorText.size(), 25u);
	EXPECT_EQ(Resolved("(1 (2 z))", false), "(1, (2))");
	EXPECT_EQ(mReader.mErrorText, "Unable to Dereference \"z\"");
}

TEST_F(DescConversionTest, DataToStringAndDataToInt)
{
	struct Case
	{
		const char* mText;
		bool mResult;
		const char* mString;
	};
	// Here a bound value does lose its quotes, so Q gives x y. An unknown name stands for its own
	// text and raises no error. Lists fail and empty the target, whether written out or bound.
	const Case kCases[] = {
		{"Q", true, "x y"},
		{"Z", true, "Z"},
		{"'a''b'", true, "a'b"},
		{"a", true, "5"},
		{"(A)", false, ""},
		{"L", false, ""},
	};
	for (const Case& aCase : kCases)
	{
		std::string aString = "stale";
		EXPECT_EQ(mReader.DataToString(Value(aCase.mText), &aString), aCase.mResult) << aCase.mText;
		EXPECT_EQ(aString, aCase.mString) << aCase.mText;
	}

	int anInt = -1;
	EXPECT_TRUE(mReader.DataToInt(Value("A"), &anInt));
	EXPECT_EQ(anInt, 5);
	// The quotes are removed before the number is parsed, so the prefix still selects base 16.
	// When parsing fails, as with x y, or the value is a list, the result is 0 and no error is
	// reported.
	EXPECT_TRUE(mReader.DataToInt(Value("'0x10'"), &anInt));
	EXPECT_EQ(anInt, 16);
	EXPECT_FALSE(mReader.DataToInt(Value("Q"), &anInt));
	EXPECT_EQ(anInt, 0);
	anInt = -1;
	EXPECT_FALSE(mReader.DataToInt(Value("L"), &anInt));
	EXPECT_EQ(anInt, 0);
	EXPECT_TRUE(mReader.mErrors.empty());
}

TEST_F(DescConversionTest, DataToListCopiesBoundLists)
{
	ListDataElement aList = Tokens(mReader, "stale");
	EXPECT_TRUE(mReader.DataToList(Value("l"), &aList));
	EXPECT_EQ(mReader.DataElementToString(&aList), "(1, 2)");
	// The items must be copies, because both lists delete what they hold.
	EXPECT_NE(aList.mChildElements[0], static_cast<ListDataElement*>(mReader.Dereference("L"))->mChildElements[0]);

	EXPECT_TRUE(mReader.DataToList(Value("(A Q)"), &aList));
	EXPECT_EQ(mReader.DataElementToString(&aList), "(5, 'x y')");

	// Unlike the string and number conversions, a failure here leaves the target as it was.
	for (const char* aText : {"A", "Z"})
	{
		EXPECT_FALSE(mReader.DataToList(Value(aText), &aList)) << aText;
		EXPECT_EQ(mReader.DataElementToString(&aList), "(5, 'x y')");
	}
	EXPECT_TRUE(mReader.mErrors.empty());
}

TEST_F(DescConversionTest, DataToStringVector)
{
	struct Case
	{
		const char* mText;
		bool mResult;
		std::vector<std::string> mStrings;
		const char* mError;
	};
	// A bound value that is not a list fails silently, while 7 is looked up as a name and reports
	// an error. Any failure leaves the result empty, even if items before it were converted: "(1
	// (2))" does not keep the 1.
	const Case kCases[] = {
		{"(1 'two' A)", true, {"1", "two", "5"}, ""},
		{"L", true, {"1", "2"}, ""},
		{"(Q)", true, {"'x y'"}, ""},
		{"()", true, {}, ""},
		{"A", false, {}, ""},
		{"7", false, {}, "Unable to Dereference \"7\""},
		{"(1 (2))", false, {}, ""},
		{"(1 Z)", false, {}, "Unable to Dereference \"Z\""},
	};
	for (const Case& aCase : kCases)
	{
		// The error text lasts from one call to the next, so it is cleared to keep a row from
		// seeing the message of the one before.
		mReader.mErrorText.clear();
		std::vector<std::string> aStrings = {"stale"};
		EXPECT_EQ(mReader.DataToStringVector(Value(aCase.mText), &aStrings), aCase.mResult) << aCase.mText;
		EXPECT_EQ(aStrings, aCase.mStrings) << aCase.mText;
		EXPECT_EQ(mReader.mErrorText, aCase.mError) << aCase.mText;
	}
}

TEST_F(DescConversionTest, NumberVectors)
{
	std::vector<int> anInts = {9};
	EXPECT_TRUE(mReader.DataToIntVector(Value("(0x10 010 -5)"), &anInts));
	EXPECT_EQ(anInts, (std::vector<int> {16, 8, -5}));
	// The numbers before the bad item are kept, in contrast to the string version. The item 2a
	// resolves as quoted text and only then fails as a number, so no error is reported.
	EXPECT_FALSE(mReader.DataToIntVector(Value("(1 '2a' 3)"), &anInts));
	EXPECT_EQ(anInts, std::vector<int> {1});
	EXPECT_TRUE(mReader.DataToIntVector(Value("L"), &anInts));
	EXPECT_EQ(anInts, (std::vector<int> {1, 2}));
	EXPECT_TRUE(mReader.mErrors.empty());

	std::vector<double> aDoubles = {9.0};
	EXPECT_TRUE(mReader.DataToDoubleVector(Value("(1.5 -2 1e3)"), &aDoubles));
	EXPECT_EQ(aDoubles, (std::vector<double> {1.5, -2.0, 1000.0}));
	EXPECT_FALSE(mReader.DataToDoubleVector(Value("(2 3x)"), &aDoubles));
	EXPECT_EQ(aDoubles, std::vector<double> {2.0});
	EXPECT_TRUE(mReader.mErrors.empty());

	// The item .5 fails earlier than 3x did: it counts as a name, so resolving the list reports an
	// error and no number is stored.
	EXPECT_FALSE(mReader.DataToDoubleVector(Value("(.5)"), &aDoubles));
	EXPECT_TRUE(aDoubles.empty());
	EXPECT_EQ(mReader.mErrors, std::vector<std::string> {"Unable to Dereference \".5\" @0"});
	// A is bound to a single value, not a list. That fails without a message, so the error count
	// stays at 1.
	EXPECT_FALSE(mReader.DataToIntVector(Value("A"), &anInts));
	EXPECT_TRUE(anInts.empty());
	EXPECT_EQ(mReader.mErrors.size(), 1u);
}

TEST_F(DescConversionTest, DataElementToStringShowsValuesAsWritten)
{
	// Nothing is resolved or unquoted here. Names and quotes appear as written, and only the
	// separators are unified to a comma and a space.
	EXPECT_EQ(mReader.DataElementToString(Value("(a (b 'c d'))")), "(a, (b, 'c d'))");
	EXPECT_EQ(mReader.DataElementToString(Value("()")), "()");
	EXPECT_EQ(mReader.DataElementToString(Value("Q")), "Q");
	EXPECT_EQ(mReader.DataElementToString(mReader.Dereference("q")), "'x y'");
}

} // namespace
} // namespace TarvonTest
