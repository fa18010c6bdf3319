// Sun producers and the marigold, the sun-shroom's growth, the magnet-shroom that pulls metal off
// zombies and ladders off the board, the gold magnet that banks coins, and the cob cannon the
// player loads, clicks and aims.
// NOTE: random draws keep their count and order (saved replays depend on it): a production
// draws its reset and, for a marigold, its coin; a pull draws each resting offset anew.
#include "game/Plant.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "framework/Image.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/PlantKit.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"
#include "game/system/PlayerInfo.h"

#include <cmath>

using namespace PlantKit;

namespace
{
// Relies on silver, gold and diamond lying next to each other in the coin type order. A type
// inserted between them would count as money here and also shift the magnet item mapping.
bool IsMoneyCoin(const Coin& theCoin)
{
	return theCoin.coinType >= COIN_SILVER_DOLLAR && theCoin.coinType <= COIN_DIAMOND;
}

// What a banked coin of a magnet's slot is worth: its coin type is the item type less 17.
int MagnetCoinValue(MagnetItemType theItemType)
{
	// Items other than the three coins are worth 0, so banking one would change no balance.
	switch (theItemType)
	{
	case MAGNET_ITEM_SILVER_COIN: return 1;
	case MAGNET_ITEM_GOLD_COIN: return 5;
	case MAGNET_ITEM_DIAMOND: return 100;
	default: return 0;
	}
}

} // namespace

// Whether the level still lets producers produce.
bool Plant::MayProduce()
{
	// Must come first, because the level award and wave tests below read the board without a
	// further null check.
	if (!IsOnBoard() || board == nullptr)
		return false;
	const GameMode aMode = app->gameMode;
	if (IsGardenMode(aMode) || aMode == GAME_MODE_UPSELL ||
		aMode == GAME_MODE_INTRO || app->IsIRiriraLevel() || board->HasLevelAwardDropped())
		return false;
	if (seedType == MARIGOLD)
	{
		// This question also changes state: the first call after the final wave is reached starts
		// the marigold's last 6000 ticks. The state test lets that happen once; without it, the
		// countdown would be set back to 6000 on each update and the marigold would never stop.
		if (board->currentWave >= board->numWaves && state != STATE_MARIGOLD_LAST_WAVE)
		{
			state = STATE_MARIGOLD_LAST_WAVE;
			stateCountdown = 6000;
		}
		if (state == STATE_MARIGOLD_LAST_WAVE && stateCountdown == 0)
			return false;
	}
	// In this mode producers work only during the onslaught, and a missing challenge counts as no
	// onslaught.
	if (aMode == GAME_MODE_LAST_STAND &&
		(board->challenge == nullptr || board->challenge->state != CHALLENGE_STATE_LAST_STAND_ONSLAUGHT))
		return false;
	return true;
}

void Plant::UpdateProductionPlant()
{
	// Returning before the decrement freezes the countdown, so a producer that is held back later
	// resumes where it stopped.
	if (!MayProduce())
		return;
	launchCountdown--;
	if (launchCountdown > 100)
		return;
	// Over the last 100 ticks the glow rises as the countdown falls: 40 ticks left gives a glow of
	// 60. Taking the maximum keeps a stronger glow that is already running.
	glowCountdown = std::max(glowCountdown, TarvAnimateCurve(100, 0, launchCountdown, 0, 100, TarvCurves::Linear));
	if (launchCountdown > 0)
		return;
	// Drawn before the coin is chosen, and that order must stay. The range is the 150 ticks up to
	// launchRate, so a rate of 2500 gives a wait of about 2350 to 2500.
	launchCountdown = RandRangeInt(launchRate - 150, launchRate);
	app->PlayFoley(FOLEY_SPAWN);
	const bool isBigTime = app->gameMode == GAME_MODE_BIG_TIME;
	switch (seedType)
	{
	case SUN_SHROOM:
		// UpdateSunShroom never gets here while the shroom is growing, so any state but small
		// means fully grown.
		board->AddCoin(x, y, state == STATE_SUN_SHROOM_SMALL ? COIN_SUN_SMALL : COIN_SUN, MOTION_FROM_PLANT);
		break;
	case SUNFLOWER:
		board->AddCoin(x, y, COIN_SUN, MOTION_FROM_PLANT);
		if (isBigTime)
			board->AddCoin(x, y, COIN_SUN, MOTION_FROM_PLANT);
		break;
	case TWIN_SUNFLOWER:
		board->AddCoin(x, y, COIN_SUN, MOTION_FROM_PLANT);
		board->AddCoin(x, y, COIN_SUN, MOTION_FROM_PLANT);
		break;
	case MARIGOLD:
		// The draw runs from 0 to 99, so 10 values in 100 give gold. The extra coin of the
		// big-time mode is fixed as silver and needs no draw of its own here.
		board->AddCoin(x, y, Vorla::Rand(100) < 10 ? COIN_GOLD_DOLLAR : COIN_SILVER_DOLLAR, MOTION_DROPPED);
		if (isBigTime)
			board->AddCoin(x, y, COIN_SILVER_DOLLAR, MOTION_DROPPED);
		break;
	default: board->AddCoin(x, y, COIN_SUN, MOTION_FROM_PLANT); break;
	}
}

