// The board's interface, drawn by five render items: the bottom interface (seed bank, shovel or
// zen tool bar, top-right buttons), the coin bank, the top interface (progress meter, level name,
// boss readout, advice, cursor, tool tip and the developer overlays), the health bars of plants and
// zombies, and the level-end fade.
// NOTE: texts are composed here and drawn as they stand: translated parts are arguments of our own
// formats and never formats themselves, and a composed text is not translated again.
#include "game/Board.h"
#include "game/BoardKit.h"

#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "effects/Trail.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/CutScene.h"
#include "game/MessageWidget.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/ToolTipWidget.h"
#include "game/widget/VoveDialog.h"

#include <algorithm>
#include <cstdarg>
#include <string>

using Vorla::Color;
using Vorla::Graphics;
using Vorla::Image;
using Vorla::TRect;

namespace
{

// Purchase counters of the zen tools (the store's item numbers).
constexpr int kGoldenWateringCan = 13;
// These numbers index playerInfo->purchases through Purchase(), which does no range check, so they
// must stay in step with that array.
constexpr int kFertilizer = 14;
constexpr int kBugSpray = 15;
constexpr int kPhonograph = 16;
constexpr int kGlove = 17;
constexpr int kWheelbarrow = 19;
constexpr int kChocolate = 26;
constexpr int kTreeFood = 28;

// One line of text in the font, baseline at y, x its left edge, right edge or centre.
void DrawText(Graphics* g, Vorla::_Font* theFont, const std::string& theText, int theX, int theY,
	const Color& theColor, DrawStringJustification theJustification)
{
	// With no font nothing is drawn, and the font and colour of g stay as they were.
	if (theFont == nullptr)
		return;
	int x = theX;
	// The text is drawn from its left edge, so the anchor is moved back by the measured width: a
	// text 40 wide, right-aligned at 780, starts at 740, and a centred one at 760.
	if (theJustification == DrawStringJustification::Right)
		x -= theFont->StringWidth(theText);
	else if (theJustification == DrawStringJustification::Center)
		x -= theFont->StringWidth(theText) / 2;
	// Font and colour are left set on g afterwards, so code that draws next must set its own.
	g->SetFont(theFont);
	g->SetColor(theColor);
	g->DrawString(theText, x, theY);
}

// Declared apart from its definition to carry the format macro, which names parameter 1 as the
// format and 2 as the first variable argument.
std::string Format(const char* theFormat, ...) VORLA_PRINTF_FORMAT(1, 2);
std::string Format(const char* theFormat, ...)
{
	// A result longer than 511 characters is cut off, not overflowed. The debug texts get past
	// this limit because they are joined from many short calls, one or so for each line.
	char aText[512];
	va_list anArgs;
	va_start(anArgs, theFormat);
	std::vsnprintf(aText, sizeof(aText), theFormat, anArgs);
	va_end(anArgs);
	return aText;
}

// Draws the button under a colour that pulses with mainCounter. Colorizing is switched off again
// afterwards, or the pictures drawn next would be tinted too.
void DrawFlashing(Board* theBoard, Graphics* g, GameButton* theButton, bool isFlashing)
{
	if (isFlashing)
	{
		g->SetColorizeImages(true);
		g->SetColor(GetFlashingColor(unsigned(theBoard->mainCounter), 75));
	}
	theButton->Draw(g);
	if (isFlashing)
		g->SetColorizeImages(false);
}

// Without a player profile each item reads as 0, so the tool bar treats it as not bought.
uint32_t Purchase(Board* theBoard, int theItem)
{
	PlayerInfo* aPlayer = theBoard->app->playerInfo;
	return aPlayer != nullptr ? aPlayer->purchases[theItem] : 0;
}

bool HasFinishedAdventure(Board* theBoard)
{
	return theBoard->app->playerInfo != nullptr && theBoard->app->playerInfo->finishedAdventure > 0;
}

// A true result also proves that challenge is not null, which ZenFadeCountdown relies on.
bool IsZenFading(Board* theBoard)
{
	return theBoard->app->gameMode == GAME_MODE_ZEN_GARDEN && theBoard->challenge != nullptr &&
		theBoard->challenge->state == CHALLENGE_STATE_ZEN_FADE;
}

// Call this only after IsZenFading returned true, since challenge is dereferenced unchecked. The
// callers animate over the range 50 down to 0.
int ZenFadeCountdown(Board* theBoard)
{
	return theBoard->challenge->stateCounter;
}

// The top-right buttons are drawn above the fog on fog levels, else with the bottom interface.
bool TopRightUIAboveFog(Board* theBoard)
{
	// DrawUIBottom and DrawUITop test this in opposite senses, so the buttons are drawn by exactly
	// one of them. Drawing them in both would double them, and in neither would lose them.
	return theBoard->background == BACKGROUND_FOG && !theBoard->app->IsStormyNightLevel() &&
		theBoard->app->gameMode != GAME_MODE_INVISIGHOUL;
}

} // namespace

// ---- The bottom interface ----

