// Captures what SDL's log receives while the object lives, so tests can check what was logged
// and at which priority. A process that ends while a capture lives (a fatal error's exit) writes
// what the captures hold to standard error first: the error's text reaches the log only.
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

namespace TarvonTest
{

struct LogEntry
{
	int mCategory;
	SDL_LogPriority mPriority;
	std::string mMessage;
};

class LogCapture
{
public:
	LogCapture();
	~LogCapture();
	LogCapture(const LogCapture&) = delete;
	LogCapture& operator=(const LogCapture&) = delete;

	const std::vector<LogEntry>& Entries() const { return mEntries; }
	bool Contains(const std::string& theText) const;
	// The lines that tell of a track, image, sound, font or definition the program asked for and
	// did not find ("Can't find track", "Failed to load", "not found", "Missing image" ...).
	// NOTE: read them once no other thread logs (the loading thread has ended).
	std::vector<std::string> MissingAssetTraces() const;
	void Clear() { mEntries.clear(); }

private:
	static void Callback(void* theUserData, int theCategory, SDL_LogPriority thePriority,
		const char* theMessage);

	std::vector<LogEntry> mEntries;
	SDL_LogOutputFunction mOldFunction = nullptr;
	void* mOldUserData = nullptr;
	SDL_LogPriority mOldPriority = SDL_LOG_PRIORITY_INFO;
};

} // namespace TarvonTest
