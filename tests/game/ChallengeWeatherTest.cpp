// Tests of the stormy night and the rain on boards made as the application makes them: the
// storm's counter, thunder and schedule with its draws pinned, the darkness and the flashes read
// from the fills, the splashes on the vove and the two layers of rain streaks.
#include "tests/game/ChallengeTestKit.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "framework/MTRand.h"
#include "game/CutScene.h"
#include "game/Resources.h"
#include "tests/game/BoardDrawTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace TarvonTest
{
namespace
{

class ChallengeWeatherTest : public ChallengeTest
{
protected:
	// Sounds recorded while the board is being set up are dropped, so a thunder count starts from
	// zero.
	Board& Storm()
	{
		Board& aBoard = Playing(GAME_MODE_DARK_STORMY_NIGHT);
		mSounds->mPlays.clear();
		return aBoard;
	}
	// Keeps the draw order, which the flash tests lean on: the darkness is read at index 0 and the
	// white flash, when there is one, at index 1.
	std::vector<DrawCall> Fills(const RecordingImage& theImage)
	{
		std::vector<DrawCall> aFills;
		for (const DrawCall& aCall : theImage.mCalls)
			if (aCall.mOp == "FillRect")
				aFills.push_back(aCall);
		return aFills;
	}
	// Walks the holder in its own order. The splash test needs this, because it finds the new
	// reanimations behind those that were already alive.
	std::vector<Reanimation*> LiveReanims()
	{
		std::vector<Reanimation*> aReanims;
		for (Reanimation& aReanim : A().effectSystem->reanimationHolder->reanimations)
			if (!aReanim.dead)
				aReanims.push_back(&aReanim);
		return aReanims;
	}
	// The flicker a flash draws at the board's clock: the reference generator's first value.
	int Flicker() { return static_cast<int>(Vorla::MTRand(static_cast<uint32_t>(B().mainCounter / 6)).Next(64u)) - 32; }
};

TEST_F(ChallengeWeatherTest, TheCounterHoldsWhilePausedAndThunderComesAtItsMarks)
{
	struct Case
	{
		bool paused;
		ChallengeState state;
		int counter;
		int after;
		bool thunder;
	};
	// Thunder comes as the counter reaches 300 in flash 1 and 2, and as it reaches 150 in flash 1
	// and 3. A pause does not stop the count altogether: 301 still steps to 300 with its thunder.
	// But a paused flash 1 at 150 drops straight to 1, and a paused counter at 1 stays there.
	const Case kCases[] = {
		{ true, CHALLENGE_STATE_STORM_FLASH_1, 1, 1, false },
		{ true, CHALLENGE_STATE_STORM_FLASH_2, 1, 1, false },
		{ true, CHALLENGE_STATE_STORM_FLASH_3, 1, 1, false },
		{ true, CHALLENGE_STATE_STORM_FLASH_1, 150, 1, false },
		{ true, CHALLENGE_STATE_STORM_FLASH_2, 150, 149, false },
		{ true, CHALLENGE_STATE_STORM_FLASH_3, 200, 199, false },
		{ true, CHALLENGE_STATE_STORM_FLASH_1, 301, 300, true },
		{ false, CHALLENGE_STATE_STORM_FLASH_1, 301, 300, true },
		{ false, CHALLENGE_STATE_STORM_FLASH_2, 301, 300, true },
		{ false, CHALLENGE_STATE_STORM_FLASH_3, 301, 300, false },
		{ false, CHALLENGE_STATE_STORM_FLASH_1, 151, 150, true },
		{ false, CHALLENGE_STATE_STORM_FLASH_2, 151, 150, false },
		{ false, CHALLENGE_STATE_STORM_FLASH_3, 151, 150, true },
	};
	Storm();
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << (aCase.paused ? "paused" : "playing") << ", state " << aCase.state
										<< ", counter " << aCase.counter);
		mSounds->mPlays.clear();
		B().paused = aCase.paused;
		C().state = aCase.state;
		C().stateCounter = aCase.counter;
		C().UpdateStormyNight();
		EXPECT_EQ(C().stateCounter, aCase.after);
		EXPECT_EQ(C().state, aCase.state);
		EXPECT_EQ(mSounds->Count(kThunder), aCase.thunder ? 1 : 0);
	}
}

