// Tests of the slot-machine level on boards made as the application makes them: the pull, the
// reels running on to their stop, what each result pays, the goal of 2000 sun and its advice,
// and the machine drawn beside the bank.
#include "tests/game/ChallengeTestKit.h"
#include "tests/game/StandInSetTestKit.h"

#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "effects/TarvStringFile.h"
#include "framework/Graphics.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/CutScene.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "tests/game/BoardDrawTestKit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Runs the slot-machine level on a real board and checks it through its sun, reels, advice, coins,
// sounds and animation. Tests either pull the handle and let updates run the reels down, or lay
// the reels to rest on chosen faces and call the machine's update directly, which makes the payout
// predictable. Slots() has to come first in a test, since the other helpers reach into the board
// it sets up. The drawing tests build on the same helpers and read recorded draw calls instead of
// pixels.
class ChallengeSlotsTest : public ChallengeTest
{
protected:
	Board& Slots()
	{
		Board& aBoard = Playing(GAME_MODE_SLOT_MACHINE);
		// Sounds played during setup are dropped, so the counts in a test, or in one case of a
		// loop, start from zero here.
		mSounds->mPlays.clear();
		return aBoard;
	}
	bool PullHandle()
	{
		// The hit is filled in by hand, so a pull does not depend on where the handle lies on
		// screen.
		HitResult aHit;
		aHit.objectType = GAME_OBJECT_SLOT_MACHINE_HANDLE;
		aHit.object = nullptr;
		return C().MouseDown(500, 40, 1, &aHit);
	}
	// Looked up afresh on each call and may be null, so tests that depend on it assert it before
	// the first use.
	Reanimation* Machine() { return A().ReanimationTryToGet(C().reanimChallenge); }
	SeedPacket& Reel(int i) { return B().seedBank->seedPackets[i]; }
	std::string Advice() { return B().advice->label; }
	// The reels at rest on the faces, the machine still rolling: the next update judges them.
	void StopReelsOn(SeedType a, SeedType b, SeedType c)
	{
		const SeedType kFaces[] = { a, b, c };
		for (int i = 0; i < 3; i++)
		{
			Reel(i).packetType = kFaces[i];
			Reel(i).slotMachineCountDown = 0;
		}
		// Zero countdowns alone are not enough: a machine in the normal state is left unjudged,
		// whatever its reels show.
		C().state = CHALLENGE_STATE_SLOT_MACHINE_ROLLING;
	}
	// A message that stays up, so the collect and spin-again advice keep out of the way.
	void HoldAdvice(const char* theText) { B().DisplayAdvice(theText, MESSAGE_STYLE_HINT_STAY, ADVICE_NONE); }
};

// ---- The pull ----

TEST_F(ChallengeSlotsTest, APullPaysSpinsTheThreeReelsAndPlaysThePull)
{
	Slots();
	ASSERT_EQ(B().helpIndex, ADVICE_SLOT_MACHINE_PULL);
	// Exactly the price of one pull, so the sun ends at 0.
	B().sunMoney = 25;
	EXPECT_TRUE(PullHandle());
	EXPECT_EQ(B().sunMoney, 0);
	for (int i = 0; i < 3; i++)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(Reel(i).slotMachineCountDown, 300);
		// The coming face is already chosen at the pull, before any update has run.
		EXPECT_NE(Reel(i).slotMachiningNextSeed, SEED_NONE);
	}
	ASSERT_NE(Machine(), nullptr);
	EXPECT_TRUE(Machine()->IsAnimPlaying("anim_pull"));
	EXPECT_EQ(Machine()->loopType, ReanimLoopType::OnceAndHold);
	EXPECT_EQ(Machine()->animRate, 36.0f);
	EXPECT_EQ(C().state, CHALLENGE_STATE_SLOT_MACHINE_ROLLING);
	EXPECT_EQ(B().tutorialState, TUTORIAL_SLOT_MACHINE_COMPLETED);
	EXPECT_EQ(B().helpIndex, ADVICE_NONE);
	EXPECT_EQ(B().advice->displayTime, 0);
	EXPECT_EQ(C().slotMachineRollCount, 1);
	EXPECT_EQ(mSounds->Count(kSlotMachine), 1);

	// While the reels spin the handle is no pull, however much sun there is.
	B().sunMoney = 100;
	// The sun covers four pulls, so a refusal can only come from the rolling state. It is read
	// from the unchanged sun, pull count, countdown and sound count.
	PullHandle();
	EXPECT_EQ(B().sunMoney, 100);
	EXPECT_EQ(C().slotMachineRollCount, 1);
	EXPECT_EQ(Reel(0).slotMachineCountDown, 300);
	EXPECT_EQ(mSounds->Count(kSlotMachine), 1);
}