// Runs the shroom from small through growing to big. Production runs in the first and last state;
// while growing, the launch countdown stands still.
void Plant::UpdateSunShroom()
{
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (state == STATE_SUN_SHROOM_SMALL)
	{
		// Growth takes precedence over production: in the update where the countdown is found at
		// zero, no sun is made and the launch countdown does not move.
		if (stateCountdown == 0)
		{
			PlayBodyReanim("anim_grow", ReanimLoopType::OnceAndHold, 10, 12.0f);
			state = STATE_SUN_SHROOM_GROWING;
			app->PlayFoley(FOLEY_PLANTGROW);
			return;
		}
		UpdateProductionPlant();
	}
	else if (state == STATE_SUN_SHROOM_GROWING)
	{
		// A missing body counts as a finished animation, so the shroom still grows up without an
		// effect system. Otherwise the held growth animation must have played through once.
		if (aBody == nullptr || aBody->loopCount > 0)
		{
			PlayBodyReanim("anim_bigidle", ReanimLoopType::Loop, 10, RandRangeFloat(12.0f, 15.0f));
			state = STATE_SUN_SHROOM_BIG;
		}
	}
	else
	{
		UpdateProductionPlant();
	}
}

// Finds the slot for a newly pulled item. The gold magnet may get null when its slots are all
// taken.
MagnetItem* Plant::GetFreeMagnetItem()
{
	if (seedType == GOLD_MAGNET)
	{
		for (MagnetItem& anItem : magnetItems)
			if (anItem.itemType == MAGNET_ITEM_NONE)
				return &anItem;
		return nullptr;
	}
	// Other kinds use the first slot whether or not it is filled, so callers must pull only when
	// the old item may be overwritten. UpdateMagnetShroom ensures this by pulling only after a
	// recharge has emptied it.
	return &magnetItems[0];
}

// Whether a zombie carries something a magnet-shroom can pull off it.
static bool CarriesMetal(const Ririra& theRirira)
{
	// The digger counts only while it still has its pick and is in one of these three phases.
	if (theRirira.ririraType == DIGGER_RIRIRA &&
		(theRirira.phase == PHASE_DIGGER_TUNNELING || theRirira.phase == PHASE_DIGGER_DIZZY ||
			theRirira.phase == PHASE_DIGGER_WALKING_RIGHT) &&
		theRirira.hasObject)
		return true;
	if (theRirira.ririraType == POGO_RIRIRA && theRirira.hasObject)
		return true;
	if (theRirira.helmType == HELM_BUCKET || theRirira.helmType == HELM_FOOTBALL)
		return true;
	if (theRirira.shieldType == SHIELD_DOOR || theRirira.shieldType == SHIELD_LADDER)
		return true;
	// Each case accepted here needs a matching branch in MagnetShroomAttactItem or
	// AttractCarriedItem. Without one, the magnet would spend a whole pull and recharge and hold
	// nothing.
	return theRirira.ririraType == JACK_IN_THE_BOX_RIRIRA && theRirira.phase == PHASE_JACK_IN_THE_BOX_RUNNING;
}

