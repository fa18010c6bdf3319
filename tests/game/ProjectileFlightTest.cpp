// Tests of shots in flight on a day board: their motions, the ground and high-ground tests, lobs
// and the cob, the zombies' shots at plants, the torchwood's conversions, the impact effects and
// sounds, the splats stuck to zombies, and the drawing of shots and their shadows.
#include "effects/Attachment.h"
#include "effects/Definition.h"
#include "effects/EffectSystem.h"
#include "effects/Reanimator.h"
#include "effects/TarvFoley.h"
#include "effects/TarvParticle.h"
#include "framework/Graphics.h"
#include "framework/MTRand.h"
#include "framework/MemoryImage.h"
#include "game/Projectile.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "game/VoveCommon.h"
#include "tests/game/ActorTestKit.h"
#include "tests/game/ScopedSwap.h"
#include "tests/game/SoundListenTestKit.h"
#include "tests/support/AppTestKit.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{


// Drives single shots through Projectile's own methods and checks what they leave behind. A test
// places shots, zombies and plants at chosen spots through the fixture's helpers, then steps
// Update or calls one method such as DoImpact, FindCollisionTarget or Draw, and compares
// positions, health, recorded effects, sounds and draw calls with worked figures. Zombies and
// plants stand still, since the tests update only the shots. Tests that loop over cases mostly
// remake the board and clear the listener for each case, so references taken from the earlier
// board must not be used afterwards.
class ProjectileFlightTest : public ActorTest
{
protected:
	ProjectileFlightTest()
	{
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		// Listening starts once the board stands, so the listener is in place before a test adds
		// its first shot.
		ListenToSounds();
	}

	~ProjectileFlightTest() override
	{
		// The board goes first and the listener after it, the reverse of the constructor's order,
		// so the listener still stands while the board is being deleted.
		DeleteBoard();
		mListener.reset();
	}

	void ListenToSounds()
	{
		// The cob's blast sound is asked for as a plain sound and not as a foley, so its id is
		// listed here by address; the cob test then finds it among the sounds heard.
		mListener.emplace(*mApp, SoundListener::Foley::On, std::initializer_list<int64_t*> { &Vorla::SOUND_DOOMSHROOM });
	}
	// The sounds asked for so far, as sound ids.
	std::vector<int64_t> Heard() { return mListener->Heard(); }
	static bool IsVariationOf(int64_t theSound, FoleyType theFoley)
	{
		return SoundListener::IsVariationOf(theSound, theFoley);
	}

	// The sounds heard are exactly variations of these kinds, in this order.
	void ExpectHeard(std::initializer_list<FoleyType> theFoleys)
	{
		const std::vector<int64_t> aHeard = Heard();
		// Comparing the counts first makes an extra sound fail as well as a missing one, and keeps
		// the loop below from indexing past the end. An ASSERT in a helper leaves only the helper,
		// so the calling test runs on.
		ASSERT_EQ(aHeard.size(), theFoleys.size());
		size_t i = 0;
		for (FoleyType aFoley : theFoleys)
		{
			EXPECT_TRUE(IsVariationOf(aHeard[i], aFoley)) << "sound " << i << " is not of kind " << aFoley;
			i++;
		}
	}

	Projectile& Shot(float theX, float theY, int theRow, ProjectileType theType, ProjectileMotion theMotion = MOTION_STRAIGHT)
	{
		// AddProjectile takes whole pixels, so what it derives from the place, such as the shadow
		// line and whether the shot starts on high ground, comes from the truncated numbers. The
		// exact place is written afterwards: a shot asked for at 200.6 is made at 200, then has
		// posX 200.6 and x 200.
		Projectile* aShot =
			mBoard->AddProjectile(static_cast<int>(theX), static_cast<int>(theY), 0, theRow, theType);
		// An EXPECT, because gtest's ASSERT macros return without a value and so cannot stand in a
		// function that returns a reference.
		EXPECT_NE(aShot, nullptr);
		aShot->motion = theMotion;
		// As a peashooter's: zombies on the ground.
		aShot->damageRangeFlags = REACH_GROUND;
		// The float place and the whole-pixel place are written together; a test that later
		// changes posX or posZ without an Update has to bring x or y into line itself.
		aShot->posX = theX;
		aShot->posY = theY;
		aShot->x = static_cast<int>(theX);
		aShot->y = static_cast<int>(theY);
		return *aShot;
	}

	// A lob coming down: past its rising time, falling at theVelZ from theZ.
	Projectile& FallingLob(float theX, float theY, int theRow, ProjectileType theType, float theZ, float theVelZ)
	{
		Projectile& aShot = Shot(theX, theY, theRow, theType, MOTION_LOBBED);
		// A rising lob stops looking for zombies after about 20 updates, so an age of 30 lies well
		// past its early stretch. velX and velY stay as AddProjectile left them, and the tests
		// count on the lob coming straight down.
		aShot.age = 30;
		aShot.posZ = theZ;
		aShot.velZ = theVelZ;
		return aShot;
	}

	// Updates until the shot dies or theUpdates have run; the number run.
	static int Fly(Projectile& theShot, int theUpdates)
	{
		int i = 0;
		// The loop ends at the Update that kills the shot, so the result is that Update's number:
		// a spore that fades at age 75 gives 75 however many updates were allowed.
		while (i < theUpdates && !theShot.dead)
		{
			theShot.Update();
			i++;
		}
		return i;
	}

	Ririra& AddZombie(int theRow, float theX, RiriraType theType = RIRIRA)
	{
		Ririra* aRirira = mBoard->AddRiriraInRow(theType, theRow, -1);
		EXPECT_NE(aRirira, nullptr);
		// Only the horizontal place is changed; row and height stay as AddRiriraInRow chose them.
		// posX and x are kept equal so that code reading either one sees the same spot. A plain
		// zombie made here has 270 body health, the figure the damage tests subtract from.
		aRirira->posX = theX;
		aRirira->x = static_cast<int>(theX);
		return *aRirira;
	}

	std::vector<Reanimation*> ReanimsOf(ReanimationType theType)
	{
		std::vector<Reanimation*> aFound;
		for (Reanimation& aReanim : mApp->effectSystem->reanimationHolder->reanimations)
		{
			// The holder's list can still contain animations that have ended, so dead ones are
			// passed over; otherwise a count of flames would include finished ones.
			if (!aReanim.dead && aReanim.reanimationType == theType)
				aFound.push_back(&aReanim);
		}
		return aFound;
	}

	// Members are built before the constructor's body and destroyed after the destructor's, so
	// these particle definitions are in place before the fixture makes its board and outlast its
	// deletion.
	ScopedParticleDefinitions mDefinitions { ScopedParticleDefinitions::ONE_EMITTER_EACH };
	// Optional, so that it can be built in the constructor's body after the board, and dropped in
	// the destructor's body before the other members go.
	std::optional<SoundListener> mListener;
};

// ---- Motion ----

TEST_F(ProjectileFlightTest, APeaFliesStraightUntilItLeavesTheBoard)
{
	// A pea moves 3.33 pixels at each update, so 100 becomes 103.33, and x is that number cut to
	// 103.
	Projectile& aPea = Shot(100, 290, 2, PROJECTILE_PEA);
	aPea.Update();
	EXPECT_FLOAT_EQ(aPea.posX, 103.33f);
	EXPECT_EQ(aPea.x, 103);
	EXPECT_EQ(aPea.y, 290);
	EXPECT_EQ(aPea.renderOrder, Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, 2, 0));

	// From 796 the first update reaches 799.33, still on the 800-pixel screen, and the second
	// reaches 802.66, past its edge. The pair of checks brackets the limit from both sides.
	aPea.posX = 796.0f;
	aPea.Update();
	EXPECT_FALSE(aPea.dead) << aPea.posX;
	aPea.Update();
	EXPECT_TRUE(aPea.dead) << aPea.posX;

	// Flying left, it dies once its right edge has passed the left border.
	Projectile& aBack = Shot(-34, 290, 2, PROJECTILE_PEA, MOTION_BACKWARDS);
	// From -34 the pea goes to -37.33 and lives, then to -40.66 and dies, which fits a shot 40
	// pixels wide whose right edge has just crossed x 0.
	aBack.Update();
	EXPECT_FALSE(aBack.dead) << aBack.posX;
	aBack.Update();
	EXPECT_TRUE(aBack.dead) << aBack.posX;
}

TEST_F(ProjectileFlightTest, ASporeFadesAtAge75UnlessItFliesStraight)
{
	// The spore dies at its 75th update, having covered 75 x 3.33 = 249.75 pixels. At about x 350
	// it is far from the screen's edge, so only its age can have ended it.
	Projectile& aSpore = Shot(100, 290, 2, PROJECTILE_PUFF, MOTION_PUFF);
	EXPECT_EQ(Fly(aSpore, 200), 75);
	EXPECT_NEAR(aSpore.posX, 100.0f + 75 * 3.33f, 0.01f);

	// The same kind of shot with Shot's default straight motion. After 100 updates it stands near
	// x 433, still on the board, so nothing but the motion separates it from the spore above.
	Projectile& aScaredySpore = Shot(100, 290, 2, PROJECTILE_PUFF);
	Fly(aScaredySpore, 100);
	EXPECT_FALSE(aScaredySpore.dead);
}

TEST_F(ProjectileFlightTest, AThreepeaterPeaDriftsIntoItsRowAndSlows)
{
	// The order inside Update shows in the numbers: posY moves by the old speed (390 - 3 = 387),
	// the speed is then damped by 0.97 to -2.91, and the shadow moves by the damped speed. Damping
	// before the move would give 387.09 instead.
	Projectile& aPea = Shot(100, 390, 1, PROJECTILE_PEA, MOTION_THREEPEATER);
	aPea.velY = -3.0f;
	aPea.shadowY += 80.0f;
	const float aShadow = aPea.shadowY;
	aPea.Update();
	EXPECT_FLOAT_EQ(aPea.posY, 387.0f);
	EXPECT_FLOAT_EQ(aPea.velY, -2.91f);
	EXPECT_FLOAT_EQ(aPea.shadowY, aShadow - 2.91f);
	aPea.Update();
	EXPECT_FLOAT_EQ(aPea.posY, 387.0f - 2.91f);
	EXPECT_FLOAT_EQ(aPea.velY, -2.91f * 0.97f);
}

