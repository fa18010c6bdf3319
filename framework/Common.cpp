// Text helpers and logging of the framework: case, trimming, the UTF-8 check, decoder and
// encoder every text reader and font shares, strict number parsing, formatting, the XML entity
// coding of the XML reader, the memory cursor of the compiled definition cache, variable
// substitution and thousands grouping. None keeps state.
#include "framework/Common.h"

#include "framework/ByteCursor.h"

#include <SDL.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Vorla
{

namespace
{

// Converts, checks and parses text, and moves bytes through memory buffers. Trim and IsValidUTF8
// both walk text with DecodeUTF8Char, which checks only the shape of a sequence, so the validator
// adds the range checks itself. StrFormat, PrintF and LogError gather their arguments and hand
// them to VFormat. SMemR and SMemRStr read back what SMemW and SMemWStr write, so both sides must
// keep the same order and byte layout.
std::string MapBytes(std::string_view theString, int (*theFunc)(int))
{
	std::string aResult(theString);
	for (char& aChar : aResult)
		aChar = static_cast<char>(theFunc(static_cast<unsigned char>(aChar)));
	return aResult;
}

// The cast matters: tolower is defined only for unsigned char values and EOF, and a plain char of
// 0x80 or above may be negative.
int LowerByte(char theChar)
{
	return tolower(static_cast<unsigned char>(theChar));
}

} // namespace

std::string StringToUpper(std::string_view theString)
{
	return MapBytes(theString, toupper);
}

std::string StringToLower(std::string_view theString)
{
	return MapBytes(theString, tolower);
}

std::string Upper(std::string_view theString)
{
	return StringToUpper(theString);
}

std::string Lower(std::string_view theString)
{
	return StringToLower(theString);
}

int StrFindNoCase(const char* theStr, const char* theFind)
{
	size_t aStrLen = strlen(theStr);
	size_t aFindLen = strlen(theFind);
	if (aStrLen == 0 || aFindLen > aStrLen)
		return -1;
	for (size_t aPos = 0; aPos + aFindLen <= aStrLen; ++aPos)
	{
		size_t i = 0;
		while (i < aFindLen && LowerByte(theStr[aPos + i]) == LowerByte(theFind[i]))
			++i;
		// An empty theFind leaves i at 0, which equals aFindLen, so it matches at the first
		// position.
		if (i == aFindLen)
			return static_cast<int>(aPos);
	}
	return -1;
}

bool StrPrefixNoCase(const char* theStr, const char* thePrefix, int theMaxLength)
{
	for (int i = 0; i < theMaxLength; ++i)
	{
		// The end of the prefix is tested before the end of theStr, so a text equal to its prefix
		// still matches.
		if (thePrefix[i] == '\0')
			return true;
		if (theStr[i] == '\0')
			return false;
		if (LowerByte(theStr[i]) != LowerByte(thePrefix[i]))
			return false;
	}
	return true;
}

// ---- Trimming and UTF-8 ----

namespace
{

bool IsWhiteSpaceCodePoint(char32_t theCode)
{
	switch (theCode)
	{
	case ' ': case '\t': case '\n': case '\v': case '\f': case '\r':
	case 0x0085: case 0x00A0: case 0x1680: case 0x2028: case 0x2029: case 0x202F:
	case 0x205F: case 0x3000:
		return true;
	default:
		// The run of typographic spaces; the zero-width space 0x200B lies just outside and is not
		// trimmed.
		return theCode >= 0x2000 && theCode <= 0x200A;
	}
}

} // namespace

int DecodeUTF8Char(std::string_view theString, size_t thePos, char32_t* theChar)
{
	if (thePos >= theString.size())
		return 0;
	const unsigned char aLead = static_cast<unsigned char>(theString[thePos]);
	int aLength;
	char32_t aValue;
	if (aLead < 0x80)
	{
		*theChar = aLead;
		return 1;
	}
	// The count of leading one bits in the lead byte gives the length, and the mask keeps its
	// payload bits. Each continuation byte then adds six bits: C3 A9 starts with 0x03 and becomes
	// (0x03 << 6) | 0x29 = 0xE9.
	if ((aLead & 0xE0) == 0xC0)
	{
		aLength = 2;
		aValue = aLead & 0x1F;
	}
	else if ((aLead & 0xF0) == 0xE0)
	{
		aLength = 3;
		aValue = aLead & 0x0F;
	}
	else if ((aLead & 0xF8) == 0xF0)
	{
		aLength = 4;
		aValue = aLead & 0x07;
	}
	else
		return 0;
	// Compared as bytes remaining, so the loop below never reads past the end of a cut-off
	// sequence.
	if (theString.size() - thePos < size_t(aLength))
		return 0;
	for (int i = 1; i < aLength; i++)
	{
		const char aByte = theString[thePos + size_t(i)];
		if (!IsContinuationByte(aByte))
			return 0;
		aValue = (aValue << 6) | (static_cast<unsigned char>(aByte) & 0x3F);
	}
	*theChar = aValue;
	return aLength;
}


int EncodeUTF8(unsigned theCodePoint, char* theOut)
{
	if (theCodePoint < 0x80)
	{
		theOut[0] = static_cast<char>(theCodePoint);
		return 1;
	}
	if (theCodePoint < 0x800)
	{
		theOut[0] = static_cast<char>(0xC0 | (theCodePoint >> 6));
		theOut[1] = static_cast<char>(0x80 | (theCodePoint & 0x3F));
		return 2;
	}
	// Four, six and six bits: 0x20AC gives E2 82 AC. Surrogates are encoded like any other value
	// here, and IsValidUTF8 would reject the result.
	if (theCodePoint < 0x10000)
	{
		theOut[0] = static_cast<char>(0xE0 | (theCodePoint >> 12));
		theOut[1] = static_cast<char>(0x80 | ((theCodePoint >> 6) & 0x3F));
		theOut[2] = static_cast<char>(0x80 | (theCodePoint & 0x3F));
		return 3;
	}
	if (theCodePoint <= 0x10FFFF)
	{
		theOut[0] = static_cast<char>(0xF0 | (theCodePoint >> 18));
		theOut[1] = static_cast<char>(0x80 | ((theCodePoint >> 12) & 0x3F));
		theOut[2] = static_cast<char>(0x80 | ((theCodePoint >> 6) & 0x3F));
		theOut[3] = static_cast<char>(0x80 | (theCodePoint & 0x3F));
		return 4;
	}
	theOut[0] = '?';
	return 1;
}

std::string Trim(std::string_view theString)
{
	size_t aStart = 0;
	size_t anEnd = theString.size();
	char32_t aCode = 0;
	while (aStart < anEnd)
	{
		const int aLength = DecodeUTF8Char(theString, aStart, &aCode);
		if (aLength == 0 || !IsWhiteSpaceCodePoint(aCode))
			break;
		aStart += size_t(aLength);
	}
	// Walks backwards one character at a time: steps over continuation bytes to the lead byte,
	// then decodes forward from there.
	while (anEnd > aStart)
	{
		size_t aLead = anEnd - 1;
		while (aLead > aStart && IsContinuationByte(theString[aLead]))
			--aLead;
		const int aLength = DecodeUTF8Char(theString.substr(0, anEnd), aLead, &aCode);
		// The decoded character must end exactly at anEnd. A space followed by a stray
		// continuation byte decodes with length 1 where 2 bytes remain, so trimming stops and
		// malformed text is kept.
		if (aLength == 0 || aLead + size_t(aLength) != anEnd || !IsWhiteSpaceCodePoint(aCode))
			break;
		anEnd = aLead;
	}
	return std::string(theString.substr(aStart, anEnd - aStart));
}

bool IsValidUTF8(std::string_view theText)
{
	// The smallest code point a sequence of each length may carry; below it the form is overlong.
	static constexpr char32_t kMinCode[5] = {0, 0, 0x80, 0x800, 0x10000};
	size_t i = 0;
	while (i < theText.size())
	{
		char32_t aCode = 0;
		const int aLength = DecodeUTF8Char(theText, i, &aCode);
		// The length test comes first because aCode is set only on success. The bytes C0 80 decode
		// to 0 with length 2, below the minimum 0x80, and are rejected as overlong.
		if (aLength == 0 || aCode < kMinCode[aLength] || aCode > 0x10FFFF || (aCode >= 0xD800 && aCode <= 0xDFFF))
			return false;
		i += size_t(aLength);
	}
	return true;
}

// ---- Number parsing ----

bool StringToInt(const std::string& theString, int* theIntVal)
{
	if (theIntVal == nullptr)
		return false;
	*theIntVal = 0;
	if (theString.empty())
		return false;
	const char* aStart = theString.c_str();
	char* anEnd = nullptr;
	// Base 0 lets the prefix choose the base: "0x1F" gives 31 and "010" gives 8, not 10. Leading
	// white space is accepted by strtol, trailing white space is not.
	long aValue = strtol(aStart, &anEnd, 0);
	// Comparing with the full size also rejects a text with a zero byte inside, where strtol stops
	// early.
	if (anEnd != aStart + theString.size())
		return false;
	// NOTE: long is 64 bits here; clamp as a 32-bit parser would.
	if (aValue > INT_MAX)
		aValue = INT_MAX;
	else if (aValue < INT_MIN)
		aValue = INT_MIN;
	*theIntVal = static_cast<int>(aValue);
	return true;
}

bool StringToDouble(const std::string& theString, double* theDoubleVal)
{
	if (theDoubleVal == nullptr)
		return false;
	*theDoubleVal = 0;
	if (theString.empty())
		return false;
	const char* aStart = theString.c_str();
	char* anEnd = nullptr;
	// The decimal separator follows the C locale, and strtod also takes exponents, hexadecimal,
	// "inf" and "nan".
	double aValue = strtod(aStart, &anEnd);
	if (anEnd != aStart + theString.size())
		return false;
	*theDoubleVal = aValue;
	return true;
}

// ---- Formatting and logging ----

std::string VFormat(const char* theFormat, va_list theArgs)
{
	va_list aCountArgs;
	// The measuring pass uses up its argument list, so it runs on a copy and theArgs stays fresh
	// for the second pass.
	va_copy(aCountArgs, theArgs);
	int aLength = vsnprintf(nullptr, 0, theFormat, aCountArgs);
	va_end(aCountArgs);
	if (aLength <= 0)
		return std::string();
	std::string aResult(static_cast<size_t>(aLength), '\0');
	// The extra byte is the terminator, which lands on the string's own closing zero.
	vsnprintf(aResult.data(), aResult.size() + 1, theFormat, theArgs);
	return aResult;
}

std::string StrFormat(const char* theFormat, ...)
{
	va_list anArgs;
	va_start(anArgs, theFormat);
	std::string aResult = VFormat(theFormat, anArgs);
	va_end(anArgs);
	return aResult;
}

namespace
{

void LogText(SDL_LogPriority thePriority, const std::string& theText)
{
	if (theText.empty())
		return;
	// The text goes in as an argument, not as the format, so a percent sign in it is not
	// interpreted again.
	SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, thePriority, "%s", theText.c_str());
}

} // namespace

