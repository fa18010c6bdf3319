// The credits on the drawn stand-in set as a player watches them: reached from the credits note
// of the award screen, then frames at several song times of the three parts of the movie. Each
// frame is read back whole: the stage fills the window and the lines of the song stand apart.
// Played from the start as the main loop presents it: the first part cuts from its night stage to
// the pool lawn within its first forty seconds, the last part's strobes leave the singers and the
// stage in sight, and the final credits scroll under the main-menu button, which lies over them
// where the screen places it. With TARVON_WRITE_ART_REVIEW set, each frame is written as a review
// picture.
#include "game/widget/CreditScreen.h"

#include "effects/Reanimator.h"
#include "framework/TRect.h"
#include "framework/WidgetManager.h"
#include "game/VoveApp.h"
#include "game/widget/GameButton.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

class CreditArtGLTest : public WholeGameTest
{
protected:
	CreditArtGLTest() { UseStandInArtSet(mResDir); }
	CreditScreen& Screen() { return *App().creditScreen; }

	// OpenCredits, then steps until the movie has started and drawn three frames.
	testing::AssertionResult OpenCreditsMovie()
	{
		if (auto r = OpenCredits(); !r)
			return r;
		return StepUntil([&] { return Screen().preloaded && Screen().drawCount >= 3; }, 400, "the credits movie");
	}

	// The credits played from the menu on to theMs of the song, the frames between unrasterized,
	// then the next frame the loop presents in *theScreen.
	testing::AssertionResult PresentedAtSongTime(int theMs, std::vector<uint32_t>* theScreen)
	{
		{
			UnrasterizedFrames aFramesUnseen;
			if (auto r = StepUntil([&] { return Screen().movieTimer.GetDuration() >= theMs; }, 20000,
					"the song at " + std::to_string(theMs) + " ms");
				!r)
				return r;
		}
		return PresentedScreen(1, theScreen);
	}

	testing::AssertionResult PlayCreditsFromTheMenu()
	{
		if (auto r = StartGame(); !r)
			return r;
		if (auto r = FinishedPlayerAtMenu("Credits", 1); !r)
			return r;
		PushWindowFocus();
		return OpenCreditsMovie();
	}
};

// How many pixels of the rectangle pass theTest.
int CountPixels(const std::vector<uint32_t>& theScreen, const Vorla::TRect<int>& theRect,
	const std::function<bool(int, int, int)>& theTest)
{
	int aCount = 0;
	for (int y = theRect.mY; y < theRect.mY + theRect.mHeight; y++)
		for (int x = theRect.mX; x < theRect.mX + theRect.mWidth; x++)
		{
			const uint32_t aPixel = theScreen[size_t(y) * 800 + size_t(x)];
			aCount += theTest(int(aPixel >> 16 & 0xFF), int(aPixel >> 8 & 0xFF), int(aPixel & 0xFF)) ? 1 : 0;
		}
	return aCount;
}

bool IsGrass(int r, int g, int b)
{
	return g > r + 40 && g > b + 40;
}

// The sunflower's yellow petals and the song's yellow words.
bool IsYellow(int r, int g, int b)
{
	return r > 180 && g > 140 && b < 110;
}

// How many pixels of the rectangle stand out from its middle colour: a figure's shapes, which a
// wash over it flattens.
int StandingOutPixels(const std::vector<uint32_t>& theScreen, const Vorla::TRect<int>& theRect)
{
	std::vector<int> aChannels[3];
	for (int y = theRect.mY; y < theRect.mY + theRect.mHeight; y++)
		for (int x = theRect.mX; x < theRect.mX + theRect.mWidth; x++)
			for (int c = 0; c < 3; c++)
				aChannels[c].push_back(int(theScreen[size_t(y) * 800 + size_t(x)] >> (16 - 8 * c) & 0xFF));
	int aMiddle[3];
	for (int c = 0; c < 3; c++)
	{
		std::vector<int> aSorted = aChannels[c];
		std::nth_element(aSorted.begin(), aSorted.begin() + aSorted.size() / 2, aSorted.end());
		aMiddle[c] = aSorted[aSorted.size() / 2];
	}
	int aCount = 0;
	for (size_t i = 0; i < aChannels[0].size(); i++)
		aCount += std::abs(aChannels[0][i] - aMiddle[0]) + std::abs(aChannels[1][i] - aMiddle[1]) +
					std::abs(aChannels[2][i] - aMiddle[2]) >
				90
			? 1
			: 0;
	return aCount;
}

