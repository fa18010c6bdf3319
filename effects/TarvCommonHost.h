// The game's answers the effect library asks for: whether a close was requested (loaders stop
// early), whether the current player used the cheat keys (wording of a log line) and where the
// player is (load-time log lines). The library cannot link against the game, so each call goes
// through a function pointer the game's application sets before its loading thread starts;
// unset, the answers are false, false and "Before App".
#pragma once
#include <string>

using TarvHostBoolFunc = bool (*)();
using TarvHostStringFunc = std::string (*)();

struct TarvHostHooks
{
	TarvHostBoolFunc getCloseRequest = nullptr;
	TarvHostBoolFunc hasUsedCheatKeys = nullptr;
	TarvHostStringFunc getCurrentLevelName = nullptr;
};

// Installs the game's hooks (null members fall back to the defaults); resetting with {} removes
// them. Called on the main thread before the loading thread starts and after it has ended.
void TarvSetHostHooks(const TarvHostHooks& theHooks);

bool VoveGetCloseRequest();
bool VoveHasUsedCheatKeys();
std::string VoveGetCurrentLevelName();
