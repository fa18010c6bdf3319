// The level intro's timeline: its set-up, its step per update, the board's movements and the
// predicates other parts of the game ask about the intro. All times are values of sceneTime,
// in milliseconds of game time; D is crazyZuzoTime, the length of Revid Zuzo's part.
#include "game/CutScene.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "effects/TarvResourceManager.h"
#include "effects/TarvStringFile.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/MessageWidget.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/ChallengeScreen.h"
#include "game/widget/GameButton.h"
#include "game/widget/SeedChooserScreen.h"
#include "game/widget/StoreScreen.h"
#include "game/VoveCommon.h"

#include <initializer_list>

namespace
{

// The board's x while the view rests on the house, and the street's offset (1180 - 800).
constexpr int kHouseViewX = 220;
// The board moves to the negative of this: at x -380 the street is in view, at x 0 the lawn is in
// its playing place.
constexpr int kStreetViewX = 380;
// The y at which the seed chooser waits out of view; AnimateBoard slides it from here to 0 and
// back.
constexpr int kChooserHiddenY = 516;

// AnimateSod starts one roll and one particle effect for each row whose level matches, so level 2
// gets two of each.
struct SodRollPlace
{
	int level;
	int rollX;
	int rollY;
	int particleX;
	int particleY;
};

// The sod rolls of the first levels: one on level 1, two on levels 2 and 4.
constexpr SodRollPlace kSodRolls[] = {
	{ 1, 0, 0, 35, 348 },
	{ 2, 0, -102, 35, 246 },
	{ 2, 0, 111, 35, 459 },
	{ 4, -3, -198, 32, 150 },
	{ 4, -3, 203, 32, 511 },
};

void PlayTune(VoveApp* theApp, MusicTune theTune)
{
	if (theApp->music != nullptr)
		theApp->music->MakeSureMusicIsPlaying(theTune);
}

void FadeOutMusic(VoveApp* theApp, int theUpdates)
{
	if (theApp->music != nullptr)
		theApp->music->FadeOut(theUpdates);
}

// Stops the sound AnimateSod starts at D + 6000. CancelIntro needs it too, because its jump can
// pass D + 8000, where the sound would otherwise end.
void StopRollingSound(VoveApp* theApp)
{
	if (theApp->foley != nullptr)
		theApp->foley->StopFoley(FOLEY_DIGGER_RIRIRA);
}

void SetButtonHidden(GameButton* theButton, bool isHidden)
{
	if (theButton != nullptr)
		theButton->hidden = isHidden;
}

// Revid Zuzo's opening message of a level, -1 when he stays away; the first matching row counts.
int PickCrazyZuzoDialog(CutScene& theScene, VoveApp* theApp, Board* theBoard)
{
	const int L = theBoard->level;
	const bool aFirst = theApp->IsFirstTimeAdventureMode();
	const bool anAdventure = theApp->IsAdventureMode();
	const GameMode aMode = theApp->gameMode;
	if (aFirst && L == 11)
		return 201;
	if (aFirst && L == 12)
		return 1401;
	// The slot offers depend on an exact purchase count, so this row and the next can't both
	// match: on level 17 a player with no slot bought gets 1501, one with a single slot gets 1551.
	// Levels 20 and 21 are left out of both, which lets level 21 reach its own message below.
	if (aFirst && L >= 13 && L <= 24 && !IsOneOf(L, { 15, 20, 21 }) && theScene.CanGetPacketUpgrade(0))
		return 1501;
	if (aFirst && L >= 16 && L <= 24 && !IsOneOf(L, { 20, 21 }) && theScene.CanGetPacketUpgrade(1))
		return 1551;
	if (anAdventure && theApp->IsWallnutBowlingLevel())
	{
		theBoard->showShovel = true;
		if (aFirst)
			return 2400;
		// On a replay the conveyor counter is zeroed at once. On the first visit it is left alone
		// here, and CancelIntro zeroes it if the talk on level 5 is skipped.
		theBoard->challenge->conveyorBeltCounter = 0;
		return 2411;
	}
	if (aFirst && L == 21)
		return 501;
	if (anAdventure && theApp->IsWhackARiriraLevel())
		return 401;
	if (anAdventure && theApp->IsLittleTroubleLevel())
		return 701;
	if (aFirst && L == 31)
		return 801;
	if (anAdventure && theApp->IsScaryPotterLevel())
		return 2500;
	if (anAdventure && theApp->IsStormyNightLevel())
		return 1101;
	if (aFirst && L == 41)
		return 1201;
	if (anAdventure && theApp->IsBungeeBlitzLevel())
		return aFirst ? 1301 : 1304;
	if (anAdventure && L == 1 && !aFirst)
		return 1601;
	if (aMode == GAME_MODE_I_RIRIRA_1)
		return 2200;
	if (aMode == GAME_MODE_UPSELL)
		return 3300;
	if (aMode == GAME_MODE_SCARY_POTTER_1 && !theApp->HasBeatenChallenge(GAME_MODE_SCARY_POTTER_1))
		return 3000;
	// After a loss or a restart the boss level opens without the talk, so D is 0 instead of 6500.
	if (anAdventure && theApp->IsFinalBossLevel() && theBoard->previousOutcome != BOARD_OUTCOME_LOST &&
		theBoard->previousOutcome != BOARD_OUTCOME_RESTARTED)
		return 2300;
	if (aMode == GAME_MODE_TREE_OF_WISDOM && theApp->playerInfo != nullptr &&
		theApp->playerInfo->purchases[STORE_ITEM_TREE_FOOD] <= 999)
	{
		SetButtonHidden(theBoard->storeButton, true);
		return 3200;
	}
	return -1;
}

// The title shown at the start of a level without Revid Zuzo; empty for none.
std::string TitleAdvice(VoveApp* theApp, Board* theBoard)
{
	if (theApp->IsSurvivalMode() || theApp->IsChallengeMode())
		return theApp->GetCurrentChallengeDef().challengeName;
	if (!theApp->IsAdventureMode())
		return "";
	switch (theBoard->background)
	{
	case BACKGROUND_DAY:
	case BACKGROUND_NIGHT:
		return "[PLAYERS_HOUSE]";
	case BACKGROUND_POOL:
	case BACKGROUND_FOG:
		return "[PLAYERS_BACKYARD]";
	case BACKGROUND_ROOF:
	case BACKGROUND_NIGHT_ROOF:
		return "[PLAYERS_ROOF]";
	default:
		return "";
	}
}

} // namespace

