// The reanimator cache's still pictures: geometry, which pictures are made and kept, where they
// are drawn, what one still frame does to its temporary reanimation, and the special plants,
// zombies and mowers. Definitions and their images are written by each test into a temporary
// resource folder and registered without atlases, so a recording destination sees every frame
// image drawn on its own.
#include "effects/FilterEffect.h"
#include "effects/Reanimator.h"
#include "effects/TarvList.h"
#include "framework/Common.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/VorlaAppBase.h"
#include "game/ReanimationVove.h"
#include "tests/game/ActorTestKit.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/ImageFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Every row of the game's table, without atlas.
const ReanimationParams* NoAtlasTable()
{
	// Built by the lambda on the first call and kept in static storage, so the returned pointer
	// stays valid after the function returns and later tests share one table.
	static std::array<ReanimationParams, NUM_REANIMS> sTable = [] {
		std::array<ReanimationParams, NUM_REANIMS> aTable {};
		for (int i = 0; i < NUM_REANIMS; i++)
		{
			aTable[size_t(i)] = gVoveReanimationArray[i];
			// The bit is added with OR, so a row keeps the other flags the game's table gives it.
			aTable[size_t(i)].reanimParamFlags |= REANIM_FLAG_NO_ATLAS;
		}
		return aTable;
	}();
	return sTable.data();
}

// A layer: shown on frames [first, first + count).
struct Layer
{
	const char* name;
	// Frames outside the range are written with f = -1, which hides the layer there; the frames
	// inside it get 0.
	int first;
	int count;
};

// An image part of 10 x 10 pixels, moving 10 pixels right per frame from (x, y).
struct Part
{
	const char* track;
	uint32_t color;
	// Position at frame 0. The step of 10 pixels per frame makes the part a ruler: a part starting
	// at 0 and found 30 pixels right of its origin was drawn at frame 3.
	int x;
	int y;
};

// WriteDef makes the PNGs this size, and CornerX and CornerY use the same number to get from a
// part's centre to its corner, so the two must stay in step.
constexpr int kPartSize = 10;

// Fixture for the picture tests. The constructor registers the table before a test has written its
// files, so a definition is read later, on its first draw or PartImage call. Write a type with
// WriteDef or WriteIdle before either of those.
class ReanimCacheTest : public ActorTest
{
protected:
	ReanimCacheTest()
	{
		// What is registered so far is freed first, so that the table without atlases takes its
		// place instead of adding to it.
		ReanimatorFreeDefinitions();
		ReanimatorLoadDefinitions(NoAtlasTable(), NUM_REANIMS);
		mCache.ReanimatorCacheInitialize();
	}
	~ReanimCacheTest() override
	{
		// This body runs before the base fixture's destructor, so the pictures and the recoloured
		// copies are released while what ActorTest set up still exists.
		mCache.ReanimatorCacheDispose();
		FilterEffectDisposeForApp();
	}

	// The definition of theType: its layers over theFrames frames, then its parts, each part's
	// picture "reanim/<TYPE>_<track>.png" of one colour.
	void WriteDef(ReanimationType theType, int theFrames, const std::vector<Layer>& theLayers,
		const std::vector<Part>& theParts)
	{
		// The row's name serves as definition name, picture file prefix and image id, so the three
		// agree without a test spelling them out.
		const std::string aName = kReanimationTypeListRows[int(theType)].name;
		std::string aXml = "<fps>12</fps>";
		for (const Layer& aLayer : theLayers)
		{
			// A layer track has no image; it just marks a range of frames. For { "anim_head_idle",
			// 2, 1 } over 3 frames the f values are -1, -1, 0.
			aXml += std::string("<track><name>") + aLayer.name + "</name>";
			for (int i = 0; i < theFrames; i++)
				aXml += std::string("<t><x>0</x><y>0</y><f>") +
					(i >= aLayer.first && i < aLayer.first + aLayer.count ? "0" : "-1") + "</f></t>";
			aXml += "</track>";
		}
		for (const Part& aPart : theParts)
		{
			const std::string anImage = aName + "_" + aPart.track;
			WritePNGFile(mTemp.File("res/reanim/" + anImage + ".png"), kPartSize, kPartSize, aPart.color);
			aXml += std::string("<track><name>") + aPart.track + "</name>";
			// The image is named on frame 0 alone and carries over to the later frames. The part
			// has f = 0 throughout, so a layer decides which frame is seen. With x = 5, frame 2
			// lies at x = 25.
			for (int i = 0; i < theFrames; i++)
				aXml += "<t><x>" + std::to_string(aPart.x + 10 * i) + "</x><y>" + std::to_string(aPart.y) +
					"</y><f>0</f>" + (i == 0 ? "<i>IMAGE_REANIM_" + anImage + "</i>" : "") + "</t>";
			aXml += "</track>";
		}
		WriteReanim(aName, aXml);
	}

	// One part "body" on an "anim_idle" layer of two frames.
	void WriteIdle(ReanimationType theType, uint32_t theColor = 0xFF2040C0)
	{
		WriteDef(theType, 2, { { "anim_idle", 0, 2 } }, { { "body", theColor, 0, 0 } });
	}

	// The loaded image of a track's first frame.
	static Vorla::Image* PartImage(ReanimationType theType, const char* theTrack)
	{
		// Loads the definition if no draw has done so yet; the track list below can be read only
		// after that.
		ReanimatorEnsureDefinitionLoaded(theType, false);
		const ReanimatorDefinition& aDef = gReanimatorDefArray[int(theType)];
		// The first transform is the one to read because WriteDef names the image there. A name
		// without a track gives null.
		for (int i = 0; i < aDef.tracks.Count(); i++)
			if (ReanimNameEqualsI(aDef.tracks[i].name, theTrack))
				return aDef.tracks[i].transforms[0].image;
		return nullptr;
	}

	// The frame images drawn into theDest, in order.
	static std::vector<DrawCall> Frames(const RecordingImage& theDest) { return theDest.Calls("BltMatrix"); }

