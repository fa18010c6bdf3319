// The callback a slider sends to its owner, with the id the slider was made with and its value
// from 0.0 to 1.0, while it is dragged and on release.
#pragma once

namespace Vorla
{

class SliderListener
{
public:
	// NOTE: the operations keep this order; implementations follow it.
	virtual void SliderVal(int theId, double theVal) = 0;

protected:
	// Listeners are never deleted through the interface.
	~SliderListener() = default;
};

} // namespace Vorla
