// Tests of the profile manager through a framework application object with its per-user folder
// in a temporary folder: the index file's counters, versions and damage, names without regard
// to case, handing out, the 200-profile rule with its file deletions, renaming, and the round
// trip the program makes through the files.
#include "game/system/ProfileMgr.h"

#include "framework/Common.h"
#include "game/VoveCommon.h"
#include "game/system/DataSync.h"
#include "tests/game/system/SaveGameTestKit.h"
#include "tests/support/AppTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TarvonTest::Bytes;
using TarvonTest::FileBytes;
using TarvonTest::WriteFile;

// Feeds hand-built index files to a profile manager and checks its map, its two counters and the
// files on disk afterwards. The index bytes are made here without the manager's own writer, so
// both its reading and its writing can be held against them. MakeUserFiles lays down a user's
// whole set of files, and CountExisting tells later how many of them a deletion or a rename left.
// Ids and use sequences start at 1 and are handed out by the manager in order of adding, which the
// expected numbers rely on.
struct Entry
{
	std::string mName;
	uint32_t mUseSeq;
	uint32_t mId;
};

void PutLE(Bytes& theBytes, uint32_t theValue, int theWidth)
{
	for (int i = 0; i < theWidth; i++)
		theBytes.push_back(uint8_t(theValue >> (8 * i)));
}

// An index file as the format lays it out.
Bytes IndexBytes(uint32_t theVersion, const std::vector<Entry>& theEntries)
{
	Bytes aBytes;
	// Numbers are stored low byte first. An entry takes 2 + name length + 4 + 4 bytes, 13 for Ann,
	// behind a head of 6.
	PutLE(aBytes, theVersion, 4);
	PutLE(aBytes, uint32_t(theEntries.size()), 2);
	for (const Entry& anEntry : theEntries)
	{
		PutLE(aBytes, uint32_t(anEntry.mName.size()), 2);
		aBytes.insert(aBytes.end(), anEntry.mName.begin(), anEntry.mName.end());
		PutLE(aBytes, anEntry.mUseSeq, 4);
		PutLE(aBytes, anEntry.mId, 4);
	}
	return aBytes;
}

// Key, name, id and use sequence of every entry in map order.
std::vector<std::string> Describe(const ProfileMgr& theMgr)
{
	std::vector<std::string> aLines;
	// The key can differ from the profile's name: after a duplicate, or a rename that changes
	// letter case alone, the map keeps the first spelling as its key.
	for (const auto& [aKey, aProfile] : theMgr.profiles)
		aLines.push_back(aKey + "/" + aProfile.name + " id " + std::to_string(aProfile.profileId) + " seq " +
			std::to_string(aProfile.useSeq));
	return aLines;
}

class ProfileMgrTest : public TarvonTest::AppTest
{
protected:
	void SetUp() override { App().Init(); }

	std::string IndexFile() const { return Vorla::GetAppDataPath("userdata/users.dat"); }
	std::string UserFile(int theId) const
	{
		return Vorla::GetAppDataPath(Vorla::StrFormat("userdata/user%d.dat", theId));
	}
	void WriteIndex(const Bytes& theBytes) { WriteFile(IndexFile(), theBytes); }

	// The profile file and the 146 saved levels of a profile id, all present.
	std::vector<std::string> MakeUserFiles(int theId)
	{
		std::vector<std::string> aFiles { UserFile(theId) };
		// 73 modes with two file names each make 146, and the profile file brings the list to 147.
		for (int aMode = 0; aMode <= 72; aMode++)
		{
			aFiles.push_back(GetSavedGameName(aMode, theId));
			aFiles.push_back(GetLegacySavedGameName(aMode, theId));
		}
		for (const std::string& aFile : aFiles)
			WriteFile(aFile, { 1 });
		return aFiles;
	}

