// Tests of the board's advice and tutorial: advice shown once per level unless shown again, the
// clearing rules, the entry action of every tutorial step (label, look, advice id, timer, arrow
// and countdowns), and the timed hints and sunflower reminder of the per-update tutorial.
#include "tests/game/RiriraActorTestKit.h"
#include "tests/game/ScopedSwap.h"

#include "effects/EffectSystem.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "framework/MemoryImage.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Checks advice and tutorial by writing a board's fields directly, calling one entry point and
// comparing what it left behind. Level supplies the board, and the sentinel label planted before a
// call tells "nothing was shown" apart from a new message. SetTutorialState is driven by the
// StepCases table, whose defaults stand for fields a step leaves alone, while UpdateTutorial is
// tested with the state assigned directly so that no entry action runs first. The reminder flag
// gShownMoreSunTutorial is a global that outlives boards, so the fixture resets it around each
// test.
constexpr const char* kSentinel = "Sentinel text";
constexpr MessageStyle kSentinelStyle = MESSAGE_STYLE_HINT_LONG;

class BoardTutorialTest : public RiriraActorTest
{
protected:
	BoardTutorialTest()
	{
		// Left set by an earlier test, the flag would suppress the reminder here.
		gShownMoreSunTutorial = false;
	}
	~BoardTutorialTest() override
	{
		// The base destructor would delete the board too, but by then mShovelBank is already
		// destroyed. Deleting it here keeps the shovel image in place for the board's whole life.
		DeleteBoard();
		gShownMoreSunTutorial = false;
	}

	// A day board of the adventure with a bank of two packets: peashooter and sunflower.
	Board& Level(int theLevel)
	{
		Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		aBoard.level = theLevel;
		aBoard.sunMoney = 500;
		// The arrow checks add this offset to the packet's own place: 10 + 85 gives 95 for packet
		// 0 and 10 + 136 gives 146 for packet 1, both at y 0 + 8.
		aBoard.seedBank->x = 10;
		aBoard.seedBank->y = 0;
		aBoard.seedBank->numPackets = 2;
		const SeedType kTypes[] = {PEASHOOTER, SUNFLOWER};
		for (int i = 0; i < 2; i++)
		{
			SeedPacket& aPacket = aBoard.seedBank->seedPackets[i];
			aPacket.x = 85 + 51 * i;
			aPacket.y = 8;
			aPacket.packetType = kTypes[i];
			// The sunflower reminder is refused while packet 1 is inactive, so both packets start
			// ready.
			aPacket.active = true;
		}
		return aBoard;
	}

	// Where the tutorial arrow stands, or (-1, -1) without one.
	Vorla::VorlaVector2 Arrow(Board& theBoard)
	{
		TarvParticleSystem* aSystem = A().ParticleTryToGet(theBoard.tutorialParticleID);
		// The id can still lead to a system that is dead or has no emitter, and both count as no
		// arrow.
		if (aSystem == nullptr || aSystem->dead || aSystem->emitters.head == nullptr)
			return {-1.0f, -1.0f};
		// Also catches a tutorial id that points to some other effect.
		EXPECT_EQ(aSystem->effectType, ParticleEffect::SeedPacketPick);
		TarvParticleEmitter* anEmitter = aSystem->holder->emitters.DataArrayGet(aSystem->emitters.head->value);
		return anEmitter->center;
	}

	// The size enters the expected shovel arrow: half of 70 is the 35 added to the button's left
	// edge, and 72 is the height that 65 is taken from.
	ScopedImage mShovelBank { Vorla::IMAGE_SHOVELBANK, 70, 72 };
};

// The expected text goes through the same translation as the board's, so the check names a key and
// does not depend on the wording in the string table. The display time is checked as well, because
// cleared advice is recognised by a time of zero and not by its text.
void ExpectLabel(Board& theBoard, const char* theKey, MessageStyle theStyle)
{
	EXPECT_EQ(std::string(theBoard.advice->label), TarvStringTranslate(theKey));
	EXPECT_EQ(theBoard.advice->style, theStyle);
	EXPECT_GT(theBoard.advice->displayTime, 0);
}

