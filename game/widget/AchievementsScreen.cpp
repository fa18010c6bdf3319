// The achievements: the constant table, granting an achievement to the current profile (and
// announcing it on a board), the grants a profile already qualifies for, and the scrolling list
// below the main menu with its back and more/top buttons.
#include "game/widget/AchievementsScreen.h"

#include "framework/Color.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/MessageWidget.h"
#include "game/Plant.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/GameSelector.h"
#include "game/system/StoreItem.h"

#include <algorithm>
#include <string>
#include <string_view>

static_assert(NUM_ACHIEVEMENTS == PlayerInfo::NUM_ACHIEVEMENTS, "one profile flag per achievement");

const AchievementDefinition gAchievementList[NUM_ACHIEVEMENTS] = {
	{ "Home Vove Security", "Complete Adventure Mode." },
	{ "Nobel Peas Prize", "Get the golden sunflower trophy." },
	{ "Better Off Dead", "Get to a streak of 10 in I, Ririra Endless" },
	{ "Razov Evaz", "Get to a streak of 15 in Vasebreaker Endless" },
	{ "SPUDOW!", "Blow up a zombie using a Potato Mine." },
	{ "Explodonator", "Take out 10 full-sized zombies with a single Cherry Bomb." },
	{ "Morticulturalist", "Collect all 49 plants (including plants from Revid Zuzo's shop)." },
	{ "Don't Pea in the Pool", "Complete a daytime pool level without using pea shooters of any kind." },
	{ "Roll Some Heads", "Bowl over 5 zombies with a single Wall-Nut." },
	{ "Grounded", "Defeat a normal roof level without using any catapult plants." },
	{ "Zombologist", "Discover the Yeti zombie." },
	{ "Penny Pincher", "Pick up 30 coins in a row on a single level without letting any disappear." },
	{ "Sunny Days", "Get 8000 sun during a single level." },
	{ "Popcorn Party", "Defeat 2 Gargantuars with Corn Cob missiles in a single level." },
	{ "Good Morning", "Complete a daytime level by planting only Mushrooms and Coffee Beans." },
	{ "No Fungus Among Us", "Complete a nighttime level without planting any Mushrooms." },
	{ "Beyond the Grave", "Beat all 20 mini games." },
	{ "Immortal", "Survive 20 waves of pure zombie ferocity." },
	{ "Towering Wisdom", "Grow the Tree of Wisdom to 100 feet." },
	{ "Facial Hair Mode", "Enable Facial Hair Mode" },
};

namespace
{

constexpr int kTreeOfWisdomHeight = 100;
// The height of the list beyond its top and bottom pictures.
constexpr int kListExtraHeight = 15700;
constexpr int kHoleTiles = 70;
constexpr int kMoreButtonSpeed = 20;

// The first "%s" of theFormat replaced by theName; nothing else in the format is interpreted,
// so a translated format cannot ask for arguments that are not there.
std::string ReplaceFirstPlaceholder(const std::string& theFormat, const std::string& theName)
{
	std::string aText = theFormat;
	const size_t aPos = aText.find("%s");
	if (aPos != std::string::npos)
		aText.replace(aPos, 2, theName);
	return aText;
}

} // namespace

// ---- Granting ----

void ReportAchievement::GiveAchievement(VoveApp* theApp, int theAchievement, bool theShow)
{
	if (theApp == nullptr || theApp->playerInfo == nullptr)
		return;
	if (theAchievement < 0 || theAchievement >= NUM_ACHIEVEMENTS)
		return;
	PlayerInfo* aPlayer = theApp->playerInfo;
	if (aPlayer->earnedAchievements[theAchievement])
		return;
	aPlayer->earnedAchievements[theAchievement] = true;
	if (!theShow)
		return;

	const AchievementDefinition& aDef = gAchievementList[theAchievement];
	const std::string aName = theApp->GetString(aDef.name, aDef.name);
	const std::string aFormat = theApp->GetString("%s Achievement!", "%s Achievement!");
	const std::string aText = ReplaceFirstPlaceholder(aFormat, aName);
	if (theApp->board == nullptr)
		return;
	theApp->board->DisplayAdvice(aText, MESSAGE_STYLE_HINT_TALL_SHORT, ADVICE_NONE);
	aPlayer->shownAchievements[theAchievement] = true;
	theApp->PlaySample(Vorla::SOUND_ACHIEVEMENT);
}

