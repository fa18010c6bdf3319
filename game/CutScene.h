// The scripted sequences of one board: the level intro (view on the house, the street, the seed
// chooser, sod, mowers, graves, fog, boss, ready-set-plant), Revid Zuzo's lines in it, the
// zombies-won sequence and the two presentation modes. One per board, made and deleted with it.
// Members by concern: CutScene.cpp (intro timeline and predicates), CutSceneStreet.cpp (street
// zombies, vove items, preloading), CutSceneZuzo.cpp (Revid Zuzo, scene input, zombies won) and
// CutSceneUpsell.cpp (the tour and the intro mode with their sample boards).
#pragma once
#include "framework/KeyCodes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorla
{
class Graphics;
} // namespace Vorla

class Board;
class ChallengeScreen;
class Ririra;
class VoveApp;
enum RiriraType : int32_t;

constexpr int STREET_GRID_SIZE = 5;

// The numbers of Revid Zuzo's messages ("[CRAZY_ZUZO_n]") on which the level intro and the upsell
// tour act when he comes to them.
enum ZuzoMessage : int32_t
{
	ZUZO_MESSAGE_SHOVEL_ADD_WALLNUTS = 107,
	ZUZO_MESSAGE_WHACK_CONVEYOR_STARTS = 405,
	ZUZO_MESSAGE_WHACK_GRAVES_RISE = 406,
	// The two seed-slot offers, each followed by the line for a yes and the line for a no.
	ZUZO_MESSAGE_FIRST_SLOT_OFFER = 1503,
	ZUZO_MESSAGE_FIRST_SLOT_BOUGHT = 1510,
	ZUZO_MESSAGE_FIRST_SLOT_DECLINED = 1520,
	ZUZO_MESSAGE_SECOND_SLOT_OFFER = 1553,
	ZUZO_MESSAGE_SECOND_SLOT_BOUGHT = 1560,
	ZUZO_MESSAGE_SECOND_SLOT_DECLINED = 1570,
	ZUZO_MESSAGE_BOWLING_SHOVEL_LESSON = 2406,
	ZUZO_MESSAGE_BOWLING_ADD_WALLNUTS = 2407,
	ZUZO_MESSAGE_BOWLING_CONVEYOR_STARTS = 2411,
	ZUZO_MESSAGE_TREE_OF_WISDOM_GIFT = 3200,
	// The upsell tour, from its first line to its last.
	ZUZO_MESSAGE_TOUR_FIRST = 3300,
	ZUZO_MESSAGE_TOUR_SHOWS_SQUASH = 3305,
	ZUZO_MESSAGE_TOUR_SHOWS_THREEPEATER = 3306,
	ZUZO_MESSAGE_TOUR_SHOWS_MAGNET = 3307,
	ZUZO_MESSAGE_TOUR_PUTS_PLANTS_AWAY = 3309,
	ZUZO_MESSAGE_TOUR_PLACES = 3311,
	ZUZO_MESSAGE_TOUR_SHOWS_POOL = 3312,
	ZUZO_MESSAGE_TOUR_SHOWS_FOG = 3313,
	ZUZO_MESSAGE_TOUR_SHOWS_MINI_GAMES = 3314,
	ZUZO_MESSAGE_TOUR_SHOWS_ZEN_GARDEN = 3315,
	ZUZO_MESSAGE_TOUR_SHOWS_ROOF = 3316,
	ZUZO_MESSAGE_TOUR_LAST = 3317,
};
// The street to the right of the vove: [column][row], true where a zombie stands.
using StreetGrid = bool[STREET_GRID_SIZE][STREET_GRID_SIZE];

class CutScene
{
public:
	VoveApp* app = nullptr;
	Board* board = nullptr;
	// The scene clock in milliseconds of game time; 10 per update.
	int32_t sceneTime = 0;
	// Phase lengths of the intro, set by StartLevelIntro.
	int32_t sodTime = 0;
	int32_t graveTime = 0;
	int32_t readySetPlantTime = 0;
	int32_t fogTime = 0;
	int32_t bossTime = 0;
	int32_t crazyZuzoTime = 0;
	int32_t voveMowerTime = 0;
	// The first message Revid Zuzo speaks in this intro; -1 none.
	int32_t crazyZuzoDialog = -1;
	// The seed chooser is open and the clock holds.
	bool seedChoosing = false;
	uint32_t zombiesWonReanimID = 0;
	bool preloaded = false;
	bool placedStreetRiriras = false;
	bool placedVoveItems = false;
	// The tour's step: updates left and the current message (-1 before the first).
	int32_t crazyZuzoCountdown = 0;
	int32_t crazyZuzoMessage = -1;
	// The presentation boards.
	bool sampleBoardOff = false;
	ChallengeScreen* upsellChallengeScreen = nullptr;
	bool simulatingBoard = false;
	std::vector<std::string> trackedResourceGroups;

	CutScene(VoveApp* theApp, Board* theBoard);
	~CutScene();
	CutScene(const CutScene&) = delete;
	CutScene& operator=(const CutScene&) = delete;

