// The game application's loading thread: resource groups with progress, string tables and
// properties, the objects that need loaded images, the effect definitions and the preloading of
// what the current player can meet.
// NOTE: neutral bodies for now; the thread body, the group loads and the preloading are still
// missing, so the loading thread ends at once and reports nothing loaded.
#include "game/VoveApp.h"

void VoveApp::LoadingThreadProc()
{
}

bool VoveApp::LoadGroup(const char*, int)
{
	return false;
}

int VoveApp::GetNumPreloadingTasks()
{
	return 0;
}

void VoveApp::PreloadForUser()
{
}
