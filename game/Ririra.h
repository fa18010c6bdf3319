// Ririras: the zombie kinds, their constant definition table and the zombie record of the
// board's pool with every operation of its life: set-up, animation, drawing, the update loop and
// walking (Ririra.cpp, RiriraDraw.cpp, RiriraUpdate.cpp), damage (RiriraDamage.cpp), death
// (RiriraDeath.cpp), status effects (RiriraStatus.cpp), eating (RiriraEating.cpp), the kinds' own
// behaviour (RiriraVaulters.cpp, RiriraWalkers.cpp, RiriraVehicles.cpp, RiriraBungee.cpp,
// RiriraSwimmers.cpp), the boss (RiriraBoss.cpp) and the hidden looks (RiriraLooks.cpp).
#pragma once
#include "framework/TRect.h"
#include "game/GameObject.h"

#include <cstdint>

namespace Vorla
{
class Image;
} // namespace Vorla

class Board;
class Plant;
class Projectile;
class Reanimation;
class TarvParticleSystem;
enum class ReanimationType : int32_t;
enum class ReanimLoopType : int32_t;
enum class ParticleEffect : int32_t;
using AttachmentID = uint32_t;

// A zombie kind, rows 0 to 32 of gRiriraDefs; -1 none.
enum RiriraType : int32_t
{
	RIRIRA_NONE = -1,
	RIRIRA = 0,
	FLAG_RIRIRA = 1,
	CONEHEAD_RIRIRA = 2,
	POLE_VAULTING_RIRIRA = 3,
	BUCKETHEAD_RIRIRA = 4,
	NEWSPAPER_RIRIRA = 5,
	SCREEN_DOOR_RIRIRA = 6,
	FOOTBALL_RIRIRA = 7,
	DANCING_RIRIRA = 8,
	BACKUP_DANCER = 9,
	DUCKY_TUBE_RIRIRA = 10,
	SNORKEL_RIRIRA = 11,
	ZOMBONI = 12,
	RIRIRA_BOBSLED_TEAM = 13,
	DOLPHIN_RIDER_RIRIRA = 14,
	JACK_IN_THE_BOX_RIRIRA = 15,
	BALLOON_RIRIRA = 16,
	DIGGER_RIRIRA = 17,
	POGO_RIRIRA = 18,
	RIRIRA_YETI = 19,
	BUNGEE_RIRIRA = 20,
	LADDER_RIRIRA = 21,
	CATAPULT_RIRIRA = 22,
	GARGANTUAR = 23,
	IMP = 24,
	BOSS = 25,
	PEASHOOTER_HEAD_RIRIRA = 26,
	WALL_NUT_HEAD_RIRIRA = 27,
	JALAPENO_HEAD_RIRIRA = 28,
	GATLING_PEA_HEAD_RIRIRA = 29,
	SQUASH_HEAD_RIRIRA = 30,
	TALL_NUT_HEAD_RIRIRA = 31,
	REDEYED_GARGANTUAR = 32,
	NUM_RIRIRA_TYPES = 33,
};

// The two gargantuar kinds, the plain and the red-eyed.
inline bool IsGargantuar(RiriraType theType)
{
	return theType == GARGANTUAR || theType == REDEYED_GARGANTUAR;
}

// One row of gRiriraDefs.
struct RiriraDefinition
{
	RiriraType ririraType;
	ReanimationType reanimationType;
	// Worth as loot and cost in wave points.
	int32_t ririraValue;
	// First adventure level on which the kind is met; 99 never in adventure.
	int32_t startingLevel;
	int32_t firstAllowedWave;
	// Relative weight in the wave builder's pick; 0 never picked directly.
	int32_t pickWeight;
	const char* ririraName;
};

extern const RiriraDefinition gRiriraDefs[NUM_RIRIRA_TYPES];

// The kinds the boss drops, in its order.
constexpr int NUM_BOSS_RIRIRAS = 12;
extern const RiriraType gBossRiriraList[NUM_BOSS_RIRIRAS];

