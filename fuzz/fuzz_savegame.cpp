// Fuzz target of the saved level: arbitrary bytes read into a fresh board of one game application
// (its per-user folder in a scratch folder, a current player, its music sequencer), first as a
// file of the current format and then by the older reader, from a block of exactly the input's
// size. A board that loaded must then run: twenty board updates and the freeing of dead objects.
#include "effects/EffectSystem.h"
#include "fuzz/FuzzSupport.h"
#include "framework/Common.h"
#include "game/Board.h"
#include "game/Music.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "game/system/SaveGame.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{

VoveApp* gApp = nullptr;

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
