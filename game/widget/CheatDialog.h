// The developer's level-jump dialog: a field in which a level ("area-stage", a number, either
// with an "F" for a finished adventure) or a game mode ("C" and its number) is typed. The hub asks
// ApplyCheat whether the text is valid before it starts the level.
#pragma once
#include "framework/EditListener.h"
#include "game/widget/VoveDialog.h"

#include <string>
#include <string_view>

class VoveApp;
class VoveEditWidget;

class CheatDialog : public VoveDialog, public Vorla::EditListener
{
public:
	VoveApp* app;
	VoveEditWidget* levelEditWidget;

	explicit CheatDialog(VoveApp* theApp);
	~CheatDialog() override;
	CheatDialog(const CheatDialog&) = delete;
	CheatDialog& operator=(const CheatDialog&) = delete;

	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void Draw(Vorla::Graphics* g) override;
	void Resize(int theX, int theY, int theWidth, int theHeight) override;
	void EditWidgetText(int theId, const std::string& theString) override;
	bool AllowChar(int theId, char theChar) override;
	using VoveDialog::Resize;

	// Applies the typed mode or level; false (and the invalid-level message) when it names no
	// level that can be played.
	bool ApplyCheat();
};

// Matches theText against thePattern as the C library's scanning does for patterns of plain
// characters and "%d": a plain character must match exactly; "%d" skips leading white space and
// reads an optional sign and at least one digit. A number outside the int range ends the match
// as if it had not been read. Returns how many numbers were read into theValues.
int ScanIntegers(std::string_view theText, std::string_view thePattern, int* theValues, int theMaxValues);
