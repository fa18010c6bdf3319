// The common base of the board's actors (plants, zombies, projectiles, coins, the cursor and
// its preview, seed packets and the bank): owners, position, size, visibility, row and render
// order. A plain structure without virtual operations, so the actors live by value in pools.
#pragma once
#include <cstdint>

namespace Vorla
{
class Graphics;
} // namespace Vorla

class Board;
class VoveApp;

// Ids of objects in the effect system's and the board's pools (slot in the low 16 bits, serial
// key in the high 16); 0 is no object.
using ReanimationID = uint32_t;
using ParticleSystemID = uint32_t;
using PlantID = uint32_t;
using RiriraID = uint32_t;
using CoinID = uint32_t;

class GameObject
{
public:
	VoveApp* app;
	// The application's board when the object was made; null without one.
	Board* board;
	int32_t x = 0;
	int32_t y = 0;
	int32_t width = 0;
	int32_t height = 0;
	bool visible = true;
	// Vove row, -1 none.
	int32_t row = -1;
	// Default RENDER_LAYER_TOP.
	int32_t renderOrder = 400000;

	GameObject();
	// Translates g to the object's corner when it is visible; false (nothing changed) otherwise.
	// Only after true does the caller draw and call EndDraw.
	bool BeginDraw(Vorla::Graphics* g);
	void EndDraw(Vorla::Graphics* g);
	// Back to board coordinates inside the object's own draw (shadows, board-space effects).
	void MakeParentGraphicsFrame(Vorla::Graphics* g);
};
