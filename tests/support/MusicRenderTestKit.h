// What the music tests compare renders by: silence, the largest sample difference of two renders
// of one length, and the packed position (row high, order low) the mixer and the music interface
// read and jump to. Shared by the mixer, music interface, sequencer and stand-in music tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace TarvonTest
{

// The tracker position of theRow in theOrder as the music interface packs it.
inline int32_t Packed(int theOrder, int theRow)
{
	return (theRow << 16) | theOrder;
}

inline bool IsSilent(const std::vector<int16_t>& theSamples)
{
	return std::all_of(theSamples.begin(), theSamples.end(), [](int16_t s) { return s == 0; });
}

// The largest difference between two renders, which must be of the same length.
inline int MaxDifference(const std::vector<int16_t>& theA, const std::vector<int16_t>& theB)
{
	EXPECT_EQ(theA.size(), theB.size());
	int aMax = 0;
	for (size_t i = 0; i < std::min(theA.size(), theB.size()); i++)
		aMax = std::max(aMax, std::abs(int(theA[i]) - int(theB[i])));
	return aMax;
}

} // namespace TarvonTest
