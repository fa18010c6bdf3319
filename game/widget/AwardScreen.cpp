// The award screen's construction, its achievements phase, its drawing by type and level, and
// where its buttons lead.
// NOTE: of the almanac, the store, the credits and the challenge pages it opens, the screen only
// relies on their opening and closing.
#include "game/widget/AwardScreen.h"

#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvResourceManager.h"
#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Music.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AchievementsScreen.h"
#include "game/widget/AlmanacDialog.h"
#include "game/widget/GameButton.h"
#include "game/widget/StoreScreen.h"
#include "game/widget/VoveDialog.h"

using Vorla::Color;
using Vorla::Graphics;
using Vorla::TRect;

namespace
{

// The screen starts fully covered and clears over this many updates. The draw turns what is left
// of the count into the overlay's alpha, so 180 gives 255 and 0 gives a clear screen.
constexpr int AWARD_FADE_UPDATES = 180;
// A row rests at this y until its own slide begins. The value has to stay out of view, because
// waiting rows are drawn as well.
constexpr int AWARD_ROW_START_Y = 750;

// The seed-chooser look shared by the continue and achievements-continue buttons.
void SetSeedChooserLook(GameButton* theButton)
{
	// The image pointers are copied from the globals now, so the button art has to be loaded
	// before a button is made. SetContinueLabel later replaces part of this look for the credits
	// note.
	theButton->buttonImage = Vorla::IMAGE_SEEDCHOOSER_BUTTON;
	theButton->disabledImage = Vorla::IMAGE_SEEDCHOOSER_BUTTON_DISABLED;
	theButton->overOverlayImage = Vorla::IMAGE_SEEDCHOOSER_BUTTON_GLOW;
	theButton->SetFont(Vorla::FONT_DWARVENTARVCRAFT15);
	theButton->colors[0] = kGoldLabel;
	theButton->colors[1] = kGoldLabel;
	theButton->textOffsetY = -1;
}

void HideButton(GameButton* theButton, bool isHidden)
{
	// The two flags move together because ButtonShows needs both clear. Passing false undoes both,
	// which is how the remembered buttons come back after the achievements phase.
	theButton->hidden = isHidden;
	theButton->SetDisabled(isHidden);
}

bool ButtonShows(const GameButton* theButton)
{
	return !theButton->hidden && !theButton->disabled;
}

// A picture centred on x 400 with its top at theY.
void DrawImageCentred(Graphics* g, Vorla::Image* theImage, int theY)
{
	// The width is read to centre the picture, so a missing image has to be skipped here. A
	// picture 200 wide lands at x 300.
	if (theImage != nullptr)
		g->DrawImage(theImage, 400 - theImage->mWidth / 2, theY);
}

// Any mode that is neither survival nor puzzle falls through to the mini-game page, so a mode with
// a page of its own would need its test before the last line.
ChallengePage PageForMode(VoveApp* theApp)
{
	if (theApp->IsSurvivalMode())
		return CHALLENGE_PAGE_SURVIVAL;
	if (theApp->IsPuzzleMode())
		return CHALLENGE_PAGE_PUZZLE;
	return CHALLENGE_PAGE_MINIGAME;
}

// What one paper note draws for an adventure level. The images are kept as addresses of the global
// pointers and followed at draw time, after the constructor has loaded their group. A plain
// pointer in this static table would keep whatever the global held at start-up.
struct NoteLook
{
	// Compared with the profile's level, which has already moved past the level just played: 10
	// here is the note for finishing level 9.
	int level;
	Vorla::Image* const* background;
	Vorla::Image* const* text;
	// The position of the writing alone. The paper beneath it is drawn at 80, 80 for each of these
	// notes.
	int x;
	int y;
};

// The levels and backgrounds have to agree with TrackNoteGroups, which loads the images, and with
// IsPaperNote, which picks the sound and the fade. A level added here alone would be drawn without
// its groups being requested.
const NoteLook kNotes[] = {
	{ 10, &Vorla::IMAGE_BACKGROUND1, &Vorla::IMAGE_RIRIRA_NOTE1, 131, 132 },
	{ 20, &Vorla::IMAGE_BACKGROUND2, &Vorla::IMAGE_RIRIRA_NOTE2, 133, 127 },
	{ 30, &Vorla::IMAGE_BACKGROUND1, &Vorla::IMAGE_RIRIRA_NOTE3, 120, 117 },
	{ 40, &Vorla::IMAGE_BACKGROUND2, &Vorla::IMAGE_RIRIRA_NOTE4, 102, 117 },
	{ 50, &Vorla::IMAGE_BACKGROUND1, &Vorla::IMAGE_RIRIRA_FINAL_NOTE, 114, 138 },
};

// What a level draws when it gives an item instead of a plant. The text fields are string keys.
// Only the top y is stored, since DrawImageCentred works out x from the picture's width.
struct ItemAward
{
	int level;
	const char* title;
	const char* name;
	const char* description;
	Vorla::Image* const* picture;
	int y;
};

// No level here is also in kNotes, so the order of the two searches in DrawLevelAward does not
// matter. A level in neither table shows a seed packet.
const ItemAward kItems[] = {
	{ 5, "[GOT_SHOVEL]", "[SHOVEL]", "[SHOVEL_DESCRIPTION]", &Vorla::IMAGE_SHOVEL_HI_RES, 137 },
	{ 15, "[FOUND_SUBURBAN_ALMANAC]", "[SUBURBAN_ALMANAC]", "[SUBURBAN_ALMANAC_DESCRIPTION]", &Vorla::IMAGE_ALMANAC,
		160 },
	{ 25, "[FOUND_KEYS]", "[KEYS]", "[KEYS_DESCRIPTION]", &Vorla::IMAGE_CARKEYS, 160 },
	{ 35, "[FOUND_TACO]", "[TACO]", "[TACO_DESCRIPTION]", &Vorla::IMAGE_TACO, 160 },
	{ 45, "[FOUND_WATERING_CAN]", "[WATERING_CAN]", "[WATERING_CAN_DESCRIPTION]", &Vorla::IMAGE_WATERINGCAN, 160 },
};

} // namespace

