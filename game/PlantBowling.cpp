// The rolling nuts of the wall-nut bowling levels: every placed nut rolls right along its row,
// strikes the first zombie it meets, bounces to a neighbouring row and leaves the vove on the
// right. While a nut moves diagonally its row already names the row it heads for.
// NOTE: Rand(2) of a straight nut's bounce is the only random draw; replays depend on its place.
#include "game/Plant.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Coin.h"
#include "game/PlantKit.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AchievementsScreen.h"

#include <cstdlib>

namespace
{
constexpr int kBowlingLayer = 305000;
constexpr int kBottomRow = 4;

// Where a nut keeps rolling after a row line: straight, up or down.
enum class Roll
{
	Straight,
	Up,
	Down,
};

Roll RollOf(PlantState theState)
{
	if (theState == STATE_BOWLING_UP)
		return Roll::Up;
	if (theState == STATE_BOWLING_DOWN)
		return Roll::Down;
	return Roll::Straight;
}

// A wall-nut's coins for its theHits-th hit: silver ones for hits 2 to 4, gold from the 5th.
void DropBowlingCoins(Plant& thePlant, int theHits, int cx, int cy)
{
	Board* aBoard = thePlant.board;
	VoveApp* anApp = thePlant.app;
	auto aDrop = [&](int theX, CoinType theType) {
		anApp->PlayFoley(FOLEY_SPAWN);
		aBoard->AddCoin(theX, cy, theType, MOTION_DROPPED);
	};
	switch (theHits)
	{
	case 1:
		break;
	case 2:
		aDrop(cx, COIN_SILVER_DOLLAR);
		break;
	case 3:
		aDrop(cx - 5, COIN_SILVER_DOLLAR);
		aDrop(cx + 5, COIN_SILVER_DOLLAR);
		break;
	case 4:
		aDrop(cx - 10, COIN_SILVER_DOLLAR);
		aDrop(cx, COIN_SILVER_DOLLAR);
		aDrop(cx + 10, COIN_SILVER_DOLLAR);
		break;
	default:
		aDrop(cx, COIN_GOLD_DOLLAR);
		ReportAchievement::GiveAchievement(anApp, ACHIEVEMENT_ROLL_SOME_HEADS, true);
		break;
	}
}

// What a wall-nut does to the zombie it strikes, by what the zombie carries.
void WallnutStrike(Plant& thePlant, Ririra& theRirira)
{
	if (theRirira.shieldType == SHIELD_DOOR && thePlant.state != STATE_IDLE)
	{
		// Coming diagonally, the nut passes the door and hits the zombie behind it.
		theRirira.TakeDamage(1800, 0);
		return;
	}
	if (theRirira.shieldType != SHIELD_NONE)
	{
		theRirira.TakeShieldDamage(400, 0);
		return;
	}
	if (theRirira.helmType != HELM_NONE)
	{
		if (theRirira.helmType == HELM_CONE)
			thePlant.app->PlayFoley(FOLEY_PLASTICHIT);
		else if (theRirira.helmType == HELM_BUCKET)
			thePlant.app->PlayFoley(FOLEY_SHIELDHIT);
		theRirira.TakeHelmDamage(900, 0);
		return;
	}
	theRirira.TakeDamage(thePlant.app->IsAdventureMode() ? 500 : 900, 0);
}

// Heads for theRoll from the row line the nut is on: up or down names the next row at once.
void HeadFor(Plant& thePlant, Roll theRoll)
{
	if (theRoll == Roll::Up)
	{
		thePlant.row--;
		thePlant.state = STATE_BOWLING_UP;
		thePlant.renderOrder = Board::MakeRenderOrder(static_cast<RenderLayer>(kBowlingLayer), thePlant.row, 805 - thePlant.x);
	}
	else if (theRoll == Roll::Down)
	{
		thePlant.state = STATE_BOWLING_DOWN;
		thePlant.renderOrder = Board::MakeRenderOrder(static_cast<RenderLayer>(kBowlingLayer), thePlant.row, 805 - thePlant.x);
		thePlant.row++;
	}
}

// A nut strikes theTarget: the blast, or the damage, the coins and the bounce.
void Strike(Plant& thePlant, Ririra& theTarget, Roll theKeep)
{
	Board* board = thePlant.board;
	VoveApp* app = thePlant.app;
	const int x = thePlant.x;
	const int y = thePlant.y;
	const int row = thePlant.row;
	const int cx = x + thePlant.width / 2;
	const int cy = y + thePlant.height / 2;
	if (thePlant.seedType == EXPLODE_O_NUT)
	{
		app->PlayFoley(FOLEY_CHERRYBOMB);
		app->PlaySample(Vorla::SOUND_BOWLINGIMPACT2);
		board->KillAllRirirasInRadius(row, cx, cy, 90, 1, true, 33);
		if (app->effectSystem != nullptr)
			app->AddTarvParticle(static_cast<float>(cx), static_cast<float>(cy), 400000, ParticleEffect::Powie);
		board->ShakeBoard(3, -4);
		thePlant.Die();
		return;
	}
	app->PlayFoley(FOLEY_BOWLINGIMPACT);
	board->ShakeBoard(1, -2);
	if (thePlant.seedType == GIANT_WALLNUT)
	{
		theTarget.TakeDamage(1800, 0);
		theTarget.spawnGraceCounter = 100;
		HeadFor(thePlant, theKeep);
		return;
	}
	WallnutStrike(thePlant, theTarget);
	const bool isEarlyFirstPlay =
		app->IsFirstTimeAdventureMode() && app->playerInfo != nullptr && app->playerInfo->level <= 10;
	if (thePlant.seedType == WALL_NUT && !isEarlyFirstPlay)
	{
		thePlant.launchCountdown++;
		DropBowlingCoins(thePlant, thePlant.launchCountdown, cx, cy);
	}
	// The bounce: the edge rows turn back, a diagonal nut reverses, a straight one picks a side.
	Roll aBounce;
	if (row >= kBottomRow)
		aBounce = Roll::Up;
	else if (row <= 0)
		aBounce = Roll::Down;
	else if (thePlant.state == STATE_BOWLING_DOWN)
		aBounce = Roll::Up;
	else if (thePlant.state == STATE_BOWLING_UP)
		aBounce = Roll::Down;
	else
		aBounce = Vorla::Rand(2) == 0 ? Roll::Up : Roll::Down;
	HeadFor(thePlant, aBounce);
}
} // namespace

