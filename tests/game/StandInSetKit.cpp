// The stand-in data set of the game's tests; see StandInSetKit.h.
#include "tests/game/StandInSetKit.h"

#include "tools/standin/StandIn.h"
#include "tools/standin/StandInStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace TarvonTest
{

// The path is worked out on the first call and kept, so later calls neither look at the disk nor
// write the set again.
const std::string& StandInFolder()
{
	namespace fs = std::filesystem;
	static const std::string kFolder = [] {
		std::string aFolder = TARVON_STANDIN_DIR;
		if (!fs::exists(fs::path(aFolder) / "main.pak"))
		{
			// A failed write is reported as a test failure without stopping, so the path is
			// returned either way.
			std::string anError;
			fs::create_directories(aFolder);
			EXPECT_TRUE(TarvonStandIn::WriteStandInSet(aFolder, &anError)) << anError;
		}
		return aFolder;
	}();
	return kFolder;
}

std::string StandInText(const std::string& theKey)
{
	static const std::vector<std::pair<std::string, std::string>> kEntries = TarvonStandIn::StringEntries();
	for (const auto& [aKey, aText] : kEntries)
		if (aKey == theKey)
			return aText;
	ADD_FAILURE() << "no stand-in text for " << theKey;
	return std::string();
}

std::string FillIn(std::string theText, const std::string& theTag, const std::string& theValue)
{
	const std::string aTag = "{" + theTag + "}";
	// The search resumes behind the inserted value, so a value holding the tag itself cannot loop:
	// "{A}" filled with "{A}!" gives "{A}!" and ends.
	for (size_t aPos = theText.find(aTag); aPos != std::string::npos; aPos = theText.find(aTag, aPos + theValue.size()))
		theText.replace(aPos, aTag.size(), theValue);
	return theText;
}

} // namespace TarvonTest
