// Traces, the assertion report and the fatal error box of the effect library. Traces are single
// calls of the framework's PrintF, so the main and the loading thread may trace at once. A fatal
// error on the main thread is shown and exits at once; on the loading thread it is handed to the
// main thread the way the framework hands over a resource error, and the thread never returns.
#include "effects/TarvDebug.h"

#include "framework/LoadingThreadJoin.h"
#include "framework/VorlaAppBase.h"

#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <unordered_map>

int64_t gLastTraceTime = 0;
std::string gDebugDataFolder;
std::string gLogFileName;

namespace
{

// Per message (its format), the second it last printed and the lines held back since.
struct SpamState
{
	bool mPrinted = false;
	int64_t mLastTime = 0;
	uint64_t mHeldBack = 0;
};
std::unordered_map<std::string, SpamState> gSpamStates;

// The demo-aware clock of the application, else the system's.
int64_t CurrentTimeSeconds()
{
	if (Vorla::gVorlaAppBase != nullptr)
		return Vorla::gVorlaAppBase->GetTimeSeconds();
	return static_cast<int64_t>(time(nullptr));
}

void TraceText(const std::string& theText)
{
	if (!theText.empty())
		Vorla::PrintF("%s", theText.c_str());
}

[[noreturn]] void LogAndExit(const std::string& theText)
{
	Vorla::PrintF("FATAL ERROR\n===\n%s\n", theText.c_str());
	std::exit(1);
}

// The loading thread's fatal error: recorded for the main thread's next step, which shows it and
// exits. NOTE: once the application is shutting down, or while the main thread joins this
// thread, the main thread would never get to the error, so the thread then ends the process
// itself.
[[noreturn]] void ParkOffMainThread(Vorla::VorlaAppBase* theApp, const std::string& theText)
{
	if (!theApp->mShutdown)
	{
		if (!theApp->mResourceErrorPending)
		{
			theApp->mPendingResourceError = theText;
			theApp->mResourceErrorPending = true;
		}
		theApp->mShutdownRequested = true;
	}
	while (!theApp->mShutdown && !Vorla::LoadingThreadBeingJoined())
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	LogAndExit(theText);
}

} // namespace

void TarvTrace(const char* theFormat, ...)
{
	va_list anArgs;
	va_start(anArgs, theFormat);
	std::string aText = Vorla::VFormat(theFormat, anArgs);
	va_end(anArgs);
	TraceText(aText);
}

void TarvTraceAndLogLn(const char* theFormat, ...)
{
	va_list anArgs;
	va_start(anArgs, theFormat);
	std::string aText = Vorla::VFormat(theFormat, anArgs);
	va_end(anArgs);
	TraceText(aText);
}

// NOTE: the clock counts whole seconds, so "within one second" is "in the same second". A message
// held back is counted, and the count follows the next line of that message that prints.
void TarvTraceWithoutSpamming(const char* theFormat, ...)
{
	int64_t aNow = CurrentTimeSeconds();
	if (static_cast<uint64_t>(aNow) < static_cast<uint64_t>(gLastTraceTime))
		return;
	SpamState& aState = gSpamStates[theFormat];
	if (aState.mPrinted && aState.mLastTime == aNow)
	{
		aState.mHeldBack++;
		return;
	}
	gLastTraceTime = aNow;
	aState.mPrinted = true;
	aState.mLastTime = aNow;
	va_list anArgs;
	va_start(anArgs, theFormat);
	std::string aText = Vorla::VFormat(theFormat, anArgs);
	va_end(anArgs);
	TraceText(aText);
	if (aState.mHeldBack > 0)
		Vorla::PrintF("(%llu more lines like this were held back)\n",
			static_cast<unsigned long long>(aState.mHeldBack));
	aState.mHeldBack = 0;
}

void TarvLogLn(const char* theFormat, ...)
{
	va_list anArgs;
	va_start(anArgs, theFormat);
	std::string aText = Vorla::VFormat(theFormat, anArgs);
	va_end(anArgs);
	(void)aText;
}

void TarvLogStringLn(const char*) {}

void TarvHesitationTrace(const char*, ...) {}

void TarvTraceMemory() {}

void* TarvMalloc(size_t theSize)
{
	return std::malloc(theSize);
}

void TarvFree(void* theBlock)
{
	std::free(theBlock);
}

void TarvAssertInitForApp()
{
	Vorla::MkDir(Vorla::GetAppDataPath("userdata"));
	gDebugDataFolder = Vorla::GetAppDataPath("userdata/");
	gLogFileName = gDebugDataFolder + "log.txt";
	TarvLogLn("Started %llu", static_cast<unsigned long long>(CurrentTimeSeconds()));
}

std::string TarvAssertText(const char* theCondition, const char* theFile, int theLine, const std::string& theMessage)
{
	if (theCondition != nullptr && theCondition[0] != '\0')
		return Vorla::StrFormat("\n%s(%d)\nassertion failed: '%s'\n%s", theFile, theLine, theCondition,
			theMessage.c_str());
	return Vorla::StrFormat("\n%s(%d)\nassertion failed: %s", theFile, theLine, theMessage.c_str());
}

void TarvAssertFailed(const char* theCondition, const char* theFile, int theLine, const char* theFormat, ...)
{
	va_list anArgs;
	va_start(anArgs, theFormat);
	std::string aMessage = Vorla::VFormat(theFormat, anArgs);
	va_end(anArgs);
	std::string aText = TarvAssertText(theCondition, theFile, theLine, aMessage);
	TarvTrace("%s", aText.c_str());
	TarvErrorMessageBox(aText.c_str(), "Assertion failed");
}

std::string TarvErrorBoxText(const char* theMessage, const char* theTitle)
{
	return std::string("Error Box\n--") + theTitle + "--\n" + theMessage;
}

void TarvErrorMessageBox(const char* theMessage, const char* theTitle)
{
	std::string aText = TarvErrorBoxText(theMessage, theTitle);
	Vorla::VorlaAppBase* anApp = Vorla::gVorlaAppBase;
	if (anApp == nullptr)
		LogAndExit(aText);
	if (!anApp->IsMainThread())
		ParkOffMainThread(anApp, aText);
	// NOTE: a shut-down application shows no box; the text is still logged.
	if (anApp->mShutdown)
		LogAndExit(aText);
	anApp->Popup(aText);
	anApp->DoExit(1);
}
