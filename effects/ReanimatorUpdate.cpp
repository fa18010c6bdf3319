// A reanimation's clock and transforms: the frame-time arithmetic, the interpolated transform of a
// track with its blend from the previous animation, the per-tick update with its loop rules,
// shaking, attacher tracks and attachments, and timed events.
#include "effects/Reanimator.h"

#include "effects/TarvCommon.h"

#include <cmath>

namespace
{

// These types give the last frame a share of the clock as long as the other frames have, instead
// of ending the moment it is reached.
bool IsFullLastFrame(ReanimLoopType theLoopType)
{
	return theLoopType == ReanimLoopType::LoopFullLastFrame || theLoopType == ReanimLoopType::OnceFullLastFrame ||
		theLoopType == ReanimLoopType::OnceFullLastFrameAndHold;
}

// lround rounds halves away from zero, so -0.5 counts as hidden and -0.4 as shown.
bool IsShown(float theFrame)
{
	return std::lround(theFrame) >= 0;
}

float Lerp(float theFrom, float theTo, float theFraction)
{
	return theFrom + (theTo - theFrom) * theFraction;
}

// A hidden transform for a track that has no frame at the index asked for.
ReanimatorTransform HiddenTransform()
{
	ReanimatorTransform aTransform {};
	aTransform.sx = 1.0f;
	aTransform.sy = 1.0f;
	aTransform.a = 1.0f;
	aTransform.f = -1.0f;
	aTransform.text = gDefEmptyString;
	return aTransform;
}

} // namespace

void Reanimation::GetFrameTime(ReanimatorFrameTime* theFrameTime)
{
	// With frameStart 10, frameCount 5 and animTime 0.5, an ordinary type gets 4 * 0.5 + 10 = 12,
	// a full-last-frame type 5 * 0.5 + 10 = 12.5, halfway between frames 12 and 13.
	const int aFrames = IsFullLastFrame(loopType) ? frameCount : frameCount - 1;
	const float aPosition = static_cast<float>(aFrames) * animTime + static_cast<float>(frameStart);
	float aWhole = aPosition;
	// From 2^23 upwards a float has no fractional bits, so flooring could not change the value.
	if (std::fabs(aPosition) < 8388608.0f)
		aWhole = std::floor(aPosition);
	theFrameTime->fraction = aPosition - aWhole;
	const int aFrame = static_cast<int>(std::lround(aWhole));
	// Both frames stop at the last one. In the full-last-frame example, animTime 0.9 gives
	// position 14.5, and frame 14 is then interpolated with itself and stands still.
	const int aLast = frameStart + frameCount - 1;
	if (aFrame < aLast)
	{
		theFrameTime->frameBefore = aFrame;
		theFrameTime->frameAfter = aFrame + 1;
	}
	else
	{
		theFrameTime->frameBefore = aLast;
		theFrameTime->frameAfter = aLast;
	}
}

void Reanimation::GetTransformAtTime(int theTrackIndex, ReanimatorTransform* theTransform,
	const ReanimatorFrameTime* theFrameTime)
{
	const ReanimatorTrack& aTrack = definition->tracks[theTrackIndex];
	const int aCount = aTrack.transforms.Count();
	// NOTE: frame numbers come from the clock and the layers; one outside the track draws nothing.
	if (theFrameTime->frameBefore < 0 || theFrameTime->frameAfter < 0 || theFrameTime->frameBefore >= aCount ||
		theFrameTime->frameAfter >= aCount)
	{
		*theTransform = HiddenTransform();
		return;
	}
	const ReanimatorTransform& aBefore = aTrack.transforms[theFrameTime->frameBefore];
	const ReanimatorTransform& anAfter = aTrack.transforms[theFrameTime->frameAfter];
	const float aFraction = theFrameTime->fraction;
	*theTransform = aBefore;
	// Only the numbers are interpolated; image, font and text stay those of the earlier frame
	// until the clock reaches the next one.
	theTransform->x = Lerp(aBefore.x, anAfter.x, aFraction);
	theTransform->y = Lerp(aBefore.y, anAfter.y, aFraction);
	theTransform->kx = Lerp(aBefore.kx, anAfter.kx, aFraction);
	theTransform->ky = Lerp(aBefore.ky, anAfter.ky, aFraction);
	theTransform->sx = Lerp(aBefore.sx, anAfter.sx, aFraction);
	theTransform->sy = Lerp(aBefore.sy, anAfter.sy, aFraction);
	theTransform->a = Lerp(aBefore.a, anAfter.a, aFraction);
	// When the next frame is hidden, a truncating track vanishes as soon as the fraction leaves 0.
	// Otherwise it stays visible, moving towards the hidden frame's values, until that frame
	// becomes the earlier one.
	const bool aTruncate = trackInstances == nullptr || trackInstances[theTrackIndex].truncateDisappearingFrames;
	if (aBefore.f == -1.0f || (anAfter.f == -1.0f && aFraction > 0.0f && aTruncate))
		theTransform->f = -1.0f;
	else
		theTransform->f = aBefore.f;
}

