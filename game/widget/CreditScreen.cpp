// The credits screen itself: building and tearing down (the song audible even with the music
// turned down), the main-menu and replay buttons, the pause box, the keys, and the drawing of the
// movie with its extra layers (vove backgrounds seen through frames of the movie, the pool, the
// disco lights, the fog machine and its fog, particles and the bouncing brain) and at the end the
// scrolling credits behind a fade from black.
#include "game/widget/CreditScreen.h"

#include "effects/Definition.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "effects/TarvResourceManager.h"
#include "effects/TarvStringFile.h"
#include "framework/Common.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Dialog.h"
#include "framework/WidgetManager.h"
#include "game/Music.h"
#include "game/PoolEffect.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"

#include <cmath>

namespace
{

constexpr int REPLAY_BUTTON_ID = 0;
constexpr int MAIN_MENU_BUTTON_ID = 1;
constexpr double kQuietMusic = 0.1;
constexpr double kCreditsMusic = 0.85;

// What each button sounds on press and does on release.
struct CreditsButtonRow
{
	int mId;
	// The address of the sound global, not its value: ButtonPress reads it at press time, so an id
	// assigned after this table was built is still picked up.
	int64_t* mSound;
	bool mReplay;
};
const CreditsButtonRow kButtons[] = {
	{ REPLAY_BUTTON_ID, &Vorla::SOUND_TAP, true },
	{ MAIN_MENU_BUTTON_ID, &Vorla::SOUND_GRAVEBUTTON, false },
};

// Null for an id outside the table; both button handlers test for it and then do nothing.
const CreditsButtonRow* ButtonRow(int theId)
{
	for (const CreditsButtonRow& aRow : kButtons)
		if (aRow.mId == theId)
			return &aRow;
	return nullptr;
}

// A movie track's current transform; false when the track is missing or hidden.
bool VisibleTrack(Reanimation* theMovie, const char* theTrack, ReanimatorTransform* theTransform)
{
	const int anIndex = theMovie->FindTrackIndex(theTrack);
	if (anIndex < 0)
		return false;
	theMovie->GetCurrentTransform(anIndex, theTransform);
	// An f of -1 marks a hidden frame. The transform has been filled by this point, so a false
	// result says only that its position must not be used for drawing.
	return theTransform->f != -1.0f;
}

// The size of the track's current image less one pixel each way (0 without an image).
Vorla::TRect<int> ImageBox(Reanimation* theMovie, const char* theTrack, int x, int y)
{
	Vorla::Image* anImage = theMovie->GetCurrentTrackImage(theTrack);
	if (anImage == nullptr)
		return Vorla::TRect<int>(x, y, 0, 0);
	return Vorla::TRect<int>(x, y, anImage->mWidth - 1, anImage->mHeight - 1);
}

// Cuts x and y to whole pixels just as DrawThroughTrack does for the image, so the window and the
// picture behind it move together.
Vorla::TRect<int> ClipBox(Reanimation* theMovie, const char* theTrack, const ReanimatorTransform& theTransform)
{
	return ImageBox(theMovie, theTrack, int(theTransform.x), int(theTransform.y));
}

// Draws theImage at the track's place less theOffset, seen only through the track's picture.
void DrawThroughTrack(Vorla::Graphics* g, Reanimation* theMovie, const char* theTrack, Vorla::Image* theImage,
	int theOffsetX, int theOffsetY)
{
	ReanimatorTransform aTransform;
	if (!VisibleTrack(theMovie, theTrack, &aTransform))
		return;
	// The clip goes on a local copy, which leaves the caller's g unclipped for the layers drawn
	// next.
	Vorla::Graphics aClipped(*g);
	aClipped.ClipRect(ClipBox(theMovie, theTrack, aTransform));
	// The offset picks which part of the image shows: with 400 and 300, the image's pixel (400,
	// 300) lands on the track's corner.
	aClipped.DrawImage(theImage, int(aTransform.x) - theOffsetX, int(aTransform.y) - theOffsetY);
	aClipped.ClearClipRect();
}

std::vector<std::string> SplitLines(const std::string& theText)
{
	std::vector<std::string> aLines;
	size_t aStart = 0;
	// The test is <= so that an empty text still gives one empty line and a trailing newline gives
	// a last empty one. "A\nB" gives A from 0 to 1, then B from 2 to 3, and the start of 4 ends
	// the loop.
	while (aStart <= theText.size())
	{
		size_t anEnd = theText.find('\n', aStart);
		if (anEnd == std::string::npos)
			anEnd = theText.size();
		aLines.push_back(theText.substr(aStart, anEnd - aStart));
		aStart = anEnd + 1;
	}
	return aLines;
}

int LineSpacing(Vorla::_Font* theFont)
{
	// Without a font the layout still works out, only with the fixed gaps left in it.
	return theFont != nullptr ? theFont->GetLineSpacing() : 0;
}

// Draws one line when any of it can show; theFont's spacing is the margin.
void DrawCreditsLine(Vorla::Graphics* g, const std::string& theText, int x, int y, Vorla::_Font* theFont,
	DrawStringJustification theJustification)
{
	const int aSpacing = LineSpacing(theFont);
	// A null g is how measuring skips the drawing. Otherwise, with a spacing of 20, lines with y
	// from -19 to 619 are drawn and the rest of the long scroll is passed over.
	if (g == nullptr || theFont == nullptr || theText.empty() || y <= -aSpacing || y > aSpacing + 599)
		return;
	TarvDrawString(g, theText, x, y, theFont, Vorla::Color::White, theJustification);
}

} // namespace

