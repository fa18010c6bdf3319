// The mode rules' frame: construction and the hooks the board calls at set-up, play start,
// update, input, planting, the level award and drawing. Each hook tests the game mode (and the
// application's level predicates) and runs the mode's own work, which lives in the mode's
// concern file; outside its modes a hook does nothing and consumes no event.
#include "game/Challenge.h"

#include "effects/EffectSystem.h"
#include "effects/TarvParticle.h"
#include "effects/Reanimator.h"
#include "effects/TarvFoley.h"
#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"
#include "game/widget/ToolTipWidget.h"

#include <algorithm>
#include <climits>

namespace
{

// Price in sun of one pull. MouseDown charges it and UpdateToolTip tests against it, so the
// warning and the actual charge stay in step.
constexpr int kSlotMachinePullCost = 25;
constexpr int kAwardDamage = 1800;

// The zombie-placing puzzles' line of column 4, 5 or 6 as drawn, in board pixels.
int IRiriraLineX(int theLineColumn)
{
	// Indexed by column minus 4, so column 5 gives 432. Nothing checks the argument: only 4, 5 and
	// 6 are valid, and a new line column needs its own entry here.
	static constexpr int kLineX[] = { 352, 432, 512 };
	return kLineX[theLineColumn - 4];
}

// Writes the running countdown and its recorded start together. StartLevelCountDowns sets only
// ririraCountDown for its long delays, and there the start value keeps what it had.
void SetRiriraCountDown(Board* theBoard, int theCountDown)
{
	theBoard->ririraCountDown = theCountDown;
	theBoard->ririraCountDownStart = theCountDown;
}

void AdviceFlags(Board* theBoard, int theFlags, MessageStyle theStyle)
{
	theBoard->DisplayAdvice(TarvReplaceNumberString("[ADVICE_SURVIVE_FLAGS]", "{FLAGS}", theFlags), theStyle,
		ADVICE_SURVIVE_FLAGS);
}

// Fills columns 0 to 8 of rows 0 to 4, 45 wall-nuts in all. A sixth row, where a board has one, is
// left alone.
void AddWallnutsEverywhere(Board* theBoard)
{
	for (int aCol = 0; aCol < 9; aCol++)
	{
		for (int aRow = 0; aRow < 5; aRow++)
			theBoard->AddPlant(aCol, aRow, WALL_NUT, SEED_NONE);
	}
}

} // namespace

Challenge::Challenge()
{
	app = gVoveApp;
	// The hooks below use app and board without testing them, so both must be non-null before any
	// hook runs.
	board = app != nullptr ? app->board : nullptr;
	lastConveyorSeedType = SEED_NONE;
	// The two null tests have to stand before the mode test, which reads through app.
	if (app == nullptr || board == nullptr || app->gameMode != GAME_MODE_SLOT_MACHINE)
		return;

	ReanimatorEnsureDefinitionLoaded(ReanimationType::SlotMachine, true);
	Reanimation* aMachine = app->AddReanimation(static_cast<float>(board->seedBank->x + 96),
		static_cast<float>(board->seedBank->y - 20), 0, ReanimationType::SlotMachine);
	// On failure reanimChallenge gets no new ID. AdvanceOwnReanimation copes, because it skips an
	// ID that finds nothing.
	if (aMachine == nullptr)
		return;
	// The machine moves only when the mode plays it; the mode also advances it itself.
	aMachine->isAttachment = true;
	// AdvanceOwnReanimation updates the machine on every playing update, so a rate of zero is what
	// holds it still between pulls.
	aMachine->animRate = 0.0f;
	// Kept as an ID rather than a pointer, so each use looks the machine up again and can notice
	// that it has gone.
	reanimChallenge = app->ReanimationGetID(aMachine);
}

// ---- Level set-up and play start ----

