// Every name the game looks up exists in the stand-in set. The set is written into a temporary
// resource folder, its main.pak goes to the real package layer, and the real loaders read it in
// the loading thread's order under a windowless application: the string lists, the trail and
// particle definitions (again from their compiled cache), and every reanimation type. What they
// loaded is compared with the tool's tables, and with the names the code of the game and the
// effect library hands to the lookups, scanned from the sources.
#include "tools/standin/StandIn.h"
#include "tools/standin/StandInParticles.h"
#include "tools/standin/StandInReanim.h"

#include "effects/Definition.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommonHost.h"
#include "effects/TarvParticle.h"
#include "effects/TarvResourceManager.h"
#include "effects/Trail.h"
#include "framework/Common.h"
#include "framework/PakInterface.h"
#include "framework/VorlaApp.h"
#include "tests/support/ButtonlessApp.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using namespace TarvonStandIn;

// An application object that makes no window and keeps its error boxes.
class NamesApp final : public ButtonlessApp<Vorla::VorlaApp>
{
public:
	std::vector<std::string> mPopups;

	void MakeWindow() override {}
	void Popup(const std::string& theText) override { mPopups.push_back(theText); }
};

class StandInNamesTest : public TempDirTest
{
protected:
	void SetUp() override
	{
		std::string anError;
		ASSERT_TRUE(WriteStandInSet(mTemp.Path().string(), &anError)) << anError;
		Vorla::MkDir(mTemp.File("user"));

		mApp = std::make_unique<NamesApp>();
		mApp->mResourceDir = mTemp.Path().string();
		Vorla::SetResourceFolder(mApp->mResourceDir);
		Vorla::SetAppDataFolder(mTemp.File("user"));
		gPakInterface->RefreshModResourceDir();
		ASSERT_TRUE(gPakInterface->AddPakFile(Vorla::GetResourcePath("main.pak")));
		delete mApp->mResourceManager;
		mManager = new TarvResourceManager(mApp.get());
		mApp->mResourceManager = mManager;
		ASSERT_TRUE(mManager->ParseResourcesFile("properties/resources.xml")) << mManager->GetErrorText();
	}

	void TearDown() override
	{
		ReanimatorFreeDefinitions();
		TarvParticleFreeDefinitions();
		TrailFreeDefinitions();
		TarvSetHostHooks({});
		delete mManager;
		if (mApp != nullptr)
			mApp->mResourceManager = nullptr;
		mApp.reset();
		Vorla::SetResourceFolder("");
		Vorla::SetAppDataFolder("");
	}

	LogCapture mLogs;
	std::unique_ptr<NamesApp> mApp;
	TarvResourceManager* mManager = nullptr;
};

// The track of a loaded definition with that name, or null.
const ReanimatorTrack* FindTrack(const ReanimatorDefinition& theDef, const char* theName)
{
	for (int i = 0; i < theDef.tracks.Count(); i++)
		if (std::string_view(theDef.tracks[i].name) == theName)
			return &theDef.tracks[i];
	return nullptr;
}

// The first frame and count of the frames where a track is shown.
std::pair<int, int> ShownRun(const ReanimatorTrack& theTrack)
{
	int aFirst = -1;
	int aCount = 0;
	for (int i = 0; i < theTrack.transforms.Count(); i++)
		if (theTrack.transforms[i].f >= 0.0f)
		{
			if (aFirst < 0)
				aFirst = i;
			aCount++;
		}
	return { aFirst, aCount };
}

