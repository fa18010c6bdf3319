// A fingerprint of a board's play state, for tests that run a level twice (or record and play it
// back) and must reach the same board: FNV-1a over the board's counters and every live plant,
// zombie, projectile and coin in pool order.
#pragma once

#include "game/Board.h"

#include <cstdint>
#include <cstring>

namespace TarvonTest
{

class BoardStateHasher
{
public:
	uint64_t value = 14695981039346656037ull;

	void AddBytes(const void* theData, size_t theSize)
	{
		const auto* aByte = static_cast<const unsigned char*>(theData);
		for (size_t i = 0; i < theSize; i++)
		{
			value ^= aByte[i];
			value *= 1099511628211ull;
		}
	}

	void AddInt(int32_t theValue) { AddBytes(&theValue, sizeof(theValue)); }

	// Floats go in by their bits, so a position that differs in the last place changes the hash.
	void AddFloat(float theValue)
	{
		uint32_t aBits;
		std::memcpy(&aBits, &theValue, sizeof(aBits));
		AddBytes(&aBits, sizeof(aBits));
	}
};

// Every live (not dead) object of a pool, by slot index, as the board walks it.
template <typename T, typename Fn> void HashLivePool(const DataArray<T>& thePool, Fn theAdd)
{
	for (uint32_t i = 0; i < thePool.maxUsedCount; i++)
	{
		if (thePool.ids[i] > 0xFFFF && !thePool.block[i].dead)
			theAdd(thePool.block[i]);
	}
}

inline uint64_t BoardStateHash(const Board& theBoard)
{
	BoardStateHasher aHash;
	aHash.AddInt(theBoard.sunMoney);
	aHash.AddInt(theBoard.currentWave);
	aHash.AddInt(theBoard.mainCounter);
	aHash.AddInt(theBoard.coinsCollected);
	aHash.AddInt(theBoard.moneyCollected);
	HashLivePool(theBoard.plants, [&](const Plant& p) {
		aHash.AddInt(p.seedType);
		aHash.AddInt(p.row);
		aHash.AddInt(p.column);
		aHash.AddInt(p.x);
		aHash.AddInt(p.y);
		aHash.AddInt(p.health);
	});
	HashLivePool(theBoard.zombies, [&](const Ririra& z) {
		aHash.AddInt(z.ririraType);
		aHash.AddInt(z.row);
		aHash.AddFloat(z.posX);
		aHash.AddFloat(z.posY);
		aHash.AddInt(z.bodyHealth);
		aHash.AddInt(z.helmHealth);
		aHash.AddInt(z.shieldHealth);
		aHash.AddInt(z.flyingHealth);
	});
	HashLivePool(theBoard.projectiles, [&](const Projectile& p) {
		aHash.AddInt(p.projectileType);
		aHash.AddInt(p.row);
		aHash.AddFloat(p.posX);
		aHash.AddFloat(p.posY);
	});
	HashLivePool(theBoard.coins, [&](const Coin& c) {
		aHash.AddInt(c.coinType);
		aHash.AddFloat(c.posX);
		aHash.AddFloat(c.posY);
	});
	return aHash.value;
}

} // namespace TarvonTest
