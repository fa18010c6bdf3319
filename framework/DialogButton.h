// The dialog's button: a push button drawn as a stretchable box from one component image
// (whole, or state rects cut from it), shifted while held down. Without a component image it
// draws as a plain push button.
#pragma once
#include "framework/ButtonWidget.h"

#include <cstdint>

namespace Vorla
{

extern const int gDialogButtonColors[NUM_BUTTON_COLORS][3];

class DialogButton : public ButtonWidget
{
public:
	// Not owned; null draws the plain push button.
	Image* mComponentImage;
	// Shift of image and label while the button is down.
	int32_t mTranslateX = 1;
	int32_t mTranslateY = 1;
	// Shift of the label.
	int32_t mTextOffsetX = 0;
	int32_t mTextOffsetY = 0;

	DialogButton(Image* theComponentImage, int theId, ButtonListener* theListener);

	void Draw(Graphics* g) override;

private:
	// The component image cut by the state rects, with the hover cross-fade.
	void DrawRectMode(Graphics* g, const TRect<int>& theDest);
};

} // namespace Vorla
