// The survival places played as a person plays them, on the drawn stand-in set
// (tests/game/ModePlayTestKit.h): day, night, pool, fog and roof, normal, hard and endless, each
// opened by its button (the endless ones of the hidden page too), its chooser answered and its
// intro watched, Escape pausing it into the options and back; the stage's advice names its flags,
// the first wave's zombies walk in, and the place's own rule is met with clicks: graves at night
// that take no plant, a lily pad that lets a shooter stand on the water, the fog over the right
// columns, a flower pot that lets a shooter stand on the roof. One place's first stage is brought
// to its end by a tester's key, after which the chooser returns for the next stage and the flags
// are in the profile on disk.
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
	// Whether the first stage is brought to its end and the next one started.
	bool toTheEnd = false;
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
	// Past the first waves, a tester's key ends the stage (the player of these plays does not
	// hold the day lawn against the boss and the gargantuars the waves bring through a whole
	// stage): its advice, the flag counted and kept on disk, the chooser back on the same board
	// and its picks starting the next stage with the plants kept.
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
	if (auto r = SwitchDeveloperKeys(); !r)
		return r;
	PushText("!");
	TakeEvents();
	if (aBoard->nextSurvivalStageCounter <= 0)
		return testing::AssertionFailure() << "the key did not end the stage (wave " << aBoard->currentWave << " of "
										   << aBoard->numWaves << ")";
	if (AdviceShown() != TarvStringTranslate("[ADVICE_MORE_RIRIRAS]"))
		return testing::AssertionFailure() << "the won stage says \"" << AdviceShown() << "\"";
	if (aBoard->GetSurvivalFlagsCompleted() != 1)
		return testing::AssertionFailure() << aBoard->GetSurvivalFlagsCompleted() << " flags after the first stage";
	const int aPlants = CountPlants();
	auto aChooserBack = [&]
	{
		SeedChooserScreen* aChooser = App().seedChooserScreen;
		return App().gameScene == APP_SCENE_LEVEL_INTRO && aChooser != nullptr && aChooser->mMouseVisible &&
			aChooser->mY == 0 && aChooser->chooserState == CHOOSER_STATE_CHOOSING;
	};
	if (auto r = PlayUntil(aChooserBack, 3000, "the chooser of the next stage"); !r)
		return r;
	if (App().board != aBoard || aBoard->challenge->survivalStage != 1)
		return testing::AssertionFailure() << "the next stage is not the second on the same board";
	if (SavedProfile().ChallengeRecord(App().gameMode) != 1)
		return testing::AssertionFailure() << "the profile on disk keeps "
										   << SavedProfile().ChallengeRecord(App().gameMode) << " flags";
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
	ASSERT_TRUE(PlayMode(aRow.mode, aRow.picks));
	EXPECT_TRUE(AdviceNamesTheFlags());
	EXPECT_TRUE(PauseByEscape());
	EXPECT_TRUE((this->*aRow.check)());
	if (aRow.toTheEnd)
	{
		EXPECT_TRUE(StageToItsEnd());
	}
	App().KillBoard();
	App().Shutdown();
}

const std::vector<SeedType> kSurvivalDayPicks = {SUNFLOWER, PEASHOOTER, SQUASH, JALAPENO, CHERRY_BOMB, SNOW_PEA};
const std::vector<SeedType> kSurvivalNightPicks = {SUN_SHROOM, PUFF_SHROOM, GRAVE_BUSTER, WALL_NUT, CHERRY_BOMB, FUME_SHROOM};
const std::vector<SeedType> kSurvivalPoolPicks = {SUNFLOWER, LILY_PAD, PEASHOOTER, WALL_NUT, CHERRY_BOMB, SQUASH};
const std::vector<SeedType> kSurvivalFogPicks = {SUN_SHROOM, LILY_PAD, PUFF_SHROOM, PLANTERN, WALL_NUT, CHERRY_BOMB};
const std::vector<SeedType> kSurvivalRoofPicks = {SUNFLOWER, FLOWER_POT, PEASHOOTER, CABBAGE_PULT, WALL_NUT, CHERRY_BOMB};

const SurvivalRow kSurvivalPlaces[] = {
	{"DayNormal", GAME_MODE_SURVIVAL_DAY_NORMAL, kSurvivalDayPicks, &SurvivalPlayGLTest::Day, true},
	{"NightNormal", GAME_MODE_SURVIVAL_NIGHT_NORMAL, kSurvivalNightPicks, &SurvivalPlayGLTest::Night},
	{"PoolNormal", GAME_MODE_SURVIVAL_POOL_NORMAL, kSurvivalPoolPicks, &SurvivalPlayGLTest::Pool},
	{"FogNormal", GAME_MODE_SURVIVAL_FOG_NORMAL, kSurvivalFogPicks, &SurvivalPlayGLTest::Fog},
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
