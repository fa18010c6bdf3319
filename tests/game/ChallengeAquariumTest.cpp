// Tests of the zombie aquarium's rules on a board made as the application makes it: the brains
// (price, limit, where they land, how they sink and get eaten), the two packets, the lesson's
// arrows and messages, the goal meter and the end of the tank.
#include "tests/game/ChallengeTestKit.h"
#include "tests/game/PlantingTestKit.h"

#include "effects/EffectSystem.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "framework/Dialog.h"
#include "framework/MTRand.h"
#include "game/Coin.h"
#include "game/MessageWidget.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace TarvonTest
{
namespace
{

// The board under test is remade by Tank, so one test can run several cases, each on a fresh tank.
// A test sets the sun or the lesson's state by hand, acts through ClickTank, ClickPacket or
// ZombiquariumUpdate, then reads the board, the recorded sounds and the living effects. Sun is the
// state nearly every rule turns on, so it is set last, just before the step being tested.
class AquariumTest : public ChallengeTest
{
protected:
	// Some tests leave the outcome won or lost, so it is put back to none before the board is
	// killed.
	~AquariumTest() override
	{
		if (A().board != nullptr)
		{
			A().boardOutcome = BOARD_OUTCOME_NONE;
			A().KillBoard();
		}
	}

	// The sounds are cleared after the board is made, so the counts in a test hold only what the
	// test itself caused.
	Board& Tank()
	{
		Board& aBoard = Playing(GAME_MODE_ZOMBIQUARIUM);
		mSounds->mPlays.clear();
		return aBoard;
	}

	// The pointers lead into the board's own pool, which lets a test keep one across updates and
	// watch its dead flag turn.
	std::vector<GridItem*> Brains()
	{
		std::vector<GridItem*> aBrains;
		for (GridItem& anItem : B().gridItems)
		{
			if (!anItem.dead && anItem.gridItemType == GRIDITEM_BRAIN)
				aBrains.push_back(&anItem);
		}
		return aBrains;
	}

	std::vector<Ririra*> Ririras()
	{
		std::vector<Ririra*> aRiriras;
		for (Ririra& aRirira : B().zombies)
		{
			if (!aRirira.dead)
				aRiriras.push_back(&aRirira);
		}
		return aRiriras;
	}

	// A left click on the open tank, through the frame's click rule.
	void ClickTank(int x, int y)
	{
		// The hit names no object, so the click is judged by its place in the tank alone and not
		// as a click on a packet or a coin.
		HitResult aHit {};
		aHit.objectType = GAME_OBJECT_NONE;
		C().MouseDown(x, y, 1, &aHit);
	}

	// Goes straight to the packet's rule without the mouse; index 0 is the snorkel and 1 the
	// trophy.
	void ClickPacket(int theIndex) { C().ZombiquariumPacketClicked(&B().seedBank->seedPackets[theIndex]); }

	// The splash and the lesson's arrow are particle effects; one emitter each is enough.
	ScopedParticleDefinitions mParticles { ScopedParticleDefinitions::ONE_EMITTER_EACH };
};

TEST_F(AquariumTest, TheTwoPacketsAreTheSnorkelAndTheTrophy)
{
	Tank();
	EXPECT_EQ(Packets(), (std::vector<int> { ZOMBIQUARIUM_SNORKEL, ZOMBIQUARIUM_TROPHY }));
}

// A brain costs 5 sun and at most three may sink at once. The two refusals differ: a fourth brain
// is turned down silently even with 50 sun, while 4 sun gives the buzzer and the flash. Clicks
// outside the tank, at x 79 or y 431, do nothing, and (720, 430) still counts as inside.
TEST_F(AquariumTest, AClickInTheTankBuysABrainWithinItsLimit)
{
	struct Case
	{
		const char* name;
		int sun;
		int brainsBefore;
		int x, y;
		int sunAfter;
		int brainsAfter;
		int taps;
		int buzzes;
	};
	const Case kCases[] = {
		{ "paid", 5, 0, 300, 200, 0, 1, 1, 0 },
		{ "a fourth while three sink", 50, 3, 300, 200, 50, 3, 0, 0 },
		{ "too little sun", 4, 0, 300, 200, 4, 0, 0, 1 },
		{ "left of the tank", 5, 0, 79, 200, 5, 0, 0, 0 },
		{ "below the tank", 5, 0, 300, 431, 5, 0, 0, 0 },
		{ "the tank's far corner", 5, 0, 720, 430, 0, 1, 1, 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Tank();
		for (int i = 0; i < aCase.brainsBefore; i++)
			C().ZombiquariumDropBrain(200 + i * 50, 150);
		// The brains dropped as preparation must not add to the taps counted for the click.
		mSounds->mPlays.clear();
		B().sunMoney = aCase.sun;
		ClickTank(aCase.x, aCase.y);
		EXPECT_EQ(B().sunMoney, aCase.sunAfter);
		EXPECT_EQ(static_cast<int>(Brains().size()), aCase.brainsAfter);
		EXPECT_EQ(mSounds->Count(kTap), aCase.taps);
		EXPECT_EQ(mSounds->Count(kBuzzer), aCase.buzzes);
		// The flash counter starts at 70 only along with the buzzer, so a silent refusal must
		// leave it at 0.
		EXPECT_EQ(B().outOfSunFlashCounter, aCase.buzzes != 0 ? 70 : 0);
	}
}

TEST_F(AquariumTest, ABrainLandsAtTheClickAndClearsTheFeedingHint)
{
	Tank();
	ASSERT_EQ(B().helpIndex, ADVICE_ZOMBIQUARIUM_CLICK_TO_FEED);
	B().sunMoney = 5;
	ClickTank(300, 200);
	const std::vector<GridItem*> aBrains = Brains();
	ASSERT_EQ(aBrains.size(), 1u);
	// The brain's position is its corner, 15 left of and above the click: 300 - 15 = 285 and 200 -
	// 15 = 185. Its centre is therefore where the player clicked.
	EXPECT_EQ(aBrains[0]->posX, 285.0f);
	EXPECT_EQ(aBrains[0]->posY, 185.0f);
	EXPECT_EQ(aBrains[0]->gridX, 0);
	EXPECT_EQ(aBrains[0]->gridY, 0);
	EXPECT_EQ(aBrains[0]->gridItemCounter, 0);
	EXPECT_EQ(aBrains[0]->renderOrder, 400000);
	EXPECT_EQ(B().helpIndex, ADVICE_NONE);
}

TEST_F(AquariumTest, AFullItemPoolTakesNoSunForABrain)
{
	Tank();
	// Takes every free slot until the pool gives null. The purchase must then fail before any sun
	// is paid, so the 5 sun stay and no tap sounds.
	while (B().gridItems.DataArrayAlloc() != nullptr)
	{
	}
	B().sunMoney = 5;
	ClickTank(300, 200);
	EXPECT_EQ(B().sunMoney, 5);
	EXPECT_EQ(mSounds->Count(kTap), 0);
}

TEST_F(AquariumTest, ABrainDroppedAtThreeHundredSinksOutAtItsFourteenHundredThirtyFourthUpdate)
{
	Tank();
	C().ZombiquariumDropBrain(300, 300);
	GridItem* aBrain = Brains().at(0);
	for (int anUpdate = 1; anUpdate <= 1434; anUpdate++)
	{
		// Hurt zombies get hungry and would eat the brain, so each is healed before every update
		// and sinking is the only thing that can end it.
		for (Ririra* aRirira : Ririras())
			aRirira->bodyHealth = aRirira->bodyMaxHealth;
		// Checked before each update, so the brain has to outlast 1433 updates and go in exactly
		// the 1434th.
		ASSERT_FALSE(aBrain->dead) << "gone before update " << anUpdate;
		B().Update();
	}
	EXPECT_TRUE(aBrain->dead);
	EXPECT_EQ(aBrain->gridItemCounter, 1434);
}

TEST_F(AquariumTest, AHungryZombieEatsABrainOnlyOnceItIsOlderThanFourteenUpdates)
{
	Tank();
	Ririra* aRirira = Ririras().at(0);
	// With the other zombies gone, only the one held in place below can reach the brain.
	for (Ririra* anOther : Ririras())
	{
		if (anOther != aRirira)
			anOther->DieNoLoot();
	}
	C().ZombiquariumDropBrain(300, 250);
	GridItem* aBrain = Brains().at(0);
	int anEatenAt = 0;
	for (int anUpdate = 1; anUpdate <= 40 && anEatenAt == 0; anUpdate++)
	{
		// Hungry and with its mouth on the brain's centre.
		aRirira->bodyHealth = 150;
		// The mouth lies 50 right of and 40 below the zombie's position, and the brain's centre 15
		// in from its corner, so the zombie stands 35 left of and 25 above the brain's corner.
		// This is set again before each update because both can move.
		aRirira->posX = aBrain->posX + 15.0f - 50.0f;
		aRirira->posY = aBrain->posY + 15.0f - 40.0f;
		B().Update();
		if (aBrain->dead)
			anEatenAt = anUpdate;
	}
	// The counter starts at 0 and gains one an update, so it first passes 14 in the fifteenth; one
	// update more is allowed.
	EXPECT_GE(anEatenAt, 15);
	EXPECT_LE(anEatenAt, 16);
	// A brain gives 200 health: 150 + 200 = 350, unless the zombie's maximum is lower.
	EXPECT_EQ(aRirira->bodyHealth, std::min(aRirira->bodyMaxHealth, 350));
}

TEST_F(AquariumTest, TheSnorkelPacketAddsAMirroredSnorkelWithASplash)
{
	Tank();
	// A rehearsal of the purchase: from the same seed, adding the snorkel and then drawing x and y
	// tells where the packet must put it. The comparison holds only while the packet uses the
	// random numbers in this order, the zombie first, then x, then y.
	Vorla::SRand(77);
	ASSERT_NE(B().AddRiriraInRow(SNORKEL_RIRIRA, 0, 0), nullptr);
	const float aReferenceX = RandRangeFloat(50.0f, 650.0f);
	const float aReferenceY = RandRangeFloat(100.0f, 400.0f);

	Tank();
	// Clears the effects left from before, so the one splash found later is the purchase's own.
	A().effectSystem->EffectSystemFreeAll();
	const std::vector<Ririra*> aBefore = Ririras();
	B().sunMoney = 100;
	Vorla::SRand(77);
	ClickPacket(0);
	EXPECT_EQ(B().sunMoney, 0);
	const std::vector<Ririra*> anAfter = Ririras();
	ASSERT_EQ(anAfter.size(), aBefore.size() + 1);
	// Relies on the new zombie coming last in the pool's order.
	const Ririra* aNew = anAfter.back();
	EXPECT_EQ(aNew->ririraType, static_cast<RiriraType>(14));
	EXPECT_EQ(aNew->posX, aReferenceX);
	EXPECT_EQ(aNew->posY, aReferenceY);
	EXPECT_GE(aNew->posX, 50.0f);
	EXPECT_LE(aNew->posX, 650.0f);
	EXPECT_GE(aNew->posY, 100.0f);
	EXPECT_LE(aNew->posY, 400.0f);
	EXPECT_EQ(mSounds->Count(kSplash), 1);
	const std::vector<MadeEffect> aSplashes = EffectsOf(ParticleEffect::PlantingPool);
	ASSERT_EQ(aSplashes.size(), 1u);
	EXPECT_EQ(aSplashes[0].x, aNew->posX + 60.0f);
	EXPECT_EQ(aSplashes[0].y, aNew->posY + 20.0f);
	EXPECT_EQ(aSplashes[0].renderOrder, 400000);
}

// The limit is tested before the purchase: with 100 on screen one more is still sold, making 101,
// and from 101 on none is. Unlike a brain that can't be paid for, a refused snorkel makes no
// buzzer.
TEST_F(AquariumTest, TheSnorkelPacketRefusesAFullScreenAndAnEmptyPurse)
{
	struct Case
	{
		const char* name;
		int sun;
		int onScreen;
		bool bought;
	};
	const Case kCases[] = {
		{ "one hundred on screen", 100, 100, true },
		{ "one hundred and one on screen", 100, 101, false },
		{ "ninety-nine sun", 99, 2, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Tank();
		while (B().CountRirirasOnScreen() < aCase.onScreen)
			ASSERT_NE(B().AddRiriraInRow(RIRIRA, 0, -1), nullptr);
		// Counted after the filling, so the difference is the purchase alone.
		const size_t aBefore = Ririras().size();
		B().sunMoney = aCase.sun;
		ClickPacket(0);
		EXPECT_EQ(Ririras().size(), aBefore + (aCase.bought ? 1 : 0));
		EXPECT_EQ(B().sunMoney, aCase.bought ? aCase.sun - 100 : aCase.sun);
		EXPECT_EQ(mSounds->Count(kSplash), aCase.bought ? 1 : 0);
		EXPECT_EQ(mSounds->Count(kBuzzer), 0);
	}
}

TEST_F(AquariumTest, BuyingTheSnorkelInTheLessonEndsItsFirstStep)
{
	Tank();
	// 110 is the least sun that starts the lesson, and the snorkel's price of 100 leaves 10.
	B().sunMoney = 110;
	C().ZombiquariumUpdate();
	ASSERT_EQ(B().tutorialState, TUTORIAL_ZOMBIQUARIUM_BUY_SNORKEL);
	ASSERT_EQ(B().helpIndex, ADVICE_ZOMBIQUARIUM_SNORKEL);
	ClickPacket(0);
	EXPECT_EQ(B().tutorialState, TUTORIAL_ZOMBIQUARIUM_BOUGHT_SNORKEL);
	EXPECT_EQ(B().tutorialParticleID, 0u);
	EXPECT_EQ(B().helpIndex, ADVICE_NONE);
}

TEST_F(AquariumTest, TheTrophyAtItsPriceWinsOnceAndIsCollectedAtOnce)
{
	Tank();
	// One sun short of the price, so nothing is paid and no award drops.
	B().sunMoney = 999;
	ClickPacket(1);
	EXPECT_FALSE(B().HasLevelAwardDropped());
	EXPECT_EQ(B().sunMoney, 999);

	B().sunMoney = 1000;
	ClickPacket(1);
	EXPECT_EQ(B().sunMoney, 0);
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_WON);
	EXPECT_EQ(B().helpIndex, ADVICE_NONE);
	// The sun is filled up again so that the price can't be what stops a second trophy; the award
	// already given must do it.
	B().sunMoney = 1000;
	ClickPacket(1);
	int anAwards = 0;
	for (Coin& aCoin : B().coins)
	{
		if (aCoin.dead || aCoin.coinType != COIN_AWARD_TROPHY)
			continue;
		anAwards++;
		EXPECT_TRUE(aCoin.isBeingCollected);
	}
	EXPECT_EQ(anAwards, 1);
}

// The snorkel's arrow comes at 110 sun but goes only below 100, so at 105 it stays if it was
// there. The trophy's step has no such gap: it begins at 1000 and falls back at 999. From 900 on,
// after the snorkel is bought, the player is told the goal is near.
TEST_F(AquariumTest, TheLessonFollowsTheSunHeld)
{
	struct Case
	{
		const char* name;
		int sun;
		TutorialState tutorialBefore;
		TutorialState tutorialAfter;
		// -1 no arrow, else the packet it points at.
		int arrowPacket;
		AdviceType advice;
	};
	const Case kCases[] = {
		{ "enough for a snorkel", 110, TUTORIAL_OFF, TUTORIAL_ZOMBIQUARIUM_BUY_SNORKEL, 0,
			ADVICE_ZOMBIQUARIUM_SNORKEL },
		{ "not quite enough", 109, TUTORIAL_OFF, TUTORIAL_OFF, -1, ADVICE_ZOMBIQUARIUM_CLICK_TO_FEED },
		{ "spent below a snorkel", 99, TUTORIAL_ZOMBIQUARIUM_BUY_SNORKEL, TUTORIAL_OFF, -1, ADVICE_NONE },
		{ "between the two marks the arrow stays", 105, TUTORIAL_ZOMBIQUARIUM_BUY_SNORKEL,
			TUTORIAL_ZOMBIQUARIUM_BUY_SNORKEL, 0, ADVICE_ZOMBIQUARIUM_SNORKEL },
		{ "enough for the trophy", 1000, TUTORIAL_ZOMBIQUARIUM_BOUGHT_SNORKEL, TUTORIAL_ZOMBIQUARIUM_CLICK_TROPHY, 1,
			ADVICE_ZOMBIQUARIUM_COLLECT_TROPHY },
		{ "spent below the trophy", 999, TUTORIAL_ZOMBIQUARIUM_CLICK_TROPHY, TUTORIAL_ZOMBIQUARIUM_BOUGHT_SNORKEL, -1,
			ADVICE_ALMOST_THERE },
		{ "almost there", 900, TUTORIAL_ZOMBIQUARIUM_BOUGHT_SNORKEL, TUTORIAL_ZOMBIQUARIUM_BOUGHT_SNORKEL, -1,
			ADVICE_ALMOST_THERE },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Tank();
		// Marked as already shown, or this hint could take the place of the advice a case expects,
		// above all where that is none.
		B().helpDisplayed[ADVICE_ZOMBIQUARIUM_COLLECT_SUN] = true;
		B().tutorialState = aCase.tutorialBefore;
		if (aCase.tutorialBefore == TUTORIAL_ZOMBIQUARIUM_BUY_SNORKEL)
		{
			// A state set by hand brings no arrow or message with it, so both are put up here as
			// the lesson would have left them. The place of the arrow doesn't matter in this test.
			B().TutorialArrowShow(0, 0);
			B().DisplayAdvice(
				"[ADVICE_ZOMBIQUARIUM_BUY_SNORKEL]", MESSAGE_STYLE_HINT_TALL_FAST, ADVICE_ZOMBIQUARIUM_SNORKEL);
		}
		if (aCase.tutorialBefore == TUTORIAL_ZOMBIQUARIUM_CLICK_TROPHY)
		{
			B().TutorialArrowShow(0, 0);
			B().DisplayAdvice("[ADVICE_ZOMBIQUARIUM_CLICK_TROPHY]", MESSAGE_STYLE_HINT_TALL_FAST,
				ADVICE_ZOMBIQUARIUM_COLLECT_TROPHY);
		}
		B().sunMoney = aCase.sun;
		C().ZombiquariumUpdate();
		EXPECT_EQ(B().tutorialState, aCase.tutorialAfter);
		EXPECT_EQ(B().helpIndex, aCase.advice);
		if (aCase.arrowPacket < 0)
		{
			EXPECT_EQ(B().tutorialParticleID, 0u);
			continue;
		}
		EXPECT_NE(B().tutorialParticleID, 0u);
	}
}

TEST_F(AquariumTest, TheArrowStandsOverItsPacket)
{
	for (int aPacket = 0; aPacket < 2; aPacket++)
	{
		SCOPED_TRACE(aPacket);
		Tank();
		A().effectSystem->EffectSystemFreeAll();
		B().helpDisplayed[ADVICE_ZOMBIQUARIUM_COLLECT_SUN] = true;
		// Each packet's arrow needs its own way in: 110 sun with the lesson off for the snorkel,
		// 1000 sun after the snorkel was bought for the trophy.
		B().tutorialState = aPacket == 0 ? TUTORIAL_OFF : TUTORIAL_ZOMBIQUARIUM_BOUGHT_SNORKEL;
		B().sunMoney = aPacket == 0 ? 110 : 1000;
		C().ZombiquariumUpdate();
		TarvParticleSystem* anArrow = A().ParticleTryToGet(B().tutorialParticleID);
		ASSERT_NE(anArrow, nullptr);
		const SeedBank& aBank = *B().seedBank;
		const std::vector<MadeEffect> anArrows = EffectsOf(anArrow->effectType);
		ASSERT_EQ(anArrows.size(), 1u);
		// A packet's position is relative to the bank, so the bank's own position is added to get
		// the arrow's.
		EXPECT_EQ(anArrows[0].x, static_cast<float>(aBank.x + aBank.seedPackets[aPacket].x));
		EXPECT_EQ(anArrows[0].y, static_cast<float>(aBank.y + aBank.seedPackets[aPacket].y));
	}
}

TEST_F(AquariumTest, TheCollectSunHintWaitsForQuietAndNamesTheGoal)
{
	Tank();
	// The feeding hint is still up here, so the new hint has to wait; once the advice is cleared,
	// the next update shows it.
	C().ZombiquariumUpdate();
	EXPECT_FALSE(B().helpDisplayed[ADVICE_ZOMBIQUARIUM_COLLECT_SUN]);
	B().ClearAdviceImmediately();
	C().ZombiquariumUpdate();
	EXPECT_EQ(B().helpIndex, ADVICE_ZOMBIQUARIUM_COLLECT_SUN);
	EXPECT_EQ(std::string(B().advice->label),
		TarvReplaceNumberString(TarvStringTranslate("[ADVICE_ZOMBIQUARIUM_COLLECT_SUN]"), "{SCORE}", 1000));
	// Both sides above go through the same replacement, so this makes sure the number really
	// reached the text.
	EXPECT_NE(std::string(B().advice->label).find("1000"), std::string::npos);
}

TEST_F(AquariumTest, TheMeterShowsTheSunTowardTheGoal)
{
	// The meter is 150 wide at the goal of 1000, so 500 sun gives 500 * 150 / 1000 = 75. Debt is
	// held at 0 and a surplus at 150.
	const std::pair<int, int> kCases[] = { { -20, 0 }, { 500, 75 }, { 1000, 150 }, { 1500, 150 } };
	Tank();
	for (const auto& [aSun, aWidth] : kCases)
	{
		SCOPED_TRACE(aSun);
		B().sunMoney = aSun;
		C().ZombiquariumUpdate();
		EXPECT_EQ(B().progressMeterWidth, aWidth);
	}
}

TEST_F(AquariumTest, AnEmptyTankIsLostUnlessTheTrophyWasBought)
{
	Tank();
	B().sunMoney = 500;
	B().zombies.DataArrayFreeAll();
	C().ZombiquariumUpdate();
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_LOST);
	Vorla::Dialog* aDialog = A().GetDialog(VOVE_DIALOG_GAME_OVER);
	ASSERT_NE(aDialog, nullptr);
	EXPECT_EQ(aDialog->mLines, TarvStringTranslate("[ZOMBIQUARIUM_DEATH_MESSAGE]"));
	// Without this the dialog of the lost tank would still be found by the last check of the
	// second half.
	A().KillDialog(VOVE_DIALOG_GAME_OVER);
	A().boardOutcome = BOARD_OUTCOME_NONE;

	Tank();
	B().sunMoney = 1000;
	ClickPacket(1);
	// The tank is emptied after the trophy was paid for, and the win must stand with no dialog of
	// defeat.
	B().zombies.DataArrayFreeAll();
	C().ZombiquariumUpdate();
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_WON);
	EXPECT_EQ(A().GetDialog(VOVE_DIALOG_GAME_OVER), nullptr);
}

} // namespace
} // namespace TarvonTest
