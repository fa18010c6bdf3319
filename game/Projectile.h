// Projectiles: the shots of plants and zombies in the board's pool.
// NOTE: least form. Still missing: the definition table, flight, collision, damage and drawing;
// set-up stores its arguments and Update does nothing.
#pragma once
#include "game/GameObject.h"

#include <cstdint>

enum ProjectileType : int32_t
{
	PROJECTILE_PEA = 0,
	PROJECTILE_SNOW_PEA = 1,
	PROJECTILE_CABBAGE = 2,
	PROJECTILE_MELON = 3,
	PROJECTILE_PUFF = 4,
	PROJECTILE_WINTER_MELON = 5,
	PROJECTILE_FIREBALL = 6,
	PROJECTILE_STAR = 7,
	PROJECTILE_SPIKE = 8,
	PROJECTILE_BASKETBALL = 9,
	PROJECTILE_KERNEL = 10,
	PROJECTILE_COB = 11,
	PROJECTILE_BUTTER = 12,
	PROJECTILE_RIRIRA_PEA = 13,
	NUM_PROJECTILES = 14,
};

class Projectile : public GameObject
{
public:
	float posX = 0.0f;
	float posY = 0.0f;
	ProjectileType projectileType = PROJECTILE_PEA;
	bool dead = false;

	void ProjectileInitialize(int theX, int theY, int theRenderOrder, int theRow, ProjectileType theProjectileType);
	void Update();
	void Draw(Vorla::Graphics* g);
	void DrawShadow(Vorla::Graphics* g);
	void Die();
};
