// The drawn stand-in figures as the game shows them: the generator's reanimation definitions and
// part pictures written into a resource folder, loaded by the game's reanimation code and drawn
// into memory images. Plants stand in their cell on its floor line, zombies walk on the row line,
// the still pictures of different kinds can be told apart, the layers the game plays move, and
// the zombies' pictures no rig places show each state and each kind as its own.
#include "effects/Reanimator.h"
#include "framework/Common.h"
#include "framework/Graphics.h"
#include "framework/ImageLib.h"
#include "framework/MemoryImage.h"
#include "game/Plant.h"
#include "game/ReanimationVove.h"
#include "game/Ririra.h"
#include "tests/game/ActorTestKit.h"
#include "tests/support/ReviewPicture.h"
#include "tests/support/TempDir.h"
#include "tools/standin/StandIn.h"
#include "tools/standin/StandInReanim.h"
#include "tools/standin/StandInRigs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace StandInRigsTestFile
{

using namespace TarvonStandIn;

// The zombie still's frame is drawn at (40, 40) of its 200 x 210 picture.
constexpr int kZombieOrigin = 40;

// Where a figure's frame is drawn: its origin's place in a picture of a size.
struct Frame
{
	int mOriginX;
	int mOriginY;
	int mWidth;
	int mHeight;
};
constexpr Frame kZombieFrame = { kZombieOrigin, kZombieOrigin, 200, 210 };
// The boss and Revid Zuzo stand on the screen itself: the right and the left of it.
constexpr Frame kBossFrame = { -480, 0, 320, 600 };
constexpr Frame kZuzoFrame = { 0, 0, 300, 600 };
constexpr Frame kSnailFrame = { 12, 12, 100, 80 };
constexpr Frame kTreeFrame = { 0, 0, 800, 600 };
constexpr Frame kMowerFrame = { 10, 10, 80, 70 };

// A memory image's opaque pixels and where they lie.
struct Picture
{
	int mWidth = 0;
	int mHeight = 0;
	std::vector<uint32_t> mPixels;

	uint32_t At(int theX, int theY) const { return mPixels[size_t(theY) * size_t(mWidth) + size_t(theX)]; }
	bool IsOpaque(int theX, int theY) const { return (At(theX, theY) >> 24) > 64; }

	// The smallest rectangle holding every opaque pixel: left, top, right and bottom inclusive.
	std::vector<int> Bounds() const
	{
		std::vector<int> aBox = { mWidth, mHeight, -1, -1 };
		for (int y = 0; y < mHeight; y++)
			for (int x = 0; x < mWidth; x++)
				if (IsOpaque(x, y))
					aBox = { std::min(aBox[0], x), std::min(aBox[1], y), std::max(aBox[2], x), std::max(aBox[3], y) };
		return aBox;
	}
};

// The share of the pixels opaque in either picture whose colours differ plainly.
double DifferingShare(const Picture& theA, const Picture& theB)
{
	int aCovered = 0;
	int aDiffering = 0;
	for (int y = 0; y < theA.mHeight; y++)
		for (int x = 0; x < theA.mWidth; x++)
		{
			if (!theA.IsOpaque(x, y) && !theB.IsOpaque(x, y))
				continue;
			aCovered++;
			const uint32_t a = theA.At(x, y);
			const uint32_t b = theB.At(x, y);
			int aMost = 0;
			for (int aShift : { 0, 8, 16, 24 })
				aMost = std::max(aMost, std::abs(int((a >> aShift) & 0xFF) - int((b >> aShift) & 0xFF)));
			if (aMost > 40)
				aDiffering++;
		}
	return aCovered == 0 ? 0.0 : double(aDiffering) / aCovered;
}

template <typename Fn> Picture Draw(int theWidth, int theHeight, Fn theDraw)
{
	Vorla::MemoryImage anImage;
	anImage.Create(theWidth, theHeight);
	anImage.Clear();
	{
		Vorla::Graphics g(&anImage);
		g.SetLinearBlend(true);
		theDraw(g);
	}
	Picture aPicture;
	aPicture.mWidth = theWidth;
	aPicture.mHeight = theHeight;
	const uint32_t* aBits = anImage.GetBits();
	aPicture.mPixels.assign(aBits, aBits + size_t(theWidth) * size_t(theHeight));
	return aPicture;
}

class StandInRigsTest : public ActorTest
{
protected:
	// The drawn set's definitions, and the part pictures of the figures, the zen sprout, the sod
	// roll and the flag the flag zombie's still carries, written once for the suite.
	static void SetUpTestSuite()
	{
		sSet = new TempDir();
		std::vector<std::string> aFigures = { "reanim/RIRIRA_FLAGPOLE_", "reanim/ZENGARDEN_SPROUT_",
			"reanim/SODROLL_" };
		for (int aType = 0; aType < NUM_REANIMS; aType++)
		{
			const ReanimationType aReanim = ReanimationType(aType);
			sSet->Write("res/" + ReanimPath(aReanim), MakeReanimDefinition(aReanim));
			if (FamilyOfType(aReanim) != RigFamily::Other)
			{
				std::string aName = ReanimName(aReanim);
				for (char& aChar : aName)
					aChar = char(std::toupper(static_cast<unsigned char>(aChar)));
				aFigures.push_back("reanim/" + aName + "_");
			}
		}
		for (const ReanimImage& anImage : ReanimImages())
		{
			if (std::none_of(aFigures.begin(), aFigures.end(),
					[&](const std::string& thePrefix) { return anImage.mPath.rfind(thePrefix, 0) == 0; }))
				continue;
			const ImageShape aShape { "", anImage.mCelWidth, anImage.mCelHeight, 1, anImage.mCols };
			std::unique_ptr<ImageLib::Image> aPicture = MakePicture(anImage.mId, aShape, {});
			ASSERT_TRUE(ImageLib::WritePNGImage(sSet->File("res/" + anImage.mPath + ".png"), aPicture.get()));
		}
	}
	static void TearDownTestSuite()
	{
		delete sSet;
		sSet = nullptr;
	}

	StandInRigsTest()
	{
		Vorla::SetResourceFolder(sSet->File("res"));
		ReanimatorFreeDefinitions();
		ReanimatorLoadDefinitions(gVoveReanimationArray, NUM_REANIMS);
	}

	// A plant's still in its picture's own size, whose top-left corner is theOffset from the
	// plant's origin.
	static Picture PlantStill(SeedType theSeed, int* theOffsetX = nullptr, int* theOffsetY = nullptr)
	{
		int anOffsetX, anOffsetY, aWidth, aHeight;
		ReanimatorCache::GetPlantImageSize(theSeed, anOffsetX, anOffsetY, aWidth, aHeight);
		if (theOffsetX != nullptr)
			*theOffsetX = anOffsetX;
		if (theOffsetY != nullptr)
			*theOffsetY = anOffsetY;
		// Every picture in the largest size, so that any two can be compared.
		return Draw(200, 160,
			[&](Vorla::Graphics& g) { ReanimatorCache::DrawPlantPicture(&g, theSeed, DrawVariation::Normal); });
	}
	static Picture ZombieStill(RiriraType theType)
	{
		return Draw(200, 210, [&](Vorla::Graphics& g) { ReanimatorCache::DrawRiriraPicture(&g, theType); });
	}
	// A frame of a layer, theTime (0 to 1) into it, drawn at theOrigin of a picture of theSize.
	static Picture LayerFrame(ReanimationType theType, const char* theLayer, float theTime,
		const Frame& theFrame = kZombieFrame)
	{
		return Draw(theFrame.mWidth, theFrame.mHeight, [&](Vorla::Graphics& g) {
			Reanimation aReanim;
			aReanim.ReanimationInitializeType(float(theFrame.mOriginX), float(theFrame.mOriginY), theType);
			aReanim.SetFramesForLayer(theLayer);
			aReanim.animTime = theTime;
			aReanim.Update();
			aReanim.animRate = 0.0f;
			aReanim.animTime = theTime;
			aReanim.Draw(&g);
		});
	}

	static std::vector<SeedType> PlantSeeds()
	{
		std::vector<SeedType> aSeeds;
		for (int aSeed = PEASHOOTER; aSeed <= IMITATER; aSeed++)
		{
			const ReanimationType aType = GetPlantDefinition(SeedType(aSeed)).reanimationType;
			if (aType != ReanimationType::None && FamilyOfType(aType) == RigFamily::Plant)
				aSeeds.push_back(SeedType(aSeed));
		}
		return aSeeds;
	}

	// The zombie figures, their definitions loaded.
	static std::vector<ReanimationType> ZombieFigures()
	{
		std::vector<ReanimationType> aTypes;
		for (int aType = 0; aType < NUM_REANIMS; aType++)
			if (FamilyOfType(ReanimationType(aType)) == RigFamily::Zombie)
			{
				ReanimatorEnsureDefinitionLoaded(ReanimationType(aType), false);
				aTypes.push_back(ReanimationType(aType));
			}
		return aTypes;
	}
	static bool HasTrack(ReanimationType theType, const char* theTrack)
	{
		Reanimation aProbe;
		aProbe.ReanimationInitializeType(0.0f, 0.0f, theType);
		return aProbe.TrackExists(theTrack);
	}

	static TempDir* sSet;
};

TempDir* StandInRigsTest::sSet = nullptr;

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
	// The boss's box is the lawn's right edge (x 540 to 800 on the screen), Revid Zuzo's the
	// screen's left, left of his bubble.
	const Case kCases[] = {
		{ ReanimationType::Ririra_boss, "anim_idle", kBossFrame, 60, 0, 320, 560, 0.35 },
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
	EXPECT_LT(aLowered[0], aStanding[0] - 30);
	EXPECT_GT(aLowered[1], aStanding[1] + 60);
	EXPECT_GE(CoveredShare(ZombieStill(BOSS), 0, 0, 200, 210), 0.3);

	// A blink shows his closed eyes alone, where his eyes are on his head.
	const std::vector<int> aBlink = LayerFrame(ReanimationType::CrazyZuzo, "anim_blink", 0.0f, kZuzoFrame).Bounds();
	EXPECT_GE(aBlink[0], 70);
	EXPECT_LE(aBlink[2], 150);
	EXPECT_GE(aBlink[1], 55);
	EXPECT_LE(aBlink[3], 100);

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

// A cel of a picture of the set that no rig places, drawn in the shape the set gives it.
Picture LoosePicture(const std::string& theId, int theCel = 0)
{
	const ImageShape& aShape = ShapeOf(theId);
	std::unique_ptr<ImageLib::Image> anImage = MakePicture(theId, aShape, {});
	Picture aPicture;
	aPicture.mWidth = aShape.mCelWidth;
	aPicture.mHeight = aShape.mCelHeight;
	const int aLeft = (theCel % aShape.mCols) * aShape.mCelWidth;
	const int aTop = (theCel / aShape.mCols) * aShape.mCelHeight;
	for (int y = 0; y < aShape.mCelHeight; y++)
		for (int x = 0; x < aShape.mCelWidth; x++)
			aPicture.mPixels.push_back(anImage->mBits[size_t(aTop + y) * size_t(anImage->mWidth) + size_t(aLeft + x)]);
	return aPicture;
}

// The zombie kinds' loose heads, in the order of the kinds they come off.
const std::vector<std::string> kLooseHeads = { "IMAGE_RIRIRAPOLEVAULTERHEAD", "IMAGE_RIRIRAFOOTBALLHEAD",
	"IMAGE_RIRIRADANCERHEAD", "IMAGE_RIRIRABACKUPDANCERHEAD", "IMAGE_RIRIRABOBSLEDHEAD", "IMAGE_RIRIRADOLPHINRIDERHEAD",
	"IMAGE_RIRIRABALLOONHEAD", "IMAGE_RIRIRADIGGERHEAD", "IMAGE_RIRIRALADDERHEAD", "IMAGE_RIRIRAYETIHEAD",
	"IMAGE_RIRIRAIMPHEAD" };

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
	const std::string aPath = std::string(std::getenv("TARVON_WRITE_ART_REVIEW")) + "/" + theName + ".png";
	EXPECT_TRUE(ImageLib::WritePNGImage(aPath, &aSheet)) << aPath;
	std::printf("review sheet: %s\n", aPath.c_str());
}

// With TARVON_WRITE_ART_REVIEW naming a folder: a sheet of every plant's and every zombie kind's
// still, then every zombie figure with all its tracks at idle and at the start and a quarter of
// its walk; a sheet of the zombies' pictures no rig places; and a sheet per other figure of the
// layers the game plays on it, for a person to look at.
TEST_F(StandInRigsTest, WritesAReviewSheetWhenAsked)
{
	if (!ReviewPicturesAsked())
		GTEST_SKIP() << "no review pictures asked for";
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

} // namespace StandInRigsTestFile
} // namespace TarvonTest
