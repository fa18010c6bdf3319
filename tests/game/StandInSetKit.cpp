// The stand-in data set of the game's tests; see StandInSetKit.h.
#include "tests/game/StandInSetKit.h"

#include "tools/standin/StandIn.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace TarvonTest
{

const std::string& StandInFolder()
{
	namespace fs = std::filesystem;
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

} // namespace TarvonTest
