// The survival places played as a person plays them, on the drawn stand-in set
// (tests/game/ModePlayTestKit.h): day, night, pool, fog and roof, normal, hard and endless, each
// opened by its button (the endless ones of the hidden page too), its chooser answered and its
// intro watched, Escape pausing it into the options and back; the stage's advice names its flags,
// the first wave's zombies walk in, and the place's own rule is met with clicks: graves at night
// that take no plant, a lily pad that lets a shooter stand on the water, the fog over the right
// columns, a flower pot that lets a shooter stand on the roof. The day's, the night's, the pool's
// and the fog's first stages are held on Easy by a player's plan, which fells the boss with
// squashes, a cherry bomb and a jalapeno while its head is down, until the stage's own waves end
// it; the chooser returns for the next stage, whose picks start it with the plants kept, and the
// flag is in the profile on disk.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/widget/SeedChooserScreen.h"
#include "tests/game/ModePlayTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

class SurvivalPlayGLTest;
using PlaceCheck = testing::AssertionResult (SurvivalPlayGLTest::*)();

struct SurvivalRow
{
	const char* name;
	GameMode mode;
	// The chooser's picks (no warning may be left to answer).
	std::vector<SeedType> picks;
	// The place's own rule, met by clicks.
	PlaceCheck check;
	// How the player keeps the lawn through the first stage, which its waves end, and starts the
	// next one; an empty plan stops after the place's rule.
	ModePlayTest::LawnPlan plan = {};
	// The difficulty chosen in the options (-1 keeps Normal). On Easy the boss's timers run at
	// half speed, so its drops stay plain and coneheads until the plan's plants fell it.
	int difficulty = -1;
};

// The row as test listings show it.
void PrintTo(const SurvivalRow& theRow, std::ostream* theStream)
{
	*theStream << theRow.name;
}

class SurvivalPlayGLTest : public ModePlayTest, public testing::WithParamInterface<SurvivalRow>
{
public:
	testing::AssertionResult Day();
	testing::AssertionResult Night();
	testing::AssertionResult Pool();
	testing::AssertionResult Fog();
	testing::AssertionResult Roof();

protected:
	// The advice that opens the first stage: its flags, or the endless one.
	testing::AssertionResult AdviceNamesTheFlags();
	// A zombie of the first wave (not the boss, which stands at the right end) walks in.
	testing::AssertionResult AZombieOfTheFirstWaveWalks();
	// The lawn kept by the row's plan until the stage's own waves end it: its advice, the flag
	// counted and kept on disk, the chooser back on the same board and its picks starting the
	// next stage with the plants kept.
	testing::AssertionResult StageToItsEnd();
};

testing::AssertionResult SurvivalPlayGLTest::AdviceNamesTheFlags()
{
	const GameMode aMode = App().gameMode;
	std::string aWanted;
	if (aMode >= GAME_MODE_SURVIVAL_DAY_ENDLESS)
		aWanted = TarvStringTranslate("[ADVICE_SURVIVE_ENDLESS]");
	else
		aWanted = TarvReplaceNumberString(TarvStringTranslate("[ADVICE_SURVIVE_FLAGS]"), "{FLAGS}",
			aMode >= GAME_MODE_SURVIVAL_DAY_HARD ? 10 : 5);
	if (AdviceShown() != aWanted)
		return testing::AssertionFailure() << "the stage opens with \"" << AdviceShown() << "\", not \"" << aWanted
										   << "\"";
	return testing::AssertionSuccess();
}

testing::AssertionResult SurvivalPlayGLTest::AZombieOfTheFirstWaveWalks()
{
	unsigned anId = 0;
	if (auto r = ARiriraOnTheLawn([](const Ririra& z) { return z.ririraType != BOSS && z.posX < 700.0f; }, &anId);
		!r)
		return r;
	if (TheBoard().currentWave < 1)
		return testing::AssertionFailure() << "a zombie walks before the first wave";
	return WalksTowardTheHouse(anId, 30.0f);
}

// A peashooter stands on the lawn and the first wave walks in.
testing::AssertionResult SurvivalPlayGLTest::Day()
{
	if (auto r = PlantFromBank(SUNFLOWER, 0, 2); !r)
		return r;
	if (auto r = PlantFromBank(PEASHOOTER, 1, 2); !r)
		return r;
	return AZombieOfTheFirstWaveWalks();
}

