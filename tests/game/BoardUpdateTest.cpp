// Tests of the board update: what a paused board still does, the shake's draws and curve, the
// coin-bank countdown and the dialogs brought above the board, the clocks of each scene, the
// blown fog's three phases, the first tick of a first play, the walk over a pool and the
// freeing of dead objects.
#include "tests/game/BoardTestKit.h"
#include "tests/game/ScopedSwap.h"

#include "effects/DataArray.h"
#include "effects/EffectSystem.h"
#include "effects/TarvCommon.h"
#include "effects/TarvParticle.h"
#include "effects/TarvStringFile.h"
#include "effects/Definition.h"
#include "framework/Dialog.h"
#include "framework/MTRand.h"
#include "framework/WidgetManager.h"
#include "game/CursorObject.h"
#include "game/MessageWidget.h"
#include "game/Resources.h"
#include "game/widget/GameButton.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

// Ticks a board by calling its Update directly instead of through the widget manager, so a test
// decides exactly how many ticks pass and in which scene. The scene lives in the application and
// outlasts a board, so tests that set it put APP_SCENE_GAME_LOADING back before the fixture tears
// down. Expected shake and fog positions are computed with the game's own curve functions, and the
// random draws are followed by a second generator with the same seed. The pool tests cover the
// other half of a tick: dead objects are skipped by the walk and stay in their pools until they
// are freed explicitly.
class BoardUpdateTest : public BoardTest
{
protected:
	void Updates(Board& theBoard, int theCount)
	{
		for (int i = 0; i < theCount; i++)
			theBoard.Update();
	}
	Vorla::Dialog* OpenDialog(int theId)
	{
		// The id is given to the dialog and again to AddDialog, because the application looks
		// dialogs up by it.
		auto* aDialog = new Vorla::Dialog(nullptr, nullptr, theId, false, "", "", "", 0);
		aDialog->Resize(100, 100, 200, 100);
		A().AddDialog(theId, aDialog);
		return aDialog;
	}
};

TEST_F(BoardUpdateTest, APausedBoardCountsUpdatesAndNothingElse)
{
	Board& aBoard = MakeBoard();
	A().gameScene = APP_SCENE_PLAYING;
	A().speedUp = true;
	// A running update copies this into prevMouseX. The paused part below changes the mouse to 99
	// and expects 321 to remain.
	A().mWidgetManager->mLastMouseX = 321;
	aBoard.Update();
	EXPECT_EQ(aBoard.fastButton->buttonImage, Vorla::IMAGE_FASTBUTTON_HIGHLIGHT);
	EXPECT_EQ(aBoard.fastButton->overImage, Vorla::IMAGE_FASTBUTTON_HIGHLIGHT);
	EXPECT_EQ(aBoard.fastButton->downImage, Vorla::IMAGE_FASTBUTTON);
	EXPECT_EQ(aBoard.prevMouseX, 321);

	// Starts a 12 tick shake, which the pause must hold at 12 and with the board unmoved.
	aBoard.ShakeBoard(6, 4);
	aBoard.paused = true;
	aBoard.cursorObject->visible = true;
	aBoard.cursorPreview->visible = true;
	A().mWidgetManager->mLastMouseX = 99;
	const int anUpdates = aBoard.updateCount;
	const int anEffects = aBoard.effectCounter;
	const int aMain = aBoard.mainCounter;
	Updates(aBoard, 10);
	EXPECT_EQ(aBoard.updateCount, anUpdates + 10);
	EXPECT_EQ(aBoard.effectCounter, anEffects);
	EXPECT_EQ(aBoard.mainCounter, aMain);
	EXPECT_EQ(aBoard.prevMouseX, 321);
	EXPECT_EQ(aBoard.shakeCounter, 12);
	EXPECT_EQ(aBoard.mX, 0);
	EXPECT_FALSE(aBoard.cursorObject->visible);
	EXPECT_FALSE(aBoard.cursorPreview->visible);
	// Pausing also switches the speed-up off, which is why the normal and highlighted button
	// images trade places below.
	EXPECT_FALSE(A().speedUp);
	EXPECT_EQ(aBoard.fastButton->buttonImage, Vorla::IMAGE_FASTBUTTON);
	EXPECT_EQ(aBoard.fastButton->overImage, Vorla::IMAGE_FASTBUTTON);
	EXPECT_EQ(aBoard.fastButton->downImage, Vorla::IMAGE_FASTBUTTON_HIGHLIGHT);

	aBoard.paused = false;
	aBoard.Update();
	EXPECT_EQ(aBoard.effectCounter, anEffects + 1);
	EXPECT_EQ(aBoard.mainCounter, aMain + 1);
	// The shake resumes where it was held, from 12 to 11, so ticks spent paused are not lost from
	// it.
	EXPECT_EQ(aBoard.shakeCounter, 11);
	A().gameScene = APP_SCENE_GAME_LOADING;
}

