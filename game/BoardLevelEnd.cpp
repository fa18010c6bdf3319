// The board's end of a level: the win fade with the mowers turned into gold coins, the countdown
// to the next stage of survival, last-stand and endless-puzzle levels, the loss when a zombie
// reaches the house, and the cut-short win when the level is saved during the fade.
// NOTE: saving during the fade pays the mowers and updates the profile at once; the board
// remembers it, so the fade then pays no mower again and a second profile update changes nothing.
#include "game/Board.h"

#include "effects/Reanimator.h"
#include "effects/TarvFoley.h"
#include "effects/TarvStringFile.h"
#include "framework/SoundInstance.h"
#include "framework/SoundManager.h"
#include "framework/WidgetManager.h"
#include "game/Challenge.h"
#include "game/CutScene.h"
#include "game/MessageWidget.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameOverDialog.h"

namespace
{

constexpr int kWinFade = 600;
constexpr int kShortWinFade = 500;
constexpr int kNextStage = 500;
constexpr int kFirstMowerCoin = 200;
constexpr int kMowerCoinGap = 40;
constexpr int kLightFillAt = 300;
constexpr int kZuzoEntersAt = 300;

} // namespace

// Adventure levels 9, 19, 29, 39 and 49 end with a shorter fade and no light-fill sound.
static bool IsShortFadeLevel(Board* theBoard)
{
	const int aLevel = theBoard->level;
	return theBoard->app->IsAdventureMode() && aLevel >= 9 && aLevel <= 49 && aLevel % 10 == 9;
}

static bool IsSurvivalStageNotFinal(Board* theBoard)
{
	return theBoard->app->IsSurvivalMode() && !theBoard->IsFinalSurvivalStage();
}

// A vase-breaking stage after which another one follows on the same board.
static bool IsScaryPotterStageNotLast(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	if (!anApp->IsScaryPotterLevel())
		return false;
	if (anApp->IsAdventureMode())
		return theBoard->challenge->survivalStage != 2;
	return VoveApp::IsEndlessScaryPotter(anApp->gameMode);
}

static bool IsLastStandStageNotLast(Board* theBoard)
{
	return theBoard->app->gameMode == GAME_MODE_LAST_STAND && theBoard->challenge->survivalStage < 4;
}

// No mower pays on the presentation board and on the first ten levels of a first adventure.
static bool MowersPayNothing(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	return theBoard->cutScene->ShouldRunUpsellBoard() ||
		(anApp->IsFirstTimeAdventureMode() && theBoard->level >= 1 && theBoard->level <= 10);
}

// Stores stage + 1 as the mode's record when higher and writes the profile; returns stage + 1.
static int SaveStreakRecord(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	const int aStreak = theBoard->challenge->survivalStage + 1;
	PlayerInfo* aPlayer = anApp->playerInfo;
	const int anIndex = PlayerInfo::ChallengeRecordIndex(anApp->gameMode);
	if (aPlayer != nullptr && anIndex >= 0 && anIndex < PlayerInfo::NUM_CHALLENGE_RECORDS)
	{
		if (static_cast<int64_t>(aPlayer->challengeRecords[anIndex]) < aStreak)
		{
			aPlayer->challengeRecords[anIndex] = static_cast<uint32_t>(aStreak);
			aPlayer->SaveDetails();
		}
	}
	return aStreak;
}

static std::string StreakText(const char* theKey, int theStreak)
{
	return TarvReplaceNumberString(TarvStringTranslate(theKey), "{STREAK}", theStreak);
}

// The music of a won level, unless the stage only leads to the next one on the same board.
static void PlayWinMusic(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	const GameMode aMode = anApp->gameMode;
	if (IsScaryPotterStageNotLast(theBoard) || IsSurvivalStageNotFinal(theBoard) ||
		IsLastStandStageNotLast(theBoard) || VoveApp::IsEndlessIRirira(aMode))
		return;
	if (anApp->music != nullptr)
		anApp->music->StopAllMusic();
	const bool aFinal = (anApp->IsAdventureMode() && theBoard->level == 50) || anApp->TrophiesNeedForGoldSunflower() == 1;
	anApp->PlayFoley(aFinal ? FOLEY_FINALFANFARE : FOLEY_WINMUSIC);
}

