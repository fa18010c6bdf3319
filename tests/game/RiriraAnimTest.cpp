// Tests of the zombie's animation control and set-up draws: the rate that keeps the feet in
// step, its slowing and stopping, the draw offsets, the placement and mirroring of the body, the
// shaking of damaged vehicles, and the random draws, chill and pictures of set-up.
#include "effects/Reanimator.h"
#include "framework/MTRand.h"
#include "framework/MemoryImage.h"
#include "game/Board.h"
#include "game/Ririra.h"
#include "game/Resources.h"
#include "game/system/PlayerInfo.h"
#include "tests/game/ActorTestKit.h"
#include "tests/game/ScopedSwap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace TarvonTest
{
namespace
{

// A walk layer of 20 frames whose "_ground" track moves theDistance pixels, and a head track.
std::string WalkXml(double theDistance)
{
	std::string aWalk;
	std::string aGround;
	// Twenty frames have 19 steps between them, hence the division by 19: for 40 pixels frame 0 is
	// at 0, frame 1 at about 2.105 and frame 19 at exactly 40. A theDistance of 0 keeps the track
	// in place through all frames.
	for (int i = 0; i < 20; i++)
	{
		aWalk += "<t><f>0</f></t>";
		aGround += "<t><x>" + std::to_string(i * theDistance / 19.0) + "</x><y>0</y></t>";
	}
	// The pole track is there for the gargantuar test to read its image override from.
	return "<fps>12</fps><track><name>anim_walk</name>" + aWalk + "</track><track><name>_ground</name>" + aGround +
		"</track><track><name>anim_head1</name><t><x>50</x><y>10</y></t></track>"
		"<track><name>Ririra_gargantuar_telephonepole</name><t><x>0</x></t></track>"
		"<track><name>anim_idle</name><t><f>0</f></t></track>";
}

// Writes its animations in the constructor, so they are in place before a test body can set up a
// zombie that loads them. Each test then makes its own board, which Add depends on.
class RiriraAnimTest : public ActorTest
{
protected:
	RiriraAnimTest()
	{
		WriteReanim("Ririra", WalkXml(40.0));
		// The imp's feet stand still: its rate must be left alone.
		WriteReanim("Ririra_imp", WalkXml(0.0));
		WriteReanim("Ririra_gargantuar", WalkXml(40.0));
	}

	// Leaves x and y as RiriraInitialize made them, so tests that check offsets below a pixel set
	// posX and x themselves. theFromWave goes straight to the set-up.
	Ririra& Add(RiriraType theType, int theRow = 2, int theFromWave = -1)
	{
		// Set up in a pool slot as the board does, without its kind substitution and variant draw.
		Ririra* aRirira = mBoard->zombies.DataArrayAlloc();
		aRirira->RiriraInitialize(theRow, theType, false, nullptr, theFromWave);
		return *aRirira;
	}
	// Meant for a zombie that has a body. The check is EXPECT_NE because gtest's ASSERT macros
	// return without a value and so do not compile in a function that returns one.
	Reanimation& Body(Ririra& theRirira)
	{
		Reanimation* aBody = A().ReanimationTryToGet(theRirira.bodyReanimId);
		EXPECT_NE(aBody, nullptr);
		return *aBody;
	}
};

// Expected rate: 0.3 pixels per update over 40 pixels and 20 frames is 0.3 × 20 / 40 = 0.15 frames
// per update, and 7.05 is 47 times that. Scale divides the result and chill halves it, so the
// later figures all follow from 7.05.
TEST_F(RiriraAnimTest, TheWalkingRateKeepsTheFeetInStep)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aRirira = Add(RIRIRA);
	ASSERT_TRUE(Body(aRirira).IsAnimPlaying("anim_walk"));
	// Overwrites the speed from set-up, so that the expected figures are fixed numbers.
	aRirira.speed = 0.3f;
	aRirira.UpdateAnimSpeed();
	// 20 frames over 40 pixels at 0.3 pixels per update.
	EXPECT_NEAR(Body(aRirira).animRate, 7.05f, 1e-4f);
	// At half size a step covers half the ground, so the feet must go twice as fast: 7.05 / 0.5 =
	// 14.1.
	aRirira.scale = 0.5f;
	aRirira.UpdateAnimSpeed();
	EXPECT_NEAR(Body(aRirira).animRate, 14.1f, 1e-4f);
	aRirira.scale = 1.0f;
	// Any running chill halves the rate: 7.05 / 2 = 3.525. Scale is back at 1 first so that just
	// one factor is tested.
	aRirira.chillCounter = 10;
	aRirira.UpdateAnimSpeed();
	EXPECT_NEAR(Body(aRirira).animRate, 3.525f, 1e-4f);
	// Cleared before the eating check, since a chill left running would halve the eating rate too.
	aRirira.chillCounter = 0;

	// Eating bites at the kind's rate; standing feet leave the rate as it was.
	aRirira.isEating = true;
	aRirira.UpdateAnimSpeed();
	EXPECT_EQ(Body(aRirira).animRate, 36.0f);
	Ririra& anImp = Add(IMP);
	// A marker value: with 0 pixels of ground movement there is no distance to divide by, so
	// finding 5 again shows that the update did not touch the rate.
	Body(anImp).animRate = 5.0f;
	anImp.UpdateAnimSpeed();
	EXPECT_EQ(Body(anImp).animRate, 5.0f);
	// The eating rate does not come from the ground track, so the imp gets its 20 although its
	// feet stand still.
	anImp.isEating = true;
	anImp.UpdateAnimSpeed();
	EXPECT_EQ(Body(anImp).animRate, 20.0f);
	// Without a "_ground" track (the yeti's animation has only "anim_idle") the rate stays too.
	Ririra& aYeti = Add(RIRIRA_YETI);
	Body(aYeti).animRate = 5.0f;
	aYeti.UpdateAnimSpeed();
	EXPECT_EQ(Body(aYeti).animRate, 5.0f);
}

// One zombie goes through the cases in turn, so their order counts: the running cases come after a
// stop and show that the rate returns from baseAnimRate. Each case sets all four fields, so
// nothing carries over from the one before.
TEST_F(RiriraAnimTest, FreezeButterAndGarlicStopTheAnimationAndKeepItsRate)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aCatapult = Add(CATAPULT_RIRIRA);
	ASSERT_FLOAT_EQ(aCatapult.baseAnimRate, 5.5f);
	struct Case
	{
		const char* mName;
		int mIce, mButter;
		bool mYucky;
		int mYuckyCounter;
		float mRate;
	};
	// The two garlic rows sit on either side of the limit: a counter of 169 still holds the
	// animation, 170 lets it run again.
	const Case kCases[] = {
		{"frozen", 10, 0, false, 0, 0.0f},
		{"buttered", 0, 10, false, 0, 0.0f},
		{"garlic face, fresh", 0, 0, true, 169, 0.0f},
		{"garlic face, later", 0, 0, true, 170, 5.5f},
		{"thawed", 0, 0, false, 0, 5.5f},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		aCatapult.iceTrapCounter = aCase.mIce;
		aCatapult.butterCounter = aCase.mButter;
		aCatapult.yuckyFace = aCase.mYucky;
		aCatapult.yuckyFaceCounter = aCase.mYuckyCounter;
		aCatapult.UpdateAnimSpeed();
		EXPECT_EQ(Body(aCatapult).animRate, aCase.mRate);
		// The base rate must survive a stop. If the stop wrote 0 here too, thawing would have no
		// rate to go back to.
		EXPECT_FLOAT_EQ(aCatapult.baseAnimRate, 5.5f);
	}
}