void Reanimation::GetCurrentTransform(int theTrackIndex, ReanimatorTransform* theTransformCurrent)
{
	ReanimatorFrameTime aFrameTime;
	GetFrameTime(&aFrameTime);
	GetTransformAtTime(theTrackIndex, theTransformCurrent, &aFrameTime);
	if (trackInstances == nullptr || !IsShown(theTransformCurrent->f))
		return;
	const ReanimatorTrackInstance& anInstance = trackInstances[theTrackIndex];
	if (anInstance.blendCounter > 0)
	{
		// This is the share of the old pose: with blendTime 10, a counter of 10 gives 1.0, all old
		// pose, and a counter of 5 gives half of each.
		const float aBlendFactor = static_cast<float>(anInstance.blendCounter) / static_cast<float>(anInstance.blendTime);
		BlendTransform(theTransformCurrent, *theTransformCurrent, anInstance.blendTransform, aBlendFactor);
	}
}

void BlendTransform(ReanimatorTransform* theResult, const ReanimatorTransform& theTransformCurrent,
	const ReanimatorTransform& theBlendTransform, float theBlendFactor)
{
	// GetCurrentTransform passes one object as both input and result, so the input is copied
	// before the result is written.
	const ReanimatorTransform aCurrent = theTransformCurrent;
	*theResult = aCurrent;
	theResult->x = Lerp(aCurrent.x, theBlendTransform.x, theBlendFactor);
	theResult->y = Lerp(aCurrent.y, theBlendTransform.y, theBlendFactor);
	theResult->sx = Lerp(aCurrent.sx, theBlendTransform.sx, theBlendFactor);
	theResult->sy = Lerp(aCurrent.sy, theBlendTransform.sy, theBlendFactor);
	theResult->a = Lerp(aCurrent.a, theBlendTransform.a, theBlendFactor);
	// An angle more than half a turn away is kept, not unwrapped.
	if (std::fabs(theBlendTransform.kx - aCurrent.kx) <= 180.0f)
		theResult->kx = Lerp(aCurrent.kx, theBlendTransform.kx, theBlendFactor);
	// For example, 170 and -170 differ by 340, so ky stays at 170 rather than sweeping back
	// through 0.
	if (std::fabs(theBlendTransform.ky - aCurrent.ky) <= 180.0f)
		theResult->ky = Lerp(aCurrent.ky, theBlendTransform.ky, theBlendFactor);
}

// Captures the pose as it shows now, including a blend still running, so call it before switching
// the clock or frame range to the new animation. theBlendTime is counted in updates.
void Reanimation::StartBlend(int theBlendTime)
{
	for (int i = 0; trackInstances != nullptr && i < TrackCount(); i++)
	{
		ReanimatorTransform aTransform;
		GetCurrentTransform(i, &aTransform);
		// A hidden track has no pose to blend from, and its earlier blend state is left alone.
		if (!IsShown(aTransform.f))
			continue;
		ReanimatorTrackInstance& anInstance = trackInstances[i];
		anInstance.blendCounter = theBlendTime;
		anInstance.blendTime = theBlendTime;
		// BlendTransform takes these from the current frame, so the stored pose carries numbers
		// only.
		aTransform.image = nullptr;
		aTransform.font = nullptr;
		aTransform.text = gDefEmptyString;
		aTransform.atlasIndex = 0;
		anInstance.blendTransform = aTransform;
	}
}

// The first column is the x axis scaled by sx and turned by kx degrees, the second the y axis
// scaled by sy and turned by ky. Equal angles give a plain rotation, different ones a shear.
void MatrixFromTransform(const ReanimatorTransform& theTransform, Vorla::VorlaMatrix3& theMatrix)
{
	const float aSkewX = theTransform.kx * Vorla::kDegToRadF;
	const float aSkewY = theTransform.ky * Vorla::kDegToRadF;
	theMatrix.m00 = theTransform.sx * std::cos(aSkewX);
	theMatrix.m01 = -theTransform.sy * std::sin(aSkewY);
	theMatrix.m02 = theTransform.x;
	theMatrix.m10 = theTransform.sx * std::sin(aSkewX);
	theMatrix.m11 = theTransform.sy * std::cos(aSkewY);
	theMatrix.m12 = theTransform.y;
	theMatrix.m20 = 0.0f;
	theMatrix.m21 = 0.0f;
	theMatrix.m22 = 1.0f;
}

