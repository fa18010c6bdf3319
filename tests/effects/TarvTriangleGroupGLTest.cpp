// The triangle batch and the matrix draw through the real renderer on an offscreen context:
// pixels of batched and clipped cels, the number of driver draws of a long batch, and a cel
// turned a quarter by the matrix draw on an 800 x 600 screen.
#include "effects/TarvCommon.h"
#include "framework/Common.h"
#include "effects/TarvTriangleGroup.h"

#include "framework/GLImage.h"
#include "framework/Graphics.h"
#include "framework/VorlaMatrix.h"
#include "tests/support/GLRendererTestKit.h"
#include "tests/support/SoftDrawTestKit.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace TarvonTest
{
namespace
{

using Vorla::Color;
using Vorla::Graphics;
using Vorla::TRect;
using Vorla::VorlaMatrix3;
using Pixel = std::array<uint8_t, 4>;

const Pixel kBlack { 0, 0, 0, 255 };
const Pixel kRed { 255, 0, 0, 255 };
const Pixel kGreen { 0, 255, 0, 255 };
const Pixel kBlue { 0, 0, 255, 255 };
const TRect<int> kScreen(0, 0, 800, 600);

class TarvTriangleGroupGLTest : public RendererFixture
{
protected:
	int WindowWidth() const override { return 800; }
	int WindowHeight() const override { return 600; }

	void SetUp() override
	{
		RendererFixture::SetUp();
		mWhite = MakeFilledAppImage(mApp.get(), 8, 8, Argb(255, 255, 255, 255));
		mGraphics = std::make_unique<Graphics>(Renderer().GetScreenImage());
	}
	void TearDown() override
	{
		mGraphics.reset();
		mWhite.reset();
		RendererFixture::TearDown();
	}

	// An 8 x 8 cel centred on (x, y) once the half-pixel move of the batch is undone.
	void AddCel(TarvTriangleGroup& theGroup, float x, float y, const Color& theColor,
		const TRect<int>& theClip = kScreen)
	{
		VorlaMatrix3 m;
		TarvScaleTransformMatrix(m, x + 0.5f, y + 0.5f, 1, 1);
		theGroup.AddTriangle(mGraphics.get(), mWhite.get(), m, theClip, theColor, 0, TRect<int>(0, 0, 8, 8));
	}

	std::unique_ptr<Vorla::MemoryImage> mWhite;
	std::unique_ptr<Graphics> mGraphics;
};

TEST_F(TarvTriangleGroupGLTest, GroupCelsLandInTheirColours)
{
	TarvTriangleGroup aGroup;
	AddCel(aGroup, 24, 24, Color(255, 0, 0, 255));
	AddCel(aGroup, 64, 24, Color(0, 0, 255, 255));
	aGroup.DrawGroup(mGraphics.get());

	EXPECT_EQ(PixelAt(20, 20), kRed);
	EXPECT_EQ(PixelAt(27, 27), kRed);
	EXPECT_EQ(PixelAt(19, 24), kBlack);
	EXPECT_EQ(PixelAt(28, 24), kBlack);
	EXPECT_EQ(PixelAt(64, 24), kBlue);
	EXPECT_EQ(PixelAt(44, 24), kBlack);
	EXPECT_TRUE(mWhite->mDrawn);
}

TEST_F(TarvTriangleGroupGLTest, AClippedCelIsCutAtTheEdge)
{
	TarvTriangleGroup aGroup;
	// From x 26 to 34, cut at 30.
	AddCel(aGroup, 30, 50, Color(0, 255, 0, 255), TRect<int>(0, 0, 30, 600));
	aGroup.DrawGroup(mGraphics.get());

	EXPECT_EQ(PixelAt(26, 50), kGreen);
	EXPECT_EQ(PixelAt(29, 50), kGreen);
	EXPECT_EQ(PixelAt(30, 50), kBlack);
	EXPECT_EQ(PixelAt(33, 50), kBlack);
}

TEST_F(TarvTriangleGroupGLTest, ThreeHundredCelsAreThreeDriverDraws)
{
	TarvTriangleGroup aGroup;
	GLCallRecorder aRecorder;
	for (int i = 0; i < 300; i++)
		AddCel(aGroup, float(10 + i * 2), 300, Color(255, 255, 255, 255));
	aGroup.DrawGroup(mGraphics.get());

	ASSERT_EQ(aRecorder.mDraws.size(), 3u);
	EXPECT_EQ(aRecorder.mDraws[0].mCount, 256 * 3);
	EXPECT_EQ(aRecorder.mDraws[1].mCount, 256 * 3);
	EXPECT_EQ(aRecorder.mDraws[2].mCount, 88 * 3);
}

TEST_F(TarvTriangleGroupGLTest, AMatrixDrawTurnsACelAQuarter)
{
	// 8 x 4: the left half red, the right half green.
	auto anImage = MakeFilledAppImage(mApp.get(), 8, 4, Argb(255, 0, 255, 0));
	for (int y = 0; y < 4; y++)
		for (int x = 0; x < 4; x++)
			anImage->GetBits()[y * 8 + x] = Argb(255, 255, 0, 0);
	anImage->BitsChanged();

	VorlaMatrix3 m;
	TarvScaleRotateTransformMatrix(m, 100.5f, 100.5f, Vorla::kPiF / 2, 1, 1);
	TarvBltMatrix(mGraphics.get(), anImage.get(), m, kScreen, Color::White, 0, TRect<int>(0, 0, 8, 4));

	// Now 4 wide and 8 high about (100, 100): the image's left half points down. The rows where
	// the halves meet are filtered.
	EXPECT_EQ(PixelAt(98, 96), kGreen);
	EXPECT_EQ(PixelAt(101, 98), kGreen);
	EXPECT_EQ(PixelAt(98, 101), kRed);
	EXPECT_EQ(PixelAt(101, 103), kRed);
	EXPECT_EQ(PixelAt(97, 100), kBlack);
	EXPECT_EQ(PixelAt(102, 100), kBlack);
	EXPECT_EQ(PixelAt(100, 95), kBlack);
	EXPECT_EQ(PixelAt(100, 104), kBlack);
	EXPECT_TRUE(anImage->mDrawn);
}

} // namespace
} // namespace TarvonTest