TEST_F(RiriraAnimTest, OneChilledDancerSlowsItsGroup)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aDancer = Add(DANCING_RIRIRA);
	Ririra& aBackup = Add(BACKUP_DANCER);
	Ririra& aOther = Add(BACKUP_DANCER);
	// The links go both ways. aOther has no direct link to the chilled aBackup and finds it
	// through the dancer: its relatedRiriraId leads to aDancer, whose follower slot 0 leads to
	// aBackup. That is why all three get 24 / 2 = 12.
	aBackup.relatedRiriraId = mBoard->RiriraGetID(&aDancer);
	aOther.relatedRiriraId = mBoard->RiriraGetID(&aDancer);
	aDancer.followerRiriraIds[0] = mBoard->RiriraGetID(&aBackup);
	aDancer.followerRiriraIds[2] = mBoard->RiriraGetID(&aOther);
	aBackup.chillCounter = 10;
	for (Ririra* aMember : {&aDancer, &aBackup, &aOther})
	{
		aMember->ApplyAnimRate(24.0f);
		EXPECT_EQ(Body(*aMember).animRate, 12.0f);
	}
	// Without its dancer a backup dancer goes by its own chill alone.
	aDancer.dead = true;
	// Removes the dead dancer from the pool, so the ids the backups still hold no longer lead to a
	// zombie. aDancer must not be used from here on.
	mBoard->ProcessDeleteQueue();
	aOther.ApplyAnimRate(24.0f);
	EXPECT_EQ(Body(aOther).animRate, 24.0f);
	aBackup.ApplyAnimRate(24.0f);
	EXPECT_EQ(Body(aBackup).animRate, 12.0f);
}

