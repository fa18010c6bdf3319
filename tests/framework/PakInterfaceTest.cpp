// The data package and file layer: lookup keys, packages made by PakWriter read back,
// damaged packages, the stdio-like reads of an entry and the order of the override folder,
// the package and loose files. Packages and files are made in a temporary resource folder.
#include "framework/Common.h"
#include "framework/PakInterface.h"
#include "framework/PakWriter.h"
#include "framework/platform/SafeFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/FileContents.h"

#include <cstring>
#include <filesystem>

namespace
{

// Every test gets a fresh PakInterface with the temporary folder as the resource folder.
class PakInterfaceTest : public TarvonTest::TempDirTest
{
protected:
	// The resource folder is global state, not a part of mPak, so it has to be set before a test
	// resolves names and is reset in TearDown to keep it from reaching the next test.
	void SetUp() override
	{
		mFolder = mTemp.Path().string() + "/";
		Vorla::SetResourceFolder(mFolder);
	}
	void TearDown() override { Vorla::SetResourceFolder(""); }

	// Writes a package of (name, data) pairs with PakWriter; returns its rooted path.
	std::string WritePak(const std::string& theName,
		const std::vector<std::pair<std::string, std::string>>& theEntries)
	{
		// The checks in this helper are EXPECT and not ASSERT, because ASSERT returns without a
		// value and cannot be used in a function that returns a string.
		Vorla::PakWriter aWriter;
		for (const auto& [aName, aData] : theEntries)
			EXPECT_TRUE(aWriter.AddFile(aName, aData));
		std::string aPath = mTemp.File(theName);
		EXPECT_TRUE(aWriter.Write(aPath));
		return aPath;
	}

	// The whole content of an entry or file, read with FRead.
	std::string ReadAll(const char* theName)
	{
		PFILE* aFile = mPak.FOpen(theName, "rb");
		// The marker tells a name that could not be opened from an empty file, which gives an
		// empty string.
		if (aFile == nullptr)
			return "<null>";
		std::string aText;
		char aBuffer[64];
		int aCount;
		// Content longer than the 64-byte buffer arrives in several pieces, and the loop ends at
		// the first read that gives 0.
		while ((aCount = mPak.FRead(aBuffer, 1, sizeof(aBuffer), aFile)) > 0)
			aText.append(aBuffer, static_cast<size_t>(aCount));
		mPak.FClose(aFile);
		return aText;
	}

