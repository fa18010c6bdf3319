// The music mixer rendered directly, without a device: independent streams of one module,
// stream, master and channel volumes, pausing, jumps and positions, once-only ends, and Ogg
// streams at the device rate, resampled, jumped and looped.
#include "framework/SDLMusicMixer.h"
#include "tests/support/MusicRenderTestKit.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TrackerModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using TarvonTest::IsSilent;
using TarvonTest::MakeTrackerModule;
using TarvonTest::MaxDifference;
using TarvonTest::Packed;
using TarvonTest::TrackerModuleSpec;

namespace SDLMusicMixerTestFile
{
using namespace Vorla;

// Loads music into SDLMusicMixer objects, calls Mix directly and checks the samples and positions
// that come back. Expected sound is itself rendered, by a second mixer or by RenderModule, and
// compared with a tolerance of one step for rounding. Modules advance one row per 882 frames and
// report order and row packed into one number, while Ogg streams count samples. A mixer keeps its
// state from one Render call to the next, so the order of calls within a test matters.
constexpr int kChunk = 1024;

// Fills one buffer by calling Mix on consecutive pieces, the last one shorter: 2646 frames become
// 1024, 1024 and 598. The mixer keeps its place between calls, so a second Render goes on where
// the first stopped.
std::vector<int16_t> Render(SDLMusicMixer& theMixer, int theFrames)
{
	std::vector<int16_t> aOut(size_t(theFrames) * 2);
	for (int aDone = 0; aDone < theFrames; aDone += kChunk)
		theMixer.Mix(aOut.data() + size_t(aDone) * 2, std::min(kChunk, theFrames - aDone));
	return aOut;
}

std::vector<uint8_t> Bytes(const std::string& theText)
{
	return std::vector<uint8_t>(theText.begin(), theText.end());
}

std::vector<uint8_t> Ogg(const std::vector<int16_t>& theSamples, int theChannels, int theRate)
{
	std::string anError;
	const std::string aFile = TarvonTest::MakeOggVorbis(theSamples, theChannels, theRate, &anError);
	EXPECT_FALSE(aFile.empty()) << anError;
	return Bytes(aFile);
}

class SDLMusicMixerTest : public ::testing::Test
{
protected:
	// The module's bytes die when this returns, while callers go on rendering the stream, so the
	// tests rely on the mixer not needing them after LoadModule.
	SDLMusicStream* LoadModule(const TrackerModuleSpec& theSpec = {})
	{
		const std::vector<uint8_t> aBytes = MakeTrackerModule(theSpec);
		SDLMusicStream* aStream = mMixer.LoadModule(aBytes.data(), aBytes.size());
		EXPECT_NE(aStream, nullptr);
		return aStream;
	}

	// One module rendered alone for theFrames, played from its start with the given volumes.
	std::vector<int16_t> RenderModule(int theFrames, int theVolume = 128, int theMaster = 128,
		const TrackerModuleSpec& theSpec = {})
	{
		// A mixer of its own keeps this render out of mMixer, so a test can take a reference
		// without moving its own streams.
		SDLMusicMixer aMixer;
		const std::vector<uint8_t> aBytes = MakeTrackerModule(theSpec);
		SDLMusicStream* aStream = aMixer.LoadModule(aBytes.data(), aBytes.size());
		EXPECT_NE(aStream, nullptr);
		aMixer.Play(aStream, true);
		aMixer.SetVolume(aStream, theVolume);
		aMixer.SetMasterVolume(theMaster);
		return Render(aMixer, theFrames);
	}

