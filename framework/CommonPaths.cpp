// Path, folder and file helpers of the framework: the resource and per-user data folders,
// paths joined to them, lexical path operations and the few file-system calls. Paths travel
// as UTF-8 text with "/" separators and become filesystem paths only in here.
#include "framework/Common.h"

#include <atomic>
#include <system_error>

namespace Vorla
{

namespace fs = std::filesystem;

// Keeps the resource and per-user folders as process-wide values and builds path texts from them.
// Text enters through MakePath, is worked on as a filesystem path and mostly leaves through
// PathToU8. The folders are plain globals without a lock, so set them before other threads use
// them; until then the joining functions return the relative path alone. The file-system calls
// take an error_code, so a failing call does not throw.
fs::path gResourceFolder;
std::string gResourceFolderStr;
fs::path gAppDataFolder;

namespace
{

std::atomic<uint32_t> gAppDataFolderSets { 0 };

// A text as a path; a "\" counts as a separator, as it does where the names were written.
fs::path MakePath(std::string_view thePath)
{
	std::string aText(thePath);
	for (char& aChar : aText)
	{
		if (aChar == '\\')
			aChar = '/';
	}
	return fs::path(aText);
}

} // namespace

std::string PathToU8(const fs::path& thePath)
{
	if (thePath.has_root_directory() && !thePath.has_root_name() && !thePath.has_relative_path())
		return "/";
	std::string aResult;
	bool anAddSlash = false;
	for (const fs::path& anElem : thePath)
	{
		// The separator is added before the next element, not after the current one. A trailing
		// "/" appears as a last empty element, so "a//b/" gives "a/b/".
		if (anAddSlash)
			aResult += '/';
		bool anIsRootDir = !anElem.empty() && anElem.has_root_directory() && !anElem.has_relative_path();
		if (anIsRootDir)
			aResult += '/';
		else
			aResult += anElem.generic_string();
		anAddSlash = !anIsRootDir && !anElem.has_root_name();
	}
	return aResult;
}

// ---- The two folders ----

void SetResourceFolder(std::string_view theFolder)
{
	gResourceFolder = MakePath(theFolder);
	// The text form is stored so that GetResourceFolder can return a reference. Assigning
	// gResourceFolder directly would leave it out of date.
	gResourceFolderStr = PathToU8(gResourceFolder);
}

const std::string& GetResourceFolder()
{
	return gResourceFolderStr;
}

void SetAppDataFolder(std::string_view theFolder)
{
	gAppDataFolder = MakePath(theFolder);
	// Counts calls, not changes: setting the same folder again still adds one.
	gAppDataFolderSets++;
}

uint32_t AppDataFolderSetCount()
{
	return gAppDataFolderSets;
}

std::string GetAppDataFolder()
{
	return PathToU8(gAppDataFolder);
}

std::string GetResourcePath(std::string_view theRelative)
{
	return PathToU8(gResourceFolder / MakePath(theRelative));
}

std::string GetAppDataPath(std::string_view theRelative)
{
	return PathToU8(gAppDataFolder / MakePath(theRelative));
}

// ---- Lexical operations ----

std::string GetPathFrom(std::string_view thePath, std::string_view theBase)
{
	fs::path aPath = MakePath(thePath);
	if (!thePath.empty() && IsPathRooted(thePath))
		return PathToU8(aPath.lexically_normal());
	fs::path aBase;
	if (!theBase.empty())
		aBase = MakePath(theBase);
	else
	{
		std::error_code anError;
		aBase = fs::current_path(anError);
		// Without a readable current folder the result stays relative.
		if (anError)
			return PathToU8(aPath.lexically_normal());
	}
	// theBase is used as given, so the result is absolute only if theBase is. "../x" from
	// "/game/data" gives "/game/x".
	return PathToU8((aBase / aPath).lexically_normal());
}

std::string GetFullPath(std::string_view thePath)
{
	return GetPathFrom(thePath, GetCurDir());
}

std::string RemoveTrailingSlash(std::string_view thePath)
{
	if (thePath.empty())
		return std::string();
	return PathToU8(MakePath(thePath).lexically_normal());
}

std::string GetFileDir(std::string_view thePath, bool theAddSlash)
{
	std::string aResult = PathToU8(MakePath(thePath).parent_path());
	// An empty parent stays empty; adding "/" to it would turn the folder of "b.txt" into the
	// root.
	if (theAddSlash && !aResult.empty())
		aResult += '/';
	return aResult;
}

std::string GetFileName(std::string_view thePath, bool theNoExtension)
{
	fs::path aPath = MakePath(thePath);
	// stem drops only the last extension: "a/b.tar.gz" gives "b.tar".
	fs::path aName = theNoExtension ? aPath.stem() : aPath.filename();
	return aName.generic_string();
}

bool IsPathRooted(std::string_view thePath)
{
	if (thePath.empty())
		return false;
	fs::path aPath = MakePath(thePath);
	return aPath.has_root_name() || aPath.has_root_directory();
}

// ---- File-system operations ----

std::string GetCurDir()
{
	std::error_code anError;
	fs::path aPath = fs::current_path(anError);
	if (anError)
		return std::string();
	return PathToU8(aPath);
}

void MkDir(std::string_view thePath)
{
	if (thePath.empty())
		return;
	std::error_code anError;
	fs::create_directories(MakePath(thePath), anError);
}

bool FileExists(std::string_view thePath)
{
	if (thePath.empty())
		return false;
	std::error_code anError;
	// Follows symbolic links, so a link whose target is gone counts as missing.
	fs::file_status aStatus = fs::status(MakePath(thePath), anError);
	return !anError && fs::exists(aStatus);
}

bool Deltree(std::string_view thePath)
{
	if (thePath.empty())
		return false;
	fs::path aPath = MakePath(thePath);
	std::error_code anError;
	// Looks at the link itself, unlike FileExists, so a dangling link can still be removed and a
	// link's target is left alone.
	fs::file_status aStatus = fs::symlink_status(aPath, anError);
	if (anError || !fs::exists(aStatus))
		return false;
	// A failure part way does not restore what was already deleted.
	fs::remove_all(aPath, anError);
	return !anError;
}

bool AllowAllAccess(std::string_view)
{
	return false;
}

} // namespace Vorla
