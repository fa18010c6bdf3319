// The node type of the widget tree: an ordered list of child widgets sorted by z-order, a
// rectangle in the parent's coordinates, a dirty flag and every walk over the tree (attach and
// detach, reordering, dirty marking, the update and draw recursions, hit testing).
#pragma once
#include "framework/TRect.h"

#include <cstdint>
#include <list>

namespace Vorla
{

class Graphics;
class Widget;
class WidgetManager;

enum
{
	WIDGET_FLAG_UPDATE = 0x01,
	WIDGET_FLAG_MARK_DIRTY = 0x02,
	WIDGET_FLAG_DRAW = 0x04,
	WIDGET_FLAG_CLIP = 0x08,
	WIDGET_FLAG_ALLOW_MOUSE = 0x10,
	WIDGET_FLAG_ALLOW_FOCUS = 0x20
};

// Flag bits to add, then to remove: (f | mAddFlags) & ~mRemoveFlags.
struct FlagsMod
{
	int32_t mAddFlags = 0;
	int32_t mRemoveFlags = 0;

	int32_t Apply(int32_t theFlags) const { return (theFlags | mAddFlags) & ~mRemoveFlags; }
};

// The flag state passed down the update and draw walks: the flags at or above the base modal
// widget, those below it, and which of the two applies at the current node.
struct ModalFlags
{
	int32_t mOverFlags = 0;
	int32_t mUnderFlags = 0;
	bool mAboveModal = false;

	int32_t GetFlags() const { return mAboveModal ? mOverFlags : mUnderFlags; }
};

typedef std::list<Widget*> WidgetList;

class WidgetContainer
{
public:
	// Back to front, sorted by mZOrder; not owned.
	WidgetList mWidgets;
	WidgetManager* mWidgetManager = nullptr;
	WidgetContainer* mParent = nullptr;
	// The update walk must not advance mUpdateIterator: a removal or reorder already moved it.
	bool mUpdateIteratorModified = false;
	WidgetList::iterator mUpdateIterator;
	uint32_t mLastWMUpdateCount = 0;
	uint32_t mUpdateCount = 0;
	bool mDirty = false;
	int32_t mX = 0;
	int32_t mY = 0;
	int32_t mWidth = 0;
	int32_t mHeight = 0;
	bool mHasAlpha = false;
	bool mClip = true;
	FlagsMod mWidgetFlagsMod;
	int32_t mPriority = 0;
	int32_t mZOrder = 0;

	WidgetContainer();
	WidgetContainer(const WidgetContainer&) = delete;
	WidgetContainer& operator=(const WidgetContainer&) = delete;

	// NOTE: the virtual operations keep the tree's slot order. Destroying a container neither
	// deletes nor detaches its children, nor detaches it from its parent.
	virtual ~WidgetContainer();
	virtual TRect<int> GetRect();
	// Overlap of the two rectangles; touching edges do not intersect.
	virtual bool Intersects(WidgetContainer* theWidget);
	virtual void AddWidget(Widget* theWidget);
	virtual void RemoveWidget(Widget* theWidget);
	// True for a direct child.
	virtual bool HasWidget(Widget* theWidget);
	virtual void DisableWidget(Widget* theWidget);
	// Takes the first child until none is left; recursive empties each child's subtree after it
	// left, doDelete deletes it afterwards.
	virtual void RemoveAllWidgets(bool doDelete = false, bool recursive = false);
	virtual void SetFocus(Widget* theWidget);
	// True when theWidgetA is drawn before theWidgetB (depth first, each node before its
	// children); false when B comes first or neither is in the subtree.
	virtual bool IsBelow(Widget* theWidgetA, Widget* theWidgetB);
	virtual void MarkAllDirty();
	virtual void BringToFront(Widget* theWidget);
	virtual void BringToBack(Widget* theWidget);
	virtual void PutBehind(Widget* theWidget, Widget* theRefWidget);
	virtual void PutInfront(Widget* theWidget, Widget* theRefWidget);
	virtual TPoint<int> GetAbsPos();
	virtual void MarkDirty();
	// The whole area of this container is redrawn, including what lies behind it.
	virtual void MarkDirtyFull();
	virtual void MarkDirtyFull(WidgetContainer* theWidget);
	virtual void MarkDirty(WidgetContainer* theWidget);
	virtual void AddedToManager(WidgetManager* theWidgetManager);
	// NOTE: a widget at depth d below a removed one receives this d + 1 times.
	virtual void RemovedFromManager(WidgetManager* theWidgetManager);
	virtual void Update();
	virtual void UpdateAll(ModalFlags* theFlags);
	virtual void UpdateFAll(ModalFlags* theFlags, float theFrac);
	virtual void Draw(Graphics* g);
	// theGraphics is translated to this container's top-left corner.
	virtual void DrawAll(ModalFlags* theFlags, Graphics* g);
	virtual void SysColorChangedAll();
	virtual void SysColorChanged();

	// Links theWidget into mWidgets near thePos where the z-order rule allows, without notifying.
	void InsertWidgetHelper(WidgetList::iterator thePos, Widget* theWidget);
	// The hit test at (x, y) in this container's coordinates. The found flag ends set exactly
	// when a widget is returned; the widget's local point goes through the two optional pointers.
	Widget* GetWidgetAtHelper(int x, int y, int theFlags, bool* found, int* theWidgetX, int* theWidgetY);
	// IsBelow's walk over this container's children; found is set when either widget was met.
	bool IsBelowHelper(Widget* theWidgetA, Widget* theWidgetB, bool* found);

private:
	// Unlinks a child, moving the update walk on when it stands at that child.
	void UnlinkWidget(WidgetList::iterator thePos);
	// The update walks' shared loop over the children.
	template <typename Visit> void VisitChildren(ModalFlags* theFlags, Visit theVisit);
};

} // namespace Vorla
