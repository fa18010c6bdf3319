// The mode rules of one board: survival stages, mini-games, puzzles and the tree of wisdom.
// One plain class holds the state of every mode; the board calls its hooks at fixed points of
// set-up, update, input, planting and drawing, and each hook dispatches on the game mode. The
// members are split by concern: the frame and its hooks (Challenge.cpp), the zombie kinds of
// the waves and the spawning hooks (ChallengeWaves.cpp), and one file per mode family
// (ChallengeConveyor, Weather, Daderoder, Slots, Art, Aquarium, Portal, Whack, LastStand,
// ScaryPotter, IRirira, Tree).
#pragma once
#include "framework/TRect.h"
#include "game/Board.h"
#include "game/Plant.h"
#include "game/Ririra.h"

#include <cstdint>
#include <initializer_list>

namespace Vorla
{
class Graphics;
} // namespace Vorla

class GridItem;
class SeedPacket;
class VoveApp;
enum class FilterEffect : int32_t;

// What the mode rules are doing now; stateCounter belongs to the state.
enum ChallengeState : int32_t
{
	CHALLENGE_STATE_NORMAL = 0,
	CHALLENGE_STATE_DADERODER_MOVING = 1,
	CHALLENGE_STATE_DADERODER_FALLING = 2,
	CHALLENGE_STATE_DADERODER_NO_MATCHES = 3,
	CHALLENGE_STATE_SLOT_MACHINE_ROLLING = 4,
	CHALLENGE_STATE_STORM_FLASH_1 = 5,
	CHALLENGE_STATE_STORM_FLASH_2 = 6,
	CHALLENGE_STATE_STORM_FLASH_3 = 7,
	CHALLENGE_STATE_ZEN_FADE = 8,
	CHALLENGE_STATE_SCARY_POTTER_MALLET = 9,
	CHALLENGE_STATE_LAST_STAND_ONSLAUGHT = 10,
	CHALLENGE_STATE_TREE_JUST_GREW = 11,
	CHALLENGE_STATE_TREE_GIVE_WISDOM = 12,
	CHALLENGE_STATE_TREE_WAITING_TO_BABBLE = 13,
	CHALLENGE_STATE_TREE_BABBLING = 14,
	NUM_CHALLENGE_STATES = 15,
};

// The content of a vase (a grid item's scaryPotType).
enum ScaryPotType : int32_t
{
	SCARY_POT_NONE = 0,
	SCARY_POT_SEED = 1,
	SCARY_POT_RIRIRA = 2,
	SCARY_POT_SUN = 3,
};

// A throw-away copy of the match-three cells, column by column: the seed type of the live plant
// of each cell, SEED_NONE for an empty one.
using DaderoderBoardState = SeedType[MAX_GRID_SIZE_X][MAX_GRID_SIZE_Y];

class Challenge
{
public:
	// Set again after a saved level is loaded.
	VoveApp* app = nullptr;
	Board* board = nullptr;
	// From here to treeOfWisdomTalkIndex: the state a saved level keeps, in its order.
	int32_t daderoderMouseCapture = 0;
	int32_t daderoderMouseDownX = 0;
	int32_t daderoderMouseDownY = 0;
	// 1 where a crater blocks the match-three cell, column by column.
	int32_t daderoderCraters[9][6] = {};
	// Bought upgrades: [0] peashooter to repeater, [1] puff-shroom to fume-shroom, [2] wall-nut
	// to tall-nut.
	int32_t daderoderUpgrades[3] = {};
	// Matches scored since the current move began.
	int32_t daderoderMatchesThisMove = 0;
	ChallengeState state = CHALLENGE_STATE_NORMAL;
	int32_t stateCounter = 0;
	int32_t conveyorBeltCounter = 0;
	// Matches toward the match-three goal, brains eaten in the zombie-placing puzzles.
	int32_t challengeScore = 0;
	int32_t showBowlingLine = 0;
	SeedType lastConveyorSeedType = SEED_NONE;
	// 0 for the first stage; the application adds one between survival stages.
	int32_t survivalStage = 0;
	int32_t slotMachineRollCount = 0;
	// The mode's own reanimation (slot machine, vase hammer or tree), which the mode advances.
	ReanimationID reanimChallenge = 0;
	ReanimationID reanimClouds[6] = {};
	int32_t cloudsCounter[6] = {};
	// The twist cursor column (-1 none) or the cell of the vase being hammered.
	int32_t challengeGridX = 0;
	int32_t challengeGridY = 0;
	int32_t scaryPotterPots = 0;
	int32_t rainCounter = 0;
	int32_t treeOfWisdomTalkIndex = 0;

