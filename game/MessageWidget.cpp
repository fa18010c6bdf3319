// The board's advice text: its looks and display times, a message cut to what the label holds,
// the queue behind animated letters, the letters' reanimations and their leaving one after
// another, and the drawing of each look (bands, stage text, slot-machine text, letters).
#include "game/MessageWidget.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvStringFile.h"
#include "framework/Color.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Resources.h"
#include "game/VoveApp.h"

#include <cmath>
#include <cstring>
#include <string>

namespace
{

// Display time per look; -1 keeps the current one.
constexpr int32_t kDurations[NUM_MESSAGE_STYLES] = {
	-1, 500, MESSAGE_DISPLAY_UNTIL_CLEARED, 500, 500, MESSAGE_DISPLAY_UNTIL_CLEARED, 1500, 500,
	MESSAGE_DISPLAY_UNTIL_CLEARED, 500, 500, 1500, 1500, 500, 250, 750, 750, 1500, 250,
};

// The black band of a look: its top and height; height 0 for the looks without a band.
struct MessageBand
{
	int y;
	int height;
};

// Indexed by style, so the rows must follow the order of the enum, as in kDurations. A style added
// without a row would get zeros, which Draw reads as no band.
constexpr MessageBand kBands[NUM_MESSAGE_STYLES] = {
	{ 400, 110 }, { 400, 110 }, { 400, 110 }, { 476, 100 }, { 476, 100 }, { 476, 100 }, { 527, 55 },
	{ 527, 55 }, { 527, 55 }, { 476, 100 }, { 476, 100 }, { 476, 100 }, { 300, 110 }, { 300, 110 },
	{ 0, 0 }, { 0, 0 }, { 0, 0 }, { 514, 55 }, { 476, 100 },
};

constexpr int kLetterRate = 60;
constexpr float kHugeWaveY = 330.0f;
// The track of the letter animation whose position and alpha DrawReanimatedText applies to the
// text.
constexpr int kLetterTrack = 2;
const Vorla::Color kBandTextColor(253, 245, 173);
const Vorla::Color kHugeWaveColor(255, 0, 0, 255);
const Vorla::Color kSlotMachineColor(250, 250, 0, 255);
const Vorla::Color kFlagsColor(224, 187, 62);

// The pulsing alpha from theLow of the board's clock.
int PulseAlpha(Board* theBoard, int theLow)
{
	// The pulse repeats after 75 ticks: a clock of 160 stands at 10 in its cycle. Without a board
	// the phase stays at 0 and the alpha does not move.
	const int aCounter = theBoard != nullptr ? theBoard->mainCounter : 0;
	return TarvAnimateCurve(75, 0, aCounter % 75, theLow, 255, TarvCurves::BounceSlowMiddle);
}

// Works on a copy, so the shared colour constants keep their own alpha.
Vorla::Color WithAlpha(Vorla::Color theColor, int theAlpha)
{
	theColor.mAlpha = theAlpha;
	return theColor;
}

} // namespace

MessageWidget::MessageWidget(VoveApp* theApp) : app(theApp)
{
}

// Gives -1 for a value outside the styles too, which SetLabel treats like the table's -1 and
// leaves displayTime alone.
int32_t MessageWidget::GetDuration(MessageStyle theStyle)
{
	if (theStyle < 0 || theStyle >= NUM_MESSAGE_STYLES)
		return -1;
	return kDurations[theStyle];
}

// Counts the bytes that fit the label with its terminator. Whole characters are taken, so a
// three-byte character with two bytes of room left is dropped entirely; a byte sequence that
// cannot be decoded also ends the text.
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
		// The break that would open one line too many ends the text and is itself left out.
		if (aChar == U'\n' && ++aLineBreaks == MESSAGE_MAX_LINES)
			break;
		aPos += static_cast<size_t>(aLength);
	}
	return aPos;
}

// The letters are animated; null when they are not or when the application has no effects.
static Reanimation* LetterReanim(VoveApp* theApp, uint32_t theId)
{
	return theApp != nullptr ? theApp->ReanimationTryToGet(theId) : nullptr;
}

