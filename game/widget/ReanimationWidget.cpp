// The reanimation widget of the game's dialogs: one looping reanimation taken from the effect
// system's pool, advanced and drawn by the widget itself (the effect system's own pass skips
// it), and handed back to the pool the moment the widget is disposed of.
#include "game/widget/ReanimationWidget.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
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

void ReanimationWidget::Dispose()
{
	if (reanim == nullptr)
		return;
	// NOTE: freed now rather than marked dead: the delete queue would leave it in the pool until
	// the next update, and nothing else holds it.
	if (app != nullptr && app->effectSystem != nullptr && app->effectSystem->reanimationHolder != nullptr)
		app->effectSystem->reanimationHolder->reanimations.DataArrayFree(reanim);
	reanim = nullptr;
}

void ReanimationWidget::AddReanimation(float theX, float theY, ReanimationType theType)
{
	// A second picture replaces the first, which would otherwise stay in the pool for good.
	Dispose();
	posX = theX;
	posY = theY;
	reanim = app->AddReanimation(theX, theY, 0, theType);
	if (reanim != nullptr)
	{
		reanim->loopType = ReanimLoopType::Loop;
		reanim->isAttachment = true;
		if (reanim->TrackExists("anim_idle"))
			reanim->SetFramesForLayer("anim_idle");
	}
	Resize(int(theX), int(theY), 10, 10);
}

void ReanimationWidget::Update()
{
	Vorla::Widget::Update();
	if (reanim == nullptr)
		return;
	reanim->Update();
	MarkDirty();
}

void ReanimationWidget::Draw(Vorla::Graphics* g)
{
	if (reanim != nullptr)
		reanim->Draw(g);
}