void Reanimation::Update()
{
	if (frameCount == 0 || dead)
		return;
	lastFrameTime = animTime;
	// An animRate of 12 over 24 frames adds 12 * 0.01 / 24 = 0.005, so a pass takes about 200
	// updates. The frameCount test above keeps the divisor from being zero.
	animTime = static_cast<float>(
		static_cast<double>(animTime) + static_cast<double>(animRate) * static_cast<double>(0.01f) / frameCount);
	const int aLoopType = static_cast<int>(loopType);
	// A loop type outside this range is neither wrapped nor stopped at the ends.
	const bool aKnown = aLoopType >= 0 && aLoopType <= 5;
	const bool aLoops = loopType == ReanimLoopType::Loop || loopType == ReanimLoopType::LoopFullLastFrame;
	const bool aDies = loopType == ReanimLoopType::Once || loopType == ReanimLoopType::OnceFullLastFrame;
	if (aKnown && animRate > 0.0f && animTime >= 1.0f)
	{
		if (aLoops)
		{
			// Subtracting whole passes keeps the overshoot: 2.3 becomes 0.3 and loopCount grows by
			// 2.
			for (; animTime >= 1.0f; loopCount++)
				animTime -= 1.0f;
		}
		else
		{
			loopCount = 1;
			animTime = 1.0f;
			// Holding types stay alive at the end, so later updates still serve their tracks and
			// attachments.
			dead = aDies;
		}
	}
	else if (aKnown && animRate <= 0.0f && animTime < 0.0f)
	{
		// Playing backwards, -0.2 wraps to 0.8. Reaching exactly 0 does not end the pass; only
		// going below it does.
		if (aLoops)
		{
			for (; animTime < 0.0f; loopCount++)
				animTime += 1.0f;
		}
		else
		{
			loopCount = 1;
			animTime = 0.0f;
			dead = aDies;
		}
	}
	UpdateTracks();
}

void Reanimation::UpdateTracks()
{
	for (int i = 0; trackInstances != nullptr && i < TrackCount(); i++)
	{
		ReanimatorTrackInstance& anInstance = trackInstances[i];
		if (anInstance.blendCounter > 0)
			anInstance.blendCounter--;
		if (anInstance.shakeOverride != 0.0f)
		{
			// A new offset is drawn on every update, x before y; the number and order of draws
			// matter to demo playback.
			const float aShake = anInstance.shakeOverride;
			anInstance.shakeX = RandRangeFloat(-aShake, aShake);
			anInstance.shakeY = RandRangeFloat(-aShake, aShake);
		}
		else
		{
			// NOTE: a track whose shaking was switched off comes back to rest.
			anInstance.shakeX = 0.0f;
			anInstance.shakeY = 0.0f;
		}
		if (ReanimNameStartsWithI(definition->tracks[i].name, "attacher__"))
			UpdateAttacherTrack(i);
		// Tested after the attacher step, so a change that step makes to attachmentID counts in
		// the same update.
		if (trackInstances[i].attachmentID != 0)
		{
			Vorla::VorlaTransform2D anOverlay;
			GetAttachmentOverlayMatrix(i, anOverlay);
			AttachmentUpdateAndSetMatrix(trackInstances[i].attachmentID, anOverlay);
		}
	}
}

// Asks whether the last Update passed theEventTime. The span includes its start but not its end,
// so consecutive updates do not report one time twice: a step from 0.495 to 0.505 reports 0.5 but
// leaves 0.505 to the next. A held animation has an empty span and reports nothing.
bool Reanimation::ShouldTriggerTimedEvent(float theEventTime)
{
	if (frameCount == 0 || lastFrameTime <= 0.0f || animRate <= 0.0f)
		return false;
	if (lastFrameTime <= animTime)
		return theEventTime >= lastFrameTime && theEventTime < animTime;
	// The clock wrapped: going from 0.98 to 0.01 covers times from 0.98 up and those below 0.01.
	return theEventTime >= lastFrameTime || theEventTime < animTime;
}
