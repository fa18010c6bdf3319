// A player's files that the game cannot read, on the real game started on the stand-in set: a
// profile file or a profile index cut short, of random bytes, empty or of another version is
// reset as before, but before the game first writes over it the file is moved aside beside it
// with its bytes as they were, and one trace names the file, why it could not be read and where
// it went. Damage after damage, each start keeps its own copy beside the earlier ones. A profile
// file of the older, shorter kind still loads and is not moved.
#include "game/VoveApp.h"

#include "game/system/DataSync.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/system/UserFiles.h"
#include "game/widget/NewUserDialog.h"
#include "tests/game/StartedGameTestKit.h"
#include "tests/game/system/SaveGameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

// SDL's log drops the line end of a message.
const char* const kProfileResetTrace = "Failed to player data, resetting it";

struct DamagedForm
{
	const char* mName;
	Bytes mFile;
	// Why the game could not read it, as its trace says.
	std::string mReason;
};

Bytes WithVersion(Bytes theFile, uint32_t theVersion)
{
	PutU32(theFile, 0, theVersion);
	return theFile;
}

// The ways a whole file of theGood's kind comes to the game damaged.
std::vector<DamagedForm> DamagedFormsOf(const Bytes& theGood, uint32_t theVersion, size_t theCutTo)
{
	std::mt19937 aRandom(127);
	Bytes aNoise(theGood.size());
	for (uint8_t& aByte : aNoise)
		aByte = uint8_t(aRandom());
	EXPECT_NE(U32At(aNoise, 0), theVersion);
	return {
		{ "cut", Bytes(theGood.begin(), theGood.begin() + std::ptrdiff_t(theCutTo)), "short" },
		{ "random", aNoise, "version " + std::to_string(U32At(aNoise, 0)) },
		{ "empty", {}, "short" },
		{ "version 11", WithVersion(theGood, theVersion - 1), "version " + std::to_string(theVersion - 1) },
		{ "version 13", WithVersion(theGood, theVersion + 1), "version " + std::to_string(theVersion + 1) },
	};
}

class UnreadableProfileGLTest : public StartedGameTest<>
{
protected:
	std::string UserFile() const { return mSaveDir + "/userdata/user1.dat"; }
	std::string IndexFile() const { return mSaveDir + "/userdata/users.dat"; }

	// A fresh save folder holding Ann's profile at level 23 with 4,500 coins, and its index.
	void WriteAnnsProfile()
	{
		fs::remove_all(mSaveDir);
		WriteProfiles({ "Ann" }, [](PlayerInfo& thePlayer) {
			thePlayer.level = 23;
			thePlayer.coins = 450;
		});
	}

	// The trace of a file kept aside, naming it, the reason and its copy.
	static std::string KeptTrace(const std::string& thePath, const std::string& theReason)
	{
		return "Kept '" + thePath + "', which could not be read (" + theReason + "), as '" + KeptFileName(thePath) + "'";
	}

	// The first player's name given as the game asks for it when no profile is there.
	void CreateUser(const std::string& theName)
	{
		mApp->DoCreateUserDialog();
		auto* aDialog = dynamic_cast<NewUserDialog*>(mApp->GetDialog(VOVE_DIALOG_CREATE_USER));
		ASSERT_NE(aDialog, nullptr);
		aDialog->SetName(theName);
		mApp->FinishCreateUserDialog(true);
		ASSERT_NE(mApp->playerInfo, nullptr);
		EXPECT_EQ(mApp->playerInfo->name, theName);
	}

	// The number of traced lines that say thePath was kept as theCopy, whatever the reason.
	size_t KeptLines(const std::string& thePath, const std::string& theCopy) const
	{
		const std::string aStart = "Kept '" + thePath + "', which could not be read (";
		const std::string anEnd = "), as '" + theCopy + "'";
		return size_t(std::count_if(mLogs.Entries().begin(), mLogs.Entries().end(), [&](const LogEntry& theEntry) {
			return theEntry.mMessage.rfind(aStart, 0) == 0 &&
				theEntry.mMessage.find(anEnd, aStart.size()) != std::string::npos;
		}));
	}

	// Ann's profile as her file holds it now.
	PlayerInfo OnDisk() const { return ProfileInFile(UserFile()); }

