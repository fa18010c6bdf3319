// Particle drawing: each live particle becomes one textured quad of its emitter's image cel, cut by
// the clip tracks, scaled, stretched and turned about its position and tinted by the product of the
// emitter's and the particle's colour tracks. The quads of one emitter go through one triangle
// group; a particle handing over by cross-fade is blended into its successor's look instead.
#include "effects/TarvParticle.h"

#include "effects/TarvCommon.h"
#include "effects/TarvDrawMode.h"
#include "effects/TarvTriangleGroup.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/VorlaAppBase.h"

#include <algorithm>

using namespace Vorla;

namespace
{

// Whether an emitter with these flags draws in the current drawing mode.
bool DrawsInThisMode(const TarvEmitterDefinition* theDef)
{
	// An emitter carrying both flags draws in neither mode, and one carrying neither flag draws in
	// both.
	const bool aSoftwareOnly = TestParticleFlag(theDef->ParticleFlags, TarvParticleFlags::SoftwareOnly);
	const bool aHardwareOnly = TestParticleFlag(theDef->ParticleFlags, TarvParticleFlags::HardwareOnly);
	if (aSoftwareOnly && aHardwareOnly)
		return false;
	if (aSoftwareOnly)
		return !IsAccelerated();
	if (aHardwareOnly)
		return IsAccelerated();
	return true;
}

// Picks the cel column by priority: the emitter's override, then the AnimationRate track through
// animTime, then plain animation over the particle's life, then the frame stored in the particle.
// With 8 frames a time of 0.5 gives frame 4, while a time of 1.0 gives 8 and is held at 7.
int FrameOf(TarvParticleEmitter* e, TarvParticle* p)
{
	TarvEmitterDefinition* aDef = e->emitterDef;
	if (e->frameOverride != -1)
		return e->frameOverride;
	const int aLast = aDef->ImageFrames - 1;
	// The upper bound is kept at 0 or more because std::clamp is undefined when its upper limit
	// lies below its lower one.
	if (FloatTrackIsSet(aDef->AnimationRate))
		return std::clamp(int(float(aDef->ImageFrames) * p->animTime), 0, std::max(0, aLast));
	if (aDef->Animated != 0)
		return std::clamp(int(float(aDef->ImageFrames) * p->time), 0, std::max(0, aLast));
	return p->frame;
}

void FillScreen(Graphics* g, const Color& theColor)
{
	const Color aColor = g->GetColor();
	const int aDrawMode = g->GetDrawMode();
	g->SetColor(theColor);
	// Subtracting the translation cancels the offset of the graphics, so the fill starts at the
	// screen's corner wherever the system is being drawn.
	g->FillRect(-int(g->mTransX), -int(g->mTransY), kTarvScreenWidth, kTarvScreenHeight);
	g->SetColor(aColor);
	g->SetDrawMode(aDrawMode);
}

} // namespace

float CrossFadeLerp(float theFrom, float theTo, bool theFromIsSet, bool theToIsSet, float theFraction)
{
	if (!theFromIsSet)
		return theTo;
	if (theToIsSet)
		return theFrom + (theTo - theFrom) * theFraction;
	return theFrom;
}

