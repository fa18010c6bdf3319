// Projectiles: the definition table, set-up, flight by motion, the ground and high-ground tests,
// lobs and the cob's blast, collisions with zombies and plants, splash damage, the torchwood's
// conversions, and the impact effects and sounds that end a shot. Drawing is ProjectileDraw.cpp.
#include "game/Projectile.h"

#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/Image.h"
#include "framework/MTRand.h"
#include "effects/Reanimator.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/widget/AchievementsScreen.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/VoveCommon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

// ---- The definition table ----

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

constexpr int kTrailRenderOrder = 400000;
// A stage with a roof lifts the shadow of shots fired left of this x.
constexpr int kRoofShadowEdgeX = 480;

} // namespace

Projectile::~Projectile()
{
	// This covers shots destroyed without having gone through Die.
	AttachmentDie(attachmentId);
}

const ProjectileDefinition& Projectile::GetProjectileDef()
{
	// Checked before indexing, since the number may lie outside the table; such a shot reads the
	// row with no damage.
	if (projectileType < 0 || projectileType >= NUM_PROJECTILES)
		return kUnknownProjectileDefinition;
	return gProjectileDefinition[projectileType];
}

// ---- Set-up ----

// A friend of Projectile: what each kind of shot adds to the common set-up (its trail, its spin).
struct ProjectileKinds
{
	using SetUpFn = void (*)(Projectile& theProjectile);
	static void SetUpTrailed(Projectile& theProjectile);
	static void SetUpCabbage(Projectile& theProjectile);
	static void SetUpMelon(Projectile& theProjectile);
	static void SetUpStar(Projectile& theProjectile);
	static void SetUpBasketball(Projectile& theProjectile);
	static void SetUpKernel(Projectile& theProjectile);
	static void SetUpCob(Projectile& theProjectile);
};

namespace
{
// Indexed by type. Peas, fireballs, spikes and zombie peas have no entry and stay null, so
// ProjectileInitialize must test the pointer before calling it.
constexpr std::array<ProjectileKinds::SetUpFn, NUM_PROJECTILES> kKindSetUps = [] {
	std::array<ProjectileKinds::SetUpFn, NUM_PROJECTILES> t{};
	t[PROJECTILE_SNOW_PEA] = ProjectileKinds::SetUpTrailed;
	t[PROJECTILE_PUFF] = ProjectileKinds::SetUpTrailed;
	t[PROJECTILE_CABBAGE] = ProjectileKinds::SetUpCabbage;
	t[PROJECTILE_BUTTER] = ProjectileKinds::SetUpCabbage;
	t[PROJECTILE_MELON] = ProjectileKinds::SetUpMelon;
	t[PROJECTILE_WINTER_MELON] = ProjectileKinds::SetUpMelon;
	t[PROJECTILE_STAR] = ProjectileKinds::SetUpStar;
	t[PROJECTILE_BASKETBALL] = ProjectileKinds::SetUpBasketball;
	t[PROJECTILE_KERNEL] = ProjectileKinds::SetUpKernel;
	t[PROJECTILE_COB] = ProjectileKinds::SetUpCob;
	return t;
}();
} // namespace

void ProjectileKinds::SetUpTrailed(Projectile& p)
{
	// Shared by the two trailed types; whatever is not a snow pea gets the puff's offset and
	// trail.
	const bool aSnowPea = p.projectileType == PROJECTILE_SNOW_PEA;
	const float anOffsetX = aSnowPea ? 8.0f : 13.0f;
	const float anOffsetY = 13.0f;
	if (p.app != nullptr && p.app->effectSystem != nullptr)
	{
		// Created at the same offset it is then attached with, so the trail starts where the
		// attachment will hold it.
		TarvParticleSystem* aTrail = p.app->AddTarvParticle(p.posX + anOffsetX, p.posY + anOffsetY, kTrailRenderOrder,
			aSnowPea ? ParticleEffect::SnowPeaTrail : ParticleEffect::PuffShroomTrail);
		// A trail that finds no room on the shot is dropped; the shot flies without it.
		if (aTrail != nullptr && AttachParticle(p.attachmentId, aTrail, anOffsetX, anOffsetY) == nullptr)
			aTrail->ParticleSystemDie();
	}
}

void ProjectileKinds::SetUpCabbage(Projectile& p)
{
	p.rotation = -0.28f * Vorla::kPiF;
	p.rotationSpeed = RandRangeFloat(-0.08f, -0.02f);
}

void ProjectileKinds::SetUpMelon(Projectile& p)
{
	p.rotation = -0.4f * Vorla::kPiF;
	p.rotationSpeed = RandRangeFloat(-0.08f, -0.02f);
}

void ProjectileKinds::SetUpStar(Projectile& p)
{
	// Added to the ground line that ProjectileInitialize has already worked out, so this set-up
	// has to run after it.
	p.shadowY += 15.0f;
	p.rotationSpeed = RandRangeFloat(0.05f, 0.1f);
	// Half of the stars spin the other way.
	if (Vorla::Rand(2) == 0)
		p.rotationSpeed = -p.rotationSpeed;
}

void ProjectileKinds::SetUpBasketball(Projectile& p)
{
	p.rotation = Vorla::Rand(2.0f * Vorla::kPiF);
	p.rotationSpeed = RandRangeFloat(0.05f, 0.1f);
}

void ProjectileKinds::SetUpKernel(Projectile& p)
{
	p.rotationSpeed = RandRangeFloat(-0.2f, -0.08f);
}

void ProjectileKinds::SetUpCob(Projectile& p)
{
	if (Vorla::IMAGE_REANIM_COBCANNON_COB != nullptr)
	{
		// The size matters beyond drawing, because GetProjectileRect centres the blast square on
		// it. Without the image the cob keeps the common 40 by 40.
		p.width = Vorla::IMAGE_REANIM_COBCANNON_COB->GetWidth();
		p.height = Vorla::IMAGE_REANIM_COBCANNON_COB->GetHeight();
	}
	// The cob starts a quarter turn one way; UpdateLobMotion turns it to the opposite quarter for
	// the descent.
	p.rotation = Vorla::kPiF / 2.0f;
}

