// What the idle main menu's frames cover, by the frame meter: the menu of a player who has
// finished the adventure (so the trophy sparkles) after five seconds and after a minute. Effects
// that never end, or pictures that pile up, would make the later frame cover more.
#include "framework/GLFrameMeter.h"
#include "framework/GLInterface.h"
#include "framework/WidgetManager.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameSelector.h"
#include "tests/game/WholeGameTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

class MainMenuFrameCostGLTest : public WholeGameTest
{
protected:
	~MainMenuFrameCostGLTest() override
	{
		Vorla::gFrameMeter.mOn = false;
		Vorla::gFrameMeter.Reset();
	}

	// Game updates alone, each 10 ms on, until theSeconds of the menu have passed since it opened.
	void UpdateMenuUntil(uint32_t theSeconds)
	{
		while (mApp->mUpdateCount < mMenuOpenedAt + theSeconds * 100)
		{
			mClock.Advance(10);
			mApp->ProcessSafeDeleteList();
			mApp->UpdateFrames();
			mApp->ProcessSafeDeleteList();
		}
	}

	// The pixels one whole frame of the screen covers, drawn and presented.
	// NOTE: a whole redraw on purpose: it measures what every widget's drawing costs, not what the
	// loop's incremental frame shows.
	double CoveredPixels()
	{
		Vorla::gFrameMeter.mOn = true;
		Redraw();
		mApp->mGLInterface->Redraw(nullptr);
		Vorla::gFrameMeter.mOn = false;
		return Vorla::gFrameMeter.mLast.mCoveredPixels;
	}

	uint32_t mMenuOpenedAt = 0;
};

TEST_F(MainMenuFrameCostGLTest, AMinuteOfTheIdleMenuCoversWhatItsFifthSecondCovers)
{
	ASSERT_TRUE(StartGame());
	ASSERT_TRUE(ReturningPlayer("Meter",
		[](PlayerInfo& p)
		{
			p.level = 1;
			p.finishedAdventure = 1;
		}));
	ASSERT_TRUE(ReachMainMenu());
	ASSERT_TRUE(App().gameSelector->hasTrophy);
	mMenuOpenedAt = App().mUpdateCount;

	UpdateMenuUntil(5);
	const double anEarly = CoveredPixels();
	UpdateMenuUntil(60);
	const double aLate = CoveredPixels();

	// The menu's background alone covers most of the window.
	EXPECT_GT(anEarly, 0.5 * 800 * 600);
	EXPECT_LE(aLate, anEarly * 1.1) << "after 5 s " << anEarly << ", after a minute " << aLate;
	EXPECT_GE(aLate, anEarly * 0.9) << "after 5 s " << anEarly << ", after a minute " << aLate;
}

} // namespace
} // namespace TarvonTest
