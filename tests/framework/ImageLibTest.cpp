// Tests of image file loading: the choice of reader by extension, alpha companions, the
// existence tests with their missing-folder cache, and the PNG, JPEG and TGA readers on files
// made in a temporary folder.
#include "tests/framework/ImageLibTestKit.h"

#include "framework/PakWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <zlib.h>

using ImageLib::GetImage;

namespace ImageLibTestFile
{
using namespace ImageLibTest;

// A 2 x 2 opaque RGBA PNG of four distinct colours.
const std::vector<uint32_t> kColors = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0};

// Builds an 18-byte TGA header and puts the pixel bytes right behind it. Width and height are
// written low byte first at offsets 12 and 14, the depth at 16 and the descriptor at 17. Nothing
// checks that thePixels matches the size, so a test can make a file that is too short.
std::string TgaBytes(int theWidth, int theHeight, int theDepth, int theDescriptor, const std::string& thePixels)
{
	// The zeros leave the ID length, the colour map fields and the origin empty, so the pixels
	// start directly after the header.
	std::string anOut(12, '\0');
	// Image type 2 is uncompressed true colour.
	anOut[2] = 2;
	PutU16(anOut, theWidth);
	PutU16(anOut, theHeight);
	anOut.push_back(static_cast<char>(theDepth));
	anOut.push_back(static_cast<char>(theDescriptor));
	return anOut + thePixels;
}

// Writes each 0xAARRGGBB word low byte first, which is the B, G, R, A order of a 32-bit TGA:
// 0xFF102030 becomes 30 20 10 FF.
std::string TgaPixels(const std::vector<uint32_t>& thePixels)
{
	std::string anOut;
	for (uint32_t aPixel : thePixels)
		for (int aShift = 0; aShift < 32; aShift += 8)
			anOut.push_back(static_cast<char>(aPixel >> aShift));
	return anOut;
}

// Adds nothing to the shared fixture; it only gives these tests their own suite name.
class ImageLibTest : public ImageFileTest
{
};

// ---- Names and extensions ----

TEST_F(ImageLibTest, NameWithoutExtensionTriesFormatsInOrder)
{
	std::vector<uint8_t> aRgb(4 * 4 * 3, 200);
	Write("images/Foo.jpg", JpegBytes(4, 4, 3, JCS_RGB, aRgb));
	ImagePtr anImage(GetImage("images/Foo", true));
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(anImage->GetWidth(), 4);
	EXPECT_EQ(anImage->GetHeight(), 4);
	// The exact list shows two things: the search stops at the first format that loads, and absent
	// companions are not opened although alpha was asked for.
	EXPECT_EQ(mPak.mOpened, (std::vector<std::string>{"images/Foo.png", "images/Foo.jpg"}));
}

TEST_F(ImageLibTest, GivenExtensionPicksOneReaderAndOpensLowerCase)
{
	Write("images/Foo.png", RgbaPng(2, 2, kColors));
	ImagePtr anImage(GetImage("images/Foo.PNG", true));
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(Pixels(*anImage), kColors);
	EXPECT_EQ(mPak.mOpened, (std::vector<std::string>{"images/Foo.png"}));

	// Drops the names recorded so far, so that the check below sees only what the .bmp request
	// opens.
	mPak.mOpened.clear();
	EXPECT_EQ(GetImage("images/Foo.bmp", true), nullptr);
	// An extension without a reader fails before any file is opened, and no other extension is
	// tried in its place.
	EXPECT_TRUE(mPak.mOpened.empty());
}

