// The drawn stand-in figures loaded by the game's reanimation code, for the rig tests and the
// rig review sheets: the generator's definitions and part pictures written into a resource
// folder once per suite, and figures, stills and loose pictures drawn into memory images.
#pragma once
#include "effects/Reanimator.h"
#include "framework/Common.h"
#include "framework/Graphics.h"
#include "framework/ImageLib.h"
#include "framework/MemoryImage.h"
#include "game/Plant.h"
#include "game/ReanimationVove.h"
#include "game/Ririra.h"
#include "tests/game/ActorTestKit.h"
#include "tests/support/TempDir.h"
#include "tools/standin/StandIn.h"
#include "tools/standin/StandInReanim.h"
#include "tools/standin/StandInRigs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace StandInRigsTestKit
{

using namespace TarvonStandIn;

// The zombie still's frame is drawn at (40, 40) of its 200 x 210 picture.
constexpr int kZombieOrigin = 40;

// Where a figure's frame is drawn: its origin's place in a picture of a size.
struct Frame
{
	int mOriginX;
	int mOriginY;
	int mWidth;
	int mHeight;
};
constexpr Frame kZombieFrame = { kZombieOrigin, kZombieOrigin, 200, 210 };
// The boss and Revid Zuzo stand on the screen itself: the right and the left of it.
constexpr Frame kBossFrame = { -480, 0, 320, 600 };
constexpr Frame kZuzoFrame = { 0, 0, 300, 600 };
constexpr Frame kSnailFrame = { 12, 12, 100, 80 };
constexpr Frame kTreeFrame = { 0, 0, 800, 600 };
constexpr Frame kMowerFrame = { 10, 10, 80, 70 };

// A memory image's opaque pixels and where they lie.
struct Picture
{
	int mWidth = 0;
	int mHeight = 0;
	std::vector<uint32_t> mPixels;

	uint32_t At(int theX, int theY) const { return mPixels[size_t(theY) * size_t(mWidth) + size_t(theX)]; }
	bool IsOpaque(int theX, int theY) const { return (At(theX, theY) >> 24) > 64; }

	// The smallest rectangle holding every opaque pixel: left, top, right and bottom inclusive.
	std::vector<int> Bounds() const
	{
		std::vector<int> aBox = { mWidth, mHeight, -1, -1 };
		for (int y = 0; y < mHeight; y++)
			for (int x = 0; x < mWidth; x++)
				if (IsOpaque(x, y))
					aBox = { std::min(aBox[0], x), std::min(aBox[1], y), std::max(aBox[2], x), std::max(aBox[3], y) };
		return aBox;
	}
};

// The share of the pixels opaque in either picture whose colours differ plainly.
inline double DifferingShare(const Picture& theA, const Picture& theB)
{
	int aCovered = 0;
	int aDiffering = 0;
	for (int y = 0; y < theA.mHeight; y++)
		for (int x = 0; x < theA.mWidth; x++)
		{
			if (!theA.IsOpaque(x, y) && !theB.IsOpaque(x, y))
				continue;
			aCovered++;
			const uint32_t a = theA.At(x, y);
			const uint32_t b = theB.At(x, y);
			int aMost = 0;
			for (int aShift : { 0, 8, 16, 24 })
				aMost = std::max(aMost, std::abs(int((a >> aShift) & 0xFF) - int((b >> aShift) & 0xFF)));
			if (aMost > 40)
				aDiffering++;
		}
	return aCovered == 0 ? 0.0 : double(aDiffering) / aCovered;
}

template <typename Fn> Picture Draw(int theWidth, int theHeight, Fn theDraw)
{
	Vorla::MemoryImage anImage;
	anImage.Create(theWidth, theHeight);
	anImage.Clear();
	{
		Vorla::Graphics g(&anImage);
		g.SetLinearBlend(true);
		theDraw(g);
	}
	Picture aPicture;
	aPicture.mWidth = theWidth;
	aPicture.mHeight = theHeight;
	const uint32_t* aBits = anImage.GetBits();
	aPicture.mPixels.assign(aBits, aBits + size_t(theWidth) * size_t(theHeight));
	return aPicture;
}

class StandInRigsTest : public ActorTest
{
protected:
	// The drawn set's definitions, and the part pictures of the figures and of the flag the flag
	// zombie's still carries, written once for the suite.
	static void SetUpTestSuite()
	{
		sSet = new TempDir();
		std::vector<std::string> aFigures = { "reanim/RIRIRA_FLAGPOLE_", "reanim/ZENGARDEN_SPROUT_",
			"reanim/SODROLL_" };
		for (int aType = 0; aType < NUM_REANIMS; aType++)
		{
			const ReanimationType aReanim = ReanimationType(aType);
			sSet->Write("res/" + ReanimPath(aReanim), MakeReanimDefinition(aReanim));
			if (FamilyOfType(aReanim) != RigFamily::Other)
			{
				std::string aName = ReanimName(aReanim);
				for (char& aChar : aName)
					aChar = char(std::toupper(static_cast<unsigned char>(aChar)));
				aFigures.push_back("reanim/" + aName + "_");
			}
		}
		for (const ReanimImage& anImage : ReanimImages())
		{
			if (std::none_of(aFigures.begin(), aFigures.end(),
					[&](const std::string& thePrefix) { return anImage.mPath.rfind(thePrefix, 0) == 0; }))
				continue;
			const ImageShape aShape { "", anImage.mCelWidth, anImage.mCelHeight, 1, anImage.mCols };
			std::unique_ptr<ImageLib::Image> aPicture = MakePicture(anImage.mId, aShape, {});
			ASSERT_TRUE(ImageLib::WritePNGImage(sSet->File("res/" + anImage.mPath + ".png"), aPicture.get()));
		}
	}
	static void TearDownTestSuite()
	{
		delete sSet;
		sSet = nullptr;
	}

	StandInRigsTest()
	{
		Vorla::SetResourceFolder(sSet->File("res"));
		ReanimatorFreeDefinitions();
		ReanimatorLoadDefinitions(gVoveReanimationArray, NUM_REANIMS);
	}

	// A plant's still in its picture's own size, whose top-left corner is theOffset from the
	// plant's origin.
	static Picture PlantStill(SeedType theSeed, int* theOffsetX = nullptr, int* theOffsetY = nullptr)
	{
		int anOffsetX, anOffsetY, aWidth, aHeight;
		ReanimatorCache::GetPlantImageSize(theSeed, anOffsetX, anOffsetY, aWidth, aHeight);
		if (theOffsetX != nullptr)
			*theOffsetX = anOffsetX;
		if (theOffsetY != nullptr)
			*theOffsetY = anOffsetY;
		// Every picture in the largest size, so that any two can be compared.
		return Draw(200, 160,
			[&](Vorla::Graphics& g) { ReanimatorCache::DrawPlantPicture(&g, theSeed, DrawVariation::Normal); });
	}
	static Picture ZombieStill(RiriraType theType)
	{
		return Draw(200, 210, [&](Vorla::Graphics& g) { ReanimatorCache::DrawRiriraPicture(&g, theType); });
	}
	// A frame of a layer, theTime (0 to 1) into it, drawn at theOrigin of a picture of theSize.
	static Picture LayerFrame(ReanimationType theType, const char* theLayer, float theTime,
		const Frame& theFrame = kZombieFrame)
	{
		return Draw(theFrame.mWidth, theFrame.mHeight, [&](Vorla::Graphics& g) {
			Reanimation aReanim;
			aReanim.ReanimationInitializeType(float(theFrame.mOriginX), float(theFrame.mOriginY), theType);
			aReanim.SetFramesForLayer(theLayer);
			aReanim.animTime = theTime;
			aReanim.Update();
			aReanim.animRate = 0.0f;
			aReanim.animTime = theTime;
			aReanim.Draw(&g);
		});
	}

	static std::vector<SeedType> PlantSeeds()
	{
		std::vector<SeedType> aSeeds;
		for (int aSeed = PEASHOOTER; aSeed <= IMITATER; aSeed++)
		{
			const ReanimationType aType = GetPlantDefinition(SeedType(aSeed)).reanimationType;
			if (aType != ReanimationType::None && FamilyOfType(aType) == RigFamily::Plant)
				aSeeds.push_back(SeedType(aSeed));
		}
		return aSeeds;
	}

	// The zombie figures, their definitions loaded.
	static std::vector<ReanimationType> ZombieFigures()
	{
		std::vector<ReanimationType> aTypes;
		for (int aType = 0; aType < NUM_REANIMS; aType++)
			if (FamilyOfType(ReanimationType(aType)) == RigFamily::Zombie)
			{
				ReanimatorEnsureDefinitionLoaded(ReanimationType(aType), false);
				aTypes.push_back(ReanimationType(aType));
			}
		return aTypes;
	}
	static bool HasTrack(ReanimationType theType, const char* theTrack)
	{
		Reanimation aProbe;
		aProbe.ReanimationInitializeType(0.0f, 0.0f, theType);
		return aProbe.TrackExists(theTrack);
	}

	inline static TempDir* sSet = nullptr;
};

// A cel of a picture of the set that no rig places, drawn in the shape the set gives it.
inline Picture LoosePicture(const std::string& theId, int theCel = 0)
{
	const ImageShape& aShape = ShapeOf(theId);
	std::unique_ptr<ImageLib::Image> anImage = MakePicture(theId, aShape, {});
	Picture aPicture;
	aPicture.mWidth = aShape.mCelWidth;
	aPicture.mHeight = aShape.mCelHeight;
	const int aLeft = (theCel % aShape.mCols) * aShape.mCelWidth;
	const int aTop = (theCel / aShape.mCols) * aShape.mCelHeight;
	for (int y = 0; y < aShape.mCelHeight; y++)
		for (int x = 0; x < aShape.mCelWidth; x++)
			aPicture.mPixels.push_back(anImage->mBits[size_t(aTop + y) * size_t(anImage->mWidth) + size_t(aLeft + x)]);
	return aPicture;
}

// The zombie kinds' loose heads, in the order of the kinds they come off.
inline const std::vector<std::string> kLooseHeads = { "IMAGE_RIRIRAPOLEVAULTERHEAD", "IMAGE_RIRIRAFOOTBALLHEAD",
	"IMAGE_RIRIRADANCERHEAD", "IMAGE_RIRIRABACKUPDANCERHEAD", "IMAGE_RIRIRABOBSLEDHEAD", "IMAGE_RIRIRADOLPHINRIDERHEAD",
	"IMAGE_RIRIRABALLOONHEAD", "IMAGE_RIRIRADIGGERHEAD", "IMAGE_RIRIRALADDERHEAD", "IMAGE_RIRIRAYETIHEAD",
	"IMAGE_RIRIRAIMPHEAD" };

} // namespace StandInRigsTestKit
} // namespace TarvonTest
