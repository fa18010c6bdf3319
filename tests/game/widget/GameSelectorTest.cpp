// The main menu without a window: what construction builds, how the buttons ride the picture's
// tracks, the clouds and grass and their random draws, what a profile locks and shows, the
// opening sign, the adventure hand sequence, the level digits and trophy drawn over the buttons,
// the tool tip, the typed phrases and developer keys, the flowers and the slides.
#include "tests/game/widget/GameSelectorTestKit.h"

#include "tests/support/SoftDrawTestKit.h"

#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/Graphics.h"
#include "framework/MTRand.h"
#include "framework/MemoryImage.h"
#include "framework/WidgetManager.h"
#include "game/Resources.h"
#include "game/TypingCheck.h"
#include "game/VoveCommon.h"
#include "game/system/PlayerInfo.h"
#include "game/Board.h"
#include "game/widget/AchievementsScreen.h"
#include "game/widget/AwardScreen.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/GameButton.h"
#include "game/widget/GhoulmaskWidget.h"
#include "game/widget/ToolTipWidget.h"
#include "framework/ListWidget.h"
#include "game/widget/UserDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <tuple>

namespace TarvonTest
{
namespace
{

using Vorla::Color;

constexpr Color kGrey(128, 128, 128, 255);

bool Contains(const std::vector<int64_t>& theSounds, int64_t theSound)
{
	return std::find(theSounds.begin(), theSounds.end(), theSound) != theSounds.end();
}

// The foley rows name their sound variables; the first variation of each row used here.
int64_t FoleySound(FoleyType theType)
{
	// The row stores the address of a sound variable, and it is read at the time of the call. The
	// result is right only once the sounds have their ids, and only while the rows of the table
	// stand in the order of the enum.
	return *gVoveFoleyParamArray[theType].sounds[0];
}

TEST_F(GameSelectorTest, ConstructionAddsTheChildrenInOrderAsleepAndUnclipped)
{
	MakeMenu();

	std::vector<Vorla::Widget*> aChildren(mMenu->mWidgets.begin(), mMenu->mWidgets.end());
	// Comparing the vectors checks the order as well as the members. The overlay comes last, after
	// every button, so a child added later has to go in front of it.
	const std::vector<Vorla::Widget*> anExpected = { mMenu->achievementButton, mMenu->ghoulmaskButton,
		mMenu->changeUserButton, mMenu->survivalButton, mMenu->zenGardenButton, mMenu->puzzleButton,
		mMenu->minigameButton, mMenu->adventureButton, mMenu->optionsButton, mMenu->quitButton, mMenu->helpButton,
		mMenu->storeButton, mMenu->almanacButton, mMenu->overlayWidget };
	EXPECT_EQ(aChildren, anExpected);

	for (NewVoveButton* aButton : AllButtons())
	{
		SCOPED_TRACE(aButton->mId);
		// Buttons 107 to 109 draw themselves from the start. The others begin with mNoDraw set,
		// and the opening clears it later, except for the change-user sign. No button takes the
		// mouse yet, whichever group it is in.
		const bool isDrawnAtOnce = aButton->mId >= 107 && aButton->mId <= 109;
		EXPECT_EQ(aButton->mNoDraw, !isDrawnAtOnce);
		EXPECT_FALSE(aButton->mMouseVisible);
		EXPECT_EQ(aButton->mClip, aButton->mId == GAME_SELECTOR_CHANGE_USER_BUTTON);
	}
	EXPECT_FALSE(mMenu->overlayWidget->mMouseVisible);
	EXPECT_TRUE(mMenu->overlayWidget->mHasAlpha);
	EXPECT_EQ(mMenu->mTrackedResourceGroups, (std::vector<std::string> { "DelayLoad_Ghoulmask", "DelayLoad_Almanac" }));

	// Both side screens live in the widget manager itself, beside and below the menu.
	Vorla::WidgetContainer* aManager = mApp->mWidgetManager;
	// Because the parent is the manager and not the menu, moving the menu does not carry these
	// screens along. A slide has to move all three. Until then they sit at x = 800 and y = 600,
	// just off the 800 x 600 screen.
	EXPECT_EQ(mMenu->ghoulmaskWidget->mParent, aManager);
	EXPECT_EQ(mMenu->achievementsWidget->mParent, aManager);
	EXPECT_EQ(mMenu->achievementsWidget->mY, 600);
	EXPECT_EQ(mMenu->ghoulmaskWidget->mX, 800);
	EXPECT_TRUE(Contains(TakeSounds(), Vorla::SOUND_ROLL_IN));
}

TEST_F(GameSelectorTest, ThePictureOpensWithFlowersAndLeavesHiddenAndTheSignAsBasePose)
{
	MakeMenu();
	Reanimation* aPicture = Picture();
	ASSERT_NE(aPicture, nullptr);
	EXPECT_EQ(aPicture->loopType, ReanimLoopType::OnceAndHold);
	EXPECT_FLOAT_EQ(aPicture->animRate, 30.0f);
	EXPECT_TRUE(aPicture->IsAnimPlaying("anim_open"));
	// A render group of -1 hides a track. The background is put in group 1, apart from the tracks
	// left in group 0.
	EXPECT_EQ(aPicture->GetTrackInstanceByName("flower1")->renderGroup, -1);
	EXPECT_EQ(aPicture->GetTrackInstanceByName("leaf1")->renderGroup, -1);
	EXPECT_EQ(aPicture->GetTrackInstanceByName("SelectorScreen_BG")->renderGroup, 1);
	int aStart = 0;
	int aCount = 0;
	aPicture->GetFramesForLayer("anim_sign", aStart, aCount);
	// The base pose is the last frame of the sign's animation, which is its first frame plus the
	// count minus one.
	EXPECT_EQ(aPicture->frameBasePose, aStart + aCount - 1);

	Reanimation* aGrass = Reanim(mMenu->leafReanimID);
	ASSERT_NE(aGrass, nullptr);
	EXPECT_EQ(aGrass->loopType, ReanimLoopType::Loop);
	EXPECT_FLOAT_EQ(aGrass->animRate, 0.0f);
	// The grass loops at rate 0, so it stands still until this counter has run down.
	EXPECT_EQ(mMenu->leafCounter, 50);
	for (uint32_t anId : mMenu->flowerReanimID)
	{
		ASSERT_NE(Reanim(anId), nullptr);
		EXPECT_FLOAT_EQ(Reanim(anId)->animRate, 0.0f);
	}
}

TEST_F(GameSelectorTest, TheCloudsTakeExactlySixDrawsAndStartByTheirSign)
{
	// A seed whose six draws give clouds of both kinds.
	uint32_t aSeed = 1;
	std::vector<int> aDraws;
	// The loop tries seeds until the draws contain a negative and a non-negative number, so that
	// both branches below are tested. The range and the number of draws have to match those the
	// menu makes, or the comparison with the clouds means nothing.
	for (;; aSeed++)
	{
		Vorla::SRand(aSeed);
		aDraws.clear();
		for (int i = 0; i < GAME_SELECTOR_NUM_CLOUDS; i++)
			aDraws.push_back(RandRangeInt(-6000, 2000));
		const bool hasBoth = std::any_of(aDraws.begin(), aDraws.end(), [](int n) { return n < 0; }) &&
			std::any_of(aDraws.begin(), aDraws.end(), [](int n) { return n >= 0; });
		if (hasBoth)
			break;
	}
	// This is the number that follows the cloud draws. If building the menu took one draw more or
	// less, the next number after it would differ, which the check after MakeMenu catches.
	const int aNext = Vorla::Rand();

	Vorla::SRand(aSeed);
	MakeMenu();
	EXPECT_EQ(Vorla::Rand(), aNext);
	for (int i = 0; i < GAME_SELECTOR_NUM_CLOUDS; i++)
	{
		SCOPED_TRACE(i);
		Reanimation* aCloud = Reanim(mMenu->cloudReanimID[i]);
		ASSERT_NE(aCloud, nullptr);
		// A negative draw starts the cloud in mid-flight: -1500 gives a time of 0.25 at rate 0.5.
		// A draw of zero or more makes it wait: 1200 leaves it standing with 1200 on its counter.
		if (aDraws[i] < 0)
		{
			EXPECT_FLOAT_EQ(aCloud->animRate, 0.5f);
			EXPECT_FLOAT_EQ(aCloud->animTime, -aDraws[i] / 6000.0f);
			EXPECT_EQ(mMenu->cloudCounter[i], 0);
		}
		else
		{
			EXPECT_FLOAT_EQ(aCloud->animRate, 0.0f);
			EXPECT_EQ(mMenu->cloudCounter[i], aDraws[i]);
		}
	}
}

TEST_F(GameSelectorTest, ButtonsRideTheirTracksPlusOffsetsTruncated)
{
	AddPlayer("Ann", 5);
	MakeMenu();
	Step();
	struct Row
	{
		int mId;
		int mX;
		int mY;
	};
	// Each place is the track's position plus a fixed offset, cut to whole pixels after the sum.
	// For the options button 10.75 + 494 = 504.75 becomes 504.
	const Row kRows[] = {
		{ 100, 0, 0 },
		{ 101, 400, 150 },
		{ 102, 410, 300 },
		{ 110, 420, 420 },
		{ 103, int(kBgRightX + 494), int(kBgRightY + 434) },
		{ 104, int(kBgRightX + 576), int(kBgRightY + 458) },
		{ 105, int(kBgRightX + 644), int(kBgRightY + 469) },
		{ 106, 30 + 24, 120 + 10 },
		{ 107, int(kBgRightX + 334), int(kBgRightY + 441) },
		{ 108, int(kBgRightX + 256), int(kBgRightY + 387) },
		{ 109, int(kBgRightX + 100), int(kBgRightY + 360) },
		{ 111, 40, 160 },
		{ 112, int(kBgLeftX + 20), int(kBgLeftY + 480) },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mId);
		EXPECT_EQ(Button(aRow.mId)->mX, aRow.mX);
		EXPECT_EQ(Button(aRow.mId)->mY, aRow.mY);
	}
	// These plain numbers repeat one row without the track constants, so a wrong constant cannot
	// make both sides of the comparison wrong in the same way.
	EXPECT_EQ(mMenu->optionsButton->mX, 504);
	EXPECT_EQ(mMenu->optionsButton->mY, 454);
}

TEST_F(GameSelectorTest, CloudsRestartWhenTheirTimerRunsOutAndWaitAgainOnceFinished)
{
	MakeMenu();
	for (int i = 0; i < GAME_SELECTOR_NUM_CLOUDS; i++)
	{
		// All clouds get a long wait first, so the two set up below are the only ones that do
		// anything in this update. Cloud 0 has its timer run out, cloud 1 has finished its flight,
		// and the rest just count down to 4999.
		mMenu->cloudCounter[i] = 5000;
		Reanim(mMenu->cloudReanimID[i])->loopCount = 0;
	}
	mMenu->cloudCounter[0] = 1;
	Reanimation* aFinished = Reanim(mMenu->cloudReanimID[1]);
	mMenu->cloudCounter[1] = 0;
	aFinished->loopCount = 1;

	// The same seed is set twice, once to learn the number and once for the menu. It fits only if
	// the new wait of cloud 1 is the first random number taken in the update.
	Vorla::SRand(77);
	const int anExpected = RandRangeInt(2000, 4000);
	Vorla::SRand(77);
	Step();

	Reanimation* aRestarted = Reanim(mMenu->cloudReanimID[0]);
	EXPECT_EQ(mMenu->cloudCounter[0], 0);
	EXPECT_FLOAT_EQ(aRestarted->animRate, 0.5f);
	EXPECT_EQ(aRestarted->loopCount, 0);
	// Restarted at time 0, then advanced by the same update.
	EXPECT_LT(aRestarted->animTime, 0.01f);
	EXPECT_EQ(mMenu->cloudCounter[1], anExpected);
	EXPECT_EQ(mMenu->cloudCounter[2], 4999);
}

TEST_F(GameSelectorTest, TheGrassSwaysAtARandomRateForARandomTimeBesideTheRightBackground)
{
	MakeMenu();
	Step();
	Reanimation* aGrass = Reanim(mMenu->leafReanimID);
	EXPECT_FLOAT_EQ(aGrass->overlayMatrix.m02, kBgRightX - 71.0f);
	EXPECT_FLOAT_EQ(aGrass->overlayMatrix.m12, kBgRightY - 41.0f);
	EXPECT_EQ(mMenu->leafCounter, 49);

	mMenu->leafCounter = 1;
	Vorla::SRand(99);
	// The order of the two draws is part of the test: rate first, then time. If the menu took them
	// the other way round, both values would differ from the ones found here.
	const float aRate = RandRangeFloat(3.0f, 12.0f);
	const int aTimer = RandRangeInt(200, 400);
	Vorla::SRand(99);
	Step();
	EXPECT_FLOAT_EQ(aGrass->animRate, aRate);
	EXPECT_EQ(mMenu->leafCounter, aTimer);
	EXPECT_EQ(aGrass->loopType, ReanimLoopType::Loop);
}

TEST_F(GameSelectorTest, TheAdventureTabletHitsOnlyInsideItsQuadrilateral)
{
	AddPlayer();
	MakeMenu();
	FinishOpening();
	Step();
	int aX = 0;
	int aY = 0;
	// The adventure button stands at (0, 0), so screen and button coordinates are the same. The
	// point (160, 60) is inside the tablet's shape, while (320, 5) lies above its slanted top
	// edge.
	EXPECT_EQ(mApp->mWidgetManager->GetWidgetAt(160, 60, &aX, &aY), mMenu->adventureButton);
	EXPECT_NE(mApp->mWidgetManager->GetWidgetAt(320, 5, &aX, &aY), mMenu->adventureButton);
}

TEST_F(GameSelectorTest, TheTabletsIgnoreTheMouseUntilTheOpeningEnds)
{
	AddPlayer();
	MakeMenu();
	Step();
	int aX = 0;
	int aY = 0;
	// A sleeping button does not take the mouse, so the same point that hits the tablet later goes
	// through to the menu behind it.
	EXPECT_EQ(mApp->mWidgetManager->GetWidgetAt(160, 60, &aX, &aY), mMenu);
	FinishOpening();
	Reanimation* aPicture = Picture();
	// Once the buttons draw themselves, the picture's own tablets have to be hidden, or each
	// tablet would be painted twice.
	for (const char* aTrack : { "SelectorScreen_Adventure_button", "SelectorScreen_StartAdventure_button",
			 "SelectorScreen_Survival_button", "SelectorScreen_Challenges_button", "SelectorScreen_ZenGarden_button" })
		EXPECT_EQ(aPicture->GetTrackInstanceByName(aTrack)->renderGroup, -1) << aTrack;
	for (NewVoveButton* aButton : AllButtons())
	{
		SCOPED_TRACE(aButton->mId);
		EXPECT_TRUE(aButton->mMouseVisible);
		EXPECT_EQ(aButton->mNoDraw, aButton->mId == GAME_SELECTOR_CHANGE_USER_BUTTON);
	}
}

// ---- Profiles ----

TEST_F(GameSelectorTest, WithoutAProfileEveryModeIsLockedGreyAndTheStartSignShows)
{
	MakeMenu();
	EXPECT_TRUE(mMenu->minigamesLocked);
	EXPECT_TRUE(mMenu->puzzleLocked);
	EXPECT_TRUE(mMenu->survivalLocked);
	EXPECT_TRUE(mMenu->showStartButton);
	Reanimation* aPicture = Picture();
	// The track names do not match the buttons that ride on them: the mini-games button uses the
	// Survival track, the puzzle button the Challenges track and the survival button the ZenGarden
	// track. Colouring a tablet by the name of its track would grey the wrong one.
	const std::pair<NewVoveButton*, const char*> aTablets[] = {
		{ mMenu->minigameButton, "SelectorScreen_Survival_button" },
		{ mMenu->puzzleButton, "SelectorScreen_Challenges_button" },
		{ mMenu->survivalButton, "SelectorScreen_ZenGarden_button" },
	};
	for (const auto& [aButton, aTrack] : aTablets)
	{
		SCOPED_TRACE(aTrack);
		// The lock colour is set in two places, on the button and on the picture's track, because
		// during the opening the picture shows the tablet and afterwards the button does.
		EXPECT_EQ(aButton->GetColor(5), kGrey);
		EXPECT_EQ(aPicture->GetTrackInstanceByName(aTrack)->trackColor, kGrey);
	}
	EXPECT_EQ(mMenu->adventureButton->mButtonImage, Vorla::IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_BUTTON);
	EXPECT_EQ(mMenu->adventureButton->mOverImage, Vorla::IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_HIGHLIGHT);
	EXPECT_EQ(mMenu->adventureButton->mDownImage, Vorla::IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_HIGHLIGHT);
	EXPECT_EQ(aPicture->GetTrackInstanceByName("SelectorScreen_Adventure_shadow")->renderGroup, -1);
	EXPECT_EQ(aPicture->GetTrackInstanceByName("SelectorScreen_StartAdventure_shadow")->renderGroup, 0);
	// The store, almanac and garden stay shut; the avatar sign is always open.
	EXPECT_FALSE(mMenu->storeButton->mVisible);
	EXPECT_TRUE(mMenu->storeButton->mDisabled);
	EXPECT_TRUE(mMenu->ghoulmaskButton->mVisible);
	EXPECT_FALSE(mMenu->ghoulmaskButton->mDisabled);
}

TEST_F(GameSelectorTest, UnlockFlagsClearSingleLocksAndFinishingClearsThemAll)
{
	struct Row
	{
		const char* mName;
		int mLevel;
		bool mMinigames, mPuzzles, mSurvival, mFinished;
		bool mMinigamesLocked, mPuzzleLocked, mSurvivalLocked, mStartSign;
	};
	// Each unlock flag clears its own lock and leaves the other two. A finished adventure clears
	// all three whatever the level, and also removes the start sign at level 1, where an
	// unfinished profile shows it.
	const Row kRows[] = {
		{ "level 1", 1, false, false, false, false, true, true, true, true },
		{ "level 12", 12, false, false, false, false, true, true, true, false },
		{ "mini-games", 12, true, false, false, false, false, true, true, false },
		{ "puzzles", 12, false, true, false, false, true, false, true, false },
		{ "survival", 12, false, false, true, false, true, true, false, false },
		{ "finished at level 1", 1, false, false, false, true, false, false, false, false },
	};
	PlayerInfo* aPlayer = AddPlayer("Ann", 1);
	MakeMenu();
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mName);
		aPlayer->level = aRow.mLevel;
		aPlayer->hasUnlockedMinigames = aRow.mMinigames;
		aPlayer->hasUnlockedPuzzles = aRow.mPuzzles;
		aPlayer->hasUnlockedSurvival = aRow.mSurvival;
		aPlayer->finishedAdventure = aRow.mFinished ? 1 : 0;
		// The menu copies its locks from the profile, so a change to the player shows only after
		// this call. The same menu serves all rows, which means that it has to set locks again as
		// well as clear them.
		mMenu->SyncProfile(false);
		EXPECT_EQ(mMenu->minigamesLocked, aRow.mMinigamesLocked);
		EXPECT_EQ(mMenu->puzzleLocked, aRow.mPuzzleLocked);
		EXPECT_EQ(mMenu->survivalLocked, aRow.mSurvivalLocked);
		EXPECT_EQ(mMenu->showStartButton, aRow.mStartSign);
		EXPECT_EQ(mMenu->hasTrophy, aRow.mFinished);
		EXPECT_EQ(mMenu->minigameButton->GetColor(5), aRow.mMinigamesLocked ? kGrey : Color::White);
		EXPECT_EQ(mMenu->level, aRow.mLevel);
	}
}

