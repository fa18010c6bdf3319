// The drawn pictures of the screens and widgets on their own: every menu, title, loading, dialog
// and widget picture has a recipe of its family and none is left a labelled box; each mode
// tablet lies inside the quadrilateral the menu tests clicks against; the lit and pressed
// forms differ from the plain ones; the board's buttons and the packets' plants stay inside the
// boxes the game gives them, and pictures laid over others leave what they cover clear; and a
// font's glyph sheet is that font's atlas.
#include "tools/standin/StandIn.h"
#include "tools/standin/art/ArtRecipes.h"
#include "tests/tools/ArtPictureTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace StandInScreenArtTestFile
{

using namespace TarvonStandIn;

uint32_t Alpha(const ImageLib::Image& theImage, int theX, int theY)
{
	return theImage.mBits[size_t(theY) * size_t(theImage.mWidth) + size_t(theX)] >> 24;
}

TEST(StandInScreenArtTest, EveryScreenAndWidgetPictureHasARecipeOfItsFamily)
{
	struct Case
	{
		const char* mFamily;
		std::vector<std::string> mIds;
	};
	const Case kCases[] = {
		{ "screens",
			{ "IMAGE_TITLESCREEN", "IMAGE_LOADBAR_DIRT", "IMAGE_LOADBAR_GRASS", "IMAGE_PARTNER_LOGO",
				"IMAGE_REANIM_SELECTORSCREEN_BG", "IMAGE_REANIM_SELECTORSCREEN_BG_LEFT",
				"IMAGE_REANIM_SELECTORSCREEN_BG_RIGHT", "IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON",
				"IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_HIGHLIGHT", "IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_BUTTON",
				"IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON", "IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON",
				"IMAGE_REANIM_SELECTORSCREEN_VASEBREAKER_BUTTON", "IMAGE_REANIM_SELECTORSCREEN_ZENGARDEN_BUTTON",
				"IMAGE_REANIM_SELECTORSCREEN_WOODSIGN1", "IMAGE_REANIM_SELECTORSCREEN_WOODSIGN2_PRESS",
				"IMAGE_REANIM_SELECTORSCREEN_ALMANAC_SHADOW", "IMAGE_REANIM_SELECTORSCREEN_KEY_SHADOW",
				"IMAGE_SELECTORSCREEN_OPTIONS1", "IMAGE_SELECTORSCREEN_OPTIONS2", "IMAGE_SELECTORSCREEN_HELP1",
				"IMAGE_SELECTORSCREEN_QUIT1", "IMAGE_SELECTORSCREEN_ALMANAC", "IMAGE_SELECTORSCREEN_STORE",
				"IMAGE_SELECTORSCREEN_ZENGARDEN", "IMAGE_SELECTORSCREEN_ACHIEVEMENTS_PEDESTAL",
				"IMAGE_SELECTORSCREEN_LEVELNUMBERS", "IMAGE_AWARDSCREEN_BACK", "IMAGE_SEEDCHOOSER_BACKGROUND",
				"IMAGE_SEEDCHOOSER_BUTTON", "IMAGE_SEEDCHOOSER_IMITATERADDON", "IMAGE_BLANK" } },
		{ "widgets",
			{ "IMAGE_DIALOG_TOPLEFT", "IMAGE_DIALOG_TOPMIDDLE", "IMAGE_DIALOG_TOPRIGHT", "IMAGE_DIALOG_CENTERLEFT",
				"IMAGE_DIALOG_CENTERMIDDLE", "IMAGE_DIALOG_CENTERRIGHT", "IMAGE_DIALOG_BOTTOMLEFT",
				"IMAGE_DIALOG_BOTTOMMIDDLE", "IMAGE_DIALOG_BOTTOMRIGHT", "IMAGE_DIALOG_BIGBOTTOMLEFT",
				"IMAGE_DIALOG_HEADER", "IMAGE_BUTTON_LEFT", "IMAGE_BUTTON_MIDDLE", "IMAGE_BUTTON_RIGHT",
				"IMAGE_BUTTON_DOWN_LEFT", "IMAGE_OPTIONS_CHECKBOX0", "IMAGE_OPTIONS_CHECKBOX1",
				"IMAGE_OPTIONS_SLIDERSLOT", "IMAGE_OPTIONS_SLIDERKNOB2", "IMAGE_EDITBOX", "IMAGE_OPTIONS_MENUBACK",
				"IMAGE_OPTIONS_BACKTOGAMEBUTTON0", "IMAGE_FASTBUTTON", "IMAGE_FASTBUTTON_HIGHLIGHT" } },
	};
	const std::vector<std::string> aSet = Art::SetImageIds();
	const std::vector<std::string> aMissing = Art::MissingRecipes();
	for (const Case& aCase : kCases)
		for (const std::string& anId : aCase.mIds)
		{
			SCOPED_TRACE(anId);
			EXPECT_NE(std::find(aSet.begin(), aSet.end(), anId), aSet.end()) << "not a picture of the set";
			const Art::Family* aFamily = Art::FamilyOf(anId);
			ASSERT_NE(aFamily, nullptr);
			EXPECT_STREQ(aFamily->mName, aCase.mFamily);
			EXPECT_EQ(std::count(aMissing.begin(), aMissing.end(), anId), 0);
		}
	// Every picture of the set whose name is a screen's or a widget's is drawn.
	for (const std::string& anId : aMissing)
		for (const char* aPrefix : { "IMAGE_DIALOG_", "IMAGE_BUTTON_", "IMAGE_REANIM_SELECTORSCREEN_",
				 "IMAGE_SELECTORSCREEN_O", "IMAGE_LOADBAR_", "IMAGE_REANIM_STARTREADYSETPLANT_" })
			EXPECT_FALSE(anId.starts_with(aPrefix)) << anId;
}

TEST(StandInScreenArtTest, EveryPictureOfTheLaterScreensHasARecipeOfItsFamily)
{
	struct Case
	{
		const char* mFamily;
		// The set's pictures whose names start so, each a picture of the family.
		std::vector<std::string> mPrefixes;
		// Pictures of the family named otherwise.
		std::vector<std::string> mIds;
		// Pictures named so that belong to another family.
		std::vector<std::string> mOthers = {};
	};
	const Case kCases[] = {
		{ "almanac", { "IMAGE_ALMANAC_" }, {} },
		{ "challenge", { "IMAGE_CHALLENGE_" },
			{ "IMAGE_SURVIVAL_THUMBNAILS", "IMAGE_LOCK", "IMAGE_LOCK_OPEN", "IMAGE_TROPHY", "IMAGE_TROPHY_HI_RES",
				"IMAGE_MINIGAME_TROPHY", "IMAGE_SUNFLOWER_TROPHY" } },
		// The award screen shows the zombies' note and the replay button before the credits.
		{ "credits", { "IMAGE_CREDITS_", "IMAGE_REANIM_CREDITS_" }, {},
			{ "IMAGE_CREDITS_RIRIRANOTE", "IMAGE_CREDITS_PLAYBUTTON" } },
		// The face maker's pictures and the parts of the head a zombie wears with a made face.
		{ "avatar", { "IMAGE_GHOULMASK_", "IMAGE_REANIM_GHOULMASK_" }, {} },
		{ "quickplay", { "IMAGE_QUICKPLAY_" }, { "IMAGE_SELECTORSCREEN_MOREWAYSTOPLAY_BG" } },
		{ "tree", { "IMAGE_REANIM_TREEOFWISDOMCLOUDS_", "IMAGE_REANIM_TREEFOOD_" }, { "IMAGE_REANIM_TREE_BG" } },
		{ "zengarden", { "IMAGE_ZENSHOPBUTTON", "IMAGE_REANIM_ZENGARDEN_SPROUT_" }, {} },
		{ "minigames", { "IMAGE_REANIM_HAMMER_", "IMAGE_REANIM_SLOTMACHINE_" }, { "IMAGE_SLOTMACHINE_OVERLAY" } },
		{ "packets", { "IMAGE_PACKET_PLANTS" }, {} },
		{ "fonts", { "FONT_IMAGE_" }, {} },
	};
	const std::vector<std::string> aSet = Art::SetImageIds();
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mFamily);
		std::vector<std::string> anIds = aCase.mIds;
		for (const std::string& anId : aSet)
			for (const std::string& aPrefix : aCase.mPrefixes)
				// The makers' marks shown before the title are the title's.
				if (anId.starts_with(aPrefix) && !anId.ends_with("_LOGO") &&
					std::find(aCase.mOthers.begin(), aCase.mOthers.end(), anId) == aCase.mOthers.end())
					anIds.push_back(anId);
		EXPECT_GT(anIds.size(), aCase.mIds.size());
		EXPECT_EQ(Art::IdsWithoutRecipe(anIds), std::vector<std::string>{});
		for (const std::string& anId : anIds)
		{
			EXPECT_NE(std::find(aSet.begin(), aSet.end(), anId), aSet.end()) << anId << " is not a picture of the set";
			const Art::Family* aFamily = Art::FamilyOf(anId);
			ASSERT_NE(aFamily, nullptr) << anId;
			EXPECT_STREQ(aFamily->mName, aCase.mFamily) << anId;
		}
	}
}