// Evaluates the particle's own look first, then blends it with that of its cross-fade partner if
// the partner's id still resolves. The partner's look comes from the same method on its own
// emitter, so a partner that is itself fading in arrives already blended.
bool TarvParticleEmitter::GetRenderParams(TarvParticle* p, ParticleRenderParams* theParams)
{
	TarvEmitterDefinition* d = emitterDef;
	ParticleRenderParams& r = *theParams;
	// NOTE: an override channel of exactly 1 counts as unset, so white counts as set.
	r.redIsSet = FloatTrackIsSet(d->SystemRed) || FloatTrackIsSet(d->ParticleRed) || colorOverride.mRed != 1;
	r.greenIsSet = FloatTrackIsSet(d->SystemGreen) || FloatTrackIsSet(d->ParticleGreen) || colorOverride.mGreen != 1;
	r.blueIsSet = FloatTrackIsSet(d->SystemBlue) || FloatTrackIsSet(d->ParticleBlue) || colorOverride.mBlue != 1;
	r.alphaIsSet = FloatTrackIsSet(d->SystemAlpha) || FloatTrackIsSet(d->ParticleAlpha) || colorOverride.mAlpha != 1;
	r.scaleIsSet = FloatTrackIsSet(d->ParticleScale) || scaleOverride != 1;
	r.stretchIsSet = FloatTrackIsSet(d->ParticleStretch);
	r.spinIsSet = FloatTrackIsSet(d->ParticleSpinSpeed) || FloatTrackIsSet(d->ParticleSpinAngle) ||
		TestParticleFlag(d->ParticleFlags, TarvParticleFlags::RandomLaunchSpin) ||
		TestParticleFlag(d->ParticleFlags, TarvParticleFlags::AlignLaunchSpin);
	// Position counts as varying when fields or an emitter shape or offset can place particles
	// away from the centre. If only one side of a cross-fade varies, that side's position is used
	// unblended.
	r.positionIsSet = d->Field.Count() > 0 || FloatTrackIsSet(d->EmitterRadius) || FloatTrackIsSet(d->EmitterOffsetX) ||
		FloatTrackIsSet(d->EmitterOffsetY) || FloatTrackIsSet(d->EmitterBoxX) || FloatTrackIsSet(d->EmitterBoxY);

	using PT = ParticleTracks;
	using ST = ParticleSystemTracks;
	// Brightness multiplies alpha as well as the three colours. With alpha tracks at 1, an
	// override alpha of 255 and brightness 0.5, alpha becomes 127.5, so dimming also makes the
	// particle more transparent.
	const float aBrightness = ParticleTrackEvaluate(d->ParticleBrightness, p, PT::ParticleBrightness) *
		SystemTrackEvaluate(d->SystemBrightness, ST::SystemBrightness);
	r.red = ParticleTrackEvaluate(d->ParticleRed, p, PT::ParticleRed) * SystemTrackEvaluate(d->SystemRed, ST::SystemRed) *
		float(colorOverride.mRed) * aBrightness;
	r.green = ParticleTrackEvaluate(d->ParticleGreen, p, PT::ParticleGreen) *
		SystemTrackEvaluate(d->SystemGreen, ST::SystemGreen) * float(colorOverride.mGreen) * aBrightness;
	r.blue = ParticleTrackEvaluate(d->ParticleBlue, p, PT::ParticleBlue) *
		SystemTrackEvaluate(d->SystemBlue, ST::SystemBlue) * float(colorOverride.mBlue) * aBrightness;
	r.alpha = ParticleTrackEvaluate(d->ParticleAlpha, p, PT::ParticleAlpha) *
		SystemTrackEvaluate(d->SystemAlpha, ST::SystemAlpha) * float(colorOverride.mAlpha) * aBrightness;
	r.scale = ParticleTrackEvaluate(d->ParticleScale, p, PT::ParticleScale) * scaleOverride;
	r.stretch = ParticleTrackEvaluate(d->ParticleStretch, p, PT::ParticleStretch);
	r.positionX = p->position.x;
	r.positionY = p->position.y;
	r.spinAngle = p->spinAngle;

	TarvParticle* q = Holder()->particles.DataArrayTryToGet(p->crossFadePartner);
	if (q == nullptr)
		return true;
	ParticleRenderParams f;
	q->emitter->GetRenderParams(q, &f);
	// The fraction runs from 0 at age 0 to 1 at the last tick: with a duration of 5, age 2 gives
	// 0.5 and age 4 gives 1. Durations of 0 or 1 would divide by zero or less, so they stay at 0,
	// which is the partner's end of the blend.
	const float t = q->crossFadeDuration <= 1 ? 0.0f : float(p->age) / float(q->crossFadeDuration - 1);
	r.red = CrossFadeLerp(f.red, r.red, f.redIsSet, r.redIsSet, t);
	r.green = CrossFadeLerp(f.green, r.green, f.greenIsSet, r.greenIsSet, t);
	r.blue = CrossFadeLerp(f.blue, r.blue, f.blueIsSet, r.blueIsSet, t);
	r.alpha = CrossFadeLerp(f.alpha, r.alpha, f.alphaIsSet, r.alphaIsSet, t);
	r.scale = CrossFadeLerp(f.scale, r.scale, f.scaleIsSet, r.scaleIsSet, t);
	r.stretch = CrossFadeLerp(f.stretch, r.stretch, f.stretchIsSet, r.stretchIsSet, t);
	r.spinAngle = CrossFadeLerp(f.spinAngle, r.spinAngle, f.spinIsSet, r.spinIsSet, t);
	r.positionX = CrossFadeLerp(f.positionX, r.positionX, f.positionIsSet, r.positionIsSet, t);
	r.positionY = CrossFadeLerp(f.positionY, r.positionY, f.positionIsSet, r.positionIsSet, t);
	// The flags are merged only after the blends, which need this particle's own flags. A
	// successor blending from this particle then sees a value as set if either side varied.
	r.redIsSet = f.redIsSet || r.redIsSet;
	r.greenIsSet = f.greenIsSet || r.greenIsSet;
	r.blueIsSet = f.blueIsSet || r.blueIsSet;
	r.alphaIsSet = f.alphaIsSet || r.alphaIsSet;
	r.scaleIsSet = f.scaleIsSet || r.scaleIsSet;
	r.stretchIsSet = f.stretchIsSet || r.stretchIsSet;
	r.spinIsSet = f.spinIsSet || r.spinIsSet;
	r.positionIsSet = f.positionIsSet || r.positionIsSet;
	return true;
}

