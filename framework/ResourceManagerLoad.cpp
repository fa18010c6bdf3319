// Loading the records of the resource list: the group cursor, images (shared by path and
// variant, with alpha images and alpha grids), sounds, and the by-id access, replacement and
// unloading of images and sounds. Fonts load in ResourceManagerFonts.cpp.
#include "framework/ResourceManager.h"

#include "framework/Common.h"
#include "framework/GLImage.h"
#include "framework/ImageLib.h"
#include "framework/SoundManager.h"
#include "framework/VorlaAppBase.h"
#include "framework/XMLParser.h"

#include <algorithm>
#include <memory>

namespace Vorla
{

namespace
{

// The handle yields a null GLImage pointer while the record has no such image. LoadNextResource
// and LoadImageA ask this first, so a record that is already loaded is not loaded again.
bool IsImageLoaded(const ResourceManager::ImageRes* theRes)
{
	return static_cast<GLImage*>(theRes->mImage) != nullptr;
}

} // namespace

// ---- Records ----

ResourceManager::BaseRes::~BaseRes()
{
}

// A plain record has nothing to free. DeleteMap calls this before it deletes a record, because the
// destructor frees nothing by itself.
void ResourceManager::BaseRes::DeleteResource()
{
}

// The record stays in its map with an empty handle, so the image can be loaded again under the
// same id.
void ResourceManager::ImageRes::DeleteResource()
{
	mImage.Release();
}

// Gives the sound back while a sound manager still exists and then marks the record unloaded with
// -1. With no application or manager only the mark is made, and a second call finds -1 and
// releases nothing.
void ResourceManager::SoundRes::DeleteResource()
{
	if (mSoundId >= 0 && gVorlaAppBase != nullptr && gVorlaAppBase->mSoundManager != nullptr)
		gVorlaAppBase->mSoundManager->ReleaseSound(mSoundId);
	mSoundId = -1;
}

ResourceManager::~ResourceManager()
{
	DeleteMap(mImageMap);
	DeleteMap(mSoundMap);
	DeleteMap(mFontMap);
	delete mXMLParser;
	mXMLParser = nullptr;
}

// Resources are released before their records are deleted, and the map is cleared last because its
// entries then hold dangling pointers.
void ResourceManager::DeleteMap(ResMap& theMap)
{
	for (auto& anEntry : theMap)
	{
		anEntry.second->DeleteResource();
		delete anEntry.second;
	}
	theMap.clear();
}

// ---- Groups ----

void ResourceManager::StartLoadResources(const std::string& theGroup)
{
	mErrorText.clear();
	mHadError = false;
	mCurResGroup = theGroup;
	// Indexing the map adds an empty list for an unknown group, so such a group loads nothing and
	// ends without an error.
	mCurResGroupList = &mResGroupMap[theGroup];
	mCurResGroupItr = mCurResGroupList->begin();
}

// Loads at most one record per call and returns true when it did, so a caller can do other work
// between loads. False means either the end of the group or a failure, and HadError tells the two
// apart.
bool ResourceManager::LoadNextResource()
{
	if (mHadError || mCurResGroupList == nullptr)
		return false;
	while (mCurResGroupItr != mCurResGroupList->end())
	{
		// The cursor moves on before the load, so the next call starts at the following record.
		BaseRes* aRes = *mCurResGroupItr++;
		// Records marked mFromProgram are passed over here, and LoadImageA likewise refuses to
		// load them.
		if (aRes->mFromProgram)
			continue;
		switch (aRes->mType)
		{
		case RESOURCE_IMAGE:
			if (!IsImageLoaded(static_cast<ImageRes*>(aRes)))
				return DoLoadImage(static_cast<ImageRes*>(aRes));
			break;
		case RESOURCE_SOUND:
			if (static_cast<SoundRes*>(aRes)->mSoundId == -1)
				return DoLoadSound(static_cast<SoundRes*>(aRes));
			break;
		case RESOURCE_FONT:
			if (static_cast<FontRes*>(aRes)->mFont == nullptr)
				return DoLoadFont(static_cast<FontRes*>(aRes));
			break;
		}
	}
	return false;
}

void ResourceManager::ResourceLoadedHook(BaseRes*)
{
}

// Runs the cursor through the whole group at once. After a failure the records loaded so far stay
// loaded, and a later call passes over those and tries the rest.
bool ResourceManager::LoadResources(const std::string& theGroup)
{
	mErrorText.clear();
	mHadError = false;
	StartLoadResources(theGroup);
	while (LoadNextResource())
	{
	}
	if (HadError())
		return false;
	// The group is marked here alone, so a caller that steps through LoadNextResource itself does
	// not get it marked.
	mLoadedGroups.insert(theGroup);
	return true;
}

bool ResourceManager::IsGroupLoaded(const std::string& theGroup)
{
	return mLoadedGroups.find(theGroup) != mLoadedGroups.end();
}

// Empties the matching records but keeps them in the map, so their ids stay known and can load
// again. An empty group name matches every record.
void ResourceManager::DeleteResources(ResMap& theMap, const std::string& theGroup)
{
	for (auto& anEntry : theMap)
		if (theGroup.empty() || anEntry.second->mGroup == theGroup)
			anEntry.second->DeleteResource();
}

void ResourceManager::DeleteResources(const std::string& theGroup)
{
	DeleteResources(mImageMap, theGroup);
	DeleteResources(mSoundMap, theGroup);
	DeleteResources(mFontMap, theGroup);
	mLoadedGroups.erase(theGroup);
}

void ResourceManager::ReleaseTrackedResources(std::vector<std::string>& theGroups)
{
	theGroups.clear();
}

void ResourceManager::DeleteExtraImageBuffers(const std::string& theGroup)
{
	for (auto& anEntry : mImageMap)
	{
		ImageRes* aRes = static_cast<ImageRes*>(anEntry.second);
		if (!theGroup.empty() && aRes->mGroup != theGroup)
			continue;
		// An unloaded record gives a null pointer and is skipped.
		if (MemoryImage* anImage = aRes->mImage)
			anImage->DeleteExtraBuffers();
	}
}

// ---- Images ----

bool ResourceManager::DoLoadImage(ImageRes* theRes)
{
	bool isNew = false;
	// The colour reaches the image library through a global, so it is set just for this call and
	// put back to 0xFFFFFF at once, before the alpha image or grid below is read.
	ImageLib::gAlphaComposeColor = theRes->mAlphaColor;
	SharedImageRef aRef = mApp->GetSharedImage(theRes->mPath, theRes->mVariant, &isNew);
	ImageLib::gAlphaComposeColor = 0xFFFFFF;

	GLImage* anImage = aRef;
	if (anImage == nullptr)
		return Fail(StrFormat("Failed to load image: %s", theRes->mPath.c_str()));

	// NOTE: an image shared with an earlier record already has its alpha.
	if (isNew)
	{
		// Both alpha sources write the whole alpha byte, so when a record names both, the grid
		// replaces the alpha image inside the cells.
		if (!theRes->mAlphaImagePath.empty() && !LoadAlphaImage(theRes, anImage))
			return false;
		if (!theRes->mAlphaGridPath.empty() && !LoadAlphaGridImage(theRes, anImage))
			return false;
	}

	// The alpha is already merged into the bits at this point, so what gets committed includes it.
	anImage->CommitBits();
	theRes->mImage = aRef;

	// This setting and the row and column counts live on the image, so among records that share it
	// the last one loaded decides.
	anImage->mPurgeBits = theRes->mNoBits;
	if (theRes->mDDSurface)
	{
		anImage->CommitBits();
		if (!anImage->mHasAlpha)
			anImage->mPurgeBits = true;
	}

	// The flags are only ever added here, so a shared image keeps those that an earlier record
	// gave it.
	if (theRes->mA4R4G4B4)
		anImage->mTextureFlags |= 4;
	if (theRes->mA8R8G8B8)
		anImage->mTextureFlags |= 8;
	if (theRes->mMinSubdivide)
		anImage->mTextureFlags |= 1;

	if (theRes->mAnimInfo.mAnimType != ANIM_NONE)
	{
		// A shared image may carry the animation of an earlier record, so that one is freed first.
		// The image gets its own copy and does not depend on the record's.
		delete anImage->mAnimInfo;
		anImage->mAnimInfo = new AnimInfo(theRes->mAnimInfo);
	}
	anImage->mNumRows = GridCount(theRes->mRows);
	anImage->mNumCols = GridCount(theRes->mCols);

	// Purging comes last, since merging the alpha and committing both work on the bits.
	if (anImage->mPurgeBits)
		anImage->PurgeBits();

	ResourceLoadedHook(theRes);
	return true;
}

// Takes the lowest byte of each alpha pixel as the alpha of the image pixel at the same index,
// which is why both sizes must match exactly. An image pixel 0xFF123456 with an alpha pixel
// 0xFF808080 becomes 0x80123456.
bool ResourceManager::LoadAlphaImage(ImageRes* theRes, GLImage* theImage)
{
	std::unique_ptr<ImageLib::Image> anAlpha(ImageLib::GetImage(theRes->mAlphaImagePath, true));
	if (anAlpha == nullptr)
		return Fail(StrFormat("Failed to load image: %s", theRes->mAlphaImagePath.c_str()));
	if (anAlpha->GetWidth() != theImage->GetWidth() || anAlpha->GetHeight() != theImage->GetHeight())
		return Fail(StrFormat("AlphaImage size mismatch between %s and %s", theRes->mPath.c_str(),
			theRes->mAlphaImagePath.c_str()));

	uint32_t* aBits = theImage->GetBits();
	const uint32_t* anAlphaBits = anAlpha->GetBits();
	const size_t aCount = size_t(theImage->GetWidth()) * size_t(theImage->GetHeight());
	if (aBits == nullptr)
		return true;
	for (size_t i = 0; i < aCount; i++)
		aBits[i] = (aBits[i] & 0x00FFFFFF) | ((anAlphaBits[i] & 0xFF) << 24);
	theImage->BitsChanged();
	return true;
}

// Stamps one cell-sized alpha image onto every cell of the image's grid. A 128x64 image with 4
// columns and 2 rows has 32x32 cells, so the grid image must be 32x32.
bool ResourceManager::LoadAlphaGridImage(ImageRes* theRes, GLImage* theImage)
{
	std::unique_ptr<ImageLib::Image> aGrid(ImageLib::GetImage(theRes->mAlphaGridPath, true));
	if (aGrid == nullptr)
		return Fail(StrFormat("Failed to load image: %s", theRes->mAlphaGridPath.c_str()));

	const int aRows = GridCount(theRes->mRows);
	const int aCols = GridCount(theRes->mCols);
	// The division drops a remainder: with 130 pixels and 4 columns the cells are 32 wide, and the
	// last 2 pixel columns keep the alpha they had.
	const int aCelWidth = theImage->GetWidth() / aCols;
	const int aCelHeight = theImage->GetHeight() / aRows;
	if (aGrid->GetWidth() != aCelWidth || aGrid->GetHeight() != aCelHeight)
		return Fail(StrFormat("GridAlphaImage size mismatch between %s and %s", theRes->mPath.c_str(),
			theRes->mAlphaGridPath.c_str()));

	uint32_t* aBits = theImage->GetBits();
	if (aBits == nullptr)
		return true;
	const uint32_t* aGridBits = aGrid->GetBits();
	const size_t aPitch = size_t(theImage->GetWidth());
	for (int r = 0; r < aRows; r++)
		for (int c = 0; c < aCols; c++)
			for (int y = 0; y < aCelHeight; y++)
				for (int x = 0; x < aCelWidth; x++)
				{
					// With those 32x32 cells in a 128 wide image, r=1, c=2, y=3, x=5 is row 35,
					// column 69, so index 35 * 128 + 69 = 4549. It takes its alpha from grid index
					// 3 * 32 + 5 = 101.
					uint32_t& aPixel = aBits[size_t(r * aCelHeight + y) * aPitch + size_t(c * aCelWidth + x)];
					const uint32_t anAlpha = aGridBits[size_t(y) * size_t(aCelWidth) + size_t(x)] & 0xFF;
					aPixel = (aPixel & 0x00FFFFFF) | (anAlpha << 24);
				}
	theImage->BitsChanged();
	return true;
}

// Loads the image on first use, unlike GetImage, which hands back whatever the record holds now.
// An unknown id, a program record without an image and a failed load all give an empty handle.
SharedImageRef ResourceManager::LoadImageA(const std::string& theId)
{
	auto anItr = mImageMap.find(theId);
	if (anItr == mImageMap.end())
		return SharedImageRef();
	ImageRes* aRes = static_cast<ImageRes*>(anItr->second);
	if (IsImageLoaded(aRes))
		return aRes->mImage;
	if (aRes->mFromProgram || !DoLoadImage(aRes))
		return SharedImageRef();
	return aRes->mImage;
}

SharedImageRef ResourceManager::GetImage(const std::string& theId)
{
	auto anItr = mImageMap.find(theId);
	if (anItr == mImageMap.end())
		return SharedImageRef();
	return static_cast<ImageRes*>(anItr->second)->mImage;
}

// On success the record takes over theImage and drops its old one. For an unknown id nothing is
// touched and theImage stays with the caller. A null image just empties the record and still
// returns true.
bool ResourceManager::ReplaceImage(const std::string& theId, Image* theImage)
{
	auto anItr = mImageMap.find(theId);
	if (anItr == mImageMap.end())
		return false;
	ImageRes* aRes = static_cast<ImageRes*>(anItr->second);
	aRes->DeleteResource();
	MemoryImage* aMemoryImage = dynamic_cast<MemoryImage*>(theImage);
	// NOTE: a handle holds only memory images; any other image given over is not kept.
	if (aMemoryImage == nullptr)
		delete theImage;
	aRes->mImage = aMemoryImage;
	aRes->mImage.mOwnsUnshared = aMemoryImage != nullptr;
	return true;
}

void ResourceManager::DeleteImage(const std::string& theId)
{
	auto anItr = mImageMap.find(theId);
	if (anItr != mImageMap.end())
		anItr->second->DeleteResource();
}

// Does not load anything: an image that is not there yet raises the exception, apart from a
// program record while missing ones are allowed.
SharedImageRef ResourceManager::GetImageThrow(const std::string& theId)
{
	auto anItr = mImageMap.find(theId);
	if (anItr != mImageMap.end())
	{
		ImageRes* aRes = static_cast<ImageRes*>(anItr->second);
		// Asks for any memory image and not just a GLImage, because ReplaceImage can store other
		// memory images.
		if (static_cast<MemoryImage*>(aRes->mImage) != nullptr)
			return aRes->mImage;
		if (aRes->mFromProgram && mAllowMissingProgramImages)
			return SharedImageRef();
	}
	Fail(StrFormat("Image resource not found: %s", theId.c_str()));
	throw ResourceManagerException(GetErrorText());
}

const ResourceManager::AttributeMap& ResourceManager::GetImageAttributes(const std::string& theId)
{
	// Unknown ids share this one empty map, so the returned reference stays valid after the call.
	static const AttributeMap kNoAttributes;
	auto anItr = mImageMap.find(theId);
	return anItr != mImageMap.end() ? anItr->second->mAttributes : kNoAttributes;
}

void ResourceManager::SetAllowMissingProgramImages(bool allow)
{
	mAllowMissingProgramImages = allow;
}

// ---- Sounds ----

bool ResourceManager::DoLoadSound(SoundRes* theRes)
{
	SoundManager* aManager = mApp != nullptr ? mApp->mSoundManager : nullptr;
	if (aManager == nullptr)
		return Fail(StrFormat("Failed to load sound: %s", theRes->mPath.c_str()));
	int64_t anId = aManager->GetFreeSoundId();
	// A negative id means that the manager has no free slot.
	if (anId < 0)
		return Fail("Out of free sound ids");
	if (!aManager->LoadSound(anId, theRes->mPath))
		return Fail(StrFormat("Failed to load sound: %s", theRes->mPath.c_str()));
	// A negative volume leaves the manager's own setting in place, while 0 is passed on as a real
	// volume.
	if (theRes->mVolume >= 0)
		aManager->SetBaseVolume(anId, theRes->mVolume);
	if (theRes->mPan != 0)
		aManager->SetBasePan(anId, theRes->mPan);
	// The id is stored only after the load worked, so a failed record keeps -1 and can be tried
	// again.
	theRes->mSoundId = anId;
	ResourceLoadedHook(theRes);
	return true;
}

int64_t ResourceManager::GetSound(const std::string& theId)
{
	auto anItr = mSoundMap.find(theId);
	return anItr != mSoundMap.end() ? static_cast<SoundRes*>(anItr->second)->mSoundId : -1;
}

// The record takes over the given id, and a later DeleteResource will release it. Passing -1
// leaves the record unloaded.
bool ResourceManager::ReplaceSound(const std::string& theId, int64_t theSound)
{
	auto anItr = mSoundMap.find(theId);
	if (anItr == mSoundMap.end())
		return false;
	SoundRes* aRes = static_cast<SoundRes*>(anItr->second);
	aRes->DeleteResource();
	aRes->mSoundId = theSound;
	return true;
}

void ResourceManager::DeleteSound(const std::string& theId)
{
	auto anItr = mSoundMap.find(theId);
	if (anItr != mSoundMap.end())
		anItr->second->DeleteResource();
}

int64_t ResourceManager::GetSoundThrow(const std::string& theId)
{
	auto anItr = mSoundMap.find(theId);
	if (anItr != mSoundMap.end())
	{
		SoundRes* aRes = static_cast<SoundRes*>(anItr->second);
		if (aRes->mSoundId != -1)
			return aRes->mSoundId;
		// The flag named for images covers program sounds as well. The caller then gets -1 and
		// must expect it.
		if (aRes->mFromProgram && mAllowMissingProgramImages)
			return -1;
	}
	Fail(StrFormat("Sound resource not found: %s", theId.c_str()));
	throw ResourceManagerException(GetErrorText());
}

// ---- Counts ----

int ResourceManager::GetNumResources(const std::string& theGroup, ResMap& theMap)
{
	// An empty group name gives the size of the whole map, program records included, whereas the
	// count for a named group leaves them out.
	if (theGroup.empty())
		return static_cast<int>(theMap.size());
	int aCount = 0;
	for (const auto& anEntry : theMap)
		if (!anEntry.second->mFromProgram && anEntry.second->mGroup == theGroup)
			aCount++;
	return aCount;
}

int ResourceManager::GetNumImages(const std::string& theGroup)
{
	return GetNumResources(theGroup, mImageMap);
}

int ResourceManager::GetNumSounds(const std::string& theGroup)
{
	return GetNumResources(theGroup, mSoundMap);
}

int ResourceManager::GetNumFonts(const std::string& theGroup)
{
	return GetNumResources(theGroup, mFontMap);
}

int ResourceManager::GetNumResources(const std::string& theGroup)
{
	return GetNumImages(theGroup) + GetNumSounds(theGroup) + GetNumFonts(theGroup);
}

} // namespace Vorla
