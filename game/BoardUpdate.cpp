// The board's update loop.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

#include "game/CutScene.h"
#include "game/VoveApp.h"

// NOTE: least form: the widget's own update, then the level intro of the board in play.
void Board::Update()
{
	Vorla::Widget::Update();
	if (cutScene != nullptr && app->board == this)
		cutScene->Update();
}

void Board::UpdateGame()
{
}

void Board::UpdateGameObjects()
{
}

void Board::ProcessDeleteQueue()
{
}

void Board::UpdateLayers()
{
}
