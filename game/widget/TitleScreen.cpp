// The title screen's phases, its loader bar and the way off it. The bar's growth is an estimate
// corrected as the real progress comes in: it never reaches its full length before loading is
// done and, once it is, grows to full at a bounded speed before offering the link to start.
#include "game/widget/TitleScreen.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvDebug.h"
#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "framework/HyperlinkWidget.h"
#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "framework/platform/Clock.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/widget/GameSelector.h"

#include <algorithm>
#include <cmath>

namespace
{

// Times here are counted in updates; phaseCounter starts at one of them and runs down to 0.
constexpr int kMakerLogoTime = 200;
constexpr int kMakerLogoTimeWithPartner = 150;
constexpr int kPartnerLogoTime = 200;
// Times the slide-in only: the logo moves on counts 100 to 50 and the link on counts 60 to 0, and
// the bar starts growing when the count is 0.
constexpr int kLoaderBarTime = 100;
constexpr int kMakerFadeTime = 50;
constexpr int kPartnerFadeTime = 35;
constexpr int kLinkStartY = 650;
constexpr int kLinkHeight = 50;
// NOTE: the left end of the bar on the 800-pixel screen, (800 - dirt width 320) / 2.
constexpr int kGrassClipX = 240;
// The grass is drawn this many pixels above the link's top edge.
constexpr int kGrassRaise = 17;

// Where a sprout pops up, as a share of the full bar, and what it is.
struct Sprout
{
	// With the full width of 314, a share of 0.11 puts the first sprout at 34.54 pixels.
	float mShare;
	ReanimationType mType;
};
// The order matters: AddSprouts picks offsets, scales and the final sound by index.
constexpr Sprout kSprouts[] = {
	{ 0.11f, ReanimationType::LoadBar_sprout },
	{ 0.32f, ReanimationType::LoadBar_sprout },
	{ 0.54f, ReanimationType::LoadBar_sprout },
	{ 0.72f, ReanimationType::LoadBar_sprout },
	{ 0.91f, ReanimationType::LoadBar_Ririrahead },
};

} // namespace

TitleScreen::TitleScreen(VoveApp* theApp) : app(theApp)
{
	// The id 0 is what ButtonDepress tests for. The link starts hidden and disabled;
	// SetUpLoaderText shows it and UpdateLoaderBar enables it when loading is done.
	startLink = new Vorla::HyperlinkWidget(0, this);
	startLink->mTextColor = Vorla::Color(218, 184, 33, 255);
	startLink->mOverColor = Vorla::Color(250, 90, 15, 255);
	startLink->mUnderlineSize = 0;
	startLink->SetVisible(false);
	startLink->SetDisabled(true);
	displayPartnerLogo = theApp->GetBoolean("DisplayPartnerLogo", false);
}

TitleScreen::~TitleScreen()
{
	delete startLink;
}

void TitleScreen::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Widget::AddedToManager(theWidgetManager);
	// The link is not a child of this screen, so it has to enter and leave the manager together
	// with it.
	theWidgetManager->AddWidget(startLink);
}

void TitleScreen::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Widget::RemovedFromManager(theWidgetManager);
	theWidgetManager->RemoveWidget(startLink);
}

void TitleScreen::Update()
{
	Vorla::Widget::Update();
	if (app->mShutdown)
		return;
	// Must come before the drawnOnce test: Draw sets that flag, and nothing below runs until it
	// has.
	MarkDirty();
	if (!drawnOnce)
		return;

	if (phase == TITLE_PHASE_NOT_STARTED)
	{
		if (app->music != nullptr)
			app->music->MusicTitleScreenInit();
		app->StartLoadingThread();
		phase = TITLE_PHASE_MAKER_LOGO;
		phaseCounter = phaseDuration = displayPartnerLogo ? kMakerLogoTimeWithPartner : kMakerLogoTime;
		// Without a shortcut key this update already counts as the first of the logo phase. With
		// one, control falls through to the branch below, which replaces the phase just set.
		if (shortcutKey == 0)
		{
			phaseCounter--;
			updateCount++;
			return;
		}
	}

	// A shortcut key skips the logos: whatever the phase was, the loader bar starts at 99, as if
	// one of its 100 counts had passed, and later updates count down from there.
	if (shortcutKey != 0)
	{
		if (phase == TITLE_PHASE_LOADER_BAR)
		{
			if (phaseCounter > 0)
				phaseCounter--;
		}
		else
		{
			phase = TITLE_PHASE_LOADER_BAR;
			phaseCounter = 99;
		}
		updateCount++;
		UpdateLoaderBar();
		return;
	}

	updateCount++;
	// Counting down before the switch lets a phase see 0 and hand over in the same update; the
	// next phase then begins with its full duration.
	if (phaseCounter > 0)
		phaseCounter--;
	switch (phase)
	{
	case TITLE_PHASE_MAKER_LOGO:
		if (phaseCounter == 0)
		{
			phase = displayPartnerLogo ? TITLE_PHASE_PARTNER_LOGO : TITLE_PHASE_LOADER_BAR;
			phaseCounter = phaseDuration = displayPartnerLogo ? kPartnerLogoTime : kLoaderBarTime;
		}
		break;
	case TITLE_PHASE_PARTNER_LOGO:
		if (phaseCounter == 0)
		{
			phase = TITLE_PHASE_LOADER_BAR;
			phaseCounter = phaseDuration = kLoaderBarTime;
		}
		break;
	case TITLE_PHASE_LOADER_BAR:
		UpdateLoaderBar();
		break;
	default:
		break;
	}
}

