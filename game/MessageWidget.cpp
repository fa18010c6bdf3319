// The board's advice text: its looks and display times, and showing a message cut to what
// the label holds.
// NOTE: least form; see the header for what is still missing.
#include "game/MessageWidget.h"

#include "effects/TarvStringFile.h"
#include "framework/Font.h"
#include "game/Resources.h"

#include <cstring>
#include <string>

namespace
{

// Display time per look; -1 keeps the current one.
constexpr int32_t kDurations[NUM_MESSAGE_STYLES] = {
	-1, 500, MESSAGE_DISPLAY_UNTIL_CLEARED, 500, 500, MESSAGE_DISPLAY_UNTIL_CLEARED, 1500, 500,
	MESSAGE_DISPLAY_UNTIL_CLEARED, 500, 500, 1500, 1500, 500, 250, 750, 750, 1500, 250,
};

} // namespace

MessageWidget::MessageWidget(VoveApp* theApp) : app(theApp)
{
}

int32_t MessageWidget::GetDuration(MessageStyle theStyle)
{
	if (theStyle < 0 || theStyle >= NUM_MESSAGE_STYLES)
		return -1;
	return kDurations[theStyle];
}

size_t MessageWidget::CutLength(std::string_view theText)
{
	size_t aPos = 0;
	int aLineBreaks = 0;
	while (aPos < theText.size())
	{
		char32_t aChar = 0;
		const int aLength = Vorla::DecodeUTF8Char(theText, aPos, &aChar);
		if (aLength == 0 || aPos + static_cast<size_t>(aLength) > MESSAGE_LABEL_SIZE - 1)
			break;
		if (aChar == U'\n' && ++aLineBreaks == MESSAGE_MAX_LINES)
			break;
		aPos += static_cast<size_t>(aLength);
	}
	return aPos;
}

void MessageWidget::SetLabel(std::string_view theText, MessageStyle theStyle)
{
	const std::string aText = TarvStringTranslate(theText);
	const size_t aLength = CutLength(aText);
	// NOTE: while animated letters are on screen the new message should wait in the queue;
	// without letter reanimations yet, every message replaces the current one at once.
	std::memcpy(label, aText.data(), aLength);
	label[aLength] = '\0';
	style = theStyle;
	reanimType = ReanimationType::None;
	const int32_t aDuration = GetDuration(theStyle);
	if (aDuration >= 0)
		displayTime = aDuration;
	duration = displayTime;
}

void MessageWidget::Update()
{
}

void MessageWidget::Draw(Vorla::Graphics*)
{
}

void MessageWidget::ClearLabel()
{
}

void MessageWidget::ClearReanim()
{
}

Vorla::_Font* MessageWidget::GetFont()
{
	return style == MESSAGE_STYLE_SLOT_MACHINE ? Vorla::FONT_HOUSEOFTERROR16 : Vorla::FONT_HOUSEOFTERROR28;
}

void MessageWidget::LayoutReanimText()
{
}

void MessageWidget::DrawReanimatedText(Vorla::Graphics*, Vorla::_Font*, const Vorla::Color&, float)
{
}
