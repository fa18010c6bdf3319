// Texture pieces: the good sizes and the grid an image is cut into, the piece lookup with its
// half-texel bounds (plain memory), and on a real offscreen context the format choice, the
// converted upload with its copied edge texels, re-uploads, and reading textures back.
#include "framework/GLImage.h"
#include "framework/TextureData.h"
#include "tests/support/GLRendererTestKit.h"

#include <functional>
#include <memory>

namespace TarvonTest
{
namespace
{

using Vorla::gGL;
using Vorla::GLImage;
using Vorla::MemoryImage;
using Vorla::TextureData;

// Texture limits of a context whose maximum is theMax, put back afterwards.
class TextureLimits
{
public:
	// The initialiser list copies the three current limits before the body overwrites them;
	// assigning first would save the test's own value and lose the real one.
	explicit TextureLimits(int theMax) :
		mMax(Vorla::MAX_TEXTURE_SIZE), mWidth(Vorla::gMaxTextureWidth), mHeight(Vorla::gMaxTextureHeight)
	{
		// All three limits get the same value, so neither axis is held to a different maximum than
		// the other.
		Vorla::MAX_TEXTURE_SIZE = Vorla::gMaxTextureWidth = Vorla::gMaxTextureHeight = theMax;
	}
	// Restoring in the destructor also covers a failed ASSERT, which returns from the test early,
	// so later tests do not inherit the limits.
	~TextureLimits()
	{
		Vorla::MAX_TEXTURE_SIZE = mMax;
		Vorla::gMaxTextureWidth = mWidth;
		Vorla::gMaxTextureHeight = mHeight;
	}

private:
	int mMax;
	int mWidth;
	int mHeight;
};

// The grid of a theWidth x theHeight image with theFlags.
std::unique_ptr<TextureData> MakeGrid(int theWidth, int theHeight, int theFlags = 0)
{
	// The image gets a size but no pixels here, so the grid has to follow from dimensions, flags
	// and the current limits.
	MemoryImage anImage(nullptr);
	anImage.mWidth = theWidth;
	anImage.mHeight = theHeight;
	auto aData = std::make_unique<TextureData>();
	// The flags go in before the grid is made because they change it: 800 x 600 gives 40 pieces
	// without flags and a single one with the power-of-two flag.
	aData->mFlags = theFlags;
	aData->CreateTextureDimensions(&anImage);
	return aData;
}

const Vorla::TexturePiece& PieceAt(const TextureData& theData, int theColumn, int theRow)
{
	// Pieces lie row by row: in a grid of 4 columns, column 3 of row 9 is index 39. There is no
	// range check, so callers keep both within the grid.
	return theData.mPieces[size_t(theRow * theData.mColumns + theColumn)];
}

TEST(TextureDataTest, GoodSizes)
{
	TextureLimits aLimits(4096);
	// Pairs of image length and expected piece length. A piece may be shorter than the image when
	// the remainder then wastes little: 600 is nine times 64 plus 24, while 480 simply rounds up
	// to 512. Zero gives 8, and 5000 is held to the limit of 4096.
	const int kRows[][2] = { { 5, 8 }, { 40, 64 }, { 100, 128 }, { 129, 128 }, { 200, 256 }, { 300, 256 },
		{ 400, 128 }, { 480, 512 }, { 600, 64 }, { 640, 512 }, { 700, 128 }, { 800, 256 }, { 1000, 1024 },
		{ 1100, 64 }, { 0, 8 }, { 4096, 4096 }, { 5000, 4096 } };
	for (const auto& aRow : kRows)
	{
		int aWidth = aRow[0];
		int aHeight = aRow[0];
		// Width and height are read and overwritten by the call, so they are set afresh for each
		// row. Passing one value for both checks that the two axes follow the same rule.
		Vorla::GetBestTextureDimensions(aWidth, aHeight, false, 0);
		EXPECT_EQ(aWidth, aRow[1]) << aRow[0];
		EXPECT_EQ(aHeight, aRow[1]) << aRow[0];
	}

	// Plain powers of two, by request or by flag.
	int aWidth = 600;
	int aHeight = 3;
	// With the third argument true the length must cover the image in one piece: 600 goes to 1024
	// instead of 64, and 3 goes up to 8.
	Vorla::GetBestTextureDimensions(aWidth, aHeight, true, 0);
	EXPECT_EQ(aWidth, 1024);
	EXPECT_EQ(aHeight, 8);
	aWidth = 1100;
	aHeight = 129;
	// The flag has the same effect with the argument false: 1100 becomes 2048, where the default
	// rule gives 64.
	Vorla::GetBestTextureDimensions(aWidth, aHeight, false, Vorla::TEXTURE_FLAG_POW2_PIECES);
	EXPECT_EQ(aWidth, 2048);
	EXPECT_EQ(aHeight, 256);
}

TEST(TextureDataTest, AMaximumGrownLaterStillGivesGoodSizes)
{
	{
		// The small limit is used first and its scope closed before the large one begins, so sizes
		// kept from the first call would show up as wrong results in the second.
		TextureLimits aSmall(256);
		int aWidth = 200;
		int aHeight = 300;
		Vorla::GetBestTextureDimensions(aWidth, aHeight, false, 0);
		EXPECT_EQ(aWidth, 256);
		EXPECT_EQ(aHeight, 256);
	}
	// Both lengths lie beyond the earlier limit of 256, so the expected 64 and 1024 need sizes
	// worked out for the new maximum.
	TextureLimits aLarge(2048);
	int aWidth = 1100;
	int aHeight = 1000;
	Vorla::GetBestTextureDimensions(aWidth, aHeight, false, 0);
	EXPECT_EQ(aWidth, 64);
	EXPECT_EQ(aHeight, 1024);
}

TEST(TextureDataTest, AScreenSizedImageIsCutIntoFortyPieces)
{
	TextureLimits aLimits(4096);
	// 800 is three times 256 plus 32, giving 4 columns; 600 is nine times 64 plus 24, giving 10
	// rows.
	const std::unique_ptr<TextureData> aDataGrid = MakeGrid(800, 600);
	const TextureData& aData = *aDataGrid;
	EXPECT_EQ(aData.mPieceWidth, 256);
	EXPECT_EQ(aData.mPieceHeight, 64);
	EXPECT_EQ(aData.mColumns, 4);
	EXPECT_EQ(aData.mRows, 10);
	ASSERT_EQ(aData.mPieces.size(), 40u);
	for (int aRow = 0; aRow < 10; aRow++)
		for (int aColumn = 0; aColumn < 4; aColumn++)
		{
			const Vorla::TexturePiece& aPiece = PieceAt(aData, aColumn, aRow);
			// Name 0 means no GL texture exists yet: laying out the grid needs no context.
			EXPECT_EQ(aPiece.mTexture, 0u);
			EXPECT_EQ(aPiece.mWidth, aColumn == 3 ? 32 : 256) << aColumn << ", " << aRow;
			// The last row has 24 pixels left and is rounded up to 32, while the last column's 32
			// pixels fit exactly.
			EXPECT_EQ(aPiece.mHeight, aRow == 9 ? 32 : 64) << aColumn << ", " << aRow;
		}
	// The maxima are the image size measured in full pieces, 800 / 256 and 600 / 64. They count
	// real pixels, so the last row adds 24 / 64 and not its rounded height of 32 / 64.
	EXPECT_FLOAT_EQ(aData.mMaxU, 3.125f);
	EXPECT_FLOAT_EQ(aData.mMaxV, 9.375f);

	const std::unique_ptr<TextureData> aWholeGrid = MakeGrid(800, 600, Vorla::TEXTURE_FLAG_POW2_PIECES);
	const TextureData& aWhole = *aWholeGrid;
	ASSERT_EQ(aWhole.mPieces.size(), 1u);
	EXPECT_EQ(aWhole.mPieces[0].mWidth, 1024);
	EXPECT_EQ(aWhole.mPieces[0].mHeight, 1024);

	// With this flag edge pieces are not shrunk: 130 leaves 2 pixels for the third column and 70
	// leaves 6 for the second row, yet both stay 64.
	const std::unique_ptr<TextureData> aSixtyFourGrid = MakeGrid(130, 70, Vorla::TEXTURE_FLAG_64_PIECES);
	const TextureData& aSixtyFour = *aSixtyFourGrid;
	EXPECT_EQ(aSixtyFour.mColumns, 3);
	EXPECT_EQ(aSixtyFour.mRows, 2);
	for (const Vorla::TexturePiece& aPiece : aSixtyFour.mPieces)
	{
		EXPECT_EQ(aPiece.mWidth, 64);
		EXPECT_EQ(aPiece.mHeight, 64);
	}
}

TEST(TextureDataTest, EdgePiecesRoundTheirRemainderUp)
{
	TextureLimits aLimits(4096);
	// One pixel is left over after 128, and its piece is 8 wide, the smallest size expected in
	// these tests.
	const std::unique_ptr<TextureData> aWideGrid = MakeGrid(129, 10);
	const TextureData& aWide = *aWideGrid;
	ASSERT_EQ(aWide.mColumns, 2);
	EXPECT_EQ(PieceAt(aWide, 0, 0).mWidth, 128);
	EXPECT_EQ(PieceAt(aWide, 1, 0).mWidth, 8);

	const std::unique_ptr<TextureData> aTallGrid = MakeGrid(10, 600);
	const TextureData& aTall = *aTallGrid;
	ASSERT_EQ(aTall.mRows, 10);
	for (int aRow = 0; aRow < 9; aRow++)
		EXPECT_EQ(PieceAt(aTall, 0, aRow).mHeight, 64);
	EXPECT_EQ(PieceAt(aTall, 0, 9).mHeight, 32);

	// An empty image gets no pieces at all, although the size function on its own turns 0 into 8.
	EXPECT_TRUE(MakeGrid(0, 0)->mPieces.empty());
}

TEST(TextureDataTest, GetTextureClipsToThePieceWithHalfTexelBounds)
{
	TextureLimits aLimits(4096);
	std::unique_ptr<TextureData> aGrid = MakeGrid(300, 100);
	TextureData& aData = *aGrid;
	ASSERT_EQ(aData.mPieceWidth, 256);
	ASSERT_EQ(aData.mPieceHeight, 128);

	int aWidth = 50;
	int aHeight = 10;
	float u1, v1, u2, v2, aBounds[4];
	// Width and height go in as the wanted size and come back as what this piece can supply. From
	// x 246 just 10 of the 50 pixels remain before the piece ends at 256; the rest takes another
	// call starting there.
	Vorla::TexturePiece* aPiece = aData.GetTexture(246, 20, aWidth, aHeight, u1, v1, u2, v2, aBounds);
	EXPECT_EQ(aPiece, &aData.mPieces[0]);
	EXPECT_EQ(aWidth, 10);
	EXPECT_EQ(aHeight, 10);
	EXPECT_FLOAT_EQ(u1, 246.0f / 256);
	EXPECT_FLOAT_EQ(u2, 1.0f);
	EXPECT_FLOAT_EQ(v1, 20.0f / 128);
	EXPECT_FLOAT_EQ(v2, 30.0f / 128);
	// The bounds lie half a texel inside the rectangle, on the centres of its outer texels, so
	// that linear filtering does not blend in texels from beyond it.
	EXPECT_FLOAT_EQ(aBounds[0], u1 + 0.5f / 256);
	EXPECT_FLOAT_EQ(aBounds[1], v1 + 0.5f / 128);
	EXPECT_FLOAT_EQ(aBounds[2], u2 - 0.5f / 256);
	EXPECT_FLOAT_EQ(aBounds[3], v2 - 0.5f / 128);

	// The rest of the row starts the second piece, 64 wide.
	aWidth = 40;
	aHeight = 1;
	// Coordinates are relative to the piece found and divided by its own size: x 256 is u 0 here,
	// and 40 pixels end at 40 / 64, not 40 / 256.
	aPiece = aData.GetTexture(256, 0, aWidth, aHeight, u1, v1, u2, v2, aBounds);
	EXPECT_EQ(aPiece, &aData.mPieces[1]);
	EXPECT_EQ(aWidth, 40);
	EXPECT_FLOAT_EQ(u2, 40.0f / 64);
	// One texel high: both vertical bounds sit on its centre.
	EXPECT_FLOAT_EQ(aBounds[1], 0.5f / 128);
	EXPECT_FLOAT_EQ(aBounds[3], 0.5f / 128);

	float aWidthF = 0.25f;
	float aHeightF = 1;
	// A quarter texel is narrower than the two half-texel insets, which would cross. Both bounds
	// meet in the middle instead: u runs from 100.5 / 256 to 100.75 / 256, so they sit at 100.625
	// / 256.
	aPiece = aData.GetTextureF(100.5f, 0, aWidthF, aHeightF, u1, v1, u2, v2, aBounds);
	EXPECT_EQ(aPiece, &aData.mPieces[0]);
	EXPECT_FLOAT_EQ(u1, 100.5f / 256);
	EXPECT_FLOAT_EQ(aBounds[0], (u1 + u2) / 2);
	EXPECT_FLOAT_EQ(aBounds[2], (u1 + u2) / 2);
}

// An image of the renderer with the pixels thePixel(x, y).
class TexturedImage
{
public:
	TexturedImage(Vorla::GLInterface& theRenderer, int theWidth, int theHeight,
		const std::function<uint32_t(int, int)>& thePixel) :
		mImage(&theRenderer)
	{
		// This buffer is gone when the constructor returns, so later reads through the image
		// depend on its own storage.
		std::vector<uint32_t> aPixels(size_t(theWidth) * size_t(theHeight));
		for (int y = 0; y < theHeight; y++)
			for (int x = 0; x < theWidth; x++)
				aPixels[size_t(y * theWidth + x)] = thePixel(x, y);
		mImage.SetBits(aPixels.data(), theWidth, theHeight, true);
	}
	std::vector<uint32_t> Pixels() const
	{
		// This reads mBits directly and does not bring purged pixels back, so after a purge
		// GetBits has to be called first.
		return std::vector<uint32_t>(mImage.mBits, mImage.mBits + mImage.GetPixelCount());
	}

