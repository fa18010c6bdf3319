// The store: Revid Zuzo's car with the items a player can buy, opened as the game's dialog 4
// and run modally by its caller.
// NOTE: least form. Still missing: the item pages, prices, Revid Zuzo's talk, the buy dialogs
// and drawing; for now the store closes itself at its first update, so a modal wait on it ends
// at once.
#pragma once
#include "framework/Dialog.h"

class VoveApp;

class StoreScreen : public Vorla::Dialog
{
public:
	VoveApp* app = nullptr;
	// The player chose to visit the tree of wisdom after buying it; read by the openers.
	bool goToTree = false;
	// The line of Revid Zuzo's introduction the store opens with; -1 none.
	// NOTE: least form; the introduction itself is not played yet.
	int pendingDialogue = -1;

	explicit StoreScreen(VoveApp* theApp);

	// Prepares an introduction starting at theLine.
	void SetupForIntro(int theLine);

	void Update() override;
};
