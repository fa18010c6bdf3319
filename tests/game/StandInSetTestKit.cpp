// The stand-in data sets of the game's tests; see StandInSetTestKit.h.
#include "tests/game/StandInSetTestKit.h"

#include "tests/support/ReviewPicture.h"

#include "tools/standin/StandIn.h"
#include "tools/standin/StandInStrings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace TarvonTest
{

namespace
{

// Built on the first call and never deleted, so each ScopedStandInPak swaps in the same layer.
// StandInFolder runs first and writes the set if main.pak is not there yet.
PakInterface* StandInPakInterface()
{
	static PakInterface* const aLayer = [] {
		auto* aNew = new PakInterface();
		aNew->AddPakFile(StandInFolder() + "/main.pak");
		return aNew;
	}();
	return aLayer;
}

} // namespace

ScopedStandInPak::ScopedStandInPak() : mSwap(gPakInterface, StandInPakInterface()) {}

testing::AssertionResult ShowsFill(uint32_t thePixel, std::string_view theImage)
{
	const uint32_t aFill = TarvonStandIn::CelColor(theImage, 0);
	if (!ChannelsNear(thePixel, aFill, 8))
		return testing::AssertionFailure() << std::hex << thePixel << " is not the fill " << aFill << " of "
										   << theImage;
	return testing::AssertionSuccess();
}

namespace
{

namespace fs = std::filesystem;

// Only the presence of main.pak decides: an existing one is used as it is, whatever isFlat says,
// so the two sets need folders of their own.
std::string EnsureSet(const char* theFolder, bool isFlat)
{
	std::string aFolder = theFolder;
	if (!fs::exists(fs::path(aFolder) / "main.pak"))
	{
		std::string anError;
		fs::create_directories(aFolder);
		TarvonStandIn::PictureOptions anOptions;
		anOptions.mFlat = isFlat;
		EXPECT_TRUE(TarvonStandIn::WriteStandInSet(aFolder, anOptions, &anError)) << anError;
	}
	return aFolder;
}

} // namespace

const std::string& StandInFolder()
{
	static const std::string kFolder = EnsureSet(TARVON_STANDIN_DIR, true);
	return kFolder;
}

const std::string& StandInArtFolder()
{
	static const std::string kFolder = EnsureSet(TARVON_STANDIN_ART_DIR, false);
	return kFolder;
}

void UseStandInArtSet(const std::string& theResDir)
{
	const fs::path aLink = fs::path(theResDir) / "main.pak";
	// Creating a link fails where a file already exists. Removing takes away an old link but not
	// the file it points to, and is no error when nothing is there.
	fs::remove(aLink);
	// A relative target would be looked up from theResDir, not from the working directory.
	fs::create_symlink(fs::path(StandInArtFolder()) / "main.pak", aLink);
}

std::string StandInText(const std::string& theKey)
{
	static const std::vector<std::pair<std::string, std::string>> kEntries = TarvonStandIn::StringEntries();
	for (const auto& [aKey, aText] : kEntries)
		if (aKey == theKey)
			return aText;
	// A missing key fails the test but still returns, with an empty text.
	ADD_FAILURE() << "no stand-in text for " << theKey;
	return std::string();
}

std::string FillIn(std::string theText, const std::string& theTag, const std::string& theValue)
{
	const std::string aTag = "{" + theTag + "}";
	// With tag N and value 12, "{N} of {N}" is filled at 0, searched on from 2, filled at 6 and
	// becomes "12 of 12".
	for (size_t aPos = theText.find(aTag); aPos != std::string::npos; aPos = theText.find(aTag, aPos + theValue.size()))
		theText.replace(aPos, aTag.size(), theValue);
	return theText;
}

} // namespace TarvonTest
