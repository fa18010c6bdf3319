// Projectile drawing: the shot's cel and its ground shadow.
// NOTE: least form. Still missing: the images, scales, rotation and shadows; nothing is drawn yet.
#include "game/Projectile.h"

void Projectile::Draw(Vorla::Graphics*)
{
}

void Projectile::DrawShadow(Vorla::Graphics*)
{
}
