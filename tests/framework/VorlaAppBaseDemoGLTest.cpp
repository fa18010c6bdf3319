// A whole run recorded and replayed for real: a product-layer application with its window and
// OpenGL context on SDL's offscreen driver, the settings store active, scripted input, a file
// read, a synchronised value and the loading thread; the replay must repeat what the widgets saw.
#include "framework/GLInterface.h"
#include "framework/MTRand.h"
#include "framework/RegEmu.h"
#include "framework/VorlaApp.h"
#include "framework/WidgetManager.h"
#include "tests/support/AppTestKit.h"
#include "tests/framework/DemoTestKit.h"
#include "tests/framework/platform/PlatformTestKit.h"
#include "tests/support/ButtonlessApp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace TarvonTest
{
namespace
{

// The game stand-in: its update runs a script keyed to the update count. Both runs run the same
// script, except that the recording pushes the real input and ends the run, while the replay
// pushes unrelated input that must change nothing and ends through the recorded close.
class RoundTripApp : public TarvonTest::ButtonlessApp<Vorla::VorlaApp>
{
public:
	bool mReplay = false;
	DemoLogWidget mWidget;
	std::vector<std::string> mEvents;
	std::string mReadBack;
	std::string mLoadingRead;
	std::string mPlayer;
	int mSynced = 0;
	int mFirstRands[3] = {};
	std::vector<std::string> mSoundLog;
	// The loading task ends only when the script lets it, so its end falls on a known update.
	std::atomic<bool> mLetLoadingEnd { false };

	RoundTripApp()
	{
		mWidth = 800;
		mHeight = 600;
		mProductVersion = "0.1";
		mAutoStartLoadingThread = false;
		mNoSoundNeeded = true;
		mSoundManager = new FakeSoundManager(&mSoundLog);
	}

	~RoundTripApp() override
	{
		mWidgetManager->RemoveWidget(&mWidget);
		delete mGLInterface;
		mGLInterface = nullptr;
	}


	void Init() override
	{
		DoParseCmdLine();
		VorlaApp::Init();
		ASSERT_NE(mGLInterface, nullptr);
		// The same starting state in both runs, whatever the window system reported.
		SDL_StopTextInput();
		SDL_PumpEvents();
		SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
		mHasFocus = true;
		RehupFocus();
		mWidgetManager->AddWidget(&mWidget);
		mWidget.Resize(0, 0, 800, 600);
		mWidgetManager->SetFocus(&mWidget);
		mWidget.mCalls.clear();
	}

	void UpdateFrames() override
	{
		VorlaApp::UpdateFrames();
		RunScript();
	}

	void LoadingThreadProc() override
	{
		while (!mLetLoadingEnd)
			std::this_thread::yield();
		// On the loading thread the file is read for real in both runs.
		Vorla::Buffer aBuffer;
		if (ReadBufferFromFile("notes.txt", &aBuffer))
			mLoadingRead.assign(aBuffer.mBytes.begin(), aBuffer.mBytes.end());
	}

	void LoadingThreadCompleted() override { Note("LoadingThreadCompleted"); }

	void ShutdownHook() override
	{
		Note(std::string("ShutdownHook") + (mDemoIsShortCmd ? " short " : " long ") + std::to_string(mDemoCmdNum));
	}

private:
	void Note(const std::string& theText) { mEvents.push_back(std::to_string(mUpdateCount) + " " + theText); }

	void PushText(const char* theText)
	{
		SDL_Event anEvent = {};
		anEvent.type = SDL_TEXTINPUT;
		std::snprintf(anEvent.text.text, sizeof(anEvent.text.text), "%s", theText);
		Push(anEvent);
	}

	void PushWheel(int theAmount)
	{
		SDL_Event anEvent = {};
		anEvent.type = SDL_MOUSEWHEEL;
		anEvent.wheel.y = theAmount;
		Push(anEvent);
	}

	void PushRecordedInput()
	{
		switch (mUpdateCount)
		{
		case 2:
			Push(MouseMotionEvent(400, 300));
			break;
		case 3:
			Push(MouseMotionEvent(410, 290));
			Push(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 410, 290));
			Push(MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 410, 290));
			break;
		case 5:
			Push(KeyEvent(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT));
			Push(KeyEvent(SDL_KEYUP, SDLK_a, KMOD_LSHIFT));
			break;
		case 6:
			PushWheel(200);
			PushText("h\xC3\xA9");
			break;
		case 7:
			// Left of the screen, on the letterbox bar.
			Push(MouseMotionEvent(-5, 100));
			break;
		case 8:
			Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
			break;
		case 9:
			Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
			break;
		default:
			break;
		}
	}

	void PushUnrelatedInput()
	{
		switch (mUpdateCount)
		{
		case 2:
			Push(MouseMotionEvent(20, 20));
			Push(KeyEvent(SDL_KEYDOWN, SDLK_z));
			break;
		case 4:
			Push(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 50, 50));
			PushWheel(-1);
			break;
		case 12:
			PushText("zz");
			Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
			Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
			break;
		default:
			break;
		}
	}

	void RunScript()
	{
		if (mReplay)
			PushUnrelatedInput();
		else
			PushRecordedInput();
		switch (mUpdateCount)
		{
		case 1:
			for (int& aRand : mFirstRands)
				aRand = Vorla::Rand();
			break;
		case 49:
		{
			Vorla::Buffer aBuffer;
			if (ReadBufferFromFile("notes.txt", &aBuffer))
				mReadBack.assign(aBuffer.mBytes.begin(), aBuffer.mBytes.end());
			RegistryReadString("Player", &mPlayer);
			mSynced = mReplay ? 7 : 42;
			DemoSyncInt(&mSynced);
			break;
		}
		case 50:
			StartLoadingThread();
			break;
		case 51:
			// The thread's short task is over before the next update.
			mLetLoadingEnd = true;
			while (!mLoadingThreadCompleted)
				std::this_thread::yield();
			break;
		case 60:
			if (!mReplay)
				Shutdown();
			break;
		default:
			break;
		}
		// A replay that never ends is a failure, not a hang.
		if (mUpdateCount >= 500)
			Shutdown();
	}
};

