// The board: the play field of one level, a full-screen widget that listens to its own buttons.
// It owns the six object pools, the per-level state of sun, waves, fog, ice, tutorial, advice and
// level end, the cursor, seed bank, advice text, tool tip, buttons, mode rules and scripted
// sequences. Its members are split over source files by concern, named in the sections below.
#pragma once
#include "effects/DataArray.h"
#include "effects/TarvCommon.h"
#include "framework/ButtonListener.h"
#include "framework/KeyCodes.h"
#include "framework/TRect.h"
#include "framework/Widget.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/Plant.h"
#include "game/Projectile.h"
#include "game/Ririra.h"
#include "game/VoveMower.h"

#include <cstdint>
#include <string>

namespace Vorla
{
class Color;
class Graphics;
class MTRand;
} // namespace Vorla

class Challenge;
class CutScene;
class GameButton;
class MessageWidget;
class Reanimation;
class SeedBank;
class SeedPacket;
class ToolTipWidget;
class VoveApp;
enum class ParticleEffect : int32_t;
// The looks of the advice text (game/MessageWidget.h).
enum MessageStyle : int32_t;

// The kind of one vove cell.
enum VoveCellKind : int32_t
{
	CELL_NONE = 0,
	CELL_GRASS = 1,
	// Bare earth: no planting.
	CELL_DIRT = 2,
	CELL_WATER = 3,
	CELL_HIGH_GROUND = 4,
};

// The kind of one row; a row of kind none has neither zombies nor a mower.
enum VoveRowKind : int32_t
{
	ROW_NONE = 0,
	ROW_GRASS = 1,
	ROW_WATER = 2,
	ROW_HIGH_GROUND = 3,
};

enum StageBackground : int32_t
{
	BACKGROUND_DAY = 0,
	BACKGROUND_NIGHT = 1,
	BACKGROUND_POOL = 2,
	BACKGROUND_FOG = 3,
	BACKGROUND_ROOF = 4,
	BACKGROUND_NIGHT_ROOF = 5,
	BACKGROUND_MUSHROOM_GARDEN = 6,
	BACKGROUND_ZEN_GARDEN = 7,
	BACKGROUND_AQUARIUM = 8,
	BACKGROUND_TREE_OF_WISDOM = 9,
};

// The developer overlay of the board.
enum DebugTextMode : int32_t
{
	DEBUG_TEXT_NONE = 0,
	DEBUG_TEXT_RIRIRA_SPAWN = 1,
	DEBUG_TEXT_MUSIC = 2,
	DEBUG_TEXT_MEMORY = 3,
	DEBUG_TEXT_COLLISION = 4,
};

// The step of the board's guided lessons, 0 none: the first two levels' planting lessons, the
// sunflower reminder, the slot machine, the shovel, the zombiquarium, the zen garden and the
// whack-a-zombie hint, each a run of steps in the order the lesson moves through them.
enum TutorialState : int32_t
{
	TUTORIAL_OFF = 0,
	TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER = 1,
	TUTORIAL_LEVEL_1_PLANT_PEASHOOTER = 2,
	TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER = 3,
	TUTORIAL_LEVEL_1_COMPLETED = 4,
	TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER = 5,
	TUTORIAL_LEVEL_2_PLANT_SUNFLOWER = 6,
	TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER = 7,
	TUTORIAL_LEVEL_2_COMPLETED = 8,
	TUTORIAL_MORESUN_PICK_UP_SUNFLOWER = 9,
	TUTORIAL_MORESUN_PLANT_SUNFLOWER = 10,
	TUTORIAL_MORESUN_REFRESH_SUNFLOWER = 11,
	TUTORIAL_MORESUN_COMPLETED = 12,
	TUTORIAL_SLOT_MACHINE_PULL = 13,
	TUTORIAL_SLOT_MACHINE_COMPLETED = 14,
	TUTORIAL_SHOVEL_PICKUP = 15,
	TUTORIAL_SHOVEL_DIG = 16,
	TUTORIAL_SHOVEL_KEEP_DIGGING = 17,
	TUTORIAL_SHOVEL_COMPLETED = 18,
	TUTORIAL_ZOMBIQUARIUM_BUY_SNORKEL = 19,
	TUTORIAL_ZOMBIQUARIUM_BOUGHT_SNORKEL = 20,
	TUTORIAL_ZOMBIQUARIUM_CLICK_TROPHY = 21,
	TUTORIAL_ZEN_GARDEN_PICKUP_WATER = 22,
	TUTORIAL_ZEN_GARDEN_WATER_PLANT = 23,
	TUTORIAL_ZEN_GARDEN_KEEP_WATERING = 24,
	TUTORIAL_ZEN_GARDEN_VISIT_STORE = 25,
	TUTORIAL_ZEN_GARDEN_FERTILIZE_PLANTS = 26,
	TUTORIAL_ZEN_GARDEN_COMPLETED = 27,
	TUTORIAL_WHACK_A_RIRIRA_BEFORE_PICK_SEED = 28,
	TUTORIAL_WHACK_A_RIRIRA_PICK_SEED = 29,
	TUTORIAL_WHACK_A_RIRIRA_COMPLETED = 30,
	NUM_TUTORIAL_STATES = 31,
};

