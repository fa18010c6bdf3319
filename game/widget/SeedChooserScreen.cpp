// The seed chooser screen: construction (buttons, records, the survival repick's recharges, the
// packets put in at once), the layout of chooser and bank slots, the moves and flights of the
// packets, input, the button actions, the cursor, drawing and the hand-over of the picks.
#include "game/widget/SeedChooserScreen.h"

#include "effects/TarvCommon.h"
#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/Music.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AlmanacDialog.h"
#include "game/widget/GameButton.h"
#include "game/widget/ImitaterDialog.h"
#include "game/widget/StoreScreen.h"
#include "game/widget/ToolTipWidget.h"

namespace
{

// Runs the chooser around one record per seed type, whose state moves between chooser, flight and
// bank. A click starts a flight and changes seedsInBank at once; Update moves the packet along its
// path and LandFlyingSeed settles it. Most lookups see settled packets only, so MouseDown lands
// every owned flying packet before it acts, and ButtonDepress refuses while one is in the air.
// Buttons are drawn and polled by hand, with their ids leading to ButtonDepress. CloseSeedChooser
// finally copies the bank's records into the board's seed packets and tells the cut scene.
const Vorla::Color kDisabledLabel(64, 64, 64, 255);

// The look of the view-vove, almanac and store buttons.
GameButton* MakeSmallButton(int theId, const char* theLabel, int x, int y, Vorla::Widget* theOwner)
{
	// The caller owns the button; the screen's destructor deletes the three made here.
	GameButton* aButton = new GameButton(theId);
	aButton->SetLabel(theLabel);
	aButton->Resize(x, y, Vorla::ImageWidth(Vorla::IMAGE_SEEDCHOOSER_BUTTON2),
		Vorla::ImageHeight(Vorla::IMAGE_SEEDCHOOSER_BUTTON2_GLOW));
	aButton->buttonImage = Vorla::IMAGE_SEEDCHOOSER_BUTTON2;
	aButton->overImage = Vorla::IMAGE_SEEDCHOOSER_BUTTON2_GLOW;
	aButton->SetFont(Vorla::FONT_ZARUDOZEVI12);
	aButton->colors[0] = kSmallButtonLabel;
	aButton->colors[1] = kSmallButtonLabel;
	aButton->textOffsetY = 1;
	aButton->parentWidget = theOwner;
	return aButton;
}

// Both directions count. Such a packet is in neither the bank nor the chooser for the code that
// tests those states.
bool IsFlying(const ChosenSeed& theSeed)
{
	return theSeed.seedState == CHOSEN_SEED_FLYING_TO_BANK || theSeed.seedState == CHOSEN_SEED_FLYING_TO_CHOOSER;
}

} // namespace

// ---- Construction ----

SeedChooserScreen::SeedChooserScreen()
{
	mClip = false;
	app = gVoveApp;
	// Taken once from the app, so a non-null board also means a non-null app; the checks below
	// rely on that.
	board = app != nullptr ? app->board : nullptr;

	toolTip = new ToolTipWidget();
	toolTip->maxWidth = app != nullptr ? app->GetInteger("SEED_CHOOSER_SCREEN_TOOL_TIP_MAX_LINE_WIDTH", 0) : 0;
	toolTipSeed = -1;

	MakeButtons();
	// Resets every record, so it must run before the steps below that store recharges or fill the
	// bank.
	InitChosenSeeds();
	if (board != nullptr && board->cutScene != nullptr && board->cutScene->IsSurvivalRepick())
		TakeSurvivalRepickPackets();
	if (board != nullptr && app->gameMode == GAME_MODE_SEEING_STARS)
	{
		// Not marked as Zuzo's pick, so the player can still send it back to the chooser.
		PutIntoBankAtOnce(chosenSeeds[STARFRUIT], 0);
		seedsInBank = 1;
	}
	// Zuzo picks only when the adventure is being replayed.
	if (board != nullptr && app->IsAdventureMode() && !app->IsFirstTimeAdventureMode())
		CrazyZuzoPickSeeds();
	// Needs the button from MakeButtons and the Imitater's record from InitChosenSeeds.
	UpdateImitaterButton();
}

// The screen owns its seven buttons and the tool tip, and frees them here.
SeedChooserScreen::~SeedChooserScreen()
{
	delete startButton;
	delete randomButton;
	delete viewVoveButton;
	delete storeButton;
	delete almanacButton;
	delete menuButton;
	delete imitaterButton;
	delete toolTip;
}