// The cycle is ready, pulling, recharging and ready again. The held item is moved before the state
// is looked at, since the branches below return early and the item has to keep flying during both
// pull and recharge.
void Plant::UpdateMagnetShroom()
{
	MagnetItem& aHeld = magnetItems[0];
	if (aHeld.itemType != MAGNET_ITEM_NONE)
	{
		const float aDestX = x + aHeld.destOffsetX;
		const float aDestY = y + aHeld.destOffsetY;
		// Each update covers 5% of the remaining way, so an item 100 pixels off moves 5, then
		// 4.75. It comes to rest within 20 pixels, the same limit at which DrawMagnetItemsOnTop
		// stops reporting it.
		if (Distance2D(aHeld.posX, aHeld.posY, aDestX, aDestY) > 20.0f)
		{
			aHeld.posX += (aDestX - aHeld.posX) * 0.05f;
			aHeld.posY += (aDestY - aHeld.posY) * 0.05f;
		}
	}
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (state == STATE_MAGNET_RECHARGING)
	{
		// The countdown was set when the pull began, so its 1500 ticks include the pull animation.
		// The item stays in its slot until now, and clearing it makes the slot free for the next
		// pull.
		if (stateCountdown == 0)
		{
			state = STATE_READY;
			PlayBodyReanim("anim_idle", ReanimLoopType::Loop, 30, RandRangeFloat(10.0f, 15.0f));
			aHeld.itemType = MAGNET_ITEM_NONE;
		}
		return;
	}
	if (state == STATE_MAGNET_PULLING)
	{
		// Without a body the pull ends at once, so the magnet cannot get stuck in this state.
		if (aBody == nullptr || aBody->loopCount > 0)
		{
			PlayBodyReanim("anim_nonactive_idle2", ReanimLoopType::Loop, 20, 2.0f);
			state = STATE_MAGNET_RECHARGING;
		}
		return;
	}
	// Zombies come before ladders: a ladder is looked for only when no zombie qualifies.
	if (Ririra* aRirira = FindMagnetTarget())
	{
		MagnetShroomAttactItem(aRirira);
		return;
	}
	PullLadder();
}

// The nearest zombie carrying metal within the magnet's circle; a row of difference counts 80.
Ririra* Plant::FindMagnetTarget()
{
	Ririra* aBest = nullptr;
	float aBestValue = 0.0f;
	for (Ririra& aRirira : board->zombies)
	{
		// Passes over zombies that are charmed, headless, dying, still rising or not at normal
		// height, whatever they carry.
		if (aRirira.dead || aRirira.mindControlled || !aRirira.hasHead || aRirira.heightState != HEIGHT_NORMAL ||
			aRirira.phase == PHASE_RISING_FROM_GRAVE || aRirira.IsDeadOrDying())
			continue;
		const Vorla::TRect<int> aRect = aRirira.GetRiriraRect();
		const int aRowDiff = std::abs(aRirira.row - row);
		// Zombies whose left edge is beyond x 800 are left alone, as are those more than two rows
		// away.
		if (aRect.mX > 800 || aRowDiff > 2 || !CarriesMetal(aRirira))
			continue;
		// An eating zombie can be caught from 50 pixels further away.
		const int aRadius = aRirira.isEating ? 320 : 270;
		if (!GetCircleRectOverlap(x, y + 20, aRadius, aRect))
			continue;
		// Lower is better. A zombie at distance 150 one row away scores 230 and loses to one at
		// distance 200 in the plant's own row.
		const float aValue = Distance2D(static_cast<float>(aRect.mX), static_cast<float>(aRect.mY),
								 static_cast<float>(x), static_cast<float>(y)) +
			80.0f * aRowDiff;
		// The strict comparison keeps the first one found on a tie, so the result depends on the
		// list order.
		if (aBest == nullptr || aValue < aBestValue)
		{
			aBest = &aRirira;
			aBestValue = aValue;
		}
	}
	return aBest;
}

