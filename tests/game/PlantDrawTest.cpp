// The plant's looks: draw height offsets, the body's placement and colours, the nuts' cracked
// looks, the shadow, blinks, the zen garden's growth looks and the still seed pictures.
#include "effects/Reanimator.h"
#include "framework/Common.h"
#include "effects/TarvCommon.h"
#include "framework/MemoryImage.h"
#include "game/CursorObject.h"
#include "game/Plant.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/ActorTestKit.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace TarvonTest
{
namespace
{

// Puts plants into a chosen state, runs one look or draw method, and compares the outcome with
// written-out numbers. Placement, colours and cracks are read from the body's animation, which the
// plant's update methods must fill first. Shadows and the giant nut's still picture are drawn onto
// a recording image, whose calls are then filtered by source image and reduced to a centre and a
// scale. Images the draws need are swapped in for the test with known sizes, so the expected
// centres can be worked out by hand.
class PlantDrawTest : public ActorTest
{
protected:
	// Looks the body up by its id on each call, so no pointer is kept across updates. The result
	// is a reference, so the plant must have a live body.
	Reanimation& Body(Plant& thePlant)
	{
		Reanimation* aBody = A().ReanimationTryToGet(thePlant.bodyReanimId);
		EXPECT_NE(aBody, nullptr);
		return *aBody;
	}
};

// Where a recorded image draw put the image's centre, and its scale.
struct PlacedImage
{
	// The one scale is the horizontal one; a vertical stretch would not show here.
	float centerX, centerY, scale;
};

// Brings two kinds of recorded call to one form. A matrix draw carries the centre in its
// translation; a plain draw carries the top left corner, so half the source size is added: a 40 by
// 20 image at (-3, 51) gets the centre (17, 61). Draws keep their order, and an empty result means
// the image was not drawn.
std::vector<PlacedImage> DrawsOf(const RecordingImage& theDest, Vorla::Image* theImage)
{
	std::vector<PlacedImage> aPlaced;
	for (const DrawCall& aCall : theDest.mCalls)
	{
		// Images are told apart by pointer, so the caller must pass the very image that was in
		// place during the draw.
		if (aCall.mSource != theImage)
			continue;
		if (aCall.mOp == "BltMatrix")
			aPlaced.push_back({ aCall.mMatrix.m02, aCall.mMatrix.m12, aCall.mMatrix.m00 });
		else
			aPlaced.push_back({ float(aCall.mX) + aCall.mSrc.mWidth / 2.0f,
				float(aCall.mY) + aCall.mSrc.mHeight / 2.0f, 1.0f });
	}
	return aPlaced;
}

TEST_F(PlantDrawTest, DrawHeightOffsetsByKindAndCell)
{
	// Without a board or a plant only the kind decides, so a picture of a seed can ask for its
	// offset too.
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
	// On the five-row day board the last row is row 4. Spikeweed sits at 15, but at 12 in that row
	// at column 3 and at 15 again at column 7; spikerock makes the same step, from 18 to 21.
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
	// Changes the stage of the same board, so only the background differs from the first case: the
	// last row's 12 becomes 15.
	aBoard.background = BACKGROUND_ROOF;
	EXPECT_EQ(PlantDrawHeightOffset(&aBoard, nullptr, SPIKEWEED, 3, 4), 15.0f);

	// The pot offset is not proportional to the scale: at full size a peashooter gets -5, at half
	// size 1.5 and not -2.5. The chomper sits 5 lower in value than the peashooter at full size.
	EXPECT_FLOAT_EQ(PlantFlowerPotHeightOffset(PEASHOOTER, 0.5f), 1.5f);
	EXPECT_FLOAT_EQ(PlantFlowerPotHeightOffset(CHOMPER, 1.0f), -10.0f);
	EXPECT_FLOAT_EQ(PlantFlowerPotHeightOffset(PEASHOOTER, 1.0f), -5.0f);
}

// Offsets that depend on the cell: flower pots, water, roofs and six-row boards.
TEST_F(PlantDrawTest, DrawHeightOffsetsOfPotsWaterAndTheLastRow)
{
	struct Case
	{
		const char* name;
		StageBackground background;
		SeedType seed;
		int col, row;
		bool inPot, onWater;
		float offset;
	};
	// The two lily pad rows fit 25 + 2 * sin(column * pi / 4) at counter 0: column 2 gives 25 + 2
	// * 1 = 27, column 3 about 26.41. Neighbouring pads thus bob out of step. On the six-row pool
	// board the last row is row 5, so row 4 is back to the ordinary 15.
	const Case kCases[] = {
		{ "the pot itself", BACKGROUND_DAY, FLOWER_POT, 2, 1, true, false, 26.0f },
		{ "peashooter in a roof pot", BACKGROUND_ROOF, PEASHOOTER, 3, 1, true, false, -5.0f },
		{ "peashooter on the roof", BACKGROUND_ROOF, PEASHOOTER, 3, 1, false, false, 0.0f },
		{ "chomper in a pot", BACKGROUND_DAY, CHOMPER, 3, 1, true, false, -10.0f },
		{ "spikeweed in a pot", BACKGROUND_DAY, SPIKEWEED, 3, 1, true, false, 0.0f },
		{ "spikeweed on a pool board's last row, right end", BACKGROUND_POOL, SPIKEWEED, 7, 5, false, false, 1.0f },
		{ "spikerock there", BACKGROUND_POOL, SPIKEROCK, 7, 5, false, false, 7.0f },
		{ "spikeweed on a pool board's last row, left", BACKGROUND_POOL, SPIKEWEED, 3, 5, false, false, 12.0f },
		{ "spikeweed on a pool board's row 4", BACKGROUND_POOL, SPIKEWEED, 3, 4, false, false, 15.0f },
		{ "spikeweed on water", BACKGROUND_POOL, SPIKEWEED, 2, 2, false, true, 2.0f },
		{ "lily pad on water at counter 0", BACKGROUND_POOL, LILY_PAD, 2, 2, false, true, 27.0f },
		{ "lily pad on water one column on", BACKGROUND_POOL, LILY_PAD, 3, 2, false, true, 25.0f + 2.0f * std::sin(3.0f * Vorla::kPiF / 4.0f) },
		{ "coffee bean on a board", BACKGROUND_DAY, COFFEE_BEAN, 2, 1, false, false, -20.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, aCase.background);
		// The height on water moves with this counter; fixing it at 0 makes the sine predictable.
		aBoard.mainCounter = 0;
		// Sets the one cell directly, so a case chooses water or grass whatever the stage has
		// there.
		aBoard.gridSquareType[aCase.col][aCase.row] = aCase.onWater ? CELL_WATER : CELL_GRASS;
		Plant* aPlant = nullptr;
		// The pot goes in first, and a second plant then replaces it in aPlant. Only when the pot
		// is the kind under test does the pointer stay on it.
		if (aCase.inPot)
			aPlant = &AddPlant(aCase.col, aCase.row, FLOWER_POT);
		if (aCase.seed != FLOWER_POT)
			aPlant = &AddPlant(aCase.col, aCase.row, aCase.seed);
		EXPECT_NEAR(PlantDrawHeightOffset(&aBoard, aPlant, aCase.seed, aCase.col, aCase.row), aCase.offset, 1e-4f);
	}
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
	// Shifts are relative to the plant's corner. The sunflower grows from 80 to 120, so -20 keeps
	// it centred and -40 keeps its foot in place. The left repeater is mirrored by a scale of -1,
	// which sends x to -x; adding the cell's width of 80 brings it back into its cell.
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
		Plant& aPlant = AddPlant(2, 1, aCase.seed);
		// The placement lives in the body's overlay matrix, which this call fills from the plant's
		// state.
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
	Plant& aPea = AddPlant(2, 1, PEASHOOTER);
	Plant& aCopy = AddPlant(3, 1, PEASHOOTER, IMITATER);

	aPea.UpdateReanimColor();
	EXPECT_EQ(Body(aPea).colorOverride, Vorla::Color::White);
	aCursor.cursorType = HELD_GLOVE_PLANT;
	// The glove names its plant by id, so only this peashooter turns grey. The copy, though also a
	// peashooter underneath, must stay white.
	aCursor.glovePlantId = aBoard.plants.DataArrayGetID(&aPea);
	aPea.UpdateReanimColor();
	EXPECT_EQ(Body(aPea).colorOverride, Vorla::Color(128, 128, 128, 255));
	aCopy.UpdateReanimColor();
	EXPECT_EQ(Body(aCopy).colorOverride, Vorla::Color::White);
	// Empties the cursor so the glove takes no part in the highlight and glow cases.
	aCursor.cursorType = HELD_NOTHING;

	struct Case
	{
		const char* name;
		bool highlighted;
		int glow;
		Vorla::Color pea, copy;
	};
	// The glow is three times the countdown with a ceiling: 30 gives 90 for both plants, while 100
	// would give 300 and stops at 255 for the plant and at 128 for the imitated copy. The
	// highlight keeps full white and is weaker on the copy through its alpha, 92 against 196.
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
			// Both values are written in every case, so a glow or highlight from the case before
			// cannot leak in.
			aPlant->highlighted = aCase.highlighted;
			aPlant->glowCountdown = aCase.glow;
			aPlant->UpdateReanimColor();
			EXPECT_TRUE(Body(*aPlant).enableExtraAdditiveDraw);
			EXPECT_EQ(Body(*aPlant).extraAdditiveColor, aPlant == &aPea ? aCase.pea : aCase.copy);
		}
	}
	// With neither a highlight nor a glow the extra draw must be switched off again, not just left
	// with its last colour.
	aPea.highlighted = false;
	aPea.glowCountdown = 0;
	aPea.UpdateReanimColor();
	EXPECT_FALSE(Body(aPea).enableExtraAdditiveDraw);
}

