// The data package and the stdio-like file layer through which every read of game data goes:
// entries of descrambled packages held in memory, the "resources" override folder beside them,
// and loose files on disk. Reached through the one global object gPakInterface.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Every byte of a package file, headers included, is XORed with this key; the same XOR
// restores it. PakWriter scrambles with it, so the two sides always agree.
constexpr uint8_t kPakScrambleKey = 0xF7;
// XORs theSize bytes with the key in place, eight at a time: the whole package passes through
// it each time it is opened or written.
void PakScramble(uint8_t* theBytes, size_t theSize);
// The first two fields of a descrambled package.
constexpr uint32_t kPakMagic = 0xBAC04AC0;
constexpr uint32_t kPakVersion = 0;
// Bit of a directory record's flags byte that ends the directory.
constexpr uint8_t kPakEndFlag = 0x80;

// One package added with AddPakFile: the whole file, descrambled.
struct PakFileData
{
	std::vector<uint8_t> mBytes;
	// The path the package was opened with; its file time dates the entries.
	std::string mPath;
	// Whether it was read whole, so that its directory is indexed.
	bool mIndexed = false;
};

// One entry name of the package directory; the last definition of a name wins.
struct PakRecord
{
	PakFileData* mFileData = nullptr;
	std::string mFileName;
	int64_t mFileTime = 0;
	int32_t mStartPos = 0;
	int32_t mSize = 0;
};

// An open handle: a package entry (mStdioFile null) or a real file (mRecord null).
struct PFILE
{
	PakRecord* mRecord = nullptr;
	int32_t mPosition = 0;
	FILE* mStdioFile = nullptr;
};

// The stdio-like operations, virtual so that every reader goes through one seam.
// NOTE: the slot order is part of the interface; there is no virtual destructor, so the
// destructor is protected and objects are never deleted through this base.
class PakInterfaceBase
{
public:
	virtual PFILE* FOpen(const char* theFileName, const char* theAccess) = 0;
	virtual int FClose(PFILE* theFile) = 0;
	virtual int FSeek(PFILE* theFile, long theOffset, int theOrigin) = 0;
	virtual long FTell(PFILE* theFile) = 0;
	virtual int FRead(void* thePtr, int theElemSize, int theCount, PFILE* theFile) = 0;
	virtual int FGetC(PFILE* theFile) = 0;
	virtual int UnGetC(int theChar, PFILE* theFile) = 0;
	virtual char* FGetS(char* thePtr, int theSize, PFILE* theFile) = 0;
	virtual int FEof(PFILE* theFile) = 0;

protected:
	PakInterfaceBase() = default;
	~PakInterfaceBase() = default;
};

class PakInterface : public PakInterfaceBase
{
public:
	std::list<PakFileData> mPakFiles;
	std::map<std::string, PakRecord> mRecords;
	bool mHasModResourceDir = false;
	// The packages found but cut short or unreadable, in the order they were added: the files
	// they lose then fail to load, and the errors say why.
	std::vector<std::string> mDamagedPakFiles;

	PakInterface();
	~PakInterface();
	PakInterface(const PakInterface&) = delete;
	PakInterface& operator=(const PakInterface&) = delete;

	// Reads, descrambles and indexes a package; false when it cannot be read or is not one.
	bool AddPakFile(const std::string& thePath);
	// Drops the package last added from thePath and indexes the others again in the order they
	// were added, so a name it overrode is found in the earlier package again; false when no
	// package came from thePath.
	bool RemovePakFile(const std::string& thePath);
	// Empty, or a sentence saying which packages may be damaged, for an error about a file
	// that could not be read.
	std::string DamagedPakNote() const;
	// Re-tests whether the resource folder holds a "resources" override folder.
	void RefreshModResourceDir();
	// The lookup key of a file name: relative to the resource folder when inside it,
	// lexically normalised, '/' separators, no leading "./", upper-cased.
	static std::string NormalizePakPath(std::string_view theName);

	PFILE* FOpen(const char* theFileName, const char* theAccess) override;
	int FClose(PFILE* theFile) override;
	int FSeek(PFILE* theFile, long theOffset, int theOrigin) override;
	long FTell(PFILE* theFile) override;
	int FRead(void* thePtr, int theElemSize, int theCount, PFILE* theFile) override;
	int FGetC(PFILE* theFile) override;
	int UnGetC(int theChar, PFILE* theFile) override;
	char* FGetS(char* thePtr, int theSize, PFILE* theFile) override;
	int FEof(PFILE* theFile) override;

private:
	bool LoadPakFile(const std::string& thePath, FILE* theFile, int64_t theLength);
	bool IndexPakFile(PakFileData* theData);
	bool ReadDirectory(PFILE* theHandle, PakFileData* theData, int64_t theLength,
		const std::string& thePath);
};

// The one file layer, made before main runs and never deleted.
extern PakInterface* gPakInterface;
