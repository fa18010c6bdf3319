// Tests of seed packets and the seed bank: the recharge and its flash, the first recharges of a
// level, what a click on a packet does, the conveyor belt, the slot-machine reels, and how
// packets and the bank are drawn (grey levels, the recharge shade, icons, costs, the bank's
// stretch, the belt and the sun count).
#include "effects/FilterEffect.h"
#include "effects/TarvCommon.h"
#include "framework/Font.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "tests/game/PlantingTestKit.h"
#include "tests/game/ScopedSwap.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// A font that records every line it is asked to draw; 6 px per character.
class RecordingFont : public Vorla::_Font
{
public:
	// A line of text as it lands on the target: x and y already include the translation of the
	// graphics it was drawn with, so a test can compare them without knowing the caller's offsets.
	struct Line
	{
		std::string text;
		int x, y;
		Vorla::Color color;
	};
	std::vector<Line> mLines;

	// The ascent shows up in expected baselines, such as the 10 in the cost's y of 10 + 54.
	RecordingFont() { mAscent = 10; }
	// The width counts bytes, which equals characters for the digits and the plus sign drawn here:
	// "100" is 18 px wide and "0" is 6 px, and the expected text positions are built on these
	// widths.
	int StringWidth(std::string_view theString) override { return static_cast<int>(theString.size()) * 6; }
	int CharWidth(char32_t) override { return 6; }
	int CharWidthKern(char32_t, char32_t) override { return 6; }
	// The clip rectangle is ignored, so a line is recorded even where clipping would hide it.
	void DrawString(Vorla::Graphics* g, int theX, int theY, std::string_view theString, const Vorla::Color& theColor,
		const Vorla::TRect<int>&) override
	{
		mLines.push_back({ std::string(theString), theX + static_cast<int>(g->mTransX),
			theY + static_cast<int>(g->mTransY), theColor });
	}
	// The copy takes along the lines recorded so far. Lines drawn with the copy afterwards do not
	// reach the original's list.
	_Font* Duplicate() override { return new RecordingFont(*this); }
};

// The fixture of the logic tests: it makes boards in play, reaches their packets by slot, and
// holds the reference the reels are checked against.
class SeedPacketTest : public PlantingTest
{
protected:
	// The buzzer and the seed lift get the ids 7 and 8, the numbers by which the click test counts
	// their plays.
	SeedPacketTest() : mBuzzer(Vorla::SOUND_BUZZER, 7), mLift(Vorla::SOUND_SEEDLIFT, 8) {}

	// A board with sun enough for the packets under test, so that price is no obstacle unless a
	// test lowers sunMoney. Tests that loop over cases call this once per case to start from fresh
	// state.
	Board& Playing(int theMode = GAME_MODE_ADVENTURE)
	{
		Board& aBoard = MakeActorBoard(theMode, BACKGROUND_DAY);
		aBoard.mainCounter = 5;
		aBoard.sunMoney = 1000;
		return aBoard;
	}
	SeedPacket& Packet(Board& theBoard, int theSlot) { return theBoard.seedBank->seedPackets[theSlot]; }

	// The reel face a reference pick of that weight table gives from the same generator state.
	static SeedType ReferencePick(uint32_t theSeed, std::vector<TarvWeightedArray> theTable)
	{
		// Seeding comes first, so the pick starts from the same generator state as a
		// PickNextSlotMachineSeed called right after SRand with this seed. Without it the two
		// would draw different numbers and could not be compared.
		Vorla::SRand(theSeed);
		return static_cast<SeedType>(TarvPickFromWeightedArray(theTable.data(), static_cast<int>(theTable.size())));
	}
	// The weight table of a reel's faces. Weights are relative: with 200 for the peashooter and
	// the defaults the sum is 630, so that face has 200 chances in 630. The wall-nut and the sun
	// face stay at 100 in these tests.
	static std::vector<TarvWeightedArray> Faces(int thePea, int theSun = 100, int theSnow = 100, int theDiamond = 30)
	{
		return { { SUNFLOWER, theSun }, { PEASHOOTER, thePea }, { SNOW_PEA, theSnow }, { WALL_NUT, 100 },
			{ SLOT_MACHINE_SUN, 100 }, { SLOT_MACHINE_DIAMOND, theDiamond } };
	}

	ScopedSoundId mBuzzer;
	ScopedSoundId mLift;
};