// Resets motion, damage flags, homing target and cob target, so a caller has to set those after
// this call, not before. The velocities, the lob's acceleration and posZ are not touched here.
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
	// No column has this number, so the first torchwood met is not skipped.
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
		// The row comes from the caller unclamped, so it is checked before the grid is read; a
		// shot from outside the grid counts as low ground.
		if (aColumn >= 0 && aColumn < MAX_GRID_SIZE_X && theRow >= 0 && theRow < MAX_GRID_SIZE_Y)
			onHighGround = board->gridSquareType[aColumn][theRow] == CELL_HIGH_GROUND;
		// shadowY is the ground line under the shot. CheckForHighGround measures the shot's height
		// against it, so it decides when the shot ends, not just where the shadow lies.
		shadowY = static_cast<float>(board->GridToPixelY(aColumn, theRow) + 67);
		if (theX < kRoofShadowEdgeX && board->StageHasRoof())
			shadowY -= 12.0f;
	}

	// Runs last of the set-up because the kinds overwrite or adjust the common size and shadow
	// line.
	if (projectileType >= 0 && projectileType < NUM_PROJECTILES)
		if (const ProjectileKinds::SetUpFn aSetUp = kKindSetUps[projectileType])
			aSetUp(*this);

	// The integer position is what the collision rectangles use, so it has to be valid before the
	// first update.
	x = static_cast<int>(posX);
	y = static_cast<int>(posY);
}

// ---- Flight ----

namespace
{

bool IsKnownType(ProjectileType theType)
{
	return theType >= 0 && theType < NUM_PROJECTILES;
}

// The shots that fly level over the ground and so meet high-ground cells and the zombies on them.
bool FliesLowOverGround(ProjectileType theType)
{
	// Spikes are not in this list, so they cross high-ground cells and can hit the zombies
	// standing there.
	return theType == PROJECTILE_PEA || theType == PROJECTILE_SNOW_PEA || theType == PROJECTILE_PUFF ||
		theType == PROJECTILE_FIREBALL || theType == PROJECTILE_STAR;
}

bool IsMelon(ProjectileType theType)
{
	return theType == PROJECTILE_MELON || theType == PROJECTILE_WINTER_MELON;
}

// The height a falling lob must pass before it looks for a target.
float LobTestHeight(ProjectileType theType)
{
	// posZ grows downwards, so -30 means 30 pixels above the flight's base line, and the
	// basketball has to sink 60 below it.
	switch (theType)
	{
	case PROJECTILE_CABBAGE: return -30.0f;
	case PROJECTILE_MELON: return -35.0f;
	case PROJECTILE_WINTER_MELON: return -35.0f;
	case PROJECTILE_BASKETBALL: return 60.0f;
	case PROJECTILE_KERNEL: return -30.0f;
	case PROJECTILE_COB: return -60.0f;
	case PROJECTILE_BUTTER: return -32.0f;
	default: return 0.0f;
	}
}

// The plants a zombie pea flies over.
bool IgnoredByRiriraPea(SeedType theSeedType)
{
	return theSeedType == POTATO_MINE || theSeedType == PUFF_SHROOM || theSeedType == SUN_SHROOM ||
		theSeedType == LILY_PAD || theSeedType == SPIKEWEED || theSeedType == SPIKEROCK;
}

// Scales the vector to length 1; the zero vector stays as it is.
void Normalize(float& theX, float& theY)
{
	if (theX == 0.0f && theY == 0.0f)
		return;
	const float aLength = std::sqrt(theX * theX + theY * theY);
	theX /= aLength;
	theY /= aLength;
}

constexpr float kStraightSpeed = 3.33f;
constexpr int kPuffRange = 75;
// Kept squared so that distances can be compared without a square root.
constexpr int kBossBallReachSq = 40 * 40;
constexpr int kWinterMelonBossReachSq = 160 * 160;
constexpr int kCobRadius = 115;
constexpr int kPopcornPartyAchievement = 13;

} // namespace

void Projectile::Update()
{
	// Counted before the early returns below, so age advances even while the shot is held still.
	age++;
	// A type outside the table has nothing to fly with.
	if (!IsKnownType(projectileType))
	{
		Die();
		return;
	}
	if (app == nullptr || board == nullptr)
		return;
	const bool aUpsell = board->cutScene != nullptr && board->cutScene->ShouldRunUpsellBoard();
	if (app->gameScene != APP_SCENE_PLAYING && !aUpsell)
		return;

	// These types keep the render order they were launched with for their first 20 updates and
	// take the projectile layer at age 21; the others take it on their first update.
	const bool aLateLayer = projectileType == PROJECTILE_PUFF || projectileType == PROJECTILE_FIREBALL ||
		projectileType == PROJECTILE_STAR || projectileType == PROJECTILE_BASKETBALL;
	if (age > (aLateLayer ? 20 : 0))
		renderOrder = Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, row, 0);

	if (clickBackoffCounter > 0)
		clickBackoffCounter--;
	rotation += rotationSpeed;

	UpdateMotion();
	// Moved after the motion step so that a trail or flame sits at this tick's position; posZ is
	// added because lobs keep their height there.
	AttachmentUpdateAndMove(attachmentId, posX, posY + posZ);
}

