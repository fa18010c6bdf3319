// The advice text as the screen shows it: the game started on the stand-in data set with its
// window and fonts, a widget drawing a message over a plain background, and the framebuffer read
// back: the half-dark band with its pale text, and the stage text's fade.
#include "game/VoveApp.h"

#include "framework/Common.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/MessageWidget.h"
#include "framework/Graphics.h"
#include "framework/GLFunctions.h"
#include "tests/game/StartedGameTestKit.h"
#include "tools/standin/StandIn.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Draws the background and the message each frame; reads a screen box back once asked.
class AdviceStage : public Vorla::Widget
{
public:
	explicit AdviceStage(VoveApp* theApp) : mMessage(theApp) {}

	void Update() override
	{
		Vorla::Widget::Update();
		MarkDirty();
	}

	void Draw(Vorla::Graphics* g) override
	{
		g->SetColor(mBackground);
		g->FillRect(0, 0, 800, 600);
		mMessage.Draw(g);
		if (!mRead)
			return;
		mPixels.assign(size_t(800) * 200 * 4, 0);
		Vorla::gGL.ReadPixels(0, 600 - (mTop + 200), 800, 200, 0x1908 /* RGBA */, 0x1401 /* UNSIGNED_BYTE */,
			mPixels.data());
		mRead = false;
		mHaveRead = true;
	}

	// The colour at a screen point of the box read back (screen rows mTop to mTop + 199).
	uint32_t Pixel(int theX, int theY) const
	{
		const size_t i = (size_t(mTop + 199 - theY) * 800 + size_t(theX)) * 4;
		return uint32_t(mPixels[i]) << 16 | uint32_t(mPixels[i + 1]) << 8 | uint32_t(mPixels[i + 2]);
	}

	MessageWidget mMessage;
	Vorla::Color mBackground = Vorla::Color::White;
	int mTop = 400;
	bool mRead = false;
	bool mHaveRead = false;
	std::vector<uint8_t> mPixels;
};

class MessageWidgetGLTest : public StartedGameTest<>
{
protected:
	MessageWidgetGLTest() { WriteLoaderBarReanims(); }

	// Draws the dirty widgets at once; the stage reads the screen back while it draws.
	void ReadBack(AdviceStage& theStage)
	{
		theStage.mRead = true;
		theStage.mHaveRead = false;
		theStage.MarkDirty();
		mApp->DrawDirtyStuff();
		ASSERT_TRUE(theStage.mHaveRead);
	}
};

TEST_F(MessageWidgetGLTest, TheBandIsHalfDarkWithPaleTextAndTheStageTextFades)
{
	CommandLineVoveApp& anApp = StartApp();
	ASSERT_NE(Vorla::FONT_HOUSEOFTERROR28, nullptr);
	AdviceStage aStage(&anApp);
	aStage.Resize(0, 0, 800, 600);
	anApp.mWidgetManager->AddWidget(&aStage);

	aStage.mMessage.SetLabel("WWWWWWWW", MESSAGE_STYLE_TUTORIAL_LEVEL1);
	ReadBack(aStage);
	// Inside the band, away from the text, black at half alpha over white; below it white.
	const uint32_t aBand = aStage.Pixel(5, 450);
	EXPECT_NEAR(int(aBand >> 16), 127, 3);
	EXPECT_NEAR(int(aBand & 0xFF), 127, 3);
	EXPECT_EQ(aStage.Pixel(5, 509) , aBand);
	EXPECT_EQ(aStage.Pixel(5, 511), 0xFFFFFFu);
	// The text pixels are the pale yellow laid over the band: red above green above blue.
	int aTextPixels = 0;
	for (int y = 400; y < 510; y++)
		for (int x = 0; x < 800; x++)
		{
			const uint32_t p = aStage.Pixel(x, y);
			const int r = int(p >> 16), gr = int((p >> 8) & 0xFF), b = int(p & 0xFF);
			if (r > b + 40 && gr > b + 30 && r >= gr)
				aTextPixels++;
		}
	EXPECT_GT(aTextPixels, 50);

	// The stage text, white at alpha 15 per tick left, over black.
	aStage.mBackground = Vorla::Color::Black;
	aStage.mMessage.SetLabel("WWWWWWWW", MESSAGE_STYLE_STAGE_TEXT);
	aStage.mMessage.displayTime = 10;
	ReadBack(aStage);
	int aBrightest = 0;
	for (int y = 500; y < 600; y++)
		for (int x = 300; x < 500; x++)
			aBrightest = std::max(aBrightest, int(aStage.Pixel(x, y) >> 16));
	EXPECT_NEAR(aBrightest, 150, 4);

	anApp.mWidgetManager->RemoveWidget(&aStage);
	anApp.Shutdown();
}

// The huge-wave message is drawn letter by letter, each by its letter animation's text track: red
// letters around the message line in the middle of the screen.
TEST_F(MessageWidgetGLTest, TheHugeWaveLettersAreDrawnInRedAroundTheMiddle)
{
	CommandLineVoveApp& anApp = StartApp();
	AdviceStage aStage(&anApp);
	aStage.Resize(0, 0, 800, 600);
	anApp.mWidgetManager->AddWidget(&aStage);
	aStage.mTop = 230;

	aStage.mMessage.SetLabel("WWWWWWWW", MESSAGE_STYLE_HUGE_WAVE);
	ASSERT_EQ(aStage.mMessage.reanimCount, 8);
	ReadBack(aStage);
	int aRed = 0;
	int aLeft = 800, aRight = 0, aTop = 600, aBottom = 0;
	for (int y = 230; y < 430; y++)
		for (int x = 0; x < 800; x++)
		{
			const uint32_t p = aStage.Pixel(x, y);
			if (int(p >> 16) > 200 && int((p >> 8) & 0xFF) < 80 && int(p & 0xFF) < 80)
			{
				aRed++;
				aLeft = std::min(aLeft, x), aRight = std::max(aRight, x);
				aTop = std::min(aTop, y), aBottom = std::max(aBottom, y);
			}
		}
	EXPECT_GT(aRed, 100);
	// Centred on the screen's middle, one line of letters standing on the message line (330).
	EXPECT_NEAR((aLeft + aRight) / 2, 400, 40);
	EXPECT_GT(aTop, 280);
	EXPECT_NEAR(aBottom, 330, 6);

	anApp.mWidgetManager->RemoveWidget(&aStage);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
