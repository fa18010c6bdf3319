// The main garden's snail: a grid item with its own animation that crawls to coins lying on the
// ground and collects them, wanders between the spots with plants otherwise, and sleeps in its
// shell once its waking or its chocolate has worn off. Its stamps live in the profile.
// NOTE: stamps are compared as 32-bit differences read unsigned, so a stamp ahead of now (a wall
// clock set back) never counts as recent.
#include "game/ZenGarden.h"

#include "effects/Attachment.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"

#include <algorithm>
#include <cmath>

namespace
{

// Both windows are compared strictly in IsRecent: 179 seconds after a wake stamp the snail still
// counts as awake, at 180 it no longer does.
constexpr uint32_t kAwakeSeconds = 180;
constexpr uint32_t kStinkyChocolateSeconds = 3600;
// Y grows downwards. A tired snail withdraws once its posY is at or past this line.
constexpr float kSleepLineY = 461.0f;
// Lies 10 px past the sleep line. The snail is still outside kGoalReached when it crosses the
// line, so it is put to sleep before it can arrive and be given another goal.
constexpr float kBedGoalY = 471.0f;
constexpr float kCoinReach = 20.0f;
constexpr float kCoinPointDrop = 30.0f;
constexpr float kGoalReached = 5.0f;
// Must stay above the longest distance at which a goal counts as reached. With 5 px on each axis
// that is about 7.1 px, so an arriving snail always passes this test and gets a new spot.
constexpr float kGoalKept = 10.0f;
constexpr int kGoalUpdates = 100;
constexpr float kScale = 0.8f;
constexpr float kMirrorShift = 69.0f;
constexpr float kBaseRate = 6.0f;
constexpr float kHighRate = 12.0f;
constexpr const char* kShellTrack = "shell";

bool IsWalking(GridItemState theState)
{
	return theState == GRIDITEM_STATE_STINKY_WALKING_LEFT || theState == GRIDITEM_STATE_STINKY_WALKING_RIGHT;
}

// A left turn starts from walking right, so it is still drawn mirrored. The flip comes when the
// turn ends and the state changes to walking left, and the other way round for a right turn.
bool IsMirrored(GridItemState theState)
{
	return theState == GRIDITEM_STATE_STINKY_TURNING_LEFT || theState == GRIDITEM_STATE_STINKY_WALKING_RIGHT;
}

bool IsRecent(int64_t theNow, uint32_t theStamp, uint32_t theSeconds)
{
	// The clock is cut to 32 bits before subtracting, so the difference survives a wrap: a clock
	// of 4294967300 becomes 4, and against a stamp of 4294967290 that gives 10 seconds.
	return static_cast<uint32_t>(static_cast<uint32_t>(theNow) - theStamp) < theSeconds;
}

bool CursorHoldsChocolate(Board* theBoard)
{
	return theBoard->cursorObject != nullptr && theBoard->cursorObject->cursorType == HELD_CHOCOLATE;
}

} // namespace

// ---- clock rules and queries ----

bool ZenGarden::IsStinkyHighOnChocolate()
{
	PlayerInfo* aPlayer = app != nullptr ? app->playerInfo : nullptr;
	return aPlayer != nullptr && IsRecent(currentTime, aPlayer->lastStinkyChocolateTime, kStinkyChocolateSeconds);
}

bool ZenGarden::ShouldStinkyBeAwake()
{
	PlayerInfo* aPlayer = app != nullptr ? app->playerInfo : nullptr;
	if (aPlayer == nullptr)
		return false;
	// The purchase slot of the snail doubles as its wake stamp. Either stamp being recent is
	// enough to keep it awake.
	return IsStinkyHighOnChocolate() || IsRecent(currentTime, aPlayer->purchases[STORE_ITEM_STINKY], kAwakeSeconds);
}

// Returns a pointer into the board's item pool, or null when there is no board or no live snail.
GridItem* ZenGarden::GetStinky()
{
	if (board == nullptr)
		return nullptr;
	for (GridItem& anItem : board->gridItems)
	{
		if (!anItem.dead && anItem.gridItemType == GRIDITEM_STINKY)
			return &anItem;
	}
	return nullptr;
}

