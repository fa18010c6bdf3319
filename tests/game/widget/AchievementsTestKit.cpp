// The achievements tests' resources: the stand-in set and the list's images, fonts and sounds,
// each loaded by itself.
#include "tests/game/StandInSetTestKit.h"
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

// One picture to load, by both of its handles: LoadAchievementResources asks the manager for it by
// the string and uses the id to find the variable that receives it.
struct NamedImage
{
	Vorla::ResourceId mId;
	const char* mName;
};

// One token gives both fields, so the id and the name cannot drift apart: IMAGE_ACHEESEMENTS_PIPE
// becomes Vorla::IMAGE_ACHEESEMENTS_PIPE_ID and the string "IMAGE_ACHEESEMENTS_PIPE".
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


} // namespace

// Searches with find rather than the map's index operator, so an unknown id gives null and adds no
// empty entry to the map.
Vorla::_Font* PickingResourceManager::LoadFontById(const std::string& theId)
{
	auto anItr = mFontMap.find(theId);
	if (anItr == mFontMap.end())
		return nullptr;
	// The cast is unchecked: it counts on the font map holding nothing but FontRes entries.
	auto* aRes = static_cast<FontRes*>(anItr->second);
	if (aRes->mFont == nullptr && !DoLoadFont(aRes))
		return nullptr;
	return aRes->mFont;
}

int64_t PickingResourceManager::LoadSoundById(const std::string& theId)
{
	auto anItr = mSoundMap.find(theId);
	if (anItr == mSoundMap.end())
		return -1;
	auto* aRes = static_cast<SoundRes*>(anItr->second);
	// Here -1 marks a sound not yet loaded, because 0 is a usable id; a sound already loaded skips
	// DoLoadSound and gives the same id again.
	if (aRes->mSoundId == -1 && !DoLoadSound(aRes))
		return -1;
	return aRes->mSoundId;
}

void UsePickingResourceManager(VoveApp& theApp)
{
	delete theApp.mResourceManager;
	theApp.mResourceManager = new PickingResourceManager(&theApp);
}

bool LoadAchievementResources(VoveApp& theApp, bool theParseList)
{
	// The cast gives null for a missing manager as well as for one of another class, so a test
	// that skipped UsePickingResourceManager stops here with a message.
	auto* aManager = dynamic_cast<PickingResourceManager*>(theApp.mResourceManager);
	if (aManager == nullptr)
	{
		ADD_FAILURE() << "the application has no PickingResourceManager";
		return false;
	}
	if (theParseList && !aManager->ParseResourcesFile("properties/resources.xml"))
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
		// A picture that failed leaves null in its variable and the loop goes on, so one run names
		// every picture that did not load.
		if (aLoaded == nullptr)
		{
			ADD_FAILURE() << anImage.mName << " did not load";
			isOk = false;
		}
	}
	Vorla::FONT_DWARVENTARVCRAFT12 = aManager->LoadFontById("FONT_DWARVENTARVCRAFT12");
	Vorla::FONT_DWARVENTARVCRAFT15 = aManager->LoadFontById("FONT_DWARVENTARVCRAFT15");
	Vorla::SOUND_ACHIEVEMENT = aManager->LoadSoundById("SOUND_ACHIEVEMENT");
	Vorla::SOUND_GRAVEBUTTON = aManager->LoadSoundById("SOUND_GRAVEBUTTON");
	// Fonts fail as null and sounds as a negative id. The four share one failure message, and the
	// manager's error text has to tell which it was.
	if (Vorla::FONT_DWARVENTARVCRAFT12 == nullptr || Vorla::FONT_DWARVENTARVCRAFT15 == nullptr ||
		Vorla::SOUND_ACHIEVEMENT < 0 || Vorla::SOUND_GRAVEBUTTON < 0)
	{
		ADD_FAILURE() << "a font or sound did not load: " << aManager->GetErrorText();
		isOk = false;
	}
	return isOk;
}

void ClearAchievementResources()
{
	// Every variable is cleared, so that none points into a resource manager that is gone.
#define CLEAR_Image(theName) Vorla::theName = nullptr;
#define CLEAR_Font(theName) Vorla::theName = nullptr;
#define CLEAR_Sound(theName) Vorla::theName = 0;
// The second argument picks the clearing macro by token pasting: an entry of kind Font expands to
// CLEAR_Font and is set to nullptr. A new kind in the list needs its own CLEAR_ macro here.
#define RESOURCE_ID(theName, theKind, theGroup) CLEAR_##theKind(theName)
#include "game/ResourceIdList.h"
#undef CLEAR_Image
#undef CLEAR_Font
#undef CLEAR_Sound
}

int PlayingInstances(Vorla::SDLSoundManager& theManager, int64_t theSound)
{
	// The range is tested before the id is used as an index. The null test matters too: without
	// it, an instance with no chunk would match an empty slot.
	if (theSound < 0 || theSound >= Vorla::kMaxSounds || theManager.mSounds[theSound] == nullptr)
		return 0;
	int aCount = 0;
	// Instances are matched by the chunk they play, since that is what ties them to a sound slot;
	// one that is held but has stopped does not count.
	for (Vorla::SDLSoundInstance* anInstance : theManager.mChannelInstances)
		if (anInstance != nullptr && anInstance->mChunk == theManager.mSounds[theSound] && anInstance->IsPlaying())
			aCount++;
	return aCount;
}

} // namespace TarvonTest