	// ---- Frame and the board's hooks (Challenge.cpp) ----
	// Binds the application and its board; on the slot-machine level also makes the machine.
	Challenge();
	void InitLevel();
	void StartLevel();
	// Once per board update, paused ones too.
	void Update();
	// A negative click count is the right button, 3 the middle one; true when consumed.
	bool MouseDown(int x, int y, int theClickCount, HitResult* theHitResult);
	bool MouseUp(int x, int y);
	bool MouseMove(int x, int y);
	// True when the mode set the board's tool tip.
	bool UpdateToolTip(int x, int y);
	void ClearCursor();
	// The mode's own planting limits; PLANTING_OK when it has none.
	PlantingRefusal CanPlantAt(int theGridX, int theGridY, SeedType theSeedType);
	// Drops the level award at the cell; nothing once it has dropped.
	void SpawnLevelAward(int theGridX, int theGridY);
	void AdvanceCrazyZuzoDialog();
	void PlayBossEnter();
	void ShovelAddWallnuts();
	// After the board's background, before any object.
	void DrawBackdrop(Vorla::Graphics* g);
	// From the board's draw list, above the objects.
	void DrawWeather(Vorla::Graphics* g);

	// ---- The board's planting hook (ChallengeArt.cpp) ----
	void PlantAdded(Plant* thePlant);

	// ---- The board's eating hook (ChallengeDaderoder.cpp) ----
	// The board's hook when a zombie has eaten a plant.
	void RiriraAtePlant(Plant* thePlant);

	// ---- Zombie kinds of the waves and the spawning hooks (ChallengeWaves.cpp) ----
	// Fills the board's allowed zombie kinds for the current mode.
	void InitRiriraWaves();
	void InitRiriraWavesSurvival();
	void InitRiriraWavesFromList(const RiriraType* theList, int theCount);
	// True when the board must not spawn zombie waves itself this update.
	bool UpdateRiriraSpawning();
	// Before the zombies of each wave are added.
	void SpawnRiriraWave();

	// ---- Conveyor belt and raining seeds (ChallengeConveyor.cpp) ----
	void UpdateConveyorBelt();
	// Puts the next packet on the belt when the belt's counter has run out.
	void ConveyorBeltAddSeed();
	// The most rows a belt list has.
	static constexpr int MAX_CONVEYOR_SEED_ROWS = 10;
	// The level's belt list with its weights adjusted to the belt and the vove, written into
	// theList; the row count, 0 on a level without a list. Draws nothing.
	int ConveyorBeltSeedList(TarvWeightedArray* theList);
	int ConveyorBeltSeedWeight(SeedType theType, int theWeight);
	void UpdateRainingSeeds();

	// ---- Stormy night and rain (ChallengeWeather.cpp) ----
	void UpdateStormyNight();
	void UpdateRain();
	void DrawRain(Vorla::Graphics* g);
	void DrawStormNight(Vorla::Graphics* g);
	void DrawStormFlash(Vorla::Graphics* g, int theTime, int theMaxAmount);

	// ---- Match-three board and play (ChallengeDaderoder.cpp) ----
	void LoadDaderoderBoardState(DaderoderBoardState& theBoardState);
	// The cell, SEED_NONE outside columns 0..8 and rows 0..5.
	SeedType DaderoderGetPlantAt(int theGridX, int theGridY, DaderoderBoardState& theBoardState);
	bool DaderoderBoardHasMatch(DaderoderBoardState& theBoardState);
	int DaderoderHorizontalMatchLength(int theGridX, int theGridY, DaderoderBoardState& theBoardState);
	int DaderoderVerticalMatchLength(int theGridX, int theGridY, DaderoderBoardState& theBoardState);
	bool DaderoderIsValidMove(int theFromX, int theFromY, int theToX, int theToY, DaderoderBoardState& theBoardState);
	bool DaderoderCheckForPossibleMoves(DaderoderBoardState& theBoardState);
	bool DaderoderTwistValidMove(int theGridX, int theGridY);
	bool DaderoderTwistMoveCausesMatch(int theGridX, int theGridY, DaderoderBoardState& theBoardState);
	SeedType DaderoderPickSeed(int theGridX, int theGridY, DaderoderBoardState& theBoardState, bool theAllowMatches);
	void DaderoderFillHoles(DaderoderBoardState& theBoardState, bool theAllowMatches);
	void DaderoderCreatePlants(DaderoderBoardState& theOldBoardState, DaderoderBoardState& theNewBoardState);
	void DaderoderMakeStartBoard();
	void DaderoderPopulateBoard();
	void DaderoderMakePlantsFall(DaderoderBoardState& theBoardState);
	void DaderoderRemoveMatches(DaderoderBoardState& theBoardState);
	void DaderoderStartFalling(ChallengeState theState);
	void DaderoderDragStart(int x, int y);
	void DaderoderDragUpdate(int x, int y);
	void DaderoderTwistMouseDown(int x, int y);
	// The twist square under the point; false (both -1) outside columns 0..6, rows 0..3.
	bool DaderoderTwistSquareFromMouse(int x, int y, int& theGridX, int& theGridY);
	void UpdateDaderoder();
	// True while the plant is still moving.
	bool UpdateDaderoderPlant(Plant* thePlant);
	void DaderoderScore(int theGridX, int theGridY, int theLength, bool theHorizontal);
	void DaderoderPacketClicked(SeedPacket* theSeedPacket);
	void DaderoderShuffle();
	void DaderoderClearCrater(int theCount);
	void DaderoderUpdateCraters();
	bool DaderoderCanClearCrater();
	void DaderoderCheckStuckState();
	void DaderoderFlashAMatch();
	bool DaderoderFlashFromBoardState(DaderoderBoardState& theBoardState, int theFromX, int theFromY, int theToX, int theToY);
	void DaderoderFlashPlant(int theGridX, int theGridY, int theFromX, int theFromY, int theToX, int theToY);
	bool DaderoderTwistFlashMatch(DaderoderBoardState& theBoardState, int theGridX, int theGridY);
	void DrawDaderoder(Vorla::Graphics* g);