void Board::DrawUIBottom(Graphics* g)
{
	if (background == BACKGROUND_AQUARIUM)
	{
		g->SetDrawMode(1);
		// The cel runs back and forth between 11 and 0 and changes every 8 counts. At mainCounter
		// 0 it is |0 - 11| = 11, at 88 it is |11 - 11| = 0, and at 96 it is 1 again; the cycle
		// repeats after 176 counts.
		const int aCel = std::abs((mainCounter / 8) % 22 - 11);
		if (Image* aSide = Vorla::IMAGE_WAVESIDE)
		{
			g->DrawImageCel(aSide, 0, 40, aCel);
			const int w = aSide->GetCelWidth();
			const int h = aSide->GetCelHeight();
			// The mirrored draw takes a source rectangle instead of a cel number, so the cel is
			// turned into column and row here. The max keeps a column count of 0 from dividing by
			// zero.
			const TRect<int> aSrc((aCel % std::max(1, aSide->mNumCols)) * w, (aCel / std::max(1, aSide->mNumCols)) * h,
				w, h);
			g->DrawImageMirror(aSide, TRect<int>(800 - w, 40, w, h), aSrc, true);
		}
		if (Image* aCenter = Vorla::IMAGE_WAVECENTER)
		{
			g->DrawImageCel(aCenter, 160, 40, aCel);
			g->DrawImageCel(aCenter, 320, 40, aCel);
			g->DrawImageCel(aCenter, 480, 40, aCel);
		}
		// The draw mode belongs to g and outlasts this block, so it is put back before anything
		// else is drawn.
		g->SetDrawMode(0);
	}
	if ((background == BACKGROUND_ZEN_GARDEN || background == BACKGROUND_AQUARIUM) &&
		Vorla::IMAGE_BACKGROUND_GREENHOUSE_OVERLAY != nullptr)
	{
		Image* anOverlay = Vorla::IMAGE_BACKGROUND_GREENHOUSE_OVERLAY;
		g->SetDrawMode(1);
		g->DrawImage(anOverlay, TRect<int>(0, 0, kTarvScreenWidth, kTarvScreenHeight), TRect<int>(0, 0, anOverlay->GetWidth(), anOverlay->GetHeight()));
		g->SetDrawMode(0);
	}
	if (app->gameScene != APP_SCENE_RIRIRAS_WON)
	{
		// EndDraw is owed only when BeginDraw returned true; on false the bank is skipped
		// entirely.
		if (seedBank != nullptr && seedBank->BeginDraw(g))
		{
			seedBank->Draw(g);
			seedBank->EndDraw(g);
		}
		// Slot machine advice belongs to this lower layer. DrawUITop leaves out exactly this
		// style, so a message is not drawn twice.
		if (advice != nullptr && advice->style == MESSAGE_STYLE_SLOT_MACHINE)
			advice->Draw(g);
	}
	DrawShovel(g);
	if (!TopRightUIAboveFog(this))
		DrawTopRightUI(g);
}

void Board::DrawShovel(Graphics* g)
{
	// In the garden modes the tool bar takes the place of the shovel, and showShovel is not
	// consulted.
	if (IsGardenMode(app->gameMode))
	{
		DrawZenButtons(g);
		return;
	}
	if (!showShovel)
		return;
	// The shovel stands to the right of the seed bank, so its place follows the packet count.
	// Without a bank object the count comes from GetNumSeedsInBank. Six packets or fewer keep x at
	// 456, and ten or more share 609.
	const int aPackets = seedBank != nullptr ? seedBank->numPackets : GetNumSeedsInBank();
	int x = 456;
	// These levels are tested first, so their fixed place wins whatever the packet count is.
	if (app->IsSlotMachineLevel() || app->IsSquirrelLevel())
		x = 600;
	else if (aPackets == 7)
		x = 516;
	else if (aPackets == 8)
		x = 532;
	else if (aPackets == 9)
		x = 568;
	else if (aPackets >= 10)
		x = 609;
	DrawIfLoaded(g, Vorla::IMAGE_SHOVELBANK, x, 0);
	// While the shovel is on the cursor only its empty slot is drawn.
	if (cursorObject == nullptr || cursorObject->cursorType != HELD_SHOVEL)
		DrawIfLoaded(g, Vorla::IMAGE_SHOVEL, x - 7, -3);
}

void Board::DrawTopRightUI(Graphics* g)
{
	if (app->gameMode == GAME_MODE_ZEN_GARDEN)
	{
		// These are the resting positions. They are written to the buttons on each draw in the zen
		// garden, so a position set elsewhere lasts only until the next draw.
		int aMenuY = -10;
		int aStoreX = 678;
		if (IsZenFading(this))
		{
			// As the countdown runs from 50 to 0 the menu button slides up from -10 to -50 and the
			// store button slides right from 678 to 800. At 50 both match their resting places, so
			// the movement starts without a jump.
			aMenuY = TarvAnimateCurve(50, 0, ZenFadeCountdown(this), -10, -50, TarvCurves::EaseInOut);
			aStoreX = TarvAnimateCurve(50, 0, ZenFadeCountdown(this), 678, 800, TarvCurves::EaseInOut);
		}
		if (menuButton != nullptr)
			menuButton->y = aMenuY;
		if (storeButton != nullptr)
			storeButton->x = aStoreX;
	}
	if (menuButton != nullptr)
		DrawFlashing(this, g, menuButton, tutorialState == TUTORIAL_ZEN_GARDEN_COMPLETED);
	// In Last Stand the store button is left to DrawUITop, which draws it without flashing.
	if (storeButton != nullptr && app->gameMode != GAME_MODE_LAST_STAND)
		DrawFlashing(this, g, storeButton, tutorialState == TUTORIAL_ZEN_GARDEN_VISIT_STORE);
}

// ---- The zen tool bar ----

