// The adventure's kinds of level played as a person plays them, on the drawn stand-in set
// (tests/game/ModePlayTestKit.h): a returning player at the level clicks the menu's adventure
// tablet, answers the chooser where the level has one and watches the intro, Escape pauses the
// level into the options and back, and the level's own rule is met with clicks: peas into a
// zombie of the day, graves and a waking mushroom at night, a lily pad on the pool's water, the
// fog over the right columns, flower pots and a lobbed cabbage on the roof, packets taken from
// the conveyor belt, a bowled nut, the mallet, and the last level, whose boss comes as a plain
// zombie, felled by the belt's plants for the win kept in the profile on disk. A level left to the
// zombies ends with their walk into the house and the game-over dialog, whose retry starts the
// level again.
#include "game/VoveApp.h"

#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/widget/GameButton.h"
#include "game/widget/VoveDialog.h"
#include "tests/game/ModePlayTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

class AdventureLevelsPlayGLTest;
using LevelCheck = testing::AssertionResult (AdventureLevelsPlayGLTest::*)();

struct LevelRow
{
	const char* name;
	int level;
	// The chooser's picks, in the order a person likes them (those the player lacks are passed
	// over); none for the levels without a choice.
	std::vector<SeedType> picks;
	LevelCheck check;
	// Escape pauses the level into the options (whack-a-zombie's Escape gives the hammer back).
	bool escapePauses = true;
};

// The row as test listings show it.
void PrintTo(const LevelRow& theRow, std::ostream* theStream)
{
	*theStream << theRow.name;
}

class AdventureLevelsPlayGLTest : public ModePlayTest, public testing::WithParamInterface<LevelRow>
{
public:
	testing::AssertionResult Day();
	testing::AssertionResult Night();
	testing::AssertionResult Pool();
	testing::AssertionResult Fog();
	testing::AssertionResult Roof();
	testing::AssertionResult Conveyor();
	testing::AssertionResult Bowling();
	testing::AssertionResult Whack();
	testing::AssertionResult LastLevel();
	testing::AssertionResult LeftToTheZombies();

protected:
	// A zombie other than the boss on the lawn left of theX in theRow (-1: any row); its id.
	testing::AssertionResult AZombieIn(int theRow, unsigned* theId, float theX = 700.0f);
	// A shot of theMotion (MOTION_STRAIGHT: any) takes health off a zombie of theRow.
	testing::AssertionResult AShotHits(int theRow, ProjectileMotion theMotion = MOTION_STRAIGHT);
	// The first bowling level's lesson in its intro: Revid Zuzo's lines clicked on, the shovel
	// picked up and the three peashooters he planted dug up, one click each.
	testing::AssertionResult ShovelTheLesson();
	static int Health(const Ririra& theRirira)
	{
		return theRirira.bodyHealth + theRirira.helmHealth + theRirira.shieldHealth;
	}
};

testing::AssertionResult AdventureLevelsPlayGLTest::AZombieIn(int theRow, unsigned* theId, float theX)
{
	return ARiriraOnTheLawn([&](const Ririra& z)
		{ return z.ririraType != BOSS && z.posX < theX && (theRow < 0 || z.row == theRow); },
		theId, 80000);
}

testing::AssertionResult AdventureLevelsPlayGLTest::AShotHits(int theRow, ProjectileMotion theMotion)
{
	unsigned anId = 0;
	if (auto r = AZombieIn(theRow, &anId); !r)
		return r;
	const int aHealth = Health(*RiriraById(anId));
	bool aShotSeen = false;
	auto aHit = [&]
	{
		for (Projectile& aShot : TheBoard().projectiles)
			aShotSeen = aShotSeen || (!aShot.dead && (theMotion == MOTION_STRAIGHT || aShot.motion == theMotion));
		Ririra* aRirira = RiriraById(anId);
		return aRirira == nullptr || aRirira->IsDeadOrDying() || Health(*aRirira) < aHealth;
	};
	if (auto r = PlayUntil(aHit, 8000, "a shot into the zombie", [&] { CollectMoney(); }); !r)
		return r << " (" << ZombiesText() << ")";
	if (!aShotSeen)
		return testing::AssertionFailure() << "the zombie was hurt with no shot of motion " << int(theMotion) << " flying";
	return testing::AssertionSuccess();
}