	// Where a recorded part's top-left corner landed.
	static float CornerX(const DrawCall& theCall)
	{
		// The matrix translation is the part's centre, so half the scaled size is taken off. At
		// scale 0.85 a corner at 10 is recorded as m02 = 14.25, and 14.25 - 0.85 * 5 = 10. This
		// holds while parts are neither rotated nor skewed, as WriteDef writes them.
		return theCall.mMatrix.m02 - theCall.mMatrix.m00 * (kPartSize * 0.5f);
	}
	static float CornerY(const DrawCall& theCall)
	{
		// Parts are square, so the same half size serves for the height.
		return theCall.mMatrix.m12 - theCall.mMatrix.m11 * (kPartSize * 0.5f);
	}

	// Holds the made pictures between draws. The Draw...Picture methods and DrawReanimatorFrame
	// are static and bypass it, which lets tests draw straight into a recording image.
	ReanimatorCache mCache;
};

TEST_F(ReanimCacheTest, PlantPictureSizesFollowTheGeometryTable)
{
	struct Case
	{
		SeedType seed;
		int offsetX, offsetY, width, height;
	};
	const Case kCases[] = {
		{ PEASHOOTER, -20, -20, 120, 120 },
		{ TALL_NUT, -20, -40, 120, 160 },
		{ MELON_PULT, -40, -20, 160, 120 },
		{ WINTER_MELON, -40, -20, 160, 120 },
		{ COB_CANNON, -20, -20, 200, 120 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.seed);
		// None of the expected values is 0, so an output the call leaves unset shows up as a
		// mismatch.
		int x = 0, y = 0, w = 0, h = 0;
		ReanimatorCache::GetPlantImageSize(aCase.seed, x, y, w, h);
		EXPECT_EQ(x, aCase.offsetX);
		EXPECT_EQ(y, aCase.offsetY);
		EXPECT_EQ(w, aCase.width);
		EXPECT_EQ(h, aCase.height);
	}
	// The table is also checked through a real draw: the picture made for the tall-nut must have
	// the size GetPlantImageSize reports for it.
	WriteIdle(ReanimationType::Tallnut);
	RecordingImage aScreen(800, 600);
	Vorla::Graphics g(&aScreen);
	mCache.DrawCachedPlant(&g, 0, 0, TALL_NUT, DrawVariation::Normal);
	ASSERT_NE(mCache.plantImages[TALL_NUT], nullptr);
	EXPECT_EQ(mCache.plantImages[TALL_NUT]->GetWidth(), 120);
	EXPECT_EQ(mCache.plantImages[TALL_NUT]->GetHeight(), 160);
}

TEST_F(ReanimCacheTest, EachSeedAndLookIsMadeOnceAndNewLooksGoToTheFront)
{
	WriteIdle(ReanimationType::PeaShooterSingle);
	WriteIdle(ReanimationType::Marigold);
	RecordingImage aScreen(800, 600);
	Vorla::Graphics g(&aScreen);

	mCache.DrawCachedPlant(&g, 0, 0, PEASHOOTER, DrawVariation::Normal);
	Vorla::MemoryImage* aPea = mCache.plantImages[PEASHOOTER];
	ASSERT_NE(aPea, nullptr);
	mCache.DrawCachedPlant(&g, 0, 0, PEASHOOTER, DrawVariation::Normal);
	// A look from outside the table (a profile's record) is the plain picture.
	mCache.DrawCachedPlant(&g, 0, 0, PEASHOOTER, static_cast<DrawVariation>(40));
	// Plain pictures sit in plantImages under their seed, and other looks go into
	// imageVariationList. Neither a repeat nor the unknown look 40 may replace the first or add to
	// the second.
	EXPECT_EQ(mCache.plantImages[PEASHOOTER], aPea);
	EXPECT_EQ(mCache.imageVariationList.count, 0);
	// One call per draw: making the picture draws into the picture's own image, so the screen sees
	// just the finished result.
	ASSERT_EQ(aScreen.mCalls.size(), 3u);
	for (const DrawCall& aCall : aScreen.mCalls)
		EXPECT_EQ(aCall.mSource, aPea);

	mCache.DrawCachedPlant(&g, 0, 0, MARIGOLD, DrawVariation::Normal);
	mCache.DrawCachedPlant(&g, 0, 0, MARIGOLD, DrawVariation::MarigoldWhite);
	ASSERT_EQ(mCache.imageVariationList.count, 1);
	EXPECT_NE(mCache.imageVariationList.head->value.image, mCache.plantImages[MARIGOLD]);
	mCache.DrawCachedPlant(&g, 0, 0, MARIGOLD, DrawVariation::MarigoldMagenta);
	mCache.DrawCachedPlant(&g, 0, 0, MARIGOLD, DrawVariation::MarigoldWhite);
	// The second draw of the white look finds its entry, so the count stays at 2. Finding it does
	// not move it either: magenta, made last, is still in front.
	ASSERT_EQ(mCache.imageVariationList.count, 2);
	const auto* aFront = mCache.imageVariationList.head;
	EXPECT_EQ(aFront->value.drawVariation, DrawVariation::MarigoldMagenta);
	EXPECT_EQ(aFront->next->value.drawVariation, DrawVariation::MarigoldWhite);
	EXPECT_EQ(aScreen.mCalls.back().mSource, aFront->next->value.image);

	// An entry that lost its picture is passed over for a new one in front.
	mCache.imageVariationList.AddHead({ PEASHOOTER, DrawVariation::Imitater, nullptr });
	mCache.DrawCachedPlant(&g, 0, 0, PEASHOOTER, DrawVariation::Imitater);
	// Two marigold looks, the entry without a picture and the new one make 4. The empty entry is
	// neither filled in nor removed.
	ASSERT_EQ(mCache.imageVariationList.count, 4);
	EXPECT_EQ(mCache.imageVariationList.head->value.seedType, PEASHOOTER);
	EXPECT_EQ(mCache.imageVariationList.head->value.drawVariation, DrawVariation::Imitater);
	EXPECT_NE(mCache.imageVariationList.head->value.image, nullptr);
	EXPECT_EQ(aScreen.mCalls.back().mSource, mCache.imageVariationList.head->value.image);
}