	// This ends with a slash, so a rooted name is formed by simply appending a relative one.
	std::string mFolder;
	PakInterface mPak;
};

// ---- Lookup keys ----

TEST_F(PakInterfaceTest, NormalizePakPathGivesOneKeyPerFile)
{
	struct Case
	{
		std::string mName;
		std::string mKey;
	};
	// A key is upper case with forward slashes and is relative to the resource folder if the name
	// lies inside it. A ".." takes away the part before it, as in "images/sub/../foo.png"; with
	// nothing before it, it stays, as in "../x.png". "D:..\g.bin" has no slash after the colon, so
	// it is relative to the drive and keeps its ".." too.
	const Case kCases[] = {
		{"images\\Foo.png", "IMAGES/FOO.PNG"},
		{"./IMAGES/foo.PNG", "IMAGES/FOO.PNG"},
		{"images/sub/../foo.png", "IMAGES/FOO.PNG"},
		{"images//foo.png", "IMAGES/FOO.PNG"},
		{"../x.png", "../X.PNG"},
		{"", ""},
		{mFolder + "images/a.png", "IMAGES/A.PNG"},
		{mTemp.Path().string() + "\\images\\a.png", "IMAGES/A.PNG"},
		{"/elsewhere/sub/x.png", "/ELSEWHERE/SUB/X.PNG"},
		// A folder whose name only begins like the resource folder's is elsewhere.
		{mTemp.Path().string() + "x/a.png", Vorla::Upper(mTemp.Path().string() + "x/a.png")},
		// A drive letter and its colon are a root name: ".." right after its root goes.
		{"D:\\..\\g.bin", "D:/G.BIN"},
		{"d:/G.bin", "D:/G.BIN"},
		{"c:\\a\\.\\b\\..\\x.png", "C:/A/X.PNG"},
		{"D:..\\g.bin", "D:../G.BIN"},
		{"D:", "D:"},
		{"D:.", "D:"},
	};
	for (const Case& aCase : kCases)
		EXPECT_EQ(PakInterface::NormalizePakPath(aCase.mName), aCase.mKey) << aCase.mName;
}

TEST_F(PakInterfaceTest, NormalizePakPathWithFolderWithoutTrailingSeparator)
{
	// Set without its last slash, the folder must still be removed together with the separator, or
	// the key would be "/MAIN.PAK". With no folder set, a rooted name stays whole.
	Vorla::SetResourceFolder(mTemp.Path().string());
	EXPECT_EQ(PakInterface::NormalizePakPath(mFolder + "main.pak"), "MAIN.PAK");
	Vorla::SetResourceFolder("");
	EXPECT_EQ(PakInterface::NormalizePakPath("/a/b.png"), "/A/B.PNG");
}

// ---- Packages ----

// Entries are found by key, so a drive-rooted entry opens under every spelling of its key and
// never under the bare name; a name that repeats a key in another spelling overwrites it.
TEST_F(PakInterfaceTest, EntriesOpenUnderEverySpellingOfTheirKey)
{
	// "./q/../DUP.bin" reduces to the key DUP.BIN, the same as "dup.bin", so the later data is
	// what remains.
	ASSERT_TRUE(mPak.AddPakFile(WritePak("keys.pak",
		{{"D:\\..\\g.bin", "drive"}, {"dup.bin", "early"}, {"./q/../DUP.bin", "late"}})));
	struct Case
	{
		const char* mName;
		const char* mContent;
	};
	const Case kCases[] = {
		{"d:/G.bin", "drive"},
		{"D:\\g.BIN", "drive"},
		{"g.bin", "<null>"},
		{"dup.bin", "late"},
	};
	for (const Case& aCase : kCases)
		EXPECT_EQ(ReadAll(aCase.mName), aCase.mContent) << aCase.mName;
}


TEST_F(PakInterfaceTest, WrittenPackagesReadBackAndLastDefinitionWins)
{
	std::string aFirst = WritePak("one.pak", {{"images/a.png", "first a"}, {"data\\b.txt", "hello"},
		{"dup.txt", "early"}, {"empty.txt", ""}, {"DUP.TXT", "late"}});
	std::string aSecond = WritePak("two.pak", {{"IMAGES/A.PNG", "second a"}});

	ASSERT_TRUE(mPak.AddPakFile(aFirst));
	EXPECT_EQ(ReadAll("images/a.png"), "first a");
	EXPECT_EQ(ReadAll("data/b.txt"), "hello");
	EXPECT_EQ(ReadAll("Data\\B.txt"), "hello");
	EXPECT_EQ(ReadAll("dup.txt"), "late");
	EXPECT_EQ(ReadAll("empty.txt"), "");
	EXPECT_EQ(ReadAll("missing.txt"), "<null>");

	// The second package replaces the one key both of them have; the entries it does not repeat
	// still come from the first.
	ASSERT_TRUE(mPak.AddPakFile(aSecond));
	EXPECT_EQ(ReadAll("images/a.png"), "second a");
	EXPECT_EQ(ReadAll("data/b.txt"), "hello");
	EXPECT_EQ(mPak.mPakFiles.size(), 2u);

	// Each package is an entry of its own, holding its whole (descrambled) file.
	ASSERT_EQ(mPak.mRecords.count("ONE.PAK"), 1u);
	// The count is asserted before this because operator[] would insert an empty record for a
	// missing key instead of failing.
	const PakRecord& aSelf = mPak.mRecords["ONE.PAK"];
	EXPECT_EQ(aSelf.mStartPos, 0);
	// Scrambling does not change the length, so the descrambled package is as long as the file on
	// disk.
	EXPECT_EQ(aSelf.mSize, static_cast<int32_t>(std::filesystem::file_size(aFirst)));
	const PakRecord& anEntry = mPak.mRecords["DATA/B.TXT"];
	EXPECT_EQ(anEntry.mFileName, "DATA/B.TXT");
	// PakWriter stores no modification time, so an entry reads back with 0.
	EXPECT_EQ(anEntry.mFileTime, 0);
	EXPECT_EQ(anEntry.mSize, 5);
}

// A package dropped again takes only its own entries: the last one added from its path goes,
// and a name it overrode is the earlier package's again.
TEST_F(PakInterfaceTest, ARemovedPackageLeavesTheOthersAsTheyWereAdded)
{
	const std::string aFirst = WritePak("one.pak", {{"a.txt", "first a"}, {"one.txt", "one"}});
	const std::string aSecond = WritePak("two.pak", {{"a.txt", "second a"}, {"two.txt", "two"}});
	ASSERT_TRUE(mPak.AddPakFile(aFirst));
	ASSERT_TRUE(mPak.AddPakFile(aSecond));
	// The first package is now present twice, below and above the second, and a.txt comes from the
	// upper copy until that copy is removed.
	ASSERT_TRUE(mPak.AddPakFile(aFirst));

	ASSERT_TRUE(mPak.RemovePakFile(aFirst));
	// The upper copy of the first package is gone, so the second package is on top again for
	// a.txt, while one.txt is still served by the copy added first.
	EXPECT_EQ(ReadAll("a.txt"), "second a");
	EXPECT_EQ(ReadAll("one.txt"), "one");
	ASSERT_TRUE(mPak.RemovePakFile(aSecond));
	EXPECT_EQ(ReadAll("a.txt"), "first a");
	EXPECT_EQ(ReadAll("two.txt"), "<null>");
	EXPECT_EQ(mPak.mPakFiles.size(), 1u);
	// A path with no package left under it gives false and changes nothing: the first package can
	// still be removed afterwards.
	EXPECT_FALSE(mPak.RemovePakFile(aSecond));
	ASSERT_TRUE(mPak.RemovePakFile(aFirst));
	EXPECT_EQ(ReadAll("one.txt"), "<null>");
	// The entries that packages make for themselves must go as well, not just those of their
	// files.
	EXPECT_TRUE(mPak.mRecords.empty());
}

// Checks the raw file on disk: the magic is stored low byte first and is readable after the XOR,
// and the data is scrambled along with the header.
TEST_F(PakInterfaceTest, PackageFileIsScrambled)
{
	std::string aPath = WritePak("main.pak", {{"a.txt", "abc"}});
	std::string aRaw = mTemp.Read("main.pak");
	ASSERT_GE(aRaw.size(), 4u);
	EXPECT_NE(aRaw.substr(0, 4), std::string("\xC0\x4A\xC0\xBA", 4));
	EXPECT_EQ(static_cast<uint8_t>(aRaw[0]) ^ kPakScrambleKey, 0xC0);
	EXPECT_EQ(aRaw.find("abc"), std::string::npos);
	EXPECT_TRUE(mPak.AddPakFile(aPath));
}

// Whole words and every length of tail, at an offset that leaves the words unaligned: each byte
// is XORed with the key alone, and a second pass restores it.
TEST(PakScrambleTest, EveryByteOfAnyLengthIsXoredWithTheKey)
{
	// Lengths up to 19 cover no bytes at all, tails without a whole word, and whole words followed
	// by a tail, such as two 8-byte words and 3 bytes.
	for (size_t aSize = 0; aSize <= 19; aSize++)
	{
		SCOPED_TRACE(aSize);
		// The buffer has one byte more than is scrambled. Starting at the second byte makes the
		// address odd, and the first byte shows whether anything before the start was touched.
		std::vector<uint8_t> aBuffer(aSize + 1);
		// The factor 37 is odd, so the byte values differ from each other and a byte written to
		// the wrong place is noticed.
		for (size_t i = 0; i < aBuffer.size(); i++)
			aBuffer[i] = static_cast<uint8_t>(i * 37 + 5);
		const std::vector<uint8_t> anOriginal = aBuffer;
		PakScramble(aBuffer.data() + 1, aSize);
		EXPECT_EQ(aBuffer[0], anOriginal[0]);
		for (size_t i = 1; i < aBuffer.size(); i++)
			EXPECT_EQ(aBuffer[i], anOriginal[i] ^ kPakScrambleKey) << i;
		PakScramble(aBuffer.data() + 1, aSize);
		EXPECT_EQ(aBuffer, anOriginal);
	}
}

// Descrambles a written package, lets theEdit change it and writes it back scrambled.
template <typename Edit>
void EditPak(const std::string& thePath, Edit theEdit)
{
	std::vector<uint8_t> aBytes;
	ASSERT_TRUE(TarvonTest::ReadWholeFile(thePath, &aBytes));
	// XOR with the same key is its own inverse, so this loop descrambles and the identical one
	// below scrambles again. The edit may change the length, as the key does not depend on the
	// position.
	for (uint8_t& aByte : aBytes)
		aByte ^= kPakScrambleKey;
	theEdit(aBytes);
	for (uint8_t& aByte : aBytes)
		aByte ^= kPakScrambleKey;
	ASSERT_TRUE(Vorla::SafeWriteFile(thePath, aBytes.data(), aBytes.size()));
}

// Overwrites four bytes, low byte first, so 0xBAC04AC1 becomes C1 4A C0 BA. The buffer must
// already reach to theOffset + 3, as it is not enlarged.
void PutLE32(std::vector<uint8_t>& theBytes, size_t theOffset, uint32_t theValue)
{
	for (int i = 0; i < 4; i++)
		theBytes[theOffset + i] = static_cast<uint8_t>(theValue >> (8 * i));
}

TEST_F(PakInterfaceTest, WrongMagicOrVersionAddsNoEntries)
{
	struct Case
	{
		size_t mOffset;
		uint32_t mValue;
	};
	// Offset 0 is the magic, first with a single bit changed and then zeroed; offset 4 is the
	// version. Each case must refuse the package as a whole.
	const Case kCases[] = {{0, 0xBAC04AC1}, {0, 0}, {4, 1}};
	for (const Case& aCase : kCases)
	{
		// A new interface for each case keeps the list of damaged packages at exactly one path.
		PakInterface aPak;
		std::string aPath = WritePak("bad.pak", {{"a.txt", "abc"}});
		EditPak(aPath, [&](std::vector<uint8_t>& theBytes) { PutLE32(theBytes, aCase.mOffset, aCase.mValue); });
		EXPECT_FALSE(aPak.AddPakFile(aPath));
		EXPECT_EQ(aPak.mRecords.count("A.TXT"), 0u);
		EXPECT_EQ(aPak.mDamagedPakFiles, std::vector<std::string> {aPath});
	}
}

TEST_F(PakInterfaceTest, UnreadablePackagesGiveFalse)
{
	// A missing package is not a damaged one; a whole one is not either.
	EXPECT_FALSE(mPak.AddPakFile(mTemp.File("none.pak")));
	EXPECT_TRUE(mPak.AddPakFile(WritePak("whole.pak", {{"w.txt", "w"}})));
	EXPECT_EQ(mPak.DamagedPakNote(), "");
	// One byte is less than the magic needs, and the empty file after it has nothing to read at
	// all; neither may be taken for a package.
	mTemp.Write("short.pak", "\x37");
	EXPECT_FALSE(mPak.AddPakFile(mTemp.File("short.pak")));
	mTemp.Write("empty.pak", "");
	EXPECT_FALSE(mPak.AddPakFile(mTemp.File("empty.pak")));
	EXPECT_TRUE(mPak.mRecords.count("A.TXT") == 0);
}

// Offsets in a package of entries "a.txt", "b.txt", "c.txt" (5-byte names).
constexpr size_t kRecordSize = 1 + 1 + 5 + 4 + 8;
// Gives where the size of a record stands. The records follow 8 bytes of magic and version, and
// the size comes after two single bytes and the 5-byte name: for record 1 that is 8 + 19 + 7 = 34.
// It holds just for names of 5 bytes.
constexpr size_t SizeFieldOf(size_t theRecord)
{
	return 8 + theRecord * kRecordSize + 1 + 1 + 5;
}

TEST_F(PakInterfaceTest, EntriesOutsideThePackageAreLeftOut)
{
	// mEdit is a plain function pointer, so the edits are lambdas without captures and find their
	// offsets through SizeFieldOf.
	struct Case
	{
		const char* mWhat;
		std::vector<std::pair<std::string, std::string>> mEntries;
		// Applied to the descrambled bytes.
		void (*mEdit)(std::vector<uint8_t>&);
		std::vector<std::string> mKept;
		std::vector<std::string> mDropped;
	};
	// Data follows in the order of the records, so the start of an entry depends on the sizes
	// before it. A bad size in b.txt therefore costs c.txt as well, while a.txt, which comes
	// earlier, survives. With 0x7FFFFFFF the sum of start and size no longer fits into 32 bits, so
	// a range check has to cope with that.
	const Case kCases[] = {
		{"negative size", {{"a.txt", "aaa"}, {"b.txt", "bbb"}, {"c.txt", "ccc"}},
			[](std::vector<uint8_t>& b) { PutLE32(b, SizeFieldOf(1), 0xFFFFFFFF); }, {"a.txt"},
			{"b.txt", "c.txt"}},
		{"most negative size", {{"a.txt", "aaa"}, {"b.txt", "bbb"}},
			[](std::vector<uint8_t>& b) { PutLE32(b, SizeFieldOf(1), 0x80000000); }, {"a.txt"},
			{"b.txt"}},
		{"data past the end", {{"a.txt", "aaa"}, {"b.txt", "bbb"}, {"c.txt", "ccc"}},
			[](std::vector<uint8_t>& b) { PutLE32(b, SizeFieldOf(1), 1000); }, {"a.txt"},
			{"b.txt", "c.txt"}},
		{"huge size", {{"a.txt", "aaa"}, {"b.txt", "bbb"}},
			[](std::vector<uint8_t>& b) { PutLE32(b, SizeFieldOf(1), 0x7FFFFFFF); }, {"a.txt"},
			{"b.txt"}},
		{"file cut in the data", {{"a.txt", "aaa"}, {"b.txt", "bbb"}},
			[](std::vector<uint8_t>& b) { b.resize(b.size() - 1); }, {"a.txt"}, {"b.txt"}},
		// With the directory cut, the data area is empty: only empty entries can still read.
		{"directory cut inside a record", {{"a.txt", ""}, {"b.txt", "bbb"}},
			[](std::vector<uint8_t>& b) { b.resize(SizeFieldOf(1) + 2); }, {"a.txt"}, {"b.txt"}},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mWhat);
		PakInterface aPak;
		std::string aPath = WritePak("damaged.pak", aCase.mEntries);
		EditPak(aPath, aCase.mEdit);
		TarvonTest::LogCapture aLog;
		// A package with a sound header is still accepted when entries are left out, unlike one
		// with a wrong magic or version.
		EXPECT_TRUE(aPak.AddPakFile(aPath));
		// The loss is logged once for the package, even where two entries were dropped.
		EXPECT_EQ(aLog.Entries().size(), 1u);
		// The errors of the files it lost name it as damaged.
		EXPECT_NE(aPak.DamagedPakNote().find("'" + aPath + "'"), std::string::npos) << aPak.DamagedPakNote();
		for (const std::string& aName : aCase.mKept)
		{
			PFILE* aFile = aPak.FOpen(aName.c_str(), "rb");
			ASSERT_NE(aFile, nullptr) << aName;
			// A null mStdioFile shows that the data comes from the package and not from a loose
			// file of that name.
			EXPECT_EQ(aFile->mStdioFile, nullptr);
			std::string anExpected;
			for (const auto& [aEntryName, aData] : aCase.mEntries)
				if (aEntryName == aName)
					anExpected = aData;
			char aBuffer[16];
			int aCount = aPak.FRead(aBuffer, 1, sizeof(aBuffer), aFile);
			EXPECT_EQ(std::string(aBuffer, static_cast<size_t>(aCount)), anExpected);
			aPak.FClose(aFile);
		}
		for (const std::string& aName : aCase.mDropped)
			EXPECT_EQ(aPak.mRecords.count(PakInterface::NormalizePakPath(aName)), 0u) << aName;
	}
}

