// The plant's looks: the draw height offsets, placing and colouring the body animation, the
// shadow, blinking, the damage looks of nuts, pumpkin and garlic, the held magnet items and the
// still seed pictures of packets, the cursor, the almanac and the zen garden.
#include "game/Plant.h"

#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvDebug.h"
#include "effects/TarvParticle.h"
#include "framework/Graphics.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/PlantKit.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"

#include <cmath>

using namespace PlantKit;

namespace
{
// Turns a plant's state into its picture, working in pixels from the plant's own corner, with
// larger y lower down. The height offset is summed from water bob, flower pot and kind;
// UpdateReanim adds shake, size and mirroring and hands the result to the body animation, which
// Draw later puts out over the shadow and the pumpkin's back. Squished plants and seed packets
// skip the live body and go through ChooseSeedPicture and the shared cache. A blink is a second
// animation laid over the body, and blinkReanimId ties its start to its end. The damage looks swap
// images on body tracks, and DoBlink reads those images back to decide whether a blink still fits.
float KindOffset(SeedType theSeedType)
{
	switch (theSeedType)
	{
	case PUFF_SHROOM: return 5.0f;
	case GRAVE_BUSTER: return -40.0f;
	case SCAREDY_SHROOM: return -14.0f;
	case LILY_PAD: return 25.0f;
	case TANGLE_KELP: return 24.0f;
	case SEA_SHROOM: return 28.0f;
	case STARFRUIT: return 10.0f;
	case PUMPKIN: return 15.0f;
	case FLOWER_POT: return 26.0f;
	case COFFEE_BEAN: return -20.0f;
	default: return 0.0f;
	}
}

// The lie of the spikes: lower on the board's last row, except on its right end of six rows.
float SpikeOffset(Board* theBoard, SeedType theSeedType, int theCol, int theRow, bool isInPot, bool isZenGarden)
{
	// The spikerock lies 6 pixels lower than the spikeweed in each case below, as this base is
	// part of every result.
	float anOffset = theSeedType == SPIKEROCK ? 6.0f : 0.0f;
	bool hasSixRows = false;
	if (theBoard != nullptr)
	{
		// The pot comes first because it counts on any ground. A spikerock in a pot gets 6 + 5 =
		// 11, on a bare roof 6 + 15 = 21.
		if (isInPot && !isZenGarden)
			return anOffset + 5.0f;
		if (theBoard->StageHasRoof())
			return anOffset + 15.0f;
		if (theBoard->IsPoolSquare(theCol, theRow))
			return anOffset;
		hasSixRows = theBoard->StageHas6Rows();
	}
	// Rows count from 0, so the last is 5 of six or 4 of five. Without a board five rows are
	// assumed.
	const int aLastRow = hasSixRows ? 5 : 4;
	if (theRow == aLastRow && theCol >= 0 && theCol <= 6)
		return anOffset + 12.0f;
	// With six rows, columns 7 and 8 of the last row get 1 where columns 0 to 6 get 12. With five
	// rows those two columns fall through to the ordinary 15.
	if (theRow == aLastRow && hasSixRows && (theCol == 7 || theCol == 8))
		return anOffset + 1.0f;
	return anOffset + 15.0f;
}

// ChooseSeedPicture gives these kinds the weaker of the two imitater looks.
bool IsLessWashedOutKind(SeedType theSeedType)
{
	return theSeedType == POTATO_MINE || theSeedType == HYPNO_SHROOM || theSeedType == LILY_PAD ||
		theSeedType == SQUASH || theSeedType == GARLIC;
}

// Where a shadow's centre lies relative to the plant's drawing offset, and one scale used for both
// width and height.
struct ShadowRow
{
	float dx, dy, scale;
};
} // namespace

// Sums the bob, the pot and the kind's own offset. Board and plant may both be null, as for still
// pictures. UpdateReanim, Draw and DrawMagnetItems all ask here, which keeps the body, the shadow
// and the held items at one height.
float PlantDrawHeightOffset(Board* theBoard, Plant* thePlant, SeedType theSeedType, int theCol, int theRow)
{
	const bool isZenGarden = gVoveApp != nullptr && gVoveApp->gameMode == GAME_MODE_ZEN_GARDEN;
	float anOffset = 0.0f;
	// Besides leaving a squished plant on the ground, this guards the pot lookup below, which uses
	// the board without a further test.
	bool skipsPot = theBoard == nullptr || (thePlant != nullptr && thePlant->squished);
	if (theSeedType == COFFEE_BEAN)
	{
		// The coffee bean never bobs. With a board and unsquished it still goes on to the pot test
		// and gets the same -20 from KindOffset.
		if (theBoard == nullptr || (thePlant != nullptr && thePlant->squished))
			return -20.0f;
	}
	else
	{
		bool bobs;
		if (theBoard != nullptr)
			bobs = theBoard->IsPoolSquare(theCol, theRow) ||
				(thePlant != nullptr && theBoard->background == BACKGROUND_AQUARIUM);
		else
		{
			bobs = Plant::IsAquatic(theSeedType);
			// Past CATTAIL only the spikerock has an offset of its own, so the others can stop
			// here with 0.
			if (theSeedType > CATTAIL && theSeedType != SPIKEROCK)
				return 0.0f;
		}
		if (bobs)
		{
			// The board's counter drives the bob on a board. Pictures without one use the app's
			// count, or stand still at 0 when there is no app.
			const int aCounter = theBoard != nullptr ? theBoard->mainCounter
				: (gVoveApp != nullptr ? static_cast<int>(gVoveApp->mUpdateCount) : 0);
			anOffset = WaterBob<float>(theCol, theRow, aCounter);
		}
	}
	bool isInPot = false;
	if (!skipsPot)
	{
		Plant* aPot = theBoard->GetFlowerPotAt(theCol, theRow);
		if (aPot != nullptr && !aPot->squished)
		{
			// A flower pot finds itself in its cell. Returning here gives it its own 26 without
			// adding the lift meant for a plant standing in it.
			if (theSeedType == FLOWER_POT)
				return anOffset + 26.0f;
			isInPot = true;
			// At scale 1 the k part drops out: most kinds rise by 5, the chomper and the plantern
			// by 10, and the scaredy-shroom by 0.
			anOffset += PlantFlowerPotHeightOffset(theSeedType, 1.0f);
		}
	}
	if (theSeedType == SPIKEWEED || theSeedType == SPIKEROCK)
		return anOffset + SpikeOffset(theBoard, theSeedType, theCol, theRow, isInPot, isZenGarden);
	return anOffset + KindOffset(theSeedType);
}