void ReportAchievement::AchievementInitForPlayer(VoveApp* theApp)
{
	if (theApp == nullptr || theApp->playerInfo == nullptr)
		return;
	if (theApp->HasFinishedAdventure())
		GiveAchievement(theApp, ACHIEVEMENT_HOME_VOVE_SECURITY, true);
	if (theApp->EarnedGoldTrophy())
		GiveAchievement(theApp, ACHIEVEMENT_NOBEL_PEAS_PRIZE, true);
	if (theApp->CanSpawnYetis())
		GiveAchievement(theApp, ACHIEVEMENT_ZOMBOLOGIST, true);
	if (theApp->playerInfo->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) >= kTreeOfWisdomHeight)
		GiveAchievement(theApp, ACHIEVEMENT_TOWERING_WISDOM, true);

	bool hasAllStorePlants = true;
	for (int aSeed = kFirstStorePlant; aSeed <= kLastStorePlant; aSeed++)
		hasAllStorePlants = hasAllStorePlants && theApp->HasSeedType(static_cast<SeedType>(aSeed));
	if (hasAllStorePlants)
		GiveAchievement(theApp, ACHIEVEMENT_MORTICULTURALIST, true);
}

// ---- The list ----

AchievementsWidget::AchievementsWidget(VoveApp* theApp) : app(theApp)
{
	moreButtonRect = Vorla::TRect<int>(710, 470, Vorla::ImageWidth(Vorla::IMAGE_ACHEESEMENTS_MORE_ROCK) - 25,
		Vorla::ImageHeight(Vorla::IMAGE_ACHEESEMENTS_MORE_ROCK) - 50);
	Resize(0, 0, 800,
		Vorla::ImageHeight(Vorla::IMAGE_SELECTORSCREEN_ACHIEVEMENTS_BG) +
			Vorla::ImageHeight(Vorla::IMAGE_ACHEESEMENTS_CHINA) + kListExtraHeight);
}

AchievementsWidget::~AchievementsWidget() = default;

void AchievementsWidget::Update()
{
	Vorla::Widget::Update();
	MarkDirty();
	if (scrollSpeed <= 0)
		return;
	scrollSpeed = std::min(scrollSpeed, scrollSpeedMax) - scrollDecay;
	int aNewY = mY + scrollDirection * scrollSpeed;
	// NOTE: the list never returns to y 0 once scrolled; the main menu's slide lands it there.
	if (aNewY >= 0)
		aNewY = -1;
	aNewY = std::max(aNewY, 2 * app->mHeight + 50 - mHeight);
	Move(mX, aNewY);
	scrollSpeed = std::max(scrollSpeed, 0);
}

void AchievementsWidget::MouseWheel(int theDelta)
{
	scrollSpeed = scrollSpeedMax;
	if (theDelta > 0)
		scrollDirection = 1;
	else if (theDelta < 0)
		scrollDirection = -1;
}

void AchievementsWidget::StartScroll(int theDirection)
{
	scrollDirection = theDirection;
	scrollSpeed = scrollSpeedMax;
}

void AchievementsWidget::KeyDown(Vorla::KeyCode theKey)
{
	if (theKey == Vorla::KEYCODE_UP)
		StartScroll(1);
	else if (theKey == Vorla::KEYCODE_DOWN)
		StartScroll(-1);
	else if (theKey == Vorla::KEYCODE_ESCAPE)
		GoBack();
}

void AchievementsWidget::MouseDown(int x, int y, int)
{
	if (aBackButtonRect.Contains(x, y))
		app->PlaySample(Vorla::SOUND_GRAVEBUTTON);
	if (moreButtonRect.Contains(x, y))
		app->PlaySample(Vorla::SOUND_GRAVEBUTTON);
}

void AchievementsWidget::MouseUp(int x, int y, int)
{
	if (aBackButtonRect.Contains(x, y))
		GoBack();
	if (moreButtonRect.Contains(x, y))
	{
		scrollSpeed = kMoreButtonSpeed;
		showingTop = !showingTop;
		scrollDirection = showingTop ? -1 : 1;
	}
}

void AchievementsWidget::GoBack()
{
	GameSelector* aMenu = app->gameSelector;
	if (aMenu == nullptr)
		return;
	aMenu->SlideTo(0, 0);
	if (app->mWidgetManager != nullptr)
		app->mWidgetManager->SetFocus(aMenu);
}

// ---- Drawing ----

