// Texture pieces of an image: the good-size table and the piece sizes, cutting an image into
// its grid, converting and uploading the pixels (with a copied edge column and row for linear
// filtering), the piece lookup with half-texel bounds, and the renderer's operations that make
// an image's textures and read them back through a framebuffer object.
#include "framework/TextureData.h"

#include "framework/GLFrameMeter.h"
#include "framework/GLFunctions.h"
#include "framework/GLInterface.h"
#include "framework/MemoryImage.h"

#include <algorithm>
#include <cstring>

namespace Vorla
{

// Cuts an image into a grid of textures, converts and uploads its pixels, and finds the grid piece
// for a point when drawing. CreateImageTexture leads to CreateTextures, which chooses a format,
// has CreateTextureDimensions lay out mPieces, then fills and uploads them one by one. GetTexture
// and GetTextureF rely on that grid, so it must exist before either is called. The image's
// mBitsChangedCount ties both directions together: NeedsTextures compares it to decide on an
// upload, and RecoverBits to decide whether the textures may be read back into the image.
int MAX_TEXTURE_SIZE = 0;
int gMaxTextureWidth = 0;
int gMaxTextureHeight = 0;
int gMinTextureWidth = 8;
int gMinTextureHeight = 8;
// The starting value 15 has the bits of all three formats set, so until it is changed
// ChoosePixelFormat decides by the image alone.
int gSupportedPixelFormats = 15;

namespace
{

// A good size for each n below its size; built for the maximum texture size of its first use
// and built again when a later maximum is larger.
std::vector<int> sGoodSizes;

// The smallest power of two not below n; 1 for n <= 1.
int NextPowerOfTwo(int n)
{
	// The bound at 1 << 30 ends the loop for larger n, where another shift would overflow int;
	// such an n gets 1 << 30, which is below it.
	int aPower = 1;
	while (aPower < n && aPower < (1 << 30))
		aPower <<= 1;
	return aPower;
}

bool IsPowerOfTwo(int n)
{
	return n > 0 && (n & (n - 1)) == 0;
}

// The next power of two up when that wastes at most 64 texels, else the largest smaller one
// that leaves a remainder of at most 63 or a power of two.
int GoodSize(int n)
{
	const int aPower = NextPowerOfTwo(n);
	// 1000 gives 1024, wasting 24 texels. 700 would waste 324, so it goes on to the loop.
	if (aPower - n <= 64)
		return aPower;
	// For 700, the sizes 512 and 256 both leave 188, which is neither small nor a power of two;
	// 128 leaves 60 and is taken. 640 stops at 512, because its remainder 128 fills a power-of-two
	// piece exactly. The search ends at 64 at the latest, since no remainder there exceeds 63.
	for (int aSize = aPower / 2; aSize > 1; aSize /= 2)
	{
		const int aRest = n % aSize;
		if (aRest <= 63 || IsPowerOfTwo(aRest))
			return aSize;
	}
	return 1;
}

int GoodSizeOf(int n)
{
	// The table covers 0 to MAX_TEXTURE_SIZE - 1 and grows only; an n outside it is worked out
	// directly below, with the same result.
	if (int(sGoodSizes.size()) < MAX_TEXTURE_SIZE)
	{
		sGoodSizes.resize(size_t(MAX_TEXTURE_SIZE));
		for (int i = 0; i < MAX_TEXTURE_SIZE; i++)
			sGoodSizes[size_t(i)] = GoodSize(i);
	}
	if (n >= 0 && n < int(sGoodSizes.size()))
		return sGoodSizes[size_t(n)];
	return GoodSize(n);
}

int BytesPerTexel(int theFormat)
{
	return theFormat == PIXEL_FORMAT_8888 ? 4 : 2;
}

// The pixel format for the image's alpha and texture flags.
int ChoosePixelFormat(const MemoryImage* theImage)
{
	// The order of the tests matters: 565 has no alpha bits, so only an image without transparency
	// may take it, and TEXTURE_FLAG_KEEP_ALPHA rules it out even then. No path returns
	// PIXEL_FORMAT_NONE, which CreateTextures relies on to tell a first upload from an update.
	const bool isOpaque = !theImage->mHasTrans && !theImage->mHasAlpha;
	if (isOpaque && (gSupportedPixelFormats & PIXEL_FORMAT_565) != 0 &&
		(theImage->mTextureFlags & TEXTURE_FLAG_KEEP_ALPHA) == 0)
		return PIXEL_FORMAT_565;
	if ((theImage->mTextureFlags & TEXTURE_FLAG_PREFER_4444) != 0 && (gSupportedPixelFormats & PIXEL_FORMAT_4444) != 0)
		return PIXEL_FORMAT_4444;
	if ((gSupportedPixelFormats & PIXEL_FORMAT_8888) != 0)
		return PIXEL_FORMAT_8888;
	return PIXEL_FORMAT_4444;
}

// Writes one 0xAARRGGBB pixel as a texel of theFormat at theTexel.
void StoreTexel(uint8_t* theTexel, uint32_t p, int theFormat)
{
	if (theFormat == PIXEL_FORMAT_8888)
	{
		// Red, green, blue, alpha in memory order, which is what GL_RGBA with GL_UNSIGNED_BYTE
		// reads on any byte order.
		theTexel[0] = uint8_t(p >> 16);
		theTexel[1] = uint8_t(p >> 8);
		theTexel[2] = uint8_t(p);
		theTexel[3] = uint8_t(p >> 24);
		return;
	}
	uint16_t aTexel;
	// Each channel keeps its top bits, with red highest. In 565, 0xFFFF8040 becomes 0xFC08; in
	// 4444, where alpha goes to the lowest four bits, 0x80FF4020 becomes 0xF428.
	if (theFormat == PIXEL_FORMAT_565)
		aTexel = uint16_t(((p >> 8) & 0xF800) | ((p >> 5) & 0x07E0) | ((p >> 3) & 0x001F));
	else
		aTexel = uint16_t(((p >> 8) & 0xF000) | ((p >> 4) & 0x0F00) | (p & 0x00F0) | (p >> 28));
	std::memcpy(theTexel, &aTexel, sizeof(aTexel));
}

// Must agree with the layouts StoreTexel writes; a format added to one needs its counterpart in
// the other and in BytesPerTexel.
void UploadFormat(int theFormat, GLenum& theGLFormat, GLenum& theGLType)
{
	if (theFormat == PIXEL_FORMAT_8888)
	{
		theGLFormat = GL_RGBA;
		theGLType = GL_UNSIGNED_BYTE;
	}
	else if (theFormat == PIXEL_FORMAT_565)
	{
		theGLFormat = GL_RGB;
		theGLType = GL_UNSIGNED_SHORT_5_6_5;
	}
	else
	{
		theGLFormat = GL_RGBA;
		theGLType = GL_UNSIGNED_SHORT_4_4_4_4;
	}
}

// The texels of one piece whose top-left is image point (x, y): the image's part converted,
// its last texel repeated once to the right and its last row repeated to the bottom.
void FillPiece(std::vector<uint8_t>& theBuffer, MemoryImage* theImage, const TexturePiece& thePiece, int x, int y,
	int theFormat)
{
	const int aBytes = BytesPerTexel(theFormat);
	const size_t aRowBytes = size_t(thePiece.mWidth) * size_t(aBytes);
	// Clearing first matters because the buffer is reused from piece to piece, and texels beyond
	// the copied edge keep this zero.
	theBuffer.assign(aRowBytes * size_t(thePiece.mHeight), 0);
	const int aCopyWidth = std::min(theImage->mWidth - x, thePiece.mWidth);
	const int aCopyHeight = std::min(theImage->mHeight - y, thePiece.mHeight);
	if (aCopyWidth <= 0 || aCopyHeight <= 0)
		return;

	// A palette image is read through its colour table, so GetBits is called only for images
	// without one.
	const bool isPalette = theImage->mColorTable != nullptr && theImage->mColorIndices != nullptr;
	const uint32_t* aBits = isPalette ? nullptr : theImage->GetBits();
	for (int aRow = 0; aRow < aCopyHeight; aRow++)
	{
		uint8_t* aDest = theBuffer.data() + size_t(aRow) * aRowBytes;
		const size_t aSource = size_t(y + aRow) * size_t(theImage->mWidth) + size_t(x);
		for (int i = 0; i < aCopyWidth; i++)
		{
			const uint32_t aPixel = isPalette ? theImage->mColorTable[theImage->mColorIndices[aSource + size_t(i)]]
							  : aBits[aSource + size_t(i)];
			StoreTexel(aDest + size_t(i) * size_t(aBytes), aPixel, theFormat);
		}
		// In a 64-wide piece holding 60 image columns, column 60 repeats column 59 and columns 61
		// to 63 stay zero. One extra column is enough for linear filtering at the image's edge.
		if (thePiece.mWidth > aCopyWidth)
			std::memcpy(aDest + size_t(aCopyWidth) * size_t(aBytes), aDest + size_t(aCopyWidth - 1) * size_t(aBytes),
				size_t(aBytes));
	}
	// Each row copies the one above it, so the last image row runs down to the bottom. This
	// follows the loop above so that the repeated edge texel is carried along and the corner is
	// filled too. The early return guarantees at least one finished row to start from.
	for (int aRow = aCopyHeight; aRow < thePiece.mHeight; aRow++)
		std::memcpy(theBuffer.data() + size_t(aRow) * aRowBytes, theBuffer.data() + size_t(aRow - 1) * aRowBytes,
			aRowBytes);
}

// The texture coordinates of the pixel rectangle (theLeft, theTop)-(theRight, theBottom) of a
// piece, and the bounds half a texel inside its edges (the middle when it is thinner than
// that), which keep linear filtering from reading texels outside the rectangle.
void PieceUVs(const TexturePiece& thePiece, float theLeft, float theTop, float theRight, float theBottom,
	float& u1, float& v1, float& u2, float& v2, float* theUvBounds)
{
	const float aPieceWidth = float(thePiece.mWidth);
	const float aPieceHeight = float(thePiece.mHeight);
	u1 = theLeft / aPieceWidth;
	v1 = theTop / aPieceHeight;
	u2 = theRight / aPieceWidth;
	v2 = theBottom / aPieceHeight;

	// For pixels 0 to 10 of a 64-wide piece the bounds are 0.5/64 and 9.5/64, the centres of the
	// first and last texel. For pixels 4 to 4.5 the inset edges would cross, at 4.5 and 4, so both
	// bounds become the middle, 4.25/64.
	const float aHalfU = 0.5f / aPieceWidth;
	const float aHalfV = 0.5f / aPieceHeight;
	const float aMidU = (u1 + u2) / 2;
	const float aMidV = (v1 + v2) / 2;
	theUvBounds[0] = std::min(aMidU, u1 + aHalfU);
	theUvBounds[1] = std::min(aMidV, v1 + aHalfV);
	theUvBounds[2] = std::max(aMidU, u2 - aHalfU);
	theUvBounds[3] = std::max(aMidV, v2 - aHalfV);
}

} // namespace

void GetBestTextureDimensions(int& theWidth, int& theHeight, bool powerOfTwo, unsigned int theFlags)
{
	// A size at or above the maximum becomes the maximum, and the caller's grid covers the rest
	// with more pieces. The minimum is applied last, so a size of 0 still comes out as a usable
	// divisor for CreateTextureDimensions.
	if (!powerOfTwo && (theFlags & TEXTURE_FLAG_POW2_PIECES) == 0)
	{
		theWidth = theWidth < gMaxTextureWidth ? GoodSizeOf(theWidth) : gMaxTextureWidth;
		theHeight = theHeight < gMaxTextureHeight ? GoodSizeOf(theHeight) : gMaxTextureHeight;
	}
	else
	{
		theWidth = theWidth < gMaxTextureWidth ? NextPowerOfTwo(theWidth) : gMaxTextureWidth;
		theHeight = theHeight < gMaxTextureHeight ? NextPowerOfTwo(theHeight) : gMaxTextureHeight;
	}
	theWidth = std::max(theWidth, gMinTextureWidth);
	theHeight = std::max(theHeight, gMinTextureHeight);
}

TextureData::~TextureData()
{
	DeletePieceTextures();
}

void TextureData::DeletePieceTextures()
{
	for (TexturePiece& aPiece : mPieces)
	{
		// Name 0 marks a piece without a texture. Resetting it after deletion keeps a second call
		// from deleting a name that GL may have handed out again.
		if (aPiece.mTexture != 0 && gGL.DeleteTextures != nullptr)
			gGL.DeleteTextures(1, &aPiece.mTexture);
		aPiece.mTexture = 0;
	}
}

void TextureData::ReleaseTextures()
{
	DeletePieceTextures();
	mPieces.clear();
	mTextureBytes = 0;
}

// mFlags must already hold the image's flags. Interior pieces share one size; the last column, the
// last row and their corner may be smaller, to waste less texture memory on the remainder.
void TextureData::CreateTextureDimensions(MemoryImage* theImage)
{
	const int aWidth = std::max(theImage->mWidth, 0);
	const int aHeight = std::max(theImage->mHeight, 0);
	int aRightWidth, aRightHeight, aBottomWidth, aBottomHeight, aCornerWidth, aCornerHeight;
	if ((mFlags & TEXTURE_FLAG_64_PIECES) != 0)
	{
		mPieceWidth = mPieceHeight = 64;
		aRightWidth = aBottomWidth = aCornerWidth = 64;
		aRightHeight = aBottomHeight = aCornerHeight = 64;
	}
	else
	{
		mPieceWidth = aWidth;
		mPieceHeight = aHeight;
		GetBestTextureDimensions(mPieceWidth, mPieceHeight, false, unsigned(mFlags));

		// At 700 by 300 the main piece is 128 by 256. The remainders 60 and 44 both round up to
		// 64, which gives six columns and two rows: the right column is 64 by 256, the bottom row
		// 128 by 64 and the corner 64 by 64. A remainder of 0 means the last piece is a full one.
		aRightWidth = aWidth % mPieceWidth;
		aRightHeight = mPieceHeight;
		if (aRightWidth == 0)
			aRightWidth = mPieceWidth;
		else
			GetBestTextureDimensions(aRightWidth, aRightHeight, true, unsigned(mFlags));

		aBottomWidth = mPieceWidth;
		aBottomHeight = aHeight % mPieceHeight;
		if (aBottomHeight == 0)
			aBottomHeight = mPieceHeight;
		else
			GetBestTextureDimensions(aBottomWidth, aBottomHeight, true, unsigned(mFlags));

		aCornerWidth = aRightWidth;
		aCornerHeight = aBottomHeight;
		GetBestTextureDimensions(aCornerWidth, aCornerHeight, true, unsigned(mFlags));
	}

	mColumns = (aWidth + mPieceWidth - 1) / mPieceWidth;
	mRows = (aHeight + mPieceHeight - 1) / mPieceHeight;
	mPieces.assign(size_t(mColumns) * size_t(mRows), TexturePiece { 0, mPieceWidth, mPieceHeight });
	// An image with no width or height has an empty grid, and the last-column index and back()
	// below need at least one piece.
	if (!mPieces.empty())
	{
		// The corner belongs to both the last column and the last row, so it is written after
		// both; with a single row or column, the later writes decide the size.
		for (int aRow = 0; aRow < mRows; aRow++)
			mPieces[size_t(aRow * mColumns + mColumns - 1)] = TexturePiece { 0, aRightWidth, aRightHeight };
		for (int aColumn = 0; aColumn < mColumns; aColumn++)
			mPieces[size_t((mRows - 1) * mColumns + aColumn)] = TexturePiece { 0, aBottomWidth, aBottomHeight };
		mPieces.back() = TexturePiece { 0, aCornerWidth, aCornerHeight };
	}
	mMaxU = float(aWidth) / float(mPieceWidth);
	mMaxV = float(aHeight) / float(mPieceHeight);
}

void TextureData::CreateTextures(MemoryImage* theImage)
{
	theImage->DeleteSWBuffers();
	theImage->CommitBits();

	const int aFormat = ChoosePixelFormat(theImage);
	const int anImageFlags = theImage->mTextureFlags & 0x1F;
	// On a new object mPixelFormat is PIXEL_FORMAT_NONE, which no chosen format equals, so the
	// first call always builds the grid. An update keeps the texture names and their storage and
	// replaces only the texels.
	const bool isUpdate = mImageWidth == theImage->mWidth && mImageHeight == theImage->mHeight &&
		mPixelFormat == aFormat && mFlags == anImageFlags;
	if (!isUpdate)
	{
		ReleaseTextures();
		mPixelFormat = aFormat;
		mFlags = anImageFlags;
		CreateTextureDimensions(theImage);
	}

	GLenum aGLFormat, aGLType;
	UploadFormat(aFormat, aGLFormat, aGLType);
	const GLint aWrap = (theImage->mTextureFlags & TEXTURE_FLAG_REPEAT) != 0 ? GL_REPEAT : GL_CLAMP_TO_EDGE;
	std::vector<uint8_t> aBuffer;
	size_t anIndex = 0;
	for (int y = 0; y < theImage->mHeight; y += mPieceHeight)
	{
		// Steps in whole pieces, row by row, so anIndex follows the order of mPieces. Smaller
		// pieces occur only in the last column or row, so they never shift the position of another
		// piece.
		for (int x = 0; x < theImage->mWidth && anIndex < mPieces.size(); x += mPieceWidth, anIndex++)
		{
			TexturePiece& aPiece = mPieces[anIndex];
			if (!isUpdate)
			{
				gGL.GenTextures(1, &aPiece.mTexture);
				mTextureBytes += aPiece.mWidth * aPiece.mHeight * BytesPerTexel(aFormat);
			}
			gGL.BindTexture(GL_TEXTURE_2D, aPiece.mTexture);
			gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, aWrap);
			gGL.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, aWrap);
			FillPiece(aBuffer, theImage, aPiece, x, y, aFormat);
			gFrameMeter.CountUpload();
			if (!isUpdate)
				gGL.TexImage2D(GL_TEXTURE_2D, 0, GLint(aGLFormat), aPiece.mWidth, aPiece.mHeight, 0, aGLFormat,
					aGLType, aBuffer.data());
			else
				gGL.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, aPiece.mWidth, aPiece.mHeight, aGLFormat, aGLType,
					aBuffer.data());
		}
	}

	mImageWidth = theImage->mWidth;
	mImageHeight = theImage->mHeight;
	// Recording the count after the upload is what makes NeedsTextures answer false until the
	// image changes again.
	mBitsVersion = theImage->mBitsChangedCount;
	mPixelFormat = aFormat;
}

