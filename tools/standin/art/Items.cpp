// The recipes of the things on the board.
#include "tools/standin/art/ArtCanvas.h"

namespace TarvonStandIn::Art
{

std::span<const Recipe> ItemRecipes()
{
	return {};
}

} // namespace TarvonStandIn::Art
