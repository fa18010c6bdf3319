// Shared pieces of the resource manager tests: a manager that opens its protected members to
// the tests, a fixture that writes resource lists into a temporary folder and parses them, and
// one that loads them into an application without a renderer.
#pragma once
#include "framework/ResourceManager.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/TempDir.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace TarvonTest
{

class TestResourceManager : public Vorla::ResourceManager
{
public:
	using ResourceManager::ResourceManager;
	using ResourceManager::mAllowMissingProgramImages;
	using ResourceManager::mCurResGroup;
	using ResourceManager::mCurResGroupItr;
	using ResourceManager::mCurResGroupList;
	using ResourceManager::mDefaultIdPrefix;
	using ResourceManager::mDefaultPath;
	using ResourceManager::mFontMap;
	using ResourceManager::mImageMap;
	using ResourceManager::mLoadedGroups;
	using ResourceManager::mResGroupMap;
	using ResourceManager::mSoundMap;

	// The record of that id, or null.
	ImageRes* Image(const std::string& theId);
	SoundRes* Sound(const std::string& theId);
	FontRes* Font(const std::string& theId);
	// The ids of a group's list in order; empty when the group is not defined.
	std::vector<std::string> GroupIds(const std::string& theGroup);
};

class ResourceListTest : public TempDirTest
{
protected:
	// Writes theText as a list file under theName and returns its path.
	std::string WriteList(const std::string& theText, const std::string& theName = "resources.xml");
	// Writes and parses a list with ParseResourcesFile (or ReparseResourcesFile).
	bool Parse(const std::string& theText, const std::string& theName = "resources.xml");
	bool Reparse(const std::string& theText, const std::string& theName = "override.xml");
	// The suffix Fail adds while the named file is parsed.
	std::string Where(int theLine, const std::string& theName = "resources.xml");

	TestResourceManager mManager { nullptr };
};

// The application's manager replaced by a test manager, with the resource folder in the
// temporary folder so lists and files are named relative to it.
class ResourceAppTest : public AppTest
{
protected:
	void SetUp() override;
	void TearDown() override;

	// Writes a PNG below the resource folder whose pixels come from thePixel(x, y).
	void WritePNG(const std::string& theName, int theWidth, int theHeight,
		const std::function<uint32_t(int, int)>& thePixel);
	// Parses a list of one group G holding theBody, expecting success.
	void List(const std::string& theBody);

	TestResourceManager* mManager = nullptr;
};

// A manifest holding the given text.
std::string Manifest(const std::string& theBody);

} // namespace TarvonTest