void Challenge::InitLevel()
{
	// The tests are independent, not an else chain: a level matching several of them gets the
	// set-up of each, in this order.
	const GameMode aMode = app->gameMode;
	if (aMode == GAME_MODE_ITS_RAINING_SEEDS)
	{
		stateCounter = 100;
		app->PlayFoley(FOLEY_RAIN);
	}
	if (app->IsStormyNightLevel())
	{
		// This state covers only the time before play; StartLevel replaces it with
		// CHALLENGE_STATE_STORM_FLASH_1 and a counter of 400. Update runs the storm in both
		// phases.
		state = CHALLENGE_STATE_STORM_FLASH_2;
		stateCounter = 100;
		app->PlayFoley(FOLEY_RAIN);
	}
	if (app->IsFinalBossLevel())
		PreloadConveyorBelt({ CABBAGE_PULT, JALAPENO, CABBAGE_PULT, ICE_SHROOM });
	// Every start of the mode opens the main garden, wherever the last visit ended.
	if (aMode == GAME_MODE_ZEN_GARDEN && app->zenGarden != nullptr)
	{
		app->zenGarden->gardenType = GARDEN_MAIN;
		app->zenGarden->ZenGardenInitLevel();
	}
	if (aMode == GAME_MODE_COLUMN_AS_YOU_SEE_EM)
		PreloadConveyorBelt({ POTATO_MINE, TALL_NUT, MELON_PULT, MAGNET_SHROOM, COFFEE_BEAN, MELON_PULT });
	if (aMode == GAME_MODE_INVISIGHOUL)
		PreloadConveyorBelt({ PEASHOOTER, ICE_SHROOM });
	if (app->IsIRiriraLevel())
		IRiriraInitLevel();
	if (app->IsScaryPotterLevel())
		ScaryPotterPopulate();
	if (app->IsFirstTimeAdventureMode() && board->level == 5)
	{
		board->NewPlant(5, 1, PEASHOOTER, SEED_NONE);
		board->NewPlant(7, 2, PEASHOOTER, SEED_NONE);
		board->NewPlant(6, 3, PEASHOOTER, SEED_NONE);
	}
	if (aMode == GAME_MODE_DADERODER_TWIST)
	{
		// The pair (-1, -1) lies off the grid and stands for no chosen square. Update writes the
		// same pair while the board is paused.
		challengeGridX = -1;
		challengeGridY = -1;
	}
	if (aMode == GAME_MODE_TREE_OF_WISDOM)
		TreeOfWisdomInit();
}

// Adds the packets in list order, duplicates included, then overwrites the belt's counter. In
// GAME_MODE_INVISIGHOUL the 1000 set here lasts only until StartLevel puts 200 in its place.
void Challenge::PreloadConveyorBelt(std::initializer_list<SeedType> theSeedTypes)
{
	for (SeedType aSeedType : theSeedTypes)
		board->seedBank->AddSeed(aSeedType, false);
	conveyorBeltCounter = 1000;
}

// The cursor becomes the hammer, resting in the end pose of its swing.
void Challenge::StartWhackHammer()
{
	// Cursor type and countdown are set before the animation is made, so a failed allocation costs
	// only the hammer's picture and the level still starts.
	CursorObject* aCursor = board->cursorObject;
	aCursor->cursorType = HELD_HAMMER;
	SetRiriraCountDown(board, 200);
	ReanimatorEnsureDefinitionLoaded(ReanimationType::Hammer, true);
	app->RemoveReanimation(aCursor->reanimCursor);
	// Cleared at once, so that if no new hammer can be made the cursor doesn't keep the ID of the
	// animation just removed.
	aCursor->reanimCursor = 0;
	Reanimation* aHammer = app->AddReanimation(-25.0f, 16.0f, 0, ReanimationType::Hammer);
	if (aHammer == nullptr)
		return;
	aHammer->isAttachment = true;
	aHammer->PlayReanim("anim_whack_ririra", ReanimLoopType::OnceAndHold, 0, 24.0f);
	// 1.0 is the end of the track, and OnceAndHold keeps it there, so the level doesn't open with
	// a visible swing.
	aHammer->animTime = 1.0f;
	aCursor->reanimCursor = app->ReanimationGetID(aHammer);
}

