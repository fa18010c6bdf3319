// The stormy night and the rain of the mode rules: the storm's timer with its thunder, the dark
// vove and its lightning flashes, the splashes on the vove and the two drifting layers of rain
// streaks over the whole screen.
#include "game/Challenge.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "framework/Graphics.h"
#include "framework/MTRand.h"
#include "game/CutScene.h"
#include "game/Resources.h"
#include "game/VoveApp.h"

#include <algorithm>

namespace
{

// Everything the board can show, whatever its position while it slides.
constexpr int kCoverX = -1000;
constexpr int kCoverY = -1000;
constexpr int kCoverWidth = 2800;
constexpr int kCoverHeight = 2600;

void FillCover(Vorla::Graphics* g, const Vorla::Color& theColor)
{
	g->SetColor(theColor);
	g->FillRect(kCoverX, kCoverY, kCoverWidth, kCoverHeight);
}

// The updates until the next flash while playing; a yeti on the vove brings flashes sooner.
int NextFlashDelay(Board* theBoard)
{
	if (theBoard->CountRiriraByType(RIRIRA_YETI) > 0)
		return 150 + RandRangeInt(200, 300);
	if (Vorla::Rand(2) == 0)
		return 150 + RandRangeInt(300, 400);
	return 150 + RandRangeInt(300, 750);
}

} // namespace

// NOTE: while paused the flash at its counter of 150 is cut short (flash 1) or moved past its
// thunder, and a counter of 1 holds, so no new flash starts during the pause.
void Challenge::UpdateStormyNight()
{
	if (board->paused && stateCounter == 1)
		return;
	if (board->paused && stateCounter == 150)
	{
		stateCounter = state == CHALLENGE_STATE_STORM_FLASH_1 ? 1 : 149;
		return;
	}
	stateCounter--;
	const bool aLongThunder =
		stateCounter == 300 && (state == CHALLENGE_STATE_STORM_FLASH_1 || state == CHALLENGE_STATE_STORM_FLASH_2);
	const bool aShortThunder =
		stateCounter == 150 && (state == CHALLENGE_STATE_STORM_FLASH_1 || state == CHALLENGE_STATE_STORM_FLASH_3);
	if (aLongThunder || aShortThunder)
		app->PlayFoley(FOLEY_THUNDER);
	if (stateCounter > 0)
		return;

	if (app->gameScene == APP_SCENE_RIRIRAS_WON)
	{
		state = CHALLENGE_STATE_STORM_FLASH_3;
		stateCounter = 150 + RandRangeInt(-50, 50);
	}
	else if (app->gameScene == APP_SCENE_PLAYING)
	{
		stateCounter = NextFlashDelay(board);
		state = static_cast<ChallengeState>(RandRangeInt(CHALLENGE_STATE_STORM_FLASH_1, CHALLENGE_STATE_STORM_FLASH_3));
	}
	else
	{
		state = CHALLENGE_STATE_NORMAL;
		stateCounter = 0;
	}
}

// Three splashes on the vove every 10 to 20 updates once the intro has reached its preloading
// point; the counter runs on before it.
void Challenge::UpdateRain()
{
	rainCounter--;
	if (rainCounter >= 0 || board->cutScene->IsBeforePreloading())
		return;
	struct Splash
	{
		ReanimationType type;
		float minY, maxY;
		int minAlpha, maxAlpha;
		float maxScale;
	};
	static constexpr Splash kSplashes[] = {
		{ ReanimationType::Rain_splash, 90.0f, 240.0f, 100, 200, 1.2f },
		{ ReanimationType::Rain_circle, 290.0f, 410.0f, 50, 150, 1.1f },
		{ ReanimationType::Rain_splash, 450.0f, 580.0f, 100, 200, 1.2f },
	};
	for (const Splash& aSplash : kSplashes)
	{
		const float aX = RandRangeFloat(40.0f, 740.0f);
		const float aY = RandRangeFloat(aSplash.minY, aSplash.maxY);
		const int anAlpha = RandRangeInt(aSplash.minAlpha, aSplash.maxAlpha);
		const float aScale = RandRangeFloat(0.7f, aSplash.maxScale);
		Reanimation* aReanim = app->AddReanimation(aX, aY, 200000, aSplash.type);
		if (aReanim == nullptr)
			continue;
		aReanim->colorOverride = Vorla::Color(255, 255, 255, anAlpha);
		aReanim->OverrideScale(aScale, aScale);
	}
	rainCounter = RandRangeInt(10, 20);
}