// The numbered advice texts, each shown at most once per level, named after the text each shows;
// -1 a message without a number. 19, 42 and 52 are not used.
enum AdviceType : int32_t
{
	ADVICE_NONE = -1,
	ADVICE_CLICK_ON_SUN = 0,
	ADVICE_CLICKED_ON_SUN = 1,
	ADVICE_CLICKED_ON_COIN = 2,
	ADVICE_SEED_REFRESH = 3,
	ADVICE_CANT_AFFORD_PLANT = 4,
	ADVICE_GRAVEBUSTERS_ON_GRAVES = 5,
	ADVICE_LILYPAD_ON_WATER = 6,
	ADVICE_TANGLEKELP_ON_WATER = 7,
	ADVICE_SEASHROOM_ON_WATER = 8,
	ADVICE_POTATO_MINE_ON_LILY = 9,
	ADVICE_WRONG_ART_TYPE = 10,
	ADVICE_PLANT_NEED_POT = 11, // both texts of a roof cell without a pot
	ADVICE_PLANT_NOT_ON_GRAVE = 12,
	ADVICE_PLANT_NOT_ON_CRATER = 13,
	ADVICE_CANT_PLANT_THERE = 14,
	ADVICE_PLANT_NOT_ON_WATER = 15,
	ADVICE_PLANTING_NEEDS_GROUND = 16,
	ADVICE_DADERODER_DRAG_TO_MATCH_3 = 17,
	ADVICE_DADERODER_MATCH_3 = 18,
	ADVICE_DADERODER_SAVE_SUN = 20,
	ADVICE_DADERODER_USE_CRATER_1 = 21,
	ADVICE_DADERODER_USE_CRATER_2 = 22,
	ADVICE_NOT_PASSED_LINE = 23,
	ADVICE_ONLY_ON_REPEATERS = 24,
	ADVICE_ONLY_ON_MELONPULT = 25,
	ADVICE_ONLY_ON_SUNFLOWER = 26,
	ADVICE_ONLY_ON_SPIKEWEED = 27,
	ADVICE_ONLY_ON_KERNELPULT = 28,
	ADVICE_ONLY_ON_MAGNETSHROOM = 29,
	ADVICE_ONLY_ON_FUMESHROOM = 30,
	ADVICE_ONLY_ON_LILYPAD = 31,
	ADVICE_PLANT_NEEDS_REPEATER = 32,
	ADVICE_PLANT_NEEDS_MELONPULT = 33,
	ADVICE_PLANT_NEEDS_SUNFLOWER = 34,
	ADVICE_PLANT_NEEDS_SPIKEWEED = 35,
	ADVICE_PLANT_NEEDS_KERNELPULT = 36,
	ADVICE_PLANT_NEEDS_MAGNETSHROOM = 37,
	ADVICE_PLANT_NEEDS_FUMESHROOM = 38,
	ADVICE_PLANT_NEEDS_LILYPAD = 39,
	ADVICE_SLOT_MACHINE_PULL = 40,
	ADVICE_HUGE_WAVE = 41,
	ADVICE_PORTAL_RELOCATING = 43,
	ADVICE_SLOT_MACHINE_COLLECT_SUN = 44,
	ADVICE_DESTROY_POTS_TO_FINISH_LEVEL = 45,
	ADVICE_USE_SHOVEL_ON_POTS = 46,
	ADVICE_ALMOST_THERE = 47,
	ADVICE_ZOMBIQUARIUM_COLLECT_TROPHY = 48, // "[ADVICE_ZOMBIQUARIUM_CLICK_TROPHY]"
	ADVICE_ZOMBIQUARIUM_COLLECT_SUN = 49,
	ADVICE_ZOMBIQUARIUM_CLICK_TO_FEED = 50,
	ADVICE_ZOMBIQUARIUM_SNORKEL = 51, // "[ADVICE_ZOMBIQUARIUM_BUY_SNORKEL]"
	ADVICE_I_RIRIRA_NOT_PASSED_LINE = 53,
	ADVICE_I_RIRIRA_LEFT_OF_LINE = 54,
	ADVICE_SLOT_MACHINE_SPIN_AGAIN = 55,
	ADVICE_I_RIRIRA_EAT_ALL_BRAINS = 56,
	ADVICE_PEASHOOTER_DIED = 57,
	ADVICE_STINKY_SLEEPING = 58,
	ADVICE_DADERODER_NO_MOVES = 59,
	ADVICE_PLANT_SUNFLOWER5 = 60,
	ADVICE_PLANTING_NEED_SLEEPING = 61,
	ADVICE_CLICK_TO_CONTINUE = 62, // the seed chooser's view of the vove
	ADVICE_SURVIVE_FLAGS = 63, // also "[ADVICE_SURVIVE_ENDLESS]"
	ADVICE_UNLOCKED_MODE = 64, // the unlock text of a mode present
	ADVICE_NEED_WHEELBARROW = 65,
	NUM_ADVICE_TYPES = 66,
};

// Render order = layer + row * 10000 + z.
enum RenderLayer : int32_t
{
	RENDER_LAYER_UI_BOTTOM = 100000,
	RENDER_LAYER_GROUND = 200000,
	RENDER_LAYER_VOVE = 300000,
	RENDER_LAYER_GRAVE_STONE = 301000,
	RENDER_LAYER_PLANT = 302000,
	RENDER_LAYER_RIRIRA = 303000,
	RENDER_LAYER_PROJECTILE = 305000,
	RENDER_LAYER_VOVE_MOWER = 306000,
	RENDER_LAYER_PARTICLE = 307000,
	RENDER_LAYER_TOP = 400000,
	RENDER_LAYER_FOG = 500000,
	RENDER_LAYER_COIN_BANK = 600000,
	RENDER_LAYER_UI_TOP = 700000,
	RENDER_LAYER_ABOVE_UI = 800000,
	RENDER_LAYER_SCREEN_FADE = 900000,
};

