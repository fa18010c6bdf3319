// Tests of the level intro: its timeline by level, Revid Zuzo's opening lines, the board's
// movements, the street zombies, his talk and its timing tags, the zombies-won sequence and the
// presentation boards. The cut scene is stepped as the board's update steps it.
#include "game/CutScene.h"

#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/TarvStringFile.h"
#include "framework/Dialog.h"
#include "framework/MTRand.h"
#include "framework/WidgetManager.h"
#include "framework/MemoryImage.h"
#include "game/Resources.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/MessageWidget.h"
#include "game/Music.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/StoreScreen.h"
#include "game/system/StoreItem.h"
#include "tests/game/PlayRecorder.h"
#include "tests/game/RiriraActorTestKit.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

// Builds a board for a chosen mode and level, drives its cut scene by hand and reads the results
// from the scene, the board, the player and the app. Intro sets up the level and starts the intro,
// while Bare stops short of both so that a test can call one part of the scene alone. One of them
// has to run before Scene, Step or the counters, which dereference mBoard. Step stands in for a
// board update, and StepUntil and StepsToPlay repeat it until a condition holds. The derived
// fixtures add a sound recorder and the tour's script.
class CutSceneTest : public RiriraActorTest
{
protected:
	CutSceneTest()
	{
		// The fixture owns the music and the app gets a bare pointer to it, so the destructor has
		// to take that pointer back.
		mMusic = std::make_unique<Music>();
		A().music = mMusic.get();
	}
	~CutSceneTest() override
	{
		// The board goes first, while the app still has its music. mMusic itself is destroyed
		// after this body has run, so nothing reached from the board's teardown finds a dead
		// object.
		DeleteBoard();
		A().music = nullptr;
	}

	// A board of theMode for the player at theLevel, set up as a new game sets it up, in its intro.
	Board& Intro(int theMode, int theLevel, bool theFinished = false)
	{
		Board& aBoard = Bare(theMode, theLevel, theFinished);
		aBoard.InitLevel();
		// Set again after InitLevel, so that StartLevelIntro finds the intro scene whatever the
		// level set-up did to it.
		A().gameScene = APP_SCENE_LEVEL_INTRO;
		aBoard.cutScene->StartLevelIntro();
		return aBoard;
	}
	// The board without its level set-up, for the intro's set-up alone.
	Board& Bare(int theMode, int theLevel, bool theFinished = false)
	{
		// The player's level and finished flag are written before the board is made, so whatever
		// the board reads from the player while it is built already matches the case.
		mPlayer->level = theLevel;
		mPlayer->finishedAdventure = theFinished ? 1 : 0;
		Board& aBoard = MakeBoard(theMode);
		A().board = &aBoard;
		aBoard.level = theLevel;
		A().gameScene = APP_SCENE_LEVEL_INTRO;
		return aBoard;
	}
	// Looks the scene up through mBoard on each call, so it follows the newest board when a test
	// makes several. A reference kept from an earlier board would not.
	CutScene& Scene() { return *mBoard->cutScene; }
	// One board update as far as the cut scene sees it.
	void Step()
	{
		// Advances the counter before the scene runs. The scene's clock, sceneTime, moves by 10
		// per step while nothing holds it, so 100 steps are 1000 on the clock.
		mBoard->updateCount++;
		mBoard->cutScene->Update();
	}
	// Steps until theDone holds, at most theMax; the number of steps taken, -1 when it never held.
	int StepUntil(const std::function<bool()>& theDone, int theMax = 3000)
	{
		// The condition is tested before each step, so one that already holds returns 0 without
		// stepping. The default 3000 steps cover about 30000 on the clock, well past the longest
		// intro end used here, 10380.
		for (int i = 0; i < theMax; i++)
		{
			if (theDone())
				return i;
			Step();
		}
		// The condition gets a last look after the final step, so one that comes true on step
		// theMax still counts. Tests compare the result with 0 or more, because -1 means it never
		// came true.
		return theDone() ? theMax : -1;
	}
	// Returns the number of updates until the scene itself switches the app to play, or -1 if it
	// does not within the default limit.
	int StepsToPlay() { return StepUntil([&] { return A().gameScene == APP_SCENE_PLAYING; }); }
	int CountKind(RiriraType theType)
	{
		int aCount = 0;
		// Dead and dying ones stay in the list for a while, so they are skipped here rather than
		// counted.
		for (Ririra& aRirira : mBoard->zombies)
			aCount += aRirira.ririraType == theType && !aRirira.IsDeadOrDying() ? 1 : 0;
		return aCount;
	}
	int StreetRiriras()
	{
		// A fromWave of -2 marks a zombie placed for the street, which separates these from
		// zombies of a real wave.
		int aCount = 0;
		for (Ririra& aRirira : mBoard->zombies)
			aCount += aRirira.fromWave == -2 && !aRirira.IsDeadOrDying() ? 1 : 0;
		return aCount;
	}

	std::unique_ptr<Music> mMusic;
};

// ---- Timeline ----

