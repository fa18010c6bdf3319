// The filtered-image cache and its recolouring: a copy is drawn from the source, its transparent
// edge pixels are given their neighbours' colours, then every pixel is recoloured in the
// hue-saturation-lightness model or made white.
#include "effects/FilterEffect.h"

#include "effects/TarvCommon.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"

#include <algorithm>

using namespace Vorla;

// A request enters through FilterEffectGetImage, which looks up the source pointer in the map of
// its kind and has FilterEffectCreateImage make the copy on a miss; the copy then stays in
// gFilterMap until FilterEffectDisposeForApp deletes it. The two washed-out kinds differ only in
// the factors they hand to FilterEffectDoLumSat, which takes each pixel through RGB_to_HSL, scales
// it and returns through HSL_to_RGB. The recolouring functions write straight into the pixel
// store, so BitsChanged follows once they are done.
std::map<Image*, MemoryImage*> gFilterMap[kFilterEffectCount];

namespace
{

bool IsCachedKind(FilterEffect theEffect)
{
	return int(theEffect) >= 0 && int(theEffect) < kFilterEffectCount;
}

// The fraction is cut off, so 0.5 gives 127. The clamp is needed because scaled lightness can pass
// 1: 1.44 would give 367, whose high bit would spill into the neighbouring channel once shifted.
uint32_t ToByte(float theValue)
{
	const int aValue = int(theValue * 255.0f);
	return uint32_t(std::clamp(aValue, 0, 255));
}

} // namespace

void FilterEffectInitForApp()
{
}

void FilterEffectDisposeForApp()
{
	for (std::map<Image*, MemoryImage*>& aMap : gFilterMap)
	{
		for (auto& [aSource, aCopy] : aMap)
			delete aCopy;
		// Without this a later request would find and return a deleted copy.
		aMap.clear();
	}
}

MemoryImage* FilterEffectGetImage(Image* theImage, FilterEffect theEffect)
{
	if (theImage == nullptr || !IsCachedKind(theEffect))
		return nullptr;
	std::map<Image*, MemoryImage*>& aMap = gFilterMap[int(theEffect)];
	auto aFound = aMap.find(theImage);
	if (aFound != aMap.end())
		return aFound->second;
	MemoryImage* aCopy = FilterEffectCreateImage(theImage, theEffect);
	aMap[theImage] = aCopy;
	return aCopy;
}

MemoryImage* FilterEffectCreateImage(Image* theImage, FilterEffect theEffect)
{
	if (theImage == nullptr)
		return nullptr;
	MemoryImage* aCopy = new MemoryImage();
	aCopy->Create(theImage->GetWidth(), theImage->GetHeight());
	// Create leaves both alpha flags set; the store comes cleared to 0.
	aCopy->GetBits();
	{
		Graphics g(aCopy);
		g.DrawImage(theImage, 0, 0);
	}
	// Done before the recolouring, so that the colours lent to edge pixels go through the same
	// change as their neighbours.
	FixPixelsOnAlphaEdgeForBlending(aCopy);

	switch (theEffect)
	{
	case FilterEffect::WashedOut:
		FilterEffectDoWashedOut(aCopy);
		break;
	case FilterEffect::LessWashedOut:
		FilterEffectDoLessWashedOut(aCopy);
		break;
	case FilterEffect::White:
		FilterEffectDoWhite(aCopy);
		break;
	// None, or a value outside the enumeration, leaves a plain copy with only its edges fixed.
	default:
		break;
	}

	aCopy->mNumRows = theImage->mNumRows;
	aCopy->mNumCols = theImage->mNumCols;
	aCopy->BitsChanged();
	return aCopy;
}