TEST_F(BoardTutorialTest, NumberedAdviceShowsOncePerLevelUnlessShownAgain)
{
	Board& aBoard = Level(5);
	aBoard.DisplayAdvice("first", MESSAGE_STYLE_HINT_FAST, ADVICE_TANGLEKELP_ON_WATER);
	// The number was marked by the call before, so this text is dropped and "first" stays.
	aBoard.DisplayAdvice("second", MESSAGE_STYLE_HINT_FAST, ADVICE_TANGLEKELP_ON_WATER);
	EXPECT_EQ(std::string(aBoard.advice->label), "first");
	EXPECT_TRUE(aBoard.helpDisplayed[ADVICE_TANGLEKELP_ON_WATER]);
	// DisplayAdviceAgain shows its text despite the mark, and the next call shows that it does so
	// repeatedly.
	aBoard.DisplayAdviceAgain("third", MESSAGE_STYLE_HINT_FAST, ADVICE_TANGLEKELP_ON_WATER);
	EXPECT_EQ(std::string(aBoard.advice->label), "third");
	aBoard.DisplayAdviceAgain("fourth", MESSAGE_STYLE_HINT_FAST, ADVICE_TANGLEKELP_ON_WATER);
	EXPECT_EQ(std::string(aBoard.advice->label), "fourth");
	EXPECT_EQ(aBoard.helpIndex, ADVICE_TANGLEKELP_ON_WATER);

	// Messages without a number, and numbers outside the table, always show and mark nothing.
	for (AdviceType anId : {ADVICE_NONE, NUM_ADVICE_TYPES, AdviceType{1000}})
	{
		SCOPED_TRACE(anId);
		aBoard.DisplayAdvice("one", MESSAGE_STYLE_HINT_FAST, anId);
		aBoard.DisplayAdvice("two", MESSAGE_STYLE_HINT_FAST, anId);
		EXPECT_EQ(std::string(aBoard.advice->label), "two");
		// The number is remembered as the current advice even when it lies outside the table of
		// shown marks.
		EXPECT_EQ(aBoard.helpIndex, anId);
	}
	int aMarked = 0;
	for (bool isShown : aBoard.helpDisplayed)
		aMarked += isShown ? 1 : 0;
	// The single mark is the tangle kelp one; the three numbers of the loop above left none in the
	// table.
	EXPECT_EQ(aMarked, 1);
}

TEST_F(BoardTutorialTest, AdviceIsClearedOnlyForItsOwnNumberOrAny)
{
	// The advice on show is the tangle kelp one. Another number leaves it alone, its own number
	// clears it, and ADVICE_NONE clears whatever is up.
	const struct
	{
		AdviceType mClear;
		bool mCleared;
	} kCases[] = {{ADVICE_GRAVEBUSTERS_ON_GRAVES, false}, {ADVICE_TANGLEKELP_ON_WATER, true}, {ADVICE_NONE, true}};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mClear);
		// A new board per case is needed, since the shown mark of the previous case would make
		// DisplayAdvice drop the text.
		Board& aBoard = Level(5);
		aBoard.DisplayAdvice("shown", MESSAGE_STYLE_HINT_STAY, ADVICE_TANGLEKELP_ON_WATER);
		aBoard.ClearAdvice(aCase.mClear);
		EXPECT_EQ(aBoard.advice->displayTime == 0, aCase.mCleared);
		EXPECT_EQ(aBoard.helpIndex, aCase.mCleared ? ADVICE_NONE : ADVICE_TANGLEKELP_ON_WATER);
	}

	// The huge-wave look lets its letters leave; cleared at once it is gone.
	Board& aBoard = Level(5);
	aBoard.DisplayAdvice("[ADVICE_HUGE_WAVE]", MESSAGE_STYLE_HUGE_WAVE, ADVICE_HUGE_WAVE);
	aBoard.ClearAdvice(ADVICE_HUGE_WAVE);
	EXPECT_GT(aBoard.advice->displayTime, 0);
	// The first display marked this number, so plain DisplayAdvice would do nothing here.
	aBoard.DisplayAdviceAgain("[ADVICE_HUGE_WAVE]", MESSAGE_STYLE_HUGE_WAVE, ADVICE_HUGE_WAVE);
	aBoard.ClearAdviceImmediately();
	EXPECT_EQ(aBoard.advice->displayTime, 0);
	EXPECT_EQ(aBoard.helpIndex, ADVICE_NONE);
}