// The buttons in the order 100, 104, 101, 102, 103, 105, 106.
void SeedChooserScreen::MakeButtons()
{
	// The number is the id ButtonDepress switches on, so the two must be changed together.
	startButton = new GameButton(100);
	startButton->SetLabel("[LETS_ROCK_BUTTON]");
	startButton->Resize(154, 545, 156, 42);
	startButton->buttonImage = Vorla::IMAGE_SEEDCHOOSER_BUTTON;
	startButton->disabledImage = Vorla::IMAGE_SEEDCHOOSER_BUTTON_DISABLED;
	startButton->overOverlayImage = Vorla::IMAGE_SEEDCHOOSER_BUTTON_GLOW;
	startButton->SetFont(Vorla::FONT_DWARVENTARVCRAFT18YELLOW);
	startButton->colors[1] = Vorla::Color::White;
	startButton->textOffsetY = -1;
	// The bank is not full yet. This call also sets colors[0], the normal label colour, which is
	// why only colors[1] is set above.
	EnableStartButton(false);

	menuButton = new GameButton(104);
	menuButton->SetLabel("[MENU_BUTTON]");
	menuButton->Resize(681, -10, 117, 46);
	menuButton->drawStoneButton = true;

	randomButton = new GameButton(101);
	randomButton->SetLabel("(Debug Play)");
	randomButton->Resize(332, 546, 100, 30);
	// Blank images leave just the label to be seen.
	randomButton->buttonImage = Vorla::IMAGE_BLANK;
	randomButton->overImage = Vorla::IMAGE_BLANK;
	randomButton->downImage = Vorla::IMAGE_BLANK;
	randomButton->SetFont(Vorla::FONT_ZARUDOZEVI12);
	randomButton->colors[0] = kPageButtonLabel;
	randomButton->colors[1] = kPageButtonHoverLabel;
	// Debug mode only.
	randomButton->SetShown(app != nullptr && app->debugMode);

	const bool aRepick = board != nullptr && board->cutScene != nullptr && board->cutScene->IsSurvivalRepick();
	viewVoveButton = MakeSmallButton(102, "[VIEW_VOVE]", 22, 561, this);
	// The vove view is offered only on a survival repick.
	viewVoveButton->SetShown(aRepick);
	almanacButton = MakeSmallButton(103, "[ALMANAC_BUTTON]", 560, 572, this);
	almanacButton->SetShown(app != nullptr && app->CanShowAlmanac());
	storeButton = MakeSmallButton(105, "[SHOP_BUTTON]", 680, 572, this);
	storeButton->SetShown(app != nullptr && app->CanShowStore());

	imitaterButton = new GameButton(106);
	imitaterButton->Resize(IMITATER_X, IMITATER_Y, Vorla::ImageWidth(Vorla::IMAGE_IMITATERSEED),
		Vorla::ImageHeight(Vorla::IMAGE_IMITATERSEED));
	imitaterButton->buttonImage = Vorla::IMAGE_IMITATERSEED;
	imitaterButton->overImage = Vorla::IMAGE_IMITATERSEED;
	imitaterButton->downImage = Vorla::IMAGE_IMITATERSEED;
	imitaterButton->disabledImage = Vorla::IMAGE_IMITATERSEEDDISABLED;
	imitaterButton->parentWidget = this;
}

void SeedChooserScreen::InitChosenSeeds()
{
	for (int i = 0; i < NUM_CHOSEN_SEEDS; i++)
	{
		ChosenSeed& aSeed = chosenSeeds[i];
		aSeed = ChosenSeed();
		// The record's index is its seed type; other methods index chosenSeeds by type and rely on
		// this.
		aSeed.seedType = static_cast<SeedType>(i);
		if (i == IMITATER)
		{
			aSeed.x = IMITATER_X;
			aSeed.y = IMITATER_Y;
			// The Imitater has no place in the grid: its button stands for it until the dialog has
			// chosen a plant to copy.
			aSeed.seedState = CHOSEN_SEED_NOT_SHOWN;
		}
		else
		{
			GetSeedPositionInChooser(i, aSeed.x, aSeed.y);
			aSeed.seedState = CHOSEN_SEED_IN_CHOOSER;
		}
		aSeed.startX = aSeed.endX = aSeed.x;
		aSeed.startY = aSeed.endY = aSeed.y;
	}
}

// The recharges of the packets the last stage ended with; the bank is emptied for the new picks.
void SeedChooserScreen::TakeSurvivalRepickPackets()
{
	SeedBank* aBank = board->seedBank;
	if (aBank == nullptr)
		return;
	// Bounded by the array as well as by the packet count.
	for (int i = 0; i < aBank->numPackets && i < SeedBank::MAX_PACKETS; i++)
	{
		const SeedPacket& aPacket = aBank->seedPackets[i];
		// A packet without a usable type would index outside chosenSeeds.
		if (aPacket.packetType < 0 || aPacket.packetType >= NUM_CHOSEN_SEEDS)
			continue;
		ChosenSeed& aSeed = chosenSeeds[aPacket.packetType];
		// Kept in the record until CloseSeedChooser gives it to the new packet, should the same
		// seed be picked again.
		aSeed.refreshing = aPacket.refreshing;
		aSeed.refreshCounter = aPacket.refreshCounter;
	}
	aBank->numPackets = 0;
}

