// Tests of the resource ids, variables and group extractors: the numbering that saved levels
// depend on, the group table, the order and failure behaviour of extraction against a manager
// that records what it is asked, and the lookups in both directions.
// NOTE: the variables and the reverse map last for the process, so each test starts from and
// leaves them as a process starts.
#include "game/Resources.h"

#include "framework/MemoryImage.h"
#include "framework/ResourceManager.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ResourcesTestFile
{

using namespace Vorla;

enum TestKind
{
	TEST_KIND_Image,
	TEST_KIND_Font,
	TEST_KIND_Sound
};

// Each variable has the type of its kind.
#define TEST_TYPE_Image Vorla::Image*
#define TEST_TYPE_Font Vorla::_Font*
#define TEST_TYPE_Sound int64_t
#define RESOURCE_ID(theName, theKind, theGroup) \
	static_assert(std::is_same_v<decltype(Vorla::theName), TEST_TYPE_##theKind>, #theName);
#include "game/ResourceIdList.h"

struct ListEntry
{
	std::string mName;
	TestKind mKind;
	std::string mGroup;
	ResourceId mId;
	void* mVariable;
};

const std::vector<ListEntry> kList = {
#define RESOURCE_ID(theName, theKind, theGroup) \
	{#theName, TEST_KIND_##theKind, #theGroup, Vorla::theName##_ID, &Vorla::theName},
#include "game/ResourceIdList.h"
};

const std::vector<std::string> kListGroupOrder = {
#define RESOURCE_GROUP(theGroup) #theGroup,
#include "game/ResourceIdList.h"
};

// The group table as the game's data defines it, in the dispatcher's order.
struct GroupRow
{
	const char* mName;
	bool (*mExtract)(ResourceManager*);
	std::vector<std::pair<int, int>> mRanges;
	int mImages;
	int mFonts;
	int mSounds;
};

const std::vector<GroupRow> kGroups = {
	{"DelayLoad_Almanac", ExtractDelayLoad_AlmanacResources, {{598, 615}}, 18, 0, 0},
	{"DelayLoad_AwardScreen", ExtractDelayLoad_AwardScreenResources, {{589, 589}}, 1, 0, 0},
	{"DelayLoad_Background1", ExtractDelayLoad_Background1Resources, {{562, 564}}, 3, 0, 0},
	{"DelayLoad_Background2", ExtractDelayLoad_Background2Resources, {{568, 570}}, 3, 0, 0},
	{"DelayLoad_Background3", ExtractDelayLoad_Background3Resources, {{571, 573}}, 3, 0, 0},
	{"DelayLoad_Background4", ExtractDelayLoad_Background4Resources, {{574, 578}}, 5, 0, 0},
	{"DelayLoad_Background5", ExtractDelayLoad_Background5Resources, {{579, 580}}, 2, 0, 0},
	{"DelayLoad_Background6", ExtractDelayLoad_Background6Resources, {{581, 582}}, 2, 0, 0},
	{"DelayLoad_BackgroundUnsodded", ExtractDelayLoad_BackgroundUnsoddedResources, {{565, 567}}, 3, 0, 0},
	{"DelayLoad_ChallengeScreen", ExtractDelayLoad_ChallengeScreenResources, {{590, 597}}, 8, 0, 0},
	{"DelayLoad_Credits", ExtractDelayLoad_CreditsResources, {{647, 658}}, 10, 2, 0},
	{"DelayLoad_GreenHouseGarden", ExtractDelayLoad_GreenHouseGardenResources, {{584, 584}}, 1, 0, 0},
	{"DelayLoad_GreenHouseOverlay", ExtractDelayLoad_GreenHouseOverlayResources, {{585, 585}}, 1, 0, 0},
	{"DelayLoad_MushroomGarden", ExtractDelayLoad_MushroomGardenResources, {{583, 583}}, 1, 0, 0},
	{"DelayLoad_Store", ExtractDelayLoad_StoreResources, {{616, 639}}, 24, 0, 0},
	{"DelayLoad_Ghoulmask", ExtractDelayLoad_GhoulmaskResources, {{659, 878}}, 220, 0, 0},
	{"DelayLoad_RiriraFinalNote", ExtractDelayLoad_RiriraFinalNoteResources, {{645, 645}}, 1, 0, 0},
	{"DelayLoad_RiriraNote", ExtractDelayLoad_RiriraNoteResources, {{640, 640}}, 1, 0, 0},
	{"DelayLoad_RiriraNote1", ExtractDelayLoad_RiriraNote1Resources, {{641, 641}}, 1, 0, 0},
	{"DelayLoad_RiriraNote2", ExtractDelayLoad_RiriraNote2Resources, {{642, 642}}, 1, 0, 0},
	{"DelayLoad_RiriraNote3", ExtractDelayLoad_RiriraNote3Resources, {{643, 643}}, 1, 0, 0},
	{"DelayLoad_RiriraNote4", ExtractDelayLoad_RiriraNote4Resources, {{644, 644}}, 1, 0, 0},
	{"DelayLoad_RiriraNoteHelp", ExtractDelayLoad_RiriraNoteHelpResources, {{646, 646}}, 1, 0, 0},
	{"DelayLoad_Zombiquarium", ExtractDelayLoad_ZombiquariumResources, {{586, 588}}, 3, 0, 0},
	{"Init", ExtractInitResources, {{0, 2}}, 3, 0, 0},
	{"LoaderBar", ExtractLoaderBarResources, {{3, 11}}, 5, 1, 3},
	{"LoadingFonts", ExtractLoadingFontsResources, {{12, 29}}, 1, 17, 0},
	{"LoadingImages", ExtractLoadingImagesResources, {{30, 396}, {879, 880}}, 369, 0, 0},
	{"LoadingSounds", ExtractLoadingSoundsResources, {{397, 561}}, 0, 0, 165},
};

const GroupRow& FindGroup(const std::string& theName)
{
	for (const GroupRow& aRow : kGroups)
		if (theName == aRow.mName)
			return aRow;
	throw std::logic_error("no group " + theName);
}

// The names a group's extractor asks for, in order: each range sorted by name, ranges in order.
std::vector<std::string> ExpectedOrder(const GroupRow& theRow)
{
	std::vector<std::string> anOrder;
	for (const auto& aRange : theRow.mRanges)
	{
		std::vector<std::string> aNames;
		for (int anId = aRange.first; anId <= aRange.second; anId++)
			aNames.push_back(kList[anId].mName);
		std::sort(aNames.begin(), aNames.end());
		anOrder.insert(anOrder.end(), aNames.begin(), aNames.end());
	}
	return anOrder;
}

std::vector<int> GroupIds(const GroupRow& theRow)
{
	std::vector<int> anIds;
	for (const auto& aRange : theRow.mRanges)
		for (int anId = aRange.first; anId <= aRange.second; anId++)
			anIds.push_back(anId);
	return anIds;
}

int IdOfName(const std::string& theName)
{
	for (const ListEntry& anEntry : kList)
		if (anEntry.mName == theName)
			return anEntry.mId;
	return -1;
}

// The variable's current word, whatever its kind.
uintptr_t VariableWord(int theId)
{
	switch (kList[theId].mKind)
	{
	case TEST_KIND_Image:
		return reinterpret_cast<uintptr_t>(*static_cast<Image**>(kList[theId].mVariable));
	case TEST_KIND_Font:
		return reinterpret_cast<uintptr_t>(*static_cast<_Font**>(kList[theId].mVariable));
	case TEST_KIND_Sound:
		return static_cast<uintptr_t>(*static_cast<int64_t*>(kList[theId].mVariable));
	}
	return 0;
}

// A manager that records every id asked for and answers with values of its own: a distinct
// image per id, a distinct dummy font address per id and a distinct sound id.
class RecordingManager : public ResourceManager
{
public:
	std::vector<std::string> mAsked;
	// The request (counted from 0) that throws the manager's exception.
	int mThrowAt = -1;
	bool mThrowOther = false;
	// Ids answered with an empty image, a null font or sound id -1.
	std::set<std::string> mMissing;
	// Ids answered with the value of another id.
	std::map<std::string, std::string> mAlias;
	int64_t mSoundBase;

	explicit RecordingManager(int64_t theSoundBase = 1000) :
		ResourceManager(nullptr),
		mSoundBase(theSoundBase)
	{
	}

	SharedImageRef GetImageThrow(const std::string& theId) override
	{
		const std::string anId = Ask(theId);
		SharedImageRef aRef;
		if (mMissing.count(anId) == 0)
			aRef = ImageFor(anId);
		return aRef;
	}

	_Font* GetFontThrow(const std::string& theId) override
	{
		const std::string anId = Ask(theId);
		return mMissing.count(anId) != 0 ? nullptr : FontFor(anId);
	}

	int64_t GetSoundThrow(const std::string& theId) override
	{
		const std::string anId = Ask(theId);
		return mMissing.count(anId) != 0 ? -1 : SoundFor(anId);
	}

	MemoryImage* ImageFor(const std::string& theId)
	{
		std::unique_ptr<MemoryImage>& anImage = mImages[theId];
		if (!anImage)
			anImage = std::make_unique<MemoryImage>();
		return anImage.get();
	}

	_Font* FontFor(const std::string& theId)
	{
		std::unique_ptr<char>& aSlot = mFontSlots[theId];
		if (!aSlot)
			aSlot = std::make_unique<char>();
		// A stand-in address: extraction only stores font pointers, it never uses them.
		return reinterpret_cast<_Font*>(aSlot.get());
	}

	int64_t SoundFor(const std::string& theId) { return mSoundBase + IdOfName(theId); }

	// The word this manager gives for an id.
	uintptr_t WordFor(int theId)
	{
		const std::string& aName = kList[theId].mName;
		switch (kList[theId].mKind)
		{
		case TEST_KIND_Image:
			return reinterpret_cast<uintptr_t>(static_cast<Image*>(ImageFor(aName)));
		case TEST_KIND_Font:
			return reinterpret_cast<uintptr_t>(FontFor(aName));
		case TEST_KIND_Sound:
			return static_cast<uintptr_t>(SoundFor(aName));
		}
		return 0;
	}

private:
	std::map<std::string, std::unique_ptr<MemoryImage>> mImages;
	std::map<std::string, std::unique_ptr<char>> mFontSlots;

	std::string Ask(const std::string& theId)
	{
		mAsked.push_back(theId);
		if (static_cast<int>(mAsked.size()) - 1 == mThrowAt)
		{
			if (mThrowOther)
				throw std::runtime_error("not the manager's exception");
			Fail("Resource not found: " + theId);
			throw ResourceManagerException(GetErrorText());
		}
		auto anAlias = mAlias.find(theId);
		return anAlias != mAlias.end() ? anAlias->second : theId;
	}
};

// Every variable empty and the reverse map never built, as when the process starts, before
// each test and again after it, whatever other tests of the process left there.
class ResourceVariablesTest : public ::testing::Test
{
protected:
	ResourceVariablesTest() { ResetResourceVariables(); }
	~ResourceVariablesTest() override { ResetResourceVariables(); }
};
using ResourceIdsTest = ResourceVariablesTest;
using ResourceExtractTest = ResourceVariablesTest;
using ResourceLookupTest = ResourceVariablesTest;

// ---- The list ----

TEST_F(ResourceIdsTest, AnchorsKeepTheirNumbers)
{
	const std::pair<ResourceId, int> kAnchors[] = {
		{IMAGE_BLANK_ID, 0},
		{SOUND_BUTTONCLICK_ID, 9},
		{FONT_ZARUDOZEVI12_ID, 29},
		{IMAGE_EDITBOX_ID, 30},
		{SOUND_ACHIEVEMENT_ID, 397},
		{SOUND_CRAZYZUZOSCREAM2_ID, 561},
		{IMAGE_BACKGROUND1_ID, 562},
		{IMAGE_GHOULMASK_VIEW_BUTTON_HIGHLIGHT_ID, 878},
		{IMAGE_FASTBUTTON_ID, 879},
		{IMAGE_FASTBUTTON_HIGHLIGHT_ID, 880},
		{RESOURCE_ID_MAX, 881},
	};
	for (const auto& anAnchor : kAnchors)
		EXPECT_EQ(static_cast<int>(anAnchor.first), anAnchor.second);
	EXPECT_EQ(sizeof(ResourceId), 4u);
	EXPECT_TRUE(std::is_signed_v<std::underlying_type_t<ResourceId>>);
}

TEST_F(ResourceIdsTest, ListIsConsistent)
{
	ASSERT_EQ(kList.size(), static_cast<size_t>(RESOURCE_ID_MAX));
	std::set<std::string> aNames;
	int aCounts[3] = {0, 0, 0};
	for (size_t i = 0; i < kList.size(); i++)
	{
		const ListEntry& anEntry = kList[i];
		SCOPED_TRACE(anEntry.mName);
		EXPECT_TRUE(aNames.insert(anEntry.mName).second) << "duplicate name";
		EXPECT_EQ(static_cast<size_t>(anEntry.mId), i);
		EXPECT_EQ(gResources[i], anEntry.mVariable);
		EXPECT_EQ(VariableWord(static_cast<int>(i)), 0u) << "variables start at zero";

		TestKind aKindByPrefix = TEST_KIND_Sound;
		if (anEntry.mName.rfind("IMAGE_", 0) == 0 || anEntry.mName == "FONT_IMAGE_HOUSEOFTERROR28")
			aKindByPrefix = TEST_KIND_Image;
		else if (anEntry.mName.rfind("FONT_", 0) == 0)
			aKindByPrefix = TEST_KIND_Font;
		else
			EXPECT_EQ(anEntry.mName.rfind("SOUND_", 0), 0u);
		EXPECT_EQ(anEntry.mKind, aKindByPrefix);
		aCounts[anEntry.mKind]++;
	}
	EXPECT_EQ(aCounts[TEST_KIND_Image], 693);
	EXPECT_EQ(aCounts[TEST_KIND_Font], 20);
	EXPECT_EQ(aCounts[TEST_KIND_Sound], 168);
}

TEST_F(ResourceIdsTest, GroupsMatchTheTable)
{
	ASSERT_EQ(kListGroupOrder.size(), kGroups.size());
	std::vector<int> aCovered(RESOURCE_ID_MAX, 0);
	for (size_t g = 0; g < kGroups.size(); g++)
	{
		const GroupRow& aRow = kGroups[g];
		SCOPED_TRACE(aRow.mName);
		EXPECT_EQ(kListGroupOrder[g], aRow.mName) << "dispatch order";

		std::vector<int> aListIds;
		int aCounts[3] = {0, 0, 0};
		for (const ListEntry& anEntry : kList)
			if (anEntry.mGroup == aRow.mName)
			{
				aListIds.push_back(anEntry.mId);
				aCounts[anEntry.mKind]++;
			}
		EXPECT_EQ(aListIds, GroupIds(aRow));
		EXPECT_EQ(aCounts[TEST_KIND_Image], aRow.mImages);
		EXPECT_EQ(aCounts[TEST_KIND_Font], aRow.mFonts);
		EXPECT_EQ(aCounts[TEST_KIND_Sound], aRow.mSounds);
		for (int anId : aListIds)
			aCovered[anId]++;
	}
	for (int anId = 0; anId < RESOURCE_ID_MAX; anId++)
		EXPECT_EQ(aCovered[anId], 1) << "id " << anId;
}

// ---- Extraction ----

// Runs every group by name in turn: each asks exactly its ids in name order, stores the
// manager's values, and leaves the groups not yet run untouched. The named extractor asks the
// same as the dispatcher.
TEST_F(ResourceExtractTest, EachNameRunsExactlyItsExtractor)
{
	RecordingManager aManager;
	for (size_t g = 0; g < kGroups.size(); g++)
	{
		const GroupRow& aRow = kGroups[g];
		SCOPED_TRACE(aRow.mName);
		aManager.mAsked.clear();
		EXPECT_TRUE(ExtractResourcesByName(&aManager, aRow.mName));
		EXPECT_EQ(aManager.mAsked, ExpectedOrder(aRow));
		for (int anId : GroupIds(aRow))
			EXPECT_EQ(VariableWord(anId), aManager.WordFor(anId)) << kList[anId].mName;
		for (size_t aLater = g + 1; aLater < kGroups.size(); aLater++)
			for (int anId : GroupIds(kGroups[aLater]))
				ASSERT_EQ(VariableWord(anId), 0u) << kList[anId].mName;

		aManager.mAsked.clear();
		EXPECT_TRUE(aRow.mExtract(&aManager));
		EXPECT_EQ(aManager.mAsked, ExpectedOrder(aRow));
	}
}

TEST_F(ResourceExtractTest, LoaderBarFillsItsFontOnly)
{
	RecordingManager aManager;
	ASSERT_TRUE(ExtractResourcesByName(&aManager, "LoaderBar"));
	EXPECT_EQ(FONT_ZARUDOZEVI16, aManager.FontFor("FONT_ZARUDOZEVI16"));
	EXPECT_EQ(FONT_PICO129, nullptr);
	EXPECT_EQ(SOUND_BUTTONCLICK, aManager.SoundFor("SOUND_BUTTONCLICK"));
	EXPECT_EQ(SOUND_ACHIEVEMENT, 0);
}

// A manager deleting its resources empties the variables it gave, and only those: another
// manager's values and the ones a later extraction gave again stay.
TEST_F(ResourceExtractTest, ClearingAManagersVariablesLeavesTheOthers)
{
	RecordingManager aGone;
	RecordingManager aKept(5000);
	ASSERT_TRUE(ExtractResourcesByName(&aGone, "LoaderBar"));
	ASSERT_TRUE(ExtractResourcesByName(&aGone, "LoadingImages"));
	ASSERT_TRUE(ExtractResourcesByName(&aKept, "LoadingImages"));
	ClearResourceVariablesOf(&aGone);
	EXPECT_EQ(FONT_ZARUDOZEVI16, nullptr);
	EXPECT_EQ(SOUND_BUTTONCLICK, 0);
	EXPECT_EQ(GetIdByFont(aGone.FontFor("FONT_ZARUDOZEVI16")), RESOURCE_ID_MAX);
	EXPECT_EQ(IMAGE_FASTBUTTON, aKept.ImageFor("IMAGE_FASTBUTTON"));
	ClearResourceVariablesOf(&aKept);
	EXPECT_EQ(IMAGE_FASTBUTTON, nullptr);
}

TEST_F(ResourceExtractTest, LoadingImagesFetchesItsLateIdsLast)
{
	RecordingManager aManager;
	ASSERT_TRUE(ExtractResourcesByName(&aManager, "LoadingImages"));
	ASSERT_EQ(aManager.mAsked.size(), 369u);
	EXPECT_EQ(aManager.mAsked[367], "IMAGE_FASTBUTTON");
	EXPECT_EQ(aManager.mAsked[368], "IMAGE_FASTBUTTON_HIGHLIGHT");
	EXPECT_TRUE(std::is_sorted(aManager.mAsked.begin(), aManager.mAsked.begin() + 367));
	// The first name in byte order among the 367.
	EXPECT_EQ(aManager.mAsked[0], "IMAGE_ACHEESEMENTS_BACK_HIGHLIGHT");
	EXPECT_NE(IMAGE_FASTBUTTON_HIGHLIGHT, nullptr);
}

// The request at mThrowAt fails: the ones before it take the new values, it and the rest keep
// the values of the earlier full extraction, the result is false and the map is marked stale.
TEST_F(ResourceExtractTest, FailureStopsAndKeepsWhatWasAssigned)
{
	struct Case
	{
		const char* mGroup;
		int mThrowAt;
	};
	const Case kCases[] = {
		{"DelayLoad_Almanac", 3},
		{"LoaderBar", 0},
		{"LoaderBar", 6},
		{"LoadingFonts", 3},
		{"LoadingSounds", 164},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(std::string(aCase.mGroup) + " at " + std::to_string(aCase.mThrowAt));
		RecordingManager aFirst(100000);
		ASSERT_TRUE(ExtractResourcesByName(&aFirst, aCase.mGroup));
		const std::vector<std::string> anOrder = aFirst.mAsked;
		GetIdByImage(nullptr);

		RecordingManager aSecond(200000);
		aSecond.mThrowAt = aCase.mThrowAt;
		EXPECT_FALSE(ExtractResourcesByName(&aSecond, aCase.mGroup));
		ASSERT_EQ(aSecond.mAsked.size(), static_cast<size_t>(aCase.mThrowAt + 1));
		EXPECT_TRUE(aSecond.HadError());
		for (size_t i = 0; i < anOrder.size(); i++)
		{
			const int anId = IdOfName(anOrder[i]);
			RecordingManager& anOwner = static_cast<int>(i) < aCase.mThrowAt ? aSecond : aFirst;
			EXPECT_EQ(VariableWord(anId), anOwner.WordFor(anId)) << anOrder[i];
		}

		const int aFirstId = IdOfName(anOrder[0]);
		const uintptr_t aWord = VariableWord(aFirstId);
		EXPECT_EQ(GetIdByVariable(reinterpret_cast<const void*>(aWord)), aFirstId) << "map rebuilt";
	}
}

TEST_F(ResourceExtractTest, RealManagerWithoutTheGroupFailsAtTheFirstName)
{
	ResourceManager aManager(nullptr);
	EXPECT_FALSE(ExtractInitResources(&aManager));
	EXPECT_TRUE(aManager.HadError());
	EXPECT_NE(aManager.GetErrorText().find("IMAGE_BLANK"), std::string::npos) << aManager.GetErrorText();
	EXPECT_EQ(IMAGE_BLANK, nullptr);
}

TEST_F(ResourceExtractTest, OtherExceptionsPassThrough)
{
	RecordingManager aManager;
	aManager.mThrowAt = 1;
	aManager.mThrowOther = true;
	EXPECT_THROW(ExtractResourcesByName(&aManager, "Init"), std::runtime_error);
	EXPECT_EQ(aManager.mAsked.size(), 2u);
	EXPECT_EQ(IMAGE_BLANK, static_cast<Image*>(aManager.ImageFor("IMAGE_BLANK")));
}

// A resource the manager lets be missing (a program-supplied image while missing ones are
// allowed) is stored as null or -1, and extraction goes on.
TEST_F(ResourceExtractTest, EmptyAnswersAreStoredAndExtractionGoesOn)
{
	RecordingManager aFull;
	ASSERT_TRUE(ExtractResourcesByName(&aFull, "LoaderBar"));

	RecordingManager aPartial;
	aPartial.mMissing = {"FONT_ZARUDOZEVI16", "IMAGE_QEL_LOGO", "SOUND_BUTTONCLICK"};
	EXPECT_TRUE(ExtractResourcesByName(&aPartial, "LoaderBar"));
	EXPECT_EQ(aPartial.mAsked.size(), 9u);
	EXPECT_EQ(FONT_ZARUDOZEVI16, nullptr);
	EXPECT_EQ(IMAGE_QEL_LOGO, nullptr);
	EXPECT_EQ(SOUND_BUTTONCLICK, -1);
	EXPECT_EQ(IMAGE_TITLESCREEN, static_cast<Image*>(aPartial.ImageFor("IMAGE_TITLESCREEN")));
	EXPECT_EQ(SOUND_LOADINGBAR_RIRIRA, aPartial.SoundFor("SOUND_LOADINGBAR_RIRIRA"));
	EXPECT_EQ(GetIdBySound(-1), SOUND_BUTTONCLICK_ID);
}

TEST_F(ResourceExtractTest, UnknownNameRunsNothing)
{
	const char* kNames[] = {"init", "LOADINGSOUNDS", "", "LoadingSounds ", "DelayLoad_", "MyOverrideGroup"};
	for (const char* aName : kNames)
	{
		SCOPED_TRACE(aName);
		TarvonTest::LogCapture aLog;
		RecordingManager aManager;
		EXPECT_TRUE(ExtractResourcesByName(&aManager, aName));
		EXPECT_TRUE(aManager.mAsked.empty());
		EXPECT_TRUE(aLog.Contains("No resource variables for group '" + std::string(aName) + "'"));
	}
	for (int anId = 0; anId < RESOURCE_ID_MAX; anId++)
		EXPECT_EQ(VariableWord(anId), 0u) << kList[anId].mName;
	// The map was never marked stale, so it is still empty.
	EXPECT_EQ(GetIdByImage(nullptr), RESOURCE_ID_MAX);
}

// ---- Lookups ----

TEST_F(ResourceLookupTest, EverythingIsUnknownBeforeExtraction)
{
	MemoryImage anImage;
	EXPECT_EQ(GetIdByImage(&anImage), RESOURCE_ID_MAX);
	EXPECT_EQ(GetIdByImage(nullptr), RESOURCE_ID_MAX);
	EXPECT_EQ(GetIdByFont(nullptr), RESOURCE_ID_MAX);
	EXPECT_EQ(GetIdBySound(0), RESOURCE_ID_MAX);
}

TEST_F(ResourceLookupTest, ExtractedValuesLeadBackToTheirIds)
{
	RecordingManager aManager;
	ASSERT_TRUE(ExtractResourcesByName(&aManager, "Init"));
	EXPECT_EQ(GetIdByImage(GetImageById(IMAGE_BLANK_ID)), IMAGE_BLANK_ID);

	ASSERT_TRUE(ExtractResourcesByName(&aManager, "LoaderBar"));
	ASSERT_TRUE(ExtractResourcesByName(&aManager, "LoadingImages"));
	for (int anId : GroupIds(FindGroup("LoadingImages")))
	{
		const ResourceId anAsId = static_cast<ResourceId>(anId);
		ASSERT_EQ(GetIdByImage(GetImageById(anAsId)), anAsId) << kList[anId].mName;
	}
	EXPECT_EQ(GetIdByFont(GetFontById(FONT_ZARUDOZEVI16_ID)), FONT_ZARUDOZEVI16_ID);
	EXPECT_EQ(GetIdBySound(GetSoundById(SOUND_BUTTONCLICK_ID)), SOUND_BUTTONCLICK_ID);

	// Null is a value like any other: the highest id still holding zero.
	EXPECT_EQ(GetIdByImage(nullptr), IMAGE_GHOULMASK_VIEW_BUTTON_HIGHLIGHT_ID);
	EXPECT_EQ(GetIdBySound(0), IMAGE_GHOULMASK_VIEW_BUTTON_HIGHLIGHT_ID);
	MemoryImage aStranger;
	EXPECT_EQ(GetIdByImage(&aStranger), RESOURCE_ID_MAX);
}

TEST_F(ResourceLookupTest, SharedValueGivesTheHigherId)
{
	RecordingManager aManager;
	aManager.mAlias["IMAGE_BLANK"] = "IMAGE_PARTNER_LOGO";
	ASSERT_TRUE(ExtractResourcesByName(&aManager, "Init"));
	ASSERT_EQ(IMAGE_BLANK, IMAGE_PARTNER_LOGO);
	EXPECT_EQ(GetIdByImage(IMAGE_BLANK), IMAGE_PARTNER_LOGO_ID);
	EXPECT_EQ(GetIdByImage(IMAGE_DRAVIK_LOGO), IMAGE_DRAVIK_LOGO_ID);
}

TEST_F(ResourceLookupTest, ByIdReachesTheVariables)
{
	EXPECT_EQ(GetImageRefById(IMAGE_BLANK_ID), &IMAGE_BLANK);
	EXPECT_EQ(GetFontRefById(FONT_ZARUDOZEVI12_ID), &FONT_ZARUDOZEVI12);
	EXPECT_EQ(GetSoundRefById(SOUND_CRAZYZUZOSCREAM2_ID), &SOUND_CRAZYZUZOSCREAM2);
	EXPECT_EQ(GetImageRefById(FONT_IMAGE_HOUSEOFTERROR28_ID), &FONT_IMAGE_HOUSEOFTERROR28);

	MemoryImage anImage;
	*GetImageRefById(IMAGE_FASTBUTTON_HIGHLIGHT_ID) = &anImage;
	*GetSoundRefById(SOUND_ACHIEVEMENT_ID) = 77;
	EXPECT_EQ(GetImageById(IMAGE_FASTBUTTON_HIGHLIGHT_ID), &anImage);
	EXPECT_EQ(GetSoundById(SOUND_ACHIEVEMENT_ID), 77);
	IMAGE_FASTBUTTON_HIGHLIGHT = nullptr;
}

// Ids read from a damaged saved level must not index past the table.
TEST_F(ResourceLookupTest, ByIdOutsideTheRangeGivesNothing)
{
	RecordingManager aManager;
	ASSERT_TRUE(ExtractResourcesByName(&aManager, "Init"));
	const int32_t kBadIds[] = {RESOURCE_ID_MAX, -1, 1000000, INT32_MIN, INT32_MAX};
	for (int32_t aBad : kBadIds)
	{
		SCOPED_TRACE(aBad);
		const ResourceId anId = static_cast<ResourceId>(aBad);
		EXPECT_EQ(GetImageById(anId), nullptr);
		EXPECT_EQ(GetFontById(anId), nullptr);
		EXPECT_EQ(GetSoundById(anId), 0);
		EXPECT_EQ(GetImageRefById(anId), nullptr);
		EXPECT_EQ(GetFontRefById(anId), nullptr);
		EXPECT_EQ(GetSoundRefById(anId), nullptr);
	}
}

} // namespace ResourcesTestFile