// The lift into a pot for a plant drawn at theScale. The correction k counts only when the scale
// is not 1, while e is added unscaled.
float PlantFlowerPotHeightOffset(SeedType theSeedType, float theScale)
{
	float k = 0.0f;
	switch (theSeedType)
	{
	case PEASHOOTER: case SUNFLOWER: case SNOW_PEA: case REPEATER: case HYPNO_SHROOM:
	case SCAREDY_SHROOM: case THREEPEATER: case TANGLE_KELP: case SPIKEWEED: case BLOVER:
	case MAGNET_SHROOM: case CABBAGE_PULT: case MARIGOLD: case MELON_PULT: case REPEATER_LEFT:
		k = -8.0f;
		break;
	case POTATO_MINE: case PUFF_SHROOM: case SUN_SHROOM: case SEA_SHROOM:
		k = -4.0f;
		break;
	case LILY_PAD: k = -16.0f; break;
	case COFFEE_BEAN: k = -20.0f; break;
	default: break;
	}
	float e = 0.0f;
	if (theSeedType == CHOMPER || theSeedType == PLANTERN)
		e = -5.0f;
	else if (theSeedType == SCAREDY_SHROOM)
		e = 5.0f;
	// A sunflower at half size gets -2.5 + -8 * -0.5 = 1.5, so it moves down by 1.5, while at full
	// size it moves up by 5.
	return -5.0f * theScale + k * (theScale - 1.0f) + e;
}

// Works out place and scale from scratch on each call, so no shift adds up over time. The order
// counts: the sizes by kind come first, then the squeeze, then the mirroring, which needs the
// final width.
void Plant::UpdateReanim()
{
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (aBody == nullptr)
		return;
	if (onBoard)
		UpdateReanimColor();
	float aX = shakeX;
	float aY = PlantDrawHeightOffset(board, this, seedType, column, row);
	float aScale = 1.0f;
	const bool isBigTime = app != nullptr && app->gameMode == GAME_MODE_BIG_TIME;
	if (seedType == GIANT_WALLNUT)
	{
		// These shifts go with the double size, which grows from the top left corner. Without them
		// the nut would hang out to the right and below its place.
		aX -= 76.0f;
		aY -= 64.0f;
		aScale = 2.0f;
	}
	else if (seedType == COFFEE_BEAN || seedType == POTATO_MINE)
	{
		aX += 12.0f;
		aY += seedType == COFFEE_BEAN ? 10.0f : 12.0f;
		aScale = 0.8f;
	}
	else if (isBigTime && (seedType == SUNFLOWER || seedType == WALL_NUT || seedType == MARIGOLD))
	{
		aX -= 20.0f;
		aY -= 40.0f;
		aScale = 1.5f;
	}
	float aScaleX = aScale;
	float aScaleY = aScale;
	// As the countdown runs from 400 to 0 the body sinks by 30 pixels; at 200 it is 15 lower.
	if (seedType == GRAVE_BUSTER && state == STATE_GRAVE_BUSTER_EATING)
		aY += TarvAnimateCurveFloat(400, 0, stateCountdown, 0.0f, 30.0f, TarvCurves::Linear);
	if (wakeUpCountdown > 0)
	{
		const float m = TarvAnimateCurveFloat(70, 0, wakeUpCountdown, 1.0f, 0.8f, TarvCurves::EaseSinWave);
		// Keeps the foot still while the body is squeezed: at m 0.8 an 80 pixel body is 64 high
		// and moves down 16, so it still ends at 80.
		aY += 80.0f - 80.0f * m;
		aScaleY *= m;
	}
	aBody->Update();
	if (seedType == REPEATER_LEFT)
	{
		// A negative scale draws to the left of the position, so the body first moves right by its
		// 80 pixel width. The shift has to use the scale before its sign is turned.
		aX += 80.0f * aScaleX;
		aScaleX = -aScaleX;
	}
	// An index of -1 means that no zen garden record belongs to this plant.
	if (pottedPlantIndex != -1)
		PlaceInZenGarden(aX, aY, aScaleX, aScaleY);
	aBody->SetPosition(aX, aY);
	aBody->OverrideScale(aScaleX, aScaleY);
}