class DemoRoundTripGLTest : public AppTest
{
protected:
	DemoRoundTripGLTest() : mOldDir(std::filesystem::current_path())
	{
		SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
		std::filesystem::create_directories(mTemp.Path() / "run");
		std::filesystem::current_path(mTemp.Path() / "run");
		mTemp.Write("run/properties/partner.xml",
			"<Properties>\n<String id=\"RegistryKey\">DemoTest</String>\n</Properties>\n");
		mTemp.Write("run/notes.txt", "first notes");
		std::filesystem::create_directories(mTemp.Path() / "save");
	}
	~DemoRoundTripGLTest() override { std::filesystem::current_path(mOldDir); }

	std::string StoreFile() const { return mTemp.File("save/registry.regemu"); }

	// Sets one integer of the application's key in the store file.
	void StoreInteger(const std::string& theName, int theValue)
	{
		regemu::SetRegFile(StoreFile());
		const uint32_t aWord = static_cast<uint32_t>(theValue);
		const uint8_t aBytes[4] = { uint8_t(aWord), uint8_t(aWord >> 8), uint8_t(aWord >> 16), uint8_t(aWord >> 24) };
		regemu::RegistryWrite("SOFTWARE/DemoTest", theName, 4, aBytes, 4);
	}

	// The run of the entry point: Init, Start, Shutdown, then the object is destroyed.
	void Run(RoundTripApp& theApp, ArgList& theArgs)
	{
		theApp.mResourceDir = mTemp.File("run") + "/";
		theApp.SetArgs(theArgs.Count(), theArgs.Data());
		theApp.Init();
		theApp.Start();
		theApp.Shutdown();
	}

	std::filesystem::path mOldDir;
};

struct RunResult
{
	std::vector<std::string> mWidgetCalls;
	std::vector<std::string> mEvents;
	uint32_t mSeed = 0;
	std::vector<int> mRands;
	uint32_t mUpdateCount = 0;
	std::string mReadBack;
	std::string mLoadingRead;
	std::string mPlayer;
	int mSynced = 0;
	double mMusicVolume = 0;
	int mDifficulty = 0;
};

RunResult ResultOf(const RoundTripApp& theApp)
{
	RunResult aResult;
	aResult.mWidgetCalls = theApp.mWidget.mCalls;
	aResult.mEvents = theApp.mEvents;
	aResult.mSeed = theApp.mRandSeed;
	aResult.mRands.assign(std::begin(theApp.mFirstRands), std::end(theApp.mFirstRands));
	aResult.mUpdateCount = theApp.mUpdateCount;
	aResult.mReadBack = theApp.mReadBack;
	aResult.mLoadingRead = theApp.mLoadingRead;
	aResult.mPlayer = theApp.mPlayer;
	aResult.mSynced = theApp.mSynced;
	aResult.mMusicVolume = theApp.mMusicVolume;
	aResult.mDifficulty = theApp.mDifficulty;
	return aResult;
}

