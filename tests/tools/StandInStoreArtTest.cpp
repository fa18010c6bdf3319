// The drawn pictures of the store on their own: every picture of the store's group has a recipe
// of the store family; the open car's cargo space lies behind every item slot where the store
// draws the car, and the closed car's door covers it; the lit, pressed and disabled forms differ
// from the plain ones; and the main button's plate is centred where the store puts its label.
#include "tools/standin/StandIn.h"
#include "tools/standin/art/ArtRecipes.h"

#include "tests/tools/ArtColors.h"
#include "tests/tools/ArtPictureTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using namespace TarvonStandIn;

int Brightness(uint32_t thePixel)
{
	const Rgb c = RgbOf(thePixel);
	return (c.r + c.g + c.b) / 3;
}

TEST(StandInStoreArtTest, EveryPictureOfTheStoresGroupHasAStoreRecipe)
{
	std::vector<std::string> anIds;
	for (const ResourceEntry& anEntry : GameResources())
		if (anEntry.mKind == ResourceKind::Image && anEntry.mGroup == "DelayLoad_Store")
			anIds.emplace_back(anEntry.mName);
	ASSERT_EQ(anIds.size(), 24u);
	EXPECT_EQ(Art::IdsWithoutRecipe(anIds), std::vector<std::string>{});
	for (const std::string& anId : anIds)
	{
		const Art::Family* aFamily = Art::FamilyOf(anId);
		ASSERT_NE(aFamily, nullptr) << anId;
		EXPECT_STREQ(aFamily->mName, "store") << anId;
	}
}

// The store draws the car at (196, 138) and its slots' boxes 50 x 87 from (422 + 74s, 206) on
// the top row and (76 + 74s, 310) on the bottom row.
TEST(StandInStoreArtTest, TheOpenCarsCargoSpaceLiesBehindEverySlotAndTheClosedDoorCoversIt)
{
	std::unique_ptr<ImageLib::Image> anOpen = DrawnPicture("IMAGE_STORE_CAR");
	std::unique_ptr<ImageLib::Image> aClosed = DrawnPicture("IMAGE_STORE_CARCLOSED");
	for (int aSlot = 0; aSlot < 8; aSlot++)
	{
		SCOPED_TRACE("slot " + std::to_string(aSlot));
		const int x = aSlot < 4 ? 422 + 74 * aSlot : 76 + 74 * aSlot;
		const int y = aSlot < 4 ? 206 : 310;
		// The box's corners and middle, a little inside.
		for (const auto& [aX, aY] : {std::pair{x + 2, y + 2}, std::pair{x + 48, y + 2}, std::pair{x + 2, y + 84},
				 std::pair{x + 48, y + 84}, std::pair{x + 25, y + 43}})
		{
			const uint32_t anInside = PixelAt(*anOpen, aX - 196, aY - 138);
			EXPECT_EQ(anInside >> 24, 0xFFu) << aX << "," << aY;
			EXPECT_LT(Brightness(anInside), 110) << aX << "," << aY << std::hex << " " << anInside;
			EXPECT_GT(Brightness(PixelAt(*aClosed, aX - 196, aY - 138)), 110) << aX << "," << aY;
		}
	}
}

TEST(StandInStoreArtTest, LitPressedAndDisabledFormsDifferFromThePlainOnes)
{
	const std::pair<const char*, const char*> kForms[] = {
		{"IMAGE_STORE_MAINMENUBUTTON", "IMAGE_STORE_MAINMENUBUTTONHIGHLIGHT"},
		{"IMAGE_STORE_MAINMENUBUTTON", "IMAGE_STORE_MAINMENUBUTTONDOWN"},
		{"IMAGE_STORE_MAINMENUBUTTONHIGHLIGHT", "IMAGE_STORE_MAINMENUBUTTONDOWN"},
		{"IMAGE_STORE_PREVBUTTON", "IMAGE_STORE_PREVBUTTONHIGHLIGHT"},
		{"IMAGE_STORE_PREVBUTTON", "IMAGE_STORE_PREVBUTTONDISABLED"},
		{"IMAGE_STORE_NEXTBUTTON", "IMAGE_STORE_NEXTBUTTONHIGHLIGHT"},
		{"IMAGE_STORE_NEXTBUTTON", "IMAGE_STORE_NEXTBUTTONDISABLED"},
		{"IMAGE_STORE_PREVBUTTON", "IMAGE_STORE_NEXTBUTTON"},
		{"IMAGE_STORE_BACKGROUND", "IMAGE_STORE_BACKGROUNDNIGHT"},
	};
	for (const auto& [aPlain, aForm] : kForms)
	{
		SCOPED_TRACE(std::string(aPlain) + " / " + aForm);
		EXPECT_FALSE(SamePicture(*DrawnPicture(aPlain), *DrawnPicture(aForm)));
	}
}

// The store centres the label on the picture and moves it 7 pixels left: the opaque plate's
// middle row is centred there, the shadow to its right half opaque.
TEST(StandInStoreArtTest, TheMainButtonsPlateIsCentredUnderItsMovedLabel)
{
	for (const char* aName : {"IMAGE_STORE_MAINMENUBUTTON", "IMAGE_STORE_MAINMENUBUTTONHIGHLIGHT"})
	{
		SCOPED_TRACE(aName);
		std::unique_ptr<ImageLib::Image> aButton = DrawnPicture(aName);
		const int aRow = aButton->mHeight / 2;
		int aLeft = -1;
		int aRight = -1;
		for (int x = 0; x < aButton->mWidth; x++)
			if ((PixelAt(*aButton, x, aRow) >> 24) == 0xFFu)
			{
				if (aLeft < 0)
					aLeft = x;
				aRight = x;
			}
		ASSERT_GE(aLeft, 0);
		EXPECT_NEAR((aLeft + aRight) / 2.0, aButton->mWidth / 2.0 - 7, 2.0);
	}
}

} // namespace
} // namespace TarvonTest
