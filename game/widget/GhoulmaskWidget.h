// The avatar creator: the screen beside the main menu (at x 800) that slides in with it.
// NOTE: least form. Still missing: the pages of parts, the preview head, the records kept in the
// profile and drawing; Open does nothing yet.
#pragma once
#include "framework/Widget.h"

class GameSelector;

class GhoulmaskWidget : public Vorla::Widget
{
public:
	GameSelector* gameSelector = nullptr;

	explicit GhoulmaskWidget(GameSelector* theGameSelector);

	// Opens the creator and slides the main menu away.
	void Open();
};