TEST(StandInScreenArtTest, CardsFramesAndTheBlankHeadLeaveTheirWindowsOpenAndCoverTheRest)
{
	// A point of a picture, in its own pixels.
	struct Point
	{
		const char* mId;
		int mX;
		int mY;
	};
	// Where what lies under the picture shows: the almanac cards' windows over the ground and
	// the figure, the zombie cell's frame over the portrait, the challenge frames over the
	// thumbnail, and the blank head's forehead over its tinted skin.
	const Point kOpen[] = {
		{ "IMAGE_ALMANAC_PLANTCARD", 158, 101 },
		{ "IMAGE_ALMANAC_RIRIRACARD", 161, 147 },
		{ "IMAGE_ALMANAC_RIRIRAWINDOW2", 38, 38 },
		{ "IMAGE_CHALLENGE_WINDOW", 58, 45 },
		{ "IMAGE_CHALLENGE_WINDOW_HIGHLIGHT", 58, 45 },
		{ "IMAGE_GHOULMASK_RIRIRA_BLANK", 60, 40 },
	};
	// Where the picture itself shows: the cards' name plates and description sheets, the ground
	// to the windows' corners, the frames' borders and name plates, the head's outline and skin.
	const Point kCovered[] = {
		{ "IMAGE_ALMANAC_PLANTCARD", 158, 200 },
		{ "IMAGE_ALMANAC_PLANTCARD", 158, 350 },
		{ "IMAGE_ALMANAC_RIRIRACARD", 160, 280 },
		{ "IMAGE_ALMANAC_RIRIRACARD", 160, 400 },
		{ "IMAGE_ALMANAC_GROUNDDAY", 0, 0 },
		{ "IMAGE_ALMANAC_GROUNDDAY", 195, 234 },
		{ "IMAGE_ALMANAC_RIRIRAWINDOW2", 1, 38 },
		{ "IMAGE_CHALLENGE_WINDOW", 58, 100 },
		{ "IMAGE_CHALLENGE_WINDOW_HIGHLIGHT", 3, 60 },
		{ "IMAGE_GHOULMASK_RIRIRA_BLANK", 2, 80 },
		{ "IMAGE_GHOULMASK_RIRIRA_BLANK_SKIN", 60, 40 },
	};
	auto anAlphaAt = [](const Point& thePoint) {
		const std::unique_ptr<ImageLib::Image> anImage = DrawnPicture(thePoint.mId);
		EXPECT_LT(thePoint.mX, anImage->mWidth);
		EXPECT_LT(thePoint.mY, anImage->mHeight);
		return Alpha(*anImage, thePoint.mX, thePoint.mY);
	};
	for (const Point& aPoint : kOpen)
		EXPECT_EQ(anAlphaAt(aPoint), 0u) << aPoint.mId << " at " << aPoint.mX << "," << aPoint.mY;
	for (const Point& aPoint : kCovered)
		EXPECT_EQ(anAlphaAt(aPoint), 255u) << aPoint.mId << " at " << aPoint.mX << "," << aPoint.mY;
}