// Shows the text now, or queues it while animated letters are still up. Translation comes first
// because the length limit applies to the translated text.
void MessageWidget::SetLabel(std::string_view theText, MessageStyle theStyle)
{
	const std::string aText = TarvStringTranslate(theText);
	const size_t aLength = CutLength(aText);
	if (reanimType != ReanimationType::None && displayTime > 0)
	{
		// There is one queue place, so a later message replaces one that is still waiting.
		std::memcpy(queuedLabel, aText.data(), aLength);
		queuedLabel[aLength] = '\0';
		queuedStyle = theStyle;
		// Hurries the current letters along: a label of 10 bytes has slideOffTime 110, so at most
		// 211 ticks remain and the leaving starts within 101.
		if (displayTime > slideOffTime + 101)
			displayTime = slideOffTime + 101;
		return;
	}
	// The old letters must end before the layout below stores new ids over theirs.
	ClearReanim();
	std::memcpy(label, aText.data(), aLength);
	label[aLength] = '\0';
	style = theStyle;
	reanimType = ReanimationType::None;
	const int32_t aDuration = GetDuration(theStyle);
	// A negative duration keeps the time already running.
	if (aDuration >= 0)
		displayTime = aDuration;
	if (theStyle == MESSAGE_STYLE_HUGE_WAVE)
	{
		// The style has to be set by now, because the layout measures the letters with the font
		// GetFont picks from it.
		reanimType = ReanimationType::TextFadeOn;
		LayoutReanimText();
	}
	// Keeps the starting time while displayTime counts down; their difference is the message's
	// age, which DrawReanimatedText uses.
	duration = displayTime;
}

// Letter i's rate this tick; at the moment the letters start to leave each plays its leaving.
static void UpdateLetter(MessageWidget* theWidget, Reanimation* theReanim, int theIndex)
{
	const int aTime = theWidget->displayTime;
	const int aSlideOff = theWidget->slideOffTime;
	if (aTime > aSlideOff)
		theReanim->animRate = static_cast<float>(kLetterRate);
	else
	{
		// displayTime falls by one per tick, so this equality holds for a single tick and the
		// leaving is started once per letter.
		if (aTime == aSlideOff)
			theReanim->PlayReanim("anim_leave", ReanimLoopType::OnceAndHold, 0, 0.0f);
		const int d = 100 * (aSlideOff - aTime);
		theReanim->animRate = TarvAnimateCurveFloat(0, 50, d - theIndex, 0.0f, 40.0f, TarvCurves::Linear);
	}
	theReanim->Update();
}

// Nothing moves while the board is paused: neither the countdown nor the letters.
void MessageWidget::Update()
{
	if (app == nullptr || app->board == nullptr || app->board->paused)
		return;
	// Messages shown until cleared hold the limit value or more and are not counted down.
	if (displayTime > 0 && displayTime < MESSAGE_DISPLAY_UNTIL_CLEARED)
	{
		displayTime--;
		if (displayTime == 0)
		{
			style = MESSAGE_STYLE_OFF;
			if (queuedStyle != MESSAGE_STYLE_OFF)
			{
				// The queue is copied and emptied before SetLabel runs. displayTime is 0 here, so
				// SetLabel shows the text instead of queueing it again.
				const std::string aQueued = queuedLabel;
				const MessageStyle aStyle = queuedStyle;
				queuedLabel[0] = '\0';
				queuedStyle = MESSAGE_STYLE_OFF;
				SetLabel(aQueued, aStyle);
			}
		}
	}
	for (int i = 0; i < reanimCount; i++)
	{
		Reanimation* aReanim = LetterReanim(app, textReanimID[i]);
		// Letters are stored from index 0 without gaps, so the first missing one ends the walk.
		if (aReanim == nullptr)
			break;
		UpdateLetter(this, aReanim, i);
	}
}

// Plain text vanishes at once, since Draw stops at a displayTime of 0. Animated text is shortened
// instead, so its letters can still play their leaving. A queued message stays queued.
void MessageWidget::ClearLabel()
{
	if (reanimType != ReanimationType::None)
	{
		if (displayTime > slideOffTime + 101)
			displayTime = slideOffTime + 101;
	}
	else
		displayTime = 0;
}

// Walks the whole array rather than the first reanimCount entries, so no old id survives in an
// unused place.
void MessageWidget::ClearReanim()
{
	for (int i = 0; i < MESSAGE_LABEL_SIZE; i++)
	{
		Reanimation* aReanim = LetterReanim(app, textReanimID[i]);
		if (aReanim != nullptr)
			aReanim->ReanimationDie();
		textReanimID[i] = 0;
	}
	reanimCount = 0;
}

Vorla::_Font* MessageWidget::GetFont()
{
	return style == MESSAGE_STYLE_SLOT_MACHINE ? Vorla::FONT_HOUSEOFTERROR16 : Vorla::FONT_HOUSEOFTERROR28;
}

// The width of the line of label that starts at byte thePos.
static int LineWidth(Vorla::_Font* theFont, const std::string& theLabel, size_t thePos)
{
	const size_t anEnd = theLabel.find('\n', thePos);
	const size_t aLength = anEnd == std::string::npos ? std::string::npos : anEnd - thePos;
	// thePos may equal the label's length, as after a trailing line break; substr then gives an
	// empty text.
	return theFont != nullptr ? theFont->StringWidth(std::string_view(theLabel).substr(thePos, aLength)) : 0;
}

