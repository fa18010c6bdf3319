// The game application started for real on the stand-in data set: Init with its window,
// resources, players, title screen and effect system; the failures that end start-up; the main
// loop on the manual clock until a quit event; closes asked for from another thread; and the
// effect-pool and sound helpers over the real effect system.
#include "game/VoveApp.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvFoley.h"
#include "effects/TarvResourceManager.h"
#include "framework/Common.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/TitleScreen.h"
#include "tests/game/StartedGameTestKit.h"
#include "tests/support/ScopedEnv.h"
#include "tools/standin/StandIn.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace TarvonTest
{

namespace fs = std::filesystem;

// The application with counters on the hooks the tests watch.
class InitWatchingApp : public CommandLineVoveApp
{
public:
	int mShutdownHooks = 0;
	// Written as "CurUser" when the settings are read, before the current player is chosen.
	std::string mCurUser;
	// Pushes a quit event after this many game updates (0: never).
	uint32_t mQuitAfterUpdates = 0;

	void ShutdownHook() override
	{
		mShutdownHooks++;
		VoveApp::ShutdownHook();
	}

	void ReadFromRegistry() override
	{
		VoveApp::ReadFromRegistry();
		if (!mCurUser.empty())
			RegistryWriteString("CurUser", mCurUser);
	}

	void UpdateFrames() override
	{
		VoveApp::UpdateFrames();
		if (mQuitAfterUpdates != 0 && mUpdateCount == mQuitAfterUpdates)
		{
			SDL_Event aQuit = {};
			aQuit.type = SDL_QUIT;
			SDL_PushEvent(&aQuit);
		}
	}
};

class VoveAppInitGLTest : public StartedGameTest<InitWatchingApp>
{
protected:
	// The title screen draws its loader bar at once.
	VoveAppInitGLTest() { WriteLoaderBarReanims(); }

	// A settings-store string as the next start reads it.
	std::string StoredString(const std::string& theName)
	{
		InitWatchingApp& anApp = InitApp();
		std::string aValue;
		if (!anApp.RegistryReadString(theName, &aValue))
			aValue = "<none>";
		return aValue;
	}

	// Starts the game on SDL's disk audio driver with the sounds and their variations loaded,
	// runs the request, waits for the mixer to fall silent and closes the device, which flushes
	// the captured output; returns the captured samples.
	template <typename Request>
	std::vector<int16_t> CaptureSound(Request theRequest)
	{
		ScopedEnv aDriver("SDL_AUDIODRIVER", "disk");
		ScopedEnv aFile("SDL_DISKAUDIOFILE", mTemp.File("capture.raw"));
		// The driver would otherwise wait a buffer's length between writes.
		ScopedEnv aDelay("SDL_DISKAUDIODELAY", "1");
		{
			InitWatchingApp& anApp = InitApp();
			EXPECT_FALSE(anApp.mShutdown);
			EXPECT_TRUE(TarvLoadResources("LoadingSounds"));
			TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
			theRequest(anApp);
			// NOTE: waits for the real audio thread to play the tone out, bounded in time.
			const auto aDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
			while (Mix_Playing(-1) > 0 && std::chrono::steady_clock::now() < aDeadline)
				std::this_thread::yield();
			EXPECT_EQ(Mix_Playing(-1), 0);
			mApp.reset();
		}
		const std::string aBytes = mTemp.Read("capture.raw");
		std::vector<int16_t> aSamples(aBytes.size() / 2);
		std::memcpy(aSamples.data(), aBytes.data(), aSamples.size() * 2);
		return aSamples;
	}

	static size_t CountSounding(const std::vector<int16_t>& theSamples)
	{
		size_t aCount = 0;
		for (int16_t aSample : theSamples)
			aCount += aSample != 0 ? 1 : 0;
		return aCount;
	}
};

TEST_F(VoveAppInitGLTest, InitBuildsTheTitleScreenAndTheLongLivedParts)
{
	InitWatchingApp& anApp = InitApp();
	ASSERT_FALSE(anApp.mShutdown);

	EXPECT_TRUE(mLogs.Contains("session id: " + std::to_string(anApp.sessionId)));
	EXPECT_NE(anApp.sessionId, 0u);
	// The variables of the group "Init" are filled.
	EXPECT_NE(Vorla::IMAGE_BLANK, nullptr);
	EXPECT_NE(Vorla::IMAGE_DRAVIK_LOGO, nullptr);

	ASSERT_NE(anApp.titleScreen, nullptr);
	EXPECT_EQ(anApp.mWidgetManager->mFocusWidget, anApp.titleScreen);
	EXPECT_EQ(anApp.titleScreen->mX, 0);
	EXPECT_EQ(anApp.titleScreen->mY, 0);
	EXPECT_EQ(anApp.titleScreen->mWidth, 800);
	EXPECT_EQ(anApp.titleScreen->mHeight, 600);

	ASSERT_NE(anApp.effectSystem, nullptr);
	EXPECT_EQ(gEffectSystem, anApp.effectSystem);
	EXPECT_NE(anApp.keySequenceCheck, nullptr);
	EXPECT_NE(anApp.altGroanCheck, nullptr);

	ASSERT_EQ(gReanimatorDefCount, NUM_REANIMS);
	for (ReanimationType aType : { ReanimationType::LoadBar_sprout, ReanimationType::LoadBar_Ririrahead })
		EXPECT_NE(gReanimatorDefArray[static_cast<int>(aType)].tracks.mArrayData, nullptr) << static_cast<int>(aType);
	EXPECT_EQ(gReanimatorDefArray[static_cast<int>(ReanimationType::SodRoll)].tracks.mArrayData, nullptr);

	EXPECT_TRUE(fs::is_directory(fs::path(mSaveDir) / "userdata"));
	EXPECT_EQ(anApp.playerInfo, nullptr);
	EXPECT_TRUE(mUI.mBoxes.empty());
}

TEST_F(VoveAppInitGLTest, TheCurrentPlayerIsCurUserElseAnyProfile)
{
	struct Case
	{
		const char* mName;
		std::vector<std::string> mProfiles;
		std::string mCurUser;
		const char* mExpected;
	};
	const Case kCases[] = {
		{ "the named profile", { "Ann", "Bee" }, "Bee", "Bee" },
		{ "a name without a profile", { "Ann", "Bee" }, "Zed", "Ann" },
		{ "no name", { "Bee", "Ann" }, "", "Ann" },
		{ "no profiles", {}, "Bee", nullptr },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		std::error_code anError;
		fs::remove_all(mSaveDir, anError);
		WriteProfiles(aCase.mProfiles);
		InitWatchingApp& anApp = MakeApp();
		anApp.mCurUser = aCase.mCurUser;
		anApp.Init();
		if (aCase.mExpected == nullptr)
			EXPECT_EQ(anApp.playerInfo, nullptr);
		else
		{
			ASSERT_NE(anApp.playerInfo, nullptr);
			EXPECT_EQ(anApp.playerInfo->name, aCase.mExpected);
		}
		mApp.reset();
	}
}

TEST_F(VoveAppInitGLTest, WithoutAResourceListStartUpEnds)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	fs::remove(fs::path(mResDir) / "main.pak");
	EXPECT_EXIT(InitApp(), testing::ExitedWithCode(1),
		"Please place main.pak and the properties/ folder into:\n[^\n]*/res");
}

