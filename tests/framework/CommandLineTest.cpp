// The command line: cutting the arguments into (name, value) pairs, the framework's options and
// their numbers, the rejection of unknown options, and the product layer's printing options,
// which end the process (death tests).
#include "framework/Common.h"
#include "framework/VorlaApp.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/ButtonlessApp.h"
#include "tests/support/FileContents.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

// Keeps an argument list alive for SetArgs; the first entry is the program.
class Args
{
public:
	explicit Args(std::vector<std::string> theArgs)
	{
		mStorage.push_back("tarvon");
		for (std::string& anArg : theArgs)
			mStorage.push_back(std::move(anArg));
		// The pointers are taken in a second loop, once mStorage has stopped growing. Growth moves
		// the strings, and a short string keeps its characters inside itself, so earlier pointers
		// would be left dangling.
		for (std::string& anArg : mStorage)
			mPointers.push_back(anArg.data());
	}
	int Count() const { return static_cast<int>(mPointers.size()); }
	char** Data() { return mPointers.data(); }

private:
	std::vector<std::string> mStorage;
	// These point into mStorage of this object, so a copied Args would still point at the strings
	// of the original.
	std::vector<char*> mPointers;
};

TEST(CommandLineParamTest, OnlyTheSixFolderAndDemoOptionsTakeTheNextArgument)
{
	for (const char* aName : { "-play", "-playnum", "-record", "-recnum", "-resdir", "-savedir" })
		EXPECT_TRUE(Vorla::VorlaAppBase::ParamTakesValue(aName)) << aName;
	// The match is exact: a capital letter, a missing dash or a trailing space makes a different
	// name.
	for (const char* aName : { "-version", "-screensaver", "-Play", "play", "-play ", "", "-foo" })
		EXPECT_FALSE(Vorla::VorlaAppBase::ParamTakesValue(aName)) << aName;
}

// Writes down every pair instead of handling it.
class PairApp : public TestApp
{
public:
	std::vector<std::pair<std::string, std::string>> mPairs;
	// The base version is not called, so names it would refuse, such as "-foo", are recorded and
	// the process goes on.
	void HandleCmdLineParam(std::string_view theName, std::string_view theValue) override
	{
		// The views are copied into strings, so the pairs outlast the argument list.
		mPairs.emplace_back(theName, theValue);
	}
};

using PairList = std::vector<std::pair<std::string, std::string>>;

class CommandLineTest : public AppTest
{
protected:
	// The old folder is saved before the body changes it. The working folder belongs to the whole
	// process, so the destructor must put it back for the tests that follow.
	CommandLineTest() : mOldDir(std::filesystem::current_path())
	{
		// Playback and recording without a file name look in the working folder.
		std::filesystem::create_directories(mTemp.Path() / "work");
		std::filesystem::current_path(mTemp.Path() / "work");
		mTemp.Write("work/vorlaapp-20260101-120000.dmo", "");
		mTemp.Write("work/vorlaapp-20260102-120000.dmo", "");
	}
	~CommandLineTest() override { std::filesystem::current_path(mOldDir); }

	std::filesystem::path mOldDir;
};

TEST_F(CommandLineTest, ArgumentsAreCutIntoNamesAndValues)
{
	struct Row
	{
		std::vector<std::string> mArgs;
		PairList mPairs;
	};
	// An argument is cut at its first "=", so "-a=b=c" gives "b=c". Without "=", an option that
	// takes a value uses the next argument whole, even "a=b" or an empty one, unless that starts
	// with a dash. So "-playnum -1" is two pairs, while "-playnum=-1" keeps its -1.
	const Row kRows[] = {
		{ { "-play=x.dmo" }, { { "-play", "x.dmo" } } },
		{ { "-screensaver=1" }, { { "-screensaver", "1" } } },
		{ { "-play", "-record" }, { { "-play", "" }, { "-record", "" } } },
		{ { "-play", "a.dmo", "-recnum", "3" }, { { "-play", "a.dmo" }, { "-recnum", "3" } } },
		{ { "-playnum", "-1" }, { { "-playnum", "" }, { "-1", "" } } },
		{ { "-playnum=-1" }, { { "-playnum", "-1" } } },
		{ { "-resdir" }, { { "-resdir", "" } } },
		{ { "-resdir", "a=b" }, { { "-resdir", "a=b" } } },
		{ { "-foo=bar" }, { { "-foo", "bar" } } },
		{ { "-a=b=c" }, { { "-a", "b=c" } } },
		{ { "=x" }, { { "", "x" } } },
		{ { "-version", "x" }, { { "-version", "" }, { "x", "" } } },
		{ { "-savedir", "" }, { { "-savedir", "" } } },
		{ { "" }, { { "", "" } } },
		{ { "-Play", "x" }, { { "-Play", "" }, { "x", "" } } },
		{ {}, {} },
	};
	for (const Row& aRow : kRows)
	{
		PairApp anApp;
		Args anArgs(aRow.mArgs);
		anApp.SetArgs(anArgs.Count(), anArgs.Data());
		anApp.DoParseCmdLine();
		EXPECT_EQ(anApp.mPairs, aRow.mPairs) << "first argument: " << (aRow.mArgs.empty() ? "none" : aRow.mArgs[0]);
	}

	PairApp aNoArgs;
	// A count of 3 with a null array must be treated as no arguments and not be followed.
	aNoArgs.SetArgs(3, nullptr);
	aNoArgs.DoParseCmdLine();
	EXPECT_TRUE(aNoArgs.mPairs.empty());
}