// False also when there is no snail at all, so a false result does not prove that one is awake.
bool ZenGarden::IsStinkySleeping()
{
	GridItem* aStinky = GetStinky();
	return aStinky != nullptr && aStinky->gridItemState == GRIDITEM_STATE_STINKY_SLEEPING;
}

void ZenGarden::StampStinkyWakeTime()
{
	// A zero in this slot would no longer mark the snail as bought, so a clock of 0 is stored as
	// 1. Callers must have made sure of the profile.
	app->playerInfo->purchases[STORE_ITEM_STINKY] = currentTime == 0 ? 1u : static_cast<uint32_t>(currentTime);
}

// Only the stamp changes here, not the snail's state. The next StinkyUpdate finds
// ShouldStinkyBeAwake true and starts the waking animation from there.
void ZenGarden::WakeStinky()
{
	if (app == nullptr || app->playerInfo == nullptr)
		return;
	StampStinkyWakeTime();
	app->PlaySample(Vorla::SOUND_TAP);
	if (board != nullptr)
		board->ClearAdvice(ADVICE_STINKY_SLEEPING);
	app->playerInfo->hasWokenStinky = 1;
}

// The snail stays bought; a wake stamp of 2 lies far in the past.
void ZenGarden::ResetStinkyTimers()
{
	if (!HasPurchasedStinky())
		return;
	app->playerInfo->purchases[STORE_ITEM_STINKY] = 2;
	// The chocolate stamp has to go as well, since it alone would keep the snail awake.
	app->playerInfo->lastStinkyChocolateTime = 0;
}

// ---- its animation ----

void ZenGarden::PlayStinky(GridItem* theStinky, const char* theLayer, bool isLooping, int theBlendTime)
{
	if (Reanimation* aReanim = app->ReanimationTryToGet(theStinky->gridItemReanimId))
		aReanim->PlayReanim(theLayer, isLooping ? ReanimLoopType::Loop : ReanimLoopType::OnceAndHold, theBlendTime,
			kBaseRate);
}

// Finds the reanimation that StinkyFinishFallingAsleep hung on the shell track. Without an
// animation or that track the result is null, so callers must test it.
Reanimation* ZenGarden::GetStinkySleepZs(GridItem* theStinky)
{
	Reanimation* aReanim = app->ReanimationTryToGet(theStinky->gridItemReanimId);
	if (aReanim == nullptr || !aReanim->TrackExists(kShellTrack))
		return nullptr;
	return FindReanimAttachment(aReanim->trackInstances[aReanim->FindTrackIndex(kShellTrack)].attachmentID);
}

// Mirrored states are drawn flipped about a point 69 px to the right of the snail's own.
void ZenGarden::PlaceStinkyReanim(GridItem* theStinky)
{
	Reanimation* aReanim = app->ReanimationTryToGet(theStinky->gridItemReanimId);
	if (aReanim == nullptr)
		return;
	const bool isMirrored = IsMirrored(theStinky->gridItemState);
	aReanim->OverrideScale(isMirrored ? -kScale : kScale, kScale);
	// With posX 200 the animation sits at 200 when facing left and at 269 when mirrored. posX
	// itself does not change with the facing, so goals and distances need no correction.
	aReanim->SetPosition(isMirrored ? theStinky->posX + kMirrorShift : theStinky->posX, theStinky->posY);
}

void ZenGarden::StinkyStartFallingAsleep(GridItem* theStinky)
{
	if (Reanimation* aReanim = app->ReanimationTryToGet(theStinky->gridItemReanimId))
		aReanim->PlayReanim("anim_in", ReanimLoopType::OnceAndHold, 20, kBaseRate);
	theStinky->gridItemState = GRIDITEM_STATE_STINKY_FALLING_ASLEEP;
}

