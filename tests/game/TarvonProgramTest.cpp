// The game program as a user starts it: the product information option prints the version and
// ends well, an unknown option ends with exit code 1, two starts from one folder with a relative
// save folder read and write the player's files in that one folder, and a "compiled" folder in the
// starting folder is none of the program's: it looks for compiled definitions in its resource
// folder only.
#include "effects/Reanimator.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/ProgramRunTestKit.h"
#include "tests/game/StartedGameTestKit.h"
#include "tests/game/system/SaveGameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>

namespace TarvonTest
{
namespace
{

TEST(TarvonProgramTest, VersionPrintsTheVersionAndEndsWell)
{
	ProgramResult aResult = RunProgram("-version");
	EXPECT_EQ(aResult.mExitCode, 0);
	EXPECT_NE(aResult.mOutput.find("Version: 0.1"), std::string::npos) << aResult.mOutput;
}

TEST(TarvonProgramTest, AnUnknownOptionEndsWithExitCodeOne)
{
	ProgramResult aResult = RunProgram("-bogus");
	EXPECT_EQ(aResult.mExitCode, 1);
	EXPECT_NE(aResult.mOutput.find("Invalid command line parameter: -bogus"), std::string::npos) << aResult.mOutput;
}

namespace fs = std::filesystem;

// The folders of a started game, the program started from the temporary folder itself with
// "-savedir save", which names the save folder of the fixture.
class TarvonProgramSaveFolderTest : public StartedGameFolders
{
protected:
	TarvonProgramSaveFolderTest()
	{
		EXPECT_EQ(fs::path(mSaveDir), mTemp.Path() / "save");
		fs::create_directories(mTemp.Path() / "home");
	}

	// Every file of the temporary folder outside the save folder.
	std::set<std::string> FilesOutsideTheSaveFolder() const
	{
		std::set<std::string> aFiles;
		for (const fs::directory_entry& anEntry : fs::recursive_directory_iterator(mTemp.Path()))
		{
			const fs::path aRelative = fs::relative(anEntry.path(), mTemp.Path());
			if (*aRelative.begin() != "save" && !anEntry.is_directory())
				aFiles.insert(aRelative.generic_string());
		}
		return aFiles;
	}

	// Ann's profile as her file holds it.
	PlayerInfo Ann() const { return ProfileInFile(mSaveDir + "/userdata/user1.dat"); }

	// The program started in the temporary folder on the fixture's resources and "-savedir save",
	// closed once its resources have loaded.
	ProgramResult StartAndQuit() const
	{
		return RunProgramUntil("-resdir res -savedir save", mTemp.Path().string(), "Resource Loading Time", 60);
	}

	// Whoever writes where the program should not: a home folder of the test's own, and the
	// driver's shader cache left out, as it is not the program's.
	ScopedEnv mHome { "HOME", mTemp.File("home") };
	ScopedEnv mNoShaderCache { "MESA_SHADER_CACHE_DISABLE", "true" };
};

TEST_F(TarvonProgramSaveFolderTest, TwoStartsWithARelativeSaveFolderReadAndWriteThePlayersFilesThere)
{
	// Ann at level 23 with 4,500 coins, as an earlier start left her, her file dated long ago.
	WriteProfiles({ "Ann" }, [](PlayerInfo& thePlayer) {
		thePlayer.level = 23;
		thePlayer.coins = 450;
	});
	const std::string aProfile = mSaveDir + "/userdata/user1.dat";
	const auto anOldDate = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
	const std::set<std::string> anOutside = FilesOutsideTheSaveFolder();

	for (int aStart = 1; aStart <= 2; aStart++)
	{
		SCOPED_TRACE(aStart == 1 ? "first start" : "second start");
		fs::last_write_time(aProfile, anOldDate);
		const ProgramResult aResult = StartAndQuit();
		EXPECT_EQ(aResult.mExitCode, 0) << aResult.mOutput;
		EXPECT_EQ(aResult.mOutput.find("FATAL"), std::string::npos) << aResult.mOutput;
		// The program found Ann in the save folder and wrote her back there when it closed, with
		// everything she had: the settings name her as the current player.
		EXPECT_GT(fs::last_write_time(aProfile), anOldDate);
		EXPECT_EQ(Ann().level, 23);
		EXPECT_EQ(Ann().coins, 450);
		const Bytes aSettings = FileBytes(mSaveDir + "/registry.regemu");
		const Bytes aName = Text("Ann");
		EXPECT_NE(std::search(aSettings.begin(), aSettings.end(), aName.begin(), aName.end()), aSettings.end());
		EXPECT_EQ(aResult.mOutput.find("which could not be read"), std::string::npos) << aResult.mOutput;
		EXPECT_EQ(FilesOutsideTheSaveFolder(), anOutside);
		// The first start compiles the animations it loads into the save folder; the second reads
		// them from there and compiles none. A compile traces "compile <n> ms:'<file>'".
		EXPECT_EQ(aResult.mOutput.find(" ms:'") != std::string::npos, aStart == 1) << aResult.mOutput;
	}
	EXPECT_TRUE(fs::is_directory(mSaveDir + "/cache64"));
}

TEST_F(TarvonProgramSaveFolderTest, AStrayCompiledFolderWhereTheProgramStartsIsNotRead)
{
	// A stray compiled file, too short to be one, for every animation; one read would be traced as
	// "Compile def too small: compiled/reanim/<name>.reanim.compiled".
	for (const ReanimationParams& aRow : gVoveReanimationArray)
		mTemp.Write(std::string("compiled/") + aRow.reanimFileName + ".compiled", "stray");
	const ProgramResult aResult = StartAndQuit();
	EXPECT_EQ(aResult.mExitCode, 0) << aResult.mOutput;
	EXPECT_NE(aResult.mOutput.find("Resource Loading Time"), std::string::npos) << aResult.mOutput;
	EXPECT_EQ(aResult.mOutput.find("Compile def too small"), std::string::npos) << aResult.mOutput;
	// The animations were compiled from the package into the save folder instead.
	EXPECT_NE(aResult.mOutput.find(" ms:'compiled/reanim/"), std::string::npos) << aResult.mOutput;
	EXPECT_TRUE(fs::is_directory(mSaveDir + "/cache64/compiled/reanim"));
}

} // namespace
} // namespace TarvonTest
