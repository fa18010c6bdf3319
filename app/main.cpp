// Program entry point. It installs the game's text formats and wires the game's resource
// extraction into the framework's hook, then runs the game's application object from start-up
// through the main loop to shutdown.
#include "effects/TarvStringFile.h"
#include "framework/ResourceManager.h"
#include "game/Resources.h"
#include "game/VoveApp.h"

namespace
{

Vorla::VorlaAppBase* MakeVoveApp()
{
	gVoveApp = new VoveApp();
	return gVoveApp;
}

} // namespace

int main(int argc, char** argv)
{
	TarvStringListSetColors(gVoveStringFormats, gVoveStringFormatCount);
	Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
	return Vorla::RunApplication(argc, argv, &MakeVoveApp);
}
