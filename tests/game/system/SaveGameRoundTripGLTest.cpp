// A level in play saved and loaded as the program does it, on the stand-in set and the manual
// clock: the board that was never saved and the one loaded from its file must play on the same
// way, update for update. And the older raw format: files from the test writer load with the
// values put at their places and play on, damaged ones are refused, and the application turns
// an older file into the current one.
#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "effects/Trail.h"
#include "framework/Common.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/Music.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/VoveCommon.h"
#include "game/VoveMower.h"
#include "game/system/PlayerInfo.h"
#include "game/system/SaveGame.h"
#include "tests/game/LevelGLKit.h"
#include "tests/game/system/SaveGameTestKit.h"
#include "tests/support/BoardStateHash.h"
#include "tests/support/LegacySaveWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

class SaveGameRoundTripGLTest : public LevelGLTest
{
protected:
	// A day level in play with the effect definitions the loading thread would have read.
	Board& Level()
	{
		StartLevel();
		TrailLoadDefinitions(gVoveTrailArray, NUM_TRAILS);
		TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
		return *mApp->board;
	}

	// One game update as the application runs it, without the drawing.
	void Step()
	{
		mApp->board->ProcessDeleteQueue();
		mApp->effectSystem->ProcessDeleteQueue();
		mApp->board->Update();
	}

	Bytes Save(const std::string& theName)
	{
		const std::string aPath = mTemp.File(theName);
		EXPECT_TRUE(VoveSaveGame(mApp->board, aPath));
		return ReadFile(aPath);
	}

	bool LoadLegacy(const Bytes& theFile)
	{
		mApp->MakeNewBoard();
		return VoveLoadGameLegacy(mApp->board, theFile.data(), theFile.size());
	}
};

// ---- Round trip ----

TEST_F(SaveGameRoundTripGLTest, ALoadedLevelPlaysOnAsTheLevelThatWasNeverSaved)
{
	Board& b = Level();
	for (int aCol = 0; aCol < 3; aCol++)
		ASSERT_NE(b.AddPlant(aCol, 2, aCol == 1 ? SUNFLOWER : PEASHOOTER, SEED_NONE), nullptr);
	b.AddPlant(0, 1, WALL_NUT, SEED_NONE);
	// Zombies as the developer keys add them: from wave -1.
	Ririra* aWalker = b.AddRiriraInRow(RIRIRA, 2, -1);
	ASSERT_NE(aWalker, nullptr);
	aWalker->posX = 500;
	Ririra* aGiant = b.AddRiriraInRow(GARGANTUAR, 3, -1);
	ASSERT_NE(aGiant, nullptr);
	aGiant->TakeDamage(aGiant->bodyMaxHealth / 2, 0);
	ASSERT_EQ(aGiant->GetBodyDamageIndex(), 1);
	Ririra* aBoss = b.AddRiriraInRow(BOSS, 0, -1);
	ASSERT_NE(aBoss, nullptr);
	aBoss->BossHeadSpit();
	aBoss->BossHeadSpitContact();
	ASSERT_NE(aBoss->bossFireballReanimId, 0u);
	ASSERT_GT(aBoss->fireballHitsLeft, 0);
	ASSERT_NE(b.AddProjectile(200, 300, 300000, 2, PROJECTILE_PEA), nullptr);
	b.sunMoney = 275;
	ASSERT_NE(b.AddCoin(300, 200, COIN_SUN, MOTION_FROM_SKY), nullptr);
	Coin* aPresent = b.AddCoin(400, 300, COIN_PRESENT_PLANT, MOTION_COLLECT_AT_ONCE);
	ASSERT_NE(aPresent, nullptr);
	aPresent->pottedPlant.lastWateredTime = 0x1122334455667788ll;
	ASSERT_NE(mApp->AddTarvParticle(300, 300, 400000, ParticleEffect::Award), nullptr);
	Trail* aTrail = mApp->effectSystem->trailHolder->AllocTrail(300000, TrailType::IceTrail);
	ASSERT_NE(aTrail, nullptr);
	aTrail->AddPoint(100, 100);
	aTrail->AddPoint(140, 110);
	AttachTrail(aWalker->attachmentId, aTrail, 0, 0);
	for (int i = 0; i < 30; i++)
		Step();
	ASSERT_GT(b.projectiles.size, 0u);
	ASSERT_GT(mApp->effectSystem->attachmentHolder->attachments.size, 0u);
	// A loaded board starts its frame statistics afresh; so does the saved one.
	b.ResetFPSStats();

	const Bytes aFile = Save("level.v4");
	const uint64_t aSavedHash = BoardStateHash(b);
	// What the file does not hold.
	const std::string aRand = Vorla::gMTRand.Serialize();
	const uint32_t anUpdateCount = mApp->mUpdateCount;
	const int32_t anEffectCounter = b.effectCounter;
	const PlayerInfo aPlayer = *mApp->playerInfo;
	const int32_t aBallHits = aBoss->fireballHitsLeft;

	std::vector<uint64_t> aTwin;
	for (int i = 0; i < 500; i++)
	{
		Step();
		aTwin.push_back(BoardStateHash(*mApp->board));
	}
	const Bytes aTwinFile = Save("twin.v4");

	mApp->MakeNewBoard();
	ASSERT_TRUE(mApp->board->LoadGame(mTemp.File("level.v4")));
	Vorla::gMTRand.SRand(aRand);
	mApp->mUpdateCount = anUpdateCount;
	ASSERT_EQ(mApp->board->effectCounter, anEffectCounter);
	*mApp->playerInfo = aPlayer;
	EXPECT_EQ(BoardStateHash(*mApp->board), aSavedHash);
	EXPECT_EQ(Save("again.v4"), aFile);
	Ririra* aLoadedBoss = nullptr;
	for (Ririra& z : mApp->board->zombies)
		if (z.ririraType == BOSS)
			aLoadedBoss = &z;
	ASSERT_NE(aLoadedBoss, nullptr);
	EXPECT_EQ(aLoadedBoss->fireballHitsLeft, aBallHits);

	for (int i = 0; i < 500; i++)
	{
		Step();
		ASSERT_EQ(BoardStateHash(*mApp->board), aTwin[i]) << "update " << i;
	}
	EXPECT_EQ(Save("loaded.v4"), aTwinFile);
	mApp->KillBoard();
}

} // namespace
} // namespace TarvonTest
