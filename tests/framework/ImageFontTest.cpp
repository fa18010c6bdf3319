// The bitmap font over descriptor files and PNG atlases written to a temporary folder: loading
// and its error popups, the descriptor commands, the older widths-file form, layer selection by
// point size, scale and tags with scaled glyph images, measuring with kerning, and string
// drawing (bucket order, colours, modes, the command pool) into recording and memory images.
#include "tests/support/AppTestKit.h"
#include "tests/support/GLRendererTestKit.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/SoftDrawTestKit.h"

#include "framework/Common.h"
#include "framework/GLImage.h"
#include "framework/Graphics.h"
#include "framework/ImageFont.h"
#include "framework/MemoryImage.h"
#include "framework/PakInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

// Opaque pixels that tell their position, so misplaced glyphs show: red gives the 8-pixel cell,
// green the column in it, blue the half. Fewer than 256 colours, so the atlas palettizes.
uint32_t PositionPixel(int x, int y)
{
	// For example (17, 9) gives red 40 + 2 * 30 = 100, green 1 * 30 = 30 and blue 100. The 48 x 16
	// atlas has 6 * 8 * 2 = 96 colours, each at one position only.
	return Argb(255, 40 + (x / 8) * 30, (x % 8) * 30, (y / 8) * 100);
}

using Vorla::Color;
using Vorla::FontLayer;
using Vorla::ImageFont;
using Vorla::TRect;

// The atlas of the standard font: 48 x 16, cells of 8 pixels for A, B, V, T, o and 4 for ' '.
const char* const kStandardLayer = R"(
CreateLayer Main;
LayerSetImage Main 'font.png';
Define Chars ('A' 'B' 'V' 'T' 'o' ' ');
CreateHorzSpanRectList Rects (0 0 0 16) (8 8 8 8 8 4);
LayerSetImageMap Main Chars Rects;
LayerSetCharWidths Main Chars (8 8 8 8 8 4);
LayerSetAscent Main 12;
)";

// Each test writes its descriptor into a temporary resource folder, loads a real font from it and
// reads the result from the font's public data, from the recorded popups or from the recorded
// draws.
class ImageFontTest : public AppTest
{
protected:
	// The folder has to be set before the pak interface refreshes, since the refresh is there to
	// pick up the new place. The atlas is written here so that every descriptor can name
	// 'font.png'.
	void SetUp() override
	{
		Vorla::SetResourceFolder(mTemp.Path().string());
		if (gPakInterface != nullptr)
			gPakInterface->RefreshModResourceDir();
		WritePNGFile(mTemp.File("data/font.png"), 48, 16, PositionPixel);
	}

	// The resource folder is global state, so it is reset; otherwise a later test would still look
	// into this test's folder.
	void TearDown() override { Vorla::SetResourceFolder(""); }

	// Writes data/<name> and loads a font from it.
	std::unique_ptr<ImageFont> Load(const std::string& theText, const std::string& theName = "F.txt")
	{
		// The file must exist before the font is built, because the constructor loads it at once.
		mTemp.Write("data/" + theName, theText);
		return std::make_unique<ImageFont>(&App(), "data/" + theName);
	}

	// The extra commands run after the standard ones, so they can use Main, Chars and Rects and
	// change what those commands set.
	std::unique_ptr<ImageFont> Standard(const std::string& theExtra = "")
	{
		return Load(std::string(kStandardLayer) + theExtra);
	}

	// The messages in the order they were shown, which matters where one mistake raises two.
	std::vector<std::string> Popups() const
	{
		std::vector<std::string> aTexts;
		for (const RecordingSystemUI::Box& aBox : mUI.mBoxes)
			aTexts.push_back(aBox.mText);
		return aTexts;
	}

	// Layer names are stored in upper case, so "Main" is looked up as "MAIN". A name that does not
	// exist throws from at() and fails the test instead of adding an empty layer.
	static FontLayer& Layer(ImageFont& theFont, const std::string& theName)
	{
		return *theFont.mFontData->mFontLayerMap.at(theName);
	}
};

// ---- Data, loading and errors ----

TEST_F(ImageFontTest, StandardFontLoadsItsLayerAndMetrics)
{
	auto aFont = Standard();
	ASSERT_TRUE(aFont->mFontData->mInitialized) << ::testing::PrintToString(Popups());
	EXPECT_TRUE(Popups().empty());
	FontLayer& aLayer = Layer(*aFont, "MAIN");
	// The span list turns the widths 8 8 8 8 8 4 into rectangles side by side: B starts at 8 and
	// the space at 40.
	EXPECT_EQ(aLayer.mCharDataMap.at('B').mImageRect, TRect<int>(8, 0, 8, 16));
	EXPECT_EQ(aLayer.mCharDataMap.at(' ').mImageRect, TRect<int>(40, 0, 4, 16));
	EXPECT_EQ(aLayer.mDefaultHeight, 16);
	EXPECT_EQ(aFont->GetAscent(), 12);
	EXPECT_EQ(aFont->GetHeight(), 16);
	// The descent is what the height leaves below the ascent: 16 - 12.
	EXPECT_EQ(aFont->GetDescent(), 4);
	EXPECT_EQ(aFont->GetLineSpacing(), 16);
	// A 8, B 8, the space 4 and o 8.
	EXPECT_EQ(aFont->StringWidth("AB o"), 28);
	// The image was loaded for this font and turned into its palette form.
	Vorla::MemoryImage* anImage = aLayer.mImage;
	ASSERT_NE(anImage, nullptr);
	EXPECT_NE(anImage->mColorTable, nullptr);
}

TEST_F(ImageFontTest, ASecondLoadFailsAndChangesNothing)
{
	auto aFont = Standard();
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	// The second descriptor is valid by itself, so the failure comes from the data being loaded
	// already. The layer list and the source file name must both survive the attempt.
	mTemp.Write("data/G.txt", "CreateLayer Other;");
	EXPECT_FALSE(aFont->mFontData->Load(&App(), "data/G.txt"));
	EXPECT_EQ(aFont->mFontData->mFontLayerList.size(), 1u);
	EXPECT_EQ(aFont->mFontData->mSourceFile, "data/F.txt");
}

// Counts its deletion, to see when the last font lets go.
class TrackedFontData : public Vorla::FontData
{
public:
	explicit TrackedFontData(bool* theDeleted) : mDeleted(theDeleted) {}
	// Runs when the reference count drops to zero. The flag belongs to the test and must outlive
	// the data.
	~TrackedFontData() override { *mDeleted = true; }
	bool* mDeleted;
};

TEST_F(ImageFontTest, SharedDataGoesWithTheLastFont)
{
	bool isDeleted = false;
	// The cast picks the constructor that takes an image; a bare nullptr would not say which one
	// is meant.
	auto aFirst = std::make_unique<ImageFont>(static_cast<Vorla::Image*>(nullptr));
	// Swaps the font's data by hand: the font's reference to its own data is given up first, then
	// the tracked data gets the reference that the font will release when it is destroyed.
	aFirst->mFontData->DeRef();
	aFirst->mFontData = new TrackedFontData(&isDeleted);
	aFirst->mFontData->Ref();

	std::unique_ptr<Vorla::_Font> aSecond(aFirst->Duplicate());
	EXPECT_EQ(static_cast<ImageFont*>(aSecond.get())->mFontData, aFirst->mFontData);
	// Duplicating shares the data and adds a reference, so destroying the first font brings the
	// count from 2 to 1 and only the second one deletes the data.
	EXPECT_EQ(aFirst->mFontData->mRefCount.load(), 2);
	aFirst.reset();
	EXPECT_FALSE(isDeleted);
	aSecond.reset();
	EXPECT_TRUE(isDeleted);
}

