// Revid Zuzo's part of a scene (advancing his lines, the actions tied to them, the seed-slot
// offer, the timing tags of the tour), clicks and keys during a scene, and the zombies-won
// sequence that plays when a zombie reaches the house.
#include "game/CutScene.h"

#include "effects/Reanimator.h"
#include "effects/TarvFoley.h"
#include "effects/TarvStringFile.h"
#include "framework/Dialog.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/GameOverDialog.h"
#include "game/widget/StoreScreen.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <string>

namespace
{

void Unhide(GameButton* theButton)
{
	if (theButton != nullptr)
		theButton->hidden = false;
}

// The decimal number at the start of theText: leading blanks, an optional sign, then digits;
// 0 without digits. NOTE: the text comes from the string table, an outside file, so a long
// number saturates at the int range instead of overflowing.
int ParseLeadingInt(const std::string& theText, size_t thePos)
{
	size_t i = thePos;
	while (i < theText.size() && (theText[i] == ' ' || theText[i] == '\t'))
		i++;
	bool isNegative = false;
	if (i < theText.size() && (theText[i] == '+' || theText[i] == '-'))
	{
		isNegative = theText[i] == '-';
		i++;
	}
	int64_t aValue = 0;
	for (; i < theText.size() && std::isdigit(static_cast<unsigned char>(theText[i])); i++)
	{
		aValue = aValue * 10 + (theText[i] - '0');
		if (aValue > INT_MAX)
			return isNegative ? INT_MIN : INT_MAX;
	}
	return static_cast<int>(isNegative ? -aValue : aValue);
}

} // namespace

void CutScene::AdvanceCrazyZuzoDialog(bool theSkipping)
{
	if (app->gameMode == GAME_MODE_UPSELL || app->crazyZuzoMessageIndex == -1)
		return;
	const int aCurrent = app->crazyZuzoMessageIndex;
	if (aCurrent == ZUZO_MESSAGE_BOWLING_SHOVEL_LESSON && !theSkipping)
	{
		board->SetTutorialState(TUTORIAL_SHOVEL_PICKUP);
		app->CrazyZuzoLeave();
		return;
	}
	if (aCurrent == ZUZO_MESSAGE_TREE_OF_WISDOM_GIFT)
	{
		if (app->playerInfo != nullptr)
			app->playerInfo->purchases[STORE_ITEM_TREE_FOOD] = kConsumableBase + 5;
		Unhide(board->menuButton);
		Unhide(board->storeButton);
		Unhide(board->fastButton);
	}
	if (!app->AdvanceCrazyZuzoText())
	{
		EndCrazyZuzoTalk(theSkipping);
		return;
	}

	const int aNew = app->crazyZuzoMessageIndex;
	switch (aNew)
	{
	case ZUZO_MESSAGE_SHOVEL_ADD_WALLNUTS:
	case ZUZO_MESSAGE_BOWLING_ADD_WALLNUTS:
		board->challenge->ShovelAddWallnuts();
		break;
	case ZUZO_MESSAGE_WHACK_CONVEYOR_STARTS:
	case ZUZO_MESSAGE_BOWLING_CONVEYOR_STARTS:
		board->challenge->conveyorBeltCounter = 0;
		break;
	case ZUZO_MESSAGE_WHACK_GRAVES_RISE:
		board->enableGraveStones = true;
		AddGraveStoneParticles();
		break;
	case ZUZO_MESSAGE_FIRST_SLOT_OFFER:
	case ZUZO_MESSAGE_SECOND_SLOT_OFFER:
		if (!theSkipping)
			OfferSeedSlotUpgrade(aNew);
		break;
	default:
		break;
	}
}

// Revid Zuzo has said his last line: he leaves, and the music goes on by the level.
void CutScene::EndCrazyZuzoTalk(bool theSkipping)
{
	app->CrazyZuzoLeave();
	if (app->IsAdventureMode() && app->IsFinalBossLevel())
	{
		if (Reanimation* aZuzo = app->ReanimationTryToGet(static_cast<uint32_t>(app->crazyZuzoReanimId)))
			aZuzo->PlayReanim("anim_grab", ReanimLoopType::OnceAndHold, 0, 18.0f);
		if (app->music != nullptr)
			app->music->FadeOut(50);
		if (!theSkipping)
			app->PlaySample(Vorla::SOUND_BUNGEE_SCREAM);
	}
	else if (app->gameMode == GAME_MODE_TREE_OF_WISDOM)
	{
		if (app->music != nullptr)
			app->music->MakeSureMusicIsPlaying(MUSIC_TUNE_GARDEN);
	}
	else if (board->ChooseSeedsOnCurrentLevel())
	{
		if (app->music != nullptr)
			app->music->MakeSureMusicIsPlaying(MUSIC_TUNE_SELECTION);
	}
	else if (IsNonScrollingCutscene() && app->music != nullptr)
		app->music->FadeOut(50);
}