// A sunflower and a peashooter stand on the day lawn, and the peas hit the first zombie of the
// peashooter's row.
testing::AssertionResult AdventureLevelsPlayGLTest::Day()
{
	if (auto r = PlantFromBank(SUNFLOWER, 0, 2); !r)
		return r;
	if (auto r = PlantFromBank(PEASHOOTER, 1, 2); !r)
		return r;
	return AShotHits(2);
}

// The night lawn has graves; a puff-shroom planted stands awake and its spores hit a zombie.
testing::AssertionResult AdventureLevelsPlayGLTest::Night()
{
	if (GridItemsOf(GRIDITEM_GRAVESTONE).empty())
		return testing::AssertionFailure() << "no grave on the night lawn";
	unsigned anId = 0;
	if (auto r = AZombieIn(-1, &anId, 760.0f); !r)
		return r;
	const int aRow = RiriraById(anId)->row;
	int aCol = 4;
	while (aCol > 0 && TheBoard().CanPlantAt(aCol, aRow, PUFF_SHROOM) != PLANTING_OK)
		aCol--;
	if (auto r = PlantFromBank(PUFF_SHROOM, aCol, aRow); !r)
		return r;
	if (PlantOn(aCol, aRow, PUFF_SHROOM)->asleep)
		return testing::AssertionFailure() << "the puff-shroom sleeps at night";
	return AShotHits(aRow);
}

// The pool's water takes no peashooter; a lily pad planted there takes one, while the first
// zombies walk in along the lawn.
testing::AssertionResult AdventureLevelsPlayGLTest::Pool()
{
	if (!TheBoard().IsPoolSquare(1, 2) || TheBoard().IsPoolSquare(1, 1))
		return testing::AssertionFailure() << "the pool is not in the third and fourth rows";
	if (auto r = PlantFromBank(SUNFLOWER, 0, 1); !r)
		return r;
	if (auto r = RefusedOn(PEASHOOTER, 1, 2); !r)
		return r;
	if (auto r = PlantFromBank(LILY_PAD, 1, 2); !r)
		return r;
	if (auto r = PlantFromBank(PEASHOOTER, 1, 2); !r)
		return r;
	unsigned anId = 0;
	if (auto r = AZombieIn(-1, &anId); !r)
		return r;
	return WalksTowardTheHouse(anId, 30.0f);
}

// The fog covers the right columns and leaves the left ones clear.
testing::AssertionResult AdventureLevelsPlayGLTest::Fog()
{
	return FogOverTheRightColumns("adventure-fog");
}

// The roof's first columns come with flower pots; a cabbage-pult in one lobs its cabbages into a
// zombie of its row.
testing::AssertionResult AdventureLevelsPlayGLTest::Roof()
{
	if (PlantOn(0, 2, FLOWER_POT) == nullptr)
		return testing::AssertionFailure() << "no flower pot on the roof's first column";
	if (auto r = PlantFromBank(CABBAGE_PULT, 0, 2); !r)
		return r;
	return AShotHits(2, MOTION_LOBBED);
}

// The conveyor belt brings packets that slide to the bank's left; one taken from the belt is
// planted, and its place on the belt is taken by the packets behind it.
testing::AssertionResult AdventureLevelsPlayGLTest::Conveyor()
{
	SeedBank& aBank = *TheBoard().seedBank;
	if (auto r = PlayUntil([&] { return aBank.numPackets > 0 && aBank.seedPackets[0].packetType != SEED_NONE &&
									 aBank.seedPackets[0].offsetX == 0 && aBank.seedPackets[0].CanPickUp(); },
			20000, "a packet slid to the belt's end", [&] { CollectMoney(); });
		!r)
		return r << " (" << PacketsText() << ")";
	const SeedType aSeed = aBank.seedPackets[0].packetType;
	ClickBankPacket(0);
	int aCol = 0;
	int aRow = 2;
	for (aCol = 0; aCol < 9 && TheBoard().CanPlantAt(aCol, aRow, aSeed) != PLANTING_OK; aCol++)
		;
	ClickCell(aCol, aRow);
	if (PlantOn(aCol, aRow, aSeed) == nullptr)
		return testing::AssertionFailure() << "the belt's packet of seed " << int(aSeed) << " did not plant ("
										   << PacketsText() << ")";
	return testing::AssertionSuccess();
}

