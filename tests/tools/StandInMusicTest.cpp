// The stand-in music through the real parts: the set's main.pak in the package layer, the
// sequencer loading its songs through the real music interface on SDL's dummy audio device, and
// the module itself read back through libopenmpt's module interface.
#include "tools/standin/StandIn.h"
#include "tools/standin/StandInMusic.h"

#include "framework/Common.h"
#include "framework/PakInterface.h"
#include "framework/SDLMusicInterface.h"
#include "framework/SDLMusicMixer.h"
#include "framework/SDLSoundManager.h"
#include "game/Music.h"
#include "game/VoveApp.h"
#include "tests/game/ScopedSwap.h"
#include "tests/tools/StandInSetOnce.h"
#include "tests/support/MusicRenderTestKit.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <libopenmpt/libopenmpt.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace StandInMusicTestFile
{

using namespace TarvonStandIn;

class StandInMusicTest : public TempDirTest
{
protected:
	// A file layer of the test's own: the package it adds goes with the test.
	PakInterface mPak;
	ScopedSwap<PakInterface*> mPakSwap { gPakInterface, &mPak };

	void SetUp() override
	{
		std::string anError;
		ASSERT_TRUE(WriteStandInSetOnce(mTemp.Path().string(), &anError)) << anError;
		Vorla::SetResourceFolder(mTemp.Path().string());
		gPakInterface->RefreshModResourceDir();
		ASSERT_TRUE(gPakInterface->AddPakFile(Vorla::GetResourcePath("main.pak")));

		mManager = std::make_unique<Vorla::SDLSoundManager>();
		ASSERT_TRUE(mManager->Initialized());
		mInterface = new Vorla::SDLMusicInterface();
		ASSERT_TRUE(mInterface->mMixerOpen);
		mInterface->mMixer->Unhook();
		mApp = std::make_unique<VoveApp>();
		mApp->mMusicInterface = mInterface;
		mMusic = std::make_unique<Music>();
	}

	void TearDown() override
	{
		mMusic.reset();
		mApp.reset();
		mManager.reset();
		Vorla::SetResourceFolder("");
	}

	int Order(MusicFile theFile) { return mInterface->GetMusicOrder(theFile) & 0xFFFF; }

	ScopedEnv mDriver { "SDL_AUDIODRIVER", "dummy" };
	std::unique_ptr<Vorla::SDLSoundManager> mManager;
	Vorla::SDLMusicInterface* mInterface = nullptr; // owned by the application
	std::unique_ptr<VoveApp> mApp;
	std::unique_ptr<Music> mMusic;
};

TEST_F(StandInMusicTest, EveryTuneStartsAtItsOrdersAndTheCreditsPlayTheSong)
{
	mMusic->MusicInit();
	EXPECT_FALSE(mMusic->musicDisabled);
	mMusic->MusicTitleScreenInit();
	EXPECT_FALSE(mMusic->musicDisabled);
	EXPECT_EQ(mMusic->currentTune, MUSIC_TUNE_TITLE);

	for (const MusicTuneStart& aStart : MUSIC_TUNE_STARTS)
	{
		SCOPED_TRACE(aStart.tune);
		mMusic->MakeSureMusicIsPlaying(aStart.tune);
		EXPECT_EQ(mMusic->currentTune, aStart.tune);
		EXPECT_EQ(mInterface->GetMusicOrder(MUSIC_FILE_MAIN), Packed(aStart.mainOrder, 0));
		EXPECT_TRUE(mInterface->IsPlaying(MUSIC_FILE_MAIN));
		EXPECT_EQ(mInterface->IsPlaying(MUSIC_FILE_DRUMS), aStart.tune == MUSIC_TUNE_NIGHT);
		if (aStart.tune == MUSIC_TUNE_NIGHT)
		{
			EXPECT_EQ(mInterface->GetMusicOrder(MUSIC_FILE_DRUMS), Packed(92, 0));
			EXPECT_EQ(mInterface->mMixer->GetVolume(mInterface->GetMusicHandle(MUSIC_FILE_DRUMS)), 0);
		}
	}
	mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_CREDITS);
	EXPECT_TRUE(mInterface->IsPlaying(MUSIC_FILE_CREDITS));
	EXPECT_FALSE(mInterface->IsPlaying(MUSIC_FILE_MAIN));
	EXPECT_FALSE(mMusic->musicDisabled);
}

