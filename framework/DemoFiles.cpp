// Demo file names: the stamped-name test, the newest-first search of the working folder and the
// name choices made for a new recording and for playback without a named file.
#include "framework/DemoFiles.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Vorla
{

namespace
{

constexpr std::string_view kDemoExtension = ".dmo";
// Prefix, hyphen, 8 date digits, hyphen, 6 time digits.
constexpr size_t kStampLength = 16;

bool AllDigits(std::string_view theText)
{
	return std::all_of(theText.begin(), theText.end(), [](char theChar) { return theChar >= '0' && theChar <= '9'; });
}

bool EndsWith(std::string_view theText, std::string_view theEnd)
{
	return theText.size() >= theEnd.size() && theText.substr(theText.size() - theEnd.size()) == theEnd;
}

// The search order: the stamp part descending, then the longer name, then the greater name.
struct NewestFirst
{
	size_t mStampLength;

	bool operator()(const std::string& a, const std::string& b) const
	{
		const std::string_view aStamp = std::string_view(a).substr(0, mStampLength);
		const std::string_view bStamp = std::string_view(b).substr(0, mStampLength);
		if (aStamp != bStamp)
			return aStamp > bStamp;
		// Without leading zeros the longer number is the larger, so "-10" sorts before "-9", which
		// plain text order would reverse. The unnumbered name is shortest and comes last.
		if (a.size() != b.size())
			return a.size() > b.size();
		return a > b;
	}
};

// The decimal number at the start of theText; digits beyond the 32-bit range saturate.
int64_t LeadingNumber(std::string_view theText)
{
	int64_t aValue = 0;
	for (char aChar : theText)
	{
		if (aChar < '0' || aChar > '9')
			break;
		// Capping after each digit keeps the next multiplication by ten well inside 64 bits,
		// however many digits follow.
		aValue = std::min<int64_t>(aValue * 10 + (aChar - '0'), INT32_MAX);
	}
	return aValue;
}

} // namespace

bool IsStampedDemoFileName(std::string_view thePrefix, std::string_view theName)
{
	const size_t p = thePrefix.size();
	const size_t n = theName.size();
	// The shortest valid name is the 16-byte stamp plus 4 bytes of extension. Shorter names leave
	// here, so the fixed positions read below lie inside the name.
	if (n < p + 20)
		return false;
	if (theName.substr(0, p) != thePrefix || !EndsWith(theName, kDemoExtension))
		return false;
	if (theName[p] != '-' || theName[p + 9] != '-' || !AllDigits(theName.substr(p + 1, 8))
		|| !AllDigits(theName.substr(p + 10, 6)))
		return false;
	if (n == p + 20)
		return true;
	// The numbered form needs at least one digit after its hyphen, hence n > p + 21. With a 2-byte
	// prefix and "-12" added, n is 25 and the digits are 25 - 4 - 19 = 2 bytes long.
	return theName[p + 16] == '-' && n > p + 21 && AllDigits(theName.substr(p + 17, n - 4 - (p + 17)));
}

std::vector<std::string> FindDemoFiles(std::string_view thePrefix, bool theStampedOnly)
{
	std::vector<std::string> aNames;
	const std::string aStart = std::string(thePrefix) + "-";
	// With an error_code a failure does not throw here: a folder that cannot be opened gives no
	// names, and a failed advance ends the loop with the names found so far.
	std::error_code anError;
	std::filesystem::directory_iterator anItr(".", anError);
	for (; !anError && anItr != std::filesystem::directory_iterator(); anItr.increment(anError))
	{
		std::error_code aStatusError;
		if (!anItr->is_regular_file(aStatusError))
			continue;
		std::string aName = anItr->path().filename().string();
		if (aName.compare(0, aStart.size(), aStart) != 0 || !EndsWith(aName, kDemoExtension))
			continue;
		if (theStampedOnly && !IsStampedDemoFileName(thePrefix, aName))
			continue;
		aNames.push_back(std::move(aName));
	}
	std::sort(aNames.begin(), aNames.end(), NewestFirst { thePrefix.size() + kStampLength });
	return aNames;
}

std::string NewDemoFileName(std::string_view thePrefix, const std::tm& theLocalTime)
{
	char aStamp[64];
	// tm_year counts from 1900 and tm_mon from 0, so 124, 0 and 31 give "-20240131".
	std::snprintf(aStamp, sizeof(aStamp), "-%04d%02d%02d-%02d%02d%02d", theLocalTime.tm_year + 1900,
		theLocalTime.tm_mon + 1, theLocalTime.tm_mday, theLocalTime.tm_hour, theLocalTime.tm_min,
		theLocalTime.tm_sec);
	const std::string aBase = std::string(thePrefix) + aStamp;
	const std::string aCandidate = aBase + std::string(kDemoExtension);
	const std::string aNumbered = aBase + "-";
	// The first name met with this stamp decides, as the highest number sorts first: "-7" leads to
	// "-8". Meeting the plain name first means no numbered one exists, so "-2" follows. No file is
	// created here.
	for (const std::string& aName : FindDemoFiles(thePrefix, true))
	{
		if (aName == aCandidate)
			return aBase + "-2" + std::string(kDemoExtension);
		if (aName.compare(0, aNumbered.size(), aNumbered) == 0)
		{
			const int64_t aNumber = LeadingNumber(std::string_view(aName).substr(aNumbered.size()));
			return aNumbered + std::to_string(aNumber + 1) + std::string(kDemoExtension);
		}
	}
	return aCandidate;
}

std::string NewDemoFileName(std::string_view thePrefix)
{
	const time_t aNow = time(nullptr);
	std::tm aLocal = {};
	localtime_r(&aNow, &aLocal);
	return NewDemoFileName(thePrefix, aLocal);
}

bool ChooseDemoToPlay(std::string_view thePrefix, uint64_t theIndex, std::string* theFileName)
{
	// Unstamped names count too. The empty test must precede size() - 1, which would wrap around
	// at zero; with 3 files, index 7 gives entry 2.
	const std::vector<std::string> aNames = FindDemoFiles(thePrefix, false);
	if (aNames.empty() || theFileName == nullptr)
		return false;
	*theFileName = aNames[std::min<uint64_t>(theIndex, aNames.size() - 1)];
	return true;
}

} // namespace Vorla
