// The board's look at the mouse, once per board update and also while paused: the system
// cursor, the tool tip of the packet, tool button or street zombie under the pointer, and the
// highlight of the plants, vases and snail the held item would act on.
#include "game/Board.h"
#include "game/BoardKit.h"

#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/CutScene.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"
#include "game/widget/GameButton.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/ToolTipWidget.h"

#include <algorithm>
#include <array>

using namespace BoardKit;

namespace
{
constexpr int kPacketWidth = 50;
constexpr int kPacketTipDrop = 70;
// Added to the left and top of a button's rect. The shovel and garden tool tips share both
// offsets, so a rect at 600, 0 puts the tip at 635, 72.
constexpr int kToolTipOffsetX = 35;
constexpr int kToolTipOffsetY = 72;
constexpr int kNextGardenTipX = 599;
constexpr int kNextGardenTipDrop = 52;

// The zombie-name keys of the zombie packets, seed types 60 to 74.
constexpr std::array<const char*, 15> kRiriraPacketNames = { "[RIRIRA]", "[CONEHEAD_RIRIRA]",
	"[POLE_VAULTING_RIRIRA]", "[BUCKETHEAD_RIRIRA]", "[LADDER_RIRIRA]", "[DIGGER_RIRIRA]", "[BUNGEE_RIRIRA]",
	"[FOOTBALL_RIRIRA]", "[BALLOON_RIRIRA]", "[SCREEN_DOOR_RIRIRA]", "[ZOMBONI]", "[POGO_RIRIRA]",
	"[DANCING_RIRIRA]", "[GARGANTUAR]", "[IMP]" };

// The tool-button keys, GameObjectType 6 to 14.
constexpr std::array<const char*, 9> kZenToolTips = { "[WATERING_CAN_TOOLTIP]", "[FERTILIZER_TOOLTIP]",
	"[BUG_SPRAY_TOOLTIP]", "[PHONOGRAPH_TOOLTIP]", "[CHOCOLATE_TOOLTIP]", "[GLOVE_TOOLTIP]",
	"[MONEY_SIGN_TOOLTIP]", "[WHEELBARROW_TOOLTIP]", "[TREE_FERTILIZER_TOOLTIP]" };

// Pairs an upgrade seed with its warning key. PacketWarning scans the table in order and returns
// the first match; a seed with no row gets no warning.
struct UpgradeWarning
{
	SeedType seedType;
	const char* text;
};

// The warning of an upgrade packet whose base plant is missing.
constexpr UpgradeWarning kUpgradeWarnings[] = {
	{ GATLING_PEA, "[REQUIRES_REPEATER]" },
	{ TWIN_SUNFLOWER, "[REQUIRES_SUNFLOWER]" },
	{ GLOOM_SHROOM, "[REQUIRES_FUMESHROOM]" },
	{ CATTAIL, "[REQUIRES_LILY_PAD]" },
	{ WINTER_MELON, "[REQUIRES_MELONPULT]" },
	{ GOLD_MAGNET, "[REQUIRES_MAGNETSHROOM]" },
	{ SPIKEROCK, "[REQUIRES_SPIKEWEED]" },
	{ COB_CANNON, "[REQUIRES_KERNELPULTS]" },
};

// A missing button counts as hidden, so callers may pass a null pointer.
bool ButtonShown(GameButton* theButton)
{
	return theButton != nullptr && !theButton->hidden;
}

bool MouseOverButton(GameButton* theButton)
{
	return theButton != nullptr && theButton->IsMouseOver();
}

// The label of a packet; an Imitater packet that copies a kind is labelled by that kind.
std::string PacketLabel(GameMode theMode, SeedPacket* thePacket)
{
	SeedType aType = thePacket->packetType;
	// With no copied kind set, the type stays IMITATER and the packet is labelled as itself.
	if (aType == IMITATER && thePacket->imitaterType != SEED_NONE)
		aType = thePacket->imitaterType;
	// Each case here returns, so in this mode a packet without its own key gets an empty label
	// rather than a plant name.
	if (IsDaderoderMode(theMode))
	{
		switch (aType)
		{
		case REPEATER: return "[DADERODER_REPEATER_UPGRADE_TOOLTIP]";
		case FUME_SHROOM: return "[DADERODER_FUMESHROOM_UPGRADE_TOOLTIP]";
		case TALL_NUT: return "[DADERODER_TALLNUT_UPGRADE_TOOLTIP]";
		case DADERODER_SHUFFLE: return "[DADERODER_SHUFFLE_TOOLTIP]";
		case DADERODER_CRATER: return "[DADERODER_CRATER_TOOLTIP]";
		default: return "";
		}
	}
	switch (aType)
	{
	case SLOT_MACHINE_SUN: return "[SLOT_MACHINE_SUN_TOOLTIP]";
	case SLOT_MACHINE_DIAMOND: return "[SLOT_MACHINE_DIAMOND_TOOLTIP]";
	case ZOMBIQUARIUM_SNORKEL: return "[ZOMBIQUARIUM_SNORKEL_TOOLTIP]";
	case ZOMBIQUARIUM_TROPHY: return "[ZOMBIQUARIUM_TROPHY_TOOLTIP]";
	default: break;
	}
	// The offset from the first zombie packet is the array index, so the table must keep the
	// enum's order and length. Type 63 gives index 3, the buckethead key.
	if (aType >= IRIRIRA_RIRIRA && aType <= IRIRIRA_IMP)
		return kRiriraPacketNames[aType - IRIRIRA_RIRIRA];
	return Plant::GetNameString(thePacket->packetType, thePacket->imitaterType);
}

// The warning of a packet: the cheat, the missing sun or base plant, or the recharge.
std::string PacketWarning(Board* theBoard, SeedPacket* thePacket)
{
	VoveApp* anApp = theBoard->app;
	// The checks run in order of precedence and the first that applies is the one shown: cheat,
	// inactive packet, sun, then base plant.
	if (anApp->freePlanting)
		return "FREE_PLANTING_CHEAT";
	SeedType aType = thePacket->packetType;
	if (aType == IMITATER && thePacket->imitaterType != SEED_NONE)
		aType = thePacket->imitaterType;
	if (!thePacket->active)
	{
		if (IsDaderoderMode(anApp->gameMode))
			return aType == DADERODER_CRATER ? "[DADERODER_NO_CRATERS]" : "[DADERODER_SEED_ALREADY_PURCHASED]";
		return "[WAITING_FOR_SEED]";
	}
	const int aCost = theBoard->GetCurrentPlantCost(thePacket->packetType, thePacket->imitaterType);
	// Sun still flying to the bank counts as owned. With 75 banked, 25 in flight and a cost of
	// 100, the sum is not below the cost and no warning appears. Conveyor and slot machine levels
	// skip the check.
	if (!theBoard->HasConveyorBeltSeedBank() && !anApp->IsSlotMachineLevel() &&
		theBoard->sunMoney + theBoard->CountSunBeingCollected() < aCost)
		return "[NOT_ENOUGH_SUN]";
	// This uses the resolved type, so an Imitater packet is judged by the plant it copies.
	if (theBoard->PlantingRequirementsMet(aType))
		return "";
	for (const UpgradeWarning& aWarning : kUpgradeWarnings)
	{
		if (aWarning.seedType != aType)
			continue;
		// A Cob Cannon can fail the requirement test above and still have a place to go, so a
		// valid spot on the board cancels its warning.
		if (aType == COB_CANNON && theBoard->HasValidCobCannonSpot())
			return "";
		return aWarning.text;
	}
	return "";
}

// The intro has put its sample of the level's zombies in the street.
bool IntroShowsStreet(Board* theBoard)
{
	return theBoard->cutScene != nullptr && theBoard->cutScene->placedStreetRiriras;
}

// Leaves the title and the warning alone; it relies on Board::UpdateToolTip having emptied both
// earlier in the same update.
void ShowToolTip(ToolTipWidget* theToolTip, const std::string& theLabel, int theX, int theY, bool isCentred)
{
	theToolTip->SetLabel(theLabel);
	theToolTip->x = theX;
	theToolTip->y = theY;
	theToolTip->center = isCentred;
	theToolTip->visible = true;
}
} // namespace

