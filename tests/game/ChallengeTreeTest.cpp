// Tests of the tree of wisdom on a board made as the application makes it: the tree and its
// clouds as set up, the talk texts by height and draw, the talk cycle, feeding and growing, the
// hit box, the drawing order with the highlight, bubble and height sign, and leaving.
#include "tests/game/BoardDrawTestKit.h"
#include "tests/game/ChallengeTestKit.h"
#include "tests/game/ScopedSwap.h"

#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvStringFile.h"
#include "framework/ImageFont.h"
#include "framework/MTRand.h"
#include "framework/WidgetManager.h"
#include "game/CursorObject.h"
#include "game/GridItem.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/widget/AchievementsScreen.h"
#include "game/system/StoreItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// The food constant is an index into the player's purchases. The sound ids lie outside the numbers
// the base fixture hands out, so their counts cannot mix with those of other sounds.
constexpr int kFood = 28;
constexpr int64_t kFertilizer = 4101, kPlantGrow = 4102, kAchievement = 4103;

// Groups a seed's first draws must satisfy; the search runs the reference generator.
using DrawRule = std::function<bool(Vorla::MTRand&)>;

// Seeds are tried from 1 upwards, each with a new generator, and the first that satisfies the rule
// is returned. A rule may take several draws, as they all come from the same generator in turn.
// When no seed fits, the test is marked as failed but goes on with seed 0.
uint32_t SeedWhere(const DrawRule& theRule)
{
	for (uint32_t aSeed = 1; aSeed < 100000; aSeed++)
	{
		Vorla::MTRand aReference(aSeed);
		if (theRule(aReference))
			return aSeed;
	}
	ADD_FAILURE() << "no seed found";
	return 0;
}

// The reference's RandRangeInt.
int RangeOf(Vorla::MTRand& theReference, int a, int b)
{
	// Both ends are included, hence the + 1: for -6000 to 2000 the generator picks one of 8001
	// values, 0 to 8000, which is then added to -6000.
	return a + static_cast<int>(theReference.Next(static_cast<uint32_t>(b - a + 1)));
}

// How many draws the global generator has taken since SRand(theSeed): the first reference
// draw after that many equals the next global draw.
int DrawsTaken(uint32_t theSeed)
{
	// This takes one draw from the global generator itself, so it must come after everything that
	// depends on the seed. If seven draws were taken, the value read here is the eighth, and the
	// loop finds it after passing over seven reference draws. It gives -1 when nothing matches
	// within ten.
	const uint32_t aNext = static_cast<uint32_t>(Vorla::Rand());
	Vorla::MTRand aReference(theSeed);
	for (int aTaken = 0; aTaken < 10; aTaken++)
	{
		if (aReference.Next() == aNext)
			return aTaken;
	}
	return -1;
}

// Adds to the mode fixture what the tree needs: three more recorded sounds, a way to open the
// tree's screen at a chosen height and food supply, and helpers that look up the tree, its clouds
// and its feedings afresh each time, because a new board replaces them.
class TreeTest : public ChallengeTest
{
protected:
	TreeTest() :
		mSoundFertilizer(Vorla::SOUND_FERTILIZER, kFertilizer),
		mSoundGrow(Vorla::SOUND_PLANTGROW, kPlantGrow),
		mSoundAchievement(Vorla::SOUND_ACHIEVEMENT, kAchievement)
	{
	}

	// The tree's screen in play, the tree theHeight feet tall.
	Board& Tree(int theHeight, uint32_t theFood = 1000)
	{
		// The tree's height is stored as the mode's challenge record, and the food as a purchase
		// count that starts at 1000, so 1005 means five portions. Both must be written before
		// Playing, since set-up picks the tree's layer by the height.
		mPlayer->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = static_cast<uint32_t>(theHeight);
		mPlayer->purchases[kFood] = theFood;
		Board& aBoard = Playing(GAME_MODE_TREE_OF_WISDOM, 1, 1);
		// Sounds made while the screen opens are dropped, so counts begin with what the test does.
		mSounds->mPlays.clear();
		return aBoard;
	}
	// Only the record changes. The reanimation keeps the layer it already shows, which is fine for
	// tests of texts and hit boxes but not for tests of the picture.
	void SetHeight(int theHeight) { mPlayer->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = static_cast<uint32_t>(theHeight); }
	int Height() const { return static_cast<int>(mPlayer->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM)); }

	Reanimation* TreeReanim() { return A().ReanimationTryToGet(C().reanimChallenge); }
	Reanimation* Cloud(int i) { return A().ReanimationTryToGet(C().reanimClouds[i]); }

	// A feeding in progress is a grid item of the tool type. Finished ones are marked dead first,
	// so they are left out even if the pool still holds them.
	std::vector<GridItem*> Feedings()
	{
		std::vector<GridItem*> anItems;
		for (GridItem& anItem : B().gridItems)
		{
			if (!anItem.dead && anItem.gridItemType == GRIDITEM_ZEN_TOOL)
				anItems.push_back(&anItem);
		}
		return anItems;
	}

	// A click with tree food held, as the board passes it to the tool.
	void FeedAt(int x, int y)
	{
		// The tool is given twice, as the cursor's own state and as the argument, so that both
		// agree as they would after a real pick-up.
		B().cursorObject->cursorType = HELD_TREE_FOOD;
		B().MouseDownWithTool(x, y, 1, HELD_TREE_FOOD);
	}

	// The layer the tree plays: the track its frames start on.
	std::string TreeLayer()
	{
		// A reanimation does not keep the name of its layer, only a range of frames. The helper
		// therefore goes through the 51 growth layers and returns the first whose start and length
		// both match, or an empty string when none does.
		Reanimation* aTree = TreeReanim();
		for (int n = 1; n <= 51; n++)
		{
			const std::string aLayer = "anim_grow" + std::to_string(n);
			int aStart = 0, aCount = 0;
			aTree->GetFramesForLayer(aLayer.c_str(), aStart, aCount);
			if (aTree->frameStart == aStart && aTree->frameCount == aCount)
				return aLayer;
		}
		return "";
	}

	// These three are destroyed before the base fixture's destructor runs, so the sound variables
	// are given back before the board is removed.
	ScopedSoundId mSoundFertilizer;
	ScopedSoundId mSoundGrow;
	ScopedSoundId mSoundAchievement;
};

