// Tests of the zombie's drawing into a recording image: the body's colours by state, the ice
// block, the butter blob, the dancer's spotlight, the shadow table, the invisible mode, the
// hidden winner after a loss and the bungee's cord.
#include "effects/Reanimator.h"
#include "effects/TarvCommon.h"
#include "framework/MemoryImage.h"
#include "game/Board.h"
#include "game/CutScene.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/Resources.h"
#include "tests/game/ActorTestKit.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

class RiriraDrawTest : public ActorTest
{
protected:
	RiriraDrawTest()
	{
		WriteReanimTracks("Ririra", {"anim_walk", "anim_idle", "anim_head1", "anim_screendoor"});
		WriteReanimTracks("Ririra_pogo", {"anim_idle", "anim_head1"});
		WriteReanimTracks("Ririra_gargantuar", {"anim_idle", "anim_head1"});
		// Each picture is 20 by 10. The first one installed, the ice block, is also
		// mImages.front(), which the door and plant tests borrow as a picture of their own. That
		// works because the zombies there are not frozen, so no ice blit shares the source.
		for (Vorla::Image** aSlot : {&Vorla::IMAGE_ICETRAP, &Vorla::IMAGE_ICETRAP2, &Vorla::IMAGE_PLANTSHADOW,
				 &Vorla::IMAGE_PLANTSHADOW2, &Vorla::IMAGE_WHITEWATER_SHADOW, &Vorla::IMAGE_SPOTLIGHT,
				 &Vorla::IMAGE_SPOTLIGHT2, &Vorla::IMAGE_REANIM_CORNPULT_BUTTER_SPLAT, &Vorla::IMAGE_BUNGEECORD,
				 &Vorla::IMAGE_RIRIRA_BOBSLED1, &Vorla::IMAGE_RIRIRA_BOBSLED2, &Vorla::IMAGE_RIRIRA_BOBSLED3,
				 &Vorla::IMAGE_RIRIRA_BOBSLED4, &Vorla::IMAGE_RIRIRA_BOBSLED_INSIDE, &Vorla::IMAGE_BUNGEETARGET})
			Install(*aSlot, 20, 10);
	}
	// Runs before the members are destroyed, so the globals stop pointing at the fixture's
	// pictures before mImages frees them. The entries are replayed in the order they were
	// installed, so a variable should be installed once only: a second entry would put back the
	// fixture's own picture.
	~RiriraDrawTest() override
	{
		for (auto& aSlot : mSlots)
			*aSlot.first = aSlot.second;
	}

	// Points a global picture variable at a new blank picture that the fixture owns. The old
	// pointer is saved before it is overwritten, as the destructor needs it.
	void Install(Vorla::Image*& theVariable, int theWidth, int theHeight)
	{
		auto anImage = std::make_unique<Vorla::MemoryImage>();
		anImage->Create(theWidth, theHeight);
		mSlots.emplace_back(&theVariable, theVariable);
		// The raw pointer is taken before the move below empties anImage. It stays valid when
		// mImages grows, since the vector moves the owners and not the pictures.
		theVariable = anImage.get();
		mImages.push_back(std::move(anImage));
	}

	// Places a zombie at x 400 on the current board, so a board must have been made first. Tests
	// set counters and phases on the returned zombie, after initialisation, so that it cannot
	// overwrite them. A wave of -1 is an ordinary zombie here; -3 makes a preview and -4 the
	// winner after a loss.
	Ririra& Add(RiriraType theType, int theFromWave = -1)
	{
		// Set up in a pool slot as the board does, without its kind substitution and variant draw.
		Ririra* aRirira = mBoard->zombies.DataArrayAlloc();
		aRirira->RiriraInitialize(2, theType, false, nullptr, theFromWave);
		// The float and the integer position are kept equal, so expected places do not depend on
		// which of them the drawing reads.
		aRirira->posX = 400.0f;
		aRirira->x = 400;
		return *aRirira;
	}
	// The looked-up pointer is dereferenced unchecked, so the zombie must have a live body
	// animation.
	Reanimation& Body(Ririra& theRirira) { return *A().ReanimationTryToGet(theRirira.bodyReanimId); }

	// The blits of theImage drawn by theDraw.
	template <typename F> std::vector<DrawCall> Blits(Vorla::Image* theImage, F theDraw)
	{
		// A new target for each call keeps blits of an earlier draw out of the count. The graphics
		// exists only while theDraw runs, so the callable must not keep the pointer.
		RecordingImage aTarget(800, 600);
		Vorla::Graphics g(&aTarget);
		theDraw(&g);
		return CallsOf(aTarget, theImage);
	}

	// Owns the installed pictures, in the order of installing.
	std::vector<std::unique_ptr<Vorla::MemoryImage>> mImages;
	// The address of each replaced global pointer with the value it held before.
	std::vector<std::pair<Vorla::Image**, Vorla::Image*>> mSlots;
};

