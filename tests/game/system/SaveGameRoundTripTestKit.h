// The fixture of the saved-level round trips on the stand-in set and the manual clock, for their
// tests and the saved-level seed writer: a day level in play with every kind of object, saved as
// the program saves it, and an older raw file of a day level from the test writer.
#pragma once
#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "effects/Trail.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/SaveGame.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/system/SaveGameTestKit.h"
#include "tests/support/LegacySaveWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace TarvonTest
{

// Level must run first, since Step, Save and LoadLegacy all work on the board of the running
// application.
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
		// Both delete queues run before the update, so what an update queues for deletion is still
		// there when Step returns and goes at the start of the next Step. A hash taken between two
		// steps therefore includes it.
		mApp->board->ProcessDeleteQueue();
		mApp->effectSystem->ProcessDeleteQueue();
		mApp->board->Update();
	}

	Bytes Save(const std::string& theName)
	{
		// The file goes into the test's temporary folder under the given name, so a test can load
		// it again by that name.
		const std::string aPath = mTemp.File(theName);
		EXPECT_TRUE(VoveSaveGame(mApp->board, aPath));
		return FileBytes(aPath);
	}

	// A level in play with plants, zombies (a damaged gargantuar, the boss with a ball out), shots,
	// sun, coins and a present, particle systems, a trail and attachments.
	void MidLevel(Board& b)
	{
		// Row 2 gets a peashooter, a sunflower and a peashooter. The asserts return from this
		// function only, so callers have to wrap the call in ASSERT_NO_FATAL_FAILURE.
		for (int aCol = 0; aCol < 3; aCol++)
			ASSERT_NE(b.AddPlant(aCol, 2, aCol == 1 ? SUNFLOWER : PEASHOOTER, SEED_NONE), nullptr);
		b.AddPlant(0, 1, WALL_NUT, SEED_NONE);
		// Zombies as the developer keys add them: from wave -1.
		Ririra* aWalker = b.AddRiriraInRow(RIRIRA, 2, -1);
		ASSERT_NE(aWalker, nullptr);
		// The walker stands in the row of the two peashooters, and it also carries the trail
		// attached at the end.
		aWalker->posX = 500;
		Ririra* aGiant = b.AddRiriraInRow(GARGANTUAR, 3, -1);
		ASSERT_NE(aGiant, nullptr);
		// Half of the full health is taken away, which must bring the body to its first damage
		// stage.
		aGiant->TakeDamage(aGiant->bodyMaxHealth / 2, 0);
		ASSERT_EQ(aGiant->GetBodyDamageIndex(), 1);
		Ririra* aBoss = b.AddRiriraInRow(BOSS, 0, -1);
		ASSERT_NE(aBoss, nullptr);
		// The spit is started and its contact step called directly, so the ball exists without
		// waiting for the animation. The two asserts check its animation id and its hits left.
		aBoss->BossHeadSpit();
		aBoss->BossHeadSpitContact();
		ASSERT_NE(aBoss->bossFireballReanimId, 0u);
		ASSERT_GT(aBoss->fireballHitsLeft, 0);
		ASSERT_NE(b.AddProjectile(200, 300, 300000, 2, PROJECTILE_PEA), nullptr);
		b.sunMoney = 275;
		ASSERT_NE(b.AddCoin(300, 200, COIN_SUN, MOTION_FROM_SKY), nullptr);
		Coin* aPresent = b.AddCoin(400, 300, COIN_PRESENT_PLANT, MOTION_COLLECT_AT_ONCE);
		ASSERT_NE(aPresent, nullptr);
		// The eight bytes all differ, so a lost or swapped half would change the value.
		aPresent->pottedPlant.lastWateredTime = 0x1122334455667788ll;
		ASSERT_NE(mApp->AddTarvParticle(300, 300, 400000, ParticleEffect::Award), nullptr);
		Trail* aTrail = mApp->effectSystem->trailHolder->AllocTrail(300000, TrailType::IceTrail);
		ASSERT_NE(aTrail, nullptr);
		aTrail->AddPoint(100, 100);
		aTrail->AddPoint(140, 110);
		// Gives the save an attachment that links to a trail and is itself linked from a zombie.
		AttachTrail(aWalker->attachmentId, aTrail, 0, 0);
		// Set last, so it stays null when one of the asserts above has ended the function early.
		mBoss = aBoss;
	}

	// Points into the board given to MidLevel and must not be used once another board has taken
	// its place.
	Ririra* mBoss = nullptr;

	bool LoadLegacy(const Bytes& theFile)
	{
		// Each load gets a new board, so values from an earlier load cannot pass for loaded ones.
		mApp->MakeNewBoard();
		return VoveLoadGameLegacy(mApp->board, theFile.data(), theFile.size());
	}
};

