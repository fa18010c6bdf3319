// The mixer-backed sound manager: device start-up, loading sounds through the package file
// layer (the mixer's decoders, then the Sun AU reader), ids, volumes and the channel slots.
#include "framework/SDLSoundManager.h"

#include "framework/Common.h"
#include "framework/WholeFile.h"
#include "framework/platform/Clock.h"

#include <SDL.h>

#include <array>
#include <climits>
#include <cstring>
#include <vector>

namespace Vorla
{

namespace
{

constexpr int kMixFrequency = 44100;
constexpr int kMixChannels = 2;
// At 44100 Hz a buffer of 2048 frames lasts about 46 ms, which is roughly how coarsely sound
// starts are timed.
constexpr int kMixBufferSamples = 2048;
constexpr uint32_t kSweepIntervalMS = 1000;
// AU sound data is always taken as mono at this rate, whatever its header says.
constexpr int kAURate = 8000;
constexpr size_t kAUHeaderSize = 24;

// The magnitude of a mu-law byte with its sign bit forced on (128..255).
constexpr int MuLawMagnitude(int v)
{
	// Each range from 255 down to 129 is a straight segment whose step doubles from one to the
	// next: 240 gives 15 * 8 = 120 and 239 gives 8 * 16 = 128, while 129 gives (14 * 256 + 4064) *
	// 4 = 30592, which still fits in 16 bits.
	if (v >= 240)
		return (255 - v) * 8;
	if (v >= 224)
		return (247 - v) * 16;
	if (v >= 208)
		return (235 - v) * 32;
	if (v >= 192)
		return (221 - v) * 64;
	if (v >= 176)
		return (206 - v) * 128;
	if (v >= 160)
		return ((175 - v) * 64 + 992) * 4;
	if (v >= 144)
		return ((159 - v) * 128 + 2016) * 4;
	if (v >= 129)
		return ((143 - v) * 256 + 4064) * 4;
	return 1020;
}

constexpr std::array<int16_t, 256> MakeMuLawTable()
{
	std::array<int16_t, 256> aTable{};
	for (int i = 0; i < 256; i++)
	{
		// A set top bit means positive. Bytes 0xF0 and 0x70 share the magnitude of 240, so they
		// decode to 120 and -120.
		const int aSign = (i & 0x80) ? 1 : -1;
		aTable[i] = static_cast<int16_t>(aSign * MuLawMagnitude(i | 0x80));
	}
	return aTable;
}

constexpr std::array<int16_t, 256> kMuLawTable = MakeMuLawTable();

uint32_t ReadBigEndian32(const uint8_t* theBytes)
{
	// Each byte is widened to unsigned before shifting, so a top byte of 0x80 or more never lands
	// in the sign bit of an int.
	return (uint32_t(theBytes[0]) << 24) | (uint32_t(theBytes[1]) << 16) |
		(uint32_t(theBytes[2]) << 8) | uint32_t(theBytes[3]);
}

// A chunk at volume 128 that owns theBuffer (allocated with SDL_malloc), as Mix_FreeChunk
// expects of a chunk it frees.
Mix_Chunk* MakeOwnedChunk(Uint8* theBuffer, Uint32 theLength)
{
	Mix_Chunk* aChunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
	if (aChunk == nullptr)
	{
		// Ownership of theBuffer passes in even on failure, so the caller must not free it again.
		SDL_free(theBuffer);
		return nullptr;
	}
	// A nonzero allocated flag makes Mix_FreeChunk free abuf along with the chunk.
	aChunk->allocated = 1;
	aChunk->abuf = theBuffer;
	aChunk->alen = theLength;
	aChunk->volume = MIX_MAX_VOLUME;
	return aChunk;
}

} // namespace

int16_t MuLawDecode(uint8_t theByte)
{
	return kMuLawTable[theByte];
}

void MuLawDecodeBuffer(const uint8_t* theSource, size_t theCount, int16_t* theDest)
{
	for (size_t i = 0; i < theCount; i++)
		theDest[i] = kMuLawTable[theSource[i]];
}

bool DecodeAUData(const uint8_t* theData, size_t theLength, std::vector<uint8_t>& theSamples,
	uint16_t& theFormat)
{
	theSamples.clear();
	// The length test comes first, so neither the magic nor the header words below are read from a
	// shorter file.
	if (theLength < kAUHeaderSize || std::memcmp(theData, ".snd", 4) != 0)
		return false;
	// The size is compared with what remains after the offset, not added to it, so the sum cannot
	// wrap. With 100 bytes and offset 24, a size of 76 passes and 77 fails.
	const uint32_t aOffset = ReadBigEndian32(theData + 4);
	const uint32_t aSize = ReadBigEndian32(theData + 8);
	const uint32_t aEncoding = ReadBigEndian32(theData + 12);
	// NOTE: offset and size come from the file; both are proved against its length before
	// anything is allocated for them.
	if (aOffset > theLength || aSize > theLength - aOffset)
		return false;
	const uint8_t* aData = theData + aOffset;
	if (aEncoding == 1)
	{
		// NOTE: a data size of 0 is an empty sound; the empty buffers have no data to copy.
		theFormat = AUDIO_S16SYS;
		if (aSize == 0)
			return true;
		// Every mu-law byte becomes one 16-bit sample, so 1000 bytes of data yield 2000 bytes
		// here.
		theSamples.resize(size_t(aSize) * 2);
		std::vector<int16_t> aDecoded(aSize);
		MuLawDecodeBuffer(aData, aSize, aDecoded.data());
		std::memcpy(theSamples.data(), aDecoded.data(), theSamples.size());
		return true;
	}
	if (aEncoding == 2)
	{
		theSamples.assign(aData, aData + aSize);
		theFormat = AUDIO_S8;
		return true;
	}
	return false;
}

SDLSoundManager::SDLSoundManager()
{
	for (double& aBaseVolume : mBaseVolumes)
		aBaseVolume = 1.0;

	if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
	{
		PrintF("Failed to initialize SDL audio subsystem\n");
		return;
	}
	// Recorded apart from mMixerOpened so that the destructor undoes just the steps that
	// succeeded. After a failure in either step the manager stays usable but silent, with
	// mInitialized false.
	mAudioStarted = true;
	// NOTE: no allowed changes: the game always sees signed 16-bit stereo at 44100 Hz.
	if (Mix_OpenAudioDevice(kMixFrequency, AUDIO_S16SYS, kMixChannels, kMixBufferSamples, nullptr, 0) != 0)
	{
		PrintF("Failed to initialize SDL mixer\n");
		return;
	}
	mMixerOpened = true;
	mInitialized = true;
	int aFrequency = 0;
	Uint16 aFormat = 0;
	int aChannels = 0;
	Mix_QuerySpec(&aFrequency, &aFormat, &aChannels);
	mDeviceFrequency = aFrequency;
	mDeviceFormat = aFormat;
	mDeviceChannels = aChannels;
	// One mixer channel per instance slot: GetSoundInstance passes the slot index as the
	// instance's preferred channel.
	Mix_AllocateChannels(kMaxChannels);
}

SDLSoundManager::~SDLSoundManager()
{
	// Instances go first, because their destructors halt channels and drop effects that use the
	// chunks. The chunks follow, and the device closes last.
	ReleaseChannels();
	ReleaseSounds();
	if (mMixerOpened)
		Mix_CloseAudio();
	if (mAudioStarted)
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SDLSoundManager::Initialized()
{
	return mInitialized && SDL_WasInit(SDL_INIT_AUDIO) != 0;
}

Mix_Chunk* SDLSoundManager::LoadMixerSound(const std::string& theFilename)
{
	// Tried in this order, and the first file that decodes wins. One that is missing, empty or
	// undecodable just moves the search on to the next extension.
	static const char* const kExtensions[] = {".wav", ".mp3", ".ogg"};
	for (const char* aExtension : kExtensions)
	{
		std::vector<uint8_t> aBytes;
		if (ReadWholePakFile(theFilename + aExtension, kAnyFileSize, &aBytes) != WHOLE_FILE_READ || aBytes.empty())
			continue;
		// The stream reads aBytes in place, so the vector has to outlive the decoding. The 1
		// passed to the loader makes it close the stream, on failure too.
		SDL_RWops* aStream = SDL_RWFromConstMem(aBytes.data(), static_cast<int>(aBytes.size()));
		if (aStream == nullptr)
			continue;
		Mix_Chunk* aChunk = Mix_LoadWAV_RW(aStream, 1);
		if (aChunk)
			return aChunk;
	}
	return nullptr;
}

bool SDLSoundManager::LoadAUSound(int64_t theSfxID, const std::string& theFilename)
{
	std::vector<uint8_t> aFile;
	if (ReadWholePakFile(theFilename + ".au", kAnyFileSize, &aFile) != WHOLE_FILE_READ)
		return false;
	std::vector<uint8_t> aSamples;
	uint16_t aFormat = 0;
	if (!DecodeAUData(aFile.data(), aFile.size(), aSamples, aFormat))
		return false;
	// The file's bytes are dropped before the conversion buffer is allocated, as the samples are
	// already a separate copy.
	aFile = {};

	SDL_AudioCVT aConvert;
	if (SDL_BuildAudioCVT(&aConvert, aFormat, 1, kAURate, mDeviceFormat,
			static_cast<Uint8>(mDeviceChannels), mDeviceFrequency) < 0)
		return false;
	// Rounds down to whole groups of 8 bytes: 1003 bytes become 1000, and fewer than 8 become an
	// empty sound.
	const size_t aLength = aSamples.size() & ~size_t(7);
	const int aMultiple = aConvert.len_mult > 0 ? aConvert.len_mult : 1;
	if (aLength > static_cast<size_t>(INT_MAX / aMultiple))
		return false;
	// SDL converts in place and may need len * len_mult bytes on the way, so the buffer is sized
	// for that peak. The division above keeps the product within an int.
	Uint8* aBuffer = static_cast<Uint8*>(SDL_malloc(aLength * aMultiple));
	if (aBuffer == nullptr)
		return false;
	if (aLength > 0)
		std::memcpy(aBuffer, aSamples.data(), aLength);
	aConvert.buf = aBuffer;
	aConvert.len = static_cast<int>(aLength);
	if (SDL_ConvertAudio(&aConvert) < 0)
	{
		SDL_free(aBuffer);
		return false;
	}
	const size_t aConverted = static_cast<size_t>(aConvert.len_cvt);
	// If shrinking fails, the larger block is still valid and is kept.
	if (Uint8* aShrunk = static_cast<Uint8*>(SDL_realloc(aBuffer, aConverted > 0 ? aConverted : 1)))
		aBuffer = aShrunk;
	mSounds[theSfxID] = MakeOwnedChunk(aBuffer, static_cast<Uint32>(aConverted));
	return mSounds[theSfxID] != nullptr;
}

bool SDLSoundManager::LoadSound(int64_t theSfxID, const std::string& theFilename)
{
	if (!IsValidId(theSfxID))
		return false;
	ReleaseSound(theSfxID);
	// NOTE: the name is recorded only once the sound has loaded, so a name never finds an
	// id that failed to load.
	mSoundNames[theSfxID].clear();
	// Without a device loading counts as a success, so callers carry on, but the id keeps no chunk
	// and no name and still looks free.
	if (!mInitialized)
		return true;

	mSounds[theSfxID] = LoadMixerSound(theFilename);
	if (mSounds[theSfxID] == nullptr)
		LoadAUSound(theSfxID, theFilename);
	if (mSounds[theSfxID] == nullptr)
		return false;
	mSoundNames[theSfxID] = theFilename;
	return true;
}

int64_t SDLSoundManager::LoadSound(const std::string& theFilename)
{
	// A sound already loaded under this name is shared. The chunk is tested too, since
	// ReleaseSounds frees chunks but leaves their names behind.
	for (int i = 0; i < kMaxSounds; i++)
	{
		if (mSounds[i] != nullptr && mSoundNames[i] == theFilename)
			return i;
	}
	// New ids are taken from the top down, while GetFreeSoundId searches from the bottom up. If
	// the load fails the result is -1, and no other slot is tried.
	for (int i = kMaxSounds - 1; i >= 0; i--)
	{
		if (mSounds[i] == nullptr)
			return LoadSound(static_cast<int64_t>(i), theFilename) ? i : -1;
	}
	return -1;
}

void SDLSoundManager::FreeSound(int theSfxID)
{
	// No range check here: callers pass a valid id.
	if (mSounds[theSfxID] != nullptr)
	{
		Mix_FreeChunk(mSounds[theSfxID]);
		mSounds[theSfxID] = nullptr;
	}
}

void SDLSoundManager::ReleaseSound(int64_t theSfxID)
{
	if (!IsValidId(theSfxID) || mSounds[theSfxID] == nullptr)
		return;
	FreeSound(static_cast<int>(theSfxID));
	mSoundNames[theSfxID].clear();
}

void SDLSoundManager::SetVolume(double theVolume)
{
	mVolume = theVolume;
	// Live instances recompute their chunk's volume at once; for example base 0.5, own volume 1.0
	// and manager volume 0.5 give 0.5 * 0.5 * 128 = 32.
	for (SDLSoundInstance* aInstance : mChannelInstances)
	{
		if (aInstance)
			aInstance->RehupVolume();
	}
}

bool SDLSoundManager::SetBaseVolume(int64_t theSfxID, double theBaseVolume)
{
	if (!IsValidId(theSfxID))
		return false;
	// Read by GetSoundInstance when it makes an instance, so instances already handed out keep
	// their old base volume.
	mBaseVolumes[theSfxID] = theBaseVolume;
	return true;
}

bool SDLSoundManager::SetBasePan(int64_t theSfxID, int theBasePan)
{
	if (!IsValidId(theSfxID))
		return false;
	mBasePans[theSfxID] = theBasePan;
	return true;
}

SoundInstance* SDLSoundManager::GetSoundInstance(int64_t theSfxID)
{
	if (!IsValidId(theSfxID))
		return nullptr;
	const int aSlot = FindFreeChannel();
	if (aSlot < 0 || mSounds[theSfxID] == nullptr)
		return nullptr;
	// The manager keeps ownership. The pointer stays good until the instance counts as released,
	// by Release or by finishing with auto-release, after which a later channel search may delete
	// it.
	SDLSoundInstance* aInstance = new SDLSoundInstance(this, mSounds[theSfxID], aSlot);
	mChannelInstances[aSlot] = aInstance;
	aInstance->SetBasePan(mBasePans[theSfxID]);
	aInstance->SetBaseVolume(mBaseVolumes[theSfxID]);
	return aInstance;
}

void SDLSoundManager::ReleaseSounds()
{
	for (int i = 0; i < kMaxSounds; i++)
		FreeSound(i);
}

void SDLSoundManager::DeleteInstance(int theSlot)
{
	delete mChannelInstances[theSlot];
	mChannelInstances[theSlot] = nullptr;
}

void SDLSoundManager::ReleaseChannels()
{
	for (int i = 0; i < kMaxChannels; i++)
		DeleteInstance(i);
}

double SDLSoundManager::GetMasterVolume()
{
	// A volume of -1 only queries the mixer, so a level of 96 reads as 0.75.
	return Mix_MasterVolume(-1) / 128.0;
}

void SDLSoundManager::SetMasterVolume(double theVolume)
{
	// NOTE: clamped before the cast; the mixer itself clamps above 128 and ignores negatives.
	double aVolume = theVolume * 128.0;
	// Written as a negated comparison so that NaN also ends up at -1, which leaves the mixer's
	// volume as it was.
	if (!(aVolume >= -1.0))
		aVolume = -1.0;
	if (aVolume > 128.0)
		aVolume = 128.0;
	Mix_MasterVolume(static_cast<int>(aVolume));
}

void SDLSoundManager::Flush()
{
}

void SDLSoundManager::StopAllSounds()
{
	for (SDLSoundInstance* aInstance : mChannelInstances)
	{
		if (aInstance == nullptr)
			continue;
		// Stop clears auto-release; keeping it lets finished instances still be collected.
		const bool aAutoRelease = aInstance->mAutoRelease;
		aInstance->Stop();
		aInstance->mAutoRelease = aAutoRelease;
	}
}

int64_t SDLSoundManager::GetFreeSoundId()
{
	// The id is not reserved: until a sound is loaded into it, another call returns the same one.
	for (int i = 0; i < kMaxSounds; i++)
	{
		if (mSounds[i] == nullptr)
			return i;
	}
	return -1;
}

int SDLSoundManager::GetNumSounds()
{
	int aCount = 0;
	for (const Mix_Chunk* aChunk : mSounds)
		aCount += aChunk != nullptr ? 1 : 0;
	return aCount;
}

int SDLSoundManager::FindFreeChannel()
{
	const uint32_t aNow = ClockGetTicks();
	// Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to 0x300 is
	// 1024 ms, so the sweep runs.
	if (aNow - mLastSweepTicks > kSweepIntervalMS)
	{
		ReleaseFreeChannels();
		mLastSweepTicks = aNow;
	}
	for (int i = 0; i < kMaxChannels; i++)
	{
		if (mChannelInstances[i] == nullptr)
			return i;
		// IsReleased also releases an auto-release instance that has finished, so its slot can be
		// reused immediately. Slots still held are never taken over; when all are in use the
		// result is -1.
		if (mChannelInstances[i]->IsReleased())
		{
			DeleteInstance(i);
			return i;
		}
	}
	return -1;
}

void SDLSoundManager::ReleaseFreeChannels()
{
	// The search in FindFreeChannel stops at the first usable slot, so without this full pass
	// finished instances in higher slots could linger.
	for (int i = 0; i < kMaxChannels; i++)
	{
		if (mChannelInstances[i] != nullptr && mChannelInstances[i]->IsReleased())
			DeleteInstance(i);
	}
}

} // namespace Vorla