TEST_F(PakInterfaceTest, DirectoryWithoutEndRecordEndsAtEndOfFile)
{
	std::string aPath = WritePak("noend.pak", {{"a.txt", ""}});
	// The only entry is empty, so no data follows the directory and the last byte of the file is
	// the end record itself. Without it the end of the file closes the directory.
	EditPak(aPath, [](std::vector<uint8_t>& theBytes) { theBytes.pop_back(); });
	EXPECT_TRUE(mPak.AddPakFile(aPath));
	EXPECT_EQ(ReadAll("a.txt"), "");
}

// ---- Reads of an entry ----

class PakEntryTest : public PakInterfaceTest
{
protected:
	void SetUp() override
	{
		// The base version has to run first, as it sets the resource folder that names are
		// resolved against.
		PakInterfaceTest::SetUp();
		ASSERT_TRUE(mPak.AddPakFile(WritePak("main.pak", {{"crlf.txt", std::string("a\r\nb")},
			{"empty.txt", ""}, {"lines.txt", "one\ntwo\r\n\r\nthree"}})));
	}
	PFILE* Open(const char* theName)
	{
		PFILE* aFile = mPak.FOpen(theName, "rb");
		EXPECT_NE(aFile, nullptr);
		EXPECT_EQ(aFile->mStdioFile, nullptr);
		return aFile;
	}
};