// The row of theType; a kind outside the table (wave tables and saved levels come from files)
// gives a neutral row: no reanimation, value 0, starting level 99, weight 0, empty name.
const RiriraDefinition& GetRiriraDefinition(RiriraType theType);

// Head armour. 5 and 6 are not used.
enum HelmType : int32_t
{
	HELM_NONE = 0,
	HELM_CONE = 1,
	HELM_BUCKET = 2,
	HELM_FOOTBALL = 3,
	HELM_DIGGER = 4,
	HELM_BOBSLED = 7,
	HELM_WALL_NUT = 8,
	HELM_TALL_NUT = 9,
};

enum ShieldType : int32_t
{
	SHIELD_NONE = 0,
	SHIELD_DOOR = 1,
	SHIELD_NEWSPAPER = 2,
	SHIELD_LADDER = 3,
};

// Vertical movement state.
enum RiriraHeight : int32_t
{
	HEIGHT_NORMAL = 0,
	HEIGHT_ENTERING_POOL = 1,
	HEIGHT_LEAVING_POOL = 2,
	HEIGHT_PULLED_UNDER = 3,
	HEIGHT_CLIMBING_HIGH_GROUND = 4,
	HEIGHT_DESCENDING_HIGH_GROUND = 5,
	HEIGHT_CLIMBING_LADDER = 6,
	HEIGHT_FALLING = 7,
	HEIGHT_ENTERING_CHIMNEY = 8,
	HEIGHT_CARRIED_BY_BUNGEE = 9,
	HEIGHT_AQUARIUM_SWIMMING = 10,
};