void Projectile::UpdateMotion()
{
	// The test avoids a remainder by zero. With 5 ticks a frame and 2 frames the counter runs 0 to
	// 9, showing frame 0 for 0 to 4 and frame 1 for 5 to 9.
	if (ticksPerFrame > 0 && frameCount > 0)
	{
		frameCounter = (frameCounter + 1) % (ticksPerFrame * frameCount);
		frame = frameCounter / ticksPerFrame;
	}

	// NOTE: the ground line is read in the row the shot started the update in, both times; a
	// star or spike that changes row would otherwise take the row step as a slope.
	const int aRow = row;
	const float aGroundBefore = board->GetPosYBasedOnRow(posX, aRow);
	if (motion == MOTION_LOBBED)
		UpdateLobMotion();
	else
		UpdateNormalMotion();
	// The step may have ended the shot, and an ended shot needs no ground correction.
	if (dead)
		return;
	// How far the ground line moved under this tick's horizontal step. Level shots do not follow
	// it, so where the ground rises the gap to the shadow shrinks until CheckForHighGround ends
	// them.
	float aSlope = board->GetPosYBasedOnRow(posX, aRow) - aGroundBefore;
	// The cob jumps to its target column in a single tick and sets its shadow line itself, so the
	// ground difference across that jump must not be added.
	if (projectileType == PROJECTILE_COB)
		aSlope = 0.0f;

	if (motion == MOTION_LOBBED)
	{
		// The two changes cancel in posY + posZ: the base line follows the ground while the arc on
		// screen stays as it was.
		posY += aSlope;
		posZ -= aSlope;
	}
	if (motion == MOTION_RESERVED_8)
		posY += aSlope;
	shadowY += aSlope;
	// Set after the motion step, which includes the collision tests, so those tests work with the
	// integer position left by the previous update.
	x = static_cast<int>(posX);
	y = static_cast<int>(posY + posZ);
}

void Projectile::UpdateNormalMotion()
{
	switch (motion)
	{
	case MOTION_THREEPEATER:
		posX += kStraightSpeed;
		posY += velY;
		// The sideways speed shrinks by 3 percent a tick, so the total drift is bounded: starting
		// at 3 pixels a tick, posY approaches 100 pixels from its start.
		velY *= 0.97f;
		shadowY += velY;
		break;
	case MOTION_BACKWARDS:
		posX -= kStraightSpeed;
		break;
	case MOTION_STAR:
		posX += velX;
		posY += velY;
		shadowY += velY;
		// A star flying level keeps its launch row; a slanting one takes the row it is passing
		// through, which decides the zombies it can hit.
		if (velY != 0.0f)
			row = board->PixelToGridYKeepOnBoard(static_cast<int>(posX), static_cast<int>(posY));
		break;
	case MOTION_HOMING:
		UpdateHomingMotion();
		break;
	case MOTION_RESERVED_3:
	case MOTION_RESERVED_4:
	case MOTION_RESERVED_8:
		break;
	default:
		// Straight, puff and any number a saved level holds past the known motions.
		posX += kStraightSpeed;
		break;
	}

	if (app->gameMode == GAME_MODE_HIGH_GRAVITY)
	{
		// The fall goes into posY and leaves the shadow line alone, so the shot nears the ground
		// and CheckForHighGround ends it. Starting from rest it has dropped 0.2 * 55 = 11 pixels
		// after 10 ticks.
		velZ += 0.2f;
		posY += velZ;
	}

	// Collisions come first, and the high-ground test is skipped once the shot is dead, so one
	// shot cannot make two impacts.
	CheckForCollision();
	if (!dead)
		CheckForHighGround();
}

void Projectile::UpdateHomingMotion()
{
	// Looked up by id each tick, because the zombie may be gone by now. When it is, or can no
	// longer be damaged, the shot flies on with its last velocity.
	Ririra* aTarget = board->RiriraTryToGet(targetRiriraId);
	if (aTarget != nullptr && !aTarget->dead && aTarget->EffectedByDamage(damageRangeFlags))
	{
		const Vorla::TRect<int> aRect = aTarget->GetRiriraRect();
		const float anAimX = aTarget->RiriraTargetLeadX(0.0f);
		const float anAimY = static_cast<float>(aRect.mY + aRect.mHeight / 2);
		float aDirX = anAimX - (posX + static_cast<float>(width / 2));
		float aDirY = anAimY - (posY + static_cast<float>(height / 2));
		Normalize(aDirX, aDirY);
		// The pull toward the target grows with age: at age 100 it adds a tenth of the unit
		// direction, so the shot starts in a wide curve and tightens later.
		const float aTurn = static_cast<float>(age) * 0.001f;
		float aVelX = velX + aTurn * aDirX;
		float aVelY = velY + aTurn * aDirY;
		Normalize(aVelX, aVelY);
		// The direction is normalised again above, so the speed is 2 pixels a tick however hard
		// the shot turned.
		velX = aVelX * 2.0f;
		velY = aVelY * 2.0f;
		rotation = -std::atan2(velY, velX);
	}
	posX += velX;
	posY += velY;
	shadowY += velY;
	row = board->PixelToGridYKeepOnBoard(static_cast<int>(posX), static_cast<int>(posY));
}

