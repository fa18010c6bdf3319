// The achievements list in the real application on the stand-in data set: started with its
// window and OpenGL ES context on SDL's offscreen driver, the main menu shown with the list it
// builds below itself, and every update and draw run by the application's own loop on the
// manual clock. Each presented frame is read back from the back buffer just before the swap.
#include "game/widget/AchievementsScreen.h"

#include "framework/Common.h"
#include "framework/GLFunctions.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/GameSelector.h"
#include "tests/game/ScopedSwap.h"
#include "tests/game/StartedGameTestKit.h"
#include "tests/game/widget/AchievementsTestKit.h"
#include "tools/standin/StandIn.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace AchievementsScreenGLTestFile
{

using Rgb = std::array<int, 3>;

Rgb RgbOf(uint32_t theArgb)
{
	return { int(theArgb >> 16 & 0xFF), int(theArgb >> 8 & 0xFF), int(theArgb & 0xFF) };
}

// The fill colour of an image's cel in the stand-in set.
Rgb Fill(std::string_view theImage, int theCel = 0)
{
	return RgbOf(TarvonStandIn::CelColor(theImage, theCel));
}

int Distance(const Rgb& theA, const Rgb& theB)
{
	int aMax = 0;
	for (size_t i = 0; i < 3; i++)
		aMax = std::max(aMax, std::abs(theA[i] - theB[i]));
	return aMax;
}

// The application with a look at every frame it presents.
class FrameApp : public CommandLineVoveApp
{
public:
	std::vector<uint8_t> mFrame;
	int mFrameWidth = 0;
	int mFrameHeight = 0;
	int mFrames = 0;

	void Redraw(Vorla::TRect<int>* theClipRect) override
	{
		if (mGLInterface != nullptr && mWindow != nullptr && Vorla::gGL.ReadPixels != nullptr)
		{
			SDL_GL_GetDrawableSize(mWindow, &mFrameWidth, &mFrameHeight);
			mFrame.assign(size_t(mFrameWidth) * size_t(mFrameHeight) * 4, 0);
			Vorla::gGL.ReadPixels(0, 0, mFrameWidth, mFrameHeight, GL_RGBA, GL_UNSIGNED_BYTE, mFrame.data());
			mFrames++;
		}
		VoveApp::Redraw(theClipRect);
	}

	// The last presented frame's pixel at the logical point (x, y), y down.
	Rgb Pixel(int x, int y) const
	{
		const size_t anOffset = (size_t(mFrameHeight - 1 - y) * size_t(mFrameWidth) + size_t(x)) * 4;
		return { mFrame[anOffset], mFrame[anOffset + 1], mFrame[anOffset + 2] };
	}
};

class AchievementsScreenGLTest : public StartedGameTest<FrameApp>
{
protected:
	AchievementsScreenGLTest() { WriteLoaderBarReanims(); }

	~AchievementsScreenGLTest() override
	{
		mApp.reset();
		ClearAchievementResources();
	}

	// One profile, written before the start so that it becomes the current player, holding
	// theEarned achievements.
	void WriteProfile(const std::vector<int>& theEarned)
	{
		WriteProfiles({ "Ann" }, [&](PlayerInfo& thePlayer) {
			for (int anId : theEarned)
				thePlayer.earnedAchievements[anId] = true;
		});
	}

	// Starts the application, loads what the list draws (as the loading thread would, but only
	// that), leaves the title screen for the main menu, which builds its list below itself, and
	// has the menu slide up to show the list.
	void Start()
	{
		MakeApp();
		UsePickingResourceManager(*mApp);
		mApp->Init();
		ASSERT_FALSE(mApp->mShutdown);
		ASSERT_NE(mApp->mGLInterface, nullptr);
		// The main menu draws images of its own: the whole image group comes in, as the loading
		// thread brings it.
		ASSERT_TRUE(mApp->mResourceManager->LoadResources("LoadingImages")) << mApp->mResourceManager->GetErrorText();
		ASSERT_TRUE(Vorla::ExtractResourcesByName(mApp->mResourceManager, "LoadingImages"));
		ASSERT_TRUE(LoadAchievementResources(*mApp, false));
		mApp->LoadingCompleted();
		ASSERT_NE(mApp->gameSelector, nullptr);
		ASSERT_EQ(mApp->gameScene, APP_SCENE_GAME_SELECTOR);
		mList = mApp->gameSelector->achievementsWidget;
		ASSERT_NE(mList, nullptr);
		ASSERT_EQ(mList->mWidgetManager, mApp->mWidgetManager);
		EXPECT_EQ(mList->mY, 600);

		// NOTE: the slide runs on game updates alone; drawing each of its 75 frames of the
		// menu's picture on the software GL driver would take seconds.
		mApp->gameSelector->ShowAchievementsScreen();
		for (int i = 0; i <= GAME_SELECTOR_SLIDE_UPDATES; i++)
			mApp->UpdateFrames();
		EXPECT_EQ(mList->mY, mApp->gameSelector->mY + 600);
		ASSERT_LE(std::abs(mList->mY), 1);
		EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, mList);
		// The pixel checks below take the list at y 0.
		mList->Move(0, 0);
	}

	// Runs the main loop until it has presented one more frame. Time passes on the manual clock
	// through the loop's own sleeps.
	void NextFrame()
	{
		const int aFrames = mApp->mFrames;
		for (int i = 0; i < 100 && mApp->mFrames == aFrames; i++)
		{
			bool anUpdated = false;
			ASSERT_TRUE(mApp->UpdateAppStep(&anUpdated));
		}
		ASSERT_GT(mApp->mFrames, aFrames);
		ASSERT_EQ(mApp->mFrameWidth, 800);
		ASSERT_EQ(mApp->mFrameHeight, 600);
	}

	// Runs the main loop until theCount more game updates have happened.
	void RunUpdates(uint32_t theCount)
	{
		const uint32_t anEnd = mApp->mUpdateCount + theCount;
		for (int i = 0; i < 10000 && mApp->mUpdateCount < anEnd; i++)
		{
			bool anUpdated = false;
			ASSERT_TRUE(mApp->UpdateAppStep(&anUpdated));
		}
		ASSERT_EQ(mApp->mUpdateCount, anEnd);
	}

	void MoveMouse(int x, int y) { mApp->mWidgetManager->MouseMove(x, y); }

	AchievementsWidget* mList = nullptr;
};

