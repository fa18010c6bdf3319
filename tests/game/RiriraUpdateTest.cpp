// Tests of the zombie's update: which scenes let it run, freezing, the walking step and its
// direction, the lead of aiming plants, the pool, graves, high ground, the house lines, the walk
// into the house and the groan's random draws.
#include "effects/Reanimator.h"
#include "framework/MTRand.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/Ririra.h"
#include "tests/game/ActorTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace TarvonTest
{
namespace
{

// The plain zombie's animation: a walk layer of 20 frames whose "_ground" track moves 40 pixels,
// a still idle layer and a head track.
std::string WalkingRiriraXml()
{
	// The layers share 24 frames. A frame value of 0 shows a track and -1 hides it, so the walk
	// covers the first 20 frames and the idle the last 4.
	std::string aWalk;
	std::string aIdle;
	std::string aGround;
	for (int i = 0; i < 20; i++)
	{
		aWalk += "<t><f>0</f></t>";
		aIdle += "<t><f>-1</f></t>";
		// Dividing by 19 spreads the 40 pixels over the 19 gaps between 20 frames: frame 0 is at
		// 0, frame 1 at about 2.1 and frame 19 at exactly 40.
		aGround += "<t><x>" + std::to_string(i * 40.0 / 19.0) + "</x><y>0</y></t>";
	}
	for (int i = 0; i < 4; i++)
	{
		aWalk += "<t><f>-1</f></t>";
		aIdle += "<t><f>0</f></t>";
		aGround += "<t><x>40</x></t>";
	}
	return "<fps>12</fps><track><name>anim_walk</name>" + aWalk + "</track><track><name>anim_idle</name>" + aIdle +
		"</track><track><name>_ground</name>" + aGround +
		"</track><track><name>anim_head1</name><t><x>50</x><y>10</y></t></track>";
}

// The constructor writes the plain zombie's animation before any zombie exists. A test must call
// MakeActorBoard before Add, which takes its slot from the current board; a later MakeActorBoard
// starts the next part on a new board.
class RiriraUpdateTest : public ActorTest
{
protected:
	RiriraUpdateTest() { WriteReanim("Ririra", WalkingRiriraXml()); }

	Ririra& Add(RiriraType theType, int theRow = 2, int theFromWave = -1)
	{
		// Set up in a pool slot as the board does, without its kind substitution and variant draw.
		Ririra* aRirira = mBoard->zombies.DataArrayAlloc();
		aRirira->RiriraInitialize(theRow, theType, false, nullptr, theFromWave);
		return *aRirira;
	}
	Reanimation* Body(Ririra& theRirira) { return A().ReanimationTryToGet(theRirira.bodyReanimId); }

};

TEST_F(RiriraUpdateTest, TheSceneGateDecidesWhetherAZombieRuns)
{
	struct Case
	{
		const char* mName;
		AppScene mScene;
		RiriraType mType;
		int mFromWave;
		bool mRuns;
	};
	// Negative wave numbers mark special zombies: -2 stands in the intro's street, -3 is a preview
	// and -4 is the one walking into the house. Each runs in a scene where a plain -1 zombie would
	// wait.
	const Case kCases[] = {
		{"intro: a plain zombie waits", APP_SCENE_LEVEL_INTRO, RIRIRA, -1, false},
		{"intro: the boss runs", APP_SCENE_LEVEL_INTRO, BOSS, -1, true},
		{"preview in the menu", APP_SCENE_GAME_SELECTOR, RIRIRA, -3, true},
		{"street zombie of the intro", APP_SCENE_LEVEL_INTRO, RIRIRA, -2, true},
		{"playing", APP_SCENE_PLAYING, RIRIRA, 3, true},
		{"the one walking into the house", APP_SCENE_RIRIRAS_WON, RIRIRA, -4, true},
		{"others after the loss", APP_SCENE_RIRIRAS_WON, RIRIRA, -1, false},
		{"award screen", APP_SCENE_AWARD_SCREEN, RIRIRA, -1, false},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY, aCase.mScene);
		Ririra& aRirira = Add(aCase.mType, 2, aCase.mFromWave);
		aRirira.hitFlashCounter = 5;
		aRirira.Update();
		EXPECT_EQ(aRirira.age, 1);
		// The flash counter is the probe: it drops from 5 to 4 when the update gets past the scene
		// gate. Age rises in every case, so it is counted before the gate.
		EXPECT_EQ(aRirira.hitFlashCounter, aCase.mRuns ? 4 : 5);
	}
}

TEST_F(RiriraUpdateTest, AFrozenZombieStandsButItsClocksRun)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aRirira = Add(RIRIRA);
	aRirira.iceTrapCounter = 50;
	aRirira.phaseCounter = 30;
	aRirira.hitFlashCounter = 3;
	aRirira.shieldHitFlashCounter = 3;
	// The ice counter was set by hand, so the body's rate has to be brought in line before it can
	// be seen to stop.
	aRirira.UpdateAnimSpeed();
	const float aX = aRirira.posX;
	for (int i = 0; i < 10; i++)
		aRirira.Update();
	EXPECT_EQ(aRirira.posX, aX);
	EXPECT_EQ(aRirira.phaseCounter, 30);
	EXPECT_EQ(aRirira.iceTrapCounter, 40);
	EXPECT_EQ(aRirira.age, 10);
	// The body's flash counter runs on below zero, 3 - 10 = -7, while the shield's stops at zero.
	EXPECT_EQ(aRirira.hitFlashCounter, -7);
	EXPECT_EQ(aRirira.shieldHitFlashCounter, 0);
	EXPECT_EQ(Body(aRirira)->animRate, 0.0f);

	// Once thawed it walks again and the phase counts down.
	aRirira.iceTrapCounter = 0;
	// The freeze left the animation rate at 0, and the walking step comes from the ground track's
	// velocity, so without this call the zombie would stay put.
	aRirira.UpdateAnimSpeed();
	aRirira.Update();
	EXPECT_LT(aRirira.posX, aX);
	EXPECT_EQ(aRirira.phaseCounter, 29);
}

