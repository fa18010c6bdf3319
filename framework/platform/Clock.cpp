// SDL-backed default clock and the process-wide clock selection.
#include "framework/platform/Clock.h"

#include <SDL.h>

#include <atomic>

namespace Vorla
{

namespace
{

class SDLClock final : public ClockSource
{
public:
	uint32_t GetTicks() override { return SDL_GetTicks(); }
	uint64_t GetPerformanceCounter() override { return SDL_GetPerformanceCounter(); }
	uint64_t GetPerformanceFrequency() override { return SDL_GetPerformanceFrequency(); }
	void Delay(uint32_t theMilliseconds) override { SDL_Delay(theMilliseconds); }
};

SDLClock gSDLClock;
std::atomic<ClockSource*> gClockSource{&gSDLClock};

} // namespace

void SetClockSource(ClockSource* theClock)
{
	gClockSource.store(theClock != nullptr ? theClock : &gSDLClock);
}

ClockSource& GetClockSource()
{
	return *gClockSource.load();
}

uint32_t ClockGetTicks() { return GetClockSource().GetTicks(); }
uint64_t ClockGetPerformanceCounter() { return GetClockSource().GetPerformanceCounter(); }
uint64_t ClockGetPerformanceFrequency() { return GetClockSource().GetPerformanceFrequency(); }
void ClockDelay(uint32_t theMilliseconds) { GetClockSource().Delay(theMilliseconds); }

} // namespace Vorla
