// Fuzz target of the saved level: arbitrary bytes read into a fresh board of one game application
// (its per-user folder in a scratch folder, a current player, its music sequencer), first as a
// file of the current format and then by the older reader, from a block of exactly the input's
// size. A board that loaded must then run: twenty board updates and the freeing of dead objects.
// The reanimation, particle and trail definitions are the stand-in set's, written by its
// generator into the scratch folder: a saved reanimation's track records follow its definition,
// so the seeds saved from levels in play load only with the definitions they were saved with.
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "effects/Trail.h"
#include "fuzz/FuzzSupport.h"
#include "framework/Common.h"
#include "game/Board.h"
#include "game/Music.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/system/SaveGame.h"
#include "tools/standin/StandInParticles.h"
#include "tools/standin/StandInReanim.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{

VoveApp* gApp = nullptr;

void WriteText(const std::string& thePath, const std::string& theText)
{
	std::filesystem::create_directories(std::filesystem::path(thePath).parent_path());
	FILE* aFile = std::fopen(thePath.c_str(), "wb");
	if (aFile == nullptr)
		std::abort();
	std::fwrite(theText.data(), 1, theText.size(), aFile);
	std::fclose(aFile);
}

// theText without its pictures and fonts: the target draws nothing, and a definition naming a
// picture the scratch folder lacks would stop the program.
std::string WithoutPictures(std::string theText)
{
	for (const std::string aTag : { "Image", "i", "font" })
	{
		const std::string anOpen = "<" + aTag + ">";
		const std::string aClose = "</" + aTag + ">";
		for (size_t aStart = theText.find(anOpen); aStart != std::string::npos; aStart = theText.find(anOpen, aStart))
		{
			const size_t anEnd = theText.find(aClose, aStart);
			if (anEnd == std::string::npos)
				break;
			theText.erase(aStart, anEnd + aClose.size() - aStart);
		}
	}
	return theText;
}

// The stand-in definitions, below theFolder as the resource folder, and their tables loaded.
void LoadStandInDefinitions(const std::string& theFolder)
{
	for (int i = 0; i < NUM_REANIMS; i++)
	{
		const auto aType = static_cast<ReanimationType>(i);
		WriteText(theFolder + "/" + TarvonStandIn::ReanimPath(aType),
			WithoutPictures(TarvonStandIn::MakeReanimDefinition(aType)));
	}
	for (int i = 0; i < NUM_PARTICLES; i++)
	{
		const auto anEffect = static_cast<ParticleEffect>(i);
		WriteText(theFolder + "/" + TarvonStandIn::ParticlePath(anEffect),
			WithoutPictures(TarvonStandIn::MakeParticleDefinition(anEffect)));
	}
	WriteText(theFolder + "/" + TarvonStandIn::kTrailPath, WithoutPictures(TarvonStandIn::MakeTrailDefinition()));
	Vorla::SetResourceFolder(theFolder);
	ReanimatorLoadDefinitions(gVoveReanimationArray, NUM_REANIMS);
	TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
	TrailLoadDefinitions(gVoveTrailArray, NUM_TRAILS);
}

void SetUpOnce()
{
	if (gApp != nullptr)
		return;
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	static const std::string aFolder =
		(std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-fuzz-savegame")).string();
	std::atexit([] {
		std::error_code anError;
		std::filesystem::remove_all(aFolder, anError);
	});
	Vorla::SetAppDataFolder(aFolder);
	Vorla::MkDir(Vorla::GetAppDataPath("userdata"));
	gApp = new VoveApp();
	gVoveApp = gApp;
	gApp->music = new Music();
	// The effect pools of a saved level are read into the application's effect system.
	gApp->effectSystem = new EffectSystem();
	gApp->effectSystem->EffectSystemInitialize();
	LoadStandInDefinitions(aFolder + "/res");
	gApp->playerInfo = gApp->profileMgr->AddProfile("Fuzz");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
	SetUpOnce();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* theData, size_t theSize)
{
	SetUpOnce();
	// A block of exactly the input's size, so a read past its end is caught.
	std::unique_ptr<uint8_t[]> aBlock(new uint8_t[theSize]);
	if (theSize > 0)
		std::memcpy(aBlock.get(), theData, theSize);

	gApp->gameMode = GAME_MODE_ADVENTURE;
	gApp->boardOutcome = BOARD_OUTCOME_NONE;
	gApp->MakeNewBoard();
	Board* aBoard = gApp->board;
	aBoard->InitLevel();
	const bool aLoaded = VoveLoadGameV4(aBoard, aBlock.get(), theSize) || VoveLoadGameLegacy(aBoard, aBlock.get(), theSize);
	if (aLoaded)
	{
		for (int i = 0; i < 20; i++)
			aBoard->Update();
		aBoard->ProcessDeleteQueue();
	}
	gApp->KillBoard();
	// The widget manager frees the board it was given to remove.
	gApp->ProcessSafeDeleteList();
	return 0;
}