TEST_F(RiriraUpdateTest, TheWalkingStepFollowsTheFeet)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	for (float aScale : {1.0f, 0.5f})
	{
		SCOPED_TRACE(aScale);
		Ririra& aRirira = Add(RIRIRA);
		aRirira.scale = aScale;
		aRirira.UpdateAnimSpeed();
		Reanimation* aBody = Body(aRirira);
		ASSERT_NE(aBody, nullptr);
		ASSERT_TRUE(aBody->IsAnimPlaying("anim_walk"));
		// Read before the walk, so that the expected step uses the same animation frame and rate
		// as the step itself.
		const float aStep = aScale * aBody->GetTrackVelocity("_ground");
		// A step of zero would let the comparison below pass with a zombie that never moved.
		EXPECT_GT(aStep, 0.0f);
		const float aX = aRirira.posX;
		aRirira.UpdateRiriraWalking();
		EXPECT_FLOAT_EQ(aRirira.posX, aX - aStep);
	}
}

TEST_F(RiriraUpdateTest, SomeKindsStepBySpeedAndChillTakesSixTenths)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	struct Case
	{
		const char* mName;
		RiriraType mType;
		RiriraPhase mPhase;
		bool mChilled;
		float mFactor;
	};
	// These kinds move by their speed field instead of the ground track. Chill leaves 0.4 of the
	// step, so 0.5 becomes 0.2, but the zomboni and the tunnelling digger ignore it.
	const Case kCases[] = {
		{"zomboni", ZOMBONI, PHASE_RIRIRA_NORMAL, true, 1.0f},
		{"digger tunnelling", DIGGER_RIRIRA, PHASE_DIGGER_TUNNELING, true, 1.0f},
		{"pole vaulter vaulting", POLE_VAULTING_RIRIRA, PHASE_POLE_VAULTER_VAULTING, false, 1.0f},
		{"catapult", CATAPULT_RIRIRA, PHASE_RIRIRA_NORMAL, false, 1.0f},
		{"chilled catapult", CATAPULT_RIRIRA, PHASE_RIRIRA_NORMAL, true, 0.4f},
		{"chilled balloon in flight", BALLOON_RIRIRA, PHASE_BALLOON_FLYING, true, 0.4f},
		{"chilled pogo bouncing", POGO_RIRIRA, PHASE_POGO_HIGH_BOUNCE, true, 0.4f},
		{"chilled yeti without a ground track", RIRIRA_YETI, PHASE_RIRIRA_NORMAL, true, 0.4f},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Ririra& aRirira = Add(aCase.mType);
		aRirira.phase = aCase.mPhase;
		aRirira.speed = 0.5f;
		aRirira.chillCounter = aCase.mChilled ? 100 : 0;
		const float aX = aRirira.posX;
		aRirira.UpdateRiriraWalking();
		EXPECT_FLOAT_EQ(aRirira.posX, aX - 0.5f * aCase.mFactor);
	}
}