CutScene::CutScene(VoveApp* theApp, Board* theBoard) : app(theApp), board(theBoard) {}

CutScene::~CutScene()
{
	delete upsellChallengeScreen;
	// The flag belongs to the app and would outlast this cut scene, leaving the next level silent
	// if it were still set.
	app->muteGameSounds = false;
	if (app->mResourceManager != nullptr)
		app->mResourceManager->ReleaseTrackedResources(trackedResourceGroups);
	trackedResourceGroups.clear();
}

// Resets the intro and works out the length of each of its parts. The lengths must be complete
// before CancelIntro is called, because GetIntroEndTime adds them up. Each is a multiple of 10, as
// sceneTime moves in steps of 10 and AnimateBoard starts many events on an exact time; a length
// such as 555 would make those events never happen.
void CutScene::StartLevelIntro()
{
	sceneTime = 0;
	board->seedBank->x = 0;
	board->seedBank->y = Vorla::IMAGE_SEEDBANK != nullptr ? -Vorla::IMAGE_SEEDBANK->GetHeight() : 0;
	board->seedBank->cutSceneDarken = 255;
	SetButtonHidden(board->menuButton, true);
	SetButtonHidden(board->fastButton, true);
	if (SeedChooserScreen* aChooser = app->seedChooserScreen)
	{
		aChooser->mMouseVisible = false;
		aChooser->Move(0, kChooserHiddenY);
		SetButtonHidden(aChooser->menuButton, true);
	}
	board->showShovel = false;
	placedStreetRiriras = false;
	placedVoveItems = false;
	preloaded = false;
	app->mWidgetManager->SetFocus(board);

	const int L = board->level;
	const bool aFirst = app->IsFirstTimeAdventureMode();
	const bool aRepick = IsSurvivalRepick();
	const bool aSodLevel = aFirst && IsOneOf(L, { 1, 2, 4 });
	sodTime = aSodLevel ? 2000 : 0;
	// 1000 is sod fully laid, the value AnimateSod ends on; 0 is none.
	board->sodPosition = aSodLevel ? 0 : 1000;
	// Graves get 1000 ms to rise, but not on a survival repick, nor on the adventure's whack
	// level.
	graveTime = board->StageHasGraveStones() && !(app->IsAdventureMode() && app->IsWhackARiriraLevel()) && !aRepick
					? 1000
					: 0;
	board->enableGraveStones = false;
	const bool aNoReadySetPlant = (aFirst && L < 3) || app->IsShovelLevel() || app->IsSquirrelLevel() ||
								  app->IsWallnutBowlingLevel() || app->IsIRiriraLevel() || app->IsWhackARiriraLevel() ||
								  app->IsScaryPotterLevel() ||
								  IsOneOf(app->gameMode, { GAME_MODE_ZOMBIQUARIUM, GAME_MODE_LAST_STAND, GAME_MODE_TREE_OF_WISDOM });
	readySetPlantTime = aNoReadySetPlant ? 0 : 1830;
	// On a repick AnimateMowersAndFog leaves the mowers alone, so they need no time.
	voveMowerTime = aRepick ? 0 : 550;
	crazyZuzoDialog = PickCrazyZuzoDialog(*this, app, board);
	crazyZuzoTime = 0;
	// The 2500 ms cover his entrance and first line; reading time is not included, because Update
	// holds the clock while a message is open. The final boss adds 4000, giving D = 6500.
	if (crazyZuzoDialog != -1)
		crazyZuzoTime = 2500 + (app->IsAdventureMode() && app->IsFinalBossLevel() ? 4000 : 0);
	// Needs the mower and sod times set above. Sod, mowers and fog together come to 1950 ms:
	// without sod the fog gets 1950 - 550 = 1400, and on a repick, where the mower time is 0, the
	// full 1950.
	fogTime = board->StageHasFog() ? 1950 - voveMowerTime - sodTime : 0;
	bossTime = app->IsFinalBossLevel() ? 4000 : 0;

	if (app->gameMode == GAME_MODE_UPSELL)
	{
		sampleBoardOff = true;
		SetButtonHidden(board->menuButton, false);
		SetButtonHidden(board->fastButton, false);
	}
	// The view starts on the house. Repicks and non-scrolling intros stay at the lawn, matching x0
	// in AnimateBoard.
	if (!aRepick && !IsNonScrollingCutscene())
		board->Move(kHouseViewX, board->mY);
	// With no talk and no scrolling there is nothing to show, so the intro skips itself. The
	// return also passes over the title and the tune below.
	if (IsNonScrollingCutscene() && crazyZuzoTime == 0)
	{
		CancelIntro();
		return;
	}
	if (app->IsFinalBossLevel() || app->IsScaryPotterLevel() || app->IsWallnutBowlingLevel())
	{
		PreloadResources();
		PlaceVoveItems();
	}
	if (crazyZuzoTime == 0 && app->gameMode != GAME_MODE_INTRO)
	{
		const std::string aTitle = TitleAdvice(app, board);
		if (!aTitle.empty())
		{
			std::string aText = TarvStringTranslate(aTitle);
			if (app->playerInfo != nullptr)
				aText = TarvReplaceString(aText, "{PLAYER}", app->playerInfo->name);
			board->DisplayAdvice(aText, MESSAGE_STYLE_STAGE_TEXT, ADVICE_NONE);
		}
	}

	if (app->gameMode == GAME_MODE_TREE_OF_WISDOM)
		PlayTune(app, MUSIC_TUNE_GARDEN);
	else if (app->gameMode == GAME_MODE_UPSELL)
	{
		if (app->music != nullptr)
			app->music->StopAllMusic();
	}
	else if (app->gameMode == GAME_MODE_INTRO)
		PlayTune(app, MUSIC_TUNE_POOL);
	else if (crazyZuzoTime == 0)
	{
		// The boss level stays without a tune here; AnimateBoard starts its game music when the
		// seed bank comes in.
		if (!app->IsFinalBossLevel())
			PlayTune(app, MUSIC_TUNE_SELECTION);
	}
	else
		PlayTune(app, MUSIC_TUNE_TITLE);
}

