// The recipes of the screens, widgets and dialogs. NOTE: none drawn yet; until they are, every
// screen picture stays the labelled box.
#include "tools/standin/art/ArtRecipes.h"

namespace TarvonStandIn::Art
{

std::span<const Recipe> ScreenRecipes()
{
	return {};
}

} // namespace TarvonStandIn::Art
