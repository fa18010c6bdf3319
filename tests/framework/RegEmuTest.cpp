// Tests of the settings store file: the exact bytes written, the load messages, truncated and
// damaged files, replacing and erasing, the read capacity, and saves that cannot be made.
#include "framework/RegEmu.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

// Builds store files field by field, little-endian, as the tests need them.
class FileBuilder
{
public:
	// The appending methods return the builder itself, so a file can be written as one chained
	// expression. Nothing is checked, which lets the tests build damaged files too.
	FileBuilder& Raw(const std::string& theBytes)
	{
		mData += theBytes;
		return *this;
	}
	FileBuilder& U16(uint16_t theValue)
	{
		mData += static_cast<char>(theValue & 0xFF);
		mData += static_cast<char>(theValue >> 8);
		return *this;
	}
	FileBuilder& U32(uint32_t theValue)
	{
		for (int aShift = 0; aShift < 32; aShift += 8)
			mData += static_cast<char>((theValue >> aShift) & 0xFF);
		return *this;
	}
	// Takes 12 bytes: six letters without a terminating zero, two for the version and four for the
	// key count. The count is written as given and need not match the records that follow.
	FileBuilder& Header(uint32_t theKeyCount, uint16_t theVersion = 1)
	{
		return Raw("REGEMU").U16(theVersion).U32(theKeyCount);
	}
	// The stored size counts the terminating zero, so "K" becomes 02 00 00 00 4B 00.
	FileBuilder& Name(const std::string& theName)
	{
		return U32(static_cast<uint32_t>(theName.size() + 1)).Raw(theName).Raw(std::string(1, '\0'));
	}
	// Announces theValueCount values but adds none; the caller appends them, or fewer to imitate a
	// cut file.
	FileBuilder& Key(const std::string& theName, uint32_t theValueCount)
	{
		return Name(theName).U32(theValueCount);
	}
	// The order is name, type, data length, data. Unlike a name, the data gets no terminating zero
	// and its length counts none.
	FileBuilder& Value(const std::string& theName, uint32_t theType, const std::string& theData)
	{
		return Name(theName).U32(theType).U32(static_cast<uint32_t>(theData.size())).Raw(theData);
	}
	// The two fours are the type and the data length.
	FileBuilder& IntValue(const std::string& theName, uint32_t theInt)
	{
		return Name(theName).U32(4).U32(4).U32(theInt);
	}
	// The reference points into the builder, so when the builder is a temporary the result must be
	// used or copied within the same expression.
	const std::string& Data() const { return mData; }
	size_t Size() const { return mData.size(); }

private:
	std::string mData;
};

// Strips any run of line ends, so the expected messages can be written without them.
std::string Chomp(std::string theText)
{
	while (!theText.empty() && (theText.back() == '\n' || theText.back() == '\r'))
		theText.pop_back();
	return theText;
}

// The regemu functions take no store object, so the store is shared by the whole process and
// outlives a test. Each test therefore begins with Load or LoadPath on a path in its temporary
// folder, which replaces whatever an earlier test left in memory.
class RegEmuTest : public TarvonTest::TempDirTest
{
protected:
	std::string StorePath() const { return mTemp.File("registry.regemu"); }

	// Loads theData as the store file and returns what was logged while loading.
	std::vector<std::string> Load(const std::string& theData)
	{
		// The file must be on disk first, because SetRegFile reads it during the call.
		mTemp.Write("registry.regemu", theData);
		return LoadPath(StorePath());
	}
	std::vector<std::string> LoadPath(const std::string& thePath)
	{
		// Cleared first, so the returned lines come from this load alone.
		mLog.Clear();
		regemu::SetRegFile(thePath);
		return Logged();
	}
	std::vector<std::string> Logged() const
	{
		std::vector<std::string> aLines;
		for (const TarvonTest::LogEntry& anEntry : mLog.Entries())
		{
			// Checked here so that every test that looks at the log also fails on a line of
			// another priority.
			EXPECT_EQ(anEntry.mPriority, SDL_LOG_PRIORITY_INFO);
			aLines.push_back(Chomp(anEntry.mMessage));
		}
		return aLines;
	}
	std::string LoadedMessage(size_t theKeys) const
	{
		// The number is the count of different keys in the store, not the count in the header:
		// three records of which two share a name give 2.
		return "RegEmu: Loaded from '" + StorePath() + "': " + std::to_string(theKeys)
			+ " total key(s)";
	}