// Behaviour phases; values that no operation enters stay reserved so saved levels keep their
// numbers.
enum RiriraPhase : int32_t
{
	PHASE_RIRIRA_NORMAL = 0,
	PHASE_RIRIRA_DYING = 1,
	PHASE_RIRIRA_BURNED = 2,
	PHASE_RIRIRA_MOWERED = 3,
	PHASE_BUNGEE_DROPPING = 4,
	PHASE_BUNGEE_DROPPING_CLOSE = 5,
	PHASE_BUNGEE_LANDED = 6,
	PHASE_BUNGEE_GRABBING = 7,
	PHASE_BUNGEE_RISING = 8,
	PHASE_BUNGEE_STRUCK = 9,
	PHASE_BUNGEE_PREVIEW = 10,
	PHASE_POLE_VAULTER_RUNNING = 11,
	PHASE_POLE_VAULTER_VAULTING = 12,
	PHASE_POLE_VAULTER_WALKING = 13,
	PHASE_RISING_FROM_GRAVE = 14,
	PHASE_JACK_IN_THE_BOX_RUNNING = 15,
	PHASE_JACK_IN_THE_BOX_POPPING = 16,
	PHASE_BOBSLED_SLIDING = 17,
	PHASE_BOBSLED_JUMPING_OFF = 18,
	PHASE_BOBSLED_CRASHING = 19,
	PHASE_POGO_BOUNCING = 20,
	PHASE_POGO_HIGH_BOUNCE = 21,
	PHASE_POGO_HIGH_BOUNCE_2 = 22,
	PHASE_POGO_HIGH_BOUNCE_3 = 23,
	PHASE_POGO_HIGH_BOUNCE_4 = 24,
	PHASE_POGO_HIGH_BOUNCE_5 = 25,
	PHASE_POGO_HIGH_BOUNCE_6 = 26,
	PHASE_POGO_JUMP_OVER = 27,
	PHASE_POGO_TOP_BOUNCE = 28,
	PHASE_NEWSPAPER_READING = 29,
	PHASE_NEWSPAPER_GASPING = 30,
	PHASE_NEWSPAPER_ANGRY = 31,
	PHASE_DIGGER_TUNNELING = 32,
	PHASE_DIGGER_DRILLING_UP = 33,
	PHASE_DIGGER_STALLED = 34,
	PHASE_DIGGER_LANDING = 35,
	PHASE_DIGGER_DIZZY = 36,
	PHASE_DIGGER_WALKING_RIGHT = 37,
	PHASE_DIGGER_WALKING_LEFT = 38,
	PHASE_DIGGER_PREVIEW = 39,
	PHASE_DANCING_MOONWALK = 40,
	PHASE_DANCING_POINTING_FIRST = 41,
	PHASE_DANCING_POINTING = 42,
	PHASE_DANCING_WAITING = 43,
	PHASE_DANCING_WALKING = 44,
	PHASE_DANCING_ARMRAISE_1 = 45,
	PHASE_DANCING_ARMRAISE_2 = 46,
	PHASE_DANCING_RESERVED_47 = 47,
	PHASE_DANCING_ARMRAISE_3 = 48,
	PHASE_DANCING_RESERVED_49 = 49,
	PHASE_BACKUP_RISING = 50,
	PHASE_DOLPHIN_WALKING = 51,
	PHASE_DOLPHIN_INTO_POOL = 52,
	PHASE_DOLPHIN_RIDING = 53,
	PHASE_DOLPHIN_JUMPING = 54,
	PHASE_DOLPHIN_WALKING_IN_POOL = 55,
	PHASE_DOLPHIN_WALKING_WITHOUT_DOLPHIN = 56,
	PHASE_SNORKEL_WALKING = 57,
	PHASE_SNORKEL_INTO_POOL = 58,
	PHASE_SNORKEL_SWIMMING = 59,
	PHASE_SNORKEL_UP_TO_EAT = 60,
	PHASE_SNORKEL_EATING = 61,
	PHASE_SNORKEL_DOWN_FROM_EAT = 62,
	PHASE_ZOMBIQUARIUM_SWIM = 63,
	PHASE_ZOMBIQUARIUM_DRIFT = 64,
	PHASE_ZOMBIQUARIUM_SWIM_ACROSS = 65,
	PHASE_ZOMBIQUARIUM_BITE = 66,
	PHASE_CATAPULT_SHOOTING = 67,
	PHASE_CATAPULT_RELOADING = 68,
	PHASE_GARGANTUAR_THROWING = 69,
	PHASE_GARGANTUAR_SMASHING = 70,
	PHASE_IMP_FLYING = 71,
	PHASE_IMP_LANDING = 72,
	PHASE_BALLOON_FLYING = 73,
	PHASE_BALLOON_POPPING = 74,
	PHASE_BALLOON_WALKING = 75,
	PHASE_LADDER_CARRYING = 76,
	PHASE_LADDER_PLACING = 77,
	PHASE_BOSS_ENTER = 78,
	PHASE_BOSS_IDLE = 79,
	PHASE_BOSS_SPAWNING = 80,
	PHASE_BOSS_STOMPING = 81,
	PHASE_BOSS_BUNGEES_ENTER = 82,
	PHASE_BOSS_BUNGEES_DROP = 83,
	PHASE_BOSS_BUNGEES_LEAVE = 84,
	PHASE_BOSS_DROP_RV = 85,
	PHASE_BOSS_HEAD_ENTER = 86,
	PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT = 87,
	PHASE_BOSS_HEAD_IDLE_AFTER_SPIT = 88,
	PHASE_BOSS_HEAD_SPIT = 89,
	PHASE_BOSS_HEAD_LEAVE = 90,
	PHASE_YETI_RUNNING = 91,
	PHASE_SQUASH_HEAD_WALKING = 92,
	PHASE_SQUASH_HEAD_RISING = 93,
	PHASE_SQUASH_HEAD_FALLING = 94,
	PHASE_SQUASH_HEAD_LANDED = 95,
	NUM_RIRIRA_PHASES = 96,
};

