// The drawn stand-in figures as the game shows them: the generator's reanimation definitions and
// part pictures written into a resource folder, loaded by the game's reanimation code and drawn
// into memory images. Plants stand in their cell on its floor line, zombies walk on the row line,
// the still pictures of different kinds can be told apart, the layers the game plays move, and
// the zombies' pictures no rig places show each state and each kind as its own.
#include "tests/tools/StandInRigsTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace StandInRigsTestKit
{

TEST_F(StandInRigsTest, PlantsStandInTheirCellOnTheFloorLineAndZombiesWalkOnTheRowLine)
{
	for (SeedType aSeed : PlantSeeds())
	{
		// The coffee bean's still is drawn small, to sit on top of another plant.
		if (aSeed == COFFEE_BEAN)
			continue;
		SCOPED_TRACE(GetPlantDefinition(aSeed).plantName);
		int anOffsetX, anOffsetY;
		const std::vector<int> aBox = PlantStill(aSeed, &anOffsetX, &anOffsetY).Bounds();
		ASSERT_GE(aBox[2], 0) << "nothing drawn";
		// The cob cannon stands on two cells.
		const int aCells = aSeed == COB_CANNON ? 2 : 1;
		EXPECT_GE(aBox[0], -anOffsetX);
		EXPECT_GE(aBox[1], -anOffsetY);
		EXPECT_LT(aBox[2], -anOffsetX + aCells * kPlantCellWidth);
		EXPECT_NEAR(aBox[3], -anOffsetY + kPlantFloorY - 1, 2);
	}
	int aWalkers = 0;
	for (ReanimationType aReanim : ZombieFigures())
	{
		if (!HasTrack(aReanim, "anim_walk"))
			continue;
		SCOPED_TRACE(ReanimName(aReanim));
		aWalkers++;
		const std::vector<int> aBox = LayerFrame(aReanim, "anim_walk", 0.0f).Bounds();
		EXPECT_NEAR(aBox[3], kZombieOrigin + kZombieFeetY - 1, 2);
	}
	EXPECT_GE(aWalkers, 15);
}

// A zen-garden sprout stands in the middle of its cell on the floor line, as the plants do, so that
// it grows out of the pot under it; the wet soil swapped into the pot's top is the top's size.
TEST_F(StandInRigsTest, TheZenSproutStandsOnTheFloorLineOfItsPot)
{
	constexpr Frame kCell = { 0, 0, kPlantCellWidth, 110 };
	for (const char* aLayer : { "anim_idle", "anim_idle_noflower" })
	{
		SCOPED_TRACE(aLayer);
		const std::vector<int> aBox = LayerFrame(ReanimationType::ZenGarden_sprout, aLayer, 0.0f, kCell).Bounds();
		ASSERT_GE(aBox[2], 0) << "nothing drawn";
		EXPECT_NEAR(aBox[3], kPlantFloorY - 1, 3);
		EXPECT_NEAR((aBox[0] + aBox[2]) / 2.0, kPlantCellWidth / 2.0, 4);
	}
	const ImageShape& aWet = ShapeOf("IMAGE_REANIM_POT_TOP_DARK");
	for (const ReanimImage& anImage : ReanimImages())
		if (anImage.mId == "IMAGE_REANIM_POT_TOP")
		{
			EXPECT_EQ(aWet.mCelWidth, anImage.mCelWidth);
			EXPECT_EQ(aWet.mCelHeight, anImage.mCelHeight);
		}
}

// A sod roll, started at the lawn's corner, rolls along the middle row's grass from the house to
// the street over its animation, its cap with it, as the sod is laid behind it.
TEST_F(StandInRigsTest, TheSodRollRollsAlongItsRow)
{
	ReanimatorEnsureDefinitionLoaded(ReanimationType::SodRoll, false);
	Reanimation aRoll;
	aRoll.ReanimationInitializeType(0.0f, 0.0f, ReanimationType::SodRoll);
	aRoll.SetFramesForLayer("anim_sodroll");
	for (const char* aTrack : { "SodRoll", "SodRollCap" })
	{
		SCOPED_TRACE(aTrack);
		const int anIndex = aRoll.FindTrackIndex(aTrack);
		ASSERT_GE(anIndex, 0);
		ReanimatorTransform aStart, anEnd;
		aRoll.animTime = 0.0f;
		aRoll.GetCurrentTransform(anIndex, &aStart);
		aRoll.animTime = 0.99f;
		aRoll.GetCurrentTransform(anIndex, &anEnd);
		EXPECT_LT(aStart.x, 60.0f);
		EXPECT_GT(anEnd.x, 650.0f);
		for (const ReanimatorTransform& aPlace : { aStart, anEnd })
		{
			EXPECT_GE(aPlace.y, 280.0f - 10.0f);
			EXPECT_LE(aPlace.y + 60.0f, 380.0f);
		}
	}
}

TEST_F(StandInRigsTest, StillsOfDifferentKindsDiffer)
{
	// Shares of the pixels either picture covers that must differ plainly.
	constexpr double kPlantShare = 0.2;
	constexpr double kZombieShare = 0.05;
	std::vector<std::pair<SeedType, Picture>> aPlants;
	for (SeedType aSeed : PlantSeeds())
		aPlants.emplace_back(aSeed, PlantStill(aSeed));
	for (size_t i = 0; i < aPlants.size(); i++)
		for (size_t j = i + 1; j < aPlants.size(); j++)
		{
			// The repeater facing left is the repeater.
			if (aPlants[j].first == REPEATER_LEFT || aPlants[i].first == REPEATER_LEFT)
				continue;
			EXPECT_GE(DifferingShare(aPlants[i].second, aPlants[j].second), kPlantShare)
				<< GetPlantDefinition(aPlants[i].first).plantName << " against " << GetPlantDefinition(aPlants[j].first).plantName;
		}

	std::vector<std::pair<RiriraType, Picture>> aZombies;
	for (int aType = RIRIRA; aType <= IMP; aType++)
		aZombies.emplace_back(RiriraType(aType), ZombieStill(RiriraType(aType)));
	for (size_t i = 0; i < aZombies.size(); i++)
		for (size_t j = i + 1; j < aZombies.size(); j++)
			EXPECT_GE(DifferingShare(aZombies[i].second, aZombies[j].second), kZombieShare)
				<< aZombies[i].first << " against " << aZombies[j].first;

	// A plant and a zombie, both drawn at the same origin, never look alike.
	for (SeedType aSeed : { PEASHOOTER, SUNFLOWER, WALL_NUT })
	{
		const Picture aPlant = Draw(200, 210, [&](Vorla::Graphics& g) {
			ReanimatorCache::DrawReanimatorFrame(&g, float(kZombieOrigin), float(kZombieOrigin),
				GetPlantDefinition(aSeed).reanimationType, "anim_idle", DrawVariation::Normal);
		});
		for (const auto& aZombie : aZombies)
			EXPECT_GE(DifferingShare(aPlant, aZombie.second), kPlantShare) << aSeed << " against " << aZombie.first;
	}
}

TEST_F(StandInRigsTest, PlayedLayersMoveAndTheGroundAdvancesInTheWalk)
{
	struct Case
	{
		ReanimationType mType;
		const char* mLayer;
		Frame mFrame = kZombieFrame;
	};
	const Case kCases[] = {
		{ ReanimationType::SunFlower, "anim_idle" },
		{ ReanimationType::PeaShooterSingle, "anim_head_idle" },
		{ ReanimationType::PeaShooterSingle, "anim_shooting" },
		{ ReanimationType::Chomper, "anim_bite" },
		{ ReanimationType::Ririra, "anim_idle" },
		{ ReanimationType::Ririra, "anim_walk" },
		{ ReanimationType::Ririra, "anim_eat" },
		{ ReanimationType::Ririra, "anim_death" },
		{ ReanimationType::Ririra_football, "anim_walk" },
		{ ReanimationType::Ririra_boss, "anim_idle", kBossFrame },
		{ ReanimationType::Ririra_boss, "anim_spawn_3", kBossFrame },
		{ ReanimationType::Ririra_boss, "anim_stomp_2", kBossFrame },
		{ ReanimationType::Ririra_boss, "anim_head_enter", kBossFrame },
		{ ReanimationType::Ririra_boss, "anim_head_attack_3", kBossFrame },
		{ ReanimationType::Ririra_boss, "anim_death", kBossFrame },
		{ ReanimationType::CrazyZuzo, "anim_idle", kZuzoFrame },
		{ ReanimationType::CrazyZuzo, "anim_smalltalk", kZuzoFrame },
		{ ReanimationType::CrazyZuzo, "anim_crazy", kZuzoFrame },
		{ ReanimationType::CrazyZuzo, "anim_leave", kZuzoFrame },
		{ ReanimationType::Stinky, "anim_crawl", kSnailFrame },
		{ ReanimationType::Stinky, "anim_in", kSnailFrame },
		{ ReanimationType::VoveMower, "anim_normal", kMowerFrame },
		{ ReanimationType::PoolCleaner, "anim_water", kMowerFrame },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(std::string(ReanimName(aCase.mType)) + " " + aCase.mLayer);
		ASSERT_TRUE(HasTrack(aCase.mType, aCase.mLayer));
		const Picture aStart = LayerFrame(aCase.mType, aCase.mLayer, 0.0f, aCase.mFrame);
		const Picture aQuarter = LayerFrame(aCase.mType, aCase.mLayer, 0.25f, aCase.mFrame);
		EXPECT_GT(DifferingShare(aStart, aQuarter), 0.01);
	}

	for (ReanimationType aReanim : ZombieFigures())
	{
		if (!HasTrack(aReanim, "anim_walk") || !HasTrack(aReanim, "_ground"))
			continue;
		Reanimation aBody;
		aBody.ReanimationInitializeType(0.0f, 0.0f, aReanim);
		SCOPED_TRACE(ReanimName(aReanim));
		aBody.SetFramesForLayer("anim_walk");
		const int aGround = aBody.FindTrackIndex("_ground");
		ReanimatorTransform aFirst, aLast;
		aBody.animTime = 0.0f;
		aBody.GetCurrentTransform(aGround, &aFirst);
		aBody.animTime = 0.9f;
		aBody.GetCurrentTransform(aGround, &aLast);
		EXPECT_GT(aLast.x, aFirst.x + 10.0f);
	}
}

// The share of theBox's pixels (left, top, right and bottom, exclusive) that are opaque.
double CoveredShare(const Picture& thePicture, int theLeft, int theTop, int theRight, int theBottom)
{
	int aCovered = 0;
	for (int y = theTop; y < theBottom; y++)
		for (int x = theLeft; x < theRight; x++)
			aCovered += thePicture.IsOpaque(x, y) ? 1 : 0;
	return double(aCovered) / ((theRight - theLeft) * (theBottom - theTop));
}

// The boss, Revid Zuzo, the snail and the mowers drawn at a frame the game shows them in: each
// fills a good share of the box it stands in where the game draws it, and its parts spread over
// the box instead of lying on one point.
TEST_F(StandInRigsTest, OtherFiguresFillTheirPlaceWithTheirPartsSpreadOut)
{
	struct Case
	{
		ReanimationType mType;
		const char* mLayer;
		Frame mFrame;
		// The box in the picture, and how much of it the figure covers at least.
		int mLeft, mTop, mRight, mBottom;
		double mShare;
	};
	// The boss's box is the lawn's right edge where shots hit it (x 700 to 800 on the screen,
	// under the top-right buttons), Revid Zuzo's the screen's left, left of his bubble.
	const Case kCases[] = {
		{ ReanimationType::Ririra_boss, "anim_idle", kBossFrame, 220, 80, 320, 560, 0.35 },
		{ ReanimationType::CrazyZuzo, "anim_idle", kZuzoFrame, 20, 30, 280, 600, 0.4 },
		{ ReanimationType::Stinky, "anim_crawl", kSnailFrame, 12, 12, 88, 66, 0.35 },
		{ ReanimationType::VoveMower, "anim_normal", kMowerFrame, 10, 10, 66, 54, 0.25 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(std::string(ReanimName(aCase.mType)) + " " + aCase.mLayer);
		const Picture aFrame = LayerFrame(aCase.mType, aCase.mLayer, 0.0f, aCase.mFrame);
		EXPECT_GE(CoveredShare(aFrame, aCase.mLeft, aCase.mTop, aCase.mRight, aCase.mBottom), aCase.mShare);
		const std::vector<int> aBox = aFrame.Bounds();
		EXPECT_GE(aBox[2] - aBox[0], (aCase.mRight - aCase.mLeft) * 7 / 10);
		EXPECT_GE(aBox[3] - aBox[1], (aCase.mBottom - aCase.mTop) * 7 / 10);
	}

	// The boss lowers its head to the lawn, and its still (the almanac's) shows that head.
	const std::vector<int> aStanding = LayerFrame(ReanimationType::Ririra_boss, "anim_idle", 0.0f, kBossFrame).Bounds();
	const std::vector<int> aLowered =
		LayerFrame(ReanimationType::Ririra_boss, "anim_head_idle", 0.0f, kBossFrame).Bounds();
	EXPECT_LT(aLowered[0], aStanding[0] - 150);
	EXPECT_GT(aLowered[1], aStanding[1] + 10);
	EXPECT_GE(CoveredShare(ZombieStill(BOSS), 0, 0, 200, 210), 0.3);

	// A blink shows his closed eyes alone, over his open eyes (148, 150, 66 by 36 on his figure):
	// the game draws it on his head's track, so it must not land on his hat above them.
	const std::vector<int> aBlink = LayerFrame(ReanimationType::CrazyZuzo, "anim_blink", 0.0f, kZuzoFrame).Bounds();
	EXPECT_GE(aBlink[0], 140);
	EXPECT_LE(aBlink[2], 222);
	EXPECT_GE(aBlink[1], 142);
	EXPECT_LE(aBlink[3], 194);
	EXPECT_GE(aBlink[2] - aBlink[0], 50);

	// The tree grows: within its box on its garden, the tree of twelve feet is another picture
	// than the sapling.
	const Picture aSapling = LayerFrame(ReanimationType::TreeOfWisdom, "anim_grow1", 0.9f, kTreeFrame);
	const Picture aTall = LayerFrame(ReanimationType::TreeOfWisdom, "anim_grow12", 0.9f, kTreeFrame);
	Picture aSaplingBox, aTallBox;
	for (auto [aFrom, aTo] : { std::pair(&aSapling, &aSaplingBox), std::pair(&aTall, &aTallBox) })
	{
		aTo->mWidth = 225;
		aTo->mHeight = 305;
		for (int y = 155; y < 460; y++)
			for (int x = 280; x < 505; x++)
				aTo->mPixels.push_back(aFrom->At(x, y));
	}
	EXPECT_GE(DifferingShare(aSaplingBox, aTallBox), 0.2);
}

// The pictures the game swaps as a thing wears or loses something (the sled as the team's sled
// takes damage, the pogo stick with fewer hands on it) and the heads of different kinds: every
// two of one set differ plainly, and each fills a good share of its picture.
TEST(StandInLooseFigureTest, EachStateAndEachKindsHeadLooksItsOwn)
{
	struct Set
	{
		const char* mName;
		std::vector<std::pair<std::string, int>> mCels;
		double mShare;
	};
	std::vector<std::pair<std::string, int>> aHeads;
	for (const std::string& anId : kLooseHeads)
		aHeads.emplace_back(anId, 0);
	const Set kSets[] = {
		{ "sled",
			{ { "IMAGE_RIRIRA_BOBSLED1", 0 }, { "IMAGE_RIRIRA_BOBSLED2", 0 }, { "IMAGE_RIRIRA_BOBSLED3", 0 },
				{ "IMAGE_RIRIRA_BOBSLED4", 0 }, { "IMAGE_RIRIRA_BOBSLED_INSIDE", 0 } },
			0.05 },
		{ "pogo", { { "IMAGE_RIRIRAPOGO", 0 }, { "IMAGE_RIRIRAPOGO", 1 }, { "IMAGE_RIRIRAPOGO", 2 } }, 0.05 },
		{ "heads", aHeads, 0.03 },
	};
	for (const Set& aSet : kSets)
	{
		SCOPED_TRACE(aSet.mName);
		std::vector<Picture> aPictures;
		for (const auto& [anId, aCel] : aSet.mCels)
		{
			aPictures.push_back(LoosePicture(anId, aCel));
			const std::vector<int> aBox = aPictures.back().Bounds();
			EXPECT_GE((aBox[2] - aBox[0]) * (aBox[3] - aBox[1]), 20 * 20) << anId << " " << aCel;
		}
		for (size_t i = 0; i < aPictures.size(); i++)
			for (size_t j = i + 1; j < aPictures.size(); j++)
				EXPECT_GE(DifferingShare(aPictures[i], aPictures[j]), aSet.mShare)
					<< aSet.mCels[i].first << " " << aSet.mCels[i].second << " against " << aSet.mCels[j].first << " "
					<< aSet.mCels[j].second;
	}
}

// The game draws the sled from 76 pixels ahead of the leader's origin and 15 below the drawing
// rider's, whose figure stands 12 higher than a walker's: the shell runs from just above the
// riders' hips (86 in the rig) to below their feet, from ahead of the leader to past the third
// rider 150 behind it, and never lies across their chests.
TEST(StandInLooseFigureTest, TheSledsShellCarriesTheRidersFromTheHipsDown)
{
	constexpr int kSledX = -76;
	constexpr int kSledY = 15;
	constexpr int kRiderY = -12;
	constexpr int kHipsY = 86;
	for (const char* anId : { "IMAGE_RIRIRA_BOBSLED1", "IMAGE_RIRIRA_BOBSLED2", "IMAGE_RIRIRA_BOBSLED3" })
	{
		SCOPED_TRACE(anId);
		const std::vector<int> aBox = LoosePicture(anId).Bounds();
		ASSERT_GE(aBox[2], 0) << "nothing drawn";
		EXPECT_GE(kSledY + aBox[1], kRiderY + kHipsY - 12);
		EXPECT_GE(kSledY + aBox[3], kRiderY + kZombieFeetY);
		EXPECT_LE(kSledX + aBox[0], 10);
		EXPECT_GE(kSledX + aBox[2], 150 + 70);
	}
}

} // namespace StandInRigsTestKit
} // namespace TarvonTest
