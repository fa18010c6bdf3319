// The plant a seed packet shows, as the program draws its bank on the first day level: the game
// started on the drawn stand-in set with its GL renderer, the bank drawn and read back. The
// packet's window holds its plant's still picture, not the empty packet.
#include "game/VoveApp.h"

#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "tests/game/LevelGLKit.h"
#include "tests/game/StandInSetKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace TarvonTest
{
namespace
{

class PacketPlantGLTest : public LevelGLTest
{
protected:
	PacketPlantGLTest() { UseStandInArtSet(mResDir); }
};

// The pixels of the packet's plant window that differ plainly from its empty background.
int PlantPixels(Vorla::MemoryImage& theSeeds, int theLeft, int theTop)
{
	const int aCelWidth = theSeeds.mWidth / 9;
	int aCount = 0;
	for (int y = 6; y < 50; y++)
		for (int x = 4; x < 46; x++)
		{
			const uint32_t anEmpty = theSeeds.GetBits()[y * theSeeds.mWidth + 2 * aCelWidth + x];
			const uint32_t aShown = ScreenPixel(theLeft + x, theTop + y);
			int aMost = 0;
			for (int aShift : { 0, 8, 16 })
				aMost = std::max(aMost, std::abs(int((anEmpty >> aShift) & 0xFF) - int((aShown >> aShift) & 0xFF)));
			aCount += aMost > 40 ? 1 : 0;
		}
	return aCount;
}

TEST_F(PacketPlantGLTest, TheFirstLevelsPacketShowsItsPeashooter)
{
	LevelApp& anApp = FastStartLevel(1);
	Board& aBoard = *anApp.board;
	SeedBank* aBank = aBoard.seedBank;
	ASSERT_NE(aBank, nullptr);
	const SeedPacket& aPacket = aBank->seedPackets[0];
	ASSERT_EQ(aPacket.packetType, PEASHOOTER);
	auto* aSeeds = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_SEEDS);
	ASSERT_NE(aSeeds, nullptr);
	// Enough sun, so that the packet is drawn in its own colours.
	aBoard.sunMoney = 1000;
	{
		Vorla::Graphics g(anApp.mWidgetManager->mScreenImage);
		g.SetColor(Vorla::Color::Black);
		g.FillRect(0, 0, 800, 600);
		ASSERT_TRUE(aBank->BeginDraw(&g));
		aBank->Draw(&g);
		aBank->EndDraw(&g);
	}
	// Of the window's 44 x 42 pixels, the plant covers a good part.
	EXPECT_GT(PlantPixels(*aSeeds, aBank->x + aPacket.x, aBank->y + aPacket.y), 300);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
