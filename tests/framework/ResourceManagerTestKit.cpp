// The resource manager tests' shared manager and list fixture.
#include "tests/framework/ResourceManagerTestKit.h"

#include "framework/Common.h"
#include "framework/PakInterface.h"
#include "tests/support/ImageFiles.h"

namespace TarvonTest
{

namespace
{

// Finds records by id in the manager's protected maps, and gives the tests fixtures that write a
// list to a temporary folder and hand it to the manager. Find serves the three typed lookups,
// which differ only in map and record type. One fixture parses by full path with a manager of its
// own; the other installs a manager in the application and names files relative to the resource
// folder, so its SetUp must have run before List or WritePNG is used.
template <class T>
T* Find(Vorla::ResourceManager::ResMap& theMap, const std::string& theId)
{
	// Searching with find leaves the map unchanged when the id is missing. The cast is unchecked,
	// so T must match the records that the map holds.
	auto anItr = theMap.find(theId);
	return anItr != theMap.end() ? static_cast<T*>(anItr->second) : nullptr;
}

} // namespace

TestResourceManager::ImageRes* TestResourceManager::Image(const std::string& theId)
{
	return Find<ImageRes>(mImageMap, theId);
}

TestResourceManager::SoundRes* TestResourceManager::Sound(const std::string& theId)
{
	return Find<SoundRes>(mSoundMap, theId);
}

TestResourceManager::FontRes* TestResourceManager::Font(const std::string& theId)
{
	return Find<FontRes>(mFontMap, theId);
}

std::vector<std::string> TestResourceManager::GroupIds(const std::string& theGroup)
{
	std::vector<std::string> anIds;
	auto aGroup = mResGroupMap.find(theGroup);
	if (aGroup != mResGroupMap.end())
		for (const BaseRes* aRes : aGroup->second)
			anIds.push_back(aRes->mId);
	return anIds;
}

std::string ResourceListTest::WriteList(const std::string& theText, const std::string& theName)
{
	mTemp.Write(theName, theText);
	return mTemp.File(theName);
}

bool ResourceListTest::Parse(const std::string& theText, const std::string& theName)
{
	return mManager.ParseResourcesFile(WriteList(theText, theName));
}

bool ResourceListTest::Reparse(const std::string& theText, const std::string& theName)
{
	return mManager.ReparseResourcesFile(WriteList(theText, theName));
}

std::string ResourceListTest::Where(int theLine, const std::string& theName)
{
	return " on Line " + std::to_string(theLine) + " in File '" + mTemp.File(theName) + "'";
}

void ResourceAppTest::SetUp()
{
	Vorla::SetResourceFolder(mTemp.Path().string());
	gPakInterface->RefreshModResourceDir();
	// The application's current manager is freed before its pointer is replaced; TearDown frees
	// the new one.
	delete App().mResourceManager;
	mManager = new TestResourceManager(&App());
	App().mResourceManager = mManager;
}

// NOTE: the manager goes first, while the fixture's logs that its unloading writes to exist.
void ResourceAppTest::TearDown()
{
	delete mManager;
	// Clearing both pointers keeps the application from holding a freed manager after the test.
	App().mResourceManager = mManager = nullptr;
	Vorla::SetResourceFolder("");
}

void ResourceAppTest::WritePNG(const std::string& theName, int theWidth, int theHeight,
	const std::function<uint32_t(int, int)>& thePixel)
{
	WritePNGFile(mTemp.File(theName), theWidth, theHeight, thePixel);
}

void ResourceAppTest::List(const std::string& theBody)
{
	mTemp.Write("resources.xml", Manifest("<Resources id=\"G\">\n" + theBody + "</Resources>\n"));
	ASSERT_TRUE(mManager->ParseResourcesFile("resources.xml")) << mManager->GetErrorText();
}

std::string Manifest(const std::string& theBody)
{
	return "<ResourceManifest>\n" + theBody + "</ResourceManifest>\n";
}

} // namespace TarvonTest
