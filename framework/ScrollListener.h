// The callback a scroll bar sends to its owner, with the id the bar was made with and its new
// value.
#pragma once

namespace Vorla
{

class ScrollListener
{
public:
	// NOTE: the operations keep this order; implementations follow it.
	virtual void ScrollPosition(int theId, double thePosition) = 0;

protected:
	// Listeners are never deleted through the interface.
	~ScrollListener() = default;
};

} // namespace Vorla