// The order of steps matters. The resource groups are gathered and loaded before the buttons copy
// their images, the labels are set before the visibility is remembered, and the paper note shift
// comes after the last Resize. With achievements to show, both ordinary buttons are then hidden
// until AchievementsContinuePressed brings them back.
AwardScreen::AwardScreen(VoveApp* theApp, AwardType theAwardType, bool theShowAchievements)
	: app(theApp), awardType(theAwardType)
{
	fadeInCounter = AWARD_FADE_UPDATES;
	achievementClock = 0;
	// Only a request at this point: GatherAchievementRows turns it off when there is no profile or
	// nothing new to show, which is why it is tested again further down.
	showingAchievements = theShowAchievements;
	mTrackedResourceGroups.push_back("DelayLoad_AwardScreen");
	if (showingAchievements)
	{
		mTrackedResourceGroups.push_back("DelayLoad_ChallengeScreen");
		GatherAchievementRows();
	}
	// Has to run before the loading loop, which loads just the groups pushed so far.
	TrackNoteGroups();
	for (const std::string& aGroup : mTrackedResourceGroups)
		TarvLoadResources(aGroup);

	MakeButtons();
	SetContinueLabel();
	if (app->IsAdventureMode() && app->EarnedGoldTrophy())
		ReportAchievement::GiveAchievement(app, ACHIEVEMENT_NOBEL_PEAS_PRIZE, false);
	if (showingAchievements)
	{
		// Taken after SetContinueLabel, which may hide the main menu button. Read any earlier, the
		// saved state could bring back a button that this award does not offer.
		continueWasVisible = ButtonShows(continueButton);
		mainMenuWasVisible = ButtonShows(mainMenuButton);
		HideButton(continueButton, true);
		HideButton(mainMenuButton, true);
		achievementsContinueButton->SetLabel("[CONTINUE_BUTTON]");
	}
	// A note silences the music and plays the paper sound. Any other award makes sure the garden
	// tune is running.
	if (IsPaperNote())
	{
		if (app->music != nullptr)
			app->music->StopAllMusic();
		// Added to the position already set, so the credits button moves from 505 to 525 and the
		// ordinary one from 500 to 520.
		continueButton->y += 20;
		app->PlayFoley(FOLEY_PAPER);
	}
	else if (app->music != nullptr)
		app->music->MakeSureMusicIsPlaying(MUSIC_TUNE_GARDEN);
}

