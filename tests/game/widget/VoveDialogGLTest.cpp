// The game's dialog frame for real: the application started on the stand-in data set with the
// renderer on SDL's offscreen driver, the frame, button images and fonts loaded through the real
// resource manager, a two-button dialog drawn and read back from the screen, and a click on its
// second button through the widget manager.
#include "game/widget/VoveDialog.h"

#include "effects/TarvResourceManager.h"
#include "framework/GLFunctions.h"
#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"
#include "game/widget/TitleScreen.h"
#include "tests/game/StartedGameTestKit.h"
#include "tools/standin/StandIn.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Records what reaches the application's button hook.
class ButtonRecordingApp : public CommandLineVoveApp
{
public:
	std::vector<int> mDepresses;

	void ButtonDepress(int theId) override { mDepresses.push_back(theId); }
};

class VoveDialogGLTest : public StartedGameTest<ButtonRecordingApp>
{
protected:
	// The started application with the dialog frame's groups loaded; the title screen is hidden
	// so that only the dialog draws.
	ButtonRecordingApp& StartApp()
	{
		InitApp();
		EXPECT_FALSE(mApp->mShutdown);
		auto* aManager = dynamic_cast<TarvResourceManager*>(mApp->mResourceManager);
		EXPECT_NE(aManager, nullptr);
		if (aManager != nullptr)
		{
			EXPECT_TRUE(aManager->TarvLoadResources("LoadingImages"));
			EXPECT_TRUE(aManager->TarvLoadResources("LoadingFonts"));
		}
		if (mApp->titleScreen != nullptr)
			mApp->titleScreen->SetVisible(false);
		return *mApp;
	}

	// Draws every widget and reads the back buffer before anything presents it.
	// NOTE: a whole redraw on purpose: the dialog stands alone over a hidden title screen and the
	// test checks where the frame's formulas put each tile, not what the loop's frames show.
	void DrawAndRead()
	{
		mApp->mWidgetManager->MarkAllDirty();
		mApp->mWidgetManager->DrawScreen();
		mPixels.assign(size_t(800) * 600 * 4, 0);
		Vorla::gGL.ReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, mPixels.data());
	}

	// The screen pixel (x, y from the top) as 0xAARRGGBB.
	uint32_t ScreenPixel(int x, int y) const
	{
		const uint8_t* p = mPixels.data() + (size_t(599 - y) * 800 + size_t(x)) * 4;
		return uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[2]);
	}

	std::vector<uint8_t> mPixels;
};

struct Tile
{
	const char* mName;
	Vorla::Image* mImage;
	// In the dialog's coordinates.
	int mX;
	int mY;
};

// Where the frame's formulas put each tile of the dialog.
std::vector<Tile> FrameTiles(const VoveDialog& theDialog)
{
	using namespace Vorla;
	std::vector<Tile> aTiles;
	const int aColumns = (theDialog.mWidth - IMAGE_DIALOG_TOPRIGHT->mWidth - IMAGE_DIALOG_TOPLEFT->mWidth) /
		IMAGE_DIALOG_TOPMIDDLE->mWidth;
	const int aRows = (theDialog.mHeight - IMAGE_DIALOG_TOPLEFT->mHeight - IMAGE_DIALOG_BOTTOMLEFT->mHeight - 45) /
		IMAGE_DIALOG_CENTERLEFT->mHeight;
	auto Row = [&](const char* theLeft, Image* theL, const char* theMiddle, Image* theM, const char* theRight,
				   Image* theR, int y) {
		aTiles.push_back({ theLeft, theL, 0, y });
		int x = theL->mWidth;
		for (int i = 0; i < aColumns; i++, x += theM->mWidth)
			aTiles.push_back({ theMiddle, theM, x, y });
		aTiles.push_back({ theRight, theR, x, y });
	};
	int y = 45;
	Row("IMAGE_DIALOG_TOPLEFT", IMAGE_DIALOG_TOPLEFT, "IMAGE_DIALOG_TOPMIDDLE", IMAGE_DIALOG_TOPMIDDLE,
		"IMAGE_DIALOG_TOPRIGHT", IMAGE_DIALOG_TOPRIGHT, y);
	y += IMAGE_DIALOG_TOPLEFT->mHeight;
	for (int i = 0; i < aRows; i++, y += IMAGE_DIALOG_CENTERLEFT->mHeight)
		Row("IMAGE_DIALOG_CENTERLEFT", IMAGE_DIALOG_CENTERLEFT, "IMAGE_DIALOG_CENTERMIDDLE",
			IMAGE_DIALOG_CENTERMIDDLE, "IMAGE_DIALOG_CENTERRIGHT", IMAGE_DIALOG_CENTERRIGHT, y);
	Row("IMAGE_DIALOG_BOTTOMLEFT", IMAGE_DIALOG_BOTTOMLEFT, "IMAGE_DIALOG_BOTTOMMIDDLE", IMAGE_DIALOG_BOTTOMMIDDLE,
		"IMAGE_DIALOG_BOTTOMRIGHT", IMAGE_DIALOG_BOTTOMRIGHT, y);
	aTiles.push_back({ "IMAGE_DIALOG_HEADER", IMAGE_DIALOG_HEADER,
		(theDialog.mWidth - IMAGE_DIALOG_HEADER->mWidth) / 2 - 5, 0 });
	return aTiles;
}

