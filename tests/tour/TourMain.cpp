// The screen tour's entry: "vove_tour <folder> [GoogleTest options]" writes its pictures into the
// folder (made when missing). The walks are GoogleTest cases so that they share the whole-game
// kit with the tests; a filter picks some of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv)
{
	testing::InitGoogleTest(&argc, argv);
	if (argc != 2)
	{
		std::fprintf(stderr, "usage: vove_tour <picture folder> [--gtest_filter=...]\n");
		return 2;
	}
	std::error_code anError;
	std::filesystem::create_directories(argv[1], anError);
	const std::string aFolder = std::filesystem::absolute(argv[1], anError).string();
	setenv("TARVON_WRITE_ART_REVIEW", aFolder.c_str(), 1);
	return RUN_ALL_TESTS();
}