// Players switched through the user dialog, as the change-user sign does it: after each switch
// the menu shows the new player's adventure sign (the other one's tracks hidden, its own shown
// again) and the doors the new player has opened.
TEST_F(GameSelectorTest, AfterAProfileSwitchTheMenuShowsWhatTheNewPlayerAsksFor)
{
	AddPlayer("Bob", 25)->storeUnlocked = true;
	AddPlayer("Ann", 1);
	MakeMenu();
	FinishOpening();
	auto aRenderGroup = [&](const char* theTrack) { return Picture()->GetTrackInstanceByName(theTrack)->renderGroup; };
	const struct
	{
		const char* mName;
		bool mStartSign;
	} kSwitches[] = { { "Bob", false }, { "Ann", true }, { "Bob", false } };
	for (const auto& aSwitch : kSwitches)
	{
		SCOPED_TRACE(aSwitch.mName);
		mApp->DoUserDialog();
		UserDialog* aDialog = dynamic_cast<UserDialog*>(mApp->GetDialog(VOVE_DIALOG_USER));
		ASSERT_NE(aDialog, nullptr);
		// The player is picked by the line holding the name, so the order in which the list sorts
		// the profiles does not matter.
		aDialog->userList->SetSelect(aDialog->userList->GetLineIdx(aSwitch.mName));
		mApp->FinishUserDialog(true);
		Step();
		ASSERT_EQ(mApp->playerInfo->name, aSwitch.mName);
		EXPECT_EQ(mMenu->showStartButton, aSwitch.mStartSign);
		EXPECT_EQ(aRenderGroup("SelectorScreen_StartAdventure_shadow"), aSwitch.mStartSign ? 0 : -1);
		EXPECT_EQ(aRenderGroup("SelectorScreen_Adventure_shadow"), aSwitch.mStartSign ? -1 : 0);
		// The tablets themselves stay with their buttons.
		EXPECT_EQ(aRenderGroup("SelectorScreen_StartAdventure_button"), -1);
		EXPECT_EQ(aRenderGroup("SelectorScreen_Adventure_button"), -1);
		EXPECT_EQ(mMenu->adventureButton->mButtonImage, aSwitch.mStartSign
				? Vorla::IMAGE_REANIM_SELECTORSCREEN_STARTADVENTURE_BUTTON
				: Vorla::IMAGE_REANIM_SELECTORSCREEN_ADVENTURE_BUTTON);
		EXPECT_EQ(mMenu->storeButton->mVisible, mApp->CanShowStore());
		EXPECT_EQ(mMenu->almanacButton->mVisible, mApp->CanShowAlmanac());
		EXPECT_EQ(mMenu->storeButton->mVisible, !aSwitch.mStartSign);
	}
}

