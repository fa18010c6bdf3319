// The avatar terms dialog: its four controls, the text measured once and drawn through a
// 160-pixel window that the slider and the wheel move, the arrow hint's pulse, and the accept
// that stores the profile's flag and opens the creator.
#include "game/widget/GhoulmaskTOS.h"

#include "effects/TarvStringFile.h"
#include "framework/Checkbox.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Slider.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameSelector.h"
#include "game/widget/GhoulmaskWidget.h"

#include <algorithm>

namespace
{

// Left and top of the window the terms show through. With TEXT_WIDTH 435 and VISIBLE_TEXT_HEIGHT
// 160 it covers x 50 to 485 and y 130 to 290, which leaves the slider at x 500 clear of the text.
constexpr int kTextX = 50;
constexpr int kTextY = 130;
// Pixels one wheel notch moves the text.
constexpr int kWheelStep = 12;

} // namespace

// The base dialog gets no buttons of its own (DIALOG_MODE_NONE); the four controls made here
// report back through this object's listener methods. Resize comes last because it dereferences
// all four.
GhoulmaskTOS::GhoulmaskTOS(VoveApp* theApp) :
	VoveDialog(theApp, VOVE_DIALOG_GHOULMASK_TOS, true, "[GHOULMASK_TOS_HEADER]", "", "", Vorla::DIALOG_MODE_NONE)
{
	slider = new Vorla::Slider(Vorla::IMAGE_GHOULMASK_TOS_SLIDER, Vorla::IMAGE_GHOULMASK_TOS_SLIDER_THUMB,
		GHOULMASK_TOS_SLIDER, this);
	slider->mHorizontal = false;
	slider->SetValue(0.0);
	backButton = MakeNewButton(GHOULMASK_TOS_BACK, this, "", nullptr, Vorla::IMAGE_GHOULMASK_BACK_BUTTON,
		Vorla::IMAGE_GHOULMASK_BACK_BUTTON_HIGHLIGHT, nullptr);
	acceptButton = MakeNewButton(GHOULMASK_TOS_ACCEPT, this, "", nullptr, Vorla::IMAGE_GHOULMASK_ACCEPT_BUTTON,
		Vorla::IMAGE_GHOULMASK_ACCEPT_BUTTON_HIGHLIGHT, nullptr);
	agreeBox = MakeNewCheckbox(GHOULMASK_TOS_AGREE_BOX, this, false);
	Resize(0, 0, 600, 450);
}

// RemovedFromManager only detaches the controls, so they are freed here.
GhoulmaskTOS::~GhoulmaskTOS()
{
	delete slider;
	delete backButton;
	delete acceptButton;
	delete agreeBox;
}

// The controls stand at fixed places inside the dialog whatever size is passed in, so only the
// base class uses the arguments.
void GhoulmaskTOS::Resize(int theX, int theY, int theWidth, int theHeight)
{
	VoveDialog::Resize(theX, theY, theWidth, theHeight);
	slider->Resize(500, 140, 29, 135);
	Vorla::Image* aBack = Vorla::IMAGE_GHOULMASK_BACK_BUTTON;
	const int aBackWidth = aBack != nullptr ? aBack->mWidth : 98;
	const int aBackHeight = aBack != nullptr ? aBack->mHeight : 26;
	backButton->Resize(40, 344, aBackWidth, aBackHeight);
	Vorla::Image* anAccept = Vorla::IMAGE_GHOULMASK_ACCEPT_BUTTON;
	// Without its own image the accept button takes the back button's size, which may itself be
	// the 98 by 26 fallback.
	acceptButton->Resize(450, 344, anAccept != nullptr ? anAccept->mWidth : aBackWidth,
		anAccept != nullptr ? anAccept->mHeight : aBackHeight);
	agreeBox->Resize(400, 340, 45, 45);
}

void GhoulmaskTOS::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::AddedToManager(theWidgetManager);
	AddWidget(slider);
	AddWidget(backButton);
	AddWidget(acceptButton);
	AddWidget(agreeBox);
}

void GhoulmaskTOS::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	VoveDialog::RemovedFromManager(theWidgetManager);
	RemoveWidget(slider);
	RemoveWidget(backButton);
	RemoveWidget(acceptButton);
	RemoveWidget(agreeBox);
}

// Turns the slider's 0 to 1 into pixels of hidden text: a height of 400 leaves 240 hidden, so a
// value of 0.5 gives 120. Text that fits the window, or is not yet measured, gives 0.
int GhoulmaskTOS::ScrollOffset()
{
	return int(double(std::max(textHeight - VISIBLE_TEXT_HEIGHT, 0)) * slider->mValue);
}

