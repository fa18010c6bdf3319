// A small pull reader for the XML of the data files: each NextElement call yields one start
// tag, end tag, text run or processing instruction. Files are read through gPakInterface (so
// package entries and the override folder are seen); UTF-16 input is turned into UTF-8.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct PFILE;

namespace Vorla
{

enum XMLElementKind
{
	ELEMENT_NONE = 0,
	ELEMENT_START = 1,
	ELEMENT_END = 2,
	ELEMENT_TEXT = 3,
	ELEMENT_INSTRUCTION = 4,
	ELEMENT_COMMENT = 5,
};

// One item, filled by XMLParser::NextElement; the caller owns it and passes it again and again.
struct XMLElement
{
	int mKind = ELEMENT_NONE;
	// The open start tags before this item, joined by '/'.
	std::string mSection;
	// Tag name, text or instruction target, entity-decoded.
	std::string mValue;
	// Body of an instruction, as read.
	std::string mInstruction;
	std::map<std::string, std::string> mAttributes;
};

class XMLParser
{
public:
	// NOTE: the fixed underlying type makes every int a value of the type, so a value outside
	// the list reaches the guard in SetEncodingType instead of being undefined.
	enum XMLEncodingType : int
	{
		ENCODING_ASCII = 0,
		ENCODING_UTF8 = 1,
		ENCODING_UTF16 = 2,
		ENCODING_UTF16_LE = 3,
		ENCODING_UTF16_BE = 4,
	};

	XMLParser();
	virtual ~XMLParser();
	XMLParser(const XMLParser&) = delete;
	XMLParser& operator=(const XMLParser&) = delete;

	// Opens the file through the package layer and detects its encoding from its first bytes.
	bool OpenFile(const std::string& theFileName);
	// Reads from a text in memory instead of a file; a leading UTF-8 mark is dropped.
	void SetStringSource(std::string_view theString);
	void SetEncodingType(XMLEncodingType theEncoding);
	// Stores the next item; false at the end of the input or at a failure (see HasFailed).
	bool NextElement(XMLElement* theElement);

	bool HasFailed() const { return mFailed; }
	std::string GetErrorText() const { return mErrorText; }
	int GetCurrentLineNum() const { return mLineNum; }
	std::string GetFileName() const { return mFileName; }

	void Fail(const std::string& theErrorText);
	void Init();
	// Inserts or replaces an attribute; true when the name was new.
	bool AddAttribute(XMLElement* theElement, const std::string& theAttributeKey,
		const std::string& theAttributeValue);

	// The character readers: each delivers one byte of UTF-8 text from mFile. False at the end
	// of the input; *theError is set when the input held an illegal character.
	bool GetAsciiChar(char* theChar, bool* theError);
	bool GetUTF8Char(char* theChar, bool* theError);
	bool GetUTF16Char(char* theChar, bool* theError);
	bool GetUTF16LEChar(char* theChar, bool* theError);
	bool GetUTF16BEChar(char* theChar, bool* theError);

protected:
	using CharReader = bool (XMLParser::*)(char*, bool*);

	std::string mFileName;
	std::string mErrorText;
	int mLineNum = 0;
	PFILE* mFile = nullptr;
	bool mFailed = false;
	// Read from the back: a string source, given-back bytes, generated end tags and the rest
	// of a converted UTF-16 character.
	std::vector<char> mPushback;
	std::string mSection;
	CharReader mCharReader = &XMLParser::GetUTF8Char;
	bool mEncodingForced = false;
	bool mFirstChar = false;
	bool mSwapBytes = false;

private:
	struct TagState;

	bool NextByte(char* theChar, bool* theError);
	bool ReadItem(XMLElement* theElement, TagState& theState);
	bool ReadUTF16Unit(bool theBigEndian, uint16_t* theUnit);
	bool DeliverCodeUnits(uint16_t theFirst, bool theBigEndian, char* theChar, bool* theError);
	void PushBackText(std::string_view theText);
	void ProcessChar(XMLElement* theElement, TagState& theState, char theChar);
	void ProcessStartTagChar(XMLElement* theElement, TagState& theState, char theChar);
	void CommitAttribute(XMLElement* theElement, TagState& theState);
	void CloseStartTag(XMLElement* theElement, TagState& theState);
	bool CloseEndTag(XMLElement* theElement);
};

// Walks the top-level items of a document up to its end or the first stop: each start tag
// named theSection goes to theReader, which reads the section and returns false to stop; any
// other start tag stops with "Invalid Section '<name>'" and a text with "Element Not Expected
// '<text>'", both handed to theFail. A failure of the reader itself is left to the caller.
void ReadSections(XMLParser& theParser, std::string_view theSection,
	const std::function<bool(const XMLElement&)>& theReader, const std::function<void(const std::string&)>& theFail);

} // namespace Vorla