// Into bank slot theSlot without a flight, at the bank's own packet place.
void SeedChooserScreen::PutIntoBankAtOnce(ChosenSeed& theChosenSeed, int theSlot)
{
	// Leaves seedsInBank alone; the caller has to count the packet.
	theChosenSeed.x = theChosenSeed.startX = theChosenSeed.endX = board->GetSeedPacketPositionX(theSlot);
	theChosenSeed.y = theChosenSeed.startY = theChosenSeed.endY = 8;
	theChosenSeed.seedState = CHOSEN_SEED_IN_BANK;
	theChosenSeed.seedIndexInBank = theSlot;
}

// ---- Layout ----

bool SeedChooserScreen::Has7Rows()
{
	// Decides between the tighter layout with 48 places and the one with 40. Finishing the
	// adventure, the purchase or any one of the listed seeds is enough.
	if (app == nullptr)
		return false;
	if (app->HasFinishedAdventure())
		return true;
	if (app->playerInfo != nullptr && app->playerInfo->purchases[STORE_ITEM_GATLING_PEA] != 0)
		return true;
	for (SeedType aType : { TWIN_SUNFLOWER, GLOOM_SHROOM, CATTAIL, WINTER_MELON, GOLD_MAGNET })
		if (app->HasSeedType(aType))
			return true;
	return false;
}

void SeedChooserScreen::GetSeedPositionInChooser(int theIndex, int& x, int& y)
{
	if (theIndex == IMITATER)
	{
		x = IMITATER_X;
		y = IMITATER_Y;
		return;
	}
	// Eight to a row. Index 10 is column 2 of row 1: x is 22 + 106 = 128, and y is 193 in the
	// tighter layout or 201 in the other.
	x = 22 + 53 * (theIndex % 8);
	y = Has7Rows() ? 123 + 70 * (theIndex / 8) : 128 + 73 * (theIndex / 8);
}

void SeedChooserScreen::GetSeedPositionInBank(int theIndex, int& x, int& y)
{
	SeedBank* aBank = board != nullptr ? board->seedBank : nullptr;
	const int aBankX = aBank != nullptr ? aBank->x : 0;
	const int aBankY = aBank != nullptr ? aBank->y : 0;
	// The bank does not move with this screen, so the screen's own position is subtracted. With
	// the bank at y 0 and the screen at y 516, the result is y -508. A missing board or bank
	// counts as 0.
	x = aBankX + (board != nullptr ? board->GetSeedPacketPositionX(theIndex) : 0) - mX;
	y = aBankY - mY + 8;
}

int SeedChooserScreen::SeedHitTest(int x, int y)
{
	if (!mMouseVisible || app == nullptr)
		return -1;
	// Tests the records' current places, so a flying packet is hit where it is now. Where packets
	// overlap, the lowest index wins.
	for (int i = 0; i < NUM_CHOSEN_SEEDS; i++)
	{
		const ChosenSeed& aSeed = chosenSeeds[i];
		if (!app->HasSeedType(static_cast<SeedType>(i)) || aSeed.seedState == CHOSEN_SEED_NOT_SHOWN)
			continue;
		// The right and bottom edges are outside, so packets that touch do not share a pixel.
		if (x >= aSeed.x && x < aSeed.x + PACKET_WIDTH && y >= aSeed.y && y < aSeed.y + PACKET_HEIGHT)
			return i;
	}
	return -1;
}

// Returns the record's index, or -1 when the slot is empty or its packet is still on the way.
int SeedChooserScreen::FindSeedInBank(int theIndex)
{
	for (int i = 0; i < NUM_CHOSEN_SEEDS; i++)
	{
		const ChosenSeed& aSeed = chosenSeeds[i];
		if (app->HasSeedType(static_cast<SeedType>(i)) && aSeed.seedState == CHOSEN_SEED_IN_BANK &&
			aSeed.seedIndexInBank == theIndex)
			return i;
	}
	return -1;
}

// ---- Moves ----

