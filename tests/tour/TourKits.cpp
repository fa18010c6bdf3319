// The whole-game kit the tour walks with, compiled into the tour as the test program's own
// several-to-one objects compile it: the build marks those sources as included elsewhere.
#include "tests/game/StartedGameKit.cpp"
#include "tests/game/WholeGameKit.cpp"
