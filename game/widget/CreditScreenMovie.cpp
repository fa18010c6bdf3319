// The credits movie: starting it after the first draw, keeping it on the song clock in fixed
// 10 ms steps, the per-step work (the sunflower's blink and mouth, the dancers' tongues, the
// timed effects and sounds of each part, the bouncing brain), jumps to a frame of a part, the
// preload and the debug keys.
#include "game/widget/CreditScreen.h"

#include "effects/Attachment.h"
#include "effects/Definition.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvDebug.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "effects/TarvResourceManager.h"
#include "framework/Common.h"
#include "game/Music.h"
#include "game/PoolEffect.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"

#include <cstring>
#include <span>

namespace
{

using RT = ReanimationType;

// At 10 ms a step, one blink every seven seconds.
constexpr int kBlinkSteps = 700;
constexpr int kStrobeOrder = 400000;
// More behind the song than this (ms) skips to the next part.
constexpr int kMaxLagMs = 10000;
// Matches the longest lag that is caught up: 10000 ms needs (10000 + 5) / 10 = 1000 steps, so one
// update can clear it.
constexpr int kMaxStepsPerUpdate = 1000;

constexpr RT kMovies[3] = { RT::Credits_Main, RT::Credits_Main2, RT::Credits_Main3 };

// Render groups by track-name prefix, applied in row order; -2 leaves a movie alone.
struct RenderGroupRow
{
	const char* mPrefix;
	// One column for each part, indexed by part number less one. CreditScreen::Draw paints the
	// groups in the order 1, 0, 2, 3, so a number here decides what a track lies in front of.
	int mGroups[3];
};
constexpr RenderGroupRow kRenderGroups[] = {
	{ "Background", { 1, 1, 1 } },
	{ "attacher__Ririra", { 2, 2, 2 } },
	{ "attacher__DiscoLights", { -2, -2, 2 } },
	{ "Words", { 3, 3, 3 } },
	{ "attacher__cattail", { -2, -2, 3 } },
	{ "SpotFront", { 3, 3, 3 } },
	{ "attacher__undead", { -2, 2, 2 } },
};

// Where the song is at the start of a stretch of a part.
struct SongPositionRow
{
	CreditsPhase mPhase;
	int mFrame;
	int mPosition;
};
// Within a part the frames must rise, because SongPosition keeps the last row that is not past the
// wanted frame.
constexpr SongPositionRow kSongPositions[] = {
	{ CREDITS_PHASE_MAIN, 0, 0 },
	{ CREDITS_PHASE_MAIN, 128, 1603662 },
	{ CREDITS_PHASE_MAIN, 144, 1805688 },
	{ CREDITS_PHASE_MAIN, 272, 3421764 },
	{ CREDITS_PHASE_MAIN, 304, 3825710 },
	{ CREDITS_PHASE_MAIN, 340, 4280738 },
	{ CREDITS_PHASE_MAIN, 368, 4634474 },
	{ CREDITS_PHASE_MAIN2, 0, 5026370 },
	{ CREDITS_PHASE_MAIN2, 124, 6593548 },
	{ CREDITS_PHASE_MAIN2, 188, 7401454 },
	{ CREDITS_PHASE_MAIN2, 248, 8159850 },
	{ CREDITS_PHASE_MAIN2, 320, 9069118 },
	{ CREDITS_PHASE_MAIN3, 0, 9864866 },
	{ CREDITS_PHASE_MAIN3, 124, 11434414 },
	{ CREDITS_PHASE_MAIN3, 216, 12594510 },
	{ CREDITS_PHASE_MAIN3, 240, 12897822 },
};

struct JumpKey
{
	// Compared exactly with the typed character, so the letters answer only in lower case.
	char mKey;
	CreditsPhase mPhase;
	float mFrame;
};
constexpr JumpKey kJumpKeys[] = {
	{ '1', CREDITS_PHASE_MAIN, 0 },
	{ '2', CREDITS_PHASE_MAIN, 128 },
	{ '3', CREDITS_PHASE_MAIN, 144 },
	{ '4', CREDITS_PHASE_MAIN, 272 },
	{ '5', CREDITS_PHASE_MAIN, 304 },
	{ '6', CREDITS_PHASE_MAIN, 340 },
	{ '7', CREDITS_PHASE_MAIN, 368 },
	{ 'q', CREDITS_PHASE_MAIN2, 0 },
	{ 'w', CREDITS_PHASE_MAIN2, 124 },
	{ 'e', CREDITS_PHASE_MAIN2, 188 },
	{ 'r', CREDITS_PHASE_MAIN2, 248 },
	{ 't', CREDITS_PHASE_MAIN2, 320 },
	{ 'a', CREDITS_PHASE_MAIN3, 0 },
	{ 's', CREDITS_PHASE_MAIN3, 124 },
	{ 'd', CREDITS_PHASE_MAIN3, 216 },
	{ 'f', CREDITS_PHASE_MAIN3, 240 },
	{ 'g', CREDITS_PHASE_MAIN3, 324 },
};

// What the movie needs loaded, in loading order.
constexpr RT kPreloadTypes[] = {
	RT::Credits_Main,
	RT::Credits_Main2,
	RT::Credits_Main3,
	RT::Ririra_credits_boogie,
	RT::Credits_BigBrain,
	RT::Credits_Flower_petals,
	RT::Credits_Infantry,
	RT::Credits_stage,
	RT::Credits_Throat,
	RT::SunFlower,
	RT::Sun,
	RT::Credits_CrazyZuzo,
	RT::Ririra,
	RT::Ririra_digger,
	RT::Ririra_football,
	RT::Ririra_Credits_Conehead,
	RT::Ririra_Credits_Screendoor,
	RT::Credits_RiriraArmy1,
	RT::Credits_RiriraArmy2,
	RT::Credits_Tombstones,
	RT::Credits_SolarPower,
	RT::Credits_Anyhour,
	RT::Credits_WeAreTheUndead,
	RT::Credits_DiscoLights,
	RT::Credits_Bossboogie,
	RT::Tallnut,
	RT::SnowPea,
	RT::PeaShooterSingle,
	RT::PeaShooter,
	RT::Cornpult,
	RT::Wallnut,
	RT::Fumeshroom,
	RT::Puffshroom,
	RT::SunShroom,
};

// Frames of the part itself, not of the song; AnyTriggered turns them into movie times.
constexpr float kMain0Strobes[] = { 128, 130, 132, 134, 136, 138, 140, 142 };
constexpr float kMain3Strobes[] = { 111, 115, 119, 121, 123, 219, 223, 227, 231, 235, 239, 243, 247 };

// The second part's strobes: a run of irregular beats, every fourth frame from 131.5 to 243.5, and one at 342.
constexpr int kMain2StrobeCount = 7 + 29 + 1;
struct Main2Strobes
{
	float mFrames[kMain2StrobeCount];
	constexpr Main2Strobes() : mFrames()
	{
		constexpr float kFirst[7] = { 111.5f, 115.5f, 119.5f, 121.5f, 123.5f, 125.5f, 127.5f };
		for (int i = 0; i < 7; i++)
			mFrames[i] = kFirst[i];
		for (int i = 0; i < 29; i++)
			mFrames[7 + i] = 131.5f + 4.0f * float(i);
		// Index 36 comes right after the 7 irregular beats and the 29 regular ones; a change to
		// either run has to change this index and kMain2StrobeCount with it.
		mFrames[36] = 342.0f;
	}
};
constexpr Main2Strobes kMain2Strobes;

int PhaseStartMs(CreditsPhase thePhase)
{
	// The song time at which each part begins. At 7 frames a second these are song frames 400, 784
	// and 1114, for example 400 / 7 = 57.142 seconds.
	switch (thePhase)
	{
	case CREDITS_PHASE_MAIN2:
		return CREDITS_MAIN2_START_MS;
	case CREDITS_PHASE_MAIN3:
		return CREDITS_MAIN3_START_MS;
	case CREDITS_PHASE_END:
		return CREDITS_END_START_MS;
	default:
		return 0;
	}
}

// The song position of a frame of a part, before the jump's lead.
int SongPosition(CreditsPhase thePhase, float theFrame)
{
	// Counts on from the nearest earlier row, which keeps the error of a fixed rate small. Frame
	// 130 of the first part uses the row for 128: 1603662 + 2 * 12142 = 1627946. The end phase has
	// no row, and JumpToFrame uses a constant for it instead.
	const SongPositionRow* aRow = &kSongPositions[0];
	for (const SongPositionRow& aCandidate : kSongPositions)
		if (aCandidate.mPhase == thePhase && float(aCandidate.mFrame) <= theFrame)
			aRow = &aCandidate;
	return aRow->mPosition + int((theFrame - float(aRow->mFrame)) * CREDITS_POSITION_PER_FRAME);
}

void HideCreditButtons(CreditScreen* theScreen, bool theHidden)
{
	if (theScreen->mainMenuButton != nullptr)
		theScreen->mainMenuButton->SetVisible(!theHidden);
	if (theScreen->replayButton != nullptr)
		theScreen->replayButton->SetVisible(!theHidden);
}

// Frames 0 to theLastFrame (all with -1) of the named track (every track with null) that carry a
// text draw in theFont.
void SwitchTextFont(RT theType, const char* theTrack, int theLastFrame, Vorla::_Font* theFont)
{
	const int aType = static_cast<int>(theType);
	if (gReanimatorDefArray == nullptr || aType >= gReanimatorDefCount)
		return;
	// The change is made in the definition shared by reanimations of this type, not in one
	// instance, so the definition has to be loaded before this is called.
	ReanimatorDefinition& aDef = gReanimatorDefArray[aType];
	for (int i = 0; i < aDef.tracks.Count(); i++)
	{
		ReanimatorTrack& aTrack = aDef.tracks.Data()[i];
		if (theTrack != nullptr && (aTrack.name == nullptr || std::strcmp(aTrack.name, theTrack) != 0))
			continue;
		const int aCount = aTrack.transforms.Count();
		// The last frame is included: 123 covers the 124 transforms from 0 to 123, cut to what the
		// track really has.
		const int anEnd = theLastFrame < 0 ? aCount : std::min(aCount, theLastFrame + 1);
		for (int j = 0; j < anEnd; j++)
		{
			ReanimatorTransform& aTransform = aTrack.transforms.Data()[j];
			if (aTransform.text != nullptr && aTransform.text[0] != '\0')
				aTransform.font = theFont;
		}
	}
}

bool AnyTriggered(Reanimation* theMovie, std::span<const float> theFrames, float theLastFrame)
{
	// Stops at the first hit, so a step that crosses two of the frames still starts one effect.
	// theLastFrame must be the frame count less one, as in MovieTimeOf.
	for (float aFrame : theFrames)
		if (theMovie->ShouldTriggerTimedEvent(aFrame / theLastFrame))
			return true;
	return false;
}

} // namespace