TEST_F(CutSceneTest, PlayStartsAtTheEndOfTheIntroByLevel)
{
	struct Case
	{
		const char* mName;
		int mLevel;
		// The extra time the sod takes. Level 4 ends at 10380, which is level 3's 8380 plus 2000.
		// Levels 1 and 2 have the sod but no ready-set-plant, and end 1830 earlier, at 8550.
		int mSodTime;
		int mEnd;
	};
	// A first-time level: sod on 1, 2 and 4, no ready-set-plant below 3.
	const Case kCases[] = {
		{ "level 3", 3, 0, 8380 },
		{ "level 1", 1, 2000, 8550 },
		{ "level 2", 2, 2000, 8550 },
		{ "level 4", 4, 2000, 10380 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = Intro(GAME_MODE_ADVENTURE, aCase.mLevel);
		EXPECT_EQ(Scene().sodTime, aCase.mSodTime);
		EXPECT_EQ(Scene().GetIntroEndTime(), aCase.mEnd);
		// The view begins at 220, on the house, and has to be back at 0 when play starts.
		EXPECT_EQ(aBoard.mX, 220);
		// The board's first update is its own, then one scene step per update.
		EXPECT_EQ(StepsToPlay(), aCase.mEnd / 10 + 1);
		// The clock stops exactly on the end time. For level 3 that takes 839 steps: one that
		// leaves the clock at 0, then 838 of 10 each to reach 8380.
		EXPECT_EQ(Scene().sceneTime, aCase.mEnd);
		// The street figures are for show, so none of them may be left once play begins.
		EXPECT_EQ(StreetRiriras(), 0);
		ASSERT_NE(aBoard.menuButton, nullptr);
		EXPECT_FALSE(aBoard.menuButton->hidden);
		EXPECT_EQ(aBoard.mX, 0);
	}
}

TEST_F(CutSceneTest, TheFirstLevelRollsItsSodAndFadesTheMusicWithoutReadySetPlant)
{
	Board& aBoard = Intro(GAME_MODE_ADVENTURE, 1);
	// The sod starts unrolled at 0 and is fully rolled at 1000.
	EXPECT_EQ(aBoard.sodPosition, 0);
	EXPECT_EQ(Scene().readySetPlantTime, 0);
	// The view rests on the house for the first 150 updates.
	for (int i = 0; i < 151; i++)
	{
		// 151 steps are the update that leaves the clock alone plus 150 that bring it to 1500, and
		// the view must still rest at the last of them.
		Step();
		ASSERT_EQ(aBoard.mX, 220) << i;
	}
	for (int i = 0; i < 20; i++)
		Step();
	EXPECT_LT(aBoard.mX, 220);
	// StepUntil stops at the exact clock value. The clock moves in tens, so only multiples of 10
	// can be waited for with an equality.
	ASSERT_GE(StepUntil([&] { return Scene().sceneTime == 6000; }), 0);
	EXPECT_EQ(CountReanims(ReanimationType::SodRoll), 1);
	TarvParticleSystem* aDirt = LastParticle(ParticleEffect::SodRoll);
	ASSERT_NE(aDirt, nullptr);
	EXPECT_EQ(CountParticles(ParticleEffect::SodRoll), 1);
	ASSERT_GE(StepUntil([&] { return Scene().sceneTime == 6540; }), 0);
	// Checked one step early as well, so that the test pins the fade to the step that reaches
	// 6550, which is 2000 before the intro ends at 8550.
	EXPECT_NE(mMusic->fadeOutDuration, 200);
	Step();
	EXPECT_EQ(mMusic->fadeOutDuration, 200);
	// The roll is linear from 6000: at 6550, 550 of the 2000 have passed, and 550 / 2000 of 1000
	// is 275.
	EXPECT_EQ(aBoard.sodPosition, 275);
	EXPECT_GT(StepsToPlay(), 0);
	EXPECT_EQ(aBoard.sodPosition, 1000);
	EXPECT_EQ(CountReanims(ReanimationType::StartReadySetPlant), 0);
}

TEST_F(CutSceneTest, LevelsTwoAndFourRollTwoSods)
{
	// Intro makes a new board on each pass, so the second level does not start from the first
	// one's scene.
	for (int aLevel : { 2, 4 })
	{
		SCOPED_TRACE(aLevel);
		Intro(GAME_MODE_ADVENTURE, aLevel);
		ASSERT_GE(StepUntil([&] { return Scene().sceneTime == 6000; }), 0);
		EXPECT_EQ(CountReanims(ReanimationType::SodRoll), 2);
		EXPECT_EQ(CountParticles(ParticleEffect::SodRoll), 2);
	}
}

TEST_F(CutSceneTest, WithRevidZuzoTheSeedChooserHoldsTheClock)
{
	Intro(GAME_MODE_ADVENTURE, 11);
	// The later moments of this level are offsets from this value: he speaks at 2500 + 250 = 2750
	// and the seed chooser opens at 2500 + 4250 = 6750.
	ASSERT_EQ(Scene().crazyZuzoTime, 2500);
	ASSERT_GE(StepUntil([&] { return A().crazyZuzoMessageIndex != -1; }), 0);
	EXPECT_EQ(Scene().sceneTime, 2750);
	EXPECT_EQ(A().crazyZuzoMessageIndex, 201);
	// He holds the clock until he has no more to say.
	Step();
	EXPECT_EQ(Scene().sceneTime, 2750);
	Scene().MouseDown(400, 300);
	EXPECT_EQ(A().crazyZuzoMessageIndex, -1);
	ASSERT_GE(StepUntil([&] { return Scene().seedChoosing; }), 0);
	EXPECT_EQ(Scene().sceneTime, 6750);
	for (int i = 0; i < 30; i++)
		Step();
	EXPECT_EQ(Scene().sceneTime, 6750);
	Scene().EndSeedChooser();
	// Closing the chooser moves the clock one tick itself. Left at 6750, the clock would still
	// stand on the moment that opens the chooser.
	EXPECT_EQ(Scene().sceneTime, 6760);
	EXPECT_FALSE(Scene().seedChoosing);
	Step();
	EXPECT_EQ(Scene().sceneTime, 6770);
}

TEST_F(CutSceneTest, ADebugClickBeforeHisPartCancelsUpToTheSeedChooser)
{
	Intro(GAME_MODE_ADVENTURE, 11);
	// Outside debug mode a click at this point does not skip ahead, so the flag has to be set
	// before the click.
	A().debugMode = true;
	ASSERT_GE(StepUntil([&] { return Scene().sceneTime == 1000; }), 0);
	Scene().MouseDown(400, 300);
	// The skip lands 20 short of the chooser's 6750. The next step reaches 6740 with the chooser
	// closed, and the one after opens it in the normal way, so a skipped intro still offers the
	// seed choice.
	EXPECT_EQ(Scene().sceneTime, 6730);
	Step();
	EXPECT_FALSE(Scene().seedChoosing);
	Step();
	EXPECT_TRUE(Scene().seedChoosing);
	EXPECT_EQ(Scene().sceneTime, 6750);
}

// The fog of a fog level, with the intro played to its end (the seed choice and Revid Zuzo's
// talk taken at once) or skipped before the fog rolled in: it ends at the same place.
TEST_F(CutSceneTest, ASkippedIntroLeavesTheFogWhereTheIntroEndsIt)
{
	// Plays level 31 to the start of play and returns the fog offset by value, since the next call
	// replaces the board. The flag chooses between the full intro and one cancelled part of the
	// way.
	auto aFogAtTheEnd = [&](bool isSkipped) {
		Board& aBoard = Intro(GAME_MODE_ADVENTURE, 31);
		EXPECT_EQ(aBoard.background, BACKGROUND_FOG);
		EXPECT_GT(aBoard.fogOffset, 500.0f);
		bool isCancelled = false;
		// The bound keeps the test from hanging if play never starts. The check on gameScene after
		// the loop reports that case.
		for (int i = 0; i < 20000 && A().gameScene != APP_SCENE_PLAYING; i++)
		{
			// Skipped once the seeds are chosen, well before the fog rolls in.
			if (isSkipped && !isCancelled && Scene().sceneTime > Scene().crazyZuzoTime + 4600)
			{
				EXPECT_GT(aBoard.fogOffset, 500.0f);
				Scene().CancelIntro();
				isCancelled = true;
			}
			// The chooser and his lines both hold the clock, so they are dismissed as soon as they
			// appear. Without this the loop would run to its bound.
			if (Scene().seedChoosing)
				Scene().EndSeedChooser();
			if (A().crazyZuzoMessageIndex != -1)
				Scene().MouseDown(400, 300);
			Step();
			// The fog is moved by the board's own update, which Step does not run, so it is moved
			// here once per step to keep pace with the scene.
			aBoard.UpdateFogPosition();
		}
		EXPECT_EQ(A().gameScene, APP_SCENE_PLAYING);
		// A few more fog updates in play, so that the comparison is made on where the offset comes
		// to rest.
		for (int i = 0; i < 3; i++)
			aBoard.UpdateFogPosition();
		return aBoard.fogOffset;
	};
	// The played intro is checked first to bring the fog in, with an offset below 1. Otherwise two
	// runs that both left it out at 500 would agree and prove nothing.
	const float aPlayed = aFogAtTheEnd(false);
	EXPECT_LT(aPlayed, 1.0f);
	EXPECT_NEAR(aFogAtTheEnd(true), aPlayed, 0.5f);
}

TEST_F(CutSceneTest, TheFinalBossWaitsForHimUnlessTheLastBoardWasLost)
{
	Intro(GAME_MODE_ADVENTURE, 50);
	EXPECT_EQ(Scene().crazyZuzoTime, 6500);
	EXPECT_EQ(Scene().bossTime, 4000);
	A().boardOutcome = BOARD_OUTCOME_LOST;
	// Cleared so that a tune started by the second intro would show. The music object is the same
	// one the first intro used.
	mMusic->currentTune = MUSIC_TUNE_NONE;
	Intro(GAME_MODE_ADVENTURE, 50);
	// After a lost board his part is dropped and no tune is started, while the boss keeps its
	// 4000.
	EXPECT_EQ(Scene().crazyZuzoTime, 0);
	EXPECT_EQ(Scene().bossTime, 4000);
	EXPECT_EQ(mMusic->currentTune, MUSIC_TUNE_NONE);
}

TEST_F(CutSceneTest, AContinuedSurvivalStageNeitherPansNorRollsInMowers)
{
	Board& aBoard = Intro(GAME_MODE_SURVIVAL_DAY_NORMAL, 1, true);
	ASSERT_GE(StepUntil([&] { return Scene().seedChoosing; }), 0);
	// The first stage is played through to the lawn, which gives the later checks a board that has
	// already had its full intro and its mowers.
	Scene().EndSeedChooser();
	ASSERT_GT(StepsToPlay(), 0);
	const int aMowers = aBoard.voveMowers.size;
	// A stage number above 0 is what makes the next StartLevelIntro a repick on this same board.
	aBoard.challenge->survivalStage = 1;
	// The mowers are removed so that one rolled in by the repick would show up in the count at the
	// end.
	aBoard.voveMowers.DataArrayFreeAll();
	aBoard.Move(0, 0);
	A().gameScene = APP_SCENE_LEVEL_INTRO;
	Scene().StartLevelIntro();
	EXPECT_GT(aMowers, 0);
	EXPECT_TRUE(Scene().IsSurvivalRepick());
	EXPECT_EQ(Scene().voveMowerTime, 0);
	// The view starts on the lawn at 0, not on the house at 220 as in a first intro.
	EXPECT_EQ(aBoard.mX, 0);
	// The stage's seeds are picked again, then the view comes back.
	ASSERT_GE(StepUntil([&] { return Scene().seedChoosing; }), 0);
	Scene().EndSeedChooser();
	// The chooser opens at crazyZuzoTime + 4250, so this is 250 beyond it, and there are still no
	// new mowers.
	ASSERT_GE(StepUntil([&] { return Scene().sceneTime > Scene().crazyZuzoTime + 4500; }), 0);
	EXPECT_EQ(aBoard.voveMowers.size, 0u);
}

TEST_F(CutSceneTest, TheClockStandsDuringTheShovelLesson)
{
	for (TutorialState aState : { TUTORIAL_SHOVEL_PICKUP, TUTORIAL_SHOVEL_DIG, TUTORIAL_SHOVEL_KEEP_DIGGING })
	{
		SCOPED_TRACE(aState);
		Board& aBoard = Intro(GAME_MODE_ADVENTURE, 3);
		// The first step leaves the clock alone, so two are taken to have it running before the
		// lesson stops it.
		Step();
		Step();
		const int aTime = Scene().sceneTime;
		aBoard.tutorialState = aState;
		Step();
		EXPECT_EQ(Scene().sceneTime, aTime);
		aBoard.tutorialState = TUTORIAL_OFF;
		Step();
		// After the lesson the clock goes on by a single tick. The time spent waiting is not made
		// up.
		EXPECT_EQ(Scene().sceneTime, aTime + 10);
	}
}

// ---- Revid Zuzo's opening line ----

TEST_F(CutSceneTest, RevidZuzoOpensByTheFirstMatchingRow)
{
	struct Case
	{
		const char* mName;
		int mMode;
		int mLevel;
		bool mFinished;
		std::function<void(PlayerInfo&)> mSetUp;
		// The number of the opening line, or -1 when he has no part in that intro.
		int mDialog;
	};
	// Builds a set-up from a purse and the number of slots already bought. The numbers sit on the
	// edge of the rule: 75 is enough for the first slot and 74 is not.
	const auto aCoins = [](int theCoins, uint32_t theSlots) {
		return [=](PlayerInfo& thePlayer) {
			thePlayer.coins = theCoins;
			thePlayer.purchases[STORE_ITEM_SEED_SLOT] = theSlots;
		};
	};
	const auto aNothing = [](PlayerInfo&) {};
	const Case kCases[] = {
		{ "first 11", GAME_MODE_ADVENTURE, 11, false, aNothing, 201 },
		{ "first 12", GAME_MODE_ADVENTURE, 12, false, aNothing, 1401 },
		{ "first 13, the first slot affordable", GAME_MODE_ADVENTURE, 13, false, aCoins(75, 0), 1501 },
		{ "first 14, too poor", GAME_MODE_ADVENTURE, 14, false, aCoins(74, 0), -1 },
		{ "first 16, the second slot affordable", GAME_MODE_ADVENTURE, 16, false, aCoins(500, 1), 1551 },
		{ "first 17, refused twice", GAME_MODE_ADVENTURE, 17, false,
			[](PlayerInfo& thePlayer) {
				// With this much money only the two refusals can be what keeps him silent.
				thePlayer.coins = 9999;
				thePlayer.declinedSlotOffers = 2;
			},
			-1 },
		{ "bowling, first", GAME_MODE_ADVENTURE, 5, false, aNothing, 2400 },
		{ "bowling, again", GAME_MODE_ADVENTURE, 5, true, aNothing, 2411 },
		{ "first 21", GAME_MODE_ADVENTURE, 21, false, aNothing, 501 },
		{ "whack-a-zombie", GAME_MODE_ADVENTURE, 15, false, aNothing, 401 },
		{ "little trouble", GAME_MODE_ADVENTURE, 25, true, aNothing, 701 },
		{ "first 31", GAME_MODE_ADVENTURE, 31, false, aNothing, 801 },
		{ "vase breaker", GAME_MODE_ADVENTURE, 35, true, aNothing, 2500 },
		{ "stormy night", GAME_MODE_ADVENTURE, 40, true, aNothing, 1101 },
		{ "first 41", GAME_MODE_ADVENTURE, 41, false, aNothing, 1201 },
		{ "bungee blitz, first", GAME_MODE_ADVENTURE, 45, false, aNothing, 1301 },
		{ "bungee blitz, again", GAME_MODE_ADVENTURE, 45, true, aNothing, 1304 },
		{ "level 1 again", GAME_MODE_ADVENTURE, 1, true, aNothing, 1601 },
		{ "first zombie puzzle", GAME_MODE_I_RIRIRA_1, 1, true, aNothing, 2200 },
		{ "the tour", GAME_MODE_UPSELL, 1, true, aNothing, 3300 },
		{ "first vase puzzle", GAME_MODE_SCARY_POTTER_1, 1, true, aNothing, 3000 },
		{ "first vase puzzle beaten", GAME_MODE_SCARY_POTTER_1, 1, true,
			[](PlayerInfo& thePlayer) { thePlayer.ChallengeRecord(GAME_MODE_SCARY_POTTER_1) = 1; }, -1 },
		{ "final boss", GAME_MODE_ADVENTURE, 50, true, aNothing, 2300 },
		{ "tree without food", GAME_MODE_TREE_OF_WISDOM, 1, true, aCoins(0, 0), 3200 },
		{ "tree with food", GAME_MODE_TREE_OF_WISDOM, 1, true,
			[](PlayerInfo& thePlayer) { thePlayer.purchases[STORE_ITEM_TREE_FOOD] = kConsumableBase + 1; }, -1 },
		{ "first 3", GAME_MODE_ADVENTURE, 3, false, aNothing, -1 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		*mPlayer = PlayerInfo();
		// The player is reset for each case, because coins, purchases, refusals and puzzle records
		// all decide which line he opens with.
		mPlayer->name = "Ann";
		aCase.mSetUp(*mPlayer);
		// Called after the case's set-up, as Bare then writes the level and the finished flag from
		// the case into the same player.
		Board& aBoard = Bare(aCase.mMode, aCase.mLevel, aCase.mFinished);
		aBoard.challenge->conveyorBeltCounter = 5;
		Scene().StartLevelIntro();
		// The opening line is spoken (and cleared) at 2750; before that it is the intro's.
		EXPECT_EQ(Scene().crazyZuzoDialog, aCase.mDialog);
		// The dialog and his time go together: a line without time would never be spoken, and time
		// without a line would be an empty wait.
		EXPECT_EQ(Scene().crazyZuzoTime > 0, aCase.mDialog != -1);
		if (aCase.mDialog == 2411)
		{
			EXPECT_EQ(aBoard.challenge->conveyorBeltCounter, 0);
		}
		if (aCase.mDialog == 3200)
		{
			EXPECT_TRUE(aBoard.storeButton == nullptr || aBoard.storeButton->hidden);
		}
	}
}

TEST_F(CutSceneTest, WithoutRevidZuzoTheTitleNamesThePlaceOrTheMode)
{
	// Supplies the title texts the cases expect. {PLAYER} is filled in from the player's name,
	// which has to be Ann here.
	EXPECT_TRUE(TarvStringListReadItems("[PLAYERS_HOUSE]\n{PLAYER}'s house\n\n[PLAYERS_BACKYARD]\n{PLAYER}'s yard\n\n"
										"[PLAYERS_ROOF]\n{PLAYER}'s roof\n"));
	struct Case
	{
		const char* mName;
		int mMode;
		int mLevel;
		std::string mTitle;
	};
	const Case kCases[] = {
		{ "day", GAME_MODE_ADVENTURE, 3, "Ann's house" },
		{ "night", GAME_MODE_ADVENTURE, 13, "Ann's house" },
		{ "pool", GAME_MODE_ADVENTURE, 23, "Ann's yard" },
		{ "fog", GAME_MODE_ADVENTURE, 33, "Ann's yard" },
		{ "roof", GAME_MODE_ADVENTURE, 44, "Ann's roof" },
		{ "a challenge", GAME_MODE_WAR_AND_PEAS, 1, TarvStringTranslate(GetChallengeDefinition(15).challengeName) },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = Intro(aCase.mMode, aCase.mLevel);
		// The title is looked for only where he has no part. Level 13 can bring the seed slot
		// offer, so this player must not qualify for it.
		EXPECT_EQ(Scene().crazyZuzoTime, 0);
		EXPECT_EQ(aBoard.helpIndex, ADVICE_NONE);
		// The label goes through the translation first, since it is compared with finished text
		// and not with a string key.
		EXPECT_EQ(TarvStringTranslate(aBoard.advice->label), aCase.mTitle);
		EXPECT_EQ(aBoard.advice->style, MESSAGE_STYLE_STAGE_TEXT);
		EXPECT_EQ(mMusic->currentTune, MUSIC_TUNE_SELECTION);
	}
}

// ---- Revid Zuzo's talk ----

TEST_F(CutSceneTest, TimingTagsReadTheirNumber)
{
	struct Case
	{
		const char* mText;
		int mDelay;
		int mTalk;
	};
	// Without a tag both times are 100. A tag with no digits reads as 0, a space before the number
	// is skipped, a minus sign counts, and a number too large for an int ends at INT_MAX.
	const Case kCases[] = {
		{ "Hi {DELAY_250} there", 250, 100 },
		{ "Hi there", 100, 100 },
		{ "{TIME_}Hi", 100, 0 },
		{ "{TIME_ 40}{DELAY_-5}", -5, 40 },
		{ "{DELAY_99999999999}", INT_MAX, 100 },
	};
	Bare(GAME_MODE_UPSELL, 1);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mText);
		// Each case loads its text under the same key, replacing the last one, so crazyZuzoMessage
		// can stay at 3300.
		ASSERT_TRUE(TarvStringListReadItems((std::string("[CRAZY_ZUZO_3300]\n") + aCase.mText + "\n").c_str()));
		Scene().crazyZuzoMessage = 3300;
		EXPECT_EQ(Scene().ParseDelayTimeFromMessage(), aCase.mDelay);
		// Parsing the delay also starts the countdown with it. This is checked before the talk
		// time is parsed, so it shows the effect of the first call alone.
		EXPECT_EQ(Scene().crazyZuzoCountdown, aCase.mDelay);
		EXPECT_EQ(Scene().ParseTalkTimeFromMessage(), aCase.mTalk);
	}
}

