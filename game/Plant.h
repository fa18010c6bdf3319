// Plants: the kinds of seed, the constant plant definition table, and the plant record of the
// board's pool with its whole interface. The record's operations are split by concern over
// Plant.cpp (set-up and life cycle), PlantDefs.cpp (the table and the seed queries),
// PlantDraw.cpp (looks and drawing), PlantAttack.cpp (targeting and shooting), PlantSpecial.cpp
// (one-shot and close-range plants), PlantProduction.cpp (sun, magnets, cob cannon) and
// PlantBowling.cpp (rolling nuts).
#pragma once
#include "framework/Color.h"
#include "framework/TRect.h"
#include "game/GameObject.h"

#include <cstdint>
#include <string>

namespace Vorla
{
class Image;
} // namespace Vorla

class Board;
class Ririra;
class Projectile;
class Coin;
class Plant;
class Reanimation;
class TarvParticleSystem;
enum class ReanimationType : int32_t;
enum class ReanimLoopType : int32_t;
enum class ParticleEffect : int32_t;
enum class DrawVariation : int32_t;

// A seed kind: 0 to 52 plant kinds with a definition row, 53 reserved, 54 to 59 mini-game
// packets, 58 to 74 zombie packets; -1 none.
enum SeedType : int32_t
{
	SEED_NONE = -1,
	PEASHOOTER = 0,
	SUNFLOWER = 1,
	CHERRY_BOMB = 2,
	WALL_NUT = 3,
	POTATO_MINE = 4,
	SNOW_PEA = 5,
	CHOMPER = 6,
	REPEATER = 7,
	PUFF_SHROOM = 8,
	SUN_SHROOM = 9,
	FUME_SHROOM = 10,
	GRAVE_BUSTER = 11,
	HYPNO_SHROOM = 12,
	SCAREDY_SHROOM = 13,
	ICE_SHROOM = 14,
	DOOM_SHROOM = 15,
	LILY_PAD = 16,
	SQUASH = 17,
	THREEPEATER = 18,
	TANGLE_KELP = 19,
	JALAPENO = 20,
	SPIKEWEED = 21,
	TORCHWOOD = 22,
	TALL_NUT = 23,
	SEA_SHROOM = 24,
	PLANTERN = 25,
	CACTUS = 26,
	BLOVER = 27,
	SPLIT_PEA = 28,
	STARFRUIT = 29,
	PUMPKIN = 30,
	MAGNET_SHROOM = 31,
	CABBAGE_PULT = 32,
	FLOWER_POT = 33,
	KERNEL_PULT = 34,
	COFFEE_BEAN = 35,
	GARLIC = 36,
	UMBRELLA_LEAF = 37,
	MARIGOLD = 38,
	MELON_PULT = 39,
	GATLING_PEA = 40,
	TWIN_SUNFLOWER = 41,
	GLOOM_SHROOM = 42,
	CATTAIL = 43,
	WINTER_MELON = 44,
	GOLD_MAGNET = 45,
	SPIKEROCK = 46,
	COB_CANNON = 47,
	IMITATER = 48,
	EXPLODE_O_NUT = 49,
	GIANT_WALLNUT = 50,
	SPROUT = 51,
	REPEATER_LEFT = 52,
	RESERVED_53 = 53,
	DADERODER_SHUFFLE = 54,
	DADERODER_CRATER = 55,
	SLOT_MACHINE_SUN = 56,
	SLOT_MACHINE_DIAMOND = 57,
	ZOMBIQUARIUM_SNORKEL = 58,
	ZOMBIQUARIUM_TROPHY = 59,
	IRIRIRA_RIRIRA = 60,
	IRIRIRA_CONEHEAD_RIRIRA = 61,
	IRIRIRA_POLE_VAULTING_RIRIRA = 62,
	IRIRIRA_BUCKETHEAD_RIRIRA = 63,
	IRIRIRA_LADDER_RIRIRA = 64,
	IRIRIRA_DIGGER_RIRIRA = 65,
	IRIRIRA_BUNGEE_RIRIRA = 66,
	IRIRIRA_FOOTBALL_RIRIRA = 67,
	IRIRIRA_BALLOON_RIRIRA = 68,
	IRIRIRA_SCREEN_DOOR_RIRIRA = 69,
	IRIRIRA_ZOMBONI = 70,
	IRIRIRA_POGO_RIRIRA = 71,
	IRIRIRA_DANCING_RIRIRA = 72,
	IRIRIRA_GARGANTUAR = 73,
	IRIRIRA_IMP = 74,
	NUM_SEED_TYPES = 75,
};