void SeedChooserScreen::ClickedSeedInChooser(ChosenSeed& theChosenSeed)
{
	const int aPackets = board->seedBank->numPackets;
	// A full bank takes nothing more, and the click has no effect.
	if (seedsInBank == aPackets)
		return;
	theChosenSeed.timeStartMotion = chooserAge;
	theChosenSeed.timeEndMotion = chooserAge + 25;
	theChosenSeed.startX = theChosenSeed.x;
	theChosenSeed.startY = theChosenSeed.y;
	// The count before the increase is the first free slot: with 2 packets in the bank the new one
	// goes to slot 2 and the count becomes 3.
	GetSeedPositionInBank(seedsInBank, theChosenSeed.endX, theChosenSeed.endY);
	theChosenSeed.seedState = CHOSEN_SEED_FLYING_TO_BANK;
	theChosenSeed.seedIndexInBank = seedsInBank;
	seedsInFlight++;
	// Counted at take-off rather than on landing, so the slot is reserved during the flight.
	seedsInBank++;
	RemoveToolTip();
	app->PlaySample(Vorla::SOUND_TAP);
	// The button lights up while the last packet still flies, but ButtonDepress waits for it to
	// land.
	if (seedsInBank == aPackets)
		EnableStartButton(true);
}

void SeedChooserScreen::ClickedSeedInBank(ChosenSeed& theChosenSeed)
{
	const int aPackets = board->seedBank->numPackets;
	// Closes the gap: with slot 1 of four taken out, the packets of slots 2 and 3 move to 1 and 2.
	// FindSeedInBank misses flying packets, so the bank must have settled first; MouseDown sees to
	// that.
	for (int k = theChosenSeed.seedIndexInBank + 1; k < aPackets; k++)
	{
		const int aFound = FindSeedInBank(k);
		if (aFound < 0)
			continue;
		ChosenSeed& aSeed = chosenSeeds[aFound];
		aSeed.timeStartMotion = chooserAge;
		// The neighbours take 15 ticks to move up, the removed packet 25 to fly home.
		aSeed.timeEndMotion = chooserAge + 15;
		aSeed.startX = aSeed.x;
		aSeed.startY = aSeed.y;
		GetSeedPositionInBank(k - 1, aSeed.endX, aSeed.endY);
		aSeed.seedIndexInBank = k - 1;
		aSeed.seedState = CHOSEN_SEED_FLYING_TO_BANK;
		seedsInFlight++;
	}
	theChosenSeed.timeStartMotion = chooserAge;
	theChosenSeed.timeEndMotion = chooserAge + 25;
	theChosenSeed.startX = theChosenSeed.x;
	theChosenSeed.startY = theChosenSeed.y;
	GetSeedPositionInChooser(theChosenSeed.seedType, theChosenSeed.endX, theChosenSeed.endY);
	theChosenSeed.seedState = CHOSEN_SEED_FLYING_TO_CHOOSER;
	// Means nothing outside the bank, as the index is read only together with the IN_BANK state.
	theChosenSeed.seedIndexInBank = 0;
	seedsInFlight++;
	seedsInBank--;
	RemoveToolTip();
	// One slot has just become free, so the bank can no longer be full.
	EnableStartButton(false);
	app->PlaySample(Vorla::SOUND_TAP);
}

// Ends one flight, whichever way it goes. A packet that is not flying is left alone, so
// seedsInFlight drops once for each flight.
void SeedChooserScreen::LandFlyingSeed(ChosenSeed& theChosenSeed)
{
	if (theChosenSeed.seedState == CHOSEN_SEED_FLYING_TO_BANK)
		theChosenSeed.seedState = CHOSEN_SEED_IN_BANK;
	else if (theChosenSeed.seedState == CHOSEN_SEED_FLYING_TO_CHOOSER)
		theChosenSeed.seedState = CHOSEN_SEED_IN_CHOOSER;
	else
		return;
	// Snaps to the end point, since a click may land the packet in the middle of its path.
	theChosenSeed.x = theChosenSeed.endX;
	theChosenSeed.y = theChosenSeed.endY;
	theChosenSeed.timeStartMotion = 0;
	theChosenSeed.timeEndMotion = 0;
	seedsInFlight--;
	// The Imitater has no place in the chooser: on coming back it vanishes, forgets the plant it
	// copied and makes its button usable again.
	if (theChosenSeed.seedType == IMITATER && theChosenSeed.seedState == CHOSEN_SEED_IN_CHOOSER)
	{
		theChosenSeed.seedState = CHOSEN_SEED_NOT_SHOWN;
		theChosenSeed.imitaterType = SEED_NONE;
		UpdateImitaterButton();
	}
}

void SeedChooserScreen::LandAllFlyingSeeds()
{
	for (ChosenSeed& aSeed : chosenSeeds)
		if (app->HasSeedType(aSeed.seedType) && IsFlying(aSeed))
			LandFlyingSeed(aSeed);
}

