// The resource variables, the id table and the group extractors, all expanded from
// game/ResourceIdList.h. The order in which an extractor asks for its ids is computed at compile
// time from the names, so the list stays the only place they are written.
#include "game/Resources.h"

#include "framework/ResourceManager.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

namespace Vorla
{

// Every variable is one machine word, whatever its kind; the by-id lookups and the reverse map
// read that word directly.
static_assert(sizeof(Image*) == sizeof(uintptr_t) && sizeof(_Font*) == sizeof(uintptr_t) &&
	sizeof(int64_t) == sizeof(uintptr_t), "resource variables must be one machine word");

#define RESOURCE_VARIABLE_Image(theName) Image* theName = nullptr;
#define RESOURCE_VARIABLE_Font(theName) _Font* theName = nullptr;
#define RESOURCE_VARIABLE_Sound(theName) int64_t theName = 0;
#define RESOURCE_ID(theName, theKind, theGroup) RESOURCE_VARIABLE_##theKind(theName)
#include "game/ResourceIdList.h"
#undef RESOURCE_VARIABLE_Image
#undef RESOURCE_VARIABLE_Font
#undef RESOURCE_VARIABLE_Sound

void* const gResources[RESOURCE_ID_MAX] = {
#define RESOURCE_ID(theName, theKind, theGroup) &theName,
#include "game/ResourceIdList.h"
};

std::atomic<bool> gNeedRecalcVariableToIdMap{false};

namespace
{

// The manager that gave each variable its value, null for one it never gave.
// NOTE: written by extraction on whichever thread loads, read when a manager deletes its
// resources, after the loading thread is done.
const ResourceManager* gGivenBy[RESOURCE_ID_MAX] = {};
// Each variable's value to its id, built at the first lookup after a variable changed.
std::map<uintptr_t, ResourceId> gVariableToIdMap;

enum ResourceKind : uint8_t
{
	KIND_Image,
	KIND_Font,
	KIND_Sound
};

enum ResourceGroup : uint8_t
{
#define RESOURCE_GROUP(theGroup) GROUP_##theGroup,
#include "game/ResourceIdList.h"
	GROUP_COUNT
};

struct IdInfo
{
	std::string_view mName;
	ResourceKind mKind;
	ResourceGroup mGroup;
};

constexpr IdInfo kIdInfo[RESOURCE_ID_MAX] = {
#define RESOURCE_ID(theName, theKind, theGroup) {#theName, KIND_##theKind, GROUP_##theGroup},
#include "game/ResourceIdList.h"
};

constexpr size_t CountGroupIds(ResourceGroup theGroup)
{
	size_t aCount = 0;
	for (const IdInfo& anInfo : kIdInfo)
		if (anInfo.mGroup == theGroup)
			aCount++;
	return aCount;
}

// The ids of a group in the order its extractor asks for them: each contiguous run of the
// group's ids sorted by name (byte order), the runs in id order. A group whose ids were
// appended to the list later (as "LoadingImages" was) thus fetches those last.
template <ResourceGroup theGroup>
constexpr std::array<ResourceId, CountGroupIds(theGroup)> MakeExtractionOrder()
{
	std::array<ResourceId, CountGroupIds(theGroup)> anOrder{};
	constexpr auto aByName = [](ResourceId theLeft, ResourceId theRight)
	{
		return kIdInfo[theLeft].mName < kIdInfo[theRight].mName;
	};
	size_t aCount = 0;
	size_t aRunStart = 0;
	for (int32_t anId = 0; anId < RESOURCE_ID_MAX; anId++)
	{
		if (kIdInfo[anId].mGroup != theGroup)
			continue;
		if (aCount > 0 && anOrder[aCount - 1] != anId - 1)
		{
			std::sort(anOrder.begin() + aRunStart, anOrder.begin() + aCount, aByName);
			aRunStart = aCount;
		}
		anOrder[aCount++] = static_cast<ResourceId>(anId);
	}
	std::sort(anOrder.begin() + aRunStart, anOrder.begin() + aCount, aByName);
	return anOrder;
}

// Asks the manager for one id and stores the answer in its variable; the manager's exception
// passes on to the extractor.
void ExtractId(ResourceManager* theManager, ResourceId theId)
{
	const IdInfo& anInfo = kIdInfo[theId];
	const std::string anIdString(anInfo.mName);
	switch (anInfo.mKind)
	{
	case KIND_Image:
	{
		SharedImageRef aRef = theManager->GetImageThrow(anIdString);
		Image* anImage = aRef;
		*static_cast<Image**>(gResources[theId]) = anImage;
		// The manager keeps the image; the temporary reference is given up at once.
		aRef.Release();
		break;
	}
	case KIND_Font:
		*static_cast<_Font**>(gResources[theId]) = theManager->GetFontThrow(anIdString);
		break;
	case KIND_Sound:
		*static_cast<int64_t*>(gResources[theId]) = theManager->GetSoundThrow(anIdString);
		break;
	}
	gGivenBy[theId] = theManager;
}

bool ExtractIds(ResourceManager* theManager, const ResourceId* theIds, size_t theCount)
{
	// NOTE: set before the first request, so even a failed extraction marks the map stale.
	gNeedRecalcVariableToIdMap = true;
	try
	{
		for (size_t i = 0; i < theCount; i++)
			ExtractId(theManager, theIds[i]);
	}
	catch (const ResourceManagerException&)
	{
		// The manager recorded its error text before throwing.
		return false;
	}
	return true;
}

bool IsValidId(ResourceId theId)
{
	return static_cast<int32_t>(theId) >= 0 && static_cast<int32_t>(theId) < RESOURCE_ID_MAX;
}

// The id's variable word read as T, whatever the variable's own kind.
template <typename T>
T ReadVariable(ResourceId theId)
{
	T aValue;
	std::memcpy(&aValue, gResources[theId], sizeof(aValue));
	return aValue;
}

} // namespace

#define RESOURCE_GROUP(theGroup) \
	bool Extract##theGroup##Resources(ResourceManager* theManager) \
	{ \
		static constexpr auto kOrder = MakeExtractionOrder<GROUP_##theGroup>(); \
		return ExtractIds(theManager, kOrder.data(), kOrder.size()); \
	}
#include "game/ResourceIdList.h"

namespace
{

struct GroupExtractor
{
	const char* mName;
	bool (*mExtract)(ResourceManager* theManager);
};

constexpr GroupExtractor kGroupExtractors[GROUP_COUNT] = {
#define RESOURCE_GROUP(theGroup) {#theGroup, &Extract##theGroup##Resources},
#include "game/ResourceIdList.h"
};

} // namespace

bool ExtractResourcesByName(ResourceManager* theManager, const char* theName)
{
	for (const GroupExtractor& anEntry : kGroupExtractors)
		if (std::strcmp(theName, anEntry.mName) == 0)
			return anEntry.mExtract(theManager);
	// A mis-cased name or a group of an override list: nothing to fill, so nothing failed.
	SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "No resource variables for group '%s'", theName);
	return true;
}