// Creates one animation per character and places them around x 0, line by line. The widget updates
// them itself and takes only their movement and alpha when drawing.
void MessageWidget::LayoutReanimText()
{
	Vorla::_Font* aFont = GetFont();
	const std::string aLabel = label;
	// Set before the early return, so SetLabel and ClearLabel have a valid value even without an
	// effect system. It counts bytes, not characters.
	slideOffTime = static_cast<int32_t>(aLabel.size()) + 100;
	reanimCount = 0;
	if (app == nullptr || app->effectSystem == nullptr)
		return;
	// Half the width to the left centres the line: one 200 pixels wide starts at -100.
	float x = -static_cast<float>(LineWidth(aFont, aLabel, 0)) / 2.0f;
	float y = 0.0f;
	size_t aPos = 0;
	while (aPos < aLabel.size() && reanimCount < MESSAGE_LABEL_SIZE)
	{
		char32_t aChar = 0;
		const int aLength = Vorla::DecodeUTF8Char(aLabel, aPos, &aChar);
		if (aLength == 0)
			break;
		Reanimation* aReanim = app->AddReanimation(x, y, 0, reanimType);
		if (aReanim == nullptr)
			break;
		aReanim->isAttachment = true;
		aReanim->PlayReanim("anim_enter", ReanimLoopType::OnceAndHold, 0, 0.0f);
		textReanimID[reanimCount] = app->ReanimationGetID(aReanim);
		// The byte offset, not the character number, since DrawReanimatedText cuts the label by
		// bytes.
		textReanimCharIndex[reanimCount] = static_cast<int32_t>(aPos);
		reanimCount++;
		aPos += static_cast<size_t>(aLength);
		// A line break has received an animation of its own above, which keeps the offsets
		// continuous; it then starts the next line, centred by that line's width.
		if (aChar == U'\n')
		{
			x = -static_cast<float>(LineWidth(aFont, aLabel, aPos)) / 2.0f;
			y += aFont != nullptr ? static_cast<float>(aFont->GetLineSpacing()) : 0.0f;
		}
		else if (aFont != nullptr)
			x += static_cast<float>(aFont->CharWidth(aChar));
	}
}

// Draws the label's characters with the transforms of their animations; the animations themselves
// are not drawn.
void MessageWidget::DrawReanimatedText(Vorla::Graphics* g, Vorla::_Font* theFont, const Vorla::Color& theColor, float theY)
{
	const size_t aLabelLength = std::strlen(label);
	for (int i = 0; i < reanimCount; i++)
	{
		Reanimation* aReanim = LetterReanim(app, textReanimID[i]);
		if (aReanim == nullptr || aReanim->TrackCount() <= kLetterTrack)
			break;
		ReanimatorTransform aTransform;
		aReanim->GetCurrentTransform(kLetterTrack, &aTransform);
		// The letter's own alpha scales the colour's: 255 at 0.5 becomes 128. The first letter
		// without alpha ends the drawing, later ones included.
		int anAlpha = static_cast<int>(std::round(theColor.mAlpha * aTransform.a));
		anAlpha = anAlpha > 255 ? 255 : anAlpha;
		if (anAlpha <= 0)
			break;
		// The matrix's translation holds the place that LayoutReanimText gave the letter.
		const float aLayoutX = aReanim->overlayMatrix.m02;
		float x = aLayoutX + aTransform.x;
		const float y = aReanim->overlayMatrix.m12 + theY - 300.0f + aTransform.y;
		// In this early stretch the letters close in from twice their distance: a letter laid out
		// at -100 starts at -200 at animTime 0 and reaches -100 at 1.
		if (reanimType == ReanimationType::TextFadeOn && duration - displayTime < slideOffTime)
			x = aTransform.x + (2.0f - aReanim->animTime) * aLayoutX;
		aTransform.x = x;
		aTransform.y = y;
		Vorla::VorlaMatrix3 aMatrix;
		MatrixFromTransform(aTransform, aMatrix);
		const size_t aStart = static_cast<size_t>(textReanimCharIndex[i]);
		// A letter reaches up to the next one's offset, the last to the end of the label, so
		// multi-byte characters stay whole.
		const size_t anEnd = i + 1 < reanimCount ? static_cast<size_t>(textReanimCharIndex[i + 1]) : aLabelLength;
		const std::string aLetter(label + aStart, anEnd - aStart);
		TarvDrawStringMatrix(g, theFont, aMatrix, aLetter, WithAlpha(theColor, anAlpha));
	}
}