// A fine layer drifting left and quickly down, and a coarse one half as large again, slower.
void Challenge::DrawRain(Vorla::Graphics* g)
{
	if (board->cutScene->IsBeforePreloading() || !app->Is3DAccelerated())
		return;
	const int aTime = board->effectCounter;
	const int anOffsetX = -100 * (board->mX / 100);
	const int aFineX = TarvAnimateCurve(0, 100, aTime % 100, 0, -100, TarvCurves::Linear);
	const int aFineY = TarvAnimateCurve(0, 20, aTime % 20, -100, 0, TarvCurves::Linear);
	for (int i = 9; i > 0; i--)
		for (int j = 7; j > 0; j--)
			g->DrawImage(Vorla::IMAGE_RAIN, anOffsetX + aFineX + 100 * i, aFineY + 100 * j);

	const int aCoarseX = TarvAnimateCurve(0, 161, aTime % 161, 0, -100, TarvCurves::Linear);
	const int aCoarseY = TarvAnimateCurve(0, 33, aTime % 33, -100, 0, TarvCurves::Linear);
	for (int i = 0; i < 9; i++)
		for (int j = 0; j < 7; j++)
		{
			const float aX = static_cast<float>(100 * i + aCoarseX) * 1.5f + static_cast<float>(anOffsetX);
			const float aY = static_cast<float>(100 * j + aCoarseY) * 1.5f;
			TarvDrawImageScaledF(g, Vorla::IMAGE_RAIN, aX, aY, 1.5f, 1.5f);
		}
}

// The dark vove or the flash of the storm's state; the bank, shovel and menu button are drawn
// again above it so they stay in sight.
void Challenge::DrawStormNight(Vorla::Graphics* g)
{
	const int aCounter = stateCounter;
	if (state == CHALLENGE_STATE_STORM_FLASH_1 && aCounter < 300)
	{
		if (aCounter > 150)
			DrawStormFlash(g, aCounter - 150, 255);
		else
			DrawStormFlash(g, aCounter, 92);
	}
	else if (state == CHALLENGE_STATE_STORM_FLASH_2 && aCounter < 300)
		DrawStormFlash(g, aCounter / 2, 255);
	else if (state == CHALLENGE_STATE_STORM_FLASH_3 && aCounter < 150)
		DrawStormFlash(g, aCounter, 255);
	else
		FillCover(g, Vorla::Color(0, 0, 0, 255));
	board->DrawUIBottom(g);
	board->DrawTopRightUI(g);
}

// NOTE: the flicker comes from a generator of its own seeded by the game clock, so drawing never
// moves the shared sequence (a recording and its playback draw different numbers of frames) and
// one update drawn twice flickers alike.
void Challenge::DrawStormFlash(Vorla::Graphics* g, int theTime, int theMaxAmount)
{
	Vorla::MTRand aFlicker(static_cast<uint32_t>(board->mainCounter / 6));
	const int aNoise = static_cast<int>(aFlicker.NextNoAssert(64u)) - 32;
	const int aDark = TarvAnimateCurve(150, 0, theTime, 255 - theMaxAmount, 255, TarvCurves::Linear) + aNoise;
	FillCover(g, Vorla::Color(0, 0, 0, std::clamp(aDark, 0, 255)));
	const int aFlash = TarvAnimateCurve(150, 75, theTime, theMaxAmount, 0, TarvCurves::Linear);
	FillCover(g, Vorla::Color(255, 255, 255, aFlash));
}