// How a hit lands (bit set passed with every hit).
enum DamageFlags : uint32_t
{
	DAMAGE_BYPASSES_SHIELD = 0x1,
	DAMAGE_HITS_SHIELD_AND_BODY = 0x2,
	DAMAGE_CHILLS = 0x4,
	DAMAGE_NO_FLASH = 0x8,
	DAMAGE_NO_FLY_OFF = 0x10,
	DAMAGE_WRECKS_VEHICLE = 0x20,
};

// What an attack can reach (bit set).
enum DamageRangeFlags : uint32_t
{
	REACH_GROUND = 0x1,
	REACH_BALLOON = 0x2,
	REACH_SUBMERGED = 0x4,
	REACH_IN_TRANSIT = 0x10,
	REACH_DYING = 0x20,
	REACH_TUNNELING = 0x40,
	REACH_HYPNOTISED = 0x80,
};

enum RiriraAttackType : int32_t
{
	ATTACK_CHEW = 0,
	ATTACK_DRIVE_OVER = 1,
	ATTACK_VAULT = 2,
	ATTACK_LADDER = 3,
};

// The draw offsets of one zombie, filled by GetDrawPos whenever they are needed.
struct RiriraDrawPosition
{
	int32_t headX = 0;
	int32_t headY = 0;
	int32_t armY = 0;
	float bodyY = 0.0f;
	float imageOffsetX = 0.0f;
	float imageOffsetY = 0.0f;
	// Height at which the drawing is cut off at the bottom; -200 no cut.
	float clipHeight = 0.0f;
};

// The boss's separately sorted parts in the board's render list.
enum BossPart : int32_t
{
	BOSS_PART_INNER_LEG = 0,
	BOSS_PART_OUTER_LEG = 1,
	BOSS_PART_MAIN = 2,
	BOSS_PART_BACK_ARM = 3,
	BOSS_PART_FIREBALL = 4,
};

// The fromWave of a zombie that came from no wave.
constexpr int32_t FROM_WAVE_NONE = -1;
// A street zombie of the level intro.
constexpr int32_t FROM_WAVE_STREET = -2;
// A preview: the almanac's, the avatar screen's or a cached picture's.
constexpr int32_t FROM_WAVE_PREVIEW = -3;
// The zombie that walked into the house.
constexpr int32_t FROM_WAVE_IN_HOUSE = -4;