// The link's text, font and place, and a first estimate of the bar's speed from how long the
// loading has taken so far.
void TitleScreen::SetUpLoaderText(float theProgress)
{
	// Cleared first so that this setup runs once. DrawLoaderBar also waits for it, since the link
	// has no position before.
	needsLoadingText = false;
	startLink->mLabel = TarvStringTranslate("[LOADING]");
	startLink->SetFont(Vorla::FONT_ZARUDOZEVI16);
	startLink->Resize((app->mWidth - ImageWidth(Vorla::IMAGE_LOADBAR_DIRT)) / 2, kLinkStartY,
		static_cast<int>(barWidthFull), kLinkHeight);
	startLink->SetVisible(true);

	// Keeps the division below away from a progress of zero or nearly zero.
	if (theProgress > 0.000001f)
	{
		// Extrapolates from the time spent so far: 250 updates for a progress of 0.25 give 250 /
		// 0.25 * 0.75 = 750 more updates, a speed of about 0.42 pixels each.
		float aRemaining = static_cast<float>(updateCount) / theProgress * (1.0f - theProgress);
		aRemaining = std::clamp(aRemaining, 100.0f, 3000.0f);
		barSpeed = barWidthFull / aRemaining;
		// The cap at 0.9 keeps the divisor 1 - barStartProgress in UpdateLoaderBar at 0.1 or more.
		barStartProgress = std::min(theProgress, 0.9f);
	}
	else
	{
		// With no measurable progress the longest estimate is taken, 3000 updates, or about 0.1
		// pixels each.
		barSpeed = barWidthFull / std::min(3000.0f, (1.0f - theProgress) * 3000.0f);
		barStartProgress = theProgress;
	}
}

void TitleScreen::UpdateLoaderBar()
{
	// The loading thread sets this flag; before that the images, font and texts used below may not
	// be there. The phase counter runs on meanwhile, so a late bar skips part or all of the
	// slide-in.
	if (!loaderBarShown)
		return;
	const float aProgress = static_cast<float>(app->GetLoadingThreadProgress());
	if (needsLoadingText)
		SetUpLoaderText(aProgress);

	// The link rises from 650 to 534 on counts 60 to 10, then settles at 529 over the last ten.
	const int aLinkY = phaseCounter > 10 ? TarvAnimateCurve(60, 10, phaseCounter, kLinkStartY, 534, TarvCurves::EaseIn)
										 : TarvAnimateCurve(10, 0, phaseCounter, 534, 529, TarvCurves::Bounce);
	startLink->Resize(startLink->mX, aLinkY, startLink->mWidth, startLink->mHeight);
	// Until the slide-in ends the bar does not grow and the end of loading is not acted on.
	if (phaseCounter > 0)
		return;

	// The share of the progress still open when the bar appeared: a start of 0.2 and a progress of
	// 0.6 give 0.4 / 0.8 = 0.5.
	const float aTime = (aProgress - barStartProgress) / (1.0f - barStartProgress);
	if (app->effectSystem != nullptr)
		app->effectSystem->Update();
	// AddSprouts needs the width before this step to find the marks crossed by it.
	const float aPreviousWidth = barWidth;
	barWidth += barSpeed;

	if (!loadingComplete)
		barWidth = std::min(barWidth, barWidthFull * 0.99f);
	else if (barWidth >= barWidthFull)
	{
		// The text changes only at full width, although clicks and keys are accepted as soon as
		// loadingComplete is set.
		startLink->mLabel = TarvStringTranslate("[CLICK_TO_START]");
		barWidth = barWidthFull;
	}

	// lastProgress moves only when a correction is made, so small steps add up: from 0.500, a
	// progress of 0.507 does nothing and 0.512 triggers one. After completion the speed is
	// corrected on each update.
	if (aProgress - lastProgress > 0.01f || loadingComplete)
		CorrectBarSpeed(aProgress, aTime);

	if (!loadingComplete)
	{
		// NOTE: a demo sees the completion on the update the main loop noticed it, so that a
		// played demo completes on the same update as the recorded one.
		const bool aFinished = app->mRecordingDemo || app->mPlayingDemo ? app->mLoadingCompletionNoticed.load()
																		: app->mLoadingThreadCompleted.load();
		if (aFinished)
		{
			// Set once, so this block and the shortcut run a single time. If the shortcut has left
			// the screen, the update must end here without adding sprouts.
			loadingComplete = true;
			startLink->SetDisabled(false);
			if (RunShortcutKey())
				return;
		}
	}

	AddSprouts(aPreviousWidth);
}

