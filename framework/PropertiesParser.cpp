// Reading a properties document item by item from the XML reader: top-level Properties
// sections, their typed value elements and string lists, each value checked and stored in the
// application's tables as soon as its element has been read.
#include "framework/PropertiesParser.h"

#include "framework/Buffer.h"
#include "framework/Common.h"
#include "framework/VorlaAppBase.h"
#include "framework/XMLParser.h"

#include <mutex>
#include <utility>

namespace Vorla
{

namespace
{

// The string-list table keeps the first list stored under a name.
// NOTE: the application's setters replace a value and none takes a list, so this takes the
// tables' lock itself; it is the only place that writes the table.
void InsertStringVector(VorlaAppBase* theApp, const std::string& theId, std::vector<std::string> theList)
{
	std::unique_lock aLock(theApp->mPropertiesMutex);
	theApp->mStringVectorProperties.try_emplace(theId, std::move(theList));
}

// A missing "id" is not an error: the value is then stored under the empty name.
std::string IdOf(const XMLElement& theElement)
{
	auto anItr = theElement.mAttributes.find("id");
	return anItr != theElement.mAttributes.end() ? anItr->second : std::string();
}

// The eight boolean words, already upper-cased; false when the text is none of them.
bool ParseBooleanWord(const std::string& theUpper, bool* theValue)
{
	// Only whole words match, and theValue is left untouched when none does.
	if (theUpper == "1" || theUpper == "YES" || theUpper == "ON" || theUpper == "TRUE")
		*theValue = true;
	else if (theUpper == "0" || theUpper == "NO" || theUpper == "OFF" || theUpper == "FALSE")
		*theValue = false;
	else
		return false;
	return true;
}

} // namespace

PropertiesParser::PropertiesParser(VorlaAppBase* theApp) : mApp(theApp)
{
}

PropertiesParser::~PropertiesParser()
{
	delete mXMLParser;
}

void PropertiesParser::Fail(const std::string& theErrorText)
{
	// The first error wins. Later calls are expected, since DoParseProperties passes on the
	// reader's own error even after a section has failed.
	if (mHasFailed)
		return;
	mHasFailed = true;
	mErrorText = theErrorText;
	if (mXMLParser == nullptr)
		return;
	if (mXMLParser->GetCurrentLineNum() > 0)
		mErrorText += StrFormat(" on Line %d", mXMLParser->GetCurrentLineNum());
	if (!mXMLParser->GetFileName().empty())
		mErrorText += StrFormat(" in File '%s'", mXMLParser->GetFileName().c_str());
}

bool PropertiesParser::NextInSection(XMLElement* theElement)
{
	if (mXMLParser->NextElement(theElement))
		return true;
	if (!mXMLParser->HasFailed())
		Fail("Unexpected End of File");
	return false;
}

bool PropertiesParser::ParseSingleElement(std::string* theString)
{
	// Cleared up front, so an element without text yields an empty string and still counts as
	// read.
	theString->clear();
	XMLElement anElement;
	for (;;)
	{
		if (!NextInSection(&anElement))
			return false;
		// Value elements hold text only; any element nested inside one ends the parse.
		if (anElement.mKind == ELEMENT_START)
		{
			Fail("Unexpected Section: '" + anElement.mValue + "'");
			return false;
		}
		// Assigned, not appended: if the reader delivers several text items, the last one is kept.
		// Items of other kinds are skipped.
		if (anElement.mKind == ELEMENT_TEXT)
			*theString = anElement.mValue;
		else if (anElement.mKind == ELEMENT_END)
			return true;
	}
}

bool PropertiesParser::ParseStringArray(std::vector<std::string>* theStringVector)
{
	theStringVector->clear();
	XMLElement anElement;
	for (;;)
	{
		if (!NextInSection(&anElement))
			return false;
		if (anElement.mKind == ELEMENT_START)
		{
			if (anElement.mValue != "String")
			{
				Fail("Invalid Section '" + anElement.mValue + "'");
				return false;
			}
			std::string aString;
			// This consumes everything up to and including the end of the String element, so an
			// end item seen by this loop can only close the array itself.
			if (!ParseSingleElement(&aString))
				return false;
			theStringVector->push_back(std::move(aString));
		}
		else if (anElement.mKind == ELEMENT_TEXT)
		{
			Fail("Element Not Expected '" + anElement.mValue + "'");
			return false;
		}
		else if (anElement.mKind == ELEMENT_END)
			return true;
	}
}

bool PropertiesParser::ParseProperties()
{
	XMLElement anElement;
	for (;;)
	{
		if (!NextInSection(&anElement))
			return false;
		if (anElement.mKind == ELEMENT_TEXT)
		{
			Fail("Element Not Expected '" + anElement.mValue + "'");
			return false;
		}
		// Each child's end is consumed by the method that reads the child, so this one closes the
		// Properties section.
		if (anElement.mKind == ELEMENT_END)
			return true;
		if (anElement.mKind != ELEMENT_START)
			continue;

		const std::string& aName = anElement.mValue;
		if (aName == "StringArray")
		{
			std::vector<std::string> aList;
			if (!ParseStringArray(&aList))
				return false;
			// Stored only once the whole list has been read; an error inside it leaves the table
			// without any part of it.
			InsertStringVector(mApp, IdOf(anElement), std::move(aList));
			continue;
		}
		// Unknown names are refused before their content is read. StoreValue relies on this check,
		// as it takes whatever is not a String, Boolean or Integer for a Double.
		if (aName != "String" && aName != "Boolean" && aName != "Integer" && aName != "Double")
		{
			Fail("Invalid Section '" + aName + "'");
			return false;
		}

		std::string aText;
		// The text is read into an element local to ParseSingleElement, so anElement still holds
		// the start tag, whose name and "id" StoreValue needs. StoreValue runs only if the text
		// was read through to its end.
		if (!ParseSingleElement(&aText) || !StoreValue(anElement, aText))
			return false;
	}
}

bool PropertiesParser::StoreValue(const XMLElement& theStart, const std::string& theText)
{
	const std::string& aName = theStart.mValue;
	if (aName == "String")
	{
		mApp->SetString(IdOf(theStart), theText);
		return true;
	}
	if (aName == "Boolean")
	{
		// Makes the words case-insensitive, so "True" and "yes" are both accepted; the error text
		// therefore shows the upper-cased form.
		std::string anUpper = Upper(theText);
		bool aValue = false;
		if (!ParseBooleanWord(anUpper, &aValue))
		{
			Fail("Invalid Boolean Value: '" + anUpper + "'");
			return false;
		}
		mApp->SetBoolean(IdOf(theStart), aValue);
		return true;
	}
	if (aName == "Integer")
	{
		int aValue = 0;
		if (!StringToInt(theText, &aValue))
		{
			Fail("Invalid Integer Value: '" + theText + "'");
			return false;
		}
		mApp->SetInteger(IdOf(theStart), aValue);
		return true;
	}
	// Only Double is left here, because ParseProperties has already refused other names.
	double aValue = 0;
	if (!StringToDouble(theText, &aValue))
	{
		Fail("Invalid Double Value: '" + theText + "'");
		return false;
	}
	mApp->SetDouble(IdOf(theStart), aValue);
	return true;
}

bool PropertiesParser::DoParseProperties()
{
	ReadSections(*mXMLParser, "Properties", [this](const XMLElement&) { return ParseProperties(); },
		[this](const std::string& theError) { Fail(theError); });
	// NextInSection stays silent when the reader itself failed, so that error is picked up here.
	// It has to happen before the reader is deleted, because Fail asks it for the line and file.
	if (mXMLParser->HasFailed())
		Fail(mXMLParser->GetErrorText());

	delete mXMLParser;
	// Nulled so that the destructor, or the delete at the start of another parse, does not free
	// the reader twice.
	mXMLParser = nullptr;
	return !mHasFailed;
}

bool PropertiesParser::ParsePropertiesFile(const std::string& theFilename)
{
	delete mXMLParser;
	mXMLParser = new XMLParser();
	// A file that cannot be opened leaves the reader failed, which DoParseProperties reports.
	mXMLParser->OpenFile(theFilename);
	return DoParseProperties();
}

bool PropertiesParser::ParsePropertiesBuffer(const Buffer& theBuffer)
{
	delete mXMLParser;
	mXMLParser = new XMLParser();

	std::string aText;
	// DoParseProperties is not reached on this path, so the reader is freed here, after Fail has
	// used it.
	if (!theBuffer.ToUTF8String(&aText))
	{
		Fail("Failed to convert properties buffer to UTF-8 string");
		delete mXMLParser;
		mXMLParser = nullptr;
		return false;
	}
	mXMLParser->SetStringSource(aText);
	return DoParseProperties();
}

std::string PropertiesParser::GetErrorText()
{
	return mErrorText;
}

} // namespace Vorla