// The night lawn has graves, on which no plant goes; a puff-shroom elsewhere stands awake.
testing::AssertionResult SurvivalPlayGLTest::Night()
{
	const std::vector<GridItem*> aGraves = GridItemsOf(GRIDITEM_GRAVESTONE);
	if (aGraves.empty())
		return testing::AssertionFailure() << "no grave on the night lawn";
	if (auto r = RefusedOn(PUFF_SHROOM, aGraves[0]->gridX, aGraves[0]->gridY); !r)
		return r;
	if (auto r = PlantFromBank(PUFF_SHROOM, 0, 0); !r)
		return r;
	if (PlantOn(0, 0, PUFF_SHROOM)->asleep)
		return testing::AssertionFailure() << "the puff-shroom sleeps at night";
	return AZombieOfTheFirstWaveWalks();
}

// A peashooter is refused on the water; a lily pad planted there takes one.
testing::AssertionResult SurvivalPlayGLTest::Pool()
{
	if (!TheBoard().IsPoolSquare(1, 2))
		return testing::AssertionFailure() << "no water in the third row";
	if (auto r = RefusedOn(PEASHOOTER, 1, 2); !r)
		return r;
	if (auto r = PlantFromBank(LILY_PAD, 1, 2); !r)
		return r;
	if (auto r = PlantFromBank(PEASHOOTER, 1, 2); !r)
		return r;
	return AZombieOfTheFirstWaveWalks();
}

// The fog covers the right columns of the lawn and leaves the left ones clear.
testing::AssertionResult SurvivalPlayGLTest::Fog()
{
	if (auto r = FogOverTheRightColumns(std::string("survival-") + GetParam().name); !r)
		return r;
	return AZombieOfTheFirstWaveWalks();
}

// The roof comes with flower pots in its first three columns; a peashooter is refused on the bare
// roof beyond them, and a flower pot planted there takes one.
testing::AssertionResult SurvivalPlayGLTest::Roof()
{
	for (int aCol = 0; aCol < 3; aCol++)
		for (int aRow = 0; aRow < 5; aRow++)
			if (PlantOn(aCol, aRow, FLOWER_POT) == nullptr)
				return testing::AssertionFailure() << "no flower pot at " << aCol << ", " << aRow;
	if (PlantOn(3, 2) != nullptr)
		return testing::AssertionFailure() << "a plant stands on the fourth column";
	if (auto r = RefusedOn(PEASHOOTER, 3, 2); !r)
		return r;
	if (auto r = PlantFromBank(FLOWER_POT, 3, 2); !r)
		return r;
	if (auto r = PlantFromBank(PEASHOOTER, 3, 2); !r)
		return r;
	return AZombieOfTheFirstWaveWalks();
}

testing::AssertionResult SurvivalPlayGLTest::StageToItsEnd()
{
	Board* aBoard = &TheBoard();
	if (auto r = StageEndedByItsWaves(GetParam().plan, 200000); !r)
		return r;
	if (aBoard->GetSurvivalFlagsCompleted() != 1 || SavedProfile().ChallengeRecord(App().gameMode) != 1)
		return testing::AssertionFailure() << aBoard->GetSurvivalFlagsCompleted() << " flags after the first stage, "
										   << SavedProfile().ChallengeRecord(App().gameMode) << " on disk";
	if (aBoard->challenge->survivalStage != 1)
		return testing::AssertionFailure() << "the next stage is stage " << aBoard->challenge->survivalStage;
	const int aPlants = CountPlants();
	if (auto r = IntoPlay(GetParam().picks); !r)
		return r;
	if (CountPlants() != aPlants || aBoard->currentWave != 0)
		return testing::AssertionFailure() << "the second stage starts with " << CountPlants() << " plants of "
										   << aPlants << " at wave " << aBoard->currentWave;
	return testing::AssertionSuccess();
}

TEST_P(SurvivalPlayGLTest, PlayedAsAPersonPlaysIt)
{
	const SurvivalRow& aRow = GetParam();
	ASSERT_TRUE(PlayMode(aRow.mode, aRow.picks, aRow.difficulty));
	EXPECT_TRUE(AdviceNamesTheFlags());
	EXPECT_TRUE(PauseByEscape());
	EXPECT_TRUE((this->*aRow.check)());
	if (!aRow.plan.spots.empty())
	{
		EXPECT_TRUE(StageToItsEnd());
	}
	App().KillBoard();
	App().Shutdown();
}