	// The stored bytes of a value as a string, or "<missing>".
	static std::string Read(const std::string& theKey, const std::string& theValue,
		uint32_t* theType = nullptr)
	{
		uint8_t aData[256];
		// Goes in as the capacity and comes back as the number of bytes copied. A value longer
		// than 256 bytes would therefore read as "<missing>".
		uint32_t aLength = sizeof(aData);
		uint32_t aType = 0;
		if (!regemu::RegistryRead(theKey, theValue, &aType, aData, &aLength))
			return "<missing>";
		if (theType != nullptr)
			*theType = aType;
		return std::string(reinterpret_cast<const char*>(aData), aLength);
	}
	static bool Write(const std::string& theKey, const std::string& theValue, uint32_t theType,
		const std::string& theData)
	{
		// The result tells whether the value was taken into memory; it is true even when the save
		// to disk fails.
		return regemu::RegistryWrite(theKey, theValue, theType,
			reinterpret_cast<const uint8_t*>(theData.data()), static_cast<uint32_t>(theData.size()));
	}
	static std::string Int(uint32_t theValue)
	{
		// The same four little-endian bytes that IntValue stores, so Int(5) can be compared
		// directly with what Read returns.
		return FileBuilder().U32(theValue).Data();
	}
	// Every file in the temporary folder: a save must leave no temporary file behind.
	std::vector<std::string> FolderFiles() const
	{
		// A directory iterator promises no order, so the tests compare the names themselves only
		// where at most one is expected, and otherwise the count.
		std::vector<std::string> aNames;
		for (const auto& anEntry : std::filesystem::directory_iterator(mTemp.Path()))
			aNames.push_back(anEntry.path().filename().string());
		return aNames;
	}

	TarvonTest::LogCapture mLog;
};

} // namespace

TEST_F(RegEmuTest, OneIntegerValueSavesExactlyAndLoadsBack)
{
	// A missing file is reported, yet it leaves an empty store that can be written to.
	EXPECT_EQ(LoadPath(StorePath()), std::vector<std::string>{
		"RegEmu: Can't read '" + StorePath() + "': File does not exist"});
	EXPECT_TRUE(Write("K", "V", 4, Int(5)));
	// The 40 bytes are 12 of header, 10 for the key (name size 2, "K" with its zero, value count
	// 1), 6 for the value name, and 4 each for type, length and data.
	const uint8_t kExpected[40] = {0x52, 0x45, 0x47, 0x45, 0x4D, 0x55, 0x01, 0x00, 0x01, 0x00,
		0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x4B, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00,
		0x00, 0x56, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00};
	EXPECT_EQ(mTemp.Read("registry.regemu"),
		std::string(reinterpret_cast<const char*>(kExpected), sizeof(kExpected)));
	EXPECT_EQ(FolderFiles(), std::vector<std::string>{"registry.regemu"});

	EXPECT_EQ(LoadPath(StorePath()), std::vector<std::string>{LoadedMessage(1)});
	uint32_t aType = 0;
	EXPECT_EQ(Read("K", "V", &aType), Int(5));
	EXPECT_EQ(aType, 4u);
}