TEST_F(ChallengeSlotsTest, AllThreeReelsStopInTheUpdatePacketZeroStopsAndTheMachineReturns)
{
	Slots();
	B().sunMoney = 25;
	ASSERT_TRUE(PullHandle());
	SeedType aNext[3] = {};
	int anUpdates = 0;
	// Only reel 0 is watched; the checks after the loop prove that the other two stopped in the
	// same update. The cap of 1000 ends the loop if the reel never stops.
	while (Reel(0).slotMachineCountDown > 0 && anUpdates < 1000)
	{
		// Copied before each update, so after the loop this holds the faces that were due when the
		// last update began. Those are the ones the reels must rest on.
		for (int i = 0; i < 3; i++)
			aNext[i] = Reel(i).slotMachiningNextSeed;
		// Still rolling ahead of each update, so the judging falls in the very update that stops
		// the reels, not before.
		ASSERT_EQ(C().state, CHALLENGE_STATE_SLOT_MACHINE_ROLLING) << "update " << anUpdates;
		B().Update();
		anUpdates++;
	}
	ASSERT_EQ(Reel(0).slotMachineCountDown, 0);
	// A lower bound: the countdown starts at 300, and the reels may run on longer than that many
	// updates.
	EXPECT_GE(anUpdates, 300);
	for (int i = 0; i < 3; i++)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(Reel(i).slotMachineCountDown, 0);
		EXPECT_EQ(Reel(i).packetType, aNext[i]);
	}
	EXPECT_TRUE(Machine()->IsAnimPlaying("anim_return"));
	EXPECT_EQ(Machine()->loopType, ReanimLoopType::OnceAndHold);
	EXPECT_EQ(Machine()->animRate, 24.0f);
	EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);

	// Three faces alike pay a row of coins, two alike one coin or a few suns, none alike nothing.
	const std::set<SeedType> aDistinct(aNext, aNext + 3);
	// Only coins with the dropped motion count, the motion prizes are given. A coin that reached
	// the lawn in another way during the long run is left out.
	int aPrizeCoins = 0;
	for (Coin* aCoin : LiveCoins())
		aPrizeCoins += aCoin->coinMotion == MOTION_DROPPED ? 1 : 0;
	if (aDistinct.size() == 3)
		EXPECT_EQ(aPrizeCoins, 0);
	else
		EXPECT_GE(aPrizeCoins, 1);
	EXPECT_EQ(mSounds->Count(kDiamond), aDistinct.size() == 3 ? 0 : 1);
}

// ---- What the reels pay ----

