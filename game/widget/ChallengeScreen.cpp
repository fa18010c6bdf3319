// The challenge screen's construction, its unlock rules, the lock-break animation, the quick
// clicks that reveal the limbo page, the tool tips over locked buttons, its drawing and where its
// buttons lead. The enabled state of every mode button is decided once, at construction.
// NOTE: without a current player every record reads 0, no flag is pending and the adventure
// counts as unfinished.
#include "game/widget/ChallengeScreen.h"

#include "effects/TarvCommon.h"
#include "effects/TarvFoley.h"
#include "effects/TarvResourceManager.h"
#include "effects/TarvStringFile.h"
#include "framework/ButtonWidget.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Music.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameButton.h"
#include "game/widget/ToolTipWidget.h"

#include <cstdio>
#include <string>
#include <string_view>

using Vorla::Color;
using Vorla::Graphics;

namespace
{

constexpr int BUTTON_WIDTH = 104;
constexpr int BUTTON_HEIGHT = 115;
// The two phases of the lock animation, 100 updates of shaking and then 50 of opening. DrawButton
// and DrawDecoration write the 50 and its half, 25, into their curves, so a change here has to be
// made there too.
constexpr int SHAKE_UPDATES = 100;
constexpr int OPEN_UPDATES = 50;
// The longest gap, in updates, between two clicks that still belong to the same quick run.
constexpr uint32_t QUICK_CLICK_UPDATES = 20;
constexpr int CLICKS_TO_LIMBO = 5;
const Color kGrey(92, 92, 92, 255);
const Color kHoverNameColor(250, 40, 40, 255);
const Color kCurrentPageLabel(64, 64, 64, 255);
const Color kRecordColor(255, 0, 0, 255);

// A UTF-8 text's length in code points: every byte that does not continue a sequence counts
// one, so a broken sequence never reads past the text.
int CodePointCount(std::string_view theText)
{
	int aCount = 0;
	for (const char c : theText)
		if (!Vorla::IsContinuationByte(c))
			aCount++;
	return aCount;
}

// The byte offset of a text's code point theIndex (the size past the last one).
size_t CodePointOffset(std::string_view theText, int theIndex)
{
	// Starts at -1 so that the first code point gets index 0. An index that is never reached, a
	// negative one included, gives the size.
	int aSeen = -1;
	for (size_t i = 0; i < theText.size(); i++)
		if (!Vorla::IsContinuationByte(theText[i]) && ++aSeen == theIndex)
			return i;
	return theText.size();
}

// The byte offset of the first space at code point theMinIndex or later; failing that, of the
// first space; npos without one.
size_t FindSplitSpace(std::string_view theText, int theMinIndex)
{
	// A search that starts at the text's size finds nothing, so a minimum past the end simply
	// falls back to the first space.
	const size_t aLate = theText.find(' ', CodePointOffset(theText, theMinIndex));
	return aLate != std::string_view::npos ? aLate : theText.find(' ');
}

// A text drawn twice at the same place: white in the outline font, then red in the plain one.
void DrawOutlinedRecord(Graphics* g, const std::string& theText, int x, int y)
{
	TarvDrawString(g, theText, x, y, Vorla::FONT_CONTINUUMBOLD14OUTLINE, Color::White, DrawStringJustification::Center);
	TarvDrawString(g, theText, x, y, Vorla::FONT_CONTINUUMBOLD14, kRecordColor, DrawStringJustification::Center);
}

} // namespace

// The buttons are all made before UpdateButtons, which sets their visibility through the arrays.
// The pending unlock comes last because it asks which modes are open and starts the animation that
// Update then runs.
ChallengeScreen::ChallengeScreen(VoveApp* theApp, ChallengePage thePage) : app(theApp), pageIndex(thePage)
{
	mClip = false;
	mTrackedResourceGroups.push_back("DelayLoad_ChallengeScreen");
	for (const std::string& aGroup : mTrackedResourceGroups)
		TarvLoadResources(aGroup);

	MakeBackButton();
	MakePageButtons();
	MakeChallengeButtons();
	toolTip = new ToolTipWidget();
	toolTip->visible = false;
	toolTip->center = true;
	UpdateButtons();
	// NOTE: the presentation draws this screen but never updates it, so it neither changes the
	// tune nor starts an animation that would stay shaking and use up the player's flag.
	if (InPresentation())
		return;
	if (app->music != nullptr)
		app->music->MakeSureMusicIsPlaying(MUSIC_TUNE_SELECTION);
	StartPendingUnlock();
}