using W = LegacySaveWriter;

// An older file of a day level: the board's data, an object of every pool with its links, and the
// single objects, each value at its place in the earlier release's images.
struct LegacyLevel
{
	// Open to the tests, which change one part of a copy and then build the file again.
	W w;
	int trackCount = 0;

	// The order matters where objects refer to each other: a link can be written only once its
	// target has been added and has an id.
	explicit LegacyLevel(int theTrackCount) : trackCount(theTrackCount)
	{
		uint8_t* b = w.board.data();
		// Cells are stored by column with six rows to a column, so column 8, row 4 lies at 4 + 4 *
		// 52 = 212. Only the first five rows are filled here.
		for (uint32_t aCol = 0; aCol < 9; aCol++)
			for (uint32_t aRow = 0; aRow < 5; aRow++)
				W::PutU32(b, 4 + 4 * (aCol * 6 + aRow), CELL_GRASS);
		for (uint32_t aRow = 0; aRow < 5; aRow++)
			W::PutU32(b, 1140 + 4 * aRow, ROW_GRASS);
		// The second entry of the first wave, which the test reads as zombiesInWave[0][1].
		W::PutU32(b, 1360 + 4, CONEHEAD_RIRIRA);
		W::PutU32(b, 21484, 1);
		W::PutU32(b, 21500, 425);
		// The lower half of the 64-bit game id comes first, then the upper half.
		W::PutU32(b, 22072, 0x05060708);
		W::PutU32(b, 22076, 0x01020304);
		b[22120] = 1;

		// Each pool has a key of its own, 1001 to 1012, so an id looked up in the wrong pool would
		// not match. The pointer z is needed again below for the zombie's links.
		uint8_t* z = w.AddLive(W::RIRIRAS, 1001);
		W::PutU32(z, W::kObjX, 600);
		W::PutU32(z, W::kObjRow, 2);
		z[W::kObjVisible] = 1;
		W::PutU32(z, W::kObjRenderOrder, 302000);
		W::PutF32(z, 44 + 8, 600.0f);
		// The zombie's own fields start after the 44 bytes of the common object part, so this is
		// byte 56, read back as posY.
		W::PutF32(z, 44 + 12, 250.0f);
		W::PutF32(z, 44 + 16, 0.23f);
		z[44 + 150] = 1;
		z[44 + 151] = 1;
		W::PutU32(z, 44 + 164, 270);
		W::PutU32(z, 44 + 168, 270);
		W::PutF32(z, 44 + 248, 1.0f);
		W::PutF32(z, 44 + 256, 0.5f);
		// Read back as fireballHitsLeft and, four bytes further on, spawnGraceCounter.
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
		// The potted plant starts 76 bytes into the coin's own fields. Its watering time is split
		// into a lower half at 24 and an upper half at 28.
		W::PutU32(c, 44 + 76 + 0, MARIGOLD);
		W::PutU32(c, 44 + 76 + 24, 0x55667788);
		W::PutU32(c, 44 + 76 + 28, 0x11223344);
		W::PutU32(c, 44 + 76 + 80, 0x9);

		uint8_t* m = w.AddLive(W::MOWERS, 1005);
		// Mowers and grid items have a shorter common part, so their own fields start at 16 and
		// not at 44.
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
		// Byte 28 is float number 7, which the loader must put at row 3, entry 1.
		W::PutF32(e, W::kEmFieldInterp + 28, 0.75f);
		uint8_t* t = w.AddLive(W::PARTICLES, 1009);
		W::PutU32(t, W::kPaDuration, 500);
		W::PutU32(t, W::kPaAge, 5);
		W::PutF32(t, W::kPaPositionX, 12.5f);
		W::PutF32(t, W::kPaTrackInterp + 60, 0.25f);
		// The links follow a fixed order: the effect type, the list of emitter ids, and then for
		// each emitter a number, an image marker and its list of particle ids.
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
		// Bytes 0, 16 and 32 are floats 0, 4 and 8, the diagonal of a 3 by 3 matrix, which makes
		// it the identity.
		W::PutF32(r, W::kReOverlay + 0, 1.0f);
		W::PutF32(r, W::kReOverlay + 16, 1.0f);
		W::PutF32(r, W::kReOverlay + 32, 1.0f);
		for (uint32_t i = 0; i < 4; i++)
			W::PutU32(r, W::kReColor + 4 * i, 255);
		W::PutF32(r, W::kReLastFrameTime, -1.0f);
		W::PutU32(r, W::kReFilterEffect, 0xFFFFFFFF);
		// The zombie's link to its animation can be filled in only now that the animation has an
		// id.
		W::PutU32(z, 44 + 244, w.IdOf(W::REANIMATIONS, 0));
		W::AppendU32(w.reanimationLinks, uint32_t(ReanimationType::Ririra));
		// One record for each track of the loaded definition. The block is written with its length
		// in bytes before it and an image marker for each track after it.
		W::Bytes aTracks(size_t(trackCount) * W::kTrackSize, 0);
		for (int i = 0; i < trackCount; i++)
		{
			uint8_t* k = aTracks.data() + size_t(i) * W::kTrackSize;
			for (uint32_t v = 0; v < 4; v++)
				W::PutU32(k, W::kTrColor + 4 * v, 255);
			k[W::kTrTruncate] = 1;
		}
		// Only the first track gets these two values, and it is the one the test looks at.
		W::PutU32(aTracks.data(), W::kTrRenderGroup, 3);
		W::PutF32(aTracks.data(), W::kTrShakeY, 1.5f);
		W::AppendU32(w.reanimationLinks, uint32_t(aTracks.size()));
		w.reanimationLinks.insert(w.reanimationLinks.end(), aTracks.begin(), aTracks.end());
		for (int i = 0; i < trackCount; i++)
			W::AppendU32(w.reanimationLinks, W::kNoImage);

		uint8_t* l = w.AddLive(W::TRAILS, 1011);
		// A point is two floats, so 8 bytes in is the x of the second point.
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
		// The effect's matrix starts at byte 8 and is made the identity in the same way as the
		// animation's overlay.
		W::PutF32(a, 8 + 0, 1.0f);
		W::PutF32(a, 8 + 16, 1.0f);
		W::PutF32(a, 8 + 32, 1.0f);
		W::PutU32(a, 768, 1);
		W::PutU32(z, 44 + 236, w.IdOf(W::ATTACHMENTS, 0));

		W::PutU32(w.cursor.data(), 44 + 0, 0xFFFFFFFF);
		W::PutU32(w.cursor.data(), 44 + 4, SEED_NONE);
		W::PutU32(w.cursor.data(), 44 + 8, SEED_NONE);
		W::PutU32(w.bank.data(), 44 + 0, 1);
		// Skips the bank's common part (44), the packet count (4) and the first packet's common
		// part (44), so the packet's type lies at byte 108.
		W::PutU32(w.bank.data(), 44 + 4 + 44 + 16, PEASHOOTER);
		W::PutU32(w.bank.data(), 44 + 4 + 44 + 20, SEED_NONE);
		W::PutU32(w.bank.data(), 44 + 4 + 44 + 28, SEED_NONE);
		W::PutU32(w.advice.data(), 8 + 1168, 0xFFFFFFFF);
		for (uint32_t anAt : { 0u, 4u, 8u, 12u, 16u })
			W::PutU32(w.music.data(), 16 + anAt, 0xFFFFFFFF);
	}
};

// The track count of the zombie animation of the stand-in set.
inline int RiriraTracks()
{
	// The definition has to be loaded before its tracks can be counted.
	ReanimatorEnsureDefinitionLoaded(ReanimationType::Ririra, false);
	return gReanimatorDefArray[static_cast<int>(ReanimationType::Ririra)].tracks.Count();
}

} // namespace TarvonTest