TEST_F(ProjectileFlightTest, AStarChangesRowAndKeepsItsHeightOverTheGround)
{
	// Row 2 begins at y 280 on this board. Ten updates at -3.33 bring the star from 300 to 266.7,
	// above that line, so it belongs to row 1. The shadow line must move by the same amount as the
	// star, or the ground test would measure the wrong height.
	Projectile& aStar = Shot(300, 300, 2, PROJECTILE_STAR, MOTION_STAR);
	aStar.velX = 3.33f;
	aStar.velY = -3.33f;
	const float aDrop = aStar.shadowY - aStar.posY;
	Fly(aStar, 10);
	ASSERT_FALSE(aStar.dead);
	EXPECT_EQ(aStar.row, 1);
	EXPECT_NEAR(aStar.shadowY - aStar.posY, aDrop, 0.001f);

	// Moving level it keeps the row it has.
	Projectile& aLevel = Shot(300, 300, 2, PROJECTILE_STAR, MOTION_STAR);
	// y 250 lies within row 1's band of 180 to 280, so a row looked up from the height would come
	// out as 1. With no vertical speed the star is not given a new row.
	aLevel.velX = -3.33f;
	aLevel.posY = 250.0f;
	aLevel.Update();
	EXPECT_EQ(aLevel.row, 2);
}

TEST_F(ProjectileFlightTest, AStarDiesAboveAndBelowTheBoard)
{
	// One star just above the playing area and one just below the 600-pixel screen.
	for (float aY : { 39.0f, 601.0f })
	{
		SCOPED_TRACE(aY);
		Projectile& aStar = Shot(300, aY, 2, PROJECTILE_STAR, MOTION_STAR);
		aStar.velX = 3.33f;
		// The shadow line is set 60 below the star, well clear of the 23 at which a star meets the
		// ground. The star can then die only by leaving the board, and the missing splat shows
		// that no impact was played.
		aStar.shadowY = aY + 60.0f;
		aStar.Update();
		EXPECT_TRUE(aStar.dead);
		EXPECT_TRUE(EffectsOf(ParticleEffect::StarSplat).empty());
	}
}

TEST_F(ProjectileFlightTest, AHomingSpikeWithoutItsTargetFliesOnStraight)
{
	Projectile& aSpike = Shot(100, 290, 2, PROJECTILE_SPIKE, MOTION_HOMING);
	aSpike.velX = 2.0f;
	Ririra& aGone = AddZombie(2, 500);
	// The id is taken while the zombie lives. Marking it dead and running the delete queue leaves
	// the spike with an id that no longer finds a zombie, and aGone must not be touched after
	// that.
	aSpike.targetRiriraId = mBoard->RiriraGetID(&aGone);
	aGone.dead = true;
	mBoard->ProcessDeleteQueue();
	Fly(aSpike, 10);
	// Ten updates at the speed it already had, 2 pixels each: 100 becomes 120, with no steering in
	// y.
	EXPECT_FLOAT_EQ(aSpike.posX, 120.0f);
	EXPECT_FLOAT_EQ(aSpike.posY, 290.0f);
	EXPECT_EQ(aSpike.row, 2);
}

TEST_F(ProjectileFlightTest, HighGravityPullsLevelShotsDownAndLobsTwiceAsHard)
{
	// Only the app's mode is changed, after an ordinary board has been made. A level shot gains
	// 0.2 of velZ at each update and sinks by the new speed, so posY goes 290, 290.2, 290.6.
	mApp->gameMode = GAME_MODE_HIGH_GRAVITY;
	Projectile& aPea = Shot(100, 290, 2, PROJECTILE_PEA);
	aPea.Update();
	EXPECT_FLOAT_EQ(aPea.velZ, 0.2f);
	EXPECT_FLOAT_EQ(aPea.posY, 290.2f);
	aPea.Update();
	EXPECT_FLOAT_EQ(aPea.velZ, 0.4f);
	EXPECT_FLOAT_EQ(aPea.posY, 290.6f);

	// A lob falls by its own accZ, counted twice in this mode: -8 + 2 x 0.25 = -7.5. posZ comes
	// out at -7.5 as well, which shows that the speed is changed before the move.
	Projectile& aCabbage = Shot(100, 290, 2, PROJECTILE_CABBAGE, MOTION_LOBBED);
	aCabbage.velZ = -8.0f;
	aCabbage.accZ = 0.25f;
	aCabbage.Update();
	EXPECT_FLOAT_EQ(aCabbage.velZ, -7.5f);
	EXPECT_FLOAT_EQ(aCabbage.posZ, -7.5f);
}

TEST_F(ProjectileFlightTest, OutsideThePlayingSceneShotsOnlyAge)
{
	// In another scene Update still counts the age, but it neither moves the shot nor gives it the
	// projectile layer.
	mApp->gameScene = APP_SCENE_LEVEL_INTRO;
	Projectile& aPea = Shot(100, 290, 2, PROJECTILE_PEA);
	const int anOrder = aPea.renderOrder;
	aPea.Update();
	EXPECT_EQ(aPea.age, 1);
	EXPECT_FLOAT_EQ(aPea.posX, 100.0f);
	EXPECT_EQ(aPea.renderOrder, anOrder);
}

TEST_F(ProjectileFlightTest, SlowStartersTakeTheirLayerAfter20Updates)
{
	// These kinds keep the draw order they were made with for 20 updates and take the projectile
	// layer at the 21st. A pea, by contrast, takes it at its first update, as the first motion
	// test shows.
	for (ProjectileType aType : { PROJECTILE_PUFF, PROJECTILE_STAR })
	{
		SCOPED_TRACE(aType);
		Projectile& aShot = Shot(100, 290, 2, aType, aType == PROJECTILE_STAR ? MOTION_STAR : MOTION_PUFF);
		aShot.velX = 1.0f;
		const int anOrder = aShot.renderOrder;
		Fly(aShot, 20);
		EXPECT_EQ(aShot.renderOrder, anOrder);
		aShot.Update();
		EXPECT_EQ(aShot.renderOrder, Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, 2, 0));
	}
}

// ---- Ground ----

TEST_F(ProjectileFlightTest, LevelShotsHitTheGroundBelowTheirHeight)
{
	// mLowest is the smallest gap between posY and the shadow line at which the shot lives on. For
	// a pea at y 300, a shadow line at 328 lets it fly and one at 327.5 kills it; a spore may come
	// right down to its line.
	const struct
	{
		ProjectileType mType;
		ProjectileMotion mMotion;
		float mLowest;
	} kCases[] = {
		{ PROJECTILE_PEA, MOTION_STRAIGHT, 28.0f },
		{ PROJECTILE_SNOW_PEA, MOTION_STRAIGHT, 28.0f },
		{ PROJECTILE_FIREBALL, MOTION_STRAIGHT, 28.0f },
		{ PROJECTILE_SPIKE, MOTION_STRAIGHT, 28.0f },
		{ PROJECTILE_STAR, MOTION_STAR, 23.0f },
		{ PROJECTILE_PUFF, MOTION_PUFF, 0.0f },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mType);
		Projectile& aHigh = Shot(100, 300, 2, aCase.mType, aCase.mMotion);
		aHigh.velX = 3.33f;
		aHigh.shadowY = 300.0f + aCase.mLowest;
		aHigh.Update();
		EXPECT_FALSE(aHigh.dead);

		Projectile& aLow = Shot(100, 300, 2, aCase.mType, aCase.mMotion);
		aLow.velX = 3.33f;
		aLow.shadowY = 300.0f + aCase.mLowest - 0.5f;
		aLow.Update();
		EXPECT_TRUE(aLow.dead);
	}
}

TEST_F(ProjectileFlightTest, APeaFromTheGroundBurstsOnHighGroundAhead)
{
	// gridSquareType is indexed by column, then row. Column 4 begins at 40 + 4 x 80 = 360, and the
	// pea looks 30 pixels ahead: after 70 updates posX is 333.1, so the point tested is 363.1, the
	// first one inside the cell.
	mBoard->gridSquareType[4][2] = CELL_HIGH_GROUND;
	Projectile& aPea = Shot(100, 290, 2, PROJECTILE_PEA);
	Fly(aPea, 200);
	ASSERT_TRUE(aPea.dead);
	// The cell under posX + 30 begins at x 360.
	EXPECT_GE(aPea.posX + 30.0f, 360.0f);
	EXPECT_LT(aPea.posX + 30.0f, 360.0f + 3.33f);
	ASSERT_EQ(EffectsOf(ParticleEffect::PeaSplat).size(), 1u);
	ExpectHeard({ FOLEY_SPLAT });

	// Fired from high ground it flies on over it; flying left it never meets it.
	mBoard->gridSquareType[0][2] = CELL_HIGH_GROUND;
	// High ground lifts the cell, its shadow line and the plant by 30.
	Projectile& aHighPea = Shot(100, 260, 2, PROJECTILE_PEA);
	// The flag comes from the cell under the place where the shot was made, here column 0. 120
	// updates carry the pea to about x 500, across the whole of column 4, so it has passed over
	// the cell that stopped the first pea.
	EXPECT_TRUE(aHighPea.onHighGround);
	Fly(aHighPea, 120);
	EXPECT_FALSE(aHighPea.dead);
	mBoard->gridSquareType[0][2] = CELL_GRASS;
	// Forty updates to the left end near x 367, inside column 4, so this pea has entered the high
	// cell and still flies.
	Projectile& aBackPea = Shot(500, 290, 2, PROJECTILE_PEA, MOTION_BACKWARDS);
	Fly(aBackPea, 40);
	EXPECT_FALSE(aBackPea.dead);
}

// ---- Lobs ----

TEST_F(ProjectileFlightTest, ALobWithNothingBelowLandsPast80)
{
	// posZ grows downwards. 77.5 becomes 79, which is short of 80, and then 80.5, which is past
	// it.
	Projectile& aHanging = FallingLob(300, 290, 2, PROJECTILE_CABBAGE, 77.5f, 1.5f);
	aHanging.Update();
	EXPECT_FALSE(aHanging.dead);
	aHanging.Update();
	ASSERT_TRUE(aHanging.dead);
	// The splat is left at the previous place.
	const float aX0 = aHanging.posX - aHanging.velX;
	// Taking one update's speed off the final place gives 290 + 79 = 369, so the splat is expected
	// at y 392.
	const float aY0 = aHanging.posY + aHanging.posZ - aHanging.velY - aHanging.velZ;
	const std::vector<MadeEffect> aSplats = EffectsOf(ParticleEffect::CabbageSplat);
	ASSERT_EQ(aSplats.size(), 1u);
	EXPECT_FLOAT_EQ(aSplats[0].x, aX0 - 38.0f);
	EXPECT_FLOAT_EQ(aSplats[0].y, aY0 + 23.0f);
	ExpectHeard({ FOLEY_SPLAT });
}