void SeedChooserScreen::EnableStartButton(bool theEnabled)
{
	startButton->SetDisabled(!theEnabled);
	// The label colour has to change with the state, so use this method rather than SetDisabled
	// alone.
	startButton->colors[0] = theEnabled ? Vorla::Color::White : kDisabledLabel;
}

void SeedChooserScreen::RemoveToolTip()
{
	toolTip->visible = false;
	// With -1 stored, ShowToolTip builds the tip anew even for the same seed.
	toolTipSeed = -1;
}

// ---- Update ----

void SeedChooserScreen::Update()
{
	Vorla::Widget::Update();
	// The clock for all flights: their start and end times are values of this counter.
	chooserAge++;
	if (app == nullptr)
		return;
	// Kept for ShowToolTip and UpdateCursor, which run without a mouse event.
	lastMouseX = app->mWidgetManager->mLastMouseX;
	lastMouseY = app->mWidgetManager->mLastMouseY;
	if (toolTip->warningFlashCounter > 0)
		toolTip->warningFlashCounter--;

	for (ChosenSeed& aSeed : chosenSeeds)
	{
		if (!app->HasSeedType(aSeed.seedType) || !IsFlying(aSeed))
			continue;
		aSeed.x = TarvAnimateCurve(aSeed.timeStartMotion, aSeed.timeEndMotion, chooserAge, aSeed.startX, aSeed.endX,
			TarvCurves::EaseInOut);
		aSeed.y = TarvAnimateCurve(aSeed.timeStartMotion, aSeed.timeEndMotion, chooserAge, aSeed.startY, aSeed.endY,
			TarvCurves::EaseInOut);
		// Landing makes sure of the exact end place and the settled state, whatever the curve
		// returned.
		if (chooserAge >= aSeed.timeEndMotion)
			LandFlyingSeed(aSeed);
	}

	// After the flights, so a packet that lands in this tick can have its tip at once.
	ShowToolTip();
	for (GameButton* aButton :
		{ startButton, randomButton, viewVoveButton, almanacButton, imitaterButton, storeButton, menuButton })
		aButton->Update();
	if (chooserState == CHOOSER_STATE_VIEW_VOVE)
		UpdateViewVove();

	// During a dialog, the shovel tutorial or the upsell mode the cursor is not touched here.
	const bool aShovelTutorial = board != nullptr && board->cutScene != nullptr && board->cutScene->IsInShovelTutorial();
	if (app->GetDialogCount() == 0 && !aShovelTutorial && app->gameMode != GAME_MODE_UPSELL)
		UpdateCursor();
	MarkDirty();
}

void SeedChooserScreen::UpdateCursor()
{
	if (!mMouseVisible)
	{
		app->SetCursor(Vorla::CURSOR_POINTER);
		return;
	}
	if (chooserState == CHOOSER_STATE_VIEW_VOVE)
	{
		app->SetCursor(Vorla::CURSOR_POINTER);
		return;
	}
	const int aHit = SeedHitTest(lastMouseX, lastMouseY);
	if (aHit >= 0)
	{
		const ChosenSeed& aSeed = chosenSeeds[aHit];
		const bool aZuzoSeed = aSeed.seedState == CHOSEN_SEED_IN_BANK && aSeed.crazyZuzoPicked;
		const bool aRefused = app->gameMode == GAME_MODE_LAST_STAND && SeedNotAllowedToPick(aSeed.seedType);
		// Zuzo's locked picks and refused seeds give no hand, since clicking them moves nothing;
		// the buttons are still tested below.
		if (!aZuzoSeed && !aRefused)
		{
			app->SetCursor(Vorla::CURSOR_HAND);
			return;
		}
	}
	for (GameButton* aButton :
		{ startButton, randomButton, viewVoveButton, almanacButton, imitaterButton, storeButton, menuButton })
	{
		if (aButton->IsMouseOver())
		{
			app->SetCursor(Vorla::CURSOR_HAND);
			return;
		}
	}
	app->SetCursor(Vorla::CURSOR_POINTER);
}

// ---- Input ----

void SeedChooserScreen::MouseDown(int x, int y, int theClickCount)
{
	Vorla::Widget::MouseDown(x, y, theClickCount);
	// The methods below act on settled packets, and ButtonDepress ignores calls during a flight,
	// so landing comes first.
	if (AnySeedFlying())
		LandAllFlyingSeeds();
	if (chooserState == CHOOSER_STATE_VIEW_VOVE)
	{
		CancelVoveView();
		return;
	}
	// The first taker ends the press: buttons go before street zombies, and those before packets.
	if (MouseDownOnButtons())
		return;
	if (MouseDownOnStreetRirira(x, y))
		return;
	MouseDownOnSeed(x, y);
}

