// The widget tree's operations: z-ordered insertion and reordering, attach and detach, dirty
// marking (overlaps are compared only at the root, whose children are redrawn selectively), the
// update and draw recursions with their modal flags, the hit test and the drawing-order test.
#include "framework/WidgetContainer.h"

#include "framework/Graphics.h"
#include "framework/Widget.h"
#include "framework/WidgetManager.h"

#include <algorithm>
#include <iterator>

namespace Vorla
{

// Starting at the end means that an unlink before the first walk matches no child. mWidgets is
// declared ahead of the iterator and therefore already exists here.
WidgetContainer::WidgetContainer() : mUpdateIterator(mWidgets.end())
{
}

WidgetContainer::~WidgetContainer()
{
}

TRect<int> WidgetContainer::GetRect()
{
	return TRect<int>(mX, mY, mWidth, mHeight);
}

bool WidgetContainer::Intersects(WidgetContainer* theWidget)
{
	TRect<int> aMine = GetRect();
	TRect<int> aTheirs = theWidget->GetRect();
	// Spans 0 to 10 and 10 to 20 only touch and do not overlap. A zero-sized rectangle strictly
	// inside another does count as overlapping.
	return aMine.mX < aTheirs.mX + aTheirs.mWidth && aMine.mY < aTheirs.mY + aTheirs.mHeight &&
		aTheirs.mX < aMine.mX + aMine.mWidth && aTheirs.mY < aMine.mY + aMine.mHeight;
}

void WidgetContainer::InsertWidgetHelper(WidgetList::iterator thePos, Widget* theWidget)
{
	// The start position decides the place among equals. With z-orders 0, 1, 1, 2 a new 1 started
	// from the end stops in front of both 1s, while one started from the beginning lands behind
	// both.
	const int32_t aZOrder = theWidget->mZOrder;
	// Forward past lower z-orders; an equal one takes the new widget directly behind it.
	while (thePos != mWidgets.end() && (*thePos)->mZOrder <= aZOrder)
	{
		if ((*thePos)->mZOrder == aZOrder)
		{
			mWidgets.insert(thePos, theWidget);
			return;
		}
		++thePos;
	}
	// Back past higher z-orders.
	while (thePos != mWidgets.begin() && (*std::prev(thePos))->mZOrder > aZOrder)
		--thePos;
	mWidgets.insert(thePos, theWidget);
}

void WidgetContainer::AddWidget(Widget* theWidget)
{
	// Only this container's list is checked, so a widget must have left an earlier parent before
	// it is added here.
	if (HasWidget(theWidget))
		return;
	InsertWidgetHelper(mWidgets.end(), theWidget);
	// Manager and parent are set before AddedToManager, so overrides can use both, and the full
	// mark below needs the parent to climb through.
	theWidget->mWidgetManager = mWidgetManager;
	theWidget->mParent = this;
	if (mWidgetManager != nullptr)
	{
		theWidget->AddedToManager(mWidgetManager);
		theWidget->MarkDirtyFull();
		mWidgetManager->RehupMouse();
	}
	MarkDirty();
}

void WidgetContainer::UnlinkWidget(WidgetList::iterator thePos)
{
	// Erasing the child the update walk stands at would leave it with an invalid iterator. It is
	// moved to the next child instead, and the flag tells VisitChildren not to advance again.
	// Erasing another list element leaves the iterator valid.
	if (thePos == mUpdateIterator)
	{
		mUpdateIterator = mWidgets.erase(thePos);
		mUpdateIteratorModified = true;
	}
	else
		mWidgets.erase(thePos);
}

void WidgetContainer::RemoveWidget(Widget* theWidget)
{
	if (!HasWidget(theWidget))
		return;
	// Runs while the child is still listed and linked to its parent: at the root, the full mark
	// searches the list from the child's position.
	theWidget->WidgetRemovedHelper();
	theWidget->mParent = nullptr;
	// Found again: the helper's callbacks may have reordered the list.
	auto anItr = std::find(mWidgets.begin(), mWidgets.end(), theWidget);
	if (anItr != mWidgets.end())
		UnlinkWidget(anItr);
}

bool WidgetContainer::HasWidget(Widget* theWidget)
{
	return std::find(mWidgets.begin(), mWidgets.end(), theWidget) != mWidgets.end();
}

void WidgetContainer::DisableWidget(Widget*)
{
}

void WidgetContainer::RemoveAllWidgets(bool doDelete, bool recursive)
{
	// Takes the front child anew each time instead of holding an iterator, which callbacks run
	// during the removal could invalidate.
	while (!mWidgets.empty())
	{
		Widget* aChild = mWidgets.front();
		// Comes before the delete because a widget's destructor does not detach it.
		RemoveWidget(aChild);
		if (recursive)
			aChild->RemoveAllWidgets(doDelete, true);
		if (doDelete)
			delete aChild;
	}
}

void WidgetContainer::SetFocus(Widget*)
{
}

// The result counts only once found is set; false without it means the walk goes on. An ancestor
// counts as below its descendants, and a widget compared with itself gives true.
bool WidgetContainer::IsBelowHelper(Widget* theWidgetA, Widget* theWidgetB, bool* found)
{
	for (Widget* aChild : mWidgets)
	{
		if (aChild == theWidgetA)
		{
			*found = true;
			return true;
		}
		if (aChild == theWidgetB)
		{
			*found = true;
			return false;
		}
		bool aResult = aChild->IsBelowHelper(theWidgetA, theWidgetB, found);
		if (*found)
			return aResult;
	}
	return false;
}

bool WidgetContainer::IsBelow(Widget* theWidgetA, Widget* theWidgetB)
{
	bool aFound = false;
	return IsBelowHelper(theWidgetA, theWidgetB, &aFound);
}

void WidgetContainer::MarkAllDirty()
{
	MarkDirty();
	for (Widget* aChild : mWidgets)
	{
		// Set before the recursion so that the child's own MarkDirty call returns at once in this
		// container, instead of climbing to the root again for each node.
		aChild->mDirty = true;
		aChild->MarkAllDirty();
	}
}

void WidgetContainer::BringToFront(Widget* theWidget)
{
	auto anItr = std::find(mWidgets.begin(), mWidgets.end(), theWidget);
	if (anItr == mWidgets.end())
		return;
	UnlinkWidget(anItr);
	// Front means front among equal z-orders: with 0, 0, 1 the first child moves to second place
	// and stays behind the 1.
	InsertWidgetHelper(mWidgets.end(), theWidget);
	theWidget->OrderInManagerChanged();
}

void WidgetContainer::BringToBack(Widget* theWidget)
{
	auto anItr = std::find(mWidgets.begin(), mWidgets.end(), theWidget);
	if (anItr == mWidgets.end())
		return;
	UnlinkWidget(anItr);
	// Started from the beginning, the widget lands behind all others of its z-order but still in
	// front of lower ones.
	InsertWidgetHelper(mWidgets.begin(), theWidget);
	theWidget->OrderInManagerChanged();
}

void WidgetContainer::PutBehind(Widget* theWidget, Widget* theRefWidget)
{
	auto anItr = std::find(mWidgets.begin(), mWidgets.end(), theWidget);
	if (anItr == mWidgets.end())
		return;
	UnlinkWidget(anItr);
	// Looked up after the unlink, so a widget put behind itself goes to the end.
	InsertWidgetHelper(std::find(mWidgets.begin(), mWidgets.end(), theRefWidget), theWidget);
	theWidget->OrderInManagerChanged();
}

void WidgetContainer::PutInfront(Widget* theWidget, Widget* theRefWidget)
{
	auto anItr = std::find(mWidgets.begin(), mWidgets.end(), theWidget);
	if (anItr == mWidgets.end())
		return;
	UnlinkWidget(anItr);
	auto aRef = std::find(mWidgets.begin(), mWidgets.end(), theRefWidget);
	// Insertion happens before the given position, hence the step past the reference. Z-order
	// still wins: a widget of z-order 1 put in front of one with 2 ends up behind it.
	if (aRef != mWidgets.end())
		++aRef;
	InsertWidgetHelper(aRef, theWidget);
	theWidget->OrderInManagerChanged();
}

TPoint<int> WidgetContainer::GetAbsPos()
{
	// Each level adds its offset within its parent: a widget at (5, 5) in a panel at (20, 10)
	// under a root at (0, 0) gives (25, 15).
	TPoint<int> aPos(mX, mY);
	if (mParent != nullptr)
		aPos = aPos + mParent->GetAbsPos();
	return aPos;
}

// This form and the one taking a child call each other up the tree: each parent marks itself
// through its own parent and then flags the child, until the root sets its flag directly.
void WidgetContainer::MarkDirty()
{
	if (mParent != nullptr)
		mParent->MarkDirty(this);
	else
		mDirty = true;
}

void WidgetContainer::MarkDirtyFull()
{
	if (mParent != nullptr)
		mParent->MarkDirtyFull(this);
	else
		mDirty = true;
}

void WidgetContainer::MarkDirty(WidgetContainer* theWidget)
{
	// Besides saving work, this ends the recursion among overlapping siblings: a child is flagged
	// before its neighbours are visited, so a call that comes back to it stops here.
	if (theWidget->mDirty)
		return;
	MarkDirty();
	theWidget->mDirty = true;
	if (mParent != nullptr)
		return;
	// A child with alpha lets what is behind it show through, so that has to be redrawn as well.
	if (theWidget->mHasAlpha)
	{
		MarkDirtyFull(theWidget);
		return;
	}
	// At the root: what overlaps the child in front of it is drawn over it, so it is redrawn too.
	auto anItr = std::find(mWidgets.begin(), mWidgets.end(), theWidget);
	if (anItr == mWidgets.end())
		return;
	for (++anItr; anItr != mWidgets.end(); ++anItr)
	{
		Widget* aFront = *anItr;
		// Goes through MarkDirty again, so whatever overlaps this widget further in front is
		// marked in turn.
		if (aFront->mVisible && aFront->Intersects(theWidget))
			MarkDirty(aFront);
	}
}

// Unlike MarkDirty, this does not stop at a child that is already dirty, because an earlier plain
// mark may not have looked behind it.
void WidgetContainer::MarkDirtyFull(WidgetContainer* theWidget)
{
	MarkDirtyFull();
	theWidget->mDirty = true;
	if (mParent != nullptr)
		return;

	auto aPos = std::find(mWidgets.begin(), mWidgets.end(), theWidget);
	if (aPos == mWidgets.end())
		return;

	// The part of the child inside the root, for the cover test.
	TRect<int> aRect = theWidget->GetRect();
	int aLeft = std::max(aRect.mX, 0);
	int aTop = std::max(aRect.mY, 0);
	int aRight = std::min(aRect.mX + aRect.mWidth, mWidth);
	int aBottom = std::min(aRect.mY + aRect.mHeight, mHeight);
	if (aRight < aLeft || aBottom < aTop)
		aLeft = aTop = aRight = aBottom = 0;

	// Behind the child, down to the first opaque widget that covers it completely.
	for (auto anItr = aPos; anItr != mWidgets.begin();)
	{
		--anItr;
		Widget* aBehind = *anItr;
		if (!aBehind->mVisible)
			continue;
		// Two opposite corners are enough to prove that one rectangle covers another. Right and
		// bottom are exclusive, hence the -1: a child spanning 10 to 30 is tested at 10 and 29.
		if (!aBehind->mHasTransparencies && !aBehind->mHasAlpha && aBehind->Contains(aLeft, aTop) &&
			aBehind->Contains(aRight - 1, aBottom - 1))
		{
			// This widget hides everything further back, so the search can end here. Its own mark
			// also takes in what overlaps it in front.
			aBehind->MarkDirty();
			break;
		}
		if (aBehind->Intersects(theWidget))
			MarkDirty(aBehind);
	}

	// The child itself and what overlaps it in front.
	for (auto anItr = aPos; anItr != mWidgets.end(); ++anItr)
	{
		Widget* aFront = *anItr;
		// For the child itself the call returns at once, since its flag was set above.
		if (aFront->mVisible && aFront->Intersects(theWidget))
			MarkDirty(aFront);
	}
}

void WidgetContainer::AddedToManager(WidgetManager* theWidgetManager)
{
	for (Widget* aChild : mWidgets)
	{
		// Set before the child is told, so its override and its whole subtree already see the
		// manager.
		aChild->mWidgetManager = theWidgetManager;
		aChild->AddedToManager(theWidgetManager);
		MarkDirty();
	}
}

void WidgetContainer::RemovedFromManager(WidgetManager* theWidgetManager)
{
	for (Widget* aChild : mWidgets)
	{
		// The child is told before its pointer is cleared, so it can still reach the manager. This
		// container's own pointer is left to the caller.
		aChild->RemovedFromManager(theWidgetManager);
		aChild->mWidgetManager = nullptr;
	}
	if (theWidgetManager != nullptr && theWidgetManager->mPopupCommandWidget == this)
		theWidgetManager->mPopupCommandWidget = nullptr;
}

void WidgetContainer::Update()
{
	mUpdateCount++;
}

template <typename Visit> void WidgetContainer::VisitChildren(ModalFlags* theFlags, Visit theVisit)
{
	// The position is a member, not a local, so that UnlinkWidget can correct it. If A in A, B, C
	// removes itself during its visit, the position moves to B and the loop goes on there without
	// skipping it.
	mUpdateIterator = mWidgets.begin();
	while (mUpdateIterator != mWidgets.end())
	{
		mUpdateIteratorModified = false;
		Widget* aChild = *mUpdateIterator;
		// NOTE: not restored: the base modal widget and all visited after it are above the modal.
		if (mWidgetManager != nullptr && aChild == mWidgetManager->mBaseModalWidget)
			theFlags->mAboveModal = true;
		// The child may be gone after this call, so it is not touched again.
		theVisit(aChild);
		if (!mUpdateIteratorModified)
			++mUpdateIterator;
	}
	// A walk of the same container started from inside a visit leaves the shared position at the
	// end; the set flag keeps the outer loop from advancing past it.
	mUpdateIteratorModified = true;
}

void WidgetContainer::UpdateAll(ModalFlags* theFlags)
{
	const int32_t anOldOver = theFlags->mOverFlags;
	const int32_t anOldUnder = theFlags->mUnderFlags;
	// The modified flags hold for this node and its subtree; the saved values are put back at the
	// end so that siblings do not inherit them.
	theFlags->mOverFlags = mWidgetFlagsMod.Apply(anOldOver);
	theFlags->mUnderFlags = mWidgetFlagsMod.Apply(anOldUnder);

	if (theFlags->GetFlags() & WIDGET_FLAG_MARK_DIRTY)
		MarkDirty();

	// Without a manager neither this node nor its children are updated, whereas UpdateFAll walks
	// on regardless.
	if (mWidgetManager != nullptr)
	{
		// The counter comparison gives one Update per manager frame without a visited flag.
		if ((theFlags->GetFlags() & WIDGET_FLAG_UPDATE) && mLastWMUpdateCount != mWidgetManager->mUpdateCount)
		{
			// Stored before Update runs: a child that brings itself to the front while updating
			// may be visited again in the same walk, and then finds the counters equal.
			mLastWMUpdateCount = mWidgetManager->mUpdateCount;
			Update();
		}
		VisitChildren(theFlags, [theFlags](Widget* aChild) { aChild->UpdateAll(theFlags); });
	}

	theFlags->mOverFlags = anOldOver;
	theFlags->mUnderFlags = anOldUnder;
}

// The base version only descends and passes theFrac along; acting on it is left to overrides.
void WidgetContainer::UpdateFAll(ModalFlags* theFlags, float theFrac)
{
	const int32_t anOldOver = theFlags->mOverFlags;
	const int32_t anOldUnder = theFlags->mUnderFlags;
	theFlags->mOverFlags = mWidgetFlagsMod.Apply(anOldOver);
	theFlags->mUnderFlags = mWidgetFlagsMod.Apply(anOldUnder);

	VisitChildren(theFlags, [theFlags, theFrac](Widget* aChild) { aChild->UpdateFAll(theFlags, theFrac); });

	theFlags->mOverFlags = anOldOver;
	theFlags->mUnderFlags = anOldUnder;
}

void WidgetContainer::Draw(Graphics*)
{
}

void WidgetContainer::DrawAll(ModalFlags* theFlags, Graphics* g)
{
	// Comes before this node draws anything, so what is flushed here ends up beneath it.
	if (mWidgetManager != nullptr && mPriority > mWidgetManager->mMinDeferredOverlayPriority)
		mWidgetManager->FlushDeferredOverlayWidgets(mPriority);

	const int32_t anOldOver = theFlags->mOverFlags;
	const int32_t anOldUnder = theFlags->mUnderFlags;
	theFlags->mOverFlags = mWidgetFlagsMod.Apply(anOldOver);
	theFlags->mUnderFlags = mWidgetFlagsMod.Apply(anOldUnder);
	// Read once, before the children: one of them may switch mAboveModal on, which must not alter
	// what this node does.
	const int32_t aFlags = theFlags->GetFlags();

	// Applied to g itself, so the children's contexts, copied from it below, start out with the
	// same clip.
	if (mClip && (aFlags & WIDGET_FLAG_CLIP))
		g->ClipRect(0, 0, mWidth, mHeight);

	if (mWidgets.empty())
	{
		// With no children to follow, the state needs no saving around Draw.
		if (aFlags & WIDGET_FLAG_DRAW)
			Draw(g);
	}
	else
	{
		if (aFlags & WIDGET_FLAG_DRAW)
		{
			// Draw cannot change the context the children get.
			g->PushState();
			Draw(g);
			g->PopState();
		}
		Widget* aBaseModal = mWidgetManager != nullptr ? mWidgetManager->mBaseModalWidget : nullptr;
		for (Widget* aChild : mWidgets)
		{
			if (!aChild->mVisible)
				continue;
			if (aChild == aBaseModal)
				theFlags->mAboveModal = true;
			// A copy for each child keeps its translation and clip away from its siblings.
			Graphics aChildGraphics(*g);
			aChildGraphics.Translate(aChild->mX, aChild->mY);
			aChild->DrawAll(theFlags, &aChildGraphics);
			aChild->mDirty = false;
		}
	}

	theFlags->mOverFlags = anOldOver;
	theFlags->mUnderFlags = anOldUnder;
}

void WidgetContainer::SysColorChangedAll()
{
	SysColorChanged();
	for (Widget* aChild : mWidgets)
		aChild->SysColorChangedAll();
}

void WidgetContainer::SysColorChanged()
{
}

Widget* WidgetContainer::GetWidgetAtHelper(int x, int y, int theFlags, bool* found, int* theWidgetX,
	int* theWidgetY)
{
	const int32_t aCurFlags = mWidgetFlagsMod.Apply(theFlags);
	Widget* aBaseModal = mWidgetManager != nullptr ? mWidgetManager->mBaseModalWidget : nullptr;
	bool belowModal = false;

	// Runs from front to back, the reverse of drawing, so the topmost widget at the point wins.
	for (auto anItr = mWidgets.rbegin(); anItr != mWidgets.rend(); ++anItr)
	{
		Widget* aChild = *anItr;
		int32_t aChildFlags = aChild->mWidgetFlagsMod.Apply(aCurFlags);
		// Can be true only after a child matched a base modal widget, so the manager is known to
		// exist here.
		if (belowModal)
			aChildFlags = mWidgetManager->mBelowModalFlagsMod.Apply(aChildFlags);

		if ((aChildFlags & WIDGET_FLAG_ALLOW_MOUSE) && aChild->mVisible)
		{
			// A point at x 50 over a child at x 20 is x 30 in the child's coordinates.
			const int aLocalX = x - aChild->mX;
			const int aLocalY = y - aChild->mY;
			// Descendants first, wherever they lie: a child outside its parent can be hit.
			Widget* aHit = aChild->GetWidgetAtHelper(aLocalX, aLocalY, aChildFlags, found, theWidgetX, theWidgetY);
			if (aHit != nullptr)
			{
				*found = true;
				return aHit;
			}
			// The insets and mMouseVisible limit only the child itself, as its descendants were
			// tried before. The inset rectangle is in this container's coordinates, hence x and y
			// and not the local point.
			if (aChild->mMouseVisible && aChild->GetInsetRect().Contains(x, y))
			{
				*found = true;
				// If the child refuses the point, the search goes on behind it, and the flag is
				// cleared again when nothing else is hit.
				if (aChild->IsPointVisible(aLocalX, aLocalY))
				{
					if (theWidgetX != nullptr)
						*theWidgetX = aLocalX;
					if (theWidgetY != nullptr)
						*theWidgetY = aLocalY;
					return aChild;
				}
			}
		}

		// Checked after the child was tested, so the base modal widget itself keeps its normal
		// flags and only the siblings behind it get the below-modal ones.
		if (aChild == aBaseModal)
			belowModal = true;
	}

	*found = false;
	return nullptr;
}

} // namespace Vorla