TEST_F(ImageFontTest, UnknownCommandNamesFileLineAndText)
{
	std::string aText;
	for (int i = 1; i < 12; i++)
		aText += i % 2 ? "# comment\n" : "\n";
	// The layer after the bad command must never be created, as loading ends at the first command
	// that fails.
	aText += "Foo 1 2;\nCreateLayer Later;\n";
	auto aFont = Load(aText);
	EXPECT_EQ(Popups(), std::vector<std::string> {
		"Font Descriptor Error in data/F.txt\r\nUnknown Command on Line 12:\r\n\r\nFoo 1 2" });
	EXPECT_FALSE(aFont->mFontData->mInitialized);
	EXPECT_TRUE(aFont->mFontData->mFontLayerMap.empty());
	// A font whose data failed to load can still be measured and gives 0.
	EXPECT_EQ(aFont->StringWidth("AB"), 0);
}

TEST_F(ImageFontTest, UndefinedLayerShowsTwoMessagesAndStopsTheLoad)
{
	auto aFont = Load("CreateLayer Main;\nLayerSetHeight Nope 3;\nCreateLayer Later;");
	const std::string aWhere = " on Line 2:\r\n\r\nLayerSetHeight Nope 3";
	// The layer lookup reports the unknown name, and then the command reports its argument as bad.
	// Both popups carry the same line and command text.
	EXPECT_EQ(Popups(), (std::vector<std::string> {
		"Font Descriptor Error in data/F.txt\r\nUndefined Layer" + aWhere,
		"Font Descriptor Error in data/F.txt\r\nInvalid Paramater Type" + aWhere }));
	EXPECT_FALSE(aFont->mFontData->mInitialized);
	EXPECT_EQ(aFont->mFontData->mFontLayerMap.count("LATER"), 0u);
}

TEST_F(ImageFontTest, MissingFileIsReportedWithoutALine)
{
	// No command has been read yet, so the message ends without a line number or a command text.
	auto aFont = std::make_unique<ImageFont>(&App(), "data/none.txt");
	EXPECT_EQ(Popups(), std::vector<std::string> { "Font Descriptor Error in data/none.txt\r\nFailed to open file" });
	EXPECT_FALSE(aFont->mFontData->mInitialized);
}

TEST_F(ImageFontTest, ErrorsWithoutAnApplicationAreSilent)
{
	// Data made directly, with no Load call, has no application to show a popup. Ref and DeRef
	// frame its use, and the DeRef has to be the last access because it frees the object.
	Vorla::FontData* aData = new Vorla::FontData();
	aData->Ref();
	EXPECT_FALSE(aData->Error("Unknown Command"));
	EXPECT_TRUE(aData->mErrorText.empty());
	aData->DeRef();
	EXPECT_TRUE(Popups().empty());
}

// ---- Commands ----

struct CommandCase
{
	// Becomes part of the test's name, so it must be unique in the table and hold only letters and
	// digits.
	const char* mName;
	// Appended to the standard font, so Main already has an image, a map and widths when it runs.
	const char* mText;
	bool mLoads;
	// The error text of the first popup, empty when there is none.
	const char* mError;
};

// Makes GoogleTest show the command itself as the parameter, not the bytes of the struct.
void PrintTo(const CommandCase& theCase, std::ostream* theStream)
{
	*theStream << theCase.mText;
}

class ImageFontCommandTest : public ImageFontTest, public ::testing::WithParamInterface<CommandCase>
{
};

TEST_P(ImageFontCommandTest, LoadsOrFailsWithItsMessage)
{
	const CommandCase& aCase = GetParam();
	auto aFont = Standard(aCase.mText);
	EXPECT_EQ(aFont->mFontData->mInitialized, aCase.mLoads);
	const std::vector<std::string> aPopups = Popups();
	if (aCase.mError[0] == '\0')
	{
		EXPECT_TRUE(aPopups.empty()) << ::testing::PrintToString(aPopups);
	}
	else
	{
		ASSERT_FALSE(aPopups.empty());
		// Only the start of the first popup is compared; the line number and the command text
		// after it vary with the case. Ending the expected text in " on Line " makes sure that the
		// error has nothing more to say.
		const std::string anExpected = std::string("Font Descriptor Error in data/F.txt\r\n") + aCase.mError + " on Line ";
		EXPECT_EQ(aPopups[0].substr(0, anExpected.size()), anExpected);
	}
}

// Popup and result are separate: "LayerNameTaken" shows an error and still loads, and it also
// shows that "main" and "Main" are one name. A defined name is resolved inside a list but not
// where a single integer is expected, hence the two cases with W. The out-of-bounds message gives
// the rectangle first and then the image size, 48 16.
const CommandCase kCommandCases[] = {
	{ "DrawModeOne", "LayerSetDrawMode Main 1;", true, "" },
	{ "DrawModeTwo", "LayerSetDrawMode Main 2;", false, "Invalid Paramater Type" },
	{ "TooFewArguments", "LayerSetHeight Main;", false, "Invalid Number of Parameters" },
	{ "ListAsLayer", "LayerSetHeight (Main) 3;", false, "Invalid Paramater Type" },
	{ "ThreeColourNumbers", "LayerSetColorMult Main (1 0 0);", false, "Invalid Paramater Type" },
	{ "DefinedNameAsInteger", "Define W 12; LayerSetHeight Main W;", false, "Invalid Paramater Type" },
	{ "DefinedNameInList", "Define W 12; LayerSetOffset Main (W 0);", true, "" },
	{ "LiteralDefineName", "Define 5 12;", false, "Invalid Paramater Type" },
	{ "UndefinedNameInDefine", "Define X (Y);", false, "Unable to Dereference \"Y\"" },
	{ "ImageUpwards", "LayerSetImage Main '../x.png';", false, "Failed to Load Image" },
	{ "ImageRooted", "LayerSetImage Main '/x.png';", false, "Failed to Load Image" },
	{ "ImageMissing", "LayerSetImage Main 'none.png';", false, "Failed to Load Image" },
	{ "MapWithoutImage", "CreateLayer Bare; LayerSetImageMap Bare ('A') ((0 0 1 1));", false,
		"Layer image not set" },
	{ "MapLengths", "LayerSetImageMap Main ('A' 'B') ((0 0 1 1));", false, "List Size Mismatch" },
	{ "MapNegativeSize", "LayerSetImageMap Main ('A') ((0 0 -1 4));", false,
		"Image rectangle out of bounds 0 0 -1 4 - 48 16" },
	{ "MapBadEntry", "LayerSetImageMap Main ('A' 'B') ((0 0 1 1) (2 2 2));", false, "Invalid Paramater Type" },
	{ "CharMapLengths", "SetCharMap ('a' 'b') ('A');", false, "List Size Mismatch" },
	{ "CharMapLongEntry", "SetCharMap ('ab' 'c') ('A' 'C');", false, "Invalid Paramater Type" },
	{ "OrdersLongEntry", "LayerSetCharOrders Main ('AB') (1);", false, "Invalid Paramater Type" },
	{ "OffsetsBadEntry", "LayerSetCharOffsets Main ('A') ((1));", false, "Invalid Paramater Type" },
	{ "LayerNameTaken", "CreateLayer main;", true, "Layer Already Exists" },
	{ "ExInfoAnything", "LayerSetExInfo (a b) c 'd' 5;", true, "" },
	{ "ListAsCommand", "(LayerSetHeight) Main 3;", false, "Missing Command" },
};

