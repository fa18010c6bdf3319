// The cursor object and the planting preview: their defaults.
// NOTE: least form; Update and Draw do nothing until the cursor's behaviour lands.
#include "game/CursorObject.h"

#include "game/VoveApp.h"

CursorObject::CursorObject()
{
	width = 80;
	height = 80;
}

void CursorObject::Update()
{
}

void CursorObject::Draw(Vorla::Graphics*)
{
}

void CursorObject::Die()
{
	if (app != nullptr && app->effectSystem != nullptr && reanimCursor != 0)
		app->RemoveReanimation(reanimCursor);
	reanimCursor = 0;
}

CursorPreview::CursorPreview()
{
	width = 80;
	height = 80;
	visible = false;
}

void CursorPreview::Update()
{
}

void CursorPreview::Draw(Vorla::Graphics*)
{
}
