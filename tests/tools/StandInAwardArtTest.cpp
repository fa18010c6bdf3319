// The drawn pictures of the award screen and the achievements list on their own: each has a
// recipe of the awards family; each letter is written in ink and lies on the note paper where
// the award screen puts it; the roll-credits button has its plate under the label where both of
// its screens put the label; the lit and other forms differ; and no two medals look alike.
#include "tools/standin/StandIn.h"
#include "tools/standin/StandInStrings.h"
#include "tools/standin/art/ArtRecipes.h"

#include "tests/tools/ArtColors.h"
#include "tests/tools/ArtPictureTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace TarvonTest
{
namespace
{

using namespace TarvonStandIn;

TEST(StandInAwardArtTest, EveryAwardAndAchievementListPictureHasARecipeOfTheAwardsFamily)
{
	const std::vector<std::string> anIds = {"IMAGE_RIRIRA_NOTE1", "IMAGE_RIRIRA_NOTE2", "IMAGE_RIRIRA_NOTE3",
		"IMAGE_RIRIRA_NOTE4", "IMAGE_RIRIRA_FINAL_NOTE", "IMAGE_CREDITS_RIRIRANOTE", "IMAGE_CREDITS_PLAYBUTTON",
		"IMAGE_SELECTORSCREEN_ACHIEVEMENTS_BG", "IMAGE_ACHEESEMENTS_BACK_HIGHLIGHT", "IMAGE_ACHEESEMENTS_HOLE_TILE",
		"IMAGE_ACHEESEMENTS_TEBBICK", "IMAGE_ACHEESEMENTS_ORVANEL", "IMAGE_ACHEESEMENTS_MARLOON",
		"IMAGE_ACHEESEMENTS_QUISK", "IMAGE_ACHEESEMENTS_PIPE", "IMAGE_ACHEESEMENTS_DOBREL", "IMAGE_ACHEESEMENTS_CHINA",
		"IMAGE_ACHEESEMENTS_MORE_ROCK", "IMAGE_ACHEESEMENTS_MORE_BUTTON", "IMAGE_ACHEESEMENTS_MORE_BUTTON_HIGHLIGHT",
		"IMAGE_ACHEESEMENTS_TOP_BUTTON", "IMAGE_ACHEESEMENTS_TOP_BUTTON_HIGHLIGHT", "IMAGE_ACHEESEMENTS_ICONS",
		"IMAGE_CARKEYS", "IMAGE_TACO"};
	EXPECT_EQ(Art::IdsWithoutRecipe(anIds), std::vector<std::string>{});
	for (const std::string& anId : anIds)
	{
		const Art::Family* aFamily = Art::FamilyOf(anId);
		ASSERT_NE(aFamily, nullptr) << anId;
		EXPECT_STREQ(aFamily->mName, "awards") << anId;
	}
	// Every letter the table holds is one of these pictures.
	for (const StandInNote& aNote : StandInNotes())
		EXPECT_NE(std::find(anIds.begin(), anIds.end(), aNote.mImage), anIds.end()) << aNote.mImage;
}

// Where the award screen lays each letter, and the paper under it: the level notes' paper at
// (80, 80), the credits' at (75, 60) with its letter stretched to 475 x 325 from (149, 103).
TEST(StandInAwardArtTest, EachLetterIsWrittenInInkOnThePaperUnderIt)
{
	struct Case
	{
		const char* mImage;
		int mX;
		int mY;
		int mPaperX;
		int mPaperY;
	};
	const Case kCases[] = {
		{"IMAGE_RIRIRA_NOTE1", 131, 132, 80, 80},
		{"IMAGE_RIRIRA_NOTE2", 133, 127, 80, 80},
		{"IMAGE_RIRIRA_NOTE3", 120, 117, 80, 80},
		{"IMAGE_RIRIRA_NOTE4", 102, 117, 80, 80},
		{"IMAGE_RIRIRA_FINAL_NOTE", 114, 138, 80, 80},
		{"IMAGE_CREDITS_RIRIRANOTE", 149, 103, 75, 60},
	};
	const ImageShape& aPaper = ShapeOf("IMAGE_RIRIRA_NOTE");
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mImage);
		std::unique_ptr<ImageLib::Image> aLetter = DrawnPicture(aCase.mImage);
		EXPECT_LE(aCase.mX + aLetter->mWidth, aCase.mPaperX + aPaper.mCelWidth);
		EXPECT_LE(aCase.mY + aLetter->mHeight, aCase.mPaperY + aPaper.mCelHeight);
		int anInk = 0;
		for (int y = 0; y < aLetter->mHeight; y++)
			for (int x = 0; x < aLetter->mWidth; x++)
			{
				const uint32_t aPixel = PixelAt(*aLetter, x, y);
				const Rgb c = RgbOf(aPixel);
				anInk += (aPixel >> 24) > 128 && c.r < 140 && c.g < 100 && c.b < 100 ? 1 : 0;
				// Round the writing the paper shows through.
				if (x == 0 || y == 0)
				{
					EXPECT_EQ(aPixel >> 24, 0u) << x << "," << y;
				}
			}
		// Several lines of writing, not a stray mark.
		EXPECT_GT(anInk, 3000);
	}
}