// Names each test after its case, so a failure points at the row and not at an index.
INSTANTIATE_TEST_SUITE_P(Commands, ImageFontCommandTest, ::testing::ValuesIn(kCommandCases),
	[](const ::testing::TestParamInfo<CommandCase>& theInfo) { return std::string(theInfo.param.mName); });

TEST_F(ImageFontTest, CommandNamesMatchInAnyCase)
{
	// Both the commands and the layer names vary in case; all three commands must reach the one
	// layer stored as "MAIN2".
	auto aFont = Standard("createlayer main2; LAYERSETHEIGHT Main2 9; layersetdrawmode MAIN2 1;");
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	EXPECT_EQ(Layer(*aFont, "MAIN2").mHeight, 9);
	EXPECT_EQ(Layer(*aFont, "MAIN2").mDrawMode, 1);
}

TEST_F(ImageFontTest, ColoursFromTokensAndLists)
{
	// Six hexadecimal digits give an opaque colour, eight put the alpha first: 0x40102030 has
	// alpha 0x40. List values are scaled by 255 and cut to whole numbers, so 0.5 becomes 127.
	auto aFont = Standard("LayerSetColorMult Main 0xFF0000; LayerSetColorAdd Main (1 0.5 0 1);"
		"CreateLayer L2; LayerSetColorMult L2 0x40102030;");
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	EXPECT_EQ(Layer(*aFont, "MAIN").mColorMult, Color(255, 0, 0, 255));
	EXPECT_EQ(Layer(*aFont, "MAIN").mColorAdd, Color(255, 127, 0, 255));
	EXPECT_EQ(Layer(*aFont, "L2").mColorMult, Color(0x10, 0x20, 0x30, 0x40));
	// List colours are not clamped.
	Vorla::Color aColor;
	// Built by hand to call the conversion directly: 2 gives 510 and -1 gives -255. Limiting to 0
	// to 255 happens when a glyph is drawn, so a layer can add a negative colour.
	Vorla::ListDataElement aList;
	for (const char* aValue : { "2", "-1", "0", "1" })
		aList.mChildElements.push_back(new Vorla::SingleDataElement(aValue));
	ASSERT_TRUE(aFont->mFontData->GetColorFromDataElement(&aList, aColor));
	EXPECT_EQ(aColor, Color(510, -255, 0, 255));
}

TEST_F(ImageFontTest, SpanRectListFeedsAnImageMap)
{
	// The first list gives the start (10, 2) and the height 12; the widths come from the second.
	// Each x is the one before plus its width: 10, 15, 22.
	auto aFont = Standard("CreateHorzSpanRectList R (10 2 0 12) (5 7 3); LayerSetImageMap Main ('x' 'y' 'z') R;");
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	FontLayer& aLayer = Layer(*aFont, "MAIN");
	EXPECT_EQ(aLayer.mCharDataMap.at('x').mImageRect, TRect<int>(10, 2, 5, 12));
	EXPECT_EQ(aLayer.mCharDataMap.at('y').mImageRect, TRect<int>(15, 2, 7, 12));
	EXPECT_EQ(aLayer.mCharDataMap.at('z').mImageRect, TRect<int>(22, 2, 3, 12));
	// Defined names are found in any case, and an unknown name gives an empty text instead of an
	// error.
	EXPECT_EQ(aFont->GetDefine("r"), "((10, 2, 5, 12), (15, 2, 7, 12), (22, 2, 3, 12))");
	EXPECT_EQ(aFont->GetDefine("nothing"), "");
}

TEST_F(ImageFontTest, OutOfBoundsRectangleKeepsTheEntriesBeforeIt)
{
	WritePNGFile(mTemp.File("data/big.png"), 64, 64, PositionPixel);
	// Rectangle b ends at 60 + 5 = 65 in an image 64 wide. Entries are stored one by one, so a is
	// already in the layer when b fails, and c is never reached.
	auto aFont = Load("CreateLayer M; LayerSetImage M 'big.png';\n"
		"LayerSetImageMap M ('a' 'b' 'c') ((0 0 4 30) (60 0 5 8) (0 0 1 1));");
	ASSERT_EQ(Popups().size(), 1u);
	EXPECT_EQ(Popups()[0].substr(0, Popups()[0].find(" on Line")),
		"Font Descriptor Error in data/F.txt\r\nImage rectangle out of bounds 60 0 5 8 - 64 64");
	FontLayer& aLayer = Layer(*aFont, "M");
	EXPECT_EQ(aLayer.mCharDataMap.at('a').mImageRect, TRect<int>(0, 0, 4, 30));
	EXPECT_EQ(aLayer.mCharDataMap.count('b'), 0u);
	EXPECT_EQ(aLayer.mDefaultHeight, 0) << "not recomputed";
}

TEST_F(ImageFontTest, DefaultHeightIncludesCharacterOffsets)
{
	// The second map replaces only A's rectangle. B and the others keep theirs from the standard
	// map, and the height is the largest over all the layer's characters.
	auto aFont = Standard("LayerSetCharOffsets Main ('A' 'B') ((1 2) (0 -3));"
		"LayerSetImageMap Main ('A') ((0 0 8 15));");
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	FontLayer& aLayer = Layer(*aFont, "MAIN");
	EXPECT_EQ(aLayer.mCharDataMap.at('A').mOffset, Vorla::TPoint<int>(1, 2));
	// A: 15 + 2; B: 16 - 3; the others 16.
	EXPECT_EQ(aLayer.mDefaultHeight, 17);
}

TEST_F(ImageFontTest, KerningPairsApplyAndABadPairFails)
{
	// 'ABC' is not a pair, so the command fails, but the list is walked to its end: the pair 'To'
	// behind it is still stored. The one popup comes once for the whole command.
	auto aFont = Standard("LayerSetKerningPairs Main ('AV' 'ABC' 'To') (-2 -5 -1);");
	EXPECT_FALSE(aFont->mFontData->mInitialized);
	ASSERT_EQ(Popups().size(), 1u);
	EXPECT_NE(Popups()[0].find("\r\nInvalid Paramater Type on Line"), std::string::npos);
	FontLayer& aLayer = Layer(*aFont, "MAIN");
	EXPECT_EQ(aLayer.mCharDataMap.at('A').mKerningOffsets, (std::map<char32_t, int> { { 'V', -2 } }));
	EXPECT_EQ(aLayer.mCharDataMap.at('T').mKerningOffsets, (std::map<char32_t, int> { { 'o', -1 } }));
}

TEST_F(ImageFontTest, MultiByteCharactersAndMalformedOnes)
{
	// The descriptor is read as UTF-8: the bytes C3 A9 are character 0xE9 and E2 82 AC are 0x20AC.
	// In the kerning command, 'A' and the two-byte character make a valid pair although the text
	// is three bytes long.
	auto aFont = Standard("LayerSetCharWidths Main ('\xC3\xA9' '\xE2\x82\xAC' 'xy') (3 4 5);"
		"LayerSetKerningPairs Main ('A\xC3\xA9') (7);");
	ASSERT_TRUE(aFont->mFontData->mInitialized) << ::testing::PrintToString(Popups());
	FontLayer& aLayer = Layer(*aFont, "MAIN");
	EXPECT_EQ(aLayer.mCharDataMap.at(0xE9).mWidth, 3);
	EXPECT_EQ(aLayer.mCharDataMap.at(0x20AC).mWidth, 4);
	// A text that is not exactly one character applies to character 0.
	EXPECT_EQ(aLayer.mCharDataMap.at(0).mWidth, 5);
	EXPECT_EQ(aLayer.mCharDataMap.at('A').mKerningOffsets.at(0xE9), 7);
}