TEST_F(RegEmuTest, UnreadableHeadersGiveAnEmptyStore)
{
	const std::string kInvalid = "RegEmu: Can't read '" + StorePath() + "': Invalid header";
	// An empty file, one that stops a letter short, and a complete header whose letters are in
	// lower case.
	std::vector<std::string> aBadFiles = {"", "REGEM", "regemu" + FileBuilder().U16(1).U32(0).Data()};
	for (size_t i = 0; i < 6; i++)
	{
		// Flipping bit 0x20 changes the case of one letter, so round 0 starts with "rEGEMU". All
		// six letters must be compared, and with case.
		std::string aFile = FileBuilder().Header(1).IntValue("V", 1).Data();
		aFile[i] ^= 0x20;
		aBadFiles.push_back(aFile);
	}
	for (const std::string& aFile : aBadFiles)
	{
		// Start from a store that holds something, to see that the load empties it.
		Load(FileBuilder().Header(1).Key("K", 1).IntValue("V", 9).Data());
		ASSERT_EQ(Read("K", "V"), Int(9));
		EXPECT_EQ(Load(aFile), std::vector<std::string>{kInvalid}) << aFile.size() << " bytes";
		EXPECT_EQ(Read("K", "V"), "<missing>");
	}

	// The next write replaces the bad file by a valid one holding only the new value.
	EXPECT_TRUE(Write("N", "W", 1, "new"));
	// Neither the bad bytes nor the earlier key "K" may show up in the new file.
	EXPECT_EQ(mTemp.Read("registry.regemu"),
		FileBuilder().Header(1).Key("N", 1).Value("W", 1, "new").Data());
	EXPECT_EQ(LoadPath(StorePath()), std::vector<std::string>{LoadedMessage(1)});
}

TEST_F(RegEmuTest, HeaderWithoutKeysLoadsEmpty)
{
	EXPECT_EQ(Load(FileBuilder().Header(0).Data()), std::vector<std::string>{LoadedMessage(0)});
	mLog.Clear();
	EXPECT_EQ(Read("K", "V"), "<missing>");
	// A failed read logs its reason, and a missing key is reported before the value is looked for.
	EXPECT_EQ(Logged(), std::vector<std::string>{"RegEmu: Key 'K' does not exist"});

	// A header cut inside the version or key count ends the load without a message.
	EXPECT_TRUE(Load("REGEMU\x01").empty());
	// The version is whole here, but only two of the four bytes of the key count follow it.
	EXPECT_TRUE(Load(FileBuilder().Raw("REGEMU").U16(1).Raw("\x01\x00").Data()).empty());
}

TEST_F(RegEmuTest, TruncatedFileKeepsWhatWasReadCompletely)
{
	FileBuilder aPrefix;
	// "B" announces three values and the prefix holds two, so at the first cut the loader still
	// expects one more.
	aPrefix.Header(3).Key("A", 1).Value("a", 1, "first").Key("B", 3).IntValue("b1", 1)
		.IntValue("b2", 2);
	FileBuilder aWhole = aPrefix;
	aWhole.Value("b3", 3, "blob").Key("C", 0);
	// Subtracting the 10 bytes of the empty key "C" gives the end of "b3". That value takes 19
	// bytes, so the loop makes 19 cuts, leaving 0 to 18 of them.
	const size_t aThirdEnd = aWhole.Size() - FileBuilder().Key("C", 0).Size();
	// Cut at every byte inside the third value of "B", from its first byte to its last.
	for (size_t aCut = aPrefix.Size(); aCut < aThirdEnd; aCut++)
	{
		// An incomplete load logs no message at all; the "Loaded from" line stands for a file read
		// to its end.
		EXPECT_TRUE(Load(aWhole.Data().substr(0, aCut)).empty()) << "cut at " << aCut;
		EXPECT_EQ(Read("A", "a"), "first");
		EXPECT_EQ(Read("B", "b1"), Int(1));
		EXPECT_EQ(Read("B", "b2"), Int(2));
		EXPECT_EQ(Read("B", "b3"), "<missing>");
		EXPECT_EQ(Read("C", "x"), "<missing>");
	}
	EXPECT_EQ(Load(aWhole.Data()), std::vector<std::string>{LoadedMessage(3)});
	EXPECT_EQ(Read("B", "b3"), "blob");
}

