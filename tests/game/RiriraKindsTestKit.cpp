// The zombie kind tests' fixture: stand-in animations, planting and stepping.
#include "tests/game/RiriraKindsTestKit.h"
#include "tests/game/StandInDefinitionsTestKit.h"

#include "tools/standin/StandInReanim.h"

#include <string>

namespace TarvonTest
{

// Readies a board whose zombies are stepped by hand on animations without pictures. The
// definitions are written before Day(2) sets up the board that AddAt and PlantAt then fill. Step
// moves the application's update counter along with one zombie, so the others stand still.
RiriraKindsTest::RiriraKindsTest(std::initializer_list<ReanimationType> theTypes)
{
	// NOTE: the stand-in definitions name their pictures and fonts; the tests draw nothing.
	for (ReanimationType aType : theTypes)
		WriteReanim(TarvonStandIn::ReanimName(aType),
			ReanimWithoutPictures(aType));
	A().mDifficulty = 1;
	Day(2);
}

Ririra& RiriraKindsTest::AddAt(RiriraType theType, int theRow, float theX)
{
	Ririra& aRirira = Add(theType, theRow);
	aRirira.posX = theX;
	aRirira.x = static_cast<int>(theX);
	return aRirira;
}

Plant& RiriraKindsTest::PlantAt(int theCol, int theRow, SeedType theType)
{
	return *mBoard->NewPlant(theCol, theRow, theType, SEED_NONE);
}

void RiriraKindsTest::Step(Ririra& theRirira)
{
	A().mUpdateCount++;
	theRirira.Update();
}

void RiriraKindsTest::Steps(Ririra& theRirira, int theCount)
{
	for (int i = 0; i < theCount && !theRirira.dead; i++)
		Step(theRirira);
}

float RiriraKindsTest::LoopUpdates(ReanimationType theType, const char* theLayer, float theRate)
{
	for (const TarvonStandIn::StandInReanimLayer& aLayer : TarvonStandIn::StandInReanimLayers())
	{
		// Twelve frames at a rate of 24 make 50 updates.
		if (aLayer.mType == theType && std::string(aLayer.mLayer) == theLayer)
			return 100.0f * static_cast<float>(aLayer.mFrames) / theRate;
	}
	// A layer name that matches nothing gives 0, so a misspelt one shows up as a failed timing
	// check.
	return 0.0f;
}

} // namespace TarvonTest
