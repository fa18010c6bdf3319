// A zombie drawn the way the program draws it: the game started on the stand-in data set with its
// window and GL renderer, a day level in play, a plain zombie updated by the board, drawn as the
// board's render list does (shadow, then body) plain, chilled and frozen, and the screen read back.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/GLFunctions.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Ririra.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "tests/game/StandInSetKit.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

constexpr const char* kLoaderBarReanim = "<fps>12</fps><track><name>anim_sprout</name><t><x>0</x><y>0</y></t>"
										 "<t><x>1</x></t></track>";

class RiriraApp : public VoveApp
{
public:
	std::vector<std::string> mArgs;
	std::vector<char*> mArgv;

	void SetCommandLine(const std::vector<std::string>& theArgs)
	{
		mArgs = theArgs;
		for (std::string& anArg : mArgs)
			mArgv.push_back(anArg.data());
		SetArgs(static_cast<int>(mArgv.size()), mArgv.data());
	}
};

// A point of the 800 x 600 screen as 0xAARRGGBB, read from the default framebuffer.
uint32_t ScreenPixel(int theX, int theY)
{
	uint8_t aPixel[4] = {};
	Vorla::gGL.ReadPixels(theX, 600 - 1 - theY, 1, 1, 0x1908 /* RGBA */, 0x1401 /* UNSIGNED_BYTE */, aPixel);
	return 0xFF000000u | uint32_t(aPixel[0]) << 16 | uint32_t(aPixel[1]) << 8 | uint32_t(aPixel[2]);
}

bool IsBlack(uint32_t thePixel)
{
	return (thePixel & 0xFFFFFF) == 0;
}

// Textures may hold the colours a few steps off.
testing::AssertionResult IsNear(uint32_t thePixel, uint32_t theColor)
{
	for (int aShift : { 16, 8, 0 })
	{
		const int aDiff = static_cast<int>((thePixel >> aShift) & 0xFF) - static_cast<int>((theColor >> aShift) & 0xFF);
		if (std::abs(aDiff) > 8)
			return testing::AssertionFailure() << std::hex << thePixel << " is not " << theColor;
	}
	return testing::AssertionSuccess();
}

class RiriraGLTest : public TempDirTest
{
protected:
	RiriraGLTest() :
		mXdg("XDG_DATA_HOME", mTemp.File("xdg")), mResDir(mTemp.File("res")), mSaveDir(mTemp.File("save"))
	{
		fs::create_directories(mResDir);
		fs::create_symlink(fs::path(StandInFolder()) / "main.pak", fs::path(mResDir) / "main.pak");
		mTemp.Write("res/reanim/LoadBar_sprout.reanim", kLoaderBarReanim);
		mTemp.Write("res/reanim/LoadBar_Ririrahead.reanim", kLoaderBarReanim);
		mUI.mEchoToStderr = true;
		Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
	}
	~RiriraGLTest() override
	{
		if (mApp != nullptr)
			mApp->playerInfo = nullptr;
		mApp.reset();
		SDL_Quit();
	}

	RiriraApp& StartLevel()
	{
		mApp = std::make_unique<RiriraApp>();
		gVoveApp = mApp.get();
		mApp->SetCommandLine({ "tarvon", "-resdir", mResDir, "-savedir", mSaveDir });
		mApp->Init();
		EXPECT_FALSE(mApp->mShutdown);
		for (const char* aGroup : { "LoaderBar", "LoadingFonts", "LoadingImages" })
			EXPECT_TRUE(mApp->LoadGroup(aGroup, 0)) << aGroup;
		TarvStringListLoad("Properties/VoveStrings.txt");
		PlayerInfo* aPlayer = mApp->profileMgr->AddProfile("Ann");
		EXPECT_NE(aPlayer, nullptr);
		aPlayer->level = 1;
		mApp->playerInfo = aPlayer;
		mApp->PreNewGame(GAME_MODE_ADVENTURE, false);
		EXPECT_NE(mApp->board, nullptr);
		mApp->StartPlaying();
		EXPECT_EQ(mApp->gameScene, APP_SCENE_PLAYING);
		return *mApp;
	}

	void RunUpdates(uint32_t theCount)
	{
		const uint32_t anEnd = mApp->mUpdateCount + theCount;
		for (int aStep = 0; aStep < 10000 && mApp->mUpdateCount < anEnd; aStep++)
		{
			mClock.Advance(5);
			ASSERT_TRUE(mApp->UpdateAppStep(nullptr));
		}
	}

	ManualClock mClock { 1000 };
	LogCapture mLogs;
	RecordingSystemUI mUI;
	ScopedEnv mXdg;
	std::string mResDir;
	std::string mSaveDir;
	std::unique_ptr<RiriraApp> mApp;
};