// Pins the exact update at which a recharge ends. With a refresh time of 750 the packet still
// waits after 750 updates and becomes ready, with its flash, in update 751.
TEST_F(SeedPacketTest, AUsedPacketIsReadyAgainAfterItsRefreshTimeAndFlashes)
{
	Board& aBoard = Playing();
	SeedPacket& aPacket = Packet(aBoard, 0);
	aPacket.SetPacketType(PEASHOOTER, SEED_NONE);
	ASSERT_TRUE(aPacket.active);
	aPacket.WasPlanted();
	EXPECT_FALSE(aPacket.active);
	EXPECT_TRUE(aPacket.refreshing);
	EXPECT_EQ(aPacket.refreshTime, 750);
	EXPECT_EQ(aPacket.timesUsed, 1);
	for (int i = 0; i < 750; i++)
		aPacket.Update();
	EXPECT_FALSE(aPacket.active);
	EXPECT_TRUE(EffectsOf(ParticleEffect::SeedPacketFlash).empty());
	aPacket.Update();
	EXPECT_TRUE(aPacket.active);
	EXPECT_FALSE(aPacket.refreshing);
	const std::vector<MadeEffect> aFlash = EffectsOf(ParticleEffect::SeedPacketFlash);
	ASSERT_EQ(aFlash.size(), 1u);
	// The packet's position is relative to the bank, so the effect's position on the board is the
	// sum of the two.
	EXPECT_EQ(aFlash[0].x, static_cast<float>(aBoard.seedBank->x + aPacket.x));
	EXPECT_EQ(aFlash[0].y, static_cast<float>(aBoard.seedBank->y + aPacket.y));
	EXPECT_EQ(aFlash[0].renderOrder, 100002);
}

// Calls FlashIfReady directly. A peashooter has no first recharge, so the lack of sun is what
// keeps the packet from flashing in the first half.
TEST_F(SeedPacketTest, APacketThatCannotBeUsedDoesNotFlash)
{
	Board& aBoard = Playing();
	aBoard.sunMoney = 0;
	SeedPacket& aPacket = Packet(aBoard, 0);
	aPacket.SetPacketType(PEASHOOTER, SEED_NONE);
	aPacket.FlashIfReady();
	EXPECT_TRUE(EffectsOf(ParticleEffect::SeedPacketFlash).empty());
	// Exactly the peashooter's price of 100, which is enough. The count of one flash below also
	// confirms that the earlier call made none.
	aBoard.sunMoney = 100;
	aBoard.tutorialState = TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER;
	aPacket.FlashIfReady();
	EXPECT_EQ(EffectsOf(ParticleEffect::SeedPacketFlash).size(), 1u);
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER);
}

// The wait a packet starts a level with, which is not its normal refresh time: a refresh of 5000
// starts at 3500, one of 3000 at 2000 and one of 750 at none. Upgrades wait 3500 in the adventure
// but 8000 in survival, and an imitated upgrade counts as an upgrade.
TEST_F(SeedPacketTest, FirstRechargesOfALevel)
{
	struct Case
	{
		const char* name;
		int mode;
		SeedType seed;
		SeedType imitated;
		// The survival stage, counted from 0: the cherry bomb's row with stage 1 expects no first
		// recharge.
		int stage;
		int refresh;
	};
	const Case kCases[] = {
		{ "upgrade in adventure", GAME_MODE_ADVENTURE, GATLING_PEA, SEED_NONE, 0, 3500 },
		{ "imitated upgrade", GAME_MODE_ADVENTURE, IMITATER, GATLING_PEA, 0, 3500 },
		{ "refresh 5000", GAME_MODE_ADVENTURE, CHERRY_BOMB, SEED_NONE, 0, 3500 },
		{ "upgrade in survival", GAME_MODE_SURVIVAL_DAY_NORMAL, GATLING_PEA, SEED_NONE, 0, 8000 },
		{ "refresh 3000", GAME_MODE_ADVENTURE, WALL_NUT, SEED_NONE, 0, 2000 },
		{ "refresh 750", GAME_MODE_ADVENTURE, PEASHOOTER, SEED_NONE, 0, 0 },
		{ "survival's second stage", GAME_MODE_SURVIVAL_DAY_NORMAL, CHERRY_BOMB, SEED_NONE, 1, 0 },
		{ "match three", GAME_MODE_DADERODER, CHERRY_BOMB, SEED_NONE, 0, 0 },
		{ "zombiquarium", GAME_MODE_ZOMBIQUARIUM, CHERRY_BOMB, SEED_NONE, 0, 0 },
		{ "match three twist", GAME_MODE_DADERODER_TWIST, CHERRY_BOMB, SEED_NONE, 0, 0 },
		{ "last stand", GAME_MODE_LAST_STAND, CHERRY_BOMB, SEED_NONE, 0, 0 },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Board& aBoard = Playing(aCase.mode);
		// The stage has to be set before SetPacketType, which decides the first recharge and sets
		// the packet's state from it.
		aBoard.challenge->survivalStage = aCase.stage;
		SeedPacket& aPacket = Packet(aBoard, 0);
		aPacket.SetPacketType(aCase.seed, aCase.imitated);
		EXPECT_EQ(aPacket.refreshTime, aCase.refresh);
		// A first recharge of 0 must leave the packet usable at once rather than refreshing for no
		// time, so both flags follow from the expected number.
		EXPECT_EQ(aPacket.refreshing, aCase.refresh > 0);
		EXPECT_EQ(aPacket.active, aCase.refresh == 0);
		EXPECT_EQ(aPacket.refreshCounter, 0);
	}
}

