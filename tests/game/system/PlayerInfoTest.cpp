// Tests of the player profile and its file, through a framework application object with its
// per-user folder in a temporary folder: the layout in bytes, the round trip of every field,
// short and damaged files, the avatar fields' own recovery, the mini-game block, coins, new
// potted plants against the generator, a save that cannot be written, and an unreadable file
// kept aside before the profile is written over it.
#include "game/system/PlayerInfo.h"

#include "framework/Common.h"
#include "framework/MTRand.h"
#include "game/system/DataSync.h"
#include "game/system/UserFiles.h"
#include "tests/game/system/SaveGameTestKit.h"
#include "tests/support/AppTestKit.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using TarvonTest::Bytes;
using TarvonTest::PutU32;
using TarvonTest::FileBytes;
using TarvonTest::WriteFile;

// Sends profiles through SaveDetails and LoadDetails and compares the results as bytes or with the
// profile's own equality. Saved and Loaded are the two halves of that path: one writes a profile
// and returns its file, the other lays down given bytes as user 1's file and reads them back.
// FullProfile supplies the values, and WithoutAvatar the expected result when the tail of the file
// is damaged. Name, id and use sequence stay outside the file, so a test sets them itself before
// it compares.
constexpr size_t NEW_PROFILE_SIZE = 886;
// A plant takes 88 bytes: six 4-byte values, an 8-byte one, six more of 4 bytes and four of 8, so
// 24 + 8 + 24 + 32.
constexpr size_t PLANT_SIZE = 88;
constexpr size_t HEAD_SIZE = 72;
// The plant list starts 4 bytes on, at 820, and moves what follows by 88 bytes a plant. With n
// plants the achievements end at 860 + 88n, where the terms flag is; the head count is at 861 +
// 88n and the heads start at 865 + 88n.
constexpr size_t NUM_PLANTS_OFFSET = 816;

// A profile in which every field holds its own value, with three plants (padding set) and two
// heads.
PlayerInfo FullProfile()
{
	PlayerInfo aProfile;
	aProfile.name = "Ann";
	aProfile.profileId = 1;
	aProfile.useSeq = 5;
	// The number counts up from field to field, so two numeric fields that trade places in the
	// file no longer match. Level becomes 2, coins 3 and finishedAdventure 4, none of them a new
	// profile's value.
	int32_t aNext = 2;
	aProfile.level = aNext++;
	aProfile.coins = aNext++;
	aProfile.finishedAdventure = uint32_t(aNext++);
	for (uint32_t& aRecord : aProfile.challengeRecords)
		aRecord = uint32_t(aNext++);
	for (uint32_t& aPurchase : aProfile.purchases)
		aPurchase = uint32_t(aNext++);
	aProfile.playTimeActive = uint32_t(aNext++);
	aProfile.playTimeInactive = uint32_t(aNext++);
	for (int32_t* aField : { &aProfile.hasUsedCheatKeys, &aProfile.hasWokenStinky, &aProfile.declinedSlotOffers,
			 &aProfile.stinkyPosX, &aProfile.stinkyPosY, &aProfile.hasUnlockedMinigames,
			 &aProfile.hasUnlockedPuzzles, &aProfile.hasNewMinigame, &aProfile.hasNewVaseBreaker,
			 &aProfile.hasNewIRirira, &aProfile.hasNewSurvival, &aProfile.hasUnlockedSurvival,
			 &aProfile.showAdventureCompleteMessage, &aProfile.storeIntroPending, &aProfile.hasStartedStinky,
			 &aProfile.storeUnlocked, &aProfile.reservedStat })
		*aField = -aNext++;
	aProfile.lastStinkyChocolateTime = 0x80000000u + uint32_t(aNext++);
	aProfile.numPottedPlants = 3;
	for (int i = 0; i < 3; i++)
	{
		PottedPlant& aPlant = aProfile.pottedPlants[i];
		// The 8-byte times are shifted left by 33 or more bits, which leaves their low words zero;
		// a save that kept just 32 bits of them would bring back 0.
		aPlant = { aNext, aNext + 1, aNext + 2, aNext + 3, aNext + 4, uint32_t(aNext + 5), -int64_t(aNext + 6) << 33,
			aNext + 7, aNext + 8, aNext + 9, aNext + 10, aNext + 11, uint32_t(aNext + 12), int64_t(aNext + 13) << 34,
			int64_t(aNext + 14) << 35, int64_t(aNext + 15) << 36, int64_t(aNext + 16) << 37 };
		aNext += 17;
	}
	// Earned and shown get the same pattern, because loading sets the shown flags from the earned
	// ones and a difference would not survive the round trip.
	for (int i = 0; i < PlayerInfo::NUM_ACHIEVEMENTS; i++)
		aProfile.earnedAchievements[i] = aProfile.shownAchievements[i] = i % 3 == 0;
	aProfile.acceptedGhoulmaskTerms = true;
	for (int h = 0; h < 2; h++)
	{
		GhoulmaskRecord aHead;
		for (int f = 0; f < GhoulmaskRecord::NUM_FIELDS; f++)
			aHead.Field(f) = aNext++ * (f % 2 == 0 ? 1 : -1);
		aProfile.ghoulmaskHeads.push_back(aHead);
	}
	aProfile.numGhoulmaskHeads = 2;
	aProfile.hasCreatedGhoulmask = true;
	return aProfile;
}