TEST_F(RiriraDrawTest, BodyColoursByState)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	struct Case
	{
		const char* mName;
		// Counters as set on the zombie. A fade of -1 means it is not fading, while 0 is the
		// resting value of the other two.
		int mFade, mChill, mFlash;
		bool mHypnotised, mBurned;
		Vorla::Color mColor, mAdditive;
		// Whether the extra additive pass is expected to be on.
		bool mPass;
	};
	// Fading scales the alpha by tenths and is capped: 5 gives 255 * 5 / 10 = 127, 9 gives 229,
	// and 20 stays at 255. A hit flash adds 100 to each channel of the additive colour, up to 255,
	// so the chilled 75, 75, 255 becomes 175, 175, 255, and the plain black becomes 100, 100, 100.
	// The body's own colour is not changed by the flash.
	const Case kCases[] = {
		{"plain", -1, 0, 0, false, false, {255, 255, 255, 255}, {0, 0, 0, 255}, false},
		{"fading 5", 5, 0, 0, false, false, {255, 255, 255, 127}, {0, 0, 0, 127}, false},
		{"fading 9", 9, 0, 0, false, false, {255, 255, 255, 229}, {0, 0, 0, 229}, false},
		{"fading 20", 20, 0, 0, false, false, {255, 255, 255, 255}, {0, 0, 0, 255}, false},
		{"chilled", -1, 10, 0, false, false, {75, 75, 255, 255}, {75, 75, 255, 255}, true},
		{"hypnotised beats chilled", -1, 10, 0, true, false, {128, 64, 192, 255}, {128, 64, 192, 255}, true},
		{"burned beats all", -1, 10, 0, true, true, {0, 0, 0, 255}, {0, 0, 0, 255}, false},
		{"hit flash", -1, 0, 10, false, false, {255, 255, 255, 255}, {100, 100, 100, 255}, true},
		{"hit flash while chilled", -1, 10, 10, false, false, {75, 75, 255, 255}, {175, 175, 255, 255}, true},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mName);
		Ririra& aRirira = Add(RIRIRA);
		aRirira.fadeCounter = aCase.mFade;
		aRirira.chillCounter = aCase.mChill;
		aRirira.hitFlashCounter = aCase.mFlash;
		aRirira.mindControlled = aCase.mHypnotised;
		if (aCase.mBurned)
			aRirira.phase = PHASE_RIRIRA_BURNED;
		RecordingImage aTarget(800, 600);
		Vorla::Graphics g(&aTarget);
		// The colours are worked out while drawing, so the body is read only after this call.
		aRirira.Draw(&g);
		const Reanimation& aBody = Body(aRirira);
		EXPECT_EQ(aBody.colorOverride, aCase.mColor);
		EXPECT_EQ(aBody.enableExtraAdditiveDraw, aCase.mPass);
		// The additive colour matters only when its pass is on; the value in the other rows is not
		// compared.
		if (aCase.mPass)
		{
			EXPECT_EQ(aBody.extraAdditiveColor, aCase.mAdditive);
		}
	}
}

// A frozen zombie gets two ice pictures, and both must land on the same corner, once each. Zombies
// of earlier rows stay on the board, but only the row's own zombie is drawn.
TEST_F(RiriraDrawTest, TheIceBlockSitsByKind)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	struct Case
	{
		RiriraType mType;
		float mX, mY;
	};
	// The y is 92 + dy with the body at the ground line.
	const Case kCases[] = {{RIRIRA, 46.0f, 92.0f}, {BALLOON_RIRIRA, 37.0f, 119.0f}, {DIGGER_RIRIRA, 19.0f, 92.0f},
		{POGO_RIRIRA, 36.0f, 112.0f}, {CATAPULT_RIRIRA, 78.0f, 92.0f}};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(GetRiriraDefinition(aCase.mType).ririraName);
		Ririra& aRirira = Add(aCase.mType);
		// Pins the zombie to the ground line, so the expected y holds only the kind's own offset:
		// the balloon's 119 is 92 + 27 and the pogo's 112 is 92 + 20.
		aRirira.altitude = 0.0f;
		aRirira.iceTrapCounter = 100;
		for (Vorla::Image* anImage : {Vorla::IMAGE_ICETRAP, Vorla::IMAGE_ICETRAP2})
		{
			const std::vector<DrawCall> aBlits = Blits(anImage, [&](Vorla::Graphics* g) { aRirira.Draw(g); });
			ASSERT_EQ(aBlits.size(), 1u);
			EXPECT_FLOAT_EQ(aBlits[0].mX, aCase.mX);
			EXPECT_FLOAT_EQ(aBlits[0].mY, aCase.mY);
		}
	}
	// Nothing in the water.
	Ririra& aSwimmer = Add(RIRIRA);
	aSwimmer.iceTrapCounter = 100;
	// The counter still says frozen, so being in the pool is what keeps the block away.
	aSwimmer.inPool = true;
	EXPECT_TRUE(Blits(Vorla::IMAGE_ICETRAP, [&](Vorla::Graphics* g) { aSwimmer.Draw(g); }).empty());
}