TEST_F(PakEntryTest, GetCSkipsCarriageReturns)
{
	PFILE* aFile = Open("crlf.txt");
	EXPECT_EQ(mPak.FGetC(aFile), 'a');
	EXPECT_EQ(mPak.FGetC(aFile), '\n');
	EXPECT_EQ(mPak.FGetC(aFile), 'b');
	EXPECT_EQ(mPak.FGetC(aFile), -1);
	EXPECT_NE(mPak.FEof(aFile), 0);
	// The position counts the raw bytes, so it is 4 although FGetC handed out three characters.
	EXPECT_EQ(mPak.FTell(aFile), 4);
	mPak.FClose(aFile);
}

TEST_F(PakEntryTest, GetSReadsLinesWithoutCarriageReturns)
{
	PFILE* aFile = Open("crlf.txt");
	char aBuffer[32];
	ASSERT_EQ(mPak.FGetS(aBuffer, sizeof(aBuffer), aFile), aBuffer);
	EXPECT_STREQ(aBuffer, "a\n");
	ASSERT_EQ(mPak.FGetS(aBuffer, sizeof(aBuffer), aFile), aBuffer);
	EXPECT_STREQ(aBuffer, "b");
	EXPECT_EQ(mPak.FGetS(aBuffer, sizeof(aBuffer), aFile), nullptr);
	mPak.FClose(aFile);

	aFile = Open("lines.txt");
	// The size includes the closing zero, so 3 leaves room for two characters and the rest of the
	// line comes with the next call.
	ASSERT_NE(mPak.FGetS(aBuffer, 3, aFile), nullptr);
	EXPECT_STREQ(aBuffer, "on");
	ASSERT_NE(mPak.FGetS(aBuffer, 3, aFile), nullptr);
	EXPECT_STREQ(aBuffer, "e\n");
	ASSERT_NE(mPak.FGetS(aBuffer, 32, aFile), nullptr);
	EXPECT_STREQ(aBuffer, "two\n");
	ASSERT_NE(mPak.FGetS(aBuffer, 32, aFile), nullptr);
	EXPECT_STREQ(aBuffer, "\n");
	strcpy(aBuffer, "xyz");
	// With room for the zero alone, the call succeeds with an empty string and takes nothing from
	// the entry. Sizes of 0 and below give null and leave the buffer as it was. The read of
	// "three" at the end shows that none of these calls moved the position.
	EXPECT_EQ(mPak.FGetS(aBuffer, 1, aFile), aBuffer);
	EXPECT_STREQ(aBuffer, "");
	strcpy(aBuffer, "xyz");
	EXPECT_EQ(mPak.FGetS(aBuffer, 0, aFile), nullptr);
	EXPECT_EQ(mPak.FGetS(aBuffer, -4, aFile), nullptr);
	EXPECT_STREQ(aBuffer, "xyz");
	ASSERT_NE(mPak.FGetS(aBuffer, 32, aFile), nullptr);
	EXPECT_STREQ(aBuffer, "three");
	mPak.FClose(aFile);
}