TEST_F(CutSceneTest, AClickAdvancesOneLineOnlyWhileHisPartRuns)
{
	// Three lines in a row, so that one click can be told from a jump to the end of his talk.
	ASSERT_TRUE(TarvStringListReadItems("[CRAZY_ZUZO_201]\nOne\n\n[CRAZY_ZUZO_202]\nTwo\n\n[CRAZY_ZUZO_203]\nThree\n"));
	Intro(GAME_MODE_ADVENTURE, 11);
	ASSERT_GE(StepUntil([&] { return A().crazyZuzoMessageIndex == 201; }), 0);
	Scene().MouseDown(0, 0);
	EXPECT_EQ(A().crazyZuzoMessageIndex, 202);
	Scene().KeyDown(Vorla::KEYCODE_SPACE);
	EXPECT_EQ(A().crazyZuzoMessageIndex, 203);
	Scene().KeyDown(Vorla::KEYCODE_ESCAPE);
	// Escape is no advance key here: the line stays at 203, while space and a click both move on.
	EXPECT_EQ(A().crazyZuzoMessageIndex, 203);
	Scene().MouseDown(0, 0);
	EXPECT_EQ(A().crazyZuzoMessageIndex, -1);
	EXPECT_EQ(A().crazyZuzoPhase, ZUZO_PHASE_LEAVE);
	// After his part a click does nothing.
	ASSERT_GE(StepUntil([&] { return Scene().sceneTime > 6000; }), 0);
	const int aTime = Scene().sceneTime;
	Scene().MouseDown(0, 0);
	EXPECT_EQ(Scene().sceneTime, aTime);
}