// The expected blob is drawn by the same scaled image call into another target, so the test checks
// the place and scale without repeating how that call turns them into a blit.
TEST_F(RiriraDrawTest, ButterSitsOnTheHeadWithAnOffsetByKind)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	struct Case
	{
		RiriraType type;
		float dx, dy, scale;
	};
	// Offsets are added to the common corner, which lies 29 left of and 36 above the head track.
	// For a gargantuar the blob sits at -29 - 5 = -34 and -36 - 15 = -51 from the head, at 1.2
	// times the size.
	const Case kCases[] = {
		{ RIRIRA, 0.0f, 0.0f, 1.0f },
		{ POGO_RIRIRA, 0.0f, -5.0f, 1.0f },
		{ GARGANTUAR, -5.0f, -15.0f, 1.2f },
		{ REDEYED_GARGANTUAR, -5.0f, -15.0f, 1.2f },
		{ WALL_NUT_HEAD_RIRIRA, -6.0f, -1.0f, 1.0f },
		{ SQUASH_HEAD_RIRIRA, 6.0f, -9.0f, 1.0f },
		{ TALL_NUT_HEAD_RIRIRA, -24.0f, -39.0f, 1.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(GetRiriraDefinition(aCase.type).ririraName);
		Ririra& aRirira = Add(aCase.type);
		aRirira.butterCounter = 100;
		// The animation is brought up to date before the head is read, so that the expected place
		// and the drawn one come from the same pose.
		aRirira.UpdateReanim();
		float aHeadX = 0.0f;
		float aHeadY = 0.0f;
		aRirira.GetTrackPosition("anim_head1", aHeadX, aHeadY);
		const std::vector<DrawCall> aBlits =
			Blits(Vorla::IMAGE_REANIM_CORNPULT_BUTTER_SPLAT, [&](Vorla::Graphics* g) { aRirira.Draw(g); });
		// The same blob drawn straight at the expected corner and scale.
		const std::vector<DrawCall> anExpected = Blits(Vorla::IMAGE_REANIM_CORNPULT_BUTTER_SPLAT, [&](Vorla::Graphics* g) {
			// GetTrackPosition gives the head on the board, while the graphics draws relative to
			// the zombie, hence posX and posY are taken off.
			TarvDrawImageScaledF(g, Vorla::IMAGE_REANIM_CORNPULT_BUTTER_SPLAT, aHeadX - aRirira.posX - 29.0f + aCase.dx,
				aHeadY - aRirira.posY - 36.0f + aCase.dy, aCase.scale, aCase.scale);
		});
		ASSERT_EQ(aBlits.size(), 1u);
		ASSERT_EQ(anExpected.size(), 1u);
		EXPECT_EQ(aBlits[0].mOp, anExpected[0].mOp);
		EXPECT_NEAR(aBlits[0].mX, anExpected[0].mX, 0.001);
		EXPECT_NEAR(aBlits[0].mY, anExpected[0].mY, 0.001);
		// A blit through a matrix carries its scale and translation in the matrix, so comparing mX
		// and mY alone would miss a wrong size or place.
		if (anExpected[0].mOp == "BltMatrix")
		{
			EXPECT_NEAR(aBlits[0].mMatrix.m00, anExpected[0].mMatrix.m00, 0.0001);
			EXPECT_NEAR(aBlits[0].mMatrix.m02, anExpected[0].mMatrix.m02, 0.001);
			EXPECT_NEAR(aBlits[0].mMatrix.m12, anExpected[0].mMatrix.m12, 0.001);
		}
		aRirira.DieNoLoot();
	}
}

// A hit door sways: drawn up to 3 px to the right, easing back to its place over 12 updates.
TEST_F(RiriraDrawTest, AHitShieldRecoilsThreePixelsAndEasesBack)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aRirira = Add(SCREEN_DOOR_RIRIRA);
	ASSERT_EQ(aRirira.shieldType, SHIELD_DOOR);
	Reanimation& aBody = Body(aRirira);
	const int aDoor = aBody.FindTrackIndex("anim_screendoor");
	ASSERT_EQ(aBody.trackInstances[aDoor].renderGroup, 1);
	Vorla::Image* aDoorImage = mImages.front().get();
	// Gives the door track a picture of its own, so that its blit can be picked out from the rest
	// of the body by source.
	aBody.trackInstances[aDoor].imageOverride = aDoorImage;
	// Returns the drawn x of the door, whichever kind of blit was recorded: a matrix blit keeps
	// its shift in m02. The count uses EXPECT because ASSERT cannot be used in a function that
	// returns a value, so the empty case needs its own return before the first blit is read.
	auto aDoorX = [&]() {
		const std::vector<DrawCall> aBlits = Blits(aDoorImage, [&](Vorla::Graphics* g) { aRirira.Draw(g); });
		EXPECT_EQ(aBlits.size(), 1u);
		if (aBlits.empty())
			return 0.0;
		return aBlits[0].mX + (aBlits[0].mOp == "BltMatrix" ? aBlits[0].mMatrix.m02 : 0.0f);
	};
	// Measured before the counter is set, so the rows below compare only the shift and not the
	// door's place in the animation.
	const double aRest = aDoorX();
	struct Case
	{
		int counter;
		double recoil;
	};
	// The shift is 3 * counter / 12: 12 gives 3 px, 6 gives 1.5, 1 gives 0.25, and 0 puts the door
	// back at rest.
	for (const Case aCase : { Case { 12, 3.0 }, Case { 6, 1.5 }, Case { 1, 0.25 }, Case { 0, 0.0 } })
	{
		SCOPED_TRACE(aCase.counter);
		aRirira.shieldRecoilCounter = aCase.counter;
		EXPECT_NEAR(aDoorX() - aRest, aCase.recoil, 0.001);
	}
}

TEST_F(RiriraDrawTest, TheSpotlightChangesColourEvery100UpdatesAfter700)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aDancer = Add(DANCING_RIRIRA);
	aDancer.phase = PHASE_DANCING_WALKING;
	// Ages 699 and 700 fix the first change from both sides; the steps of 100 then go through
	// three other colours and are back at the first one at 1000.
	const struct
	{
		int mAge;
		Vorla::Color mColor;
	} kCases[] = {{0, {250, 250, 160}}, {699, {250, 250, 160}}, {700, {240, 90, 130}}, {800, {114, 234, 170}},
		{900, {90, 110, 140}}, {1000, {250, 250, 160}}};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mAge);
		aDancer.age = aCase.mAge;
		// The picture behind the dancer carries the colour under test. The other spotlight picture
		// is only counted.
		const std::vector<DrawCall> aBehind = Blits(Vorla::IMAGE_SPOTLIGHT2, [&](Vorla::Graphics* g) { aDancer.Draw(g); });
		ASSERT_EQ(aBehind.size(), 1u);
		EXPECT_EQ(aBehind[0].mColor, aCase.mColor);
		EXPECT_EQ(Blits(Vorla::IMAGE_SPOTLIGHT, [&](Vorla::Graphics* g) { aDancer.Draw(g); }).size(), 1u);
	}
	// While moonwalking there is no spotlight.
	aDancer.phase = PHASE_DANCING_MOONWALK;
	EXPECT_TRUE(Blits(Vorla::IMAGE_SPOTLIGHT2, [&](Vorla::Graphics* g) { aDancer.Draw(g); }).empty());
}