TEST_F(ImageFontTest, CharMapTagsRangesAndCopiedLayers)
{
	// The copy is taken when CreateLayerFrom runs, so the settings it is checked for must stand
	// before that command.
	auto aFont = Standard("SetCharMap ('a' 'b') ('A' 'B'); SetCharMap ('a') ('V');"
		"LayerRequireTags Main ('bold'); LayerExcludeTags Main ('thin' 'x'); LayerPointRange Main 10 14;"
		"LayerSetBaseOrder Main 3; CreateLayerFrom Copy Main; SetDefaultPointSize 12;");
	ASSERT_TRUE(aFont->mFontData->mInitialized) << ::testing::PrintToString(Popups());
	// The first mapping of a character wins: the later 'a' to 'V' changes nothing.
	EXPECT_EQ(aFont->mFontData->mCharMap, (std::map<char32_t, char32_t> { { 'a', 'A' }, { 'b', 'B' } }));
	EXPECT_EQ(aFont->GetMappedChar('a'), U'A');
	FontLayer& aCopy = Layer(*aFont, "COPY");
	EXPECT_EQ(aCopy.mRequiredTags, std::vector<std::string> { "BOLD" });
	EXPECT_EQ(aCopy.mExcludedTags, (std::vector<std::string> { "THIN", "X" }));
	EXPECT_EQ(aCopy.mMinPointSize, 10);
	EXPECT_EQ(aCopy.mMaxPointSize, 14);
	EXPECT_EQ(aCopy.mBaseOrder, 3);
	EXPECT_EQ(aCopy.mCharDataMap.at('B').mImageRect, TRect<int>(8, 0, 8, 16));
	// The copied layer refers to the same image as Main instead of loading it again.
	EXPECT_EQ(static_cast<Vorla::Image*>(aCopy.mImage), Layer(*aFont, "MAIN").GetImage());
	// The default size also becomes the size of the font that loaded the descriptor.
	EXPECT_EQ(aFont->GetPointSize(), 12);
	EXPECT_EQ(aFont->GetDefaultPointSize(), 12);
}

TEST_F(ImageFontTest, CommandsSpanLinesAndTakeQuotedNames)
{
	// A command ends at its semicolon, not at the end of a line, and double quotes work like
	// single ones.
	auto aFont = Load("CreateLayer Main;\nLayerSetImage Main\n  \"font.png\";\nLayerSetCharWidths Main\n"
		"  ('A' 'B')\n  (1 2);");
	ASSERT_TRUE(aFont->mFontData->mInitialized) << ::testing::PrintToString(Popups());
	EXPECT_EQ(Layer(*aFont, "MAIN").mCharDataMap.at('B').mWidth, 2);
}

// ---- The older widths-file form ----

class ImageFontLegacyTest : public ImageFontTest
{
protected:
	// The font is given a bare pointer to the image, so the fixture keeps the image alive. Another
	// call replaces it, and a font from an earlier call must be gone by then.
	std::unique_ptr<ImageFont> Legacy(const std::string& theWidths, int theImageWidth = 15)
	{
		mImage = MakeImage(theImageWidth, 10, { Argb(255, 255, 255, 255) });
		mTemp.Write("data/widths.txt", theWidths);
		return std::make_unique<ImageFont>(mImage.get(), "data/widths.txt");
	}
	std::unique_ptr<Vorla::MemoryImage> mImage;
};

TEST_F(ImageFontLegacyTest, WidthsCutTheImageAndLettersFallBackToTheOtherCase)
{
	// The first pair is the width of the space and the ascent; each later pair is a character and
	// its width. Glyphs are cut from the left, A from 0 to 7 and B from 7 to 15, which uses the
	// whole image width of 15.
	auto aFont = Legacy("5 14\nA 7\n  B\t8\n");
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	FontLayer& aLayer = Layer(*aFont, "");
	EXPECT_EQ(aLayer.mCharDataMap.at(' ').mWidth, 5);
	// The space has a width but no picture.
	EXPECT_EQ(aLayer.mCharDataMap.at(' ').mImageRect, TRect<int>());
	EXPECT_EQ(aLayer.mAscent, 14);
	EXPECT_EQ(aLayer.mDefaultHeight, 10);
	EXPECT_EQ(aLayer.mCharDataMap.at('A').mImageRect, TRect<int>(0, 0, 7, 10));
	EXPECT_EQ(aLayer.mCharDataMap.at('B').mImageRect, TRect<int>(7, 0, 8, 10));
	// The file names no lower-case letters, so they are mapped to the capitals, and 'b' measures 8
	// like 'B'.
	EXPECT_EQ(aFont->mFontData->mCharMap, (std::map<char32_t, char32_t> { { 'a', 'A' }, { 'b', 'B' } }));
	EXPECT_EQ(aFont->CharWidth('b'), 8);
	EXPECT_EQ(aFont->GetAscent(), 14);
	EXPECT_EQ(aFont->GetHeight(), 10);
	EXPECT_TRUE(Popups().empty());
}

TEST_F(ImageFontLegacyTest, ReadingStopsAtTheFirstBadPairKeepingWhatWasRead)
{
	struct Case
	{
		std::string mWidths;
		std::vector<char32_t> mChars;
	};
	// In the first case "9" is taken as a character and "B" then fails as its width. Others stop
	// at a width that is no number, is negative, does not fit an int, or passes the image's right
	// edge: 7 + 9 = 16 of 15. The explicit length 12 keeps the bytes behind the zero byte in the
	// string. The last case fits, 3 + 4 + 5 = 12.
	const Case kCases[] = {
		{ "5 14\nA 7\n9\nB 8\n", { 'A' } },
		{ "5 14\nA 7\nB x\n", { 'A' } },
		{ "5 14\nA 7\nB -1\nC 2\n", { 'A' } },
		{ "5 14\nA 7\nB 9\n", { 'A' } },
		{ "5 14\nA 7\nB 99999999999\n", { 'A' } },
		{ std::string("5 14 A 7 \0 3", 12), { 'A' } },
		{ "5 14 a 3 b 4 c 5", { 'a', 'b', 'c' } },
	};
	for (const Case& aCase : kCases)
	{
		auto aFont = Legacy(aCase.mWidths);
		// A bad pair only ends the reading; the font stays usable with the characters before it.
		EXPECT_TRUE(aFont->mFontData->mInitialized) << aCase.mWidths;
		std::vector<char32_t> aChars;
		// The space comes from the header and is there in every case, so it is left out of the
		// comparison.
		for (const auto& anEntry : Layer(*aFont, "").mCharDataMap)
			if (anEntry.first != ' ')
				aChars.push_back(anEntry.first);
		EXPECT_EQ(aChars, aCase.mChars) << aCase.mWidths;
	}
}

TEST_F(ImageFontLegacyTest, AMissingFileOrHeaderLeavesTheDataUninitialized)
{
	// The header needs both numbers; a space width without an ascent is not enough.
	EXPECT_FALSE(Legacy("5\n")->mFontData->mInitialized);
	mImage = MakeImage(4, 4, { 0 });
	ImageFont aFont(mImage.get(), "data/none.txt");
	EXPECT_FALSE(aFont.mFontData->mInitialized);
	// The layer is created before the file is read, so it exists even when the file does not.
	EXPECT_EQ(aFont.mFontData->mFontLayerList.size(), 1u);
	EXPECT_TRUE(Popups().empty());
}

