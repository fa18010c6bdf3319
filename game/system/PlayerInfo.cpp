// The player profile's defaults, its file layout (one routine for reading and writing), and
// loading, saving and deleting its files through the application's demo-aware file calls.
// NOTE: a short file resets the profile, except in the avatar fields at its end, which are
// cleared on their own so that files written before those fields existed still load.
#include "game/system/PlayerInfo.h"

#include "effects/TarvCommon.h"
#include "effects/TarvDebug.h"
#include "framework/Buffer.h"
#include "framework/Common.h"
#include "framework/VorlaAppBase.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"
#include "game/system/DataSync.h"
#include "game/system/UserFiles.h"

#include <algorithm>

namespace
{

// The mini-game block mirrors the records of game modes 16 to 35.
constexpr int FIRST_MINIGAME_MODE = 16;
constexpr int NUM_MINIGAME_FLAGS = 20;

// DataSync has no signed 64-bit form, so the bits travel through an unsigned copy. When writing,
// the copy back leaves theValue as it was; when a read throws, theValue keeps its old value.
void SyncInt64Bits(DataSync& theSync, int64_t& theValue)
{
	uint64_t aBits = static_cast<uint64_t>(theValue);
	theSync.SyncUInt64(aBits);
	theValue = static_cast<int64_t>(aBits);
}

// The order of Field(i) is the order on disk, in both directions.
void SyncRecord(DataSync& theSync, GhoulmaskRecord& theRecord)
{
	for (int i = 0; i < GhoulmaskRecord::NUM_FIELDS; i++)
		theSync.SyncUInt32(theRecord.Field(i));
}

} // namespace

// ---- PottedPlant ----

void PottedPlant::InitializePottedPlant(int theSeedType)
{
	*this = PottedPlant();
	seedType = theSeedType;
	facing = RandRangeInt(0, 1);
	feedingsPerGrow = RandRangeInt(3, 5);
}

// The calls below are the disk layout, so their order and widths must stay. Twelve 4-byte fields
// and five 8-byte ones give 48 + 40 = 88 bytes, the value of SIZE.
void PottedPlant::Sync(DataSync& theSync)
{
	theSync.SyncUInt32(seedType);
	theSync.SyncUInt32(whichGarden);
	theSync.SyncUInt32(gridX);
	theSync.SyncUInt32(gridY);
	theSync.SyncUInt32(facing);
	theSync.SyncUInt32(padding1);
	SyncInt64Bits(theSync, lastWateredTime);
	theSync.SyncUInt32(drawVariation);
	theSync.SyncUInt32(plantAge);
	theSync.SyncUInt32(timesFed);
	theSync.SyncUInt32(feedingsPerGrow);
	theSync.SyncUInt32(plantNeed);
	theSync.SyncUInt32(padding2);
	SyncInt64Bits(theSync, lastNeedFulfilledTime);
	SyncInt64Bits(theSync, lastFertilizedTime);
	SyncInt64Bits(theSync, lastChocolateTime);
	SyncInt64Bits(theSync, reservedTime);
}

// ---- PlayerInfo ----

void PlayerInfo::Reset()
{
	// The three kept fields are put into a default profile, which then replaces the whole object,
	// so a newly added field is reset without being listed here.
	PlayerInfo aFresh;
	aFresh.name = std::move(name);
	aFresh.useSeq = useSeq;
	aFresh.profileId = profileId;
	*this = std::move(aFresh);
}

void PlayerInfo::SyncSummary(DataSync& theSync)
{
	theSync.SyncString(name);
	theSync.SyncUInt32(useSeq);
	theSync.SyncUInt32(profileId);
}

void PlayerInfo::SyncDetails(DataSync& theSync)
{
	// Reading starts from defaults, so whatever the file does not supply holds no leftovers. The
	// name and numbers survive because they come from the index entry, not from this file.
	if (theSync.IsReading())
		Reset();
	int32_t aVersion = PROFILE_VERSION;
	theSync.SyncUInt32(aVersion);
	theSync.version = aVersion;
	// Reached only when reading: a file of another version leaves the profile at its defaults and
	// throws nothing.
	if (aVersion != PROFILE_VERSION)
		return;

	theSync.SyncUInt32(level);
	theSync.SyncUInt32(coins);
	theSync.SyncUInt32(finishedAdventure);
	for (uint32_t& aRecord : challengeRecords)
		theSync.SyncUInt32(aRecord);
	for (uint32_t& aPurchase : purchases)
		theSync.SyncUInt32(aPurchase);
	theSync.SyncUInt32(playTimeActive);
	theSync.SyncUInt32(playTimeInactive);
	theSync.SyncUInt32(hasUsedCheatKeys);
	theSync.SyncUInt32(hasWokenStinky);
	theSync.SyncUInt32(declinedSlotOffers);
	theSync.SyncUInt32(lastStinkyChocolateTime);
	// The array order is the order on disk. numPottedPlants stays last, as its count must be known
	// before the plants that follow it.
	int32_t* aFlags[] = { &stinkyPosX, &stinkyPosY, &hasUnlockedMinigames, &hasUnlockedPuzzles,
		&hasNewMinigame, &hasNewVaseBreaker, &hasNewIRirira, &hasNewSurvival, &hasUnlockedSurvival,
		&showAdventureCompleteMessage, &storeIntroPending, &hasStartedStinky, &storeUnlocked,
		&reservedStat, &numPottedPlants };
	// Clamped in the live profile before it is written, so a saved count always passes the check
	// below: 250 would be stored as 200.
	if (!theSync.IsReading())
		numPottedPlants = std::clamp(numPottedPlants, 0, MAX_POTTED_PLANTS);
	for (int32_t* aFlag : aFlags)
		theSync.SyncUInt32(*aFlag);
	// NOTE: the file format has no bound of its own; a count the profile cannot hold makes
	// the file unreadable rather than overrunning the plants.
	if (numPottedPlants < 0 || numPottedPlants > MAX_POTTED_PLANTS)
		throw DataReaderException();
	// Only the plants in use are stored: 3 plants take 264 bytes. On loading, the slots behind
	// them keep the defaults from Reset.
	for (int i = 0; i < numPottedPlants; i++)
		pottedPlants[i].Sync(theSync);

	for (int i = 0; i < NUM_ACHIEVEMENTS; i++)
	{
		// A flag takes 16 bits on disk, and any nonzero value read counts as earned.
		uint16_t anEarned = earnedAchievements[i] ? 1 : 0;
		theSync.SyncUInt16(anEarned);
		if (theSync.IsReading())
			earnedAchievements[i] = shownAchievements[i] = anEarned != 0;
	}

	if (!theSync.IsReading())
	{
		SyncAvatar(theSync);
		return;
	}
	// A file that ends after the achievements makes the first read in SyncAvatar throw. The
	// exception stops here, so the caller sees a successful load.
	try
	{
		SyncAvatar(theSync);
	}
	catch (const DataReaderException&)
	{
		// The throw may come halfway, with the vector already sized and some heads filled, so all
		// four fields are cleared together.
		acceptedGhoulmaskTerms = false;
		numGhoulmaskHeads = 0;
		ghoulmaskHeads.clear();
		hasCreatedGhoulmask = false;
	}
}

