// The exact 256-colour quantizer: a sorted list of the palette values found so far, searched by
// bisection, gives each pixel its palette index. Nothing is allocated.
#include "framework/Quantize.h"

namespace Vorla
{

bool Quantize8Bit(const uint32_t* theSrcBits, int theWidth, int theHeight, uint8_t* theDestColorIndices,
	uint32_t* theDestColorTable)
{
	const int64_t aCount = int64_t(theWidth) * int64_t(theHeight);
	if (theWidth <= 0 || theHeight <= 0 || aCount <= 0)
		return true;

	uint32_t aSortedValues[256];
	uint8_t aSortedIndices[256];
	int aUsed = 1;
	aSortedValues[0] = theSrcBits[0];
	aSortedIndices[0] = 0;
	theDestColorTable[0] = theSrcBits[0];
	theDestColorIndices[0] = 0;

	for (int64_t i = 1; i < aCount; i++)
	{
		const uint32_t aPixel = theSrcBits[i];
		int aLow = 0;
		int aHigh = aUsed;
		while (aLow < aHigh)
		{
			const int aMid = (aLow + aHigh) / 2;
			if (aSortedValues[aMid] < aPixel)
				aLow = aMid + 1;
			else
				aHigh = aMid;
		}
		if (aLow < aUsed && aSortedValues[aLow] == aPixel)
		{
			theDestColorIndices[i] = aSortedIndices[aLow];
			continue;
		}
		if (aUsed == 256)
			return false;

		const uint8_t anIndex = uint8_t(aUsed);
		theDestColorTable[anIndex] = aPixel;
		for (int j = aUsed; j > aLow; j--)
		{
			aSortedValues[j] = aSortedValues[j - 1];
			aSortedIndices[j] = aSortedIndices[j - 1];
		}
		aSortedValues[aLow] = aPixel;
		aSortedIndices[aLow] = anIndex;
		aUsed++;
		theDestColorIndices[i] = anIndex;
	}
	return true;
}

} // namespace Vorla
