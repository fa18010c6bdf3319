// The XML reader: the items of NextElement with their sections, the attribute rules and the
// self-closing forms, the error texts with their lines, and the encodings of files read
// through the package layer (UTF-8 and UTF-16 marks, package entries, loose files).
#include "framework/Common.h"
#include "framework/PakInterface.h"
#include "framework/PakWriter.h"
#include "framework/XMLParser.h"
#include "tests/support/TempDir.h"

#include <sstream>

namespace
{

using Vorla::XMLElement;
using Vorla::XMLParser;

// One item written compactly: kind letter, section, value, then attributes or instruction.
std::string Describe(const XMLElement& theElement)
{
	// The letter is picked by the numeric value of mKind, so the order here must match the
	// parser's enumerators; a value past 5 would read beyond the last letter.
	static const char kKinds[] = "-SETIC";
	std::ostringstream aText;
	aText << kKinds[theElement.mKind] << " [" << theElement.mSection << "] '" << theElement.mValue << "'";
	for (const auto& [aName, aValue] : theElement.mAttributes)
		aText << " " << aName << "='" << aValue << "'";
	// An instruction without content adds no braces, which is why <?xml?> is written as I [] 'xml'
	// while <?xml version=1.0?> ends in { version=1.0}.
	if (!theElement.mInstruction.empty())
		aText << " {" << theElement.mInstruction << "}";
	return aText.str();
}

struct Parsed
{
	std::vector<std::string> mItems;
	bool mFailed;
	std::string mError;
	// The line the parser had reached when it stopped, after a clean end as well as after an
	// error.
	int mLine;
};

Parsed ParseAll(XMLParser& theParser)
{
	Parsed aResult;
	// One element serves for every call, so the expected items also show that nothing is left over
	// from the item before: the end that follows <a x=1 /> carries no x.
	XMLElement anElement;
	while (theParser.NextElement(&anElement))
	{
		aResult.mItems.push_back(Describe(anElement));
		// A parser that never reported its end would otherwise hang the test; the loop gives up at
		// 1001 items.
		if (aResult.mItems.size() > 1000)
			break;
	}
	// NextElement returns false both at the end of the input and on an error, so only the state
	// read after the loop tells the two apart.
	aResult.mFailed = theParser.HasFailed();
	aResult.mError = theParser.GetErrorText();
	aResult.mLine = theParser.GetCurrentLineNum();
	return aResult;
}

Parsed ParseString(std::string_view theText)
{
	XMLParser aParser;
	aParser.SetStringSource(theText);
	return ParseAll(aParser);
}

struct ItemCase
{
	std::string mInput;
	std::vector<std::string> mItems;
};

// Compares the items of each input and also requires a clean end, so an input listed here is one
// the parser accepts in full.
void CheckItems(const std::vector<ItemCase>& theCases)
{
	for (const ItemCase& aCase : theCases)
	{
		Parsed aParsed = ParseString(aCase.mInput);
		EXPECT_EQ(aParsed.mItems, aCase.mItems) << aCase.mInput;
		EXPECT_FALSE(aParsed.mFailed) << aCase.mInput << ": " << aParsed.mError;
	}
}

TEST(XMLParserTest, ItemsAndSections)
{
	// A start carries the path of the elements around it and an end includes itself, so b inside a
	// starts in [a] and ends in [a/b]. Outside quotes, runs of white space in text shrink to one
	// space. The section keeps the raw name while the value is decoded: <a&lt;/> ends as 'a<' in
	// [a&lt;]. Without white space after the opening marker, <!--n--> is read as a start tag, and
	// elements still open at the end are no error.
	CheckItems({
		{"<a><b/></a>", {"S [] 'a'", "S [a] 'b'", "E [a/b] 'b'", "E [a] 'a'"}},
		{"<b />", {"S [] 'b'", "E [b] 'b'"}},
		{"<img src=x/>", {"S [] 'img' src='x'", "E [img] 'img'"}},
		{"<?xml version=1.0?>", {"I [] 'xml' { version=1.0}"}},
		{"<?xml?><a/>", {"I [] 'xml'", "S [] 'a'", "E [a] 'a'"}},
		{"<?pi a=\"x>y\" ?>", {"I [] 'pi' { a=\"x>y\" }"}},
		{"<a>  Hello\n  world  </a>", {"S [] 'a'", "T [a] 'Hello world'", "E [a] 'a'"}},
		{"<a>x \"  <y> \" z</a>", {"S [] 'a'", "T [a] 'x \"  <y> \" z'", "E [a] 'a'"}},
		{"<a>1&lt;2 &amp; &gt;</a>", {"S [] 'a'", "T [a] '1<2 & >'", "E [a] 'a'"}},
		{" \n <a> \t </a> \n", {"S [] 'a'", "E [a] 'a'"}},
		{"<!-- n --><a/>", {"S [] 'a'", "E [a] 'a'"}},
		{"<a><!-- one --><!--\ttwo <b> --></a>", {"S [] 'a'", "E [a] 'a'"}},
		{"<!--n-->", {"S [] '!--n--'"}},
		{"<a><b>", {"S [] 'a'", "S [a] 'b'"}},
		{"< a ></ a >", {"S [] 'a'", "E [a] 'a'"}},
		{"\xEF\xBB\xBF<a/>", {"S [] 'a'", "E [a] 'a'"}},
		{"<x:y/>", {"S [] 'x:y'", "E [x:y] 'x:y'"}},
		{"<a&lt;/>", {"S [] 'a<'", "E [a&lt;] 'a<'"}},
	});
}

TEST(XMLParserTest, Attributes)
{
	// An unquoted value goes on to the next white space and drops a further equals sign, so x=1y=2
	// gives '1y2'. A repeated name keeps its last value. A slash just before the closing bracket
	// makes the element self-closing even when it stands inside quotes, as in x="v/", whereas the
	// one in z="<>/"w stays part of the value.
	CheckItems({
		{"<a x=1&lt;2>", {"S [] 'a' x='1<2'"}},
		{"<a x=1 y=2>", {"S [] 'a' x='1' y='2'"}},
		{"<a x>", {"S [] 'a' x=''"}},
		{"<a x y=2>", {"S [] 'a' x='' y='2'"}},
		{"<a x=1y=2>", {"S [] 'a' x='1y2'"}},
		{"<a x=1 x=2>", {"S [] 'a' x='2'"}},
		{"<a x = 1>", {"S [] 'a' x='1'"}},
		{"<a x=\"1 2\" y=\"\" z=\"<>/\"w>", {"S [] 'a' x='1 2' y='' z='<>/w'"}},
		{"<a x=\"\" y=3>", {"S [] 'a' x='' y='3'"}},
		{"<a x=\"v/\">", {"S [] 'a' x='v'", "E [a] 'a'"}},
		{"<a x=1 />", {"S [] 'a' x='1'", "E [a] 'a'"}},
		{"<a x=&quot;q&quot;>", {"S [] 'a' x='\"q\"'"}},
		{"<a &lt;=1>", {"S [] 'a' <='1'"}},
	});
}

TEST(XMLParserTest, ErrorsWithTheirLines)
{
	struct Case
	{
		std::string mInput;
		std::string mError;
		int mLine;
	};
	const Case kCases[] = {
		{"<a><b></a>", "End 'a' Doesn't Match Start 'b'", 1},
		{"<a>\n\n<b>\n</c>", "End 'c' Doesn't Match Start 'b'", 4},
		{"</a>", "Unexpected End", 1},
		{"<a/>\n</a>", "Unexpected End", 2},
		{"<a <b>", "Unexpected '<'", 1},
		{"<a>x\n > y</a>", "Unexpected '>'", 2},
		{">", "Unexpected '>'", 1},
		{"<a>\n\x01</a>", "Illegal Character", 2},
		{"<a\x02>", "Illegal Character", 1},
		{"<a", "Unexpected End of File", 1},
		{"<a x=\"1>\n", "Unexpected End of File", 2},
		{"<a></a>text", "Unexpected End of File", 1},
		{"<!-- open\n", "Unexpected End of File", 2},
		{"<?pi", "Unexpected End of File", 1},
	};
	for (const Case& aCase : kCases)
	{
		Parsed aParsed = ParseString(aCase.mInput);
		EXPECT_TRUE(aParsed.mFailed) << aCase.mInput;
		EXPECT_EQ(aParsed.mError, aCase.mError) << aCase.mInput;
		EXPECT_EQ(aParsed.mLine, aCase.mLine) << aCase.mInput;
	}
}

TEST(XMLParserTest, AddAttributeReportsNewNames)
{
	XMLParser aParser;
	XMLElement anElement;
	EXPECT_TRUE(aParser.AddAttribute(&anElement, "k", "1"));
	// False means the name was there already, not that the call failed: the new value still
	// replaces the old one.
	EXPECT_FALSE(aParser.AddAttribute(&anElement, "k", "2"));
	EXPECT_EQ(anElement.mAttributes["k"], "2");
}

// ---- Files ----

class XMLParserFileTest : public TarvonTest::TempDirTest
{
protected:
	void SetUp() override { Vorla::SetResourceFolder(mTemp.Path().string() + "/"); }
	// The folder is set through a free function and not held by the fixture, so it has to be reset
	// here or later tests would go on looking in this test's directory.
	void TearDown() override { Vorla::SetResourceFolder(""); }

