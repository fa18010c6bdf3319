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
#include "tests/game/BoardStateHash.h"
#include "tests/game/LevelGLKit.h"
#include "tests/game/system/SaveGameTestKit.h"
#include "tests/support/LegacySaveWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

	// A level in play with plants, zombies (a damaged gargantuar, the boss with a ball out), shots,
	// sun, coins and a present, particle systems, a trail and attachments.
	void MidLevel(Board& b)
	{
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
		mBoss = aBoss;
	}

	Ririra* mBoss = nullptr;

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
	ASSERT_NO_FATAL_FAILURE(MidLevel(b));
	Ririra* aBoss = mBoss;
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

// ---- The older raw format ----

using W = LegacySaveWriter;

// An older file of a day level: the board's data, an object of every pool with its links, and the
// single objects, each value at its place in the earlier release's images.
struct LegacyLevel
{
	W w;
	int trackCount = 0;

	explicit LegacyLevel(int theTrackCount) : trackCount(theTrackCount)
	{
		uint8_t* b = w.board.data();
		for (uint32_t aCol = 0; aCol < 9; aCol++)
			for (uint32_t aRow = 0; aRow < 5; aRow++)
				W::PutU32(b, 4 + 4 * (aCol * 6 + aRow), CELL_GRASS);
		for (uint32_t aRow = 0; aRow < 5; aRow++)
			W::PutU32(b, 1140 + 4 * aRow, ROW_GRASS);
		W::PutU32(b, 1360 + 4, CONEHEAD_RIRIRA);
		W::PutU32(b, 21484, 1);
		W::PutU32(b, 21500, 425);
		W::PutU32(b, 22072, 0x05060708);
		W::PutU32(b, 22076, 0x01020304);
		b[22120] = 1;

		uint8_t* z = w.AddLive(W::RIRIRAS, 1001);
		W::PutU32(z, W::kObjX, 600);
		W::PutU32(z, W::kObjRow, 2);
		z[W::kObjVisible] = 1;
		W::PutU32(z, W::kObjRenderOrder, 302000);
		W::PutF32(z, 44 + 8, 600.0f);
		W::PutF32(z, 44 + 12, 250.0f);
		W::PutF32(z, 44 + 16, 0.23f);
		z[44 + 150] = 1;
		z[44 + 151] = 1;
		W::PutU32(z, 44 + 164, 270);
		W::PutU32(z, 44 + 168, 270);
		W::PutF32(z, 44 + 248, 1.0f);
		W::PutF32(z, 44 + 256, 0.5f);
		W::PutU32(z, 44 + 312, 2);
		W::PutU32(z, 44 + 316, 9);

		uint8_t* p = w.AddLive(W::PLANTS, 1002);
		W::PutU32(p, W::kObjX, 120);
		W::PutU32(p, W::kObjRow, 2);
		W::PutU32(p, W::kObjWidth, 80);
		W::PutU32(p, W::kObjHeight, 80);
		p[W::kObjVisible] = 1;
		W::PutU32(p, 44 + 0, PEASHOOTER);
		W::PutU32(p, 44 + 4, 1);
		W::PutU32(p, 44 + 28, 300);
		W::PutU32(p, 44 + 32, 300);
		W::PutU32(p, 44 + 36, SUBCLASS_SHOOTER);
		W::PutU32(p, 44 + 52, 40);
		W::PutU32(p, 44 + 56, 150);
		W::PutU32(p, 44 + 100, 2);
		W::PutU32(p, 44 + 276, SEED_NONE);
		W::PutU32(p, 44 + 280, -1);
		p[44 + 288] = 1;

		uint8_t* j = w.AddLive(W::PROJECTILES, 1003);
		W::PutU32(j, W::kObjRow, 2);
		W::PutU32(j, W::kObjWidth, 40);
		W::PutU32(j, W::kObjHeight, 40);
		j[W::kObjVisible] = 1;
		W::PutF32(j, 44 + 12, 200.0f);
		W::PutF32(j, 44 + 16, 260.0f);
		W::PutF32(j, 44 + 24, 3.33f);
		W::PutU32(j, 44 + 56, PROJECTILE_PEA);
		W::PutU32(j, 44 + 80, REACH_GROUND);

		uint8_t* c = w.AddLive(W::COINS, 1004);
		W::PutU32(c, W::kObjWidth, 60);
		W::PutU32(c, W::kObjHeight, 60);
		W::PutF32(c, 44 + 0, 300.0f);
		W::PutF32(c, 44 + 4, 100.0f);
		W::PutF32(c, 44 + 16, 1.0f);
		W::PutU32(c, 44 + 36, 400);
		W::PutU32(c, 44 + 52, COIN_PRESENT_PLANT);
		W::PutU32(c, 44 + 56, MOTION_FROM_SKY);
		W::PutU32(c, 44 + 68, SEED_NONE);
		W::PutU32(c, 44 + 76 + 0, MARIGOLD);
		W::PutU32(c, 44 + 76 + 24, 0x55667788);
		W::PutU32(c, 44 + 76 + 28, 0x11223344);
		W::PutU32(c, 44 + 76 + 80, 0x9);

		uint8_t* m = w.AddLive(W::MOWERS, 1005);
		W::PutF32(m, 16 + 0, -20.0f);
		W::PutF32(m, 16 + 4, 300.0f);
		W::PutU32(m, 16 + 12, 2);
		W::PutU32(m, 16 + 36, MOWER_WAITING);
		m[16 + 41] = 1;

		uint8_t* g = w.AddLive(W::GRID_ITEMS, 1006);
		W::PutU32(g, 16 + 0, GRIDITEM_GRAVESTONE);
		W::PutU32(g, 16 + 8, 7);
		W::PutU32(g, 16 + 12, 4);
		W::PutU32(g, 16 + 52, RIRIRA_NONE);
		W::PutU32(g, 16 + 56, SEED_NONE);
		W::PutU32(g, 16 + 68, 33);

		uint8_t* s = w.AddLive(W::PARTICLE_SYSTEMS, 1007);
		W::PutU32(s, W::kSysEffectType, uint32_t(ParticleEffect::Award));
		W::PutU32(s, W::kSysRenderOrder, 400000);
		uint8_t* e = w.AddLive(W::EMITTERS, 1008);
		W::PutF32(e, W::kEmCenterX, 320.0f);
		W::PutU32(e, W::kEmSpawnedCount, 3);
		W::PutU32(e, W::kEmSystemAge, 4);
		W::PutU32(e, W::kEmSystemDuration, 1000);
		for (uint32_t i = 0; i < 4; i++)
			W::PutU32(e, W::kEmColor + 4 * i, 255);
		W::PutF32(e, W::kEmScale, 1.0f);
		W::PutU32(e, W::kEmFrameOverride, 0xFFFFFFFF);
		W::PutF32(e, W::kEmFieldInterp + 28, 0.75f);
		uint8_t* t = w.AddLive(W::PARTICLES, 1009);
		W::PutU32(t, W::kPaDuration, 500);
		W::PutU32(t, W::kPaAge, 5);
		W::PutF32(t, W::kPaPositionX, 12.5f);
		W::PutF32(t, W::kPaTrackInterp + 60, 0.25f);
		W::AppendU32(w.systemLinks, uint32_t(ParticleEffect::Award));
		W::AppendIdList(w.systemLinks, { w.IdOf(W::EMITTERS, 0) });
		W::AppendU32(w.systemLinks, 0);
		W::AppendU32(w.systemLinks, W::kNoImage);
		W::AppendIdList(w.systemLinks, { w.IdOf(W::PARTICLES, 0) });

		uint8_t* r = w.AddLive(W::REANIMATIONS, 1010);
		W::PutU32(r, W::kReType, uint32_t(ReanimationType::Ririra));
		W::PutF32(r, W::kReAnimRate, 12.0f);
		W::PutU32(r, W::kReLoopType, uint32_t(ReanimLoopType::Loop));
		W::PutU32(r, W::kReFrameCount, 2);
		W::PutF32(r, W::kReOverlay + 0, 1.0f);
		W::PutF32(r, W::kReOverlay + 16, 1.0f);
		W::PutF32(r, W::kReOverlay + 32, 1.0f);
		for (uint32_t i = 0; i < 4; i++)
			W::PutU32(r, W::kReColor + 4 * i, 255);
		W::PutF32(r, W::kReLastFrameTime, -1.0f);
		W::PutU32(r, W::kReFilterEffect, 0xFFFFFFFF);
		W::PutU32(z, 44 + 244, w.IdOf(W::REANIMATIONS, 0));
		W::AppendU32(w.reanimationLinks, uint32_t(ReanimationType::Ririra));
		W::Bytes aTracks(size_t(trackCount) * W::kTrackSize, 0);
		for (int i = 0; i < trackCount; i++)
		{
			uint8_t* k = aTracks.data() + size_t(i) * W::kTrackSize;
			for (uint32_t v = 0; v < 4; v++)
				W::PutU32(k, W::kTrColor + 4 * v, 255);
			k[W::kTrTruncate] = 1;
		}
		W::PutU32(aTracks.data(), W::kTrRenderGroup, 3);
		W::PutF32(aTracks.data(), W::kTrShakeY, 1.5f);
		W::AppendU32(w.reanimationLinks, uint32_t(aTracks.size()));
		w.reanimationLinks.insert(w.reanimationLinks.end(), aTracks.begin(), aTracks.end());
		for (int i = 0; i < trackCount; i++)
			W::AppendU32(w.reanimationLinks, W::kNoImage);

		uint8_t* l = w.AddLive(W::TRAILS, 1011);
		W::PutF32(l, W::kTlPoints + 8, 44.0f);
		W::PutU32(l, W::kTlNumPoints, 2);
		W::PutU32(l, W::kTlReserved, 6);
		W::PutU32(l, W::kTlDuration, 200);
		W::PutF32(l, W::kTlOffsetY, 7.0f);
		for (uint32_t i = 0; i < 4; i++)
			W::PutU32(l, W::kTlColor + 4 * i, 255);
		W::AppendU32(w.trailLinks, 0);

		uint8_t* a = w.AddLive(W::ATTACHMENTS, 1012);
		W::PutU32(a, 0, w.IdOf(W::TRAILS, 0));
		W::PutU32(a, 4, uint32_t(EffectType::Trail));
		W::PutF32(a, 8 + 0, 1.0f);
		W::PutF32(a, 8 + 16, 1.0f);
		W::PutF32(a, 8 + 32, 1.0f);
		W::PutU32(a, 768, 1);
		W::PutU32(z, 44 + 236, w.IdOf(W::ATTACHMENTS, 0));

		W::PutU32(w.cursor.data(), 44 + 0, 0xFFFFFFFF);
		W::PutU32(w.cursor.data(), 44 + 4, SEED_NONE);
		W::PutU32(w.cursor.data(), 44 + 8, SEED_NONE);
		W::PutU32(w.bank.data(), 44 + 0, 1);
		W::PutU32(w.bank.data(), 44 + 4 + 44 + 16, PEASHOOTER);
		W::PutU32(w.bank.data(), 44 + 4 + 44 + 20, SEED_NONE);
		W::PutU32(w.bank.data(), 44 + 4 + 44 + 28, SEED_NONE);
		W::PutU32(w.advice.data(), 8 + 1168, 0xFFFFFFFF);
		for (uint32_t anAt : { 0u, 4u, 8u, 12u, 16u })
			W::PutU32(w.music.data(), 16 + anAt, 0xFFFFFFFF);
	}
};

