// The seed chooser: the full-window widget in which the player picks the seed packets for a
// level, one record per seed type, a row of slots mirroring the board's seed bank, the buttons
// (start, view the vove, almanac, store, menu, Imitater, the debug random pick) and the short
// flights of the packets between chooser and bank. SeedChooserScreen.cpp holds the screen,
// its moves, input and drawing; SeedChooserRules.cpp the pick rules, the start warnings,
// Revid Zuzo's and the random picks, the tool tip, the vove view and the store's re-layout.
#pragma once
#include "framework/Widget.h"

#include <cstdint>
#include <string>

namespace Vorla
{
class Graphics;
class MTRand;
} // namespace Vorla

class Board;
class GameButton;
class ToolTipWidget;
class VoveApp;
struct TarvWeightedArray;
enum SeedType : int32_t;

enum ChosenSeedState : int32_t
{
	CHOSEN_SEED_FLYING_TO_BANK = 0,
	CHOSEN_SEED_IN_BANK = 1,
	CHOSEN_SEED_FLYING_TO_CHOOSER = 2,
	CHOSEN_SEED_IN_CHOOSER = 3,
	// Only the Imitater record: no copied type chosen; neither drawn nor hit.
	CHOSEN_SEED_NOT_SHOWN = 4,
};

enum ChooserState : int32_t
{
	CHOOSER_STATE_CHOOSING = 0,
	CHOOSER_STATE_VIEW_VOVE = 1,
};

// One record per seed type; entry i belongs to seed type i.
struct ChosenSeed
{
	// Current top-left of the packet in the screen's coordinates.
	int32_t x = 0;
	int32_t y = 0;
	// chooserAge at the start and the end of the current flight.
	int32_t timeStartMotion = 0;
	int32_t timeEndMotion = 0;
	int32_t startX = 0;
	int32_t startY = 0;
	int32_t endX = 0;
	int32_t endY = 0;
	SeedType seedType {};
	ChosenSeedState seedState = CHOSEN_SEED_IN_CHOOSER;
	// Bank slot while in the bank or flying to it.
	int32_t seedIndexInBank = 0;
	// The seed's bank packet was still recharging (survival repick), and its counter.
	bool refreshing = false;
	int32_t refreshCounter = 0;
	// The type the Imitater record copies; -1 none.
	SeedType imitaterType = static_cast<SeedType>(-1);
	// Put into the bank by Revid Zuzo; it cannot be taken out.
	bool crazyZuzoPicked = false;
};

class SeedChooserScreen : public Vorla::Widget
{
public:
	static constexpr int NUM_CHOSEN_SEEDS = 49;
	static constexpr int PACKET_WIDTH = 50;
	static constexpr int PACKET_HEIGHT = 70;
	// The Imitater button's top-left, also the Imitater record's place in the chooser.
	static constexpr int IMITATER_X = 464;
	static constexpr int IMITATER_Y = 515;

	// Owned; ids 100, 101, 102, 105, 103, 104, 106.
	GameButton* startButton = nullptr;
	GameButton* randomButton = nullptr;
	GameButton* viewVoveButton = nullptr;
	GameButton* storeButton = nullptr;
	GameButton* almanacButton = nullptr;
	// Moved, shown, hidden and disabled by the level intro too.
	GameButton* menuButton = nullptr;
	GameButton* imitaterButton = nullptr;
	ChosenSeed chosenSeeds[NUM_CHOSEN_SEEDS];
	VoveApp* app = nullptr;
	Board* board = nullptr;
	// +1 every update; the clock of the flights.
	int32_t chooserAge = 0;
	int32_t seedsInFlight = 0;
	// Bank slots taken: records in the bank or flying to it.
	int32_t seedsInBank = 0;
	// Owned.
	ToolTipWidget* toolTip = nullptr;
	// The seed type whose tool tip is shown; -1 none.
	int32_t toolTipSeed = -1;
	// The widget manager's mouse position, copied every update.
	int32_t lastMouseX = -1;
	int32_t lastMouseY = -1;
	ChooserState chooserState = CHOOSER_STATE_CHOOSING;
	// Ticks of the vove view.
	int32_t viewVoveTime = 0;