ChallengeScreen::~ChallengeScreen()
{
	// The screen owns its buttons and the tool tip and frees them here. RemovedFromManager only
	// takes the buttons out of the widget tree.
	delete backButton;
	for (Vorla::ButtonWidget* aButton : pageButtons)
		delete aButton;
	for (Vorla::ButtonWidget* aButton : challengeButtons)
		delete aButton;
	delete toolTip;
}

bool ChallengeScreen::InPresentation()
{
	return app->gameMode == GAME_MODE_UPSELL && app->gameScene == APP_SCENE_LEVEL_INTRO;
}

void ChallengeScreen::MakeBackButton()
{
	backButton = MakeNewButton(BACK_BUTTON_ID, this, "[BACK_TO_MENU]", nullptr, Vorla::IMAGE_SEEDCHOOSER_BUTTON2,
		Vorla::IMAGE_SEEDCHOOSER_BUTTON2_GLOW, Vorla::IMAGE_SEEDCHOOSER_BUTTON2_GLOW);
	backButton->textDownOffsetX = 1;
	backButton->textDownOffsetY = 1;
	backButton->SetColor(Vorla::BUTTON_COLOR_TEXT, kSmallButtonLabel);
	backButton->SetColor(Vorla::BUTTON_COLOR_TEXT_HOVER, kSmallButtonLabel);
	backButton->Resize(18, 568, 111, 26);
}

void ChallengeScreen::MakePageButtons()
{
	// Worked out once, from the page the screen was opened on. A later page change does not look
	// at it again.
	const bool showsPages = ShowPageButtons();
	for (int i = 0; i < NUM_PAGE_BUTTONS; i++)
	{
		auto* aButton = new Vorla::ButtonWidget(FIRST_PAGE_BUTTON_ID + i, this);
		aButton->mDoFinger = true;
		aButton->mLabel = i == CHALLENGE_PAGE_LIMBO ? app->GetString("LIMBO_PAGE_BUTTON", "Limbo Page")
													: TarvReplaceNumberString("[PAGE_X]", "{PAGE}", i);
		aButton->mButtonImage = Vorla::IMAGE_BLANK;
		aButton->mOverImage = Vorla::IMAGE_BLANK;
		aButton->mDownImage = Vorla::IMAGE_BLANK;
		aButton->SetFont(Vorla::FONT_ZARUDOZEVI12);
		aButton->SetColor(Vorla::BUTTON_COLOR_TEXT, kPageButtonLabel);
		aButton->SetColor(Vorla::BUTTON_COLOR_TEXT_HOVER, Color(220, 220, 0, 255));
		aButton->Resize(200 + 100 * i, 540, 100, 75);
		// Just the mini-game and limbo pages can have a visible tab, and only in debug mode. The
		// limbo tab may also be shown later by UpdateButtons, once the quick clicks have revealed
		// it.
		aButton->SetVisible(showsPages && (i == CHALLENGE_PAGE_MINIGAME || i == CHALLENGE_PAGE_LIMBO));
		pageButtons[i] = aButton;
	}
}

void ChallengeScreen::MakeChallengeButtons()
{
	for (int i = 0; i < NUM_CHALLENGE_MODES; i++)
	{
		const ChallengeDefinition& aDef = GetChallengeDefinition(i);
		auto* aButton = new Vorla::ButtonWidget(FIRST_CHALLENGE_BUTTON_ID + i, this);
		// The button handles the mouse but not its looks: DrawButton paints the thumbnail, frame,
		// name and lock at its position.
		aButton->mFrameNoDraw = true;
		aButton->mDoFinger = true;
		// Survival rows are spaced wider. Row 1 starts at y 270 on that page and at 212 on the
		// others, while column 3 is at x 503 on each page.
		const int aY = aDef.page == CHALLENGE_PAGE_SURVIVAL ? 125 + 145 * aDef.row : 93 + 119 * aDef.row;
		aButton->Resize(38 + 155 * aDef.col, aY, BUTTON_WIDTH, BUTTON_HEIGHT);
		// Uses the strict count, not AccomplishmentsNeeded, whose result is adjusted for display.
		// A locked button also loses the finger cursor.
		if (MoreTrophiesNeeded(i) != 0)
		{
			aButton->SetDisabled(true);
			aButton->mDoFinger = false;
		}
		challengeButtons[i] = aButton;
	}
}