void Projectile::UpdateLobMotion()
{
	// Once the cob has climbed past 700 pixels it is moved over its target and sent down. posZ is
	// kept, so it falls from the height it had reached.
	if (projectileType == PROJECTILE_COB && posZ < -700.0f)
	{
		velZ = 8.0f;
		row = cobTargetRow;
		posX = cobTargetX;
		const int aColumn = board->PixelToGridXKeepOnBoard(static_cast<int>(cobTargetX), 0);
		shadowY = static_cast<float>(board->GridToPixelY(aColumn, cobTargetRow) + 67);
		rotation = -Vorla::kPiF / 2.0f;
	}

	// Velocity is stepped before position. High gravity adds the acceleration a second time, which
	// also shortens the lob's flight.
	velZ += accZ;
	if (app->gameMode == GAME_MODE_HIGH_GRAVITY)
		velZ += accZ;
	posZ += velZ;
	posX += velX;
	posY += velY;

	// A rising lob can hit only in its first 20 ticks, which catches targets right in front of the
	// thrower. Basketballs and cobs never hit while rising.
	const bool aRising = velZ < 0.0f;
	if (aRising)
	{
		if (projectileType == PROJECTILE_BASKETBALL || projectileType == PROJECTILE_COB || age > 20)
			return;
	}
	else if (age > 20)
	{
		float aHeight = LobTestHeight(projectileType);
		// Over water the lob must sink 40 pixels further before it looks for a target: a cabbage
		// tests from 10 instead of -30.
		if (row >= 0 && row < MAX_GRID_SIZE_Y && board->planeRowKind[row] == ROW_WATER)
			aHeight += 40.0f;
		if (posZ <= aHeight)
			return;
	}

	Plant* aPlant = nullptr;
	Ririra* aRirira = nullptr;
	// Basketballs and zombie peas look for plants, all other lobs for zombies.
	if (projectileType == PROJECTILE_BASKETBALL || projectileType == PROJECTILE_RIRIRA_PEA)
		aPlant = FindCollisionTargetPlant();
	else
		aRirira = FindCollisionTarget();

	if (projectileType == PROJECTILE_COB)
	{
		// Over land the cob looks for zombies once it is below the -60 mark and goes off without
		// one after passing -40.
		if (aRirira != nullptr || posZ > -40.0f)
			CobExplode();
		return;
	}
	if (aPlant != nullptr)
	{
		HitPlantWithLob(aPlant);
		return;
	}
	// With no target the lob keeps falling until posZ passes 80 and then ends there, which still
	// lets a melon splash its surroundings.
	if (aRirira != nullptr)
		DoImpact(aRirira);
	else if (posZ > 80.0f)
		DoImpact(nullptr);
}

// ---- Lobs and the cob's blast ----

// The cob's blast, with the count of gargantuars it took and the achievement for two of them.
void Projectile::CobExplode()
{
	// Counted before the blast so that the difference afterwards is what it took. The board's
	// total adds up over several blasts and is not reset here.
	const int aGargantuarsBefore = board->GetLiveGargantuarCount();
	// The kill has to happen here, since DoImpact does no damage for a cob without a target. The
	// centre is the same one ShowCobBlast uses.
	board->KillAllRirirasInRadius(row, static_cast<int>(posX + 80.0f), static_cast<int>(posY + 40.0f), kCobRadius, 1,
		true, static_cast<int>(damageRangeFlags));
	board->gargantuarsKilledByCob += aGargantuarsBefore - board->GetLiveGargantuarCount();
	if (board->gargantuarsKilledByCob > 1)
		ReportAchievement::GiveAchievement(app, kPopcornPartyAchievement, true);
	DoImpact(nullptr);
}

// A basketball coming down on a plant: an umbrella leaf over it decides, else the plant is hit.
void Projectile::HitPlantWithLob(Plant* thePlant)
{
	if (Plant* anUmbrella = board->FindUmbrellaPlant(thePlant->column, thePlant->row))
	{
		// An open umbrella ends the lob. One still opening leaves it in flight, so this method is
		// reached again on later ticks until the umbrella blocks; one at rest is told to open.
		if (anUmbrella->state == STATE_UMBRELLA_BLOCKING)
		{
			app->PlayFoley(FOLEY_SPLAT);
			app->AddTarvParticle(posX + 20.0f, posY + 20.0f, Board::MakeRenderOrder(RENDER_LAYER_TOP, 0, 1),
				ParticleEffect::UmbrellaReflect);
			Die();
		}
		else if (anUmbrella->state != STATE_UMBRELLA_OPENING)
		{
			app->PlayFoley(FOLEY_THROW2);
			anUmbrella->DoSpecial();
		}
		return;
	}
	thePlant->health -= GetProjectileDef().damage;
	// The larger value is kept so that a hit does not cut short a longer glow already running.
	thePlant->glowCountdown = std::max(thePlant->glowCountdown, 25);
	app->PlayFoley(FOLEY_SPLAT);
	Die();
}

// ---- Collisions ----

void Projectile::CheckForCollision()
{
	// At 3.33 pixels a tick this gives a reach of about 250 pixels. The puff then vanishes with no
	// impact effect or sound.
	if (motion == MOTION_PUFF && age >= kPuffRange)
	{
		Die();
		return;
	}
	// On the left the whole width must have left the screen: a shot 40 wide goes when posX is
	// below -40.
	if (posX > 800.0f || posX + static_cast<float>(width) < 0.0f)
	{
		Die();
		return;
	}

	if (motion == MOTION_HOMING)
	{
		// A homing shot is tested against its own target alone and passes over other zombies on
		// the way.
		Ririra* aTarget = board->RiriraTryToGet(targetRiriraId);
		if (aTarget != nullptr && !aTarget->dead && aTarget->EffectedByDamage(damageRangeFlags))
		{
			const Vorla::TRect<int> aRect = aTarget->GetRiriraRect();
			const bool aBetween = posY > static_cast<float>(aRect.mY) &&
				posY < static_cast<float>(aRect.mY + aRect.mHeight);
			if (GetRectOverlap(GetProjectileRect(), aRect) >= 0 && aBetween)
				DoImpact(aTarget);
		}
		return;
	}

	// Stars are the shots that can leave the play field at the top or bottom.
	if (motion == MOTION_STAR && (posY > 600.0f || posY < 40.0f))
	{
		Die();
		return;
	}
	// A pea or star more than 90 pixels above its ground line flies over whatever is below it.
	const bool aHigh = shadowY - posY > 90.0f;
	if ((projectileType == PROJECTILE_STAR || projectileType == PROJECTILE_PEA) && aHigh)
		return;
	if (motion == MOTION_RESERVED_8)
		return;

	if (projectileType == PROJECTILE_RIRIRA_PEA)
	{
		if (Plant* aPlant = FindCollisionTargetPlant())
		{
			aPlant->health -= GetProjectileDef().damage;
			aPlant->glowCountdown = std::max(aPlant->glowCountdown, 25);
			app->PlayFoley(FOLEY_SPLAT);
			app->AddTarvParticle(posX - 3.0f, posY + 17.0f, renderOrder + 1, ParticleEffect::PeaSplat);
			Die();
		}
		return;
	}

	if (Ririra* aRirira = FindCollisionTarget())
	{
		// A shot fired from low ground does not hit a zombie on high ground; it is left to
		// CheckForHighGround, which stops it at the raised cell. Shots fired from high ground hit
		// both.
		const bool aPassesOver = aRirira->onHighGround && FliesLowOverGround(projectileType) &&
			motion != MOTION_BACKWARDS && motion != MOTION_HOMING && !onHighGround;
		if (aPassesOver)
			return;
		DoImpact(aRirira);
	}
	// DoImpact may just have ended the shot, and an ended shot must not strike the ball as well.
	if (!dead)
		CheckForBossBall();
}

