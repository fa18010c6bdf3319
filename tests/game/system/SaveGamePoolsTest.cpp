// The saved level's pools: slot sizes, counters and id words, tolerance of short and earlier
// records, the coin, mower and grid item records, the effect records and the repair of loaded
// zombies. Boards are saved to bytes and loaded into a fresh board of the same fixture.
#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/Trail.h"
#include "framework/MemoryImage.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/VoveMower.h"
#include "game/system/DataSync.h"
#include "game/system/PlayerInfo.h"
#include "game/system/SaveGame.h"
#include "tests/game/RiriraActorTestKit.h"
#include "tests/game/system/SaveGameTestKit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace TarvonTest
{
namespace
{

// Saves a board to bytes, changes those bytes or the objects behind them, and loads the result
// into a new board. SaveBytes builds a file from all chunks; SectionIn, RecordsAt, Patched, BlobOf
// and WithSection take one apart and put an altered one together; LoadInto feeds it to the loader.
// A load goes through Day, which provides the new mBoard, so pointers taken from the old board
// must not be used afterwards and results are read from the pools' slots. The fixture swaps two
// global image variables and puts them back at the end.
class SaveGamePoolsTest : public RiriraActorTest
{
protected:
	SaveGamePoolsTest()
	{
		// Images the tests tell apart; the reverse map from image to id is rebuilt for them.
		FakeImage(Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_HEAD_REDEYE);
		FakeImage(Vorla::IMAGE_BLANK);
		Vorla::gNeedRecalcVariableToIdMap = true;
		// The trail file has to be in place before the definitions are read. It allows 20 points
		// with a distance of at least 1, so the two points a later test adds, about 28 apart, both
		// count.
		mTemp.Write("res/particles/IceTrail.trail", "<MaxPoints>20</MaxPoints><MinPointDistance>1</MinPointDistance>");
		TrailLoadDefinitions(gVoveTrailArray, NUM_TRAILS);
	}
	~SaveGamePoolsTest() override
	{
		// The board goes first, since its trails point into the definitions freed next. The global
		// variables get their old values back while the fake images still exist; these end with
		// mImages, after this body, and the map is marked for rebuilding so that it keeps no entry
		// for them.
		DeleteBoard();
		TrailFreeDefinitions();
		for (auto& aSlot : mSlots)
			*aSlot.first = aSlot.second;
		Vorla::gNeedRecalcVariableToIdMap = true;
	}

	void FakeImage(Vorla::Image*& theVariable)
	{
		// The old pointer is noted before the variable is overwritten, so that the destructor can
		// restore it. A real image object gives the variable an address of its own, different from
		// null and from the other fake image.
		mImages.push_back(std::make_unique<Vorla::MemoryImage>());
		mImages.back()->Create(2, 2);
		mSlots.emplace_back(&theVariable, theVariable);
		theVariable = mImages.back().get();
	}

	// The whole saved file of theBoard, built in memory.
	static Bytes SaveBytes(Board& theBoard)
	{
		std::vector<uint8_t> aPayload;
		// The chunks go out in rising id order, which the test that exchanges two of them by index
		// relies on.
		for (uint32_t anId = SAVE_FIRST_CHUNK_ID; anId <= SAVE_LAST_CHUNK_ID; anId++)
			EXPECT_TRUE(WriteChunkV4(aPayload, anId, &theBoard)) << anId;
		return SaveFile(aPayload);
	}

	// Loads theFile into a fresh board, from a block of exactly its size; theDirty runs on the
	// fresh board first.
	template <typename Dirty> bool LoadInto(const Bytes& theFile, Dirty theDirty)
	{
		Board& aBoard = Day();
		theDirty(aBoard);
		// A block of exact size lets a memory checker catch a read past the end, which the spare
		// capacity of a vector could hide.
		std::unique_ptr<uint8_t[]> aBlock(new uint8_t[theFile.size()]);
		std::memcpy(aBlock.get(), theFile.data(), theFile.size());
		return VoveLoadGameV4(&aBoard, aBlock.get(), theFile.size());
	}
	bool LoadInto(const Bytes& theFile)
	{
		return LoadInto(theFile, [](Board&) {});
	}

	// Reads theSection alone into a fresh board through theSync; false when it failed.
	bool ReadSection(const Bytes& theSection, void (*theSync)(PortableSaveContext&, Board*))
	{
		// Reading one section alone leaves out the checks of a full load, so it can accept what
		// LoadInto refuses, such as a plant without a cell. A failure is recorded in the context,
		// since theSync returns nothing.
		Board& aBoard = Day();
		DataReader aReader;
		aReader.OpenMemory(theSection.data(), uint32_t(theSection.size()), false);
		PortableSaveContext aContext;
		aContext.reading = true;
		aContext.reader = &aReader;
		theSync(aContext, &aBoard);
		return !aContext.failed;
	}

	static Bytes SectionIn(const Bytes& theFile, uint32_t theChunk)
	{
		return SectionOf(*FindChunk(ChunksOf(theFile), theChunk));
	}

	// theFile with chunk theChunk's section replaced.
	static Bytes WithSection(const Bytes& theFile, uint32_t theChunk, const Bytes& theSection)
	{
		std::vector<ChunkView> aChunks = ChunksOf(theFile);
		// Chunk order and the other bodies stay as they were. SaveFile builds the file anew around
		// the changed payload, so a refused load comes from the section and not from a stale file
		// head.
		for (ChunkView& aChunk : aChunks)
			if (aChunk.id == theChunk)
				aChunk.body = TarvonTest::Body(theSection);
		return SaveFile(PayloadOf(aChunks));
	}

	static Bytes Patched(Bytes theBytes, size_t theOffset, uint32_t theValue)
	{
		// theBytes is a copy, so one saved section can serve as the base of many cases.
		PutU32(theBytes, theOffset, theValue);
		return theBytes;
	}

	Plant& NewPlant(SeedType theType, int theColumn)
	{
		// The plant comes straight from the pool with type and cell alone set. The cell matters: a
		// plant off the grid keeps the level from loading.
		Plant* aPlant = mBoard->plants.DataArrayAlloc();
		aPlant->seedType = theType;
		aPlant->column = theColumn;
		aPlant->row = 1;
		return *aPlant;
	}

	TarvParticleHolder& Particles() { return *A().effectSystem->particleHolder; }
	DataArray<Reanimation>& Reanims() { return A().effectSystem->reanimationHolder->reanimations; }

	// Owns the fake images, which must live for as long as a global variable points at them.
	std::vector<std::unique_ptr<Vorla::MemoryImage>> mImages;
	std::vector<std::pair<Vorla::Image**, Vorla::Image*>> mSlots;
};

// The records of a section's one-slot blob at theOffset (id word, length, records).
std::vector<std::pair<uint32_t, Bytes>> RecordsAt(const Bytes& theSection, size_t theOffset)
{
	// Skips the 4-byte id word, so that what is parsed starts with the blob length. Callers pass
	// 20 for the first slot, which lies behind five 4-byte counters.
	return RecordsOfSection(Bytes(theSection.begin() + long(theOffset) + 4, theSection.end()));
}

Bytes BlobOf(const std::vector<std::pair<uint32_t, Bytes>>& theRecords)
{
	// Packs the records in the given order. The loader applies them in that order, so the order is
	// part of what a test sets up.
	Bytes aRecords;
	for (const auto& aRecord : theRecords)
	{
		const Bytes aBytes = Record(aRecord.first, aRecord.second);
		aRecords.insert(aRecords.end(), aBytes.begin(), aBytes.end());
	}
	return Blob(aRecords);
}

// ---- Sizes ----

TEST_F(SaveGamePoolsTest, SlotsAndPoolsTakeTheirSizes)
{
	Day();
	Ririra& aRirira = Add(RIRIRA);
	const uint32_t anId = mBoard->zombies.DataArrayGetID(&aRirira);
	const Bytes aFile = SaveBytes(*mBoard);

	const Bytes aRiriras = SectionIn(aFile, 2);
	// 20 bytes of counters and one slot: id word 4, blob length 4, and three records of 25, 292
	// and 8 bytes, each behind a tag and a length of 8 bytes together. 25 + 292 + 8 + 24 = 349,
	// and 349 + 8 = 357.
	ASSERT_EQ(aRiriras.size(), 20u + 357u);
	EXPECT_EQ(U32At(aRiriras, 4), 1u);
	EXPECT_EQ(U32At(aRiriras, 16), 1024u);
	EXPECT_EQ(U32At(aRiriras, 20), anId);
	EXPECT_EQ(U32At(aRiriras, 24), 349u);
	const auto aRecords = RecordsAt(aRiriras, 20);
	ASSERT_EQ(aRecords.size(), 3u);
	EXPECT_EQ(aRecords[0].first, 1u);
	EXPECT_EQ(aRecords[0].second.size(), 25u);
	EXPECT_EQ(aRecords[1].first, 100u);
	EXPECT_EQ(aRecords[1].second.size(), 292u);
	EXPECT_EQ(aRecords[2].first, 101u);
	EXPECT_EQ(aRecords[2].second.size(), 8u);

	// No projectile was ever made: the counters only.
	EXPECT_EQ(SectionIn(aFile, 4).size(), 20u);
}

// One object in each of these pools gives a first slot to measure. Plants, projectiles and coins
// carry a 25-byte base record with tag 1 ahead of their class record; mowers, grid items and
// attachments have the class record alone. An attachment's 741 bytes are 16 entries of 46, a
// 4-byte count and a flag.
TEST_F(SaveGamePoolsTest, EveryClassRecordHasItsLength)
{
	Day();
	Add(RIRIRA);
	NewPlant(PEASHOOTER, 2);
	mBoard->projectiles.DataArrayAlloc();
	mBoard->coins.DataArrayAlloc();
	mBoard->voveMowers.DataArrayAlloc();
	mBoard->gridItems.DataArrayAlloc();
	Attachment* anAttachment = A().effectSystem->attachmentHolder->AllocAttachment();
	ASSERT_NE(anAttachment, nullptr);
	const Bytes aFile = SaveBytes(*mBoard);
	struct Case
	{
		uint32_t mChunk;
		std::vector<std::pair<uint32_t, size_t>> mRecords;
	};
	const Case kCases[] = {
		{ 3, { { 1, 25 }, { 100, 290 } } },
		{ 4, { { 1, 25 }, { 100, 102 } } },
		{ 5, { { 1, 25 }, { 100, 153 } } },
		{ 6, { { 100, 58 } } },
		{ 7, { { 100, 218 } } },
		{ 13, { { 100, 741 } } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mChunk);
		const auto aRecords = RecordsAt(SectionIn(aFile, aCase.mChunk), 20);
		ASSERT_EQ(aRecords.size(), aCase.mRecords.size());
		for (size_t i = 0; i < aRecords.size(); i++)
		{
			EXPECT_EQ(aRecords[i].first, aCase.mRecords[i].first);
			EXPECT_EQ(aRecords[i].second.size(), aCase.mRecords[i].second);
		}
	}
}

TEST_F(SaveGamePoolsTest, AFreeSlotIsItsWordAndComesBackFresh)
{
	Day();
	Plant& aGone = NewPlant(SUNFLOWER, 1);
	Plant& aKept = NewPlant(WALL_NUT, 4);
	aKept.health = 3000;
	// Freeing slot 0 makes it the head of the free chain, and its word becomes 2, equal to
	// maxUsedCount, which ends the chain. A free slot is written as that word and a blob length of
	// 0.
	mBoard->plants.DataArrayFree(&aGone);
	const Bytes aFile = SaveBytes(*mBoard);
	const Bytes aPlants = SectionIn(aFile, 3);
	EXPECT_EQ(U32At(aPlants, 20), 2u);
	EXPECT_EQ(U32At(aPlants, 24), 0u);

	ASSERT_TRUE(LoadInto(aFile, [](Board& b) {
		// Whatever the slot held before the load goes.
		b.plants.block[0].seedType = CHOMPER;
		b.plants.block[0].column = 3;
		b.plants.block[0].health = 77;
	}));
	const Plant& aFree = mBoard->plants.block[0];
	// The slot goes back to the values of a new plant and is not just zeroed: type SEED_NONE and
	// column -1, with none of the three values set before the load left.
	EXPECT_EQ(aFree.seedType, SEED_NONE);
	EXPECT_EQ(aFree.column, -1);
	EXPECT_EQ(aFree.health, 0);
	EXPECT_EQ(mBoard->plants.size, 1u);
	EXPECT_EQ(mBoard->plants.freeListHead, 0u);
	EXPECT_EQ(mBoard->plants.block[1].seedType, WALL_NUT);
	EXPECT_EQ(mBoard->plants.block[1].health, 3000);
	EXPECT_EQ(mBoard->plants.block[1].board, mBoard);
	// The free chain goes on as saved: the next plant takes slot 0.
	Plant* aNext = mBoard->plants.DataArrayAlloc();
	EXPECT_EQ(aNext, &mBoard->plants.block[0]);
}

// ---- Tolerance ----

TEST_F(SaveGamePoolsTest, AZombieRecordCutAfterField40LoadsTheRestAsZero)
{
	Day();
	Ririra& aRirira = Add(RIRIRA);
	// yuckyFace and fromWave lie before the cut and are expected back; the counter, the health and
	// the portal position lie behind it. They are given values other than 0 here, so the zeros
	// after the load come from the shortened record.
	aRirira.yuckyFace = true;
	aRirira.fromWave = 6;
	aRirira.yuckyFaceCounter = 9;
	aRirira.bodyHealth = 181;
	aRirira.lastPortalX = 300;
	const Bytes aFile = SaveBytes(*mBoard);
	Bytes aSection = SectionIn(aFile, 2);
	auto aRecords = RecordsAt(aSection, 20);
	// Fields 1 to 40 take 145 bytes: 11 of 4, 2 bools, 7 of 4, bool, 4, bool, 2 of 4, 4, bool,
	// two rectangles, 3 of 4 and 8 bools.
	aRecords[1].second.resize(145);
	aRecords.pop_back();
	const Bytes aCut = Cat({ Bytes(aSection.begin(), aSection.begin() + 24), BlobOf(aRecords) });

	ASSERT_TRUE(LoadInto(WithSection(aFile, 2, aCut)));
	const Ririra& aLoaded = mBoard->zombies.block[0];
	EXPECT_TRUE(aLoaded.yuckyFace);
	EXPECT_EQ(aLoaded.fromWave, 6);
	EXPECT_EQ(aLoaded.yuckyFaceCounter, 0);
	EXPECT_EQ(aLoaded.bodyHealth, 0);
	EXPECT_EQ(aLoaded.bodyReanimId, 0u);
	EXPECT_EQ(aLoaded.lastPortalX, 0);
}

TEST_F(SaveGamePoolsTest, ABossBallKeepsItsHitsAndAnOlderFileGivesZero)
{
	Day();
	Ririra& aBall = Add(RIRIRA);
	aBall.isFireball = true;
	aBall.fireballHitsLeft = 2;
	aBall.spawnGraceCounter = 7;
	const Bytes aFile = SaveBytes(*mBoard);
	ASSERT_TRUE(LoadInto(aFile));
	EXPECT_TRUE(mBoard->zombies.block[0].isFireball);
	EXPECT_EQ(mBoard->zombies.block[0].fireballHitsLeft, 2);
	EXPECT_EQ(mBoard->zombies.block[0].spawnGraceCounter, 7);

	// A file written before the extra record: 341 bytes a slot, both values 0.
	const Bytes aSection = SectionIn(aFile, 2);
	auto aRecords = RecordsAt(aSection, 20);
	aRecords.pop_back();
	const Bytes anOlder = Cat({ Bytes(aSection.begin(), aSection.begin() + 24), BlobOf(aRecords) });
	EXPECT_EQ(anOlder.size(), 20u + 341u);
	ASSERT_TRUE(LoadInto(WithSection(aFile, 2, anOlder)));
	EXPECT_TRUE(mBoard->zombies.block[0].isFireball);
	EXPECT_EQ(mBoard->zombies.block[0].fireballHitsLeft, 0);
	EXPECT_EQ(mBoard->zombies.block[0].spawnGraceCounter, 0);
}

TEST_F(SaveGamePoolsTest, EarlierPlantTagsAreReadAndALaterRecordWins)
{
	Day();
	Plant& aPlant = NewPlant(SUNFLOWER, 5);
	aPlant.health = 300;
	const Bytes aFile = SaveBytes(*mBoard);
	const Bytes aSection = SectionIn(aFile, 3);
	const auto aRecords = RecordsAt(aSection, 20);
	// The earlier layout of tag 2 is 292 bytes with the seed type at 0, the column at 4 and the
	// health at 28; the rest stays zero. All three values differ from those of the saved plant, so
	// the result tells which record won.
	Bytes anOld(292, 0);
	PutU32(anOld, 0, CHOMPER);
	PutU32(anOld, 4, 8);
	PutU32(anOld, 28, 55);
	const Bytes aHead(aSection.begin(), aSection.begin() + 24);
	// The base record (tag 1) gives the row; the class records give the rest.
	const auto aBase = aRecords[0];

	// Records are applied in file order, and a later one overwrites what an earlier one set. Here
	// the saved class record comes last and wins; below, with the two exchanged, the old layout's
	// column 8 and health 55 win.
	ASSERT_TRUE(LoadInto(WithSection(aFile, 3, Cat({ aHead, BlobOf({ aBase, { 2, anOld }, aRecords[1] }) }))));
	EXPECT_EQ(mBoard->plants.block[0].seedType, SUNFLOWER);
	EXPECT_EQ(mBoard->plants.block[0].column, 5);
	EXPECT_EQ(mBoard->plants.block[0].health, 300);

	ASSERT_TRUE(LoadInto(WithSection(aFile, 3, Cat({ aHead, BlobOf({ aBase, aRecords[1], { 2, anOld } }) }))));
	EXPECT_EQ(mBoard->plants.block[0].seedType, CHOMPER);
	EXPECT_EQ(mBoard->plants.block[0].column, 8);
	EXPECT_EQ(mBoard->plants.block[0].health, 55);

	// A blob of tag 3 alone sets just the seed type. Such a plant has no cell, and a plant off the
	// grid would index the board's cell tables: the level does not load.
	const Bytes aSeedOnly = Cat({ aHead, BlobOf({ { 3, LE32(CHOMPER) } }) });
	ASSERT_TRUE(ReadSection(aSeedOnly, SyncPlantsPortable));
	EXPECT_EQ(mBoard->plants.block[0].seedType, CHOMPER);
	EXPECT_EQ(mBoard->plants.block[0].column, -1);
	EXPECT_EQ(mBoard->plants.block[0].health, 0);
	EXPECT_FALSE(LoadInto(WithSection(aFile, 3, aSeedOnly)));

	// A layout value shorter than its layout is all zeros.
	ASSERT_TRUE(LoadInto(WithSection(aFile, 3, Cat({ aHead, BlobOf({ aBase, aRecords[1], { 2, Bytes(291, 1) } }) }))));
	// 291 bytes are one short of 292, so none of the ones in them is used. Seed type 0 is
	// PEASHOOTER, and the zeros replace the sunflower that the record before had set.
	EXPECT_EQ(mBoard->plants.block[0].seedType, PEASHOOTER);
	EXPECT_EQ(mBoard->plants.block[0].health, 0);
}

TEST_F(SaveGamePoolsTest, CountersAndIdWordsThatDoNotFitThePoolFailTheLoad)
{
	// Two plants, the first of them freed, give a pool with both kinds of slot: slot 0 free and
	// slot 1 live, maxUsedCount 2, size 1 and freeListHead 0.
	Day();
	Plant& aGone = NewPlant(SUNFLOWER, 1);
	Plant& aKept = NewPlant(WALL_NUT, 4);
	const uint32_t aKeptId = mBoard->plants.DataArrayGetID(&aKept);
	mBoard->plants.DataArrayFree(&aGone);
	const Bytes aFile = SaveBytes(*mBoard);
	// Counters 0 to 19; slot 0 (free) at 20 with its word and length 0; slot 1 from 28.
	const Bytes aSection = SectionIn(aFile, 3);
	struct Case
	{
		const char* mName;
		Bytes mSection;
		bool mLoads;
	};
	// Each refused case changes one word of the saved section, so the failure has one cause. An id
	// word holds the key in its upper 16 bits and the slot in the lower 16: clearing the lower
	// half makes slot 1 claim to be slot 0. A free chain has to stay on free slots, without
	// repeats, and end at maxUsedCount, 2 here; a word of 0 in slot 0 would loop, and a head of 1
	// would lead into the live plant.
	const Case kCases[] = {
		{ "as saved", aSection, true },
		{ "capacity 512", Patched(aSection, 16, 512), false },
		{ "maxUsedCount past the capacity", Patched(aSection, 4, 2000), false },
		{ "freeListHead past maxUsedCount", Patched(aSection, 0, 3), false },
		{ "size not the live count", Patched(aSection, 8, 2), false },
		{ "a live id of another slot", Patched(aSection, 28, aKeptId & 0xFFFF0000u), false },
		{ "a free chain that repeats a slot", Patched(aSection, 20, 0), false },
		{ "a free chain into a live slot", Patched(aSection, 0, 1), false },
		{ "a free chain that ends past the mark", Patched(aSection, 20, 7), false },
		{ "key 0", Patched(aSection, 12, 0), false },
		{ "a key wider than 16 bits", Patched(aSection, 12, 0x10000), false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		EXPECT_EQ(LoadInto(WithSection(aFile, 3, aCase.mSection)), aCase.mLoads);
	}
}

// ---- Coins, mowers and grid items ----

TEST_F(SaveGamePoolsTest, CoinsMowersAndGridItemsComeBackWithWhatTheyCarry)
{
	Day();
	Coin* aPresent = mBoard->coins.DataArrayAlloc();
	aPresent->coinType = COIN_PRESENT_PLANT;
	aPresent->pottedPlant.seedType = MARIGOLD;
	// The watering time needs more than 32 bits and the reserved time is negative, so a lost upper
	// word or sign would show.
	aPresent->pottedPlant.lastWateredTime = 0x123456789ABCll;
	aPresent->pottedPlant.reservedTime = -5;
	aPresent->pottedPlant.timesFed = 2;
	Coin* aSeeds = mBoard->coins.DataArrayAlloc();
	aSeeds->coinType = COIN_USABLE_SEEDS;
	aSeeds->usableSeedType = SQUASH;
	aSeeds->timesDropped = 1;
	VoveMower* aSquished = mBoard->voveMowers.DataArrayAlloc();
	aSquished->mowerState = MOWER_CRUSHED;
	aSquished->squishedCounter = 321;
	VoveMower* aCleaner = mBoard->voveMowers.DataArrayAlloc();
	aCleaner->mowerType = VOVE_MOWER_POOL;
	aCleaner->mowerHeight = DEPTH_SWIMMING;
	aCleaner->altitude = 0.0f;
	aCleaner->posX = 250.5f;
	GridItem* aVase = mBoard->gridItems.DataArrayAlloc();
	aVase->gridItemType = GRIDITEM_SCARY_POT;
	aVase->ririraType = GARGANTUAR;
	aVase->seedType = SEED_NONE;
	aVase->transparentCounter = 44;
	GridItem* aSnail = mBoard->gridItems.DataArrayAlloc();
	aSnail->gridItemType = GRIDITEM_ZEN_TOOL;
	// Frame i holds 10 + i, 20 + i and i / 2, so frame 11, the last of the 12 counted, comes back
	// as 21, 31 and 5.5.
	for (int i = 0; i < GridItem::NUM_MOTION_TRAIL_FRAMES; i++)
		aSnail->motionTrailFrames[i] = { 10.0f + i, 20.0f + i, 0.5f * i };
	aSnail->motionTrailCount = 12;

	ASSERT_TRUE(LoadInto(SaveBytes(*mBoard)));
	const Coin& p = mBoard->coins.block[0];
	EXPECT_EQ(p.coinType, COIN_PRESENT_PLANT);
	EXPECT_EQ(p.pottedPlant.seedType, MARIGOLD);
	EXPECT_EQ(p.pottedPlant.lastWateredTime, 0x123456789ABCll);
	EXPECT_EQ(p.pottedPlant.reservedTime, -5);
	EXPECT_EQ(p.pottedPlant.timesFed, 2);
	EXPECT_EQ(mBoard->coins.block[1].usableSeedType, SQUASH);
	EXPECT_EQ(mBoard->coins.block[1].timesDropped, 1);
	EXPECT_EQ(mBoard->voveMowers.block[0].mowerState, MOWER_CRUSHED);
	EXPECT_EQ(mBoard->voveMowers.block[0].squishedCounter, 321);
	EXPECT_EQ(mBoard->voveMowers.block[1].mowerType, VOVE_MOWER_POOL);
	EXPECT_EQ(mBoard->voveMowers.block[1].mowerHeight, DEPTH_SWIMMING);
	EXPECT_EQ(mBoard->voveMowers.block[1].posX, 250.5f);
	EXPECT_EQ(mBoard->voveMowers.block[1].board, mBoard);
	const GridItem& v = mBoard->gridItems.block[0];
	EXPECT_EQ(v.gridItemType, GRIDITEM_SCARY_POT);
	EXPECT_EQ(v.ririraType, GARGANTUAR);
	EXPECT_EQ(v.seedType, SEED_NONE);
	EXPECT_EQ(v.transparentCounter, 44);
	const GridItem& s = mBoard->gridItems.block[1];
	EXPECT_EQ(s.motionTrailCount, 12);
	EXPECT_EQ(s.motionTrailFrames[11].posX, 21.0f);
	EXPECT_EQ(s.motionTrailFrames[11].posY, 31.0f);
	EXPECT_EQ(s.motionTrailFrames[11].animTime, 5.5f);
}

TEST_F(SaveGamePoolsTest, EarlierCoinMowerAndGridItemLayoutsAreReadAtTheirOffsets)
{
	Day();
	mBoard->coins.DataArrayAlloc();
	mBoard->voveMowers.DataArrayAlloc();
	mBoard->gridItems.DataArrayAlloc();
	const Bytes aFile = SaveBytes(*mBoard);
	Bytes aCoin(172, 0);
	// In the 172-byte layout of tag 3 the coin type is at 52 and the potted plant starts at 76.
	// Its watering time lies 24 bytes further in as two words, low first, which gives
	// 0x129ABCDEF0; hitGround is the byte at 166 and timesDropped the word at 168.
	PutU32(aCoin, 52, COIN_PRESENT_PLANT);
	PutU32(aCoin, 76 + 24, 0x9ABCDEF0);
	PutU32(aCoin, 76 + 28, 0x12);
	aCoin[166] = 1;
	PutU32(aCoin, 168, 1);
	// 172 - 52 = 120: the same layout without the 52 bytes ahead of the coin type, so timesDropped
	// moves from 168 to 116.
	Bytes aShortCoin(120, 0);
	PutU32(aShortCoin, 0, COIN_DIAMOND);
	PutU32(aShortCoin, 116, 2);
	Bytes aMower(64, 0);
	PutU32(aMower, 32, 17);
	PutU32(aMower, 36, MOWER_CRUSHED);
	aMower[41] = 1;
	Bytes anItem(224, 0);
	PutU32(anItem, 0, GRIDITEM_SCARY_POT);
	// All ones is -1, RIRIRA_NONE, so a vase without a zombie is told apart from one with zombie
	// type 0.
	PutU32(anItem, 52, 0xFFFFFFFF);
	PutU32(anItem, 56, CHOMPER);
	PutU32(anItem, 220, 3);
	// Keeps the counters and the first slot's id word, so that the old record becomes the value of
	// a live slot.
	auto aHead = [&](uint32_t theChunk) {
		const Bytes aSection = SectionIn(aFile, theChunk);
		return Bytes(aSection.begin(), aSection.begin() + 24);
	};
	Bytes aFileOld = WithSection(aFile, 5, Cat({ aHead(5), BlobOf({ { 3, aCoin } }) }));
	aFileOld = WithSection(aFileOld, 6, Cat({ aHead(6), BlobOf({ { 1, aMower } }) }));
	aFileOld = WithSection(aFileOld, 7, Cat({ aHead(7), BlobOf({ { 1, anItem } }) }));
	ASSERT_TRUE(LoadInto(aFileOld));
	const Coin& c = mBoard->coins.block[0];
	EXPECT_EQ(c.coinType, COIN_PRESENT_PLANT);
	EXPECT_EQ(c.pottedPlant.lastWateredTime, 0x129ABCDEF0ll);
	EXPECT_TRUE(c.hitGround);
	EXPECT_EQ(c.timesDropped, 1);
	EXPECT_EQ(mBoard->voveMowers.block[0].squishedCounter, 17);
	EXPECT_EQ(mBoard->voveMowers.block[0].mowerState, MOWER_CRUSHED);
	EXPECT_TRUE(mBoard->voveMowers.block[0].visible);
	EXPECT_EQ(mBoard->gridItems.block[0].gridItemType, GRIDITEM_SCARY_POT);
	EXPECT_EQ(mBoard->gridItems.block[0].ririraType, RIRIRA_NONE);
	EXPECT_EQ(mBoard->gridItems.block[0].seedType, CHOMPER);
	EXPECT_EQ(mBoard->gridItems.block[0].motionTrailCount, 3);

	// The coin layout of tag 2 starts at the coin type.
	ASSERT_TRUE(LoadInto(WithSection(aFile, 5, Cat({ aHead(5), BlobOf({ { 2, aShortCoin } }) }))));
	EXPECT_EQ(mBoard->coins.block[0].coinType, COIN_DIAMOND);
	EXPECT_EQ(mBoard->coins.block[0].timesDropped, 2);
}

TEST_F(SaveGamePoolsTest, EnumerationsUsedAsIndexesFailTheLoadOutOfRange)
{
	struct Case
	{
		const char* mName;
		void (*mSet)(Board&);
	};
	// Each case puts one value outside its enumeration into an object taken from the pool. Saving
	// writes the value unchecked, so the load has to refuse it before it can be used as an index
	// into a table.
	const Case kCases[] = {
		{ "zombie type 33", [](Board& b) { b.zombies.DataArrayAlloc()->ririraType = static_cast<RiriraType>(33); } },
		{ "zombie phase 96", [](Board& b) { b.zombies.DataArrayAlloc()->phase = static_cast<RiriraPhase>(96); } },
		{ "plant seed type -1", [](Board& b) { b.plants.DataArrayAlloc()->seedType = SEED_NONE; } },
		{ "plant state 49", [](Board& b) {
			 // The seed type is set to a valid one first; a new plant has SEED_NONE, which fails
			 // by itself and would hide the check on the state.
			 Plant* p = b.plants.DataArrayAlloc();
			 p->seedType = PEASHOOTER;
			 p->state = static_cast<PlantState>(49);
		 } },
		{ "projectile type 14", [](Board& b) { b.projectiles.DataArrayAlloc()->projectileType = NUM_PROJECTILES; } },
		{ "projectile motion 10", [](Board& b) { b.projectiles.DataArrayAlloc()->motion = static_cast<ProjectileMotion>(10); } },
		{ "coin type 28", [](Board& b) { b.coins.DataArrayAlloc()->coinType = static_cast<CoinType>(28); } },
		{ "coin motion -1", [](Board& b) { b.coins.DataArrayAlloc()->coinMotion = static_cast<CoinMotion>(-1); } },
		{ "grid item type 13", [](Board& b) { b.gridItems.DataArrayAlloc()->gridItemType = static_cast<GridItemType>(13); } },
		{ "grid item state 30", [](Board& b) { b.gridItems.DataArrayAlloc()->gridItemState = static_cast<GridItemState>(30); } },
		{ "mower type 3", [](Board& b) { b.voveMowers.DataArrayAlloc()->mowerType = static_cast<VoveMowerType>(3); } },
		{ "mower state 4", [](Board& b) { b.voveMowers.DataArrayAlloc()->mowerState = static_cast<VoveMowerState>(4); } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		aCase.mSet(Day());
		EXPECT_FALSE(LoadInto(SaveBytes(*mBoard)));
	}
}

// ---- Repair ----

TEST_F(SaveGamePoolsTest, LoadedZombiesShowTheirBodyDamageAgain)
{
	using namespace Vorla;
	// A null image means that the track shows no override. That is expected where the damage level
	// leaves a part alone, as with the boss's outer foot at damage 1, and for the plain zombie,
	// whose tracks stay without one even at low health.
	struct TrackShows
	{
		const char* mTrack;
		Image* mImage;
	};
	struct Case
	{
		const char* mName;
		RiriraType mType;
		int mHealthPercent;
		std::vector<TrackShows> mShown;
	};
	// Health below a third of the maximum is damage 2, below two thirds damage 1; the boss goes
	// to 1 below four fifths and to 2 below a half.
	const Case kCases[] = {
		{ "gargantuar at 2", GARGANTUAR, 20,
			{ { "Ririra_gargantua_body1", IMAGE_REANIM_RIRIRA_GARGANTUAR_BODY1_3 },
				{ "Ririra_gargantuar_outerarm_lower", IMAGE_REANIM_RIRIRA_GARGANTUAR_OUTERARM_LOWER2 },
				{ "Ririra_gargantuar_outerleg_foot", IMAGE_REANIM_RIRIRA_GARGANTUAR_FOOT2 },
				{ "anim_head1", IMAGE_REANIM_RIRIRA_GARGANTUAR_HEAD2 } } },
		{ "red-eyed at 2", REDEYED_GARGANTUAR, 20,
			{ { "Ririra_gargantua_body1", IMAGE_REANIM_RIRIRA_GARGANTUAR_BODY1_3 },
				{ "anim_head1", IMAGE_REANIM_RIRIRA_GARGANTUAR_HEAD2_REDEYE } } },
		{ "red-eyed at 0", REDEYED_GARGANTUAR, 100,
			{ { "Ririra_gargantua_body1", nullptr }, { "anim_head1", IMAGE_REANIM_RIRIRA_GARGANTUAR_HEAD_REDEYE } } },
		{ "boss at 1", BOSS, 70,
			{ { "Boss_head", IMAGE_REANIM_RIRIRA_BOSS_HEAD_DAMAGE1 }, { "Boss_jaw", IMAGE_REANIM_RIRIRA_BOSS_JAW_DAMAGE1 },
				{ "Boss_outerarm_hand", IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_HAND_DAMAGE1 },
				{ "Boss_outerarm_thumb2", IMAGE_REANIM_RIRIRA_BOSS_OUTERARM_THUMB_DAMAGE1 },
				{ "Boss_innerleg_foot", IMAGE_REANIM_RIRIRA_BOSS_FOOT_DAMAGE1 }, { "Boss_outerleg_foot", nullptr } } },
		{ "zomboni at 2", ZOMBONI, 20,
			{ { "Ririra_zamboni_1", IMAGE_REANIM_RIRIRA_ZAMBONI_1_DAMAGE2 },
				{ "Ririra_zamboni_2", IMAGE_REANIM_RIRIRA_ZAMBONI_2_DAMAGE2 } } },
		{ "catapult at 1", CATAPULT_RIRIRA, 50,
			{ { "Ririra_catapult_siding", IMAGE_REANIM_RIRIRA_CATAPULT_SIDING_DAMAGE } } },
		{ "plain zombie at 2", RIRIRA, 20, { { "anim_head1", nullptr }, { "Ririra_outerarm_hand", nullptr } } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Day();
		Ririra& aRirira = Add(aCase.mType);
		// Set the health without the damage rules, so only the repair shows the wear.
		aRirira.bodyMaxHealth = 1000;
		// With a maximum of 1000 the percentage turns into health: 20 gives 200, below a third and
		// so damage 2; the catapult's 50 gives 500, between a third and two thirds and so damage
		// 1; the boss's 70 gives 700, between 500 and 800 and so damage 1.
		aRirira.bodyHealth = 10 * aCase.mHealthPercent;
		// Images already set on these tracks are removed, so that what shows after the load was
		// put there by the repair.
		for (const TrackShows& aShown : aCase.mShown)
			Body(aRirira)->SetImageOverride(aShown.mTrack, nullptr);
		ASSERT_TRUE(LoadInto(SaveBytes(*mBoard)));
		Ririra& aLoaded = mBoard->zombies.block[0];
		EXPECT_EQ(aLoaded.board, mBoard);
		EXPECT_EQ(aLoaded.app, &A());
		ASSERT_NE(Body(aLoaded), nullptr);
		for (const TrackShows& aShown : aCase.mShown)
			EXPECT_EQ(Shown(aLoaded, aShown.mTrack), aShown.mImage) << aShown.mTrack;
	}
}

// ---- Effects ----

TEST_F(SaveGamePoolsTest, AReanimationOf12TracksTakes1144Bytes)
{
	WriteReanimTracks("SunFlower", { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l" });
	Day();
	Reanimation* aReanim = A().effectSystem->reanimationHolder->AllocReanimation(0, 0, 0, ReanimationType::SunFlower);
	ASSERT_NE(aReanim, nullptr);
	ASSERT_EQ(aReanim->TrackCount(), 12);
	// One track out of twelve gets values of its own; the image of track 4 is looked at later to
	// show that they do not spread to the next.
	aReanim->trackInstances[3].trackColor = Vorla::Color(1, 2, 3, 4);
	aReanim->trackInstances[3].imageOverride = Vorla::IMAGE_BLANK;
	aReanim->animTime = 0.25f;
	const Bytes aFile = SaveBytes(*mBoard);
	const auto aRecords = RecordsAt(SectionIn(aFile, 11), 20);
	ASSERT_EQ(aRecords.size(), 1u);
	EXPECT_EQ(aRecords[0].first, 1u);
	// 136 bytes for the reanimation and 84 for each track: 136 + 12 * 84 = 1144.
	EXPECT_EQ(aRecords[0].second.size(), 1144u);

	ASSERT_TRUE(LoadInto(aFile));
	Reanimation& aLoaded = Reanims().block[0];
	EXPECT_EQ(aLoaded.TrackCount(), 12);
	EXPECT_EQ(aLoaded.animTime, 0.25f);
	EXPECT_EQ(aLoaded.reanimationHolder, A().effectSystem->reanimationHolder);
	EXPECT_EQ(aLoaded.trackInstances[3].trackColor, Vorla::Color(1, 2, 3, 4));
	EXPECT_EQ(aLoaded.trackInstances[3].imageOverride, Vorla::IMAGE_BLANK);
	EXPECT_EQ(aLoaded.trackInstances[4].imageOverride, nullptr);
	EXPECT_STREQ(aLoaded.trackInstances[3].blendTransform.text, "");
}

TEST_F(SaveGamePoolsTest, AReanimationWithoutItsTrackArrayLoadsZeroTracks)
{
	WriteReanimTracks("SunFlower", { "a", "b" });
	Day();
	Reanimation* aReanim = A().effectSystem->reanimationHolder->AllocReanimation(0, 0, 0, ReanimationType::SunFlower);
	aReanim->trackInstances[1].imageOverride = Vorla::IMAGE_BLANK;
	// Deleting releases the track array while the pool slot stays taken, so the save meets a live
	// reanimation with no tracks to read. It then writes zeroed tracks, as many as the definition
	// has, which keeps the record at its usual length.
	aReanim->ReanimationDelete();
	const Bytes aFile = SaveBytes(*mBoard);
	const Bytes aRecord = RecordsAt(SectionIn(aFile, 11), 20)[0].second;
	ASSERT_EQ(aRecord.size(), 136u + 2 * 84u);
	// A track's image reference follows its two counters, the transform, the shakes and the
	// attachment id.
	EXPECT_EQ(U32At(aRecord, 136 + 56), 881u);
	// Track 1 had IMAGE_BLANK and now has the same 881 as track 0, which loads as no image.
	EXPECT_EQ(U32At(aRecord, 136 + 84 + 56), 881u);

	ASSERT_TRUE(LoadInto(aFile));
	const Reanimation& aLoaded = Reanims().block[0];
	ASSERT_NE(aLoaded.trackInstances, nullptr);
	for (int i = 0; i < 2; i++)
	{
		const ReanimatorTrackInstance& t = aLoaded.trackInstances[i];
		EXPECT_EQ(t.imageOverride, nullptr);
		EXPECT_EQ(t.trackColor, Vorla::Color(0, 0, 0, 0));
		EXPECT_FALSE(t.truncateDisappearingFrames);
		EXPECT_EQ(t.blendTime, 0);
		EXPECT_EQ(t.blendTransform.sx, 0.0f);
	}
}

TEST_F(SaveGamePoolsTest, ParticleSystemsComeBackWithTheirEmittersAndParticles)
{
	Day();
	TarvParticleSystem* aSystem = A().AddTarvParticle(100, 200, 0, ParticleEffect::Award);
	ASSERT_NE(aSystem, nullptr);
	ASSERT_EQ(aSystem->emitters.count, 1);
	TarvParticleEmitter* anEmitter = Particles().emitters.DataArrayGet(aSystem->emitters.head->value);
	// The stand-in emitter spawns nothing of its own: two particles join it as spawning adds them.
	for (int i = 0; i < 2; i++)
	{
		TarvParticle* aParticle = Particles().particles.DataArrayAlloc();
		// Emitter and particle refer to each other: the particle holds a pointer, the emitter's
		// list holds the particle's id. AddHead puts the second particle in front, so the head of
		// the list has age 3 + 1 and y 6 + 1.
		aParticle->emitter = anEmitter;
		aParticle->age = 3 + i;
		aParticle->position = { 5.0f, 6.0f + i };
		anEmitter->particles.AddHead(Particles().particles.DataArrayGetID(aParticle));
	}
	TarvParticleSystem* aGenerated = A().AddTarvParticle(10, 20, 0, ParticleEffect::Award);
	Vorla::MemoryImage aMade;
	aMade.Create(3, 3);
	// aMade belongs to no resource variable, so there is no id to save for it and the override
	// comes back as null.
	Particles().emitters.DataArrayGet(aGenerated->emitters.head->value)->imageOverride = &aMade;
	anEmitter->imageOverride = Vorla::IMAGE_BLANK;
	anEmitter->frameOverride = 2;
	// Taken from the pool without a definition or emitters. Such a system has to survive with its
	// plain fields, and its definition stays null.
	TarvParticleSystem* aBare = Particles().particleSystems.DataArrayAlloc();
	aBare->renderOrder = 12;
	const uint32_t aBareId = Particles().particleSystems.DataArrayGetID(aBare);
	const Bytes aFile = SaveBytes(*mBoard);

	ASSERT_TRUE(LoadInto(aFile));
	TarvParticleSystem& aLoaded = Particles().particleSystems.block[0];
	EXPECT_EQ(aLoaded.particleDef, &gParticleDefArray[static_cast<int>(ParticleEffect::Award)]);
	EXPECT_EQ(aLoaded.holder, &Particles());
	ASSERT_EQ(aLoaded.emitters.count, 1);
	TarvParticleEmitter& e = *Particles().emitters.DataArrayGet(aLoaded.emitters.head->value);
	// Addresses from the old board would be useless here; the links between system, emitter,
	// definition and particles are set up again and have to lead into the new board's pools.
	EXPECT_EQ(e.system, &aLoaded);
	EXPECT_EQ(e.emitterDef, &aLoaded.particleDef->emitters[0]);
	EXPECT_EQ(e.imageOverride, Vorla::IMAGE_BLANK);
	EXPECT_EQ(e.frameOverride, 2);
	ASSERT_EQ(e.particles.count, 2);
	const TarvParticle& aNewest = *Particles().particles.DataArrayGet(e.particles.head->value);
	EXPECT_EQ(aNewest.emitter, &e);
	EXPECT_EQ(aNewest.age, 4);
	EXPECT_EQ(aNewest.position.y, 7.0f);
	// An image that is no resource comes back as none.
	TarvParticleSystem& aLoadedGenerated = Particles().particleSystems.block[1];
	EXPECT_EQ(Particles().emitters.DataArrayGet(aLoadedGenerated.emitters.head->value)->imageOverride, nullptr);
	// The id from before the save still fits, because the pool's key and the slot's id word are
	// restored.
	TarvParticleSystem* aLoadedBare = Particles().particleSystems.DataArrayTryToGet(aBareId);
	ASSERT_NE(aLoadedBare, nullptr);
	EXPECT_EQ(aLoadedBare->particleDef, nullptr);
	EXPECT_EQ(aLoadedBare->emitters.count, 0);
	EXPECT_EQ(aLoadedBare->renderOrder, 12);

	// The emitter and particle pools come back the same whichever chunk comes first.
	std::vector<ChunkView> aChunks = ChunksOf(aFile);
	// Index 7 holds chunk 8 and index 9 chunk 10, so the systems, whose records carry their
	// emitters and particles, now come before the pool in chunk 8.
	std::swap(aChunks[7], aChunks[9]);
	ASSERT_EQ(aChunks[7].id, 10u);
	ASSERT_TRUE(LoadInto(SaveFile(PayloadOf(aChunks))));
	// Saving again and comparing chunks 8 to 13 byte for byte covers counters and free chains too,
	// beyond the fields checked above.
	const Bytes aResaved = SaveBytes(*mBoard);
	for (uint32_t anId = 8; anId <= 13; anId++)
		EXPECT_EQ(SectionIn(aResaved, anId), SectionIn(aFile, anId)) << anId;
}

TEST_F(SaveGamePoolsTest, EffectReferencesOutOfRangeFailTheLoad)
{
	WriteReanimTracks("SunFlower", { "a" });
	Day();
	TarvParticleSystem* aFirst = A().AddTarvParticle(100, 200, 0, ParticleEffect::Award);
	// The second system gives one case another slot in which to list the first system's emitter
	// again.
	A().AddTarvParticle(100, 200, 0, ParticleEffect::Award);
	A().effectSystem->reanimationHolder->AllocReanimation(0, 0, 0, ReanimationType::SunFlower);
	Trail* aTrail = A().effectSystem->trailHolder->AllocTrail(0, TrailType::IceTrail);
	AttachmentID anAttachment = 0;
	ASSERT_NE(AttachTrail(anAttachment, aTrail, 0.0f, 0.0f), nullptr);
	const Bytes aFile = SaveBytes(*mBoard);
	// The first slot's record value starts at 36: counters, id word, blob length, tag, length.
	const Bytes aSystems = SectionIn(aFile, 10);
	const Bytes aReanims = SectionIn(aFile, 11);
	const Bytes aTrails = SectionIn(aFile, 12);
	const Bytes anAttachments = SectionIn(aFile, 13);
	// 20 bytes of counters, then the first slot's id word and length, 8 bytes, and its blob.
	const size_t aSecondSlot = 20 + 8 + U32At(aSystems, 24);
	// A system record ends with its effect type, two flags, the render order and a flag.
	const size_t aFirstEffectType = aSecondSlot - 11;
	// The reanimation's frame start, count and base pose follow five words and a flag.
	const size_t aFrameStart = 36 + 21;
	// An attachment record is its 16 entries of 46 bytes (id, kind, ...), then the count.
	const size_t anEntryCount = 36 + 16 * 46;
	const uint32_t aFirstEmitter = aFirst->emitters.head->value;
	// Some limits are tried from both sides: 16 effects fill an attachment and load, 17 do not; a
	// base pose on frame 1, the last of two, loads and frame 2 does not. A start of 1 with a count
	// of 2 would need three frames where there are two. The pool has 1024 slots, so slot 1024 lies
	// one past its last, 1023.
	struct Case
	{
		const char* mName;
		uint32_t mChunk;
		Bytes mSection;
		bool mLoads;
	};
	const Case kCases[] = {
		{ "as saved", 10, aSystems, true },
		{ "particle definition 106", 10, Patched(aSystems, 36, 106), false },
		{ "particle definition -2", 10, Patched(aSystems, 36, 0xFFFFFFFE), false },
		{ "emitters without a definition", 10, Patched(aSystems, 36, 0xFFFFFFFF), false },
		// After the definition, the list (count, one id), then the emitter's definition index.
		{ "an emitter index beyond the definition", 10, Patched(aSystems, 48, 1), false },
		{ "an emitter listed twice", 10, Patched(aSystems, aSecondSlot + 8 + 8 + 8, aFirstEmitter), false },
		{ "an emitter slot past the pool", 10, Patched(aSystems, 44, 0x10000 | 1024), false },
		// The emitter's image follows its index, its empty particle list, the centre and colour.
		{ "an image id of 882", 10, Patched(aSystems, 48 + 4 + 4 + 8 + 16, 882), false },
		{ "an image id naming a sound", 10, Patched(aSystems, 48 + 4 + 4 + 8 + 16, Vorla::SOUND_BUTTONCLICK_ID), false },
		{ "particle effect type 106", 10, Patched(aSystems, aFirstEffectType, 106), false },
		{ "particle effect type -2", 10, Patched(aSystems, aFirstEffectType, 0xFFFFFFFE), false },
		{ "reanimation definition 144", 11, Patched(aReanims, 36, 144), false },
		{ "reanimation type 144", 11, Patched(aReanims, 40, 144), false },
		{ "reanimation type other than its definition", 11, Patched(aReanims, 40, 0), false },
		// The definition has 2 frames, saved as start 0, count 2, base pose -1 (the start).
		{ "frame run past the track's frames", 11, Patched(aReanims, aFrameStart, 1), false },
		{ "frame start -1", 11, Patched(aReanims, aFrameStart, 0xFFFFFFFF), false },
		{ "base pose frame 2", 11, Patched(aReanims, aFrameStart + 8, 2), false },
		{ "base pose on the last frame", 11, Patched(aReanims, aFrameStart + 8, 1), true },
		{ "trail definition 1", 12, Patched(aTrails, 36, 1), false },
		{ "trail without definition", 12, Patched(aTrails, 36, 0xFFFFFFFF), true },
		{ "attachment with 16 effects", 13, Patched(anAttachments, anEntryCount, 16), true },
		{ "attachment with 17 effects", 13, Patched(anAttachments, anEntryCount, 17), false },
		{ "attachment effect kind 5", 13, Patched(anAttachments, 36 + 4, 5), false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		EXPECT_EQ(LoadInto(WithSection(aFile, aCase.mChunk, aCase.mSection)), aCase.mLoads);
	}
}

TEST_F(SaveGamePoolsTest, TrailsAndAttachmentsComeBack)
{
	Day();
	Trail* aTrail = A().effectSystem->trailHolder->AllocTrail(5, TrailType::IceTrail);
	ASSERT_NE(aTrail, nullptr);
	aTrail->AddPoint(10, 20);
	aTrail->AddPoint(30, 40);
	aTrail->reserved = 6;
	// Zero means no attachment yet; AttachTrail makes one and stores its id here, and that id
	// still finds the attachment after the load.
	AttachmentID anId = 0;
	ASSERT_NE(AttachTrail(anId, aTrail, 3.0f, 4.0f), nullptr);
	const Bytes aFile = SaveBytes(*mBoard);
	ASSERT_EQ(RecordsAt(SectionIn(aFile, 12), 20)[0].second.size(), 222u);

	ASSERT_TRUE(LoadInto(aFile));
	Trail& aLoaded = A().effectSystem->trailHolder->trails.block[0];
	EXPECT_EQ(aLoaded.trailDef, &gTrailDefArray[0]);
	EXPECT_EQ(aLoaded.numPoints, 2);
	EXPECT_EQ(aLoaded.points[1].x, 30.0f);
	EXPECT_EQ(aLoaded.reserved, 6);
	Attachment* anAttachment = A().effectSystem->attachmentHolder->attachments.DataArrayTryToGet(anId);
	ASSERT_NE(anAttachment, nullptr);
	EXPECT_EQ(anAttachment->numEffects, 1);
	EXPECT_EQ(anAttachment->effects[0].effectKind, EffectType::Trail);
	EXPECT_EQ(anAttachment->effects[0].effectID, A().effectSystem->trailHolder->trails.DataArrayGetID(&aLoaded));

	// The earlier fixed layout: entry n at 48 n, the count at 768, dead at 772.
	Bytes anOld(776, 0);
	// Entry 1 starts at 48: the id, then kind 2 for a reanimation, then the matrix, whose first
	// value 0x3F800000 is 1.0 as a float. Byte 45 of the entry sets dontPropagateColor alone.
	// Entry 0 stays zero, yet the count is 2 because it covers the entries from the start.
	PutU32(anOld, 48, 0x10005);
	PutU32(anOld, 52, 2);
	PutU32(anOld, 48 + 8, 0x3F800000);
	anOld[48 + 45] = 1;
	PutU32(anOld, 768, 2);
	const Bytes aSection = SectionIn(aFile, 13);
	ASSERT_TRUE(LoadInto(WithSection(aFile, 13, Cat({ Bytes(aSection.begin(), aSection.begin() + 24),
		BlobOf({ { 1, anOld } }) }))));
	anAttachment = &A().effectSystem->attachmentHolder->attachments.block[0];
	EXPECT_EQ(anAttachment->numEffects, 2);
	EXPECT_EQ(anAttachment->effects[1].effectID, 0x10005u);
	EXPECT_EQ(anAttachment->effects[1].effectKind, EffectType::Reanim);
	EXPECT_EQ(anAttachment->effects[1].offset.m00, 1.0f);
	EXPECT_TRUE(anAttachment->effects[1].dontPropagateColor);
	EXPECT_FALSE(anAttachment->effects[1].dontDrawIfParentHidden);
}

// ---- The older raw format ----

TEST(SaveGameLegacyLayoutTest, TheEarlierImagesComeToTheirSizesAndTheDateTagToItsValue)
{
	EXPECT_EQ(SAVE_FILE_DATE, 0xAC9B80ACu);
	const LegacyLayoutSizes aSizes = GetLegacyLayoutSizes();
	EXPECT_EQ(aSizes.board, 22128u);
	EXPECT_EQ(aSizes.particleSystem, 72u);
	EXPECT_EQ(aSizes.emitter, 208u);
	EXPECT_EQ(aSizes.particle, 160u);
	EXPECT_EQ(aSizes.reanimation, 176u);
	EXPECT_EQ(aSizes.track, 112u);
	EXPECT_EQ(aSizes.trail, 248u);
	struct Place
	{
		uint32_t mTag;
		uint32_t mOffset;
		uint32_t mSize;
	};
	// The places leave gaps between fields: tag 1 is one byte at 0 and tag 2 starts at 4. Tag 104
	// is the single byte at 22120, and the board image ends at 22128. Tag 105, asked for at the
	// end, has no place.
	const Place kPlaces[] = { { 1, 0, 1 }, { 2, 4, 216 }, { 18, 1360, 20000 }, { 30, 21500, 4 }, { 90, 22072, 8 },
		{ 104, 22120, 1 } };
	for (const Place& aPlace : kPlaces)
	{
		SCOPED_TRACE(aPlace.mTag);
		uint32_t anOffset = 0;
		uint32_t aSize = 0;
		ASSERT_TRUE(LegacyBoardFieldPlace(aPlace.mTag, &anOffset, &aSize));
		EXPECT_EQ(anOffset, aPlace.mOffset);
		EXPECT_EQ(aSize, aPlace.mSize);
	}
	uint32_t anOffset = 0;
	uint32_t aSize = 0;
	EXPECT_FALSE(LegacyBoardFieldPlace(105, &anOffset, &aSize));
}

} // namespace
} // namespace TarvonTest