// A ladder standing within two cells is pulled off the board.
void Plant::PullLadder()
{
	GridItem* aBest = nullptr;
	float aBestValue = 0.0f;
	for (GridItem& anItem : board->gridItems)
	{
		if (anItem.dead || anItem.gridItemType != GRIDITEM_LADDER)
			continue;
		const int aColDist = std::abs(anItem.gridX - column);
		const int aRowDist = std::abs(anItem.gridY - row);
		if (aColDist > 2 || aRowDist > 2)
			continue;
		// The larger of the two cell distances decides, and the small row term only breaks ties:
		// one column away scores 1.0, one row away 1.05, two columns away 2.0. At two rows the
		// term is 0.1, too little to outweigh a whole cell.
		const float aValue = std::max(aColDist, aRowDist) + 0.05f * aRowDist;
		if (aBest == nullptr || aValue < aBestValue)
		{
			aBest = &anItem;
			aBestValue = aValue;
		}
	}
	// With no ladder in reach the magnet stays ready and looks again on the next update; no random
	// number has been drawn.
	if (aBest == nullptr)
		return;
	StartMagnetPull();
	MagnetItem& anItem = magnetItems[0];
	// The item starts where the ladder stood, 40 pixels right of the cell's left edge, and flies
	// from there to the plant.
	anItem.posX = static_cast<float>(board->GridToPixelX(aBest->gridX, aBest->gridY) + 40);
	anItem.posY = static_cast<float>(board->GridToPixelY(aBest->gridX, aBest->gridY));
	anItem.destOffsetX = RandRangeFloat(-10.0f, 10.0f) + 10.0f;
	anItem.destOffsetY = RandRangeFloat(-10.0f, 10.0f);
	anItem.itemType = MAGNET_ITEM_LADDER_PLACED;
	// Removed last, because the item's start position is worked out from the ladder's cell.
	aBest->GridItemDie();
}

// Shared start of both kinds of pull, from a zombie and from the board. The single countdown set
// here spans pull and recharge.
void Plant::StartMagnetPull()
{
	state = STATE_MAGNET_PULLING;
	stateCountdown = 1500;
	PlayBodyReanim("anim_shooting", ReanimLoopType::OnceAndHold, 20, 12.0f);
	app->PlayFoley(FOLEY_MAGNETSHROOM);
}

namespace
{
// Places an item centred where an image would sit on a zombie's track.
void CentreOnImage(MagnetItem& theItem, float theX, float theY, Vorla::Image* theImage)
{
	// A missing image counts as size zero, which puts the item's corner on the given point. With
	// an image 60 wide, x 300 becomes 270.
	const int w = theImage != nullptr ? theImage->GetCelWidth() : 0;
	const int h = theImage != nullptr ? theImage->GetCelHeight() : 0;
	theItem.posX = theX - w / 2.0f;
	theItem.posY = theY - h / 2.0f;
}
} // namespace

