// Tests of the board's character keys sent through the widget manager: the digit and shovel
// shortcuts of every player, and the developer keys of the debug mode by step (garden, tree,
// every board, the boss and the play keys), each traced before it acts.
#include "tests/game/BoardKeysTestKit.h"

#include "game/Challenge.h"
#include "game/CursorObject.h"
#include "game/Ririra.h"
#include "game/SeedPacket.h"
#include "game/system/PlayerInfo.h"
#include "game/system/StoreItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace TarvonTest
{
namespace
{

// Sends single characters to a board through the widget manager and checks the state each one
// leaves. A test builds a board with KeyBoard, or with Banked when it needs seed packets, sets the
// debug switch, calls Char and then reads the board, the application, the player or the recorded
// sounds. The larger part is a table of rows run by one loop, which makes a new board for each row
// but shares the player and the application between them. The slow-motion globals are shared as
// well, so the destructor puts them back.
class BoardKeyCharTest : public BoardKeysTest
{
protected:
	~BoardKeyCharTest() override
	{
		// These globals outlive the fixture. The '7' key turns gSlowMo on, and without the reset
		// the next test in the process would start in slow motion.
		gSlowMo = false;
		gFastMo = false;
		gSlowMoCounter = 0;
		A().freePlanting = false;
	}

	// A board in play with a bank of theCount peashooter packets.
	Board& Banked(int theCount, int theMode = GAME_MODE_ADVENTURE)
	{
		Board& aBoard = KeyBoard(theMode);
		aBoard.seedBank->numPackets = theCount;
		for (int i = 0; i < theCount; i++)
		{
			aBoard.seedBank->seedPackets[i].SetPacketType(PEASHOOTER, SEED_NONE);
			// Slots stand 51 apart from x 85, so slot 2 lies at 85 + 102 = 187.
			aBoard.seedBank->seedPackets[i].x = 85 + 51 * i;
			aBoard.seedBank->seedPackets[i].y = 8;
		}
		// Enough sun that the price does not stop a pick; a test about too little sun lowers it
		// afterwards.
		aBoard.sunMoney = 500;
		return aBoard;
	}

	int CountRiriras(RiriraType theType)
	{
		// Counts in mBoard, the latest board, and skips the dead ones, which zombies.size may
		// still include.
		int aCount = 0;
		for (Ririra& aRirira : mBoard->zombies)
			aCount += !aRirira.dead && aRirira.ririraType == theType ? 1 : 0;
		return aCount;
	}
};

TEST_F(BoardKeyCharTest, WithoutTheDebugModeOnlyTheShortcutsAct)
{
	A().mDebugKeysEnabled = false;
	Board& aBoard = Banked(6);
	// A value that both '-' and '9' would visibly change if they acted.
	aBoard.sunMoney = 50;
	// With six packets '7' and '9' name no slot, so they would fall through to the developer keys,
	// which are off here.
	for (char aKey : {'z', '9', '-', '!', 'l', '$', 'B', 'a', '7'})
	{
		SCOPED_TRACE(aKey);
		Char(aKey);
	}
	EXPECT_EQ(aBoard.debugTextMode, DEBUG_TEXT_NONE);
	EXPECT_EQ(aBoard.sunMoney, 50);
	EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_NONE);
	EXPECT_EQ(A().GetDialogCount(), 0);
	EXPECT_EQ(mPlayer->coins, 0);
	EXPECT_EQ(aBoard.fogBlownCountDown, 0);
	EXPECT_EQ(aBoard.zombies.size, 0u);
	EXPECT_FALSE(gSlowMo);
	// With the debug mode off, not even the trace line is written.
	EXPECT_FALSE(mLogs.Contains("Board cheat key"));

	// The sun is raised from 50 before the pick; the shortcut itself works without the debug mode.
	aBoard.sunMoney = 100;
	Char('1');
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_BANK_PLANT);
}