// ---- Layer selection, scaling and measuring ----

TEST_F(ImageFontTest, WithoutADefaultSizeALayerAtTwelveMeasuresZero)
{
	// Glyphs are scaled by the font's point size over the layer's, here 0 / 12. Everything becomes
	// 0, yet the layer is still selected.
	auto aFont = Standard("LayerSetPointSize Main 12;");
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	EXPECT_EQ(aFont->GetPointSize(), 0);
	EXPECT_EQ(aFont->CharWidth('A'), 0);
	EXPECT_EQ(aFont->StringWidth("ABV"), 0);
	EXPECT_EQ(aFont->GetAscent(), 0);
	EXPECT_EQ(aFont->GetHeight(), 0);
	ASSERT_EQ(aFont->mActiveLayerList.size(), 1u);
	EXPECT_EQ(aFont->mActiveLayerList.front().mScaledCharImageRects.at('A'), TRect<int>(0, 0, 0, 0));
}

TEST_F(ImageFontTest, PointSizeAndScaleResizeGlyphsAndMetrics)
{
	auto aFont = Standard("LayerSetPointSize Main 12; SetDefaultPointSize 12; LayerSetAscentPadding Main 2;"
		"LayerSetLineSpacingOffset Main -3;");
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	EXPECT_EQ(aFont->CharWidth('A'), 8);
	// At the layer's own size no scaled copy is made; the active layer uses the loaded image
	// itself.
	EXPECT_TRUE(aFont->mActiveLayerList.front().mScaledImage == Layer(*aFont, "MAIN").GetImage());

	// The factor is 24 / 12 = 2 and applies to widths, ascent, height, padding and line spacing
	// offset alike.
	aFont->SetPointSize(24);
	EXPECT_EQ(aFont->CharWidth('A'), 16);
	EXPECT_EQ(aFont->GetAscent(), 24);
	EXPECT_EQ(aFont->GetHeight(), 32);
	EXPECT_EQ(aFont->GetAscentPadding(), 4);
	EXPECT_EQ(aFont->GetLineSpacingOffset(), -6);
	const Vorla::ActiveFontLayer& anActive = aFont->mActiveLayerList.front();
	EXPECT_TRUE(anActive.mOwnsImage);
	// Laid out in code point order: ' ' first.
	EXPECT_EQ(anActive.mScaledCharImageRects.at(' '), TRect<int>(0, 0, 8, 32));
	EXPECT_EQ(anActive.mScaledCharImageRects.at('B'), TRect<int>(24, 0, 16, 32));
	ASSERT_NE(anActive.mScaledImage, nullptr);
	// All six glyphs stand side by side at double size: (4 + 5 * 8) * 2 = 88.
	EXPECT_EQ(anActive.mScaledImage->mWidth, 88);
	EXPECT_EQ(anActive.mScaledImage->mHeight, 32);
	Vorla::MemoryImage* aScaled = static_cast<Vorla::MemoryImage*>(anActive.mScaledImage);
	// Inside B's stretched cell: B's red, opaque.
	const uint32_t aPixel = PixelAt(*aScaled, 24 + 8, 16);
	EXPECT_NEAR(double((aPixel >> 16) & 0xFF), 70.0, 1.0) << "the stretch may round down";
	EXPECT_EQ(aPixel >> 24, 255u);

	// A scale with no layer point size multiplies by the scale alone.
	auto aPlain = Standard();
	// The scale works without any point size being set. The space shrinks to 2 and A to 4, which
	// puts B at 6.
	aPlain->SetScale(0.5);
	EXPECT_EQ(aPlain->CharWidth('A'), 4);
	EXPECT_EQ(aPlain->GetAscent(), 6);
	EXPECT_EQ(aPlain->GetHeight(), 8);
	EXPECT_EQ(aPlain->mActiveLayerList.front().mScaledCharImageRects.at('B'), TRect<int>(6, 0, 4, 8));
}

TEST_F(ImageFontTest, ForcedWhiteScaledImagesKeepTheirAlpha)
{
	auto aFont = Standard();
	// Set before Prepare, since the scaled image is made there. The atlas is opaque, so white with
	// its alpha kept reads as all bits set.
	aFont->mForceScaledImagesWhite = true;
	aFont->SetScale(2.0);
	aFont->Prepare();
	Vorla::MemoryImage* aScaled = static_cast<Vorla::MemoryImage*>(aFont->mActiveLayerList.front().mScaledImage);
	EXPECT_EQ(PixelAt(*aScaled, 3, 3), 0xFFFFFFFFu);
}

TEST_F(ImageFontTest, CopiesOwnTheirScaledImages)
{
	auto aFont = Standard();
	aFont->SetScale(2.0);
	// Builds the active layers now, so that there is a scaled image for Duplicate to copy.
	aFont->Prepare();
	std::unique_ptr<Vorla::_Font> aCopy(aFont->Duplicate());
	ImageFont& aCopyFont = static_cast<ImageFont&>(*aCopy);
	const Vorla::ActiveFontLayer& anOriginal = aFont->mActiveLayerList.front();
	const Vorla::ActiveFontLayer& aCopied = aCopyFont.mActiveLayerList.front();
	EXPECT_TRUE(aCopied.mOwnsImage);
	ASSERT_NE(aCopied.mScaledImage, nullptr);
	EXPECT_NE(aCopied.mScaledImage, anOriginal.mScaledImage);
	EXPECT_EQ(aCopied.mScaledImage->mWidth, anOriginal.mScaledImage->mWidth);
	EXPECT_EQ(aCopyFont.GetAscent(), 24);
	EXPECT_EQ(aCopyFont.CharWidth('A'), 16);
	// anOriginal refers into aFont, so its pixels are read before aFont is destroyed. The copy
	// must then still hold the same pixels, which a shared image would not guarantee.
	const std::vector<uint32_t> aPixels = PixelsOf(static_cast<Vorla::MemoryImage&>(*anOriginal.mScaledImage));
	aFont.reset();
	EXPECT_EQ(PixelsOf(static_cast<Vorla::MemoryImage&>(*aCopied.mScaledImage)), aPixels);
}

TEST_F(ImageFontTest, PointRangeSelectsLayers)
{
	// Open starts as a copy with the range 10 to 14 and is then set to 12 and up, -1 meaning no
	// upper limit.
	auto aFont = Standard("LayerPointRange Main 10 14; CreateLayerFrom Open Main; LayerPointRange Open 12 -1;");
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	// Both ends of a range belong to it: 10 and 14 still select Main, 9 and 15 do not.
	const std::pair<int, size_t> kSizes[] = { { 9, 0 }, { 10, 1 }, { 12, 2 }, { 14, 2 }, { 15, 1 }, { 400, 1 } };
	for (const auto& [aSize, aCount] : kSizes)
	{
		aFont->SetPointSize(aSize);
		aFont->Prepare();
		EXPECT_EQ(aFont->mActiveLayerList.size(), aCount) << aSize;
	}
}