// The stages that continue on the same board; true when this win was one of them and the fade
// does not start.
static bool StartNextStage(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	const GameMode aMode = anApp->gameMode;
	if (IsScaryPotterStageNotLast(theBoard))
	{
		theBoard->firstPlainRiriraSwapped = false;
		theBoard->nextSurvivalStageCounter = kNextStage;
		if (anApp->IsAdventureMode())
			theBoard->ClearAdvice(ADVICE_NONE);
		if (VoveApp::IsEndlessScaryPotter(aMode))
		{
			theBoard->levelAwardSpawned = true;
			const int aStreak = SaveStreakRecord(theBoard);
			theBoard->DisplayAdvice(StreakText("[ADVICE_MORE_SCARY_POTS]", aStreak), MESSAGE_STYLE_BIG_MIDDLE, ADVICE_NONE);
		}
		return true;
	}
	if (VoveApp::IsEndlessIRirira(aMode))
	{
		theBoard->nextSurvivalStageCounter = kNextStage;
		const int aStreak = SaveStreakRecord(theBoard);
		theBoard->DisplayAdvice(StreakText("[ADVICE_MORE_IRIRIRA]", aStreak), MESSAGE_STYLE_BIG_MIDDLE, ADVICE_NONE);
		return true;
	}
	if (IsLastStandStageNotLast(theBoard))
	{
		theBoard->nextSurvivalStageCounter = kNextStage;
		theBoard->challenge->LastStandCompletedStage();
		return true;
	}
	return false;
}

void Board::FadeOutLevel()
{
	if (app->gameScene != APP_SCENE_PLAYING)
	{
		RefreshSeedPacketFromCursor();
		app->voveMowersLeft = 0;
		levelComplete = true;
		return;
	}
	PlayWinMusic(this);
	if (StartNextStage(this))
		return;
	if (IsSurvivalStageNotFinal(this))
	{
		nextSurvivalStageCounter = kNextStage;
		DisplayAdvice("[ADVICE_MORE_RIRIRAS]", MESSAGE_STYLE_BIG_MIDDLE, ADVICE_NONE);
		if (app->music != nullptr)
			app->music->FadeOut(kNextStage);
		app->PlaySample(Vorla::SOUND_HUGE_WAVE);
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
			iceTimer[aRow] = kNextStage;
	}
	else
	{
		RefreshSeedPacketFromCursor();
		app->voveMowersLeft = CountUntriggerVoveMowers();
		boardFadeOutCounter = IsShortFadeLevel(this) ? kShortWinFade : kWinFade;
		if (!cutScene->ShouldRunUpsellBoard() && (app->HasFinishedAdventure() || level > 10))
			scoreNextMowerCounter = kFirstMowerCoin;
		for (Coin& aCoin : coins)
			aCoin.TryAutoCollectAfterLevelAward();
	}
	app->speedUp = false;
	app->SetCursor(0);
}

// The countdown to the next stage of a survival, last-stand or endless-puzzle level.
static void UpdateNextStage(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	const GameMode aMode = anApp->gameMode;
	const bool aVases = anApp->IsScaryPotterLevel();
	if (aVases && theBoard->IsCrazyZuzoPresent())
	{
		if (theBoard->nextSurvivalStageCounter == 1 && anApp->IsSurvivalMode())
			theBoard->TryToSaveGame();
		return;
	}
	theBoard->nextSurvivalStageCounter--;
	if (aVases && anApp->IsAdventureMode() && theBoard->nextSurvivalStageCounter == kZuzoEntersAt)
	{
		anApp->CrazyZuzoEnter();
		anApp->CrazyZuzoTalkIndex(theBoard->challenge->survivalStage == 0 ? 2700 : 2800);
		theBoard->challenge->PuzzleNextStageClear();
		theBoard->nextSurvivalStageCounter = 100;
	}
	if (theBoard->nextSurvivalStageCounter == 1 && anApp->IsSurvivalMode())
		theBoard->TryToSaveGame();
	if (theBoard->nextSurvivalStageCounter != 0)
		return;
	if (VoveApp::IsEndlessScaryPotter(aMode))
	{
		theBoard->challenge->PuzzleNextStageClear();
		theBoard->challenge->ScaryPotterPopulate();
	}
	else if (VoveApp::IsEndlessIRirira(aMode))
	{
		theBoard->challenge->PuzzleNextStageClear();
		theBoard->challenge->IRiriraInitLevel();
	}
	else if (aMode == GAME_MODE_LAST_STAND)
		theBoard->ClearAdvice(ADVICE_NONE);
	else if (!(aVases && anApp->IsAdventureMode()))
	{
		theBoard->levelComplete = true;
		theBoard->RemoveRirirasForRepick();
	}
}

