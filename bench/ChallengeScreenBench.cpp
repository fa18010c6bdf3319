// Speed of the challenge screen: the game started on the stand-in set it writes into a temporary
// folder (offscreen window, dummy audio), a player who finished the adventure and beat four
// mini-games; a frame is one Update and one Draw of the mini-game page into an 800 x 600 memory
// image, with the lock of the newest mode shaking and the tool tip of a locked mode shown. The
// baseline of the same run draws the same pictures, cels and texts directly, worked out once
// beforehand. The program prints both times and their ratio and exits with 1 above 1.25.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchGameData.h"
#include "bench/RatioBench.h"
#include "effects/TarvCommon.h"
#include "effects/TarvStringFile.h"
#include "framework/ButtonWidget.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/ToolTipWidget.h"

namespace
{

using TarvonBench::BenchApp;
using TarvonBench::DataFolder;
using Vorla::Color;

// Scene.Start sets up the app, the screen and the canvas, runs one real frame, and only then lets
// Prepare copy what that frame left on the screen object into plain values. ScreenFrame drives the
// real widget, while BaselineFrame draws from the copied values, both onto the same canvas. The
// timing lambdas capture nothing and reach the scene through the pointer gScene, so it has to be
// set before the benchmark runs.
constexpr double kMostSlowDown = 1.25;
// Index into challengeButtons of the button the mouse is held over; Start fails if no tool tip
// shows there.
constexpr int kLockedRow = 22;

// One button as the screen draws it, worked out beforehand.
struct ButtonLook
{
	int x;
	int y;
	// When set, DrawLook draws only the blank picture and ignores the fields below.
	bool blank;
	bool disabled;
	int cel;
	// Each pair is a line's vertical offset from the button's top and its text.
	std::vector<std::pair<int, std::string>> lines;
	bool trophy;
};

class Scene
{
public:
	bool Start(const DataFolder& theData)
	{
		if (!TarvonBench::StartGameOnData(mApp, theData))
			return false;
		PlayerInfo* aPlayer = mApp.profileMgr->AddProfile("Bench");
		aPlayer->finishedAdventure = 1;
		// Records are indexed by mode minus one, so modes 16 to 19 fill entries 15 to 18.
		for (int aMode = 16; aMode <= 19; aMode++)
			aPlayer->challengeRecords[aMode - 1] = 1;
		aPlayer->hasNewMinigame = 1;
		mApp.playerInfo = aPlayer;
		mApp.gameScene = APP_SCENE_CHALLENGE_SCREEN;
		mScreen = std::make_unique<ChallengeScreen>(&mApp, CHALLENGE_PAGE_MINIGAME);
		mScreen->Resize(0, 0, 800, 600);
		const Vorla::ButtonWidget* aLocked = mScreen->challengeButtons[kLockedRow];
		Vorla::WidgetManager* aManager = mApp.mWidgetManager;
		aManager->mMouseIn = true;
		aManager->mLastMouseX = aLocked->mX + 50;
		aManager->mLastMouseY = aLocked->mY + 60;
		mApp.mHasFocus = true;
		mCanvas.Create(800, 600);
		mGraphics = std::make_unique<Vorla::Graphics>(&mCanvas);
		// The tool tip and the lock's state are checked after a full frame, and Prepare copies
		// them, so this has to come first.
		ScreenFrame();
		if (!mScreen->toolTip->visible || mScreen->unlockState != UNLOCK_STATE_SHAKING)
			return false;
		Prepare();
		return true;
	}

	~Scene()
	{
		// The graphics object points at the canvas and the screen at the app, so both go before
		// Shutdown.
		mGraphics.reset();
		mScreen.reset();
		mApp.playerInfo = nullptr;
		mApp.Shutdown();
	}

	void ScreenFrame()
	{
		// The lock keeps shaking: every frame of the run is a shaking one.
		if (mScreen->unlockCountdown < 2)
			mScreen->unlockCountdown = 100;
		mScreen->Update();
		// Drawing through a copy keeps colour and blend changes out of mGraphics, so the next
		// frame starts from the same state.
		Vorla::Graphics g(*mGraphics);
		mScreen->Draw(&g);
	}

