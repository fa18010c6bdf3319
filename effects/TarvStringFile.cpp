// The string table: string list files ("[NAME] text" entries) read into the application's
// string properties, and the lookups that turn bracketed keys back into texts. Files are read on
// the loading thread; the property tables carry their own lock, so lookups are safe meanwhile.
#include "effects/TarvStringFile.h"

#include "effects/TarvDebug.h"
#include "framework/Common.h"
#include "framework/VorlaAppBase.h"

#include <cstring>
#include <mutex>

namespace
{

bool IsListWhiteSpace(char theChar)
{
	return theChar == ' ' || theChar == '\n' || theChar == '\r' || theChar == '\t';
}

// The inside of a bracketed key ("[KEY]" gives "KEY"), or false when the text is no key.
bool KeyInside(std::string_view theText, std::string_view* theInside)
{
	// The shortest key is three bytes, so "[]" is ordinary text. Only the opening bracket is
	// tested: "[ABC]" gives "ABC", and "[ABC" gives "AB".
	if (theText.size() < 3 || theText[0] != '[')
		return false;
	*theInside = theText.substr(1, theText.size() - 2);
	return true;
}

} // namespace

void TarvStringListLoad(const char* thePath)
{
	if (!TarvStringListReadFile(thePath))
	{
		// A null path becomes the empty text here, because a %s argument must point to a string.
		const std::string aMessage =
			Vorla::StrFormat("Failed to load string list file '%s'", thePath != nullptr ? thePath : "");
		TarvErrorMessageBox(aMessage.c_str(), "Error");
	}
}

bool TarvStringListReadFile(const char* thePath)
{
	std::string aText;
	if (thePath == nullptr || Vorla::gVorlaAppBase == nullptr ||
		!Vorla::gVorlaAppBase->ReadUTF8StringFromFile(thePath, &aText))
	{
		TarvTrace("Failed to open '%s'", thePath != nullptr ? thePath : "");
		return false;
	}
	// NOTE: a NUL byte in the file ends the text there.
	return TarvStringListReadItems(aText.c_str());
}

bool TarvStringListReadItems(const char* theText)
{
	if (theText == nullptr || Vorla::gVorlaAppBase == nullptr)
		return false;
	// The name and value readers share this cursor by reference: the first leaves it just past
	// "]", the second on the next "[" or at the end, so each round starts where the last one
	// stopped.
	const char* aCursor = theText;
	for (;;)
	{
		std::string aName;
		if (!TarvStringListReadName(aCursor, aName))
			return false;
		// An empty name can only mean the end of the text, since the name reader rejects empty
		// brackets as an error.
		if (aName.empty())
			return true;
		std::string aValue;
		if (!TarvStringListReadValue(aCursor, aValue))
			return false;
		// Names are stored in upper case, but TarvStringListFind takes its key as given, so a text
		// has to write its keys in upper case.
		Vorla::gVorlaAppBase->SetString(Vorla::StringToUpper(aName), aValue);
	}
}

bool TarvStringListReadName(const char*& theCursor, std::string& theName)
{
	theName.clear();
	const char* anOpen = std::strchr(theCursor, '[');
	if (anOpen == nullptr)
	{
		// With no "[" left, only white space may remain. Any other character fails the read, which
		// also catches a file with no entries but some text.
		for (const char* aChar = theCursor; *aChar != '\0'; aChar++)
		{
			if (!IsListWhiteSpace(*aChar))
			{
				TarvTrace("Failed to find string name");
				return false;
			}
		}
		theCursor += std::strlen(theCursor);
		return true;
	}
	const char* aClose = std::strchr(anOpen + 1, ']');
	if (aClose == nullptr)
	{
		TarvTrace("Failed to find ']'");
		return false;
	}
	theName = Vorla::Trim(std::string_view(anOpen + 1, size_t(aClose - anOpen - 1)));
	if (theName.empty())
	{
		TarvTrace("Name Too Short");
		return false;
	}
	// The cursor moves only on success; after a failure it still stands where the caller had it.
	theCursor = aClose + 1;
	return true;
}

bool TarvStringListReadValue(const char*& theCursor, std::string& theValue)
{
	// A value cannot contain "[", as that byte starts the next entry. It may span several lines.
	const char* anEnd = std::strchr(theCursor, '[');
	if (anEnd == nullptr)
		anEnd = theCursor + std::strlen(theCursor);
	theValue = Vorla::Trim(std::string_view(theCursor, size_t(anEnd - theCursor)));
	// Trimming works on the ends alone; this turns each "\r\n" inside a value into "\n", the line
	// break the word wrap looks for.
	TarvStringRemoveReturnChars(theValue);
	theCursor = anEnd;
	return true;
}

void TarvStringRemoveReturnChars(std::string& theString)
{
	std::erase(theString, '\r');
}

std::string TarvStringListFind(std::string_view theKey)
{
	if (Vorla::gVorlaAppBase != nullptr)
	{
		// Held until the returned copy of the text has been made, so a writer cannot change the
		// entry meanwhile.
		std::shared_lock aLock(Vorla::gVorlaAppBase->mPropertiesMutex);
		const Vorla::StringStringMap& aTable = Vorla::gVorlaAppBase->mStringProperties;
		const auto anIt = aTable.find(theKey);
		if (anIt != aTable.end())
			return anIt->second;
	}
	// The key is copied into a string because a view need not end in a zero byte, which %s
	// requires.
	return Vorla::StrFormat("<Missing %s>", std::string(theKey).c_str());
}

std::string TarvStringTranslate(std::string_view theText)
{
	std::string_view anInside;
	// The text found is returned as it is: a key inside it is not looked up in turn.
	if (KeyInside(theText, &anInside))
		return TarvStringListFind(anInside);
	return std::string(theText);
}

std::string TarvStringTranslate(const char* theText)
{
	// A string view must not be built from a null pointer, so null is answered before the
	// conversion.
	if (theText == nullptr)
		return std::string();
	return TarvStringTranslate(std::string_view(theText));
}

bool TarvStringListExists(std::string_view theText)
{
	std::string_view anInside;
	if (!KeyInside(theText, &anInside) || Vorla::gVorlaAppBase == nullptr)
		return false;
	std::shared_lock aLock(Vorla::gVorlaAppBase->mPropertiesMutex);
	const Vorla::StringStringMap& aTable = Vorla::gVorlaAppBase->mStringProperties;
	return aTable.find(anInside) != aTable.end();
}

std::string TarvReplaceString(std::string_view theText, const char* theToken, std::string_view theReplacement)
{
	std::string aResult = TarvStringTranslate(theText);
	if (theToken == nullptr)
		return aResult;
	const std::string_view aToken(theToken);
	// The token is sought in the translated text, not in the key. With "{N}" and 5, "{N} of {N}"
	// becomes "5 of {N}".
	const size_t aPos = aResult.find(aToken);
	if (aPos == std::string::npos)
		return aResult;
	aResult.replace(aPos, aToken.size(), TarvStringTranslate(theReplacement));
	return aResult;
}

std::string TarvReplaceNumberString(std::string_view theText, const char* theToken, int theNumber)
{
	// Decimal digits never start with "[", so the replacement's own translation leaves the number
	// unchanged.
	return TarvReplaceString(theText, theToken, std::to_string(theNumber));
}