// A plant the held seed can upgrade, and both kernel-pults of a cob cannon's place, flash.
TEST_F(PlantDrawTest, UpgradeBasesFlashWhileTheCursorHoldsTheirUpgrade)
{
	Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	CursorObject& aCursor = *aBoard.cursorObject;
	Plant& aRepeater = AddPlant(1, 0, REPEATER);
	Plant& aPea = AddPlant(2, 0, PEASHOOTER);
	Plant& aLeftKernel = AddPlant(3, 1, KERNEL_PULT);
	Plant& aRightKernel = AddPlant(4, 1, KERNEL_PULT);
	// The flash colour follows the board's counter, so it is held still and the expected colour is
	// taken at the same count.
	aBoard.mainCounter = 37;
	const Vorla::Color aFlash = GetFlashingColor(37, 90);
	// If the flash happened to be white at this count, flashing and not flashing would look alike
	// and the cases below would prove nothing.
	ASSERT_NE(aFlash, Vorla::Color::White);
	struct Case
	{
		const char* name;
		SeedType held;
		Plant* plant;
		bool flashes;
	};
	// The right kernel-pult flashes although it does not take the cannon itself; being part of the
	// place is enough.
	const Case kCases[] = {
		{ "repeater under a gatling pea", GATLING_PEA, &aRepeater, true },
		{ "peashooter under a gatling pea", GATLING_PEA, &aPea, false },
		{ "repeater under a peashooter", PEASHOOTER, &aRepeater, false },
		{ "left kernel-pult under a cob", COB_CANNON, &aLeftKernel, true },
		{ "right kernel-pult under a cob", COB_CANNON, &aRightKernel, true },
		{ "repeater under a cob", COB_CANNON, &aRepeater, false },
	};
	aCursor.cursorType = HELD_BANK_PLANT;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		aCursor.seedType = aCase.held;
		aCase.plant->UpdateReanimColor();
		EXPECT_EQ(Body(*aCase.plant).colorOverride, aCase.flashes ? aFlash : Vorla::Color::White);
	}
	// An Imitater packet in the cursor counts as the kind it copies.
	aCursor.seedType = IMITATER;
	aCursor.imitaterType = GATLING_PEA;
	aRepeater.UpdateReanimColor();
	EXPECT_EQ(Body(aRepeater).colorOverride, aFlash);
}