// One zombie of the board's pool (also previews, cached pictures and level-intro street zombies,
// marked by fromWave). Held by value in the pool; other objects name it by its RiriraID. Every
// field starts as the zeroed slot; RiriraInitialize sets the real values.
class Ririra : public GameObject
{
public:
	RiriraType ririraType = RIRIRA;
	RiriraPhase phase = PHASE_RIRIRA_NORMAL;
	float posX = 0.0f;
	float posY = 0.0f;
	// Walking speed in pixels per update.
	float speed = 0.0f;
	int32_t animCounter = 0;
	int32_t groanCounter = 0;
	int32_t animTicksPerFrame = 0;
	int32_t animFrames = 0;
	int32_t frame = 0;
	int32_t prevFrame = 0;
	// The variant look: the tongue shows.
	bool variant = false;
	bool isEating = false;
	// 25 when hit, counted down without a floor: above 0 the body flashes; below 0 it counts the
	// updates since the flash ended.
	int32_t hitFlashCounter = 0;
	int32_t shieldHitFlashCounter = 0;
	int32_t shieldRecoilCounter = 0;
	int32_t age = 0;
	RiriraHeight heightState = HEIGHT_NORMAL;
	int32_t phaseCounter = 0;
	// A wave index, or one of the FROM_WAVE_ marks.
	int32_t fromWave = 0;
	// Loot and the level award test are done.
	bool lootDropped = false;
	// -1 no fade; else the updates of a fade-out.
	int32_t fadeCounter = 0;
	bool flatTires = false;
	int32_t ladderCol = 0;
	// Target column of a bungee or the boss, -1 none.
	int32_t targetCol = 0;
	// Height above the ground line in pixels.
	float altitude = 0.0f;
	bool hitUmbrella = false;
	// Hit box and bite box relative to the position.
	Vorla::TRect<int> ririraRect{0, 0, 0, 0};
	Vorla::TRect<int> attackRect{0, 0, 0, 0};
	int32_t chillCounter = 0;
	int32_t butterCounter = 0;
	int32_t iceTrapCounter = 0;
	// Hypnotised: fights for the player.
	bool mindControlled = false;
	bool blowingAway = false;
	bool hasHead = false;
	bool hasArm = false;
	// Still holds its object (flag, pole, pogo stick, pick, balloon, weapon, the yeti's loot).
	bool hasObject = false;
	bool inPool = false;
	bool onHighGround = false;
	bool yuckyFace = false;
	int32_t yuckyFaceCounter = 0;
	HelmType helmType = HELM_NONE;
	int32_t bodyHealth = 0;
	int32_t bodyMaxHealth = 0;
	int32_t helmHealth = 0;
	int32_t helmMaxHealth = 0;
	ShieldType shieldType = SHIELD_NONE;
	int32_t shieldHealth = 0;
	int32_t shieldMaxHealth = 0;
	int32_t flyingHealth = 0;
	int32_t flyingMaxHealth = 0;
	// Removed; the board frees the slot after the update.
	bool dead = false;
	// Leader of a team member or backup dancer; partner of a bungee.
	RiriraID relatedRiriraId = 0;
	// A sled leader's team members, a dancer's backup dancers.
	RiriraID followerRiriraIds[4] = {0, 0, 0, 0};
	// This zombie's looped sound is playing.
	bool playingSong = false;
	// Always 0; kept in the saved level.
	int32_t particleOffsetX = 0;
	int32_t particleOffsetY = 0;
	AttachmentID attachmentId = 0;
	int32_t summonCounter = 0;
	ReanimationID bodyReanimId = 0;
	float scale = 0.0f;
	// Vertical speed; the heading angle of an aquarium zombie.
	float velZ = 0.0f;
	// The rate the current animation asked for, before slowing.
	float baseAnimRate = 0.0f;
	PlantID targetPlantId = 0;
	int32_t bossMode = 0;
	int32_t targetRow = 0;
	int32_t bossBungeeCounter = 0;
	int32_t bossStompCounter = 0;
	int32_t bossHeadCounter = 0;
	ReanimationID bossFireballReanimId = 0;
	// The flag, or the plant head of a plant-headed zombie.
	ReanimationID specialHeadReanimId = 0;
	int32_t fireballRow = 0;
	bool isFireball = false;
	ReanimationID moweredReanimId = 0;
	ReanimationID ghoulmaskHeadReanimId = 0;
	int32_t lastPortalX = 0;
	int32_t fireballHitsLeft = 0;
	int32_t spawnGraceCounter = 0;

	Ririra();
	~Ririra();
	Ririra(const Ririra&) = default;
	Ririra& operator=(const Ririra&) = default;

	// ---- Set-up (Ririra.cpp) ----
	void RiriraInitialize(int theRow, RiriraType theType, bool theVariant, Ririra* theParent, int theFromWave);
	ReanimationID LoadReanim(ReanimationType theReanimationType);
	void LoadPlainRiriraReanim();
	static void SetupReanimLayers(Reanimation* theReanim, RiriraType theRiriraType);
	static void PreloadRiriraResources(RiriraType theRiriraType);
	static bool IsZombotany(RiriraType theRiriraType);
	static bool RiriraTypeCanGoInPool(RiriraType theRiriraType);
	static bool RiriraTypeCanGoOnHighGround(RiriraType theRiriraType);
	void PlayRiriraAppearSound();
	void StartRiriraSound();
	void StopRiriraSound();

