// The contrast of drawn texts for the tests of the drawn set: relative luminance and ratio as
// the accessibility guidelines give them, and a text's ratio from two screens.
#include "tests/game/TextContrastTestKit.h"

#include "tests/support/ReviewPicture.h"

#include <algorithm>
#include <cmath>

namespace TarvonTest
{

namespace
{

double Linear(uint32_t theChannel)
{
	const double c = double(theChannel & 0xFF) / 255.0;
	return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

bool Differs(uint32_t theA, uint32_t theB)
{
	return !ChannelsNear(theA, theB, 8);
}

double RelativeLuminance(uint32_t thePixel)
{
	return 0.2126 * Linear(thePixel >> 16) + 0.7152 * Linear(thePixel >> 8) + 0.0722 * Linear(thePixel);
}

double ContrastRatio(uint32_t theA, uint32_t theB)
{
	const double a = RelativeLuminance(theA);
	const double b = RelativeLuminance(theB);
	return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double TextContrast(const std::vector<uint32_t>& theWith, const std::vector<uint32_t>& theWithout, int theX, int theY,
	int theWidth, int theHeight)
{
	std::vector<double> aRatios;
	for (int y = std::max(theY, 0); y < std::min(theY + theHeight, 600); y++)
		for (int x = std::max(theX, 0); x < std::min(theX + theWidth, 800); x++)
		{
			const size_t i = size_t(y) * 800 + size_t(x);
			if (i < theWith.size() && i < theWithout.size() && Differs(theWith[i], theWithout[i]))
				aRatios.push_back(ContrastRatio(theWith[i], theWithout[i]));
		}
	if (aRatios.empty())
		return 0.0;
	const size_t aQuarter = aRatios.size() * 3 / 4;
	std::nth_element(aRatios.begin(), aRatios.begin() + aQuarter, aRatios.end());
	return aRatios[aQuarter];
}

double NeededContrast(int theFontHeight)
{
	return theFontHeight >= 18 ? 3.0 : 4.5;
}

} // namespace TarvonTest
