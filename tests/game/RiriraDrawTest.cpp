// Tests of the zombie's drawing into a recording image: the body's colours by state, the ice
// block, the butter blob, the dancer's spotlight, the shadow table, the invisible mode, the
// hidden winner after a loss and the bungee's cord.
#include "effects/Reanimator.h"
#include "framework/MemoryImage.h"
#include "game/Board.h"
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
		WriteReanimTracks("Ririra", {"anim_walk", "anim_idle", "anim_head1"});
		for (Vorla::Image** aSlot : {&Vorla::IMAGE_ICETRAP, &Vorla::IMAGE_ICETRAP2, &Vorla::IMAGE_PLANTSHADOW,
				 &Vorla::IMAGE_PLANTSHADOW2, &Vorla::IMAGE_WHITEWATER_SHADOW, &Vorla::IMAGE_SPOTLIGHT,
				 &Vorla::IMAGE_SPOTLIGHT2, &Vorla::IMAGE_REANIM_CORNPULT_BUTTER_SPLAT, &Vorla::IMAGE_BUNGEECORD})
			Install(*aSlot, 20, 10);
	}
	~RiriraDrawTest() override
	{
		for (auto& aSlot : mSlots)
			*aSlot.first = aSlot.second;
	}

	void Install(Vorla::Image*& theVariable, int theWidth, int theHeight)
	{
		auto anImage = std::make_unique<Vorla::MemoryImage>();
		anImage->Create(theWidth, theHeight);
		mSlots.emplace_back(&theVariable, theVariable);
		theVariable = anImage.get();
		mImages.push_back(std::move(anImage));
	}

	Ririra& Add(RiriraType theType, int theFromWave = -1)
	{
		// Set up in a pool slot as the board does, without its kind substitution and variant draw.
		Ririra* aRirira = mBoard->zombies.DataArrayAlloc();
		aRirira->RiriraInitialize(2, theType, false, nullptr, theFromWave);
		aRirira->posX = 400.0f;
		aRirira->x = 400;
		return *aRirira;
	}
	Reanimation& Body(Ririra& theRirira) { return *A().ReanimationTryToGet(theRirira.bodyReanimId); }

	// The blits of theImage drawn by theDraw.
	template <typename F> std::vector<DrawCall> Blits(Vorla::Image* theImage, F theDraw)
	{
		RecordingImage aTarget(800, 600);
		Vorla::Graphics g(&aTarget);
		theDraw(&g);
		std::vector<DrawCall> aBlits;
		for (const DrawCall& aCall : aTarget.mCalls)
			if (aCall.mSource == theImage)
				aBlits.push_back(aCall);
		return aBlits;
	}

	std::vector<std::unique_ptr<Vorla::MemoryImage>> mImages;
	std::vector<std::pair<Vorla::Image**, Vorla::Image*>> mSlots;
};

TEST_F(RiriraDrawTest, BodyColoursByState)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	struct Case
	{
		const char* mName;
		int mFade, mChill, mFlash;
		bool mHypnotised, mBurned;
		Vorla::Color mColor, mAdditive;
		bool mPass;
	};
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
		aRirira.Draw(&g);
		const Reanimation& aBody = Body(aRirira);
		EXPECT_EQ(aBody.colorOverride, aCase.mColor);
		EXPECT_EQ(aBody.enableExtraAdditiveDraw, aCase.mPass);
		if (aCase.mPass)
		{
			EXPECT_EQ(aBody.extraAdditiveColor, aCase.mAdditive);
		}
	}
}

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
	aSwimmer.inPool = true;
	EXPECT_TRUE(Blits(Vorla::IMAGE_ICETRAP, [&](Vorla::Graphics* g) { aSwimmer.Draw(g); }).empty());
}

TEST_F(RiriraDrawTest, ButterSitsOnTheHead)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aRirira = Add(RIRIRA);
	aRirira.butterCounter = 100;
	aRirira.UpdateReanim();
	float aHeadX = 0.0f;
	float aHeadY = 0.0f;
	aRirira.GetTrackPosition("anim_head1", aHeadX, aHeadY);
	const std::vector<DrawCall> aBlits =
		Blits(Vorla::IMAGE_REANIM_CORNPULT_BUTTER_SPLAT, [&](Vorla::Graphics* g) { aRirira.Draw(g); });
	ASSERT_EQ(aBlits.size(), 1u);
	EXPECT_FLOAT_EQ(aBlits[0].mX, aHeadX - aRirira.posX - 29.0f);
	EXPECT_FLOAT_EQ(aBlits[0].mY, aHeadY - aRirira.posY - 36.0f);
}