TEST_F(ChallengeWeatherTest, TheNextFlashIsScheduledByTheSceneWithItsDraws)
{
	Storm();
	for (uint32_t aSeed = 1; aSeed <= 12; aSeed++)
	{
		SCOPED_TRACE(aSeed);
		struct Expected
		{
			AppScene scene;
			bool yeti;
		};
		// The yeti case runs just before the plain playing case, so the clearing below is what
		// keeps the yeti out of the next schedule.
		for (const Expected& aCase : { Expected { APP_SCENE_RIRIRAS_WON, false }, Expected { APP_SCENE_PLAYING, true },
				 Expected { APP_SCENE_PLAYING, false }, Expected { APP_SCENE_LEVEL_INTRO, false } })
		{
			SCOPED_TRACE(testing::Message() << "scene " << aCase.scene << (aCase.yeti ? ", a yeti" : ""));
			for (Ririra* aRirira : LiveRiriras())
				aRirira->DieNoLoot();
			if (aCase.yeti)
				B().AddRiriraInRow(RIRIRA, 1, -1)->ririraType = RIRIRA_YETI;
			A().gameScene = aCase.scene;
			C().state = CHALLENGE_STATE_STORM_FLASH_2;
			// One update takes the counter from 1 to 0, which is the moment the next flash is
			// chosen.
			C().stateCounter = 1;
			// Seeding comes after the board is arranged, so draws taken by adding the yeti cannot
			// shift the sequence compared here.
			Vorla::SRand(aSeed);
			Vorla::MTRand aReference(aSeed);
			// These values stand for the level intro, which matches neither branch below: counter
			// 0, the normal state and no draw at all.
			int aCounter = 0;
			ChallengeState aState = CHALLENGE_STATE_NORMAL;
			if (aCase.scene == APP_SCENE_RIRIRAS_WON)
			{
				aCounter = 100 + static_cast<int>(aReference.Next(101u));
				aState = CHALLENGE_STATE_STORM_FLASH_3;
			}
			else if (aCase.scene == APP_SCENE_PLAYING)
			{
				if (aCase.yeti)
					aCounter = 350 + static_cast<int>(aReference.Next(101u));
				else if (aReference.Next(2u) == 0)
					aCounter = 450 + static_cast<int>(aReference.Next(101u));
				else
					aCounter = 450 + static_cast<int>(aReference.Next(451u));
				// The state is drawn after the counter, as one of three consecutive enum values
				// starting at 5. Swapping the two draws would change both results.
				aState = static_cast<ChallengeState>(5 + aReference.Next(3u));
			}
			C().UpdateStormyNight();
			EXPECT_EQ(C().stateCounter, aCounter);
			EXPECT_EQ(C().state, aState);
			// Equal next values show that the schedule took as many draws as the reference, so an
			// extra or a missing draw is caught even when the counter and state agree.
			EXPECT_EQ(Vorla::gMTRand.Next(), aReference.Next());
		}
	}
	A().gameScene = APP_SCENE_PLAYING;
}

// ---- Drawing the storm ----

class StormDrawTest : public ChallengeWeatherTest
{
protected:
	// The storm drawn at the state and counter: its fills, and the draws after them.
	std::vector<DrawCall> Draw(ChallengeState theState, int theCounter, std::vector<DrawCall>* theAfter = nullptr)
	{
		C().state = theState;
		C().stateCounter = theCounter;
		WideScreen aScreen;
		C().DrawStormNight(aScreen.G());
		const std::vector<DrawCall>& aCalls = aScreen.mImage.mCalls;
		// The search runs backwards to the last fill. The base() of that reverse iterator points
		// one past the fill, so theAfter receives just the later draws. With no fill at all it
		// would receive every call.
		const auto aLastFill = std::find_if(aCalls.rbegin(), aCalls.rend(),
			[](const DrawCall& c) { return c.mOp == "FillRect"; });
		if (theAfter != nullptr)
			theAfter->assign(aLastFill.base(), aCalls.end());
		return Fills(aScreen.mImage);
	}
	ScopedImages mImages;
};