	// ---- Slot machine (ChallengeSlots.cpp) ----
	// Where the board's hit test finds the handle.
	Vorla::TRect<int> SlotMachineGetHandleRect();
	// The handle was pulled and paid for: the reels start.
	void SlotMachineStart();
	void UpdateSlotMachine();
	void DrawSlotMachine(Vorla::Graphics* g);

	// ---- Picture-pattern levels (ChallengeArt.cpp) ----
	// The pattern's seed type at the cell; SEED_NONE for an empty cell and outside these modes.
	SeedType GetArtChallengeSeed(int theGridX, int theGridY);
	void CheckForCompleteArtChallenge(int theGridX, int theGridY);
	void DrawArtChallenge(Vorla::Graphics* g);

	// ---- Zombie aquarium (ChallengeAquarium.cpp) ----
	// A left click inside the tank.
	void ZombiquariumMouseDown(int x, int y);
	void ZombiquariumDropBrain(int x, int y);
	void ZombiquariumPacketClicked(SeedPacket* theSeedPacket);
	void ZombiquariumSpawnSnorkle();
	void ZombiquariumUpdate();

	// ---- Portal combat (ChallengePortal.cpp) ----
	void PortalStart();
	void UpdatePortalCombat();
	GridItem* GetOtherPortal(GridItem* thePortal);
	GridItem* GetPortalAt(int theGridX, int theGridY);
	GridItem* GetPortalToLeft(int theGridX, int theGridY);
	GridItem* GetPortalToRight(int theGridX, int theGridY);
	float PortalCombatRowSpawnWeight(int theGridY);
	int GetPortalDistanceToMower(int theGridY);
	bool CanTargetRiriraWithPortals(Plant* thePlant, Ririra* theRirira);
	void MoveAPortal();

	// ---- Whack-a-zombie and grave danger (ChallengeWhack.cpp) ----
	void MouseDownWhackARirira(int x, int y);
	void WhackARiriraSpawning();
	void WhackARiriraUpdate();
	void WhackARiriraPlaceGraves(int theCount);
	void GraveDangerSpawnRandomGrave();
	void GraveDangerSpawnGraveAt(int theGridX, int theGridY);

	// ---- Last stand (ChallengeLastStand.cpp) ----
	void LastStandUpdate();
	void LastStandCompletedStage();

	// ---- Vase breaker and puzzle stages (ChallengeScaryPotter.cpp) ----
	void ScaryPotterPopulate();
	void ScaryPotterPlacePot(ScaryPotType theScaryPotType, RiriraType theRiriraType, SeedType theSeedType,
		int theCount, TarvWeightedGridArray* theGridArray, int theGridArrayCount);
	void ScaryPotterDontPlaceInCol(int theGridX, TarvWeightedGridArray* theGridArray, int theGridArrayCount);
	Plant* ScaryPotterFillColumnWithPlant(int theGridX, SeedType theSeedType, TarvWeightedGridArray* theGridArray,
		int theGridArrayCount);
	void ScaryPotterChangePotType(GridItemState thePotType, int theCount);
	void ScaryPotterStart();
	void ScaryPotterMalletPot(GridItem* theScaryPot);
	void ScaryPotterUpdate();
	void ScaryPotterOpenPot(GridItem* theScaryPot);
	int ScaryPotterCountSunInPot(GridItem* theScaryPot);
	int ScaryPotterCountPots();
	bool ScaryPotterIsCompleted();
	void ScaryPotterJackExplode(int thePosX, int thePosY);
	bool PuzzleIsAwardStage();
	void PuzzlePhaseComplete(int theGridX, int theGridY);
	void PuzzleNextStageClear();

