// The recipes of the particle textures.
#include "tools/standin/art/ArtCanvas.h"

namespace TarvonStandIn::Art
{

std::span<const Recipe> EffectRecipes()
{
	return {};
}

} // namespace TarvonStandIn::Art