// The shadow's place and size by kind, relative to the plant's corner, and the night image.
TEST_F(PlantDrawTest, ShadowsByKindAndStage)
{
	// Both shadows are 40 by 20, so half a shadow is 20 by 10 in the sums below.
	ScopedImage aDayShadow(Vorla::IMAGE_PLANTSHADOW, 40, 20);
	ScopedImage aNightShadow(Vorla::IMAGE_PLANTSHADOW2, 40, 20);
	struct Case
	{
		const char* name;
		SeedType seed;
		float dx, dy, scale;
	};
	// dx and dy give the corner of the shadow at its natural size. Scaling works about the centre,
	// so the centre is the corner plus (20, 10) whatever the scale: the pumpkin's (-3, 46) at 1.4
	// is centred on (17, 56).
	const Case kCases[] = {
		{ "peashooter", PEASHOOTER, -3, 51, 1 },
		{ "chomper", CHOMPER, -21, 57, 1 },
		{ "puff-shroom", PUFF_SHROOM, -3, 42, 0.5f },
		{ "small sun-shroom", SUN_SHROOM, -3, 42, 0.5f },
		{ "fume-shroom", FUME_SHROOM, -3, 47, 1.3f },
		{ "scaredy-shroom", SCAREDY_SHROOM, -9, 55, 1 },
		{ "squash on its cell", SQUASH, -3, 56, 1 },
		{ "tall-nut", TALL_NUT, -3, 54, 1.3f },
		{ "cactus", CACTUS, -8, 50, 1 },
		{ "pumpkin", PUMPKIN, -3, 46, 1.4f },
		{ "kernel-pult", KERNEL_PULT, 0, 47, 1 },
		{ "flower pot", FLOWER_POT, -4, 46, 1 },
		{ "lone coffee bean", COFFEE_BEAN, -3, 81, 1 },
		{ "umbrella leaf", UMBRELLA_LEAF, -7, 52, 0.5f },
		{ "giant wall-nut", GIANT_WALLNUT, -33, 56, 1.7f },
	};
	for (StageBackground aBackground : { BACKGROUND_DAY, BACKGROUND_NIGHT })
	{
		// Only draws of this stage's image are collected, so a shadow drawn from the other one
		// leaves the list empty.
		Vorla::Image* anImage = aBackground == BACKGROUND_NIGHT ? aNightShadow.Get() : aDayShadow.Get();
		for (const Case& aCase : kCases)
		{
			SCOPED_TRACE(testing::Message() << aCase.name << " on background " << aBackground);
			MakeActorBoard(GAME_MODE_ADVENTURE, aBackground);
			Plant& aPlant = AddPlant(2, 1, aCase.seed);
			RecordingImage aDest(800, 600);
			Vorla::Graphics g(&aDest);
			aPlant.DrawShadow(&g, 0.0f, 0.0f);
			const std::vector<PlacedImage> aDraws = DrawsOf(aDest, anImage);
			ASSERT_EQ(aDraws.size(), 1u);
			EXPECT_FLOAT_EQ(aDraws[0].centerX, aCase.dx + 20.0f);
			EXPECT_FLOAT_EQ(aDraws[0].centerY, aCase.dy + 10.0f);
			EXPECT_FLOAT_EQ(aDraws[0].scale, aCase.scale);
			// Counts all recorded calls, not just those of the expected image, so a second shadow
			// or a stray draw also fails.
			EXPECT_EQ(aDest.mCalls.size(), 1u);
		}
	}
}

