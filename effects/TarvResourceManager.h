// The resource manager the game runs with: the framework's manager plus a timed, traced group
// load that stops promptly at shutdown and marks loaded images for sanding, and the reverse
// lookups from an image or font to the resource id it is registered under.
#pragma once
#include "framework/ResourceManager.h"

#include <mutex>
#include <string>

namespace Vorla
{
class Image;
class _Font;
class SharedImageRef;
} // namespace Vorla

class TarvResourceManager : public Vorla::ResourceManager
{
public:
	explicit TarvResourceManager(Vorla::VorlaAppBase* theApp) : Vorla::ResourceManager(theApp) {}
	~TarvResourceManager() override;

	// Loads every resource of the group, extracts its variables and marks it loaded; false at
	// shutdown (quietly) or after a failure (the resource error is shown). A load that another
	// caller runs a resource at a time keeps its place and its error across this one.
	bool TarvLoadResources(const std::string& theGroup);
	// Marks a group loaded a resource at a time (and extracted) as loaded, under the map lock.
	void MarkGroupLoaded(const std::string& theGroup);
	// The base's test, under the map lock.
	bool IsGroupLoadedNow(const std::string& theGroup);
	// The base's start, under the map lock.
	void StartLoadResources(const std::string& theGroup) override;
	// Loads the next resource of the current group that still needs loading; false when the group
	// is done or a load failed.
	bool TarvLoadNextResource();
	// The first id, in key order, whose record holds the image or font.
	bool FindImagePath(Vorla::Image* theImage, std::string* theOutName);
	bool FindFontPath(Vorla::_Font* theFont, std::string* theOutName);
	// The base's on-demand loads, under the map lock, leaving the error state of a group load run a
	// resource at a time as it stood: a definition looks its images and fonts up on either thread
	// between that load's steps, and a failed lookup is told by its empty result alone.
	Vorla::SharedImageRef LoadImageKeepingLoad(const std::string& theId);
	Vorla::_Font* LoadFontKeepingLoad(const std::string& theId);
	// Registers an image record named theName sharing theImage; an existing name is kept.
	void AddImageToMap(Vorla::SharedImageRef* theImage, const std::string& theName);

	// NOTE: the loading thread and the main thread both look images and fonts up by name, load
	// records and register images while definitions load; this lock guards the maps and their
	// records, the load cursor and the error state: the walks, the lookups, a group load's start,
	// each of its steps, its extraction and its error, and the whole of a TarvLoadResources.
	// Drawing never takes it: what draws holds the image the lookup gave.
	std::recursive_mutex mMapMutex;

private:
	// The load cursor and error state of a load run a resource at a time, set aside while a whole
	// group loads.
	struct LoadPlace
	{
		std::string mGroup;
		ResList* mList = nullptr;
		ResList::iterator mItr;
		bool mHadError = false;
		std::string mErrorText;
	};
	LoadPlace SavePlace() const;
	// Puts the cursor back; the error state too unless keepError (a failure of the whole-group
	// load stays recorded for its error box).
	void RestorePlace(const LoadPlace& thePlace, bool keepError);
};

// The application's manager when it is a TarvResourceManager, else null.
TarvResourceManager* TarvGetResourceManager();

bool TarvLoadResources(const std::string& theGroup);
bool TarvLoadNextResource();
bool TarvFindImagePath(Vorla::Image* theImage, std::string* theOutName);
bool TarvFindFontPath(Vorla::_Font* theFont, std::string* theOutName);
void TarvAddImageToMap(Vorla::SharedImageRef* theImage, const std::string& theName);
