// The callbacks a button sends to its owner, each with the id the button was made with. The
// application object and every screen or dialog that owns buttons implement it.
#pragma once

namespace Vorla
{

class ButtonListener
{
public:
	// NOTE: the operations keep this order; implementations follow it.
	virtual void ButtonPress(int theId) = 0;
	virtual void ButtonDepress(int theId) = 0;
	virtual void ButtonDownTick(int theId) = 0;
	virtual void ButtonMouseEnter(int theId) = 0;
	virtual void ButtonMouseLeave(int theId) = 0;
	virtual void ButtonMouseMove(int theId, int theX, int theY) = 0;

protected:
	// Listeners are never deleted through the interface.
	~ButtonListener() = default;
};

} // namespace Vorla