TEST_F(PlantDrawTest, ShadowsThatMoveWithTheirPlantOrAreNotDrawn)
{
	ScopedImage aShadow(Vorla::IMAGE_PLANTSHADOW, 40, 20);
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	// Each call draws onto a new recording, so an empty result speaks for this plant alone, even
	// with others in the same cell.
	auto aDrawsOf = [&](Plant& thePlant)
	{
		RecordingImage aDest(800, 600);
		Vorla::Graphics g(&aDest);
		thePlant.DrawShadow(&g, 0.0f, 0.0f);
		return DrawsOf(aDest, aShadow.Get());
	};
	for (SeedType aSeed : { GRAVE_BUSTER, LILY_PAD, TANGLE_KELP, SPIKEWEED, SEA_SHROOM, STARFRUIT, CATTAIL, SPIKEROCK,
			 COB_CANNON })
		EXPECT_TRUE(aDrawsOf(AddPlant(5, 3, aSeed)).empty()) << aSeed;
	Plant& aLifted = AddPlant(6, 3, PEASHOOTER);
	aLifted.bungeeState = PLANT_BUNGEE_LIFTED;
	EXPECT_TRUE(aDrawsOf(aLifted).empty());

	// A coffee bean on a plant leaves the shadow to the plant.
	AddPlant(1, 1, PEASHOOTER);
	EXPECT_TRUE(aDrawsOf(AddPlant(1, 1, COFFEE_BEAN)).empty());

	// A squash in the air keeps its shadow on its cell.
	Plant& aSquash = AddPlant(2, 2, SQUASH);
	// The plant's corner moves up by 50, so the shadow must lie 50 further below it to stay on the
	// ground: 50 + 56 + 10 = 116 to its centre.
	aSquash.y -= 50;
	std::vector<PlacedImage> aDraws = aDrawsOf(aSquash);
	ASSERT_EQ(aDraws.size(), 1u);
	EXPECT_FLOAT_EQ(aDraws[0].centerY, 50.0f + 56.0f + 10.0f);

	// A growing sun-shroom's shadow grows with its body's animation time.
	Plant& aSunShroom = AddPlant(3, 2, SUN_SHROOM);
	aSunShroom.state = STATE_SUN_SHROOM_GROWING;
	// Halfway through the growth animation the scale is halfway between the small shadow's 0.5 and
	// the big one's 1, which is 0.75.
	Body(aSunShroom).animTime = 0.5f;
	aDraws = aDrawsOf(aSunShroom);
	ASSERT_EQ(aDraws.size(), 1u);
	EXPECT_FLOAT_EQ(aDraws[0].scale, 0.75f);
	aSunShroom.state = STATE_SUN_SHROOM_BIG;
	aDraws = aDrawsOf(aSunShroom);
	ASSERT_EQ(aDraws.size(), 1u);
	EXPECT_FLOAT_EQ(aDraws[0].scale, 1.0f);
}