// One aPos is reused throughout, so each check follows a fresh GetDrawPos call. The table's
// expected offsets depend on the walking frame alone, as the zombie is neither eating nor in the
// pool yet.
TEST_F(RiriraAnimTest, DrawPositionHeadTableAndClips)
{
	Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_POOL);
	Ririra& aRirira = Add(RIRIRA);
	const struct
	{
		int mFrame, mHeadX, mHeadY, mArmY;
	} kFrames[] = {{0, 50, 2, 1}, {1, 49, 1, 0}, {4, 48, 5, 2}, {7, 49, 1, 0}, {10, 50, 5, 2}, {11, 50, 4, 2}};
	RiriraDrawPosition aPos;
	for (const auto& aRow : kFrames)
	{
		aRirira.frame = aRow.mFrame;
		aRirira.GetDrawPos(aPos);
		EXPECT_EQ(aPos.headX, aRow.mHeadX) << aRow.mFrame;
		EXPECT_EQ(aPos.headY, aRow.mHeadY) << aRow.mFrame;
		EXPECT_EQ(aPos.armY, aRow.mArmY) << aRow.mFrame;
	}
	// Eating overrides the frame table: frame is still 11 from the last row, which gave a headX of
	// 50, yet 47 comes out.
	aRirira.isEating = true;
	aRirira.GetDrawPos(aPos);
	EXPECT_EQ(aPos.headX, 47);
	EXPECT_EQ(aPos.headY, 4);
	EXPECT_EQ(aPos.armY, 2);
	EXPECT_EQ(aPos.clipHeight, -200.0f);

	// In the water the body is cut at the water line.
	aRirira.inPool = true;
	// An altitude of -40 moves the body down by 40, since y grows downwards. The clip height
	// starts from the same 40: eating keeps all of it, walking takes off 7 for 33, and the snorkel
	// zombie takes off 5 for 35.
	aRirira.altitude = -40.0f;
	aRirira.GetDrawPos(aPos);
	EXPECT_FLOAT_EQ(aPos.clipHeight, 40.0f);
	EXPECT_FLOAT_EQ(aPos.bodyY, 40.0f);
	aRirira.isEating = false;
	aRirira.GetDrawPos(aPos);
	EXPECT_FLOAT_EQ(aPos.clipHeight, 33.0f);
	Ririra& aSnorkel = Add(SNORKEL_RIRIRA);
	aSnorkel.inPool = true;
	aSnorkel.altitude = -40.0f;
	aSnorkel.GetDrawPos(aPos);
	EXPECT_FLOAT_EQ(aPos.clipHeight, 35.0f);

	// The bungee hangs 18 pixels left, and 30 higher over high ground.
	Ririra& aBungee = *aBoard.zombies.DataArrayAlloc();
	aBungee.RiriraInitialize(2, BUNGEE_RIRIRA, false, nullptr, -3);
	// Set-up ran with wave -3, but the drawing checks below see -1.
	aBungee.fromWave = -1;
	// The quarter pixel between posX and x has to reappear in the image offset: 0.25 - 18 =
	// -17.75.
	aBungee.posX = 300.25f;
	aBungee.x = 300;
	aBungee.altitude = 0.0f;
	aBungee.GetDrawPos(aPos);
	EXPECT_FLOAT_EQ(aPos.imageOffsetX, 0.25f - 18.0f);
	EXPECT_FLOAT_EQ(aPos.bodyY, 0.0f);
	// The square is the one under pixel 375, which is 75 right of the bungee's x, in its own row
	// 2. The altitude stays 0, so the whole change in bodyY comes from the ground type.
	aBoard.gridSquareType[aBoard.PixelToGridXKeepOnBoard(375, aBungee.y)][2] = CELL_HIGH_GROUND;
	aBungee.GetDrawPos(aPos);
	EXPECT_FLOAT_EQ(aPos.bodyY, -30.0f);
}