TEST_F(StandInNamesTest, EveryReanimationLoadsWithTheTablesTracksLayersAndFrames)
{
	ReanimatorLoadDefinitions(gVoveReanimationArray, NUM_REANIMS);
	for (int aType = 0; aType < NUM_REANIMS; aType++)
		ReanimatorEnsureDefinitionLoaded(static_cast<ReanimationType>(aType), true);
	ASSERT_EQ(mApp->mPopups, std::vector<std::string>());

	std::vector<int> aLayerStart(NUM_REANIMS, 0);
	for (const StandInReanimLayer& aLayer : StandInReanimLayers())
	{
		const int aType = static_cast<int>(aLayer.mType);
		SCOPED_TRACE(std::string(ReanimName(aLayer.mType)) + " " + aLayer.mLayer);
		const ReanimatorTrack* aTrack = FindTrack(gReanimatorDefArray[aType], aLayer.mLayer);
		ASSERT_NE(aTrack, nullptr);
		EXPECT_EQ(ShownRun(*aTrack), std::make_pair(aLayerStart[aType], aLayer.mFrames));
		aLayerStart[aType] += aLayer.mFrames;
	}
	for (const StandInReanimPart& aPart : StandInReanimParts())
	{
		SCOPED_TRACE(std::string(ReanimName(aPart.mType)) + " " + aPart.mTrack);
		const ReanimatorTrack* aTrack = FindTrack(gReanimatorDefArray[static_cast<int>(aPart.mType)], aPart.mTrack);
		ASSERT_NE(aTrack, nullptr);
		const ReanimatorTransform& aFrame = aTrack->transforms[0];
		EXPECT_EQ(aFrame.image != nullptr, aPart.mImage != nullptr);
		EXPECT_EQ(aFrame.font != nullptr, aPart.mFont != nullptr);
		EXPECT_STREQ(aFrame.text, aPart.mText != nullptr ? aPart.mText : "");
		EXPECT_EQ(ShownRun(*aTrack).second, aTrack->transforms.Count());
	}
	for (int aType = 0; aType < NUM_REANIMS; aType++)
	{
		const ReanimatorDefinition& aDef = gReanimatorDefArray[aType];
		SCOPED_TRACE(ReanimName(static_cast<ReanimationType>(aType)));
		ASSERT_GT(aDef.tracks.Count(), 0);
		EXPECT_EQ(aDef.fps, static_cast<float>(ReanimFps(static_cast<ReanimationType>(aType))));
		for (int i = 0; i < aDef.tracks.Count(); i++)
			EXPECT_EQ(aDef.tracks[i].transforms.Count(), ReanimFrames(static_cast<ReanimationType>(aType)))
				<< aDef.tracks[i].name;
	}
}

// Walkers' ground moves over their walking layers and stands still over the others.
TEST_F(StandInNamesTest, GroundTracksMoveOverWalkingLayersOnly)
{
	ReanimatorLoadDefinitions(gVoveReanimationArray, NUM_REANIMS);
	std::vector<int> aLayerStart(NUM_REANIMS, 0);
	for (const StandInReanimLayer& aLayer : StandInReanimLayers())
	{
		const int aType = static_cast<int>(aLayer.mType);
		const int aStart = aLayerStart[aType];
		aLayerStart[aType] += aLayer.mFrames;
		ReanimatorEnsureDefinitionLoaded(aLayer.mType, true);
		const ReanimatorTrack* aGround = FindTrack(gReanimatorDefArray[aType], "_ground");
		SCOPED_TRACE(std::string(ReanimName(aLayer.mType)) + " " + aLayer.mLayer);
		if (aGround == nullptr)
			continue;
		const float aMoved =
			aGround->transforms[aStart + aLayer.mFrames - 1].x - aGround->transforms[aStart].x;
		if (aLayer.mGroundSpeed > 0)
			EXPECT_EQ(aMoved, static_cast<float>(aLayer.mGroundSpeed * (aLayer.mFrames - 1)));
		else
			EXPECT_EQ(aMoved, 0.0f);
	}
	for (ReanimationType aType : { ReanimationType::Ririra, ReanimationType::Ririra_football, ReanimationType::Wallnut })
	{
		ReanimatorEnsureDefinitionLoaded(aType, true);
		EXPECT_NE(FindTrack(gReanimatorDefArray[static_cast<int>(aType)], "_ground"), nullptr) << ReanimName(aType);
	}
}