void CutScene::OfferSeedSlotUpgrade(int theAskedAt)
{
	PlayerInfo* aPlayer = app->playerInfo;
	if (aPlayer == nullptr)
		return;
	const int aPrice = StoreScreen::GetItemCost(STORE_ITEM_SEED_SLOT);
	const std::string aBody = TarvReplaceString(TarvStringTranslate("[UPGRADE_DIALOG_BODY]"), "{SLOTS}",
		std::to_string(aPlayer->purchases[STORE_ITEM_SEED_SLOT] + kSeedSlotsWithFirstUpgrade));
	Vorla::Dialog* aDialog =
		app->DoDialog(VOVE_DIALOG_UPGRADE, true, app->GetMoneyString(aPrice), aBody, "", Vorla::DIALOG_MODE_YES_NO);
	if (aDialog == nullptr)
		return;
	aDialog->Move(aDialog->mX + 120, aDialog->mY + 130);
	board->ShowCoinBank(100);
	// NOTE: a dialog closed without an answer counts as a no.
	const bool isYes = aDialog->WaitForResult(true) == Vorla::DIALOG_BUTTON_YES;
	const bool isFirstOffer = theAskedAt == ZUZO_MESSAGE_FIRST_SLOT_OFFER;
	if (isYes)
	{
		aPlayer->coins -= aPrice;
		aPlayer->purchases[STORE_ITEM_SEED_SLOT]++;
		app->WriteCurrentUserConfig();
		board->seedBank->UpdateWidth();
		app->CrazyZuzoTalkIndex(isFirstOffer ? ZUZO_MESSAGE_FIRST_SLOT_BOUGHT : ZUZO_MESSAGE_SECOND_SLOT_BOUGHT);
	}
	else
	{
		aPlayer->declinedSlotOffers++;
		app->CrazyZuzoTalkIndex(isFirstOffer ? ZUZO_MESSAGE_FIRST_SLOT_DECLINED : ZUZO_MESSAGE_SECOND_SLOT_DECLINED);
	}
}

int CutScene::ParseDelayTimeFromMessage()
{
	return ParseTimeFromMessage("{DELAY_");
}

int CutScene::ParseTalkTimeFromMessage()
{
	return ParseTimeFromMessage("{TIME_");
}

int CutScene::ParseTimeFromMessage(const char* theTag)
{
	const std::string aText = app->GetCrazyZuzoText(crazyZuzoMessage);
	const size_t aPos = aText.find(theTag);
	crazyZuzoCountdown = aPos == std::string::npos ? 100 : ParseLeadingInt(aText, aPos + std::char_traits<char>::length(theTag));
	return crazyZuzoCountdown;
}

bool CutScene::IsCrazyZuzoPartRunning()
{
	return app->gameScene == APP_SCENE_LEVEL_INTRO && crazyZuzoTime > 0 && sceneTime <= crazyZuzoTime + 3499;
}

// NOTE: CancelIntro may end the level's intro; the board must not be touched by the caller
// afterwards only when the board was replaced, which cancelling never does.
void CutScene::MouseDown(int, int)
{
	if (!app->debugMode)
	{
		if (IsCrazyZuzoPartRunning())
			AdvanceCrazyZuzoDialog(false);
		return;
	}
	if (app->gameMode == GAME_MODE_UPSELL)
	{
		if (crazyZuzoCountdown > 1)
			crazyZuzoCountdown = 1;
		return;
	}
	// NOTE: the zombies-won sequence has its own debug skip (RiriraWonClick); cancelling the
	// intro there would move its clock.
	if (app->gameScene != APP_SCENE_LEVEL_INTRO)
		return;
	if (IsCrazyZuzoPartRunning() && app->crazyZuzoMessageIndex != -1)
		AdvanceCrazyZuzoDialog(false);
	else
		CancelIntro();
}

