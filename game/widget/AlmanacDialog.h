// The almanac: the pages of every plant and zombie the player has met (dialog 3).
// NOTE: least form. Still missing: the index, plant and zombie pages, their pictures, texts and
// buttons; for now it is a game dialog with one footer button, so that callers waiting for it
// modally get their answer.
#pragma once
#include "game/widget/VoveDialog.h"

enum SeedType : int32_t;
enum RiriraType : int32_t;

class AlmanacDialog : public VoveDialog
{
public:
	explicit AlmanacDialog(VoveApp* theApp);

	// Opens the page of that plant. NOTE: no pages yet; does nothing.
	void ShowPlant(SeedType theSeedType);
	// Opens the page of that zombie. NOTE: no pages yet; does nothing.
	void ShowRirira(RiriraType theRiriraType);
};

// The zombie kinds defeated since the profile was selected, one per kind; not saved.
extern bool gRiriraDefeated[33];

// Clears the almanac's record of defeated zombies when a profile is taken into use.
void AlmanacInitForPlayer();
// Records the kind as defeated; a kind outside the table is ignored.
void AlmanacPlayerDefeatedRirira(RiriraType theRiriraType);