// A point of theImage inside a 5 x 5 patch of one opaque colour (filtering leaves it as it is),
// searched from the centre outwards; false without one.
bool FindSolidPoint(Vorla::MemoryImage* theImage, int& theCol, int& theRow)
{
	const uint32_t* aBits = theImage->GetBits();
	const int aWidth = theImage->mWidth;
	auto aSolid = [&](int theX, int theY) {
		const uint32_t aColor = aBits[theY * aWidth + theX];
		if ((aColor >> 24) != 0xFF)
			return false;
		for (int dy = -2; dy <= 2; dy++)
			for (int dx = -2; dx <= 2; dx++)
				if (aBits[(theY + dy) * aWidth + theX + dx] != aColor)
					return false;
		return true;
	};
	const int aMidX = aWidth / 2;
	const int aMidY = theImage->mHeight / 2;
	for (int d = 0; d < std::min(aMidX, aMidY) - 2; d++)
		for (int aY = aMidY - d; aY <= aMidY + d; aY++)
			for (int aX = aMidX - d; aX <= aMidX + d; aX++)
				if (aSolid(aX, aY))
				{
					theCol = aX;
					theRow = aY;
					return true;
				}
	return false;
}

struct Frame
{
	int mLit = 0;
	long mBlueExcess = 0;
};

// The lit pixels of the zombie's 120-pixel box, and how much bluer than red they are.
Frame ReadBox(int theX, int theY)
{
	Frame aFrame;
	for (int dy = 0; dy < 120; dy += 3)
		for (int dx = 0; dx < 120; dx += 3)
		{
			const uint32_t aPixel = ScreenPixel(theX + dx, theY + dy);
			if (IsBlack(aPixel))
				continue;
			aFrame.mLit++;
			aFrame.mBlueExcess += static_cast<long>(aPixel & 0xFF) - static_cast<long>((aPixel >> 16) & 0xFF);
		}
	return aFrame;
}

TEST_F(RiriraGLTest, APlainZombieShowsItsShadowBodyChillAndIce)
{
	RiriraApp& anApp = StartLevel();
	Board& aBoard = *anApp.board;
	ASSERT_EQ(aBoard.background, BACKGROUND_DAY);
	Ririra::PreloadRiriraResources(RIRIRA);
	Ririra* aRirira = aBoard.AddRiriraInRow(RIRIRA, 2, -1);
	ASSERT_NE(aRirira, nullptr);
	ASSERT_NE(anApp.ReanimationTryToGet(aRirira->bodyReanimId), nullptr);
	RunUpdates(20);
	ASSERT_FALSE(aRirira->dead);
	ASSERT_TRUE(aRirira->HasShadow());
	// Kept still from here so that every frame draws the same pose.
	aRirira->posX = 400.0f;
	aRirira->x = 400;
	aRirira->posY = static_cast<float>(aRirira->y);
	aRirira->UpdateReanim();

	Vorla::Graphics g(anApp.mWidgetManager->mScreenImage);
	auto aDraw = [&](bool theShadow, bool theBody) {
		g.SetColor(Vorla::Color::Black);
		g.FillRect(0, 0, 800, 600);
		ASSERT_TRUE(aRirira->BeginDraw(&g));
		if (theShadow)
			aRirira->DrawShadow(&g);
		if (theBody)
			aRirira->Draw(&g);
		aRirira->EndDraw(&g);
	};

	// The shadow alone: the day shadow's picture with its top-left at (x + 23, y + 92).
	auto* aShadow = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_PLANTSHADOW);
	ASSERT_NE(aShadow, nullptr);
	int aShadowCol = 0;
	int aShadowRow = 0;
	ASSERT_TRUE(FindSolidPoint(aShadow, aShadowCol, aShadowRow));
	const uint32_t aShadowColor = aShadow->GetBits()[aShadowRow * aShadow->mWidth + aShadowCol];
	aDraw(true, false);
	const int aLeft = aRirira->x + 23;
	const int aTop = aRirira->y + 92;
	EXPECT_TRUE(IsNear(ScreenPixel(aLeft + aShadowCol, aTop + aShadowRow), aShadowColor));
	EXPECT_TRUE(IsBlack(ScreenPixel(aRirira->x + 60, aRirira->y + 20)));

	// The body over it fills the zombie's box and nothing far from it.
	aDraw(true, true);
	const Frame aPlain = ReadBox(aRirira->x, aRirira->y);
	EXPECT_GT(aPlain.mLit, 100);
	for (auto [aX, aY] : { std::pair { 100, 100 }, std::pair { 700, 500 }, std::pair { 200, 300 } })
		EXPECT_TRUE(IsBlack(ScreenPixel(aX, aY))) << aX << "," << aY;

	// Chilled, the same pixels turn blue.
	aRirira->chillCounter = 100;
	aDraw(true, true);
	const Frame aChilled = ReadBox(aRirira->x, aRirira->y);
	EXPECT_GT(aChilled.mLit, aPlain.mLit / 2);
	EXPECT_GT(aChilled.mBlueExcess / aChilled.mLit, aPlain.mBlueExcess / aPlain.mLit + 40);

	// Frozen, the ice block's front covers the body at (x + 46, y + 92) and upwards.
	auto* anIce = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_ICETRAP);
	ASSERT_NE(anIce, nullptr);
	int anIceCol = 0;
	int anIceRow = 0;
	ASSERT_TRUE(FindSolidPoint(anIce, anIceCol, anIceRow));
	aRirira->chillCounter = 0;
	aRirira->iceTrapCounter = 100;
	aDraw(true, true);
	EXPECT_TRUE(IsNear(ScreenPixel(aRirira->x + 46 + anIceCol, aRirira->y + 92 + anIceRow),
		anIce->GetBits()[anIceRow * anIce->mWidth + anIceCol]));
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