// The lock of the mode the last finished level opened breaks on the page it belongs to; the
// flag is cleared in memory and reaches the disk with the player's next save.
void ChallengeScreen::StartPendingUnlock()
{
	PlayerInfo* aPlayer = app->playerInfo;
	if (aPlayer == nullptr)
		return;
	// Returns whether the flag was set, so that the puzzle page can try its second series only
	// when the first has nothing new.
	auto aStart = [&](int32_t& theFlag, bool theIRiriraSeries) {
		if (theFlag == 0)
			return false;
		SetUnlockChallengeIndex(pageIndex, theIRiriraSeries);
		theFlag = 0;
		return true;
	};
	switch (pageIndex)
	{
	case CHALLENGE_PAGE_SURVIVAL:
		aStart(aPlayer->hasNewSurvival, false);
		break;
	case CHALLENGE_PAGE_MINIGAME:
		aStart(aPlayer->hasNewMinigame, false);
		break;
	case CHALLENGE_PAGE_PUZZLE:
		// One animation at a time: if both series have something new, the second flag stays set
		// for a later visit.
		if (!aStart(aPlayer->hasNewVaseBreaker, false))
			aStart(aPlayer->hasNewIRirira, true);
		break;
	default:
		break;
	}
}

// ---- Unlock rules ----

bool ChallengeScreen::IsScaryPotterLevel(GameMode theGameMode)
{
	return theGameMode >= GAME_MODE_SCARY_POTTER_1 && theGameMode <= GAME_MODE_SCARY_POTTER_ENDLESS;
}

bool ChallengeScreen::IsIRiriraLevel(GameMode theGameMode)
{
	return theGameMode >= GAME_MODE_I_RIRIRA_1 && theGameMode <= GAME_MODE_I_RIRIRA_ENDLESS;
}

// The page is tested as well as debug mode, so the tabs are not offered on a survival or puzzle
// screen.
bool ChallengeScreen::ShowPageButtons()
{
	return app->debugMode && (pageIndex == CHALLENGE_PAGE_MINIGAME || pageIndex == CHALLENGE_PAGE_LIMBO);
}

// The number of wins still missing before a mode opens, 0 when it is open. The constructor
// disables a button on any other value, and the drawing and tool tips get the count through
// AccomplishmentsNeeded.
int ChallengeScreen::MoreTrophiesNeeded(int theIndex)
{
	const ChallengeDefinition& aDef = GetChallengeDefinition(theIndex);
	if (app->mDebugKeysEnabled)
		return 0;
	// In the presentation the final boss alone counts as locked. Its 1 also makes it draw as a
	// locked picture and not as a blank.
	if (InPresentation())
		return aDef.challengeMode == GAME_MODE_FINAL_BOSS ? 1 : 0;
	const bool isFinished = app->HasFinishedAdventure();
	if (aDef.page == CHALLENGE_PAGE_PUZZLE)
	{
		// The two puzzle series are counted apart, so wins in one do not open levels in the other.
		const int aFirst = IsScaryPotterLevel(aDef.challengeMode) ? GAME_MODE_SCARY_POTTER_1 : GAME_MODE_I_RIRIRA_1;
		int aBeaten = 0;
		for (int aMode = aFirst; aMode < aFirst + 10; aMode++)
			if (app->HasBeatenChallenge(GameMode(aMode)))
				aBeaten++;
		const int aLevel = aDef.challengeMode - aFirst;
		// Level n of a series, counted from 0, needs n wins. With two wins level 2 is open, level
		// 3 needs one more and level 5 needs three.
		const int aNeed = aLevel - aBeaten;
		// The first three levels follow the plain count even before the adventure is finished.
		// More wins than needed give a negative number, which is raised to 0.
		if (aLevel < 3 || isFinished)
			return aNeed < 0 ? 0 : std::min(aNeed, 9);
		if (aBeaten <= 2)
			return std::min(aNeed, 9);
		// Three or more wins are not enough before the adventure is finished. Level 3 stays one
		// step away, so it shows a lock and a tip, and the later ones stay blank.
		return aLevel == 3 ? 1 : 2;
	}
	if (aDef.page == CHALLENGE_PAGE_SURVIVAL || aDef.page == CHALLENGE_PAGE_MINIGAME)
	{
		// Turns the grid place into a running number, five to a row: row 1, column 2 is cell 7.
		const int aCell = aDef.row * 5 + aDef.col;
		// Before the adventure is finished trophies do not count here. Cells 0 to 2 are open, cell
		// 3 shows a lock and the rest are blank.
		if (!isFinished)
			return aCell <= 2 ? 0 : aCell == 3 ? 1 : 2;
		const int aTrophies = app->GetNumTrophies(aDef.page);
		// The endless survival mode ignores its cell and waits for ten trophies.
		if (VoveApp::IsSurvivalEndless(aDef.challengeMode))
			return 10 - aTrophies;
		// Three cells are open from the start and each trophy adds one. With four trophies cells 0
		// to 6 are open, cell 7 needs one more and cell 8 two.
		return aCell < aTrophies + 3 ? 0 : aCell - (aTrophies + 3) + 1;
	}
	return 0;
}