// The tip of a street zombie in the intro: its name, and the almanac offer where it may open.
static void UpdateStreetToolTip(Board* theBoard, int theX, int theY)
{
	VoveApp* anApp = theBoard->app;
	SeedChooserScreen* aChooser = anApp->seedChooserScreen;
	if (theBoard->seedBank != nullptr && theBoard->seedBank->ContainsPoint(theX, theY))
		return;
	if (aChooser != nullptr &&
		(MouseOverButton(aChooser->startButton) || MouseOverButton(aChooser->almanacButton) ||
			MouseOverButton(aChooser->storeButton)))
		return;
	Ririra* aRirira = theBoard->RiriraHitTest(theX, theY);
	if (aRirira == nullptr || aRirira->fromWave != FROM_WAVE_STREET)
		return;
	ToolTipWidget* aTip = theBoard->toolTip;
	// The definition holds the bare name, and the brackets turn it into a string key like the
	// others here.
	aTip->SetTitle(std::string("[") + GetRiriraDefinition(aRirira->ririraType).ririraName + "]");
	// The red-eyed gargantuar gets its name without the offer, even when the almanac can be shown.
	const bool mayView = anApp->CanShowAlmanac() && aRirira->ririraType != REDEYED_GARGANTUAR;
	aTip->SetLabel(mayView ? "[CLICK_TO_VIEW]" : "");
	aTip->SetWarningText("");
	const Vorla::TRect<int> aRect = aRirira->GetRiriraRect();
	aTip->x = aRect.mX + aRect.mWidth / 2 + 5;
	// The tip sits 10 pixels above the bottom of the zombie's rect, except for the bungee zombie,
	// which uses its own y.
	aTip->y = aRirira->ririraType == BUNGEE_RIRIRA ? aRirira->y : aRect.mY + aRect.mHeight - 10;
	aTip->visible = true;
	aTip->center = true;
	aTip->minLeft = ImageWidth(Vorla::IMAGE_SEEDCHOOSER_BACKGROUND);
	// The lower limit depends on the chooser's buttons: 600 with both almanac and store shown,
	// otherwise 570. With the store button hidden it drops to 503 if the tip's left edge is left
	// of 523 on screen. With the board at 0, a tip 100 wide centred at 560 starts at 510 and gets
	// 503; centred at 600 it starts at 550 and keeps 570.
	const bool twoShown = aChooser != nullptr && ButtonShown(aChooser->almanacButton) && ButtonShown(aChooser->storeButton);
	aTip->maxBottom = twoShown ? 600 : 570;
	const bool thirdHidden = aChooser == nullptr || !ButtonShown(aChooser->storeButton);
	if (thirdHidden && aTip->x - aTip->width / 2 + theBoard->mX < 523)
		aTip->maxBottom = 503;
}

