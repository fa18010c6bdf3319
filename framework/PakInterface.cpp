// The data package and file layer: packages are read whole, descrambled and indexed by a
// normalised entry name; reads of an entry are copies from memory, and real files (the
// override folder, loose files) pass straight through to stdio.
#include "framework/PakInterface.h"

#include "framework/ByteCursor.h"
#include "framework/Common.h"
#include "framework/fcaseopen.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <strings.h>
#include <filesystem>
#include <system_error>

PakInterface* gPakInterface = new PakInterface();

namespace
{

bool IsSeparator(char theChar)
{
	return theChar == '/' || theChar == '\\';
}

// One component of a path and the offset just past it in the text it came from.
struct PathComponent
{
	std::string_view mText;
	size_t mEnd;
};

// The components of a path: "/" for a root directory, then every name between separators.
// Runs of separators yield nothing, and neither does a trailing separator.
std::vector<PathComponent> SplitComponents(std::string_view thePath)
{
	std::vector<PathComponent> aComponents;
	size_t aPos = 0;
	if (!thePath.empty() && IsSeparator(thePath[0]))
	{
		aComponents.push_back({"/", 1});
		while (aPos < thePath.size() && IsSeparator(thePath[aPos]))
			aPos++;
	}
	while (aPos < thePath.size())
	{
		size_t aStart = aPos;
		while (aPos < thePath.size() && !IsSeparator(thePath[aPos]))
			aPos++;
		aComponents.push_back({thePath.substr(aStart, aPos - aStart), aPos});
		while (aPos < thePath.size() && IsSeparator(thePath[aPos]))
			aPos++;
	}
	return aComponents;
}

// The part of a rooted name below theFolder, or the whole name when it does not lie there.
// NOTE: the folder usually ends in a separator; that trailing separator takes no part in
// the comparison, so names inside the folder always get their relative key.
std::string_view StripFolder(std::string_view theName, std::string_view theFolder)
{
	std::vector<PathComponent> aFolderParts = SplitComponents(theFolder);
	std::vector<PathComponent> aNameParts = SplitComponents(theName);
	if (aFolderParts.empty() || aFolderParts.size() > aNameParts.size())
		return theName;
	for (size_t i = 0; i < aFolderParts.size(); i++)
	{
		if (aFolderParts[i].mText != aNameParts[i].mText)
			return theName;
	}
	size_t aPos = aNameParts[aFolderParts.size() - 1].mEnd;
	while (aPos < theName.size() && IsSeparator(theName[aPos]))
		aPos++;
	return theName.substr(aPos);
}

bool IsReadMode(const char* theAccess)
{
	return strcasecmp(theAccess, "r") == 0 || strcasecmp(theAccess, "rb") == 0 ||
		strcasecmp(theAccess, "rt") == 0;
}

// A drive letter with its colon at the start of a package name: a root name of its own.
bool HasDriveRoot(std::string_view theName)
{
	return theName.size() >= 2 && theName[1] == ':' &&
		((theName[0] >= 'a' && theName[0] <= 'z') || (theName[0] >= 'A' && theName[0] <= 'Z'));
}

// The lexical normal form of a package name with '/' separators and no leading "./". A drive
// root name stays in front of the rest, which is normalised as rooted when a separator follows
// the drive ("D:\..\g.bin" is "D:/g.bin") and as relative otherwise.
// NOTE: only package keys know drives; paths on disk keep the POSIX rules of the framework.
std::string LexicalKey(std::string_view theName)
{
	if (!HasDriveRoot(theName))
	{
		std::string aKey = Vorla::RemoveTrailingSlash(theName);
		if (aKey.starts_with("./"))
			aKey.erase(0, 2);
		return aKey;
	}
	std::string aRest = Vorla::RemoveTrailingSlash(theName.substr(2));
	if (aRest == ".")
		aRest.clear();
	return std::string(theName.substr(0, 2)) + aRest;
}

// A relative name whose normal form climbs out of its folder.
bool EscapesFolder(std::string_view theName)
{
	if (Vorla::IsPathRooted(theName))
		return false;
	std::string aNormal = Vorla::RemoveTrailingSlash(theName);
	return aNormal == ".." || aNormal.starts_with("../");
}

// A directory record as read, before it is checked against the package length.
struct DirRecord
{
	std::string mKey;
	int64_t mFileTime;
	int64_t mOffset;
	int32_t mSize;
};

// Opens the package file and measures it in 64 bits; false when it cannot be opened or
// measured, or when it is 2 GiB or longer.
bool OpenPackageFile(const std::string& thePath, FILE** theFile, int64_t* theLength)
{
	FILE* aFile = fcaseopen(thePath.c_str(), "rb");
	if (aFile == nullptr)
		return false;
	int64_t aLength = -1;
	if (fseeko(aFile, 0, SEEK_END) == 0)
		aLength = ftello(aFile);
	if (aLength < 0 || aLength > INT32_MAX || fseeko(aFile, 0, SEEK_SET) != 0)
	{
		fclose(aFile);
		return false;
	}
	*theFile = aFile;
	*theLength = aLength;
	return true;
}

} // namespace

