// Ratio reduction by Euclid's algorithm with truncating remainders.
#include "framework/Ratio.h"

#include <cstdint>

namespace Vorla
{

Ratio::Ratio() : mNumerator(1), mDenominator(1)
{
}

Ratio::Ratio(int theNumerator, int theDenominator)
{
	Set(theNumerator, theDenominator);
}

void Ratio::Set(int theNumerator, int theDenominator)
{
	if (theDenominator == 0)
	{
		mNumerator = 1;
		mDenominator = 0;
		return;
	}
	// NOTE: 64-bit, so that the most negative int divided by -1 cannot trap.
	int64_t aDivisor = theDenominator;
	int64_t aDividend = theNumerator;
	while (aDividend % aDivisor != 0)
	{
		const int64_t aRemainder = aDividend % aDivisor;
		aDividend = aDivisor;
		aDivisor = aRemainder;
	}
	mNumerator = static_cast<int>(theNumerator / aDivisor);
	mDenominator = static_cast<int>(theDenominator / aDivisor);
}

} // namespace Vorla