bool CreditScreen::InDemo()
{
	// A recorded or replayed run must not follow the real clock, or the number of movie steps
	// could differ between the two.
	return app->mRecordingDemo || app->mPlayingDemo;
}

Reanimation* CreditScreen::Movie()
{
	// Looked up by id each time, so a movie that has died comes back as null, not as a stale
	// pointer.
	return movieReanimId == 0 ? nullptr : app->ReanimationTryToGet(movieReanimId);
}

float CreditScreen::MovieTimeOf(float theFrame)
{
	Reanimation* aMovie = Movie();
	if (aMovie == nullptr || aMovie->frameCount <= 1)
		return 0.0f;
	// With 401 frames, frame 200 is movie time 0.5. A missing movie or one of a single frame gives
	// 0, which avoids dividing by zero.
	return theFrame / float(aMovie->frameCount - 1);
}

float CreditScreen::SongFrame()
{
	Reanimation* aMovie = Movie();
	if (aMovie == nullptr)
		return 0.0f;
	static constexpr float kPartStart[3] = { 2.0f, 400.0f, 785.0f };
	// Each part's frames are moved to where the part begins in the timing table, and the end phase
	// counts as part three. Half way through a second part of 400 frames this gives 200 - 1 + 400
	// = 599.
	return float(aMovie->frameCount) * aMovie->animTime - 1.0f + kPartStart[std::min<int>(phase, 2)];
}