// Steers the speed toward where the progress says the bar should be, within bounds.
void TitleScreen::CorrectBarSpeed(float theProgress, float theTime)
{
	const float aTarget = TarvAnimateCurveFloatTime(0.0f, 1.0f, theTime, 0.0f, barWidthFull, TarvCurves::EaseIn);
	// Positive when the bar lags behind its target, negative when it is ahead.
	const float aDiff = aTarget - barWidth;
	const float aGain = loadingComplete
		? 0.0001f
		: TarvAnimateCurveFloatTime(0.0f, 1.0f, theTime, 0.0001f, 0.00001f, TarvCurves::Linear);
	// The change grows with the square of the distance but keeps its sign: at a gain of 0.0001, 20
	// pixels behind adds 0.04 and 20 pixels ahead takes 0.04 away. While loading, the gain shrinks
	// as progress advances, so late corrections are gentler.
	barSpeed += std::fabs(aDiff) * aDiff * aGain;
	float aMinSpeed = TarvAnimateCurveFloatTime(0.0f, 1.0f, theTime, 0.2f, 0.01f, TarvCurves::Linear);
	float aMaxSpeed = 2.0f;
	if (app->debugMode)
	{
		aMinSpeed = 0.0f;
		aMaxSpeed = 100.0f;
	}
	// The lower bound is never negative, so the bar cannot shrink, which AddSprouts relies on. At
	// the normal maximum of 2, the full 314 pixels take at least 157 updates.
	barSpeed = std::clamp(barSpeed, aMinSpeed, aMaxSpeed);
	lastProgress = theProgress;
}

bool TitleScreen::RunShortcutKey()
{
	// One read of the atomic, so that all the tests below see the same key.
	const int aKey = shortcutKey;
	if (aKey == 0)
		return false;
	// Z and T skip the main menu altogether.
	if (aKey == 'Z' || aKey == 'T')
	{
		app->FastLoad(aKey == 'Z' ? GAME_MODE_ZEN_GARDEN : GAME_MODE_ADVENTURE);
		return true;
	}
	// The remaining keys finish loading just as a click would, which brings up the main menu; the
	// cases below then close it before opening their own screen.
	app->LoadingCompleted();
	switch (aKey)
	{
	case 'C':
		app->KillGameSelector();
		app->ShowChallengeScreen(CHALLENGE_PAGE_MINIGAME);
		break;
	case 'I':
		app->KillGameSelector();
		app->PreNewGame(GAME_MODE_INTRO, false);
		break;
	case 'P':
		app->KillGameSelector();
		app->ShowChallengeScreen(CHALLENGE_PAGE_PUZZLE);
		break;
	case 'R':
		app->KillGameSelector();
		app->ShowCreditScreen();
		break;
	case 'S':
		app->KillGameSelector();
		app->ShowChallengeScreen(CHALLENGE_PAGE_SURVIVAL);
		break;
	case 'U':
		app->KillGameSelector();
		app->PreNewGame(GAME_MODE_UPSELL, false);
		break;
	default:
		// M and every other key: the main menu.
		break;
	}
	return true;
}

