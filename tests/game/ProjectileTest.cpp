// Tests of the shots' definition table and their set-up on a board: the fields a fresh shot
// starts with, its shadow line on flat, high-ground and roof stages, the draws each kind takes
// from the game's generator, the trails of snow peas and puffs, and the end of a shot.
#include "effects/Attachment.h"
#include "effects/EffectSystem.h"
#include "effects/TarvParticle.h"
#include "framework/MTRand.h"
#include "framework/MemoryImage.h"
#include "game/Projectile.h"
#include "game/Resources.h"
#include "game/VoveCommon.h"
#include "tests/game/BoardTestKit.h"
#include "tests/game/ScopedSwap.h"

#include <gtest/gtest.h>


namespace TarvonTest
{
namespace
{


// The board must be made before Add is called, since Add goes straight through mBoard; each test
// therefore calls MakeBoard itself, after any definitions, images or effect system the shot
// depends on.
class ProjectileTest : public BoardTest
{
protected:
	// Returns a reference into the board's own shots, so it holds only as long as that board: a
	// test that makes a new board must add its shot again.
	Projectile& Add(int theX, int theY, int theRow, ProjectileType theType)
	{
		Projectile* aShot = mBoard->AddProjectile(theX, theY, 0, theRow, theType);
		EXPECT_NE(aShot, nullptr);
		return *aShot;
	}
};

TEST(ProjectileDefinitionTest, FourteenRowsInTypeOrderWithTheirDamage)
{
	// The array is sized by NUM_PROJECTILES, so a kind added without a figure here is expected to
	// do 0 damage, and a kind removed stops the build.
	const int kDamage[NUM_PROJECTILES] = { 20, 20, 40, 80, 20, 80, 40, 20, 20, 75, 20, 300, 40, 20 };
	for (int i = 0; i < NUM_PROJECTILES; i++)
	{
		SCOPED_TRACE(i);
		// A row's index must equal its type; a row inserted or moved in the table fails here with
		// its index in the trace.
		EXPECT_EQ(gProjectileDefinition[i].projectileType, i);
		EXPECT_EQ(gProjectileDefinition[i].imageRow, 0);
		EXPECT_EQ(gProjectileDefinition[i].damage, kDamage[i]);
	}
}

TEST_F(ProjectileTest, AFreshShotFliesStraightFromItsTruncatedPlace)
{
	MakeBoard();
	Projectile& aShot = Add(117, 263, 2, PROJECTILE_PEA);
	EXPECT_FLOAT_EQ(aShot.posX, 117.0f);
	EXPECT_FLOAT_EQ(aShot.posY, 263.0f);
	EXPECT_EQ(aShot.x, 117);
	EXPECT_EQ(aShot.y, 263);
	EXPECT_EQ(aShot.row, 2);
	EXPECT_EQ(aShot.motion, MOTION_STRAIGHT);
	EXPECT_EQ(aShot.frameCount, 1);
	// The two column memories start differently: -1 is no column at all, while 0 is also the
	// number of the leftmost column.
	EXPECT_EQ(aShot.lastTorchwoodColumn, -1);
	EXPECT_EQ(aShot.lastPortalColumn, 0);
	// No reach is set when a shot is added; whoever fires it fills the flags in afterwards.
	EXPECT_EQ(static_cast<uint32_t>(aShot.damageRangeFlags), 0u);
	EXPECT_EQ(aShot.width, 40);
	EXPECT_EQ(aShot.height, 40);
	EXPECT_FALSE(aShot.onHighGround);
	EXPECT_FALSE(aShot.dead);
	EXPECT_EQ(aShot.GetProjectileDef().damage, 20);
}

// Screen y grows downward, so a higher shadow has a smaller value. The day shadow is 280 + 67 =
// 347, and high ground takes 30 off it. On the roof, 395 + 12 - 307 leaves 100 for the slope
// between the two columns.
TEST_F(ProjectileTest, TheShadowLiesOnTheCellBelowTheShot)
{
	const struct
	{
		const char* mName;
		StageBackground mBackground;
		int mX;
		bool mHighGround;
		float mShadowY;
		bool mOnHighGround;
	} kCases[] = {
		// Row 2 of a day vove starts at 280.
		{ "day", BACKGROUND_DAY, 100, false, 347.0f, false },
		{ "day on high ground", BACKGROUND_DAY, 100, true, 317.0f, true },
		// The roof's slope lifts the left columns; left of 480 the shadow rises another 12.
		{ "roof, left part", BACKGROUND_ROOF, 100, false, 395.0f, false },
		{ "roof, right of 480", BACKGROUND_ROOF, 500, false, 307.0f, false },
	};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		// A new board for each case, or the high-ground cell marked by one would carry over into
		// the next.
		MakeBoard();
		mBoard->background = aCase.mBackground;
		// Background and cell type have to be in place before the shot is added, because its
		// shadow line is checked with no update in between.
		const int aColumn = mBoard->PixelToGridXKeepOnBoard(aCase.mX, 300);
		if (aCase.mHighGround)
			mBoard->gridSquareType[aColumn][2] = CELL_HIGH_GROUND;
		Projectile& aShot = Add(aCase.mX, 300, 2, PROJECTILE_PEA);
		EXPECT_FLOAT_EQ(aShot.shadowY, aCase.mShadowY);
		EXPECT_EQ(aShot.onHighGround, aCase.mOnHighGround);
	}
}

TEST_F(ProjectileTest, EachKindTakesItsDrawsFromTheGameGenerator)
{
	const struct
	{
		ProjectileType mType;
		int mDraws;
		float mRotation;
		float mSpeedMin, mSpeedMax;
	} kCases[] = {
		{ PROJECTILE_PEA, 0, 0.0f, 0.0f, 0.0f },
		{ PROJECTILE_COB, 0, Vorla::kPiF / 2.0f, 0.0f, 0.0f },
		{ PROJECTILE_CABBAGE, 1, -0.28f * Vorla::kPiF, -0.08f, -0.02f },
		{ PROJECTILE_BUTTER, 1, -0.28f * Vorla::kPiF, -0.08f, -0.02f },
		{ PROJECTILE_MELON, 1, -0.4f * Vorla::kPiF, -0.08f, -0.02f },
		{ PROJECTILE_WINTER_MELON, 1, -0.4f * Vorla::kPiF, -0.08f, -0.02f },
		{ PROJECTILE_KERNEL, 1, 0.0f, -0.2f, -0.08f },
		// Stars turn either way; the basketball starts at any angle.
		{ PROJECTILE_STAR, 2, 0.0f, 0.05f, 0.1f },
		{ PROJECTILE_BASKETBALL, 2, 0.0f, 0.05f, 0.1f },
	};
	MakeBoard();
	for (uint32_t aSeed : { 1u, 77u, 4242u })
	{
		for (const auto& aCase : kCases)
		{
			SCOPED_TRACE(testing::Message() << "type " << aCase.mType << " seed " << aSeed);
			// Seeding right before the add makes the shot's draws the first ones taken. The replay
			// skips the expected number, and the next values must agree: for a star both sides
			// then give the third number, while a missing or extra draw would leave them out of
			// step.
			Vorla::SRand(aSeed);
			Projectile& aShot = Add(200, 300, 2, aCase.mType);
			Vorla::MTRand aReplay(aSeed);
			for (int i = 0; i < aCase.mDraws; i++)
				aReplay.Next();
			EXPECT_EQ(static_cast<uint32_t>(Vorla::Rand()), aReplay.Next());

			// The basketball's rotation in the table is unused, as its angle is drawn; it is only
			// held to one full turn.
			if (aCase.mType != PROJECTILE_BASKETBALL)
				EXPECT_FLOAT_EQ(aShot.rotation, aCase.mRotation);
			else
				EXPECT_TRUE(aShot.rotation >= 0.0f && aShot.rotation <= 2.0f * Vorla::kPiF) << aShot.rotation;
			// Only a star's sign is dropped, so -0.07 counts as 0.07; a basketball turning
			// backwards would fail. For the pea and the cob, the 0 to 0 range demands exactly no
			// spin.
			const float aSpeed = aCase.mType == PROJECTILE_STAR && aShot.rotationSpeed < 0.0f
				? -aShot.rotationSpeed : aShot.rotationSpeed;
			EXPECT_GE(aSpeed, aCase.mSpeedMin);
			EXPECT_LE(aSpeed, aCase.mSpeedMax);
		}
	}
}

TEST_F(ProjectileTest, StarsTurnBothWaysAndSitLowerShadows)
{
	MakeBoard();
	bool aLeft = false;
	bool aRight = false;
	// Fixed seeds keep the outcome repeatable; among the sixteen, both directions must turn up.
	for (uint32_t aSeed = 1; aSeed <= 16; aSeed++)
	{
		Vorla::SRand(aSeed);
		Projectile& aStar = Add(100, 300, 2, PROJECTILE_STAR);
		EXPECT_FLOAT_EQ(aStar.shadowY, 347.0f + 15.0f);
		(aStar.rotationSpeed < 0.0f ? aLeft : aRight) = true;
	}
	EXPECT_TRUE(aLeft);
	EXPECT_TRUE(aRight);
}

TEST_F(ProjectileTest, ACobIsTheSizeOfItsImage)
{
	// The size differs from the usual 40 by 40 and must be set before the cob is added, so a cob
	// that kept the default would be caught.
	ScopedImage aCobImage(Vorla::IMAGE_REANIM_COBCANNON_COB, 71, 33);
	MakeBoard();
	Projectile& aCob = Add(300, 200, 1, PROJECTILE_COB);
	EXPECT_EQ(aCob.width, 71);
	EXPECT_EQ(aCob.height, 33);
	EXPECT_FLOAT_EQ(aCob.rotation, Vorla::kPiF / 2.0f);
	EXPECT_EQ(aCob.GetProjectileDef().damage, 300);
}

TEST_F(ProjectileTest, SnowPeaAndPuffTrailsFollowAndOutliveTheShot)
{
	ScopedParticleDefinitions aDefinitions(ScopedParticleDefinitions::NO_EMITTERS);
	StartEffectSystem();
	MakeBoard();
	const struct
	{
		ProjectileType mType;
		float mOffsetX;
	} kCases[] = { { PROJECTILE_SNOW_PEA, 8.0f }, { PROJECTILE_PUFF, 13.0f } };
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mType);
		Projectile& aShot = Add(150, 250, 1, aCase.mType);
		AttachmentEntry* anEntry = FindFirstAttachment(aShot.attachmentId);
		ASSERT_NE(anEntry, nullptr);
		EXPECT_EQ(anEntry->effectKind, EffectType::Particle);
		// m02 and m12 are the translation part of the matrix, here the trail's x and y offset from
		// the shot.
		EXPECT_FLOAT_EQ(anEntry->offset.m02, aCase.mOffsetX);
		EXPECT_FLOAT_EQ(anEntry->offset.m12, 13.0f);
		// The id is kept now because Die clears the shot's attachmentId, after which the trail
		// can't be reached through the shot.
		const uint32_t aTrailId = anEntry->effectID;
		ASSERT_NE(A().ParticleTryToGet(aTrailId), nullptr);

		aShot.Die();
		EXPECT_TRUE(aShot.dead);
		EXPECT_EQ(aShot.attachmentId, 0u);
		// Ending the shot lets go of the trail without removing it: the particle system is still
		// found by its id.
		EXPECT_NE(A().ParticleTryToGet(aTrailId), nullptr);
	}
}

TEST_F(ProjectileTest, AKindOutsideTheTableDoesNoDamageAndDiesAtOnce)
{
	MakeBoard();
	// NUM_PROJECTILES is one past the last valid type, so no table row matches it; the definition
	// must still come back, with 0 damage, and a single update must end the shot.
	Projectile& aShot = Add(100, 300, 2, static_cast<ProjectileType>(NUM_PROJECTILES));
	EXPECT_EQ(aShot.GetProjectileDef().damage, 0);
	aShot.Update();
	EXPECT_TRUE(aShot.dead);
}

} // namespace
} // namespace TarvonTest