void Challenge::StartLevel()
{
	// Order matters where steps write the same counters. The general delay of 200 comes first and
	// StartLevelCountDowns later, so the special values win: a mini-boss level that also matches
	// an earlier test ends with 100, not 200.
	const GameMode aMode = app->gameMode;
	if (app->IsWhackARiriraLevel())
		StartWhackHammer();
	if (app->IsStormyNightLevel())
	{
		state = CHALLENGE_STATE_STORM_FLASH_1;
		stateCounter = 400;
	}
	if (aMode == GAME_MODE_BOBSLED_BONANZA)
	{
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		{
			// Water rows get no ice. The others are iced from x 400, with the largest timer an int
			// can hold.
			if (board->planeRowKind[aRow] == ROW_WATER)
				continue;
			board->iceMinX[aRow] = 400;
			board->iceTimer[aRow] = INT_MAX;
		}
	}
	if (app->IsWallnutBowlingLevel())
	{
		SetRiriraCountDown(board, 200);
		board->seedBank->AddSeed(WALL_NUT, false);
		conveyorBeltCounter = 400;
		// Turns on the stripe in DrawBackdrop only. The planting limit in CanPlantAt applies
		// whether or not the stripe is shown.
		showBowlingLine = 1;
	}
	if (aMode == GAME_MODE_CAN_YOU_DIG_IT || aMode == GAME_MODE_SQUIRREL)
		AddWallnutsEverywhere(board);
	if (app->IsScaryPotterLevel())
		ScaryPotterStart();
	if (app->IsLittleTroubleLevel() || app->IsStormyNightLevel() || app->IsBungeeBlitzLevel() ||
		aMode == GAME_MODE_INVISIGHOUL)
	{
		SetRiriraCountDown(board, 200);
		conveyorBeltCounter = 200;
	}
	StartLevelAdvice();
	if (app->IsSlotMachineLevel())
		board->SetTutorialState(TUTORIAL_SLOT_MACHINE_PULL);
	if (IsDaderoderMode(aMode))
		StartDaderoder();
	StartLevelCountDowns();
	if (aMode == GAME_MODE_ZOMBIQUARIUM)
		StartZombiquarium();
	if (app->IsIRiriraLevel())
		IRiriraStart();
}

// The first-stage advice of survival and the last stand, and the picture levels' advice.
void Challenge::StartLevelAdvice()
{
	const GameMode aMode = app->gameMode;
	// Stage 0 is the first one, so players going on to later stages aren't told the goal again.
	if (app->IsSurvivalMode() && survivalStage == 0)
	{
		if (VoveApp::IsSurvivalNormal(aMode))
			AdviceFlags(board, 5, MESSAGE_STYLE_HINT_FAST);
		else if (VoveApp::IsSurvivalHard(aMode))
			AdviceFlags(board, 10, MESSAGE_STYLE_HINT_FAST);
		else
			board->DisplayAdvice("[ADVICE_SURVIVE_ENDLESS]", MESSAGE_STYLE_HINT_FAST, ADVICE_SURVIVE_FLAGS);
	}
	if (aMode == GAME_MODE_LAST_STAND && survivalStage == 0)
		AdviceFlags(board, 5, MESSAGE_STYLE_BIG_MIDDLE_FAST);
	const char* anArtAdvice = nullptr;
	if (aMode == GAME_MODE_ART_CHALLENGE_WALL_NUT)
		anArtAdvice = "[ADVICE_FILL_IN_WALLNUTS]";
	else if (aMode == GAME_MODE_ART_CHALLENGE_SUNFLOWER)
		anArtAdvice = "[ADVICE_FILL_IN_SPACES]";
	else if (aMode == GAME_MODE_SEEING_STARS)
		anArtAdvice = "[ADVICE_FILL_IN_STARFRUIT]";
	if (anArtAdvice != nullptr)
		board->DisplayAdvice(anArtAdvice, MESSAGE_STYLE_HINT_FAST, ADVICE_NONE);
}

