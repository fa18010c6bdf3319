// The crash-safe write: replacement, and a failed rename that leaves everything as it was; the
// move of a file aside to a numbered copy that replaces none; and the files a start leaves alone.
#include "framework/platform/SafeFile.h"

#include "framework/Common.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <iterator>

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

TEST_F(SafeFileTest, EachMoveAsideTakesTheFirstFreeCopyNameAndReplacesNothing)
{
	const std::string aFile = mTemp.File("a.dat");
	const char* const kContents[] = { "first", "second", "third" };
	const char* const kCopies[] = { "a.dat.bad", "a.dat.bad2", "a.dat.bad3" };
	for (size_t i = 0; i < std::size(kContents); i++)
	{
		SCOPED_TRACE(kCopies[i]);
		mTemp.Write("a.dat", kContents[i]);
		std::string aCopy;
		std::string anError;
		ASSERT_TRUE(Vorla::KeepFileAside(aFile, &aCopy, &anError)) << anError;
		EXPECT_EQ(aCopy, mTemp.File(kCopies[i]));
		EXPECT_FALSE(std::filesystem::exists(aFile));
	}
	for (size_t i = 0; i < std::size(kContents); i++)
		EXPECT_EQ(mTemp.Read(kCopies[i]), kContents[i]);
	EXPECT_EQ(FileCount(mTemp.Path()), 3u);

	// A copy removed frees its name for the next one; the later copies stay.
	std::filesystem::remove(mTemp.File("a.dat.bad"));
	mTemp.Write("a.dat", "fourth");
	std::string aCopy;
	std::string anError;
	ASSERT_TRUE(Vorla::KeepFileAside(aFile, &aCopy, &anError));
	EXPECT_EQ(aCopy, mTemp.File("a.dat.bad"));
	EXPECT_EQ(mTemp.Read("a.dat.bad2"), "second");

	// No file, nothing moved.
	EXPECT_FALSE(Vorla::KeepFileAside(aFile, &aCopy, &anError));
	EXPECT_EQ(mTemp.Read("a.dat.bad"), "fourth");
}

TEST_F(SafeFileTest, AMoveAsideThatCannotBeMadeLeavesTheFileAsItWas)
{
	// A folder in the first copy's place is no earlier copy: the move fails instead of passing it.
	mTemp.Write("b.dat", "keep");
	mTemp.Write("b.dat.bad/inside", "x");
	std::string aCopy;
	std::string anError;
	EXPECT_FALSE(Vorla::KeepFileAside(mTemp.File("b.dat"), &aCopy, &anError));
	EXPECT_EQ(aCopy, mTemp.File("b.dat.bad"));
	EXPECT_FALSE(anError.empty());
	EXPECT_EQ(mTemp.Read("b.dat"), "keep");
	EXPECT_EQ(mTemp.Read("b.dat.bad/inside"), "x");

	// Every copy name taken.
	mTemp.Write("c.dat", "keep");
	for (unsigned aNumber = 1; aNumber <= 999; aNumber++)
		mTemp.Write(Vorla::KeptCopyName("c.dat", aNumber), "old");
	EXPECT_FALSE(Vorla::KeepFileAside(mTemp.File("c.dat"), &aCopy, &anError));
	EXPECT_EQ(anError, "every copy name is taken");
	EXPECT_EQ(mTemp.Read("c.dat"), "keep");
	EXPECT_EQ(mTemp.Read("c.dat.bad999"), "old");
}

TEST_F(SafeFileTest, AFileLeftAloneIsNotWrittenUntilTheNextStart)
{
	mTemp.Write("d.dat", "damaged");
	Vorla::LeaveFileAlone(mTemp.File("d.dat"));
	EXPECT_TRUE(Vorla::IsFileLeftAlone(mTemp.File("d.dat")));
	EXPECT_FALSE(Vorla::SafeWriteFile(mTemp.File("d.dat"), std::string("new")));
	EXPECT_EQ(mTemp.Read("d.dat"), "damaged");
	EXPECT_EQ(FileCount(mTemp.Path()), 1u);
	// Other files are written as ever.
	EXPECT_TRUE(Vorla::SafeWriteFile(mTemp.File("e.dat"), std::string("new")));

	// A new start (the per-user folder set again) writes it.
	const std::string aFolder = Vorla::GetAppDataFolder();
	Vorla::SetAppDataFolder(aFolder);
	EXPECT_FALSE(Vorla::IsFileLeftAlone(mTemp.File("d.dat")));
	EXPECT_TRUE(Vorla::SafeWriteFile(mTemp.File("d.dat"), std::string("new")));
	EXPECT_EQ(mTemp.Read("d.dat"), "new");
}

} // namespace