// ---- Set-up ----

TEST_F(TreeTest, SetUpDrawsSixCloudStartsThenTheFirstBabbleInThatOrder)
{
	Tree(3);
	// The two flags make sure that the five seeds reach both kinds of cloud. Without them, a run
	// in which every cloud happened to be moving would leave the other branch untested.
	bool aSawMoving = false, aSawWaiting = false;
	for (uint32_t aSeed : {11u, 12u, 13u, 14u, 15u})
	{
		SCOPED_TRACE(aSeed);
		Vorla::MTRand aReference(aSeed);
		// The global generator and the reference start from the same seed and are then read in
		// step. If set-up took its draws in another order, or one too many, every later comparison
		// would be off.
		Vorla::SRand(aSeed);
		C().TreeOfWisdomInit();
		for (int i = 0; i < 6; i++)
		{
			SCOPED_TRACE(i);
			// One draw decides both the kind and the amount. A negative value is a cloud already
			// on its way, so -1500 puts it at 1500 / 6000 = 0.25 of its pass. Zero or more is the
			// number of updates it still waits at rest.
			const int c = RangeOf(aReference, -6000, 2000);
			Reanimation* aCloud = Cloud(i);
			ASSERT_NE(aCloud, nullptr);
			if (c < 0)
			{
				aSawMoving = true;
				EXPECT_FLOAT_EQ(aCloud->animRate, 0.2f);
				EXPECT_FLOAT_EQ(aCloud->animTime, static_cast<float>(-c) / 6000.0f);
				EXPECT_EQ(C().cloudsCounter[i], 0);
			}
			else
			{
				aSawWaiting = true;
				EXPECT_EQ(aCloud->animRate, 0.0f);
				EXPECT_EQ(C().cloudsCounter[i], c);
			}
		}
		EXPECT_EQ(C().state, CHALLENGE_STATE_TREE_WAITING_TO_BABBLE);
		// The wait before the first babble comes from the seventh draw, after the six clouds,
		// which the count on the next line confirms.
		EXPECT_EQ(C().stateCounter, RangeOf(aReference, 700, 1500));
		EXPECT_EQ(DrawsTaken(aSeed), 7);
	}
	EXPECT_TRUE(aSawMoving);
	EXPECT_TRUE(aSawWaiting);
}

TEST_F(TreeTest, ACloudHalfwayThroughItsWaitStartsHalfwayThroughItsPass)
{
	Tree(3);
	// A seed whose first cloud draw is exactly -3000.
	const uint32_t aSeed = SeedWhere([](Vorla::MTRand& r) { return RangeOf(r, -6000, 2000) == -3000; });
	// The draw maps to 3000 / 6000 = 0.5. One draw in 8001 has this value, so the search through
	// almost a hundred thousand seeds can be expected to find one.
	Vorla::SRand(aSeed);
	C().TreeOfWisdomInit();
	EXPECT_FLOAT_EQ(Cloud(0)->animTime, 0.5f);
	EXPECT_FLOAT_EQ(Cloud(0)->animRate, 0.2f);
}

TEST_F(TreeTest, TheTreeShowsItsGrownLayerAtOnceAndOwnsItsPictures)
{
	struct Case
	{
		int height;
		const char* layer;
	};
	// Set-up keeps the layer between 1 and 50: height 0 still shows the first layer, and 80 shows
	// the fiftieth. Layer 51 is not used here, as it is the one played when a tree above fifty
	// feet grows.
	const Case kCases[] = {{0, "anim_grow1"}, {1, "anim_grow1"}, {12, "anim_grow12"}, {80, "anim_grow50"}};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.height);
		Tree(aCase.height);
		Reanimation* aTree = TreeReanim();
		ASSERT_NE(aTree, nullptr);
		EXPECT_EQ(TreeLayer(), aCase.layer);
		EXPECT_FLOAT_EQ(aTree->animRate, 18.0f);
		// Starting at 0.99 of a layer that plays once and holds shows the tree practically full
		// grown, so opening the screen does not replay the growth.
		EXPECT_FLOAT_EQ(aTree->animTime, 0.99f);
		EXPECT_EQ(aTree->loopType, ReanimLoopType::OnceAndHold);
		EXPECT_TRUE(aTree->isAttachment);
		for (int i = 0; i < 6; i++)
			EXPECT_TRUE(Cloud(i)->isAttachment);
	}
	// This is the tree of the last row, 80 feet tall. Its tracks are split into numbered groups so
	// that they can be drawn one at a time, which leaves room for the clouds after the background
	// and for a highlight pass right after the trunk.
	Reanimation* aTree = TreeReanim();
	const std::pair<const char*, int> kGroups[] = {{"bg", 0}, {"tree", 2}, {"grass", 3}, {"overlay", 4}, {"leaf", 4},
		{"bunch", 4}};
	for (const auto& aGroup : kGroups)
	{
		SCOPED_TRACE(aGroup.first);
		ReanimatorTrackInstance* aTrack = aTree->GetTrackInstanceByName(aGroup.first);
		ASSERT_NE(aTrack, nullptr);
		EXPECT_EQ(aTrack->renderGroup, aGroup.second);
		EXPECT_FALSE(aTrack->truncateDisappearingFrames);
	}
}