void CreditScreen::StartMovie()
{
	// Loading comes first and the timer last, so the time spent loading does not count as lag when
	// SyncMovie first compares the movie with the song.
	PreLoadCredits();
	PlayReanim(1);
	if (app->music != nullptr)
		app->music->MakeSureMusicIsPlaying(MUSIC_TUNE_CREDITS);
	app->ClearUpdateBacklog(false);
	movieTimer.Start();
}

void CreditScreen::StartOrStepMovie()
{
	updateCount++;
	if (updateCount == 1)
		StartMovie();
	else
		SyncMovie();
}

void CreditScreen::SyncMovie()
{
	// Here each update is exactly one step: the final scroll and a demo need a steady count, and a
	// locked movie ignores the song.
	if (phase == CREDITS_PHASE_END || frameLocked || InDemo())
	{
		UpdateMovie();
		return;
	}
	Reanimation* aMovie = Movie();
	if (aMovie == nullptr)
		return;
	const int anElapsed = int(movieTimer.GetDuration());
	// Where the movie stands in song time: 70 frames into part two at rate 7 is 10000 + 57142 =
	// 67142 ms.
	const int aMovieMs =
		int(float(aMovie->frameCount) * aMovie->animTime / aMovie->animRate * 1000.0f) + PhaseStartMs(phase);
	const int aDiff = anElapsed - aMovieMs;
	// Rounds to the nearest 10 ms step: 4 ms behind gives no step, 12 gives one, 24 gives two.
	const int aSteps = (aDiff + 5) / 10;
	// Ahead of the song the movie cannot step back, so it stands still until the song has caught
	// up.
	if (aDiff < -14)
	{
		TarvTrace("Movie playing too fast %d frames", 1 - aSteps);
		return;
	}
	if (aDiff > 24)
	{
		TarvTrace("Movie playing too slow %d frames", aSteps - 1);
		if (aDiff > kMaxLagMs)
		{
			// The phase is never the end here, so the next one exists. The jump moves the song and
			// the clock as well, which ends the lag.
			JumpToFrame(static_cast<CreditsPhase>(phase + 1), 0.0f);
			return;
		}
	}
	// UpdateMovie may replace the movie when a part ends in the middle of this loop, so aMovie
	// must not be used from here on.
	for (int i = 0; i < std::min(aSteps, kMaxStepsPerUpdate); i++)
		UpdateMovie();
}

