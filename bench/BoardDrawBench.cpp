// Speed of drawing a busy level: the game started on the stand-in set it writes into a temporary
// folder (offscreen window, GL renderer, dummy audio), a day level in play with 45 plants, 40
// zombies, 60 projectiles, 20 coins, the mowers and 6 packets; a frame is one Board::Draw into the
// screen image and glFinish. The baseline of the same run draws the same frame's image draws,
// captured once through a recording image and built into triangle lists (one per run of calls
// sharing image and draw mode), straight through the renderer and glFinish. After the runs the
// program prints both times and their ratio and exits with 1 above 1.5.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/FrameReporter.h"
#include "framework/GLFunctions.h"
#include "framework/GLInterface.h"
#include "framework/Graphics.h"
#include "framework/ResourceManager.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Resources.h"
#include "game/SeedPacket.h"
#include "game/VoveApp.h"
#include "game/system/PlayerInfo.h"
#include "game/system/ProfileMgr.h"
#include "tests/support/GraphicsTestKit.h"
#include "bench/BenchGameData.h"

namespace
{

using Vorla::TriVertex;

constexpr double kMostSlowDown = 1.5;

using TarvonBench::BenchApp;
using TarvonBench::DataFolder;

// One renderer call of the baseline: triangles sharing an image and a draw mode.
struct TriangleRun
{
	Vorla::Image* image;
	int drawMode;
	std::vector<std::array<TriVertex, 3>> triangles;
};

BenchApp* gApp = nullptr;
std::vector<TriangleRun> gRuns;

uint32_t Pack(const Vorla::Color& theColor)
{
	return uint32_t(theColor.mAlpha) << 24 | uint32_t(theColor.mRed) << 16 | uint32_t(theColor.mGreen) << 8 |
		uint32_t(theColor.mBlue);
}

// The quad of a source rectangle with its four corners already placed.
void AddQuad(std::vector<TriangleRun>& theRuns, const TarvonTest::DrawCall& theCall, const float theCorners[4][2])
{
	Vorla::Image* anImage = theCall.mSource;
	if (theRuns.empty() || theRuns.back().image != anImage || theRuns.back().drawMode != theCall.mDrawMode)
		theRuns.push_back({ anImage, theCall.mDrawMode, {} });
	const float w = float(std::max(1, anImage->GetWidth()));
	const float h = float(std::max(1, anImage->GetHeight()));
	const float u0 = float(theCall.mSrc.mX) / w;
	const float v0 = float(theCall.mSrc.mY) / h;
	const float u1 = float(theCall.mSrc.mX + theCall.mSrc.mWidth) / w;
	const float v1 = float(theCall.mSrc.mY + theCall.mSrc.mHeight) / h;
	const uint32_t c = Pack(theCall.mColor);
	const TriVertex a { theCorners[0][0], theCorners[0][1], u0, v0, c };
	const TriVertex b { theCorners[1][0], theCorners[1][1], u1, v0, c };
	const TriVertex d { theCorners[2][0], theCorners[2][1], u1, v1, c };
	const TriVertex e { theCorners[3][0], theCorners[3][1], u0, v1, c };
	theRuns.back().triangles.push_back({ a, b, d });
	theRuns.back().triangles.push_back({ a, d, e });
}

// The recorded image draws of one frame as triangle runs.
std::vector<TriangleRun> BuildRuns(const TarvonTest::RecordingImage& theRecord)
{
	std::vector<TriangleRun> aRuns;
	for (const TarvonTest::DrawCall& aCall : theRecord.mCalls)
	{
		if (aCall.mSource == nullptr)
			continue;
		if (aCall.mOp == "BltTrianglesTex")
		{
			if (aRuns.empty() || aRuns.back().image != aCall.mSource || aRuns.back().drawMode != aCall.mDrawMode)
				aRuns.push_back({ aCall.mSource, aCall.mDrawMode, {} });
			for (size_t i = 0; i + 2 < aCall.mCorners.size(); i += 3)
			{
				std::array<TriVertex, 3> aTriangle { aCall.mCorners[i], aCall.mCorners[i + 1], aCall.mCorners[i + 2] };
				for (TriVertex& v : aTriangle)
				{
					v.x += float(aCall.mX);
					v.y += float(aCall.mY);
				}
				aRuns.back().triangles.push_back(aTriangle);
			}
			continue;
		}
		const float sw = float(aCall.mSrc.mWidth);
		const float sh = float(aCall.mSrc.mHeight);
		if (aCall.mOp == "BltMatrix")
		{
			const Vorla::VorlaMatrix3& m = aCall.mMatrix;
			float aCorners[4][2];
			const float aLocal[4][2] = { { -sw / 2, -sh / 2 }, { sw / 2, -sh / 2 }, { sw / 2, sh / 2 }, { -sw / 2, sh / 2 } };
			for (int k = 0; k < 4; k++)
			{
				aCorners[k][0] = m.m00 * aLocal[k][0] + m.m01 * aLocal[k][1] + m.m02 + float(aCall.mX);
				aCorners[k][1] = m.m10 * aLocal[k][0] + m.m11 * aLocal[k][1] + m.m12 + float(aCall.mY);
			}
			AddQuad(aRuns, aCall, aCorners);
			continue;
		}
		float x = float(aCall.mX), y = float(aCall.mY), w = sw, h = sh;
		if (aCall.mOp == "StretchBlt" || aCall.mOp == "StretchBltMirror")
			x = float(aCall.mRect.mX), y = float(aCall.mRect.mY), w = float(aCall.mRect.mWidth), h = float(aCall.mRect.mHeight);
		const float aCorners[4][2] = { { x, y }, { x + w, y }, { x + w, y + h }, { x, y + h } };
		AddQuad(aRuns, aCall, aCorners);
	}
	return aRuns;
}

Vorla::Graphics ScreenGraphics()
{
	return Vorla::Graphics(gApp->mGLInterface->GetScreenImage());
}

// Milliseconds per frame of the baseline, measured first.
double gBaselineMs = 0;

double MeanMs(std::chrono::steady_clock::duration theTotal, benchmark::State& theState)
{
	return std::chrono::duration<double, std::milli>(theTotal).count() / double(std::max<int64_t>(1, theState.iterations()));
}

void BM_Triangles(benchmark::State& theState)
{
	std::chrono::steady_clock::duration aTotal {};
	for (auto _ : theState)
	{
		const auto aStart = std::chrono::steady_clock::now();
		for (const TriangleRun& aRun : gRuns)
			gApp->mGLInterface->DrawTrianglesTex(reinterpret_cast<const TriVertex(*)[3]>(aRun.triangles.data()),
				int(aRun.triangles.size()), Vorla::Color::White, aRun.drawMode, aRun.image, 0, 0, true);
		Vorla::gGL.Finish();
		aTotal += std::chrono::steady_clock::now() - aStart;
	}
	gBaselineMs = MeanMs(aTotal, theState);
	theState.counters["baseline_ms"] = gBaselineMs;
}

void BM_Board(benchmark::State& theState)
{
	std::chrono::steady_clock::duration aTotal {};
	for (auto _ : theState)
	{
		const auto aStart = std::chrono::steady_clock::now();
		Vorla::Graphics g = ScreenGraphics();
		gApp->board->Draw(&g);
		Vorla::gGL.Finish();
		aTotal += std::chrono::steady_clock::now() - aStart;
	}
	const double aFrameMs = MeanMs(aTotal, theState);
	theState.counters["frame_ms"] = aFrameMs;
	theState.counters["baseline_ms"] = gBaselineMs;
	theState.counters["ratio"] = gBaselineMs > 0 ? aFrameMs / gBaselineMs : 0;
}

// The game with a busy day level in play; false with the failing step printed.
bool StartLevel(BenchApp& theApp, const DataFolder& theData)
{
	if (!TarvonBench::StartGameOnData(theApp, theData))
		return false;
	PlayerInfo* aPlayer = theApp.profileMgr->AddProfile("Bench");
	aPlayer->level = 3;
	aPlayer->finishedAdventure = 1;
	theApp.playerInfo = aPlayer;
	theApp.PreNewGame(GAME_MODE_ADVENTURE, false);
	if (theApp.board == nullptr)
		return false;
	theApp.StartPlaying();
	Board& aBoard = *theApp.board;
	Plant::PreloadPlantResources(PEASHOOTER);
	Ririra::PreloadRiriraResources(RIRIRA);
	for (int aCol = 0; aCol < MAX_GRID_SIZE_X; aCol++)
		for (int aRow = 0; aRow < 5; aRow++)
			aBoard.NewPlant(aCol, aRow, PEASHOOTER, SEED_NONE);
	for (int i = 0; i < 40; i++)
		if (Ririra* aRirira = aBoard.AddRiriraInRow(RIRIRA, i % 5, -1))
			aRirira->posX = float(300 + (i * 37) % 450);
	for (int i = 0; i < 60; i++)
		aBoard.AddProjectile(100 + i * 10, 100 + (i % 5) * 100, Board::MakeRenderOrder(RENDER_LAYER_PROJECTILE, i % 5, 0),
			i % 5, PROJECTILE_PEA);
	for (int i = 0; i < 20; i++)
		aBoard.AddCoin(100 + i * 30, 200, COIN_SILVER_DOLLAR, MOTION_DROPPED);
	if (aBoard.seedBank != nullptr)
		aBoard.seedBank->numPackets = 6;
	for (int i = 0; i < 5; i++)
		theApp.mWidgetManager->UpdateFrame();
	const bool isFull = aBoard.plants.size == 45 && aBoard.zombies.size >= 40 && aBoard.projectiles.size >= 60 &&
		aBoard.coins.size >= 20;
	if (!isFull)
		std::fprintf(stderr, "the level could not be filled\n");
	return isFull;
}

} // namespace

