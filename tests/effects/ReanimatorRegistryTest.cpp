// The reanimation registry over definition files the tests write: the fill of values frames leave
// out (from the file and from the compiled cache), loading on demand and by preload with its
// traces, the preload of rows whose cache is current, two threads asking for one type, the atlas
// rule of the table flags, and the pool that starts instances of registered types.
#include "tests/effects/DefinitionTestKit.h"

#include "effects/ReanimAtlas.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommonHost.h"
#include "effects/TarvList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

namespace TarvonTest
{
namespace
{

// The values must be 0, 1 and 2: a type serves directly as the index of its row and of its
// definition.
constexpr ReanimationType kTypeA = static_cast<ReanimationType>(0);
constexpr ReanimationType kTypeB = static_cast<ReanimationType>(1);
constexpr ReanimationType kTypeNoAtlas = static_cast<ReanimationType>(2);

// Rows stand in the order of their types. The set-up writes files for A and C but none for B, so a
// test that needs B has to write it, and one test relies on its absence.
const ReanimationParams kTable[] = {
	{ kTypeA, "reanim/A.reanim", 0 },
	{ kTypeB, "reanim/B.reanim", 0 },
	{ kTypeNoAtlas, "reanim/C.reanim", REANIM_FLAG_NO_ATLAS },
};

// A manager whose image loads take 101 ms on the manual clock.
class SlowImageManager : public OpenTarvResourceManager
{
public:
	SlowImageManager(Vorla::VorlaAppBase* theApp, ManualClock* theClock) :
		OpenTarvResourceManager(theApp), mSlowClock(theClock)
	{
	}
	// 101 ms is the first whole millisecond over the limit of 100. The clock is advanced by hand,
	// so the traced duration is exact and does not depend on the machine.
	bool DoLoadImage(ImageRes* theRes) override
	{
		mSlowClock->Advance(101);
		return OpenTarvResourceManager::DoLoadImage(theRes);
	}
	ManualClock* mSlowClock;
};

class ReanimatorRegistryTest : public DefinitionAppTest
{
protected:
	void SetUp() override
	{
		DefinitionAppTest::SetUp();
		// Track "anim_x" has an empty second frame and a third without text, and "head" has one
		// frame against three, so this one file exercises both the fill and the padding.
		WriteRes("reanim/A.reanim", "<fps>10</fps>\n"
									"<track><name>anim_x</name><t><x>5</x><text>HI</text></t><t></t><t><x>7</x></t></track>\n"
									"<track><name>head</name><t><i>IMAGE_REANIM_HEAD</i></t></track>\n");
		WritePNG("reanim/HEAD.png", 4, 4);
		WriteRes("reanim/C.reanim", "<track><name>t</name><t><x>1</x></t></track>\n");
		List("");
	}

	void TearDown() override
	{
		// Definitions are freed while the app still exists, and the hooks are cleared so that one
		// test's answers do not reach the next. Some tests have already freed the definitions, so
		// a second call has to be harmless.
		ReanimatorFreeDefinitions();
		TarvSetHostHooks({});
		DefinitionAppTest::TearDown();
	}

	// Registers the table without preloading anything: no row has a cache yet.
	void Register() { ReanimatorLoadDefinitions(kTable, 3); }

	// Usable from Register until ReanimatorFreeDefinitions, which sets the array to null.
	ReanimatorDefinition& Def(ReanimationType theType) { return gReanimatorDefArray[static_cast<int>(theType)]; }

