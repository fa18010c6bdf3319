// The pieces of the stand-in data generator on their own: the pixel font's glyphs, the WAV
// writer, the images and their cels, the fonts and the text files.
#include "tools/standin/PixelFont.h"
#include "tools/standin/StandIn.h"
#include "tools/standin/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace StandInPartsTestFile
{

using namespace TarvonStandIn;

// Builds the value from its least significant byte up: bytes 0x22, 0x56 give 0x22 | 0x56 << 8 =
// 0x5622 = 22050. The result is 32 bits wide, so theBytes may be at most 4. at() throws on a short
// buffer, which fails the test instead of reading past the end.
uint32_t ReadLE(const std::vector<uint8_t>& theData, size_t theOffset, int theBytes)
{
	uint32_t aValue = 0;
	for (int i = 0; i < theBytes; i++)
		aValue |= uint32_t(theData.at(theOffset + size_t(i))) << (8 * i);
	return aValue;
}

// The iterators are unchecked, so four bytes must exist from theOffset on; the WAV test asserts
// the file size before calling this.
std::string Tag(const std::vector<uint8_t>& theData, size_t theOffset)
{
	return std::string(theData.begin() + long(theOffset), theData.begin() + long(theOffset) + 4);
}

// The pixels of one cel of an image.
std::vector<uint32_t> CelPixels(const ImageLib::Image& theImage, const ImageShape& theShape, int theCel)
{
	// Cels are numbered along each row, then down: with 9 columns, cel 10 is column 1 of row 1.
	const int aX = (theCel % theShape.mCols) * theShape.mCelWidth;
	const int aY = (theCel / theShape.mCols) * theShape.mCelHeight;
	std::vector<uint32_t> aPixels;
	// Pixels are gathered row by row from the cel's top left corner, so front() of the result is
	// that corner, which the cel test takes as the frame. mBits is indexed without a check, so the
	// image must really have the size its shape gives.
	for (int y = 0; y < theShape.mCelHeight; y++)
		for (int x = 0; x < theShape.mCelWidth; x++)
			aPixels.push_back(theImage.mBits[size_t(aY + y) * size_t(theImage.mWidth) + size_t(aX + x)]);
	return aPixels;
}

TEST(StandInPixelFontTest, EveryPrintableGlyphIsItsOwn)
{
	std::set<std::vector<uint8_t>> aSeen;
	// The counter is a char, so the loop can end only while kLastGlyph is below the largest char
	// value.
	for (char aChar = kFirstGlyph; aChar <= kLastGlyph; aChar++)
	{
		const uint8_t* aRows = GlyphRows(aChar);
		std::vector<uint8_t> aGlyph(aRows, aRows + kGlyphHeight);
		int anInk = 0;
		for (uint8_t aRow : aGlyph)
		{
			// The low five bits of a row byte are its columns; a higher bit would be a sixth one.
			EXPECT_EQ(aRow & ~0x1F, 0) << "glyph '" << aChar << "' is wider than 5 columns";
			// Counts rows holding any ink, not pixels; zero means a blank glyph, which only the
			// space may be.
			anInk += aRow != 0;
		}
		EXPECT_EQ(anInk != 0, aChar != ' ') << "glyph '" << aChar << "'";
		EXPECT_TRUE(aSeen.insert(aGlyph).second) << "glyph '" << aChar << "' repeats an earlier one";
	}
	// This compares addresses, not rows: a character outside the range must get the very table of
	// '?', not an equal copy.
	EXPECT_EQ(GlyphRows('\n'), GlyphRows('?'));
	EXPECT_EQ(GlyphRows('\x7F'), GlyphRows('?'));
}

TEST(StandInPixelFontTest, DrawingIsClippedToTheGrid)
{
	std::vector<uint32_t> aBits(7 * 5, 0);
	const PixelGrid aGrid { aBits.data(), 7, 5, 7 };
	// 'H' at (4, 2) at scale 2 reaches far past the right and bottom edges.
	DrawGlyph(aGrid, 'H', 4, 2, 2, 1);
	// Pixel (4, 2) is the top left of the H's left stem. At scale 2 each glyph pixel is a 2 by 2
	// block, so the stem covers x 4 and 5, and (5, 4) below belongs to its second row.
	EXPECT_EQ(aBits[size_t(2 * 7 + 4)], 1u);
	EXPECT_EQ(aBits[size_t(4 * 7 + 5)], 1u);
	// Pixel (6, 2) lies inside the grid but in the H's second column, which is empty in the top
	// row, so it must stay untouched.
	EXPECT_EQ(aBits[size_t(2 * 7 + 6)], 0u);
	// Starts left of and above the grid, and draws with 2 rather than 1 so that a stray pixel can
	// be told from the H's.
	DrawText(aGrid, "WW", -40, -30, 3, 2);
	for (uint32_t aPixel : aBits)
		EXPECT_NE(aPixel, 2u);
}

TEST(StandInWavTest, WritesAMonoPcmFileFieldByField)
{
	// Zero, both signs and both ends of the 16-bit range, so a clamped or wrongly ordered sample
	// shows up.
	const std::vector<int16_t> aSamples = { 0, 1, -1, 32767, -32768 };
	const std::vector<uint8_t> aWav = WriteWav(aSamples, 22050);
	ASSERT_EQ(aWav.size(), 44u + 2 * aSamples.size());
	EXPECT_EQ(Tag(aWav, 0), "RIFF");
	// The RIFF size leaves out its own tag and size field: 54 bytes in the file give 46 here.
	EXPECT_EQ(ReadLE(aWav, 4, 4), aWav.size() - 8);
	EXPECT_EQ(Tag(aWav, 8), "WAVE");
	EXPECT_EQ(Tag(aWav, 12), "fmt ");
	EXPECT_EQ(ReadLE(aWav, 16, 4), 16u);
	EXPECT_EQ(ReadLE(aWav, 20, 2), 1u);
	EXPECT_EQ(ReadLE(aWav, 22, 2), 1u);
	EXPECT_EQ(ReadLE(aWav, 24, 4), 22050u);
	// Bytes per second: 22050 samples of one channel at 2 bytes each.
	EXPECT_EQ(ReadLE(aWav, 28, 4), 44100u);
	EXPECT_EQ(ReadLE(aWav, 32, 2), 2u);
	EXPECT_EQ(ReadLE(aWav, 34, 2), 16u);
	EXPECT_EQ(Tag(aWav, 36), "data");
	EXPECT_EQ(ReadLE(aWav, 40, 4), 10u);
	// The cast brings the sign back: -1 is stored as FF FF, ReadLE returns 65535, and as int16_t
	// that is -1 again.
	for (size_t i = 0; i < aSamples.size(); i++)
		EXPECT_EQ(static_cast<int16_t>(ReadLE(aWav, 44 + 2 * i, 2)), aSamples[i]);
}

TEST(StandInImageTest, APlainImageIsOneFramedCelInTheColourOfItsName)
{
	std::unique_ptr<ImageLib::Image> anImage = MakeImage("IMAGE_PLANTSHADOW");
	// Both sizes are asserted, not expected, because the indexing below relies on 60 by 60.
	ASSERT_EQ(anImage->mWidth, 60);
	ASSERT_EQ(anImage->mHeight, 60);
	const uint32_t aFrame = anImage->mBits[0];
	const uint32_t aFill = CelColor("IMAGE_PLANTSHADOW", 0);
	EXPECT_NE(aFrame, aFill);
	// Pixel (3, 3) is past the frame but still clear of the shape and the text, so it shows the
	// bare fill.
	EXPECT_EQ(anImage->mBits[size_t(3 * 60 + 3)], aFill);
	std::set<uint32_t> aColors;
	for (int i = 0; i < 60 * 60; i++)
	{
		EXPECT_EQ(anImage->mBits[i] >> 24, 0xFFu) << "pixel " << i;
		aColors.insert(anImage->mBits[i]);
	}
	// Frame, fill, shape and text.
	EXPECT_GE(aColors.size(), 4u);
	// A name that differs by a single added character must still change the colour.
	EXPECT_NE(CelColor("IMAGE_PLANTSHADOW", 0), CelColor("IMAGE_PLANTSHADOW2", 0));
}

TEST(StandInImageTest, EveryCelOfACelImageDiffers)
{
	for (const char* aName : { "IMAGE_SEEDS", "IMAGE_ACHEESEMENTS_ICONS", "IMAGE_SELECTORSCREEN_LEVELNUMBERS",
			 "IMAGE_FLAGMETER", "IMAGE_CRATER" })
	{
		const ImageShape& aShape = ShapeOf(aName);
		std::unique_ptr<ImageLib::Image> anImage = MakeImage(aName);
		ASSERT_EQ(anImage->mWidth, aShape.mCelWidth * aShape.mCols) << aName;
		ASSERT_EQ(anImage->mHeight, aShape.mCelHeight * aShape.mRows) << aName;
		std::set<std::vector<uint32_t>> aCels;
		for (int aCel = 0; aCel < aShape.mRows * aShape.mCols; aCel++)
		{
			std::vector<uint32_t> aPixels = CelPixels(*anImage, aShape, aCel);
			// Each cel has its own frame.
			EXPECT_NE(aPixels.front(), CelColor(aName, aCel)) << aName << " cel " << aCel;
			// The insert moves the pixels away, so the frame check on front() has to come first. A
			// cel equal to an earlier one makes the insert report false.
			EXPECT_TRUE(aCels.insert(std::move(aPixels)).second) << aName << " cel " << aCel;
		}
	}
}

TEST(StandInImageTest, ImagesDependOnTheirNameAlone)
{
	for (const char* aName : { "IMAGE_BLANK", "IMAGE_BACKGROUND1", "IMAGE_PACKET_PLANTS" })
	{
		// Two builds in one process must match pixel for pixel; a counter or random state carried
		// from one call to the next would make the second differ.
		std::unique_ptr<ImageLib::Image> aFirst = MakeImage(aName);
		std::unique_ptr<ImageLib::Image> aSecond = MakeImage(aName);
		const size_t aCount = size_t(aFirst->mWidth) * size_t(aFirst->mHeight);
		EXPECT_TRUE(std::equal(aFirst->mBits, aFirst->mBits + aCount, aSecond->mBits)) << aName;
	}
}

TEST(StandInFontTest, TheLineHeightIsTheNamesFirstNumber)
{
	struct Case
	{
		const char* mName;
		int mHeight;
	};
	// The number may end the name or have letters after it, and 36 is the largest one taken as it
	// stands.
	const Case kCases[] = {
		{ "FONT_ZARUDOZEVI12", 12 },
		{ "FONT_CONTINUUMBOLD14OUTLINE", 14 },
		{ "FONT_DWARVENTARVCRAFT36GREENINSET", 36 },
		// No number, or one above 36: as for 12.
		{ "FONT_TINYBOLD", 12 },
		{ "FONT_PICO129", 12 },
	};
	for (const Case& aCase : kCases)
		EXPECT_EQ(NamedLineHeight(aCase.mName), aCase.mHeight) << aCase.mName;
}

TEST(StandInFontTest, TheDescriptorQuotesEveryCharacterAndGivesEachLayerItsPlaces)
{
	StandInFont aFont;
	std::string anError;
	ASSERT_TRUE(MakeFont("FONT_X14OUTLINE", "FONT_X.png", &aFont, &anError)) << anError;
	const std::string& aText = aFont.mDescriptor;
	// Characters are quoted with ' as a rule, even the double quote; the apostrophe is the
	// exception and goes inside double quotes, while the backslash is doubled.
	EXPECT_NE(aText.find("Define Chars (' ' '!' '\"' '#'"), std::string::npos);
	EXPECT_NE(aText.find(" \"'\" '(' "), std::string::npos);
	EXPECT_NE(aText.find(" '[' '\\\\' ']' "), std::string::npos);
	EXPECT_NE(aText.find("LayerSetImage Main 'FONT_X.png';\n"), std::string::npos);
	// The outline is a layer of its own, made before the glyphs so it is drawn under them.
	EXPECT_LT(aText.find("CreateLayer Outline;"), aText.find("CreateLayer Main;"));
	EXPECT_NE(aText.find("LayerSetImageMap Outline Chars GrownRects;"), std::string::npos);
	// One command per line, each ending in ";".
	size_t aStart = 0;
	while (aStart < aText.size())
	{
		const size_t anEnd = aText.find('\n', aStart);
		const std::string aLine = aText.substr(aStart, anEnd - aStart);
		// Lines starting with # are exempt from the semicolon; an empty line would fail.
		EXPECT_TRUE(aLine.starts_with("#") || aLine.ends_with(";")) << aLine;
		aStart = anEnd + 1;
	}
	// White glyphs on transparent: every pixel is white, its alpha the glyph's coverage.
	ASSERT_NE(aFont.mAtlas, nullptr);
	std::set<uint32_t> anAlphas;
	const size_t aCount = size_t(aFont.mAtlas->mWidth) * size_t(aFont.mAtlas->mHeight);
	for (size_t i = 0; i < aCount; i++)
	{
		ASSERT_EQ(aFont.mAtlas->mBits[i] & 0xFFFFFFu, 0xFFFFFFu) << i;
		anAlphas.insert(aFont.mAtlas->mBits[i] >> 24);
	}
	// Hard-edged glyphs would give just two alphas, 0 and 255; more than 16 shows that partial
	// coverage is kept.
	EXPECT_GT(anAlphas.size(), 16u) << "anti-aliased edges";
}

TEST(StandInFontTest, AMissingFaceFailsNamingTheFile)
{
	StandInFont aFont;
	std::string anError;
	// The last argument replaces the folder the typefaces are read from, which forces the failure
	// without touching the real ones.
	EXPECT_FALSE(MakeFont("FONT_X12", "FONT_X.png", &aFont, &anError, "/nonexistent/faces"));
	EXPECT_NE(anError.find("/nonexistent/faces/DejaVuSans.ttf"), std::string::npos) << anError;
	EXPECT_NE(anError.find("FONT_X12"), std::string::npos) << anError;
	EXPECT_EQ(aFont.mAtlas, nullptr);
}

TEST(StandInTextTest, TheManifestWritesPlainSelfClosingElements)
{
	// The groups are interleaved and GroupB comes first, so the expected text shows that entries
	// are gathered by group, groups keep the order of first appearance rather than the alphabet,
	// and entries keep their list order within a group.
	const std::vector<ResourceEntry> aList = {
		{ 0, "IMAGE_A", ResourceKind::Image, "GroupB" },
		{ 1, "SOUND_A", ResourceKind::Sound, "GroupA" },
		{ 2, "IMAGE_SEEDS", ResourceKind::Image, "GroupB" },
		{ 3, "FONT_A12", ResourceKind::Font, "GroupA" },
		{ 4, "IMAGE_FLAGMETER", ResourceKind::Image, "GroupB" },
	};
	// The text is compared whole, tabs and newlines included. An image of a single cel has neither
	// cols nor rows, and the other two carry just the one that applies.
	EXPECT_EQ(MakeResourceManifest(aList),
		"<?xml version=\"1.0\"?>\n"
		"<!-- Stand-in resource list: placeholder images, sounds and fonts made by tarvon_standin. -->\n"
		"<ResourceManifest>\n"
		"\t<Resources id=\"GroupB\">\n"
		"\t\t<Image id=\"IMAGE_A\" path=\"images/IMAGE_A.png\" />\n"
		"\t\t<Image id=\"IMAGE_SEEDS\" path=\"images/IMAGE_SEEDS.png\" cols=\"9\" />\n"
		"\t\t<Image id=\"IMAGE_FLAGMETER\" path=\"images/IMAGE_FLAGMETER.png\" rows=\"2\" />\n"
		"\t</Resources>\n"
		"\t<Resources id=\"GroupA\">\n"
		"\t\t<Sound id=\"SOUND_A\" path=\"sounds/SOUND_A\" />\n"
		"\t\t<Font id=\"FONT_A12\" path=\"fonts/FONT_A12.txt\" />\n"
		"\t</Resources>\n"
		"</ResourceManifest>\n");
}

TEST(StandInTextTest, TheGameListHoldsEveryIdOnce)
{
	const std::vector<ResourceEntry>& aList = GameResources();
	// Asserted because aList[12] is read below without a check.
	ASSERT_EQ(aList.size(), 881u);
	std::set<std::string_view> aNames;
	int aCounts[3] = {};
	for (size_t i = 0; i < aList.size(); i++)
	{
		// An entry's id has to equal its position, so inserting or removing one in the middle
		// means renumbering those after it.
		EXPECT_EQ(aList[i].mId, int(i));
		EXPECT_TRUE(aNames.insert(aList[i].mName).second) << aList[i].mName;
		// The kind serves as the array index, so the three kinds must have the values 0 to 2.
		aCounts[int(aList[i].mKind)]++;
	}
	// The three counts add up to the whole list: 693 + 168 + 20 = 881. Adding a resource means
	// changing its kind's count and the total together.
	EXPECT_EQ(aCounts[int(ResourceKind::Image)], 693);
	EXPECT_EQ(aCounts[int(ResourceKind::Sound)], 168);
	EXPECT_EQ(aCounts[int(ResourceKind::Font)], 20);
	EXPECT_EQ(aList[12].mKind, ResourceKind::Image);
	EXPECT_EQ(GroupsInOrder(aList).size(), 29u);
	// Every shape of the table names an image of the list.
	for (const ImageShape& aShape : ImageShapes())
		EXPECT_TRUE(aNames.count(aShape.mId)) << aShape.mId;
}

} // namespace StandInPartsTestFile
} // namespace TarvonTest
