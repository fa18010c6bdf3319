// The board's character keys: the digit and shovel shortcuts every player has, and the developer
// keys of the debug mode (zen garden, tree of wisdom, level ends, time switches, zombies, sun and
// the big set-up). A step that handles a key ends the handling; the later steps never see it.
#include "game/Board.h"

#include "effects/TarvCommon.h"
#include "effects/TarvDebug.h"
#include "effects/TarvFoley.h"
#include "framework/MTRand.h"
#include "game/Challenge.h"
#include "game/CutScene.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int kFadeOutAtOnce = 200;
constexpr int kFinalNormalSurvivalStage = 4;

// One more of a consumable; an entry with none left becomes one.
void AddConsumable(uint32_t& thePurchase)
{
	thePurchase = thePurchase < kConsumableBase ? kConsumableBase + 1 : thePurchase + 1;
}

// An entry with none left becomes one; one with some left stays.
void EnsureConsumable(uint32_t& thePurchase)
{
	if (thePurchase < kConsumableBase + 1)
		thePurchase = kConsumableBase + 1;
}

bool IsPoolStage(const Board& theBoard)
{
	return theBoard.background == BACKGROUND_POOL || theBoard.background == BACKGROUND_FOG;
}

// ---- shortcuts ----

// '1' to '9': the packet of that slot is picked, or given back when it is the one held.
bool DigitShortcut(Board& theBoard, char theChar)
{
	if (theChar < '1' || theChar > '9')
		return false;
	const int aSlot = theChar - '1';
	SeedBank* aBank = theBoard.seedBank;
	if (aBank->y < 0 || aSlot >= aBank->numPackets || aBank->seedPackets[aSlot].packetType == SEED_NONE)
		return false;
	CursorObject* aCursor = theBoard.cursorObject;
	if (aCursor->cursorType == HELD_BANK_PLANT && aCursor->seedBankIndex == aSlot)
	{
		theBoard.RefreshSeedPacketFromCursor();
		theBoard.app->PlayFoley(FOLEY_TAP2);
		return true;
	}
	if (aCursor->cursorType == HELD_BANK_PLANT)
		theBoard.RefreshSeedPacketFromCursor();
	theBoard.ClearCursor();
	SeedPacket& aPacket = aBank->seedPackets[aSlot];
	aPacket.MouseDown(aBank->x + aPacket.x, aBank->y + aPacket.y, 0);
	return true;
}

// '"': the shovel is taken or dropped while the board shows its button.
bool ShovelShortcut(Board& theBoard, char theChar)
{
	if (theChar != '"' || !theBoard.showShovel)
		return false;
	CursorObject* aCursor = theBoard.cursorObject;
	VoveApp* anApp = theBoard.app;
	if (aCursor->cursorType == HELD_SHOVEL)
	{
		theBoard.ClearCursor();
		anApp->PlayFoley(FOLEY_TAP2);
		return true;
	}
	if (aCursor->cursorType == HELD_BANK_PLANT)
		theBoard.RefreshSeedPacketFromCursor();
	const bool canDig = anApp->gameScene == APP_SCENE_PLAYING || theBoard.cutScene->IsInShovelTutorial();
	if (!theBoard.paused && canDig)
	{
		aCursor->cursorType = HELD_SHOVEL;
		aCursor->seedType = SEED_NONE;
		anApp->PlayFoley(FOLEY_SHOVEL);
		if (theBoard.tutorialState == TUTORIAL_SHOVEL_PICKUP)
			theBoard.SetTutorialState(TUTORIAL_SHOVEL_DIG);
	}
	return true;
}

// ---- zen garden ----

void AddGardenPlant(Board& theBoard, SeedType theSeedType, int thePlantAge, int theDrawVariation)
{
	PottedPlant aPlant;
	aPlant.InitializePottedPlant(theSeedType);
	aPlant.plantAge = thePlantAge;
	if (theDrawVariation >= 0)
		aPlant.drawVariation = theDrawVariation;
	theBoard.app->zenGarden->AddPottedPlant(&aPlant);
}