// Takes one item off the zombie, turns it into a magnet item at the same spot and picks where it
// will rest beside the plant. The zombie must have passed CarriesMetal.
void Plant::MagnetShroomAttactItem(Ririra* theRirira)
{
	StartMagnetPull();
	MagnetItem* anItem = GetFreeMagnetItem();
	if (anItem == nullptr)
		return;
	float aX = 0.0f;
	float aY = 0.0f;
	// The helmet goes first, so a zombie with both helmet and shield loses only the helmet in this
	// pull.
	if (theRirira->helmType == HELM_BUCKET || theRirira->helmType == HELM_FOOTBALL)
	{
		const bool isBucket = theRirira->helmType == HELM_BUCKET;
		const MagnetItemType aFirst = isBucket ? MAGNET_ITEM_BUCKET_1 : MAGNET_ITEM_FOOTBALL_HELMET_1;
		// The damage index is added to the first item type, so the flying item looks as battered
		// as the worn one: index 1 gives the type after the first. It is read before the health is
		// zeroed, while it still reflects the real damage.
		anItem->itemType = static_cast<MagnetItemType>(aFirst + theRirira->GetHelmDamageIndex());
		theRirira->helmHealth = 0;
		theRirira->helmType = HELM_NONE;
		const char* aTrack = isBucket ? "anim_bucket" : "ririra_football_helmet";
		theRirira->ReanimShowPrefix(aTrack, RENDER_GROUP_HIDDEN);
		theRirira->ReanimShowPrefix("anim_hair", RENDER_GROUP_NORMAL);
		theRirira->GetTrackPosition(aTrack, aX, aY);
		if (isBucket)
		{
			CentreOnImage(*anItem, aX, aY, Vorla::IMAGE_REANIM_RIRIRA_BUCKET1);
			anItem->destOffsetX = 25.0f + RandRangeFloat(-10.0f, 10.0f);
			anItem->destOffsetY = 20.0f + RandRangeFloat(-10.0f, 10.0f);
		}
		else
		{
			// The football helmet is placed by fixed offsets from its track instead of being
			// centred by an image.
			anItem->posX = aX + 37.0f;
			anItem->posY = aY - 60.0f;
			anItem->destOffsetX = 20.0f + RandRangeFloat(-10.0f, 10.0f);
			anItem->destOffsetY = 20.0f + RandRangeFloat(-10.0f, 10.0f);
		}
	}
	else if (theRirira->shieldType == SHIELD_DOOR || theRirira->shieldType == SHIELD_LADDER)
	{
		const bool isDoor = theRirira->shieldType == SHIELD_DOOR;
		const MagnetItemType aFirst = isDoor ? MAGNET_ITEM_SCREEN_DOOR_1 : MAGNET_ITEM_LADDER_1;
		anItem->itemType = static_cast<MagnetItemType>(aFirst + theRirira->GetShieldDamageIndex());
		// The door's position is read while the zombie still holds it, before the shield is
		// detached.
		if (isDoor)
			theRirira->GetTrackPosition("anim_screendoor", aX, aY);
		theRirira->DetachShield();
		if (isDoor)
		{
			// Without its door the zombie returns to the normal phase. The walk is restarted only
			// if it is not eating, so a meal in progress keeps its animation.
			theRirira->phase = PHASE_RIRIRA_NORMAL;
			if (!theRirira->isEating)
				theRirira->StartWalkAnim(0);
			CentreOnImage(*anItem, aX, aY, Vorla::IMAGE_REANIM_RIRIRA_SCREENDOOR1);
		}
		else
		{
			// The ladder starts from the zombie's own position, not from an animation track.
			CentreOnImage(*anItem, theRirira->posX + 31.0f, theRirira->posY + 20.0f, Vorla::IMAGE_REANIM_RIRIRA_LADDER_5);
		}
		anItem->destOffsetX = 30.0f + RandRangeFloat(-10.0f, 10.0f);
		anItem->destOffsetY = RandRangeFloat(-10.0f, 10.0f);
	}
	else
	{
		AttractCarriedItem(*theRirira, *anItem);
	}
}

// The pogo stick, the jack-in-the-box and the digger's pick.
void Plant::AttractCarriedItem(Ririra& theRirira, MagnetItem& theItem)
{
	float aX = 0.0f;
	float aY = 0.0f;
	if (theRirira.ririraType == POGO_RIRIRA)
	{
		theRirira.PogoBreak(16);
		// The item shows a different stick depending on whether the zombie still has its arm.
		theItem.itemType = theRirira.hasArm ? MAGNET_ITEM_POGO_1 : MAGNET_ITEM_POGO_3;
		theRirira.GetTrackPosition("Ririra_pogo_stick", aX, aY);
		// NOTE: centred by the ladder image's size, as the item always was.
		CentreOnImage(theItem, aX + 40.0f, aY + 84.0f, Vorla::IMAGE_REANIM_RIRIRA_LADDER_5);
		theItem.destOffsetX = 30.0f + RandRangeFloat(-10.0f, 10.0f);
		theItem.destOffsetY = RandRangeFloat(-10.0f, 10.0f);
	}
	else if (theRirira.ririraType == JACK_IN_THE_BOX_RIRIRA && theRirira.phase == PHASE_JACK_IN_THE_BOX_RUNNING)
	{
		// Ending the running phase also makes CarriesMetal refuse this zombie from now on, as far
		// as the box is concerned, so it cannot be pulled twice.
		theRirira.StopRiriraSound();
		theRirira.PickRandomSpeed();
		theRirira.phase = PHASE_RIRIRA_NORMAL;
		theRirira.ReanimShowPrefix("Ririra_jackbox_box", RENDER_GROUP_HIDDEN);
		theRirira.ReanimShowPrefix("Ririra_jackbox_handle", RENDER_GROUP_HIDDEN);
		theItem.itemType = MAGNET_ITEM_JACK_IN_THE_BOX;
		theRirira.GetTrackPosition("Ririra_jackbox_box", aX, aY);
		CentreOnImage(theItem, aX, aY, Vorla::IMAGE_REANIM_RIRIRA_JACKBOX_BOX);
		theItem.destOffsetX = 20.0f + RandRangeFloat(-10.0f, 10.0f);
		theItem.destOffsetY = 15.0f + RandRangeFloat(-10.0f, 10.0f);
	}
	else if (theRirira.ririraType == DIGGER_RIRIRA)
	{
		theRirira.DiggerLoseAxe();
		theItem.itemType = MAGNET_ITEM_PICKAXE;
		theRirira.GetTrackPosition("Ririra_digger_pickaxe", aX, aY);
		CentreOnImage(theItem, aX, aY, Vorla::IMAGE_REANIM_RIRIRA_DIGGER_PICKAXE);
		theItem.destOffsetX = 45.0f + RandRangeFloat(-10.0f, 10.0f);
		theItem.destOffsetY = 15.0f + RandRangeFloat(-10.0f, 10.0f);
	}
}