void PakScramble(uint8_t* theBytes, size_t theSize)
{
	constexpr uint64_t kWordKey = 0x0101010101010101ull * kPakScrambleKey;
	size_t i = 0;
	for (; i + sizeof(uint64_t) <= theSize; i += sizeof(uint64_t))
	{
		uint64_t aWord;
		std::memcpy(&aWord, theBytes + i, sizeof(aWord));
		aWord ^= kWordKey;
		std::memcpy(theBytes + i, &aWord, sizeof(aWord));
	}
	for (; i < theSize; i++)
		theBytes[i] ^= kPakScrambleKey;
}

PakInterface::PakInterface() = default;

PakInterface::~PakInterface() = default;

std::string PakInterface::NormalizePakPath(std::string_view theName)
{
	std::string_view aName = theName;
	const std::string& aFolder = Vorla::GetResourceFolder();
	if (Vorla::IsPathRooted(aName) && !aFolder.empty())
		aName = StripFolder(aName, aFolder);
	std::string aKey = LexicalKey(aName);
	for (char& aChar : aKey)
	{
		if (aChar >= 'a' && aChar <= 'z')
			aChar = static_cast<char>(aChar - 'a' + 'A');
	}
	return aKey;
}

void PakInterface::RefreshModResourceDir()
{
	const std::string& aFolder = Vorla::GetResourceFolder();
	mHasModResourceDir = false;
	if (aFolder.empty())
		return;
	std::error_code anError;
	std::filesystem::path aPath = std::filesystem::path(aFolder) / "resources";
	mHasModResourceDir = std::filesystem::is_directory(aPath, anError) && !anError;
}

std::string PakInterface::DamagedPakNote() const
{
	if (mDamagedPakFiles.empty())
		return std::string();
	std::string aNames;
	for (const std::string& aPath : mDamagedPakFiles)
		aNames += (aNames.empty() ? "'" : ", '") + aPath + "'";
	return "The package " + aNames + " is cut short or unreadable and may be damaged.";
}

// NOTE: a package that opens but cannot be read whole, or whose directory is cut, is recorded
// as damaged.
bool PakInterface::AddPakFile(const std::string& thePath)
{
	FILE* aFile = nullptr;
	int64_t aLength = 0;
	if (!OpenPackageFile(thePath, &aFile, &aLength))
		return false;
	const size_t aDamagedBefore = mDamagedPakFiles.size();
	const bool aRead = LoadPakFile(thePath, aFile, aLength);
	if (!aRead && mDamagedPakFiles.size() == aDamagedBefore)
		mDamagedPakFiles.push_back(thePath);
	return aRead;
}

// Reads and closes the opened package, then indexes it.
bool PakInterface::LoadPakFile(const std::string& thePath, FILE* theFile, int64_t theLength)
{
	mPakFiles.emplace_back();
	PakFileData* aData = &mPakFiles.back();
	aData->mPath = thePath;
	aData->mBytes.resize(static_cast<size_t>(theLength));
	size_t aRead = theLength > 0 ? fread(aData->mBytes.data(), 1, aData->mBytes.size(), theFile) : 0;
	fclose(theFile);
	if (aRead != aData->mBytes.size())
		return false;
	PakScramble(aData->mBytes.data(), aData->mBytes.size());
	aData->mIndexed = true;
	return IndexPakFile(aData);
}

// Registers the descrambled package under its own path, then its directory's entries.
bool PakInterface::IndexPakFile(PakFileData* theData)
{
	const int64_t aLength = static_cast<int64_t>(theData->mBytes.size());
	std::string aKey = NormalizePakPath(theData->mPath);
	PakRecord& aSelf = mRecords[aKey];
	aSelf.mFileData = theData;
	aSelf.mFileName = aKey;
	aSelf.mStartPos = 0;
	aSelf.mSize = static_cast<int32_t>(aLength);

	// The directory is read through a handle on the entry just registered: what FOpen finds
	// for the rooted path used at start-up, and still the package itself when a relative
	// resource folder makes the path begin with "..", a name FOpen refuses.
	PFILE aHandle{&aSelf, 0, nullptr};
	return ReadDirectory(&aHandle, theData, aLength, theData->mPath);
}