void PrintF(const char* theFormat, ...)
{
	va_list anArgs;
	va_start(anArgs, theFormat);
	std::string aText = VFormat(theFormat, anArgs);
	va_end(anArgs);
	LogText(SDL_LOG_PRIORITY_INFO, aText);
}

void LogError(const char* theFormat, ...)
{
	va_list anArgs;
	va_start(anArgs, theFormat);
	std::string aText = VFormat(theFormat, anArgs);
	va_end(anArgs);
	LogText(SDL_LOG_PRIORITY_ERROR, aText);
}

// ---- XML entities ----

std::string XMLEncodeString(std::string_view theString)
{
	std::string aResult;
	aResult.reserve(theString.size() * 2);
	bool aPrevSpace = false;
	for (char aChar : theString)
	{
		bool aSpace = aChar == ' ';
		switch (aChar)
		{
		case '\n': aResult += "&cr;"; break;
		case '"': aResult += "&quot;"; break;
		case '&': aResult += "&amp;"; break;
		case '\'': aResult += "&apos;"; break;
		case '<': aResult += "&lt;"; break;
		case '>': aResult += "&gt;"; break;
		// Only the first space of a run stays plain, so "a", two spaces and "b" become "a
		// &nbsp;b". XMLDecodeString turns both forms back into spaces.
		case ' ': aResult += aPrevSpace ? "&nbsp;" : " "; break;
		default: aResult += aChar; break;
		}
		aPrevSpace = aSpace;
	}
	return aResult;
}