TEST_F(GameSelectorTest, TheAlmanacKeyShadowFollowsWhichDoorsAreOpen)
{
	struct Row
	{
		const char* mName;
		int mLevel;
		bool mStoreUnlocked;
		int mRenderGroup;
		// This is the address of an image variable, so the image is looked up when a row is
		// checked and not when the table is built. A null image means that the track keeps its own
		// picture.
		Vorla::Image** mImage;
	};
	Vorla::Image* aNone = nullptr;
	// The almanac opens at level 15 and the store at level 25 or by its own flag. With one door
	// open, each shadow track gets that door's image. With both open there is no override, and
	// with neither the tracks are hidden.
	const Row kRows[] = {
		{ "neither", 1, false, -1, &aNone },
		{ "almanac only", 15, false, 0, &Vorla::IMAGE_REANIM_SELECTORSCREEN_ALMANAC_SHADOW },
		{ "store only", 1, true, 0, &Vorla::IMAGE_REANIM_SELECTORSCREEN_KEY_SHADOW },
		{ "both", 25, false, 0, &aNone },
	};
	PlayerInfo* aPlayer = AddPlayer();
	MakeMenu();
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mName);
		aPlayer->level = aRow.mLevel;
		aPlayer->storeUnlocked = aRow.mStoreUnlocked;
		mMenu->SyncButtons();
		for (const char* aTrack : { "almanac_key_shadow", "almanac_key_shadow_2" })
		{
			ReanimatorTrackInstance* anInstance = Picture()->GetTrackInstanceByName(aTrack);
			EXPECT_EQ(anInstance->renderGroup, aRow.mRenderGroup);
			if (aRow.mRenderGroup == 0)
			{
				EXPECT_EQ(anInstance->imageOverride, *aRow.mImage);
			}
		}
		EXPECT_EQ(mMenu->almanacButton->mVisible, aRow.mLevel >= 15);
		EXPECT_EQ(mMenu->storeButton->mVisible, aRow.mLevel >= 25 || aRow.mStoreUnlocked);
	}
}