namespace
{

// One tool of the zen tool bar: its picture and where it stands in its slot.
struct ZenTool
{
	GameObjectType tool;
	// Points at the global image pointer, not at the image, so the table can be built before the
	// pictures are loaded and the current one is read at draw time. It is null for the
	// wheelbarrow, which must therefore never reach DrawZenTool.
	Image** picture;
	// Offset of the picture from the top left corner of its slot, in pixels.
	int dx, dy;
	// The purchase counter whose count is shown; -1 none.
	int countItem;
	// Grey when the count is 0.
	int grey;
	// The cursor type that empties this slot. HELD_NOTHING marks a tool that never counts as held.
	CursorType heldAs;
};

// The order here is the order of the slots from left to right. DrawZenWheelBarrowButton works out
// its own place by counting the tools listed before it, so moving or adding an entry ahead of the
// wheelbarrow means changing that method as well.
const ZenTool kZenToolButtons[] = {
	{GAME_OBJECT_WATERING_CAN, &Vorla::IMAGE_WATERINGCAN, -2, -6, -1, 0, HELD_WATERING_CAN},
	{GAME_OBJECT_FERTILIZER, &Vorla::IMAGE_FERTILIZER, -6, -7, kFertilizer, 96, HELD_FERTILIZER},
	{GAME_OBJECT_BUG_SPRAY, &Vorla::IMAGE_BUG_SPRAY, 0, -1, kBugSpray, 128, HELD_BUG_SPRAY},
	{GAME_OBJECT_PHONOGRAPH, &Vorla::IMAGE_PHONOGRAPH, 2, 2, -1, 0, HELD_PHONOGRAPH},
	{GAME_OBJECT_CHOCOLATE, &Vorla::IMAGE_CHOCOLATE, 6, 4, kChocolate, 128, HELD_CHOCOLATE},
	{GAME_OBJECT_GLOVE, &Vorla::IMAGE_ZEN_GARDENGLOVE, -6, -4, -1, 0, HELD_GLOVE},
	{GAME_OBJECT_MONEY_SIGN, &Vorla::IMAGE_ZEN_MONEYSIGN, -5, -4, -1, 0, HELD_MONEY_SIGN},
	{GAME_OBJECT_WHEELBARROW, nullptr, 0, 0, -1, 0, HELD_WHEELBARROW},
	{GAME_OBJECT_TREE_FOOD, &Vorla::IMAGE_TREEFOOD, -6, -7, kTreeFood, 128, HELD_TREE_FOOD},
	{GAME_OBJECT_NEXT_GARDEN, &Vorla::IMAGE_ZEN_NEXTGARDEN, 0, 0, -1, 0, HELD_NOTHING},
};

// The bar begins at the left edge only when all six listed tools are bought and the adventure is
// finished. If any one is missing, or in another garden mode, it begins at 30.
int ZenBarStartX(Board* theBoard)
{
	if (theBoard->app->gameMode != GAME_MODE_ZEN_GARDEN)
		return 30;
	const int anItems[] = { kFertilizer, kBugSpray, kPhonograph, kChocolate, kGlove, kWheelbarrow };
	for (int anItem : anItems)
		if (Purchase(theBoard, anItem) == 0)
			return 30;
	return HasFinishedAdventure(theBoard) ? 0 : 30;
}

int ZenBarY(Board* theBoard)
{
	// During the fade the bar slides up by 72 pixels while the countdown runs from 50 to 0.
	if (IsZenFading(theBoard))
		return TarvAnimateCurve(50, 0, ZenFadeCountdown(theBoard), 0, -72, TarvCurves::EaseInOut);
	return 0;
}

int SlotWidth()
{
	// This width is the step from slot to slot, shared by the bar and the wheelbarrow's own
	// placing, so both must take it from here.
	return Vorla::IMAGE_SHOVELBANK != nullptr ? Vorla::IMAGE_SHOVELBANK->GetWidth() : 0;
}

bool IsToolHeld(Board* theBoard, const ZenTool& theTool)
{
	if (theBoard->cursorObject == nullptr)
		return false;
	const CursorType aHeld = theBoard->cursorObject->cursorType;
	// The glove also counts as held while a plant is carried, even one taken from the wheelbarrow.
	// The wheelbarrow's slot is not emptied in that case, because its entry matches only
	// HELD_WHEELBARROW.
	if (theTool.tool == GAME_OBJECT_GLOVE)
		return aHeld == HELD_GLOVE_PLANT || aHeld == HELD_WHEELBARROW_PLANT || aHeld == HELD_GLOVE;
	return theTool.heldAs != HELD_NOTHING && aHeld == theTool.heldAs;
}

void DrawZenTool(Board* theBoard, Graphics* g, const ZenTool& theTool, int x, int y)
{
	Image* aPicture = *theTool.picture;
	if (theTool.tool == GAME_OBJECT_WATERING_CAN && Purchase(theBoard, kGoldenWateringCan) != 0)
		aPicture = Vorla::IMAGE_WATERINGCANGOLD;
	int aCount = 0;
	// Counted items are stored with 1000 added: 1005 means 5 left and 1000 means none. An item
	// never bought is stored as 0, so it is raised to 1000 first; otherwise the unsigned
	// subtraction would wrap to a huge number.
	if (theTool.countItem >= 0)
		aCount = int(std::max<uint32_t>(Purchase(theBoard, theTool.countItem), 1000) - 1000);
	bool isGrey = theTool.countItem >= 0 && aCount == 0;
	// Tree food is also grey when the tree cannot be fed now, even with some left. The count below
	// still shows the real number.
	if (theTool.tool == GAME_OBJECT_TREE_FOOD && theBoard->challenge != nullptr &&
		!theBoard->challenge->TreeOfWisdomCanFeed())
		isGrey = true;
	if (isGrey)
	{
		g->SetColorizeImages(true);
		g->SetColor(Color(theTool.grey, theTool.grey, theTool.grey, 255));
	}
	else if (theTool.tool == GAME_OBJECT_FERTILIZER && theBoard->tutorialState == TUTORIAL_ZEN_GARDEN_FERTILIZE_PLANTS)
	{
		// The tutorial flash comes second to the grey tint, so fertilizer that has run out does
		// not flash.
		g->SetColorizeImages(true);
		g->SetColor(GetFlashingColor(unsigned(theBoard->mainCounter), 75));
	}
	DrawIfLoaded(g, aPicture, x + theTool.dx, y + theTool.dy);
	// Runs for untinted tools too, so that neither branch above can leave its tint on g.
	g->SetColorizeImages(false);
	// The right edge of the count is fixed at x + 64, so longer numbers grow to the left inside
	// the slot.
	if (theTool.countItem >= 0)
		DrawText(g, Vorla::FONT_HOUSEOFTERROR16, Format("x%d", aCount), x + 64, y + 65, Color::White,
			DrawStringJustification::Right);
}

} // namespace

// Walks the table and moves x on only for tools that can be used, so an unusable tool leaves no
// gap in the bar.
void Board::DrawZenButtons(Graphics* g)
{
	const int y = ZenBarY(this);
	int x = ZenBarStartX(this);
	for (const ZenTool& aTool : kZenToolButtons)
	{
		if (!CanUseGameObject(aTool.tool))
			continue;
		// The next garden picture has no slot: it stands at a fixed 566 and does not advance x. It
		// disappears together with a hidden menu button, and since its heldAs is HELD_NOTHING,
		// IsToolHeld is false for it.
		if (aTool.tool == GAME_OBJECT_NEXT_GARDEN)
		{
			if ((menuButton == nullptr || !menuButton->hidden) && !IsToolHeld(this, aTool))
				DrawIfLoaded(g, Vorla::IMAGE_ZEN_NEXTGARDEN, 566, y);
			continue;
		}
		// The slot is drawn and counted even when its tool is on the cursor, so the other tools do
		// not shift while one is in use.
		DrawIfLoaded(g, Vorla::IMAGE_SHOVELBANK, x, y);
		if (!IsToolHeld(this, aTool))
		{
			if (aTool.tool == GAME_OBJECT_WHEELBARROW)
				DrawZenWheelBarrowButton(g, y);
			else
				DrawZenTool(this, g, aTool, x, y);
		}
		x += SlotWidth();
	}
}