// ---- The talk ----

TEST_F(TreeTest, ABabbleTakesItsTextByHeightAndDraw)
{
	Tree(1);
	struct Case
	{
		const char* name;
		int height;
		int kind;
		int lo, hi;
	};
	// The kind is one of three values, but height can overrule it. At one foot the tree always
	// hums, and at three feet kind 0 falls back to small talk because the repeat prompt needs a
	// taller tree. Where the low and high bounds are equal the text is fixed, and no second draw
	// is expected.
	const Case kCases[] = {
		{"a one-foot tree only hums", 1, 1, 600, 600},
		{"the repeat prompt", 5, 0, 500, 500},
		{"a riddle", 5, 1, 101, 110},
		{"too small for the prompt", 3, 0, 201, 204},
		{"small talk", 3, 2, 201, 204},
		{"middle talk", 30, 2, 301, 304},
		{"tall talk", 60, 2, 401, 404},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		SetHeight(aCase.height);
		// The search fixes the kind and also makes the next draw in four its highest value, so the
		// groups of four texts are tested at their upper end.
		const uint32_t aSeed =
			SeedWhere([&](Vorla::MTRand& r) { return RangeOf(r, 0, 2) == aCase.kind && (r.Next(4) == 3); });
		Vorla::SRand(aSeed);
		C().TreeOfWisdomBabble();
		EXPECT_EQ(C().state, CHALLENGE_STATE_TREE_BABBLING);
		EXPECT_EQ(C().stateCounter, 400);
		EXPECT_GE(C().treeOfWisdomTalkIndex, aCase.lo);
		EXPECT_LE(C().treeOfWisdomTalkIndex, aCase.hi);
		// The kind is drawn even where the height alone decides.
		EXPECT_EQ(DrawsTaken(aSeed), aCase.lo == aCase.hi ? 1 : 2);
	}
	// The last base text comes with the last draw.
	SetHeight(60);
	// For tall talk the draw 3 is added to the base text 401, giving 404.
	Vorla::SRand(SeedWhere([](Vorla::MTRand& r) { return RangeOf(r, 0, 2) == 2 && r.Next(4) == 3; }));
	C().TreeOfWisdomBabble();
	EXPECT_EQ(C().treeOfWisdomTalkIndex, 404);
}

TEST_F(TreeTest, AWisdomIsChosenByHeight)
{
	Tree(1);
	// Below a hundred feet the text is the height less one, at most 49: 2 feet give 1, while 50
	// and 99 both give 49. Exactly 100, 500 and 1000 have texts of their own. Between the
	// milestones the tree goes back to 49, and beyond 1000 it stays with 1100.
	const std::pair<int, int> kCases[] = {{1, 1}, {2, 1}, {50, 49}, {99, 49}, {100, 800}, {101, 49}, {500, 900},
		{1000, 1000}, {1001, 1100}};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.first);
		SetHeight(aCase.first);
		C().TreeOfWisdomGiveWisdom();
		EXPECT_EQ(C().treeOfWisdomTalkIndex, aCase.second);
		EXPECT_EQ(C().state, CHALLENGE_STATE_TREE_GIVE_WISDOM);
		EXPECT_EQ(C().stateCounter, 1000);
	}
}

TEST_F(TreeTest, ARepeatDrawsOnceForEveryMilestoneTheTreeHasPassed)
{
	Tree(1);
	auto Zero47 = [](Vorla::MTRand& r)
	{
		return r.Next(47) == 0;
	};
	auto NonZero47 = [](Vorla::MTRand& r)
	{
		return r.Next(47) != 0;
	};
	struct Case
	{
		const char* name;
		int height;
		// The rules are applied one after another to the same generator, so their order is the
		// order of the milestone draws. An empty list accepts the first seed.
		std::vector<DrawRule> draws;
		int lo, hi;
		int taken;
	};
	// Each milestone reached gives one chance in 47 for its special text, and the first hit ends
	// the drawing. A thousand-foot tree that misses all three takes a fourth draw for a plain text
	// from 2 to 49. A hundred-foot tree that hits at once takes only one.
	const Case kCases[] = {
		{"two feet", 2, {}, 2, 3, 1},
		{"thirty feet", 30, {}, 2, 30, 1},
		{"a hundred, lucky", 100, {Zero47}, 800, 800, 1},
		{"a hundred, plain", 100, {NonZero47}, 2, 49, 2},
		{"five hundred, second milestone", 500, {NonZero47, Zero47}, 900, 900, 2},
		{"a thousand, third milestone", 1000, {NonZero47, NonZero47, Zero47}, 1000, 1000, 3},
		{"a thousand, plain", 1000, {NonZero47, NonZero47, NonZero47}, 2, 49, 4},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		SetHeight(aCase.height);
		C().state = CHALLENGE_STATE_TREE_BABBLING;
		const uint32_t aSeed = SeedWhere(
			[&](Vorla::MTRand& r)
			{
				// Every rule consumes a draw, so the loop must run in order and may stop at the
				// first failure, since that seed is rejected anyway.
				for (const DrawRule& aRule : aCase.draws)
					if (!aRule(r))
						return false;
				return true;
			});
		Vorla::SRand(aSeed);
		C().TreeOfWisdomSayRepeat();
		EXPECT_EQ(C().state, CHALLENGE_STATE_TREE_BABBLING);
		EXPECT_EQ(C().stateCounter, 600);
		EXPECT_GE(C().treeOfWisdomTalkIndex, aCase.lo);
		EXPECT_LE(C().treeOfWisdomTalkIndex, aCase.hi);
		EXPECT_EQ(DrawsTaken(aSeed), aCase.taken);
	}
}

