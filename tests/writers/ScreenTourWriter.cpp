// The screen tour: the real game on the drawn stand-in set, walked from the title to every screen a
// player meets, one picture of each written for a person to look at ("scripts/write screen-tour
// <folder>"), and the first seconds of every mode a challenge page opens ("mode-tour"). It asserts
// no more than that each screen was reached. Each walk starts a game of its own, so one screen
// that cannot be reached costs only its walk.
#include "game/widget/GameButton.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/VoveDialog.h"

#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/VoveApp.h"
#include "tests/game/ScreenTourTestKit.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

class ScreenTourWriter : public ScreenTourWalk
{
protected:
	// The screen as the main loop presents it, after a frame of its own update and incremental
	// draw, written as <folder>/<theName>.png (KeepPicture).
	void Picture(const std::string& theName)
	{
		std::vector<uint32_t> aPresented;
		ASSERT_TRUE(PresentedScreen(1, &aPresented)) << theName;
		KeepPicture(aPresented, theName);
	}

	// thePresented written as <folder>/<theName>.png; when the whole screen drawn anew differs
	// from it, that picture too, as <theName>-redrawn.png, with the number of differing pixels on
	// the output: any difference is a fault of the incremental drawing.
	void KeepPicture(const std::vector<uint32_t>& thePresented, const std::string& theName)
	{
		KeepPicture(thePresented, ReadScreen(App().mWidgetManager), theName);
	}
	// The same with the whole screen drawn anew already read.
	void KeepPicture(const std::vector<uint32_t>& thePresented, const std::vector<uint32_t>& aRedrawn,
		const std::string& theName)
	{
		WriteReviewPicture(thePresented, theName);
		if (const int aDiffering = DifferingPixels(thePresented, aRedrawn); aDiffering != 0)
		{
			std::printf("%s: %d pixels differ from the whole screen drawn anew\n", theName.c_str(), aDiffering);
			WriteReviewPicture(aRedrawn, theName + "-redrawn");
		}
	}

	// A stop's picture.
	void Stop(const std::string& theScreen, bool) override { Picture(theScreen); }
	// From inside a dialog's own loop, a picture of the frame presented after the update that
	// asked for it, with the whole screen drawn anew at that present.
	bool StopInLoop(const std::string& theScreen) override
	{
		if (mLoopFrames == nullptr)
			mLoopFrames = std::make_unique<PresentedFrames>();
		if (mPictureAfter < 0)
		{
			mPictureAfter = mLoopFrames->Count();
			mLoopFrames->RedrawAtNextPresent(App().mWidgetManager);
		}
		if (mLoopFrames->Count() <= mPictureAfter)
			return false;
		KeepPicture(mLoopFrames->Last(), mLoopFrames->LastRedrawn(), theScreen);
		mPictureAfter = -1;
		return true;
	}

private:
	std::unique_ptr<PresentedFrames> mLoopFrames;
	int mPictureAfter = -1;
};

TEST_F(ScreenTourWriter, TitleNewPlayerAndLockedMenu) { WalkTitleNewPlayerAndLockedMenu(); }
TEST_F(ScreenTourWriter, UnlockedMenuAndItsDialogs) { WalkUnlockedMenuAndItsDialogs(); }
TEST_F(ScreenTourWriter, LevelOneFromItsIntroToItsOptions) { WalkLevelOne(); }
TEST_F(ScreenTourWriter, TheLostLevel) { WalkTheLostLevel(); }
TEST_F(ScreenTourWriter, TheBossLevelItsOptionsAndTheContinueDialog) { WalkTheBossLevel(); }
TEST_F(ScreenTourWriter, SeedChooserAndReadySetPlant) { WalkTheSeedChooser(); }
TEST_F(ScreenTourWriter, AwardScreenCreditsNoteAndCredits) { WalkAwardCreditsNoteAndCredits(); }
TEST_F(ScreenTourWriter, AlmanacPages) { WalkTheAlmanac(); }
TEST_F(ScreenTourWriter, StorePages) { WalkTheStore(); }
TEST_F(ScreenTourWriter, ZenGardenWithASproutAndTheTreeOfWisdom) { WalkTheGardens(); }