// Each shaking tick draws Rand(3) once (0 flips the horizontal amplitude) and places the board
// on the Bounce curve; the last tick puts it back without a draw.
TEST_F(BoardUpdateTest, ShakeFollowsTheBounceCurveWithOneDrawPerTick)
{
	constexpr uint32_t kSeed = 20240611;
	Board& aBoard = MakeBoard();
	aBoard.ShakeBoard(6, 4);
	// Seeded after the board is made and the shake started, so that draws made by those steps
	// cannot put the game's generator out of line with the reference.
	Vorla::SRand(kSeed);
	Vorla::MTRand aReference(kSeed);
	// Carried from tick to tick: a flip changes the stored amplitude, and the new sign lasts until
	// the next flip.
	int anAmountX = 6;
	int aFlips = 0;
	// The counter starts at 12, so these are the 11 ticks that draw, leaving 11 down to 1.
	for (int aCounter = 11; aCounter >= 1; aCounter--)
	{
		SCOPED_TRACE(aCounter);
		aBoard.Update();
		if (aReference.Next(3) == 0)
		{
			anAmountX = -anAmountX;
			aFlips++;
		}
		EXPECT_EQ(aBoard.shakeCounter, aCounter);
		EXPECT_EQ(aBoard.shakeAmountX, anAmountX);
		EXPECT_EQ(aBoard.shakeAmountY, 4);
		// The curve is read at the counter's value after the tick and with the sign after this
		// tick's flip.
		EXPECT_EQ(aBoard.mX, TarvAnimateCurve(12, 0, aCounter, 0, anAmountX, TarvCurves::Bounce));
		EXPECT_EQ(aBoard.mY, TarvAnimateCurve(12, 0, aCounter, 0, 4, TarvCurves::Bounce));
	}
	// Without at least one flip under this seed the sign checks above would prove nothing.
	EXPECT_GT(aFlips, 0);
	aBoard.Update();
	EXPECT_EQ(aBoard.shakeCounter, 0);
	EXPECT_EQ(aBoard.mX, 0);
	EXPECT_EQ(aBoard.mY, 0);
	// The next values agree only if both generators have made the same number of draws: 11, with
	// none on the tick that ended the shake.
	EXPECT_EQ(Vorla::Rand(), static_cast<int>(aReference.Next()));
}

// A shake rides on where the board stands: on a board moved away from (0, 0) it returns to that
// place, and on a board a pan moves before every update (as the level intro and the zombies' win
// move it) the board stays within the shake's amplitude of the pan and ends where the pan is.
TEST_F(BoardUpdateTest, AShakeReturnsTheBoardToWhereItStandsOrIsPannedTo)
{
	struct Case
	{
		const char* mName;
		int mPanStep;
	};
	for (const Case& aCase : { Case { "standing at the house", 0 }, Case { "panned each update", 7 } })
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = MakeBoard();
		int aPanX = -220;
		// Away from (0, 0), so a shake that put the board back at the origin would be noticed.
		aBoard.Move(aPanX, 10);
		aBoard.ShakeBoard(3, -4);
		for (int i = 0; i < 12; i++)
		{
			aPanX += aCase.mPanStep;
			// Passes the board's current, possibly shaken y back in, so the pan moves x alone.
			// Update must still tell the shake's part of that y from the place the board stands
			// at.
			if (aCase.mPanStep != 0)
				aBoard.Move(aPanX, aBoard.mY);
			aBoard.Update();
			// The bounds are the amplitudes given to ShakeBoard, 3 across and 4 down, measured
			// from the pan's place at this tick.
			EXPECT_LE(std::abs(aBoard.mX - aPanX), 3) << "tick " << i;
			EXPECT_LE(std::abs(aBoard.mY - 10), 4) << "tick " << i;
		}
		EXPECT_EQ(aBoard.shakeCounter, 0);
		// With a step of 7 the twelve ticks move the pan by 84, from -220 to -136.
		EXPECT_EQ(aBoard.mX, aPanX);
		EXPECT_EQ(aBoard.mY, 10);
	}
}

