// The loading thread's arithmetic without a window: how many preload units a player's progress
// is worth, and a preload cut short by a developer shortcut on the title screen.
#include "game/VoveApp.h"

#include "game/system/PlayerInfo.h"
#include "game/widget/TitleScreen.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

class VoveAppLoadingTest : public TempDirTest
{
protected:
	~VoveAppLoadingTest() override { mApp.playerInfo = nullptr; }

	ManualClock mClock { 1000 };
	LogCapture mLogs;
	VoveApp mApp;
	PlayerInfo mPlayer;
};

TEST_F(VoveAppLoadingTest, PreloadUnitsFollowThePlayersProgress)
{
	struct Case
	{
		const char* mName;
		int mLevel;
		uint32_t mFinished;
		// Store plants 40 to 40 + mBought - 1 bought.
		int mBought;
		int mUnits;
	};
	// 68 units a task: ten fixed tasks, one per plant kind owned and one per zombie kind met
	// (never the zamboni, digger, catapult, gargantuar and boss).
	const Case kCases[] = {
		{ "level 1", 1, 0, 0, 68 * (10 + 1 + 2) },
		{ "level 10", 10, 0, 0, 68 * (10 + 8 + 5) },
		{ "level 51", 51, 0, 0, 68 * (10 + 40 + 22) },
		{ "level 51, one store plant", 51, 0, 1, 68 * (10 + 41 + 22) },
		{ "level 51, every store plant", 51, 0, 9, 68 * (10 + 49 + 22) },
		{ "adventure finished", 3, 1, 0, 68 * (10 + 53 + 28) },
	};
	EXPECT_EQ(mApp.GetNumPreloadingTasks(), 680);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		mPlayer = PlayerInfo();
		mPlayer.level = aCase.mLevel;
		mPlayer.finishedAdventure = aCase.mFinished;
		for (int i = 0; i < aCase.mBought; i++)
			mPlayer.purchases[i] = 1;
		mApp.playerInfo = &mPlayer;
		EXPECT_EQ(mApp.GetNumPreloadingTasks(), aCase.mUnits);
	}
}

TEST_F(VoveAppLoadingTest, AShortcutKeyCancelsThePreloadAndSetsTheTotalToItsTarget)
{
	mApp.titleScreen = new TitleScreen(&mApp);
	mApp.titleScreen->shortcutKey = 'T';
	mApp.mCompletedLoadingThreadTasks = 1000;
	mApp.mNumLoadingThreadTasks = 20000;
	// Without a registry of animation definitions, any preload task would fail loudly.
	mApp.PreloadForUser();
	EXPECT_TRUE(mLogs.Contains("preload canceled"));
	EXPECT_EQ(mApp.mCompletedLoadingThreadTasks, 1000);
	EXPECT_EQ(mApp.mNumLoadingThreadTasks, 1000 + 680);
}

} // namespace
} // namespace TarvonTest
