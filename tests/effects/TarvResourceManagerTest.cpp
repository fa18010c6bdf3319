// The game's resource manager: group loads with their skips, extraction, timing trace and
// shutdown stop; a failure on the loading thread; the reverse lookups and image registration.
#include "tests/effects/DefinitionTestKit.h"

#include "effects/Definition.h"
#include "effects/TarvCommon.h"
#include "framework/GLImage.h"
#include "framework/SharedImage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace TarvonTest
{
namespace
{

std::vector<std::string> gExtracted;

bool RecordExtraction(Vorla::ResourceManager*, const char* theGroup)
{
	gExtracted.push_back(theGroup);
	return true;
}

// Whether a thread other than the caller can take the manager's map lock just now.
bool MapLockFreeElsewhere(TarvResourceManager& theManager)
{
	bool aFree = false;
	std::thread([&] {
		aFree = theManager.mMapMutex.try_lock();
		if (aFree)
			theManager.mMapMutex.unlock();
	}).join();
	return aFree;
}

std::vector<bool> gLockFreeDuringExtraction;

bool ProbeExtraction(Vorla::ResourceManager* theManager, const char* theGroup)
{
	gLockFreeDuringExtraction.push_back(MapLockFreeElsewhere(*static_cast<TarvResourceManager*>(theManager)));
	return RecordExtraction(theManager, theGroup);
}

bool RefuseExtraction(Vorla::ResourceManager*, const char* theGroup)
{
	gExtracted.push_back(theGroup);
	return false;
}

// A manager whose image loads are counted and may take time, fail or request shutdown.
class CountingManager : public OpenTarvResourceManager
{
public:
	using OpenTarvResourceManager::OpenTarvResourceManager;

	int mLoads = 0;
	// Called at the start of each image load, on the thread that loads.
	std::function<void(ImageRes*)> mOnLoad;
	uint32_t mMsPerLoad = 0;
	ManualClock* mClock = nullptr;
	int mShutdownAtLoad = 0;
	bool mFail = false;

	bool DoLoadImage(ImageRes* theRes) override
	{
		mLoads++;
		if (mOnLoad)
			mOnLoad(theRes);
		if (mClock != nullptr)
			mClock->Advance(mMsPerLoad);
		if (mShutdownAtLoad == mLoads)
			mApp->mShutdown = true;
		if (mFail)
			return Fail("cannot load " + theRes->mId);
		return OpenTarvResourceManager::DoLoadImage(theRes);
	}
};

class TarvResourceManagerTest : public DefinitionAppTest
{
protected:
	void SetUp() override
	{
		DefinitionAppTest::SetUp();
		App().mResourceManager = nullptr;
		delete mManager;
		mCounting = new CountingManager(&App());
		mManager = mCounting;
		App().mResourceManager = mManager;
		mCounting->mClock = &mClock;
		gExtracted.clear();
		mOldExtract = Vorla::gExtractResourcesByName;
		Vorla::gExtractResourcesByName = RecordExtraction;
		WritePNG("images/A.png", 2, 2);
		WritePNG("images/B.png", 2, 2);
		WriteRes("resources.xml", "<ResourceManifest>\n"
								  "<Resources id=\"G\"><Image id=\"IMAGE_A\" path=\"images/A\"/>"
								  "<Image id=\"IMAGE_B\" path=\"images/B\"/></Resources>\n"
								  "<Resources id=\"Shared\"><Image id=\"IMAGE_S\" path=\"images/A\"/></Resources>\n"
								  "<Resources id=\"Empty\"></Resources>\n"
								  "</ResourceManifest>\n");
		ASSERT_TRUE(mManager->ParseResourcesFile("resources.xml")) << mManager->GetErrorText();
	}

	void TearDown() override
	{
		Vorla::gExtractResourcesByName = mOldExtract;
		DefinitionAppTest::TearDown();
	}

	Vorla::GLImage* Loaded(const std::string& theId)
	{
		return static_cast<Vorla::GLImage*>(mManager->GetImage(theId));
	}

	CountingManager* mCounting = nullptr;
	bool (*mOldExtract)(Vorla::ResourceManager*, const char*) = nullptr;
};

TEST_F(TarvResourceManagerTest, AGroupLoadsOnceAndIsExtractedAndMarked)
{
	ASSERT_TRUE(TarvLoadResources("G"));
	EXPECT_EQ(mCounting->mLoads, 2);
	for (const char* anId : { "IMAGE_A", "IMAGE_B" })
	{
		ASSERT_NE(Loaded(anId), nullptr) << anId;
		EXPECT_NE(Loaded(anId)->mTextureFlags & TARV_IMAGE_FLAG_NEEDS_SANDING, 0u) << anId;
	}
	EXPECT_TRUE(mManager->IsGroupLoaded("g"));
	EXPECT_EQ(gExtracted, (std::vector<std::string> { "G" }));

	mLogs.Clear();
	ASSERT_TRUE(TarvLoadResources("G"));
	EXPECT_EQ(mCounting->mLoads, 2);
	EXPECT_EQ(gExtracted.size(), 1u);
	EXPECT_EQ(Traces(), "");
}

TEST_F(TarvResourceManagerTest, EmptyAndAlreadyLoadedGroupsAreStillExtractedAndMarked)
{
	// Loaded on demand before its group.
	ASSERT_NE(static_cast<Vorla::Image*>(mManager->LoadImageA("IMAGE_S")), nullptr);
	ASSERT_EQ(mCounting->mLoads, 1);
	ASSERT_TRUE(TarvLoadResources("Shared"));
	ASSERT_TRUE(TarvLoadResources("Empty"));
	EXPECT_EQ(mCounting->mLoads, 1);
	EXPECT_EQ(gExtracted, (std::vector<std::string> { "Shared", "Empty" }));
	EXPECT_TRUE(mManager->IsGroupLoaded("Shared"));
	EXPECT_TRUE(mManager->IsGroupLoaded("Empty"));

	mManager->StartLoadResources("Empty");
	EXPECT_FALSE(TarvLoadNextResource());
}

TEST_F(TarvResourceManagerTest, TheCursorStandsOnEachResourceItLoads)
{
	ASSERT_NE(static_cast<Vorla::Image*>(mManager->LoadImageA("IMAGE_A")), nullptr);
	mManager->StartLoadResources("G");
	ASSERT_TRUE(TarvLoadNextResource());
	EXPECT_EQ(mCounting->mLoads, 2) << "IMAGE_A was skipped, IMAGE_B loaded";
	EXPECT_NE(Loaded("IMAGE_B"), nullptr);
	EXPECT_FALSE(TarvLoadNextResource());
	EXPECT_EQ(mCounting->mLoads, 2);
}

// The loading thread loads its groups a resource at a time; a screen on the main thread may load
// a whole group between two of those steps. That load leaves the step load's place and error as
// they stood.
TEST_F(TarvResourceManagerTest, AGroupLoadedBetweenTheStepsOfAnotherLeavesItsPlace)
{
	mManager->StartLoadResources("G");
	ASSERT_TRUE(TarvLoadNextResource());
	ASSERT_TRUE(TarvLoadResources("Shared"));
	EXPECT_TRUE(TarvLoadNextResource()) << "IMAGE_B is still to load";
	EXPECT_NE(Loaded("IMAGE_B"), nullptr);
	EXPECT_FALSE(TarvLoadNextResource());
	EXPECT_EQ(mCounting->mLoads, 3);
}

TEST_F(TarvResourceManagerTest, AGroupLoadedAfterAFailedStepLeavesTheFailureRecorded)
{
	mCounting->mFail = true;
	mManager->StartLoadResources("G");
	ASSERT_FALSE(TarvLoadNextResource());
	mCounting->mFail = false;
	ASSERT_TRUE(TarvLoadResources("Shared"));
	EXPECT_TRUE(mManager->HadError());
	EXPECT_NE(mManager->GetErrorText().find("cannot load IMAGE_A"), std::string::npos) << mManager->GetErrorText();
	EXPECT_FALSE(TarvLoadNextResource()) << "a failed load goes no further";
	EXPECT_EQ(Loaded("IMAGE_B"), nullptr);
}

// A definition looks its images and fonts up on either thread, between the steps of the loading
// thread's group load; a lookup that fails is told by its result and leaves that load going.
TEST_F(TarvResourceManagerTest, AFailedLookupBetweenTheStepsOfAGroupLeavesItsLoadGoing)
{
	const std::pair<const char*, std::function<bool()>> kLookups[] = {
		{ "image", [] { Vorla::Image* anImage = nullptr; return DefinitionLoadImage(&anImage, "IMAGE_LOST"); } },
		{ "font", [] { Vorla::_Font* aFont = nullptr; return DefinitionLoadFont(&aFont, "FONT_LOST"); } },
	};
	// Records whose files are missing.
	WriteRes("lost.xml", "<ResourceManifest>\n<Resources id=\"Lost\"><Image id=\"IMAGE_LOST\" path=\"images/Lost\"/>"
						 "<Font id=\"FONT_LOST\" path=\"fonts/Lost.txt\"/></Resources>\n</ResourceManifest>\n");
	ASSERT_TRUE(mManager->ParseResourcesFile("lost.xml")) << mManager->GetErrorText();
	for (const auto& [aName, aLookup] : kLookups)
	{
		SCOPED_TRACE(aName);
		mManager->DeleteResources("");
		mManager->StartLoadResources("G");
		ASSERT_TRUE(TarvLoadNextResource());
		EXPECT_FALSE(aLookup());
		EXPECT_FALSE(mManager->HadError()) << mManager->GetErrorText();
		EXPECT_TRUE(TarvLoadNextResource()) << "IMAGE_B is still to load";
		EXPECT_NE(Loaded("IMAGE_B"), nullptr);
	}
}

TEST_F(TarvResourceManagerTest, AShutdownMidGroupStopsQuietly)
{
	mCounting->mShutdownAtLoad = 1;
	EXPECT_FALSE(TarvLoadResources("G"));
	EXPECT_EQ(mCounting->mLoads, 1);
	EXPECT_FALSE(mManager->IsGroupLoaded("G"));
	EXPECT_TRUE(gExtracted.empty());
	EXPECT_TRUE(mUI.mBoxes.empty());
	App().mShutdown = false;
}

TEST_F(TarvResourceManagerTest, OnlyLoadsOverTwentyWholeMillisecondsAreTraced)
{
	const std::pair<uint32_t, std::string> kCases[] = { { 20, "" }, { 25, "LOADED: 'Shared' 25 ms on Before App\n" } };
	for (const auto& [aMs, aTrace] : kCases)
	{
		SCOPED_TRACE(aMs);
		mManager->DeleteResources("");
		mManager->mLoadedGroups.clear();
		mLogs.Clear();
		mCounting->mMsPerLoad = aMs;
		ASSERT_TRUE(TarvLoadResources("Shared"));
		EXPECT_EQ(mCounting->mLoads, 1);
		mCounting->mLoads = 0;
		EXPECT_EQ(Traces(), aTrace);
	}
}

TEST_F(TarvResourceManagerTest, AFailureShowsTheResourceErrorAndLeavesTheGroupUnloaded)
{
	mCounting->mFail = true;
	bool aLoaded = true;
	std::thread aThread([&aLoaded] { aLoaded = TarvLoadResources("G"); });
	aThread.join();
	EXPECT_FALSE(aLoaded);
	EXPECT_FALSE(mManager->IsGroupLoaded("G"));
	EXPECT_TRUE(App().mResourceErrorPending);
	EXPECT_NE(App().mPendingResourceError.find("cannot load IMAGE_A"), std::string::npos) << App().mPendingResourceError;
	EXPECT_TRUE(App().mShutdownRequested);
	EXPECT_TRUE(gExtracted.empty());
}

TEST_F(TarvResourceManagerTest, AGroupWhoseExtractionFailsIsAnError)
{
	Vorla::gExtractResourcesByName = RefuseExtraction;
	bool aLoaded = true;
	std::thread aThread([&aLoaded] { aLoaded = TarvLoadResources("G"); });
	aThread.join();
	EXPECT_FALSE(aLoaded);
	EXPECT_FALSE(mManager->IsGroupLoaded("G"));
	EXPECT_TRUE(App().mResourceErrorPending);
}

TEST_F(TarvResourceManagerTest, ReverseLookupsGiveTheFirstIdInKeyOrder)
{
	ASSERT_TRUE(TarvLoadResources("G"));
	Vorla::SharedImageRef aRef = mManager->GetImage("IMAGE_B");
	TarvAddImageToMap(&aRef, "IMAGE_0B");
	std::string aName;
	ASSERT_TRUE(TarvFindImagePath(aRef, &aName));
	EXPECT_EQ(aName, "IMAGE_0B");

	// A name already present keeps its first registration.
	Vorla::SharedImageRef anA = mManager->GetImage("IMAGE_A");
	TarvAddImageToMap(&anA, "IMAGE_0B");
	EXPECT_EQ(static_cast<Vorla::Image*>(mManager->GetImage("IMAGE_0B")), static_cast<Vorla::Image*>(aRef));

	Vorla::MemoryImage aStranger;
	aName = "unchanged";
	EXPECT_FALSE(TarvFindImagePath(&aStranger, &aName));
	EXPECT_EQ(aName, "unchanged");
	EXPECT_FALSE(TarvFindFontPath(nullptr, &aName));
}

// The steps of a resource-at-a-time load, as the loading thread runs them.
void LoadStepByStep(const char* theGroup)
{
	TarvResourceManager* aManager = TarvGetResourceManager();
	aManager->StartLoadResources(theGroup);
	while (aManager->TarvLoadNextResource())
	{
	}
}

// The loading thread fills records while definitions on the main thread look images up by id in
// the same maps: each image load of either kind of group load, and a whole-group load's
// extraction, holds the lock.
TEST_F(TarvResourceManagerTest, GroupLoadsFillTheirRecordsAndExtractThemUnderTheMapLock)
{
	struct Loader
	{
		const char* mName;
		void (*mLoad)();
		std::vector<bool> mFreeDuringExtraction;
	};
	const Loader kLoaders[] = {
		{ "whole group", [] { TarvLoadResources("G"); }, { false } },
		{ "step by step", [] { LoadStepByStep("G"); }, {} },
	};
	for (const auto& [aName, aLoad, aFreeDuringExtraction] : kLoaders)
	{
		SCOPED_TRACE(aName);
		mManager->DeleteResources("");
		mManager->mLoadedGroups.clear();
		std::vector<bool> aFreeDuringLoad;
		mCounting->mOnLoad = [&](Vorla::ResourceManager::ImageRes*) {
			aFreeDuringLoad.push_back(MapLockFreeElsewhere(*mManager));
		};
		gLockFreeDuringExtraction.clear();
		Vorla::gExtractResourcesByName = ProbeExtraction;
		std::thread aLoader(aLoad);
		aLoader.join();
		EXPECT_EQ(aFreeDuringLoad, (std::vector<bool> { false, false }));
		EXPECT_EQ(gLockFreeDuringExtraction, aFreeDuringExtraction);
	}
}

// A definition asks for the image the loading thread is loading at that moment: it gets the
// record's one image, loaded once.
TEST_F(TarvResourceManagerTest, ADefinitionAskingForAnImageMidLoadGetsTheOneTheGroupLoads)
{
	const std::thread::id aMainThread = std::this_thread::get_id();
	std::atomic<bool> aLoaderInside { false };
	std::atomic<bool> aLookupStarted { false };
	mCounting->mOnLoad = [&](Vorla::ResourceManager::ImageRes* theRes) {
		if (std::this_thread::get_id() == aMainThread || theRes->mId != "IMAGE_A")
			return;
		aLoaderInside = true;
		while (!aLookupStarted)
			std::this_thread::yield();
	};
	std::thread aLoader([] { LoadStepByStep("G"); });
	while (!aLoaderInside)
		std::this_thread::yield();
	aLookupStarted = true;
	Vorla::Image* anImage = nullptr;
	const bool aFound = DefinitionLoadImage(&anImage, "IMAGE_A");
	aLoader.join();
	ASSERT_TRUE(aFound);
	EXPECT_EQ(anImage, static_cast<Vorla::Image*>(Loaded("IMAGE_A")));
	EXPECT_EQ(mCounting->mLoads, 2) << "each of IMAGE_A and IMAGE_B loaded once";
}

} // namespace
} // namespace TarvonTest
