// SDL log capture: swaps the output function and lets every priority of category 0 through.
#include "tests/support/LogCapture.h"

namespace TarvonTest
{

LogCapture::LogCapture()
{
	SDL_LogGetOutputFunction(&mOldFunction, &mOldUserData);
	mOldPriority = SDL_LogGetPriority(SDL_LOG_CATEGORY_APPLICATION);
	SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_VERBOSE);
	SDL_LogSetOutputFunction(&LogCapture::Callback, this);
}

LogCapture::~LogCapture()
{
	SDL_LogSetOutputFunction(mOldFunction, mOldUserData);
	SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, mOldPriority);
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
	static_cast<LogCapture*>(theUserData)->mEntries.push_back(
		{theCategory, thePriority, theMessage != nullptr ? theMessage : ""});
}

} // namespace TarvonTest