// NOTE: when this step ends the level (or a presentation starts a new game) the board and its
// cut scene may be replaced; nothing here touches them after such a call.
void CutScene::Update()
{
	if (simulatingBoard)
		return;
	const int D = crazyZuzoTime;
	// Runs ahead of the pause test, so he keeps moving while the board is paused, except in the
	// upsell mode.
	if (app->gameScene == APP_SCENE_LEVEL_INTRO && D > 0 && sceneTime <= D + 3499 &&
		!(app->gameMode == GAME_MODE_UPSELL && board->paused))
		app->UpdateCrazyZuzo();
	if (board->paused)
		return;
	if (app->gameScene == APP_SCENE_RIRIRAS_WON)
	{
		sceneTime += 10;
		UpdateRirirasWon();
		return;
	}
	// The intro's clock doesn't start until the board has counted its second update.
	if (app->gameScene != APP_SCENE_LEVEL_INTRO || board->updateCount <= 1)
		return;

	PreloadResources();
	if (!placedStreetRiriras && !app->IsFinalBossLevel())
		PlaceStreetRiriras();
	// Levels with a seed choice wait for D + 4500, where AnimateBoard places the items as the view
	// leaves the street.
	if (IsNonScrollingCutscene() || !board->ChooseSeedsOnCurrentLevel())
		PlaceVoveItems();

	bool isHolding = seedChoosing || app->crazyZuzoMessageIndex != -1 || IsInShovelTutorial();
	if (app->gameMode == GAME_MODE_UPSELL)
	{
		UpdateUpsell();
		// The clock runs during his entrance and after he has gone, and holds in his other phases.
		if (app->crazyZuzoPhase != ZUZO_PHASE_OFF && app->crazyZuzoPhase != ZUZO_PHASE_ENTER)
			isHolding = true;
	}
	else if (app->gameMode == GAME_MODE_INTRO)
	{
		sceneTime += 10;
		UpdateIntro();
		return;
	}
	if (isHolding)
		return;

	sceneTime += 10;
	// Opening the chooser sets seedChoosing, which holds the clock at D + 4250 from the next
	// update. EndSeedChooser resumes at D + 4260, so this time isn't met twice.
	if (sceneTime == D + 4250 && board->ChooseSeedsOnCurrentLevel())
		StartSeedChooser();
	if (sceneTime < GetIntroEndTime())
	{
		AnimateBoard();
		return;
	}
	board->RemoveCutsceneRiriras();
	if (board->tutorialState != TUTORIAL_ZEN_GARDEN_PICKUP_WATER)
		SetButtonHidden(board->menuButton, false);
	ShowShovel();
	app->StartPlaying();
}

