// Review sheets of the drawn stand-in figures for a person to look at, on the rig tests' fixture:
// the plants' and zombies' stills with the zombies' walks, the zombies' pictures no rig places,
// and a sheet per other figure of the layers the game plays on it.
#include "framework/ImageLib.h"
#include "tests/tools/StandInRigsTestKit.h"
#include "tests/writers/Writers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace StandInRigsTestKit
{

class StandInRigsReviewWriter : public StandInRigsTest
{
};

// Lays theCells out in rows of theColumns on a pale green sheet, each in a cell as large as the
// largest, and writes the sheet as <review folder>/<theName>.png.
void WriteSheet(const std::vector<Picture>& theCells, int theColumns, const std::string& theName)
{
	int aCellWidth = 0;
	int aCellHeight = 0;
	for (const Picture& aCell : theCells)
	{
		aCellWidth = std::max(aCellWidth, aCell.mWidth);
		aCellHeight = std::max(aCellHeight, aCell.mHeight);
	}
	const int aRows = int(theCells.size() + theColumns - 1) / theColumns;
	ImageLib::Image aSheet;
	aSheet.mWidth = theColumns * aCellWidth;
	aSheet.mHeight = aRows * aCellHeight;
	aSheet.mBits = new uint32_t[size_t(aSheet.mWidth) * size_t(aSheet.mHeight)];
	std::fill(aSheet.mBits, aSheet.mBits + size_t(aSheet.mWidth) * size_t(aSheet.mHeight), 0xFFD8E8C8u);
	for (size_t i = 0; i < theCells.size(); i++)
	{
		const int aLeft = int(i % theColumns) * aCellWidth;
		const int aTop = int(i / theColumns) * aCellHeight;
		const Picture& aCell = theCells[i];
		for (int y = 0; y < aCell.mHeight; y++)
			for (int x = 0; x < aCell.mWidth; x++)
				if (aCell.IsOpaque(x, y))
					aSheet.mBits[size_t(aTop + y) * size_t(aSheet.mWidth) + size_t(aLeft + x)] = aCell.At(x, y) | 0xFF000000u;
	}
	const std::string aPath = WriterFolder() + "/" + theName + ".png";
	EXPECT_TRUE(ImageLib::WritePNGImage(aPath, &aSheet)) << aPath;
	std::printf("review sheet: %s\n", aPath.c_str());
}

// A sheet of every plant's and every zombie kind's
// still, then every zombie figure with all its tracks at idle and at the start and a quarter of
// its walk; a sheet of the zombies' pictures no rig places; and a sheet per other figure of the
// layers the game plays on it, for a person to look at.
TEST_F(StandInRigsReviewWriter, TheFiguresSheets)
{
	std::vector<Picture> aCells;
	for (SeedType aSeed : PlantSeeds())
		aCells.push_back(PlantStill(aSeed));
	for (int aType = RIRIRA; aType <= IMP; aType++)
		aCells.push_back(ZombieStill(RiriraType(aType)));
	for (ReanimationType aReanim : ZombieFigures())
	{
		for (const char* aLayer : { "anim_idle", "anim_walk" })
			if (HasTrack(aReanim, aLayer))
				aCells.push_back(LayerFrame(aReanim, aLayer, 0.0f));
		if (HasTrack(aReanim, "anim_walk"))
			aCells.push_back(LayerFrame(aReanim, "anim_walk", 0.25f));
	}
	WriteSheet(aCells, 10, "figures-sheet");

	// The zombies' pictures that no rig places: the sled's states and inside, the cord three
	// times over as the game strings it, the loose heads and arms, the pogo stick's cels, the
	// seaweed and the glasses.
	std::vector<Picture> aLoose;
	for (const char* anId : { "IMAGE_RIRIRA_BOBSLED1", "IMAGE_RIRIRA_BOBSLED2", "IMAGE_RIRIRA_BOBSLED3",
			 "IMAGE_RIRIRA_BOBSLED4", "IMAGE_RIRIRA_BOBSLED_INSIDE" })
		aLoose.push_back(LoosePicture(anId));
	Picture aCord = LoosePicture("IMAGE_BUNGEECORD");
	const std::vector<uint32_t> aSegment = aCord.mPixels;
	for (int i = 1; i < 3; i++)
		aCord.mPixels.insert(aCord.mPixels.end(), aSegment.begin(), aSegment.end());
	aCord.mHeight *= 3;
	aLoose.push_back(aCord);
	for (const std::string& anId : kLooseHeads)
		aLoose.push_back(LoosePicture(anId));
	for (const char* anId : { "IMAGE_RIRIRADIGGERARM", "IMAGE_RIRIRAJACKBOXARM" })
		aLoose.push_back(LoosePicture(anId));
	for (int aCel = 0; aCel < 3; aCel++)
		aLoose.push_back(LoosePicture("IMAGE_RIRIRAPOGO", aCel));
	for (const char* anId : { "IMAGE_RIRIRA_SEAWEED", "IMAGE_RIRIRASPACEAGEGLASSES" })
		aLoose.push_back(LoosePicture(anId));
	WriteSheet(aLoose, 8, "figures-loose");

	struct Sheet
	{
		const char* mName;
		ReanimationType mType;
		Frame mFrame;
		std::vector<std::pair<const char*, float>> mFrames;
	};
	const Sheet kSheets[] = {
		{ "figure-boss", ReanimationType::Ririra_boss, kBossFrame,
			{ { "anim_idle", 0.0f }, { "anim_enter", 0.0f }, { "anim_spawn_4", 0.5f }, { "anim_stomp_2", 0.5f },
				{ "anim_RV_1", 0.5f }, { "anim_head_enter", 0.5f }, { "anim_head_idle", 0.0f },
				{ "anim_head_attack_1", 0.5f }, { "anim_head_attack_5", 0.5f }, { "anim_death", 0.7f } } },
		{ "figure-zuzo", ReanimationType::CrazyZuzo, kZuzoFrame,
			{ { "anim_idle", 0.0f }, { "anim_enter", 0.5f }, { "anim_smalltalk", 0.25f }, { "anim_blahblah", 0.4f },
				{ "anim_crazy", 0.1f }, { "anim_talk_handing", 0.25f }, { "anim_blink", 0.0f } } },
		{ "figure-snail", ReanimationType::Stinky, kSnailFrame,
			{ { "anim_crawl", 0.0f }, { "anim_crawl", 0.25f }, { "anim_idle", 0.0f }, { "anim_in", 0.5f },
				{ "anim_sleep", 0.0f }, { "turn", 0.5f } } },
		{ "figure-tree", ReanimationType::TreeOfWisdom, kTreeFrame,
			{ { "anim_grow1", 0.9f }, { "anim_grow12", 0.9f }, { "anim_grow50", 0.9f } } },
		{ "figure-mowers", ReanimationType::VoveMower, kMowerFrame, { { "anim_normal", 0.0f }, { "anim_normal", 0.25f } } },
	};
	for (const Sheet& aSheet : kSheets)
	{
		std::vector<Picture> aFrames;
		for (const auto& [aLayer, aTime] : aSheet.mFrames)
			aFrames.push_back(LayerFrame(aSheet.mType, aLayer, aTime, aSheet.mFrame));
		WriteSheet(aFrames, aSheet.mType == ReanimationType::TreeOfWisdom ? 3 : 5, aSheet.mName);
	}
}

} // namespace StandInRigsTestKit
} // namespace TarvonTest