TEST_F(VoveAppInitGLTest, ABrokenOverrideListIsReportedAndStartUpGoesOn)
{
	mTemp.Write("res/resources/resources.xml", "<ResourceManifest><Resources id=\"Init\"><Image");
	InitWatchingApp& anApp = InitApp();
	ASSERT_EQ(mUI.mBoxes.size(), 1u);
	EXPECT_NE(mUI.mBoxes[0].mText.find("Please place main.pak"), std::string::npos);
	EXPECT_FALSE(anApp.mShutdown);
	EXPECT_NE(anApp.titleScreen, nullptr);
	EXPECT_NE(Vorla::IMAGE_BLANK, nullptr);
}

TEST_F(VoveAppInitGLTest, AnInitImageThatCannotLoadEndsStartUp)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	mTemp.Write("res/resources/resources.xml",
		"<ResourceManifest><Resources id=\"Init\"><Image id=\"IMAGE_BLANK\" path=\"images/NoSuchImage\" />"
		"</Resources></ResourceManifest>");
	EXPECT_EXIT(InitApp(), testing::ExitedWithCode(1), "NoSuchImage");
}

TEST_F(VoveAppInitGLTest, TheMainLoopRunsUntilAQuitEventAndWritesTheSettings)
{
	WriteProfiles({ "Ann" });
	InitWatchingApp& anApp = InitApp();
	ASSERT_NE(anApp.playerInfo, nullptr);
	anApp.mQuitAfterUpdates = 50;
	anApp.Start();
	EXPECT_TRUE(anApp.closeRequested);
	EXPECT_TRUE(anApp.mShutdown);
	EXPECT_EQ(anApp.mShutdownHooks, 1);
	EXPECT_GE(anApp.mUpdateCount, 50u);
	EXPECT_LE(anApp.mUpdateCount, 52u);
	anApp.Shutdown();
	EXPECT_EQ(anApp.mShutdownHooks, 1);
	mApp.reset();

	EXPECT_EQ(StoredString("CurUser"), "Ann");
	EXPECT_TRUE(fs::exists(fs::path(mSaveDir) / "userdata" / "user1.dat"));
}

TEST_F(VoveAppInitGLTest, WithoutAPlayerNoCurrentUserIsWritten)
{
	InitWatchingApp& anApp = InitApp();
	anApp.mQuitAfterUpdates = 5;
	anApp.Start();
	EXPECT_EQ(anApp.mShutdownHooks, 1);
	mApp.reset();
	EXPECT_EQ(StoredString("CurUser"), "<none>");
}

