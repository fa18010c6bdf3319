// The game program itself run by a test: offscreen video and dummy audio, standard output and
// error together, and its exit code; a bound in seconds stops a run that never ends.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace TarvonTest
{

// The game program of this build. Only its own source file carries the build folder's path, so
// every other test object is the same whichever checkout builds it.
const char* ProgramPath();

struct ProgramResult
{
	int mExitCode = -1;
	std::string mOutput;
};

// The bounds below are scaled by the build's test timeout factor (the thread sanitizer's build
// runs the program several times slower).
#ifndef TARVON_TIMEOUT_SCALE
#define TARVON_TIMEOUT_SCALE 1
#endif

// Runs the program with theArgs, written as on a shell's command line; theTimeoutSeconds 0 for
// no bound.
inline ProgramResult RunProgram(const std::string& theArgs, int theTimeoutSeconds = 0)
{
	ProgramResult aResult;
	std::string aCommand = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
	if (theTimeoutSeconds > 0)
		aCommand += "timeout " + std::to_string(theTimeoutSeconds * TARVON_TIMEOUT_SCALE) + " ";
	aCommand += std::string("'") + ProgramPath() + "' " + theArgs + " 2>&1";
	FILE* aPipe = popen(aCommand.c_str(), "r");
	if (aPipe == nullptr)
		return aResult;
	char aBuffer[512];
	size_t aRead;
	while ((aRead = fread(aBuffer, 1, sizeof(aBuffer), aPipe)) > 0)
		aResult.mOutput.append(aBuffer, aRead);
	const int aStatus = pclose(aPipe);
	if (aStatus != -1 && WIFEXITED(aStatus))
		aResult.mExitCode = WEXITSTATUS(aStatus);
	return aResult;
}

} // namespace TarvonTest