void CreditScreen::UpdateBlink()
{
	blinkCountdown--;
	if (blinkCountdown > 0)
		return;
	// Set again before the checks, so a step without a sunflower skips one blink and does not try
	// again at the next step.
	blinkCountdown = kBlinkSteps;
	Reanimation* aMovie = Movie();
	if (aMovie == nullptr || (phase == CREDITS_PHASE_MAIN3 && aMovie->animTime > MovieTimeOf(200.0f)))
		return;
	Reanimation* aSunflower = aMovie->FindSubReanim(RT::SunFlower);
	if (aSunflower == nullptr || !aSunflower->TrackExists("anim_idle"))
		return;
	Reanimation* aBlink = app->AddReanimation(0.0f, 0.0f, 0, RT::SunFlower);
	if (aBlink == nullptr)
		return;
	// The blink is a second sunflower reanimation that plays once, fixed to the head track of the
	// singing one so that it follows the head.
	aBlink->PlayReanim("anim_blink", ReanimLoopType::OnceFullLastFrame, 0, 15.0f);
	aBlink->AttachToAnotherReanimation(aSunflower, "anim_idle");
}

void CreditScreen::TurnOffTongues(Reanimation* theReanim, int theIndexInParent)
{
	if (theReanim == nullptr || theReanim->trackInstances == nullptr)
		return;
	// Of the dancers on neighbouring tracks one in four keeps its tongue: those on tracks 1, 5, 9
	// and so on.
	const bool aHideTongues = theReanim->reanimationType == RT::Ririra_credits_boogie && theIndexInParent % 4 != 1;
	for (int i = 0; i < theReanim->TrackCount(); i++)
	{
		if (aHideTongues && ReanimNameEqualsI(theReanim->definition->tracks.Data()[i].name, "anim_tongue"))
			theReanim->trackInstances[i].renderGroup = RENDER_GROUP_HIDDEN;
		// The track number is handed down as the child's place in its parent, which is what picks
		// the dancers with a tongue. A track without an attachment ends at the null check above.
		TurnOffTongues(FindReanimAttachment(theReanim->trackInstances[i].attachmentID), i);
	}
}

void CreditScreen::UpdateMovie()
{
	UpdateBlink();
	Reanimation* aMovie = Movie();
	if (aMovie == nullptr)
		return;
	// The movie moves first, because the timed events and the lyrics below are judged by the time
	// it has just reached.
	aMovie->Update();
	if (app->effectSystem != nullptr)
		app->effectSystem->Update();
	if (app->poolEffect != nullptr)
		app->poolEffect->PoolEffectUpdate();

	// The movie's own tongue tracks go only when it is a dancer itself.
	for (int i = 0; i < aMovie->TrackCount(); i++)
	{
		if (aMovie->reanimationType == RT::Ririra_credits_boogie &&
			ReanimNameEqualsI(aMovie->definition->tracks.Data()[i].name, "anim_tongue"))
			aMovie->trackInstances[i].renderGroup = RENDER_GROUP_HIDDEN;
		TurnOffTongues(FindReanimAttachment(aMovie->trackInstances[i].attachmentID), i);
	}

	UpdateEvents(aMovie);
	// Fetched again because UpdateEvents may have ended the old movie and started the next part;
	// the old pointer is dead then.
	aMovie = Movie();
	if (aMovie != nullptr)
		UpdateSingAlong(aMovie);
}