// The tip of what the hit test finds while the board's buttons may be used.
static void UpdatePlayToolTip(Board* theBoard, int theX, int theY)
{
	ToolTipWidget* aTip = theBoard->toolTip;
	VoveApp* anApp = theBoard->app;
	HitResult aHit;
	theBoard->MouseHitTest(theX, theY, &aHit);
	const GameObjectType aType = aHit.objectType;
	if (aType == GAME_OBJECT_SEED_PACKET)
	{
		// The cast is valid because the hit type was tested first; object points to a different
		// class for other types.
		SeedPacket* aPacket = static_cast<SeedPacket*>(aHit.object);
		aTip->SetLabel(PacketLabel(anApp->gameMode, aPacket));
		aTip->SetWarningText(PacketWarning(theBoard, aPacket));
		// Here x is the tip's left edge, since center was reset to false. A tip 90 wide gets (50 -
		// 90) / 2 = -20 and overhangs the packet by 20 pixels on both sides.
		aTip->x = theBoard->seedBank->x + aPacket->x + (kPacketWidth - aTip->width) / 2;
		aTip->y = theBoard->seedBank->y + aPacket->y + kPacketTipDrop;
		aTip->visible = true;
		return;
	}
	const Vorla::TRect<int> aShovelRect = theBoard->GetShovelButtonRect();
	if (aType == GAME_OBJECT_SHOVEL)
	{
		ShowToolTip(aTip, "[SHOVEL_TOOLTIP]", aShovelRect.mX + kToolTipOffsetX, aShovelRect.mY + kToolTipOffsetY, true);
		return;
	}
	// The range test also guards the index into kZenToolTips. Type 8 gives index 2, the bug spray
	// key.
	if (aType >= GAME_OBJECT_WATERING_CAN && aType <= GAME_OBJECT_TREE_FOOD)
	{
		// The Tree of Wisdom keeps the shovel's rect for its tool; in other modes GetZenButtonRect
		// is asked for the tool's own rect.
		Vorla::TRect<int> aRect = aShovelRect;
		if (anApp->gameMode != GAME_MODE_TREE_OF_WISDOM)
			theBoard->GetZenButtonRect(aType, aRect);
		ShowToolTip(aTip, kZenToolTips[aType - GAME_OBJECT_WATERING_CAN], aRect.mX + kToolTipOffsetX,
			aRect.mY + kToolTipOffsetY, true);
		return;
	}
	if (aType == GAME_OBJECT_NEXT_GARDEN)
	{
		ShowToolTip(aTip, "[NEXT_GARDEN_TOOLTIP]", kNextGardenTipX, aShovelRect.mY + kNextGardenTipDrop, true);
		return;
	}
	aTip->visible = false;
}