bool TextureData::NeedsTextures(const MemoryImage* theImage) const
{
	return mPixelFormat == PIXEL_FORMAT_NONE || mImageWidth != theImage->mWidth ||
		mImageHeight != theImage->mHeight || mBitsVersion != theImage->mBitsChangedCount ||
		mFlags != (theImage->mTextureFlags & 0x1F);
}

void TextureData::CheckCreateTextures(MemoryImage* theImage)
{
	if (NeedsTextures(theImage))
		CreateTextures(theImage);
}

TexturePiece* TextureData::GetTexture(int x, int y, int& theWidth, int& theHeight, float& u1, float& v1,
	float& u2, float& v2, float* theUvBounds)
{
	// The point must lie inside the image and not be negative, as it indexes the grid directly.
	// With 128-wide pieces, x = 120 and a width of 20 give column 0, offset 120 and a width cut to
	// 8; the remaining 12 need another lookup at x = 128.
	const int aColumn = x / mPieceWidth;
	const int anOffsetX = x % mPieceWidth;
	const int aRow = y / mPieceHeight;
	const int anOffsetY = y % mPieceHeight;
	TexturePiece& aPiece = mPieces[size_t(aRow * mColumns + aColumn)];

	const int aRight = std::min(anOffsetX + theWidth, aPiece.mWidth);
	const int aBottom = std::min(anOffsetY + theHeight, aPiece.mHeight);
	theWidth = aRight - anOffsetX;
	theHeight = aBottom - anOffsetY;

	PieceUVs(aPiece, float(anOffsetX), float(anOffsetY), float(aRight), float(aBottom), u1, v1, u2, v2, theUvBounds);
	return &aPiece;
}