// The zen-garden record's facing and growth look.
void Plant::PlaceInZenGarden(float& theX, float& theY, float& theScaleX, float& theScaleY)
{
	// The record is looked up only with a loaded player. If there is none, place and scale stay as
	// the caller set them.
	PottedPlant* aRecord = app != nullptr && app->playerInfo != nullptr ? app->GetPottedPlantByIndex(pottedPlantIndex)
																	   : nullptr;
	if (aRecord == nullptr)
		return;
	if (aRecord->facing == 1)
	{
		theX += 80.0f * theScaleX;
		theScaleX = -theScaleX;
	}
	// The default growth goes from three quarters to full size as stateCountdown falls from 100 to
	// 0. The offsets shrink with it and keep an 80 pixel plant centred on its foot: at 0.75 it is
	// 60 wide with 10 on each side and 20 above.
	float aFromX = 10.0f, aToX = 0.0f, aFromY = 20.0f, aToY = 0.0f, aFromS = 0.75f, aToS = 1.0f;
	if (aRecord->plantAge == 1)
	{
		// Age 1 stands still at half size, so both ends of each range are equal.
		aFromX = aToX = 20.0f;
		aFromY = aToY = 40.0f;
		aFromS = aToS = 0.5f;
	}
	else if (aRecord->plantAge == 2)
	{
		// Age 2 starts at age 1's size and ends where the default range begins, so the size does
		// not jump between stages. Halfway, at countdown 50, the scale is 0.625 and the shifts are
		// 15 and 30.
		aFromX = 20.0f, aToX = 10.0f, aFromY = 40.0f, aToY = 20.0f, aFromS = 0.5f, aToS = 0.75f;
	}
	const float dx = TarvAnimateCurveFloat(100, 0, stateCountdown, aFromX, aToX, TarvCurves::Linear);
	const float dy = TarvAnimateCurveFloat(100, 0, stateCountdown, aFromY, aToY, TarvCurves::Linear);
	const float s = TarvAnimateCurveFloat(100, 0, stateCountdown, aFromS, aToS, TarvCurves::Linear);
	ZenGarden* aGarden = app->zenGarden;
	// dx takes the signed scale, so a mirrored plant moves left and stays centred. The shifts must
	// be added before the scale is multiplied by s, as they are measured at full size.
	theX += dx * theScaleX + (aGarden != nullptr ? aGarden->ZenPlantOffsetX(aRecord) : 0.0f);
	theY += dy * theScaleY;
	theScaleX *= s;
	theScaleY *= s;
	// Comes last because it needs the height scale with the growth already in it.
	theY += ZenGarden::PlantPottedDrawHeightOffset(seedType, theScaleY);
}

// The body's colour override: greyed under the glove, flashing as an upgrade or cob-cannon base.
Vorla::Color Plant::BodyOverrideColor()
{
	// Uses the board without a test; UpdateReanimColor returns before calling this when there is
	// none.
	CursorObject* aCursor = board->cursorObject;
	if (aCursor != nullptr && aCursor->cursorType == HELD_GLOVE_PLANT)
	{
		// Compares cells and not plants, so everything in the held plant's cell turns grey, a pot
		// or pumpkin included.
		Plant* aHeld = board->plants.DataArrayTryToGet(aCursor->glovePlantId);
		if (aHeld != nullptr && aHeld->column == column && aHeld->row == row)
			return Vorla::Color(128, 128, 128, 255);
	}
	const SeedType aCursorSeed = board->GetSeedTypeInCursor();
	bool isFlashing = false;
	if (aCursorSeed == COB_CANNON)
	{
		// A kernel-pult may be the left or the right half of the new cannon, so the cannon is also
		// tried one column to the left. With pults in columns 3 and 4 the right one flashes
		// because column 3 accepts the cannon.
		isFlashing = seedType == KERNEL_PULT &&
			((board->CanPlantAt(column, row, COB_CANNON) == PLANTING_OK &&
				 (board->IsValidCobCannonSpot(column, row) || board->IsValidCobCannonSpot(column - 1, row))) ||
				board->CanPlantAt(column - 1, row, COB_CANNON) == PLANTING_OK);
	}
	else if (aCursorSeed != SEED_NONE)
	{
		isFlashing = IsUpgradableTo(aCursorSeed) && board->CanPlantAt(column, row, aCursorSeed) == PLANTING_OK;
	}
	if (isFlashing)
		return GetFlashingColor(board->mainCounter, 90);
	// The explode-o-nut's tint from its set-up has to be given again here, because the override is
	// rewritten on each update and white would wipe it out.
	return seedType == EXPLODE_O_NUT ? kExplodeONutColor : Vorla::Color::White;
}

// Sets the tint, then one additive light and one overlay. The additive light has an order of rank:
// highlight, then match flash, then glow.
void Plant::UpdateReanimColor()
{
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (aBody == nullptr || !onBoard || board == nullptr)
		return;
	aBody->colorOverride = BodyOverrideColor();
	int aFlash = 0;
	// The remainder repeats the flash every 50 ticks: at countdown 120 it is at step 20. The
	// result serves both the additive light and the overlay below.
	if (matchFlashCountdown > 0)
		aFlash = TarvAnimateCurve(50, 0, matchFlashCountdown % 50, 1, 128, TarvCurves::Bounce);
	if (highlighted)
	{
		aBody->extraAdditiveColor = Vorla::Color(255, 255, 255, imitaterType == IMITATER ? 92 : 196);
		aBody->enableExtraAdditiveDraw = true;
	}
	else if (matchFlashCountdown > 0)
	{
		aBody->extraAdditiveColor = Vorla::Color(255, 255, 255, aFlash);
		aBody->enableExtraAdditiveDraw = true;
	}
	else if (glowCountdown > 0)
	{
		// The glow fades out over its last ticks: 20 left gives a brightness of 60, and from 85 up
		// it stays at 255. For plants whose imitaterType is IMITATER the cap is 128.
		const int v = std::min(3 * glowCountdown, imitaterType == IMITATER ? 128 : 255);
		aBody->extraAdditiveColor = Vorla::Color(v, v, v, 255);
		aBody->enableExtraAdditiveDraw = true;
	}
	else
	{
		aBody->enableExtraAdditiveDraw = false;
	}
	// Separate from the chain above, so a highlighted plant still gets the flash's overlay.
	if (matchFlashCountdown > 0)
	{
		aBody->extraOverlayColor = Vorla::Color(255, 255, 255, aFlash);
		aBody->enableExtraOverlayDraw = true;
	}
	else
	{
		aBody->enableExtraOverlayDraw = false;
	}
	// Must follow all the colour changes, or attached parts such as heads would keep the colours
	// of the last update.
	aBody->PropogateColorToAttachments();
}