// The point-in-quadrilateral test of the menu's tablets: crossings of a ray to the right.
bool Inside(const double (&theCorners)[4][2], double x, double y)
{
	bool isInside = false;
	for (int i = 0, j = 3; i < 4; j = i++)
	{
		const double yi = theCorners[i][1];
		const double yj = theCorners[j][1];
		if ((yi > y) != (yj > y) &&
			x < (theCorners[j][0] - theCorners[i][0]) * (y - yi) / (yj - yi) + theCorners[i][0])
			isInside = !isInside;
	}
	return isInside;
}

TEST(StandInScreenArtTest, EachTabletLiesInsideItsHitQuadrilateralAndItsLitFormDiffers)
{
	struct Case
	{
		const char* mButton;
		const char* mLit;
		double mCorners[4][2];
	};
	// The menu's hit quadrilaterals, in button pixels.
	const Case kCases[] = {
		{ "IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON", "IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_HIGHLIGHT",
			{ { 7, 1 }, { 328, 30 }, { 314, 125 }, { 1, 78 } } },
		{ "IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_BUTTON", "IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_HIGHLIGHT",
			{ { 7, 1 }, { 328, 30 }, { 314, 125 }, { 1, 78 } } },
		{ "IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_BUTTON", "IMAGE_REANIM_SELECTORSCREEN_SURVIVAL_HIGHLIGHT",
			{ { 4, 2 }, { 312, 51 }, { 296, 130 }, { 7, 77 } } },
		{ "IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_BUTTON", "IMAGE_REANIM_SELECTORSCREEN_CHALLENGES_HIGHLIGHT",
			{ { 2, 0 }, { 281, 55 }, { 268, 121 }, { 3, 60 } } },
		{ "IMAGE_REANIM_SELECTORSCREEN_VASEBREAKER_BUTTON", "IMAGE_REANIM_SELECTORSCREEN_VASEBREAKER_HIGHLIGHT",
			{ { 7, 1 }, { 267, 62 }, { 257, 124 }, { 7, 57 } } },
	};
	for (const Case& aCase : kCases)
		for (const char* anId : { aCase.mButton, aCase.mLit })
		{
			SCOPED_TRACE(anId);
			const std::unique_ptr<ImageLib::Image> anImage = DrawnPicture(anId);
			int anInk = 0;
			int anOutside = 0;
			for (int y = 0; y < anImage->mHeight; y++)
				for (int x = 0; x < anImage->mWidth; x++)
				{
					if (Alpha(*anImage, x, y) == 0)
						continue;
					anInk++;
					// Every corner of the pixel inside: no filtered edge reaches past the line.
					for (const auto& [dx, dy] : { std::pair { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } })
						if (!Inside(aCase.mCorners, x + dx, y + dy))
						{
							anOutside++;
							break;
						}
				}
			// Most of the quadrilateral is stone (its area by the shoelace formula).
			double anArea = 0;
			for (int i = 0, j = 3; i < 4; j = i++)
				anArea += (aCase.mCorners[j][0] * aCase.mCorners[i][1] - aCase.mCorners[i][0] * aCase.mCorners[j][1]) / 2;
			EXPECT_GT(anInk, std::abs(anArea) * 0.85);
			EXPECT_EQ(anOutside, 0);
		}
	for (const Case& aCase : kCases)
	{
		const std::unique_ptr<ImageLib::Image> aPlain = DrawnPicture(aCase.mButton);
		const std::unique_ptr<ImageLib::Image> aLit = DrawnPicture(aCase.mLit);
		EXPECT_NE(std::memcmp(aPlain->mBits, aLit->mBits, sizeof(uint32_t) * size_t(aPlain->mWidth * aPlain->mHeight)),
			0) << aCase.mLit;
	}
}

