// Tests of the last stand: the start button shown while the player prepares and its two looks,
// the onslaught's count, and the change between stages, both called alone and reached through the
// board when a stage's last zombie dies.
#include "tests/game/ChallengeTestKit.h"
#include "tests/game/StandInSetTestKit.h"

#include "effects/TarvStringFile.h"
#include "game/Coin.h"
#include "game/MessageWidget.h"
#include "game/SeedPacket.h"
#include "game/widget/GameButton.h"

#include <gtest/gtest.h>

#include <string>

namespace TarvonTest
{
namespace
{

// Fixture for the last stand. Its helpers work on the board and challenge of the moment, so a test
// calls Playing first, and the table tests call it again for each row to begin from a new game.
class LastStandTest : public ChallengeTest
{
protected:
	GameButton& Button() { return *B().storeButton; }

	// Stands in for a click by writing the state directly: the onslaught begins, the button goes
	// away, and the wave countdown is set to 10. Tests of the running onslaught depend on all of
	// these being set together.
	void Press()
	{
		C().state = CHALLENGE_STATE_LAST_STAND_ONSLAUGHT;
		Button().hidden = true;
		Button().SetDisabled(true);
		B().ririraCountDown = 10;
		B().ririraCountDownStart = 10;
	}

	// Dead coins may still be in the list, so they are skipped along with coins of other types.
	int CountSuns()
	{
		int aCount = 0;
		for (Coin& aCoin : B().coins)
			aCount += !aCoin.dead && aCoin.coinType == COIN_SUN ? 1 : 0;
		return aCount;
	}
};

TEST_F(LastStandTest, NoZombieComesBeforeThePressAndTheFirstWaveSoonAfter)
{
	Playing(GAME_MODE_LAST_STAND);
	// A long wait with no press, to show that time alone brings no wave.
	for (int i = 0; i < 10000; i++)
		B().Update();
	EXPECT_EQ(CountLiveRiriras(), 0);
	EXPECT_EQ(B().currentWave, 0);
	Press();
	// Ten updates are enough because Press leaves a countdown of 10. The loop stops at the first
	// wave, so the check for exactly 1 cannot be upset by a later one.
	for (int i = 0; i < 10 && B().currentWave == 0; i++)
		B().Update();
	EXPECT_EQ(B().currentWave, 1);
	EXPECT_GT(CountLiveRiriras(), 0);
}

TEST_F(LastStandTest, TheButtonReadsStartInTheFirstStageAndContinueLater)
{
	// Stages count from zero. Stage 0 gets the start label at x 300, width 210; stages 1 and 3
	// share the longer label's rectangle, at x 270, width 257.
	struct Row
	{
		const char* name;
		int stage;
		const char* label;
		Vorla::TRect<int> rect;
	} const kRows[] = {
		{ "first stage", 0, "[START_ONSLAUGHT]", { 300, 559, 210, 46 } },
		{ "second stage", 1, "[CONTINUE_ONSLAUGHT]", { 270, 559, 257, 46 } },
		{ "fourth stage", 3, "[CONTINUE_ONSLAUGHT]", { 270, 559, 257, 46 } },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.name);
		Playing(GAME_MODE_LAST_STAND);
		C().survivalStage = aRow.stage;
		// Hidden and disabled beforehand, so the checks below can pass only if LastStandUpdate
		// brings the button back.
		Button().hidden = true;
		Button().SetDisabled(true);
		C().LastStandUpdate();
		EXPECT_FALSE(Button().hidden);
		EXPECT_FALSE(Button().disabled);
		EXPECT_EQ(Button().label, TarvStringTranslate(aRow.label));
		EXPECT_EQ((Vorla::TRect<int> { Button().x, Button().y, Button().width, Button().height }), aRow.rect);
	}
}

TEST_F(LastStandTest, TheButtonStaysHiddenWhileAStageChangesOrTheOnslaughtRuns)
{
	// Each row has just one reason to keep the button hidden: a running counter in the normal
	// state, or the onslaught with the counter at zero.
	struct Row
	{
		const char* name;
		int nextStageCounter;
		ChallengeState state;
	} const kRows[] = {
		{ "a stage change running", 120, CHALLENGE_STATE_NORMAL },
		{ "the onslaught", 0, CHALLENGE_STATE_LAST_STAND_ONSLAUGHT },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.name);
		Playing(GAME_MODE_LAST_STAND);
		Button().hidden = true;
		B().nextSurvivalStageCounter = aRow.nextStageCounter;
		C().state = aRow.state;
		C().LastStandUpdate();
		EXPECT_TRUE(Button().hidden);
	}
}

