// The manager of every player profile: profiles keyed by name without regard to letter case,
// the id and use-sequence counters, the index file "userdata/users.dat", and the rule that at
// most 200 profiles exist, the least recently used one giving way.
#pragma once
#include "framework/ResourceManager.h"
#include "game/system/PlayerInfo.h"

#include <cstdint>
#include <map>
#include <string>

class DataSync;

// Byte-wise order with A to Z taken as lower case and bytes compared unsigned; names that
// differ only in letter case are one key. The resource manager's groups are keyed the same way.
using StringLessNoCase = Vorla::StringLessNoCase;

class ProfileMgr
{
public:
	using ProfileMap = std::map<std::string, PlayerInfo, StringLessNoCase>;

	static constexpr int32_t INDEX_VERSION = 14;
	static constexpr size_t MAX_PROFILES = 200;

	ProfileMap profiles;
	uint32_t nextProfileId = 1;
	uint32_t nextUseSeq = 1;

	ProfileMgr();
	virtual ~ProfileMgr() = default;

	// Reads the index. A missing file or another version changes nothing; a damaged one keeps
	// the entries read whole before the damage.
	void Load();
	// Writes the index in one piece. False, with the message logged and the old file whole,
	// when it cannot be written.
	bool Save();
	// The index's contents. A read that runs short keeps the whole entries before it, sets the
	// counters from them and throws DataReaderException.
	void SyncState(DataSync& theSync);
	// Forgets every profile without touching a file; both counters back to 1.
	void Clear();

	// The profile of that name with its file loaded and its use sequence stamped, or null.
	PlayerInfo* GetProfile(const std::string& theName);
	// The first profile in name order, loaded and stamped, or null without profiles.
	PlayerInfo* GetAnyProfile();
	// A new profile with the next id and use sequence, or null when the name exists. No file
	// is written for it yet.
	PlayerInfo* AddProfile(const std::string& theName);
	bool RenameProfile(const std::string& theOldName, const std::string& theNewName);
	// Deletes the profile and its files; false when there is no such name.
	bool DeleteProfile(const std::string& theName);
	void DeleteProfile(ProfileMap::iterator theProfile);
	// Deletes the least recently used profile and its files; nothing when empty.
	void DeleteOldestProfile();

private:
	// The smallest use sequence, the first in name order among equals; theSpared is never
	// chosen. end() when there is nothing to choose.
	ProfileMap::iterator FindOldest(const PlayerInfo* theSpared);
	PlayerInfo* HandOut(PlayerInfo& theProfile);
	// nextProfileId, moved past ids that a profile holds or whose profile file exists.
	uint32_t TakeFreeProfileId();
	void ReadEntries(DataSync& theSync);
};
