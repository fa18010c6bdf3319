// The board's sun account and loot: adding and paying sun (payments may run ahead of the sun
// still flying to the counter), the sky-sun timer, and the band table that decides what a dying
// zombie drops.
#include "game/Board.h"

#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "framework/MTRand.h"
#include "game/Challenge.h"
#include "game/CutScene.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AchievementsScreen.h"
#include "game/widget/StoreScreen.h"

namespace
{

// AddSunMoney stores at most this much; TakeSunMoney may still leave the account below 0.
constexpr int kMaxSun = 9990;
constexpr int kAchievementSunnyDays = 12;
// The achievement needs more than this, so a total of 8000 is the first that earns it.
constexpr int kSunnyDaysSun = 7999;
constexpr int kOutOfSunFlash = 70;
// Compared with totalSpawnedWaves, which runs on through the stages of a survival game. The 70th
// wave still drops loot, the 71st does not.
constexpr int kNoLootAfterWaves = 70;

// The ends of the loot bands before the drop factor; a roll below an end gives that band.
struct LootBands
{
	// The ends are cumulative and must not fall from one field to the next. With { 12, 48, 62,
	// 298, 2548 } and a drop factor of 1, rolls 0..11 give a present, 12..47 chocolate, 48..61 a
	// diamond, 62..297 gold and 298..2547 silver; a higher roll gives nothing.
	int present;
	int chocolate;
	int diamond;
	int gold;
	int silver;
};

} // namespace

void Board::AddSunMoney(int theAmount)
{
	// The uncapped total is kept for the achievement test. Adding 25 to 9980 makes 10005 here,
	// while 9990 is stored.
	const int aTotal = sunMoney + theAmount;
	sunMoney = aTotal < kMaxSun ? aTotal : kMaxSun;
	if (aTotal > kSunnyDaysSun)
		ReportAchievement::GiveAchievement(app, kAchievementSunnyDays, true);
}

bool Board::TakeSunMoney(int theAmount)
{
	// The test also counts sun on its way, so the subtraction below can take sunMoney under 0.
	// With 75 in the account and 25 in flight, paying 100 leaves -25 until that sun is added.
	if (!CanTakeSunMoney(theAmount))
	{
		app->PlaySample(Vorla::SOUND_BUZZER);
		// Board::Update counts this down by one per unpaused update, so the flash lasts 70
		// updates.
		outOfSunFlashCounter = kOutOfSunFlash;
		return false;
	}
	sunMoney -= theAmount;
	return true;
}

bool Board::CanTakeSunMoney(int theAmount)
{
	return sunMoney + CountSunBeingCollected() >= theAmount;
}

int Board::CountSunBeingCollected()
{
	int aTotal = 0;
	for (Coin& aCoin : coins)
	{
		// Dead coins stay in the pool until ProcessDeleteQueue frees them, so they have to be
		// skipped or their sun would count twice.
		if (!aCoin.dead && aCoin.isBeingCollected && aCoin.IsSun())
			aTotal += aCoin.GetSunValue();
	}
	return aTotal;
}

int Board::CountCoinsBeingCollected()
{
	int aTotal = 0;
	for (Coin& aCoin : coins)
	{
		if (!aCoin.dead && aCoin.isBeingCollected && aCoin.IsMoney())
			aTotal += Coin::GetCoinValue(aCoin.coinType);
	}
	return aTotal;
}

int Board::CountCoinByType(CoinType theCoinType)
{
	int aCount = 0;
	for (Coin& aCoin : coins)
	{
		// Coins still lying on the lawn count too, unlike in the two sums above. DropUnlockPresent
		// relies on this to see a present nobody has picked up.
		if (!aCoin.dead && aCoin.coinType == theCoinType)
			aCount++;
	}
	return aCount;
}