// The belt's wall-nut is refused right of the red line; planted left of it in a zombie's row it
// rolls toward the zombie.
testing::AssertionResult AdventureLevelsPlayGLTest::Bowling()
{
	unsigned anId = 0;
	if (auto r = AZombieIn(-1, &anId, 650.0f); !r)
		return r;
	if (auto r = PlayUntil([&] { return ReadyPacket(WALL_NUT) >= 0; }, 20000, "a wall-nut on the belt"); !r)
		return r << " (" << PacketsText() << ")";
	const int aRow = RiriraById(anId)->row;
	ClickBankPacket(ReadyPacket(WALL_NUT));
	ClickCell(4, aRow);
	if (PlantOn(4, aRow) != nullptr)
		return testing::AssertionFailure() << "a nut was planted right of the red line";
	ClickCell(1, aRow);
	Plant* aNut = PlantOn(1, aRow, WALL_NUT);
	if (aNut == nullptr)
		return testing::AssertionFailure() << "no nut left of the red line";
	const unsigned aNutId = IdOfPlant(*aNut);
	const int aStartX = aNut->x;
	return PlayUntil(
		[&]
		{
			Plant* aRolling = PlantById(aNutId);
			return aRolling == nullptr || aRolling->dead || aRolling->x >= aStartX + 80;
		},
		3000, "the nut rolling a cell");
}

// The mallet, clicked on a zombie that has risen from a grave clear of the boss (whose body, drawn
// over the right of the lawn, takes the blow where it lies over a zombie), takes health off it.
testing::AssertionResult AdventureLevelsPlayGLTest::Whack()
{
	auto aClear = [&](const Ririra& theRirira)
	{
		Ririra* aBoss = TheBoard().GetBossRirira();
		const Vorla::TRect<int> aRect = const_cast<Ririra&>(theRirira).GetRiriraRect();
		return aBoss == nullptr || aRect.mX + aRect.mWidth + 60 < aBoss->GetRiriraRect().mX;
	};
	unsigned anId = 0;
	if (auto r = ARiriraOnTheLawn([&](const Ririra& z)
			{ return z.ririraType != BOSS && z.phase == PHASE_RIRIRA_NORMAL && aClear(z); },
			&anId, 80000);
		!r)
		return r;
	Ririra* aRirira = RiriraById(anId);
	const int aHealth = Health(*aRirira);
	// The hammer's head strikes 20 pixels above the pointer.
	const Vorla::TPoint<int> aMiddle = Middle(*aRirira);
	ClickBoard(aMiddle.mX, aMiddle.mY + 20);
	aRirira = RiriraById(anId);
	if (aRirira != nullptr && !aRirira->IsDeadOrDying() && Health(*aRirira) >= aHealth)
		return testing::AssertionFailure() << "the mallet left the zombie whole";
	return testing::AssertionSuccess();
}

