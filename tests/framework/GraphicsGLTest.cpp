// The drawing context aimed at the renderer's screen image on a real offscreen context: a
// nine-piece box drawn there matches, pixel for pixel, the same box drawn into a memory image.
#include "framework/GLImage.h"
#include "framework/Graphics.h"
#include "framework/TextureData.h"
#include "tests/support/GLRendererTestKit.h"
#include "tests/support/SoftDrawTestKit.h"

#include <array>
#include <vector>

namespace TarvonTest
{
namespace
{

using Vorla::Graphics;
using Vorla::TRect;

class GraphicsGLTest : public RendererFixture
{
};

// A 30 x 30 source whose pixels tell their position and their piece of the box. It belongs to
// the test's application, so its texture goes with the renderer, and keeps its alpha channel so
// the texture holds all eight bits of every colour (an opaque image would go to 5-6-5).
std::unique_ptr<Vorla::MemoryImage> BoxSource(Vorla::VorlaAppBase* theApp)
{
	std::vector<uint32_t> aPixels;
	for (int y = 0; y < 30; y++)
		for (int x = 0; x < 30; x++)
			aPixels.push_back(Argb(255, x * 8, y * 8, ((x / 10) * 3 + (y / 10) + 1) * 20));
	auto anImage = MakeAppImage(theApp, 30, 30, aPixels);
	anImage->mTextureFlags |= Vorla::TEXTURE_FLAG_KEEP_ALPHA;
	return anImage;
}

TEST_F(GraphicsGLTest, BoxOnTheScreenMatchesTheBoxInMemory)
{
	auto aSource = BoxSource(mApp.get());
	auto aReference = Filled(100, 100, Argb(255, 0, 0, 0));
	Graphics aMemory(aReference.get());
	aMemory.DrawImageBox(TRect<int>(0, 0, 95, 45), aSource.get());

	Vorla::GLImage* aScreen = Renderer().GetScreenImage();
	ASSERT_NE(aScreen, nullptr);
	Graphics g(aScreen);
	ASSERT_TRUE(g.mIs3D);
	EXPECT_EQ(g.mClipRect, TRect<int>(0, 0, 100, 100));
	GLCallRecorder aRecorder;
	g.DrawImageBox(TRect<int>(0, 0, 95, 45), aSource.get());
	ASSERT_FALSE(aRecorder.mDraws.empty()) << "the blits into the screen image reached no draw call";

	const std::vector<std::array<uint8_t, 4>> aFrame = Frame();
	for (int y = 0; y < 100; y++)
		for (int x = 0; x < 100; x++)
		{
			const uint32_t aPixel = TarvonTest::PixelAt(*aReference, x, y);
			const std::array<uint8_t, 4> anExpected = {uint8_t(aPixel >> 16), uint8_t(aPixel >> 8), uint8_t(aPixel),
				uint8_t(aPixel >> 24)};
			ASSERT_EQ(aFrame[size_t(y * 100 + x)], anExpected) << x << ", " << y;
		}
}

} // namespace
} // namespace TarvonTest
