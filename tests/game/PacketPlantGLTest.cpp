// The plant a seed packet shows, as the program draws its bank on the first day level: the game
// started on the drawn stand-in set with its GL renderer, the bank drawn and read back. The
// packet's window holds its plant's still picture, not the empty packet; the packets with no plant
// (the match-three tools, the slot machine's faces, the aquarium's) and the imitater show a picture
// there too; and a packet drawn twice its size, as the award screen draws it, has its cost in its
// cost box.
#include "game/VoveApp.h"

#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/StandInSetTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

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

// Pixels of a packet's window drawn at theLeft, theTop that differ plainly from the window's own
// fill just inside its corner.
int WindowPicturePixels(int theLeft, int theTop)
{
	const uint32_t aFill = ScreenPixel(theLeft + 8, theTop + 8);
	int aCount = 0;
	for (int y = 8; y < 46; y++)
		for (int x = 8; x < 42; x++)
		{
			const uint32_t aShown = ScreenPixel(theLeft + x, theTop + y);
			int aMost = 0;
			for (int aShift : { 0, 8, 16 })
				aMost = std::max(aMost, std::abs(int((aFill >> aShift) & 0xFF) - int((aShown >> aShift) & 0xFF)));
			aCount += aMost > 40 ? 1 : 0;
		}
	return aCount;
}

void ClearScreen(Vorla::Graphics& g)
{
	g.SetColor(Vorla::Color::Black);
	g.FillRect(0, 0, 800, 600);
}

TEST_F(PacketPlantGLTest, PacketsWithoutAPlantAndTheImitaterShowAPictureInTheirWindow)
{
	LevelApp& anApp = FastStartLevel(1);
	const SeedType kSeeds[] = { DADERODER_SHUFFLE, DADERODER_CRATER, SLOT_MACHINE_SUN, SLOT_MACHINE_DIAMOND,
		ZOMBIQUARIUM_SNORKEL, ZOMBIQUARIUM_TROPHY, IMITATER };
	for (SeedType aSeed : kSeeds)
	{
		SCOPED_TRACE(static_cast<int>(aSeed));
		{
			Vorla::Graphics g(anApp.mWidgetManager->mScreenImage);
			ClearScreen(g);
			DrawSeedPacket(&g, 100.0f, 100.0f, aSeed, SEED_NONE, 0.0f, 255, true, false);
		}
		// Of the window's 34 x 38 pixels a picture covers a part (the empty window none).
		EXPECT_GT(WindowPicturePixels(100, 100), 100);
	}
	anApp.Shutdown();
}

// The packet drawn at theScale about its corner at (350, 129), as the award screen draws it,
// with or without its cost; the screen read back.
std::vector<uint32_t> ScaledPacket(LevelApp& theApp, float theScale, bool theCost)
{
	{
		Vorla::Graphics g(theApp.mWidgetManager->mScreenImage);
		ClearScreen(g);
		g.SetScale(theScale, theScale, 350.0f, 129.0f);
		DrawSeedPacket(&g, 350.0f, 129.0f, SUNFLOWER, SEED_NONE, 0.0f, 255, theCost, false);
	}
	// The packet's corner and twice its size, read back as drawn.
	std::vector<uint32_t> aPixels;
	for (int y = 129; y < 129 + 140; y++)
		for (int x = 350; x < 350 + 100; x++)
			aPixels.push_back(ScreenPixel(x, y));
	return aPixels;
}

TEST_F(PacketPlantGLTest, APacketDrawnTwiceItsSizeHasItsCostInItsCostBox)
{
	LevelApp& anApp = FastStartLevel(1);
	for (float aScale : { 1.0f, 2.0f })
	{
		SCOPED_TRACE(aScale);
		const std::vector<uint32_t> aWith = ScaledPacket(anApp, aScale, true);
		const std::vector<uint32_t> aWithout = ScaledPacket(anApp, aScale, false);
		// The packet's cost box: 6 to 44 across, 52 to 66 down, times the scale.
		const int s = static_cast<int>(aScale);
		const Vorla::TRect<int> aBox(350 + 6 * s, 129 + 52 * s, 38 * s, 14 * s);
		int anInside = 0;
		int anOutside = 0;
		for (size_t i = 0; i < aWith.size(); i++)
			if (aWith[i] != aWithout[i])
				(aBox.Contains(350 + int(i % 100), 129 + int(i / 100)) ? anInside : anOutside)++;
		EXPECT_GT(anInside, 10 * s * s);
		EXPECT_EQ(anOutside, 0);
	}
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