bool PakInterface::RemovePakFile(const std::string& thePath)
{
	auto aLast = mPakFiles.end();
	for (auto anIt = mPakFiles.begin(); anIt != mPakFiles.end(); ++anIt)
		if (anIt->mPath == thePath)
			aLast = anIt;
	if (aLast == mPakFiles.end())
		return false;
	mPakFiles.erase(aLast);
	auto aDamaged = std::find(mDamagedPakFiles.rbegin(), mDamagedPakFiles.rend(), thePath);
	if (aDamaged != mDamagedPakFiles.rend())
		mDamagedPakFiles.erase(std::next(aDamaged).base());
	// NOTE: indexing again notes the damaged packages again; the list kept stays as it was.
	const std::vector<std::string> aDamagedKept = mDamagedPakFiles;
	mRecords.clear();
	for (PakFileData& aData : mPakFiles)
		if (aData.mIndexed)
			IndexPakFile(&aData);
	mDamagedPakFiles = aDamagedKept;
	return true;
}

// Reads header and directory through theHandle and registers every record whose data lies
// inside the package. The first record that does not, or that the end of the file cuts
// short, ends the directory: it and the records after it are left out, and one line says so.
bool PakInterface::ReadDirectory(PFILE* theHandle, PakFileData* theData, int64_t theLength,
	const std::string& thePath)
{
	uint8_t aHeader[8];
	Vorla::ByteCursor aHeaderFields(aHeader, sizeof(aHeader));
	uint32_t aMagic = 0;
	uint32_t aVersion = 0;
	if (FRead(aHeader, 1, 8, theHandle) != 8 || !aHeaderFields.U32(&aMagic) || aMagic != kPakMagic ||
		!aHeaderFields.U32(&aVersion) || aVersion != kPakVersion)
		return false;

	std::vector<DirRecord> aRecords;
	int64_t anOffset = 0;
	bool aCut = false;
	for (;;)
	{
		uint8_t aFlags;
		if (FRead(&aFlags, 1, 1, theHandle) != 1 || (aFlags & kPakEndFlag) != 0)
			break;
		uint8_t aNameLen;
		char aName[256];
		uint8_t aFields[12];
		if (FRead(&aNameLen, 1, 1, theHandle) != 1 ||
			FRead(aName, 1, aNameLen, theHandle) != aNameLen ||
			FRead(aFields, 1, 12, theHandle) != 12)
		{
			aCut = true;
			break;
		}
		std::string aFileName(aName, strnlen(aName, aNameLen));
		std::replace(aFileName.begin(), aFileName.end(), '\\', '/');
		Vorla::ByteCursor aFieldBytes(aFields, sizeof(aFields));
		int32_t aSize = 0;
		int64_t aTime = 0;
		aFieldBytes.I32(&aSize);
		aFieldBytes.I64(&aTime);
		aRecords.push_back({NormalizePakPath(aFileName), aTime, anOffset, aSize});
		anOffset += aSize;
	}

	int64_t aDataStart = FTell(theHandle);
	for (const DirRecord& aDirRecord : aRecords)
	{
		if (aDirRecord.mSize < 0 || aDirRecord.mOffset < 0 ||
			aDataStart + aDirRecord.mOffset + aDirRecord.mSize > theLength)
		{
			Vorla::LogError("Package '%s': entry '%s' lies outside the package; it and the "
				"entries after it are left out\n", thePath.c_str(), aDirRecord.mKey.c_str());
			mDamagedPakFiles.push_back(thePath);
			return true;
		}
		PakRecord& aRecord = mRecords[aDirRecord.mKey];
		aRecord.mFileData = theData;
		aRecord.mFileName = aDirRecord.mKey;
		aRecord.mFileTime = aDirRecord.mFileTime;
		aRecord.mStartPos = static_cast<int32_t>(aDataStart + aDirRecord.mOffset);
		aRecord.mSize = aDirRecord.mSize;
	}
	if (aCut)
	{
		Vorla::LogError("Package '%s': directory ends inside a record; the entries before it "
			"are kept\n", thePath.c_str());
		mDamagedPakFiles.push_back(thePath);
	}
	return true;
}