// A refused click buzzes and leaves cursor and lesson as they were. A taken one plays the lift
// sound, puts the plant on the cursor and moves the lesson on to planting.
TEST_F(SeedPacketTest, AClickOnAPacketRefusesOrTakesIt)
{
	struct Case
	{
		const char* name;
		SeedType seed;
		bool active;
		int sun;
		int buzzes, lifts, flash;
		AdviceType advice;
	};
	// Each refusal has its own sign: 50 sun against a price of 100 also starts the sun count's
	// flash at 70, while the gatling pea, affordable at 1000, gives advice and no flash.
	const Case kCases[] = {
		{ "recharging", PEASHOOTER, false, 1000, 1, 0, 0, ADVICE_NONE },
		{ "unaffordable", PEASHOOTER, true, 50, 1, 0, 70, ADVICE_NONE },
		{ "gatling pea without a repeater", GATLING_PEA, true, 1000, 1, 0, 0, ADVICE_PLANT_NEEDS_REPEATER },
		{ "taken", PEASHOOTER, true, 1000, 0, 1, 0, ADVICE_NONE },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// The sound record outlives the boards of the single cases, so it is emptied to keep one
		// case's plays out of the next one's counts.
		mSounds->mPlays.clear();
		Board& aBoard = Playing();
		aBoard.sunMoney = aCase.sun;
		aBoard.tutorialState = TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER;
		// Slot 2 rather than 0, so that the seedBankIndex checked below cannot match merely by
		// being zero.
		SeedPacket& aPacket = Packet(aBoard, 2);
		aPacket.SetPacketType(aCase.seed, SEED_NONE);
		// Set after SetPacketType, which chooses the active flag itself and would overwrite the
		// case's value.
		aPacket.active = aCase.active;
		aPacket.MouseDown(0, 0, 1);
		EXPECT_EQ(mSounds->Count(7), aCase.buzzes);
		EXPECT_EQ(mSounds->Count(8), aCase.lifts);
		EXPECT_EQ(aBoard.outOfSunFlashCounter, aCase.flash);
		if (aCase.advice != ADVICE_NONE)
		{
			EXPECT_TRUE(aBoard.helpDisplayed[aCase.advice]);
		}
		const bool isTaken = aCase.lifts == 1;
		EXPECT_EQ(aBoard.cursorObject->cursorType, isTaken ? HELD_BANK_PLANT : HELD_NOTHING);
		EXPECT_EQ(aBoard.tutorialState,
			isTaken ? TUTORIAL_LEVEL_1_PLANT_PEASHOOTER : TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER);
		if (isTaken)
		{
			EXPECT_EQ(aBoard.cursorObject->seedType, PEASHOOTER);
			EXPECT_EQ(aBoard.cursorObject->seedBankIndex, 2);
			// Picking a packet up makes it inactive without starting its recharge; in the recharge
			// test that begins with WasPlanted.
			EXPECT_FALSE(aPacket.active);
			EXPECT_FALSE(aPacket.refreshing);
		}
	}
}

// On a belt a used packet is removed instead of recharged. The seeds behind it move down one slot,
// and their offsets grow so that they do not jump on the screen.
TEST_F(SeedPacketTest, AUsedConveyorPacketClosesTheGapAndTheRestSlideOn)
{
	Board& aBoard = Playing(GAME_MODE_PORTAL_COMBAT);
	SeedBank& aBank = *aBoard.seedBank;
	aBank.AddSeed(PEASHOOTER, true);
	aBank.AddSeed(WALL_NUT, true);
	aBank.AddSeed(SQUASH, true);
	aBank.seedPackets[2].offsetX = 8;
	ASSERT_EQ(aBank.GetNumSeedsOnConveyorBelt(), 3);
	Packet(aBoard, 1).WasPlanted();
	EXPECT_EQ(aBank.seedPackets[1].packetType, SQUASH);
	// Slots lie 51 px apart, so the squash that was 8 px from its place in slot 2 is 8 + 51 = 59
	// px from its place in slot 1.
	EXPECT_EQ(aBank.seedPackets[1].offsetX, 59);
	EXPECT_TRUE(aBank.seedPackets[1].active);
	// The slot left over at the end is emptied and its offset cleared, so that it no longer counts
	// as a packet on the belt.
	EXPECT_EQ(aBank.seedPackets[2].packetType, SEED_NONE);
	EXPECT_EQ(aBank.seedPackets[2].offsetX, 0);
	EXPECT_EQ(aBank.seedPackets[0].packetType, PEASHOOTER);
	EXPECT_EQ(aBank.GetNumSeedsOnConveyorBelt(), 2);
	EXPECT_EQ(aBank.CountOfTypeOnConveyorBelt(SQUASH), 1);

	// Starts the belt's counter at a known phase: three updates move nothing and the fourth moves
	// the packet by one pixel.
	aBank.conveyorMoveCounter = 0;
	for (int i = 0; i < 3; i++)
		aBank.UpdateConveyorBelt();
	EXPECT_EQ(aBank.seedPackets[1].offsetX, 59);
	aBank.UpdateConveyorBelt();
	EXPECT_EQ(aBank.seedPackets[1].offsetX, 58);
	// 240 updates are 60 moves, two more than the 58 px left, which shows that a packet stops at
	// offset 0 and does not run past its slot.
	for (int i = 0; i < 4 * 60; i++)
		aBank.UpdateConveyorBelt();
	EXPECT_EQ(aBank.seedPackets[1].offsetX, 0);
	EXPECT_EQ(aBank.seedPackets[0].offsetX, 0);
}

