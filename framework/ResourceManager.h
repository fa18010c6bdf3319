// The resource manager: reads the resource list, keeps one record per named image, sound and
// font, and loads them by group. Made by the application's constructor; the game replaces it by
// its own derived manager.
#pragma once
#include <string>

namespace Vorla
{

class VorlaAppBase;

class ResourceManager
{
public:
	VorlaAppBase* mApp;
	std::string mError;
	bool mHasFailed = false;

	explicit ResourceManager(VorlaAppBase* theApp);
	ResourceManager(const ResourceManager&) = delete;
	ResourceManager& operator=(const ResourceManager&) = delete;
	virtual ~ResourceManager();

	// Parses a resource list; false with the error text kept when it fails.
	bool ParseResourcesFile(const std::string& theFilename);
	// The text of the first error, empty when none.
	std::string GetErrorText();
};

} // namespace Vorla
