// The terms the player accepts before the avatar creator first opens for a profile (dialog 51):
// a scrollable text with a slider and the mouse wheel, an agree box and the back and accept
// buttons. Accepting with the box ticked records the acceptance in the profile and opens the
// creator; accepting without it makes an arrow pulse towards the box.
#pragma once
#include "framework/CheckboxListener.h"
#include "framework/SliderListener.h"
#include "game/widget/VoveDialog.h"

#include <cstdint>
#include <string>

namespace Vorla
{
class Checkbox;
class Slider;
} // namespace Vorla

class NewVoveButton;

enum GhoulmaskTOSControlId : int32_t
{
	GHOULMASK_TOS_AGREE_BOX = 500,
	GHOULMASK_TOS_ACCEPT = 501,
	GHOULMASK_TOS_BACK = 502,
	GHOULMASK_TOS_SLIDER = 503,
};

class GhoulmaskTOS : public VoveDialog, public Vorla::SliderListener, public Vorla::CheckboxListener
{
public:
	// The lines of the text shown at once.
	static constexpr int VISIBLE_TEXT_HEIGHT = 160;
	static constexpr int TEXT_WIDTH = 435;

	// Height of the wrapped terms in pixels; 0 until the first draw measures it.
	int32_t textHeight = 0;
	// The arrow towards the agree box pulses while set.
	bool hintOn = false;
	int32_t arrowAlpha = 0;
	int32_t arrowStep = 3;
	// Fetched at the first draw.
	std::string termsText;
	// Owned; children while the dialog is in a manager.
	Vorla::Slider* slider = nullptr;
	NewVoveButton* backButton = nullptr;
	NewVoveButton* acceptButton = nullptr;
	Vorla::Checkbox* agreeBox = nullptr;

	explicit GhoulmaskTOS(VoveApp* theApp);
	~GhoulmaskTOS() override;
	GhoulmaskTOS(const GhoulmaskTOS&) = delete;
	GhoulmaskTOS& operator=(const GhoulmaskTOS&) = delete;

	void AddedToManager(Vorla::WidgetManager* theWidgetManager) override;
	void RemovedFromManager(Vorla::WidgetManager* theWidgetManager) override;
	void Resize(int theX, int theY, int theWidth, int theHeight) override;
	using VoveDialog::Resize;
	void Draw(Vorla::Graphics* g) override;
	void Update() override;
	void MouseWheel(int theDelta) override;
	void KeyDown(Vorla::KeyCode theKey) override;
	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;
	void SliderVal(int theId, double theVal) override;
	void CheckboxChecked(int theId, bool isChecked) override;
	using VoveDialog::CheckboxChecked;

	// The text's scroll offset in pixels for the slider's value.
	int ScrollOffset();
};