// ---- The talk cycle and the clouds ----

TEST_F(TreeTest, TheTreeWaitsBabblesAndFallsSilentAgain)
{
	Tree(3);
	// The wait was drawn at random, so it is read from the counter. Exactly that many updates
	// bring it to zero, and the last of them starts the babble.
	const int aWait = C().stateCounter;
	for (int i = 0; i < aWait; i++)
		C().Update();
	EXPECT_EQ(C().state, CHALLENGE_STATE_TREE_BABBLING);
	EXPECT_EQ(C().stateCounter, 400);

	// The text is set to an ordinary one because the drawn one could be the repeat prompt, 500,
	// which leads to another text and not to silence.
	C().treeOfWisdomTalkIndex = 201;
	for (int i = 0; i < 400; i++)
		C().Update();
	EXPECT_EQ(C().state, CHALLENGE_STATE_TREE_WAITING_TO_BABBLE);
	// The later waits are shorter than the first: up to 1000 updates, where set-up allows 1500.
	EXPECT_GE(C().stateCounter, 700);
	EXPECT_LE(C().stateCounter, 1000);

	// The repeat prompt is followed by a repeated wisdom, then silence.
	C().state = CHALLENGE_STATE_TREE_BABBLING;
	// A counter of 1 makes the next update the last of this state, so the change can be tested
	// without hundreds of steps.
	C().stateCounter = 1;
	C().treeOfWisdomTalkIndex = 500;
	C().Update();
	EXPECT_EQ(C().state, CHALLENGE_STATE_TREE_BABBLING);
	EXPECT_EQ(C().stateCounter, 600);
	EXPECT_GE(C().treeOfWisdomTalkIndex, 2);
	EXPECT_LE(C().treeOfWisdomTalkIndex, 3);
	for (int i = 0; i < 600; i++)
		C().Update();
	EXPECT_EQ(C().state, CHALLENGE_STATE_TREE_WAITING_TO_BABBLE);

	// A grown tree gives its wisdom.
	C().state = CHALLENGE_STATE_TREE_JUST_GREW;
	C().stateCounter = 1;
	C().Update();
	EXPECT_EQ(C().state, CHALLENGE_STATE_TREE_GIVE_WISDOM);
	EXPECT_EQ(C().stateCounter, 1000);
	// The tree is three feet tall, so its wisdom is number 2.
	EXPECT_EQ(C().treeOfWisdomTalkIndex, 2);

	// Silent stays silent.
	C().state = CHALLENGE_STATE_NORMAL;
	// A counter that is already 0 must not be taken for one that has just run out, or the silent
	// tree would begin to talk.
	C().stateCounter = 0;
	C().Update();
	EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);
}

TEST_F(TreeTest, OutsidePlayTheTalkStandsWhileTheCloudsMove)
{
	mPlayer->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM) = 3;
	// Level is used in place of the Tree helper because it stops at the intro scene. The cloud is
	// then set moving by hand, since its own start depends on random draws.
	Level(GAME_MODE_TREE_OF_WISDOM, 1, 1);
	ASSERT_NE(A().gameScene, APP_SCENE_PLAYING);
	Reanimation* aCloud = Cloud(0);
	C().cloudsCounter[0] = 0;
	aCloud->animRate = 0.2f;
	aCloud->animTime = 0.1f;
	aCloud->loopCount = 0;
	const int aCounter = C().stateCounter;
	for (int i = 0; i < 10; i++)
		C().Update();
	EXPECT_EQ(C().stateCounter, aCounter);
	EXPECT_GT(aCloud->animTime, 0.1f);
}

TEST_F(TreeTest, ACloudRestartsWhenItsWaitEndsAndWaitsAgainAfterItsPass)
{
	Tree(3);
	Reanimation* aCloud = Cloud(2);
	// The cloud is put one update before the end of its wait, with the rate, time and loop count
	// of a finished pass. The update must reset all three, or the cloud would count as finished
	// again at once.
	C().cloudsCounter[2] = 1;
	aCloud->animRate = 0.0f;
	aCloud->animTime = 1.0f;
	aCloud->loopCount = 1;
	C().TreeOfWisdomUpdate();
	EXPECT_EQ(C().cloudsCounter[2], 0);
	EXPECT_EQ(aCloud->loopCount, 0);
	EXPECT_FLOAT_EQ(aCloud->animRate, 0.2f);
	// The time is allowed to be slightly above zero, because the update that restarts the cloud
	// may also advance it.
	EXPECT_LT(aCloud->animTime, 0.01f);

	// A loop count above zero is how the update sees that a pass has ended. It then draws a new
	// wait, between 2000 and 4000 updates.
	aCloud->loopCount = 1;
	C().TreeOfWisdomUpdate();
	EXPECT_GE(C().cloudsCounter[2], 2000);
	EXPECT_LE(C().cloudsCounter[2], 4000);
}