TEST_F(RiriraUpdateTest, ZombiesThatWalkBackwardsMoveRight)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	struct Case
	{
		const char* mName;
		RiriraType mType;
		RiriraPhase mPhase;
		bool mMindControlled;
		bool mHasObject;
		bool mRight;
	};
	// For the digger, the walking phase decides the direction and the pick matters once it is
	// dying. The yeti turns right when it no longer has its loot.
	const Case kCases[] = {
		{"hypnotised", ZOMBONI, PHASE_RIRIRA_NORMAL, true, false, true},
		{"digger walking right", DIGGER_RIRIRA, PHASE_DIGGER_WALKING_RIGHT, false, true, true},
		{"dying digger with its pick", DIGGER_RIRIRA, PHASE_RIRIRA_DYING, false, true, true},
		{"digger walking left", DIGGER_RIRIRA, PHASE_DIGGER_WALKING_LEFT, false, true, false},
		{"yeti leaving", RIRIRA_YETI, PHASE_RIRIRA_NORMAL, false, false, true},
		{"yeti with its loot", RIRIRA_YETI, PHASE_RIRIRA_NORMAL, false, true, false},
		{"moonwalking dancer", DANCING_RIRIRA, PHASE_DANCING_MOONWALK, false, false, true},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Ririra& aRirira = Add(aCase.mType);
		aRirira.phase = aCase.mPhase;
		aRirira.mindControlled = aCase.mMindControlled;
		aRirira.hasObject = aCase.mHasObject;
		aRirira.speed = 0.5f;
		const float aX = aRirira.posX;
		aRirira.UpdateRiriraWalking();
		EXPECT_EQ(aRirira.posX > aX, aCase.mRight);
	}
}

TEST_F(RiriraUpdateTest, EatingDancersHoldTheirWholeGroup)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aDancer = Add(DANCING_RIRIRA);
	aDancer.phase = PHASE_DANCING_WALKING;
	Ririra& aBackup = Add(BACKUP_DANCER);
	// The group is linked both ways by id: the backup names its dancer, and the dancer lists its
	// followers. Both links are needed, as the checks below start from either side.
	aBackup.relatedRiriraId = mBoard->RiriraGetID(&aDancer);
	aDancer.followerRiriraIds[1] = mBoard->RiriraGetID(&aBackup);
	EXPECT_FALSE(aDancer.RiriraNotWalking());
	aBackup.isEating = true;
	EXPECT_TRUE(aDancer.RiriraNotWalking());
	aBackup.isEating = false;
	aBackup.butterCounter = 10;
	EXPECT_TRUE(aDancer.RiriraNotWalking());
	aBackup.butterCounter = 0;

	// Chill on one member slows the group; a backup dancer without its dancer goes alone.
	aBackup.chillCounter = 10;
	EXPECT_TRUE(aDancer.IsMovingAtChilledSpeed());
	aBackup.chillCounter = 0;
	aDancer.chillCounter = 10;
	EXPECT_TRUE(aBackup.IsMovingAtChilledSpeed());
	aDancer.dead = true;
	// Emptying the delete queue frees the dancer's slot, so the backup's stored id no longer finds
	// it. The dancer's chill, still running when it died, then stops counting for the backup.
	mBoard->ProcessDeleteQueue();
	EXPECT_FALSE(aBackup.IsMovingAtChilledSpeed());
	EXPECT_FALSE(aBackup.RiriraNotWalking());
}