	// The checks are EXPECT and not ASSERT because gtest's ASSERT macros cannot be used in a
	// function that returns a value; after a failed open the parse still runs.
	Parsed ParseFile(const std::string& theName)
	{
		XMLParser aParser;
		EXPECT_TRUE(aParser.OpenFile(theName)) << theName;
		EXPECT_EQ(aParser.GetFileName(), theName);
		return ParseAll(aParser);
	}
};

// Holds characters of two, four and three UTF-8 bytes and both kinds of line end. It must stay the
// same text as the literal in SampleAsUTF16, since the items of both are compared.
const char kSample[] = "<a x=\"\xC3\xA9\">\n<b>z\xF0\x9F\x98\x80 \xE2\x82\xAC</b>\r\n</a>\n";

// The sample as UTF-16 in the given byte order, with a leading mark when asked.
std::string SampleAsUTF16(bool theBigEndian, bool theMark)
{
	const std::u16string aText = u"<a x=\"\u00E9\">\n<b>z\U0001F600 \u20AC</b>\r\n</a>\n";
	std::string aBytes;
	// Splits each unit by value, so the host's own byte order plays no part: 0x20AC becomes 20 AC
	// in big-endian order and AC 20 in little-endian order.
	auto aPut = [&](char16_t theUnit)
	{
		char aHigh = static_cast<char>(theUnit >> 8);
		char aLow = static_cast<char>(theUnit & 0xFF);
		aBytes += theBigEndian ? aHigh : aLow;
		aBytes += theBigEndian ? aLow : aHigh;
	};
	// The mark goes through the same lambda as the text and so comes out as FE FF or FF FE to
	// match it.
	if (theMark)
		aPut(0xFEFF);
	for (char16_t aUnit : aText)
		aPut(aUnit);
	return aBytes;
}

TEST_F(XMLParserFileTest, UTF16FilesReadLikeTheirUTF8Form)
{
	mTemp.Write("plain.xml", kSample);
	Parsed anExpected = ParseFile(mTemp.File("plain.xml"));
	// Must stop the test on failure, because the next check reads the third item.
	ASSERT_EQ(anExpected.mItems.size(), 5u);
	EXPECT_EQ(anExpected.mItems[2], "T [a/b] 'z\xF0\x9F\x98\x80 \xE2\x82\xAC'");
	EXPECT_FALSE(anExpected.mFailed);
	EXPECT_EQ(anExpected.mLine, 4);

	mTemp.Write("le.xml", SampleAsUTF16(false, true));
	mTemp.Write("be.xml", SampleAsUTF16(true, true));
	mTemp.Write("bom8.xml", std::string("\xEF\xBB\xBF") + kSample);
	for (const char* aName : {"le.xml", "be.xml", "bom8.xml"})
	{
		Parsed aParsed = ParseFile(mTemp.File(aName));
		EXPECT_EQ(aParsed.mItems, anExpected.mItems) << aName;
		EXPECT_FALSE(aParsed.mFailed) << aName << ": " << aParsed.mError;
		EXPECT_EQ(aParsed.mLine, 4) << aName;
	}
}

TEST_F(XMLParserFileTest, ForcedEncodingSkipsDetection)
{
	mTemp.Write("be.xml", SampleAsUTF16(true, false));
	XMLParser aParser;
	// The file has no mark to detect, so the byte order must be known before OpenFile.
	aParser.SetEncodingType(XMLParser::ENCODING_UTF16_BE);
	// Values outside the list are ignored.
	aParser.SetEncodingType(static_cast<XMLParser::XMLEncodingType>(9));
	aParser.SetEncodingType(static_cast<XMLParser::XMLEncodingType>(-1));
	ASSERT_TRUE(aParser.OpenFile(mTemp.File("be.xml")));
	Parsed aParsed = ParseAll(aParser);
	EXPECT_EQ(aParsed.mItems.size(), 5u);
	EXPECT_FALSE(aParsed.mFailed) << aParsed.mError;
}

TEST_F(XMLParserFileTest, BrokenSurrogates)
{
	struct Case
	{
		std::string mBytes;
		std::string mError;
	};
	// The lengths are passed explicitly because the bytes contain zeros, at which a plain C string
	// would end. The text z in the last case is never delivered: the error comes before the item
	// is complete.
	const Case kCases[] = {
		// A lone low surrogate before anything was begun.
		{std::string("\xFF\xFE\x00\xDC", 4), "Illegal Character"},
		// A high surrogate followed by a plain unit, inside a tag.
		{std::string("\xFF\xFE<\0\x3D\xD8\x61\0", 8), "Unexpected End of File"},
		// A high surrogate at the end of the file, after text.
		{std::string("\xFF\xFEz\0\x3D\xD8", 6), "Unexpected End of File"},
	};
	for (const Case& aCase : kCases)
	{
		mTemp.Write("broken.xml", aCase.mBytes);
		Parsed aParsed = ParseFile(mTemp.File("broken.xml"));
		EXPECT_TRUE(aParsed.mItems.empty());
		EXPECT_TRUE(aParsed.mFailed);
		EXPECT_EQ(aParsed.mError, aCase.mError);
	}

	// An odd last byte is no whole unit: the input just ends.
	mTemp.Write("odd.xml", std::string("\xFF\xFE<\0a\0/\0>\0\x20", 11));
	Parsed anOdd = ParseFile(mTemp.File("odd.xml"));
	// Eleven bytes are the mark, four units for <a/> and one byte left over, so only the start and
	// the end appear.
	EXPECT_EQ(anOdd.mItems.size(), 2u);
	EXPECT_FALSE(anOdd.mFailed) << anOdd.mError;
}

TEST_F(XMLParserFileTest, FirstBytesAreNotLost)
{
	struct Case
	{
		std::string mBytes;
		std::vector<std::string> mItems;
	};
	// Bytes read while looking for a mark must come back as text when there is none. The last case
	// shares two bytes with the UTF-8 mark and differs in the third.
	const Case kCases[] = {
		{"x\r\n<a/>", {"T [] 'x'", "S [] 'a'", "E [a] 'a'"}},
		{"x<a/>", {"T [] 'x'", "S [] 'a'", "E [a] 'a'"}},
		{"\xEF\xBB<a/>", {"T [] '\xEF\xBB'", "S [] 'a'", "E [a] 'a'"}},
	};
	for (const Case& aCase : kCases)
	{
		mTemp.Write("first.xml", aCase.mBytes);
		Parsed aParsed = ParseFile(mTemp.File("first.xml"));
		EXPECT_EQ(aParsed.mItems, aCase.mItems) << aCase.mBytes;
		EXPECT_FALSE(aParsed.mFailed);
	}
	mTemp.Write("tiny.xml", "");
	EXPECT_TRUE(ParseFile(mTemp.File("tiny.xml")).mItems.empty());
}

TEST_F(XMLParserFileTest, ReadsPackageEntriesThroughTheFileLayer)
{
	Vorla::PakWriter aWriter;
	ASSERT_TRUE(aWriter.AddFile("properties/xmlparsertest.xml", std::string("<p n=1>\r\n</p>")));
	ASSERT_TRUE(aWriter.Write(mTemp.File("xmlparsertest.pak")));
	ASSERT_TRUE(gPakInterface->AddPakFile(mTemp.File("xmlparsertest.pak")));

	// The entry was stored in lower case with a forward slash; the lookup has to match it despite
	// the capitals and the backslash.
	Parsed aParsed = ParseFile("Properties\\XmlParserTest.xml");
	EXPECT_EQ(aParsed.mItems, (std::vector<std::string>{"S [] 'p' n='1'", "E [p] 'p'"}));
	EXPECT_EQ(aParsed.mLine, 2);
}

TEST_F(XMLParserFileTest, MissingFileFailsWithLineZero)
{
	XMLParser aParser;
	EXPECT_FALSE(aParser.OpenFile("x"));
	EXPECT_TRUE(aParser.HasFailed());
	EXPECT_EQ(aParser.GetErrorText(), "Unable to open file x");
	EXPECT_EQ(aParser.GetCurrentLineNum(), 0);
	EXPECT_EQ(aParser.GetFileName(), "");
	XMLElement anElement;
	// A failed open leaves the parser in a state where reading ends at once, so a loop over
	// NextElement needs no check of its own.
	EXPECT_FALSE(aParser.NextElement(&anElement));
}

} // namespace