TEST_F(BoardUpdateTest, CoinBankFadeHoldsWhileTheUpgradeDialogIsOpen)
{
	Board& aBoard = MakeBoard();
	aBoard.coinBankFadeCount = 5;
	aBoard.Update();
	EXPECT_EQ(aBoard.coinBankFadeCount, 4);
	OpenDialog(VOVE_DIALOG_UPGRADE);
	Updates(aBoard, 3);
	// The count stays at 4 over three updates while the upgrade dialog is up.
	EXPECT_EQ(aBoard.coinBankFadeCount, 4);
	A().KillDialog(VOVE_DIALOG_UPGRADE);
	OpenDialog(VOVE_DIALOG_IMITATER);
	// Another dialog does not hold the fade. Four updates take the count from 4 to 0 and the fifth
	// shows that it does not go below zero.
	Updates(aBoard, 5);
	EXPECT_EQ(aBoard.coinBankFadeCount, 0);
}

TEST_F(BoardUpdateTest, OpenDialogsComeAboveTheBoardInListOrder)
{
	Board& aBoard = MakeBoard();
	Vorla::WidgetManager& aManager = *A().mWidgetManager;
	Vorla::Dialog* aFirst = OpenDialog(VOVE_DIALOG_MESSAGE);
	Vorla::Dialog* aSecond = OpenDialog(VOVE_DIALOG_IMITATER);
	aManager.AddWidget(&aBoard);
	// The board now covers both dialogs, so their place above it afterwards can only come from the
	// update.
	aManager.BringToFront(&aBoard);
	ASSERT_EQ(aManager.mWidgets.back(), &aBoard);
	aBoard.Update();
	// The step back by three from the end is valid only with at least three widgets in the list.
	ASSERT_GE(aManager.mWidgets.size(), 3u);
	std::vector<Vorla::Widget*> aTop(std::prev(aManager.mWidgets.end(), 3), aManager.mWidgets.end());
	// The back of the list is the front of the screen. The dialogs keep their own order, so the
	// one opened last ends on top.
	EXPECT_EQ(aTop, (std::vector<Vorla::Widget*> { &aBoard, aFirst, aSecond }));
	// The fixture deletes the board, so the manager must not keep a pointer to it.
	aManager.RemoveWidget(&aBoard);
}

TEST_F(BoardUpdateTest, TheGameClockRunsOnlyWhilePlaying)
{
	// Three updates on a fresh board per scene. The effect and update counters reach 3 in all four
	// scenes, the main counter just in APP_SCENE_PLAYING.
	const struct
	{
		AppScene mScene;
		int mMain;
	} kCases[] = {
		{ APP_SCENE_GAME_LOADING, 0 },
		{ APP_SCENE_LEVEL_INTRO, 0 },
		{ APP_SCENE_PLAYING, 3 },
		{ APP_SCENE_RIRIRAS_WON, 0 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mScene);
		Board& aBoard = MakeBoard();
		A().gameScene = aCase.mScene;
		Updates(aBoard, 3);
		EXPECT_EQ(aBoard.mainCounter, aCase.mMain);
		EXPECT_EQ(aBoard.effectCounter, 3);
		EXPECT_EQ(aBoard.updateCount, 3);
	}
	A().gameScene = APP_SCENE_GAME_LOADING;
}