// A record read through its reflection table, as text: every value, string, picture, node and
// array entry in table order, so that two reads of one file compare as equal texts.
void DescribeRecord(const DefMap& theMap, const void* theRecord, std::string& theText)
{
	const char* aBase = static_cast<const char*>(theRecord);
	for (const DefField* aField = theMap.mMapFields; aField->mFieldName[0] != '\0'; aField++)
	{
		const char* aSlot = aBase + aField->mMemberOffset;
		theText += std::string(aField->mFieldName) + "=";
		switch (aField->mFieldType)
		{
		case DefFieldType::Int:
		case DefFieldType::Enum:
		case DefFieldType::Flags:
		{
			int32_t aValue = 0;
			std::memcpy(&aValue, aSlot, sizeof(aValue));
			theText += std::to_string(aValue);
			break;
		}
		case DefFieldType::Float:
		{
			float aValue = 0;
			std::memcpy(&aValue, aSlot, sizeof(aValue));
			theText += std::to_string(aValue);
			break;
		}
		case DefFieldType::String:
			theText += *reinterpret_cast<const char* const*>(aSlot);
			break;
		case DefFieldType::Image:
		case DefFieldType::Font:
			theText += *reinterpret_cast<const void* const*>(aSlot) != nullptr ? "set" : "none";
			break;
		case DefFieldType::FloatTrack:
		{
			const auto* aTrack = reinterpret_cast<const FloatParameterTrack*>(aSlot);
			for (int i = 0; i < aTrack->nodeCount; i++)
			{
				const FloatParameterTrackNode& aNode = aTrack->nodes[i];
				theText += std::to_string(aNode.time) + "/" + std::to_string(aNode.lowValue) + "/" +
					std::to_string(aNode.highValue) + "/" + std::to_string(static_cast<int>(aNode.curve)) + "/" +
					std::to_string(static_cast<int>(aNode.distribution)) + " ";
			}
			break;
		}
		case DefFieldType::Array:
		{
			const auto* anArray = reinterpret_cast<const DefinitionArrayDef*>(aSlot);
			const DefMap& aNested = *aField->NestedMap();
			for (int i = 0; i < anArray->mArrayCount; i++)
			{
				theText += "{";
				DescribeRecord(aNested, static_cast<const char*>(anArray->mArrayData) + size_t(i) * aNested.mMemberSize, theText);
				theText += "}";
			}
			break;
		}
		default:
			break;
		}
		theText += ";";
	}
}

std::vector<std::string> DescribeParticles()
{
	std::vector<std::string> aTexts;
	for (int i = 0; i < gParticleDefCount; i++)
	{
		aTexts.emplace_back();
		DescribeRecord(gParticleDefMap, &gParticleDefArray[i], aTexts.back());
	}
	std::string aTrail;
	DescribeRecord(gTrailDefMap, &gTrailDefArray[0], aTrail);
	aTexts.push_back(aTrail);
	return aTexts;
}

TEST_F(StandInNamesTest, TrailAndParticlesLoadAndLoadAgainFromTheirCache)
{
	TrailLoadDefinitions(gVoveTrailArray, NUM_TRAILS);
	TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
	ASSERT_EQ(mApp->mPopups, std::vector<std::string>());
	EXPECT_EQ(mApp->mCompletedLoadingThreadTasks.load(), 636);
	const std::vector<std::string> aFromXml = DescribeParticles();

	TarvParticleFreeDefinitions();
	TrailFreeDefinitions();
	mLogs.Clear();
	TrailLoadDefinitions(gVoveTrailArray, NUM_TRAILS);
	TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
	ASSERT_EQ(mApp->mPopups, std::vector<std::string>());
	for (const LogEntry& anEntry : mLogs.Entries())
		EXPECT_FALSE(anEntry.mMessage.starts_with("compile ")) << anEntry.mMessage;
	EXPECT_EQ(DescribeParticles(), aFromXml);
}

