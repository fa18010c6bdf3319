// The widget tree's container operations in their plainest form: attach, detach, dirty marking
// and the parents-before-children update walk that survives removals during the walk.
#include "framework/WidgetContainer.h"

#include "framework/Widget.h"
#include "framework/WidgetManager.h"

#include <algorithm>

namespace Vorla
{

namespace
{

void SetManagerOfSubtree(WidgetContainer* theContainer, WidgetManager* theManager)
{
	for (Widget* aChild : theContainer->mWidgets)
	{
		aChild->mWidgetManager = theManager;
		SetManagerOfSubtree(aChild, theManager);
	}
}

} // namespace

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

void WidgetContainer::AddWidget(Widget* theWidget)
{
	if (HasWidget(theWidget))
		return;
	// In front of every child of equal or lower z-order, behind every child of higher.
	auto anItr = std::find_if(mWidgets.begin(), mWidgets.end(),
		[theWidget](Widget* aChild) { return aChild->mZOrder > theWidget->mZOrder; });
	mWidgets.insert(anItr, theWidget);
	theWidget->mWidgetManager = mWidgetManager;
	theWidget->mParent = this;
	SetManagerOfSubtree(theWidget, mWidgetManager);
	if (mWidgetManager != nullptr)
		theWidget->mDirty = true;
	MarkDirty();
}

void WidgetContainer::RemoveWidget(Widget* theWidget)
{
	auto anItr = std::find(mWidgets.begin(), mWidgets.end(), theWidget);
	if (anItr == mWidgets.end())
		return;
	if (mWidgetManager != nullptr)
		mWidgetManager->DisableWidget(theWidget);
	theWidget->mWidgetManager = nullptr;
	SetManagerOfSubtree(theWidget, nullptr);
	theWidget->mParent = nullptr;
	if (anItr == mUpdateIterator)
	{
		mUpdateIterator = mWidgets.erase(anItr);
		mUpdateIteratorModified = true;
	}
	else
		mWidgets.erase(anItr);
	MarkDirty();
}

bool WidgetContainer::HasWidget(Widget* theWidget)
{
	return std::find(mWidgets.begin(), mWidgets.end(), theWidget) != mWidgets.end();
}

void WidgetContainer::MarkAllDirty()
{
	MarkDirty();
	for (Widget* aChild : mWidgets)
	{
		aChild->mDirty = true;
		aChild->MarkAllDirty();
	}
}

void WidgetContainer::MarkDirty()
{
	mDirty = true;
	if (mParent != nullptr)
		mParent->MarkDirty();
}

void WidgetContainer::Update()
{
	mUpdateCount++;
}

void WidgetContainer::UpdateAll(ModalFlags* theFlags)
{
	if (mWidgetManager == nullptr)
		return;
	if (mLastWMUpdateCount != mWidgetManager->mUpdateCount)
	{
		mLastWMUpdateCount = mWidgetManager->mUpdateCount;
		Update();
	}
	mUpdateIterator = mWidgets.begin();
	while (mUpdateIterator != mWidgets.end())
	{
		mUpdateIteratorModified = false;
		Widget* aChild = *mUpdateIterator;
		aChild->UpdateAll(theFlags);
		if (!mUpdateIteratorModified)
			++mUpdateIterator;
	}
	mUpdateIteratorModified = true;
}

} // namespace Vorla