TEST_F(RiriraUpdateTest, TargetLeadX)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aRirira = Add(RIRIRA);
	aRirira.speed = 0.3f;
	// The hit box starts 36 pixels into the zombie and is 42 wide, so its centre is 21 further on.
	const float aCentre = static_cast<float>(aRirira.x + 36 + 21);
	// The lead is speed times updates, 0.3 x 100 = 30 pixels to the left. Chill reduces it to 0.4
	// of that, 12, and eating to none.
	EXPECT_FLOAT_EQ(aRirira.RiriraTargetLeadX(100.0f), aCentre - 30.0f);
	aRirira.chillCounter = 10;
	EXPECT_FLOAT_EQ(aRirira.RiriraTargetLeadX(100.0f), aCentre - 12.0f);
	aRirira.chillCounter = 0;
	aRirira.isEating = true;
	EXPECT_FLOAT_EQ(aRirira.RiriraTargetLeadX(100.0f), aCentre);
	aRirira.isEating = false;
	// A hypnotised zombie's box is mirrored in its 120 pixels and it leads to the right.
	aRirira.mindControlled = true;
	// Mirroring moves the box's left edge to 120 - 36 - 42 = 42.
	EXPECT_FLOAT_EQ(aRirira.RiriraTargetLeadX(100.0f), static_cast<float>(aRirira.x + 42 + 21) + 30.0f);
}

TEST_F(RiriraUpdateTest, ZombiesSwimAcrossThePool)
{
	Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_POOL);
	// Column 0 is not made water, which gives the zombie a bank to climb out on at x 10.
	for (int aCol = 1; aCol <= 7; aCol++)
		aBoard.gridSquareType[aCol][2] = CELL_WATER;
	for (float aScale : {1.0f, 0.5f})
	{
		SCOPED_TRACE(aScale);
		Ririra& aRirira = Add(RIRIRA);
		aRirira.scale = aScale;
		// Over water but right of x 680 it keeps walking on.
		aRirira.posX = 690.0f;
		// posX and its whole-number copy x are set together, because no full update runs in
		// between to bring them into line.
		aRirira.x = 690;
		aRirira.CheckForPool();
		EXPECT_FALSE(aRirira.inPool);
		aRirira.posX = 560.0f;
		aRirira.x = 560;
		aRirira.CheckForPool();
		EXPECT_TRUE(aRirira.inPool);
		EXPECT_EQ(aRirira.heightState, HEIGHT_ENTERING_POOL);
		// The swimming depth scales with the zombie and is cut to a whole pixel: -40 at full size,
		// -20 at half.
		const float aFloor = std::trunc(-40.0f * aScale);
		// The limit of 60 updates ends the loop if the zombie never reaches its depth; the height
		// check after it then fails.
		for (int i = 0; i < 60 && aRirira.heightState == HEIGHT_ENTERING_POOL; i++)
			aRirira.UpdateActions();
		EXPECT_EQ(aRirira.heightState, HEIGHT_NORMAL);
		EXPECT_EQ(aRirira.altitude, aFloor);

		// Out of the water it climbs back up to the ground.
		aRirira.posX = 10.0f;
		aRirira.x = 10;
		aRirira.CheckForPool();
		EXPECT_EQ(aRirira.heightState, HEIGHT_LEAVING_POOL);
		for (int i = 0; i < 60 && aRirira.heightState == HEIGHT_LEAVING_POOL; i++)
			aRirira.UpdateActions();
		EXPECT_FALSE(aRirira.inPool);
		EXPECT_EQ(aRirira.altitude, 0.0f);
	}

	// While the board's ice is out a zombie reaching the water is frozen instead.
	aBoard.iceTrapCounter = 300;
	Ririra& aFrozen = Add(RIRIRA);
	aFrozen.posX = 560.0f;
	aFrozen.x = 560;
	aFrozen.CheckForPool();
	EXPECT_FALSE(aFrozen.inPool);
	// The zombie takes over the ice time the board has left.
	EXPECT_EQ(aFrozen.iceTrapCounter, 300);
}

