// The board's fog, ice and the rake.
// NOTE: neutral bodies (nothing, false, 0, null) until this concern is built.
#include "game/Board.h"

int Board::LeftFogColumn()
{
	return 0;
}

void Board::UpdateFog()
{
}

void Board::ClearFogAroundPlant(Plant*, int)
{
}

void Board::DrawFog(Vorla::Graphics*)
{
}

void Board::UpdateIce()
{
}

void Board::PlaceRake()
{
}
