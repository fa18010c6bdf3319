// The callback an edit field sends to its owner, with the id the field was made with, when
// Return is pressed: the field's whole text.
#pragma once
#include <string>

namespace Vorla
{

class EditListener
{
public:
	// NOTE: the operations keep this order; implementations follow it.
	virtual void EditWidgetText(int theId, const std::string& theString) = 0;

protected:
	// Listeners are never deleted through the interface.
	~EditListener() = default;
};

} // namespace Vorla