// The profile with its avatar fields as a damaged avatar part leaves them.
PlayerInfo WithoutAvatar(PlayerInfo theProfile)
{
	theProfile.acceptedGhoulmaskTerms = false;
	theProfile.numGhoulmaskHeads = 0;
	theProfile.ghoulmaskHeads.clear();
	theProfile.hasCreatedGhoulmask = false;
	return theProfile;
}

// SDL's log drops the line end of a message.
const char* const RESET_TRACE = "Failed to player data, resetting it";

class PlayerInfoTest : public TarvonTest::AppTest
{
protected:
	void SetUp() override { App().Init(); }

	std::string UserFile(int theId) const
	{
		return Vorla::GetAppDataPath(Vorla::StrFormat("userdata/user%d.dat", theId));
	}

	// The bytes theProfile saves as its file.
	Bytes Saved(PlayerInfo& theProfile)
	{
		// SaveDetails can change the profile: it cuts the head list to 100 and sets the head
		// count. That is why the profile comes by reference and comparisons use it after the save.
		// The file name follows from the profile id, so the id must be set first.
		EXPECT_TRUE(theProfile.SaveDetails());
		return FileBytes(UserFile(int(theProfile.profileId)));
	}

	// A profile named Ann, id 1, use sequence 5, loaded from theBytes as its file.
	PlayerInfo Loaded(const Bytes& theBytes)
	{
		WriteFile(UserFile(1), theBytes);
		PlayerInfo aProfile;
		aProfile.name = "Ann";
		aProfile.profileId = 1;
		aProfile.useSeq = 5;
		// Level and coins start at 9, which is neither a default (1 and 0) nor a value from
		// FullProfile, so a reset that leaves them alone shows up as a difference.
		aProfile.level = 9;
		aProfile.coins = 9;
		aProfile.LoadDetails();
		return aProfile;
	}

	bool Traced() const { return mLogs.Contains(RESET_TRACE); }
};

} // namespace

TEST_F(PlayerInfoTest, NewProfileFileIs886Bytes)
{
	PlayerInfo aProfile;
	aProfile.profileId = 1;
	const Bytes aFile = Saved(aProfile);
	ASSERT_EQ(aFile.size(), NEW_PROFILE_SIZE);
	// Version 12 and level 1, both low byte first. From byte 8 on all is zero although the id is
	// 1, so the id is not part of the file.
	EXPECT_EQ(Bytes(aFile.begin(), aFile.begin() + 8), (Bytes { 0x0C, 0, 0, 0, 0x01, 0, 0, 0 }));
	EXPECT_EQ(std::count(aFile.begin() + 8, aFile.end(), 0), std::ptrdiff_t(NEW_PROFILE_SIZE - 8));
}

