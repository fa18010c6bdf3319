// The stand-in set's whole-screen pictures: each screen draws one of them first, alone over
// whatever the frame holds (the main loop redraws only what changed, on a frame cleared to black
// after each present), so every pixel of them is opaque.
#include "tests/tools/ArtPictureTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TarvonTest
{
namespace
{

TEST(StandInBackgroundsTest, EveryWholeScreenPictureIsOpaqueInEveryPixel)
{
	for (const char* aName : { "IMAGE_BACKGROUND1", "IMAGE_BACKGROUND1UNSODDED", "IMAGE_BACKGROUND2",
			 "IMAGE_BACKGROUND3", "IMAGE_BACKGROUND4", "IMAGE_BACKGROUND5", "IMAGE_BACKGROUND6BOSS", "IMAGE_TITLESCREEN",
			 "IMAGE_AQUARIUM1", "IMAGE_BACKGROUND_MUSHROOMGARDEN", "IMAGE_BACKGROUND_GREENHOUSE",
			 "IMAGE_AWARDSCREEN_BACK", "IMAGE_CHALLENGE_BACKGROUND", "IMAGE_ALMANAC_INDEXBACK",
			 "IMAGE_ALMANAC_PLANTBACK", "IMAGE_ALMANAC_RIRIRABACK", "IMAGE_STORE_BACKGROUND", "IMAGE_STORE_BACKGROUNDNIGHT",
			 "IMAGE_GHOULMASK_MAIN_BG", "IMAGE_SELECTORSCREEN_ACHIEVEMENTS_BG", "IMAGE_SELECTORSCREEN_MOREWAYSTOPLAY_BG",
			 "IMAGE_REANIM_SELECTORSCREEN_BG", "IMAGE_ACHEESEMENTS_HOLE_TILE", "IMAGE_ACHEESEMENTS_CHINA" })
	{
		SCOPED_TRACE(aName);
		const std::unique_ptr<ImageLib::Image> aPicture = DrawnPicture(aName);
		ASSERT_NE(aPicture, nullptr);
		int aTranslucent = 0;
		int aFirstX = -1;
		int aFirstY = -1;
		for (int y = 0; y < aPicture->mHeight; y++)
			for (int x = 0; x < aPicture->mWidth; x++)
				if (PixelAt(*aPicture, x, y) >> 24 != 0xFF && aTranslucent++ == 0)
				{
					aFirstX = x;
					aFirstY = y;
				}
		EXPECT_EQ(aTranslucent, 0) << "translucent pixels, the first at (" << aFirstX << ", " << aFirstY << ")";
	}
}

} // namespace
} // namespace TarvonTest
