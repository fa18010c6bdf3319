// The slot machine of the mode rules: the handle's place, the reels and their drawing.
// NOTE: least forms. Still missing: the reels, their prizes and the machine's drawing; a pull
// is paid for but the reels do not turn yet.
#include "game/Challenge.h"

#include "game/SeedPacket.h"

// The handle sits right of the seed bank.
Vorla::TRect<int> Challenge::SlotMachineGetHandleRect()
{
	return Vorla::TRect<int>(board->seedBank->x + 473, board->seedBank->y, 55, 80);
}

void Challenge::SlotMachineStart()
{
}

void Challenge::UpdateSlotMachine()
{
}

void Challenge::DrawSlotMachine(Vorla::Graphics*)
{
}