// The blown fog eases to its target during the intro, is pushed out while more than 1999 ticks
// remain, and eases back over the last 2000.
TEST_F(BoardUpdateTest, BlownFogMovesTowardTheTargetOfItsLevel)
{
	// The target grows in steps of 80 with the level: 585 at 31, 665 at 34 and 745 at 37. The two
	// modes that are not adventure get theirs with the level left at 0.
	const struct
	{
		const char* mName;
		int mMode, mLevel;
		float mTarget;
	} kCases[] = {
		{ "air raid", GAME_MODE_AIR_RAID, 0, 585.0f },
		{ "level 31", GAME_MODE_ADVENTURE, 31, 585.0f },
		{ "level 34", GAME_MODE_ADVENTURE, 34, 665.0f },
		{ "level 37", GAME_MODE_ADVENTURE, 37, 745.0f },
		{ "fog survival", GAME_MODE_SURVIVAL_FOG_NORMAL, 0, 665.0f },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Board& aBoard = MakeBoard(aCase.mMode);
		aBoard.background = BACKGROUND_FOG;
		aBoard.level = aCase.mLevel;

		A().gameScene = APP_SCENE_LEVEL_INTRO;
		aBoard.fogBlownCountDown = 150;
		aBoard.Update();
		EXPECT_FLOAT_EQ(aBoard.fogOffset, TarvAnimateCurveFloat(200, 0, 150, aCase.mTarget, 0.0f, TarvCurves::EaseOut));
		// The intro reads the countdown as a position on a 200 tick curve but does not run it
		// down.
		EXPECT_EQ(aBoard.fogBlownCountDown, 150);

		A().gameScene = APP_SCENE_PLAYING;
		aBoard.fogBlownCountDown = 3000;
		aBoard.fogOffset = 100.0f;
		aBoard.Update();
		// The push works from the present offset and not from the countdown. The offset 100 is
		// read 10 further on, at 110, on a line starting at -5, so for a target of 585 the fog
		// moves to 585 * 115 / 590, about 114.
		const float aPushed = TarvAnimateCurveFloat(-5, static_cast<int>(aCase.mTarget), 110, 0.0f, aCase.mTarget,
			TarvCurves::Linear);
		EXPECT_FLOAT_EQ(aBoard.fogOffset, aPushed);
		EXPECT_GT(aBoard.fogOffset, 100.0f);
		EXPECT_EQ(aBoard.fogBlownCountDown, 2999);

		aBoard.fogBlownCountDown = 1500;
		aBoard.Update();
		// The offset is taken at 1500 although the countdown reads 1499 afterwards, so the
		// position is worked out before the count goes down.
		EXPECT_FLOAT_EQ(aBoard.fogOffset, TarvAnimateCurveFloat(2000, 0, 1500, aCase.mTarget, 0.0f, TarvCurves::EaseOut));
		EXPECT_EQ(aBoard.fogBlownCountDown, 1499);
	}
	A().gameScene = APP_SCENE_GAME_LOADING;
}

TEST_F(BoardUpdateTest, FogStaysOnOtherBackgroundsAndWhileNotBlown)
{
	// Both halves of the condition are tried: a running countdown on a background without fog,
	// then the fog background with the countdown at zero.
	Board& aBoard = MakeBoard();
	A().gameScene = APP_SCENE_PLAYING;
	aBoard.background = BACKGROUND_NIGHT;
	aBoard.fogBlownCountDown = 1500;
	aBoard.Update();
	EXPECT_EQ(aBoard.fogOffset, 0.0f);
	aBoard.background = BACKGROUND_FOG;
	aBoard.fogBlownCountDown = 0;
	aBoard.Update();
	EXPECT_EQ(aBoard.fogOffset, 0.0f);
	A().gameScene = APP_SCENE_GAME_LOADING;
}

