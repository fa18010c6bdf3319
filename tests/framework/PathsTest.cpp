// Tests of the path helpers (generic form, joins, lexical operations), the file-system calls
// and the case-tolerant opening and folder change.
#include "framework/Common.h"
#include "framework/fcaseopen.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace PathsTestFile
{
using namespace Vorla;

// Runs a test with the current folder set to a temporary one, restoring it afterwards.
class PathsCwdTest : public TarvonTest::TempDirTest
{
protected:
	// The current folder belongs to the whole process, so the old one must be saved before the
	// change. Relative names in the tests then land in the temporary folder.
	void SetUp() override
	{
		mOldDir = std::filesystem::current_path();
		std::filesystem::current_path(mTemp.Path());
	}

	// Runs before the fixture's members are destroyed, so the process has already left the
	// temporary folder by then. Without it, later tests would resolve relative paths from the
	// wrong place.
	void TearDown() override
	{
		std::filesystem::current_path(mOldDir);
	}

	// Reads a whole open file and closes it; "<null>" for no file.
	static std::string ReadAndClose(FILE* theFile)
	{
		// Turning a failed open into text lets one EXPECT_EQ cover both success and failure.
		if (theFile == nullptr)
			return "<null>";
		std::string aText;
		char aBuffer[256];
		size_t aCount;
		// A count of zero ends the loop at the end of the file and also on a read error, so an
		// error shows up as shortened text.
		while ((aCount = fread(aBuffer, 1, sizeof(aBuffer), theFile)) > 0)
			aText.append(aBuffer, aCount);
		fclose(theFile);
		return aText;
	}

	std::filesystem::path mOldDir;
};

// Only the separators are tidied: "a//b" loses its doubled slash, while a final slash and the "."
// and ".." parts stay. Resolving those is left to RemoveTrailingSlash and GetPathFrom.
TEST(PathsTest, PathToU8WritesGenericForm)
{
	EXPECT_EQ(PathToU8("/"), "/");
	EXPECT_EQ(PathToU8("a//b"), "a/b");
	EXPECT_EQ(PathToU8("a/b/"), "a/b/");
	EXPECT_EQ(PathToU8("/x/./../y"), "/x/./../y");
	EXPECT_EQ(PathToU8(""), "");
}

// With true the result ends in a slash, so a file name can be appended directly; a name without a
// folder still gives "", not "/". With false the slash is dropped, except for the root, which
// would otherwise become empty.
TEST(PathsTest, GetFileDir)
{
	EXPECT_EQ(GetFileDir("a/b/c.png", true), "a/b/");
	EXPECT_EQ(GetFileDir("c.png", true), "");
	EXPECT_EQ(GetFileDir("a\\b\\", false), "a/b");
	EXPECT_EQ(GetFileDir("/x", false), "/");
	EXPECT_EQ(GetFileDir("/", false), "/");
}

// With true only the last extension goes, so "file.tar.gz" becomes "file.tar". A leading dot
// starts a name, not an extension, and ".profile" stays whole. Text ending in a separator has no
// file name.
TEST(PathsTest, GetFileName)
{
	EXPECT_EQ(GetFileName("dir/file.tar.gz", true), "file.tar");
	EXPECT_EQ(GetFileName("dir/file.tar.gz", false), "file.tar.gz");
	EXPECT_EQ(GetFileName("dir/.profile", true), ".profile");
	EXPECT_EQ(GetFileName("dir/", false), "");
	EXPECT_EQ(GetFileName("/", false), "");
	EXPECT_EQ(GetFileName("D:\\x\\y.txt", false), "y.txt");
	EXPECT_EQ(GetFileName("noext", true), "noext");
}

// The work is done on the text alone, without looking at the disk. In "a/./b/../c/" the "."
// disappears and "b/.." cancels out, giving "a/c/"; a final slash is kept. Backslashes count as
// separators, which also suits registry key names.
TEST(PathsTest, RemoveTrailingSlashNormalises)
{
	EXPECT_EQ(RemoveTrailingSlash("a/./b/../c/"), "a/c/");
	EXPECT_EQ(RemoveTrailingSlash("a/.."), ".");
	// A leading ".." has nothing before it to cancel and must stay, whereas "/../a" becomes "/a"
	// because the root has no parent.
	EXPECT_EQ(RemoveTrailingSlash("../x"), "../x");
	EXPECT_EQ(RemoveTrailingSlash("SOFTWARE\\Tarvon\\\\Key"), "SOFTWARE/Tarvon/Key");
	EXPECT_EQ(RemoveTrailingSlash("/../a"), "/a");
	EXPECT_EQ(RemoveTrailingSlash(""), "");
}

// The second argument is the base folder. A relative path is appended to it and then normalised; a
// rooted one, with either kind of slash, ignores it. A base that already ends in a slash gets no
// second one.
TEST(PathsTest, GetPathFromJoinsAndNormalises)
{
	EXPECT_EQ(GetPathFrom("x/../y", "/base"), "/base/y");
	EXPECT_EQ(GetPathFrom("/z/./w", "/anything"), "/z/w");
	EXPECT_EQ(GetPathFrom("\\z\\.\\w", "/anything"), "/z/w");
	EXPECT_EQ(GetPathFrom("img.png", "fonts/"), "fonts/img.png");
}

// A drive letter does not make a path rooted here; only a leading slash or backslash does.
TEST(PathsTest, IsPathRootedUsesPosixRoots)
{
	EXPECT_TRUE(IsPathRooted("/x"));
	EXPECT_TRUE(IsPathRooted("\\x"));
	EXPECT_FALSE(IsPathRooted("D:foo"));
	EXPECT_FALSE(IsPathRooted("x/y"));
	EXPECT_FALSE(IsPathRooted(""));
}

// Both folders are global settings that outlive the test. The data folder is given with a final
// slash and the resource folder without one, to show that the join adds a slash only where it is
// missing.
TEST(PathsTest, FolderJoins)
{
	SetAppDataFolder("/home/u/.local/share/o/a/");
	EXPECT_EQ(GetAppDataFolder(), "/home/u/.local/share/o/a/");
	EXPECT_EQ(GetAppDataPath("registry.regemu"), "/home/u/.local/share/o/a/registry.regemu");
	EXPECT_EQ(GetAppDataPath("userdata/user1.dat"), "/home/u/.local/share/o/a/userdata/user1.dat");
	EXPECT_EQ(GetAppDataPath(""), "/home/u/.local/share/o/a/");

	SetResourceFolder("/opt/game");
	EXPECT_EQ(GetResourceFolder(), "/opt/game");
	EXPECT_EQ(GetResourcePath("main.pak"), "/opt/game/main.pak");
	// A rooted name replaces the resource folder instead of being appended to it.
	EXPECT_EQ(GetResourcePath("/abs/file"), "/abs/file");

	// Before start-up the folders are empty and joins are relative.
	SetResourceFolder("");
	// Clearing both folders also keeps these paths from leaking into later tests.
	SetAppDataFolder("");
	EXPECT_EQ(GetResourceFolder(), "");
	EXPECT_EQ(GetResourcePath("main.pak"), "main.pak");
	EXPECT_EQ(GetAppDataPath("x"), "x");
}

TEST_F(PathsCwdTest, CurrentFolderPaths)
{
	// The expected text comes from the system, not from mTemp, because the reported current folder
	// has symbolic links resolved and could differ from the path used to enter it.
	const std::string aCwd = PathToU8(std::filesystem::current_path());
	EXPECT_EQ(GetCurDir(), aCwd);
	EXPECT_EQ(GetFullPath("a/../b.txt"), aCwd + "/b.txt");
	// An empty base stands for the current folder, so the result is still absolute.
	EXPECT_EQ(GetPathFrom("c", ""), aCwd + "/c");
}

TEST_F(PathsCwdTest, MkDirFileExistsAndDeltree)
{
	// Missing parents are created along the way, so one call makes all three levels.
	MkDir("one/two/three");
	EXPECT_TRUE(FileExists("one/two/three"));
	MkDir("one/two/three"); // an existing folder is no error
	mTemp.Write("one/two/file.txt", "x");
	MkDir("one/two/file.txt/sub"); // a file in the way is swallowed
	EXPECT_TRUE(FileExists("one/two/file.txt"));
	EXPECT_TRUE(FileExists("one"));
	EXPECT_FALSE(FileExists("missing"));
	EXPECT_FALSE(FileExists(""));

	// The result tells whether something was removed: true for the filled folder, false once it is
	// gone. A single file is accepted as well.
	EXPECT_TRUE(Deltree("one"));
	EXPECT_FALSE(FileExists("one"));
	EXPECT_FALSE(Deltree("one"));
	mTemp.Write("single.txt", "x");
	EXPECT_TRUE(Deltree("single.txt"));
	EXPECT_FALSE(FileExists("single.txt"));

	EXPECT_FALSE(AllowAllAccess("."));
}

// Each part of the path is matched without regard to letter case, and backslashes work as
// separators. A null name or mode gives a null file, as does a name that matches nothing when
// reading.
TEST_F(PathsCwdTest, FcaseopenMatchesLetterCase)
{
	mTemp.Write("data/a.txt", "lower");
	EXPECT_EQ(ReadAndClose(fcaseopen("data/a.txt", "rb")), "lower");
	EXPECT_EQ(ReadAndClose(fcaseopen("DATA/A.TXT", "rb")), "lower");
	EXPECT_EQ(ReadAndClose(fcaseopen("data\\a.txt", "rb")), "lower");
	EXPECT_EQ(ReadAndClose(fcaseopen((mTemp.Path().string() + "/Data/A.txt").c_str(), "rb")),
		"lower");
	EXPECT_EQ(ReadAndClose(fcaseopen("data/b.txt", "rb")), "<null>");
	EXPECT_EQ(ReadAndClose(fcaseopen("nodir/a.txt", "rb")), "<null>");
	EXPECT_EQ(ReadAndClose(fcaseopen("data/a.txt", nullptr)), "<null>");
	EXPECT_EQ(ReadAndClose(fcaseopen(nullptr, "rb")), "<null>");
}

// Needs a file system that tells letter case apart, since "Mix" and "mix" must be two folders. The
// three different contents show which file was opened.
TEST_F(PathsCwdTest, FcaseopenPrefersExactThenSortedMatch)
{
	mTemp.Write("Mix/b.txt", "upper");
	mTemp.Write("mix/b.txt", "lower");
	mTemp.Write("mix/B.txt", "lower-B");
	// 'MIX' matches both folders; "Mix" sorts first.
	EXPECT_EQ(ReadAndClose(fcaseopen("MIX/b.txt", "rb")), "upper");
	// Inside 'mix' the exact name wins over the other spelling.
	EXPECT_EQ(ReadAndClose(fcaseopen("mix/B.txt", "rb")), "lower-B");
	// The first folder match is kept; inside 'Mix' the only match of 'B.TXT' is 'b.txt'.
	EXPECT_EQ(ReadAndClose(fcaseopen("mIx/B.TXT", "rb")), "upper");
	EXPECT_EQ(ReadAndClose(fcaseopen("mix/b.TXT", "rb")), "lower-B"); // 'B.txt' < 'b.txt'
}

// When writing, the folder must still match, so "save" finds "Save", but an unmatched last name is
// used as given and creates the file.
TEST_F(PathsCwdTest, FcaseopenWriteKeepsUnmatchedName)
{
	mTemp.Write("Save/old.dat", "old");
	FILE* aFile = fcaseopen("save/New.dat", "wb");
	ASSERT_NE(aFile, nullptr);
	fputs("new", aFile);
	fclose(aFile);
	EXPECT_EQ(mTemp.Read("Save/New.dat"), "new");

	// An existing file is matched first, so "SAVE/OLD.DAT" overwrites "Save/old.dat" and adds no
	// second spelling. Closing before the read matters, as the text may still be buffered.
	aFile = fcaseopen("SAVE/OLD.DAT", "wb");
	ASSERT_NE(aFile, nullptr);
	fputs("rewritten", aFile);
	fclose(aFile);
	EXPECT_EQ(mTemp.Read("Save/old.dat"), "rewritten");

	// A missing folder ends the search; nothing is created.
	EXPECT_EQ(fcaseopen("nofolder/x.dat", "wb"), nullptr);
	EXPECT_FALSE(std::filesystem::exists(mTemp.Path() / "nofolder"));
}

// Both folders hold an "a.txt" with different contents, so a join that lost its folder would read
// "top". An empty or null folder means the current one.
TEST_F(PathsCwdTest, FcaseopenatJoinsFolder)
{
	mTemp.Write("data/a.txt", "in-data");
	mTemp.Write("a.txt", "top");
	EXPECT_EQ(ReadAndClose(fcaseopenat("data", "a.txt", "rb")), "in-data");
	EXPECT_EQ(ReadAndClose(fcaseopenat("data/", "a.txt", "rb")), "in-data");
	EXPECT_EQ(ReadAndClose(fcaseopenat("data\\", "a.txt", "rb")), "in-data");
	EXPECT_EQ(ReadAndClose(fcaseopenat("", "a.txt", "rb")), "top");
	EXPECT_EQ(ReadAndClose(fcaseopenat(nullptr, "a.txt", "rb")), "top");
	EXPECT_EQ(ReadAndClose(fcaseopenat("data", "a.txt", nullptr)), "<null>");
}

TEST_F(PathsCwdTest, CasechdirMatchesLetterCase)
{
	mTemp.Write("Level/Sub/marker.txt", "m");
	// Saved before the change, because the result of GetCurDir moves with casechdir.
	const std::string aStart = GetCurDir();
	EXPECT_EQ(casechdir("level\\SUB"), 0);
	EXPECT_EQ(GetCurDir(), aStart + "/Level/Sub");
	EXPECT_TRUE(FileExists("marker.txt"));
	EXPECT_EQ(casechdir("missing"), -1);
	// This name exists but is a file, so it fails like a missing one. None of the failed calls
	// moves the current folder, as the last check shows.
	EXPECT_EQ(casechdir("marker.txt"), -1);
	EXPECT_EQ(casechdir(nullptr), -1);
	EXPECT_EQ(GetCurDir(), aStart + "/Level/Sub");
}

} // namespace PathsTestFile