// Finds its own x from the purchases instead of taking it from DrawZenButtons, so the sum must
// match the slots that loop has passed. With everything bought and the adventure finished, for
// slots w wide, it is 0 + w + 5w + w - 7 = 7w - 7.
void Board::DrawZenWheelBarrowButton(Graphics* g, int theOffsetY)
{
	// In the tree mode the wheelbarrow takes the first slot: 30, where the bar begins, less the 7
	// pixels its picture reaches to the left.
	int x = 23;
	if (app->gameMode != GAME_MODE_TREE_OF_WISDOM)
	{
		const int w = SlotWidth();
		// The first w is the watering can's slot, which needs no purchase; the loop then adds one
		// slot for each bought tool that stands before the wheelbarrow.
		x = ZenBarStartX(this) + w;
		const int anOwned[] = { kFertilizer, kBugSpray, kPhonograph, kChocolate, kGlove };
		for (int anItem : anOwned)
			x += Purchase(this, anItem) != 0 ? w : 0;
		// The last tool ahead of the wheelbarrow is the money sign. It has no purchase number
		// here, and its slot is counted by the finished adventure.
		x += HasFinishedAdventure(this) ? w : 0;
		x -= 7;
	}
	PottedPlant* aPlant = app->zenGarden != nullptr ? app->zenGarden->GetPottedPlantInWheelbarrow() : nullptr;
	// While the plant is on the cursor the wheelbarrow is drawn empty, or the same plant would
	// show in two places.
	if (aPlant == nullptr || (cursorObject != nullptr && cursorObject->cursorType == HELD_WHEELBARROW_PLANT))
	{
		DrawIfLoaded(g, Vorla::IMAGE_ZEN_WHEELBARROW, x, theOffsetY - 3);
		return;
	}
	// A loaded wheelbarrow sits 7 pixels lower than an empty one, except during the fade, when
	// both use the same height.
	DrawIfLoaded(g, Vorla::IMAGE_ZEN_WHEELBARROW, x, IsZenFading(this) ? theOffsetY - 3 : theOffsetY + 4);
	// Place and scale of the plant depend on its age: 0.6 at age 1, 0.5 at age 2, and these
	// starting values with 0.4 for every other age.
	int dx = 34;
	int dy = 12;
	float aScale = 0.4f;
	if (aPlant->plantAge == 1)
	{
		dx = 23;
		dy = -8;
		aScale = 0.6f;
	}
	else if (aPlant->plantAge == 2)
	{
		dx = 28;
		dy = 2;
		aScale = 0.5f;
	}
	// Adding 7 undoes the picture's shift, so dx counts from the left edge of the slot. zenGarden
	// needs no check here because a non-null aPlant came from it.
	app->zenGarden->DrawPottedPlant(g, float(x + 7 + dx), float(theOffsetY + dy), aPlant, aScale, true);
}

// ---- The coin bank ----

void Board::DrawUICoinBank(Graphics* g)
{
	if (coinBankFadeCount <= 0)
		return;
	// The bank normally shows only during play, but his presence brings it up in other scenes too,
	// at the right-hand place chosen below.
	const bool hasZuzo = IsCrazyZuzoPresent();
	if (app->gameScene != APP_SCENE_PLAYING && !hasZuzo)
		return;
	// The bank is fully opaque from a count of 15 up (17 * 15 = 255) and fades over the last
	// counts: 5 gives an alpha of 85.
	const int anAlpha = std::clamp(17 * coinBankFadeCount, 0, 255);
	// Taking off mX cancels the board's own shift, so the bank keeps its place on the screen while
	// the board is moved. This x is the right edge of the amount, and the picture starts 116 to
	// its left.
	const int x = (app->gameMode == GAME_MODE_ZEN_GARDEN || hasZuzo) ? 566 - mX : 316;
	Image* aBank = Vorla::IMAGE_COINBANK;
	const int aHeight = aBank != nullptr ? aBank->GetHeight() : 0;
	if (aBank != nullptr)
	{
		g->SetColorizeImages(true);
		g->SetColor(Color(255, 255, 255, anAlpha));
		g->DrawImage(aBank, x - 116, 599 - aHeight);
		g->SetColorizeImages(false);
	}
	const int aCoins = app->playerInfo != nullptr ? app->playerInfo->coins : 0;
	DrawText(g, Vorla::FONT_CONTINUUMBOLD14, app->GetMoneyString(aCoins), x, 623 - aHeight,
		Color(180, 255, 90, anAlpha), DrawStringJustification::Right);
}

// ---- The top interface ----

void Board::DrawUITop(Graphics* g)
{
	// The order of the calls in this method is the stacking order: whatever is drawn later covers
	// what came before, up to the cursor, the tool tip and the debug overlays.
	if (TopRightUIAboveFog(this))
		DrawTopRightUI(g);
	if (fastButton != nullptr)
		fastButton->Draw(g);
	DrawBossHp(g);
	// The tree mode is named separately so that its level name is drawn outside the playing scene
	// as well.
	if (app->gameScene == APP_SCENE_PLAYING || app->gameMode == GAME_MODE_TREE_OF_WISDOM)
	{
		DrawProgressMeter(g);
		DrawLevel(g);
	}
	if (app->gameMode == GAME_MODE_LAST_STAND && storeButton != nullptr)
		storeButton->Draw(g);
	if ((app->gameMode == GAME_MODE_UPSELL || app->gameMode == GAME_MODE_INTRO) && cutScene != nullptr)
	{
		// The black rectangle covers everything drawn so far, so it has to come before the cut
		// scene's own drawing.
		if (cutScene->sampleBoardOff)
		{
			g->SetColor(Color(0, 0, 0, 255));
			g->FillRect(0, 0, kTarvScreenWidth, kTarvScreenHeight);
		}
		if (app->gameMode == GAME_MODE_UPSELL)
			cutScene->DrawUpsell(g);
		else
			cutScene->DrawIntro(g);
	}
	const bool isGarden = IsGardenMode(app->gameMode);
	if (app->gameScene == APP_SCENE_LEVEL_INTRO || isGarden || IsScaryPotterZuzoTalking())
	{
		// The shift is applied to a copy, so it ends with this block and the advice and cursor
		// below keep the board's coordinates.
		Graphics aZuzo(*g);
		aZuzo.Translate(-mX, -mY);
		app->DrawCrazyZuzo(&aZuzo);
	}
	if (advice != nullptr && advice->style != MESSAGE_STYLE_SLOT_MACHINE)
		advice->Draw(g);
	if (cursorObject != nullptr && cursorObject->BeginDraw(g))
	{
		cursorObject->Draw(g);
		cursorObject->EndDraw(g);
	}
	if (toolTip != nullptr)
		toolTip->Draw(g);
	DrawDebugText(g);
	DrawDebugObjectRects(g);
}

