// The hidden limbo page's modes played as a person plays them, on the drawn stand-in set
// (tests/game/ModePlayTestKit.h): the mini-game page's five quick clicks and its limbo button,
// the mode's button, its chooser answered and its intro clicked through, Escape pausing it into
// the options and back, then the mode's own action made with clicks and its own effect checked,
// one table row a mode. The sunflower picture plays on to its trophy and finds the win in the
// profile on disk; the squirrel's cell, which the page's intro button covers, has a test of its
// own.
// NOTE: the board's kind substitution turns a wave's first plain zombie into the boss, which
// stands at the lawn's right and drops zombies of its own; the rows play the zombies that come.
// The wave levels are therefore won only by beating the boss, which no short play does; the
// picture levels are won by the picture, and the wall-nut ring's fourteen nuts take over six
// minutes of packet recharge, so only the sunflower picture is won here.
#include "game/VoveApp.h"

#include "effects/TarvStringFile.h"
#include "framework/SDLSoundManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/VoveMower.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/NewOptionsDialog.h"
#include "tests/game/ModePlayTestKit.h"
#include "tests/support/ReviewPicture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

class LimboPlayGLTest;
using LimboPlay = testing::AssertionResult (LimboPlayGLTest::*)();

struct LimboRow
{
	const char* name;
	GameMode mode;
	// What the row's player does and what it checks.
	const char* what;
	// The chooser's picks, for the modes that have a chooser.
	std::vector<SeedType> picks;
	LimboPlay play;
	// The difficulty chosen in the options first, -1 for the default.
	int difficulty = -1;
};

// The row as test listings show it: what its player does and checks.
void PrintTo(const LimboRow& theRow, std::ostream* theStream)
{
	*theStream << theRow.what;
}