// The phase change and the timed work of the current part.
void CreditScreen::UpdateEvents(Reanimation* theMovie)
{
	// At least 1, since the event frames are divided by it.
	const float aLast = float(std::max(1, theMovie->frameCount - 1));
	switch (phase)
	{
	case CREDITS_PHASE_MAIN:
		if (theMovie->loopCount > 0)
		{
			Reanimation* aNext = PlayReanim(2);
			// The phase must change before UpdateLyrics, which picks its events by phase. Calling
			// it at once gives the new part the right word colours before it is first drawn.
			phase = CREDITS_PHASE_MAIN2;
			if (aNext != nullptr)
				UpdateLyrics(aNext);
			return;
		}
		if (AnyTriggered(theMovie, kMain0Strobes, aLast))
			app->AddTarvParticle(400.0f, 300.0f, kStrobeOrder, ParticleEffect::Credits_Strobe);
		if (theMovie->ShouldTriggerTimedEvent(136.5f / aLast))
			app->AddTarvParticle(400.0f, 300.0f, 0, ParticleEffect::Credits_RaysWipe);
		if (theMovie->ShouldTriggerTimedEvent(330.0f / aLast))
			app->PlayFoley(FOLEY_SCREAM);
		// Six frames after the scream began, a little under a second.
		if (theMovie->ShouldTriggerTimedEvent(336.0f / aLast) && app->foley != nullptr)
			app->foley->StopFoley(FOLEY_SCREAM);
		return;
	case CREDITS_PHASE_MAIN2:
		if (theMovie->loopCount > 0)
		{
			Reanimation* aNext = PlayReanim(3);
			phase = CREDITS_PHASE_MAIN3;
			if (aNext != nullptr)
				UpdateLyrics(aNext);
			return;
		}
		UpdateLyrics(theMovie);
		return;
	case CREDITS_PHASE_MAIN3:
		if (theMovie->loopCount > 0)
		{
			// No new movie is started: the finished one stays on its last frame, and both
			// UpdateMovie and Draw need it for the final credits.
			phase = CREDITS_PHASE_END;
			return;
		}
		UpdateLyrics(theMovie);
		return;
	case CREDITS_PHASE_END:
		finalScrollCount++;
		// An exact match, so the buttons are shown once; JumpToFrame resets the count along with
		// hiding them.
		if (finalScrollCount == 50)
			HideCreditButtons(this, false);
		return;
	}
}

void CreditScreen::UpdateLyrics(Reanimation* theMovie)
{
	const float aLast = float(std::max(1, theMovie->frameCount - 1));
	// The change at frame 124 matches PreLoadCredits, which gives frames 0 to 123 of the same word
	// tracks another font. Moving one means moving the other.
	const Vorla::Color aWords = theMovie->animTime < 124.0f / aLast ? Vorla::Color::Black : Vorla::Color::White;
	theMovie->SetTrackColor("Words", aWords);
	theMovie->SetTrackColor("Words2", aWords);
	if (Reanimation* anUndead = theMovie->FindSubReanim(RT::Credits_WeAreTheUndead))
	{
		anUndead->SetTrackColor("bubbletext1", Vorla::Color::Black);
		anUndead->SetTrackColor("bubbletext2", Vorla::Color::Black);
		anUndead->SetTrackColor("bubbletext3", Vorla::Color::Black);
		if (anUndead->TrackExists("ShakyText"))
			anUndead->SetShakeOverride("ShakyText", theMovie->animTime > 112.0f / aLast ? 2.0f : 0.0f);
	}
	// Happens in both the second and the third part; the first part never calls this method.
	if (theMovie->ShouldTriggerTimedEvent(120.0f / aLast))
		app->AddTarvParticle(400.0f, 300.0f, 0, ParticleEffect::Credits_RiriraHeadWipe);
	if (phase == CREDITS_PHASE_MAIN2)
		UpdateMain2Events(theMovie);
	else if (phase == CREDITS_PHASE_MAIN3)
	{
		if (theMovie->ShouldTriggerTimedEvent(65.0f / aLast))
			app->PlayFoley(FOLEY_DOLPHIN_APPEARS);
		if (AnyTriggered(theMovie, kMain3Strobes, aLast))
			app->AddTarvParticle(400.0f, 300.0f, 0, ParticleEffect::Credits_Strobe);
	}
}

