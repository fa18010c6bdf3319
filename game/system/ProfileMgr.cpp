// The profile manager: the index file, handing out profiles with fresh use sequences, adding,
// renaming and deleting them, and keeping at most 200.
// NOTE: ids are never given twice. A damaged index keeps what it read, and a new profile skips
// any id whose profile file is still on disk, so a lost entry's files are never taken over.
#include "game/system/ProfileMgr.h"

#include "framework/Buffer.h"
#include "framework/Common.h"
#include "framework/VorlaAppBase.h"
#include "game/system/DataSync.h"
#include "game/system/UserFiles.h"

#include <algorithm>

namespace
{

std::string IndexPath()
{
	return Vorla::GetAppDataPath("userdata/users.dat");
}

} // namespace

ProfileMgr::ProfileMgr()
{
	Clear();
}

void ProfileMgr::Clear()
{
	profiles.clear();
	nextProfileId = 1;
	nextUseSeq = 1;
}

// ---- The index file ----

void ProfileMgr::SyncState(DataSync& theSync)
{
	int32_t aVersion = INDEX_VERSION;
	theSync.SyncUInt32(aVersion);
	theSync.version = aVersion;
	if (aVersion != INDEX_VERSION)
		return;
	if (theSync.IsReading())
	{
		ReadEntries(theSync);
		return;
	}
	uint16_t aCount = uint16_t(profiles.size());
	theSync.SyncUInt16(aCount);
	for (auto& [aKey, aProfile] : profiles)
		aProfile.SyncSummary(theSync);
}

void ProfileMgr::ReadEntries(DataSync& theSync)
{
	profiles.clear();
	uint32_t aLargestId = 0;
	uint32_t aLargestSeq = 0;
	auto aSetCounters = [&] {
		nextProfileId = aLargestId + 1;
		nextUseSeq = aLargestSeq + 1;
	};
	try
	{
		uint16_t aCount = 0;
		theSync.SyncUInt16(aCount);
		for (uint32_t i = 0; i < aCount; i++)
		{
			PlayerInfo anEntry;
			anEntry.SyncSummary(theSync);
			aLargestId = std::max(aLargestId, anEntry.profileId);
			aLargestSeq = std::max(aLargestSeq, anEntry.useSeq);
			// A name met again (in any letter case) replaces the earlier profile; the key
			// keeps the earlier spelling.
			auto anIt = profiles.find(anEntry.name);
			if (anIt != profiles.end())
				anIt->second = std::move(anEntry);
			else
			{
				std::string aKey = anEntry.name;
				profiles.emplace(std::move(aKey), std::move(anEntry));
			}
		}
	}
	catch (const DataReaderException&)
	{
		aSetCounters();
		throw;
	}
	aSetCounters();
}

// NOTE: a damaged index keeps the whole entries before the damage, with counters from them.
void ProfileMgr::Load()
{
	LoadUserDataFile(IndexPath(), INDEX_VERSION, [this](DataSync& theSync) { SyncState(theSync); });
}

bool ProfileMgr::Save()
{
	return SaveUserDataFile(IndexPath(), [this](DataSync& theSync) { SyncState(theSync); });
}

// ---- Handing out and adding ----

PlayerInfo* ProfileMgr::HandOut(PlayerInfo& theProfile)
{
	theProfile.LoadDetails();
	theProfile.useSeq = nextUseSeq++;
	return &theProfile;
}

PlayerInfo* ProfileMgr::GetProfile(const std::string& theName)
{
	auto anIt = profiles.find(theName);
	return anIt == profiles.end() ? nullptr : HandOut(anIt->second);
}

PlayerInfo* ProfileMgr::GetAnyProfile()
{
	return profiles.empty() ? nullptr : HandOut(profiles.begin()->second);
}

uint32_t ProfileMgr::TakeFreeProfileId()
{
	// Bounded: at most 200 ids are held, and the files in one folder are finite.
	for (;;)
	{
		const uint32_t anId = nextProfileId++;
		const bool aHeld = std::any_of(profiles.begin(), profiles.end(),
			[anId](const auto& theEntry) { return theEntry.second.profileId == anId; });
		if (aHeld)
			continue;
		PlayerInfo aProbe;
		aProbe.profileId = anId;
		if (Vorla::gVorlaAppBase != nullptr && Vorla::gVorlaAppBase->FileExists(aProbe.GetUserFileName()))
			continue;
		return anId;
	}
}

PlayerInfo* ProfileMgr::AddProfile(const std::string& theName)
{
	if (profiles.find(theName) != profiles.end())
		return nullptr;
	const uint32_t anId = TakeFreeProfileId();
	PlayerInfo& aProfile = profiles.emplace(theName, PlayerInfo()).first->second;
	aProfile.name = theName;
	aProfile.profileId = anId;
	aProfile.useSeq = nextUseSeq++;
	while (profiles.size() > MAX_PROFILES)
	{
		auto anOldest = FindOldest(&aProfile);
		if (anOldest == profiles.end())
			break;
		DeleteProfile(anOldest);
	}
	return &aProfile;
}

// ---- Renaming and deleting ----

bool ProfileMgr::RenameProfile(const std::string& theOldName, const std::string& theNewName)
{
	auto anOld = profiles.find(theOldName);
	if (anOld == profiles.end())
		return false;
	if (!StringLessNoCase()(theOldName, theNewName) && !StringLessNoCase()(theNewName, theOldName))
	{
		anOld->second.name = theNewName;
		return true;
	}
	if (profiles.find(theNewName) != profiles.end())
		return false;
	PlayerInfo aCopy = anOld->second;
	profiles.erase(anOld);
	aCopy.name = theNewName;
	profiles.emplace(theNewName, std::move(aCopy));
	return true;
}

bool ProfileMgr::DeleteProfile(const std::string& theName)
{
	auto anIt = profiles.find(theName);
	if (anIt == profiles.end())
		return false;
	DeleteProfile(anIt);
	return true;
}

void ProfileMgr::DeleteProfile(ProfileMap::iterator theProfile)
{
	theProfile->second.DeleteUserFiles();
	profiles.erase(theProfile);
}

ProfileMgr::ProfileMap::iterator ProfileMgr::FindOldest(const PlayerInfo* theSpared)
{
	auto anOldest = profiles.end();
	for (auto anIt = profiles.begin(); anIt != profiles.end(); ++anIt)
	{
		if (&anIt->second == theSpared)
			continue;
		if (anOldest == profiles.end() || anIt->second.useSeq < anOldest->second.useSeq)
			anOldest = anIt;
	}
	return anOldest;
}

void ProfileMgr::DeleteOldestProfile()
{
	auto anOldest = FindOldest(nullptr);
	if (anOldest != profiles.end())
		DeleteProfile(anOldest);
}