// The award screen's button is 190 x 73 and the credits' replay 125 x 65; both centre the label
// on the button and move it 33 pixels right, and 2 and 5 up.
TEST(StandInAwardArtTest, TheRollCreditsPlateLiesUnderTheLabelOnBothScreens)
{
	std::unique_ptr<ImageLib::Image> aButton = DrawnPicture("IMAGE_CREDITS_PLAYBUTTON");
	for (const auto& [aWidth, aHeight, aDrop] : {std::tuple{190, 73, -2}, std::tuple{125, 65, -5}})
	{
		SCOPED_TRACE(aWidth);
		const uint32_t aPixel = PixelAt(*aButton, aWidth / 2 + 33, aHeight / 2 + aDrop);
		EXPECT_EQ(aPixel >> 24, 0xFFu);
		const Rgb c = RgbOf(aPixel);
		EXPECT_LT(c.r + c.g + c.b, 3 * 90) << std::hex << aPixel;
	}
}

TEST(StandInAwardArtTest, LitAndOtherFormsDifferAndNoTwoMedalsLookAlike)
{
	const std::pair<const char*, const char*> kForms[] = {
		{"IMAGE_ACHEESEMENTS_MORE_BUTTON", "IMAGE_ACHEESEMENTS_MORE_BUTTON_HIGHLIGHT"},
		{"IMAGE_ACHEESEMENTS_TOP_BUTTON", "IMAGE_ACHEESEMENTS_TOP_BUTTON_HIGHLIGHT"},
		{"IMAGE_ACHEESEMENTS_MORE_BUTTON", "IMAGE_ACHEESEMENTS_TOP_BUTTON"},
		{"IMAGE_ACHEESEMENTS_TEBBICK", "IMAGE_ACHEESEMENTS_ORVANEL"},
		{"IMAGE_RIRIRA_NOTE1", "IMAGE_RIRIRA_NOTE2"},
	};
	for (const auto& [aPlain, aForm] : kForms)
	{
		SCOPED_TRACE(std::string(aPlain) + " / " + aForm);
		EXPECT_FALSE(SamePicture(*DrawnPicture(aPlain), *DrawnPicture(aForm)));
	}

	const ImageShape& aShape = ShapeOf("IMAGE_ACHEESEMENTS_ICONS");
	std::unique_ptr<ImageLib::Image> anIcons = DrawnPicture("IMAGE_ACHEESEMENTS_ICONS");
	auto aCel = [&](int theIndex)
	{
		std::vector<uint32_t> aPixels;
		const int aLeft = theIndex % aShape.mCols * aShape.mCelWidth;
		const int aTop = theIndex / aShape.mCols * aShape.mCelHeight;
		for (int y = 0; y < aShape.mCelHeight; y++)
			for (int x = 0; x < aShape.mCelWidth; x++)
				aPixels.push_back(PixelAt(*anIcons, aLeft + x, aTop + y));
		return aPixels;
	};
	for (int i = 0; i < 20; i++)
		for (int j = i + 1; j < 20; j++)
			EXPECT_NE(aCel(i), aCel(j)) << i << " and " << j;
}

} // namespace
} // namespace TarvonTest