// Tells whether a held item is to be drawn above the rest. For the gold magnet any filled slot is
// enough, since its coins are banked on arrival and never rest.
bool Plant::DrawMagnetItemsOnTop()
{
	if (seedType == GOLD_MAGNET)
	{
		for (const MagnetItem& anItem : magnetItems)
			if (anItem.itemType != MAGNET_ITEM_NONE)
				return true;
		return false;
	}
	if (seedType != MAGNET_SHROOM)
		return false;
	const MagnetItem& anItem = magnetItems[0];
	// A magnet-shroom's item counts only while it is still in flight, more than 20 pixels from its
	// resting place.
	return anItem.itemType != MAGNET_ITEM_NONE &&
		Distance2D(anItem.posX, anItem.posY, x + anItem.destOffsetX, y + anItem.destOffsetY) > 20.0f;
}

// Coins move and are banked first, whatever the state; then the state step uses isAnyComing to
// decide whether the pull may end.
void Plant::UpdateGoldMagnetShroom()
{
	bool isAnyComing = false;
	for (MagnetItem& anItem : magnetItems)
	{
		if (anItem.itemType == MAGNET_ITEM_NONE)
			continue;
		const float aDestX = x + anItem.destOffsetX;
		const float aDestY = y + anItem.destOffsetY;
		const float aDistance = Distance2D(anItem.posX, anItem.posY, aDestX, aDestY);
		// Coins speed up as they near: the share of the way covered per update rises from 0.02 at
		// 30 pixels to 0.05 at 0, so it is 0.026 at 24 pixels.
		const float aFraction = TarvAnimateCurveFloatTime(30.0f, 0.0f, aDistance, 0.02f, 0.05f, TarvCurves::Linear);
		anItem.posX += (aDestX - anItem.posX) * aFraction;
		anItem.posY += (aDestY - anItem.posY) * aFraction;
		// Uses the distance measured before this update's move, so a coin that has just come
		// within 20 pixels is banked one update later.
		if (aDistance < 20.0f)
			BankMagnetCoin(anItem);
		else
			isAnyComing = true;
	}
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	if (state == STATE_MAGNET_RECHARGING)
	{
		if (stateCountdown == 0)
			state = STATE_READY;
	}
	else if (state == STATE_MAGNET_PULLING)
	{
		// Coins are caught at one moment, 40% into the animation, not when the pull starts.
		if (aBody != nullptr && aBody->ShouldTriggerTimedEvent(0.4f))
		{
			app->PlayFoley(FOLEY_MAGNETSHROOM);
			GoldMagnetFindTargets();
			// The loop above ran before these coins were caught, so the flag is set by hand to
			// keep the pull from ending in this same update.
			isAnyComing = true;
		}
		// The pull lasts until the animation has finished and the last coin is banked, whichever
		// is later.
		if ((aBody == nullptr || aBody->loopCount > 0) && !isAnyComing)
		{
			PlayBodyReanim("anim_idle", ReanimLoopType::Loop, 20, 14.0f);
			state = STATE_MAGNET_RECHARGING;
			stateCountdown = RandRangeInt(200, 300);
		}
	}
	else if (!IsAGoldMagnetAboutToSuck() && Vorla::Rand(50) == 0 && FindGoldMagnetTarget() != nullptr)
	{
		// A ready magnet starts with a chance of 1 in 50 per update. The number is drawn only when
		// no gold magnet is early in its pull, and the coin search runs only on a hit, so
		// reordering these tests would change the count of draws.
		board->ShowCoinBank(1000);
		state = STATE_MAGNET_PULLING;
		PlayBodyReanim("anim_attract", ReanimLoopType::OnceAndHold, 20, 12.0f);
	}
}