	static int CountExisting(const std::vector<std::string>& theFiles)
	{
		int aCount = 0;
		for (const std::string& aFile : theFiles)
			aCount += std::filesystem::exists(aFile) ? 1 : 0;
		return aCount;
	}
};

} // namespace

// Each counter becomes one more than the largest value read, independently of the other: ids 3 and
// 7 give 8, sequences 10 and 2 give 11. A replaced duplicate still counts, so sequence 4 leads to
// 5. The profile added beforehand has to vanish, which the empty index shows with both counters
// back at 1.
TEST_F(ProfileMgrTest, IndexSetsTheCountersFromItsLargestValues)
{
	const struct
	{
		const char* mName;
		Bytes mIndex;
		uint32_t mNextId;
		uint32_t mNextSeq;
		size_t mProfiles;
	} aCases[] = {
		{ "ids 3 and 7", IndexBytes(14, { { "a", 10, 3 }, { "b", 2, 7 } }), 8, 11, 2 },
		{ "no entries", IndexBytes(14, {}), 1, 1, 0 },
		{ "unsigned comparison", IndexBytes(14, { { "a", 0x80000000u, 0x90000000u }, { "b", 1, 1 } }), 0x90000001u,
			0x80000001u, 2 },
		{ "duplicate name", IndexBytes(14, { { "Ann", 4, 2 }, { "ANN", 3, 9 } }), 10, 5, 1 },
	};
	for (const auto& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		ProfileMgr aMgr;
		aMgr.AddProfile("old");
		WriteIndex(aCase.mIndex);
		aMgr.Load();
		EXPECT_EQ(aMgr.nextProfileId, aCase.mNextId);
		EXPECT_EQ(aMgr.nextUseSeq, aCase.mNextSeq);
		EXPECT_EQ(aMgr.profiles.size(), aCase.mProfiles);
	}
}

TEST_F(ProfileMgrTest, LaterDuplicateReplacesTheProfileUnderTheEarlierSpelling)
{
	// The map takes both names as equal, so the second entry overwrites the value and the key
	// stays Ann.
	WriteIndex(IndexBytes(14, { { "Ann", 4, 2 }, { "ANN", 3, 9 } }));
	ProfileMgr aMgr;
	aMgr.Load();
	EXPECT_EQ(Describe(aMgr), (std::vector<std::string> { "Ann/ANN id 9 seq 3" }));
}

TEST_F(ProfileMgrTest, MissingIndexOrOtherVersionChangesNothing)
{
	ProfileMgr aMgr;
	aMgr.AddProfile("Kept");
	aMgr.Load();
	EXPECT_EQ(Describe(aMgr), (std::vector<std::string> { "Kept/Kept id 1 seq 1" }));
	// The neighbours of the accepted version 14. Such a file is ignored whole, whereas a cut file
	// of version 14 does replace the profiles.
	for (uint32_t aVersion : { 13u, 15u })
	{
		SCOPED_TRACE(aVersion);
		WriteIndex(IndexBytes(aVersion, { { "a", 10, 3 } }));
		aMgr.Load();
		EXPECT_EQ(Describe(aMgr), (std::vector<std::string> { "Kept/Kept id 1 seq 1" }));
		EXPECT_EQ(aMgr.nextProfileId, 2u);
		EXPECT_EQ(aMgr.nextUseSeq, 2u);
	}
}