// ---- The progress meter, the level name and the boss readout ----

namespace
{

// The counter some modes show on the meter instead of flags: value, goal and word; false when the
// mode shows none.
bool MeterCounter(Board* theBoard, int& theValue, int& theGoal, const char*& theWord)
{
	VoveApp* anApp = theBoard->app;
	const int aScore = theBoard->challenge != nullptr ? theBoard->challenge->challengeScore : 0;
	const GameMode aMode = anApp->gameMode;
	if (aMode == GAME_MODE_DADERODER || aMode == GAME_MODE_DADERODER_TWIST)
	{
		theValue = aScore, theGoal = 75, theWord = "[MATCHES]";
		return true;
	}
	if (anApp->IsSquirrelLevel())
	{
		theValue = aScore, theGoal = 7, theWord = "[SQUIRRELS]";
		return true;
	}
	if (aMode == GAME_MODE_SLOT_MACHINE)
	{
		// The sun is clamped so the text never passes its goal: 2350 sun reads 2000/2000. The
		// modes that count a score show it unclamped.
		theValue = std::clamp(theBoard->sunMoney, 0, 2000), theGoal = 2000, theWord = "[SUN]";
		return true;
	}
	if (aMode == GAME_MODE_ZOMBIQUARIUM)
	{
		theValue = std::clamp(theBoard->sunMoney, 0, 1000), theGoal = 1000, theWord = "[SUN]";
		return true;
	}
	if (anApp->IsIRiriraLevel())
	{
		theValue = aScore, theGoal = 5, theWord = "[BRAINS]";
		return true;
	}
	return false;
}

void DrawMeterFlags(Board* theBoard, Graphics* g, int theMeterWidth)
{
	Image* aParts = Vorla::IMAGE_FLAGMETERPARTS;
	const int aWaves = theBoard->numWaves;
	// There is a flag on every tenth wave, so 20 waves have flags at 10 and 20. On a first
	// adventure a level of 10 waves or fewer gets a single flag on its last wave; elsewhere 8
	// waves would give 8 / 10 = 0 flags.
	int anInterval = 10;
	if (theBoard->app->IsFirstTimeAdventureMode() && aWaves <= 10)
		anInterval = aWaves;
	// A level without waves makes the interval 0 on a first adventure, which would divide by zero
	// in the loop below.
	if (anInterval <= 0 || aParts == nullptr)
		return;
	for (int k = 1; k <= aWaves / anInterval; k++)
	{
		const int f = k * anInterval;
		// The meter runs from right to left, with wave 0 at the right end and the last wave at
		// 606. For a meter 150 wide and 20 waves, flag 10 stands halfway between 740 and 606, at
		// 673.
		const int x = TarvAnimateCurve(0, aWaves, f, theMeterWidth + 590, 606, TarvCurves::Linear);
		g->DrawImageCel(aParts, x, 571, 1);
		// Cel 2 rests at 572, and at 558 once its wave has passed. On the flag's own wave it
		// climbs those 14 pixels while flagRaiseCounter falls from 100 to 0, so it is at 565 at 50
		// and meets the raised height without a jump.
		int y = 572;
		if (theBoard->currentWave > f)
			y = 558;
		else if (theBoard->currentWave == f)
			y = 572 - TarvAnimateCurve(100, 0, theBoard->flagRaiseCounter, 0, 14, TarvCurves::Linear);
		g->DrawImageCel(aParts, x, y, 2);
	}
}

// The head is left out where the meter counts something or shows the final boss, since it marks
// progress through the waves.
bool MeterHasHead(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	const GameMode aMode = anApp->gameMode;
	if (aMode == GAME_MODE_DADERODER || aMode == GAME_MODE_ZOMBIQUARIUM || aMode == GAME_MODE_DADERODER_TWIST)
		return false;
	return !anApp->IsSquirrelLevel() && !anApp->IsSlotMachineLevel() && !anApp->IsIRiriraLevel() &&
		!anApp->IsFinalBossLevel();
}

} // namespace

void Board::DrawProgressMeter(Graphics* g)
{
	Image* aMeter = Vorla::IMAGE_FLAGMETER;
	if (!HasProgressMeter() || aMeter == nullptr)
		return;
	g->DrawImageCel(aMeter, 600, 575, 0);
	const int w = aMeter->GetCelWidth();
	const int h = aMeter->GetCelHeight();
	// progressMeterWidth goes from 0 to 150 and is scaled to 143 pixels of fill. The fill keeps
	// its right edge 7 pixels inside the meter and grows to the left. The source is the second row
	// of the picture at the same offset, so the filled part lies exactly over the empty one.
	const int aFill = TarvAnimateCurve(0, 150, progressMeterWidth, 0, 143, TarvCurves::Linear);
	g->DrawImage(aMeter, TRect<int>(w - aFill + 593, 575, aFill, h), TRect<int>(w - aFill - 7, h, aFill, h));

	int aValue = 0;
	int aGoal = 0;
	const char* aWord = nullptr;
	const bool hasCounter = MeterCounter(this, aValue, aGoal, aWord);
	// A counter replaces the flags. The translated word goes in as an argument, so a percent sign
	// in a translation is plain text.
	if (hasCounter)
		DrawText(g, Vorla::FONT_DWARVENTARVCRAFT12, Format("%d/%d %s", aValue, aGoal, TarvStringTranslate(aWord).c_str()),
			600 + w / 2, 589, kDialogTextColor, DrawStringJustification::Center);
	else if (ProgressMeterHasFlags())
		DrawMeterFlags(this, g, w);

	DrawIfLoaded(g, Vorla::IMAGE_FLAGMETERLEVELPROGRESS, 638, 589);
	// The head moves left with the fill but over 135 pixels instead of 143. It is drawn last so
	// that it covers the flags and the label.
	if (MeterHasHead(this) && Vorla::IMAGE_FLAGMETERPARTS != nullptr)
		g->DrawImageCel(Vorla::IMAGE_FLAGMETERPARTS,
			w - TarvAnimateCurve(0, 150, progressMeterWidth, 0, 135, TarvCurves::Linear) + 580, 572, 0);
}