TEST_F(CommandLineTest, OptionsSetTheirMembersAndTheLastDemoOptionDecides)
{
	struct Row
	{
		std::vector<std::string> mArgs;
		bool mPlaying;
		bool mRecording;
		// An empty optional leaves mDemoFileName unchecked, because without a given name its
		// contents are not part of this test.
		std::optional<std::string> mFileName; // checked when the file was named
		bool mFileNameSet;
		// The option counts from 1 and this index from 0, so "-playnum=3" gives 2.
		uint64_t mPlayIndex;
		int mKeepCount;
	};
	// Numbers are read from their leading digits, so "2x" is 2 and gives index 1. Text with a sign
	// or space before the digits, values below 1 and values above 2147483647 give index 0. For
	// "-recnum" a missing, zero or negative count becomes 5. A later "-play", "-record" or
	// "-playnum" drops a file name given before it.
	const Row kRows[] = {
		{ { "-play=x.dmo" }, true, false, "x.dmo", true, 0, 0 },
		{ { "-play", "x.dmo" }, true, false, "x.dmo", true, 0, 0 },
		{ { "-play" }, true, false, std::nullopt, false, 0, 0 },
		{ { "-play", "-record" }, false, true, std::nullopt, false, 0, 0 },
		{ { "-record=r.dmo", "-play" }, true, false, std::nullopt, false, 0, 0 },
		{ { "-record", "r.dmo" }, false, true, "r.dmo", true, 0, 0 },
		{ { "-playnum=-1" }, true, false, std::nullopt, false, 0, 0 },
		{ { "-playnum", "2x" }, true, false, std::nullopt, false, 1, 0 },
		{ { "-playnum=1" }, true, false, std::nullopt, false, 0, 0 },
		{ { "-playnum=3" }, true, false, std::nullopt, false, 2, 0 },
		{ { "-playnum=0" }, true, false, std::nullopt, false, 0, 0 },
		{ { "-playnum=+2" }, true, false, std::nullopt, false, 0, 0 },
		{ { "-playnum= 2" }, true, false, std::nullopt, false, 0, 0 },
		{ { "-playnum=x" }, true, false, std::nullopt, false, 0, 0 },
		{ { "-playnum=2147483647" }, true, false, std::nullopt, false, 2147483646, 0 },
		{ { "-playnum=2147483648" }, true, false, std::nullopt, false, 0, 0 },
		{ { "-playnum=99999999999999999999" }, true, false, std::nullopt, false, 0, 0 },
		{ { "-play=x.dmo", "-playnum=4" }, true, false, std::nullopt, false, 3, 0 },
		{ { "-recnum" }, false, true, std::nullopt, false, 0, 5 },
		{ { "-recnum=0" }, false, true, std::nullopt, false, 0, 5 },
		{ { "-recnum=-4" }, false, true, std::nullopt, false, 0, 5 },
		{ { "-recnum", "3" }, false, true, std::nullopt, false, 0, 3 },
		{ { "-recnum=7z" }, false, true, std::nullopt, false, 0, 7 },
		{ { "-recnum=-2147483648" }, false, true, std::nullopt, false, 0, 5 },
		// A named file stays named through "-recnum", and the run records into it.
		{ { "-play", "a.dmo", "-recnum", "3" }, false, true, "a.dmo", true, 0, 3 },
	};
	for (const Row& aRow : kRows)
	{
		// A new application for each row keeps the flags and counts of one row out of the next.
		TestApp anApp;
		Args anArgs(aRow.mArgs);
		anApp.SetArgs(anArgs.Count(), anArgs.Data());
		anApp.DoParseCmdLine();
		SCOPED_TRACE(aRow.mArgs[0] + (aRow.mArgs.size() > 1 ? " " + aRow.mArgs[1] : std::string()));
		EXPECT_EQ(anApp.mPlayingDemo, aRow.mPlaying);
		EXPECT_EQ(anApp.mRecordingDemo, aRow.mRecording);
		EXPECT_EQ(anApp.mDemoFileNameSet, aRow.mFileNameSet);
		if (aRow.mFileName)
		{
			EXPECT_EQ(anApp.mDemoFileName, *aRow.mFileName);
		}
		EXPECT_EQ(anApp.mDemoPlayIndex, aRow.mPlayIndex);
		EXPECT_EQ(anApp.mDemoKeepCount, aRow.mKeepCount);
	}
}

