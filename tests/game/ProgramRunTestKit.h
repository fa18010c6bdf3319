// The game program itself run by a test: offscreen video and dummy audio, standard output and
// error together, and its exit code; a bound in seconds stops a run that never ends. A run may
// start in a folder of its own and be closed once its output shows it got somewhere.
#pragma once
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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

// Runs the program as RunProgram does, started in theFolder, and closes it as the window's close
// button would once its output holds theMarker: SIGTERM, which SDL turns into a quit event, so the
// program ends as a player's quit ends it. A run that never shows the marker ends at the bound.
inline ProgramResult RunProgramUntil(const std::string& theArgs, const std::string& theFolder,
	const std::string& theMarker, int theTimeoutSeconds)
{
	ProgramResult aResult;
	// The shell names its own process, which then becomes the bound's (which passes the signal on).
	const std::string aCommand = "cd '" + theFolder + "' && echo \"pid $$\" && exec env SDL_VIDEODRIVER=offscreen " +
		"SDL_AUDIODRIVER=dummy timeout " + std::to_string(theTimeoutSeconds * TARVON_TIMEOUT_SCALE) + " '" +
		ProgramPath() + "' " + theArgs + " 2>&1";
	FILE* aPipe = popen(aCommand.c_str(), "r");
	if (aPipe == nullptr)
		return aResult;
	pid_t aPid = 0;
	bool aClosed = false;
	char aBuffer[512];
	ssize_t aRead;
	// NOTE: read, not fread, which would wait for a full buffer from a program that has gone quiet.
	while ((aRead = read(fileno(aPipe), aBuffer, sizeof(aBuffer))) != 0)
	{
		if (aRead < 0)
		{
			if (errno == EINTR)
				continue;
			break;
		}
		aResult.mOutput.append(aBuffer, size_t(aRead));
		const size_t aLineEnd = aResult.mOutput.find('\n');
		if (aPid == 0 && aResult.mOutput.rfind("pid ", 0) == 0 && aLineEnd != std::string::npos)
		{
			aPid = static_cast<pid_t>(std::atol(aResult.mOutput.c_str() + 4));
			aResult.mOutput.erase(0, aLineEnd + 1);
		}
		if (aPid > 0 && !aClosed && aResult.mOutput.find(theMarker) != std::string::npos)
		{
			kill(aPid, SIGTERM);
			aClosed = true;
		}
	}
	const int aStatus = pclose(aPipe);
	if (aStatus != -1 && WIFEXITED(aStatus))
		aResult.mExitCode = WEXITSTATUS(aStatus);
	return aResult;
}

} // namespace TarvonTest
