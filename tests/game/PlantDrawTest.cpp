// The plant's looks: draw height offsets, the body's placement and colours, the nuts' cracked
// looks and the choice of still seed pictures.
#include "effects/Reanimator.h"
#include "framework/MemoryImage.h"
#include "game/CursorObject.h"
#include "game/Plant.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "tests/game/ActorTestKit.h"

#include <gtest/gtest.h>

namespace TarvonTest
{
namespace
{

class PlantDrawTest : public ActorTest
{
protected:
	Plant& Add(int theCol, int theRow, SeedType theSeed, SeedType theImitated = SEED_NONE)
	{
		Plant* aPlant = mBoard->NewPlant(theCol, theRow, theSeed, theImitated);
		EXPECT_NE(aPlant, nullptr);
		return *aPlant;
	}
	Reanimation& Body(Plant& thePlant)
	{
		Reanimation* aBody = A().ReanimationTryToGet(thePlant.bodyReanimId);
		EXPECT_NE(aBody, nullptr);
		return *aBody;
	}
};

TEST_F(PlantDrawTest, DrawHeightOffsetsByKindAndCell)
{
	EXPECT_EQ(PlantDrawHeightOffset(nullptr, nullptr, COFFEE_BEAN, 0, 0), -20.0f);
	EXPECT_EQ(PlantDrawHeightOffset(nullptr, nullptr, FLOWER_POT, 0, 0), 26.0f);
	EXPECT_EQ(PlantDrawHeightOffset(nullptr, nullptr, GATLING_PEA, 0, 0), 0.0f);
	Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	struct Case
	{
		SeedType seed;
		int col, row;
		float offset;
	};
	const Case kCases[] = {
		{ SPIKEWEED, 3, 4, 12.0f },
		{ SPIKEWEED, 7, 4, 15.0f },
		{ SPIKEWEED, 3, 2, 15.0f },
		{ SPIKEROCK, 3, 4, 18.0f },
		{ SPIKEROCK, 7, 4, 21.0f },
		{ GRAVE_BUSTER, 1, 1, -40.0f },
		{ PEASHOOTER, 1, 1, 0.0f },
	};
	for (const Case& aCase : kCases)
		EXPECT_EQ(PlantDrawHeightOffset(&aBoard, nullptr, aCase.seed, aCase.col, aCase.row), aCase.offset)
			<< aCase.seed << " at " << aCase.col << "," << aCase.row;
	aBoard.background = BACKGROUND_ROOF;
	EXPECT_EQ(PlantDrawHeightOffset(&aBoard, nullptr, SPIKEWEED, 3, 4), 15.0f);

	EXPECT_FLOAT_EQ(PlantFlowerPotHeightOffset(PEASHOOTER, 0.5f), 1.5f);
	EXPECT_FLOAT_EQ(PlantFlowerPotHeightOffset(CHOMPER, 1.0f), -10.0f);
	EXPECT_FLOAT_EQ(PlantFlowerPotHeightOffset(PEASHOOTER, 1.0f), -5.0f);
}

TEST_F(PlantDrawTest, TheBodyIsPlacedScaledAndMirroredByKind)
{
	struct Case
	{
		const char* name;
		GameMode mode;
		SeedType seed;
		float x, y, scaleX, scaleY;
	};
	const Case kCases[] = {
		{ "giant wall-nut", GAME_MODE_ADVENTURE, GIANT_WALLNUT, -76.0f, -64.0f, 2.0f, 2.0f },
		{ "big-time sunflower", GAME_MODE_BIG_TIME, SUNFLOWER, -20.0f, -40.0f, 1.5f, 1.5f },
		{ "left repeater", GAME_MODE_ADVENTURE, REPEATER_LEFT, 80.0f, 0.0f, -1.0f, 1.0f },
		{ "coffee bean", GAME_MODE_ADVENTURE, COFFEE_BEAN, 12.0f, -10.0f, 0.8f, 0.8f },
		{ "peashooter", GAME_MODE_ADVENTURE, PEASHOOTER, 0.0f, 0.0f, 1.0f, 1.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		MakeActorBoard(aCase.mode, BACKGROUND_DAY);
		Plant& aPlant = Add(2, 1, aCase.seed);
		aPlant.UpdateReanim();
		const Reanimation& aBody = Body(aPlant);
		EXPECT_FLOAT_EQ(aBody.overlayMatrix.m02, aCase.x);
		EXPECT_FLOAT_EQ(aBody.overlayMatrix.m12, aCase.y);
		EXPECT_FLOAT_EQ(aBody.overlayMatrix.m00, aCase.scaleX);
		EXPECT_FLOAT_EQ(aBody.overlayMatrix.m11, aCase.scaleY);
	}
}

TEST_F(PlantDrawTest, BodyColoursFollowGloveHighlightAndGlow)
{
	Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	ASSERT_NE(aBoard.cursorObject, nullptr);
	CursorObject& aCursor = *aBoard.cursorObject;
	Plant& aPea = Add(2, 1, PEASHOOTER);
	Plant& aCopy = Add(3, 1, PEASHOOTER, IMITATER);

	aPea.UpdateReanimColor();
	EXPECT_EQ(Body(aPea).colorOverride, Vorla::Color::White);
	aCursor.cursorType = HELD_GLOVE_PLANT;
	aCursor.glovePlantId = aBoard.plants.DataArrayGetID(&aPea);
	aPea.UpdateReanimColor();
	EXPECT_EQ(Body(aPea).colorOverride, Vorla::Color(128, 128, 128, 255));
	aCopy.UpdateReanimColor();
	EXPECT_EQ(Body(aCopy).colorOverride, Vorla::Color::White);
	aCursor.cursorType = HELD_NOTHING;

	struct Case
	{
		const char* name;
		bool highlighted;
		int glow;
		Vorla::Color pea, copy;
	};
	const Case kCases[] = {
		{ "highlight", true, 0, { 255, 255, 255, 196 }, { 255, 255, 255, 92 } },
		{ "glow 30", false, 30, { 90, 90, 90, 255 }, { 90, 90, 90, 255 } },
		{ "glow 100", false, 100, { 255, 255, 255, 255 }, { 128, 128, 128, 255 } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		for (Plant* aPlant : { &aPea, &aCopy })
		{
			aPlant->highlighted = aCase.highlighted;
			aPlant->glowCountdown = aCase.glow;
			aPlant->UpdateReanimColor();
			EXPECT_TRUE(Body(*aPlant).enableExtraAdditiveDraw);
			EXPECT_EQ(Body(*aPlant).extraAdditiveColor, aPlant == &aPea ? aCase.pea : aCase.copy);
		}
	}
	aPea.highlighted = false;
	aPea.glowCountdown = 0;
	aPea.UpdateReanimColor();
	EXPECT_FALSE(Body(aPea).enableExtraAdditiveDraw);
}

TEST_F(PlantDrawTest, AWallNutCracksAtTwoThirdsAndOneThirdOfItsHealth)
{
	WriteReanimTracks("Wallnut", { "anim_idle", "anim_face" });
	Vorla::MemoryImage aCracked1, aCracked2;
	aCracked1.Create(4, 4);
	aCracked2.Create(4, 4);
	Vorla::Image* anOld1 = Vorla::IMAGE_REANIM_WALLNUT_CRACKED1;
	Vorla::Image* anOld2 = Vorla::IMAGE_REANIM_WALLNUT_CRACKED2;
	Vorla::IMAGE_REANIM_WALLNUT_CRACKED1 = &aCracked1;
	Vorla::IMAGE_REANIM_WALLNUT_CRACKED2 = &aCracked2;
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aNut = Add(2, 1, WALL_NUT);
	struct Case
	{
		int health;
		Vorla::Image* look;
	};
	for (const Case& aCase : { Case { 2666, nullptr }, Case { 2665, &aCracked1 }, Case { 1333, &aCracked1 },
			 Case { 1332, &aCracked2 }, Case { 4000, nullptr } })
	{
		aNut.health = aCase.health;
		aNut.AnimateNuts();
		EXPECT_EQ(Body(aNut).GetImageOverride("anim_face"), aCase.look) << aCase.health;
	}
	DeleteBoard();
	Vorla::IMAGE_REANIM_WALLNUT_CRACKED1 = anOld1;
	Vorla::IMAGE_REANIM_WALLNUT_CRACKED2 = anOld2;
}

TEST(PlantSeedPicture, TheChoiceOfPictureLookShiftAndScale)
{
	struct Case
	{
		const char* name;
		SeedType seed, imitated;
		bool bigTime;
		SeedPicture expected;
	};
	const Case kCases[] = {
		{ "imitated squash", IMITATER, SQUASH, false,
			{ SQUASH, DrawVariation::ImitaterLess, 0, 0, 1, 1, SeedPicture::CACHED_PLANT } },
		{ "imitated peashooter", IMITATER, PEASHOOTER, false,
			{ PEASHOOTER, DrawVariation::Imitater, 0, 0, 1, 1, SeedPicture::CACHED_PLANT } },
		{ "tangle kelp", TANGLE_KELP, SEED_NONE, false,
			{ TANGLE_KELP, DrawVariation::Aquarium, 0, 0, 1, 1, SeedPicture::CACHED_PLANT } },
		{ "big-time marigold", MARIGOLD, SEED_NONE, true,
			{ MARIGOLD, DrawVariation::Normal, -20, -40, 1.5f, 1.5f, SeedPicture::CACHED_PLANT } },
		{ "left repeater", REPEATER_LEFT, SEED_NONE, false,
			{ REPEATER_LEFT, DrawVariation::Normal, 80, 0, -1, 1, SeedPicture::CACHED_PLANT } },
		{ "dancing zombie", IRIRIRA_DANCING_RIRIRA, SEED_NONE, false,
			{ IRIRIRA_DANCING_RIRIRA, DrawVariation::Normal, 20, 42, 0.8f, 0.8f, SeedPicture::CACHED_RIRIRA } },
		{ "giant wall-nut", GIANT_WALLNUT, SEED_NONE, false,
			{ GIANT_WALLNUT, DrawVariation::Normal, -53, -56, 1.4f, 1.4f, SeedPicture::WALLNUT_IMAGE } },
		{ "trophy packet", ZOMBIQUARIUM_TROPHY, SEED_NONE, false,
			{ ZOMBIQUARIUM_TROPHY, DrawVariation::Normal, 0, 0, 1, 1, SeedPicture::NOTHING } },
		{ "reserved", RESERVED_53, SEED_NONE, false,
			{ RESERVED_53, DrawVariation::Normal, 0, 0, 1, 1, SeedPicture::NOTHING } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		const SeedPicture aPicture = Plant::ChooseSeedPicture(aCase.seed, aCase.imitated, DrawVariation::Normal, aCase.bigTime);
		EXPECT_EQ(aPicture.kind, aCase.expected.kind);
		EXPECT_EQ(aPicture.seedType, aCase.expected.seedType);
		EXPECT_EQ(aPicture.variation, aCase.expected.variation);
		EXPECT_FLOAT_EQ(aPicture.dx, aCase.expected.dx);
		EXPECT_FLOAT_EQ(aPicture.dy, aCase.expected.dy);
		EXPECT_FLOAT_EQ(aPicture.scaleX, aCase.expected.scaleX);
		EXPECT_FLOAT_EQ(aPicture.scaleY, aCase.expected.scaleY);
	}
}

} // namespace
} // namespace TarvonTest