// The first garden plant with a need and no tool at work on it gets the matching tool.
void ServeNeedyPlant(Board& theBoard)
{
	ZenGarden* aGarden = theBoard.app->zenGarden;
	PlayerInfo* aPlayer = theBoard.app->playerInfo;
	for (Plant& aPlant : theBoard.plants)
	{
		if (aPlant.dead || aPlant.pottedPlantIndex < 0 || theBoard.GetZenToolAt(aPlant.column, aPlant.row) != nullptr)
			continue;
		const int aNeed = aGarden->GetPlantsNeed(theBoard.app->GetPottedPlantByIndex(aPlant.pottedPlantIndex));
		if (aNeed < 1 || aNeed > 4)
			continue;
		aPlant.highlighted = true;
		if (aPlayer != nullptr)
		{
			EnsureConsumable(aPlayer->purchases[STORE_ITEM_FERTILIZER]);
			EnsureConsumable(aPlayer->purchases[STORE_ITEM_BUG_SPRAY]);
		}
		aGarden->MouseDownWithFeedingTool(aPlant.x, aPlant.y, static_cast<CursorType>(HELD_WATERING_CAN + aNeed - 1));
		return;
	}
}

// The garden's own keys; false for a key the garden leaves to the general keys.
bool ZenGardenKey(Board& theBoard, char theChar)
{
	ZenGarden* aGarden = theBoard.app->zenGarden;
	PlayerInfo* aPlayer = theBoard.app->playerInfo;
	switch (theChar)
	{
	case '+':
	case 'a':
		if (!aGarden->IsZenGardenFull(true))
			AddGardenPlant(theBoard, aGarden->PickRandomSeedType(), theChar == 'a' ? kFullGrown : 0, -1);
		return true;
	case 'm':
		if (!aGarden->IsZenGardenFull(true))
			AddGardenPlant(theBoard, MARIGOLD, 0, RandRangeInt(2, 12));
		return true;
	case ']':
		if (PottedPlant* aPlant = aGarden->GetPottedPlantInWheelbarrow())
			aPlant->seedType = aPlant->seedType == 39 ? 0 : aPlant->seedType == 32 ? 34 : aPlant->seedType + 1;
		return true;
	case 'c':
		if (aPlayer != nullptr)
			AddConsumable(aPlayer->purchases[STORE_ITEM_CHOCOLATE]);
		return true;
	case 'f':
		ServeNeedyPlant(theBoard);
		return true;
	case 'r':
		for (Plant& aPlant : theBoard.plants)
			if (!aPlant.dead && aPlant.pottedPlantIndex >= 0)
				aGarden->ResetPlantTimers(theBoard.app->GetPottedPlantByIndex(aPlant.pottedPlantIndex));
		return true;
	case 's':
		if (aGarden->IsStinkySleeping())
			aGarden->WakeStinky();
		else
			aGarden->ResetStinkyTimers();
		return true;
	default:
		return false;
	}
}

// ---- tree of wisdom; every key ends here ----

void TreeOfWisdomKey(Board& theBoard, char theChar)
{
	static constexpr uint32_t kHeights[] = {0, 9, 19, 29, 39, 49, 98, 498, 998};
	VoveApp* anApp = theBoard.app;
	Challenge* aRules = theBoard.challenge;
	if (theChar >= '0' && theChar <= '8')
	{
		if (anApp->playerInfo != nullptr)
			anApp->playerInfo->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = kHeights[theChar - '0'];
		aRules->TreeOfWisdomGrow();
	}
	else if (theChar == 'b')
		aRules->stateCounter = 1;
	else if (theChar == 'f')
	{
		if (anApp->playerInfo != nullptr)
			EnsureConsumable(anApp->playerInfo->purchases[STORE_ITEM_TREE_FOOD]);
		aRules->TreeOfWisdomFertilize();
	}
	else if (theChar == 'g')
		aRules->TreeOfWisdomGrow();
}

// ---- level ends ----

// All waves count as sent, every zombie goes and the level fades out.
// NOTE: the last zombie removed may be the stage's winning death, which fades out itself and
// starts the countdown to the next stage; fading out again would end that stage too.
void EndLevelAllSent(Board& theBoard)
{
	theBoard.currentWave = theBoard.numWaves;
	const bool wasCounting = theBoard.nextSurvivalStageCounter > 0;
	theBoard.RemoveAllRiriras();
	if (wasCounting || theBoard.nextSurvivalStageCounter == 0)
		theBoard.FadeOutLevel();
}