TEST_F(ImageLibTest, DotInFolderNameIsNoExtension)
{
	// The only dot is in the folder part, so the name counts as having no extension and the four
	// formats are tried in turn.
	EXPECT_EQ(GetImage("dir.b/Foo", true), nullptr);
	EXPECT_EQ(mPak.mOpened,
		(std::vector<std::string>{"dir.b/Foo.png", "dir.b/Foo.jpg", "dir.b/Foo.gif", "dir.b/Foo.tga"}));

	// Descriptor 0x28 is 0x20 for a top-left origin plus 8 alpha bits. The file appears only after
	// the failed load above, and that failure must not keep it from being found.
	Write("dir.b/Foo.tga", TgaBytes(2, 2, 32, 0x28, TgaPixels(kColors)));
	ImagePtr anImage(GetImage("dir.b/Foo", true));
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(Pixels(*anImage), kColors);
}

TEST_F(ImageLibTest, RootedNameReadsFromDisk)
{
	Write("abs/Foo.png", RgbaPng(2, 2, kColors));
	ImagePtr anImage(GetImage(mTemp.File("abs/Foo"), true));
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(Pixels(*anImage), kColors);
}

// ---- Alpha companions ----

struct CompanionCase
{
	const char* mName;
	bool mImage;           // images/Foo.png present
	int mPrefixLevel;      // grey level of images/_Foo.png, -1 for none
	int mSuffixLevel;      // grey level of images/Foo_.png, -1 for none
	int mCompanionWidth;   // width of the companions (the image is 2 wide)
	// Pixels as 0xAARRGGBB words, row by row.
	std::vector<uint32_t> mExpected;
};

TEST_F(ImageLibTest, CompanionsGiveAlpha)
{
	// A companion's level replaces the image's alpha and leaves its colour: level 0x40 turns
	// 0xFF102030 into 0x40102030. A companion without an image gives white pixels with that alpha.
	// One that is 1 pixel wide beside a 2-wide image changes nothing.
	const CompanionCase kCases[] = {
		{"prefix companion", true, 0x40, -1, 2, {0x40102030, 0x40405060, 0x40708090, 0x40A0B0C0}},
		{"suffix companion", true, -1, 0x90, 2, {0x90102030, 0x90405060, 0x90708090, 0x90A0B0C0}},
		{"prefix wins", true, 0x11, 0x99, 2, {0x11102030, 0x11405060, 0x11708090, 0x11A0B0C0}},
		{"companion alone", false, 0x33, -1, 2, {0x33FFFFFF, 0x33FFFFFF, 0x33FFFFFF, 0x33FFFFFF}},
		{"other size ignored", true, 0x40, -1, 1, kColors},
	};
	for (const CompanionCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// Clears the files of the case before. Otherwise the _Foo.png of the first case would
		// still be there in the second and win over its suffix companion.
		std::filesystem::remove_all(mTemp.Path() / "images");
		if (aCase.mImage)
			Write("images/Foo.png", RgbaPng(2, 2, kColors));
		if (aCase.mPrefixLevel >= 0)
			Write("images/_Foo.png", GreyPng(aCase.mCompanionWidth, 2,
				std::vector<uint8_t>(aCase.mCompanionWidth * 2, static_cast<uint8_t>(aCase.mPrefixLevel))));
		if (aCase.mSuffixLevel >= 0)
			Write("images/Foo_.png", GreyPng(aCase.mCompanionWidth, 2,
				std::vector<uint8_t>(aCase.mCompanionWidth * 2, static_cast<uint8_t>(aCase.mSuffixLevel))));
		ImagePtr anImage(GetImage("images/Foo", true));
		ASSERT_NE(anImage, nullptr);
		EXPECT_EQ(Pixels(*anImage), aCase.mExpected);
	}
}