void Plant::UpdateBowling()
{
	if (board == nullptr || app == nullptr)
		return;
	Reanimation* aBody = app->effectSystem != nullptr ? app->ReanimationTryToGet(bodyReanimId) : nullptr;
	if (aBody != nullptr && aBody->TrackExists("_ground"))
	{
		const float aSpeed = aBody->GetTrackVelocity("_ground") * (seedType == GIANT_WALLNUT ? 2.0f : 1.0f);
		x = static_cast<int>(static_cast<float>(x) - aSpeed);
	}
	if (x > 800)
	{
		Die();
		return;
	}
	if (state == STATE_BOWLING_UP)
		y -= 2;
	else if (state == STATE_BOWLING_DOWN)
		y += 2;
	if (std::abs(board->GridToPixelY(0, row) - y) > 2)
		return;

	// On a row line: the direction to keep, and where the nut turns when nothing is hit.
	const Roll aRolling = RollOf(state);
	Roll aKeep = Roll::Straight;
	if (aRolling == Roll::Down)
		aKeep = row > kBottomRow - 1 ? Roll::Up : Roll::Down;
	else if (aRolling == Roll::Up)
		aKeep = row <= 0 ? Roll::Down : Roll::Up;
	Ririra* aTarget = FindTargetRirira(row, WEAPON_PRIMARY);
	if (aTarget == nullptr)
	{
		HeadFor(*this, aKeep);
		return;
	}
	Strike(*this, *aTarget, aKeep);
}

// ---- The kinds' own set-up and acts (called through the tables of Plant.cpp and PlantSpecial.cpp) ----

void PlantKinds::SetUpExplodeONut(Plant& p, const SetUp& theSetUp)
{
	p.health = 4000;
	p.blinkCountdown = 1000 + Vorla::Rand(1000);
	if (theSetUp.body != nullptr)
		theSetUp.body->colorOverride = kExplodeONutColor;
}

void PlantKinds::SetUpGiantWallnut(Plant& p, const SetUp&)
{
	p.health = 4000;
	p.blinkCountdown = 1000 + Vorla::Rand(1000);
}
