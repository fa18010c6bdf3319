// The drawn pictures of the stand-in set on their own: which ids have a recipe, that a picture
// without one stays the labelled box, that the drawn pictures keep their shapes and alpha rules,
// and that the lawns, sod, pool, roof and seed bank line up with where the game draws on them.
#include "tools/standin/StandIn.h"
#include "tools/standin/StandInParticles.h"
#include "tools/standin/StandInReanim.h"
#include "tools/standin/StandInStrings.h"
#include "tools/standin/art/ArtRecipes.h"

#include "tests/tools/ArtColors.h"
#include "tests/tools/ArtPictureTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace StandInArtTestFile
{

using namespace TarvonStandIn;

// A reanimation part's picture in the shape the set gives it.
std::unique_ptr<ImageLib::Image> DrawnPart(const std::string& theName)
{
	for (const ReanimImage& anImage : ReanimImages())
		if (anImage.mId == theName)
			return MakePicture(theName, {"", anImage.mCelWidth, anImage.mCelHeight, 1, anImage.mCols}, {});
	ADD_FAILURE() << theName << " is no reanimation part";
	return MakePicture(theName, ShapeOf(theName), {});
}

struct FamilyCase
{
	const char* mFamily;
	std::vector<std::string> mIds;
};

// The pictures of the board, its items, the effects, the messages, the help note and the figures,
// by family, as the game draws them.
std::vector<FamilyCase> FamilyCases()
{
	std::vector<std::string> anEffects = {"IMAGE_DIRTBIG", "IMAGE_DIRTSMALL", "IMAGE_DUST_PUFFS", "IMAGE_PEA_PARTICLES",
		"IMAGE_PEA_SPLATS", "IMAGE_SNOWPEA_SPLATS", "IMAGE_STAR_SPLATS", "IMAGE_SNOWFLAKES", "IMAGE_RAIN",
		"IMAGE_DOOMSHROOM_EXPLOSION_BASE", "IMAGE_ZAMBONISMOKE", "IMAGE_WATERDROP", "IMAGE_WHITEWATER",
		"IMAGE_MELONPULT_PARTICLES", "IMAGE_WALLNUTPARTICLESSMALL", "IMAGE_ICE_SPARKLES", "IMAGE_VASE_CHUNKS"};
	for (const ParticleImage& anImage : ParticleImages())
		anEffects.push_back(anImage.mId);
	return {
		{"board",
			{"IMAGE_BACKGROUND1", "IMAGE_BACKGROUND1UNSODDED", "IMAGE_BACKGROUND2", "IMAGE_BACKGROUND3",
				"IMAGE_BACKGROUND4", "IMAGE_BACKGROUND5", "IMAGE_BACKGROUND6BOSS", "IMAGE_SOD1ROW", "IMAGE_SOD3ROW",
				"IMAGE_BACKGROUND_MUSHROOMGARDEN", "IMAGE_BACKGROUND_GREENHOUSE", "IMAGE_AQUARIUM1", "IMAGE_POOL",
				"IMAGE_POOL_BASE_NIGHT", "IMAGE_POOL_SHADING", "IMAGE_POOL_CAUSTIC_EFFECT",
				"IMAGE_BACKGROUND1_GAMEOVER_INTERIOR_OVERLAY", "IMAGE_BACKGROUND6_GAMEOVER_MASK", "IMAGE_WHITEPIXEL"}},
		{"items",
			{"IMAGE_REANIM_SUN_SUN1", "IMAGE_REANIM_SUN_SUN3", "IMAGE_REANIM_COIN_SILVER_DOLLAR",
				"IMAGE_REANIM_COIN_GOLD_DOLLAR", "IMAGE_REANIM_DIAMOND", "IMAGE_PLANTSHADOW", "IMAGE_PEA_SHADOWS",
				"IMAGE_PROJECTILEPEA", "IMAGE_PROJECTILESNOWPEA", "IMAGE_REANIM_CABBAGEPULT_CABBAGE",
				"IMAGE_REANIM_CORNPULT_KERNAL", "IMAGE_REANIM_CORNPULT_BUTTER", "IMAGE_REANIM_MELONPULT_MELON",
				"IMAGE_REANIM_WINTERMELON_PROJECTILE", "IMAGE_PROJECTILECACTUS", "IMAGE_PROJECTILE_STAR",
				"IMAGE_PUFFSHROOM_PUFF1", "IMAGE_REANIM_COBCANNON_COB", "IMAGE_COBCANNON_TARGET", "IMAGE_SEEDBANK",
				"IMAGE_SEEDS", "IMAGE_SEEDPACKET_LARGER", "IMAGE_SHOVEL", "IMAGE_SHOVELBANK", "IMAGE_FLAGMETER",
				"IMAGE_FLAGMETERPARTS", "IMAGE_TOMBSTONES", "IMAGE_TOMBSTONE_MOUNDS", "IMAGE_CRATER",
				"IMAGE_CRATER_WATER_NIGHT", "IMAGE_SCARY_POT", "IMAGE_BRAIN", "IMAGE_ICE", "IMAGE_FOG",
				"IMAGE_ICON_POOLCLEANER", "IMAGE_ICON_ROOFCLEANER", "IMAGE_REANIM_FIREPEA_ANIM_FACE",
				"IMAGE_REANIM_FIREPEA_ANIM_STEM", "IMAGE_WATERINGCAN", "IMAGE_WATERINGCANGOLD",
				"IMAGE_ZEN_GOLDTOOLRETICLE", "IMAGE_ZEN_GARDENGLOVE", "IMAGE_ZEN_MONEYSIGN", "IMAGE_ZEN_NEXTGARDEN",
				"IMAGE_ZEN_WHEELBARROW", "IMAGE_ZEN_NEED_ICONS", "IMAGE_REANIM_ZENGARDEN_WATERINGCAN_CAN",
				"IMAGE_REANIM_ZENGARDEN_FERTILIZER_BAG", "IMAGE_REANIM_ZENGARDEN_BUGSPRAY_BOTTLE",
				"IMAGE_REANIM_ZENGARDEN_PHONOGRAPH_PHONOGRAPH"}},
		{"effects", anEffects},
		{"messages",
			{"IMAGE_STORE_SPEECHBUBBLE", "IMAGE_STORE_SPEECHBUBBLE2", "IMAGE_RIRIRA_NOTE",
				"IMAGE_RIRIRA_NOTE_SMALL"}},
		{"help", {"IMAGE_RIRIRA_NOTE_HELP"}},
		// The zombies' pictures that are no rig's parts, beside a part of each figure kind.
		{"figures",
			{"IMAGE_REANIM_PEASHOOTERSINGLE_ANIM_STEM", "IMAGE_REANIM_RIRIRA_BOSS_BOSS_HEAD", "IMAGE_RIRIRA_BOBSLED1",
				"IMAGE_RIRIRA_BOBSLED2", "IMAGE_RIRIRA_BOBSLED3", "IMAGE_RIRIRA_BOBSLED4", "IMAGE_RIRIRA_BOBSLED_INSIDE",
				"IMAGE_BUNGEECORD", "IMAGE_RIRIRAPOLEVAULTERHEAD", "IMAGE_RIRIRAFOOTBALLHEAD", "IMAGE_RIRIRADANCERHEAD",
				"IMAGE_RIRIRABALLOONHEAD", "IMAGE_RIRIRAIMPHEAD", "IMAGE_RIRIRADIGGERHEAD", "IMAGE_RIRIRADIGGERARM",
				"IMAGE_RIRIRADOLPHINRIDERHEAD", "IMAGE_RIRIRAPOGO", "IMAGE_RIRIRABACKUPDANCERHEAD",
				"IMAGE_RIRIRABOBSLEDHEAD", "IMAGE_RIRIRALADDERHEAD", "IMAGE_RIRIRAYETIHEAD", "IMAGE_RIRIRAJACKBOXARM",
				"IMAGE_RIRIRA_SEAWEED", "IMAGE_RIRIRASPACEAGEGLASSES"}},
	};
}

TEST(StandInArtTest, EveryPictureOfTheListedFamiliesHasARecipeOfItsFamily)
{
	for (const FamilyCase& aCase : FamilyCases())
	{
		SCOPED_TRACE(aCase.mFamily);
		EXPECT_EQ(Art::IdsWithoutRecipe(aCase.mIds), std::vector<std::string>{});
		for (const std::string& anId : aCase.mIds)
		{
			const Art::Family* aFamily = Art::FamilyOf(anId);
			ASSERT_NE(aFamily, nullptr) << anId;
			EXPECT_STREQ(aFamily->mName, aCase.mFamily) << anId;
		}
	}
	// Every id of these families in the set is drawn: the list of the set's missing recipes
	// holds none of them.
	const std::vector<std::string> aMissing = Art::MissingRecipes();
	for (const FamilyCase& aCase : FamilyCases())
		for (const std::string& anId : aCase.mIds)
			EXPECT_EQ(std::count(aMissing.begin(), aMissing.end(), anId), 0) << anId;
}

TEST(StandInArtTest, APictureWithoutARecipeStaysTheLabelledBoxAndIsListed)
{
	const std::vector<std::string> anIds = {"IMAGE_BACKGROUND1", "IMAGE_NO_SUCH_PICTURE", "IMAGE_PARTICLE_X_0"};
	EXPECT_EQ(Art::IdsWithoutRecipe(anIds), std::vector<std::string>{"IMAGE_NO_SUCH_PICTURE"});
	EXPECT_EQ(Art::FindRecipe("IMAGE_NO_SUCH_PICTURE"), nullptr);
	const ImageShape& aShape = ShapeOf("IMAGE_NO_SUCH_PICTURE");
	EXPECT_TRUE(SamePicture(*MakePicture("IMAGE_NO_SUCH_PICTURE", aShape, {}), *MakeImage("IMAGE_NO_SUCH_PICTURE")));

	// The missing list is drawn from the set's own pictures.
	const std::vector<std::string> aSet = Art::SetImageIds();
	for (const std::string& anId : Art::MissingRecipes())
		EXPECT_NE(std::find(aSet.begin(), aSet.end(), anId), aSet.end()) << anId;
}

// No picture the game loads is left a labelled box.
TEST(StandInArtTest, EveryPictureOfTheSetHasARecipe)
{
	EXPECT_EQ(Art::MissingRecipes(), std::vector<std::string>{});
}

TEST(StandInArtTest, DrawnPicturesKeepTheirShapesAndAlphaAndCarryNoNameUnlessAsked)
{
	for (const char* aName : {"IMAGE_BACKGROUND1", "IMAGE_SEEDS", "IMAGE_TOMBSTONES", "IMAGE_SCARY_POT",
			 "IMAGE_FLAGMETER", "IMAGE_POOL_SHADING", "IMAGE_RAIN", "IMAGE_SOD3ROW", "IMAGE_RIRIRAPOGO",
			 "IMAGE_RIRIRAYETIHEAD", "IMAGE_BUNGEECORD"})
	{
		SCOPED_TRACE(aName);
		const ImageShape& aShape = ShapeOf(aName);
		std::unique_ptr<ImageLib::Image> aDrawn = DrawnPicture(aName);
		std::unique_ptr<ImageLib::Image> aFlat = MakePicture(aName, aShape, {true, false});
		ASSERT_EQ(aDrawn->mWidth, aShape.mCelWidth * aShape.mCols);
		ASSERT_EQ(aDrawn->mHeight, aShape.mCelHeight * aShape.mRows);
		EXPECT_TRUE(SamePicture(*aFlat, *MakeImage(aName)));
		EXPECT_FALSE(SamePicture(*aDrawn, *aFlat));
		const size_t aCount = size_t(aDrawn->mWidth) * size_t(aDrawn->mHeight);
		uint32_t aMostOpaque = 0;
		for (size_t i = 0; i < aCount; i++)
			aMostOpaque = std::max(aMostOpaque, aDrawn->mBits[i] >> 24);
		EXPECT_LE(aMostOpaque, uint32_t(aShape.mAlpha));
		EXPECT_GT(aMostOpaque, 0u);

		// The names come back only when asked, in the labelled box's text colour.
		auto CountText = [aCount](const ImageLib::Image& theImage)
		{
			return std::count(theImage.mBits, theImage.mBits + aCount, 0xFF101010u);
		};
		EXPECT_EQ(CountText(*aDrawn), 0);
		if (aShape.mAlpha == 255)
		{
			EXPECT_GT(CountText(*MakePicture(aName, aShape, {false, true})), 20);
		}
	}
}

// A point of the day lawn's picture as the board sees it: the picture is drawn at (-220, 0).
uint32_t LawnAt(const ImageLib::Image& theLawn, int theBoardX, int theBoardY)
{
	return PixelAt(theLawn, theBoardX + 220, theBoardY);
}

TEST(StandInArtTest, TheLawnsCellsRowsHouseAndStreetLieWhereTheBoardPutsThem)
{
	for (const char* aName : {"IMAGE_BACKGROUND1", "IMAGE_BACKGROUND2", "IMAGE_BACKGROUND3"})
	{
		SCOPED_TRACE(aName);
		const bool isPool = std::strcmp(aName, "IMAGE_BACKGROUND3") == 0;
		std::unique_ptr<ImageLib::Image> aLawn = DrawnPicture(aName);
		const int aRows = isPool ? 6 : 5;
		const int aRowHeight = isPool ? 85 : 100;
		for (int aRow = 0; aRow < aRows; aRow++)
			for (int aCol = 0; aCol < 9; aCol++)
			{
				const int x = 40 + aCol * 80 + 40;
				const int y = 80 + aRow * aRowHeight + aRowHeight / 2;
				const uint32_t aCentre = LawnAt(*aLawn, x, y);
				if (isPool && (aRow == 2 || aRow == 3))
				{
					EXPECT_TRUE(IsWater(aCentre)) << aCol << "," << aRow << std::hex << " " << aCentre;
					continue;
				}
				EXPECT_TRUE(IsGreen(aCentre)) << aCol << "," << aRow << std::hex << " " << aCentre;
				if (aCol > 0)
				{
					EXPECT_NE(aCentre, LawnAt(*aLawn, x - 80, y)) << aCol << "," << aRow;
				}
			}
		// The house's path left of the first column and the pavement right of the last.
		EXPECT_FALSE(IsGreen(LawnAt(*aLawn, 10, 330)));
		EXPECT_FALSE(IsGreen(LawnAt(*aLawn, 790, 330)));
		EXPECT_FALSE(IsGreen(LawnAt(*aLawn, 1000, 330)));
	}

	// The night lawn is the day lawn darker and bluer.
	const Rgb aDay = RgbOf(LawnAt(*DrawnPicture("IMAGE_BACKGROUND1"), 120, 130));
	const Rgb aNight = RgbOf(LawnAt(*DrawnPicture("IMAGE_BACKGROUND2"), 120, 130));
	EXPECT_LT(aNight.r + aNight.g + aNight.b, aDay.r + aDay.g + aDay.b);
	EXPECT_GT(aNight.b - aNight.g, aDay.b - aDay.g);
}

TEST(StandInArtTest, TheRoofsCellsClimbWithItsFirstColumns)
{
	std::unique_ptr<ImageLib::Image> aRoof = DrawnPicture("IMAGE_BACKGROUND5");
	for (int aCol = 0; aCol < 9; aCol++)
		for (int aRow = 0; aRow < 5; aRow++)
		{
			const int aTop = aCol > 4 ? aRow * 85 + 70 : aRow * 85 - aCol * 20 + 170;
			const int x = 40 + aCol * 80 + 40;
			const Rgb c = RgbOf(LawnAt(*aRoof, x, aTop + 42));
			EXPECT_GT(c.r, c.g + 40) << aCol << "," << aRow;
			if (aRow > 0)
			{
				EXPECT_NE(LawnAt(*aRoof, x, aTop + 42), LawnAt(*aRoof, x, aTop - 43)) << aCol << "," << aRow;
			}
		}
}

TEST(StandInArtTest, TheSodRollsMatchTheLawnWhereTheyAreLaid)
{
	std::unique_ptr<ImageLib::Image> aLawn = DrawnPicture("IMAGE_BACKGROUND1");
	std::unique_ptr<ImageLib::Image> anUnsodded = DrawnPicture("IMAGE_BACKGROUND1UNSODDED");
	struct Sod
	{
		const char* mName;
		int mX;
		int mY;
		int mFirstRow;
		int mRows;
	};
	for (const Sod& aSod : {Sod{"IMAGE_SOD1ROW", 19, 265, 2, 1}, Sod{"IMAGE_SOD3ROW", 15, 149, 1, 3}})
	{
		SCOPED_TRACE(aSod.mName);
		std::unique_ptr<ImageLib::Image> aRoll = DrawnPicture(aSod.mName);
		for (int aRow = aSod.mFirstRow; aRow < aSod.mFirstRow + aSod.mRows; aRow++)
			for (int aCol = 0; aCol < 9; aCol++)
			{
				const int x = 40 + aCol * 80 + 40;
				const int y = 80 + aRow * 100 + 50;
				EXPECT_EQ(PixelAt(*aRoll, x - aSod.mX, y - aSod.mY), LawnAt(*aLawn, x, y)) << aCol << "," << aRow;
				EXPECT_FALSE(IsGreen(LawnAt(*anUnsodded, x, y))) << aCol << "," << aRow;
			}
	}
}

// A vase is drawn at (cell x - 5, cell y - 15) and its shadow's unscaled cel at (-5, 72) from
// there, scaled 1.3 about its middle; the vase's front stands on the shadow, foot within the
// shadow's band and its middle over the shadow, and its top stays inside its cell.
TEST(StandInArtTest, TheVaseStandsOnItsShadowInsideItsCell)
{
	std::unique_ptr<ImageLib::Image> aVase = DrawnPicture("IMAGE_SCARY_POT");
	std::unique_ptr<ImageLib::Image> aShadow = DrawnPicture("IMAGE_PLANTSHADOW2");
	const ImageShape& aShape = ShapeOf("IMAGE_SCARY_POT");
	const double aShadowMiddleX = -5 + aShadow->mWidth / 2.0;
	const double aShadowMiddleY = 72 + aShadow->mHeight / 2.0;
	for (int aCol = 0; aCol < aShape.mCols; aCol++)
	{
		SCOPED_TRACE(aCol);
		int aTop = aShape.mCelHeight, aBottom = -1, aLeft = aShape.mCelWidth, aRight = -1;
		for (int y = 0; y < aShape.mCelHeight; y++)
			for (int x = 0; x < aShape.mCelWidth; x++)
				if ((PixelAt(*aVase, aCol * aShape.mCelWidth + x, aShape.mCelHeight + y) >> 24) > 128)
				{
					aTop = std::min(aTop, y);
					aBottom = std::max(aBottom, y);
					aLeft = std::min(aLeft, x);
					aRight = std::max(aRight, x);
				}
		ASSERT_GE(aBottom, 0);
		EXPECT_NEAR(aBottom, aShadowMiddleY, 8);
		EXPECT_LT(aLeft, aShadowMiddleX);
		EXPECT_GT(aRight, aShadowMiddleX);
		EXPECT_GE(aTop - 15, 0) << "above the cell";
	}
}

// A zen plant's need bubble: on the menu 106 pixels right of the zen garden button's box, whose
// left edge the almanac's lies 156 pixels right of, it ends before the almanac; the drop (17, 9)
// and the need icons (11, 7) drawn into it end inside its bubble, above its tail.
TEST(StandInArtTest, TheNeedBubbleHoldsItsNeedAndStaysLeftOfTheAlmanac)
{
	const ImageShape& aBubble = ShapeOf("IMAGE_PLANTSPEECHBUBBLE");
	EXPECT_LE(106 + aBubble.mCelWidth, 156);
	struct Need
	{
		const char* mName;
		int mX;
		int mY;
	};
	for (const Need& aNeed : { Need { "IMAGE_WATERDROP", 17, 9 }, Need { "IMAGE_ZEN_NEED_ICONS", 11, 7 } })
	{
		SCOPED_TRACE(aNeed.mName);
		const ImageShape& aShape = ShapeOf(aNeed.mName);
		EXPECT_LE(aNeed.mX + aShape.mCelWidth, aBubble.mCelWidth - 2);
		EXPECT_LE(aNeed.mY + aShape.mCelHeight, aBubble.mCelHeight * 3 / 4 + 2);
	}
}

// A conveyor level's bank: its backdrop at (83, 0) and the belt at (90, 63) under the packets,
// which run in a 501-pixel clip from x 90; the belt spans the run and lies on the backdrop.
TEST(StandInArtTest, TheConveyorBeltSpansThePacketsRunOnItsBackdrop)
{
	const ImageShape& aBelt = ShapeOf("IMAGE_CONVEYORBELT");
	const ImageShape& aBackdrop = ShapeOf("IMAGE_CONVEYORBELT_BACKDROP");
	EXPECT_EQ(aBelt.mCols, 6);
	EXPECT_GE(aBelt.mCelWidth, 501);
	EXPECT_GE(83 + aBackdrop.mCelWidth, 90 + 501);
	EXPECT_LE(63 + aBelt.mCelHeight, aBackdrop.mCelHeight);
	EXPECT_GE(aBelt.mCelHeight, 12);
}

TEST(StandInArtTest, TheSeedBanksSlotsLieWhereThePacketsGo)
{
	std::unique_ptr<ImageLib::Image> aBank = DrawnPicture("IMAGE_SEEDBANK");
	const uint32_t aSlot = PixelAt(*aBank, 85 + 25, 43);
	for (int i = 0; i < 6; i++)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(PixelAt(*aBank, 85 + 59 * i + 25, 43), aSlot);
		EXPECT_EQ(PixelAt(*aBank, 85 + 59 * i + 2, 10), aSlot);
		EXPECT_NE(PixelAt(*aBank, 85 + 59 * i + 55, 43), aSlot);
	}
}

