// The saved level as the program uses it: the game started on the stand-in data set with its
// window, a first-level profile on disk, a level played for a while on the manual clock and saved
// by the board itself, then resumed through the application's new-game path with the continue
// dialog; and every damaged copy of that file turned into a new level, with the file kept aside
// as it was and the profile left as it was on disk and in memory. A damaged profile and saved
// level that cannot be moved aside stay byte for byte as they were through a start and a quit.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/VoveCommon.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/system/SaveGame.h"
#include "game/system/UserFiles.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/system/SaveGameTestKit.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/FilePermissions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

using ArgsApp = LevelApp;

class SaveGameProgramGLTest : public LevelGLTest
{
protected:
	// Every board field but the pause, which the continue dialog sets, and the frame statistics,
	// which a loaded level restarts.
	static std::vector<Bytes> SavedFieldsOf(Board& theBoard)
	{
		std::vector<Bytes> aFields;
		for (uint32_t aTag = 1; aTag <= SAVE_BOARD_FIELD_COUNT; aTag++)
		{
			if (aTag == 1 || aTag == 34 || aTag == 85 || aTag == 86 || aTag == 87)
				continue;
			Bytes aRecord;
			AppendBoardField(aRecord, aTag, &theBoard);
			aFields.push_back(aRecord);
		}
		return aFields;
	}
};

TEST_F(SaveGameProgramGLTest, ALevelInPlayIsResumedAndADamagedSaveStartsANewLevel)
{
	ArgsApp& anApp = StartApp();
	PlayerInfo* aPlayer = anApp.profileMgr->AddProfile("Ann");
	ASSERT_NE(aPlayer, nullptr);
	aPlayer->level = 1;
	anApp.playerInfo = aPlayer;
	ASSERT_TRUE(aPlayer->SaveDetails());
	const std::string aProfilePath = aPlayer->GetUserFileName();
	const Bytes aProfileFile = FileBytes(aProfilePath);
	ASSERT_FALSE(aProfileFile.empty());

	ASSERT_TRUE(FinishLoading(anApp));
	anApp.PreNewGame(GAME_MODE_ADVENTURE, false);
	ASSERT_NE(anApp.board, nullptr);
	anApp.StartPlaying();
	ASSERT_EQ(anApp.gameScene, APP_SCENE_PLAYING);
	RunUpdates(300);
	Board* aBoard = anApp.board;
	ASSERT_GT(aBoard->mainCounter, 100);
	ASSERT_TRUE(aBoard->TryToSaveGame());
	const std::string aSavedName = GetSavedGameName(GAME_MODE_ADVENTURE, int(aPlayer->profileId));
	EXPECT_EQ(aSavedName, Vorla::GetAppDataPath("userdata/game" + std::to_string(aPlayer->profileId) + "_0.v4"));
	const Bytes aFile = FileBytes(aSavedName);
	ASSERT_FALSE(aFile.empty());
	const std::vector<Bytes> aFields = SavedFieldsOf(*aBoard);
	const PlayerInfo aPlayerBefore = *aPlayer;

	// Leaving to the menu keeps the saved level; starting the mode again offers to continue it.
	anApp.boardOutcome = BOARD_OUTCOME_QUIT_TO_MENU;
	anApp.KillBoard();
	RunUpdates(2);
	anApp.PreNewGame(GAME_MODE_ADVENTURE, true);
	ASSERT_NE(anApp.board, nullptr);
	EXPECT_NE(anApp.GetDialog(VOVE_DIALOG_CONTINUE), nullptr);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_PLAYING);
	EXPECT_TRUE(anApp.board->paused);
	const std::vector<Bytes> aLoaded = SavedFieldsOf(*anApp.board);
	ASSERT_EQ(aLoaded.size(), aFields.size());
	for (size_t i = 0; i < aFields.size(); i++)
		EXPECT_EQ(aLoaded[i], aFields[i]) << "record " << U32At(aFields[i], 0);
	RunUpdates(2);

	// Each damaged file goes to a copy of its own, beside the earlier ones.
	std::vector<Bytes> aKept;
	for (const FileCase& aCase : DamagedAndUnusualCopies(aFile))
	{
		if (aCase.mLoads)
			continue;
		SCOPED_TRACE(aCase.mName);
		aKept.push_back(aCase.mFile);
		const std::string aCopy = KeptFileName(aSavedName, unsigned(aKept.size()));
		anApp.KillDialog(VOVE_DIALOG_CONTINUE);
		anApp.boardOutcome = BOARD_OUTCOME_QUIT_TO_MENU;
		anApp.KillBoard();
		RunUpdates(2);
		WriteFile(aSavedName, aCase.mFile);
		mLogs.Clear();
		anApp.PreNewGame(GAME_MODE_ADVENTURE, true);
		ASSERT_NE(anApp.board, nullptr);
		EXPECT_EQ(anApp.GetDialog(VOVE_DIALOG_CONTINUE), nullptr);
		EXPECT_EQ(anApp.gameScene, APP_SCENE_LEVEL_INTRO);
		// The new level starts without the file, whose bytes are kept beside it.
		EXPECT_FALSE(fs::exists(aSavedName));
		EXPECT_EQ(FileBytes(aCopy), aCase.mFile);
		EXPECT_TRUE(mLogs.Contains("Kept '" + aSavedName + "', which could not be read (" +
			UnreadableSavedLevelReason(aCase.mFile.data(), aCase.mFile.size()) + "), as '" + aCopy + "'"));
		RunUpdates(2);
		EXPECT_EQ(FileBytes(aProfilePath), aProfileFile);
		EXPECT_TRUE(*aPlayer == aPlayerBefore);
	}

	// A level of the older format that does not load is kept the same way, and so is a file of
	// this format in another version, which its trace names.
	const std::string aLegacyName = GetLegacySavedGameName(GAME_MODE_ADVENTURE, int(aPlayer->profileId));
	Bytes aNewer = aFile;
	PutU32(aNewer, 12, 2);
	const Bytes anOlder(aFile.begin() + 24, aFile.begin() + 400);
	anApp.KillBoard();
	RunUpdates(2);
	WriteFile(aSavedName, aNewer);
	WriteFile(aLegacyName, anOlder);
	mLogs.Clear();
	anApp.PreNewGame(GAME_MODE_ADVENTURE, true);
	ASSERT_NE(anApp.board, nullptr);
	EXPECT_EQ(anApp.gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_FALSE(fs::exists(aSavedName));
	EXPECT_FALSE(fs::exists(aLegacyName));
	aKept.push_back(aNewer);
	const std::string aNewerCopy = KeptFileName(aSavedName, unsigned(aKept.size()));
	EXPECT_EQ(FileBytes(aNewerCopy), aNewer);
	EXPECT_EQ(FileBytes(KeptFileName(aLegacyName)), anOlder);
	EXPECT_TRUE(mLogs.Contains("Kept '" + aSavedName + "', which could not be read (version 2), as '" +
		aNewerCopy + "'"));
	EXPECT_TRUE(mLogs.Contains("Kept '" + aLegacyName + "', which could not be read (unreadable), as '" +
		KeptFileName(aLegacyName) + "'"));
	anApp.KillBoard();
	RunUpdates(2);
	anApp.Shutdown();
	for (size_t i = 0; i < aKept.size(); i++)
		EXPECT_EQ(FileBytes(KeptFileName(aSavedName, unsigned(i + 1))), aKept[i]) << "copy " << i + 1;
}

