// A zombie drawn the way the program draws it: the game started on the stand-in data set with its
// window and GL renderer, a day level in play, a plain zombie updated by the board, drawn as the
// board's render list does (shadow, then body) plain, chilled and frozen, and the screen read back.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/GLFunctions.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Ririra.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using RiriraApp = LevelApp;
class RiriraGLTest : public LevelGLTest
{
};

struct Frame
{
	int mLit = 0;
	long mBlueExcess = 0;
};

// The lit pixels of the zombie's 120-pixel box, and how much bluer than red they are.
Frame ReadBox(int theX, int theY)
{
	Frame aFrame;
	for (int dy = 0; dy < 120; dy += 3)
		for (int dx = 0; dx < 120; dx += 3)
		{
			const uint32_t aPixel = ScreenPixel(theX + dx, theY + dy);
			if (IsBlack(aPixel))
				continue;
			aFrame.mLit++;
			aFrame.mBlueExcess += static_cast<long>(aPixel & 0xFF) - static_cast<long>((aPixel >> 16) & 0xFF);
		}
	return aFrame;
}

TEST_F(RiriraGLTest, APlainZombieShowsItsShadowBodyChillAndIce)
{
	RiriraApp& anApp = StartLevel();
	Board& aBoard = *anApp.board;
	ASSERT_EQ(aBoard.background, BACKGROUND_DAY);
	Ririra::PreloadRiriraResources(RIRIRA);
	Ririra* aRirira = aBoard.AddRiriraInRow(RIRIRA, 2, -1);
	ASSERT_NE(aRirira, nullptr);
	ASSERT_NE(anApp.ReanimationTryToGet(aRirira->bodyReanimId), nullptr);
	RunUpdates(20);
	ASSERT_FALSE(aRirira->dead);
	ASSERT_TRUE(aRirira->HasShadow());
	// Kept still from here so that every frame draws the same pose.
	aRirira->posX = 400.0f;
	aRirira->x = 400;
	aRirira->posY = static_cast<float>(aRirira->y);
	aRirira->UpdateReanim();

	Vorla::Graphics g(anApp.mWidgetManager->mScreenImage);
	auto aDraw = [&](bool theShadow, bool theBody) {
		g.SetColor(Vorla::Color::Black);
		g.FillRect(0, 0, 800, 600);
		ASSERT_TRUE(aRirira->BeginDraw(&g));
		if (theShadow)
			aRirira->DrawShadow(&g);
		if (theBody)
			aRirira->Draw(&g);
		aRirira->EndDraw(&g);
	};

	// The shadow alone: the day shadow's picture with its top-left at (x + 23, y + 92).
	auto* aShadow = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_PLANTSHADOW);
	ASSERT_NE(aShadow, nullptr);
	int aShadowCol = 0;
	int aShadowRow = 0;
	ASSERT_TRUE(FindSolidPoint(aShadow, aShadowCol, aShadowRow));
	const uint32_t aShadowColor = aShadow->GetBits()[aShadowRow * aShadow->mWidth + aShadowCol];
	aDraw(true, false);
	const int aLeft = aRirira->x + 23;
	const int aTop = aRirira->y + 92;
	EXPECT_TRUE(IsNear(ScreenPixel(aLeft + aShadowCol, aTop + aShadowRow), aShadowColor));
	EXPECT_TRUE(IsBlack(ScreenPixel(aRirira->x + 60, aRirira->y + 20)));

	// The body over it fills the zombie's box and nothing far from it.
	aDraw(true, true);
	const Frame aPlain = ReadBox(aRirira->x, aRirira->y);
	EXPECT_GT(aPlain.mLit, 100);
	for (auto [aX, aY] : { std::pair { 100, 100 }, std::pair { 700, 500 }, std::pair { 200, 300 } })
		EXPECT_TRUE(IsBlack(ScreenPixel(aX, aY))) << aX << "," << aY;

	// Chilled, the same pixels turn blue.
	aRirira->chillCounter = 100;
	aDraw(true, true);
	const Frame aChilled = ReadBox(aRirira->x, aRirira->y);
	EXPECT_GT(aChilled.mLit, aPlain.mLit / 2);
	EXPECT_GT(aChilled.mBlueExcess / aChilled.mLit, aPlain.mBlueExcess / aPlain.mLit + 40);

	// Frozen, the ice block's front covers the body at (x + 46, y + 92) and upwards.
	auto* anIce = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_ICETRAP);
	ASSERT_NE(anIce, nullptr);
	int anIceCol = 0;
	int anIceRow = 0;
	ASSERT_TRUE(FindSolidPoint(anIce, anIceCol, anIceRow));
	aRirira->chillCounter = 0;
	aRirira->iceTrapCounter = 100;
	aDraw(true, true);
	EXPECT_TRUE(IsNear(ScreenPixel(aRirira->x + 46 + anIceCol, aRirira->y + 92 + anIceRow),
		anIce->GetBits()[anIceRow * anIce->mWidth + anIceCol]));
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
