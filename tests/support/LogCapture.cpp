// SDL log capture: swaps the output function and lets every priority of category 0 through.
// NOTE: a fatal error ends the program by exit with its text in the log alone (the loading
// thread's, once the main thread joins it or shuts down); under a capture a test would end with
// nothing said. The live captures are known, and an exit writes what they hold, when anything.
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace TarvonTest
{

namespace
{

// The live captures, and every change to what they hold, under one lock.
std::mutex gCapturesMutex;
std::vector<const LogCapture*> gCaptures;

void WriteCapturesAtExit()
{
	std::lock_guard<std::mutex> aLock(gCapturesMutex);
	for (const LogCapture* aCapture : gCaptures)
	{
		if (aCapture->Entries().empty())
			continue;
		std::fprintf(stderr, "The process ended while the log was captured; it held:\n");
		for (const LogEntry& anEntry : aCapture->Entries())
			std::fprintf(stderr, "%s\n", anEntry.mMessage.c_str());
	}
	std::fflush(stderr);
}

} // namespace

LogCapture::LogCapture()
{
	static const bool sRegistered = std::atexit(&WriteCapturesAtExit) == 0;
	(void)sRegistered;
	{
		std::lock_guard<std::mutex> aLock(gCapturesMutex);
		gCaptures.push_back(this);
	}
	SDL_LogGetOutputFunction(&mOldFunction, &mOldUserData);
	mOldPriority = SDL_LogGetPriority(SDL_LOG_CATEGORY_APPLICATION);
	SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_VERBOSE);
	SDL_LogSetOutputFunction(&LogCapture::Callback, this);
}

LogCapture::~LogCapture()
{
	SDL_LogSetOutputFunction(mOldFunction, mOldUserData);
	SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, mOldPriority);
	std::lock_guard<std::mutex> aLock(gCapturesMutex);
	gCaptures.erase(std::remove(gCaptures.begin(), gCaptures.end(), this), gCaptures.end());
}

bool LogCapture::Contains(const std::string& theText) const
{
	for (const LogEntry& anEntry : mEntries)
		if (anEntry.mMessage.find(theText) != std::string::npos)
			return true;
	return false;
}

std::vector<std::string> LogCapture::MissingAssetTraces() const
{
	static constexpr const char* kSigns[] = { "Can't find", "Failed to load", "not found", "Missing image",
		"Missing font", "Missing sound" };
	std::vector<std::string> aTraces;
	for (const LogEntry& anEntry : mEntries)
		for (const char* aSign : kSigns)
			if (anEntry.mMessage.find(aSign) != std::string::npos)
			{
				aTraces.push_back(anEntry.mMessage);
				break;
			}
	return aTraces;
}

void LogCapture::Callback(void* theUserData, int theCategory, SDL_LogPriority thePriority,
	const char* theMessage)
{
	std::lock_guard<std::mutex> aLock(gCapturesMutex);
	static_cast<LogCapture*>(theUserData)->mEntries.push_back(
		{theCategory, thePriority, theMessage != nullptr ? theMessage : ""});
}

} // namespace TarvonTest