// The press sounds of the buttons and the actions that come on the press; true when the mouse
// was over one.
bool SeedChooserScreen::MouseDownOnButtons()
{
	if (randomButton->IsMouseOver())
	{
		app->PlaySample(Vorla::SOUND_TAP);
		ButtonDepress(101);
		return true;
	}
	if (viewVoveButton->IsMouseOver())
	{
		app->PlaySample(Vorla::SOUND_TAP);
		ButtonDepress(102);
		return true;
	}
	// Only the sound comes on the press; MouseUp runs the action of this button and of the three
	// below.
	if (menuButton->IsMouseOver())
	{
		app->PlaySample(Vorla::SOUND_GRAVEBUTTON);
		return true;
	}
	if (startButton->IsMouseOver() || almanacButton->IsMouseOver() || storeButton->IsMouseOver())
	{
		app->PlaySample(Vorla::SOUND_TAP);
		return true;
	}
	if (imitaterButton->IsMouseOver())
	{
		// With a full bank the press is swallowed without a sound, as the copy would have no slot.
		if (seedsInBank != board->seedBank->numPackets)
		{
			app->PlaySample(Vorla::SOUND_TAP);
			OpenImitaterDialog();
		}
		return true;
	}
	return false;
}

void SeedChooserScreen::OpenImitaterDialog()
{
	ImitaterDialog* aDialog = new ImitaterDialog();
	app->AddDialog(VOVE_DIALOG_IMITATER, aDialog);
	// Centred in the screen: a 500 wide dialog in an 800 wide screen goes to x 150.
	aDialog->Resize((mWidth - aDialog->mWidth) / 2, (mHeight - aDialog->mHeight) / 2, aDialog->mWidth,
		aDialog->mHeight);
	app->mWidgetManager->SetFocus(aDialog);
}

// A street zombie of the intro opens its almanac page; true when one did.
bool SeedChooserScreen::MouseDownOnStreetRirira(int x, int y)
{
	// Zombies behind the bank or these two buttons are not clickable, and without the almanac none
	// are.
	if (board->seedBank->ContainsPoint(x, y) || almanacButton->IsMouseOver() || storeButton->IsMouseOver() ||
		!app->CanShowAlmanac())
		return false;
	// The board has its own offset, which must come off before the hit test.
	Ririra* aRirira = board->RiriraHitTest(x - board->mX, y - board->mY);
	if (aRirira == nullptr || aRirira->fromWave != FROM_WAVE_STREET || aRirira->ririraType == REDEYED_GARGANTUAR)
		return false;
	app->PlaySample(Vorla::SOUND_TAP);
	// Read before the wait; aRirira is not used after the dialog has opened.
	const RiriraType aType = aRirira->ririraType;
	app->DoAlmanacDialog(SEED_NONE, aType)->WaitForResult(true);
	// The selection tune is asked for again once the almanac has closed.
	if (app->music != nullptr)
		app->music->MakeSureMusicIsPlaying(MUSIC_TUNE_SELECTION);
	return true;
}

void SeedChooserScreen::MouseDownOnSeed(int x, int y)
{
	const int aHit = SeedHitTest(x, y);
	if (aHit < 0)
		return;
	ChosenSeed& aSeed = chosenSeeds[aHit];
	// Refused without a sound.
	if (app->gameMode == GAME_MODE_LAST_STAND && SeedNotAllowedToPick(aSeed.seedType))
		return;
	if (aSeed.seedState == CHOSEN_SEED_IN_BANK && aSeed.crazyZuzoPicked)
	{
		app->PlaySample(Vorla::SOUND_BUZZER);
		// Update counts this down, so the warning flashes for 70 ticks.
		toolTip->warningFlashCounter = 70;
	}
	else if (aSeed.seedState == CHOSEN_SEED_IN_BANK)
		ClickedSeedInBank(aSeed);
	else if (aSeed.seedState == CHOSEN_SEED_IN_CHOOSER)
		ClickedSeedInChooser(aSeed);
}

void SeedChooserScreen::MouseUp(int x, int y, int theClickCount)
{
	(void)x;
	(void)y;
	// Anything but a single left click is ignored.
	if (theClickCount != 1)
		return;
	// The four buttons for which MouseDownOnButtons only played a sound. The random and view
	// buttons have already acted on the press.
	for (GameButton* aButton : { menuButton, startButton, almanacButton, storeButton })
	{
		if (aButton->IsMouseOver())
		{
			ButtonDepress(aButton->id);
			return;
		}
	}
}

void SeedChooserScreen::KeyChar(char theChar)
{
	if (board != nullptr)
		board->KeyChar(theChar);
}

