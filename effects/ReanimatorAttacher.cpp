// Reanimations carried on tracks of other reanimations: the "attacher__" tracks whose frame texts
// name a reanimation to play on the track (with its layer, rate and loop tags), the walk-speed
// match of an attached walker, and the attachment matrices and colours of a reanimation's tracks.
#include "effects/Reanimator.h"

#include "effects/TarvCommon.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{

// The gap between 1.0f and the next larger float. The walk match below treats rates, durations and
// distances smaller than this as zero, mainly to keep them out of divisions.
constexpr float kEpsilon = 1.1920929e-7f;

// The bracketed tags from thePosition on: a number sets the rate, "hold" and "once" the loop rule.
void ParseAttacherTags(const std::string& theText, size_t thePosition, AttacherInfo& theAttacherInfo)
{
	// Each pass consumes one bracket pair, so "[15][once]" gives rate 15 and then Once. A later
	// tag overrides an earlier one of its kind, and an unclosed bracket ends the scan with the
	// tags already applied kept.
	while (thePosition < theText.size())
	{
		const size_t anOpen = theText.find('[', thePosition);
		if (anOpen == std::string::npos)
			return;
		const size_t aClose = theText.find(']', anOpen + 1);
		if (aClose == std::string::npos)
			return;
		const std::string aTag = theText.substr(anOpen + 1, aClose - anOpen - 1);
		float aRate = 0.0f;
		// Only a leading number is needed for a tag to count as a rate. Words must match exactly,
		// case included; any other tag is skipped.
		if (std::sscanf(aTag.c_str(), "%f", &aRate) == 1)
			theAttacherInfo.animRate = aRate;
		else if (aTag == "hold")
			theAttacherInfo.loopType = ReanimLoopType::OnceAndHold;
		else if (aTag == "once")
			theAttacherInfo.loopType = ReanimLoopType::Once;
		thePosition = aClose + 1;
	}
}

// The frame of the base pose, or -1 for none.
int BasePoseFrame(const Reanimation& theReanimation)
{
	// Both sentinels are negative and must be resolved before the value is used as a frame index.
	// With REANIM_BASE_POSE_FRAME_START the base pose moves whenever frameStart does.
	if (theReanimation.frameBasePose == REANIM_BASE_POSE_NONE)
		return -1;
	if (theReanimation.frameBasePose == REANIM_BASE_POSE_FRAME_START)
		return theReanimation.frameStart;
	return theReanimation.frameBasePose;
}

// The matrix of a track's transform at its base-pose frame; the identity without a base pose.
Vorla::VorlaTransform2D BasePoseMatrix(Reanimation& theReanimation, int theTrackIndex)
{
	Vorla::VorlaTransform2D aMatrix;
	const int aFrame = BasePoseFrame(theReanimation);
	if (aFrame < 0)
		return aMatrix;
	// Both neighbours are the same frame and the fraction stays 0, so there is nothing to
	// interpolate.
	ReanimatorFrameTime aFrameTime;
	aFrameTime.frameBefore = aFrame;
	aFrameTime.frameAfter = aFrame;
	ReanimatorTransform aTransform;
	theReanimation.GetTransformAtTime(theTrackIndex, &aTransform, &aFrameTime);
	MatrixFromTransform(aTransform, aMatrix);
	return aMatrix;
}

} // namespace