namespace
{

char XMLEntityChar(std::string_view theName)
{
	if (theName == "lt")
		return '<';
	if (theName == "gt")
		return '>';
	if (theName == "cr")
		return '\n';
	if (theName == "quot")
		return '"';
	if (theName == "apos")
		return '\'';
	if (theName == "nbsp")
		return ' ';
	// "amp" has no case of its own; it gets its '&' here together with the unknown names.
	return '&';
}

} // namespace

std::string XMLDecodeString(std::string_view theString)
{
	if (theString.find('&') == std::string_view::npos)
		return std::string(theString);
	std::string aResult;
	aResult.reserve(theString.size());
	for (size_t i = 0; i < theString.size(); ++i)
	{
		char aChar = theString[i];
		size_t aSemi = aChar == '&' ? theString.find(';', i + 1) : std::string_view::npos;
		if (aSemi == std::string_view::npos)
		{
			aResult += aChar;
			continue;
		}
		aResult += XMLEntityChar(theString.substr(i + 1, aSemi - i - 1));
		// Continues after the semicolon, so decoded output is not decoded again: "&amp;lt;" gives
		// "&lt;", not "<".
		i = aSemi;
	}
	return aResult;
}

// ---- Memory cursor ----

void SMemW(void*& theCursor, const void* theSource, size_t theCount)
{
	// The early return keeps memcpy from seeing a null source, such as the data of an empty view.
	// The size of the destination is not known here, so the caller must have left room for
	// theCount bytes.
	if (theCount == 0)
		return;
	memcpy(theCursor, theSource, theCount);
	theCursor = static_cast<unsigned char*>(theCursor) + theCount;
}

