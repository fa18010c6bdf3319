// The multi-stream music mixer: module streams rendered by libopenmpt, Ogg streams decoded by
// vorbisfile (resampled by an SDL audio stream when not 44100 Hz stereo), summed with their
// volumes and the master volume and clipped, inside the mixer's music hook.
#include "framework/SDLMusicMixer.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <SDL_mixer.h>
#include <libopenmpt/libopenmpt.hpp>
#include <libopenmpt/libopenmpt_ext.hpp>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>

namespace Vorla
{

// What every kind of stream offers the mixer. Rendering writes interleaved stereo floats in
// 16-bit sample units and returns the frames written: fewer than asked only at the end.
class SDLMusicStream
{
public:
	// The mixer deletes streams through this base type, so the destructor has to be virtual.
	virtual ~SDLMusicStream() = default;
	// False means the stream could not go back to its start, and Play then leaves it not playing.
	virtual bool Restart(bool theLoop) = 0;
	virtual int Render(float* theOut, int theFrames) = 0;
	// The unit depends on the stream: a module packs the row above the order, and an Ogg stream
	// counts two per output frame.
	virtual bool SetPosition(int32_t thePosition) = 0;
	virtual int32_t GetPosition() = 0;
	// These three defaults serve streams without separate channels, such as the Ogg one.
	virtual int GetNumChannels() { return 0; }
	virtual bool SetChannelVolume(int, int) { return false; }
	virtual int GetChannelVolume(int) { return -1; }

	// The mixer reads and writes these fields under its mutex. A paused stream keeps mPlaying set,
	// and Mix skips it until mPaused is cleared.
	bool mPlaying = false;
	bool mPaused = false;
	int mVolume = kMusicMaxVolume;
};

namespace
{

// libopenmpt renders floats around -1 to 1, and this brings them to the 16-bit units of the Ogg
// samples, so 0.5 becomes 16384.
constexpr float kModuleScale = 32768.0f;
// Bytes asked of the Ogg decoder per call when the converter is fed.
constexpr int kOggDecodeBytes = 4096;
// Holes and chain links the Ogg decoder may report in a row before the stream counts as ended.
constexpr int kOggMaxRetries = 8;

// Plays a tracker module. libopenmpt reports errors by throwing, and an exception must not travel
// out through the audio callback, so the calls into it are caught and turned into plain failure
// values.
class ModuleStream : public SDLMusicStream
{
public:
	bool Open(const uint8_t* theData, size_t theSize, std::string* theError)
	{
		try
		{
			// The module is read completely here, so the caller's bytes are not needed afterwards.
			mModule = std::make_unique<openmpt::module_ext>(theData, theSize, mLog);
			// This may be null when the library does not offer the interface, and the channel
			// volume calls then report failure.
			mInteractive = static_cast<openmpt::ext::interactive*>(
				mModule->get_interface(openmpt::ext::interactive_id));
			mNumChannels = mModule->get_num_channels();
			mSetVolumes.assign(size_t(std::max(mNumChannels, 0)), -1);
			return true;
		}
		catch (const std::exception& anException)
		{
			if (theError)
				*theError = anException.what();
		}
		catch (...)
		{
			if (theError)
				*theError = "the module could not be read";
		}
		mModule.reset();
		return false;
	}

	bool Restart(bool theLoop) override
	{
		try
		{
			// -1 repeats forever and 0 plays the song once.
			mModule->set_repeat_count(theLoop ? -1 : 0);
			mModule->set_position_order_row(0, 0);
			ForgetChannelVolumes();
			return true;
		}
		catch (...)
		{
			return false;
		}
	}

	int Render(float* theOut, int theFrames) override
	{
		try
		{
			// Counts are in frames, and a frame is two floats, so the loop below covers aDone * 2
			// values.
			const size_t aDone = mModule->read_interleaved_stereo(kMusicMixRate, size_t(theFrames), theOut);
			for (size_t i = 0; i < aDone * 2; i++)
				theOut[i] *= kModuleScale;
			return static_cast<int>(aDone);
		}
		catch (...)
		{
			// Zero frames look like the end of the song to Mix, which then stops the stream.
			return 0;
		}
	}