void ParseAttacherTrack(const ReanimatorTransform& theTransform, AttacherInfo& theAttacherInfo)
{
	// The reset comes first so that every early return leaves an empty name, rate 12 and Loop, and
	// nothing from an earlier parse.
	theAttacherInfo = AttacherInfo();
	if (theTransform.f == -1.0f || theTransform.text == nullptr)
		return;
	const std::string aText = theTransform.text;
	const size_t aFirst = aText.find("__");
	if (aFirst == std::string::npos)
		return;
	const size_t aNameStart = aFirst + 2;
	const size_t aSecond = aText.find("__", aNameStart);
	const size_t aBracket = aText.find('[', aNameStart);
	// A tag may only follow the last name. "attacher__Foo[12]__bar" is refused, and its empty name
	// makes UpdateAttacherTrack remove whatever the track carries.
	if (aSecond != std::string::npos && aBracket != std::string::npos && aBracket < aSecond)
		return;
	if (aSecond != std::string::npos)
	{
		// "attacher__Foo__anim_walk[once]" gives the name "Foo", the track "anim_walk" and the tag
		// "once".
		const size_t aTrackStart = aSecond + 2;
		const size_t aTrackEnd = aText.find('[', aTrackStart);
		theAttacherInfo.reanimName = aText.substr(aNameStart, aSecond - aNameStart);
		theAttacherInfo.trackName = aText.substr(aTrackStart, aTrackEnd == std::string::npos ? std::string::npos : aTrackEnd - aTrackStart);
		if (aTrackEnd != std::string::npos)
			ParseAttacherTags(aText, aTrackEnd, theAttacherInfo);
		return;
	}
	theAttacherInfo.reanimName =
		aText.substr(aNameStart, aBracket == std::string::npos ? std::string::npos : aBracket - aNameStart);
	if (aBracket != std::string::npos)
		ParseAttacherTags(aText, aBracket, theAttacherInfo);
}

// Brings the track's attachment into line with the current frame's text: an empty or unregistered
// name removes it, another type replaces it, and the same type is kept so that its clock runs on.
void Reanimation::UpdateAttacherTrack(int theTrackIndex)
{
	ReanimatorTransform aTransform;
	GetCurrentTransform(theTrackIndex, &aTransform);
	AttacherInfo anInfo;
	ParseAttacherTrack(aTransform, anInfo);
	AttachmentID& anAttachmentID = trackInstances[theTrackIndex].attachmentID;
	const ReanimationType aType =
		anInfo.reanimName.empty() ? ReanimationType::None : ReanimationTypeFromName(anInfo.reanimName);
	if (aType == ReanimationType::None)
	{
		AttachmentDie(anAttachmentID);
		return;
	}

	Reanimation* anAttached = FindReanimAttachment(anAttachmentID);
	if (anAttached == nullptr || anAttached->reanimationType != aType)
	{
		// The old attachment goes before the new one is allocated, so when allocation fails the
		// track carries nothing and the next call tries again.
		AttachmentDie(anAttachmentID);
		// NOTE: an instance outside the pool has no pool to take the carried reanimation from.
		anAttached = reanimationHolder != nullptr ? reanimationHolder->AllocReanimation(0.0f, 0.0f, 0, aType) : nullptr;
		if (anAttached == nullptr)
			return;
		anAttached->loopType = anInfo.loopType;
		anAttached->animRate = anInfo.animRate;
		if (AttachReanim(anAttachmentID, anAttached, 0.0f, 0.0f) == nullptr)
		{
			// A full attachment refuses it; it must not go on playing alone.
			anAttached->ReanimationDie();
			return;
		}
		// Without a base pose BasePoseMatrix is the identity, so attachments follow the full track
		// transform instead of its change since a base frame. The setting belongs to the instance
		// and so affects all its tracks.
		frameBasePose = REANIM_BASE_POSE_NONE;
	}

	if (!anInfo.trackName.empty())
	{
		int aStart = 0;
		int aCount = 0;
		anAttached->GetFramesForLayer(anInfo.trackName.c_str(), aStart, aCount);
		// Restarting only on a changed range matters, since this runs repeatedly and would
		// otherwise hold the animation at its start. StartBlend is called while the old clock and
		// range still stand. A negative rate starts just below 1, as it plays backwards.
		if (anAttached->frameStart != aStart || anAttached->frameCount != aCount)
		{
			anAttached->StartBlend(20);
			anAttached->animTime = anAttached->animRate < 0.0f ? 0.99999988f : 0.0f;
			anAttached->lastFrameTime = -1.0f;
			anAttached->frameStart = aStart;
			anAttached->frameCount = aCount;
		}
	}

	// NOTE: the walk speed is matched when the text gives no rate of its own. Testing the attached
	// reanimation's current rate instead would flip it between the matched rate and 12 every update.
	if (anInfo.animRate == 12.0f && anInfo.trackName == "anim_walk" && anAttached->TrackExists("_ground"))
		AttacherSynchWalkSpeed(theTrackIndex, anAttached, anInfo);
	else
		anAttached->animRate = anInfo.animRate;
	anAttached->loopType = anInfo.loopType;

	Vorla::Color aColor = ColorsMultiply(colorOverride, trackInstances[theTrackIndex].trackColor);
	// The frame's own alpha scales the combined colour: 200 at 0.5 gives 100. The clamp keeps the
	// result within 0 to 255.
	const long anAlpha = std::lround(static_cast<float>(aColor.mAlpha) * aTransform.a);
	aColor.mAlpha = static_cast<int>(anAlpha < 0 ? 0 : anAlpha > 255 ? 255 : anAlpha);
	AttachmentPropogateColor(anAttachmentID, aColor, enableExtraAdditiveDraw, extraAdditiveColor, enableExtraOverlayDraw,
		extraOverlayColor);
}