// Sets the scene for the current sceneTime. Positions are computed afresh from the time at each
// step, while single events fire on an exact time and are missed if a jump passes them; code that
// moves sceneTime must do such events itself, as CancelIntro does. Several curves are also read
// before their start or after their end, so they must hold their end values there.
void CutScene::AnimateBoard()
{
	const int D = crazyZuzoTime;
	const int t = sceneTime;
	if (D > 0)
	{
		if (t == 2000)
		{
			app->CrazyZuzoEnter();
			Reanimation* aZuzo = app->ReanimationTryToGet(static_cast<uint32_t>(app->crazyZuzoReanimId));
			if (app->gameMode == GAME_MODE_UPSELL && aZuzo != nullptr)
			{
				aZuzo->PlayReanim("anim_enterup", ReanimLoopType::OnceAndHold, 0, 12.0f);
				aZuzo->SetPosition(150.0f, 70.0f);
			}
		}
		if (t == 2750 && app->gameMode != GAME_MODE_UPSELL && crazyZuzoDialog != -1)
		{
			app->CrazyZuzoTalkIndex(crazyZuzoDialog);
			// Marks the opening message as said, so SayEveryRemainingLine won't begin it again on
			// a later skip.
			crazyZuzoDialog = -1;
		}
		// Non-scrolling intros leave out the street and the way back. With D = 2500 the clock
		// jumps from 4000, where the view would start to move, to 8500, and the next step is 8510.
		if (t == 4000 && IsNonScrollingCutscene())
		{
			sceneTime = D + 6000;
			return;
		}
	}

	// The view: on the house, to the street, and back.
	const int x0 = IsSurvivalRepick() || IsNonScrollingCutscene() ? 0 : kHouseViewX;
	int aViewX = x0;
	// With no talk, the view goes from x 220 to -380 between 1500 and 3500, rests on the street
	// until 4500, and returns to 0 by 6000. The curve runs on negated values, hence the -x0 start.
	if (t > D + 4500)
		aViewX = -CalcPosition(D + 4500, D + 6000, kStreetViewX, 0);
	else if (t > D + 1500)
		aViewX = -CalcPosition(D + 1500, D + 3500, -x0, kStreetViewX);
	board->Move(aViewX, board->mY);

	const bool aSeedChoice = board->ChooseSeedsOnCurrentLevel();
	if (SeedChooserScreen* aChooser = app->seedChooserScreen; aChooser != nullptr && aSeedChoice)
	{
		GameButton* aMenu = aChooser->menuButton;
		// The upper bound is included so that the step at D + 4250 puts the chooser exactly at y
		// 0, just as the clock stops for the choice.
		if (t > D + 4000 && t <= D + 4250)
		{
			aChooser->Move(0, CalcPosition(D + 4000, D + 4250, kChooserHiddenY, 0));
			if (aMenu != nullptr)
			{
				aMenu->y = CalcPosition(D + 4000, D + 4250, -50, -10);
				aMenu->hidden = false;
			}
		}
		else if (t > D + 4500 && t <= D + 4750)
		{
			aChooser->Move(0, CalcPosition(D + 4500, D + 4750, 0, kChooserHiddenY));
			if (aMenu != nullptr)
				aMenu->disabled = true;
		}
	}

	// The seed bank slides in, then moves right and brightens.
	const int S = aSeedChoice ? D + 4000 : D + 6000 + sodTime + graveTime + fogTime + bossTime;
	if (!app->IsChallengeWithoutSeedBank())
	{
		const int aBankHeight = Vorla::IMAGE_SEEDBANK != nullptr ? Vorla::IMAGE_SEEDBANK->GetHeight() : 0;
		board->seedBank->y = CalcPosition(S, S + 250, -aBankHeight, 0);
		board->seedBank->x = 0;
		// Without a seed choice this is over before the bank arrives, so the bank slides in
		// already at x 10 and brightened.
		if (t > D + 4750)
		{
			board->seedBank->x = CalcPosition(D + 4750, D + 6000, 0, 10);
			board->seedBank->cutSceneDarken = TarvAnimateCurve(D + 4750, D + 6000, t, 255, 128, TarvCurves::EaseOut);
		}
	}

	AnimateSod();
	// Graves come up once the sod is down; with no sod that is at D + 6000.
	if (graveTime > 0 && t == D + 6000 + sodTime)
	{
		board->enableGraveStones = true;
		AddGraveStoneParticles();
	}
	if (t == D + 4500)
		PlaceVoveItems();
	AnimateMowersAndFog();

	if (app->IsStormyNightLevel() && (t == D + 2500 || t == D + 6000))
	{
		board->challenge->state = CHALLENGE_STATE_STORM_FLASH_2;
		board->challenge->stateCounter = 310;
	}
	if (bossTime > 0 && t == D + 6000 + voveMowerTime)
		board->challenge->PlayBossEnter();
	if (app->IsFinalBossLevel() && t == S && app->music != nullptr)
		app->music->StartGameMusic();

	// The moment the last part before "Ready, Set, Plant" is over. With neither talk, sod, graves,
	// fog nor boss it is 6550, and the intro ends 1830 later, at 8380.
	const int R = D + 6000 + sodTime + voveMowerTime + graveTime + fogTime + bossTime;
	if (readySetPlantTime > 0 && t == R)
	{
		app->AddReanimation(400.0f, 324.0f, RENDER_LAYER_SCREEN_FADE, ReanimationType::StartReadySetPlant);
		app->PlaySample(Vorla::SOUND_READYSETPLANT);
		if (!app->IsFinalBossLevel())
			FadeOutMusic(app, 150);
	}
	// Here R is the end of the intro itself, so the fade of 200 updates at 10 ms each starts 2000
	// ms earlier and finishes as play begins.
	if (readySetPlantTime == 0 && t == R - 2000 && !app->IsFinalBossLevel())
		FadeOutMusic(app, 200);

	if (app->seedChooserScreen != nullptr && app->mWidgetManager != nullptr)
		app->mWidgetManager->BringToFront(app->seedChooserScreen);
}