	bool SetPosition(int32_t thePosition) override
	{
		// The low 16 bits are the order and the high 16 bits the row, so 0x00100003 is order 3,
		// row 16. Working unsigned keeps a high row from turning negative in the shift.
		const uint32_t aPacked = static_cast<uint32_t>(thePosition);
		const int32_t anOrder = static_cast<int32_t>(aPacked & 0xFFFF);
		const int32_t aRow = static_cast<int32_t>((aPacked >> 16) & 0xFFFF);
		try
		{
			if (anOrder >= mModule->get_num_orders())
				return false;
			const int32_t aPattern = mModule->get_order_pattern(anOrder);
			// An order entry can hold something other than a real pattern, so its index is checked
			// before its rows are counted. All checks come before the jump, so a refused position
			// leaves playback where it was.
			if (aPattern < 0 || aPattern >= mModule->get_num_patterns() ||
				aRow >= mModule->get_pattern_num_rows(aPattern))
				return false;
			mModule->set_position_order_row(anOrder, aRow);
			ForgetChannelVolumes();
			return true;
		}
		catch (...)
		{
			return false;
		}
	}

	int32_t GetPosition() override
	{
		try
		{
			// Packs order and row the same way SetPosition unpacks them, so the value can be
			// handed back to it.
			const uint32_t anOrder = static_cast<uint32_t>(mModule->get_current_order()) & 0xFFFF;
			const uint32_t aRow = static_cast<uint32_t>(mModule->get_current_row()) & 0xFFFF;
			return static_cast<int32_t>((aRow << 16) | anOrder);
		}
		catch (...)
		{
			return -1;
		}
	}

	int GetNumChannels() override { return mNumChannels; }

	bool SetChannelVolume(int theChannel, int theVolume) override
	{
		if (mInteractive == nullptr || theChannel < 0 || theChannel >= mNumChannels)
			return false;
		try
		{
			const int aVolume = std::clamp(theVolume, 0, kMusicMaxVolume);
			mInteractive->set_channel_volume(theChannel, aVolume / 128.0);
			// Remembered only after the library took the value, so a throw leaves the earlier
			// entry in place.
			mSetVolumes[size_t(theChannel)] = aVolume;
			return true;
		}
		catch (...)
		{
			return false;
		}
	}

	int GetChannelVolume(int theChannel) override
	{
		if (mInteractive == nullptr || theChannel < 0 || theChannel >= mNumChannels)
			return -1;
		try
		{
			// NOTE: libopenmpt keeps channel volumes at half our resolution; the value last set
			// is given back as set, until a restart or a jump resets the module's volumes.
			if (mSetVolumes[size_t(theChannel)] >= 0)
				return mSetVolumes[size_t(theChannel)];
			// Rounds instead of cutting off, so a small floating-point error does not lower the
			// volume by one.
			return static_cast<int>(std::lround(mInteractive->get_channel_volume(theChannel) * 128.0));
		}
		catch (...)
		{
			return -1;
		}
	}

private:
	// NOTE: libopenmpt keeps a reference to its log stream, so it is declared before the module;
	// it has no buffer and swallows the loader's messages.
	std::ostream mLog{nullptr};
	std::unique_ptr<openmpt::module_ext> mModule;
	// Belongs to mModule and is valid only as long as that module lives.
	openmpt::ext::interactive* mInteractive = nullptr;
	int mNumChannels = 0;
	// The volume last set on each channel since the last restart or jump, -1 none.
	std::vector<int> mSetVolumes;

	void ForgetChannelVolumes() { std::fill(mSetVolumes.begin(), mSetVolumes.end(), -1); }
};

// Decodes an Ogg file from its own copy of the bytes. vorbisfile keeps a pointer to this object
// for its callbacks, so the object must stay at one address once Open has succeeded.
class OggStream : public SDLMusicStream
{
public:
	~OggStream() override
	{
		if (mConverter)
			SDL_FreeAudioStream(mConverter);
		// The file is cleared only if opening it worked. Otherwise mFile holds no decoder state
		// that needs freeing.
		if (mFileOpen)
			ov_clear(&mFile);
	}