TEST_F(ImageLibTest, CompanionTakesBlueChannelAndKeepsExtension)
{
	Write("Foo.png", RgbaPng(2, 2, kColors));
	// Blue channel 0x21, 0x43, 0x65, 0x87; red and green must not matter.
	Write("_Foo.png", RgbaPng(2, 2, {0xFFFF0021, 0xFF00FF43, 0x00000065, 0xFFFFFF87}));
	ImagePtr anImage(GetImage("Foo.png", true));
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(Pixels(*anImage), (std::vector<uint32_t>{0x21102030, 0x43405060, 0x65708090, 0x87A0B0C0}));

	// Without the request, or with the switch off, the companion is not looked for.
	ImagePtr aPlain(GetImage("Foo.png", false));
	ASSERT_NE(aPlain, nullptr);
	EXPECT_EQ(Pixels(*aPlain), kColors);
	ImageLib::gAutoLoadAlpha = false;
	ImagePtr anOff(GetImage("Foo.png", true));
	// Switched back on before the assertion, because a failed ASSERT leaves the test at once and
	// the global would stay off for the tests that run after it.
	ImageLib::gAutoLoadAlpha = true;
	ASSERT_NE(anOff, nullptr);
	EXPECT_EQ(Pixels(*anOff), kColors);
}

TEST_F(ImageLibTest, UnreadableCompanionIsIgnored)
{
	Write("images/Foo.png", RgbaPng(2, 2, kColors));
	// This companion exists but does not decode, so the search has to go on to the suffix
	// companion.
	Write("images/_Foo.png", "not an image");
	Write("images/Foo_.png", GreyPng(2, 2, {0x50, 0x50, 0x50, 0x50}));
	ImagePtr anImage(GetImage("images/Foo", true));
	ASSERT_NE(anImage, nullptr);
	// The alpha 0x50 can only come from Foo_.png; 0xFF here would mean that the search ended at
	// the broken file.
	EXPECT_EQ(anImage->mBits[0], 0x50102030u);
}

// ---- Existence tests and the missing-folder cache ----

TEST_F(ImageLibTest, MissingFolderIsProbedOnce)
{
	EXPECT_EQ(GetImage("missing/Foo", true), nullptr);
	// Taken after the first failed load, which has already gone to the disk and filled the cache.
	unsigned aProbes = ImageLib::gCheckPathDiskProbes.load();
	{
		// The block releases the lock before the calls below, which consult the same cache; a
		// std::mutex cannot be locked twice by one thread.
		std::lock_guard<std::mutex> aLock(ImageLib::gMissingDirMutex);
		EXPECT_EQ(ImageLib::gMissingDirCache.count("missing"), 1u);
	}
	EXPECT_EQ(GetImage("missing/Foo", true), nullptr);
	// The cache is keyed by folder, so a different file name in the same folder is answered
	// without the disk too.
	EXPECT_FALSE(ImageLib::FastFileExists("missing/Bar.png"));
	EXPECT_EQ(ImageLib::gCheckPathDiskProbes.load(), aProbes);
}

TEST_F(ImageLibTest, ExistingFolderIsNeverCached)
{
	// Another file makes the folder exist, so that only the file asked for is missing.
	Write("images/Other.png", RgbaPng(2, 2, kColors));
	EXPECT_FALSE(ImageLib::FastFileExists("images/Foo"));
	unsigned aProbes = ImageLib::gCheckPathDiskProbes.load();
	EXPECT_FALSE(ImageLib::FastFileExists("images/Foo"));
	// The count must grow: a miss in an existing folder is not remembered, and the second test
	// goes back to the disk.
	EXPECT_GT(ImageLib::gCheckPathDiskProbes.load(), aProbes);
	std::lock_guard<std::mutex> aLock(ImageLib::gMissingDirMutex);
	EXPECT_TRUE(ImageLib::gMissingDirCache.empty());
}