// Reached from StinkyUpdateSleep with a blend of 20 after the withdrawing animation, and from
// AddStinky with 0 so that a snail added asleep shows its pose at once.
void ZenGarden::StinkyFinishFallingAsleep(GridItem* theStinky, int theBlendTime)
{
	if (Reanimation* aReanim = app->ReanimationTryToGet(theStinky->gridItemReanimId))
	{
		aReanim->PlayReanim("anim_out", ReanimLoopType::OnceAndHold, theBlendTime, kBaseRate);
		// Held at the first frame of coming out.
		aReanim->animRate = 0.0f;
		Reanimation* aZs = app->AddReanimation(0.0f, 0.0f, 0, ReanimationType::Z);
		if (aZs != nullptr)
		{
			aZs->loopType = ReanimLoopType::Loop;
			aZs->animRate = 3.0f;
			// The track is tested first because its index is used to reach into trackInstances. If
			// the track is absent or attaching fails, nothing would carry the new reanimation, so
			// it is ended here.
			if (!aReanim->TrackExists(kShellTrack) ||
				AttachReanim(aReanim->trackInstances[aReanim->FindTrackIndex(kShellTrack)].attachmentID, aZs, 34.0f,
					39.0f) == nullptr)
				aZs->ReanimationDie();
		}
	}
	theStinky->gridItemState = GRIDITEM_STATE_STINKY_SLEEPING;
	// The hint is shown only until the profile records a first waking, which WakeStinky and
	// StinkyWakeUp both do.
	if (app->playerInfo != nullptr && app->playerInfo->hasWokenStinky == 0 && board != nullptr)
		board->DisplayAdvice("[ADVICE_STINKY_SLEEPING]", MESSAGE_STYLE_HINT_LONG, ADVICE_STINKY_SLEEPING);
}

void ZenGarden::StinkyWakeUp(GridItem* theStinky)
{
	if (Reanimation* aReanim = app->ReanimationTryToGet(theStinky->gridItemReanimId))
	{
		// Sleep holds this same layer at rate 0, so it is played again with a real rate to set it
		// moving. StinkyUpdateSleep waits for its end before the snail crawls.
		aReanim->PlayReanim("anim_out", ReanimLoopType::OnceAndHold, 20, kBaseRate);
		if (aReanim->TrackExists(kShellTrack))
			AttachmentDie(aReanim->trackInstances[aReanim->FindTrackIndex(kShellTrack)].attachmentID);
	}
	theStinky->gridItemState = GRIDITEM_STATE_STINKY_WAKING_UP;
	if (app->playerInfo != nullptr)
		app->playerInfo->hasWokenStinky = 1;
}

// Keeps the newest frame at index 0. StinkyUpdate calls this before moving, so each frame records
// where the snail stood at the start of that update.
void ZenGarden::UpdateStinkyMotionTrail(GridItem* theStinky, bool theStinkyHighOnChocolate)
{
	Reanimation* aReanim = app->ReanimationTryToGet(theStinky->gridItemReanimId);
	if (!theStinkyHighOnChocolate || !IsWalking(theStinky->gridItemState) || aReanim == nullptr)
	{
		theStinky->motionTrailCount = 0;
		return;
	}
	// Capping at one less than the array size leaves room for the shift; in a full trail the
	// oldest frame is overwritten. With 3 frames, 0 to 2 move to 1 to 3, the new one goes into 0
	// and the count becomes 4. The ranges overlap, hence the backward copy.
	const int aKept = std::clamp(theStinky->motionTrailCount, 0, GridItem::NUM_MOTION_TRAIL_FRAMES - 1);
	std::copy_backward(theStinky->motionTrailFrames, theStinky->motionTrailFrames + aKept,
		theStinky->motionTrailFrames + aKept + 1);
	theStinky->motionTrailFrames[0] = { theStinky->posX, theStinky->posY, aReanim->animTime };
	theStinky->motionTrailCount = aKept + 1;
}