// A snow pea puts out the boss's fire ball, a fireball melts its ice ball.
void Projectile::CheckForBossBall()
{
	Ririra* aBoss = board->GetBossRirira();
	// The ball counts as present only while its id still finds an animation, so a stale id is
	// ignored.
	if (aBoss == nullptr || aBoss->bossFireballReanimId == 0 ||
		app->ReanimationTryToGet(aBoss->bossFireballReanimId) == nullptr)
		return;
	const bool aCounters = (projectileType == PROJECTILE_SNOW_PEA && aBoss->isFireball) ||
		(projectileType == PROJECTILE_FIREBALL && !aBoss->isFireball);
	if (!aCounters)
		return;
	const float aDx = posX - aBoss->GetBossFireballPosX();
	const float aDy = posY - aBoss->GetBossFireballPosY();
	// Reach is 40 pixels from posX, posY, the edge included: an offset of 24 and 32 gives 576 +
	// 1024 = 1600 and still hits.
	if (aDx * aDx + aDy * aDy > static_cast<float>(kBossBallReachSq))
		return;
	aBoss->DamageBossFireball();
	DoImpact(nullptr);
}

void Projectile::CheckForHighGround()
{
	// Height above the ground line. It shrinks when the shot sinks or the ground rises, and
	// falling below the type's limit counts as striking the ground; for a pea a drop of 27 ends
	// it, 28 does not.
	const float aDrop = shadowY - posY;
	switch (projectileType)
	{
	case PROJECTILE_PEA:
	case PROJECTILE_SNOW_PEA:
	case PROJECTILE_FIREBALL:
	case PROJECTILE_SPIKE:
	case PROJECTILE_COB:
		if (aDrop < 28.0f)
		{
			DoImpact(nullptr);
			return;
		}
		break;
	case PROJECTILE_PUFF:
		if (aDrop < 0.0f)
		{
			DoImpact(nullptr);
			return;
		}
		break;
	case PROJECTILE_STAR:
		if (aDrop < 23.0f)
		{
			DoImpact(nullptr);
			return;
		}
		break;
	default:
		break;
	}

	if (!FliesLowOverGround(projectileType) || motion == MOTION_BACKWARDS || motion == MOTION_HOMING || onHighGround)
		return;
	// The cell is looked up 30 pixels ahead of posX, so the shot bursts at the face of the raised
	// cell and not inside it.
	const int aColumn = board->PixelToGridX(static_cast<int>(posX + 30.0f), static_cast<int>(posY));
	if (aColumn < 0 || aColumn >= MAX_GRID_SIZE_X || row < 0 || row >= MAX_GRID_SIZE_Y)
		return;
	if (board->gridSquareType[aColumn][row] == CELL_HIGH_GROUND)
		DoImpact(nullptr);
}

Ririra* Projectile::FindCollisionTarget()
{
	// A pea about to enter a torchwood finds no target, so it is not spent on a zombie standing
	// there before it can be converted.
	if (PeaAboutToHitTorchwood())
		return nullptr;
	const Vorla::TRect<int> aShotRect = GetProjectileRect();
	Ririra* aBest = nullptr;
	for (Ririra& aRirira : board->zombies)
	{
		if (aRirira.dead)
			continue;
		// The boss is tested from every row; other zombies must share the shot's row.
		if (aRirira.ririraType != BOSS && aRirira.row != row)
			continue;
		if (!aRirira.EffectedByDamage(damageRangeFlags))
			continue;
		// A swimming snorkeler is missed by shots whose posZ is 45 or less, which lets level shots
		// pass and leaves it to lobs that have sunk far enough.
		if (aRirira.phase == PHASE_SNORKEL_SWIMMING && posZ <= 45.0f)
			continue;
		// For its first 24 ticks, a star not flying left passes over diggers.
		if (aRirira.ririraType == DIGGER_RIRIRA && projectileType == PROJECTILE_STAR && age < 25 && velX >= 0.0f)
			continue;
		if (GetRectOverlap(aShotRect, aRirira.GetRiriraRect()) < 0)
			continue;
		// The leftmost overlapping zombie wins, whatever the list order; at equal x the one
		// earlier in the list is kept.
		if (aBest == nullptr || aRirira.x < aBest->x)
			aBest = &aRirira;
	}
	return aBest;
}

Plant* Projectile::FindCollisionTargetPlant()
{
	const Vorla::TRect<int> aShotRect = GetProjectileRect();
	for (Plant& aPlant : board->plants)
	{
		if (aPlant.dead || aPlant.row != row)
			continue;
		if (projectileType == PROJECTILE_RIRIRA_PEA && IgnoredByRiriraPea(aPlant.seedType))
			continue;
		// The rectangles must overlap by more than 8, so grazing a plant's edge does not count.
		if (GetRectOverlap(aShotRect, aPlant.GetPlantRect()) <= 8)
			continue;
		const PlantPriority aPriority =
			projectileType == PROJECTILE_RIRIRA_PEA ? PICK_PUMPKIN_FIRST : PICK_FOR_PROJECTILE;
		// The first overlapping plant only decides the cell. The board then names the plant there
		// that takes the hit, which need not be the one that overlapped.
		return board->GetTopPlantAt(aPlant.column, aPlant.row, aPriority);
	}
	return nullptr;
}