// The track count of the zombie animation of the stand-in set.
int RiriraTracks()
{
	ReanimatorEnsureDefinitionLoaded(ReanimationType::Ririra, false);
	return gReanimatorDefArray[static_cast<int>(ReanimationType::Ririra)].tracks.Count();
}

TEST_F(SaveGameRoundTripGLTest, AnOlderFileLoadsItsValuesFromTheirPlacesAndPlaysOn)
{
	Level();
	const LegacyLevel aLevel(RiriraTracks());
	ASSERT_GT(aLevel.trackCount, 0);
	ASSERT_TRUE(LoadLegacy(aLevel.w.File()));
	EXPECT_TRUE(mLogs.Contains("Loaded save game (legacy)"));
	Board& b = *mApp->board;
	EXPECT_EQ(mApp->gameScene, APP_SCENE_PLAYING);
	EXPECT_EQ(b.sunMoney, 425);
	EXPECT_EQ(b.level, 1);
	EXPECT_EQ(b.zombiesInWave[0][1], CONEHEAD_RIRIRA);
	EXPECT_EQ(b.gameID, 0x0102030405060708ll);
	EXPECT_TRUE(b.firstPlainRiriraSwapped);

	const Ririra& z = b.zombies.block[0];
	EXPECT_EQ(b.zombies.ids[0], (1001u << 16) | 0u);
	EXPECT_EQ(z.x, 600);
	EXPECT_EQ(z.row, 2);
	EXPECT_EQ(z.posY, 250.0f);
	EXPECT_EQ(z.bodyHealth, 270);
	EXPECT_EQ(z.fireballHitsLeft, 2);
	EXPECT_EQ(z.spawnGraceCounter, 9);
	EXPECT_EQ(z.board, &b);
	const Plant& p = b.plants.block[0];
	EXPECT_EQ(p.seedType, PEASHOOTER);
	EXPECT_EQ(p.column, 1);
	EXPECT_EQ(p.width, 80);
	EXPECT_EQ(p.launchRate, 150);
	EXPECT_TRUE(p.onBoard);
	EXPECT_EQ(b.projectiles.block[0].velX, 3.33f);
	EXPECT_EQ(b.projectiles.block[0].damageRangeFlags, REACH_GROUND);
	const Coin& c = b.coins.block[0];
	EXPECT_EQ(c.coinType, COIN_PRESENT_PLANT);
	EXPECT_EQ(c.pottedPlant.seedType, MARIGOLD);
	EXPECT_EQ(c.pottedPlant.lastWateredTime, 0x1122334455667788ll);
	EXPECT_EQ(c.pottedPlant.reservedTime, 9);
	EXPECT_EQ(b.voveMowers.block[0].mowerState, MOWER_WAITING);
	EXPECT_EQ(b.voveMowers.block[0].row, 2);
	EXPECT_TRUE(b.voveMowers.block[0].visible);
	EXPECT_EQ(b.gridItems.block[0].gridX, 7);
	EXPECT_EQ(b.gridItems.block[0].transparentCounter, 33);

	TarvParticleHolder& h = *mApp->effectSystem->particleHolder;
	const TarvParticleSystem& s = h.particleSystems.block[0];
	EXPECT_EQ(s.effectType, ParticleEffect::Award);
	EXPECT_EQ(s.particleDef, &gParticleDefArray[static_cast<int>(ParticleEffect::Award)]);
	ASSERT_EQ(s.emitters.count, 1);
	const TarvParticleEmitter& e = h.emitters.block[0];
	EXPECT_EQ(e.system, &s);
	EXPECT_EQ(e.emitterDef, &s.particleDef->emitters[0]);
	EXPECT_EQ(e.center.x, 320.0f);
	EXPECT_EQ(e.spawnedCount, 3);
	EXPECT_EQ(e.systemFieldInterp[3][1], 0.75f);
	ASSERT_EQ(e.particles.count, 1);
	EXPECT_EQ(h.particles.block[0].emitter, &e);
	EXPECT_EQ(h.particles.block[0].position.x, 12.5f);
	EXPECT_EQ(h.particles.block[0].trackInterp[15], 0.25f);
	const Reanimation& r = mApp->effectSystem->reanimationHolder->reanimations.block[0];
	EXPECT_EQ(r.reanimationType, ReanimationType::Ririra);
	EXPECT_EQ(r.TrackCount(), aLevel.trackCount);
	ASSERT_NE(r.trackInstances, nullptr);
	EXPECT_EQ(r.trackInstances[0].renderGroup, 3);
	EXPECT_EQ(r.trackInstances[0].shakeY, 1.5f);
	EXPECT_TRUE(r.trackInstances[0].truncateDisappearingFrames);
	EXPECT_STREQ(r.trackInstances[0].blendTransform.text, "");
	const Trail& t = mApp->effectSystem->trailHolder->trails.block[0];
	EXPECT_EQ(t.trailDef, &gTrailDefArray[0]);
	EXPECT_EQ(t.points[1].x, 44.0f);
	EXPECT_EQ(t.reserved, 6);
	EXPECT_EQ(t.duration, 200);
	EXPECT_EQ(t.translation.y, 7.0f);
	const Attachment& a = mApp->effectSystem->attachmentHolder->attachments.block[0];
	EXPECT_EQ(a.numEffects, 1);
	EXPECT_EQ(a.effects[0].effectKind, EffectType::Trail);
	EXPECT_EQ(b.seedBank->numPackets, 1);
	EXPECT_EQ(b.seedBank->seedPackets[0].packetType, PEASHOOTER);
	EXPECT_EQ(b.cursorObject->seedBankIndex, -1);

	for (int i = 0; i < 100; i++)
		Step();
	EXPECT_EQ(b.mainCounter, 100);
	EXPECT_EQ(b.zombies.block[0].age, 100);
}