TEST_F(CommandLineTest, FolderAndScreenSaverOptions)
{
	TestApp anApp;
	const std::string anOldResourceDir = anApp.mResourceDir;
	Args anArgs({ "-savedir", "/saves", "-screensaver=1", "-resdir=/data/" });
	anApp.SetArgs(anArgs.Count(), anArgs.Data());
	anApp.DoParseCmdLine();
	EXPECT_EQ(anApp.mResourceDir, "/data/");
	EXPECT_EQ(anApp.mUserDataDirOverride, "/saves");
	EXPECT_TRUE(anApp.mIsScreenSaver);
	EXPECT_FALSE(anApp.mPlayingDemo);
	EXPECT_FALSE(anApp.mRecordingDemo);

	// As the last argument the folder options empty their folder.
	Args aLast({ "-savedir=x", "-savedir", "-resdir" });
	// The same application parses a second list, so the new values must replace "/data/" and
	// "/saves". "-savedir" is followed by an argument with a dash and so gets an empty value,
	// which also overrides the "x" before it.
	anApp.SetArgs(aLast.Count(), aLast.Data());
	anApp.DoParseCmdLine();
	EXPECT_EQ(anApp.mResourceDir, "");
	EXPECT_EQ(anApp.mUserDataDirOverride, "");
	// This shows that the folder was not empty to begin with, so the empty result above is a real
	// change.
	EXPECT_NE(anOldResourceDir, "");
}

// A relative folder is the one of that name in the folder the program was started in, so that
// the files read from it and those written to it are the same ones wherever the program works.
TEST_F(CommandLineTest, RelativeFoldersAreTakenFromTheStartFolder)
{
	const std::string aStart = Vorla::PathToU8(std::filesystem::current_path());
	// The "." and ".." parts are worked out on the text alone, since no folder "a" is made here. A
	// trailing slash is kept, and an absolute path stays as it is.
	const struct
	{
		const char* mArg;
		std::string mFolder;
	} kRows[] = {
		{ "save", aStart + "/save" },
		{ "save/", aStart + "/save/" },
		{ "./a/../save", aStart + "/save" },
		{ "../save", Vorla::PathToU8(std::filesystem::current_path().parent_path() / "save") },
		{ "/abs/save", "/abs/save" },
	};
	for (const auto& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mArg);
		TestApp anApp;
		// One option gets the folder as a separate argument and the other after "=", so both ways
		// of passing it are covered.
		Args anArgs({ "-savedir", aRow.mArg, std::string("-resdir=") + aRow.mArg });
		anApp.SetArgs(anArgs.Count(), anArgs.Data());
		anApp.DoParseCmdLine();
		EXPECT_EQ(anApp.mUserDataDirOverride, aRow.mFolder);
		EXPECT_EQ(anApp.mResourceDir, aRow.mFolder);
	}
}

class CommandLineDeathTest : public CommandLineTest
{
protected:
	CommandLineDeathTest()
	{
		// In this style the child process runs the test binary afresh up to the death statement,
		// which avoids forking while other threads may be running.
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		// EXPECT_EXIT matches against standard error, so the fatal error text has to be echoed
		// there.
		mUI.mEchoToStderr = true;
	}

	// Parses theArgs in the application; what it prints on standard output goes to standard
	// error, where the death test looks.
	static void Parse(Vorla::VorlaAppBase& theApp, std::vector<std::string> theArgs)
	{
		Args anArgs(std::move(theArgs));
		theApp.SetArgs(anArgs.Count(), anArgs.Data());
		// The flush must come before dup2, or text still in the buffer would end up on standard
		// error and upset the patterns that start with "^".
		fflush(stdout);
		dup2(STDERR_FILENO, STDOUT_FILENO);
		theApp.DoParseCmdLine();
		fprintf(stderr, "parsing ended\n");
		// This is reached only if parsing returns. The code 9 is neither the 0 nor the 1 that the
		// tests expect, so such a run fails.
		std::exit(9);
	}
};

