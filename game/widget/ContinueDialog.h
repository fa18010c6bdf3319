// The question asked when a saved level has been loaded back: continue it, start it again (or a
// new game outside the adventure), or leave. Continuing restarts the looping sounds a saved
// level cannot carry; starting again asks once more before the saved level is thrown away.
#pragma once
#include "game/widget/VoveDialog.h"

class VoveApp;
class VoveStoneButton;

class ContinueDialog : public VoveDialog
{
public:
	enum
	{
		ContinueDialog_Continue = 0,
		ContinueDialog_NewGame = 1,
	};

	VoveStoneButton* continueButton = nullptr;
	VoveStoneButton* newGameButton = nullptr;

	explicit ContinueDialog(VoveApp* theApp);
	~ContinueDialog() override;
	ContinueDialog(const ContinueDialog&) = delete;
	ContinueDialog& operator=(const ContinueDialog&) = delete;

	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void Resize(int theX, int theY, int theWidth, int theHeight) override;
	void KeyDown(Vorla::KeyCode theKey) override;
	void ButtonDepress(int theId) override;
	using VoveDialog::Resize;

	void RestartLoopingSounds();

private:
	// The width below which the two buttons and the Cancel button would not fit side by side.
	int MinimumWidth();
	void AskNewGame();
	void Leave();
};
