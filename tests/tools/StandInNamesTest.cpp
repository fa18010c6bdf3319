// Every name the game looks up exists in the stand-in set. The set is written into a temporary
// resource folder, its main.pak goes to the real package layer, and the real loaders read it in
// the loading thread's order under a windowless application: the string lists, the trail and
// particle definitions (again from their compiled cache), and every reanimation type. What they
// loaded is compared with the tool's tables, and with the names the code of the game and the
// effect library hands to the lookups, scanned from the sources.
#include "tools/standin/StandIn.h"
#include "tools/standin/StandInParticles.h"
#include "tools/standin/StandInReanim.h"
#include "tools/standin/StandInRigs.h"
#include "tools/standin/StandInStrings.h"

#include "effects/Definition.h"
#include "effects/ReanimAtlas.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommonHost.h"
#include "effects/TarvParticle.h"
#include "effects/TarvResourceManager.h"
#include "effects/TarvStringFile.h"
#include "effects/Trail.h"
#include "framework/Common.h"
#include "framework/Image.h"
#include "framework/PakInterface.h"
#include "framework/VorlaApp.h"
#include "game/Plant.h"
#include "game/Ririra.h"
#include "game/VoveApp.h"
#include "tests/game/ScopedSwap.h"
#include "tests/tools/StandInLoadedSetTestKit.h"
#include "tests/tools/StandInRigsAskedTracks.h"
#include "tests/tools/StandInRigsSwappedLooks.h"
#include "tests/tools/StandInSetOnce.h"
#include "tests/support/ButtonlessApp.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/FileContents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TarvonTest
{
namespace StandInNamesTestFile
{

using namespace TarvonStandIn;

class StandInNamesTest : public StandInLoadedSetTest
{
protected:
	void SetUp() override
	{
		std::string anError;
		ASSERT_TRUE(WriteStandInSetOnce(mTemp.Path().string(), &anError)) << anError;
		LoadSet(mTemp.Path().string());
	}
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

// The frames a part is shown over, as its first and count: every frame up to theShownFrames,
// but a plant that plays its head as a reanimation of its own (a layer "anim_head_idle…") shows
// its head parts only over its head's layers and its other parts only over its body's, and a
// few parts are shown only over some layers of their own (StandInRigs' IsShownInLayer).
std::pair<int, int> ExpectedShownRun(ReanimationType theType, const char* theTrack, int theFrames, int theShownFrames)
{
	const bool isHeadPart = PlaceOfPart(theType, theTrack).mRole == RigRole::Head;
	bool hasOwnHead = false;
	std::vector<std::string_view> aLayers(static_cast<size_t>(theFrames));
	int aStart = 0;
	for (const StandInReanimLayer& aLayer : StandInReanimLayers())
		if (aLayer.mType == theType)
		{
			hasOwnHead = hasOwnHead || std::string_view(aLayer.mLayer).find("head_idle") != std::string_view::npos;
			for (int i = aStart; i < aStart + aLayer.mFrames && i < theFrames; i++)
				aLayers[static_cast<size_t>(i)] = aLayer.mLayer;
			aStart += aLayer.mFrames;
		}
	hasOwnHead = hasOwnHead && FamilyOfType(theType) == RigFamily::Plant;
	int aFirst = -1;
	int aCount = 0;
	for (int i = 0; i < theShownFrames; i++)
	{
		const std::string_view aLayer = aLayers[static_cast<size_t>(i)];
		const bool isShown = (!hasOwnHead || IsHeadLayer(aLayer) == isHeadPart) &&
			(FamilyOfType(theType) == RigFamily::Other || IsShownInLayer(theType, theTrack, aLayer));
		if (isShown && aFirst < 0)
			aFirst = i;
		aCount += isShown ? 1 : 0;
	}
	return { aFirst, aCount };
}

// The loaded definitions against the table: each layer shown over its own run of frames, one
// after the other; each part over every frame (or those up to its type's last layer that carries
// the parts, or the layers that show it, or the frames of its own row) with its picture, font or
// text; every track as
// long as the definition, at the table's frame rate.
void ExpectReanimationsMatchTheTable()
{
	std::vector<int> aLayerStart(NUM_REANIMS, 0);
	// The frames a type's parts are shown over from the first: all (-1), or up to the end of the
	// last layer that carries them.
	std::vector<int> aPartFrames(NUM_REANIMS, -1);
	for (const StandInReanimLayer& aLayer : StandInReanimLayers())
	{
		const int aType = static_cast<int>(aLayer.mType);
		SCOPED_TRACE(std::string(ReanimName(aLayer.mType)) + " " + aLayer.mLayer);
		const ReanimatorTrack* aTrack = FindTrack(gReanimatorDefArray[aType], aLayer.mLayer);
		ASSERT_NE(aTrack, nullptr);
		EXPECT_EQ(ShownRun(*aTrack), std::make_pair(aLayerStart[aType], aLayer.mFrames));
		aLayerStart[aType] += aLayer.mFrames;
		for (const StandInReanimPartSpan& aSpan : StandInReanimPartSpans())
			if (aSpan.mType == aLayer.mType && std::string_view(aSpan.mLastLayer) == aLayer.mLayer)
				aPartFrames[aType] = aLayerStart[aType];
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
		// A part named like a layer is that layer's picture, shown over the layer's frames only.
		const bool isLayer = std::any_of(StandInReanimLayers().begin(), StandInReanimLayers().end(),
			[&](const StandInReanimLayer& theLayer) {
				return theLayer.mType == aPart.mType && std::string_view(theLayer.mLayer) == aPart.mTrack;
			});
		const auto aRow = std::find_if(StandInReanimPartFrames().begin(), StandInReanimPartFrames().end(),
			[&](const StandInReanimPartShown& theRow) {
				return theRow.mType == aPart.mType && std::string_view(theRow.mTrack) == aPart.mTrack;
			});
		if (aRow != StandInReanimPartFrames().end())
		{
			// A part with frames of its own is shown over those alone, at its opacity.
			const bool isEver = aRow->mFrom < aRow->mTo;
			EXPECT_EQ(ShownRun(*aTrack), std::make_pair(isEver ? aRow->mFrom : -1, isEver ? aRow->mTo - aRow->mFrom : 0));
			EXPECT_FLOAT_EQ(aFrame.a, static_cast<float>(aRow->mAlpha));
		}
		else if (!isLayer)
		{
			const int aShown = aPartFrames[static_cast<int>(aPart.mType)];
			const int aFrames = aTrack->transforms.Count();
			EXPECT_EQ(ShownRun(*aTrack), ExpectedShownRun(aPart.mType, aPart.mTrack, aFrames, aShown < 0 ? aFrames : aShown));
		}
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
void ExpectGroundsMoveOverWalkingLayersOnly()
{
	std::vector<int> aLayerStart(NUM_REANIMS, 0);
	// The frames a type's parts are shown over from the first: all (-1), or up to the end of the
	// last layer that carries them.
	std::vector<int> aPartFrames(NUM_REANIMS, -1);
	for (const StandInReanimLayer& aLayer : StandInReanimLayers())
	{
		const int aType = static_cast<int>(aLayer.mType);
		const int aStart = aLayerStart[aType];
		aLayerStart[aType] += aLayer.mFrames;
		const ReanimatorTrack* aGround = FindTrack(gReanimatorDefArray[aType], "_ground");
		SCOPED_TRACE(std::string(ReanimName(aLayer.mType)) + " " + aLayer.mLayer);
		if (aGround == nullptr)
			continue;
		const float aMoved =
			aGround->transforms[aStart + aLayer.mFrames - 1].x - aGround->transforms[aStart].x;
		if (aLayer.mGroundSpeed != 0)
			EXPECT_NEAR(aMoved, aLayer.mGroundSpeed * (aLayer.mFrames - 1), 0.01);
		else
			EXPECT_EQ(aMoved, 0.0f);
	}
	for (ReanimationType aType : { ReanimationType::Ririra, ReanimationType::Ririra_football, ReanimationType::Wallnut })
	{
		EXPECT_NE(FindTrack(gReanimatorDefArray[static_cast<int>(aType)], "_ground"), nullptr) << ReanimName(aType);
	}
}

// The loaders in the loading thread's order: the string lists, the trail and the particles
// (adding their loading units), then every reanimation type without a stop, matching the table,
// each building its atlas unless its row forbids one; a frame's picture is then found through
// the atlas, or stays plain when it is too large for it.
TEST_F(StandInNamesTest, TheLoadersReadTheSetInTheLoadingThreadsOrder)
{
	TarvStringListLoad(kStringsPath);
	ASSERT_TRUE(TarvStringListReadFile(kTermsPath));
	EXPECT_FALSE(TarvStringTranslate("[GHOULMASK_TOS]").starts_with("<Missing"));
	TrailLoadDefinitions(gVoveTrailArray, NUM_TRAILS);
	TarvParticleLoadDefinitions(gVoveParticleArray, NUM_PARTICLES);
	EXPECT_EQ(mApp->mCompletedLoadingThreadTasks.load(), 636);
	ReanimatorLoadDefinitions(gVoveReanimationArray, NUM_REANIMS);
	for (int aType = 0; aType < NUM_REANIMS; aType++)
		ReanimatorEnsureDefinitionLoaded(static_cast<ReanimationType>(aType), true);
	ASSERT_EQ(mApp->mPopups, std::vector<std::string>());
	ExpectReanimationsMatchTheTable();
	ExpectGroundsMoveOverWalkingLayersOnly();

	int anAtlasFrames = 0;
	int aPlainFrames = 0;
	for (int aType = 0; aType < NUM_REANIMS; aType++)
	{
		ReanimatorDefinition& aDef = gReanimatorDefArray[aType];
		SCOPED_TRACE(ReanimName(static_cast<ReanimationType>(aType)));
		ReanimationCreateAtlas(&aDef, static_cast<ReanimationType>(aType));
		const bool hasAtlas = (gVoveReanimationArray[aType].reanimParamFlags & REANIM_FLAG_NO_ATLAS) == 0;
		ASSERT_EQ(aDef.reanimAtlas != nullptr, hasAtlas);
		if (!hasAtlas)
			continue;
		for (const ReanimatorTrack& aTrack : aDef.tracks)
			for (const ReanimatorTransform& aFrame : aTrack.transforms)
			{
				if (aFrame.image == nullptr)
					continue;
				const ReanimAtlasImage* anEntry = aDef.reanimAtlas->GetEncodedReanimAtlas(aFrame.atlasIndex);
				if (anEntry != nullptr)
				{
					EXPECT_EQ(anEntry->originalImage, aFrame.image) << aTrack.name;
					anAtlasFrames++;
				}
				else
				{
					EXPECT_GE(std::max(aFrame.image->GetWidth(), aFrame.image->GetHeight()), 255) << aTrack.name;
					aPlainFrames++;
				}
			}
	}
	EXPECT_GT(anAtlasFrames, 0);
	EXPECT_GT(aPlainFrames, 0);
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
	// A ball that rolls off the board leaves its trail puffs behind: nothing else ends them.
	for (ParticleEffect anEffect : { ParticleEffect::Iceball_Trail, ParticleEffect::Fireball_Trail })
		for (const TarvEmitterDefinition& anEmitter : gParticleDefArray[static_cast<int>(anEffect)].emitters)
			EXPECT_FALSE(TestParticleFlag(anEmitter.ParticleFlags, TarvParticleFlags::SystemLoops))
				<< kParticleEffectListNames[static_cast<int>(anEffect)];
	for (ParticleEffect anEffect : { ParticleEffect::SnowPeaTrail, ParticleEffect::PuffShroomTrail, ParticleEffect::SeedPacket,
			 ParticleEffect::AwardPickupArrow, ParticleEffect::CoinPickupArrow })
	{
		const TarvParticleDefinition& aDef = gParticleDefArray[static_cast<int>(anEffect)];
		EXPECT_TRUE(std::any_of(aDef.emitters.begin(), aDef.emitters.end(), [](const TarvEmitterDefinition& theEmitter) {
			return std::strcmp(theEmitter.Name, "FadeOut") == 0 && FloatTrackIsSet(theEmitter.CrossFadeDuration);
		})) << kParticleEffectListNames[static_cast<int>(anEffect)];
	}
}

// The tags in braces of a text, in order.
std::vector<std::string> Tags(const std::string& theText)
{
	std::vector<std::string> aTags;
	for (size_t anOpen = theText.find('{'); anOpen != std::string::npos; anOpen = theText.find('{', anOpen + 1))
	{
		const size_t aClose = theText.find('}', anOpen);
		if (aClose == std::string::npos)
			break;
		aTags.push_back(theText.substr(anOpen, aClose - anOpen + 1));
	}
	return aTags;
}

TEST_F(StandInNamesTest, BothStringListsLoadWithEveryKeyAndItsTags)
{
	TarvStringListLoad(kStringsPath);
	ASSERT_TRUE(TarvStringListReadFile(kTermsPath));
	ASSERT_EQ(mApp->mPopups, std::vector<std::string>());

	const std::vector<std::pair<std::string, std::string>> anEntries = StringEntries();
	EXPECT_GT(anEntries.size(), 800u);
	for (const auto& [aKey, aText] : anEntries)
	{
		SCOPED_TRACE(aKey);
		ASSERT_TRUE(TarvStringListExists("[" + aKey + "]"));
		// A "[" would end the value early in the file.
		EXPECT_EQ(aText.find('['), std::string::npos);
		const std::string aValue = TarvStringTranslate("[" + aKey + "]");
		EXPECT_EQ(aValue, aText);
		EXPECT_EQ(Tags(aValue), Tags(aText));
	}
	const std::string aTerms = TarvStringTranslate("[GHOULMASK_TOS]");
	EXPECT_GE(std::count(aTerms.begin(), aTerms.end(), '\n'), 15);
}

// What the users of the families read: each talk from its opening line to the first missing
// number, the credits' headings, the tags the almanac, Revid Zuzo and the tour react to, and the
// fill-ins the game replaces.
TEST_F(StandInNamesTest, FamiliesCarryWhatTheirUsersReadAndTalksEnd)
{
	TarvStringListLoad(kStringsPath);
	for (const StandInTalk& aTalk : StandInTalks())
	{
		SCOPED_TRACE(std::string(aTalk.mPrefix) + std::to_string(aTalk.mFirst));
		for (int n = aTalk.mFirst; n <= aTalk.mLast; n++)
			EXPECT_TRUE(TarvStringListExists("[" + std::string(aTalk.mPrefix) + std::to_string(n) + "]")) << n;
		EXPECT_FALSE(TarvStringListExists("[" + std::string(aTalk.mPrefix) + std::to_string(aTalk.mLast + 1) + "]"));
	}
	EXPECT_EQ(TarvStringTranslate("[CREDITS_ROLES3]").substr(0, 1), "^");
	EXPECT_NE(TarvStringTranslate("[CREDITS_ROLES4]").substr(0, 1), "^");
	EXPECT_NE(TarvStringTranslate("[CREDITS_NAMES4]").find('\n'), std::string::npos);

	const struct
	{
		const char* mKey;
		const char* mTag;
	} kTagged[] = {
		{ "[CRAZY_ZUZO_101]", "{PLAYER_NAME}" },
		{ "[CRAZY_ZUZO_1501]", "{MONEY}" },
		{ "[CRAZY_ZUZO_1501]", "{UPGRADE_COST}" },
		{ "[CRAZY_ZUZO_3200]", "{SHOW_TREE_FOOD}" },
		{ "[CRAZY_ZUZO_2100]", "{SHOW_FERTILIZER}" },
		{ "[CRAZY_ZUZO_401]", "{SHOW_HAMMER}" },
		{ "[CRAZY_ZUZO_3300]", "{TIME_" },
		{ "[CRAZY_ZUZO_3300]", "{DELAY_" },
		{ "[PEASHOOTER_DESCRIPTION]", "{KEYWORD}" },
		{ "[BUCKETHEAD_RIRIRA_DESCRIPTION]", "{METAL}" },
		{ "[TREE_OF_WISDOM_HIEGHT]", "{HEIGHT}" },
		{ "[UPGRADE_DIALOG_BODY]", "{SLOTS}" },
		{ "[CRAZY_ZUZO_1700]", "{SELL_PRICE}" },
		{ "[CRAZY_ZUZO_1700]", "{PLANT_TYPE}" },
		{ "[ADVICE_SURVIVE_FLAGS]", "{FLAGS}" },
		{ "[SUCCESSFULLY_DEFENDED]", "{FLAGS}" },
		{ "[SURVIVAL_DEATH_MESSAGE]", "{FLAGS}" },
		{ "[LAST_STAND_DEATH_MESSAGE]", "{FLAGS}" },
		{ "[FLAGS_COMPLETED]", "{FLAGS}" },
		{ "[ONE_FLAG]", "{COUNT}" },
		{ "[COUNT_FLAGS]", "{COUNT}" },
		{ "[GOLD_SUNFLOWER_TOOLTIP]", "{COUNT}" },
		{ "[GOLD_SUNFLOWER_TOOLTIP_PLURAL]", "{COUNT}" },
		{ "[ENDLESS_STREAK]", "{STREAK}" },
		{ "[ENDLESS_PUZZLE_DEATH_MESSAGE]", "{STREAK}" },
		{ "[LONGEST_STREAK]", "{STREAK}" },
		{ "[ADVICE_MORE_IRIRIRA]", "{STREAK}" },
		{ "[ADVICE_MORE_SCARY_POTS]", "{STREAK}" },
		{ "[ADVICE_DADERODER_MATCH_3]", "{SCORE}" },
		{ "[ADVICE_SLOT_MACHINE_COLLECT_SUN]", "{SCORE}" },
		{ "[ADVICE_SLOT_MACHINE_SPIN_AGAIN]", "{SCORE}" },
		{ "[ADVICE_ZOMBIQUARIUM_COLLECT_SUN]", "{SCORE}" },
		{ "[ADVICE_WRONG_ART_TYPE]", "{SEED}" },
		{ "[PAGE_X]", "{PAGE}" },
		{ "[STORE_PAGE]", "{PAGE}" },
		{ "[STORE_PAGE]", "{NUM_PAGES}" },
		{ "[STORE_UPGRADE_SLOTS]", "{SLOTS}" },
		{ "[PLAYERS_HOUSE]", "{PLAYER}" },
		{ "[PLAYERS_BACKYARD]", "{PLAYER}" },
		{ "[PLAYERS_ROOF]", "{PLAYER}" },
		{ "[SEED_CHOOSER_UPGRADE_WARNING]", "{UPGRADE_FROM}" },
		{ "[SEED_CHOOSER_UPGRADE_WARNING]", "{UPGRADE_TO}" },
	};
	for (const auto& aCase : kTagged)
		EXPECT_NE(TarvStringTranslate(aCase.mKey).find(aCase.mTag), std::string::npos) << aCase.mKey << " " << aCase.mTag;
}

// The name columns typed in the tool match the game's tables where those exist, and every mode
// name that is a key is in the list.
TEST_F(StandInNamesTest, NameColumnsMatchTheGamesTables)
{
	ASSERT_EQ(StandInRiriraNames().size(), static_cast<size_t>(NUM_RIRIRA_TYPES));
	for (int i = 0; i < NUM_RIRIRA_TYPES; i++)
		EXPECT_STREQ(StandInRiriraNames()[static_cast<size_t>(i)], gRiriraDefs[i].ririraName) << i;
	ASSERT_EQ(StandInPlantNames().size(), static_cast<size_t>(NUM_PLANT_DEFS));
	for (int i = 0; i < NUM_PLANT_DEFS; i++)
		EXPECT_STREQ(StandInPlantNames()[static_cast<size_t>(i)], gPlantDefs[i].plantName) << i;

	TarvStringListLoad(kStringsPath);
	for (const ChallengeDefinition& aDef : gChallengeDefs)
	{
		if (aDef.challengeName[0] == '[')
		{
			EXPECT_TRUE(TarvStringListExists(aDef.challengeName)) << aDef.challengeName;
		}
	}
}

// ---- The names the code hands to lookups ----

struct CodeName
{
	std::string mFile;
	std::string mName;
};

// Every source file of a folder below the repository root, recursively.
std::vector<std::filesystem::path> SourceFiles(const std::string& theFolder)
{
	std::vector<std::filesystem::path> aFiles;
	for (const auto& anEntry : std::filesystem::recursive_directory_iterator(std::string(TARVON_SOURCE_ROOT) + "/" + theFolder))
		if (anEntry.is_regular_file() && (anEntry.path().extension() == ".cpp" || anEntry.path().extension() == ".h"))
			aFiles.push_back(anEntry.path());
	return aFiles;
}

// A source file without its comments; string and character literals are kept whole.
std::string ReadSource(const std::filesystem::path& thePath)
{
	const std::string aText = FileText(thePath);
	std::string aCode;
	aCode.reserve(aText.size());
	// The code between comments and literals is copied a run at a time.
	size_t aRun = 0;
	for (size_t i = 0; i < aText.size(); i++)
	{
		const char c = aText[i];
		if (c != '/' && c != '"' && c != '\'')
			continue;
		if (c == '/' && aText.compare(i, 2, "//") == 0)
		{
			aCode.append(aText, aRun, i - aRun);
			i = std::min(aText.find('\n', i), aText.size()) - 1;
			aRun = i + 1;
		}
		else if (c == '/' && aText.compare(i, 2, "/*") == 0)
		{
			aCode.append(aText, aRun, i - aRun);
			i = std::min(aText.find("*/", i + 2), aText.size() - 2) + 1;
			aRun = i + 1;
		}
		else if (c != '/')
		{
			size_t anEnd = i + 1;
			while (anEnd < aText.size() && aText[anEnd] != c)
				anEnd += aText[anEnd] == '\\' ? 2 : 1;
			aCode.append(aText, aRun, i - aRun);
			aCode.append(aText, i, anEnd + 1 - i);
			i = anEnd;
			aRun = i + 1;
		}
	}
	if (aRun < aText.size())
		aCode.append(aText, aRun, std::string::npos);
	return aCode;
}

bool IsWordChar(char c)
{
	return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

size_t SkipSpace(const std::string& theText, size_t i)
{
	while (i < theText.size() && std::isspace(static_cast<unsigned char>(theText[i])) != 0)
		i++;
	return i;
}

// At theText[i], one of theCalls ("A|B|...") as a whole word, "(", an optional first argument
// that is a plain name or member path followed by ",", and a string literal holding no "%": the
// literal's text and the end of the literal; an empty text when no call starts there.
std::pair<std::string, size_t> CallLiteralAt(const std::string& theText, size_t i, const std::vector<std::string>& theCalls)
{
	if (i > 0 && IsWordChar(theText[i - 1]))
		return {};
	for (const std::string& aCall : theCalls)
	{
		if (theText.compare(i, aCall.size(), aCall) != 0)
			continue;
		size_t j = SkipSpace(theText, i + aCall.size());
		if (j >= theText.size() || theText[j] != '(')
			continue;
		j = SkipSpace(theText, j + 1);
		// The optional first argument: a name, then any of word characters and ":.>-".
		if (j < theText.size() && (std::isalpha(static_cast<unsigned char>(theText[j])) != 0 || theText[j] == '_'))
		{
			size_t k = j + 1;
			while (k < theText.size() && (IsWordChar(theText[k]) || std::strchr(":.>-", theText[k]) != nullptr))
				k++;
			k = SkipSpace(theText, k);
			if (k < theText.size() && theText[k] == ',')
				j = SkipSpace(theText, k + 1);
		}
		if (j >= theText.size() || theText[j] != '"')
			continue;
		const size_t anEnd = theText.find_first_of("\"%", j + 1);
		if (anEnd == std::string::npos || anEnd == j + 1 || theText[anEnd] != '"')
			continue;
		return { theText.substr(j + 1, anEnd - j - 1), anEnd + 1 };
	}
	return {};
}

// The first string literal handed to each call of theCalls in the game's and the library's
// sources (calls spanning lines included); literals holding "%" are rows of the families.
// NOTE: a plain scan rather than a regular expression, which took most of a minute under the
// sanitizers.
std::vector<CodeName> CodeNames(const std::string& theCalls)
{
	std::vector<std::string> aCalls;
	for (size_t i = 0; i <= theCalls.size();)
	{
		const size_t anEnd = std::min(theCalls.find('|', i), theCalls.size());
		aCalls.push_back(theCalls.substr(i, anEnd - i));
		i = anEnd + 1;
	}
	// Only a call's first letter can start one: the other places are passed over at once.
	bool aFirstLetter[256] = {};
	for (const std::string& aCall : aCalls)
		if (!aCall.empty())
			aFirstLetter[static_cast<unsigned char>(aCall[0])] = true;
	std::vector<CodeName> aNames;
	for (const char* aFolder : { "game", "effects" })
		for (const std::filesystem::path& aPath : SourceFiles(aFolder))
		{
			const std::string aText = ReadSource(aPath);
			for (size_t i = 0; i < aText.size(); i++)
			{
				if (!aFirstLetter[static_cast<unsigned char>(aText[i])])
					continue;
				auto [aName, anEnd] = CallLiteralAt(aText, i, aCalls);
				if (aName.empty())
					continue;
				aNames.push_back({ aPath.filename().string(), std::move(aName) });
				i = anEnd - 1;
			}
		}
	return aNames;
}

// Every text between theOpen and theClose in theText, left to right.
std::vector<std::string> Between(const std::string& theText, std::string_view theOpen, std::string_view theClose)
{
	std::vector<std::string> aFound;
	for (size_t i = theText.find(theOpen); i != std::string::npos; i = theText.find(theOpen, i))
	{
		const size_t anEnd = theText.find(theClose, i + theOpen.size());
		if (anEnd == std::string::npos)
			break;
		aFound.push_back(theText.substr(i + theOpen.size(), anEnd - i - theOpen.size()));
		i = anEnd + theClose.size();
	}
	return aFound;
}

TEST_F(StandInNamesTest, EveryTrackEmitterAndKeyTheCodeNamesExists)
{
	// Track names are looked up ignoring case.
	const auto aLower = [](std::string theName) {
		for (char& aChar : theName)
			aChar = static_cast<char>(std::tolower(static_cast<unsigned char>(aChar)));
		return theName;
	};
	std::set<std::string> aTracks;
	for (const StandInReanimLayer& aLayer : StandInReanimLayers())
		aTracks.insert(aLower(aLayer.mLayer));
	for (const StandInReanimPart& aPart : StandInReanimParts())
		aTracks.insert(aLower(aPart.mTrack));
	aTracks.insert("_ground");
	const auto aHasPrefix = [&aTracks](const std::string& thePrefix) {
		return std::any_of(aTracks.begin(), aTracks.end(), [&](const std::string& theTrack) { return theTrack.starts_with(thePrefix); });
	};
	for (const CodeName& aName : CodeNames("PlayReanim|SetFramesForLayer|GetFramesForLayer|IsAnimPlaying|SetBasePoseFromAnim|"
											"FindTrackIndex|GetTrackInstanceByName|GetTrackVelocity|IsTrackShowing|"
											"GetCurrentTrackImage|GetImageOverride|SetImageOverride|SetShakeOverride|"
											"SetTruncateDisappearingFrames|ShowOnlyTrack|GetTrackMatrix|"
											"AttachToAnotherReanimation|AttachParticleToTrack"))
		EXPECT_TRUE(aTracks.count(aLower(aName.mName)) == 1) << aName.mFile << ": track " << aName.mName;
	for (const CodeName& aName : CodeNames("AssignRenderGroupToPrefix"))
		EXPECT_TRUE(aHasPrefix(aLower(aName.mName))) << aName.mFile << ": prefix " << aName.mName;

	std::set<std::string> anEmitters;
	for (int i = 0; i < NUM_PARTICLES; i++)
	{
		const std::string aText = MakeParticleDefinition(ParticleEffect(i));
		for (const std::string& aName : Between(aText, "<Name>", "</Name>"))
			anEmitters.insert(aName);
	}
	for (const CodeName& aName : CodeNames("OverrideColor|OverrideExtraAdditiveDraw|OverrideImage|OverrideFrame|OverrideScale|"
											"FindEmitterByName|FindEmitterDefByName|CrossFade|AttachmentCrossFade|"
											"AttachmentDetachCrossFadeParticleType"))
		EXPECT_TRUE(anEmitters.count(aName.mName) == 1) << aName.mFile << ": emitter " << aName.mName;

	TarvStringListLoad(kStringsPath);
	// The terms come from their own list, read after the strings.
	ASSERT_TRUE(TarvStringListReadFile(kTermsPath));
	// A key is a whole literal "[A-Z0-9_]" in brackets.
	const auto IsKey = [](const std::string& theText) {
		return theText.size() > 2 && theText.back() == ']' &&
			std::all_of(theText.begin(), theText.end() - 1,
				[](char c) { return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'; });
	};
	int aKeys = 0;
	for (const char* aFolder : { "game", "effects" })
		for (const std::filesystem::path& aPath : SourceFiles(aFolder))
		{
			const std::string aText = ReadSource(aPath);
			for (size_t i = aText.find("\"["); i != std::string::npos; i = aText.find("\"[", i + 1))
			{
				const size_t anEnd = aText.find('"', i + 2);
				if (anEnd == std::string::npos)
					break;
				const std::string aBody = aText.substr(i + 2, anEnd - i - 2);
				if (!IsKey(aBody))
					continue;
				const std::string aKey = "[" + aBody;
				EXPECT_TRUE(TarvStringListExists(aKey)) << aPath.filename().string() << ": key " << aKey;
				aKeys++;
				i = anEnd;
			}
		}
	EXPECT_GT(aKeys, 50);
}

// Each rig has every track the game asks of its own reanimation type (a track of another rig of
// the same name is no help: the lookup traces "Can't find track" and reads the rig's first track).
// And every track name the game's code passes to a lookup, or to one of its own helpers that pass
// it on, is asked of some rig in the table, so a new lookup comes with its rig's row.
TEST_F(StandInNamesTest, EachRigHasEveryTrackTheGameAsksOfIt)
{
	const auto aLower = [](std::string theName) {
		for (char& aChar : theName)
			aChar = static_cast<char>(std::tolower(static_cast<unsigned char>(aChar)));
		return theName;
	};
	std::set<std::string> anAsked;
	for (const AskedTracks& aRow : kAskedTracks)
	{
		std::set<std::string> aTracks;
		for (const std::string& aName : Between(MakeReanimDefinition(aRow.mType), "<name>", "</name>"))
			aTracks.insert(aLower(aName));
		for (const std::string& aTrack : Words(aRow.mTracks))
		{
			EXPECT_TRUE(aTracks.count(aLower(aTrack)) == 1) << ReanimName(aRow.mType) << ": track " << aTrack;
			anAsked.insert(aLower(aTrack));
		}
	}

	// The plain zombie's lower head is its jaw: the grossed-out face hides it under both names,
	// and only a rig with a jaw of its own has the second.
	const std::set<std::string> kHiddenWhereThere = { "anim_head_jaw" };
	int aLookups = 0;
	for (const CodeName& aName : CodeNames("PlayReanim|SetFramesForLayer|GetFramesForLayer|IsAnimPlaying|SetBasePoseFromAnim|"
											"FindTrackIndex|GetTrackInstanceByName|GetTrackVelocity|IsTrackShowing|"
											"GetCurrentTrackImage|GetImageOverride|SetImageOverride|SetShakeOverride|"
											"SetTruncateDisappearingFrames|ShowOnlyTrack|GetTrackMatrix|AssignRenderGroupToTrack|"
											"AttachToAnotherReanimation|AttachParticleToTrack|PlayRiriraReanim|PlayBodyReanim|"
											"PlayBodyLayerIfPresent|PlayOn|PlayHead|AddHead|SetImage|AttachLook|AttachToZuzo|"
											"ReanimShowTrack|ReanimIgnoreClipRect|SetupWaterTrack|GetTrackPosition"))
	{
		EXPECT_TRUE(anAsked.count(aLower(aName.mName)) == 1 || kHiddenWhereThere.count(aName.mName) == 1)
			<< aName.mFile << ": track " << aName.mName << " is asked of no rig in kAskedTracks";
		aLookups++;
	}
	EXPECT_GT(aLookups, 300);
}

// Every look the game swaps into a track has its row in kSwappedLooks, which the rigs test draws
// before and after the swap: each track the game's code hands a picture to by name, and each
// part picture of a rig's type that it names, unless it is one it draws whole.
TEST_F(StandInNamesTest, EachLookTheGameSwapsInHasItsRowOfLooks)
{
	const auto aLower = [](std::string theName) {
		for (char& aChar : theName)
			aChar = static_cast<char>(std::tolower(static_cast<unsigned char>(aChar)));
		return theName;
	};
	std::set<std::string> aTracks;
	std::set<std::string> aLooks(std::begin(kUnswappedRigPictures), std::end(kUnswappedRigPictures));
	for (const SwappedLook& aRow : kSwappedLooks)
	{
		aTracks.insert(aLower(aRow.mTrack));
		aLooks.insert(aRow.mImage);
	}
	int aSwaps = 0;
	for (const CodeName& aName : CodeNames("SetImageOverride|SetImage|SetTrackImageOverride"))
	{
		EXPECT_EQ(aTracks.count(aLower(aName.mName)), 1u)
			<< aName.mFile << ": the look swapped into track " << aName.mName << " has no row in kSwappedLooks";
		aSwaps++;
	}
	EXPECT_GT(aSwaps, 50);
	int aPictures = 0;
	for (const char* aFolder : { "game", "effects" })
		for (const std::filesystem::path& aPath : SourceFiles(aFolder))
		{
			// The list of every resource id declares them all.
			if (aPath.filename() == "ResourceIdList.h")
				continue;
			const std::string aText = ReadSource(aPath);
			for (size_t i = aText.find("IMAGE_REANIM_"); i != std::string::npos; i = aText.find("IMAGE_REANIM_", i + 1))
			{
				if (i > 0 && IsWordChar(aText[i - 1]))
					continue;
				size_t anEnd = i;
				while (anEnd < aText.size() && IsWordChar(aText[anEnd]))
					anEnd++;
				const std::string anId = aText.substr(i, anEnd - i);
				// A prefix the code builds names from ("IMAGE_REANIM_") names no picture.
				if (anId.back() == '_')
					continue;
				EXPECT_EQ(aLooks.count(anId), 1u) << aPath.filename().string() << ": " << anId
					<< " is neither a look in kSwappedLooks nor a picture in kUnswappedRigPictures";
				aPictures++;
			}
		}
	EXPECT_GT(aPictures, 100);
}

} // namespace StandInNamesTestFile
} // namespace TarvonTest