TEST_F(ChallengeSlotsTest, EachResultPaysItsRowOfCoinsWithItsText)
{
	struct Case
	{
		const char* name;
		SeedType a, b, c;
		const char* text;
		CoinType coin;
		std::vector<int> xs;
		SeedType packet;
	};
	// Rows start at x 320 with a step that depends on the prize: five diamonds 12 apart end at 320
	// + 4 * 12 = 368, twenty suns 3 apart at 377, three packets 20 apart at 360, four suns 15
	// apart at 365. A single prize lies at 360. The pairs cover the first two, outer two and last
	// two reels, and the last case has an odd diamond that must not count.
	const Case kCases[] = {
		{ "three diamonds", SLOT_MACHINE_DIAMOND, SLOT_MACHINE_DIAMOND, SLOT_MACHINE_DIAMOND,
			"[ADVICE_SLOT_MACHINE_DIAMOND_JACKPOT]", COIN_DIAMOND, { 320, 332, 344, 356, 368 }, SEED_NONE },
		{ "three suns", SLOT_MACHINE_SUN, SLOT_MACHINE_SUN, SLOT_MACHINE_SUN, "[ADVICE_SLOT_MACHINE_SUN_JACKPOT]",
			COIN_SUN,
			{ 320, 323, 326, 329, 332, 335, 338, 341, 344, 347, 350, 353, 356, 359, 362, 365, 368, 371, 374, 377 },
			SEED_NONE },
		{ "three snow peas", SNOW_PEA, SNOW_PEA, SNOW_PEA, "[ADVICE_SLOT_MACHINE_3_OF_A_KIND]", COIN_USABLE_SEEDS,
			{ 320, 340, 360 }, SNOW_PEA },
		{ "diamonds on the first two", SLOT_MACHINE_DIAMOND, SLOT_MACHINE_DIAMOND, SUNFLOWER,
			"[ADVICE_SLOT_MACHINE_2_DIAMONDS]", COIN_DIAMOND, { 360 }, SEED_NONE },
		{ "suns on the outer two", SLOT_MACHINE_SUN, PEASHOOTER, SLOT_MACHINE_SUN, "[ADVICE_SLOT_MACHINE_2_SUNS]",
			COIN_SUN, { 320, 335, 350, 365 }, SEED_NONE },
		{ "sunflowers on the last two", PEASHOOTER, SUNFLOWER, SUNFLOWER, "[ADVICE_SLOT_MACHINE_2_OF_A_KIND]",
			COIN_USABLE_SEEDS, { 360 }, SUNFLOWER },
		{ "wall-nuts round a diamond", WALL_NUT, SLOT_MACHINE_DIAMOND, WALL_NUT, "[ADVICE_SLOT_MACHINE_2_OF_A_KIND]",
			COIN_USABLE_SEEDS, { 360 }, WALL_NUT },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// Set up again for each case, because the coin list and sound count below must hold this
		// case's prize alone.
		Slots();
		HoldAdvice("held");
		StopReelsOn(aCase.a, aCase.b, aCase.c);
		C().UpdateSlotMachine();
		EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);
		EXPECT_EQ(Advice(), TarvStringTranslate(aCase.text));
		EXPECT_EQ(B().advice->style, MESSAGE_STYLE_SLOT_MACHINE);
		EXPECT_EQ(B().helpIndex, ADVICE_NONE);
		std::vector<int> aXs;
		for (Coin* aCoin : LiveCoins())
		{
			aXs.push_back(aCoin->x);
			EXPECT_EQ(aCoin->coinType, aCase.coin);
			EXPECT_EQ(aCoin->y, 85);
			EXPECT_EQ(aCoin->coinMotion, MOTION_DROPPED);
			EXPECT_EQ(aCoin->usableSeedType, aCase.packet);
		}
		// Compares number, places and order in one go, so a missing or extra coin fails here too.
		EXPECT_EQ(aXs, aCase.xs);
		// One sound for the whole result, even when twenty suns drop.
		EXPECT_EQ(mSounds->Count(kDiamond), 1);
	}
}

// The machine still returns to rest when nothing matches; the held text and the empty coin list
// show that no prize branch ran.
TEST_F(ChallengeSlotsTest, NoTwoFacesAlikePayNothing)
{
	Slots();
	HoldAdvice("held");
	StopReelsOn(SUNFLOWER, SLOT_MACHINE_DIAMOND, SLOT_MACHINE_SUN);
	C().UpdateSlotMachine();
	EXPECT_EQ(C().state, CHALLENGE_STATE_NORMAL);
	EXPECT_TRUE(Machine()->IsAnimPlaying("anim_return"));
	EXPECT_EQ(Advice(), "held");
	EXPECT_TRUE(LiveCoins().empty());
	EXPECT_EQ(mSounds->Count(kDiamond), 0);
}

// Judging needs both the rolling state and all reels at rest. Each half breaks one of the two,
// with three sunflowers showing so that a wrong judgement would drop packets and replace the held
// text.
TEST_F(ChallengeSlotsTest, ReelsStillTurningOrAMachineAtRestAreNotJudged)
{
	Slots();
	HoldAdvice("held");
	StopReelsOn(SUNFLOWER, SUNFLOWER, SUNFLOWER);
	Reel(0).slotMachineCountDown = 1;
	C().UpdateSlotMachine();
	EXPECT_EQ(C().state, CHALLENGE_STATE_SLOT_MACHINE_ROLLING);
	C().state = CHALLENGE_STATE_NORMAL;
	Reel(0).slotMachineCountDown = 0;
	C().UpdateSlotMachine();
	EXPECT_TRUE(LiveCoins().empty());
	EXPECT_EQ(Advice(), "held");
}

