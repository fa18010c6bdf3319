// tarvon_standin <folder>: writes the stand-in data set into the folder as one main.pak.
#include "tools/standin/StandIn.h"

int main(int argc, char** argv)
{
	return TarvonStandIn::StandInMain(argc, argv);
}
