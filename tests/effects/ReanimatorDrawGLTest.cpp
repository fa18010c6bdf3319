// Reanimations drawn the way the program draws them: a definition file and its PNG images in a
// temporary folder, loaded through the registry and the game's resource manager, drawn onto
// the real renderer of an offscreen context and read back. Atlas frames make one driver draw;
// the same file under a row without an atlas gives the same pixels from one draw per frame.
#include "effects/ReanimAtlas.h"
#include "effects/Reanimator.h"
#include "effects/TarvResourceManager.h"

#include "framework/Common.h"
#include "framework/GLImage.h"
#include "framework/Graphics.h"
#include "framework/PakInterface.h"
#include "tests/support/GLRendererTestKit.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace TarvonTest
{
namespace
{

using Pixel = std::array<uint8_t, 4>;

constexpr ReanimationType kWithAtlas = static_cast<ReanimationType>(0);
constexpr ReanimationType kWithoutAtlas = static_cast<ReanimationType>(1);

const ReanimationParams kTable[] = {
	{ kWithAtlas, "reanim/Quads.reanim", 0 },
	{ kWithoutAtlas, "reanim/Quads.reanim", REANIM_FLAG_NO_ATLAS },
};

// Four 8 x 8 frames of distinct colours along a row.
struct Quad
{
	const char* mName;
	uint32_t mColor;
	int mX;
	int mY;
	Pixel mPixel;
};
const Quad kQuads[] = {
	{ "RED", 0xFFFF0000, 100, 100, { 255, 0, 0, 255 } },
	{ "GREEN", 0xFF00FF00, 200, 120, { 0, 255, 0, 255 } },
	{ "BLUE", 0xFF0000FF, 300, 140, { 0, 0, 255, 255 } },
	{ "YELLOW", 0xFFFFFF00, 400, 160, { 255, 255, 0, 255 } },
};

const Pixel kBlack { 0, 0, 0, 255 };

// The program draws with linear filtering. Atlas frames are triangles whose texture coordinates
// are not clamped to the entry, so on this rasterizer their outer pixels mix in some of the
// transparent margin, where a plain frame's clamped coordinates do not; inner pixels miss by a
// level or two.
void ExpectNear(const Pixel& theActual, const Pixel& theExpected)
{
	for (size_t i = 0; i < 4; i++)
		EXPECT_NEAR(int(theActual[i]), int(theExpected[i]), 2) << "channel " << i;
}

class ReanimatorDrawGLTest : public RendererFixture
{
protected:
	int WindowWidth() const override { return 800; }
	int WindowHeight() const override { return 600; }

	void SetUp() override
	{
		RendererFixture::SetUp();
		if (HasFatalFailure())
			return;
		Vorla::MkDir(mTemp.File("res/reanim"));
		Vorla::MkDir(mTemp.File("user"));
		Vorla::SetResourceFolder(mTemp.File("res"));
		Vorla::SetAppDataFolder(mTemp.File("user"));
		gPakInterface->RefreshModResourceDir();
		delete mApp->mResourceManager;
		mManager = new TarvResourceManager(mApp.get());
		mApp->mResourceManager = mManager;

		std::string aText = "<fps>12</fps>\n";
		for (const Quad& aQuad : kQuads)
		{
			WritePNGFile(mTemp.File(std::string("res/reanim/") + aQuad.mName + ".png"), 8, 8, aQuad.mColor);
			// Half a pixel on, so that the half-pixel move of the matrix draws lands on whole pixels.
			aText += Vorla::StrFormat(
				"<track><name>%s</name><t><x>%d.5</x><y>%d.5</y><i>IMAGE_REANIM_%s</i></t></track>\n", aQuad.mName,
				aQuad.mX, aQuad.mY, aQuad.mName);
		}
		mTemp.Write("res/reanim/Quads.reanim", aText);
		mTemp.Write("res/resources.xml", "<ResourceManifest>\n<Resources id=\"G\">\n</Resources>\n</ResourceManifest>\n");
		ASSERT_TRUE(mManager->ParseResourcesFile("resources.xml")) << mManager->GetErrorText();
		ReanimatorLoadDefinitions(kTable, 2);
		mGraphics = std::make_unique<Vorla::Graphics>(Renderer().GetScreenImage());
	}

	void TearDown() override
	{
		mGraphics.reset();
		ReanimatorFreeDefinitions();
		delete mManager;
		if (mApp)
			mApp->mResourceManager = nullptr;
		Vorla::SetResourceFolder("");
		Vorla::SetAppDataFolder("");
		RendererFixture::TearDown();
	}

	// Draws a reanimation of the type over a black screen; returns the driver draws it made.
	size_t DrawOnBlack(ReanimationType theType)
	{
		mGraphics->SetColor(Vorla::Color(0, 0, 0, 255));
		mGraphics->FillRect(0, 0, 800, 600);
		Reanimation aReanim;
		aReanim.ReanimationInitializeType(0, 0, theType);
		GLCallRecorder aRecorder;
		aReanim.Draw(mGraphics.get());
		return aRecorder.mDraws.size();
	}

	// Each frame's colour inside it and black around it.
	void ExpectQuadsShown()
	{
		for (const Quad& aQuad : kQuads)
		{
			SCOPED_TRACE(aQuad.mName);
			for (int d = 1; d < 7; d += 2)
				ExpectNear(PixelAt(aQuad.mX + d, aQuad.mY + 7 - d), aQuad.mPixel);
			EXPECT_EQ(PixelAt(aQuad.mX + 8, aQuad.mY + 4), kBlack);
			EXPECT_EQ(PixelAt(aQuad.mX - 1, aQuad.mY + 4), kBlack);
			EXPECT_EQ(PixelAt(aQuad.mX + 4, aQuad.mY + 8), kBlack);
			EXPECT_EQ(PixelAt(aQuad.mX + 4, aQuad.mY - 1), kBlack);
		}
	}

	TempDir mTemp;
	TarvResourceManager* mManager = nullptr;
	std::unique_ptr<Vorla::Graphics> mGraphics;
};

// Whether each pixel is black in both frames or in neither.
bool SameCoverage(const std::vector<Pixel>& a, const std::vector<Pixel>& b)
{
	if (a.size() != b.size())
		return false;
	for (size_t i = 0; i < a.size(); i++)
		if ((a[i] == kBlack) != (b[i] == kBlack))
			return false;
	return true;
}

TEST_F(ReanimatorDrawGLTest, AtlasFramesShowTheirColoursAtTheirPlacesFromOneDraw)
{
	EXPECT_EQ(DrawOnBlack(kWithAtlas), 1u);
	ReanimAtlas* anAtlas = gReanimatorDefArray[0].reanimAtlas;
	ASSERT_NE(anAtlas, nullptr);
	EXPECT_EQ(anAtlas->mImageArray.size(), 4u);
	ExpectQuadsShown();
	const std::vector<Pixel> anAtlasFrame = Frame();

	EXPECT_EQ(DrawOnBlack(kWithoutAtlas), 4u);
	EXPECT_EQ(gReanimatorDefArray[1].reanimAtlas, nullptr);
	ExpectQuadsShown();
	EXPECT_TRUE(SameCoverage(Frame(), anAtlasFrame));
}

// NOTE: the entries reach the atlas through the framework's blend onto a transparent image,
// which may leave an opaque channel a level lower than the source.
TEST_F(ReanimatorDrawGLTest, WithoutFilteringAtlasAndPlainFramesGiveTheSamePixels)
{
	mGraphics->SetLinearBlend(false);
	EXPECT_EQ(DrawOnBlack(kWithAtlas), 1u);
	const std::vector<Pixel> anAtlasFrame = Frame();
	EXPECT_EQ(DrawOnBlack(kWithoutAtlas), 4u);
	const std::vector<Pixel> aPlainFrame = Frame();
	ASSERT_EQ(aPlainFrame.size(), anAtlasFrame.size());
	int aDifferent = 0;
	for (size_t i = 0; i < aPlainFrame.size(); i++)
		for (size_t c = 0; c < 4; c++)
			aDifferent += std::abs(int(aPlainFrame[i][c]) - int(anAtlasFrame[i][c])) <= 1 ? 0 : 1;
	EXPECT_EQ(aDifferent, 0);
	EXPECT_TRUE(SameCoverage(aPlainFrame, anAtlasFrame));
	for (const Quad& aQuad : kQuads)
	{
		SCOPED_TRACE(aQuad.mName);
		EXPECT_EQ(PixelAt(aQuad.mX, aQuad.mY), aQuad.mPixel);
		EXPECT_EQ(PixelAt(aQuad.mX + 7, aQuad.mY + 7), aQuad.mPixel);
		EXPECT_EQ(PixelAt(aQuad.mX + 8, aQuad.mY + 7), kBlack);
	}
}

} // namespace
} // namespace TarvonTest