// The fields after the achievements: avatar terms, heads, the mini-game block and the
// saved-head flag.
void PlayerInfo::SyncAvatar(DataSync& theSync)
{
	theSync.SyncBool(acceptedGhoulmaskTerms);
	if (theSync.IsReading())
	{
		// The count is checked in a local before the resize, so a damaged one neither allocates
		// memory nor reaches the profile.
		uint32_t aCount = 0;
		theSync.SyncUInt32(aCount);
		if (aCount > MAX_GHOULMASK_HEADS)
			throw DataReaderException();
		numGhoulmaskHeads = aCount;
		ghoulmaskHeads.resize(aCount);
	}
	else
	{
		// Heads beyond 100 are dropped from the live vector too, and the stored count is taken
		// from the vector, whatever numGhoulmaskHeads held.
		if (ghoulmaskHeads.size() > MAX_GHOULMASK_HEADS)
			ghoulmaskHeads.resize(MAX_GHOULMASK_HEADS);
		numGhoulmaskHeads = uint32_t(ghoulmaskHeads.size());
		theSync.SyncUInt32(numGhoulmaskHeads);
	}
	for (GhoulmaskRecord& aHead : ghoulmaskHeads)
		SyncRecord(theSync, aHead);

	// Derived data: a nonzero record of mode 16, at challengeRecords[15], makes byte 0 equal 1.
	// When reading, the bytes from the file land in this local array and are dropped; they are
	// read only to reach the flag behind them.
	uint8_t aMinigames[NUM_MINIGAME_FLAGS] = {};
	for (int i = 0; i < NUM_MINIGAME_FLAGS; i++)
		aMinigames[i] = ChallengeRecord(FIRST_MINIGAME_MODE + i) != 0 ? 1 : 0;
	theSync.SyncBytes(aMinigames, NUM_MINIGAME_FLAGS);

	theSync.SyncBool(hasCreatedGhoulmask);
}

std::string PlayerInfo::GetUserFileName() const
{
	return Vorla::GetAppDataPath(Vorla::StrFormat("userdata/user%d.dat", int(profileId)));
}

void PlayerInfo::LoadDetails()
{
	if (!LoadUserDataFile(GetUserFileName(), PROFILE_VERSION, [this](DataSync& theSync) { SyncDetails(theSync); }))
	{
		// The failed read may have left fields half filled, even a plant count out of range, so
		// they are reset once more.
		TarvTrace("Failed to player data, resetting it\n");
		Reset();
	}
}

bool PlayerInfo::SaveDetails()
{
	return SaveUserDataFile(GetUserFileName(), [this](DataSync& theSync) { SyncDetails(theSync); });
}

void PlayerInfo::DeleteUserFiles()
{
	if (Vorla::gVorlaAppBase == nullptr)
		return;
	Vorla::gVorlaAppBase->EraseFile(GetUserFileName());
	for (int aMode = 0; aMode < NUM_GAME_MODES; aMode++)
	{
		Vorla::gVorlaAppBase->EraseFile(GetSavedGameName(aMode, int(profileId)));
		Vorla::gVorlaAppBase->EraseFile(GetLegacySavedGameName(aMode, int(profileId)));
	}
}

int PlayerInfo::AddCoins(int theDelta)
{
	// The sum is formed in 64 bits, so no theDelta can overflow it: 99990 + 20 gives 99999, and 5
	// - 10 gives 0.
	coins = int32_t(std::clamp<int64_t>(int64_t(coins) + theDelta, 0, MAX_COINS));
	return coins;
}

void PlayerInfo::ResetChallengeRecord(int theMode)
{
	// Mode 0 would index element -1 and mode 101 the element past the end.
	if (theMode >= 1 && theMode <= NUM_CHALLENGE_RECORDS)
		ChallengeRecord(theMode) = 0;
}