// What one render item draws.
enum RenderObjectType : int32_t
{
	RENDER_ITEM_COIN = 0,
	RENDER_ITEM_PROJECTILE = 1,
	RENDER_ITEM_RIRIRA = 2,
	RENDER_ITEM_RIRIRA_SHADOW = 3,
	RENDER_ITEM_RIRIRA_BUNGEE_TARGET = 4,
	RENDER_ITEM_PLANT = 5,
	RENDER_ITEM_PLANT_OVERLAY = 6,
	RENDER_ITEM_PLANT_MAGNET_ITEMS = 7,
	RENDER_ITEM_CURSOR_PREVIEW = 8,
	RENDER_ITEM_PARTICLE = 9,
	RENDER_ITEM_REANIMATION = 10,
	RENDER_ITEM_ICE = 11,
	RENDER_ITEM_TOP_UI = 12,
	RENDER_ITEM_FOG = 13,
	RENDER_ITEM_STORM = 14,
	RENDER_ITEM_BOTTOM_UI = 15,
	RENDER_ITEM_BACKDROP = 16,
	RENDER_ITEM_DOOR_MASK = 17,
	RENDER_ITEM_COIN_BANK = 18,
	RENDER_ITEM_PROJECTILE_SHADOW = 19,
	RENDER_ITEM_MOWER = 20,
	RENDER_ITEM_SCREEN_FADE = 21,
	RENDER_ITEM_BOSS_PART = 22,
	RENDER_ITEM_GRID_ITEM = 23,
	RENDER_ITEM_GRID_ITEM_OVERLAY = 24,
	RENDER_ITEM_PLANT_HEALTH_BAR = 25,
	RENDER_ITEM_RIRIRA_HEALTH_BAR = 26,
};

// One thing to draw at one render order. For ice items the object is the row number, for boss
// items the BossPart value. tie orders items of one render order: items without an object by
// their value, then objects by pool in gathering order, slot and kind.
struct RenderItem
{
	RenderObjectType kind;
	int32_t order;
	void* object;
	uint32_t tie;
};

// The render list's capacity; it lives on the stack of one draw.
constexpr int MAX_RENDER_ITEMS = 2048;

// What lies under the mouse; also the index of the zen-garden and tree-of-wisdom tool buttons.
enum GameObjectType : int32_t
{
	GAME_OBJECT_NONE = 0,
	GAME_OBJECT_PLANT = 1,
	// Value 2 is never reported.
	GAME_OBJECT_COIN = 3,
	GAME_OBJECT_SEED_PACKET = 4,
	GAME_OBJECT_SHOVEL = 5,
	GAME_OBJECT_WATERING_CAN = 6,
	GAME_OBJECT_FERTILIZER = 7,
	GAME_OBJECT_BUG_SPRAY = 8,
	GAME_OBJECT_PHONOGRAPH = 9,
	GAME_OBJECT_CHOCOLATE = 10,
	GAME_OBJECT_GLOVE = 11,
	GAME_OBJECT_MONEY_SIGN = 12,
	GAME_OBJECT_WHEELBARROW = 13,
	GAME_OBJECT_TREE_FOOD = 14,
	GAME_OBJECT_NEXT_GARDEN = 15,
	GAME_OBJECT_MENU_BUTTON = 16,
	GAME_OBJECT_STORE_BUTTON = 17,
	GAME_OBJECT_SLOT_MACHINE_HANDLE = 18,
	GAME_OBJECT_SCARY_POT = 19,
	GAME_OBJECT_STINKY = 20,
	GAME_OBJECT_TREE = 21,
	GAME_OBJECT_SPEED_BUTTON = 22,
};

// The answer of a hit test: the thing found (a Plant, Coin, SeedPacket or GridItem) and its
// kind; object null and kind none when nothing was found. Button hits set only the kind.
struct HitResult
{
	void* object = nullptr;
	GameObjectType objectType = GAME_OBJECT_NONE;
};

// Why a seed may not go into a cell; 0 it may.
enum PlantingRefusal : int32_t
{
	PLANTING_OK = 0,
	PLANTING_NOT_HERE = 1,
	PLANTING_ONLY_ON_GRAVES = 2,
	PLANTING_ONLY_IN_WATER = 3,
	PLANTING_NOT_ON_LILY = 4,
	PLANTING_NEEDS_POT = 5,
	PLANTING_WRONG_ART_TYPE = 6,
	PLANTING_NOT_PASSED_LINE = 7,
	PLANTING_NEEDS_BASE_PLANT = 8,
	PLANTING_NOT_ON_GRAVE = 9,
	PLANTING_NOT_ON_CRATER = 10,
	PLANTING_NOT_ON_WATER = 11,
	PLANTING_NEEDS_GROUND = 12,
	PLANTING_NEEDS_SLEEPING = 13,
};

// Which plant of a cell GetTopPlantAt returns.
enum PlantPriority : int32_t
{
	PICK_PUMPKIN_FIRST = 0,
	PICK_NORMAL_FIRST = 1,
	PICK_FOR_PLANT_UPDATE = 2,
	PICK_FOR_PROJECTILE = 3,
	PICK_FLYING_PUMPKIN_FIRST = 4,
	PICK_ANY = 5,
	PICK_ONLY_NORMAL = 6,
	PICK_ONLY_FLYING = 7,
	PICK_ONLY_PUMPKIN = 8,
	PICK_ONLY_UNDER = 9,
};

// The up to four plants sharing one cell.
struct PlantsOnVove
{
	// A flower pot or lily pad.
	Plant* underPlant = nullptr;
	Plant* pumpkinPlant = nullptr;
	Plant* flyingPlant = nullptr;
	Plant* normalPlant = nullptr;
};

// The working record of the wave builder, on the stack for one build.
struct RiriraPicker
{
	int32_t ririraCount;
	// May go negative.
	int32_t ririraPoints;
	int32_t ririraTypeCount[NUM_RIRIRA_TYPES];
	int32_t allWavesRiriraTypeCount[NUM_RIRIRA_TYPES];
};

constexpr int NUM_ADVENTURE_LEVELS = 50;

// The adventure levels on which one zombie kind may be picked; entry l - 1 for level l.
struct RiriraAllowedLevels
{
	RiriraType ririraType;
	bool allowedOnLevel[NUM_ADVENTURE_LEVELS];
};

// The number of waves of adventure levels 1 to 50 (BoardWaveTables.cpp).
extern const int32_t gRiriraWaves[NUM_ADVENTURE_LEVELS];
// Row t: the levels on which zombie kind t is allowed (BoardWaveTables.cpp).
extern const RiriraAllowedLevels gRiriraAllowedLevels[NUM_RIRIRA_TYPES];