TEST_F(SaveGameProgramGLTest, DamagedFilesThatCannotBeKeptAsideStayAsTheyWereThroughAStartAndAQuit)
{
	const std::string aFolder = mSaveDir + "/userdata";
	const std::string aProfilePath = aFolder + "/user1.dat";
	const struct
	{
		const char* mName;
		std::function<void(const std::string& theProfile, const std::string& theSaved)> mBlock;
	} kWays[] = {
		{ "a folder in the copy's place", [](const std::string& theProfile, const std::string& theSaved) {
			 fs::create_directories(KeptFileName(theProfile) + "/inside");
			 fs::create_directories(KeptFileName(theSaved) + "/inside");
		 } },
		{ "a read-only folder", [&](const std::string&, const std::string&) {
			 ASSERT_EQ(::chmod(aFolder.c_str(), 0555), 0);
		 } },
	};
	for (const auto& aWay : kWays)
	{
		SCOPED_TRACE(aWay.mName);
		fs::remove_all(mSaveDir);
		WriteProfiles({ "Ann" }, [](PlayerInfo& thePlayer) { thePlayer.level = 23; });
		Bytes aProfile = FileBytes(aProfilePath);
		PutU32(aProfile, 0, PlayerInfo::PROFILE_VERSION + 1);
		WriteFile(aProfilePath, aProfile);
		// Ann's id is 1 and the adventure's saved level is the one a start resumes.
		const std::string aSavedName = aFolder + "/game1_0.v4";
		const Bytes aSaved = Text("not a saved level at all");
		WriteFile(aSavedName, aSaved);
		aWay.mBlock(aProfilePath, aSavedName);
		mLogs.Clear();
		{
			FilePermissionsApply aPermissions;
			ArgsApp& anApp = StartApp();
			ASSERT_NE(anApp.playerInfo, nullptr);
			EXPECT_EQ(anApp.playerInfo->level, 1) << "the profile is reset in memory";
			ASSERT_EQ(GetSavedGameName(GAME_MODE_ADVENTURE, int(anApp.playerInfo->profileId)), aSavedName);
			ASSERT_TRUE(FinishLoading(anApp));
			anApp.PreNewGame(GAME_MODE_ADVENTURE, true);
			ASSERT_NE(anApp.board, nullptr);
			EXPECT_EQ(anApp.gameScene, APP_SCENE_LEVEL_INTRO);
			anApp.StartPlaying();
			RunUpdates(20);
			// The quit saves the level in play and the profile, neither over the files left alone.
			anApp.Shutdown();
			mApp.reset();
		}
		::chmod(aFolder.c_str(), 0755);
		EXPECT_EQ(FileBytes(aProfilePath), aProfile);
		EXPECT_EQ(FileBytes(aSavedName), aSaved);
		for (const std::string& aPath : { aProfilePath, aSavedName })
		{
			SCOPED_TRACE(aPath);
			const auto aLinesNaming = [&](const std::string& theStart) {
				return std::count_if(mLogs.Entries().begin(), mLogs.Entries().end(), [&](const LogEntry& theEntry) {
					return theEntry.mMessage.rfind(theStart + "'" + aPath + "'", 0) == 0;
				});
			};
			EXPECT_EQ(aLinesNaming("Couldn't keep "), 1);
			EXPECT_EQ(aLinesNaming("Couldn't write "), 0);
			EXPECT_EQ(aLinesNaming("Kept "), 0);
		}
	}
}

} // namespace
} // namespace TarvonTest