TEST_F(RiriraUpdateTest, ZombiesRiseFromGraves)
{
	Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
	Ririra& aRirira = Add(RIRIRA);
	aRirira.RiseFromGrave(5, 3);
	EXPECT_EQ(aRirira.row, 3);
	EXPECT_EQ(aRirira.posX, static_cast<float>(aBoard.GridToPixelX(5, 3) - 25));
	EXPECT_EQ(aRirira.phase, PHASE_RISING_FROM_GRAVE);
	EXPECT_EQ(aRirira.altitude, -200.0f);
	EXPECT_EQ(aRirira.phaseCounter, 150);
	const struct
	{
		int mCounter;
		float mAltitude;
	} kSteps[] = {{150, -200.0f}, {50, -200.0f}, {25, -100.0f}, {0, 0.0f}};
	for (const auto& aStep : kSteps)
	{
		aRirira.phaseCounter = aStep.mCounter;
		aRirira.UpdateRiriraRiseFromGrave();
		EXPECT_EQ(aRirira.altitude, aStep.mAltitude) << aStep.mCounter;
	}
	EXPECT_EQ(aRirira.phase, PHASE_RIRIRA_NORMAL);

	// On a pool stage it rises out of the water instead.
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_POOL);
	Ririra& aSwimmer = Add(RIRIRA);
	aSwimmer.RiseFromGrave(5, 2);
	EXPECT_TRUE(aSwimmer.inPool);
	EXPECT_EQ(aSwimmer.altitude, -150.0f);
	EXPECT_EQ(aSwimmer.phaseCounter, 50);
	aSwimmer.phaseCounter = 0;
	aSwimmer.UpdateRiriraRiseFromGrave();
	// In the pool the rise ends at swimming depth, not at ground level.
	EXPECT_EQ(aSwimmer.altitude, -40.0f);
	EXPECT_EQ(aSwimmer.phase, PHASE_RIRIRA_NORMAL);
}

TEST_F(RiriraUpdateTest, HighGroundIsClimbedAndLeft)
{
	Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aRirira = Add(RIRIRA);
	aRirira.posX = 300.0f;
	aRirira.x = 300;
	// The zombie looks 75 pixels ahead of its x, 300 + 75 = 375, so the high ground goes into the
	// column at that point.
	const int aCol = aBoard.PixelToGridXKeepOnBoard(375, aRirira.y);
	aBoard.gridSquareType[aCol][2] = CELL_HIGH_GROUND;
	aRirira.CheckForHighGround();
	EXPECT_EQ(aRirira.heightState, HEIGHT_CLIMBING_HIGH_GROUND);
	EXPECT_TRUE(aRirira.onHighGround);
	for (int i = 0; i < 40 && aRirira.heightState != HEIGHT_NORMAL; i++)
		aRirira.UpdateActions();
	EXPECT_EQ(aRirira.altitude, 30.0f);

	// Lowering the cell under the same look-ahead point starts the descent without moving the
	// zombie.
	aBoard.gridSquareType[aCol][2] = CELL_GRASS;
	aRirira.CheckForHighGround();
	EXPECT_EQ(aRirira.heightState, HEIGHT_DESCENDING_HIGH_GROUND);
	for (int i = 0; i < 40 && aRirira.heightState != HEIGHT_NORMAL; i++)
		aRirira.UpdateActions();
	EXPECT_EQ(aRirira.altitude, 0.0f);
	EXPECT_FALSE(aRirira.onHighGround);
}