// ---- Feeding and growing ----

TEST_F(TreeTest, FoodDroppedOnTheTreeStartsAFeeding)
{
	Tree(3, 1005);
	// The click is inside the hit box of a three-foot tree. One portion is used when the feeding
	// starts, taking the counter from five above the base to four, and the hand is emptied at the
	// same time.
	FeedAt(400, 350);
	const std::vector<GridItem*> aFeedings = Feedings();
	ASSERT_EQ(aFeedings.size(), 1u);
	GridItem* aFeeding = aFeedings[0];
	EXPECT_EQ(aFeeding->gridItemState, GRIDITEM_STATE_ZEN_TOOL_FERTILIZER);
	EXPECT_EQ(aFeeding->posX, 340.0f);
	EXPECT_EQ(aFeeding->posY, 300.0f);
	EXPECT_EQ(aFeeding->gridX, 0);
	EXPECT_EQ(aFeeding->gridY, 0);
	EXPECT_EQ(aFeeding->renderOrder, 800000);
	Reanimation* aBag = A().ReanimationTryToGet(aFeeding->gridItemReanimId);
	ASSERT_NE(aBag, nullptr);
	EXPECT_EQ(aBag->reanimationType, ReanimationType::TreeFood);
	EXPECT_TRUE(aBag->isAttachment);
	EXPECT_EQ(aBag->loopType, ReanimLoopType::OnceAndHold);
	EXPECT_EQ(mSounds->Count(kFertilizer), 1);
	EXPECT_EQ(mPlayer->purchases[kFood], kConsumableBase + 4u);
	// Feeding also ends the tree's talk: the state goes to normal, which no countdown leaves.
	EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
	EXPECT_FALSE(C().TreeOfWisdomCanFeed());
}

TEST_F(TreeTest, FoodDroppedBesideTheTreeIsPutBack)
{
	Tree(3, 1005);
	// This point lies outside the tree's hit box. The food leaves the hand but is not used up, so
	// the counter stays at five.
	FeedAt(100, 100);
	EXPECT_TRUE(Feedings().empty());
	EXPECT_EQ(mPlayer->purchases[kFood], kConsumableBase + 5u);
	EXPECT_EQ(B().cursorObject->cursorType, HELD_NOTHING);
	EXPECT_EQ(mSounds->Count(kFertilizer), 0);
}

TEST_F(TreeTest, AFeedingWithoutFoodLeftNeverTakesTheCounterBelowTheBase)
{
	Tree(3, 1000);
	// Fertilize is called directly because the counter is at its base with nothing left. The
	// feeding is still created, but the counter stops at the base, so later purchases are counted
	// from the right value.
	C().TreeOfWisdomFertilize();
	EXPECT_EQ(Feedings().size(), 1u);
	EXPECT_EQ(mPlayer->purchases[kFood], kConsumableBase);
}

TEST_F(TreeTest, NoFeedingStartsWhileTheTreeGrows)
{
	Tree(3);
	EXPECT_TRUE(C().TreeOfWisdomCanFeed());
	C().state = CHALLENGE_STATE_TREE_JUST_GREW;
	EXPECT_FALSE(C().TreeOfWisdomCanFeed());
}

TEST_F(TreeTest, AFinishedFeedingGrowsTheTree)
{
	struct Case
	{
		const char* name;
		int height;
		ChallengeState state;
		const char* layer;
	};
	// Going from 0 to 1 foot leaves the state at normal, so no wisdom follows and the tree can be
	// fed again at once. From the second foot on, growing enters its own state, which blocks
	// feeding. A tree going from 60 to 61 feet plays layer 51, shared by all heights above fifty.
	const Case kCases[] = {
		{"the first foot is silent", 0, CHALLENGE_STATE_NORMAL, "anim_grow1"},
		{"the second foot speaks", 1, CHALLENGE_STATE_TREE_JUST_GREW, "anim_grow2"},
		{"above fifty", 60, CHALLENGE_STATE_TREE_JUST_GREW, "anim_grow51"},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Tree(aCase.height, 1001);
		FeedAt(400, 400);
		ASSERT_EQ(Feedings().size(), 1u);
		int aSteps = 0;
		// A feeding ends when its animation does, so the board is updated until the item is gone.
		// The limit of 1000 steps keeps a feeding that never ends from hanging the test, and the
		// check after the loop reports it.
		while (!Feedings().empty() && aSteps < 1000)
		{
			B().Update();
			aSteps++;
		}
		ASSERT_TRUE(Feedings().empty());
		EXPECT_EQ(Height(), aCase.height + 1);
		EXPECT_EQ(C().state, aCase.state);
		EXPECT_EQ(TreeLayer(), aCase.layer);
		EXPECT_FLOAT_EQ(TreeReanim()->animRate, 8.0f);
		EXPECT_EQ(mSounds->Count(kPlantGrow), 1);
		EXPECT_TRUE(C().TreeOfWisdomCanFeed() == (aCase.state == CHALLENGE_STATE_NORMAL));
	}
	// The update that ends the feeding counts the first of the 120 growing updates.
	EXPECT_EQ(C().stateCounter, 119);
	// The grown tree gives its first wisdom 120 updates later.
	Tree(1, 1001);
	// Growing is started directly here, so no update has been counted yet and all 120 are still to
	// come: after 119 the tree is still growing, and the next one brings the wisdom for two feet,
	// number 1.
	C().TreeOfWisdomGrow();
	for (int i = 0; i < 119; i++)
		C().Update();
	EXPECT_EQ(C().state, CHALLENGE_STATE_TREE_JUST_GREW);
	C().Update();
	EXPECT_EQ(C().state, CHALLENGE_STATE_TREE_GIVE_WISDOM);
	EXPECT_EQ(C().treeOfWisdomTalkIndex, 1);
}

