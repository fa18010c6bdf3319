// The descriptor language: the value classes, the one-pass scanner that cuts a file into
// commands (comments, quotes, line numbers), the tokenizer that turns a command into a tree of
// values, the quoting and define-name helpers, and the conversions of argument values.
#include "framework/DescParser.h"

#include "framework/Common.h"
#include "framework/VorlaAppBase.h"

#include <climits>
#include <utility>

namespace Vorla
{

// ---- Values ----

SingleDataElement::SingleDataElement(std::string theString) : mTokenText(std::move(theString))
{
}

DataElement* SingleDataElement::Duplicate() const
{
	return new SingleDataElement(*this);
}

ListDataElement::ListDataElement()
{
	mIsList = true;
}

ListDataElement::ListDataElement(const ListDataElement& theList) : DataElement(theList)
{
	mIsList = true;
	mChildElements.reserve(theList.mChildElements.size());
	for (const DataElement* anElement : theList.mChildElements)
		mChildElements.push_back(anElement->Duplicate());
}

ListDataElement::~ListDataElement()
{
	Clear();
}

// NOTE: the copies are made before the old items go, so assigning a list to itself, or to a
// list it contains, copies intact items.
ListDataElement& ListDataElement::operator=(const ListDataElement& theList)
{
	ElementVector aCopies;
	aCopies.reserve(theList.mChildElements.size());
	for (const DataElement* anElement : theList.mChildElements)
		aCopies.push_back(anElement->Duplicate());
	Clear();
	mChildElements = std::move(aCopies);
	return *this;
}

DataElement* ListDataElement::Duplicate() const
{
	return new ListDataElement(*this);
}

void ListDataElement::Clear()
{
	for (DataElement* anElement : mChildElements)
		delete anElement;
	mChildElements.clear();
}

// ---- Base operations ----

bool DescParser::Error(const std::string& theError)
{
	mErrorText = theError;
	return false;
}

// NOTE: a derived Error may answer true; a failure stays a failure whatever it answers.
bool DescParser::Raise(const std::string& theError)
{
	Error(theError);
	return false;
}

DataElement* DescParser::Dereference(const std::string& theString)
{
	auto anItr = mDefines.find(StringToUpper(theString));
	return anItr != mDefines.end() ? anItr->second : nullptr;
}

bool DescParser::IsImmediate(const std::string& theString)
{
	if (theString.empty())
		return false;
	char aChar = theString[0];
	return (aChar >= '0' && aChar <= '9') || aChar == '+' || aChar == '-' || aChar == '\'' || aChar == '"';
}

// Removes the quote character of the token's first byte; of a run of them all but the first
// stay, so a doubled quote stands for itself.
std::string DescParser::Unquote(const std::string& theQuotedString)
{
	if (theQuotedString.empty() || (theQuotedString[0] != '\'' && theQuotedString[0] != '"'))
		return theQuotedString;
	char aQuote = theQuotedString[0];
	std::string aResult;
	aResult.reserve(theQuotedString.size());
	for (size_t i = 0; i < theQuotedString.size(); i++)
	{
		char aChar = theQuotedString[i];
		if (aChar != aQuote || (i > 0 && theQuotedString[i - 1] == aQuote))
			aResult += aChar;
	}
	return aResult;
}

// ---- Tokenizer ----

bool DescParser::ParseToList(const std::string& theString, ListDataElement* theList, bool expectListEnd,
	int* theStringPos)
{
	size_t aPos = (theStringPos != nullptr && *theStringPos > 0) ? static_cast<size_t>(*theStringPos) : 0;
	bool aResult = ParseListItems(theString, theList, expectListEnd, &aPos, expectListEnd ? 1 : 0);
	if (theStringPos != nullptr)
		*theStringPos = aPos > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(aPos);
	return aResult;
}

bool DescParser::ParseListItems(const std::string& theString, ListDataElement* theList, bool expectListEnd,
	size_t* thePos, int theDepth)
{
	SingleDataElement* aToken = nullptr;
	bool inSingleQuotes = false;
	bool inDoubleQuotes = false;
	bool isEscaped = false;
	auto Append = [&](char theChar)
	{
		if (aToken == nullptr)
		{
			aToken = new SingleDataElement();
			theList->mChildElements.push_back(aToken);
		}
		aToken->mTokenText += theChar;
		isEscaped = false;
	};

	while (*thePos < theString.size())
	{
		char aChar = theString[(*thePos)++];
		bool inQuotes = inSingleQuotes || inDoubleQuotes;
		if ((aChar == ' ' || aChar == '\t') && !inQuotes && !isEscaped)
			aToken = nullptr;
		else if (isEscaped)
			Append(aChar);
		else if (aChar == '\'' && !inDoubleQuotes)
		{
			inSingleQuotes = !inSingleQuotes;
			Append(aChar);
		}
		else if (aChar == '"' && !inSingleQuotes)
		{
			inDoubleQuotes = !inDoubleQuotes;
			Append(aChar);
		}
		else if (aChar == '\\')
			isEscaped = true;
		else if (inQuotes)
			Append(aChar);
		else if (aChar == ')')
		{
			if (expectListEnd)
				return true;
			return Raise("Unexpected List End");
		}
		else if (aChar == '(')
		{
			// NOTE: the depth cap keeps a crafted file from exhausting the stack here and in
			// every recursive walk of the tree.
			if (aToken != nullptr || theDepth >= MAX_LIST_DEPTH)
				return Raise("Unexpected List Start");
			ListDataElement* aList = new ListDataElement();
			if (!ParseListItems(theString, aList, true, thePos, theDepth + 1))
			{
				delete aList;
				return false;
			}
			theList->mChildElements.push_back(aList);
			aToken = nullptr;
		}
		else if (aChar == '\n' || aChar == ',')
			aToken = nullptr;
		else
			Append(aChar);
	}

	if (inSingleQuotes)
		return Raise("Unterminated Single Quotes");
	if (inDoubleQuotes)
		return Raise("Unterminated Double Quotes");
	if (expectListEnd)
		return Raise("Unterminated List");
	return true;
}

bool DescParser::ParseDescriptorLine(const std::string& theDescriptorLine)
{
	ListDataElement aList;
	if (!ParseToList(theDescriptorLine, &aList, false, nullptr))
		return false;
	if (aList.mChildElements.empty())
		return true;
	if (aList.mChildElements[0]->mIsList)
		return Raise("Missing Command");
	return HandleCommand(aList);
}

// ---- Scanner ----

bool DescParser::LoadDescriptor(const std::string& theFileName)
{
	mErrorText.clear();
	mCommandLineNumber = 0;
	std::string aText;
	if (gVorlaAppBase == nullptr || !gVorlaAppBase->ReadUTF8StringFromFile(theFileName, &aText))
		return Raise("Failed to open file");
	return RunDescriptorText(aText);
}

bool DescParser::RunDescriptorText(const std::string& theText)
{
	bool atLineStart = true;
	bool inComment = false;
	bool inSingleQuotes = false;
	bool inDoubleQuotes = false;
	bool hasPendingBackslash = false;
	int aLineFeeds = 0;
	bool aResult = true;
	mCommandText.clear();

	auto Append = [&](char theChar)
	{
		if (mCommandText.empty())
			mCommandLineNumber = aLineFeeds + 1;
		if (hasPendingBackslash)
			mCommandText += '\\';
		hasPendingBackslash = false;
		mCommandText += theChar;
	};

	for (char aChar : theText)
	{
		bool inQuotes = inSingleQuotes || inDoubleQuotes;
		if (aChar == '\r')
			continue;
		if (aChar == '\n')
		{
			if (aLineFeeds < INT_MAX - 1)
				aLineFeeds++;
			if (!atLineStart && !inComment)
				Append(aChar);
			inComment = false;
			atLineStart = true;
			continue;
		}
		if (aChar == ' ' || aChar == '\t')
		{
			if (!atLineStart && !inComment)
				Append(aChar);
			continue;
		}
		if (atLineStart)
		{
			atLineStart = false;
			if (aChar == '#')
			{
				inComment = true;
				continue;
			}
		}
		if (inComment)
			continue;

		if (aChar == '\\' && inQuotes)
		{
			if (hasPendingBackslash)
				Append('\\');
			else
				hasPendingBackslash = true;
		}
		else if (aChar == '\'' && !inDoubleQuotes)
		{
			if (!hasPendingBackslash)
				inSingleQuotes = !inSingleQuotes;
			Append(aChar);
		}
		else if (aChar == '"' && !inSingleQuotes)
		{
			if (!hasPendingBackslash)
				inDoubleQuotes = !inDoubleQuotes;
			Append(aChar);
		}
		else if (aChar == ';' && !inQuotes && (mCommandEndFlags & CMDSEP_SEMICOLON) != 0)
		{
			if (!mCommandText.empty())
			{
				aResult = ParseDescriptorLine(mCommandText);
				mCommandText.clear();
				if (!aResult)
					break;
			}
			atLineStart = true;
			inComment = false;
			inSingleQuotes = false;
			inDoubleQuotes = false;
			hasPendingBackslash = false;
		}
		else
			Append(aChar);
	}

	if (aResult && !mCommandText.empty())
		aResult = ParseDescriptorLine(mCommandText);
	mCommandText.clear();
	mCommandLineNumber = 0;
	return aResult;
}

// ---- Conversions ----

bool DescParser::DereferenceError(const std::string& theToken)
{
	return Raise("Unable to Dereference \"" + theToken + "\"");
}

bool DescParser::ResolveToken(const std::string& theToken, ListDataElement* theValues)
{
	if (theToken.empty())
		return true;
	char aChar = theToken[0];
	if (aChar == '\'' || aChar == '"')
		theValues->mChildElements.push_back(new SingleDataElement(Unquote(theToken)));
	else if ((aChar >= '0' && aChar <= '9') || aChar == '+' || aChar == '-')
		theValues->mChildElements.push_back(new SingleDataElement(theToken));
	else
	{
		DataElement* aValue = Dereference(theToken);
		if (aValue == nullptr)
			return DereferenceError(theToken);
		theValues->mChildElements.push_back(aValue->Duplicate());
	}
	return true;
}

// Resolves every item of theSource into theValues: quotes removed, numbers kept, define
// names replaced by copies of their values, nested lists resolved in turn.
bool DescParser::GetValues(ListDataElement* theSource, ListDataElement* theValues)
{
	theValues->Clear();
	for (DataElement* anElement : theSource->mChildElements)
	{
		if (anElement->mIsList)
		{
			ListDataElement* aList = new ListDataElement();
			theValues->mChildElements.push_back(aList);
			if (!GetValues(static_cast<ListDataElement*>(anElement), aList))
				return false;
		}
		else if (!ResolveToken(static_cast<SingleDataElement*>(anElement)->mTokenText, theValues))
			return false;
	}
	return true;
}

// The text form of a value, as written: "(a, (b, 'c d'))".
std::string DescParser::DataElementToString(DataElement* theDataElement)
{
	if (!theDataElement->mIsList)
		return static_cast<SingleDataElement*>(theDataElement)->mTokenText;
	std::string aString = "(";
	const ElementVector& anItems = static_cast<ListDataElement*>(theDataElement)->mChildElements;
	for (size_t i = 0; i < anItems.size(); i++)
	{
		if (i > 0)
			aString += ", ";
		aString += DataElementToString(anItems[i]);
	}
	return aString + ")";
}

// A single value that names a define gives the define's text; any other single value
// gives itself. Quotes are removed; a list gives false.
bool DescParser::DataToString(DataElement* theSource, std::string* theString)
{
	theString->clear();
	if (theSource->mIsList)
		return false;
	const std::string& aToken = static_cast<SingleDataElement*>(theSource)->mTokenText;
	DataElement* aValue = Dereference(aToken);
	if (aValue == nullptr)
		*theString = Unquote(aToken);
	else if (aValue->mIsList)
		return false;
	else
		*theString = Unquote(static_cast<SingleDataElement*>(aValue)->mTokenText);
	return true;
}

bool DescParser::DataToInt(DataElement* theSource, int* theInt)
{
	*theInt = 0;
	std::string aString;
	if (!DataToString(theSource, &aString))
		return false;
	return StringToInt(aString, theInt);
}

// A list is resolved; a single value must name a define bound to a list, whose items are
// read as stored. Every item must be a single value.
bool DescParser::DataToStringVector(DataElement* theSource, std::vector<std::string>* theStringVector)
{
	theStringVector->clear();
	ListDataElement aResolved;
	const ListDataElement* aList = &aResolved;
	if (theSource->mIsList)
	{
		if (!GetValues(static_cast<ListDataElement*>(theSource), &aResolved))
			return false;
	}
	else
	{
		const std::string& aToken = static_cast<SingleDataElement*>(theSource)->mTokenText;
		DataElement* aValue = Dereference(aToken);
		if (aValue == nullptr)
			return DereferenceError(aToken);
		if (!aValue->mIsList)
			return false;
		aList = static_cast<ListDataElement*>(aValue);
	}

	for (const DataElement* anElement : aList->mChildElements)
	{
		if (anElement->mIsList)
		{
			theStringVector->clear();
			return false;
		}
		theStringVector->push_back(static_cast<const SingleDataElement*>(anElement)->mTokenText);
	}
	return true;
}

// A list value is resolved; a single value must name a define bound to a list, which is
// copied unchanged.
bool DescParser::DataToList(DataElement* theSource, ListDataElement* theValues)
{
	if (theSource->mIsList)
		return GetValues(static_cast<ListDataElement*>(theSource), theValues);
	DataElement* aValue = Dereference(static_cast<SingleDataElement*>(theSource)->mTokenText);
	if (aValue == nullptr || !aValue->mIsList)
		return false;
	*theValues = *static_cast<ListDataElement*>(aValue);
	return true;
}

bool DescParser::DataToIntVector(DataElement* theSource, std::vector<int>* theIntVector)
{
	theIntVector->clear();
	std::vector<std::string> aStrings;
	if (!DataToStringVector(theSource, &aStrings))
		return false;
	for (const std::string& aString : aStrings)
	{
		int aValue = 0;
		if (!StringToInt(aString, &aValue))
			return false;
		theIntVector->push_back(aValue);
	}
	return true;
}

bool DescParser::DataToDoubleVector(DataElement* theSource, std::vector<double>* theDoubleVector)
{
	theDoubleVector->clear();
	std::vector<std::string> aStrings;
	if (!DataToStringVector(theSource, &aStrings))
		return false;
	for (const std::string& aString : aStrings)
	{
		double aValue = 0;
		if (!StringToDouble(aString, &aValue))
			return false;
		theDoubleVector->push_back(aValue);
	}
	return true;
}

} // namespace Vorla