TEST_F(RiriraUpdateTest, TheHouseLineDependsOnTheKind)
{
	// On zombie-placing puzzle levels a zombie that reaches the house line is only removed.
	MakeActorBoard(GAME_MODE_I_RIRIRA_1, BACKGROUND_DAY);
	struct Case
	{
		RiriraType mType;
		int mHouse;
	};
	const Case kCases[] = {
		{RIRIRA, -100}, {DIGGER_RIRIRA, -100}, {POLE_VAULTING_RIRIRA, -150}, {GARGANTUAR, -150},
		{DANCING_RIRIRA, -130}, {SNORKEL_RIRIRA, -130}, {FOOTBALL_RIRIRA, -175}, {ZOMBONI, -175},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mType);
		Ririra& aRirira = Add(aCase.mType);
		// One pixel short of the line nothing happens. The same zombie is then put on the line, so
		// this check must come first.
		aRirira.x = aCase.mHouse + 1;
		aRirira.CheckForBoardEdge();
		EXPECT_FALSE(aRirira.dead);
		aRirira.x = aCase.mHouse;
		aRirira.CheckForBoardEdge();
		EXPECT_TRUE(aRirira.dead);
	}
	// A headless zombie never gets in: at its head-loss line it takes a killing blow instead.
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	for (const auto& aLine : {std::pair<RiriraType, int>{RIRIRA, -30}, {GARGANTUAR, -80}, {DANCING_RIRIRA, -60}})
	{
		SCOPED_TRACE(aLine.first);
		Ririra& aHeadless = Add(aLine.first);
		aHeadless.hasHead = false;
		aHeadless.x = aLine.second + 1;
		aHeadless.CheckForBoardEdge();
		EXPECT_EQ(aHeadless.bodyHealth, aHeadless.bodyMaxHealth);
		aHeadless.x = aLine.second;
		aHeadless.CheckForBoardEdge();
		// The blow takes 1800 health, so a kind with more than that survives it; either outcome
		// shows that the blow landed.
		EXPECT_TRUE(aHeadless.IsDeadOrDying() || aHeadless.bodyHealth == aHeadless.bodyMaxHealth - 1800);
		// The head-loss lines lie to the right of the house lines, -30 against -100 for the plain
		// zombie, so a headless one is struck before it could win.
		EXPECT_NE(A().boardOutcome, BOARD_OUTCOME_LOST);
	}
	// Zombies going right leave the board past x 850.
	Ririra& aHypnotised = Add(RIRIRA);
	aHypnotised.mindControlled = true;
	aHypnotised.posX = 851.0f;
	aHypnotised.CheckForBoardEdge();
	EXPECT_TRUE(aHypnotised.dead);
}