void FilterEffectDoLumSat(MemoryImage* theImage, float theLum, float theSat)
{
	uint32_t* aBits = theImage != nullptr ? theImage->GetBits() : nullptr;
	if (aBits == nullptr)
		return;
	const size_t aCount = theImage->GetPixelCount();
	for (size_t i = 0; i < aCount; i++)
	{
		const uint32_t aPixel = aBits[i];
		const float r = float((aPixel >> 16) & 0xFF) / 255.0f;
		const float g = float((aPixel >> 8) & 0xFF) / 255.0f;
		const float b = float(aPixel & 0xFF) / 255.0f;
		// NOTE: black and greys leave hue (and for black saturation) untouched, so both start at 0.
		float h = 0.0f, s = 0.0f, l = 0.0f;
		RGB_to_HSL(r, g, b, h, s, l);
		float r2 = 0.0f, g2 = 0.0f, b2 = 0.0f;
		// Under the WashedOut factors pure red (h 1, s 1, l 0.5) becomes s 0.2 and l 0.9, which
		// gives 234, 224, 224.
		HSL_to_RGB(h, s * theSat, l * theLum, r2, g2, b2);
		aBits[i] = (aPixel & 0xFF000000u) | ToByte(r2) << 16 | ToByte(g2) << 8 | ToByte(b2);
	}
}

void FilterEffectDoWashedOut(MemoryImage* theImage)
{
	FilterEffectDoLumSat(theImage, 1.8f, 0.2f);
}

void FilterEffectDoLessWashedOut(MemoryImage* theImage)
{
	FilterEffectDoLumSat(theImage, 1.2f, 0.3f);
}

void FilterEffectDoWhite(MemoryImage* theImage)
{
	uint32_t* aBits = theImage != nullptr ? theImage->GetBits() : nullptr;
	if (aBits == nullptr)
		return;
	const size_t aCount = theImage->GetPixelCount();
	for (size_t i = 0; i < aCount; i++)
		aBits[i] |= 0x00FFFFFFu;
}

void RGB_to_HSL(float r, float g, float b, float& h, float& s, float& l)
{
	const float aMax = std::max({ r, g, b });
	const float aMin = std::min({ r, g, b });
	l = (aMax + aMin) / 2.0f;
	if (l <= 0.0f)
		return;
	const float d = aMax - aMin;
	s = d;
	if (d <= 0.0f)
		return;
	s = l <= 0.5f ? d / (aMax + aMin) : d / (2.0f - aMax - aMin);
	// Distance from the largest channel, 0 for the largest and 1 for the smallest. Orange (1, 0.5,
	// 0) has g2 0.5, so h is 1 - 0.5, or 0.083 after the division; pure red takes the 5 + b2
	// branch and ends at 1, not 0.
	const float r2 = (aMax - r) / d;
	const float g2 = (aMax - g) / d;
	const float b2 = (aMax - b) / d;
	if (r == aMax)
		h = g == aMin ? 5.0f + b2 : 1.0f - g2;
	else if (g == aMax)
		h = b == aMin ? 1.0f + r2 : 3.0f - b2;
	else
		h = r == aMin ? 3.0f + g2 : 5.0f - r2;
	h /= 6.0f;
}

void HSL_to_RGB(float h, float s, float l, float& r, float& g, float& b)
{
	const float v = l <= 0.5f ? l * (1.0f + s) : l + s - l * s;
	if (v <= 0.0f)
	{
		r = g = b = 0.0f;
		return;
	}
	// NOTE: a hue outside 0..1 (or NaN) would pick no sextant; it is kept inside.
	const float aHue = h >= 0.0f ? std::min(h, 1.0f) : 0.0f;
	const float m = 2.0f * l - v;
	const float h6 = aHue * 6.0f;
	const int k = int(h6);
	const float f = h6 - float(k);
	const float x = (v - m) * f;
	const float aMid1 = m + x;
	const float aMid2 = v - x;
	switch (k)
	{
	case 0: r = v; g = aMid1; b = m; break;
	case 1: r = aMid2; g = v; b = m; break;
	case 2: r = m; g = v; b = aMid1; break;
	case 3: r = m; g = aMid2; b = v; break;
	case 4: r = aMid1; g = m; b = v; break;
	case 5: r = v; g = m; b = aMid2; break;
	// Reached when h6 is 6, as for pure red: h6 - 5 is 1, b falls to m, and the colour equals case
	// 0 at its start.
	default: r = v; g = m; b = v - (h6 - 5.0f) * (v - m); break;
	}
}