class LimboPlayGLTest : public ModePlayTest, public testing::WithParamInterface<LimboRow>
{
public:
	testing::AssertionResult ArtWallNut();
	testing::AssertionResult SunnyDay();
	testing::AssertionResult Unsodded();
	testing::AssertionResult BigTime();
	testing::AssertionResult ArtSunflower();
	testing::AssertionResult AirRaid();
	testing::AssertionResult IceLevel();
	testing::AssertionResult HighGravity();
	testing::AssertionResult GraveDanger();
	testing::AssertionResult CanYouDigIt();
	testing::AssertionResult DarkStormyNight();
	testing::AssertionResult BungeeBlitz();

protected:
	// The first live zombie on the board that theTest accepts, or null.
	Ririra* ARirira(const std::function<bool(Ririra&)>& theTest)
	{
		for (Ririra& aRirira : TheBoard().zombies)
			if (!aRirira.IsDeadOrDying() && theTest(aRirira))
				return &aRirira;
		return nullptr;
	}
	// A cell where it shows on the screen.
	Vorla::TRect<int> CellOnScreen(int theCol, int theRow)
	{
		Board& aBoard = TheBoard();
		const int aX = aBoard.GridToPixelX(theCol, theRow);
		const int aY = aBoard.GridToPixelY(theCol, theRow);
		return {aBoard.mX + aX, aBoard.mY + aY, aBoard.GridToPixelX(theCol + 1, theRow) - aX,
			aBoard.GridToPixelY(theCol, theRow + 1) - aY};
	}
	// The sun a packet of theSeed takes from the bank: none on a belt.
	int Price(SeedType theSeed)
	{
		return TheBoard().HasConveyorBeltSeedBank() ? 0 : TheBoard().GetCurrentPlantCost(theSeed, SEED_NONE);
	}
	// Plays, collecting money, until the bank's packet of theSeed is ready and its sun is held.
	testing::AssertionResult Affordable(SeedType theSeed, int theMaxSteps = 60000)
	{
		return PlayUntil([&] { return ReadyPacket(theSeed) >= 0 && TheBoard().sunMoney >= Price(theSeed); },
			theMaxSteps, "a ready packet of seed " + std::to_string(int(theSeed)) + " and its sun",
			[&] { CollectMoney(); });
	}
	// A plant the player means to keep on a cell.
	struct Goal
	{
		SeedType seed;
		int col;
		int row;
	};
	// A move of a player who keeps a plan of stages: money picked up first; else, in the first
	// stage that still lacks a plant, the first goal whose packet is ready is planted, and a goal
	// that waits only for sun keeps the later ones waiting too; a cell that cannot take its plant
	// (a stone, a crater) is passed over. True when a click was made.
	bool KeepPlan(const std::vector<std::vector<Goal>>& theStages)
	{
		if (CollectMoney())
			return true;
		for (const std::vector<Goal>& aStage : theStages)
		{
			bool aLacking = false;
			for (const Goal& aGoal : aStage)
			{
				if (PlantOn(aGoal.col, aGoal.row, aGoal.seed) != nullptr ||
					TheBoard().CanPlantAt(aGoal.col, aGoal.row, aGoal.seed) != PLANTING_OK)
					continue;
				aLacking = true;
				const int aPacket = ReadyPacket(aGoal.seed);
				if (aPacket < 0)
					continue;
				if (TheBoard().sunMoney < Price(aGoal.seed))
					return false;
				ClickBankPacket(aPacket);
				ClickCell(aGoal.col, aGoal.row);
				return true;
			}
			if (aLacking)
				return false;
		}
		return false;
	}
	// A move of a player who throws theBomb at the first zombie but the boss that walks left of
	// theX, on its cell or a neighbour that takes it; true when a click was made.
	bool Bomb(SeedType theBomb, float theX, RiriraType theKind = RIRIRA_NONE)
	{
		const int aPacket = ReadyPacket(theBomb);
		if (aPacket < 0 || TheBoard().sunMoney < Price(theBomb))
			return false;
		Ririra* aTarget = ARirira(
			[&](Ririra& theRirira)
			{
				return theRirira.ririraType != BOSS && theRirira.IsOnBoard() && theRirira.posX < theX &&
					(theKind == RIRIRA_NONE || theRirira.ririraType == theKind);
			});
		if (aTarget == nullptr)
			return false;
		const Vorla::TPoint<int> aMiddle = Middle(*aTarget);
		const int aCol = TheBoard().PixelToGridXKeepOnBoard(aMiddle.mX, aMiddle.mY);
		for (const auto& [aDx, aDy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
			if (TheBoard().CanPlantAt(aCol + aDx, aTarget->row + aDy, theBomb) == PLANTING_OK)
			{
				ClickBankPacket(aPacket);
				ClickCell(aCol + aDx, aTarget->row + aDy);
				return true;
			}
		return false;
	}
	// PlayUntil for a player who holds the lawn: a failure too when the zombies win first, with the
	// wave and the lawn's zombies and plants.
	testing::AssertionResult HoldUntil(const std::function<bool()>& theDone, int theMaxSteps, std::string_view theWhat,
		const std::function<void()>& theMove)
	{
		bool aLost = false;
		auto aDone = [&]
		{
			aLost = App().gameScene == APP_SCENE_RIRIRAS_WON;
			return aLost || theDone();
		};
		auto r = PlayUntil(aDone, theMaxSteps, theWhat, theMove);
		if (r && aLost)
			r = testing::AssertionFailure() << "the zombies won before " << theWhat;
		if (!r)
			r << " (wave " << TheBoard().currentWave << " at " << TheBoard().mainCounter << ", sun "
			  << TheBoard().sunMoney << ", " << CountPlants() << " plants, " << ZombiesText() << ")";
		return r;
	}
	// The gravestones on the lawn as column * 10 + row.
	std::set<int> Graves()
	{
		std::set<int> aGraves;
		for (GridItem& anItem : TheBoard().gridItems)
			if (!anItem.dead && anItem.gridItemType == GRIDITEM_GRAVESTONE)
				aGraves.insert(anItem.gridX * 10 + anItem.gridY);
		return aGraves;
	}
	// The share in percent of pixels each of whose channels passes theTest.
	static int Share(const std::vector<uint32_t>& thePixels, const std::function<bool(int)>& theTest)
	{
		int aCount = 0;
		for (uint32_t aPixel : thePixels)
			aCount +=
				theTest(int(aPixel >> 16) & 0xFF) && theTest(int(aPixel >> 8) & 0xFF) && theTest(int(aPixel) & 0xFF)
				? 1
				: 0;
		return thePixels.empty() ? 0 : aCount * 100 / int(thePixels.size());
	}
	// The share in percent of pixels whose green outweighs their red by 20 steps: grass, not earth.
	static int GrassShare(const std::vector<uint32_t>& thePixels)
	{
		int aGreen = 0;
		for (uint32_t aPixel : thePixels)
			aGreen += int((aPixel >> 8) & 0xFF) > int((aPixel >> 16) & 0xFF) + 20 ? 1 : 0;
		return thePixels.empty() ? 0 : aGreen * 100 / int(thePixels.size());
	}
	// Whether the mixer's channels hold a play of theSound begun and not yet swept away.
	bool SoundStarted(int64_t theSound)
	{
		auto* aManager = dynamic_cast<Vorla::SDLSoundManager*>(App().mSoundManager);
		if (aManager == nullptr || theSound < 0 || theSound >= Vorla::kMaxSounds ||
			aManager->mSounds[theSound] == nullptr)
			return false;
		for (Vorla::SDLSoundInstance* anInstance : aManager->mChannelInstances)
			if (anInstance != nullptr && anInstance->mHasPlayed && anInstance->mChunk == aManager->mSounds[theSound])
				return true;
		return false;
	}
};

// ---- Picture levels ----

// The empty cells of the wall-nut ring show the faint nut; a sunflower on one is refused with the
// picture's text, and on the ring's inside even a wall-nut is refused; the picture's cell takes
// the wall-nut and the sunflower plants off the picture.
testing::AssertionResult LimboPlayGLTest::ArtWallNut()
{
	std::vector<uint32_t> aScreen;
	if (auto r = Look(&aScreen); !r)
		return r;
	WriteReviewPicture(aScreen, "limbo-art-wallnut");
	// (3, 3) lies on the ring and (5, 3) inside it; both have the lawn's same shade.
	const int aFaint = DifferingPixels(Crop(aScreen, CellOnScreen(3, 3)), Crop(aScreen, CellOnScreen(5, 3)));
	if (aFaint < 500)
		return testing::AssertionFailure() << "the ring's cell shows " << aFaint << " pixels of a faint nut";
	if (auto r = Affordable(SUNFLOWER); !r)
		return r;
	ClickBankPacket(ReadyPacket(SUNFLOWER));
	ClickCell(4, 0);
	if (PlantOn(4, 0) != nullptr)
		return testing::AssertionFailure() << "a sunflower was planted on the picture";
	const std::string aRefusal = TarvReplaceString(TarvStringTranslate("[ADVICE_WRONG_ART_TYPE]"), "{SEED}",
		Plant::GetNameString(WALL_NUT, SEED_NONE));
	if (std::string(TheBoard().advice->label) != aRefusal)
		return testing::AssertionFailure()
			<< "the refusal reads \"" << TheBoard().advice->label << "\", not \"" << aRefusal << "\"";
	ClickCell(0, 0);
	if (PlantOn(0, 0, SUNFLOWER) == nullptr)
		return testing::AssertionFailure() << "the held sunflower did not plant off the picture";
	if (auto r = Affordable(WALL_NUT); !r)
		return r;
	ClickBankPacket(ReadyPacket(WALL_NUT));
	ClickCell(4, 1);
	if (PlantOn(4, 1) != nullptr)
		return testing::AssertionFailure() << "a wall-nut was planted inside the ring";
	ClickCell(4, 0);
	if (PlantOn(4, 0, WALL_NUT) == nullptr)
		return testing::AssertionFailure() << "the held wall-nut did not plant on the ring";
	return testing::AssertionSuccess();
}

// ---- Sunny day ----

// The sun that falls from the sky is the large sun: seen falling, clicked where it was seen a
// person's reaction later, it pays 50.
testing::AssertionResult LimboPlayGLTest::SunnyDay()
{
	auto aSkySun = [&]() -> Coin*
	{
		for (Coin& aCoin : TheBoard().coins)
			if (!aCoin.dead && !aCoin.isBeingCollected && aCoin.coinMotion == MOTION_FROM_SKY && aCoin.posY > 150.0f)
				return &aCoin;
		return nullptr;
	};
	if (auto r = PlayUntil([&] { return aSkySun() != nullptr; }, 20000, "a sun falling from the sky"); !r)
		return r;
	std::vector<uint32_t> aScreen;
	if (auto r = Look(&aScreen); !r)
		return r;
	WriteReviewPicture(aScreen, "limbo-sunny-day");
	Coin* aSun = aSkySun();
	if (aSun == nullptr)
		return testing::AssertionFailure() << "the sun went";
	if (aSun->coinType != COIN_SUN_LARGE)
		return testing::AssertionFailure() << "the sky's sun is coin " << int(aSun->coinType);
	const unsigned anId = TheBoard().coins.DataArrayGetID(aSun);
	const int aX = static_cast<int>(aSun->posX) + aSun->width / 2;
	const int aY = static_cast<int>(aSun->posY) + aSun->height / 2;
	if (auto r = React(); !r)
		return r;
	const int aSunMoney = TheBoard().sunMoney;
	ClickBoard(aX, aY);
	Coin* aClicked = TheBoard().coins.DataArrayTryToGet(anId);
	if (aClicked == nullptr || !aClicked->isBeingCollected)
		return testing::AssertionFailure() << "the sun seen at " << aX << ", " << aY << " was not picked up there";
	if (auto r =
			PlayUntil([&] { return TheBoard().coins.DataArrayTryToGet(anId) == nullptr; }, 1000, "the sun in the bank");
		!r)
		return r;
	if (TheBoard().sunMoney != aSunMoney + 50)
		return testing::AssertionFailure() << "the sun paid " << TheBoard().sunMoney - aSunMoney;
	return testing::AssertionSuccess();
}

// ---- Unsodded ----

// Rows 0 and 4 show bare earth and refuse planting, rows 1 to 3 show their sod and take a plant;
// a mower waits in each of the five rows. A player holding the sod sees zombies walk the earth
// rows only once five waves have come.
testing::AssertionResult LimboPlayGLTest::Unsodded()
{
	std::vector<uint32_t> aScreen;
	if (auto r = Look(&aScreen); !r)
		return r;
	WriteReviewPicture(aScreen, "limbo-unsodded");
	for (int aRow = 0; aRow < 5; aRow++)
	{
		// The cell's middle, clear of the sod's rolled edges.
		Vorla::TRect<int> aMiddle = CellOnScreen(6, aRow);
		aMiddle.mY += 30;
		aMiddle.mHeight -= 60;
		const int aGreen = GrassShare(Crop(aScreen, aMiddle));
		if ((aRow == 0 || aRow == 4) != (aGreen < 10))
			return testing::AssertionFailure() << "row " << aRow << " shows " << aGreen << "% grass";
	}
	int aMowers = 0;
	for (VoveMower& aMower : TheBoard().voveMowers)
		aMowers += !aMower.dead && aMower.row >= 0 && aMower.row < 5 ? 1 : 0;
	if (aMowers != 5)
		return testing::AssertionFailure() << aMowers << " mowers wait in the five rows";
	if (auto r = Affordable(PEASHOOTER); !r)
		return r;
	ClickBankPacket(ReadyPacket(PEASHOOTER));
	for (int aRow : {0, 4})
	{
		ClickCell(2, aRow);
		if (PlantOn(2, aRow) != nullptr)
			return testing::AssertionFailure() << "a peashooter was planted on row " << aRow << "'s earth";
	}
	ClickCell(2, 1);
	if (PlantOn(2, 1, PEASHOOTER) == nullptr)
		return testing::AssertionFailure() << "the held peashooter did not plant on row 1's sod";
	const std::vector<std::vector<Goal>> aPlan = {
		{{SUNFLOWER, 0, 1}, {SUNFLOWER, 0, 2}, {SUNFLOWER, 0, 3}},
		{{PEASHOOTER, 1, 2}, {PEASHOOTER, 1, 3}, {SUNFLOWER, 1, 1}, {WALL_NUT, 5, 1}, {WALL_NUT, 5, 2},
			{WALL_NUT, 5, 3}, {PEASHOOTER, 2, 2}, {PEASHOOTER, 2, 3}, {SNOW_PEA, 3, 1}, {SNOW_PEA, 3, 2},
			{SNOW_PEA, 3, 3}},
	};
	int anEarlyWave = -1;
	Ririra* anEarthWalker = nullptr;
	if (auto r = HoldUntil(
			[&]
			{
				anEarthWalker = ARirira([](Ririra& theRirira)
					{ return theRirira.ririraType != BOSS && (theRirira.row == 0 || theRirira.row == 4); });
				if (anEarthWalker != nullptr && TheBoard().currentWave <= 4)
					anEarlyWave = TheBoard().currentWave;
				return anEarthWalker != nullptr;
			},
			300000, "a zombie on the earth rows",
			[&]
			{
				if (!Bomb(CHERRY_BOMB, 350.0f))
					KeepPlan(aPlan);
			});
		!r)
		return r;
	if (anEarlyWave >= 0)
		return testing::AssertionFailure()
			<< "a zombie walks row " << anEarthWalker->row << " after only " << anEarlyWave << " waves";
	return testing::AssertionSuccess();
}

// ---- Big time ----

// A sunflower is drawn large, reaching into the cell above, and makes two suns at a time; a
// wall-nut takes twice its health.
testing::AssertionResult LimboPlayGLTest::BigTime()
{
	std::vector<uint32_t> aBefore;
	if (auto r = Affordable(SUNFLOWER); !r)
		return r;
	if (auto r = Look(&aBefore); !r)
		return r;
	if (auto r = PlantFromBank(SUNFLOWER, 2, 2); !r)
		return r;
	std::vector<uint32_t> anAfter;
	if (auto r = Look(&anAfter); !r)
		return r;
	WriteReviewPicture(anAfter, "limbo-big-time");
	const Vorla::TRect<int> anAbove = CellOnScreen(2, 1);
	const int aReach = DifferingPixels(Crop(aBefore, anAbove), Crop(anAfter, anAbove));
	if (aReach < 300)
		return testing::AssertionFailure() << "the sunflower reaches " << aReach << " pixels into the cell above";
	const unsigned aFlower = TheBoard().plants.DataArrayGetID(PlantOn(2, 2, SUNFLOWER));
	auto aFlowerSuns = [&]
	{
		int aCount = 0;
		for (Coin& aCoin : TheBoard().coins)
			aCount += !aCoin.dead && aCoin.coinMotion == MOTION_FROM_PLANT ? 1 : 0;
		return aCount;
	};
	if (auto r = PlayUntil([&] { return aFlowerSuns() > 0; }, 20000, "the sunflower's sun"); !r)
		return r;
	if (aFlowerSuns() != 2)
		return testing::AssertionFailure() << "the sunflower made " << aFlowerSuns() << " suns at once";
	if (TheBoard().plants.DataArrayTryToGet(aFlower) == nullptr)
		return testing::AssertionFailure() << "the sunflower went";
	if (auto r = PlantFromBank(WALL_NUT, 4, 2); !r)
		return r;
	if (PlantOn(4, 2, WALL_NUT)->health != 8000)
		return testing::AssertionFailure() << "the wall-nut has " << PlantOn(4, 2, WALL_NUT)->health << " health";
	return testing::AssertionSuccess();
}

// ---- The sunflower picture ----

// A starfruit on the picture's wall-nut cell is refused with the picture's text. A player who
// plants sunflowers off the picture, then the picture's middle starfruits, whose stars hold off
// the zombies the boss drops, then the rest of it, and keeps a cherry bomb for the gargantuars
// of the waves, fills it in under three minutes of play, which wins the level; the win is kept
// in the profile on disk.
testing::AssertionResult LimboPlayGLTest::ArtSunflower()
{
	if (auto r = Affordable(STARFRUIT); !r)
		return r;
	ClickBankPacket(ReadyPacket(STARFRUIT));
	ClickCell(3, 1);
	if (PlantOn(3, 1) != nullptr)
		return testing::AssertionFailure() << "a starfruit was planted on the picture's wall-nut";
	const std::string aRefusal = TarvReplaceString(TarvStringTranslate("[ADVICE_WRONG_ART_TYPE]"), "{SEED}",
		Plant::GetNameString(WALL_NUT, SEED_NONE));
	if (std::string(TheBoard().advice->label) != aRefusal)
		return testing::AssertionFailure()
			<< "the refusal reads \"" << TheBoard().advice->label << "\", not \"" << aRefusal << "\"";
	ClickCell(3, 0);
	if (PlantOn(3, 0, STARFRUIT) == nullptr)
		return testing::AssertionFailure() << "the held starfruit did not plant on the picture's starfruit";
	const std::vector<std::vector<Goal>> aPlan = {
		{{SUNFLOWER, 0, 0}, {SUNFLOWER, 0, 1}, {SUNFLOWER, 0, 2}, {SUNFLOWER, 0, 3}, {SUNFLOWER, 0, 4}},
		{{STARFRUIT, 3, 2}, {SUNFLOWER, 1, 0}, {SUNFLOWER, 1, 2}, {SUNFLOWER, 1, 3}, {SUNFLOWER, 1, 4},
			{STARFRUIT, 2, 2}, {STARFRUIT, 4, 2}},
		{{WALL_NUT, 2, 1}, {WALL_NUT, 3, 1}, {WALL_NUT, 4, 1}, {STARFRUIT, 5, 1}, {STARFRUIT, 4, 0}, {STARFRUIT, 2, 0},
			{STARFRUIT, 1, 1}, {STARFRUIT, 3, 0}, {UMBRELLA_LEAF, 3, 3}, {UMBRELLA_LEAF, 2, 4}, {UMBRELLA_LEAF, 3, 4},
			{UMBRELLA_LEAF, 4, 4}},
	};
	if (auto r = HoldUntil([&] { return TheBoard().HasLevelAwardDropped(); }, 400000, "the picture filled",
			[&]
			{
				if (!Bomb(CHERRY_BOMB, 600.0f, GARGANTUAR))
					KeepPlan(aPlan);
			});
		!r)
		return r;
	return CollectTheWin(GAME_MODE_ART_CHALLENGE_SUNFLOWER);
}

// ---- Air raid ----

// The fog lies over the lawn from its seventh column; a blover blows it away. The first wave
// comes only after the mode's long first countdown, its balloon zombies arriving as backup
// dancers (the board's kind substitution).
testing::AssertionResult LimboPlayGLTest::AirRaid()
{
	const int aStart = TheBoard().mainCounter;
	// The lawn's far right and its middle, over all six rows.
	const Vorla::TRect<int> aFar(TheBoard().mX + 620, TheBoard().mY + 100, 130, 470);
	const Vorla::TRect<int> aNear(TheBoard().mX + 120, TheBoard().mY + 100, 300, 470);
	auto aPale = [](int theChannel)
	{
		return theChannel > 150;
	};
	std::vector<uint32_t> aFogged;
	if (auto r = Look(&aFogged); !r)
		return r;
	WriteReviewPicture(aFogged, "limbo-air-raid-fog");
	if (Share(Crop(aFogged, aFar), aPale) < 10 || Share(Crop(aFogged, aNear), aPale) > 2)
		return testing::AssertionFailure()
			<< "the fog shows on " << Share(Crop(aFogged, aFar), aPale) << "% of the far right and "
			<< Share(Crop(aFogged, aNear), aPale) << "% of the middle";
	if (auto r = PlantFromBank(BLOVER, 0, 0); !r)
		return r;
	if (auto r = PlayUntil([&] { return TheBoard().fogOffset >= 584.0f; }, 3000, "the fog blown away"); !r)
		return r << " (the fog at " << TheBoard().fogOffset << ")";
	std::vector<uint32_t> aBlown;
	if (auto r = Look(&aBlown); !r)
		return r;
	WriteReviewPicture(aBlown, "limbo-air-raid-blown");
	if (Share(Crop(aBlown, aFar), aPale) > 2)
		return testing::AssertionFailure()
			<< "the blown fog still shows on " << Share(Crop(aBlown, aFar), aPale) << "% of the far right";
	if (auto r = PlayUntil([&] { return LiveRiriras() > 0; }, 100000, "the first zombie", [&] { CollectMoney(); }); !r)
		return r;
	if (TheBoard().mainCounter - aStart < 17900)
		return testing::AssertionFailure()
			<< "the first zombie came " << TheBoard().mainCounter - aStart << " updates into play";
	if (Ririra* aFirst = NearestRirira(); aFirst->ririraType != BACKUP_DANCER)
		return testing::AssertionFailure() << "the first zombie is of kind " << int(aFirst->ririraType);
	return testing::AssertionSuccess();
}

// ---- Ice level ----

// No chooser: the bank holds the level's six packets; the options hide their restart button; a
// peashooter from the bank plants; no zombie and no sky sun come, and when the play's clock
// reaches 3000 the lost-level tune sounds.
testing::AssertionResult LimboPlayGLTest::IceLevel()
{
	const std::vector<SeedType> aFixed = {PEASHOOTER, CHERRY_BOMB, WALL_NUT, REPEATER, SNOW_PEA, CHOMPER};
	SeedBank& aBank = *TheBoard().seedBank;
	std::vector<SeedType> aHeld;
	for (int i = 0; i < aBank.numPackets; i++)
		aHeld.push_back(aBank.seedPackets[i].packetType);
	if (aHeld != aFixed)
		return testing::AssertionFailure() << "the bank holds " << PacketsText();
	if (auto r = PauseByEscape([](NewOptionsDialog& theOptions) { return !theOptions.restartButton->mVisible; }); !r)
		return r << " (the restart button shows)";
	if (auto r = PlantFromBank(PEASHOOTER, 0, 2); !r)
		return r;
	bool aCame = false;
	if (auto r = PlayUntil(
			[&]
			{
				aCame = aCame || LiveRiriras() > 0 || CoinOnBoard() != nullptr;
				return TheBoard().mainCounter >= 3000 || aCame;
			},
			20000, "the clock at 3000");
		!r)
		return r;
	if (aCame)
		return testing::AssertionFailure() << "a zombie or a sun came: " << ZombiesText();
	if (!SoundStarted(Vorla::SOUND_LOSEMUSIC))
		return testing::AssertionFailure() << "no lost-level tune at the clock's 3000";
	return testing::AssertionSuccess();
}

// ---- High gravity ----

// A peashooter on a roof pot in a zombie's row shoots, and every pea falls to the roof well short
// of the zombie, which takes nothing.
testing::AssertionResult LimboPlayGLTest::HighGravity()
{
	Ririra* aTarget = nullptr;
	if (auto r = PlayUntil(
			[&]
			{
				aTarget = ARirira([](Ririra& theRirira)
					{ return theRirira.ririraType != BOSS && theRirira.IsOnBoard() && theRirira.posX < 640.0f; });
				return aTarget != nullptr;
			},
			100000, "a zombie on the roof", [&] { CollectMoney(); });
		!r)
		return r;
	const unsigned anId = TheBoard().zombies.DataArrayGetID(aTarget);
	const int aRow = aTarget->row;
	if (auto r = PlantFromBank(PEASHOOTER, 2, aRow); !r)
		return r;
	const int aHealth = aTarget->bodyHealth + aTarget->helmHealth;
	const float aFrom = static_cast<float>(PlantOn(2, aRow, PEASHOOTER)->x);
	struct Flight
	{
		float y0;
		float x1;
		float y1;
		bool ended;
	};
	std::map<unsigned, Flight> aPeas;
	auto aFallen = [&]
	{
		int aCount = 0;
		for (auto& [anId, aFlight] : aPeas)
		{
			Projectile* aPea = TheBoard().projectiles.DataArrayTryToGet(anId);
			if (aPea == nullptr || aPea->dead)
				aFlight.ended = true;
			else
				aFlight = {aFlight.y0, aPea->posX, aPea->posY, false};
			aCount += aFlight.ended ? 1 : 0;
		}
		for (Projectile& aPea : TheBoard().projectiles)
			if (!aPea.dead && aPea.row == aRow && aPea.projectileType == PROJECTILE_PEA)
				aPeas.try_emplace(TheBoard().projectiles.DataArrayGetID(&aPea),
					Flight{aPea.posY, aPea.posX, aPea.posY, false});
		return aCount;
	};
	if (auto r = PlayUntil([&] { return aFallen() >= 3; }, 3000, "three peas ended"); !r)
		return r << " (" << aPeas.size() << " peas shot)";
	for (const auto& [anId, aFlight] : aPeas)
		if (aFlight.ended && (aFlight.x1 - aFrom > 160.0f || aFlight.y1 - aFlight.y0 < 10.0f))
			return testing::AssertionFailure()
				<< "a pea flew " << aFlight.x1 - aFrom << " px and fell " << aFlight.y1 - aFlight.y0 << " px";
	Ririra* aZombie = TheBoard().zombies.DataArrayTryToGet(anId);
	if (aZombie != nullptr && aZombie->bodyHealth + aZombie->helmHealth != aHealth)
		return testing::AssertionFailure() << "the zombie " << aZombie->posX - aFrom << " px off took a pea";
	return testing::AssertionSuccess();
}

// ---- Grave danger ----

// The night lawn starts with gravestones in its three right columns only; a puff-shroom is
// refused on one, a grave buster eats one. A player holding the lawn sees new stones rise during
// play once six waves have come, in the five right columns only.
testing::AssertionResult LimboPlayGLTest::GraveDanger()
{
	const std::set<int> aStart = Graves();
	std::map<int, int> aPerColumn;
	for (int aGrave : aStart)
		aPerColumn[aGrave / 10]++;
	if (aPerColumn.size() != 3 || aPerColumn[6] < 1 || aPerColumn[6] > 2 || aPerColumn[7] < 1 || aPerColumn[7] > 3 ||
		aPerColumn[8] < 2 || aPerColumn[8] > 3)
		return testing::AssertionFailure() << aStart.size() << " stones start in " << aPerColumn.size() << " columns";
	const int aStone = *aStart.begin();
	if (auto r = Affordable(PUFF_SHROOM); !r)
		return r;
	ClickBankPacket(ReadyPacket(PUFF_SHROOM));
	ClickCell(aStone / 10, aStone % 10);
	if (PlantOn(aStone / 10, aStone % 10) != nullptr)
		return testing::AssertionFailure() << "a puff-shroom was planted on a gravestone";
	ClickCell(2, aStone % 10);
	if (PlantOn(2, aStone % 10, PUFF_SHROOM) == nullptr)
		return testing::AssertionFailure() << "the held puff-shroom did not plant beside the stone";
	if (auto r = PlantFromBank(GRAVE_BUSTER, aStone / 10, aStone % 10); !r)
		return r;
	if (auto r = PlayUntil([&] { return !Graves().contains(aStone); }, 3000, "the stone eaten"); !r)
		return r;
	const std::vector<std::vector<Goal>> aPlan = {{
		{SUN_SHROOM, 0, 0},
		{SUN_SHROOM, 0, 1},
		{SUN_SHROOM, 0, 2},
		{SUN_SHROOM, 0, 3},
		{SUN_SHROOM, 0, 4},
		{PUFF_SHROOM, 4, 0},
		{PUFF_SHROOM, 4, 1},
		{PUFF_SHROOM, 4, 2},
		{PUFF_SHROOM, 4, 3},
		{PUFF_SHROOM, 4, 4},
		{PEASHOOTER, 1, 0},
		{PEASHOOTER, 1, 1},
		{PEASHOOTER, 1, 2},
		{PEASHOOTER, 1, 3},
		{PEASHOOTER, 1, 4},
		{WALL_NUT, 5, 0},
		{WALL_NUT, 5, 1},
		{WALL_NUT, 5, 2},
		{WALL_NUT, 5, 3},
		{WALL_NUT, 5, 4},
		{PEASHOOTER, 2, 0},
		{PEASHOOTER, 2, 1},
		{PEASHOOTER, 2, 2},
		{PEASHOOTER, 2, 3},
		{PEASHOOTER, 2, 4},
		{PUFF_SHROOM, 3, 0},
		{PUFF_SHROOM, 3, 1},
		{PUFF_SHROOM, 3, 2},
		{PUFF_SHROOM, 3, 3},
		{PUFF_SHROOM, 3, 4},
	}};
	std::set<int> aKnown = Graves();
	int aNewStones = 0;
	std::string aMisplaced;
	if (auto r = HoldUntil(
			[&]
			{
				for (int aGrave : Graves())
					if (aKnown.insert(aGrave).second)
					{
						aNewStones++;
						if (aGrave / 10 < 4 || TheBoard().currentWave <= 6)
							aMisplaced = "a stone rose at column " + std::to_string(aGrave / 10) + " in wave " +
								std::to_string(TheBoard().currentWave);
					}
				return !aMisplaced.empty() || aNewStones > 0;
			},
			300000, "a new gravestone",
			[&]
			{
				if (!Bomb(CHERRY_BOMB, 350.0f))
					KeepPlan(aPlan);
			});
		!r)
		return r;
	if (!aMisplaced.empty())
		return testing::AssertionFailure() << aMisplaced;
	return testing::AssertionSuccess();
}

// ---- Can you dig it ----

// A wall-nut stands on every cell and the belt brings only peashooters; the shovel digs a
// wall-nut up and a belt peashooter plants where it stood.
testing::AssertionResult LimboPlayGLTest::CanYouDigIt()
{
	if (CountPlants(WALL_NUT) != 45)
		return testing::AssertionFailure() << CountPlants(WALL_NUT) << " wall-nuts stand on the lawn";
	if (auto r = PlayUntil([&] { return TheBoard().seedBank->GetNumSeedsOnConveyorBelt() >= 4; }, 20000,
			"four packets on the belt");
		!r)
		return r;
	SeedBank& aBank = *TheBoard().seedBank;
	for (int i = 0; i < aBank.GetNumSeedsOnConveyorBelt(); i++)
		if (aBank.seedPackets[i].packetType != PEASHOOTER)
			return testing::AssertionFailure() << "the belt brings " << PacketsText();
	const Vorla::TRect<int> aShovel = TheBoard().GetShovelButtonRect();
	ClickBoard(aShovel.mX + aShovel.mWidth / 2, aShovel.mY + aShovel.mHeight / 2);
	if (TheBoard().cursorObject->cursorType != HELD_SHOVEL)
		return testing::AssertionFailure() << "the shovel was not picked up";
	ClickCell(3, 2);
	if (PlantOn(3, 2) != nullptr)
		return testing::AssertionFailure() << "the shovel left the wall-nut";
	return PlantFromBank(PEASHOOTER, 3, 2);
}

// ---- Dark stormy night ----

// In a dark spell the lawn is black; the flash that ends it lights the lawn on the screen.
testing::AssertionResult LimboPlayGLTest::DarkStormyNight()
{
	Challenge& aStorm = *TheBoard().challenge;
	const Vorla::TRect<int> aLawn(TheBoard().mX + 100, TheBoard().mY + 150, 600, 350);
	auto aBlack = [](int theChannel)
	{
		return theChannel < 12;
	};
	auto aDark = [&]
	{
		return aStorm.state >= CHALLENGE_STATE_STORM_FLASH_1 && aStorm.state <= CHALLENGE_STATE_STORM_FLASH_3 &&
			aStorm.stateCounter > 320;
	};
	if (auto r = PlayUntil(aDark, 5000, "a dark spell"); !r)
		return r;
	std::vector<uint32_t> aScreen;
	if (auto r = Look(&aScreen); !r)
		return r;
	WriteReviewPicture(aScreen, "limbo-stormy-dark");
	if (Share(Crop(aScreen, aLawn), aBlack) < 95)
		return testing::AssertionFailure()
			<< "the dark lawn shows " << Share(Crop(aScreen, aLawn), aBlack) << "% black";
	// Every flash is at its brightest as it starts: just below 300 on the counter, 150 for a short one.
	auto aLit = [&]
	{
		const int aPeak = aStorm.state == CHALLENGE_STATE_STORM_FLASH_3 ? 150 : 300;
		return aStorm.stateCounter < aPeak && aStorm.stateCounter > aPeak - 12;
	};
	if (auto r = PlayUntil(aLit, 5000, "a flash"); !r)
		return r;
	if (auto r = Look(&aScreen); !r)
		return r;
	WriteReviewPicture(aScreen, "limbo-stormy-lit");
	if (Share(Crop(aScreen, aLawn), aBlack) > 10)
		return testing::AssertionFailure()
			<< "the flash leaves " << Share(Crop(aScreen, aLawn), aBlack) << "% of the lawn black (state "
			<< aStorm.state << ", counter " << aStorm.stateCounter << ")";
	return testing::AssertionSuccess();
}

// ---- Bungee blitz ----

// The belt brings only its pots, chompers, pumpkins and cherry bombs; every wave's zombie, a
// bungee zombie by the mode's rule, arrives as a newspaper zombie (the board's kind
// substitution); a belt chomper on a roof pot in one's row eats it. A belt player holds the roof
// up to the first flag wave, which the mode announces as bungees.
testing::AssertionResult LimboPlayGLTest::BungeeBlitz()
{
	const std::set<SeedType> aList = {FLOWER_POT, CHOMPER, PUMPKIN, CHERRY_BOMB};
	Ririra* aTarget = nullptr;
	if (auto r = PlayUntil(
			[&]
			{
				aTarget = ARirira([](Ririra& theRirira) { return theRirira.IsOnBoard() && theRirira.posX < 700.0f; });
				return aTarget != nullptr && ReadyPacket(CHOMPER) >= 0;
			},
			30000, "a zombie on the roof and a chomper on the belt");
		!r)
		return r << " (" << PacketsText() << ")";
	SeedBank& aBank = *TheBoard().seedBank;
	for (int i = 0; i < aBank.GetNumSeedsOnConveyorBelt(); i++)
		if (!aList.contains(aBank.seedPackets[i].packetType))
			return testing::AssertionFailure() << "the belt brings " << PacketsText();
	for (Ririra& aRirira : TheBoard().zombies)
		if (!aRirira.dead && aRirira.ririraType != NEWSPAPER_RIRIRA)
			return testing::AssertionFailure() << "the waves bring " << ZombiesText();
	const unsigned anId = TheBoard().zombies.DataArrayGetID(aTarget);
	if (auto r = PlantFromBank(CHOMPER, 2, aTarget->row); !r)
		return r;
	if (auto r = PlayUntil(
			[&]
			{
				Ririra* aZombie = TheBoard().zombies.DataArrayTryToGet(anId);
				return aZombie == nullptr || aZombie->dead;
			},
			20000, "the newspaper zombie eaten");
		!r)
		return r;
	// A belt player on the roof: a cherry bomb on a zombie come close, chompers on the free pots of
	// the zombies' rows, the belt's pots on the roof before them, pumpkins over the chompers.
	auto aHoldRoof = [&]
	{
		if (CollectMoney() || Bomb(CHERRY_BOMB, 400.0f))
			return;
		auto aPlantOnce = [&](SeedType theSeed, const std::function<bool(int, int)>& theCellOk)
		{
			const int aPacket = ReadyPacket(theSeed);
			if (aPacket < 0)
				return false;
			for (int aRow = 0; aRow < 5; aRow++)
				for (int aCol = 4; aCol >= 0; aCol--)
					if (theCellOk(aCol, aRow) && TheBoard().CanPlantAt(aCol, aRow, theSeed) == PLANTING_OK)
					{
						ClickBankPacket(aPacket);
						ClickCell(aCol, aRow);
						return true;
					}
			return false;
		};
		auto aZombieRow = [&](int, int theRow)
		{
			return ARirira([&](Ririra& theRirira) { return theRirira.row == theRow; }) != nullptr;
		};
		if (aPlantOnce(CHOMPER, aZombieRow) || aPlantOnce(CHOMPER, [](int, int) { return true; }) ||
			aPlantOnce(FLOWER_POT, [](int theCol, int) { return theCol >= 3; }) ||
			aPlantOnce(PUMPKIN, [&](int theCol, int theRow) { return PlantOn(theCol, theRow, CHOMPER) != nullptr; }))
			return;
	};
	const std::string anAdvice = TarvStringTranslate("[ADVICE_BUNGEES_INCOMING]");
	int aFlagWave = 0;
	while (!TheBoard().IsFlagWave(aFlagWave))
		aFlagWave++;
	std::string aShown;
	std::string aStranger;
	if (auto r = HoldUntil(
			[&]
			{
				if (ARirira([](Ririra& theRirira) { return theRirira.ririraType != NEWSPAPER_RIRIRA; }) != nullptr)
					aStranger = ZombiesText();
				if (TheBoard().currentWave > aFlagWave)
					aShown = TheBoard().advice->label;
				return !aStranger.empty() || TheBoard().currentWave > aFlagWave;
			},
			400000, "the flag wave", aHoldRoof);
		!r)
		return r;
	if (!aStranger.empty())
		return testing::AssertionFailure() << "the waves bring " << aStranger;
	if (aShown != anAdvice)
		return testing::AssertionFailure() << "the flag wave shows \"" << aShown << "\", not \"" << anAdvice << "\"";
	return testing::AssertionSuccess();
}

TEST_P(LimboPlayGLTest, PlayedAsAPersonPlaysIt)
{
	const LimboRow& aRow = GetParam();
	SCOPED_TRACE(aRow.what);
	ASSERT_TRUE(PlayMode(aRow.mode, aRow.picks, aRow.difficulty));
	EXPECT_TRUE(PauseByEscape());
	EXPECT_TRUE((this->*aRow.play)());
	App().KillBoard();
	App().Shutdown();
}

// ---- The squirrel ----

class LimboSquirrelGLTest : public ModePlayTest
{
};

// The page's table puts the squirrel and the presentation intro on one cell, and the intro's
// button, made later, lies over the squirrel's: a person's click on the squirrel's picture starts
// the intro, and no squirrel board comes.
TEST_F(LimboSquirrelGLTest, AClickOnTheSquirrelsCellStartsTheIntro)
{
	ASSERT_TRUE(StartGame());
	UnrasterizedFrames aFramesUnseen;
	ASSERT_TRUE(FinishedPlayerAtMenu("Ann", kEasy));
	ASSERT_TRUE(OpenChallengePage(CHALLENGE_PAGE_LIMBO));
	Vorla::ButtonWidget* aSquirrel = App().challengeScreen->challengeButtons[GAME_MODE_SQUIRREL - 1];
	ASSERT_TRUE(aSquirrel->mVisible && !aSquirrel->mDisabled);
	EXPECT_FALSE(ShowsAPoint(aSquirrel)) << "the squirrel's button shows from under the intro's";
	ClickMiddleOf(aSquirrel);
	ASSERT_TRUE(StepUntil([&] { return App().board != nullptr; }, 600, "a board after the click"));
	EXPECT_EQ(App().gameMode, GAME_MODE_INTRO);
	App().KillBoard();
	App().Shutdown();
}

const LimboRow kLimboModes[] = {
	{"ArtChallengeWallNut", GAME_MODE_ART_CHALLENGE_WALL_NUT,
		"the wall-nut picture shows faintly, refuses a sunflower and its ring's inside, and takes a wall-nut",
		{SUNFLOWER, WALL_NUT, PEASHOOTER, CHERRY_BOMB, POTATO_MINE, SNOW_PEA}, &LimboPlayGLTest::ArtWallNut},
	{"SunnyDay", GAME_MODE_SUNNY_DAY, "the sky's sun is the large sun, caught where seen",
		{SUNFLOWER, WALL_NUT, PEASHOOTER, CHERRY_BOMB, POTATO_MINE, SNOW_PEA}, &LimboPlayGLTest::SunnyDay},
	{"Unsodded", GAME_MODE_UNSODDED,
		"the earth rows refuse a plant, the sod takes it, five mowers wait, zombies take the earth after five waves",
		{SUNFLOWER, WALL_NUT, PEASHOOTER, CHERRY_BOMB, POTATO_MINE, SNOW_PEA}, &LimboPlayGLTest::Unsodded, kEasy},
	{"BigTime", GAME_MODE_BIG_TIME, "a large sunflower makes two suns, a wall-nut has twice its health",
		{SUNFLOWER, WALL_NUT, PEASHOOTER, CHERRY_BOMB, POTATO_MINE, SNOW_PEA}, &LimboPlayGLTest::BigTime},
	{"ArtChallengeSunflower", GAME_MODE_ART_CHALLENGE_SUNFLOWER,
		"the sunflower picture refuses a starfruit on its wall-nut, and filled it wins",
		{SUNFLOWER, WALL_NUT, STARFRUIT, UMBRELLA_LEAF, CHERRY_BOMB, PEASHOOTER}, &LimboPlayGLTest::ArtSunflower,
		kEasy},
	{"AirRaid", GAME_MODE_AIR_RAID, "a blover blows the fog away; the long first countdown; backup dancers come",
		{SUNFLOWER, LILY_PAD, CACTUS, BLOVER, PEASHOOTER, WALL_NUT}, &LimboPlayGLTest::AirRaid},
	{"IceLevel", GAME_MODE_ICE_LEVEL, "the fixed bank plants, nothing comes, the lost tune sounds at 3000", {},
		&LimboPlayGLTest::IceLevel},
	{"HighGravity", GAME_MODE_HIGH_GRAVITY, "a peashooter's peas fall short on the roof",
		{SUNFLOWER, FLOWER_POT, CACTUS, CABBAGE_PULT, PEASHOOTER, WALL_NUT}, &LimboPlayGLTest::HighGravity},
	{"GraveDanger", GAME_MODE_GRAVE_DANGER, "a stone refuses a plant, a grave buster eats one, new stones rise",
		{SUN_SHROOM, PUFF_SHROOM, GRAVE_BUSTER, PEASHOOTER, WALL_NUT, CHERRY_BOMB}, &LimboPlayGLTest::GraveDanger,
		kEasy},
	{"CanYouDigIt", GAME_MODE_CAN_YOU_DIG_IT, "the shovel digs a wall-nut and a belt peashooter takes its cell", {},
		&LimboPlayGLTest::CanYouDigIt},
	{"DarkStormyNight", GAME_MODE_DARK_STORMY_NIGHT, "the lawn shows black, then lit by a flash", {},
		&LimboPlayGLTest::DarkStormyNight},
	{"BungeeBlitz", GAME_MODE_BUNGEE_BLITZ,
		"the belt's list; newspaper zombies come; a belt chomper eats one; the flag wave's bungee warning", {},
		&LimboPlayGLTest::BungeeBlitz},
};

INSTANTIATE_TEST_SUITE_P(Limbo, LimboPlayGLTest, testing::ValuesIn(kLimboModes),
	[](const testing::TestParamInfo<LimboRow>& theInfo) { return std::string(theInfo.param.name); });

} // namespace
} // namespace TarvonTest