void ZenGarden::StinkyAnimRateUpdate(GridItem* theStinky)
{
	const GridItemState aState = theStinky->gridItemState;
	Reanimation* aReanim = app->ReanimationTryToGet(theStinky->gridItemReanimId);
	// The range test relies on the order of GridItemState: a state placed between these two would
	// take the crawling rate as well.
	if (aReanim != nullptr && aState >= GRIDITEM_STATE_STINKY_WALKING_LEFT && aState <= GRIDITEM_STATE_STINKY_TURNING_RIGHT)
		aReanim->animRate = IsStinkyHighOnChocolate() ? kHighRate : kBaseRate;
	PlaceStinkyReanim(theStinky);
	// The order follows the snail's Y less 30, cut to a whole number: at 461 it sorts as 431. It
	// has to be renewed whenever posY changes.
	theStinky->renderOrder =
		Board::MakeRenderOrder(RENDER_LAYER_PLANT, 0, static_cast<int>(theStinky->posY - kCoinPointDrop));
}

// ---- adding it ----

void ZenGarden::AddStinky()
{
	PlayerInfo* aPlayer = app != nullptr ? app->playerInfo : nullptr;
	if (!HasPurchasedStinky() || gardenType != GARDEN_MAIN || board == nullptr)
		return;
	// The first time ever, the snail gets a fresh wake stamp, so it starts out crawling rather
	// than asleep.
	if (aPlayer->hasStartedStinky == 0)
	{
		aPlayer->hasStartedStinky = 1;
		StampStinkyWakeTime();
	}
	// NOTE: a full item pool makes no snail; its stored position stays for the next time.
	GridItem* aStinky = board->gridItems.DataArrayAlloc();
	if (aStinky == nullptr)
		return;
	aStinky->app = app;
	aStinky->board = board;
	aStinky->gridItemType = GRIDITEM_STINKY;
	// Goal and position start out equal, so StinkyPickGoal sees the goal as reached and is free to
	// draw a spot.
	aStinky->posX = aStinky->goalX = static_cast<float>(aPlayer->stinkyPosX);
	aStinky->posY = aStinky->goalY = static_cast<float>(aPlayer->stinkyPosY);
	if (Reanimation* aReanim = app->AddReanimation(aStinky->posX, aStinky->posY, 0, ReanimationType::Stinky))
	{
		// The grid item advances and draws its animation.
		aReanim->isAttachment = true;
		aReanim->OverrideScale(kScale, kScale);
		aStinky->gridItemReanimId = app->ReanimationGetID(aReanim);
	}
	// A stored X of 0 is taken as no stored position. The snail then picks a goal and is placed
	// directly on it instead of crawling there.
	if (aPlayer->stinkyPosX == 0)
	{
		StinkyPickGoal(aStinky);
		aStinky->posX = aStinky->goalX;
		aStinky->posY = aStinky->goalY;
	}
	if (!ShouldStinkyBeAwake())
	{
		// A sleeping snail is put on the sleep line whatever Y was stored; only its X is kept.
		aStinky->posY = kSleepLineY;
		StinkyFinishFallingAsleep(aStinky, 0);
	}
	else
	{
		PlayStinky(aStinky, "anim_crawl", true, 0);
		aStinky->gridItemState = GRIDITEM_STATE_STINKY_WALKING_LEFT;
	}
	aStinky->renderOrder = Board::MakeRenderOrder(RENDER_LAYER_PLANT, 0, static_cast<int>(aStinky->posY - kCoinPointDrop));
	// Comes last because the branches above may have changed both position and state since the
	// animation was created.
	PlaceStinkyReanim(aStinky);
}

// ---- choosing where to go ----

