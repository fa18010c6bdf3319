// Speed of particle systems on the renderer over SDL's offscreen driver: 20 systems of one heavy
// definition (two emitters with fields, colour, scale and spin tracks, one of them additive) hold
// 960 live particles of 32 x 32 cels; a frame is the update and draw of all 20 and a one-pixel
// read. The baseline frame sends as many quads of the same image, built once, in batches of 256
// triangles straight to the renderer, with the same read. Both times and their ratio are counters;
// the program exits with 1 when a particle frame takes more than 3 baseline frames.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchWindow.h"
#include "bench/RatioBench.h"
#include "effects/TarvParticle.h"
#include "framework/Common.h"
#include "framework/GLFunctions.h"
#include "framework/GLImage.h"
#include "framework/GLInterface.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "framework/PakInterface.h"
#include "framework/VorlaAppBase.h"

namespace
{

using Vorla::Color;
using Vorla::TriVertex;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kSystems = 20;
constexpr int kCelSize = 32;
constexpr double kMostSlowDown = 3.0;

// Each emitter tops up to 24 looping particles: 20 systems x 2 emitters x 24 = 960.
const char* const kHeavyDefinition =
	"<Emitter><Name>Smoke</Name><EmitterType>Circle</EmitterType><EmitterRadius>[10 40]</EmitterRadius>"
	"<SystemDuration>200</SystemDuration><SystemLoops>1</SystemLoops><ParticleLoops>1</ParticleLoops>"
	"<SpawnRate>2400</SpawnRate><SpawnMaxActive>24</SpawnMaxActive><ParticleDuration>[40 80]</ParticleDuration>"
	"<LaunchSpeed>[20 60]</LaunchSpeed><ParticleRed>1,0 0.4,100</ParticleRed><ParticleGreen>[0.5 1]</ParticleGreen>"
	"<ParticleAlpha>1,0 0.4,100</ParticleAlpha><ParticleScale>0.5,0 1.5,100</ParticleScale>"
	"<ParticleSpinSpeed>[-90 90]</ParticleSpinSpeed><RandomLaunchSpin>1</RandomLaunchSpin>"
	"<Field><FieldType>Acceleration</FieldType><y>-20</y></Field>"
	"<Field><FieldType>Friction</FieldType><x>0.01</x><y>0.01</y></Field></Emitter>"
	"<Emitter><Name>Glow</Name><Additive>1</Additive><SystemDuration>150</SystemDuration><SystemLoops>1</SystemLoops>"
	"<ParticleLoops>1</ParticleLoops><SpawnRate>2400</SpawnRate><SpawnMaxActive>24</SpawnMaxActive>"
	"<ParticleDuration>[30 60]</ParticleDuration><LaunchSpeed>[30 90]</LaunchSpeed>"
	"<ParticleBlue>0.2,0 1,100</ParticleBlue><SystemAlpha>[0.6 1]</SystemAlpha>"
	"<ParticleScale>[0.6 1]</ParticleScale><ParticleStretch>[1 2]</ParticleStretch>"
	"<ParticleSpinAngle>0,0 360,100</ParticleSpinAngle>"
	"<Field><FieldType>Circle</FieldType><x>20</x></Field></Emitter>";

// A hidden window with an OpenGL ES 2.0 context, a renderer, the cel image and the systems.
class Scene
{
public:
	bool Open()
	{
		if (!mWindow.Open(kWidth, kHeight))
			return false;
		MakeImage();
		mGraphics = std::make_unique<Vorla::Graphics>(mWindow.Renderer().GetScreenImage());
		return LoadDefinition() && StartSystems();
	}

	~Scene()
	{
		mHolder.DisposeHolder();
		DefinitionFreeMap(&gParticleDefMap, &mDefinition);
		mGraphics.reset();
		mImage.reset();
		Vorla::SetResourceFolder("");
		Vorla::SetAppDataFolder("");
		std::error_code anError;
		if (!mFolder.empty())
			std::filesystem::remove_all(mFolder, anError);
	}

	int LiveParticles() const { return int(mHolder.particles.size); }

	void ParticleFrame()
	{
		for (TarvParticleSystem* aSystem : mSystems)
			aSystem->Update();
		for (TarvParticleSystem* aSystem : mSystems)
			aSystem->Draw(mGraphics.get());
		ReadPixel();
	}

