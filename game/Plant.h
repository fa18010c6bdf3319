// Plants: the kinds of seed and the plant record of the board's pool.
// NOTE: least form. Still missing: the plant definition table, behaviour, animation and
// drawing; the record holds what the board reads and the operations the board calls.
#pragma once
#include "game/GameObject.h"

#include <cstdint>

// A plant kind, 0 to 74 (40 to 47 the upgrade plants, 48 the Imitater); -1 none.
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
	QUILLFEN_SHUFFLE = 54,
	QUILLFEN_CRATER = 55,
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

// How far a bungee zombie has got with a plant.
enum PlantBungeeState : int32_t
{
	PLANT_BUNGEE_NONE = 0,
	PLANT_BUNGEE_TARGETED = 1,
	PLANT_BUNGEE_RAISING = 2,
};

class Plant : public GameObject
{
public:
	SeedType seedType = SEED_NONE;
	int32_t column = -1;
	// PlantState; 0 the plain state.
	int32_t state = 0;
	int32_t health = 0;
	int32_t maxHealth = 0;
	int32_t stateCountdown = 0;
	int32_t wakeUpCountdown = 0;
	PlantBungeeState bungeeState = PLANT_BUNGEE_NONE;
	SeedType imitaterType = SEED_NONE;
	// The zen-garden record the plant shows, -1 none.
	int32_t pottedPlantIndex = -1;
	bool dead = false;
	bool squished = false;
	bool asleep = false;
	// False for plants made only to be drawn.
	bool onBoard = false;
	// Set by the board for the plant under a tool, cleared by the plant every tick.
	bool highlighted = false;

	// Places a new plant in the cell. NOTE: least form; stores the cell and kinds, no health,
	// animation or sleep yet.
	void PlantInitialize(int theGridX, int theGridY, SeedType theSeedType, SeedType theImitaterType);
	void Update();
	void Draw(Vorla::Graphics* g);
	void Die();
	// A squash in the air, a squished or dead plant, or one a bungee carries off.
	bool NotOnGround() const;

	static bool IsUpgrade(SeedType theSeedType);
	// True only for the coffee bean.
	static bool IsFlying(SeedType theSeedType);
	static bool IsAquatic(SeedType theSeedType);
	static bool MakesSun(SeedType theSeedType);
	// Loads the animation definitions and images one plant kind needs.
	static void PreloadPlantResources(SeedType theSeedType);
};
