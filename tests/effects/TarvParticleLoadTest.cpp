// Loading particle and trail definitions as the loading thread does: files and images in a
// temporary resource folder read by the real definition loader, the emitter defaults seen through
// what a started system does, the image mark, the loading units and the fatal failures.
#include "tests/effects/DefinitionTestKit.h"

#include "effects/TarvParticle.h"
#include "effects/Trail.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "tests/support/GraphicsTestKit.h"

#include <gtest/gtest.h>

#include <cstring>

namespace TarvonTest
{
namespace
{

class ParticleLoadTest : public DefinitionAppTest
{
protected:
	void TearDown() override
	{
		mHolder.DisposeHolder();
		TarvParticleFreeDefinitions();
		TrailFreeDefinitions();
		DefinitionAppTest::TearDown();
	}

	// Registers theFiles (each with its text) as a table and loads it.
	void LoadTable(const std::vector<std::pair<std::string, std::string>>& theFiles)
	{
		mRows.clear();
		mNames.clear();
		for (const auto& [aName, aText] : theFiles)
		{
			WriteRes(aName, aText);
			mNames.push_back(aName);
		}
		for (size_t i = 0; i < mNames.size(); i++)
			mRows.push_back({ ParticleEffect(i), mNames[i].c_str() });
		TarvParticleLoadDefinitions(mRows.data(), int(mRows.size()));
	}

	// A table of a good file and "particles/Bad.xml" with theBadText, or without that file.
	void LoadGoodAndBad(const char* theBadText)
	{
		WriteRes("particles/Good.xml", "<Emitter/>");
		if (theBadText != nullptr)
			WriteRes("particles/Bad.xml", theBadText);
		static const ParticleParams kRows[] = { { ParticleEffect(0), "particles/Good.xml" },
			{ ParticleEffect(1), "particles/Bad.xml" } };
		TarvParticleLoadDefinitions(kRows, 2);
	}

