// The writers' program: `tarvon_writers <writer> <folder>` runs one named writer of the table
// below, which writes its files into the folder; `tarvon_writers --list` names them all. Each
// writer is a GoogleTest case (so that it can use the test kits' fixtures) of a suite ending in
// Writer, built into this program only; a new writer is its source in tests/writers and a row.
#include "tests/writers/Writers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

struct WriterRow
{
	const char* mName;
	// The GoogleTest filter of the writer's cases.
	const char* mCases;
	const char* mWhat;
};

constexpr WriterRow kWriters[] = {
	{ "savegame-seeds", "SaveGameSeedsWriter.*:SaveGameRoundTripSeedsWriter.*",
		"seeds of the saved-level fuzz target: a fresh board, boards in play, an older-format level" },
	{ "art-review", "Levels/ArtBoardReviewWriter.*",
		"screenshots of a fight on a day, a night, a pool and a roof level of the drawn stand-in set" },
	{ "rig-review", "StandInRigsReviewWriter.*",
		"sheets of the stand-in figures: stills, zombie walks, loose pictures and other figures' layers" },
	{ "screen-tour", "ScreenTourWriter.*:Tour/FaceMakerTourWriter.*",
		"the game walked on the drawn set from the title to every screen, a picture of each" },
	{ "mode-tour", "Tour/ModeTourWriter.*",
		"the first seconds of every mini-game, puzzle and survival level, a few pictures of each" },
};

std::string gWriterFolder;

int Usage(const char* theProgram)
{
	std::fprintf(stderr, "usage: %s <writer> <folder>   (or --list)\nwriters:\n", theProgram);
	for (const WriterRow& aRow : kWriters)
		std::fprintf(stderr, "  %-16s %s\n", aRow.mName, aRow.mWhat);
	return 2;
}

const WriterRow* FindWriter(const char* theName)
{
	for (const WriterRow& aRow : kWriters)
		if (std::strcmp(aRow.mName, theName) == 0)
			return &aRow;
	return nullptr;
}

} // namespace

const std::string& WriterFolder()
{
	return gWriterFolder;
}

} // namespace TarvonTest

int main(int argc, char** argv)
{
	using namespace TarvonTest;
	if (argc == 2 && std::strcmp(argv[1], "--list") == 0)
	{
		for (const WriterRow& aRow : kWriters)
			std::printf("%-16s %s\n", aRow.mName, aRow.mWhat);
		return 0;
	}
	const WriterRow* aWriter = argc == 3 ? FindWriter(argv[1]) : nullptr;
	if (aWriter == nullptr)
		return Usage(argv[0]);
	std::error_code anError;
	std::filesystem::create_directories(argv[2], anError);
	gWriterFolder = std::filesystem::absolute(argv[2]).string();
	// The review-picture helpers of the GL kits write where this writer writes.
	setenv("TARVON_WRITE_ART_REVIEW", gWriterFolder.c_str(), 1);
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	const std::string aFilter = std::string("--gtest_filter=") + aWriter->mCases;
	// GoogleTest moves the arguments down over the ones it takes, up to argv's closing null.
	std::vector<char*> anArgs = { argv[0], const_cast<char*>(aFilter.c_str()), nullptr };
	int aCount = int(anArgs.size()) - 1;
	testing::InitGoogleTest(&aCount, anArgs.data());
	const int aResult = RUN_ALL_TESTS();
	// A row whose filter names no case wrote nothing.
	if (testing::UnitTest::GetInstance()->test_to_run_count() == 0)
	{
		std::fprintf(stderr, "%s: the writer %s has no cases (%s)\n", argv[0], aWriter->mName, aWriter->mCases);
		return 1;
	}
	return aResult;
}