// DrawLevel asks this too, to know whether the name must leave room for the meter, so a change
// here also moves the level name.
bool Board::HasProgressMeter()
{
	const GameMode aMode = app->gameMode;
	// These modes show the meter from the start, even at width 0. The rest wait until
	// progressMeterWidth has left 0.
	if (aMode == GAME_MODE_DADERODER || aMode == GAME_MODE_DADERODER_TWIST || app->IsFinalBossLevel() ||
		app->IsSlotMachineLevel() || app->IsSquirrelLevel() || app->IsIRiriraLevel())
		return true;
	if (progressMeterWidth == 0 || app->IsContinuousChallenge())
		return false;
	if (IsGardenMode(aMode))
		return false;
	return !app->IsScaryPotterLevel();
}

// Matters only where MeterCounter returned false, because a counter already takes the place of the
// flags. A level refused here with no counter keeps the plain bar.
bool Board::ProgressMeterHasFlags()
{
	const GameMode aMode = app->gameMode;
	if (app->IsFirstTimeAdventureMode() && level == 1)
		return false;
	if (app->IsWhackARiriraLevel() || app->IsFinalBossLevel() || aMode == GAME_MODE_DADERODER ||
		aMode == GAME_MODE_DADERODER_TWIST || app->IsSlotMachineLevel() || app->IsSquirrelLevel() ||
		app->IsIRiriraLevel())
		return false;
	return true;
}

// The level's name: the adventure's stage, or the mode's name with the survival flags or the
// endless streak.
static std::string LevelName(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	// The adventure returns early, so the challenge definition is looked up only in the other
	// modes.
	if (anApp->IsAdventureMode())
		return TarvStringTranslate("[LEVEL]") + " " + VoveApp::GetStageString(theBoard->level);
	const std::string aName = TarvStringTranslate(anApp->GetCurrentChallengeDef().challengeName);
	std::string aSuffix;
	if (anApp->IsSurvivalMode() || anApp->gameMode == GAME_MODE_LAST_STAND)
	{
		const int aFlags = theBoard->GetSurvivalFlagsCompleted();
		// With no flags completed the suffix stays empty and the bare name is returned, without a
		// trailing dash.
		if (aFlags > 0)
			aSuffix = TarvReplaceString("[FLAGS_COMPLETED]", "{FLAGS}",
				VoveApp::Pluralize(aFlags, "[ONE_FLAG]", "[COUNT_FLAGS]"));
	}
	else if (VoveApp::IsEndlessIRirira(anApp->gameMode) || VoveApp::IsEndlessScaryPotter(anApp->gameMode))
	{
		int aStreak = theBoard->challenge != nullptr ? theBoard->challenge->survivalStage : 0;
		// While the countdown to the next stage runs, the stage just finished is already counted:
		// survivalStage 4 then shows a streak of 5.
		if (theBoard->nextSurvivalStageCounter > 0)
			aStreak++;
		if (aStreak > 0)
			aSuffix = TarvReplaceNumberString("[ENDLESS_STREAK]", "{STREAK}", aStreak);
	}
	if (aSuffix.empty())
		return aName;
	return Format("%s - %s", aName.c_str(), aSuffix.c_str());
}

void Board::DrawLevel(Graphics* g)
{
	// The name slides down 50 pixels during the zen fade, in step with the tool bar and the
	// buttons.
	int y = 595;
	if (IsZenFading(this))
		y += TarvAnimateCurve(50, 0, ZenFadeCountdown(this), 0, 50, TarvCurves::EaseInOut);
	// The right edge is 593, just short of the meter at 600, or 780 when there is no meter.
	DrawText(g, Vorla::FONT_HOUSEOFTERROR16, LevelName(this), HasProgressMeter() ? 593 : 780, y, kDialogTextColor,
		DrawStringJustification::Right);
}

void Board::DrawBossHp(Graphics* g)
{
	if (app->gameScene != APP_SCENE_PLAYING)
		return;
	Ririra* aBoss = GetBossRirira();
	DrawText(g, Vorla::FONT_DWARVENTARVCRAFT18, Format("Ravevez HP: %d", aBoss != nullptr ? aBoss->bodyHealth : 0), 5,
		595, Color(255, 0, 0, 255), DrawStringJustification::Left);
}

// ---- The level-end fade ----

void Board::DrawFadeOut(Graphics* g)
{
	// A negative counter means that no fade is running. 0 is still drawn, and at full strength, so
	// the screen stays covered at the end of the fade.
	if (boardFadeOutCounter < 0)
		return;
	// Survival goes on after each stage, so only its final stage fades.
	if (app->IsSurvivalMode() && !IsFinalSurvivalStage())
		return;
	// The cover thickens as the counter falls: alpha 0 at 200 and 255 at 0.
	const int anAlpha = TarvAnimateCurve(200, 0, boardFadeOutCounter, 0, 255, TarvCurves::Linear);
	// The fade is black after adventure levels 9, 19, 29 and so on, and white everywhere else.
	const bool isBlack = app->IsAdventureMode() && level % 10 == 9;
	g->SetColor(isBlack ? Color(0, 0, 0, anAlpha) : Color(255, 255, 255, anAlpha));
	g->FillRect(0, 0, mWidth, mHeight);
}

// ---- Health bars ----

void Board::DrawHealthbar(Graphics* g, int theX, int theY, int theWidth, int theHeight, const Color& theColor,
	int theValue, int theMaxValue)
{
	// A black rectangle one pixel larger on each side makes the frame, and the grey over it is the
	// empty part of the bar.
	g->SetColor(Color(0, 0, 0, 255));
	g->FillRect(theX - 1, theY - 1, theWidth + 2, theHeight + 2);
	g->SetColor(Color(100, 100, 100, 255));
	g->FillRect(theX, theY, theWidth, theHeight);
	// Without a maximum the bar stays empty, which also avoids dividing by zero.
	if (theMaxValue <= 0)
		return;
	// The clamp keeps the fill inside the frame for values below 0 or above the maximum. The
	// height is rounded down: 150 of 300 on a bar of 55 gives 27.5, so 27 rows, filled from the
	// bottom up.
	const double aFilled = std::clamp(double(theValue) / double(theMaxValue) * theHeight, 0.0, double(theHeight));
	const int h = int(aFilled);
	g->SetColor(theColor);
	g->FillRect(theX, theY + theHeight - h, theWidth, h);
}

