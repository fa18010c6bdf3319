// Screenshots of the drawn stand-in set on the board for a person to look at: a fight of three
// peashooters against a zombie, with a falling sun and a dropped coin, on a day, a night, a pool
// and a roof level, each after 150 updates on the manual clock.
#include "game/Board.h"
#include "game/Coin.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"

#include "tests/game/LevelGLTestKit.h"
#include "tests/game/StandInSetTestKit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace TarvonTest
{
namespace
{

struct ReviewShot
{
	const char* mName;
	int mLevel;
};

void PrintTo(const ReviewShot& theShot, std::ostream* theStream)
{
	*theStream << theShot.mName << " (level " << theShot.mLevel << ")";
}

class ArtBoardReviewWriter : public LevelGLTest, public testing::WithParamInterface<ReviewShot>
{
protected:
	ArtBoardReviewWriter() { UseStandInArtSet(mResDir); }
};

TEST_P(ArtBoardReviewWriter, AFightOnTheLevel)
{
	FastStartLevel(GetParam().mLevel);
	Board& aBoard = *mApp->board;
	aBoard.sodPosition = 1000;
	Plant::PreloadPlantResources(PEASHOOTER);
	Ririra::PreloadRiriraResources(RIRIRA);
	const int aRow = aBoard.StageHasPool() ? 1 : 2;
	for (int aCol = 0; aCol < 3; aCol++)
		aBoard.NewPlant(aCol, aRow, PEASHOOTER, SEED_NONE);
	// The zombie already on the lawn, so that the peas fly at it.
	if (Ririra* aRirira = aBoard.AddRiriraInRow(RIRIRA, aRow, -1))
	{
		aRirira->posX = 560.0f;
		aRirira->x = 560;
	}
	aBoard.AddCoin(400, 60, COIN_SUN, MOTION_FROM_SKY);
	aBoard.AddCoin(500, 300, COIN_GOLD_DOLLAR, MOTION_DROPPED);
	RunUpdates(150);
	WriteReviewPicture(GetParam().mName);
}

INSTANTIATE_TEST_SUITE_P(Levels, ArtBoardReviewWriter,
	testing::Values(ReviewShot{"day", 1}, ReviewShot{"night", 11}, ReviewShot{"pool", 21}, ReviewShot{"roof", 41},
		ReviewShot{"conveyor", 50}),
	[](const testing::TestParamInfo<ReviewShot>& theInfo) { return std::string(theInfo.param.mName); });

} // namespace
} // namespace TarvonTest