	// ---- Animation control and placement (Ririra.cpp) ----
	void PlayRiriraReanim(const char* theTrackName, ReanimLoopType theLoopType, int theBlendTicks, float theAnimRate);
	void SetAnimRate(float theAnimRate);
	void ApplyAnimRate(float theAnimRate);
	void UpdateAnimSpeed();
	void StartWalkAnim(int theBlendTicks);
	void GetDrawPos(RiriraDrawPosition& theDrawPos);
	void UpdateReanim();
	void ReanimShowPrefix(const char* thePrefix, int theRenderGroup);
	void ReanimShowTrack(const char* theTrackName, int theRenderGroup);
	void ReanimIgnoreClipRect(const char* thePrefix, bool theIgnoreClipRect);
	void ReanimReenableClipping();
	void SetupWaterTrack(const char* theTrackName);
	void GetTrackPosition(const char* theTrackName, float& thePosX, float& thePosY);
	TarvParticleSystem* AddAttachedParticle(int thePosX, int thePosY, ParticleEffect theEffect);
	Reanimation* AddAttachedReanim(int thePosX, int thePosY, ReanimationType theReanimType);

	// ---- Drawing (RiriraDraw.cpp) ----
	void Draw(Vorla::Graphics* g);
	void DrawReanim(Vorla::Graphics* g, const RiriraDrawPosition& theDrawPos, int theBaseRenderGroup);
	void DrawShadow(Vorla::Graphics* g);
	bool HasShadow();
	bool SetupDrawRiriraWon(Vorla::Graphics* g);
	void DrawIceTrap(Vorla::Graphics* g, const RiriraDrawPosition& theDrawPos, bool theFront);
	void DrawButter(Vorla::Graphics* g, const RiriraDrawPosition& theDrawPos);
	void DrawBobsledReanim(Vorla::Graphics* g, const RiriraDrawPosition& theDrawPos, bool theBeforeBody);
	void DrawDancerReanim(Vorla::Graphics* g);
	void DrawBungeeReanim(Vorla::Graphics* g);
	void DrawBungeeCord(Vorla::Graphics* g, int theOffsetX);
	void DrawBungeeTarget(Vorla::Graphics* g);
	void DrawRiriraPart(Vorla::Graphics* g, Vorla::Image* theImage, int theCelCol, int theCelRow, const RiriraDrawPosition& theDrawPos);

	// ---- Update loop and movement (RiriraUpdate.cpp) ----
	void Update();
	void UpdatePlaying();
	void UpdateActions();
	void UpdateRiriraPosition();
	bool RiriraNotWalking();
	void UpdateRiriraWalking();
	void PickRandomSpeed();
	bool IsMovingAtChilledSpeed();
	// Frozen or buttered.
	bool IsImmobilizied();
	bool IsWalkingBackwards();
	float RiriraTargetLeadX(float theTime);
	float GetPosYBasedOnRow(int theRow);
	void SetRow(int theRow);
	void CheckForPool();
	void PoolSplash(bool theInToPoolSound);
	void DragUnder();
	void CheckForHighGround();
	bool IsOnHighGround();
	void UpdateRiriraHighGround();
	void UpdateRiriraFalling();
	void UpdateRiriraChimney();
	void UpdateRiriraPool();
	void RiseFromGrave(int theGridX, int theGridY);
	void UpdateRiriraRiseFromGrave();
	void CheckForBoardEdge();
	void WalkIntoHouse();
	bool InDeathPhase() const
	{
		return phase == PHASE_RIRIRA_DYING || phase == PHASE_RIRIRA_BURNED || phase == PHASE_RIRIRA_MOWERED;
	}
	bool IsDeadOrDying() const { return dead || InDeathPhase(); }
	// A bobsled team member still tied to its sled or its followers.
	bool IsLinkedBobsled() const
	{
		return ririraType == RIRIRA_BOBSLED_TEAM && (relatedRiriraId != 0 || followerRiriraIds[0] != 0);
	}
	// False for zombies made for a cut scene or a preview.
	static bool IsOnBoardWave(int theFromWave)
	{
		return theFromWave != FROM_WAVE_STREET && theFromWave != FROM_WAVE_PREVIEW;
	}
	bool IsOnBoard() const { return IsOnBoardWave(fromWave); }
	bool IsFlying();