TEST_F(RegEmuTest, VersionIsIgnoredAndRepeatedRecordsReplace)
{
	// Version 7 loads just as version 1 does.
	EXPECT_EQ(Load(FileBuilder().Header(1, 7).Key("K", 1).IntValue("V", 5).Data()),
		std::vector<std::string>{LoadedMessage(1)});
	EXPECT_EQ(Read("K", "V"), Int(5));

	// The second record of "K" replaces the first one's values; a value name repeated within
	// a record keeps its last value.
	FileBuilder aFile;
	// The header announces three records, but the load message below counts two keys because "K"
	// occurs twice.
	aFile.Header(3).Key("K", 2).IntValue("A", 1).IntValue("B", 2).Key("L", 0)
		.Key("K", 2).IntValue("C", 3).IntValue("C", 4);
	EXPECT_EQ(Load(aFile.Data()), std::vector<std::string>{LoadedMessage(2)});
	EXPECT_EQ(Read("K", "A"), "<missing>");
	EXPECT_EQ(Read("K", "B"), "<missing>");
	EXPECT_EQ(Read("K", "C"), Int(4));
}

TEST_F(RegEmuTest, NamesEndAtTheirFirstZeroByte)
{
	// A name field without a zero byte is taken whole; one with an early zero stops there.
	FileBuilder aFile;
	// The explicit length 5 keeps the bytes after the inner zero. The loader must still step over
	// all five, or it would take "cd" for the start of the type.
	aFile.Header(1).U32(3).Raw("Key").U32(1).U32(5).Raw(std::string("ab\0cd", 5)).U32(1).U32(1).Raw("x");
	EXPECT_EQ(Load(aFile.Data()), std::vector<std::string>{LoadedMessage(1)});
	EXPECT_EQ(Read("Key", "ab"), "x");
}

TEST_F(RegEmuTest, DamagedSizesEndTheLoad)
{
	// mTail is put after a sound record for key "A"; mWhat names the case in a failure message.
	struct Case
	{
		const char* mWhat;
		std::string mTail;
	};
	// The value count case has to stay last, because the check after the loop reads "Z" from the
	// store that the last load leaves behind.
	const Case kCases[] = {
		{"key name size 0", FileBuilder().U32(0).Raw("Z").U32(0).Data()},
		{"key name size huge", FileBuilder().U32(0xFFFFFFFF).Raw("Z").Data()},
		{"key name past the end", FileBuilder().U32(40).Raw("Z").Data()},
		{"value name size 0", FileBuilder().Key("Z", 1).U32(0).U32(4).U32(0).Data()},
		{"value name size huge", FileBuilder().Key("Z", 1).U32(0xFFFFFFFF).Raw("v").Data()},
		{"data length huge", FileBuilder().Key("Z", 1).Name("v").U32(3).U32(0xFFFFFFFF).Data()},
		{"data length past the end",
			FileBuilder().Key("Z", 1).Name("v").U32(3).U32(9).Raw("12345678").Data()},
		{"value count huge", FileBuilder().Key("Z", 0xFFFFFFFF).IntValue("v", 1).Data()},
	};
	for (const Case& aCase : kCases)
	{
		// Key count 0xFFFFFFFF: the loop must end at the data's end, not reserve anything.
		FileBuilder aFile;
		// Key "A" is complete before the damage begins, so it has to survive in every case.
		aFile.Header(0xFFFFFFFF).Key("A", 1).IntValue("a", 7).Raw(aCase.mTail);
		EXPECT_TRUE(Load(aFile.Data()).empty()) << aCase.mWhat;
		EXPECT_EQ(Read("A", "a"), Int(7)) << aCase.mWhat;
	}
	// The record read up to the damage keeps the values completed before it.
	EXPECT_EQ(Read("Z", "v"), Int(1));
}

