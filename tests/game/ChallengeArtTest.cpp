// Tests of the picture-pattern levels on boards made as the application makes them: the three
// pictures, the reward for a plant on its marked cell, the completion and the faint picture.
#include "tests/game/ChallengeTestKit.h"

#include "effects/EffectSystem.h"
#include "effects/TarvParticle.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "game/Coin.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "tests/game/BoardDrawTestKit.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace
{

using Cell = std::pair<int, int>;

// Common ground for the picture levels: GetArtChallengeSeed tells what each cell wants, and the
// helpers turn that into lists to plant from or compare with. Planting through AddPlant is what
// sets off the sparkle and the check for a finished picture, so the tests plant and then look at
// the sparkles, the sounds and the award coins.
class ChallengeArtTest : public ChallengeTest
{
protected:
	// The marked cells of the current mode's picture, with the seed type each wants.
	std::map<Cell, SeedType> Marked()
	{
		std::map<Cell, SeedType> aCells;
		// The scan goes one cell past the lawn on every side, columns -1 to 9 and rows -1 to 6, so
		// an answer given outside the lawn would show up as a marked cell too many.
		for (int aRow = -1; aRow <= 6; aRow++)
			for (int aCol = -1; aCol <= 9; aCol++)
				if (C().GetArtChallengeSeed(aCol, aRow) != SEED_NONE)
					aCells[{ aCol, aRow }] = C().GetArtChallengeSeed(aCol, aRow);
		return aCells;
	}
	std::vector<TarvParticleSystem*> Sparkles()
	{
		// Walks the whole pool of effects and skips the dead ones, since a finished sparkle may
		// still hold its slot.
		std::vector<TarvParticleSystem*> aList;
		for (TarvParticleSystem& aSystem : A().effectSystem->particleHolder->particleSystems)
			if (!aSystem.dead && aSystem.effectType == ParticleEffect::PresentPickup)
				aList.push_back(&aSystem);
		return aList;
	}
	int Awards()
	{
		// Counts trophies instead of asking HasLevelAwardDropped, which can't tell one award from
		// two.
		int aCount = 0;
		for (Coin& aCoin : B().coins)
			aCount += !aCoin.dead && aCoin.coinType == COIN_AWARD_TROPHY ? 1 : 0;
		return aCount;
	}
	// Plants every marked cell but theLeftOut with its plant.
	void FillAllBut(Cell theLeftOut)
	{
		// A left-out cell that is never marked, such as (-1, -1), fills the whole picture.
		for (const auto& [aCell, aSeed] : Marked())
		{
			if (aCell != theLeftOut)
			{
				ASSERT_NE(B().AddPlant(aCell.first, aCell.second, aSeed, SEED_NONE), nullptr);
			}
		}
	}
};

// ---- The pictures ----

TEST_F(ChallengeArtTest, EachPictureMarksItsCellsWithItsPlants)
{
	struct Case
	{
		int mode;
		int starfruits, wallnuts, umbrellas;
	};
	// The sunflower mixes three plants, 8 + 3 + 4 = 15 cells. The slot machine has no picture and
	// must mark nothing.
	const Case kCases[] = {
		{ GAME_MODE_SEEING_STARS, 14, 0, 0 },
		{ GAME_MODE_ART_CHALLENGE_WALL_NUT, 0, 12, 0 },
		{ GAME_MODE_ART_CHALLENGE_SUNFLOWER, 8, 3, 4 },
		{ GAME_MODE_SLOT_MACHINE, 0, 0, 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mode);
		Level(aCase.mode);
		std::map<SeedType, int> aCounts;
		for (const auto& [aCell, aSeed] : Marked())
		{
			aCounts[aSeed]++;
			EXPECT_LT(aCell.second, 5) << "row 5 is empty";
		}
		EXPECT_EQ(aCounts[STARFRUIT], aCase.starfruits);
		EXPECT_EQ(aCounts[WALL_NUT], aCase.wallnuts);
		EXPECT_EQ(aCounts[UMBRELLA_LEAF], aCase.umbrellas);
		// The three counts see only their own kinds; comparing their sum with the number of marked
		// cells finds a cell that wants anything else.
		EXPECT_EQ(Marked().size(), size_t(aCase.starfruits + aCase.wallnuts + aCase.umbrellas)) << "other kinds";
	}

	struct Spot
	{
		int mode;
		int col, row;
		SeedType seed;
	};
	// Pins single cells that the counts can't place, among them lookups just off the lawn at
	// column 9, column -1, row -1 and row 6, which must answer none and not wrap into a
	// neighbouring row.
	const Spot kSpots[] = {
		{ GAME_MODE_SEEING_STARS, 3, 0, STARFRUIT },
		{ GAME_MODE_SEEING_STARS, 6, 4, STARFRUIT },
		{ GAME_MODE_SEEING_STARS, 9, 0, SEED_NONE },
		{ GAME_MODE_SEEING_STARS, 0, -1, SEED_NONE },
		{ GAME_MODE_SEEING_STARS, 0, 6, SEED_NONE },
		{ GAME_MODE_SEEING_STARS, -1, 2, SEED_NONE },
		{ GAME_MODE_ART_CHALLENGE_SUNFLOWER, 2, 1, WALL_NUT },
		{ GAME_MODE_ART_CHALLENGE_SUNFLOWER, 1, 1, STARFRUIT },
		{ GAME_MODE_ART_CHALLENGE_SUNFLOWER, 3, 3, UMBRELLA_LEAF },
		{ GAME_MODE_ART_CHALLENGE_WALL_NUT, 4, 0, WALL_NUT },
		{ GAME_MODE_ART_CHALLENGE_WALL_NUT, 7, 2, WALL_NUT },
		{ GAME_MODE_ART_CHALLENGE_WALL_NUT, 4, 1, SEED_NONE },
		{ GAME_MODE_ART_CHALLENGE_WALL_NUT, 6, 1, SEED_NONE },
	};
	for (const Spot& aSpot : kSpots)
	{
		SCOPED_TRACE(testing::Message() << aSpot.mode << " (" << aSpot.col << ", " << aSpot.row << ")");
		Level(aSpot.mode);
		EXPECT_EQ(C().GetArtChallengeSeed(aSpot.col, aSpot.row), aSpot.seed);
	}
}

// ---- Reward and completion ----

// Every effect made from the sparkle's own definition, which is all these tests look for; the
// whole table takes seconds to read.
class ChallengeArtSparkleTest : public ChallengeArtTest
{
protected:
	ChallengeArtSparkleTest()
	{
		const int aSparkle = static_cast<int>(ParticleEffect::PresentPickup);
		// Every effect number gets an entry, all naming the sparkle's file, so whichever effect
		// the board makes finds a definition.
		for (int i = 0; i < NUM_PARTICLES; i++)
			mParams[i] = { static_cast<ParticleEffect>(i), gVoveParticleArray[aSparkle].particleFileName };
		TarvParticleLoadDefinitions(mParams, NUM_PARTICLES);
	}
	~ChallengeArtSparkleTest() override
	{
		// The board goes while the definitions still stand, since its effects were made from them.
		if (mApp->board != nullptr)
		{
			mApp->boardOutcome = BOARD_OUTCOME_NONE;
			mApp->KillBoard();
		}
		TarvParticleFreeDefinitions();
	}

	// Lives as long as the fixture, so the table is still there when the destructor frees the
	// definitions loaded from it.
	ParticleParams mParams[NUM_PARTICLES] = {};
};

TEST_F(ChallengeArtSparkleTest, APlantOnItsMarkedCellSparklesAndChimes)
{
	Playing(GAME_MODE_SEEING_STARS);
	Plant* aStar = B().AddPlant(3, 0, STARFRUIT, SEED_NONE);
	ASSERT_NE(aStar, nullptr);
	EXPECT_EQ(mSounds->Count(kDiamond), 1);
	const std::vector<TarvParticleSystem*> aSparkles = Sparkles();
	ASSERT_EQ(aSparkles.size(), 1u);
	EXPECT_EQ(aSparkles[0]->renderOrder, 400000);
	ASSERT_NE(aSparkles[0]->emitters.head, nullptr);
	// The system's list holds emitter ids and not pointers, so the emitter is looked up in the
	// holder's pool.
	const TarvParticleEmitter* anEmitter = aSparkles[0]->holder->emitters.DataArrayGet(aSparkles[0]->emitters.head->value);
	// 40 is half of an 80 pixel cell, so the sparkle sits in the middle of the plant.
	EXPECT_FLOAT_EQ(anEmitter->center.x, float(aStar->x + 40));
	EXPECT_FLOAT_EQ(anEmitter->center.y, float(aStar->y + 40));
	// One star of fourteen doesn't finish the picture.
	EXPECT_EQ(Awards(), 0);
}

TEST_F(ChallengeArtSparkleTest, PlantsThatAreNotThePicturesEarnNothing)
{
	struct Case
	{
		const char* name;
		int mode;
		int col, row;
		SeedType seed;
	};
	// The reward needs both the right cell and the right plant. The first two cases miss the cell;
	// the last three stand on a marked cell with a plant it doesn't want.
	const Case kCases[] = {
		{ "a starfruit off the picture", GAME_MODE_SEEING_STARS, 0, 0, STARFRUIT },
		{ "a sunflower off the picture", GAME_MODE_SEEING_STARS, 8, 4, SUNFLOWER },
		{ "a lily pad on a marked cell", GAME_MODE_SEEING_STARS, 3, 0, LILY_PAD },
		{ "a pumpkin on a marked cell", GAME_MODE_ART_CHALLENGE_WALL_NUT, 4, 0, PUMPKIN },
		{ "a starfruit where the wall-nut is wanted", GAME_MODE_ART_CHALLENGE_SUNFLOWER, 2, 1, STARFRUIT },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Playing(aCase.mode);
		// Sounds from starting the level are dropped, so a chime counted below can only come from
		// the planting.
		mSounds->mPlays.clear();
		ASSERT_NE(B().AddPlant(aCase.col, aCase.row, aCase.seed, SEED_NONE), nullptr);
		EXPECT_EQ(mSounds->Count(kDiamond), 0);
		EXPECT_TRUE(Sparkles().empty());
	}
}

TEST_F(ChallengeArtTest, TheLastMarkedPlantDropsTheAwardAtItsCell)
{
	Playing(GAME_MODE_ART_CHALLENGE_WALL_NUT);
	// Eleven of the twelve wall-nuts are planted, and the last cell is kept for the steps below.
	FillAllBut({ 6, 4 });
	EXPECT_EQ(PlantCells(WALL_NUT).size(), 11u);
	EXPECT_FALSE(B().HasLevelAwardDropped());

	// A lily pad alone is no wall-nut, and an unmarked wall-nut does not count either.
	ASSERT_NE(B().AddPlant(6, 4, LILY_PAD, SEED_NONE), nullptr);
	// This brings the lawn to twelve wall-nuts, as many as the picture has, with one marked cell
	// still lacking its own. A check that merely counted plants would give the award here.
	ASSERT_NE(B().AddPlant(0, 0, WALL_NUT, SEED_NONE), nullptr);
	EXPECT_FALSE(B().HasLevelAwardDropped());

	// The wall-nut joins the lily pad already in the cell, so the check has to find it there
	// beside the other plant.
	ASSERT_NE(B().AddPlant(6, 4, WALL_NUT, SEED_NONE), nullptr);
	ASSERT_TRUE(B().HasLevelAwardDropped());
	ASSERT_EQ(Awards(), 1);
	for (Coin& aCoin : B().coins)
	{
		if (aCoin.dead || aCoin.coinType != COIN_AWARD_TROPHY)
			continue;
		// The coin starts from the middle of the cell planted last, 40 in from its corner both
		// ways.
		EXPECT_EQ(aCoin.x, B().GridToPixelX(6, 4) + 40);
		EXPECT_EQ(aCoin.y, B().GridToPixelY(6, 4) + 40);
	}
}

TEST_F(ChallengeArtTest, CompletingThePictureAgainAfterTheAwardDoesNothing)
{
	Playing(GAME_MODE_SEEING_STARS);
	FillAllBut({ -1, -1 });
	ASSERT_EQ(Awards(), 1);
	Plant* aStar = B().GetTopPlantAt(3, 0, PICK_ONLY_NORMAL);
	ASSERT_NE(aStar, nullptr);
	// Taking out one star and planting it again completes the picture a second time, which must
	// not drop a second trophy.
	aStar->Die();
	ASSERT_NE(B().AddPlant(3, 0, STARFRUIT, SEED_NONE), nullptr);
	EXPECT_EQ(Awards(), 1);
	// Asks for the check directly as well, with the picture complete and no planting before it.
	C().CheckForCompleteArtChallenge(3, 0);
	EXPECT_EQ(Awards(), 1);
}

// ---- The faint picture ----

class ChallengeArtDrawTest : public ChallengeArtTest
{
protected:
	// Puts a cache with blank 80 by 80 pictures in the application's place, one for each plant the
	// pictures use, so a recorded draw can be matched to its plant by the image alone.
	ChallengeArtDrawTest()
	{
		mCache.ReanimatorCacheInitialize();
		mOldCache = mApp->reanimatorCache;
		mApp->reanimatorCache = &mCache;
		for (SeedType aSeed : { STARFRUIT, WALL_NUT, UMBRELLA_LEAF })
		{
			mCache.plantImages[aSeed] = new Vorla::MemoryImage();
			mCache.plantImages[aSeed]->Create(80, 80);
		}
	}
	~ChallengeArtDrawTest() override
	{
		// The application gets its own cache back before this one is disposed, so it is never left
		// pointing at a disposed cache.
		mApp->reanimatorCache = mOldCache;
		mCache.ReanimatorCacheDispose();
	}

	// The cells at which the cached pictures were drawn, each draw's colour checked.
	std::vector<Cell> DrawnCells(WideScreen& theScreen, SeedType theSeed)
	{
		WideScreen aBare;
		// A cached picture isn't drawn exactly at the position asked for. Drawing it once at (0,
		// 0) gives the shift, which is then taken off each recorded draw to get the cell's corner.
		mCache.DrawCachedPlant(aBare.G(), 0.0f, 0.0f, theSeed, DrawVariation::Normal);
		EXPECT_EQ(aBare.mImage.mCalls.size(), 1u);
		const int anOffsetX = WideScreen::X(aBare.mImage.mCalls.at(0));
		const int anOffsetY = WideScreen::Y(aBare.mImage.mCalls.at(0));
		std::vector<Cell> aCells;
		for (const DrawCall& aCall : CallsOf(theScreen.mImage, mCache.plantImages[theSeed]))
		{
			// White at alpha 100 of 255 leaves the plant's colours alone and makes it faint.
			EXPECT_EQ(aCall.mColor, Vorla::Color(255, 255, 255, 100));
			const Cell aCell = CellAt(WideScreen::X(aCall) - anOffsetX, WideScreen::Y(aCall) - anOffsetY);
			EXPECT_NE(aCell, Cell(-1, -1)) << "a draw off the cells' corners";
			aCells.push_back(aCell);
		}
		return aCells;
	}
	// The cell whose corner is at (x, y), or (-1, -1).
	Cell CellAt(int x, int y)
	{
		// Only an exact match with a corner counts, so a draw even one pixel off gives (-1, -1)
		// and fails the caller's check.
		for (int aRow = 0; aRow < 6; aRow++)
			for (int aCol = 0; aCol < 9; aCol++)
				if (B().GridToPixelX(aCol, aRow) == x && B().GridToPixelY(aCol, aRow) == y)
					return { aCol, aRow };
		return { -1, -1 };
	}
	// Lists the cells row by row from the top, unlike Marked, whose map sorts by column first.
	// Comparing this with DrawnCells therefore checks the order of drawing too.
	std::vector<Cell> MarkedCells()
	{
		std::vector<Cell> aCells;
		for (int aRow = 0; aRow < 6; aRow++)
			for (int aCol = 0; aCol < 9; aCol++)
				if (C().GetArtChallengeSeed(aCol, aRow) != SEED_NONE)
					aCells.emplace_back(aCol, aRow);
		return aCells;
	}

	ReanimatorCache mCache;
	ReanimatorCache* mOldCache = nullptr;
};

TEST_F(ChallengeArtDrawTest, EveryEmptyMarkedCellShowsItsPlantFaintly)
{
	Playing(GAME_MODE_SEEING_STARS);
	WideScreen aScreen;
	C().DrawBackdrop(aScreen.G());
	// The total covers every image, so a draw of some other picture would be noticed, which
	// DrawnCells alone would pass over.
	EXPECT_EQ(aScreen.mImage.mCalls.size(), 14u);
	EXPECT_EQ(DrawnCells(aScreen, STARFRUIT), MarkedCells());
	// The tint must be switched off again, or whatever is drawn next with the same graphics would
	// come out faint.
	EXPECT_FALSE(aScreen.G()->GetColorizeImages());

	// A planted cell drops out; the cell of a plant a zombie ate comes back.
	Plant* aStar = B().AddPlant(3, 2, STARFRUIT, SEED_NONE);
	ASSERT_NE(aStar, nullptr);
	WideScreen aPlanted;
	C().DrawBackdrop(aPlanted.G());
	std::vector<Cell> aWithout = MarkedCells();
	// Thirteen cells remain, in the same order as before.
	std::erase(aWithout, Cell(3, 2));
	EXPECT_EQ(DrawnCells(aPlanted, STARFRUIT), aWithout);

	// Die stands in for the zombie's meal: the faint picture follows what is on the lawn now, not
	// what was once planted.
	aStar->Die();
	WideScreen anEaten;
	C().DrawBackdrop(anEaten.G());
	EXPECT_EQ(DrawnCells(anEaten, STARFRUIT), MarkedCells());
}

TEST_F(ChallengeArtDrawTest, TheMixedPictureDrawsEachKindAtItsCells)
{
	Playing(GAME_MODE_ART_CHALLENGE_SUNFLOWER);
	WideScreen aScreen;
	C().DrawBackdrop(aScreen.G());
	// 3 wall-nuts, 4 umbrella leaves and 8 starfruits make 15 draws.
	EXPECT_EQ(aScreen.mImage.mCalls.size(), 15u);
	EXPECT_EQ(DrawnCells(aScreen, WALL_NUT), (std::vector<Cell> { { 2, 1 }, { 3, 1 }, { 4, 1 } }));
	EXPECT_EQ(DrawnCells(aScreen, UMBRELLA_LEAF), (std::vector<Cell> { { 3, 3 }, { 2, 4 }, { 3, 4 }, { 4, 4 } }));
	EXPECT_EQ(DrawnCells(aScreen, STARFRUIT).size(), 8u);
}

} // namespace
} // namespace TarvonTest
