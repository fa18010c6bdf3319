// The properties reader against the real property tables of a test application: value
// conversions with their exact failure texts, the storing rules, the grammar errors, truncated
// documents, buffer encodings and files read through the package layer.
#include "tests/support/AppTestKit.h"

#include "framework/Buffer.h"
#include "framework/PakInterface.h"
#include "framework/PakWriter.h"
#include "framework/PropertiesParser.h"

#include <gtest/gtest.h>

#include <mutex>

namespace TarvonTest
{
namespace
{

// Each helper uses a new parser, because a parser holds on to its first error. The application's
// tables are not reset between calls, so values from several documents add up within a test.
class PropertiesParserTest : public AppTest
{
protected:
	// Parses the document from a buffer; the error text goes to mError.
	bool Parse(const std::string& theDocument)
	{
		Vorla::Buffer aBuffer;
		// The size is passed explicitly, so the document reaches the parser byte for byte and
		// without its terminating zero.
		aBuffer.SetData(reinterpret_cast<const uint8_t*>(theDocument.data()), static_cast<int>(theDocument.size()));
		return ParseBuffer(aBuffer);
	}

	bool ParseBuffer(const Vorla::Buffer& theBuffer)
	{
		Vorla::PropertiesParser aParser(&App());
		bool aResult = aParser.ParsePropertiesBuffer(theBuffer);
		// The text is copied out before the local parser goes away. It is empty after a success,
		// so an old error never lingers in mError.
		mError = aParser.GetErrorText();
		return aResult;
	}

	bool ParseFile(const std::string& theFileName)
	{
		Vorla::PropertiesParser aParser(&App());
		bool aResult = aParser.ParsePropertiesFile(theFileName);
		mError = aParser.GetErrorText();
		return aResult;
	}

	// Counts of the entries in the five tables, for "nothing stored" checks.
	size_t TableSizes()
	{
		TestApp& anApp = App();
		// One shared lock covers all five reads, so the total describes a single moment.
		std::shared_lock aLock(anApp.mPropertiesMutex);
		return anApp.mStringProperties.size() + anApp.mStringVectorProperties.size() +
			anApp.mBoolProperties.size() + anApp.mIntProperties.size() + anApp.mDoubleProperties.size();
	}

