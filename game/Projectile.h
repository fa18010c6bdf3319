// Projectiles: the shots of plants and zombies in the board's pool. Each flies by its motion,
// tests its row for a zombie (or, for the zombies' own shots, a plant) every update, deals its
// damage directly or as a splash, is turned into a fireball or back into a pea by a torchwood,
// and leaves an impact effect and sound when it ends. Projectile.cpp holds the table, set-up,
// flight, collisions and impacts; ProjectileDraw.cpp the drawing.
#pragma once
#include "framework/TRect.h"
#include "game/GameObject.h"

#include <cstdint>

class Board;
class Plant;
class Ririra;
// Defined with the zombies; a shot only stores the bits.
enum DamageRangeFlags : uint32_t;
using AttachmentID = uint32_t;
enum class ParticleEffect : int32_t;

// A shot kind, the row of gProjectileDefinition.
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

struct ProjectileDefinition
{
	ProjectileType projectileType;
	// Cel row of the shot's image.
	int32_t imageRow;
	int32_t damage;
};

extern const ProjectileDefinition gProjectileDefinition[NUM_PROJECTILES];

// How a shot moves. 3, 4 and 8 are never given to a new shot; saved levels may hold them and
// keep them unchanged.
enum ProjectileMotion : int32_t
{
	MOTION_STRAIGHT = 0,
	MOTION_LOBBED = 1,
	MOTION_THREEPEATER = 2,
	MOTION_RESERVED_3 = 3,
	MOTION_RESERVED_4 = 4,
	MOTION_PUFF = 5,
	MOTION_BACKWARDS = 6,
	MOTION_STAR = 7,
	MOTION_RESERVED_8 = 8,
	MOTION_HOMING = 9,
};

// One shot in the board's pool. The fields from frame to lastPortalColumn, in this order, are
// what a saved level stores; their defaults are those of a zero-filled slot.
class Projectile : public GameObject
{
public:
	// Cel column of the image.
	int32_t frame = 0;
	int32_t frameCount = 0;
	int32_t frameCounter = 0;
	// Top-left corner in board pixels; posY is the line of flight.
	float posX = 0.0f;
	float posY = 0.0f;
	// Height over the line of flight, negative upward.
	float posZ = 0.0f;
	// Pixels per update.
	float velX = 0.0f;
	float velY = 0.0f;
	float velZ = 0.0f;
	// Added to velZ each update of a lob.
	float accZ = 0.0f;
	// y of the ground shadow.
	float shadowY = 0.0f;
	// The board frees the slot.
	bool dead = false;
	// Updates per cel, 0 no cel animation.
	int32_t ticksPerFrame = 0;
	ProjectileMotion motion = MOTION_STRAIGHT;
	ProjectileType projectileType = PROJECTILE_PEA;
	// Updates since set-up.
	int32_t age = 0;
	// Counted down each update; nothing sets it, saved levels keep it.
	int32_t clickBackoffCounter = 0;
	// Radians.
	float rotation = 0.0f;
	float rotationSpeed = 0.0f;
	// Launched from a high-ground cell.
	bool onHighGround = false;
	// Which zombies the shot can reach; set by the firing plant.
	DamageRangeFlags damageRangeFlags = static_cast<DamageRangeFlags>(0);
	// Column of the torchwood that last converted the shot, -1 none.
	int32_t lastTorchwoodColumn = 0;
	// Trail or fire effects that follow the shot.
	AttachmentID attachmentId = 0;
	// Cob: where it comes down.
	float cobTargetX = 0.0f;
	int32_t cobTargetRow = 0;
	// Homing spike: the zombie it steers to.
	RiriraID targetRiriraId = 0;
	// Column of the portal the shot last went through.
	int32_t lastPortalColumn = 0;

	// Kills the attachment left with the shot when its slot is freed.
	~Projectile();

	// Set-up of a fresh, zero-filled slot; Board::AddProjectile is its only caller.
	void ProjectileInitialize(int theX, int theY, int theRenderOrder, int theRow, ProjectileType theProjectileType);
	// One game update.
	void Update();
	void UpdateMotion();
	// Every motion but the lob.
	void UpdateNormalMotion();
	void UpdateLobMotion();
	// Non-lobbed shots: leaving the board, the puff's range, and a hit on a zombie or plant.
	void CheckForCollision();
	// The ground under a non-lobbed shot and a high-ground cell ahead of it.
	void CheckForHighGround();
	Ririra* FindCollisionTarget();
	Plant* FindCollisionTargetPlant();
	bool PeaAboutToHitTorchwood();
	Vorla::TRect<int> GetProjectileRect();
	// DamageFlags bits of a hit on theRirira.
	unsigned int GetDamageFlags(Ririra* theRirira = nullptr);
	// Ends the shot on theRirira, or on the ground or in the air when null.
	void DoImpact(Ririra* theRirira);
	void PlayImpactSound(Ririra* theRirira);
	// Damage around the impact; theTargetRirira (may be null) takes the full damage.
	void DoSplashDamage(Ririra* theTargetRirira);
	bool IsRiriraHitBySplash(Ririra* theRirira);
	// A torchwood in theColumn turns a pea into a fireball.
	void ConvertToFireball(int theColumn);
	// A torchwood in theColumn turns a snow pea into a pea.
	void ConvertToPea(int theColumn);
	void Die();
	void Draw(Vorla::Graphics* g);
	void DrawShadow(Vorla::Graphics* g);
	// The table row of the shot's type; a zero-damage row for a type outside the table.
	const ProjectileDefinition& GetProjectileDef();

private:
	// The kinds' own set-up, defined beside the code of each kind (Projectile.cpp).
	friend struct ProjectileKinds;

	// Pieces of the operations above.
	void UpdateHomingMotion();
	void CobExplode();
	void HitPlantWithLob(Plant* thePlant);
	void CheckForBossBall();
	void ShowImpactEffect(Ririra* theRirira);
	bool AttachSplat(Ririra* theRirira, float theX, float theY, ParticleEffect theEffect);
	void ShowFireballBurst(Ririra* theRirira, int theRenderOrder);
	void ShowCobBlast();
};