// Chooses the attached walker's rate so that the distance its "_ground" track covers matches the
// distance this track moves over the current run of frames with one text. The caller must have
// checked that "_ground" exists, because its index is used directly.
void Reanimation::AttacherSynchWalkSpeed(int theTrackIndex, Reanimation* theAttachReanim, AttacherInfo&)
{
	const ReanimatorTrack& aTrack = definition->tracks[theTrackIndex];
	ReanimatorFrameTime aFrameTime;
	GetFrameTime(&aFrameTime);
	const int aLast = frameStart + frameCount - 1;
	// The run grows both ways from the current frame but stays inside the playing layer. Texts are
	// compared by address, not by characters.
	int aSegmentStart = aFrameTime.frameBefore;
	while (aSegmentStart > frameStart && aTrack.transforms[aSegmentStart - 1].text == aTrack.transforms[aSegmentStart].text)
		aSegmentStart--;
	int aSegmentEnd = aFrameTime.frameBefore;
	while (aSegmentEnd < aLast && aTrack.transforms[aSegmentEnd + 1].text == aTrack.transforms[aSegmentEnd].text)
		aSegmentEnd++;

	// Seconds the run lasts: 24 frames at rate 12 take 2. A zero rate or a run of a single frame
	// gives no duration to divide by, so the walker stands still.
	const float aDuration = std::fabs(animRate) < kEpsilon ? 0.0f : static_cast<float>(aSegmentEnd - aSegmentStart) / animRate;
	if (std::fabs(animRate) < kEpsilon || std::fabs(aDuration) < kEpsilon)
	{
		theAttachReanim->animRate = 0.0f;
		return;
	}

	if (theAttachReanim->frameCount <= 0)
	{
		theAttachReanim->animRate = 0.0f;
		return;
	}
	const int aGroundIndex = theAttachReanim->FindTrackIndex("_ground");
	const ReanimatorTrack& aGround = theAttachReanim->definition->tracks[aGroundIndex];
	const int aGroundFirst = theAttachReanim->frameStart;
	const int aGroundLast = theAttachReanim->frameStart + theAttachReanim->frameCount - 1;
	const float aGroundFirstX = aGround.transforms[aGroundFirst].x;
	const float aGroundDistance = aGround.transforms[aGroundLast].x - aGroundFirstX;
	const float aMoved = aTrack.transforms[aSegmentEnd].x - aTrack.transforms[aSegmentStart].x;
	// The match works only for a ground track that moves right and a carrier that moves left;
	// anything else stops the walker.
	if (aGroundDistance < kEpsilon || aMoved > -kEpsilon)
	{
		theAttachReanim->animRate = 0.0f;
		return;
	}
	if (AttachmentEntry* anEntry = FindFirstAttachment(trackInstances[theTrackIndex].attachmentID))
	{
		ReanimatorTransform aGroundNow;
		theAttachReanim->GetCurrentTransform(aGroundIndex, &aGroundNow);
		// Shifts the walker by the difference between even travel and its ground track's actual
		// travel, which evens out its motion. With a distance of 40, animTime 0.5 and the ground
		// 15 past its start, the offset is 20 - 15 = 5.
		anEntry->offset.m02 = aGroundDistance * theAttachReanim->animTime - (aGroundNow.x - aGroundFirstX);
	}
	// With 20 frames, a move of -80, a ground distance of 40 and 2 seconds, the rate is 20 * 2 / 2
	// = 20: two one-second cycles of 40 each.
	theAttachReanim->animRate =
		static_cast<float>(theAttachReanim->frameCount) * (-aMoved / aGroundDistance) / aDuration;
}