// What the particle code relies on: every trail field given; each effect with its emitters,
// pictures, at most four fields each, a first emitter that spawns, an end unless it loops, and
// the named emitters it fades into; across the set every emitter type, field type and flag.
TEST_F(StandInNamesTest, ParticlesHaveTheEmittersTheGameNamesAndUseEveryKind)
{
	TrailLoadDefinitions(gVoveTrailArray, NUM_TRAILS);
	TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
	ASSERT_EQ(mApp->mPopups, std::vector<std::string>());

	const TrailDefinition& aTrail = gTrailDefArray[0];
	EXPECT_NE(aTrail.Image, nullptr);
	EXPECT_GT(aTrail.MaxPoints, 2);
	EXPECT_NE(aTrail.MinPointDistance, 1.0f);
	EXPECT_EQ(aTrail.TrailFlags, 1u);
	for (const FloatParameterTrack* aTrack : { &aTrail.TrailDuration, &aTrail.WidthOverLength, &aTrail.WidthOverTime,
			 &aTrail.AlphaOverLength, &aTrail.AlphaOverTime })
		EXPECT_TRUE(FloatTrackIsSet(*aTrack));

	std::set<int> aTypes, aFieldTypes;
	uint32_t anAllFlags = 0;
	for (const StandInParticle& aRow : StandInParticles())
	{
		const TarvParticleDefinition& aDef = gParticleDefArray[static_cast<int>(aRow.mEffect)];
		SCOPED_TRACE(kParticleEffectListNames[static_cast<int>(aRow.mEffect)]);
		ASSERT_EQ(aDef.emitters.Count(), aRow.mEmitters + (aRow.mCrossFadeEmitter != nullptr ? 1 : 0));
		for (const TarvEmitterDefinition& anEmitter : aDef.emitters)
		{
			EXPECT_NE(anEmitter.Image, nullptr);
			EXPECT_GE(anEmitter.ImageFrames, 1);
			EXPECT_LE(anEmitter.Field.Count(), 4);
			EXPECT_LE(anEmitter.SystemField.Count(), 4);
			aTypes.insert(anEmitter.EmitterType);
			anAllFlags |= anEmitter.ParticleFlags;
			for (const ParticleField& aField : anEmitter.Field)
				aFieldTypes.insert(aField.FieldType);
			for (const ParticleField& aField : anEmitter.SystemField)
				aFieldTypes.insert(aField.FieldType);
			if (anEmitter.OnDuration[0] != '\0')
			{
				const auto anItr = std::find_if(aDef.emitters.begin(), aDef.emitters.end(),
					[&](const TarvEmitterDefinition& theOther) { return std::strcmp(theOther.Name, anEmitter.OnDuration) == 0; });
				ASSERT_NE(anItr, aDef.emitters.end()) << anEmitter.OnDuration;
				EXPECT_TRUE(FloatTrackIsSet(anItr->CrossFadeDuration));
			}
			const bool isFadeTarget = FloatTrackIsSet(anEmitter.CrossFadeDuration);
			EXPECT_EQ(isFadeTarget, aRow.mCrossFadeEmitter != nullptr && std::strcmp(anEmitter.Name, aRow.mCrossFadeEmitter) == 0);
			if (isFadeTarget)
				continue;
			EXPECT_EQ(TestParticleFlag(anEmitter.ParticleFlags, TarvParticleFlags::SystemLoops), aRow.mLoops);
			EXPECT_TRUE(FloatTrackIsSet(anEmitter.SystemDuration));
		}
		const TarvEmitterDefinition& aFirst = aDef.emitters[0];
		EXPECT_TRUE(!FloatTrackIsConstantZero(aFirst.SpawnRate) || !FloatTrackIsConstantZero(aFirst.SpawnMinActive));
	}
	EXPECT_EQ(aTypes, (std::set<int> { 0, 1, 2, 3, 4 }));
	EXPECT_EQ(aFieldTypes, (std::set<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));
	EXPECT_EQ(anAllFlags, 0xFFFu);
	for (ParticleEffect anEffect : { ParticleEffect::SnowPeaTrail, ParticleEffect::PuffShroomTrail, ParticleEffect::SeedPacket,
			 ParticleEffect::AwardPickupArrow, ParticleEffect::CoinPickupArrow })
	{
		const TarvParticleDefinition& aDef = gParticleDefArray[static_cast<int>(anEffect)];
		EXPECT_TRUE(std::any_of(aDef.emitters.begin(), aDef.emitters.end(), [](const TarvEmitterDefinition& theEmitter) {
			return std::strcmp(theEmitter.Name, "FadeOut") == 0 && FloatTrackIsSet(theEmitter.CrossFadeDuration);
		})) << kParticleEffectListNames[static_cast<int>(anEffect)];
	}
}

} // namespace
} // namespace TarvonTest
