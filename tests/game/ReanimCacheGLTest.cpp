// The reanimator cache as the program uses it: the game loaded by its own loading thread on the
// stand-in set, then a seed picture drawn to the screen at half size and read back, and a second
// frame that finds the picture's texture already made.
#include "game/ReanimationVove.h"

#include "framework/GLFunctions.h"
#include "framework/GLInterface.h"
#include "framework/Graphics.h"
#include "framework/WidgetManager.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/GLRendererTestKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

class ReanimCacheGLTest : public WholeGameTest
{
protected:
	void DrawPeashooter(Vorla::Graphics& g)
	{
		g.SetScale(0.5f, 0.5f, 200, 200);
		// Draws reach the back buffer at once; a flush would present and clear it.
		App().reanimatorCache->DrawCachedPlant(&g, 200, 200, PEASHOOTER, DrawVariation::Normal);
	}
};

TEST_F(ReanimCacheGLTest, TheLoadedCacheDrawsAHalfSizePeashooterAndKeepsItsTexture)
{
	ASSERT_TRUE(StartGame());
	WholeGameApp& anApp = App();
	anApp.StartLoadingThread();
	anApp.WaitForLoadingThread();
	ASSERT_TRUE(anApp.mLoadingThreadCompleted);
	ASSERT_NE(anApp.reanimatorCache, nullptr);
	EXPECT_EQ(anApp.reanimatorCache->app, &anApp);

	Vorla::Graphics g(anApp.mWidgetManager->mScreenImage);
	g.SetColor(Vorla::Color::Black);
	g.FillRect(0, 0, 800, 600);
	DrawPeashooter(g);
	ASSERT_NE(anApp.reanimatorCache->plantImages[PEASHOOTER], nullptr);

	// The 120 x 120 picture from (-20, -20) of the plant, at half size about (200, 200).
	const Vorla::TRect<int> aPicture(190, 190, 60, 60);
	const std::vector<uint32_t> aPixels = ReadBoundFramebuffer();
	int anOutside = 0;
	for (int y = 0; y < 600; y++)
		for (int x = 0; x < 800; x++)
			if (!aPicture.Contains(x, y) && aPixels[size_t(y) * 800 + size_t(x)] != 0xFF000000u)
				anOutside++;
	EXPECT_EQ(anOutside, 0) << "pixels drawn outside the picture's rectangle";
	for (const char* aPart : { "IMAGE_REANIM_PEASHOOTERSINGLE_ANIM_STEM", "IMAGE_REANIM_PEASHOOTERSINGLE_ANIM_HEAD1" })
	{
		int aShown = 0;
		for (int y = aPicture.mY; y < aPicture.mY + aPicture.mHeight; y++)
			for (int x = aPicture.mX; x < aPicture.mX + aPicture.mWidth; x++)
				if (ShowsFill(aPixels[size_t(y) * 800 + size_t(x)], aPart))
					aShown++;
		EXPECT_GT(aShown, 0) << aPart;
	}

	// Drawn again, the picture's texture is there already.
	GLCallRecorder aRecorder;
	DrawPeashooter(g);
	EXPECT_TRUE(aRecorder.mTexUploads.empty());
	EXPECT_EQ(aRecorder.mGenTextures, 0);
	EXPECT_FALSE(aRecorder.mDraws.empty());
}

// The explode-o-nut's seed picture is the wall-nut's picture with the plant's red tint applied
// once, as the live plant on the board shows it: green and blue at 64/255 of the wall-nut's.
TEST_F(ReanimCacheGLTest, TheExplodeONutPictureIsTheWallNutTintedOnce)
{
	ASSERT_TRUE(StartGame());
	WholeGameApp& anApp = App();
	anApp.StartLoadingThread();
	anApp.WaitForLoadingThread();
	ASSERT_TRUE(anApp.mLoadingThreadCompleted);

	Vorla::Graphics g(anApp.mWidgetManager->mScreenImage);
	g.SetColor(Vorla::Color::Black);
	g.FillRect(0, 0, 800, 600);
	anApp.reanimatorCache->DrawCachedPlant(&g, 100, 200, WALL_NUT, DrawVariation::Normal);
	anApp.reanimatorCache->DrawCachedPlant(&g, 400, 200, EXPLODE_O_NUT, DrawVariation::Normal);
	const std::vector<uint32_t> aPixels = ReadBoundFramebuffer();
	auto aChannel = [](uint32_t thePixel, int theShift) { return static_cast<int>((thePixel >> theShift) & 0xFF); };
	int aCompared = 0;
	int aWrong = 0;
	for (int y = 150; y < 330; y++)
		for (int x = 50; x < 250; x++)
		{
			const uint32_t aNut = aPixels[size_t(y) * 800 + size_t(x)];
			const uint32_t aRed = aPixels[size_t(y) * 800 + size_t(x + 300)];
			if (aChannel(aNut, 16) + aChannel(aNut, 8) + aChannel(aNut, 0) < 120)
				continue;
			aCompared++;
			const bool isTinted = std::abs(aChannel(aRed, 16) - aChannel(aNut, 16)) <= 3 &&
				std::abs(aChannel(aRed, 8) - aChannel(aNut, 8) * 64 / 255) <= 3 &&
				std::abs(aChannel(aRed, 0) - aChannel(aNut, 0) * 64 / 255) <= 3;
			if (!isTinted && aWrong++ < 3)
				ADD_FAILURE() << std::hex << "at " << std::dec << x << "," << y << std::hex << " wall nut " << aNut
							  << " explode-o-nut " << aRed;
		}
	EXPECT_GT(aCompared, 200);
	EXPECT_EQ(aWrong, 0);
}

} // namespace
} // namespace TarvonTest