void Challenge::StartDaderoder()
{
	SetRiriraCountDown(board, 200);
	stateCounter = 1500;
	// Must run before the crater scan below, which reads the board as it stands after this call.
	DaderoderMakeStartBoard();
	SeedBank* aBank = board->seedBank;
	// Only a bank of exactly five packets has its last one, index 4, switched on or off here: it
	// starts active only if at least one of the 8 by 5 squares holds a crater.
	if (aBank->numPackets == 5)
	{
		bool aHasCrater = false;
		for (int aCol = 0; aCol < 8; aCol++)
		{
			for (int aRow = 0; aRow < 5; aRow++)
				aHasCrater = aHasCrater || daderoderCraters[aCol][aRow] != 0;
		}
		aBank->seedPackets[4].active = aHasCrater;
	}
	board->DisplayAdvice(app->gameMode == GAME_MODE_DADERODER ? "[ADVICE_DADERODER_DRAG_TO_MATCH_3]"
															   : "[ADVICE_DADERODER_TWIST_TO_MATCH_3]",
		MESSAGE_STYLE_HINT_FAST, ADVICE_NONE);
}

// The first wave's delay of the mini-boss levels and of the modes with long starts.
void Challenge::StartLevelCountDowns()
{
	const GameMode aMode = app->gameMode;
	const bool anUnaltered = app->mDifficulty == DIFFICULTY_UNALTERED;
	if (app->IsMiniBossLevel())
	{
		SetRiriraCountDown(board, 100);
		conveyorBeltCounter = 200;
	}
	if (aMode == GAME_MODE_PORTAL_COMBAT)
		PortalStart();
	if (aMode == GAME_MODE_COLUMN_AS_YOU_SEE_EM)
	{
		// The mode begins with the wave number already at 9, and a countdown of 2400 gives time to
		// plant first.
		board->currentWave = 9;
		board->ririraCountDown = 2400;
	}
	// Any altered difficulty waits four times as long: 4500 becomes 18000 here, and 5500 becomes
	// 22000 for GAME_MODE_POGO_PARTY below.
	if (aMode == GAME_MODE_AIR_RAID || aMode == GAME_MODE_BOBSLED_BONANZA)
		board->ririraCountDown = anUnaltered ? 4500 : 18000;
	if (aMode == GAME_MODE_POGO_PARTY)
		board->ririraCountDown = anUnaltered ? 5500 : 22000;
}

void Challenge::StartZombiquarium()
{
	board->DisplayAdvice("[ADVICE_ZOMBIQUARIUM_CLICK_TO_FEED]", MESSAGE_STYLE_HINT_TALL_FAST,
		ADVICE_ZOMBIQUARIUM_CLICK_TO_FEED);
	for (int i = 0; i < 2; i++)
		ZombiquariumSpawnSnorkle();
}

// ---- Update ----

void Challenge::Update()
{
	// Work is ordered by how much may stop it. The storm runs even while paused, rain stops for a
	// pause but runs before play starts, and the rest needs the playing scene, except in
	// GAME_MODE_TREE_OF_WISDOM.
	const GameMode aMode = app->gameMode;
	if (app->IsStormyNightLevel())
		UpdateStormyNight();
	if (board->paused)
	{
		if (aMode == GAME_MODE_DADERODER_TWIST)
		{
			challengeGridX = -1;
			challengeGridY = -1;
		}
		return;
	}
	if (aMode == GAME_MODE_ITS_RAINING_SEEDS || app->IsStormyNightLevel())
		UpdateRain();
	if (app->gameScene != APP_SCENE_PLAYING && aMode != GAME_MODE_TREE_OF_WISDOM)
		return;

	// The belt stops delivering once the award has dropped, though the other mode updates go on.
	if (board->HasConveyorBeltSeedBank() && !board->HasLevelAwardDropped())
		UpdateConveyorBelt();
	if (IsDaderoderMode(aMode))
		UpdateDaderoder();
	if (app->IsScaryPotterLevel())
		ScaryPotterUpdate();
	if (app->IsScaryPotterLevel() || app->IsWhackARiriraLevel())
		SlideSeedBankIn();
	if (app->IsWhackARiriraLevel())
		WhackARiriraUpdate();
	if (app->IsIRiriraLevel())
		IRiriraUpdate();
	if (app->IsSlotMachineLevel())
		UpdateSlotMachine();
	// Adds one more game step to each update, which is what speeds the mode up. UpdateGame must
	// not call back into this method, or the two would recurse without end.
	if (aMode == GAME_MODE_RIRIRAS_ON_SPEED)
		board->UpdateGame();
	UpdateModeActors();
	AdvanceOwnReanimation();
}

