// The slot machine on the drawn stand-in set, as a player meets it: the mode entered from the
// challenge screen, the machine's lever found on the screen by its colour and clicked, the reels
// turning on the screen and, once they stop, the prize the stopped faces win lying on the board.
#include "game/VoveApp.h"

#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/SeedPacket.h"
#include "tests/game/StandInSetTestKit.h"
#include "tests/game/WholeGameTestKit.h"
#include "tests/support/ReviewPicture.h"
#include "tests/tools/ArtColors.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// The lever's knob: a red ball, the only such red at the top of a slot-machine board; bright, or
// dimmed as the whole machine flashes while it waits for a pull.
bool IsKnobRed(uint32_t thePixel)
{
	const Rgb c = RgbOf(thePixel);
	return c.r > 90 && c.g * 3 < c.r && c.b * 3 < c.r;
}

// The prize the reels' faces a, b, c win: how many coins of which type.
std::map<CoinType, int> PrizeOf(SeedType a, SeedType b, SeedType c)
{
	const SeedType aPair = a == b || a == c ? a : b == c ? b : SEED_NONE;
	if (aPair == SEED_NONE)
		return {};
	const bool isThree = a == b && b == c;
	if (aPair == SLOT_MACHINE_DIAMOND)
		return { { COIN_DIAMOND, isThree ? 5 : 1 } };
	if (aPair == SLOT_MACHINE_SUN)
		return { { COIN_SUN, isThree ? 20 : 4 } };
	return { { COIN_USABLE_SEEDS, isThree ? 3 : 1 } };
}

class SlotMachineArtGLTest : public WholeGameTest
{
protected:
	SlotMachineArtGLTest() { UseStandInArtSet(mResDir); }

	// The centre of the knob's pixels in the top 120 rows; (-1, -1) when none shows.
	Vorla::TPoint<int> KnobCentre()
	{
		const std::vector<uint32_t> aScreen = ReadPresentedScreen(mApp->mWidgetManager);
		long aSumX = 0, aSumY = 0, aCount = 0;
		for (int y = 0; y < 120; y++)
			for (int x = 0; x < 800; x++)
				if (IsKnobRed(aScreen[size_t(y) * 800 + size_t(x)]))
				{
					aSumX += x;
					aSumY += y;
					aCount++;
				}
		if (aCount < 12)
			return { -1, -1 };
		return { int(aSumX / aCount), int(aSumY / aCount) };
	}
	// The coins the reels paid: those dropped at the prize row, by type.
	static std::map<CoinType, int> DroppedPrizes(Board& theBoard)
	{
		std::map<CoinType, int> aPrizes;
		for (Coin& aCoin : theBoard.coins)
			if (!aCoin.dead && aCoin.coinMotion == MOTION_DROPPED)
				aPrizes[aCoin.coinType]++;
		return aPrizes;
	}
	// The pixels of the three reels.
	std::vector<uint32_t> Reels(Board& theBoard)
	{
		const std::vector<uint32_t> aScreen = ReadPresentedScreen(mApp->mWidgetManager);
		const SeedBank& aBank = *theBoard.seedBank;
		std::vector<uint32_t> aReels;
		for (int y = aBank.y; y < aBank.y + 80; y++)
			for (int x = aBank.x + aBank.seedPackets[0].x; x < aBank.x + aBank.seedPackets[2].x + 50; x++)
				aReels.push_back(aScreen[size_t(y) * 800 + size_t(x)]);
		return aReels;
	}
};

TEST_F(SlotMachineArtGLTest, AClickOnTheDrawnLeverTurnsTheReelsAndPaysByTheTable)
{
	ASSERT_TRUE(StartGame());
	{
		UnrasterizedFrames aFramesUnseen;
		ASSERT_TRUE(PlayMiniGame("Ann", GAME_MODE_SLOT_MACHINE));
	}
	Board& aBoard = *mApp->board;
	// Past the "Ready, set, plant!" words, whose red would read as the knob's.
	ASSERT_TRUE(RunUpdates(300));
	WriteReviewPicture(mApp->mWidgetManager, "slot-machine-1-at-rest");
	const Vorla::TPoint<int> aKnob = KnobCentre();
	ASSERT_GE(aKnob.mX, 0) << "no lever knob drawn";
	const int aSun = aBoard.sunMoney;
	const std::vector<uint32_t> aStill = Reels(aBoard);

	ClickNow(aKnob.mX, aKnob.mY);
	Challenge& aRules = *aBoard.challenge;
	ASSERT_EQ(aRules.state, CHALLENGE_STATE_SLOT_MACHINE_ROLLING) << "the click at " << aKnob.mX << "," << aKnob.mY;
	EXPECT_EQ(aBoard.sunMoney, aSun - 25);
	ASSERT_TRUE(RunUpdates(30));
	WriteReviewPicture(mApp->mWidgetManager, "slot-machine-2-rolling");
	const std::vector<uint32_t> aTurning = Reels(aBoard);
	ASSERT_TRUE(RunUpdates(7));
	EXPECT_GT(DifferingPixels(aTurning, Reels(aBoard)), 200) << "the reels stand still while they roll";
	EXPECT_GT(DifferingPixels(aStill, aTurning), 200);

	// Each stop pays by the table; a stop that pays nothing is followed by another pull on the
	// same knob while the sun pays for it, until one pays.
	const SeedPacket* aReels = aBoard.seedBank->seedPackets;
	std::map<CoinType, int> aPrize;
	for (int aPull = 1;; aPull++)
	{
		SCOPED_TRACE("pull " + std::to_string(aPull));
		ASSERT_TRUE(
			UpdateUntil([&] { return aRules.state != CHALLENGE_STATE_SLOT_MACHINE_ROLLING; }, 400, "the reels' stop"));
		aPrize = PrizeOf(aReels[0].packetType, aReels[1].packetType, aReels[2].packetType);
		ASSERT_EQ(DroppedPrizes(aBoard), aPrize)
			<< "faces " << aReels[0].packetType << " " << aReels[1].packetType << " " << aReels[2].packetType;
		if (!aPrize.empty() || aBoard.sunMoney < 25)
			break;
		ClickNow(aKnob.mX, aKnob.mY);
		ASSERT_EQ(aRules.state, CHALLENGE_STATE_SLOT_MACHINE_ROLLING);
	}
	ASSERT_FALSE(aPrize.empty()) << "no stop paid a prize before the sun ran out";
	ASSERT_TRUE(RunUpdates(30));
	WriteReviewPicture(mApp->mWidgetManager, "slot-machine-3-stopped");
}

} // namespace
} // namespace TarvonTest
