// The game's resource manager: group loads timed and traced, stopped at shutdown, extracted into
// the resource variables and marked for sanding; reverse lookups from an image or font to its id;
// registration of images that definitions load by file name.
#include "effects/TarvResourceManager.h"

#include "effects/TarvCommon.h"
#include "effects/TarvCommonHost.h"
#include "effects/TarvDebug.h"
#include "framework/PerfTimer.h"
#include "framework/GLImage.h"
#include "framework/MemoryImage.h"
#include "framework/SharedImage.h"
#include "framework/VorlaAppBase.h"

using Vorla::ResourceManager;

TarvResourceManager::~TarvResourceManager() = default;

bool TarvResourceManager::TarvLoadResources(const std::string& theGroup)
{
	// NOTE: the loading thread loads its groups a resource at a time through the one cursor of the
	// manager, and a screen may load a group on the main thread meanwhile. Holding the lock for the
	// whole group keeps the other thread's steps out of it; the other load's place and error are
	// set aside and put back, so its next step goes on where it stood.
	std::unique_lock aLock(mMapMutex);
	if (IsGroupLoaded(theGroup))
		return true;
	const LoadPlace anOtherLoad = SavePlace();
	Vorla::PerfTimer aTimer;
	aTimer.Start();
	StartLoadResources(theGroup);
	for (;;)
	{
		if (mApp->mShutdown)
		{
			RestorePlace(anOtherLoad, false);
			return false;
		}
		if (!TarvLoadNextResource())
			break;
	}
	if (mApp->mShutdown)
	{
		RestorePlace(anOtherLoad, false);
		return false;
	}
	if (!HadError() && (Vorla::gExtractResourcesByName == nullptr || Vorla::gExtractResourcesByName(this, theGroup.c_str())))
	{
		mLoadedGroups.insert(theGroup);
		RestorePlace(anOtherLoad, false);
		aLock.unlock();
		const double aDuration = aTimer.GetDuration();
		if (aDuration >= 0 && static_cast<int64_t>(aDuration) > 20)
			TarvTraceAndLogLn("LOADED: '%s' %d ms on %s", theGroup.c_str(), static_cast<int>(aDuration),
				VoveGetCurrentLevelName().c_str());
		return true;
	}
	RestorePlace(anOtherLoad, true);
	aLock.unlock();
	mApp->ShowResourceError(true);
	return false;
}

TarvResourceManager::LoadPlace TarvResourceManager::SavePlace() const
{
	return LoadPlace { mCurResGroup, mCurResGroupList, mCurResGroupItr, mHadError, mErrorText };
}

void TarvResourceManager::RestorePlace(const LoadPlace& thePlace, bool keepError)
{
	mCurResGroup = thePlace.mGroup;
	mCurResGroupList = thePlace.mList;
	mCurResGroupItr = thePlace.mItr;
	if (keepError)
		return;
	mHadError = thePlace.mHadError;
	mErrorText = thePlace.mErrorText;
}

void TarvResourceManager::MarkGroupLoaded(const std::string& theGroup)
{
	std::lock_guard aLock(mMapMutex);
	mLoadedGroups.insert(theGroup);
}

bool TarvResourceManager::IsGroupLoadedNow(const std::string& theGroup)
{
	std::lock_guard aLock(mMapMutex);
	return IsGroupLoaded(theGroup);
}

void TarvResourceManager::StartLoadResources(const std::string& theGroup)
{
	std::lock_guard aLock(mMapMutex);
	ResourceManager::StartLoadResources(theGroup);
}