TEST_F(PlayerInfoTest, EveryFieldComesBack)
{
	PlayerInfo aProfile = FullProfile();
	const Bytes aFile = Saved(aProfile);
	EXPECT_EQ(aFile.size(), 1294u);
	// Spot checks of the layout: level, the first plant's padding, the head count.
	EXPECT_EQ(aFile[4], 2);
	EXPECT_EQ(aFile[NUM_PLANTS_OFFSET], 3);
	EXPECT_EQ(aFile[820 + 20], uint8_t(aProfile.pottedPlants[0].padding1));
	EXPECT_EQ(aFile[861 + 3 * PLANT_SIZE], 2);

	EXPECT_EQ(Loaded(aFile), aProfile);
	EXPECT_FALSE(Traced());
}

TEST_F(PlayerInfoTest, TwoHundredPlantsLoad)
{
	PlayerInfo aProfile;
	aProfile.profileId = 1;
	aProfile.name = "Ann";
	aProfile.useSeq = 5;
	aProfile.numPottedPlants = PlayerInfo::MAX_POTTED_PLANTS;
	for (int i = 0; i < PlayerInfo::MAX_POTTED_PLANTS; i++)
		aProfile.pottedPlants[i].seedType = i + 1;
	EXPECT_EQ(Loaded(Saved(aProfile)), aProfile);
	EXPECT_FALSE(Traced());
}

// The avatar part begins behind the achievements, at 860 + 264 = 1124 with three plants. A cut
// there or later costs the avatar fields alone, including heads already read whole, and leaves no
// trace; a cut before it resets the whole profile.
TEST_F(PlayerInfoTest, ShortAvatarPartClearsOnlyTheAvatarFields)
{
	PlayerInfo aProfile = FullProfile();
	const Bytes aFile = Saved(aProfile);
	const size_t aPlants = 3 * PLANT_SIZE;
	const struct
	{
		const char* mName;
		size_t mLength;
	} aCases[] = {
		{ "after the achievements", 860 + aPlants },
		{ "after the terms flag", 861 + aPlants },
		{ "inside the count", 863 + aPlants },
		{ "after the first head", 865 + aPlants + HEAD_SIZE },
		{ "inside the mini-game block", 865 + aPlants + 2 * HEAD_SIZE + 10 },
		{ "without the last byte", aFile.size() - 1 },
	};
	for (const auto& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		EXPECT_EQ(Loaded(Bytes(aFile.begin(), aFile.begin() + std::ptrdiff_t(aCase.mLength))), WithoutAvatar(aProfile));
	}
	EXPECT_FALSE(Traced());
}

TEST_F(PlayerInfoTest, TooManyHeadsAnnouncedClearsTheAvatarFields)
{
	PlayerInfo aProfile = FullProfile();
	Bytes aFile = Saved(aProfile);
	PutU32(aFile, 861 + 3 * PLANT_SIZE, 101);
	EXPECT_EQ(Loaded(aFile), WithoutAvatar(aProfile));
	EXPECT_FALSE(Traced());
}

// Saving trims the list in memory as well as in the file: of 120 heads the first 100 stay, items 0
// to 99, and the file takes 886 + 100 * 72 = 8086 bytes. The trimmed profile then equals what is
// loaded.
TEST_F(PlayerInfoTest, AtMostAHundredHeadsAreWritten)
{
	PlayerInfo aProfile;
	aProfile.name = "Ann";
	aProfile.profileId = 1;
	aProfile.useSeq = 5;
	for (int i = 0; i < 120; i++)
	{
		GhoulmaskRecord aHead;
		aHead.hairItem = i;
		aProfile.ghoulmaskHeads.push_back(aHead);
	}
	const Bytes aFile = Saved(aProfile);
	EXPECT_EQ(aFile.size(), NEW_PROFILE_SIZE + 100 * HEAD_SIZE);
	ASSERT_EQ(aProfile.ghoulmaskHeads.size(), 100u);
	EXPECT_EQ(aProfile.numGhoulmaskHeads, 100u);
	EXPECT_EQ(aProfile.ghoulmaskHeads.back().hairItem, 99);
	EXPECT_EQ(Loaded(aFile), aProfile);
}

