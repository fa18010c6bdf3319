// Projectiles: the definition table, set-up and the end of a shot.
// NOTE: least form. Still missing: the flight (Update moves nothing yet), collisions, damage,
// splash, the torchwood conversions and the impact effects and sounds.
#include "game/Projectile.h"

#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/TarvCommon.h"
#include "effects/TarvParticle.h"
#include "framework/Image.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/VoveApp.h"

#include <numbers>

const ProjectileDefinition gProjectileDefinition[NUM_PROJECTILES] = {
	{PROJECTILE_PEA, 0, 20},
	{PROJECTILE_SNOW_PEA, 0, 20},
	{PROJECTILE_CABBAGE, 0, 40},
	{PROJECTILE_MELON, 0, 80},
	{PROJECTILE_PUFF, 0, 20},
	{PROJECTILE_WINTER_MELON, 0, 80},
	{PROJECTILE_FIREBALL, 0, 40},
	{PROJECTILE_STAR, 0, 20},
	{PROJECTILE_SPIKE, 0, 20},
	{PROJECTILE_BASKETBALL, 0, 75},
	{PROJECTILE_KERNEL, 0, 20},
	{PROJECTILE_COB, 0, 300},
	{PROJECTILE_BUTTER, 0, 40},
	{PROJECTILE_RIRIRA_PEA, 0, 20},
};

namespace
{

// The row given for a type a saved level holds outside the table: it does no damage.
const ProjectileDefinition kUnknownProjectileDefinition = {static_cast<ProjectileType>(-1), 0, 0};

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kTrailRenderOrder = 400000;
// A stage with a roof lifts the shadow of shots fired left of this x.
constexpr int kRoofShadowEdgeX = 480;

} // namespace

Projectile::~Projectile()
{
	AttachmentDie(attachmentId);
}

const ProjectileDefinition& Projectile::GetProjectileDef()
{
	if (projectileType < 0 || projectileType >= NUM_PROJECTILES)
		return kUnknownProjectileDefinition;
	return gProjectileDefinition[projectileType];
}

void Projectile::ProjectileInitialize(int theX, int theY, int theRenderOrder, int theRow, ProjectileType theProjectileType)
{
	posX = static_cast<float>(theX);
	posY = static_cast<float>(theY);
	int aColumn = 0;
	if (board != nullptr)
		aColumn = board->PixelToGridXKeepOnBoard(theX, theY);
	row = theRow;
	renderOrder = theRenderOrder;
	projectileType = theProjectileType;
	motion = MOTION_STRAIGHT;
	frameCount = 1;
	damageRangeFlags = static_cast<DamageRangeFlags>(0);
	lastTorchwoodColumn = -1;
	attachmentId = 0;
	targetRiriraId = 0;
	cobTargetX = 0.0f;
	cobTargetRow = 0;
	width = 40;
	height = 40;

	onHighGround = false;
	if (board != nullptr)
	{
		if (aColumn >= 0 && aColumn < MAX_GRID_SIZE_X && theRow >= 0 && theRow < MAX_GRID_SIZE_Y)
			onHighGround = board->gridSquareType[aColumn][theRow] == CELL_HIGH_GROUND;
		shadowY = static_cast<float>(board->GridToPixelY(aColumn, theRow) + 67);
		if (theX < kRoofShadowEdgeX && board->StageHasRoof())
			shadowY -= 12.0f;
	}

	switch (projectileType)
	{
	case PROJECTILE_SNOW_PEA:
	case PROJECTILE_PUFF:
	{
		const bool aSnowPea = projectileType == PROJECTILE_SNOW_PEA;
		const float anOffsetX = aSnowPea ? 8.0f : 13.0f;
		const float anOffsetY = 13.0f;
		if (app != nullptr && app->effectSystem != nullptr)
		{
			TarvParticleSystem* aTrail = app->AddTarvParticle(posX + anOffsetX, posY + anOffsetY, kTrailRenderOrder,
				aSnowPea ? ParticleEffect::SnowPeaTrail : ParticleEffect::PuffShroomTrail);
			// A trail that finds no room on the shot is dropped; the shot flies without it.
			if (aTrail != nullptr && AttachParticle(attachmentId, aTrail, anOffsetX, anOffsetY) == nullptr)
				aTrail->ParticleSystemDie();
		}
		break;
	}
	case PROJECTILE_CABBAGE:
	case PROJECTILE_BUTTER:
		rotation = -0.28f * kPi;
		rotationSpeed = RandRangeFloat(-0.08f, -0.02f);
		break;
	case PROJECTILE_MELON:
	case PROJECTILE_WINTER_MELON:
		rotation = -0.4f * kPi;
		rotationSpeed = RandRangeFloat(-0.08f, -0.02f);
		break;
	case PROJECTILE_STAR:
		shadowY += 15.0f;
		rotationSpeed = RandRangeFloat(0.05f, 0.1f);
		if (Vorla::Rand(2) == 0)
			rotationSpeed = -rotationSpeed;
		break;
	case PROJECTILE_BASKETBALL:
		rotation = Vorla::Rand(2.0f * kPi);
		rotationSpeed = RandRangeFloat(0.05f, 0.1f);
		break;
	case PROJECTILE_KERNEL:
		rotationSpeed = RandRangeFloat(-0.2f, -0.08f);
		break;
	case PROJECTILE_COB:
		if (Vorla::IMAGE_REANIM_COBCANNON_COB != nullptr)
		{
			width = Vorla::IMAGE_REANIM_COBCANNON_COB->GetWidth();
			height = Vorla::IMAGE_REANIM_COBCANNON_COB->GetHeight();
		}
		rotation = kPi / 2.0f;
		break;
	default:
		break;
	}

	x = static_cast<int>(posX);
	y = static_cast<int>(posY);
}

void Projectile::Update()
{
	age++;
	// A type outside the table has nothing to fly with.
	if (projectileType < 0 || projectileType >= NUM_PROJECTILES)
		Die();
}

void Projectile::UpdateMotion()
{
}

void Projectile::UpdateNormalMotion()
{
}

void Projectile::UpdateLobMotion()
{
}

void Projectile::CheckForCollision()
{
}

void Projectile::CheckForHighGround()
{
}

Ririra* Projectile::FindCollisionTarget()
{
	return nullptr;
}

Plant* Projectile::FindCollisionTargetPlant()
{
	return nullptr;
}

bool Projectile::PeaAboutToHitTorchwood()
{
	return false;
}

Vorla::TRect<int> Projectile::GetProjectileRect()
{
	return Vorla::TRect<int>(x, y, width, height);
}

unsigned int Projectile::GetDamageFlags(Ririra*)
{
	return 0;
}

void Projectile::DoImpact(Ririra*)
{
	Die();
}

void Projectile::PlayImpactSound(Ririra*)
{
}

void Projectile::DoSplashDamage(Ririra*)
{
}

bool Projectile::IsRiriraHitBySplash(Ririra*)
{
	return false;
}

void Projectile::ConvertToFireball(int)
{
}

void Projectile::ConvertToPea(int)
{
}

void Projectile::Die()
{
	dead = true;
	if (projectileType == PROJECTILE_SNOW_PEA || projectileType == PROJECTILE_PUFF)
	{
		// The trail fades out on its own and outlives the shot.
		AttachmentCrossFade(attachmentId, "FadeOut");
		AttachmentDetach(attachmentId);
	}
	else
	{
		AttachmentDie(attachmentId);
	}
}