// The count that drawing and tool tips go by, where more than 1 means a blank. With seven to nine
// survival trophies the endless mode gives 1 in place of 3 to 1, so it already shows as a locked
// picture with a tip.
int ChallengeScreen::AccomplishmentsNeeded(int theIndex)
{
	const int aNeeded = MoreTrophiesNeeded(theIndex);
	if (VoveApp::IsSurvivalEndless(GetChallengeDefinition(theIndex).challengeMode) && aNeeded <= 3 &&
		app->GetNumTrophies(CHALLENGE_PAGE_SURVIVAL) <= 9 && app->HasFinishedAdventure())
		return 1;
	return aNeeded;
}

// Starts the shaking and picks the mode whose lock breaks. The loop does not stop at a match, so
// the last open mode of the page or series wins, taken as the newest one. Index 0 remains if none
// is open.
void ChallengeScreen::SetUnlockChallengeIndex(ChallengePage thePage, bool theIRiriraSeries)
{
	unlockState = UNLOCK_STATE_SHAKING;
	unlockCountdown = SHAKE_UPDATES;
	unlockChallengeIndex = 0;
	for (int i = 0; i < NUM_CHALLENGE_MODES; i++)
	{
		const ChallengeDefinition& aDef = GetChallengeDefinition(i);
		if (aDef.page != thePage)
			continue;
		if (thePage == CHALLENGE_PAGE_PUZZLE &&
			!(theIRiriraSeries ? IsIRiriraLevel(aDef.challengeMode) : IsScaryPotterLevel(aDef.challengeMode)))
			continue;
		if (AccomplishmentsNeeded(i) == 0)
			unlockChallengeIndex = i;
	}
}

void ChallengeScreen::UpdateButtons()
{
	// Pages are switched by visibility alone. Every mode has its button from the start, and
	// changing pageIndex has no effect on the buttons until this runs.
	for (int i = 0; i < NUM_CHALLENGE_MODES; i++)
		challengeButtons[i]->SetVisible(GetChallengeDefinition(i).page == pageIndex);
	for (int p = 0; p < NUM_PAGE_BUTTONS; p++)
	{
		pageButtons[p]->SetColor(Vorla::BUTTON_COLOR_TEXT, p == pageIndex ? kCurrentPageLabel : kPageButtonLabel);
		// The tab of the current page cannot be clicked again.
		pageButtons[p]->SetDisabled(p == pageIndex);
	}
	// Comes after the loop and overrides the choice made at construction, so the revealed tab
	// shows outside debug mode too.
	if (limboPageRevealed)
		pageButtons[CHALLENGE_PAGE_LIMBO]->SetVisible(true);
}

// ---- Widget operations ----

void ChallengeScreen::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Widget::AddedToManager(theWidgetManager);
	// The tool tip is not added with the buttons. The screen places and draws it itself.
	AddWidget(backButton);
	for (Vorla::ButtonWidget* aButton : pageButtons)
		AddWidget(aButton);
	for (Vorla::ButtonWidget* aButton : challengeButtons)
		AddWidget(aButton);
}

