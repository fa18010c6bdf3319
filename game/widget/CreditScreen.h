// The credits: a music video of three long reanimations played one after the other in step with
// the credits song, a sunflower singing the lyrics with a brain bouncing over the words, timed
// effects, and at the end the scrolling list of credits. Split by concern: the screen (building,
// buttons, pause box, keys, drawing) in CreditScreen.cpp, the movie on the song clock in
// CreditScreenMovie.cpp, and the lyrics' timing table in CreditsTiming.cpp.
#pragma once
#include "framework/ButtonListener.h"
#include "framework/PerfTimer.h"
#include "framework/Widget.h"
#include "effects/ReanimationTypeList.h"

#include <cstdint>

class NewVoveButton;
class Reanimation;
class VoveApp;
class VoveStoneButton;

enum CreditsPhase : int32_t
{
	CREDITS_PHASE_MAIN = 0,
	CREDITS_PHASE_MAIN2 = 1,
	CREDITS_PHASE_MAIN3 = 2,
	CREDITS_PHASE_END = 3,
};

// One sung syllable of the lyrics.
struct CreditsTiming
{
	// Song frame (7 per second) at which the syllable starts.
	float frame;
	// Sunflower mouth shape 0 to 3; 4 a closed mouth.
	int32_t mouth;
	// Where the syllable is on screen; the brain lands at brainX - 15.
	int32_t brainX;
	// From the previous record: 0 fly in from the left, 1 drop in, 2 hop, 3 lift off, 4 fly out to
	// the right, 5 no brain.
	int32_t brainMove;
};

constexpr int NUM_CREDITS_TIMINGS = 268;
extern const CreditsTiming gCreditsTiming[NUM_CREDITS_TIMINGS];

// Song positions and song times of the phases.
constexpr int CREDITS_MAIN2_START_MS = 57142;
constexpr int CREDITS_MAIN3_START_MS = 112000;
constexpr int CREDITS_END_START_MS = 159142;
constexpr int CREDITS_END_SONG_POSITION = 14046238;
// Song position units per song frame, and how far before the wanted point a jump starts.
constexpr int CREDITS_POSITION_PER_FRAME = 12142;
constexpr int CREDITS_POSITION_LEAD = 900;

class CreditScreen;

// A whole-screen layer above the credits' buttons, through which the final credits fade in.
class CreditsOverlay : public Vorla::Widget
{
public:
	CreditScreen* parent;

	explicit CreditsOverlay(CreditScreen* theParent);
	void Draw(Vorla::Graphics* g) override;
};

class CreditScreen : public Vorla::Widget, public Vorla::ButtonListener
{
public:
	VoveApp* app = nullptr;
	CreditsPhase phase = CREDITS_PHASE_MAIN;
	int32_t finalScrollCount = 0;
	uint32_t movieReanimId = 0;
	uint32_t fogParticleId = 0;
	int32_t blinkCountdown = 700;
	VoveStoneButton* mainMenuButton = nullptr;
	NewVoveButton* replayButton = nullptr;
	CreditsOverlay* overlay = nullptr;
	bool brainVisible = false;
	float brainX = 0.0f;
	float brainY = 0.0f;
	int32_t updateCount = 0;
	int32_t drawCount = 0;
	Vorla::PerfTimer movieTimer;
	bool frameLocked = false;
	bool paused = false;
	double savedMusicVolume = 0.0;
	bool preloaded = false;

	// ---- The screen: life, input and drawing (CreditScreen.cpp) ----
	explicit CreditScreen(VoveApp* theApp);
	~CreditScreen() override;
	CreditScreen(const CreditScreen&) = delete;
	CreditScreen& operator=(const CreditScreen&) = delete;

	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void Update() override;
	void Draw(Vorla::Graphics* g) override;
	using Vorla::Widget::DrawOverlay;
	void DrawOverlay(Vorla::Graphics* g) override;
	void KeyDown(Vorla::KeyCode theKey) override;
	using Vorla::Widget::MouseUp;
	void MouseUp(int x, int y, int theClickCount) override;

	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;
	void ButtonDownTick(int) override {}
	void ButtonMouseEnter(int) override {}
	void ButtonMouseLeave(int) override {}
	void ButtonMouseMove(int, int, int) override {}

	void PauseCredits();
	void DrawFinalCredits(Vorla::Graphics* g);
	// Draws the credits text from y down; returns the y after its last line.
	int DrawCreditsContent(Vorla::Graphics* g, int theY);
	// The height of the credits text: the same walk from 0 without drawing.
	int MeasureCreditsContent();
	void DrawFogEffect(Vorla::Graphics* g, float theAlpha);

	// ---- The movie (CreditScreenMovie.cpp) ----
	// The typed cheat words of the credits.
	void KeyChar(char theChar) override;
	void UpdateMovie();
	Reanimation* PlayReanim(int thePart);
	void GetTiming(const CreditsTiming** thePrevious, const CreditsTiming** theNext, float* theFraction);
	void JumpToFrame(CreditsPhase thePhase, float theFrame);
	void PreLoadCredits();
	void TurnOffTongues(Reanimation* theReanim, int theIndexInParent);
	void UpdateBlink();
	// The movie reanimation while it lives, else null.
	Reanimation* Movie();
	// Movie time of song frame theFrame of the current part.
	float MovieTimeOf(float theFrame);
	// The song frame the movie shows, in the numbering of the timing table.
	float SongFrame();

private:
	// ---- Pieces of the movie (CreditScreenMovie.cpp) ----
	bool InDemo();
	void StartMovie();
	// Steps the movie to the song clock (the clock sync).
	void SyncMovie();
	void StartOrStepMovie();
	void UpdateEvents(Reanimation* theMovie);
	void UpdateLyrics(Reanimation* theMovie);
	void UpdateMain2Events(Reanimation* theMovie);
	void UpdateFog(Reanimation* theMovie);
	void UpdateSingAlong(Reanimation* theMovie);
	void UpdateBrain(const CreditsTiming* p, const CreditsTiming* q, float t);
	void UpdateMouth(Reanimation* theMovie, const CreditsTiming* p, const CreditsTiming* q);

	// ---- Pieces of the drawing (CreditScreen.cpp) ----
	void DrawPreloadFrame(Vorla::Graphics* g);
	void DrawPhaseLayers(Vorla::Graphics* g, Reanimation* theMovie);
	void DrawMovieLayers(Vorla::Graphics* g, Reanimation* theMovie);
};

// Draws one quad of the disco lights turned by theAngle around (x, y), in screen coordinates.
void DrawDisco(Vorla::Graphics* g, float x, float y, float theAngle);
// Draws one frame of a temporary reanimation of the type at (0, 0), so its textures exist.
void DrawReanimToPreload(Vorla::Graphics* g, ReanimationType theReanimationType);