TexturePiece* TextureData::GetTextureF(float x, float y, float& theWidth, float& theHeight, float& u1, float& v1,
	float& u2, float& v2, float* theUvBounds)
{
	// The conversion to int drops the fraction, which picks the right piece for points that are
	// not negative. The offset keeps it: x = 130.5 with 128-wide pieces is column 1, offset 2.5.
	const int aColumn = int(x / float(mPieceWidth));
	const float anOffsetX = x - float(aColumn * mPieceWidth);
	const int aRow = int(y / float(mPieceHeight));
	const float anOffsetY = y - float(aRow * mPieceHeight);
	TexturePiece& aPiece = mPieces[size_t(aRow * mColumns + aColumn)];

	const float aPieceWidth = float(aPiece.mWidth);
	const float aPieceHeight = float(aPiece.mHeight);
	const float aRight = std::min(anOffsetX + theWidth, aPieceWidth);
	const float aBottom = std::min(anOffsetY + theHeight, aPieceHeight);
	theWidth = aRight - anOffsetX;
	theHeight = aBottom - anOffsetY;

	PieceUVs(aPiece, anOffsetX, anOffsetY, aRight, aBottom, u1, v1, u2, v2, theUvBounds);
	return &aPiece;
}

bool GLInterface::CreateImageTexture(MemoryImage* theImage)
{
	if (theImage == nullptr)
		return false;
	bool isNew = false;
	bool aPurge = false;
	if (theImage->mTextureData == nullptr)
	{
		theImage->mTextureData = new TextureData();
		{
			// The lock covers only the shared set of textured images and is released before the
			// upload.
			std::lock_guard<std::recursive_mutex> aLock(mMutex);
			mTexturedImages.insert(theImage);
		}
		isNew = true;
		aPurge = theImage->mPurgeBits;
	}

	TextureData* aData = theImage->mTextureData;
	if (aData->NeedsTextures(theImage))
	{
		aData->CreateTextures(theImage);
		// Only the upload that first makes the textures may purge the bits, and only after they
		// have been copied; later uploads to the same TextureData leave them in place.
		if (isNew && aPurge)
			theImage->PurgeBits();
	}
	return aData->mPixelFormat != PIXEL_FORMAT_NONE;
}