	bool Open(const uint8_t* theData, size_t theSize, std::string* theError)
	{
		// Decoding goes on during playback, long after the caller's buffer may be gone, so the
		// bytes are copied.
		mBytes.assign(theData, theData + theSize);
		// The null entry is the close callback: the bytes live in a vector and there is nothing to
		// close.
		const ov_callbacks aCallbacks = {&OggStream::ReadBytes, &OggStream::SeekBytes, nullptr,
			&OggStream::TellBytes};
		if (ov_open_callbacks(this, &mFile, nullptr, 0, aCallbacks) != 0)
			return Fail(theError, "not an Ogg Vorbis file");
		mFileOpen = true;
		const vorbis_info* anInfo = ov_info(&mFile, -1);
		if (anInfo == nullptr || anInfo->channels <= 0 || anInfo->rate <= 0 || anInfo->rate > INT_MAX)
			return Fail(theError, "the Ogg Vorbis file has no usable format");
		mChannels = anInfo->channels;
		mRate = static_cast<int>(anInfo->rate);
		// A stereo file at the mixing rate is rendered directly. Anything else, such as mono at
		// 22050 Hz, goes through the converter.
		if (mChannels != 2 || mRate != kMusicMixRate)
		{
			mConverter = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(std::min(mChannels, 255)), mRate,
				AUDIO_S16SYS, 2, kMusicMixRate);
			if (mConverter == nullptr)
				return Fail(theError, SDL_GetError());
		}
		return true;
	}

	bool Restart(bool theLoop) override
	{
		mLoop = theLoop;
		return Seek(0, 0);
	}

	// The decoder hands out short pieces, so this keeps asking until the request is full. Mix
	// takes a short count as the end of the stream, so it may come up short only when nothing more
	// follows.
	int Render(float* theOut, int theFrames) override
	{
		int aProduced = 0;
		while (aProduced < theFrames)
		{
			const int aGot = mConverter ? RenderConverted(theOut + aProduced * 2, theFrames - aProduced)
										: RenderDirect(theOut + aProduced * 2, theFrames - aProduced);
			if (aGot <= 0)
				break;
			aProduced += aGot;
		}
		// The count runs on when the song loops, so the position keeps growing until a restart or
		// a jump.
		mFramesOut += aProduced;
		return aProduced;
	}

	bool SetPosition(int32_t thePosition) override
	{
		if (thePosition < 0)
			return false;
		// With a 22050 Hz source, position 88200 is output frame 44100 and source frame 22050. The
		// 64-bit type keeps the product with the rate from overflowing.
		const int64_t anOutFrame = thePosition / 2;
		const int64_t aSourceFrame = anOutFrame * mRate / kMusicMixRate;
		const ogg_int64_t aTotal = ov_pcm_total(&mFile, -1);
		if (aTotal < 0 || aSourceFrame > aTotal)
			return false;
		return Seek(aSourceFrame, anOutFrame);
	}

	int32_t GetPosition() override
	{
		// Capped because the position doubles the frame count: the limit is reached after 2^30
		// frames, about 6.8 hours at 44100 Hz.
		return static_cast<int32_t>(std::min<int64_t>(mFramesOut * 2, INT32_MAX));
	}

private:
	static bool Fail(std::string* theError, const char* theText)
	{
		if (theError)
			*theError = theText;
		return false;
	}

	bool Seek(int64_t theSourceFrame, int64_t theOutFrame)
	{
		if (ov_pcm_seek(&mFile, theSourceFrame) != 0)
			return false;
		// The converter may still hold sound from the old place, which would be heard after the
		// jump. Clearing mSourceDone lets it be fed again after an end.
		if (mConverter)
			SDL_AudioStreamClear(mConverter);
		mFramesOut = theOutFrame;
		mSourceDone = false;
		return true;
	}

	// Decodes up to theBytes of 16-bit samples; 0 at the end (after looping, when asked),
	// negative on a decoder fault.
	long Decode(int16_t* theDest, int theBytes)
	{
		// Allows one rewind per call. If the end comes again right after it, the file has no
		// samples, and the call returns 0 instead of circling.
		bool aLooped = false;
		for (int aTry = 0; aTry < kOggMaxRetries; aTry++)
		{
			int aLink = 0;
			const long aRead = ov_read(&mFile, reinterpret_cast<char*>(theDest), theBytes, 0, 2, 1, &aLink);
			if (aRead > 0)
			{
				// NOTE: a chained file whose later link changes format cannot be mixed as it is.
				const vorbis_info* anInfo = ov_info(&mFile, aLink);
				if (anInfo == nullptr || anInfo->channels != mChannels || anInfo->rate != mRate)
					return -1;
				return aRead;
			}
			// A hole is a gap in the data. The decoder can go on behind it, so it costs one try.
			if (aRead == OV_HOLE)
				continue;
			if (aRead < 0)
				return aRead;
			// End of the file: a looping stream goes on from its start once per end reached.
			if (!mLoop || aLooped || ov_pcm_seek(&mFile, 0) != 0)
				return 0;
			aLooped = true;
		}
		return -1;
	}