TEST_F(BoardKeyCharTest, ADigitPicksItsSlotAndGivesItBackWhenPressedAgain)
{
	// The debug mode is on to show that a digit naming a filled slot goes to that slot and not to
	// a developer key.
	A().mDebugKeysEnabled = true;
	Board& aBoard = Banked(6);
	Char('1');
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_BANK_PLANT);
	EXPECT_EQ(aBoard.cursorObject->seedBankIndex, 0);
	EXPECT_FALSE(aBoard.seedBank->seedPackets[0].active);
	// Forgets the sounds of the pick, so the single tap counted below belongs to giving the packet
	// back.
	ClearPlays();
	Char('1');
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_NOTHING);
	EXPECT_TRUE(aBoard.seedBank->seedPackets[0].active);
	EXPECT_EQ(Plays(KEY_SOUND_TAP2), 1);

	// Another digit gives the held packet back and picks its own.
	Char('1');
	// Digits count from 1 and slots from 0, so '3' takes index 2.
	Char('3');
	EXPECT_EQ(aBoard.cursorObject->seedBankIndex, 2);
	EXPECT_TRUE(aBoard.seedBank->seedPackets[0].active);
	EXPECT_FALSE(aBoard.seedBank->seedPackets[2].active);

	// No seventh slot: the key goes on to the developer keys.
	Char('7');
	// '7' would be index 6, beyond the six packets. The held packet stays in the hand and the
	// developer key switches slow motion on.
	EXPECT_EQ(aBoard.cursorObject->seedBankIndex, 2);
	EXPECT_TRUE(gSlowMo);
}

TEST_F(BoardKeyCharTest, TheQuoteTakesTheShovelAndDropsItAgain)
{
	A().mDebugKeysEnabled = false;
	Board& aBoard = Banked(2);
	aBoard.showShovel = true;
	// Taking the shovel during this tutorial step also moves the tutorial on to the digging step.
	aBoard.tutorialState = TUTORIAL_SHOVEL_PICKUP;
	Char('"');
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_SHOVEL);
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_SHOVEL_DIG);
	EXPECT_EQ(Plays(KEY_SOUND_SHOVEL), 1);
	Char('"');
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_NOTHING);
	EXPECT_EQ(Plays(KEY_SOUND_TAP2), 1);

	// On a paused board the same key takes nothing.
	aBoard.paused = true;
	Char('"');
	EXPECT_EQ(aBoard.cursorObject->cursorType, HELD_NOTHING);
}

// One row: the board a key meets, the key, and what it leaves.
struct KeyCase
{
	// Shown by SCOPED_TRACE when a check of the row fails.
	const char* mName;
	int mMode;
	char mKey;
	// Runs on the new board before the key is sent; mCheck runs on the same board after it.
	std::function<void(Board&)> mSetUp;
	std::function<void(Board&)> mCheck;
	// Stands last and has a default, so rows on the day lawn can leave it out.
	StageBackground mBackground = BACKGROUND_DAY;
};