bool IsNearWhite(int r, int g, int b)
{
	return r > 225 && g > 225 && b > 225;
}

TEST_F(CreditArtGLTest, TheStageFillsTheWindowAndTheSongsLinesStandApart)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(FinishedPlayerAtMenu("Credits", 1));
	PushWindowFocus();
	ASSERT_TRUE(OpenCreditsMovie());

	struct Moment
	{
		const char* mName;
		CreditsPhase mPhase;
		float mFrame;
	};
	// The first part on its night stage; the second's opening verse through its lawn windows, then
	// its night with the disco lights; the third's stage after its opening.
	const Moment kMoments[] = {
		{ "credits-main-150", CREDITS_PHASE_MAIN, 150 },
		{ "credits-main2-60", CREDITS_PHASE_MAIN2, 60 },
		{ "credits-main2-200", CREDITS_PHASE_MAIN2, 200 },
		{ "credits-main3-230", CREDITS_PHASE_MAIN3, 230 },
	};
	for (const Moment& aMoment : kMoments)
	{
		SCOPED_TRACE(aMoment.mName);
		Screen().JumpToFrame(aMoment.mPhase, aMoment.mFrame);
		ASSERT_TRUE(RunUpdates(5));
		WriteReviewPicture(App().mWidgetManager, aMoment.mName);
		// The stage fills the window: no whole-screen fill of the movie's covers it.
		const std::vector<uint32_t> aPixels = ReadPresentedScreen(App().mWidgetManager);
		size_t aWhite = 0;
		for (uint32_t aPixel : aPixels)
			aWhite += (aPixel & 0xF0F0F0u) == 0xF0F0F0u ? 1 : 0;
		EXPECT_LT(aWhite, aPixels.size() / 10) << "near-white pixels";
		// The song's two lines lie apart, on the screen, wider than a letter is high.
		Reanimation* aMovie = Screen().Movie();
		ASSERT_NE(aMovie, nullptr);
		ReanimatorTransform aLine[2];
		const char* kLines[2] = { "Words", "Words2" };
		for (int i = 0; i < 2; i++)
		{
			aMovie->GetCurrentTransform(aMovie->FindTrackIndex(kLines[i]), &aLine[i]);
			EXPECT_NE(aLine[i].f, -1.0f) << kLines[i];
			EXPECT_TRUE(aLine[i].x >= 0 && aLine[i].x < 800 && aLine[i].y >= 0 && aLine[i].y < 600) << kLines[i];
		}
		EXPECT_GE(aLine[1].y - aLine[0].y, 60.0f);
	}
}


TEST_F(CreditArtGLTest, TheFirstPartCutsFromItsNightStageToThePoolLawnWithinItsFirstFortySeconds)
{
	ASSERT_TRUE(PlayCreditsFromTheMenu());
	const Vorla::TRect<int> kWhole(0, 0, 800, 600);
	const Vorla::TRect<int> kWords(200, 420, 400, 160);
	std::vector<uint32_t> anOpening;
	ASSERT_TRUE(PresentedAtSongTime(5000, &anOpening));
	WriteReviewPicture(anOpening, "credits-presented-05s");
	// Before the first sung line: the night stage and its singers, no words yet.
	EXPECT_EQ(CountPixels(anOpening, kWords, IsYellow), 0) << "words before the song's first line";
	EXPECT_LT(CountPixels(anOpening, kWhole, IsGrass), 800 * 600 / 50);
	std::vector<uint32_t> aSung;
	ASSERT_TRUE(PresentedAtSongTime(25000, &aSung));
	WriteReviewPicture(aSung, "credits-presented-25s");
	EXPECT_GT(CountPixels(aSung, kWords, IsYellow), 400) << "the first line's words";
	std::vector<uint32_t> aLawn;
	ASSERT_TRUE(PresentedAtSongTime(35000, &aLawn));
	WriteReviewPicture(aLawn, "credits-presented-35s");
	// The pool lawn fills the window, the singers on it.
	EXPECT_GT(CountPixels(aLawn, kWhole, IsGrass), 800 * 600 / 4) << "the lawn's grass";
	EXPECT_GT(DifferingPixels(anOpening, aLawn), 800 * 600 / 2);
	EXPECT_GT(CountPixels(aLawn, Vorla::TRect<int>(340, 240, 90, 100), IsYellow), 100) << "the sunflower";
}

