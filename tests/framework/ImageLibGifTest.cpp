// Tests of the GIF reader on files assembled by the tests: signatures, blocks before the image,
// transparency, colour tables, interlacing, LZW code sizes and rasters that end early.
#include "tests/framework/ImageLibTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ImageLibGifTestFile
{
using namespace ImageLibTest;

class ImageLibGifTest : public ImageFileTest
{
protected:
	// Every call writes the same file name, so each case replaces the bytes of the one before. A
	// failed load comes back as a null ImagePtr, which is what BadFilesGiveNull compares against.
	ImagePtr Read(const std::string& theBytes)
	{
		Write("t.gif", theBytes);
		return ImagePtr(ImageLib::GetGIFImage("t.gif"));
	}
};

// Index 0 is black on purpose to the checks below: drawn it is 0xFF000000, while a clear pixel is
// 0, so the two can't be confused.
const std::vector<uint32_t> kEight = {0x000000, 0x111111, 0x222222, 0x333333, 0x444444, 0x555555, 0x666666, 0x777777};

// Puts full alpha in the top byte, the form in which drawn pixels are expected: 0x333333 becomes
// 0xFF333333.
uint32_t Opaque(uint32_t theRgb)
{
	return 0xFF000000u | theRgb;
}

// A width x height frame whose pixel i has index theIndex(i).
template <typename IndexOf>
GifFrame Frame(int theWidth, int theHeight, int theMinCodeSize, IndexOf theIndex)
{
	GifFrame aFrame;
	aFrame.mWidth = theWidth;
	aFrame.mHeight = theHeight;
	aFrame.mMinCodeSize = theMinCodeSize;
	// theIndex runs once per pixel in ascending order, which the stateful generator in
	// LongLzwStreamsRoundTrip depends on. The result is narrowed to a byte, so indices must stay
	// within 0 to 255.
	for (int i = 0; i < theWidth * theHeight; i++)
		aFrame.mIndices.push_back(static_cast<uint8_t>(theIndex(i)));
	return aFrame;
}

TEST_F(ImageLibGifTest, DecodesPixelsThroughGlobalPalette)
{
	// Code size 3 covers indices 0 to 7, so the eight pixels use each palette entry once.
	GifFrame aFrame = Frame(4, 2, 3, [](int i) { return i % 8; });
	ImagePtr anImage = Read(GifHeader("GIF87a", 4, 2, kEight) + GifImage(aFrame) + "\x3B");
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(anImage->GetWidth(), 4);
	EXPECT_EQ(anImage->GetHeight(), 2);
	std::vector<uint32_t> anExpected;
	for (int i = 0; i < 8; i++)
		anExpected.push_back(Opaque(kEight[i]));
	EXPECT_EQ(Pixels(*anImage), anExpected);
}

// A real LZW stream: repeated runs use dictionary codes, the code width grows up to 12 bits
// and the encoder clears the full table, so the decoder's whole path is taken.
TEST_F(ImageLibGifTest, LongLzwStreamsRoundTrip)
{
	std::vector<uint32_t> aPalette;
	// The multiplier is odd, so all 256 masked colours differ and a wrong index always shows as a
	// wrong pixel. The mask matters at the top end: 255 gives 0x10100FD, cut to 0x0100FD.
	for (uint32_t i = 0; i < 256; i++)
		aPalette.push_back(i * 0x010203u & 0xFFFFFF);
	struct Case
	{
		int mMinCodeSize;
		int mColors;
	};
	// Each colour count is 2 to the power of the code size, so every index fits both the code size
	// and the table.
	for (Case aCase : {Case{8, 256}, Case{2, 4}, Case{5, 32}})
	{
		SCOPED_TRACE(aCase.mMinCodeSize);
		// The fixed seed restarts for each case, so the noise is the same on every run; unsigned
		// overflow simply wraps.
		uint32_t aState = 12345;
		GifFrame aFrame = Frame(200, 120, aCase.mMinCodeSize, [&](int i) {
			aState = aState * 1103515245u + 12345u;
			// Runs and repeats mixed with noise.
			return (i % 50 < 20) ? (i / 7) % aCase.mColors : (aState >> 16) % aCase.mColors;
		});
		std::vector<uint32_t> aTable(aPalette.begin(), aPalette.begin() + std::max(aCase.mColors, 2));
		ImagePtr anImage = Read(GifHeader("GIF89a", 200, 120, aTable) + GifImage(aFrame) + "\x3B");
		ASSERT_NE(anImage, nullptr);
		std::vector<uint32_t> aPixels = Pixels(*anImage);
		// Guards the loop below, which uses one index for both arrays.
		ASSERT_EQ(aPixels.size(), aFrame.mIndices.size());
		for (size_t i = 0; i < aPixels.size(); i++)
			ASSERT_EQ(aPixels[i], Opaque(aPalette[aFrame.mIndices[i]])) << "pixel " << i;
	}
}

TEST_F(ImageLibGifTest, TransparencyOfGraphicControl)
{
	GifFrame aFrame = Frame(8, 1, 3, [](int i) { return i; });
	struct Case
	{
		const char* mName;
		std::string mBlocks;
		// -1 matches no pixel index, so every pixel is then expected to be opaque.
		int mTransparent;
	};
	const Case kCases[] = {
		{"index 5", GraphicControl(true, 5), 5},
		{"later control without the flag keeps 3", GraphicControl(true, 3) + GraphicControl(false, 6), 3},
		{"later control with the flag replaces", GraphicControl(true, 3) + GraphicControl(true, 6), 6},
		{"no flag", GraphicControl(false, 2), -1},
		{"comment and application blocks skipped",
			std::string("\x21\xFE") + SubBlocks("hello") + "\x21\xFF" + SubBlocks("NETSCAPE2.0") +
				"\x01\x02" + GraphicControl(true, 1),
			1},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		ImagePtr anImage = Read(GifHeader("GIF89a", 8, 1, kEight) + aCase.mBlocks + GifImage(aFrame) + "\x3B");
		ASSERT_NE(anImage, nullptr);
		// A transparent pixel must be 0 as a whole, colour included: index 5 gives 0, not
		// 0x00555555.
		for (int i = 0; i < 8; i++)
			EXPECT_EQ(anImage->mBits[i], i == aCase.mTransparent ? 0u : Opaque(kEight[i])) << "index " << i;
	}
}

TEST_F(ImageLibGifTest, InterlacedRowsArriveInPassOrder)
{
	struct Case
	{
		int mHeight;
		// For height 11 the passes send rows 0 and 8, then 4, then 2, 6, 10, then the odd rows.
		// Short images leave passes empty: height 3 has no row 4, so row 2 follows row 0 directly.
		std::vector<int> mOrder; // image row of the k-th row sent
	};
	const Case kCases[] = {
		{8, {0, 4, 2, 6, 1, 3, 5, 7}},
		{3, {0, 2, 1}},
		{1, {0}},
		{11, {0, 8, 4, 2, 6, 10, 1, 3, 5, 7, 9}},
	};
	std::vector<uint32_t> aPalette;
	for (uint32_t i = 0; i < 16; i++)
		aPalette.push_back(0x100000 * i + i);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mHeight);
		// Row k as sent holds index k.
		GifFrame aFrame = Frame(3, aCase.mHeight, 4, [](int i) { return i / 3; });
		aFrame.mInterlaced = true;
		ImagePtr anImage = Read(GifHeader("GIF89a", 3, aCase.mHeight, aPalette) + GifImage(aFrame) + "\x3B");
		ASSERT_NE(anImage, nullptr);
		for (int k = 0; k < aCase.mHeight; k++)
			for (int x = 0; x < 3; x++)
				EXPECT_EQ(anImage->mBits[aCase.mOrder[k] * 3 + x], Opaque(aPalette[k])) << "sent row " << k;
	}
}

