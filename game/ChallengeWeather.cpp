// The stormy night and the rain of the mode rules.
// NOTE: least forms. Still missing: the storm timer, the flashes, the splashes and their
// drawing; nothing is drawn and the storm state never changes yet.
#include "game/Challenge.h"

void Challenge::UpdateStormyNight()
{
}

void Challenge::UpdateRain()
{
}

void Challenge::DrawRain(Vorla::Graphics*)
{
}

void Challenge::DrawStormNight(Vorla::Graphics*)
{
}

void Challenge::DrawStormFlash(Vorla::Graphics*, int, int)
{
}