void SMemWStr(void*& theCursor, std::string_view theString)
{
	uint64_t aLength = theString.size();
	unsigned char aBytes[8];
	// Shifting out single bytes fixes the order whatever the host's own is: length 258 is written
	// as 2, 1 and six zeros. The whole string takes 8 bytes plus its size.
	for (int i = 0; i < 8; ++i)
		aBytes[i] = static_cast<unsigned char>(aLength >> (8 * i));
	SMemW(theCursor, aBytes, sizeof(aBytes));
	SMemW(theCursor, theString.data(), theString.size());
}

namespace
{

size_t BytesLeft(const void* theCursor, const void* theEnd)
{
	const unsigned char* aCursor = static_cast<const unsigned char*>(theCursor);
	const unsigned char* anEnd = static_cast<const unsigned char*>(theEnd);
	// A cursor past the end counts as nothing left; the plain difference would turn into a huge
	// unsigned size.
	return aCursor < anEnd ? static_cast<size_t>(anEnd - aCursor) : 0;
}

} // namespace

bool SMemR(void*& theCursor, void* theDest, size_t theCount, const void* theEnd)
{
	// Checks the count against the bytes left instead of adding it to the cursor, so an enormous
	// count cannot overflow the pointer.
	if (theCount > BytesLeft(theCursor, theEnd))
		return false;
	if (theCount == 0)
		return true;
	memcpy(theDest, theCursor, theCount);
	theCursor = static_cast<unsigned char*>(theCursor) + theCount;
	return true;
}

bool SMemRStr(void*& theCursor, std::string& theString, const void* theEnd)
{
	ByteCursor aReader(static_cast<const uint8_t*>(theCursor), BytesLeft(theCursor, theEnd));
	if (!aReader.String64(&theString))
		return false;
	// The caller's cursor moves only after the whole string was read, past both the length and the
	// bytes.
	theCursor = static_cast<unsigned char*>(theCursor) + aReader.Position();
	return true;
}

// ---- Substitution and grouping ----

std::string Evaluate(std::string_view theString, const DefinesMap& theDefinesMap)
{
	std::string aResult(theString);
	for (;;)
	{
		size_t anOpen = aResult.find('%');
		// A lone '%' at the very end stays as text, so "100%" comes back unchanged.
		if (anOpen == std::string::npos || anOpen + 1 == aResult.size())
			break;
		size_t aClose = aResult.find('%', anOpen + 1);
		if (aClose == std::string::npos)
			break;
		std::string aName = aResult.substr(anOpen + 1, aClose - anOpen - 1);
		auto anIt = theDefinesMap.find(aName);
		// Both percent signs go with the name. The next pass starts from the beginning again, so
		// an inserted value may itself contain "%name%" references.
		aResult.replace(anOpen, aClose - anOpen + 1,
			anIt != theDefinesMap.end() ? anIt->second : std::string());
	}
	return aResult;
}

std::string CommaSeperate(int theValue)
{
	// NOTE: negate as unsigned so that the most negative value works.
	uint32_t aValue = static_cast<uint32_t>(theValue);
	if (theValue < 0)
		aValue = 0u - aValue;
	std::string aReversed;
	int aDigitCount = 0;
	do
	{
		// Digits come out lowest first, and a comma goes in before every third one: 1234567 builds
		// "765,432,1", which the final reversal turns into "1,234,567". The do loop gives zero its
		// single digit.
		if (aDigitCount > 0 && aDigitCount % 3 == 0)
			aReversed += ',';
		aReversed += static_cast<char>('0' + aValue % 10);
		aValue /= 10;
		++aDigitCount;
	} while (aValue != 0);
	if (theValue < 0)
		aReversed += '-';
	return std::string(aReversed.rbegin(), aReversed.rend());
}

} // namespace Vorla