TEST_F(DemoRoundTripGLTest, AReplayedRunRepeatsTheRecordedOne)
{
	StoreInteger("MusicVolume", 42);
	StoreInteger("Difficulty", 3);
	regemu::SetRegFile(StoreFile());
	const uint8_t kPlayer[] = { 'A', 'd', 'a' };
	regemu::RegistryWrite("SOFTWARE/DemoTest", "Player", 1, kPlayer, 3);

	RunResult aRecorded;
	{
		RoundTripApp anApp;
		ArgList anArgs({ "-record=run.dmo", "-savedir=" + mTemp.File("save") });
		Run(anApp, anArgs);
		aRecorded = ResultOf(anApp);
	}
	ASSERT_TRUE(std::filesystem::exists("run.dmo"));
	EXPECT_EQ(aRecorded.mReadBack, "first notes");
	EXPECT_EQ(aRecorded.mPlayer, "Ada");
	EXPECT_EQ(aRecorded.mSynced, 42);
	EXPECT_DOUBLE_EQ(aRecorded.mMusicVolume, 0.42);
	EXPECT_EQ(aRecorded.mDifficulty, 3);
	EXPECT_EQ(aRecorded.mUpdateCount, 60u);
	EXPECT_EQ(aRecorded.mEvents, (std::vector<std::string> { "51 LoadingThreadCompleted", "60 ShutdownHook long 0" }));
	// What the widget got from the live input.
	EXPECT_EQ(aRecorded.mWidgetCalls,
		(std::vector<std::string> { "2 MouseEnter", "2 MouseMove 400 300", "3 MouseMove 410 290",
			"3 MouseDown 410 290 1", "3 MouseDrag 410 290", "3 MouseUp 410 290 1", "5 KeyDown 65", "5 KeyChar 65", "5 KeyUp 65",
			"6 MouseWheel 200", "6 KeyText h\xC3\xA9", "7 MouseLeave", "8 LostFocus", "9 GotFocus" }));

	// The world changes before the replay: the file, the stored settings and the clock.
	mTemp.Write("run/notes.txt", "second notes, longer");
	StoreInteger("MusicVolume", 7);
	const std::string aStoreBytes = mTemp.Read("save/registry.regemu");
	const auto aStoreTime = std::filesystem::last_write_time(StoreFile());
	mClock.Advance(777);

	RunResult aReplayed;
	{
		RoundTripApp anApp;
		anApp.mReplay = true;
		ArgList anArgs({ "-play=run.dmo", "-savedir=" + mTemp.File("save") });
		Run(anApp, anArgs);
		aReplayed = ResultOf(anApp);
	}

	// NOTE: the recorded wheel amount is clamped to the command's 8 bits, while live input
	// passes the platform's amount on unclamped; so the one wheel call differs.
	std::vector<std::string> anExpectedCalls = aRecorded.mWidgetCalls;
	for (std::string& aCall : anExpectedCalls)
		if (aCall == "6 MouseWheel 200")
			aCall = "6 MouseWheel 127";
	EXPECT_EQ(aReplayed.mWidgetCalls, anExpectedCalls);
	EXPECT_EQ(aReplayed.mSeed, aRecorded.mSeed);
	EXPECT_EQ(aReplayed.mRands, aRecorded.mRands);
	// The close came from the stream (long command 6) at the recorded update count.
	EXPECT_EQ(aReplayed.mEvents, (std::vector<std::string> { "51 LoadingThreadCompleted", "60 ShutdownHook long 6" }));
	EXPECT_EQ(aReplayed.mUpdateCount, 60u);
	EXPECT_EQ(aReplayed.mReadBack, "first notes");
	EXPECT_EQ(aReplayed.mLoadingRead, "second notes, longer");
	EXPECT_EQ(aReplayed.mPlayer, "Ada");
	EXPECT_EQ(aReplayed.mSynced, 42);
	EXPECT_DOUBLE_EQ(aReplayed.mMusicVolume, 0.42);
	EXPECT_EQ(aReplayed.mDifficulty, 3);
	EXPECT_EQ(mTemp.Read("save/registry.regemu"), aStoreBytes);
	EXPECT_EQ(std::filesystem::last_write_time(StoreFile()), aStoreTime);
	EXPECT_TRUE(mUI.mBoxes.empty());
}

} // namespace
} // namespace TarvonTest