namespace
{

// With its frame a bar is 5 pixels wide, which is the step used below to set bars side by side. A
// wider bar needs larger steps.
constexpr int kBarWidth = 3;
constexpr int kBarHeight = 55;

bool PlantIs(const Plant* thePlant, SeedType theSeedType)
{
	// An imitated plant matches by the type it copies, so it gets the same colour and place as the
	// original.
	return thePlant->seedType == theSeedType || thePlant->imitaterType == theSeedType;
}

} // namespace

void Board::DrawPlantHealthBar(Graphics* g, Plant* thePlant)
{
	if (thePlant->health <= 0)
		return;
	Color aColor(20, 255, 20, 255);
	int x = thePlant->x;
	// Upgrades are tested first, so their colour wins. The pad, the pot and the pumpkin move left
	// by 5 or 10, so their bars do not cover that of a plant sharing their square.
	if (Plant::IsUpgrade(thePlant->seedType))
		aColor = Color(170, 120, 200, 255);
	else if (PlantIs(thePlant, LILY_PAD))
		aColor = Color(0, 237, 138, 255), x -= 5;
	else if (PlantIs(thePlant, FLOWER_POT))
		aColor = Color(148, 69, 0, 255), x -= 5;
	else if (PlantIs(thePlant, PUMPKIN))
		aColor = Color(255, 180, 40, 255), x -= 10;
	DrawHealthbar(g, x, thePlant->y, kBarWidth, kBarHeight, aColor, thePlant->health, thePlant->maxHealth);
}

void Board::DrawRiriraHealthBars(Graphics* g, Ririra* theRirira)
{
	const int x = theRirira->x;
	const int y = theRirira->y;
	if (theRirira->bodyHealth > 0)
		DrawHealthbar(g, x, y, kBarWidth, kBarHeight, Color(144, 199, 0, 255), theRirira->bodyHealth,
			theRirira->bodyMaxHealth);
	// The bars line up leftwards from the body's at x. The shield takes the first free place: x -
	// 5 without a helm, x - 10 with one.
	const bool hasHelmBar = theRirira->helmHealth > 0;
	if (hasHelmBar)
		DrawHealthbar(g, x - 5, y, kBarWidth, kBarHeight, Color(224, 224, 0, 255), theRirira->helmHealth,
			theRirira->helmMaxHealth);
	if (theRirira->shieldHealth > 0)
		DrawHealthbar(g, hasHelmBar ? x - 10 : x - 5, y, kBarWidth, kBarHeight, Color(150, 56, 201, 255),
			theRirira->shieldHealth, theRirira->shieldMaxHealth);
}

// ---- The developer overlays ----

namespace
{

std::string RiriraSpawnDebugText(Board* theBoard)
{
	// Time passed since the countdown began: a start of 2500 with 2000 left gives 500, or 20%. A
	// start of 0 is shown as 0% instead of dividing by it.
	const int d = theBoard->ririraCountDownStart - theBoard->ririraCountDown;
	const double aShare = theBoard->ririraCountDownStart != 0 ? 100.0 * d / theBoard->ririraCountDownStart : 0.0;
	std::string aText = "RIRIRA SPAWNING DEBUG\n";
	aText += Format("CurrentWave: %d of %d\n", theBoard->currentWave, theBoard->numWaves);
	aText += Format("TimeSinseLastSpawn: %d %s\n", d, d > 400 ? "" : "(too soon)");
	aText += Format("RiriraCountDown: %d/%d (%.0f%%)\n", theBoard->ririraCountDown, theBoard->ririraCountDownStart,
		aShare);
	// The value -1 stands for no trigger yet, so the percentage is worked out only past this test.
	if (theBoard->ririraHealthToNextWave == -1)
		aText += "RiriraHealth: before first wave\n";
	else
	{
		// The latest wave has the index currentWave - 1, so wave 0 is kept out to avoid an index
		// of -1.
		const int aHealth =
			theBoard->currentWave > 0 ? theBoard->TotalRirirasHealthInWave(theBoard->currentWave - 1) : 0;
		const int aTrigger = theBoard->ririraHealthToNextWave;
		// At least 1, so the division below holds even when the starting health equals the
		// trigger.
		const int aSpan = std::max(1, theBoard->ririraHealthWaveStart - aTrigger);
		// The percentage tells how far the wave's health has fallen towards the trigger. From 1000
		// with a trigger of 600 the span is 400: health 1000 gives 0%, 800 gives 50% and 600 gives
		// 100%.
		aText += Format("RiriraHealth: CurRiriraHealth %d trigger %d (%.0f%%)\n", aHealth, aTrigger,
			double(aTrigger + aSpan - aHealth) / aSpan * 100.0);
	}
	if (theBoard->hugeWaveCountDown > 0)
		aText += Format("HugeWaveCountDown: %d\n", theBoard->hugeWaveCountDown);
	if (Ririra* aBoss = theBoard->GetBossRirira())
	{
		aText += Format("\nSpawn: %d\n", aBoss->summonCounter);
		aText += Format("Stomp: %d\n", aBoss->bossStompCounter);
		aText += Format("Bungee: %d\n", aBoss->bossBungeeCounter);
		aText += Format("Head: %d\n", aBoss->bossHeadCounter);
		aText += Format("Health: %d of %d\n", aBoss->bodyHealth, aBoss->bodyMaxHealth);
	}
	return aText;
}

std::string MusicDebugText(Board* theBoard)
{
	std::string aText = "MUSIC DEBUG\n";
	aText += Format("CurrentWave: %d of %d\n", theBoard->currentWave, theBoard->numWaves);
	Music* aMusic = theBoard->app->music;
	if (aMusic == nullptr || aMusic->currentTune == MUSIC_TUNE_NONE)
		return aText + "No music";
	aText += "Music Burst: ";
	// The totals 400 and 800, and 50 for the drums, are written out here and not read from Music,
	// so they do not follow a change made there.
	switch (aMusic->burstState)
	{
	case BURST_IDLE: aText += "Off"; break;
	case BURST_RISING: aText += Format("Starting %d/%d", aMusic->burstCounter, 400); break;
	case BURST_FULL: aText += Format("On at least until %d/%d", aMusic->burstCounter, 800); break;
	case BURST_FALLING: aText += Format("Finishing %d/%d", aMusic->burstCounter, 400); break;
	}
	switch (aMusic->drumsState)
	{
	case DRUMS_OFF: aText += ", Drums off"; break;
	case DRUMS_ARMED: aText += ", Drums queued on"; break;
	case DRUMS_ON: aText += ", Drums on"; break;
	case DRUMS_ENDING: aText += ", Drums queued off"; break;
	case DRUMS_FADING: aText += Format(", Drums fading off %d/%d", aMusic->drumsCounter, 50); break;
	}
	return aText + "\n";
}

std::string MemoryDebugText(Board* theBoard)
{
	// All start at 0, so a missing effect system or holder is reported as 0 and its line stays in
	// the list.
	unsigned anAttachments = 0, anEmitters = 0, aParticles = 0, aSystems = 0, aTrails = 0, aReanims = 0;
	if (EffectSystem* aSystem = theBoard->app->effectSystem)
	{
		if (aSystem->attachmentHolder != nullptr)
			anAttachments = aSystem->attachmentHolder->attachments.size;
		if (aSystem->particleHolder != nullptr)
		{
			anEmitters = aSystem->particleHolder->emitters.size;
			aParticles = aSystem->particleHolder->particles.size;
			aSystems = aSystem->particleHolder->particleSystems.size;
		}
		if (aSystem->trailHolder != nullptr)
			aTrails = aSystem->trailHolder->trails.size;
		if (aSystem->reanimationHolder != nullptr)
			aReanims = aSystem->reanimationHolder->reanimations.size;
	}
	std::string aText = "MEMORY DEBUG\n";
	aText += Format("attachments %u\n", anAttachments);
	aText += Format("emitters %u\n", anEmitters);
	aText += Format("particles %u\n", aParticles);
	aText += Format("particle systems %u\n", aSystems);
	aText += Format("trails %u\n", aTrails);
	aText += Format("reanimation %u\n", aReanims);
	aText += Format("zombies %u\n", unsigned(theBoard->zombies.size));
	aText += Format("plants %u\n", unsigned(theBoard->plants.size));
	aText += Format("projectiles %u\n", unsigned(theBoard->projectiles.size));
	aText += Format("coins %u\n", unsigned(theBoard->coins.size));
	aText += Format("vove mowers %u\n", unsigned(theBoard->voveMowers.size));
	aText += Format("grid items %u\n", unsigned(theBoard->gridItems.size));
	return aText;
}

} // namespace