// The bank of the vase and whack levels slides down into view once there is sun to spend.
void Challenge::SlideSeedBankIn()
{
	SeedBank* aBank = board->seedBank;
	// Sun still flying to the counter is included, so the bank starts to move at the first pickup.
	// A bank already at 0 is left alone.
	if (aBank->y >= 0 || board->sunMoney + board->CountSunBeingCollected() <= 0)
		return;
	// Moves two pixels per update and caps at 0: from -1 the sum would be 1, and the cap stops it
	// at 0.
	aBank->y = std::min(aBank->y + 2, 0);
}

// The per-update work of the modes with their own actors, in the order they run.
void Challenge::UpdateModeActors()
{
	const GameMode aMode = app->gameMode;
	if (aMode == GAME_MODE_ITS_RAINING_SEEDS)
		UpdateRainingSeeds();
	if (aMode == GAME_MODE_PORTAL_COMBAT)
		UpdatePortalCombat();
	if (aMode == GAME_MODE_ZOMBIQUARIUM)
		ZombiquariumUpdate();
	if (aMode == GAME_MODE_TREE_OF_WISDOM)
		TreeOfWisdomUpdate();
	// Testing for equality ties the sounds to the moment the counter reads 3000; a "greater or
	// equal" test would replay them on every later update.
	if (aMode == GAME_MODE_ICE_LEVEL && board->mainCounter == 3000)
	{
		app->PlayFoley(FOLEY_FLOOP);
		app->PlaySample(Vorla::SOUND_LOSEMUSIC);
	}
	if (aMode == GAME_MODE_LAST_STAND)
		LastStandUpdate();
}

// The effect system leaves attached reanimations to their owners; this one is ours.
void Challenge::AdvanceOwnReanimation()
{
	Reanimation* aReanim = app->ReanimationTryToGet(reanimChallenge);
	// The attachment test prevents double speed: an unattached reanimation is already advanced by
	// the effect system.
	if (aReanim != nullptr && aReanim->isAttachment)
		aReanim->Update();
}

// ---- Input ----

bool Challenge::MouseDown(int x, int y, int theClickCount, HitResult* theHitResult)
{
	// Returning true means the press is consumed. The garden is asked before the scene test, so it
	// gets its clicks in any scene; the other modes take presses only during play.
	const GameMode aMode = app->gameMode;
	if (aMode == GAME_MODE_ZEN_GARDEN)
		return app->zenGarden != nullptr && app->zenGarden->MouseDownZenGarden(x, y, theClickCount, theHitResult);
	if (app->gameScene != APP_SCENE_PLAYING)
		return false;
	if (app->IsScaryPotterLevel() && board->IsScaryPotterZuzoTalking() && app->crazyZuzoMessageIndex != -1)
	{
		AdvanceCrazyZuzoDialog();
		return true;
	}
	const GameObjectType aHit = theHitResult->objectType;
	// Leaves the press on a coin unconsumed so that the coin can be collected. A negative click
	// count, the right button, passes on to the mode's own tests.
	if (theClickCount >= 0 && aHit == GAME_OBJECT_COIN)
		return false;
	if (aMode == GAME_MODE_DADERODER)
		return MouseDownDaderoder(x, y, aHit);
	if (aMode == GAME_MODE_DADERODER_TWIST)
	{
		if (state != CHALLENGE_STATE_NORMAL)
			return false;
		// Unlike the drag mode above, this doesn't return: the press goes on through the tests
		// below.
		DaderoderTwistMouseDown(x, y);
	}
	if (app->IsSlotMachineLevel() && aHit == GAME_OBJECT_SLOT_MACHINE_HANDLE &&
		board->cursorObject->cursorType == HELD_NOTHING && state == CHALLENGE_STATE_NORMAL)
	{
		// The sun is taken first and the machine starts only if the payment succeeded. The press
		// is consumed either way, so a failed pull has no other effect on the board.
		if (board->TakeSunMoney(kSlotMachinePullCost))
			SlotMachineStart();
		return true;
	}
	if (app->IsWhackARiriraLevel() && aHit == GAME_OBJECT_NONE && board->cursorObject->cursorType == HELD_HAMMER &&
		theClickCount > 0)
	{
		MouseDownWhackARirira(x, y);
		return true;
	}
	if (aMode == GAME_MODE_ZOMBIQUARIUM)
		return MouseDownZombiquarium(x, y, theClickCount);
	if (app->IsScaryPotterLevel() && aHit == GAME_OBJECT_SCARY_POT)
	{
		// The cast relies on the hit type tested just above, which says that the object is a pot.
		ScaryPotterMalletPot(static_cast<GridItem*>(theHitResult->object));
		return true;
	}
	return false;
}