void RenderParticle(Graphics* g, TarvParticle* p, const Color& theColor, ParticleRenderParams* theParams,
	TarvTriangleGroup* theTriangleGroup)
{
	TarvParticleEmitter* e = p->emitter;
	TarvEmitterDefinition* aDef = e->emitterDef;
	Image* anImage = e->GetImage();
	if (anImage == nullptr)
		return;
	// Image, cel, clipping and flags come from the emitter of p, while position, scale and spin
	// come from theParams. The two may belong to different particles when DrawParticle substitutes
	// a partner.
	const int aCelWidth = anImage->GetCelWidth();
	const int aCelHeight = anImage->GetCelHeight();
	// NOTE: a negative frame or cel index would reach outside the image; it is held at the first cel.
	const int aCol = std::max(0, std::min(FrameOf(e, p) + aDef->ImageCol, anImage->mNumCols - 1));
	const int aRow = std::max(0, std::min(aDef->ImageRow, anImage->mNumRows - 1));
	TRect<int> aSrc(aCelWidth * aCol, aCelHeight * aRow, aCelWidth, aCelHeight);

	using PT = ParticleTracks;
	const float ct = e->ParticleTrackEvaluate(aDef->ClipTop, p, PT::ClipTop);
	const float cb = e->ParticleTrackEvaluate(aDef->ClipBottom, p, PT::ClipBottom);
	const float cl = e->ParticleTrackEvaluate(aDef->ClipLeft, p, PT::ClipLeft);
	const float cr = e->ParticleTrackEvaluate(aDef->ClipRight, p, PT::ClipRight);
	// Clip values are fractions of the cel. On a cel 80 wide, ClipLeft 0.25 and ClipRight 0.25
	// move the source and x by 20 and leave a width of 40; the right and bottom cuts only shrink
	// the source.
	const float aLeft = cl * float(aCelWidth);
	const float aTop = ct * float(aCelHeight);
	float x = theParams->positionX + aLeft;
	float y = theParams->positionY + aTop;
	aSrc.mX += TarvRoundAway(aLeft);
	aSrc.mY += TarvRoundAway(aTop);
	aSrc.mWidth -= TarvRoundAway((cl + cr) * float(aCelWidth));
	aSrc.mHeight -= TarvRoundAway((ct + cb) * float(aCelHeight));

	// Snapping comes after the clip shift and the translation added by DrawParticle, so it is the
	// final position that lands on whole pixels.
	if (TestParticleFlag(aDef->ParticleFlags, TarvParticleFlags::AlignToPixel))
	{
		x = float(TarvRoundAway(x));
		y = float(TarvRoundAway(y));
	}
	const int aDrawMode = TestParticleFlag(aDef->ParticleFlags, TarvParticleFlags::Additive) ? 1 : g->GetDrawMode();

	if (TestParticleFlag(aDef->ParticleFlags, TarvParticleFlags::FullScreen))
	{
		// Quads already collected must go out before the fill, or they would be drawn over it
		// instead of under it.
		theTriangleGroup->DrawGroup(g);
		FillScreen(g, theColor);
		return;
	}
	VorlaMatrix3 aMatrix;
	// Stretch affects only the vertical scale: scale 2 with stretch 0.5 gives 2 across and 1 down.
	TarvScaleRotateTransformMatrix(aMatrix, x, y, theParams->spinAngle, theParams->scale,
		theParams->scale * theParams->stretch);
	theTriangleGroup->AddTriangle(g, anImage, aMatrix, g->mClipRect, theColor, aDrawMode, aSrc);
	// The extra pass repeats the same quad in draw mode 1 on top of the first, whatever mode that
	// one used.
	if (e->extraAdditiveDraw)
		theTriangleGroup->AddTriangle(g, anImage, aMatrix, g->mClipRect, theColor, 1, aSrc);
}