void ClearResourceVariablesOf(const ResourceManager* theManager)
{
	for (int32_t anId = 0; anId < RESOURCE_ID_MAX; anId++)
	{
		if (gGivenBy[anId] != theManager)
			continue;
		std::memset(gResources[anId], 0, sizeof(uintptr_t));
		gGivenBy[anId] = nullptr;
		gNeedRecalcVariableToIdMap = true;
	}
}

void ResetResourceVariables()
{
	for (int32_t anId = 0; anId < RESOURCE_ID_MAX; anId++)
	{
		std::memset(gResources[anId], 0, sizeof(uintptr_t));
		gGivenBy[anId] = nullptr;
	}
	gNeedRecalcVariableToIdMap = false;
	gVariableToIdMap.clear();
}

Image* GetImageById(ResourceId theId)
{
	return IsValidId(theId) ? ReadVariable<Image*>(theId) : nullptr;
}

_Font* GetFontById(ResourceId theId)
{
	return IsValidId(theId) ? ReadVariable<_Font*>(theId) : nullptr;
}

int64_t GetSoundById(ResourceId theId)
{
	return IsValidId(theId) ? ReadVariable<int64_t>(theId) : 0;
}

Image** GetImageRefById(ResourceId theId)
{
	return IsValidId(theId) ? static_cast<Image**>(gResources[theId]) : nullptr;
}

_Font** GetFontRefById(ResourceId theId)
{
	return IsValidId(theId) ? static_cast<_Font**>(gResources[theId]) : nullptr;
}

int64_t* GetSoundRefById(ResourceId theId)
{
	return IsValidId(theId) ? static_cast<int64_t*>(gResources[theId]) : nullptr;
}

ResourceId GetIdByVariable(const void* theVariable)
{
	if (gNeedRecalcVariableToIdMap.exchange(false))
	{
		gVariableToIdMap.clear();
		// Ascending, so that of several variables holding one value the highest id wins.
		for (int32_t anId = 0; anId < RESOURCE_ID_MAX; anId++)
			gVariableToIdMap[ReadVariable<uintptr_t>(static_cast<ResourceId>(anId))] =
				static_cast<ResourceId>(anId);
	}
	auto anItr = gVariableToIdMap.find(reinterpret_cast<uintptr_t>(theVariable));
	return anItr != gVariableToIdMap.end() ? anItr->second : RESOURCE_ID_MAX;
}

ResourceId GetIdByImage(Image* theImage)
{
	return GetIdByVariable(theImage);
}

ResourceId GetIdBySound(int64_t theSound)
{
	return GetIdByVariable(reinterpret_cast<const void*>(static_cast<intptr_t>(theSound)));
}

ResourceId GetIdByFont(_Font* theFont)
{
	return GetIdByVariable(theFont);
}

} // namespace Vorla