CreditsOverlay::CreditsOverlay(CreditScreen* theParent) : parent(theParent)
{
	// The overlay covers the whole screen above the buttons, so it has to let the mouse through
	// for them to be clicked.
	mMouseVisible = false;
	mHasTransparencies = true;
}

void CreditsOverlay::Draw(Vorla::Graphics* g)
{
	// The parent owns this overlay and deletes it in its own destructor, so the plain back pointer
	// needs no check.
	parent->DrawOverlay(g);
}

CreditScreen::CreditScreen(VoveApp* theApp) : app(theApp)
{
	mClip = false;
	// Effects left over from earlier must go first, because DrawMovieLayers draws each live
	// unattached particle system it finds, whoever started it.
	if (app->effectSystem != nullptr)
		app->effectSystem->EffectSystemFreeAll();
	if (app->music != nullptr)
		app->music->StopAllMusic();
	// Recorded as well as loaded: PreLoadCredits adds the background groups to the same list and
	// then loads the whole list.
	mTrackedResourceGroups.push_back("DelayLoad_Credits");
	TarvLoadResources("DelayLoad_Credits");

	mainMenuButton = MakeButton(MAIN_MENU_BUTTON_ID, this, "[CREDITS_MAIN_MENU_BUTTON]");
	mainMenuButton->Resize(298, 554, 209, 46);
	// Both buttons stay hidden until step 50 of the final scroll, when UpdateEvents shows them;
	// JumpToFrame hides them again.
	mainMenuButton->SetVisible(false);

	replayButton = MakeNewButton(REPLAY_BUTTON_ID, this, "[CREDITS_REPLAY_BUTTON]", Vorla::FONT_HOUSEOFTERROR16,
		Vorla::IMAGE_CREDITS_PLAYBUTTON, nullptr, nullptr);
	replayButton->SetColor(Vorla::BUTTON_COLOR_TEXT, Vorla::Color(255, 255, 255, 255));
	replayButton->SetColor(Vorla::BUTTON_COLOR_TEXT_HOVER, kGoldLabel);
	replayButton->mTextOffsetX = 33;
	replayButton->mTextOffsetY = -5;
	replayButton->textDownOffsetX = 1;
	replayButton->textDownOffsetY = 1;
	replayButton->Resize(10, 530, 125, 65);
	replayButton->SetVisible(false);

	overlay = new CreditsOverlay(this);
	overlay->Resize(0, 0, kTarvScreenWidth, kTarvScreenHeight);

	// Taken before the volume may be raised, so the destructor can put back what was set when the
	// screen was built.
	savedMusicVolume = app->mMusicVolume;
	if (savedMusicVolume < kQuietMusic)
		app->SetMusicVolume(kCreditsMusic);
}