TEST_F(BoardKeyCharTest, DeveloperKeysActByStep)
{
	// Rows that use the fixture's player, zombies or dialogs capture this; the others work on the
	// board alone.
	const KeyCase kCases[] = {
		{"'-' takes 100 sun, not below 0", GAME_MODE_ADVENTURE, '-', [](Board& b) { b.sunMoney = 50; },
			[](Board& b)
			{
				// 50 - 100 would be -50; the sun stops at 0.
				EXPECT_EQ(b.sunMoney, 0);
			}},
		{"'9' fills the sun up to its cap", GAME_MODE_ADVENTURE, '9', [](Board& b) { b.sunMoney = 50; },
			[](Board& b)
			{
				// The key sets the sun to the cap whatever was there, unlike '0', which adds 100.
				EXPECT_EQ(b.sunMoney, 9990);
			}},
		{"'0' gives 100 sun", GAME_MODE_ADVENTURE, '0', [](Board& b) { b.sunMoney = 50; },
			[](Board& b)
			{
				EXPECT_EQ(b.sunMoney, 150);
			}},
		{"'$' pays 100 units and shows the bank", GAME_MODE_ADVENTURE, '$', [](Board&) {},
			[this](Board& b)
			{
				// The exact amount holds because the loop sets the coins to 0 before each row.
				EXPECT_EQ(mPlayer->coins, 100);
				EXPECT_EQ(b.coinBankFadeCount, 1000);
				EXPECT_EQ(Plays(KEY_SOUND_BUTTONCLICK), 1);
			}},
		{"'B' blows the fog away", GAME_MODE_ADVENTURE, 'B', [](Board&) {},
			[](Board& b)
			{
				EXPECT_EQ(b.fogBlownCountDown, 2200);
			}},
		{"'/' brings the next wave", GAME_MODE_ADVENTURE, '/', [](Board& b) { b.ririraCountDown = 900; },
			[](Board& b)
			{
				EXPECT_EQ(b.ririraCountDown, 6);
			}},
		{"'?' cuts a huge-wave countdown", GAME_MODE_ADVENTURE, '?',
			[](Board& b)
			{
				b.ririraCountDown = 900;
				b.hugeWaveCountDown = 500;
			},
			[](Board& b)
			{
				// While a huge wave is announced only its own countdown is cut, from 500 to 1; the
				// ordinary wave countdown keeps its 900.
				EXPECT_EQ(b.hugeWaveCountDown, 1);
				EXPECT_EQ(b.ririraCountDown, 900);
			}},
		{"'C' adds a catapult", GAME_MODE_ADVENTURE, 'C', [](Board&) {},
			[this](Board&)
			{
				EXPECT_EQ(CountRiriras(CATAPULT_RIRIRA), 1);
			}},
		{"'a' adds a flag zombie, not its mirror", GAME_MODE_ADVENTURE, 'a', [](Board&) {},
			[this](Board& b)
			{
				EXPECT_EQ(CountRiriras(FLAG_RIRIRA), 1);
				// The total of one shows that nothing else came along with the flag zombie.
				EXPECT_EQ(b.zombies.size, 1u);
			}},
		{"'R' needs a pool", GAME_MODE_ADVENTURE, 'R', [](Board&) {},
			[](Board& b)
			{
				EXPECT_EQ(b.zombies.size, 0u);
			}},
		{"'n' needs a pool", GAME_MODE_ADVENTURE, 'n', [](Board&) {},
			[](Board& b)
			{
				EXPECT_EQ(b.zombies.size, 0u);
			}},
		{"'R' on the pool adds a dolphin rider", GAME_MODE_ADVENTURE, 'R', [](Board&) {},
			[this](Board&) { EXPECT_EQ(CountRiriras(DOLPHIN_RIDER_RIRIRA), 1); }, BACKGROUND_POOL},
		{"'z' steps the debug text", GAME_MODE_ADVENTURE, 'z', [](Board& b) { b.debugTextMode = DEBUG_TEXT_COLLISION; },
			[](Board& b)
			{
				// Collision is the last step, so the next press wraps round to no debug text.
				EXPECT_EQ(b.debugTextMode, DEBUG_TEXT_NONE);
			}},
		{"'!' ends the level at once", GAME_MODE_ADVENTURE, '!',
			[this](Board& b)
			{
				// Seven of ten waves are still to come and a zombie is alive, so the level could
				// not have ended by itself.
				b.numWaves = 10;
				b.currentWave = 3;
				Add(CONEHEAD_RIRIRA);
			},
			[this](Board& b)
			{
				EXPECT_EQ(A().boardOutcome, BOARD_OUTCOME_LEVEL_JUMP);
				EXPECT_EQ(CountRiriras(CONEHEAD_RIRIRA), 0);
				EXPECT_EQ(b.boardFadeOutCounter, 200);
			}},
		{"'l' opens the level jump", GAME_MODE_ADVENTURE, 'l', [](Board&) {},
			[this](Board&)
			{
				EXPECT_TRUE(DialogOpen(VOVE_DIALOG_CHEAT));
			}},
		{"'<' opens the options", GAME_MODE_ADVENTURE, '<', [](Board&) {},
			[this](Board&)
			{
				EXPECT_TRUE(DialogOpen(VOVE_DIALOG_NEW_OPTIONS));
			}},
		{"'8' switches free planting", GAME_MODE_ADVENTURE, '8', [](Board&) {},
			[this](Board&)
			{
				EXPECT_TRUE(A().freePlanting);
			}},
		// 29, then grown once.
		{"the tree sets its height", GAME_MODE_TREE_OF_WISDOM, '3', [](Board&) {},
			[this](Board&)
			{
				EXPECT_EQ(mPlayer->ChallengeRecord(GAME_MODE_TREE_OF_WISDOM), 30u);
			}},
		{"the tree's 'b' cuts its countdown", GAME_MODE_TREE_OF_WISDOM, 'b',
			[](Board& b) { b.challenge->stateCounter = 400; },
			[](Board& b)
			{
				EXPECT_EQ(b.challenge->stateCounter, 1);
			}},
		{"the tree takes every key", GAME_MODE_TREE_OF_WISDOM, 'z', [](Board&) {},
			[](Board& b)
			{
				// On an ordinary board 'z' would step the text from none to zombie spawning; here
				// the key stops at the tree.
				EXPECT_EQ(b.debugTextMode, DEBUG_TEXT_NONE);
			}},
		{"the garden's chocolate", GAME_MODE_ZEN_GARDEN, 'c',
			[this](Board&) { mPlayer->purchases[STORE_ITEM_CHOCOLATE] = 999; },
			[this](Board&)
			{
				// The stored 999 counts as an empty stock, so the first chocolate gives
				// kConsumableBase + 1 and not 1000 more.
				EXPECT_EQ(mPlayer->purchases[STORE_ITEM_CHOCOLATE], kConsumableBase + 1u);
			}},
		{"the garden's chocolate counts on", GAME_MODE_ZEN_GARDEN, 'c',
			[this](Board&) { mPlayer->purchases[STORE_ITEM_CHOCOLATE] = kConsumableBase + 3; },
			[this](Board&)
			{
				// With three in stock the key adds one: base + 3 becomes base + 4.
				EXPECT_EQ(mPlayer->purchases[STORE_ITEM_CHOCOLATE], kConsumableBase + 4u);
			}},
		{"the garden leaves other keys to every board", GAME_MODE_ZEN_GARDEN, 'z', [](Board&) {},
			[](Board& b)
			{
				// The garden has no use for 'z', so it takes the usual step from none to zombie
				// spawning.
				EXPECT_EQ(b.debugTextMode, DEBUG_TEXT_RIRIRA_SPAWN);
			}},
	};
	A().mDebugKeysEnabled = true;
	for (const KeyCase& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The player and the application outlive each row, so coins, outcome and open dialogs are
		// cleared here. Free planting is not reset in this loop and stays on after the '8' row.
		mPlayer->coins = 0;
		A().boardOutcome = BOARD_OUTCOME_NONE;
		// Closes what an earlier row opened, such as the level jump. The qualified name calls the
		// base class's KillDialog and passes by any override in the game's application class.
		for (int anId = 0; anId < 100; anId++)
			mApp->Vorla::VorlaAppBase::KillDialog(anId);
		Board& aBoard = KeyBoard(aCase.mMode, APP_SCENE_PLAYING, aCase.mBackground);
		aCase.mSetUp(aBoard);
		// Comes after the set-up, so only sounds caused by the key are counted.
		ClearPlays();
		Char(aCase.mKey);
		aCase.mCheck(aBoard);
	}
}

