// The game application's frame step: how many 10 ms game updates one frame step runs (slow
// motion, fast motion, the board's speed-up), what each game update does, and where the player
// goes when the board reports its level complete.
#include "game/VoveApp.h"

#include "effects/EffectSystem.h"
#include "game/Board.h"
#include "game/Music.h"
#include "game/Challenge.h"
#include "game/CutScene.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AwardScreen.h"

bool gSlowMo = false;
int gSlowMoCounter = 0;
bool gFastMo = false;

namespace
{

constexpr int kFastMoUpdates = 20;
constexpr int kSlowMoFrames = 3;

} // namespace

// The number of game updates this frame step runs.
static int GameUpdatesThisStep(bool theSpeedUp, float theSpeedUpFactor)
{
	if (gSlowMo)
	{
		if (gSlowMoCounter + 1 <= kSlowMoFrames)
		{
			gSlowMoCounter++;
			return 0;
		}
		gSlowMoCounter = 0;
		return 1;
	}
	if (gFastMo)
		return kFastMoUpdates;
	if (theSpeedUp)
		return static_cast<int>(theSpeedUpFactor);
	return 1;
}

void VoveApp::UpdateFrames()
{
	if (board != nullptr && (!mMouseInWindow || mMinimized))
		board->ResetFPSStats();

	int aCount = GameUpdatesThisStep(speedUp, speedUpFactor);
	for (int i = 0; i < aCount; i++)
	{
		if (board != nullptr)
			board->ProcessDeleteQueue();
		// NOTE: the completion-noticed flag, not the thread's own flag, so that demos see the
		// first freeing on the same update as when they were recorded.
		if (mLoadingCompletionNoticed && effectSystem != nullptr)
			effectSystem->ProcessDeleteQueue();
		Vorla::VorlaApp::UpdateFrames();
		if (music != nullptr)
			music->MusicUpdate();
		if (board != nullptr && board->levelComplete)
			CheckForGameEnd();
	}
}

// Whether the current player has earned an achievement that has not been shown yet.
static bool AchievementWaiting(const PlayerInfo* thePlayer)
{
	if (thePlayer == nullptr)
		return false;
	for (int i = 0; i < PlayerInfo::NUM_ACHIEVEMENTS; i++)
		if (thePlayer->earnedAchievements[i] && !thePlayer->shownAchievements[i])
			return true;
	return false;
}

void VoveApp::CheckForGameEnd()
{
	if (board == nullptr || !board->levelComplete)
		return;
	speedUp = false;
	bool aFirstWin = UpdatePlayerProfileForFinishingLevel();
	bool anAchievementWaiting = AchievementWaiting(playerInfo);

	if (IsAdventureMode())
	{
		int aLevel = board->level;
		KillBoard();
		bool aFinished = HasFinishedAdventure();
		if (aLevel == 50)
		{
			// NOTE: without a player (never in play) the level's own award screen shows.
			bool aFirstCompletion = playerInfo == nullptr || playerInfo->finishedAdventure == 1;
			ShowAwardScreen(aFirstCompletion ? AWARD_TYPE_LEVEL : AWARD_TYPE_CREDITS_NOTE, true);
		}
		else if (aFinished ? aLevel % 10 == 9 && aLevel < 50 : aLevel <= 49)
			ShowAwardScreen(AWARD_TYPE_LEVEL, true);
		else if (anAchievementWaiting)
			ShowAwardScreen(AWARD_TYPE_ACHIEVEMENTS, true);
		else
			PreNewGame(GAME_MODE_ADVENTURE, false);
		return;
	}

	if (IsSurvivalMode() && !board->IsFinalSurvivalStage())
	{
		board->challenge->survivalStage++;
		KillGameSelector();
		board->InitSurvivalStage();
		return;
	}

	KillBoard();
	ChallengePage aPage = CHALLENGE_PAGE_MINIGAME;
	bool aShowAward = aFirstWin && HasFinishedAdventure();
	if (IsSurvivalMode())
		aPage = CHALLENGE_PAGE_SURVIVAL;
	else if (IsPuzzleMode())
	{
		aPage = CHALLENGE_PAGE_PUZZLE;
		aShowAward = aFirstWin;
	}

	if (aShowAward)
		ShowAwardScreen(AWARD_TYPE_LEVEL, true);
	else if (anAchievementWaiting)
		ShowAwardScreen(AWARD_TYPE_ACHIEVEMENTS, true);
	else
		ShowChallengeScreen(aPage);
}

void VoveApp::EndLevel()
{
	KillBoard();
	MakeNewBoard();
	if (board == nullptr)
		return;
	board->InitLevel();
	boardOutcome = BOARD_OUTCOME_NONE;
	gameScene = APP_SCENE_LEVEL_INTRO;
	ShowSeedChooserScreen();
	board->cutScene->StartLevelIntro();
}

void VoveApp::ToggleSlowMo()
{
	gSlowMo = !gSlowMo;
	gSlowMoCounter = 0;
	gFastMo = false;
}

void VoveApp::ToggleFastMo()
{
	gFastMo = !gFastMo;
	gSlowMo = false;
}