CreditScreen::~CreditScreen()
{
	app->SetMusicVolume(savedMusicVolume);
	// RemovedFromManager only detaches the three children; they belong to this screen and are
	// freed here.
	delete replayButton;
	delete mainMenuButton;
	delete overlay;
}

void CreditScreen::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Widget::AddedToManager(theWidgetManager);
	// The order of adding is the stacking order: the overlay comes last so that its fade also
	// covers the buttons.
	AddWidget(mainMenuButton);
	AddWidget(replayButton);
	AddWidget(overlay);
}

void CreditScreen::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Widget::RemovedFromManager(theWidgetManager);
	RemoveWidget(mainMenuButton);
	RemoveWidget(replayButton);
	RemoveWidget(overlay);
}

void CreditScreen::Update()
{
	Vorla::Widget::Update();
	if (paused)
		return;
	if (!mainMenuButton->mIsOver && !replayButton->mIsOver)
		app->SetCursor(Vorla::CURSOR_POINTER);
	// Outside a demo the movie waits until Draw has painted one black frame, because StartMovie
	// then loads for a while and that frame is what stays on screen. A demo does not wait, so its
	// step count does not depend on drawing.
	if (!InDemo() && drawCount == 0)
		return;
	StartOrStepMovie();
	MarkDirty();
}

void CreditScreen::KeyDown(Vorla::KeyCode theKey)
{
	if (theKey == Vorla::KEYCODE_RETURN || theKey == Vorla::KEYCODE_ESCAPE || theKey == Vorla::KEYCODE_SPACE)
		PauseCredits();
}

void CreditScreen::MouseUp(int, int, int) {}

void CreditScreen::PauseCredits()
{
	// A second key press while the box is open must not open another one; the same flag stops
	// Update from stepping the movie.
	if (paused)
		return;
	// The scream is normally stopped by a timed event of the first part, which cannot arrive while
	// the movie stands still.
	if (app->foley != nullptr)
		app->foley->StopFoley(FOLEY_SCREAM);
	app->PlaySample(Vorla::SOUND_PAUSE);
	paused = true;
	const bool aDemo = InDemo();
	// Read before the box opens. Paused at 60000 ms for five seconds, the clock resumes at 60000,
	// not 65000; otherwise SyncMovie would see a lag and race to catch up, or skip a part when the
	// pause exceeded ten seconds.
	const int aSongMs = aDemo ? 0 : int(movieTimer.GetDuration());
	if (app->music != nullptr)
		app->music->GameMusicPause(true);
	const int aResult = app->VoveMessageBox(VOVE_DIALOG_MESSAGE, "[CREDITS_PAUSE_HEADER]", "[CREDITS_PAUSE_BODY]",
		"[CREDITS_RESUME_BUTTON]", "[MAIN_MENU_BUTTON]", 1);
	if (aResult == Vorla::DIALOG_BUTTON_CANCEL)
	{
		app->KillCreditScreen();
		app->DoBackToMain();
	}
	// NOTE: still alive after the kill: the screen is deleted at the end of the frame.
	paused = false;
	if (app->music != nullptr)
		app->music->GameMusicPause(false);
	if (!aDemo)
		movieTimer.SetStartTime(aSongMs);
}

void CreditScreen::ButtonPress(int theId)
{
	if (const CreditsButtonRow* aRow = ButtonRow(theId))
		app->PlaySample(*aRow->mSound);
}

void CreditScreen::ButtonDepress(int theId)
{
	const CreditsButtonRow* aRow = ButtonRow(theId);
	if (aRow == nullptr)
		return;
	// aRow points into a constant table, not into this screen, so it can still be read after the
	// kill.
	app->KillCreditScreen();
	if (aRow->mReplay)
		app->ShowCreditScreen();
	else
		app->DoBackToMain();
}