TEST_F(ProjectileFlightTest, ACobFarAboveComesDownOverItsTarget)
{
	// -701 is just beyond the height at which the cob is moved across. Update puts it over the
	// target's column and row and turns it nose down. velZ ends at 8.1, a fresh fall speed of 8
	// plus one step of accZ 0.1, so the switch comes before the acceleration is added.
	Projectile& aCob = Shot(200, 200, 1, PROJECTILE_COB, MOTION_LOBBED);
	aCob.posZ = -701.0f;
	aCob.velZ = -12.0f;
	aCob.accZ = 0.1f;
	aCob.cobTargetX = 505.0f;
	aCob.cobTargetRow = 3;
	aCob.Update();
	EXPECT_FLOAT_EQ(aCob.posX, 505.0f);
	EXPECT_EQ(aCob.row, 3);
	EXPECT_FLOAT_EQ(aCob.velZ, 8.1f);
	EXPECT_FLOAT_EQ(aCob.rotation, -Vorla::kPiF / 2.0f);
	// Row 3 of column 5 begins at y 380.
	EXPECT_FLOAT_EQ(aCob.shadowY, 380.0f + 67.0f);
	EXPECT_FALSE(aCob.dead);
}

TEST_F(ProjectileFlightTest, ACobWithNoZombieBelowBlowsUpPastMinus40)
{
	// Two steps of 1.5 go from -42 to -40.5, where the cob still falls, and to -39, where it blows
	// up.
	Projectile& aCob = FallingLob(400, 250, 2, PROJECTILE_COB, -42.0f, 1.5f);
	aCob.cobTargetRow = 2;
	aCob.Update();
	EXPECT_FALSE(aCob.dead);
	aCob.Update();
	ASSERT_TRUE(aCob.dead);

	// The mark's place is the cob's posX and posY plus (80, 40). posZ takes no part, so the scorch
	// lies on the ground whatever height the cob burst at.
	const std::vector<MadeEffect> aMarks = EffectsOf(ParticleEffect::BlastMark);
	ASSERT_EQ(aMarks.size(), 1u);
	EXPECT_FLOAT_EQ(aMarks[0].x, aCob.posX + 80.0f);
	EXPECT_FLOAT_EQ(aMarks[0].y, aCob.posY + 40.0f);
	EXPECT_EQ(aMarks[0].renderOrder, Board::MakeRenderOrder(RENDER_LAYER_GROUND, 2, 2));
	const std::vector<MadeEffect> aPopcorn = EffectsOf(ParticleEffect::PopcornSplash);
	ASSERT_EQ(aPopcorn.size(), 1u);
	EXPECT_FLOAT_EQ(aPopcorn[0].x, aCob.posX + 80.0f);
	EXPECT_EQ(mBoard->shakeCounter, 12);
	EXPECT_EQ(mBoard->shakeAmountX, 3);
	EXPECT_EQ(mBoard->shakeAmountY, -4);
	const std::vector<int64_t> aHeard = Heard();
	ASSERT_EQ(aHeard.size(), 2u);
	EXPECT_TRUE(IsVariationOf(aHeard[0], FOLEY_SPLAT));
	// The blast is compared by its id, not as a variation of a foley, and has to come after the
	// splat.
	EXPECT_EQ(aHeard[1], Vorla::SOUND_DOOMSHROOM);
}

TEST_F(ProjectileFlightTest, PopcornPartyOnceCobsHaveTakenTwoGargantuars)
{
	for (int aKilledBefore : { 1, 2 })
	{
		SCOPED_TRACE(aKilledBefore);
		// The player record outlives the loop's rounds, so the achievement is cleared before each
		// of them.
		mPlayer->earnedAchievements[13] = false;
		// There is no zombie on the board, so the count set here decides alone: 1 is not enough
		// and 2 is. The cob starts at -39, already past -40, and bursts at its first update.
		mBoard->gargantuarsKilledByCob = aKilledBefore;
		Projectile& aCob = FallingLob(400, 250, 2, PROJECTILE_COB, -39.0f, 1.0f);
		aCob.Update();
		ASSERT_TRUE(aCob.dead);
		EXPECT_EQ(mPlayer->earnedAchievements[13], aKilledBefore > 1);
	}
}

TEST_F(ProjectileFlightTest, ABasketballOnAnOpenPlantHurtsItAndMakesItGlow)
{
	for (int aGlow : { 0, 40 })
	{
		SCOPED_TRACE(aGlow);
		// A new board gives each round an unhurt plant, and clearing the listener keeps the last
		// round's splat out of the count.
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		mListener->Clear();
		Plant& aPlant = AddPlant(2, 2, PEASHOOTER);
		const int aHealth = aPlant.health;
		aPlant.glowCountdown = aGlow;
		Projectile& aBall = FallingLob(static_cast<float>(aPlant.x), 200, 2, PROJECTILE_BASKETBALL, 70.0f, 2.0f);
		aBall.Update();
		ASSERT_TRUE(aBall.dead);
		EXPECT_EQ(aPlant.health, aHealth - 75);
		// A hit lifts the glow to at least 25 but never shortens a longer one: 0 becomes 25, while
		// 40 stays 40.
		EXPECT_EQ(aPlant.glowCountdown, std::max(aGlow, 25));
		ExpectHeard({ FOLEY_SPLAT });
	}
}

TEST_F(ProjectileFlightTest, ACobBlastCountsTheGargantuarsItTakes)
{
	// Two gargantuars and a plain zombie under the blast at (480, 290), one gargantuar out of it.
	Ririra& aFirst = AddZombie(2, 420, GARGANTUAR);
	Ririra& aSecond = AddZombie(3, 440, GARGANTUAR);
	Ririra& aPlain = AddZombie(1, 430);
	Ririra& aFar = AddZombie(2, 700, GARGANTUAR);
	// It stands at the same x as the plain zombie that burns, so only its row, two away from the
	// cob's target row 2, keeps it out of the blast.
	Ririra& aTwoRowsAway = AddZombie(4, 430);
	// Worn down by a first blast, so that this one finishes them.
	aFirst.bodyHealth = 1000;
	aSecond.bodyHealth = 1000;
	// The blast's centre lies at the cob's place plus (80, 40), which makes (400, 250) into (480,
	// 290).
	Projectile& aCob = FallingLob(400, 250, 2, PROJECTILE_COB, -39.0f, 1.0f);
	aCob.cobTargetRow = 2;
	aCob.Update();
	ASSERT_TRUE(aCob.dead);
	for (Ririra* aBurnt : { &aFirst, &aSecond, &aPlain })
		EXPECT_TRUE(aBurnt->IsDeadOrDying());
	EXPECT_FALSE(aFar.IsDeadOrDying());
	EXPECT_FALSE(aTwoRowsAway.IsDeadOrDying());
	// The plain zombie burns too but is not counted. The achievement is judged after this blast's
	// own victims have been added, so the one cob that takes the total to two also earns it.
	EXPECT_EQ(mBoard->gargantuarsKilledByCob, 2);
	EXPECT_TRUE(mPlayer->earnedAchievements[13]);
	EXPECT_TRUE(mPlayer->shownAchievements[13]);
}

