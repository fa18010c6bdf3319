// The seed chooser's rules on a real level: the start checks and their warnings, what counts as
// picked, refused or not recommended, the weighted pick, Revid Zuzo's picks on the level's own
// generator and the random fill on the global one.
#include "game/widget/SeedChooserScreen.h"

#include "effects/TarvCommon.h"
#include "effects/TarvStringFile.h"
#include "framework/Dialog.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/CutScene.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"
#include "game/widget/ToolTipWidget.h"
#include "tests/game/widget/GameWidgetTestKit.h"
#include "tests/game/widget/SeedChooserTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace TarvonTest
{
namespace
{

// Puts a chooser on a real level and checks the decisions behind its buttons and picks. Most tests
// call Start, clear what the level put in the bank, set the board or the player up by hand, and
// then press a button by its id, 100 to start and 101 for the random fill. Warnings are answered
// by the test's answerer, which also records their texts. Where random numbers matter, a copy of
// the generator taken beforehand tells which values were drawn and how many.
class SeedChooserRulesTest : public SeedChooserTest
{
protected:
	// Every record back in the chooser (Revid Zuzo's too), the bank empty.
	void ClearBank()
	{
		for (ChosenSeed& aSeed : C().chosenSeeds)
		{
			// Only landed seeds are put back; a record in flight keeps its state, so let flights
			// land first. The imitater returns to being not shown, where other types return to
			// their place.
			if (aSeed.seedState == CHOSEN_SEED_IN_BANK)
				aSeed.seedState = aSeed.seedType == IMITATER ? CHOSEN_SEED_NOT_SHOWN : CHOSEN_SEED_IN_CHOOSER;
			// Cleared on each record, since a seed still marked this way would refuse to leave the
			// bank.
			aSeed.crazyZuzoPicked = false;
		}
		// The states above were changed directly, so the count has to be brought in line by hand.
		C().seedsInBank = 0;
	}
	// The next outputs of the global generator, without moving it.
	static std::vector<uint32_t> PeekGlobal(int theCount)
	{
		Vorla::MTRand aCopy = Vorla::gMTRand;
		std::vector<uint32_t> anOut;
		for (int i = 0; i < theCount; i++)
			anOut.push_back(aCopy.Next());
		return anOut;
	}
	// Revid Zuzo's three picks of a chooser built now for the current board.
	std::vector<int> ZuzoPicks()
	{
		// Building the chooser is what makes the picks, so a board change counts only if it is
		// made before this line.
		SeedChooserScreen aChooser;
		std::vector<int> aPicks;
		// Slots form the outer loop so that the result follows the bank order and not the type
		// order. An empty slot adds nothing, which is why callers check for three.
		for (int k = 0; k < 3; k++)
			for (int i = 0; i < SeedChooserScreen::NUM_CHOSEN_SEEDS; i++)
				if (aChooser.chosenSeeds[i].seedState == CHOSEN_SEED_IN_BANK &&
					aChooser.chosenSeeds[i].seedIndexInBank == k)
					aPicks.push_back(i);
		return aPicks;
	}
};

// ---- Start checks ----

TEST_F(SeedChooserRulesTest, TheStartChecksWarnInTheirOrder)
{
	// The test brings its own text with both placeholders, so the expected warning can be built
	// from the plant names alone.
	ASSERT_TRUE(TarvStringListReadItems("[SEED_CHOOSER_UPGRADE_WARNING]\nTake {UPGRADE_FROM} for {UPGRADE_TO}\n"));
	const std::string kGatling = "Take " + Plant::GetNameString(REPEATER, SEED_NONE) + " for " +
		Plant::GetNameString(GATLING_PEA, SEED_NONE);
	auto Balloons = [this]
	{
		// One wave with a single balloon in it; the entry after the balloon closes the list.
		B().numWaves = 1;
		B().zombiesInWave[0][0] = BALLOON_RIRIRA;
		B().zombiesInWave[0][1] = RIRIRA_NONE;
	};
	struct Case
	{
		const char* mName;
		GameMode mMode;
		int mLevel;
		int mFinished;
		// Runs after the bank and the waves are cleared and before the picks go in; null when the
		// level is used as it is.
		std::function<void()> mStage;
		std::vector<int> mPicks;
		// The expected warnings in the order they appear; empty when the chooser must close
		// without asking.
		std::vector<std::string> mTexts;
	};
	// Many cases come in pairs that differ in one condition. Level 11 asks for the puff-shroom and
	// night sun only on the first time through and gives the general sun warning once the
	// adventure is finished; the roof warning needs the flower pot to be owned; and a water plant
	// among the picks silences the pool warning.
	const Case kCases[] = {
		{ "first-time 11 without puff-shroom or sun", GAME_MODE_ADVENTURE, 11, 0, nullptr, { PEASHOOTER },
			{ Tr("[SEED_CHOOSER_PUFFSHROOM_WARNING]"), Tr("[SEED_CHOOSER_NIGHT_SUN_WARNING]") } },
		{ "level 11 once finished", GAME_MODE_ADVENTURE, 11, 1, nullptr, { PEASHOOTER },
			{ Tr("[SEED_CHOOSER_SUN_WARNING]") } },
		{ "first-time 21", GAME_MODE_ADVENTURE, 21, 0, nullptr, { SUNFLOWER }, { Tr("[SEED_CHOOSER_LILY_WARNING]") } },
		{ "another pool level", GAME_MODE_ADVENTURE, 22, 0, nullptr, { SUNFLOWER },
			{ Tr("[SEED_CHOOSER_POOL_WARNING]") } },
		{ "a pool level with a water plant", GAME_MODE_ADVENTURE, 22, 0, nullptr, { SUNFLOWER, TANGLE_KELP }, {} },
		{ "survival repick", GAME_MODE_SURVIVAL_POOL_NORMAL, 1, 1, [this] { B().challenge->survivalStage = 1; },
			{ PEASHOOTER }, {} },
		{ "last stand", GAME_MODE_LAST_STAND, 1, 1, nullptr, { PEASHOOTER, LILY_PAD }, {} },
		{ "roof without the flower pot owned", GAME_MODE_ADVENTURE, 41, 0, nullptr, { SUNFLOWER }, {} },
		{ "roof with the flower pot owned", GAME_MODE_ADVENTURE, 42, 0, nullptr, { SUNFLOWER },
			{ Tr("[SEED_CHOOSER_ROOF_WARNING]") } },
		{ "seeing stars", GAME_MODE_SEEING_STARS, 1, 1, nullptr, { SUNFLOWER },
			{ Tr("[SEED_CHOOSER_SEEING_STARS_WARNING]") } },
		{ "wall-nut art", GAME_MODE_ART_CHALLENGE_WALL_NUT, 1, 1, nullptr, { SUNFLOWER },
			{ Tr("[SEED_CHOOSER_ART_WALLNUT_WARNING]") } },
		{ "sunflower art", GAME_MODE_ART_CHALLENGE_SUNFLOWER, 1, 1, nullptr, { SUNFLOWER, STARFRUIT, UMBRELLA_LEAF },
			{ Tr("[SEED_CHOOSER_ART_2_WARNING]") } },
		{ "balloons coming", GAME_MODE_ADVENTURE, 35, 0, Balloons, { SUNFLOWER, LILY_PAD },
			{ Tr("[SEED_CHOOSER_FLYER_WARNING]") } },
		{ "balloons and a cactus picked", GAME_MODE_ADVENTURE, 35, 0, Balloons, { SUNFLOWER, LILY_PAD, CACTUS }, {} },
		{ "balloons and a cattail planted", GAME_MODE_ADVENTURE, 35, 0,
			[&, this]
			{
				// A cattail standing on the board answers the balloons just as a picked cactus
				// does.
				Balloons();
				B().AddPlant(2, 2, CATTAIL, SEED_NONE);
			},
			{ SUNFLOWER, LILY_PAD }, {} },
		{ "gatling pea without repeater", GAME_MODE_ADVENTURE, 29, 0, [this] { Buy(GATLING_PEA); },
			{ SUNFLOWER, LILY_PAD, GATLING_PEA }, { kGatling } },
		{ "gatling pea in survival", GAME_MODE_SURVIVAL_DAY_NORMAL, 1, 1, [this] { Buy(GATLING_PEA); },
			{ SUNFLOWER, GATLING_PEA }, {} },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Start(aCase.mLevel, aCase.mMode, aCase.mFinished);
		// With the adventure finished a level can open with Revid Zuzo's picks in the bank, and
		// these would change which warnings apply.
		ClearBank();
		// Removes the level's own waves, so only a case that stages balloons can raise the flyer
		// warning. It has to come before the staging, which sets the count to 1.
		B().numWaves = 0;
		if (aCase.mStage)
			aCase.mStage();
		mAnswerer.mSeen.clear();
		PutTypesInBank(aCase.mPicks);
		C().ButtonDepress(100);
		EXPECT_EQ(mAnswerer.Warnings(), aCase.mTexts);
		EXPECT_FALSE(C().mMouseVisible) << "every warning answered yes: the chooser closes";
		mApp->KillBoard();
		mApp->ProcessSafeDeleteList();
		// The purchase is the player's and not the board's, so killing the board does not undo it.
		mPlayer->purchases[STORE_ITEM_GATLING_PEA] = 0;
	}
}

TEST_F(SeedChooserRulesTest, ARepickAnswerKeepsThePicksAndTheNextPressStartsOver)
{
	Start(11);
	PutTypesInBank({ PEASHOOTER, WALL_NUT });
	// Used up in order: yes to the first warning, no to the second.
	mAnswerer.mAnswers = { Vorla::DIALOG_BUTTON_OK, Vorla::DIALOG_BUTTON_CANCEL };
	C().ButtonDepress(100);
	EXPECT_EQ(mAnswerer.Warnings(),
		(std::vector<std::string> { Tr("[SEED_CHOOSER_PUFFSHROOM_WARNING]"), Tr("[SEED_CHOOSER_NIGHT_SUN_WARNING]") }));
	EXPECT_TRUE(C().mMouseVisible);
	EXPECT_EQ(C().FindSeedInBank(0), PEASHOOTER);
	EXPECT_EQ(C().FindSeedInBank(1), WALL_NUT);

	mAnswerer.mSeen.clear();
	// A no to the first warning ends the checks, so the night sun warning does not follow this
	// time.
	mAnswerer.mAnswers = { Vorla::DIALOG_BUTTON_CANCEL };
	C().ButtonDepress(100);
	EXPECT_EQ(mAnswerer.Warnings(), std::vector<std::string> { Tr("[SEED_CHOOSER_PUFFSHROOM_WARNING]") });
	EXPECT_TRUE(C().mMouseVisible);
}

// ---- Picked, refused, not recommended ----

TEST_F(SeedChooserRulesTest, ACoffeeBeanInTheBankWakesTheMushroomsOnlyOnceItLands)
{
	Start(5, GAME_MODE_ADVENTURE, 1);
	// Drops Revid Zuzo's picks, which could already hold a coffee bean.
	ClearBank();
	Buy(IMITATER);
	// The result is a set of flags; bit 0 is the one raised for the mushroom on this day level.
	EXPECT_EQ(C().SeedNotRecommendedToPick(PUFF_SHROOM) & 1U, 1U);
	C().ClickedSeedInChooser(Seed(COFFEE_BEAN));
	EXPECT_EQ(C().SeedNotRecommendedToPick(PUFF_SHROOM) & 1U, 1U) << "still flying";
	// A flight from the chooser to the bank takes 25 updates, so the seed lands on the last of
	// them.
	Step(25);
	EXPECT_EQ(C().SeedNotRecommendedToPick(PUFF_SHROOM), 0U);

	// Takes the real coffee bean out again, so the second half rests on the imitated one alone.
	ClearBank();
	ChosenSeed& anImitater = Seed(IMITATER);
	anImitater.imitaterType = COFFEE_BEAN;
	// The imitater is normally not shown in the chooser; it is put there by hand, with its copied
	// type already set, so that the click can send it off.
	anImitater.seedState = CHOSEN_SEED_IN_CHOOSER;
	C().ClickedSeedInChooser(anImitater);
	EXPECT_EQ(C().SeedNotRecommendedToPick(PUFF_SHROOM) & 1U, 1U);
	Step(25);
	// The question looks through the imitater at the type it copies.
	EXPECT_TRUE(C().PickedPlantType(COFFEE_BEAN));
	EXPECT_EQ(C().SeedNotRecommendedToPick(PUFF_SHROOM), 0U);
}

TEST_F(SeedChooserRulesTest, TheLastStandRefusesExactlyTheSunProducers)
{
	Start(1, GAME_MODE_LAST_STAND, 1);
	const std::set<int> kRefused = { SUNFLOWER, PUFF_SHROOM, SUN_SHROOM, SEA_SHROOM, TWIN_SUNFLOWER };
	for (int i = 0; i < SeedChooserScreen::NUM_CHOSEN_SEEDS; i++)
		EXPECT_EQ(C().SeedNotAllowedToPick(static_cast<SeedType>(i)), kRefused.count(i) == 1) << i;

	// A refused seed neither moves nor makes a sound; the reason appears only in the tooltip
	// below.
	ClickSeed(SUNFLOWER);
	EXPECT_EQ(Seed(SUNFLOWER).seedState, CHOSEN_SEED_IN_CHOOSER);
	EXPECT_TRUE(TakeSounds().empty());
	const ChosenSeed& aSun = Seed(SUNFLOWER);
	MouseTo(aSun.x + 10, aSun.y + 10);
	mApp->mHasFocus = true;
	Step();
	EXPECT_TRUE(C().toolTip->visible);
	EXPECT_EQ(C().toolTip->warningText, Tr("[NOT_ALLOWED_ON_THIS_LEVEL]"));
	EXPECT_EQ(mApp->mCursorNum, Vorla::CURSOR_POINTER);
	// In any other mode nothing is refused.
	mApp->gameMode = GAME_MODE_SURVIVAL_DAY_NORMAL;
	// The answer follows the mode at the moment of the call, so the same chooser allows the
	// sunflower at once.
	EXPECT_FALSE(C().SeedNotAllowedToPick(SUNFLOWER));
}

// ---- The weighted pick ----

TEST_F(SeedChooserRulesTest, TheWeightedPickWalksTheRunningSumOfTheWeights)
{
	// The weights add up to 3. Roll 0 falls to item 11, rolls 1 and 2 to item 13, and the rows of
	// weight 0 can never be picked.
	TarvWeightedArray aRows[] = { { 10, 0 }, { 11, 1 }, { 12, 0 }, { 13, 2 } };
	const int64_t kItemForRoll[] = { 11, 13, 13 };
	std::set<uint32_t> aRollsSeen;
	for (uint32_t aSeed = 1; aSeed < 40; aSeed++)
	{
		SCOPED_TRACE(aSeed);
		Vorla::MTRand aRand(aSeed);
		// The copy foretells the roll the pick is about to make, and afterwards shows that both
		// generators stand at the same point.
		Vorla::MTRand aCopy = aRand;
		const uint32_t aRoll = aCopy.Next(3u);
		aRollsSeen.insert(aRoll);
		EXPECT_EQ(SeedChooserScreen::PickFromWeightedArrayUsingSpecialRandSeed(aRows, 4, aRand), kItemForRoll[aRoll]);
		EXPECT_EQ(aRand.Next(), aCopy.Next()) << "one draw";
	}
	// Without all three rolls a boundary between two rows might go untested.
	EXPECT_EQ(aRollsSeen.size(), 3u);

	// With a sum of 0 there is nothing to roll for, so the result is -1 and the generator stays
	// where it was.
	TarvWeightedArray aNone[] = { { 10, 0 }, { 11, 0 } };
	Vorla::MTRand aRand(5);
	Vorla::MTRand aCopy = aRand;
	EXPECT_EQ(SeedChooserScreen::PickFromWeightedArrayUsingSpecialRandSeed(aNone, 2, aRand), -1);
	EXPECT_EQ(aRand.Next(), aCopy.Next()) << "no draw";
}

// ---- Revid Zuzo ----

TEST_F(SeedChooserRulesTest, RevidZuzoPicksTheSameThreeForTheSameLevelSeed)
{
	Start(12, GAME_MODE_ADVENTURE, 1);
	// Level seed 1234 + profile 1 + 101 for the finished adventure + level 12.
	B().boardRandSeed = 1234;
	mPlayer->profileId = 1;
	ASSERT_EQ(B().GetLevelRandSeed(), 1348);
	const std::vector<uint32_t> aGlobal = PeekGlobal(3);
	const std::vector<int> aPicks = ZuzoPicks();
	// These three are pinned to the level seed: a change to the weights, or to the number or order
	// of the draws, gives other plants.
	EXPECT_EQ(aPicks, (std::vector<int> { FUME_SHROOM, POTATO_MINE, TALL_NUT }));
	// A second chooser starts again from the level seed and so repeats the picks.
	EXPECT_EQ(ZuzoPicks(), aPicks);
	EXPECT_EQ(PeekGlobal(3), aGlobal) << "the global generator is not used";
}

TEST_F(SeedChooserRulesTest, RevidZuzoKeepsToHisRulesOverManyLevelSeeds)
{
	struct Case
	{
		const char* mName;
		int mLevel;
		std::function<void()> mSetup;
		// Types that must not turn up under any of the seeds tried.
		std::set<int> mNever;
		// Types that must turn up at least once, which shows that the condition really lets them
		// in.
		std::set<int> mSometimes;
	};
	std::set<int> kNever;
	// The upgrades and the imitater are ruled out in each case.
	for (int aType = GATLING_PEA; aType <= IMITATER; aType++)
		kNever.insert(aType);
	auto With = [&](std::set<int> theMore)
	{
		theMore.insert(kNever.begin(), kNever.end());
		return theMore;
	};
	const Case kCases[] = {
		{ "a day level without flyers, bungees or catapults", 2,
			[this] { std::fill(std::begin(B().ririraAllowed), std::end(B().ririraAllowed), false); },
			With({ BLOVER, UMBRELLA_LEAF }), {} },
		{ "balloons allowed", 2,
			[this]
			{
				std::fill(std::begin(B().ririraAllowed), std::end(B().ririraAllowed), false);
				B().ririraAllowed[BALLOON_RIRIRA] = true;
			},
			With({ UMBRELLA_LEAF }), { BLOVER } },
		{ "bungees allowed", 2,
			[this]
			{
				std::fill(std::begin(B().ririraAllowed), std::end(B().ririraAllowed), false);
				B().ririraAllowed[BUNGEE_RIRIRA] = true;
			},
			With({ BLOVER }), { UMBRELLA_LEAF } },
		{ "a roof level", 42, nullptr, With({ TORCHWOOD }), {} },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Start(aCase.mLevel, GAME_MODE_ADVENTURE, 1);
		if (aCase.mSetup)
			aCase.mSetup();
		std::set<int> aSeen;
		for (int aSeed = 0; aSeed < 200; aSeed++)
		{
			// Spreads the level seeds apart; the largest, 199 * 7919 = 1575881, is well within an
			// int.
			B().boardRandSeed = aSeed * 7919;
			const std::vector<int> aPicks = ZuzoPicks();
			ASSERT_EQ(aPicks.size(), 3u);
			aSeen.insert(aPicks.begin(), aPicks.end());
		}
		for (int aType : aCase.mNever)
			EXPECT_EQ(aSeen.count(aType), 0u) << aType;
		for (int aType : aCase.mSometimes)
			EXPECT_EQ(aSeen.count(aType), 1u) << aType;
		mApp->KillBoard();
		mApp->ProcessSafeDeleteList();
	}
}

// ---- The random fill ----

TEST_F(SeedChooserRulesTest, TheRandomButtonFillsTheFreeSlotsFromTheGlobalGenerator)
{
	mApp->debugMode = true;
	Start(29);
	PutTypesInBank({ WALL_NUT });
	Vorla::SRand(77);
	// Taken after the seeding and before the press, so it stands where the fill begins.
	Vorla::MTRand aBefore = Vorla::gMTRand;
	C().ButtonDepress(101);
	std::vector<int> aSlots;
	for (int k = 0; k < B().seedBank->numPackets; k++)
		aSlots.push_back(B().seedBank->seedPackets[k].packetType);
	EXPECT_EQ(aSlots, (std::vector<int> { WALL_NUT, DOOM_SHROOM, POTATO_MINE, HYPNO_SHROOM, GRAVE_BUSTER, SCAREDY_SHROOM }));
	// Five slots, six draws: one drew the wall-nut already in the bank and was drawn again.
	int aDraws = 0;
	// Steps the old copy until its next output equals the generator's present one. After six draws
	// the seventh output matches, with the counter at 6; the limit of 100 ends the loop if no
	// output ever matches.
	while (aDraws < 100 && aBefore.Next() != PeekGlobal(1)[0])
		aDraws++;
	EXPECT_EQ(aDraws, 6);
	// The fill puts its seeds straight into the bank, without flights, and goes on to close the
	// chooser.
	EXPECT_EQ(C().seedsInFlight, 0);
	EXPECT_TRUE(mAnswerer.Warnings().empty());
	EXPECT_FALSE(C().mMouseVisible) << "the chooser closed";
}

TEST_F(SeedChooserRulesTest, TheRandomFillStopsWhenNoSeedCanGoIn)
{
	mApp->debugMode = true;
	// Six slots, seven types: five are picked and the other two are on their way back, so no
	// seed waits in the chooser.
	Start(8);
	PutTypesInBank({ 0, 1, 2, 3, 4 });
	// Only the state is changed, which is enough to keep the seed from being available to the
	// fill.
	Seed(5).seedState = CHOSEN_SEED_FLYING_TO_CHOOSER;
	Seed(6).seedState = CHOSEN_SEED_FLYING_TO_CHOOSER;
	const std::vector<uint32_t> aGlobal = PeekGlobal(2);
	C().PickRandomSeeds();
	EXPECT_TRUE(C().mMouseVisible) << "the chooser stays open";
	EXPECT_EQ(C().seedsInBank, 5);
	// The fill has to see beforehand that nothing is available: drawing again until a seed fits
	// would never end here.
	EXPECT_EQ(PeekGlobal(2), aGlobal);
}

} // namespace
} // namespace TarvonTest
