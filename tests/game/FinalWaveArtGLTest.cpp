// The final-wave banner on the drawn stand-in set: an adventure level in play on the manual
// clock, its last wave announced as the board announces it, the screen read back. The banner
// says its one word across the lawn's middle, as large as the level's start words.
#include "game/Board.h"
#include "game/VoveApp.h"

#include "framework/WidgetManager.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/tools/ArtColors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace TarvonTest
{
namespace
{

class FinalWaveArtGLTest : public LevelGLTest
{
protected:
	FinalWaveArtGLTest() { UseStandInArtSet(mResDir); }
};

TEST_F(FinalWaveArtGLTest, TheLastWaveIsAnnouncedInOneLargeWordAcrossTheLawn)
{
	FastStartLevel(3);
	Board& aBoard = *mApp->board;
	aBoard.currentWave = aBoard.numWaves - 1;
	aBoard.NextWaveComing();
	RunUpdates(6);
	ShowPresentedScreen();
	WriteReviewPicture("final-wave");
	// The box of the banner's red letters over the lawn's middle (the mowers stay left of it).
	int aLeft = 800;
	int aTop = 600;
	int aRight = -1;
	int aBottom = -1;
	for (int y = 200; y < 450; y++)
		for (int x = 60; x < 740; x++)
		{
			const Rgb c = RgbOf(ScreenPixel(x, y));
			if (c.r > 180 && c.g < 90 && c.b < 70)
			{
				aLeft = std::min(aLeft, x);
				aTop = std::min(aTop, y);
				aRight = std::max(aRight, x);
				aBottom = std::max(aBottom, y);
			}
		}
	ASSERT_GE(aRight, aLeft) << "no banner shown";
	EXPECT_GT(aRight - aLeft, 360);
	EXPECT_GT(aBottom - aTop, 40);
	EXPECT_LT(aBottom - aTop, 130);
	EXPECT_LT(std::abs((aLeft + aRight) / 2 - 400), 30);
	EXPECT_LT(std::abs((aTop + aBottom) / 2 - 324), 40);
}

} // namespace
} // namespace TarvonTest
