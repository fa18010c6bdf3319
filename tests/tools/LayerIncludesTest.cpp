// The layers depend downward only: the framework includes nothing of the effect library or the
// game, and the effect library nothing of the game. Calls go upward through hooks and tables, so
// an include across a layer is a fault even when it compiles; this test reads every source and
// header of the two lower layers and names each such include.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

namespace fs = std::filesystem;

// "<file>:<line>: <include>" for every include in the files under theFolder of a folder named in
// theAbove.
std::vector<std::string> IncludesAbove(const std::string& theFolder, const std::vector<std::string>& theAbove)
{
	std::vector<std::string> aFound;
	const fs::path aRoot = fs::path(TARVON_SOURCE_ROOT) / theFolder;
	for (const fs::directory_entry& anEntry : fs::recursive_directory_iterator(aRoot))
	{
		const std::string anExtension = anEntry.path().extension().string();
		if (!anEntry.is_regular_file() || (anExtension != ".cpp" && anExtension != ".h"))
			continue;
		std::ifstream aFile(anEntry.path());
		std::string aLine;
		for (int aNumber = 1; std::getline(aFile, aLine); aNumber++)
		{
			if (aLine.rfind("#include \"", 0) != 0)
				continue;
			for (const std::string& anAbove : theAbove)
				if (aLine.compare(10, anAbove.size() + 1, anAbove + "/") == 0)
					aFound.push_back(fs::relative(anEntry.path(), TARVON_SOURCE_ROOT).string() + ":" +
						std::to_string(aNumber) + ": " + aLine);
		}
	}
	return aFound;
}

TEST(LayerIncludesTest, NoLayerIncludesALayerAboveIt)
{
	struct Layer
	{
		const char* mFolder;
		std::vector<std::string> mAbove;
	};
	const Layer kLayers[] = { { "framework", { "effects", "game", "app", "tools", "tests" } },
		{ "effects", { "game", "app", "tools", "tests" } }, { "game", { "app", "tools", "tests" } } };
	for (const Layer& aLayer : kLayers)
	{
		SCOPED_TRACE(aLayer.mFolder);
		const std::vector<std::string> aFound = IncludesAbove(aLayer.mFolder, aLayer.mAbove);
		std::string aList;
		for (const std::string& anInclude : aFound)
			aList += "\n  " + anInclude;
		EXPECT_TRUE(aFound.empty()) << aFound.size() << " includes of a layer above:" << aList;
	}
}

} // namespace
} // namespace TarvonTest