TEST_F(StormDrawTest, TheFlashesAndTheDarknessReadFromTheFills)
{
	Storm();
	mImages.Put(Vorla::IMAGE_CONVEYORBELT_BACKDROP, 500, 87);
	// The clock stays at 12 for the whole test, so the flicker is seeded with 12 / 6 = 2 and one
	// value of aNoise serves every case.
	B().mainCounter = 12;
	const int aNoise = Flicker();
	struct Case
	{
		ChallengeState state;
		int counter;
		int black; // the darkness before the flicker
		int white; // -1: no white fill
	};
	// The brightest moment gives the same pair in each state, darkness 2 under white 252, one or
	// two counts past a thunder mark: 299 or 298 after 300, and 149 after 150. In the last case
	// the white has gone and a half darkness remains.
	const Case kCases[] = {
		{ CHALLENGE_STATE_STORM_FLASH_1, 299, 2, 252 },
		{ CHALLENGE_STATE_STORM_FLASH_1, 150, 163, 92 },
		{ CHALLENGE_STATE_STORM_FLASH_2, 298, 2, 252 },
		{ CHALLENGE_STATE_STORM_FLASH_3, 149, 2, 252 },
		{ CHALLENGE_STATE_STORM_FLASH_3, 74, 129, -1 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << "state " << aCase.state << ", counter " << aCase.counter);
		const std::vector<DrawCall> aFills = Draw(aCase.state, aCase.counter);
		ASSERT_EQ(aFills.size(), aCase.white < 0 ? 1u : 2u);
		// The flicker lies between -32 and 31, so a base of 2 can fall below zero and needs the
		// clamp, while 163 stays within 131 to 194.
		EXPECT_EQ(aFills[0].mColor, Vorla::Color(0, 0, 0, std::clamp(aCase.black + aNoise, 0, 255)));
		if (aCase.white >= 0)
		{
			EXPECT_EQ(aFills[1].mColor, Vorla::Color(255, 255, 255, aCase.white));
		}
	}

	struct Dark
	{
		ChallengeState state;
		int counter;
	};
	// Full darkness carries no flicker: the alpha is exactly 255. Flash 1 at 300 is still dark,
	// since its light begins one count later, and flash 3 at 200 has not reached its mark of 150.
	for (const Dark& aCase : { Dark { CHALLENGE_STATE_STORM_FLASH_3, 200 }, Dark { CHALLENGE_STATE_STORM_FLASH_1, 300 },
			 Dark { CHALLENGE_STATE_NORMAL, 0 } })
	{
		SCOPED_TRACE(testing::Message() << "dark: state " << aCase.state << ", counter " << aCase.counter);
		const std::vector<DrawCall> aFills = Draw(aCase.state, aCase.counter);
		ASSERT_EQ(aFills.size(), 1u);
		EXPECT_EQ(aFills[0].mColor, Vorla::Color(0, 0, 0, 255));
		// The cover reaches past every side of the recording screen.
		EXPECT_EQ(aFills[0].mRect, Vorla::TRect<int>(0, 0, 2400, 1200));
	}
}

TEST_F(StormDrawTest, TheFlickerFollowsTheClockAndLeavesTheSharedSequenceAlone)
{
	Storm();
	std::vector<int> aBlacks;
	// Divided by 6 these clocks give the seeds 2, 2, 2 and 3, so the first three draws must agree
	// and the last must differ.
	for (int aClock : { 12, 17, 17, 18 })
	{
		B().mainCounter = aClock;
		Vorla::SRand(77);
		// The base darkness here is 129, which the flicker moves between 97 and 160. The clamp is
		// never reached, so it cannot hide a difference between two flickers.
		const std::vector<DrawCall> aFills = Draw(CHALLENGE_STATE_STORM_FLASH_3, 74);
		ASSERT_EQ(aFills.size(), 1u);
		aBlacks.push_back(aFills[0].mColor.mAlpha);
		EXPECT_EQ(aFills[0].mColor.mAlpha, std::clamp(129 + Flicker(), 0, 255));
		// The shared generator still yields the first value of seed 77, so drawing took nothing
		// from it. A draw there would make the game's random sequence depend on how often the
		// screen is painted.
		EXPECT_EQ(Vorla::gMTRand.Next(), Vorla::MTRand(77).Next());
	}
	EXPECT_EQ(aBlacks[0], aBlacks[1]);
	EXPECT_EQ(aBlacks[1], aBlacks[2]);
	EXPECT_NE(aBlacks[2], aBlacks[3]);
}

TEST_F(StormDrawTest, TheBankAndTheTopRightButtonsAreDrawnAboveTheStorm)
{
	Storm();
	mImages.Put(Vorla::IMAGE_CONVEYORBELT_BACKDROP, 500, 87);
	mImages.Put(Vorla::IMAGE_CONVEYORBELT, 360, 60, 6, 1);
	// The reference holds the bottom and top right interface drawn without a storm, in the order
	// expected after the storm's last fill.
	WideScreen aReference;
	B().DrawUIBottom(aReference.G());
	B().DrawTopRightUI(aReference.G());
	// Without this guard, two empty lists would compare equal and prove nothing.
	ASSERT_FALSE(aReference.mImage.mCalls.empty());
	for (ChallengeState aState : { CHALLENGE_STATE_NORMAL, CHALLENGE_STATE_STORM_FLASH_1 })
	{
		SCOPED_TRACE(aState);
		std::vector<DrawCall> anAfter;
		Draw(aState, 250, &anAfter);
		ASSERT_EQ(anAfter.size(), aReference.mImage.mCalls.size());
		for (size_t i = 0; i < anAfter.size(); i++)
		{
			EXPECT_EQ(anAfter[i].mOp, aReference.mImage.mCalls[i].mOp);
			EXPECT_EQ(anAfter[i].mSource, aReference.mImage.mCalls[i].mSource);
		}
	}
}