TEST_F(RegEmuTest, ReplacedValueKeepsItsPlace)
{
	// There is no file yet, so this empties the store before the writes.
	LoadPath(StorePath());
	Write("K", "A", 4, Int(1));
	Write("K", "C", 4, Int(3));
	Write("K", "B", 4, Int(2));
	Write("K", "B", 1, "two");
	// Written as A, C, B but saved as A, B, C: values are kept in name order, and replacing "B"
	// changes its type and data without adding a second record.
	EXPECT_EQ(mTemp.Read("registry.regemu"), FileBuilder().Header(1).Key("K", 3)
		.IntValue("A", 1).Value("B", 1, "two").IntValue("C", 3).Data());
	uint32_t aType = 0;
	EXPECT_EQ(Read("K", "B", &aType), "two");
	EXPECT_EQ(aType, 1u);

	// Names order bytewise: upper case before lower case, bytes above 0x7F last.
	Write("K", "a", 3, "");
	// The first byte is 0xC3. Compared as signed chars it would be -61 and sort ahead of "A"
	// instead of last.
	Write("K", "\xC3\xA9", 3, "z");
	Write("K", "Z", 3, "");
	EXPECT_EQ(mTemp.Read("registry.regemu"), FileBuilder().Header(1).Key("K", 6)
		.IntValue("A", 1).Value("B", 1, "two").IntValue("C", 3).Value("Z", 3, "")
		.Value("a", 3, "").Value("\xC3\xA9", 3, "z").Data());
	EXPECT_EQ(FolderFiles(), std::vector<std::string>{"registry.regemu"});
}

TEST_F(RegEmuTest, EraseKeyRemovesOnlyThatKey)
{
	LoadPath(StorePath());
	Write("K", "V", 4, Int(1));
	// The separators have no meaning to the store: these are keys of their own, not children of
	// "K", and so outlive it.
	Write("K\\Sub", "V", 4, Int(2));
	Write("K/Sub", "V", 4, Int(3));
	mLog.Clear();
	EXPECT_TRUE(regemu::RegistryEraseKey("K"));
	EXPECT_EQ(Logged(), std::vector<std::string>{"RegEmu: Erased key 'K'"});
	// '/' is 0x2F and '\' is 0x5C, so "K/Sub" comes first although it was written last.
	EXPECT_EQ(mTemp.Read("registry.regemu"), FileBuilder().Header(2).Key("K/Sub", 1)
		.IntValue("V", 3).Key("K\\Sub", 1).IntValue("V", 2).Data());

	mLog.Clear();
	// Erasing a missing key returns false without logging. The two lines expected below come from
	// the two failed reads.
	EXPECT_FALSE(regemu::RegistryEraseKey("K"));
	EXPECT_EQ(Read("K", "V"), "<missing>");
	EXPECT_EQ(Read("K\\Sub", "W"), "<missing>");
	EXPECT_EQ(Logged(), (std::vector<std::string>{"RegEmu: Key 'K' does not exist",
		"RegEmu: Value 'W' does not exist"}));
	EXPECT_EQ(Read("K\\Sub", "V"), Int(2));
}

TEST_F(RegEmuTest, EraseValueLeavesTheKey)
{
	LoadPath(StorePath());
	Write("K", "V", 4, Int(1));
	mLog.Clear();
	// A missing value and a missing key both give false, with nothing logged.
	EXPECT_FALSE(regemu::RegistryEraseValue("K", "W"));
	EXPECT_FALSE(regemu::RegistryEraseValue("L", "V"));
	EXPECT_TRUE(Logged().empty());
	EXPECT_TRUE(regemu::RegistryEraseValue("K", "V"));
	EXPECT_EQ(Logged(), std::vector<std::string>{"RegEmu: Erased value 'V' from key 'K'"});
	// The key stays with a value count of 0, and the reload below still counts it.
	EXPECT_EQ(mTemp.Read("registry.regemu"), FileBuilder().Header(1).Key("K", 0).Data());
	EXPECT_EQ(LoadPath(StorePath()), std::vector<std::string>{LoadedMessage(1)});
	EXPECT_TRUE(regemu::RegistryEraseKey("K"));
	EXPECT_FALSE(regemu::RegistryEraseValue("K", "V"));
}

