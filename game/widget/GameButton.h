// The game's three kinds of button: GameButton, a plain object its screen owns, updates, draws
// and hit-tests itself; VoveStoneButton, a dialog button drawn as a stretchable stone plate; and
// NewVoveButton, a dialog button drawn from state images with an optional four-cornered hit area.
// DrawStoneButton is the stone plate both the stone buttons and GameButton draw. The label
// colours several screens share are here too.
#pragma once
#include "framework/Color.h"
#include "framework/DialogButton.h"
#include "framework/TRect.h"
#include "framework/VorlaMatrix.h"

#include <cstdint>
#include <string>

// The label ink of the small parchment buttons of the seed chooser, the almanac, the award screen
// and the challenge screen, and of the challenge screen's mode names.
constexpr Vorla::Color kSmallButtonLabel(42, 42, 90, 255);
// The yellow label and lavender hover label of the store's and the challenge screen's page
// buttons and of the seed chooser's random button; the challenge counter is written yellow too.
constexpr Vorla::Color kPageButtonLabel(255, 240, 0, 255);
constexpr Vorla::Color kPageButtonHoverLabel(200, 200, 255, 255);
// The gold of the award screen's and the credits' button labels and of the award screen's and
// the almanac's plant page titles.
constexpr Vorla::Color kGoldLabel(213, 159, 43, 255);
// The light grey of the challenge, award and almanac index screen titles.
constexpr Vorla::Color kScreenTitleGrey(220, 220, 220, 255);

namespace Vorla
{
class ButtonListener;
class Graphics;
class Image;
class Widget;
class _Font;
} // namespace Vorla

class VoveApp;

constexpr int NUM_GAME_BUTTON_COLORS = 6;
// Label, label while over or pressed, then four colours the drawing does not use.
extern const Vorla::Color gGameButtonColors[NUM_GAME_BUTTON_COLORS];

class GameButton
{
public:
	VoveApp* app;
	// The button's rectangle is in this widget's coordinates; null: screen coordinates.
	Vorla::Widget* parentWidget = nullptr;
	int32_t x = 0;
	int32_t y = 0;
	int32_t width = 0;
	int32_t height = 0;
	bool isOver = false;
	bool isDown = false;
	bool disabled = false;
	Vorla::Color colors[NUM_GAME_BUTTON_COLORS];
	int32_t id;
	// Stored translated.
	std::string label;
	// 0 centred, 1 right-aligned, any other value left-aligned.
	int32_t labelJustify = 0;
	// The button's own duplicate; null until set or first needed.
	Vorla::_Font* font = nullptr;
	// Not owned. buttonImage is also the sheet the four rectangles are cut from.
	Vorla::Image* buttonImage = nullptr;
	Vorla::Image* overImage = nullptr;
	Vorla::Image* downImage = nullptr;
	Vorla::Image* disabledImage = nullptr;
	// Drawn additively over the button while the mouse is over it.
	Vorla::Image* overOverlayImage = nullptr;
	// A state whose rectangle has a width is drawn from that part of buttonImage.
	Vorla::TRect<int> normalRect;
	Vorla::TRect<int> overRect;
	Vorla::TRect<int> downRect;
	Vorla::TRect<int> disabledRect;
	// The pressed and released looks swap.
	bool inverted = false;
	// Nothing is drawn; never over nor down.
	bool hidden = false;
	double overAlpha = 0.0;
	// Per-update steps of overAlpha; a negative fade-out drops it to 0 at once, 0 keeps it.
	double overAlphaSpeed = 0.0;
	double overAlphaFadeInSpeed = 0.0;
	// Drawn as a stone plate with the label and nothing else.
	bool drawStoneButton = false;
	int32_t textOffsetX = 0;
	int32_t textOffsetY = 0;
	int32_t buttonOffsetX = 0;
	int32_t buttonOffsetY = 0;

	explicit GameButton(int theId);
	~GameButton();
	GameButton(const GameButton&) = delete;
	GameButton& operator=(const GameButton&) = delete;

	void Resize(int theX, int theY, int theWidth, int theHeight);
	void SetLabel(const std::string& theLabel);
	// Keeps the font's duplicate; the caller keeps the font it passes.
	void SetFont(Vorla::_Font* theFont);
	void SetDisabled(bool isDisabled);
	// Shown and answering, or hidden and disabled.
	void SetShown(bool isShown);
	bool IsMouseOver();
	bool IsButtonDown();
	// Once per update: the over and down state from the widget manager, and the over fade.
	void Update();
	void Draw(Vorla::Graphics* g);
	bool HaveButtonImage(Vorla::Image* theImage, const Vorla::TRect<int>& theRect);
	void DrawButtonImage(Vorla::Graphics* g, Vorla::Image* theImage, const Vorla::TRect<int>& theRect, int theX,
		int theY);
};

class VoveStoneButton : public Vorla::DialogButton
{
public:
	VoveStoneButton(Vorla::Image* theComponentImage, int theId, Vorla::ButtonListener* theListener);
	~VoveStoneButton() override;

	void Draw(Vorla::Graphics* g) override;
	void SetLabel(const std::string& theLabel);
};

class NewVoveButton : public Vorla::DialogButton
{
public:
	// Not owned; null: the label font serves while over too.
	Vorla::_Font* overFont = nullptr;
	// Added to the label position while pressed.
	int32_t textDownOffsetX = 0;
	int32_t textDownOffsetY = 0;
	int32_t buttonOffsetX = 0;
	int32_t buttonOffsetY = 0;
	// Hits only inside the quadrilateral of polygonShape (corners clockwise on the screen).
	bool usePolygonShape = false;
	Vorla::VorlaVector2 polygonShape[4];

	NewVoveButton(Vorla::Image* theComponentImage, int theId, Vorla::ButtonListener* theListener);
	~NewVoveButton() override;

	void Draw(Vorla::Graphics* g) override;
	bool IsPointVisible(int x, int y) override;
	void SetLabel(const std::string& theLabel);
};

// The caller owns the buttons and adds them to a widget. The width is left 0 for the caller.
VoveStoneButton* MakeButton(int theId, Vorla::ButtonListener* theListener, const std::string& theText);
// A null font means FONT_ZARUDOZEVI12; the button keeps a duplicate. Sized as theNormal.
NewVoveButton* MakeNewButton(int theId, Vorla::ButtonListener* theListener, const std::string& theText,
	Vorla::_Font* theFont, Vorla::Image* theNormal, Vorla::Image* theOver, Vorla::Image* theDown);
// The stone plate at (x, y): left piece, as many middle pieces as fit in theWidth, right piece,
// and the centred label; pressed shifts the pieces one pixel right and the label one right and
// one down.
void DrawStoneButton(Vorla::Graphics* g, int x, int y, int theWidth, int theHeight, bool isDown, bool isHighLighted,
	const std::string& theLabel);