	void BaselineFrame()
	{
		Vorla::Graphics g(*mGraphics);
		// New offsets from -2 to 2 each frame; DrawLook applies them only to the button being
		// unlocked.
		mShakeX = RandRangeFloat(-2.0f, 2.0f);
		mShakeY = RandRangeFloat(-2.0f, 2.0f);
		g.SetLinearBlend(true);
		g.DrawImage(Vorla::IMAGE_CHALLENGE_BACKGROUND, 0, 0);
		TarvDrawString(&g, mTitle, 400, 58, Vorla::FONT_HOUSEOFTERROR28, Color(220, 220, 220, 255),
			DrawStringJustification::Center);
		TarvDrawString(&g, mCounter, 739, 73, Vorla::FONT_DWARVENTARVCRAFT15, Color(255, 240, 0, 255),
			DrawStringJustification::Center);
		TarvDrawImageScaledF(&g, Vorla::IMAGE_TROPHY, 718.0f, 26.0f, 0.5f, 0.5f);
		for (size_t i = 0; i < mButtons.size(); i++)
			DrawLook(&g, mButtons[i], int(i) == mUnlockAt);
		mToolTip.Draw(&g);
	}

private:
	void Prepare()
	{
		mTitle = TarvStringTranslate("[PICK_CHALLENGE]");
		mCounter = std::to_string(mApp.GetNumTrophies(CHALLENGE_PAGE_MINIGAME)) + "/20";
		for (int i = 0; i < NUM_CHALLENGE_MODES; i++)
		{
			const Vorla::ButtonWidget* aButton = mScreen->challengeButtons[i];
			if (!aButton->mVisible)
				continue;
			// Hidden buttons are skipped, so positions in mButtons differ from challenge indices.
			// The size before the push is the position this button is about to take.
			if (i == mScreen->unlockChallengeIndex)
				mUnlockAt = int(mButtons.size());
			ButtonLook aLook { aButton->mX, aButton->mY, mScreen->AccomplishmentsNeeded(i) > 1, aButton->mDisabled,
				gChallengeDefs[i].challengeIconIndex, {}, mApp.HasBeatenChallenge(gChallengeDefs[i].challengeMode) };
			const std::string aName = aButton->mDisabled || i == mScreen->unlockChallengeIndex
				? std::string(1, '?')
				: TarvStringTranslate(gChallengeDefs[i].challengeName);
			// The search for a break starts just before the middle: index 5 for 13 characters, 9
			// for 20. For "?" the unsigned 0 - 1 wraps to a huge position, and find then returns
			// npos.
			const size_t aSpace = aName.find(' ', aName.size() / 2 - 1);
			// Up to 12 characters stay on one line at 96. Longer names split at the found space,
			// which is dropped, or stay whole at 88 without one.
			if (aName.size() < 13 || aSpace == std::string::npos)
				aLook.lines.push_back({ aName.size() < 13 ? 96 : 88, aName });
			else
			{
				aLook.lines.push_back({ 88, aName.substr(0, aSpace) });
				aLook.lines.push_back({ 102, aName.substr(aSpace + 1) });
			}
			mButtons.push_back(aLook);
		}
		// Copied by value, so the baseline draws the tip as the first frame left it, with no
		// update.
		mToolTip = *mScreen->toolTip;
	}

	void DrawLook(Vorla::Graphics* g, const ButtonLook& theLook, bool isUnlocking)
	{
		if (theLook.blank)
		{
			g->DrawImage(Vorla::IMAGE_CHALLENGE_BLANK, theLook.x, theLook.y);
			return;
		}
		if (theLook.disabled || isUnlocking)
		{
			g->SetColor(Color(92, 92, 92, 255));
			g->SetColorizeImages(true);
		}
		g->DrawImageCel(Vorla::IMAGE_CHALLENGE_THUMBNAILS, theLook.x + 13, theLook.y + 4, theLook.cel);
		// Switched off here so that the grey tint darkens only the thumbnail, not the highlight.
		g->SetColorizeImages(false);
		g->DrawImage(Vorla::IMAGE_CHALLENGE_WINDOW_HIGHLIGHT, theLook.x - 6, theLook.y - 2);
		for (const auto& [anOffset, aLine] : theLook.lines)
			TarvDrawString(g, aLine, theLook.x + 52, theLook.y + anOffset, Vorla::FONT_ZARUDOZEVI12,
				Color(42, 42, 90, 255), DrawStringJustification::Center);
		// Unlocking is tested first, so that button gets the shaking lock even if it is also
		// disabled; a trophy appears only without a lock.
		if (isUnlocking)
			TarvDrawImageScaledF(g, Vorla::IMAGE_LOCK, float(theLook.x + 24) + mShakeX, float(theLook.y + 9) + mShakeY,
				0.7f, 0.7f);
		else if (theLook.disabled)
			TarvDrawImageScaledF(g, Vorla::IMAGE_LOCK, float(theLook.x + 24), float(theLook.y + 9), 0.7f, 0.7f);
		else if (theLook.trophy)
			g->DrawImage(Vorla::IMAGE_MINIGAME_TROPHY, theLook.x - 6, theLook.y - 2);
	}

	// Declared first, so it is destroyed after all the other members.
	BenchApp mApp;
	std::unique_ptr<ChallengeScreen> mScreen;
	Vorla::MemoryImage mCanvas;
	std::unique_ptr<Vorla::Graphics> mGraphics;
	std::string mTitle;
	std::string mCounter;
	std::vector<ButtonLook> mButtons;
	// Stays -1, which matches no button, unless Prepare meets the unlocking one among the visible
	// buttons.
	int mUnlockAt = -1;
	float mShakeX = 0.0f;
	float mShakeY = 0.0f;
	ToolTipWidget mToolTip;
};

Scene* gScene = nullptr;
double gRatio = 0;

void BM_ChallengeScreenAgainstBaseline(benchmark::State& theState)
{
	gRatio = TarvonBench::TimeAgainstBaseline(
		theState, "screen_frame_ms", "baseline_frame_ms", [] { gScene->ScreenFrame(); },
		[] { gScene->BaselineFrame(); });
}

} // namespace

int main(int argc, char** argv)
{
	return TarvonBench::RunSceneRatioProgram(argc, argv, "challengescreen", "the challenge screen", gScene,
		"challenge_screen_against_baseline", BM_ChallengeScreenAgainstBaseline, gRatio,
		"challenge screen frame / baseline frame", kMostSlowDown);
}
