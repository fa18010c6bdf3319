// The title screen of the real application on the stand-in data set, with a loading thread that
// only waits for the test: its phases, the loader bar's first speed estimate, the bar held short
// of full until loading is done, the sprouts and their sounds, the ways off the screen (a click,
// the developer shortcut keys) and what the loader bar looks like on screen.
#include "game/VoveApp.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvResourceManager.h"
#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/GLInterface.h"
#include "framework/Graphics.h"
#include "framework/HyperlinkWidget.h"
#include "framework/ResourceManager.h"
#include "framework/SharedImage.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/TitleScreen.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/StartedGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <semaphore>
#include <string>
#include <string_view>
#include <vector>

namespace TarvonTest
{
namespace
{

// The application whose loading thread does nothing but wait until the test lets it end, and
// which records the sounds it is asked to play.
class WaitingLoadApp : public CommandLineVoveApp
{
public:
	std::vector<int64_t> mSamples;

	~WaitingLoadApp() override
	{
		FinishLoading();
	}

	// Lets the loading thread end and waits for it; the framework then sets its completion flag.
	void FinishLoading()
	{
		if (!mReleased)
		{
			mReleased = true;
			mGo.release();
		}
		WaitForLoadingThread();
	}

	void LoadingThreadProc() override { mGo.acquire(); }
	void PlaySample(int64_t theSoundNum) override { mSamples.push_back(theSoundNum); }

private:
	std::binary_semaphore mGo { 0 };
	bool mReleased = false;
};

class TitleScreenGLTest : public StartedGameTest<WaitingLoadApp>
{
protected:
	TitleScreenGLTest()
	{
		mPlayer.name = "Ann";
		mPlayer.profileId = 3;
	}

	// The application goes here, before the fixture's own player it may point at, once its loading
	// thread has been let end.
	~TitleScreenGLTest() override
	{
		if (mApp != nullptr)
		{
			mApp->playerInfo = nullptr;
			mApp->FinishLoading();
		}
		mApp.reset();
	}

	void SetUp() override
	{
		InitApp();
		ASSERT_FALSE(mApp->mShutdown);
		ASSERT_NE(mApp->titleScreen, nullptr);
		// What the loading thread would load first, loaded here so the bar has its images.
		ASSERT_TRUE(TarvLoadResources("LoaderBar"));
		mApp->SetString("LOADING", "Loading...");
		mApp->SetString("CLICK_TO_START", "Click to start");
	}

	WaitingLoadApp& App() { return *mApp; }
	TitleScreen& Screen() { return *mApp->titleScreen; }

	// The first draw, after which the screen starts its phases.
	void FirstDraw(TitleScreen& theScreen)
	{
		Vorla::Graphics g(mApp->mWidgetManager->mScreenImage);
		theScreen.Draw(&g);
	}

	// Runs updates until the screen is in the loader-bar phase.
	static void ToLoaderBarPhase(TitleScreen& theScreen)
	{
		for (int i = 0; i < 1000 && theScreen.phase != TITLE_PHASE_LOADER_BAR; i++)
			theScreen.Update();
		ASSERT_EQ(theScreen.phase, TITLE_PHASE_LOADER_BAR);
	}

	void SetProgress(int theCompleted, int theTotal)
	{
		mApp->mNumLoadingThreadTasks = theTotal;
		mApp->mCompletedLoadingThreadTasks = theCompleted;
	}

	// The screen with its bar shown and its link in place, the bar not grown yet.
	void ToGrowingBar(TitleScreen& theScreen)
	{
		FirstDraw(theScreen);
		theScreen.loaderBarShown = true;
		ToLoaderBarPhase(theScreen);
		while (theScreen.phaseCounter > 0)
			theScreen.Update();
	}

	std::vector<Reanimation*> LiveReanimations()
	{
		std::vector<Reanimation*> aList;
		for (Reanimation& aReanimation : mApp->effectSystem->reanimationHolder->reanimations)
			if (!aReanimation.dead)
				aList.push_back(&aReanimation);
		return aList;
	}

