// Every zombie kind as the game shows it on the drawn stand-in set: its parts drawn with the
// pictures the game loads (by the resource list where it names them) look as the rig draws them
// with its own part pictures. A listed picture of another size would stand out of the figure.
#include "game/Ririra.h"
#include "game/VoveApp.h"

#include "effects/Reanimator.h"
#include "framework/GLImage.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/MemoryImage.h"
#include "tests/game/LevelGLTestKit.h"
#include "tests/game/StandInSetTestKit.h"
#include "tools/standin/StandInReanim.h"
#include "tools/standin/StandInRigs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{

class StandInZombiePartsGLTest : public LevelGLTest
{
protected:
	StandInZombiePartsGLTest() { UseStandInArtSet(mResDir); }

	// The package's own part picture of theTrack in theType's definition, or null.
	Vorla::Image* RigPicture(ReanimationType theType, const char* theTrack)
	{
		for (const TarvonStandIn::StandInReanimPart& aPart : TarvonStandIn::StandInReanimParts())
			if (aPart.mType == theType && aPart.mImage != nullptr && std::string(aPart.mTrack) == theTrack)
			{
				std::string aStem = TarvonStandIn::ReanimName(theType);
				for (char& aChar : aStem)
					aChar = char(std::toupper(static_cast<unsigned char>(aChar)));
				const std::string aName = "reanim/" + aStem + "_" + aPart.mImage;
				std::unique_ptr<Vorla::Image>& aPicture = mRigPictures[aName];
				if (aPicture == nullptr)
					aPicture.reset(mApp->GetImage(aName));
				return aPicture.get();
			}
		return nullptr;
	}

	// The part pictures read from the package, each once, owned here.
	std::map<std::string, std::unique_ptr<Vorla::Image>> mRigPictures;

	// theKind's body theTime into theLayer, set up as the game sets up that kind, drawn at
	// (40, 40) of a 200 x 210 picture; with theRigPictures, each part's picture is the
	// package's own instead of the one the game loaded.
	std::vector<uint32_t> Frame(RiriraType theKind, const char* theLayer, float theTime, bool theRigPictures)
	{
		const ReanimationType aType = GetRiriraDefinition(theKind).reanimationType;
		Vorla::MemoryImage anImage;
		anImage.Create(200, 210);
		anImage.Clear();
		{
			Vorla::Graphics g(&anImage);
			Reanimation aBody;
			aBody.ReanimationInitializeType(40.0f, 40.0f, aType);
			Ririra::SetupReanimLayers(&aBody, theKind);
			aBody.SetFramesForLayer(theLayer);
			aBody.animRate = 0.0f;
			aBody.animTime = theTime;
			// Both pictures are drawn as overrides, so that they take the same way to the screen.
			for (int i = 0; i < aBody.TrackCount(); i++)
				if (Vorla::Image* aPicture = RigPicture(aType, aBody.definition->tracks[i].name))
				{
					ReanimatorTransform aTransform;
					aBody.GetCurrentTransform(i, &aTransform);
					aBody.trackInstances[i].imageOverride = theRigPictures ? aPicture : aTransform.image;
				}
			aBody.Draw(&g);
		}
		return std::vector<uint32_t>(anImage.GetBits(), anImage.GetBits() + 200 * 210);
	}
};

// The share of the pixels covered in either picture whose colours differ plainly.
double DifferingShare(const std::vector<uint32_t>& theA, const std::vector<uint32_t>& theB)
{
	int aCovered = 0;
	int aDiffering = 0;
	for (size_t i = 0; i < theA.size(); i++)
	{
		if ((theA[i] >> 24) < 64 && (theB[i] >> 24) < 64)
			continue;
		aCovered++;
		int aMost = 0;
		for (int aShift : { 0, 8, 16, 24 })
			aMost = std::max(aMost, std::abs(int((theA[i] >> aShift) & 0xFF) - int((theB[i] >> aShift) & 0xFF)));
		aDiffering += aMost > 40 ? 1 : 0;
	}
	return aCovered == 0 ? 1.0 : double(aDiffering) / aCovered;
}

TEST_F(StandInZombiePartsGLTest, EveryKindsStillAndWalkLookAsItsRigDrawsThem)
{
	FastStartLevel(1);
	int aKinds = 0;
	for (int aKind = RIRIRA; aKind < NUM_RIRIRA_TYPES; aKind++)
	{
		const ReanimationType aType = GetRiriraDefinition(RiriraType(aKind)).reanimationType;
		if (TarvonStandIn::FamilyOfType(aType) != TarvonStandIn::RigFamily::Zombie)
			continue;
		ReanimatorEnsureDefinitionLoaded(aType, true);
		Reanimation aProbe;
		aProbe.ReanimationInitializeType(0.0f, 0.0f, aType);
		aKinds++;
		for (const char* aLayer : { "anim_idle", "anim_walk" })
		{
			if (!aProbe.TrackExists(aLayer))
				continue;
			for (float aTime : { 0.0f, 0.25f, 0.5f, 0.75f })
			{
				SCOPED_TRACE("kind " + std::to_string(aKind) + " " + aLayer + " " +
					std::to_string(aTime));
				EXPECT_LT(DifferingShare(Frame(RiriraType(aKind), aLayer, aTime, false),
							  Frame(RiriraType(aKind), aLayer, aTime, true)),
					0.01);
			}
		}
	}
	EXPECT_GE(aKinds, 20);
}

} // namespace TarvonTest