AwardScreen::~AwardScreen()
{
	// The buttons are not added to the widget manager as children. This screen updates, draws and
	// frees them itself.
	delete continueButton;
	delete mainMenuButton;
	delete achievementsContinueButton;
}

int AwardScreen::Level()
{
	return app->playerInfo != nullptr ? app->playerInfo->level : 0;
}

// Every earned and unshown achievement becomes a row and is marked shown; the profile is saved
// either way so that the shown flags (and anything earned in memory) reach the disk.
void AwardScreen::GatherAchievementRows()
{
	PlayerInfo* aPlayer = app->playerInfo;
	// Without a profile there is nothing to list or save, so the screen goes straight to its
	// ordinary award.
	if (aPlayer == nullptr)
	{
		showingAchievements = false;
		return;
	}
	for (int i = 0; i < NUM_ACHIEVEMENTS; i++)
	{
		if (!aPlayer->earnedAchievements[i] || aPlayer->shownAchievements[i])
			continue;
		aPlayer->shownAchievements[i] = true;
		const int aNum = static_cast<int>(newAchievements.size());
		AwardAchievementRow aRow;
		aRow.achievement = i;
		// Each slide lasts 100 updates and starts as the one before it ends: row 0 runs from 150
		// to 250, row 1 from 250 to 350. The last row therefore has the latest end, and Update
		// relies on that to reveal the button.
		aRow.startUpdate = 150 + 100 * aNum;
		aRow.endUpdate = 250 + 100 * aNum;
		aRow.startY = AWARD_ROW_START_Y;
		aRow.currentY = AWARD_ROW_START_Y;
		newAchievements.push_back(aRow);
	}
	const int aCount = static_cast<int>(newAchievements.size());
	// A second pass, because the targets depend on the final count. Rows are 76 apart and the
	// block is centred on y 284: one row stops at 246, two stop at 208 and 284.
	for (int k = 0; k < aCount; k++)
		newAchievements[k].targetY = 284 - 38 * aCount + 76 * k;
	if (newAchievements.empty())
		showingAchievements = false;
	app->WriteCurrentUserConfig();
}

// Picks the groups a note needs and pushes nothing for an ordinary award. The help note is tested
// before the mode, so it gets its own text whatever the current level is.
void AwardScreen::TrackNoteGroups()
{
	const char* aNote = nullptr;
	const char* aBackground = "DelayLoad_Background1";
	if (awardType == AWARD_TYPE_CREDITS_NOTE)
	{
		// The credits note uses another background and takes its text from the credits group, so
		// it returns before the choice by level.
		mTrackedResourceGroups.push_back("DelayLoad_Background6");
		mTrackedResourceGroups.push_back("DelayLoad_RiriraNote");
		mTrackedResourceGroups.push_back("DelayLoad_Credits");
		return;
	}
	if (awardType == AWARD_TYPE_HELP_NOTE)
		aNote = "DelayLoad_RiriraNoteHelp";
	else if (app->IsAdventureMode())
	{
		switch (Level())
		{
		case 10: aNote = "DelayLoad_RiriraNote1"; break;
		case 20: aNote = "DelayLoad_RiriraNote2"; aBackground = "DelayLoad_Background2"; break;
		case 30: aNote = "DelayLoad_RiriraNote3"; break;
		case 40: aNote = "DelayLoad_RiriraNote4"; aBackground = "DelayLoad_Background2"; break;
		case 50: aNote = "DelayLoad_RiriraFinalNote"; break;
		default: break;
		}
	}
	if (aNote == nullptr)
		return;
	mTrackedResourceGroups.push_back(aBackground);
	mTrackedResourceGroups.push_back("DelayLoad_RiriraNote");
	mTrackedResourceGroups.push_back(aNote);
}

