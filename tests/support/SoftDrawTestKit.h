// Shared pieces of the software drawing tests: memory images made from pixel lists without an
// application, pixel access, and a recording rasterizer registered at every entry of the
// triangle table (the fixture puts the table back afterwards).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "framework/MemoryImage.h"
#include "framework/SWTri.h"

namespace TarvonTest
{

// A coordinate in the rasterisers' 16.16 fixed point.
constexpr int32_t Fixed(double theValue) { return int32_t(theValue * 65536.0); }

constexpr uint32_t Argb(int a, int r, int g, int b)
{
	return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// A memory image of theApp (none: nullptr) with the given pixels (row-major, 0xAARRGGBB), flags
// committed from them. Images drawn by the renderer belong to its application, so their textures
// go with them.
inline std::unique_ptr<Vorla::MemoryImage> MakeAppImage(Vorla::VorlaAppBase* theApp, int theWidth, int theHeight,
	std::vector<uint32_t> thePixels)
{
	auto anImage = std::make_unique<Vorla::MemoryImage>(theApp);
	thePixels.resize(size_t(theWidth) * size_t(theHeight), thePixels.empty() ? 0 : thePixels.back());
	anImage->SetBits(thePixels.data(), theWidth, theHeight, true);
	return anImage;
}

// The same filled with one pixel value.
inline std::unique_ptr<Vorla::MemoryImage> MakeFilledAppImage(Vorla::VorlaAppBase* theApp, int theWidth,
	int theHeight, uint32_t thePixel)
{
	return MakeAppImage(theApp, theWidth, theHeight,
		std::vector<uint32_t>(size_t(theWidth) * size_t(theHeight), thePixel));
}

// An image of the given pixels without an application.
inline std::unique_ptr<Vorla::MemoryImage> MakeImage(int theWidth, int theHeight, std::vector<uint32_t> thePixels)
{
	return MakeAppImage(nullptr, theWidth, theHeight, std::move(thePixels));
}

// An image filled with one pixel value, without an application.
inline std::unique_ptr<Vorla::MemoryImage> Filled(int theWidth, int theHeight, uint32_t thePixel)
{
	return MakeFilledAppImage(nullptr, theWidth, theHeight, thePixel);
}

inline uint32_t PixelAt(Vorla::MemoryImage& theImage, int x, int y)
{
	return theImage.GetBits()[size_t(y) * size_t(theImage.mWidth) + size_t(x)];
}

inline std::vector<uint32_t> PixelsOf(Vorla::MemoryImage& theImage)
{
	const uint32_t* aBits = theImage.GetBits();
	return std::vector<uint32_t>(aBits, aBits + theImage.GetPixelCount());
}

// True when the word after the last pixel still holds the end marker.
inline bool EndMarkerIntact(Vorla::MemoryImage& theImage)
{
	return theImage.GetBits()[theImage.GetPixelCount()] == Vorla::MemoryImage::kEndMarker;
}

// One call of the recording rasterizer: the table index it was registered at and its arguments.
struct TriCall
{
	int mIndex;
	Vorla::SWHelper::SWVertex mVerts[3];
	void* mSurface;
	unsigned mPitch;
	Vorla::SWHelper::SWTextureInfo mTexture;
	Vorla::SWHelper::SWDiffuse mDiffuse;
};

inline std::vector<TriCall> gTriCalls;

template <int N>
void RecordTri(Vorla::SWHelper::SWVertex* theVerts, void* theSurface, unsigned thePitch,
	const Vorla::SWHelper::SWTextureInfo* theTexture, Vorla::SWHelper::SWDiffuse& theDiffuse)
{
	gTriCalls.push_back({N, {theVerts[0], theVerts[1], theVerts[2]}, theSurface, thePitch, *theTexture, theDiffuse});
}

template <size_t... I> void RegisterRecorders(std::index_sequence<I...>)
{
	((Vorla::gDrawTriFunc[I] = &RecordTri<int(I)>), ...);
}

// Every table entry records its calls while the test runs; the table is restored afterwards.
class RecordingRasterizerTest : public ::testing::Test
{
protected:
	Vorla::DrawTriFunc mSaved[128];

	void SetUp() override
	{
		std::memcpy(mSaved, Vorla::gDrawTriFunc, sizeof(mSaved));
		RegisterRecorders(std::make_index_sequence<128>());
		gTriCalls.clear();
	}

	void TearDown() override
	{
		std::memcpy(Vorla::gDrawTriFunc, mSaved, sizeof(mSaved));
		gTriCalls.clear();
	}
};

} // namespace TarvonTest