// ---- The opening ----

TEST_F(GameSelectorTest, WithAProfileTheSignDropsAtOnceWhenTheOpeningEnds)
{
	AddPlayer();
	MakeMenu();
	// Two updates before the end of the opening the menu still has to be in its first state, which
	// shows that the sign does not drop early.
	Step(kOpenUpdates - 2);
	EXPECT_EQ(mMenu->selectorState, SELECTOR_OPEN);
	FinishOpening();
	EXPECT_EQ(mMenu->selectorState, SELECTOR_IDLE);
	EXPECT_TRUE(Picture()->IsAnimPlaying("anim_sign"));
	EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_CREATE_USER), nullptr);
}

TEST_F(GameSelectorTest, WithoutAProfileTheSignWaitsForTheNewProfileDialog)
{
	MakeMenu();
	FinishOpening();
	EXPECT_EQ(mMenu->selectorState, SELECTOR_NEW_USER);
	ASSERT_NE(mApp->GetDialog(VOVE_DIALOG_CREATE_USER), nullptr);
	Step(3);
	EXPECT_EQ(mMenu->selectorState, SELECTOR_NEW_USER);

	// The sign waits for the dialog to be gone, not for a profile to exist. None was created here,
	// and the next update still lets it drop.
	mApp->KillDialog(VOVE_DIALOG_CREATE_USER);
	Step();
	EXPECT_EQ(mMenu->selectorState, SELECTOR_SHOW_SIGN);
	EXPECT_TRUE(Picture()->IsAnimPlaying("anim_sign"));
	// The loop has a limit, so a sign that never settles makes the check below fail instead of
	// running for ever.
	for (int i = 0; i < 100 && mMenu->selectorState == SELECTOR_SHOW_SIGN; i++)
		Step();
	EXPECT_EQ(mMenu->selectorState, SELECTOR_IDLE);
}

// ---- The adventure sequence ----

TEST_F(GameSelectorTest, ClickingAdventureRaisesTheHandAndLocksEveryButton)
{
	AddPlayer();
	MakeMenu();
	FinishOpening();
	TakeSounds();
	mMenu->ClickedAdventure();

	EXPECT_TRUE(mMenu->startingGame);
	// Every button is disabled while the hand rises, so that no second action can start before the
	// level opens.
	for (NewVoveButton* aButton : AllButtons())
		EXPECT_TRUE(aButton->mDisabled) << aButton->mId;
	Reanimation* aHand = Reanim(mMenu->handReanimID);
	ASSERT_NE(aHand, nullptr);
	EXPECT_EQ(aHand->reanimationType, ReanimationType::Ririra_hand);
	EXPECT_FLOAT_EQ(aHand->overlayMatrix.m02, -70.0f);
	EXPECT_FLOAT_EQ(aHand->overlayMatrix.m12, 10.0f);
	EXPECT_EQ(aHand->loopType, ReanimLoopType::OnceAndHold);
	// The two rock tracks are drawn outside the clip rectangle and the hand itself is not. The
	// flag belongs to single tracks, not to the whole animation.
	EXPECT_TRUE(aHand->GetTrackInstanceByName("rock1")->ignoreClipRect);
	EXPECT_TRUE(aHand->GetTrackInstanceByName("ROCK_big")->ignoreClipRect);
	EXPECT_FALSE(aHand->GetTrackInstanceByName("hand")->ignoreClipRect);
	const std::vector<int64_t> aSounds = TakeSounds();
	EXPECT_TRUE(Contains(aSounds, Vorla::SOUND_LOSEMUSIC));
	EXPECT_TRUE(Contains(aSounds, FoleySound(FOLEY_DIRT_RISE)));
}

TEST_F(GameSelectorTest, TheAdventureTabletFlashesAndTheLaughComesAt125)
{
	AddPlayer();
	MakeMenu();
	FinishOpening();
	mMenu->ClickedAdventure();
	// The sounds of the click are taken away first, and the loop empties the list on every update,
	// so a laugh is tied to the exact update that played it.
	TakeSounds();
	for (int aCounter = 1; aCounter <= 130; aCounter++)
	{
		Step();
		ASSERT_EQ(mMenu->startingGameCounter, aCounter);
		// The tablet changes colour every ten updates: dark at 1 to 9, white at 10 to 19, dark
		// again from 20, where the remainder is back at 0.
		const Color anExpected = aCounter % 20 > 9 ? Color::White : Color(80, 80, 80, 255);
		ASSERT_EQ(mMenu->adventureButton->GetColor(5), anExpected) << aCounter;
		const bool hasLaugh = Contains(TakeSounds(), Vorla::SOUND_EVILLAUGH);
		ASSERT_EQ(hasLaugh, aCounter == 125) << aCounter;
	}
}

