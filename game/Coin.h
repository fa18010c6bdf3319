// Coins: money, sun, awards, presents and usable seed packets lying on or falling onto the
// board, in the board's pool.
// NOTE: least form. Still missing: arrival, falling, collection, fading, drawing and the
// award actions; set-up stores its arguments, Update does nothing and nothing draws a random
// number yet.
#pragma once
#include "game/GameObject.h"
#include "game/Plant.h"
#include "game/system/PlayerInfo.h"

#include <cstdint>

struct HitResult;

enum CoinType : int32_t
{
	COIN_NONE = 0,
	COIN_SILVER_DOLLAR = 1,
	COIN_GOLD_DOLLAR = 2,
	COIN_DIAMOND = 3,
	COIN_SUN = 4,
	COIN_SUN_SMALL = 5,
	COIN_SUN_LARGE = 6,
	COIN_AWARD_SEEDS = 7,
	COIN_AWARD_TROPHY = 8,
	COIN_AWARD_SHOVEL = 9,
	COIN_AWARD_ALMANAC = 10,
	COIN_AWARD_CARKEYS = 11,
	COIN_AWARD_SCARY_POT = 12,
	COIN_AWARD_WATERINGCAN = 13,
	COIN_AWARD_TACO = 14,
	COIN_AWARD_RIRIRA_NOTE = 15,
	COIN_USABLE_SEEDS = 16,
	COIN_PRESENT_PLANT = 17,
	COIN_AWARD_MONEYBAG = 18,
	COIN_AWARD_PRESENT = 19,
	COIN_AWARD_MONEYBAG_DIAMOND = 20,
	COIN_AWARD_SUNFLOWER_TROPHY_SILVER = 21,
	COIN_AWARD_SUNFLOWER_TROPHY_GOLD = 22,
	COIN_CHOCOLATE = 23,
	COIN_AWARD_CHOCOLATE = 24,
	COIN_PRESENT_UNLOCKS_MINIGAMES = 25,
	COIN_PRESENT_UNLOCKS_PUZZLES = 26,
	COIN_PRESENT_UNLOCKS_SURVIVAL = 27,
};

enum CoinMotion : int32_t
{
	MOTION_FROM_SKY = 0,
	MOTION_FROM_SKY_SLOW = 1,
	MOTION_FROM_PLANT = 2,
	MOTION_DROPPED = 3,
	MOTION_COLLECT_AT_ONCE = 4,
	MOTION_FANNED = 5,
	// Entering from the right; exists in the rules, never requested.
	MOTION_FROM_RIGHT = 6,
};

class Coin : public GameObject
{
public:
	float posX = 0.0f;
	float posY = 0.0f;
	float velX = 0.0f;
	float velY = 0.0f;
	float scale = 1.0f;
	bool dead = false;
	// 15 -> 0 while fading, 0 not fading.
	int32_t fadeCount = 0;
	float collectStartX = 0.0f;
	float collectStartY = 0.0f;
	int32_t groundY = 0;
	int32_t coinAge = 0;
	int32_t disappearCounter = 0;
	CoinType coinType = COIN_NONE;
	CoinMotion coinMotion = MOTION_FROM_SKY;
	uint32_t attachmentId = 0;
	float collectionDistance = 0.0f;
	SeedType usableSeedType = SEED_NONE;
	PottedPlant pottedPlant;
	bool isBeingCollected = false;
	bool needsBouncyArrow = false;
	bool hasBouncyArrow = false;
	bool hitGround = false;
	int32_t timesDropped = 0;

	void CoinInitialize(int theX, int theY, CoinType theCoinType, CoinMotion theCoinMotion);
	void Update();
	void Draw(Vorla::Graphics* g);
	bool MouseHitTest(int theX, int theY, HitResult* theHitResult);
	void Die();
	// NOTE: least forms of the values, the kind tests and the scoring the sun account, the loot
	// and the end of a level use; collection, flight and fading come with the coins themselves.
	static bool IsMoney(CoinType theCoinType);
	bool IsMoney() const { return IsMoney(coinType); }
	bool IsSun() const { return coinType == COIN_SUN || coinType == COIN_SUN_SMALL || coinType == COIN_SUN_LARGE; }
	// 25, 15 or 50 for the suns, else 0.
	int GetSunValue() const;
	// 1 silver, 5 gold, 100 diamond, else 0 (in coin units).
	static int GetCoinValue(CoinType theCoinType);
	// Credits the coin (sun to the board, money to the profile and the board) and kills it.
	void ScoreCoin();
	// Collects the leftover money, sun and presents once the level award was taken.
	void TryAutoCollectAfterLevelAward();
};