// Growing from 99 reaches exactly 100. The achievement is marked both earned and shown within the
// same call, and when the growth ends the tree gives the hundred-foot text, 800.
TEST_F(TreeTest, AtAHundredFeetTheTreeEarnsItsAchievement)
{
	Tree(99);
	C().TreeOfWisdomGrow();
	EXPECT_TRUE(mPlayer->earnedAchievements[ACHIEVEMENT_TOWERING_WISDOM]);
	EXPECT_TRUE(mPlayer->shownAchievements[ACHIEVEMENT_TOWERING_WISDOM]);
	EXPECT_EQ(mSounds->Count(kAchievement), 1);
	C().stateCounter = 1;
	C().Update();
	EXPECT_EQ(C().treeOfWisdomTalkIndex, 800);
}

// Leaving does not wait for the animation: the growth is granted at once and the feeding removed.
// Because nothing is left in progress, taking the board down afterwards must not grant it a second
// time.
TEST_F(TreeTest, LeavingDuringAFeedingStillGrowsTheTreeOnce)
{
	Tree(5, 1003);
	FeedAt(400, 400);
	C().TreeOfWisdomLeave();
	EXPECT_EQ(Height(), 6);
	EXPECT_TRUE(Feedings().empty());
	A().boardOutcome = BOARD_OUTCOME_NONE;
	A().KillBoard();
	EXPECT_EQ(Height(), 6);
}

// ---- The hit box ----

TEST_F(TreeTest, TheHitBoxGrowsWithTheTree)
{
	struct Case
	{
		int height;
		int x, y;
		bool inside;
	};
	// The box includes its left edge and excludes its right and bottom ones. At 0 feet x runs from
	// 310 to 484, and y ends at 449. Taller trees widen it, to 280 through 504 at twelve feet. The
	// bottom does not simply move down with height: at seven feet it is already outside at 440,
	// while six feet still include 449.
	const Case kCases[] = {
		{0, 310, 275, true},
		{0, 309, 300, false},
		{0, 485, 300, false},
		{0, 484, 449, true},
		{0, 400, 450, false},
		{2, 290, 255, true},
		{6, 494, 449, true},
		{7, 300, 214, false},
		{7, 494, 439, true},
		{7, 494, 440, false},
		{12, 280, 155, true},
		{12, 505, 200, false},
		{12, 504, 459, true},
	};
	Tree(0);
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << aCase.height << " feet at " << aCase.x << ", " << aCase.y);
		SetHeight(aCase.height);
		HitResult aHit;
		// The hit starts as a plant, so a miss has to overwrite it with nothing and cannot just
		// leave it as it was.
		aHit.objectType = GAME_OBJECT_PLANT;
		EXPECT_EQ(C().TreeOfWisdomHitTest(aCase.x, aCase.y, &aHit), aCase.inside);
		EXPECT_EQ(aHit.objectType, aCase.inside ? GAME_OBJECT_TREE : GAME_OBJECT_NONE);
		EXPECT_EQ(aHit.object, nullptr);
	}
}

// The same point is asked about with an empty hand and with food, so only the held item can make
// the difference. The last check shows that the position still counts.
TEST_F(TreeTest, TheMouseIsOnTheTreeOnlyWithFoodHeld)
{
	Tree(3);
	EXPECT_FALSE(C().TreeOfWisdomMouseOn(400, 400));
	B().cursorObject->cursorType = HELD_TREE_FOOD;
	EXPECT_TRUE(C().TreeOfWisdomMouseOn(400, 400));
	EXPECT_FALSE(C().TreeOfWisdomMouseOn(100, 400));
}

// ---- Drawing ----

class TreeDrawTest : public TreeTest
{
protected:
	// The tree with a picture of its own for every track group and one for the clouds.
	void TreeWithPictures(int theHeight)
	{
		// Opening the screen makes a new tree and new clouds, so the pictures must be set again
		// each time. Overlay, leaf and bunch share one picture because they form one group.
		Tree(theHeight);
		Reanimation* aTree = TreeReanim();
		const std::pair<const char*, SourceImage*> kTracks[] = {{"bg", &mBack}, {"tree", &mTrunk}, {"grass", &mGrass},
			{"overlay", &mFront}, {"leaf", &mFront}, {"bunch", &mFront}};
		for (const auto& aTrack : kTracks)
			aTree->SetImageOverride(aTrack.first, aTrack.second);
		for (int i = 0; i < 6; i++)
			Cloud(i)->SetImageOverride("clouds", &mCloud);
	}

	// The picture names of the matrix draws in order, an additive pass marked with its alpha.
	std::vector<std::string> Passes(Vorla::Graphics* g, const RecordingImage& theImage)
	{
		// Each group has its own source picture, so a matrix draw can be traced to its group by
		// comparing pointers. Draw mode 1 is additive and is written with its alpha, such as
		// tree+128. Repeats in a row are folded into one, since a group may have several tracks.
		C().TreeOfWisdomDraw(g);
		const std::pair<const Vorla::Image*, const char*> kNames[] = {{&mBack, "bg"}, {&mTrunk, "tree"},
			{&mGrass, "grass"}, {&mFront, "front"}, {&mCloud, "cloud"}};
		std::vector<std::string> aPasses;
		for (const DrawCall& aCall : theImage.mCalls)
		{
			if (aCall.mOp != "BltMatrix")
				continue;
			for (const auto& aName : kNames)
			{
				if (aCall.mSource != aName.first)
					continue;
				std::string aPass = aName.second;
				if (aCall.mDrawMode == 1)
					aPass += "+" + std::to_string(aCall.mColor.mAlpha);
				if (aPasses.empty() || aPasses.back() != aPass)
					aPasses.push_back(aPass);
			}
		}
		return aPasses;
	}