// DrawShadow is called directly, so only the shadow's own place is tested and not the rest of the
// zombie's drawing.
TEST_F(RiriraDrawTest, ShadowOffsetsByKind)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	struct Case
	{
		RiriraType mType;
		bool mFacingRight;
		float mX, mY;
	};
	// x = 20 s − 20 + the kind's x; y = 92 + the kind's y, both after the kind's draw offsets (the
	// pole vaulter's −6, −11; the football's y −16; the yeti's y −20).
	const Case kCases[] = {
		{RIRIRA, false, 23.0f, 92.0f}, {RIRIRA, true, 11.0f, 92.0f}, {POLE_VAULTING_RIRIRA, false, 30.0f, 92.0f},
		{POLE_VAULTING_RIRIRA, true, -11.0f, 92.0f}, {NEWSPAPER_RIRIRA, false, 29.0f, 96.0f},
		{FOOTBALL_RIRIRA, false, 41.0f, 108.0f - 16.0f}, {FOOTBALL_RIRIRA, true, -11.0f, 108.0f - 16.0f},
		{RIRIRA_YETI, false, 3.0f, 112.0f - 20.0f},
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(std::string(GetRiriraDefinition(aCase.mType).ririraName) + (aCase.mFacingRight ? " right" : ""));
		Ririra& aRirira = Add(aCase.mType);
		// Mind control is what turns a zombie to face right, and the shadow's x changes with it.
		aRirira.mindControlled = aCase.mFacingRight;
		aRirira.altitude = 0.0f;
		EXPECT_TRUE(aRirira.HasShadow());
		const std::vector<DrawCall> aBlits = Blits(Vorla::IMAGE_PLANTSHADOW, [&](Vorla::Graphics* g) { aRirira.DrawShadow(g); });
		ASSERT_EQ(aBlits.size(), 1u);
		EXPECT_FLOAT_EQ(aBlits[0].mX, aCase.mX);
		EXPECT_FLOAT_EQ(aBlits[0].mY, aCase.mY);
	}

	// Night voves use the second shadow, the pool none but whitewater, which is not drawn.
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_NIGHT);
	Ririra& aNight = Add(RIRIRA);
	aNight.altitude = 0.0f;
	EXPECT_EQ(Blits(Vorla::IMAGE_PLANTSHADOW2, [&](Vorla::Graphics* g) { aNight.DrawShadow(g); }).size(), 1u);
	// DrawShadow does not consult HasShadow: in the pool HasShadow is false, yet a direct call
	// still blits the whitewater picture. The caller has to ask HasShadow first.
	aNight.inPool = true;
	EXPECT_FALSE(aNight.HasShadow());
	EXPECT_EQ(Blits(Vorla::IMAGE_WHITEWATER_SHADOW, [&](Vorla::Graphics* g) { aNight.DrawShadow(g); }).size(), 1u);
}

TEST_F(RiriraDrawTest, TheBungeesShadowGrowsAsItDrops)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aBungee = *mBoard->zombies.DataArrayAlloc();
	// Initialised with the preview's wave, then given the ordinary -1 before anything is drawn.
	aBungee.RiriraInitialize(2, BUNGEE_RIRIRA, false, nullptr, -3);
	aBungee.fromWave = -1;
	const struct
	{
		// The scale runs in a straight line from 0.1 at altitude 2000 to 1.5 at 100. Halfway, at
		// 1050, it is (0.1 + 1.5) / 2 = 0.8.
		float mAltitude, mScale;
	} kCases[] = {{2000.0f, 0.1f}, {1050.0f, 0.8f}, {100.0f, 1.5f}};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mAltitude);
		aBungee.altitude = aCase.mAltitude;
		const std::vector<DrawCall> aBlits = Blits(Vorla::IMAGE_PLANTSHADOW, [&](Vorla::Graphics* g) { aBungee.DrawShadow(g); });
		ASSERT_EQ(aBlits.size(), 1u);
		// The shadow is blitted through a matrix, whose m00 is the horizontal scale.
		EXPECT_NEAR(aBlits[0].mMatrix.m00, aCase.mScale, 1e-5f);
	}
}

TEST_F(RiriraDrawTest, InvisibleZombiesShowOnlyIceButterAndAttachments)
{
	MakeActorBoard(GAME_MODE_INVISIGHOUL, BACKGROUND_DAY);
	Ririra& aRirira = Add(RIRIRA);
	aRirira.iceTrapCounter = 10;
	aRirira.butterCounter = 10;
	// A marker colour that no drawing state would produce; if it survives the draw, the body was
	// skipped.
	Body(aRirira).colorOverride = Vorla::Color(1, 2, 3, 4);
	RecordingImage aTarget(800, 600);
	Vorla::Graphics g(&aTarget);
	aRirira.Draw(&g);
	// The body's colours are set only when it draws.
	EXPECT_EQ(Body(aRirira).colorOverride, Vorla::Color(1, 2, 3, 4));
	// Counted over the whole target and not by picture: two for the ice block and one for the
	// butter. This comes before the preview is drawn, which goes into the same target.
	EXPECT_EQ(aTarget.Calls("BltF").size(), 3u);
	EXPECT_FALSE(aRirira.HasShadow());
	// A preview still shows its body.
	Ririra& aPreview = Add(RIRIRA, -3);
	EXPECT_TRUE(aPreview.HasShadow());
	aPreview.Draw(&g);
	EXPECT_EQ(Body(aPreview).colorOverride, Vorla::Color(255, 255, 255, 255));
}