// A point inside the icon cell of the left and the right column, on the plain fill of the icon
// image (clear of its frame, shape and label).
constexpr int kLeftIconX = 125;
constexpr int kRightIconX = 415;
constexpr int kIconY = 183;

TEST_F(AchievementsScreenGLTest, AnEarnedIconShowsAtFullStrengthAndAnUnearnedOneFaintly)
{
	WriteProfile({ ACHIEVEMENT_HOME_VOVE_SECURITY });
	Start();
	MoveMouse(400, 590);
	NextFrame();
	const Rgb anEarned = mApp->Pixel(kLeftIconX, kIconY);
	const Rgb anUnearned = mApp->Pixel(kRightIconX, kIconY);

	// The same frame without the icons shows what lies behind them.
	{
		ScopedSwap<Vorla::Image*> aNoIcons(Vorla::IMAGE_ACHEESEMENTS_ICONS, nullptr);
		NextFrame();
	}
	const Rgb aBehindRight = mApp->Pixel(kRightIconX, kIconY);

	EXPECT_LE(Distance(anEarned, Fill("IMAGE_ACHEESEMENTS_ICONS", ACHIEVEMENT_HOME_VOVE_SECURITY)), 8);
	const Rgb anIcon = Fill("IMAGE_ACHEESEMENTS_ICONS", ACHIEVEMENT_NOBEL_PEAS_PRIZE);
	ASSERT_GT(Distance(anIcon, aBehindRight), 40) << "the icon would not stand out from what lies behind it";
	Rgb aFaint;
	for (size_t i = 0; i < 3; i++)
		aFaint[i] = (anIcon[i] * 32 + aBehindRight[i] * 223) / 255;
	EXPECT_LE(Distance(anUnearned, aFaint), 8);

	// Rows follow the profile at every draw.
	mApp->playerInfo->earnedAchievements[ACHIEVEMENT_NOBEL_PEAS_PRIZE] = true;
	NextFrame();
	EXPECT_LE(Distance(mApp->Pixel(kRightIconX, kIconY), anIcon), 8);
	mApp->playerInfo = nullptr;
	NextFrame();
	EXPECT_GT(Distance(mApp->Pixel(kLeftIconX, kIconY), Fill("IMAGE_ACHEESEMENTS_ICONS", 0)), 20);
}