	GLImage mImage;
};

uint32_t Opaque(int x, int y)
{
	// Red and green stay within their bytes up to 42, as 42 * 6 is 252. In wider images they spill
	// into the next channel, but alpha is already all ones, so the pixel stays opaque. At 39, 39
	// red and green are 234 and blue is 1521 & 0xFF, or 241.
	return 0xFF000000 | (uint32_t(x * 6) << 16) | (uint32_t(y * 6) << 8) | uint32_t((x * y) & 0xFF);
}

uint16_t To565(uint32_t p)
{
	// Keeps the top 5, 6 and 5 bits of red, green and blue and drops the rest without rounding:
	// 0xFFFF8040 becomes 0xFC08.
	return uint16_t(((p >> 8) & 0xF800) | ((p >> 5) & 0x07E0) | ((p >> 3) & 0x001F));
}

uint16_t To4444(uint32_t p)
{
	// Alpha moves from the top of the source pixel to the lowest four bits, the order GL expects
	// for this type: 0xFFFF8040 becomes 0xF84F.
	return uint16_t(((p >> 8) & 0xF000) | ((p >> 4) & 0x0F00) | (p & 0x00F0) | (p >> 28));
}

uint16_t Texel16(const std::vector<uint8_t>& theBytes, int theWidth, int x, int y)
{
	// The width is that of the uploaded texture, not of the image, since rows include the padding.
	// In a 64 wide upload, texel 1, 1 starts at byte 130.
	const size_t anOffset = (size_t(y) * size_t(theWidth) + size_t(x)) * 2;
	return uint16_t(theBytes[anOffset] | (theBytes[anOffset + 1] << 8));
}

class TextureDataGLTest : public RendererFixture
{
};

TEST_F(TextureDataGLTest, AnOpaqueImageBecomesOne565TextureWithCopiedEdges)
{
	TexturedImage anImage(Renderer(), 40, 40, Opaque);
	// The recorder has to exist before the upload it is meant to see.
	GLCallRecorder aRecorder;
	ASSERT_TRUE(Renderer().CreateImageTexture(&anImage.mImage));
	ASSERT_EQ(aRecorder.mTexUploads.size(), 1u);
	const GLCallRecorder::TexUpload& anUpload = aRecorder.mTexUploads[0];
	EXPECT_FALSE(anUpload.mSub);
	EXPECT_EQ(anUpload.mInternalFormat, GL_RGB);
	EXPECT_EQ(anUpload.mFormat, GLenum(GL_RGB));
	EXPECT_EQ(anUpload.mType, GLenum(GL_UNSIGNED_SHORT_5_6_5));
	ASSERT_EQ(anUpload.mWidth, 64);
	ASSERT_EQ(anUpload.mHeight, 64);
	for (int y = 0; y < 64; y++)
		for (int x = 0; x < 64; x++)
		{
			const int aSourceY = std::min(y, 39);
			// To the right one extra column repeats the edge and the rest is zero, while below the
			// last row is repeated down to the bottom. Texel 40, 50 therefore equals source pixel
			// 39, 39, and texel 41, 50 is 0.
			const uint16_t anExpected = x <= 40 ? To565(Opaque(std::min(x, 39), aSourceY)) : 0;
			ASSERT_EQ(Texel16(anUpload.mBytes, 64, x, y), anExpected) << x << ", " << y;
		}

	const TextureData* aData = anImage.mImage.mTextureData;
	ASSERT_NE(aData, nullptr);
	EXPECT_EQ(aData->mPixelFormat, Vorla::PIXEL_FORMAT_565);
	// The count covers the whole 64 x 64 texture at two bytes a texel, 8192, and not just the 40 x
	// 40 image.
	EXPECT_EQ(aData->mTextureBytes, 64 * 64 * 2);
	EXPECT_EQ(aData->mBitsVersion, anImage.mImage.mBitsChangedCount);
	EXPECT_EQ(aData->mImageWidth, 40);
	EXPECT_EQ(Renderer().mTexturedImages.count(&anImage.mImage), 1u);
	GLint aWrap = 0;
	// The parameter query reads whichever texture is bound, so the piece is bound first.
	gGL.BindTexture(GL_TEXTURE_2D, aData->mPieces[0].mTexture);
	gGL.GetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &aWrap);
	EXPECT_EQ(aWrap, GL_CLAMP_TO_EDGE);
}

TEST_F(TextureDataGLTest, AlphaAndFlagsChooseThePixelFormat)
{
	struct Case
	{
		const char* mName;
		uint32_t mSecondPixel;
		int mFlags;
		int mFormat;
		GLenum mType;
	};
	// The first pixel is opaque in all cases, so the second one and the flags decide. Keeping
	// alpha stops an opaque image from becoming 565, and preferring 4444 halves the texel size
	// once alpha is stored.
	const Case kCases[] = {
		{ "transparent pixel", 0x00123456, 0, Vorla::PIXEL_FORMAT_8888, GL_UNSIGNED_BYTE },
		{ "transparent, prefer 4444", 0x00123456, Vorla::TEXTURE_FLAG_PREFER_4444, Vorla::PIXEL_FORMAT_4444,
			GL_UNSIGNED_SHORT_4_4_4_4 },
		{ "opaque, keep alpha", 0xFF123456, Vorla::TEXTURE_FLAG_KEEP_ALPHA, Vorla::PIXEL_FORMAT_8888,
			GL_UNSIGNED_BYTE },
		{ "partial alpha, keep alpha and 4444", 0x80123456,
			Vorla::TEXTURE_FLAG_KEEP_ALPHA | Vorla::TEXTURE_FLAG_PREFER_4444, Vorla::PIXEL_FORMAT_4444,
			GL_UNSIGNED_SHORT_4_4_4_4 },
	};
	const uint32_t aFirst = 0xFFFF8040;
	for (const Case& aCase : kCases)
	{
		TexturedImage anImage(Renderer(), 2, 1, [&](int x, int) { return x == 0 ? aFirst : aCase.mSecondPixel; });
		// The flags must be set before the texture is created, as that is when the format is
		// chosen.
		anImage.mImage.mTextureFlags = aCase.mFlags;
		GLCallRecorder aRecorder;
		ASSERT_TRUE(Renderer().CreateImageTexture(&anImage.mImage)) << aCase.mName;
		EXPECT_EQ(anImage.mImage.mTextureData->mPixelFormat, aCase.mFormat) << aCase.mName;
		ASSERT_EQ(aRecorder.mTexUploads.size(), 1u) << aCase.mName;
		const GLCallRecorder::TexUpload& anUpload = aRecorder.mTexUploads[0];
		EXPECT_EQ(anUpload.mFormat, GLenum(GL_RGBA)) << aCase.mName;
		EXPECT_EQ(anUpload.mType, aCase.mType) << aCase.mName;
		// Four-byte texels go out as red, green, blue, alpha, so 0xFFFF8040 has to be reordered
		// from its packed form.
		if (aCase.mType == GL_UNSIGNED_BYTE)
			EXPECT_EQ((std::vector<uint8_t>(anUpload.mBytes.begin(), anUpload.mBytes.begin() + 4)),
				(std::vector<uint8_t> { 0xFF, 0x80, 0x40, 0xFF }))
				<< aCase.mName;
		else
			EXPECT_EQ(Texel16(anUpload.mBytes, 8, 0, 0), To4444(aFirst)) << aCase.mName;
	}
}

TEST_F(TextureDataGLTest, APaletteImageUploadsThroughItsTable)
{
	// Two colours keep the image well within a palette, so Palletize can succeed.
	TexturedImage anImage(Renderer(), 20, 20, [](int x, int y) { return (x + y) % 3 == 0 ? 0xFF0000FFu : 0x80FF0000u; });
	ASSERT_TRUE(anImage.mImage.Palletize());
	// With the direct pixels gone, the upload has to go through the indices and the colour table.
	ASSERT_EQ(anImage.mImage.mBits, nullptr);
	GLCallRecorder aRecorder;
	ASSERT_TRUE(Renderer().CreateImageTexture(&anImage.mImage));
	ASSERT_EQ(aRecorder.mTexUploads.size(), 1u);
	const std::vector<uint8_t>& aBytes = aRecorder.mTexUploads[0].mBytes;
	// Pixel 0 is opaque blue and pixel 1 is half-transparent red, so a wrong channel order or a
	// lost alpha shows in the first eight bytes.
	EXPECT_EQ((std::vector<uint8_t>(aBytes.begin(), aBytes.begin() + 8)),
		(std::vector<uint8_t> { 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0x80 }));
}

TEST_F(TextureDataGLTest, PixelChangesReuseTexturesAndRepeatMakesNewOnes)
{
	TexturedImage anImage(Renderer(), 300, 100, Opaque);
	ASSERT_TRUE(Renderer().CreateImageTexture(&anImage.mImage));
	TextureData* aData = anImage.mImage.mTextureData;
	ASSERT_EQ(aData->mPieces.size(), 2u);
	// The names are copied now because aData is the same object throughout and its pieces may
	// change later.
	const unsigned aNames[2] = { aData->mPieces[0].mTexture, aData->mPieces[1].mTexture };

	GLCallRecorder aRecorder;
	// Pixels and flags are unchanged since the last upload, so this call sends nothing.
	ASSERT_TRUE(Renderer().CreateImageTexture(&anImage.mImage));
	EXPECT_TRUE(aRecorder.mTexUploads.empty());

	anImage.mImage.GetBits()[0] = 0xFFFFFFFF;
	// Writing through the pointer goes unnoticed; this call marks the pixels as newer than the
	// textures.
	anImage.mImage.BitsChanged();
	ASSERT_TRUE(Renderer().CreateImageTexture(&anImage.mImage));
	EXPECT_EQ(aRecorder.mGenTextures, 0);
	EXPECT_EQ(aRecorder.mDeleteTextures, 0);
	ASSERT_EQ(aRecorder.mTexUploads.size(), 2u);
	// One changed pixel in the first piece still updates both pieces, in place and under their old
	// names.
	EXPECT_TRUE(aRecorder.mTexUploads[0].mSub);
	EXPECT_TRUE(aRecorder.mTexUploads[1].mSub);
	EXPECT_EQ(Texel16(aRecorder.mTexUploads[0].mBytes, 256, 0, 0), 0xFFFF);
	EXPECT_EQ(aData->mPieces[0].mTexture, aNames[0]);
	EXPECT_EQ(aData->mPieces[1].mTexture, aNames[1]);
	EXPECT_EQ(aData->mBitsVersion, anImage.mImage.mBitsChangedCount);

	aRecorder.Clear();
	// The pixels are untouched here, so the changed flag alone causes the textures to be deleted
	// and made again.
	anImage.mImage.mTextureFlags |= Vorla::TEXTURE_FLAG_REPEAT;
	ASSERT_TRUE(Renderer().CreateImageTexture(&anImage.mImage));
	EXPECT_EQ(aRecorder.mDeleteTextures, 2);
	EXPECT_EQ(aRecorder.mGenTextures, 2);
	ASSERT_EQ(aRecorder.mTexUploads.size(), 2u);
	EXPECT_FALSE(aRecorder.mTexUploads[0].mSub);
	EXPECT_EQ(aData->mFlags, Vorla::TEXTURE_FLAG_REPEAT);
	// The two pieces are 256 x 128 and 64 x 128 at two bytes a texel, 81920 in all.
	EXPECT_EQ(aData->mTextureBytes, (256 * 128 + 64 * 128) * 2);
	GLint aWrap = 0;
	gGL.BindTexture(GL_TEXTURE_2D, aData->mPieces[1].mTexture);
	gGL.GetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &aWrap);
	EXPECT_EQ(aWrap, GL_REPEAT);
}