// The best landed coin's point as the goal; false when no coin lies on the ground.
bool ZenGarden::StinkyPickCoinGoal(GridItem* theStinky)
{
	Coin* aBest = nullptr;
	float aBestScore = 0.0f;
	for (Coin& aCoin : board->coins)
	{
		// Exact equality with groundY means the coin has come to rest; coins still in the air are
		// no goals.
		if (aCoin.dead || aCoin.isBeingCollected || aCoin.posY != static_cast<float>(aCoin.groundY))
			continue;
		const float aPointY = aCoin.posY + kCoinPointDrop;
		// The score is the distance less bonuses, and the lowest wins. A diamond 150 px away
		// scores 70 and beats a plain coin at 75.
		float aScore = Distance2D(theStinky->posX, theStinky->posY, aCoin.posX, aPointY);
		if (aCoin.coinType == COIN_GOLD_DOLLAR)
			aScore -= 40.0f;
		else if (aCoin.coinType == COIN_DIAMOND)
			aScore -= 80.0f;
		// The coin already aimed at gets 20 off, plus up to 40 more as its counter goes from 3000
		// to 6000; at 4500 that makes 40 in all. This keeps the snail from swaying between coins
		// of similar score.
		if (Distance2D(theStinky->goalX, theStinky->goalY, aCoin.posX, aPointY) < kGoalReached)
			aScore += -20.0f + static_cast<float>(TarvAnimateCurve(3000, 6000, aCoin.disappearCounter, 0, -40,
				TarvCurves::Linear));
		// The null test accepts the first coin whatever its score, as positive scores would never
		// beat the initial 0. On a tie the earlier coin stays.
		if (aBest == nullptr || aScore < aBestScore)
		{
			aBest = &aCoin;
			aBestScore = aScore;
		}
	}
	if (aBest == nullptr)
		return false;
	// Only the point is kept, not the coin, so the goal remains usable after the coin has gone.
	theStinky->goalX = aBest->posX;
	theStinky->goalY = aBest->posY + kCoinPointDrop;
	return true;
}

// A spot point drawn by weight: spots with a plant weigh more the nearer their row is.
void ZenGarden::StinkyPickSpotGoal(GridItem* theStinky)
{
	int aCount = 0;
	const SpecialGridPlacement* aSpots = GetSpecialGridPlacements(aCount);
	if (aSpots == nullptr || aCount == 0)
		return;
	TarvWeightedGridArray aPoints[32];
	aCount = std::min(aCount, 32);
	for (int i = 0; i < aCount; i++)
	{
		const SpecialGridPlacement& aSpot = aSpots[i];
		const int aY = aSpot.pixelY + 80;
		const bool hasPlant = board->GetTopPlantAt(aSpot.gridX, aSpot.gridY, PICK_ANY) != nullptr;
		// A planted spot 300 px above or below weighs 1700, a bare one 1. Bare spots are thus
		// rarely drawn beside plants, yet a garden without plants still yields a pick.
		aPoints[i] = { aSpot.pixelX + 15, aY,
			hasPlant ? static_cast<int>(2000.0f - std::fabs(static_cast<float>(aY) - theStinky->posY)) : 1 };
	}
	const TarvWeightedGridArray* aPick = TarvPickFromWeightedGridArray(aPoints, aCount);
	theStinky->goalX = static_cast<float>(aPick->x);
	theStinky->goalY = static_cast<float>(aPick->y);
}

// A landed coin replaces the goal at any time, while a spot goal is kept until the snail is close
// to it.
void ZenGarden::StinkyPickGoal(GridItem* theStinky)
{
	if (board == nullptr)
		return;
	if (!StinkyPickCoinGoal(theStinky))
	{
		// The counter is left at 0 on this path, so StinkyMove asks again on every walking update
		// and a newly landed coin is noticed without delay.
		if (Distance2D(theStinky->goalX, theStinky->goalY, theStinky->posX, theStinky->posY) > kGoalKept)
			return;
		StinkyPickSpotGoal(theStinky);
	}
	theStinky->gridItemCounter = kGoalUpdates;
	const GridItemState aState = theStinky->gridItemState;
	// Turns start only from a walking state and only when the goal lies behind; a goal at the same
	// X needs none.
	const bool isTurningLeft = theStinky->goalX < theStinky->posX && aState == GRIDITEM_STATE_STINKY_WALKING_RIGHT;
	const bool isTurningRight = theStinky->goalX > theStinky->posX && aState == GRIDITEM_STATE_STINKY_WALKING_LEFT;
	if (!isTurningLeft && !isTurningRight)
		return;
	theStinky->gridItemState = isTurningLeft ? GRIDITEM_STATE_STINKY_TURNING_LEFT : GRIDITEM_STATE_STINKY_TURNING_RIGHT;
	if (Reanimation* aReanim = app->ReanimationTryToGet(theStinky->gridItemReanimId))
		aReanim->PlayReanim("turn", ReanimLoopType::OnceAndHold, 10, kBaseRate);
	theStinky->motionTrailCount = 0;
}