// The last level's boss comes as a plain zombie; a cabbage-pult from the belt lobs into it and
// the belt's jalapeno burns it, whose death wins the level and finishes the adventure.
testing::AssertionResult AdventureLevelsPlayGLTest::LastLevel()
{
	unsigned anId = 0;
	if (auto r = ARiriraOnTheLawn([](const Ririra& z) { return z.ririraType == RIRIRA; }, &anId, 80000); !r)
		return r;
	const int aRow = RiriraById(anId)->row;
	if (auto r = PlantFromBank(CABBAGE_PULT, 0, aRow); !r)
		return r;
	if (auto r = AShotHits(aRow, MOTION_LOBBED); !r)
		return r;
	if (auto r = PlantFromBank(JALAPENO, 1, aRow); !r)
		return r;
	if (auto r = PlayUntil([&] { return TheBoard().HasLevelAwardDropped(); }, 3000, "the level award"); !r)
		return r << " (" << ZombiesText() << ")";
	// The award picked up where it lies; the adventure's end leads away from the board.
	Board* aBoard = &TheBoard();
	if (auto r = StepUntil(
			[&]
			{
				if (App().board == aBoard && App().GetDialogCount() == 0)
					for (Coin& aCoin : aBoard->coins)
						if (!aCoin.dead && !aCoin.isBeingCollected && aCoin.coinType >= COIN_AWARD_SEEDS &&
							aCoin.coinType != COIN_USABLE_SEEDS)
							ClickCoin(aCoin);
				return App().board != aBoard;
			},
			8000, "the board gone after the award");
		!r)
		return r;
	const PlayerInfo aSaved = SavedProfile();
	if (aSaved.finishedAdventure != 1)
		return testing::AssertionFailure() << "the profile on disk has finished the adventure "
										   << aSaved.finishedAdventure << " times (level " << aSaved.level << ")";
	return testing::AssertionSuccess();
}

// Nothing planted: the mowers go off, the zombies walk into the house, the game-over dialog
// shows and its button starts the level again.
testing::AssertionResult AdventureLevelsPlayGLTest::LeftToTheZombies()
{
	bool aMowerRan = false;
	if (auto r = WholeGameTest::LeftToTheZombies(200000, &aMowerRan); !r)
		return r << " (" << ZombiesText() << ")";
	if (!aMowerRan)
		return testing::AssertionFailure() << "the zombies won with no mower going off";
	auto* aDialog = dynamic_cast<VoveDialog*>(App().GetDialog(VOVE_DIALOG_GAME_OVER));
	if (aDialog == nullptr || aDialog->firstButton == nullptr)
		return testing::AssertionFailure() << "no game-over dialog with its button";
	const std::vector<Vorla::TPoint<int>> aPoints = VisiblePoints(aDialog->firstButton);
	if (aPoints.empty())
		return testing::AssertionFailure() << "the game-over dialog's button takes no click";
	PushClick(aPoints[aPoints.size() / 2].mX, aPoints[aPoints.size() / 2].mY);
	if (auto r = StepUntil([&] { return App().board != nullptr && App().gameScene == APP_SCENE_LEVEL_INTRO; }, 2000,
			"the level started again");
		!r)
		return r;
	if (TheBoard().level != GetParam().level)
		return testing::AssertionFailure() << "the retry started level " << TheBoard().level;
	return testing::AssertionSuccess();
}

testing::AssertionResult AdventureLevelsPlayGLTest::ShovelTheLesson()
{
	UnrasterizedFrames aFramesUnseen;
	int aDug = 0;
	for (int aStep = 0; aStep < 30000; aStep++)
	{
		if (aDug == 3 && TheBoard().tutorialState != TUTORIAL_SHOVEL_DIG &&
			TheBoard().tutorialState != TUTORIAL_SHOVEL_KEEP_DIGGING)
			return testing::AssertionSuccess();
		const TutorialState aState = TheBoard().tutorialState;
		const bool aLesson = aState == TUTORIAL_SHOVEL_PICKUP || aState == TUTORIAL_SHOVEL_DIG ||
			aState == TUTORIAL_SHOVEL_KEEP_DIGGING;
		if (aStep % 50 == 0 && aLesson && TheBoard().cursorObject->cursorType != HELD_SHOVEL)
		{
			const Vorla::TRect<int> aShovel = TheBoard().GetShovelButtonRect();
			ClickNow(TheBoard().mX + aShovel.mX + aShovel.mWidth / 2, TheBoard().mY + aShovel.mY + aShovel.mHeight / 2);
		}
		else if (aStep % 50 == 0 && aLesson)
		{
			for (Plant& aPlant : TheBoard().plants)
				if (!aPlant.dead && aPlant.seedType == PEASHOOTER)
				{
					const int aPlants = CountPlants();
					ClickCell(aPlant.column, aPlant.row);
					aDug += CountPlants() < aPlants ? 1 : 0;
					break;
				}
		}
		else if (aStep % 150 == 149 && App().crazyZuzoMessageIndex != -1 && !aLesson)
			PushClick(400, 400);
		if (!StepOnce())
			return testing::AssertionFailure() << "the main loop ended in the lesson";
	}
	return testing::AssertionFailure() << "the shovel lesson did not end: tutorial state "
									   << int(TheBoard().tutorialState) << ", " << aDug << " peashooters dug up";
}

