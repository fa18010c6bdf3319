// Where the build put the game program, for the tests that run it (tests/game/ProgramRunTestKit.h).
// The path is this file's definition alone, so no other test object depends on the checkout.
#include "tests/game/ProgramRunTestKit.h"

namespace TarvonTest
{

const char* ProgramPath()
{
	return TARVON_PROGRAM;
}

} // namespace TarvonTest