// Creates the three buttons with their default look and place. SetContinueLabel works on these
// objects, so it has to be called afterwards.
void AwardScreen::MakeButtons()
{
	continueButton = new GameButton(100);
	SetSeedChooserLook(continueButton);
	continueButton->Resize(324, 500, 156, 42);

	achievementsContinueButton = new GameButton(100);
	SetSeedChooserLook(achievementsContinueButton);
	// This covers y 515 to 557 and the continue button y 500 to 542 at the same x. They overlap,
	// so one has to be hidden while the other shows.
	achievementsContinueButton->Resize(324, 515, 156, 42);
	HideButton(achievementsContinueButton, true);

	mainMenuButton = new GameButton(101);
	mainMenuButton->SetLabel("[AWARD_MAIN_MENU_BUTTON]");
	mainMenuButton->buttonImage = Vorla::IMAGE_SEEDCHOOSER_BUTTON2;
	mainMenuButton->overImage = Vorla::IMAGE_SEEDCHOOSER_BUTTON2_GLOW;
	mainMenuButton->SetFont(Vorla::FONT_ZARUDOZEVI12);
	mainMenuButton->colors[0] = kSmallButtonLabel;
	mainMenuButton->colors[1] = kSmallButtonLabel;
	mainMenuButton->Resize(677, 16, 111, 26);
	mainMenuButton->textOffsetY = 1;
	// During a first adventure the way to the menu appears from level 4 on. A profile that has
	// finished the adventure gets it at level 1 too, unless SetContinueLabel hides it again.
	if (Level() <= 3 && !app->HasFinishedAdventure())
		HideButton(mainMenuButton, true);
}

void AwardScreen::SetContinueLabel()
{
	if (awardType == AWARD_TYPE_CREDITS_NOTE)
	{
		continueButton->SetLabel("[ROLL_CREDITS]");
		continueButton->buttonImage = Vorla::IMAGE_CREDITS_PLAYBUTTON;
		// The disabled and glow pictures belong to the seed-chooser look and would not match the
		// play button's own image, so both are cleared.
		continueButton->disabledImage = nullptr;
		continueButton->overOverlayImage = nullptr;
		continueButton->SetFont(Vorla::FONT_HOUSEOFTERROR20);
		continueButton->colors[0] = Color(255, 255, 255, 255);
		continueButton->colors[1] = kGoldLabel;
		continueButton->Resize(325, 505, 190, 73);
		continueButton->textOffsetX = 33;
		continueButton->textOffsetY = -2;
		return;
	}
	if (awardType == AWARD_TYPE_HELP_NOTE || !app->IsAdventureMode())
	{
		continueButton->SetLabel("[MAIN_MENU_BUTTON]");
		HideButton(mainMenuButton, true);
		return;
	}
	const int aLevel = Level();
	// Level 1 with the adventure finished means the profile has wrapped round to the start after
	// the last level. The same test selects the silver trophy in DrawLevelAward and the credits
	// note in the two continue handlers.
	if (aLevel == 1 && app->HasFinishedAdventure())
	{
		ReportAchievement::GiveAchievement(app, ACHIEVEMENT_HOME_VOVE_SECURITY, false);
		continueButton->SetLabel("[CONTINUE_BUTTON]");
		HideButton(mainMenuButton, true);
	}
	else if (aLevel == 15)
		continueButton->SetLabel("[VIEW_ALMANAC_BUTTON]");
	else if (aLevel == 25 || aLevel == 35 || aLevel == 45)
		continueButton->SetLabel("[CONTINUE_BUTTON]");
	else
		continueButton->SetLabel("[NEXT_LEVEL_BUTTON]");
}

// Decides three things: silence with a paper sound instead of the garden tune, the lower continue
// button, and a black fade instead of a white one.
bool AwardScreen::IsPaperNote()
{
	if (awardType == AWARD_TYPE_CREDITS_NOTE || awardType == AWARD_TYPE_HELP_NOTE)
		return true;
	if (!app->IsAdventureMode())
		return false;
	const int aLevel = Level();
	return aLevel == 10 || aLevel == 20 || aLevel == 30 || aLevel == 40 || aLevel == 50;
}

void AwardScreen::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Widget::AddedToManager(theWidgetManager);
}

void AwardScreen::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Widget::RemovedFromManager(theWidgetManager);
}

void AwardScreen::Resize(int theX, int theY, int theWidth, int theHeight)
{
	Vorla::Widget::Resize(theX, theY, theWidth, theHeight);
}