void TarvParticleEmitter::DrawParticle(Graphics* g, TarvParticle* p, TarvTriangleGroup* theTriangleGroup)
{
	// A positive duration marks a particle that is handing over. Its successor blends it in
	// through GetRenderParams, so drawing it here too would show it twice.
	if (p->crossFadeDuration > 0)
		return;
	ParticleRenderParams aParams;
	GetRenderParams(p, &aParams);
	const int anAlpha = TarvRoundAway(aParams.alpha);
	if (anAlpha <= 0)
		return;
	// Tracks, brightness and overrides multiply without limit, so the channels are brought into 0
	// to 255 here. Alpha needs only the upper limit, since values of 0 or less have already
	// returned.
	const Color aColor(std::clamp(TarvRoundAway(aParams.red), 0, 255), std::clamp(TarvRoundAway(aParams.green), 0, 255),
		std::clamp(TarvRoundAway(aParams.blue), 0, 255), std::min(anAlpha, 255));
	// GetRenderParams leaves positions untranslated, so its recursive blends mix like with like;
	// the translation is added once, to the finished result.
	aParams.positionX += g->mTransX;
	aParams.positionY += g->mTransY;

	TarvParticle* aDrawn = p;
	// An emitter without an image can still carry a cross-fade: the partner lends its image, cel
	// and flags, while the blended colour and placement of p are kept. With no partner left there
	// is nothing to draw.
	if (GetImage() == nullptr)
	{
		aDrawn = Holder()->particles.DataArrayTryToGet(p->crossFadePartner);
		if (aDrawn == nullptr)
			return;
	}
	RenderParticle(g, aDrawn, aColor, &aParams, theTriangleGroup);
}

void TarvParticleEmitter::Draw(Graphics* g)
{
	if (!DrawsInThisMode(emitterDef))
		return;
	TarvTriangleGroup aGroup;
	TarvParticleHolder* aHolder = Holder();
	// The list runs from newest to oldest, so older particles are added later and lie over newer
	// ones. Ids that no longer resolve are skipped.
	for (auto* aNode = particles.head; aNode != nullptr; aNode = aNode->next)
	{
		if (TarvParticle* aParticle = aHolder->particles.DataArrayTryToGet(aNode->value))
			DrawParticle(g, aParticle, &aGroup);
	}
	// Sends out the quads still waiting in the local group, which would otherwise be lost when it
	// goes out of scope.
	aGroup.DrawGroup(g);
}

void TarvParticleSystem::Draw(Graphics* g)
{
	// Emitters are held by id and resolved through the holder, so a system without one cannot
	// draw.
	if (holder == nullptr)
		return;
	for (auto* aNode = emitters.head; aNode != nullptr; aNode = aNode->next)
	{
		TarvParticleEmitter* anEmitter = holder->emitters.DataArrayTryToGet(aNode->value);
		if (anEmitter != nullptr && DrawsInThisMode(anEmitter->emitterDef))
			anEmitter->Draw(g);
	}
}