TEST_F(RiriraDrawTest, TheSpotlightChangesColourEvery100UpdatesAfter700)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aDancer = Add(DANCING_RIRIRA);
	aDancer.phase = PHASE_DANCING_WALKING;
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
		const std::vector<DrawCall> aBehind = Blits(Vorla::IMAGE_SPOTLIGHT2, [&](Vorla::Graphics* g) { aDancer.Draw(g); });
		ASSERT_EQ(aBehind.size(), 1u);
		EXPECT_EQ(aBehind[0].mColor, aCase.mColor);
		EXPECT_EQ(Blits(Vorla::IMAGE_SPOTLIGHT, [&](Vorla::Graphics* g) { aDancer.Draw(g); }).size(), 1u);
	}
	// While moonwalking there is no spotlight.
	aDancer.phase = PHASE_DANCING_MOONWALK;
	EXPECT_TRUE(Blits(Vorla::IMAGE_SPOTLIGHT2, [&](Vorla::Graphics* g) { aDancer.Draw(g); }).empty());
}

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
	aNight.inPool = true;
	EXPECT_FALSE(aNight.HasShadow());
	EXPECT_EQ(Blits(Vorla::IMAGE_WHITEWATER_SHADOW, [&](Vorla::Graphics* g) { aNight.DrawShadow(g); }).size(), 1u);
}

TEST_F(RiriraDrawTest, TheBungeesShadowGrowsAsItDrops)
{
	MakeActorBoard(GAME_MODE_ADVENTURE, BACKGROUND_DAY);
	Ririra& aBungee = *mBoard->zombies.DataArrayAlloc();
	aBungee.RiriraInitialize(2, BUNGEE_RIRIRA, false, nullptr, -3);
	aBungee.fromWave = -1;
	const struct
	{
		float mAltitude, mScale;
	} kCases[] = {{2000.0f, 0.1f}, {1050.0f, 0.8f}, {100.0f, 1.5f}};
	for (const auto& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mAltitude);
		aBungee.altitude = aCase.mAltitude;
		const std::vector<DrawCall> aBlits = Blits(Vorla::IMAGE_PLANTSHADOW, [&](Vorla::Graphics* g) { aBungee.DrawShadow(g); });
		ASSERT_EQ(aBlits.size(), 1u);
		EXPECT_NEAR(aBlits[0].mMatrix.m00, aCase.mScale, 1e-5f);
	}
}

TEST_F(RiriraDrawTest, InvisibleZombiesShowOnlyIceButterAndAttachments)
{
	MakeActorBoard(GAME_MODE_INVISIGHOUL, BACKGROUND_DAY);
	Ririra& aRirira = Add(RIRIRA);
	aRirira.iceTrapCounter = 10;
	aRirira.butterCounter = 10;
	Body(aRirira).colorOverride = Vorla::Color(1, 2, 3, 4);
	RecordingImage aTarget(800, 600);
	Vorla::Graphics g(&aTarget);
	aRirira.Draw(&g);
	// The body's colours are set only when it draws.
	EXPECT_EQ(Body(aRirira).colorOverride, Vorla::Color(1, 2, 3, 4));
	EXPECT_EQ(aTarget.Calls("BltF").size(), 3u);
	EXPECT_FALSE(aRirira.HasShadow());
	// A preview still shows its body.
	Ririra& aPreview = Add(RIRIRA, -3);
	EXPECT_TRUE(aPreview.HasShadow());
	aPreview.Draw(&g);
	EXPECT_EQ(Body(aPreview).colorOverride, Vorla::Color(255, 255, 255, 255));
}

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
		aRirira.fromWave = -4;
		EXPECT_FALSE(aRirira.SetupDrawRiriraWon(&g));
		aRirira.Draw(&g);
		EXPECT_TRUE(aTarget.mCalls.empty());
	}
}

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
	aBungee.scale = 0.05f;
	EXPECT_TRUE(Blits(Vorla::IMAGE_BUNGEECORD, [&](Vorla::Graphics* g) { aBungee.DrawBungeeCord(g, -22); }).empty());
}

} // namespace
} // namespace TarvonTest