// The Imitater's packet is the whole picture of the chooser's Imitater button and the store's
// Imitater item: its window shows the plant, not the window's plain fill.
TEST(StandInArtTest, TheImitatersPacketShowsItsPlantInTheWindow)
{
	for (const char* aName : { "IMAGE_IMITATERSEED", "IMAGE_IMITATERSEEDDISABLED" })
	{
		SCOPED_TRACE(aName);
		std::unique_ptr<ImageLib::Image> aPacket = DrawnPicture(aName);
		const double s = aPacket->mWidth / 50.0;
		const uint32_t aWindowFill = PixelAt(*aPacket, int(8 * s), int(8 * s));
		// The plant's middle and one of its eyes differ from the fill and from each other.
		const uint32_t aBody = PixelAt(*aPacket, int(25 * s), int(32 * s));
		const uint32_t anEye = PixelAt(*aPacket, int(21 * s), int(25 * s));
		EXPECT_NE(aBody, aWindowFill);
		EXPECT_NE(anEye, aBody);
	}
}

TEST(StandInArtTest, TheWhitePixelIsPlainOpaqueWhite)
{
	std::unique_ptr<ImageLib::Image> aWhite = DrawnPicture("IMAGE_WHITEPIXEL");
	const size_t aCount = size_t(aWhite->mWidth) * size_t(aWhite->mHeight);
	EXPECT_EQ(std::count(aWhite->mBits, aWhite->mBits + aCount, 0xFFFFFFFFu), std::ptrdiff_t(aCount));
}

