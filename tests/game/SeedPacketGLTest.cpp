// A seed packet as the program runs it: the game started on the stand-in data set with its window
// and GL renderer, the first day level in play, a peashooter planted as a click plants it, and the
// bank drawn while the packet recharges and once it is ready again, read back from the screen.
#include "game/VoveApp.h"

#include "effects/EffectSystem.h"
#include "effects/TarvParticle.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/LevelGLTestKit.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace TarvonTest
{
namespace
{

class SeedPacketGLTest : public LevelGLTest
{
protected:
	~SeedPacketGLTest() override
	{
		mApp.reset();
		TarvParticleFreeDefinitions();
	}

	LevelApp& StartLevel()
	{
		LevelGLTest::StartLevel();
		// What the loading thread would read.
		TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
		return *mApp;
	}

	// A point of the packet background's cel column 2, inside a 5 x 5 patch of one opaque colour,
	// right of the cost and below the plant icon.
	static bool FindPlainPoint(Vorla::MemoryImage* theSeeds, int& theX, int& theY)
	{
		const int aCelWidth = theSeeds->mWidth / 9;
		const uint32_t* aBits = theSeeds->GetBits();
		for (int aY = 52; aY + 5 <= 68; aY++)
		{
			for (int aX = 36; aX + 5 <= 49; aX++)
			{
				const uint32_t aColor = aBits[aY * theSeeds->mWidth + 2 * aCelWidth + aX];
				bool isSolid = (aColor >> 24) == 0xFF;
				for (int dy = 0; dy < 5 && isSolid; dy++)
					for (int dx = 0; dx < 5 && isSolid; dx++)
						isSolid = aBits[(aY + dy) * theSeeds->mWidth + 2 * aCelWidth + aX + dx] == aColor;
				if (isSolid)
				{
					theX = aX + 2;
					theY = aY + 2;
					return true;
				}
			}
		}
		return false;
	}

	uint32_t DrawBankAndRead(Board& theBoard, int theX, int theY)
	{
		Vorla::Graphics g(mApp->mWidgetManager->mScreenImage);
		g.SetColor(Vorla::Color::Black);
		g.FillRect(0, 0, 800, 600);
		SeedBank* aBank = theBoard.seedBank;
		if (aBank->BeginDraw(&g))
		{
			aBank->Draw(&g);
			aBank->EndDraw(&g);
		}
		return ScreenPixel(theX, theY);
	}
};

TEST_F(SeedPacketGLTest, APlantedPacketRechargesShadedAndFlashesWhenReady)
{
	LevelApp& anApp = StartLevel();
	Board& aBoard = *anApp.board;
	// Without the first-play lesson the peashooter packet does not pulse.
	anApp.playerInfo->finishedAdventure = 1;
	aBoard.sunMoney = 1000;
	SeedPacket& aPacket = aBoard.seedBank->seedPackets[0];
	ASSERT_EQ(aPacket.packetType, PEASHOOTER);
	ASSERT_TRUE(aPacket.active);
	Plant::PreloadPlantResources(PEASHOOTER);

	// As the planting click does: the plant with its effects, then the packet's recharge.
	Plant* aPlant = aBoard.AddPlant(2, 1, PEASHOOTER, SEED_NONE);
	ASSERT_NE(aPlant, nullptr);
	aPacket.WasPlanted();
	bool hasPlanting = false;
	TarvParticleHolder* aHolder = anApp.effectSystem->particleHolder;
	for (TarvParticleSystem& aSystem : aHolder->particleSystems)
	{
		if (aSystem.dead || aSystem.effectType != ParticleEffect::Planting || aSystem.emitters.head == nullptr)
			continue;
		TarvParticleEmitter* anEmitter = aHolder->emitters.DataArrayGet(aSystem.emitters.head->value);
		EXPECT_EQ(anEmitter->center.x, static_cast<float>(aBoard.GridToPixelX(2, 1) + 41));
		EXPECT_EQ(anEmitter->center.y, static_cast<float>(aBoard.GridToPixelY(2, 1) + 74));
		hasPlanting = true;
	}
	EXPECT_TRUE(hasPlanting);

	auto* aSeeds = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_SEEDS);
	ASSERT_NE(aSeeds, nullptr);
	int aX = 0, aY = 0;
	ASSERT_TRUE(FindPlainPoint(aSeeds, aX, aY));
	const uint32_t aPlain = aSeeds->GetBits()[aY * aSeeds->mWidth + 2 * (aSeeds->mWidth / 9) + aX];
	const int aScreenX = aBoard.seedBank->x + aPacket.x + aX;
	const int aScreenY = aBoard.seedBank->y + aPacket.y + aY;
	auto Shaded = [](uint32_t theColor) {
		uint32_t aResult = 0xFF000000u;
		for (int aShift : { 16, 8, 0 })
			aResult |= (((theColor >> aShift) & 0xFF) * 64 / 255) << aShift;
		return aResult;
	};

	RunUpdates(1);
	EXPECT_FALSE(aPacket.active);
	EXPECT_TRUE(IsNear(DrawBankAndRead(aBoard, aScreenX, aScreenY), Shaded(aPlain)));

	RunUpdates(749);
	EXPECT_FALSE(aPacket.active);
	RunUpdates(1);
	EXPECT_TRUE(aPacket.active);
	// NOTE: the flash is made in the update that readies the packet; it stays in its pool slot until
	// the next update frees ended effects. Whether the stand-in flash is still running by then
	// varies between runs of the effect system, so only its making is asserted here.
	int aFlashes = 0;
	for (TarvParticleSystem& aSystem : aHolder->particleSystems)
		aFlashes += aSystem.effectType == ParticleEffect::SeedPacketFlash ? 1 : 0;
	EXPECT_EQ(aFlashes, 1);
	EXPECT_TRUE(IsNear(DrawBankAndRead(aBoard, aScreenX, aScreenY), aPlain));
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