// What a row expects of the label.
constexpr const char* kKeep = nullptr;
// Asks for a display time of zero; the text left in the label is not compared.
constexpr const char* kCleared = "";
// The values index kWanted in the step test, so the order here and the order there must change
// together.
enum ArrowWant
{
	ARROW_KEEP,
	ARROW_OFF,
	ARROW_PACKET_0,
	ARROW_PACKET_1,
	ARROW_SHOVEL,
};
// Asks for helpIndex to stay at the row's mPresetHelp. It lies outside the advice numbers in use,
// which is why mHelp is an int and not an AdviceType.
constexpr int kSameHelp = -99;

// One row of the step table: how the board is prepared and what the step must leave. The defaults
// of the second half equal the values the test writes beforehand, such as timer 123 and sun
// countdown 111, so a row names just what its step changes. A default changed here must be changed
// in the test as well.
struct StepCase
{
	const char* mName;
	TutorialState mState;
	// The board before the step.
	bool mPlant = false;
	int mWave = 0;
	// A number that no row expects as a result, so both keeping and resetting it can be seen.
	AdviceType mPresetHelp = ADVICE_PLANT_NEEDS_MELONPULT;
	bool mShown40 = false;
	// What the step leaves.
	const char* mLabel = kKeep;
	MessageStyle mStyle = kSentinelStyle;
	int mHelp = kSameHelp;
	int mTimer = 123;
	ArrowWant mArrow = ARROW_KEEP;
	int mSun = 111;
	int mRirira = 222;
	int mRiriraStart = 333;
	int mSceneTime = 5;
	int mZuzoDialog = 7;
};