TEST_P(AdventureLevelsPlayGLTest, PlayedAsAPersonPlaysIt)
{
	const LevelRow& aRow = GetParam();
	ASSERT_TRUE(OpenAdventureLevel(aRow.level));
	if (aRow.level == 5)
	{
		ASSERT_TRUE(ShovelTheLesson());
	}
	std::vector<SeedType> aPicks;
	for (SeedType aSeed : aRow.picks)
		if (App().HasSeedType(aSeed))
			aPicks.push_back(aSeed);
	ASSERT_TRUE(IntoPlay(aPicks));
	ASSERT_EQ(TheBoard().level, aRow.level);
	if (aRow.escapePauses)
	{
		EXPECT_TRUE(PauseByEscape());
	}
	EXPECT_TRUE((this->*aRow.check)());
	if (App().board != nullptr)
		App().KillBoard();
	App().Shutdown();
}

// NOTE: the picks leave no warning of the chooser to answer: a sun maker, the pool's water plant,
// the roof's pot, a defence against flyers where they come.
const std::vector<SeedType> kAdventureDayPicks = {SUNFLOWER, PEASHOOTER, WALL_NUT, CHERRY_BOMB, POTATO_MINE, SNOW_PEA, SQUASH,
	REPEATER};
const std::vector<SeedType> kAdventureNightPicks = {PUFF_SHROOM, SUN_SHROOM, SUNFLOWER, PEASHOOTER, WALL_NUT, GRAVE_BUSTER,
	CHERRY_BOMB};
const std::vector<SeedType> kAdventurePoolPicks = {LILY_PAD, SUNFLOWER, PEASHOOTER, WALL_NUT, CHERRY_BOMB, SQUASH, REPEATER,
	SNOW_PEA, POTATO_MINE};
const std::vector<SeedType> kAdventureFogPicks = {LILY_PAD, SUN_SHROOM, SUNFLOWER, PUFF_SHROOM, PLANTERN, BLOVER, CACTUS,
	PEASHOOTER, WALL_NUT, CHERRY_BOMB, SEA_SHROOM, SNOW_PEA, SQUASH};
const std::vector<SeedType> kAdventureRoofPicks = {FLOWER_POT, CABBAGE_PULT, SUNFLOWER, BLOVER, CACTUS, PEASHOOTER, WALL_NUT,
	CHERRY_BOMB, SQUASH, MELON_PULT};

const LevelRow kAdventureLevels[] = {
	{"Day", 4, kAdventureDayPicks, &AdventureLevelsPlayGLTest::Day},
	{"Night", 12, kAdventureNightPicks, &AdventureLevelsPlayGLTest::Night},
	{"Pool", 22, kAdventurePoolPicks, &AdventureLevelsPlayGLTest::Pool},
	{"Fog", 32, kAdventureFogPicks, &AdventureLevelsPlayGLTest::Fog},
	{"Roof", 42, kAdventureRoofPicks, &AdventureLevelsPlayGLTest::Roof},
	{"ConveyorBelt", 10, {}, &AdventureLevelsPlayGLTest::Conveyor},
	{"Bowling", 5, {}, &AdventureLevelsPlayGLTest::Bowling},
	{"Whack", 15, {}, &AdventureLevelsPlayGLTest::Whack, false},
	{"LastLevel", 50, {}, &AdventureLevelsPlayGLTest::LastLevel},
	{"LeftToTheZombies", 3, kAdventureDayPicks, &AdventureLevelsPlayGLTest::LeftToTheZombies},
};

INSTANTIATE_TEST_SUITE_P(Adventure, AdventureLevelsPlayGLTest, testing::ValuesIn(kAdventureLevels),
	[](const testing::TestParamInfo<LevelRow>& theInfo) { return std::string(theInfo.param.name); });

} // namespace
} // namespace TarvonTest