	int RenderDirect(float* theOut, int theFrames)
	{
		mDecode.resize(size_t(theFrames) * 2);
		// A frame is 4 bytes, two channels of 16 bits. This path runs only for stereo sources, so
		// 4096 bytes read are 1024 frames.
		const long aRead = Decode(mDecode.data(), theFrames * 4);
		if (aRead <= 0)
			return 0;
		const int aFrames = static_cast<int>(aRead / 4);
		for (int i = 0; i < aFrames * 2; i++)
			theOut[i] = mDecode[size_t(i)];
		return aFrames;
	}

	// Hands out converted samples as long as there are some, and decodes more only when the
	// converter is empty. It returns after the first piece, and Render calls again for the rest.
	int RenderConverted(float* theOut, int theFrames)
	{
		for (;;)
		{
			const int anAvailable = SDL_AudioStreamAvailable(mConverter) / 4;
			if (anAvailable > 0)
			{
				const int aWant = std::min(anAvailable, theFrames);
				mDecode.resize(size_t(aWant) * 2);
				// An error of -1 divided by 4 gives 0 frames, which makes Render stop.
				const int aGot = SDL_AudioStreamGet(mConverter, mDecode.data(), aWant * 4) / 4;
				for (int i = 0; i < aGot * 2; i++)
					theOut[i] = mDecode[size_t(i)];
				return aGot;
			}
			if (mSourceDone)
				return 0;
			mDecode.resize(kOggDecodeBytes / 2);
			const long aRead = Decode(mDecode.data(), kOggDecodeBytes);
			if (aRead <= 0 || SDL_AudioStreamPut(mConverter, mDecode.data(), static_cast<int>(aRead)) != 0)
			{
				// Resampling holds back some samples until more input comes. The flush releases
				// them, and the loop goes round again to hand them out before it returns 0.
				SDL_AudioStreamFlush(mConverter);
				mSourceDone = true;
			}
		}
	}

	// Follows the contract of fread: it returns whole items and 0 at the end. With 10 bytes left
	// and items of 4 bytes, 2 items are copied and 2 bytes stay unread.
	static size_t ReadBytes(void* thePtr, size_t theSize, size_t theCount, void* theSource)
	{
		OggStream* aStream = static_cast<OggStream*>(theSource);
		if (theSize == 0)
			return 0;
		const size_t aLeft = aStream->mBytes.size() - aStream->mReadPos;
		const size_t aItems = std::min(theCount, aLeft / theSize);
		std::memcpy(thePtr, aStream->mBytes.data() + aStream->mReadPos, aItems * theSize);
		aStream->mReadPos += aItems * theSize;
		return aItems;
	}

	static int SeekBytes(void* theSource, ogg_int64_t theOffset, int theWhence)
	{
		OggStream* aStream = static_cast<OggStream*>(theSource);
		const int64_t aSize = static_cast<int64_t>(aStream->mBytes.size());
		int64_t aBase = 0;
		if (theWhence == SEEK_CUR)
			aBase = static_cast<int64_t>(aStream->mReadPos);
		else if (theWhence == SEEK_END)
			aBase = aSize;
		else if (theWhence != SEEK_SET)
			return -1;
		// Both limits are compared without adding the offset to the base, so a huge offset cannot
		// overflow. In a file of 100 bytes, -10 from the end gives 90, and the end itself is
		// allowed.
		if (theOffset < -aBase || theOffset > aSize - aBase)
			return -1;
		aStream->mReadPos = static_cast<size_t>(aBase + theOffset);
		return 0;
	}

	static long TellBytes(void* theSource)
	{
		return static_cast<long>(static_cast<OggStream*>(theSource)->mReadPos);
	}

