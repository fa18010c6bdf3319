// The software triangle path: the vertex and texture records handed to triangle rasterizers,
// the table of 128 rasterizers that the effect library fills at start-up, and SWDrawShape,
// which clips a triangle strip to a rectangle and hands each piece to the chosen rasterizer.
#pragma once
#include <cstdint>

#include "framework/Color.h"
#include "framework/TRect.h"

namespace Vorla
{

class MemoryImage;

namespace SWHelper
{

// A polygon vertex: destination pixels, texture coordinates 0..1 across the texture image and
// a packed 0xAARRGGBB colour.
struct XYZStruct
{
	float mX;
	float mY;
	float mU;
	float mV;
	uint32_t mColor;
};

// A rasterizer vertex: position and texel position in 16.16, colour channels shifted left by 16.
struct SWVertex
{
	int32_t mX;
	int32_t mY;
	int32_t mA;
	int32_t mR;
	int32_t mG;
	int32_t mB;
	int32_t mU;
	int32_t mV;
};

struct SWTextureInfo
{
	const uint32_t* mBits;
	int mVShift;
	int mMaxU;
	int mMaxV;
	int mPitch;
	int mTexelCount;
	int mHeight;
};

// The draw colour, each channel 0..255.
struct SWDiffuse
{
	int mA;
	int mR;
	int mG;
	int mB;
};

// Draws the triangle strip theVerts into theSurface (row length thePitch bytes) inside
// theClipRect, through the rasterizer the flags and thePixelFormat select. theTexture may be
// null; theDrawMode is not read (additive rasterizers read the effect library's own flag).
void SWDrawShape(XYZStruct* theVerts, int theNumVerts, MemoryImage* theTexture, const Color& theColor,
	int theDrawMode, const TRect<int>& theClipRect, void* theSurface, int thePitch, int thePixelFormat, bool blend,
	bool vertexColor);

} // namespace SWHelper

// A triangle rasterizer: three consecutive vertices already clipped, the destination store and
// its row length in bytes, the texture and the draw colour.
using DrawTriFunc = void (*)(SWHelper::SWVertex* theVertices, void* theFrameBuffer, unsigned thePitch,
	const SWHelper::SWTextureInfo* theTexture, SWHelper::SWDiffuse& theGlobalDiffuse);

// Indexed by TEX 0x10, TALPHA 0x08, MOD 0x04, GLOB 0x02, BLEND 0x01 plus the pixel-format
// offset (0x8888 0x00, 0x888 0x20, 0x565 0x40, 0x555 0x60). Null entries draw nothing.
extern DrawTriFunc gDrawTriFunc[128];

// Stores theFunc at the index of the flags and pixel format, replacing any earlier entry.
void SWTri_AddDrawTriFunc(bool tex, bool talpha, bool mod, bool glob, int pixelFormat, bool blend,
	DrawTriFunc theFunc);

} // namespace Vorla