TEST_F(ImageLibGifTest, LocalTableBeatsGlobalAndFirstFrameWins)
{
	GifFrame aFirst = Frame(2, 1, 2, [](int i) { return i; });
	aFirst.mLocal = {0xAA0000, 0x00BB00};
	GifFrame aSecond = Frame(5, 4, 2, [](int) { return 1; });
	// The header says 10 x 10 and the second frame is 5 x 4, so a 2 x 1 result can only come from
	// the first frame's own descriptor.
	std::string aFile = GifHeader("GIF89a", 10, 10, {0x111111, 0x222222}) + GraphicControl(false, 0) +
		GifImage(aFirst) + GraphicControl(false, 0) + GifImage(aSecond) + "\x3B";
	ImagePtr anImage = Read(aFile);
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(anImage->GetWidth(), 2);
	EXPECT_EQ(anImage->GetHeight(), 1);
	EXPECT_EQ(Pixels(*anImage), (std::vector<uint32_t>{0xFFAA0000, 0xFF00BB00}));
}

TEST_F(ImageLibGifTest, IndicesOutsideTheTableAreClear)
{
	// Index 200 is legal for code size 8 but lies beyond the four-entry table.
	GifFrame aFrame = Frame(3, 1, 8, [](int i) { return i == 1 ? 200 : i; });
	ImagePtr anImage = Read(GifHeader("GIF89a", 3, 1, {0x102030, 0x405060, 0x708090, 0xA0B0C0}) + GifImage(aFrame) + "\x3B");
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(Pixels(*anImage), (std::vector<uint32_t>{0xFF102030, 0x00000000, 0xFF708090}));

	// With no colour table at all every pixel is clear.
	ImagePtr aBare = Read(GifHeader("GIF89a", 3, 1, {}) + GifImage(aFrame) + "\x3B");
	ASSERT_NE(aBare, nullptr);
	EXPECT_EQ(Pixels(*aBare), (std::vector<uint32_t>{0, 0, 0}));
}

