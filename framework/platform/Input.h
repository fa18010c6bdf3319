// The translation of SDL input into the framework's terms: key symbols to key codes, key presses
// to typed characters, mouse buttons to the widget manager's button codes, and the mapping of the
// edited text's rectangle into window pixels. The event loop itself is a member of the
// application object (platform/Input.cpp).
#pragma once
#include "framework/KeyCodes.h"
#include "framework/TRect.h"

#include <cstdint>
#include <functional>
#include <string>

union SDL_Event;

namespace Vorla
{

// The key code of an SDL key symbol, or 0 for keys the framework does not know (punctuation
// keys among them).
KeyCode SDLKeyToKeyCode(int32_t theSym);

// The character a key press types by itself, without the platform's text input: true with the
// character in theChar, else false with theChar 0. Reads the event's symbol and modifiers and
// whether platform text input is active.
bool SDLSynthesizeAsciiCharFromKeyDown(const SDL_Event& theEvent, char& theChar);

// The widget manager's code of an SDL mouse button (1 left, 3 right, others): 1 and 2 left
// (single, double press), -1 and -2 right, 3 any other button; a release is 1, -1 or 3.
int SDLMouseButtonCode(uint8_t theButton, uint8_t theClicks, bool isPress);

// Maps theRect from the logical rectangle into the presentation rectangle (window pixels) in
// signed 32-bit arithmetic, multiplication first. False when the logical rectangle is empty.
bool MapTextInputRect(const TRect<int>& theRect, const TRect<int>& theLogical, const TRect<int>& thePresentation,
	TRect<int>* theOut);

// Watches what the event translation hands to the widget manager: each call is reported as a
// line such as "MouseDown 400 300 2" or "KeyChar 64" just before it is made. Tests install one
// to see the input without a widget tree; an empty function removes it.
void SetInputTrace(std::function<void(const std::string&)> theTrace);

} // namespace Vorla