TEST_F(PakEntryTest, ReadCopiesBytesAndCountsWholeItems)
{
	PFILE* aFile = Open("crlf.txt");
	char aBuffer[8] = {};
	// FRead is a plain copy and keeps the carriage return, which FGetC and FGetS leave out.
	EXPECT_EQ(mPak.FRead(aBuffer, 1, 4, aFile), 4);
	EXPECT_EQ(std::string(aBuffer, 4), std::string("a\r\nb"));
	EXPECT_EQ(mPak.FRead(aBuffer, 1, 4, aFile), 0);

	mPak.FSeek(aFile, 0, SEEK_SET);
	// Four bytes hold one whole item of 3, so the count is 1, but the odd byte is read too and the
	// position goes to the end.
	EXPECT_EQ(mPak.FRead(aBuffer, 3, 2, aFile), 1);
	EXPECT_EQ(mPak.FTell(aFile), 4);

	mPak.FSeek(aFile, 0, SEEK_SET);
	EXPECT_EQ(mPak.FRead(aBuffer, 0, 4, aFile), 0);
	EXPECT_EQ(mPak.FRead(aBuffer, 1, 0, aFile), 0);
	EXPECT_EQ(mPak.FRead(aBuffer, -1, 4, aFile), 0);
	EXPECT_EQ(mPak.FRead(aBuffer, 1, -4, aFile), 0);
	// The product 65536 x 65536 is 2 to the power of 32, which becomes 0 in 32 bits. The entry's
	// four bytes are less than one item, so the count is 0, and the small buffer relies on the
	// copy being limited to what is left.
	EXPECT_EQ(mPak.FRead(aBuffer, 65536, 65536, aFile), 0);
	EXPECT_EQ(mPak.FTell(aFile), 4);
	mPak.FClose(aFile);
}

