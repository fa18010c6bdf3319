// Revid Zuzo's speech bubble against its parts. The game starts for real on the stand-in data
// set in a temporary folder (SDL's offscreen driver, GL ES 2.0 on Mesa), he says a line of 150
// characters, and a frame draws him with his bubble through DrawCrazyZuzo. The baseline in the
// same run draws the same bubble, the same lines split beforehand with TarvDrawString at the same
// baselines, and his reanimation. The bubble must stay within 1.3 times the baseline's frame
// time: word wrapping, tag removal and the property lookup on every frame are the overhead.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>


#include "bench/BenchGameData.h"
#include "bench/FrameReporter.h"
#include "effects/Reanimator.h"
#include "effects/TarvResourceManager.h"
#include "effects/TarvStringFile.h"
#include "framework/Font.h"
#include "framework/GLFunctions.h"
#include "framework/GLImage.h"
#include "framework/GLInterface.h"
#include "framework/Graphics.h"
#include "framework/ResourceManager.h"
#include "game/Resources.h"
#include "game/VoveApp.h"

namespace
{

constexpr double kMostSlowDown = 1.3;
// The text box of the bubble at its usual place.
constexpr int kTextX = 310;
constexpr int kTextY = 26;
constexpr int kTextWidth = 233;

const std::string kLine = "Hello there, neighbour! I have been driving all night long to bring you the finest seeds "
						  "in town, and a few more things besides. Look at them all now!";

class Game
{
public:
	bool Start()
	{
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		setenv("SDL_AUDIODRIVER", "dummy", 1);
		mApp = std::make_unique<TarvonBench::BenchApp>();
		if (!mData.Make("zuzo") || !TarvonBench::StartGameOnData(*mApp, mData))
			return false;
		if (Vorla::FONT_ZARUDOZEVI16 == nullptr || Vorla::FONT_PICO129 == nullptr)
		{
			std::fprintf(stderr, "the bubble's fonts are missing\n");
			return false;
		}
		ReanimatorEnsureDefinitionLoaded(ReanimationType::CrazyZuzo, true);
		mApp->CrazyZuzoEnter();
		mApp->crazyZuzoPhase = ZUZO_PHASE_IDLE;
		mApp->crazyZuzoMessageText = kLine;
		mGraphics = std::make_unique<Vorla::Graphics>(mApp->mGLInterface->GetScreenImage());
		SplitLines();
		return true;
	}

	~Game()
	{
		mGraphics.reset();
		mApp.reset();
		gVoveApp = nullptr;
	}

	void DrawBubble()
	{
		mApp->DrawCrazyZuzo(mGraphics.get());
		Finish();
	}

	// The bubble image, the prepared lines and him, as the bubble would draw them.
	void DrawParts()
	{
		mGraphics->DrawImage(Vorla::IMAGE_STORE_SPEECHBUBBLE2, 285, 20);
		for (const Line& aLine : mLines)
			TarvDrawString(mGraphics.get(), aLine.text, aLine.x, aLine.y, Vorla::FONT_ZARUDOZEVI16,
				Vorla::Color::Black, DrawStringJustification::Center);
		TarvDrawString(mGraphics.get(), "click to continue", 285 + 139, 20 + 140, Vorla::FONT_PICO129,
			Vorla::Color::Black, DrawStringJustification::Center);
		mApp->ReanimationTryToGet(static_cast<uint32_t>(mApp->crazyZuzoReanimId))->Draw(mGraphics.get());
		Finish();
	}

private:
	struct Line
	{
		std::string text;
		int x;
		int y;
	};

	static void Finish()
	{
		if (Vorla::gGL.Finish != nullptr)
			Vorla::gGL.Finish();
	}

	// Greedy word wrap into the text box's width, centred lines from the box's top.
	void SplitLines()
	{
		Vorla::_Font* aFont = Vorla::FONT_ZARUDOZEVI16;
		std::string aCurrent;
		int y = kTextY + aFont->GetAscent();
		size_t aStart = 0;
		while (aStart < kLine.size())
		{
			size_t anEnd = kLine.find(' ', aStart);
			const std::string aWord = kLine.substr(aStart, anEnd == std::string::npos ? std::string::npos : anEnd - aStart);
			const std::string aTry = aCurrent.empty() ? aWord : aCurrent + " " + aWord;
			if (!aCurrent.empty() && aFont->StringWidth(aTry) > kTextWidth)
			{
				mLines.push_back({ aCurrent, kTextX + kTextWidth / 2, y });
				y += aFont->GetLineSpacing();
				aCurrent = aWord;
			}
			else
				aCurrent = aTry;
			aStart = anEnd == std::string::npos ? kLine.size() : anEnd + 1;
		}
		if (!aCurrent.empty())
			mLines.push_back({ aCurrent, kTextX + kTextWidth / 2, y });
	}

	TarvonBench::DataFolder mData;
	std::unique_ptr<TarvonBench::BenchApp> mApp;
	std::unique_ptr<Vorla::Graphics> mGraphics;
	std::vector<Line> mLines;
};

Game* gGame = nullptr;

void BM_Bubble(benchmark::State& theState)
{
	for (auto _ : theState)
		gGame->DrawBubble();
}

void BM_Parts(benchmark::State& theState)
{
	for (auto _ : theState)
		gGame->DrawParts();
}

// The median over rounds of the bubble frame's time divided by the parts frame's time, the two
// frames of a round taken one right after the other.
double InterleavedRatio(Game& theGame)
{
	constexpr int kRounds = 101;
	std::vector<double> aRatios;
	for (int i = 0; i < kRounds; i++)
	{
		const auto aStart = std::chrono::steady_clock::now();
		theGame.DrawBubble();
		const auto aMiddle = std::chrono::steady_clock::now();
		theGame.DrawParts();
		const auto anEnd = std::chrono::steady_clock::now();
		const double aParts = std::chrono::duration<double>(anEnd - aMiddle).count();
		if (aParts > 0.0)
			aRatios.push_back(std::chrono::duration<double>(aMiddle - aStart).count() / aParts);
	}
	if (aRatios.empty())
		return 0.0;
	std::nth_element(aRatios.begin(), aRatios.begin() + aRatios.size() / 2, aRatios.end());
	return aRatios[aRatios.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
	int aResult = 0;
	{
		Game aGame;
		if (!aGame.Start())
		{
			std::fprintf(stderr, "the game did not start on the stand-in set\n");
			return 2;
		}
		gGame = &aGame;
		// The first frames make the textures and let the driver compile its shaders.
		for (int i = 0; i < 10; i++)
		{
			aGame.DrawBubble();
			aGame.DrawParts();
		}
		benchmark::RegisterBenchmark("bubble", BM_Bubble)->UseRealTime();
		benchmark::RegisterBenchmark("parts", BM_Parts)->UseRealTime();
		// NOTE: the ratio comes from frames of both kinds taken in turn, so a machine whose load
		// changes during the run slows both alike; the two runs are for reading.
		aResult = TarvonBench::RunWithFrameReporter(argc, argv, [&aGame](const TarvonBench::FrameReporter&) {
			const double aRatio = InterleavedRatio(aGame);
			std::printf("\nspeech bubble of %zu characters against its parts, frames in turn: ratio %.2f%s\n",
				kLine.size(), aRatio, aRatio > kMostSlowDown ? "  ABOVE 1.3" : "");
			return aRatio > kMostSlowDown ? 1 : 0;
		});
		gGame = nullptr;
	}
	return aResult;
}