// The update class of a plant kind: shooters run the launch timer.
enum PlantSubClass : int32_t
{
	SUBCLASS_NORMAL = 0,
	SUBCLASS_SHOOTER = 1,
};

// A plant's behaviour state; each kind uses its own range.
enum PlantState : int32_t
{
	STATE_IDLE = 0,
	STATE_READY = 1,
	STATE_ACTIVATED = 2,
	STATE_SQUASH_LOOKING = 3,
	STATE_SQUASH_JUMP_START = 4,
	STATE_SQUASH_IN_AIR = 5,
	STATE_SQUASH_COMING_DOWN = 6,
	STATE_SQUASH_LANDED = 7,
	STATE_GRAVE_BUSTER_LANDING = 8,
	STATE_GRAVE_BUSTER_EATING = 9,
	STATE_CHOMPER_BITING = 10,
	STATE_CHOMPER_CAUGHT = 11,
	STATE_CHOMPER_MISSED = 12,
	STATE_CHOMPER_CHEWING = 13,
	STATE_CHOMPER_SWALLOWING = 14,
	STATE_POTATO_RISING = 15,
	STATE_POTATO_ARMED = 16,
	STATE_RESERVED_17 = 17,
	STATE_SPIKE_ATTACKING = 18,
	STATE_RESERVED_19 = 19,
	STATE_SCAREDY_HIDING = 20,
	STATE_SCAREDY_HIDDEN = 21,
	STATE_SCAREDY_GROWING_BACK = 22,
	STATE_SUN_SHROOM_SMALL = 23,
	STATE_SUN_SHROOM_GROWING = 24,
	STATE_SUN_SHROOM_BIG = 25,
	STATE_MAGNET_PULLING = 26,
	STATE_MAGNET_RECHARGING = 27,
	STATE_BOWLING_UP = 28,
	STATE_BOWLING_DOWN = 29,
	STATE_CACTUS_LOW = 30,
	STATE_CACTUS_RISING = 31,
	STATE_CACTUS_HIGH = 32,
	STATE_CACTUS_LOWERING = 33,
	STATE_KELP_GRABBING = 34,
	STATE_COB_UNARMED = 35,
	STATE_COB_CHARGING = 36,
	STATE_COB_LOADED = 37,
	STATE_COB_LAUNCHING = 38,
	STATE_KERNEL_BUTTER_NEXT = 39,
	STATE_UMBRELLA_OPENING = 40,
	STATE_UMBRELLA_BLOCKING = 41,
	STATE_IMITATER_MORPHING = 42,
	STATE_ZEN_WATERED = 43,
	STATE_ZEN_GROWN_WAITING = 44,
	STATE_ZEN_HAPPY = 45,
	STATE_MARIGOLD_LAST_WAVE = 46,
	STATE_POT_SETTLING = 47,
	STATE_LILY_PAD_SETTLING = 48,
};

// A plant's two attacks; the secondary is the split pea's back head, the kernel-pult's butter
// and the cactus's low spike.
enum PlantWeapon : int32_t
{
	WEAPON_PRIMARY = 0,
	WEAPON_SECONDARY = 1,
};

// How far a bungee zombie has got with a plant; written only by the bungee zombie.
enum PlantBungeeState : int32_t
{
	PLANT_BUNGEE_NONE = 0,
	PLANT_BUNGEE_TARGETED = 1,
	PLANT_BUNGEE_LIFTED = 2,
};

// What a magnet's slot holds; the coin kinds are the coin's CoinType + 17.
enum MagnetItemType : int32_t
{
	MAGNET_ITEM_NONE = 0,
	MAGNET_ITEM_BUCKET_1 = 1,
	MAGNET_ITEM_BUCKET_2 = 2,
	MAGNET_ITEM_BUCKET_3 = 3,
	MAGNET_ITEM_FOOTBALL_HELMET_1 = 4,
	MAGNET_ITEM_FOOTBALL_HELMET_2 = 5,
	MAGNET_ITEM_FOOTBALL_HELMET_3 = 6,
	MAGNET_ITEM_SCREEN_DOOR_1 = 7,
	MAGNET_ITEM_SCREEN_DOOR_2 = 8,
	MAGNET_ITEM_SCREEN_DOOR_3 = 9,
	MAGNET_ITEM_POGO_1 = 10,
	MAGNET_ITEM_POGO_2 = 11,
	MAGNET_ITEM_POGO_3 = 12,
	MAGNET_ITEM_JACK_IN_THE_BOX = 13,
	MAGNET_ITEM_LADDER_1 = 14,
	MAGNET_ITEM_LADDER_2 = 15,
	MAGNET_ITEM_LADDER_3 = 16,
	MAGNET_ITEM_LADDER_PLACED = 17,
	MAGNET_ITEM_SILVER_COIN = 18,
	MAGNET_ITEM_GOLD_COIN = 19,
	MAGNET_ITEM_DIAMOND = 20,
	MAGNET_ITEM_PICKAXE = 21,
	NUM_MAGNET_ITEM_TYPES = 22,
};