// An offset is measured from the packet's own slot, so a common entry point at 515 means 51 px
// less for each slot further right.
TEST_F(SeedPacketTest, ConveyorPacketsArriveFromTheRightBehindTheOneBefore)
{
	Board& aBoard = Playing(GAME_MODE_PORTAL_COMBAT);
	SeedBank& aBank = *aBoard.seedBank;
	aBank.AddSeed(PEASHOOTER, false);
	EXPECT_EQ(aBank.seedPackets[0].offsetX, 515);
	// 515 - 51 would overtake the first packet.
	aBank.AddSeed(WALL_NUT, false);
	EXPECT_EQ(aBank.seedPackets[1].offsetX, 555);
	aBank.seedPackets[0].offsetX = 0;
	aBank.seedPackets[1].offsetX = 0;
	aBank.AddSeed(SQUASH, false);
	// With the packets before it at rest, slot 2 gets the plain entry offset: 515 - 2 * 51 = 413.
	EXPECT_EQ(aBank.seedPackets[2].offsetX, 413);
	aBank.AddSeed(SQUASH, true);
	// The plain offset 515 - 3 * 51 = 362 would be less than the 413 of the packet before, so the
	// new one is put 40 beyond that: 453.
	EXPECT_EQ(aBank.seedPackets[3].offsetX, 453);

	for (int i = 4; i < SeedBank::MAX_PACKETS; i++)
		aBank.AddSeed(PEASHOOTER, true);
	ASSERT_EQ(aBank.GetNumSeedsOnConveyorBelt(), SeedBank::MAX_PACKETS);
	// A full belt drops the new seed; no packet already on it is replaced.
	aBank.AddSeed(CHERRY_BOMB, true);
	EXPECT_EQ(aBank.CountOfTypeOnConveyorBelt(CHERRY_BOMB), 0);
	EXPECT_EQ(aBank.seedPackets[9].packetType, PEASHOOTER);
}

TEST_F(SeedPacketTest, RefreshAllPacketsReadiesEveryRecharge)
{
	Board& aBoard = Playing();
	// Both seeds begin the level with a first recharge, so there are two waiting packets without
	// planting anything.
	Packet(aBoard, 0).SetPacketType(CHERRY_BOMB, SEED_NONE);
	Packet(aBoard, 1).SetPacketType(WALL_NUT, SEED_NONE);
	ASSERT_FALSE(Packet(aBoard, 0).active);
	aBoard.seedBank->RefreshAllPackets();
	EXPECT_TRUE(Packet(aBoard, 0).active);
	EXPECT_TRUE(Packet(aBoard, 1).active);
	EXPECT_FALSE(Packet(aBoard, 1).refreshing);
	// Two flashes for two recharges: the bank's other packets add none.
	EXPECT_EQ(EffectsOf(ParticleEffect::SeedPacketFlash).size(), 2u);
}

