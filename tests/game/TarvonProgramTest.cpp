// The game program as a user starts it: the product information option prints the version and
// ends well, an unknown option ends with exit code 1.
#include "tests/game/ProgramRunTestKit.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace TarvonTest