// Builds the table in two parts: rows with a specific outcome, then one default row for each state
// whose entry changes nothing but the state itself. Designated initialisers must follow the
// declaration order of StepCase.
std::vector<StepCase> StepCases()
{
	// The same state can have two outcomes. Picking up the peashooter shows the packet arrow on an
	// empty board, but with a plant present it starts a 400 tick timer and leaves the arrow as it
	// was. Completing level 2 sets both wave countdowns to 999 at wave 0 and leaves them alone
	// from wave 1. The slot machine hint is skipped if it was shown before, and completing that
	// lesson clears the advice just when the hint is the one on show.
	std::vector<StepCase> aCases = {
		{.mName = "1 empty",
			.mState = TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER,
			.mLabel = "[ADVICE_CLICK_SEED_PACKET]",
			.mStyle = MESSAGE_STYLE_TUTORIAL_LEVEL1,
			.mHelp = ADVICE_NONE,
			.mArrow = ARROW_PACKET_0},
		{.mName = "1 planted",
			.mState = TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER,
			.mPlant = true,
			.mLabel = "[ADVICE_ENOUGH_SUN]",
			.mStyle = MESSAGE_STYLE_TUTORIAL_LEVEL1,
			.mHelp = ADVICE_NONE,
			.mTimer = 400},
		{.mName = "2 empty",
			.mState = TUTORIAL_LEVEL_1_PLANT_PEASHOOTER,
			.mLabel = "[ADVICE_CLICK_ON_GRASS]",
			.mStyle = MESSAGE_STYLE_TUTORIAL_LEVEL1,
			.mHelp = ADVICE_NONE,
			.mTimer = -1,
			.mArrow = ARROW_OFF},
		{.mName = "2 planted",
			.mState = TUTORIAL_LEVEL_1_PLANT_PEASHOOTER,
			.mPlant = true,
			.mLabel = kCleared,
			.mHelp = ADVICE_NONE,
			.mTimer = -1,
			.mArrow = ARROW_OFF},
		{.mName = "3",
			.mState = TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER,
			.mLabel = "[ADVICE_PLANTED_PEASHOOTER]",
			.mStyle = MESSAGE_STYLE_TUTORIAL_LEVEL1,
			.mHelp = ADVICE_NONE,
			.mSun = 400},
		{.mName = "4",
			.mState = TUTORIAL_LEVEL_1_COMPLETED,
			.mLabel = "[ADVICE_RIRIRA_ONSLAUGHT]",
			.mStyle = MESSAGE_STYLE_ONSLAUGHT,
			.mHelp = ADVICE_NONE,
			.mRirira = 99,
			.mRiriraStart = 99},
		{.mName = "5", .mState = TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER, .mArrow = ARROW_PACKET_1},
		{.mName = "9", .mState = TUTORIAL_MORESUN_PICK_UP_SUNFLOWER, .mArrow = ARROW_PACKET_1},
		{.mName = "6", .mState = TUTORIAL_LEVEL_2_PLANT_SUNFLOWER, .mArrow = ARROW_OFF},
		{.mName = "7", .mState = TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER, .mArrow = ARROW_OFF},
		{.mName = "10", .mState = TUTORIAL_MORESUN_PLANT_SUNFLOWER, .mArrow = ARROW_OFF},
		{.mName = "11", .mState = TUTORIAL_MORESUN_REFRESH_SUNFLOWER, .mArrow = ARROW_OFF},
		{.mName = "8 before the first wave", .mState = TUTORIAL_LEVEL_2_COMPLETED, .mRirira = 999, .mRiriraStart = 999},
		{.mName = "8 after it", .mState = TUTORIAL_LEVEL_2_COMPLETED, .mWave = 1},
		{.mName = "13",
			.mState = TUTORIAL_SLOT_MACHINE_PULL,
			.mLabel = "[ADVICE_SLOT_MACHINE_PULL]",
			.mStyle = MESSAGE_STYLE_SLOT_MACHINE,
			.mHelp = ADVICE_SLOT_MACHINE_PULL},
		{.mName = "13 shown before", .mState = TUTORIAL_SLOT_MACHINE_PULL, .mShown40 = true},
		{.mName = "14 over advice 40",
			.mState = TUTORIAL_SLOT_MACHINE_COMPLETED,
			.mPresetHelp = ADVICE_SLOT_MACHINE_PULL,
			.mLabel = kCleared,
			.mHelp = ADVICE_NONE},
		{.mName = "14 over other advice", .mState = TUTORIAL_SLOT_MACHINE_COMPLETED},
		{.mName = "15",
			.mState = TUTORIAL_SHOVEL_PICKUP,
			.mLabel = "[ADVICE_CLICK_SHOVEL]",
			.mStyle = MESSAGE_STYLE_HINT_STAY,
			.mHelp = ADVICE_NONE,
			.mArrow = ARROW_SHOVEL},
		{.mName = "16",
			.mState = TUTORIAL_SHOVEL_DIG,
			.mLabel = "[ADVICE_CLICK_PLANT]",
			.mStyle = MESSAGE_STYLE_HINT_STAY,
			.mHelp = ADVICE_NONE,
			.mArrow = ARROW_OFF},
		{.mName = "17",
			.mState = TUTORIAL_SHOVEL_KEEP_DIGGING,
			.mLabel = "[ADVICE_KEEP_DIGGING]",
			.mStyle = MESSAGE_STYLE_HINT_STAY,
			.mHelp = ADVICE_NONE},
		{.mName = "18",
			.mState = TUTORIAL_SHOVEL_COMPLETED,
			.mLabel = kCleared,
			.mHelp = ADVICE_NONE,
			.mSceneTime = 1500,
			.mZuzoDialog = 2410},
	};
	constexpr TutorialState kWithoutEntryAction[] = {TUTORIAL_OFF, TUTORIAL_MORESUN_COMPLETED,
		TUTORIAL_ZOMBIQUARIUM_BUY_SNORKEL, TUTORIAL_ZOMBIQUARIUM_BOUGHT_SNORKEL, TUTORIAL_ZOMBIQUARIUM_CLICK_TROPHY,
		TUTORIAL_ZEN_GARDEN_PICKUP_WATER, TUTORIAL_ZEN_GARDEN_WATER_PLANT, TUTORIAL_ZEN_GARDEN_KEEP_WATERING,
		TUTORIAL_ZEN_GARDEN_VISIT_STORE, TUTORIAL_ZEN_GARDEN_FERTILIZE_PLANTS, TUTORIAL_ZEN_GARDEN_COMPLETED,
		TUTORIAL_WHACK_A_RIRIRA_BEFORE_PICK_SEED, TUTORIAL_WHACK_A_RIRIRA_PICK_SEED, TUTORIAL_WHACK_A_RIRIRA_COMPLETED};
	// These rows keep every default, so the test also proves that entering such a state disturbs
	// no label, timer, countdown or arrow.
	for (TutorialState aState : kWithoutEntryAction)
		aCases.push_back({.mName = "no entry action", .mState = aState});
	return aCases;
}