void Board::DrawDebugText(Graphics* g)
{
	std::string aText;
	// Any other mode returns before drawing. The collision mode has only a title here, since its
	// content is the outlines of DrawDebugObjectRects.
	switch (debugTextMode)
	{
	case DEBUG_TEXT_RIRIRA_SPAWN: aText = RiriraSpawnDebugText(this); break;
	case DEBUG_TEXT_MUSIC: aText = MusicDebugText(this); break;
	case DEBUG_TEXT_MEMORY: aText = MemoryDebugText(this); break;
	case DEBUG_TEXT_COLLISION: aText = "COLLISION DEBUG\n"; break;
	default: return;
	}
	Vorla::_Font* aFont = Vorla::FONT_PICO129;
	if (aFont == nullptr)
		return;
	// Four black copies, each one pixel or so away from (10, 90), form an outline that keeps the
	// white text readable on any background. The white copy must come last. The huge width means
	// that lines break only at the newlines in the text.
	const int kShadows[4][2] = { { 10, 89 }, { 11, 91 }, { 9, 90 }, { 11, 90 } };
	for (const auto& aShadow : kShadows)
		TarvDrawStringWrappedHelper(g, aText, TRect<int>(aShadow[0], aShadow[1], 10000000, 600), aFont, Color::Black,
			DrawStringJustification::Left, true);
	TarvDrawStringWrappedHelper(g, aText, TRect<int>(10, 90, 10000000, 600), aFont, Color::White,
		DrawStringJustification::Left, true);
}

void Board::DrawDebugObjectRects(Graphics* g)
{
	if (debugTextMode != DEBUG_TEXT_COLLISION)
		return;
	const Color aGreen(0, 255, 0, 255);
	const Color aRed(255, 0, 0, 255);
	auto Outline = [g](const TRect<int>& theRect, const Color& theColor)
	{
		g->SetColor(theColor);
		g->DrawRect(theRect);
	};
	for (uint32_t i = 0; i < plants.maxUsedCount; i++)
	{
		// An id above 0xFFFF marks a slot in use. It is tested before the object is read, so free
		// slots below maxUsedCount are skipped without touching their contents. The loops below
		// follow the same rule.
		if (plants.ids[i] <= 0xFFFF || plants.block[i].dead)
			continue;
		Plant& aPlant = plants.block[i];
		Outline(aPlant.GetPlantRect(), aGreen);
		const TRect<int> aMain = aPlant.GetPlantAttackRect(WEAPON_PRIMARY);
		// Attack areas 800 or more wide are left out, here and for the second weapon; they would
		// span the whole screen.
		if (aMain.mWidth < 800)
			Outline(aMain, aRed);
		const TRect<int> aSecond = aPlant.GetPlantAttackRect(WEAPON_SECONDARY);
		if (aSecond.mWidth < 800)
			Outline(aSecond, Color(255, 0, 128, 255));
	}
	for (uint32_t i = 0; i < zombies.maxUsedCount; i++)
	{
		// Unlike the other loops this one also skips objects that are still dying, not only the
		// dead.
		if (zombies.ids[i] <= 0xFFFF || zombies.block[i].IsDeadOrDying())
			continue;
		Outline(zombies.block[i].GetRiriraRect(), aGreen);
		Outline(zombies.block[i].GetRiriraAttackRect(), aRed);
	}
	for (uint32_t i = 0; i < voveMowers.maxUsedCount; i++)
		if (voveMowers.ids[i] > 0xFFFF && !voveMowers.block[i].dead)
			Outline(voveMowers.block[i].GetVoveMowerAttackRect(), aRed);
	for (uint32_t i = 0; i < projectiles.maxUsedCount; i++)
		if (projectiles.ids[i] > 0xFFFF && !projectiles.block[i].dead)
			Outline(projectiles.block[i].GetProjectileRect(), aRed);
}

bool Board::IsScaryPotterZuzoTalking()
{
	// The countdown to the next stage must be running and he must be present. DrawUITop needs this
	// to draw him during play, where the intro and garden tests do not apply.
	return app->IsScaryPotterLevel() && nextSurvivalStageCounter > 0 && IsCrazyZuzoPresent();
}