TEST_F(PlayerInfoTest, OtherVersionsGiveDefaultsSilently)
{
	PlayerInfo aSource = FullProfile();
	const Bytes aFile = Saved(aSource);
	// The numbers on both sides of the accepted version 12. The file is otherwise whole, so
	// nothing but the version leads to the defaults.
	for (uint32_t aVersion : { 11u, 13u })
	{
		SCOPED_TRACE(aVersion);
		Bytes aChanged = aFile;
		PutU32(aChanged, 0, aVersion);
		const PlayerInfo aProfile = Loaded(aChanged);
		PlayerInfo aDefaults;
		aDefaults.name = "Ann";
		aDefaults.profileId = 1;
		aDefaults.useSeq = 5;
		EXPECT_EQ(aProfile, aDefaults);
		EXPECT_EQ(aProfile.level, 1);
		EXPECT_EQ(aProfile.coins, 0);
	}
	EXPECT_FALSE(Traced());
}

// Damage ahead of the avatar part resets the profile with a trace, whereas another version resets
// it without one. The cuts fall in the fixed fields, 12 bytes into the second plant (100 - 88) and
// 10 bytes into the achievements. The log is cleared for each case, or the first trace would
// satisfy the later checks.
TEST_F(PlayerInfoTest, DamagedFileIsTracedAndReset)
{
	PlayerInfo aSource = FullProfile();
	const Bytes aFile = Saved(aSource);
	Bytes aTooManyPlants = aFile;
	PutU32(aTooManyPlants, NUM_PLANTS_OFFSET, 201);
	Bytes aNegativePlants = aFile;
	PutU32(aNegativePlants, NUM_PLANTS_OFFSET, 0xFFFFFFFFu);
	const struct
	{
		const char* mName;
		Bytes mFile;
	} aCases[] = {
		{ "500 bytes", Bytes(aFile.begin(), aFile.begin() + 500) },
		{ "inside the plants", Bytes(aFile.begin(), aFile.begin() + 820 + 100) },
		{ "inside the achievements", Bytes(aFile.begin(), aFile.begin() + 830 + 3 * PLANT_SIZE) },
		{ "empty", Bytes() },
		{ "201 plants", aTooManyPlants },
		{ "-1 plants", aNegativePlants },
	};
	PlayerInfo aDefaults;
	aDefaults.name = "Ann";
	aDefaults.profileId = 1;
	aDefaults.useSeq = 5;
	for (const auto& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		mLogs.Clear();
		EXPECT_EQ(Loaded(aCase.mFile), aDefaults);
		EXPECT_TRUE(Traced());
	}
}

TEST_F(PlayerInfoTest, MissingFileKeepsTheProfile)
{
	PlayerInfo aProfile = FullProfile();
	// No file exists for id 4. A missing file leaves the profile as it is, unlike an empty one,
	// which counts as damaged and resets it.
	aProfile.profileId = 4;
	const PlayerInfo aBefore = aProfile;
	aProfile.LoadDetails();
	EXPECT_EQ(aProfile, aBefore);
}

TEST_F(PlayerInfoTest, WrittenPlantCountIsHeldToTheArray)
{
	PlayerInfo aProfile;
	aProfile.profileId = 1;
	aProfile.numPottedPlants = 250;
	EXPECT_EQ(Saved(aProfile).size(), NEW_PROFILE_SIZE + 200 * PLANT_SIZE);
	aProfile.numPottedPlants = -3;
	EXPECT_EQ(Saved(aProfile).size(), NEW_PROFILE_SIZE);
}

TEST_F(PlayerInfoTest, EarnedAchievementsComeBackShown)
{
	PlayerInfo aProfile;
	aProfile.profileId = 1;
	aProfile.earnedAchievements[3] = true;
	// Shown but not earned: the flag is dropped on load, because the shown flags are set from the
	// earned ones. Achievement 3 is the reverse case and comes back as both.
	aProfile.shownAchievements[5] = true;
	const PlayerInfo aLoaded = Loaded(Saved(aProfile));
	for (int i = 0; i < PlayerInfo::NUM_ACHIEVEMENTS; i++)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(aLoaded.earnedAchievements[i], i == 3);
		EXPECT_EQ(aLoaded.shownAchievements[i], i == 3);
	}
}