void CreditScreen::UpdateMain2Events(Reanimation* theMovie)
{
	const float aLast = float(std::max(1, theMovie->frameCount - 1));
	if (AnyTriggered(theMovie, kMain2Strobes.mFrames, aLast))
		app->AddTarvParticle(400.0f, 300.0f, 0, ParticleEffect::Credits_Strobe);
	// The splash is cleared again at frame 336, about half a second later.
	if (theMovie->ShouldTriggerTimedEvent(332.75f / aLast))
		app->AddTarvParticle(678.0f, 352.0f, kStrobeOrder, ParticleEffect::MelonImpact);
	if (theMovie->ShouldTriggerTimedEvent(336.0f / aLast) && app->effectSystem != nullptr)
		for (TarvParticleSystem& aSystem : app->effectSystem->particleHolder->particleSystems)
			if (aSystem.effectType == ParticleEffect::MelonImpact && !aSystem.dead)
				aSystem.ParticleSystemDie();
	UpdateFog(theMovie);
}

// The fog follows the machine on "Background2" from frame 188 to 248.
void CreditScreen::UpdateFog(Reanimation* theMovie)
{
	const int aTrack = theMovie->FindTrackIndex("Background2");
	if (aTrack < 0)
		return;
	const float aLast = float(std::max(1, theMovie->frameCount - 1));
	ReanimatorTransform aTransform;
	theMovie->GetCurrentTransform(aTrack, &aTransform);
	// DrawMovieLayers paints the machine at 220 + x + 600, so 856 puts the fog source 36 pixels to
	// the right of the machine's left edge, and y 230 is 30 below its top.
	const float x = aTransform.x + 856.0f;
	if (theMovie->ShouldTriggerTimedEvent(188.0f / aLast))
	{
		TarvParticleSystem* aFog = app->AddTarvParticle(x, 230.0f, kStrobeOrder, ParticleEffect::Credits_fog);
		// The id is kept, not the pointer, because the system may die before frame 248; the lookup
		// below then gives null and the fog is left alone.
		fogParticleId = aFog != nullptr ? app->ParticleGetID(aFog) : 0;
	}
	TarvParticleSystem* aFog = fogParticleId != 0 ? app->ParticleTryToGet(fogParticleId) : nullptr;
	if (aFog == nullptr)
		return;
	aFog->SystemMove(x, 230.0f);
	if (theMovie->ShouldTriggerTimedEvent(248.0f / aLast))
	{
		aFog->ParticleSystemDie();
		fogParticleId = 0;
	}
}

void CreditScreen::UpdateSingAlong(Reanimation* theMovie)
{
	const CreditsTiming* p = nullptr;
	const CreditsTiming* q = nullptr;
	float t = 0.0f;
	GetTiming(&p, &q, &t);
	// Hidden unless UpdateBrain decides otherwise, which takes a syllable on both sides: before
	// the first and after the last one there is no brain.
	brainVisible = false;
	if (p != nullptr && q != nullptr)
		UpdateBrain(p, q, t);
	UpdateMouth(theMovie, p, q);
}

void CreditScreen::UpdateBrain(const CreditsTiming* p, const CreditsTiming* q, float t)
{
	const float aLandX = float(q->brainX - 15);
	const float aFromX = float(p->brainX - 15);
	// Moves 0 to 2 leave the brain on a word, the only place from which it can go on to another.
	const bool aFromLine = p->brainMove <= 2;
	float x0 = 0.0f;
	float x1 = 0.0f;
	// 505 is the resting height: a drop ends there, and a lift off starts from there.
	float y0 = 505.0f;
	float y1 = 485.0f;
	TarvCurves aYCurve = TarvCurves::BounceFastMiddle;
	switch (q->brainMove)
	{
	case 0:
		x0 = -50.0f;
		x1 = aLandX;
		break;
	case 1:
		// For a syllable at 300 the brain drops from (250, 485) to (285, 505).
		x0 = float(q->brainX - 50);
		x1 = aLandX;
		y0 = 485.0f;
		y1 = 505.0f;
		aYCurve = TarvCurves::EaseInOut;
		break;
	case 3:
		x0 = aFromX;
		// From a syllable at 300 it drifts from 285 to 325 while it rises.
		x1 = float(p->brainX + 25);
		aYCurve = TarvCurves::EaseInOut;
		break;
	case 4:
		x0 = aFromX;
		x1 = 850.0f;
		break;
	default:
		// If the previous move did not leave the brain on a word there is nothing to hop from, and
		// it stays hidden.
		if (!aFromLine)
			return;
		x0 = aFromX;
		x1 = aLandX;
		break;
	}
	brainVisible = true;
	brainX = TarvAnimateCurveFloatTime(0.0f, 1.0f, t, x0, x1, TarvCurves::EaseInOut);
	brainY = TarvAnimateCurveFloatTime(0.0f, 1.0f, t, y0, y1, aYCurve);
}

