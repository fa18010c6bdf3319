// How many words the game's generator has drawn since a kept copy of its state, for the tests
// that pin the number of random draws an operation takes.
#pragma once
#include "framework/MTRand.h"

namespace TarvonTest
{

// The draws of the game's generator since it was in theBefore's state, counted by replaying the
// copy until it matches; -1 when 100000 replayed draws never match.
int DrawsSince(const Vorla::MTRand& theBefore);

} // namespace TarvonTest
