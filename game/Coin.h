// Coins: money, sun, awards, presents and usable seed packets lying on or falling onto the
// board, in the board's pool. A coin arrives (from the sky, a plant, a zombie or a fan), lies on
// the vove until it is clicked or hovered, then flies to its counter or to the screen centre and
// scores; a coin left lying fades away.
#pragma once
#include "game/GameObject.h"
#include "game/Plant.h"
#include "game/system/PlayerInfo.h"

#include <cstdint>

namespace Vorla
{
class Color;
class Image;
} // namespace Vorla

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
	// Entering from the right: no rules of its own, it falls by the general step.
	MOTION_FROM_RIGHT = 6,
};

// One row of the coin table: how the coin is shown and what it is worth when collected
// (money in coin units, sun in sun; 0 for the kinds that do something else).
struct CoinTypeRow
{
	CoinType type;
	// The variable of the coin's picture; null for the kinds shown by an animation.
	Vorla::Image* const* picture;
	// The cel of the picture the coin shows.
	int32_t cel;
	int32_t worth;
};

constexpr int NUM_COIN_TYPES = 28;
// Row t describes CoinType t (Coin.cpp).
extern const CoinTypeRow gCoinTypeRows[NUM_COIN_TYPES];

// One row of the arrival table: the start velocity of the motions that set one and the gravity
// of the falling ones, in px per tick.
struct CoinMotionRow
{
	CoinMotion motion;
	float startVelY;
	float gravity;
};

constexpr int NUM_COIN_MOTIONS = 6;
extern const CoinMotionRow gCoinMotionRows[NUM_COIN_MOTIONS];

class Coin : public GameObject
{
public:
	// NOTE: the GameObject position keeps the point the coin was asked for; the coin itself
	// lives at posX, posY, and draws in board coordinates.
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
	// Ticks lying on the ground, or ticks of the collection flight.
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

	Coin() = default;
	// Kills the attached effects.
	~Coin();
	Coin(const Coin&) = delete;
	Coin& operator=(const Coin&) = delete;

	void CoinInitialize(int theX, int theY, CoinType theCoinType, CoinMotion theCoinMotion);
	void Update();
	void UpdateFall();
	void UpdateCollected();
	void UpdateFade();
	void Draw(Vorla::Graphics* g);
	bool MouseHitTest(int theX, int theY, HitResult* theHitResult);
	void MouseDown(int theX, int theY, int theClickCount);
	// Collects the coin unless it is dead: its flight to the counter or its award action.
	void Collect();
	// Credits the coin (sun to the board, money to the profile and the board) and kills it.
	void ScoreCoin();
	void Die();
	void StartFade();
	// A usable packet taken into the cursor lies on the vove again.
	void DroppedUsableSeed();
	// Collects the leftover money, sun and presents once the level award was taken.
	void TryAutoCollectAfterLevelAward();
	// Throws theCount coins of theCoinType out of this one in an upward half circle.
	void FanOutCoins(CoinType theCoinType, int theCount);

	static bool IsMoney(CoinType theCoinType);
	bool IsMoney() const { return IsMoney(coinType); }
	bool IsSun() const { return coinType == COIN_SUN || coinType == COIN_SUN_SMALL || coinType == COIN_SUN_LARGE; }
	static bool IsLevelAward(CoinType theCoinType);
	bool IsLevelAward() const { return IsLevelAward(coinType); }
	// The presents that unlock a game area (25 to 27).
	bool IsPresentWithAdvice() const;
	// 25, 15 or 50 for the suns, else 0.
	int GetSunValue() const;
	// 1 silver, 5 gold, 100 diamond, else 0 (in coin units).
	static int GetCoinValue(CoinType theCoinType);
	// 0.5 small sun, 2 large sun, else 1.
	float GetSunScale() const;
	// Ticks the coin may lie before it fades.
	int GetDisappearTime();
	// The seed a seed-packet award shows; SEED_NONE when it shows none.
	SeedType GetFinalSeedPacketType();
	bool CoinGetsBouncyArrow();
	Vorla::Color GetColor();
	void PlayLaunchSound();
	void PlayGroundSound();
	void PlayCollectSound();

private:
	void AttachAnimation();
	void PickPresentPlant();
	void StartMotion();
	void AttachPickupArrow();
	void CollectPresent();
	void CollectUnlockPresent();
	void CollectChocolate();
	void CollectLevelAward();
	void PlayAwardEffect();
	void FlashAffordablePackets();
	void ThrowDiamondUp();
	void DrawPicture(Vorla::Graphics* g);
	void DrawUsablePacket(Vorla::Graphics* g);
};