void CreditScreen::UpdateMouth(Reanimation* theMovie, const CreditsTiming* p, const CreditsTiming* q)
{
	Reanimation* aSunflower = theMovie->FindSubReanim(RT::SunFlower);
	if (aSunflower == nullptr || !aSunflower->TrackExists("anim_idle"))
		return;
	if (phase == CREDITS_PHASE_MAIN3 && theMovie->animTime > MovieTimeOf(255.0f))
	{
		// Past frame 255 the head winks and the sunflower and stage freeze. With rate 12 and 24
		// frames a step adds 12 * 0.01 / 24 = 0.005, and the same amount is taken off again, so
		// this must run exactly once for each movie step.
		aSunflower->SetImageOverride("anim_idle", Vorla::IMAGE_REANIM_SUNFLOWER_HEAD_WINK);
		// Held still: each one's time goes back by the step it just took.
		for (Reanimation* aHeld : { aSunflower, theMovie->FindSubReanim(RT::Credits_stage) })
			if (aHeld != nullptr && aHeld->frameCount > 0)
				aHeld->animTime -= aHeld->animRate * 0.01f / float(aHeld->frameCount);
		return;
	}
	Vorla::Image* aFace = nullptr;
	// Between verses, or with mouth 4, the face stays null and no singing head is set.
	if (p != nullptr && q != nullptr && p->mouth < 4)
	{
		const float s = SongFrame();
		// Addresses of the image globals, because this table is filled only once and must follow
		// the images if they are assigned later.
		static Vorla::Image** const kMouths[4] = { &Vorla::IMAGE_REANIM_SUNFLOWER_HEAD_SING2,
			&Vorla::IMAGE_REANIM_SUNFLOWER_HEAD_SING3, &Vorla::IMAGE_REANIM_SUNFLOWER_HEAD_SING4,
			&Vorla::IMAGE_REANIM_SUNFLOWER_HEAD_SING5 };
		// The first 0.2 and the last 0.4 frames of a syllable, about 29 and 57 ms, show a common
		// in-between mouth, so repeated shapes still move. A syllable shorter than 0.6 frames
		// shows nothing else.
		if (s - p->frame < 0.2f || q->frame - s < 0.4f)
			aFace = Vorla::IMAGE_REANIM_SUNFLOWER_HEAD_SING1;
		else
			aFace = *kMouths[std::max(0, p->mouth)];
	}
	aSunflower->SetImageOverride("anim_idle", aFace);
}

void CreditScreen::GetTiming(const CreditsTiming** thePrevious, const CreditsTiming** theNext, float* theFraction)
{
	*thePrevious = nullptr;
	*theNext = nullptr;
	*theFraction = 0.0f;
	if (phase == CREDITS_PHASE_END || Movie() == nullptr)
		return;
	const float s = SongFrame();
	// Before the first syllable only the next record is set, which keeps the brain hidden and the
	// mouth without a shape.
	if (s < gCreditsTiming[0].frame)
	{
		*theNext = &gCreditsTiming[0];
		*theFraction = s / gCreditsTiming[0].frame;
		return;
	}
	// Finds the first record later than now, so the table must be in rising order. Between records
	// at 10 and 12, frame 10.5 gives 0.25. The earlier record is never later than now, so the
	// divisor is above zero even where two records share a frame.
	for (int i = 1; i < NUM_CREDITS_TIMINGS; i++)
		if (gCreditsTiming[i].frame > s)
		{
			*thePrevious = &gCreditsTiming[i - 1];
			*theNext = &gCreditsTiming[i];
			*theFraction = (s - gCreditsTiming[i - 1].frame) / (gCreditsTiming[i].frame - gCreditsTiming[i - 1].frame);
			return;
		}
	*thePrevious = &gCreditsTiming[NUM_CREDITS_TIMINGS - 1];
}