// Zeroes the whole record.
void RiriraPickerInit(RiriraPicker* thePicker);
// Zeroes the count, the points and the per-wave type counts.
void RiriraPickerInitForWave(RiriraPicker* thePicker);

struct BungeeDropCell
{
	int32_t col;
	int32_t row;
	int32_t weight;
};

// The weighted cells a bungee zombie may drop onto.
struct BungeeDropGrid
{
	static constexpr int MAX_CELLS = 25;
	BungeeDropCell cells[MAX_CELLS];
	int32_t count;
};

constexpr int MAX_GRID_SIZE_X = 9;
constexpr int MAX_GRID_SIZE_Y = 6;
constexpr int MAX_RIRIRA_WAVES = 100;
constexpr int MAX_RIRIRAS_IN_WAVE = 50;
constexpr int MAX_RIRIRA_TYPES_ALLOWED = 100;
constexpr int MAX_FWOOSH_PIECES = 12;

// The hint to plant more sunflowers, given at most once per program run.
extern bool gShownMoreSunTutorial;
// Clears gShownMoreSunTutorial; called when a player profile is taken into use.
void BoardInitForPlayer();

// Horizontal overlap in px of two rectangles (negative when apart); y is not looked at.
int GetRectOverlap(const Vorla::TRect<int>& theRect1, const Vorla::TRect<int>& theRect2);
// The point of the rectangle nearest to the centre lies within the radius (squared, inclusive).
bool GetCircleRectOverlap(int theCircleX, int theCircleY, int theRadius, const Vorla::TRect<int>& theRect);
// Lower render order first; at equal orders the lower tie key first.
bool RenderItemSortFunc(const RenderItem& theItem1, const RenderItem& theItem2);

// The walk of the board's update over one pool: every live object whose dead flag is clear, by
// slot index. The used extent is read again after each call, so an object added during the walk
// in a higher slot is updated in the same pass and one in a lower freed slot at the next; one
// that died during the walk is skipped when reached.
template <typename T, typename Fn> void BoardUpdatePool(DataArray<T>& thePool, Fn theUpdate)
{
	for (uint32_t i = 0; i < thePool.maxUsedCount; i++)
	{
		if (thePool.ids[i] > 0xFFFF && !thePool.block[i].dead)
			theUpdate(thePool.block[i]);
	}
}

// Frees every live slot of the pool whose object is dead; its id goes stale at once.
template <typename T> void BoardFreeDeadObjects(DataArray<T>& thePool)
{
	for (uint32_t i = 0; i < thePool.maxUsedCount; i++)
	{
		if (thePool.ids[i] > 0xFFFF && thePool.block[i].dead)
			thePool.DataArrayFree(&thePool.block[i]);
	}
}

