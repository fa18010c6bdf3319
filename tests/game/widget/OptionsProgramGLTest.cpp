// The options dialog as the program shows it: the game started on the stand-in data set with its
// window and renderer, the images and fonts of the loading groups loaded, the dialog opened from
// the main menu and worked through the real widget manager, and the settings written at shutdown.
#include "framework/Common.h"
#include "framework/Image.h"
#include "framework/ResourceManager.h"
#include "framework/Slider.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/widget/NewOptionsDialog.h"
#include "tests/game/StartedGameTestKit.h"
#include "tools/standin/StandIn.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// The application with a command line of its own and a count of screen-mode switches.
class ProgramApp : public CommandLineVoveApp
{
public:
	int mSwitches = 0;

	void SwitchScreenMode(bool wantWindowed, bool is3d, bool force) override
	{
		mSwitches++;
		VoveApp::SwitchScreenMode(wantWindowed, is3d, force);
	}
	using VoveApp::SwitchScreenMode;
};

class OptionsProgramGLTest : public StartedGameTest<ProgramApp>
{
protected:
	~OptionsProgramGLTest() override
	{
		mApp.reset();
		gVoveApp = nullptr;
	}

	ProgramApp& StartApp()
	{
		InitApp();
		EXPECT_FALSE(mApp->mShutdown);
		LoadGroups(*mApp, { "LoadingImages", "LoadingFonts" });
		return *mApp;
	}
};

TEST_F(OptionsProgramGLTest, TheMusicSliderDraggedByMouseSetsTheVolumeThatShutdownKeeps)
{
	ProgramApp& anApp = StartApp();
	ASSERT_NE(Vorla::IMAGE_OPTIONS_MENUBACK, nullptr);
	Vorla::WidgetManager& aManager = *anApp.mWidgetManager;

	anApp.DoNewOptions(true);
	auto* aDialog = dynamic_cast<NewOptionsDialog*>(anApp.GetDialog(VOVE_DIALOG_NEW_OPTIONS));
	ASSERT_NE(aDialog, nullptr);
	EXPECT_EQ(aDialog->mWidth, Vorla::IMAGE_OPTIONS_MENUBACK->GetWidth());
	EXPECT_EQ(aDialog->mX, (800 - aDialog->mWidth) / 2);
	EXPECT_EQ(aManager.mFocusWidget, aDialog);

	// The thumb's middle on the screen, then a drag 60 pixels to the left.
	Vorla::Slider& aSlider = *aDialog->musicVolumeSlider;
	const int aThumb = Vorla::IMAGE_OPTIONS_SLIDERKNOB2->GetWidth();
	const int aRange = aSlider.mWidth - aThumb;
	ASSERT_GT(aRange, 60);
	const int aStartX = aDialog->mX + aSlider.mX + static_cast<int>(aRange * aSlider.mValue) + aThumb / 2;
	const int aY = aDialog->mY + aSlider.mY + aSlider.mHeight / 2;
	aManager.MouseMove(aStartX, aY);
	aManager.MouseDown(aStartX, aY, 1);
	ASSERT_TRUE(aSlider.mDragging);
	aManager.MouseDrag(aStartX - 60, aY);
	EXPECT_DOUBLE_EQ(anApp.GetMusicVolume(), aSlider.mValue);
	EXPECT_NEAR(anApp.GetMusicVolume(), 0.85 - 60.0 / aRange, 1.0 / aRange);
	aManager.MouseUp(aStartX - 60, aY, 1);
	const double aVolume = anApp.GetMusicVolume();

	aManager.KeyDown(Vorla::KEYCODE_ESCAPE);
	EXPECT_EQ(anApp.GetDialog(VOVE_DIALOG_NEW_OPTIONS), nullptr);
	EXPECT_EQ(anApp.mSwitches, 0);

	anApp.Shutdown();
	int aStored = -1;
	ASSERT_TRUE(anApp.RegistryReadInteger("MusicVolume", &aStored));
	EXPECT_EQ(aStored, static_cast<int>(aVolume * 100));
}

} // namespace
} // namespace TarvonTest