TEST_F(SeedPacketTest, ReelsPickFacesByTheirWeights)
{
	Board& aBoard = Playing(GAME_MODE_SLOT_MACHINE);
	// The golden sequence of three reels started in slot order from one seed.
	Vorla::SRand(2024);
	std::vector<SeedType> aFaces;
	for (int aReel = 0; aReel < 3; aReel++)
	{
		// The generator is not seeded again between reels, so a change in how many random numbers
		// one start consumes shifts the faces of the reels after it.
		Packet(aBoard, aReel).SetPacketType(SUNFLOWER, SEED_NONE);
		Packet(aBoard, aReel).SlotMachineStart();
		aFaces.push_back(Packet(aBoard, aReel).slotMachiningNextSeed);
	}
	EXPECT_EQ(aFaces, (std::vector<SeedType> { SLOT_MACHINE_SUN, WALL_NUT, WALL_NUT }));
	EXPECT_EQ(Packet(aBoard, 0).slotMachineCountDown, 300);

	// Peashooters on the vove lower the peashooter face: 200, 140, 100 at 0, 3, 5.
	const struct
	{
		int peashooters;
		// The weight falls by 20 for each peashooter: 200 - 3 * 20 = 140, and 200 - 5 * 20 = 100.
		int weight;
	} kPeas[] = { { 0, 200 }, { 3, 140 }, { 5, 100 } };
	for (const auto& aCase : kPeas)
	{
		SCOPED_TRACE(aCase.peashooters);
		Board& aPeas = Playing(GAME_MODE_SLOT_MACHINE);
		for (int i = 0; i < aCase.peashooters; i++)
			AddPlant(i, 0, PEASHOOTER);
		// Forty seeds compare the whole table and not one lucky pick: a wrong weight would have to
		// give the same face for every one of them.
		for (uint32_t aSeed = 1; aSeed <= 40; aSeed++)
		{
			Vorla::SRand(aSeed);
			Packet(aPeas, 0).PickNextSlotMachineSeed();
			EXPECT_EQ(Packet(aPeas, 0).slotMachiningNextSeed, ReferencePick(aSeed, Faces(aCase.weight))) << aSeed;
		}
	}

	// The third reel favours the faces the first two turn to.
	Board& aThird = Playing(GAME_MODE_SLOT_MACHINE);
	// The third reel looks at the faces the others are turning to, so these are set and not the
	// packet types now showing.
	Packet(aThird, 0).slotMachiningNextSeed = PEASHOOTER;
	Packet(aThird, 1).slotMachiningNextSeed = SLOT_MACHINE_DIAMOND;
	for (uint32_t aSeed = 1; aSeed <= 40; aSeed++)
	{
		Vorla::SRand(aSeed);
		Packet(aThird, 2).PickNextSlotMachineSeed();
		// With no peashooter planted, a peashooter coming up on a reel raises that face from 200
		// to 300, and a coming diamond raises its face from 30 to 150.
		EXPECT_EQ(Packet(aThird, 2).slotMachiningNextSeed, ReferencePick(aSeed, Faces(300, 100, 100, 150))) << aSeed;
	}
}

// The countdown alone does not stop a reel. At its last tick it holds at 1 until the face rolling
// in has arrived, so a reel never stops between two faces.
TEST_F(SeedPacketTest, AReelStopsOnlyOnceItsLastFaceHasRolledIn)
{
	Board& aBoard = Playing(GAME_MODE_SLOT_MACHINE);
	SeedPacket& aReel = Packet(aBoard, 0);
	aReel.SetPacketType(SUNFLOWER, SEED_NONE);
	aReel.active = false;
	aReel.slotMachineCountDown = 1;
	aReel.slotMachiningPosition = 0.51f;
	aReel.slotMachiningNextSeed = WALL_NUT;
	aReel.Update();
	EXPECT_EQ(aReel.slotMachineCountDown, 1);
	EXPECT_FALSE(aReel.active);
	// Starts at 1 because one update has already run above. The limit of 100 ends the loop if the
	// reel never stops.
	int anUpdates = 1;
	while (!aReel.active && anUpdates < 100)
	{
		aReel.Update();
		anUpdates++;
	}
	// 0.51 + 0.02 per update passes 1 at the 25th update.
	EXPECT_EQ(anUpdates, 25);
	EXPECT_EQ(aReel.packetType, WALL_NUT);
	EXPECT_EQ(aReel.slotMachiningPosition, 0.0f);
	EXPECT_EQ(aReel.slotMachineCountDown, 0);

	// The reel has just become active, so it is deactivated first; otherwise the loop below would
	// end before its first update.
	aReel.Deactivate();
	aReel.SlotMachineStart();
	// The limit leaves 100 updates beyond the starting countdown of 300 for the last face to roll
	// in.
	for (int i = 0; i < 400 && !aReel.active; i++)
		aReel.Update();
	EXPECT_TRUE(aReel.active);
	EXPECT_EQ(aReel.packetType, aReel.slotMachiningNextSeed);
}

class SeedPacketDrawTest : public SeedPacketTest
{
protected:
	SeedPacketDrawTest()
		: mSeeds(Vorla::IMAGE_SEEDS, 450, 70, 9), mPlants(Vorla::IMAGE_PACKET_PLANTS, 650, 70, 13),
		  mBank(Vorla::IMAGE_SEEDBANK, 446, 87), mBelt(Vorla::IMAGE_CONVEYORBELT, 360, 60, 6),
		  mCostFont(Vorla::FONT_PICO129, &mCost), mSunFont(Vorla::FONT_CONTINUUMBOLD14, &mSun)
	{
	}
	// Runs before the members are destroyed, so the filter effects are disposed of while the
	// source pictures still exist.
	~SeedPacketDrawTest() override { FilterEffectDisposeForApp(); }