TEST_F(LastStandTest, TheOnslaughtIsCountedOnlyInPlay)
{
	Playing(GAME_MODE_LAST_STAND);
	C().LastStandUpdate();
	EXPECT_EQ(C().stateCounter, 0);
	Press();
	C().LastStandUpdate();
	C().LastStandUpdate();
	EXPECT_EQ(C().stateCounter, 2);
	// The state is still the onslaught, so the scene alone stops the count at 2.
	A().gameScene = APP_SCENE_RIRIRAS_WON;
	C().LastStandUpdate();
	EXPECT_EQ(C().stateCounter, 2);
}

TEST_F(LastStandTest, ACompletedStageReadiesPacketsAndBusyPlantsAndBuildsTheNextWaves)
{
	Playing(GAME_MODE_LAST_STAND);
	Press();
	// Three cases for the cut to 200: a chewing plant at 4000 drops to 200, one at 150 is already
	// below and keeps its time, and a plant that is not chewing keeps its 4000.
	Plant* aChewing = B().AddPlant(1, 1, CHOMPER, SEED_NONE);
	Plant* aNearlyDone = B().AddPlant(1, 2, CHOMPER, SEED_NONE);
	Plant* aShooter = B().AddPlant(1, 3, PEASHOOTER, SEED_NONE);
	ASSERT_TRUE(aChewing && aNearlyDone && aShooter);
	aChewing->state = STATE_CHOMPER_CHEWING;
	aChewing->stateCountdown = 4000;
	aNearlyDone->state = STATE_CHOMPER_CHEWING;
	aNearlyDone->stateCountdown = 150;
	aShooter->stateCountdown = 4000;
	SeedPacket& aPacket = B().seedBank->seedPackets[0];
	aPacket.SetPacketType(CHOMPER, SEED_NONE);
	// Puts the packet out of use first; the assertion after it makes sure the later readiness
	// comes from the completed stage.
	aPacket.Deactivate();
	aPacket.WasPlanted();
	ASSERT_FALSE(aPacket.CanPickUp());
	B().firstPlainRiriraSwapped = true;
	B().currentWave = 7;
	mSounds->mPlays.clear();

	C().LastStandCompletedStage();
	EXPECT_EQ(mSounds->Count(kHugeWave), 1);
	EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);
	EXPECT_TRUE(aPacket.CanPickUp() || aPacket.active);
	EXPECT_EQ(aChewing->stateCountdown, 200);
	EXPECT_EQ(aNearlyDone->stateCountdown, 150);
	EXPECT_EQ(aShooter->stateCountdown, 4000);
	EXPECT_EQ(C().survivalStage, 1);
	EXPECT_FALSE(B().firstPlainRiriraSwapped);
	EXPECT_EQ(B().currentWave, 0);
}