// The drawing order is the stacking: shadow, pumpkin back, body, then held items.
void Plant::Draw(Vorla::Graphics* g)
{
	float d = PlantDrawHeightOffset(board, this, seedType, column, row);
	if (squished)
	{
		if (seedType == FLOWER_POT)
			d -= 15.0f;
		else if (seedType == COFFEE_BEAN)
			d += 10.0f;
		// At a quarter of its height an 80 pixel plant is 20 high, so the 60 added below puts its
		// foot back at 80.
		g->SetScale(1.0f, 0.25f, 0.0f, 0.0f);
		DrawSeedType(g, seedType, imitaterType, DrawVariation::Normal, 0.0f, d + 60.0f);
		// The scale was set on the caller's own graphics, so it is put back before anything else
		// is drawn with it.
		g->SetScale(1.0f, 1.0f, 0.0f, 0.0f);
		return;
	}
	DrawShadow(g, 0.0f, d);
	DrawPumpkinBack(g);
	if (IsInPlay() && app->IsIRiriraLevel() && board != nullptr && board->challenge != nullptr)
		board->challenge->IRiriraDrawPlant(g, this);
	else if (Reanimation* aBody = TryReanim(app, bodyReanimId))
		aBody->Draw(g);
	// When DrawMagnetItemsOnTop says yes, the items are left out of this pass.
	if (seedType == MAGNET_SHROOM && !DrawMagnetItemsOnTop())
		DrawMagnetItems(g);
}

// The back half of a pumpkin goes behind the plant inside it, drawn by whichever draws first.
void Plant::DrawPumpkinBack(Vorla::Graphics* g)
{
	Plant* aPumpkin = nullptr;
	if (onBoard && board != nullptr)
	{
		aPumpkin = board->GetPumpkinAt(column, row);
		if (aPumpkin == nullptr)
			return;
		Plant* aMain = board->GetTopPlantAt(column, row, PICK_ONLY_NORMAL);
		// The plant with the lower or equal render order is drawn first, and the back has to go
		// out with that one to lie behind both. A main plant that a bungee has targeted hands the
		// job back to the pumpkin.
		const bool mainDrawsBack = aMain != nullptr && aMain->renderOrder <= aPumpkin->renderOrder &&
			aMain->bungeeState != PLANT_BUNGEE_TARGETED;
		// Both plants of the cell run this method, and this test lets just one of them draw, so
		// the back appears once.
		if ((mainDrawsBack ? aMain : aPumpkin) != this)
			return;
	}
	else if (seedType == PUMPKIN)
	{
		// Without a board there is no cell to search, so a pumpkin draws its own back.
		aPumpkin = this;
	}
	if (aPumpkin == nullptr)
		return;
	Reanimation* aBack = TryReanim(app, aPumpkin->bodyReanimId);
	if (aBack == nullptr)
		return;
	Vorla::Graphics aCopy(*g);
	// The graphics stand at this plant's corner while the back belongs at the pumpkin's. The shift
	// is made on a copy, so the body drawn next is not moved.
	aCopy.TranslateF(static_cast<float>(aPumpkin->x - x), static_cast<float>(aPumpkin->y - y));
	aBack->DrawRenderGroup(&aCopy, 1);
}

namespace
{
// Gives the kind's shadow place and size. The body is needed only for a growing sun-shroom and may
// be null.
ShadowRow ShadowOf(const Plant& thePlant, Reanimation* theBody)
{
	switch (thePlant.seedType)
	{
	case CHOMPER: return { -21, 57, 1 };
	case PUFF_SHROOM: return { -3, 42, 0.5f };
	case SUN_SHROOM:
		if (thePlant.state == STATE_SUN_SHROOM_SMALL)
			return { -3, 42, 0.5f };
		// Grows with the body's animation from the small size to the full one: at animTime 0.4 the
		// scale is 0.7, so neither end of the growth jumps.
		if (thePlant.state == STATE_SUN_SHROOM_GROWING)
			return { -3, 42, 0.5f + 0.5f * (theBody != nullptr ? theBody->animTime : 0.0f) };
		return { -3, 42, 1 };
	case FUME_SHROOM:
	case GLOOM_SHROOM: return { -3, 47, 1.3f };
	case SCAREDY_SHROOM: return { -9, 55, 1 };
	case SQUASH:
	{
		// Keeps the squash's shadow on its row while the plant itself moves. With the squash 100
		// pixels above the row line, the shadow lies at 156 instead of 56 below its corner.
		const float aDy = thePlant.board != nullptr
			? thePlant.board->GridToPixelY(thePlant.column, thePlant.row) - thePlant.y + 56.0f
			: 56.0f;
		return { -3, aDy, 1 };
	}
	case TALL_NUT: return { -3, 54, 1.3f };
	case PLANTERN: return { -3, 57, 1 };
	case CACTUS: return { -8, 50, 1 };
	case PUMPKIN: return { -3, 46, 1.4f };
	case CABBAGE_PULT:
	case MELON_PULT:
	case WINTER_MELON: return { -3, 47, 1 };
	case FLOWER_POT: return { -4, 46, 1 };
	case KERNEL_PULT: return { 0, 47, 1 };
	case COFFEE_BEAN: return { -3, 81, 1 };
	case UMBRELLA_LEAF: return { -7, 52, 0.5f };
	case GIANT_WALLNUT: return { -33, 56, 1.7f };
	default: return { -3, 51, 1 };
	}
}
} // namespace