bool Inside(const Vorla::TRect<int>& theRect, int x, int y)
{
	return x >= theRect.mX && x < theRect.mX + theRect.mWidth && y >= theRect.mY && y < theRect.mY + theRect.mHeight;
}

std::string Hex(uint32_t theColor)
{
	char aText[16];
	std::snprintf(aText, sizeof(aText), "%08X", theColor);
	return aText;
}

// Opaque images may live in 16-bit textures: each channel within the 5- or 6-bit step.
::testing::AssertionResult NearColor(uint32_t theActual, uint32_t theExpected)
{
	for (int aShift = 0; aShift < 32; aShift += 8)
	{
		const int aDiff = int((theActual >> aShift) & 0xFF) - int((theExpected >> aShift) & 0xFF);
		if (aDiff < -8 || aDiff > 8)
			return ::testing::AssertionFailure() << Hex(theActual) << " is not near " << Hex(theExpected);
	}
	return ::testing::AssertionSuccess();
}

TEST_F(VoveDialogGLTest, ATwoButtonDialogShowsEveryTileWhereTheFormulasPlaceIt)
{
	ButtonRecordingApp& anApp = StartApp();
	ASSERT_FALSE(anApp.mShutdown);
	ASSERT_NE(Vorla::IMAGE_DIALOG_TOPLEFT, nullptr);
	ASSERT_NE(Vorla::FONT_DWARVENTARVCRAFT24, nullptr);
	// A header long enough for a frame of several middle columns in the stand-in font.
	auto* aDialog = new VoveDialog(&anApp, 48, true, "A longer header", "", "", 1);
	anApp.CenterDialog(aDialog, aDialog->mWidth, aDialog->mHeight);
	anApp.AddDialog(48, aDialog);
	DrawAndRead();

	// The header plate covers the top row where it stands; the buttons cover the bottom row.
	const Vorla::TRect<int> aPlate((aDialog->mWidth - Vorla::IMAGE_DIALOG_HEADER->mWidth) / 2 - 5, 0,
		Vorla::IMAGE_DIALOG_HEADER->mWidth, Vorla::IMAGE_DIALOG_HEADER->mHeight);
	int aChecked = 0;
	for (const Tile& aTile : FrameTiles(*aDialog))
	{
		const int x = aTile.mX + 3;
		const int y = aTile.mY + 3;
		if (aTile.mImage != Vorla::IMAGE_DIALOG_HEADER && Inside(aPlate, x, y))
			continue;
		if (Inside(aDialog->firstButton->GetRect(), x, y) || Inside(aDialog->secondButton->GetRect(), x, y))
			continue;
		SCOPED_TRACE(std::string(aTile.mName) + " at " + std::to_string(aTile.mX) + "," + std::to_string(aTile.mY));
		EXPECT_TRUE(NearColor(ScreenPixel(aDialog->mX + x, aDialog->mY + y), TarvonStandIn::CelColor(aTile.mName, 0)));
		aChecked++;
	}
	EXPECT_GE(aChecked, 9);

	// Each stone button's left piece.
	for (VoveStoneButton* aButton : { aDialog->firstButton, aDialog->secondButton })
	{
		const Vorla::TPoint<int> aPos = aButton->GetAbsPos();
		EXPECT_TRUE(NearColor(ScreenPixel(aPos.mX + 3, aPos.mY + 3), TarvonStandIn::CelColor("IMAGE_BUTTON_LEFT", 0)));
	}
}

TEST_F(VoveDialogGLTest, AClickOnTheSecondStoneButtonReportsToTheApplication)
{
	ButtonRecordingApp& anApp = StartApp();
	ASSERT_FALSE(anApp.mShutdown);
	auto* aDialog = new VoveDialog(&anApp, 48, true, "Header", "Lines", "", 1);
	anApp.CenterDialog(aDialog, aDialog->mWidth, aDialog->mHeight);
	anApp.AddDialog(48, aDialog);
	// NOTE: the offscreen window never gets the input focus by itself; buttons answer only in a
	// focused window.
	anApp.mWidgetManager->GotFocus();
	const Vorla::TPoint<int> aPos = aDialog->secondButton->GetAbsPos();
	const int x = aPos.mX + aDialog->secondButton->mWidth / 2;
	const int y = aPos.mY + aDialog->secondButton->mHeight / 2;
	anApp.mWidgetManager->MouseMove(x, y);
	anApp.mWidgetManager->MouseDown(x, y, 1);
	anApp.mWidgetManager->MouseUp(x, y, 1);
	EXPECT_EQ(anApp.mDepresses, (std::vector<int> { 3048 }));
	EXPECT_EQ(aDialog->mResult, 1001);
}

} // namespace
} // namespace TarvonTest
