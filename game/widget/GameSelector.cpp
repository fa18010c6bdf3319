// The main menu's widget and its overlay.
// NOTE: neutral bodies for now; the menu's picture, buttons and sequences follow.
#include "game/widget/GameSelector.h"

const GameSelectorPoint gFlowerCenter[GAME_SELECTOR_NUM_FLOWERS] = { { 765, 483 }, { 663, 455 }, { 701, 439 } };

GameSelectorOverlay::GameSelectorOverlay(GameSelector* theGameSelector) : parent(theGameSelector)
{
}

void GameSelectorOverlay::Draw(Vorla::Graphics* g)
{
	parent->DrawOverlay(g);
}

GameSelector::GameSelector(VoveApp* theApp) : app(theApp)
{
}

GameSelector::~GameSelector() = default;

void GameSelector::AddedToManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Widget::AddedToManager(theWidgetManager);
}

void GameSelector::RemovedFromManager(Vorla::WidgetManager* theWidgetManager)
{
	Vorla::Widget::RemovedFromManager(theWidgetManager);
}

void GameSelector::Update()
{
	Vorla::Widget::Update();
}

void GameSelector::Draw(Vorla::Graphics*)
{
}

void GameSelector::OrderInManagerChanged()
{
}

void GameSelector::DrawOverlay(Vorla::Graphics*)
{
}

void GameSelector::KeyChar(char)
{
}

void GameSelector::KeyDown(Vorla::KeyCode)
{
}

void GameSelector::MouseDown(int, int, int)
{
}

void GameSelector::ButtonPress(int)
{
}

void GameSelector::ButtonDepress(int)
{
}

void GameSelector::ButtonDownTick(int)
{
}

void GameSelector::ButtonMouseEnter(int)
{
}

void GameSelector::ButtonMouseLeave(int)
{
}

void GameSelector::ButtonMouseMove(int, int, int)
{
}

void GameSelector::SyncProfile(bool)
{
}

void GameSelector::SyncButtons()
{
}

void GameSelector::UpdateTooltip()
{
}

void GameSelector::ClickedAdventure()
{
}

void GameSelector::SlideTo(int, int)
{
}

void GameSelector::ShowGhoulmaskScreen()
{
}

void GameSelector::ShowAchievementsScreen()
{
}

void GameSelector::AddTrophySparkle()
{
}

bool GameSelector::ShouldDoZenTuturialBeforeAdventure()
{
	return false;
}

void GameSelector::TrackButton(NewVoveButton*, const char*, float, float)
{
}
