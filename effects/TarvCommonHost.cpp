// The calls into the game, through the hooks its application installs. The loading thread reads
// the hooks while the main thread may replace them, so each is an atomic pointer.
#include "effects/TarvCommonHost.h"

#include <atomic>

namespace
{

std::atomic<TarvHostBoolFunc> gCloseRequestHook { nullptr };
std::atomic<TarvHostBoolFunc> gUsedCheatKeysHook { nullptr };
std::atomic<TarvHostStringFunc> gCurrentLevelNameHook { nullptr };

} // namespace

void TarvSetHostHooks(const TarvHostHooks& theHooks)
{
	gCloseRequestHook = theHooks.getCloseRequest;
	gUsedCheatKeysHook = theHooks.hasUsedCheatKeys;
	gCurrentLevelNameHook = theHooks.getCurrentLevelName;
}

bool VoveGetCloseRequest()
{
	TarvHostBoolFunc aHook = gCloseRequestHook;
	return aHook != nullptr && aHook();
}

bool VoveHasUsedCheatKeys()
{
	TarvHostBoolFunc aHook = gUsedCheatKeysHook;
	return aHook != nullptr && aHook();
}

std::string VoveGetCurrentLevelName()
{
	TarvHostStringFunc aHook = gCurrentLevelNameHook;
	return aHook != nullptr ? aHook() : std::string("Before App");
}
