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
#include "tests/game/system/SaveGameRoundTripTestKit.h"
#include "tests/game/system/SaveGameTestKit.h"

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

// ---- Round trip ----

TEST_F(SaveGameRoundTripGLTest, ALoadedLevelPlaysOnAsTheLevelThatWasNeverSaved)
{
	Board& b = Level();
	ASSERT_NO_FATAL_FAILURE(MidLevel(b));
	Ririra* aBoss = mBoss;
	// Thirty updates move the objects away from the values MidLevel gave them. The asserts below
	// then make sure that shots and attachments are still there, as the comparison would say
	// nothing about empty lists.
	for (int i = 0; i < 30; i++)
		Step();
	ASSERT_GT(b.projectiles.size, 0u);
	ASSERT_GT(mApp->effectSystem->attachmentHolder->attachments.size, 0u);
	// A loaded board starts its frame statistics afresh; so does the saved one.
	b.ResetFPSStats();

	// File and hash are taken with no update between them, so both describe the same moment.
	const Bytes aFile = Save("level.v4");
	const uint64_t aSavedHash = BoardStateHash(b);
	// What the file does not hold.
	const std::string aRand = Vorla::gMTRand.Serialize();
	// The update count belongs to the application, and the random state is global. Both are kept
	// here and put back after the load, so that the second run starts from the same inputs.
	const uint32_t anUpdateCount = mApp->mUpdateCount;
	const int32_t anEffectCounter = b.effectCounter;
	const PlayerInfo aPlayer = *mApp->playerInfo;
	const int32_t aBallHits = aBoss->fireballHitsLeft;

	// One hash is kept for each update, so a difference is reported at the update where it first
	// shows and not only at the end.
	std::vector<uint64_t> aTwin;
	for (int i = 0; i < 500; i++)
	{
		Step();
		aTwin.push_back(BoardStateHash(*mApp->board));
	}
	const Bytes aTwinFile = Save("twin.v4");

	// From here on the level is reached through mApp->board, since b, aBoss and mBoss refer to the
	// board of the first run.
	mApp->MakeNewBoard();
	ASSERT_TRUE(mApp->board->LoadGame(mTemp.File("level.v4")));
	Vorla::gMTRand.SRand(aRand);
	mApp->mUpdateCount = anUpdateCount;
	// The effect counter is compared and not put back, so a difference stops the test here and
	// does not turn up later as an unexplained hash mismatch.
	ASSERT_EQ(mApp->board->effectCounter, anEffectCounter);
	*mApp->playerInfo = aPlayer;
	EXPECT_EQ(BoardStateHash(*mApp->board), aSavedHash);
	// Saving the loaded board at once must give the same bytes. This also catches a value that
	// loads wrongly but has no part in the hash.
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
		// A fatal check, because after the first differing update the later ones would differ too
		// and only repeat the failure.
		ASSERT_EQ(BoardStateHash(*mApp->board), aTwin[i]) << "update " << i;
	}
	// After 1000 updates in two runs of 500, the files must match as well as the hashes.
	EXPECT_EQ(Save("loaded.v4"), aTwinFile);
	mApp->KillBoard();
}

// ---- The older raw format ----

TEST_F(SaveGameRoundTripGLTest, AnOlderFileLoadsItsValuesFromTheirPlacesAndPlaysOn)
{
	// Called for what it sets up: the running application and the particle and trail definitions
	// that the older file refers to. LoadLegacy then puts a new board in place of this one.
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
	// The file holds this as two 32-bit halves, 0x05060708 first and 0x01020304 after it, which
	// join to the 64-bit value.
	EXPECT_EQ(b.gameID, 0x0102030405060708ll);
	EXPECT_TRUE(b.firstPlainRiriraSwapped);

	const Ririra& z = b.zombies.block[0];
	// An id has the key in its upper 16 bits and the slot in its lower 16, here key 1001 and slot
	// 0.
	EXPECT_EQ(b.zombies.ids[0], (1001u << 16) | 0u);
	EXPECT_EQ(z.x, 600);
	EXPECT_EQ(z.row, 2);
	EXPECT_EQ(z.posY, 250.0f);
	EXPECT_EQ(z.bodyHealth, 270);
	EXPECT_EQ(z.fireballHitsLeft, 2);
	EXPECT_EQ(z.spawnGraceCounter, 9);
	// A pointer in a file has no meaning, so the loader must point the object at the board it is
	// loading into.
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
	// The definition is found again from the effect type, and the links between system, emitter
	// and particle from the ids in the file.
	EXPECT_EQ(s.particleDef, &gParticleDefArray[static_cast<int>(ParticleEffect::Award)]);
	ASSERT_EQ(s.emitters.count, 1);
	const TarvParticleEmitter& e = h.emitters.block[0];
	EXPECT_EQ(e.system, &s);
	EXPECT_EQ(e.emitterDef, &s.particleDef->emitters[0]);
	EXPECT_EQ(e.center.x, 320.0f);
	EXPECT_EQ(e.spawnedCount, 3);
	// The writer puts this value 28 bytes into the table. That is float number 7, or row 3, entry
	// 1 with two floats to a row.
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
	// The track's bytes are zero here, and EXPECT_STREQ fails on a null pointer, so the loaded
	// text must be a real empty string.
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
	// LegacyLevel sets neither counter, so both are expected to start at 0 and to gain one in each
	// update.
	EXPECT_EQ(b.mainCounter, 100);
	EXPECT_EQ(b.zombies.block[0].age, 100);
}