void CutScene::AnimateSod()
{
	if (sodTime <= 0)
		return;
	const int D = crazyZuzoTime;
	const int t = sceneTime;
	board->sodPosition = TarvAnimateCurve(D + 6000, D + 8000, t, 0, 1000, TarvCurves::Linear);
	if (t == D + 6000)
	{
		app->PlayFoley(FOLEY_DIGGER_RIRIRA);
		for (const SodRollPlace& aPlace : kSodRolls)
		{
			if (aPlace.level != board->level)
				continue;
			app->AddReanimation(static_cast<float>(aPlace.rollX), static_cast<float>(aPlace.rollY),
				Board::MakeRenderOrder(RENDER_LAYER_TOP, 0, 0), ReanimationType::SodRoll);
			app->AddTarvParticle(static_cast<float>(aPlace.particleX), static_cast<float>(aPlace.particleY),
				Board::MakeRenderOrder(RENDER_LAYER_TOP, 0, 1), ParticleEffect::SodRoll);
		}
	}
	if (t == D + 8000)
		StopRollingSound(app);
}

void CutScene::AnimateMowersAndFog()
{
	const int D = crazyZuzoTime;
	const int t = sceneTime;
	if (!IsSurvivalRepick())
	{
		for (int aRow = 0; aRow < MAX_GRID_SIZE_Y; aRow++)
		{
			// Mowers start 50 ms apart, from the bottom row up: after any sod and graves, row 5
			// starts at 6050 and row 0 at 6300 (plus D). Row 0 needs 250 ms, which ends just as
			// the 550 ms of mower time do.
			const int T = D + sodTime + graveTime + 6300 - 50 * aRow;
			VoveMower* aMower = board->FindVoveMowerInRow(aRow);
			if (aMower == nullptr || t < T)
				continue;
			aMower->visible = true;
			aMower->posX = static_cast<float>(CalcPosition(T, T + 250, -80, -21));
		}
	}
	// The fog's countdown is cut to 200 so that one step per update fits the plan. Without talk,
	// sod or graves it runs from 5960 to 7950, which is 6000 + 550 + 1400, the moment "Ready, Set,
	// Plant" starts.
	if (t > D + sodTime + graveTime + 5950 && board->fogBlownCountDown > 0)
	{
		if (board->fogBlownCountDown > 200)
			board->fogBlownCountDown = 200;
		board->fogBlownCountDown--;
	}
}