TEST_F(ProjectileFlightTest, AnUmbrellaLeafDecidesWhatABasketballDoes)
{
	// The plant's health must stay whole in all three cases; what differs is the ball's fate. A
	// blocking leaf destroys it with a reflection effect, while under an opening or a closed leaf
	// it is still alive after the update. The sound given for the opening case is a filler that no
	// check reads.
	const struct
	{
		const char* mName;
		PlantState mState;
		bool mDead;
		FoleyType mSound;
		bool mReflect;
	} kCases[] = {
		{ "blocking", STATE_UMBRELLA_BLOCKING, true, FOLEY_SPLAT, true },
		{ "opening", STATE_UMBRELLA_OPENING, false, FOLEY_POINTS, false },
		{ "closed", STATE_IDLE, false, FOLEY_THROW2, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		mListener->Clear();
		Plant& aPlant = AddPlant(2, 2, PEASHOOTER);
		const int aHealth = aPlant.health;
		// The leaf stands at column 3, row 1, diagonally next to the plant at column 2, row 2, so
		// the cases also show that its cover reaches the corner cells.
		Plant& anUmbrella = AddPlant(3, 1, UMBRELLA_LEAF);
		anUmbrella.state = aCase.mState;
		Projectile& aBall = FallingLob(static_cast<float>(aPlant.x), 200, 2, PROJECTILE_BASKETBALL, 70.0f, 2.0f);
		aBall.Update();
		EXPECT_EQ(aBall.dead, aCase.mDead);
		EXPECT_EQ(aPlant.health, aHealth);
		const std::vector<MadeEffect> aReflects = EffectsOf(ParticleEffect::UmbrellaReflect);
		EXPECT_EQ(aReflects.size(), aCase.mReflect ? 1u : 0u);
		if (aCase.mReflect && !aReflects.empty())
		{
			EXPECT_FLOAT_EQ(aReflects[0].x, aBall.posX + 20.0f);
			EXPECT_FLOAT_EQ(aReflects[0].y, aBall.posY + 20.0f);
			EXPECT_EQ(aReflects[0].renderOrder, Board::MakeRenderOrder(RENDER_LAYER_TOP, 0, 1));
		}
		// Waiting under an opening umbrella makes no sound.
		if (aCase.mState == STATE_UMBRELLA_OPENING)
			EXPECT_TRUE(Heard().empty());
		else
			ExpectHeard({ aCase.mSound });
	}
}

TEST_F(ProjectileFlightTest, ABasketballWaitsUntilItIsLowEnough)
{
	Plant& aPlant = AddPlant(2, 2, PEASHOOTER);
	const int aHealth = aPlant.health;
	// 57 + 2 = 59 leaves the ball waiting over grass, while the 70 + 2 = 72 used by the other
	// basketball tests is low enough to hit.
	Projectile& aBall = FallingLob(static_cast<float>(aPlant.x), 200, 2, PROJECTILE_BASKETBALL, 57.0f, 2.0f);
	aBall.Update();
	EXPECT_FALSE(aBall.dead);
	EXPECT_EQ(aPlant.health, aHealth);
	// Over a water row it waits 40 pixels longer.
	mBoard->planeRowKind[2] = ROW_WATER;
	// This update brings posZ to 61, and over the water row the ball still waits.
	aBall.Update();
	EXPECT_FALSE(aBall.dead);
}

TEST_F(ProjectileFlightTest, TheShotsAtPlantsPickTheirPlantOfTheCell)
{
	// The zombie pea takes the pumpkin first, the basketball the plant inside.
	Plant& aPlant = AddPlant(3, 2, PEASHOOTER);
	Plant& aPumpkin = AddPlant(3, 2, PUMPKIN);
	const int aPlantHealth = aPlant.health;
	const int aPumpkinHealth = aPumpkin.health;
	Projectile& aPea = Shot(static_cast<float>(aPlant.x + 40), 290, 2, PROJECTILE_RIRIRA_PEA, MOTION_BACKWARDS);
	aPea.Update();
	ASSERT_TRUE(aPea.dead);
	EXPECT_EQ(aPumpkin.health, aPumpkinHealth - 20);
	EXPECT_EQ(aPlant.health, aPlantHealth);

	Projectile& aBall = FallingLob(static_cast<float>(aPlant.x), 200, 2, PROJECTILE_BASKETBALL, 70.0f, 2.0f);
	aBall.Update();
	ASSERT_TRUE(aBall.dead);
	EXPECT_EQ(aPlant.health, aPlantHealth - 75);
	// The pumpkin is still down only by the pea's 20, so the ball took nothing from it.
	EXPECT_EQ(aPumpkin.health, aPumpkinHealth - 20);
}

// ---- The zombies' pea ----

TEST_F(ProjectileFlightTest, AZombiePeaHitsPlantsButFliesOverLowOnes)
{
	Plant& aPlant = AddPlant(3, 2, PEASHOOTER);
	const int aHealth = aPlant.health;
	// The zombie is placed over the plant, where the pea meets it too. Its unchanged health shows
	// that the zombies' own pea looks for plants alone.
	Ririra& aRirira = AddZombie(2, static_cast<float>(aPlant.x + 20));
	const int aRiriraHealth = aRirira.bodyHealth;
	Projectile& aPea = Shot(static_cast<float>(aPlant.x + 40), 290, 2, PROJECTILE_RIRIRA_PEA, MOTION_BACKWARDS);
	aPea.Update();
	ASSERT_TRUE(aPea.dead);
	EXPECT_EQ(aPlant.health, aHealth - 20);
	EXPECT_EQ(aPlant.glowCountdown, 25);
	EXPECT_EQ(aRirira.bodyHealth, aRiriraHealth);
	const std::vector<MadeEffect> aSplats = EffectsOf(ParticleEffect::PeaSplat);
	ASSERT_EQ(aSplats.size(), 1u);
	EXPECT_FLOAT_EQ(aSplats[0].x, aPea.posX - 3.0f);
	// This splat lies 17 below the pea's posY, where an ordinary pea's impact puts it 12 below.
	EXPECT_FLOAT_EQ(aSplats[0].y, aPea.posY + 17.0f);
	EXPECT_EQ(aSplats[0].renderOrder, aPea.renderOrder + 1);
	ExpectHeard({ FOLEY_SPLAT });

	for (SeedType aLow : { POTATO_MINE, PUFF_SHROOM, SUN_SHROOM, LILY_PAD, SPIKEWEED, SPIKEROCK })
	{
		SCOPED_TRACE(aLow);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		Plant& aLowPlant = AddPlant(3, 2, aLow);
		const int aLowHealth = aLowPlant.health;
		Projectile& aPassing = Shot(static_cast<float>(aLowPlant.x + 40), 290, 2, PROJECTILE_RIRIRA_PEA, MOTION_BACKWARDS);
		// Ten updates to the left cover 33.3 pixels, from 40 to about 7 right of the plant's x.
		// The pea is therefore over the plant's cell the whole time and has every chance to hit.
		Fly(aPassing, 10);
		EXPECT_FALSE(aPassing.dead);
		EXPECT_EQ(aLowPlant.health, aLowHealth);
	}
}

// ---- Torchwood ----

TEST_F(ProjectileFlightTest, APeaCatchesFireAtTheFirstTorchwoodOnly)
{
	Projectile& aPea = Shot(300, 290, 2, PROJECTILE_PEA);
	// The flame's animation rate is drawn at random, so the seed is fixed to make the run
	// repeatable; the checks below ask only for the range of 50 to 80.
	Vorla::SRand(9);
	aPea.ConvertToFireball(3);
	EXPECT_EQ(aPea.projectileType, PROJECTILE_FIREBALL);
	EXPECT_EQ(aPea.lastTorchwoodColumn, 3);
	AttachmentEntry* anEntry = FindFirstAttachment(aPea.attachmentId);
	ASSERT_NE(anEntry, nullptr);
	EXPECT_EQ(anEntry->effectKind, EffectType::Reanim);
	EXPECT_FLOAT_EQ(anEntry->offset.m02, -25.0f);
	EXPECT_FLOAT_EQ(anEntry->offset.m12, -25.0f);
	Reanimation* aFire = mApp->ReanimationTryToGet(anEntry->effectID);
	ASSERT_NE(aFire, nullptr);
	EXPECT_EQ(aFire->reanimationType, ReanimationType::FirePea);
	EXPECT_EQ(aFire->loopType, ReanimLoopType::Loop);
	EXPECT_GE(aFire->animRate, 50.0f);
	EXPECT_LE(aFire->animRate, 80.0f);
	EXPECT_FLOAT_EQ(aFire->overlayMatrix.m00, 1.0f);
	ExpectHeard({ FOLEY_FIREPEA });

	// A second torchwood leaves the fireball as it is.
	aPea.ConvertToFireball(5);
	// The column stays 3, the flame stays single and no second sound is asked for, so converting a
	// fireball again changes nothing.
	EXPECT_EQ(aPea.lastTorchwoodColumn, 3);
	EXPECT_EQ(ReanimsOf(ReanimationType::FirePea).size(), 1u);
	EXPECT_EQ(Heard().size(), 1u);

	// A pea flying left wears its fire mirrored on its other side.
	Projectile& aBack = Shot(300, 290, 2, PROJECTILE_PEA, MOTION_BACKWARDS);
	aBack.ConvertToFireball(3);
	AttachmentEntry* aBackEntry = FindFirstAttachment(aBack.attachmentId);
	ASSERT_NE(aBackEntry, nullptr);
	// With its x scale at -1 the picture extends to the left of its offset, so the offset moves 80
	// pixels to the right, from -25 to 55.
	EXPECT_FLOAT_EQ(aBackEntry->offset.m02, 55.0f);
	EXPECT_FLOAT_EQ(aBackEntry->offset.m12, -25.0f);
	EXPECT_FLOAT_EQ(mApp->ReanimationTryToGet(aBackEntry->effectID)->overlayMatrix.m00, -1.0f);
}

TEST_F(ProjectileFlightTest, ASnowPeaThawsAtOneTorchwoodAndBurnsAtAnother)
{
	Projectile& aSnowPea = Shot(300, 290, 2, PROJECTILE_SNOW_PEA);
	AttachmentEntry* aTrailEntry = FindFirstAttachment(aSnowPea.attachmentId);
	ASSERT_NE(aTrailEntry, nullptr);
	// The trail's id is copied now because the conversion clears the pea's attachmentId, after
	// which the trail could no longer be found through the pea.
	const uint32_t aTrailId = aTrailEntry->effectID;

	aSnowPea.ConvertToPea(3);
	EXPECT_EQ(aSnowPea.projectileType, PROJECTILE_PEA);
	EXPECT_EQ(aSnowPea.lastTorchwoodColumn, 3);
	EXPECT_EQ(aSnowPea.attachmentId, 0u);
	TarvParticleSystem* aTrail = mApp->ParticleTryToGet(aTrailId);
	// Either outcome will do: the trail may already be gone, or it may still be held but marked
	// dead.
	EXPECT_TRUE(aTrail == nullptr || aTrail->dead);
	ExpectHeard({ FOLEY_THROW });

	// The same torchwood does not light it; the next one does.
	aSnowPea.ConvertToFireball(3);
	// A pea overlaps a torchwood for several updates. The remembered column keeps the one that
	// thawed it from lighting it a moment later.
	EXPECT_EQ(aSnowPea.projectileType, PROJECTILE_PEA);
	aSnowPea.ConvertToFireball(4);
	EXPECT_EQ(aSnowPea.projectileType, PROJECTILE_FIREBALL);
	EXPECT_EQ(aSnowPea.lastTorchwoodColumn, 4);
}

TEST_F(ProjectileFlightTest, OnlyStraightPeasSeeTheTorchwoodAhead)
{
	Plant& aTorchwood = AddPlant(4, 2, TORCHWOOD);
	// The torchwood's flames span x 410 to 440; the pea's rectangle, shifted right by 40,
	// must cover more than 10 of them.
	const struct
	{
		const char* mName;
		float mX;
		ProjectileType mType;
		ProjectileMotion mMotion;
		int mLastColumn;
		bool mAhead;
	} kCases[] = {
		{ "pea just before", 350, PROJECTILE_PEA, MOTION_STRAIGHT, -1, true },
		{ "snow pea just before", 350, PROJECTILE_SNOW_PEA, MOTION_STRAIGHT, -1, true },
		{ "pea overlapping by 11", 341, PROJECTILE_PEA, MOTION_STRAIGHT, -1, true },
		{ "pea overlapping by 10", 340, PROJECTILE_PEA, MOTION_STRAIGHT, -1, false },
		{ "pea lit by this one", 350, PROJECTILE_PEA, MOTION_STRAIGHT, 4, false },
		{ "threepeater pea", 350, PROJECTILE_PEA, MOTION_THREEPEATER, -1, false },
		{ "star", 350, PROJECTILE_STAR, MOTION_STAR, -1, false },
		{ "fireball", 350, PROJECTILE_FIREBALL, MOTION_STRAIGHT, -1, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// The shifted rectangle ends 80 right of the shot's x. From 341 it ends at 421 and covers
		// 11 pixels of the flames, which is enough; from 340 it ends at 420 and covers 10, which
		// is not.
		Projectile& aShot = Shot(aCase.mX, 290, 2, aCase.mType, aCase.mMotion);
		aShot.lastTorchwoodColumn = aCase.mLastColumn;
		EXPECT_EQ(aShot.PeaAboutToHitTorchwood(), aCase.mAhead);
	}
	// A squished torchwood no longer counts, even for a pea at the spot that passed above.
	aTorchwood.squished = true;
	EXPECT_FALSE(Shot(350, 290, 2, PROJECTILE_PEA).PeaAboutToHitTorchwood());
}

// ---- Impacts ----

TEST_F(ProjectileFlightTest, EachShotLeavesItsEffectAndSoundWhereItEnds)
{
	// The shot ends at (200, 300) having moved by (5, 0, 2) with posZ -10, so the previous place
	// is (195, 288).
	const struct
	{
		// The expected places have two origins. Peas, stars and spores splat relative to where the
		// shot ends, so a pea gives 200 - 3 and 300 + 12. Cabbages, melons and butter splat
		// relative to the previous place, whose y is 300 - 10 - 2 = 288.
		ProjectileType mType;
		ParticleEffect mEffect;
		float mX, mY;
		FoleyType mSound;
	} kCases[] = {
		{ PROJECTILE_PEA, ParticleEffect::PeaSplat, 197, 312, FOLEY_SPLAT },
		{ PROJECTILE_SNOW_PEA, ParticleEffect::SnowPeaSplat, 197, 312, FOLEY_SPLAT },
		{ PROJECTILE_STAR, ParticleEffect::StarSplat, 212, 312, FOLEY_SPLAT },
		{ PROJECTILE_PUFF, ParticleEffect::PuffSplat, 192, 312, FOLEY_SPLAT },
		{ PROJECTILE_CABBAGE, ParticleEffect::CabbageSplat, 195 - 38, 288 + 23, FOLEY_SPLAT },
		{ PROJECTILE_MELON, ParticleEffect::MelonImpact, 195 + 30, 288 + 30, FOLEY_MELONIMPACT },
		{ PROJECTILE_WINTER_MELON, ParticleEffect::WinterMelonImpact, 195 + 30, 288 + 30, FOLEY_MELONIMPACT },
		{ PROJECTILE_BUTTER, ParticleEffect::ButterSplat, 195 - 20, 288 + 63, FOLEY_BUTTER },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mType);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		mListener->Clear();
		Projectile& aShot = Shot(200, 300, 2, aCase.mType);
		aShot.posZ = -10.0f;
		aShot.velX = 5.0f;
		aShot.velZ = 2.0f;
		// Some shots are made with a trail that already counts as an effect, so the impact is
		// measured as exactly one more than before.
		const size_t aBefore = Effects().size();
		aShot.DoImpact(nullptr);
		EXPECT_TRUE(aShot.dead);
		const std::vector<MadeEffect> aMade = EffectsOf(aCase.mEffect);
		ASSERT_EQ(aMade.size(), 1u);
		EXPECT_FLOAT_EQ(aMade[0].x, aCase.mX);
		EXPECT_FLOAT_EQ(aMade[0].y, aCase.mY);
		EXPECT_EQ(aMade[0].renderOrder, aShot.renderOrder + 1);
		// The trails of snow peas and spores stay behind besides the splat.
		EXPECT_EQ(Effects().size(), aBefore + 1);
		ExpectHeard({ aCase.mSound });
	}
}

TEST_F(ProjectileFlightTest, KernelsSpikesBasketballsAndZombiePeasLeaveNothing)
{
	const struct
	{
		ProjectileType mType;
		FoleyType mSound;
	} kCases[] = {
		{ PROJECTILE_KERNEL, FOLEY_KERNELPULT },
		{ PROJECTILE_SPIKE, FOLEY_SPLAT },
		{ PROJECTILE_BASKETBALL, FOLEY_SPLAT },
		{ PROJECTILE_RIRIRA_PEA, FOLEY_SPLAT },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mType);
		mListener->Clear();
		Projectile& aShot = Shot(200, 300, 2, aCase.mType);
		aShot.DoImpact(nullptr);
		EXPECT_TRUE(aShot.dead);
		// Unlike the test above, this one asks for no effects at all. The board is kept through
		// the loop, so anything left by an earlier kind would fail here as well.
		EXPECT_TRUE(Effects().empty());
		EXPECT_TRUE(ReanimsOf(ReanimationType::fire).empty());
		ExpectHeard({ aCase.mSound });
	}
}

