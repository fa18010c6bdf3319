// The whole-file reads from the disk and through the package layer: a file within, at and above
// the caller's cap, a missing file, a folder, and a name matched without regard to case. Files are
// made in a temporary folder; the package layer reads them as loose files.
#include "framework/WholeFile.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using Vorla::WholeFileResult;

using WholeFileTest = TarvonTest::TempDirTest;

std::vector<uint8_t> Bytes(const std::string& theText)
{
	return std::vector<uint8_t>(theText.begin(), theText.end());
}

TEST_F(WholeFileTest, BothReadsHoldTheCallersCap)
{
	struct Case
	{
		const char* mName;
		size_t mSize;
		size_t mCap;
		WholeFileResult mResult;
	};
	const Case kCases[] = {
		{ "under the cap", 10, 11, Vorla::WHOLE_FILE_READ },
		{ "at the cap", 11, 11, Vorla::WHOLE_FILE_READ },
		{ "one byte over the cap", 12, 11, Vorla::WHOLE_FILE_TOO_LARGE },
		{ "empty", 0, 0, Vorla::WHOLE_FILE_READ },
		{ "no cap", 70000, Vorla::kAnyFileSize, Vorla::WHOLE_FILE_READ },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		std::string aText;
		for (size_t i = 0; i < aCase.mSize; i++)
			aText += static_cast<char>('a' + i % 26);
		mTemp.Write("file.bin", aText);
		const std::vector<uint8_t> anExpected = aCase.mResult == Vorla::WHOLE_FILE_READ ? Bytes(aText) : Bytes("");
		std::vector<uint8_t> aDisk = Bytes("left over");
		EXPECT_EQ(Vorla::ReadWholeDiskFile(mTemp.File("file.bin"), aCase.mCap, &aDisk), aCase.mResult);
		EXPECT_EQ(aDisk, anExpected);
		std::vector<uint8_t> aPak = Bytes("left over");
		EXPECT_EQ(Vorla::ReadWholePakFile(mTemp.File("file.bin"), aCase.mCap, &aPak), aCase.mResult);
		EXPECT_EQ(aPak, anExpected);
	}
}

TEST_F(WholeFileTest, AFileThatCannotBeReadWholeLeavesNoBytes)
{
	std::filesystem::create_directories(mTemp.Path() / "folder");
	std::vector<uint8_t> aBytes = Bytes("left over");
	EXPECT_EQ(Vorla::ReadWholeDiskFile(mTemp.File("missing.bin"), 100, &aBytes), Vorla::WHOLE_FILE_NOT_FOUND);
	EXPECT_TRUE(aBytes.empty());
	aBytes = Bytes("left over");
	EXPECT_EQ(Vorla::ReadWholePakFile(mTemp.File("missing.bin"), 100, &aBytes), Vorla::WHOLE_FILE_NOT_FOUND);
	EXPECT_TRUE(aBytes.empty());
	aBytes = Bytes("left over");
	EXPECT_EQ(Vorla::ReadWholeDiskFile(mTemp.File("folder"), Vorla::kAnyFileSize, &aBytes), Vorla::WHOLE_FILE_FAILED);
	EXPECT_TRUE(aBytes.empty());
}

TEST_F(WholeFileTest, TheDiskReadFindsANameWrittenInAnotherCase)
{
	mTemp.Write("data/widths.txt", "12 34");
	std::vector<uint8_t> aBytes;
	EXPECT_EQ(Vorla::ReadWholeDiskFile(mTemp.File("DATA/Widths.TXT"), 100, &aBytes), Vorla::WHOLE_FILE_READ);
	EXPECT_EQ(aBytes, Bytes("12 34"));
}

} // namespace