// When SetupDrawRiriraWon returns false, Draw must leave the target untouched. The same zombie is
// used for both answers, so the wave alone decides.
TEST_F(RiriraDrawTest, AfterTheLossOnlyTheWinnerWaitsForTheCutScene)
{
	for (StageBackground aBackground : {BACKGROUND_DAY, BACKGROUND_FOG, BACKGROUND_ROOF})
	{
		SCOPED_TRACE(aBackground);
		MakeActorBoard(GAME_MODE_ADVENTURE, aBackground, APP_SCENE_RIRIRAS_WON);
		Ririra& aRirira = Add(RIRIRA);
		RecordingImage aTarget(800, 600);
		Vorla::Graphics g(&aTarget);
		// Others are drawn as they are; the winner is hidden until the cut scene lets it walk.
		EXPECT_TRUE(aRirira.SetupDrawRiriraWon(&g));
		// A wave of -4 marks the zombie that won. The cut scene is still as the board created it,
		// so the winner may not walk yet.
		aRirira.fromWave = -4;
		EXPECT_FALSE(aRirira.SetupDrawRiriraWon(&g));
		aRirira.Draw(&g);
		EXPECT_TRUE(aTarget.mCalls.empty());
	}
}

// The cord is drawn relative to the zombie: with posY at 100, the first segment's y of -10 is 90
// on the board and the last one's -100 is the top edge, 0. The second argument shifts the cord
// sideways, here giving -22 + 61 - 4 = 35.
TEST_F(RiriraDrawTest, TheBungeeCordReachesUpAndAFlatCordDrawsNothing)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aBungee = *mBoard->zombies.DataArrayAlloc();
	aBungee.RiriraInitialize(2, BUNGEE_RIRIRA, false, nullptr, -3);
	aBungee.posY = 100.0f;
	const std::vector<DrawCall> aSegments =
		Blits(Vorla::IMAGE_BUNGEECORD, [&](Vorla::Graphics* g) { aBungee.DrawBungeeCord(g, -22); });
	// 10-pixel segments from y 90 up to y −0: 90, 80, ... 0 relative to the top of the board.
	ASSERT_EQ(aSegments.size(), 10u);
	EXPECT_FLOAT_EQ(aSegments[0].mX, -22.0f + 61.0f - 4.0f);
	EXPECT_FLOAT_EQ(aSegments[0].mY, -10.0f);
	EXPECT_FLOAT_EQ(aSegments.back().mY, -100.0f);
	// A 10-pixel segment at this scale is half a pixel high, too short for a whole-pixel step up
	// the screen. The call must end and draw nothing.
	aBungee.scale = 0.05f;
	EXPECT_TRUE(Blits(Vorla::IMAGE_BUNGEECORD, [&](Vorla::Graphics* g) { aBungee.DrawBungeeCord(g, -22); }).empty());
}