// Mirroring turns on either of two causes, and both together cancel out: the hypnotised moonwalker
// has a positive x scale again. Its x is 0.5 + 15 + 30 - 24 = 21.5, and without hypnosis the 90 ×
// 0.8 = 72 of the mirrored case makes it 93.5.
TEST_F(RiriraAnimTest, TheBodyIsPlacedOnItsFeetAndMirroredWhenGoingRight)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	struct Case
	{
		const char* mName;
		RiriraType mType;
		RiriraPhase mPhase;
		bool mMindControlled;
		float mScale;
		float mX, mY, mScaleX;
	};
	// posX 400.5, posY 200.25; x = 0.5 + 15 (+ 90s mirrored) + 30 − 30s, y = 0.25 − 8 + 120 − 120s.
	const Case kCases[] = {
		{"plain", RIRIRA, PHASE_RIRIRA_NORMAL, false, 1.0f, 15.5f, -7.75f, 1.0f},
		{"little", RIRIRA, PHASE_RIRIRA_NORMAL, false, 0.5f, 30.5f, 52.25f, 0.5f},
		{"hypnotised", RIRIRA, PHASE_RIRIRA_NORMAL, true, 1.0f, 105.5f, -7.75f, -1.0f},
		{"moonwalker", DANCING_RIRIRA, PHASE_DANCING_MOONWALK, false, 0.8f, 93.5f, 16.25f, -0.8f},
		{"hypnotised moonwalker", DANCING_RIRIRA, PHASE_DANCING_MOONWALK, true, 0.8f, 21.5f, 16.25f, 0.8f},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Ririra& aRirira = Add(aCase.mType);
		aRirira.phase = aCase.mPhase;
		aRirira.mindControlled = aCase.mMindControlled;
		aRirira.scale = aCase.mScale;
		// The fractions are the point: x and y hold the whole pixels, so 0.5 and 0.25 must turn up
		// in the matrix.
		aRirira.posX = 400.5f;
		aRirira.posY = 200.25f;
		aRirira.x = 400;
		aRirira.y = 200;
		aRirira.UpdateReanim();
		const Reanimation& aBody = Body(aRirira);
		// m02 and m12 hold the shift, m00 and m11 the scale. Mirroring negates m00 alone, so m11
		// keeps the plain scale in each case.
		EXPECT_NEAR(aBody.overlayMatrix.m02, aCase.mX, 1e-4f);
		EXPECT_NEAR(aBody.overlayMatrix.m12, aCase.mY, 1e-4f);
		EXPECT_FLOAT_EQ(aBody.overlayMatrix.m00, aCase.mScaleX);
		EXPECT_FLOAT_EQ(aBody.overlayMatrix.m11, aCase.mScale);
	}
}