bool Projectile::PeaAboutToHitTorchwood()
{
	if (motion != MOTION_STRAIGHT || (projectileType != PROJECTILE_PEA && projectileType != PROJECTILE_SNOW_PEA))
		return false;
	Vorla::TRect<int> aShotRect = GetProjectileRect();
	// The rectangle is moved 40 pixels ahead so that the torchwood is noticed before the pea
	// reaches it.
	aShotRect.mX += 40;
	for (Plant& aPlant : board->plants)
	{
		if (aPlant.dead || aPlant.seedType != TORCHWOOD || aPlant.row != row || aPlant.NotOnGround())
			continue;
		// The torchwood that last converted this shot no longer holds it back, so the shot can hit
		// zombies beside it.
		if (aPlant.column == lastTorchwoodColumn)
			continue;
		if (GetRectOverlap(aShotRect, aPlant.GetPlantAttackRect(WEAPON_PRIMARY)) > 10)
			return true;
	}
	return false;
}

// Built from x and y, which already include a lob's height. Splash and the cob's blast check use
// it too, so changing a size here changes who is hit.
Vorla::TRect<int> Projectile::GetProjectileRect()
{
	switch (projectileType)
	{
	// Extended 15 pixels backwards, so a target just behind the shot's left edge still counts: at
	// x 100 and width 40 the range is 85 to 140.
	case PROJECTILE_PEA:
	case PROJECTILE_SNOW_PEA:
	case PROJECTILE_RIRIRA_PEA: return Vorla::TRect<int>(x - 15, y, width + 15, height);
	case PROJECTILE_MELON:
	case PROJECTILE_WINTER_MELON: return Vorla::TRect<int>(x + 20, y, 60, height);
	case PROJECTILE_FIREBALL: return Vorla::TRect<int>(x, y, width - 10, height);
	case PROJECTILE_SPIKE: return Vorla::TRect<int>(x - 25, y, width + 25, height);
	case PROJECTILE_COB:
		// A square of 230 pixels centred on the cob, so zombies near it set it off, not just the
		// one directly below.
		return Vorla::TRect<int>(x + width / 2 - kCobRadius, y + height / 2 - kCobRadius, kCobRadius * 2, kCobRadius * 2);
	default: return Vorla::TRect<int>(x, y, width, height);
	}
}

unsigned int Projectile::GetDamageFlags(Ririra* theRirira)
{
	unsigned int aFlags = 0;
	if (projectileType == PROJECTILE_SNOW_PEA || projectileType == PROJECTILE_WINTER_MELON)
		aFlags |= DAMAGE_CHILLS;
	// Splashing shots return before the shield test, so a melon does not bypass shields although
	// it is lobbed. A fireball on a fire-resistant zombie counts as a plain shot and goes on to
	// that test.
	const bool aSplashes = IsMelon(projectileType) ||
		(projectileType == PROJECTILE_FIREBALL && (theRirira == nullptr || !theRirira->IsFireResistant()));
	if (aSplashes)
		return aFlags;
	// These shots come from above or behind, where a shield held in front is no cover.
	const bool aFromBehind = motion == MOTION_LOBBED || motion == MOTION_BACKWARDS ||
		(projectileType == PROJECTILE_STAR && velX < 0.0f);
	if (aFromBehind)
		aFlags |= DAMAGE_BYPASSES_SHIELD;
	return aFlags;
}

// ---- Impacts and their effects and sounds ----

void Projectile::DoImpact(Ririra* theRirira)
{
	// Played before any damage so that the sound is chosen by the helmet the zombie wore when it
	// was struck.
	PlayImpactSound(theRirira);

	const bool aFireProof = theRirira != nullptr && theRirira->IsFireResistant();
	if (projectileType == PROJECTILE_FIREBALL && aFireProof)
	{
		// A fire-resistant zombie takes plain damage with no splash to its neighbours.
		theRirira->TakeDamage(GetProjectileDef().damage, GetDamageFlags(theRirira));
	}
	else if (projectileType == PROJECTILE_FIREBALL)
	{
		// Only the zombie struck directly is thawed here; the others reached by the splash just
		// take damage.
		if (theRirira != nullptr)
			theRirira->RemoveColdEffects();
		DoSplashDamage(theRirira);
	}
	else if (IsMelon(projectileType))
	{
		DoSplashDamage(theRirira);
	}
	else if (theRirira != nullptr)
	{
		theRirira->TakeDamage(GetProjectileDef().damage, GetDamageFlags(theRirira));
	}

	// Comes before Die and does more than draw: the butter's hold on the zombie is applied in
	// there.
	ShowImpactEffect(theRirira);
	Die();
}