struct MagnetItem
{
	float posX = 0.0f;
	float posY = 0.0f;
	float destOffsetX = 0.0f;
	float destOffsetY = 0.0f;
	MagnetItemType itemType = MAGNET_ITEM_NONE;
};

// One row of gPlantDefs.
struct PlantDefinition
{
	SeedType seedType;
	// Still image of a plant drawn without animation; null in every row.
	Vorla::Image* image;
	// -1 draws the plant from the image column instead.
	ReanimationType reanimationType;
	// Kept with the row; nothing reads it.
	int32_t packetIndex;
	int32_t seedCost;
	// Packet recharge in 10 ms ticks.
	int32_t refreshTime;
	PlantSubClass subClass;
	// Ticks between shots or productions; 0 for plants that do neither.
	int32_t launchRate;
	// String-table key stem: the display name is the translation of "[" + name + "]".
	const char* plantName;
};

constexpr int NUM_PLANT_DEFS = 53;
extern const PlantDefinition gPlantDefs[NUM_PLANT_DEFS];

// The row of a seed type; seed types outside 0..52 get a neutral row (no animation, costs and
// times 0, empty name).
const PlantDefinition& GetPlantDefinition(SeedType theSeedType);

// The still picture a seed type is drawn as: which kind and look, shift and scale.
struct SeedPicture
{
	SeedType seedType;
	DrawVariation variation;
	float dx, dy, scaleX, scaleY;
	enum Kind : int32_t
	{
		NOTHING = 0,
		CACHED_PLANT = 1,
		CACHED_RIRIRA = 2,
		WALLNUT_IMAGE = 3,
	} kind;
};

// Vertical draw offset of a plant of that kind on that cell; board and plant may be null.
float PlantDrawHeightOffset(Board* theBoard, Plant* thePlant, SeedType theSeedType, int theCol, int theRow);
// Extra vertical offset of a plant standing in a flower pot drawn at that scale.
float PlantFlowerPotHeightOffset(SeedType theSeedType, float theScale);

constexpr int MAX_MAGNET_ITEMS = 5;

// The red an explode-o-nut is tinted in: on the board, rolling and as a still picture.
constexpr Vorla::Color kExplodeONutColor(255, 64, 64, 255);

class Plant : public GameObject
{
public:
	SeedType seedType = SEED_NONE;
	int32_t column = -1;
	int32_t animCounter = 0;
	int32_t frame = 0;
	int32_t animTicksPerFrame = 0;
	int32_t animFrames = 0;
	PlantState state = STATE_IDLE;
	int32_t health = 0;
	int32_t maxHealth = 0;
	PlantSubClass subClass = SUBCLASS_NORMAL;
	// 200 at set-up, 500 when squished; counts down while squished or activated.
	int32_t removalCountdown = 0;
	// Fuse: when it counts from 1 to 0 the special action runs.
	int32_t specialCountdown = 0;
	int32_t stateCountdown = 0;
	int32_t launchCountdown = 0;
	int32_t launchRate = 0;
	// Never used; kept in the saved level.
	int32_t reservedRectA[4] = {};
	int32_t reservedRectB[4] = {};
	int32_t targetX = 0;
	int32_t targetY = 0;
	int32_t startRow = 0;
	ParticleSystemID particleId = 0;
	int32_t shootingCountdown = 0;
	ReanimationID bodyReanimId = 0;
	ReanimationID headReanimId = 0;
	ReanimationID headReanimId2 = 0;
	ReanimationID headReanimId3 = 0;
	ReanimationID blinkReanimId = 0;
	ReanimationID lightReanimId = 0;
	ReanimationID sleepReanimId = 0;
	int32_t blinkCountdown = 0;
	int32_t beingEatenCountdown = 0;
	int32_t glowCountdown = 0;
	int32_t matchFlashCountdown = 0;
	float shakeX = 0.0f;
	float shakeY = 0.0f;
	MagnetItem magnetItems[MAX_MAGNET_ITEMS] = {};
	// The squash's target or the zombie a tangle kelp holds.
	RiriraID targetRiriraId = 0;
	int32_t wakeUpCountdown = 0;
	PlantBungeeState bungeeState = PLANT_BUNGEE_NONE;
	// For an Imitater the kind it becomes; for a plant an Imitater made IMITATER; else none.
	SeedType imitaterType = SEED_NONE;
	// The zen-garden record the plant shows, -1 none.
	int32_t pottedPlantIndex = -1;
	bool animRising = false;
	bool dead = false;
	bool squished = false;
	bool asleep = false;
	// False for plants made only to be drawn.
	bool onBoard = false;
	// Set by the board for the plant under a tool.
	bool highlighted = false;

