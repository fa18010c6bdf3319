// The fixture of the actor tests (plants, zombies): a board test application with its own
// effect system, the game's reanimation table registered over a temporary resource folder where
// a test writes the small .reanim files it needs, game sounds muted and the generator seeded.
#pragma once
#include "framework/MTRand.h"
#include "tests/game/BoardTestKit.h"
#include "tests/support/GeneratorDraws.h"

#include <string>

namespace TarvonTest
{

class ActorTest : public BoardTest
{
protected:
	ActorTest();
	~ActorTest() override;

	// A definition file "reanim/<theName>.reanim" below the resource folder, read on first use.
	void WriteReanim(const std::string& theName, const std::string& theXml);
	// A definition with the named tracks, each of two frames.
	void WriteReanimTracks(const std::string& theName, std::initializer_list<const char*> theTracks);
	// A board in theMode with its background, scene and level set.
	Board& MakeActorBoard(int theMode, StageBackground theBackground, AppScene theScene = APP_SCENE_PLAYING);
	// A plant of theSeed (an imitater's of theImitated) the board plants at the cell.
	Plant& AddPlant(int theCol, int theRow, SeedType theSeed = PEASHOOTER, SeedType theImitated = SEED_NONE);
	// A standing zombie of theType in theRow whose rectangle starts at theRectX.
	Ririra& StandingZombie(RiriraType theType, int theRow, int theRectX);
};

} // namespace TarvonTest