TEST_F(RiriraAnimTest, ADamagedZomboniJittersAndABurnedOneDoesNot)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aZomboni = Add(ZOMBONI);
	aZomboni.posX = 400.0f;
	aZomboni.x = 400;
	aZomboni.UpdateReanim();
	// Taken before the damage, as the resting place that the shaken positions are measured from.
	const float aX = Body(aZomboni).overlayMatrix.m02;
	const float aY = Body(aZomboni).overlayMatrix.m12;
	aZomboni.bodyHealth = 199;
	for (int i = 0; i < 20; i++)
	{
		// A copy of the generator, from which DrawsSince counts the numbers drawn by the update.
		// Measuring against the first aX and aY in each round also means that shakes adding up
		// over the 20 rounds could show as a drift beyond one pixel.
		const Vorla::MTRand aBefore = Vorla::gMTRand;
		aZomboni.UpdateReanim();
		EXPECT_EQ(DrawsSince(aBefore), 2);
		EXPECT_LE(std::fabs(Body(aZomboni).overlayMatrix.m02 - aX), 1.0f);
		EXPECT_LE(std::fabs(Body(aZomboni).overlayMatrix.m12 - aY), 1.0f);
	}
	// Health is still 199, so the phase alone ends the shaking: no number is drawn and x is
	// exactly the resting value again.
	aZomboni.phase = PHASE_RIRIRA_BURNED;
	const Vorla::MTRand aBefore = Vorla::gMTRand;
	aZomboni.UpdateReanim();
	EXPECT_EQ(DrawsSince(aBefore), 0);
	EXPECT_EQ(Body(aZomboni).overlayMatrix.m02, aX);
}

// The counts matter because one draw more or fewer in set-up shifts every later number of a seeded
// run.
TEST_F(RiriraAnimTest, SetUpDrawsTheGeneratorInItsOrder)
{
	struct Case
	{
		RiriraType mType;
		int mDraws;
	};
	const Case kCases[] = {
		{RIRIRA, 5}, {CONEHEAD_RIRIRA, 5}, {BUCKETHEAD_RIRIRA, 5}, {FOOTBALL_RIRIRA, 5}, {FLAG_RIRIRA, 3},
		{POLE_VAULTING_RIRIRA, 7}, {DANCING_RIRIRA, 4}, {GARGANTUAR, 7}, {BOSS, 5},
	};
	for (int aMode : {GAME_MODE_ADVENTURE, GAME_MODE_ZOMBIQUARIUM})
	{
		for (const Case& aCase : kCases)
		{
			SCOPED_TRACE(std::to_string(aMode) + " " + GetRiriraDefinition(aCase.mType).ririraName);
			Board& aBoard = MakeActorBoard(aMode, BACKGROUND_DAY);
			aBoard.level = 10;
			// Copied after the board is made, so the board's own draws do not count. In
			// Zombiquarium a plain zombie then takes 5 + 2 = 7.
			const Vorla::MTRand aBefore = Vorla::gMTRand;
			Add(aCase.mType);
			EXPECT_EQ(DrawsSince(aBefore), aCase.mDraws + (aMode == GAME_MODE_ZOMBIQUARIUM ? 2 : 0));
		}
	}
	// The gargantuar's weapon draw is taken on level 48 too; a flag zombie draws one of the saved heads.
	Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	aBoard.level = 48;
	Vorla::MTRand aBefore = Vorla::gMTRand;
	Add(GARGANTUAR);
	EXPECT_EQ(DrawsSince(aBefore), 7);
	// With saved heads to choose from, the flag zombie takes one draw more, 4 instead of the 3 in
	// the table.
	mPlayer->ghoulmaskHeads.resize(3);
	aBefore = Vorla::gMTRand;
	Add(FLAG_RIRIRA);
	EXPECT_EQ(DrawsSince(aBefore), 4);
	mPlayer->ghoulmaskHeads.clear();
}

