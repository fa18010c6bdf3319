// A fuzz target with a planted signed overflow, built only with -DTARVON_FUZZ=ON. Its test runs
// it once: a fuzz build must stop at the overflow as at a crash, never print and go on.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	volatile int aBase = INT_MAX;
	const int aStep = theSize > 0 ? theData[0] : 1;
	const int aSum = aBase + aStep;
	std::printf("went on after the overflow: %d\n", aSum);
	return 0;
}