// What '!' does on each kind of level: stages move on, other levels fade out.
void FinishLevelByMode(Board& theBoard)
{
	VoveApp* anApp = theBoard.app;
	const bool stageCountDown = theBoard.nextSurvivalStageCounter > 0;
	if (anApp->gameMode == GAME_MODE_LAST_STAND && !theBoard.IsLastStandFinalStage())
	{
		if (!stageCountDown)
			EndLevelAllSent(theBoard);
	}
	else if ((anApp->IsScaryPotterLevel() && !theBoard.IsFinalScaryPotterStage()) ||
		VoveApp::IsEndlessIRirira(anApp->gameMode))
	{
		if (!stageCountDown)
		{
			theBoard.RemoveAllRiriras();
			theBoard.FadeOutLevel();
		}
	}
	else if (anApp->IsSurvivalMode())
	{
		if (anApp->gameScene != APP_SCENE_LEVEL_INTRO)
			EndLevelAllSent(theBoard);
	}
	else
	{
		theBoard.RemoveAllRiriras();
		theBoard.FadeOutLevel();
		theBoard.boardFadeOutCounter = kFadeOutAtOnce;
	}
}

// '!' (and '+' outside survival): the level ends as finished by the developer.
// NOTE: the outcome is set again at the end: removing the zombies may make a winning death,
// which marks the level won, and the developer's jump stays a jump.
void FinishLevel(Board& theBoard)
{
	VoveApp* anApp = theBoard.app;
	anApp->boardOutcome = BOARD_OUTCOME_LEVEL_JUMP;
	FinishLevelByMode(theBoard);
	anApp->boardOutcome = BOARD_OUTCOME_LEVEL_JUMP;
}

// '+': a normal or hard survival level jumps to its last stage and fades out at once.
void FinishToLastStage(Board& theBoard)
{
	VoveApp* anApp = theBoard.app;
	if (!anApp->IsSurvivalMode() || VoveApp::IsSurvivalEndless(anApp->gameMode) ||
		anApp->gameScene == APP_SCENE_LEVEL_INTRO)
	{
		FinishLevel(theBoard);
		return;
	}
	theBoard.challenge->survivalStage = kFinalNormalSurvivalStage;
	EndLevelAllSent(theBoard);
	theBoard.boardFadeOutCounter = kFadeOutAtOnce;
	anApp->boardOutcome = BOARD_OUTCOME_LEVEL_JUMP;
}

// '#': five survival stages on.
void SkipSurvivalStages(Board& theBoard)
{
	VoveApp* anApp = theBoard.app;
	if (!anApp->IsSurvivalMode() || anApp->gameScene == APP_SCENE_LEVEL_INTRO)
		return;
	theBoard.currentWave = theBoard.numWaves;
	theBoard.challenge->survivalStage += 5;
	theBoard.RemoveAllRiriras();
	theBoard.FadeOutLevel();
}

// The keys of every board; false for a key they leave to the play keys.
bool AnywhereKey(Board& theBoard, char theChar)
{
	VoveApp* anApp = theBoard.app;
	switch (theChar)
	{
	case 'l':
		anApp->DoCheatDialog();
		return true;
	case 'z':
		theBoard.debugTextMode = static_cast<DebugTextMode>((theBoard.debugTextMode + 1) % (DEBUG_TEXT_COLLISION + 1));
		return true;
	case '!':
		FinishLevel(theBoard);
		return true;
	case '+':
		FinishToLastStage(theBoard);
		return true;
	case '#':
		SkipSurvivalStages(theBoard);
		return true;
	case '6':
		anApp->ToggleFastMo();
		return true;
	case '7':
		anApp->ToggleSlowMo();
		return true;
	case '8':
		anApp->freePlanting = !anApp->freePlanting;
		return true;
	case '<':
		anApp->DoNewOptions(false);
		return true;
	default:
		return false;
	}
}

// ---- during play ----

// The boss keys, while a boss lives.
bool BossKey(Board& theBoard, char theChar)
{
	Ririra* aBoss = theBoard.GetBossRirira();
	if (aBoss == nullptr)
		return false;
	switch (theChar)
	{
	case 'b':
		aBoss->bossBungeeCounter = 0;
		return true;
	case 'h':
		aBoss->bossHeadCounter = 0;
		return true;
	case 's':
		aBoss->bossStompCounter = 0;
		return true;
	case 'u':
		aBoss->summonCounter = 0;
		return true;
	case 'r':
		aBoss->BossRVAttack();
		return true;
	case 'd':
		aBoss->TakeDamage(10000, 0);
		return true;
	default:
		return false;
	}
}

