// The stormy night and the raining seeds as the program plays them: the real game on the stand-in
// set with its window and GL renderer, dummy audio and the manual clock, a returning player who has
// finished the adventure, the stormy night entered from the challenge screen's limbo page and the
// raining seeds from the mini-game page. In a dark spell the vove is black while the belt and the
// menu button show, a flash lights the screen, and left to the zombies the storm goes on with
// short flashes after they have won; a scripted belt player holds the night and, once the test
// brings the boss down, wins it and earns the trophy; a packet falling from the sky is clicked
// and planted.
#include "game/VoveApp.h"

#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Coin.h"
#include "game/CursorObject.h"
#include "game/widget/GameButton.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "tests/game/WholeGameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TarvonTest
{

class StormyNightGLTest : public WholeGameTest
{
protected:
	// Ann at the menu on Easy, the limbo page and the stormy night's button, up to its play.
	testing::AssertionResult EnterStorm()
	{
		if (auto r = StartGame(); !r)
			return r;
		// The screens on the way to the board read no pixels.
		UnrasterizedFrames aFramesUnseen;
		if (auto r = FinishedPlayerAtMenu("Ann", kEasy); !r)
			return r;
		if (auto r = OpenChallengePage(CHALLENGE_PAGE_LIMBO); !r)
			return r;
		if (mStartSeed != 0)
			Vorla::SRand(mStartSeed);
		if (auto r = StartChallenge(GAME_MODE_DARK_STORMY_NIGHT); !r)
			return r;
		return StepUntil([&] { return App().board != nullptr && App().gameScene == APP_SCENE_PLAYING; }, 6000,
			"the stormy night in play");
	}
	Challenge& C() { return *App().board->challenge; }
	// The random state the level starts from, for the scripted plays; 0 keeps the program's own.
	uint32_t mStartSeed = 0;
	static bool Channels(uint32_t thePixel, const std::function<bool(int)>& theTest)
	{
		return theTest(int(thePixel >> 16) & 0xFF) && theTest(int(thePixel >> 8) & 0xFF) && theTest(int(thePixel) & 0xFF);
	}
};

TEST_F(StormyNightGLTest, ADarkSpellHidesTheVoveButNotTheBeltAndAFlashLightsIt)
{
	ASSERT_TRUE(EnterStorm());
	// Play begins in a double flash's dark spell.
	ASSERT_EQ(C().state, CHALLENGE_STATE_STORM_FLASH_1);
	ASSERT_GT(C().stateCounter, 300);
	EXPECT_TRUE(ShowPresentedScreen());
	// Below the level start's words, which may still show across the middle.
	const uint32_t aDark = ScreenPixel(400, 450);
	EXPECT_TRUE(Channels(aDark, [](int c) { return c == 0; })) << std::hex << aDark;
	EXPECT_GT(FillPixels(86, 3, 54, 54, "IMAGE_CONVEYORBELT_BACKDROP"), 0);
	// The menu button is too narrow for a middle piece: its two ends meet.
	EXPECT_GT(FillPixels(684, 0, 54, 30, "IMAGE_BUTTON_LEFT") + FillPixels(744, 0, 54, 30, "IMAGE_BUTTON_RIGHT"), 0);

	// The first flash's peak (at 299), in the brightest of the frames presented about it.
	ASSERT_TRUE(UpdateUntil([&] { return C().stateCounter <= 305; }, 200, "the first flash"));
	std::vector<uint32_t> aFrame;
	ASSERT_TRUE(PresentedScreen(kPresentedFramesPerReading, &aFrame));
	uint32_t aFlash = ScreenAt(aFrame, 400, 450);
	const auto Dimmest = [](uint32_t p) { return std::min({ (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF }); };
	while (C().state == CHALLENGE_STATE_STORM_FLASH_1 && C().stateCounter >= 290)
	{
		ASSERT_TRUE(PresentedScreen(1, &aFrame));
		if (Dimmest(ScreenAt(aFrame, 400, 450)) > Dimmest(aFlash))
			aFlash = ScreenAt(aFrame, 400, 450);
	}
	EXPECT_TRUE(Channels(aFlash, [](int c) { return c >= 0xE8; })) << std::hex << aFlash;
	App().KillBoard();
	App().Shutdown();
}

TEST_F(StormyNightGLTest, LeftToTheZombiesTheStormGoesOnWithShortFlashes)
{
	ASSERT_TRUE(EnterStorm());
	Board* aBoard = App().board;
	// The player lets the level run at double speed by its fast button.
	ClickNow(aBoard->fastButton->x + aBoard->fastButton->width / 2, aBoard->fastButton->y + 30);
	ASSERT_TRUE(App().speedUp);
	{
		FewerDrawnFrames aFewerDraws(App());
		UnrasterizedFrames aFramesUnseen;
		ASSERT_TRUE(StepUntil([&] { return App().board != aBoard || App().gameScene == APP_SCENE_RIRIRAS_WON; },
			60000, "the zombies-won scene"));
	}
	ASSERT_EQ(App().gameScene, APP_SCENE_RIRIRAS_WON);
	ASSERT_EQ(App().board, aBoard);
	std::vector<std::pair<int, int>> aFlashes;
	int aLast = C().stateCounter;
	ASSERT_TRUE(StepUntil(
		[&]
		{
			if (App().board == aBoard && C().stateCounter > aLast)
				aFlashes.emplace_back(C().state, C().stateCounter);
			if (App().board == aBoard)
				aLast = C().stateCounter;
			return App().GetDialog(VOVE_DIALOG_GAME_OVER) != nullptr;
		},
		20000, "the game-over dialog"));
	EXPECT_EQ(App().boardOutcome, BOARD_OUTCOME_LOST);
	EXPECT_FALSE(aFlashes.empty());
	for (const auto& aFlash : aFlashes)
	{
		EXPECT_EQ(aFlash.first, CHALLENGE_STATE_STORM_FLASH_3);
		EXPECT_GE(aFlash.second, 100);
		EXPECT_LE(aFlash.second, 200);
	}
	App().KillBoard();
	App().Shutdown();
}

// The stormy night's belt player. The first plain zombie a wave brings turns into the boss, and
// the level is won only once the boss is down; its body takes damage only while its head is
// lowered. So the player builds a wall of shooters out of reach of the boss's stomps (columns 0
// to 4, lily pads first in the water rows), in the rows with the fewest shooters and the most
// danger, puts puff-shrooms in front of them, and keeps the cherry bombs on the belt: they go
// beside the boss while its head is down, or on a zombie that breaks through.
class StormyNightPlayGLTest : public StormyNightGLTest
{
protected:
	using Cell = std::pair<int, int>;

	// The boss's stomps reach every column from this one on.
	static constexpr int kSafeColumns = 5;

	static bool Walking(const Ririra& theRirira)
	{
		return !theRirira.dead && !theRirira.IsDeadOrDying() && theRirira.IsOnBoard() && theRirira.ririraType != BOSS &&
			theRirira.ririraType != BUNGEE_RIRIRA && theRirira.row >= 0 && theRirira.row < MAX_GRID_SIZE_Y;
	}

	// The boss's head is down, long enough for a cherry bomb's fuse.
	static bool BossOpen(Board& theBoard)
	{
		const Ririra* aBoss = theBoard.GetBossRirira();
		if (aBoss == nullptr)
			return false;
		return aBoss->phase == PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT || aBoss->phase == PHASE_BOSS_HEAD_SPIT ||
			(aBoss->phase == PHASE_BOSS_HEAD_IDLE_AFTER_SPIT && aBoss->phaseCounter > 150);
	}

	static bool Free(Board& theBoard, int theCol, int theRow, SeedType theSeed)
	{
		return theBoard.CanPlantAt(theCol, theRow, theSeed) == PLANTING_OK;
	}

	static int Health(const Ririra& theRirira)
	{
		return theRirira.bodyHealth + theRirira.helmHealth + theRirira.shieldHealth;
	}

	// Each row's danger: the walking zombies' health, weighing more the nearer the house.
	static std::vector<double> Danger(Board& theBoard)
	{
		std::vector<double> aDanger(MAX_GRID_SIZE_Y, 0.0);
		for (Ririra& aRirira : theBoard.zombies)
			if (Walking(aRirira))
				aDanger[aRirira.row] += Health(aRirira) * (1000.0 - std::max(aRirira.posX, 0.0f)) / 1000.0;
		return aDanger;
	}

	static int Shooters(Board& theBoard, int theRow)
	{
		int aCount = 0;
		for (Plant& aPlant : theBoard.plants)
			if (!aPlant.dead && aPlant.row == theRow && (aPlant.seedType == PEASHOOTER || aPlant.seedType == CACTUS))
				aCount++;
		return aCount;
	}

	static int OnBelt(Board& theBoard, SeedType theSeed)
	{
		int aCount = 0;
		for (int i = 0; i < theBoard.seedBank->numPackets; i++)
			aCount += theBoard.seedBank->seedPackets[i].packetType == theSeed ? 1 : 0;
		return aCount;
	}

	static Cell FirstFree(Board& theBoard, int theRow, SeedType theSeed, int theFromCol, int theToCol)
	{
		for (int c = theFromCol; c < theToCol; c++)
			if (Free(theBoard, c, theRow, theSeed))
				return { c, theRow };
		return { -1, -1 };
	}

	// The rows by what they lack: fewer shooters against more danger first.
	static std::vector<int> RowsByNeed(Board& theBoard)
	{
		const std::vector<double> aDanger = Danger(theBoard);
		std::vector<double> aNeed(MAX_GRID_SIZE_Y);
		for (int r = 0; r < MAX_GRID_SIZE_Y; r++)
			aNeed[r] = aDanger[r] / 300.0 - Shooters(theBoard, r);
		std::vector<int> aRows(MAX_GRID_SIZE_Y);
		for (int r = 0; r < MAX_GRID_SIZE_Y; r++)
			aRows[r] = r;
		std::stable_sort(aRows.begin(), aRows.end(), [&](int a, int b) { return aNeed[a] > aNeed[b]; });
		return aRows;
	}

	// A zombie that has broken through: the nearest the house past column 3, or a gargantuar
	// past the middle.
	static const Ririra* BreakThrough(Board& theBoard)
	{
		const Ririra* aNearest = nullptr;
		for (Ririra& aRirira : theBoard.zombies)
		{
			if (!Walking(aRirira))
				continue;
			const bool isGiant = aRirira.ririraType == GARGANTUAR || aRirira.ririraType == REDEYED_GARGANTUAR;
			if (aRirira.posX < (isGiant ? 480.0f : 260.0f) && (aNearest == nullptr || aRirira.posX < aNearest->posX))
				aNearest = &aRirira;
		}
		return aNearest;
	}

	static Cell CherryCell(Board& theBoard)
	{
		if (BossOpen(theBoard))
			for (int c : { 8, 7 })
				for (int r = 0; r < MAX_GRID_SIZE_Y; r++)
					if (Free(theBoard, c, r, CHERRY_BOMB))
						return { c, r };
		if (const Ririra* aRirira = BreakThrough(theBoard))
		{
			const int aCol = std::clamp(theBoard.PixelToGridX(int(aRirira->posX) + 40, 0), 0, MAX_GRID_SIZE_X - 1);
			for (int dc : { 0, 1, -1 })
				for (int dr : { 0, -1, 1 })
					if (aCol + dc >= 0 && aCol + dc < MAX_GRID_SIZE_X && Free(theBoard, aCol + dc, aRirira->row + dr, CHERRY_BOMB))
						return { aCol + dc, aRirira->row + dr };
		}
		return { -1, -1 };
	}

	static Cell PlantCell(Board& theBoard, SeedType theSeed)
	{
		switch (theSeed)
		{
		case CHERRY_BOMB:
			return CherryCell(theBoard);
		case LILY_PAD:
		{
			// The water row with fewer pads, from the house out, while the shooters need them;
			// beyond that only the belt's surplus, as the belt brings fewer pads while it holds a
			// few.
			Cell aBest { -1, -1 };
			const int aTo = OnBelt(theBoard, LILY_PAD) > 3 ? MAX_GRID_SIZE_X : kSafeColumns;
			for (int r = 0; r < MAX_GRID_SIZE_Y; r++)
				if (Cell aCell = FirstFree(theBoard, r, LILY_PAD, 0, aTo);
					aCell.first >= 0 && (aBest.first < 0 || aCell.first < aBest.first))
					aBest = aCell;
			return aBest;
		}
		case PUFF_SHROOM:
		{
			// In front of the shooters of the row most in danger.
			const std::vector<double> aDanger = Danger(theBoard);
			std::vector<int> aRows = RowsByNeed(theBoard);
			std::stable_sort(aRows.begin(), aRows.end(), [&](int a, int b) { return aDanger[a] > aDanger[b]; });
			for (int r : aRows)
				if (Cell aCell = FirstFree(theBoard, r, theSeed, 3, MAX_GRID_SIZE_X); aCell.first >= 0)
					return aCell;
			break;
		}
		default:
			for (int aTo : { kSafeColumns, MAX_GRID_SIZE_X })
				for (int r : RowsByNeed(theBoard))
					if (Cell aCell = FirstFree(theBoard, r, theSeed, 0, aTo); aCell.first >= 0)
						return aCell;
			break;
		}
		return { -1, -1 };
	}

	static int PlantsAt(Board& theBoard, Cell theCell, SeedType theSeed)
	{
		int aCount = 0;
		for (Plant& aPlant : theBoard.plants)
			aCount += !aPlant.dead && aPlant.column == theCell.first && aPlant.row == theCell.second &&
					aPlant.seedType == theSeed ? 1 : 0;
		return aCount;
	}

	static Coin* Loose(Board& theBoard, CoinType theType)
	{
		for (Coin& aCoin : theBoard.coins)
			if (!aCoin.dead && !aCoin.isBeingCollected && aCoin.coinType == theType)
				return &aCoin;
		return nullptr;
	}

	// One step: the trophy once it falls; a held packet planted where it goes; else the belt's
	// first packet taken when it has a place.
	void Play(Board& theBoard)
	{
		CursorObject* aCursor = theBoard.cursorObject;
		if (Coin* aTrophy = Loose(theBoard, COIN_AWARD_TROPHY))
		{
			mTrophyClicked = true;
			ClickNow(theBoard.mX + int(aTrophy->posX) + aTrophy->width / 2,
				theBoard.mY + int(aTrophy->posY) + aTrophy->height / 2);
			return;
		}
		if (aCursor->cursorType == HELD_BANK_PLANT)
		{
			const Cell aCell = PlantCell(theBoard, aCursor->seedType);
			if (aCell.first >= 0)
			{
				const SeedType aSeed = aCursor->seedType;
				if (aSeed == CHERRY_BOMB)
					(BossOpen(theBoard) ? mBossCherries : mRescueCherries)++;
				const int aBefore = PlantsAt(theBoard, aCell, aSeed);
				ClickCell(aCell.first, aCell.second);
				mPlanted++;
				if (PlantsAt(theBoard, aCell, aSeed) != aBefore + 1 || aCursor->cursorType != HELD_NOTHING)
					mRefused++;
			}
			return;
		}
		if (aCursor->cursorType != HELD_NOTHING)
			return;
		SeedBank& aBank = *theBoard.seedBank;
		for (int i = 0; i < aBank.numPackets; i++)
		{
			const SeedPacket& aPacket = aBank.seedPackets[i];
			// NOTE: a packet still sliding in lies over the shovel's box at first.
			if (aPacket.packetType == SEED_NONE || aPacket.offsetX > 0 ||
				PlantCell(theBoard, aPacket.packetType).first < 0)
				continue;
			ClickNow(aBank.x + aPacket.x + aPacket.offsetX + 25, aBank.y + aPacket.y + 35);
			return;
		}
	}

	// Plays one update: a step of the player every fifth, and the count of updates on which the
	// belt was full (a packet the belt picks then is lost). A failure once the zombies have won.
	testing::AssertionResult PlayUpdate(Board& theBoard, int theUpdate)
	{
		if (App().gameScene == APP_SCENE_RIRIRAS_WON)
			return testing::AssertionFailure()
				<< "lost at update " << theUpdate << " with " << mPlanted << " planted (cherry bombs: " << mBossCherries
				<< " at the boss, " << mRescueCherries << " on zombies that broke through), wave "
				<< theBoard.currentWave << " of " << theBoard.numWaves << ", " << Zombies(theBoard);
		if (App().gameScene == APP_SCENE_PLAYING && App().GetDialogCount() == 0 && theUpdate % 5 == 0)
			Play(theBoard);
		if (theBoard.seedBank->GetNumSeedsOnConveyorBelt() == SeedBank::MAX_PACKETS)
			mFullBeltUpdates++;
		return RunUpdates(1);
	}

	int mPlanted = 0;
	int mRefused = 0;
	int mFullBeltUpdates = 0;
	int mBossCherries = 0;
	int mRescueCherries = 0;
	bool mTrophyClicked = false;
};

// Where the scripted plays start: a random state whose level the player holds past its eighth
// wave.
constexpr uint32_t kPlaySeed = 1;

// NOTE: the player does not win the level. The roster turns its first plain zombie into the boss,
// 60000 health in this mode, and the level ends only with the boss down and all 30 waves sent;
// with a boss on the board Easy never hurries a wave, so the last comes after about 90000
// updates. The boss's body takes damage only while its head is lowered, about once in 9000
// updates on Easy at first. Below four fifths of its health the van it drops at half of its
// bungee attacks sets the head's wait back to its full length, so the head comes down once in
// 18000 updates on average, and the zombies it drops turn into gargantuars, zombonis and
// catapults after 25000 updates. Traced on Easy with this player from several random states:
// lost between updates 30000 and 79000, at waves 11 to 26 of 30, with 30200 of the boss's health
// taken at best. So one test holds the night for eight waves and the other brings the boss down
// itself to reach the win.
TEST_F(StormyNightPlayGLTest, ABeltPlayerPlantsWhatTheBeltBringsAndHoldsEightWaves)
{
	constexpr int kWaves = 8;
	mStartSeed = kPlaySeed;
	ASSERT_TRUE(EnterStorm());
	Board* aBoard = App().board;
	FewerDrawnFrames aFewerDraws(App(), 1000);
	UnrasterizedFrames aFramesUnseen;
	int i = 0;
	for (; i < 40000 && aBoard->currentWave < kWaves; i++)
		ASSERT_TRUE(PlayUpdate(*aBoard, i));
	ASSERT_EQ(aBoard->currentWave, kWaves) << "after " << i << " updates";
	// Every packet taken went into its cell, and no packet the belt picked was lost to a full belt.
	EXPECT_EQ(mRefused, 0);
	EXPECT_EQ(mFullBeltUpdates, 0);
	EXPECT_GE(mPlanted, 40);
	// The boss's lowered head took the cherry bombs saved for it.
	const Ririra* aBoss = aBoard->GetBossRirira();
	ASSERT_NE(aBoss, nullptr);
	ASSERT_FALSE(aBoss->IsDeadOrDying());
	EXPECT_GE(mBossCherries, 4);
	EXPECT_LE(aBoss->bodyHealth, aBoss->bodyMaxHealth - 4 * 1800);
	App().KillBoard();
	App().Shutdown();
}

// The same player up to the boss's first lowered head; there the test stands in for the rest of
// the night: every wave counts as sent, and the boss takes its whole health through its own
// damage call, which leaves it at 1 to run its end. The player clears the zombies left, the last
// one's death drops the trophy, and the click on it records the mode as beaten.
TEST_F(StormyNightPlayGLTest, WithTheBossBroughtDownThePlayerWinsAndTheTrophyIsSaved)
{
	mStartSeed = kPlaySeed;
	ASSERT_TRUE(EnterStorm());
	Board* aBoard = App().board;
	std::optional<FewerDrawnFrames> aFewerDraws(std::in_place, App(), 1000);
	std::optional<UnrasterizedFrames> aFramesUnseen(std::in_place);
	int i = 0;
	auto aHeadDown = [&]
	{
		const Ririra* aBoss = aBoard->GetBossRirira();
		return aBoss != nullptr && aBoss->phase == PHASE_BOSS_HEAD_IDLE_BEFORE_SPIT;
	};
	for (; i < 20000 && !aHeadDown(); i++)
		ASSERT_TRUE(PlayUpdate(*aBoard, i));
	ASSERT_TRUE(aHeadDown()) << "no lowered head after " << i << " updates";
	aBoard->currentWave = aBoard->numWaves;
	Ririra* aBoss = aBoard->GetBossRirira();
	aBoss->TakeDamage(aBoss->bodyHealth, 0);
	ASSERT_EQ(aBoss->bodyHealth, 1);
	const int aDown = i;
	for (; i < aDown + 10000 && App().board == aBoard; i++)
		ASSERT_TRUE(PlayUpdate(*aBoard, i));
	ASSERT_NE(App().board, aBoard) << "no end " << i - aDown << " updates after the boss went down, "
								   << Zombies(*aBoard);
	EXPECT_TRUE(mTrophyClicked);
	EXPECT_EQ(mRefused, 0);
	aFramesUnseen.reset();
	aFewerDraws.reset();
	ASSERT_TRUE(LeaveWonBoard());
	EXPECT_EQ(SavedProfile().ChallengeRecord(GAME_MODE_DARK_STORMY_NIGHT), 1u);
	App().Shutdown();
}

class RainingSeedsGLTest : public StormyNightGLTest
{
};

TEST_F(RainingSeedsGLTest, AFallingPacketIsClickedAndPlanted)
{
	ASSERT_TRUE(StartGame());
	// Nothing here reads the screen.
	UnrasterizedFrames aFramesUnseen;
	ASSERT_TRUE(EnterMiniGame("Ann", GAME_MODE_ITS_RAINING_SEEDS));
	// The intro pans over the street before play.
	ASSERT_TRUE(StepUntil([&] { return App().board != nullptr && App().gameScene == APP_SCENE_PLAYING; }, 8000,
		"the raining seeds in play"));
	Board& aBoard = *App().board;
	Coin* aPacket = nullptr;
	int aCol = -1;
	int aRow = -1;
	// A packet whose plant has a free cell, while it is still falling.
	ASSERT_TRUE(UpdateUntil(
		[&]
		{
			for (Coin& aCoin : aBoard.coins)
			{
				if (aCoin.dead || aCoin.coinType != COIN_USABLE_SEEDS || aCoin.isBeingCollected || aCoin.posY < 100.0f)
					continue;
				for (int c = 0; c < MAX_GRID_SIZE_X && aCol < 0; c++)
					for (int r = 0; r < 5 && aCol < 0; r++)
						if (aBoard.CanPlantAt(c, r, aCoin.usableSeedType) == PLANTING_OK)
						{
							aCol = c;
							aRow = r;
						}
				if (aCol >= 0)
				{
					aPacket = &aCoin;
					return true;
				}
			}
			return false;
		},
		3000, "a falling packet"));
	const SeedType aType = aPacket->usableSeedType;
	ClickNow(aBoard.mX + int(aPacket->posX) + 25, aBoard.mY + int(aPacket->posY) + 35);
	ASSERT_EQ(aBoard.cursorObject->cursorType, HELD_COIN_PLANT);
	EXPECT_EQ(aBoard.cursorObject->seedType, aType);
	ClickCell(aCol, aRow);
	int aPlanted = 0;
	for (Plant& aPlant : aBoard.plants)
		aPlanted += !aPlant.dead && aPlant.column == aCol && aPlant.row == aRow && aPlant.seedType == aType ? 1 : 0;
	EXPECT_EQ(aPlanted, 1) << "seed type " << aType << " at " << aCol << ", " << aRow;
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_NOTHING);
	App().KillBoard();
	App().Shutdown();
}

} // namespace TarvonTest
