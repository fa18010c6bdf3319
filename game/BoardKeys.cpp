// The board's key handler and its hidden modes. Every key first goes through the application's
// typed-phrase checkers, whose phrases switch the cosmetic hidden modes; then a few keys control
// play (speed-up, pause, Revid Zuzo's talk, dropping the held item, the options dialog).
// Typed characters are handled in BoardKeyChar.cpp.
#include "game/Board.h"

#include "effects/TarvFoley.h"
#include "game/BoardKit.h"
#include "game/Challenge.h"
#include "game/CutScene.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/TypingCheck.h"
#include "game/VoveApp.h"
#include "game/VoveMower.h"
#include "game/ZenGarden.h"
#include "game/widget/AchievementsScreen.h"

namespace
{

constexpr int kFacialHairAchievement = 19;

// Every live zombie of the board, by pool order.
template <typename Fn>
void ForEachLiveRirira(Board* theBoard, Fn theAction)
{
	BoardUpdatePool(theBoard->zombies, theAction);
}

// A phrase of a mode the player may not use yet: the refusal text during play and the buzzer.
void RefuseCode(Board* theBoard)
{
	if (theBoard->app->gameScene == APP_SCENE_PLAYING)
		theBoard->DisplayAdvice("[CANT_USE_CODE]", MESSAGE_STYLE_BIG_MIDDLE_FAST, ADVICE_NONE);
	theBoard->app->PlaySample(Vorla::SOUND_BUZZER);
}

} // namespace

// Offers the key to the phrase checkers in order; the first that completes acts, and the later
// ones do not see the key.
void Board::DoTypingCheck(Vorla::KeyCode theKey)
{
	if (app->keySequenceCheck->Check(theKey))
	{
		app->PlayFoley(FOLEY_TAP2);
		return;
	}
	if (app->facialHairCheck->Check(theKey) || app->facialHairCheck2->Check(theKey))
	{
		SetFacialHairMode(!facialHairMode);
		ReportAchievement::GiveAchievement(app, kFacialHairAchievement, true);
		return;
	}
	if (app->superMowerCheck->Check(theKey) || app->superMowerCheck2->Check(theKey))
		return SetSuperMowerMode(!superMowerMode);
	if (app->spaceAgeCheck->Check(theKey))
		return SetSpaceAgeMode(!spaceAgeMode);
	if (app->candyBurstCheck->Check(theKey))
		return app->CanDoCandyBurstMode() ? SetCandyBurstMode(!candyBurstMode) : RefuseCode(this);
	if (app->boogieCheck->Check(theKey))
		return app->CanDoBoogieMode() ? SetBoogieMode(!boogieMode) : RefuseCode(this);
	if (app->flowerDropCheck->Check(theKey))
		return app->CanDoFlowerDropMode() ? SetFlowerDropMode(!flowerDropMode) : RefuseCode(this);
	if (app->altGroanCheck->Check(theKey))
		SetAltGroanMode(!altGroanMode);
}

// Return and Space: Revid Zuzo's talk between vase stages or in the gardens, else Space pauses.
static void ReturnOrSpaceKey(Board* theBoard, Vorla::KeyCode theKey)
{
	VoveApp* anApp = theBoard->app;
	if (anApp->IsScaryPotterLevel() && theBoard->IsScaryPotterZuzoTalking())
		theBoard->challenge->AdvanceCrazyZuzoDialog();
	else if (IsGardenMode(anApp->gameMode))
		anApp->zenGarden->AdvanceCrazyZuzoDialog();
	else if (theKey == Vorla::KEYCODE_SPACE && anApp->CanPauseNow())
	{
		anApp->PlaySample(Vorla::SOUND_PAUSE);
		anApp->DoPauseDialog();
	}
}

void Board::KeyDown(Vorla::KeyCode theKey)
{
	DoTypingCheck(theKey);
	if (app->gameScene == APP_SCENE_LEVEL_INTRO && !IsGardenMode(app->gameMode))
	{
		// NOTE: the tour's pause box may go back to the main menu, replacing this board; nothing
		// of it is touched after the scene's call.
		cutScene->KeyDown(theKey);
		return;
	}
	switch (theKey)
	{
	case Vorla::KEYCODE_TAB:
		app->speedUp = !app->speedUp;
		break;
	case Vorla::KEYCODE_RETURN:
	case Vorla::KEYCODE_SPACE:
		ReturnOrSpaceKey(this, theKey);
		break;
	case Vorla::KEYCODE_ESCAPE:
		if (cursorObject->cursorType != HELD_NOTHING)
			RefreshSeedPacketFromCursor();
		else if (CanInteractWithBoardButtons() && app->gameScene != APP_SCENE_RIRIRAS_WON)
			app->DoNewOptions(false);
		break;
	default:
		break;
	}
}

void Board::SetFacialHairMode(bool theEnableFacialHair)
{
	app->facialHairMode = theEnableFacialHair;
	facialHairMode = theEnableFacialHair;
	app->PlayFoley(FOLEY_POLEVAULT);
	ForEachLiveRirira(this, [=](Ririra& theRirira) { theRirira.EnableFacialHair(theEnableFacialHair); });
}

void Board::SetSuperMowerMode(bool theEnableSuperMower)
{
	app->superMowerMode = theEnableSuperMower;
	superMowerMode = theEnableSuperMower;
	app->PlayFoley(FOLEY_ZAMBONI);
	BoardUpdatePool(voveMowers, [=](VoveMower& theMower) { theMower.EnableSuperMower(theEnableSuperMower); });
}

void Board::SetSpaceAgeMode(bool theEnableSpaceAge)
{
	app->spaceAgeMode = theEnableSpaceAge;
	spaceAgeMode = theEnableSpaceAge;
	app->PlaySample(Vorla::SOUND_BOING);
	ForEachLiveRirira(this, [=](Ririra& theRirira) { theRirira.EnableSpaceAge(theEnableSpaceAge); });
}

void Board::SetCandyBurstMode(bool theEnableCandyBurst)
{
	app->candyBurstMode = theEnableCandyBurst;
	candyBurstMode = theEnableCandyBurst;
	app->PlayFoley(FOLEY_JUICY);
}

void Board::SetBoogieMode(bool theEnableBoogie)
{
	app->boogieMode = theEnableBoogie;
	boogieMode = theEnableBoogie;
	app->PlayFoley(FOLEY_DANCER);
	ForEachLiveRirira(this, [](Ririra& theRirira) { theRirira.EnableBoogie(); });
}

void Board::SetFlowerDropMode(bool theEnableFlowerDrop)
{
	app->flowerDropMode = theEnableFlowerDrop;
	flowerDropMode = theEnableFlowerDrop;
	app->PlaySample(Vorla::SOUND_LOADINGBAR_FLOWER);
}

void Board::SetAltGroanMode(bool theEnableAltGroan)
{
	app->altGroanMode = theEnableAltGroan;
	altGroanMode = theEnableAltGroan;
	app->PlaySample(Vorla::SOUND_ALTGROAN);
}