void SeedChooserScreen::KeyDown(Vorla::KeyCode theKey)
{
	// Typing reaches the board even during the vove view, as this comes before the return below.
	if (board != nullptr)
		board->DoTypingCheck(theKey);
	if (chooserState == CHOOSER_STATE_VIEW_VOVE)
	{
		if (theKey == Vorla::KEYCODE_RETURN || theKey == Vorla::KEYCODE_ESCAPE || theKey == Vorla::KEYCODE_SPACE)
			CancelVoveView();
		return;
	}
	// Escape opens the options like the menu button; during the view it has been used up above to
	// cancel.
	if (theKey == Vorla::KEYCODE_ESCAPE)
		ButtonDepress(104);
}

// ---- Button actions ----

void SeedChooserScreen::ButtonDepress(int theId)
{
	// Guards every button action: no flights, no vove view running, and a visible mouse.
	if (AnySeedFlying() || chooserState == CHOOSER_STATE_VIEW_VOVE || !mMouseVisible)
		return;
	switch (theId)
	{
	case 102:
		chooserState = CHOOSER_STATE_VIEW_VOVE;
		// UpdateViewVove enables it again when the view is over.
		menuButton->disabled = true;
		viewVoveTime = 0;
		break;
	case 103:
		app->DoAlmanacDialog(SEED_NONE, RIRIRA_NONE)->WaitForResult(true);
		if (app->music != nullptr)
			app->music->MakeSureMusicIsPlaying(MUSIC_TUNE_SELECTION);
		break;
	case 105:
		OpenStore();
		break;
	case 104:
	{
		// Cleared before the cursor is chosen and the options open, so the button does not keep
		// its pressed look behind them.
		menuButton->isOver = false;
		menuButton->isDown = false;
		const bool aShovelTutorial = board->cutScene != nullptr && board->cutScene->IsInShovelTutorial();
		if (app->GetDialogCount() == 0 && !aShovelTutorial && app->gameMode != GAME_MODE_UPSELL)
			UpdateCursor();
		app->DoNewOptions(false);
		break;
	}
	case 100:
		// With fewer seeds than slots the bank cannot be filled, so nothing happens; the random
		// fill below has the same condition.
		if (app->GetSeedsAvailable() >= board->seedBank->numPackets)
			OnStartButton();
		break;
	case 101:
		if (app->GetSeedsAvailable() >= board->seedBank->numPackets)
			PickRandomSeeds();
		break;
	default:
		break;
	}
}

// NOTE: the store may be deleted inside its wait (WaitForStoreOutcome). After KillBoard this screen
// is on its way out; nothing of it is touched afterwards.
void SeedChooserScreen::OpenStore()
{
	StoreScreen* aStore = app->ShowStoreScreen();
	if (aStore->mainMenuButton != nullptr)
		aStore->mainMenuButton->SetLabel("[STORE_BACK_TO_GAME]");
	// aStore must not be used after this call.
	const StoreOutcome anOutcome = WaitForStoreOutcome(aStore);
	// Copied while this screen still exists: after KillBoard even reading the app member would
	// touch it.
	VoveApp* anApp = app;
	if (anOutcome.goToTree)
	{
		anApp->KillBoard();
		anApp->PreNewGame(GAME_MODE_TREE_OF_WISDOM, false);
		return;
	}
	if (anApp->music != nullptr)
		anApp->music->MakeSureMusicIsPlaying(MUSIC_TUNE_SELECTION);
}

// ---- Drawing ----

bool SeedChooserScreen::DrawsNothing()
{
	if (app == nullptr || board == nullptr)
		return true;
	// The store and the almanac take the chooser's place on screen while they are open.
	if (app->GetDialog(VOVE_DIALOG_STORE) != nullptr || app->GetDialog(VOVE_DIALOG_ALMANAC) != nullptr)
		return true;
	if (!board->ChooseSeedsOnCurrentLevel())
		return true;
	return board->cutScene != nullptr && board->cutScene->IsBeforePreloading();
}

void SeedChooserScreen::Draw(Vorla::Graphics* g)
{
	if (DrawsNothing())
		return;
	g->SetLinearBlend(true);
	g->DrawImage(Vorla::IMAGE_SEEDCHOOSER_BACKGROUND, 0, 87);
	if (app->HasSeedType(IMITATER))
		g->DrawImage(Vorla::IMAGE_SEEDCHOOSER_IMITATERADDON, 459, 503);
	TarvDrawString(g, "[CHOOSE_YOUR_PLANTS]", 229, 110, Vorla::FONT_DWARVENTARVCRAFT18YELLOW, Vorla::Color::White,
		DrawStringJustification::Center);
	// Packets first, then the buttons, so that the tool tip drawn last lies over everything.
	DrawPackets(g);
	DrawButtons(g);
}