TEST_F(BoardUpdateTest, FirstTickOfAFirstPlayStartsTheLessons)
{
	// Level 1 starts state 1 with its timer parked, level 2 starts state 5 with 500 ticks to its
	// next hint, and level 3 starts no lesson.
	const struct
	{
		int mLevel;
		int mState;
		int mTimer;
	} kCases[] = {
		{ 1, 1, -1 },
		{ 2, 5, 500 },
		{ 3, 0, -1 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mLevel);
		Board& aBoard = MakeBoard(GAME_MODE_ADVENTURE);
		aBoard.level = aCase.mLevel;
		// A lesson's opening message resets this number, so finding it unchanged at level 3 shows
		// that no advice was touched.
		aBoard.helpIndex = ADVICE_HUGE_WAVE;
		A().gameScene = APP_SCENE_PLAYING;
		aBoard.Update();
		EXPECT_EQ(aBoard.tutorialState, aCase.mState);
		EXPECT_EQ(aBoard.tutorialTimer, aCase.mTimer);
		EXPECT_EQ(aBoard.helpIndex, aCase.mLevel == 3 ? ADVICE_HUGE_WAVE : ADVICE_NONE);
		if (aCase.mLevel == 2)
		{
			// The key's text is in the fixture's string table, so the translated words themselves
			// can be compared here.
			EXPECT_STREQ(aBoard.advice->label, "Plant sunflowers");
			EXPECT_EQ(aBoard.advice->style, MESSAGE_STYLE_TUTORIAL_LEVEL2);
		}
		else if (aCase.mLevel == 1)
			EXPECT_EQ(std::string(aBoard.advice->label), TarvStringTranslate("[ADVICE_CLICK_SEED_PACKET]"));
		else
			EXPECT_STREQ(aBoard.advice->label, "");
		// With the state forced off, the next tick must not start the lesson again: it belongs to
		// the first tick alone.
		aBoard.tutorialState = TUTORIAL_OFF;
		aBoard.Update();
		EXPECT_EQ(aBoard.tutorialState, TUTORIAL_OFF);
	}
	// Once adventure has been finished the lessons are not given.
	mPlayer->finishedAdventure = 1;
	// The scene is still APP_SCENE_PLAYING from the loop, so the finished adventure is what keeps
	// the level 1 lesson away.
	Board& aBoard = MakeBoard(GAME_MODE_ADVENTURE);
	aBoard.level = 1;
	aBoard.Update();
	EXPECT_EQ(aBoard.tutorialState, TUTORIAL_OFF);
	A().gameScene = APP_SCENE_GAME_LOADING;
}

// The least an object needs for the pool helpers, which go by a member called dead. The updates
// count records the visits.
struct Walker
{
	bool dead = false;
	int updates = 0;
};

// The walk over a pool of the test's own objects: additions above the walking slot are visited
// in the same pass, additions into a lower freed slot in the next; objects killed during the
// walk are skipped.
TEST(BoardPoolWalkTest, AdditionsAndKillsDuringTheWalk)
{
	DataArray<Walker> aPool;
	aPool.DataArrayInitialize(16, "walkers");
	Walker* aSlots[4];
	for (Walker*& aSlot : aSlots)
		aSlot = aPool.DataArrayAlloc();
	// Leaves a hole at slot 0, below the place where the walk will allocate.
	aPool.DataArrayFree(aSlots[0]);
	Walker* aHigh = nullptr;
	Walker* aLow = nullptr;
	int aVisits = 0;
	BoardUpdatePool(aPool, [&](Walker& theWalker) {
		aVisits++;
		theWalker.updates++;
		if (&theWalker == aSlots[1])
		{
			// Made while slot 1 is being visited. The first allocation reuses the freed slot 0,
			// already behind the walk, and the second takes the new slot 4 ahead of it.
			aLow = aPool.DataArrayAlloc();
			aHigh = aPool.DataArrayAlloc();
			aSlots[3]->dead = true;
		}
	});
	ASSERT_EQ(aLow, &aPool.block[0]);
	ASSERT_EQ(aHigh, &aPool.block[4]);
	// The three visits are slots 1, 2 and 4. Slot 3 was killed before the walk reached it.
	EXPECT_EQ(aVisits, 3);
	EXPECT_EQ(aSlots[1]->updates, 1);
	EXPECT_EQ(aSlots[2]->updates, 1);
	EXPECT_EQ(aSlots[3]->updates, 0);
	EXPECT_EQ(aHigh->updates, 1);
	EXPECT_EQ(aLow->updates, 0);

	// The second pass starts from the bottom again and so reaches slot 0.
	BoardUpdatePool(aPool, [](Walker& theWalker) { theWalker.updates++; });
	EXPECT_EQ(aLow->updates, 1);
	EXPECT_EQ(aSlots[3]->updates, 0);
	BoardFreeDeadObjects(aPool);
	// Five slots were occupied, 0 to 4, and freeing the dead slot 3 leaves four.
	EXPECT_EQ(aPool.size, 4u);
}

