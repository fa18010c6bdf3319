// The volumes of the application object: music and sound-effect volumes with a nesting mute
// count (music applied first, then sound effects), the music interface it makes, and the two
// shortcuts that play a sound once.
#include "framework/VorlaAppBase.h"

#include "framework/DummyMusicInterface.h"
#include "framework/SDLMusicInterface.h"
#include "framework/SoundInstance.h"
#include "framework/SoundManager.h"

namespace Vorla
{

MusicInterface* VorlaAppBase::CreateMusicInterface()
{
	if (mNoSoundNeeded)
		return new DummyMusicInterface();
	return new SDLMusicInterface();
}

double VorlaAppBase::GetMusicVolume()
{
	return mMusicVolume;
}

double VorlaAppBase::GetSfxVolume()
{
	return mSfxVolume;
}

void VorlaAppBase::SetMusicVolume(double theVolume)
{
	mMusicVolume = theVolume;
	if (mMusicInterface != nullptr)
		mMusicInterface->SetVolume(mMuteCount > 0 ? 0.0 : theVolume);
}

void VorlaAppBase::SetSfxVolume(double theVolume)
{
	mSfxVolume = theVolume;
	if (mSoundManager != nullptr)
		mSoundManager->SetVolume(mMuteCount > 0 ? 0.0 : theVolume);
}

double VorlaAppBase::GetMasterVolume()
{
	return mSoundManager != nullptr ? mSoundManager->GetMasterVolume() : 0.0;
}

void VorlaAppBase::SetMasterVolume(double theMasterVolume)
{
	mSfxVolume = theMasterVolume;
	if (mSoundManager != nullptr)
		mSoundManager->SetMasterVolume(theMasterVolume);
}

bool VorlaAppBase::IsMuted()
{
	return mMuteCount > 0;
}

void VorlaAppBase::Mute(bool autoMute)
{
	mMuteCount++;
	if (autoMute)
		mAutoMuteCount++;
	SetMusicVolume(mMusicVolume);
	SetSfxVolume(mSfxVolume);
}

void VorlaAppBase::Unmute(bool autoMute)
{
	if (mMuteCount > 0)
	{
		mMuteCount--;
		// NOTE: an automatic unmute without its automatic mute must not leave the count
		// negative, which would save the settings as muted by the user.
		if (autoMute && mAutoMuteCount > 0)
			mAutoMuteCount--;
	}
	SetMusicVolume(mMusicVolume);
	SetSfxVolume(mSfxVolume);
}

void VorlaAppBase::PlaySample(int64_t theSoundNum)
{
	if (mSoundManager == nullptr)
		return;
	if (SoundInstance* anInstance = mSoundManager->GetSoundInstance(theSoundNum))
		anInstance->Play(false, true);
}

void VorlaAppBase::PlaySample(int64_t theSoundNum, int thePan)
{
	if (mSoundManager == nullptr)
		return;
	if (SoundInstance* anInstance = mSoundManager->GetSoundInstance(theSoundNum))
	{
		anInstance->SetPan(thePan);
		anInstance->Play(false, true);
	}
}

} // namespace Vorla
