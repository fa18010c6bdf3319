// The node type of the widget tree: an ordered list of child widgets sorted by z-order, a
// rectangle in the parent's coordinates, a dirty flag and the walks over the tree. It is the
// base of every widget and of the widget manager, the tree's root.
#pragma once
#include "framework/TRect.h"

#include <cstdint>
#include <list>

namespace Vorla
{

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

// The flag state passed down the update and draw walks.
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
	WidgetList mWidgets;
	WidgetManager* mWidgetManager = nullptr;
	WidgetContainer* mParent = nullptr;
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

	// NOTE: the virtual operations keep the tree's slot order.
	virtual ~WidgetContainer();
	virtual TRect<int> GetRect();
	virtual void AddWidget(Widget* theWidget);
	virtual void RemoveWidget(Widget* theWidget);
	virtual bool HasWidget(Widget* theWidget);
	virtual void MarkAllDirty();
	virtual void MarkDirty();
	virtual void Update();
	virtual void UpdateAll(ModalFlags* theFlags);
};

} // namespace Vorla
