// A button drawn as centred, underlined text in one of two colours, with the hand cursor while
// the pointer is over it.
#pragma once
#include "framework/ButtonWidget.h"
#include "framework/Color.h"

#include <cstdint>

namespace Vorla
{

class HyperlinkWidget : public ButtonWidget
{
public:
	Color mTextColor { 255, 255, 255, 255 };
	Color mOverColor { 255, 255, 255, 255 };
	// Rows of underline; 0 draws none.
	int32_t mUnderlineSize = 1;
	// Distance of the first underline row below the baseline.
	int32_t mUnderlineOffset = 3;

	HyperlinkWidget(int theId, ButtonListener* theButtonListener);

	void Draw(Graphics* g) override;
	void MouseEnter() override;
	void MouseLeave() override;
};

} // namespace Vorla