void ChallengeScreen::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Widget::RemovedFromManager(theWidgetManager);
	RemoveWidget(backButton);
	for (Vorla::ButtonWidget* aButton : pageButtons)
		RemoveWidget(aButton);
	for (Vorla::ButtonWidget* aButton : challengeButtons)
		RemoveWidget(aButton);
}

void ChallengeScreen::Update()
{
	Vorla::Widget::Update();
	UpdateToolTip();
	// Counted down before the state is looked at, so the last update of a phase sees 0 and changes
	// state at once. The whole animation takes 150 updates.
	if (unlockCountdown > 0)
		unlockCountdown--;
	if (unlockState == UNLOCK_STATE_SHAKING)
	{
		if (unlockCountdown != 0)
		{
			lockShakeX = RandRangeFloat(-2.0f, 2.0f);
			lockShakeY = RandRangeFloat(-2.0f, 2.0f);
		}
		else
		{
			app->PlayFoley(FOLEY_PAPER);
			// The offsets are cleared before the lock opens, because DrawDecoration adds them in
			// both phases and the open lock would otherwise sit off its place.
			lockShakeX = 0.0f;
			lockShakeY = 0.0f;
			unlockState = UNLOCK_STATE_OPENING;
			unlockCountdown = OPEN_UPDATES;
		}
	}
	else if (unlockState == UNLOCK_STATE_OPENING && unlockCountdown == 0)
	{
		unlockState = UNLOCK_STATE_OFF;
		// With -1 no button matches any more, so the mode is drawn by its record and disabled
		// state again.
		unlockChallengeIndex = -1;
	}
	MarkDirty();
}

void ChallengeScreen::KeyDown(Vorla::KeyCode theKey)
{
	if (theKey == Vorla::KEYCODE_ESCAPE)
		ButtonDepress(BACK_BUTTON_ID);
}

void ChallengeScreen::MouseDown(int x, int y, int theClickCount)
{
	Vorla::Widget::MouseDown(x, y, theClickCount);
	if (limboPageRevealed)
		return;
	const uint32_t aNow = app->mUpdateCount;
	// Unsigned subtraction keeps the gap right even if the update counter wraps round.
	if (aNow - static_cast<uint32_t>(lastClickUpdate) <= QUICK_CLICK_UPDATES)
	{
		// Each click is measured from the one before, not from the first. Five clicks 20 updates
		// apart still reveal the page, while a longer gap starts again at 1.
		rapidClickCount++;
		lastClickUpdate = static_cast<int32_t>(aNow);
		if (rapidClickCount >= CLICKS_TO_LIMBO)
		{
			limboPageRevealed = true;
			UpdateButtons();
		}
		return;
	}
	lastClickUpdate = static_cast<int32_t>(aNow);
	rapidClickCount = 1;
}

// ---- Buttons ----

void ChallengeScreen::ButtonPress(int)
{
	app->PlaySample(Vorla::SOUND_BUTTONCLICK);
}

void ChallengeScreen::ButtonDepress(int theId)
{
	if (theId == BACK_BUTTON_ID)
	{
		// The screen is closed before the next one is started, yet app is still read through this
		// object afterwards, so the kill must not free it at once.
		app->KillChallengeScreen();
		app->DoBackToMain();
	}
	else if (theId >= FIRST_CHALLENGE_BUTTON_ID && theId < FIRST_CHALLENGE_BUTTON_ID + NUM_CHALLENGE_MODES)
	{
		app->KillChallengeScreen();
		// Mode numbers start at 1 and the buttons at index 0. This relies on the challenge table
		// being in mode order.
		app->PreNewGame(GameMode(theId - FIRST_CHALLENGE_BUTTON_ID + 1), true);
	}
	else if (theId >= FIRST_PAGE_BUTTON_ID && theId < FIRST_PAGE_BUTTON_ID + NUM_PAGE_BUTTONS)
	{
		// The screen stays open and only its page changes. The locks keep the state they were
		// given at construction.
		pageIndex = ChallengePage(theId - FIRST_PAGE_BUTTON_ID);
		UpdateButtons();
	}
}

void ChallengeScreen::ButtonDownTick(int)
{
}

void ChallengeScreen::ButtonMouseEnter(int)
{
}

void ChallengeScreen::ButtonMouseLeave(int)
{
}

void ChallengeScreen::ButtonMouseMove(int, int, int)
{
}

// ---- Tool tip ----

