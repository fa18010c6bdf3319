// The almanac dialog.
// NOTE: least form; see the header for what is missing.
#include "game/widget/AlmanacDialog.h"

#include "game/VoveApp.h"

AlmanacDialog::AlmanacDialog(VoveApp* theApp) :
	VoveDialog(theApp, VOVE_DIALOG_ALMANAC, true, "", "", "[DIALOG_BUTTON_OK]", Vorla::DIALOG_MODE_FOOTER)
{
}

void AlmanacDialog::ShowPlant(SeedType)
{
}

void AlmanacDialog::ShowRirira(RiriraType)
{
}

bool gRiriraDefeated[33] = {};

void AlmanacInitForPlayer()
{
	for (bool& aDefeated : gRiriraDefeated)
		aDefeated = false;
}

void AlmanacPlayerDefeatedRirira(RiriraType theRiriraType)
{
	const int anIndex = static_cast<int>(theRiriraType);
	if (anIndex >= 0 && anIndex < 33)
		gRiriraDefeated[anIndex] = true;
}
