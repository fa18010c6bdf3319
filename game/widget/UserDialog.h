// The profile list dialog: every player profile with the current one first and selected, a
// "create a new user" line while fewer than eight profiles exist, and rename and delete buttons
// above OK and Cancel. It only collects the choice; the application carries it out.
#pragma once
#include "framework/EditListener.h"
#include "framework/ListListener.h"
#include "game/widget/VoveDialog.h"

#include <cstdint>
#include <string>

namespace Vorla
{
class ListWidget;
} // namespace Vorla

// The list's five colours as RGB triples, in the list widget's colour-slot order.
extern const int gUserListWidgetColors[5][3];

class UserDialog : public VoveDialog, public Vorla::ListListener, public Vorla::EditListener
{
public:
	// Owned; id 0.
	Vorla::ListWidget* userList;
	// Owned; ids 0 and 1.
	VoveStoneButton* renameButton;
	VoveStoneButton* deleteButton;
	// Lines 0 to numUsers - 1 are profile names; line numUsers, when present, is the create line.
	int32_t numUsers = 0;

	explicit UserDialog(VoveApp* theApp);
	~UserDialog() override;

	void Resize(int theX, int theY, int theWidth, int theHeight) override;
	void Draw(Vorla::Graphics* g) override;
	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void ButtonDepress(int theId) override;
	using VoveDialog::Resize;

	void ListClicked(int theId, int theIdx, int theClickCount) override;
	void ListClosed(int theId) override;
	void ListHiliteChanged(int theId, int theOldIdx, int theNewIdx) override;

	// The dialog has no edit field; these answer as if it had one that takes digits only.
	void EditWidgetText(int theId, const std::string& theString) override;
	bool AllowChar(int theId, char theChar) override;

	// The selected profile name; empty when the selection is no profile line.
	std::string GetSelName();
	// The selected profile line shows theNewName.
	void FinishRenameUser(const std::string& theNewName);
	// Drops the selected profile line and selects the one before it (or the first).
	void FinishDeleteUser();

private:
	void AddCreateLine();
};