// The tests by kind and situation come first, and only a plant that passes them all has its shadow
// placed. The offset comes from the caller, so the shadow shares the height of the body.
void Plant::DrawShadow(Vorla::Graphics* g, float theOffsetX, float theOffsetY)
{
	switch (seedType)
	{
	case GRAVE_BUSTER: case LILY_PAD: case TANGLE_KELP: case SPIKEWEED: case SEA_SHROOM:
	case STARFRUIT: case CATTAIL: case SPIKEROCK: case COB_CANNON:
		return;
	default:
		break;
	}
	if (bungeeState == PLANT_BUNGEE_LIFTED)
		return;
	if (onBoard && app != nullptr && app->gameMode == GAME_MODE_ZEN_GARDEN && app->zenGarden != nullptr &&
		app->zenGarden->gardenType == GARDEN_MAIN)
		return;
	// A coffee bean over a plant or pumpkin leaves the shadow to what stands below it and casts
	// its own only when both are absent.
	if (seedType == COFFEE_BEAN && board != nullptr &&
		(board->GetTopPlantAt(column, row, PICK_ONLY_NORMAL) != nullptr ||
			board->GetTopPlantAt(column, row, PICK_ONLY_PUMPKIN) != nullptr))
		return;
	const ShadowRow aRow = ShadowOf(*this, TryReanim(app, bodyReanimId));
	Vorla::Image* anImage = board != nullptr && board->StageIsNight() ? Vorla::IMAGE_PLANTSHADOW2 : Vorla::IMAGE_PLANTSHADOW;
	if (anImage == nullptr)
		return;
	TarvDrawImageCelCenterScaledF(g, anImage, theOffsetX + aRow.dx, theOffsetY + aRow.dy, 0, aRow.scale, aRow.scale);
}

namespace
{
// Maps each item with its damage stage to an image. The three pogo stages share one image and are
// told apart by the cel that DrawMagnetItems picks.
Vorla::Image* MagnetItemImage(MagnetItemType theType)
{
	switch (theType)
	{
	case MAGNET_ITEM_BUCKET_1: return Vorla::IMAGE_REANIM_RIRIRA_BUCKET1;
	case MAGNET_ITEM_BUCKET_2: return Vorla::IMAGE_REANIM_RIRIRA_BUCKET2;
	case MAGNET_ITEM_BUCKET_3: return Vorla::IMAGE_REANIM_RIRIRA_BUCKET3;
	case MAGNET_ITEM_FOOTBALL_HELMET_1: return Vorla::IMAGE_REANIM_RIRIRA_FOOTBALL_HELMET;
	case MAGNET_ITEM_FOOTBALL_HELMET_2: return Vorla::IMAGE_REANIM_RIRIRA_FOOTBALL_HELMET2;
	case MAGNET_ITEM_FOOTBALL_HELMET_3: return Vorla::IMAGE_REANIM_RIRIRA_FOOTBALL_HELMET3;
	case MAGNET_ITEM_SCREEN_DOOR_1: return Vorla::IMAGE_REANIM_RIRIRA_SCREENDOOR1;
	case MAGNET_ITEM_SCREEN_DOOR_2: return Vorla::IMAGE_REANIM_RIRIRA_SCREENDOOR2;
	case MAGNET_ITEM_SCREEN_DOOR_3: return Vorla::IMAGE_REANIM_RIRIRA_SCREENDOOR3;
	case MAGNET_ITEM_POGO_1:
	case MAGNET_ITEM_POGO_2:
	case MAGNET_ITEM_POGO_3: return Vorla::IMAGE_RIRIRAPOGO;
	case MAGNET_ITEM_JACK_IN_THE_BOX: return Vorla::IMAGE_REANIM_RIRIRA_JACKBOX_BOX;
	case MAGNET_ITEM_LADDER_1: return Vorla::IMAGE_REANIM_RIRIRA_LADDER_1;
	case MAGNET_ITEM_LADDER_2: return Vorla::IMAGE_REANIM_RIRIRA_LADDER_1_DAMAGE1;
	case MAGNET_ITEM_LADDER_3: return Vorla::IMAGE_REANIM_RIRIRA_LADDER_1_DAMAGE2;
	case MAGNET_ITEM_LADDER_PLACED: return Vorla::IMAGE_REANIM_RIRIRA_LADDER_5;
	case MAGNET_ITEM_SILVER_COIN: return Vorla::IMAGE_REANIM_COIN_SILVER_DOLLAR;
	case MAGNET_ITEM_GOLD_COIN: return Vorla::IMAGE_REANIM_COIN_GOLD_DOLLAR;
	case MAGNET_ITEM_DIAMOND: return Vorla::IMAGE_REANIM_DIAMOND;
	case MAGNET_ITEM_PICKAXE: return Vorla::IMAGE_REANIM_RIRIRA_DIGGER_PICKAXE;
	default: return nullptr;
	}
}
} // namespace

void Plant::DrawMagnetItems(Vorla::Graphics* g)
{
	const float d = PlantDrawHeightOffset(board, this, seedType, column, row);
	for (const MagnetItem& anItem : magnetItems)
	{
		// Saved levels may hold any value here; unknown kinds draw nothing.
		Vorla::Image* anImage = MagnetItemImage(anItem.itemType);
		if (anImage == nullptr)
			continue;
		// Item positions are kept in the same coordinates as the plant's x and y, so the plant's
		// corner is taken off to get to drawing space. The height offset goes on top, so items
		// follow the bob.
		const float aX = anItem.posX - x;
		const float aY = anItem.posY - y + d;
		// Relies on the enum running from silver coin to diamond without a gap. These are drawn at
		// full size on whole pixels, the other items at 0.8.
		if (anItem.itemType >= MAGNET_ITEM_SILVER_COIN && anItem.itemType <= MAGNET_ITEM_DIAMOND)
			g->DrawImageCel(anImage, static_cast<int>(aX), static_cast<int>(aY), 0);
		else
		{
			const bool isPogo = anItem.itemType >= MAGNET_ITEM_POGO_1 && anItem.itemType <= MAGNET_ITEM_POGO_3;
			// The distance from the first pogo type picks the cel, 0 to 2, so the three pogo types
			// must stay next to each other in the enum.
			TarvDrawImageCelScaledF(g, anImage, aX, aY, isPogo ? anItem.itemType - MAGNET_ITEM_POGO_1 : 0, 0, 0.8f, 0.8f);
		}
	}
}

