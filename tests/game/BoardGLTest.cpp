// The board as the program runs it: the game started on the stand-in data set with its window,
// a first-level profile, a new adventure level in play, the main loop on the manual clock with
// the speed-up on, the pause dialog, and the board's removal.
#include "game/VoveApp.h"

#include "effects/Reanimator.h"
#include "framework/Common.h"
#include "framework/Widget.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "tests/game/StartedGameTestKit.h"
#include "tools/standin/StandIn.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Counts the frame steps and the board updates each one ran.
class FrameCountingApp : public CommandLineVoveApp
{
public:
	std::vector<int> mBoardUpdatesPerStep;

	void UpdateFrames() override
	{
		const int aBefore = board != nullptr ? board->updateCount : 0;
		VoveApp::UpdateFrames();
		if (board != nullptr)
			mBoardUpdatesPerStep.push_back(board->updateCount - aBefore);
	}
};

// A widget of the tree that, in every game update, notes how many plants the board holds and
// then kills a new one; the board's delete queue must have freed the last one before the next
// update of the tree.
class DeleteQueueProbe : public Vorla::Widget
{
public:
	VoveApp* mApp = nullptr;
	std::vector<uint32_t> mPlantCounts;

	void Update() override
	{
		Vorla::Widget::Update();
		Board* aBoard = mApp->board;
		if (aBoard == nullptr)
			return;
		mPlantCounts.push_back(aBoard->plants.size);
		Plant* aPlant = aBoard->NewPlant(0, 0, PEASHOOTER, SEED_NONE);
		if (aPlant != nullptr)
			aPlant->Die();
	}
};

class BoardGLTest : public StartedGameTest<FrameCountingApp>
{
protected:
	BoardGLTest() { WriteLoaderBarReanims(); }
	~BoardGLTest() override
	{
		if (mApp != nullptr && mApp->mWidgetManager->HasWidget(&mProbe))
			mApp->mWidgetManager->RemoveWidget(&mProbe);
	}

	DeleteQueueProbe mProbe;
};

TEST_F(BoardGLTest, ALevelPlaysPausesResumesAndIsRemoved)
{
	FrameCountingApp& anApp = StartApp();
	PlayerInfo* aPlayer = anApp.profileMgr->AddProfile("Ann");
	ASSERT_NE(aPlayer, nullptr);
	aPlayer->level = 1;
	anApp.playerInfo = aPlayer;
	ASSERT_TRUE(FinishLoading(anApp));
	anApp.PreNewGame(GAME_MODE_ADVENTURE, false);
	ASSERT_NE(anApp.board, nullptr);
	Board* aBoard = anApp.board;
	EXPECT_TRUE(anApp.mWidgetManager->HasWidget(aBoard));
	anApp.StartPlaying();
	ASSERT_EQ(anApp.gameScene, APP_SCENE_PLAYING);

	// With the speed-up on, every frame step runs two whole game updates, each freeing the dead
	// objects before the widget tree (and the board in it) updates.
	mProbe.mApp = &anApp;
	anApp.mWidgetManager->AddWidget(&mProbe);
	anApp.speedUp = true;
	anApp.mBoardUpdatesPerStep.clear();
	RunUpdates(20);
	ASSERT_GE(anApp.mBoardUpdatesPerStep.size(), 5u);
	for (int aCount : anApp.mBoardUpdatesPerStep)
		EXPECT_EQ(aCount, 2);
	ASSERT_GE(mProbe.mPlantCounts.size(), 10u);
	for (uint32_t aCount : mProbe.mPlantCounts)
		EXPECT_EQ(aCount, 0u);
	anApp.mWidgetManager->RemoveWidget(&mProbe);
	const int aMainBefore = aBoard->mainCounter;
	EXPECT_GT(aMainBefore, 0);
	EXPECT_EQ(aBoard->mainCounter, aBoard->effectCounter);

	// The pause dialog stops the game clocks and the effects but not the board's update count.
	anApp.speedUp = false;
	ReanimatorEnsureDefinitionLoaded(ReanimationType::Ririra_paper, false);
	Reanimation* aReanim = anApp.AddReanimation(100, 100, 0, ReanimationType::Ririra_paper);
	ASSERT_NE(aReanim, nullptr);
	RunUpdates(2);
	anApp.DoPauseDialog();
	ASSERT_NE(anApp.GetDialog(VOVE_DIALOG_PAUSE), nullptr);
	EXPECT_TRUE(aBoard->paused);
	const int anEffects = aBoard->effectCounter;
	const int aMain = aBoard->mainCounter;
	const int anUpdates = aBoard->updateCount;
	const float anAnimTime = aReanim->animTime;
	RunUpdates(10);
	EXPECT_EQ(aBoard->effectCounter, anEffects);
	EXPECT_EQ(aBoard->mainCounter, aMain);
	EXPECT_EQ(aBoard->updateCount, anUpdates + 10);
	EXPECT_EQ(aReanim->animTime, anAnimTime);

	EXPECT_TRUE(anApp.KillDialog(VOVE_DIALOG_PAUSE));
	EXPECT_FALSE(aBoard->paused);
	RunUpdates(10);
	EXPECT_EQ(aBoard->effectCounter, anEffects + 10);
	EXPECT_EQ(aBoard->mainCounter, aMain + 10);
	EXPECT_NE(aReanim->animTime, anAnimTime);

	anApp.KillBoard();
	EXPECT_EQ(anApp.board, nullptr);
	RunUpdates(2);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