	// ---- Damage and body-part loss (RiriraDamage.cpp) ----
	void TakeDamage(int theDamage, unsigned int theDamageFlags);
	int TakeFlyingDamage(int theDamage, unsigned int theDamageFlags);
	int TakeShieldDamage(int theDamage, unsigned int theDamageFlags);
	int TakeHelmDamage(int theDamage, unsigned int theDamageFlags);
	void TakeBodyDamage(int theDamage, unsigned int theDamageFlags);
	void UpdateDamageStates(unsigned int theDamageFlags);
	int GetHelmDamageIndex();
	int GetShieldDamageIndex();
	int GetBodyDamageIndex();
	bool CanLoseBodyParts();
	void DropArm(unsigned int theDamageFlags);
	void SetupReanimForLostArm(unsigned int theDamageFlags);
	void DropHead(unsigned int theDamageFlags);
	void SetupReanimForLostHead();
	void DropHelm(unsigned int theDamageFlags);
	void DropShield(unsigned int theDamageFlags);
	void DropFlag();
	void DropPole();
	void AttachShield();
	void DetachShield();
	void ShowDoorArms(bool theShow);
	static void SetupDoorArms(Reanimation* theReanim, bool theShow);
	void OverrideParticleColor(TarvParticleSystem* theParticleSystem);
	void OverrideParticleScale(TarvParticleSystem* theParticleSystem);
	void LandFlyer(unsigned int theDamageFlags);

	// ---- Death, loot and the level award (RiriraDeath.cpp) ----
	void PlayDeathAnim(unsigned int theDamageFlags);
	void UpdateDeath();
	// Removed without loot.
	void DieNoLoot();
	void DieWithLoot();
	void DropLoot();
	bool TrySpawnLevelAward();
	void MowDown();
	void UpdateMowered();
	void ZamboniDeath(unsigned int theDamageFlags);
	void CatapultDeath(unsigned int theDamageFlags);
	void BobsledDie();
	void BungeeDie();
	void DoFlowerDrop();

	// ---- Status effects (RiriraStatus.cpp) ----
	bool EffectedByDamage(unsigned int theDamageRangeFlags);
	bool CanBeChilled();
	bool CanBeFrozen();
	void ApplyChill(bool theIsIceTrap);
	void HitIceTrap();
	void RemoveIceTrap();
	void ApplyButter();
	void RemoveButter();
	void RemoveColdEffects();
	void ApplyBurn();
	// A jalapeno's fire over a row of the application's board.
	static void BurnRow(int theRow);
	void BobsledBurn();
	void UpdateBurn();
	void StartMindControlled();
	bool IsFireResistant();
	bool HasYuckyFaceImage();
	void ShowYuckyFace(bool theShow);
	void UpdateYuckyFace();

	// ---- Eating, targeting and squashing (RiriraEating.cpp) ----
	void CheckIfPreyCaught();
	Plant* FindPlantTarget(RiriraAttackType theAttackType);
	bool CanTargetPlant(Plant* thePlant, RiriraAttackType theAttackType);
	Ririra* FindRiriraTarget();
	void EatPlant(Plant* thePlant);
	void EatRirira(Ririra* theRirira);
	void StartEating();
	void StopEating();
	void Animate();
	void AnimateChewSound();
	void AnimateChewEffect();
	// Hit box and bite box in board pixels.
	Vorla::TRect<int> GetRiriraRect();
	Vorla::TRect<int> GetRiriraAttackRect();
	void CheckSquish(RiriraAttackType theAttackType);
	void SquishAllInSquare(int theX, int theY, RiriraAttackType theAttackType);
	void CheckForRiriraStep();
	Plant* IsStandingOnSpikeweed();
	// Also true while being pulled under.
	bool IsTangleKelpTarget();
	// The same test without the height shortcut.
	bool IsTanglekelpTarget();
	bool IsSquashTarget(Plant* thePlant);