TEST_F(ImageLibTest, ExistenceTests)
{
	// One byte is enough, since the existence tests do not decode the file.
	Write("images/Foo.gif", "x");
	Write("Top.tga", "x");
	Write("images/.hidden", "x");
	struct Case
	{
		std::string mPath;
		bool mExists;
	};
	const Case kCases[] = {
		{"", false},
		{"images/Foo", true},          // found through the extension list
		{"images/Foo.gif", true},
		{"images/Foo.png", false},     // an extension is tested alone
		{"Top", true},                 // no folder part
		{"images/.hidden", false},     // a leading dot is no extension: .hidden.png ... are tried
		{mTemp.File("images/Foo.gif"), true},
		{mTemp.File("images/Nope.gif"), false},
		{"images/\xC3(", false},       // not UTF-8
		{"images/\xED\xA0\x80", false}, // an encoded surrogate
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mPath);
		EXPECT_EQ(ImageLib::FastFileExists(aCase.mPath), aCase.mExists);
	}
	EXPECT_FALSE(ImageLib::CheckSinglePath(""));
	// A folder passes as well: the test is for a path, not for a regular file.
	EXPECT_TRUE(ImageLib::CheckSinglePath("images"));
}

TEST_F(ImageLibTest, WithoutResourceFolderPathsAreTestedAsGiven)
{
	// Undoes the resource folder set by the fixture. The files are still written to the temporary
	// folder, so the tests below use full paths.
	Vorla::SetResourceFolder("");
	Write("images/Foo.png", "x");
	EXPECT_TRUE(ImageLib::CheckSinglePath(mTemp.File("images/Foo.png")));
	EXPECT_FALSE(ImageLib::CheckSinglePath(mTemp.File("images/Bar.png")));
	std::lock_guard<std::mutex> aLock(ImageLib::gMissingDirMutex);
	EXPECT_TRUE(ImageLib::gMissingDirCache.empty());
}

TEST_F(ImageLibTest, PackageEntriesAreFoundWithoutTheDisk)
{
	Vorla::PakWriter aWriter;
	// Packed with a backslash but looked up with a forward slash below, so both separators must
	// lead to the same entry.
	ASSERT_TRUE(aWriter.AddFile("pk\\Bar.png", RgbaPng(2, 2, kColors)));
	ASSERT_TRUE(aWriter.AddFile("pk/_Bar.png", GreyPng(2, 2, {0x10, 0x20, 0x30, 0x40})));
	ASSERT_TRUE(aWriter.Write(mTemp.File("main.pak")));
	ASSERT_TRUE(mPak.AddPakFile(mTemp.File("main.pak")));

	// Taken before the lookups; the two existence tests and the load with its companion must leave
	// it unchanged.
	unsigned aProbes = ImageLib::gCheckPathDiskProbes.load();
	EXPECT_TRUE(ImageLib::FastFileExists("pk/_Bar"));
	// Package names match without regard to case.
	EXPECT_TRUE(ImageLib::CheckSinglePath("PK/BAR.PNG"));
	ImagePtr anImage(GetImage("pk/Bar", true));
	EXPECT_EQ(ImageLib::gCheckPathDiskProbes.load(), aProbes);
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(Pixels(*anImage), (std::vector<uint32_t>{0x10102030, 0x20405060, 0x30708090, 0x40A0B0C0}));

	// The folder exists only in the package: once found missing on disk it is cached, and
	// its package entries are still found.
	EXPECT_FALSE(ImageLib::CheckSinglePath("pk/Other.png"));
	EXPECT_TRUE(ImageLib::CheckSinglePath("pk/Bar.png"));
	std::lock_guard<std::mutex> aLock(ImageLib::gMissingDirMutex);
	EXPECT_EQ(ImageLib::gMissingDirCache, (std::set<std::string>{"pk"}));
}

// ---- PNG ----

