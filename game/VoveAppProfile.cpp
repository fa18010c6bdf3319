// The profile update on finishing a level: adventure progress, challenge records, the unlock news
// the challenge screen and the main menu show, the end-of-level achievements and the save of the
// profile. The result says whether this was a first win that deserves the award screen.
// NOTE: a board that already recorded its win (saved during the win fade) is not recorded twice:
// the second call returns the first result and changes nothing.
#include "game/VoveApp.h"

#include "game/Board.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AchievementsScreen.h"

namespace
{

constexpr int kAchievementHomeSecurity = 0;
constexpr int kAchievementNoPeaInPool = 7;
constexpr int kAchievementGrounded = 9;
constexpr int kAchievementGoodMorning = 14;
constexpr int kAchievementNoFungus = 15;
constexpr int kAchievementBeyondTheGrave = 16;

} // namespace

// The achievements of how a stage was played, in their order.
static void GiveStageAchievements(VoveApp* theApp, Board* theBoard)
{
	if (theBoard->StageIsDayWithPool() && !theBoard->peaShooterUsed)
		ReportAchievement::GiveAchievement(theApp, kAchievementNoPeaInPool, false);
	else if (theBoard->StageHasRoof() && !theBoard->HasConveyorBeltSeedBank() && !theBoard->catapultPlantsUsed)
		ReportAchievement::GiveAchievement(theApp, kAchievementGrounded, false);
	else if (theBoard->StageIsDayWithoutPool() && theBoard->mushroomAndCoffeeBeansOnly)
		ReportAchievement::GiveAchievement(theApp, kAchievementGoodMorning, false);
	if (theBoard->StageIsNight() && !theBoard->mushroomsUsed)
		ReportAchievement::GiveAchievement(theApp, kAchievementNoFungus, false);
}

static void FinishAdventureLevel(VoveApp* theApp, Board* theBoard, PlayerInfo* thePlayer)
{
	const int aLevel = theBoard->level;
	if (aLevel == 50)
	{
		thePlayer->level = 1;
		if (thePlayer->finishedAdventure == 0)
			thePlayer->showAdventureCompleteMessage = 1;
		thePlayer->finishedAdventure++;
		ReportAchievement::GiveAchievement(theApp, kAchievementHomeSecurity, false);
	}
	else
	{
		thePlayer->level = aLevel + 1;
		if (thePlayer->finishedAdventure == 0 && aLevel == 34)
			thePlayer->storeIntroPending = 1;
	}
	if (aLevel != 15 && aLevel != 35)
		GiveStageAchievements(theApp, theBoard);
}

// Survival modes 1 to 10 count as beaten at 5 (normal) or 10 (hard) flags.
static bool WasSurvivalBeaten(GameMode theMode, const PlayerInfo* thePlayer)
{
	if (thePlayer == nullptr || theMode > GAME_MODE_SURVIVAL_ROOF_HARD)
		return false;
	const uint32_t aRecord = thePlayer->ChallengeRecord(theMode);
	return aRecord >= (VoveApp::IsSurvivalNormal(theMode) ? 5u : 10u);
}

static bool FinishSurvivalStage(VoveApp* theApp, Board* theBoard, PlayerInfo* thePlayer)
{
	bool aFirstWin = theBoard->IsFinalSurvivalStage();
	if (aFirstWin)
	{
		const bool aBeaten = WasSurvivalBeaten(theApp->gameMode, thePlayer);
		theBoard->SurvivalSaveScore();
		if (aBeaten)
			aFirstWin = false;
		else if (thePlayer != nullptr && theApp->HasFinishedAdventure())
		{
			const int aTrophies = theApp->GetNumTrophies(CHALLENGE_PAGE_SURVIVAL);
			if (aTrophies != 8 && aTrophies != 9)
				thePlayer->hasNewSurvival = 1;
		}
	}
	if (thePlayer == nullptr)
		return false;
	GiveStageAchievements(theApp, theBoard);
	return aFirstWin;
}

static bool FinishPuzzle(VoveApp* theApp, PlayerInfo* thePlayer)
{
	const GameMode aMode = theApp->gameMode;
	uint32_t& aRecord = thePlayer->ChallengeRecord(aMode);
	const uint32_t aWas = aRecord;
	aRecord++;
	const bool aVases = aMode <= GAME_MODE_SCARY_POTTER_ENDLESS;
	int32_t& aNews = aVases ? thePlayer->hasNewVaseBreaker : thePlayer->hasNewIRirira;
	if (VoveApp::IsEndlessScaryPotter(aMode) || VoveApp::IsEndlessIRirira(aMode))
	{
		aNews = 1;
		return true;
	}
	if (!theApp->HasFinishedAdventure() && (aMode == GAME_MODE_SCARY_POTTER_3 || aMode == GAME_MODE_I_RIRIRA_3))
		return false;
	if (aWas != 0)
		return false;
	aNews = 1;
	return true;
}

static bool FinishMiniGame(VoveApp* theApp, PlayerInfo* thePlayer)
{
	uint32_t& aRecord = thePlayer->ChallengeRecord(theApp->gameMode);
	const bool aFirstWin = aRecord == 0;
	aRecord++;
	if (aFirstWin && theApp->HasFinishedAdventure() && theApp->GetNumTrophies(CHALLENGE_PAGE_MINIGAME) <= 17)
		thePlayer->hasNewMinigame = 1;
	if (theApp->GetNumTrophies(CHALLENGE_PAGE_MINIGAME) == 20)
		ReportAchievement::GiveAchievement(theApp, kAchievementBeyondTheGrave, false);
	return aFirstWin;
}

bool VoveApp::UpdatePlayerProfileForFinishingLevel()
{
	if (board == nullptr)
		return false;
	if (board->levelEndCompletedForSaving)
		return board->levelEndFirstWin;
	// NOTE: the loading thread plans its preloading from the player's progress. A level finished
	// while that thread still runs (reached by a developer's shortcut, or by a test that keeps the
	// title screen) waits for it before the progress changes; in play it has long ended.
	WaitForLoadingThread();
	PlayerInfo* aPlayer = playerInfo;
	bool aFirstWin = false;
	if (IsAdventureMode())
	{
		if (aPlayer == nullptr)
			return false;
		FinishAdventureLevel(this, board, aPlayer);
	}
	else if (IsSurvivalMode())
		aFirstWin = FinishSurvivalStage(this, board, aPlayer);
	else if (aPlayer == nullptr)
		return false;
	else if (IsPuzzleMode())
		aFirstWin = FinishPuzzle(this, aPlayer);
	else if (gameMode > GAME_MODE_ADVENTURE && gameMode < NUM_GAME_MODES)
		aFirstWin = FinishMiniGame(this, aPlayer);
	if (aPlayer != nullptr)
		aPlayer->SaveDetails();
	return aFirstWin;
}