TEST_F(PakEntryTest, EmptyEntryIsAtItsEndAtOnce)
{
	PFILE* aFile = Open("empty.txt");
	char aBuffer[8];
	// An entry is at its end as soon as the position reaches its size; no failed read is needed
	// first, as it would be with a stdio file.
	EXPECT_NE(mPak.FEof(aFile), 0);
	EXPECT_EQ(mPak.FGetC(aFile), -1);
	EXPECT_EQ(mPak.FGetS(aBuffer, sizeof(aBuffer), aFile), nullptr);
	EXPECT_EQ(mPak.FRead(aBuffer, 1, 8, aFile), 0);
	mPak.FClose(aFile);
}

TEST_F(PakEntryTest, SeekClampsToTheEntry)
{
	struct Case
	{
		long mStart;
		long mOffset;
		int mOrigin;
		long mPosition;
	};
	// The entry is 4 bytes long and every target is held between 0 and 4: 2 - 9 gives 0, and 4 + 1
	// gives 4. An unknown origin such as 7 leaves the position alone. The largest offsets would
	// overflow a 32-bit sum, and still have to end at 4.
	const Case kCases[] = {
		{0, -5, SEEK_SET, 0}, {0, 2, SEEK_SET, 2}, {0, 100, SEEK_SET, 4}, {0, 0, SEEK_END, 4},
		{0, -1, SEEK_END, 3}, {0, 1, SEEK_END, 4}, {2, 1, SEEK_CUR, 3}, {2, -9, SEEK_CUR, 0},
		{2, 5, 7, 2}, {0, 0x7FFFFFFFL, SEEK_END, 4}, {3, 0x7FFFFFFFL, SEEK_CUR, 4},
	};
	PFILE* aFile = Open("crlf.txt");
	for (const Case& aCase : kCases)
	{
		mPak.FSeek(aFile, aCase.mStart, SEEK_SET);
		// A seek that had to be limited reports success as well, so callers learn the real
		// position from FTell.
		EXPECT_EQ(mPak.FSeek(aFile, aCase.mOffset, aCase.mOrigin), 0);
		EXPECT_EQ(mPak.FTell(aFile), aCase.mPosition) << aCase.mStart << " " << aCase.mOffset;
	}
	mPak.FClose(aFile);
}