PFILE* PakInterface::FOpen(const char* theFileName, const char* theAccess)
{
	if (theFileName == nullptr || theAccess == nullptr || EscapesFolder(theFileName))
		return nullptr;
	bool aRooted = Vorla::IsPathRooted(theFileName);
	const std::string& aFolder = Vorla::GetResourceFolder();
	if (IsReadMode(theAccess))
	{
		if (mHasModResourceDir && !aRooted)
		{
			std::string aModName = std::string("resources/") + theFileName;
			FILE* aFile = fcaseopenat(aFolder.c_str(), aModName.c_str(), theAccess);
			if (aFile != nullptr)
				return new PFILE{nullptr, 0, aFile};
		}
		auto anItr = mRecords.find(NormalizePakPath(theFileName));
		if (anItr != mRecords.end())
			return new PFILE{&anItr->second, 0, nullptr};
	}
	FILE* aFile = (!aFolder.empty() && !aRooted) ?
		fcaseopenat(aFolder.c_str(), theFileName, theAccess) :
		fcaseopen(theFileName, theAccess);
	if (aFile == nullptr)
		return nullptr;
	return new PFILE{nullptr, 0, aFile};
}

int PakInterface::FClose(PFILE* theFile)
{
	if (theFile == nullptr)
		return 0;
	if (theFile->mStdioFile != nullptr)
		fclose(theFile->mStdioFile);
	delete theFile;
	return 0;
}

int PakInterface::FSeek(PFILE* theFile, long theOffset, int theOrigin)
{
	if (theFile->mRecord == nullptr)
		return fseek(theFile->mStdioFile, theOffset, theOrigin);
	int64_t aPosition = theFile->mPosition;
	if (theOrigin == SEEK_SET)
		aPosition = theOffset;
	else if (theOrigin == SEEK_CUR)
		aPosition += theOffset;
	else if (theOrigin == SEEK_END)
		aPosition = static_cast<int64_t>(theFile->mRecord->mSize) + theOffset;
	aPosition = std::clamp<int64_t>(aPosition, 0, theFile->mRecord->mSize);
	theFile->mPosition = static_cast<int32_t>(aPosition);
	return 0;
}

long PakInterface::FTell(PFILE* theFile)
{
	if (theFile->mRecord == nullptr)
		return ftell(theFile->mStdioFile);
	return theFile->mPosition;
}

int PakInterface::FRead(void* thePtr, int theElemSize, int theCount, PFILE* theFile)
{
	if (theElemSize <= 0 || theCount <= 0)
		return 0;
	if (theFile->mRecord == nullptr)
		return static_cast<int>(fread(thePtr, static_cast<size_t>(theElemSize),
			static_cast<size_t>(theCount), theFile->mStdioFile));
	const PakRecord* aRecord = theFile->mRecord;
	int64_t aWanted = static_cast<int64_t>(theElemSize) * theCount;
	int64_t aCount = std::min<int64_t>(aWanted, aRecord->mSize - theFile->mPosition);
	if (aCount <= 0)
		return 0;
	memcpy(thePtr, aRecord->mFileData->mBytes.data() + aRecord->mStartPos + theFile->mPosition,
		static_cast<size_t>(aCount));
	theFile->mPosition += static_cast<int32_t>(aCount);
	return static_cast<int>(aCount / theElemSize);
}

int PakInterface::FGetC(PFILE* theFile)
{
	if (theFile->mRecord == nullptr)
		return fgetc(theFile->mStdioFile);
	const PakRecord* aRecord = theFile->mRecord;
	const uint8_t* aBytes = aRecord->mFileData->mBytes.data() + aRecord->mStartPos;
	while (theFile->mPosition < aRecord->mSize)
	{
		uint8_t aByte = aBytes[theFile->mPosition++];
		if (aByte != '\r')
			return aByte;
	}
	return -1;
}

int PakInterface::UnGetC(int theChar, PFILE* theFile)
{
	if (theFile->mRecord == nullptr)
		return ungetc(theChar, theFile->mStdioFile);
	if (theFile->mPosition > 0)
		theFile->mPosition--;
	return theChar;
}

char* PakInterface::FGetS(char* thePtr, int theSize, PFILE* theFile)
{
	if (theSize <= 0)
		return nullptr;
	if (theFile->mRecord == nullptr)
		return fgets(thePtr, theSize, theFile->mStdioFile);
	const PakRecord* aRecord = theFile->mRecord;
	const uint8_t* aBytes = aRecord->mFileData->mBytes.data() + aRecord->mStartPos;
	int aStored = 0;
	while (aStored < theSize - 1 && theFile->mPosition < aRecord->mSize)
	{
		uint8_t aByte = aBytes[theFile->mPosition++];
		if (aByte == '\r')
			continue;
		thePtr[aStored++] = static_cast<char>(aByte);
		if (aByte == '\n')
			break;
	}
	if (aStored == 0 && theSize > 1)
		return nullptr;
	thePtr[aStored] = '\0';
	return thePtr;
}

int PakInterface::FEof(PFILE* theFile)
{
	if (theFile->mRecord == nullptr)
		return feof(theFile->mStdioFile);
	return theFile->mPosition >= theFile->mRecord->mSize ? 1 : 0;
}