const char* ChallengeScreen::ToolTipText(int theIndex)
{
	const ChallengeDefinition& aDef = GetChallengeDefinition(theIndex);
	const bool isFinished = app->HasFinishedAdventure();
	if (aDef.page == CHALLENGE_PAGE_PUZZLE)
	{
		// Only the fourth level of a series names the adventure as the obstacle, because it is the
		// one held back until the adventure is finished. The same holds for the other series
		// below.
		if (IsScaryPotterLevel(aDef.challengeMode))
			return !isFinished && aDef.challengeMode == GAME_MODE_SCARY_POTTER_4 ? "[FINISH_ADVENTURE_TOOLTIP]"
																				 : "[ONE_MORE_SCARY_POTTER_TOOLTIP]";
		return !isFinished && aDef.challengeMode == GAME_MODE_I_RIRIRA_4 ? "[FINISH_ADVENTURE_TOOLTIP]"
																		 : "[ONE_MORE_IRIRIRA_TOOLTIP]";
	}
	if (!isFinished)
		return "[FINISH_ADVENTURE_TOOLTIP]";
	// Tested before the survival page, since the endless mode is on that page and needs its own
	// text.
	if (VoveApp::IsSurvivalEndless(aDef.challengeMode))
		return "[10_SURVIVAL_TOOLTIP]";
	if (aDef.page == CHALLENGE_PAGE_SURVIVAL)
		return "[ONE_MORE_SURVIVAL_TOOLTIP]";
	if (aDef.page == CHALLENGE_PAGE_MINIGAME)
		return "[ONE_MORE_CHALLENGE_TOOLTIP]";
	// A page without unlock rules has no tip, and the caller passes over such a button.
	return nullptr;
}

// The first visible locked button under the mouse that is one accomplishment away gets the tip.
void ChallengeScreen::UpdateToolTip()
{
	Vorla::WidgetManager* aManager = app->mWidgetManager;
	// Without the mouse inside or the application in focus, the last known position is stale, so
	// the tip is hidden.
	if (aManager == nullptr || !aManager->mMouseIn || !app->mHasFocus)
	{
		toolTip->visible = false;
		return;
	}
	// The manager's position is relative to the whole window. The screen's own origin is taken off
	// to match the coordinates of its buttons.
	const int aMouseX = aManager->mLastMouseX - mX;
	const int aMouseY = aManager->mLastMouseY - mY;
	for (int i = 0; i < NUM_CHALLENGE_MODES; i++)
	{
		Vorla::ButtonWidget* aButton = challengeButtons[i];
		if (!aButton->mVisible || !aButton->mDisabled || !aButton->Contains(aMouseX, aMouseY) ||
			AccomplishmentsNeeded(i) > 1)
			continue;
		// Anchored at the middle of the button's top edge, which goes with the centring switched
		// on in the constructor.
		toolTip->x = aButton->mX + aButton->mWidth / 2;
		toolTip->y = aButton->mY;
		if (MoreTrophiesNeeded(i) < 1)
			continue;
		const char* aText = ToolTipText(i);
		if (aText == nullptr)
			continue;
		toolTip->SetLabel(aText);
		toolTip->visible = true;
		return;
	}
	toolTip->visible = false;
}

// ---- Drawing ----

void ChallengeScreen::Draw(Graphics* g)
{
	g->SetLinearBlend(true);
	DrawIfLoaded(g, Vorla::IMAGE_CHALLENGE_BACKGROUND, 0, 0);
	const char* aTitle = pageIndex == CHALLENGE_PAGE_SURVIVAL ? "[PICK_AREA]"
		: pageIndex == CHALLENGE_PAGE_PUZZLE					? "[SCARY_POTTER]"
																: "[PICK_CHALLENGE]";
	TarvDrawString(g, aTitle, 400, 58, Vorla::FONT_HOUSEOFTERROR28, kScreenTitleGrey,
		DrawStringJustification::Center);
	// The limbo page has no total to count against, so it shows the trophy picture without
	// numbers.
	if (pageIndex != CHALLENGE_PAGE_LIMBO)
	{
		const int aTotal = pageIndex == CHALLENGE_PAGE_SURVIVAL ? 10 : pageIndex == CHALLENGE_PAGE_MINIGAME ? 20 : 18;
		// Two ints of up to 11 characters, the slash and the final zero take 24 bytes at most, so
		// the text fits.
		char aCounter[32];
		std::snprintf(aCounter, sizeof(aCounter), "%d/%d", app->GetNumTrophies(pageIndex), aTotal);
		TarvDrawString(g, aCounter, 739, 73, Vorla::FONT_DWARVENTARVCRAFT15, kPageButtonLabel,
			DrawStringJustification::Center);
	}
	TarvDrawImageScaledF(g, Vorla::IMAGE_TROPHY, 718.0f, 26.0f, 0.5f, 0.5f);
	for (int i = 0; i < NUM_CHALLENGE_MODES; i++)
		DrawButton(g, i);
	toolTip->Draw(g);
}

