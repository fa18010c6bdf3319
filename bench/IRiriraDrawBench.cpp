// Cost of the zombie-placing puzzles' cardboard look: the game started on the stand-in set
// (offscreen window, GL renderer, dummy audio) with the endless puzzle's first stage in play, whose
// 25 plants a frame draws as cardboard (three white edge copies and the tinted body), against the
// same plants' plain body draw in the same run; each frame ends in a flush and glFinish. Through
// the GL function table the program counts the vertices of both frames and the texture uploads:
// it fails when a cardboard frame sends more than 4 times the plain frame's vertices or uploads
// any texture after its first frame (the white copies come from the filtered-image cache). Times
// are reported only.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "bench/BusyBoard.h"
#include "bench/RatioBench.h"
#include "effects/Reanimator.h"
#include "framework/GLFunctions.h"
#include "framework/GLInterface.h"
#include "framework/Graphics.h"
#include "framework/WidgetManager.h"
#include "game/Board.h"
#include "game/Challenge.h"
#include "game/Plant.h"

namespace
{

constexpr int kPlants = 25;
constexpr long kMostVertexRatio = 4;

TarvonBench::BenchApp* gApp = nullptr;
double gRatio = 0;

// What the GL function table saw.
long gVertices = 0;
long gUploads = 0;
Vorla::GLFunctions gDriver;

void GL_APIENTRY CountDrawArrays(GLenum theMode, GLint theFirst, GLsizei theCount)
{
	gVertices += theCount;
	gDriver.DrawArrays(theMode, theFirst, theCount);
}

void GL_APIENTRY CountTexImage2D(GLenum theTarget, GLint theLevel, GLint theFormat, GLsizei theWidth,
	GLsizei theHeight, GLint theBorder, GLenum theFormat2, GLenum theType, const void* thePixels)
{
	gUploads++;
	gDriver.TexImage2D(theTarget, theLevel, theFormat, theWidth, theHeight, theBorder, theFormat2, theType, thePixels);
}

void GL_APIENTRY CountTexSubImage2D(GLenum theTarget, GLint theLevel, GLint theX, GLint theY, GLsizei theWidth,
	GLsizei theHeight, GLenum theFormat, GLenum theType, const void* thePixels)
{
	gUploads++;
	gDriver.TexSubImage2D(theTarget, theLevel, theX, theY, theWidth, theHeight, theFormat, theType, thePixels);
}

std::vector<Plant*> LivePlants()
{
	std::vector<Plant*> aPlants;
	for (Plant& aPlant : gApp->board->plants)
	{
		if (!aPlant.dead)
			aPlants.push_back(&aPlant);
	}
	return aPlants;
}

// One frame of every plant drawn by theDraw at its place, flushed and finished.
template <typename Fn> void Frame(Fn theDraw)
{
	Vorla::Graphics g(gApp->mWidgetManager->mScreenImage);
	for (Plant* aPlant : LivePlants())
	{
		if (aPlant->BeginDraw(&g))
		{
			theDraw(&g, aPlant);
			aPlant->EndDraw(&g);
		}
	}
	gApp->mGLInterface->Flush();
	Vorla::gGL.Finish();
}

void CardboardFrame()
{
	Frame([](Vorla::Graphics* g, Plant* thePlant) { gApp->board->challenge->IRiriraDrawPlant(g, thePlant); });
}

void PlainFrame()
{
	Frame(
		[](Vorla::Graphics* g, Plant* thePlant)
		{
			if (Reanimation* aBody = gApp->ReanimationTryToGet(thePlant->bodyReanimId))
				aBody->DrawRenderGroup(g, 0);
		});
}

// The vertices and texture uploads of one frame.
template <typename Fn> std::pair<long, long> Count(Fn theFrame)
{
	gVertices = 0;
	gUploads = 0;
	theFrame();
	return { gVertices, gUploads };
}

void BM_Cardboard(benchmark::State& theState)
{
	gRatio = TarvonBench::TimeAgainstBaseline(theState, "cardboard_ms", "plain_ms", CardboardFrame, PlainFrame);
}

} // namespace

int main(int argc, char** argv)
{
	setenv("SDL_VIDEODRIVER", "offscreen", 0);
	setenv("SDL_AUDIODRIVER", "dummy", 0);
	TarvonBench::DataFolder aData;
	if (!aData.Make("iririradraw"))
		return 2;
	int aResult = 0;
	{
		auto anApp = std::make_unique<TarvonBench::BenchApp>();
		gApp = anApp.get();
		if (!TarvonBench::StartLevelInPlay(*anApp, aData, GAME_MODE_I_RIRIRA_ENDLESS) ||
			static_cast<int>(LivePlants().size()) != kPlants)
		{
			std::fprintf(stderr, "the endless puzzle did not start with its %d plants\n", kPlants);
			return 2;
		}
		std::set<SeedType> aKinds;
		for (Plant* aPlant : LivePlants())
			aKinds.insert(aPlant->seedType);
		for (SeedType aSeed : aKinds)
			Plant::PreloadPlantResources(aSeed);

		gDriver = Vorla::gGL;
		Vorla::gGL.DrawArrays = CountDrawArrays;
		Vorla::gGL.TexImage2D = CountTexImage2D;
		Vorla::gGL.TexSubImage2D = CountTexSubImage2D;
		const auto [aFirstVertices, aFirstUploads] = Count(CardboardFrame);
		const auto [aPlainVertices, aPlainUploads] = Count(PlainFrame);
		const auto [aVertices, anUploads] = Count(CardboardFrame);
		std::printf("cardboard frame: %ld vertices (first frame %ld, %ld uploads), plain frame: %ld vertices, "
					"uploads after the first frame: %ld\n",
			aVertices, aFirstVertices, aFirstUploads, aPlainVertices, anUploads + aPlainUploads);
		const bool aTooMany = aPlainVertices <= 0 || aVertices > kMostVertexRatio * aPlainVertices;
		if (aTooMany)
			std::printf("cardboard vertices ABOVE %ld times the plain frame's\n", kMostVertexRatio);
		if (anUploads != 0)
			std::printf("a cardboard frame after the first uploaded %ld textures\n", anUploads);

		TarvonBench::RunRatioProgram(argc, argv, "iririradraw", BM_Cardboard, gRatio,
			"cardboard frame over plain frame (reported only)", 1e9);
		Vorla::gGL = gDriver;
		aResult = aTooMany || anUploads != 0 ? 1 : 0;
		anApp->Shutdown();
		anApp.reset();
		gApp = nullptr;
		SDL_Quit();
	}
	return aResult;
}