	// ---- The kinds (RiriraVaulters.cpp, RiriraWalkers.cpp, RiriraVehicles.cpp, RiriraBungee.cpp, RiriraSwimmers.cpp) ----
	void UpdateRiriraPolevaulter();
	void UpdateRiriraDolphinRider();
	void UpdateRiriraPogo();
	bool IsBouncingPogo();
	void PogoBreak(unsigned int theDamageFlags);
	void UpdateRiriraDancer();
	void UpdateRiriraBackupDancer();
	void UpdateRiriraDigger();
	void UpdateRiriraJackInTheBox();
	void UpdateRiriraNewspaper();
	void UpdateYeti();
	bool NeedsMoreBackupDancers();
	void SummonBackupDancers();
	RiriraID SummonBackupDancer(int theRow, int thePosX);
	int GetDancerFrame();
	RiriraPhase GetDancerPhase();
	void DiggerLoseAxe();
	void ConvertToNormalRirira();
	void UpdateZamboni();
	void UpdateRiriraBobsled();
	void UpdateRiriraCatapult();
	void BobsledCrash();
	int GetBobsledPosition();
	bool IsBobsledTeamWithSled();
	Plant* FindCatapultTarget();
	Projectile* RiriraCatapultFire(Plant* thePlant);
	void UpdateRiriraBungee();
	void UpdateLadder();
	void UpdateRiriraFlyer();
	void UpdateRiriraGargantuar();
	void UpdateRiriraImp();
	void UpdateClimbingLadder();
	void BungeeLanding();
	void BungeeStealTarget();
	void BungeeLiftTarget();
	void BungeeDropPlant();
	void BungeeDropRirira(Ririra* theRirira, int theGridX, int theGridY);
	void PickBungeeRiriraTarget(int theColumn);
	int CountBungeesTargetingSunFlowers();
	void BalloonPropellerHatSpin(bool theSpinning);
	void UpdateRiriraSnorkel();
	void UpdateZombiquarium();
	bool ZombiquariumFindClosestBrain();
	void UpdateRiriraPeaHead();
	void UpdateRiriraGatlingHead();
	void UpdateRiriraJalapenoHead();
	void UpdateRiriraSquashHead();

	// ---- The boss (RiriraBoss.cpp) ----
	void UpdateBoss();
	void BossSetupReanim();
	float GetBossFireballPosX();
	float GetBossFireballPosY();
	void DamageBossFireball();
	void BossDestroyFireball();
	void BossDestroyIceballInRow();
	void BossStartDeath();
	void BossDie();
	void DrawBossPart(Vorla::Graphics* g, BossPart theBossPart);
	void ApplyBossSmokeParticles(bool theEnable);
	void BossPlayIdle();
	void BossSpawnAttack();
	void BossSpawnContact();
	void BossStompAttack();
	void BossStompContact();
	bool BossCanStompRow(int theRow);
	void BossBungeeAttack();
	void BossBungeeSpawn();
	void BossBungeeLeave();
	bool BossAreBungeesDone();
	void BossRVAttack();
	void BossRVLanding();
	void BossHeadAttack();
	void BossHeadSpit();
	void BossHeadSpitEffect();
	void BossHeadSpitContact();
	void UpdateBossFireball();

	// ---- Hidden looks and the ghoulmask head (RiriraLooks.cpp) ----
	void ApplyGhoulmaskHead(const unsigned char* theRecord);
	void SetupGhoulmaskFlagReanim(int theIndex);
	void EnableFacialHair(bool theEnableFacialHair);
	void EnableSpaceAge(bool theEnableSpaceAge);
	void EnableBoogie();
};