void ChallengeScreen::DrawButton(Graphics* g, int theIndex)
{
	Vorla::ButtonWidget* aButton = challengeButtons[theIndex];
	if (!aButton->mVisible)
		return;
	// A pressed button moves by one pixel. Everything drawn below starts from x and y, so picture,
	// name and lock move together.
	const int aShift = aButton->IsButtonDown() ? 1 : 0;
	const int x = aButton->mX + aShift;
	const int y = aButton->mY + aShift;
	// A mode more than one step away shows neither its picture nor its name.
	if (AccomplishmentsNeeded(theIndex) > 1)
	{
		DrawIfLoaded(g, Vorla::IMAGE_CHALLENGE_BLANK, x, y);
		return;
	}
	const ChallengeDefinition& aDef = GetChallengeDefinition(theIndex);
	const bool isUnlocking = theIndex == unlockChallengeIndex;
	if (aButton->mDisabled)
	{
		g->SetColor(kGrey);
		g->SetColorizeImages(true);
	}
	// The mode being unlocked is already enabled, so the grey has to be put on here to make it
	// look locked until its lock breaks.
	if (isUnlocking)
	{
		if (unlockState == UNLOCK_STATE_SHAKING)
			g->SetColor(kGrey);
		else if (unlockState == UNLOCK_STATE_OPENING)
		{
			// Brightens from the locked grey to full during the first 25 updates of opening: with
			// 40 left the level is about 157. The second half is left to the fading lock.
			const int aLevel = TarvAnimateCurve(50, 25, unlockCountdown, 92, 255, TarvCurves::Linear);
			g->SetColor(Color(aLevel, aLevel, aLevel, 255));
		}
		g->SetColorizeImages(true);
	}
	Vorla::Image* aThumbnails = pageIndex == CHALLENGE_PAGE_SURVIVAL ? Vorla::IMAGE_SURVIVAL_THUMBNAILS
																	 : Vorla::IMAGE_CHALLENGE_THUMBNAILS;
	if (aThumbnails != nullptr)
		g->DrawImageCel(aThumbnails, x + 13, y + 4, aDef.challengeIconIndex);
	// Switched off before the frame, which would otherwise take on the grey as well.
	g->SetColorizeImages(false);
	const bool isHovered = aButton->mIsOver && !isUnlocking;
	DrawIfLoaded(g, isHovered ? Vorla::IMAGE_CHALLENGE_WINDOW : Vorla::IMAGE_CHALLENGE_WINDOW_HIGHLIGHT, x - 6, y - 2);
	DrawName(g, theIndex, x, y, isHovered ? kHoverNameColor : kSmallButtonLabel);
	DrawDecoration(g, theIndex, x, y);
}