bool TarvResourceManager::TarvLoadNextResource()
{
	TarvHesitationTrace("preres");
	// NOTE: held from the skip test to the record's filling: a definition looking this record up
	// on the other thread must not find it half loaded or load it a second time.
	std::lock_guard aLock(mMapMutex);
	if (mCurResGroupList == nullptr)
		return false;
	// Stand the cursor on the next resource that needs loading, so the base loads exactly it.
	for (; mCurResGroupItr != mCurResGroupList->end(); ++mCurResGroupItr)
	{
		BaseRes* aRes = *mCurResGroupItr;
		if (aRes->mFromProgram)
			continue;
		if (aRes->mType == RESOURCE_SOUND && static_cast<SoundRes*>(aRes)->mSoundId != -1)
			continue;
		if (aRes->mType == RESOURCE_FONT && static_cast<FontRes*>(aRes)->mFont != nullptr)
			continue;
		if (aRes->mType == RESOURCE_IMAGE && static_cast<Vorla::GLImage*>(static_cast<ImageRes*>(aRes)->mImage) != nullptr)
			continue;
		break;
	}
	if (mCurResGroupItr == mCurResGroupList->end())
		return false;
	BaseRes* aRes = *mCurResGroupItr;
	if (!ResourceManager::LoadNextResource())
		return false;
	if (aRes->mType == RESOURCE_IMAGE)
	{
		Vorla::MemoryImage* anImage = static_cast<ImageRes*>(aRes)->mImage;
		if (anImage != nullptr)
			TarvMarkImageForSanding(anImage);
	}
	TarvHesitationTrace("Loading: '%s'", aRes->mId.c_str());
	TarvHesitationTrace("resource '%s'", aRes->mId.c_str());
	return true;
}

Vorla::SharedImageRef TarvResourceManager::LoadImageKeepingLoad(const std::string& theId)
{
	std::lock_guard aLock(mMapMutex);
	const LoadPlace aLoad = SavePlace();
	Vorla::SharedImageRef aRef = LoadImageA(theId);
	RestorePlace(aLoad, false);
	return aRef;
}

Vorla::_Font* TarvResourceManager::LoadFontKeepingLoad(const std::string& theId)
{
	std::lock_guard aLock(mMapMutex);
	const LoadPlace aLoad = SavePlace();
	Vorla::_Font* aFont = LoadFont(theId);
	RestorePlace(aLoad, false);
	return aFont;
}

bool TarvResourceManager::FindImagePath(Vorla::Image* theImage, std::string* theOutName)
{
	std::lock_guard aLock(mMapMutex);
	for (const auto& [anId, aRes] : mImageMap)
	{
		if (static_cast<Vorla::Image*>(static_cast<ImageRes*>(aRes)->mImage) == theImage)
		{
			*theOutName = anId;
			return true;
		}
	}
	return false;
}

bool TarvResourceManager::FindFontPath(Vorla::_Font* theFont, std::string* theOutName)
{
	std::lock_guard aLock(mMapMutex);
	for (const auto& [anId, aRes] : mFontMap)
	{
		if (static_cast<FontRes*>(aRes)->mFont == theFont)
		{
			*theOutName = anId;
			return true;
		}
	}
	return false;
}

void TarvResourceManager::AddImageToMap(Vorla::SharedImageRef* theImage, const std::string& theName)
{
	std::lock_guard aLock(mMapMutex);
	if (mImageMap.contains(theName))
		return;
	ImageRes* aRes = new ImageRes();
	aRes->mId = theName;
	aRes->mImage = *theImage;
	mImageMap.emplace(theName, aRes);
}

// ---- Free forms on the application's manager ----

TarvResourceManager* TarvGetResourceManager()
{
	if (Vorla::gVorlaAppBase == nullptr)
		return nullptr;
	return dynamic_cast<TarvResourceManager*>(Vorla::gVorlaAppBase->mResourceManager);
}

bool TarvLoadResources(const std::string& theGroup)
{
	TarvResourceManager* aManager = TarvGetResourceManager();
	return aManager != nullptr && aManager->TarvLoadResources(theGroup);
}

bool TarvLoadNextResource()
{
	TarvResourceManager* aManager = TarvGetResourceManager();
	return aManager != nullptr && aManager->TarvLoadNextResource();
}

bool TarvFindImagePath(Vorla::Image* theImage, std::string* theOutName)
{
	TarvResourceManager* aManager = TarvGetResourceManager();
	return aManager != nullptr && aManager->FindImagePath(theImage, theOutName);
}

bool TarvFindFontPath(Vorla::_Font* theFont, std::string* theOutName)
{
	TarvResourceManager* aManager = TarvGetResourceManager();
	return aManager != nullptr && aManager->FindFontPath(theFont, theOutName);
}

void TarvAddImageToMap(Vorla::SharedImageRef* theImage, const std::string& theName)
{
	if (TarvResourceManager* aManager = TarvGetResourceManager())
		aManager->AddImageToMap(theImage, theName);
}