TEST_F(ImageFontTest, TagsAreCaseInsensitiveAndSwapLayers)
{
	// Opposite conditions on one tag: exactly one of the two layers is active, whether the tag is
	// set or not.
	auto aFont = Standard("LayerRequireTags Main ('shadow'); CreateLayer Plain; LayerExcludeTags Plain ('Shadow');");
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	aFont->Prepare();
	ASSERT_EQ(aFont->mActiveLayerList.size(), 1u);
	EXPECT_EQ(aFont->mActiveLayerList.front().mBaseFontLayer, &Layer(*aFont, "PLAIN"));

	// The result tells whether the set of tags changed, so adding a tag twice or removing a
	// missing one gives false.
	EXPECT_TRUE(aFont->AddTag("bold"));
	EXPECT_FALSE(aFont->AddTag("bold"));
	EXPECT_TRUE(aFont->HasTag("Bold"));
	EXPECT_EQ(aFont->mTagVector, std::vector<std::string> { "BOLD" });
	EXPECT_TRUE(aFont->RemoveTag("BOLD"));
	EXPECT_FALSE(aFont->RemoveTag("bold"));

	EXPECT_TRUE(aFont->AddTag("sHaDoW"));
	// Measuring rebuilds the layer list after a tag change without a call to Prepare. Plain has no
	// characters, so the width 8 can only come from Main.
	EXPECT_EQ(aFont->CharWidth('A'), 8);
	ASSERT_EQ(aFont->mActiveLayerList.size(), 1u);
	EXPECT_EQ(aFont->mActiveLayerList.front().mBaseFontLayer, &Layer(*aFont, "MAIN"));
}

TEST_F(ImageFontTest, KerningAndSpacingCountWithTheSecondCharacter)
{
	auto aFont = Standard("LayerSetKerningPairs Main ('AV') (-2); LayerSetSpacing Main 1;");
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	// V after A is 8 + 1 - 2 = 7. Alone it is 8: spacing and kerning need a character before it.
	EXPECT_EQ(aFont->CharWidthKern('V', 'A'), aFont->CharWidth('V') - 1);
	EXPECT_EQ(aFont->CharWidthKern('V', 'B'), 9);
	EXPECT_EQ(aFont->StringWidth("AVB"), 8 + 7 + 9);
	// A stray continuation byte ends the text.
	EXPECT_EQ(aFont->StringWidth("AB\x80V"), 8 + 9);
	// A lead byte without its continuation is no character either, so nothing is counted.
	EXPECT_EQ(aFont->StringWidth("\xC3"), 0);
}

TEST_F(ImageFontTest, MeasuringAndDrawingAddNoCharacters)
{
	auto aFont = Standard("LayerSetSpacing Main 2;");
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	FontLayer& aLayer = Layer(*aFont, "MAIN");
	const size_t aCount = aLayer.mCharDataMap.size();
	// A character the font lacks is 0 wide, and looking it up must not insert an entry, which
	// operator[] on the map would do.
	EXPECT_EQ(aFont->CharWidth('Z'), 0);
	// Spacing is added after unknown characters as well: Z 0, A 8 + 2, Z 0 + 2.
	EXPECT_EQ(aFont->StringWidth("ZAZ"), 0 + 10 + 2);
	RecordingImage aTarget(200, 50);
	Vorla::Graphics g(&aTarget);
	int aWidth = 0;
	aFont->DrawStringEx(&g, 0, 20, "ZA", Color::White, nullptr, &aWidth);
	EXPECT_EQ(aWidth, 2 + 8);
	// Z takes part in the width but has no picture, so A is the only blit.
	EXPECT_EQ(aTarget.Calls("Blt").size(), 1u);
	EXPECT_EQ(aLayer.mCharDataMap.size(), aCount);
	// The kerning map is looked up in the same way and must not gain pairs from reading.
	EXPECT_TRUE(aLayer.mCharDataMap.at('A').mKerningOffsets.empty());
}

// ---- Drawing ----

// Two copies of the standard layer told apart by their colour: "Outline" red, then "Fill" green.
const char* const kTwoLayers = "LayerSetColorMult Main 0xFF0000; CreateLayerFrom Fill Main;"
							   "LayerSetColorMult Fill 0x00FF00;";

// The parts of a recorded blit that the drawing tests compare: position, colour and draw mode.
struct Glyph
{
	double mX;
	double mY;
	Color mColor;
	int mDrawMode;
};

std::vector<Glyph> Glyphs(const RecordingImage& theTarget)
{
	std::vector<Glyph> aGlyphs;
	for (const DrawCall& aCall : theTarget.Calls("Blt"))
		aGlyphs.push_back({ aCall.mX, aCall.mY, aCall.mColor, aCall.mDrawMode });
	return aGlyphs;
}

TEST_F(ImageFontTest, LayersDrawOneAfterTheOtherAcrossTheLine)
{
	auto aFont = Standard(kTwoLayers);
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	RecordingImage aTarget(200, 50);
	Vorla::Graphics g(&aTarget);
	g.Translate(3, 0);
	aFont->DrawString(&g, 10, 20, "AB", Color::White, g.mClipRect);
	const std::vector<Glyph> aGlyphs = Glyphs(aTarget);
	ASSERT_EQ(aGlyphs.size(), 4u);
	// The x includes the translation of 3, and y is the baseline 20 less the ascent 12. Red A and
	// B come first, then the green ones: the order goes by layer, not by character, so no glyph's
	// fill is covered by its neighbour's outline.
	const double kExpectedX[] = { 13, 21, 13, 21 };
	for (size_t i = 0; i < 4; i++)
	{
		EXPECT_EQ(aGlyphs[i].mX, kExpectedX[i]) << i;
		EXPECT_EQ(aGlyphs[i].mY, 8) << i;
		EXPECT_EQ(aGlyphs[i].mColor, i < 2 ? Color(255, 0, 0, 255) : Color(0, 255, 0, 255)) << i;
	}
	EXPECT_EQ(aTarget.Calls("Blt")[1].mSrc, TRect<int>(8, 0, 8, 16));
	// The context keeps its colour and colorize flag.
	EXPECT_EQ(g.mColor, Color::Black);
	EXPECT_FALSE(g.mColorizeImages);
}

// The test hook sees each string with its font, colour and the cells of all its layers moved by
// the context's translation; answering false leaves it undrawn, measured as before, and the
// context's colorize flag as it was.
// The strings seen, each with its own copy of the text, which the hook sees only during its call.
std::vector<std::pair<Vorla::DrawnString, std::string>> gHookedStrings;
// What RecordString answers: true lets the font draw, false leaves the string undrawn.
bool gHookDraws = true;

bool RecordString(const Vorla::DrawnString& theString)
{
	gHookedStrings.emplace_back(theString, std::string(theString.mText));
	return gHookDraws;
}

// Sets the hook for one test, and clears it however the test ends.
struct HookedStrings
{
	// The hook is a global pointer. Only the pointer is cleared afterwards; the recorded strings
	// and gHookDraws keep their values, so a test has to set both itself.
	HookedStrings() { Vorla::gDrawStringHook = RecordString; }
	~HookedStrings() { Vorla::gDrawStringHook = nullptr; }
};