bool TitleScreen::AddSprouts(float thePreviousWidth)
{
	for (int i = 0; i < static_cast<int>(std::size(kSprouts)); i++)
	{
		const float aThreshold = kSprouts[i].mShare * barWidthFull;
		// The mark must lie above the old width and not above the new one, so each sprout appears
		// once: a step from 34.4 to 34.6 crosses 34.54, and the next step starts beyond it. A
		// large step may cross several marks, hence the loop goes on.
		if (!(thePreviousWidth < aThreshold && aThreshold <= barWidth))
			continue;
		float aX = aThreshold + 225.0f;
		float aY = 511.0f;
		if (i == 2)
			aY = 506.0f;
		if (i == 4)
			aX -= 20.0f;
		Reanimation* aSprout = app->AddReanimation(aX, aY, 0, kSprouts[i].mType);
		if (aSprout != nullptr)
		{
			aSprout->loopType = ReanimLoopType::OnceAndHold;
			aSprout->animRate = 18.0f;
			// A negative horizontal scale mirrors the sprout, so the repeated animation does not
			// look the same each time.
			if (i == 1 || i == 3)
				aSprout->OverrideScale(-1.0f, 1.0f);
			else if (i == 2)
				aSprout->OverrideScale(1.1f, 1.3f);
		}
		app->PlaySample(Vorla::SOUND_LOADINGBAR_FLOWER);
		if (i == 4)
		{
			app->PlaySample(Vorla::SOUND_LOADINGBAR_RIRIRA);
			return true;
		}
	}
	return false;
}

void TitleScreen::KeyDown(Vorla::KeyCode theKey)
{
	if (loadingComplete)
	{
		app->PlaySample(Vorla::SOUND_BUTTONCLICK);
		app->LoadingCompleted();
	}
	// The key is only stored here. Update then jumps to the loader bar, and RunShortcutKey acts on
	// it when loading completes.
	if (app->debugMode && app->playerInfo != nullptr)
		shortcutKey = static_cast<int32_t>(theKey);
}

void TitleScreen::MouseDown(int, int, int)
{
	if (!loadingComplete)
		return;
	app->PlaySample(Vorla::SOUND_BUTTONCLICK);
	app->LoadingCompleted();
}

void TitleScreen::ButtonPress(int)
{
	app->PlaySample(Vorla::SOUND_BUTTONCLICK);
}

void TitleScreen::ButtonDepress(int theId)
{
	if (theId == 0)
		app->LoadingCompleted();
}

void TitleScreen::ButtonDownTick(int)
{
}

void TitleScreen::ButtonMouseEnter(int)
{
}

void TitleScreen::ButtonMouseLeave(int)
{
}

void TitleScreen::ButtonMouseMove(int, int, int)
{
}

// ---- Drawing ----

void TitleScreen::DrawLogo(Vorla::Graphics* g, Vorla::Image* theImage, int theAlpha)
{
	if (theImage == nullptr)
		return;
	// Colorizing with white at the given alpha fades the image without tinting it; it is switched
	// off again so that later drawing is unaffected.
	g->SetColorizeImages(true);
	g->SetColor(Vorla::Color(255, 255, 255, theAlpha));
	g->DrawImage(theImage, (mWidth - theImage->GetWidth()) / 2, (mHeight - theImage->GetHeight()) / 2);
	g->SetColorizeImages(false);
}

void TitleScreen::Draw(Vorla::Graphics* g)
{
	g->SetLinearBlend(true);
	// Read once per draw, because the loading thread can set the flag at any moment; the black
	// fill and the bar below must agree on it.
	const bool aBarShown = phase == TITLE_PHASE_LOADER_BAR && loaderBarShown;
	if (!aBarShown)
	{
		g->SetColor(Vorla::Color::Black);
		g->FillRect(0, 0, mWidth, mHeight);
	}

	switch (phase)
	{
	case TITLE_PHASE_NOT_STARTED:
		if (!drawnOnce)
		{
			TarvTraceAndLogLn("First Draw Time: %d ms", static_cast<int>(Vorla::ClockGetTicks() - app->mStartTicks));
			// Releases Update, which starts the music and the loading on its next call.
			drawnOnce = true;
		}
		break;
	case TITLE_PHASE_MAKER_LOGO:
	{
		// Fades in over the first 50 counts, for example from 200 to 150, with half opacity at
		// 175. With a partner logo to follow, the maker's logo then stays opaque, because the next
		// phase fades it out.
		int anAlpha = TarvAnimateCurve(phaseDuration, phaseDuration - kMakerFadeTime, phaseCounter, 0, 255,
			TarvCurves::Linear);
		if (phaseCounter <= phaseDuration - kMakerFadeTime)
			anAlpha = displayPartnerLogo ? 255
										 : TarvAnimateCurve(kMakerFadeTime, 0, phaseCounter, 255, 0, TarvCurves::Linear);
		DrawLogo(g, Vorla::IMAGE_DRAVIK_LOGO, anAlpha);
		break;
	}
	case TITLE_PHASE_PARTNER_LOGO:
		if (phaseCounter > phaseDuration - kPartnerFadeTime)
		{
			// A cross-fade: the two alphas add up to 255 throughout.
			const int aFade = TarvAnimateCurve(phaseDuration, phaseDuration - kPartnerFadeTime, phaseCounter, 0, 255,
				TarvCurves::Linear);
			DrawLogo(g, Vorla::IMAGE_DRAVIK_LOGO, 255 - aFade);
			DrawLogo(g, Vorla::IMAGE_PARTNER_LOGO, aFade);
		}
		else
			DrawLogo(g, Vorla::IMAGE_PARTNER_LOGO,
				TarvAnimateCurve(kPartnerFadeTime, 0, phaseCounter, 255, 0, TarvCurves::Linear));
		break;
	case TITLE_PHASE_LOADER_BAR:
		if (aBarShown)
			DrawLoaderBar(g);
		break;
	default:
		break;
	}
}