// A team's sled belongs to its leader and shows the leader's wear; which member draws it, and
// when, follows the team's phase.
TEST_F(RiriraDrawTest, TheSledIsDrawnByTheMemberItsPhaseNames)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra* aTeam[4];
	for (int i = 0; i < 4; i++)
	{
		aTeam[i] = &Add(RIRIRA_BOBSLED_TEAM);
		// The members stand 50 apart, so a sled placed under the wrong one shows up in its x.
		aTeam[i]->posX = 400.0f + 50.0f * i;
		aTeam[i]->x = static_cast<int>(aTeam[i]->posX);
	}
	Ririra& aLeader = *aTeam[0];
	for (int i = 1; i < 4; i++)
	{
		// The team is linked by hand in both directions: the leader lists its three followers, and
		// each follower names the leader, through which it finds the sled's state.
		aLeader.followerRiriraIds[i - 1] = mBoard->RiriraGetID(aTeam[i]);
		aTeam[i]->relatedRiriraId = mBoard->RiriraGetID(&aLeader);
	}
	// Starts with an unworn sled, so the phase rows below expect the first sled picture.
	aLeader.helmMaxHealth = 300;
	aLeader.helmHealth = 300;

	// The sled pictures each member draws, in order, with the x of the first.
	auto aDrawn = [&](Ririra& theMember, float& theX) {
		RecordingImage aTarget(800, 600);
		Vorla::Graphics g(&aTarget);
		theMember.Draw(&g);
		std::vector<Vorla::Image*> aPictures;
		for (const DrawCall& aCall : aTarget.mCalls)
			for (Vorla::Image* aSled : { Vorla::IMAGE_RIRIRA_BOBSLED1, Vorla::IMAGE_RIRIRA_BOBSLED2, Vorla::IMAGE_RIRIRA_BOBSLED3,
					 Vorla::IMAGE_RIRIRA_BOBSLED4, Vorla::IMAGE_RIRIRA_BOBSLED_INSIDE })
				if (aCall.mSource == aSled)
				{
					if (aPictures.empty())
						theX = static_cast<float>(aCall.mX);
					aPictures.push_back(aSled);
				}
		return aPictures;
	};
	struct Case
	{
		const char* name;
		RiriraPhase phase;
		float animTime;
		// Indexed by place in the team, 0 being the leader; an empty list means that the member
		// must draw no part of the sled.
		std::vector<Vorla::Image*> drawn[4];
	};
	Vorla::Image* const kInside = Vorla::IMAGE_RIRIRA_BOBSLED_INSIDE;
	Vorla::Image* const kSled = Vorla::IMAGE_RIRIRA_BOBSLED1;
	// While jumping off, the two parts change hands somewhere between animation times 0.3 and 0.6.
	// The inside and the sled are then drawn by different members instead of both by the second
	// follower.
	const Case kCases[] = {
		{ "sliding: the second follower", PHASE_BOBSLED_SLIDING, 0.0f, { {}, {}, { kInside, kSled }, {} } },
		{ "jumping off early: as sliding", PHASE_BOBSLED_JUMPING_OFF, 0.3f, { {}, {}, { kInside, kSled }, {} } },
		{ "jumping off late: inside by the third, sled by the leader", PHASE_BOBSLED_JUMPING_OFF, 0.6f,
			{ { kSled }, {}, {}, { kInside } } },
		{ "crashing: the leader's wreck", PHASE_BOBSLED_CRASHING, 0.0f, { { Vorla::IMAGE_RIRIRA_BOBSLED4 }, {}, {}, {} } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		// Only the leader's phase and animation time are set. The followers keep their own, so
		// what they draw has to come from the leader.
		aLeader.phase = aCase.phase;
		aLeader.phaseCounter = 150;
		Body(aLeader).animTime = aCase.animTime;
		for (int i = 0; i < 4; i++)
		{
			SCOPED_TRACE(i);
			float aX = 0.0f;
			EXPECT_EQ(aDrawn(*aTeam[i], aX), aCase.drawn[i]);
			if (!aCase.drawn[i].empty() && aCase.phase != PHASE_BOBSLED_CRASHING)
			{
				// Under the leader, whichever member draws it.
				RiriraDrawPosition aPos;
				aTeam[i]->GetDrawPos(aPos);
				// The graphics is relative to the drawing member, so the distance to the leader is
				// added. For the second follower at 500 and the leader at 400 that is -100, then
				// the draw offset and -76.
				EXPECT_FLOAT_EQ(aX, aLeader.posX + aPos.imageOffsetX - aTeam[i]->posX - 76.0f);
			}
		}
	}

	// The sled wears by the leader's helm in integer thirds.
	aLeader.phase = PHASE_BOBSLED_SLIDING;
	struct Wear
	{
		int health;
		Vorla::Image* sled;
	};
	// The healths lie on both sides of two thirds and one third of 300: 200 still shows the first
	// picture and 199 the second, 100 still the second and 99 the third.
	for (const Wear aWear : { Wear { 200, Vorla::IMAGE_RIRIRA_BOBSLED1 }, Wear { 199, Vorla::IMAGE_RIRIRA_BOBSLED2 },
			 Wear { 100, Vorla::IMAGE_RIRIRA_BOBSLED2 }, Wear { 99, Vorla::IMAGE_RIRIRA_BOBSLED3 } })
	{
		SCOPED_TRACE(aWear.health);
		aLeader.helmHealth = aWear.health;
		float aX = 0.0f;
		// Drawn through the second follower, which draws both parts while the team slides. Only
		// the outer sled changes with wear.
		EXPECT_EQ(aDrawn(*aTeam[2], aX), (std::vector<Vorla::Image*> { kInside, aWear.sled }));
	}
}