TEST_F(ImageLibTest, PngColourTypesBecomeArgb)
{
	struct Case
	{
		const char* mName;
		PngSpec mSpec;
		std::vector<uint32_t> mExpected;
	};
	// tRNS covers only the first two of the three entries, so entry 2 stays opaque and gives
	// 0xFF0000FF. Entry 1 has alpha 0 but keeps its green: 0x0000FF00.
	PngSpec aPalette;
	aPalette.mWidth = 3;
	aPalette.mColorType = PNG_COLOR_TYPE_PALETTE;
	aPalette.mPalette = {{0xFF, 0, 0}, {0, 0xFF, 0}, {0, 0, 0xFF}};
	aPalette.mTrns = {0x80, 0x00};
	aPalette.mData = {0, 1, 2};

	PngSpec aGrey;
	aGrey.mWidth = 2;
	aGrey.mColorType = PNG_COLOR_TYPE_GRAY;
	aGrey.mData = {0x40, 0xC8};

	PngSpec aGreyAlpha;
	aGreyAlpha.mWidth = 1;
	aGreyAlpha.mColorType = PNG_COLOR_TYPE_GRAY_ALPHA;
	aGreyAlpha.mData = {0x40, 0x7F};

	// Two-bit levels are spread over the full range in steps of 0x55, so 0, 1, 2, 3 become 0x00,
	// 0x55, 0xAA, 0xFF.
	PngSpec aGrey2Bit;
	aGrey2Bit.mWidth = 4;
	aGrey2Bit.mColorType = PNG_COLOR_TYPE_GRAY;
	aGrey2Bit.mBitDepth = 2;
	aGrey2Bit.mData = {0x1B}; // 0, 1, 2, 3

	PngSpec aRgb;
	aRgb.mWidth = 1;
	aRgb.mColorType = PNG_COLOR_TYPE_RGB;
	aRgb.mData = {0x12, 0x34, 0x56};

	// 16-bit samples are stored high byte first and come down to 8 bits: FFFF, 8000, 0000 give FF,
	// 80, 00.
	PngSpec aRgb16;
	aRgb16.mWidth = 1;
	aRgb16.mColorType = PNG_COLOR_TYPE_RGB;
	aRgb16.mBitDepth = 16;
	aRgb16.mData = {0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00};

	// The colour type stays at the default, RGBA. The samples 8000, FFFF, 1234, 8000 give red 80,
	// green FF, blue 12 and alpha 80, which is 0x8080FF12.
	PngSpec aRgba16;
	aRgba16.mWidth = 1;
	aRgba16.mBitDepth = 16;
	aRgba16.mData = {0x80, 0x00, 0xFF, 0xFF, 0x12, 0x34, 0x80, 0x00};

	PngSpec aGrey16;
	aGrey16.mWidth = 2;
	aGrey16.mColorType = PNG_COLOR_TYPE_GRAY;
	aGrey16.mBitDepth = 16;
	aGrey16.mData = {0xFF, 0xFF, 0x80, 0x00};

	const Case kCases[] = {
		{"palette with tRNS", aPalette, {0x80FF0000, 0x0000FF00, 0xFF0000FF}},
		{"grey", aGrey, {0xFF404040, 0xFFC8C8C8}},
		{"grey with alpha", aGreyAlpha, {0x7F404040}},
		{"grey 2 bit", aGrey2Bit, {0xFF000000, 0xFF555555, 0xFFAAAAAA, 0xFFFFFFFF}},
		{"rgb", aRgb, {0xFF123456}},
		{"rgb 16 bit", aRgb16, {0xFFFF8000}},
		{"rgba 16 bit", aRgba16, {0x8080FF12}},
		{"grey 16 bit", aGrey16, {0xFFFFFFFF, 0xFF808080}},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Write("p.png", PngBytes(aCase.mSpec));
		ImagePtr anImage(ImageLib::GetPNGImage("p.png"));
		ASSERT_NE(anImage, nullptr);
		EXPECT_EQ(anImage->GetWidth(), aCase.mSpec.mWidth);
		// The specs above leave mHeight at its default of 1.
		EXPECT_EQ(anImage->GetHeight(), 1);
		EXPECT_EQ(Pixels(*anImage), aCase.mExpected);
	}
}