TEST_F(ImageFontTest, TheDrawStringHookSeesEachStringAndMayLeaveItUndrawn)
{
	auto aFont = Standard(kTwoLayers + std::string("LayerSetOffset Fill (2 1);"));
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	RecordingImage aTarget(200, 50);
	Vorla::Graphics g(&aTarget);
	g.Translate(3, 4);
	const HookedStrings aHook;
	for (const bool aDraws : { true, false })
	{
		SCOPED_TRACE(aDraws);
		gHookDraws = aDraws;
		aTarget.mCalls.clear();
		// Emptied in each round, because the checks below expect exactly one recorded string.
		gHookedStrings.clear();
		std::list<TRect<int>> anAreas;
		int aWidth = 0;
		// The areas and the width are filled in even when the hook refuses the drawing, so layout
		// code gets the same numbers either way.
		aFont->DrawStringEx(&g, 10, 20, "AB", Color(1, 2, 3, 200), &anAreas, &aWidth);
		EXPECT_EQ(aWidth, 16);
		EXPECT_EQ(anAreas.size(), 4u);
		EXPECT_EQ(aTarget.Calls("Blt").size(), aDraws ? 4u : 0u);
		ASSERT_EQ(gHookedStrings.size(), 1u);
		const Vorla::DrawnString& aString = gHookedStrings.front().first;
		EXPECT_EQ(aString.mGraphics, &g);
		EXPECT_EQ(aString.mFont, aFont.get());
		EXPECT_EQ(gHookedStrings.front().second, "AB");
		EXPECT_EQ(aString.mColor, Color(1, 2, 3, 200));
		// Main's cells from (13, 12), Fill's 2 right and 1 down: 18 wide, 17 high.
		EXPECT_EQ(aString.mBounds, TRect<int>(13, 12, 18, 17));
		EXPECT_FALSE(g.mColorizeImages);
	}
}

TEST_F(ImageFontTest, LayerColoursMultiplyThenAddWithAClamp)
{
	// The text colour is multiplied by the layer's and then the added colour comes on top. Add
	// would reach red 255 + 100 = 355 and is held at 255; Low gives 255 - 255 = 0 in red and 0 -
	// 255 in green, held at 0. The alpha stays at the text's 128.
	auto aFont = Standard("LayerSetColorMult Main 0xFF0000; CreateLayerFrom Add Main;"
		"LayerSetColorAdd Add (0.3922 0 0 0); CreateLayerFrom Low Main; LayerSetColorAdd Low (-1 -1 0 0);");
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	RecordingImage aTarget(200, 50);
	Vorla::Graphics g(&aTarget);
	aFont->DrawString(&g, 0, 20, "A", Color(255, 255, 255, 128), g.mClipRect);
	const std::vector<Glyph> aGlyphs = Glyphs(aTarget);
	ASSERT_EQ(aGlyphs.size(), 3u);
	EXPECT_EQ(aGlyphs[0].mColor, Color(255, 0, 0, 128));
	EXPECT_EQ(Layer(*aFont, "ADD").mColorAdd, Color(100, 0, 0, 0));
	EXPECT_EQ(aGlyphs[1].mColor, Color(255, 0, 0, 128));
	EXPECT_EQ(aGlyphs[2].mColor, Color(0, 0, 0, 128));
}

TEST_F(ImageFontTest, OrdersPickBucketsAndModesAreRestored)
{
	// The orders 500 and -200 go far past the middle orders, so Main draws last and Early first,
	// although Main was created before it. The character order -1 puts Middle's B ahead of its A.
	auto aFont = Standard("LayerSetBaseOrder Main 500; CreateLayer Early; LayerSetImage Early 'font.png';"
		"LayerSetImageMap Early ('A') ((0 0 8 16)); LayerSetBaseOrder Early -200; LayerSetDrawMode Early 1;"
		"CreateLayerFrom Middle Main; LayerSetBaseOrder Middle 0; LayerSetCharOrders Middle ('B') (-1);");
	ASSERT_TRUE(aFont->mFontData->mInitialized) << ::testing::PrintToString(Popups());
	RecordingImage aTarget(200, 50);
	Vorla::Graphics g(&aTarget);
	g.SetDrawMode(0);
	aFont->DrawString(&g, 0, 20, "AB", Color::White, g.mClipRect);
	std::vector<std::pair<double, int>> aDraws;
	for (const DrawCall& aCall : aTarget.Calls("Blt"))
		aDraws.push_back({ aCall.mX, aCall.mDrawMode });
	// Early (bucket 0, additive) first; Middle's B (bucket 129) before its A (130); Main last.
	EXPECT_EQ(aDraws, (std::vector<std::pair<double, int>> { { 0, 1 }, { 8, 0 }, { 0, 0 }, { 0, 0 }, { 8, 0 } }));
	// Early switched to additive drawing, so the context's own mode has to be put back afterwards.
	EXPECT_EQ(g.GetDrawMode(), 0);

	g.SetDrawMode(1);
	aTarget.mCalls.clear();
	// Early has no B, so the first blit comes from a layer without a draw mode of its own and must
	// use the context's 1.
	aFont->DrawString(&g, 0, 20, "B", Color::White, g.mClipRect);
	ASSERT_FALSE(aTarget.mCalls.empty());
	EXPECT_EQ(aTarget.mCalls[0].mDrawMode, 1) << "-1 keeps the context's mode";
}

TEST_F(ImageFontTest, ThePoolLimitsALineTo4096Glyphs)
{
	auto aFont = Standard();
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	// Wide enough for 5000 * 8 = 40000 pixels, so it is the pool and not the target's edge that
	// ends the line.
	RecordingImage aTarget(50000, 50);
	Vorla::Graphics g(&aTarget);
	int aWidth = 0;
	std::list<TRect<int>> anAreas;
	aFont->DrawStringEx(&g, 0, 20, std::string(5000, 'A'), Color::White, &anAreas, &aWidth);
	EXPECT_EQ(aTarget.Calls("Blt").size(), 4096u);
	EXPECT_EQ(anAreas.size(), 4096u);
	// The width stops with the glyphs and covers only the 4096 that were placed, not the whole
	// string.
	EXPECT_EQ(aWidth, 4096 * 8);
	EXPECT_EQ(anAreas.back(), TRect<int>(4095 * 8, 8, 8, 16));
}

TEST_F(ImageFontTest, DrawnWidthMatchesTheMeasuredWidth)
{
	auto aFont = Standard("LayerSetKerningPairs Main ('AV' 'To') (-2 -1); LayerSetSpacing Main 1;"
		"LayerSetOffset Main (1 2); LayerSetCharOffsets Main ('V') ((0 -1));");
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	RecordingImage aTarget(200, 50);
	Vorla::Graphics g(&aTarget);
	std::list<TRect<int>> anAreas;
	int aWidth = -1;
	// The literal is split because "\x80A" would be read as one longer escape. The stray byte ends
	// the text, so the last A counts in neither width.
	const std::string aText = "AVTo B\x80" "A";
	aFont->DrawStringEx(&g, 5, 20, aText, Color::White, &anAreas, &aWidth);
	EXPECT_EQ(aWidth, aFont->StringWidth(aText));
	// A, V after A (spacing 1, kerning -2), T, o after T (kerning -1), ' ', B.
	EXPECT_EQ(aWidth, 8 + 7 + 9 + 8 + 5 + 9);
	ASSERT_EQ(anAreas.size(), 6u);
	// V: pen at 5 + 7, layer offset 1; rises ascent 12 less the offsets 2 and -1.
	EXPECT_EQ(*std::next(anAreas.begin()), TRect<int>(13, 20 - (12 - 2 + 1), 8, 16));

	// The list still holds six areas from the call above; an empty string must clear it and set
	// the width to 0.
	aFont->DrawStringEx(&g, 0, 0, "", Color::White, &anAreas, &aWidth);
	EXPECT_TRUE(anAreas.empty());
	EXPECT_EQ(aWidth, 0);
}