// ---- Drawing ----

void CreditScreen::Draw(Vorla::Graphics* g)
{
	g->SetLinearBlend(true);
	// Until PreLoadCredits has run there is only black. Setting drawCount to 1 here is what lets
	// Update start the movie.
	if (!preloaded)
	{
		g->SetColor(Vorla::Color::Black);
		g->FillRect(0, 0, mWidth, mHeight);
		drawCount = 1;
		return;
	}
	drawCount++;
	// After a black frame this is the first Draw with everything loaded. What the preload paints
	// is covered by the black fill that follows, so it is never seen.
	if (drawCount == 2)
		DrawPreloadFrame(g);
	g->SetColor(Vorla::Color::Black);
	g->FillRect(0, 0, mWidth, mHeight);
	Reanimation* aMovie = Movie();
	if (aMovie == nullptr)
		return;
	// Back to front: the vove backgrounds lie beneath the movie's own "Background" tracks, which
	// PlayReanim put in group 1, and the other groups come on top.
	DrawPhaseLayers(g, aMovie);
	aMovie->DrawRenderGroup(g, 1);
	DrawMovieLayers(g, aMovie);
}

// The vove backgrounds and the credits' largest reanimations, touched once so their textures exist.
void CreditScreen::DrawPreloadFrame(Vorla::Graphics* g)
{
	for (Vorla::Image* anImage : { Vorla::IMAGE_BACKGROUND1, Vorla::IMAGE_BACKGROUND2, Vorla::IMAGE_BACKGROUND3,
			 Vorla::IMAGE_BACKGROUND4, Vorla::IMAGE_BACKGROUND5 })
		g->DrawImage(anImage, 0, 0);
	for (ReanimationType aType : { ReanimationType::Credits_Bossboogie, ReanimationType::Credits_CrazyZuzo,
			 ReanimationType::Ririra_credits_boogie, ReanimationType::Credits_stage, ReanimationType::SunFlower })
		DrawReanimToPreload(g, aType);
}

void CreditScreen::DrawPhaseLayers(Vorla::Graphics* g, Reanimation* theMovie)
{
	// Movie times are fractions of the current part, so a frame number has to go through
	// MovieTimeOf before it is compared with animTime.
	const bool anEarly = theMovie->animTime < MovieTimeOf(125.0f);
	// The end has no movie of its own, yet Draw needs one to get here: part three is still held on
	// its last frame.
	if (phase == CREDITS_PHASE_END)
		DrawFinalCredits(g);
	else if (phase == CREDITS_PHASE_MAIN2 && anEarly)
	{
		DrawThroughTrack(g, theMovie, "Background2", Vorla::IMAGE_BACKGROUND1, 400, 300);
		DrawThroughTrack(g, theMovie, "Background3", Vorla::IMAGE_BACKGROUND1, 400, 300);
		DrawThroughTrack(g, theMovie, "Background4", Vorla::IMAGE_BACKGROUND2, 400, 300);
	}
	else if (phase == CREDITS_PHASE_MAIN3 && anEarly)
	{
		DrawThroughTrack(g, theMovie, "Background", Vorla::IMAGE_BACKGROUND1, 80, 360);
		ReanimatorTransform aTransform;
		if (VisibleTrack(theMovie, "Background3", &aTransform))
		{
			Vorla::Graphics aPool(*g);
			// Moves the track's corner to (20, 260) of a local space in which the background and
			// the pool keep their fixed places to each other. A track at (120, 300) shifts the
			// origin to (100, 40), and 20 + 100, 260 + 40 is the track again.
			aPool.TranslateF(aTransform.x - 20.0f, aTransform.y - 260.0f);
			aPool.ClipRect(ImageBox(theMovie, "Background3", 20, 260));
			aPool.DrawImage(Vorla::IMAGE_BACKGROUND3, -220, 0);
			aPool.DrawImage(Vorla::IMAGE_POOL, 34, 278);
		}
		DrawThroughTrack(g, theMovie, "Background4", Vorla::IMAGE_BACKGROUND2, 400, 300);
	}
}