	std::vector<uint8_t> mBytes;
	size_t mReadPos = 0;
	OggVorbis_File mFile = {};
	bool mFileOpen = false;
	int mChannels = 0;
	int mRate = 0;
	bool mLoop = false;
	// Null when the source already has the mixer's format, which is how Render picks its path.
	SDL_AudioStream* mConverter = nullptr;
	bool mSourceDone = false;
	int64_t mFramesOut = 0;
	std::vector<int16_t> mDecode;
};

// SDL_mixer calls this on the audio thread with a length in bytes, so 4096 bytes are 1024 stereo
// frames.
void SDLCALL MixHook(void* theMixer, Uint8* theStream, int theLength)
{
	static_cast<SDLMusicMixer*>(theMixer)->Mix(reinterpret_cast<int16_t*>(theStream), theLength / 4);
}

} // namespace

SDLMusicMixer::SDLMusicMixer()
{
}

SDLMusicMixer::~SDLMusicMixer()
{
	// Unhooking comes first and without the mutex. After it the audio thread no longer enters Mix,
	// so the streams that are left can be deleted.
	Unhook();
	std::lock_guard aLock(mMutex);
	for (SDLMusicStream* aStream : mStreams)
		delete aStream;
	mStreams.clear();
}

bool SDLMusicMixer::Hook()
{
	if (mHooked)
		return true;
	int aFrequency = 0;
	Uint16 aFormat = 0;
	int aChannels = 0;
	if (Mix_QuerySpec(&aFrequency, &aFormat, &aChannels) == 0)
		return false;
	// Mix writes 16-bit stereo at its own rate straight into the device buffer, so a device opened
	// in another format is refused.
	if (aFrequency != kMusicMixRate || aFormat != AUDIO_S16SYS || aChannels != 2)
		return false;
	// NOTE: never called with mMutex held: the hook call waits for the audio thread, which may
	// be waiting for mMutex inside Mix.
	Mix_HookMusic(&MixHook, this);
	mHooked = true;
	return true;
}

void SDLMusicMixer::Unhook()
{
	if (!mHooked)
		return;
	// Another owner may have put in its own music hook since, and that one is left alone.
	if (Mix_GetMusicHookData() == this)
		Mix_HookMusic(nullptr, nullptr);
	mHooked = false;
}

// From here on Mix sees the stream, but it stays silent until Play. The mixer owns it until
// FreeStream or its own destructor.
SDLMusicStream* SDLMusicMixer::Add(SDLMusicStream* theStream)
{
	std::lock_guard aLock(mMutex);
	mStreams.push_back(theStream);
	return theStream;
}

SDLMusicStream* SDLMusicMixer::LoadModule(const uint8_t* theData, size_t theSize, std::string* theError)
{
	auto aStream = std::make_unique<ModuleStream>();
	// When opening fails, the unique pointer frees the half-opened stream, and nothing was added
	// to the list.
	if (theData == nullptr || !aStream->Open(theData, theSize, theError))
		return nullptr;
	return Add(aStream.release());
}

SDLMusicStream* SDLMusicMixer::LoadOgg(const uint8_t* theData, size_t theSize, std::string* theError)
{
	auto aStream = std::make_unique<OggStream>();
	if (theData == nullptr || !aStream->Open(theData, theSize, theError))
		return nullptr;
	return Add(aStream.release());
}

void SDLMusicMixer::FreeStream(SDLMusicStream* theStream)
{
	if (theStream == nullptr)
		return;
	std::lock_guard aLock(mMutex);
	// A pointer that is not in the list is ignored. The delete happens under the lock, so Mix
	// cannot be rendering the stream at that moment.
	auto anIt = std::find(mStreams.begin(), mStreams.end(), theStream);
	if (anIt == mStreams.end())
		return;
	mStreams.erase(anIt);
	delete theStream;
}

void SDLMusicMixer::Play(SDLMusicStream* theStream, bool theLoop)
{
	if (theStream == nullptr)
		return;
	std::lock_guard aLock(mMutex);
	theStream->mPlaying = theStream->Restart(theLoop);
	theStream->mPaused = false;
}

// Does not rewind, so the position can still be read afterwards. The next Play goes back to the
// start.
void SDLMusicMixer::Halt(SDLMusicStream* theStream)
{
	if (theStream == nullptr)
		return;
	std::lock_guard aLock(mMutex);
	theStream->mPlaying = false;
	theStream->mPaused = false;
}

void SDLMusicMixer::Pause(SDLMusicStream* theStream)
{
	if (theStream == nullptr)
		return;
	std::lock_guard aLock(mMutex);
	if (theStream->mPlaying)
		theStream->mPaused = true;
}

