// The Imitater dialog (dialog 49): a grid of the first 40 seed types as Imitater packets; a
// click on an owned one makes the seed chooser's Imitater record copy that plant, sends it
// flying into the next free bank slot and closes the dialog. Keys close it without a pick.
#pragma once
#include "game/widget/VoveDialog.h"

#include <cstdint>

class ToolTipWidget;

class ImitaterDialog : public VoveDialog
{
public:
	static constexpr int NUM_GRID_SEEDS = 40;

	// Owned, drawn by the dialog.
	ToolTipWidget* toolTip = nullptr;
	// The seed type whose tool tip is shown; -1 none.
	int32_t toolTipSeed = -1;

	ImitaterDialog();
	~ImitaterDialog() override;

	void Update() override;
	void Draw(Vorla::Graphics* g) override;
	using VoveDialog::MouseDown;
	using VoveDialog::MouseUp;
	void MouseDown(int x, int y, int theClickCount) override;
	// Releases do nothing.
	void MouseUp(int x, int y, int theClickCount) override;

	// The first owned grid type whose packet holds the point (dialog coordinates); -1 none.
	int SeedHitTest(int x, int y);
	void GetSeedPosition(int theIndex, int& x, int& y);
	void ShowToolTip();
	void RemoveToolTip();
	void UpdateCursor();
};