TEST_F(ProjectileFlightTest, AFireballBurstsIntoFlame)
{
	Projectile& aFireball = Shot(200, 300, 2, PROJECTILE_FIREBALL);
	aFireball.DoImpact(nullptr);
	const std::vector<Reanimation*> aFires = ReanimsOf(ReanimationType::fire);
	ASSERT_EQ(aFires.size(), 1u);
	// The flame is put at the shot's place plus (38, -20), squashed to 0.7 by 0.4, and starts a
	// quarter of the way into its animation.
	EXPECT_FLOAT_EQ(aFires[0]->overlayMatrix.m02, 238.0f);
	EXPECT_FLOAT_EQ(aFires[0]->overlayMatrix.m12, 280.0f);
	EXPECT_FLOAT_EQ(aFires[0]->overlayMatrix.m00, 0.7f);
	EXPECT_FLOAT_EQ(aFires[0]->overlayMatrix.m11, 0.4f);
	EXPECT_FLOAT_EQ(aFires[0]->animTime, 0.25f);
	EXPECT_FLOAT_EQ(aFires[0]->animRate, 24.0f);
	EXPECT_EQ(aFires[0]->renderOrder, aFireball.renderOrder + 1);
	ExpectHeard({ FOLEY_IGNITE });
}

TEST_F(ProjectileFlightTest, TheHelmDecidesTheSoundOfAHit)
{
	// The order within mSounds counts. A pea sounds the helm first and then its splat, while
	// melons and butter sound themselves first. A bucket replaces the pea's splat but only adds to
	// a melon's or butter's sound; kernels and fireballs sound the same on a bucket as their own
	// impact.
	const struct
	{
		ProjectileType mType;
		HelmType mHelm;
		std::initializer_list<FoleyType> mSounds;
	} kCases[] = {
		{ PROJECTILE_PEA, HELM_NONE, { FOLEY_SPLAT } },
		{ PROJECTILE_PEA, HELM_CONE, { FOLEY_PLASTICHIT, FOLEY_SPLAT } },
		{ PROJECTILE_PEA, HELM_FOOTBALL, { FOLEY_PLASTICHIT, FOLEY_SPLAT } },
		{ PROJECTILE_PEA, HELM_DIGGER, { FOLEY_PLASTICHIT, FOLEY_SPLAT } },
		{ PROJECTILE_PEA, HELM_BUCKET, { FOLEY_SHIELDHIT } },
		{ PROJECTILE_STAR, HELM_WALL_NUT, { FOLEY_SPLAT } },
		{ PROJECTILE_MELON, HELM_NONE, { FOLEY_MELONIMPACT } },
		{ PROJECTILE_MELON, HELM_CONE, { FOLEY_MELONIMPACT, FOLEY_PLASTICHIT } },
		{ PROJECTILE_WINTER_MELON, HELM_BUCKET, { FOLEY_MELONIMPACT, FOLEY_SHIELDHIT } },
		{ PROJECTILE_BUTTER, HELM_CONE, { FOLEY_BUTTER, FOLEY_PLASTICHIT } },
		{ PROJECTILE_BUTTER, HELM_BUCKET, { FOLEY_BUTTER, FOLEY_SHIELDHIT } },
		{ PROJECTILE_KERNEL, HELM_BUCKET, { FOLEY_KERNELPULT } },
		{ PROJECTILE_FIREBALL, HELM_BUCKET, { FOLEY_IGNITE } },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(testing::Message() << "type " << aCase.mType << " helm " << aCase.mHelm);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		mListener->Clear();
		Ririra& aRirira = AddZombie(2, 250);
		// Only the helm's kind is set, with no helm health, because PlayImpactSound is called
		// alone and no damage is dealt.
		aRirira.helmType = aCase.mHelm;
		Shot(240, 290, 2, aCase.mType).PlayImpactSound(&aRirira);
		ExpectHeard(aCase.mSounds);
	}
}