// The middle layers between the movie's backgrounds and its front, then particles, fog and brain.
void CreditScreen::DrawMovieLayers(Vorla::Graphics* g, Reanimation* theMovie)
{
	const float t = theMovie->animTime;
	auto f = [this](float n) { return MovieTimeOf(n); };
	ReanimatorTransform aB;
	ReanimatorTransform aB2;
	const bool aBVisible = VisibleTrack(theMovie, "Background", &aB);
	const bool aB2Visible = VisibleTrack(theMovie, "Background2", &aB2);
	bool aPool = false;
	bool aNight = false;
	bool anInterior = false;
	bool aDisco = false;
	bool aFogMachine = false;
	bool aVoveMask = false;
	if (phase == CREDITS_PHASE_MAIN)
	{
		anInterior = f(305) < t && t < f(339);
		// The pool is drawn only in the branch where "Background2" shows, so this flag alone puts
		// nothing on screen.
		aPool = (f(203) < t && t < f(268)) || anInterior;
	}
	else if (phase == CREDITS_PHASE_MAIN2)
	{
		aPool = f(187) < t && t < f(249);
		aNight = true;
		aDisco = (f(123) < t && t < f(189) && aBVisible) || (aPool && (aBVisible || aB2Visible));
		aFogMachine = f(189) < t && t < f(249) && aB2Visible;
	}
	else if (phase == CREDITS_PHASE_MAIN3)
	{
		aDisco = t > f(217) && aBVisible;
		aVoveMask = f(123) < t && t < f(218);
	}
	// Seconds into the part, used as radians by DrawDisco: 350 frames at rate 7 and half way
	// through give 25. Taken from the movie, not a clock, so the lights stop when it does.
	const float aSeconds = float(theMovie->frameCount) * t / theMovie->animRate;
	Vorla::Graphics g2(*g);
	if (!aB2Visible)
	{
		theMovie->DrawRenderGroup(g, 0);
		if (aDisco)
		{
			DrawDisco(g, 600.0f, 450.0f, aSeconds);
			DrawDisco(g, 200.0f, 450.0f, aSeconds);
		}
		theMovie->DrawRenderGroup(g, 2);
	}
	else
	{
		// g2 slides with "Background2" while g stays in screen coordinates for the movie. An image
		// drawn at x -220 on g2 lands exactly on the track's x.
		g2.TranslateF(220.0f + aB2.x, 0.0f);
		if (aPool && app->poolEffect != nullptr)
			app->poolEffect->PoolEffectDraw(&g2, aNight);
		if (anInterior)
			g2.DrawImage(Vorla::IMAGE_BACKGROUND3_GAMEOVER_INTERIOR_OVERLAY, -171, 241);
		theMovie->DrawRenderGroup(g, 0);
		// Keeps group 2 out of the leftmost 48 pixels. g2 was copied before this clip and is not
		// cut by it, and the clip is cleared again before group 3.
		if (anInterior)
			g->ClipRect(48, 0, kTarvScreenWidth, kTarvScreenHeight);
		if (aDisco)
		{
			DrawDisco(g, 600.0f, 450.0f, aSeconds);
			DrawDisco(g, 200.0f, 450.0f, aSeconds);
		}
		if (aFogMachine)
			g2.DrawImage(Vorla::IMAGE_REANIM_CREDITS_FOGMACHINE, 600, 200);
		theMovie->DrawRenderGroup(g, 2);
		if (anInterior)
		{
			g->ClearClipRect();
			g2.DrawImage(Vorla::IMAGE_BACKGROUND3_GAMEOVER_MASK, -172, 234);
		}
		if (aVoveMask)
			g2.DrawImage(Vorla::IMAGE_BACKGROUND5_GAMEOVER_MASK, -220, 81);
	}
	theMovie->DrawRenderGroup(g, 3);
	if (app->effectSystem != nullptr)
		for (TarvParticleSystem& aSystem : app->effectSystem->particleHolder->particleSystems)
			if (!aSystem.dead && !aSystem.isAttachment)
				aSystem.Draw(g);
	// The fog thickens evenly while the machine shows: nothing at frame 189, half at 219, full at
	// 249. Drawn on g2, it slides with the background.
	if (aFogMachine)
		DrawFogEffect(&g2, TarvAnimateCurveFloatTime(f(189), f(249), t, 0.0f, 1.0f, TarvCurves::Linear));
	// A second pass over group 3 puts the words and front tracks above the particles and the fog
	// as well.
	theMovie->DrawRenderGroup(g, 3);
	if (brainVisible)
		g->DrawImageF(Vorla::IMAGE_BRAIN, brainX, brainY);
}

