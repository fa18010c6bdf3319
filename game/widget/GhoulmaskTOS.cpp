// The avatar creator's terms dialog.
// NOTE: least form; see the header for what is missing.
#include "game/widget/GhoulmaskTOS.h"

#include "game/VoveApp.h"

GhoulmaskTOS::GhoulmaskTOS(VoveApp* theApp) :
	VoveDialog(theApp, VOVE_DIALOG_GHOULMASK_TOS, true, "", "", "[DIALOG_BUTTON_OK]", Vorla::DIALOG_MODE_FOOTER)
{
}
