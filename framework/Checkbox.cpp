// The check box: its state, the toggle on each press and its three looks (rect, image, plain).
#include "framework/Checkbox.h"

#include "framework/CheckboxListener.h"
#include "framework/Graphics.h"

namespace Vorla
{

// Holds an on/off state that a press flips and code can set, and draws it in the look its images
// and rects allow. Both ways of changing it store mChecked first, then call the listener, then
// mark the widget dirty, so the listener must not destroy the box inside its callback.
Checkbox::Checkbox(Image* theUncheckedImage, Image* theCheckedImage, int theId,
	CheckboxListener* theCheckboxListener) :
	mListener(theCheckboxListener), mId(theId), mUncheckedImage(theUncheckedImage), mCheckedImage(theCheckedImage)
{
	mDoFinger = true;
}

void Checkbox::SetChecked(bool checked, bool tellListener)
{
	mChecked = checked;
	if (tellListener && mListener != nullptr)
		mListener->CheckboxChecked(mId, mChecked);
	MarkDirty();
}

bool Checkbox::IsChecked()
{
	return mChecked;
}

void Checkbox::MouseDown(int, int, int, int)
{
	mChecked = !mChecked;
	if (mListener != nullptr)
		mListener->CheckboxChecked(mId, mChecked);
	MarkDirty();
}

void Checkbox::Draw(Graphics* g)
{
	if (mCheckedRect.mWidth != 0)
	{
		if (mUncheckedImage != nullptr)
			g->DrawImage(mUncheckedImage, 0, 0, mChecked ? mCheckedRect : mUncheckedRect);
		else if (mCheckedImage == nullptr)
			DrawPlain(g);
		return;
	}
	// With just one of the two images nothing is drawn; the plain look needs both to be null.
	if (mUncheckedImage != nullptr && mCheckedImage != nullptr)
		g->DrawImage(mChecked ? mCheckedImage : mUncheckedImage, 0, 0);
	else if (mUncheckedImage == nullptr && mCheckedImage == nullptr)
		DrawPlain(g);
}

void Checkbox::DrawPlain(Graphics* g)
{
	g->SetColor(mOutlineColor);
	g->FillRect(0, 0, mWidth, mHeight);
	g->SetColor(mFaceColor);
	// Inset by one pixel on each side, so what stays visible of the first fill is the outline.
	g->FillRect(1, 1, mWidth - 2, mHeight - 2);
	if (!mChecked)
		return;
	g->SetColor(mCheckColor);
	g->DrawLine(1, 1, mWidth - 2, mHeight - 2);
	g->DrawLine(mWidth - 1, 1, 1, mHeight - 2);
}

} // namespace Vorla