int main(int argc, char** argv)
{
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	DataFolder aData;
	if (!aData.Make("boarddraw"))
		return 2;
	int aResult = 0;
	{
		auto anApp = std::make_unique<BenchApp>();
		gApp = anApp.get();
		if (!StartLevel(*anApp, aData))
		{
			std::fprintf(stderr, "the level did not start\n");
			return 2;
		}
		{
			TarvonTest::RecordingImage aRecord(800, 600);
			Vorla::Graphics g(&aRecord);
			anApp->board->Draw(&g);
			gRuns = BuildRuns(aRecord);
		}
		{
			// One frame on the renderer first, so that neither run pays for making the textures.
			Vorla::Graphics g = ScreenGraphics();
			anApp->board->Draw(&g);
			Vorla::gGL.Finish();
		}
		benchmark::RegisterBenchmark("triangles", BM_Triangles)->UseRealTime();
		benchmark::RegisterBenchmark("board_draw", BM_Board)->UseRealTime();
		aResult = TarvonBench::RunWithFrameReporter(argc, argv, [](const TarvonBench::FrameReporter& theReporter) {
			const double aBoard = theReporter.SecondsOf("board_draw");
			const double aPlain = theReporter.SecondsOf("triangles");
			if (aBoard <= 0.0 || aPlain <= 0.0)
				return 0;
			const double aRatio = aBoard / aPlain;
			size_t aTriangles = 0;
			for (const TriangleRun& aRun : gRuns)
				aTriangles += aRun.triangles.size();
			std::printf("\nboard frame %.3f ms, its %zu triangles in %zu runs directly %.3f ms, ratio %.2f%s\n",
				aBoard * 1e3, aTriangles, gRuns.size(), aPlain * 1e3, aRatio, aRatio > kMostSlowDown ? "  ABOVE 1.5" : "");
			return aRatio > kMostSlowDown ? 1 : 0;
		});
		gRuns.clear();
		anApp->Shutdown();
		anApp.reset();
		gApp = nullptr;
		SDL_Quit();
	}
	return aResult;
}