TEST_F(GameSelectorTest, AClickSkipsTheSequenceOnlyInDebugModeAndKeysAreIgnored)
{
	PlayerInfo* aPlayer = AddPlayer();
	MakeMenu();
	FinishOpening();
	mMenu->ClickedAdventure();
	Step(10);
	mMenu->MouseDown(400, 300, 1);
	EXPECT_EQ(mMenu->startingGameCounter, 10);

	mApp->mDebugKeysEnabled = true;
	mMenu->KeyChar('u');
	// The unlock key would change this flag with debug keys on. It stays 0 because the running
	// sequence takes no typed characters.
	EXPECT_EQ(aPlayer->finishedAdventure, 0u);

	mApp->debugMode = true;
	mMenu->MouseDown(400, 300, 1);
	// The click does not start the level itself. It sets the counter to its final value, and the
	// start is left to the update that finds it there.
	EXPECT_EQ(mMenu->startingGameCounter, GAME_SELECTOR_ADVENTURE_UPDATES);
}

// ---- Drawing over the buttons ----

class GameSelectorDrawTest : public GameSelectorTest
{
protected:
	// The overlay drawn into a cleared 800 x 600 image.
	Vorla::MemoryImage& DrawOverlay()
	{
		mScreen = std::make_unique<Vorla::MemoryImage>(nullptr);
		// The screen is cleared to opaque black, the value that Digits treats as not drawn on. The
		// returned image belongs to the fixture and is replaced by the next call.
		std::vector<uint32_t> aBlack(800 * 600, 0xFF000000u);
		mScreen->SetBits(aBlack.data(), 800, 600, true);
		Vorla::Graphics aGraphics(mScreen.get());
		mMenu->DrawOverlay(&aGraphics);
		return *mScreen;
	}

	// The top-left pixels of every 4 x 4 block of a digit cel, as (cel, x, y).
	std::vector<std::tuple<int, int, int>> Digits()
	{
		std::vector<std::tuple<int, int, int>> aFound;
		const uint32_t* aBits = mScreen->GetBits();
		for (int y = 0; y < 600; y++)
			for (int x = 0; x < 800; x++)
			{
				const uint32_t aPixel = aBits[y * 800 + x];
				// A digit pixel carries its cel number plus one in the blue byte, with red and
				// green at zero: 0xFF000004 is cel 3. Black pixels and those with any red or green
				// belong to no digit and are skipped.
				if (aPixel == 0xFF000000u || (aPixel & 0x00FFFF00u) != 0)
					continue;
				const uint32_t aLeft = x > 0 ? aBits[y * 800 + x - 1] : 0;
				const uint32_t anAbove = y > 0 ? aBits[(y - 1) * 800 + x] : 0;
				// A pixel is the corner of a block when neither its left nor its upper neighbour
				// has the same colour. On the screen's edge the neighbour counts as 0, which no
				// opaque pixel equals.
				if (aLeft != aPixel && anAbove != aPixel)
					aFound.emplace_back(int(aPixel & 0xFF) - 1, x, y);
			}
		// The scan runs row by row and the digits stand at different heights, so they are found
		// out of order. Sorting by x gives them from left to right as they are read.
		std::sort(aFound.begin(), aFound.end(), [](const auto& a, const auto& b) { return std::get<1>(a) < std::get<1>(b); });
		return aFound;
	}

	std::unique_ptr<Vorla::MemoryImage> mScreen;
};

TEST_F(GameSelectorDrawTest, TheLevelShowsAsAreaAndSubLevelDigitsOnTheTablet)
{
	using Digit = std::tuple<int, int, int>;
	struct Row
	{
		int mLevel;
		std::vector<Digit> mDigits;
	};
	// The origin is the right background's track at (10.75, 20.25).
	const int ox = 10;
	const int oy = 20;
	// Ten levels make an area. Level 3 is 1-3 and level 55 is 6-5, from (55 - 1) / 10 + 1 = 6 and
	// (55 - 1) % 10 + 1 = 5. Level 40 is the last of area 4, so its second part is 10 and takes
	// two digits.
	const Row kRows[] = {
		{ 3, { Digit { 1, ox + 486, oy + 48 }, Digit { 3, ox + 508, oy + 50 } } },
		{ 40, { Digit { 4, ox + 485, oy + 47 }, Digit { 1, ox + 509, oy + 50 }, Digit { 0, ox + 518, oy + 51 } } },
		{ 55, { Digit { 6, ox + 486, oy + 47 }, Digit { 5, ox + 509, oy + 50 } } },
	};
	PlayerInfo* aPlayer = AddPlayer("Ann", 2);
	MakeMenu();
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mLevel);
		aPlayer->level = aRow.mLevel;
		mMenu->SyncProfile(false);
		DrawOverlay();
		EXPECT_EQ(Digits(), aRow.mDigits);
	}

	// Pressed and hovered, the digits sink by a pixel each way.
	mMenu->adventureButton->mIsDown = true;
	// The digits are drawn by the overlay and not by the button, so the overlay has to read the
	// button's state and follow its pressed look.
	mMenu->adventureButton->mIsOver = true;
	DrawOverlay();
	EXPECT_EQ(Digits(), (std::vector<Digit> { Digit { 6, ox + 487, oy + 48 }, Digit { 5, ox + 510, oy + 51 } }));

	// Level 1 shows the start sign and no number.
	aPlayer->level = 1;
	mMenu->SyncProfile(false);
	DrawOverlay();
	EXPECT_TRUE(Digits().empty());
}

TEST_F(GameSelectorDrawTest, AFinishedAdventureShowsTheSilverOrGoldTrophy)
{
	PlayerInfo* aPlayer = AddPlayer("Ann", 50);
	aPlayer->finishedAdventure = 1;
	MakeMenu();
	const int x = int(kBgLeftX + 12.0f);
	const int y = int(kBgLeftY + 345.0f);
	// A point two pixels inside the trophy's corner is enough, since the two cels differ in
	// colour: 1 in the blue byte is the silver one and 2 the gold one.
	EXPECT_EQ(PixelAt(DrawOverlay(), x + 2, y + 2), 0xFF000001u);

	for (uint32_t& aRecord : aPlayer->challengeRecords)
		aRecord = 100000;
	// The records are set far above what is needed, and this makes sure that they earn the gold
	// trophy before the picture is judged by it.
	ASSERT_TRUE(mApp->EarnedGoldTrophy());
	EXPECT_EQ(PixelAt(DrawOverlay(), x + 2, y + 2), 0xFF000002u);
}

