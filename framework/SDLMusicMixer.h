// Our own mixer of several independent music streams (tracker modules through libopenmpt, Ogg
// Vorbis through vorbisfile), rendered into the audio device the sound manager opened by way of
// the mixer's music hook, so that sound-effect channels still mix on top of it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Vorla
{

// The device format every stream is rendered in: signed 16-bit stereo at 44100 Hz.
constexpr int kMusicMixRate = 44100;
constexpr int kMusicMaxVolume = 128;

// One decoded music stream; made and freed only by the mixer.
class SDLMusicStream;

class SDLMusicMixer
{
public:
	SDLMusicMixer();
	// Unhooks from the device and frees the streams still in the mixer.
	~SDLMusicMixer();
	SDLMusicMixer(const SDLMusicMixer&) = delete;
	SDLMusicMixer& operator=(const SDLMusicMixer&) = delete;

	// Registers Mix as the music hook of the open device; false when no device is open or it
	// is not signed 16-bit stereo at 44100 Hz.
	bool Hook();
	// Removes the hook when it is still this mixer's; the device then plays no music.
	void Unhook();
	bool IsHooked() const { return mHooked; }

	// NOTE: guards the stream list and every stream; the audio thread holds it while mixing.
	// Owners of songs built on the streams may guard their own records with it too.
	std::recursive_mutex& GetMutex() { return mMutex; }

	// Decodes a tracker module or an Ogg Vorbis file from memory. The bytes are not needed
	// afterwards (an Ogg stream keeps its own copy). The new stream is halted at volume 128.
	// Null, with theError set, when the data is not of that kind.
	SDLMusicStream* LoadModule(const uint8_t* theData, size_t theSize, std::string* theError = nullptr);
	SDLMusicStream* LoadOgg(const uint8_t* theData, size_t theSize, std::string* theError = nullptr);
	// Removes the stream from the mixer and deletes it; null is ignored.
	void FreeStream(SDLMusicStream* theStream);

	// Plays from the start, once or looping forever; a paused stream is unpaused.
	void Play(SDLMusicStream* theStream, bool theLoop);
	void Halt(SDLMusicStream* theStream);
	// Pausing takes only a playing stream; resuming only a paused one.
	void Pause(SDLMusicStream* theStream);
	void Resume(SDLMusicStream* theStream);
	// True from Play until Halt or the end of a once-only stream, also while paused.
	bool IsPlaying(SDLMusicStream* theStream);
	bool IsPaused(SDLMusicStream* theStream);

	// Stream volume 0..128 (clamped).
	void SetVolume(SDLMusicStream* theStream, int theVolume);
	int GetVolume(SDLMusicStream* theStream);
	// Modules: order in the low 16 bits, row in the high 16 bits. Ogg: interleaved samples at
	// 44100 Hz stereo. A position outside the stream is ignored (false).
	bool SetPosition(SDLMusicStream* theStream, int32_t thePosition);
	// The packed position, -1 for a null stream.
	int32_t GetPosition(SDLMusicStream* theStream);
	// Volume 0..128 of one tracker channel; false for Ogg streams and channels past the count.
	// NOTE: Play and SetPosition reset the module's channel volumes; set them afterwards.
	bool SetChannelVolume(SDLMusicStream* theStream, int theChannel, int theVolume);
	// The channel's volume 0..128, as last set since the module was restarted or jumped (the
	// module holds it at half that resolution), else the module's own; -1 for Ogg streams and
	// channels past the count.
	int GetChannelVolume(SDLMusicStream* theStream, int theChannel);
	int GetNumChannels(SDLMusicStream* theStream);

	// Volume 0..128 (clamped) applied over every stream.
	void SetMasterVolume(int theVolume);
	int GetMasterVolume();

	// Renders theFrames stereo frames of every playing, unpaused stream (volume 0 included, so
	// positions move on), adds each at stream/128 x master/128 and clips into theOut.
	void Mix(int16_t* theOut, int theFrames);

private:
	SDLMusicStream* Add(SDLMusicStream* theStream);

	std::recursive_mutex mMutex;
	std::vector<SDLMusicStream*> mStreams;
	int mMasterVolume = kMusicMaxVolume;
	bool mHooked = false;
	std::vector<float> mStreamBuffer;
	std::vector<float> mMixBuffer;
};

} // namespace Vorla