// Makes repeatable pseudo-random words, alpha included, with a linear congruential step that wraps
// at 32 bits. The same seed gives the same pixels; seed 7 starts with 7 * 1664525 + 1013904223 =
// 1025555898.
std::vector<uint32_t> NoisePixels(int theCount, unsigned theSeed)
{
	std::vector<uint32_t> aPixels;
	uint32_t aState = theSeed;
	for (int i = 0; i < theCount; i++)
	{
		aState = aState * 1664525u + 1013904223u;
		aPixels.push_back(aState);
	}
	return aPixels;
}

TEST_F(ImageLibTest, InterlacedPngDecodesLikePlain)
{
	// Neither 13 nor 11 is a multiple of 8, so the 8 x 8 pattern of Adam7 is cut off at the right
	// and bottom edges.
	std::vector<uint32_t> aPixels = NoisePixels(13 * 11, 7);
	Write("plain.png", RgbaPng(13, 11, aPixels));
	Write("adam7.png", RgbaPng(13, 11, aPixels, PNG_INTERLACE_ADAM7));
	ImagePtr aPlain(ImageLib::GetPNGImage("plain.png"));
	ImagePtr anInterlaced(ImageLib::GetPNGImage("adam7.png"));
	ASSERT_NE(aPlain, nullptr);
	ASSERT_NE(anInterlaced, nullptr);
	EXPECT_EQ(Pixels(*aPlain), aPixels);
	EXPECT_EQ(Pixels(*anInterlaced), aPixels);
}

TEST_F(ImageLibTest, BrokenPngGivesNull)
{
	// Noise hardly compresses, so the middle of the file lies within the image data and not in a
	// header.
	std::string aGood = RgbaPng(32, 32, NoisePixels(32 * 32, 3));
	std::string aBadCrc = aGood;
	// Flips bits in the middle of the data, so the chunk no longer matches its stored CRC.
	aBadCrc[aBadCrc.size() / 2] ^= 0x55;
	const std::pair<const char*, std::string> kCases[] = {
		{"cut in half", aGood.substr(0, aGood.size() / 2)},
		{"signature only", aGood.substr(0, 8)},
		{"empty", ""},
		{"corrupt data", aBadCrc},
		{"not a png", "GIF89a and more bytes"},
	};
	for (const auto& [aName, aBytes] : kCases)
	{
		SCOPED_TRACE(aName);
		Write("bad.png", aBytes);
		EXPECT_EQ(ImageLib::GetPNGImage("bad.png"), nullptr);
	}
	EXPECT_EQ(ImageLib::GetPNGImage("absent.png"), nullptr);
}

// Sets the width and height of an IHDR chunk and fixes its CRC.
std::string WithIhdrSize(std::string thePng, uint32_t theWidth, uint32_t theHeight)
{
	// The 8-byte signature, the chunk length and the chunk type come first, which puts the width
	// at offset 16 and the height at 20, both high byte first.
	for (int i = 0; i < 4; i++)
	{
		thePng[16 + i] = static_cast<char>(theWidth >> (24 - 8 * i));
		thePng[20 + i] = static_cast<char>(theHeight >> (24 - 8 * i));
	}
	// The CRC covers the 4 type bytes and 13 data bytes from offset 12, and is stored at 29. With
	// the old CRC the header would be refused as corrupt, whatever its size.
	uLong aCrc = crc32(0, reinterpret_cast<const Bytef*>(thePng.data() + 12), 17);
	for (int i = 0; i < 4; i++)
		thePng[29 + i] = static_cast<char>(aCrc >> (24 - 8 * i));
	return thePng;
}

TEST_F(ImageLibTest, PngOverTheSizeCapGivesNull)
{
	std::string aPng = RgbaPng(1, 1, {0xFF000000});
	// The first two sizes exceed the side limit of 16384 by one. In the third both sides are
	// within it, but 33554432 pixels are twice the 16777216 allowed.
	const std::pair<uint32_t, uint32_t> kSizes[] = {{16385, 1}, {1, 16385}, {8192, 4096}};
	for (auto [aWidth, aHeight] : kSizes)
	{
		SCOPED_TRACE(testing::Message() << aWidth << " x " << aHeight);
		Write("big.png", WithIhdrSize(aPng, aWidth, aHeight));
		EXPECT_EQ(ImageLib::GetPNGImage("big.png"), nullptr);
	}
}