// The levels, modes and moments without sky sun.
static bool SkySunStopped(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	// A fade counter of 0 already counts as fading; only a negative one means that no fade runs.
	if (theBoard->StageIsNight() || theBoard->levelAwardSpawned ||
		theBoard->nextSurvivalStageCounter > 0 || theBoard->boardFadeOutCounter >= 0)
		return true;
	switch (anApp->gameMode)
	{
	case GAME_MODE_ITS_RAINING_SEEDS:
	case GAME_MODE_ZOMBIQUARIUM:
	case GAME_MODE_LAST_STAND:
	case GAME_MODE_ICE_LEVEL:
	case GAME_MODE_ZEN_GARDEN:
	case GAME_MODE_TREE_OF_WISDOM:
	case GAME_MODE_UPSELL:
	case GAME_MODE_INTRO:
		return true;
	default:
		break;
	}
	if (anApp->IsIRiriraLevel() || anApp->IsScaryPotterLevel() || anApp->IsSquirrelLevel() ||
		theBoard->HasConveyorBeltSeedBank())
		return true;
	const int aTutorial = theBoard->tutorialState;
	// In the first steps of level 1 the sky stays empty until a plant stands on the lawn.
	return aTutorial == TUTORIAL_SLOT_MACHINE_PULL ||
		((aTutorial == TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER || aTutorial == TUTORIAL_LEVEL_1_PLANT_PEASHOOTER) &&
			theBoard->plants.size == 0);
}

void Board::UpdateSunSpawning()
{
	// Returning before the countdown freezes the timer at its value, so it goes on from there once
	// sky sun is allowed again.
	if (SkySunStopped(this))
		return;
	sunCountDown--;
	// Sun falls only on the update that reaches exactly 0, so whoever sets sunCountDown must give
	// it at least 1.
	if (sunCountDown != 0)
		return;
	const int aFallen = numSunsFallen;
	numSunsFallen = aFallen + 1;
	// The wait grows with each fallen sun: 435 ticks plus the random part after the first, 445
	// after the second, and from the 53rd on the base stays at 950.
	const int aBase = 435 + 10 * aFallen;
	sunCountDown = (aBase < 950 ? aBase : 950) + Vorla::Rand(275);
	const CoinType aType = app->gameMode == GAME_MODE_SUNNY_DAY ? COIN_SUN_LARGE : COIN_SUN;
	AddCoin(RandRangeInt(100, 649), 60, aType, MOTION_FROM_SKY);
}

// The unlock presents of levels 22 and 36 on a first play; true when one dropped.
static bool DropUnlockPresent(Board* theBoard, int theX, int theY)
{
	VoveApp* anApp = theBoard->app;
	PlayerInfo* aPlayer = anApp->playerInfo;
	if (!anApp->IsFirstTimeAdventureMode() || aPlayer == nullptr || theBoard->currentWave <= 5)
		return false;
	CoinType aPresent = COIN_NONE;
	if (theBoard->level == 22 && aPlayer->hasUnlockedMinigames == 0)
		aPresent = COIN_PRESENT_UNLOCKS_MINIGAMES;
	else if (theBoard->level == 36 && aPlayer->hasUnlockedPuzzles == 0)
		aPresent = COIN_PRESENT_UNLOCKS_PUZZLES;
	// The unlock flag is not changed here, so a present already on the board has to block a second
	// one.
	if (aPresent == COIN_NONE || theBoard->CountCoinByType(aPresent) > 0)
		return false;
	anApp->PlayFoley(FOLEY_DIAMOND);
	theBoard->AddCoin(theX, theY, aPresent, MOTION_DROPPED);
	return true;
}

// The three suns of a whack-a-zombie level; true when they dropped.
static bool DropWhackSun(Board* theBoard, int theX, int theY, int theRoll, int theFactor)
{
	const int aSun = theBoard->sunMoney;
	// The richer the player, the narrower the winning window. With factor 1 and up to 200 sun,
	// rolls 2500..5000 win, about one in twelve; above 500 sun only 2500..2800 do, about one in a
	// hundred.
	const int aTop = aSun <= 200 ? 5000 : aSun <= 350 ? 3700 : aSun <= 500 ? 3100 : 2800;
	if (theRoll < theFactor * 2500 || theRoll > theFactor * aTop)
		return false;
	theBoard->app->PlayFoley(FOLEY_SPAWN);
	for (int i = 1; i <= 3; i++)
		theBoard->AddCoin(theX - 20 * i, theY, COIN_SUN, MOTION_DROPPED);
	return true;
}

