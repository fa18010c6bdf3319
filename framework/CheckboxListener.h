// The callback a check box sends to its owner, with the id the box was made with and its new
// state.
#pragma once

namespace Vorla
{

class CheckboxListener
{
public:
	// NOTE: the operations keep this order; implementations follow it.
	virtual void CheckboxChecked(int theId, bool checked) = 0;

protected:
	// Listeners are never deleted through the interface.
	~CheckboxListener() = default;
};

} // namespace Vorla