void AwardScreen::Update()
{
	Vorla::Widget::Update();
	if (showingAchievements)
	{
		// Counted before the dialog test below, so the slide goes on even while a dialog is open.
		achievementClock++;
		for (AwardAchievementRow& aRow : newAchievements)
		{
			// Before its start a row keeps its resting y. After its end the same call goes on
			// setting the target, so no separate finished state is needed.
			if (aRow.startUpdate <= achievementClock)
				aRow.currentY = TarvAnimateCurve(aRow.startUpdate, aRow.endUpdate, achievementClock, aRow.startY,
					aRow.targetY, TarvCurves::EaseInOut);
		}
		// NOTE: the eased slide rounds onto its target a few updates before its end; the button
		// waits for the end update, when the last row is in place for good.
		if (!newAchievements.empty() && achievementClock >= newAchievements.back().endUpdate)
			HideButton(achievementsContinueButton, false);
	}
	// While the almanac or the store is open over this screen, its buttons, cursor and fade all
	// stand still.
	if (app->GetDialogCount() > 0)
		return;
	continueButton->Update();
	mainMenuButton->Update();
	achievementsContinueButton->Update();
	const bool anOver =
		continueButton->IsMouseOver() || mainMenuButton->IsMouseOver() || achievementsContinueButton->IsMouseOver();
	app->SetCursor(anOver ? Vorla::CURSOR_HAND : Vorla::CURSOR_POINTER);
	MarkDirty();
	if (fadeInCounter > 0)
		fadeInCounter--;
}

void AwardScreen::Draw(Graphics* g)
{
	g->SetLinearBlend(true);
	// While achievements show they replace the award's own picture. Ending that phase only clears
	// the flag, and the next draw shows the award itself.
	if (showingAchievements)
		DrawAchievements(g);
	else if (awardType == AWARD_TYPE_CREDITS_NOTE)
	{
		g->SetColor(Color(125, 200, 255, 255));
		// The tint applies to the background alone. It has to be off again before the note is
		// drawn, or the paper would turn blue as well.
		g->SetColorizeImages(true);
		DrawStretched(g, Vorla::IMAGE_BACKGROUND6BOSS, TRect<int>(-900, -400, 2800, 1200));
		g->SetColorizeImages(false);
		g->SetColor(Color(0, 0, 0, 64));
		g->FillRect(0, 525, kTarvScreenWidth, kTarvScreenHeight);
		DrawIfLoaded(g, Vorla::IMAGE_RIRIRA_NOTE, 75, 60);
		DrawStretched(g, Vorla::IMAGE_CREDITS_RIRIRANOTE, TRect<int>(149, 103, 475, 325));
	}
	else if (awardType == AWARD_TYPE_HELP_NOTE)
	{
		DrawStretched(g, Vorla::IMAGE_BACKGROUND1, TRect<int>(-700, -300, 2800, 1200));
		DrawIfLoaded(g, Vorla::IMAGE_RIRIRA_NOTE, 80, 80);
		DrawIfLoaded(g, Vorla::IMAGE_RIRIRA_NOTE_HELP, 131, 132);
	}
	else if (awardType == AWARD_TYPE_LEVEL)
	{
		if (app->IsAdventureMode())
			DrawLevelAward(g);
		else
			DrawTrophy(g);
	}

	continueButton->Draw(g);
	mainMenuButton->Draw(g);
	achievementsContinueButton->Draw(g);

	// The counter runs down from 180, so the curve goes from 255 to 0: with 90 updates left the
	// alpha is about 127. The overlay is filled last so that it also covers the buttons.
	const int anAlpha = TarvAnimateCurve(AWARD_FADE_UPDATES, 0, fadeInCounter, 255, 0, TarvCurves::Linear);
	if (IsPaperNote())
		g->SetColor(Color(0, 0, 0, anAlpha));
	else
		g->SetColor(Color(255, 255, 255, anAlpha));
	g->FillRect(0, 0, kTarvScreenWidth, kTarvScreenHeight);
}

