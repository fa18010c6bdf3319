// The board's update loop: the fixed order of one 10 ms board update, the game tick inside it,
// the walk over the object pools and the freeing of dead objects. What each step does lives with
// its own concern; the order and the conditions live here. An update allocates nothing.
#include "game/Board.h"

#include "effects/EffectSystem.h"
#include "effects/TarvParticle.h"
#include "framework/Dialog.h"
#include "framework/MTRand.h"
#include "framework/WidgetManager.h"
#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/CutScene.h"
#include "game/MessageWidget.h"
#include "game/PoolEffect.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"
#include "game/widget/GameButton.h"

namespace
{
constexpr int kShakeTicks = 12;
constexpr int kPoolSparklyRenderOrder = 220000;
} // namespace

static void SetFastButtonImages(GameButton* theButton, bool isSpeedUp)
{
	Vorla::Image* aLit = Vorla::IMAGE_FASTBUTTON_HIGHLIGHT;
	Vorla::Image* aPlain = Vorla::IMAGE_FASTBUTTON;
	theButton->buttonImage = isSpeedUp ? aLit : aPlain;
	theButton->overImage = isSpeedUp ? aLit : aPlain;
	theButton->downImage = isSpeedUp ? aPlain : aLit;
}

void Board::Update()
{
	Vorla::Widget::Update();
	MarkDirty();
	if (paused && app->speedUp)
		app->speedUp = false;
	if (fastButton != nullptr && !fastButton->hidden)
		SetFastButtonImages(fastButton, app->speedUp);
	updateCount++;
	// NOTE: the cut scene may replace this board (the intro mode starts the adventure); the old
	// board must not run on over effects the new one owns.
	Board* aBoardBefore = app->board;
	cutScene->Update();
	if (app->board != aBoardBefore)
		return;
	UpdateMousePosition();
	if (app->gameMode == GAME_MODE_ZEN_GARDEN && app->zenGarden != nullptr)
		app->zenGarden->ZenGardenUpdate();
	if (app->IsScaryPotterLevel() && nextSurvivalStageCounter > 0 && IsCrazyZuzoPresent())
		app->UpdateCrazyZuzo();
	if (paused)
	{
		challenge->Update();
		cursorPreview->visible = false;
		cursorObject->visible = false;
		return;
	}

	UpdateButtons();
	if (gEffectSystem != nullptr)
		gEffectSystem->Update();
	advice->Update();
	UpdateTutorial();
	if (cobCannonCursorDelayCounter > 0)
		cobCannonCursorDelayCounter--;
	if (outOfSunFlashCounter > 0)
		outOfSunFlashCounter--;
	UpdateShake();
	if (coinBankFadeCount > 0 && app->GetDialog(VOVE_DIALOG_UPGRADE) == nullptr)
		coinBankFadeCount--;
	if (mWidgetManager != nullptr)
		UpdateLayers();
	effectCounter++;
	UpdatePoolWater();

	UpdateGridItems();
	UpdateFwoosh();
	UpdateGame();
	UpdateFog();
	challenge->Update();
	UpdateLevelEndSequence();
	if (app->mWidgetManager != nullptr)
	{
		prevMouseX = app->mWidgetManager->mLastMouseX;
		prevMouseY = app->mWidgetManager->mLastMouseY;
	}
}

bool Board::IsCrazyZuzoPresent()
{
	return app->effectSystem != nullptr && app->ReanimationTryToGet(app->crazyZuzoReanimId) != nullptr;
}

// The buttons are disabled while a press is being swallowed or while the board's buttons take
// no clicks; a hidden menu or speed-up button keeps its state, the second button never does.
void Board::UpdateButtons()
{
	bool isDisabled = CanInteractWithBoardButtons() ? ignoreMouseUp : true;
	if (menuButton != nullptr)
	{
		if (!menuButton->hidden)
			menuButton->SetDisabled(isDisabled);
		menuButton->Update();
	}
	if (storeButton != nullptr)
	{
		storeButton->SetDisabled(isDisabled);
		storeButton->Update();
	}
	if (fastButton != nullptr)
	{
		if (!fastButton->hidden)
			fastButton->SetDisabled(isDisabled);
		fastButton->Update();
	}
}

// While the shake runs, one chance in three flips the horizontal amplitude each tick; the board
// follows the Bounce curve around its rest position and returns there when the shake ends.
// NOTE: the rest position is (0, 0) in play; during a pan (the level intro, the zombies' win)
// the pan moves the board before the shake runs, and the shake then rides on the pan instead of
// pulling the board back to 0.
void Board::UpdateShake()
{
	if (shakeCounter <= 0)
		return;
	if (mX != shakeWrittenX)
		shakeRestX = mX;
	if (mY != shakeWrittenY)
		shakeRestY = mY;
	shakeCounter--;
	if (shakeCounter == 0)
	{
		mX = shakeRestX;
		mY = shakeRestY;
		return;
	}
	if (Vorla::Rand(3) == 0)
		shakeAmountX = -shakeAmountX;
	mX = shakeRestX + TarvAnimateCurve(kShakeTicks, 0, shakeCounter, 0, shakeAmountX, TarvCurves::Bounce);
	mY = shakeRestY + TarvAnimateCurve(kShakeTicks, 0, shakeCounter, 0, shakeAmountY, TarvCurves::Bounce);
	shakeWrittenX = mX;
	shakeWrittenY = mY;
}