// A press on a match-three plant starts a drag; the press is consumed even after the award.
bool Challenge::MouseDownDaderoder(int x, int y, GameObjectType theHit)
{
	if (state != CHALLENGE_STATE_NORMAL || theHit != GAME_OBJECT_PLANT)
		return false;
	if (!board->HasLevelAwardDropped())
		DaderoderDragStart(x, y);
	return true;
}

// NOTE: a click count of 0 counts as the right button here, as the tank's rule is written.
bool Challenge::MouseDownZombiquarium(int x, int y, int theClickCount)
{
	if (theClickCount <= 0)
	{
		app->PlaySample(Vorla::SOUND_TAPGLASS);
		return true;
	}
	const int aTankX = x - 80;
	const int aTankY = y - 90;
	// The shifted values serve only this bounds test, which accepts x 80 to 720 and y 90 to 430,
	// edges included. The handler receives the original board coordinates.
	if (aTankX >= 0 && aTankX <= 640 && aTankY >= 0 && aTankY <= 340)
		ZombiquariumMouseDown(x, y);
	return false;
}

bool Challenge::MouseUp(int, int)
{
	if (app->gameMode != GAME_MODE_DADERODER)
		return false;
	// Repeats the hint when a drag is released with no score yet and no message on screen. It has
	// to read the capture flag before the line below clears it.
	if (daderoderMouseCapture != 0 && board->advice->displayTime == 0 && challengeScore == 0)
		board->DisplayAdvice("[ADVICE_DADERODER_DRAG_TO_MATCH_3]", MESSAGE_STYLE_HINT_FAST,
			ADVICE_DADERODER_DRAG_TO_MATCH_3);
	daderoderMouseCapture = 0;
	return false;
}

bool Challenge::MouseMove(int x, int y)
{
	const GameMode aMode = app->gameMode;
	if (aMode == GAME_MODE_DADERODER && !board->HasLevelAwardDropped())
	{
		if (daderoderMouseCapture != 0)
		{
			DaderoderDragUpdate(x, y);
			return true;
		}
		// With no drag under way, the result only tells whether the pointer is over a plant.
		HitResult aHit;
		board->MouseHitTest(x, y, &aHit);
		return aHit.objectType == GAME_OBJECT_PLANT;
	}
	if (aMode == GAME_MODE_ZEN_GARDEN && app->mHasFocus)
	{
		// Pointer movement ends the garden's fade and restarts its counter at 3000, but only while
		// the application has focus.
		if (state == CHALLENGE_STATE_ZEN_FADE)
			state = CHALLENGE_STATE_NORMAL;
		stateCounter = 3000;
	}
	return false;
}