// A transparent pixel beside a drawn one (no fainter than an eighth) carries the drawn colour,
// so that a filtered edge mixes the colour with itself instead of darkening towards black.
TEST(StandInArtTest, TransparentPixelsBesideAShapeCarryItsColour)
{
	for (const char* aName : {"IMAGE_PROJECTILEPEA", "IMAGE_STORE_SPEECHBUBBLE2", "IMAGE_TOMBSTONES"})
	{
		SCOPED_TRACE(aName);
		std::unique_ptr<ImageLib::Image> aPicture = DrawnPicture(aName);
		int anEdges = 0;
		for (int y = 1; y + 1 < aPicture->mHeight; y++)
			for (int x = 1; x + 1 < aPicture->mWidth; x++)
			{
				const uint32_t aPixel = PixelAt(*aPicture, x, y);
				if ((aPixel >> 24) != 0)
					continue;
				bool isBeside = false;
				for (int dy = -1; dy <= 1; dy++)
					for (int dx = -1; dx <= 1; dx++)
						isBeside = isBeside || (PixelAt(*aPicture, x + dx, y + dy) >> 24) >= 32;
				if (!isBeside)
					continue;
				anEdges++;
				EXPECT_NE(aPixel & 0xFFFFFFu, 0u) << x << "," << y;
				if (std::strcmp(aName, "IMAGE_PROJECTILEPEA") == 0)
				{
					EXPECT_TRUE(IsGreen(aPixel)) << x << "," << y << std::hex << " " << aPixel;
				}
			}
		EXPECT_GT(anEdges, 20);
		// Far from every shape the picture stays empty.
		EXPECT_EQ(PixelAt(*aPicture, 0, 0), 0u);
	}
}