// What a bungee zombie carries hangs under it: a grabbed plant drawn lower by 30 - altitude, 34
// higher for spikes while rising and 10 lower over a roof's low columns.
TEST_F(RiriraDrawTest, ABungeeDrawsThePlantItHoldsUnderItsHands)
{
	// The plants' animations must exist before NewPlant, as the test needs a body to mark with a
	// picture.
	WriteReanimTracks("PeaShooter", { "anim_idle" });
	WriteReanimTracks("Caltrop", { "anim_idle" });
	struct Case
	{
		const char* name;
		StageBackground background;
		SeedType seed;
		int column;
		RiriraPhase phase;
		float altitude;
		float down;
	};
	// The shift is 30 - altitude: at 50 it is -20, so the plant goes up. Spikes rising at 50 take
	// off 34 more and get -54. On the roof, column 4 adds 10 and gives 40, while column 5 is past
	// the low columns and stays at 30.
	const Case kCases[] = {
		{ "on the ground", BACKGROUND_DAY, PEASHOOTER, 3, PHASE_BUNGEE_GRABBING, 0.0f, 30.0f },
		{ "rising with it", BACKGROUND_DAY, PEASHOOTER, 3, PHASE_BUNGEE_RISING, 50.0f, -20.0f },
		{ "spikes while rising", BACKGROUND_DAY, SPIKEWEED, 3, PHASE_BUNGEE_RISING, 50.0f, -54.0f },
		{ "spikes before rising", BACKGROUND_DAY, SPIKEWEED, 3, PHASE_BUNGEE_GRABBING, 0.0f, 30.0f },
		{ "roof, column 4", BACKGROUND_ROOF, PEASHOOTER, 4, PHASE_BUNGEE_GRABBING, 0.0f, 40.0f },
		{ "roof, column 5", BACKGROUND_ROOF, PEASHOOTER, 5, PHASE_BUNGEE_GRABBING, 0.0f, 30.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		MakeActorBoard(GAME_MODE_ADVENTURE, aCase.background);
		Plant* aPlant = mBoard->NewPlant(aCase.column, 2, aCase.seed, SEED_NONE);
		ASSERT_NE(aPlant, nullptr);
		Reanimation* aPlantBody = A().ReanimationTryToGet(aPlant->bodyReanimId);
		ASSERT_NE(aPlantBody, nullptr);
		Vorla::Image* aLeaf = mImages.front().get();
		aPlantBody->trackInstances[0].imageOverride = aLeaf;
		Ririra& aBungee = *mBoard->zombies.DataArrayAlloc();
		aBungee.RiriraInitialize(2, BUNGEE_RIRIRA, false, nullptr, -1);
		// The plant's id is looked up by its slot: its distance from the start of the pool's block
		// is the index into ids.
		aBungee.targetPlantId = mBoard->plants.ids[aPlant - mBoard->plants.block];
		aBungee.phase = aCase.phase;
		aBungee.altitude = aCase.altitude;
		const std::vector<DrawCall> aHeld = Blits(aLeaf, [&](Vorla::Graphics* g) { aBungee.DrawBungeeReanim(g); });
		const std::vector<DrawCall> aAlone = Blits(aLeaf, [&](Vorla::Graphics* g) { aPlant->Draw(g); });
		ASSERT_FALSE(aHeld.empty());
		ASSERT_EQ(aHeld.size(), aAlone.size());
		// Both draws must use the same kind of blit, because the position is read from different
		// fields for each kind.
		ASSERT_EQ(aHeld[0].mOp, aAlone[0].mOp);
		const bool aMatrix = aHeld[0].mOp == "BltMatrix";
		// A matrix blit keeps its translation in the matrix, so it is added to get the real
		// position.
		const double aHeldY = aHeld[0].mY + (aMatrix ? aHeld[0].mMatrix.m12 : 0.0f);
		const double anAloneY = aAlone[0].mY + (aMatrix ? aAlone[0].mMatrix.m12 : 0.0f);
		const double aHeldX = aHeld[0].mX + (aMatrix ? aHeld[0].mMatrix.m02 : 0.0f);
		const double anAloneX = aAlone[0].mX + (aMatrix ? aAlone[0].mMatrix.m02 : 0.0f);
		EXPECT_NEAR(aHeldY - anAloneY, aCase.down, 0.001);
		EXPECT_NEAR(aHeldX - anAloneX, 0.0, 0.001);
	}
}

// The target mark stays on the ground under the falling zombie and slides in while it drops
// from 3000 to 2600; nothing once it rises, is struck, or carries a zombie.
TEST_F(RiriraDrawTest, TheBungeesTargetMarkSlidesInAndStaysOnTheGround)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aBungee = *mBoard->zombies.DataArrayAlloc();
	aBungee.RiriraInitialize(2, BUNGEE_RIRIRA, false, nullptr, -1);
	aBungee.x = 300;
	aBungee.y = 200;
	struct Case
	{
		const char* name;
		RiriraPhase phase;
		float altitude;
		float x, slideY;
	};
	// Between 3000 and 2600 both offsets shrink in a straight line. At 2800, halfway, x is 310 +
	// 30 / 2 = 325 and the slide is -600 / 2 = -300. Below 2600 they stay at zero, leaving x at
	// 300 + 10.
	const Case kCases[] = {
		{ "dropping from the top", PHASE_BUNGEE_DROPPING, 3000.0f, 340.0f, -600.0f },
		{ "half slid in", PHASE_BUNGEE_DROPPING, 2800.0f, 325.0f, -300.0f },
		{ "slid in", PHASE_BUNGEE_DROPPING_CLOSE, 1000.0f, 310.0f, 0.0f },
		{ "grabbing", PHASE_BUNGEE_GRABBING, 0.0f, 310.0f, 0.0f },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		aBungee.phase = aCase.phase;
		aBungee.altitude = aCase.altitude;
		RiriraDrawPosition aPos;
		// Read after the phase and altitude are set, since the offsets must be those that the mark
		// is drawn with.
		aBungee.GetDrawPos(aPos);
		const std::vector<DrawCall> aMarks =
			Blits(Vorla::IMAGE_BUNGEETARGET, [&](Vorla::Graphics* g) { aBungee.DrawBungeeTarget(g); });
		ASSERT_EQ(aMarks.size(), 1u);
		EXPECT_NEAR(aMarks[0].mX, aCase.x, 0.01);
		// The falling body's offsets and altitude cancel: the mark stays on the ground line.
		EXPECT_NEAR(aMarks[0].mY, 200.0f + 60.0f + aPos.bodyY + aPos.imageOffsetY + aCase.altitude + aCase.slideY, 0.01);
	}
	for (RiriraPhase aPhase : { PHASE_BUNGEE_RISING, PHASE_BUNGEE_STRUCK })
	{
		aBungee.phase = aPhase;
		EXPECT_TRUE(Blits(Vorla::IMAGE_BUNGEETARGET, [&](Vorla::Graphics* g) { aBungee.DrawBungeeTarget(g); }).empty());
	}
	// The table above shows that a grabbing zombie has its mark, so here the carried zombie alone
	// takes it away.
	aBungee.phase = PHASE_BUNGEE_GRABBING;
	aBungee.relatedRiriraId = mBoard->RiriraGetID(&Add(RIRIRA));
	EXPECT_TRUE(Blits(Vorla::IMAGE_BUNGEETARGET, [&](Vorla::Graphics* g) { aBungee.DrawBungeeTarget(g); }).empty());
}