void SDLMusicMixer::Resume(SDLMusicStream* theStream)
{
	if (theStream == nullptr)
		return;
	std::lock_guard aLock(mMutex);
	theStream->mPaused = false;
}

bool SDLMusicMixer::IsPlaying(SDLMusicStream* theStream)
{
	if (theStream == nullptr)
		return false;
	std::lock_guard aLock(mMutex);
	return theStream->mPlaying;
}

bool SDLMusicMixer::IsPaused(SDLMusicStream* theStream)
{
	if (theStream == nullptr)
		return false;
	std::lock_guard aLock(mMutex);
	return theStream->mPaused;
}

void SDLMusicMixer::SetVolume(SDLMusicStream* theStream, int theVolume)
{
	if (theStream == nullptr)
		return;
	std::lock_guard aLock(mMutex);
	theStream->mVolume = std::clamp(theVolume, 0, kMusicMaxVolume);
}

int SDLMusicMixer::GetVolume(SDLMusicStream* theStream)
{
	if (theStream == nullptr)
		return 0;
	std::lock_guard aLock(mMutex);
	return theStream->mVolume;
}

bool SDLMusicMixer::SetPosition(SDLMusicStream* theStream, int32_t thePosition)
{
	if (theStream == nullptr)
		return false;
	std::lock_guard aLock(mMutex);
	return theStream->SetPosition(thePosition);
}

int32_t SDLMusicMixer::GetPosition(SDLMusicStream* theStream)
{
	if (theStream == nullptr)
		return -1;
	std::lock_guard aLock(mMutex);
	return theStream->GetPosition();
}

bool SDLMusicMixer::SetChannelVolume(SDLMusicStream* theStream, int theChannel, int theVolume)
{
	if (theStream == nullptr)
		return false;
	std::lock_guard aLock(mMutex);
	return theStream->SetChannelVolume(theChannel, theVolume);
}

int SDLMusicMixer::GetChannelVolume(SDLMusicStream* theStream, int theChannel)
{
	if (theStream == nullptr)
		return -1;
	std::lock_guard aLock(mMutex);
	return theStream->GetChannelVolume(theChannel);
}

int SDLMusicMixer::GetNumChannels(SDLMusicStream* theStream)
{
	if (theStream == nullptr)
		return 0;
	std::lock_guard aLock(mMutex);
	return theStream->GetNumChannels();
}

void SDLMusicMixer::SetMasterVolume(int theVolume)
{
	std::lock_guard aLock(mMutex);
	mMasterVolume = std::clamp(theVolume, 0, kMusicMaxVolume);
}

int SDLMusicMixer::GetMasterVolume()
{
	std::lock_guard aLock(mMutex);
	return mMasterVolume;
}

void SDLMusicMixer::Mix(int16_t* theOut, int theFrames)
{
	if (theOut == nullptr || theFrames <= 0)
		return;
	std::lock_guard aLock(mMutex);
	const size_t aSamples = size_t(theFrames) * 2;
	// The buffer starts at zero, so with no stream playing the device gets silence.
	mMixBuffer.assign(aSamples, 0.0f);
	mStreamBuffer.resize(aSamples);
	for (SDLMusicStream* aStream : mStreams)
	{
		if (!aStream->mPlaying || aStream->mPaused)
			continue;
		const int aDone = aStream->Render(mStreamBuffer.data(), theFrames);
		// A stream stops where it ends: once-only at its end, looping only on a decoder fault.
		if (aDone < theFrames)
			aStream->mPlaying = false;
		// Both volumes are out of 128: a stream at 64 under a master of 80 gets 64 * 80 / 16384 =
		// 0.3125.
		const float aGain = static_cast<float>(aStream->mVolume * mMasterVolume) / (128.0f * 128.0f);
		// A stream that ends early adds only the frames it made, and the rest of the buffer keeps
		// the other streams or silence.
		for (size_t i = 0; i < size_t(aDone) * 2; i++)
			mMixBuffer[i] += mStreamBuffer[i] * aGain;
	}
	for (size_t i = 0; i < aSamples; i++)
	{
		// Clipped after summing: two streams at 30000 and 10000 give 32767, where a plain 16-bit
		// conversion of 40000 would not fit.
		const float aValue = std::clamp(mMixBuffer[i], -32768.0f, 32767.0f);
		theOut[i] = static_cast<int16_t>(std::lrint(aValue));
	}
}

} // namespace Vorla