// NOTE: the picks leave no warning of the chooser to answer: a sun maker, the pool's water plant,
// the roof's pot. The places whose stage is held bring a squash, a cherry bomb and a jalapeno: set
// by the boss while its head is down, they fell it before its drops overrun the lawn. The day's
// potato mines are for the gargantuars after it.
const std::vector<SeedType> kSurvivalDayPicks = {SUNFLOWER, PEASHOOTER, SQUASH, JALAPENO, CHERRY_BOMB, POTATO_MINE};
const std::vector<SeedType> kSurvivalNightPicks = {SUN_SHROOM, PUFF_SHROOM, SQUASH, JALAPENO, CHERRY_BOMB, FUME_SHROOM};
const std::vector<SeedType> kSurvivalPoolPicks = {SUNFLOWER, LILY_PAD, PEASHOOTER, SQUASH, CHERRY_BOMB, JALAPENO};
const std::vector<SeedType> kSurvivalFogPicks = {SUN_SHROOM, LILY_PAD, PUFF_SHROOM, SQUASH, CHERRY_BOMB, JALAPENO};
const std::vector<SeedType> kSurvivalRoofPicks = {SUNFLOWER, FLOWER_POT, PEASHOOTER, CABBAGE_PULT, WALL_NUT, CHERRY_BOMB};

// The night lawn: sun-shrooms in the first column, the boss's squashes in the last, puff- and
// fume-shrooms between.
ModePlayTest::LawnPlan NightPlan()
{
	ModePlayTest::LawnPlan aPlan;
	aPlan.spots = {{SUN_SHROOM, 0, 2}, {SQUASH, 8, 2, true}, {SUN_SHROOM, 0, 1}, {SQUASH, 8, 1, true}, {PUFF_SHROOM, 1, 2},
		{SUN_SHROOM, 0, 3}, {SQUASH, 8, 3, true}, {SQUASH, 8, 0, true}, {SQUASH, 8, 4, true}};
	for (int aRow : {1, 3, 0, 4})
		aPlan.spots.push_back({PUFF_SHROOM, 1, aRow});
	for (int aRow : {0, 4})
		aPlan.spots.push_back({SUN_SHROOM, 0, aRow});
	for (int aRow : {2, 1, 3, 0, 4})
		aPlan.spots.push_back({FUME_SHROOM, 2, aRow});
	for (int aRow : {2, 1, 3, 0, 4})
		aPlan.spots.push_back({SUN_SHROOM, 3, aRow});
	aPlan.answers = {CHERRY_BOMB, JALAPENO, SQUASH};
	aPlan.bossAnswers = {CHERRY_BOMB, JALAPENO, SQUASH};
	aPlan.nearX = 400.0f;
	return aPlan;
}

// The pool's places: lily pads first on the water rows 2 and 3.
ModePlayTest::LawnPlan PoolPlan(SeedType theSun, SeedType theShooter)
{
	ModePlayTest::LawnPlan aPlan;
	auto aSpot = [&](SeedType theSeed, int theCol, int theRow)
	{
		const bool aForTheBoss = theSeed == SQUASH;
		if (theRow == 2 || theRow == 3)
			aPlan.spots.push_back({LILY_PAD, theCol, theRow, aForTheBoss});
		aPlan.spots.push_back({theSeed, theCol, theRow, aForTheBoss});
	};
	aSpot(theSun, 0, 1);
	aSpot(SQUASH, 8, 1);
	aSpot(theSun, 0, 4);
	aSpot(SQUASH, 8, 4);
	aSpot(theShooter, 1, 1);
	aSpot(theSun, 0, 0);
	aSpot(SQUASH, 8, 0);
	aSpot(SQUASH, 8, 2);
	aSpot(SQUASH, 8, 5);
	for (int aRow : {4, 0, 5, 2, 3})
		aSpot(theShooter, 1, aRow);
	for (int aRow : {5, 2, 3})
		aSpot(theSun, 0, aRow);
	for (int aRow : {1, 4, 0, 5, 2, 3})
		aSpot(theShooter, 2, aRow);
	aPlan.answers = {CHERRY_BOMB, JALAPENO, SQUASH};
	aPlan.bossAnswers = {CHERRY_BOMB, JALAPENO, SQUASH};
	aPlan.nearX = 400.0f;
	return aPlan;
}