// ---- Rain ----

TEST_F(ChallengeWeatherTest, ThreeSplashesComeWithTheirDrawsOnceTheIntroHasPreloaded)
{
	Storm();
	const size_t aBefore = LiveReanims().size();
	C().rainCounter = 0;
	Vorla::SRand(31);
	Vorla::MTRand aReference(31);
	struct Splash
	{
		ReanimationType type;
		float minY, maxY;
		int minAlpha;
		float maxScale;
	};
	// The rows stand in the order the splashes are made, because all three share one random
	// sequence.
	const Splash kSplashes[] = {
		{ ReanimationType::Rain_splash, 90.0f, 240.0f, 100, 1.2f },
		{ ReanimationType::Rain_circle, 290.0f, 410.0f, 50, 1.1f },
		{ ReanimationType::Rain_splash, 450.0f, 580.0f, 100, 1.2f },
	};
	C().UpdateRain();
	const std::vector<Reanimation*> aReanims = LiveReanims();
	ASSERT_EQ(aReanims.size(), aBefore + 3);
	for (int i = 0; i < 3; i++)
	{
		SCOPED_TRACE(i);
		const Splash& aSplash = kSplashes[i];
		// The draws for a splash are x, y, alpha and scale, in that order. For the first one this
		// gives x from 40 to 740, y from 90 to 240, alpha from 100 to 200 and scale from 0.7 to
		// 1.2.
		const float aX = 40.0f + aReference.Next(740.0f - 40.0f);
		const float aY = aSplash.minY + aReference.Next(aSplash.maxY - aSplash.minY);
		const int anAlpha = aSplash.minAlpha + static_cast<int>(aReference.Next(101u));
		const float aScale = 0.7f + aReference.Next(aSplash.maxScale - 0.7f);
		const Reanimation& aReanim = *aReanims[aBefore + i];
		EXPECT_EQ(aReanim.reanimationType, aSplash.type);
		EXPECT_EQ(aReanim.renderOrder, 200000);
		EXPECT_EQ(aReanim.overlayMatrix.m02, aX);
		EXPECT_EQ(aReanim.overlayMatrix.m12, aY);
		EXPECT_EQ(aReanim.colorOverride, Vorla::Color(255, 255, 255, anAlpha));
		EXPECT_EQ(aReanim.overlayMatrix.m00, aScale);
		EXPECT_EQ(aReanim.overlayMatrix.m11, aScale);
	}
	// The next wait, 10 to 20 updates, is drawn after the last splash, so it also depends on every
	// draw before it.
	EXPECT_EQ(C().rainCounter, 10 + static_cast<int>(aReference.Next(11u)));
	EXPECT_EQ(Vorla::gMTRand.Next(), aReference.Next());

	// Before the intro's preloading point the counter falls but nothing is made or drawn.
	Level(GAME_MODE_ITS_RAINING_SEEDS);
	ASSERT_TRUE(B().cutScene->IsBeforePreloading());
	const size_t anIntro = LiveReanims().size();
	C().rainCounter = 0;
	Vorla::SRand(31);
	C().UpdateRain();
	C().UpdateRain();
	// Two updates take the counter from 0 to -2: it is lowered before the intro check stops the
	// rest, and no new wait is set.
	EXPECT_EQ(C().rainCounter, -2);
	EXPECT_EQ(LiveReanims().size(), anIntro);
	EXPECT_EQ(Vorla::gMTRand.Next(), Vorla::MTRand(31).Next());
}

