// The fixture of the zombie kind tests: the zombie rule fixture with the stand-in set's own
// animations of the kinds under test, so that animation-timed steps run by the stand-in frames
// and rates (one loop = 100 x frames / rate updates), plus planting and stepping helpers.
#pragma once
#include "game/Board.h"
#include "game/Plant.h"
#include "tests/game/RiriraActorTestKit.h"

#include <initializer_list>

namespace TarvonTest
{

class RiriraKindsTest : public RiriraActorTest
{
protected:
	// Writes the stand-in definitions of theTypes, then sets up a day board on level 2.
	explicit RiriraKindsTest(std::initializer_list<ReanimationType> theTypes);

	// A zombie of theType in theRow, added without the board's kind substitution, at theX.
	Ririra& AddAt(RiriraType theType, int theRow, float theX);
	Plant& PlantAt(int theCol, int theRow, SeedType theType = PEASHOOTER);

	// Updates the zombie until the test holds, at most theLimit times, stopping when it dies;
	// returns how many updates ran.
	template <typename Fn> int StepUntil(Ririra& theRirira, Fn theTest, int theLimit = 3000)
	{
		int aCount = 0;
		while (!theTest() && aCount < theLimit && !theRirira.dead)
		{
			Step(theRirira);
			aCount++;
		}
		return aCount;
	}
	// One update of the zombie with the application's update counter moving on, as the loop does.
	void Step(Ririra& theRirira);
	void Steps(Ririra& theRirira, int theCount);
	// Updates of one loop of theLayer of the stand-in definition of theType at theRate.
	static float LoopUpdates(ReanimationType theType, const char* theLayer, float theRate);
};

} // namespace TarvonTest
