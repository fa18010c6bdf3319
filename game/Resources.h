// The game's resource variables and their numeric ids: one global per image, font and sound the
// game names, the table from id to variable, lookups both ways, and one extractor per resource
// group that copies the group's loaded resources from the manager into its variables.
// All of it is generated from the list in game/ResourceIdList.h.
#pragma once
#include <atomic>
#include <cstdint>

namespace Vorla
{

class Image;
class ResourceManager;
class _Font;

// The number of a resource; RESOURCE_ID_MAX counts them and stands for "no id".
enum ResourceId : int32_t
{
#define RESOURCE_ID(theName, theKind, theGroup) theName##_ID,
#include "game/ResourceIdList.h"
	RESOURCE_ID_MAX
};

// The variables, named as their ids without "_ID"; zero until their group is extracted. They
// own nothing: the resource manager owns the images, fonts and samples.
#define RESOURCE_VARIABLE_Image(theName) extern Image* theName;
#define RESOURCE_VARIABLE_Font(theName) extern _Font* theName;
#define RESOURCE_VARIABLE_Sound(theName) extern int64_t theName;
#define RESOURCE_ID(theName, theKind, theGroup) RESOURCE_VARIABLE_##theKind(theName)
#include "game/ResourceIdList.h"
#undef RESOURCE_VARIABLE_Image
#undef RESOURCE_VARIABLE_Font
#undef RESOURCE_VARIABLE_Sound

// Entry n is the address of the variable of id n.
extern void* const gResources[RESOURCE_ID_MAX];

// Set by every extractor (on the loading thread too), cleared when the reverse map is rebuilt.
extern std::atomic<bool> gNeedRecalcVariableToIdMap;

// What the id's variable holds now, read as the asked kind without checking the id's kind.
// An id outside 0..RESOURCE_ID_MAX-1 (a damaged saved level) gives null, or 0 for a sound.
Image* GetImageById(ResourceId theId);
_Font* GetFontById(ResourceId theId);
int64_t GetSoundById(ResourceId theId);
// The address of the id's variable; null for an id outside the range.
Image** GetImageRefById(ResourceId theId);
_Font** GetFontRefById(ResourceId theId);
int64_t* GetSoundRefById(ResourceId theId);

// The id whose variable holds theVariable (the highest one when several do), RESOURCE_ID_MAX
// when none does. Null and sound id 0 are values like any other. Main thread only.
ResourceId GetIdByVariable(const void* theVariable);
ResourceId GetIdByImage(Image* theImage);
ResourceId GetIdBySound(int64_t theSound);
ResourceId GetIdByFont(_Font* theFont);

// One extractor per group (ExtractInitResources, ExtractDelayLoad_AlmanacResources, ...): asks
// theManager for each of the group's ids and stores what it gives. False when the manager threw
// its ResourceManagerException; the variables assigned before then keep their new values.
#define RESOURCE_GROUP(theGroup) bool Extract##theGroup##Resources(ResourceManager* theManager);
#include "game/ResourceIdList.h"

// Runs the extractor of the group named exactly theName and returns its result. A name without
// generated variables runs nothing and gives true.
bool ExtractResourcesByName(ResourceManager* theManager, const char* theName);

// Empties every variable whose value theManager gave, for when it deletes its resources: the
// variables outlive the manager, and must not point at what it freed. Others are left as they are.
void ClearResourceVariablesOf(const ResourceManager* theManager);

// Empties every variable, forgets which manager gave each and drops the reverse map, as at the
// start of the process: for a caller that ends every manager and starts over in one process.
void ResetResourceVariables();

} // namespace Vorla
