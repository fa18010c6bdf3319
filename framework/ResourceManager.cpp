// The resource manager's object and its kept error. Until the resource-list reader is built,
// every list fails to parse with the reason kept, which the application shows as its resource
// error.
#include "framework/ResourceManager.h"

namespace Vorla
{

ResourceManager::ResourceManager(VorlaAppBase* theApp) : mApp(theApp)
{
}

ResourceManager::~ResourceManager()
{
}

bool ResourceManager::ParseResourcesFile(const std::string& theFilename)
{
	if (!mHasFailed)
	{
		mHasFailed = true;
		mError = "Resource lists cannot be read yet: " + theFilename;
	}
	return false;
}

std::string ResourceManager::GetErrorText()
{
	return mError;
}

} // namespace Vorla
