// The avatar creator's least form: placed beside the main menu, drawing nothing.
#include "game/widget/GhoulmaskWidget.h"

GhoulmaskWidget::GhoulmaskWidget(GameSelector* theGameSelector) : gameSelector(theGameSelector)
{
	Resize(800, 0, 800, 600);
	mMouseVisible = false;
}

void GhoulmaskWidget::Open()
{
}