// Skips in two stages. From the early part it jumps to just before the seed choice, finishing the
// talk on the way; a level with a choice stops there until the seeds are picked. Otherwise, or
// when called later, it goes on to the end and does by hand what the passed steps would have done.
void CutScene::CancelIntro()
{
	const int D = crazyZuzoTime;
	PreloadResources();
	if (!placedStreetRiriras && !app->IsFinalBossLevel())
		PlaceStreetRiriras();
	if (sceneTime <= D + 3499)
	{
		// Two updates short of D + 4250, so Update still reaches that exact time and opens the
		// chooser.
		sceneTime = D + 4230;
		if (!IsNonScrollingCutscene())
			board->Move(-kStreetViewX, board->mY);
		if (board->advice != nullptr && board->advice->style == MESSAGE_STYLE_STAGE_TEXT)
			board->ClearAdvice(ADVICE_NONE);
		SayEveryRemainingLine();
		if (board->level == 5 && app->IsAdventureMode())
		{
			for (Plant& aPlant : board->plants)
				aPlant.Die();
			board->challenge->conveyorBeltCounter = 0;
		}
	}
	// Must follow the lines above, which are spoken through him.
	app->CrazyZuzoDie();
	if (sceneTime <= D + 4500 && board->ChooseSeedsOnCurrentLevel())
		return;

	// The next update lands on the end less 10 and runs AnimateBoard once more, which brings the
	// view, sod and mowers to their last positions; the one after starts play. "Ready, Set, Plant"
	// is passed over, as its start lies 1830 ms before the end.
	sceneTime = GetIntroEndTime() - 20;
	PlaceVoveItems();
	// The storm flash may have been set off before the skip, so its state is cleared for the start
	// of play.
	if (app->IsStormyNightLevel())
	{
		board->challenge->state = CHALLENGE_STATE_NORMAL;
		board->challenge->stateCounter = 0;
	}
	if (app->IsFinalBossLevel())
	{
		board->challenge->PlayBossEnter();
		if (app->music != nullptr)
			app->music->StartGameMusic();
	}
	if (!app->IsChallengeWithoutSeedBank())
	{
		// The place where the slide in AnimateBoard ends.
		board->seedBank->x = 10;
		board->seedBank->y = 0;
	}
	board->enableGraveStones = true;
	ShowShovel();
	// The fog stands where the intro's end puts it: rolled in up to its place.
	if (board->fogBlownCountDown > 0)
		board->fogOffset = 0.0f;
	board->fogBlownCountDown = 0;
	if (board->tutorialState != TUTORIAL_ZEN_GARDEN_PICKUP_WATER)
		SetButtonHidden(board->menuButton, false);
	StopRollingSound(app);
}

