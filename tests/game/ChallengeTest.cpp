// Tests of the mode rules' frame on boards made as the application makes them: the slot
// machine's own reanimation, the level set-up and play start by mode, the per-update hook, the
// input hooks, the planting limits, the level award and the scripted calls.
#include "tests/game/ChallengeTestKit.h"
#include "tests/game/StandInSetTestKit.h"

#include "effects/Reanimator.h"
#include "effects/TarvStringFile.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/MessageWidget.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/ToolTipWidget.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

using Cells = std::vector<std::pair<int, int>>;

// The board comes straight from MakeNewBoard, with no InitLevel or StartLevel, so these checks
// cover what creating the board alone sets up. The machine's place is taken relative to the seed
// bank, 96 to the right and 20 up, so it follows the bank if that moves.
TEST_F(ChallengeTest, TheSlotMachineLevelOwnsAStillMachineBesideTheBank)
{
	A().gameMode = GAME_MODE_SLOT_MACHINE;
	A().MakeNewBoard();
	Reanimation* aMachine = A().ReanimationTryToGet(C().reanimChallenge);
	// The machine is held by id and looked up, and the lookup gives null for an id that names
	// nothing. The fatal check stops the test before the fields below are read through a null
	// pointer.
	ASSERT_NE(aMachine, nullptr);
	EXPECT_EQ(aMachine->reanimationType, ReanimationType::SlotMachine);
	EXPECT_FLOAT_EQ(aMachine->overlayMatrix.m02, static_cast<float>(B().seedBank->x + 96));
	EXPECT_FLOAT_EQ(aMachine->overlayMatrix.m12, static_cast<float>(B().seedBank->y - 20));
	EXPECT_EQ(aMachine->renderOrder, 0);
	EXPECT_TRUE(aMachine->isAttachment);
	EXPECT_EQ(aMachine->animRate, 0.0f);

	// A second board in a mode without a machine must start with id 0, not with the id the
	// previous board held.
	A().gameMode = GAME_MODE_WAR_AND_PEAS;
	A().MakeNewBoard();
	EXPECT_EQ(C().reanimChallenge, 0u);
	EXPECT_EQ(C().lastConveyorSeedType, SEED_NONE);
}