TEST_F(RegEmuTest, ReadNeverCopiesBeyondTheCapacity)
{
	LoadPath(StorePath());
	Write("K", "V", 3, "0123456789");
	uint8_t anArea[8] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
	uint32_t aLength = 4;
	uint32_t aType = 77;
	// Ten bytes do not fit into four, so the read is refused as a whole instead of cut short.
	// Length, type and buffer keep what the caller put there; 77 is just a marker.
	EXPECT_FALSE(regemu::RegistryRead("K", "V", &aType, anArea, &aLength));
	EXPECT_EQ(aLength, 4u);
	EXPECT_EQ(aType, 77u);
	for (uint8_t aByte : anArea)
		EXPECT_EQ(aByte, 0xEE);

	uint8_t anExact[10];
	// A capacity equal to the length is enough: all ten bytes are copied and no room for a
	// terminating zero is needed.
	aLength = sizeof(anExact);
	EXPECT_TRUE(regemu::RegistryRead("K", "V", &aType, anExact, &aLength));
	EXPECT_EQ(aType, 3u);
	EXPECT_EQ(aLength, 10u);
	EXPECT_EQ(std::string(reinterpret_cast<const char*>(anExact), 10), "0123456789");
}

TEST_F(RegEmuTest, FailedSavesKeepTheValueInMemory)
{
	const std::string aMissing = mTemp.File("nofolder/registry.regemu");
	LoadPath(aMissing);
	mLog.Clear();
	// True although the save fails, because the value is already in memory, where the read below
	// finds it.
	EXPECT_TRUE(Write("K", "V", 4, Int(5)));
	EXPECT_EQ(Logged(), std::vector<std::string>{
		"RegEmu: Couldn't open '" + aMissing + "' for writing"});
	EXPECT_EQ(Read("K", "V"), Int(5));
	// Saving does not create the missing folder.
	EXPECT_TRUE(FolderFiles().empty());

	// The store's file is a folder: the rename fails and nothing is left behind.
	std::filesystem::create_directories(mTemp.Path() / "registry.regemu" / "inside");
	LoadPath(StorePath());
	mLog.Clear();
	EXPECT_TRUE(Write("K", "V", 4, Int(6)));
	// The caller sees the same message as for a missing folder.
	EXPECT_EQ(Logged(), std::vector<std::string>{
		"RegEmu: Couldn't open '" + StorePath() + "' for writing"});
	EXPECT_EQ(Read("K", "V"), Int(6));
	EXPECT_EQ(FolderFiles(), std::vector<std::string>{"registry.regemu"});

	regemu::SetRegFile("");
	mLog.Clear();
	EXPECT_TRUE(Write("K", "V", 4, Int(7)));
	EXPECT_TRUE(regemu::RegistryEraseKey("K"));
	// Each change attempts its own save, so the complaint comes twice, and the erase is logged
	// before its save.
	EXPECT_EQ(Logged(), (std::vector<std::string>{"RegEmu: Filename not specified, can't save",
		"RegEmu: Erased key 'K'", "RegEmu: Filename not specified, can't save"}));
}