TEST_F(CreditArtGLTest, TheLastPartsStrobesLeaveTheSingersAndTheStageInSight)
{
	ASSERT_TRUE(PlayCreditsFromTheMenu());
	Screen().JumpToFrame(CREDITS_PHASE_MAIN3, 200);
	// The stage holds the singers in the middle and its boards across the window.
	const Vorla::TRect<int> kSingers(340, 230, 260, 110);
	const Vorla::TRect<int> kStage(0, 240, 800, 120);
	std::vector<uint32_t> aBefore;
	ASSERT_TRUE(PresentedAtSongTime(CREDITS_MAIN3_START_MS + 29000, &aBefore));
	const int aShapes = StandingOutPixels(aBefore, kSingers);
	ASSERT_GT(aShapes, 1000);
	// The strobes of song frames 219 to 247 of the part, each frame the loop presents.
	int aFewestShapes = aShapes;
	int aMostWhite = 0;
	ASSERT_TRUE(PresentedAtSongTime(CREDITS_MAIN3_START_MS + 31200, &aBefore));
	while (Screen().movieTimer.GetDuration() < CREDITS_MAIN3_START_MS + 35600)
	{
		std::vector<uint32_t> aFrame;
		ASSERT_TRUE(PresentedScreen(1, &aFrame));
		const int aFrameShapes = StandingOutPixels(aFrame, kSingers);
		const int aWhite = CountPixels(aFrame, kStage, IsNearWhite);
		if (aFrameShapes < aFewestShapes || aWhite > aMostWhite)
			WriteReviewPicture(aFrame, "credits-strobe-" + std::to_string(int(Screen().movieTimer.GetDuration())));
		aFewestShapes = std::min(aFewestShapes, aFrameShapes);
		aMostWhite = std::max(aMostWhite, aWhite);
	}
	EXPECT_GT(aFewestShapes, aShapes / 3) << "the singers through the strobes";
	EXPECT_LT(aMostWhite, kStage.mWidth * kStage.mHeight / 10) << "the stage washed out";
}

TEST_F(CreditArtGLTest, TheFinalCreditsScrollUnderTheMainMenuButtonWhereTheScreenPlacesIt)
{
	ASSERT_TRUE(PlayCreditsFromTheMenu());
	Screen().JumpToFrame(CREDITS_PHASE_END, 0);
	// Past the fade from black, the roll's first block of roles and names at the stone's rows.
	ASSERT_TRUE(UpdateUntil([&] { return Screen().finalScrollCount >= 310; }, 400, "the final credits"));
	std::vector<uint32_t> aRoll;
	ASSERT_TRUE(PresentedScreen(1, &aRoll));
	WriteReviewPicture(aRoll, "credits-roll-under-the-button");
	Vorla::ButtonWidget* aMainMenu = Screen().mainMenuButton;
	ASSERT_TRUE(aMainMenu->mVisible);
	EXPECT_EQ(Vorla::TRect<int>(aMainMenu->mX, aMainMenu->mY, aMainMenu->mWidth, aMainMenu->mHeight),
		Vorla::TRect<int>(298, 554, 209, 46));
	// The roll's white lines reach the stone's rows (12 to 34 of the button's 46) beside it, and
	// none shows through the stone.
	EXPECT_GT(CountPixels(aRoll, Vorla::TRect<int>(150, 566, 148, 22), IsNearWhite) +
			CountPixels(aRoll, Vorla::TRect<int>(507, 566, 150, 22), IsNearWhite),
		20)
		<< "the roll beside the button";
	EXPECT_EQ(CountPixels(aRoll, Vorla::TRect<int>(310, 568, 185, 18), IsNearWhite), 0) << "the roll over the stone";
}

} // namespace
} // namespace TarvonTest