TEST_F(BoardTutorialTest, EveryStepPerformsItsEntryAction)
{
	for (const StepCase& aCase : StepCases())
	{
		SCOPED_TRACE(std::string(aCase.mName) + " state " + std::to_string(aCase.mState));
		Board& aBoard = Level(1);
		// A bare allocation is enough: the steps that depend on a plant need one to exist in the
		// pool, not a fully set up one.
		if (aCase.mPlant)
			aBoard.plants.DataArrayAlloc();
		aBoard.currentWave = aCase.mWave;
		aBoard.helpDisplayed[ADVICE_SLOT_MACHINE_PULL] = aCase.mShown40;
		aBoard.advice->SetLabel(kSentinel, kSentinelStyle);
		// No update runs between here and the comparison, so an untouched label must still have
		// exactly this time.
		const int aSentinelTime = aBoard.advice->displayTime;
		aBoard.helpIndex = aCase.mPresetHelp;
		aBoard.tutorialTimer = 123;
		aBoard.sunCountDown = 111;
		aBoard.ririraCountDown = 222;
		aBoard.ririraCountDownStart = 333;
		aBoard.cutScene->sceneTime = 5;
		aBoard.cutScene->crazyZuzoDialog = 7;
		// An old arrow at (1, 1), a place no step uses, separates an arrow that was kept from one
		// that was moved or removed.
		aBoard.TutorialArrowShow(1, 1);
		const ParticleSystemID anOldArrow = aBoard.tutorialParticleID;
		// Id 0 means no arrow. Without a real id here the comparison of old and new ids below
		// would say nothing.
		ASSERT_NE(anOldArrow, 0u);

		aBoard.SetTutorialState(aCase.mState);

		EXPECT_EQ(aBoard.tutorialState, aCase.mState);
		// kKeep is a null pointer, so this test must come before the branch that dereferences
		// mLabel.
		if (aCase.mLabel == kKeep)
		{
			EXPECT_EQ(std::string(aBoard.advice->label), kSentinel);
			EXPECT_EQ(aBoard.advice->displayTime, aSentinelTime);
		}
		else if (*aCase.mLabel == '\0')
			EXPECT_EQ(aBoard.advice->displayTime, 0);
		else
			ExpectLabel(aBoard, aCase.mLabel, aCase.mStyle);
		EXPECT_EQ(aBoard.helpIndex, aCase.mHelp == kSameHelp ? aCase.mPresetHelp : aCase.mHelp);
		EXPECT_EQ(aBoard.tutorialTimer, aCase.mTimer);
		EXPECT_EQ(aBoard.sunCountDown, aCase.mSun);
		EXPECT_EQ(aBoard.ririraCountDown, aCase.mRirira);
		EXPECT_EQ(aBoard.ririraCountDownStart, aCase.mRiriraStart);
		EXPECT_EQ(aBoard.cutScene->sceneTime, aCase.mSceneTime);
		EXPECT_EQ(aBoard.cutScene->crazyZuzoDialog, aCase.mZuzoDialog);

		const Vorla::VorlaVector2 anArrow = Arrow(aBoard);
		const float aShovelX = static_cast<float>(aBoard.GetShovelButtonRect().mX + 35 - 25);
		// Indexed by ArrowWant: kept, off, packet 0, packet 1, shovel. The shovel arrow's y is 72
		// - 65 = 7.
		const Vorla::VorlaVector2 kWanted[] = {{1, 1}, {-1, -1}, {95, 8}, {146, 8}, {aShovelX, 72 - 65}};
		EXPECT_EQ(anArrow.x, kWanted[aCase.mArrow].x);
		EXPECT_EQ(anArrow.y, kWanted[aCase.mArrow].y);
		// A step that places an arrow makes a new system and does not move the old one, so the id
		// stays the same in the ARROW_KEEP rows alone.
		EXPECT_EQ(aBoard.tutorialParticleID == anOldArrow, aCase.mArrow == ARROW_KEEP);
	}
}