TEST_F(PakEntryTest, UnGetCStepsBackWithoutStoring)
{
	PFILE* aFile = Open("crlf.txt");
	// At the start there is nothing to step back over, so the position stays 0, but the character
	// is returned as if it had been taken.
	EXPECT_EQ(mPak.UnGetC('z', aFile), 'z');
	EXPECT_EQ(mPak.FTell(aFile), 0);
	EXPECT_EQ(mPak.FGetC(aFile), 'a');
	EXPECT_EQ(mPak.UnGetC('z', aFile), 'z');
	// The next read gives the entry's own 'a' and not the 'z' that was put back.
	EXPECT_EQ(mPak.FGetC(aFile), 'a');
	mPak.FClose(aFile);
}

// ---- Where a name is opened from ----

TEST_F(PakInterfaceTest, OverrideFolderComesBeforeThePackage)
{
	std::string aPakPath =
		WritePak("main.pak", {{"images/a.png", "pak a"}, {"images/b.png", "pak b"}});
	mTemp.Write("resources/images/a.png", "mod a");
	mTemp.Write("images/a.png", "loose a");
	mTemp.Write("images/c.png", "loose c");
	ASSERT_TRUE(mPak.AddPakFile(aPakPath));

	// The override folder already exists here, but it is left out until RefreshModResourceDir has
	// looked for it.
	EXPECT_EQ(ReadAll("images/a.png"), "pak a");
	mPak.RefreshModResourceDir();
	ASSERT_TRUE(mPak.mHasModResourceDir);
	EXPECT_EQ(ReadAll("images/a.png"), "mod a");
	// A name missing from the override folder falls through to the package, and one missing there
	// too, such as c.png, to the loose file.
	EXPECT_EQ(ReadAll("images/b.png"), "pak b");
	EXPECT_EQ(ReadAll("images/c.png"), "loose c");
	// A rooted name skips the override folder and finds the entry by its relative key.
	EXPECT_EQ(ReadAll((mFolder + "images/a.png").c_str()), "pak a");

	// Neither the case of the mode nor a text or binary letter matters: all of these read from the
	// package.
	for (const char* aMode : {"r", "RB", "rT", "Rt"})
	{
		PFILE* aFile = mPak.FOpen("images/b.png", aMode);
		ASSERT_NE(aFile, nullptr) << aMode;
		EXPECT_EQ(aFile->mStdioFile, nullptr) << aMode;
		mPak.FClose(aFile);
	}
}

TEST_F(PakInterfaceTest, RefreshModResourceDirNeedsAFolder)
{
	mPak.RefreshModResourceDir();
	EXPECT_FALSE(mPak.mHasModResourceDir);
	// A plain file of that name is not enough. It has to be removed further down before a folder
	// can be created in its place.
	mTemp.Write("resources", "a file, not a folder");
	mPak.RefreshModResourceDir();
	EXPECT_FALSE(mPak.mHasModResourceDir);
	std::filesystem::remove(mTemp.Path() / "resources");
	std::filesystem::create_directory(mTemp.Path() / "resources");
	mPak.RefreshModResourceDir();
	EXPECT_TRUE(mPak.mHasModResourceDir);
	Vorla::SetResourceFolder("");
	// The flag is worked out anew at each call, so it falls back to false when the resource folder
	// is no longer set.
	mPak.RefreshModResourceDir();
	EXPECT_FALSE(mPak.mHasModResourceDir);
}

TEST_F(PakInterfaceTest, WriteModesOpenTheLooseFile)
{
	ASSERT_TRUE(mPak.AddPakFile(WritePak("main.pak", {{"out.txt", "pak"}})));
	std::filesystem::create_directory(mTemp.Path() / "resources");
	mPak.RefreshModResourceDir();

	// A package entry cannot be written, so a write mode goes past both the package and the
	// override folder to the loose file in the resource folder.
	PFILE* aFile = mPak.FOpen("out.txt", "wb");
	ASSERT_NE(aFile, nullptr);
	ASSERT_NE(aFile->mStdioFile, nullptr);
	fputs("written", aFile->mStdioFile);
	mPak.FClose(aFile);
	EXPECT_EQ(mTemp.Read("out.txt"), "written");
	EXPECT_FALSE(std::filesystem::exists(mTemp.Path() / "resources" / "out.txt"));
	// Reading still gives the package's text, because the package comes before the loose file that
	// was just written.
	EXPECT_EQ(ReadAll("out.txt"), "pak");
}

