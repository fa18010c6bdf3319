// Particles and trails through the real renderer on an offscreen 800 x 600 context, with their
// definition files and images loaded by the real loader from a temporary resource folder, read
// back as pixels. Opaque images become 5-6-5 textures, so the colours used are exact there.
#include "effects/TarvParticle.h"
#include "effects/TarvResourceManager.h"
#include "effects/Trail.h"

#include "framework/Common.h"
#include "framework/GLImage.h"
#include "framework/Graphics.h"
#include "framework/PakInterface.h"
#include "tests/support/GLRendererTestKit.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace TarvonTest
{
namespace
{

using Pixel = std::array<uint8_t, 4>;
// Pixels read back as red, green, blue, alpha; this is the background where nothing was drawn.
const Pixel kBlack { 0, 0, 0, 255 };

// Each test writes its images and definition into the temporary folder, loads and starts the
// effect, draws once and compares single pixels. The images must be on disk before the definition
// loads, because loading it also fetches the images it names.
class TarvParticleGLTest : public RendererFixture
{
protected:
	int WindowWidth() const override { return 800; }
	int WindowHeight() const override { return 600; }

	void SetUp() override
	{
		RendererFixture::SetUp();
		Vorla::MkDir(mTemp.File("res"));
		Vorla::MkDir(mTemp.File("user"));
		Vorla::SetResourceFolder(mTemp.File("res"));
		Vorla::SetAppDataFolder(mTemp.File("user"));
		gPakInterface->RefreshModResourceDir();
		// The app holds the manager by raw pointer, so the fixture deletes the one it replaces
		// here and its own in TearDown.
		delete mApp->mResourceManager;
		mApp->mResourceManager = new TarvResourceManager(mApp.get());
		mHolder.InitializeHolder();
		mTrails.InitializeHolder();
		mGraphics = std::make_unique<Vorla::Graphics>(Renderer().GetScreenImage());
	}

	void TearDown() override
	{
		// The context draws on the renderer's screen image, so it goes before the renderer. The
		// holders go before the definitions that their systems and trails point to.
		mGraphics.reset();
		mHolder.DisposeHolder();
		mTrails.DisposeHolder();
		DefinitionFreeMap(&gParticleDefMap, &mParticleDef);
		DefinitionFreeMap(&gTrailDefMap, &mTrailDef);
		delete mApp->mResourceManager;
		// Cleared so that the base TearDown does not meet a deleted manager.
		mApp->mResourceManager = nullptr;
		Vorla::SetResourceFolder("");
		Vorla::SetAppDataFolder("");
		RendererFixture::TearDown();
	}

	TarvParticleSystem* StartFile(const std::string& theText, float x, float y)
	{
		mTemp.Write("res/particles/Effect.xml", theText);
		// An ASSERT cannot be used in a function that returns a value, so a failed load is
		// recorded here and the callers check the system for null.
		EXPECT_TRUE(TarvParticleLoadADef(&mParticleDef, "particles/Effect.xml"));
		return mHolder.AllocParticleSystemFromDef(x, y, 0, &mParticleDef, ParticleEffect::None);
	}

	TempDir mTemp;
	TarvParticleHolder mHolder;
	TrailHolder mTrails;
	TarvParticleDefinition mParticleDef {};
	TrailDefinition mTrailDef {};
	std::unique_ptr<Vorla::Graphics> mGraphics;
};

TEST_F(TarvParticleGLTest, AFullScreenEmitterFillsTheScreenWithItsExactColour)
{
	WritePNGFile(mTemp.File("res/particles/DOT.png"), 4, 4, 0xFFFFFFFF);
	TarvParticleSystem* aSystem = StartFile("<Emitter><Image>IMAGE_DOT</Image><SpawnRate>100</SpawnRate>"
											"<FullScreen>1</FullScreen><ParticleRed>0.2</ParticleRed>"
											"<ParticleGreen>0.4</ParticleGreen><ParticleBlue>0.6</ParticleBlue></Emitter>",
		400, 300);
	ASSERT_NE(aSystem, nullptr);
	// If the fill followed this translation, it would leave a strip bare at the left and at the
	// bottom, which the corner pixels below would show.
	mGraphics->mTransX = 120;
	mGraphics->mTransY = -40;
	aSystem->Draw(mGraphics.get());
	// 0.2, 0.4 and 0.6 of 255 come to whole numbers.
	const Pixel kFill { 51, 102, 153, 255 };
	for (auto [x, y] : { std::pair { 0, 0 }, { 799, 0 }, { 0, 599 }, { 799, 599 }, { 400, 300 } })
	{
		SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
		EXPECT_EQ(PixelAt(x, y), kFill);
	}
}

TEST_F(TarvParticleGLTest, AnAdditiveParticleOverBlackShowsItsCelWhereItIs)
{
	// Each channel is 0 or 255, and adding to black leaves the cel's own colour.
	WritePNGFile(mTemp.File("res/particles/GLOW.png"), 8, 8, 0xFF00FFFF);
	TarvParticleSystem* aSystem = StartFile("<Emitter><Image>IMAGE_GLOW</Image><SpawnRate>100</SpawnRate>"
											"<SpawnMaxLaunched>1</SpawnMaxLaunched><Additive>1</Additive></Emitter>",
		200.5f, 100.5f);
	ASSERT_NE(aSystem, nullptr);
	aSystem->Draw(mGraphics.get());
	// An 8-pixel cel centred on (200.5, 100.5), corners half a pixel up-left: pixels 196 .. 203.
	const Pixel kCel { 0, 255, 255, 255 };
	// Rows follow the same sum as columns, 100.5 - 4 - 0.5 = 96, so 95 and 104 are the first ones
	// outside.
	EXPECT_EQ(PixelAt(196, 96), kCel);
	EXPECT_EQ(PixelAt(203, 103), kCel);
	EXPECT_EQ(PixelAt(200, 100), kCel);
	EXPECT_EQ(PixelAt(195, 100), kBlack);
	EXPECT_EQ(PixelAt(204, 100), kBlack);
	EXPECT_EQ(PixelAt(200, 95), kBlack);
	EXPECT_EQ(PixelAt(200, 104), kBlack);
}

TEST_F(TarvParticleGLTest, ATrailStripCoversThePixelsItsVerticesEnclose)
{
	WritePNGFile(mTemp.File("res/particles/STREAK.png"), 8, 8, 0xFFFFFFFF);
	mTemp.Write("res/particles/Streak.trail", "<Image>IMAGE_STREAK</Image><WidthOverLength>4</WidthOverLength>");
	ASSERT_TRUE(TrailLoadADef(&mTrailDef, "particles/Streak.trail"));
	Trail* aTrail = mTrails.AllocTrailFromDef(0, &mTrailDef);
	ASSERT_NE(aTrail, nullptr);
	aTrail->AddPoint(100, 300);
	aTrail->AddPoint(300, 300);
	aTrail->Draw(mGraphics.get());
	// The strip runs from y 296 to 304 between x 100 and 300.
	const Pixel kWhite { 255, 255, 255, 255 };
	// A WidthOverLength of 4 reaches 4 pixels to each side of the line at y 300. The probes stay
	// at least one pixel inside an edge or two outside it, so rounding at the edges does not
	// decide the result.
	EXPECT_EQ(PixelAt(101, 297), kWhite);
	EXPECT_EQ(PixelAt(200, 300), kWhite);
	EXPECT_EQ(PixelAt(298, 302), kWhite);
	EXPECT_EQ(PixelAt(200, 293), kBlack);
	EXPECT_EQ(PixelAt(200, 306), kBlack);
	EXPECT_EQ(PixelAt(97, 300), kBlack);
	EXPECT_EQ(PixelAt(303, 300), kBlack);
}

} // namespace
} // namespace TarvonTest