TEST_F(SaveGameRoundTripGLTest, DamagedOlderFilesAreRefused)
{
	Level();
	const LegacyLevel aLevel(RiriraTracks());
	const Bytes aGood = aLevel.w.File();
	// Changes a copy of the good level and builds the file from it afterwards, so each case
	// differs from a loadable file by its one change.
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
		// True where the file must be refused before anything is written to the board.
		bool mBoardUntouched;
	};
	const Case kCases[] = {
		{ "another date tag", Changed([](W& w) { w.date = 0xAC9B80AD; }), true },
		{ "another magic", Changed([](W& w) { w.magic = 0xFEEDDEAE; }), true },
		{ "version 3", Changed([](W& w) { w.version = 3; }), true },
		{ "one byte short of the end marker", Bytes(aGood.begin(), aGood.end() - 1), false },
		{ "a wrong end marker", [&] {
			 Bytes aFile = aGood;
			 // Flips the lowest bit of the last byte, which leaves the length as it was.
			 aFile.back() ^= 1;
			 return aFile;
		 }(), false },
		{ "maxUsedCount 2000", Changed([](W& w) { w.pools[W::PLANTS].maxUsedCount = 2000; }), false },
		{ "a slot run of the wrong length", Changed([](W& w) { w.pools[W::MOWERS].slots.resize(87); }), false },
		{ "an emitter listed twice", Changed([](W& w) {
			 // The links are built again in the layout LegacyLevel uses, but the system names
			 // emitter 0 twice. Two emitter entries follow, so the list is complete and only the
			 // repetition is wrong.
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
		// A marker that differs from the 425 in the good file, so it shows whether the loader has
		// written to the board.
		mApp->board->sunMoney = 4321;
		EXPECT_FALSE(VoveLoadGameLegacy(mApp->board, aCase.mFile.data(), aCase.mFile.size()));
		if (aCase.mBoardUntouched)
		{
			EXPECT_EQ(mApp->board->sunMoney, 4321);
		}
	}
	mApp->MakeNewBoard();
	// The unchanged bytes still load after the refusals, so the cases above fail because of their
	// damage.
	EXPECT_TRUE(VoveLoadGameLegacy(mApp->board, aGood.data(), aGood.size()));
}

TEST_F(SaveGameRoundTripGLTest, AnOlderFileIsConvertedWhenTheCurrentOneCanBeWritten)
{
	Level();
	const Bytes anOlder = LegacyLevel(RiriraTracks()).w.File();
	const int aProfile = static_cast<int>(mApp->playerInfo->profileId);
	const std::string aCurrent = GetSavedGameName(GAME_MODE_ADVENTURE, aProfile);
	const std::string aLegacy = GetLegacySavedGameName(GAME_MODE_ADVENTURE, aProfile);
	// TryLoadGame takes no arguments, so the mode must be set to the one both file names were made
	// for.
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
	// Each FileBytes result lives until the end of the full statement, so the data pointer stays
	// valid during the load.
	EXPECT_TRUE(VoveLoadGameV4(mApp->board, FileBytes(aCurrent).data(), FileBytes(aCurrent).size()));
	EXPECT_EQ(mApp->board->sunMoney, 425);

	// Where the current file cannot be written, the older one stays.
	mApp->KillDialog(VOVE_DIALOG_CONTINUE);
	fs::remove(aCurrent);
	// A folder at the file's own path makes the write fail without any change of permissions.
	fs::create_directories(aCurrent);
	WriteFile(aLegacy, anOlder);
	ASSERT_TRUE(mApp->TryLoadGame());
	EXPECT_NE(mApp->GetDialog(VOVE_DIALOG_CONTINUE), nullptr);
	// The level loads and can be continued, but the older file may go only once a current one has
	// been written.
	EXPECT_EQ(FileBytes(aLegacy), anOlder);
	EXPECT_TRUE(fs::is_directory(aCurrent));
	mApp->KillDialog(VOVE_DIALOG_CONTINUE);
	mApp->KillBoard();
}

} // namespace
} // namespace TarvonTest
