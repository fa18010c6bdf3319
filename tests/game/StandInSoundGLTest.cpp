// The stand-in sounds heard in play: the real game on the stand-in set with SDL's disk audio
// driver capturing the mixer's output; on level 1 a planting, a pea shot and a sun collected each
// sound in the captured stream from the moment they happen, the music muted.
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/StartedGameTestKit.h"

#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "effects/TarvResourceManager.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "tests/support/ScopedEnv.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

namespace TarvonTest
{
namespace
{

class StandInSoundGLTest : public LevelGLTest
{
protected:
	~StandInSoundGLTest() override
	{
		mApp.reset();
		TarvParticleFreeDefinitions();
	}

	uint32_t WindowId() { return SDL_GetWindowID(mApp->mWindow); }

	// NOTE: waits for the real audio thread to play every channel out, bounded in time.
	static void WaitForSilence()
	{
		const auto aDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
		while (Mix_Playing(-1) > 0 && std::chrono::steady_clock::now() < aDeadline)
			std::this_thread::yield();
		EXPECT_EQ(Mix_Playing(-1), 0);
	}
	// How much of the stream the driver has written so far, in samples; the file's buffer may
	// hold back a little, so a sound started now lies after this point.
	size_t WrittenSamples() const
	{
		std::error_code anError;
		const auto aSize = std::filesystem::file_size(mCapture, anError);
		return anError ? 0 : size_t(aSize) / 2;
	}

	std::string mCapture = mTemp.File("capture.raw");
};

size_t CountSounding(const std::vector<int16_t>& theSamples, size_t theFrom, size_t theCount)
{
	size_t aSounding = 0;
	for (size_t i = theFrom; i < std::min(theSamples.size(), theFrom + theCount); i++)
		aSounding += std::abs(int(theSamples[i])) > 64;
	return aSounding;
}

TEST_F(StandInSoundGLTest, PlantingAShotAndASunSoundWhenTheyHappen)
{
	ScopedEnv aDriver("SDL_AUDIODRIVER", "disk");
	ScopedEnv aFile("SDL_DISKAUDIOFILE", mCapture);
	// The driver would otherwise wait a buffer's length between writes.
	ScopedEnv aDelay("SDL_DISKAUDIODELAY", "1");

	struct Mark
	{
		const char* mWhat;
		size_t mFrom;
	};
	std::vector<Mark> aMarks;
	{
		LevelApp& anApp = StartApp();
		ASSERT_TRUE(TarvLoadResources("LoadingSounds"));
		TarvFoleyInitialize(gVoveFoleyParamArray, NUM_FOLEY_TYPES);
		TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
		PlayerInfo* aPlayer = anApp.profileMgr->AddProfile("Ann");
		ASSERT_NE(aPlayer, nullptr);
		aPlayer->level = 1;
		anApp.playerInfo = aPlayer;
		PushWindowFocusEvent(anApp.mWindow);

		FastLoad(GAME_MODE_ADVENTURE);
		ASSERT_NE(anApp.board, nullptr);
		Board& aBoard = *anApp.board;
		for (int aStep = 0; aStep < 2000 && anApp.gameScene != APP_SCENE_PLAYING; aStep++)
			RunUpdates(1);
		ASSERT_EQ(anApp.gameScene, APP_SCENE_PLAYING);
		anApp.SetMusicVolume(0.0);
		anApp.SetSfxVolume(1.0);
		RunUpdates(2);
		WaitForSilence();

		// Planting: the packet, then the cell.
		SeedPacket& aPacket = aBoard.seedBank->seedPackets[0];
		ASSERT_EQ(aPacket.packetType, PEASHOOTER);
		Click(aBoard.seedBank->x + aPacket.x + 25, aBoard.seedBank->y + aPacket.y + 35);
		WaitForSilence();
		aMarks.push_back({ "planting", WrittenSamples() });
		Click(aBoard.GridToPixelX(2, 2) + 40, aBoard.GridToPixelY(2, 2) + 50);
		ASSERT_NE(aBoard.GetTopPlantAt(2, 2, PICK_ANY), nullptr);
		WaitForSilence();

		// A shot: a zombie in the row, the peashooter's first pea.
		Ririra* aRirira = aBoard.AddRirira(RIRIRA, -1);
		ASSERT_NE(aRirira, nullptr);
		aRirira->row = 2;
		aRirira->x = 600;
		aRirira->posX = 600.0f;
		size_t aBeforeShot = WrittenSamples();
		for (int i = 0; i < 600 && aBoard.projectiles.size == 0; i++)
		{
			aBeforeShot = WrittenSamples();
			RunUpdates(1);
		}
		ASSERT_GT(aBoard.projectiles.size, 0u) << "the peashooter never shot";
		aMarks.push_back({ "the shot", aBeforeShot });
		aRirira->DieNoLoot();
		RunUpdates(2);
		WaitForSilence();

		// A sun collected by a click on it.
		Coin* aSun = aBoard.AddCoin(300, 300, COIN_SUN, MOTION_DROPPED);
		ASSERT_NE(aSun, nullptr);
		RunUpdates(1);
		WaitForSilence();
		const int aSunMoney = aBoard.sunMoney;
		aMarks.push_back({ "the sun", WrittenSamples() });
		Click(int(aSun->posX) + aSun->width / 2, int(aSun->posY) + aSun->height / 2);
		RunUpdates(1);
		EXPECT_TRUE(aSun->isBeingCollected || aBoard.sunMoney > aSunMoney) << "the click did not take the sun";
		WaitForSilence();
		anApp.KillBoard();
		anApp.Shutdown();
		mApp.reset();
	} // closing the device flushes the file

	const std::string aBytes = mTemp.Read("capture.raw");
	std::vector<int16_t> aSamples(aBytes.size() / 2);
	std::memcpy(aSamples.data(), aBytes.data(), aSamples.size() * 2);
	ASSERT_FALSE(aSamples.empty());
	// A second of stereo output from each mark holds the sound.
	for (const Mark& aMark : aMarks)
		EXPECT_GT(CountSounding(aSamples, aMark.mFrom, 2 * 44100), size_t(500)) << aMark.mWhat << " was silent";
}

} // namespace
} // namespace TarvonTest