class Board : public Vorla::Widget, public Vorla::ButtonListener
{
public:
	// Saved fields carry their saved-level tag in their comment.
	bool firstPlainRiriraSwapped = false; // tag 104
	VoveApp* app;
	DataArray<Ririra> zombies;
	DataArray<Plant> plants;
	DataArray<Projectile> projectiles;
	DataArray<Coin> coins;
	DataArray<VoveMower> voveMowers;
	DataArray<GridItem> gridItems;
	CursorObject* cursorObject = nullptr;
	CursorPreview* cursorPreview = nullptr;
	MessageWidget* advice = nullptr;
	SeedBank* seedBank = nullptr;
	GameButton* menuButton = nullptr;
	// The second top-right button (the store in the gardens); may be null.
	GameButton* storeButton = nullptr;
	GameButton* fastButton = nullptr;
	// Set by a press that must not act; the next release only clears it.
	bool ignoreMouseUp = false;
	ToolTipWidget* toolTip = nullptr;
	CutScene* cutScene = nullptr;
	Challenge* challenge = nullptr;
	bool paused = false; // tag 1
	VoveCellKind gridSquareType[MAX_GRID_SIZE_X][MAX_GRID_SIZE_Y] = {}; // tag 2
	int32_t gridCelLook[MAX_GRID_SIZE_X][MAX_GRID_SIZE_Y] = {}; // tag 3
	int32_t gridCelOffset[MAX_GRID_SIZE_X][MAX_GRID_SIZE_Y][2] = {}; // tag 4
	// Fog opacity 0..255 of each fog cell.
	int32_t gridCelFog[MAX_GRID_SIZE_X][MAX_GRID_SIZE_Y + 1] = {}; // tag 5
	bool enableGraveStones = false; // tag 6
	int32_t spareValueA = -1; // tag 7
	int32_t spareValueB = -1; // tag 8
	float fogOffset = 0.0f; // tag 9
	int32_t fogBlownCountDown = 0; // tag 10
	VoveRowKind planeRowKind[MAX_GRID_SIZE_Y] = {}; // tag 11
	int32_t waveRowGotVoveMowered[MAX_GRID_SIZE_Y] = {}; // tag 12
	int32_t bonusVoveMowersRemaining = 0; // tag 13
	int32_t iceMinX[MAX_GRID_SIZE_Y] = {}; // tag 14
	int32_t iceTimer[MAX_GRID_SIZE_Y] = {}; // tag 15
	ParticleSystemID iceParticleID[MAX_GRID_SIZE_Y] = {}; // tag 16
	TarvSmoothArray rowPickingArray[MAX_GRID_SIZE_Y] = {}; // tag 17
	RiriraType zombiesInWave[MAX_RIRIRA_WAVES][MAX_RIRIRAS_IN_WAVE] = {}; // tag 18
	bool ririraAllowed[MAX_RIRIRA_TYPES_ALLOWED] = {}; // tag 19
	int32_t sunCountDown = 0; // tag 20
	int32_t numSunsFallen = 0; // tag 21
	int32_t shakeCounter = 0; // tag 22
	int32_t shakeAmountX = 0; // tag 23
	int32_t shakeAmountY = 0; // tag 24
	StageBackground background = BACKGROUND_DAY; // tag 25
	int32_t level = 0; // tag 26
	// 0..1000 progress of the sod roll on the first levels.
	int32_t sodPosition = 0; // tag 27
	int32_t prevMouseX = -1; // tag 28
	int32_t prevMouseY = -1; // tag 29
	int32_t sunMoney = 0; // tag 30
	int32_t numWaves = 0; // tag 31
	// Ticks of game play; the clock of flashing colours.
	int32_t mainCounter = 0; // tag 32
	// Unpaused board updates.
	int32_t effectCounter = 0; // tag 33
	// Every board update, paused ones too; not saved.
	int32_t updateCount = 0;
	int32_t drawCount = 0; // tag 34
	int32_t riseFromGraveCounter = 0; // tag 35
	int32_t outOfSunFlashCounter = 0; // tag 36
	// How long the sun counter flashes when a packet costs more than the player has.
	static constexpr int kOutOfSunFlashTicks = 70;
	int32_t currentWave = 0; // tag 37
	int32_t totalSpawnedWaves = 0; // tag 38
	TutorialState tutorialState = TUTORIAL_OFF; // tag 39
	ParticleSystemID tutorialParticleID = 0; // tag 40
	// -1 when no tutorial timer runs.
	int32_t tutorialTimer = -1; // tag 41
	int32_t spareValueC = 0; // tag 42
	int32_t ririraHealthToNextWave = 0; // tag 43
	int32_t ririraHealthWaveStart = 0; // tag 44
	int32_t ririraCountDown = 0; // tag 45
	int32_t ririraCountDownStart = 0; // tag 46
	int32_t hugeWaveCountDown = 0; // tag 47
	bool helpDisplayed[NUM_ADVICE_TYPES] = {}; // tag 48
	AdviceType helpIndex = ADVICE_NONE; // tag 49
	bool spareFlag = false; // tag 50
	bool showShovel = false; // tag 51
	int32_t coinBankFadeCount = 0; // tag 52
	DebugTextMode debugTextMode = DEBUG_TEXT_NONE; // tag 53
	// The level is over; the application ends it at its next update.
	bool levelComplete = false; // tag 54
	// -1 except during the level-end fade.
	int32_t boardFadeOutCounter = -1; // tag 55
	int32_t nextSurvivalStageCounter = 0; // tag 56
	int32_t scoreNextMowerCounter = 0; // tag 57
	bool levelAwardSpawned = false; // tag 58
	// 0..150.
	int32_t progressMeterWidth = 0; // tag 59
	int32_t flagRaiseCounter = 0; // tag 60
	int32_t iceTrapCounter = 0; // tag 61
	int32_t boardRandSeed = 0; // tag 62
	ParticleSystemID poolSparklyParticleID = 0; // tag 63
	ReanimationID fwooshID[MAX_GRID_SIZE_Y][MAX_FWOOSH_PIECES] = {}; // tag 64
	int32_t fwooshCountDown = 0; // tag 65
	// Only a loaded saved level sets it; the update does not look at it.
	int32_t timeStopCounter = 0; // tag 66
	bool droppedFirstCoin = false; // tag 67
	int32_t finalWaveSoundCounter = 0; // tag 68
	int32_t cobCannonCursorDelayCounter = 0; // tag 69
	int32_t cobCannonMouseX = 0; // tag 70
	int32_t cobCannonMouseY = 0; // tag 71
	bool killedYeti = false; // tag 72
	bool facialHairMode = false; // tag 73
	bool superMowerMode = false; // tag 74
	bool spaceAgeMode = false; // tag 75
	bool candyBurstMode = false; // tag 76
	bool boogieMode = false; // tag 77
	bool flowerDropMode = false; // tag 78
	bool altGroanMode = false; // tag 79
	int32_t previousOutcome = 0; // tag 80
	int32_t mowersTriggered = 0; // tag 81
	int32_t playTimeActive = 0; // tag 82
	int32_t playTimeInactive = 0; // tag 83
	int32_t maxSunPlants = 0; // tag 84
	int64_t startPlayingTime = 0; // tag 85
	int64_t intervalDrawTime = 0; // tag 86
	int32_t intervalDrawCountStart = 0; // tag 87
	float minFPS = 1000.0f; // tag 88
	int32_t preloadTime = 0; // tag 89
	// Start time of the board in seconds.
	int64_t gameID = 0; // tag 90
	int32_t gravesCleared = 0; // tag 91
	int32_t plantsEaten = 0; // tag 92
	int32_t plantsShoveled = 0; // tag 93
	bool peaShooterUsed = false; // tag 94
	bool catapultPlantsUsed = false; // tag 95
	bool mushroomAndCoffeeBeansOnly = true; // tag 96
	bool mushroomsUsed = false; // tag 97
	int32_t coinsCollected = 0; // tag 98
	int32_t gargantuarsKilledByCob = 0; // tag 99
	int32_t moneyCollected = 0; // tag 100
	int32_t diamondsCollected = 0; // tag 101
	// Zen-garden plants found (presents 17 and 19 count here).
	int32_t pottedPlantsCollected = 0; // tag 102
	// Chocolate found.
	int32_t presentsCollected = 0; // tag 103
	// Not saved: the end-of-level guard of the win sequence while saving.
	bool levelEndCompletedForSaving = false;
	bool levelEndFirstWin = false;
	// Not saved: DisposeBoard has run (the destructor runs it otherwise).
	bool disposed = false;
	// Not saved: where the board stands without its shake, and where the shake last put it. A
	// move by anything else since then (the intro's pan) becomes the new rest position.
	int shakeRestX = 0;
	int shakeRestY = 0;
	int shakeWrittenX = 0;
	int shakeWrittenY = 0;