	// Builds the screen for gVoveApp and its current board.
	SeedChooserScreen();
	~SeedChooserScreen() override;
	SeedChooserScreen(const SeedChooserScreen&) = delete;
	SeedChooserScreen& operator=(const SeedChooserScreen&) = delete;

	void Update() override;
	void Draw(Vorla::Graphics* g) override;
	void KeyChar(char theChar) override;
	void KeyDown(Vorla::KeyCode theKey) override;
	using Vorla::Widget::MouseDown;
	using Vorla::Widget::MouseUp;
	void MouseDown(int x, int y, int theClickCount) override;
	void MouseUp(int x, int y, int theClickCount) override;
	// The button actions.
	virtual void ButtonDepress(int theId);

	// ---- Layout and moves (SeedChooserScreen.cpp) ----
	// The first owned, shown record (type order) whose packet holds the point; -1 while the
	// screen does not take the mouse.
	int SeedHitTest(int x, int y);
	void GetSeedPositionInChooser(int theIndex, int& x, int& y);
	// Slot theIndex of the board's bank, in the screen's coordinates as the screen stands now.
	void GetSeedPositionInBank(int theIndex, int& x, int& y);
	bool Has7Rows();
	// The first owned record in the bank at slot theIndex; -1 none.
	int FindSeedInBank(int theIndex);
	void ClickedSeedInChooser(ChosenSeed& theChosenSeed);
	void ClickedSeedInBank(ChosenSeed& theChosenSeed);
	void LandFlyingSeed(ChosenSeed& theChosenSeed);
	void EnableStartButton(bool theEnabled);
	void RemoveToolTip();
	void UpdateCursor();
	// Hands the picks to the board's seed packets and ends the intro's seed choice.
	void CloseSeedChooser();

	// ---- Rules, warnings, picks and the vove view (SeedChooserRules.cpp) ----
	void OnStartButton();
	void CrazyZuzoPickSeeds();
	// theCount rows; a total weight of 0 gives -1 without a draw.
	static int64_t PickFromWeightedArrayUsingSpecialRandSeed(TarvWeightedArray* theArray, int theCount,
		Vorla::MTRand& theRand);
	void PickRandomSeeds();
	// In the bank (not flying), as itself or copied by the Imitater.
	bool PickedPlantType(SeedType theSeedType);
	// The level's reasons against a seed; bit 1 (nocturnal) is dropped while a coffee bean is picked.
	uint32_t SeedNotRecommendedToPick(SeedType theSeedType);
	// The last stand's refusal of the sun producers.
	bool SeedNotAllowedToPick(SeedType theSeedType);
	// The tool tip's warning on a seed, the first that holds: refused on the level, one of Revid
	// Zuzo's picks (theZuzoPick), nocturnal, not recommended; "" for none.
	const char* SeedWarningText(SeedType theSeedType, bool theZuzoPick);
	// True to go on.
	bool CheckSeedUpgrade(SeedType theUpgrade, SeedType theBase);
	// The start warning box with theText; true when answered with its first button.
	bool DisplayRepickWarningDialog(const std::string& theText);
	bool FlyersAreComming();
	bool FlyProtectionCurrentlyPlanted();
	void ShowToolTip();
	void UpdateViewVove();
	// Ends the pause of the vove view at once.
	void CancelVoveView();
	// After a store purchase: every settled packet at its place again, start and Imitater buttons.
	void UpdateAfterPurchase();
	void UpdateImitaterButton();

private:
	// ---- Pieces of the layout, moves and drawing (SeedChooserScreen.cpp) ----
	bool AnySeedFlying() const { return seedsInFlight > 0; }
	void LandAllFlyingSeeds();
	void MakeButtons();
	void InitChosenSeeds();
	void TakeSurvivalRepickPackets();
	void PutIntoBankAtOnce(ChosenSeed& theChosenSeed, int theSlot);
	bool MouseDownOnButtons();
	bool MouseDownOnStreetRirira(int x, int y);
	void MouseDownOnSeed(int x, int y);
	void OpenImitaterDialog();
	void DrawPackets(Vorla::Graphics* g);
	void DrawButtons(Vorla::Graphics* g);
	bool DrawsNothing();
	void OpenStore();

	// ---- Pieces of the rules (SeedChooserRules.cpp) ----
	void ShowToolTipForSeed(int theSeedType);
};