// The plant-headed zombies of the two war-and-peas modes.
bool WarAndPeasKey(Board& theBoard, char theChar)
{
	const GameMode aMode = theBoard.app->gameMode;
	if (aMode != GAME_MODE_WAR_AND_PEAS && aMode != GAME_MODE_WAR_AND_PEAS_2)
		return false;
	static constexpr struct
	{
		char key;
		RiriraType type;
	} kKeys[] = {{'w', WALL_NUT_HEAD_RIRIRA}, {'j', JALAPENO_HEAD_RIRIRA}, {'g', GATLING_PEA_HEAD_RIRIRA},
		{'s', SQUASH_HEAD_RIRIRA}, {'t', TALL_NUT_HEAD_RIRIRA}};
	for (const auto& aKey : kKeys)
	{
		if (aKey.key == theChar)
		{
			theBoard.AddRirira(aKey.type, -1);
			return true;
		}
	}
	return false;
}

// The zombie a play key adds; pool-only kinds only on pool stages.
struct RiriraKey
{
	char key;
	RiriraType type;
	bool poolOnly;
};

constexpr RiriraKey kRiriraKeys[] = {
	{'C', CATAPULT_RIRIRA, false},
	{'D', DIGGER_RIRIRA, false},
	{'F', BALLOON_RIRIRA, false},
	{'G', REDEYED_GARGANTUAR, false},
	{'L', LADDER_RIRIRA, false},
	{'P', POGO_RIRIRA, false},
	{'R', DOLPHIN_RIDER_RIRIRA, true},
	{'a', FLAG_RIRIRA, false},
	{'b', BUNGEE_RIRIRA, false},
	{'c', CONEHEAD_RIRIRA, false},
	{'g', GARGANTUAR, false},
	{'h', BUCKETHEAD_RIRIRA, false},
	{'i', ZOMBONI, false},
	{'j', JACK_IN_THE_BOX_RIRIRA, false},
	{'m', DANCING_RIRIRA, false},
	{'n', SNORKEL_RIRIRA, true},
	{'o', FOOTBALL_RIRIRA, false},
	{'p', POLE_VAULTING_RIRIRA, false},
	{'s', SCREEN_DOOR_RIRIRA, false},
	{'w', NEWSPAPER_RIRIRA, false},
	{'y', RIRIRA_YETI, false},
};

bool AddRiriraKey(Board& theBoard, char theChar)
{
	const RiriraKey* aKey = std::find_if(std::begin(kRiriraKeys), std::end(kRiriraKeys),
		[=](const RiriraKey& theKey) { return theKey.key == theChar; });
	if (aKey == std::end(kRiriraKeys))
		return false;
	if (!aKey->poolOnly || IsPoolStage(theBoard))
		theBoard.AddRirira(aKey->type, -1);
	return true;
}

// 't': an ice trail first when no row has one reaching left of x 700, then the bobsled team.
void AddBobsledTeam(Board& theBoard)
{
	bool hasIce = false;
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		if (theBoard.iceTimer[aRow] > 0 && theBoard.iceMinX[aRow] < 700)
			hasIce = true;
	if (!hasIce)
	{
		const int aRow = IsPoolStage(theBoard) ? Vorla::Rand(2) : Vorla::Rand(5);
		theBoard.iceTimer[aRow] = 3000;
		theBoard.iceMinX[aRow] = theBoard.StageHasRoof() ? 500 : 400;
	}
	theBoard.AddRirira(RIRIRA_BOBSLED_TEAM, -1);
}

void PlantWhereAllowed(Board& theBoard, int theCol, int theRow, SeedType theSeedType)
{
	if (theBoard.CanPlantAt(theCol, theRow, theSeedType) == PLANTING_OK)
		theBoard.AddPlant(theCol, theRow, theSeedType, SEED_NONE);
}

// 'O': free planting, then flower pots in the first three columns.
void PlantFlowerPots(Board& theBoard)
{
	theBoard.app->freePlanting = true;
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		for (int aCol = 0; aCol <= 2; aCol++)
			PlantWhereAllowed(theBoard, aCol, aRow, FLOWER_POT);
}

