// Case-tolerant opening and folder change by UTF-8 path. The data and code name files as a
// case-blind file system matches them; here the path as given is tried first, and only when
// it is missing is each component looked up again without regard to letter case.
#include "framework/fcaseopen.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <strings.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;

std::string WithSlashes(const char* thePath)
{
	std::string aText(thePath);
	std::replace(aText.begin(), aText.end(), '\\', '/');
	return aText;
}

// The entry of theFolder named theName without regard to case: an exact match when there is
// one, else the first match in byte order. Empty when none matches.
std::string MatchEntry(const std::string& theFolder, const std::string& theName)
{
	std::error_code anError;
	fs::directory_iterator anIt(theFolder.empty() ? fs::path(".") : fs::path(theFolder), anError);
	if (anError)
		return std::string();
	std::vector<std::string> aMatches;
	for (; anIt != fs::directory_iterator(); anIt.increment(anError))
	{
		if (anError)
			break;
		std::string anEntry = anIt->path().filename().string();
		if (anEntry == theName)
			return anEntry;
		if (strcasecmp(anEntry.c_str(), theName.c_str()) == 0)
			aMatches.push_back(anEntry);
	}
	if (aMatches.empty())
		return std::string();
	return *std::min_element(aMatches.begin(), aMatches.end());
}

bool EntryExists(const std::string& thePath)
{
	std::error_code anError;
	return fs::exists(fs::symlink_status(thePath, anError)) && !anError;
}

// Rebuilds thePath ("/" separators) with each component spelled as it is on disk. A folder
// that matches nothing fails; with theKeepLastName a last component that matches nothing
// keeps its own spelling (a file about to be created).
bool ResolveCase(const std::string& thePath, bool theKeepLastName, std::string& theResolved)
{
	std::string aResult = (!thePath.empty() && thePath[0] == '/') ? "/" : "";
	size_t aPos = 0;
	while (aPos < thePath.size())
	{
		size_t aSlash = thePath.find('/', aPos);
		size_t anEnd = aSlash == std::string::npos ? thePath.size() : aSlash;
		std::string aName = thePath.substr(aPos, anEnd - aPos);
		aPos = anEnd + 1;
		if (aName.empty())
			continue;
		bool anIsLast = thePath.find_first_not_of('/', anEnd) == std::string::npos;
		std::string aFolder = aResult;
		std::string aJoined = aFolder + aName;
		if (aName != "." && aName != ".." && !EntryExists(aJoined))
		{
			std::string aMatch = MatchEntry(aFolder, aName);
			if (!aMatch.empty())
				aJoined = aFolder + aMatch;
			else if (!(anIsLast && theKeepLastName))
				return false;
		}
		aResult = aJoined + (anIsLast ? "" : "/");
	}
	theResolved = aResult.empty() ? "." : aResult;
	return true;
}

bool IsWriteMode(const char* theMode)
{
	return strpbrk(theMode, "wa") != nullptr;
}

} // namespace

FILE* fcaseopen(const char* thePath, const char* theMode)
{
	if (thePath == nullptr || theMode == nullptr)
		return nullptr;
	std::string aPath = WithSlashes(thePath);
	if (aPath.empty())
		return nullptr;
	FILE* aFile = fopen(aPath.c_str(), theMode);
	if (aFile != nullptr || (errno != ENOENT && errno != ENOTDIR))
		return aFile;
	std::string aResolved;
	if (!ResolveCase(aPath, IsWriteMode(theMode), aResolved) || aResolved == aPath)
		return nullptr;
	return fopen(aResolved.c_str(), theMode);
}

FILE* fcaseopenat(const char* theFolder, const char* thePath, const char* theMode)
{
	if (thePath == nullptr)
		return nullptr;
	if (theFolder == nullptr || theFolder[0] == '\0')
		return fcaseopen(thePath, theMode);
	std::string aJoined(theFolder);
	char aLast = aJoined.back();
	if (aLast != '/' && aLast != '\\')
		aJoined += '/';
	aJoined += thePath;
	return fcaseopen(aJoined.c_str(), theMode);
}

int casechdir(const char* thePath)
{
	if (thePath == nullptr)
		return -1;
	std::string aPath = WithSlashes(thePath);
	if (aPath.empty())
		return -1;
	if (chdir(aPath.c_str()) == 0)
		return 0;
	std::string aResolved;
	if (!ResolveCase(aPath, false, aResolved) || aResolved == aPath)
		return -1;
	return chdir(aResolved.c_str()) == 0 ? 0 : -1;
}