TEST_F(RegEmuTest, EachUnreadableFileIsKeptAsideBeforeTheSaveThatReplacesIt)
{
	FileBuilder aWhole;
	aWhole.Header(2).Key("A", 1).Value("a", 1, "first").Key("B", 1).IntValue("b", 2);
	// mFile is what the store file holds before the load, and mReason is the text that the later
	// log line gives in brackets.
	const struct
	{
		const char* mName;
		std::string mFile;
		const char* mReason;
	} kCases[] = {
		{ "random bytes", "\x93\x11zq\xfe\x02\x00\x7f random", "invalid header" },
		{ "too short for the magic", "REGEM", "invalid header" },
		{ "cut inside the key count", "REGEMU\x01\x00\x02", "damaged" },
		{ "cut inside a value", aWhole.Data().substr(0, aWhole.Size() - 2), "damaged" },
		{ "a name size of 0", FileBuilder().Header(1).U32(0).Data(), "damaged" },
	};
	// One damage after another: each start keeps its own copy, the earlier ones stay.
	unsigned aCopies = 0;
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Load(aCase.mFile);
		// Loading only notes that the file is bad; the move to the copy waits for the first write.
		EXPECT_EQ(mTemp.Read("registry.regemu"), aCase.mFile) << "nothing moves before a save";
		mLog.Clear();
		EXPECT_TRUE(Write("N", "W", 1, "new"));
		// The first copy carries no number, so the names run ".bad", ".bad2", ".bad3". The
		// increment takes effect before std::to_string reads the counter.
		const std::string aCopy = StorePath() + ".bad" + (++aCopies > 1 ? std::to_string(aCopies) : "");
		// One line covers the move, and the save that follows adds none.
		EXPECT_EQ(Logged(), std::vector<std::string>{ "RegEmu: Kept '" + StorePath() +
			"', which could not be read (" + aCase.mReason + "), as '" + aCopy + "'" });
		EXPECT_EQ(mTemp.Read(std::filesystem::path(aCopy).filename().string()), aCase.mFile);
		// The saved store is whole and is not moved again.
		EXPECT_TRUE(Write("N", "X", 1, "more"));
		// With position 0, rfind looks at the start of the text alone, which makes this a test for
		// the prefix.
		EXPECT_EQ(LoadPath(StorePath()).back().rfind("RegEmu: Loaded from", 0), 0u);
		EXPECT_EQ(Read("N", "W"), "new");
	}
	// One copy for each of the five cases and the store itself make six files.
	EXPECT_EQ(FolderFiles().size(), std::size(kCases) + 1);
	for (unsigned i = 1; i <= std::size(kCases); i++)
		EXPECT_EQ(mTemp.Read("registry.regemu.bad" + (i > 1 ? std::to_string(i) : "")), kCases[i - 1].mFile);

	// A file that loads whole is replaced with no copy.
	Load(aWhole.Data());
	mLog.Clear();
	EXPECT_TRUE(Write("N", "W", 1, "new"));
	EXPECT_TRUE(Logged().empty());
	EXPECT_EQ(FolderFiles().size(), std::size(kCases) + 1);
}

TEST_F(RegEmuTest, AnUnreadableFileThatCannotBeKeptIsNotSavedOver)
{
	const std::string kDamaged = "not a settings file";
	// A folder with something in it takes the name of the copy, so the damaged file cannot be
	// moved there.
	std::filesystem::create_directories(mTemp.Path() / "registry.regemu.bad" / "inside");
	Load(kDamaged);
	mLog.Clear();
	// Four changes follow, but the failure to keep the file is logged just once. After it the
	// saves are skipped silently, while the changes still apply in memory.
	EXPECT_TRUE(Write("K", "V", 4, Int(5)));
	EXPECT_TRUE(Write("K", "V", 4, Int(6)));
	EXPECT_TRUE(regemu::RegistryEraseKey("K"));
	EXPECT_TRUE(Write("K", "V", 4, Int(7)));
	const std::vector<std::string> aLines = Logged();
	ASSERT_EQ(aLines.size(), 2u);
	// Compared up to the opening bracket only, as the text after it is not fixed by this test.
	EXPECT_EQ(aLines[0].rfind("RegEmu: Couldn't keep '" + StorePath() + "', which could not be read (invalid header), as '" +
		StorePath() + ".bad' (", 0), 0u) << aLines[0];
	EXPECT_EQ(aLines[1], "RegEmu: Erased key 'K'");
	EXPECT_EQ(mTemp.Read("registry.regemu"), kDamaged);
	EXPECT_EQ(Read("K", "V"), Int(7)) << "the store keeps its values in memory";

	// Loading it again in the same start neither moves nor writes it.
	Load(kDamaged);
	mLog.Clear();
	// The refusal to save holds for this path even after the reload, and it is not logged again.
	EXPECT_TRUE(Write("K", "V", 4, Int(8)));
	EXPECT_TRUE(Logged().empty());
	EXPECT_EQ(mTemp.Read("registry.regemu"), kDamaged);
}