void TitleScreen::DrawLoaderBar(Vorla::Graphics* g)
{
	if (Vorla::IMAGE_TITLESCREEN != nullptr)
		g->DrawImage(Vorla::IMAGE_TITLESCREEN, 0, 0);
	if (needsLoadingText)
		return;

	const int aLogoY = phaseCounter > 60 ? TarvAnimateCurve(100, 60, phaseCounter, -150, 10, TarvCurves::EaseIn)
										 : TarvAnimateCurve(60, 50, phaseCounter, 10, 15, TarvCurves::Bounce);
	if (Vorla::IMAGE_QEL_LOGO != nullptr)
		g->DrawImage(Vorla::IMAGE_QEL_LOGO, (mWidth - Vorla::IMAGE_QEL_LOGO->GetWidth()) / 2, aLogoY);

	// The bar is placed relative to the link, so it slides in with it.
	const int aLinkX = startLink->mX;
	const int aLinkY = startLink->mY;
	if (Vorla::IMAGE_LOADBAR_DIRT != nullptr)
		g->DrawImage(Vorla::IMAGE_LOADBAR_DIRT, aLinkX, aLinkY + 1);
	Vorla::Image* aGrass = Vorla::IMAGE_LOADBAR_GRASS;
	if (aGrass == nullptr)
		return;

	if (barWidth >= barWidthFull)
	{
		g->DrawImage(aGrass, aLinkX, aLinkY - kGrassRaise);
		// Drawn off screen so that its texture is made before the first level needs it.
		if (loadingComplete && Vorla::IMAGE_PLANTSHADOW != nullptr)
			g->DrawImage(Vorla::IMAGE_PLANTSHADOW, 1000, 0);
	}
	else
	{
		// The clip is set on a copy, so the roll and the sprouts drawn through g are not cut off
		// at the bar's width.
		Vorla::Graphics aClipped(*g);
		aClipped.ClipRect(kGrassClipX, aLinkY - kGrassRaise, static_cast<int>(barWidth), ImageHeight(aGrass));
		aClipped.DrawImage(aGrass, aLinkX, aLinkY - kGrassRaise);

		Vorla::Image* aSodRoll = Vorla::IMAGE_REANIM_SODROLLCAP;
		if (aSodRoll != nullptr)
		{
			const float aRolled = barWidth * 0.94f;
			// One full turn for every 180 pixels rolled.
			const float anAngle = -(aRolled / 180.0f) * Vorla::kPiF * 2.0f;
			const float aScale =
				TarvAnimateCurveFloatTime(0.0f, barWidthFull, barWidth, 1.0f, 0.5f, TarvCurves::Linear);
			Vorla::VorlaMatrix3 aMatrix;
			// The roll shrinks from full to half size along the way. The term 35 - 35 * aScale
			// lowers it to match, by 8.75 pixels at a scale of 0.75, so that it stays on the
			// ground instead of floating.
			TarvScaleRotateTransformMatrix(aMatrix, static_cast<float>(aLinkX) + 11.0f + aRolled,
				static_cast<float>(aLinkY - kGrassRaise) - 3.0f - 35.0f * aScale + 35.0f, anAngle, aScale, aScale);
			const Vorla::TRect<int> aSource(0, 0, aSodRoll->GetWidth(), aSodRoll->GetHeight());
			TarvBltMatrix(g, aSodRoll, aMatrix, g->mClipRect, Vorla::Color::White, 0, aSource);
		}
	}

	// Drawn last so that the sprouts stand in front of the grass and the roll.
	if (app->effectSystem != nullptr && app->effectSystem->reanimationHolder != nullptr)
		for (Reanimation& aReanimation : app->effectSystem->reanimationHolder->reanimations)
			if (!aReanimation.dead)
				aReanimation.Draw(g);
}