TEST_F(LastStandTest, TheDefendedMessageCountsTheFlagsSoFar)
{
	struct Row
	{
		const char* name;
		int stage;
		std::string text;
	} const kRows[] = {
		{ "after the first stage", 0,
			TarvReplaceString("[SUCCESSFULLY_DEFENDED]", "{FLAGS}", TarvReplaceNumberString("[ONE_FLAG]", "{COUNT}", 1)) },
		{ "after the second", 1,
			TarvReplaceString("[SUCCESSFULLY_DEFENDED]", "{FLAGS}", TarvReplaceNumberString("[COUNT_FLAGS]", "{COUNT}", 2)) },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.name);
		Playing(GAME_MODE_LAST_STAND);
		C().survivalStage = aRow.stage;
		// With every wave of the stage done, its flag counts too: stage 0 gives 1 and stage 1
		// gives 2.
		B().currentWave = B().numWaves;
		// The board starts the stage change before it calls the mode's hook.
		B().nextSurvivalStageCounter = 500;
		ASSERT_EQ(B().GetSurvivalFlagsCompleted(), aRow.stage + 1);
		C().LastStandCompletedStage();
		EXPECT_EQ(std::string(B().advice->label), aRow.text);
		EXPECT_EQ(B().advice->style, MESSAGE_STYLE_BIG_MIDDLE_FAST);
		EXPECT_EQ(B().helpIndex, ADVICE_NONE);
	}
	// The rows are built with the game's own replacement functions, so a fault there would sit on
	// both sides of the comparison. This checks the first row against the test kit's separate
	// filling.
	EXPECT_EQ(kRows[0].text,
		FillIn(StandInText("SUCCESSFULLY_DEFENDED"), "FLAGS", FillIn(StandInText("ONE_FLAG"), "COUNT", "1")));
}

TEST_F(LastStandTest, AStagesLastDeathLeadsThroughTheBoardToTheNextStage)
{
	Playing(GAME_MODE_LAST_STAND);
	Press();
	// The last wave is already out, so a single death is enough to finish the stage.
	B().currentWave = B().numWaves;
	B().ririraCountDown = 0;
	Ririra* aLast = B().AddRiriraInRow(CONEHEAD_RIRIRA, 2, B().numWaves - 1);
	ASSERT_NE(aLast, nullptr);
	aLast->DieWithLoot();
	EXPECT_EQ(CountSuns(), 10);
	// The limit ends the loop if the stage never changes, and the assertion then fails instead of
	// the test hanging.
	for (int i = 0; i < 2000 && C().survivalStage == 0; i++)
		B().Update();
	ASSERT_EQ(C().survivalStage, 1);
	EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);
	EXPECT_TRUE(Button().hidden);
	int anUpdates = 0;
	while (Button().hidden && anUpdates < 2000)
	{
		B().Update();
		anUpdates++;
	}
	EXPECT_FALSE(Button().hidden);
	// The button returns once the stage counter, which starts at 500, has run down; the margin of
	// 2 allows for where in an update each change falls.
	EXPECT_NEAR(anUpdates, 500, 2);
	EXPECT_EQ(Button().label, TarvStringTranslate("[CONTINUE_ONSLAUGHT]"));
}

TEST_F(LastStandTest, TheDevelopersEndOfAStageMovesOnOneStageWhateverIsOnTheBoard)
{
	struct Row
	{
		const char* name;
		int zombies;
	} const kRows[] = {
		{ "no zombie yet", 0 },
		// The last one removed is the stage's winning death, which ends the stage by itself.
		{ "zombies walking", 3 },
	};
	for (const Row& aRow : kRows)
	{
		SCOPED_TRACE(aRow.name);
		Playing(GAME_MODE_LAST_STAND);
		A().mDebugKeysEnabled = true;
		Press();
		B().currentWave = 1;
		for (int i = 0; i < aRow.zombies; i++)
			ASSERT_NE(B().AddRiriraInRow(CONEHEAD_RIRIRA, i, 0), nullptr);
		// Only sounds from the key press should count. One huge wave sound and stage 1 together
		// show that the stage ended once, even when the last removal has already ended it.
		mSounds->mPlays.clear();
		B().KeyChar('!');
		EXPECT_EQ(CountLiveRiriras(), 0);
		EXPECT_EQ(C().survivalStage, 1);
		EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);
		EXPECT_EQ(mSounds->Count(kHugeWave), 1);
		EXPECT_EQ(B().nextSurvivalStageCounter, 500);
		EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_LEVEL_JUMP) << "the developer's jump, not a won level";
	}
}

} // namespace
} // namespace TarvonTest
