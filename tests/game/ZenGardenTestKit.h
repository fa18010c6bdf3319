// The fixture of the zen-garden tests: a zen-garden board made as the application makes it, the
// wall clock pinned at kNow with dates read in UTC, records written into the profile, the garden's
// sounds given ids, and a recording screen on which potted plants and overlays are drawn with
// stand-in cached pictures, so a draw names the seed and look it showed.
#pragma once
#include "effects/Reanimator.h"
#include "effects/TarvParticle.h"
#include "framework/Common.h"
#include "framework/Dialog.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "game/ReanimationVove.h"
#include "game/Resources.h"
#include "game/ZenGarden.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/ChallengeTestKit.h"
#include "tests/game/PlantingTestKit.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/GraphicsTestKit.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace TarvonTest
{

// One cached plant picture drawn: which seed and look, its x scale and where it went.
struct SeedDraw
{
	SeedType mType;
	DrawVariation mLook;
	float mScaleX;
	// The blit's x (a plain draw) or its matrix's x translation (a scaled one).
	double mX;
	double mY;
};

class ZenGardenTest : public ChallengeTest
{
protected:
	// 2023-11-14 22:13:20 UTC, a Tuesday.
	static constexpr int64_t kNow = 1700000000;
	static constexpr int64_t kCeramic = 4001, kWatering = 4002, kFertilizer = 4003, kBugSpray = 4004,
							 kPhonograph = 4005, kPrize = 4006, kWakeUp = 4007, kPlantGrow = 4008, kFlower = 4009,
							 kMindControlled = 4010;

	ZenGardenTest()
	{
		mClock.SetWallSeconds(kNow);
		// The particle definitions are compiled once per test program, into a folder every test
		// shares, and read back compiled by the later tests: parsing them and writing each test's
		// own compiled copies took most of every set-up.
		{
			static TempDir sCompiledDefinitions;
			const std::string aSave = Vorla::GetAppDataFolder();
			Vorla::SetAppDataFolder(sCompiledDefinitions.Path().string());
			TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
			Vorla::SetAppDataFolder(aSave);
		}
		A().zenGarden = new ZenGarden();
		const std::pair<int64_t*, int64_t> kIds[] = { { &Vorla::SOUND_CERAMIC, kCeramic },
			{ &Vorla::SOUND_WATERING, kWatering }, { &Vorla::SOUND_FERTILIZER, kFertilizer },
			{ &Vorla::SOUND_BUGSPRAY, kBugSpray }, { &Vorla::SOUND_PHONOGRAPH, kPhonograph },
			{ &Vorla::SOUND_PRIZE, kPrize }, { &Vorla::SOUND_WAKEUP, kWakeUp }, { &Vorla::SOUND_PLANTGROW, kPlantGrow },
			{ &Vorla::SOUND_LOADINGBAR_FLOWER, kFlower }, { &Vorla::SOUND_MINDCONTROLLED, kMindControlled } };
		for (const auto& anId : kIds)
			mGardenSoundIds.push_back(std::make_unique<ScopedSoundId>(*anId.first, anId.second));
	}
	~ZenGardenTest() override
	{
		if (mCache != nullptr)
		{
			A().reanimatorCache = mOldCache;
			mCache->ReanimatorCacheDispose();
		}
		if (A().board != nullptr)
		{
			A().boardOutcome = BOARD_OUTCOME_NONE;
			A().KillBoard();
		}
		TarvParticleFreeDefinitions();
	}

	ZenGarden& Z() { return *A().zenGarden; }

	// A new zen-garden board showing theGarden; the records stay as they are.
	Board& Garden(GardenType theGarden = GARDEN_MAIN)
	{
		Board& aBoard = Level(GAME_MODE_ZEN_GARDEN, 45);
		const StageBackground kBackgrounds[] = { BACKGROUND_ZEN_GARDEN, BACKGROUND_MUSHROOM_GARDEN,
			BACKGROUND_ZEN_GARDEN, BACKGROUND_AQUARIUM };
		aBoard.background = kBackgrounds[theGarden];
		Z().gardenType = theGarden;
		mSounds->mPlays.clear();
		return aBoard;
	}

	// A record appended to the profile: three feedings per stage, every stamp 0.
	PottedPlant& Record(SeedType theType, int theAge = 0, GardenType theGarden = GARDEN_MAIN, int theGridX = 0,
		int theGridY = 0)
	{
		PottedPlant& r = mPlayer->pottedPlants[mPlayer->numPottedPlants++];
		r = PottedPlant();
		r.seedType = theType;
		r.plantAge = theAge;
		r.whichGarden = theGarden;
		r.gridX = theGridX;
		r.gridY = theGridY;
		r.feedingsPerGrow = 3;
		return r;
	}

	// The live board plant showing record theIndex, or null.
	Plant* BoardPlantOf(int theIndex)
	{
		for (Plant& aPlant : B().plants)
			if (!aPlant.dead && aPlant.pottedPlantIndex == theIndex)
				return &aPlant;
		return nullptr;
	}

	int CountLivePlants()
	{
		int aCount = 0;
		for (Plant& aPlant : B().plants)
			aCount += aPlant.dead ? 0 : 1;
		return aCount;
	}

	std::vector<Coin*> LiveCoins()
	{
		std::vector<Coin*> aCoins;
		for (Coin& aCoin : B().coins)
			if (!aCoin.dead)
				aCoins.push_back(&aCoin);
		return aCoins;
	}

	void ExpectShowsLayer(ReanimationID theId, const char* theLayer)
	{
		Reanimation* aReanim = A().ReanimationTryToGet(theId);
		ASSERT_NE(aReanim, nullptr);
		ASSERT_TRUE(aReanim->TrackExists(theLayer)) << theLayer;
		int aStart = 0, aCount = 0;
		aReanim->GetFramesForLayer(theLayer, aStart, aCount);
		EXPECT_EQ(aReanim->frameStart, aStart) << theLayer;
		EXPECT_EQ(aReanim->frameCount, aCount) << theLayer;
	}
	void ExpectDoesNotShowLayer(ReanimationID theId, const char* theLayer)
	{
		Reanimation* aReanim = A().ReanimationTryToGet(theId);
		ASSERT_NE(aReanim, nullptr);
		if (!aReanim->TrackExists(theLayer))
			return;
		int aStart = 0, aCount = 0;
		aReanim->GetFramesForLayer(theLayer, aStart, aCount);
		EXPECT_NE(aReanim->frameStart, aStart) << theLayer;
	}

	// The image draws of theDraw on a recording screen that drew theImage.
	std::vector<DrawCall> DrawnImages(const std::function<void(Vorla::Graphics*)>& theDraw, Vorla::Image* theImage)
	{
		RecordingImage aScreen(800, 600);
		Vorla::Graphics g(&aScreen);
		theDraw(&g);
		return CallsOf(aScreen, theImage);
	}

	// The cached pictures DrawPottedPlant drew, in order.
	std::vector<SeedDraw> DrawPotted(PottedPlant& theRecord, float theX, float theY, float theScale, bool theDrawPot)
	{
		return DrawnSeeds([&](Vorla::Graphics* g) { Z().DrawPottedPlant(g, theX, theY, &theRecord, theScale, theDrawPot); });
	}
	// The same draw made directly, for where a picture of that seed and look lands.
	SeedDraw DrawSeedReference(SeedType theType, DrawVariation theLook, float theX, float theY, float theScaleX,
		float theScaleY)
	{
		const std::vector<SeedDraw> aDraws = DrawnSeeds([&](Vorla::Graphics* g) {
			g->SetScale(theScaleX, theScaleY, theX, theY);
			Plant::DrawSeedType(g, theType, SEED_NONE, theLook, theX, theY);
		});
		EXPECT_EQ(aDraws.size(), 1u);
		return aDraws.empty() ? SeedDraw {} : aDraws[0];
	}

	std::vector<SeedDraw> DrawnSeeds(const std::function<void(Vorla::Graphics*)>& theDraw)
	{
		StartCache();
		RecordingImage aScreen(800, 600);
		Vorla::Graphics g(&aScreen);
		theDraw(&g);
		std::vector<SeedDraw> aDraws;
		for (const DrawCall& aCall : aScreen.mCalls)
		{
			for (const Picture& aPicture : mPictures)
			{
				if (aCall.mSource != aPicture.mImage)
					continue;
				const bool isScaled = aCall.mOp == "BltMatrix";
				aDraws.push_back({ aPicture.mType, aPicture.mLook, isScaled ? aCall.mMatrix.m00 : 1.0f,
					isScaled ? double(aCall.mMatrix.m02) : aCall.mX, isScaled ? double(aCall.mMatrix.m12) : aCall.mY });
			}
		}
		return aDraws;
	}

private:
	struct Picture
	{
		SeedType mType;
		DrawVariation mLook;
		Vorla::MemoryImage* mImage;
	};

	// A cache whose pictures are blank images made ahead for every seed and look the garden draws.
	void StartCache()
	{
		if (mCache != nullptr)
			return;
		mCache = std::make_unique<ReanimatorCache>();
		mCache->ReanimatorCacheInitialize();
		mOldCache = A().reanimatorCache;
		A().reanimatorCache = mCache.get();
		for (int aType = 0; aType < NUM_CACHED_PLANT_IMAGES; aType++)
		{
			for (DrawVariation aLook : { DrawVariation::Normal, DrawVariation::ZenGarden, DrawVariation::ZenGardenWater,
					 DrawVariation::NoFlower, DrawVariation::Aquarium, DrawVariation::MarigoldPink })
			{
				auto* anImage = new Vorla::MemoryImage();
				anImage->Create(80, 80);
				if (aLook == DrawVariation::Normal)
					mCache->plantImages[aType] = anImage;
				else
					mCache->imageVariationList.AddHead(
						ReanimCacheImageVariation { static_cast<SeedType>(aType), aLook, anImage });
				mPictures.push_back({ static_cast<SeedType>(aType), aLook, anImage });
			}
		}
	}

	ScopedUtcZone mZone;
	std::vector<std::unique_ptr<ScopedSoundId>> mGardenSoundIds;
	std::unique_ptr<ReanimatorCache> mCache;
	ReanimatorCache* mOldCache = nullptr;
	std::vector<Picture> mPictures;
};

} // namespace TarvonTest