TEST_F(CommandLineDeathTest, UnknownOptionsShowTheirNameAndExitWithCodeOne)
{
	// The "-1" is not taken as a value because of its dash, so it arrives as an option of its own
	// and is the name reported.
	EXPECT_EXIT(Parse(App(), { "-playnum", "-1" }), ::testing::ExitedWithCode(1),
		"box FATAL ERROR: Invalid command line parameter: -1\n");
	EXPECT_EXIT(Parse(App(), { "-foo=bar" }), ::testing::ExitedWithCode(1),
		"box FATAL ERROR: Invalid command line parameter: -foo\n");
	// The "=" already gave "-resdir" its value, so the empty argument is an option with an empty
	// name and the message ends after the space.
	EXPECT_EXIT(Parse(App(), { "-resdir=x", "" }), ::testing::ExitedWithCode(1),
		"box FATAL ERROR: Invalid command line parameter: \n");
	// This application does not know "-version"; the product layer tested further down does.
	EXPECT_EXIT(Parse(App(), { "-version" }), ::testing::ExitedWithCode(1),
		"box FATAL ERROR: Invalid command line parameter: -version\n");
	EXPECT_EXIT(Parse(App(), { "-PLAY" }), ::testing::ExitedWithCode(1), "parameter: -PLAY\n");
}

TEST_F(CommandLineDeathTest, TheRejectionTextIsATextProperty)
{
	// The name is joined straight onto the text, so the space at the end of the property is what
	// separates them.
	App().SetString("INVALID_COMMANDLINE_PARAM", "Unknown option ");
	EXPECT_EXIT(Parse(App(), { "-x" }), ::testing::ExitedWithCode(1), "box FATAL ERROR: Unknown option -x\n");
}

// A product-layer application that says which folder it had when it met "-version".
class ProductApp : public TarvonTest::ButtonlessApp<Vorla::VorlaApp>
{
public:
	ProductApp()
	{
		mProdName = "Garden";
		mProductVersion = "0.1";
		mBuildNum = 7;
		mBuildDate = "2026-01-01";
	}
	void HandleCmdLineParam(std::string_view theName, std::string_view theValue) override
	{
		// The folder is printed before the call to the base class, because that call ends the
		// process for "-version".
		if (theName == "-version")
			fprintf(stderr, "resdir=%s\n", mResourceDir.c_str());
		VorlaApp::HandleCmdLineParam(theName, theValue);
	}
};

TEST_F(CommandLineDeathTest, VersionPrintsItsBlockAfterTheEarlierOptions)
{
	// Options are handled one by one in order. The folder is already "/abc" when the version is
	// printed, and "-foo" is never reached, or the exit code would be 1. The "^" and "$" tie the
	// pattern to the whole output, so no further line may appear.
	EXPECT_EXIT(
		{
			ProductApp anApp;
			Parse(anApp, { "-resdir=/abc", "-version", "-foo" });
		},
		::testing::ExitedWithCode(0),
		"^resdir=/abc\nProduct: Garden\nVersion: 0\\.1\nBuild: 7\nCommit date: 2026-01-01\nLicense: MIT\n$");
}

TEST_F(CommandLineDeathTest, CopyrightAndLicensePrintTheirTexts)
{
	// The value after "=" has no effect: the text is printed as usual and the process ends with
	// code 0.
	EXPECT_EXIT(
		{
			ProductApp anApp;
			Parse(anApp, { "-copyright=x" });
		},
		::testing::ExitedWithCode(0), "^Copyright \\(c\\) 2026 the Tarvon developers\n$");
	// There is no "$" here, so only the start of the long text is compared; the test below
	// compares the whole.
	EXPECT_EXIT(
		{
			ProductApp anApp;
			Parse(anApp, { "-license" });
		},
		::testing::ExitedWithCode(0),
		"^MIT License\n\nCopyright \\(c\\) 2026 the Tarvon developers\n\nPermission is hereby granted");
}

TEST(CommandLineLicenseTest, TheBuiltInLicenseIsTheRepositoryFile)
{
	// The build passes the repository root in; the file's own name may be relative to the build.
	std::filesystem::path aRoot = TARVON_SOURCE_ROOT;
	std::string aText;
	// This must be an ASSERT, since without the file's text the comparison below would mean
	// nothing.
	ASSERT_TRUE(ReadWholeFile(aRoot / "LICENSE", &aText));
	// The texts must agree to the byte, so a change to the LICENSE file needs the same change in
	// the built-in text.
	EXPECT_EQ(Vorla::GetLicenseText(), aText);
	// With a start position of 0, rfind can match only at the very beginning, which makes this a
	// prefix test.
	EXPECT_EQ(Vorla::GetLicenseText().rfind("MIT License\n", 0), 0u);
}

} // namespace
} // namespace TarvonTest