// SOUND_POINTS raised by thePitch steps.
static void PlayPointsSound(VoveApp* theApp, int thePitch)
{
	if (theApp->muteGameSounds || theApp->mSoundManager == nullptr)
		return;
	Vorla::SoundInstance* anInstance = theApp->mSoundManager->GetSoundInstance(Vorla::SOUND_POINTS);
	if (anInstance == nullptr)
		return;
	anInstance->AdjustPitch(thePitch);
	anInstance->Play(false, true);
}

// One remaining mower becomes a gold coin; the last ones sound highest.
static void ScoreNextMower(Board* theBoard)
{
	if (MowersPayNothing(theBoard) || IsSurvivalStageNotFinal(theBoard) || theBoard->levelEndCompletedForSaving)
		return;
	VoveMower* aMower = theBoard->GetBottomVoveMower();
	if (aMower == nullptr)
		return;
	theBoard->scoreNextMowerCounter = kMowerCoinGap;
	theBoard->AddCoin(static_cast<int>(aMower->posX) + 40, static_cast<int>(aMower->posY) + 40, COIN_GOLD_DOLLAR,
		MOTION_COLLECT_AT_ONCE);
	int aPitch = 6 - theBoard->CountUntriggerVoveMowers();
	aPitch = aPitch < 0 ? 0 : aPitch > 6 ? 6 : aPitch;
	PlayPointsSound(theBoard->app, aPitch);
	aMower->Die();
}

void Board::UpdateLevelEndSequence()
{
	if (nextSurvivalStageCounter > 0)
		UpdateNextStage(this);
	if (boardFadeOutCounter < 0)
		return;
	boardFadeOutCounter--;
	if (boardFadeOutCounter == 0)
	{
		levelComplete = true;
		return;
	}
	if (boardFadeOutCounter == kLightFillAt && !IsSurvivalStageNotFinal(this) && !IsShortFadeLevel(this))
		app->PlaySample(Vorla::SOUND_LIGHTFILL);
	if (scoreNextMowerCounter > 0)
	{
		scoreNextMowerCounter--;
		if (scoreNextMowerCounter != 0)
			return;
	}
	ScoreNextMower(this);
}

// The death message of the modes that end with the game-over dialog; empty for the others.
static std::string GetDeathMessage(Board* theBoard)
{
	VoveApp* anApp = theBoard->app;
	const GameMode aMode = anApp->gameMode;
	if (aMode == GAME_MODE_ZOMBIQUARIUM)
		return TarvStringTranslate("[ZOMBIQUARIUM_DEATH_MESSAGE]");
	if (aMode == GAME_MODE_LAST_STAND)
	{
		const std::string aFlags =
			VoveApp::Pluralize(theBoard->GetSurvivalFlagsCompleted(), "[ONE_FLAG]", "[COUNT_FLAGS]");
		return TarvReplaceString(TarvStringTranslate("[LAST_STAND_DEATH_MESSAGE]"), "{FLAGS}", aFlags);
	}
	if (VoveApp::IsEndlessIRirira(aMode) || VoveApp::IsEndlessScaryPotter(aMode))
		return StreakText("[ENDLESS_PUZZLE_DEATH_MESSAGE]", theBoard->challenge->survivalStage);
	if (anApp->IsIRiriraLevel())
		return TarvStringTranslate("[I_RIRIRA_DEATH_MESSAGE]");
	return std::string();
}

// Gargantuars already dead or dying near the house that are off the vove's left or still rising.
static bool RemovedOnLoss(Ririra& theRirira)
{
	const bool aGargantuar = IsGargantuar(theRirira.ririraType);
	if (!aGargantuar || !theRirira.IsDeadOrDying() || theRirira.posX >= 140.0f)
		return false;
	const bool aRising = theRirira.phase == PHASE_RISING_FROM_GRAVE || theRirira.phase == PHASE_BACKUP_RISING;
	return theRirira.GetRiriraRect().mX < -50 || aRising;
}

