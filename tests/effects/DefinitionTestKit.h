// Shared pieces of the definition and resource manager tests: the test application with a real
// TarvResourceManager, the resource folder and the per-user folder in a temporary folder, and
// writers of resource lists, PNG images, font descriptors and definition files.
#pragma once
#include "effects/TarvResourceManager.h"
#include "tests/support/AppTestKit.h"

#include <cstdint>
#include <string>

namespace TarvonTest
{

// Opens the protected state of the manager to the tests.
class OpenTarvResourceManager : public TarvResourceManager
{
public:
	using TarvResourceManager::TarvResourceManager;
	using TarvResourceManager::mCurResGroupItr;
	using TarvResourceManager::mCurResGroupList;
	using TarvResourceManager::mFontMap;
	using TarvResourceManager::mImageMap;
	using TarvResourceManager::mLoadedGroups;
};

class DefinitionAppTest : public AppTest
{
protected:
	void SetUp() override;
	void TearDown() override;

	// A file below the resource folder.
	void WriteRes(const std::string& theName, const std::string& theText);
	// A PNG below the resource folder, every pixel theColor.
	void WritePNG(const std::string& theName, int theWidth, int theHeight, uint32_t theColor = 0xFF336699);
	// A bitmap font (descriptor and atlas) below the resource folder.
	void WriteFont(const std::string& theDescriptorName);
	// Parses a resource list of one group G holding theBody.
	void List(const std::string& theBody);
	// A new application and manager in place of the old ones: empty image maps and caches.
	void RestartApp();
	// The per-user folder's path of a relative name.
	std::string UserFile(const std::string& theName) const;

	bool Traced(const std::string& theMessage) const;
	int TraceCount(const std::string& theMessage) const;
	std::string Traces() const;

	OpenTarvResourceManager* mManager = nullptr;
};

} // namespace TarvonTest
