// The XML pull reader: byte sources and the five character readers (plain bytes, UTF-8 with
// its mark, UTF-16 in either byte order turned into UTF-8), then the item state machine of
// NextElement with its attribute rules, self-closing tags and the path of open tags.
#include "framework/XMLParser.h"

#include "framework/Common.h"
#include "framework/PakInterface.h"

namespace Vorla
{

// The per-item flags and texts of a tag being read; made fresh for every item.
struct XMLParser::TagState
{
	// While set, '<', '>' and whitespace are plain data.
	bool mInQuote = false;
	// Lets an empty quoted value count as finished; the text alone could not tell b="" from a
	// value that has not begun.
	bool mGotEndQuote = false;
	// Whitespace was seen but not acted on; the next character decides what it meant.
	bool mHasSpace = false;
	bool mInAttribute = false;
	bool mInAttrValue = false;
	std::string mAttrName;
	std::string mAttrValue;
	// Set at the closing '>' so that the last value can be checked for a trailing '/'.
	std::string mLastAttrName;
};

namespace
{

// Explicit comparisons make the result independent of the locale and of char being signed; UTF-8
// bytes from 0x80 up are never space.
bool IsSpace(char theChar)
{
	return theChar == ' ' || theChar == '\t' || theChar == '\n' || theChar == '\v' ||
		theChar == '\f' || theChar == '\r';
}

} // namespace

XMLParser::XMLParser() = default;

XMLParser::~XMLParser()
{
	if (mFile != nullptr)
		gPakInterface->FClose(mFile);
}

// ---- Sources ----

bool XMLParser::OpenFile(const std::string& theFileName)
{
	// The old file is closed first, and mFile is then overwritten even when the open fails, so it
	// cannot be closed twice.
	if (mFile != nullptr)
		gPakInterface->FClose(mFile);
	mFile = gPakInterface->FOpen(theFileName.c_str(), "r");
	if (mFile == nullptr)
	{
		mLineNum = 0;
		mFailed = true;
		mErrorText = "Unable to open file " + theFileName;
		return false;
	}
	// A reader chosen through SetEncodingType wins over the mark in the file, and it stays in
	// force for files opened later.
	if (!mEncodingForced)
	{
		gPakInterface->FSeek(mFile, 0, SEEK_END);
		long aLength = gPakInterface->FTell(mFile);
		gPakInterface->FSeek(mFile, 0, SEEK_SET);
		mCharReader = &XMLParser::GetAsciiChar;
		unsigned char aMark[3] = {0, 0, 0};
		// The count is capped at the file length, so files shorter than a mark work too; the bytes
		// not read stay 0 and the count tests keep them out.
		int aCount = gPakInterface->FRead(aMark, 1, aLength < 3 ? static_cast<int>(aLength) : 3, mFile);
		// Both byte orders get the same reader. The file is rewound afterwards, so that reader
		// meets the mark again and takes the order from it.
		if (aCount >= 2 && ((aMark[0] == 0xFF && aMark[1] == 0xFE) || (aMark[0] == 0xFE && aMark[1] == 0xFF)))
			mCharReader = &XMLParser::GetUTF16Char;
		else if (aCount >= 3 && aMark[0] == 0xEF && aMark[1] == 0xBB && aMark[2] == 0xBF)
			mCharReader = &XMLParser::GetUTF8Char;
		gPakInterface->FSeek(mFile, 0, SEEK_SET);
	}
	mFileName = theFileName;
	Init();
	return true;
}

void XMLParser::SetStringSource(std::string_view theString)
{
	Init();
	// String bytes never pass through GetUTF8Char, so the mark has to be removed here.
	if (theString.size() >= 3 && theString.substr(0, 3) == "\xEF\xBB\xBF")
		theString.remove_prefix(3);
	// mPushback is read from its end, so the text is stored backwards: "<a>" is kept as ">a<" and
	// '<' comes out first.
	mPushback.assign(theString.rbegin(), theString.rend());
}

void XMLParser::SetEncodingType(XMLEncodingType theEncoding)
{
	// The order must match the values of XMLEncodingType, which serve as the index. A value
	// outside 0 to 4 changes nothing.
	static constexpr CharReader kReaders[] = {&XMLParser::GetAsciiChar, &XMLParser::GetUTF8Char,
		&XMLParser::GetUTF16Char, &XMLParser::GetUTF16LEChar, &XMLParser::GetUTF16BEChar};
	int anIndex = static_cast<int>(theEncoding);
	if (anIndex < 0 || anIndex > 4)
		return;
	mCharReader = kReaders[anIndex];
	mEncodingForced = true;
}

void XMLParser::Init()
{
	// Resets what belongs to one source. The chosen reader is kept, because OpenFile selects it
	// before calling this.
	mSection.clear();
	mLineNum = 1;
	mFailed = false;
	mErrorText.clear();
	mFirstChar = true;
	mSwapBytes = false;
}

void XMLParser::Fail(const std::string& theErrorText)
{
	mFailed = true;
	mErrorText = theErrorText;
}

bool XMLParser::AddAttribute(XMLElement* theElement, const std::string& theAttributeKey,
	const std::string& theAttributeValue)
{
	// A repeated key takes the later value: a="1" a="2" leaves 2. The result is true only when the
	// key was new.
	return theElement->mAttributes.insert_or_assign(theAttributeKey, theAttributeValue).second;
}

// ---- Character readers ----

bool XMLParser::NextByte(char* theChar, bool* theError)
{
	*theError = false;
	// Pushed-back bytes come before the file, since they were read ahead of it or made up to be
	// read next.
	if (!mPushback.empty())
	{
		*theChar = mPushback.back();
		mPushback.pop_back();
		return true;
	}
	// The end of a string source. False with theError unset means a normal end of input.
	if (mFile == nullptr)
		return false;
	return (this->*mCharReader)(theChar, theError);
}

void XMLParser::PushBackText(std::string_view theText)
{
	// Appended backwards behind what already waits, so this text is read next and in its own
	// order.
	mPushback.insert(mPushback.end(), theText.rbegin(), theText.rend());
}

bool XMLParser::GetAsciiChar(char* theChar, bool* theError)
{
	*theError = false;
	mFirstChar = false;
	return gPakInterface->FRead(theChar, 1, 1, mFile) == 1;
}

bool XMLParser::GetUTF8Char(char* theChar, bool* theError)
{
	*theError = false;
	if (gPakInterface->FRead(theChar, 1, 1, mFile) != 1)
		return false;
	// Only the very first character can belong to a mark; the same bytes later in the file are
	// passed on as data.
	if (!mFirstChar)
		return true;
	mFirstChar = false;
	if (static_cast<unsigned char>(*theChar) != 0xEF)
		return true;
	char aSecond;
	if (gPakInterface->FRead(&aSecond, 1, 1, mFile) != 1)
		return true;
	if (static_cast<unsigned char>(aSecond) != 0xBB)
	{
		mPushback.push_back(aSecond);
		return true;
	}
	char aThird;
	if (gPakInterface->FRead(&aThird, 1, 1, mFile) != 1)
	{
		mPushback.push_back(aSecond);
		return true;
	}
	if (static_cast<unsigned char>(aThird) != 0xBF)
	{
		// Last in, first out: the third byte goes in before the second, so after the 0xEF
		// delivered now they follow in file order.
		mPushback.push_back(aThird);
		mPushback.push_back(aSecond);
		return true;
	}
	// The mark was complete, so its three bytes are dropped and the next one is delivered. A file
	// with nothing but a mark ends here.
	return gPakInterface->FRead(theChar, 1, 1, mFile) == 1;
}

bool XMLParser::ReadUTF16Unit(bool theBigEndian, uint16_t* theUnit)
{
	unsigned char aBytes[2];
	// Asks for one item of two bytes, so a single byte left at the end is treated as the end of
	// input.
	if (gPakInterface->FRead(aBytes, 2, 1, mFile) != 1)
		return false;
	*theUnit = theBigEndian ? static_cast<uint16_t>((aBytes[0] << 8) | aBytes[1]) :
		static_cast<uint16_t>((aBytes[1] << 8) | aBytes[0]);
	return true;
}

// Decodes one character starting with theFirst (reading its low surrogate when needed),
// delivers its first UTF-8 byte and leaves the others on mPushback.
bool XMLParser::DeliverCodeUnits(uint16_t theFirst, bool theBigEndian, char* theChar, bool* theError)
{
	unsigned aCodePoint = theFirst;
	// A low surrogate cannot come first, so this is an error and not an end of input.
	if (theFirst >= 0xDC00 && theFirst <= 0xDFFF)
	{
		*theError = true;
		return false;
	}
	if (theFirst >= 0xD800 && theFirst <= 0xDBFF)
	{
		uint16_t aSecond;
		// Once a high surrogate has been read, a missing second half is an error as well, even at
		// the end of the file.
		if (!ReadUTF16Unit(theBigEndian, &aSecond) || aSecond < 0xDC00 || aSecond > 0xDFFF)
		{
			*theError = true;
			return false;
		}
		// For D83D DE00 this gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
		aCodePoint = 0x10000 + ((theFirst - 0xD800u) * 0x400) + (aSecond - 0xDC00u);
	}
	char aBytes[4];
	int aCount = EncodeUTF8(aCodePoint, aBytes);
	*theChar = aBytes[0];
	// Pushed from last to first so they are read in order: 0xE9 encodes as C3 A9, so C3 is
	// delivered and A9 waits.
	for (int i = aCount - 1; i >= 1; i--)
		mPushback.push_back(aBytes[i]);
	return true;
}

bool XMLParser::GetUTF16LEChar(char* theChar, bool* theError)
{
	*theError = false;
	mFirstChar = false;
	uint16_t aUnit;
	if (!ReadUTF16Unit(false, &aUnit))
		return false;
	return DeliverCodeUnits(aUnit, false, theChar, theError);
}

bool XMLParser::GetUTF16BEChar(char* theChar, bool* theError)
{
	*theError = false;
	mFirstChar = false;
	uint16_t aUnit;
	if (!ReadUTF16Unit(true, &aUnit))
		return false;
	return DeliverCodeUnits(aUnit, true, theChar, theError);
}

bool XMLParser::GetUTF16Char(char* theChar, bool* theError)
{
	*theError = false;
	uint16_t aUnit;
	// mSwapBytes stands for big-endian and starts false. The mark bytes FE FF therefore read as
	// 0xFFFE, which shows that the order must change; FF FE reads as 0xFEFF and confirms it.
	if (!ReadUTF16Unit(mSwapBytes, &aUnit))
		return false;
	if (mFirstChar)
	{
		mFirstChar = false;
		if (aUnit == 0xFFFE)
			mSwapBytes = true;
		// The mark is replaced by the unit after it. Without a mark the first unit is already data
		// and is kept.
		if ((aUnit == 0xFEFF || aUnit == 0xFFFE) && !ReadUTF16Unit(mSwapBytes, &aUnit))
			return false;
	}
	return DeliverCodeUnits(aUnit, mSwapBytes, theChar, theError);
}

// ---- Items ----

bool XMLParser::NextElement(XMLElement* theElement)
{
	for (;;)
	{
		theElement->mKind = ELEMENT_NONE;
		// Taken before the item is read, so a start tag carries the path of its parent while an
		// end tag's path includes the tag itself. For b inside a, these are "a" and "a/b".
		theElement->mSection = mSection;
		theElement->mValue.clear();
		theElement->mInstruction.clear();
		theElement->mAttributes.clear();
		TagState aState;
		if (!ReadItem(theElement, aState))
			return false;
		// Decoding waits until the item is complete, because CloseEndTag compares names as they
		// were read.
		theElement->mValue = XMLDecodeString(theElement->mValue);
		// Comments are read to their end and skipped, so the caller never receives one.
		if (theElement->mKind != ELEMENT_COMMENT)
			return true;
	}
}

// Reads the bytes of one item; true when it is complete, false at the end of the input or
// at a failure.
bool XMLParser::ReadItem(XMLElement* theElement, TagState& theState)
{
	std::string& aValue = theElement->mValue;
	for (;;)
	{
		char aChar;
		bool anError;
		if (!NextByte(&aChar, &anError))
		{
			if (anError)
				Fail("Illegal Character");
			// Running out of input between items is the normal end; inside a tag, a comment or
			// text it is a failure.
			if (theElement->mKind != ELEMENT_NONE)
				Fail("Unexpected End of File");
			return false;
		}
		if (aChar == '\n')
			mLineNum++;

		int aKind = theElement->mKind;
		if (aKind == ELEMENT_COMMENT)
		{
			std::string& aBody = theElement->mInstruction;
			aBody += aChar;
			if (aChar == '>' && aBody.ends_with("-->"))
			{
				// Cuts off the closing "-->", which was collected with the body.
				aBody.resize(aBody.size() - 3);
				return true;
			}
			continue;
		}
		if (aKind == ELEMENT_INSTRUCTION)
		{
			std::string& aBody = theElement->mInstruction;
			// The first whitespace switches from the name to the body and is itself kept: <?xml
			// version="1.0"?> gives the value "xml" and a body starting with a space.
			std::string& aTarget = (!aBody.empty() || IsSpace(aChar)) ? aBody : aValue;
			aTarget += aChar;
			if (aChar == '>' && aTarget.ends_with("?>"))
			{
				aTarget.resize(aTarget.size() - 2);
				return true;
			}
			continue;
		}
		// Quotes only switch the mode inside tags, where they are not stored; in text they are
		// kept as characters.
		if (aChar == '"')
		{
			theState.mInQuote = !theState.mInQuote;
			if (!theState.mInQuote)
				theState.mGotEndQuote = true;
			if (aKind == ELEMENT_NONE || aKind == ELEMENT_TEXT)
				ProcessChar(theElement, theState, aChar);
			continue;
		}
		if (theState.mInQuote)
		{
			ProcessChar(theElement, theState, aChar);
			continue;
		}

		if (aChar == '<')
		{
			if (aKind == ELEMENT_TEXT)
			{
				// Text ends only where the next tag begins, so that '<' is put back to start the
				// next item.
				mPushback.push_back('<');
				return true;
			}
			if (aKind != ELEMENT_NONE)
			{
				Fail("Unexpected '<'");
				return false;
			}
			theElement->mKind = ELEMENT_START;
		}
		else if (aChar == '>')
		{
			if (aKind == ELEMENT_START)
			{
				CloseStartTag(theElement, theState);
				return true;
			}
			if (aKind == ELEMENT_END)
				return CloseEndTag(theElement);
			Fail("Unexpected '>'");
			return false;
		}
		else if ((aChar == '/' || aChar == '?') && aKind == ELEMENT_START && aValue.empty())
			theElement->mKind = aChar == '/' ? ELEMENT_END : ELEMENT_INSTRUCTION;
		else if (IsSpace(aChar))
		{
			// Leading whitespace is skipped, so indentation between two tags does not produce a
			// text item.
			if (aValue.empty())
				continue;
			if (aKind == ELEMENT_START && aValue == "!--")
				theElement->mKind = ELEMENT_COMMENT;
			theState.mHasSpace = true;
		}
		else if (static_cast<unsigned char>(aChar) > 0x20)
			ProcessChar(theElement, theState, aChar);
		else
		{
			// Reached by control bytes that are not whitespace. The unsigned cast above keeps
			// UTF-8 bytes from looking negative and landing here.
			Fail("Illegal Character");
			return false;
		}
	}
}

void XMLParser::ProcessChar(XMLElement* theElement, TagState& theState, char theChar)
{
	if (theElement->mKind == ELEMENT_NONE)
		theElement->mKind = ELEMENT_TEXT;
	if (theElement->mKind == ELEMENT_START)
	{
		ProcessStartTagChar(theElement, theState, theChar);
		return;
	}
	// Text and end tags: a run of whitespace inside becomes one space.
	if (theState.mHasSpace)
		theElement->mValue += ' ';
	// The pending space is written only when another character follows, so trailing whitespace
	// vanishes: "a  b " becomes "a b".
	theElement->mValue += theChar;
	theState.mHasSpace = false;
}

// One byte of a start tag: the tag name, an attribute name or an attribute value, by the
// flags. An '=' inside a value begins the value again, so it is dropped.
void XMLParser::ProcessStartTagChar(XMLElement* theElement, TagState& theState, char theChar)
{
	TagState& s = theState;
	auto BeginValue = [&s]()
	{
		s.mInAttrValue = true;
		s.mInAttribute = true;
		// Reset for each value, or the closing quote of an earlier attribute would make a new
		// value look finished.
		s.mGotEndQuote = false;
	};
	auto StartName = [&s, theChar]()
	{
		s.mInAttrValue = false;
		s.mAttrName += theChar;
	};
	bool anIsEquals = theChar == '=';

	if (!s.mHasSpace)
	{
		// No whitespace since the last character, so it continues the current part: tag name,
		// attribute name or value.
		if (!s.mInAttribute)
			theElement->mValue += theChar;
		else if (anIsEquals)
			BeginValue();
		else if (s.mInAttrValue)
			s.mAttrValue += theChar;
		else
			s.mAttrName += theChar;
	}
	else if (!s.mInAttribute)
	{
		if (anIsEquals)
			BeginValue();
		else
		{
			s.mInAttribute = true;
			StartName();
		}
	}
	else if (!s.mInAttrValue)
	{
		if (anIsEquals)
			BeginValue();
		else
		{
			// A second name after whitespace and without '=' means the previous attribute had no
			// value, so it is stored with an empty one.
			CommitAttribute(theElement, s);
			StartName();
		}
	}
	else if (!s.mAttrValue.empty() || s.mGotEndQuote)
	{
		// Whitespace after a value: the value is complete.
		CommitAttribute(theElement, s);
		if (anIsEquals)
			BeginValue();
		else
			StartName();
	}
	else if (anIsEquals)
		BeginValue();
	else
		s.mAttrValue += theChar;
	s.mHasSpace = false;
}

void XMLParser::CommitAttribute(XMLElement* theElement, TagState& theState)
{
	AddAttribute(theElement, XMLDecodeString(theState.mAttrName), XMLDecodeString(theState.mAttrValue));
	// Emptied so that the next attribute starts fresh and CloseStartTag does not store this one
	// again. The state flags are left to the caller.
	theState.mAttrName.clear();
	theState.mAttrValue.clear();
}

// '>' of a start tag: commits the last attribute, recognises the three self-closing forms
// ("<a />", a last value ending in '/', a name ending in '/') and opens the tag's section.
void XMLParser::CloseStartTag(XMLElement* theElement, TagState& theState)
{
	std::string& aValue = theElement->mValue;
	// In "<a />" the slash follows whitespace, so it was collected as an attribute name.
	// Attributes before it have been stored by then.
	bool aSelfClosing = theState.mAttrName == "/";
	if (!aSelfClosing)
	{
		if (!theState.mAttrName.empty())
		{
			theState.mLastAttrName = XMLDecodeString(theState.mAttrName);
			CommitAttribute(theElement, theState);
		}
		if (!theState.mLastAttrName.empty())
		{
			// In <a b="1"/> the slash comes after the closing quote and is added to the value,
			// giving "1/"; removing it leaves "1".
			std::string& anAttrValue = theElement->mAttributes[theState.mLastAttrName];
			if (anAttrValue.ends_with('/'))
			{
				anAttrValue.pop_back();
				aSelfClosing = true;
			}
		}
		else if (aValue.ends_with('/'))
		{
			aValue.pop_back();
			aSelfClosing = true;
		}
	}
	if (aSelfClosing)
	{
		// An end tag is made up and read next, so callers get the same start and end pair as for
		// <a></a>, and CloseEndTag takes the name off the path again.
		PushBackText("</" + aValue + ">");
		theState.mAttrName.clear();
	}
	if (!mSection.empty())
		mSection += '/';
	mSection += aValue;
}

// '>' of an end tag: it must close the innermost open tag, compared as read (undecoded).
bool XMLParser::CloseEndTag(XMLElement* theElement)
{
	if (mSection.empty())
	{
		Fail("Unexpected End");
		return false;
	}
	// With "a/b" open the innermost name is "b" and erasing from the slash leaves "a". A path
	// without a slash is emptied.
	size_t aSlash = mSection.rfind('/');
	std::string aLast = aSlash == std::string::npos ? mSection : mSection.substr(aSlash + 1);
	if (aLast != theElement->mValue)
	{
		Fail("End '" + theElement->mValue + "' Doesn't Match Start '" + aLast + "'");
		return false;
	}
	mSection.erase(aSlash == std::string::npos ? 0 : aSlash);
	return true;
}

void ReadSections(XMLParser& theParser, std::string_view theSection,
	const std::function<bool(const XMLElement&)>& theReader, const std::function<void(const std::string&)>& theFail)
{
	XMLElement anElement;
	// A parser failure just ends the loop without calling theFail, so the caller has to check
	// HasFailed afterwards.
	while (!theParser.HasFailed() && theParser.NextElement(&anElement))
	{
		if (anElement.mKind == ELEMENT_START)
		{
			// Start tags that theReader leaves unread come back to this loop and must carry the
			// same name. End tags and instructions are passed over.
			if (anElement.mValue != theSection)
			{
				theFail("Invalid Section '" + anElement.mValue + "'");
				return;
			}
			// The reader can stop the loop by returning false; theFail is not called for that.
			if (!theReader(anElement))
				return;
		}
		else if (anElement.mKind == ELEMENT_TEXT)
		{
			theFail("Element Not Expected '" + anElement.mValue + "'");
			return;
		}
	}
}

} // namespace Vorla
