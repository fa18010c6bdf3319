// The game application without a window: what construction sets, the answers the effect library
// gets through its hooks, the dialog centring, and how many game updates a frame step runs in
// slow motion, fast motion and with the board's speed-up.
#include "game/VoveApp.h"

#include "effects/TarvCommonHost.h"
#include "effects/TarvParticle.h"
#include "effects/TarvResourceManager.h"
#include "framework/Dialog.h"
#include "framework/SWTri.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace TarvonTest
{
namespace
{

class VoveAppTest : public TempDirTest
{
protected:
	VoveAppTest()
	{
		gSlowMo = false;
		gFastMo = false;
		gSlowMoCounter = 0;
	}
	~VoveAppTest() override
	{
		gSlowMo = false;
		gFastMo = false;
		gSlowMoCounter = 0;
	}

	// The game updates each of theSteps frame steps ran, read from the update counter.
	static std::vector<uint32_t> UpdatesPerStep(VoveApp& theApp, int theSteps)
	{
		std::vector<uint32_t> aCounts;
		for (int i = 0; i < theSteps; i++)
		{
			uint32_t aBefore = theApp.mUpdateCount;
			theApp.UpdateFrames();
			aCounts.push_back(theApp.mUpdateCount - aBefore);
		}
		return aCounts;
	}

	ManualClock mClock { 1000 };
	LogCapture mLogs;
};

TEST_F(VoveAppTest, ConstructionMakesOnlyTheProfileManagerAndFillsTheDrawTable)
{
	for (auto& anEntry : Vorla::gDrawTriFunc)
		anEntry = nullptr;
	VoveApp anApp;

	// Of its own pointers only the profile manager exists, and it holds no profile.
	ASSERT_NE(anApp.profileMgr, nullptr);
	EXPECT_TRUE(anApp.profileMgr->profiles.empty());
	const void* kOthers[] = { anApp.board, anApp.titleScreen, anApp.gameSelector, anApp.seedChooserScreen,
		anApp.awardScreen, anApp.creditScreen, anApp.challengeScreen, anApp.foley, anApp.poolEffect,
		anApp.zenGarden, anApp.effectSystem, anApp.reanimatorCache, anApp.playerInfo, anApp.music,
		anApp.keySequenceCheck, anApp.altGroanCheck };
	for (const void* aPointer : kOthers)
		EXPECT_EQ(aPointer, nullptr);

	EXPECT_NE(dynamic_cast<TarvResourceManager*>(anApp.mResourceManager), nullptr);
	int aFilled = 0;
	for (auto& anEntry : Vorla::gDrawTriFunc)
		aFilled += anEntry != nullptr;
	EXPECT_GT(aFilled, 0);
}

TEST_F(VoveAppTest, TheEffectLibrarysHooksAnswerForTheApplication)
{
	EXPECT_FALSE(VoveGetCloseRequest());
	EXPECT_FALSE(VoveHasUsedCheatKeys());
	{
		VoveApp anApp;
		EXPECT_FALSE(VoveGetCloseRequest());
		anApp.closeRequested = true;
		EXPECT_TRUE(VoveGetCloseRequest());

		// Without a player the cheat flag is never asked.
		EXPECT_FALSE(VoveHasUsedCheatKeys());
		PlayerInfo aPlayer;
		anApp.playerInfo = &aPlayer;
		EXPECT_FALSE(VoveHasUsedCheatKeys());
		aPlayer.hasUsedCheatKeys = 1;
		EXPECT_TRUE(VoveHasUsedCheatKeys());
		anApp.playerInfo = nullptr;
	}
	// The application gone, the hooks are gone with it.
	EXPECT_EQ(gVoveApp, nullptr);
	EXPECT_FALSE(VoveGetCloseRequest());
	EXPECT_EQ(VoveGetCurrentLevelName(), "Before App");
}

TEST_F(VoveAppTest, WithoutTheEffectSystemCreatorsGiveNullAndLookupsFindNothing)
{
	VoveApp anApp;
	ASSERT_EQ(anApp.effectSystem, nullptr);
	EXPECT_EQ(anApp.AddReanimation(0, 0, 0, ReanimationType::CrazyZuzo), nullptr);
	EXPECT_EQ(anApp.AddTarvParticle(0, 0, 0, static_cast<ParticleEffect>(0)), nullptr);
	EXPECT_EQ(anApp.ReanimationTryToGet(0x10000), nullptr);
	EXPECT_EQ(anApp.ReanimationGet(0x10000), nullptr);
	EXPECT_EQ(anApp.ParticleTryToGet(0x10000), nullptr);
	EXPECT_EQ(anApp.ParticleGet(0x10000), nullptr);
	// What a board's disposal does with Revid Zuzo.
	anApp.crazyZuzoReanimId = 0x10000;
	anApp.CrazyZuzoDie();
	EXPECT_EQ(anApp.crazyZuzoReanimId, 0);
	anApp.CrazyZuzoEnter();
	EXPECT_EQ(anApp.crazyZuzoPhase, ZUZO_PHASE_OFF);
}

TEST_F(VoveAppTest, CenterDialogPlacesTheDialogOnTheScreen)
{
	VoveApp anApp;
	Vorla::Dialog aDialog(nullptr, nullptr, 48, true, "", "", "", 0);
	anApp.CenterDialog(&aDialog, 400, 200);
	EXPECT_EQ(aDialog.mX, 200);
	EXPECT_EQ(aDialog.mY, 200);
	EXPECT_EQ(aDialog.mWidth, 400);
	EXPECT_EQ(aDialog.mHeight, 200);
}

TEST_F(VoveAppTest, PottedPlantsComeFromTheCurrentPlayer)
{
	VoveApp anApp;
	EXPECT_EQ(anApp.GetPottedPlantByIndex(0), nullptr);
	PlayerInfo aPlayer;
	anApp.playerInfo = &aPlayer;
	EXPECT_EQ(anApp.GetPottedPlantByIndex(3), &aPlayer.pottedPlants[3]);
	EXPECT_EQ(anApp.GetPottedPlantByIndex(-1), nullptr);
	EXPECT_EQ(anApp.GetPottedPlantByIndex(PlayerInfo::MAX_POTTED_PLANTS), nullptr);
	anApp.playerInfo = nullptr;
}

TEST_F(VoveAppTest, OneGameUpdatePerFrameStepByDefault)
{
	VoveApp anApp;
	EXPECT_EQ(UpdatesPerStep(anApp, 3), (std::vector<uint32_t> { 1, 1, 1 }));
	// The board's speed-up, once on, runs two.
	anApp.speedUp = true;
	EXPECT_EQ(UpdatesPerStep(anApp, 2), (std::vector<uint32_t> { 2, 2 }));
}

TEST_F(VoveAppTest, SlowMotionRunsEveryFourthFrameStep)
{
	VoveApp anApp;
	anApp.ToggleSlowMo();
	EXPECT_EQ(UpdatesPerStep(anApp, 8), (std::vector<uint32_t> { 0, 0, 0, 1, 0, 0, 0, 1 }));
	// Toggled again mid-count, the next toggle on starts the count afresh.
	UpdatesPerStep(anApp, 2);
	anApp.ToggleSlowMo();
	anApp.ToggleSlowMo();
	EXPECT_EQ(UpdatesPerStep(anApp, 4), (std::vector<uint32_t> { 0, 0, 0, 1 }));
}

TEST_F(VoveAppTest, FastMotionRunsTwentyUpdatesPerFrameStep)
{
	VoveApp anApp;
	anApp.ToggleFastMo();
	EXPECT_EQ(UpdatesPerStep(anApp, 2), (std::vector<uint32_t> { 20, 20 }));
}

TEST_F(VoveAppTest, SpeedUpRunsTheTruncatedFactor)
{
	struct Case
	{
		float mFactor;
		uint32_t mUpdates;
	};
	const Case kCases[] = { { 2.0f, 2 }, { 0.5f, 0 }, { 3.9f, 3 }, { -1.0f, 0 } };
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mFactor);
		VoveApp anApp;
		anApp.speedUp = true;
		anApp.speedUpFactor = aCase.mFactor;
		EXPECT_EQ(UpdatesPerStep(anApp, 1), std::vector<uint32_t> { aCase.mUpdates });
	}
}

TEST_F(VoveAppTest, EachTimeToggleClearsTheOther)
{
	VoveApp anApp;
	anApp.ToggleFastMo();
	anApp.ToggleSlowMo();
	EXPECT_TRUE(gSlowMo);
	EXPECT_FALSE(gFastMo);
	anApp.ToggleFastMo();
	EXPECT_TRUE(gFastMo);
	EXPECT_FALSE(gSlowMo);
	// Slow motion wins over the speed-up, fast motion too.
	anApp.speedUp = true;
	EXPECT_EQ(UpdatesPerStep(anApp, 1), std::vector<uint32_t> { 20 });
	anApp.ToggleFastMo();
	EXPECT_FALSE(gFastMo);
	EXPECT_EQ(UpdatesPerStep(anApp, 1), std::vector<uint32_t> { 2 });
}

} // namespace
} // namespace TarvonTest