TEST_F(PlayerInfoTest, MiniGameBlockMirrorsRecordsAndIsIgnoredOnLoad)
{
	PlayerInfo aProfile;
	aProfile.name = "Ann";
	aProfile.profileId = 1;
	aProfile.useSeq = 5;
	aProfile.ChallengeRecord(GAME_MODE_WAR_AND_PEAS) = 7;  // mode 16
	aProfile.ChallengeRecord(GAME_MODE_FINAL_BOSS) = 1;  // mode 35
	aProfile.ChallengeRecord(GAME_MODE_ART_CHALLENGE_WALL_NUT) = 1;  // mode 36, past the block
	Bytes aFile = Saved(aProfile);
	// With no plants and no heads the block starts right behind the head count, at 861 + 4. Its 20
	// bytes stand for modes 16 to 35 in order and hold 1 where there is a record: a record of 7 is
	// stored as 1, and mode 36 has no byte.
	const size_t aBlock = 865;
	Bytes anExpected(20, 0);
	anExpected[0] = 1;
	anExpected[19] = 1;
	EXPECT_EQ(Bytes(aFile.begin() + aBlock, aFile.begin() + aBlock + 20), anExpected);

	for (size_t i = 0; i < 20; i++)
		aFile[aBlock + i] = uint8_t(0x5A + i);
	EXPECT_EQ(Loaded(aFile), aProfile);
}

TEST_F(PlayerInfoTest, SaveThatCannotBeWrittenKeepsTheOldFile)
{
	PlayerInfo aProfile = FullProfile();
	const Bytes anOld = { 'o', 'l', 'd' };
	WriteFile(UserFile(1), anOld);

	// Files may grow to 100 bytes only, so the write of the new file fails part way.
	std::signal(SIGXFSZ, SIG_IGN);
	rlimit anOldLimit {};
	ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &anOldLimit), 0);
	rlimit aSmall = anOldLimit;
	// The soft limit alone goes down, since an unprivileged process could not raise a lowered hard
	// limit again. The profile needs 1294 bytes and so breaks off at 100. SIGXFSZ is ignored
	// beforehand because its default action ends the process.
	aSmall.rlim_cur = 100;
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &aSmall), 0);
	const bool aSaved = aProfile.SaveDetails();
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &anOldLimit), 0);

	EXPECT_FALSE(aSaved);
	EXPECT_TRUE(mLogs.Contains("Couldn't write '" + UserFile(1) + "'"));
	EXPECT_EQ(FileBytes(UserFile(1)), anOld);
	// One entry means the old file alone: the broken-off write leaves no partial file beside it.
	EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Vorla::GetAppDataPath("userdata")), {}), 1);
}

// The failed writes of one start give one line, naming the first file and its folder.
TEST_F(PlayerInfoTest, FailedWritesAreTracedOnceAStart)
{
	// A plain file where the profiles' folder should be: no profile can be written.
	WriteFile(Vorla::GetAppDataPath("userdata"), { 'x' });
	const std::string aLine = "Couldn't write '" + UserFile(1) + "' in the folder '" +
		Vorla::GetAppDataPath("userdata") + "'; later failed writes of this start are not traced";
	auto aFailedLines = [this] {
		std::vector<std::string> aLines;
		for (const TarvonTest::LogEntry& anEntry : mLogs.Entries())
			if (anEntry.mMessage.find("Couldn't write") != std::string::npos)
				aLines.push_back(anEntry.mMessage);
		return aLines;
	};
	// Two rounds show that the limit of one line belongs to a start: ending the application and
	// initialising a new one allows one more. Within a round three writes fail, and the line names
	// the first file although user 2's fails as well.
	for (int aStart = 0; aStart < 2; aStart++)
	{
		SCOPED_TRACE(aStart);
		mLogs.Clear();
		PlayerInfo aFirst = FullProfile();
		PlayerInfo aSecond = FullProfile();
		aSecond.profileId = 2;
		EXPECT_FALSE(aFirst.SaveDetails());
		EXPECT_FALSE(aSecond.SaveDetails());
		EXPECT_FALSE(aFirst.SaveDetails());
		EXPECT_EQ(aFailedLines(), std::vector<std::string> { aLine });
		DestroyApp();
		App().Init();
	}
}