	// What the fill left in the definition of type A.
	void ExpectFilledA()
	{
		// Used after a load from the file and again after a load from the cache, so both ways are
		// held to the same values.
		ReanimatorDefinition& aDef = Def(kTypeA);
		ASSERT_EQ(aDef.tracks.Count(), 2);
		EXPECT_EQ(aDef.fps, 10.0f);
		const ReanimatorTrack& aTrack = aDef.tracks[0];
		ASSERT_EQ(aTrack.transforms.Count(), 3);
		EXPECT_EQ(aTrack.transforms[0].x, 5.0f);
		EXPECT_EQ(aTrack.transforms[1].x, 5.0f);
		EXPECT_EQ(aTrack.transforms[2].x, 7.0f);
		EXPECT_EQ(aTrack.transforms[0].a, 1.0f);
		EXPECT_STREQ(aTrack.transforms[2].text, "HI");
		// This compares the pointers, not the letters: a filled frame shares the string of the
		// frame before it instead of getting a copy.
		EXPECT_EQ(aTrack.transforms[1].text, aTrack.transforms[0].text);
		EXPECT_EQ(aTrack.transforms[2].text, aTrack.transforms[0].text);

		// Only "i" given: at the origin, unscaled, unrotated, opaque and shown; padded to 3 frames.
		const ReanimatorTrack& aHead = aDef.tracks[1];
		// The two padded frames repeat the one written frame, image pointer included.
		ASSERT_EQ(aHead.transforms.Count(), 3);
		for (const ReanimatorTransform& aFrame : aHead.transforms)
		{
			EXPECT_EQ(aFrame.x, 0.0f);
			EXPECT_EQ(aFrame.y, 0.0f);
			EXPECT_EQ(aFrame.kx, 0.0f);
			EXPECT_EQ(aFrame.ky, 0.0f);
			EXPECT_EQ(aFrame.sx, 1.0f);
			EXPECT_EQ(aFrame.sy, 1.0f);
			EXPECT_EQ(aFrame.f, 0.0f);
			EXPECT_EQ(aFrame.a, 1.0f);
			EXPECT_NE(aFrame.image, nullptr);
			EXPECT_EQ(aFrame.image, aHead.transforms[0].image);
		}
	}
};

// The first load reads the source and leaves a compiled cache; the second, in a restarted app,
// must give the same result from that cache.
TEST_F(ReanimatorRegistryTest, TheFillTakesLeftOutValuesFromTheFrameBeforeFromFileAndCache)
{
	Register();
	ReanimatorEnsureDefinitionLoaded(kTypeA, false);
	ExpectFilledA();
	EXPECT_TRUE(Traced("Reanim track 'head' padded to 3 frames")) << Traces();

	// Definitions are freed before the restart, while the app they were loaded under is still
	// there.
	ReanimatorFreeDefinitions();
	RestartApp();
	List("");
	mLogs.Clear();
	Register();
	ReanimatorEnsureDefinitionLoaded(kTypeA, false);
	// No "compile" trace means that the source was not compiled again, which is what makes the
	// second check one of the cache.
	EXPECT_EQ(Traces().find("compile "), std::string::npos) << Traces();
	ExpectFilledA();
}

// The second argument tells a preload (true) from a reanimation needed at once (false). A load of
// the second kind is a missed preload and is traced, with wording that depends on the cheat hook.
TEST_F(ReanimatorRegistryTest, OnDemandLoadsTraceTheMissedPreloadOnce)
{
	struct Case
	{
		const char* mName;
		bool mCheater;
		const char* mLine;
	};
	const Case kCases[] = {
		{ "non-cheater", false, "Non-cheater failed to preload 'reanim/A.reanim' on Before App" },
		{ "cheater", true, "Cheater failed to preload 'reanim/A.reanim' on Before App" },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		TarvHostHooks aHooks;
		// Without the hook the answer counts as "no", so the first case needs no hook set.
		if (aCase.mCheater)
			aHooks.hasUsedCheatKeys = [] { return true; };
		TarvSetHostHooks(aHooks);
		Register();
		mLogs.Clear();
		ReanimatorEnsureDefinitionLoaded(kTypeA, false);
		EXPECT_TRUE(Traced("'reanim/A.reanim'\n")) << Traces();
		EXPECT_EQ(TraceCount(aCase.mLine), 1) << Traces();
		EXPECT_NE(Def(kTypeA).tracks.Data(), nullptr);

		mLogs.Clear();
		// Once loaded, both kinds of call return without a trace.
		ReanimatorEnsureDefinitionLoaded(kTypeA, false);
		ReanimatorEnsureDefinitionLoaded(kTypeA, true);
		EXPECT_EQ(Traces(), "");
		ReanimatorFreeDefinitions();
		// Without its cache the next registration does not preload the row.
		std::filesystem::remove(UserFile("cache64/compiled/reanim/A.reanim.compiled"));
	}
}

// A preload can be given up when the program is closing, because nothing is waiting for it.
TEST_F(ReanimatorRegistryTest, APreloadDuringShutdownOrAfterACloseRequestDoesNothing)
{
	Register();
	App().mShutdown = true;
	mLogs.Clear();
	ReanimatorEnsureDefinitionLoaded(kTypeA, true);
	EXPECT_EQ(Def(kTypeA).tracks.Data(), nullptr);
	EXPECT_EQ(Traces(), "");
	// Cleared so that the second half depends on the close request hook alone.
	App().mShutdown = false;

	TarvHostHooks aHooks;
	aHooks.getCloseRequest = [] { return true; };
	TarvSetHostHooks(aHooks);
	ReanimatorEnsureDefinitionLoaded(kTypeA, true);
	EXPECT_EQ(Def(kTypeA).tracks.Data(), nullptr);
	EXPECT_EQ(Traces(), "");
	// A reanimation needed now loads all the same.
	ReanimatorEnsureDefinitionLoaded(kTypeA, false);
	EXPECT_NE(Def(kTypeA).tracks.Data(), nullptr);
}

// The limit applies to preloads too, and as this is one, the trace for a missed preload must not
// appear.
TEST_F(ReanimatorRegistryTest, ALoadOverOneHundredMillisecondsIsTraced)
{
	SlowImageManager* aManager = new SlowImageManager(&App(), &mClock);
	delete mManager;
	// The app and the fixture each hold a pointer to the manager; both are replaced, as the old
	// one has just been deleted.
	App().mResourceManager = mManager = aManager;
	List("<Image id=\"IMAGE_REANIM_HEAD\" path=\"reanim/HEAD\"/>\n");
	Register();
	mLogs.Clear();
	ReanimatorEnsureDefinitionLoaded(kTypeA, true);
	EXPECT_EQ(TraceCount("LOADING:Long reanim 'reanim/A.reanim' 101 ms on Before App"), 1) << Traces();
	EXPECT_FALSE(Traced("Non-cheater failed to preload 'reanim/A.reanim' on Before App"));
}

// Registration preloads a row if its compiled cache is up to date and leaves the others to be
// loaded on demand.
TEST_F(ReanimatorRegistryTest, OnlyRowsWithACurrentCacheArePreloaded)
{
	ReanimatorDefinition aScratch {};
	// Loading into a scratch definition, without the registry, is what creates the cache of C; A
	// is left without one for contrast.
	ASSERT_TRUE(ReanimationLoadDefinition("reanim/C.reanim", &aScratch));
	ReanimationFreeDefinition(&aScratch);
	ASSERT_TRUE(DefinitionIsCompiled("reanim/C.reanim"));
	ASSERT_FALSE(DefinitionIsCompiled("reanim/A.reanim"));

	mLogs.Clear();
	Register();
	EXPECT_EQ(gReanimatorDefCount, 3);
	EXPECT_EQ(gReanimationParamArraySize, 3);
	EXPECT_NE(Def(kTypeNoAtlas).tracks.Data(), nullptr);
	EXPECT_EQ(Def(kTypeA).tracks.Data(), nullptr);
	EXPECT_EQ(Def(kTypeB).tracks.Data(), nullptr);
	// A row that has not been loaded still holds the default rate of 12.
	EXPECT_EQ(Def(kTypeB).fps, 12.0f);
	EXPECT_FALSE(Traced("Non-cheater failed to preload 'reanim/C.reanim' on Before App")) << Traces();

	ReanimatorFreeDefinitions();
	EXPECT_EQ(gReanimatorDefArray, nullptr);
	EXPECT_EQ(gReanimationParamArray, nullptr);
	EXPECT_EQ(gReanimatorDefCount, 0);
	EXPECT_EQ(gReanimationParamArraySize, 0);
}

// Type 3 is the first value past a table of three rows. Such a type must be caught before it is
// used as an index; the instance then stays empty, with no definition.
TEST_F(ReanimatorRegistryTest, TypesOutsideTheTableAreLeftAlone)
{
	Register();
	mLogs.Clear();
	for (ReanimationType aType : { ReanimationType::None, static_cast<ReanimationType>(3) })
	{
		ReanimatorEnsureDefinitionLoaded(aType, false);
		Reanimation aReanim;
		aReanim.ReanimationInitializeType(0, 0, aType);
		EXPECT_EQ(aReanim.frameCount, 0);
		EXPECT_EQ(aReanim.definition, nullptr);
	}
	EXPECT_EQ(Traces(), "");
}

// A loaded definition is recognised by its tracks. This file has none, so the second call finds
// nothing to show that it was read and reads it again.
TEST_F(ReanimatorRegistryTest, ADefinitionWithoutTracksIsReadAgainOnEveryCall)
{
	WriteRes("reanim/B.reanim", "<fps>5</fps>\n");
	Register();
	ReanimatorEnsureDefinitionLoaded(kTypeB, true);
	ReanimatorEnsureDefinitionLoaded(kTypeB, true);
	EXPECT_EQ(TraceCount("'reanim/B.reanim'\n"), 2) << Traces();
	EXPECT_EQ(Def(kTypeB).fps, 5.0f);
}

// Either thread may get there first; the other must wait or find the finished definition. One
// trace of the file name proves a single load, and both joins come before the definition is looked
// at.
TEST_F(ReanimatorRegistryTest, TwoThreadsAskingForOneTypeLoadItOnce)
{
	Register();
	mLogs.Clear();
	std::thread aFirst([] { ReanimatorEnsureDefinitionLoaded(kTypeNoAtlas, true); });
	std::thread aSecond([] { ReanimatorEnsureDefinitionLoaded(kTypeNoAtlas, true); });
	aFirst.join();
	aSecond.join();
	EXPECT_EQ(TraceCount("'reanim/C.reanim'\n"), 1) << Traces();
	ASSERT_EQ(Def(kTypeNoAtlas).tracks.Count(), 1);
	EXPECT_EQ(Def(kTypeNoAtlas).tracks[0].transforms[0].x, 1.0f);
}

TEST_F(ReanimatorRegistryTest, AnAtlasIsBuiltOnceAtTheFirstStartUnlessTheRowForbidsIt)
{
	Register();
	Reanimation aFirst;
	aFirst.ReanimationInitializeType(0, 0, kTypeNoAtlas);
	EXPECT_EQ(Def(kTypeNoAtlas).reanimAtlas, nullptr);

	ReanimatorEnsureDefinitionLoaded(kTypeA, true);
	// Loading alone builds no atlas; that happens when the first instance of the type starts.
	EXPECT_EQ(Def(kTypeA).reanimAtlas, nullptr);
	Reanimation aSecond;
	aSecond.ReanimationInitializeType(0, 0, kTypeA);
	ReanimAtlas* anAtlas = Def(kTypeA).reanimAtlas;
	EXPECT_NE(anAtlas, nullptr);
	Reanimation aThird;
	aThird.ReanimationInitializeType(0, 0, kTypeA);
	EXPECT_EQ(Def(kTypeA).reanimAtlas, anAtlas);
	// The atlas belongs to the definition, so new instances and one that is started again share
	// the same pointer.
	aSecond.ReanimationInitializeType(0, 0, kTypeA);
	EXPECT_EQ(Def(kTypeA).reanimAtlas, anAtlas);

	ReanimationPreload(kTypeNoAtlas);
	EXPECT_EQ(Def(kTypeNoAtlas).reanimAtlas, nullptr);
}

// The pool holds 1024 instances. A refused request must leave its size, its next key, its free
// list and the allocator's count as they were.
TEST_F(ReanimatorRegistryTest, AFullPoolGivesNullAndChangesNothing)
{
	Register();
	ReanimationHolder aHolder;
	aHolder.InitializeHolder();
	// Type A has two tracks, so each instance takes one block of two track instances. The
	// allocator is chosen by that size, and its count therefore rises by one per instance.
	const int aSize = 2 * static_cast<int>(sizeof(ReanimatorTrackInstance));
	TarvAllocator* anAllocator = FindGlobalAllocator(aSize);
	const int anInUse = anAllocator->itemsInUse;
	for (int i = 0; i < 1024; i++)
		ASSERT_NE(aHolder.AllocReanimation(1, 2, i, kTypeA), nullptr) << i;
	EXPECT_EQ(anAllocator->itemsInUse, anInUse + 1024);
	// A new holder fills its slots in order, so slot 1023 belongs to the last instance, the one
	// with render order 1023.
	Reanimation* aLast = aHolder.reanimations.DataArrayTryToGet(aHolder.reanimations.ids[1023]);
	ASSERT_NE(aLast, nullptr);
	EXPECT_EQ(aLast->renderOrder, 1023);
	EXPECT_EQ(aLast->reanimationHolder, &aHolder);
	EXPECT_EQ(aLast->reanimationType, kTypeA);
	EXPECT_EQ(aLast->animRate, 10.0f);
	EXPECT_EQ(aLast->frameCount, 3);
	EXPECT_EQ(aLast->overlayMatrix.m02, 1.0f);
	EXPECT_EQ(aLast->overlayMatrix.m12, 2.0f);

	const uint32_t aKey = aHolder.reanimations.nextKey;
	const uint32_t aFree = aHolder.reanimations.freeListHead;
	const uint32_t aUsed = aHolder.reanimations.maxUsedCount;
	EXPECT_EQ(aHolder.AllocReanimation(0, 0, 0, kTypeA), nullptr);
	// With the pool full, a type outside the table gets the same null.
	EXPECT_EQ(aHolder.AllocReanimation(0, 0, 0, static_cast<ReanimationType>(7)), nullptr);
	EXPECT_EQ(aHolder.reanimations.size, 1024u);
	EXPECT_EQ(aHolder.reanimations.nextKey, aKey);
	EXPECT_EQ(aHolder.reanimations.freeListHead, aFree);
	EXPECT_EQ(aHolder.reanimations.maxUsedCount, aUsed);
	EXPECT_EQ(anAllocator->itemsInUse, anInUse + 1024);

	// Freed instances return their track arrays.
	aLast->ReanimationDie();
	aHolder.reanimations.DataArrayFree(aLast);
	EXPECT_EQ(anAllocator->itemsInUse, anInUse + 1023);
	// Disposing of the holder returns the blocks of the 1023 instances still in it.
	aHolder.DisposeHolder();
	EXPECT_EQ(anAllocator->itemsInUse, anInUse);
}

// The type is refused before a slot is taken, so size and next key keep the values of a new
// holder.
TEST_F(ReanimatorRegistryTest, AnUnregisteredTypeTakesNoSlot)
{
	Register();
	ReanimationHolder aHolder;
	aHolder.InitializeHolder();
	EXPECT_EQ(aHolder.AllocReanimation(0, 0, 0, ReanimationType::None), nullptr);
	EXPECT_EQ(aHolder.reanimations.size, 0u);
	EXPECT_EQ(aHolder.reanimations.nextKey, 1001u);
}

using ReanimatorRegistryDeathTest = ReanimatorRegistryTest;

TEST_F(ReanimatorRegistryDeathTest, AMissingDefinitionFileStopsTheProgram)
{
	// In this style the child process runs the test again from its start, so it has its own
	// set-up; it does not inherit the threads of the parent.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// EXPECT_EXIT matches its pattern against the child's stderr, so the error message has to be
	// echoed there.
	mUI.mEchoToStderr = true;
	// Registration sits inside the statement and therefore runs in the child alone. No test file
	// exists for B, and the load has to end the process with code 1 and name that file.
	EXPECT_EXIT(
		{
			Register();
			ReanimatorEnsureDefinitionLoaded(kTypeB, false);
		},
		::testing::ExitedWithCode(1), "B\\.reanim");
}

} // namespace
} // namespace TarvonTest