TEST_F(ImageFontTest, ScaledDrawingScalesPositionsAndAdvances)
{
	auto aFont = Standard("LayerSetOffset Main (1 0); LayerSetSpacing Main 3;");
	aFont->SetScale(2.0);
	RecordingImage aTarget(200, 80);
	Vorla::Graphics g(&aTarget);
	int aWidth = 0;
	std::list<TRect<int>> anAreas;
	// All distances double: offset 1 to 2, spacing 3 to 6, advance 8 to 16. So A is at 2 and B at
	// 16 + 6 + 2 = 24, both rising 24 from the baseline at 40.
	aFont->DrawStringEx(&g, 0, 40, "AB", Color::White, &anAreas, &aWidth);
	EXPECT_EQ(aWidth, 16 + 6 + 16);
	EXPECT_EQ(anAreas, (std::list<TRect<int>> { TRect<int>(2, 16, 16, 32), TRect<int>(24, 16, 16, 32) }));
}

// A layer offset near the int limit, drawn scaled, puts the glyph as far off as positions go,
// on the side the offset points to, without the position wrapping round.
TEST_F(ImageFontTest, HugeOffsetsDrawnScaledClampOnTheirOwnSide)
{
	struct Case
	{
		const char* mOffset;
		int mExpectedY;
	};
	// Scaling by 24 / 10 takes 1111111114 to about 2.67 thousand million, beyond the int limit of
	// 2147483647. A wrapped value would change sign, so each case expects the limit on its own
	// side.
	const Case kCases[] = {
		{"(0 1111111114)", 1 << 30},
		{"(0 -1111111114)", -(1 << 30)},
	};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.mOffset);
		auto aFont = Standard(std::string("LayerSetPointSize Main 10; SetDefaultPointSize 24; LayerSetOffset Main ") +
			c.mOffset + ";");
		ASSERT_TRUE(aFont->mFontData->mInitialized);
		aFont->mPointSize = 24;
		RecordingImage aTarget(200, 80);
		Vorla::Graphics g(&aTarget);
		std::list<TRect<int>> anAreas;
		aFont->DrawStringEx(&g, 0, 40, "A", Color::White, &anAreas, nullptr);
		ASSERT_EQ(anAreas.size(), 1u);
		EXPECT_EQ(anAreas.front().mY, c.mExpectedY);
	}
}

TEST_F(ImageFontTest, UninitializedFontsDrawNothing)
{
	auto aFont = Load("Foo;");
	RecordingImage aTarget(200, 50);
	Vorla::Graphics g(&aTarget);
	// Starts at a value other than 0, so the check proves that the font writes the width even when
	// it draws nothing.
	int aWidth = 7;
	aFont->DrawStringEx(&g, 0, 20, "AB", Color::White, nullptr, &aWidth);
	EXPECT_EQ(aWidth, 0);
	EXPECT_TRUE(aTarget.mCalls.empty());
}

TEST_F(ImageFontTest, GlyphPixelsLandInAMemoryImage)
{
	auto aFont = Standard();
	ASSERT_TRUE(aFont->mFontData->mInitialized);
	Vorla::MemoryImage* anAtlas = Layer(*aFont, "MAIN").mImage;
	auto aTarget = Filled(40, 30, Argb(255, 0, 0, 0));
	auto aReference = Filled(40, 30, Argb(255, 0, 0, 0));
	Vorla::Graphics g(aTarget.get());
	g.Translate(2, 1);
	aFont->DrawString(&g, 3, 14, "BA", Color(255, 255, 255, 255), g.mClipRect);

	// Draws the same two atlas cells by hand, colorized in white. B goes to x 3 + 2 = 5 and A 8
	// further on; y is 14 + 1 less the ascent 12.
	Vorla::Graphics aRef(aReference.get());
	aRef.SetColorizeImages(true);
	aRef.SetColor(Color::White);
	aRef.DrawImage(anAtlas, 5, 3, TRect<int>(8, 0, 8, 16));
	aRef.DrawImage(anAtlas, 13, 3, TRect<int>(0, 0, 8, 16));
	EXPECT_EQ(PixelsOf(*aTarget), PixelsOf(*aReference));
	// Two blank images would be equal too, so one pixel inside B must have changed, while columns
	// 4 and 21, just outside the two glyphs, must not.
	EXPECT_NE(PixelAt(*aTarget, 5, 3), Argb(255, 0, 0, 0));
	EXPECT_EQ(PixelAt(*aTarget, 4, 3), Argb(255, 0, 0, 0));
	EXPECT_EQ(PixelAt(*aTarget, 21, 3), Argb(255, 0, 0, 0));
}

// ---- On the screen of a real context ----

class ImageFontGLTest : public RendererFixture
{
protected:
	void SetUp() override
	{
		// The base fixture goes first in both directions: it sets up the renderer before the
		// folder is changed, and takes it down while the folder is still in place.
		RendererFixture::SetUp();
		Vorla::SetResourceFolder(mTemp.Path().string());
		if (gPakInterface != nullptr)
			gPakInterface->RefreshModResourceDir();
	}
	void TearDown() override
	{
		RendererFixture::TearDown();
		Vorla::SetResourceFolder("");
	}
	// Holds this fixture's own descriptor and atlas, and is the resource folder while a test runs.
	TempDir mTemp;
};

TEST_F(ImageFontGLTest, GlyphsOnTheScreenMatchGlyphsInMemory)
{
	WritePNGFile(mTemp.File("data/font.png"), 48, 16, PositionPixel);
	mTemp.Write("data/F.txt", kStandardLayer);
	ImageFont aFont(mApp.get(), "data/F.txt");
	ASSERT_TRUE(aFont.mFontData->mInitialized);

	// The memory image is the reference for the screen: same font, text and position, on opaque
	// black.
	auto aReference = Filled(100, 100, Argb(255, 0, 0, 0));
	Vorla::Graphics aMemory(aReference.get());
	aFont.DrawString(&aMemory, 10, 40, "AVoB", Color::White, aMemory.mClipRect);

	Vorla::GLImage* aScreen = Renderer().GetScreenImage();
	ASSERT_NE(aScreen, nullptr);
	Vorla::Graphics g(aScreen);
	// Has to exist before the text is drawn, as it can only record calls made during its lifetime.
	// It tells glyphs that were never sent from glyphs with wrong pixels.
	GLCallRecorder aRecorder;
	aFont.DrawString(&g, 10, 40, "AVoB", Color::White, g.mClipRect);
	ASSERT_FALSE(aRecorder.mDraws.empty()) << "the blits into the screen image reached no draw call";

	// NOTE: an opaque atlas may become a 5-6-5 texture, so channels are compared to within its
	// steps; a glyph one pixel off still differs by 30 in green.
	const std::vector<std::array<uint8_t, 4>> aFrame = Frame();
	// The frame is read as rows of 100 pixels from the top, the same layout as the reference.
	// Comparing all of it also catches pixels drawn outside the glyphs.
	for (int y = 0; y < 100; y++)
		for (int x = 0; x < 100; x++)
		{
			const uint32_t aPixel = TarvonTest::PixelAt(*aReference, x, y);
			const int anExpected[3] = { int((aPixel >> 16) & 0xFF), int((aPixel >> 8) & 0xFF), int(aPixel & 0xFF) };
			for (int c = 0; c < 3; c++)
				ASSERT_NEAR(aFrame[size_t(y * 100 + x)][size_t(c)], anExpected[c], 5) << x << ", " << y;
		}
}

} // namespace
} // namespace TarvonTest