// A file the profile could not read stays as it is until the profile is written; then it is
// moved beside it to a copy of its own, the earlier copies kept, with a trace of the file, why
// and where it went.
TEST_F(PlayerInfoTest, AnUnreadableFileIsKeptAsItWasAtTheNextSave)
{
	PlayerInfo aSource = FullProfile();
	const Bytes aFile = Saved(aSource);
	Bytes aTooManyPlants = aFile;
	PutU32(aTooManyPlants, NUM_PLANTS_OFFSET, 201);
	Bytes aNewer = aFile;
	PutU32(aNewer, 0, 13);
	const struct
	{
		const char* mName;
		Bytes mFile;
		const char* mReason;
	} aCases[] = {
		{ "500 bytes", Bytes(aFile.begin(), aFile.begin() + 500), "short" },
		{ "empty", Bytes(), "short" },
		{ "201 plants", aTooManyPlants, "unreadable" },
		{ "version 13", aNewer, "version 13" },
	};
	unsigned aCopies = 0;
	for (const auto& aCase : aCases)
	{
		SCOPED_TRACE(aCase.mName);
		const std::string aCopy = KeptFileName(UserFile(1), ++aCopies);
		PlayerInfo aProfile = Loaded(aCase.mFile);
		EXPECT_EQ(FileBytes(UserFile(1)), aCase.mFile);
		mLogs.Clear();
		ASSERT_TRUE(aProfile.SaveDetails());
		EXPECT_EQ(FileBytes(aCopy), aCase.mFile);
		EXPECT_TRUE(mLogs.Contains("Kept '" + UserFile(1) + "', which could not be read (" + aCase.mReason +
			"), as '" + aCopy + "'"));
		EXPECT_EQ(FileBytes(UserFile(1)).size(), NEW_PROFILE_SIZE);
		// Written whole now, the file is not moved again.
		aProfile.LoadDetails();
		mLogs.Clear();
		ASSERT_TRUE(aProfile.SaveDetails());
		EXPECT_EQ(FileBytes(aCopy), aCase.mFile);
		EXPECT_FALSE(mLogs.Contains("which could not be read"));
	}

	// A file there that cannot be read at all, here one too large to read, goes aside the same
	// way; a folder in its place is no file of the player's and stays.
	constexpr uintmax_t kTooLarge = 0x10000000;
	std::filesystem::resize_file(UserFile(1), kTooLarge);
	PlayerInfo aProfile = FullProfile();
	// A file that cannot be read at all leaves the profile untouched, whereas a damaged one resets
	// it; both go aside at the save.
	aProfile.LoadDetails();
	EXPECT_EQ(aProfile, FullProfile());
	mLogs.Clear();
	ASSERT_TRUE(aProfile.SaveDetails());
	const std::string aCopy = KeptFileName(UserFile(1), ++aCopies);
	EXPECT_EQ(std::filesystem::file_size(aCopy), kTooLarge);
	EXPECT_TRUE(mLogs.Contains("Kept '" + UserFile(1) + "', which could not be read (unreadable), as '" + aCopy + "'"));
	for (unsigned i = 0; i < std::size(aCases); i++)
		EXPECT_EQ(FileBytes(KeptFileName(UserFile(1), i + 1)), aCases[i].mFile) << aCases[i].mName;

	// The fifth copy is removed so that its name is free; the last check can then show that the
	// folder was not moved there.
	std::filesystem::remove(aCopy);
	std::filesystem::remove(UserFile(1));
	std::filesystem::create_directories(UserFile(1) + "/inside");
	aProfile.LoadDetails();
	EXPECT_FALSE(aProfile.SaveDetails());
	EXPECT_TRUE(std::filesystem::is_directory(UserFile(1) + "/inside"));
	EXPECT_FALSE(std::filesystem::exists(aCopy));
}

