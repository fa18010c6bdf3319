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

void AlmanacInitForPlayer()
{
}
