// The reanimation widget of the game's dialogs.
// NOTE: least form for now: no reanimation is taken.
#include "game/widget/ReanimationWidget.h"

#include "game/VoveApp.h"

ReanimationWidget::ReanimationWidget() : app(gVoveApp)
{
	mMouseVisible = false;
	mHasAlpha = true;
	mClip = false;
}

ReanimationWidget::~ReanimationWidget()
{
	Dispose();
}

void ReanimationWidget::Update()
{
	Vorla::Widget::Update();
}

void ReanimationWidget::Draw(Vorla::Graphics*)
{
}

void ReanimationWidget::Dispose()
{
	reanim = nullptr;
}

void ReanimationWidget::AddReanimation(float theX, float theY, ReanimationType)
{
	posX = theX;
	posY = theY;
	Resize(int(theX), int(theY), 10, 10);
}