	void Highlight(bool theOn)
	{
		B().cursorObject->cursorType = theOn ? HELD_TREE_FOOD : HELD_NOTHING;
		// The widget manager keeps the mouse in screen coordinates, so the board's own offset is
		// added to make the point 400, 400 on the board, which lies on the tree.
		A().mWidgetManager->mLastMouseX = 400 + B().mX;
		A().mWidgetManager->mLastMouseY = 400 + B().mY;
	}

	SourceImage mBack{40, 40, 1, 1};
	SourceImage mTrunk{40, 40, 1, 1};
	SourceImage mGrass{40, 40, 1, 1};
	SourceImage mFront{40, 40, 1, 1};
	SourceImage mCloud{40, 40, 1, 1};
	ScopedImages mImages;
};

TEST_F(TreeDrawTest, TheGroupsDrawInOrderAndTheHighlightBrightensTreeAndLeaves)
{
	struct Case
	{
		const char* name;
		int height;
		bool highlight;
		std::vector<std::string> passes;
	};
	// The glow on the trunk depends on the height: 128 up to 17 feet and 48 from 18 on. The leaves
	// use 32 for both, and grass, background and clouds are not brightened.
	const Case kCases[] = {
		{"plain", 17, false, {"bg", "cloud", "tree", "grass", "front"}},
		{"highlighted, small", 17, true, {"bg", "cloud", "tree", "tree+128", "grass", "front", "front+32"}},
		{"highlighted, tall", 18, true, {"bg", "cloud", "tree", "tree+48", "grass", "front", "front+32"}},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// The pictures come first because this makes the board whose cursor Highlight then
		// changes.
		TreeWithPictures(aCase.height);
		Highlight(aCase.highlight);
		WideScreen aScreen;
		std::vector<std::string> aPasses = Passes(aScreen.G(), aScreen.mImage);
		// The front tracks alternate main and additive passes; one of each is enough here.
		std::vector<std::string> aMerged;
		for (const std::string& aPass : aPasses)
			if (std::find(aMerged.begin(), aMerged.end(), aPass) == aMerged.end())
				aMerged.push_back(aPass);
		EXPECT_EQ(aMerged, aCase.passes);
	}
}

TEST_F(TreeDrawTest, TheTalkingTreeDrawsItsBubbleAndTextByHeight)
{
	// Left-aligned, so that each line starts at the text box's left edge.
	A().SetInteger("TREE_OF_WISDOM_TEXT_WRAP_ENUM", 3);
	struct Case
	{
		int height;
		ChallengeState state;
		int bubbleX, bubbleY;
		int textX, textY;
	};
	// The text box sits 25 right of the bubble's corner and 6 below it in each row: 400 and 152
	// give 425 and 158. The bubble itself moves left and up as the tree gets taller.
	const Case kCases[] = {{6, CHALLENGE_STATE_TREE_GIVE_WISDOM, 400, 152, 425, 158},
		{11, CHALLENGE_STATE_TREE_BABBLING, 395, 60, 420, 66},
		{12, CHALLENGE_STATE_TREE_GIVE_WISDOM, 390, 52, 415, 58}};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.height);
		// A new font for each row means that only this row's texts are found in it.
		ScopedFont aFont(Vorla::FONT_ZARUDOZEVI16);
		TreeWithPictures(aCase.height);
		mImages.Put(Vorla::IMAGE_STORE_SPEECHBUBBLE2, 290, 170);
		C().state = aCase.state;
		C().treeOfWisdomTalkIndex = 7;
		WideScreen aScreen;
		C().TreeOfWisdomDraw(aScreen.G());
		const std::vector<DrawCall> aBubble = CallsOf(aScreen.mImage, Vorla::IMAGE_STORE_SPEECHBUBBLE2);
		ASSERT_EQ(aBubble.size(), 1u);
		EXPECT_EQ(WideScreen::X(aBubble[0]), aCase.bubbleX);
		EXPECT_EQ(WideScreen::Y(aBubble[0]), aCase.bubbleY);

		const std::vector<DrawnText> aTexts = aFont.Texts();
		ASSERT_FALSE(aTexts.empty());
		std::string aWords;
		for (const DrawnText& aText : aTexts)
		{
			EXPECT_EQ(aText.mX, aCase.textX);
			EXPECT_GE(aText.mY, aCase.textY);
			// The box is 144 pixels high, so each line must start above its lower end.
			EXPECT_LT(aText.mY, aCase.textY + 144);
			EXPECT_EQ(aText.mColor, Vorla::Color::Black);
			aWords += aText.mText;
		}
		// The text is wrapped into lines that are joined here without the spaces lost at the
		// breaks. Only the first four characters are looked for, so a break further on cannot
		// spoil the match.
		EXPECT_NE(aWords.find(TarvStringTranslate("[TREE_OF_WISDOM_7]").substr(0, 4)), std::string::npos);
	}
	// Silent and idle trees show no bubble.
	for (ChallengeState aState :
		{CHALLENGE_STATE_NORMAL, CHALLENGE_STATE_TREE_WAITING_TO_BABBLE, CHALLENGE_STATE_TREE_JUST_GREW})
	{
		// The twelve-foot tree of the last row is used again with only its state changed, so the
		// missing bubble is due to the state alone.
		C().state = aState;
		WideScreen aScreen;
		C().TreeOfWisdomDraw(aScreen.G());
		EXPECT_TRUE(CallsOf(aScreen.mImage, Vorla::IMAGE_STORE_SPEECHBUBBLE2).empty());
	}
}

