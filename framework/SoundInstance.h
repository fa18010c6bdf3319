// The abstract playback of one loaded sound: volume, pan and pitch of that playback, and
// play, stop and release. The sound manager hands instances out and owns them.
#pragma once

namespace Vorla
{

class SoundInstance
{
public:
	// NOTE: the virtual operations keep this order; implementations follow it.
	virtual ~SoundInstance() = default;
	virtual void Release() = 0;
	virtual void SetBaseVolume(double theBaseVolume) = 0;
	virtual void SetBasePan(int theBasePan) = 0;
	virtual void AdjustPitch(double theNumSteps) = 0;
	virtual void SetVolume(double theVolume) = 0;
	virtual void SetPan(int thePosition) = 0;
	virtual bool Play(bool looping, bool autoRelease) = 0;
	virtual void Stop() = 0;
	virtual bool IsPlaying() = 0;
	virtual bool IsReleased() = 0;
	virtual double GetVolume() = 0;
};

} // namespace Vorla