// An arrived coin goes to the player and the level's takings.
void Plant::BankMagnetCoin(MagnetItem& theItem)
{
	// Read before the slot is emptied, as the value comes from the item type. Without a player the
	// level's takings still rise.
	const int aValue = MagnetCoinValue(theItem.itemType);
	if (app->playerInfo != nullptr)
		app->playerInfo->AddCoins(aValue);
	board->moneyCollected += aValue;
	app->PlayFoley(FOLEY_COIN);
	theItem.itemType = MAGNET_ITEM_NONE;
}

Coin* Plant::FindGoldMagnetTarget()
{
	const float cx = x + width / 2.0f;
	const float cy = y + height / 2.0f;
	Coin* aBest = nullptr;
	float aBestDistance = 0.0f;
	for (Coin& aCoin : board->coins)
	{
		// Coins younger than 50 ticks, fanned out or already on their way to the player are left
		// alone.
		if (aCoin.dead || !IsMoneyCoin(aCoin) || aCoin.isBeingCollected || aCoin.coinMotion == MOTION_FANNED ||
			aCoin.coinAge < 50)
			continue;
		// Measured from centre to centre, unlike the magnet-shroom's search, which compares
		// corners.
		const float aDistance = Distance2D(aCoin.posX + aCoin.width / 2.0f, aCoin.posY + aCoin.height / 2.0f, cx, cy);
		if (aBest == nullptr || aDistance < aBestDistance)
		{
			aBest = &aCoin;
			aBestDistance = aDistance;
		}
	}
	return aBest;
}

// Fills the slots one by one with the nearest coin left, until slots or coins run out.
void Plant::GoldMagnetFindTargets()
{
	for (;;)
	{
		MagnetItem* anItem = GetFreeMagnetItem();
		if (anItem == nullptr)
			return;
		Coin* aCoin = FindGoldMagnetTarget();
		if (aCoin == nullptr)
			return;
		anItem->posX = aCoin->posX + 15.0f;
		anItem->posY = aCoin->posY + 15.0f;
		anItem->destOffsetX = RandRangeFloat(20.0f, 40.0f);
		anItem->destOffsetY = RandRangeFloat(-20.0f, 0.0f) + 20.0f;
		// Adding 17 maps a coin type to its magnet item, and MagnetCoinValue depends on this
		// match. The search returns only silver, gold and diamond, so no other type is shifted.
		anItem->itemType = static_cast<MagnetItemType>(aCoin->coinType + 17);
		// Ends the coin on the board once its data is copied. The next round's search skips dead
		// coins and so finds a different one.
		aCoin->Die();
	}
}

bool Plant::IsAGoldMagnetAboutToSuck()
{
	for (Plant& aPlant : board->plants)
	{
		if (aPlant.dead || aPlant.seedType != GOLD_MAGNET || aPlant.NotOnGround() ||
			aPlant.state != STATE_MAGNET_PULLING)
			continue;
		Reanimation* aBody = TryReanim(app, aPlant.bodyReanimId);
		if (aBody != nullptr && aBody->animTime < 0.5f)
			return true;
	}
	return false;
}

