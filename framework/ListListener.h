// The callbacks a list sends to its owner, each with the id the list was made with: a press on
// a hovered row, the list leaving the widget manager, and a change of the hovered row.
#pragma once

namespace Vorla
{

class ListListener
{
public:
	// NOTE: the operations keep this order; implementations follow it.
	virtual void ListClicked(int theId, int theIdx, int theClickCount) = 0;
	virtual void ListClosed(int theId) = 0;
	// -1 stands for no row.
	virtual void ListHiliteChanged(int theId, int theOldIdx, int theNewIdx) = 0;

protected:
	// Listeners are never deleted through the interface.
	~ListListener() = default;
};

} // namespace Vorla
