// The game-object base: its defaults and the translate-draw-untranslate frame every actor's
// drawing goes through.
#include "game/GameObject.h"

#include "framework/Graphics.h"
#include "game/VoveApp.h"

GameObject::GameObject() : app(gVoveApp), board(gVoveApp != nullptr ? gVoveApp->board : nullptr)
{
}

bool GameObject::BeginDraw(Vorla::Graphics* g)
{
	if (!visible)
		return false;
	g->Translate(x, y);
	return true;
}

void GameObject::EndDraw(Vorla::Graphics* g)
{
	g->Translate(-x, -y);
}

void GameObject::MakeParentGraphicsFrame(Vorla::Graphics* g)
{
	g->Translate(-x, -y);
}