TEST_F(PlayerInfoTest, AFileGoneOrMendedBeforeTheSaveIsNotKept)
{
	PlayerInfo aSource = FullProfile();
	const Bytes aFile = Saved(aSource);
	const Bytes aCut(aFile.begin(), aFile.begin() + 100);

	PlayerInfo aProfile = Loaded(aCut);
	std::filesystem::remove(UserFile(1));
	ASSERT_TRUE(aProfile.SaveDetails());

	aProfile = Loaded(aCut);
	WriteFile(UserFile(1), aFile);
	// The successful second load ends the state the first one left behind, so the save writes over
	// the file and makes no copy.
	aProfile.LoadDetails();
	ASSERT_TRUE(aProfile.SaveDetails());
	EXPECT_FALSE(std::filesystem::exists(UserFile(1) + ".bad"));
	EXPECT_FALSE(mLogs.Contains("which could not be read"));

	// A playback touches no file of its own.
	App().mPlayingDemo = true;
	EXPECT_FALSE(KeepUnreadableFile(UserFile(1), "short"));
	App().mPlayingDemo = false;
	EXPECT_EQ(FileBytes(UserFile(1)), aFile);
}

TEST_F(PlayerInfoTest, AddCoinsHoldsTheSumInRange)
{
	// The sum is held to 0 to 99999: 99990 + 20 = 100010 gives 99999, and 5 - 10 gives 0. 99999 +
	// INT32_MAX lies outside 32 bits, so the addition has to be carried out without overflow.
	const struct
	{
		int mCoins;
		int mDelta;
		int mResult;
	} aCases[] = { { 99990, 20, 99999 }, { 5, -10, 0 }, { 5, 10, 15 }, { 99999, INT32_MAX, 99999 },
		{ 0, INT32_MIN, 0 } };
	for (const auto& aCase : aCases)
	{
		SCOPED_TRACE(std::to_string(aCase.mCoins) + " + " + std::to_string(aCase.mDelta));
		PlayerInfo aProfile;
		aProfile.coins = aCase.mCoins;
		EXPECT_EQ(aProfile.AddCoins(aCase.mDelta), aCase.mResult);
		EXPECT_EQ(aProfile.coins, aCase.mResult);
	}
}

TEST_F(PlayerInfoTest, ResetKeepsOnlyNameAndNumbers)
{
	PlayerInfo aProfile = FullProfile();
	aProfile.Reset();
	PlayerInfo aDefaults;
	aDefaults.name = "Ann";
	aDefaults.profileId = 1;
	aDefaults.useSeq = 5;
	EXPECT_EQ(aProfile, aDefaults);

	aProfile.ChallengeRecord(GAME_MODE_WAR_AND_PEAS) = 3;
	aProfile.challengeRecords[99] = 4;
	aProfile.ResetChallengeRecord(16);
	aProfile.ResetChallengeRecord(0);
	aProfile.ResetChallengeRecord(101);
	EXPECT_EQ(aProfile.ChallengeRecord(GAME_MODE_WAR_AND_PEAS), 0u);
	EXPECT_EQ(aProfile.challengeRecords[99], 4u);
}

TEST_F(PlayerInfoTest, NewPottedPlantDrawsFacingThenFeedings)
{
	for (uint32_t aSeed : { 1u, 77u, 123456u })
	{
		SCOPED_TRACE(aSeed);
		Vorla::SRand(aSeed);
		// A second generator with the same seed foretells the numbers the shared one will give.
		Vorla::MTRand aMirror(aSeed);
		const uint32_t aFirst = aMirror.Next();
		const uint32_t aSecond = aMirror.Next();
		const uint32_t aThird = aMirror.Next();

		PottedPlant aPlant;
		aPlant.gridX = 4;
		aPlant.padding2 = 9;
		aPlant.InitializePottedPlant(33);
		PottedPlant anExpected;
		anExpected.seedType = 33;
		anExpected.facing = int32_t(aFirst % 2);
		anExpected.feedingsPerGrow = int32_t(3 + aSecond % 3);
		EXPECT_EQ(aPlant, anExpected);
		// The next shared number equals the third one foretold, so exactly two were drawn; a
		// further draw would shift all later random results.
		EXPECT_EQ(uint32_t(Vorla::Rand(0x7FFFFFFF)), aThird % 0x7FFFFFFF);
	}
}
