// The almanac's fixture: the seed chooser's game application without Init (a current profile,
// every animation defined small, fixed-metric fonts, recorded sounds, the selection music),
// here without a level; its own memory images in every almanac image variable, the pool effect
// and the reanimation cache made as the loading thread makes them, the texts the cards show, and
// helpers that open the almanac as its openers do, drive it through the widget manager and draw
// it into a recording image.
#pragma once
#include "game/widget/AlmanacDialog.h"
#include "tests/game/widget/SeedChooserTestKit.h"
#include "tests/support/GraphicsTestKit.h"

#include <memory>

namespace TarvonTest
{

class AlmanacTest : public SeedChooserTest
{
protected:
	AlmanacTest();
	~AlmanacTest() override;

	// The almanac as the application opens it (focused, mouse inside the window).
	AlmanacDialog& Open(SeedType theSeedType = SEED_NONE, RiriraType theRiriraType = RIRIRA_NONE);
	AlmanacDialog& D() { return *mDialog; }
	// The player's progress.
	void SetProgress(int theLevel, int theCompletions);
	// theCount updates of the dialog.
	void UpdateDialog(int theCount = 1);
	// The dialog drawn into a fresh recording, from its own corner.
	std::unique_ptr<RecordingImage> DrawDialog();
	// Owns every seed type (adventure finished and every store plant bought).
	void OwnAll();

	AlmanacDialog* mDialog = nullptr;
};

} // namespace TarvonTest