void AwardScreen::DrawLevelAward(Graphics* g)
{
	const int aLevel = Level();
	// The trophy comes first because level 1 is in neither table and would otherwise reach the
	// seed packet.
	if (aLevel == 1 && app->HasFinishedAdventure())
	{
		DrawBottom(g, "[WIN_MESSAGE1]", "[SILVER_SUNFLOWER_TROPHY]", "[WIN_MESSAGE2]");
		TarvDrawImageCelCenterScaledF(g, Vorla::IMAGE_SUNFLOWER_TROPHY, 325.0f, 65.0f, 0, 0.7f, 0.7f);
		return;
	}
	for (const ItemAward& anItem : kItems)
	{
		if (anItem.level != aLevel)
			continue;
		DrawBottom(g, anItem.title, anItem.name, anItem.description);
		DrawImageCentred(g, *anItem.picture, anItem.y);
		return;
	}
	for (const NoteLook& aNote : kNotes)
	{
		if (aNote.level == aLevel)
		{
			DrawNote(g, aLevel);
			return;
		}
	}
	DrawAwardSeed(g);
}

void AwardScreen::DrawNote(Graphics* g, int theLevel)
{
	for (const NoteLook& aNote : kNotes)
	{
		if (aNote.level != theLevel)
			continue;
		DrawStretched(g, *aNote.background, TRect<int>(-700, -300, 2800, 1200));
		DrawIfLoaded(g, Vorla::IMAGE_RIRIRA_NOTE, 80, 80);
		DrawIfLoaded(g, *aNote.text, aNote.x, aNote.y);
	}
	TarvDrawString(g, "[FOUND_NOTE]", 400, 70, Vorla::FONT_DWARVENTARVCRAFT24, Color(255, 200, 0, 255),
		DrawStringJustification::Center);
}

// The trophy of a challenge won outside adventure, and what it unlocked.
void AwardScreen::DrawTrophy(Graphics* g)
{
	// Earning the gold trophy replaces the unlock message of the challenge just won.
	if (app->EarnedGoldTrophy())
	{
		DrawBottom(g, "[BEAT_GAME_MESSAGE1]", "[GOLD_SUNFLOWER_TROPHY]", "[BEAT_GAME_MESSAGE2]");
		TarvDrawImageCelCenterScaledF(g, Vorla::IMAGE_SUNFLOWER_TROPHY, 325.0f, 65.0f, 1, 0.6f, 0.6f);
		return;
	}
	// Has no starting value, so each branch below has to set it, and so does any branch added
	// later.
	const char* aMessage;
	if (app->IsSurvivalMode())
	{
		// Follows the unlock rule in ChallengeScreen, where trophies plus three buttons are open.
		// The seventh trophy opens the tenth survival button, the eighth and ninth open nothing,
		// and the tenth opens the endless mode.
		const int aTrophies = app->GetNumTrophies(CHALLENGE_PAGE_SURVIVAL);
		if (aTrophies <= 7)
			aMessage = "[YOU_UNLOCKED_A_SURVIVAL]";
		else if (aTrophies == 10)
			aMessage = "[YOU_UNLOCKED_ENDLESS_SURVIVAL]";
		else
			aMessage = "[EARN_MORE_TROPHIES_FOR_ENDLESS_SURVIVAL]";
	}
	else if (app->IsScaryPotterLevel())
		aMessage = "[UNLOCKED_VASEBREAKER_LEVEL]";
	else if (app->IsPuzzleMode())
		aMessage = "[UNLOCKED_I_RIRIRA_LEVEL]";
	else if (app->GetNumTrophies(CHALLENGE_PAGE_MINIGAME) <= 17)
		aMessage = "[CHALLENGE_UNLOCKED]";
	else
		aMessage = "[GET_MORE_TROPHIES]";
	DrawBottom(g, "[GOT_TROPHY]", "[TROPHY]", aMessage);
	DrawImageCentred(g, Vorla::IMAGE_TROPHY_HI_RES, 137);
}

// The frame and texts shared by the trophies, items and plants. Its back image starts at 0, 0, so
// callers draw their picture after this call, or the back would cover it.
void AwardScreen::DrawBottom(Graphics* g, const char* theTitle, const std::string& theName,
	const std::string& theDescription)
{
	DrawIfLoaded(g, Vorla::IMAGE_AWARDSCREEN_BACK, 0, 0);
	TarvDrawString(g, theTitle, 400, 58, Vorla::FONT_DWARVENTARVCRAFT24, kGoldLabel, DrawStringJustification::Center);
	TarvDrawString(g, theName, 400, 326, Vorla::FONT_DWARVENTARVCRAFT18YELLOW, Color(255, 255, 255, 255),
		DrawStringJustification::Center);
	TarvDrawStringWrapped(g, theDescription, TRect<int>(285, 360, 230, 90), Vorla::FONT_ZARUDOZEVI16,
		Color(40, 50, 90, 255), DrawStringJustification::CenterVerticalMiddle);
}