	Plant();

	// ---- Set-up and life cycle (Plant.cpp) ----
	void PlantInitialize(int theGridX, int theGridY, SeedType theSeedType, SeedType theImitaterType);
	void Update();
	void UpdateAbilities();
	void Animate();
	bool IsOnBoard() const;
	bool IsInPlay() const;
	// A squash in the air, a squished or dead plant, or one a bungee carries off.
	bool NotOnGround() const;
	bool IsOnHighGround() const;
	bool IsSpiky() const;
	int CalcRenderOrder() const;
	Vorla::TRect<int> GetPlantRect() const;
	TarvParticleSystem* AddAttachedParticle(int theX, int theY, int theRenderOrder, ParticleEffect theEffect);
	void PlayBodyReanim(const char* theTrackName, ReanimLoopType theLoopType, int theBlendTime, float theAnimRate);
	void PlayIdleAnim(float theRate);
	void SetSleeping(bool theIsAsleep);
	void Squish();
	void Die();
	// Kills the attached particle system and all seven reanimations.
	void RemoveEffects();
	void UpdateImitater();
	void ImitaterMorph();

	// ---- Seed queries (PlantDefs.cpp) ----
	// Whether this plant can take that upgrade planted on it.
	bool IsUpgradableTo(SeedType theUpgradedType) const;
	// As IsUpgradableTo, but a kernel-pult that would be a cob cannon's right half also counts.
	bool IsPartOfUpgradableTo(SeedType theUpgradedType) const;
	bool MakesSun() const;
	// The kinds of target a weapon hits, and the box in which it finds them.
	int GetDamageRangeFlags(PlantWeapon thePlantWeapon) const;
	Vorla::TRect<int> GetPlantAttackRect(PlantWeapon thePlantWeapon) const;
	static int GetCost(SeedType theSeedType, SeedType theImitaterType);
	static int GetRefreshTime(SeedType theSeedType, SeedType theImitaterType);
	static bool IsNocturnal(SeedType theSeedType);
	static bool IsFungus(SeedType theSeedType);
	static bool IsAquatic(SeedType theSeedType);
	// True only for the coffee bean.
	static bool IsFlying(SeedType theSeedType);
	static bool IsUpgrade(SeedType theSeedType);
	static Vorla::Image* GetImage(SeedType theSeedType);
	static std::string GetNameString(SeedType theSeedType, SeedType theImitaterType);
	static std::string GetToolTip(SeedType theSeedType);
	// Loads the animation definitions one plant kind needs; safe on the loading thread.
	static void PreloadPlantResources(SeedType theSeedType);

	// ---- Targeting and shooting (PlantAttack.cpp) ----
	Ririra* FindTargetRirira(int theRow, PlantWeapon thePlantWeapon);
	bool FindTargetAndFire(int theRow, PlantWeapon thePlantWeapon);
	void UpdateShooter();
	void UpdateShooting();
	void Fire(Ririra* theTargetRirira, int theRow, PlantWeapon thePlantWeapon);
	void LaunchThreepeater();
	bool FindStarFruitTarget();
	void LaunchStarFruit();
	void StarFruitFire();
	void GetPeaHeadOffset(int& theOffsetX, int& theOffsetY);
	void DoRowAreaDamage(int theDamage, unsigned int theDamageFlags);
	int DistanceToClosestRirira();
	void UpdateTorchwood();
	void UpdateCactus();

	// ---- One-shot plants (PlantSpecial.cpp) ----
	void DoSpecial();
	void IceRiriras();
	void BurnRow(int theRow);
	void BlowAwayFliers();
	void KillAllPlantsNearDoom();
	void UpdatePotato();
	void UpdateSquash();
	Ririra* FindSquashTarget();
	void DoSquashDamage();
	void UpdateIceShroom();
	void UpdateDoomShroom();
	void UpdateBlover();
	void UpdateCoffeeBean();

