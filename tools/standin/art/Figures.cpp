// The recipes of the figures' part pictures: the plants, the zombies and the other figures of the
// reanimations. NOTE: none drawn yet; until they are, every part stays the labelled box.
#include "tools/standin/art/ArtRecipes.h"

namespace TarvonStandIn::Art
{

std::span<const Recipe> FigureRecipes()
{
	return {};
}

} // namespace TarvonStandIn::Art
