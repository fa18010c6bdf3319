// Reading and writing the profile files whole, the notes of the files that could not be read
// until they are kept aside, and the trace of the first failed write of a start.
// NOTE: the notes are keyed by the file's full path and live for the process, as a start does.
// They decide no read or write of the application, so a demo plays back the reads and writes it
// recorded; only the move aside, which a playback skips, depends on them. A file that could not
// be kept is still handed to the write, which refuses it, so a recording holds that failed write
// as a playback asks for it.
#include "game/system/UserFiles.h"

#include "effects/TarvDebug.h"
#include "framework/Buffer.h"
#include "framework/Common.h"
#include "framework/VorlaAppBase.h"
#include "framework/platform/SafeFile.h"
#include "game/system/DataSync.h"

#include <filesystem>
#include <map>
#include <system_error>

namespace
{

// Files read this start that could not be read, with why, until they are kept aside. Main
// thread only, as the profile files are.
std::map<std::string, std::string> gUnreadableFiles;

// The start (the count of per-user folders set) whose failed write was traced.
bool gTracedWrite = false;
uint32_t gTracedWriteStart = 0;

bool PlayingDemo()
{
	return Vorla::gVorlaAppBase != nullptr && Vorla::gVorlaAppBase->mPlayingDemo;
}

// A file of the player's stands there. NOTE: anything else in its place (a folder) is not one,
// and is neither noted nor moved.
bool IsFileOnDisk(const std::string& thePath)
{
	std::error_code anError;
	return std::filesystem::is_regular_file(thePath, anError);
}

// How the sync of a file's bytes went: whether a DataReaderException came out of it, and why
// the file could not be read ("" when it read whole in its version).
struct SyncOutcome
{
	bool mThrew = false;
	std::string mReason;
};

SyncOutcome SyncFileBytes(const Vorla::Buffer& theBuffer, int32_t theVersion,
	const std::function<void(DataSync&)>& theSync)
{
	DataReader aReader;
	aReader.OpenMemory(theBuffer.GetDataPtr(), uint32_t(theBuffer.GetDataLen()), false);
	DataSync aSync(aReader);
	try
	{
		theSync(aSync);
	}
	catch (const DataReaderException&)
	{
		// A record routine that finds a count it cannot hold throws before the bytes run out.
		// NOTE: an empty block opens no memory reader, whose position would count the read.
		const bool aRanShort = theBuffer.GetDataLen() == 0 || aReader.position > aReader.size;
		return { true, aRanShort ? "short" : "unreadable" };
	}
	if (aSync.version != theVersion)
		return { false, "version " + std::to_string(uint32_t(aSync.version)) };
	return {};
}

} // namespace

bool LoadUserDataFile(const std::string& thePath, int32_t theVersion, const std::function<void(DataSync&)>& theSync)
{
	if (Vorla::gVorlaAppBase == nullptr)
		return true;
	Vorla::Buffer aBuffer;
	if (!Vorla::gVorlaAppBase->ReadBufferFromFile(thePath, &aBuffer))
	{
		// NOTE: a file that is there but cannot be read is told from a missing one on the disk
		// itself; a playback has no disk to ask and notes nothing.
		if (!PlayingDemo() && IsFileOnDisk(thePath))
			gUnreadableFiles[thePath] = "unreadable";
		else
			gUnreadableFiles.erase(thePath);
		return true;
	}
	SyncOutcome anOutcome = SyncFileBytes(aBuffer, theVersion, theSync);
	if (anOutcome.mReason.empty())
		gUnreadableFiles.erase(thePath);
	else
		gUnreadableFiles[thePath] = std::move(anOutcome.mReason);
	return !anOutcome.mThrew;
}

bool SaveUserDataFile(const std::string& thePath, const std::function<void(DataSync&)>& theSync)
{
	DataWriter aWriter;
	aWriter.OpenMemory(32);
	DataSync aSync(aWriter);
	theSync(aSync);

	Vorla::MkDir(Vorla::GetAppDataPath("userdata"));
	auto aNote = gUnreadableFiles.find(thePath);
	if (aNote != gUnreadableFiles.end() && !PlayingDemo())
	{
		const std::string aReason = std::move(aNote->second);
		gUnreadableFiles.erase(aNote);
		// NOTE: a file that could not be kept is left alone, and the write below refuses it.
		KeepUnreadableFile(thePath, aReason);
	}
	if (Vorla::gVorlaAppBase != nullptr &&
		Vorla::gVorlaAppBase->WriteBytesToFile(thePath, aWriter.buffer.get(), aWriter.size))
		return true;
	TraceFailedWrite(thePath);
	return false;
}

std::string KeptFileName(const std::string& thePath, unsigned theNumber)
{
	return Vorla::KeptCopyName(thePath, theNumber);
}

bool KeepUnreadableFile(const std::string& thePath, const std::string& theReason)
{
	if (PlayingDemo() || Vorla::IsFileLeftAlone(thePath) || !IsFileOnDisk(thePath))
		return false;
	std::string aCopy;
	std::string anError;
	if (Vorla::KeepFileAside(thePath, &aCopy, &anError))
	{
		TarvTrace("Kept '%s', which could not be read (%s), as '%s'\n", thePath.c_str(), theReason.c_str(),
			aCopy.c_str());
		return true;
	}
	Vorla::LeaveFileAlone(thePath);
	TarvTrace("Couldn't keep '%s', which could not be read (%s), as '%s' (%s); it is left as it is this start\n",
		thePath.c_str(), theReason.c_str(), aCopy.c_str(), anError.c_str());
	return false;
}

void TraceFailedWrite(const std::string& thePath)
{
	if (Vorla::IsFileLeftAlone(thePath))
		return;
	const uint32_t aStart = Vorla::AppDataFolderSetCount();
	if (gTracedWrite && gTracedWriteStart == aStart)
		return;
	gTracedWrite = true;
	gTracedWriteStart = aStart;
	Vorla::LogError("Couldn't write '%s' in the folder '%s'; later failed writes of this start are not traced\n",
		thePath.c_str(), Vorla::GetFileDir(thePath).c_str());
}