TEST_F(GameSelectorTest, TheTrophyToolTipShowsOnlyOverThePedestal)
{
	struct Row
	{
		int mX;
		int mY;
		bool mShown;
	};
	// The area runs from x 50 to 134 and from y 275 to 499. The first two rows are its corners,
	// and each of the others lies one pixel outside a different edge.
	const Row kRows[] = { { 50, 275, true }, { 134, 499, true }, { 49, 300, false }, { 135, 300, false },
		{ 100, 274, false }, { 100, 500, false } };
	PlayerInfo* aPlayer = AddPlayer("Ann", 50);
	aPlayer->finishedAdventure = 1;
	MakeMenu();
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(testing::Message() << aRow.mX << ", " << aRow.mY);
		// The tool tip reads the manager's last mouse position, so setting that directly avoids
		// sending mouse events to the widgets.
		mApp->mWidgetManager->mLastMouseX = aRow.mX;
		mApp->mWidgetManager->mLastMouseY = aRow.mY;
		mMenu->UpdateTooltip();
		EXPECT_EQ(mMenu->toolTip->visible, aRow.mShown);
	}
	mApp->mWidgetManager->mLastMouseX = 60;
	mApp->mWidgetManager->mLastMouseY = 300;
	mMenu->UpdateTooltip();
	EXPECT_EQ(mMenu->toolTip->x, 20);
	EXPECT_EQ(mMenu->toolTip->y, 495);

	for (uint32_t& aRecord : aPlayer->challengeRecords)
		aRecord = 100000;
	mMenu->UpdateTooltip();
	// The gold trophy moves the tool tip from 20, 495 to 32, 510 while the mouse stays where it
	// was. Its place follows the trophy, not the pointer.
	EXPECT_EQ(mMenu->toolTip->x, 32);
	EXPECT_EQ(mMenu->toolTip->y, 510);
	EXPECT_TRUE(mMenu->toolTip->visible);

	aPlayer->finishedAdventure = 0;
	mMenu->UpdateTooltip();
	EXPECT_FALSE(mMenu->toolTip->visible);
}

TEST_F(GameSelectorTest, AFinishedAdventureAnnouncesItselfOnceWhenTheSignDrops)
{
	// The particle definitions have to be loaded before the opening ends, because the trophy's
	// particle effect is made then and its id is checked at the end.
	LoadParticles();
	PlayerInfo* aPlayer = AddPlayer("Ann", 1);
	aPlayer->finishedAdventure = 1;
	aPlayer->showAdventureCompleteMessage = 1;
	MakeMenu();
	FinishOpening();
	EXPECT_EQ(aPlayer->showAdventureCompleteMessage, 0);
	ASSERT_FALSE(mApp->mOpened.empty());
	EXPECT_EQ(mApp->mOpened.back().mId, VOVE_DIALOG_MESSAGE);
	EXPECT_EQ(mApp->mOpened.back().mHeader, "[ADVENTURE_COMPLETE_HEADER]");
	EXPECT_EQ(mApp->mOpened.back().mLines, "[ADVENTURE_COMPLETE_BODY]");
	// Saved: the profile file on disk has the flag cleared.
	PlayerInfo aStored;
	// A second player object with the same id is filled from disk, so it shows what was saved and
	// not what the first one holds in memory.
	aStored.profileId = aPlayer->profileId;
	aStored.LoadDetails();
	EXPECT_EQ(aStored.showAdventureCompleteMessage, 0);
	EXPECT_EQ(aStored.finishedAdventure, 1u);
	EXPECT_NE(mMenu->trophyParticleID, 0u);
}

// ---- Buttons ----

TEST_F(GameSelectorTest, LockedTabletsExplainThemselvesInAMessageBox)
{
	struct Row
	{
		int mId;
		const char* mText;
	};
	const Row kRows[] = { { 101, "[MINIGAME_LOCKED_MESSAGE]" }, { 102, "[PUZZLE_LOCKED_MESSAGE]" },
		{ 110, "[SURVIVAL_LOCKED_MESSAGE]" } };
	AddPlayer("Ann", 4);
	MakeMenu();
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.mId);
		mApp->mOpened.clear();
		mMenu->ButtonDepress(aRow.mId);
		ASSERT_EQ(mApp->mOpened.size(), 1u);
		EXPECT_EQ(mApp->mOpened[0].mId, VOVE_DIALOG_MESSAGE);
		EXPECT_EQ(mApp->mOpened[0].mHeader, "[MODE_LOCKED]");
		EXPECT_EQ(mApp->mOpened[0].mLines, aRow.mText);
		// A locked tablet only explains itself: the menu stays and no challenge screen is made.
		EXPECT_EQ(mApp->gameSelector, mMenu);
		EXPECT_EQ(mApp->challengeScreen, nullptr);
	}
}

// The parameter pairs a tablet's button id with the page it has to open.
class GameSelectorPageTest : public GameSelectorTest, public testing::WithParamInterface<std::pair<int, ChallengePage>>
{
};

TEST_P(GameSelectorPageTest, AnOpenTabletLeavesForItsChallengePage)
{
	PlayerInfo* aPlayer = AddPlayer("Ann", 4);
	// A finished adventure opens every mode, so one flag is enough for all three tablets even at
	// level 4.
	aPlayer->finishedAdventure = 1;
	MakeMenu();
	mMenu->ButtonDepress(GetParam().first);
	// The menu takes itself away on leaving, so mMenu must not be used after this button press.
	EXPECT_EQ(mApp->gameSelector, nullptr);
	ASSERT_NE(mApp->challengeScreen, nullptr);
	EXPECT_EQ(mApp->challengeScreen->pageIndex, GetParam().second);
	EXPECT_EQ(mApp->gameScene, APP_SCENE_CHALLENGE_SCREEN);
}

INSTANTIATE_TEST_SUITE_P(Tablets, GameSelectorPageTest,
	testing::Values(std::pair { 101, CHALLENGE_PAGE_MINIGAME }, std::pair { 102, CHALLENGE_PAGE_PUZZLE },
		std::pair { 110, CHALLENGE_PAGE_SURVIVAL }));

TEST_F(GameSelectorTest, TheSmallButtonsReachTheirActions)
{
	AddPlayer("Ann", 4);
	MakeMenu();
	mMenu->ButtonDepress(GAME_SELECTOR_QUIT_BUTTON);
	EXPECT_NE(mApp->GetDialog(VOVE_DIALOG_CONFIRM_QUIT), nullptr);
	mMenu->ButtonDepress(GAME_SELECTOR_CHANGE_USER_BUTTON);
	EXPECT_NE(mApp->GetDialog(VOVE_DIALOG_USER), nullptr);
	mMenu->ButtonDepress(GAME_SELECTOR_GHOULMASK_BUTTON);
	EXPECT_NE(mApp->GetDialog(VOVE_DIALOG_GHOULMASK_TOS), nullptr);
	mMenu->ButtonDepress(GAME_SELECTOR_ACHIEVEMENTS_BUTTON);
	// The slide is set up at once but moves only with the updates. None run here, so the counter
	// is still full when the quit button is tried below.
	EXPECT_EQ(mMenu->slideCounter, GAME_SELECTOR_SLIDE_UPDATES);
	EXPECT_EQ(mMenu->destY, -600);
	// During the slide a release does nothing.
	mApp->mOpened.clear();
	mMenu->ButtonDepress(GAME_SELECTOR_QUIT_BUTTON);
	EXPECT_TRUE(mApp->mOpened.empty());
}

TEST_F(GameSelectorTest, HelpLeavesForTheHelpNote)
{
	AddPlayer("Ann", 4);
	MakeMenu();
	mMenu->ButtonDepress(GAME_SELECTOR_HELP_BUTTON);
	EXPECT_EQ(mApp->gameSelector, nullptr);
	ASSERT_NE(mApp->awardScreen, nullptr);
	EXPECT_EQ(mApp->awardScreen->awardType, AWARD_TYPE_HELP_NOTE);
}

