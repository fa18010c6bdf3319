// One player's profile: name and manager numbers, adventure progress and money, mode records,
// store purchases, play times, unlock and message flags, zen-garden plants, achievements and
// saved avatar heads; and its file "userdata/user<id>.dat", read and written by one routine.
#pragma once
#include "game/Ghoulmask.h"

#include <cstdint>
#include <string>
#include <vector>

class DataSync;

// A zen-garden plant, stored as 88 bytes in the profile file.
struct PottedPlant
{
	int32_t seedType = 0;
	// 0 main zen garden, 1 mushroom garden, 2 wheelbarrow, 3 aquarium.
	int32_t whichGarden = 0;
	int32_t gridX = 0;
	int32_t gridY = 0;
	// 1 = mirrored.
	int32_t facing = 0;
	// Zero for a new plant, otherwise kept as read.
	uint32_t padding1 = 0;
	int64_t lastWateredTime = 0;
	int32_t drawVariation = 0;
	// 0 sprout to 3 full grown.
	int32_t plantAge = 0;
	int32_t timesFed = 0;
	int32_t feedingsPerGrow = 0;
	// 0 none, 3 bug spray, 4 phonograph.
	int32_t plantNeed = 0;
	// Zero for a new plant, otherwise kept as read.
	uint32_t padding2 = 0;
	int64_t lastNeedFulfilledTime = 0;
	int64_t lastFertilizedTime = 0;
	int64_t lastChocolateTime = 0;
	int64_t reservedTime = 0;

	static constexpr uint32_t SIZE = 88;

	// A new plant of theSeedType (a SeedType value): everything zero, then facing 0 or 1 and
	// 3 to 5 feedings per stage, drawn in that order from the global generator.
	void InitializePottedPlant(int theSeedType);
	void Sync(DataSync& theSync);
	bool operator==(const PottedPlant&) const = default;
};

class PlayerInfo
{
public:
	static constexpr int PROFILE_VERSION = 12;
	static constexpr int NUM_CHALLENGE_RECORDS = 100;
	static constexpr int NUM_PURCHASES = 80;
	static constexpr int MAX_POTTED_PLANTS = 200;
	static constexpr int NUM_ACHIEVEMENTS = 20;
	static constexpr uint32_t MAX_GHOULMASK_HEADS = 100;
	static constexpr int MAX_COINS = 99999;

	std::string name;
	// Stamped by the manager on every hand-out; smaller = used longer ago.
	uint32_t useSeq = 0;
	// Names the profile file and the player's saved levels.
	uint32_t profileId = 0;
	int32_t level = 1;
	// In units of ten coins, 0 to 99999.
	int32_t coins = 0;
	uint32_t finishedAdventure = 0;
	// Record of game mode m at index m - 1.
	uint32_t challengeRecords[NUM_CHALLENGE_RECORDS] = {};
	// Per StoreItem: count, flag or time stamp.
	uint32_t purchases[NUM_PURCHASES] = {};
	uint32_t playTimeActive = 0;
	uint32_t playTimeInactive = 0;
	int32_t hasUsedCheatKeys = 0;
	int32_t hasWokenStinky = 0;
	int32_t declinedSlotOffers = 0;
	uint32_t lastStinkyChocolateTime = 0;
	int32_t stinkyPosX = 0;
	int32_t stinkyPosY = 0;
	int32_t hasUnlockedMinigames = 0;
	int32_t hasUnlockedPuzzles = 0;
	int32_t hasNewMinigame = 0;
	int32_t hasNewVaseBreaker = 0;
	int32_t hasNewIRirira = 0;
	int32_t hasNewSurvival = 0;
	int32_t hasUnlockedSurvival = 0;
	int32_t showAdventureCompleteMessage = 0;
	int32_t storeIntroPending = 0;
	int32_t hasStartedStinky = 0;
	int32_t storeUnlocked = 0;
	int32_t reservedStat = 0;
	// Entries of pottedPlants in use, 0 to 200.
	int32_t numPottedPlants = 0;
	PottedPlant pottedPlants[MAX_POTTED_PLANTS];
	bool earnedAchievements[NUM_ACHIEVEMENTS] = {};
	// Not stored: loading sets it to the earned flag.
	bool shownAchievements[NUM_ACHIEVEMENTS] = {};
	bool acceptedGhoulmaskTerms = false;
	// Kept equal to ghoulmaskHeads.size() when syncing; at most 100.
	uint32_t numGhoulmaskHeads = 0;
	std::vector<GhoulmaskRecord> ghoulmaskHeads;
	bool hasCreatedGhoulmask = false;

	PlayerInfo() = default;
	virtual ~PlayerInfo() = default;
	PlayerInfo(const PlayerInfo&) = default;
	PlayerInfo& operator=(const PlayerInfo&) = default;
	bool operator==(const PlayerInfo&) const = default;

	// Back to the defaults, keeping name, useSeq and profileId.
	void Reset();
	// The profile index entry: name, useSeq, profileId.
	void SyncSummary(DataSync& theSync);
	// The profile file's contents. A read that runs short throws DataReaderException, except
	// in the avatar fields, which are then cleared while the rest is kept.
	void SyncDetails(DataSync& theSync);
	// Reads the profile file when there is one; a damaged file resets the profile.
	void LoadDetails();
	// Writes the profile file in one piece. False, with the message logged and the old file
	// whole, when it cannot be written.
	bool SaveDetails();
	// The profile file, then every saved level of this profile, old and new format.
	void DeleteUserFiles();
	// Adds theDelta and holds the sum at 0 to 99999; returns the new amount.
	int AddCoins(int theDelta);
	// theMode is a GameMode value; modes outside 1 to 100 have no record.
	void ResetChallengeRecord(int theMode);
	// Where game mode theMode (a GameMode value, 1 to 100) keeps its record in challengeRecords.
	static constexpr int ChallengeRecordIndex(int theMode) { return theMode - 1; }
	// The record of game mode theMode (a GameMode value, 1 to 100).
	uint32_t& ChallengeRecord(int theMode) { return challengeRecords[ChallengeRecordIndex(theMode)]; }
	uint32_t ChallengeRecord(int theMode) const { return challengeRecords[ChallengeRecordIndex(theMode)]; }

	std::string GetUserFileName() const;

private:
	void SyncAvatar(DataSync& theSync);
};