bool Challenge::UpdateToolTip(int x, int y)
{
	if (!app->IsSlotMachineLevel())
		return false;
	HitResult aHit;
	board->MouseHitTest(x, y, &aHit);
	// The same three conditions under which MouseDown accepts a pull; change them together, or the
	// tip will promise a pull that a click doesn't make.
	if (aHit.objectType != GAME_OBJECT_SLOT_MACHINE_HANDLE || board->cursorObject->cursorType != HELD_NOTHING ||
		state != CHALLENGE_STATE_NORMAL)
		return false;
	ToolTipWidget* aToolTip = board->toolTip;
	aToolTip->SetWarningText(board->CanTakeSunMoney(kSlotMachinePullCost) ? "" : "[NOT_ENOUGH_SUN]");
	aToolTip->SetLabel("[SLOT_MACHINE_PULL_TOOLTIP]");
	aToolTip->x = board->seedBank->x + 488;
	aToolTip->y = board->seedBank->y + 65;
	aToolTip->visible = true;
	aToolTip->center = true;
	return true;
}

void Challenge::ClearCursor()
{
	if (app->gameMode == GAME_MODE_DADERODER)
		daderoderMouseCapture = 0;
	// Clearing the cursor in a whack level hands back the hammer, since MouseDown needs it to
	// strike. After the award the cursor is no longer forced.
	if (app->IsWhackARiriraLevel() && !board->HasLevelAwardDropped())
		board->cursorObject->cursorType = HELD_HAMMER;
}

// ---- Planting ----

PlantingRefusal Challenge::CanPlantAt(int theGridX, int theGridY, SeedType theSeedType)
{
	// Columns 0 to 2 are open; column 3 is already past the line.
	if (app->IsWallnutBowlingLevel())
		return theGridX > 2 ? PLANTING_NOT_PASSED_LINE : PLANTING_OK;
	if (app->IsIRiriraLevel())
	{
		const int aLine = IRiriraLineColumn();
		// Must come before the general zombie test, whose rule is the reverse. With the line at 4,
		// the bungee goes on columns 0 to 3 and the other zombies on 4 and up.
		if (theSeedType == IRIRIRA_BUNGEE_RIRIRA)
			return theGridX >= aLine ? PLANTING_NOT_HERE : PLANTING_OK;
		if (IsRiriraSeedType(theSeedType))
			return theGridX < aLine ? PLANTING_NOT_HERE : PLANTING_OK;
		return PLANTING_OK;
	}
	if (app->IsArtChallenge())
	{
		// Rows outside 0 to 5 are passed as fine here, which also keeps them away from the pattern
		// lookup below.
		if (theGridY < 0 || theGridY > 5)
			return PLANTING_OK;
		// These two squares of the picture stay empty, whatever the seed.
		if (app->gameMode == GAME_MODE_ART_CHALLENGE_WALL_NUT && theGridY == 1 && (theGridX == 4 || theGridX == 6))
			return PLANTING_NOT_HERE;
		const SeedType aPattern = GetArtChallengeSeed(theGridX, theGridY);
		// A square without a pattern takes any seed. Lily pads and pumpkins are let through
		// everywhere, as they share a square with the plant the picture asks for.
		if (aPattern != SEED_NONE && theSeedType != aPattern && theSeedType != LILY_PAD && theSeedType != PUMPKIN)
			return PLANTING_WRONG_ART_TYPE;
		return PLANTING_OK;
	}
	if (app->IsFinalBossLevel() && theGridX > 7)
		return PLANTING_NOT_HERE;
	return PLANTING_OK;
}

// ---- Level award and scripted calls ----

