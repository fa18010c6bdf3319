// The crash-information hooks of the application object: the reaction to a crash (music off,
// plain pointer) and the description of the running program a crash handler would report.
#include "framework/VorlaAppBase.h"

#include "framework/platform/Clock.h"

#include <cstdio>

namespace Vorla
{

void VorlaAppBase::SEHOccured()
{
	SetMusicVolume(0);
	mCrashOccurred = true;
	EnforceCursor();
}

std::string VorlaAppBase::GetGameSEHInfo()
{
	const uint32_t aSeconds = (ClockGetTicks() - mStartTicks) / 1000;
	char aTime[16];
	snprintf(aTime, sizeof(aTime), "%02d:%02d:%02d", static_cast<int>(aSeconds / 3600),
		static_cast<int>(aSeconds / 60 % 60), static_cast<int>(aSeconds % 60));

	std::string anInfo;
	anInfo += "Product: " + mProdName + "\r\n";
	anInfo += "Version: " + mProductVersion + "\r\n";
	anInfo += std::string("Time Loaded: ") + aTime + "\r\n";
	anInfo += std::string("Fullscreen: ") + (mIsWindowed ? "No" : "Yes") + "\r\n";
	return anInfo;
}

void VorlaAppBase::GetSEHWebParams(std::map<std::string, std::string>*)
{
}

std::string VorlaAppBase::NotifyCrashHook()
{
	return std::string();
}

} // namespace Vorla
