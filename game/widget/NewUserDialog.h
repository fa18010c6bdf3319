// The name dialog of the profiles, in two forms: a new profile (dialog 30) and renaming one
// (dialog 32). It holds one text field that takes letters, digits and spaces, at most 12
// characters and 220 pixels; the application checks the name and carries out the change.
#pragma once
#include "framework/EditListener.h"
#include "game/widget/VoveDialog.h"

#include <string>

class VoveEditWidget;

class NewUserDialog : public VoveDialog, public Vorla::EditListener
{
public:
	// Owned; id 0. The application is the dialog's own app.
	VoveEditWidget* nameEditWidget;

	NewUserDialog(VoveApp* theApp, bool isRename);
	~NewUserDialog() override;

	void Resize(int theX, int theY, int theWidth, int theHeight) override;
	void Draw(Vorla::Graphics* g) override;
	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	using VoveDialog::Resize;

	// Enter in the field answers like the OK button.
	void EditWidgetText(int theId, const std::string& theString) override;
	// Letters, digits and the space.
	bool AllowChar(int theId, char theChar) override;

	// The field shows theName, all of it selected.
	void SetName(const std::string& theName);
	// The field's text without leading spaces, each run of spaces as one and one trailing space
	// dropped: it never begins or ends with a space.
	std::string GetName();
};
