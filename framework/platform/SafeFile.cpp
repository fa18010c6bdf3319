// POSIX implementation of the temporary-file-and-rename write, of the rename that moves a file
// aside to a numbered copy without replacing anything, and of the files a start leaves alone.
#include "framework/platform/SafeFile.h"

#include "framework/Common.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Vorla
{

namespace
{

std::atomic<unsigned> gTempCounter{0};

// The copies tried before a file counts as having no free copy name.
constexpr unsigned kMaxKeptCopies = 999;

// The files left alone, each with the start (the count of per-user folders set) it belongs to.
// NOTE: writes may come from the loading thread as well as the main thread.
std::mutex gLeftAloneMutex;
std::map<std::string, uint32_t> gLeftAlone;

std::string FolderOf(const std::string& thePath)
{
	size_t aSlash = thePath.find_last_of('/');
	if (aSlash == std::string::npos)
		return ".";
	if (aSlash == 0)
		return "/";
	return thePath.substr(0, aSlash);
}

bool WriteAll(int theFd, const unsigned char* theData, size_t theSize)
{
	while (theSize > 0)
	{
		ssize_t aWritten = ::write(theFd, theData, theSize);
		if (aWritten < 0)
		{
			if (errno == EINTR)
				continue;
			return false;
		}
		theData += aWritten;
		theSize -= static_cast<size_t>(aWritten);
	}
	return true;
}

// Makes the rename itself durable; a folder that cannot be opened is not a failure of the write.
void SyncFolder(const std::string& theFolder)
{
	int aFd = ::open(theFolder.c_str(), O_RDONLY | O_DIRECTORY);
	if (aFd < 0)
		return;
	::fsync(aFd);
	::close(aFd);
}

// A regular file stands at thePath, the link itself taken as found.
bool IsRegularFileThere(const std::string& thePath)
{
	struct stat aStat;
	return ::lstat(thePath.c_str(), &aStat) == 0 && S_ISREG(aStat.st_mode);
}

// Renames theFrom to theTo only when nothing stands at theTo. NOTE: a file system without the
// no-replace rename gets a hard link, which refuses an existing name too, and the old name
// removed; one without hard links a plain rename, after the caller found no file there.
bool RenameWithoutReplacing(const std::string& theFrom, const std::string& theTo)
{
	if (::renameat2(AT_FDCWD, theFrom.c_str(), AT_FDCWD, theTo.c_str(), RENAME_NOREPLACE) == 0)
		return true;
	if (errno != EINVAL && errno != ENOSYS)
		return false;
	if (::link(theFrom.c_str(), theTo.c_str()) == 0)
	{
		::unlink(theFrom.c_str());
		return true;
	}
	if (errno != EPERM && errno != EOPNOTSUPP)
		return false;
	return std::rename(theFrom.c_str(), theTo.c_str()) == 0;
}

} // namespace

bool SafeWriteFile(const std::string& thePath, const void* theData, size_t theSize)
{
	if (thePath.empty() || IsFileLeftAlone(thePath))
		return false;
	std::string aTemp = thePath + ".tmp" + std::to_string(::getpid()) + "_" +
		std::to_string(gTempCounter.fetch_add(1));
	int aFd = ::open(aTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
	if (aFd < 0)
		return false;
	bool aOk = WriteAll(aFd, static_cast<const unsigned char*>(theData), theSize);
	aOk = aOk && ::fsync(aFd) == 0;
	aOk = (::close(aFd) == 0) && aOk;
	if (aOk && std::rename(aTemp.c_str(), thePath.c_str()) == 0)
	{
		SyncFolder(FolderOf(thePath));
		return true;
	}
	::unlink(aTemp.c_str());
	return false;
}

bool SafeWriteFile(const std::string& thePath, const std::string& theData)
{
	return SafeWriteFile(thePath, theData.data(), theData.size());
}

std::string KeptCopyName(const std::string& thePath, unsigned theNumber)
{
	return thePath + ".bad" + (theNumber > 1 ? std::to_string(theNumber) : std::string());
}

bool KeepFileAside(const std::string& thePath, std::string* theCopy, std::string* theError)
{
	for (unsigned aNumber = 1; aNumber <= kMaxKeptCopies; aNumber++)
	{
		*theCopy = KeptCopyName(thePath, aNumber);
		if (IsRegularFileThere(*theCopy))
			continue;
		if (!RenameWithoutReplacing(thePath, *theCopy))
		{
			*theError = std::strerror(errno);
			return false;
		}
		SyncFolder(FolderOf(*theCopy));
		return true;
	}
	*theError = "every copy name is taken";
	return false;
}

void LeaveFileAlone(const std::string& thePath)
{
	std::lock_guard<std::mutex> aLock(gLeftAloneMutex);
	gLeftAlone[thePath] = AppDataFolderSetCount();
}

bool IsFileLeftAlone(const std::string& thePath)
{
	std::lock_guard<std::mutex> aLock(gLeftAloneMutex);
	auto anEntry = gLeftAlone.find(thePath);
	return anEntry != gLeftAlone.end() && anEntry->second == AppDataFolderSetCount();
}

} // namespace Vorla