	PlayerInfo mPlayer;
};

TEST_F(TitleScreenGLTest, LogosShowForTheirTimesBeforeTheBar)
{
	struct Case
	{
		const char* mName;
		bool mPartnerLogo;
		// The update on which each phase begins, the first update counting 1.
		std::vector<std::pair<int, TitlePhase>> mEntries;
	};
	const Case kCases[] = {
		{ "maker logo only", false, { { 1, TITLE_PHASE_MAKER_LOGO }, { 200, TITLE_PHASE_LOADER_BAR } } },
		{ "with the partner logo", true,
			{ { 1, TITLE_PHASE_MAKER_LOGO }, { 150, TITLE_PHASE_PARTNER_LOGO }, { 350, TITLE_PHASE_LOADER_BAR } } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		App().SetBoolean("DisplayPartnerLogo", aCase.mPartnerLogo);
		TitleScreen aScreen(&App());
		EXPECT_EQ(aScreen.displayPartnerLogo, aCase.mPartnerLogo);
		aScreen.loaderBarShown = true;
		SetProgress(1, 100);
		// Nothing happens before the first draw.
		aScreen.Update();
		EXPECT_EQ(aScreen.phase, TITLE_PHASE_NOT_STARTED);
		FirstDraw(aScreen);
		EXPECT_TRUE(aScreen.drawnOnce);

		std::vector<std::pair<int, TitlePhase>> anEntries;
		int aFirstGrowth = 0;
		TitlePhase aPhase = aScreen.phase;
		for (int anUpdate = 1; anUpdate <= 500; anUpdate++)
		{
			aScreen.Update();
			if (aScreen.phase != aPhase)
				anEntries.emplace_back(anUpdate, aScreen.phase);
			aPhase = aScreen.phase;
			if (aFirstGrowth == 0 && aScreen.barWidth > 0)
				aFirstGrowth = anUpdate;
		}
		EXPECT_EQ(anEntries, aCase.mEntries);
		// The bar grows once the loader phase's 100 updates are over.
		EXPECT_EQ(aFirstGrowth, aCase.mEntries.back().first + 100);
	}
	EXPECT_TRUE(App().mLoadingThreadStarted);
	EXPECT_TRUE(mLogs.Contains("First Draw Time: "));
}

TEST_F(TitleScreenGLTest, TheFirstSpeedEstimateComesFromTheTimeLoadingHasTaken)
{
	struct Case
	{
		const char* mName;
		int mCompleted;
		float mSpeed;
		float mStart;
	};
	const Case kCases[] = {
		{ "half done after 300 updates", 500, 314.0f / 300.0f, 0.5f },
		{ "nearly done: at most 100 updates left, start taken at 0.9", 950, 314.0f / 100.0f, 0.9f },
		{ "nothing done: 3000 updates", 0, 314.0f / 3000.0f, 0.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		TitleScreen aScreen(&App());
		FirstDraw(aScreen);
		ToLoaderBarPhase(aScreen);
		EXPECT_TRUE(aScreen.needsLoadingText);
		aScreen.updateCount = 299;
		SetProgress(aCase.mCompleted, 1000);
		aScreen.loaderBarShown = true;
		aScreen.Update();

		EXPECT_EQ(aScreen.updateCount, 300);
		EXPECT_FALSE(aScreen.needsLoadingText);
		EXPECT_FLOAT_EQ(aScreen.barSpeed, aCase.mSpeed);
		EXPECT_FLOAT_EQ(aScreen.barStartProgress, aCase.mStart);
		Vorla::HyperlinkWidget* aLink = aScreen.startLink;
		EXPECT_EQ(aLink->mLabel, "Loading...");
		EXPECT_TRUE(aLink->mVisible);
		EXPECT_TRUE(aLink->mDisabled);
		EXPECT_EQ(aLink->mX, (800 - 320) / 2);
		EXPECT_EQ(aLink->mY, 650);
		EXPECT_EQ(aLink->mWidth, 314);
		EXPECT_EQ(aLink->mHeight, 50);
	}
}

TEST_F(TitleScreenGLTest, TheBarStaysShortOfFullUntilLoadingIsDoneThenSproutsAndOffersTheStart)
{
	TitleScreen& aScreen = Screen();
	SetProgress(100, 1000);
	ToGrowingBar(aScreen);
	// The link has slid in and bounced back.
	EXPECT_EQ(aScreen.startLink->mY, 534);

	float aLongest = 0.0f;
	for (int i = 0; i < 3000; i++)
	{
		// Progress climbs to the end while the thread is still running.
		SetProgress(std::min(1000, 100 + i), 1000);
		aScreen.Update();
		aLongest = std::max(aLongest, aScreen.barWidth);
		ASSERT_LE(aScreen.barSpeed, 2.0f) << i;
	}
	EXPECT_LE(aLongest, 314.0f * 0.99f);
	EXPECT_GT(aLongest, 300.0f);
	EXPECT_FALSE(aScreen.loadingComplete);
	EXPECT_TRUE(aScreen.startLink->mDisabled);
	EXPECT_EQ(aScreen.startLink->mLabel, "Loading...");
	// A click before completion does nothing.
	aScreen.MouseDown(400, 300, 1);
	EXPECT_EQ(App().titleScreen, &aScreen);

	App().FinishLoading();
	int anUpdates = 0;
	while (aScreen.barWidth < aScreen.barWidthFull && anUpdates < 1000)
	{
		float aBefore = aScreen.barWidth;
		aScreen.Update();
		anUpdates++;
		ASSERT_LE(aScreen.barWidth - aBefore, 2.0f);
		if (aScreen.barWidth < aScreen.barWidthFull)
		{
			ASSERT_EQ(aScreen.startLink->mLabel, "Loading...");
		}
	}
	EXPECT_TRUE(aScreen.loadingComplete);
	EXPECT_FALSE(aScreen.startLink->mDisabled);
	EXPECT_FLOAT_EQ(aScreen.barWidth, 314.0f);
	EXPECT_EQ(aScreen.startLink->mLabel, "Click to start");

	// Five sprouts went up along the bar, the last one a zombie's head, with six sounds.
	std::vector<Reanimation*> aSprouts = LiveReanimations();
	ASSERT_EQ(aSprouts.size(), 5u);
	struct Expected
	{
		ReanimationType mType;
		float mX;
		float mY;
		float mScaleX;
		float mScaleY;
	};
	const Expected kSprouts[] = {
		{ ReanimationType::LoadBar_sprout, 0.11f * 314 + 225, 511, 1.0f, 1.0f },
		{ ReanimationType::LoadBar_sprout, 0.32f * 314 + 225, 511, -1.0f, 1.0f },
		{ ReanimationType::LoadBar_sprout, 0.54f * 314 + 225, 506, 1.1f, 1.3f },
		{ ReanimationType::LoadBar_sprout, 0.72f * 314 + 225, 511, -1.0f, 1.0f },
		{ ReanimationType::LoadBar_Ririrahead, 0.91f * 314 + 225 - 20, 511, 1.0f, 1.0f },
	};
	std::sort(aSprouts.begin(), aSprouts.end(),
		[](Reanimation* a, Reanimation* b) { return a->overlayMatrix.m02 < b->overlayMatrix.m02; });
	for (size_t i = 0; i < std::size(kSprouts); i++)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(aSprouts[i]->reanimationType, kSprouts[i].mType);
		EXPECT_FLOAT_EQ(aSprouts[i]->overlayMatrix.m02, kSprouts[i].mX);
		EXPECT_FLOAT_EQ(aSprouts[i]->overlayMatrix.m12, kSprouts[i].mY);
		EXPECT_FLOAT_EQ(aSprouts[i]->overlayMatrix.m00, kSprouts[i].mScaleX);
		EXPECT_FLOAT_EQ(aSprouts[i]->overlayMatrix.m11, kSprouts[i].mScaleY);
		EXPECT_EQ(aSprouts[i]->loopType, ReanimLoopType::OnceAndHold);
		EXPECT_FLOAT_EQ(aSprouts[i]->animRate, 18.0f);
	}
	const int64_t aFlower = Vorla::SOUND_LOADINGBAR_FLOWER;
	const int64_t aRirira = Vorla::SOUND_LOADINGBAR_RIRIRA;
	EXPECT_NE(aFlower, aRirira);
	EXPECT_EQ(App().mSamples, (std::vector<int64_t> { aFlower, aFlower, aFlower, aFlower, aFlower, aRirira }));

	// A click now leaves for the main menu, and the title picture is freed.
	App().mSamples.clear();
	aScreen.MouseDown(400, 300, 1);
	// The click, then the main menu rolling in.
	EXPECT_EQ(App().mSamples, (std::vector<int64_t> { Vorla::SOUND_BUTTONCLICK, Vorla::SOUND_ROLL_IN }));
	EXPECT_EQ(App().titleScreen, nullptr);
	EXPECT_EQ(App().gameScene, APP_SCENE_GAME_SELECTOR);
	EXPECT_NE(App().gameSelector, nullptr);
	EXPECT_EQ(Vorla::IMAGE_TITLESCREEN, nullptr);
	EXPECT_EQ(static_cast<Vorla::Image*>(App().mResourceManager->GetImage("IMAGE_TITLESCREEN")), nullptr);
	// Leaving twice does nothing more.
	App().LoadingCompleted();
	EXPECT_EQ(App().gameScene, APP_SCENE_GAME_SELECTOR);
}

TEST_F(TitleScreenGLTest, AfterCompletionTheBarCatchesUpAtTheSpeedLimit)
{
	struct Case
	{
		const char* mName;
		bool mDebugMode;
		float mLimit;
	};
	const Case kCases[] = { { "normal", false, 2.0f }, { "developer mode", true, 100.0f } };
	FirstDraw(Screen());
	Screen().Update();
	App().FinishLoading();
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		App().debugMode = aCase.mDebugMode;
		TitleScreen aScreen(&App());
		SetProgress(1000, 1000);
		ToGrowingBar(aScreen);
		float aFastest = 0.0f;
		for (int i = 0; i < 400 && aScreen.barWidth < aScreen.barWidthFull; i++)
		{
			aScreen.Update();
			aFastest = std::max(aFastest, aScreen.barSpeed);
		}
		EXPECT_TRUE(aScreen.loadingComplete);
		EXPECT_FLOAT_EQ(aScreen.barWidth, 314.0f);
		EXPECT_LE(aFastest, aCase.mLimit);
		if (aCase.mDebugMode)
			EXPECT_GT(aFastest, 2.0f);
		else
			EXPECT_FLOAT_EQ(aFastest, 2.0f);
	}
}

TEST_F(TitleScreenGLTest, AKeyBeforeCompletionDoesNothingOutsideDeveloperMode)
{
	App().playerInfo = &mPlayer;
	TitleScreen& aScreen = Screen();
	FirstDraw(aScreen);
	aScreen.Update();
	aScreen.KeyDown(static_cast<Vorla::KeyCode>('S'));
	EXPECT_EQ(aScreen.shortcutKey, 0);
	EXPECT_TRUE(App().mSamples.empty());
	EXPECT_EQ(aScreen.phase, TITLE_PHASE_MAKER_LOGO);

	App().FinishLoading();
	aScreen.loaderBarShown = true;
	for (int i = 0; i < 400; i++)
		aScreen.Update();
	EXPECT_TRUE(aScreen.loadingComplete);
	EXPECT_EQ(App().titleScreen, &aScreen);
	// Once loading is done any key leaves.
	aScreen.KeyDown(static_cast<Vorla::KeyCode>('S'));
	EXPECT_EQ(App().titleScreen, nullptr);
	EXPECT_EQ(App().gameScene, APP_SCENE_GAME_SELECTOR);
}

// The developer shortcut: the key pressed during the logo, loading finished, then updates
// until the shortcut has acted.
class TitleScreenShortcutGLTest : public TitleScreenGLTest
{
protected:
	void PressAndFinish(char theKey)
	{
		App().debugMode = true;
		App().playerInfo = &mPlayer;
		TitleScreen& aScreen = Screen();
		FirstDraw(aScreen);
		aScreen.Update();
		aScreen.KeyDown(static_cast<Vorla::KeyCode>(theKey));
		EXPECT_EQ(aScreen.shortcutKey, theKey);
		aScreen.loaderBarShown = true;
		// The key skips the logos at once.
		aScreen.Update();
		EXPECT_EQ(aScreen.phase, TITLE_PHASE_LOADER_BAR);
		EXPECT_EQ(aScreen.phaseCounter, 99);
		// NOTE: the loading thread still runs, so what the key asks for waits: a scene started now
		// would load its groups beside it and meet fonts and images not loaded yet.
		for (int i = 0; i < 150; i++)
			aScreen.Update();
		EXPECT_FALSE(aScreen.loadingComplete);
		EXPECT_EQ(App().titleScreen, &aScreen);
		EXPECT_EQ(App().board, nullptr);
		EXPECT_EQ(App().gameScene, APP_SCENE_GAME_LOADING);
		App().FinishLoading();
		for (int i = 0; i < 200 && App().titleScreen != nullptr; i++)
			aScreen.Update();
		EXPECT_EQ(App().titleScreen, nullptr);
	}
};

TEST_F(TitleScreenShortcutGLTest, SGoesToTheSurvivalPageWithoutTheMenu)
{
	PressAndFinish('S');
	EXPECT_EQ(App().gameScene, APP_SCENE_CHALLENGE_SCREEN);
	ASSERT_NE(App().challengeScreen, nullptr);
	EXPECT_EQ(App().challengeScreen->pageIndex, CHALLENGE_PAGE_SURVIVAL);
	EXPECT_EQ(App().gameSelector, nullptr);
	EXPECT_EQ(Vorla::IMAGE_TITLESCREEN, nullptr);
}

TEST_F(TitleScreenShortcutGLTest, TStartsTheAdventureOnABoard)
{
	PressAndFinish('T');
	EXPECT_EQ(App().gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_EQ(App().gameMode, GAME_MODE_ADVENTURE);
	EXPECT_NE(App().board, nullptr);
	EXPECT_EQ(App().gameSelector, nullptr);
}

TEST_F(TitleScreenShortcutGLTest, IStartsTheIntroOnceLoadingIsDone)
{
	PressAndFinish('I');
	EXPECT_EQ(App().gameMode, GAME_MODE_INTRO);
	EXPECT_NE(App().board, nullptr);
}

TEST_F(TitleScreenShortcutGLTest, ZGoesToTheZenGardenWithoutShowingTheMenu)
{
	PressAndFinish('Z');
	EXPECT_EQ(App().gameMode, GAME_MODE_ZEN_GARDEN);
	EXPECT_EQ(App().gameScene, APP_SCENE_LEVEL_INTRO);
	EXPECT_NE(App().board, nullptr);
	EXPECT_EQ(App().gameSelector, nullptr);
	// The main menu was never shown, so the title picture was never freed either.
	EXPECT_NE(Vorla::IMAGE_TITLESCREEN, nullptr);
}

TEST_F(TitleScreenGLTest, TheBarShowsGrassAsFarAsItHasGrownAndDirtBeyond)
{
	int aWidth = 0;
	int aHeight = 0;
	SDL_GL_GetDrawableSize(App().mWindow, &aWidth, &aHeight);
	ASSERT_EQ(aWidth, 800);
	ASSERT_EQ(aHeight, 600);

	TitleScreen& aScreen = Screen();
	SetProgress(100, 1000);
	ToGrowingBar(aScreen);
	aScreen.barWidth = 100.0f;
	Vorla::Graphics g(App().mWidgetManager->mScreenImage);
	aScreen.Draw(&g);

	const int aBandY = aScreen.startLink->mY + 5;
	EXPECT_TRUE(ShowsFill(ScreenPixel(50, 300), "IMAGE_TITLESCREEN"));
	EXPECT_TRUE(ShowsFill(ScreenPixel(280, aBandY), "IMAGE_LOADBAR_GRASS"));
	EXPECT_TRUE(ShowsFill(ScreenPixel(500, aBandY), "IMAGE_LOADBAR_DIRT"));
	EXPECT_FALSE(ShowsFill(ScreenPixel(500, aBandY), "IMAGE_LOADBAR_GRASS"));
	// Right of the grown part, in the rows above the dirt, the title picture shows.
	EXPECT_TRUE(ShowsFill(ScreenPixel(500, aScreen.startLink->mY - 10), "IMAGE_TITLESCREEN"));
}

} // namespace
} // namespace TarvonTest
