// Fuzz target of the AU sound reader: arbitrary bytes decoded from memory. A decoded sound
// must hold exactly the sample bytes its encoding gives for a data size the file can hold.
#include "framework/SDLSoundManager.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	std::vector<uint8_t> aSamples;
	uint16_t aFormat = 0;
	if (!Vorla::DecodeAUData(theData, theSize, aSamples, aFormat))
		return 0;
	const size_t aPerByte = aFormat == AUDIO_S8 ? 1 : 2;
	if ((aFormat != AUDIO_S8 && aFormat != AUDIO_S16SYS) || aSamples.size() % aPerByte != 0 ||
		aSamples.size() / aPerByte > theSize)
		__builtin_trap();
	volatile uint32_t aSum = 0;
	for (uint8_t aByte : aSamples)
		aSum = aSum + aByte;
	return 0;
}