// The credits' end phase starts the song at a position about 159 s in; the song still plays
// there and ends a few seconds later, once.
TEST_F(StandInMusicTest, TheCreditsSongReachesTheEndPhasePosition)
{
	mMusic->MusicInit();
	mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_CREDITS);
	mMusic->PlayFromOffset(MUSIC_FILE_CREDITS, 14046238, 1.0);
	std::vector<int16_t> aBuffer(2 * 4410);
	for (int i = 0; i < 10; i++)
		mInterface->mMixer->Mix(aBuffer.data(), 4410);
	EXPECT_TRUE(mInterface->IsPlaying(MUSIC_FILE_CREDITS));
	for (int i = 0; i < 100; i++)
		mInterface->mMixer->Mix(aBuffer.data(), 4410);
	EXPECT_FALSE(mInterface->IsPlaying(MUSIC_FILE_CREDITS));
}

// The title range, mixed past its six orders, has jumped back to its first.
TEST_F(StandInMusicTest, TheTitleRangeLoopsBackToItsStart)
{
	mMusic->MusicTitleScreenInit();
	ASSERT_EQ(Order(MUSIC_FILE_MAIN), 152);
	// Six orders of 16 rows at 6 ticks of 882 frames, then half an order more.
	const int anOrderFrames = kMusicRows * 6 * 882;
	std::vector<int16_t> aBuffer(2 * 1024);
	std::set<int> aSeen;
	for (int aDone = 0; aDone < anOrderFrames * 13 / 2; aDone += 1024)
	{
		mInterface->mMixer->Mix(aBuffer.data(), 1024);
		aSeen.insert(Order(MUSIC_FILE_MAIN));
	}
	EXPECT_EQ(Order(MUSIC_FILE_MAIN), 152);
	EXPECT_EQ(aSeen, (std::set<int> { 152, 153, 154, 155, 156, 157 }));
}

// The module as a tracker reads it: its size and speed, a jump to the first order at the end of
// every range and nowhere else, notes on every role channel of each range's patterns (and only
// there), and no volume column anywhere.
TEST(StandInModuleTest, TheModuleHoldsTheRangesRolesAndJumps)
{
	const std::vector<uint8_t> aBytes = MakeMainMusic();
	std::istringstream aLog;
	openmpt::module aModule(aBytes);
	ASSERT_EQ(aModule.get_num_channels(), 30);
	ASSERT_EQ(aModule.get_num_orders(), kMusicOrders);
	ASSERT_EQ(aModule.get_num_patterns(), kMusicOrders);
	EXPECT_EQ(aModule.get_current_speed(), 6);
	EXPECT_EQ(aModule.get_current_tempo(), 125);

	for (const MusicRange& aRange : MusicRanges())
		for (int anOrder = aRange.mFirst; anOrder <= aRange.mLast; anOrder++)
		{
			SCOPED_TRACE(std::string(aRange.mName) + " order " + std::to_string(anOrder));
			const int aPattern = aModule.get_order_pattern(anOrder);
			ASSERT_EQ(aModule.get_pattern_num_rows(aPattern), kMusicRows);
			uint32_t aNoted = 0;
			int aJumps = 0;
			for (int aRow = 0; aRow < kMusicRows; aRow++)
				for (int c = 0; c < 30; c++)
				{
					if (aModule.get_pattern_row_channel_command(aPattern, aRow, c, openmpt::module::command_note) != 0)
						aNoted |= 1u << c;
					EXPECT_EQ(aModule.get_pattern_row_channel_command(aPattern, aRow, c, openmpt::module::command_volumeffect), 0);
					const std::string anEffect =
						aModule.format_pattern_row_channel_command(aPattern, aRow, c, openmpt::module::command_effect);
					if (anEffect != "." && anEffect != " ")
					{
						EXPECT_EQ(anEffect, "B");
						EXPECT_EQ(aModule.get_pattern_row_channel_command(aPattern, aRow, c, openmpt::module::command_parameter),
							aRange.mFirst);
						aJumps++;
					}
				}
			EXPECT_EQ(aJumps, anOrder == aRange.mLast ? 1 : 0);
			EXPECT_EQ(aNoted, aRange.mFull | aRange.mDrums | aRange.mBurst);
		}
}

} // namespace StandInMusicTestFile
} // namespace TarvonTest
