// The fixture of the actor tests (plants, zombies): a board test application with its own
// effect system, the game's reanimation table registered over a temporary resource folder where
// a test writes the small .reanim files it needs, game sounds muted and the generator seeded.
#pragma once
#include "tests/game/BoardTestKit.h"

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
};

} // namespace TarvonTest