// A plant of the zen garden slides from its last growth look to its new one over 100 updates.
TEST_F(PlantDrawTest, ZenGardenPlantsTakeTheirRecordsGrowthAndFacing)
{
	struct Case
	{
		const char* name;
		int age, facing, countdown;
		float x, y, scaleX, scaleY;
	};
	// Right after growing, at countdown 100, a plant still wears the look of the age before; at 0
	// it wears its own. The shifts keep its foot centred on the cell: at 0.5 the 80 px body is 40,
	// so x moves (80 - 40) / 2 = 20 and y moves 80 - 40 = 40. Facing left mirrors the body and
	// adds 80 to bring it back.
	const Case kCases[] = {
		{ "sprout", 1, 0, 0, 20, 40, 0.5f, 0.5f },
		{ "just grown small", 2, 0, 100, 20, 40, 0.5f, 0.5f },
		{ "small", 2, 0, 0, 10, 20, 0.75f, 0.75f },
		{ "just grown full", 3, 0, 100, 10, 20, 0.75f, 0.75f },
		{ "full", 3, 0, 0, 0, 0, 1, 1 },
		{ "full facing left", 3, 1, 0, 80, 0, -1, 1 },
	};
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// Age and facing come from the player's record, the countdown from the plant. The index
		// set below ties the two together, so it must match this slot.
		PottedPlant& aRecord = mPlayer->pottedPlants[2];
		aRecord.plantAge = aCase.age;
		aRecord.facing = aCase.facing;
		Plant& aPlant = AddPlant(2, 1, MARIGOLD);
		aPlant.pottedPlantIndex = 2;
		aPlant.stateCountdown = aCase.countdown;
		aPlant.UpdateReanim();
		const Reanimation& aBody = Body(aPlant);
		EXPECT_FLOAT_EQ(aBody.overlayMatrix.m02, aCase.x);
		// A marigold's potted offset at that scale comes on top of its growth.
		EXPECT_FLOAT_EQ(aBody.overlayMatrix.m12, aCase.y + ZenGarden::PlantPottedDrawHeightOffset(MARIGOLD, aCase.scaleY));
		EXPECT_FLOAT_EQ(aBody.overlayMatrix.m00, aCase.scaleX);
		EXPECT_FLOAT_EQ(aBody.overlayMatrix.m11, aCase.scaleY);
	}
}