// ---- The goal and the advice ----

TEST_F(ChallengeSlotsTest, TheSunHeldFillsTheMeterAndWinsAtTwoThousand)
{
	struct Case
	{
		int sun;
		bool almostThere;
		bool award;
		int meter;
	};
	// The meter is sun * 150 / 2000, rounded to nearest and kept within 0 to 150. So 1899 gives
	// 142.4 and 142, 1900 gives 142.5 and 143, and 1999 already fills it at 149.9 without winning.
	// The ends show the limits: -20 gives 0, and 3000 gives 150 instead of 225. The almost-there
	// advice starts at 1900.
	const Case kCases[] = {
		{ -20, false, false, 0 },
		{ 1000, false, false, 75 },
		{ 1899, false, false, 142 },
		{ 1900, true, false, 143 },
		{ 1999, true, false, 150 },
		{ 2000, true, true, 150 },
		{ 3000, true, true, 150 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.sun);
		Slots();
		HoldAdvice("held");
		B().sunMoney = aCase.sun;
		C().UpdateSlotMachine();
		EXPECT_EQ(B().progressMeterWidth, aCase.meter);
		EXPECT_EQ(B().helpDisplayed[ADVICE_ALMOST_THERE], aCase.almostThere);
		EXPECT_EQ(B().HasLevelAwardDropped(), aCase.award);
		// At 2000 and above the advice is marked as displayed too, but its text is not checked,
		// because the award clears the advice in the same update.
		if (aCase.almostThere && !aCase.award)
		{
			EXPECT_EQ(Advice(), TarvStringTranslate("[ADVICE_ALMOST_THERE]"));
			EXPECT_EQ(B().advice->style, MESSAGE_STYLE_HINT_FAST);
			EXPECT_EQ(B().helpIndex, ADVICE_ALMOST_THERE);
		}
		if (!aCase.award)
			continue;
		std::vector<Coin*> aCoins = LiveCoins();
		// The trophy must be the only coin, so reaching the goal pays nothing else.
		ASSERT_EQ(aCoins.size(), 1u);
		EXPECT_EQ(aCoins[0]->coinType, COIN_AWARD_TROPHY);
		EXPECT_EQ(aCoins[0]->x, B().GridToPixelX(4, 2) + 40);
		EXPECT_EQ(aCoins[0]->y, B().GridToPixelY(4, 2) + 40);
	}
}

TEST_F(ChallengeSlotsTest, TheCollectAdviceComesOnceThenSpinAgainWheneverTheReelsRestUntilTheAward)
{
	Slots();
	// Removes the advice left from setup; the collect advice appears only when nothing else is up.
	B().ClearAdviceImmediately();
	C().UpdateSlotMachine();
	EXPECT_EQ(Advice(), FillIn(StandInText("ADVICE_SLOT_MACHINE_COLLECT_SUN"), "SCORE", "2000"));
	EXPECT_EQ(B().advice->style, MESSAGE_STYLE_SLOT_MACHINE);
	EXPECT_EQ(B().helpIndex, ADVICE_SLOT_MACHINE_COLLECT_SUN);
	// Up, it stays.
	C().UpdateSlotMachine();
	EXPECT_EQ(B().helpIndex, ADVICE_SLOT_MACHINE_COLLECT_SUN);

	// Run twice to show that spin-again returns each time the line is free, while the collect
	// advice does not come back.
	for (int aTime = 0; aTime < 2; aTime++)
	{
		SCOPED_TRACE(aTime);
		B().ClearAdviceImmediately();
		C().UpdateSlotMachine();
		EXPECT_EQ(Advice(), FillIn(StandInText("ADVICE_SLOT_MACHINE_SPIN_AGAIN"), "SCORE", "2000"));
		EXPECT_EQ(B().advice->style, MESSAGE_STYLE_SLOT_MACHINE);
		EXPECT_EQ(B().helpIndex, ADVICE_SLOT_MACHINE_SPIN_AGAIN);
	}

	// Not while the reels spin.
	B().sunMoney = 25;
	ASSERT_TRUE(PullHandle());
	C().UpdateSlotMachine();
	// The pull cleared the advice, and the update must leave it cleared while the reels turn.
	EXPECT_EQ(B().advice->displayTime, 0);

	// The award clears the advice once; what the coins say later stays.
	C().state = CHALLENGE_STATE_NORMAL;
	// Together with the normal state this puts the machine at rest without judging the pull, so no
	// prize text can disturb the checks on the award.
	for (int i = 0; i < 3; i++)
		Reel(i).slotMachineCountDown = 0;
	B().sunMoney = 2000;
	C().UpdateSlotMachine();
	ASSERT_TRUE(B().HasLevelAwardDropped());
	EXPECT_EQ(B().advice->displayTime, 0);
	// With the advice line free and the reels at rest, this update would bring spin-again back if
	// the award did not hold it off.
	C().UpdateSlotMachine();
	EXPECT_EQ(B().advice->displayTime, 0);
	HoldAdvice("[ADVICE_SLOT_MACHINE_2_SUNS]");
	C().UpdateSlotMachine();
	EXPECT_EQ(Advice(), TarvStringTranslate("[ADVICE_SLOT_MACHINE_2_SUNS]"));
}