TEST_F(ProfileMgrTest, CutIndexKeepsTheWholeEntriesAndSparesOrphanFiles)
{
	Bytes anIndex = IndexBytes(14, { { "Ann", 1, 1 }, { "Bob", 2, 2 }, { "Cy", 3, 3 } });
	// Cutting 5 bytes takes Cy's id and the last byte of its sequence, so the entry is dropped and
	// the counters come from the first two.
	anIndex.resize(anIndex.size() - 5);
	WriteIndex(anIndex);
	WriteFile(UserFile(3), { 0x0C, 0, 0, 0, 7, 0, 0, 0 });
	ProfileMgr aMgr;
	aMgr.Load();
	EXPECT_EQ(Describe(aMgr), (std::vector<std::string> { "Ann/Ann id 1 seq 1", "Bob/Bob id 2 seq 2" }));
	EXPECT_EQ(aMgr.nextProfileId, 3u);
	EXPECT_EQ(aMgr.nextUseSeq, 3u);

	PlayerInfo* aNew = aMgr.AddProfile("Dee");
	ASSERT_NE(aNew, nullptr);
	// The counter stands at 3, but user3.dat is still there, so the new profile moves on to 4.
	// Level 1 shows that the old file, which holds 7, was not read into it.
	EXPECT_EQ(aNew->profileId, 4u);
	EXPECT_EQ(aNew->level, 1);
	EXPECT_EQ(FileBytes(UserFile(3)).size(), 8u);
}

TEST_F(ProfileMgrTest, IndexCutInsideTheCountForgetsEverything)
{
	// The version is complete and accepted, and half of the count is missing.
	WriteIndex({ 14, 0, 0, 0, 1 });
	ProfileMgr aMgr;
	aMgr.AddProfile("old");
	aMgr.Load();
	EXPECT_TRUE(aMgr.profiles.empty());
	EXPECT_EQ(aMgr.nextProfileId, 1u);
	EXPECT_EQ(aMgr.nextUseSeq, 1u);
}

TEST_F(ProfileMgrTest, NamesIgnoreLetterCase)
{
	ProfileMgr aMgr;
	ASSERT_NE(aMgr.AddProfile("bob"), nullptr);
	ASSERT_NE(aMgr.AddProfile("Alice"), nullptr);
	const std::vector<std::string> aBefore = Describe(aMgr);
	EXPECT_EQ(aMgr.AddProfile("BOB"), nullptr);
	EXPECT_EQ(Describe(aMgr), aBefore);
	// The refused name uses up neither an id nor a sequence.
	EXPECT_EQ(aMgr.nextProfileId, 3u);
	EXPECT_EQ(aMgr.nextUseSeq, 3u);

	PlayerInfo* anAny = aMgr.GetAnyProfile();
	ASSERT_NE(anAny, nullptr);
	EXPECT_EQ(anAny->name, "Alice");
	// The returned pointer is the map's own profile, so changes made through it reach the
	// manager's data.
	EXPECT_EQ(aMgr.GetProfile("BoB"), &aMgr.profiles.at("bob"));
	EXPECT_EQ(aMgr.GetProfile("Carl"), nullptr);

	const StringLessNoCase aLess;
	EXPECT_TRUE(aLess("ab", "ABC"));
	EXPECT_FALSE(aLess("ABC", "ab"));
	// Bytes from 0x80 up sort as unsigned, after the letters. The underscore, 0x5F, lies between
	// the capital and the small letters, so the next two results hold when letters are folded to
	// lower case; folded to capitals, A would come before it.
	EXPECT_TRUE(aLess("Z", "\xE9"));
	EXPECT_TRUE(aLess("_", "a"));
	EXPECT_FALSE(aLess("A", "_"));
}

TEST_F(ProfileMgrTest, HandingOutLoadsTheFileAndStampsSuccessiveSequences)
{
	ProfileMgr aMgr;
	PlayerInfo* aProfile = aMgr.AddProfile("Ann");
	aProfile->level = 7;
	ASSERT_TRUE(aProfile->SaveDetails());
	// This unsaved 2 is lost when the profile is handed out, since the file is read over it.
	aProfile->level = 2;

	EXPECT_EQ(aMgr.GetProfile("ann"), aProfile);
	EXPECT_EQ(aProfile->useSeq, 2u);
	EXPECT_EQ(aProfile->level, 7);
	aMgr.GetProfile("Ann");
	EXPECT_EQ(aProfile->useSeq, 3u);
	EXPECT_EQ(aMgr.nextUseSeq, 4u);
	EXPECT_EQ(aMgr.GetAnyProfile(), aProfile);
	EXPECT_EQ(aProfile->useSeq, 4u);

	ProfileMgr anEmpty;
	EXPECT_EQ(anEmpty.GetAnyProfile(), nullptr);
}

