// POSIX implementation of the temporary-file-and-rename write, and of the rename that moves a
// file aside.
#include "framework/platform/SafeFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Vorla
{

namespace
{

std::atomic<unsigned> gTempCounter{0};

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

} // namespace

bool SafeWriteFile(const std::string& thePath, const void* theData, size_t theSize)
{
	if (thePath.empty())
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

bool MoveFileOver(const std::string& theFrom, const std::string& theTo)
{
	if (theFrom.empty() || theTo.empty() || std::rename(theFrom.c_str(), theTo.c_str()) != 0)
		return false;
	SyncFolder(FolderOf(theTo));
	return true;
}

} // namespace Vorla