TEST_F(ProjectileFlightTest, ASplatSticksToTheZombieItHit)
{
	// The zombie stands at (300, 200); the splat's point is (posX - 3, posY + 12) for a pea,
	// the previous place less (20, -63) for butter.
	const struct
	{
		// mRelX and mRelY are the splat's offset from the zombie. The pea at 290 gives 287 + 52 -
		// 300 = 39 across and 250 + 12 - 200 = 62 down. The height is held between 20 and 100, so
		// 2 becomes 20 and 112 becomes 100. A straight pea more than 40 pixels right of the zombie
		// is moved 60 back, and a backwards one 80.
		const char* mName;
		ProjectileType mType;
		ProjectileMotion mMotion;
		float mX, mY;
		RiriraPhase mPhase;
		int mRelX, mRelY;
	} kCases[] = {
		{ "pea from the left", PROJECTILE_PEA, MOTION_STRAIGHT, 290, 250, PHASE_RIRIRA_NORMAL, 290 - 3 + 52 - 300, 62 },
		{ "pea from 41 px right", PROJECTILE_PEA, MOTION_STRAIGHT, 341, 250, PHASE_RIRIRA_NORMAL, 341 - 3 + 52 - 300 - 60,
			62 },
		{ "pea from 40 px right", PROJECTILE_PEA, MOTION_STRAIGHT, 340, 250, PHASE_RIRIRA_NORMAL, 340 - 3 + 52 - 300, 62 },
		{ "backwards pea", PROJECTILE_PEA, MOTION_BACKWARDS, 341, 250, PHASE_RIRIRA_NORMAL, 341 - 3 + 52 - 300 - 80, 62 },
		{ "butter from the right", PROJECTILE_BUTTER, MOTION_LOBBED, 350, 180, PHASE_RIRIRA_NORMAL, 350 - 20 + 52 - 300,
			180 + 63 - 200 },
		{ "high splat", PROJECTILE_PEA, MOTION_STRAIGHT, 290, 190, PHASE_RIRIRA_NORMAL, 39, 20 },
		{ "low splat", PROJECTILE_PEA, MOTION_STRAIGHT, 290, 300, PHASE_RIRIRA_NORMAL, 39, 100 },
		{ "snorkel under water", PROJECTILE_PEA, MOTION_STRAIGHT, 290, 210, PHASE_SNORKEL_SWIMMING, 39, 22 + 60 },
		{ "wading dolphin rider", PROJECTILE_PEA, MOTION_STRAIGHT, 290, 210, PHASE_DOLPHIN_WALKING_IN_POOL, 39, 82 },
		{ "star", PROJECTILE_STAR, MOTION_STAR, 290, 250, PHASE_RIRIRA_NORMAL, 290 + 12 + 52 - 300, 62 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		Ririra& aRirira = AddZombie(2, 300);
		aRirira.y = 200;
		aRirira.phase = aCase.mPhase;
		Projectile& aShot = Shot(aCase.mX, aCase.mY, 2, aCase.mType, aCase.mMotion);
		aShot.DoImpact(&aRirira);
		AttachmentEntry* anEntry = FindFirstAttachment(aRirira.attachmentId);
		ASSERT_NE(anEntry, nullptr);
		EXPECT_EQ(anEntry->effectKind, EffectType::Particle);
		EXPECT_FLOAT_EQ(anEntry->offset.m02, static_cast<float>(aCase.mRelX));
		EXPECT_FLOAT_EQ(anEntry->offset.m12, static_cast<float>(aCase.mRelY));
	}
}

TEST_F(ProjectileFlightTest, AZombieWithNoRoomLeftGetsTheSplatBesideIt)
{
	Ririra& aRirira = AddZombie(2, 300);
	// The zombie is filled with attachments until it can take no more. The ASSERT ends the test if
	// one cannot be added, so the loop cannot run for ever.
	while (!IsFullOfAttachments(aRirira.attachmentId))
		ASSERT_NE(aRirira.AddAttachedParticle(0, 0, ParticleEffect::Powie), nullptr);
	Projectile& aPea = Shot(290, 250, 2, PROJECTILE_PEA);
	aPea.DoImpact(&aRirira);
	const std::vector<MadeEffect> aSplats = EffectsOf(ParticleEffect::PeaSplat);
	ASSERT_EQ(aSplats.size(), 1u);
	// The place is the pea's own (290 - 3, 250 + 12) on the board, not an offset from the zombie.
	EXPECT_FLOAT_EQ(aSplats[0].x, 287.0f);
	EXPECT_FLOAT_EQ(aSplats[0].y, 262.0f);
}

// ---- Hitting zombies ----

TEST_F(ProjectileFlightTest, APeaHitsTheLeftmostZombieOfItsRow)
{
	// The pea's rectangle spans x 285 to 340; each zombie's body 36 to 78 right of its x.
	Ririra& aRight = AddZombie(2, 270);
	Ririra& aLeft = AddZombie(2, 250);
	Ririra& aTwin = AddZombie(2, 250);
	Ririra& anOtherRow = AddZombie(1, 230);
	// The bodies span 306 to 348 for the right zombie and 286 to 328 for the left pair, so all
	// three are within reach. The smaller x wins, and of the two at 250 the one added first takes
	// the hit of 20.
	Projectile& aPea = Shot(300, 290, 2, PROJECTILE_PEA);
	aPea.Update();
	ASSERT_TRUE(aPea.dead);
	EXPECT_EQ(aLeft.bodyHealth, 250);
	EXPECT_EQ(aTwin.bodyHealth, 270);
	EXPECT_EQ(aRight.bodyHealth, 270);
	EXPECT_EQ(anOtherRow.bodyHealth, 270);
	// The splat goes with the zombie.
	EXPECT_NE(FindFirstAttachment(aLeft.attachmentId), nullptr);
	EXPECT_TRUE(EffectsOf(ParticleEffect::PeaSplat).size() == 1u);
}

TEST_F(ProjectileFlightTest, ZombiesSomeShotsCannotReachYet)
{
	const struct
	{
		const char* mName;
		// These cases fix two limits. A submerged snorkel is found only by a shot whose posZ has
		// passed 45, so 45 misses and 46 hits. A digger walking left is hidden from a star flying
		// right until the star's age is 25, while a star flying left or a pea finds it at once.
		RiriraType mType;
		RiriraPhase mPhase;
		ProjectileType mShot;
		float mZ;
		int mAge;
		float mVelX;
		bool mFound;
	} kCases[] = {
		{ "snorkel under a level pea", SNORKEL_RIRIRA, PHASE_SNORKEL_SWIMMING, PROJECTILE_PEA, 45, 0, 0, false },
		{ "snorkel under a falling lob", SNORKEL_RIRIRA, PHASE_SNORKEL_SWIMMING, PROJECTILE_PEA, 46, 0, 0, true },
		{ "walking snorkel", SNORKEL_RIRIRA, PHASE_SNORKEL_WALKING, PROJECTILE_PEA, 0, 0, 0, true },
		{ "digger under a young star", DIGGER_RIRIRA, PHASE_DIGGER_WALKING_LEFT, PROJECTILE_STAR, 0, 24, 1, false },
		{ "digger under an older star", DIGGER_RIRIRA, PHASE_DIGGER_WALKING_LEFT, PROJECTILE_STAR, 0, 25, 1, true },
		{ "digger under a star flying left", DIGGER_RIRIRA, PHASE_DIGGER_WALKING_LEFT, PROJECTILE_STAR, 0, 0, -1, true },
		{ "digger under a pea", DIGGER_RIRIRA, PHASE_DIGGER_WALKING_LEFT, PROJECTILE_PEA, 0, 0, 0, true },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		Ririra& aRirira = AddZombie(2, 270, aCase.mType);
		aRirira.phase = aCase.mPhase;
		aRirira.inPool = false;
		Projectile& aShot = Shot(300, 290, 2, aCase.mShot);
		aShot.posZ = aCase.mZ;
		aShot.age = aCase.mAge;
		aShot.velX = aCase.mVelX;
		// FindCollisionTarget is asked directly, because an Update would first change the age and
		// posZ that the cases set so exactly.
		EXPECT_EQ(aShot.FindCollisionTarget() != nullptr, aCase.mFound);
	}
}

TEST_F(ProjectileFlightTest, APeaReachesTheTorchwoodBeforeTheZombieBehindIt)
{
	AddPlant(4, 2, TORCHWOOD);
	Ririra& aRirira = AddZombie(2, 330);
	Projectile& aPea = Shot(350, 290, 2, PROJECTILE_PEA);
	// The zombie's body at 366 to 408 overlaps the pea, yet nothing is returned while the
	// torchwood ahead still has to light it. Once column 4 is remembered, the wait is over and the
	// zombie is found.
	EXPECT_EQ(aPea.FindCollisionTarget(), nullptr);
	aPea.lastTorchwoodColumn = 4;
	EXPECT_EQ(aPea.FindCollisionTarget(), &aRirira);
}

TEST_F(ProjectileFlightTest, ALevelShotFromBelowPassesAZombieOnHighGround)
{
	const struct
	{
		const char* mName;
		ProjectileMotion mMotion;
		bool mFromHighGround;
		bool mHit;
	} kCases[] = {
		{ "from the ground", MOTION_STRAIGHT, false, false },
		{ "from high ground", MOTION_STRAIGHT, true, true },
		{ "flying left", MOTION_BACKWARDS, false, true },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		Ririra& aRirira = AddZombie(2, 270);
		// The flags are set by hand and the cells stay flat. Real high ground could end the pea by
		// the terrain rule and hide what is tested here.
		aRirira.onHighGround = true;
		Projectile& aPea = Shot(300, 290, 2, PROJECTILE_PEA, aCase.mMotion);
		aPea.onHighGround = aCase.mFromHighGround;
		aPea.Update();
		EXPECT_EQ(aPea.dead, aCase.mHit);
		EXPECT_EQ(aRirira.bodyHealth, aCase.mHit ? 250 : 270);
	}
}

TEST_F(ProjectileFlightTest, AHomingSpikeSteersToItsTargetsLeadPoint)
{
	Ririra& aTarget = AddZombie(2, 400);
	aTarget.y = 300;
	Projectile& aSpike = Shot(100, 290, 2, PROJECTILE_SPIKE, MOTION_HOMING);
	aSpike.velX = 2.0f;
	aSpike.targetRiriraId = mBoard->RiriraGetID(&aTarget);
	aSpike.Update();

	const Vorla::TRect<int> aRect = aTarget.GetRiriraRect();
	// The expected steering is worked out again by hand: from the spike's centre (120, 310) to the
	// target's lead point, made into a direction of length 1.
	float aDirX = aTarget.RiriraTargetLeadX(0.0f) - 120.0f;
	float aDirY = static_cast<float>(aRect.mY + aRect.mHeight / 2) - 310.0f;
	const float aLength = std::sqrt(aDirX * aDirX + aDirY * aDirY);
	aDirX /= aLength;
	aDirY /= aLength;
	float aVelX = 2.0f + 0.001f * aDirX;
	float aVelY = 0.001f * aDirY;
	const float aSpeed = std::sqrt(aVelX * aVelX + aVelY * aVelY);
	// The nudge of 0.001 bends the path, and the speed is then scaled back to 2, so homing turns
	// the spike without making it faster.
	aVelX = aVelX / aSpeed * 2.0f;
	aVelY = aVelY / aSpeed * 2.0f;
	EXPECT_FLOAT_EQ(aSpike.velX, aVelX);
	EXPECT_FLOAT_EQ(aSpike.velY, aVelY);
	EXPECT_GT(aSpike.velY, 0.0f);
	EXPECT_FLOAT_EQ(aSpike.rotation, -std::atan2(aVelY, aVelX));
	EXPECT_FLOAT_EQ(aSpike.posX, 100.0f + aVelX);

	// 400 updates at 2 pixels allow 800 pixels of path, ample for a target some 300 away; the
	// spike has to end by hitting for its 20.
	Fly(aSpike, 400);
	ASSERT_TRUE(aSpike.dead);
	EXPECT_EQ(aTarget.bodyHealth, 250);
}

TEST_F(ProjectileFlightTest, ALobCanHitWhileRisingOnlyAtFirst)
{
	for (int anAge : { 19, 20 })
	{
		SCOPED_TRACE(anAge);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		Ririra& aRirira = AddZombie(2, 270);
		Projectile& aCabbage = Shot(300, 290, 2, PROJECTILE_CABBAGE, MOTION_LOBBED);
		// A cabbage started at age 19 can still hit on its way up and takes 40 off the zombie. One
		// started at 20 passes through the same zombie, so a lob thrown from close by can hit but
		// one well into its climb cannot.
		aCabbage.age = anAge;
		aCabbage.velZ = -5.0f;
		aCabbage.Update();
		EXPECT_EQ(aCabbage.dead, anAge < 20);
		EXPECT_EQ(aRirira.bodyHealth, anAge < 20 ? 230 : 270);
	}
}

TEST_F(ProjectileFlightTest, AFallingLobLooksOnlyBelowItsKindsHeight)
{
	const struct
	{
		const char* mName;
		ProjectileType mType;
		VoveRowKind mRowKind;
		float mHeight;
	} kCases[] = {
		{ "cabbage", PROJECTILE_CABBAGE, ROW_GRASS, -30 },
		{ "cabbage over water", PROJECTILE_CABBAGE, ROW_WATER, 10 },
		{ "melon", PROJECTILE_MELON, ROW_GRASS, -35 },
		{ "kernel", PROJECTILE_KERNEL, ROW_GRASS, -30 },
		{ "butter", PROJECTILE_BUTTER, ROW_GRASS, -32 },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		mBoard->planeRowKind[2] = aCase.mRowKind;
		Ririra& aRirira = AddZombie(2, 270);
		// The lob starts one pixel above the limit and falls one per update. The first update puts
		// it exactly on the limit, where it must not hit, and the second takes it past. Water
		// moves the cabbage's limit from -30 to 10, 40 pixels lower.
		Projectile& aLob = FallingLob(300, 290, 2, aCase.mType, aCase.mHeight - 1.0f, 1.0f);
		aLob.Update();
		EXPECT_FALSE(aLob.dead);
		EXPECT_EQ(aRirira.bodyHealth, 270);
		aLob.Update();
		EXPECT_TRUE(aLob.dead);
		EXPECT_LT(aRirira.bodyHealth, 270);
	}
}

TEST_F(ProjectileFlightTest, ButterButtersTheZombieItHits)
{
	Ririra& aRirira = AddZombie(2, 270);
	Projectile& aButter = FallingLob(300, 290, 2, PROJECTILE_BUTTER, -20.0f, 1.0f);
	aButter.Update();
	ASSERT_TRUE(aButter.dead);
	EXPECT_EQ(aRirira.bodyHealth, 230);
	EXPECT_GT(aRirira.butterCounter, 0);
}

TEST_F(ProjectileFlightTest, TheDamageFlagsOfEachShot)
{
	// Direction matters: a backwards pea or a star with negative velX comes from behind the shield
	// and bypasses it. A backwards fireball does so only against a fireproof zombie, where it is
	// treated as a pea.
	const struct
	{
		const char* mName;
		ProjectileType mType;
		ProjectileMotion mMotion;
		float mVelX;
		bool mFireResistant;
		unsigned int mFlags;
	} kCases[] = {
		{ "pea", PROJECTILE_PEA, MOTION_STRAIGHT, 0, false, 0 },
		{ "snow pea", PROJECTILE_SNOW_PEA, MOTION_STRAIGHT, 0, false, DAMAGE_CHILLS },
		{ "backwards pea", PROJECTILE_PEA, MOTION_BACKWARDS, 0, false, DAMAGE_BYPASSES_SHIELD },
		{ "cabbage", PROJECTILE_CABBAGE, MOTION_LOBBED, 0, false, DAMAGE_BYPASSES_SHIELD },
		{ "melon", PROJECTILE_MELON, MOTION_LOBBED, 0, false, 0 },
		{ "winter melon", PROJECTILE_WINTER_MELON, MOTION_LOBBED, 0, false, DAMAGE_CHILLS },
		{ "star flying right", PROJECTILE_STAR, MOTION_STAR, 3, false, 0 },
		{ "star flying left", PROJECTILE_STAR, MOTION_STAR, -3, false, DAMAGE_BYPASSES_SHIELD },
		{ "fireball", PROJECTILE_FIREBALL, MOTION_BACKWARDS, 0, false, 0 },
		{ "fireball at a door", PROJECTILE_FIREBALL, MOTION_BACKWARDS, 0, true, DAMAGE_BYPASSES_SHIELD },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Ririra& aRirira = AddZombie(2, 270, aCase.mFireResistant ? SCREEN_DOOR_RIRIRA : RIRIRA);
		Projectile& aShot = Shot(300, 290, 2, aCase.mType, aCase.mMotion);
		aShot.velX = aCase.mVelX;
		EXPECT_EQ(aShot.GetDamageFlags(&aRirira), aCase.mFlags);
	}
}

// ---- Splash ----

TEST_F(ProjectileFlightTest, AMelonSharesItsSplashUpToItsCap)
{
	// The splash is 80 / 3 = 26 until the others' total passes 560, seven times the melon's
	// damage. 21 x 26 = 546 stays below it. 25 x 26 = 650 does not, so each gets 560 x 80 / (3 x
	// 650) = 22, and with 30 others it is 19.
	const struct
	{
		int mOthers;
		int mSplash;
	} kCases[] = { { 3, 26 }, { 21, 26 }, { 25, 22 }, { 30, 19 } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mOthers);
		MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		Ririra& aTarget = AddZombie(2, 270);
		std::vector<Ririra*> anOthers;
		// The row runs through 1, 2 and 3, the melon's own row and its two neighbours, so every
		// one of them is within the splash.
		for (int i = 0; i < aCase.mOthers; i++)
			anOthers.push_back(&AddZombie(1 + i % 3, 270));
		Projectile& aMelon = Shot(250, 290, 2, PROJECTILE_MELON, MOTION_LOBBED);
		aMelon.DoImpact(&aTarget);
		EXPECT_EQ(aTarget.bodyHealth, 270 - 80);
		for (Ririra* anOther : anOthers)
			EXPECT_EQ(anOther->bodyHealth, 270 - aCase.mSplash);
	}
}