TEST_F(ProfileMgrTest, TheTwoHundredFirstProfileDeletesTheOldestWithItsFiles)
{
	ProfileMgr aMgr;
	for (int i = 0; i < 200; i++)
		ASSERT_NE(aMgr.AddProfile(Vorla::StrFormat("p%03d", i)), nullptr);
	// Adding gave p000 sequence 1 and p001 sequence 2; handing out p000 raises it to 201.
	aMgr.GetProfile("p000");  // p001 is now the least recently used
	const std::vector<std::string> anOldFiles = MakeUserFiles(2);
	const std::vector<std::string> aNeighbour = MakeUserFiles(3);
	ASSERT_EQ(CountExisting(anOldFiles), 147);

	PlayerInfo* aNew = aMgr.AddProfile("new");
	ASSERT_NE(aNew, nullptr);
	EXPECT_EQ(aNew->name, "new");
	EXPECT_EQ(aNew->profileId, 201u);
	EXPECT_EQ(aMgr.profiles.size(), 200u);
	EXPECT_EQ(aMgr.profiles.count("p001"), 0u);
	EXPECT_EQ(&aMgr.profiles.at("new"), aNew);
	EXPECT_EQ(CountExisting(anOldFiles), 0);
	EXPECT_EQ(CountExisting(aNeighbour), 147);
}

TEST_F(ProfileMgrTest, WrappedSequenceNeverDeletesTheNewProfile)
{
	std::vector<Entry> anEntries;
	// p000 holds the largest sequence, so the next one wraps to 0. The new profile gets that 0,
	// the smallest of all, and has to be left out when the oldest is chosen; p001 with 1 goes
	// instead.
	for (uint32_t i = 0; i < 200; i++)
		anEntries.push_back({ Vorla::StrFormat("p%03u", i), i == 0 ? 0xFFFFFFFFu : i, i + 1 });
	WriteIndex(IndexBytes(14, anEntries));
	ProfileMgr aMgr;
	aMgr.Load();
	ASSERT_EQ(aMgr.nextUseSeq, 0u);

	PlayerInfo* aNew = aMgr.AddProfile("new");
	ASSERT_NE(aNew, nullptr);
	EXPECT_EQ(aNew->useSeq, 0u);
	EXPECT_EQ(&aMgr.profiles.at("new"), aNew);
	EXPECT_EQ(aMgr.profiles.size(), 200u);
	EXPECT_EQ(aMgr.profiles.count("p001"), 0u);
	EXPECT_EQ(aMgr.profiles.count("p000"), 1u);
}

TEST_F(ProfileMgrTest, DeletingRemovesTheEntryAndItsFiles)
{
	ProfileMgr aMgr;
	aMgr.AddProfile("Ann");
	aMgr.AddProfile("Bob");
	const std::vector<std::string> anAnnFiles = MakeUserFiles(1);
	const std::vector<std::string> aBobFiles = MakeUserFiles(2);
	EXPECT_FALSE(aMgr.DeleteProfile("Cy"));
	EXPECT_TRUE(aMgr.DeleteProfile("BOB"));
	EXPECT_EQ(Describe(aMgr), (std::vector<std::string> { "Ann/Ann id 1 seq 1" }));
	EXPECT_EQ(CountExisting(aBobFiles), 0);
	EXPECT_EQ(CountExisting(anAnnFiles), 147);

	aMgr.DeleteOldestProfile();
	EXPECT_TRUE(aMgr.profiles.empty());
	EXPECT_EQ(CountExisting(anAnnFiles), 0);
	// On an empty map the call does nothing.
	aMgr.DeleteOldestProfile();
	EXPECT_TRUE(aMgr.profiles.empty());
}