// The day lawn: sunflowers in the first column, the boss's squashes in the last, peashooters
// between and potato mines in the sixth column, planted again whenever one has gone off: the
// gargantuars that come once the boss is dead take two of them, or a mine and a one-shot plant.
ModePlayTest::LawnPlan DayPlan()
{
	ModePlayTest::LawnPlan aPlan;
	aPlan.spots = {{SUNFLOWER, 0, 2}, {SQUASH, 8, 2, true}, {SUNFLOWER, 0, 1}, {SQUASH, 8, 1, true}, {PEASHOOTER, 1, 2},
		{SUNFLOWER, 0, 3}, {SQUASH, 8, 3, true}, {SQUASH, 8, 0, true}, {SQUASH, 8, 4, true}};
	for (int aRow : {1, 3, 0, 4})
		aPlan.spots.push_back({PEASHOOTER, 1, aRow});
	for (int aRow : {0, 4})
		aPlan.spots.push_back({SUNFLOWER, 0, aRow});
	for (int aRow : {2, 1, 3, 0, 4})
		aPlan.spots.push_back({POTATO_MINE, 5, aRow});
	for (int aRow : {2, 1, 3, 0, 4})
		aPlan.spots.push_back({PEASHOOTER, 3, aRow});
	aPlan.answers = {CHERRY_BOMB, JALAPENO, SQUASH};
	aPlan.bossAnswers = {CHERRY_BOMB, JALAPENO, SQUASH};
	aPlan.nearX = 400.0f;
	return aPlan;
}

const SurvivalRow kSurvivalPlaces[] = {
	{"DayNormal", GAME_MODE_SURVIVAL_DAY_NORMAL, kSurvivalDayPicks, &SurvivalPlayGLTest::Day, DayPlan(), kEasy},
	{"NightNormal", GAME_MODE_SURVIVAL_NIGHT_NORMAL, kSurvivalNightPicks, &SurvivalPlayGLTest::Night, NightPlan(), kEasy},
	{"PoolNormal", GAME_MODE_SURVIVAL_POOL_NORMAL, kSurvivalPoolPicks, &SurvivalPlayGLTest::Pool,
		PoolPlan(SUNFLOWER, PEASHOOTER), kEasy},
	{"FogNormal", GAME_MODE_SURVIVAL_FOG_NORMAL, kSurvivalFogPicks, &SurvivalPlayGLTest::Fog,
		PoolPlan(SUN_SHROOM, PUFF_SHROOM), kEasy},
	{"RoofNormal", GAME_MODE_SURVIVAL_ROOF_NORMAL, kSurvivalRoofPicks, &SurvivalPlayGLTest::Roof},
	{"DayHard", GAME_MODE_SURVIVAL_DAY_HARD, kSurvivalDayPicks, &SurvivalPlayGLTest::Day},
	{"NightHard", GAME_MODE_SURVIVAL_NIGHT_HARD, kSurvivalNightPicks, &SurvivalPlayGLTest::Night},
	{"PoolHard", GAME_MODE_SURVIVAL_POOL_HARD, kSurvivalPoolPicks, &SurvivalPlayGLTest::Pool},
	{"FogHard", GAME_MODE_SURVIVAL_FOG_HARD, kSurvivalFogPicks, &SurvivalPlayGLTest::Fog},
	{"RoofHard", GAME_MODE_SURVIVAL_ROOF_HARD, kSurvivalRoofPicks, &SurvivalPlayGLTest::Roof},
	{"DayEndless", GAME_MODE_SURVIVAL_DAY_ENDLESS, kSurvivalDayPicks, &SurvivalPlayGLTest::Day},
	{"NightEndless", GAME_MODE_SURVIVAL_NIGHT_ENDLESS, kSurvivalNightPicks, &SurvivalPlayGLTest::Night},
	{"PoolEndless", GAME_MODE_SURVIVAL_POOL_ENDLESS, kSurvivalPoolPicks, &SurvivalPlayGLTest::Pool},
	{"FogEndless", GAME_MODE_SURVIVAL_FOG_ENDLESS, kSurvivalFogPicks, &SurvivalPlayGLTest::Fog},
	{"RoofEndless", GAME_MODE_SURVIVAL_ROOF_ENDLESS, kSurvivalRoofPicks, &SurvivalPlayGLTest::Roof},
};

INSTANTIATE_TEST_SUITE_P(Survival, SurvivalPlayGLTest, testing::ValuesIn(kSurvivalPlaces),
	[](const testing::TestParamInfo<SurvivalRow>& theInfo) { return std::string(theInfo.param.name); });

} // namespace
} // namespace TarvonTest
