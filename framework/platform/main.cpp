// Program entry point. It wires the game's resource extraction into the framework's hook;
// until the game's application object exists the program then ends at once.
#include "framework/ResourceManager.h"
#include "game/Resources.h"

int main(int, char**)
{
	Vorla::gExtractResourcesByName = &Vorla::ExtractResourcesByName;
	return 0;
}