// Finishes a blink first, also for a sleeping plant, whose countdown then stands still until it
// wakes. DoBlink sets the next countdown, and without that the zero reached here would end the
// blinking for good.
void Plant::UpdateBlink()
{
	if (blinkReanimId != 0)
	{
		Reanimation* aBlink = TryReanim(app, blinkReanimId);
		if (aBlink == nullptr || aBlink->loopCount > 0)
			EndBlink();
	}
	if (asleep)
		return;
	if (blinkCountdown > 0)
	{
		blinkCountdown--;
		if (blinkCountdown == 0)
			DoBlink();
	}
}

// Undoes what DoBlink did: removes the overlay, forgets its id and shows the eye tracks again.
// Calling it with no blink running does no harm, since the id is tested before the removal.
void Plant::EndBlink()
{
	if (blinkReanimId != 0 && app != nullptr && app->effectSystem != nullptr)
		app->RemoveReanimation(blinkReanimId);
	blinkReanimId = 0;
	if (Reanimation* aBody = TryReanim(app, bodyReanimId))
		aBody->AssignRenderGroupToPrefix("anim_eye", 0);
}

void Plant::DoBlink()
{
	// Set before the tests below, so a blink that is refused is tried again 400 to 799 ticks
	// later.
	blinkCountdown = 400 + Vorla::Rand(400);
	if (NotOnGround() || shootingCountdown != 0)
		return;
	if (seedType == POTATO_MINE)
	{
		if (state != STATE_POTATO_ARMED)
			return;
	}
	else if (state == STATE_MAGNET_PULLING || state == STATE_MAGNET_RECHARGING || state == STATE_CACTUS_RISING ||
		state == STATE_CACTUS_HIGH || state == STATE_CACTUS_LOWERING)
		return;
	// Clears a blink that is still running, since only one id is kept and the old overlay would be
	// lost when the new id is stored.
	EndBlink();
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (aBody == nullptr)
		return;
	// With its worst cracks a tall-nut no longer blinks. The second test is needed because an
	// image that failed to load is null and would equal the null of an undamaged body. The garlic
	// test below works alike.
	if (seedType == TALL_NUT && aBody->GetImageOverride("anim_idle") == Vorla::IMAGE_REANIM_TALLNUT_CRACKED2 &&
		Vorla::IMAGE_REANIM_TALLNUT_CRACKED2 != nullptr)
		return;
	if (seedType == GARLIC && aBody->GetImageOverride("anim_face") == Vorla::IMAGE_REANIM_GARLIC_BODY3 &&
		Vorla::IMAGE_REANIM_GARLIC_BODY3 != nullptr)
		return;
	// Nuts wait longer, 1000 to 1999 ticks, in place of the time drawn above.
	if (seedType == WALL_NUT || seedType == TALL_NUT || seedType == EXPLODE_O_NUT || seedType == GIANT_WALLNUT)
		blinkCountdown = 1000 + Vorla::Rand(1000);
	Reanimation* aBlink = AttachBlinkAnim(aBody);
	if (aBlink == nullptr)
		return;
	blinkReanimId = app->ReanimationGetID(aBlink);
	// Hides the body's own eyes under the overlay. It is done only once a blink exists, so a
	// failed start leaves the eyes visible.
	aBody->AssignRenderGroupToPrefix("anim_eye", -1);
}

// The blink's layer, the reanimation it goes on and the face track, by kind.
Reanimation* Plant::AttachBlinkAnim(Reanimation* theReanimBody)
{
	const char* aLayer = "anim_blink";
	const char* aFace = nullptr;
	Reanimation* aTarget = theReanimBody;
	switch (seedType)
	{
	case PEASHOOTER: case SNOW_PEA: case REPEATER: case GATLING_PEA: case REPEATER_LEFT:
	{
		// The eyes of these kinds sit on an attached head, so the blink must follow that head and
		// not the body. Only a body with neither track carries the blink itself.
		const char* aTrack = theReanimBody->TrackExists("anim_stem") ? "anim_stem"
			: (theReanimBody->TrackExists("anim_idle") ? "anim_idle" : nullptr);
		aTarget = aTrack != nullptr ? FindAttachedReanim(theReanimBody, aTrack) : theReanimBody;
		break;
	}
	case WALL_NUT: case TALL_NUT: case EXPLODE_O_NUT: case GIANT_WALLNUT:
	{
		// Of ten equal draws 7, 8 and 9 give three blinks and 0 the twitch, if the body has one.
		// The rest, and a 0 without a twitch track, give two.
		const int r = Vorla::Rand(10);
		if (r >= 7)
			aLayer = "anim_blink_thrice";
		else if (r == 0 && theReanimBody->TrackExists("anim_blink_twitch"))
			aLayer = "anim_blink_twitch";
		else
			aLayer = "anim_blink_twice";
		break;
	}
	case THREEPEATER:
	{
		static const char* const kLayers[] = { "anim_blink1", "anim_blink2", "anim_blink3" };
		static const char* const kHeads[] = { "anim_head1", "anim_head2", "anim_head3" };
		static const char* const kFaces[] = { "anim_face1", "anim_face2", "anim_face3" };
		// One draw picks layer, head and face together, so the three lists must keep the same
		// order.
		const int i = Vorla::Rand(3);
		aLayer = kLayers[i];
		aFace = kFaces[i];
		aTarget = FindAttachedReanim(theReanimBody, kHeads[i]);
		break;
	}
	case SPLIT_PEA:
	{
		// Picks one of the two heads at random; layer, face and head id all have to follow the
		// same choice.
		const bool isBack = Vorla::Rand(2) != 0;
		aLayer = isBack ? "anim_blink2" : "anim_blink";
		aFace = isBack ? "anim_face2" : "anim_face";
		aTarget = TryReanim(app, isBack ? headReanimId2 : headReanimId);
		break;
	}
	case TWIN_SUNFLOWER:
	{
		const bool isSecond = Vorla::Rand(2) != 0;
		aLayer = isSecond ? "anim_blink2" : "anim_blink";
		aFace = isSecond ? "anim_face2" : "anim_face";
		break;
	}
	default:
		break;
	}
	if (aTarget == nullptr)
	{
		TarvTrace("Missing head anim\n");
		return nullptr;
	}
	// The layer is looked for on the body and not on the target, because StartBlink makes the
	// overlay from the plant's own definition.
	if (!theReanimBody->TrackExists(aLayer))
		return nullptr;
	return StartBlink(theReanimBody, aTarget, aLayer, aFace);
}

