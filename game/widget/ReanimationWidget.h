// The small widget through which a dialog plays one reanimation: it takes the reanimation from
// the effect system's pool, advances and draws it itself, and gives it back to the pool at once
// when it is disposed of. Clicks pass through it.
#pragma once
#include "effects/ReanimationTypeList.h"
#include "framework/Widget.h"

class Reanimation;
class VoveApp;
class VoveDialog;

class ReanimationWidget : public Vorla::Widget
{
public:
	VoveApp* app;
	// Taken from the effect system's pool; null when there is none.
	Reanimation* reanim = nullptr;
	// Set by the dialog that owns this widget.
	VoveDialog* dialog = nullptr;
	// Where AddReanimation put the reanimation.
	float posX = 0.0f;
	float posY = 0.0f;

	ReanimationWidget();
	~ReanimationWidget() override;
	ReanimationWidget(const ReanimationWidget&) = delete;
	ReanimationWidget& operator=(const ReanimationWidget&) = delete;

	void Update() override;
	void Draw(Vorla::Graphics* g) override;

	// Frees the reanimation at once (back to the pool) and forgets it; nothing when there is none.
	void Dispose();
	// Plays a looping reanimation of theType at (theX, theY), its "anim_idle" layer when it has
	// one; the widget becomes 10 x 10 at that point.
	void AddReanimation(float theX, float theY, ReanimationType theType);
};