// ---- JPEG ----

TEST_F(ImageLibTest, GreyJpegGivesOpaqueGrey)
{
	Write("g.jpg", JpegBytes(16, 8, 1, JCS_GRAYSCALE, std::vector<uint8_t>(16 * 8, 100)));
	ImagePtr anImage(ImageLib::GetJPEGImage("g.jpg"));
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(anImage->GetWidth(), 16);
	EXPECT_EQ(anImage->GetHeight(), 8);
	for (uint32_t aPixel : Pixels(*anImage))
	{
		ASSERT_EQ(aPixel >> 24, 0xFFu);
		ASSERT_EQ(aPixel & 0xFF, (aPixel >> 8) & 0xFF);
		ASSERT_EQ(aPixel & 0xFF, (aPixel >> 16) & 0xFF);
		// JPEG is lossy, so the level may be slightly off, while the three channels must agree
		// exactly.
		ASSERT_NEAR(static_cast<int>(aPixel & 0xFF), 100, 2);
	}
}

TEST_F(ImageLibTest, RgbJpegKeepsChannelOrder)
{
	std::vector<uint8_t> aSamples;
	for (int i = 0; i < 16 * 16; i++)
		aSamples.insert(aSamples.end(), {220, 120, 20});
	Write("c.jpg", JpegBytes(16, 16, 3, JCS_RGB, aSamples));
	ImagePtr anImage(ImageLib::GetJPEGImage("c.jpg"));
	ASSERT_NE(anImage, nullptr);
	uint32_t aPixel = anImage->mBits[5 * 16 + 5];
	EXPECT_EQ(aPixel >> 24, 0xFFu);
	EXPECT_NEAR(static_cast<int>((aPixel >> 16) & 0xFF), 220, 4);
	EXPECT_NEAR(static_cast<int>((aPixel >> 8) & 0xFF), 120, 4);
	EXPECT_NEAR(static_cast<int>(aPixel & 0xFF), 20, 4);
}

TEST_F(ImageLibTest, TruncatedJpegStillGivesImage)
{
	std::vector<uint8_t> aSamples;
	// Busy samples keep the compressed scan long, so the cut to 60% falls in the image data and
	// the header stays whole.
	for (int i = 0; i < 64 * 64 * 3; i++)
		aSamples.push_back(static_cast<uint8_t>((i * 37) ^ (i >> 5)));
	std::string aJpeg = JpegBytes(64, 64, 3, JCS_RGB, aSamples);
	Write("t.jpg", aJpeg.substr(0, aJpeg.size() * 6 / 10));
	ImagePtr anImage(ImageLib::GetJPEGImage("t.jpg"));
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(anImage->GetWidth(), 64);
	EXPECT_EQ(anImage->GetHeight(), 64);
	// The rows whose data was cut off must be opaque as well.
	for (uint32_t aPixel : Pixels(*anImage))
		ASSERT_EQ(aPixel >> 24, 0xFFu);
}

