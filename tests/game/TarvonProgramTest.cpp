// The game program as a user starts it: the product information option prints the version and
// ends well, an unknown option ends with exit code 1.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace TarvonTest
{
namespace
{

struct ProgramResult
{
	int mExitCode = -1;
	std::string mOutput;
};

// Runs the program with one option, standard output and error together.
ProgramResult RunProgram(const std::string& theOption)
{
	ProgramResult aResult;
	std::string aCommand = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + TARVON_PROGRAM + "' " +
		theOption + " 2>&1";
	FILE* aPipe = popen(aCommand.c_str(), "r");
	if (aPipe == nullptr)
		return aResult;
	char aBuffer[256];
	size_t aRead;
	while ((aRead = fread(aBuffer, 1, sizeof(aBuffer), aPipe)) > 0)
		aResult.mOutput.append(aBuffer, aRead);
	int aStatus = pclose(aPipe);
	if (aStatus != -1 && WIFEXITED(aStatus))
		aResult.mExitCode = WEXITSTATUS(aStatus);
	return aResult;
}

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