// ---- The machine's drawing ----

class ChallengeSlotsDrawTest : public ChallengeSlotsTest
{
protected:
	// The slot-machine level, its machine's body given a picture of its own.
	void SlotsWithBody()
	{
		Slots();
		ASSERT_NE(Machine(), nullptr);
		// The machine keeps a pointer to the picture, so the picture is a member of the fixture
		// and not a local here.
		Machine()->SetImageOverride("SlotMachine_body", &mBody);
		ASSERT_EQ(Machine()->GetImageOverride("SlotMachine_body"), &mBody);
	}
	// The machine's draws, and where the bank's picture lands, drawn as the board draws them.
	std::vector<DrawCall> DrawMachine()
	{
		WideScreen aScreen;
		C().DrawBackdrop(aScreen.G());
		// Reset for each drawing, so a place from an earlier case cannot pass for this one when
		// the bank is not drawn.
		mBankAt = {};
		if (B().seedBank->BeginDraw(aScreen.G()))
		{
			// Marks where the bank's own calls begin, so the search below skips what the backdrop
			// drew.
			const size_t aBefore = aScreen.mImage.mCalls.size();
			B().seedBank->Draw(aScreen.G());
			B().seedBank->EndDraw(aScreen.G());
			for (size_t i = aBefore; i < aScreen.mImage.mCalls.size(); i++)
				if (aScreen.mImage.mCalls[i].mSource == Vorla::IMAGE_SUNBANK)
					mBankAt = { WideScreen::X(aScreen.mImage.mCalls[i]), WideScreen::Y(aScreen.mImage.mCalls[i]) };
		}
		// The machine's parts are drawn through a matrix, so keeping just those calls drops the
		// plain blits of the backdrop and the bank.
		std::vector<DrawCall> aCalls;
		for (const DrawCall& aCall : aScreen.mImage.mCalls)
			if (aCall.mOp == "BltMatrix")
				aCalls.push_back(aCall);
		return aCalls;
	}
	// Where a matrix draw lands, in board pixels.
	static Vorla::TPoint<int> At(const DrawCall& theCall)
	{
		// m02 and m12 are the matrix's shift in x and y; taking off the wide screen's left and top
		// margins turns them into board pixels.
		return { int(theCall.mMatrix.m02) - WideScreen::kLeft, int(theCall.mMatrix.m12) - WideScreen::kTop };
	}

	ScopedImages mImages;
	SourceImage mBody { 120, 90, 1, 1 };
	Vorla::TPoint<int> mBankAt;
};