TEST_F(ImageLibTest, UnreadableJpegGivesNull)
{
	std::string aCmyk = JpegBytes(8, 8, 4, JCS_CMYK, std::vector<uint8_t>(8 * 8 * 4, 90));
	std::string aGood = JpegBytes(8, 8, 3, JCS_RGB, std::vector<uint8_t>(8 * 8 * 3, 90));
	// The frame header's height and width follow the SOF0 marker, its length and precision.
	std::string aHuge = aGood;
	size_t aSof = aHuge.find("\xFF\xC0");
	// With npos the offsets below would wrap round and overwrite bytes at the start of the file.
	ASSERT_NE(aSof, std::string::npos);
	// Only the high bytes change: 0x0008 becomes 0x4008, or 16392, just over the side limit of
	// 16384.
	aHuge[aSof + 5] = static_cast<char>(0x40); // height 0x4008
	aHuge[aSof + 7] = static_cast<char>(0x40); // width 0x4008
	const std::pair<const char*, std::string> kCases[] = {
		{"cmyk", aCmyk},
		{"empty", ""},
		{"not a jpeg", "\x89PNG\r\n\x1A\n...."},
		{"over the size cap", aHuge},
	};
	for (const auto& [aName, aBytes] : kCases)
	{
		SCOPED_TRACE(aName);
		Write("bad.jpg", aBytes);
		EXPECT_EQ(ImageLib::GetJPEGImage("bad.jpg"), nullptr);
	}
}

// ---- TGA ----

TEST_F(ImageLibTest, TgaReadsOnlyTopLeft32Bit)
{
	// The alpha values differ and include 0, so the pixels must come through unchanged.
	std::vector<uint32_t> aPixels = {0x80112233, 0x00445566, 0xFF778899, 0x01AABBCC};
	Write("ok.tga", TgaBytes(2, 2, 32, 0x28, TgaPixels(aPixels)));
	ImagePtr anImage(ImageLib::GetTGAImage("ok.tga"));
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(anImage->GetWidth(), 2);
	EXPECT_EQ(anImage->GetHeight(), 2);
	EXPECT_EQ(Pixels(*anImage), aPixels);

	// A 2 x 2 image at 32 bits needs 16 pixel bytes, so "one byte short" has 15. The short header
	// passes its length because the literal holds zero bytes. The oversized image brings its full
	// pixel data, so only its size can be the reason for refusal.
	const std::pair<const char*, std::string> kBad[] = {
		{"depth 24", TgaBytes(2, 2, 24, 0x28, TgaPixels(aPixels))},
		{"bottom-left origin", TgaBytes(2, 2, 32, 0x08, TgaPixels(aPixels))},
		{"4 x 4 with 10 bytes", TgaBytes(4, 4, 32, 0x28, std::string(10, 'x'))},
		{"one byte short", TgaBytes(2, 2, 32, 0x28, TgaPixels(aPixels).substr(1))},
		{"short header", std::string("\0\0\2\0\0", 5)},
		{"zero width", TgaBytes(0, 2, 32, 0x28, "")},
		{"over the size cap", TgaBytes(16385, 1, 32, 0x28, std::string(16385 * 4, 'x'))},
	};
	for (const auto& [aName, aBytes] : kBad)
	{
		SCOPED_TRACE(aName);
		Write("bad.tga", aBytes);
		EXPECT_EQ(ImageLib::GetTGAImage("bad.tga"), nullptr);
	}
}

// Needs no files, so it runs without the fixture.
TEST(ImageLibSizeTest, CapCountsIn64Bits)
{
	// 16384 x 1024 and 4096 x 4096 both make exactly 16777216 pixels, the most allowed. One more
	// column, 4097 x 4096, is too many, and 16385 x 1 fails on its side alone.
	EXPECT_TRUE(ImageLib::ImageSizeAllowed(16384, 1024));
	EXPECT_TRUE(ImageLib::ImageSizeAllowed(4096, 4096));
	EXPECT_FALSE(ImageLib::ImageSizeAllowed(4097, 4096));
	EXPECT_FALSE(ImageLib::ImageSizeAllowed(16385, 1));
	EXPECT_FALSE(ImageLib::ImageSizeAllowed(0, 5));
	EXPECT_FALSE(ImageLib::ImageSizeAllowed(5, -1));
	// The product is 2 to the 64th, which does not fit in 64 bits, so the pixel count alone cannot
	// decide this case; the sides have to be limited too.
	EXPECT_FALSE(ImageLib::ImageSizeAllowed(int64_t(1) << 32, int64_t(1) << 32));
}

} // namespace ImageLibTestFile