	// The names the index holds now.
	std::vector<std::string> IndexedNames() const
	{
		ProfileMgr aManager;
		SyncFromFile(IndexFile(), [&](DataSync& theSync) { aManager.SyncState(theSync); });
		std::vector<std::string> aNames;
		for (const auto& [aKey, aProfile] : aManager.profiles)
			aNames.push_back(aProfile.name + " " + std::to_string(aProfile.profileId));
		return aNames;
	}
};

TEST_F(UnreadableProfileGLTest, ADamagedProfileIsResetAndKeptAsItWasWhenTheGameQuits)
{
	WriteAnnsProfile();
	const Bytes aGood = FileBytes(UserFile());
	ASSERT_EQ(aGood.size(), 886u);
	for (const DamagedForm& aForm : DamagedFormsOf(aGood, PlayerInfo::PROFILE_VERSION, 100))
	{
		SCOPED_TRACE(aForm.mName);
		WriteFile(UserFile(), aForm.mFile);
		fs::remove(KeptFileName(UserFile()));
		mLogs.Clear();
		InitApp();
		ASSERT_NE(mApp->playerInfo, nullptr);
		EXPECT_EQ(mApp->playerInfo->name, "Ann");
		EXPECT_EQ(mApp->playerInfo->level, 1);
		EXPECT_EQ(mApp->playerInfo->coins, 0);
		EXPECT_EQ(mLogs.Contains(kProfileResetTrace), aForm.mReason == "short");
		// Nothing is moved before the game writes the profile.
		EXPECT_EQ(FileBytes(UserFile()), aForm.mFile);
		EXPECT_FALSE(fs::exists(KeptFileName(UserFile())));

		mApp->Shutdown();
		mApp.reset();
		EXPECT_EQ(FileBytes(KeptFileName(UserFile())), aForm.mFile);
		EXPECT_TRUE(mLogs.Contains(KeptTrace(UserFile(), aForm.mReason)));
		const PlayerInfo aReset = OnDisk();
		EXPECT_EQ(aReset.level, 1);
		EXPECT_EQ(aReset.coins, 0);
		EXPECT_EQ(FileBytes(UserFile()).size(), 886u);
	}

	// The next start reads the profile it wrote and keeps nothing more; the copy is the last
	// damaged file's.
	mLogs.Clear();
	InitApp();
	mApp->Shutdown();
	mApp.reset();
	EXPECT_FALSE(mLogs.Contains(kProfileResetTrace));
	EXPECT_FALSE(mLogs.Contains("which could not be read"));
	EXPECT_EQ(FileBytes(KeptFileName(UserFile())), WithVersion(aGood, PlayerInfo::PROFILE_VERSION + 1));
}

TEST_F(UnreadableProfileGLTest, AProfileThatLoadsOrIsMissingIsNotKeptAside)
{
	// An older file that ends after the achievements loads whole but the avatar fields.
	WriteAnnsProfile();
	const Bytes aGood = FileBytes(UserFile());
	const Bytes anOlder(aGood.begin(), aGood.end() - 26);
	WriteFile(UserFile(), anOlder);
	InitApp();
	ASSERT_NE(mApp->playerInfo, nullptr);
	EXPECT_EQ(mApp->playerInfo->level, 23);
	mApp->Shutdown();
	mApp.reset();
	EXPECT_EQ(OnDisk().coins, 450);

	// A profile whose file is missing keeps its defaults and gets its first file.
	fs::remove(UserFile());
	InitApp();
	mApp->Shutdown();
	mApp.reset();
	EXPECT_EQ(OnDisk().level, 1);
	EXPECT_FALSE(mLogs.Contains("which could not be read"));
	EXPECT_FALSE(fs::exists(KeptFileName(UserFile())));
}

