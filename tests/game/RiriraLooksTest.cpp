// The hidden looks of plain zombies (facial hair, glasses, the dancing walk) and the avatar head,
// on the stand-in set's plain zombie and avatar head animations.
#include "effects/Reanimator.h"
#include "framework/MTRand.h"
#include "framework/MemoryImage.h"
#include "game/Board.h"
#include "game/Ghoulmask.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/RiriraActorTestKit.h"
#include "tests/game/ScopedSwap.h"
#include "tests/game/StandInDefinitionsTestKit.h"
#include "tools/standin/StandInReanim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>

namespace TarvonTest
{
namespace
{

// A head record as the profile stores it: eighteen little-endian words.
std::array<unsigned char, GhoulmaskRecord::SIZE> Record(const GhoulmaskRecord& theHead)
{
	// The words are first written to a plain byte array, the form the converter takes, and then
	// copied out, since a C array cannot be returned by value.
	uint8_t aBytes[GhoulmaskRecord::SIZE];
	GhoulmaskRecordToBytes(theHead, aBytes);
	std::array<unsigned char, GhoulmaskRecord::SIZE> anArray {};
	std::copy(std::begin(aBytes), std::end(aBytes), anArray.begin());
	// Returned by value: `Record(x).data()` points into a temporary that lives until the end of
	// the full expression. That is enough for a call argument, but the pointer would dangle if it
	// were kept in a variable.
	return anArray;
}

// Adds to the actor fixture what the looks need: definitions for the body and the avatar head, two
// facial hair pictures, and helpers that read the head's tracks by name.
class RiriraLooksTest : public RiriraActorTest
{
protected:
	RiriraLooksTest()
	{
		// Both animations are written without pictures, so a picture that a test finds on a track
		// was put there by the code under test.
		for (ReanimationType aType : { ReanimationType::Ririra, ReanimationType::ghoulmask_ririra_head })
			WriteReanim(TarvonStandIn::ReanimName(aType),
				ReanimWithoutPictures(aType));
		// Looks 2 and 3 need real pictures of their own. If both globals were null, they could not
		// be told from look 1, which the facial hair test expects as null.
		for (Vorla::Image** aSlot : { &Vorla::IMAGE_REANIM_RIRIRA_FACIALHAIR2, &Vorla::IMAGE_REANIM_RIRIRA_FACIALHAIR3 })
			mImages.PutImage(*aSlot, 4, 4);
		// Comes last, so that the board is made with the definitions and pictures already in
		// place.
		Day();
	}