TEST_F(PakInterfaceTest, NamesClimbingOutOfTheFolderAreRefused)
{
	TarvonTest::TempDir anOutside;
	// This is where "../x-climb" would end up, next to the temporary folder, so a write that
	// slipped through would leave a file there.
	std::filesystem::path aTarget = mTemp.Path().parent_path() / "x-climb";
	// The names climb directly, after first entering a folder, with a backslash, or as a bare
	// "..". Reading, writing and appending must all refuse them.
	for (const char* aName : {"../../x", "../x-climb", "a/../../x-climb", "..\\x-climb", ".."})
	{
		for (const char* aMode : {"rb", "wb", "a"})
			EXPECT_EQ(mPak.FOpen(aName, aMode), nullptr) << aName << " " << aMode;
	}
	EXPECT_FALSE(std::filesystem::exists(aTarget));

	// A rooted name is the program's own and opens as given.
	std::string aRooted = anOutside.File("own.txt");
	PFILE* aFile = mPak.FOpen(aRooted.c_str(), "wb");
	ASSERT_NE(aFile, nullptr);
	mPak.FClose(aFile);
	EXPECT_TRUE(std::filesystem::exists(aRooted));
}

TEST_F(PakInterfaceTest, RelativeResourceFolderAboveTheWorkingFolder)
{
	WritePak("main.pak", {{"a.txt", "in pak"}});
	mTemp.Write("loose.txt", "loose");
	std::filesystem::create_directory(mTemp.Path() / "run");
	std::filesystem::path anOldDir = std::filesystem::current_path();
	std::filesystem::current_path(mTemp.Path() / "run");
	// The resource folder itself may lie above the working folder: the ban on climbing applies to
	// the requested name, not to this prefix.
	Vorla::SetResourceFolder("../");

	// This is an EXPECT because a failing ASSERT would leave the test before the working folder is
	// restored. For the same reason the texts are read first and compared after the restore.
	EXPECT_TRUE(mPak.AddPakFile(Vorla::GetResourcePath("main.pak")));
	std::string aPakText = ReadAll("a.txt");
	std::string aLooseText = ReadAll("loose.txt");
	std::filesystem::current_path(anOldDir);
	EXPECT_EQ(aPakText, "in pak");
	EXPECT_EQ(aLooseText, "loose");
}

TEST_F(PakInterfaceTest, RealFilesPassThroughUnchanged)
{
	mTemp.Write("loose.txt", "a\r\nb");
	PFILE* aFile = mPak.FOpen("loose.txt", "rb");
	ASSERT_NE(aFile, nullptr);
	EXPECT_EQ(aFile->mRecord, nullptr);
	EXPECT_EQ(mPak.FGetC(aFile), 'a');
	// Loose files get the behaviour of stdio, so the carriage return that an entry would skip is
	// handed out here and also stays in the line read by FGetS below.
	EXPECT_EQ(mPak.FGetC(aFile), '\r');
	// Unlike with an entry, the character put back is really stored, and the next read returns it
	// in place of the '\r' from the file.
	EXPECT_EQ(mPak.UnGetC('Q', aFile), 'Q');
	EXPECT_EQ(mPak.FGetC(aFile), 'Q');
	EXPECT_EQ(mPak.FSeek(aFile, 0, SEEK_END), 0);
	EXPECT_EQ(mPak.FTell(aFile), 4);
	EXPECT_EQ(mPak.FGetC(aFile), -1);
	EXPECT_NE(mPak.FEof(aFile), 0);
	// The seek also clears the end-of-file state that the failed read had set, so the line can be
	// read again from the start.
	mPak.FSeek(aFile, 0, SEEK_SET);
	char aBuffer[8];
	ASSERT_NE(mPak.FGetS(aBuffer, sizeof(aBuffer), aFile), nullptr);
	EXPECT_STREQ(aBuffer, "a\r\n");
	EXPECT_EQ(mPak.FRead(aBuffer, 1, 8, aFile), 1);
	EXPECT_EQ(mPak.FClose(aFile), 0);
	EXPECT_EQ(mPak.FOpen("nothing.txt", "rb"), nullptr);
}

// Uses no fixture and creates nothing itself, so the global object must exist already, and no
// override folder has been looked for yet.
TEST(PakGlobalTest, GlobalObjectExistsBeforeMain)
{
	ASSERT_NE(gPakInterface, nullptr);
	EXPECT_FALSE(gPakInterface->mHasModResourceDir);
}

// The length of a name has to fit into one byte of its record, so 255 characters are the most that
// can be stored. A refused name leaves an error text but no entry, and the writer can still be
// used.
TEST(PakWriterTest, RefusesNamesTooLong)
{
	Vorla::PakWriter aWriter;
	EXPECT_FALSE(aWriter.AddFile(std::string(256, 'n'), "x"));
	EXPECT_FALSE(aWriter.GetErrorText().empty());
	EXPECT_TRUE(aWriter.AddFile(std::string(255, 'n'), "x"));
	EXPECT_EQ(aWriter.GetEntryCount(), 1u);
}

} // namespace