TEST_F(GameSelectorTest, TheZenGardenButtonStartsTheGardenAndItsTutorialAtLevel45)
{
	AddPlayer("Ann", 45);
	MakeMenu();
	mMenu->ButtonDepress(GAME_SELECTOR_ZEN_GARDEN_BUTTON);
	EXPECT_EQ(mApp->gameSelector, nullptr);
	EXPECT_EQ(mApp->gameMode, GAME_MODE_ZEN_GARDEN);
	EXPECT_NE(mApp->board, nullptr);
}

TEST_F(GameSelectorTest, EscapeAsksWhetherToQuit)
{
	MakeMenu();
	mMenu->KeyDown(Vorla::KEYCODE_ESCAPE);
	EXPECT_NE(mApp->GetDialog(VOVE_DIALOG_CONFIRM_QUIT), nullptr);
}

// One row describes a profile and where it has to end up: the mode entered after the hand, and
// whether the store opens on the way.
struct AdventureRoute
{
	const char* mName;
	int mLevel;
	bool mFinished;
	bool mStoreIntro;
	int mPottedPlants;
	GameMode mMode;
	bool mStoreOpened;
};

class GameSelectorRouteTest : public GameSelectorTest, public testing::WithParamInterface<AdventureRoute>
{
};

TEST_P(GameSelectorRouteTest, AfterTheHandTheAdventureStartsByTheProfilesRoute)
{
	const AdventureRoute& aRow = GetParam();
	PlayerInfo* aPlayer = AddPlayer("Ann", aRow.mLevel);
	aPlayer->finishedAdventure = aRow.mFinished ? 1 : 0;
	aPlayer->storeIntroPending = aRow.mStoreIntro;
	aPlayer->numPottedPlants = aRow.mPottedPlants;
	MakeMenu();
	mMenu->ClickedAdventure();
	// Dialogs opened before this point are dropped, so the count below covers only what starting
	// the adventure opens.
	mApp->mOpened.clear();
	Step(GAME_SELECTOR_ADVENTURE_UPDATES);
	EXPECT_EQ(mApp->gameSelector, mMenu);
	EXPECT_EQ(mApp->board, nullptr);
	// The hand's full run of updates still leaves the menu in place with no board. The start comes
	// with one update more.
	Step();
	EXPECT_EQ(mApp->gameSelector, nullptr);
	ASSERT_NE(mApp->board, nullptr);
	const std::vector<int> anOpened = mApp->OpenedIds();
	EXPECT_EQ(std::count(anOpened.begin(), anOpened.end(), int(VOVE_DIALOG_STORE)), aRow.mStoreOpened ? 1 : 0);
	if (aRow.mMode != GAME_MODE_INTRO)
	{
		EXPECT_EQ(mApp->gameMode, aRow.mMode);
	}
	else
	{
		// The intro mode runs its timeline, then starts adventure level 1, which plays once its own
		// intro has run.
		EXPECT_EQ(mApp->gameMode, GAME_MODE_INTRO);
		// Both waits are bounded, so a timeline that never ends fails in the check after the loop
		// instead of hanging the test run.
		for (int i = 0; i < 1500 && mApp->gameMode != GAME_MODE_ADVENTURE; i++)
			Step();
		ASSERT_EQ(mApp->gameMode, GAME_MODE_ADVENTURE);
		ASSERT_NE(mApp->board, nullptr);
		EXPECT_EQ(mApp->board->level, 1);
		for (int i = 0; i < 1000 && mApp->gameScene != APP_SCENE_PLAYING; i++)
			Step();
		EXPECT_EQ(mApp->gameScene, APP_SCENE_PLAYING);
	}
}

// The pending store visit opens the store but still leads to the adventure. At level 45 the garden
// comes first unless a potted plant is already owned, and a finished profile at level 1 skips the
// intro. The first field becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Routes, GameSelectorRouteTest,
	testing::Values(AdventureRoute { "FirstTimeAtLevel1", 1, false, false, 0, GAME_MODE_INTRO, false },
		AdventureRoute { "Level35WithTheStoresGift", 35, false, true, 0, GAME_MODE_ADVENTURE, true },
		AdventureRoute { "Level45WithoutAPottedPlant", 45, false, false, 0, GAME_MODE_ZEN_GARDEN, false },
		AdventureRoute { "Level45WithAPottedPlant", 45, false, false, 1, GAME_MODE_ADVENTURE, false },
		AdventureRoute { "FinishedAtLevel1", 1, true, false, 0, GAME_MODE_ADVENTURE, false }),
	[](const testing::TestParamInfo<AdventureRoute>& theInfo) { return std::string(theInfo.param.mName); });

// ---- Keys ----

void TypeKeys(GameSelector* theMenu, const std::string& theKeys)
{
	// Letter key codes are upper case. The cast to unsigned char is needed because toupper is
	// undefined for negative values, which a plain char can hold.
	for (char aChar : theKeys)
		theMenu->KeyDown(static_cast<Vorla::KeyCode>(std::toupper(static_cast<unsigned char>(aChar))));
}

TEST_F(GameSelectorTest, TypedPhrasesToggleTheirModesWithTheirSounds)
{
	PlayerInfo* aPlayer = AddPlayer();
	MakeMenu();
	TakeSounds();

	TypeKeys(mMenu, "tinkerer");
	EXPECT_TRUE(mApp->facialHairMode);
	EXPECT_TRUE(Contains(TakeSounds(), FoleySound(FOLEY_POLEVAULT)));
	EXPECT_TRUE(aPlayer->earnedAchievements[19]);

	// A different phrase switches the same mode, so typing it after the first one turns the mode
	// off again.
	TypeKeys(mMenu, "marigolds");
	EXPECT_FALSE(mApp->facialHairMode);

	TypeKeys(mMenu, "gravel");
	EXPECT_TRUE(mApp->spaceAgeMode);
	EXPECT_TRUE(Contains(TakeSounds(), Vorla::SOUND_BOING));

	// Too short a tree of wisdom: only the buzzer.
	aPlayer->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = 999;
	TypeKeys(mMenu, "walrus");
	EXPECT_FALSE(mApp->candyBurstMode);
	const std::vector<int64_t> aBuzz = TakeSounds();
	EXPECT_TRUE(Contains(aBuzz, Vorla::SOUND_BUZZER));
	EXPECT_FALSE(Contains(aBuzz, FoleySound(FOLEY_JUICY)));
	aPlayer->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = 1000;
	TypeKeys(mMenu, "walrus");
	EXPECT_TRUE(mApp->candyBurstMode);
}

TEST_F(GameSelectorTest, AKeyThatCompletesAnEarlierPhraseIsNotSeenByLaterOnes)
{
	AddPlayer();
	MakeMenu();
	using Vorla::KeyCode;
	// The sequence is Left, Down, Right, Up, entered twice, and still needs its final letters, so
	// nothing has been completed yet.
	for (int aRound = 0; aRound < 2; aRound++)
		for (KeyCode aKey : { Vorla::KEYCODE_LEFT, Vorla::KEYCODE_DOWN, Vorla::KEYCODE_RIGHT, Vorla::KEYCODE_UP })
			mMenu->KeyDown(aKey);
	TakeSounds();
	// 'Q' ends the key sequence, so the phrase that starts with it never hears it.
	TypeKeys(mMenu, "xqorvane");
	EXPECT_TRUE(Contains(TakeSounds(), FoleySound(FOLEY_TAP2)));
	EXPECT_FALSE(mApp->altGroanMode);
	// Typed alone, the same letters work. This shows that the phrase failed above because its
	// first letter had been used up.
	TypeKeys(mMenu, "qorvane");
	EXPECT_TRUE(mApp->altGroanMode);
	EXPECT_TRUE(Contains(TakeSounds(), Vorla::SOUND_ALTGROAN));
}