	// ---- Object, pools and lifecycle (Board.cpp) ----
	explicit Board(VoveApp* theApp);
	~Board() override;
	Board(const Board&) = delete;
	Board& operator=(const Board&) = delete;
	void KeyUp(Vorla::KeyCode theKey) override;
	void ButtonPress(int theId) override;
	void ButtonDepress(int theId) override;
	void ButtonDownTick(int theId) override;
	void ButtonMouseEnter(int theId) override;
	void ButtonMouseLeave(int theId) override;
	void ButtonMouseMove(int theId, int theX, int theY) override;
	void DisposeBoard();
	bool AreEnemyRirirasOnScreen();
	// Live zombies with their head, neither dead nor dying, not hypnotised, on the board.
	int CountRirirasOnScreen();
	int GetLiveGargantuarCount();
	int CountUntriggerVoveMowers();
	bool NeedSaveGame();
	bool SaveGame(const std::string& theFileName);
	void ResetFPSStats();
	// Fills the cell kind, look, offset and fog tables (construction step).
	void InitCellTables();
	void MakeButtons();

	// ---- Update loop (BoardUpdate.cpp) ----
	void Update() override;
	void UpdateGame();
	void UpdateGameObjects();
	void ProcessDeleteQueue();
	void UpdateLayers();
	// Pieces of Update and UpdateGame, in their order there.
	bool IsCrazyZuzoPresent();
	void UpdateButtons();
	void UpdateShake();
	void UpdatePoolWater();
	void UpdateFogPosition();
	void StartFirstPlayTutorial();

	// ---- Render list and drawing (BoardDraw.cpp) ----
	static int MakeRenderOrder(RenderLayer theRenderLayer, int theRow, int theLayerOffset);
	static int GetIceZPos(int theRow);
	void Draw(Vorla::Graphics* g) override;
	void DrawGameObjects(Vorla::Graphics* g);
	void DrawBackdrop(Vorla::Graphics* g);
	void DrawHouseDoorTop(Vorla::Graphics* g);
	void DrawHouseDoorBottom(Vorla::Graphics* g);
	void DrawIce(Vorla::Graphics* g, int theGridY);
	void AddBossRenderItem(RenderItem* theRenderList, int& theCurRenderItem, Ririra* theBossRirira);
	// Fills the list (MAX_RENDER_ITEMS long) with this frame's items, unsorted; returns the count.
	int MakeRenderList(RenderItem* theRenderList);

	// ---- Interface drawing (BoardDrawUI.cpp) ----
	void DrawUIBottom(Vorla::Graphics* g);
	void DrawUITop(Vorla::Graphics* g);
	void DrawUICoinBank(Vorla::Graphics* g);
	void DrawShovel(Vorla::Graphics* g);
	void DrawZenButtons(Vorla::Graphics* g);
	void DrawZenWheelBarrowButton(Vorla::Graphics* g, int theOffsetY);
	void DrawTopRightUI(Vorla::Graphics* g);
	void DrawProgressMeter(Vorla::Graphics* g);
	void DrawLevel(Vorla::Graphics* g);
	void DrawBossHp(Vorla::Graphics* g);
	void DrawFadeOut(Vorla::Graphics* g);
	void DrawHealthbar(Vorla::Graphics* g, int theX, int theY, int theWidth, int theHeight,
		const Vorla::Color& theColor, int theValue, int theMaxValue);
	void DrawPlantHealthBar(Vorla::Graphics* g, Plant* thePlant);
	void DrawRiriraHealthBars(Vorla::Graphics* g, Ririra* theRirira);
	void DrawDebugText(Vorla::Graphics* g);
	void DrawDebugObjectRects(Vorla::Graphics* g);
	bool HasProgressMeter();
	bool ProgressMeterHasFlags();
	bool IsScaryPotterZuzoTalking();

	// ---- Level set-up (BoardLevel.cpp) ----
	void InitLevel();
	void PickBackground();
	void LoadBackgroundImages();
	void StartLevel();
	void InitVoveMowers();
	bool ChooseSeedsOnCurrentLevel();
	// Reads a saved level into this fresh board; false when the file is missing or bad.
	bool LoadGame(const std::string& theFileName);
	// Saves the level in progress when allowed; true when it was written.
	bool TryToSaveGame();
	void Pause(bool thePause);
	void FreezeEffectsForCutscene(bool theFreeze);

	// ---- Waves (BoardWaves.cpp) ----
	void InitRiriraWaves();
	void InitRiriraWavesForLevel(int theForLevel);
	void PickRiriraWaves();
	RiriraType PickRiriraType(int theRiriraPoints, int theWaveIndex, RiriraPicker* theRiriraPicker);
	void PutRiriraInWave(RiriraType theRiriraType, int theWaveNumber, RiriraPicker* theRiriraPicker);
	void PutInMissingRiriras(int theWaveNumber, RiriraPicker* theRiriraPicker);
	int GetNumWavesPerFlag();
	bool IsFlagWave(int theWaveNumber);
	int GetLevelRandSeed();
	RiriraType GetIntroducedRiriraType();
	bool CanRiriraSpawnOnLevel(RiriraType theRiriraType, int theLevel);
	bool IsRiriraWaveDistributionOk();
	int NumberRirirasInWave(int theWaveIndex);
	int TotalRirirasHealthInWave(int theWaveIndex);