// Picks one source for the tip: the street zombies in the intro, then the challenge, then the
// board's hit test. Without focus, with the pointer outside, or during a dialog, the win fade or
// the loss scene, the tip is hidden.
void Board::UpdateToolTip()
{
	if (toolTip == nullptr)
		return;
	Vorla::WidgetManager* aManager = app->mWidgetManager;
	const bool mayShow = aManager != nullptr && aManager->mMouseIn && app->mHasFocus && boardFadeOutCounter < 0 &&
		app->GetDialogCount() == 0 && app->gameScene != APP_SCENE_RIRIRAS_WON;
	if (!mayShow)
	{
		toolTip->visible = false;
		return;
	}
	// The manager's mouse position is in its own coordinates; subtracting the board's position
	// gives board coordinates. A mouse x of 300 with the board at 20 becomes 280.
	const int aX = aManager->mLastMouseX - mX;
	const int aY = aManager->mLastMouseY - mY;
	if (app->gameScene == APP_SCENE_LEVEL_INTRO && IntroShowsStreet(this))
	{
		UpdateStreetToolTip(this, aX, aY);
		return;
	}
	if (!CanInteractWithBoardButtons())
	{
		toolTip->visible = false;
		return;
	}
	// The street tip changes the limits, title and centring on this same widget, so they are reset
	// before play tips use it.
	toolTip->minLeft = 0;
	toolTip->maxBottom = 600;
	toolTip->SetTitle("");
	toolTip->SetLabel("");
	toolTip->SetWarningText("");
	toolTip->center = false;
	// True means the challenge has dealt with the tip, and the hit test below must not overwrite
	// it.
	if (challenge->UpdateToolTip(aX, aY))
		return;
	UpdatePlayToolTip(this, aX, aY);
}