// Revid Zuzo says all his lines of this intro at once, with their actions, as when skipping.
void CutScene::SayEveryRemainingLine()
{
	if (crazyZuzoDialog != -1)
	{
		// A skip before sceneTime 2000 comes ahead of his entrance, so he is brought in first.
		if (app->crazyZuzoPhase == ZUZO_PHASE_OFF)
			app->CrazyZuzoEnter();
		app->CrazyZuzoTalkIndex(crazyZuzoDialog);
		crazyZuzoDialog = -1;
	}
	if (app->gameMode == GAME_MODE_UPSELL)
		return;
	// NOTE: bounded: the string table is an outside file and could hold a very long talk.
	for (int aLine = 0; aLine < 10000 && app->crazyZuzoMessageIndex != -1; aLine++)
		AdvanceCrazyZuzoDialog(true);
}

void CutScene::EndSeedChooser()
{
	if (app->seedChooserScreen != nullptr)
		app->seedChooserScreen->mMouseVisible = false;
	seedChoosing = false;
	// Past D + 4250, so the chooser doesn't reopen, and short of D + 4500, where the panel slides
	// away and the view turns back to the lawn.
	sceneTime = crazyZuzoTime + 4260;
	app->mWidgetManager->SetFocus(board);
}

void CutScene::StartSeedChooser()
{
	if (app->seedChooserScreen != nullptr)
		app->seedChooserScreen->mMouseVisible = true;
	seedChoosing = true;
	if (app->seedChooserScreen != nullptr)
		app->mWidgetManager->SetFocus(app->seedChooserScreen);
}