// The talk bubbles hold the wrapped text box the game draws into them: white all over it.
TEST(StandInArtTest, TheTalkBubblesAreWhiteUnderTheirTextBox)
{
	for (const char* aName : {"IMAGE_STORE_SPEECHBUBBLE", "IMAGE_STORE_SPEECHBUBBLE2"})
	{
		SCOPED_TRACE(aName);
		std::unique_ptr<ImageLib::Image> aBubble = DrawnPicture(aName);
		ASSERT_GE(aBubble->mWidth, 25 + 233);
		ASSERT_GE(aBubble->mHeight, 6 + 144);
		int aNotWhite = 0;
		for (int y = 6; y < 6 + 144; y++)
			for (int x = 25; x < 25 + 233; x++)
				aNotWhite += PixelAt(*aBubble, x, y) != 0xFFFFFFFFu ? 1 : 0;
		EXPECT_EQ(aNotWhite, 0);
	}
}

// The help note's picture carries the written how-to-play: one band of ink per line of the
// table, inside its margins, and the picture lies on the paper the screen draws under it.
TEST(StandInArtTest, TheHelpNoteHoldsEachLineOfTheHowToPlay)
{
	std::unique_ptr<ImageLib::Image> aNote = DrawnPicture("IMAGE_RIRIRA_NOTE_HELP");
	const ImageShape& aPaper = ShapeOf("IMAGE_RIRIRA_NOTE");
	// The screen lays the paper at (80, 80) and the note at (131, 132).
	EXPECT_LE(131 + aNote->mWidth, 80 + aPaper.mCelWidth);
	EXPECT_LE(132 + aNote->mHeight, 80 + aPaper.mCelHeight);

	auto IsInk = [](uint32_t thePixel)
	{
		const Rgb c = RgbOf(thePixel);
		return (thePixel >> 24) > 128 && c.r + c.g + c.b < 3 * 140;
	};
	int aBands = 0;
	bool wasInked = false;
	int anInkOutside = 0;
	for (int y = 0; y < aNote->mHeight; y++)
	{
		int anInk = 0;
		for (int x = 0; x < aNote->mWidth; x++)
			if (IsInk(PixelAt(*aNote, x, y)))
			{
				anInk++;
				anInkOutside += x < 4 || x >= aNote->mWidth - 4 ? 1 : 0;
			}
		aBands += anInk > 0 && !wasInked ? 1 : 0;
		wasInked = anInk > 0;
	}
	EXPECT_EQ(aBands, int(StandInHelpNote().size()));
	EXPECT_EQ(anInkOutside, 0);
}