TEST_F(ProfileMgrTest, RenamingKeepsIdsAndFiles)
{
	ProfileMgr aMgr;
	aMgr.AddProfile("Ann");
	aMgr.AddProfile("Bob");
	const std::vector<std::string> anAnnFiles = MakeUserFiles(1);

	EXPECT_TRUE(aMgr.RenameProfile("ann", "ANN"));
	EXPECT_EQ(Describe(aMgr), (std::vector<std::string> { "Ann/ANN id 1 seq 1", "Bob/Bob id 2 seq 2" }));

	EXPECT_FALSE(aMgr.RenameProfile("Ann", "bOB"));
	EXPECT_FALSE(aMgr.RenameProfile("Cy", "Dee"));
	EXPECT_EQ(Describe(aMgr), (std::vector<std::string> { "Ann/ANN id 1 seq 1", "Bob/Bob id 2 seq 2" }));

	EXPECT_TRUE(aMgr.RenameProfile("ANN", "Zoe"));
	EXPECT_EQ(Describe(aMgr), (std::vector<std::string> { "Bob/Bob id 2 seq 2", "Zoe/Zoe id 1 seq 1" }));
	// Files are named by id, so a rename has no need to touch them.
	EXPECT_EQ(CountExisting(anAnnFiles), 147);
	EXPECT_EQ(aMgr.nextProfileId, 3u);
}

TEST_F(ProfileMgrTest, ProfilesSurviveTheRoundTripThroughTheFiles)
{
	{
		// This manager ends with its block, so what follows can come from the files alone.
		ProfileMgr aMgr;
		PlayerInfo* anAnn = aMgr.AddProfile("Ann");
		anAnn->level = 12;
		anAnn->AddCoins(345);
		anAnn->earnedAchievements[2] = true;
		PlayerInfo* aBob = aMgr.AddProfile("bob");
		aBob->ChallengeRecord(GAME_MODE_INVISIGHOUL) = 6;
		// numGhoulmaskHeads is not set here; the save takes the count from the list.
		aBob->ghoulmaskHeads.resize(1);
		ASSERT_TRUE(anAnn->SaveDetails());
		ASSERT_TRUE(aBob->SaveDetails());
		ASSERT_TRUE(aMgr.Save());
	}
	EXPECT_EQ(FileBytes(IndexFile()), IndexBytes(14, { { "Ann", 1, 1 }, { "bob", 2, 2 } }));

	ProfileMgr aMgr;
	aMgr.Load();
	EXPECT_EQ(Describe(aMgr), (std::vector<std::string> { "Ann/Ann id 1 seq 1", "bob/bob id 2 seq 2" }));
	PlayerInfo* anAnn = aMgr.GetProfile("ANN");
	ASSERT_NE(anAnn, nullptr);
	EXPECT_EQ(anAnn->level, 12);
	EXPECT_EQ(anAnn->coins, 345);
	EXPECT_TRUE(anAnn->shownAchievements[2]);
	PlayerInfo* aBob = aMgr.GetProfile("Bob");
	ASSERT_NE(aBob, nullptr);
	EXPECT_EQ(aBob->ChallengeRecord(GAME_MODE_INVISIGHOUL), 6u);
	EXPECT_EQ(aBob->ghoulmaskHeads.size(), 1u);
	EXPECT_EQ(aMgr.AddProfile("Cy")->profileId, 3u);

	std::vector<std::string> aNames;
	for (const auto& anEntry : std::filesystem::directory_iterator(Vorla::GetAppDataPath("userdata")))
		aNames.push_back(anEntry.path().filename().string());
	// The folder is walked in no fixed order, hence the sorting. Cy has no file because it was
	// added but not saved, and no temporary file is left.
	std::sort(aNames.begin(), aNames.end());
	EXPECT_EQ(aNames, (std::vector<std::string> { "user1.dat", "user2.dat", "users.dat" }));
}
