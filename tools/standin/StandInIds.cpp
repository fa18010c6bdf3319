// The game's resource ids as the stand-in set sees them: number, name, kind and group, taken
// from the game's id list so that the set always matches it.
#include "tools/standin/StandIn.h"

namespace TarvonStandIn
{

const std::vector<ResourceEntry>& GameResources()
{
	static const std::vector<ResourceEntry> kResources = [] {
		std::vector<ResourceEntry> aList;
#define RESOURCE_ID(theName, theKind, theGroup) \
	aList.push_back({ static_cast<int>(aList.size()), #theName, ResourceKind::theKind, #theGroup });
#include "game/ResourceIdList.h"
		return aList;
	}();
	return kResources;
}

} // namespace TarvonStandIn