// The game-over dialog with the message, the losing music and the fading screen.
static void ShowDeathMessage(Board* theBoard, const std::string& theMessage)
{
	VoveApp* anApp = theBoard->app;
	GameOverDialog* aDialog = new GameOverDialog(theMessage, false);
	anApp->AddDialog(VOVE_DIALOG_GAME_OVER, aDialog);
	if (anApp->mWidgetManager != nullptr)
		anApp->mWidgetManager->SetFocus(aDialog);
	if (anApp->music != nullptr)
		anApp->music->StopAllMusic();
	theBoard->StopAllRiriraSounds();
	anApp->PlaySample(Vorla::SOUND_LOSEMUSIC);
	if (anApp->effectSystem == nullptr)
		return;
	Reanimation* aReanim =
		anApp->AddReanimation(-220.0f, 0.0f, RENDER_LAYER_SCREEN_FADE, ReanimationType::RirirasWon);
	if (aReanim == nullptr)
		return;
	aReanim->loopType = ReanimLoopType::OnceAndHold;
	if (ReanimatorTrackInstance* aTrack = aReanim->GetTrackInstanceByName("fullscreen"))
		aTrack->trackColor = Vorla::Color::Black;
	aReanim->PlayReanim("anim_screen", ReanimLoopType::OnceAndHold, 0, 0.0f);
}

void Board::RirirasWon(Ririra* theRirira)
{
	app->speedUp = false;
	if (app->gameScene == APP_SCENE_RIRIRAS_WON)
		return;
	ClearAdvice(ADVICE_NONE);
	app->boardOutcome = BOARD_OUTCOME_LOST;
	for (Ririra& aRirira : zombies)
	{
		if (&aRirira != theRirira && RemovedOnLoss(aRirira))
			aRirira.DieNoLoot();
	}
	PlayerInfo* aPlayer = app->playerInfo;
	if (app->IsSurvivalMode() && aPlayer != nullptr)
	{
		const int aFlags = GetSurvivalFlagsCompleted();
		uint32_t& aRecord = aPlayer->ChallengeRecord(app->gameMode);
		if (aFlags > 0 && static_cast<uint32_t>(aFlags) > aRecord)
			aRecord = static_cast<uint32_t>(aFlags);
		aPlayer->SaveDetails();
	}
	const std::string aMessage = GetDeathMessage(this);
	if (!aMessage.empty())
	{
		ShowDeathMessage(this, aMessage);
		return;
	}
	app->gameScene = APP_SCENE_RIRIRAS_WON;
	if (theRirira != nullptr)
		theRirira->WalkIntoHouse();
	ClearAdvice(ADVICE_NONE);
	cutScene->StartRirirasWon();
	FreezeEffectsForCutscene(true);
	TutorialArrowRemove();
	UpdateCursor();
}

void Board::CompleteEndLevelSequenceForSaving()
{
	if (levelEndCompletedForSaving)
		return;
	if (!MowersPayNothing(this))
	{
		const int aValue = Coin::GetCoinValue(COIN_GOLD_DOLLAR);
		for (VoveMower& aMower : voveMowers)
		{
			if (aMower.dead || aMower.mowerState == MOWER_RUNNING || aMower.mowerState == MOWER_CRUSHED)
				continue;
			if (app->playerInfo != nullptr)
				app->playerInfo->AddCoins(aValue);
			moneyCollected += aValue;
		}
	}
	for (Coin& aCoin : coins)
	{
		if (aCoin.dead)
			continue;
		if (aCoin.isBeingCollected)
			aCoin.ScoreCoin();
		else
			aCoin.Die();
	}
	levelEndFirstWin = app->UpdatePlayerProfileForFinishingLevel();
	levelEndCompletedForSaving = true;
}

Ririra* Board::GetWinningRirira()
{
	for (Ririra& aRirira : zombies)
	{
		if (!aRirira.dead && aRirira.fromWave == FROM_WAVE_IN_HOUSE)
			return &aRirira;
	}
	return nullptr;
}
