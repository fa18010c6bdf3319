// The GPU textures of one memory image: the image cut into a grid of power-of-two pieces, each
// a texture of its own, in one pixel format chosen from the image's alpha and texture flags;
// the piece lookup the drawing operations use, and the size rules behind the grid.
#pragma once
#include "framework/TRect.h"

#include <cstdint>
#include <vector>

namespace Vorla
{

class Color;
class MemoryImage;
class VorlaMatrix3;
struct TriVertex;

// Bit values; gSupportedPixelFormats is a mask of them.
enum PixelFormat
{
	PIXEL_FORMAT_NONE = 0,
	PIXEL_FORMAT_8888 = 1,
	PIXEL_FORMAT_4444 = 2,
	PIXEL_FORMAT_565 = 4
};

// An image's texture flags (its mTextureFlags); only the lowest five bits matter here.
enum TextureFlags
{
	TEXTURE_FLAG_POW2_PIECES = 0x01,
	TEXTURE_FLAG_64_PIECES = 0x02,
	TEXTURE_FLAG_PREFER_4444 = 0x04,
	TEXTURE_FLAG_KEEP_ALPHA = 0x08,
	TEXTURE_FLAG_REPEAT = 0x10
};

// Texture limits, set by the renderer's Init from the context.
extern int MAX_TEXTURE_SIZE;
extern int gMaxTextureWidth;
extern int gMaxTextureHeight;
extern int gMinTextureWidth;
extern int gMinTextureHeight;
extern int gSupportedPixelFormats;

// One texture of the grid.
struct TexturePiece
{
	unsigned int mTexture = 0;
	int mWidth = 0;
	int mHeight = 0;
};

class TextureData
{
public:
	// Row by row: piece (column c, row r) is entry r * mColumns + c.
	std::vector<TexturePiece> mPieces;
	int mImageWidth = 0;
	int mImageHeight = 0;
	int mColumns = 0;
	int mRows = 0;
	int mPieceWidth = 64;
	int mPieceHeight = 64;
	// The image's mBitsChangedCount when its pixels were last uploaded.
	int mBitsVersion = 0;
	int mTextureBytes = 0;
	// The image's extent in piece units.
	float mMaxU = 0;
	float mMaxV = 0;
	int mPixelFormat = PIXEL_FORMAT_NONE;
	int mFlags = 0;

	TextureData() = default;
	~TextureData();
	TextureData(const TextureData&) = delete;
	TextureData& operator=(const TextureData&) = delete;

	void ReleaseTextures();
	// Cuts the image into the grid by mFlags.
	void CreateTextureDimensions(MemoryImage* theImage);
	// Makes the textures, or uploads the pixels into the existing ones when size, format and
	// flags are unchanged.
	void CreateTextures(MemoryImage* theImage);
	void CheckCreateTextures(MemoryImage* theImage);
	// The piece holding the image point (x, y); theWidth and theHeight are clipped to it, and
	// the texture coordinates and the half-texel sampling bounds of that part are given back.
	TexturePiece* GetTexture(int x, int y, int& theWidth, int& theHeight, float& u1, float& v1, float& u2,
		float& v2, float* theUvBounds);
	TexturePiece* GetTextureF(float x, float y, float& theWidth, float& theHeight, float& u1, float& v1,
		float& u2, float& v2, float* theUvBounds);

	// The piece loops of the blits and the textured triangles.
	void Blt(float theX, float theY, const TRect<int>& theSrcRect, const Color& theColor);
	void BltTransformed(const VorlaMatrix3& theTransform, const TRect<int>& theSrcRect, const Color& theColor,
		const TRect<int>* theClipRect, float theX, float theY, bool center);
	void BltTriangles(const TriVertex (*theVertices)[3], int theNumTriangles, uint32_t theColor, float tx,
		float ty, bool clampUv);

	// Whether the textures no longer match the image (never made, other size, pixels or flags).
	bool NeedsTextures(const MemoryImage* theImage) const;

private:
	void DeletePieceTextures();
};

// Turns a size into a piece size: a good size (or a plain power of two with powerOfTwo or
// TEXTURE_FLAG_POW2_PIECES), capped at the maximum and at least the minimum texture size.
void GetBestTextureDimensions(int& theWidth, int& theHeight, bool powerOfTwo, unsigned int theFlags);

} // namespace Vorla