// Chooser places, empty bank slots, settled packets, the Imitater button, flying packets.
void SeedChooserScreen::DrawPackets(Vorla::Graphics* g)
{
	const int aSlots = Has7Rows() ? 48 : 40;
	for (int i = 0; i < aSlots; i++)
	{
		int x, y;
		GetSeedPositionInChooser(i, x, y);
		const SeedType aType = static_cast<SeedType>(i);
		if (!app->HasSeedType(aType))
			g->DrawImage(Vorla::IMAGE_SEEDPACKETSILHOUETTE, x, y);
		else if (chosenSeeds[i].seedState != CHOSEN_SEED_IN_CHOOSER)
			DrawSeedPacket(g, float(x), float(y), aType, SEED_NONE, 0.0f, 55, true, false);
	}
	for (int k = 0; k < board->seedBank->numPackets; k++)
	{
		// A slot whose packet is still flying in shows the silhouette until the landing.
		if (FindSeedInBank(k) >= 0)
			continue;
		int x, y;
		GetSeedPositionInBank(k, x, y);
		g->DrawImage(Vorla::IMAGE_SEEDPACKETSILHOUETTE, x, y);
	}
	const bool aSeedChoosing = board->cutScene != nullptr && board->cutScene->seedChoosing;
	for (ChosenSeed& aSeed : chosenSeeds)
	{
		if (!app->HasSeedType(aSeed.seedType))
			continue;
		if (aSeed.seedState == CHOSEN_SEED_IN_CHOOSER)
		{
			// Grey is only a hint for seeds that are not recommended: they can still be clicked.
			// Refused ones cannot.
			const bool aGrey = SeedNotRecommendedToPick(aSeed.seedType) != 0 || SeedNotAllowedToPick(aSeed.seedType);
			DrawSeedPacket(g, float(aSeed.x), float(aSeed.y), aSeed.seedType, aSeed.imitaterType, 0.0f,
				aGrey ? 115 : 255, true, false);
		}
		else if (aSeed.seedState == CHOSEN_SEED_IN_BANK && aSeedChoosing)
			DrawSeedPacket(g, float(aSeed.x - mX), float(aSeed.y - mY), aSeed.seedType, aSeed.imitaterType, 0.0f, 255,
				true, false);
	}
	imitaterButton->Draw(g);
	// A second pass, so that flying packets pass over the settled ones and the Imitater button.
	for (ChosenSeed& aSeed : chosenSeeds)
		if (app->HasSeedType(aSeed.seedType) && IsFlying(aSeed))
			DrawSeedPacket(g, float(aSeed.x), float(aSeed.y), aSeed.seedType, aSeed.imitaterType, 0.0f, 255, true,
				false);
}

void SeedChooserScreen::DrawButtons(Vorla::Graphics* g)
{
	startButton->Draw(g);
	randomButton->Draw(g);
	viewVoveButton->Draw(g);
	almanacButton->Draw(g);
	storeButton->Draw(g);
	// The menu button stays at the window's top right while the screen moves.
	Vorla::Graphics aMenuGraphics(*g);
	// Done on a copy, so the shift does not carry over to the tool tip drawn with g.
	aMenuGraphics.Translate(-mX, -mY);
	menuButton->Draw(&aMenuGraphics);
	toolTip->Draw(g);
}

// ---- Closing ----

void SeedChooserScreen::CloseSeedChooser()
{
	SeedBank* aBank = board->seedBank;
	// Slot by slot, since records are ordered by type and the packets by place in the bank. Flying
	// packets would be missed, so all must have landed.
	for (int k = 0; k < aBank->numPackets && k < SeedBank::MAX_PACKETS; k++)
	{
		const int aFound = FindSeedInBank(k);
		// NOTE: a slot no record holds keeps the packet it has.
		if (aFound < 0)
			continue;
		const ChosenSeed& aSeed = chosenSeeds[aFound];
		SeedPacket& aPacket = aBank->seedPackets[k];
		aPacket.SetPacketType(aSeed.seedType, aSeed.imitaterType);
		// A seed that was recharging when the last stage ended goes on from its old counter. The
		// packet stays inactive, and the full time is worked out anew from the seed and the plant
		// it copies.
		if (aSeed.refreshing)
		{
			aPacket.refreshCounter = aSeed.refreshCounter;
			aPacket.refreshTime = Plant::GetRefreshTime(aSeed.seedType, aSeed.imitaterType);
			aPacket.active = false;
			aPacket.refreshing = true;
		}
	}
	// Comes last, so the cut scene goes on with the packets already filled.
	if (board->cutScene != nullptr)
		board->cutScene->EndSeedChooser();
}
