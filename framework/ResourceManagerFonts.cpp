// Loading and handing out the font records of the resource list: system fonts (nothing to
// make), image fonts from an image and a widths file, copies of another font ("!ref:"), and
// fonts from a descriptor file, each given the record's tags.
#include "framework/ResourceManager.h"

#include "framework/Common.h"
#include "framework/Font.h"
#include "framework/GLImage.h"
#include "framework/ImageFont.h"
#include "framework/VorlaAppBase.h"

namespace Vorla
{

namespace
{

// The words of a tag list: separated by blanks, tabs, CR, LF and commas; runs of separators
// count as one and separators at either end are ignored.
std::vector<std::string> SplitTags(const std::string& theTags)
{
	static const char kSeparators[] = " \t\r\n,";
	std::vector<std::string> aWords;
	size_t aPos = theTags.find_first_not_of(kSeparators);
	while (aPos != std::string::npos)
	{
		size_t anEnd = theTags.find_first_of(kSeparators, aPos);
		aWords.push_back(theTags.substr(aPos, anEnd == std::string::npos ? std::string::npos : anEnd - aPos));
		aPos = anEnd == std::string::npos ? anEnd : theTags.find_first_not_of(kSeparators, anEnd);
	}
	return aWords;
}

} // namespace

void ResourceManager::FontRes::DeleteResource()
{
	delete mFont;
	mFont = nullptr;
	delete mFontImage;
	mFontImage = nullptr;
}

bool ResourceManager::DoLoadFont(FontRes* theRes)
{
	if (theRes->mSysFont)
	{
		theRes->mFont = nullptr;
		ResourceLoadedHook(theRes);
		return true;
	}

	_Font* aFont = nullptr;
	if (!theRes->mImagePath.empty())
	{
		Image* anImage = mApp->GetImage(theRes->mImagePath, true);
		if (anImage == nullptr)
			return Fail(StrFormat("Failed to load image: %s", theRes->mImagePath.c_str()));
		// NOTE: an image left from an earlier failed load of this record is replaced.
		delete theRes->mFontImage;
		theRes->mFontImage = anImage;
		aFont = new ImageFont(anImage, theRes->mPath);
	}
	else if (theRes->mPath.starts_with("!ref:"))
	{
		const std::string aRefId = theRes->mPath.substr(5);
		auto anItr = mFontMap.find(aRefId);
		_Font* aSource = anItr != mFontMap.end() ? static_cast<FontRes*>(anItr->second)->mFont : nullptr;
		if (aSource == nullptr)
			return Fail("Ref font not found: " + aRefId);
		aFont = aSource->Duplicate();
		if (aFont == nullptr)
		{
			ResourceLoadedHook(theRes);
			return true;
		}
	}
	else
		aFont = new ImageFont(mApp, theRes->mPath);

	ImageFont* anImageFont = dynamic_cast<ImageFont*>(aFont);
	if (anImageFont != nullptr && (anImageFont->mFontData == nullptr || !anImageFont->mFontData->mInitialized))
	{
		delete aFont;
		return Fail(StrFormat("Failed to load font: %s", theRes->mPath.c_str()));
	}

	if (!theRes->mTags.empty() && anImageFont != nullptr)
	{
		for (const std::string& aTag : SplitTags(theRes->mTags))
			anImageFont->AddTag(aTag);
		anImageFont->Prepare();
	}

	theRes->mFont = aFont;
	ResourceLoadedHook(theRes);
	return true;
}

_Font* ResourceManager::LoadFont(const std::string& theId)
{
	auto anItr = mFontMap.find(theId);
	if (anItr == mFontMap.end())
		return nullptr;
	FontRes* aRes = static_cast<FontRes*>(anItr->second);
	if (aRes->mFont != nullptr)
		return aRes->mFont;
	if (aRes->mFromProgram || !DoLoadFont(aRes))
		return nullptr;
	return aRes->mFont;
}

_Font* ResourceManager::GetFont(const std::string& theId)
{
	auto anItr = mFontMap.find(theId);
	return anItr != mFontMap.end() ? static_cast<FontRes*>(anItr->second)->mFont : nullptr;
}

bool ResourceManager::ReplaceFont(const std::string& theId, _Font* theFont)
{
	auto anItr = mFontMap.find(theId);
	if (anItr == mFontMap.end())
		return false;
	FontRes* aRes = static_cast<FontRes*>(anItr->second);
	aRes->DeleteResource();
	aRes->mFont = theFont;
	return true;
}

void ResourceManager::DeleteFont(const std::string& theId)
{
	auto anItr = mFontMap.find(theId);
	if (anItr != mFontMap.end())
		anItr->second->DeleteResource();
}

_Font* ResourceManager::GetFontThrow(const std::string& theId)
{
	auto anItr = mFontMap.find(theId);
	if (anItr != mFontMap.end())
	{
		FontRes* aRes = static_cast<FontRes*>(anItr->second);
		if (aRes->mFont != nullptr)
			return aRes->mFont;
		if (aRes->mFromProgram && mAllowMissingProgramImages)
			return nullptr;
	}
	Fail(StrFormat("Font resource not found: %s", theId.c_str()));
	throw ResourceManagerException(GetErrorText());
}

} // namespace Vorla