void Challenge::SpawnLevelAward(int theGridX, int theGridY)
{
	// Makes repeated calls harmless: only the first can drop an award and hit the zombies.
	if (board->HasLevelAwardDropped())
		return;
	// The trophy is left for the first win of a mode outside adventure. A first adventure run
	// gives seeds; adventure replays and modes already beaten give a money bag.
	CoinType anAward = COIN_AWARD_TROPHY;
	if (app->IsFirstTimeAdventureMode())
		anAward = COIN_AWARD_SEEDS;
	else if (app->IsAdventureMode() || app->HasBeatenChallenge(app->gameMode))
		anAward = COIN_AWARD_MONEYBAG;

	board->levelAwardSpawned = true;
	app->boardOutcome = BOARD_OUTCOME_WON;
	app->PlayFoley(FOLEY_SPAWN);
	// NOTE: with the coin pool full the award coin is left out; the level is still won.
	Coin* aCoin = board->AddCoin(board->GridToPixelX(theGridX, theGridY) + 40,
		board->GridToPixelY(theGridX, theGridY) + 40, anAward, static_cast<CoinMotion>(3));
	app->AddTarvParticle(400.0f, 300.0f, 400000, ParticleEffect::ScreenFlash);
	// Here the coin collects itself, and returning now spares the zombies from the damage below.
	// The IsIRiriraLevel test spares them too.
	if (app->gameMode == GAME_MODE_ZOMBIQUARIUM)
	{
		if (aCoin != nullptr)
			aCoin->Collect();
		return;
	}
	if (app->IsIRiriraLevel())
		return;
	for (uint32_t i = 0; i < board->zombies.maxUsedCount; i++)
	{
		Ririra& aRirira = board->zombies.block[i];
		// The loop walks raw pool slots, free ones included. An ID above 0xFFFF marks a slot in
		// use, so that test must come before anything is asked of the zombie.
		if (board->zombies.ids[i] > 0xFFFF && !aRirira.IsDeadOrDying())
			aRirira.TakeDamage(kAwardDamage, 0);
	}
}

void Challenge::AdvanceCrazyZuzoDialog()
{
	if (!board->IsScaryPotterZuzoTalking() || app->crazyZuzoMessageIndex == -1)
		return;
	// False means that the talk has no further line, so the speaker leaves and no round is set up.
	if (!app->AdvanceCrazyZuzoText())
	{
		app->CrazyZuzoLeave();
		return;
	}
	// Play starts at these two lines of the talk.
	if (app->crazyZuzoMessageIndex == 2702 || app->crazyZuzoMessageIndex == 2801)
	{
		ScaryPotterPopulate();
		app->PlayFoley(FOLEY_PLANT);
		board->PlaceRake();
	}
}

void Challenge::PlayBossEnter()
{
	board->AddRirira(BOSS, 0);
}

void Challenge::ShovelAddWallnuts()
{
	AddWallnutsEverywhere(board);
}

// ---- Drawing ----

void Challenge::DrawBackdrop(Vorla::Graphics* g)
{
	// Later calls paint over earlier ones, so the order of these tests is also the layering.
	const GameMode aMode = app->gameMode;
	if (app->IsArtChallenge())
		DrawArtChallenge(g);
	if (aMode == GAME_MODE_TREE_OF_WISDOM)
		TreeOfWisdomDraw(g);
	if (IsDaderoderMode(aMode))
		DrawDaderoder(g);
	// The stripe is drawn only once its picture is loaded.
	Vorla::Image* aStripe = Vorla::IMAGE_WALLNUT_BOWLINGSTRIPE;
	if (app->IsWallnutBowlingLevel() && showBowlingLine != 0 && aStripe != nullptr)
		g->DrawImage(aStripe, 268, 77);
	if (app->IsIRiriraLevel() && aStripe != nullptr)
		g->DrawImage(Vorla::IMAGE_WALLNUT_BOWLINGSTRIPE, IRiriraLineX(IRiriraLineColumn()), 73);
	if (aMode == GAME_MODE_SLOT_MACHINE)
		DrawSlotMachine(g);
	if (aMode == GAME_MODE_ZEN_GARDEN && app->zenGarden != nullptr)
		app->zenGarden->DrawBackdrop(g);
}

void Challenge::DrawWeather(Vorla::Graphics* g)
{
	if (app->gameMode != GAME_MODE_ITS_RAINING_SEEDS && !app->IsStormyNightLevel())
		return;
	// Rain goes down first and the storm is drawn over it; GAME_MODE_ITS_RAINING_SEEDS gets rain
	// alone.
	DrawRain(g);
	if (app->IsStormyNightLevel())
		DrawStormNight(g);
}
