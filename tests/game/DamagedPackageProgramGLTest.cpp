// The program started on a package cut short at different places: whatever file the cut takes
// away first, the one fatal box names that file and says the package may be damaged, and the
// program ends with exit code 1 within seconds, at every one of a few runs: the box comes from a
// process of its own, which nothing the program's other threads hold can stop.
#include "tests/game/ProgramRunTestKit.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/support/TempDir.h"
#include "tests/support/FileContents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

size_t CountOf(const std::string& theText, const std::string& thePart)
{
	size_t aCount = 0;
	for (size_t aPos = theText.find(thePart); aPos != std::string::npos; aPos = theText.find(thePart, aPos + 1))
		aCount++;
	return aCount;
}

// NOTE: a run takes one to four seconds under the sanitizers on a loaded machine; the bound
// stops a run that waits for ever (exit code 124) long before the suite's own timeout.
constexpr int kRuns = 3;
constexpr int kBoundSeconds = 20;

TEST(DamagedPackageProgramGLTest, ACutPackageNamesTheLostFileAndTheDamageInOneBoxAndEnds)
{
	const fs::path aWhole = fs::path(StandInFolder()) / "main.pak";
	const std::string aBytes = FileText(aWhole);
	ASSERT_GT(aBytes.size(), 1000u);
	const struct
	{
		const char* mName;
		size_t mKeep;
	} kCuts[] = {
		{ "inside the header", 6 },
		{ "inside the directory", 40 },
		{ "inside the data", aBytes.size() / 2 },
	};
	for (const auto& aCut : kCuts)
	{
		SCOPED_TRACE(aCut.mName);
		TempDir aTemp;
		fs::create_directories(aTemp.Path() / "res");
		std::ofstream(aTemp.Path() / "res" / "main.pak", std::ios::binary) << aBytes.substr(0, aCut.mKeep);
		for (int aRunIndex = 0; aRunIndex < kRuns; aRunIndex++)
		{
			SCOPED_TRACE("run " + std::to_string(aRunIndex));
			fs::remove_all(aTemp.Path() / "save");
			const ProgramResult aRun =
				RunProgram("-resdir '" + aTemp.File("res") + "' -savedir '" + aTemp.File("save") + "'", kBoundSeconds);
			ASSERT_EQ(aRun.mExitCode, 1) << aRun.mOutput;
			EXPECT_EQ(CountOf(aRun.mOutput, "FATAL ERROR"), 1u) << aRun.mOutput;
			EXPECT_NE(aRun.mOutput.find("may be damaged"), std::string::npos) << aRun.mOutput;
			EXPECT_NE(aRun.mOutput.find(aTemp.File("res") + "/main.pak"), std::string::npos) << aRun.mOutput;
		}
	}
}

} // namespace
} // namespace TarvonTest