TEST_F(BoardTutorialTest, LevelOneAsksForThePeashooterWhenItsTimerRunsOut)
{
	Board& aBoard = Level(1);
	// Assigned directly, because SetTutorialState would show its own label and arrow before the
	// timer is tested.
	aBoard.tutorialState = TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER;
	aBoard.tutorialTimer = 2;
	aBoard.advice->SetLabel(kSentinel, kSentinelStyle);
	aBoard.UpdateTutorial();
	EXPECT_EQ(std::string(aBoard.advice->label), kSentinel);
	EXPECT_EQ(aBoard.tutorialTimer, 1);
	EXPECT_EQ(aBoard.tutorialParticleID, 0u);
	// The first update took the timer from 2 to 1 and did nothing more. This one runs it out,
	// shows the hint with the arrow and parks the timer at -1.
	aBoard.UpdateTutorial();
	ExpectLabel(aBoard, "[ADVICE_CLICK_PEASHOOTER]", MESSAGE_STYLE_TUTORIAL_LEVEL1);
	EXPECT_EQ(aBoard.helpIndex, ADVICE_NONE);
	EXPECT_EQ(aBoard.tutorialTimer, -1);
	EXPECT_EQ(Arrow(aBoard).x, 95.0f);
	EXPECT_EQ(Arrow(aBoard).y, 8.0f);
}

TEST_F(BoardTutorialTest, LevelTwoHintsAtTheTimerAndAtCountdown750BeforeTheFirstWave)
{
	// Two triggers are told apart by their text: the timer running out gives hint 2, and a wave
	// countdown of exactly 750 gives hint 3, while 751 and 749 give nothing. When both fall due
	// together, as in the second row, hint 2 is what remains. Hint 3 leaves a running timer alone,
	// so 9 becomes 8, and it is withheld once wave 1 has begun. In the completed states the timer
	// runs from 1 to 0 without a hint and is not parked at -1.
	const struct
	{
		TutorialState mState;
		int mTimer;
		int mCountDown;
		int mWave;
		const char* mLabel;
		int mTimerAfter;
	} kCases[] = {
		{TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER, 1, 900, 0, "[ADVICE_PLANT_SUNFLOWER2]", -1},
		{TUTORIAL_LEVEL_2_PLANT_SUNFLOWER, 1, 750, 0, "[ADVICE_PLANT_SUNFLOWER2]", -1},
		{TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER, 1, 900, 0, "[ADVICE_PLANT_SUNFLOWER2]", -1},
		{TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER, -1, 750, 0, "[ADVICE_PLANT_SUNFLOWER3]", -1},
		{TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER, 9, 750, 0, "[ADVICE_PLANT_SUNFLOWER3]", 8},
		{TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER, -1, 751, 0, kKeep, -1},
		{TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER, -1, 749, 0, kKeep, -1},
		{TUTORIAL_LEVEL_2_PLANT_SUNFLOWER, -1, 750, 1, kKeep, -1},
		{TUTORIAL_LEVEL_1_COMPLETED, 1, 750, 0, kKeep, 0},
		{TUTORIAL_LEVEL_2_COMPLETED, 1, 750, 0, kKeep, 0},
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(std::to_string(aCase.mState) + " timer " + std::to_string(aCase.mTimer) + " countdown " +
			std::to_string(aCase.mCountDown) + " wave " + std::to_string(aCase.mWave));
		Board& aBoard = Level(2);
		aBoard.tutorialState = aCase.mState;
		aBoard.tutorialTimer = aCase.mTimer;
		aBoard.ririraCountDown = aCase.mCountDown;
		aBoard.currentWave = aCase.mWave;
		aBoard.advice->SetLabel(kSentinel, kSentinelStyle);
		aBoard.UpdateTutorial();
		EXPECT_EQ(std::string(aBoard.advice->label),
			aCase.mLabel == kKeep ? kSentinel : TarvStringTranslate(aCase.mLabel));
		EXPECT_EQ(aBoard.tutorialTimer, aCase.mTimerAfter);
	}
}

TEST_F(BoardTutorialTest, TheFifthSunflowerHintIsAdvice60AndShowsOnce)
{
	for (TutorialState aState :
		{TUTORIAL_MORESUN_PICK_UP_SUNFLOWER, TUTORIAL_MORESUN_PLANT_SUNFLOWER, TUTORIAL_MORESUN_REFRESH_SUNFLOWER})
	{
		SCOPED_TRACE(aState);
		Board& aBoard = Level(3);
		aBoard.tutorialState = aState;
		aBoard.tutorialTimer = 1;
		aBoard.UpdateTutorial();
		ExpectLabel(aBoard, "[ADVICE_PLANT_SUNFLOWER5]", MESSAGE_STYLE_TUTORIAL_LATER);
		EXPECT_EQ(aBoard.helpIndex, ADVICE_PLANT_SUNFLOWER5);
		EXPECT_EQ(aBoard.tutorialTimer, -1);
		// SetLabel bypasses the shown marks, so the hint still counts as shown when the timer runs
		// out again below.
		aBoard.advice->SetLabel(kSentinel, kSentinelStyle);
		aBoard.tutorialTimer = 1;
		aBoard.UpdateTutorial();
		EXPECT_EQ(std::string(aBoard.advice->label), kSentinel);
		// The repeated hint is suppressed, yet the timer is parked all the same.
		EXPECT_EQ(aBoard.tutorialTimer, -1);
	}
}

