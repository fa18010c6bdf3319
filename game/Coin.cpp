// The coin record's least operations.
// NOTE: least form; the coins' arrival, collection and drawing come with the coins themselves.
#include "game/Coin.h"

#include "game/Board.h"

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