	// ---- Intro timeline and predicates (CutScene.cpp) ----
	void StartLevelIntro();
	void Update();
	void AnimateBoard();
	void CancelIntro();
	void EndSeedChooser();
	void StartSeedChooser();
	void ShowShovel();
	// EaseInOut from theStartValue to theEndValue as sceneTime goes from theStartTime to theEndTime.
	int CalcPosition(int theStartTime, int theEndTime, int theStartValue, int theEndValue);
	// The end of the intro: play starts when sceneTime reaches it.
	int GetIntroEndTime();
	bool IsNonScrollingCutscene();
	bool IsSurvivalRepick();
	bool IsScrolledLeftAtStart();
	bool IsBeforePreloading();
	bool ShowRiriraWalking();
	bool IsShowingCrazyZuzo();
	bool IsAfterSeedChooser();
	bool IsInShovelTutorial();
	// The player may be offered a seed slot now, having bought exactly theUpgradesBought of them.
	bool CanGetPacketUpgrade(int theUpgradesBought);
	bool CanGetPacketUpgrade();
	bool CanGetSecondPacketUpgrade();

	// ---- Street zombies, vove items and preloading (CutSceneStreet.cpp) ----
	void PlaceStreetRiriras();
	bool CanRiriraGoInGridSpot(RiriraType theRiriraType, int theGridX, int theGridY, const StreetGrid& theGrid);
	// A free suitable cell picked at random, (2, 2) when there is none.
	void FindPlaceForStreetRiriras(RiriraType theRiriraType, const StreetGrid& theGrid, int& theGridX, int& theGridY);
	void FindAndPlaceRirira(RiriraType theRiriraType, StreetGrid& theGrid);
	// Null when the board refused the zombie.
	Ririra* PlaceARirira(RiriraType theRiriraType, int theGridX, int theGridY);
	static bool Is2x2Ririra(RiriraType theRiriraType);
	void PlaceVoveItems();
	void AddFlowerPots();
	void AddGraveStoneParticles();
	void PreloadResources();

	// ---- Revid Zuzo, scene input and the zombies-won sequence (CutSceneZuzo.cpp) ----
	void AdvanceCrazyZuzoDialog(bool theSkipping);
	int ParseDelayTimeFromMessage();
	int ParseTalkTimeFromMessage();
	void MouseDown(int theX, int theY);
	void KeyDown(Vorla::KeyCode theKey);
	void StartRirirasWon();
	void UpdateRirirasWon();
	void RiriraWonClick();
	bool IsCutSceneOver();
	// The seed-slot offer after messages 1503 and 1553: a modal dialog, then Revid Zuzo's answer.
	void OfferSeedSlotUpgrade(int theAskedAt);

	// ---- Presentation modes (CutSceneUpsell.cpp) ----
	bool ShouldRunUpsellBoard();
	void ClearUpsellBoard();
	Ririra* AddUpsellRirira(RiriraType theRiriraType, int theX, int theRow);
	void LoadIntroBoard();
	void LoadUpsellBoardPool();
	void LoadUpsellBoardFog();
	void LoadUpsellBoardRoof();
	void LoadUpsellChallengeScreen();
	void UpdateUpsell();
	void DrawUpsell(Vorla::Graphics* g);
	void UpdateIntro();
	void DrawIntro(Vorla::Graphics* g);

private:
	// ---- Pieces of the intro timeline (CutScene.cpp) ----
	// Pieces of AnimateBoard: the sod roll; the mowers rolling in and the fog coming in.
	void AnimateSod();
	void AnimateMowersAndFog();
	// Revid Zuzo says every line left at once, as when the intro is cancelled.
	void SayEveryRemainingLine();

	// ---- Pieces of preloading (CutSceneStreet.cpp) ----
	// Pieces of PreloadResources: the animation definitions the level needs; the plants and
	// zombies of the presentation boards (PreloadSampleBoards, with the presentations below).
	void PreloadReanimations();

	// ---- Pieces of Revid Zuzo's talk and the zombies-won sequence (CutSceneZuzo.cpp) ----
	// Revid Zuzo's last line is over: he leaves and the level's music goes on.
	void EndCrazyZuzoTalk(bool theSkipping);
	// Scene 2 with Revid Zuzo's part of the intro still running (his lines come then).
	bool IsCrazyZuzoPartRunning();
	void ShowGameOverDialog();
	// The number after the first theTag in Revid Zuzo's current tour message; 100 without one.
	int ParseTimeFromMessage(const char* theTag);

	// ---- Pieces of the presentation modes (CutSceneUpsell.cpp) ----
	void PreloadSampleBoards();
	// Fills the board from sample board theBoardIndex (intro, pool, fog, roof) and runs it.
	void LoadSampleBoard(int theBoardIndex);
	void StartUpsellMessage(int theMessage);
	// Fast-forwards the freshly filled sample board by 100 silent updates.
	void SimulateSampleBoard();
	// One of the sound cues of the intro mode, heard although game sounds are muted.
	void PlayUnmutedSample(int64_t theSoundId);
};