TEST_F(SaveGameRoundTripGLTest, DamagedOlderFilesAreRefused)
{
	Level();
	const LegacyLevel aLevel(RiriraTracks());
	const Bytes aGood = aLevel.w.File();
	auto Changed = [&](auto theChange) {
		LegacyLevel aCopy = aLevel;
		theChange(aCopy.w);
		return aCopy.w.File();
	};
	const Bytes aV4 = Save("level.v4");
	struct Case
	{
		const char* mName;
		Bytes mFile;
		bool mBoardUntouched;
	};
	const Case kCases[] = {
		{ "another date tag", Changed([](W& w) { w.date = 0xAC9B80AD; }), true },
		{ "another magic", Changed([](W& w) { w.magic = 0xFEEDDEAE; }), true },
		{ "version 3", Changed([](W& w) { w.version = 3; }), true },
		{ "one byte short of the end marker", Bytes(aGood.begin(), aGood.end() - 1), false },
		{ "a wrong end marker", [&] {
			 Bytes aFile = aGood;
			 aFile.back() ^= 1;
			 return aFile;
		 }(), false },
		{ "maxUsedCount 2000", Changed([](W& w) { w.pools[W::PLANTS].maxUsedCount = 2000; }), false },
		{ "a slot run of the wrong length", Changed([](W& w) { w.pools[W::MOWERS].slots.resize(87); }), false },
		{ "an emitter listed twice", Changed([](W& w) {
			 w.systemLinks.clear();
			 W::AppendU32(w.systemLinks, uint32_t(ParticleEffect::Award));
			 W::AppendIdList(w.systemLinks, { w.IdOf(W::EMITTERS, 0), w.IdOf(W::EMITTERS, 0) });
			 for (int i = 0; i < 2; i++)
			 {
				 W::AppendU32(w.systemLinks, 0);
				 W::AppendU32(w.systemLinks, W::kNoImage);
				 W::AppendIdList(w.systemLinks, { w.IdOf(W::PARTICLES, 0) });
			 }
		 }), false },
		{ "a V4 file", aV4, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mApp->MakeNewBoard();
		mApp->board->sunMoney = 4321;
		EXPECT_FALSE(VoveLoadGameLegacy(mApp->board, aCase.mFile.data(), aCase.mFile.size()));
		if (aCase.mBoardUntouched)
		{
			EXPECT_EQ(mApp->board->sunMoney, 4321);
		}
	}
	mApp->MakeNewBoard();
	EXPECT_TRUE(VoveLoadGameLegacy(mApp->board, aGood.data(), aGood.size()));
}

TEST_F(SaveGameRoundTripGLTest, AnOlderFileIsConvertedWhenTheCurrentOneCanBeWritten)
{
	Level();
	const Bytes anOlder = LegacyLevel(RiriraTracks()).w.File();
	const int aProfile = static_cast<int>(mApp->playerInfo->profileId);
	const std::string aCurrent = GetSavedGameName(GAME_MODE_ADVENTURE, aProfile);
	const std::string aLegacy = GetLegacySavedGameName(GAME_MODE_ADVENTURE, aProfile);
	mApp->gameMode = GAME_MODE_ADVENTURE;
	fs::remove(aCurrent);
	WriteFile(aLegacy, anOlder);

	ASSERT_TRUE(mApp->TryLoadGame());
	EXPECT_NE(mApp->GetDialog(VOVE_DIALOG_CONTINUE), nullptr);
	EXPECT_FALSE(fs::exists(aLegacy));
	ASSERT_TRUE(fs::exists(aCurrent));
	EXPECT_EQ(mApp->board->sunMoney, 425);
	// The converted file is one of the current format and loads the same level.
	mApp->MakeNewBoard();
	EXPECT_TRUE(VoveLoadGameV4(mApp->board, ReadFile(aCurrent).data(), ReadFile(aCurrent).size()));
	EXPECT_EQ(mApp->board->sunMoney, 425);

	// Where the current file cannot be written, the older one stays.
	mApp->KillDialog(VOVE_DIALOG_CONTINUE);
	fs::remove(aCurrent);
	fs::create_directories(aCurrent);
	WriteFile(aLegacy, anOlder);
	ASSERT_TRUE(mApp->TryLoadGame());
	EXPECT_NE(mApp->GetDialog(VOVE_DIALOG_CONTINUE), nullptr);
	EXPECT_EQ(ReadFile(aLegacy), anOlder);
	EXPECT_TRUE(fs::is_directory(aCurrent));
	mApp->KillDialog(VOVE_DIALOG_CONTINUE);
	mApp->KillBoard();
}

// ---- Fuzz seeds ----

// Writes the saved-level fuzz target's seeds of a level in play and of the older format into
// the folder named by the environment variable TARVON_WRITE_SAVEGAME_SEEDS.
TEST_F(SaveGameRoundTripGLTest, WritesTheFuzzSeedsWhenAsked)
{
	const char* aFolder = std::getenv("TARVON_WRITE_SAVEGAME_SEEDS");
	if (aFolder == nullptr)
		GTEST_SKIP() << "TARVON_WRITE_SAVEGAME_SEEDS is not set";
	Board& b = Level();
	ASSERT_NO_FATAL_FAILURE(MidLevel(b));
	for (int i = 0; i < 30; i++)
		Step();
	WriteFile(std::string(aFolder) + "/mid-level.v4", Save("level.v4"));
	WriteFile(std::string(aFolder) + "/older-format.dat", LegacyLevel(RiriraTracks()).w.File());
}

} // namespace
} // namespace TarvonTest