TEST(StandInScreenArtTest, PressedAndLitFormsDifferFromThePlainOnes)
{
	const std::pair<const char*, const char*> kPairs[] = {
		{ "IMAGE_BUTTON_LEFT", "IMAGE_BUTTON_DOWN_LEFT" },
		{ "IMAGE_BUTTON_MIDDLE", "IMAGE_BUTTON_DOWN_MIDDLE" },
		{ "IMAGE_SELECTORSCREEN_OPTIONS1", "IMAGE_SELECTORSCREEN_OPTIONS2" },
		{ "IMAGE_SELECTORSCREEN_STORE", "IMAGE_SELECTORSCREEN_STOREHIGHLIGHT" },
		{ "IMAGE_SELECTORSCREEN_ACHIEVEMENTS_PEDESTAL", "IMAGE_SELECTORSCREEN_ACHIEVEMENTS_PEDESTAL_PRESS" },
		{ "IMAGE_OPTIONS_CHECKBOX0", "IMAGE_OPTIONS_CHECKBOX1" },
		{ "IMAGE_OPTIONS_BACKTOGAMEBUTTON0", "IMAGE_OPTIONS_BACKTOGAMEBUTTON2" },
		{ "IMAGE_SEEDCHOOSER_BUTTON", "IMAGE_SEEDCHOOSER_BUTTON_DISABLED" },
		{ "IMAGE_QUICKPLAY_MINIGAMES_BUTTON", "IMAGE_QUICKPLAY_MINIGAMES_BUTTON_HIGHLIGHT" },
		{ "IMAGE_QUICKPLAY_PUZZLES_BUTTON", "IMAGE_QUICKPLAY_PUZZLES_BUTTON_HIGHLIGHT" },
		{ "IMAGE_QUICKPLAY_SURVIVAL_BUTTON", "IMAGE_QUICKPLAY_SURVIVAL_BUTTON_HIGHLIGHT" },
		{ "IMAGE_QUICKPLAY_BACK_BUTTON", "IMAGE_QUICKPLAY_BACK_BUTTON_HIGHLIGHT" },
		{ "IMAGE_ZENSHOPBUTTON", "IMAGE_ZENSHOPBUTTON_HIGHLIGHT" },
		{ "IMAGE_FASTBUTTON", "IMAGE_FASTBUTTON_HIGHLIGHT" },
	};
	for (const auto& [aPlainId, aLitId] : kPairs)
	{
		const std::unique_ptr<ImageLib::Image> aPlain = DrawnPicture(aPlainId);
		const std::unique_ptr<ImageLib::Image> aLit = DrawnPicture(aLitId);
		ASSERT_EQ(aPlain->mWidth * aPlain->mHeight, aLit->mWidth * aLit->mHeight) << aLitId;
		int aDiffering = 0;
		for (int i = 0; i < aPlain->mWidth * aPlain->mHeight; i++)
			aDiffering += aPlain->mBits[i] != aLit->mBits[i] ? 1 : 0;
		// A tenth of the picture at least: a visible change, not a stray pixel.
		EXPECT_GT(aDiffering, aPlain->mWidth * aPlain->mHeight / 10) << aLitId;
	}
}

