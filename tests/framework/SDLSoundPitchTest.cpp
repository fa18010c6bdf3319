// The pitch resampler and the mu-law decoder on plain buffers: the mixer's feeding of a
// sound in 2048-frame buffers is replayed here without a device.
#include "framework/SDLSoundManager.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SoundFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace SDLSoundPitchTestFile
{
using namespace Vorla;

// Checks the mu-law decoder against fixed values and the pitch resampler against the ramp it was
// given. PitchFixture builds a sound in memory and has its instance fill the pitch state; tests
// then set a pitch and push buffers through SoundPitchShift, in pieces by Run or directly. The
// state carries the play position between calls, so their order decides which source frame is
// expected. Since the ramp changes by one per frame, a sample's value tells which frame it came
// from.
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 2048;

// A stereo ramp: left rises by one per frame, right falls.
std::vector<int16_t> Ramp(int theFrames)
{
	std::vector<int16_t> aSamples(static_cast<size_t>(theFrames) * kChannels);
	for (int i = 0; i < theFrames; i++)
	{
		aSamples[size_t(i) * 2] = static_cast<int16_t>(i - theFrames / 2);
		aSamples[size_t(i) * 2 + 1] = static_cast<int16_t>(theFrames / 2 - 1 - i);
	}
	return aSamples;
}

// A sound and the pitch record Play would fill for it, on an instance of a manager whose
// device is open at 44100 Hz stereo; the sound is never given to the device.
struct PitchFixture
{
	PitchFixture(SDLSoundManager& theManager, std::vector<int16_t> theSamples, bool looping)
		: mSamples(std::move(theSamples)), mInstance(&theManager, nullptr, 0)
	{
		mChunk.allocated = 0;
		mChunk.abuf = reinterpret_cast<Uint8*>(mSamples.data());
		// alen counts bytes, two per sample: 44100 stereo frames are 88200 samples and 176400
		// bytes.
		mChunk.alen = static_cast<Uint32>(mSamples.size() * 2);
		mChunk.volume = 128;
		mInstance.CreateSoundPitchHandler(&mChunk, &mInstance.mPitch, looping);
	}

	void AdjustPitch(double theSemitones) { mInstance.AdjustPitch(theSemitones); }

	// Feeds theFrames frames the way the mixer does: each 2048-frame buffer is cut where the
	// sound ends (and, looping, starts again), and every piece goes through the effect.
	std::vector<int16_t> Run(int theFrames)
	{
		// The sound must hold at least one frame, or aPiece stays 0 and the inner loop does not
		// end. Looping a 44100-frame sound, the 22nd buffer starts at frame 43008 and goes out as
		// 1092 frames, then 956 from the start.
		const int aSoundFrames = static_cast<int>(mSamples.size() / kChannels);
		std::vector<int16_t> anOut;
		int aSourceFrame = 0;
		int aDone = 0;
		while (aDone < theFrames)
		{
			int aLeftInBuffer = std::min(kBufferFrames, theFrames - aDone);
			while (aLeftInBuffer > 0)
			{
				if (aSourceFrame == aSoundFrames)
					aSourceFrame = 0;
				const int aPiece = std::min(aLeftInBuffer, aSoundFrames - aSourceFrame);
				// The effect writes into the buffer it gets, so each piece is a copy; mSamples
				// must keep its values as the resampler's source and the tests' reference.
				std::vector<int16_t> aBuffer(mSamples.begin() + size_t(aSourceFrame) * kChannels,
					mSamples.begin() + size_t(aSourceFrame + aPiece) * kChannels);
				SoundPitchShift(mState, aBuffer.data(), aPiece, kFrequency, kChannels);
				anOut.insert(anOut.end(), aBuffer.begin(), aBuffer.end());
				aSourceFrame += aPiece;
				aLeftInBuffer -= aPiece;
				aDone += aPiece;
			}
		}
		return anOut;
	}

	// The order matters: mChunk points into mSamples, whose storage must not be reallocated, and
	// mState binds to a member of mInstance, so it has to follow it.
	std::vector<int16_t> mSamples;
	Mix_Chunk mChunk;
	SDLSoundInstance mInstance;
	PitchHandlerState& mState = mInstance.mPitchHandlerState;
};

class SDLSoundPitchTest : public ::testing::Test
{
protected:
	// Declared before mManager so that the variable is set when the manager opens SDL audio, and
	// outlives it.
	TarvonTest::ScopedEnv mDriver{"SDL_AUDIODRIVER", "dummy"};
	SDLSoundManager mManager;
};

TEST(SDLSoundMuLawTest, DecodesByItsOwnTable)
{
	// Bytes that differ only in the top bit decode to the same size with opposite sign, as 0x81
	// and 0x01 do.
	const std::pair<uint8_t, int16_t> kCases[] = {
		{0x81, 30592}, {0x01, -30592}, {0xFF, 0}, {0x7F, 0}, {0x80, 1020}, {0x00, -1020},
		{0xF0, 120}, {0xEF, 128}, {0xA0, 7808}, {0x9F, 8064}, {0x90, 15744}, {0x8F, 16256},
	};
	std::vector<uint8_t> aBytes;
	for (const auto& [aByte, aSample] : kCases)
	{
		EXPECT_EQ(MuLawDecode(aByte), aSample) << std::hex << int(aByte);
		aBytes.push_back(aByte);
	}

	// The AU reader decodes the same way, into 16-bit samples in the machine's order.
	const std::string aFile = TarvonTest::MakeAu(TarvonTest::AuHeader{},
		std::string(aBytes.begin(), aBytes.end()));
	std::vector<uint8_t> aSamples;
	uint16_t aFormat = 0;
	ASSERT_TRUE(DecodeAUData(reinterpret_cast<const uint8_t*>(aFile.data()), aFile.size(), aSamples, aFormat));
	EXPECT_EQ(aFormat, AUDIO_S16SYS);
	ASSERT_EQ(aSamples.size(), aBytes.size() * 2);
	std::vector<int16_t> aDecoded(aBytes.size());
	MuLawDecodeBuffer(aBytes.data(), aBytes.size(), aDecoded.data());
	for (size_t i = 0; i < aBytes.size(); i++)
	{
		int16_t aSample;
		std::memcpy(&aSample, aSamples.data() + 2 * i, 2);
		EXPECT_EQ(aSample, kCases[i].second);
		EXPECT_EQ(aDecoded[i], kCases[i].second);
	}
}

TEST_F(SDLSoundPitchTest, PitchHandlerAndAdjustPitch)
{
	PitchFixture aFixture(mManager, Ramp(kFrequency), true);
	ASSERT_TRUE(mManager.Initialized());
	EXPECT_EQ(aFixture.mState.mDurationMS, 1000);
	EXPECT_EQ(aFixture.mState.mSampleCount, 2 * kFrequency);
	EXPECT_EQ(aFixture.mState.mLooping, 1);
	EXPECT_EQ(aFixture.mState.mPosition, 0.0f);
	EXPECT_EQ(aFixture.mState.mOwner, &aFixture.mInstance);
	aFixture.AdjustPitch(12);
	// The ratio comes out slightly above 2, so the octave tests below allow a difference of one.
	EXPECT_EQ(aFixture.mInstance.mPitch.load(), 2.00000119f);
	aFixture.AdjustPitch(0);
	EXPECT_EQ(aFixture.mInstance.mPitch.load(), 1.0f);
}

TEST_F(SDLSoundPitchTest, UnpitchedSoundPassesThroughBitIdentical)
{
	for (bool aLooping : {false, true})
	{
		SCOPED_TRACE(aLooping);
		PitchFixture aFixture(mManager, Ramp(kFrequency), aLooping);
		aFixture.AdjustPitch(0);
		const std::vector<int16_t> anOut = aFixture.Run(aLooping ? 2 * kFrequency : kFrequency);
		for (size_t i = 0; i < anOut.size(); i++)
			ASSERT_EQ(anOut[i], aFixture.mSamples[i % aFixture.mSamples.size()]) << i;
		EXPECT_EQ(aFixture.mState.mResampling, 0);
	}
}

TEST_F(SDLSoundPitchTest, OctaveUpPlaysTwiceAsFastThenSilence)
{
	PitchFixture aFixture(mManager, Ramp(kFrequency), false);
	aFixture.AdjustPitch(12);
	const std::vector<int16_t> anOut = aFixture.Run(kFrequency);
	ASSERT_EQ(anOut.size(), aFixture.mSamples.size());
	// Output frame k takes source frame 2k: 22049 takes 44098, while 22050 would need 44100, past
	// the last frame 44099, so silence begins there.
	for (int k = 0; k < kFrequency; k++)
	{
		for (int c = 0; c < kChannels; c++)
		{
			const int anActual = anOut[size_t(k) * 2 + c];
			if (k <= 22049)
				ASSERT_LE(std::abs(anActual - aFixture.mSamples[size_t(2 * k) * 2 + c]), 1) << k;
			else
				ASSERT_EQ(anActual, 0) << k;
		}
	}
}

TEST_F(SDLSoundPitchTest, LoopingOctaveUpWrapsToTheStart)
{
	PitchFixture aFixture(mManager, Ramp(kFrequency), true);
	aFixture.AdjustPitch(12);
	const std::vector<int16_t> anOut = aFixture.Run(2 * kFrequency);
	for (int k = 0; k < 2 * kFrequency; k++)
	{
		// At double speed 88200 output frames cover the sound four times. At each wrap left drops
		// from 22048 to -22050, so a wrap one output frame late exceeds the tolerance.
		const int aSourceFrame = (2 * k) % (2 * 22050);
		for (int c = 0; c < kChannels; c++)
			ASSERT_LE(std::abs(anOut[size_t(k) * 2 + c] - aFixture.mSamples[size_t(aSourceFrame) * 2 + c]), 1)
				<< k;
	}
	// The position is in milliseconds and wraps with the sound; otherwise it would reach about
	// 4000 here.
	EXPECT_LE(aFixture.mState.mPosition, 1000.0f);
}

TEST_F(SDLSoundPitchTest, ResamplingStaysOnOncePitched)
{
	PitchFixture aFixture(mManager, Ramp(kFrequency), false);
	// Zeros in, so a buffer left untouched stays zero while a resampled one holds the ramp.
	std::vector<int16_t> aBuffer(kBufferFrames * kChannels, 0);
	// No pitch has been set yet, so the buffer stays as it is, but the position still moves on by
	// 2048 frames.
	SoundPitchShift(aFixture.mState, aBuffer.data(), kBufferFrames, kFrequency, kChannels);
	EXPECT_EQ(aBuffer[2 * 100], 0);
	aFixture.AdjustPitch(-12);
	SoundPitchShift(aFixture.mState, aBuffer.data(), kBufferFrames, kFrequency, kChannels);
	EXPECT_EQ(aFixture.mState.mResampling, 1);
	aFixture.AdjustPitch(0);
	std::fill(aBuffer.begin(), aBuffer.end(), 0);
	SoundPitchShift(aFixture.mState, aBuffer.data(), kBufferFrames, kFrequency, kChannels);
	// Frame 0 of this buffer: 2048 frames at 1.0, then 2048 at 0.5.
	EXPECT_NEAR(aBuffer[0], aFixture.mSamples[size_t(3072) * 2], 1);
}

// Ten frames at 44100 Hz last about 0.23 ms, under the millisecond in which durations are kept.
// Silence is expected even at 0 semitones, where a longer sound passes through unchanged.
TEST_F(SDLSoundPitchTest, SoundsTooShortToTimeAreSilent)
{
	struct Case
	{
		const char* mLabel;
		int mFrames;
		bool mLooping;
	};
	const Case kCases[] = {
		{"10 frames looping", 10, true},
		{"10 frames once", 10, false},
		{"empty looping", 0, true},
		{"empty once", 0, false},
	};
	for (const Case& aCase : kCases)
	{
		for (double aSemitones : {0.0, 12.0})
		{
			SCOPED_TRACE(std::string(aCase.mLabel) + " at " + std::to_string(aSemitones));
			std::vector<int16_t> aSamples(size_t(aCase.mFrames) * kChannels, 1234);
			PitchFixture aFixture(mManager, aSamples, aCase.mLooping);
			aFixture.AdjustPitch(aSemitones);
			// 777 differs from both 0 and the source's 1234, so neither an untouched buffer nor a
			// copied sound passes as silence.
			std::vector<int16_t> aBuffer(kBufferFrames * kChannels, 777);
			SoundPitchShift(aFixture.mState, aBuffer.data(), kBufferFrames, kFrequency, kChannels);
			for (int16_t aSample : aBuffer)
				ASSERT_EQ(aSample, 0);
		}
	}
}

} // namespace SDLSoundPitchTestFile