bool GLInterface::RecoverBits(MemoryImage* theImage)
{
	TextureData* aData = theImage != nullptr ? theImage->mTextureData : nullptr;
	// With a different count the textures hold older pixels, and reading them back would overwrite
	// newer ones.
	if (aData == nullptr || aData->mBitsVersion != theImage->mBitsChangedCount || !GLHasFramebufferFunctions())
		return false;

	uint32_t* aBits = theImage->GetBits();
	std::vector<uint8_t> aTexels;
	for (int aRow = 0; aRow < aData->mRows; aRow++)
	{
		for (int aColumn = 0; aColumn < aData->mColumns; aColumn++)
		{
			const TexturePiece& aPiece = aData->mPieces[size_t(aRow * aData->mColumns + aColumn)];
			const int aLeft = aColumn * aData->mPieceWidth;
			const int aTop = aRow * aData->mPieceHeight;
			// Limits the read to the part the image covers, leaving out the repeated edge and the
			// padding.
			const int aWidth = std::min(theImage->mWidth - aLeft, aPiece.mWidth);
			const int aHeight = std::min(theImage->mHeight - aTop, aPiece.mHeight);

			gGL.BindTexture(GL_TEXTURE_2D, aPiece.mTexture);
			GLuint aFramebuffer = 0;
			gGL.GenFramebuffers(1, &aFramebuffer);
			gGL.BindFramebuffer(GL_FRAMEBUFFER, aFramebuffer);
			gGL.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, aPiece.mTexture, 0);
			if (gGL.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
			{
				// Unbinds and deletes the framebuffer before giving up. Pieces handled earlier
				// have already been written to the image's bits by then.
				gGL.BindFramebuffer(GL_FRAMEBUFFER, 0);
				gGL.DeleteFramebuffers(1, &aFramebuffer);
				return false;
			}
			if (aWidth > 0 && aHeight > 0)
			{
				aTexels.assign(size_t(aWidth) * size_t(aHeight) * 4, 0);
				// Row 0 of the framebuffer is row 0 of the upload, so nothing is flipped. Four
				// bytes per texel also keep each row a multiple of four, matching GL's default
				// pack alignment.
				gGL.ReadPixels(0, 0, aWidth, aHeight, GL_RGBA, GL_UNSIGNED_BYTE, aTexels.data());
			}
			gGL.BindFramebuffer(GL_FRAMEBUFFER, 0);
			gGL.DeleteFramebuffers(1, &aFramebuffer);

			for (int j = 0; j < aHeight; j++)
			{
				for (int i = 0; i < aWidth; i++)
				{
					const uint8_t* aTexel = aTexels.data() + (size_t(j) * size_t(aWidth) + size_t(i)) * 4;
					// Undoes the channel order of StoreTexel, but not the precision lost in 16-bit
					// formats: a channel of 0x80 stored in 4444 returns as 0x88, and a 565 texture
					// reads back with alpha 255.
					aBits[size_t(aTop + j) * size_t(theImage->mWidth) + size_t(aLeft + i)] =
						(uint32_t(aTexel[3]) << 24) | (uint32_t(aTexel[0]) << 16) | (uint32_t(aTexel[1]) << 8) |
						uint32_t(aTexel[2]);
				}
			}
		}
	}
	return true;
}

} // namespace Vorla