// ---- each update ----

bool ZenGarden::StinkyUpdateSleep(GridItem* theStinky, bool isAwake)
{
	// A true result means sleeping, waking or the turn before sleep has used up this update, and
	// StinkyUpdate then neither moves the snail nor collects coins.
	Reanimation* aReanim = app->ReanimationTryToGet(theStinky->gridItemReanimId);
	const bool hasLooped = aReanim != nullptr && aReanim->loopCount > 0;
	switch (theStinky->gridItemState)
	{
	case GRIDITEM_STATE_STINKY_FALLING_ASLEEP:
		if (hasLooped)
			StinkyFinishFallingAsleep(theStinky, 20);
		return true;
	case GRIDITEM_STATE_STINKY_SLEEPING:
		if (Reanimation* aZs = GetStinkySleepZs(theStinky))
			aZs->AssignRenderGroupToPrefix("z", CursorHoldsChocolate(board) ? RENDER_GROUP_HIDDEN : RENDER_GROUP_NORMAL);
		if (isAwake)
			StinkyWakeUp(theStinky);
		return true;
	case GRIDITEM_STATE_STINKY_WAKING_UP:
		if (hasLooped)
		{
			// The state must be walking before StinkyPickGoal runs, or it would start no turn. The
			// crawl is also played first, since afterwards it would replace the turn's animation.
			theStinky->gridItemState = GRIDITEM_STATE_STINKY_WALKING_LEFT;
			aReanim->PlayReanim("anim_crawl", ReanimLoopType::Loop, 10, kBaseRate);
			StinkyPickGoal(theStinky);
		}
		return true;
	default:
		break;
	}
	if (isAwake)
		return false;
	if (theStinky->posY < kSleepLineY)
	{
		// Set anew on each update because StinkyPickGoal may have put a coin or spot there in the
		// meantime. Only Y is forced; the snail goes to sleep at whatever X it has reached.
		if (theStinky->goalY != kSleepLineY)
			theStinky->goalY = kBedGoalY;
		return false;
	}
	if (theStinky->gridItemState == GRIDITEM_STATE_STINKY_WALKING_LEFT)
	{
		StinkyStartFallingAsleep(theStinky);
		return true;
	}
	// The snail withdraws only when facing left, so one walking right turns first. Its goal is put
	// on its own position, and the update after the turn ends starts the sleep.
	if (theStinky->gridItemState == GRIDITEM_STATE_STINKY_WALKING_RIGHT)
	{
		if (aReanim != nullptr)
			aReanim->PlayReanim("turn", ReanimLoopType::OnceAndHold, 10, kBaseRate);
		theStinky->gridItemState = GRIDITEM_STATE_STINKY_TURNING_LEFT;
		theStinky->motionTrailCount = 0;
		theStinky->goalX = theStinky->posX;
		theStinky->goalY = theStinky->posY;
		return true;
	}
	// Still turning: the turn plays out in StinkyUpdate before sleep is tried again.
	return false;
}