TEST_F(ImageLibGifTest, RasterCutHalfWayKeepsItsFirstRows)
{
	GifFrame aFrame = Frame(16, 16, 4, [](int i) { return (i * 7 + i / 16) % 16; });
	std::vector<uint32_t> aPalette;
	for (uint32_t i = 0; i < 16; i++)
		aPalette.push_back(0x0F0F0F * i + 1);
	std::string aRaster = LzwEncode(aFrame.mIndices, 4);
	// The second argument is half the encoded length, and no trailer follows.
	ImagePtr anImage = Read(GifHeader("GIF89a", 16, 16, aPalette) + GifImage(aFrame, aRaster.size() / 2));
	ASSERT_NE(anImage, nullptr);
	std::vector<uint32_t> aPixels = Pixels(*anImage);
	size_t aDecoded = 0;
	// Counts the leading pixels that came out right. An opaque colour is never 0, so the count
	// can't run on into pixels left clear.
	while (aDecoded < aPixels.size() && aPixels[aDecoded] == Opaque(aPalette[aFrame.mIndices[aDecoded]]))
		aDecoded++;
	// How many pixels half the bytes hold depends on how well they compress, so only bounds are
	// checked: at least four rows, but not the whole image.
	EXPECT_GE(aDecoded, 16u * 4);
	EXPECT_LT(aDecoded, aPixels.size());
	for (size_t i = aDecoded; i < aPixels.size(); i++)
		ASSERT_EQ(aPixels[i], 0u) << "pixel " << i;

	// An end code before the last pixel ends the data the same way.
	BitWriter aBits;
	// With code size 2, codes start 3 bits wide, 4 clears the table and 5 ends the data. The
	// stream is therefore clear, index 1, end: one pixel of the four.
	aBits.Put(4, 3);
	aBits.Put(1, 3);
	aBits.Put(5, 3);
	std::string aFile = GifHeader("GIF89a", 2, 2, {0x000011, 0x000022}) + "\x2C" + std::string(4, '\0');
	PutU16(aFile, 2);
	PutU16(aFile, 2);
	// The explicit length keeps the leading zero byte, which holds the descriptor's flags; the 2
	// after it is the code size.
	aFile += std::string("\x00\x02", 2) + SubBlocks(aBits.Finish()) + "\x3B";
	ImagePtr anEnded = Read(aFile);
	ASSERT_NE(anEnded, nullptr);
	EXPECT_EQ(Pixels(*anEnded), (std::vector<uint32_t>{0xFF000022, 0, 0, 0}));
}