// The fire of a pea that passed a torchwood is two reanimation parts laid 25 pixels up and left
// of the pea's corner; their recipes assume the parts' places and sizes, the face draws the
// burning ball at the pea's middle, (55, 55) of that frame, and the stem adds only what lies
// outside the face.
TEST(StandInArtTest, TheFirePeasPartsBurnWhereTheyAreLaid)
{
	const std::string aDefinition = MakeReanimDefinition(ReanimationType::FirePea);
	EXPECT_NE(aDefinition.find("<name>anim_face</name>\n<t><x>30</x><y>30</y>"), std::string::npos) << aDefinition;
	EXPECT_NE(aDefinition.find("<name>anim_stem</name>\n<t><x>0</x><y>37</y>"), std::string::npos) << aDefinition;

	std::unique_ptr<ImageLib::Image> aFace = DrawnPart("IMAGE_REANIM_FIREPEA_ANIM_FACE");
	std::unique_ptr<ImageLib::Image> aStem = DrawnPart("IMAGE_REANIM_FIREPEA_ANIM_STEM");
	ASSERT_EQ(aFace->mWidth, aStem->mWidth);
	ASSERT_EQ(aFace->mHeight, aStem->mHeight);
	const uint32_t aBall = PixelAt(*aFace, 55 - 30, 55 - 30);
	const Rgb c = RgbOf(aBall);
	EXPECT_EQ(aBall >> 24, 0xFFu);
	EXPECT_GT(c.r, 200);
	EXPECT_GT(c.r, c.b + 120);
	// Where the face covers the stem, the stem draws nothing, so nothing is drawn twice.
	for (int y = 0; y < std::min(aStem->mHeight, 30 + aFace->mHeight - 37); y++)
		for (int x = 30; x < aStem->mWidth; x++)
			EXPECT_EQ(PixelAt(*aStem, x, y) >> 24, 0u) << x << "," << y;
	// Left of the face, the stem carries the flames' tips.
	int aTipPixels = 0;
	for (int y = 0; y < aStem->mHeight; y++)
		for (int x = 0; x < 30; x++)
			aTipPixels += (PixelAt(*aStem, x, y) >> 24) > 0 ? 1 : 0;
	EXPECT_GT(aTipPixels, 0);
}

} // namespace StandInArtTestFile
} // namespace TarvonTest