	Recorder<Vorla::Image> mScreen { 800, 600 };
	Vorla::Graphics mGraphics { &mScreen };
	ScopedImage mSeeds;
	ScopedImage mPlants;
	ScopedImage mBank;
	ScopedImage mBelt;
	RecordingFont mCost;
	RecordingFont mSun;
	ScopedSwap<Vorla::_Font*> mCostFont;
	ScopedSwap<Vorla::_Font*> mSunFont;
};

TEST_F(SeedPacketDrawTest, GreyLevelAndRechargeShadeOfAPacket)
{
	Board& aBoard = Playing();
	// Below the price of 100, so a packet that is otherwise ready is drawn grey.
	aBoard.sunMoney = 50;
	SeedPacket& aPacket = Packet(aBoard, 0);
	aPacket.SetPacketType(PEASHOOTER, SEED_NONE);
	aPacket.Draw(&mGraphics);
	std::vector<DrawCall> aBlits = CallsOf(mScreen, mSeeds.Get());
	ASSERT_EQ(aBlits.size(), 1u);
	EXPECT_EQ(aBlits[0].mColor, Vorla::Color(128, 128, 128, 255));
	// Background column 2 of 50 px cels starts at x 100.
	EXPECT_EQ(aBlits[0].mSrc, Vorla::TRect<int>(100, 0, 50, 70));
	ASSERT_EQ(mCost.mLines.size(), 1u);
	EXPECT_EQ(mCost.mLines[0].text, "100");
	// The cost is aligned to the right at x 32, and "100" takes 18 px.
	EXPECT_EQ(mCost.mLines[0].x, 32 - 18);
	EXPECT_EQ(mCost.mLines[0].y, 10 + 54);

	// Half recharged: plain grey, and the top 36 px drawn again dark.
	mScreen.mCalls.clear();
	aBoard.sunMoney = 1000;
	aPacket.WasPlanted();
	aPacket.refreshCounter = 375;
	aPacket.Draw(&mGraphics);
	aBlits = CallsOf(mScreen, mSeeds.Get());
	ASSERT_EQ(aBlits.size(), 2u);
	// The order matters: the whole packet comes first, then the dark copy over it, clipped to the
	// part still to recharge.
	EXPECT_EQ(aBlits[0].mColor, Vorla::Color(128, 128, 128, 255));
	EXPECT_EQ(aBlits[1].mColor, Vorla::Color(64, 64, 64, 255));
	EXPECT_EQ(aBlits[1].mClip.mHeight, 36);
	EXPECT_EQ(aBlits[1].mClip.mWidth, 50);

	// Outside play the bank's grey level and no shade.
	mScreen.mCalls.clear();
	// The packet is still half recharged here, so the single blit shows that the scene, not the
	// packet's state, switches the shade off.
	A().gameScene = APP_SCENE_LEVEL_INTRO;
	aBoard.seedBank->cutSceneDarken = 100;
	aPacket.Draw(&mGraphics);
	aBlits = CallsOf(mScreen, mSeeds.Get());
	ASSERT_EQ(aBlits.size(), 1u);
	EXPECT_EQ(aBlits[0].mColor, Vorla::Color(100, 100, 100, 255));
}

