// The options dialog: music and sound volume sliders, the full-screen and 3D boxes, and buttons
// for the almanac, the main menu (or the credits), restarting the level, the extra options and
// going back. A plain framework dialog drawn from one background image; its controls are its
// children and are deleted with it.
#pragma once
#include "framework/CheckboxListener.h"
#include "framework/Dialog.h"
#include "framework/SliderListener.h"

#include <string>

namespace Vorla
{
class Checkbox;
class Slider;
} // namespace Vorla

class NewVoveButton;
class VoveApp;
class VoveStoneButton;
enum class DrawStringJustification : int;

namespace Vorla
{
class ButtonListener;
class Graphics;
} // namespace Vorla

// The green back button shared by the options and the extra options, with its fonts, white
// label and label offsets. The caller owns it.
NewVoveButton* MakeOptionsBackButton(int theId, Vorla::ButtonListener* theListener, const std::string& theLabel);
// One label of the option dialogs in their font and colour, scaled by theScale about (x, y) when
// it is not 1; the scale is reset afterwards.
void DrawOptionsLabel(Vorla::Graphics* g, const std::string& theText, int x, int y, double theScale,
	DrawStringJustification theJustification);

class NewOptionsDialog : public Vorla::Dialog, public Vorla::SliderListener, public Vorla::CheckboxListener
{
public:
	// Ids of the controls, reported to the dialog's own listeners.
	enum
	{
		NewOptionsDialog_Almanac = 0,
		NewOptionsDialog_MainMenu = 1,
		NewOptionsDialog_Restart = 2,
		NewOptionsDialog_MusicVolume = 4,
		NewOptionsDialog_SoundVolume = 5,
		NewOptionsDialog_Fullscreen = 6,
		NewOptionsDialog_HardwareAcceleration = 7,
		NewOptionsDialog_ExtraOptions = 8,
		NewOptionsDialog_BackToGame = 1000,
	};

	VoveApp* app;
	Vorla::Slider* musicVolumeSlider;
	Vorla::Slider* sfxVolumeSlider;
	Vorla::Checkbox* fullscreenCheckbox;
	Vorla::Checkbox* hardwareAccelerationCheckbox;
	VoveStoneButton* almanacButton;
	VoveStoneButton* backToMainButton;
	VoveStoneButton* restartButton;
	VoveStoneButton* extraOptionsButton;
	NewVoveButton* backToGameButton;
	bool fromMainMenu;

	NewOptionsDialog(VoveApp* theApp, bool theFromMainMenu);
	~NewOptionsDialog() override;
	NewOptionsDialog(const NewOptionsDialog&) = delete;
	NewOptionsDialog& operator=(const NewOptionsDialog&) = delete;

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

private:
	void ApplyVisibility();
	// Button 1: the credits note from the main menu; in play the leave question or straight back.
	void MainMenuPressed();
	// Button 2: asks whether to restart and, on yes, starts the level anew.
	void RestartPressed();
};