TEST_F(UnreadableProfileGLTest, ADamagedIndexIsKeptAsItWasWhenTheNextProfileIsMade)
{
	WriteAnnsProfile();
	const Bytes aGood = FileBytes(IndexFile());
	ASSERT_EQ(IndexedNames(), std::vector<std::string> { "Ann 1" });
	for (const DamagedForm& aForm : DamagedFormsOf(aGood, ProfileMgr::INDEX_VERSION, aGood.size() - 3))
	{
		SCOPED_TRACE(aForm.mName);
		WriteAnnsProfile();
		WriteFile(IndexFile(), aForm.mFile);
		mLogs.Clear();
		InitApp();
		EXPECT_EQ(mApp->playerInfo, nullptr);
		EXPECT_TRUE(mApp->profileMgr->profiles.empty());

		// The first player's name is given as the game asks for it.
		mApp->DoCreateUserDialog();
		auto* aDialog = dynamic_cast<NewUserDialog*>(mApp->GetDialog(VOVE_DIALOG_CREATE_USER));
		ASSERT_NE(aDialog, nullptr);
		aDialog->SetName("Bob");
		mApp->FinishCreateUserDialog(true);
		ASSERT_NE(mApp->playerInfo, nullptr);
		EXPECT_EQ(mApp->playerInfo->name, "Bob");
		mApp->Shutdown();
		mApp.reset();

		EXPECT_EQ(FileBytes(KeptFileName(IndexFile())), aForm.mFile);
		EXPECT_TRUE(mLogs.Contains(KeptTrace(IndexFile(), aForm.mReason)));
		// Ann's own file stays; the new index names Bob, who does not take Ann's id.
		EXPECT_EQ(OnDisk().level, 23);
		EXPECT_EQ(IndexedNames(), std::vector<std::string> { "Bob 2" });
	}
}

// Damage done to a file as it stands on disk then: the first to the file an earlier start left,
// each later one to the file the start before wrote in its place.
struct Damage
{
	const char* mName;
	std::function<Bytes(const Bytes&)> mApply;
};

const Damage kVersion13 { "version 13", [](const Bytes& theFile) { return WithVersion(theFile, 13); } };
const Damage kCut400 { "cut to 400 bytes", [](const Bytes& theFile) { return Bytes(theFile.begin(), theFile.begin() + 400); } };
const Damage kCutEnd { "cut by 3 bytes", [](const Bytes& theFile) { return Bytes(theFile.begin(), theFile.end() - 3); } };
const Damage kEmpty { "empty", [](const Bytes&) { return Bytes(); } };
const Damage kRandom { "random", [](const Bytes& theFile) {
	std::mt19937 aRandom(31);
	Bytes aNoise(theFile.size());
	for (uint8_t& aByte : aNoise)
		aByte = uint8_t(aRandom());
	return aNoise;
} };

TEST_F(UnreadableProfileGLTest, DamageAfterDamageEachStartKeepsItsOwnCopy)
{
	const struct
	{
		const char* mName;
		bool mIndex;
		std::vector<Damage> mDamages;
	} kRuns[] = {
		{ "profile twice", false, { kVersion13, kCut400 } },
		{ "profile three times", false, { kRandom, kCut400, kEmpty } },
		{ "index twice", true, { kCutEnd, kRandom } },
		{ "index three times", true, { kVersion13, kEmpty, kCutEnd } },
	};
	const char* const kNames[] = { "Bob", "Cy", "Di" };
	for (const auto& aRun : kRuns)
	{
		SCOPED_TRACE(aRun.mName);
		WriteAnnsProfile();
		const std::string aPath = aRun.mIndex ? IndexFile() : UserFile();
		std::vector<Bytes> aDamaged;
		mLogs.Clear();
		for (const Damage& aDamage : aRun.mDamages)
		{
			SCOPED_TRACE(aDamage.mName);
			aDamaged.push_back(aDamage.mApply(FileBytes(aPath)));
			WriteFile(aPath, aDamaged.back());
			InitApp();
			if (aRun.mIndex)
				CreateUser(kNames[aDamaged.size() - 1]);
			mApp->Shutdown();
			mApp.reset();
			const std::string aCopy = KeptFileName(aPath, unsigned(aDamaged.size()));
			EXPECT_EQ(FileBytes(aCopy), aDamaged.back());
			EXPECT_EQ(KeptLines(aPath, aCopy), 1u);
		}
		// Every copy still holds the file it was made from, and no start made more.
		for (size_t i = 0; i < aDamaged.size(); i++)
			EXPECT_EQ(FileBytes(KeptFileName(aPath, unsigned(i + 1))), aDamaged[i]) << "copy " << i + 1;
		EXPECT_FALSE(fs::exists(KeptFileName(aPath, unsigned(aDamaged.size() + 1))));
		if (aRun.mIndex)
		{
			EXPECT_EQ(OnDisk().level, 23) << "Ann's own file stays";
		}
	}
}

} // namespace
} // namespace TarvonTest