// The relative luminance of an sRGB colour, for the contrast between a label and its plate.
double Luminance(uint32_t theRgb)
{
	const auto aLinear = [](uint32_t theChannel) {
		const double c = double(theChannel & 0xFF) / 255.0;
		return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
	};
	return 0.2126 * aLinear(theRgb >> 16) + 0.7152 * aLinear(theRgb >> 8) + 0.0722 * aLinear(theRgb);
}

double Contrast(uint32_t theA, uint32_t theB)
{
	const double a = Luminance(theA);
	const double b = Luminance(theB);
	return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The chooser's big button carries the chooser's white labels and the award screen's gold one
// (213, 159, 43): readable on its face, and still readable under the glow the button adds while
// the mouse is over it.
TEST(StandInScreenArtTest, TheChoosersButtonKeepsItsWhiteAndGoldLabelsReadable)
{
	const std::unique_ptr<ImageLib::Image> aFace = DrawnPicture("IMAGE_SEEDCHOOSER_BUTTON");
	const std::unique_ptr<ImageLib::Image> aGlow = DrawnPicture("IMAGE_SEEDCHOOSER_BUTTON_GLOW");
	const int x = aFace->mWidth / 2;
	const int y = aFace->mHeight / 2;
	const uint32_t aPlain = aFace->mBits[size_t(y) * size_t(aFace->mWidth) + size_t(x)] & 0xFFFFFFu;
	const uint32_t anAdded = aGlow->mBits[size_t(y) * size_t(aGlow->mWidth) + size_t(x)] & 0xFFFFFFu;
	uint32_t aHovered = 0;
	for (int aShift : { 0, 8, 16 })
		aHovered |= std::min(((aPlain >> aShift) & 0xFF) + ((anAdded >> aShift) & 0xFF), 255u) << aShift;
	for (uint32_t aLabel : { 0xFFFFFFu, 0xD59F2Bu })
	{
		SCOPED_TRACE(testing::Message() << std::hex << aLabel);
		EXPECT_GE(Contrast(aLabel, aPlain), 4.5);
		EXPECT_GE(Contrast(aLabel, aHovered), 3.0);
	}
}

// A rectangle of a picture's cel, in the cel's own pixels.
struct Box
{
	int mX;
	int mY;
	int mWidth;
	int mHeight;

	bool Holds(int x, int y) const { return x >= mX && x < mX + mWidth && y >= mY && y < mY + mHeight; }
};

// Of every cel of a picture, the pixels with any opacity inside and outside theBox.
struct Ink
{
	std::vector<int> mInside;
	std::vector<int> mOutside;
};

Ink InkOfCels(const ImageLib::Image& theImage, const ImageShape& theShape, const Box& theBox)
{
	const int aCels = theShape.mRows * theShape.mCols;
	Ink anInk { std::vector<int>(size_t(aCels)), std::vector<int>(size_t(aCels)) };
	for (int y = 0; y < theImage.mHeight; y++)
		for (int x = 0; x < theImage.mWidth; x++)
		{
			if (Alpha(theImage, x, y) == 0)
				continue;
			const size_t aCel = size_t(y / theShape.mCelHeight * theShape.mCols + x / theShape.mCelWidth);
			const bool isInside = theBox.Holds(x % theShape.mCelWidth, y % theShape.mCelHeight);
			(isInside ? anInk.mInside : anInk.mOutside)[aCel]++;
		}
	return anInk;
}

TEST(StandInScreenArtTest, ButtonsAndPacketPlantsStayInsideTheBoxesTheGameGivesThem)
{
	struct Case
	{
		const char* mId;
		Box mBox;
	};
	const Case kCases[] = {
		// The board's store and speed-up buttons click inside their picture's width by 40 and 46.
		{ "IMAGE_ZENSHOPBUTTON", { 0, 0, 60, 40 } },
		{ "IMAGE_ZENSHOPBUTTON_HIGHLIGHT", { 0, 0, 60, 40 } },
		{ "IMAGE_FASTBUTTON", { 0, 0, 60, 46 } },
		{ "IMAGE_FASTBUTTON_HIGHLIGHT", { 0, 0, 60, 46 } },
		// Each plant lies in the packet's window, clear of its rim and its cost strip.
		{ "IMAGE_PACKET_PLANTS", { 6, 6, 38, 42 } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mId);
		const ImageShape& aShape = ShapeOf(aCase.mId);
		const Ink anInk = InkOfCels(*DrawnPicture(aCase.mId), aShape, aCase.mBox);
		for (size_t i = 0; i < anInk.mInside.size(); i++)
		{
			EXPECT_EQ(anInk.mOutside[i], 0) << "cel " << i;
			// A shape, not a stray pixel: a tenth of the box at least.
			EXPECT_GT(anInk.mInside[i], aCase.mBox.mWidth * aCase.mBox.mHeight / 10) << "cel " << i;
		}
	}
}

TEST(StandInScreenArtTest, PicturesLaidOverOthersLeaveWhatTheyCoverClear)
{
	struct Case
	{
		const char* mId;
		Box mClear;
	};
	const Case kCases[] = {
		// The slot machine's frame lies over the seed bank's packets: only its border is drawn.
		{ "IMAGE_SLOTMACHINE_OVERLAY", { 4, 4, 232, 80 } },
		// The edit box is laid from 4 pixels above its field, where the name dialog's text line
		// still reaches down: its top rows stay clear to 2 pixels inside the field.
		{ "IMAGE_EDITBOX", { 0, 0, 90, 6 } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mId);
		const Ink anInk = InkOfCels(*DrawnPicture(aCase.mId), ShapeOf(aCase.mId), aCase.mClear);
		EXPECT_EQ(anInk.mInside[0], 0);
		EXPECT_GT(anInk.mOutside[0], 0);
	}
}

TEST(StandInScreenArtTest, TheFontsGlyphSheetIsTheFontsOwnAtlas)
{
	StandInFont aFont;
	std::string anError;
	ASSERT_TRUE(MakeFont("FONT_HOUSEOFTERROR28", "sheet.png", &aFont, &anError)) << anError;
	const std::unique_ptr<ImageLib::Image> aSheet = DrawnPicture("FONT_IMAGE_HOUSEOFTERROR28");
	ASSERT_EQ(aSheet->mWidth, aFont.mAtlas->mWidth);
	ASSERT_EQ(aSheet->mHeight, aFont.mAtlas->mHeight);
	int aDiffering = 0;
	for (int y = 0; y < aSheet->mHeight; y++)
		for (int x = 0; x < aSheet->mWidth; x++)
			aDiffering += Alpha(*aSheet, x, y) != Alpha(*aFont.mAtlas, x, y) ? 1 : 0;
	EXPECT_EQ(aDiffering, 0);
}

} // namespace StandInScreenArtTestFile
} // namespace TarvonTest