TEST_F(ReanimCacheTest, SeedsWithoutAPictureDrawNothingAndAMissingAnimationIsBlank)
{
	RecordingImage aScreen(800, 600);
	Vorla::Graphics g(&aScreen);
	for (SeedType aSeed : { SEED_NONE, RESERVED_53, IRIRIRA_RIRIRA })
		mCache.DrawCachedPlant(&g, 0, 0, aSeed, DrawVariation::Normal);
	EXPECT_TRUE(aScreen.mCalls.empty());
	EXPECT_EQ(mCache.imageVariationList.count, 0);

	// A picture is made for a row drawn without animation: blank, and kept.
	RecordingImage aPicture(120, 120);
	Vorla::Graphics aPictureContext(&aPicture);
	// Calling the static method directly goes past DrawCachedPlant and the slot it would index, so
	// -1 reaches the drawing code itself.
	ReanimatorCache::DrawPlantPicture(&aPictureContext, static_cast<SeedType>(-1), DrawVariation::Normal);
	EXPECT_TRUE(aPicture.mCalls.empty());
}

TEST_F(ReanimCacheTest, APictureHoldsTheFramesDrawnIntoABlankImageOfTheTable)
{
	// The layers lie at frames 0 and 2, so the two passes put the parts 20 pixels apart and leave
	// places where a single part can be sampled.
	WriteDef(ReanimationType::PeaShooterSingle, 3, { { "anim_idle", 0, 1 }, { "anim_head_idle", 2, 1 } },
		{ { "stem", 0xFF30A030, 0, 30 }, { "head", 0x80C04020, 5, 25 } });
	RecordingImage aScreen(800, 600);
	Vorla::Graphics g(&aScreen);
	mCache.DrawCachedPlant(&g, 100, 100, PEASHOOTER, DrawVariation::Normal);
	Vorla::MemoryImage* aMade = mCache.plantImages[PEASHOOTER];
	ASSERT_NE(aMade, nullptr);

	// Returns a copy of the pixels, because anIdleOnly is drawn on again after its first state has
	// been taken.
	auto Bytes = [](Vorla::MemoryImage* theImage) {
		const uint32_t* aBits = theImage->GetBits();
		return std::vector<uint32_t>(aBits, aBits + theImage->GetWidth() * theImage->GetHeight());
	};
	// The test owns this image and deletes it at the end. The checks in between are EXPECTs, which
	// do not leave the function, so a failure does not skip the delete.
	Vorla::MemoryImage* anIdleOnly = mCache.MakeBlankMemoryImage(120, 120);
	{
		Vorla::Graphics aContext(anIdleOnly);
		aContext.SetLinearBlend(true);
		// The plant's origin lies at (20, 20) in the picture, the negated offset of -20, -20 from
		// the geometry table. The result is compared byte for byte, so place, blend setting and
		// layer order all have to agree with the cache's own drawing.
		ReanimatorCache::DrawReanimatorFrame(&aContext, 20, 20, ReanimationType::PeaShooterSingle, "anim_idle",
			DrawVariation::Normal);
	}
	// Must be taken before the head pass below, which draws into the same image.
	const std::vector<uint32_t> anIdleBytes = Bytes(anIdleOnly);
	{
		Vorla::Graphics aContext(anIdleOnly);
		aContext.SetLinearBlend(true);
		ReanimatorCache::DrawReanimatorFrame(&aContext, 20, 20, ReanimationType::PeaShooterSingle, "anim_head_idle",
			DrawVariation::Normal);
	}
	EXPECT_EQ(Bytes(aMade), Bytes(anIdleOnly));
	EXPECT_NE(Bytes(aMade), anIdleBytes) << "the head layer is drawn over the idle one";
	// Every part at frame 0 of the idle layer and again at frame 2 of the head layer.
	const uint32_t aStem = aMade->GetBits()[57 * 120 + 22];
	for (int aShift : { 0, 8, 16, 24 })
		EXPECT_NEAR(int((aStem >> aShift) & 0xFF), int((0xFF30A030u >> aShift) & 0xFF), 4) << "the stem of frame 0";
	// Pixel (52, 47). The head at frame 2 starts at x = 20 + 5 + 20 = 45 and y = 45, while the
	// stem of that frame ends at x 49 and starts at y 50. The head's own alpha is 0x80, so the
	// result must be partly transparent.
	const uint32_t aHeadAlpha = aMade->GetBits()[47 * 120 + 52] >> 24;
	EXPECT_GT(aHeadAlpha, 0u) << "the head of frame 2";
	EXPECT_LT(aHeadAlpha, 255u);
	// No part reaches above y 45 or left of x 20, so this pixel must still be as blank as when the
	// image was made.
	EXPECT_EQ(aMade->GetBits()[10 * 120 + 10], 0u);
	// Committed: the flags say what the pixels hold, and the renderer sees a change.
	EXPECT_TRUE(aMade->mHasTrans);
	EXPECT_TRUE(aMade->mHasAlpha);
	EXPECT_GT(aMade->mBitsChangedCount, 0);
	delete anIdleOnly;
}

TEST_F(ReanimCacheTest, HeadLayersAreDrawnOverTheIdleLayerInTheirOrder)
{
	const std::vector<Part> kParts = { { "part", 0xFF808080, 0, 0 } };
	// Each layer shows one frame of its own, so the x position of a recorded part tells which
	// layer drew it, and the order of the calls tells what lies on top.
	WriteDef(ReanimationType::ThreePeater, 4,
		{ { "anim_idle", 0, 1 }, { "anim_head_idle1", 1, 1 }, { "anim_head_idle2", 2, 1 }, { "anim_head_idle3", 3, 1 } },
		kParts);
	WriteDef(ReanimationType::SplitPea, 3,
		{ { "anim_idle", 0, 1 }, { "anim_head_idle", 1, 1 }, { "anim_splitpea_idle", 2, 1 } }, kParts);
	WriteDef(ReanimationType::GatlingPea, 2, { { "anim_idle", 0, 1 }, { "anim_head_idle", 1, 1 } }, kParts);
	// The wall-nut gets a head layer too, to show that having one is not enough: its picture must
	// still be frame 0 alone.
	WriteDef(ReanimationType::Wallnut, 2, { { "anim_idle", 0, 1 }, { "anim_head_idle", 1, 1 } }, kParts);
	struct Case
	{
		SeedType seed;
		std::vector<float> frames;
	};
	// The three-peater's third head layer comes before its second, hence 0, 1, 3, 2. Later calls
	// cover earlier ones, so the order is part of the picture.
	const Case kCases[] = {
		{ THREEPEATER, { 0, 1, 3, 2 } },
		{ SPLIT_PEA, { 0, 1, 2 } },
		{ GATLING_PEA, { 0, 1 } },
		{ WALL_NUT, { 0 } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.seed);
		RecordingImage aPicture(120, 120);
		Vorla::Graphics g(&aPicture);
		ReanimatorCache::DrawPlantPicture(&g, aCase.seed, DrawVariation::Normal);
		std::vector<float> aFrames;
		// Turns a corner back into a frame number: 50 gives (50 - 20) / 10 = 3. The positions are
		// whole pixels at scale 1, so the vectors can be compared exactly.
		for (const DrawCall& aCall : Frames(aPicture))
			aFrames.push_back((CornerX(aCall) - 20.0f) / 10.0f);
		EXPECT_EQ(aFrames, aCase.frames);
		for (const DrawCall& aCall : Frames(aPicture))
			EXPECT_FLOAT_EQ(CornerY(aCall), 20.0f);
	}
}