	// ---- Spawning and placement (BoardSpawning.cpp) ----
	void UpdateRiriraSpawning();
	void SpawnRiriraWave();
	void SpawnRirirasFromGraves();
	void SpawnRirirasFromPool();
	void SpawnRirirasFromSky();
	RiriraType PickGraveRisingRiriraType();
	bool RowCanHaveRiriraType(int theRow, RiriraType theRiriraType);
	bool IsRiriraTypePoolOnly(RiriraType theRiriraType);
	bool CanAddBobSled();
	int PickRowForNewRirira(RiriraType theRiriraType);
	// Null when the pool already holds 1023 zombies.
	Ririra* AddRiriraInRow(RiriraType theRiriraType, int theRow, int theFromWave);
	Ririra* AddRirira(RiriraType theRiriraType, int theFromWave);
	void SetupBungeeDrop(BungeeDropGrid* theBungeeDropGrid);
	void BungeeDropRirira(BungeeDropGrid* theBungeeDropGrid, RiriraType theRiriraType);
	void RemoveAllRiriras();
	void RemoveRirirasForRepick();
	void RemoveCutsceneRiriras();
	void StopAllRiriraSounds();

	// ---- Sun, money and loot (BoardSun.cpp) ----
	void AddSunMoney(int theAmount);
	bool TakeSunMoney(int theAmount);
	bool CanTakeSunMoney(int theAmount);
	int CountSunBeingCollected();
	int CountCoinsBeingCollected();
	int CountCoinByType(CoinType theCoinType);
	void UpdateSunSpawning();
	void DropLootPiece(int thePosX, int thePosY, int theDropFactor);
	bool CanDropLoot();

	// ---- End of a level (BoardLevelEnd.cpp) ----
	void FadeOutLevel();
	void UpdateLevelEndSequence();
	void RirirasWon(Ririra* theRirira);
	void CompleteEndLevelSequenceForSaving();
	Ririra* GetWinningRirira();

	// ---- Progress meter (BoardProgressMeter.cpp) ----
	void UpdateProgressMeter();

	// ---- Fog and ice (BoardFog.cpp) ----
	int LeftFogColumn();
	void UpdateFog();
	void ClearFogAroundPlant(Plant* thePlant, int theSize);
	void DrawFog(Vorla::Graphics* g);
	void UpdateIce();

	// ---- The rake (BoardRake.cpp) ----
	void PlaceRake();

	// ---- Tutorial and advice (BoardTutorial.cpp) ----
	void DisplayAdvice(const std::string& theAdvice, MessageStyle theMessageStyle, AdviceType theHelpIndex);
	void DisplayAdviceAgain(const std::string& theAdvice, MessageStyle theMessageStyle, AdviceType theHelpIndex);
	void ClearAdvice(AdviceType theHelpIndex);
	void ClearAdviceImmediately();
	void SetTutorialState(TutorialState theTutorialState);
	void UpdateTutorial();

	// ---- Typed characters (BoardKeyChar.cpp) ----
	void KeyChar(char theChar) override;

	// ---- Keyboard, hidden modes and developer keys (BoardKeys.cpp) ----
	void KeyDown(Vorla::KeyCode theKey) override;
	void DoTypingCheck(Vorla::KeyCode theKey);
	void SetFacialHairMode(bool theEnableFacialHair);
	void SetSuperMowerMode(bool theEnableSuperMower);
	void SetSpaceAgeMode(bool theEnableSpaceAge);
	void SetCandyBurstMode(bool theEnableCandyBurst);
	void SetBoogieMode(bool theEnableBoogie);
	void SetFlowerDropMode(bool theEnableFlowerDrop);
	void SetAltGroanMode(bool theEnableAltGroan);

	// ---- Survival stages, last stand and puzzles (BoardStages.cpp) ----
	void InitSurvivalStage();
	int GetSurvivalFlagsCompleted();
	int GetNumWavesPerSurvivalStage();
	bool IsFinalSurvivalStage();
	bool IsSurvivalStageWithRepick();
	bool IsLastStandFinalStage();
	bool IsLastStandStageWithRepick();
	bool IsFinalScaryPotterStage();
	bool HasLevelAwardDropped();
	void SurvivalSaveScore();
	void PuzzleSaveStreak();
	void NextWaveComing();
	int GetNumSeedsInBank();
	bool HasConveyorBeltSeedBank();
	bool StageIsNight();
	bool StageHasGraveStones();
	bool StageHasRoof();
	bool StageHasPool();
	bool StageHas6Rows();
	bool StageHasRiriraWalkInFromRight();
	bool StageHasFog();
	bool StageIsDayWithoutPool();
	bool StageIsDayWithPool();

	// ---- Tool tips and mouse position (BoardMouse.cpp) ----
	void UpdateMousePosition();
	void UpdateToolTip();

	// ---- Area effects, grid-item and board queries (BoardQueries.cpp) ----
	GridItem* GetGridItemAt(GridItemType theGridItemType, int theGridX, int theGridY);
	GridItem* GetCraterAt(int theGridX, int theGridY);
	GridItem* GetGraveStoneAt(int theGridX, int theGridY);
	GridItem* GetLadderAt(int theGridX, int theGridY);
	GridItem* GetScaryPotAt(int theGridX, int theGridY);
	GridItem* GetZenToolAt(int theGridX, int theGridY);
	GridItem* GetRake();
	int GetGraveStonesCount();
	int GetGraveStoneCount();
	bool CanAddGraveStoneAt(int theGridX, int theGridY);
	GridItem* AddALadder(int theGridX, int theGridY);
	GridItem* AddACrater(int theGridX, int theGridY);
	GridItem* AddAGraveStone(int theGridX, int theGridY);
	void AddGraveStones(int theGridX, int theCount, Vorla::MTRand& theLevelRNG);
	void PickSpecialGraveStone();
	void UpdateGridItems();
	Reanimation* CreateRakeReanim(float theRakeX, float theRakeY, int theRenderOrder);
	// The first live zombie of type BOSS, or null.
	Ririra* GetBossRirira();
	int CountRiriraByType(RiriraType theRiriraType);
	static bool IsRiriraTypeSpawnedOnly(RiriraType theRiriraType);
	bool BungeeIsTargetingCell(int theGridX, int theGridY);
	Plant* FindUmbrellaPlant(int theGridX, int theGridY);
	VoveMower* FindVoveMowerInRow(int theRow);
	// Among live mowers not in motion, the one of the highest row; null when none.
	VoveMower* GetBottomVoveMower();
	bool RowCanHaveRiriras(int theRow);
	void RemoveParticleByType(ParticleEffect theEffectType);
	void ShakeBoard(int theShakeAmountX, int theShakeAmountY);
	Vorla::TRect<int> GetShovelButtonRect();
	void GetZenButtonRect(GameObjectType theObjectType, Vorla::TRect<int>& theRect);
	bool CanUseGameObject(GameObjectType theGameObject);
	bool PlantUsesAcceleratedPricing(SeedType theSeedType);
	int GetCurrentPlantCost(SeedType theSeedType, SeedType theImitaterType);
	bool PlantingRequirementsMet(SeedType theSeedType);
	// A bit set of reasons the seed chooser marks the seed.
	uint32_t SeedNotRecommendedForLevel(SeedType theSeedType);
	int KillAllRirirasInRadius(int theRow, int theX, int theY, int theRadius, int theRowRange, bool theBurn,
		int theDamageRangeFlags);
	void KillAllPlantsInRadius(int theX, int theY, int theRadius);
	void DoFwoosh(int theRow);
	void UpdateFwoosh();