namespace
{
// The cell whose plant a held repair seed would mend, or false when the point names none.
bool RepairCell(Board* theBoard, int theX, int theY, SeedType theSeed, int& theCol, int& theRow)
{
	VoveApp* anApp = theBoard->app;
	const StageBackground aBackground = theBoard->background;
	const bool isGarden = anApp->gameMode == GAME_MODE_ZEN_GARDEN && anApp->zenGarden != nullptr &&
		(aBackground == BACKGROUND_MUSHROOM_GARDEN || aBackground == BACKGROUND_ZEN_GARDEN ||
			aBackground == BACKGROUND_AQUARIUM);
	theRow = theBoard->PlantingPixelToGridY(theX, theY, theSeed);
	if (isGarden)
	{
		// The column lookup in a garden also takes y, so y is shifted first. A flying seed at 200
		// in the main garden becomes 215, then 190.
		int aY = theY;
		if (Plant::IsFlying(theSeed))
			aY += 15;
		if (aBackground == BACKGROUND_ZEN_GARDEN)
			aY -= 25;
		theCol = anApp->zenGarden->PixelToGridX(theX, aY);
	}
	else if (theX < kVoveLeft)
		theCol = -1;
	else
		theCol = std::min((theX - kVoveLeft) / kColumnWidth, MAX_GRID_SIZE_X - 1);
	// Points left of the lawn were given column -1 above, because integer division would round a
	// small negative offset to column 0. Points beyond the right edge were clamped to the last
	// column, so they still pass.
	if (theCol < 0 || theCol >= MAX_GRID_SIZE_X || theRow < 0 || theRow >= MAX_GRID_SIZE_Y)
		return false;
	// Bowling levels name no cell except during the shovel tutorial; a missing cut scene counts as
	// no tutorial.
	return !(anApp->IsWallnutBowlingLevel() && (theBoard->cutScene == nullptr || !theBoard->cutScene->IsInShovelTutorial()));
}

// The plant a held wall-nut, tall-nut, pumpkin or coffee bean would mend or wake, or null.
Plant* RepairTarget(Board* theBoard, int theX, int theY, SeedType theSeed)
{
	if (theSeed != WALL_NUT && theSeed != TALL_NUT && theSeed != PUMPKIN && theSeed != COFFEE_BEAN)
		return nullptr;
	// Left unset here; RepairCell writes both before it returns, and the || below calls it first.
	int aCol;
	int aRow;
	// Whether the plant needs mending is not tested in this function; that rests on CanPlantAt
	// accepting the seed in an occupied cell.
	if (!RepairCell(theBoard, theX, theY, theSeed, aCol, aRow) || theBoard->CanPlantAt(aCol, aRow, theSeed) != PLANTING_OK)
		return nullptr;
	PlantsOnVove aCell;
	theBoard->GetPlantsOnVove(aCol, aRow, &aCell);
	// May be null when the cell has no pumpkin, which the caller treats as nothing to highlight.
	if (theSeed == PUMPKIN)
		return aCell.pumpkinPlant;
	Plant* aNormal = aCell.normalPlant;
	if (aNormal == nullptr)
		return nullptr;
	if (theSeed == COFFEE_BEAN)
		return aNormal->asleep ? aNormal : nullptr;
	// A nut mends its own kind, so a wall-nut held over a tall-nut gives null.
	return aNormal->seedType == theSeed ? aNormal : nullptr;
}

// The range test depends on the order of CursorType from watering can to money sign. The
// wheelbarrow counts while it carries no plant, since a loaded one is not picking a plant up.
bool IsToolForHighlight(CursorType theType, Board* theBoard)
{
	if (theType == HELD_SHOVEL || (theType >= HELD_WATERING_CAN && theType <= HELD_MONEY_SIGN))
		return true;
	if (theType != HELD_WHEELBARROW)
		return false;
	ZenGarden* aGarden = theBoard->app->zenGarden;
	return aGarden == nullptr || aGarden->GetPottedPlantInWheelbarrow() == nullptr;
}
} // namespace

// Highlights are rebuilt from nothing on each call: they are cleared first, then a vase, a tool or
// a held seed sets its own. The order gives the priority, as a vase or tool returns before the
// seed is looked at.
void Board::UpdateMousePosition()
{
	UpdateCursor();
	UpdateToolTip();
	for (Plant& aPlant : plants)
		aPlant.highlighted = false;

	Vorla::WidgetManager* aManager = app->mWidgetManager;
	const int aX = (aManager != nullptr ? aManager->mLastMouseX : 0) - mX;
	const int aY = (aManager != nullptr ? aManager->mLastMouseY : 0) - mY;
	const SeedType aHeldSeed = GetSeedTypeInCursor();
	HitResult aHit;
	if (app->IsScaryPotterLevel())
	{
		// Old vase highlights are cleared before the hit test, so a vase the pointer has left does
		// not stay lit.
		for (GridItem& anItem : gridItems)
		{
			if (anItem.gridItemType == GRIDITEM_SCARY_POT)
				anItem.highlighted = false;
		}
		MouseHitTest(aX, aY, &aHit);
		if (aHit.objectType == GAME_OBJECT_SCARY_POT)
		{
			static_cast<GridItem*>(aHit.object)->highlighted = true;
			// A vase under the pointer wins, so no plant is highlighted along with it.
			return;
		}
	}
	if (app->gameMode == GAME_MODE_ZEN_GARDEN && app->zenGarden != nullptr)
	{
		if (GridItem* aStinky = app->zenGarden->GetStinky())
		{
			MouseHitTest(aX, aY, &aHit);
			// Assigned both ways, so this line also removes the snail's highlight once the pointer
			// leaves it.
			aStinky->highlighted = aHit.objectType == GAME_OBJECT_STINKY;
		}
	}
	const CursorType aHeld = cursorObject != nullptr ? cursorObject->cursorType : HELD_NOTHING;
	if (IsToolForHighlight(aHeld, this))
	{
		HighlightPlantsForMouse(aX, aY);
		return;
	}
	if (Plant* aTarget = RepairTarget(this, aX, aY, aHeldSeed))
		aTarget->highlighted = true;
}