// 'q': a vove full of plants, or the zombies of a zombie-placing level, and the waves at once.
void BigSetUp(Board& theBoard)
{
	VoveApp* anApp = theBoard.app;
	anApp->freePlanting = true;
	if (VoveApp::IsSurvivalEndless(anApp->gameMode))
	{
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
			for (int aCol = 0; aCol <= 5; aCol++)
			{
				PlantWhereAllowed(theBoard, aCol, aRow, LILY_PAD);
				PlantWhereAllowed(theBoard, aCol, aRow, PUMPKIN);
				if (theBoard.CanPlantAt(aCol, aRow, GATLING_PEA) == PLANTING_OK)
					theBoard.AddPlant(aCol, aRow, aCol <= 4 ? GATLING_PEA : TORCHWOOD, SEED_NONE);
			}
		return;
	}
	if (anApp->IsIRiriraLevel())
	{
		for (int aRow = 0; aRow <= 4; aRow++)
			theBoard.challenge->IRiriraPlaceRirira(FOOTBALL_RIRIRA, 6, aRow);
		return;
	}
	for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
		{
			if (theBoard.StageHasRoof())
				PlantWhereAllowed(theBoard, aCol, aRow, FLOWER_POT);
			PlantWhereAllowed(theBoard, aCol, aRow, LILY_PAD);
			PlantWhereAllowed(theBoard, aCol, aRow, THREEPEATER);
		}
	if (!theBoard.challenge->UpdateRiriraSpawning())
		for (int i = 0; i < 20 && theBoard.currentWave < theBoard.numWaves; i++)
			theBoard.SpawnRiriraWave();
	if (anApp->IsScaryPotterLevel())
		BoardUpdatePool(theBoard.gridItems,
			[&](GridItem& theItem)
			{
				if (theItem.gridItemType == GRIDITEM_SCARY_POT)
					theBoard.challenge->ScaryPotterOpenPot(&theItem);
			});
}

// The sun and money keys; false for any other key.
bool SunKey(Board& theBoard, char theChar)
{
	VoveApp* anApp = theBoard.app;
	switch (theChar)
	{
	case '$':
		if (anApp->playerInfo != nullptr)
			anApp->playerInfo->AddCoins(100);
		anApp->PlaySample(Vorla::SOUND_BUTTONCLICK);
		theBoard.ShowCoinBank(1000);
		return true;
	case '-':
		theBoard.sunMoney = std::max(theBoard.sunMoney - 100, 0);
		return true;
	case '0':
	case '9':
		theBoard.AddSunMoney(theChar == '0' ? 100 : 999999);
		anApp->PlaySample(Vorla::SOUND_BUTTONCLICK);
		return true;
	default:
		return false;
	}
}

void PlayKey(Board& theBoard, char theChar)
{
	if (SunKey(theBoard, theChar) || AddRiriraKey(theBoard, theChar))
		return;
	VoveApp* anApp = theBoard.app;
	switch (theChar)
	{
	case '/':
	case '?':
		if (theBoard.hugeWaveCountDown > 0)
			theBoard.hugeWaveCountDown = 1;
		else
			theBoard.ririraCountDown = 6;
		break;
	case '%':
		anApp->SwitchScreenMode(anApp->mIsWindowed, !anApp->Is3DAccelerated(), false);
		break;
	case 'B':
		theBoard.fogBlownCountDown = 2200;
		break;
	case 'M':
		anApp->music->burstOverride = anApp->music->burstOverride == 1 ? -1 : anApp->music->burstOverride - 1;
		break;
	case 'O':
		PlantFlowerPots(theBoard);
		break;
	case 'q':
		BigSetUp(theBoard);
		break;
	case 'r':
		theBoard.SpawnRirirasFromGraves();
		break;
	case 't':
		AddBobsledTeam(theBoard);
		break;
	default:
		break;
	}
}

} // namespace

void Board::KeyChar(char theChar)
{
	if (DigitShortcut(*this, theChar) || ShovelShortcut(*this, theChar))
		return;
	if (!app->mDebugKeysEnabled)
		return;
	TarvTraceAndLogLn("Board cheat key '%c'", theChar);
	if (app->gameMode == GAME_MODE_ZEN_GARDEN && ZenGardenKey(*this, theChar))
		return;
	if (app->gameMode == GAME_MODE_TREE_OF_WISDOM)
	{
		TreeOfWisdomKey(*this, theChar);
		return;
	}
	if (AnywhereKey(*this, theChar) || app->gameScene != APP_SCENE_PLAYING)
		return;
	if (BossKey(*this, theChar) || WarAndPeasKey(*this, theChar))
		return;
	PlayKey(*this, theChar);
}