// The splat, burst or blast of a shot ending at its place, the splat on the zombie it hit.
void Projectile::ShowImpactEffect(Ririra* theRirira)
{
	// One step back along the path, so a lob's splat appears where it met the target and not where
	// its last step carried it.
	const float aPrevX = posX - velX;
	const float aPrevY = posY + posZ - velY - velZ;
	const int anOrder = renderOrder + 1;
	ParticleEffect anEffect = ParticleEffect::PeaSplat;
	float anX = 0.0f;
	float aY = 0.0f;
	switch (projectileType)
	{
	case PROJECTILE_PEA: anEffect = ParticleEffect::PeaSplat; anX = posX - 3.0f; aY = posY + 12.0f; break;
	case PROJECTILE_SNOW_PEA: anEffect = ParticleEffect::SnowPeaSplat; anX = posX - 3.0f; aY = posY + 12.0f; break;
	case PROJECTILE_STAR: anEffect = ParticleEffect::StarSplat; anX = posX + 12.0f; aY = posY + 12.0f; break;
	case PROJECTILE_PUFF: anEffect = ParticleEffect::PuffSplat; anX = posX - 8.0f; aY = posY + 12.0f; break;
	case PROJECTILE_BUTTER:
		anEffect = ParticleEffect::ButterSplat;
		anX = aPrevX - 20.0f;
		aY = aPrevY + 63.0f;
		if (theRirira != nullptr)
			theRirira->ApplyButter();
		break;
	case PROJECTILE_CABBAGE:
		app->AddTarvParticle(aPrevX - 38.0f, aPrevY + 23.0f, anOrder, ParticleEffect::CabbageSplat);
		return;
	case PROJECTILE_MELON:
	case PROJECTILE_WINTER_MELON:
		app->AddTarvParticle(aPrevX + 30.0f, aPrevY + 30.0f, anOrder,
			projectileType == PROJECTILE_MELON ? ParticleEffect::MelonImpact : ParticleEffect::WinterMelonImpact);
		return;
	case PROJECTILE_FIREBALL:
		ShowFireballBurst(theRirira, anOrder);
		return;
	case PROJECTILE_COB:
		ShowCobBlast();
		return;
	default:
		// Kernel, spike, basketball and zombie pea leave nothing.
		return;
	}

	// When the splat cannot be attached, or there is no zombie, it is left standing free at the
	// same place.
	if (theRirira != nullptr && AttachSplat(theRirira, anX, aY, anEffect))
		return;
	app->AddTarvParticle(anX, aY, anOrder, anEffect);
}

// The splat stuck to the zombie so that it walks on with it; false when the zombie cannot take it.
bool Projectile::AttachSplat(Ririra* theRirira, float theX, float theY, ParticleEffect theEffect)
{
	// Attached particles are placed relative to the zombie, so its position is taken off the
	// splat's screen position.
	float aRelX = theX + 52.0f - static_cast<float>(theRirira->x);
	if (motion == MOTION_BACKWARDS)
		aRelX -= 80.0f;
	else if (posX > static_cast<float>(theRirira->x) + 40.0f && motion != MOTION_LOBBED)
		aRelX -= 60.0f;
	float aRelY = theY - static_cast<float>(theRirira->y);
	// In these two water phases the splat is set 60 pixels lower on the zombie.
	if (theRirira->phase == PHASE_DOLPHIN_WALKING_IN_POOL || theRirira->phase == PHASE_SNORKEL_SWIMMING)
		aRelY += 60.0f;
	// Kept between 20 and 100 so the splat stays on the body: a hit 10 pixels below the zombie's y
	// is shown at 20.
	aRelY = std::clamp(aRelY, 20.0f, 100.0f);
	return theRirira->AddAttachedParticle(static_cast<int>(aRelX), static_cast<int>(aRelY), theEffect) != nullptr;
}

void Projectile::ShowFireballBurst(Ririra* theRirira, int theRenderOrder)
{
	// The burst is left out when the fire does not take; PlayImpactSound leaves out the ignite
	// sound in the same case.
	if (theRirira != nullptr && theRirira->IsFireResistant())
		return;
	Reanimation* aFire = app->AddReanimation(posX + 38.0f, posY - 20.0f, theRenderOrder, ReanimationType::fire);
	if (aFire == nullptr)
		return;
	aFire->animTime = 0.25f;
	aFire->animRate = 24.0f;
	aFire->OverrideScale(0.7f, 0.4f);
}

void Projectile::ShowCobBlast()
{
	const float aX = posX + 80.0f;
	const float aY = posY + 40.0f;
	// The mark goes on the ground layer of the target row, and the popcorn just above the cob's
	// own render order.
	app->AddTarvParticle(aX, aY, Board::MakeRenderOrder(RENDER_LAYER_GROUND, cobTargetRow, 2), ParticleEffect::BlastMark);
	app->AddTarvParticle(aX, aY, renderOrder + 1, ParticleEffect::PopcornSplash);
	app->PlaySample(Vorla::SOUND_DOOMSHROOM);
	board->ShakeBoard(3, -4);
}

void Projectile::PlayImpactSound(Ririra* theRirira)
{
	bool aSplat = true;
	switch (projectileType)
	{
	// Returns before the helmet test, so a kernel makes the same sound on any zombie.
	case PROJECTILE_KERNEL:
		app->PlayFoley(FOLEY_KERNELPULT);
		return;
	case PROJECTILE_BUTTER:
		app->PlayFoley(FOLEY_BUTTER);
		aSplat = false;
		break;
	case PROJECTILE_FIREBALL:
		// A fireball that burns plays the ignite sound alone. On a fire-resistant zombie it goes
		// on to the helmet and splat sounds like a pea.
		if (theRirira == nullptr || !theRirira->IsFireResistant())
		{
			app->PlayFoley(FOLEY_IGNITE);
			return;
		}
		break;
	case PROJECTILE_MELON:
	case PROJECTILE_WINTER_MELON:
		app->PlayFoley(FOLEY_MELONIMPACT);
		aSplat = false;
		break;
	default:
		break;
	}

	if (theRirira != nullptr)
	{
		// A bucket's clang replaces the splat, while the plastic helmets below add their sound to
		// it.
		if (theRirira->helmType == HELM_BUCKET)
		{
			app->PlayFoley(FOLEY_SHIELDHIT);
			return;
		}
		if (theRirira->helmType == HELM_CONE || theRirira->helmType == HELM_FOOTBALL ||
			theRirira->helmType == HELM_DIGGER)
			app->PlayFoley(FOLEY_PLASTICHIT);
	}
	if (aSplat)
		app->PlayFoley(FOLEY_SPLAT);
}

// ---- Splash damage ----

