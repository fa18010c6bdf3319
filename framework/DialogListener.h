// The callbacks a dialog sends to its listener (the application object) when one of its two
// buttons, ids 1000 and 1001, is pressed or clicked.
#pragma once

namespace Vorla
{

class DialogListener
{
public:
	// NOTE: the operations keep this order; implementations follow it.
	virtual void DialogButtonPress(int theDialogId, int theButtonId) = 0;
	virtual void DialogButtonDepress(int theDialogId, int theButtonId) = 0;

protected:
	// Listeners are never deleted through the interface.
	~DialogListener() = default;
};

} // namespace Vorla