	std::string mError;
};

std::string InSection(const std::string& theBody)
{
	return "<Properties>\n" + theBody + "\n</Properties>\n";
}

TEST_F(PropertiesParserTest, BooleansAcceptTheEightWordsInAnyCase)
{
	struct Case
	{
		const char* mText;
		bool mValue;
	};
	const Case kCases[] = {{"yes", true}, {"On", true}, {"TRUE", true}, {"1", true}, {"off", false}, {"No", false},
		{"false", false}, {"0", false}};
	for (const Case& aCase : kCases)
	{
		// The stored value and the default below are both the opposite of the expected one, so
		// neither a skipped store nor a missing entry can pass by luck.
		App().SetBoolean("b", !aCase.mValue);
		ASSERT_TRUE(Parse(InSection(std::string("<Boolean id=\"b\">") + aCase.mText + "</Boolean>"))) << mError;
		EXPECT_EQ(App().GetBoolean("b", !aCase.mValue), aCase.mValue) << aCase.mText;
	}
}

// Integers follow the C prefixes: "010" is octal and gives 8, "0x1F" is hexadecimal and gives 31.
// Doubles accept an exponent, so "-2.5e1" is -25.
TEST_F(PropertiesParserTest, IntegersAndDoublesFollowTheStrictNumberRules)
{
	struct Case
	{
		const char* mText;
		int mValue;
	};
	for (const Case& aCase : {Case {"010", 8}, Case {"0x1F", 31}, Case {"-5", -5}, Case {"42", 42}})
	{
		ASSERT_TRUE(Parse(InSection(std::string("<Integer id=\"i\">") + aCase.mText + "</Integer>"))) << mError;
		EXPECT_EQ(App().GetInteger("i"), aCase.mValue) << aCase.mText;
	}
	ASSERT_TRUE(Parse(InSection("<Double id=\"d\">-2.5e1</Double>"))) << mError;
	EXPECT_EQ(App().GetDouble("d"), -25.0);
}

// The whole text must convert, so trailing letters and empty elements fail. A Boolean is quoted in
// upper case in its message, while numbers are quoted as written.
TEST_F(PropertiesParserTest, BadValuesFailWithTheirExactTexts)
{
	struct Case
	{
		const char* mElement;
		const char* mError;
	};
	const Case kCases[] = {
		{"<Boolean id=\"b\">maybe</Boolean>", "Invalid Boolean Value: 'MAYBE' on Line 2"},
		{"<Boolean id=\"b\"></Boolean>", "Invalid Boolean Value: '' on Line 2"},
		{"<Integer id=\"i\">12abc</Integer>", "Invalid Integer Value: '12abc' on Line 2"},
		{"<Integer id=\"i\"></Integer>", "Invalid Integer Value: '' on Line 2"},
		{"<Double id=\"d\">1.5x</Double>", "Invalid Double Value: '1.5x' on Line 2"},
		{"<Double id=\"d\"></Double>", "Invalid Double Value: '' on Line 2"},
	};
	for (const Case& aCase : kCases)
	{
		EXPECT_FALSE(Parse(InSection(aCase.mElement))) << aCase.mElement;
		EXPECT_EQ(mError, aCase.mError);
	}
	// Getting the defaults back shows that a failed conversion stores nothing under its name.
	EXPECT_FALSE(App().GetBoolean("b", false));
	EXPECT_EQ(App().GetInteger("i", -1), -1);
	EXPECT_EQ(App().GetDouble("d", -1.0), -1.0);
}

// A value without an id goes under the empty name. A repeated String replaces the earlier one, but
// a repeated StringArray keeps the first. An empty String inside an array still takes a place, and
// additional attributes are ignored.
TEST_F(PropertiesParserTest, StoringRulesForNamesAndRepeats)
{
	ASSERT_TRUE(Parse(InSection(
		"<String>no name</String>\n"
		"<String id=\"s\">first</String><String id=\"s\">second</String>\n"
		"<StringArray id=\"l\"><String>a</String><String/><String>c</String></StringArray>\n"
		"<StringArray id=\"l\"><String>other</String></StringArray>\n"
		"<StringArray id=\"e\"></StringArray>\n"
		"<Integer id=\"n\" other=\"x\">3</Integer>")))
		<< mError;
	EXPECT_EQ(App().GetString(""), "no name");
	EXPECT_EQ(App().GetString("s"), "second");
	EXPECT_EQ(App().GetStringVector("l"), (std::vector<std::string> {"a", "", "c"}));
	// The table is checked directly because an empty list alone would not show whether the name
	// was stored.
	EXPECT_EQ(App().mStringVectorProperties.count("e"), 1u);
	EXPECT_TRUE(App().GetStringVector("e").empty());
	EXPECT_EQ(App().GetInteger("n"), 3);
}

// Runs of spaces shrink to one and the ends are trimmed. A comment splits the text into two
// pieces, and the later piece replaces the earlier, so "one" is lost. Entities arrive decoded.
TEST_F(PropertiesParserTest, TextIsAsTheReaderGivesItAndTheLastTextCounts)
{
	ASSERT_TRUE(Parse(InSection(
		"<String id=\"a\">  two   words </String>\n"
		"<String id=\"b\">one<!-- c -->two</String>\n"
		"<String id=\"c\">&lt;x&gt;</String>")))
		<< mError;
	EXPECT_EQ(App().GetString("a"), "two words");
	EXPECT_EQ(App().GetString("b"), "two");
	EXPECT_EQ(App().GetString("c"), "<x>");
}

// An element inside a plain value is an "Unexpected Section", an unknown element name is an
// "Invalid Section", and text where only elements may stand is "Element Not Expected". Section
// names are case-sensitive, unlike the Boolean words. With two bad values, only the first is
// reported.
TEST_F(PropertiesParserTest, GrammarErrorsNameTheOffendingItem)
{
	struct Case
	{
		const char* mDocument;
		const char* mError;
	};
	const Case kCases[] = {
		{"<Properties><StringArray id=\"l\"><Item>x</Item></StringArray></Properties>", "Invalid Section 'Item' on Line 1"},
		{"<Properties><String id=\"s\">a<b/></String></Properties>", "Unexpected Section: 'b' on Line 1"},
		{"<Properties><StringArray id=\"l\"><String>a<c>x</c></String></StringArray></Properties>",
			"Unexpected Section: 'c' on Line 1"},
		{"<Properties>\n<Float id=\"f\">1</Float></Properties>", "Invalid Section 'Float' on Line 2"},
		{"<Properties>\nstray<String id=\"s\">x</String></Properties>", "Element Not Expected 'stray' on Line 2"},
		{"<Properties><StringArray id=\"l\">loose</StringArray></Properties>", "Element Not Expected 'loose' on Line 1"},
		{"top text<Properties/>", "Element Not Expected 'top text' on Line 1"},
		{"<Properties></Wrong>", "End 'Wrong' Doesn't Match Start 'Properties' on Line 1"},
		{"<Properties>\n<Integer id=\"i\">x</Integer>\n<Boolean id=\"b\">maybe</Boolean>\n</Properties>",
			"Invalid Integer Value: 'x' on Line 2"},
		{"<properties></properties>", "Invalid Section 'properties' on Line 1"},
	};
	for (const Case& aCase : kCases)
	{
		EXPECT_FALSE(Parse(aCase.mDocument)) << aCase.mDocument;
		EXPECT_EQ(mError, aCase.mError);
	}
}

TEST_F(PropertiesParserTest, AnOtherRootFailsAndStoresNothing)
{
	// Sizes are compared with those from before the parse, so the check does not depend on the
	// tables starting out empty.
	size_t aBefore = TableSizes();
	EXPECT_FALSE(Parse("<Settings><String id=\"s\">x</String></Settings>"));
	EXPECT_EQ(mError, "Invalid Section 'Settings' on Line 1");
	EXPECT_EQ(TableSizes(), aBefore);
}

// A document needs no Properties section to succeed. The last of the three inputs is only a UTF-8
// byte order mark, which must not be taken for text.
TEST_F(PropertiesParserTest, EmptyAndCommentOnlyDocumentsSucceed)
{
	size_t aBefore = TableSizes();
	for (const char* aDocument : {"", "<!-- nothing -->\n<?xml version=\"1.0\"?>\n\n", "\xEF\xBB\xBF"})
	{
		EXPECT_TRUE(Parse(aDocument)) << aDocument;
		EXPECT_EQ(mError, "");
	}
	EXPECT_TRUE(Parse("<Properties/>"));
	EXPECT_EQ(TableSizes(), aBefore);
}

// The end of one section does not end the reading: a second top-level section adds its values to
// the same tables.
TEST_F(PropertiesParserTest, TwoSectionsAreBothRead)
{
	ASSERT_TRUE(Parse("<Properties><String id=\"a\">1</String></Properties>\n<!-- between -->\n"
		"<Properties><String id=\"b\">2</String></Properties>"))
		<< mError;
	EXPECT_EQ(App().GetString("a"), "1");
	EXPECT_EQ(App().GetString("b"), "2");
}

TEST_F(PropertiesParserTest, ValuesBeforeAnErrorStayAndThoseAfterAreNotRead)
{
	EXPECT_FALSE(Parse(InSection(
		"<String id=\"before\">kept</String>\n"
		"<StringArray id=\"list\"><String>x</String></StringArray>\n"
		"<Bogus id=\"x\"/>\n"
		"<String id=\"after\">lost</String>")));
	EXPECT_EQ(mError, "Invalid Section 'Bogus' on Line 4");
	EXPECT_EQ(App().GetString("before"), "kept");
	EXPECT_EQ(App().GetStringVector("list"), std::vector<std::string> {"x"});
	EXPECT_EQ(App().GetString("after", "unset"), "unset");
}

TEST_F(PropertiesParserTest, TruncatedDocumentsFailAndKeepEarlierValues)
{
	struct Case
	{
		const char* mDocument;
		const char* mError;
	};
	const Case kCases[] = {
		{"<Properties><String id=\"a\">x</String>", "Unexpected End of File on Line 1"},
		{"<Properties>\n<String id=\"a\">x</String>\n<StringArray id=\"l\"><String>y</String>\n",
			"Unexpected End of File on Line 4"},
		{"<Properties><String id=\"a\">x</String><Integer id=\"i\">", "Unexpected End of File on Line 1"},
		{"<Properties><String id=\"a\">x</String><Integer id=\"i\">4", "Unexpected End of File on Line 1"},
		{"<Properties><String id=\"a\">x</String><Integer", "Unexpected End of File on Line 1"},
	};
	for (const Case& aCase : kCases)
	{
		// Cleared for each case, so that the "x" found afterwards must come from this document and
		// not from the one before.
		App().SetString("a", "");
		EXPECT_FALSE(Parse(aCase.mDocument)) << aCase.mDocument;
		EXPECT_EQ(mError, aCase.mError);
		EXPECT_EQ(App().GetString("a"), "x");
	}
	// An array is stored only when its closing tag is reached, so the "y" already read is dropped
	// with the unfinished list.
	EXPECT_TRUE(App().GetStringVector("l").empty());
}

TEST_F(PropertiesParserTest, BufferEncodings)
{
	// UTF-16LE with its mark, holding an e with an acute accent.
	Vorla::Buffer aUtf16;
	// The mark 0xFF 0xFE announces the low byte first, so each ASCII character below is written as
	// its own byte followed by a zero.
	aUtf16.WriteByte(0xFF);
	aUtf16.WriteByte(0xFE);
	for (char aChar : std::string("<Properties><String id=\"u\">"))
	{
		aUtf16.WriteByte(static_cast<uint8_t>(aChar));
		aUtf16.WriteByte(0);
	}
	// The accented letter is U+00E9, so its low byte goes first here too. In UTF-8 it becomes the
	// two bytes C3 A9.
	aUtf16.WriteByte(0xE9);
	aUtf16.WriteByte(0);
	for (char aChar : std::string("</String></Properties>"))
	{
		aUtf16.WriteByte(static_cast<uint8_t>(aChar));
		aUtf16.WriteByte(0);
	}
	ASSERT_TRUE(ParseBuffer(aUtf16)) << mError;
	EXPECT_EQ(App().GetString("u"), "\xC3\xA9");

	// Windows-1252 bytes become UTF-8.
	ASSERT_TRUE(Parse("<Properties><String id=\"w\">\x80</String></Properties>")) << mError;
	// A lone 0x80 is not valid UTF-8, so the byte is read as Windows-1252, where it is the euro
	// sign, U+20AC, or E2 82 AC in UTF-8.
	EXPECT_EQ(App().GetString("w"), "\xE2\x82\xAC");

	// After the two-byte mark only one byte is left, half a UTF-16 unit. The conversion fails
	// before any parsing, so the message has no line number.
	Vorla::Buffer anOdd;
	for (uint8_t aByte : {0xFF, 0xFE, 0x3C})
		anOdd.WriteByte(aByte);
	EXPECT_FALSE(ParseBuffer(anOdd));
	EXPECT_EQ(mError, "Failed to convert properties buffer to UTF-8 string");
}

// The error stays with the parser: the second call still returns false with the old text, although
// the good document is read and its value stored. A separate result for each document therefore
// needs a new parser.
TEST_F(PropertiesParserTest, OneParserKeepsItsFirstError)
{
	Vorla::PropertiesParser aParser(&App());
	Vorla::Buffer aBad;
	aBad.SetData(reinterpret_cast<const uint8_t*>("<X/>"), 4);
	EXPECT_FALSE(aParser.ParsePropertiesBuffer(aBad));
	Vorla::Buffer aGood;
	std::string aDocument = "<Properties><String id=\"g\">v</String></Properties>";
	aGood.SetData(reinterpret_cast<const uint8_t*>(aDocument.data()), static_cast<int>(aDocument.size()));
	EXPECT_FALSE(aParser.ParsePropertiesBuffer(aGood));
	EXPECT_EQ(aParser.GetErrorText(), "Invalid Section 'X' on Line 1");
	EXPECT_EQ(App().GetString("g"), "v");
}

TEST_F(PropertiesParserTest, FilesAreReadThroughThePackageLayer)
{
	// Windows line ends are accepted around the elements and do not disturb the value.
	mTemp.Write("good.xml", "<Properties>\r\n<Integer id=\"f\">7</Integer>\r\n</Properties>\r\n");
	ASSERT_TRUE(ParseFile(mTemp.File("good.xml"))) << mError;
	EXPECT_EQ(App().GetInteger("f"), 7);

	mTemp.Write("bad.xml", "<Properties>\n<Boolean id=\"b\">perhaps</Boolean>\n</Properties>\n");
	EXPECT_FALSE(ParseFile(mTemp.File("bad.xml")));
	// Reading from a file adds the file name to the message; the same error from a buffer ends at
	// the line number.
	EXPECT_EQ(mError, "Invalid Boolean Value: 'PERHAPS' on Line 2 in File '" + mTemp.File("bad.xml") + "'");

	EXPECT_FALSE(ParseFile(mTemp.File("missing.xml")));
	// A file that cannot be opened has its own text without a line, as nothing was parsed.
	EXPECT_EQ(mError, "Unable to open file " + mTemp.File("missing.xml"));

	Vorla::PakWriter aWriter;
	// The entry is stored in lower case with a forward slash, and is later asked for with a
	// backslash and capitals, so the lookup has to bridge both differences.
	ASSERT_TRUE(aWriter.AddFile("properties/packed.xml",
		std::string("<Properties><String id=\"p\">from the package</String></Properties>")));
	ASSERT_TRUE(aWriter.Write(mTemp.File("props.pak")));
	// The package must be written to disk before it can be added, and added before its entry can
	// be found by name.
	ASSERT_TRUE(gPakInterface->AddPakFile(mTemp.File("props.pak")));
	ASSERT_TRUE(ParseFile("properties\\PACKED.xml")) << mError;
	EXPECT_EQ(App().GetString("p"), "from the package");
}

} // namespace
} // namespace TarvonTest