// Straight 8888 pixels with every kind of alpha, over four pieces.
uint32_t Translucent(int x, int y)
{
	// Some pixels have colour under zero alpha: at 36, 4 the alpha sum is 256, which wraps to 0,
	// while red is 36. An exact round trip must keep such colour.
	return (uint32_t((x * 7 + y) & 0xFF) << 24) | (uint32_t(x) << 16) | (uint32_t(y) << 8) | uint32_t((x ^ y) & 0xFF);
}

TEST_F(TextureDataGLTest, APurgedImageGetsItsPixelsBackFromTheTextures)
{
	// Both axes leave a small remainder after 128, so recovery has to join four pieces and leave
	// out their padding.
	TexturedImage anImage(Renderer(), 130, 129, Translucent);
	// The copy is taken before the upload, which drops the pixels once mPurgeBits is set.
	const std::vector<uint32_t> anOriginal = anImage.Pixels();
	anImage.mImage.mPurgeBits = true;
	ASSERT_TRUE(Renderer().CreateImageTexture(&anImage.mImage));
	// Exact recovery depends on this format; the 16-bit ones would have lost low bits.
	ASSERT_EQ(anImage.mImage.mTextureData->mPixelFormat, Vorla::PIXEL_FORMAT_8888);
	ASSERT_EQ(anImage.mImage.mTextureData->mPieces.size(), 4u);
	ASSERT_EQ(anImage.mImage.mBits, nullptr);

	anImage.mImage.GetBits();
	EXPECT_EQ(anImage.Pixels(), anOriginal);

	// Pixels changed after the last upload: the textures are stale and give nothing back.
	anImage.mImage.mBits[5] = 0xFFFFFFFF;
	// The change count moves past the version stored with the textures, which is how they become
	// stale.
	anImage.mImage.BitsChanged();
	anImage.mImage.PurgeBits();
	ASSERT_EQ(anImage.mImage.mBits, nullptr);
	EXPECT_FALSE(Renderer().RecoverBits(&anImage.mImage));
	// With nothing to recover, GetBits still supplies a buffer of the full size, filled with
	// zeros.
	anImage.mImage.GetBits();
	EXPECT_EQ(anImage.Pixels(), std::vector<uint32_t>(anOriginal.size(), 0));
}

TEST_F(TextureDataGLTest, RecoverBitsNeedsTheFramebufferEntries)
{
	TexturedImage anImage(Renderer(), 8, 8, Translucent);
	ASSERT_TRUE(Renderer().CreateImageTexture(&anImage.mImage));
	// The whole function table is copied so it can be put back. The check in between is an EXPECT,
	// which does not return, so the restore is reached even when it fails.
	const Vorla::GLFunctions aSaved = gGL;
	gGL.GenFramebuffers = nullptr;
	EXPECT_FALSE(Renderer().RecoverBits(&anImage.mImage));
	gGL = aSaved;
	EXPECT_TRUE(Renderer().RecoverBits(&anImage.mImage));

	// This image was never uploaded, so there are no textures to read from.
	GLImage aBare(&Renderer());
	EXPECT_FALSE(Renderer().RecoverBits(&aBare));
}

} // namespace
} // namespace TarvonTest
