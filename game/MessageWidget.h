// The board's one line-of-text announcer: tutorial steps, hints, warnings, stage texts and the
// slot machine's results. A plain object owned by the board (not a widget of the tree): it holds
// one message, its look and a countdown, and for the animated look one reanimation per letter;
// one further message waits while animated letters leave.
#pragma once
#include "effects/ReanimationTypeList.h"

#include <cstdint>
#include <string_view>

class VoveApp;

namespace Vorla
{
class Graphics;
class _Font;
class Color;
} // namespace Vorla

// The look of a message; each has its display time in ticks.
enum MessageStyle : int32_t
{
	MESSAGE_STYLE_OFF = 0,
	MESSAGE_STYLE_ONSLAUGHT = 1,
	MESSAGE_STYLE_TUTORIAL_LEVEL1 = 2,
	MESSAGE_STYLE_TUTORIAL_LEVEL2 = 3,
	MESSAGE_STYLE_TUTORIAL_LATER = 4,
	MESSAGE_STYLE_TUTORIAL_LATER_STAY = 5,
	MESSAGE_STYLE_HINT_LONG = 6,
	MESSAGE_STYLE_HINT_FAST = 7,
	MESSAGE_STYLE_HINT_STAY = 8,
	MESSAGE_STYLE_HINT_TALL_FAST = 9,
	MESSAGE_STYLE_HINT_TALL_UNLOCK = 10,
	MESSAGE_STYLE_HINT_TALL_LONG = 11,
	MESSAGE_STYLE_BIG_MIDDLE = 12,
	MESSAGE_STYLE_BIG_MIDDLE_FAST = 13,
	MESSAGE_STYLE_STAGE_TEXT = 14,
	MESSAGE_STYLE_HUGE_WAVE = 15,
	MESSAGE_STYLE_SLOT_MACHINE = 16,
	MESSAGE_STYLE_ZEN_GARDEN_LONG = 17,
	MESSAGE_STYLE_HINT_TALL_SHORT = 18,
	NUM_MESSAGE_STYLES = 19,
};

// A display time that lasts until the message is cleared.
constexpr int32_t MESSAGE_DISPLAY_UNTIL_CLEARED = 10000;
constexpr int MESSAGE_LABEL_SIZE = 128;
constexpr int MESSAGE_MAX_LINES = 5;

class MessageWidget
{
public:
	VoveApp* app = nullptr;
	// UTF-8, zero-terminated, at most 127 bytes and 5 lines.
	char label[MESSAGE_LABEL_SIZE] = {};
	// The display time the message started with.
	int32_t duration = 0;
	// Ticks left; 0 nothing shown; MESSAGE_DISPLAY_UNTIL_CLEARED until cleared.
	int32_t displayTime = 0;
	MessageStyle style = MESSAGE_STYLE_OFF;
	// The reanimation of each letter of the animated look, and where in label the letter starts.
	uint32_t textReanimID[MESSAGE_LABEL_SIZE] = {};
	int32_t textReanimCharIndex[MESSAGE_LABEL_SIZE] = {};
	int32_t reanimCount = 0;
	// The letters' reanimation type; ReanimationType::None when the message is not animated.
	ReanimationType reanimType = ReanimationType::None;
	// The display time at which animated letters start to leave.
	int32_t slideOffTime = 100;
	// The message waiting for the current letters to leave, and its look (0 none waiting).
	char queuedLabel[MESSAGE_LABEL_SIZE] = {};
	MessageStyle queuedStyle = MESSAGE_STYLE_OFF;

	explicit MessageWidget(VoveApp* theApp);

	// Shows theText (a string-table key or plain text), cut to what label holds, in theStyle.
	void SetLabel(std::string_view theText, MessageStyle theStyle);
	void Update();
	void Draw(Vorla::Graphics* g);
	void ClearLabel();
	void ClearReanim();
	Vorla::_Font* GetFont();
	void LayoutReanimText();
	void DrawReanimatedText(Vorla::Graphics* g, Vorla::_Font* theFont, const Vorla::Color& theColor, float theY);

	// The display time a message of theStyle starts with; -1 for MESSAGE_STYLE_OFF, which
	// keeps the current one.
	static int32_t GetDuration(MessageStyle theStyle);
	// The length in bytes of the longest start of theText that is whole UTF-8, at most 127
	// bytes and at most 5 lines.
	static size_t CutLength(std::string_view theText);
};