TEST_F(ProjectileFlightTest, AMelonSplashesTheRowsNextToItsOwn)
{
	Ririra* aRows[5];
	for (int aRow = 0; aRow < 5; aRow++)
		aRows[aRow] = &AddZombie(aRow, 270);
	Ririra& aFar = AddZombie(2, 500);
	Projectile& aMelon = FallingLob(250, 290, 2, PROJECTILE_MELON, 0.0f, 1.0f);
	aMelon.Update();
	ASSERT_TRUE(aMelon.dead);
	// The target takes the full 80 and no splash on top; rows 0 and 4 lie outside the splash, as
	// does the zombie at 500 in the melon's own row.
	const int kHealth[5] = { 270, 270 - 26, 270 - 80, 270 - 26, 270 };
	for (int aRow = 0; aRow < 5; aRow++)
		EXPECT_EQ(aRows[aRow]->bodyHealth, kHealth[aRow]) << "row " << aRow;
	EXPECT_EQ(aFar.bodyHealth, 270);
	ExpectHeard({ FOLEY_MELONIMPACT });
}

TEST_F(ProjectileFlightTest, AFireballSplashesItsOwnRowAndSparesTheFireproof)
{
	// The fireball at x 300 hits over 300 to 330 but splashes over 300 to 400.
	Ririra& aTarget = AddZombie(2, 260);
	aTarget.chillCounter = 100;
	Ririra& aBeside = AddZombie(2, 350);
	Ririra& aBeyond = AddZombie(2, 400);
	Ririra& aDoor = AddZombie(2, 270, SCREEN_DOOR_RIRIRA);
	// Shield and body are added together so that a loss from either one would show.
	const int aDoorHealth = aDoor.shieldHealth + aDoor.bodyHealth;
	Ririra& anAbove = AddZombie(1, 270);
	Projectile& aPea = Shot(300, 290, 2, PROJECTILE_PEA);
	aPea.ConvertToFireball(2);
	// Catching fire made a sound of its own, which is dropped so that only the impact is listened
	// to.
	mListener->Clear();
	aPea.Update();
	ASSERT_TRUE(aPea.dead);
	EXPECT_EQ(aTarget.bodyHealth, 270 - 40);
	// The direct hit also thaws a chilled zombie.
	EXPECT_EQ(aTarget.chillCounter, 0);
	EXPECT_EQ(aBeside.bodyHealth, 270 - 13);
	EXPECT_EQ(aBeyond.bodyHealth, 270);
	EXPECT_EQ(aDoor.shieldHealth + aDoor.bodyHealth, aDoorHealth);
	EXPECT_EQ(anAbove.bodyHealth, 270);
	EXPECT_EQ(ReanimsOf(ReanimationType::fire).size(), 1u);
	ExpectHeard({ FOLEY_IGNITE });
}

TEST_F(ProjectileFlightTest, AFireballSplashIsCappedAtItsOwnDamage)
{
	Ririra& aTarget = AddZombie(2, 260);
	std::vector<Ririra*> anOthers;
	for (int i = 0; i < 4; i++)
		anOthers.push_back(&AddZombie(2, 262));
	// A fireball's cap is once its damage of 40, where the melon's is seven times its own, so four
	// zombies beside the target are enough to pass it.
	Projectile& aFireball = Shot(300, 290, 2, PROJECTILE_FIREBALL);
	aFireball.DoImpact(&aTarget);
	EXPECT_EQ(aTarget.bodyHealth, 270 - 40);
	// 4 x 13 exceeds the cap of 40: each gets 40 x 40 / (3 x 4 x 13).
	for (Ririra* anOther : anOthers)
		EXPECT_EQ(anOther->bodyHealth, 270 - 10);
}

TEST_F(ProjectileFlightTest, AFireballAtAFireproofZombieIsAPlainHit)
{
	Ririra& aDoor = AddZombie(2, 260, SCREEN_DOOR_RIRIRA);
	const int aHealth = aDoor.shieldHealth + aDoor.bodyHealth;
	Ririra& aBeside = AddZombie(2, 262);
	Projectile& aPea = Shot(300, 290, 2, PROJECTILE_PEA);
	aPea.ConvertToFireball(2);
	mListener->Clear();
	aPea.DoImpact(&aDoor);
	// The full 40 is dealt, but the zombie beside takes no splash and no flame is left: against a
	// fireproof target the fireball loses everything that fire adds.
	EXPECT_EQ(aDoor.shieldHealth + aDoor.bodyHealth, aHealth - 40);
	EXPECT_EQ(aBeside.bodyHealth, 270);
	EXPECT_TRUE(ReanimsOf(ReanimationType::fire).empty());
	// The shot sounds like a pea; the door then sounds its own hit.
	const std::vector<int64_t> aHeard = Heard();
	ASSERT_FALSE(aHeard.empty());
	EXPECT_TRUE(IsVariationOf(aHeard[0], FOLEY_SPLAT));
	for (int64_t aSound : aHeard)
		EXPECT_FALSE(IsVariationOf(aSound, FOLEY_IGNITE));
}

// ---- Drawing ----