// A blink whose head or face is missing traces it and never stops the game.
TEST_F(PlantDrawTest, BlinksWithoutAHeadOrAFaceAreTraced)
{
	// These track lists decide the test: the peashooter has a stem to carry a head, while the
	// sunflower has only its blink, with neither a face nor an idle track. They are written before
	// any plant is made from them.
	WriteReanimTracks("PeaShooterSingle", { "anim_idle", "anim_stem", "anim_blink" });
	WriteReanimTracks("SunFlower", { "anim_blink" });
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	LogCapture aLogs;

	// A body with a stem but nothing attached to it has no head to blink on.
	Plant& aPea = AddPlant(2, 1, PEASHOOTER);
	// Made directly through the app and not by a plant, so nothing has attached a head to its
	// stem.
	Reanimation* aBareBody = A().AddReanimation(0, 0, 0, ReanimationType::PeaShooterSingle);
	ASSERT_NE(aBareBody, nullptr);
	EXPECT_EQ(aPea.AttachBlinkAnim(aBareBody), nullptr);
	EXPECT_TRUE(aLogs.Contains("Missing head anim"));

	// The head the plant made carries the blink.
	aPea.DoBlink();
	// An id of 0 means no blink, so any other value shows that one was started.
	EXPECT_NE(aPea.blinkReanimId, 0u);

	// A sunflower without a face or idle track blinks unattached.
	aLogs.Clear();
	Plant& aFlower = AddPlant(3, 1, SUNFLOWER);
	aFlower.DoBlink();
	EXPECT_TRUE(aLogs.Contains("Missing anim_idle for blink"));
	EXPECT_NE(aFlower.blinkReanimId, 0u);
}

TEST_F(PlantDrawTest, AWallNutCracksAtTwoThirdsAndOneThirdOfItsHealth)
{
	// The cracked picture is hung on the face track as an override, so the animation needs that
	// track.
	WriteReanimTracks("Wallnut", { "anim_idle", "anim_face" });
	ScopedImage aCracked1(Vorla::IMAGE_REANIM_WALLNUT_CRACKED1, 4, 4);
	ScopedImage aCracked2(Vorla::IMAGE_REANIM_WALLNUT_CRACKED2, 4, 4);
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Plant& aNut = AddPlant(2, 1, WALL_NUT);
	struct Case
	{
		int health;
		Vorla::Image* look;
	};
	// The limits are whole-number thirds of 4000, 2666 and 1333, and a look changes only below
	// them: 2666 is still whole, 2665 cracked, 1333 still the first crack, 1332 the second. The
	// last case comes after the worst crack on purpose, since a healed nut must lose its override.
	for (const Case& aCase : { Case { 2666, nullptr }, Case { 2665, aCracked1.Get() },
			 Case { 1333, aCracked1.Get() }, Case { 1332, aCracked2.Get() }, Case { 4000, nullptr } })
	{
		aNut.health = aCase.health;
		aNut.AnimateNuts();
		EXPECT_EQ(Body(aNut).GetImageOverride("anim_face"), aCase.look) << aCase.health;
	}
	// Takes the board down while the two scoped images still exist; as locals they end before the
	// fixture does.
	DeleteBoard();
}

TEST_F(PlantDrawTest, TheGiantWallNutsPictureIsTheNutsImageEnlarged)
{
	ScopedImage aNut(Vorla::IMAGE_REANIM_WALLNUT_BODY, 60, 50);
	RecordingImage aDest(800, 600);
	Vorla::Graphics g(&aDest);
	// The picture's shift of (-53, -56) is added to the asked position: 100 - 53 = 47 and 200 - 56
	// = 144.
	Plant::DrawSeedType(&g, GIANT_WALLNUT, SEED_NONE, DrawVariation::Normal, 100.0f, 200.0f);
	const std::vector<PlacedImage> aDraws = DrawsOf(aDest, aNut.Get());
	ASSERT_EQ(aDraws.size(), 1u);
	// Scaled from its corner at (47, 144).
	EXPECT_FLOAT_EQ(aDraws[0].centerX, 47.0f + 30.0f * 1.4f);
	EXPECT_FLOAT_EQ(aDraws[0].centerY, 144.0f + 25.0f * 1.4f);
	EXPECT_FLOAT_EQ(aDraws[0].scale, 1.4f);
}

// The choice is made from the arguments alone, with big time passed as a flag, so no board, app or
// drawing is needed.
TEST(PlantSeedPicture, TheChoiceOfPictureLookShiftAndScale)
{
	struct Case
	{
		const char* name;
		SeedType seed, imitated;
		bool bigTime;
		SeedPicture expected;
	};
	// An Imitater is replaced by the kind it copies, with a look that depends on that kind. Big
	// time and the left repeater use the same shift and scale as a body on the board, but the
	// giant wall-nut is 1.4 times its image here against 2 on the board. A type with no picture
	// keeps its seed type and neutral placement, and only the kind NOTHING tells the drawer to
	// skip it.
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
		// The normal look is asked for throughout, so the aquarium and imitater looks in the
		// results come from the choice itself.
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
