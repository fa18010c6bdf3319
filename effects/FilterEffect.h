// Recoloured copies of images (washed out, less washed out, white), made once per source image
// and kind on first request and kept until the application shuts down, plus the colour-model
// conversions the recolouring uses.
#pragma once
#include <cstdint>
#include <map>

namespace Vorla
{
class Image;
class MemoryImage;
} // namespace Vorla

enum class FilterEffect : int32_t
{
	None = -1,
	WashedOut = 0,
	LessWashedOut = 1,
	White = 2
};

constexpr int kFilterEffectCount = 3;

// Per kind 0..2: source image (by identity, not owned) to its recoloured copy (owned).
extern std::map<Vorla::Image*, Vorla::MemoryImage*> gFilterMap[kFilterEffectCount];

void FilterEffectInitForApp();
// Deletes every cached copy and empties the maps.
void FilterEffectDisposeForApp();
// The cached copy of theImage for theEffect, made on the first request; null for a null image
// or a kind outside 0..2.
Vorla::MemoryImage* FilterEffectGetImage(Vorla::Image* theImage, FilterEffect theEffect);
// A new recoloured copy owned by the caller; null for a null image.
Vorla::MemoryImage* FilterEffectCreateImage(Vorla::Image* theImage, FilterEffect theEffect);
void FilterEffectDoLumSat(Vorla::MemoryImage* theImage, float theLum, float theSat);
void FilterEffectDoWashedOut(Vorla::MemoryImage* theImage);
void FilterEffectDoLessWashedOut(Vorla::MemoryImage* theImage);
// Every pixel white, alpha kept.
void FilterEffectDoWhite(Vorla::MemoryImage* theImage);
// Hue, saturation and lightness in 0..1. Black leaves h and s as they were, greys leave h.
void RGB_to_HSL(float r, float g, float b, float& h, float& s, float& l);
void HSL_to_RGB(float h, float s, float l, float& r, float& g, float& b);