// Level stops before StartLevel, so these are the values set-up leaves. The stormy night shows why
// that matters: here it is in the second flash with 100 on the counter, while play start replaces
// this with the first flash and 400.
TEST_F(ChallengeTest, LevelSetUpStartsTheRainAndTheStorm)
{
	struct Case
	{
		const char* name;
		int mode;
		ChallengeState state;
		int counter;
		int rainPlays;
	};
	const Case kCases[] = {
		{ "raining seeds", GAME_MODE_ITS_RAINING_SEEDS, CHALLENGE_STATE_NORMAL, 100, 1 },
		{ "stormy night", GAME_MODE_DARK_STORMY_NIGHT, CHALLENGE_STATE_STORM_FLASH_2, 100, 1 },
		{ "plain day", GAME_MODE_WAR_AND_PEAS, CHALLENGE_STATE_NORMAL, 0, 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// The recorder keeps adding plays over the whole test. Without clearing it, the stormy
		// night would count two rains, its own and that of the row before.
		mSounds->mPlays.clear();
		Level(aCase.mode);
		EXPECT_EQ(C().state, aCase.state);
		EXPECT_EQ(C().stateCounter, aCase.counter);
		EXPECT_EQ(mSounds->Count(kRain), aCase.rainPlays);
	}
}

// Packets skips empty slots and keeps slot order, so each row checks which seeds were preloaded,
// how many, and in which order. All three modes then hold the next packet back with a counter of
// 1000.
TEST_F(ChallengeTest, LevelSetUpPreloadsTheConveyorBelts)
{
	struct Case
	{
		const char* name;
		int mode;
		std::vector<int> packets;
	};
	const Case kCases[] = {
		{ "final boss", GAME_MODE_FINAL_BOSS, { CABBAGE_PULT, JALAPENO, CABBAGE_PULT, ICE_SHROOM } },
		{ "column", GAME_MODE_COLUMN_AS_YOU_SEE_EM,
			{ POTATO_MINE, TALL_NUT, MELON_PULT, MAGNET_SHROOM, COFFEE_BEAN, MELON_PULT } },
		{ "invisighoul", GAME_MODE_INVISIGHOUL, { PEASHOOTER, ICE_SHROOM } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Level(aCase.mode);
		EXPECT_EQ(Packets(), aCase.packets);
		EXPECT_EQ(C().conveyorBeltCounter, 1000);
	}
}

// The arguments after the mode are the player's level and how often the adventure was finished.
// The three boards change one of them at a time: level 5 on a first run has the plants, level 5 on
// a replay has none, and neither has level 4 on a first run.
TEST_F(ChallengeTest, OnlyAFirstTimeLevelFiveStartsWithThreePeashooters)
{
	Level(GAME_MODE_ADVENTURE, 5);
	// Cells are (column, row) pairs in the order the plant pool is walked. The vectors are
	// compared in order, so planting the same three cells in another order would fail here.
	EXPECT_EQ(PlantCells(PEASHOOTER), (Cells { { 5, 1 }, { 7, 2 }, { 6, 3 } }));
	Level(GAME_MODE_ADVENTURE, 5, 1);
	EXPECT_TRUE(PlantCells(PEASHOOTER).empty());
	Level(GAME_MODE_ADVENTURE, 4);
	EXPECT_TRUE(PlantCells(PEASHOOTER).empty());
}

// A grid position of -1, -1 stands for no cell under the cursor. It is the same pair the paused
// update writes to hide it.
TEST_F(ChallengeTest, TheTwistLevelStartsWithoutItsCursor)
{
	Level(GAME_MODE_DADERODER_TWIST);
	EXPECT_EQ(C().challengeGridX, -1);
	EXPECT_EQ(C().challengeGridY, -1);
}

// The hammer belongs to play start, so the test goes through Playing. A reanimation that plays
// once and holds, standing at time 1.0, stays on its last frame: the hammer is ready in the hand
// without a swing being seen first.
TEST_F(ChallengeTest, AWhackLevelHandsTheHammerRestingInItsEndPose)
{
	Playing(GAME_MODE_WHACK_A_RIRIRA);
	CursorObject* aCursor = B().cursorObject;
	EXPECT_EQ(aCursor->cursorType, HELD_HAMMER);
	EXPECT_EQ(B().ririraCountDown, 200);
	EXPECT_EQ(B().ririraCountDownStart, 200);
	Reanimation* aHammer = A().ReanimationTryToGet(aCursor->reanimCursor);
	ASSERT_NE(aHammer, nullptr);
	EXPECT_EQ(aHammer->reanimationType, ReanimationType::Hammer);
	EXPECT_FLOAT_EQ(aHammer->overlayMatrix.m02, -25.0f);
	EXPECT_FLOAT_EQ(aHammer->overlayMatrix.m12, 16.0f);
	EXPECT_TRUE(aHammer->isAttachment);
	EXPECT_EQ(aHammer->loopType, ReanimLoopType::OnceAndHold);
	EXPECT_EQ(aHammer->animRate, 24.0f);
	EXPECT_EQ(aHammer->animTime, 1.0f);
}

// In the difficulty rows, setting 3 leaves the delay at its base and the other settings give four
// times as much: 4500 becomes 18000 for the air raid on 1 and for the bobsleds on 0, and 5500
// becomes 22000 for the pogo mode on 2. The short fixed delays come first in the table and are all
// checked on difficulty 1.
TEST_F(ChallengeTest, PlayStartSetsTheFirstWaveDelayByModeLevelAndDifficulty)
{
	struct Case
	{
		const char* name;
		int mode;
		int level;
		int difficulty;
		int countdown;
	};
	const Case kCases[] = {
		{ "bowling", GAME_MODE_WALL_NUT_BOWLING, 1, 1, 200 },
		{ "stormy night", GAME_MODE_DARK_STORMY_NIGHT, 1, 1, 200 },
		{ "little trouble", GAME_MODE_LITTLE_TROUBLE, 1, 1, 200 },
		{ "bungee blitz", GAME_MODE_BUNGEE_BLITZ, 1, 1, 200 },
		{ "invisighoul", GAME_MODE_INVISIGHOUL, 1, 1, 200 },
		{ "match three", GAME_MODE_DADERODER, 1, 1, 200 },
		{ "mini-boss level 10", GAME_MODE_ADVENTURE, 10, 1, 100 },
		{ "column", GAME_MODE_COLUMN_AS_YOU_SEE_EM, 1, 1, 2400 },
		{ "air raid unaltered", GAME_MODE_AIR_RAID, 1, 3, 4500 },
		{ "air raid normal", GAME_MODE_AIR_RAID, 1, 1, 18000 },
		{ "bobsled easy", GAME_MODE_BOBSLED_BONANZA, 1, 0, 18000 },
		{ "bobsled unaltered", GAME_MODE_BOBSLED_BONANZA, 1, 3, 4500 },
		{ "pogo unaltered", GAME_MODE_POGO_PARTY, 1, 3, 5500 },
		{ "pogo hard", GAME_MODE_POGO_PARTY, 1, 2, 22000 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// The difficulty must be in place before Playing, because the delay is worked out while
		// the level starts. It stays set on the application afterwards, so every row writes its
		// own.
		A().mDifficulty = aCase.difficulty;
		Playing(aCase.mode, aCase.level);
		EXPECT_EQ(B().ririraCountDown, aCase.countdown);
	}
}

// Set-up and play start both touch this counter. The final boss gets 1000 when its belt is
// preloaded and must still have it after StartLevel, while the other rows end with a value of
// their own.
TEST_F(ChallengeTest, PlayStartSetsTheBeltsFirstPacketDelay)
{
	struct Case
	{
		const char* name;
		int mode;
		int level;
		int belt;
	};
	const Case kCases[] = {
		{ "bowling", GAME_MODE_WALL_NUT_BOWLING, 1, 400 },
		{ "stormy night", GAME_MODE_DARK_STORMY_NIGHT, 1, 200 },
		{ "mini-boss level 10", GAME_MODE_ADVENTURE, 10, 200 },
		{ "final boss keeps its preload delay", GAME_MODE_FINAL_BOSS, 1, 1000 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Playing(aCase.mode, aCase.level);
		EXPECT_EQ(C().conveyorBeltCounter, aCase.belt);
	}
	// The start value must match the running countdown of 100 that level 10 gets, as the two are
	// separate fields.
	Playing(GAME_MODE_ADVENTURE, 10);
	EXPECT_EQ(B().ririraCountDownStart, 100);
}

TEST_F(ChallengeTest, BowlingStartsWithOneWallnutOnTheBeltAndItsLine)
{
	Playing(GAME_MODE_WALL_NUT_BOWLING);
	EXPECT_EQ(Packets(), (std::vector<int> { WALL_NUT }));
	EXPECT_EQ(C().showBowlingLine, 1);
	EXPECT_EQ(B().ririraCountDownStart, 200);
}

// This is the state after StartLevel. Set-up alone had left the second flash with 100, so play
// start has to overwrite both the state and its counter.
TEST_F(ChallengeTest, TheStormyNightOpensWithADoubleFlash)
{
	Playing(GAME_MODE_DARK_STORMY_NIGHT);
	EXPECT_EQ(C().state, CHALLENGE_STATE_STORM_FLASH_1);
	EXPECT_EQ(C().stateCounter, 400);
}

// Level and StartLevel are called separately so that the ice fields can be copied between them.
// Water rows are then compared with their own earlier values, and dry rows with the fixed edge of
// 400 and the largest int as timer, which is what makes the ice last.
TEST_F(ChallengeTest, BobsledBonanzaIcesEveryDryRowForGood)
{
	Level(GAME_MODE_BOBSLED_BONANZA);
	int aWaterRows = 0;
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		aWaterRows += B().planeRowKind[aRow] == ROW_WATER ? 1 : 0;
	// Without at least one water row the unchanged branch below would never be checked, and the
	// test would pass for a board that is iced all over.
	ASSERT_GT(aWaterRows, 0);
	const std::vector<int> aMinX(std::begin(B().iceMinX), std::end(B().iceMinX));
	const std::vector<int> aTimer(std::begin(B().iceTimer), std::end(B().iceTimer));
	B().StartLevel();
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
	{
		SCOPED_TRACE(aRow);
		const bool aWater = B().planeRowKind[aRow] == ROW_WATER;
		EXPECT_EQ(B().iceMinX[aRow], aWater ? aMinX[aRow] : 400);
		EXPECT_EQ(B().iceTimer[aRow], aWater ? aTimer[aRow] : INT_MAX);
	}
}

// The expected list runs down each column before going to the next: (0,0), (0,1) up to (0,4), then
// (1,0), 45 cells in all. Since the comparison is ordered, the modes must plant column by column,
// not just fill the same cells.
TEST_F(ChallengeTest, DigItAndTheSquirrelsFillFiveRowsWithWallnuts)
{
	Cells aFull;
	for (int aCol = 0; aCol < 9; aCol++)
		for (int aRow = 0; aRow < 5; aRow++)
			aFull.emplace_back(aCol, aRow);
	for (int aMode : { GAME_MODE_CAN_YOU_DIG_IT, GAME_MODE_SQUIRREL })
	{
		SCOPED_TRACE(aMode);
		Playing(aMode);
		EXPECT_EQ(PlantCells(WALL_NUT), aFull);
	}
}

TEST_F(ChallengeTest, PlayStartGivesEachModeItsOpeningAdvice)
{
	struct Case
	{
		const char* name;
		int mode;
		int level;
		std::string text;
		MessageStyle style;
		int helpIndex;
	};
	const Case kCases[] = {
		{ "normal survival", GAME_MODE_SURVIVAL_DAY_NORMAL, 1, FillIn(StandInText("ADVICE_SURVIVE_FLAGS"), "FLAGS", "5"), MESSAGE_STYLE_HINT_FAST, 63 },
		{ "hard survival", GAME_MODE_SURVIVAL_POOL_HARD, 1, FillIn(StandInText("ADVICE_SURVIVE_FLAGS"), "FLAGS", "10"), MESSAGE_STYLE_HINT_FAST, 63 },
		{ "endless survival", GAME_MODE_SURVIVAL_DAY_ENDLESS, 1, TarvStringTranslate("[ADVICE_SURVIVE_ENDLESS]"),
			MESSAGE_STYLE_HINT_FAST, 63 },
		{ "last stand", GAME_MODE_LAST_STAND, 1, FillIn(StandInText("ADVICE_SURVIVE_FLAGS"), "FLAGS", "5"), MESSAGE_STYLE_BIG_MIDDLE_FAST, 63 },
		{ "wall-nut picture", GAME_MODE_ART_CHALLENGE_WALL_NUT, 1, TarvStringTranslate("[ADVICE_FILL_IN_WALLNUTS]"),
			MESSAGE_STYLE_HINT_FAST, -1 },
		{ "sunflower picture", GAME_MODE_ART_CHALLENGE_SUNFLOWER, 1, TarvStringTranslate("[ADVICE_FILL_IN_SPACES]"),
			MESSAGE_STYLE_HINT_FAST, -1 },
		{ "star picture", GAME_MODE_SEEING_STARS, 1, TarvStringTranslate("[ADVICE_FILL_IN_STARFRUIT]"),
			MESSAGE_STYLE_HINT_FAST, -1 },
		{ "match three", GAME_MODE_DADERODER, 1, TarvStringTranslate("[ADVICE_DADERODER_DRAG_TO_MATCH_3]"),
			MESSAGE_STYLE_HINT_FAST, -1 },
		{ "twist", GAME_MODE_DADERODER_TWIST, 1, TarvStringTranslate("[ADVICE_DADERODER_TWIST_TO_MATCH_3]"),
			MESSAGE_STYLE_HINT_FAST, -1 },
		{ "aquarium", GAME_MODE_ZOMBIQUARIUM, 1, TarvStringTranslate("[ADVICE_ZOMBIQUARIUM_CLICK_TO_FEED]"),
			MESSAGE_STYLE_HINT_TALL_FAST, 50 },
		{ "zombie placing", GAME_MODE_I_RIRIRA_3, 1, TarvStringTranslate("[ADVICE_I_RIRIRA_EAT_ALL_BRAINS]"),
			MESSAGE_STYLE_HINT_FAST, 56 },
		{ "adventure vases", GAME_MODE_ADVENTURE, 35, TarvStringTranslate("[ADVICE_USE_SHOVEL_ON_POTS]"),
			MESSAGE_STYLE_HINT_STAY, 46 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Playing(aCase.mode, aCase.level);
		EXPECT_EQ(std::string(B().advice->label), aCase.text);
		EXPECT_EQ(B().advice->style, aCase.style);
		EXPECT_EQ(B().helpIndex, aCase.helpIndex);
	}
}

TEST_F(ChallengeTest, OnlyTheFirstStageOfSurvivalAndTheLastStandShowsTheFlagsAdvice)
{
	for (int aMode : { GAME_MODE_SURVIVAL_DAY_NORMAL, GAME_MODE_LAST_STAND })
	{
		SCOPED_TRACE(aMode);
		Level(aMode);
		// The stage has to be changed between the two calls: each Level makes a new board with new
		// mode rules, and StartLevel is where the advice is chosen. Playing would leave no room
		// for this.
		C().survivalStage = 1;
		B().StartLevel();
		EXPECT_EQ(std::string(B().advice->label), "");
	}
	// A vase puzzle outside the adventure gives no shovel advice.
	Playing(GAME_MODE_SCARY_POTTER_1);
	EXPECT_EQ(std::string(B().advice->label), "");
}

TEST_F(ChallengeTest, TheSlotMachineStartsItsLesson)
{
	Playing(GAME_MODE_SLOT_MACHINE);
	EXPECT_EQ(B().tutorialState, TUTORIAL_SLOT_MACHINE_PULL);
}

// The snorkels get drawn positions, so the test checks ranges instead of exact places: 50 to 650
// across and 100 to 400 down. They all report row 0, whatever their height in the tank.
TEST_F(ChallengeTest, TheAquariumStartsWithTwoMirroredSnorkelsSomewhereInTheTank)
{
	Playing(GAME_MODE_ZOMBIQUARIUM);
	int aCount = 0;
	for (Ririra& aRirira : B().zombies)
	{
		if (aRirira.dead)
			continue;
		aCount++;
		// Added from wave 0, the snorkel arrives as its mirror in the roster.
		EXPECT_EQ(aRirira.ririraType, static_cast<RiriraType>(25 - SNORKEL_RIRIRA));
		EXPECT_EQ(aRirira.row, 0);
		EXPECT_GE(aRirira.posX, 50.0f);
		EXPECT_LE(aRirira.posX, 650.0f);
		EXPECT_GE(aRirira.posY, 100.0f);
		EXPECT_LE(aRirira.posY, 400.0f);
	}
	// The count is needed because the loop checks nothing when the list is empty.
	EXPECT_EQ(aCount, 2);
}

// ---- The per-update hook ----

TEST_F(ChallengeTest, WhilePausedOnlyTheTwistCursorIsHidden)
{
	Playing(GAME_MODE_DADERODER_TWIST);
	// The mode starts with -1, -1, so the cursor is first moved to a real cell. Otherwise the
	// checks would hold even if the paused update did nothing.
	C().challengeGridX = 3;
	C().challengeGridY = 2;
	B().paused = true;
	C().Update();
	EXPECT_EQ(C().challengeGridX, -1);
	EXPECT_EQ(C().challengeGridY, -1);

	// This mode normally makes the hook run extra game updates. The unchanged main counter shows
	// that a pause stops them too.
	Playing(GAME_MODE_RIRIRAS_ON_SPEED);
	B().paused = true;
	const int aCounter = B().mainCounter;
	C().Update();
	EXPECT_EQ(B().mainCounter, aCounter);
}

// In play, one board update raises the main counter by two: the board's own step and the one its
// mode adds. An ordinary mode gives one.
TEST_F(ChallengeTest, ZombiesOnSpeedRunTheGameTwiceAnUpdateButOnlyInPlay)
{
	Playing(GAME_MODE_RIRIRAS_ON_SPEED);
	int aCounter = B().mainCounter;
	B().Update();
	EXPECT_EQ(B().mainCounter, aCounter + 2);

	// Outside play the hook is called by itself, so the board's own step cannot hide an extra one.
	// The counter must not move at all.
	A().gameScene = APP_SCENE_LEVEL_INTRO;
	aCounter = B().mainCounter;
	C().Update();
	EXPECT_EQ(B().mainCounter, aCounter);

	Playing(GAME_MODE_WAR_AND_PEAS);
	aCounter = B().mainCounter;
	B().Update();
	EXPECT_EQ(B().mainCounter, aCounter + 1);
}

// The bank moves 2 pixels down an update and must not pass 0: from -50 it reaches -48, but from -1
// it stops at 0 and does not go on to 1. With no sun, or in a mode outside these two kinds, it
// stays where it was put.
TEST_F(ChallengeTest, TheBankOfVaseAndWhackLevelsSlidesInOnceThereIsSun)
{
	struct Case
	{
		const char* name;
		int mode;
		int sun;
		int fromY;
		int toY;
	};
	const Case kCases[] = {
		{ "vases with sun", GAME_MODE_SCARY_POTTER_2, 50, -50, -48 },
		{ "stops at rest", GAME_MODE_SCARY_POTTER_2, 50, -1, 0 },
		{ "whack with sun", GAME_MODE_WHACK_A_RIRIRA, 25, -30, -28 },
		{ "vases without sun", GAME_MODE_SCARY_POTTER_2, 0, -50, -50 },
		{ "another mode", GAME_MODE_WAR_AND_PEAS, 50, -50, -50 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// Sun and bank position are written after Playing, since each row makes a new board and
		// anything set earlier would be lost with the old one.
		Playing(aCase.mode);
		B().sunMoney = aCase.sun;
		B().seedBank->y = aCase.fromY;
		C().Update();
		EXPECT_EQ(B().seedBank->y, aCase.toY);
	}
}

// Ten updates from 2995 carry the counter past 3000, with several updates left over. A single play
// of each sound therefore shows that the trigger is the moment of reaching 3000, not every update
// beyond it.
TEST_F(ChallengeTest, TheIceLevelPlaysTheLoseMusicOnceAtThreeThousand)
{
	Playing(GAME_MODE_ICE_LEVEL);
	B().mainCounter = 2995;
	for (int i = 0; i < 10; i++)
		B().Update();
	EXPECT_GT(B().mainCounter, 3000);
	EXPECT_EQ(mSounds->Count(kLoseMusic), 1);
	EXPECT_EQ(mSounds->Count(kFloop), 1);
}

// The machine is an attachment, so the mode's hook has to advance it. The twin has the same type,
// loop and rate and is advanced by the effect system, so equal times after three updates rule out
// both a missed step and a double one.
TEST_F(ChallengeTest, TheModesOwnReanimationAdvancesOnceAnUpdateAndAStaleOneIsSkipped)
{
	Playing(GAME_MODE_SLOT_MACHINE);
	Reanimation* aMachine = A().ReanimationTryToGet(C().reanimChallenge);
	ASSERT_NE(aMachine, nullptr);
	aMachine->PlayReanim("anim_idle", ReanimLoopType::Loop, 0, 10.0f);
	// A twin the effect system advances, for comparison.
	Reanimation* aTwin = A().AddReanimation(0, 0, 0, ReanimationType::SlotMachine);
	aTwin->PlayReanim("anim_idle", ReanimLoopType::Loop, 0, 10.0f);
	for (int i = 0; i < 3; i++)
		B().Update();
	EXPECT_GT(aMachine->animTime, 0.0f);
	EXPECT_FLOAT_EQ(aMachine->animTime, aTwin->animTime);

	// An id whose serial key no longer matches names no reanimation.
	C().reanimChallenge += 0x10000;
	// Adding 0x10000 leaves the low 16 bits of the id as they were and changes only the upper
	// part. The machine itself still exists, so its time can be read through the old pointer to
	// show that the hook no longer advances it.
	ASSERT_EQ(A().ReanimationTryToGet(C().reanimChallenge), nullptr);
	const float aTime = aMachine->animTime;
	C().Update();
	EXPECT_EQ(aMachine->animTime, aTime);
}

// ---- Input ----

HitResult Hit(GameObjectType theType, void* theObject = nullptr)
{
	HitResult aHit;
	aHit.objectType = theType;
	aHit.object = theObject;
	return aHit;
}

// Level leaves the scene at the intro. The sun is set to 100, well above the price of a pull, so
// the refusal can only come from the scene.
TEST_F(ChallengeTest, OutsidePlayAClickIsNeverTheModes)
{
	Level(GAME_MODE_SLOT_MACHINE);
	B().sunMoney = 100;
	HitResult aHandle = Hit(GAME_OBJECT_SLOT_MACHINE_HANDLE);
	EXPECT_FALSE(C().MouseDown(500, 40, 1, &aHandle));
	EXPECT_EQ(B().sunMoney, 100);
}

// A click count of -1 is a right click. The coin rows show that the button decides, not what was
// hit: the same coin is left to other handlers on a left click, and on a right click the mode
// consumes it.
TEST_F(ChallengeTest, TheAquariumTapsTheGlassOnARightClickEvenOnACoin)
{
	struct Case
	{
		const char* name;
		int clickCount;
		GameObjectType hit;
		bool consumed;
		int taps;
	};
	const Case kCases[] = {
		{ "left on a coin", 1, GAME_OBJECT_COIN, false, 0 },
		{ "right on a coin", -1, GAME_OBJECT_COIN, true, 1 },
		{ "right on the tank", -1, GAME_OBJECT_NONE, true, 1 },
		{ "left in the tank", 1, GAME_OBJECT_NONE, false, 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Playing(GAME_MODE_ZOMBIQUARIUM);
		mSounds->mPlays.clear();
		HitResult aHit = Hit(aCase.hit);
		EXPECT_EQ(C().MouseDown(300, 200, aCase.clickCount, &aHit), aCase.consumed);
		EXPECT_EQ(mSounds->Count(kTapGlass), aCase.taps);
	}
}

// A pull costs 25. With 24 the click is still consumed, but the sun and the state stay as they
// are, and a buzzer and a flash of 70 updates tell the player. With 30 the pull goes through and
// leaves 5, without a second buzzer.
TEST_F(ChallengeTest, PullingTheHandleWithTooLittleSunBuzzesAndConsumesTheClick)
{
	Playing(GAME_MODE_SLOT_MACHINE);
	B().sunMoney = 24;
	HitResult aHandle = Hit(GAME_OBJECT_SLOT_MACHINE_HANDLE);
	EXPECT_TRUE(C().MouseDown(500, 40, 1, &aHandle));
	EXPECT_EQ(mSounds->Count(kBuzzer), 1);
	EXPECT_EQ(B().outOfSunFlashCounter, 70);
	EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);
	EXPECT_EQ(B().sunMoney, 24);

	B().sunMoney = 30;
	EXPECT_TRUE(C().MouseDown(500, 40, 1, &aHandle));
	EXPECT_EQ(B().sunMoney, 5);
	EXPECT_EQ(mSounds->Count(kBuzzer), 1);

	// With a plant in the cursor the handle is not the mode's.
	B().cursorObject->cursorType = HELD_BANK_PLANT;
	EXPECT_FALSE(C().MouseDown(500, 40, 1, &aHandle));
	EXPECT_EQ(B().sunMoney, 5);
}

TEST_F(ChallengeTest, APressOnAMatchThreePlantStartsADragUntilTheAward)
{
	Playing(GAME_MODE_DADERODER);
	// The start board's gems are still falling in; the press waits for them to rest.
	C().state = CHALLENGE_STATE_NORMAL;
	HitResult aNothing = Hit(GAME_OBJECT_NONE);
	// A press that hits no plant is neither consumed nor starts a drag.
	EXPECT_FALSE(C().MouseDown(123, 234, 1, &aNothing));
	EXPECT_EQ(C().daderoderMouseCapture, 0);

	HitResult aPlant = Hit(GAME_OBJECT_PLANT);
	// The press records its own coordinates, so that a drag can later be measured from them. They
	// are read again at the end of the test to show that a refused press leaves them alone.
	EXPECT_TRUE(C().MouseDown(123, 234, 1, &aPlant));
	EXPECT_EQ(C().daderoderMouseCapture, 1);
	EXPECT_EQ(C().daderoderMouseDownX, 123);
	EXPECT_EQ(C().daderoderMouseDownY, 234);

	// The release shows the drag advice while nothing was matched yet and no advice shows.
	EXPECT_FALSE(C().MouseUp(130, 234));
	// The release ends the capture but is not consumed. The opening advice is still on the screen
	// at this point, so the drag advice is held back and the help index stays at none.
	EXPECT_EQ(C().daderoderMouseCapture, 0);
	EXPECT_EQ(B().helpIndex, ADVICE_NONE);
	// Removing the opening advice meets the last condition for the drag advice. The capture is set
	// again by hand because the first release cleared it.
	B().ClearAdviceImmediately();
	C().daderoderMouseCapture = 1;
	EXPECT_FALSE(C().MouseUp(130, 234));
	EXPECT_EQ(B().helpIndex, ADVICE_DADERODER_DRAG_TO_MATCH_3);
	EXPECT_EQ(std::string(B().advice->label), TarvStringTranslate("[ADVICE_DADERODER_DRAG_TO_MATCH_3]"));

	// While gems are falling the press is refused outright. After the award it is consumed but
	// starts nothing: the capture stays 0 and the stored x is still 123, not 50.
	C().state = CHALLENGE_STATE_DADERODER_FALLING;
	EXPECT_FALSE(C().MouseDown(123, 234, 1, &aPlant));
	C().state = CHALLENGE_STATE_NORMAL;
	B().levelAwardSpawned = true;
	EXPECT_TRUE(C().MouseDown(50, 60, 1, &aPlant));
	EXPECT_EQ(C().daderoderMouseCapture, 0);
	EXPECT_EQ(C().daderoderMouseDownX, 123);
}

// Both calls return false, so the move is left for other handlers even when it wakes the bar.
// Waking means going back from the fade state to normal and setting the counter to 3000.
TEST_F(ChallengeTest, TheZenToolBarWakesOnAMouseMoveOnlyWithTheWindowFocused)
{
	Playing(GAME_MODE_ZEN_GARDEN);
	C().state = CHALLENGE_STATE_ZEN_FADE;
	C().stateCounter = 0;
	A().mHasFocus = false;
	EXPECT_FALSE(C().MouseMove(100, 100));
	EXPECT_EQ(C().state, CHALLENGE_STATE_ZEN_FADE);
	EXPECT_EQ(C().stateCounter, 0);
	A().mHasFocus = true;
	EXPECT_FALSE(C().MouseMove(100, 100));
	EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);
	EXPECT_EQ(C().stateCounter, 3000);
}

// ClearCursor first runs with the award still to come and must hand the hammer back. Once the
// award has been spawned, the same call leaves the hand empty.
TEST_F(ChallengeTest, ClearingTheCursorOfAWhackLevelGivesBackTheHammerUntilTheAward)
{
	Playing(GAME_MODE_WHACK_A_RIRIRA);
	B().cursorObject->cursorType = HELD_NOTHING;
	C().ClearCursor();
	EXPECT_EQ(B().cursorObject->cursorType, HELD_HAMMER);
	B().levelAwardSpawned = true;
	B().cursorObject->cursorType = HELD_NOTHING;
	C().ClearCursor();
	EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
}

// ---- Planting limits ----

TEST_F(ChallengeTest, EachModeRefusesPlantingOutsideItsOwnLimits)
{
	struct Case
	{
		const char* name;
		int mode;
		int level;
		int col, row;
		SeedType seed;
		PlantingRefusal refusal;
	};
	const Case kCases[] = {
		{ "bowling right of the line", GAME_MODE_WALL_NUT_BOWLING, 1, 3, 2, WALL_NUT, PLANTING_NOT_PASSED_LINE },
		{ "bowling left of the line", GAME_MODE_WALL_NUT_BOWLING, 1, 2, 2, WALL_NUT, PLANTING_OK },
		{ "adventure bowling", GAME_MODE_ADVENTURE, 5, 4, 0, WALL_NUT, PLANTING_NOT_PASSED_LINE },
		{ "zombie left of line 4", GAME_MODE_I_RIRIRA_1, 1, 3, 1, IRIRIRA_RIRIRA, PLANTING_NOT_HERE },
		{ "zombie on line 4", GAME_MODE_I_RIRIRA_1, 1, 4, 1, IRIRIRA_RIRIRA, PLANTING_OK },
		{ "bungee left of line 4", GAME_MODE_I_RIRIRA_1, 1, 3, 1, IRIRIRA_BUNGEE_RIRIRA, PLANTING_OK },
		{ "bungee on line 4", GAME_MODE_I_RIRIRA_1, 1, 4, 1, IRIRIRA_BUNGEE_RIRIRA, PLANTING_NOT_HERE },
		{ "zombie left of line 5", GAME_MODE_I_RIRIRA_6, 1, 4, 1, IRIRIRA_IMP, PLANTING_NOT_HERE },
		{ "zombie on line 5", GAME_MODE_I_RIRIRA_6, 1, 5, 1, IRIRIRA_IMP, PLANTING_OK },
		{ "endless line 5", GAME_MODE_I_RIRIRA_ENDLESS, 1, 4, 1, IRIRIRA_RIRIRA, PLANTING_NOT_HERE },
		{ "zombie left of line 6", GAME_MODE_I_RIRIRA_9, 1, 5, 1, IRIRIRA_GARGANTUAR, PLANTING_NOT_HERE },
		{ "zombie on line 6", GAME_MODE_I_RIRIRA_9, 1, 6, 1, IRIRIRA_GARGANTUAR, PLANTING_OK },
		{ "a plant packet anywhere", GAME_MODE_I_RIRIRA_1, 1, 0, 1, PEASHOOTER, PLANTING_OK },
		{ "wall-nut picture hole 4", GAME_MODE_ART_CHALLENGE_WALL_NUT, 1, 4, 1, WALL_NUT, PLANTING_NOT_HERE },
		{ "wall-nut picture hole 6", GAME_MODE_ART_CHALLENGE_WALL_NUT, 1, 6, 1, LILY_PAD, PLANTING_NOT_HERE },
		{ "wall-nut picture beside", GAME_MODE_ART_CHALLENGE_WALL_NUT, 1, 5, 1, WALL_NUT, PLANTING_OK },
		{ "final boss column 8", GAME_MODE_FINAL_BOSS, 1, 8, 2, CABBAGE_PULT, PLANTING_NOT_HERE },
		{ "final boss column 7", GAME_MODE_FINAL_BOSS, 1, 7, 2, CABBAGE_PULT, PLANTING_OK },
		{ "adventure column 8", GAME_MODE_ADVENTURE, 1, 8, 2, PEASHOOTER, PLANTING_OK },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// A new board for each row keeps plants and state from one mode out of the next. Set-up is
		// enough here, so play is not started.
		Level(aCase.mode, aCase.level);
		EXPECT_EQ(C().CanPlantAt(aCase.col, aCase.row, aCase.seed), aCase.refusal);
	}
}

// ---- Level award and scripted calls ----

TEST_F(ChallengeTest, TheLevelAwardDropsOnceAndFinishesEveryOtherZombie)
{
	struct Case
	{
		const char* name;
		int mode;
		int level;
		uint32_t finished;
		uint32_t record;
		CoinType award;
	};
	const Case kCases[] = {
		{ "first adventure", GAME_MODE_ADVENTURE, 3, 0, 0, COIN_AWARD_SEEDS },
		{ "replayed adventure", GAME_MODE_ADVENTURE, 3, 1, 0, COIN_AWARD_MONEYBAG },
		{ "new mini-game", GAME_MODE_WAR_AND_PEAS, 1, 0, 0, COIN_AWARD_TROPHY },
		{ "beaten mini-game", GAME_MODE_WAR_AND_PEAS, 1, 0, 1, COIN_AWARD_MONEYBAG },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// The record is written for every row, including the adventure ones, so that the beaten
		// mini-game's value cannot leak into another. It has to be there before the award is
		// chosen between trophy and money bag.
		mPlayer->ChallengeRecord(GAME_MODE_WAR_AND_PEAS) = aCase.record;
		Playing(aCase.mode, aCase.level, aCase.finished);
		mSounds->mPlays.clear();
		// The application keeps the outcome across boards, and the previous row ended with a win.
		// Resetting it makes the check below depend on this row's award.
		A().boardOutcome = BOARD_OUTCOME_NONE;
		Ririra* aBig = B().AddRiriraInRow(GARGANTUAR, 1, -1);
		Ririra* aDying = B().AddRiriraInRow(GARGANTUAR, 2, -1);
		ASSERT_NE(aBig, nullptr);
		ASSERT_NE(aDying, nullptr);
		// The dying zombie is the exception: it must keep its health, while the one beside it
		// loses 1800.
		aDying->phase = PHASE_RIRIRA_DYING;
		const int aBigHealth = aBig->bodyHealth;
		const int aDyingHealth = aDying->bodyHealth;

		// The second call must do nothing, which the checks below would show: one coin instead of
		// two, one throw sound, and a loss of 1800 and not 3600.
		C().SpawnLevelAward(3, 2);
		C().SpawnLevelAward(3, 2);

		std::vector<Coin*> aCoins;
		for (Coin& aCoin : B().coins)
			aCoins.push_back(&aCoin);
		ASSERT_EQ(aCoins.size(), 1u);
		EXPECT_EQ(aCoins[0]->coinType, aCase.award);
		EXPECT_TRUE(B().levelAwardSpawned);
		EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_WON);
		EXPECT_EQ(mSounds->Count(kThrow), 1);
		EXPECT_EQ(aBig->bodyHealth, aBigHealth - 1800);
		EXPECT_EQ(aDying->bodyHealth, aDyingHealth);
	}
}

// This mode differs from the others in two ways. The trophy is already being collected when the
// call returns, and the health of every zombie is the same before and after, where other modes
// deal damage.
TEST_F(ChallengeTest, TheAquariumCollectsItsAwardAtOnceAndSparesItsZombies)
{
	Playing(GAME_MODE_ZOMBIQUARIUM);
	std::vector<int> aHealth;
	for (Ririra& aRirira : B().zombies)
		aHealth.push_back(aRirira.bodyHealth);
	C().SpawnLevelAward(3, 2);
	int anAwards = 0;
	for (Coin& aCoin : B().coins)
	{
		if (aCoin.coinType != COIN_AWARD_TROPHY)
			continue;
		anAwards++;
		EXPECT_TRUE(aCoin.isBeingCollected);
	}
	EXPECT_EQ(anAwards, 1);
	std::vector<int> anAfter;
	for (Ririra& aRirira : B().zombies)
		anAfter.push_back(aRirira.bodyHealth);
	EXPECT_EQ(anAfter, aHealth);
}

TEST_F(ChallengeTest, TheHandlesToolTipWarnsWhenASpinCannotBePaid)
{
	Playing(GAME_MODE_SLOT_MACHINE);
	// The point is taken from the centre of the handle's own rectangle, so the test keeps working
	// if the handle is moved.
	const Vorla::TRect<int> aHandle = C().SlotMachineGetHandleRect();
	const int aX = aHandle.mX + aHandle.mWidth / 2;
	const int aY = aHandle.mY + aHandle.mHeight / 2;
	ToolTipWidget* aToolTip = B().toolTip;

	// The price of 25 is the limit: with 24 the warning appears above the usual label, and with
	// exactly 25 it is empty while the tip still shows.
	B().sunMoney = 24;
	EXPECT_TRUE(C().UpdateToolTip(aX, aY));
	EXPECT_EQ(aToolTip->warningText, TarvStringTranslate("[NOT_ENOUGH_SUN]"));
	EXPECT_EQ(aToolTip->label, TarvStringTranslate("[SLOT_MACHINE_PULL_TOOLTIP]"));
	EXPECT_EQ(aToolTip->x, B().seedBank->x + 488);
	EXPECT_EQ(aToolTip->y, B().seedBank->y + 65);
	EXPECT_TRUE(aToolTip->visible);
	EXPECT_TRUE(aToolTip->center);

	B().sunMoney = 25;
	EXPECT_TRUE(C().UpdateToolTip(aX, aY));
	EXPECT_EQ(aToolTip->warningText, "");

	// The first refusal comes from a point off the handle, left of its edge and far below its
	// centre. The second uses a point on the handle, so there only the rolling state can be the
	// reason.
	EXPECT_FALSE(C().UpdateToolTip(aHandle.mX - 5, aY + 200));
	C().state = CHALLENGE_STATE_SLOT_MACHINE_ROLLING;
	EXPECT_FALSE(C().UpdateToolTip(aX, aY));
}

TEST_F(ChallengeTest, TheAwardCoinStartsBelowTheCellsCorner)
{
	Playing(GAME_MODE_WAR_AND_PEAS);
	C().SpawnLevelAward(4, 1);
	Coin* aCoin = nullptr;
	for (Coin& aLive : B().coins)
		aCoin = &aLive;
	ASSERT_NE(aCoin, nullptr);
	// A coin shifts the position it is given when it is initialised, by an amount this test does
	// not know. A reference coin set up 40 pixels right and down from the cell's corner gets the
	// same shift, so the two can be compared directly.
	Coin aReference;
	aReference.CoinInitialize(B().GridToPixelX(4, 1) + 40, B().GridToPixelY(4, 1) + 40, COIN_AWARD_TROPHY,
		static_cast<CoinMotion>(3));
	EXPECT_EQ(aCoin->x, aReference.x);
	EXPECT_EQ(aCoin->y, aReference.y);
}

// Level alone adds no zombies in this mode, so the single one found afterwards must come from
// PlayBossEnter.
TEST_F(ChallengeTest, TheBossEntersAsAPlainZombieOfWaveZero)
{
	Level(GAME_MODE_FINAL_BOSS);
	C().PlayBossEnter();
	std::vector<Ririra*> aRiriras;
	for (Ririra& aRirira : B().zombies)
		aRiriras.push_back(&aRirira);
	ASSERT_EQ(aRiriras.size(), 1u);
	EXPECT_EQ(aRiriras[0]->ririraType, RIRIRA);
	EXPECT_EQ(aRiriras[0]->fromWave, 0);
}

TEST_F(ChallengeTest, TheShovelTalkFillsFiveRowsWithWallnuts)
{
	Level(GAME_MODE_ADVENTURE, 1);
	C().ShovelAddWallnuts();
	// Nine columns by five rows give 45 plants.
	EXPECT_EQ(PlantCells(WALL_NUT).size(), 45u);
}

} // namespace
} // namespace TarvonTest