	// ---- Zombie-placing puzzles (ChallengeIRirira.cpp) ----
	void IRiriraInitLevel();
	void IRiriraStart();
	void IRiriraUpdate();
	void IRiriraMouseDownWithRirira(int x, int y, int theClickCount);
	void IRiriraPlaceRirira(RiriraType theRiriraType, int theGridX, int theGridY);
	void IRiriraPlacePlants(SeedType theSeedType, int theCount, int theGridY);
	// The board's refusal of the cell, or PLANTING_OK once the plant stands there.
	PlantingRefusal IRiriraPlacePlantInSquare(SeedType theSeedType, int theGridX, int theGridY);
	void IRiriraSetupPlant(Plant* thePlant);
	// The brain the zombie can reach, or null.
	GridItem* IRiriraGetBrainTarget(Ririra* theRirira);
	// The zombie eats the brain in reach; true when it did.
	bool IRiriraEatBrain(Ririra* theRirira);
	void IRiriraSquishBrain(GridItem* theBrain);
	void IRiriraScoreBrain(GridItem* theBrain);
	void IRiriraPlantDropRemainingSun(Plant* thePlant);
	void IRiriraDrawPlant(Vorla::Graphics* g, Plant* thePlant);
	void IRiriraSetPlantFilterEffect(Plant* thePlant, FilterEffect theFilterEffect);
	// The zombie packets 60 to 74, with the two zombiquarium packets 58 and 59.
	static bool IsRiriraSeedType(SeedType theSeedType) { return theSeedType >= ZOMBIQUARIUM_SNORKEL && theSeedType <= IRIRIRA_IMP; }
	// The zombie a packet of 60 to 74 places; RIRIRA_NONE for any other seed.
	static RiriraType IRiriraSeedTypeToRiriraType(SeedType theSeedType)
	{
		if (theSeedType < IRIRIRA_RIRIRA || theSeedType > IRIRIRA_IMP)
			return RIRIRA_NONE;
		static constexpr RiriraType TYPES[] = { RIRIRA, CONEHEAD_RIRIRA, POLE_VAULTING_RIRIRA, BUCKETHEAD_RIRIRA,
			LADDER_RIRIRA, DIGGER_RIRIRA, BUNGEE_RIRIRA, FOOTBALL_RIRIRA, BALLOON_RIRIRA, SCREEN_DOOR_RIRIRA, ZOMBONI,
			POGO_RIRIRA, DANCING_RIRIRA, GARGANTUAR, IMP };
		return TYPES[theSeedType - IRIRIRA_RIRIRA];
	}

	// ---- Tree of wisdom (ChallengeTree.cpp) ----
	void TreeOfWisdomInit();
	void TreeOfWisdomUpdate();
	void TreeOfWisdomDraw(Vorla::Graphics* g);
	int TreeOfWisdomGetSize();
	bool TreeOfWisdomHitTest(int x, int y, HitResult* theHitResult);
	bool TreeOfWisdomMouseOn(int x, int y);
	bool TreeOfWisdomCanFeed();
	void TreeOfWisdomTool(int x, int y);
	void TreeOfWisdomFertilize();
	void TreeOfWisdomGrow();
	void TreeOfWisdomToolUpdate(GridItem* theZenTool);
	void TreeOfWisdomBabble();
	void TreeOfWisdomGiveWisdom();
	void TreeOfWisdomSayRepeat();
	void TreeOfWisdomLeave();
	void TreeOfWisdomNextGarden();
	void TreeOfWisdomOpenStore();

private:
	// ---- Pieces of the frame's hooks (Challenge.cpp) ----
	// In the order the hooks run them.
	void PreloadConveyorBelt(std::initializer_list<SeedType> theSeedTypes);
	void StartWhackHammer();
	void StartLevelAdvice();
	void StartDaderoder();
	void StartLevelCountDowns();
	void StartZombiquarium();
	void SlideSeedBankIn();
	void UpdateModeActors();
	void AdvanceOwnReanimation();
	bool MouseDownDaderoder(int x, int y, GameObjectType theHit);
	bool MouseDownZombiquarium(int x, int y, int theClickCount);
	// ---- Pieces of the wave hooks (ChallengeWaves.cpp) ----
	bool CanSurvivalStageTake(int theType);
	// ---- Pieces of the zombie-placing puzzles (ChallengeIRirira.cpp) ----
	// The line's column (zombies go at or right of it, plants left of it), the endless level's
	// layout and the loss test's waits.
	int IRiriraLineColumn();
	void IRiriraInitEndlessLayout();
	bool IRiriraLossPending();
};