static LootBands GetLootBands(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	ZenGarden* aGarden = anApp->zenGarden;
	const bool anEndless = VoveApp::IsSurvivalEndless(anApp->gameMode);
	const bool aFinishedAdventure = anApp->IsAdventureMode() && anApp->HasFinishedAdventure();
	int p = 12;
	// An end of 0 makes the present band empty, as no roll lies below 0.
	if (aGarden == nullptr || !aGarden->CanDropPottedPlantLoot())
		p = 0;
	else if (aFinishedAdventure)
		p = 24;
	else if (anEndless)
		p = 3;
	// Chocolate ends where the present ends, so its band is empty. The diamond, gold and silver
	// widths are 14, 236 and 2250 in all three results; only the first two bands vary.
	if (aGarden == nullptr || !aGarden->CanDropChocolate())
		return { p, p, p + 14, p + 250, p + 2500 };
	if (aFinishedAdventure)
		return { p, p + 72, p + 86, p + 322, p + 2572 };
	// Chocolate is 9 wide in endless survival and 36 elsewhere. With p = 12 outside endless, t is
	// 48 and silver ends at 2548.
	const int t = p + 9 + (anEndless ? 0 : 27);
	return { p, t, t + 14, t + 250, t + 2500 };
}

void Board::DropLootPiece(int thePosX, int thePosY, int theDropFactor)
{
	if (DropUnlockPresent(this, thePosX, thePosY))
		return;
	const bool aFirstLevel11 = app->IsFirstTimeAdventureMode() && level == 11;
	int f = Vorla::Rand(30000);
	// From wave 6 on, the first loot of level 11 is forced: with a factor of 1, a roll of 1000
	// lies in the silver band whatever GetLootBands returns.
	if (aFirstLevel11 && !droppedFirstCoin && currentWave >= 6)
		f = 1000;
	// A five times larger roll makes drops about five times rarer in this mode.
	if (app->gameMode == GAME_MODE_COLUMN_AS_YOU_SEE_EM)
		f *= 5;
	const int c = theDropFactor;
	// This stands before the wave limit, so the suns keep dropping after it. A roll that misses
	// the sun window goes on to the loot bands.
	if (app->IsWhackARiriraLevel() && DropWhackSun(this, thePosX, thePosY, f, c))
		return;
	if (totalSpawnedWaves > kNoLootAfterWaves)
		return;

	const LootBands aBands = GetLootBands(this);
	PlayerInfo* aPlayer = app->playerInfo;
	CoinType aType = COIN_NONE;
	// The factor widens all bands alike, and the first end above the roll wins. A diamond turns
	// into gold until the seed slot has been bought.
	if (f < c * aBands.present)
		aType = COIN_PRESENT_PLANT;
	else if (f < c * aBands.chocolate)
		aType = COIN_CHOCOLATE;
	else if (f < c * aBands.diamond)
		aType = aPlayer != nullptr && aPlayer->purchases[STORE_ITEM_SEED_SLOT] > 0 ? COIN_DIAMOND : COIN_GOLD_DOLLAR;
	else if (f < c * aBands.gold)
		aType = COIN_GOLD_DOLLAR;
	else if (f < c * aBands.silver)
		aType = COIN_SILVER_DOLLAR;
	if (aType == COIN_NONE)
		return;
	if (Coin::IsMoney(aType) && app->IsWallnutBowlingLevel())
		return;
	if (aFirstLevel11)
	{
		// On the first play of level 11 the player must stay short of the seed slot's price. Held
		// coins, coins in flight, this drop and a gold dollar for each mower are summed, and a
		// drop that would reach the price is left out.
		const int aHeld = aPlayer != nullptr ? aPlayer->coins : 0;
		const int aWorth = aHeld + CountCoinsBeingCollected() + Coin::GetCoinValue(aType) +
			Coin::GetCoinValue(COIN_GOLD_DOLLAR) * static_cast<int>(voveMowers.size);
		if (aWorth >= StoreScreen::GetItemCost(STORE_ITEM_SEED_SLOT))
			return;
	}
	app->PlayFoley(FOLEY_SPAWN);
	AddCoin(thePosX - 40, thePosY, aType, MOTION_DROPPED);
	// A plant present or chocolate sets this as well and so ends the forced roll; the unlock
	// present and the whack suns return earlier and leave it alone.
	droppedFirstCoin = true;
}

bool Board::CanDropLoot()
{
	// DropLootPiece does not ask this itself, so the caller has to.
	if (app->gameMode == GAME_MODE_UPSELL && cutScene->ShouldRunUpsellBoard())
		return false;
	return !(app->IsFirstTimeAdventureMode() && level >= 1 && level <= 10);
}