TEST_F(ChallengeSlotsDrawTest, TheMachineStandsBesideTheBankWhereverTheBankIsDrawn)
{
	SlotsWithBody();
	mImages.Put(Vorla::IMAGE_SUNBANK, 500, 87);
	// The intro's bank shows once the level's pictures are loaded.
	B().cutScene->preloaded = true;
	struct Case
	{
		const char* name;
		AppScene scene;
		int bankX, bankY;
		int boardX, boardY;
	};
	// The bank at (10, 0) in play must stay first: it is the reference for the other offsets and
	// the one case checked against fixed numbers.
	const Case kCases[] = {
		{ "in play", APP_SCENE_PLAYING, 10, 0, 0, 0 },
		{ "bank moved", APP_SCENE_PLAYING, 40, -30, 0, 0 },
		{ "board panned in the intro", APP_SCENE_LEVEL_INTRO, 10, 0, -220, 0 },
		{ "both moved in the intro", APP_SCENE_LEVEL_INTRO, 25, -10, -100, 8 },
	};
	// The machine drawn straight from where it was made, for the place of its first part.
	WideScreen aStraight;
	Machine()->Draw(aStraight.G());
	ASSERT_FALSE(aStraight.mImage.mCalls.empty());
	const Vorla::TPoint<int> aMade = At(aStraight.mImage.mCalls[0]);
	std::vector<Vorla::TPoint<int>> aFromBank;
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		A().gameScene = aCase.scene;
		B().seedBank->x = aCase.bankX;
		B().seedBank->y = aCase.bankY;
		B().mX = aCase.boardX;
		B().mY = aCase.boardY;
		const std::vector<DrawCall> aCalls = DrawMachine();
		ASSERT_FALSE(aCalls.empty());
		const Vorla::TPoint<int> aPart = At(aCalls[0]);
		aFromBank.emplace_back(aPart.mX - mBankAt.mX, aPart.mY - mBankAt.mY);
		// The distance from bank to machine must equal that of the first case, however bank and
		// board are moved. The first case compares with itself and passes trivially.
		EXPECT_EQ(aFromBank.back(), aFromBank.front());
		if (&aCase != &kCases[0])
			continue;
		// In play with the bank at (10, 0) the machine's origin is at (106, -20).
		EXPECT_EQ(aPart.mX - aMade.mX, 106 - int(Machine()->overlayMatrix.m02));
		EXPECT_EQ(aPart.mY - aMade.mY, -20 - int(Machine()->overlayMatrix.m12));
	}
}

TEST_F(ChallengeSlotsDrawTest, TheMachinePulsesOnlyToInviteTheFirstPulls)
{
	SlotsWithBody();
	B().mainCounter = 40;
	const Vorla::Color aFlash = GetFlashingColor(40u, 75);
	// If the flash were white at this counter, pulsing and plain drawing would look alike and the
	// cases would prove nothing.
	ASSERT_TRUE(aFlash != Vorla::Color::White);
	struct Case
	{
		const char* name;
		int pulls;
		ChallengeState state;
		CursorType cursor;
		bool award;
		bool pulses;
	};
	// The invitation lasts through two pulls and ends with the third. The last three cases use one
	// pull, which would still pulse, so each shows that rolling, a held plant or the award stops
	// it by itself.
	const Case kCases[] = {
		{ "before the first pull", 0, CHALLENGE_STATE_NORMAL, HELD_NOTHING, false, true },
		{ "after the second pull", 2, CHALLENGE_STATE_NORMAL, HELD_NOTHING, false, true },
		{ "after the third pull", 3, CHALLENGE_STATE_NORMAL, HELD_NOTHING, false, false },
		{ "while rolling", 1, CHALLENGE_STATE_SLOT_MACHINE_ROLLING, HELD_NOTHING, false, false },
		{ "with a plant held", 1, CHALLENGE_STATE_NORMAL, HELD_COIN_PLANT, false, false },
		{ "after the award", 1, CHALLENGE_STATE_NORMAL, HELD_NOTHING, true, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		C().slotMachineRollCount = aCase.pulls;
		C().state = aCase.state;
		B().cursorObject->cursorType = aCase.cursor;
		B().levelAwardSpawned = aCase.award;
		// Drawing runs no update, so the counter stays at 40 and the expected flash colour holds
		// for every case.
		const std::vector<DrawCall> aCalls = DrawMachine();
		ASSERT_FALSE(aCalls.empty());
		for (const DrawCall& aCall : aCalls)
			EXPECT_EQ(aCall.mColor, aCase.pulses ? aFlash : Vorla::Color::White);
	}
}

TEST_F(ChallengeSlotsDrawTest, NothingIsDrawnOnceTheZombiesHaveWon)
{
	SlotsWithBody();
	A().gameScene = APP_SCENE_RIRIRAS_WON;
	WideScreen aScreen;
	// Called directly and not through the backdrop, so an empty list of calls speaks for the
	// machine's drawing alone.
	C().DrawSlotMachine(aScreen.G());
	EXPECT_TRUE(aScreen.mImage.mCalls.empty());
}

} // namespace
} // namespace TarvonTest