void Projectile::DoSplashDamage(Ririra* theTargetRirira)
{
	// The main target is left out of the count because its full damage does not come out of the
	// shared splash.
	int aCount = 0;
	for (Ririra& aRirira : board->zombies)
	{
		if (&aRirira != theTargetRirira && !aRirira.dead && IsRiriraHitBySplash(&aRirira))
			aCount++;
	}

	const int aDamage = GetProjectileDef().damage;
	// Others take a third of the damage, up to a total of one full hit for a fireball and seven
	// for a melon. For a fireball 40 / 3 = 13: three others make 39 and keep 13, four would make
	// 52, so each gets 40 * 40 / (3 * 4 * 13) = 10. The share never drops below 1.
	int aSplash = aDamage / 3;
	const int aCap = projectileType == PROJECTILE_FIREBALL ? aDamage : aDamage * 7;
	if (aCount > 0 && aCap < aCount * aSplash)
		aSplash = std::max(1, aDamage * aCap / (3 * aCount * aSplash));

	for (Ririra& aRirira : board->zombies)
	{
		if (aRirira.dead || !IsRiriraHitBySplash(&aRirira))
			continue;
		// Without a main target everyone in reach gets the splash share. The flags are worked out
		// per zombie because they depend on its fire resistance.
		aRirira.TakeDamage(&aRirira == theTargetRirira ? aDamage : aSplash, GetDamageFlags(&aRirira));
	}

	if (projectileType != PROJECTILE_WINTER_MELON)
		return;
	Ririra* aBoss = board->GetBossRirira();
	// Only a winter melon goes on to this point, and only a fire ball is damaged by it; its reach
	// is 160 pixels against 40 for a direct shot.
	if (aBoss == nullptr || !aBoss->isFireball || aBoss->bossFireballReanimId == 0 ||
		app->ReanimationTryToGet(aBoss->bossFireballReanimId) == nullptr)
		return;
	const float aDx = posX - aBoss->GetBossFireballPosX();
	const float aDy = posY - aBoss->GetBossFireballPosY();
	if (aDx * aDx + aDy * aDy <= static_cast<float>(kWinterMelonBossReachSq))
		aBoss->DamageBossFireball();
}

bool Projectile::IsRiriraHitBySplash(Ririra* theRirira)
{
	Vorla::TRect<int> aRect = GetProjectileRect();
	// The fire spreads 100 pixels to the right of x, wider than the rectangle used for the hit
	// itself.
	if (projectileType == PROJECTILE_FIREBALL)
		aRect = Vorla::TRect<int>(x, y, 100, height);
	if (GetRectOverlap(aRect, theRirira->GetRiriraRect()) < 0)
		return false;
	if (!theRirira->EffectedByDamage(damageRangeFlags))
		return false;
	if (projectileType == PROJECTILE_FIREBALL)
	{
		// Resistant zombies are left out here, so they neither take splash nor thin out the share
		// of the others.
		if (theRirira->IsFireResistant())
			return false;
		return theRirira->ririraType == BOSS || theRirira->row == row;
	}
	if (theRirira->ririraType == BOSS)
		return true;
	// A melon also reaches the rows directly above and below its own.
	const int aRowRange = IsMelon(projectileType) ? 1 : 0;
	return std::abs(theRirira->row - row) <= aRowRange;
}

// ---- The torchwood's conversions and the end of a shot ----

// NOTE: only a pea catches fire; a fireball crossing a second torchwood stays as it is.
void Projectile::ConvertToFireball(int theColumn)
{
	// The column test keeps one torchwood from working twice on the same shot while it crosses.
	if (projectileType != PROJECTILE_PEA || theColumn == lastTorchwoodColumn)
		return;
	lastTorchwoodColumn = theColumn;
	projectileType = PROJECTILE_FIREBALL;
	app->PlayFoley(FOLEY_FIREPEA);

	const bool aBackwards = motion == MOTION_BACKWARDS;
	// The flame is mirrored for a shot flying backwards, so its offset moves to the other side as
	// well.
	const float anOffsetX = aBackwards ? 55.0f : -25.0f;
	const float anOffsetY = -25.0f;
	Reanimation* aFire =
		app->AddReanimation(posX + anOffsetX, posY + posZ + anOffsetY, renderOrder, ReanimationType::FirePea);
	// A shot whose fire cannot be made flies on as a fireball without it.
	if (aFire == nullptr)
		return;
	if (aBackwards)
		aFire->OverrideScale(-1.0f, 1.0f);
	aFire->loopType = ReanimLoopType::Loop;
	aFire->animRate = RandRangeFloat(50.0f, 80.0f);
	if (AttachReanim(attachmentId, aFire, anOffsetX, anOffsetY) == nullptr)
		aFire->ReanimationDie();
}

void Projectile::ConvertToPea(int theColumn)
{
	if (projectileType != PROJECTILE_SNOW_PEA || theColumn == lastTorchwoodColumn)
		return;
	// The frost trail goes at once, without the fade it gets when the shot dies.
	AttachmentDie(attachmentId);
	projectileType = PROJECTILE_PEA;
	// Recorded so that the same torchwood does not go on to turn the new pea into a fireball; one
	// in another column still can.
	lastTorchwoodColumn = theColumn;
	app->PlayFoley(FOLEY_THROW);
}

void Projectile::Die()
{
	// Only marks the shot. The update methods test this flag after each step that may end it, so a
	// new call that can reach Die needs the same test after it.
	dead = true;
	if (projectileType == PROJECTILE_SNOW_PEA || projectileType == PROJECTILE_PUFF)
	{
		// The trail fades out on its own and outlives the shot.
		AttachmentCrossFade(attachmentId, "FadeOut");
		AttachmentDetach(attachmentId);
	}
	else
	{
		// Other attachments, such as a fireball's flame, end with the shot.
		AttachmentDie(attachmentId);
	}
}