// The plant won on the level just played, its packet drawn twice its size.
void AwardScreen::DrawAwardSeed(Graphics* g)
{
	// The profile already points at the next level, so one is taken off to ask for the level just
	// won.
	const SeedType aSeed = app->GetAwardSeedForLevel(Level() - 1);
	DrawBottom(g, "[NEW_PLANT]", Plant::GetNameString(aSeed, SEED_NONE), Plant::GetToolTip(aSeed));
	// Scaling about the packet's own corner doubles its size without moving that corner. The scale
	// is set back afterwards because the buttons and the fade are drawn with the same graphics
	// object.
	g->SetScale(2.0f, 2.0f, 350.0f, 129.0f);
	DrawSeedPacket(g, 350.0f, 129.0f, aSeed, SEED_NONE, 0.0f, 255, true, false);
	g->SetScale(1.0f, 1.0f, 350.0f, 129.0f);
}

void AwardScreen::DrawAchievements(Graphics* g)
{
	g->SetColorizeImages(true);
	g->SetColor(Color(255, 255, 255, 255));
	g->FillRect(0, 0, mWidth, mHeight);
	g->SetColorizeImages(false);
	DrawIfLoaded(g, Vorla::IMAGE_CHALLENGE_BACKGROUND, 0, 0);
	TarvDrawString(g, app->GetString("ACHIEVEMENTS_TITLE", "ACHIEVEMENTS"), 400, 58, Vorla::FONT_HOUSEOFTERROR28,
		kScreenTitleGrey, DrawStringJustification::Center);
	for (const AwardAchievementRow& aRow : newAchievements)
	{
		// The icon and both texts are placed from this one value, so they slide as a unit. A row
		// resting at 246 has its icon at 256 and its title at 271.
		const int y = aRow.currentY;
		if (Vorla::IMAGE_ACHEESEMENTS_ICONS != nullptr)
			g->DrawImage(Vorla::IMAGE_ACHEESEMENTS_ICONS, TRect<int>(220, y + 10, 70, 70),
				GetAchievementIconRect(aRow.achievement));
		const AchievementDefinition& aDef = gAchievementList[aRow.achievement];
		TarvDrawString(g, std::string(aDef.name) + " Earned!", 450, y + 25, Vorla::FONT_DWARVENTARVCRAFT15,
			kDialogTextColor, DrawStringJustification::Center);
		TarvDrawStringWrapped(g, aDef.description, TRect<int>(300, y + 20, 300, 60), Vorla::FONT_DWARVENTARVCRAFT12,
			Color(255, 255, 255, 255), DrawStringJustification::CenterVerticalMiddle);
	}
}

void AwardScreen::MouseDown(int, int, int theClickCount)
{
	// Only a single left click counts, here and in MouseUp. The press just plays the tap sound,
	// and the action waits for the release.
	if (theClickCount != 1)
		return;
	if (continueButton->IsMouseOver() || mainMenuButton->IsMouseOver() || achievementsContinueButton->IsMouseOver())
		app->PlaySample(Vorla::SOUND_TAP);
}

void AwardScreen::MouseUp(int, int, int theClickCount)
{
	if (theClickCount != 1)
		return;
	if (continueButton->IsMouseOver())
		StartButtonPressed();
	else if (achievementsContinueButton->IsMouseOver())
		AchievementsContinuePressed();
	else if (mainMenuButton->IsMouseOver())
		GoToMainMenu();
}

void AwardScreen::KeyDown(Vorla::KeyCode theKey)
{
	if (theKey == Vorla::KEYCODE_SPACE || theKey == Vorla::KEYCODE_RETURN)
		StartButtonPressed();
	else if (theKey == Vorla::KEYCODE_ESCAPE)
	{
		// Escape takes the menu route only when that button is on offer. Otherwise it acts like
		// the continue button, so the key still leads somewhere.
		if (ButtonShows(mainMenuButton))
			GoToMainMenu();
		else
			StartButtonPressed();
	}
}

