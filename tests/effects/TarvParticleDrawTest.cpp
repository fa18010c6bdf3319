// Particle drawing into an image that records its calls: which particles draw, the quad of a
// clipped or animated cel, blended cross-fade colours, full-screen fills, the software and
// hardware flags, the extra additive pass and the batching of one emitter's quads.
#include "tests/effects/ParticleTestKit.h"

#include "framework/Graphics.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TarvonTest
{
namespace
{

// Tests build a system with StartDrawn, tick it if time matters, and compare the calls that Draw
// returns. Draw makes a new destination and context each time, so the calls of one drawing do not
// mix with the next and the context starts in draw mode 0.
class ParticleDrawTest : public ParticleTest
{
protected:
	// The calls that drawing the system made on an 800 x 600 destination.
	std::vector<DrawCall> Draw(TarvParticleSystem* theSystem, float theTransX = 0, float theTransY = 0)
	{
		RecordingImage aDest(800, 600);
		Vorla::Graphics g(&aDest);
		g.mTransX = theTransX;
		g.mTransY = theTransY;
		theSystem->Draw(&g);
		return aDest.mCalls;
	}

	static std::vector<DrawCall> Triangles(const std::vector<DrawCall>& theCalls)
	{
		std::vector<DrawCall> aCalls;
		std::copy_if(theCalls.begin(), theCalls.end(), std::back_inserter(aCalls),
			[](const DrawCall& c) { return c.mOp == "BltTrianglesTex"; });
		return aCalls;
	}

	// The system of theEmitters at (x, y), drawing with the 40 x 40 cel image (4 cels wide).
	TarvParticleSystem* StartDrawn(const std::string& theEmitters, float x = 100, float y = 100)
	{
		TarvParticleSystem* aSystem = Start(theEmitters, x, y);
		// A null name applies the override to the emitters that exist now; one added later by a
		// cross-fade needs another call.
		aSystem->OverrideImage(nullptr, &mCels);
		return aSystem;
	}

	// Four 40-pixel columns in one row, so each cel spans 0.25 of the image's u range.
	SourceImage mCels { 160, 40, 4, 1 };
};

struct Range
{
	float mMin;
	float mMax;
};

Range XRange(const DrawCall& c)
{
	// minmax_element returns iterators that are dereferenced below, so the call must have at least
	// one corner.
	auto [aMin, aMax] = std::minmax_element(c.mCorners.begin(), c.mCorners.end(),
		[](const Vorla::TriVertex& a, const Vorla::TriVertex& b) { return a.x < b.x; });
	return { aMin->x, aMax->x };
}

Range URange(const DrawCall& c)
{
	auto [aMin, aMax] = std::minmax_element(c.mCorners.begin(), c.mCorners.end(),
		[](const Vorla::TriVertex& a, const Vorla::TriVertex& b) { return a.u < b.u; });
	return { aMin->u, aMax->u };
}

TEST_F(ParticleDrawTest, AParticleDrawsOnlyWhenItsAlphaRoundsAboveZero)
{
	struct Case
	{
		const char* mAlpha;
		bool mDrawn;
	};
	// 0.0019 and 0.002 of 255 are 0.48 and 0.51.
	for (const Case& aCase : { Case { "0", false }, Case { "0.0019", false }, Case { "0.002", true } })
	{
		SCOPED_TRACE(aCase.mAlpha);
		TarvParticleSystem* aSystem =
			StartDrawn(Emitter(std::string("<SpawnRate>100</SpawnRate><ParticleAlpha>") + aCase.mAlpha + "</ParticleAlpha>"));
		const std::vector<DrawCall> aCalls = Triangles(Draw(aSystem));
		ASSERT_EQ(aCalls.size(), aCase.mDrawn ? 1u : 0u);
		if (aCase.mDrawn)
		{
			// Alpha is the top byte: 0.51 rounds to 1, and the default colour is white.
			EXPECT_EQ(aCalls[0].mCorners[0].color, 0x01FFFFFFu);
		}
	}
}

// Unclipped, the cel runs from 100 - 20 - 0.5 = 79.5 to 119.5. Clipping the left half leaves 20
// pixels, which would start at 99.5, but the quad is moved another 10, half of the clipped width,
// to 109.5. Its u range loses the left half of 0 to 0.25.
TEST_F(ParticleDrawTest, ClippingTheLeftHalfDrawsTheRightHalfOfTheCelMovedRight)
{
	struct Case
	{
		const char* mClip;
		Range mX;
		Range mU;
	};
	// A 40-pixel cel centred at x 100, corners half a pixel up-left of the pixel grid; the cel
	// is the first quarter of the image's width.
	const Case kCases[] = {
		{ "", { 79.5f, 119.5f }, { 0, 0.25f } },
		{ "<ClipLeft>0.5</ClipLeft>", { 109.5f, 129.5f }, { 0.125f, 0.25f } },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(aCase.mClip);
		TarvParticleSystem* aSystem =
			StartDrawn(Emitter(std::string("<SpawnRate>100</SpawnRate><Animated>1</Animated>") + aCase.mClip));
		const std::vector<DrawCall> aCalls = Triangles(Draw(aSystem));
		ASSERT_EQ(aCalls.size(), 1u);
		EXPECT_FLOAT_EQ(XRange(aCalls[0]).mMin, aCase.mX.mMin);
		EXPECT_FLOAT_EQ(XRange(aCalls[0]).mMax, aCase.mX.mMax);
		EXPECT_FLOAT_EQ(URange(aCalls[0]).mMin, aCase.mU.mMin);
		EXPECT_FLOAT_EQ(URange(aCalls[0]).mMax, aCase.mU.mMax);
	}
}

TEST_F(ParticleDrawTest, AnAnimatedParticleShowsEachFrameOverItsLifeAndTheLastAtTimeOne)
{
	// The 4-tick life gives times 0, 1/3, 2/3 and 1 over three updates, one for each frame. At
	// time 1 a plain time x frames would pick frame 4, one past the last, so frame 3 has to hold
	// there.
	TarvParticleSystem* aSystem = StartDrawn(Emitter("<SpawnRate>100</SpawnRate><SpawnMaxLaunched>1</SpawnMaxLaunched>"
													 "<Animated>1</Animated><ImageFrames>4</ImageFrames>"
													 "<ParticleDuration>4</ParticleDuration>"));
	for (int aFrame = 0; aFrame < 4; aFrame++)
	{
		SCOPED_TRACE(aFrame);
		if (aFrame > 0)
			aSystem->Update();
		const std::vector<DrawCall> aCalls = Triangles(Draw(aSystem));
		ASSERT_EQ(aCalls.size(), 1u);
		EXPECT_FLOAT_EQ(URange(aCalls[0]).mMin, 0.25f * aFrame);
	}
	EXPECT_EQ(Particles(EmitterAt(aSystem, 0))[0]->time, 1.0f);
}

TEST_F(ParticleDrawTest, AFrameOverrideAndAnImageColumnPickTheCel)
{
	TarvParticleSystem* aSystem = StartDrawn(Emitter("<SpawnRate>100</SpawnRate><ImageCol>1</ImageCol>"));
	// The override adds to the image column: 1 + 1 picks the third cel, at u 0.5, and 1 + 7 is
	// held to the fourth, at 0.75.
	aSystem->OverrideFrame(nullptr, 1);
	EXPECT_FLOAT_EQ(URange(Triangles(Draw(aSystem)).at(0)).mMin, 0.5f);
	// Past the last column the last cel is drawn.
	aSystem->OverrideFrame(nullptr, 7);
	EXPECT_FLOAT_EQ(URange(Triangles(Draw(aSystem)).at(0)).mMin, 0.75f);
}

// B's 11 ticks make a fade of 10 steps, and A's launch limit leaves a single pair to follow.
const char* const kRedToBlue =
	"<Emitter><Name>A</Name><SpawnRate>100</SpawnRate><SpawnMaxLaunched>1</SpawnMaxLaunched>"
	"<ParticleRed>1</ParticleRed><ParticleGreen>0</ParticleGreen><ParticleBlue>0</ParticleBlue></Emitter>"
	"<Emitter><Name>B</Name><CrossFadeDuration>11</CrossFadeDuration>"
	"<ParticleRed>0</ParticleRed><ParticleGreen>0</ParticleGreen><ParticleBlue>1</ParticleBlue></Emitter>";

TEST_F(ParticleDrawTest, ACrossFadeFromRedToBlueIsPurpleHalfway)
{
	TarvParticleSystem* aSystem = StartDrawn(kRedToBlue);
	ASSERT_TRUE(aSystem->CrossFade("B"));
	// CrossFade has just created B's emitter, so the override made in StartDrawn came too early
	// for it.
	aSystem->OverrideImage(nullptr, &mCels);
	// The new particle is 1 tick old; the fade runs over 10.
	for (int i = 0; i < 4; i++)
		aSystem->Update();
	const std::vector<DrawCall> aCalls = Triangles(Draw(aSystem));
	// The old particle is not drawn by itself.
	ASSERT_EQ(aCalls.size(), 1u);
	// At (1 + 4) / 10 of the fade, red and blue are both 127.5, rounded to 128 or 0x80.
	EXPECT_EQ(aCalls[0].mCorners[0].color, 0xFF800080u);
}

TEST_F(ParticleDrawTest, AParticleOfAnEmitterWithoutImageDrawsItsOldPartnerInItsPlace)
{
	// Start, unlike StartDrawn, sets no image, so B stays without one when A gets its own below.
	TarvParticleSystem* aSystem = Start(kRedToBlue, 100, 100);
	ASSERT_TRUE(aSystem->CrossFade("B"));
	aSystem->OverrideImage("A", &mCels);
	const std::vector<DrawCall> aCalls = Triangles(Draw(aSystem));
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(aCalls[0].mSource, &mCels);
	// Blended towards the new particle's blue already: one tick of ten.
	EXPECT_EQ(aCalls[0].mCorners[0].color, 0xFFE6001Au);
}

TEST_F(ParticleDrawTest, AFullScreenParticleFillsTheScreenUnderAnyTranslationAndRestoresTheContext)
{
	TarvParticleSystem* aSystem =
		StartDrawn(Emitter("<SpawnRate>100</SpawnRate><FullScreen>1</FullScreen><ParticleRed>0.5</ParticleRed>"));
	RecordingImage aDest(800, 600);
	Vorla::Graphics g(&aDest);
	g.mTransX = 100;
	g.mTransY = 50;
	// The colour and mode differ from a new context's, so a Draw that left them changed would show
	// up in the last two checks.
	g.SetColor(Vorla::Color(1, 2, 3, 4));
	g.SetDrawMode(1);
	aSystem->Draw(&g);
	ASSERT_EQ(aDest.mCalls.size(), 1u);
	const DrawCall& c = aDest.mCalls[0];
	EXPECT_EQ(c.mOp, "FillRect");
	// (-100, -50, 800, 600) in the translated context is the whole destination.
	EXPECT_EQ(c.mRect, Vorla::TRect<int>(0, 0, 800, 600));
	EXPECT_EQ(c.mColor, Vorla::Color(128, 255, 255, 255));
	// The emitter is not additive, so this mode 1 is the one set on the context.
	EXPECT_EQ(c.mDrawMode, 1);
	EXPECT_EQ(g.GetColor(), Vorla::Color(1, 2, 3, 4));
	EXPECT_EQ(g.GetDrawMode(), 1);
}

TEST_F(ParticleDrawTest, SoftwareAndHardwareOnlyEmittersDrawInTheirModeOnly)
{
	struct Case
	{
		const char* mFlags;
		bool mAccelerated;
		bool mDrawn;
	};
	// The flags exclude each other: an emitter with both draws in neither mode.
	const Case kCases[] = {
		{ "", false, true },
		{ "", true, true },
		{ "<SoftwareOnly>1</SoftwareOnly>", false, true },
		{ "<SoftwareOnly>1</SoftwareOnly>", true, false },
		{ "<HardwareOnly>1</HardwareOnly>", false, false },
		{ "<HardwareOnly>1</HardwareOnly>", true, true },
		{ "<SoftwareOnly>1</SoftwareOnly><HardwareOnly>1</HardwareOnly>", false, false },
		{ "<SoftwareOnly>1</SoftwareOnly><HardwareOnly>1</HardwareOnly>", true, false },
	};
	for (const Case& aCase : kCases)
	{
		SCOPED_TRACE(std::string(aCase.mFlags) + (aCase.mAccelerated ? " accelerated" : " software"));
		// Drawing is accelerated when an application draws through its renderer.
		if (aCase.mAccelerated)
			App();
		else
			DestroyApp();
		TarvParticleSystem* aSystem = StartDrawn(Emitter(std::string("<SpawnRate>100</SpawnRate>") + aCase.mFlags));
		EXPECT_EQ(Triangles(Draw(aSystem)).size(), aCase.mDrawn ? 1u : 0u);
		TarvParticleEmitter* anEmitter = EmitterAt(aSystem, 0);
		// Drawing the emitter directly has to apply the same flags as drawing through the system.
		RecordingImage aDest(800, 600);
		Vorla::Graphics g(&aDest);
		anEmitter->Draw(&g);
		EXPECT_EQ(Triangles(aDest.mCalls).size(), aCase.mDrawn ? 1u : 0u);
	}
}

TEST_F(ParticleDrawTest, TheExtraAdditivePassRepeatsEachQuadInModeOne)
{
	// Two particles make four calls, in modes 0, 1, 0, 1. The mode changes after each quad, so no
	// two quads can share a batch and each call holds two triangles.
	TarvParticleSystem* aSystem = StartDrawn(Emitter("<SpawnRate>200</SpawnRate>"));
	aSystem->OverrideExtraAdditiveDraw(nullptr, true);
	const std::vector<DrawCall> aCalls = Triangles(Draw(aSystem));
	ASSERT_EQ(aCalls.size(), 4u);
	for (size_t i = 0; i < aCalls.size(); i++)
	{
		SCOPED_TRACE(i);
		EXPECT_EQ(aCalls[i].mDrawMode, int(i % 2));
		EXPECT_EQ(aCalls[i].mCount, 2);
	}
	EXPECT_EQ(aCalls[0].mCorners[0].x, aCalls[1].mCorners[0].x);
}

TEST_F(ParticleDrawTest, AdditiveEmittersDrawInModeOne)
{
	TarvParticleSystem* aSystem = StartDrawn(Emitter("<SpawnRate>100</SpawnRate><Additive>1</Additive>"));
	const std::vector<DrawCall> aCalls = Triangles(Draw(aSystem));
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_EQ(aCalls[0].mDrawMode, 1);
}

TEST_F(ParticleDrawTest, OneEmittersQuadsArriveInBatchesOf256Triangles)
{
	// The rate gives 129 particles at the start, or 258 triangles: 128 quads fill one batch and
	// the last quad goes into a second.
	TarvParticleSystem* aSystem = StartDrawn(Emitter("<SpawnRate>12900</SpawnRate>") + Emitter("<SpawnRate>100</SpawnRate>"));
	ASSERT_EQ(EmitterAt(aSystem, 0)->particles.count, 129);
	const std::vector<DrawCall> aCalls = Triangles(Draw(aSystem));
	ASSERT_EQ(aCalls.size(), 3u);
	EXPECT_EQ(aCalls[0].mCount, 256);
	EXPECT_EQ(aCalls[1].mCount, 2);
	// The second emitter has a group of its own.
	EXPECT_EQ(aCalls[2].mCount, 2);
}

TEST_F(ParticleDrawTest, TheContextsTranslationMovesTheQuads)
{
	TarvParticleSystem* aSystem = StartDrawn(Emitter("<SpawnRate>100</SpawnRate><Animated>1</Animated>"));
	const std::vector<DrawCall> aCalls = Triangles(Draw(aSystem, 30, 0));
	ASSERT_EQ(aCalls.size(), 1u);
	EXPECT_FLOAT_EQ(XRange(aCalls[0]).mMin, 109.5f);
	// The translation is already in the vertices, 79.5 + 30, so passing it as the call's offset
	// too would apply it twice.
	EXPECT_EQ(aCalls[0].mX, 0);
}

// The flags say whether the first and the second value vary. With both set, 10 + 0.25 x (20 - 10)
// gives 12.5. With one set, its value is used whole, and with neither the second is taken, so a
// default is not blended into a given value.
TEST(CrossFadeLerpTest, EachSideCountsOnlyWhereItVaries)
{
	EXPECT_FLOAT_EQ(CrossFadeLerp(10, 20, false, true, 0.25f), 20);
	EXPECT_FLOAT_EQ(CrossFadeLerp(10, 20, false, false, 0.25f), 20);
	EXPECT_FLOAT_EQ(CrossFadeLerp(10, 20, true, true, 0.25f), 12.5f);
	EXPECT_FLOAT_EQ(CrossFadeLerp(10, 20, true, false, 0.25f), 10);
}

} // namespace
} // namespace TarvonTest