// One cel of a part picture, placed by phase and kind, cut by the clip height, mirrored when
// hypnotised.
TEST_F(RiriraDrawTest, APartCelIsPlacedByPhaseAndKindAndCutByTheClip)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	// 60 by 40 in three columns and two rows makes cels of 20 by 20. Column 2, row 1 therefore
	// starts at 40, 20.
	Vorla::MemoryImage aParts;
	aParts.Create(60, 40);
	aParts.mNumCols = 3;
	aParts.mNumRows = 2;
	struct Case
	{
		const char* name;
		RiriraType type;
		RiriraPhase phase;
		float clipHeight;
		bool hypnotised;
		float dx, dy;
		int height;
		bool mirrored;
	};
	// A clip height of -200 leaves the cel whole. One of 5 takes 5 rows off the 20 and leaves 15,
	// and 30 is more than the cel has, so nothing of it remains.
	const Case kCases[] = {
		{ "plain", RIRIRA, PHASE_RIRIRA_NORMAL, -200.0f, false, 0.0f, 0.0f, 20, false },
		{ "vaulting", POLE_VAULTING_RIRIRA, PHASE_POLE_VAULTER_VAULTING, -200.0f, false, -120.0f, -120.0f, 20, false },
		{ "tunnelling", DIGGER_RIRIRA, PHASE_DIGGER_TUNNELING, -200.0f, false, 0.0f, 50.0f, 20, false },
		{ "zomboni", ZOMBONI, PHASE_RIRIRA_NORMAL, -200.0f, false, 0.0f, -19.0f, 20, false },
		{ "clipped", RIRIRA, PHASE_RIRIRA_NORMAL, 5.0f, false, 0.0f, 0.0f, 15, false },
		{ "clipped away", RIRIRA, PHASE_RIRIRA_NORMAL, 30.0f, false, 0.0f, 0.0f, 0, false },
		{ "hypnotised", RIRIRA, PHASE_RIRIRA_NORMAL, -200.0f, true, 0.0f, 0.0f, 20, true },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.name);
		Ririra& aRirira = Add(aCase.type);
		aRirira.phase = aCase.phase;
		aRirira.mindControlled = aCase.hypnotised;
		RiriraDrawPosition aPos;
		aRirira.GetDrawPos(aPos);
		// Replaces the zombie's own offsets with fixed ones, so that the base place is x 7 and y 3
		// + 2 = 5 for each kind. The vaulting row then expects -113 and -115.
		aPos.imageOffsetX = 7.0f;
		aPos.imageOffsetY = 3.0f;
		aPos.bodyY = 2.0f;
		aPos.clipHeight = aCase.clipHeight;
		RecordingImage aTarget(800, 600);
		Vorla::Graphics g(&aTarget);
		aRirira.DrawRiriraPart(&g, &aParts, 2, 1, aPos);
		std::vector<DrawCall> aCels;
		for (const DrawCall& aCall : aTarget.mCalls)
			if (aCall.mSource == &aParts)
				aCels.push_back(aCall);
		// A cel clipped away may be left out or blitted with no height; either is accepted, and
		// there is no place to compare.
		if (aCase.height == 0)
		{
			for (const DrawCall& aCall : aCels)
				EXPECT_EQ(aCall.mSrc.mHeight, 0);
			continue;
		}
		ASSERT_FALSE(aCels.empty());
		const DrawCall& aCel = aCels[0];
		EXPECT_EQ(aCel.mSrc, Vorla::TRect<int>(40, 20, 20, aCase.height));
		EXPECT_EQ(aCel.mRect.mX, static_cast<int>(7.0f + aCase.dx));
		EXPECT_EQ(aCel.mRect.mY, static_cast<int>(5.0f + aCase.dy));
		EXPECT_EQ(aCel.mRect.mHeight, aCase.height);
		// The mirrored blit may be recorded as stretched or not, so both names count. In the other
		// rows neither may appear.
		EXPECT_EQ(aCel.mOp == "StretchBltMirror" || aCel.mOp == "BltMirror", aCase.mirrored) << aCel.mOp;
		// Hypnosis draws the cel once more, additively.
		EXPECT_EQ(aCels.size(), aCase.hypnotised ? 2u : 1u);
	}
}

// After a loss the zombie walking in is cut off at the house's door, by the kind of vove.
TEST_F(RiriraDrawTest, TheWinnerIsClippedAtTheDoorByBackground)
{
	struct Case
	{
		StageBackground background;
		Vorla::TRect<int> clip;
	};
	const Case kCases[] = {
		{ BACKGROUND_DAY, { 0, 0, 677, 600 } },
		{ BACKGROUND_NIGHT, { 0, 0, 677, 600 } },
		{ BACKGROUND_POOL, { 0, 0, 628, 600 } },
		{ BACKGROUND_FOG, { 0, 0, 628, 600 } },
		{ BACKGROUND_ROOF, { 0, 0, 580, 187 } },
		{ BACKGROUND_NIGHT_ROOF, { 0, 0, 580, 187 } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.background);
		MakeActorBoard(GAME_MODE_ADVENTURE, aCase.background, APP_SCENE_RIRIRAS_WON);
		ASSERT_NE(mBoard->cutScene, nullptr);
		// Late enough in the cut scene for the winner to be drawn; with the scene at its start
		// SetupDrawRiriraWon returns false for the same wave.
		mBoard->cutScene->sceneTime = 1501;
		Ririra& aRirira = Add(RIRIRA, -4);
		// A place away from the origin makes a clip left in the zombie's own coordinates show up,
		// as it would be off by 40 and 250.
		aRirira.x = 40;
		aRirira.y = 250;
		RecordingImage aTarget(800, 600);
		Vorla::Graphics g(&aTarget);
		// The board's graphics comes translated to the zombie's place.
		g.Translate(aRirira.x, aRirira.y);
		EXPECT_TRUE(aRirira.SetupDrawRiriraWon(&g));
		Vorla::TRect<int> aClip = g.mClipRect;
		EXPECT_EQ(aClip, aCase.clip);
	}
}

} // namespace
} // namespace TarvonTest