Reanimation* CreditScreen::PlayReanim(int thePart)
{
	if (Reanimation* anOld = Movie())
		anOld->ReanimationDie();
	// Cleared before the new part is created, so a bad part number or a failed creation leaves no
	// movie, not the id of the dead one.
	movieReanimId = 0;
	if (thePart < 1 || thePart > 3)
		return nullptr;
	Reanimation* aMovie = app->AddReanimation(0.0f, 0.0f, 0, kMovies[thePart - 1]);
	if (aMovie == nullptr)
		return nullptr;
	// A finished part holds its last frame until UpdateEvents sees its loop count rise, and part
	// three stays there behind the final credits.
	aMovie->loopType = ReanimLoopType::OnceAndHold;
	aMovie->isAttachment = true;
	for (const RenderGroupRow& aRow : kRenderGroups)
		if (aRow.mGroups[thePart - 1] != -2)
			aMovie->AssignRenderGroupToPrefix(aRow.mPrefix, aRow.mGroups[thePart - 1]);
	movieReanimId = app->ReanimationGetID(aMovie);
	return aMovie;
}

void CreditScreen::JumpToFrame(CreditsPhase thePhase, float theFrame)
{
	HideCreditButtons(this, true);
	finalScrollCount = 0;
	if (app->effectSystem != nullptr)
		app->effectSystem->EffectSystemFreeAll();
	// The ids are dropped together with the effects they named, so PlayReanim below finds no old
	// movie to end.
	movieReanimId = 0;
	fogParticleId = 0;
	// Seven frames a second: frame 124 of part two is 17714 + 57142 = 74856 ms.
	int aSongMs = int(theFrame * 1000.0f / 7.0f) + PhaseStartMs(thePhase);
	if (thePhase == CREDITS_PHASE_END)
	{
		Reanimation* aMovie = PlayReanim(3);
		if (app->music != nullptr)
			app->music->PlayFromOffset(MUSIC_FILE_CREDITS, CREDITS_END_SONG_POSITION, 1.0);
		// Part three is loaded only to stand on its last frame, as it would after playing through.
		if (aMovie != nullptr)
			aMovie->animTime = 1.0f;
	}
	else
	{
		Reanimation* aMovie = PlayReanim(thePhase + 1);
		// Starts slightly early: frame 128 of the first part plays from 1603662 - 900 = 1602762.
		const int aPosition = SongPosition(thePhase, theFrame) - CREDITS_POSITION_LEAD;
		if (app->music != nullptr)
			app->music->PlayFromOffset(MUSIC_FILE_CREDITS, aPosition, 1.0);
		if (aMovie != nullptr && aMovie->frameCount > 1)
			aMovie->animTime = theFrame / float(aMovie->frameCount - 1);
	}
	phase = thePhase;
	if (InDemo())
		updateCount = aSongMs / 10 + 1;
	else
		movieTimer.SetStartTime(aSongMs);
}

void CreditScreen::PreLoadCredits()
{
	// From now on Draw paints the movie and no longer the plain black frame.
	preloaded = true;
	for (int i = 1; i <= 6; i++)
		mTrackedResourceGroups.push_back(Vorla::StrFormat("DelayLoad_Background%d", i));
	for (const std::string& aGroup : mTrackedResourceGroups)
		TarvLoadResources(aGroup);
	for (RT aType : kPreloadTypes)
	{
		// Definitions are loaded here because the font changes at the end of this method edit
		// them.
		ReanimatorEnsureDefinitionLoaded(aType, true);
		ReanimationPreload(aType);
	}
	for (RT aType : { RT::Credits_Main2, RT::Credits_Main3 })
	{
		SwitchTextFont(aType, "Words", 123, Vorla::FONT_ZARUDOZEVI32BLACK);
		SwitchTextFont(aType, "Words2", 123, Vorla::FONT_ZARUDOZEVI32BLACK);
	}
	SwitchTextFont(RT::Credits_WeAreTheUndead, nullptr, -1, Vorla::FONT_ZARUDOZEVI32BLACK);
}

void CreditScreen::KeyChar(char theChar)
{
	// The keys work only in debug mode, and not under the pause box, whose return would set the
	// clock back to the time before the jump.
	if (paused || !app->debugMode)
		return;
	if (theChar == 'n')
	{
		// While locked, the movie takes one step an update whatever the song does; unlocking hands
		// it back to the clock, which then makes up the difference.
		frameLocked = !frameLocked;
		return;
	}
	for (const JumpKey& aKey : kJumpKeys)
		if (aKey.mKey == theChar)
		{
			JumpToFrame(aKey.mPhase, aKey.mFrame);
			return;
		}
}