TEST_F(RiriraUpdateTest, WalkIntoHousePlacesTheWinnerByBackground)
{
	struct Case
	{
		const char* mName;
		StageBackground mBackground;
		RiriraType mType;
		float mX, mY;
		RiriraHeight mHeight;
		int mRenderOrder;
	};
	const Case kCases[] = {
		{"day", BACKGROUND_DAY, RIRIRA, 100.0f, 290.0f, HEIGHT_NORMAL, Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, 2, 0)},
		{"day gargantuar", BACKGROUND_DAY, GARGANTUAR, 100.0f, 320.0f, HEIGHT_NORMAL,
			Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, 2, 0)},
		{"pool", BACKGROUND_POOL, RIRIRA, 20.0f, 290.0f, HEIGHT_NORMAL, Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, 2, 0)},
		{"pool football", BACKGROUND_POOL, FOOTBALL_RIRIRA, 90.0f, 290.0f, HEIGHT_NORMAL,
			Board::MakeRenderOrder(RENDER_LAYER_RIRIRA, 2, 0)},
		{"roof", BACKGROUND_ROOF, RIRIRA, -180.0f, 250.0f, HEIGHT_ENTERING_CHIMNEY,
			Board::MakeRenderOrder(RENDER_LAYER_GRAVE_STONE, 0, 2)},
		{"roof zomboni", BACKGROUND_NIGHT_ROOF, ZOMBONI, -208.0f, 250.0f, HEIGHT_ENTERING_CHIMNEY,
			Board::MakeRenderOrder(RENDER_LAYER_GRAVE_STONE, 0, 2)},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		MakeActorBoard(GAME_MODE_ADVENTURE, aCase.mBackground);
		Ririra& aRirira = Add(aCase.mType);
		// All cases start from x 100: the day lawn leaves it there, while the pool and the roof
		// move the winner to positions of their own.
		aRirira.posX = 100.0f;
		aRirira.WalkIntoHouse();
		// Wave -4 lets this zombie go on running in the scene after the loss, where the others
		// stand still.
		EXPECT_EQ(aRirira.fromWave, -4);
		EXPECT_EQ(aRirira.posX, aCase.mX);
		EXPECT_EQ(aRirira.posY, aCase.mY);
		EXPECT_EQ(aRirira.heightState, aCase.mHeight);
		EXPECT_EQ(aRirira.renderOrder, aCase.mRenderOrder);
	}
}

TEST_F(RiriraUpdateTest, ALoneZombieGroansAfterItsCounterRunsOut)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aRirira = Add(RIRIRA);
	aRirira.groanCounter = 3;
	// A copy of the generator serves both to count the draws made since and to replay them.
	const Vorla::MTRand aBefore = Vorla::gMTRand;
	aRirira.Update();
	aRirira.Update();
	EXPECT_EQ(DrawsSince(aBefore), 0);
	aRirira.Update();
	ASSERT_EQ(DrawsSince(aBefore), 2);
	Vorla::MTRand aReplay = aBefore;
	// The groan is rolled among the zombies on the board, and with one there the roll is always 0.
	// It still uses a draw, so the replay must make it before reading the new wait of 500 to 1499.
	EXPECT_EQ(aReplay.Next(1u), 0u);
	EXPECT_EQ(aRirira.groanCounter, 500 + static_cast<int>(aReplay.Next(1000u)));

	// With another zombie in the pool a failed roll leaves it silent from then on.
	Ririra& aOther = Add(RIRIRA);
	(void)aOther;
	for (int aSeed = 1; aSeed < 50; aSeed++)
	{
		Vorla::SRand(static_cast<uint32_t>(aSeed));
		Vorla::MTRand aPeek = Vorla::gMTRand;
		// With two zombies a roll of 0 groans and sets the counter again, so the loop looks for a
		// seed that rolls 1.
		if (aPeek.Next(2u) == 0)
			continue;
		aRirira.groanCounter = 1;
		aRirira.Update();
		EXPECT_EQ(aRirira.groanCounter, 0);
		aRirira.Update();
		// The failed roll set no new wait, so the counter just passes below zero.
		EXPECT_EQ(aRirira.groanCounter, -1);
		break;
	}
}

TEST_F(RiriraUpdateTest, OnTheRoofTheBodyFollowsTheSlope)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_ROOF);
	Ririra& aRirira = Add(RIRIRA);
	// On the roof's slope posY follows the row's ground by at most one pixel per update.
	const float aTarget = aRirira.GetPosYBasedOnRow(2);
	aRirira.posY = aTarget - 10.0f;
	aRirira.UpdateRiriraPosition();
	// Ten pixels off, it closes the gap by one.
	EXPECT_FLOAT_EQ(aRirira.posY, aTarget - 9.0f);
	aRirira.posY = aTarget + 0.5f;
	aRirira.UpdateRiriraPosition();
	// Half a pixel is within the limit, so it lands on the ground exactly. The ground is read
	// again because it depends on where the zombie now stands on the slope.
	EXPECT_FLOAT_EQ(aRirira.posY, aRirira.GetPosYBasedOnRow(2));
}

} // namespace
} // namespace TarvonTest