	// A zombie keeps just the id of its avatar head. The lookup is made anew at every call and
	// gives null for a zombie that has no such head.
	Reanimation* Head(Ririra& theRirira) { return A().ReanimationTryToGet(theRirira.ghoulmaskHeadReanimId); }
	ReanimatorTrackInstance* HeadTrack(Ririra& theRirira, const char* theTrack)
	{
		Reanimation* aHead = Head(theRirira);
		// The name is checked first, so a missing track gives null, like a missing head. Callers
		// have to tell the two apart themselves, for example by asserting Head beforehand.
		return aHead != nullptr && aHead->TrackExists(theTrack) ? aHead->GetTrackInstanceByName(theTrack) : nullptr;
	}
	// The head's part tracks (not the prefix markers) that are shown.
	std::vector<std::string> ShownParts(Ririra& theRirira)
	{
		// The names come out in the order of the definition's tracks, which is why the tests can
		// compare whole lists and expect a part before its "_line" track.
		std::vector<std::string> aShown;
		Reanimation* aHead = Head(theRirira);
		// The null check sits in the loop condition, so a zombie without an avatar head gives an
		// empty list.
		for (int i = 0; aHead != nullptr && i < aHead->TrackCount(); i++)
		{
			const std::string aName = aHead->definition->tracks[i].name;
			// "hats_03" and "hats_03_line" both pass, so one worn part gives two names. "hats_"
			// ends in an underscore and "anim_hair" has the animation prefix, so both are left
			// out. The search for an underscore comes first and also keeps back() from being
			// called on an empty name.
			const bool isPart = aName.find('_') != std::string::npos && aName.back() != '_' &&
				aName.rfind("anim_", 0) != 0 && aName != "_ground";
			// A hidden track has render group -1; zero and above are drawn.
			if (isPart && aHead->trackInstances[i].renderGroup >= 0)
				aShown.push_back(aName);
		}
		return aShown;
	}

private:
	// Lives as long as the fixture, so the pictures stay in place for a whole test. As a member of
	// the derived class it is destroyed before the base fixture.
	ScopedSwaps mImages;
};

TEST_F(RiriraLooksTest, FacialHairIsOneOfThreeLooksAndNeverOnPreviewsHeadlessOrPlantHeads)
{
	Vorla::Image* const kLooks[] = { nullptr, Vorla::IMAGE_REANIM_RIRIRA_FACIALHAIR2,
		Vorla::IMAGE_REANIM_RIRIRA_FACIALHAIR3 };
	// Counts how often each look came up, so the end of the loop can show that all three were
	// reached.
	int aSeen[3] = {};
	for (uint32_t aSeed = 1; aSeed <= 20; aSeed++)
	{
		SCOPED_TRACE(aSeed);
		Ririra& aRirira = Add(RIRIRA);
		// The generator is seeded twice with the same value: the first roll predicts the look, the
		// second lets EnableFacialHair draw the same number. Seeding comes after Add, so numbers
		// drawn during set-up cannot shift the sequence. A further draw inside EnableFacialHair
		// before its roll would break the prediction.
		Vorla::SRand(aSeed);
		const int aLook = RandRangeInt(1, 3);
		Vorla::SRand(aSeed);
		aRirira.EnableFacialHair(true);
		EXPECT_EQ(RenderGroup(aRirira, "Ririra_facialhair"), 0);
		// Looks count from 1 and the array from 0. A roll of 1 gives kLooks[0], null: the track is
		// shown, but with no picture of its own put on it.
		EXPECT_EQ(Shown(aRirira, "Ririra_facialhair"), kLooks[aLook - 1]);
		aSeen[aLook - 1]++;
		aRirira.EnableFacialHair(false);
		EXPECT_EQ(RenderGroup(aRirira, "Ririra_facialhair"), -1);
	}
	// The product is above zero only if none of the three counts is zero.
	EXPECT_GT(aSeen[0] * aSeen[1] * aSeen[2], 0);

	struct Case
	{
		const char* name;
		RiriraType type;
		int fromWave;
		bool hasHead;
	};
	// Each row departs from a plain zombie with a head in one respect, so each condition is shown
	// to be enough by itself.
	const Case kNone[] = {
		{ "preview", RIRIRA, -3, true },
		{ "headless", RIRIRA, -1, false },
		{ "peashooter head", PEASHOOTER_HEAD_RIRIRA, -1, true },
		{ "tall-nut head", TALL_NUT_HEAD_RIRIRA, -1, true },
	};
	for (const Case& aCase : kNone)
	{
		SCOPED_TRACE(aCase.name);
		Ririra& aRirira = Add(aCase.type);
		// Written after Add, because the look is decided when EnableFacialHair is called, from the
		// fields as they stand then.
		aRirira.fromWave = aCase.fromWave;
		aRirira.hasHead = aCase.hasHead;
		aRirira.EnableFacialHair(true);
		EXPECT_EQ(RenderGroup(aRirira, "Ririra_facialhair"), -1);
	}
}

TEST_F(RiriraLooksTest, GlassesFollowTheIdsLowBitsAndComeBackTheSame)
{
	Vorla::Image* const kGlasses[] = { Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES1,
		Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES2, Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES3,
		Vorla::IMAGE_REANIM_RIRIRA_HEAD_SUNGLASSES4 };
	std::vector<Ririra*> aRiriras;
	// Six zombies over five rows: the sixth goes back to row 0.
	for (int i = 0; i < 6; i++)
		aRiriras.push_back(&Add(CONEHEAD_RIRIRA, i % 5));
	// All get their glasses before the first is looked at, so the check also shows that dressing
	// one zombie leaves the others' pictures alone.
	for (Ririra* aRirira : aRiriras)
		aRirira->EnableSpaceAge(true);
	for (Ririra* aRirira : aRiriras)
	{
		const RiriraID anId = mBoard->RiriraGetID(aRirira);
		// The two low bits pick the picture: an id ending in binary 10 gives index 2, the third
		// pair of glasses. Nothing is rolled, which is why switching off and on again must bring
		// back the same pair.
		EXPECT_EQ(Shown(*aRirira, "anim_head1"), kGlasses[anId & 3]);
		aRirira->EnableSpaceAge(false);
		EXPECT_EQ(Shown(*aRirira, "anim_head1"), nullptr);
		aRirira->EnableSpaceAge(true);
		EXPECT_EQ(Shown(*aRirira, "anim_head1"), kGlasses[anId & 3]);
	}
	// Only the shared plain animation has them.
	Ririra& aFootball = Add(FOOTBALL_RIRIRA);
	aFootball.EnableSpaceAge(true);
	EXPECT_EQ(Shown(aFootball, "anim_head1"), nullptr);
}

TEST_F(RiriraLooksTest, TheDancingSwitchRestartsOnlyWalkingPlainConeAndBucketZombies)
{
	struct Case
	{
		const char* name;
		RiriraType type;
		// A plain function pointer is enough because the lambdas capture nothing; one with a
		// capture would not convert.
		void (*setup)(Ririra&);
		bool restarts;
	};
	// The first four rows vary the kind. The rest take a plain zombie, which would restart, and
	// change one field to stop it.
	const Case kCases[] = {
		{ "plain", RIRIRA, [](Ririra&) {}, true },
		{ "cone", CONEHEAD_RIRIRA, [](Ririra&) {}, true },
		{ "bucket", BUCKETHEAD_RIRIRA, [](Ririra&) {}, true },
		{ "screen door", SCREEN_DOOR_RIRIRA, [](Ririra&) {}, false },
		{ "eating", RIRIRA, [](Ririra& z) { z.isEating = true; }, false },
		{ "frozen", RIRIRA, [](Ririra& z) { z.iceTrapCounter = 100; }, false },
		{ "buttered", RIRIRA, [](Ririra& z) { z.butterCounter = 100; }, false },
		{ "rising from the ground", RIRIRA, [](Ririra& z) { z.phase = PHASE_DIGGER_DRILLING_UP; }, false },
		{ "dying", RIRIRA, [](Ririra& z) { z.phase = PHASE_RIRIRA_DYING; }, false },
		{ "carried", RIRIRA, [](Ririra& z) { z.heightState = HEIGHT_CARRIED_BY_BUNGEE; }, false },
		{ "preview", RIRIRA, [](Ririra& z) { z.fromWave = -3; }, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Ririra& aRirira = Add(aCase.type);
		aCase.setup(aRirira);
		// A mark halfway through the animation: a restart puts the time back to 0, otherwise the
		// 0.5 stays, as no update runs in between.
		Body(aRirira)->animTime = 0.5f;
		aRirira.EnableBoogie();
		EXPECT_EQ(Body(aRirira)->animTime == 0.0f, aCase.restarts);
	}
}

TEST_F(RiriraLooksTest, AnAvatarHeadShowsEachPartOnItsTrackLayerAndColour)
{
	struct Case
	{
		const char* name;
		// Sets just the fields the case is about. The others keep the record's defaults, and the
		// check for a single shown part depends on those defaults meaning "nothing worn".
		void (*dress)(GhoulmaskRecord&);
		const char* track;
		int group;
		Vorla::Color color;
	};
	const Vorla::Color kWhite(255, 255, 255, 255);
	// Item numbers are not always track numbers: accessory 8 is on track 12 and accessory 14 on
	// track 08, and facial hair 16 and 17 share track 16. Colours are palette indices, so 13 gives
	// (199, 53, 53), while 48 lies past the coloured entries and gives white.
	const Case kCases[] = {
		{ "hat 3", [](GhoulmaskRecord& r) { r.hatItem = 3; r.hatColor = 13; }, "hats_03", 12, Vorla::Color(199, 53, 53, 255) },
		{ "hair 2 uncoloured", [](GhoulmaskRecord& r) { r.hairItem = 2; }, "hair_02", 8, kWhite },
		{ "tidbits 1 colour 48", [](GhoulmaskRecord& r) { r.tidbitsItem = 1; r.tidbitsColor = 48; }, "tidBits_01", 2, kWhite },
		{ "eyewear 0", [](GhoulmaskRecord& r) { r.eyewearItem = 0; r.eyewearColor = 30; }, "eyeWear_00", 10,
			Vorla::Color(238, 19, 24, 255) },
		{ "accessory 8", [](GhoulmaskRecord& r) { r.accessoryItem = 8; }, "accessories_12", 4, kWhite },
		{ "accessory 5", [](GhoulmaskRecord& r) { r.accessoryItem = 5; }, "accessories_14", 4, kWhite },
		{ "accessory 13", [](GhoulmaskRecord& r) { r.accessoryItem = 13; }, "accessories_13", 4, kWhite },
		{ "accessory 14 on layer 10", [](GhoulmaskRecord& r) { r.accessoryItem = 14; }, "accessories_08", 10, kWhite },
		{ "facial hair 20", [](GhoulmaskRecord& r) { r.facialHairItem = 20; }, "facialHair_19", 6, kWhite },
		{ "facial hair 16", [](GhoulmaskRecord& r) { r.facialHairItem = 16; }, "facialHair_16", 6, kWhite },
		{ "facial hair 17", [](GhoulmaskRecord& r) { r.facialHairItem = 17; }, "facialHair_16", 6, kWhite },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Ririra& aRirira = Add(RIRIRA);
		GhoulmaskRecord aHead;
		aCase.dress(aHead);
		aRirira.ApplyGhoulmaskHead(Record(aHead).data());
		ASSERT_NE(Head(aRirira), nullptr);
		// Comparing the whole list also proves that no other part is shown.
		EXPECT_EQ(ShownParts(aRirira), (std::vector<std::string> { aCase.track, std::string(aCase.track) + "_line" }));
		ReanimatorTrackInstance* aPart = HeadTrack(aRirira, aCase.track);
		ASSERT_NE(aPart, nullptr);
		EXPECT_EQ(aPart->renderGroup, aCase.group);
		EXPECT_EQ(aPart->trackColor, aCase.color);
		ReanimatorTrackInstance* aLine = HeadTrack(aRirira, (std::string(aCase.track) + "_line").c_str());
		// The line track goes one group above its part, so hat 3 has its colour in group 12 and
		// its line in 13. The line stays white whatever colour the part has.
		EXPECT_EQ(aLine->renderGroup, aCase.group + 1);
		EXPECT_EQ(aLine->trackColor, kWhite);
	}
}

TEST_F(RiriraLooksTest, TheBodyGivesUpItsHeadAndASecondRecordReusesTheAvatarHead)
{
	Ririra& aRirira = Add(RIRIRA);
	GhoulmaskRecord aFirst;
	aFirst.hatItem = 3;
	aFirst.hairItem = 1;
	aRirira.ApplyGhoulmaskHead(Record(aFirst).data());
	// anim_head1 is not hidden like the other head tracks: it stays in a drawn group with a blank
	// picture.
	EXPECT_EQ(Shown(aRirira, "anim_head1"), Vorla::IMAGE_BLANK);
	EXPECT_EQ(RenderGroup(aRirira, "anim_head1"), 3);
	EXPECT_EQ(RenderGroup(aRirira, "anim_head2"), -1);
	EXPECT_EQ(RenderGroup(aRirira, "anim_hair"), -1);
	EXPECT_EQ(Body(aRirira)->frameBasePose, 0);
	const ReanimationID aHeadId = aRirira.ghoulmaskHeadReanimId;
	// An id of 0 means no avatar head. The assertion stops the test before Head is dereferenced
	// below.
	ASSERT_NE(aHeadId, 0u);
	EXPECT_TRUE(Head(aRirira)->IsAnimPlaying("anim_head_idle"));
	EXPECT_EQ(HeadTrack(aRirira, "anim_hair")->renderGroup, -1);
	// A hat and hair, each with its line track, make four.
	EXPECT_EQ(ShownParts(aRirira).size(), 4u);

	// A second head: same animation, only its parts; a hat of -1 is no hat.
	GhoulmaskRecord aSecond;
	aSecond.eyewearItem = 4;
	aRirira.ApplyGhoulmaskHead(Record(aSecond).data());
	// The same id and a count of one show that the head was dressed anew, not replaced. The first
	// record's hat and hair must be gone from the list.
	EXPECT_EQ(aRirira.ghoulmaskHeadReanimId, aHeadId);
	EXPECT_EQ(CountReanims(ReanimationType::ghoulmask_ririra_head), 1);
	EXPECT_EQ(ShownParts(aRirira), (std::vector<std::string> { "eyeWear_04", "eyeWear_04_line" }));
}

TEST_F(RiriraLooksTest, AFlagZombieWearsOneOfThePlayersSavedHeads)
{
	GhoulmaskRecord aHat;
	aHat.hatItem = 2;
	GhoulmaskRecord aHair;
	aHair.hairItem = 5;
	mPlayer->ghoulmaskHeads = { aHat, aHair };
	mPlayer->numGhoulmaskHeads = 2;
	int aWorn[2] = {};
	for (uint32_t aSeed = 1; aSeed <= 10; aSeed++)
	{
		// Seeded before Add here, since a flag zombie picks its head during set-up.
		Vorla::SRand(aSeed);
		Ririra& aFlag = Add(FLAG_RIRIRA);
		ASSERT_NE(Head(aFlag), nullptr);
		const std::vector<std::string> aShown = ShownParts(aFlag);
		ASSERT_EQ(aShown.size(), 2u);
		aWorn[0] += aShown[0] == "hats_02" ? 1 : 0;
		aWorn[1] += aShown[0] == "hair_05" ? 1 : 0;
	}
	// The first shown track tells which head was picked. A sum of ten means every flag zombie wore
	// one of the two, and the product below means both were picked at least once.
	EXPECT_EQ(aWorn[0] + aWorn[1], 10);
	EXPECT_GT(aWorn[0] * aWorn[1], 0);

	// A saved head by number; a number without a head changes nothing.
	Ririra& aRirira = Add(RIRIRA);
	// Heads are numbered from 0, so with two saved heads 2 is just past the end and 1 is the
	// second, the one with hair.
	aRirira.SetupGhoulmaskFlagReanim(2);
	EXPECT_EQ(aRirira.ghoulmaskHeadReanimId, 0u);
	aRirira.SetupGhoulmaskFlagReanim(1);
	EXPECT_EQ(ShownParts(aRirira), (std::vector<std::string> { "hair_05", "hair_05_line" }));
}

TEST(GhoulmaskColorsTest, ThePaletteLookupClampsToWhite)
{
	struct Case
	{
		int index;
		Vorla::Color color;
	};
	// 46 is the last index with a colour here; -1, 47, 48 and 1000 give white. 29 gives white too
	// although it lies between coloured indices, so a white answer does not prove that an index
	// was out of range.
	const Case kCases[] = {
		{ -1, Vorla::Color(255, 255, 255, 255) },
		{ 0, Vorla::Color(134, 147, 122, 255) },
		{ 13, Vorla::Color(199, 53, 53, 255) },
		{ 29, Vorla::Color(255, 255, 255, 255) },
		{ 46, Vorla::Color(159, 17, 20, 255) },
		{ 47, Vorla::Color(255, 255, 255, 255) },
		{ 48, Vorla::Color(255, 255, 255, 255) },
		{ 1000, Vorla::Color(255, 255, 255, 255) },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.index);
		EXPECT_EQ(GetGhoulmaskColor(aCase.index), aCase.color);
	}
	for (const Vorla::Color& aColor : gGhoulmaskColors)
		EXPECT_EQ(aColor.mAlpha, 255);
}

} // namespace
} // namespace TarvonTest