Reanimation* Plant::StartBlink(Reanimation* theBody, Reanimation* theTarget, const char* theLayer, const char* theFace)
{
	// The overlay is a second copy of the plant's own animation, limited to the frames of the
	// blink layer.
	Reanimation* aBlink = app->effectSystem->reanimationHolder->AllocReanimation(
		0.0f, 0.0f, 0, GetPlantDefinition(seedType).reanimationType);
	if (aBlink == nullptr)
		return nullptr;
	aBlink->SetFramesForLayer(theLayer);
	// Played once and then held, the blink waits on its last frame until UpdateBlink sees a
	// loopCount above 0 and ends it.
	aBlink->loopType = ReanimLoopType::OnceFullLastFrameAndHold;
	aBlink->animRate = 15.0f;
	// The overlay takes the body's tint and filter at the start, so a coloured plant's eyelids
	// match its face.
	aBlink->colorOverride = theBody->colorOverride;
	aBlink->filterEffect = theBody->filterEffect;
	// Tries the face asked for, then the general face, then the idle track, going from the closest
	// fit to the broadest.
	const char* aTrack = nullptr;
	if (theFace != nullptr && theTarget->TrackExists(theFace))
		aTrack = theFace;
	else if (theTarget->TrackExists("anim_face"))
		aTrack = "anim_face";
	else if (theTarget->TrackExists("anim_idle"))
		aTrack = "anim_idle";
	if (aTrack == nullptr)
		TarvTrace("Missing anim_idle for blink\n");
	else
		aBlink->AttachToAnotherReanimation(theTarget, aTrack);
	return aBlink;
}

// The reanimation attached to one of the body's tracks, or null.
Reanimation* Plant::FindAttachedReanim(Reanimation* theBody, const char* theTrack)
{
	ReanimatorTrackInstance* aTrack = theBody->GetTrackInstanceByName(theTrack);
	if (aTrack == nullptr)
		return nullptr;
	return FindReanimAttachment(aTrack->attachmentID);
}

// Picks the crack image by health, sheds crumbs when it changes and slows the body while it is
// being eaten. Everything but a wall-nut uses the tall-nut's track and images.
void Plant::AnimateNuts()
{
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (aBody == nullptr)
		return;
	const bool isWallNut = seedType == WALL_NUT;
	const char* aTrack = isWallNut ? "anim_face" : "anim_idle";
	Vorla::Image* aCracked1 = isWallNut ? Vorla::IMAGE_REANIM_WALLNUT_CRACKED1 : Vorla::IMAGE_REANIM_TALLNUT_CRACKED1;
	Vorla::Image* aCracked2 = isWallNut ? Vorla::IMAGE_REANIM_WALLNUT_CRACKED2 : Vorla::IMAGE_REANIM_TALLNUT_CRACKED2;
	Vorla::Image* aWanted = nullptr;
	// The worse stage must be tested first, as its range lies inside the other. With maxHealth
	// 4000 the division gives 1333 and 2666: health 1332 shows the second cracks, 1333 to 2665 the
	// first, and 2666 none.
	if (health < maxHealth / 3)
		aWanted = aCracked2;
	else if (health < maxHealth * 2 / 3)
		aWanted = aCracked1;
	// Acting only on a change gives one burst of crumbs per stage instead of one on each call. A
	// return to the whole look sheds none.
	if (aBody->GetImageOverride(aTrack) != aWanted)
	{
		aBody->SetImageOverride(aTrack, aWanted);
		if (aWanted != nullptr && app->effectSystem != nullptr)
			app->AddTarvParticle(x + 40, isWallNut ? y + 10 : y - 22, renderOrder + 4, ParticleEffect::WallnutEatLarge);
	}
	if (IsInPlay() && !app->IsIRiriraLevel())
	{
		// Being eaten nearly stops the animation. Afterwards a rate below 1 shows that it was
		// slowed, so a new rate of 10 to 15 is drawn once and then left alone.
		if (beingEatenCountdown > 0)
			aBody->animRate = 0.1f;
		else if (aBody->animRate < 1.0f && bungeeState != PLANT_BUNGEE_LIFTED)
			aBody->animRate = RandRangeFloat(10.0f, 15.0f);
	}
}

// Uses the same thirds as the nuts but sheds no crumbs and keeps its speed. Only the front half
// changes its image.
void Plant::AnimatePumpkin()
{
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (aBody == nullptr)
		return;
	Vorla::Image* aWanted = nullptr;
	if (health < maxHealth / 3)
		aWanted = Vorla::IMAGE_REANIM_PUMPKIN_DAMAGE3;
	else if (health < maxHealth * 2 / 3)
		aWanted = Vorla::IMAGE_REANIM_PUMPKIN_DAMAGE1;
	if (aBody->GetImageOverride("Pumpkin_front") != aWanted)
		aBody->SetImageOverride("Pumpkin_front", aWanted);
}