	SDLMusicMixer mMixer;
};

TEST_F(SDLMusicMixerTest, NewStreamIsHaltedAtFullVolumeAndMixesNothing)
{
	SDLMusicStream* aStream = LoadModule();
	EXPECT_FALSE(mMixer.IsPlaying(aStream));
	EXPECT_FALSE(mMixer.IsPaused(aStream));
	EXPECT_EQ(mMixer.GetVolume(aStream), 128);
	EXPECT_EQ(mMixer.GetMasterVolume(), 128);
	EXPECT_EQ(mMixer.GetNumChannels(aStream), 4);
	EXPECT_TRUE(IsSilent(Render(mMixer, 4096)));
	EXPECT_EQ(mMixer.GetPosition(aStream), 0);
}

TEST_F(SDLMusicMixerTest, RejectsDataOfTheWrongKind)
{
	const std::vector<uint8_t> aText = Bytes("This is a text file, not music.\n");
	std::string anError;
	EXPECT_EQ(mMixer.LoadModule(aText.data(), aText.size(), &anError), nullptr);
	EXPECT_FALSE(anError.empty());
	anError.clear();
	EXPECT_EQ(mMixer.LoadOgg(aText.data(), aText.size(), &anError), nullptr);
	EXPECT_FALSE(anError.empty());
	// Valid music in the wrong format must fail as well as plain text. The error argument is left
	// out here, so failing without one has to work too.
	const std::vector<uint8_t> aModule = MakeTrackerModule();
	EXPECT_EQ(mMixer.LoadOgg(aModule.data(), aModule.size()), nullptr);
	EXPECT_EQ(mMixer.LoadModule(nullptr, 0), nullptr);
}

TEST_F(SDLMusicMixerTest, HookNeedsAnOpenDevice)
{
	EXPECT_FALSE(mMixer.Hook());
	EXPECT_FALSE(mMixer.IsHooked());
}

TEST_F(SDLMusicMixerTest, NullStreamIsIgnored)
{
	// Calls that return nothing must simply come back; the others answer with false or -1. For a
	// position, -1 stands apart from 0, which is a real place at the start.
	mMixer.Play(nullptr, true);
	mMixer.Pause(nullptr);
	mMixer.SetVolume(nullptr, 10);
	EXPECT_FALSE(mMixer.IsPlaying(nullptr));
	EXPECT_EQ(mMixer.GetPosition(nullptr), -1);
	EXPECT_FALSE(mMixer.SetPosition(nullptr, 0));
	EXPECT_FALSE(mMixer.SetChannelVolume(nullptr, 0, 0));
	mMixer.FreeStream(nullptr);
}

TEST_F(SDLMusicMixerTest, TwoStreamsOfOneModuleAreIndependent)
{
	const std::vector<uint8_t> aBytes = MakeTrackerModule();
	SDLMusicStream* aFirst = mMixer.LoadModule(aBytes.data(), aBytes.size());
	SDLMusicStream* aSecond = mMixer.LoadModule(aBytes.data(), aBytes.size());
	ASSERT_NE(aFirst, nullptr);
	ASSERT_NE(aSecond, nullptr);
	mMixer.Play(aFirst, true);
	mMixer.Play(aSecond, true);
	EXPECT_TRUE(mMixer.SetPosition(aSecond, Packed(2, 0)));
	mMixer.SetVolume(aSecond, 30);
	Render(mMixer, 100);
	EXPECT_EQ(mMixer.GetPosition(aFirst), Packed(0, 0));
	EXPECT_EQ(mMixer.GetPosition(aSecond), Packed(2, 0));
	EXPECT_EQ(mMixer.GetVolume(aFirst), 128);
	EXPECT_EQ(mMixer.GetVolume(aSecond), 30);

	mMixer.Pause(aFirst);
	EXPECT_TRUE(mMixer.IsPaused(aFirst));
	EXPECT_FALSE(mMixer.IsPaused(aSecond));
	// Three more rows make 100 + 2646 = 2746 frames, and 2746 / 882 lands in row 3. The paused
	// stream has seen just the first 100 and stays in row 0.
	Render(mMixer, 882 * 3);
	EXPECT_EQ(mMixer.GetPosition(aFirst), Packed(0, 0));
	EXPECT_EQ(mMixer.GetPosition(aSecond), Packed(2, 3));
}

TEST_F(SDLMusicMixerTest, PausedStreamDoesNotMoveAndResumesWhereItWas)
{
	SDLMusicStream* aStream = LoadModule();
	mMixer.Play(aStream, true);
	// Five rows and 100 frames, 4510 in all, end inside row 5 and not on its edge, so a small
	// shift in timing does not change the expected row.
	Render(mMixer, 882 * 5 + 100);
	const int32_t aPosition = mMixer.GetPosition(aStream);
	EXPECT_EQ(aPosition, Packed(0, 5));
	mMixer.Pause(aStream);
	EXPECT_TRUE(mMixer.IsPlaying(aStream)) << "a paused stream still counts as playing";
	EXPECT_TRUE(IsSilent(Render(mMixer, 882 * 10)));
	EXPECT_EQ(mMixer.GetPosition(aStream), aPosition);
	mMixer.Resume(aStream);
	EXPECT_FALSE(mMixer.IsPaused(aStream));
	// Counting goes on from frame 4510: 1764 more make 6274, which is in row 7. Had the paused
	// 8820 frames counted, the row would be 17.
	EXPECT_FALSE(IsSilent(Render(mMixer, 882 * 2)));
	EXPECT_EQ(mMixer.GetPosition(aStream), Packed(0, 7));
}

TEST_F(SDLMusicMixerTest, PauseTakesOnlyAPlayingStream)
{
	SDLMusicStream* aStream = LoadModule();
	// Pausing a halted stream has no effect, so it cannot be paused before it plays. Halting a
	// paused one clears both states.
	mMixer.Pause(aStream);
	EXPECT_FALSE(mMixer.IsPaused(aStream));
	mMixer.Play(aStream, true);
	mMixer.Pause(aStream);
	mMixer.Halt(aStream);
	EXPECT_FALSE(mMixer.IsPlaying(aStream));
	EXPECT_FALSE(mMixer.IsPaused(aStream));
}

TEST_F(SDLMusicMixerTest, VolumeZeroIsSilentButKeepsMoving)
{
	const std::vector<uint8_t> aBytes = MakeTrackerModule();
	SDLMusicStream* aSilent = mMixer.LoadModule(aBytes.data(), aBytes.size());
	mMixer.Play(aSilent, true);
	mMixer.SetVolume(aSilent, 0);
	EXPECT_TRUE(IsSilent(Render(mMixer, 882 * 9 + 17)));

	SDLMusicMixer aReference;
	SDLMusicStream* aLoud = aReference.LoadModule(aBytes.data(), aBytes.size());
	aReference.Play(aLoud, true);
	// The loud reference gets the same 7955 frames, so equal positions show that volume 0 neither
	// slows nor skips the module.
	EXPECT_FALSE(IsSilent(Render(aReference, 882 * 9 + 17)));
	EXPECT_EQ(mMixer.GetPosition(aSilent), aReference.GetPosition(aLoud));
	EXPECT_EQ(mMixer.GetPosition(aSilent), Packed(0, 9));
}

TEST_F(SDLMusicMixerTest, StreamOrMasterAtHalfHalvesTheOutput)
{
	constexpr int kFrames = 882 * 20;
	const std::vector<int16_t> aFull = RenderModule(kFrames);
	ASSERT_FALSE(IsSilent(aFull));
	struct Case
	{
		int mVolume;
		int mMaster;
	};
	// Full volume is 128 and the two factors multiply. In the last case 200 is held at 128, so the
	// master at 64 gives half; an unlimited 200 would give about 0.78.
	for (const Case& aCase : {Case{64, 128}, Case{128, 64}, Case{200, 64}})
	{
		const std::vector<int16_t> aHalf = RenderModule(kFrames, aCase.mVolume, aCase.mMaster);
		std::vector<int16_t> anExpected(aFull.size());
		// Integer division drops the fraction toward zero, so 5 becomes 2 and -5 becomes -2. The
		// mixer may round differently, hence the tolerance of 1.
		for (size_t i = 0; i < aFull.size(); i++)
			anExpected[i] = static_cast<int16_t>(aFull[i] / 2);
		EXPECT_LE(MaxDifference(aHalf, anExpected), 1) << aCase.mVolume << " " << aCase.mMaster;
	}
	const std::vector<int16_t> aMuted = RenderModule(kFrames, 128, 0);
	EXPECT_TRUE(IsSilent(aMuted));
}

TEST_F(SDLMusicMixerTest, TwoModuleStreamsAdd)
{
	constexpr int kFrames = 882 * 20;
	const std::vector<int16_t> aAlone = RenderModule(kFrames);
	const std::vector<uint8_t> aBytes = MakeTrackerModule();
	// Two streams from the same bytes start together, so their samples line up and the sum is
	// twice the single render.
	for (int i = 0; i < 2; i++)
		mMixer.Play(mMixer.LoadModule(aBytes.data(), aBytes.size()), true);
	const std::vector<int16_t> aBoth = Render(mMixer, kFrames);
	std::vector<int16_t> anExpected(aAlone.size());
	for (size_t i = 0; i < aAlone.size(); i++)
		anExpected[i] = static_cast<int16_t>(std::clamp(aAlone[i] * 2, -32768, 32767));
	EXPECT_LE(MaxDifference(aBoth, anExpected), 1);
}

TEST_F(SDLMusicMixerTest, LoudStreamsClipAtTheSampleRange)
{
	constexpr int kFrames = 8820;
	// The tone repeats after 100 frames (44100 / 441) with a peak near 25000. Two copies would
	// reach about 50000, beyond both ends of the 16-bit range, so the sum must clip there.
	const std::vector<uint8_t> aTone = Ogg(TarvonTest::MakeTone(kFrames, 2, 44100, 441.0, 25000.0), 2, 44100);
	SDLMusicMixer aSingle;
	aSingle.Play(aSingle.LoadOgg(aTone.data(), aTone.size()), false);
	const std::vector<int16_t> aAlone = Render(aSingle, kFrames);

	for (int i = 0; i < 2; i++)
		mMixer.Play(mMixer.LoadOgg(aTone.data(), aTone.size()), false);
	const std::vector<int16_t> aBoth = Render(mMixer, kFrames);
	std::vector<int16_t> anExpected(aAlone.size());
	for (size_t i = 0; i < aAlone.size(); i++)
		anExpected[i] = static_cast<int16_t>(std::clamp(aAlone[i] * 2, -32768, 32767));
	EXPECT_LE(MaxDifference(aBoth, anExpected), 1);
	EXPECT_EQ(*std::max_element(aBoth.begin(), aBoth.end()), 32767);
	EXPECT_EQ(*std::min_element(aBoth.begin(), aBoth.end()), -32768);
}

TEST_F(SDLMusicMixerTest, MutedChannelSoundsLikeTheModuleWithoutItsNotes)
{
	constexpr int kFrames = 882 * 40;
	for (int c = 0; c < 4; c++)
	{
		SDLMusicMixer aMixer;
		const std::vector<uint8_t> aBytes = MakeTrackerModule();
		SDLMusicStream* aStream = aMixer.LoadModule(aBytes.data(), aBytes.size());
		aMixer.Play(aStream, true);
		EXPECT_TRUE(aMixer.SetChannelVolume(aStream, c, 0));
		const std::vector<int16_t> aMuted = Render(aMixer, kFrames);

		// The reference is the same module built without this channel's notes; muting must leave
		// the other three and their timing as they are.
		TrackerModuleSpec aWithout;
		aWithout.mOmitChannel = c;
		const std::vector<int16_t> anExpected = RenderModule(kFrames, 128, 128, aWithout);
		EXPECT_FALSE(IsSilent(anExpected));
		EXPECT_LE(MaxDifference(aMuted, anExpected), 1) << "channel " << c;
	}
}

TEST_F(SDLMusicMixerTest, AllChannelsMutedGiveExactSilence)
{
	SDLMusicStream* aStream = LoadModule();
	mMixer.Play(aStream, true);
	for (int c = 0; c < 4; c++)
		EXPECT_TRUE(mMixer.SetChannelVolume(aStream, c, 0));
	EXPECT_FALSE(mMixer.SetChannelVolume(aStream, 4, 0)) << "past the channel count";
	EXPECT_FALSE(mMixer.SetChannelVolume(aStream, -1, 0));
	// These frames end 10 frames into row 40, so the position below shows that a fully muted
	// stream keeps moving.
	EXPECT_TRUE(IsSilent(Render(mMixer, 882 * 40 + 10)));
	EXPECT_EQ(mMixer.GetPosition(aStream), Packed(0, 40));
}

TEST_F(SDLMusicMixerTest, JumpsOutsideTheModuleKeepThePosition)
{
	SDLMusicStream* aStream = LoadModule();
	mMixer.Play(aStream, true);
	ASSERT_TRUE(mMixer.SetPosition(aStream, Packed(1, 5)));
	Render(mMixer, 10);
	// The module has orders 0 to 3 and rows 0 to 63, and -1 sets both halves to 0xFFFF. A refused
	// jump must change neither part, even when one of them is valid, as in Packed(1, 64).
	for (const int32_t aPosition : {Packed(4, 0), Packed(0xFFFF, 0), Packed(1, 64), Packed(0, 0xFFFF), -1})
	{
		EXPECT_FALSE(mMixer.SetPosition(aStream, aPosition)) << aPosition;
		EXPECT_EQ(mMixer.GetPosition(aStream), Packed(1, 5)) << aPosition;
	}
	EXPECT_TRUE(mMixer.SetPosition(aStream, Packed(3, 63)));
	Render(mMixer, 10);
	EXPECT_EQ(mMixer.GetPosition(aStream), Packed(3, 63));
}

TEST_F(SDLMusicMixerTest, OnceOnlyModuleStopsAtItsEndAndLoopingGoesOn)
{
	TrackerModuleSpec aSpec;
	aSpec.mOrders = 2;
	const int aLength = TarvonTest::TrackerPatternFrames(aSpec) * aSpec.mOrders;
	const std::vector<uint8_t> aBytes = MakeTrackerModule(aSpec);
	SDLMusicStream* aOnce = mMixer.LoadModule(aBytes.data(), aBytes.size());
	SDLMusicStream* aLooping = mMixer.LoadModule(aBytes.data(), aBytes.size());
	mMixer.Play(aOnce, false);
	mMixer.Play(aLooping, true);
	// Stops 1024 frames short of the end, where the once-only stream must still play.
	Render(mMixer, aLength - kChunk);
	EXPECT_TRUE(mMixer.IsPlaying(aOnce));
	// NOTE: the module renderer lets the last notes ring for a tenth of a second.
	Render(mMixer, 4410 + 3 * kChunk);
	EXPECT_FALSE(mMixer.IsPlaying(aOnce));
	EXPECT_TRUE(mMixer.IsPlaying(aLooping));
	// The low 16 bits hold the order. The row is left out of the check, as the render has run on
	// past the loop point.
	EXPECT_EQ(mMixer.GetPosition(aLooping) & 0xFFFF, 0) << "back at the first order";

	mMixer.Play(aOnce, false);
	EXPECT_TRUE(mMixer.IsPlaying(aOnce));
	mMixer.Halt(aLooping);
	EXPECT_FALSE(IsSilent(Render(mMixer, kChunk))) << "a finished stream plays again";
	// 1024 frames from the start end in row 1, so Play began again at the beginning and not at the
	// old end.
	EXPECT_EQ(mMixer.GetPosition(aOnce), Packed(0, 1));
}

TEST_F(SDLMusicMixerTest, FreedStreamLeavesTheMix)
{
	SDLMusicStream* aStream = LoadModule();
	mMixer.Play(aStream, true);
	EXPECT_FALSE(IsSilent(Render(mMixer, kChunk)));
	mMixer.FreeStream(aStream);
	EXPECT_TRUE(IsSilent(Render(mMixer, kChunk)));
}

class SDLMusicMixerOggTest : public SDLMusicMixerTest
{
};

TEST_F(SDLMusicMixerOggTest, JumpCountsInterleavedSamplesAtTheDeviceRate)
{
	constexpr int kFrames = 44100 * 2;
	const std::vector<uint8_t> aTone = Ogg(TarvonTest::MakeTone(kFrames, 2, 44100, 300.0, 12000.0), 2, 44100);
	SDLMusicMixer aReference;
	SDLMusicStream* aWhole = aReference.LoadOgg(aTone.data(), aTone.size());
	aReference.Play(aWhole, false);
	const std::vector<int16_t> anAll = Render(aReference, 44100 + 8192);
	EXPECT_EQ(aReference.GetPosition(aWhole), (44100 + 8192) * 2);

	SDLMusicStream* aJumped = mMixer.LoadOgg(aTone.data(), aTone.size());
	mMixer.Play(aJumped, false);
	// A position counts both channels: 88200 samples are 44100 frames, one second in. The same
	// number therefore indexes the interleaved reference buffer below.
	ASSERT_TRUE(mMixer.SetPosition(aJumped, 88200));
	EXPECT_EQ(mMixer.GetPosition(aJumped), 88200);
	const std::vector<int16_t> aFromJump = Render(mMixer, 8192);
	const std::vector<int16_t> anExpected(anAll.begin() + 88200, anAll.end());
	EXPECT_LE(MaxDifference(aFromJump, anExpected), 1);
	EXPECT_EQ(mMixer.GetPosition(aJumped), 88200 + 8192 * 2);

	EXPECT_FALSE(mMixer.SetPosition(aJumped, kFrames * 2 + 2000)) << "past the end";
	EXPECT_FALSE(mMixer.SetPosition(aJumped, -2));
	EXPECT_EQ(mMixer.GetPosition(aJumped), 88200 + 8192 * 2);
	EXPECT_FALSE(mMixer.SetChannelVolume(aJumped, 0, 0));
	EXPECT_EQ(mMixer.GetNumChannels(aJumped), 0);
}

TEST_F(SDLMusicMixerOggTest, MonoAtHalfRateLastsTwiceItsFrameCount)
{
	constexpr int kFrames = 11025;
	const std::vector<uint8_t> aTone = Ogg(TarvonTest::MakeTone(kFrames, 1, 22050, 300.0, 12000.0), 1, 22050);
	SDLMusicStream* aStream = mMixer.LoadOgg(aTone.data(), aTone.size());
	ASSERT_NE(aStream, nullptr);
	mMixer.Play(aStream, false);
	int aRendered = 0;
	std::vector<int16_t> aLast;
	// The stream should last 22050 device frames, as half a second does at 44100 Hz. The limit of
	// twice that ends the loop if it never stops.
	while (mMixer.IsPlaying(aStream) && aRendered < kFrames * 4)
	{
		aLast = Render(mMixer, kChunk);
		aRendered += kChunk;
	}
	EXPECT_FALSE(mMixer.IsPlaying(aStream));
	// Rendering goes in pieces of 1024, so the end is noticed up to one piece late: 22 pieces make
	// 22528 frames, between 22050 and 23074.
	EXPECT_GE(aRendered, kFrames * 2);
	EXPECT_LE(aRendered, kFrames * 2 + kChunk);
	const int aPosition = mMixer.GetPosition(aStream);
	EXPECT_NEAR(aPosition, kFrames * 4, kChunk * 2);
	for (size_t i = 0; i + 1 < aLast.size(); i += 2)
		ASSERT_EQ(aLast[i], aLast[i + 1]) << "mono reaches both sides alike";
}

TEST_F(SDLMusicMixerOggTest, LoopingSoundsPastItsEnd)
{
	constexpr int kFrames = 4410;
	for (const int aRate : {44100, 22050})
	{
		SDLMusicMixer aMixer;
		const std::vector<uint8_t> aTone = Ogg(TarvonTest::MakeTone(kFrames, 2, aRate, 300.0, 12000.0), 2, aRate);
		SDLMusicStream* aStream = aMixer.LoadOgg(aTone.data(), aTone.size());
		aMixer.Play(aStream, true);
		// File frames turned into device frames: at 22050 Hz the factor is 2, so 4410 become 8820.
		const int aLength = kFrames * (44100 / aRate);
		// A stream played once would have ended after one length, so sound after three shows that
		// it started over, with and without resampling.
		Render(aMixer, aLength * 3);
		EXPECT_TRUE(aMixer.IsPlaying(aStream)) << aRate;
		EXPECT_FALSE(IsSilent(Render(aMixer, kChunk))) << aRate;

		// Playing again without looping replaces the earlier setting. One length and two pieces
		// are enough for the stream to run out and be marked as stopped.
		aMixer.Play(aStream, false);
		Render(aMixer, aLength + kChunk * 2);
		EXPECT_FALSE(aMixer.IsPlaying(aStream)) << aRate;
	}
}

} // namespace SDLMusicMixerTestFile