TEST_F(CutSceneTest, LinesTriggerTheirActions)
{
	ASSERT_TRUE(TarvStringListReadItems("[CRAZY_ZUZO_404]\na\n\n[CRAZY_ZUZO_405]\nb\n\n[CRAZY_ZUZO_406]\nc\n\n"
										"[CRAZY_ZUZO_2405]\nd\n\n[CRAZY_ZUZO_2406]\ne\n\n[CRAZY_ZUZO_2407]\nf\n\n"
										"[CRAZY_ZUZO_3200]\ng\n\n[CRAZY_ZUZO_3201]\nh\n"));
	// The level is not set up and the intro is not started. The lines are set directly and
	// advanced by hand, which tests their actions without the timeline.
	Board& aBoard = Bare(GAME_MODE_ADVENTURE, 3);
	A().CrazyZuzoEnter();
	A().CrazyZuzoTalkIndex(404);
	aBoard.challenge->conveyorBeltCounter = 7;
	Scene().AdvanceCrazyZuzoDialog(false);
	// Moving from 404 to 405 clears the belt counter, and moving on to 406 lets graves appear. The
	// flag is checked after both steps to show that it does not come early.
	EXPECT_EQ(aBoard.challenge->conveyorBeltCounter, 0);
	EXPECT_FALSE(aBoard.enableGraveStones);
	Scene().AdvanceCrazyZuzoDialog(false);
	EXPECT_TRUE(aBoard.enableGraveStones);

	// At 2406 the shovel lesson starts and he leaves, unless the intro is being skipped.
	A().CrazyZuzoTalkIndex(2406);
	Scene().AdvanceCrazyZuzoDialog(false);
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_SHOVEL_PICKUP);
	EXPECT_EQ(A().crazyZuzoMessageIndex, -1);
	// He has just left, so the line is set again. With the skip argument true the advance goes on
	// to 2407 instead of stopping for the lesson.
	A().CrazyZuzoTalkIndex(2406);
	Scene().AdvanceCrazyZuzoDialog(true);
	EXPECT_EQ(A().crazyZuzoMessageIndex, 2407);

	// 3200 hands over five tree foods and shows the buttons.
	A().CrazyZuzoTalkIndex(3200);
	// A board without its level set-up may have no menu button, so the button is hidden and
	// checked only when it exists.
	if (aBoard.menuButton != nullptr)
		aBoard.menuButton->hidden = true;
	Scene().AdvanceCrazyZuzoDialog(false);
	// A consumable is stored as kConsumableBase plus the number held, so five foods for a player
	// who had none are the base plus 5.
	EXPECT_EQ(mPlayer->purchases[STORE_ITEM_TREE_FOOD], kConsumableBase + 5u);
	EXPECT_EQ(A().crazyZuzoMessageIndex, 3201);
	if (aBoard.menuButton != nullptr)
	{
		EXPECT_FALSE(aBoard.menuButton->hidden);
	}
}

