// The frame of almost every game dialog: a framework dialog drawn from tiled stone images, with
// a header line, a word-wrapped body, up to two stone buttons (ids 1000 and 1001) and an
// optional animated picture. It sizes itself in whole frame tiles and owns its controls as
// children: they join and leave the widget manager with it and are deleted with it.
#pragma once
#include "framework/Color.h"
#include "framework/Dialog.h"

#include <cstdint>
#include <string>

class ReanimationWidget;
class VoveApp;
class VoveStoneButton;

// The gold of the dialogs' header and lines; the board's level name and counter and the award
// screen's achievement names are written in it too.
constexpr Vorla::Color kDialogTextColor(224, 187, 98, 255);
// The yellow button labels of the difficulty, extra options and options dialogs.
constexpr Vorla::Color kDialogButtonTextColor(255, 255, 100, 255);

class VoveDialog : public Vorla::Dialog
{
public:
	VoveApp* app;
	// Updates during which the buttons refuse clicks; -1 none.
	int32_t buttonDelay = -1;
	// Owned, always present.
	ReanimationWidget* reanimation;
	// False: the dialog draws nothing of its own.
	bool drawFrame = true;
	// Owned; button ids 1000 and 1001, null when the button mode makes none.
	VoveStoneButton* firstButton = nullptr;
	VoveStoneButton* secondButton = nullptr;
	// The bottom row of the frame uses the tall pieces.
	bool tallBottom = false;
	// The body is centred vertically in the room left above the buttons.
	bool centerLines = true;

	// theButtonMode: 1 yes and no, 2 ok and cancel, 3 one button labelled with the footer, any
	// other value none. The dialog stays at (0, 0); its opener places it.
	VoveDialog(VoveApp* theApp, int theId, bool isModal, const std::string& theDialogHeader,
		const std::string& theDialogLines, const std::string& theDialogFooter, int theButtonMode);
	~VoveDialog() override;
	VoveDialog(const VoveDialog&) = delete;
	VoveDialog& operator=(const VoveDialog&) = delete;

	// NOTE: the virtual operations keep this slot order.
	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void Update() override;
	void Draw(Vorla::Graphics* g) override;
	void Resize(int theX, int theY, int theWidth, int theHeight) override;
	void KeyDown(Vorla::KeyCode theKey) override;
	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;
	// Disables both stone buttons; they come back once the dialog has been updated more than
	// theDelay times.
	virtual void SetButtonDelay(int theDelay);
	virtual void CheckboxChecked();
	using Vorla::Dialog::Resize;

	// Sizes the dialog to its texts plus the extra room, in whole frame tiles.
	void CalcSize(int theExtraX, int theExtraY);
	// Where a subclass places its own controls.
	int GetLeft();
	int GetWidth();
	int GetTop();

private:
	// The lines font's line spacing plus the dialog's offset.
	int LinesSpacing();
	// The header line and the word-wrapped body.
	void DrawTexts(Vorla::Graphics* g);
};

// The option dialogs' keys: the board's typed-phrase check sees every key; Return and Space press
// OK and Escape presses Cancel, through the plain dialog's button handling.
void OptionDialogKeyDown(VoveApp* theApp, Vorla::Dialog* theDialog, Vorla::KeyCode theKey);
