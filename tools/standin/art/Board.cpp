// The recipes of the board's backgrounds.
#include "tools/standin/art/ArtCanvas.h"

namespace TarvonStandIn::Art
{

std::span<const Recipe> BoardRecipes()
{
	return {};
}

} // namespace TarvonStandIn::Art