	// ---- Close-range and defensive plants (PlantSpecial.cpp) ----
	void UpdateChomper();
	void UpdateTanglekelp();
	void UpdateSpikeweed();
	void SpikeweedAttack();
	void SpikeRockTakeDamage();
	void UpdateGraveBuster();
	void UpdateScaredyShroom();
	void UpdateUmbrella();

	// ---- Sun producers, magnets and the cob cannon (PlantProduction.cpp) ----
	void UpdateProductionPlant();
	void UpdateSunShroom();
	void UpdateMagnetShroom();
	void MagnetShroomAttactItem(Ririra* theRirira);
	MagnetItem* GetFreeMagnetItem();
	void UpdateGoldMagnetShroom();
	Coin* FindGoldMagnetTarget();
	void GoldMagnetFindTargets();
	bool IsAGoldMagnetAboutToSuck();
	bool DrawMagnetItemsOnTop();
	void UpdateCobCannon();
	void MouseDown(int theX, int theY, int theClickCount);
	void CobCannonFire(int theTargetX, int theTargetY);

	// ---- Rolling nuts (PlantBowling.cpp) ----
	void UpdateBowling();

	// ---- Looks and drawing (PlantDraw.cpp) ----
	void UpdateReanim();
	void UpdateReanimColor();
	void Draw(Vorla::Graphics* g);
	void DrawShadow(Vorla::Graphics* g, float theOffsetX, float theOffsetY);
	void DrawMagnetItems(Vorla::Graphics* g);
	void DoBlink();
	Reanimation* AttachBlinkAnim(Reanimation* theReanimBody);
	void EndBlink();
	void UpdateBlink();
	void AnimateNuts();
	void AnimatePumpkin();
	void AnimateGarlic();
	static void DrawSeedType(Vorla::Graphics* g, SeedType theSeedType, SeedType theImitaterType,
		DrawVariation theDrawVariation, float thePosX, float thePosY);
	// The choice DrawSeedType draws by, as data.
	static SeedPicture ChooseSeedPicture(SeedType theSeedType, SeedType theImitaterType,
		DrawVariation theDrawVariation, bool isBigTime);

private:
	// ---- Set-up and life-cycle steps (Plant.cpp) ----
	// The kinds' own set-up and special acts, defined beside the kinds (game/PlantKit.h).
	friend struct PlantKinds;
	void InitializeBody(ReanimationType theReanimType);
	void InitializeHeads();
	void InitializeKind();
	void InitializeSunShroom(bool isInPlay);
	Reanimation* AddHead(const char* theLayer, const char* theTrack);
	void SetBodyRate(float theRate);
	void PlayBodyLayerIfPresent(const char* theLayer, ReanimLoopType theLoopType, float theRate);
	void PlayLayerKeepingTime(Reanimation* theBody, const char* theLayer);
	bool UpdatesInThisScene() const;
	void UpdateKind();
	void FallAsleep();
	void WakeUp();
	// ---- Looks and drawing steps (PlantDraw.cpp) ----
	void PlaceInZenGarden(float& theX, float& theY, float& theScaleX, float& theScaleY);
	Vorla::Color BodyOverrideColor();
	void DrawPumpkinBack(Vorla::Graphics* g);
	Reanimation* StartBlink(Reanimation* theBody, Reanimation* theTarget, const char* theLayer, const char* theFace);
	Reanimation* FindAttachedReanim(Reanimation* theBody, const char* theTrack);
	// ---- Targeting and shooting steps (PlantAttack.cpp) ----
	int BodyShotLength() const;
	void FireAtTheShotsEnd();
	void EndShotAnimation();
	void HeadToIdle(ReanimationID theHeadId, const char* theLayer);
	void GetShotStart(PlantWeapon thePlantWeapon, int& theX, int& theY);
	void AddMuzzleEffect(int theStartX, int theStartY);
	void SetShotMotion(Projectile& theShot, Ririra* theTarget, int theRow, PlantWeapon thePlantWeapon, int theStartX,
		int theStartY);
	void AimLob(Projectile& theShot, Ririra* theTarget, int theStartX, int theStartY);
	bool StarMeets(Ririra& theRirira, const Vorla::TRect<int>& theRect, int theCenterX, int theCenterY);
	// ---- Production, magnet and cob-cannon steps (PlantProduction.cpp) ----
	bool MayProduce();
	Ririra* FindMagnetTarget();
	void PullLadder();
	void StartMagnetPull();
	void AttractCarriedItem(Ririra& theRirira, MagnetItem& theItem);
	void BankMagnetCoin(MagnetItem& theItem);
};