TEST_F(CutSceneTest, TheSeedSlotOfferTakesItsAnswer)
{
	ASSERT_TRUE(TarvStringListReadItems("[CRAZY_ZUZO_1502]\na\n\n[CRAZY_ZUZO_1503]\nb\n\n[CRAZY_ZUZO_1552]\nc\n\n"
										"[CRAZY_ZUZO_1553]\nd\n\n[CRAZY_ZUZO_1510]\nyes\n\n[CRAZY_ZUZO_1520]\nno\n\n"
										"[CRAZY_ZUZO_1560]\nyes2\n\n[CRAZY_ZUZO_1570]\nno2\n\n"
										"[UPGRADE_DIALOG_BODY]\nHold {SLOTS} seeds\n"));
	struct Case
	{
		const char* mName;
		// The line before the question. Advancing from 1502 to 1503, or from 1552 to 1553, is what
		// opens the offer.
		int mAskedAfter;
		uint32_t mBought;
		int mButton;
		// The line he goes on with after the answer: one for a yes and another for a no, different
		// for the two slots.
		int mThen;
	};
	const Case kCases[] = {
		{ "the first slot, yes", 1502, 0, Vorla::DIALOG_BUTTON_YES, 1510 },
		{ "the first slot, no", 1502, 0, Vorla::DIALOG_BUTTON_NO, 1520 },
		{ "the second slot, yes", 1552, 1, Vorla::DIALOG_BUTTON_YES, 1560 },
		{ "the second slot, no", 1552, 1, Vorla::DIALOG_BUTTON_NO, 1570 },
		// Closed without an answer: a no.
		{ "closed", 1502, 0, -1, 1520 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		*mPlayer = PlayerInfo();
		mPlayer->name = "Ann";
		mPlayer->coins = 3000;
		mPlayer->purchases[STORE_ITEM_SEED_SLOT] = aCase.mBought;
		Board& aBoard = Bare(GAME_MODE_ADVENTURE, 16);
		aBoard.InitLevel();
		// Read before the offer is answered, because the price depends on the slots already bought
		// and a yes changes that.
		const int aPrice = StoreScreen::GetItemCost(STORE_ITEM_SEED_SLOT);
		const int aBankWidth = aBoard.seedBank->width;
		const int aPackets = aBoard.seedBank->numPackets;
		// The save file is removed, so finding one afterwards proves that the answer wrote it.
		std::filesystem::remove(mPlayer->GetUserFileName());
		// What the offer showed, kept as it is answered.
		std::string aHeader;
		std::string aLines;
		// The dialog's place relative to the centre of the screen.
		Vorla::TPoint<int> aPos { 0, 0 };
		// Stays at -1 if the dialog never opens, which then fails the check on the coin bank.
		int aCoinBank = -1;
		bool isModal = false;
		// The first callback receives the open dialog and presses the button. The second starts
		// the talk that opens it.
		WithAnswer(
			VOVE_DIALOG_UPGRADE,
			[&](Vorla::Dialog& theOffer) {
				// Everything is copied before the button is pressed, because the answer closes the
				// dialog and its fields must not be read after that.
				aHeader = theOffer.mHeader;
				aLines = theOffer.mLines;
				aPos = { theOffer.mX - (800 - theOffer.mWidth) / 2, theOffer.mY - (600 - theOffer.mHeight) / 2 };
				aCoinBank = A().board != nullptr ? A().board->coinBankFadeCount : -1;
				isModal = A().mWidgetManager->mBaseModalWidget == &theOffer;
				theOffer.ButtonDepress(aCase.mButton);
			},
			[&] {
				A().CrazyZuzoEnter();
				A().CrazyZuzoTalkIndex(aCase.mAskedAfter);
				Scene().AdvanceCrazyZuzoDialog(false);
			});

		EXPECT_EQ(A().GetDialog(VOVE_DIALOG_UPGRADE), nullptr);
		EXPECT_TRUE(isModal);
		EXPECT_EQ(aHeader, A().GetMoneyString(aPrice));
		// The text names the size after buying: 0 bought gives 0 + 7 = 7 seeds, and 1 bought gives
		// 8.
		EXPECT_EQ(aLines, "Hold " + std::to_string(aCase.mBought + 7) + " seeds");
		EXPECT_EQ(aPos, Vorla::TPoint<int>(120, 130));
		// The coin bank has to be showing while the offer is open, so the player can compare the
		// price with the purse.
		EXPECT_GT(aCoinBank, 90);
		EXPECT_EQ(A().crazyZuzoMessageIndex, aCase.mThen);
		const bool isYes = aCase.mButton == Vorla::DIALOG_BUTTON_YES;
		EXPECT_EQ(mPlayer->coins, isYes ? 3000 - aPrice : 3000);
		EXPECT_EQ(mPlayer->purchases[STORE_ITEM_SEED_SLOT], aCase.mBought + (isYes ? 1 : 0));
		// Closing the dialog counts as a refusal just as a no does, and two refusals end the
		// offers for good.
		EXPECT_EQ(mPlayer->declinedSlotOffers, isYes ? 0 : 1);
		// Only a yes is saved at once. After a no or a close there is still no file.
		EXPECT_EQ(std::filesystem::exists(mPlayer->GetUserFileName()), isYes);
		// The bank on the board in play grows by one packet straight away, without waiting for the
		// next level.
		EXPECT_EQ(aBoard.seedBank->numPackets, aPackets + (isYes ? 1 : 0));
		if (isYes)
		{
			EXPECT_GT(aBoard.seedBank->width, aBankWidth);
		}
		// Removed so that the next case begins without him and his last line.
		A().CrazyZuzoDie();
	}
}

TEST_F(CutSceneTest, TwoRefusedSlotOffersAreNotMadeAgain)
{
	*mPlayer = PlayerInfo();
	mPlayer->coins = 3000;
	// One board serves all three counts, since the offer is worked out anew each time
	// StartLevelIntro runs. The coins stay ample, so the refusals alone make the difference.
	Bare(GAME_MODE_ADVENTURE, 13);
	struct Case
	{
		int mRefusals;
		bool mOffered;
	};
	for (const Case& aCase : { Case { 0, true }, Case { 1, true }, Case { 2, false } })
	{
		SCOPED_TRACE(aCase.mRefusals);
		mPlayer->declinedSlotOffers = aCase.mRefusals;
		EXPECT_EQ(Scene().CanGetPacketUpgrade(), aCase.mOffered);
		Scene().StartLevelIntro();
		EXPECT_EQ(Scene().crazyZuzoDialog, aCase.mOffered ? 1501 : -1);
	}
}

// ---- Street zombies ----

TEST_F(CutSceneTest, StreetCellsSuitTheirKinds)
{
	struct Case
	{
		const char* mName;
		RiriraType mType;
		StageBackground mBackground;
		int mX;
		int mY;
		// Marks the cell to the left as taken before asking. It needs a column above 0, since the
		// test writes to mX - 1.
		bool mTakeLeft;
		bool mAllowed;
	};
	const Case kCases[] = {
		{ "plain in column 0", CONEHEAD_RIRIRA, BACKGROUND_DAY, 0, 0, false, true },
		{ "plain in column 0 by the pool", CONEHEAD_RIRIRA, BACKGROUND_POOL, 0, 2, false, false },
		{ "row 0 of column 0 on the roof", CONEHEAD_RIRIRA, BACKGROUND_ROOF, 0, 0, false, false },
		{ "row 1 of column 0 on the roof", CONEHEAD_RIRIRA, BACKGROUND_ROOF, 0, 1, false, true },
		{ "vaulter in column 0", POLE_VAULTING_RIRIRA, BACKGROUND_DAY, 0, 2, false, false },
		{ "vaulter in row 0 of column 1", POLE_VAULTING_RIRIRA, BACKGROUND_DAY, 1, 0, false, false },
		{ "vaulter in column 1", POLE_VAULTING_RIRIRA, BACKGROUND_DAY, 1, 2, false, true },
		{ "vaulter in column 1 by the pool", POLE_VAULTING_RIRIRA, BACKGROUND_POOL, 1, 2, false, false },
		{ "row 0 of column 4", CONEHEAD_RIRIRA, BACKGROUND_DAY, 4, 0, false, false },
		{ "balloon in column 4 in the fog", BALLOON_RIRIRA, BACKGROUND_FOG, 4, 2, false, false },
		{ "balloon in column 4 by day", BALLOON_RIRIRA, BACKGROUND_DAY, 4, 2, false, true },
		{ "zomboni in column 3", ZOMBONI, BACKGROUND_DAY, 3, 2, false, false },
		{ "zomboni in column 4", ZOMBONI, BACKGROUND_DAY, 4, 2, false, true },
		{ "gargantuar in row 0", GARGANTUAR, BACKGROUND_DAY, 3, 0, false, false },
		{ "gargantuar in column 2", GARGANTUAR, BACKGROUND_DAY, 2, 2, false, true },
		{ "gargantuar beside a taken cell", REDEYED_GARGANTUAR, BACKGROUND_DAY, 2, 2, true, false },
		{ "gargantuar in column 1 by the pool", GARGANTUAR, BACKGROUND_POOL, 1, 2, false, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = Bare(GAME_MODE_ADVENTURE, 3);
		// The stage is set directly after the board is made, so the level number does not decide
		// which rules apply.
		aBoard.background = aCase.mBackground;
		StreetGrid aGrid = {};
		// Without mTakeLeft this writes false to the case's own cell, which is already false, so
		// the grid stays empty.
		aGrid[aCase.mX - (aCase.mTakeLeft ? 1 : 0)][aCase.mY] = aCase.mTakeLeft;
		EXPECT_EQ(Scene().CanRiriraGoInGridSpot(aCase.mType, aCase.mX, aCase.mY, aGrid), aCase.mAllowed);
		// Whatever the kind's own rules say, a taken cell is refused. This is asked for each case,
		// including the ones just allowed.
		aGrid[aCase.mX][aCase.mY] = true;
		EXPECT_FALSE(Scene().CanRiriraGoInGridSpot(aCase.mType, aCase.mX, aCase.mY, aGrid));
	}
}

TEST_F(CutSceneTest, TheStreetShowsEachKindByItsShare)
{
	// NOTE: zombies added from a wave are mirrored in the roster (25 - t), so the requests show
	// as their mirrors: buckethead 4 as ladder 21, football 7 as pogo 18.
	struct Case
	{
		const char* mName;
		int mBuckets;
		int mFootballs;
		int mLadders;
		int mPogos;
	};
	// The street has room for ten. Of 50 requests, 40 make 8 and 10 make 2. Then 49 would make
	// 9.8, cut to 9, and 1 would make 0.2, raised to 1 so that its kind is still seen. With four
	// requests, fewer than ten, all are shown.
	const Case kCases[] = {
		{ "40 and 10", 40, 10, 8, 2 },
		{ "49 and 1", 49, 1, 9, 1 },
		{ "3 and 1", 3, 1, 3, 1 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = Bare(GAME_MODE_ADVENTURE, 3);
		// Both waves have to count as part of the level, because the footballs are asked for in
		// the second one.
		aBoard.numWaves = 2;
		for (int i = 0; i < MAX_RIRIRAS_IN_WAVE; i++)
		{
			aBoard.zombiesInWave[0][i] = i < aCase.mBuckets ? BUCKETHEAD_RIRIRA : RIRIRA_NONE;
			// The flag bearer follows the footballs. It must not reach the street or take a share,
			// which the total checked below would reveal. The remaining slots are cleared.
			aBoard.zombiesInWave[1][i] = i < aCase.mFootballs ? FOOTBALL_RIRIRA : i == aCase.mFootballs ? FLAG_RIRIRA : RIRIRA_NONE;
		}
		Scene().PlaceStreetRiriras();
		EXPECT_EQ(CountKind(LADDER_RIRIRA), aCase.mLadders);
		EXPECT_EQ(CountKind(POGO_RIRIRA), aCase.mPogos);
		EXPECT_EQ(StreetRiriras(), aCase.mLadders + aCase.mPogos);
		for (Ririra& aRirira : aBoard.zombies)
			EXPECT_EQ(aRirira.fromWave, -2);
	}
}

TEST_F(CutSceneTest, WithTheBossSwapDoneEachPlainRequestCostsOneDraw)
{
	Board& aBoard = Bare(GAME_MODE_ADVENTURE, 3);
	// With the swap already made, the plain requests cannot turn into the boss, and the street is
	// left empty.
	aBoard.firstPlainRiriraSwapped = true;
	aBoard.numWaves = 1;
	for (int i = 0; i < MAX_RIRIRAS_IN_WAVE; i++)
		aBoard.zombiesInWave[0][i] = RIRIRA;
	// The same seed is used twice: once for the placing followed by a marker draw, and once for
	// ten plain draws followed by the same marker. The markers match only if the placing used ten
	// draws, one per street request. An extra draw would shift the later random results of a
	// seeded game.
	Vorla::SRand(42);
	Scene().PlaceStreetRiriras();
	const int aNext = Vorla::Rand(1000000);
	EXPECT_EQ(StreetRiriras(), 0);
	Vorla::SRand(42);
	for (int i = 0; i < 10; i++)
		Vorla::Rand(1000);
	EXPECT_EQ(aNext, Vorla::Rand(1000000));
}

// The board makes the boss of the first plain zombie asked for; the boss, a machine for the lawn's
// edge, is no street figure: it stands in the street unseen.
TEST_F(CutSceneTest, TheBossOfTheFirstPlainRequestStandsInTheStreetUnseen)
{
	Intro(GAME_MODE_ADVENTURE, 1);
	// The first step does not move the clock, and the street is filled by the second.
	Step();
	Step();
	EXPECT_TRUE(Scene().placedStreetRiriras);
	// The other plain requests of the level add no figures, so the boss is the one zombie in the
	// street.
	EXPECT_EQ(StreetRiriras(), 1);
	ASSERT_EQ(CountKind(BOSS), 1);
	for (Ririra& aRirira : mBoard->zombies)
	{
		if (aRirira.ririraType == BOSS)
		{
			EXPECT_FALSE(aRirira.visible);
		}
	}
}

TEST_F(CutSceneTest, StreetPositionsFollowTheCell)
{
	struct Case
	{
		const char* mName;
		StageBackground mBackground;
		int mX;
		int mY;
		float mPosX;
		float mPosY;
	};
	// A zomboni takes no jitter: 830 + 56 x - 30, 70 + 90 y (+ 30 in odd columns) - 10.
	const Case kCases[] = {
		{ "even", BACKGROUND_DAY, 2, 1, 912, 150 },
		{ "odd", BACKGROUND_DAY, 3, 2, 968, 270 },
		{ "roof", BACKGROUND_ROOF, 3, 2, 963, 257 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = Bare(GAME_MODE_ADVENTURE, 3);
		aBoard.background = aCase.mBackground;
		Ririra* aRirira = Scene().PlaceARirira(ZOMBONI, aCase.mX, aCase.mY);
		ASSERT_NE(aRirira, nullptr);
		EXPECT_EQ(aRirira->posX, aCase.mPosX);
		EXPECT_EQ(aRirira->posY, aCase.mPosY);
		// Odd columns stand 30 lower, so they sort in front of the even ones of their row but
		// behind the next row. In row 1 the orders are 300004 and 300006, and row 2 begins at
		// 300008.
		EXPECT_EQ(aRirira->renderOrder, 300000 + 4 * aCase.mY + 2 * (aCase.mX % 2));
	}
}

TEST_F(CutSceneTest, BungeesHangFromTheFirstCells)
{
	for (int aMode : { int(GAME_MODE_ADVENTURE), int(GAME_MODE_BUNGEE_BLITZ) })
	{
		SCOPED_TRACE(aMode);
		Board& aBoard = Bare(aMode, 3);
		StreetGrid aGrid = {};
		Scene().FindAndPlaceRirira(BUNGEE_RIRIRA, aGrid);
		// A bungee does not use up a cell, so a walking zombie can still be given the first one.
		EXPECT_FALSE(aGrid[0][0]);
		EXPECT_EQ(StreetRiriras(), aMode == GAME_MODE_BUNGEE_BLITZ ? 3 : 1);
		float anX = 950;
		for (Ririra& aRirira : aBoard.zombies)
		{
			EXPECT_EQ(aRirira.posX, anX);
			EXPECT_EQ(aRirira.posY, 50);
			// Below the 300000 where the walking street zombies begin, so the bungees sort behind
			// them.
			EXPECT_EQ(aRirira.renderOrder, 200000);
			anX += 50;
		}
	}
}

TEST_F(CutSceneTest, AFullStreetPutsTheRestInTheMiddle)
{
	Bare(GAME_MODE_ADVENTURE, 3);
	StreetGrid aGrid;
	for (auto& aColumn : aGrid)
		for (bool& aCell : aColumn)
			aCell = true;
	// Both start outside the grid, so a call that left them unset would be noticed.
	int x = -1;
	int y = -1;
	Scene().FindPlaceForStreetRiriras(CONEHEAD_RIRIRA, aGrid, x, y);
	// With no free cell the search still gives an answer, the middle one, and figures may then
	// share a place.
	EXPECT_EQ(x, 2);
	EXPECT_EQ(y, 2);
}

TEST_F(CutSceneTest, FlowerPotsFillTheirColumns)
{
	struct Case
	{
		const char* mName;
		int mMode;
		int mLevel;
		int mColumns;
	};
	const Case kCases[] = {
		{ "41", GAME_MODE_ADVENTURE, 41, 5 },
		{ "42", GAME_MODE_ADVENTURE, 42, 4 },
		{ "43", GAME_MODE_ADVENTURE, 43, 3 },
		{ "50", GAME_MODE_ADVENTURE, 50, 3 },
		{ "a day level", GAME_MODE_ADVENTURE, 3, 0 },
		{ "columns as you see them", GAME_MODE_COLUMN_AS_YOU_SEE_EM, 1, 8 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = Bare(aCase.mMode, aCase.mLevel, true);
		Scene().AddFlowerPots();
		// Cleared for each case. One pot in a column is enough to mark it, so the test pins which
		// columns are filled and not how many pots each has.
		bool aColumnHas[MAX_GRID_SIZE_X] = {};
		for (Plant& aPlant : aBoard.plants)
		{
			EXPECT_EQ(aPlant.seedType, FLOWER_POT);
			aColumnHas[aPlant.column] = true;
		}
		// Columns past the count are checked to be empty too, so a level with 0 must have no pots
		// anywhere.
		for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
			EXPECT_EQ(aColumnHas[aCol], aCol < aCase.mColumns) << aCol;
	}
}

// ---- Zombies won ----

TEST_F(CutSceneTest, TheZombiesWonSequenceEndsInTheGameOverDialog)
{
	// Gives the animation the track names read further down. It has to be in place before the
	// scene starts that animation.
	WriteReanimTracks("RirirasWon", { "anim_screen", "fullscreen", "RirirasWon" });
	Board& aBoard = Intro(GAME_MODE_ADVENTURE, 3);
	// The intro is played out first, so the sequence starts from a lawn in play with the view at
	// 0.
	ASSERT_GT(StepsToPlay(), 0);
	A().gameScene = APP_SCENE_RIRIRAS_WON;
	Scene().StartRirirasWon();
	EXPECT_EQ(Scene().sceneTime, 0);
	EXPECT_FALSE(aBoard.showShovel);
	ASSERT_GE(StepUntil([&] { return Scene().sceneTime == 1500; }), 0);
	EXPECT_EQ(aBoard.mX, 0);
	ASSERT_GE(StepUntil([&] { return Scene().sceneTime == 3500; }), 0);
	// The view has travelled back to the house, the same 220 where the intro begins.
	EXPECT_EQ(aBoard.mX, 220);
	ASSERT_GE(StepUntil([&] { return Scene().sceneTime == 6000; }), 0);
	Reanimation* aWon = A().ReanimationTryToGet(Scene().zombiesWonReanimID);
	ASSERT_NE(aWon, nullptr);
	EXPECT_EQ(aWon->reanimationType, ReanimationType::RirirasWon);
	EXPECT_EQ(aWon->loopType, ReanimLoopType::OnceAndHold);
	EXPECT_EQ(aWon->animRate, 12.0f);
	EXPECT_EQ(aWon->renderOrder, 900000);
	EXPECT_EQ(aWon->GetTrackInstanceByName("fullscreen")->trackColor, Vorla::Color(0, 0, 0, 255));
	// A click before the dialog does nothing.
	Scene().RiriraWonClick();
	EXPECT_EQ(A().board, &aBoard);
	EXPECT_FALSE(Scene().IsCutSceneOver());
	// The picture shakes from 7000 to 8000.
	const auto aShake = [&] { return aWon->GetTrackInstanceByName("RirirasWon")->shakeOverride; };
	EXPECT_EQ(aShake(), 0.0f);
	ASSERT_GE(StepUntil([&] { return Scene().sceneTime == 7000; }), 0);
	EXPECT_EQ(aShake(), 1.0f);
	ASSERT_GE(StepUntil([&] { return Scene().sceneTime == 8000; }), 0);
	EXPECT_EQ(aShake(), 0.0f);
	// One tick before the dialog is due. The next step reaches 11000 and opens it, which fixes the
	// moment from both sides.
	ASSERT_GE(StepUntil([&] { return Scene().sceneTime == 10990; }), 0);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_GAME_OVER), nullptr);
	Step();
	Vorla::Dialog* aDialog = A().GetDialog(VOVE_DIALOG_GAME_OVER);
	ASSERT_NE(aDialog, nullptr);
	EXPECT_EQ(A().mWidgetManager->mFocusWidget, aDialog);
	// Outside survival the dialog says nothing more.
	EXPECT_EQ(aDialog->mLines, "");
	EXPECT_TRUE(Scene().IsCutSceneOver());
}

TEST_F(CutSceneTest, TheSurvivalGameOverCountsTheFlags)
{
	ASSERT_TRUE(TarvStringListReadItems("[SURVIVAL_DEATH_MESSAGE]\nYou survived {FLAGS}.\n\n[ONE_FLAG]\none flag\n\n"
										"[COUNT_FLAGS]\n{COUNT} flags\n"));
	Board& aBoard = Bare(GAME_MODE_SURVIVAL_DAY_NORMAL, 1, true);
	aBoard.InitLevel();
	const int aPerFlag = aBoard.GetNumWavesPerFlag();
	struct Case
	{
		int mFlags;
		const char* mText;
	};
	for (const Case& aCase : { Case { 3, "You survived 3 flags." }, Case { 1, "You survived one flag." } })
	{
		SCOPED_TRACE(aCase.mFlags);
		// Raises the wave until the board itself reports the wanted number of flags. If there were
		// no waves per flag the step of 100 ends the loop at once, and the next check fails
		// instead of the test hanging.
		for (aBoard.currentWave = 0; aBoard.currentWave < 100 && aBoard.GetSurvivalFlagsCompleted() < aCase.mFlags;)
			aBoard.currentWave += aPerFlag > 0 ? 1 : 100;
		ASSERT_EQ(aBoard.GetSurvivalFlagsCompleted(), aCase.mFlags);
		A().gameScene = APP_SCENE_RIRIRAS_WON;
		// The clock is set one tick short of 11000, so a single step opens the dialog without
		// playing the whole sequence.
		Scene().sceneTime = 10990;
		Step();
		auto* aDialog = dynamic_cast<Vorla::Dialog*>(A().GetDialog(VOVE_DIALOG_GAME_OVER));
		ASSERT_NE(aDialog, nullptr);
		EXPECT_EQ(aDialog->mLines, aCase.mText);
		// Names the base class so that its version is called directly instead of any override. The
		// queued deletion is then carried out, so the next case finds no dialog open.
		A().Vorla::VorlaAppBase::KillDialog(VOVE_DIALOG_GAME_OVER);
		A().ProcessSafeDeleteList();
	}
}

// ---- Presentation boards ----

TEST_F(CutSceneTest, SampleBoardsArePlantedAndAlreadyFighting)
{
	struct Case
	{
		const char* mName;
		// The loader under test, held as a pointer to a member function, so that one body can
		// check all four boards.
		void (CutScene::*mLoad)();
		int mPlants;
	};
	const Case kCases[] = {
		{ "intro", &CutScene::LoadIntroBoard, 28 },
		{ "pool", &CutScene::LoadUpsellBoardPool, 30 },
		{ "fog", &CutScene::LoadUpsellBoardFog, 26 },
		{ "roof", &CutScene::LoadUpsellBoardRoof, 51 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = Bare(GAME_MODE_INTRO, 1);
		aBoard.InitLevel();
		const int aUpdates = aBoard.updateCount;
		(Scene().*aCase.mLoad)();
		EXPECT_TRUE(A().muteGameSounds);
		EXPECT_FALSE(Scene().simulatingBoard);
		// A loader runs the board for 100 updates so that the fight is already under way when it
		// is first seen. Sounds stay muted, and simulatingBoard is false again afterwards.
		EXPECT_EQ(aBoard.updateCount - aUpdates, 100);
		EXPECT_EQ(static_cast<int>(aBoard.plants.size), aCase.mPlants);
		EXPECT_GT(aBoard.zombies.size, 0u);
		// The scene's clock did not run while the board was fast-forwarded.
		EXPECT_EQ(Scene().sceneTime, 0);
	}
}

TEST_F(CutSceneTest, ClearingASampleBoardKeepsOnlyRevidZuzo)
{
	Board& aBoard = Bare(GAME_MODE_UPSELL, 1);
	aBoard.InitLevel();
	// He enters before the board is loaded, so the clearing has something of his that it must
	// spare.
	A().CrazyZuzoEnter();
	Scene().LoadUpsellBoardPool();
	ASSERT_GT(aBoard.plants.size, 0u);
	Scene().ClearUpsellBoard();
	EXPECT_EQ(aBoard.plants.size, 0u);
	EXPECT_EQ(aBoard.zombies.size, 0u);
	// 800 is the right edge of the lawn, so a row with this value has no ice on it.
	EXPECT_EQ(aBoard.iceMinX[3], 800);
	int aLive = 0;
	// Dead animations can stay in the list until it is swept, so the live ones are counted. One is
	// left, and the next check shows that it is his.
	for (Reanimation& aReanim : A().effectSystem->reanimationHolder->reanimations)
		aLive += aReanim.dead ? 0 : 1;
	EXPECT_EQ(aLive, 1);
	EXPECT_NE(A().ReanimationTryToGet(static_cast<uint32_t>(A().crazyZuzoReanimId)), nullptr);
}

TEST_F(CutSceneTest, TheIntroModePansAcrossItsSampleBoard)
{
	Board& aBoard = Intro(GAME_MODE_INTRO, 1, true);
	EXPECT_EQ(Scene().crazyZuzoTime, 0);
	EXPECT_TRUE(Scene().ShouldRunUpsellBoard());
	EXPECT_EQ(mMusic->currentTune, MUSIC_TUNE_POOL);
	// The sample board is loaded on the step that brings the clock to 10, not by StartLevelIntro.
	ASSERT_GE(StepUntil([&] { return Scene().sceneTime == 10; }), 0);
	EXPECT_GT(aBoard.plants.size, 0u);
	// NOTE: the sample board's fast-forward may shake the board (a gargantuar's smash), which
	// leaves it at 0; the pan holds it again from the next step.
	Step();
	EXPECT_EQ(aBoard.mX, 100);
	ASSERT_GE(StepUntil([&] { return Scene().sceneTime == 8890; }), 0);
	EXPECT_EQ(aBoard.mX, 0);
	ASSERT_GE(StepUntil([&] { return Scene().sceneTime == 11890; }), 0);
	EXPECT_EQ(aBoard.mX, -100);
	// The adventure starts at 13890, replacing this board (the whole game's walk shows that).
	ASSERT_GE(StepUntil([&] { return Scene().sceneTime == 13880; }), 0);
	EXPECT_EQ(A().board, &aBoard);
	EXPECT_EQ(A().gameMode, GAME_MODE_INTRO);
}

// The sounds an intro-mode or tour test hears, with the scene's cues given ids of their own.
class CutSceneSoundTest : public CutSceneTest
{
protected:
	CutSceneSoundTest()
	{
		A().mSoundManager = mSounds;
		// Sounds are let through at the start. The recorder would otherwise stay empty because of
		// the mute and not because the scene is quiet.
		A().muteGameSounds = false;
	}
	~CutSceneSoundTest() override
	{
		// The board is torn down while the recorder is still in place. The base destructor calls
		// DeleteBoard again, so that function has to accept that there is no board.
		DeleteBoard();
		A().mSoundManager = nullptr;
		delete mSounds;
	}
	// Returns the ids played since the last call and empties the list, so calling it without using
	// the result discards what came before.
	std::vector<int64_t> Heard()
	{
		std::vector<int64_t> anIds;
		for (const PlayRecorder::Play& aPlay : mSounds->mPlays)
			anIds.push_back(aPlay.mId);
		mSounds->mPlays.clear();
		return anIds;
	}

	// Made before the constructor's body runs, which hands it to the app. The fixture owns it and
	// deletes it after the app's pointer is cleared.
	PlayRecorder* mSounds = new PlayRecorder();
	ScopedSoundId mHugeWave { Vorla::SOUND_HUGE_WAVE, 21 };
	ScopedSoundId mSiren { Vorla::SOUND_SIREN, 22 };
	ScopedSoundId mFinalWave { Vorla::SOUND_FINALWAVE, 23 };
};

TEST_F(CutSceneSoundTest, TheIntroModeHearsOnlyItsWaveAndSiren)
{
	Board& aBoard = Intro(GAME_MODE_INTRO, 1, true);
	// Drops whatever the set-up played, so the list below holds the timeline's own sounds.
	Heard();
	std::vector<std::pair<int, int64_t>> aHeard;
	while (Scene().sceneTime < 13880)
	{
		Step();
		for (int64_t anId : Heard())
			aHeard.push_back({ Scene().sceneTime, anId });
	}
	// The wave comes at 5900, the moment the black is gone in the drawing test, and the siren at
	// 10690. The times are exact, so a repeated or early cue fails too.
	const std::vector<std::pair<int, int64_t>> kExpected = { { 5900, 21 }, { 10690, 22 } };
	EXPECT_EQ(aHeard, kExpected);
	// The cues are heard through the mute, which stays on for the board.
	EXPECT_TRUE(A().muteGameSounds);
	EXPECT_GT(aBoard.plants.size, 0u);
}

// The tour's lines from 3300 to 3317, each said for two updates and followed by one of pause;
// 3311 is said long enough for its tune to start at 90 updates left.
class CutSceneTourTest : public CutSceneSoundTest
{
protected:
	CutSceneTourTest()
	{
		// The talk is built with very short times, so that a whole tour takes fewer than 200
		// updates.
		std::string aLines;
		for (int i = 3300; i <= 3317; i++)
			aLines += "[CRAZY_ZUZO_" + std::to_string(i) + "]\n" + (i == 3311 ? "{TIME_95}" : "{TIME_2}") +
				"line {DELAY_1}\n\n";
		EXPECT_TRUE(TarvStringListReadItems(aLines.c_str()));
		// The scene hangs plants and effects on these tracks by name, so they have to exist before
		// he enters.
		WriteReanimTracks("CrazyZuzo",
			{ "anim_idle", "anim_enter", "anim_idle_handing", "Zuzo_handinghand", "Zuzo_body1", "Zuzo_pot" });
		WriteReanimTracks("ThreePeater", { "anim_idle", "anim_head1", "anim_head2", "anim_head3" });
	}
	// The tour's board, with Revid Zuzo standing in it.
	Board& Tour()
	{
		Board& aBoard = Intro(GAME_MODE_UPSELL, 1, true);
		A().CrazyZuzoEnter();
		// Puts him straight into his idle phase, so the lines can begin without waiting for his
		// entrance.
		A().crazyZuzoPhase = ZUZO_PHASE_IDLE;
		Heard();
		return aBoard;
	}
	// Tour steps until theMessage is said; false when it never is.
	bool StepTo(int theMessage)
	{
		// UpdateUpsell is called directly, without Step, so the tour moves while the rest of the
		// scene stands still. The bound of 400 is more than twice the length of the whole script.
		for (int i = 0; i < 400 && Scene().crazyZuzoMessage != theMessage; i++)
			Scene().UpdateUpsell();
		return Scene().crazyZuzoMessage == theMessage;
	}
	// The effects hanging on a track of Revid Zuzo.
	Attachment* ZuzoTrack(const char* theTrack)
	{
		Reanimation* aZuzo = A().ReanimationTryToGet(static_cast<uint32_t>(A().crazyZuzoReanimId));
		// Gives null when he is not there, which the callers check before they look at the
		// effects.
		if (aZuzo == nullptr)
			return nullptr;
		return A().effectSystem->attachmentHolder->attachments.DataArrayTryToGet(
			aZuzo->GetTrackInstanceByName(theTrack)->attachmentID);
	}
};

TEST_F(CutSceneTourTest, RevidZuzoHoldsUpThePlantsHeTalksAbout)
{
	Tour();
	Scene().UpdateUpsell();
	EXPECT_EQ(Scene().crazyZuzoMessage, 3300);
	EXPECT_EQ(A().crazyZuzoMessageIndex, 3300);
	// The countdown takes its 2 from the {TIME_2} tag, and the same update starts the line.
	EXPECT_EQ(Scene().crazyZuzoCountdown, 2);

	struct Case
	{
		int mMessage;
		const char* mTrack;
		ReanimationType mType;
		int mCount;
		float mScale;
	};
	const Case kCases[] = {
		{ 3305, "Zuzo_handinghand", ReanimationType::Squash, 1, 1.2f },
		// The threepeater's body holds its three heads.
		{ 3306, "Zuzo_body1", ReanimationType::ThreePeater, 4, 1.2f },
		{ 3307, "Zuzo_pot", ReanimationType::Magnetshroom, 1, 1.2f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mMessage);
		ASSERT_TRUE(StepTo(aCase.mMessage));
		EXPECT_EQ(CountReanims(aCase.mType), aCase.mCount);
		Attachment* anAttachment = ZuzoTrack(aCase.mTrack);
		ASSERT_NE(anAttachment, nullptr);
		// One effect on the track means that the plant is attached once. The threepeater's heads
		// hang on its body and not on his track, so they do not count here.
		ASSERT_EQ(anAttachment->numEffects, 1);
		Reanimation* aHeld = A().ReanimationTryToGet(anAttachment->effects[0].effectID);
		ASSERT_NE(aHeld, nullptr);
		EXPECT_EQ(aHeld->reanimationType, aCase.mType);
		// The length of the matrix's first column is the scale whatever the rotation: for a turn
		// by t it holds 1.2 cos t and 1.2 sin t, whose length is 1.2.
		EXPECT_NEAR(std::hypot(anAttachment->effects[0].offset.m00, anAttachment->effects[0].offset.m10), aCase.mScale,
			1e-4);
	}
	Reanimation* aMagnet = LastReanim(ReanimationType::Magnetshroom);
	EXPECT_EQ(aMagnet->loopType, ReanimLoopType::Loop);
	EXPECT_EQ(aMagnet->animRate, 15.0f);
	ASSERT_TRUE(StepTo(3309));
	EXPECT_EQ(CountReanims(ReanimationType::ThreePeater), 0);
	EXPECT_EQ(CountReanims(ReanimationType::Magnetshroom), 0);
	// By 3309 the threepeater and the magnet are gone, but the squash is still held.
	EXPECT_EQ(CountReanims(ReanimationType::Squash), 1);
}

TEST_F(CutSceneTourTest, TheSampleBoardsFollowTheLinesAndTheEndShowsTheMainMenuButton)
{
	Board& aBoard = Tour();
	ASSERT_TRUE(StepTo(3311));
	EXPECT_TRUE(Scene().sampleBoardOff);
	// 3311's tune starts when 90 of its 95 updates are left.
	mMusic->currentTune = MUSIC_TUNE_NONE;
	// The line starts with 95 updates, so four more leave 91 and no tune yet. The fifth reaches 90
	// and starts it.
	for (int i = 0; i < 4; i++)
		Scene().UpdateUpsell();
	EXPECT_EQ(mMusic->currentTune, MUSIC_TUNE_NONE);
	Scene().UpdateUpsell();
	EXPECT_EQ(Scene().crazyZuzoCountdown, 90);
	EXPECT_EQ(mMusic->currentTune, MUSIC_TUNE_MINIGAME);

	struct Case
	{
		int mMessage;
		int mPlants;
		bool mBoardOff;
		bool mChallengeScreen;
		std::vector<int64_t> mHeard;
	};
	// The plant counts are those of the sample boards: 30 for the pool, 26 for the fog and 51 for
	// the roof. A count of 0 goes with the challenge screen or with the board switched off.
	const Case kCases[] = {
		{ 3312, 30, false, false, { 23 } },
		{ 3313, 26, false, false, { 21 } },
		{ 3314, 0, false, true, { 23 } },
		{ 3315, 0, true, false, { 23 } },
		{ 3316, 51, false, false, { 21 } },
		{ 3317, 0, true, false, {} },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mMessage);
		// Cleared before stepping on, so that the sounds compared belong to this line alone.
		Heard();
		ASSERT_TRUE(StepTo(aCase.mMessage));
		EXPECT_EQ(static_cast<int>(aBoard.plants.size), aCase.mPlants);
		EXPECT_EQ(Scene().sampleBoardOff, aCase.mBoardOff);
		EXPECT_EQ(Scene().upsellChallengeScreen != nullptr, aCase.mChallengeScreen);
		EXPECT_EQ(Heard(), aCase.mHeard);
		// The arrow points at the zen garden for its line; the next sample board clears it away.
		EXPECT_EQ(CountParticles(ParticleEffect::UpsellArrow), aCase.mMessage == 3315 ? 1 : 0);
	}
	// The last line hides the menu button; when it is over the button comes back where the viewer
	// can take it, and nothing follows.
	ASSERT_NE(aBoard.menuButton, nullptr);
	EXPECT_TRUE(aBoard.menuButton->hidden);
	// Far more updates than the last line's two and its pause of one, so anything that wrongly
	// followed it would have begun by now.
	for (int i = 0; i < 20; i++)
		Scene().UpdateUpsell();
	EXPECT_EQ(Scene().crazyZuzoMessage, 3317);
	EXPECT_FALSE(aBoard.menuButton->hidden);
	EXPECT_EQ(aBoard.menuButton->x, 510);
	EXPECT_EQ(aBoard.menuButton->y, 480);
	EXPECT_EQ(aBoard.menuButton->width, 210);
	EXPECT_EQ(aBoard.menuButton->height, 46);
}

TEST_F(CutSceneTourTest, ADebugEscapeJumpsToTheLastPart)
{
	Tour();
	A().debugMode = true;
	ASSERT_TRUE(StepTo(3302));
	Scene().KeyDown(Vorla::KEYCODE_ESCAPE);
	EXPECT_EQ(Scene().crazyZuzoMessage, 3316);
	// A countdown of 1 makes the very next update move on, so the jump takes effect without
	// waiting out the current line.
	EXPECT_EQ(Scene().crazyZuzoCountdown, 1);
	// A debug click cuts the current step short.
	ASSERT_TRUE(StepTo(3317));
	// Set high by hand, because the script's own 2 is too close to 1 to show that the click did
	// anything.
	Scene().crazyZuzoCountdown = 9;
	Scene().MouseDown(0, 0);
	EXPECT_EQ(Scene().crazyZuzoCountdown, 1);
}

// A font that keeps the alpha of every text it draws.
class AlphaFont : public FixedFont
{
public:
	std::vector<int> mAlphas;
	void DrawString(Vorla::Graphics* g, int theX, int theY, std::string_view theString, const Vorla::Color& theColor,
		const Vorla::TRect<int>& theClipRect) override
	{
		// Recorded before the text is passed to the base class. An empty list therefore means that
		// no text was drawn at all, which is different from text drawn with alpha 0.
		mAlphas.push_back(theColor.mAlpha);
		FixedFont::DrawString(g, theX, theY, theString, theColor, theClipRect);
	}
};

TEST_F(CutSceneTest, TheIntroDrawsItsTitleLogoAndBlackOverTheMovingBoard)
{
	Board& aBoard = Bare(GAME_MODE_INTRO, 1);
	AlphaFont aFont;
	ScopedImage aLogo(Vorla::IMAGE_QEL_LOGO, 200, 50);
	// Puts the recording font in place of the title font for this test. The swap is undone when
	// the object leaves scope.
	ScopedSwap<Vorla::_Font*> aTitleFont(Vorla::FONT_ZARUDOZEVI32, &aFont);
	struct Case
	{
		int mTime;
		// An alpha of -1 stands for nothing drawn, here and for the text.
		int mBlackAlpha;
		int mTextAlpha;
		// The band's height; 0 none.
		int mBandHeight;
	};
	// The text fades in over 1000 to 1300 and out over 4290 to 4590, so 1150 and 4440 are the
	// halfway points with 128. The closing black is likewise at 128 at 11390, 500 before it is
	// full at 11890.
	const Case kCases[] = {
		{ 1000, 255, -1, 0 },
		{ 1150, 255, 128, 0 },
		{ 1300, 255, 255, 0 },
		{ 4290, 255, 255, 0 },
		{ 4440, 255, 128, 0 },
		{ 4590, 255, -1, 0 },
		{ 5700, 255, -1, 300 },
		{ 5900, -1, -1, 150 },
		{ 9000, -1, -1, 150 },
		{ 11390, 128, -1, 150 },
		{ 11891, 255, -1, 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mTime);
		// The board is moved off its place so that the drawing has to undo the shift. If it did
		// not, the black would land at -37 and not match the full screen below.
		aBoard.Move(-37, 0);
		RecordingImage anImage(800, 600);
		Vorla::Graphics g(&anImage);
		// The board draws translated by its own place.
		g.Translate(aBoard.mX, aBoard.mY);
		aFont.mAlphas.clear();
		Scene().sceneTime = aCase.mTime;
		Scene().DrawIntro(&g);
		int aBlack = -1;
		int aBand = 0;
		for (const DrawCall& aCall : anImage.Calls("FillRect"))
		{
			// The black and the band are both filled rectangles. The one covering exactly the
			// screen is taken for the black, and the other is known by its half-transparent
			// colour.
			if (aCall.mRect == Vorla::TRect<int>(0, 0, 800, 600))
				aBlack = aCall.mColor.mAlpha;
			else if (aCall.mColor == Vorla::Color(0, 0, 0, 128))
			{
				// NOTE: the band is clipped to the screen's width; its height shows the scale.
				aBand = aCall.mRect.mHeight;
				EXPECT_EQ(aCall.mRect.mX + aCall.mRect.mWidth / 2, 400);
				EXPECT_EQ(aCall.mRect.mY + aCall.mRect.mHeight / 2, 300);
			}
		}
		EXPECT_EQ(aBlack, aCase.mBlackAlpha);
		if (aCase.mTextAlpha < 0)
			EXPECT_TRUE(aFont.mAlphas.empty());
		else
			EXPECT_EQ(aFont.mAlphas, std::vector<int> { aCase.mTextAlpha });
		// At 5700 the band is still shrinking towards its final 150, so 300 in the table asks only
		// for something larger than that.
		if (aCase.mBandHeight == 300)
		{
			EXPECT_GT(aBand, 150);
		}
		else
		{
			EXPECT_EQ(aBand, aCase.mBandHeight);
		}
		bool aLogoDrawn = false;
		// The logo is recognised by its source image, so its size and place on the way are left
		// open.
		for (const DrawCall& aCall : anImage.mCalls)
			aLogoDrawn = aLogoDrawn || aCall.mSource == aLogo.Get();
		EXPECT_EQ(aLogoDrawn, aCase.mBandHeight > 0);
	}
}

} // namespace
} // namespace TarvonTest