TEST_F(BoardKeyCharTest, WithABossTheBossKeysActOnItInsteadOfAddingZombies)
{
	A().mDebugKeysEnabled = true;
	Board& aBoard = KeyBoard();
	Ririra& aBoss = Add(BOSS);
	// Both counters start well above 0, so a reset by its key cannot be mistaken for the starting
	// value.
	aBoss.bossBungeeCounter = 500;
	aBoss.bossStompCounter = 500;
	aBoss.bodyHealth = 40000;
	Char('b');
	EXPECT_EQ(aBoss.bossBungeeCounter, 0);
	Char('s');
	EXPECT_EQ(aBoss.bossStompCounter, 0);
	// The one zombie is the boss itself, so neither key added another.
	EXPECT_EQ(aBoard.zombies.size, 1u);
	Char('d');
	// One press takes 10000: 40000 becomes 30000.
	EXPECT_EQ(aBoss.bodyHealth, 30000);
}

TEST_F(BoardKeyCharTest, DeveloperKeysTraceFirstAndPlayKeysWaitForPlay)
{
	A().mDebugKeysEnabled = true;
	// The intro scene separates the two kinds of key: 'z' works in it, while 'C' and '9' wait for
	// play.
	Board& aBoard = KeyBoard(GAME_MODE_ADVENTURE, APP_SCENE_LEVEL_INTRO);
	Char('z');
	EXPECT_TRUE(mLogs.Contains("Board cheat key 'z'"));
	EXPECT_EQ(aBoard.debugTextMode, DEBUG_TEXT_RIRIRA_SPAWN);
	Char('C');
	Char('9');
	// No catapult and no sun: both keys were ignored, though the debug mode is on.
	EXPECT_EQ(aBoard.zombies.size, 0u);
	EXPECT_EQ(aBoard.sunMoney, 0);
}

} // namespace
} // namespace TarvonTest