class RainDrawTest : public ChallengeWeatherTest
{
protected:
	struct Blits
	{
		std::vector<Vorla::TPoint<int>> fine;
		std::vector<Vorla::TPoint<int>> coarse;
	};
	// The rain's blits: the unscaled ones at their places, the scaled ones at their top-left.
	Blits Draw()
	{
		WideScreen aScreen;
		C().DrawRain(aScreen.G());
		Blits aBlits;
		for (const DrawCall& aCall : CallsOf(aScreen.mImage, mRain))
		{
			if (aCall.mOp == "BltMatrix")
			{
				EXPECT_EQ(aCall.mMatrix.m00, 1.5f);
				EXPECT_EQ(aCall.mMatrix.m11, 1.5f);
				// The matrix carries the centre of the scaled streak. A 100 pixel image at 1.5 is
				// 150 wide, so taking off half of that, 75, and the screen's own offset gives the
				// top-left corner on the board.
				aBlits.coarse.push_back({ int(aCall.mMatrix.m02) - WideScreen::kLeft - 75,
					int(aCall.mMatrix.m12) - WideScreen::kTop - 75 });
			}
			else
				aBlits.fine.push_back({ WideScreen::X(aCall), WideScreen::Y(aCall) });
		}
		return aBlits;
	}
	ScopedImages mImages;
	// Must stay below mImages, since members are initialised in the order they are declared and
	// this one calls into it.
	Vorla::Image* mRain = mImages.Put(Vorla::IMAGE_RAIN, 100, 100);
};

TEST_F(RainDrawTest, TwoLayersOfStreaksDriftWithTheClockAndTheBoard)
{
	Playing(GAME_MODE_ITS_RAINING_SEEDS);
	B().effectCounter = 0;
	B().mX = 0;
	Blits aBlits = Draw();
	// Both layers are grids of nine columns by seven rows, one image size apart. The fine one
	// spans x 100 to 900 and y 0 to 600 in steps of 100, the coarse one x 0 to 1200 and y -150 to
	// 750 in steps of 150.
	ASSERT_EQ(aBlits.fine.size(), 63u);
	ASSERT_EQ(aBlits.coarse.size(), 63u);
	auto [aMinX, aMaxX] = std::minmax_element(aBlits.fine.begin(), aBlits.fine.end(),
		[](const auto& a, const auto& b) { return a.mX < b.mX; });
	auto [aMinY, aMaxY] = std::minmax_element(aBlits.fine.begin(), aBlits.fine.end(),
		[](const auto& a, const auto& b) { return a.mY < b.mY; });
	EXPECT_EQ(aMinX->mX, 100);
	EXPECT_EQ(aMaxX->mX, 900);
	EXPECT_EQ(aMinY->mY, 0);
	EXPECT_EQ(aMaxY->mY, 600);
	// The two layers are drawn from opposite corners: the fine one starts at its bottom right, the
	// coarse one at its top left.
	EXPECT_EQ(aBlits.fine.front(), (Vorla::TPoint<int> { 900, 600 }));
	EXPECT_EQ(aBlits.coarse.front(), (Vorla::TPoint<int> { 0, -150 }));
	EXPECT_EQ(aBlits.coarse.back(), (Vorla::TPoint<int> { 1200, 750 }));

	B().effectCounter = 50;
	const Blits aLater = Draw();
	// Fifty counts move a fine streak 50 left and 50 down, from (900, 600) to (850, 650).
	EXPECT_EQ(aLater.fine.front(), (Vorla::TPoint<int> { 850, 650 }));

	B().effectCounter = 0;
	// 220 is not a whole hundred, so a shift of 200 shows that the remaining 20 is dropped.
	B().mX = 220;
	const Blits aMoved = Draw();
	ASSERT_EQ(aMoved.fine.size(), 63u);
	ASSERT_EQ(aMoved.coarse.size(), 63u);
	// The rain steps back by the board's x in whole hundreds.
	for (size_t i = 0; i < 63; i++)
	{
		EXPECT_EQ(aMoved.fine[i].mX, aBlits.fine[i].mX - 200);
		EXPECT_EQ(aMoved.coarse[i].mX, aBlits.coarse[i].mX - 200);
		EXPECT_EQ(aMoved.fine[i].mY, aBlits.fine[i].mY);
	}
}

TEST_F(RainDrawTest, NoRainIsDrawnBeforeTheIntroHasPreloaded)
{
	Level(GAME_MODE_ITS_RAINING_SEEDS);
	ASSERT_TRUE(B().cutScene->IsBeforePreloading());
	const Blits aBlits = Draw();
	EXPECT_TRUE(aBlits.fine.empty());
	EXPECT_TRUE(aBlits.coarse.empty());
	// Setting this flag alone is enough to bring the rain, with no other change to the cutscene.
	B().cutScene->preloaded = true;
	EXPECT_EQ(Draw().fine.size(), 63u);
}

} // namespace
} // namespace TarvonTest
