// The achievements tests' resources: the stand-in set, the list's images loaded one by one (the
// whole image group would take far longer than the tests), and the font and sound groups.
#include "tests/game/widget/AchievementsTestKit.h"

#include "framework/Image.h"
#include "framework/MemoryImage.h"
#include "framework/ResourceManager.h"
#include "framework/SDLSoundInstance.h"
#include "game/Resources.h"
#include "game/VoveApp.h"
#include "tools/standin/StandIn.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace TarvonTest
{

namespace
{

namespace fs = std::filesystem;

struct NamedImage
{
	Vorla::ResourceId mId;
	const char* mName;
};

#define ACHIEVEMENT_IMAGE(theName) { Vorla::theName##_ID, #theName }
constexpr NamedImage kImages[] = {
	ACHIEVEMENT_IMAGE(IMAGE_SELECTORSCREEN_ACHIEVEMENTS_BG),
	ACHIEVEMENT_IMAGE(IMAGE_ACHEESEMENTS_HOLE_TILE),
	ACHIEVEMENT_IMAGE(IMAGE_ACHEESEMENTS_TEBBICK),
	ACHIEVEMENT_IMAGE(IMAGE_ACHEESEMENTS_ORVANEL),
	ACHIEVEMENT_IMAGE(IMAGE_ACHEESEMENTS_MARLOON),
	ACHIEVEMENT_IMAGE(IMAGE_ACHEESEMENTS_QUISK),
	ACHIEVEMENT_IMAGE(IMAGE_ACHEESEMENTS_PIPE),
	ACHIEVEMENT_IMAGE(IMAGE_ACHEESEMENTS_DOBREL),
	ACHIEVEMENT_IMAGE(IMAGE_ACHEESEMENTS_CHINA),
	ACHIEVEMENT_IMAGE(IMAGE_ACHEESEMENTS_ICONS),
	ACHIEVEMENT_IMAGE(IMAGE_ACHEESEMENTS_BACK_HIGHLIGHT),
	ACHIEVEMENT_IMAGE(IMAGE_ACHEESEMENTS_MORE_ROCK),
	ACHIEVEMENT_IMAGE(IMAGE_ACHEESEMENTS_MORE_BUTTON),
	ACHIEVEMENT_IMAGE(IMAGE_ACHEESEMENTS_MORE_BUTTON_HIGHLIGHT),
	ACHIEVEMENT_IMAGE(IMAGE_ACHEESEMENTS_TOP_BUTTON),
	ACHIEVEMENT_IMAGE(IMAGE_ACHEESEMENTS_TOP_BUTTON_HIGHLIGHT),
};
#undef ACHIEVEMENT_IMAGE

constexpr const char* kGroups[] = { "LoadingFonts", "LoadingSounds" };

} // namespace

const std::string& StandInFolder()
{
	static const std::string kFolder = [] {
		std::string aFolder = TARVON_STANDIN_DIR;
		if (!fs::exists(fs::path(aFolder) / "main.pak"))
		{
			std::string anError;
			fs::create_directories(aFolder);
			EXPECT_TRUE(TarvonStandIn::WriteStandInSet(aFolder, &anError)) << anError;
		}
		return aFolder;
	}();
	return kFolder;
}

bool LoadAchievementResources(VoveApp& theApp)
{
	Vorla::ResourceManager* aManager = theApp.mResourceManager;
	if (!aManager->IsGroupLoaded("LoadingFonts") && !aManager->ParseResourcesFile("properties/resources.xml"))
	{
		ADD_FAILURE() << aManager->GetErrorText();
		return false;
	}
	bool isOk = true;
	for (const NamedImage& anImage : kImages)
	{
		Vorla::SharedImageRef aRef = aManager->LoadImageA(anImage.mName);
		Vorla::Image* aLoaded = static_cast<Vorla::MemoryImage*>(aRef);
		*Vorla::GetImageRefById(anImage.mId) = aLoaded;
		if (aLoaded == nullptr)
		{
			ADD_FAILURE() << anImage.mName << " did not load";
			isOk = false;
		}
	}
	for (const char* aGroup : kGroups)
	{
		if (!aManager->LoadResources(aGroup) || !Vorla::ExtractResourcesByName(aManager, aGroup))
		{
			ADD_FAILURE() << aGroup << ": " << aManager->GetErrorText();
			isOk = false;
		}
	}
	return isOk;
}

void ClearAchievementResources()
{
	// The font and sound groups fill variables beyond the list's own; every one is cleared so
	// that none points into a resource manager that is gone.
#define CLEAR_Image(theName) Vorla::theName = nullptr;
#define CLEAR_Font(theName) Vorla::theName = nullptr;
#define CLEAR_Sound(theName) Vorla::theName = 0;
#define RESOURCE_ID(theName, theKind, theGroup) CLEAR_##theKind(theName)
#include "game/ResourceIdList.h"
#undef CLEAR_Image
#undef CLEAR_Font
#undef CLEAR_Sound
}

int PlayingInstances(Vorla::SDLSoundManager& theManager, int64_t theSound)
{
	if (theSound < 0 || theSound >= Vorla::kMaxSounds || theManager.mSounds[theSound] == nullptr)
		return 0;
	int aCount = 0;
	for (Vorla::SDLSoundInstance* anInstance : theManager.mChannelInstances)
		if (anInstance != nullptr && anInstance->mChunk == theManager.mSounds[theSound] && anInstance->IsPlaying())
			aCount++;
	return aCount;
}

} // namespace TarvonTest
