// What the mixer really writes: SDL's disk audio driver captures the device's output into a
// file, which is compared sample for sample with the chunk after its volume and pitch.
#include "framework/SDLSoundManager.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

using TarvonTest::ScopedEnv;

namespace SDLSoundCaptureTestFile
{
using namespace Vorla;

constexpr int kFrames = 4410; // 100 ms

// A stereo ramp that is never zero, so the first non-zero output sample marks its start.
std::vector<int16_t> Ramp()
{
	std::vector<int16_t> aSamples(size_t(kFrames) * 2);
	for (int i = 0; i < kFrames; i++)
	{
		aSamples[size_t(i) * 2] = static_cast<int16_t>(2000 + i);
		aSamples[size_t(i) * 2 + 1] = static_cast<int16_t>(-30000 + 3 * i);
	}
	return aSamples;
}

int Halved(int theSample)
{
	return theSample * 64 / 128;
}

class SDLSoundCaptureTest : public TarvonTest::TempDirTest
{
protected:
	// Plays the ramp once at chunk volume 64 and the given pitch; returns the capture from the
	// first sound on, or empty when the device never got that far.
	std::vector<int16_t> Capture(double theSemitones)
	{
		ScopedEnv aDriver("SDL_AUDIODRIVER", "disk");
		ScopedEnv aFile("SDL_DISKAUDIOFILE", mTemp.File("capture.raw"));
		// The driver would otherwise wait a buffer's length (46 ms) between writes.
		ScopedEnv aDelay("SDL_DISKAUDIODELAY", "1");
		mTemp.Write("ramp.wav", TarvonTest::MakeWav(mSource, 2, 44100));
		{
			SDLSoundManager aManager;
			EXPECT_TRUE(aManager.Initialized());
			aManager.SetMasterVolume(1.0);
			EXPECT_TRUE(aManager.LoadSound(0, mTemp.File("ramp")));
			SoundInstance* anInstance = aManager.GetSoundInstance(0);
			if (anInstance == nullptr)
				return {};
			anInstance->SetVolume(0.5);
			EXPECT_EQ(Mix_VolumeChunk(aManager.mSounds[0], -1), 64);
			anInstance->AdjustPitch(theSemitones);
			EXPECT_TRUE(anInstance->Play(false, false));
			// NOTE: waits for the real audio thread to finish the chunk, bounded in time.
			const auto aDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
			while (anInstance->IsPlaying() && std::chrono::steady_clock::now() < aDeadline)
				std::this_thread::yield();
			EXPECT_FALSE(anInstance->IsPlaying());
		} // closing the device flushes the file

		const std::string aBytes = mTemp.Read("capture.raw");
		std::vector<int16_t> aSamples(aBytes.size() / 2);
		std::memcpy(aSamples.data(), aBytes.data(), aSamples.size() * 2);
		size_t aStart = 0;
		while (aStart < aSamples.size() && aSamples[aStart] == 0)
			aStart++;
		EXPECT_EQ(aStart % 2, 0u) << "the sound starts on a frame";
		return std::vector<int16_t>(aSamples.begin() + static_cast<ptrdiff_t>(aStart), aSamples.end());
	}

	std::vector<int16_t> mSource = Ramp();
};

TEST_F(SDLSoundCaptureTest, ChunkVolumeScalesEverySample)
{
	const std::vector<int16_t> aCapture = Capture(0);
	ASSERT_GE(aCapture.size(), mSource.size());
	for (size_t i = 0; i < mSource.size(); i++)
		ASSERT_EQ(aCapture[i], Halved(mSource[i])) << i;
	for (size_t i = mSource.size(); i < aCapture.size(); i++)
		ASSERT_EQ(aCapture[i], 0) << i;
}

TEST_F(SDLSoundCaptureTest, OctaveUpResamplesTheFirstHalfThenSilence)
{
	const std::vector<int16_t> aCapture = Capture(12);
	ASSERT_GE(aCapture.size(), mSource.size());
	for (size_t k = 0; k < kFrames; k++)
	{
		for (size_t c = 0; c < 2; c++)
		{
			const int anActual = aCapture[k * 2 + c];
			if (k < kFrames / 2)
				ASSERT_LE(std::abs(anActual - Halved(mSource[2 * k * 2 + c])), 1) << k;
			else
				ASSERT_EQ(anActual, 0) << k;
		}
	}
	for (size_t i = mSource.size(); i < aCapture.size(); i++)
		ASSERT_EQ(aCapture[i], 0) << i;
}

} // namespace SDLSoundCaptureTestFile