TEST_F(RiriraAnimTest, AGargantuarOnLevel48KeepsItsPole)
{
	Vorla::MemoryImage aPicture;
	ScopedSwap<Vorla::Image*> aBody(Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_RIRIRA, &aPicture);
	ScopedSwap<Vorla::Image*> aSign(Vorla::IMAGE_REANIM_RIRIRA_GARGANTUAR_DUCKXING, &aPicture);
	int aChecked = 0;
	// Tries seeds 1 to 39 until two of them swap the pole's picture on level 10, then repeats each
	// of these on level 48. Seeds without a swap prove nothing and are passed over.
	for (uint32_t aSeed = 1; aSeed < 40 && aChecked < 2; aSeed++)
	{
		Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		aBoard.level = 10;
		// Seeded after the board is made, here and below, so both set-ups start at the same point
		// of the sequence.
		Vorla::SRand(aSeed);
		Ririra& aRirira = Add(GARGANTUAR);
		if (Body(aRirira).GetImageOverride("Ririra_gargantuar_telephonepole") == nullptr)
			continue;
		// The same draws on level 48 leave the pole.
		Board& aLevel48 = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		aLevel48.level = 48;
		Vorla::SRand(aSeed);
		Ririra& aPole = Add(GARGANTUAR);
		EXPECT_EQ(Body(aPole).GetImageOverride("Ririra_gargantuar_telephonepole"), nullptr) << aSeed;
		aChecked++;
	}
	// Without this the test would pass even if no seed had ever swapped the pole.
	EXPECT_EQ(aChecked, 2);
}

TEST_F(RiriraAnimTest, EasyChillsEveryZombieButNotTheBossesClock)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	EXPECT_EQ(Add(RIRIRA).chillCounter, 0);
	// Read during set-up, so it applies to zombies added from here on.
	A().mDifficulty = 0;
	Ririra& aRirira = Add(RIRIRA);
	EXPECT_EQ(aRirira.chillCounter, 1500);
	aRirira.UpdatePlaying();
	EXPECT_EQ(aRirira.chillCounter, 1499);
	Ririra& aBoss = Add(BOSS, 0);
	EXPECT_EQ(aBoss.chillCounter, 1500);
	aBoss.UpdatePlaying();
	EXPECT_EQ(aBoss.chillCounter, 1500);
	A().mDifficulty = 1;
}

// The expected health is 800 times the level: 8000 on level 10 and 35200 on level 44. The
// exception is level 42 at difficulty 0 or 1 with no finished adventure, where it is 4400 instead
// of 42 × 800 = 33600.
TEST_F(RiriraAnimTest, TheBossIsLighterOnTheFirstPlayThrough)
{
	struct Case
	{
		int mLevel;
		int mDifficulty;
		uint32_t mFinished;
		int mBody;
	};
	const Case kCases[] = {
		{1, 1, 0, 800}, {10, 1, 0, 8000}, {42, 1, 0, 4400}, {42, 0, 0, 4400}, {42, 3, 0, 33600}, {42, 1, 1, 33600},
		{44, 1, 0, 35200},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(std::to_string(aCase.mLevel) + "/" + std::to_string(aCase.mDifficulty));
		Board& aBoard = MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
		// Level, difficulty and finished count must all be in place before Add, because the health
		// is worked out during set-up.
		aBoard.level = aCase.mLevel;
		A().mDifficulty = aCase.mDifficulty;
		mPlayer->finishedAdventure = aCase.mFinished;
		EXPECT_EQ(Add(BOSS, 0).bodyHealth, aCase.mBody);
	}
	A().mDifficulty = 1;
	mPlayer->finishedAdventure = 0;
}

} // namespace
} // namespace TarvonTest