// Steps the cannon from unarmed through charging to loaded. From there only a shot moves it on,
// through MouseDown and then CobCannonFire.
void Plant::UpdateCobCannon()
{
	Reanimation* aBody = TryReanim(app, bodyReanimId);
	switch (state)
	{
	case STATE_COB_UNARMED:
		if (stateCountdown == 0)
		{
			state = STATE_COB_CHARGING;
			PlayBodyReanim("anim_charge", ReanimLoopType::OnceAndHold, 20, 12.0f);
		}
		break;
	case STATE_COB_CHARGING:
		if (aBody != nullptr && aBody->ShouldTriggerTimedEvent(0.5f))
			app->PlayFoley(FOLEY_SHOOP);
		// As with the other plants here, a missing body counts as a finished animation, so the
		// cannon still gets loaded.
		if (aBody == nullptr || aBody->loopCount > 0)
		{
			state = STATE_COB_LOADED;
			PlayBodyReanim("anim_idle", ReanimLoopType::Loop, 20, 12.0f);
			// Has to follow PlayBodyReanim, which is given a rate of 12 and would set the idle
			// moving again.
			if (aBody != nullptr && app->IsIRiriraLevel())
				aBody->animRate = 0.0f;
		}
		break;
	case STATE_COB_LOADED:
		if (aBody != nullptr)
		{
			// The cob flashes in step with the board's main counter to show that the cannon can be
			// clicked.
			if (ReanimatorTrackInstance* aCob = aBody->GetTrackInstanceByName("CobCannon_cob"))
				aCob->trackColor = GetFlashingColor(board->mainCounter, 75);
		}
		break;
	case STATE_COB_LAUNCHING:
		if (aBody != nullptr && aBody->ShouldTriggerTimedEvent(0.48f))
			app->PlayFoley(FOLEY_COBLAUNCH);
		break;
	default: break;
	}
}

void Plant::MouseDown(int theX, int theY, int theClickCount)
{
	// Clicks are ignored unless the cannon is loaded, so it cannot be aimed while charging or
	// launching.
	if (theClickCount < 0 || state != STATE_COB_LOADED || board == nullptr || board->cursorObject == nullptr)
		return;
	// Cleared first, so that whatever was held is dropped before the target cursor is filled in;
	// afterwards it would undo the lines below.
	board->ClearCursor();
	CursorObject* aCursor = board->cursorObject;
	aCursor->cursorType = HELD_COB_TARGET;
	aCursor->seedType = SEED_NONE;
	// The cursor keeps the plant's id instead of a pointer, since the plant may be gone by the
	// time the player picks a target.
	aCursor->cobCannonPlantId = board->plants.DataArrayGetID(this);
	board->cobCannonMouseX = theX;
	board->cobCannonMouseY = theY;
	board->cobCannonCursorDelayCounter = 30;
}

void Plant::CobCannonFire(int theTargetX, int theTargetY)
{
	state = STATE_COB_LAUNCHING;
	shootingCountdown = 206;
	PlayBodyReanim("anim_shooting", ReanimLoopType::OnceAndHold, 20, 12.0f);
	// The aim point is moved 47 pixels left of the chosen spot: a target at x 400 is stored as
	// 353.
	targetX = theTargetX - 47;
	targetY = theTargetY;
	if (Reanimation* aBody = TryReanim(app, bodyReanimId))
	{
		if (ReanimatorTrackInstance* aCob = aBody->GetTrackInstanceByName("CobCannon_Cob"))
			aCob->trackColor = Vorla::Color::White;
	}
}

// ---- The kinds' own set-up and acts (called through the tables of Plant.cpp and PlantSpecial.cpp) ----

void PlantKinds::SetUpSunShroom(Plant& p, const SetUp& theSetUp)
{
	p.InitializeSunShroom(theSetUp.inPlay);
}

void PlantKinds::SetUpMarigold(Plant& p, const SetUp& theSetUp)
{
	p.SetBodyRate(RandRangeFloat(15.0f, 20.0f));
	// Doubles the health the common set-up has already given, so it must run after that value is
	// set.
	if (theSetUp.isBigTime)
		p.health *= 2;
}

void PlantKinds::SetUpSunflower(Plant& p, const SetUp& theSetUp)
{
	if (theSetUp.isBigTime)
		p.health *= 2;
}