void CreditScreen::DrawOverlay(Vorla::Graphics* g)
{
	if (phase != CREDITS_PHASE_END)
		return;
	// Falls from 255 at step 50 to 0 at step 100, about half at 75. The buttons appear at step 50
	// too, so they come out of the black with the text.
	const int anAlpha = TarvAnimateCurve(50, 100, finalScrollCount, 255, 0, TarvCurves::Linear);
	if (anAlpha <= 0)
		return;
	g->SetColor(Vorla::Color(0, 0, 0, anAlpha));
	g->FillRect(0, 0, kTarvScreenWidth, kTarvScreenHeight);
}

void CreditScreen::DrawFinalCredits(Vorla::Graphics* g)
{
	const int aHeight = MeasureCreditsContent();
	// The text rises 0.3 pixels a step from the bottom edge and starts over once its end has
	// passed the top. At step 1000 it has risen 300, so it begins at y 300. A height of 1400
	// repeats every 2000 pixels.
	const int aScroll = int(float(finalScrollCount) * 0.3f) % (aHeight + 600);
	DrawCreditsContent(g, 600 - aScroll);
}

int CreditScreen::MeasureCreditsContent()
{
	return DrawCreditsContent(nullptr, 0);
}

// NOTE: a null g measures: the walk is the same, nothing is drawn.
int CreditScreen::DrawCreditsContent(Vorla::Graphics* g, int theY)
{
	Vorla::_Font* aBig = Vorla::FONT_HOUSEOFTERROR28;
	Vorla::_Font* aSmall = Vorla::FONT_HOUSEOFTERROR16;
	const int l = LineSpacing(aSmall);
	int y = theY;
	DrawCreditsLine(g, TarvStringTranslate("[CREDITS_GAMENAME]"), 400, y, aBig, DrawStringJustification::Center);
	y += LineSpacing(aBig) + 20;
	for (int i = 3; i <= 11; i++)
	{
		const std::string aRolesKey = Vorla::StrFormat("[CREDITS_ROLES%d]", i);
		if (!TarvStringListExists(aRolesKey))
			continue;
		const std::string aRoles = TarvStringTranslate(aRolesKey);
		// A leading '^' marks a centred heading without names; the mark itself is cut off.
		if (!aRoles.empty() && aRoles[0] == '^')
		{
			DrawCreditsLine(g, aRoles.substr(1), 400, y, aSmall, DrawStringJustification::Center);
			y += l + 10;
			continue;
		}
		const std::string aNamesKey = Vorla::StrFormat("[CREDITS_NAMES%d]", i);
		// Missing names become one empty line, so the roles are still listed.
		const std::string aNames = TarvStringListExists(aNamesKey) ? TarvStringTranslate(aNamesKey) : "";
		const std::vector<std::string> aRoleLines = SplitLines(aRoles);
		const std::vector<std::string> aNameLines = SplitLines(aNames);
		// Runs to the longer column, so one role with three names takes three rows and the next
		// block starts below both. The columns end at 385 and begin at 415, either side of the
		// centre.
		for (size_t k = 0; k < std::max(aRoleLines.size(), aNameLines.size()); k++)
		{
			if (k < aRoleLines.size())
				DrawCreditsLine(g, aRoleLines[k], 385, y, aSmall, DrawStringJustification::Right);
			if (k < aNameLines.size())
				DrawCreditsLine(g, aNameLines[k], 415, y, aSmall, DrawStringJustification::Left);
			y += l;
		}
		y += 10;
	}
	return y;
}