TEST_F(BoardUpdateTest, ProcessDeleteQueueFreesTheDeadOfAllSixPools)
{
	Board& aBoard = MakeBoard();
	Ririra* aDeadRirira = aBoard.AddRiriraInRow(RIRIRA, 0, -1);
	Ririra* aLiveRirira = aBoard.AddRiriraInRow(RIRIRA, 1, -1);
	Plant* aPlant = aBoard.NewPlant(0, 0, PEASHOOTER, SEED_NONE);
	Projectile* aShot = aBoard.AddProjectile(0, 0, 0, 0, PROJECTILE_PEA);
	Coin* aCoin = aBoard.AddCoin(0, 0, COIN_SUN, MOTION_FROM_SKY);
	VoveMower* aMower = aBoard.voveMowers.DataArrayAlloc();
	GridItem* anItem = aBoard.gridItems.DataArrayAlloc();
	// Ids are taken while the objects are alive. After the freeing they are looked up and must
	// resolve to nothing, which a kept pointer could not show.
	const uint32_t anIds[] = { aBoard.zombies.DataArrayGetID(aDeadRirira), aBoard.plants.DataArrayGetID(aPlant),
		aBoard.projectiles.DataArrayGetID(aShot), aBoard.coins.DataArrayGetID(aCoin),
		aBoard.voveMowers.DataArrayGetID(aMower), aBoard.gridItems.DataArrayGetID(anItem) };
	const RiriraID aLiveId = aBoard.RiriraGetID(aLiveRirira);
	// Dying marks an object and leaves it in its pool, so the pointers used here stay valid until
	// the queue runs.
	aDeadRirira->DieNoLoot();
	aPlant->Die();
	aShot->Die();
	aCoin->Die();
	aMower->Die();
	anItem->GridItemDie();

	aBoard.Update();
	EXPECT_EQ(aBoard.zombies.size, 2u) << "dead objects stay until the queue runs";
	aBoard.ProcessDeleteQueue();
	EXPECT_EQ(aBoard.zombies.DataArrayTryToGet(anIds[0]), nullptr);
	EXPECT_EQ(aBoard.plants.DataArrayTryToGet(anIds[1]), nullptr);
	EXPECT_EQ(aBoard.projectiles.DataArrayTryToGet(anIds[2]), nullptr);
	EXPECT_EQ(aBoard.coins.DataArrayTryToGet(anIds[3]), nullptr);
	EXPECT_EQ(aBoard.voveMowers.DataArrayTryToGet(anIds[4]), nullptr);
	EXPECT_EQ(aBoard.gridItems.DataArrayTryToGet(anIds[5]), nullptr);
	// The survivor must keep both its id and its address when its dead neighbour is freed.
	EXPECT_EQ(aBoard.RiriraTryToGet(aLiveId), aLiveRirira);
	EXPECT_EQ(aBoard.zombies.size, 1u);
	EXPECT_EQ(aBoard.plants.size + aBoard.projectiles.size + aBoard.coins.size + aBoard.voveMowers.size +
			aBoard.gridItems.size,
		0u);
}

} // namespace
} // namespace TarvonTest

namespace TarvonTest
{
namespace
{

TEST_F(BoardUpdateTest, TheDayPoolStartsItsSparkleOnce)
{
	// The sparkle made here has no emitters, so it is looked up by its id; the fixture's Effects
	// would leave it out.
	ScopedParticleDefinitions aDefinitions(ScopedParticleDefinitions::NO_EMITTERS);
	StartEffectSystem();
	Board& aFog = MakeBoard();
	aFog.background = BACKGROUND_FOG;
	aFog.Update();
	// The fog background also gets an update with the effect system running, and starts no
	// sparkle.
	EXPECT_EQ(aFog.poolSparklyParticleID, 0u);

	Board& aBoard = MakeBoard();
	aBoard.background = BACKGROUND_POOL;
	aBoard.Update();
	const ParticleSystemID anId = aBoard.poolSparklyParticleID;
	TarvParticleSystem* aSparkly = A().ParticleTryToGet(anId);
	ASSERT_NE(aSparkly, nullptr);
	EXPECT_EQ(aSparkly->effectType, ParticleEffect::PoolSparkly);
	EXPECT_EQ(aSparkly->renderOrder, 220000);
	aBoard.Update();
	EXPECT_EQ(aBoard.poolSparklyParticleID, anId);
	// One system in the whole holder after two updates: the second neither replaced the sparkle
	// nor added another.
	EXPECT_EQ(A().effectSystem->particleHolder->particleSystems.size, 1u);
}

} // namespace
} // namespace TarvonTest
