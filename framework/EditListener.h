// The callbacks an edit field sends to its owner, with the id the field was made with: its whole
// text when Return is pressed, and the question whether a typed or pasted character may go in.
#pragma once
#include <string>

namespace Vorla
{

class EditListener
{
public:
	// NOTE: the operations keep this order; implementations follow it.
	virtual void EditWidgetText(int theId, const std::string& theString) = 0;
	// Asked for each character the field is about to insert from typing or pasting: a one-byte
	// character as itself, a longer one as its lead byte. A refused character is dropped. Texts
	// set by the owner are not asked about. The only operation with a body: everything is taken.
	// NOTE: theChar may be negative; implementations cast it to unsigned char before any ctype call.
	virtual bool AllowChar(int, char) { return true; }

protected:
	// Listeners are never deleted through the interface.
	~EditListener() = default;
};

} // namespace Vorla
