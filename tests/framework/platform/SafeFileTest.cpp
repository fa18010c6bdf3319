// The crash-safe write: replacement, and a failed rename that leaves everything as it was; and
// the move of a file aside, over an older copy.
#include "framework/platform/SafeFile.h"
#include "tests/support/TempDir.h"

#include <filesystem>

namespace
{

using SafeFileTest = TarvonTest::TempDirTest;

size_t FileCount(const std::filesystem::path& theFolder)
{
	size_t aCount = 0;
	for ([[maybe_unused]] const auto& anEntry : std::filesystem::recursive_directory_iterator(theFolder))
		++aCount;
	return aCount;
}

TEST_F(SafeFileTest, ReplacesTargetAndLeavesNoTemporary)
{
	mTemp.Write("a.txt", "old contents");
	ASSERT_TRUE(Vorla::SafeWriteFile(mTemp.File("a.txt"), std::string("new")));
	EXPECT_EQ(mTemp.Read("a.txt"), "new");
	EXPECT_EQ(FileCount(mTemp.Path()), 1u);
}

TEST_F(SafeFileTest, FailedRenameKeepsTargetAndCleansUp)
{
	// A non-empty folder cannot be replaced by a file.
	mTemp.Write("target/inside.txt", "keep");
	EXPECT_FALSE(Vorla::SafeWriteFile(mTemp.File("target"), std::string("new")));
	EXPECT_TRUE(std::filesystem::is_directory(mTemp.Path() / "target"));
	EXPECT_EQ(mTemp.Read("target/inside.txt"), "keep");
	EXPECT_EQ(FileCount(mTemp.Path()), 2u);
}

TEST_F(SafeFileTest, MissingFolderFails)
{
	EXPECT_FALSE(Vorla::SafeWriteFile(mTemp.File("no/such/file"), std::string("x")));
}

TEST_F(SafeFileTest, AMoveAsideReplacesAnOlderCopyAndNeedsItsFile)
{
	mTemp.Write("a.dat", "first");
	ASSERT_TRUE(Vorla::MoveFileOver(mTemp.File("a.dat"), mTemp.File("a.dat.bad")));
	mTemp.Write("a.dat", "second");
	ASSERT_TRUE(Vorla::MoveFileOver(mTemp.File("a.dat"), mTemp.File("a.dat.bad")));
	EXPECT_EQ(mTemp.Read("a.dat.bad"), "second");
	EXPECT_EQ(FileCount(mTemp.Path()), 1u);

	EXPECT_FALSE(Vorla::MoveFileOver(mTemp.File("a.dat"), mTemp.File("a.dat.bad")));
	EXPECT_EQ(mTemp.Read("a.dat.bad"), "second");
	// A non-empty folder in the copy's place is not replaced.
	mTemp.Write("b.dat", "keep");
	mTemp.Write("b.dat.bad/inside", "x");
	EXPECT_FALSE(Vorla::MoveFileOver(mTemp.File("b.dat"), mTemp.File("b.dat.bad")));
	EXPECT_EQ(mTemp.Read("b.dat"), "keep");
}

} // namespace
