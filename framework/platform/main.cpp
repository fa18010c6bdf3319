// Program entry point. It installs the game's text formats and wires the game's resource
// extraction into the framework's hook; until the game's application object exists the
// program then ends at once.
#include "effects/TarvStringFile.h"
#include "framework/ResourceManager.h"
#include "game/Resources.h"

int main(int, char**)
{
	TarvStringListSetColors(gVoveStringFormats, gVoveStringFormatCount);
	Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
	return 0;
}