void Reanimation::AttachToAnotherReanimation(Reanimation* theAttachReanim, const char* theTrackName)
{
	if (theAttachReanim->TrackCount() == 0 || theAttachReanim->trackInstances == nullptr)
		return;
	// Fixes the base pose at the present start frame, so a later change of layer does not move the
	// reference that attachments are placed against.
	if (theAttachReanim->frameBasePose == REANIM_BASE_POSE_FRAME_START)
		theAttachReanim->frameBasePose = theAttachReanim->frameStart;
	const int anIndex = theAttachReanim->FindTrackIndex(theTrackName);
	AttachReanim(theAttachReanim->trackInstances[anIndex].attachmentID, this, 0.0f, 0.0f);
}

AttachmentEntry* Reanimation::AttachParticleToTrack(const char* theTrackName, TarvParticleSystem* theParticleSystem,
	float thePosX, float thePosY)
{
	if (TrackCount() == 0 || trackInstances == nullptr)
		return nullptr;
	const int anIndex = FindTrackIndex(theTrackName);
	// The point is given in the track's own space. Mapping it through the base pose cancels the
	// inverse applied in GetAttachmentOverlayMatrix, leaving the point carried by the current
	// track matrix.
	const Vorla::VorlaVector2 aPoint = BasePoseMatrix(*this, anIndex) * Vorla::VorlaVector2(thePosX, thePosY);
	return AttachParticle(trackInstances[anIndex].attachmentID, theParticleSystem, aPoint.x, aPoint.y);
}

void Reanimation::GetAttachmentOverlayMatrix(int theTrackIndex, Vorla::VorlaTransform2D& theOverlayMatrix)
{
	ReanimatorTransform aTransform;
	GetCurrentTransform(theTrackIndex, &aTransform);
	Vorla::VorlaMatrix3 aTrackMatrix;
	MatrixFromTransform(aTransform, aTrackMatrix);
	Vorla::VorlaMatrix3 aBaseInverse;
	VorlaMatrix3Inverse(BasePoseMatrix(*this, theTrackIndex), aBaseInverse);
	// Read from the right: undo the base pose, apply the current pose, then place the whole by the
	// overlay. For a track that only slides, from x 30 in the base pose to 50 now, attachments
	// move by 20.
	theOverlayMatrix = overlayMatrix * aTrackMatrix * aBaseInverse;
}

void Reanimation::PropogateColorToAttachments()
{
	// Passes on colorOverride alone, whereas UpdateAttacherTrack also multiplies in the track's
	// colour and the frame's alpha.
	for (int i = 0; trackInstances != nullptr && i < TrackCount(); i++)
		AttachmentPropogateColor(trackInstances[i].attachmentID, colorOverride, enableExtraAdditiveDraw,
			extraAdditiveColor, enableExtraOverlayDraw, extraOverlayColor);
}
