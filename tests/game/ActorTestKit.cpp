// The actor tests' fixture: effect system, registered reanimation table and resource folder.
#include "tests/game/ActorTestKit.h"

#include "effects/ReanimationTypeList.h"
#include "effects/Reanimator.h"
#include "framework/Common.h"
#include "framework/MTRand.h"

#include <gtest/gtest.h>

namespace TarvonTest
{

// The order matters: the folders come first, then a definition file for each type, and only then
// the table is registered over them. A test body therefore starts with every type backed by a
// one-track "anim_idle" definition.
ActorTest::ActorTest()
{
	Vorla::MkDir(mTemp.File("res"));
	Vorla::MkDir(mTemp.File("res/reanim"));
	Vorla::SetResourceFolder(mTemp.File("res"));
	// The compiled-definition cache goes below the temporary folder too.
	Vorla::MkDir(mTemp.File("user"));
	Vorla::SetAppDataFolder(mTemp.File("user"));
	// NOTE: a definition file that cannot be read ends the program, so every type gets one.
	for (const ReanimationTypeListRow& aRow : kReanimationTypeListRows)
		WriteReanimTracks(aRow.name, { "anim_idle" });
	StartEffectSystem();
	ReanimatorLoadDefinitions(gVoveReanimationArray, NUM_REANIMS);
	mApp->muteGameSounds = true;
	// A fixed seed makes the generator's draws repeat from run to run.
	Vorla::SRand(1);
}

ActorTest::~ActorTest()
{
	DeleteBoard();
	ReanimatorFreeDefinitions();
	// These settings are global and would otherwise still point into this test's temporary folder.
	Vorla::SetResourceFolder("");
	Vorla::SetAppDataFolder("");
}

// The path is the one the constructor filled for that name, so a test's own definition must be
// written before the type's first use.
void ActorTest::WriteReanim(const std::string& theName, const std::string& theXml)
{
	mTemp.Write("res/reanim/" + theName + ".reanim", theXml);
}

void ActorTest::WriteReanimTracks(const std::string& theName, std::initializer_list<const char*> theTracks)
{
	std::string aXml = "<fps>12</fps>";
	// Names go in unescaped, so they must hold no XML markup characters.
	for (const char* aTrack : theTracks)
		aXml += std::string("<track><name>") + aTrack + "</name><t><x>0</x><y>0</y></t><t><x>1</x></t></track>";
	WriteReanim(theName, aXml);
}

Board& ActorTest::MakeActorBoard(int theMode, StageBackground theBackground, AppScene theScene)
{
	Board& aBoard = MakeBoard(theMode);
	mApp->board = &aBoard;
	aBoard.background = theBackground;
	mApp->gameScene = theScene;
	return aBoard;
}

Plant& ActorTest::AddPlant(int theCol, int theRow, SeedType theSeed, SeedType theImitated)
{
	Plant* aPlant = mBoard->NewPlant(theCol, theRow, theSeed, theImitated);
	EXPECT_NE(aPlant, nullptr);
	return *aPlant;
}

Ririra& ActorTest::StandingZombie(RiriraType theType, int theRow, int theRectX)
{
	Ririra* aRirira = mBoard->AddRiriraInRow(theType, theRow, -1);
	EXPECT_NE(aRirira, nullptr);
	// The rectangle's mX is an offset from the zombie's x: with an offset of 36 and theRectX 400,
	// x becomes 364.
	aRirira->x = theRectX - aRirira->ririraRect.mX;
	aRirira->posX = static_cast<float>(aRirira->x);
	aRirira->speed = 0.0f;
	return *aRirira;
}

} // namespace TarvonTest