void AwardScreen::GoToMainMenu()
{
	app->KillAwardScreen();
	app->ShowGameSelector();
}

// NOTE: the screen stays alive until the end of the frame after KillAwardScreen, so the handlers
// go on reading their own fields after the kill.
void AwardScreen::StartButtonPressed()
{
	// A store or almanac this screen opened is still waiting.
	if (app->GetDialog(VOVE_DIALOG_STORE) != nullptr || app->GetDialog(VOVE_DIALOG_ALMANAC) != nullptr)
		return;
	// The two note types are settled before the mode and level are looked at, because they can be
	// shown whatever the profile's level is.
	if (awardType == AWARD_TYPE_CREDITS_NOTE)
	{
		app->KillAwardScreen();
		app->ShowCreditScreen();
		return;
	}
	if (awardType == AWARD_TYPE_HELP_NOTE)
	{
		GoToMainMenu();
		return;
	}
	if (!app->IsAdventureMode())
	{
		app->KillAwardScreen();
		app->ShowChallengeScreen(PageForMode(app));
		return;
	}
	switch (Level())
	{
	case 1:
		app->KillAwardScreen();
		// After a finished adventure a second award screen follows, this time with the credits
		// note, and that one leads to the credits.
		if (app->HasFinishedAdventure())
			app->ShowAwardScreen(AWARD_TYPE_CREDITS_NOTE, false);
		else
			app->PreNewGame(GAME_MODE_ADVENTURE, false);
		break;
	case 15:
	{
		AlmanacDialog* anAlmanac = app->DoAlmanacDialog(SEED_NONE, RIRIRA_NONE);
		// The wait comes before the kill, so this screen stays behind the open almanac and the
		// next level starts only once it is closed.
		if (anAlmanac != nullptr)
			anAlmanac->WaitForResult(true);
		if (app->mShutdown)
			return;
		app->KillAwardScreen();
		app->PreNewGame(GAME_MODE_ADVENTURE, false);
		break;
	}
	case 25: StoreThenNextLevel(301); break;
	case 35: StoreThenNextLevel(601); break;
	case 42: StoreThenNextLevel(3100); break;
	case 45:
		app->KillAwardScreen();
		app->PreNewGame(GAME_MODE_ZEN_GARDEN, false);
		// The tutorial is set up after the garden mode has been started, and is skipped when there
		// is no garden object.
		if (app->zenGarden != nullptr)
			app->zenGarden->SetupForZenTutorial();
		break;
	default:
		app->KillAwardScreen();
		app->PreNewGame(GAME_MODE_ADVENTURE, false);
		break;
	}
}

void AwardScreen::StoreThenNextLevel(int theLine)
{
	StoreScreen* aStore = app->ShowStoreScreen();
	if (aStore != nullptr)
	{
		// The introduction has to be chosen before the wait, which does not return until the store
		// is done.
		aStore->SetupForIntro(theLine);
		aStore->WaitForResult(true);
	}
	// A wait ended by the application closing starts nothing.
	if (app->mShutdown)
		return;
	app->KillAwardScreen();
	app->PreNewGame(GAME_MODE_ADVENTURE, false);
}

void AwardScreen::AchievementsContinuePressed()
{
	// A screen opened only for achievements has no award behind it, so it goes straight back to
	// the current adventure mode or to the matching challenge page.
	if (awardType == AWARD_TYPE_ACHIEVEMENTS)
	{
		app->KillAwardScreen();
		if (app->IsAdventureMode())
			app->PreNewGame(app->gameMode, false);
		else
			app->ShowChallengeScreen(PageForMode(app));
		return;
	}
	// Puts back what the constructor saved, so a button that was hidden before the achievements
	// stays hidden.
	HideButton(continueButton, !continueWasVisible);
	HideButton(mainMenuButton, !mainMenuWasVisible);
	HideButton(achievementsContinueButton, true);
	showingAchievements = false;
	// The silver trophy is passed over here: when achievements came first, the credits note
	// follows at once.
	if (Level() == 1 && app->IsAdventureMode() && app->HasFinishedAdventure())
	{
		app->KillAwardScreen();
		app->ShowAwardScreen(AWARD_TYPE_CREDITS_NOTE, false);
	}
}