TEST_F(ReanimCacheTest, PicturesLandWhereTheirKindPutsThemScaledByTheContext)
{
	WriteIdle(ReanimationType::Tallnut);
	WriteIdle(ReanimationType::Ririra);
	WriteDef(ReanimationType::PoolCleaner, 1, {}, { { "body", 0xFF102030, 0, 0 } });
	struct Case
	{
		const char* name;
		float scale;
		// Picks the draw method: 0 for a plant, 1 for a mower, 2 for a zombie.
		int kind;
		float x, y, width, height;
	};
	// x and y are the drawn picture's top-left corner. A plant's offset shrinks with the scale:
	// the tall-nut goes from 100 - 20 = 80 to 100 - 0.5 * 20 = 90. The mower's offset of -20 stays
	// whole at half size, and the zombie has none.
	const Case kCases[] = {
		{ "tall-nut", 1.0f, 0, 80, 60, 120, 160 },
		{ "tall-nut at half size", 0.5f, 0, 90, 80, 60, 80 },
		{ "pool cleaner", 1.0f, 1, 80, 100, 90, 100 },
		{ "pool cleaner at half size", 0.5f, 1, 80, 100, 45, 50 },
		{ "zombie", 1.0f, 2, 100, 100, 200, 210 },
		{ "zombie at double size", 2.0f, 2, 100, 100, 400, 420 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		RecordingImage aScreen(800, 600);
		Vorla::Graphics g(&aScreen);
		g.SetScale(aCase.scale, aCase.scale, 100, 100);
		if (aCase.kind == 0)
			mCache.DrawCachedPlant(&g, 100, 100, TALL_NUT, DrawVariation::Normal);
		else if (aCase.kind == 1)
			mCache.DrawCachedMower(&g, 100, 100, VOVE_MOWER_POOL);
		else
			mCache.DrawCachedRirira(&g, 100, 100, RIRIRA);
		ASSERT_EQ(aScreen.mCalls.size(), 1u);
		const DrawCall& aCall = aScreen.mCalls[0];
		const float aWidth = float(aCall.mSource->GetWidth());
		const float aHeight = float(aCall.mSource->GetHeight());
		// An unscaled picture is placed by its corner with BltF; a scaled one goes through a
		// matrix and needs the sums below.
		if (aCase.scale == 1.0f)
		{
			EXPECT_EQ(aCall.mOp, "BltF");
			EXPECT_EQ(aCall.mX, aCase.x);
			EXPECT_EQ(aCall.mY, aCase.y);
			EXPECT_EQ(aWidth, aCase.width);
			EXPECT_EQ(aHeight, aCase.height);
			continue;
		}
		EXPECT_EQ(aCall.mOp, "BltMatrix");
		// The translation is the picture's centre. For the half-size tall-nut m02 is 120, and 120
		// - 0.5 * 120 * 0.5 = 90.
		EXPECT_FLOAT_EQ(aCall.mMatrix.m02 - aCall.mMatrix.m00 * aWidth * 0.5f, aCase.x);
		EXPECT_FLOAT_EQ(aCall.mMatrix.m12 - aCall.mMatrix.m11 * aHeight * 0.5f, aCase.y);
		EXPECT_FLOAT_EQ(aCall.mMatrix.m00 * aWidth, aCase.width);
		EXPECT_FLOAT_EQ(aCall.mMatrix.m11 * aHeight, aCase.height);
	}
}

TEST_F(ReanimCacheTest, WithoutAcceleratedDrawingAnUnscaledPlantLandsOnWholePixels)
{
	WriteIdle(ReanimationType::Tallnut);
	RecordingImage aScreen(800, 600);
	Vorla::Graphics g(&aScreen);
	// This draw also makes the picture, so the draw without an app below finds it ready and has
	// nothing to load.
	mCache.DrawCachedPlant(&g, 100.7f, 100.2f, TALL_NUT, DrawVariation::Normal);
	Vorla::VorlaAppBase* anApp = Vorla::gVorlaAppBase;
	// With no app object the drawing code takes its path without acceleration. The pointer is put
	// back before the first ASSERT, since a failed one returns at once and would leave it null for
	// later tests.
	Vorla::gVorlaAppBase = nullptr;
	mCache.DrawCachedPlant(&g, 100.7f, 100.2f, TALL_NUT, DrawVariation::Normal);
	Vorla::gVorlaAppBase = anApp;
	ASSERT_EQ(aScreen.mCalls.size(), 2u);
	EXPECT_EQ(aScreen.mCalls[0].mOp, "BltF");
	EXPECT_FLOAT_EQ(float(aScreen.mCalls[0].mX), 80.7f);
	EXPECT_FLOAT_EQ(float(aScreen.mCalls[0].mY), 60.2f);
	EXPECT_EQ(aScreen.mCalls[1].mOp, "Blt");
	// 100.7 - 20 = 80.7 becomes 80, not 81: the fraction is cut off, not rounded.
	EXPECT_EQ(aScreen.mCalls[1].mX, 80);
	EXPECT_EQ(aScreen.mCalls[1].mY, 60);
}

TEST_F(ReanimCacheTest, AStillFrameShowsItsTimeAndHidesButterAndWaterLines)
{
	const std::vector<Layer> kIdle = { { "anim_idle", 0, 15 } };
	WriteDef(ReanimationType::SunFlower, 15, kIdle, { { "petal", 0xFFFFFF00, 0, 0 } });
	WriteDef(ReanimationType::TwinSunflower, 15, kIdle, { { "petal", 0xFFFFFF00, 0, 0 } });
	// There is no anim_idle layer here although the draw below asks for it; a missing layer must
	// not stop the parts from being drawn.
	WriteDef(ReanimationType::Cornpult, 1, {},
		{ { "Cornpult_butter", 0xFFFFE000, 0, 0 }, { "anim_waterline", 0xFF0000FF, 0, 0 }, { "cob", 0xFFE0C000, 0, 0 } });
	// Has the same two tracks as the corn-pult, to show that the butter is hidden for the
	// corn-pult alone while the water line is hidden for both.
	WriteDef(ReanimationType::Cabbagepult, 1, {},
		{ { "Cornpult_butter", 0xFFFFE000, 0, 0 }, { "anim_waterline", 0xFF0000FF, 0, 0 } });
	struct Case
	{
		ReanimationType type;
		std::vector<const char*> drawn;
		float x;
	};
	// The sunflower is shown at time 0.15 of its 15 frames: 14 steps * 0.15 = 2.1 frames, so x =
	// 21, between frames 2 and 3. The twin sunflower has the same layer but stays at its start.
	const Case kCases[] = {
		{ ReanimationType::SunFlower, { "petal" }, 10.0f * 14.0f * 0.15f },
		{ ReanimationType::TwinSunflower, { "petal" }, 0.0f },
		{ ReanimationType::Cornpult, { "cob" }, 0.0f },
		{ ReanimationType::Cabbagepult, { "Cornpult_butter" }, 0.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(kReanimationTypeListRows[int(aCase.type)].name);
		RecordingImage aDest(200, 200);
		Vorla::Graphics g(&aDest);
		ReanimatorCache::DrawReanimatorFrame(&g, 0, 0, aCase.type, "anim_idle", DrawVariation::Normal);
		const std::vector<DrawCall> aFrames = Frames(aDest);
		ASSERT_EQ(aFrames.size(), aCase.drawn.size());
		for (size_t i = 0; i < aFrames.size(); i++)
		{
			// Comparing image pointers shows which track was drawn, as each part has an image of
			// its own.
			EXPECT_EQ(aFrames[i].mSource, PartImage(aCase.type, aCase.drawn[i]));
			EXPECT_NEAR(CornerX(aFrames[i]), aCase.x, 1e-4);
		}
	}
}

TEST_F(ReanimCacheTest, AColourisedContextAndItsScaleReachTheFrame)
{
	WriteDef(ReanimationType::Squash, 1, {}, { { "body", 0xFFFFFFFF, 4, 6 } });
	RecordingImage aDest(200, 200);
	Vorla::Graphics g(&aDest);
	g.SetScale(0.5f, 0.5f, 0, 0);
	g.SetColorizeImages(true);
	g.SetColor(Vorla::Color(128, 64, 255, 200));
	// A null layer name selects no layer, and the one-frame definition is drawn as it is.
	ReanimatorCache::DrawReanimatorFrame(&g, 30, 40, ReanimationType::Squash, nullptr, DrawVariation::Normal);
	const std::vector<DrawCall> aFrames = Frames(aDest);
	ASSERT_EQ(aFrames.size(), 1u);
	// The context's colour becomes the frame's override and tints it once.
	EXPECT_EQ(aFrames[0].mColor, Vorla::Color(128, 64, 255, 200));
	EXPECT_FLOAT_EQ(aFrames[0].mMatrix.m00, 0.5f);
	EXPECT_FLOAT_EQ(aFrames[0].mMatrix.m11, 0.5f);
	// The scale acts on the part's offset inside the reanimation, not on the position passed in:
	// 30 + 0.5 * 4 = 32 and 40 + 0.5 * 6 = 43.
	EXPECT_FLOAT_EQ(CornerX(aFrames[0]), 30.0f + 0.5f * 4.0f);
	EXPECT_FLOAT_EQ(CornerY(aFrames[0]), 40.0f + 0.5f * 6.0f);
}

TEST_F(ReanimCacheTest, WashedOutLooksDrawFromTheirRecolouredCopies)
{
	WriteIdle(ReanimationType::Squash);
	Vorla::Image* aBody = PartImage(ReanimationType::Squash, "body");
	struct Case
	{
		DrawVariation variation;
		FilterEffect filter;
	};
	for (const Case& aCase : { Case { DrawVariation::Imitater, FilterEffect::WashedOut },
			 Case { DrawVariation::ImitaterLess, FilterEffect::LessWashedOut } })
	{
		SCOPED_TRACE(int(aCase.variation));
		RecordingImage aDest(200, 200);
		Vorla::Graphics g(&aDest);
		ReanimatorCache::DrawReanimatorFrame(&g, 0, 0, ReanimationType::Squash, "anim_idle", aCase.variation);
		const std::vector<DrawCall> aFrames = Frames(aDest);
		ASSERT_EQ(aFrames.size(), 1u);
		// Asking for the same image and filter again gives back the copy the draw used, so the
		// pointers can be compared.
		EXPECT_EQ(aFrames[0].mSource, FilterEffectGetImage(aBody, aCase.filter));
		// Rules out a filter that hands back the image it was given, which the check above would
		// let through.
		EXPECT_NE(aFrames[0].mSource, aBody);
	}
}

TEST_F(ReanimCacheTest, MarigoldLooksColourOnlyThePetalsTrack)
{
	// Both parts are pure white, and the stem comes first, so call 0 is the untinted part and call
	// 1 the petals.
	WriteDef(ReanimationType::Marigold, 1, {}, { { "Marigold_stem", 0xFFFFFFFF, 0, 0 }, { "Marigold_petals", 0xFFFFFFFF, 0, 0 } });
	WriteDef(ReanimationType::Squash, 1, {}, { { "body", 0xFFFFFFFF, 0, 0 } });
	const Vorla::Color kColors[] = {
		{ 255, 255, 255, 255 }, { 230, 30, 195, 255 }, { 250, 125, 5, 255 }, { 255, 145, 215, 255 },
		{ 160, 255, 245, 255 }, { 230, 30, 30, 255 }, { 5, 130, 255, 255 }, { 195, 55, 235, 255 },
		{ 235, 210, 255, 255 }, { 255, 245, 55, 255 }, { 180, 255, 105, 255 },
	};
	// Look v takes row v - 2, so look 3 expects (230, 30, 195). Look 2 expects white, which an
	// untinted part shows as well, so the other ten rows are the ones that prove the tint.
	for (int v = 2; v <= 12; v++)
	{
		SCOPED_TRACE(v);
		RecordingImage aDest(200, 200);
		Vorla::Graphics g(&aDest);
		ReanimatorCache::DrawReanimatorFrame(&g, 0, 0, ReanimationType::Marigold, nullptr, DrawVariation(v));
		const std::vector<DrawCall> aFrames = Frames(aDest);
		ASSERT_EQ(aFrames.size(), 2u);
		EXPECT_EQ(aFrames[0].mColor, Vorla::Color::White);
		EXPECT_EQ(aFrames[1].mColor, kColors[v - 2]);

		// A definition without the petals track keeps its colours.
		RecordingImage anOther(200, 200);
		Vorla::Graphics anOtherContext(&anOther);
		ReanimatorCache::DrawReanimatorFrame(&anOtherContext, 0, 0, ReanimationType::Squash, nullptr, DrawVariation(v));
		ASSERT_EQ(Frames(anOther).size(), 1u);
		EXPECT_EQ(Frames(anOther)[0].mColor, Vorla::Color::White);
	}
}

TEST_F(ReanimCacheTest, LayerLooksSelectTheirLayers)
{
	// One part and five layers on frames 0 to 4, so the part's x gives the chosen layer away.
	WriteDef(ReanimationType::Squash, 6,
		{ { "anim_idle", 0, 1 }, { "anim_zengarden", 1, 1 }, { "anim_waterplants", 2, 1 },
			{ "anim_idle_noflower", 3, 1 }, { "anim_idle_aquarium", 4, 1 } },
		{ { "body", 0xFF808080, 0, 0 } });
	struct Case
	{
		DrawVariation variation;
		float frame;
	};
	const Case kCases[] = {
		{ DrawVariation::Normal, 0 },
		{ DrawVariation::ZenGarden, 1 },
		{ DrawVariation::ZenGardenWater, 2 },
		{ DrawVariation::NoFlower, 3 },
		{ DrawVariation::Aquarium, 4 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(int(aCase.variation));
		RecordingImage aDest(200, 200);
		Vorla::Graphics g(&aDest);
		// The caller names anim_idle for every look; a look with a layer of its own overrides
		// that, so NoFlower lands at x = 30.
		ReanimatorCache::DrawReanimatorFrame(&g, 0, 0, ReanimationType::Squash, "anim_idle", aCase.variation);
		ASSERT_EQ(Frames(aDest).size(), 1u);
		EXPECT_FLOAT_EQ(CornerX(Frames(aDest)[0]), 10.0f * aCase.frame);
		EXPECT_EQ(Frames(aDest)[0].mColor, Vorla::Color::White);
	}
}

TEST_F(ReanimCacheTest, SpecialPlantsHaveTheirOwnScaleLayerPlaceAndColour)
{
	// All three definitions have an armed layer, so a plant that wrongly picked it would be found
	// shifted by its scale times 10 pixels.
	const std::vector<Layer> kLayers = { { "anim_idle", 0, 1 }, { "anim_armed", 1, 1 } };
	const std::vector<Part> kParts = { { "body", 0xFFFFFFFF, 0, 0 } };
	WriteDef(ReanimationType::PotatoMine, 2, kLayers, kParts);
	WriteDef(ReanimationType::Coffeebean, 2, kLayers, kParts);
	WriteDef(ReanimationType::Wallnut, 2, kLayers, kParts);
	struct Case
	{
		SeedType seed;
		float scale;
		float frame;
		float x, y;
		Vorla::Color color;
	};
	// The potato mine is the one that uses its armed layer: at scale 0.85 its corner is 32 + 0.85
	// * 10 = 40.5. The two scaled plants start at 32 instead of 20.
	const Case kCases[] = {
		{ POTATO_MINE, 0.85f, 1, 32, 32, Vorla::Color::White },
		{ COFFEE_BEAN, 0.8f, 0, 32, 32, Vorla::Color::White },
		// The context's colour tints the still picture once, as it tints the live plant.
		{ EXPLODE_O_NUT, 1.0f, 0, 20, 20, Vorla::Color(255, 64, 64, 255) },
		{ WALL_NUT, 1.0f, 0, 20, 20, Vorla::Color::White },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.seed);
		RecordingImage aPicture(120, 120);
		Vorla::Graphics g(&aPicture);
		ReanimatorCache::DrawPlantPicture(&g, aCase.seed, DrawVariation::Normal);
		const std::vector<DrawCall> aFrames = Frames(aPicture);
		ASSERT_EQ(aFrames.size(), 1u);
		EXPECT_FLOAT_EQ(aFrames[0].mMatrix.m00, aCase.scale);
		EXPECT_FLOAT_EQ(CornerX(aFrames[0]), aCase.x + aCase.scale * 10.0f * aCase.frame);
		EXPECT_FLOAT_EQ(CornerY(aFrames[0]), aCase.y);
		EXPECT_EQ(aFrames[0].mColor, aCase.color);
	}
}

TEST_F(ReanimCacheTest, ZombiePicturesTakeTheirLayerAndPlace)
{
	WriteDef(ReanimationType::Ririra_polevaulter, 3, { { "anim_idle", 0, 1 }, { "anim_walk", 1, 1 } },
		{ { "body", 0xFF608060, 0, 0 } });
	WriteDef(ReanimationType::Ririra_pogo, 3, { { "anim_idle", 0, 1 }, { "anim_pogo", 2, 1 } },
		{ { "body", 0xFF608060, 0, 0 } });
	WriteDef(ReanimationType::Ririra_gargantuar, 1, { { "anim_idle", 0, 1 } }, { { "body", 0xFF608060, 0, 0 } });
	struct Case
	{
		RiriraType zombie;
		float frame;
		float y;
	};
	// The pole vaulter has two pictures from one definition, walking at x = 50 and idle at x = 40.
	// The two gargantuars also share a definition, but the plain one sits 20 pixels lower.
	const Case kCases[] = {
		{ POLE_VAULTING_RIRIRA, 1, 40 },
		{ RIRIRA_CACHED_POLEVAULTER_WITH_POLE, 0, 40 },
		{ POGO_RIRIRA, 2, 40 },
		{ GARGANTUAR, 0, 60 },
		{ REDEYED_GARGANTUAR, 0, 40 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.zombie);
		// The size the cache gives its zombie pictures, so the frames are recorded on a
		// destination like the real one.
		RecordingImage aPicture(200, 210);
		Vorla::Graphics g(&aPicture);
		ReanimatorCache::DrawRiriraPicture(&g, aCase.zombie);
		const std::vector<DrawCall> aFrames = Frames(aPicture);
		ASSERT_EQ(aFrames.size(), 1u);
		EXPECT_FLOAT_EQ(CornerX(aFrames[0]), 40.0f + 10.0f * aCase.frame);
		EXPECT_FLOAT_EQ(CornerY(aFrames[0]), aCase.y);
	}
}

TEST_F(ReanimCacheTest, TheZombieBodyIsDressedForItsKind)
{
	// The body definition carries the cone and the screen door as tracks. A kind that does not
	// wear one must hide it, or the plain zombie would be drawn with three images.
	WriteDef(ReanimationType::Ririra, 1, { { "anim_idle", 0, 1 } },
		{ { "Ririra_body", 0xFF608060, 0, 0 }, { "anim_screendoor", 0xFF404040, 0, 0 }, { "anim_cone", 0xFFFF8000, 0, 0 } });
	WriteDef(ReanimationType::Ririra_FlagPole, 2, { { "anim_idle", 0, 1 }, { "Ririra_flag", 1, 1 } },
		{ { "pole", 0xFF806040, 0, 0 } });
	struct Case
	{
		RiriraType zombie;
		std::vector<std::pair<ReanimationType, const char*>> drawn;
	};
	// The lists are in drawing order: the flag pole comes before the body and so ends up behind
	// it, while cone and door come after and cover it.
	const Case kCases[] = {
		{ RIRIRA, { { ReanimationType::Ririra, "Ririra_body" } } },
		{ CONEHEAD_RIRIRA, { { ReanimationType::Ririra, "Ririra_body" }, { ReanimationType::Ririra, "anim_cone" } } },
		{ SCREEN_DOOR_RIRIRA,
			{ { ReanimationType::Ririra, "Ririra_body" }, { ReanimationType::Ririra, "anim_screendoor" } } },
		{ FLAG_RIRIRA, { { ReanimationType::Ririra_FlagPole, "pole" }, { ReanimationType::Ririra, "Ririra_body" } } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.zombie);
		RecordingImage aPicture(200, 210);
		Vorla::Graphics g(&aPicture);
		ReanimatorCache::DrawRiriraPicture(&g, aCase.zombie);
		const std::vector<DrawCall> aFrames = Frames(aPicture);
		ASSERT_EQ(aFrames.size(), aCase.drawn.size());
		for (size_t i = 0; i < aFrames.size(); i++)
		{
			EXPECT_EQ(aFrames[i].mSource, PartImage(aCase.drawn[i].first, aCase.drawn[i].second)) << i;
			EXPECT_FLOAT_EQ(CornerY(aFrames[i]), 40.0f);
		}
	}
	// The flag pole is drawn on its flag layer.
	RecordingImage aPicture(200, 210);
	Vorla::Graphics g(&aPicture);
	ReanimatorCache::DrawRiriraPicture(&g, FLAG_RIRIRA);
	// 40 + 10 * 1: frame 1, where the Ririra_flag layer is, and not the idle frame at x = 40.
	EXPECT_FLOAT_EQ(CornerX(Frames(aPicture)[0]), 50.0f);
}

TEST_F(ReanimCacheTest, TheBossPictureDrawsBossDriverAndBossWithoutItsBackParts)
{
	WriteDef(ReanimationType::Ririra_boss, 2, { { "anim_idle", 0, 1 }, { "anim_head_idle", 1, 1 } },
		{ { "boss_body1", 0xFF800000, 0, 0 }, { "boss_neck", 0xFF900000, 0, 0 }, { "boss_head2", 0xFFA00000, 0, 0 },
			{ "boss_hand", 0xFFB00000, 0, 0 } });
	WriteDef(ReanimationType::Ririra_Boss_driver, 1, { { "anim_idle", 0, 1 } }, { { "driver", 0xFF0000C0, 0, 0 } });
	RecordingImage aPicture(200, 210);
	Vorla::Graphics g(&aPicture);
	ReanimatorCache::DrawRiriraPicture(&g, BOSS);
	std::vector<Vorla::Image*> aSources;
	for (const DrawCall& aCall : Frames(aPicture))
		aSources.push_back(aCall.mSource);
	auto Boss = [](const char* theTrack) { return PartImage(ReanimationType::Ririra_boss, theTrack); };
	// The boss is drawn twice with the driver in between. The second pass leaves out body, neck
	// and head, so the hand covers the driver while the rest stays behind.
	const std::vector<Vorla::Image*> kExpected = { Boss("boss_body1"), Boss("boss_neck"), Boss("boss_head2"),
		Boss("boss_hand"), PartImage(ReanimationType::Ririra_Boss_driver, "driver"), Boss("boss_hand") };
	EXPECT_EQ(aSources, kExpected);
	const std::vector<DrawCall> aFrames = Frames(aPicture);
	// Stops the test here if the count is off, because the lines below index up to frame 4.
	ASSERT_EQ(aFrames.size(), 6u);
	// The boss's origin is at x = -524, and the head idle layer on frame 1 adds 10. The driver has
	// a place of its own, at (46, 22).
	EXPECT_FLOAT_EQ(CornerX(aFrames[0]), -524.0f + 10.0f);
	EXPECT_FLOAT_EQ(CornerY(aFrames[0]), -88.0f);
	EXPECT_FLOAT_EQ(CornerX(aFrames[4]), 46.0f);
	EXPECT_FLOAT_EQ(CornerY(aFrames[4]), 22.0f);
}

TEST_F(ReanimCacheTest, ZombieSlotsWithoutARowMakeAndDrawNothing)
{
	RecordingImage aScreen(800, 600);
	Vorla::Graphics g(&aScreen);
	// Covers values below the range, inside the enum's span and far past it. They must be turned
	// down before they index the picture array, where -1 would read in front of it.
	for (int aZombie : { -1, 33, 35, 99 })
	{
		SCOPED_TRACE(aZombie);
		EXPECT_EQ(mCache.MakeCachedRiriraFrame(static_cast<RiriraType>(aZombie)), nullptr);
		mCache.DrawCachedRirira(&g, 0, 0, static_cast<RiriraType>(aZombie));
	}
	EXPECT_TRUE(aScreen.mCalls.empty());
	// Goes through the whole array to show that no refused value left a picture in some other
	// slot.
	for (Vorla::MemoryImage* anImage : mCache.ririraImages)
		EXPECT_EQ(anImage, nullptr);
}

TEST_F(ReanimCacheTest, MowerPicturesTakeTheirReanimationLayerScaleAndPlace)
{
	// Kinds 0 and 3 share this definition and differ by layer. Frame 0 belongs to neither, so a
	// mower drawn without picking its layer would be noticed.
	WriteDef(ReanimationType::VoveMower, 3, { { "anim_normal", 1, 1 }, { "anim_souped", 2, 1 } },
		{ { "mower", 0xFFC00000, 0, 0 } });
	// The cleaners have no layer and stay at frame 0. Their water line must be hidden, which the
	// check for a single frame image below relies on.
	WriteDef(ReanimationType::PoolCleaner, 2, {}, { { "cleaner", 0xFF00C000, 0, 0 }, { "anim_waterline", 0xFF0000FF, 0, 0 } });
	WriteDef(ReanimationType::RoofCleaner, 2, {}, { { "cleaner", 0xFF00C0C0, 0, 0 }, { "anim_waterline", 0xFF0000FF, 0, 0 } });
	struct Case
	{
		int mower;
		ReanimationType type;
		const char* track;
		float scale;
		float frame;
		float x, y;
	};
	// Worked through for the two mowers: 10 + 0.85 * 10 = 18.5 on frame 1 and 10 + 0.85 * 20 = 27
	// on frame 2. The pool cleaner is smaller and placed 25 pixels lower than the others.
	const Case kCases[] = {
		{ 0, ReanimationType::VoveMower, "mower", 0.85f, 1, 10, 0 },
		{ 1, ReanimationType::PoolCleaner, "cleaner", 0.8f, 0, 10, 25 },
		{ 2, ReanimationType::RoofCleaner, "cleaner", 0.85f, 0, 10, 0 },
		{ 3, ReanimationType::VoveMower, "mower", 0.85f, 2, 10, 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mower);
		RecordingImage aPicture(90, 100);
		Vorla::Graphics g(&aPicture);
		ReanimatorCache::DrawMowerPicture(&g, static_cast<VoveMowerType>(aCase.mower));
		const std::vector<DrawCall> aFrames = Frames(aPicture);
		ASSERT_EQ(aFrames.size(), 1u);
		EXPECT_EQ(aFrames[0].mSource, PartImage(aCase.type, aCase.track));
		EXPECT_FLOAT_EQ(aFrames[0].mMatrix.m00, aCase.scale);
		EXPECT_FLOAT_EQ(CornerX(aFrames[0]), aCase.x + aCase.scale * 10.0f * aCase.frame);
		EXPECT_FLOAT_EQ(CornerY(aFrames[0]), aCase.y);
	}
	RecordingImage aScreen(800, 600);
	Vorla::Graphics g(&aScreen);
	// The values just past the last kind and just before the first.
	mCache.DrawCachedMower(&g, 0, 0, static_cast<VoveMowerType>(4));
	mCache.DrawCachedMower(&g, 0, 0, static_cast<VoveMowerType>(-1));
	EXPECT_TRUE(aScreen.mCalls.empty());
	EXPECT_EQ(mCache.MakeCachedMowerFrame(static_cast<VoveMowerType>(4)), nullptr);
}

TEST_F(ReanimCacheTest, DisposeDeletesEveryPictureAndReturnsTheListNodes)
{
	WriteIdle(ReanimationType::Marigold);
	WriteIdle(ReanimationType::Ririra);
	WriteIdle(ReanimationType::VoveMower);
	RecordingImage aScreen(800, 600);
	Vorla::Graphics g(&aScreen);
	using Node = TarvList<ReanimCacheImageVariation>::Node;
	// Allocators are found by item size, so other lists may draw on the same one. The test
	// therefore compares with the count taken before its own draws instead of with zero.
	TarvAllocator* anAllocator = FindGlobalAllocator(sizeof(Node));
	const int anInUse = anAllocator->itemsInUse;

	mCache.DrawCachedPlant(&g, 0, 0, MARIGOLD, DrawVariation::Normal);
	mCache.DrawCachedPlant(&g, 0, 0, MARIGOLD, DrawVariation::MarigoldRed);
	mCache.DrawCachedPlant(&g, 0, 0, MARIGOLD, DrawVariation::Imitater);
	mCache.DrawCachedRirira(&g, 0, 0, FLAG_RIRIRA);
	mCache.DrawCachedMower(&g, 0, 0, VOVE_MOWER_MOWER);
	// Three marigold draws take two nodes, because the plain look lives in plantImages and needs
	// none. The zombie and the mower have array slots as well.
	EXPECT_EQ(anAllocator->itemsInUse, anInUse + 2);
	EXPECT_EQ(aScreen.mCalls.size(), 5u);

	mCache.ReanimatorCacheDispose();
	EXPECT_EQ(mCache.imageVariationList.count, 0);
	EXPECT_EQ(mCache.imageVariationList.head, nullptr);
	EXPECT_EQ(anAllocator->itemsInUse, anInUse);
	// The slots must be cleared along with the deletes: a later draw would otherwise use a deleted
	// picture, and the fixture's destructor, which disposes once more, would delete it again.
	EXPECT_EQ(mCache.plantImages[MARIGOLD], nullptr);
	EXPECT_EQ(mCache.ririraImages[FLAG_RIRIRA], nullptr);
	EXPECT_EQ(mCache.mowerImages[VOVE_MOWER_MOWER], nullptr);
	// Drawn again after disposal, a picture is made anew.
	mCache.DrawCachedPlant(&g, 0, 0, MARIGOLD, DrawVariation::MarigoldRed);
	// The cache is usable straight after disposal without another initialise. The picture made
	// here is released by the fixture's destructor.
	EXPECT_EQ(mCache.imageVariationList.count, 1);
}

} // namespace
} // namespace TarvonTest
