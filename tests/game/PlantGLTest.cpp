// Plants drawn the way the program draws them: the game started on the stand-in data set with its
// window and GL renderer, a day level in play, a peashooter and a wall-nut updated by the board,
// each drawn as the board's render list does, and the screen read back.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/GLFunctions.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Plant.h"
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

class PlantApp : public VoveApp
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

class PlantGLTest : public TempDirTest
{
protected:
	PlantGLTest() :
		mXdg("XDG_DATA_HOME", mTemp.File("xdg")), mResDir(mTemp.File("res")), mSaveDir(mTemp.File("save"))
	{
		fs::create_directories(mResDir);
		fs::create_symlink(fs::path(StandInFolder()) / "main.pak", fs::path(mResDir) / "main.pak");
		mTemp.Write("res/reanim/LoadBar_sprout.reanim", kLoaderBarReanim);
		mTemp.Write("res/reanim/LoadBar_Ririrahead.reanim", kLoaderBarReanim);
		mUI.mEchoToStderr = true;
		Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
	}
	~PlantGLTest() override
	{
		if (mApp != nullptr)
			mApp->playerInfo = nullptr;
		mApp.reset();
		SDL_Quit();
	}

	PlantApp& StartLevel()
	{
		mApp = std::make_unique<PlantApp>();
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
	std::unique_ptr<PlantApp> mApp;
};

TEST_F(PlantGLTest, APeashooterAndAWallNutShowTheirShadowsAndBodiesInTheirCells)
{
	PlantApp& anApp = StartLevel();
	Board& aBoard = *anApp.board;
	ASSERT_EQ(aBoard.background, BACKGROUND_DAY);
	Plant::PreloadPlantResources(PEASHOOTER);
	Plant::PreloadPlantResources(WALL_NUT);
	Plant* aPea = aBoard.NewPlant(2, 1, PEASHOOTER, SEED_NONE);
	Plant* aNut = aBoard.NewPlant(4, 3, WALL_NUT, SEED_NONE);
	ASSERT_NE(aPea, nullptr);
	ASSERT_NE(aNut, nullptr);
	ASSERT_NE(anApp.ReanimationTryToGet(aPea->bodyReanimId), nullptr);
	ASSERT_NE(anApp.ReanimationTryToGet(aNut->bodyReanimId), nullptr);
	RunUpdates(30);
	ASSERT_EQ(anApp.gameScene, APP_SCENE_PLAYING);
	EXPECT_FALSE(aPea->dead);
	EXPECT_FALSE(aNut->dead);

	Vorla::Graphics g(anApp.mWidgetManager->mScreenImage);
	g.SetColor(Vorla::Color::Black);
	g.FillRect(0, 0, 800, 600);
	for (Plant* aPlant : { aPea, aNut })
	{
		if (aPlant->BeginDraw(&g))
		{
			aPlant->Draw(&g);
			aPlant->EndDraw(&g);
		}
	}

	// The shadow's image: its top-left 3 pixels left of and 51 below the plant's corner.
	auto* aShadow = dynamic_cast<Vorla::MemoryImage*>(Vorla::IMAGE_PLANTSHADOW);
	ASSERT_NE(aShadow, nullptr);
	ASSERT_GE(aShadow->mHeight, 50);
	const int aShadowX = aShadow->mWidth / 2;
	const int aShadowY = aShadow->mHeight - 10;
	const uint32_t aShadowColor = aShadow->GetBits()[aShadowY * aShadow->mWidth + aShadowX];
	ASSERT_EQ(aShadowColor >> 24, 0xFFu);
	for (Plant* aPlant : { aPea, aNut })
	{
		SCOPED_TRACE(aPlant->seedType);
		EXPECT_TRUE(IsNear(ScreenPixel(aPlant->x - 3 + aShadowX, aPlant->y + 51 + aShadowY), aShadowColor));
		// The body's parts lie in the upper half of the cell.
		int aLit = 0;
		for (int dy = 0; dy < 40; dy += 4)
			for (int dx = 0; dx < 80; dx += 4)
				aLit += !IsBlack(ScreenPixel(aPlant->x + dx, aPlant->y + dy));
		EXPECT_GT(aLit, 40);
	}
	// Nothing left of, right of, between or below the two plants.
	for (auto [aX, aY] : { std::pair { 150, 220 }, std::pair { 330, 200 }, std::pair { 520, 420 },
			 std::pair { 220, 330 }, std::pair { 380, 520 }, std::pair { 700, 100 } })
		EXPECT_TRUE(IsBlack(ScreenPixel(aX, aY))) << aX << "," << aY;
	anApp.Shutdown();
}

} // namespace
} // namespace TarvonTest
