// A shot as the program flies and draws it: the game started on the stand-in data set with its
// window and GL renderer, a day level in play, a plain zombie in row 2 and a pea from the row's
// left, the board's updates moving it, each frame drawn as the board's render list does (shadow,
// then shot) and read back, until the pea hits and its slot is freed.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/GLFunctions.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Projectile.h"
#include "game/Resources.h"
#include "game/Ririra.h"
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

class ShotApp : public VoveApp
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

class ProjectileGLTest : public TempDirTest
{
protected:
	ProjectileGLTest() :
		mXdg("XDG_DATA_HOME", mTemp.File("xdg")), mResDir(mTemp.File("res")), mSaveDir(mTemp.File("save"))
	{
		fs::create_directories(mResDir);
		fs::create_symlink(fs::path(StandInFolder()) / "main.pak", fs::path(mResDir) / "main.pak");
		mTemp.Write("res/reanim/LoadBar_sprout.reanim", kLoaderBarReanim);
		mTemp.Write("res/reanim/LoadBar_Ririrahead.reanim", kLoaderBarReanim);
		mUI.mEchoToStderr = true;
		Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
	}
	~ProjectileGLTest() override
	{
		if (mApp != nullptr)
			mApp->playerInfo = nullptr;
		mApp.reset();
		SDL_Quit();
	}

	ShotApp& StartLevel()
	{
		mApp = std::make_unique<ShotApp>();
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
	std::unique_ptr<ShotApp> mApp;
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


TEST_F(ProjectileGLTest, APeaFliesShowsItselfAndItsShadowHitsAndFreesItsSlot)
{
	ShotApp& anApp = StartLevel();
	Board& aBoard = *anApp.board;
	ASSERT_EQ(aBoard.background, BACKGROUND_DAY);
	Ririra::PreloadRiriraResources(RIRIRA);
	Ririra* aRirira = aBoard.AddRiriraInRow(RIRIRA, 2, -1);
	ASSERT_NE(aRirira, nullptr);
	ASSERT_EQ(aRirira->ririraType, RIRIRA);
	ASSERT_EQ(aRirira->bodyHealth, 270);
	aRirira->posX = 300.0f;
	aRirira->x = 300;

	// As a peashooter in column 0 fires it: (x + 24, y - 33) plus its head's offset.
	const int aPlantX = aBoard.GridToPixelX(0, 2);
	const int aPlantY = aBoard.GridToPixelY(0, 2);
	Projectile* aPea = aBoard.AddProjectile(aPlantX + 24, aPlantY - 33 + 37, 0, 2, PROJECTILE_PEA);
	ASSERT_NE(aPea, nullptr);
	aPea->damageRangeFlags = REACH_GROUND;
	const uint32_t aPeaId = aBoard.projectiles.DataArrayGetID(aPea);

	auto* aPeaImage = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_PROJECTILEPEA);
	auto* aShadowImage = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_PEA_SHADOWS);
	ASSERT_NE(aPeaImage, nullptr);
	ASSERT_NE(aShadowImage, nullptr);
	int aPeaCol = 0;
	int aPeaRow = 0;
	ASSERT_TRUE(FindSolidPoint(aPeaImage, aPeaCol, aPeaRow));
	const uint32_t aPeaColor = aPeaImage->GetBits()[aPeaRow * aPeaImage->mWidth + aPeaCol];
	// The day shadow is the left cel.
	const int aShadowCelWidth = aShadowImage->GetCelWidth();
	int aShadowCol = aShadowCelWidth / 2;
	int aShadowRow = aShadowImage->mHeight / 2;
	const uint32_t aShadowColor = aShadowImage->GetBits()[aShadowRow * aShadowImage->mWidth + aShadowCol];

	Vorla::Graphics g(anApp.mWidgetManager->mScreenImage);
	for (int aFrame = 0; aFrame < 3; aFrame++)
	{
		SCOPED_TRACE(aFrame);
		RunUpdates(5);
		ASSERT_FALSE(aPea->dead);
		g.SetColor(Vorla::Color::Black);
		g.FillRect(0, 0, 800, 600);
		ASSERT_TRUE(aPea->BeginDraw(&g));
		aPea->DrawShadow(&g);
		aPea->Draw(&g);
		aPea->EndDraw(&g);
		EXPECT_TRUE(IsNear(ScreenPixel(aPea->x + aPeaCol, aPea->y + aPeaRow), aPeaColor)) << aPea->x;
		if ((aShadowColor >> 24) == 0xFF)
			EXPECT_TRUE(IsNear(ScreenPixel(aPea->x + 3 + aShadowCol, static_cast<int>(aPea->shadowY) + aShadowRow),
				aShadowColor));
		else
			EXPECT_FALSE(IsBlack(ScreenPixel(aPea->x + 3 + aShadowCol, static_cast<int>(aPea->shadowY) + aShadowRow)));
		// Nothing a cel's width behind it.
		EXPECT_TRUE(IsBlack(ScreenPixel(aPea->x - aPeaImage->mWidth, aPea->y + aPeaRow)));
	}

	for (int i = 0; i < 200 && !aPea->dead; i++)
		RunUpdates(1);
	ASSERT_TRUE(aPea->dead);
	EXPECT_EQ(aRirira->bodyHealth, 250);
	RunUpdates(1);
	EXPECT_EQ(aBoard.projectiles.DataArrayTryToGet(aPeaId), nullptr);
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