TEST_F(ImageLibGifTest, BadFilesGiveNull)
{
	GifFrame aFrame = Frame(2, 2, 2, [](int i) { return i % 4; });
	std::vector<uint32_t> aTable = {1, 2, 3, 4};
	std::string aHeader = GifHeader("GIF89a", 2, 2, aTable);
	GifFrame aCode1 = aFrame;
	aCode1.mMinCodeSize = 1;
	std::string aCode12 = GifImage(aFrame);
	// Patching the finished bytes leaves the raster encoded for size 2. The offset holds only
	// while aFrame has no local table, which would sit in between.
	aCode12[10] = 12; // the code size byte after the 10-byte descriptor
	GifFrame aWide = aFrame;
	// The four indices stay unchanged. A short raster alone still yields an image, as the test
	// above shows, so null here has to come from the size.
	aWide.mWidth = 20000;
	aWide.mHeight = 1;
	GifFrame aZero = aFrame;
	aZero.mHeight = 0;
	// The truncated cases stop at chosen points: 16 bytes are the 13-byte header plus one of four
	// colours, and the comment block announces 5 bytes but holds 2. Its literal is split so that
	// "ab" isn't read as more hex digits.
	const std::pair<const char*, std::string> kCases[] = {
		{"signature GIF86a", GifHeader("GIF86a", 2, 2, aTable) + GifImage(aFrame)},
		{"signature GIF9", GifHeader("GIF9a", 2, 2, aTable) + GifImage(aFrame)},
		{"code size 1", aHeader + GifImage(aCode1)},
		{"code size 12", aHeader + aCode12},
		{"width 20000", aHeader + GifImage(aWide)},
		{"height 0", aHeader + GifImage(aZero)},
		{"trailer before the image", aHeader + "\x3B" + GifImage(aFrame)},
		{"file ends before the image", aHeader + GraphicControl(true, 1)},
		{"file ends inside an extension", aHeader + std::string("\x21\xFE\x05" "ab")},
		{"file ends inside the global table", GifHeader("GIF89a", 2, 2, aTable).substr(0, 16)},
		{"file ends inside the descriptor", aHeader + GifImage(aFrame).substr(0, 6)},
		{"empty", ""},
	};
	for (const auto& [aName, aBytes] : kCases)
	{
		SCOPED_TRACE(aName);
		EXPECT_EQ(Read(aBytes), nullptr);
	}
}

TEST_F(ImageLibGifTest, SignatureVariantsAndStrayBytes)
{
	GifFrame aFrame = Frame(2, 1, 2, [](int i) { return i; });
	// GIF89x loads while GIF86a is refused above, so the last letter isn't checked. These files
	// also end without a trailer.
	for (const char* aSignature : {"GIF89x", "GIF87a", "GIF89a"})
	{
		SCOPED_TRACE(aSignature);
		// A byte that introduces no block is skipped.
		ImagePtr anImage = Read(GifHeader(aSignature, 2, 1, {0x010203, 0x040506}) + "\x00\x77" + GifImage(aFrame));
		ASSERT_NE(anImage, nullptr);
		EXPECT_EQ(Pixels(*anImage), (std::vector<uint32_t>{0xFF010203, 0xFF040506}));
	}
}

TEST_F(ImageLibGifTest, ReadBlobBlockReadsOneSubBlock)
{
	// The length 5 keeps the final zero byte, the empty sub-block that the second read meets.
	Write("b.bin", std::string("\x03" "abc" "\x00", 5));
	PFILE* aFile = gPakInterface->FOpen("b.bin", "rb");
	ASSERT_NE(aFile, nullptr);
	// A sub-block's length is a single byte, so 256 bytes hold even the longest one.
	char aBuffer[256] = {};
	EXPECT_EQ(ImageLib::ReadBlobBlock(aFile, aBuffer), 3);
	EXPECT_EQ(std::string(aBuffer, 3), "abc");
	EXPECT_EQ(ImageLib::ReadBlobBlock(aFile, aBuffer), 0);
	// The file is used up by now, so the end of the file returns 0 just as an empty sub-block
	// does.
	EXPECT_EQ(ImageLib::ReadBlobBlock(aFile, aBuffer), 0);
	gPakInterface->FClose(aFile);
}

} // namespace ImageLibGifTestFile
