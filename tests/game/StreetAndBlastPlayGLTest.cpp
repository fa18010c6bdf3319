// Two sights a player meets on the drawn stand-in set, read from the frames the main loop presents:
// the zombies standing in the street beside the seed chooser, each a whole figure or not there at
// all, and the blast of an explode-o-nut that reaches a zombie, a cloud at the nut's place that
// stays in sight for a tenth of a second and more.
#include "game/VoveApp.h"

#include "game/Board.h"
#include "game/CursorObject.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/widget/SeedChooserScreen.h"
#include "tests/game/ModePlayTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace TarvonTest::StreetAndBlastPlay
{
namespace
{

// The street lies right of the chooser's panel.
constexpr int kStreetLeft = 470;
// A standing zombie's figure is taller than this on the screen; a head alone is not.
constexpr int kWholeFigureHeight = 90;

class StreetAndBlastPlayGLTest : public ModePlayTest
{
protected:
	// The screen drawn anew with theRirira left out, against theScreen: the box of the street's
	// pixels that differ, which are theRirira's; its height 0 when it shows nowhere.
	Vorla::TRect<int> FigureBox(Ririra& theRirira, const std::vector<uint32_t>& theScreen)
	{
		const bool wasVisible = theRirira.visible;
		theRirira.visible = false;
		Redraw();
		const std::vector<uint32_t> aWithout = ReadScreen(App().mWidgetManager);
		theRirira.visible = wasVisible;
		int aLeft = 800, aTop = 600, aRight = -1, aBottom = -1;
		for (int y = 0; y < 600; y++)
			for (int x = kStreetLeft; x < 800; x++)
				if (!ChannelsNear(ScreenAt(theScreen, x, y), ScreenAt(aWithout, x, y), 12))
				{
					aLeft = std::min(aLeft, x);
					aRight = std::max(aRight, x);
					aTop = std::min(aTop, y);
					aBottom = std::max(aBottom, y);
				}
		if (aRight < 0)
			return Vorla::TRect<int>(0, 0, 0, 0);
		return Vorla::TRect<int>(aLeft, aTop, aRight - aLeft + 1, aBottom - aTop + 1);
	}

	// A zombie walking on the lawn, not the boss (which this edition makes of the first plain
	// zombie a wave asks for).
	Ririra* ZombieOnTheLawn()
	{
		for (Ririra& aRirira : TheBoard().zombies)
			if (!aRirira.IsDeadOrDying() && aRirira.posX < 650.0f && aRirira.ririraType != BOSS &&
				aRirira.ririraType != BALLOON_RIRIRA)
				return &aRirira;
		return nullptr;
	}

	// The blast's orange pixels of a screen within 100 pixels of a point on it: red well above
	// green, little blue. The lawn, the zombies and the lawn's red line have none in such numbers.
	static int BlastPixels(const std::vector<uint32_t>& theScreen, int theX, int theY)
	{
		int aCount = 0;
		for (uint32_t aPixel : Crop(theScreen, Vorla::TRect<int>(theX - 100, theY - 100, 200, 200)))
		{
			const int r = int(aPixel >> 16 & 0xFF), g = int(aPixel >> 8 & 0xFF), b = int(aPixel & 0xFF);
			aCount += r > 190 && r - g > 50 && b < 110 ? 1 : 0;
		}
		return aCount;
	}

	// theMode opened up to its seed chooser, up and choosing; the street's zombies as the loop
	// presents them beside its panel, each one whole or not shown.
	void ExpectWholeStreetZombies(GameMode theMode)
	{
		ASSERT_TRUE(OpenMode(theMode));
		ASSERT_TRUE(TheBoard().StageHasPool());
		ASSERT_TRUE(PlayUntil(
			[&]
			{
				const SeedChooserScreen* aChooser = App().seedChooserScreen;
				return aChooser != nullptr && aChooser->mY == 0 && aChooser->mMouseVisible &&
					aChooser->chooserState == CHOOSER_STATE_CHOOSING;
			},
			6000, "the seed chooser up"));
		std::vector<uint32_t> aScreen;
		ASSERT_TRUE(Look(&aScreen));
		WriteReviewPicture(aScreen, "chooser-street-" + std::to_string(int(theMode)));
		int aShown = 0;
		for (Ririra& aRirira : TheBoard().zombies)
		{
			if (aRirira.IsDeadOrDying() || aRirira.fromWave != FROM_WAVE_STREET)
				continue;
			const Vorla::TRect<int> aBox = FigureBox(aRirira, aScreen);
			if (aBox.mHeight == 0)
				continue;
			aShown++;
			EXPECT_GE(aBox.mHeight, kWholeFigureHeight)
				<< "kind " << int(aRirira.ririraType) << " at " << aRirira.posX << "," << aRirira.posY << " shows only "
				<< aBox.mWidth << " x " << aBox.mHeight << " at " << aBox.mX << "," << aBox.mY;
		}
		EXPECT_GE(aShown, 2) << "zombies in the street";
		App().KillBoard();
		App().Shutdown();
	}
};

// On the pool levels of these two modes the street's zombies stand where a player sees them
// beside the panel; the boss the board makes of the first plain zombie must not leave its
// driver's head floating there.
TEST_F(StreetAndBlastPlayGLTest, SledgeRushsStreetShowsWholeZombiesOnly)
{
	ExpectWholeStreetZombies(GAME_MODE_BOBSLED_BONANZA);
}

TEST_F(StreetAndBlastPlayGLTest, HoldTheLinesStreetShowsWholeZombiesOnly)
{
	ExpectWholeStreetZombies(GAME_MODE_LAST_STAND);
}

// An explode-o-nut taken from the belt and bowled at a zombie: where it strikes, an orange cloud
// covers the spot in the first frame presented after and still a tenth of a second later.
TEST_F(StreetAndBlastPlayGLTest, TheExplodeONutsBlastIsSeenWhereItStrikes)
{
	ASSERT_TRUE(OpenMode(GAME_MODE_WALL_NUT_BOWLING));
	ASSERT_TRUE(IntoPlay());
	ASSERT_TRUE(PlayUntil([&] { return ReadyPacket(EXPLODE_O_NUT) >= 0 && ZombieOnTheLawn() != nullptr; }, 20000,
		"an explode-o-nut on the belt and a zombie on the lawn"))
		<< PacketsText() << "; " << ZombiesText();
	const int aRow = ZombieOnTheLawn()->row;
	ClickBankPacket(ReadyPacket(EXPLODE_O_NUT));
	ASSERT_EQ(TheBoard().cursorObject->seedType, EXPLODE_O_NUT);
	ClickCell(0, aRow);
	Plant* aNut = nullptr;
	for (Plant& aPlant : TheBoard().plants)
		if (!aPlant.dead && aPlant.seedType == EXPLODE_O_NUT)
			aNut = &aPlant;
	ASSERT_NE(aNut, nullptr) << "bowled in row " << aRow;

	// Rolled on, one update at a time, to the strike: the nut goes where it blows up.
	int aX = 0, aY = 0;
	ASSERT_TRUE(UpdateUntil(
		[&]
		{
			if (aNut->dead)
				return true;
			aX = aNut->x + aNut->width / 2;
			aY = aNut->y + aNut->height / 2;
			return false;
		},
		1000, "the strike"));
	ASSERT_LT(aX, 800) << "the nut rolled off the lawn without a strike";
	const int aScreenX = aX + TheBoard().mX;
	const int aScreenY = aY + TheBoard().mY;

	std::vector<uint32_t> aFirst;
	ASSERT_TRUE(Look(&aFirst));
	WriteReviewPicture(aFirst, "explode-o-nut-blast");
	EXPECT_GT(BlastPixels(aFirst, aScreenX, aScreenY), 1500) << "of 40000, at " << aScreenX << "," << aScreenY;
	ASSERT_TRUE(React(10));
	std::vector<uint32_t> aLater;
	ASSERT_TRUE(Look(&aLater));
	WriteReviewPicture(aLater, "explode-o-nut-blast-later");
	EXPECT_GT(BlastPixels(aLater, aScreenX, aScreenY), 1500) << "of 40000, a tenth of a second on";
	App().KillBoard();
	App().Shutdown();
}

} // namespace
} // namespace TarvonTest::StreetAndBlastPlay