TEST_F(GameSelectorTest, TheUnlockKeyWorksOnlyWithDebugKeysOn)
{
	PlayerInfo* aPlayer = AddPlayer("Ann", 4);
	MakeMenu();
	mMenu->KeyChar('u');
	EXPECT_EQ(aPlayer->finishedAdventure, 0u);

	const int anId = static_cast<int>(aPlayer->profileId);
	// A save is planted under the current and the legacy name, so the checks at the end can tell
	// whether the key removes both.
	for (const std::string& aName : { GetSavedGameName(0, anId), GetLegacySavedGameName(0, anId) })
		std::ofstream(Vorla::GetAppDataPath(aName)) << "saved";
	aPlayer->coins = 60000;
	mApp->mDebugKeysEnabled = true;
	mMenu->KeyChar('u');
	EXPECT_EQ(aPlayer->finishedAdventure, 2u);
	EXPECT_EQ(aPlayer->coins, 99999);
	EXPECT_NE(aPlayer->hasUsedCheatKeys, 0);
	EXPECT_NE(aPlayer->hasUnlockedMinigames, 0);
	EXPECT_NE(aPlayer->hasUnlockedPuzzles, 0);
	EXPECT_NE(aPlayer->hasUnlockedSurvival, 0);
	for (int i = 0; i < PlayerInfo::NUM_CHALLENGE_RECORDS; i++)
	{
		// Four entries stay at 0 while all others are set to 20, so the unlock must not simply
		// fill the whole array.
		const bool isKept = i == 12 || i == 49 || i == 59 || i == 69;
		EXPECT_EQ(aPlayer->challengeRecords[i], isKept ? 0u : 20u) << i;
	}
	EXPECT_FALSE(mMenu->minigamesLocked);
	EXPECT_TRUE(mMenu->hasTrophy);
	// The profile is preloaded behind a loading message drawn at once, closed afterwards.
	EXPECT_EQ(mApp->mDrawDirtyCalls, 1);
	// The message has to be open at the moment of the forced draw. Opened later, it would not be
	// seen while the loading holds up the normal updates.
	EXPECT_TRUE(mApp->mLoadingDialogAtDraw);
	EXPECT_FALSE(mMenu->loading);
	EXPECT_FALSE(mApp->FileExists(GetSavedGameName(0, anId)));
	EXPECT_FALSE(mApp->FileExists(GetLegacySavedGameName(0, anId)));
	EXPECT_EQ(mApp->GetDialog(VOVE_DIALOG_MESSAGE), nullptr);
}

TEST_F(GameSelectorTest, TheLetterCClearsTheLocksForThisMenuOnly)
{
	PlayerInfo* aPlayer = AddPlayer("Ann", 4);
	MakeMenu();
	mApp->mDebugKeysEnabled = true;
	mMenu->KeyChar('C');
	EXPECT_FALSE(mMenu->minigamesLocked);
	EXPECT_FALSE(mMenu->survivalLocked);
	EXPECT_EQ(mMenu->puzzleButton->GetColor(5), Color::White);
	// The key changes the menu's own copies of the locks and not the profile, so the next sync
	// with the profile brings them back.
	EXPECT_EQ(aPlayer->hasUnlockedMinigames, 0);
}

// ---- Mouse ----

TEST_F(GameSelectorTest, AFlowerPopsWhenClickedWithinTwentyPixelsOfItsCentre)
{
	MakeMenu();
	TakeSounds();
	// 20 px away: nothing; 19 px: the first flower plays once.
	mMenu->MouseDown(gFlowerCenter[0].x + 12, gFlowerCenter[0].y + 16, 1);
	EXPECT_FLOAT_EQ(Reanim(mMenu->flowerReanimID[0])->animRate, 0.0f);
	EXPECT_TRUE(TakeSounds().empty());
	mMenu->MouseDown(gFlowerCenter[0].x + 19, gFlowerCenter[0].y, 1);
	EXPECT_FLOAT_EQ(Reanim(mMenu->flowerReanimID[0])->animRate, 24.0f);
	EXPECT_FLOAT_EQ(Reanim(mMenu->flowerReanimID[1])->animRate, 0.0f);
	EXPECT_TRUE(Contains(TakeSounds(), FoleySound(FOLEY_LIMBS_POP)));
	// A flower already playing does not pop again.
	mMenu->MouseDown(gFlowerCenter[0].x, gFlowerCenter[0].y, 1);
	EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(GameSelectorTest, TheAchievementsSlideTakes75UpdatesAndIgnoresReleases)
{
	AddPlayer();
	MakeMenu();
	FinishOpening();
	mMenu->ShowAchievementsScreen();
	EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, mMenu->achievementsWidget);
	// One update short of the full slide, the counter is still above 0, which is what makes the
	// release and the second slide below do nothing.
	Step(74);
	EXPECT_GT(mMenu->slideCounter, 0);
	mMenu->ButtonDepress(GAME_SELECTOR_ADVENTURE_BUTTON);
	EXPECT_FALSE(mMenu->startingGame);
	// A second slide asked for meanwhile is ignored.
	mMenu->SlideTo(0, 0);
	Step();
	EXPECT_EQ(mMenu->mX, 0);
	EXPECT_EQ(mMenu->mY, -600);
	EXPECT_EQ(mMenu->achievementsWidget->mY, 0);
	// The other side screen keeps its distance of 800 from the menu and goes up with it, although
	// it is not the one being shown.
	EXPECT_EQ(mMenu->ghoulmaskWidget->mX, 800);
	EXPECT_EQ(mMenu->ghoulmaskWidget->mY, -600);

	mMenu->SlideTo(0, 0);
	Step(75);
	EXPECT_EQ(mMenu->mY, 0);
	EXPECT_EQ(mMenu->achievementsWidget->mY, 600);
}

TEST_F(GameSelectorTest, TheDestructorKillsTheMenusEffects)
{
	AddPlayer();
	MakeMenu();
	mMenu->ClickedAdventure();
	// The ids are copied out first, because the menu that holds them is about to be deleted. The
	// click on adventure before this makes sure that the hand exists too.
	std::vector<uint32_t> anIds = { mMenu->selectorReanimID, mMenu->leafReanimID, mMenu->handReanimID };
	anIds.insert(anIds.end(), std::begin(mMenu->cloudReanimID), std::end(mMenu->cloudReanimID));
	anIds.insert(anIds.end(), std::begin(mMenu->flowerReanimID), std::end(mMenu->flowerReanimID));
	// The menu has to leave the manager before it is deleted. Both remaining pointers are then
	// cleared, so that later cleanup does not reach for freed memory.
	mApp->mWidgetManager->RemoveWidget(mMenu);
	delete mMenu;
	mMenu = nullptr;
	mApp->gameSelector = nullptr;
	for (uint32_t anId : anIds)
	{
		Reanimation* aReanim = mApp->ReanimationTryToGet(anId);
		// A killed effect may still occupy its slot until the next cleaning, so an id that is
		// found but marked dead counts as well as one that is gone.
		EXPECT_TRUE(aReanim == nullptr || aReanim->dead) << anId;
	}
}

} // namespace
} // namespace TarvonTest