TEST_F(BoardTutorialTest, TheSunflowerReminderComesOncePerProfileOnTheLaterFirstLevels)
{
	auto aReady = [this](int theLevel) -> Board&
	{
		Board& aBoard = Level(theLevel);
		// Wave 5 is late enough for the reminder; the next test shows wave 4 refusing it.
		aBoard.currentWave = 5;
		return aBoard;
	};
	Board& aFirst = aReady(3);
	// Two sunflowers are still few enough. With three the reminder stays away, as the next test
	// shows.
	for (int i = 0; i < 2; i++)
		aFirst.plants.DataArrayAlloc()->seedType = SUNFLOWER;
	aFirst.UpdateTutorial();
	ExpectLabel(aFirst, "[ADVICE_PLANT_SUNFLOWER4]", MESSAGE_STYLE_TUTORIAL_LATER_STAY);
	EXPECT_EQ(aFirst.helpIndex, ADVICE_NONE);
	EXPECT_EQ(aFirst.tutorialState, TUTORIAL_MORESUN_PICK_UP_SUNFLOWER);
	// The reminder enters the step and starts its timer, whose end brings the fifth hint tested
	// above.
	EXPECT_EQ(aFirst.tutorialTimer, 500);
	EXPECT_EQ(Arrow(aFirst).x, 146.0f);
	EXPECT_TRUE(gShownMoreSunTutorial);

	Board& aSecond = aReady(4);
	// The same conditions on a new board at level 4, but the flag set by the first reminder holds
	// it back.
	aSecond.UpdateTutorial();
	EXPECT_EQ(aSecond.tutorialState, TUTORIAL_OFF);

	// Starting for a player clears the flag, so the reminder can come once more.
	BoardInitForPlayer();
	Board& aThird = aReady(4);
	aThird.UpdateTutorial();
	EXPECT_EQ(aThird.tutorialState, TUTORIAL_MORESUN_PICK_UP_SUNFLOWER);
}

TEST_F(BoardTutorialTest, TheSunflowerReminderNeedsEveryCondition)
{
	// Each row holds the reason for refusal in its name, and the starting state is also the
	// expected one.
	const struct
	{
		const char* mName;
		int mLevel;
		int mWave;
		TutorialState mState;
		bool mFinished;
		bool mPacketReady;
		int mSunflowers = 0;
	} kCases[] = {
		{"level 5", 5, 5, TUTORIAL_OFF, false, true},
		{"wave 4", 6, 4, TUTORIAL_OFF, false, true},
		{"in a step", 7, 5, TUTORIAL_MORESUN_COMPLETED, false, true},
		{"adventure finished", 7, 5, TUTORIAL_OFF, true, true},
		{"sunflower packet recharging", 3, 5, TUTORIAL_OFF, false, false},
		{"three sunflowers growing", 3, 5, TUTORIAL_OFF, false, true, 3},
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The profile outlives the boards of this loop, so the value is written for every row;
		// otherwise the finished adventure would carry over into the rows after it.
		mPlayer->finishedAdventure = aCase.mFinished ? 1 : 0;
		Board& aBoard = Level(aCase.mLevel);
		aBoard.currentWave = aCase.mWave;
		aBoard.tutorialState = aCase.mState;
		// Packet 1 is the sunflower in the bank that Level sets up.
		aBoard.seedBank->seedPackets[1].active = aCase.mPacketReady;
		for (int i = 0; i < aCase.mSunflowers; i++)
			aBoard.plants.DataArrayAlloc()->seedType = SUNFLOWER;
		aBoard.UpdateTutorial();
		EXPECT_EQ(aBoard.tutorialState, aCase.mState);
		// A refused reminder must not use up the one showing a profile gets.
		EXPECT_FALSE(gShownMoreSunTutorial);
	}
}

} // namespace
} // namespace TarvonTest
