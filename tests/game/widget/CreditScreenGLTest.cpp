// The credits as a player reaches and watches them: the real VoveApp on the stand-in set with its
// offscreen GL window, the manual clock and real platform events. A returning player who has
// finished the adventure opens the credits from the options, pauses and resumes them, lets the
// clock stall through the three parts to the final credits and leaves for the main menu. Few
// frames are drawn: the parts are reached by clock stalls, not played through.
#include "game/widget/CreditScreen.h"

#include "framework/Dialog.h"
#include "framework/SDLMusicInterface.h"
#include "framework/WidgetManager.h"
#include "game/Music.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/VoveDialog.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/GLRendererTestKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace TarvonTest
{
namespace
{

constexpr double kQuietVolume = 0.05;
constexpr int kPauseDialog = VOVE_DIALOG_MESSAGE;

class CreditScreenGLTest : public WholeGameTest
{
protected:
	CreditScreen& Screen() { return *mApp->creditScreen; }

	// Texels of the whole-texture uploads the recorder saw.
	static int64_t UploadedTexels(const GLCallRecorder& theRecorder)
	{
		int64_t aTexels = 0;
		for (const GLCallRecorder::TexUpload& anUpload : theRecorder.mTexUploads)
			aTexels += int64_t(anUpload.mWidth) * anUpload.mHeight;
		return aTexels;
	}

	testing::AssertionResult StepToDraw(int theDrawCount)
	{
		return StepUntil([&] { return mApp->creditScreen != nullptr && Screen().drawCount >= theDrawCount; }, 200,
			"draw " + std::to_string(theDrawCount) + " of the credits");
	}

	// A stall of 11 s on the clock, then steps until the credits reach thePhase.
	testing::AssertionResult StallTo(CreditsPhase thePhase)
	{
		mClock.Advance(11000);
		return StepUntil([&] { return Screen().phase == thePhase; }, 20, "phase " + std::to_string(thePhase));
	}
};

TEST_F(CreditScreenGLTest, AFinishedPlayerWatchesTheCreditsFromTheOptionsToTheMainMenu)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(ReturningPlayer("Ann",
		[](PlayerInfo& p)
		{
			p.level = 1;
			p.finishedAdventure = 1;
		}));
	ASSERT_TRUE(ReachMainMenu());
	ASSERT_TRUE(StepUntil([&] { return ShowsAPoint(mApp->gameSelector->optionsButton); }, 3000,
		"the menu's options button"));
	mApp->SetMusicVolume(kQuietVolume);
	PushWindowFocus();
	ASSERT_TRUE(OpenCredits());

	// The first frame is black; the song starts with the movie, on the update after it.
	ASSERT_TRUE(StepToDraw(1));
	for (auto [x, y] : {std::pair{400, 300}, std::pair{100, 100}, std::pair{700, 500}})
		EXPECT_EQ(ScreenPixel(x, y), 0xFF000000u) << x << ", " << y;
	GLCallRecorder aRecorder;
	ASSERT_TRUE(StepToDraw(2));
	ASSERT_NE(mApp->music, nullptr);
	EXPECT_EQ(mApp->music->mainFile, MUSIC_FILE_CREDITS);
	EXPECT_TRUE(mApp->mMusicInterface->IsPlaying(MUSIC_FILE_CREDITS));
	EXPECT_DOUBLE_EQ(mApp->GetMusicVolume(), 0.85) << "a quiet song is raised for the credits";
	EXPECT_GE(UploadedTexels(aRecorder), 5 * 1400 * 600) << "draw 2 uploads the five backgrounds";
	for (int aDraw = 3; aDraw <= 5; aDraw++)
	{
		SCOPED_TRACE(aDraw);
		aRecorder.Clear();
		ASSERT_TRUE(StepToDraw(aDraw));
		EXPECT_EQ(Screen().phase, CREDITS_PHASE_MAIN);
		EXPECT_LT(UploadedTexels(aRecorder), 1400 * 600);
	}

	// Escape pauses; the box's first button, 2 s later, goes on from where the song stopped.
	// The box waits in its own loop and is answered from inside it: the clock moves 10 ms an
	// update, the song time first seen is noted, and from 2 s on the box's first button is
	// clicked (again each 0.5 s); a box without one, or one still open 4 s on, closes unanswered.
	int anUpdates = 0;
	int aClicks = 0;
	int aPausedMs = -1;
	bool isClicked = false;
	UpdateScript anAnswerer([&] {
		Vorla::Dialog* aDialog = mApp->GetDialog(kPauseDialog);
		if (aDialog == nullptr)
			return;
		if (anUpdates == 0 && mApp->creditScreen != nullptr)
			aPausedMs = int(mApp->creditScreen->movieTimer.GetDuration());
		mClock.Advance(10);
		auto* aBox = dynamic_cast<VoveDialog*>(aDialog);
		if (++anUpdates > 400 || aBox == nullptr || aBox->firstButton == nullptr)
		{
			// Never left waiting: the box closes unanswered and the test fails on what it saw.
			mApp->KillDialog(kPauseDialog);
			isClicked = true;
			return;
		}
		// A click every 0.5 s from 2 s on, should one fall before the button takes clicks.
		if (anUpdates < 200 || anUpdates % 50 != 0)
			return;
		const Vorla::TPoint<int> aPos = aBox->firstButton->GetAbsPos();
		const int x = aPos.mX + aBox->firstButton->mWidth / 2;
		const int y = aPos.mY + aBox->firstButton->mHeight / 2;
		PushMouseMotionEvent(mApp->mWindow, x, y);
		PushMouseButtonEvent(mApp->mWindow, SDL_MOUSEBUTTONDOWN, x, y);
		PushMouseButtonEvent(mApp->mWindow, SDL_MOUSEBUTTONUP, x, y);
		isClicked = true;
		aClicks++;
	});
	mApp->mWidgetManager->AddWidget(&anAnswerer);
	PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
	ASSERT_TRUE(StepUntil([&] { return isClicked && !Screen().paused; }, 50, "the resumed credits"));
	mApp->mWidgetManager->RemoveWidget(&anAnswerer);
	EXPECT_GE(anUpdates, 200);
	EXPECT_EQ(aClicks, 1) << "the first click on the first button resumed the credits";
	EXPECT_EQ(mApp->GetDialog(kPauseDialog), nullptr);
	EXPECT_NEAR(int(Screen().movieTimer.GetDuration()), aPausedMs, 20);

	ASSERT_TRUE(StallTo(CREDITS_PHASE_MAIN2));
	auto* anInterface = dynamic_cast<Vorla::SDLMusicInterface*>(mApp->mMusicInterface);
	ASSERT_NE(anInterface, nullptr);
	EXPECT_GE(anInterface->GetMusicOrder(MUSIC_FILE_CREDITS), 5025470);
	ASSERT_TRUE(StallTo(CREDITS_PHASE_MAIN3));
	ASSERT_TRUE(StallTo(CREDITS_PHASE_END));

	auto aReplayFill = [&]
	{
		const Vorla::Widget* aButton = Screen().replayButton;
		return FillPixels(aButton->mX, aButton->mY, aButton->mWidth, aButton->mHeight, "IMAGE_CREDITS_PLAYBUTTON");
	};
	ASSERT_TRUE(StepUntil([&] { return Screen().finalScrollCount >= 50; }, 200, "50 final steps"));
	EXPECT_TRUE(Screen().replayButton->mVisible);
	EXPECT_TRUE(Screen().mainMenuButton->mVisible);
	EXPECT_TRUE(ShowPresentedScreen());
	EXPECT_EQ(ScreenPixel(400, 300), 0xFF000000u);
	EXPECT_EQ(aReplayFill(), 0) << "the overlay still covers the replay button";

	ASSERT_TRUE(StepUntil([&] { return Screen().finalScrollCount >= 100; }, 200, "100 final steps"));
	EXPECT_TRUE(ShowPresentedScreen());
	EXPECT_GT(aReplayFill(), 0);
	// The game-name line, 30 pixels up from the bottom, over the movie's empty last frame.
	int aWhite = 0;
	for (int y = 540; y < 554; y++)
		for (int x = 300; x < 500; x++)
			aWhite += ScreenPixel(x, y) == 0xFFFFFFFFu ? 1 : 0;
	EXPECT_GT(aWhite, 0) << "glyphs of the game-name line near (400, 570)";
	EXPECT_EQ(ScreenPixel(400, 300), 0xFF000000u) << "nothing of the movie above the credits";

	ClickMiddleOf(Screen().mainMenuButton);
	ASSERT_TRUE(StepUntil([&] { return mApp->creditScreen == nullptr && mApp->gameScene == APP_SCENE_GAME_SELECTOR; },
		200, "the main menu"));
	// The screen itself goes at the end of the step that killed it.
	ASSERT_TRUE(RunUpdates(1));
	EXPECT_DOUBLE_EQ(mApp->GetMusicVolume(), kQuietVolume);
}

} // namespace
} // namespace TarvonTest