TEST_F(TreeDrawTest, TheTextJustificationComesFromTheProperty)
{
	struct Case
	{
		const char* name;
		bool set;
		bool leftAligned;
	};
	// The default has to be tested first, because the property stays set on the application once
	// the second row has written it.
	const Case kCases[] = {{"default centred", false, false}, {"property 3: left", true, true}};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		ScopedFont aFont(Vorla::FONT_ZARUDOZEVI16);
		if (aCase.set)
			A().SetInteger("TREE_OF_WISDOM_TEXT_WRAP_ENUM", 3);
		TreeWithPictures(3);
		C().state = CHALLENGE_STATE_TREE_BABBLING;
		C().treeOfWisdomTalkIndex = 600;
		WideScreen aScreen;
		C().TreeOfWisdomDraw(aScreen.G());
		const std::vector<DrawnText> aTexts = aFont.Texts();
		ASSERT_FALSE(aTexts.empty());
		// 10 pixels a character: a left-aligned line starts at the box's edge, a centred one inside.
		EXPECT_EQ(aTexts[0].mX == 425, aCase.leftAligned);
	}
}

// The height sign is drawn glyph by glyph through a matrix, so it needs the set's bitmap font.
class TreeSignTest : public TreeDrawTest
{
protected:
	TreeSignTest() :
		mFont(&A(), "fonts/FONT_HOUSEOFTERROR16.txt"), mSignFont(Vorla::FONT_HOUSEOFTERROR16, &mFont)
	{
	}

	// The glyph pictures the sign drew, and the scale of its first glyph.
	std::vector<Vorla::TRect<int>> SignGlyphs(int theHeight, ChallengeState theState, int theCounter,
		float* theScale = nullptr)
	{
		// The sign's letters are found by exclusion: a matrix draw whose source is none of the
		// five pictures set by the fixture is a glyph. The source rectangles identify the
		// characters, so two equal lists mean the same sign text.
		TreeWithPictures(theHeight);
		C().state = theState;
		C().stateCounter = theCounter;
		WideScreen aScreen;
		C().TreeOfWisdomDraw(aScreen.G());
		const Vorla::Image* kOwn[] = {&mBack, &mTrunk, &mGrass, &mFront, &mCloud};
		std::vector<Vorla::TRect<int>> aGlyphs;
		for (const DrawCall& aCall : aScreen.mImage.mCalls)
		{
			if (aCall.mOp != "BltMatrix" ||
				std::find(std::begin(kOwn), std::end(kOwn), aCall.mSource) != std::end(kOwn))
				continue;
			// The scale is taken from the first glyph only, and is left as the caller had it when
			// no sign is drawn.
			if (aGlyphs.empty() && theScale != nullptr)
				*theScale = aCall.mMatrix.m00;
			aGlyphs.push_back(aCall.mSrc);
		}
		return aGlyphs;
	}

	// The font is declared before the swap that uses it, so it is destroyed after it and the
	// global never points to a font that is gone.
	Vorla::ImageFont mFont;
	ScopedSwap<Vorla::_Font*> mSignFont;
};

TEST_F(TreeSignTest, TheSignShowsFromFiftyFeetAndTheOldHeightEarlyInAGrowth)
{
	// If the bitmap font could not be loaded, no glyph would be drawn and the first check below
	// would pass for the wrong reason.
	ASSERT_TRUE(mFont.mFontData != nullptr && mFont.mFontData->mInitialized);
	EXPECT_TRUE(SignGlyphs(49, CHALLENGE_STATE_NORMAL, 0).empty());
	const std::vector<Vorla::TRect<int>> aFifty = SignGlyphs(50, CHALLENGE_STATE_NORMAL, 0);
	const std::vector<Vorla::TRect<int>> aFiftyOne = SignGlyphs(51, CHALLENGE_STATE_NORMAL, 0);
	ASSERT_FALSE(aFifty.empty());
	EXPECT_NE(aFifty, aFiftyOne);

	float aScale = 0.0f;
	// The growing counter runs down from 120. With 31 left the sign still shows 50, the height
	// before this growth, and from 30 on it shows 51.
	EXPECT_EQ(SignGlyphs(51, CHALLENGE_STATE_TREE_JUST_GREW, 31, &aScale), aFifty);
	EXPECT_EQ(SignGlyphs(51, CHALLENGE_STATE_TREE_JUST_GREW, 30, &aScale), aFiftyOne);
	// Between 55 and 20 the sign bounces above its plain size.
	EXPECT_GT(aScale, 1.0f);
	EXPECT_LE(aScale, 1.2f);
	// With 60 left the bounce has not started, so the sign is at its plain size.
	SignGlyphs(51, CHALLENGE_STATE_TREE_JUST_GREW, 60, &aScale);
	EXPECT_FLOAT_EQ(aScale, 1.0f);
}

} // namespace
} // namespace TarvonTest