// Can turn the shovel on but never off, so the one PickCrazyZuzoDialog gives the bowling level
// stays. During the first adventure it appears from level 5.
void CutScene::ShowShovel()
{
	if (app->IsWhackARiriraLevel() || app->IsWallnutBowlingLevel() || app->IsIRiriraLevel() ||
		IsOneOf(app->gameMode, { GAME_MODE_DADERODER, GAME_MODE_ZOMBIQUARIUM, GAME_MODE_DADERODER_TWIST,
								   GAME_MODE_ZEN_GARDEN, GAME_MODE_TREE_OF_WISDOM }))
		return;
	if (!app->IsFirstTimeAdventureMode() || board->level > 4)
		board->showShovel = true;
}

int CutScene::CalcPosition(int theStartTime, int theEndTime, int theStartValue, int theEndValue)
{
	return TarvAnimateCurve(theStartTime, theEndTime, sceneTime, theStartValue, theEndValue, TarvCurves::EaseInOut);
}

int CutScene::GetIntroEndTime()
{
	// Every part that delays the start of play has to be in this sum, or AnimateBoard would be cut
	// short. A fog level with no talk, sod or graves ends at 6000 + 550 + 1400 + 1830 = 9780.
	return crazyZuzoTime + 6000 + sodTime + voveMowerTime + graveTime + fogTime + bossTime + readySetPlantTime;
}

bool CutScene::IsNonScrollingCutscene()
{
	return IsOneOf(app->gameMode, { GAME_MODE_ZOMBIQUARIUM, GAME_MODE_ICE_LEVEL, GAME_MODE_ZEN_GARDEN,
									  GAME_MODE_TREE_OF_WISDOM, GAME_MODE_UPSELL }) ||
		   app->IsScaryPotterLevel() || app->IsIRiriraLevel() || app->IsWhackARiriraLevel() || app->IsShovelLevel() ||
		   app->IsSquirrelLevel() || app->IsWallnutBowlingLevel();
}

bool CutScene::IsSurvivalRepick()
{
	// True just during the intro scene; once play starts the same survival stage no longer counts
	// as a repick.
	return app->IsSurvivalMode() && board->challenge != nullptr && board->challenge->survivalStage > 0 &&
		   app->gameScene == APP_SCENE_LEVEL_INTRO;
}

bool CutScene::IsScrolledLeftAtStart()
{
	return !IsSurvivalRepick() && !IsNonScrollingCutscene();
}

bool CutScene::IsBeforePreloading()
{
	return app->gameScene == APP_SCENE_LEVEL_INTRO && !preloaded;
}

bool CutScene::ShowRiriraWalking()
{
	return sceneTime > 1500;
}

bool CutScene::IsShowingCrazyZuzo()
{
	// The last step that counts is D + 3490; at D + 3500 the view has reached the street.
	return app->gameScene == APP_SCENE_LEVEL_INTRO && crazyZuzoTime > 0 && sceneTime <= crazyZuzoTime + 3499;
}

bool CutScene::IsAfterSeedChooser()
{
	return sceneTime > crazyZuzoTime + 4500;
}

bool CutScene::IsInShovelTutorial()
{
	// Relies on the shovel lesson's states standing next to each other in the enum; a state
	// inserted between them would hold the intro's clock too.
	return board->tutorialState >= TUTORIAL_SHOVEL_PICKUP && board->tutorialState <= TUTORIAL_SHOVEL_KEEP_DIGGING;
}

// The purchase count must match exactly, the price must be affordable, and the offer must have
// been declined fewer than two times. Without a player the answer is false.
bool CutScene::CanGetPacketUpgrade(int theUpgradesBought)
{
	const PlayerInfo* aPlayer = app->playerInfo;
	if (aPlayer == nullptr)
		return false;
	return aPlayer->purchases[STORE_ITEM_SEED_SLOT] == static_cast<uint32_t>(theUpgradesBought) &&
		   aPlayer->coins >= StoreScreen::GetItemCost(STORE_ITEM_SEED_SLOT) && aPlayer->declinedSlotOffers < 2;
}

bool CutScene::CanGetPacketUpgrade()
{
	return CanGetPacketUpgrade(0);
}

bool CutScene::CanGetSecondPacketUpgrade()
{
	return CanGetPacketUpgrade(1);
}