void GhoulmaskTOS::Draw(Vorla::Graphics* g)
{
	VoveDialog::Draw(g);
	if (termsText.empty())
		termsText = TarvStringTranslate("[GHOULMASK_TOS]");
	// Measuring needs a Graphics, so it happens here rather than in the constructor. It must come
	// before ScrollOffset, which reads textHeight.
	if (textHeight <= 0)
		textHeight = TarvDrawStringWrappedHelper(g, termsText, Vorla::TRect<int>(0, 0, TEXT_WIDTH, 0),
			Vorla::FONT_PICO129, Vorla::Color::White, DrawStringJustification::Left, false);
	const int anOffset = ScrollOffset();
	// The text is moved up by the offset and clipped to the window. The state is popped before the
	// arrow is drawn, because the arrow starts at y 290, the window's bottom edge, and would be
	// cut off.
	g->PushState();
	g->ClipRect(kTextX, kTextY, TEXT_WIDTH, VISIBLE_TEXT_HEIGHT);
	TarvDrawStringWrapped(g, termsText, Vorla::TRect<int>(kTextX, kTextY - anOffset, TEXT_WIDTH, textHeight),
		Vorla::FONT_PICO129, Vorla::Color::White, DrawStringJustification::Left);
	g->PopState();
	if (hintOn && Vorla::IMAGE_GHOULMASK_TOS_ARROW != nullptr)
	{
		g->SetColorizeImages(true);
		g->SetColor(Vorla::Color(255, 255, 255, arrowAlpha));
		g->DrawImage(Vorla::IMAGE_GHOULMASK_TOS_ARROW, 420, 290);
		g->SetColorizeImages(false);
		g->SetColor(Vorla::Color::White);
	}
}

void GhoulmaskTOS::Update()
{
	VoveDialog::Update();
	if (hintOn)
	{
		// The alpha runs 0, 3, 6 up to 255 and back down, turning at either end; a full pulse
		// takes 170 updates.
		const int v = arrowAlpha + arrowStep;
		if (v >= 255)
		{
			arrowAlpha = 255;
			arrowStep = -3;
		}
		else if (v <= 0)
		{
			arrowAlpha = 0;
			arrowStep = 3;
		}
		else
			arrowAlpha = v;
	}
	MarkDirty();
}

// Works in pixels and converts back to a slider value. With 240 pixels hidden and the slider at
// 0.5, a delta of 1 goes from 120 to 108, a value of 0.45. Text that fits returns early, which
// also keeps aRange from being zero in the division.
void GhoulmaskTOS::MouseWheel(int theDelta)
{
	if (textHeight <= VISIBLE_TEXT_HEIGHT)
		return;
	const int aRange = textHeight - VISIBLE_TEXT_HEIGHT;
	const int aCurrent = int(slider->mValue * double(aRange));
	const double aValue = double(aCurrent - kWheelStep * theDelta) / double(aRange);
	slider->SetValue(std::clamp(aValue, 0.0, 1.0));
}

// The value isn't stored: Draw reads it from the slider through ScrollOffset.
void GhoulmaskTOS::SliderVal(int, double)
{
	MarkDirty();
}

void GhoulmaskTOS::CheckboxChecked(int theId, bool isChecked)
{
	// Only ticking the box ends the hint. Clearing it again doesn't bring the arrow back until the
	// next refused accept.
	if (theId != GHOULMASK_TOS_AGREE_BOX || !isChecked)
		return;
	hintOn = false;
	arrowAlpha = 0;
}

void GhoulmaskTOS::ButtonPress(int theId)
{
	if (theId == GHOULMASK_TOS_ACCEPT || theId == GHOULMASK_TOS_BACK)
		app->PlaySample(Vorla::SOUND_BUTTONCLICK);
}

void GhoulmaskTOS::ButtonDepress(int theId)
{
	if (theId == GHOULMASK_TOS_BACK)
	{
		app->KillDialog(VOVE_DIALOG_GHOULMASK_TOS);
		return;
	}
	if (theId != GHOULMASK_TOS_ACCEPT)
		return;
	// Accepting without the tick leaves the dialog open and starts the pulse from transparent,
	// also when it is already running.
	if (!agreeBox->mChecked)
	{
		hintOn = true;
		arrowAlpha = 0;
		arrowStep = 3;
		return;
	}
	VoveApp* anApp = app;
	if (PlayerInfo* aPlayer = anApp->playerInfo)
	{
		aPlayer->acceptedGhoulmaskTerms = true;
		// NOTE: a failed write keeps the flag in memory; it goes out with the next save.
		aPlayer->SaveDetails();
	}
	// NOTE: the dialog lives to the end of the frame, but only the application is read after.
	anApp->KillDialog(VOVE_DIALOG_GHOULMASK_TOS);
	if (anApp->gameSelector != nullptr && anApp->gameSelector->ghoulmaskWidget != nullptr)
		anApp->gameSelector->ghoulmaskWidget->Open();
}

void GhoulmaskTOS::KeyDown(Vorla::KeyCode theKey)
{
	// Takes the same path as the back button, but without the click sound, which belongs to
	// ButtonPress.
	if (theKey == Vorla::KEYCODE_ESCAPE)
		ButtonDepress(GHOULMASK_TOS_BACK);
}