void Plant::AnimateGarlic()
{
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (aBody == nullptr)
		return;
	Vorla::Image* aWanted = nullptr;
	if (health < maxHealth / 3)
		aWanted = Vorla::IMAGE_REANIM_GARLIC_BODY3;
	else if (health < maxHealth * 2 / 3)
		aWanted = Vorla::IMAGE_REANIM_GARLIC_BODY2;
	// Leaving early when the look is unchanged means the stem below is hidden once, on reaching
	// the worst stage, and not on each call.
	if (aBody->GetImageOverride("anim_face") == aWanted)
		return;
	aBody->SetImageOverride("anim_face", aWanted);
	if (aWanted != nullptr && aWanted == Vorla::IMAGE_REANIM_GARLIC_BODY3)
		aBody->AssignRenderGroupToPrefix("Garlic_stem", -1);
}

// Decides what to draw, how large and where, without drawing anything. DrawSeedType carries the
// result out.
SeedPicture Plant::ChooseSeedPicture(SeedType theSeedType, SeedType theImitaterType, DrawVariation theDrawVariation,
	bool isBigTime)
{
	SeedPicture aPicture { theSeedType, theDrawVariation, 0.0f, 0.0f, 1.0f, 1.0f, SeedPicture::CACHED_PLANT };
	if (theSeedType == IMITATER && theImitaterType != SEED_NONE)
	{
		// From here on the picture is that of the copied kind, so the size and mirror rules below
		// apply to it and not to the imitater.
		aPicture.seedType = theImitaterType;
		aPicture.variation = IsLessWashedOutKind(theImitaterType) ? DrawVariation::ImitaterLess : DrawVariation::Imitater;
	}
	else if (theSeedType == TANGLE_KELP && theDrawVariation == DrawVariation::Normal)
	{
		aPicture.variation = DrawVariation::Aquarium;
	}
	const SeedType aType = aPicture.seedType;
	if (isBigTime && (aType == SUNFLOWER || aType == WALL_NUT || aType == MARIGOLD))
	{
		aPicture.scaleX = aPicture.scaleY = 1.5f;
		aPicture.dx = -20.0f;
		aPicture.dy = -40.0f;
	}
	if (aType == REPEATER_LEFT)
	{
		// The shift is taken before the sign is turned and is kept at the picture's own scale;
		// DrawSeedType adjusts it for the size in which the caller draws.
		aPicture.dx += 80.0f * aPicture.scaleX;
		aPicture.scaleX = -aPicture.scaleX;
	}
	if (aType >= ZOMBIQUARIUM_SNORKEL && aType <= ZOMBIQUARIUM_TROPHY)
		aPicture.kind = SeedPicture::NOTHING;
	else if (Challenge::IsRiriraSeedType(aType))
	{
		aPicture.kind = SeedPicture::CACHED_RIRIRA;
		if (aType == IRIRIRA_DANCING_RIRIRA)
		{
			aPicture.scaleX *= 0.8f;
			aPicture.scaleY *= 0.8f;
			aPicture.dx += 20.0f;
			aPicture.dy += 42.0f;
		}
	}
	else if (aType == GIANT_WALLNUT)
	{
		aPicture.kind = SeedPicture::WALLNUT_IMAGE;
		// Sets scale and shifts outright and does not build on the values above, because this
		// picture comes from a single body image and not from the cache.
		aPicture.scaleX = aPicture.scaleY = 1.4f;
		aPicture.dx = -53.0f;
		aPicture.dy = -56.0f;
	}
	else if (aType < 0 || aType >= NUM_PLANT_DEFS)
		aPicture.kind = SeedPicture::NOTHING;
	return aPicture;
}

void Plant::DrawSeedType(Vorla::Graphics* g, SeedType theSeedType, SeedType theImitaterType,
	DrawVariation theDrawVariation, float thePosX, float thePosY)
{
	const bool isBigTime = gVoveApp != nullptr && gVoveApp->gameMode == GAME_MODE_BIG_TIME;
	const SeedPicture aPicture = ChooseSeedPicture(theSeedType, theImitaterType, theDrawVariation, isBigTime);
	if (aPicture.kind == SeedPicture::NOTHING)
		return;
	// Works on a copy, so the scale set below does not reach the caller's later drawing.
	Vorla::Graphics aCopy(*g);
	if (aPicture.kind == SeedPicture::WALLNUT_IMAGE)
	{
		if (Vorla::IMAGE_REANIM_WALLNUT_BODY != nullptr)
			TarvDrawImageScaledF(&aCopy, Vorla::IMAGE_REANIM_WALLNUT_BODY, thePosX + aPicture.dx, thePosY + aPicture.dy,
				aPicture.scaleX, aPicture.scaleY);
		return;
	}
	// Cached pictures need the app's cache; without it nothing is drawn. The giant nut above does
	// not depend on it.
	ReanimatorCache* aCache = gVoveApp != nullptr ? gVoveApp->reanimatorCache : nullptr;
	if (aCache == nullptr)
		return;
	// The picture's own scale on top of the caller's (a squished plant, a packet icon).
	aCopy.SetScale(g->mScaleX * aPicture.scaleX, g->mScaleY * aPicture.scaleY, thePosX, thePosY);
	// NOTE: the mirrored repeater turns about its picture's left edge, so it moves right by its
	// 80 pixels at the scale it is drawn in: a packet draws its plant at half size, and the whole
	// 80 would put the plant beside the packet instead of in it.
	const float aDx = aPicture.seedType == REPEATER_LEFT ? aPicture.dx * g->mScaleX : aPicture.dx;
	if (aPicture.kind == SeedPicture::CACHED_RIRIRA)
		aCache->DrawCachedRirira(&aCopy, thePosX + aDx, thePosY + aPicture.dy,
			Challenge::IRiriraSeedTypeToRiriraType(aPicture.seedType));
	else
		aCache->DrawCachedPlant(&aCopy, thePosX + aDx, thePosY + aPicture.dy, aPicture.seedType, aPicture.variation);
}
