// The extra options, reached from the options dialog: the debug mode, automatic collection of
// sun and coins, the health bars, the difficulty choice and a money gift. It remembers where the
// options were opened so that its back button reopens the right form of them.
#pragma once
#include "framework/CheckboxListener.h"
#include "framework/Dialog.h"
#include "framework/SliderListener.h"

namespace Vorla
{
class Checkbox;
} // namespace Vorla

class NewVoveButton;
class VoveApp;
class VoveStoneButton;

class ExtraOptionsDialog : public Vorla::Dialog, public Vorla::SliderListener, public Vorla::CheckboxListener
{
public:
	enum
	{
		ExtraOptionsDialog_Debug = 0,
		ExtraOptionsDialog_AutoCollect = 1,
		ExtraOptionsDialog_Healthbar = 2,
		ExtraOptionsDialog_Back = 3,
		ExtraOptionsDialog_Difficulty = 4,
		ExtraOptionsDialog_Money = 5,
	};

	VoveApp* app;
	Vorla::Checkbox* debugModeBox;
	Vorla::Checkbox* autoCollectBox;
	Vorla::Checkbox* healthbarBox;
	NewVoveButton* backButton;
	VoveStoneButton* difficultyButton;
	VoveStoneButton* moneyButton;
	bool fromMainMenu;

	ExtraOptionsDialog(VoveApp* theApp, bool theFromMainMenu);
	~ExtraOptionsDialog() override;
	ExtraOptionsDialog(const ExtraOptionsDialog&) = delete;
	ExtraOptionsDialog& operator=(const ExtraOptionsDialog&) = delete;

	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void Draw(Vorla::Graphics* g) override;
	void Resize(int theX, int theY, int theWidth, int theHeight) override;
	void KeyDown(Vorla::KeyCode theKey) override;
	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;
	void SliderVal(int theId, double theVal) override;
	void CheckboxChecked(int theId, bool checked) override;
	using Vorla::Dialog::Resize;
};