bool AchievementsWidget::MouseIn(const Vorla::TRect<int>& theRect)
{
	if (mWidgetManager == nullptr)
		return false;
	const Vorla::TPoint<int> aPos = GetAbsPos();
	return theRect.Contains(mWidgetManager->mLastMouseX - aPos.mX, mWidgetManager->mLastMouseY - aPos.mY);
}

void AchievementsWidget::Draw(Vorla::Graphics* g)
{
	DrawBackdrop(g);
	if (MouseIn(aBackButtonRect))
		g->DrawImage(Vorla::IMAGE_ACHEESEMENTS_BACK_HIGHLIGHT, 128, 55);
	DrawRows(g);
	DrawMoreButton(g);
}

void AchievementsWidget::DrawBackdrop(Vorla::Graphics* g)
{
	g->DrawImage(Vorla::IMAGE_SELECTORSCREEN_ACHIEVEMENTS_BG, 0, 0);
	const int aTileStep = Vorla::ImageHeight(Vorla::IMAGE_SELECTORSCREEN_ACHIEVEMENTS_BG);
	for (int k = 1; k <= kHoleTiles; k++)
		g->DrawImage(Vorla::IMAGE_ACHEESEMENTS_HOLE_TILE, 0, k * aTileStep);

	g->DrawImage(Vorla::IMAGE_ACHEESEMENTS_TEBBICK, 0, 1125);
	g->DrawImage(Vorla::IMAGE_ACHEESEMENTS_ORVANEL, 0, 2250);
	g->DrawImage(Vorla::IMAGE_ACHEESEMENTS_MARLOON, 0, 4500);
	g->DrawImage(Vorla::IMAGE_ACHEESEMENTS_QUISK, 0, 6750);
	g->DrawImage(Vorla::IMAGE_ACHEESEMENTS_PIPE, 0, 9000);
	g->DrawImage(Vorla::IMAGE_ACHEESEMENTS_DOBREL, 0, 11250);
	g->DrawImage(Vorla::IMAGE_ACHEESEMENTS_CHINA, 0,
		mHeight - Vorla::ImageHeight(Vorla::IMAGE_ACHEESEMENTS_CHINA) - 650);
}

void AchievementsWidget::DrawRows(Vorla::Graphics* g)
{
	PlayerInfo* aPlayer = app->playerInfo;
	for (int i = 0; i < NUM_ACHIEVEMENTS; i++)
	{
		const int aRow = i / 2;
		const bool isLeft = i % 2 == 0;
		const bool isEarned = aPlayer != nullptr && aPlayer->earnedAchievements[i];
		const AchievementDefinition& aDef = gAchievementList[i];

		g->SetColorizeImages(true);
		g->SetColor(isEarned ? Vorla::Color(255, 255, 255, 255) : Vorla::Color(255, 255, 255, 32));
		g->DrawImage(Vorla::IMAGE_ACHEESEMENTS_ICONS, Vorla::TRect<int>(isLeft ? 120 : 410, 57 * aRow + 178, 56, 56),
			GetAchievementIconRect(i));
		g->SetColorizeImages(false);

		const int aTextX = isLeft ? 190 : 480;
		g->SetFont(Vorla::FONT_DWARVENTARVCRAFT15);
		g->SetColor(Vorla::Color(21, 175, 0, 255));
		g->DrawString(app->GetString(aDef.name, aDef.name), aTextX, 57 * aRow + 194);

		g->SetFont(Vorla::FONT_DWARVENTARVCRAFT12);
		g->SetColor(Vorla::Color::White);
		g->WriteWordWrapped(Vorla::TRect<int>(aTextX, 57 * aRow + 197, 212, 60),
			app->GetString(aDef.description, aDef.description), 12, -1);
	}
}

void AchievementsWidget::DrawMoreButton(Vorla::Graphics* g)
{
	g->DrawImage(Vorla::IMAGE_ACHEESEMENTS_MORE_ROCK, 700, 450);
	Vorla::Image* aButton;
	if (MouseIn(moreButtonRect))
		aButton = showingTop ? Vorla::IMAGE_ACHEESEMENTS_TOP_BUTTON_HIGHLIGHT : Vorla::IMAGE_ACHEESEMENTS_MORE_BUTTON_HIGHLIGHT;
	else
		aButton = showingTop ? Vorla::IMAGE_ACHEESEMENTS_TOP_BUTTON : Vorla::IMAGE_ACHEESEMENTS_MORE_BUTTON;
	g->DrawImage(aButton, 700, 450);
}