// One line when short; else two, split at the first space after about half the name (after 7
// characters on an open survival button).
void ChallengeScreen::DrawName(Graphics* g, int theIndex, int x, int y, const Color& theColor)
{
	const Vorla::ButtonWidget* aButton = challengeButtons[theIndex];
	// The name stays a question mark while the lock shakes, even though the button is enabled, and
	// appears when the lock opens.
	const bool isHidden =
		aButton->mDisabled || (theIndex == unlockChallengeIndex && unlockState == UNLOCK_STATE_SHAKING);
	const std::string aName =
		isHidden ? std::string(1, '?') : TarvStringTranslate(GetChallengeDefinition(theIndex).challengeName);
	Vorla::_Font* aFont = Vorla::FONT_ZARUDOZEVI12;
	// Counted in code points, not bytes, so accented names wrap at the same visible length as
	// plain ones.
	const int aLength = CodePointCount(aName);
	if (aLength < app->GetInteger("CHALLENGE_SCREEN_BUTTON_AUTO_WRAP_NUM", 13))
	{
		TarvDrawString(g, aName, x + 52, y + 96, aFont, theColor, DrawStringJustification::Center);
		return;
	}
	const bool isOpenSurvival = !aButton->mDisabled && pageIndex == CHALLENGE_PAGE_SURVIVAL;
	// A closed mode has the one-character name and has normally left above. For a name of 16 the
	// search starts at index 7, so the first line takes about half.
	const size_t aSpace = FindSplitSpace(aName, isOpenSurvival ? 7 : aLength / 2 - 1);
	if (aSpace == std::string::npos)
	{
		TarvDrawString(g, aName, x + 52, y + 88, aFont, theColor, DrawStringJustification::Center);
		return;
	}
	TarvDrawString(g, std::string_view(aName).substr(0, aSpace), x + 52, y + 88, aFont, theColor,
		DrawStringJustification::Center);
	// The space itself is skipped, since it would push the centred second line to one side.
	TarvDrawString(g, std::string_view(aName).substr(aSpace + 1), x + 52, y + 102, aFont, theColor,
		DrawStringJustification::Center);
}

// The lock (shaking, opening or closed), the trophy of a beaten mode or an endless mode's record.
void ChallengeScreen::DrawDecoration(Graphics* g, int theIndex, int x, int y)
{
	const GameMode aMode = GetChallengeDefinition(theIndex).challengeMode;
	// The range is checked before the record is read. Without a player or outside the range the
	// record counts as 0, and only a lock can be drawn.
	const bool hasRecord = app->playerInfo != nullptr && aMode >= 1 && aMode <= PlayerInfo::NUM_CHALLENGE_RECORDS;
	const int aRecord = hasRecord ? static_cast<int>(app->playerInfo->ChallengeRecord(aMode)) : 0;
	// Tested first, because an enabled mode without a record would otherwise show no lock during
	// its animation.
	if (theIndex == unlockChallengeIndex)
	{
		Vorla::Image* aLock = Vorla::IMAGE_LOCK;
		if (unlockState == UNLOCK_STATE_OPENING)
		{
			aLock = Vorla::IMAGE_LOCK_OPEN;
			// The open lock stays solid for the first 25 updates and then fades out. This relies
			// on the curve holding its end value outside its range, as the countdown starts at 50.
			g->SetColor(Color(255, 255, 255, TarvAnimateCurve(25, 0, unlockCountdown, 255, 0, TarvCurves::Linear)));
			g->SetColorizeImages(true);
		}
		TarvDrawImageScaledF(g, aLock, float(x + 24) + lockShakeX, float(y + 9) + lockShakeY, 0.7f, 0.7f);
		g->SetColorizeImages(false);
	}
	else if (aRecord == 0)
	{
		if (challengeButtons[theIndex]->mDisabled)
			TarvDrawImageScaledF(g, Vorla::IMAGE_LOCK, float(x + 24), float(y + 9), 0.7f, 0.7f);
	}
	else if (app->HasBeatenChallenge(aMode))
		DrawIfLoaded(g, Vorla::IMAGE_MINIGAME_TROPHY, x - 6, y - 2);
	else if (VoveApp::IsEndlessScaryPotter(aMode) || VoveApp::IsEndlessIRirira(aMode))
		DrawOutlinedRecord(g, VoveApp::Pluralize(aRecord, "[ONE_FLAG]", "[COUNT_FLAGS]"), x + 48, y + 48);
	else if (VoveApp::IsSurvivalEndless(aMode))
	{
		const std::string aStreak = TarvReplaceNumberString(TarvStringTranslate("[LONGEST_STREAK]"), "{STREAK}", aRecord);
		// Drawn twice in one rectangle, outline first and red on top. Both passes have to share
		// it, or their lines could break differently and no longer match.
		const Vorla::TRect<int> aRect(x, y + 15, 96, 200);
		TarvDrawStringWrapped(g, aStreak, aRect, Vorla::FONT_CONTINUUMBOLD14OUTLINE, Color::White,
			DrawStringJustification::Center);
		TarvDrawStringWrapped(g, aStreak, aRect, Vorla::FONT_CONTINUUMBOLD14, kRecordColor,
			DrawStringJustification::Center);
	}
}