// The stage text of survival modes: the flags completed, under the stage text.
static void DrawFlagsLine(MessageWidget* theWidget, Vorla::Graphics* g, Board* theBoard, int theY, int theAlpha)
{
	VoveApp* anApp = theWidget->app;
	const int aStage = theBoard->challenge->survivalStage;
	if (!anApp->IsSurvivalMode() || aStage <= 0)
		return;
	const int aPerFlag = theBoard->GetNumWavesPerFlag();
	// Turns stages into flags through waves: 3 stages of 20 waves with 10 waves per flag give 6.
	// The test avoids a division by zero.
	const int aFlags = aPerFlag > 0 ? theBoard->GetNumWavesPerSurvivalStage() * aStage / aPerFlag : 0;
	const std::string aFlagsText = VoveApp::Pluralize(aFlags, "[ONE_FLAG]", "[COUNT_FLAGS]");
	const std::string aText = TarvReplaceString(TarvStringTranslate("[FLAGS_COMPLETED]"), "{FLAGS}", aFlagsText);
	TarvDrawString(g, aText, 400 - theBoard->mX, theY + 26, Vorla::FONT_HOUSEOFTERROR16,
		WithAlpha(kFlagsColor, theAlpha), DrawStringJustification::Center);
}

// Animated letters come first and replace the other looks; next come styles with a band, then
// stage and slot-machine text. A style in none of these groups draws nothing.
void MessageWidget::Draw(Vorla::Graphics* g)
{
	if (displayTime <= 0)
		return;
	Vorla::_Font* aFont = GetFont();
	Board* aBoard = app != nullptr ? app->board : nullptr;
	const MessageBand aBand = style >= 0 && style < NUM_MESSAGE_STYLES ? kBands[style] : MessageBand { 0, 0 };
	const bool anOutline = aBand.height == 0 && aFont != nullptr && aFont == Vorla::FONT_CONTINUUMBOLD14;
	if (reanimType != ReanimationType::None)
	{
		if (anOutline)
			DrawReanimatedText(g, Vorla::FONT_CONTINUUMBOLD14OUTLINE, Vorla::Color::Black, kHugeWaveY);
		DrawReanimatedText(g, aFont, kHugeWaveColor, kHugeWaveY);
		return;
	}
	if (aBand.height > 0)
	{
		g->SetColor(Vorla::Color(0, 0, 0, 128));
		g->FillRect(0, aBand.y, 800, aBand.height);
		const int aTextY = style == MESSAGE_STYLE_BIG_MIDDLE || style == MESSAGE_STYLE_BIG_MIDDLE_FAST ? aBand.y : aBand.y - 4;
		TarvDrawStringWrapped(g, label, Vorla::TRect<int>(0, aTextY, 800, aBand.height), aFont,
			WithAlpha(kBandTextColor, PulseAlpha(aBoard, 192)), DrawStringJustification::CenterVerticalMiddle);
		return;
	}
	if (style != MESSAGE_STYLE_STAGE_TEXT && style != MESSAGE_STYLE_SLOT_MACHINE)
		return;
	const bool aStage = style == MESSAGE_STYLE_STAGE_TEXT;
	const int aY = aStage ? 550 : 93;
	const int aCentre = aStage ? 400 : 340;
	// Stage text fades over its last ticks: 17 left gives the full 255, 10 left gives 150.
	// Slot-machine text pulses from 64 instead.
	const int anAlpha = aStage ? (15 * displayTime < 255 ? 15 * displayTime : 255) : PulseAlpha(aBoard, 64);
	const Vorla::Color aColor = WithAlpha(aStage ? Vorla::Color::White : kSlotMachineColor, anAlpha);
	const int aBoardX = aBoard != nullptr ? aBoard->mX : 0;
	const int anAscent = aFont != nullptr ? aFont->GetAscent() : 0;
	// Taking away the board's x keeps the text in place on the screen while the board is shifted,
	// and taking away the ascent makes aY the baseline of the first line.
	const Vorla::TRect<int> aRect(aCentre - 400 - aBoardX, aY - anAscent, kTarvScreenWidth, kTarvScreenHeight);
	if (anOutline)
		TarvDrawStringWrapped(g, label, aRect, Vorla::FONT_CONTINUUMBOLD14OUTLINE, WithAlpha(Vorla::Color::Black, anAlpha),
			DrawStringJustification::Center);
	TarvDrawStringWrapped(g, label, aRect, aFont, aColor, DrawStringJustification::Center);
	if (aStage && aBoard != nullptr)
		DrawFlagsLine(this, g, aBoard, aY, anAlpha);
}