TEST_F(VoveAppInitGLTest, ACloseFromAnotherThreadOnlySetsFlags)
{
	InitWatchingApp& anApp = InitApp();
	std::thread aThread([&anApp] { anApp.CloseRequestAsync(); });
	aThread.join();
	EXPECT_TRUE(anApp.closeRequested);
	EXPECT_TRUE(anApp.mExitUpdateLoop);
	EXPECT_FALSE(anApp.mShutdown);
	EXPECT_EQ(anApp.mShutdownHooks, 0);

	bool anUpdated = true;
	EXPECT_FALSE(anApp.UpdateAppStep(&anUpdated));
	EXPECT_FALSE(anUpdated);
	EXPECT_TRUE(anApp.mShutdown);
	EXPECT_EQ(anApp.mShutdownHooks, 1);
	// The loading thread never ran, so its stop flag is raised for it.
	EXPECT_TRUE(anApp.mShutdownRequested);
}

TEST_F(VoveAppInitGLTest, AnAbortBeforeStartSkipsTheMainLoop)
{
	InitWatchingApp& anApp = InitApp();
	anApp.mShutdownRequested = true;
	anApp.Start();
	EXPECT_EQ(anApp.mUpdateCount, 0u);
	EXPECT_EQ(anApp.mShutdownHooks, 0);
	anApp.Shutdown();
	EXPECT_EQ(anApp.mShutdownHooks, 1);
}

TEST_F(VoveAppInitGLTest, ReanimationHelpersResolveOnlyLiveIds)
{
	InitWatchingApp& anApp = InitApp();
	ASSERT_NE(anApp.effectSystem, nullptr);
	EXPECT_EQ(anApp.ReanimationTryToGet(0), nullptr);

	Reanimation* aReanim = anApp.AddReanimation(10, 20, 0, ReanimationType::LoadBar_sprout);
	ASSERT_NE(aReanim, nullptr);
	uint32_t anId = anApp.ReanimationGetID(aReanim);
	EXPECT_EQ(anApp.ReanimationTryToGet(anId), aReanim);
	EXPECT_EQ(anApp.ReanimationGet(anId), aReanim);
	// A slot beyond the pool, as a damaged saved level could name.
	EXPECT_EQ(anApp.ReanimationGet(0xFFFF | (1u << 16)), nullptr);

	anApp.RemoveReanimation(anId);
	EXPECT_TRUE(aReanim->dead);
	anApp.effectSystem->ProcessDeleteQueue();
	EXPECT_EQ(anApp.ReanimationTryToGet(anId), nullptr);
	uint32_t aCount = anApp.effectSystem->reanimationHolder->reanimations.size;
	anApp.RemoveReanimation(anId);
	EXPECT_EQ(anApp.effectSystem->reanimationHolder->reanimations.size, aCount);

	// The 1025th reanimation finds the pool full.
	for (uint32_t i = aCount; i < 1024; i++)
		ASSERT_NE(anApp.AddReanimation(0, 0, 0, ReanimationType::LoadBar_sprout), nullptr) << i;
	EXPECT_EQ(anApp.AddReanimation(0, 0, 0, ReanimationType::LoadBar_sprout), nullptr);
	EXPECT_EQ(anApp.effectSystem->reanimationHolder->reanimations.size, 1024u);
}

TEST_F(VoveAppInitGLTest, InitMakesTheMusicSequencerAndTheUpdateRunsIt)
{
	InitWatchingApp& anApp = InitApp();
	ASSERT_NE(anApp.music, nullptr);
	EXPECT_EQ(anApp.music->app, &anApp);
	EXPECT_EQ(anApp.music->musicInterface, anApp.mMusicInterface);
	// A fade-out is the sequencer's own counter, stepped once per game update.
	anApp.music->fadeOutCounter = 5;
	anApp.music->fadeOutDuration = 10;
	anApp.UpdateFrames();
	anApp.UpdateFrames();
	EXPECT_EQ(anApp.music->fadeOutCounter, 3);
}

TEST_F(VoveAppInitGLTest, AFoleyRequestIsHeardOnTheAudioDevice)
{
	const std::vector<int16_t> aSamples = CaptureSound([](InitWatchingApp& theApp) { theApp.PlayFoley(FOLEY_SPLAT); });
	EXPECT_GT(CountSounding(aSamples), 1000u);
}

TEST_F(VoveAppInitGLTest, MutedGameSoundsStaySilent)
{
	const std::vector<int16_t> aSamples = CaptureSound([](InitWatchingApp& theApp) {
		theApp.muteGameSounds = true;
		theApp.PlayFoley(FOLEY_SPLAT);
		theApp.PlayFoleyPitch(FOLEY_SPLAT, 2.0f);
		theApp.PlaySample(Vorla::SOUND_SPLAT);
	});
	EXPECT_FALSE(aSamples.empty()) << "the device wrote its output";
	EXPECT_EQ(CountSounding(aSamples), 0u);
}

} // namespace TarvonTest
