// Keeps every shared library loaded until the test process exits. The GL driver and SDL's
// back ends are unloaded on shutdown, and the leak checker could then no longer name the
// module behind an allocation the driver never frees, so its suppressions would not match.
#include <dlfcn.h>

extern "C" int dlclose(void*)
{
	return 0;
}
