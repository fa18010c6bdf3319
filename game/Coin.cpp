// The coin record's least operations.
// NOTE: least form; the coins' arrival, collection and drawing come with the coins themselves.
#include "game/Coin.h"

#include "game/Board.h"
#include "game/VoveApp.h"
#include "game/widget/AchievementsScreen.h"

void Coin::CoinInitialize(int theX, int theY, CoinType theCoinType, CoinMotion theCoinMotion)
{
	posX = static_cast<float>(theX);
	posY = static_cast<float>(theY);
	x = theX;
	y = theY;
	coinType = theCoinType;
	coinMotion = theCoinMotion;
	width = 50;
	height = 50;
	renderOrder = RENDER_LAYER_COIN_BANK + 1;
}

void Coin::Update()
{
}

void Coin::Draw(Vorla::Graphics*)
{
}

bool Coin::MouseHitTest(int, int, HitResult* theHitResult)
{
	theHitResult->object = nullptr;
	theHitResult->objectType = GAME_OBJECT_NONE;
	return false;
}

void Coin::Die()
{
	dead = true;
}

bool Coin::IsMoney(CoinType theCoinType)
{
	return theCoinType == COIN_SILVER_DOLLAR || theCoinType == COIN_GOLD_DOLLAR || theCoinType == COIN_DIAMOND;
}

int Coin::GetSunValue() const
{
	switch (coinType)
	{
	case COIN_SUN:
		return 25;
	case COIN_SUN_SMALL:
		return 15;
	case COIN_SUN_LARGE:
		return 50;
	default:
		return 0;
	}
}

int Coin::GetCoinValue(CoinType theCoinType)
{
	switch (theCoinType)
	{
	case COIN_SILVER_DOLLAR:
		return 1;
	case COIN_GOLD_DOLLAR:
		return 5;
	case COIN_DIAMOND:
		return 100;
	default:
		return 0;
	}
}

void Coin::ScoreCoin()
{
	Die();
	if (board == nullptr)
		return;
	if (IsSun())
	{
		board->AddSunMoney(GetSunValue());
		return;
	}
	if (!IsMoney())
		return;
	const int aValue = GetCoinValue(coinType);
	if (app != nullptr && app->playerInfo != nullptr)
		app->playerInfo->AddCoins(aValue);
	board->moneyCollected += aValue;
	if (coinType == COIN_DIAMOND)
	{
		board->diamondsCollected++;
		return;
	}
	board->coinsCollected++;
	if (board->coinsCollected == 30 && app != nullptr)
		ReportAchievement::GiveAchievement(app, 11, true);
}

// NOTE: least form: the kinds that fly to the counter are marked as being collected; the sounds
// and the flight come with the coins' collection.
void Coin::TryAutoCollectAfterLevelAward()
{
	if (dead)
		return;
	const bool aMoney = IsMoney() && coinMotion != MOTION_FANNED;
	const bool aPresent = coinType == COIN_PRESENT_PLANT || coinType == COIN_CHOCOLATE ||
		(coinType >= COIN_PRESENT_UNLOCKS_MINIGAMES && coinType <= COIN_PRESENT_UNLOCKS_SURVIVAL);
	if (aMoney || IsSun() || aPresent)
		isBeingCollected = true;
}
