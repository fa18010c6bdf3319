// The projectile record's least operations.
// NOTE: least form; flight, collision and drawing come with the projectiles themselves.
#include "game/Projectile.h"

void Projectile::ProjectileInitialize(int theX, int theY, int theRenderOrder, int theRow, ProjectileType theProjectileType)
{
	x = theX;
	y = theY;
	posX = static_cast<float>(theX);
	posY = static_cast<float>(theY);
	renderOrder = theRenderOrder;
	row = theRow;
	projectileType = theProjectileType;
	width = 40;
	height = 40;
}

void Projectile::Update()
{
}

void Projectile::Draw(Vorla::Graphics*)
{
}

void Projectile::DrawShadow(Vorla::Graphics*)
{
}

void Projectile::Die()
{
	dead = true;
}