TEST_F(SeedPacketDrawTest, IconPlacementsBySeed)
{
	struct Case
	{
		SeedType seed;
		GameMode mode;
		bool hasIcon;
		float dx, dy, scale;
	};
	// The seed value 80 stands for one without an entry of its own and gets the same placement as
	// the peashooter. The last two rows show that the mode moves the sunflower's icon but leaves
	// the grave buster's alone.
	const Case kCases[] = {
		{ PEASHOOTER, GAME_MODE_ADVENTURE, true, 5, 9, 0.5f },
		{ GRAVE_BUSTER, GAME_MODE_ADVENTURE, true, 10, 16, 0.4f },
		{ TALL_NUT, GAME_MODE_ADVENTURE, true, 12, 23, 0.3f },
		{ COFFEE_BEAN, GAME_MODE_ADVENTURE, true, 0, 10, 0.55f },
		{ COB_CANNON, GAME_MODE_ADVENTURE, true, 6, 23, 0.26f },
		{ GIANT_WALLNUT, GAME_MODE_ADVENTURE, true, 52, 59, 0.375f },
		{ SLOT_MACHINE_SUN, GAME_MODE_ADVENTURE, false, 0, 0, 0 },
		{ IRIRIRA_DANCING_RIRIRA, GAME_MODE_ADVENTURE, true, -19, -39, 0.375f },
		{ static_cast<SeedType>(80), GAME_MODE_ADVENTURE, true, 5, 9, 0.5f },
		{ SUNFLOWER, GAME_MODE_BIG_TIME, true, 16, 35, 0.5f },
		{ GRAVE_BUSTER, GAME_MODE_BIG_TIME, true, 10, 16, 0.4f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(static_cast<int>(aCase.seed));
		const SeedPacketIcon anIcon = GetSeedPacketIcon(aCase.seed, aCase.mode);
		EXPECT_EQ(anIcon.hasIcon, aCase.hasIcon);
		// Without an icon the placement has no meaning, so it is not compared.
		if (!aCase.hasIcon)
			continue;
		EXPECT_EQ(anIcon.dx, aCase.dx);
		EXPECT_EQ(anIcon.dy, aCase.dy);
		EXPECT_EQ(anIcon.scale, aCase.scale);
	}
	struct Background
	{
		SeedType seed;
		SeedType imitated;
		int column;
	};
	// Column 2 is also the fallback, used for an imitater that imitates nothing and for no seed at
	// all.
	const Background kBackgrounds[] = {
		{ IMITATER, PEASHOOTER, 0 },
		{ IMITATER, SEED_NONE, 2 },
		{ GATLING_PEA, SEED_NONE, 1 },
		{ DADERODER_SHUFFLE, SEED_NONE, 4 },
		{ SLOT_MACHINE_DIAMOND, SEED_NONE, 6 },
		{ ZOMBIQUARIUM_TROPHY, SEED_NONE, 8 },
		{ SEED_NONE, SEED_NONE, 2 },
	};
	for (const Background& aCase : kBackgrounds)
	{
		SCOPED_TRACE(static_cast<int>(aCase.seed));
		EXPECT_EQ(GetSeedPacketBackgroundColumn(aCase.seed, aCase.imitated), aCase.column);
	}
}

// These plants have a finished picture the size of a packet, so the icon offset 5, 9 and the scale
// 0.5 are not applied: the picture lands at 10, 20 itself.
TEST_F(SeedPacketDrawTest, PreDrawnPlantsAndTheirImitaterCopies)
{
	SeedPacketDrawSeed(&mGraphics, 10, 20, IMITATER, POTATO_MINE, 5, 9, 0.5f);
	SeedPacketDrawSeed(&mGraphics, 10, 20, IMITATER, CHOMPER, 5, 9, 0.5f);
	SeedPacketDrawSeed(&mGraphics, 10, 20, SPIKEROCK, SEED_NONE, 5, 9, 0.5f);
	ASSERT_EQ(mScreen.mCalls.size(), 3u);
	// Comparing pointers works because asking again for the same picture and filter returns the
	// same image. The potato mine gets a milder filter than the chomper.
	EXPECT_EQ(mScreen.mCalls[0].mSource, FilterEffectGetImage(mPlants.Get(), FilterEffect::LessWashedOut));
	EXPECT_EQ(mScreen.mCalls[0].mSrc, Vorla::TRect<int>(0, 0, 50, 70));
	EXPECT_EQ(mScreen.mCalls[0].mX, 10.0);
	EXPECT_EQ(mScreen.mCalls[0].mY, 20.0);
	EXPECT_EQ(mScreen.mCalls[1].mSource, FilterEffectGetImage(mPlants.Get(), FilterEffect::WashedOut));
	EXPECT_EQ(mScreen.mCalls[1].mSrc, Vorla::TRect<int>(50, 0, 50, 70));
	EXPECT_EQ(mScreen.mCalls[2].mSource, mPlants.Get());
	// The spikerock is cel 12 of the sheet, at 12 * 50 = 600, drawn without a filter.
	EXPECT_EQ(mScreen.mCalls[2].mSrc, Vorla::TRect<int>(600, 0, 50, 70));
}

TEST_F(SeedPacketDrawTest, EndlessSurvivalShowsTheRisingPriceOfUpgrades)
{
	Board& aBoard = Playing(GAME_MODE_SURVIVAL_DAY_ENDLESS);
	// Three gatling peas already standing raise the price of the next one by 50 each, 150 in all.
	for (int aRow = 0; aRow < 3; aRow++)
		AddPlant(0, aRow, GATLING_PEA);
	const int aBase = Plant::GetCost(GATLING_PEA, SEED_NONE);
	// The last argument chooses the price shown: false gives the base price with a plus sign, true
	// the current one. The peashooter, no upgrade, stays at its plain 100.
	DrawSeedPacket(&mGraphics, 0, 0, GATLING_PEA, SEED_NONE, 0, 255, true, false);
	DrawSeedPacket(&mGraphics, 0, 0, GATLING_PEA, SEED_NONE, 0, 255, true, true);
	DrawSeedPacket(&mGraphics, 0, 0, PEASHOOTER, SEED_NONE, 0, 255, true, true);
	ASSERT_EQ(mCost.mLines.size(), 3u);
	EXPECT_EQ(mCost.mLines[0].text, std::to_string(aBase) + "+");
	EXPECT_EQ(mCost.mLines[1].text, std::to_string(aBase + 150));
	EXPECT_EQ(mCost.mLines[2].text, "100");
	// The price drawn must agree with the one the board reports for the plant.
	EXPECT_EQ(aBoard.GetCurrentPlantCost(GATLING_PEA, SEED_NONE), aBase + 150);
}

TEST_F(SeedPacketDrawTest, TheBankStretchesForTenPacketsAndShowsTheSun)
{
	Board& aBoard = Playing();
	aBoard.seedBank->numPackets = 10;
	// A negative sun count is shown as 0.
	aBoard.sunMoney = -25;
	aBoard.seedBank->Draw(&mGraphics);
	const std::vector<DrawCall> aBlits = CallsOf(mScreen, mBank.Get());
	ASSERT_EQ(aBlits.size(), 2u);
	EXPECT_EQ(aBlits[0].mX, 0.0);
	EXPECT_EQ(aBlits[0].mSrc, Vorla::TRect<int>(0, 0, 446, 87));
	// The right 165 px of the picture are drawn a second time from x 434, overlapping the first
	// blit by 12 px and widening the bank from 446 to 599.
	EXPECT_EQ(aBlits[1].mX, 434.0);
	EXPECT_EQ(aBlits[1].mSrc, Vorla::TRect<int>(446 - 165, 0, 165, 87));
	ASSERT_EQ(mSun.mLines.size(), 1u);
	EXPECT_EQ(mSun.mLines[0].text, "0");
	// The count is centred on x 34, and half of the 6 px wide "0" is 3.
	EXPECT_EQ(mSun.mLines[0].x, 34 - 3);
	EXPECT_EQ(mSun.mLines[0].y, 78);
	EXPECT_EQ(mSun.mLines[0].color, Vorla::Color(0, 0, 0));

	// The sun count flashes red for 10 of every 20 ticks.
	const struct
	{
		int counter;
		bool red;
	} kFlashes[] = { { 65, true }, { 75, false }, { 0, false } };
	// 65 leaves 5 after division by 20 and is red, 75 leaves 15 and is not. 0 would fall in the
	// red half too, but it means that no flash is running.
	for (const auto& aFlash : kFlashes)
	{
		SCOPED_TRACE(aFlash.counter);
		mSun.mLines.clear();
		aBoard.outOfSunFlashCounter = aFlash.counter;
		aBoard.seedBank->Draw(&mGraphics);
		ASSERT_EQ(mSun.mLines.size(), 1u);
		EXPECT_EQ(mSun.mLines[0].color, aFlash.red ? Vorla::Color(255, 0, 0) : Vorla::Color(0, 0, 0));
	}
}

// The bank covers its picture and the extra width of its packets: a point on it is inside.
TEST_F(SeedPacketDrawTest, TheBankContainsThePointsOfItsPicture)
{
	Board& aBoard = Playing();
	SeedBank* aBank = aBoard.seedBank;
	aBank->x = 10;
	aBank->y = 0;
	// Recomputes the width ContainsPoint is tested against, so that it agrees with the extra width
	// used for the right edge below.
	aBank->UpdateWidth();
	const int aRight = 10 + 446 + aBoard.GetSeedBankExtraWidth();
	const struct
	{
		int x, y;
		// Left and top edges belong to the bank, right and bottom edges do not: with a height of
		// 87, y 86 is inside and y 87 outside.
		bool inside;
	} kPoints[] = { { 10, 0, true }, { 40, 50, true }, { aRight - 1, 86, true }, { aRight, 50, false },
		{ 40, 87, false }, { 9, 50, false }, { 40, -1, false } };
	for (const auto& aPoint : kPoints)
	{
		SCOPED_TRACE(testing::Message() << aPoint.x << "," << aPoint.y);
		EXPECT_EQ(aBank->ContainsPoint(aPoint.x, aPoint.y), aPoint.inside);
	}
}

TEST_F(SeedPacketDrawTest, TheConveyorBeltTurnsOneCelPerFourTicks)
{
	Board& aBoard = Playing(GAME_MODE_PORTAL_COMBAT);
	const struct
	{
		int counter;
		int cel;
	} kCases[] = { { 0, 0 }, { 9, 2 }, { 23, 5 }, { 24, 0 } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.counter);
		mScreen.mCalls.clear();
		aBoard.seedBank->conveyorMoveCounter = aCase.counter;
		aBoard.seedBank->Draw(&mGraphics);
		const std::vector<DrawCall> aBlits = CallsOf(mScreen, mBelt.Get());
		ASSERT_EQ(aBlits.size(), 1u);
		EXPECT_EQ(aBlits[0].mSrc.mX, aCase.cel * 60);
		EXPECT_EQ(aBlits[0].mX, 90.0);
		EXPECT_EQ(aBlits[0].mY, 63.0);
	}
	// On a conveyor level the bank draws no sun count.
	EXPECT_TRUE(mSun.mLines.empty());
}

} // namespace
} // namespace TarvonTest