class FaceMakerTourWriter : public ScreenTourWriter, public testing::WithParamInterface<bool>
{
};

TEST_P(FaceMakerTourWriter, FaceMakerOrItsTerms) { WalkTheFaceMaker(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Tour, FaceMakerTourWriter, testing::Bool());

TEST_F(ScreenTourWriter, ChallengePages) { WalkTheChallengePages(); }

// The first seconds of every mode a challenge page opens, by the mode's name.
class ModeTourWriter : public ScreenTourWriter, public testing::WithParamInterface<GameMode>
{
};

TEST_P(ModeTourWriter, FirstSeconds)
{
	const GameMode aMode = GetParam();
	ASSERT_TRUE(AtMenu("Player", FinishedAll));
	ASSERT_TRUE(StartMode(aMode));
	char aName[32];
	std::snprintf(aName, sizeof aName, "mode-%02d", int(aMode));
	ASSERT_TRUE(Opening(aName, 3, 250));
	if (App().board == nullptr)
		return;
	// The modes that pick their own plants keep a chooser that is never shown.
	SeedChooserScreen* aChooser = App().seedChooserScreen;
	if (aChooser != nullptr && aChooser->chooserState == CHOOSER_STATE_CHOOSING && aChooser->mMouseVisible)
	{
		// A pick the stage wants missing (a lily pad for a pool, a pot for a roof) brings up the
		// chooser's warning, which waits in a loop of its own: its first button, play anyway, is
		// clicked from inside that loop every fifty updates until it goes.
		int anUpdate = 0;
		UpdateScript aScript([&] {
			auto* aWarning = static_cast<VoveDialog*>(App().GetDialog(VOVE_DIALOG_SEED_CHOOSER_WARNING));
			if (aWarning == nullptr || aWarning->firstButton == nullptr || ++anUpdate % 50 != 0)
				return;
			const Vorla::TPoint<int> aPos = aWarning->firstButton->GetAbsPos();
			PushClick(aPos.mX + aWarning->firstButton->mWidth / 2, aPos.mY + aWarning->firstButton->mHeight / 2);
		});
		App().mWidgetManager->AddWidget(&aScript);
		// Of the tour's picks, those the mode lets the player take (the last stand takes no sun
		// makers).
		std::vector<SeedType> aPicks;
		for (SeedType aSeed : { PEASHOOTER, SUNFLOWER, WALL_NUT, CHERRY_BOMB, POTATO_MINE, SNOW_PEA, CHOMPER,
				 REPEATER, LILY_PAD, SQUASH })
			if (!aChooser->SeedNotAllowedToPick(aSeed))
				aPicks.push_back(aSeed);
		testing::AssertionResult isInPlay = ChooseSeeds(aPicks);
		if (isInPlay)
			isInPlay = PlayUntilInPlay("the mode in play");
		App().mWidgetManager->RemoveWidget(&aScript);
		ASSERT_TRUE(isInPlay);
	}
	else
		ASSERT_TRUE(PlayUntilInPlay("the mode in play"));
	ASSERT_TRUE(Opening(std::string(aName) + "-play", 2, 400));
}

std::vector<GameMode> TouredModes()
{
	std::vector<GameMode> aModes;
	for (const ChallengeDefinition& aDef : gChallengeDefs)
		if (aDef.challengeMode != GAME_MODE_ZEN_GARDEN && aDef.challengeMode != GAME_MODE_TREE_OF_WISDOM &&
			aDef.challengeMode < GAME_MODE_UPSELL)
			aModes.push_back(aDef.challengeMode);
	return aModes;
}

INSTANTIATE_TEST_SUITE_P(Tour, ModeTourWriter, testing::ValuesIn(TouredModes()),
	[](const testing::TestParamInfo<GameMode>& theInfo) { return "Mode" + std::to_string(int(theInfo.param)); });

} // namespace
} // namespace TarvonTest
