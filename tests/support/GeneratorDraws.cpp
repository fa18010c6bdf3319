// The count of the game generator's draws; see GeneratorDraws.h.
#include "tests/support/GeneratorDraws.h"

#include <cstring>

namespace TarvonTest
{

int DrawsSince(const Vorla::MTRand& theBefore)
{
	Vorla::MTRand aReplay = theBefore;
	for (int n = 0; n < 100000; n++)
	{
		if (aReplay.mIndex == Vorla::gMTRand.mIndex &&
			std::memcmp(aReplay.mState, Vorla::gMTRand.mState, sizeof(aReplay.mState)) == 0)
			return n;
		aReplay.Next();
	}
	return -1;
}

} // namespace TarvonTest
