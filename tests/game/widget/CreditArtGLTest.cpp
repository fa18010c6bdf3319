// The credits on the drawn stand-in set as a player watches them: reached from the credits note
// of the award screen, then frames at several song times of the three parts of the movie. Each
// frame is read back whole: the stage fills the window and the lines of the song stand apart.
// With TARVON_WRITE_ART_REVIEW set, each frame is written as a review picture.
#include "game/widget/CreditScreen.h"

#include "effects/Reanimator.h"
#include "framework/WidgetManager.h"
#include "game/VoveApp.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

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
};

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
		const std::vector<uint32_t> aPixels = ReadScreen(App().mWidgetManager);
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

} // namespace
} // namespace TarvonTest
