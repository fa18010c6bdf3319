// The one word between a main thread that joins the loading thread and a loading thread that
// waits, after a fatal error, for the main thread to show it: without it both would wait for ever.
#pragma once

namespace Vorla
{

// True while WaitForLoadingThread is joining the loading thread. A loading thread waiting for
// its error to be shown ends the program instead.
bool LoadingThreadBeingJoined();

} // namespace Vorla