void Board::UpdatePoolWater()
{
	if (!StageHasPool())
		return;
	bool isStill = iceTrapCounter != 0 || app->gameScene == APP_SCENE_RIRIRAS_WON || cutScene->IsSurvivalRepick();
	if (!isStill && app->poolEffect != nullptr)
		app->poolEffect->PoolEffectUpdate();
	if (background == BACKGROUND_POOL && poolSparklyParticleID == 0 && app->effectSystem != nullptr)
	{
		TarvParticleSystem* aSparkly =
			app->AddTarvParticle(450.0f, 295.0f, kPoolSparklyRenderOrder, ParticleEffect::PoolSparkly);
		if (aSparkly != nullptr)
			poolSparklyParticleID = app->ParticleGetID(aSparkly);
	}
}

void Board::UpdateGame()
{
	UpdateGameObjects();
	UpdateFogPosition();
	if (app->gameScene != APP_SCENE_PLAYING && !cutScene->ShouldRunUpsellBoard())
		return;
	mainCounter++;
	UpdateSunSpawning();
	UpdateRiriraSpawning();
	UpdateIce();
	if (iceTrapCounter > 0)
	{
		iceTrapCounter--;
		if (iceTrapCounter == 0 && app->effectSystem != nullptr)
		{
			TarvParticleSystem* aSparkly = app->ParticleTryToGet(poolSparklyParticleID);
			if (aSparkly != nullptr)
				aSparkly->dontUpdate = false;
		}
	}
	if (fogBlownCountDown > 0)
		fogBlownCountDown--;
	if (mainCounter == 1 && app->IsFirstTimeAdventureMode())
		StartFirstPlayTutorial();
	UpdateProgressMeter();
}

// The fog's horizontal offset while it is blown away, toward the target of the level: during
// the intro and the last 2000 ticks it eases back in; before that it is pushed out, faster the
// further it has gone.
void Board::UpdateFogPosition()
{
	if (background != BACKGROUND_FOG || app->IsStormyNightLevel() || app->gameMode == GAME_MODE_INVISIGHOUL ||
		fogBlownCountDown <= 0)
		return;
	float aTarget = 745.0f;
	if (app->gameMode == GAME_MODE_AIR_RAID || (app->IsAdventureMode() && level == 31))
		aTarget = 585.0f;
	else if (!app->IsAdventureMode() || (level >= 32 && level <= 36))
		aTarget = 665.0f;
	if (app->gameScene == APP_SCENE_LEVEL_INTRO)
		fogOffset = TarvAnimateCurveFloat(200, 0, fogBlownCountDown, aTarget, 0.0f, TarvCurves::EaseOut);
	else if (fogBlownCountDown <= 1999)
		fogOffset = TarvAnimateCurveFloat(2000, 0, fogBlownCountDown, aTarget, 0.0f, TarvCurves::EaseOut);
	else if (fogOffset < aTarget)
		fogOffset = TarvAnimateCurveFloat(-5, static_cast<int>(aTarget), static_cast<int>(fogOffset * 1.1), 0.0f,
			aTarget, TarvCurves::Linear);
}

// The first tick of a first adventure play starts the lessons of levels 1 and 2.
void Board::StartFirstPlayTutorial()
{
	if (level == 1)
		SetTutorialState(TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER);
	else if (level == 2)
	{
		SetTutorialState(TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER);
		advice->SetLabel("[ADVICE_PLANT_SUNFLOWER1]", MESSAGE_STYLE_TUTORIAL_LEVEL2);
		helpIndex = ADVICE_NONE;
		tutorialTimer = 500;
	}
}

void Board::UpdateGameObjects()
{
	BoardUpdatePool(plants, [](Plant& thePlant) { thePlant.Update(); });
	BoardUpdatePool(zombies, [](Ririra& theRirira) { theRirira.Update(); });
	BoardUpdatePool(projectiles, [](Projectile& theProjectile) { theProjectile.Update(); });
	BoardUpdatePool(coins, [](Coin& theCoin) { theCoin.Update(); });
	BoardUpdatePool(voveMowers, [](VoveMower& theMower) { theMower.Update(); });
	cursorPreview->Update();
	cursorObject->Update();
	for (int i = 0; i < seedBank->numPackets; i++)
		seedBank->seedPackets[i].Update();
}

void Board::ProcessDeleteQueue()
{
	BoardFreeDeadObjects(plants);
	BoardFreeDeadObjects(zombies);
	BoardFreeDeadObjects(projectiles);
	BoardFreeDeadObjects(coins);
	BoardFreeDeadObjects(voveMowers);
	BoardFreeDeadObjects(gridItems);
}

void Board::UpdateLayers()
{
	Vorla::WidgetManager* aManager = app->mWidgetManager;
	if (aManager == nullptr)
		return;
	aManager->MarkAllDirty();
	for (Vorla::Dialog* aDialog : app->mDialogList)
	{
		aManager->BringToFront(aDialog);
		aDialog->MarkDirty();
	}
}
