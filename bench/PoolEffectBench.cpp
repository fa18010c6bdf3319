// Speed of the pool water: a hidden 800 x 600 window on SDL's offscreen driver with the GL
// renderer, the pool pictures and the caustic image made in memory. A frame is one tick of the
// water and one PoolEffectDraw (the caustic texture recomputed and uploaded, the three meshes
// built) with glFinish. The baseline of the same run draws the same three meshes from vertex
// arrays built once, the caustic texture unchanged. The program prints both times and their
// ratio and exits with 1 above 2.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchWindow.h"
#include "bench/RatioBench.h"
#include "framework/GLImage.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "game/PoolEffect.h"
#include "game/Resources.h"

namespace
{

using Vorla::TriVertex;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr double kMostSlowDown = 2.0;

// The window, the pool's pictures and the effect.
class Scene
{
public:
	bool Open()
	{
		if (!mWindow.Open(kWidth, kHeight))
			return false;
		mPool = MakePicture(704, 150, 0xFF3060A0u, 0);
		mBase = MakePicture(704, 150, 0xFF2050C0u, 0);
		mShading = MakePicture(704, 150, 0x40FFFFFFu, 0);
		mCaustics = MakePicture(256, 256, 0xFF000000u, 1);
		Vorla::IMAGE_POOL = mPool.get();
		Vorla::IMAGE_POOL_BASE = mBase.get();
		Vorla::IMAGE_POOL_SHADING = mShading.get();
		Vorla::IMAGE_POOL_CAUSTIC_EFFECT = mCaustics.get();
		mEffect.PoolEffectInitialize();
		mGraphics = std::make_unique<Vorla::Graphics>(mWindow.Renderer().GetScreenImage());
		mEffect.BuildMeshes(mGraphics.get(), false, mBaseMesh, mShadingMesh, mCausticMesh);
		// One frame of each first, so that neither run pays for making the textures.
		EffectFrame();
		BaselineFrame();
		return true;
	}

	~Scene()
	{
		mGraphics.reset();
		mEffect.PoolEffectDispose();
		for (Vorla::Image** aVariable :
			{ &Vorla::IMAGE_POOL, &Vorla::IMAGE_POOL_BASE, &Vorla::IMAGE_POOL_SHADING, &Vorla::IMAGE_POOL_CAUSTIC_EFFECT })
			*aVariable = nullptr;
	}

	void EffectFrame()
	{
		mEffect.PoolEffectUpdate();
		mEffect.PoolEffectDraw(mGraphics.get(), false);
		Finish();
	}

	void BaselineFrame()
	{
		Vorla::GLInterface& aRenderer = mWindow.Renderer();
		const bool aLinear = mGraphics->mLinearBlend;
		aRenderer.DrawTrianglesTex(mBaseMesh, PoolEffect::MESH_TRIANGLES, Vorla::Color::White, 0, mBase.get(), 0, 0,
			aLinear);
		aRenderer.DrawTrianglesTex(mShadingMesh, PoolEffect::MESH_TRIANGLES, Vorla::Color::White, 0, mShading.get(),
			0, 0, aLinear);
		aRenderer.DrawTrianglesTex(mCausticMesh, PoolEffect::MESH_TRIANGLES, Vorla::Color::White, 0,
			mEffect.causticImage, 0, 0, aLinear);
		Finish();
	}

private:
	// A picture of one colour; the caustic one (kind 1) a pattern of blue bytes.
	std::unique_ptr<Vorla::MemoryImage> MakePicture(int theWidth, int theHeight, uint32_t theColor, int theKind)
	{
		std::vector<uint32_t> aPixels(size_t(theWidth) * size_t(theHeight), theColor);
		if (theKind == 1)
			for (int y = 0; y < theHeight; y++)
				for (int x = 0; x < theWidth; x++)
					aPixels[size_t(y * theWidth + x)] = theColor | uint32_t((x * 7 + y * 13 + (x * y) % 61) & 0xFF);
		auto anImage = std::make_unique<Vorla::MemoryImage>(mWindow.App());
		anImage->SetBits(aPixels.data(), theWidth, theHeight, true);
		return anImage;
	}

	static void Finish()
	{
		Vorla::GfxEnd();
		TarvonBench::BenchWindow::Finish();
	}

	TarvonBench::BenchWindow mWindow;
	std::unique_ptr<Vorla::MemoryImage> mPool;
	std::unique_ptr<Vorla::MemoryImage> mBase;
	std::unique_ptr<Vorla::MemoryImage> mShading;
	std::unique_ptr<Vorla::MemoryImage> mCaustics;
	std::unique_ptr<Vorla::Graphics> mGraphics;
	PoolEffect mEffect;
	TriVertex mBaseMesh[PoolEffect::MESH_TRIANGLES][3];
	TriVertex mShadingMesh[PoolEffect::MESH_TRIANGLES][3];
	TriVertex mCausticMesh[PoolEffect::MESH_TRIANGLES][3];
};

Scene* gScene = nullptr;
double gRatio = 0;

// Each iteration times one water frame and one baseline frame of the same meshes.
void BM_PoolAgainstBaseline(benchmark::State& theState)
{
	gRatio = TarvonBench::TimeAgainstBaseline(
		theState, "pool_frame_ms", "baseline_frame_ms", [] { gScene->EffectFrame(); }, [] { gScene->BaselineFrame(); });
}

} // namespace

int main(int argc, char** argv)
{
	Scene aScene;
	if (!aScene.Open())
		return 2;
	gScene = &aScene;
	return TarvonBench::RunRatioProgram(argc, argv, "pool_against_baseline", BM_PoolAgainstBaseline, gRatio,
		"pool frame / baseline frame", kMostSlowDown);
}