TEST_F(ProjectileFlightTest, AnUnturnedPeaIsOnePlainCelDraw)
{
	// The image is three cels of 28 pixels, so frame 1 has to be read from x 28. The draw is
	// expected at 200, the whole-pixel x, and not at 200.6.
	ScopedImage aPeaImage(Vorla::IMAGE_PROJECTILEPEA, 84, 28, 3);
	Projectile& aPea = Shot(200.6f, 300, 2, PROJECTILE_PEA);
	aPea.frame = 1;
	RecordingImage aDest(800, 600);
	Vorla::Graphics g(&aDest);
	ASSERT_TRUE(aPea.BeginDraw(&g));
	aPea.Draw(&g);
	aPea.EndDraw(&g);
	ASSERT_EQ(aDest.mCalls.size(), 1u);
	EXPECT_EQ(aDest.mCalls[0].mSource, aPeaImage.Get());
	EXPECT_NE(aDest.mCalls[0].mOp, "BltMatrix");
	EXPECT_EQ(aDest.mCalls[0].mX, 200.0);
	EXPECT_EQ(aDest.mCalls[0].mY, 300.0);
	EXPECT_EQ(aDest.mCalls[0].mSrc, Vorla::TRect<int>(28, 0, 28, 28));
}

TEST_F(ProjectileFlightTest, ATurningCabbageIsDrawnAboutItsCentre)
{
	ScopedImage aCabbageImage(Vorla::IMAGE_REANIM_CABBAGEPULT_CABBAGE, 50, 30);
	Projectile& aCabbage = Shot(200.5f, 300, 2, PROJECTILE_CABBAGE, MOTION_LOBBED);
	aCabbage.posZ = -40.25f;
	// No Update runs here, so y is brought into line with posZ by hand: 300 - 40.25 is cut to 259.
	// The picture's centre is still expected at 259.75 + 15, so the fraction lost in y has to come
	// back in the drawing.
	aCabbage.y = static_cast<int>(aCabbage.posY + aCabbage.posZ);
	RecordingImage aDest(800, 600);
	Vorla::Graphics g(&aDest);
	ASSERT_TRUE(aCabbage.BeginDraw(&g));
	aCabbage.Draw(&g);
	aCabbage.EndDraw(&g);
	const std::vector<DrawCall> aCalls = aDest.Calls("BltMatrix");
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(aCalls[0].mSource, aCabbageImage.Get());
	EXPECT_FLOAT_EQ(aCalls[0].mMatrix.m02, 200.5f + 25.0f);
	EXPECT_FLOAT_EQ(aCalls[0].mMatrix.m12, 300.0f - 40.25f + 15.0f);
	// The turn of -0.28 pi, unscaled.
	EXPECT_NEAR(aCalls[0].mMatrix.m00, std::cos(aCabbage.rotation), 1e-6);
	// Only the sine's size is compared, since its sign depends on which way the matrix counts a
	// turn.
	EXPECT_NEAR(std::fabs(aCalls[0].mMatrix.m01), std::fabs(std::sin(aCabbage.rotation)), 1e-6);
	EXPECT_EQ(aCalls[0].mSrc, Vorla::TRect<int>(0, 0, 50, 30));
	EXPECT_EQ(aDest.mCalls.size(), 1u);
}

TEST_F(ProjectileFlightTest, AFireballDrawsOnlyItsFlame)
{
	ScopedImage aPeaImage(Vorla::IMAGE_PROJECTILEPEA, 28, 28);
	Projectile& aPea = Shot(200, 300, 2, PROJECTILE_PEA);
	aPea.ConvertToFireball(2);
	RecordingImage aDest(800, 600);
	Vorla::Graphics g(&aDest);
	ASSERT_TRUE(aPea.BeginDraw(&g));
	aPea.Draw(&g);
	aPea.EndDraw(&g);
	for (const DrawCall& aCall : aDest.mCalls)
		EXPECT_NE(aCall.mSource, aPeaImage.Get()) << aCall.mOp;
	// The translation is back at zero, so EndDraw undoes what BeginDraw and the flame's drawing
	// did, and later draws on the same Graphics are not shifted.
	EXPECT_FLOAT_EQ(g.mTransX, 0.0f);
	EXPECT_FLOAT_EQ(g.mTransY, 0.0f);
}

TEST_F(ProjectileFlightTest, ShadowsByKindDayAndNightAndHeight)
{
	ScopedImage aShadows(Vorla::IMAGE_PEA_SHADOWS, 40, 20, 2);
	// The shadow's centre relative to the shot's corner and its scales, for a shot at
	// (200, 290) in row 2 (shadow line 347).
	const struct
	{
		// The sizes fit a shrink of 200 / (200 + height), with height counted up to 200 at most.
		// At 100 up that is 2/3, so the cabbage's 1.6 becomes about 1.07; at 300 up it is held at
		// a half, which gives 0.8.
		const char* mName;
		ProjectileType mType;
		ProjectileMotion mMotion;
		float mZ;
		float mDx, mDy, mSx, mSy;
	} kCases[] = {
		{ "pea", PROJECTILE_PEA, MOTION_STRAIGHT, 0, 3, 0, 1, 1 },
		{ "snow pea", PROJECTILE_SNOW_PEA, MOTION_STRAIGHT, 0, -1, 0, 1.3f, 1.3f },
		// A star's shadow line lies 15 lower.
		{ "star", PROJECTILE_STAR, MOTION_STAR, 0, 7, 15, 1, 1 },
		{ "fireball", PROJECTILE_FIREBALL, MOTION_STRAIGHT, 0, 0, 0, 1.4f, 1.4f },
		{ "cob", PROJECTILE_COB, MOTION_LOBBED, 0, 57, 0, 3, 1 },
		{ "cabbage on the ground", PROJECTILE_CABBAGE, MOTION_LOBBED, 0, 3, 10, 1.6f, 1.6f },
		{ "cabbage 100 up", PROJECTILE_CABBAGE, MOTION_LOBBED, -100, 3, 10, 1.6f * 2 / 3, 1.6f * 2 / 3 },
		{ "cabbage 300 up", PROJECTILE_CABBAGE, MOTION_LOBBED, -300, 3, 10, 0.8f, 0.8f },
		{ "cob 100 up", PROJECTILE_COB, MOTION_LOBBED, -100, 57, 0, 2, 2.0f / 3 },
	};
	for (StageBackground aBackground : { BACKGROUND_DAY, BACKGROUND_NIGHT })
	{
		for (const auto& aCase : kCases)
		{
			SCOPED_TRACE(testing::Message() << aCase.mName << " on background " << aBackground);
			MakeActorBoard(GAME_MODE_ADVENTURE, aBackground);
			Projectile& aShot = Shot(200, 290, 2, aCase.mType, aCase.mMotion);
			aShot.posZ = aCase.mZ;
			aShot.y = static_cast<int>(aShot.posY + aShot.posZ);
			RecordingImage aDest(800, 600);
			Vorla::Graphics g(&aDest);
			ASSERT_TRUE(aShot.BeginDraw(&g));
			aShot.DrawShadow(&g);
			aShot.EndDraw(&g);
			ASSERT_EQ(aDest.mCalls.size(), 1u);
			const DrawCall& aCall = aDest.mCalls[0];
			EXPECT_EQ(aCall.mSource, aShadows.Get());
			// The sheet holds two cels of 20 pixels, and night takes the second one.
			EXPECT_EQ(aCall.mSrc.mX, aBackground == BACKGROUND_NIGHT ? 20 : 0);
			// The corner stays where the unscaled shadow's corner would be.
			const float aCornerX = 200.0f + aCase.mDx;
			const float aCornerY = 347.0f + aCase.mDy;
			// A scaled shadow is drawn through a matrix that gives its centre, an unscaled one may
			// be drawn by its corner, so both forms are accepted. For the snow pea the corner is
			// 199 and the centre 199 + 10 x 1.3 = 212.
			if (aCall.mOp == "BltMatrix")
			{
				EXPECT_NEAR(aCall.mMatrix.m00, aCase.mSx, 1e-5);
				EXPECT_NEAR(aCall.mMatrix.m11, aCase.mSy, 1e-5);
				EXPECT_NEAR(aCall.mMatrix.m02, aCornerX + 10.0f * aCase.mSx, 1e-3);
				EXPECT_NEAR(aCall.mMatrix.m12, aCornerY + 10.0f * aCase.mSy, 1e-3);
			}
			else
			{
				EXPECT_FLOAT_EQ(aCase.mSx, 1.0f);
				EXPECT_FLOAT_EQ(aCase.mSy, 1.0f);
				EXPECT_FLOAT_EQ(static_cast<float>(aCall.mX), aCornerX);
				EXPECT_FLOAT_EQ(static_cast<float>(aCall.mY), aCornerY);
			}
		}
	}
}

TEST_F(ProjectileFlightTest, HighGroundMovesTheShadowAndSporesHaveNone)
{
	ScopedImage aShadows(Vorla::IMAGE_PEA_SHADOWS, 40, 20, 2);
	auto aShadowY = [&](Projectile& theShot)
	{
		RecordingImage aDest(800, 600);
		Vorla::Graphics g(&aDest);
		theShot.BeginDraw(&g);
		theShot.DrawShadow(&g);
		theShot.EndDraw(&g);
		EXPECT_EQ(aDest.mCalls.size(), 1u);
		// Giving 0 when nothing was drawn keeps the helper from indexing an empty list; the failed
		// EXPECT above has already reported it.
		return aDest.mCalls.empty() ? 0.0 : aDest.mCalls[0].mY;
	};
	// Column 2 is high ground; the shots fly at y 290 over row 2.
	mBoard->gridSquareType[2][2] = CELL_HIGH_GROUND;
	Projectile& aFromBelow = Shot(100, 290, 2, PROJECTILE_PEA);
	const double aFlat = aShadowY(aFromBelow);
	// The pea is set down over column 2, which begins at x 200, without an Update. The lift of 30
	// therefore comes from DrawShadow comparing the cell below with where the shot started.
	aFromBelow.posX = 200.0f;
	aFromBelow.x = 200;
	EXPECT_DOUBLE_EQ(aShadowY(aFromBelow), aFlat - 30.0);

	Projectile& aFromAbove = Shot(200, 290, 2, PROJECTILE_PEA);
	ASSERT_TRUE(aFromAbove.onHighGround);
	const double anOver = aShadowY(aFromAbove);
	// x 300 is over flat column 3. This pea's shadow line was taken on high ground, so here it has
	// to be drawn 30 lower, the opposite of the case above.
	aFromAbove.posX = 300.0f;
	aFromAbove.x = 300;
	EXPECT_DOUBLE_EQ(aShadowY(aFromAbove), anOver + 30.0);

	RecordingImage aDest(800, 600);
	Vorla::Graphics g(&aDest);
	// A spore draws no shadow at all, so the recording image stays empty.
	Shot(100, 290, 2, PROJECTILE_PUFF).DrawShadow(&g);
	EXPECT_TRUE(aDest.mCalls.empty());
}

} // namespace
} // namespace TarvonTest