void CreditScreen::DrawFogEffect(Vorla::Graphics* g, float theAlpha)
{
	Reanimation* aMovie = Movie();
	if (aMovie == nullptr || aMovie->animRate == 0.0f)
		return;
	// Hundredths of a second into the part times two pi, so dividing by 500 or 900 below gives
	// waves that repeat every 5 and 9 seconds.
	const double u = double(aMovie->frameCount) * aMovie->animTime / (aMovie->animRate * 0.01) * 2.0 * Vorla::kPi;
	for (int i = 0; i < 14; i++)
		for (int j = 0; j < 7; j++)
		{
			// Scatters the pictures and shades so that the grid does not show: column 2, row 3
			// gives 2 + 3 * 19 = 59, hence cel 3 and shade step 19.
			const int k = i + j * (i + 17);
			const double s1 = std::sin(u / 500.0 + i * 6.0 * Vorla::kPi / 14.0);
			const double s2 = std::sin(j * 6.0 * Vorla::kPi / 7.0 + u / 900.0);
			// Stays between 1 and 25, which keeps red and green within 189 to 253 and blue within
			// 211 to 254. Blue falls more slowly, so darker patches turn bluish.
			const double w = 8.0 * s1 + 4.0 * s2 + 13.0;
			const int r = int(255.0 - 1.5 * (k % 20) - 1.5 * w);
			const int b = int(255.0 - (k % 20) - w);
			g->SetColor(Vorla::Color(r, r, b, int(theAlpha * 255.0f)));
			g->SetColorizeImages(true);
			g->DrawImageCel(Vorla::IMAGE_FOG, 80 * i - 15, 85 * j + 200, k % 8, 0);
			g->SetColorizeImages(false);
		}
}

void DrawDisco(Vorla::Graphics* g, float x, float y, float theAngle)
{
	// The quad goes straight to the destination image, so a translation or clip set on g has no
	// effect on it.
	if (g->mDestImage == nullptr || Vorla::IMAGE_REANIM_CREDITS_DISCOLIGHTS == nullptr)
		return;
	Vorla::TriVertex aCorners[4];
	static constexpr float kU[4] = { 0.0f, 1.0f, 1.0f, 0.0f };
	static constexpr float kV[4] = { 0.0f, 0.0f, 1.0f, 1.0f };
	for (int n = 0; n < 4; n++)
	{
		// The corners sit a quarter turn apart on an ellipse 600 wide and 200 high each way from
		// the centre, so the turning square looks flattened. At angle 0 they are right, below,
		// left and above.
		const double anAngle = double(theAngle) + n * Vorla::kPi / 2.0;
		aCorners[n].x = float(x + 600.0 * std::cos(anAngle));
		aCorners[n].y = float(y + 200.0 * std::sin(anAngle));
		aCorners[n].u = kU[n];
		aCorners[n].v = kV[n];
		aCorners[n].color = 0x80FFFFFF;
	}
	// Both triangles share the edge between corners 1 and 3, which leaves no gap in the quad.
	const Vorla::TriVertex aTriangles[2][3] = { { aCorners[0], aCorners[1], aCorners[3] },
		{ aCorners[3], aCorners[1], aCorners[2] } };
	g->mDestImage->BltTrianglesTex(Vorla::IMAGE_REANIM_CREDITS_DISCOLIGHTS, aTriangles, 2,
		Vorla::TRect<int>(0, 0, kTarvScreenWidth, kTarvScreenHeight), Vorla::Color::White, g->GetDrawMode(), 0.0f, 0.0f, g->GetLinearBlend());
}

void DrawReanimToPreload(Vorla::Graphics* g, ReanimationType theReanimationType)
{
	Reanimation aReanim;
	aReanim.ReanimationInitializeType(0.0f, 0.0f, theReanimationType);
	aReanim.Draw(g);
}