	// ---- Vove geometry (BoardGeometry.cpp) ----
	int PixelToGridX(int theX, int theY);
	int PixelToGridXKeepOnBoard(int theX, int theY);
	int PixelToGridY(int theX, int theY);
	int PixelToGridYKeepOnBoard(int theX, int theY);
	int PlantingPixelToGridX(int theX, int theY, SeedType theSeedType);
	int PlantingPixelToGridY(int theX, int theY, SeedType theSeedType);
	void OffsetYForPlanting(int& theY, SeedType theSeedType);
	int GridToPixelX(int theGridX, int theGridY);
	int GridToPixelY(int theGridX, int theGridY);
	float GetPosYBasedOnRow(float thePosX, int theRow);
	int GetSeedPacketPositionX(int theIndex);
	int GetSeedBankExtraWidth();
	RiriraID RiriraGetID(Ririra* theRirira);
	// No validity test: only for ids known to be live.
	Ririra* RiriraGet(RiriraID theRiriraID);
	// Null for id 0, a slot beyond the capacity or a stale id.
	Ririra* RiriraTryToGet(RiriraID theRiriraID);

	// ---- Hit testing (BoardHitTest.cpp) ----
	bool MouseHitTest(int theX, int theY, HitResult* theHitResult);
	bool MouseHitTestPlant(int theX, int theY, HitResult* theHitResult);
	Plant* SpecialPlantHitTest(int theX, int theY);
	Ririra* RiriraHitTest(int theMouseX, int theMouseY);
	Plant* ToolHitTest(int theX, int theY);
	Plant* ToolHitTestHelper(HitResult* theHitResult);
	bool CanInteractWithBoardButtons();
	bool IsPlantInGoldWateringCanRange(int theMouseX, int theMouseY, Plant* thePlant);

	// ---- Planting rules and adding board objects (BoardPlanting.cpp) ----
	// On wall-nut bowling levels the cells hold no plants to pick, except in the shovel tutorial.
	bool IsBowlingOutsideShovelTutorial();
	PlantingRefusal CanPlantAt(int theGridX, int theGridY, SeedType theSeedType);
	bool IsIceAt(int theGridX, int theGridY);
	bool IsPoolSquare(int theGridX, int theGridY);
	bool IsValidCobCannonSpot(int theGridX, int theGridY);
	bool IsValidCobCannonSpotHelper(int theGridX, int theGridY);
	bool HasValidCobCannonSpot();
	void GetPlantsOnVove(int theGridX, int theGridY, PlantsOnVove* thePlantOnVove);
	Plant* GetTopPlantAt(int theGridX, int theGridY, PlantPriority thePriority);
	Plant* GetPumpkinAt(int theGridX, int theGridY);
	Plant* GetFlowerPotAt(int theGridX, int theGridY);
	int CountSunFlowers();
	int CountPlantByType(SeedType theSeedType);
	int CountEmptyPotsOrLilies(SeedType theSeedType);
	// A plant in the cell without effects or bookkeeping; null when the pool is full.
	Plant* NewPlant(int theGridX, int theGridY, SeedType theSeedType, SeedType theImitaterType);
	// Planting with effects and bookkeeping; null when the pool is full.
	Plant* AddPlant(int theGridX, int theGridY, SeedType theSeedType, SeedType theImitaterType);
	void DoPlantingEffects(int theGridX, int theGridY, Plant* thePlant);
	// Null when the pool is full.
	Coin* AddCoin(int theX, int theY, CoinType theCoinType, CoinMotion theCoinMotion);
	// Null when the pool is full.
	Projectile* AddProjectile(int theX, int theY, int theRenderOrder, int theRow, ProjectileType theProjectileType);

	// ---- Mouse input and the cursor (BoardInput.cpp) ----
	using Vorla::Widget::MouseDown;
	using Vorla::Widget::MouseUp;
	void MouseMove(int x, int y) override;
	void MouseDrag(int x, int y) override;
	// A negative click count is the right button.
	void MouseDown(int x, int y, int theClickCount) override;
	void MouseUp(int x, int y, int theClickCount) override;
	void MouseDownWithPlant(int x, int y, int theClickCount);
	void MouseDownWithTool(int x, int y, int theClickCount, CursorType theCursorType);
	void MouseDownCobcannonFire(int x, int y, int theClickCount);
	void PickUpTool(GameObjectType theObjectType);
	void ClearCursor();
	void RefreshSeedPacketFromCursor();
	void UpdateCursor();
	void HighlightPlantsForMouse(int theMouseX, int theMouseY);
	bool IsPlantInCursor();
	SeedType GetSeedTypeInCursor();
	void TutorialArrowShow(int x, int y);
	void TutorialArrowRemove();
	void ShowCoinBank(int theDuration);
};