TEST_F(AchievementsScreenGLTest, TheBackHighlightFollowsTheMouse)
{
	WriteProfile({});
	Start();
	const Rgb aHighlight = Fill("IMAGE_ACHEESEMENTS_BACK_HIGHLIGHT");
	const struct
	{
		const char* mName;
		int mMouseX, mMouseY;
		bool mShown;
	} kCases[] = {
		{ "inside the back button", 130, 40, true },
		{ "at its bottom right", 249, 114, true },
		{ "just outside", 250, 114, false },
		{ "far away", 600, 500, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		MoveMouse(aCase.mMouseX, aCase.mMouseY);
		NextFrame();
		const int aDistance = Distance(mApp->Pixel(138, 65), aHighlight);
		if (aCase.mShown)
			EXPECT_LE(aDistance, 8);
		else
			EXPECT_GT(aDistance, 20);
	}
}

TEST_F(AchievementsScreenGLTest, TheButtonPictureFollowsItsStateAndTheMouse)
{
	WriteProfile({});
	Start();
	const struct
	{
		bool mShowingTop;
		bool mHover;
		const char* mImage;
	} kCases[] = {
		{ false, false, "IMAGE_ACHEESEMENTS_MORE_BUTTON" },
		{ false, true, "IMAGE_ACHEESEMENTS_MORE_BUTTON_HIGHLIGHT" },
		{ true, false, "IMAGE_ACHEESEMENTS_TOP_BUTTON" },
		{ true, true, "IMAGE_ACHEESEMENTS_TOP_BUTTON_HIGHLIGHT" },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mImage);
		mList->showingTop = aCase.mShowingTop;
		MoveMouse(aCase.mHover ? 711 : 600, aCase.mHover ? 471 : 300);
		NextFrame();
		EXPECT_LE(Distance(mApp->Pixel(710, 460), Fill(aCase.mImage)), 8);
		for (const auto& anOther : kCases)
		{
			if (anOther.mImage == aCase.mImage)
				continue;
			EXPECT_GT(Distance(mApp->Pixel(710, 460), Fill(anOther.mImage)), 8) << anOther.mImage;
		}
	}
}

TEST_F(AchievementsScreenGLTest, TheListRunsInTheApplicationLoop)
{
	WriteProfile({ ACHIEVEMENT_HOME_VOVE_SECURITY, ACHIEVEMENT_NOBEL_PEAS_PRIZE, ACHIEVEMENT_SUNNY_DAYS });
	Start();
	ASSERT_NE(mApp->playerInfo, nullptr);
	EXPECT_EQ(mApp->playerInfo->name, "Ann");
	MoveMouse(400, 590);

	// The earned rows of the first screen are drawn earned, the others faintly.
	NextFrame();
	for (int i : { 0, 1, 2, 3 })
	{
		SCOPED_TRACE(i);
		const Rgb aPixel = mApp->Pixel(i % 2 == 0 ? kLeftIconX : kRightIconX, kIconY + 57 * (i / 2));
		const int aDistance = Distance(aPixel, Fill("IMAGE_ACHEESEMENTS_ICONS", i));
		if (i <= 1)
			EXPECT_LE(aDistance, 8);
		else
			EXPECT_GT(aDistance, 20);
	}

	// A wheel notch down scrolls 435 pixels over the next 29 updates, then stops.
	mApp->mWidgetManager->MouseWheel(-1);
	RunUpdates(29);
	EXPECT_EQ(mList->mY, -435);
	RunUpdates(10);
	EXPECT_EQ(mList->mY, -435);
	// Row 6 (Sunny Days, earned) is now on screen at 57 * 6 + 178 - 435.
	NextFrame();
	EXPECT_LE(Distance(mApp->Pixel(kLeftIconX, kIconY + 57 * 6 - 435), Fill("IMAGE_ACHEESEMENTS_ICONS", 12)), 8);

	// Escape slides the main menu back down over the list and gives it the focus.
	GameSelector* aMenu = mApp->gameSelector;
	mApp->mWidgetManager->KeyDown(Vorla::KEYCODE_ESCAPE);
	EXPECT_EQ(aMenu->slideCounter, 75);
	EXPECT_EQ(aMenu->destX, 0);
	EXPECT_EQ(aMenu->destY, 0);
	EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, aMenu);
	const int aMenuY = aMenu->mY;
	RunUpdates(10);
	EXPECT_EQ(aMenu->slideCounter, 65);
	EXPECT_GT(aMenu->mY, aMenuY);
	EXPECT_EQ(mList->mY, aMenu->mY + 600);
}

} // namespace AchievementsScreenGLTestFile
} // namespace TarvonTest