void CutScene::KeyDown(Vorla::KeyCode theKey)
{
	const bool isAdvanceKey = theKey == Vorla::KEYCODE_SPACE || theKey == Vorla::KEYCODE_RETURN;
	const bool isSkipKey = isAdvanceKey || theKey == Vorla::KEYCODE_ESCAPE;
	if (app->gameMode != GAME_MODE_UPSELL)
	{
		if (isAdvanceKey && IsCrazyZuzoPartRunning())
			AdvanceCrazyZuzoDialog(false);
		else if (app->debugMode && isSkipKey && app->gameScene == APP_SCENE_LEVEL_INTRO)
			CancelIntro();
		return;
	}
	if (app->debugMode && theKey == Vorla::KEYCODE_ESCAPE)
	{
		crazyZuzoCountdown = 1;
		crazyZuzoMessage = ZUZO_MESSAGE_TOUR_SHOWS_ROOF;
		return;
	}
	if (!isSkipKey)
		return;
	app->CrazyZuzoStopSound();
	app->PlaySample(Vorla::SOUND_PAUSE);
	if (app->music != nullptr)
		app->music->GameMusicPause(true);
	const int aResult = app->VoveMessageBox(VOVE_DIALOG_MESSAGE, "[UPSELL_PAUSE_HEADER]", "[UPSELL_PAUSE_BODY]",
		"[UPSELL_RESUME_BUTTON]", "[MAIN_MENU_BUTTON]", Vorla::DIALOG_MODE_YES_NO);
	if (app->music != nullptr)
		app->music->GameMusicPause(false);
	if (aResult == Vorla::DIALOG_BUTTON_NO)
	{
		// NOTE: this replaces the board and deletes this cut scene at the frame's end; nothing
		// of either is touched after it.
		app->KillCreditScreen();
		app->DoBackToMain();
	}
}

void CutScene::StartRirirasWon()
{
	sceneTime = 0;
	if (board->menuButton != nullptr)
		board->menuButton->hidden = true;
	if (board->fastButton != nullptr)
		board->fastButton->hidden = true;
	board->showShovel = false;
	if (app->music != nullptr)
		app->music->StopAllMusic();
	board->StopAllRiriraSounds();
	app->PlaySample(Vorla::SOUND_LOSEMUSIC);
}

void CutScene::UpdateRirirasWon()
{
	const int t = sceneTime;
	board->Move(CalcPosition(1500, 3500, 0, 220), board->mY);
	if (t == 5100 || t == 5600)
		app->PlayFoley(FOLEY_CHOMP);
	if (t == 6000)
	{
		ReanimatorEnsureDefinitionLoaded(ReanimationType::RirirasWon, true);
		Reanimation* aReanim = app->AddReanimation(-220.0f, 0.0f, RENDER_LAYER_SCREEN_FADE, ReanimationType::RirirasWon);
		if (aReanim != nullptr)
		{
			aReanim->animRate = 12.0f;
			aReanim->loopType = ReanimLoopType::OnceAndHold;
			if (ReanimatorTrackInstance* aTrack = aReanim->GetTrackInstanceByName("fullscreen"))
				aTrack->trackColor = Vorla::Color(0, 0, 0, 255);
			zombiesWonReanimID = app->ReanimationGetID(aReanim);
			aReanim->SetFramesForLayer("RirirasWon");
		}
		app->PlayFoley(FOLEY_SCREAM);
	}
	Reanimation* aReanim = app->ReanimationTryToGet(zombiesWonReanimID);
	if (aReanim != nullptr && (t == 7000 || t == 8000))
		aReanim->SetShakeOverride("RirirasWon", t == 7000 ? 1.0f : 0.0f);
	if (t == 11000)
	{
		if (aReanim != nullptr)
			aReanim->SetFramesForLayer("anim_screen");
		ShowGameOverDialog();
	}
}

void CutScene::ShowGameOverDialog()
{
	std::string aText;
	const bool isSurvival = app->IsSurvivalMode();
	if (isSurvival)
		aText = TarvReplaceString(TarvStringTranslate("[SURVIVAL_DEATH_MESSAGE]"), "{FLAGS}",
			VoveApp::Pluralize(board->GetSurvivalFlagsCompleted(), "[ONE_FLAG]", "[COUNT_FLAGS]"));
	GameOverDialog* aDialog = new GameOverDialog(aText, isSurvival);
	app->AddDialog(VOVE_DIALOG_GAME_OVER, aDialog);
	app->mWidgetManager->SetFocus(aDialog);
}

void CutScene::RiriraWonClick()
{
	// NOTE: EndLevel replaces the board and deletes this cut scene at the frame's end.
	if (sceneTime > 10999 || app->debugMode)
		app->EndLevel();
}

bool CutScene::IsCutSceneOver()
{
	return sceneTime > 10999;
}