	// The quads of the baseline, one per live particle, spread over the screen.
	void BuildBaseline(int theQuads)
	{
		mQuads.assign(size_t(theQuads) * 6, TriVertex {});
		for (int i = 0; i < theQuads; i++)
		{
			const float x = float(20 + (i * 37) % 760);
			const float y = float(20 + (i * 53) % 560);
			const float h = kCelSize / 2.0f;
			const TriVertex c0 { x - h, y - h, 0, 0, 0xFFFFFFFF };
			const TriVertex c1 { x - h, y + h, 0, 1, 0xFFFFFFFF };
			const TriVertex c2 { x + h, y - h, 1, 0, 0xFFFFFFFF };
			const TriVertex c3 { x + h, y + h, 1, 1, 0xFFFFFFFF };
			TriVertex* q = &mQuads[size_t(i) * 6];
			q[0] = c0;
			q[1] = c1;
			q[2] = c2;
			q[3] = c2;
			q[4] = c1;
			q[5] = c3;
		}
	}

	void BaselineFrame()
	{
		auto* aTriangles = reinterpret_cast<const TriVertex(*)[3]>(mQuads.data());
		const int aCount = int(mQuads.size() / 3);
		for (int i = 0; i < aCount; i += 256)
			mWindow.Renderer().DrawTrianglesTex(aTriangles + i, std::min(256, aCount - i), Color::White, 0,
				mImage.get(), 0, 0, mGraphics->mLinearBlend);
		ReadPixel();
	}

private:
	void MakeImage()
	{
		std::vector<uint32_t> aPixels(size_t(kCelSize) * kCelSize);
		for (int y = 0; y < kCelSize; y++)
			for (int x = 0; x < kCelSize; x++)
			{
				const int d = std::abs(x - kCelSize / 2) + std::abs(y - kCelSize / 2);
				const uint32_t anAlpha = uint32_t(std::max(0, 255 - d * 16));
				aPixels[size_t(y) * kCelSize + size_t(x)] = (anAlpha << 24) | 0xFFFFFF;
			}
		mImage = std::make_unique<Vorla::MemoryImage>(mWindow.App());
		mImage->SetBits(aPixels.data(), kCelSize, kCelSize, true);
	}

	bool LoadDefinition()
	{
		mFolder = std::filesystem::temp_directory_path() / ("bench_particles_" + std::to_string(SDL_GetTicks64()));
		std::filesystem::create_directories(mFolder / "res" / "particles");
		std::filesystem::create_directories(mFolder / "user");
		std::ofstream(mFolder / "res" / "particles" / "Heavy.xml") << kHeavyDefinition;
		Vorla::SetResourceFolder(Vorla::PathToU8(mFolder / "res"));
		Vorla::SetAppDataFolder(Vorla::PathToU8(mFolder / "user"));
		gPakInterface->RefreshModResourceDir();
		return TarvParticleLoadADef(&mDefinition, "particles/Heavy.xml");
	}

	bool StartSystems()
	{
		mHolder.InitializeHolder();
		for (int i = 0; i < kSystems; i++)
		{
			const float x = float(80 + (i % 5) * 160);
			const float y = float(90 + (i / 5) * 140);
			TarvParticleSystem* aSystem =
				mHolder.AllocParticleSystemFromDef(x, y, 0, &mDefinition, ParticleEffect::None);
			if (aSystem == nullptr)
				return TarvonBench::BenchWindow::Fail("particle system");
			aSystem->OverrideImage(nullptr, mImage.get());
			mSystems.push_back(aSystem);
		}
		for (int i = 0; i < 100; i++)
			for (TarvParticleSystem* aSystem : mSystems)
				aSystem->Update();
		return true;
	}

	void ReadPixel()
	{
		Vorla::GfxEnd();
		uint8_t aPixel[4];
		Vorla::gGL.ReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, aPixel);
		benchmark::DoNotOptimize(aPixel);
	}

	TarvonBench::BenchWindow mWindow;
	std::unique_ptr<Vorla::MemoryImage> mImage;
	std::unique_ptr<Vorla::Graphics> mGraphics;
	std::filesystem::path mFolder;
	TarvParticleDefinition mDefinition {};
	TarvParticleHolder mHolder;
	std::vector<TarvParticleSystem*> mSystems;
	std::vector<TriVertex> mQuads;
};

Scene* gScene = nullptr;
double gRatio = 0;

// Each iteration times one particle frame and one baseline frame of as many quads.
void BM_ParticlesAgainstBaseline(benchmark::State& theState)
{
	const int aLive = gScene->LiveParticles();
	gScene->BuildBaseline(aLive);
	gRatio = TarvonBench::TimeAgainstBaseline(
		theState, "particle_frame_ms", "baseline_frame_ms", [] { gScene->ParticleFrame(); },
		[] { gScene->BaselineFrame(); });
	theState.counters["live_particles"] = aLive;
}

} // namespace

int main(int argc, char** argv)
{
	Scene aScene;
	if (!aScene.Open())
		return 2;
	gScene = &aScene;
	return TarvonBench::RunRatioProgram(argc, argv, "particles_against_baseline", BM_ParticlesAgainstBaseline, gRatio,
		"particle frame / baseline frame", kMostSlowDown);
}