	TarvParticleHolder mHolder;
	std::vector<std::string> mNames;
	std::vector<ParticleParams> mRows;
};

TEST_F(ParticleLoadTest, TheGamesTableNamesEveryEffectsFileInOrder)
{
	EXPECT_EQ(NUM_PARTICLES, 106);
	for (int i = 0; i < NUM_PARTICLES; i++)
		EXPECT_EQ(int(gVoveParticleArray[i].particleEffect), i);
	EXPECT_STREQ(gVoveParticleArray[0].particleFileName, "particles/MelonImpact.xml");
	EXPECT_STREQ(gVoveParticleArray[75].particleFileName, "particles/Ririra_boss_fireball.xml");
	EXPECT_STREQ(gVoveParticleArray[105].particleFileName, "particles/UpsellArrow.xml");
	EXPECT_EQ(int(ParticleEffect::None), -1);
	EXPECT_EQ(gVoveTrailArray[0].trailType, TrailType::IceTrail);
	EXPECT_STREQ(gVoveTrailArray[0].trailFileName, "particles/IceTrail.trail");
}

TEST_F(ParticleLoadTest, AnEmptyEmitterBehavesByItsDefaults)
{
	LoadTable({ { "particles/Plain.xml", "<Emitter></Emitter>" } });
	mHolder.InitializeHolder();
	TarvParticleSystem* aSystem = mHolder.AllocParticleSystem(0, 0, 0, ParticleEffect(0));
	ASSERT_NE(aSystem, nullptr);
	TarvParticleEmitter* e = mHolder.emitters.DataArrayTryToGet(aSystem->emitters.head->value);
	// No spawn rate; the emitter lives as long as a particle, 100 ticks.
	EXPECT_EQ(e->particles.count, 0);
	EXPECT_EQ(e->systemDuration, 100);
	TarvParticle* p = e->SpawnParticle(0, 1);
	ASSERT_NE(p, nullptr);
	EXPECT_EQ(p->duration, 100);
	EXPECT_EQ(p->frame, 0);
	EXPECT_FLOAT_EQ(p->position.x, 0);
	EXPECT_FLOAT_EQ(p->velocity.y, 0);

	ParticleRenderParams r;
	ASSERT_TRUE(e->GetRenderParams(p, &r));
	EXPECT_FLOAT_EQ(r.red, 255);
	EXPECT_FLOAT_EQ(r.green, 255);
	EXPECT_FLOAT_EQ(r.blue, 255);
	EXPECT_FLOAT_EQ(r.alpha, 255);
	EXPECT_FLOAT_EQ(r.scale, 1);
	EXPECT_FLOAT_EQ(r.stretch, 1);
	// Defaults never count as given: only the white colour override does.
	EXPECT_TRUE(r.redIsSet);
	EXPECT_FALSE(r.scaleIsSet);
	EXPECT_FALSE(r.stretchIsSet);
	EXPECT_FALSE(r.spinIsSet);
	EXPECT_FALSE(r.positionIsSet);

	// No live floor, ceiling or launch limit: a rate alone decides.
	DefinitionParseFloatTrack("700", &e->emitterDef->SpawnRate);
	e->Update();
	EXPECT_EQ(e->particles.count, 8);
}

TEST_F(ParticleLoadTest, EveryRowAddsSixLoadingUnitsAndItsEmitterImagesAreMarked)
{
	WritePNG("particles/SPARK.png", 4, 4);
	App().mCompletedLoadingThreadTasks = 10;
	LoadTable({ { "particles/A.xml", "<Emitter><Image>IMAGE_SPARK</Image></Emitter>" },
		{ "particles/B.xml", "<Emitter></Emitter><Emitter></Emitter>" } });
	EXPECT_EQ(App().mCompletedLoadingThreadTasks, 22);
	EXPECT_EQ(gParticleParamArray, mRows.data());
	EXPECT_EQ(gParticleParamArraySize, 2);
	ASSERT_EQ(gParticleDefCount, 2);
	EXPECT_EQ(gParticleDefArray[1].emitters.Count(), 2);
	auto* anImage = dynamic_cast<Vorla::MemoryImage*>(gParticleDefArray[0].emitters[0].Image);
	ASSERT_NE(anImage, nullptr);
	EXPECT_EQ(anImage->mTextureFlags & 0x1, 0x1);

	TarvParticleFreeDefinitions();
	EXPECT_EQ(gParticleDefArray, nullptr);
	EXPECT_EQ(gParticleDefCount, 0);
	EXPECT_EQ(gParticleParamArray, nullptr);
	EXPECT_EQ(gParticleParamArraySize, 0);
}

TEST_F(ParticleLoadTest, OnlyFourFieldsOfEachKindAreKept)
{
	std::string aFields;
	for (int i = 0; i < 5; i++)
		aFields += "<Field><FieldType>Acceleration</FieldType><y>" + std::to_string(i) + "</y></Field>";
	LoadTable({ { "particles/Five.xml", "<Emitter>" + aFields + "<SystemField><FieldType>Friction</FieldType></SystemField>"
																"<ImageFrames>0</ImageFrames></Emitter>" } });
	const TarvEmitterDefinition& e = gParticleDefArray[0].emitters[0];
	ASSERT_EQ(e.Field.Count(), 4);
	EXPECT_FLOAT_EQ(FloatTrackEvaluate(e.Field[3].y, 0, 0), 3);
	EXPECT_EQ(e.SystemField.Count(), 1);
	EXPECT_TRUE(Traced("Particle 'particles/Five.xml': 5 Field entries, only the first 4 are kept\n")) << Traces();
	// A frame count below one could not be drawn from.
	EXPECT_EQ(e.ImageFrames, 1);
	EXPECT_TRUE(Traced("Particle 'particles/Five.xml': ImageFrames 0 taken as 1\n")) << Traces();
}

TEST_F(ParticleLoadTest, ATrailDefinitionGetsItsDefaults)
{
	WriteRes("particles/IceTrail.trail", "<MaxPoints>7</MaxPoints>");
	TrailLoadDefinitions(gVoveTrailArray, NUM_TRAILS);
	ASSERT_EQ(gTrailDefCount, 1);
	const TrailDefinition& d = gTrailDefArray[0];
	EXPECT_EQ(d.MaxPoints, 7);
	EXPECT_FLOAT_EQ(d.MinPointDistance, 1.0f);
	EXPECT_FLOAT_EQ(FloatTrackEvaluate(d.TrailDuration, 0, 0.5f), 100);
	for (const FloatParameterTrack* aTrack : { &d.WidthOverLength, &d.WidthOverTime, &d.AlphaOverLength, &d.AlphaOverTime })
	{
		EXPECT_FLOAT_EQ(FloatTrackEvaluate(*aTrack, 0.5f, 0.5f), 1);
		EXPECT_FALSE(FloatTrackIsSet(*aTrack));
	}
	TrailHolder aHolder;
	aHolder.InitializeHolder();
	Trail* aTrail = aHolder.AllocTrail(0, TrailType::IceTrail);
	ASSERT_NE(aTrail, nullptr);
	EXPECT_EQ(aTrail->duration, 100);
	EXPECT_EQ(aTrail->trailDef, &gTrailDefArray[0]);
}

// NOTE: the definition loader stops the program itself when a file neither reads from the cache
// nor compiles, before the registry could report the file.
using ParticleLoadDeathTest = ParticleLoadTest;

TEST_F(ParticleLoadDeathTest, AFileThatCannotBeReadStopsTheProgram)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	struct Case
	{
		const char* mName;
		const char* mText;
	};
	for (const Case& aCase : { Case { "missing", nullptr }, Case { "broken", "<Emitter><SpawnRate>1" } })
	{
		SCOPED_TRACE(aCase.mName);
		mUI.mEchoToStderr = true;
		EXPECT_EXIT(
			{
				App();
				LoadGoodAndBad(aCase.mText);
				std::exit(4);
			},
			::testing::ExitedWithCode(1),
			"box FATAL ERROR: Error Box\n--Error--\nmissing resource compiled/particles/Bad.xml.compiled");
	}
}

TEST_F(ParticleLoadDeathTest, AMissingTrailFileStopsTheProgram)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	mUI.mEchoToStderr = true;
	EXPECT_EXIT(
		{
			App();
			TrailLoadDefinitions(gVoveTrailArray, NUM_TRAILS);
			std::exit(4);
		},
		::testing::ExitedWithCode(1),
		"box FATAL ERROR: Error Box\n--Error--\nmissing resource compiled/particles/IceTrail.trail.compiled");
}

} // namespace
} // namespace TarvonTest