void ZenGarden::StinkyMove(GridItem* theStinky, bool isHigh)
{
	Reanimation* aReanim = app->ReanimationTryToGet(theStinky->gridItemReanimId);
	const float dx = theStinky->posX - theStinky->goalX;
	const float dy = theStinky->posY - theStinky->goalY;
	// The vertical speed eases from 1.0 at 20 px from the goal to 0.2 at 5 px. At 12.5 px it is
	// 0.6, and the normal factor of 0.5 makes that 0.3 px per update.
	const float v = TarvAnimateCurveFloatTime(20.0f, 5.0f, std::fabs(dy), 1.0f, 0.2f, TarvCurves::Linear);
	// The horizontal step comes from the animation's ground track, so the crawl matches the drawn
	// movement; without that track it is 0.
	float t = aReanim != nullptr && aReanim->TrackExists("_ground") ? 15.0f * aReanim->GetTrackVelocity("_ground") : 0.0f;
	float f = 0.5f;
	if (isHigh)
	{
		t = std::max(0.5f, t);
		f = 1.0f;
	}
	else if (CursorHoldsChocolate(board))
	{
		// Chocolate on the cursor makes the snail wait where it is, unless it is already high.
		t = 0.0f;
		f = 0.0f;
	}
	// The clamp stops the snail exactly on the goal's X. It relies on the goal lying ahead, which
	// StinkyPickGoal ensures by turning the snail; a goal behind would make it jump there.
	if (theStinky->gridItemState == GRIDITEM_STATE_STINKY_WALKING_LEFT)
		theStinky->posX = std::max(theStinky->goalX, theStinky->posX - t);
	else
		theStinky->posX = std::min(theStinky->goalX, theStinky->posX + t);
	if (f * v > std::fabs(dy))
		theStinky->posY = theStinky->goalY;
	else
		theStinky->posY += dy > 0.0f ? -f * v : f * v;
	// dx and dy were measured before the step, so an arrival is noticed one update later.
	if ((std::fabs(dx) < kGoalReached && std::fabs(dy) < kGoalReached) || theStinky->gridItemCounter == 0)
		StinkyPickGoal(theStinky);
}

void ZenGarden::StinkyUpdate(GridItem* theStinky)
{
	if (theStinky == nullptr || board == nullptr)
		return;
	const bool isHigh = IsStinkyHighOnChocolate();
	UpdateStinkyMotionTrail(theStinky, isHigh);
	if (StinkyUpdateSleep(theStinky, ShouldStinkyBeAwake()))
		return;
	if (theStinky->gridItemCounter > 0)
		theStinky->gridItemCounter--;
	// Coins within reach are taken whether or not they are the goal. Unlike in StinkyPickCoinGoal,
	// they need not have landed.
	for (Coin& aCoin : board->coins)
	{
		if (!aCoin.dead && !aCoin.isBeingCollected &&
			Distance2D(aCoin.posX, aCoin.posY + kCoinPointDrop, theStinky->posX, theStinky->posY) < kCoinReach)
		{
			aCoin.PlayCollectSound();
			aCoin.Collect();
		}
	}
	Reanimation* aReanim = app->ReanimationTryToGet(theStinky->gridItemReanimId);
	if (IsWalking(theStinky->gridItemState))
	{
		const char* aWanted = CursorHoldsChocolate(board) && !isHigh ? "anim_idle" : "anim_crawl";
		if (aReanim != nullptr && !aReanim->IsAnimPlaying(aWanted))
			aReanim->PlayReanim(aWanted, ReanimLoopType::Loop, 10, kBaseRate);
		StinkyMove(theStinky, isHigh);
	}
	// Read afresh, since StinkyMove may just have begun a turn.
	const GridItemState aState = theStinky->gridItemState;
	if ((aState == GRIDITEM_STATE_STINKY_TURNING_LEFT || aState == GRIDITEM_STATE_STINKY_TURNING_RIGHT) &&
		aReanim != nullptr && aReanim->loopCount > 0)
	{
		theStinky->gridItemState = aState == GRIDITEM_STATE_STINKY_TURNING_LEFT ? GRIDITEM_STATE_STINKY_WALKING_LEFT
																				 : GRIDITEM_STATE_STINKY_WALKING_RIGHT;
		aReanim->PlayReanim("anim_crawl", ReanimLoopType::Loop, 10, kBaseRate);
	}
	// Runs last so the drawing shows this update's position and facing, and so the chocolate rate
	// overrides the base rate set by any animation started above.
	StinkyAnimRateUpdate(theStinky);
}
