// Every name the game looks up exists in the stand-in set. The set is written into a temporary
// resource folder, its main.pak goes to the real package layer, and the real loaders read it in
// the loading thread's order under a windowless application: the string lists, the trail and
// particle definitions (again from their compiled cache), and every reanimation type. What they
// loaded is compared with the tool's tables, and with the names the code of the game and the
// effect library hands to the lookups, scanned from the sources.
#include "tools/standin/StandIn.h"
#include "tools/standin/StandInReanim.h"

#include "effects/Definition.h"
#include "effects/Reanimator.h"
#include "effects/TarvCommonHost.h"
#include "effects/TarvResourceManager.h"
#include "framework/Common.h"
#include "framework/PakInterface.h"
#include "framework/VorlaApp.h"
#include "tests/support/ButtonlessApp.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
		TarvSetHostHooks({});
		delete mManager;
		if (mApp != nullptr)
			mApp->mResourceManager = nullptr;
		mApp.reset();
		Vorla::SetResourceFolder("");
		Vorla::SetAppDataFolder("");
	}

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

} // namespace
} // namespace TarvonTest
