// Installation of the manual clock as the process clock.
#include "tests/support/ManualClock.h"

namespace TarvonTest
{

ManualClock::ManualClock(uint32_t theStartTicks) : mMicroseconds(uint64_t(theStartTicks) * 1000)
{
	Vorla::SetClockSource(this);
}

ManualClock::~ManualClock()
{
	Vorla::SetClockSource(nullptr);
}

} // namespace TarvonTest
