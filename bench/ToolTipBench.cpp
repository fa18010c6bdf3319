// Speed of the tool tip: drawing one with a label of 300 characters into an 800 x 600 memory
// image, which splits the label into lines on every draw, against drawing the same box, fill and
// lines, split beforehand, with the same fonts. Both times and their ratio are counters; the
// program exits with 1 when the tool tip takes more than 1.3 baseline draws.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/RatioBench.h"
#include "framework/Font.h"
#include "framework/Graphics.h"
#include "framework/MemoryImage.h"
#include "game/Resources.h"
#include "game/widget/ToolTipWidget.h"

namespace
{

using Vorla::Color;

constexpr double kMostSlowDown = 1.3;

// Every character 7 pixels wide, drawn as a 5 x 9 box on the baseline: the cost of a bitmap font's
// per-character blits without an image file.
class BoxFont : public Vorla::_Font
{
public:
	BoxFont()
	{
		mAscent = 9;
		mHeight = 12;
	}

	int StringWidth(std::string_view theString) override
	{
		int aWidth = 0;
		for (size_t aPos = 0; aPos < theString.size();)
		{
			char32_t aChar = 0;
			const int aLength = Vorla::DecodeUTF8Char(theString, aPos, &aChar);
			if (aLength == 0)
				break;
			aWidth += CharWidth(aChar);
			aPos += size_t(aLength);
		}
		return aWidth;
	}
	int CharWidth(char32_t) override { return 7; }
	int CharWidthKern(char32_t theChar, char32_t) override { return CharWidth(theChar); }
	void DrawString(Vorla::Graphics* g, int theX, int theY, std::string_view theString, const Color& theColor,
		const Vorla::TRect<int>&) override
	{
		Vorla::Graphics aBoxes(*g);
		aBoxes.SetColor(theColor);
		int x = theX;
		for (char aByte : theString)
		{
			if (aByte != ' ')
				aBoxes.FillRect(x + 1, theY - mAscent, 5, mAscent);
			x += 7;
		}
	}
	Vorla::_Font* Duplicate() override { return new BoxFont(*this); }
};

// A sentence repeated to 300 characters.
std::string Label()
{
	const std::string aWords = "Shoots peas at zombies that come down its row, one pea at a time. ";
	std::string aLabel;
	while (aLabel.size() < 300)
		aLabel += aWords;
	aLabel.resize(300);
	return aLabel;
}

class Scene
{
public:
	Scene()
	{
		Vorla::FONT_PICO129 = &mFont;
		Vorla::FONT_TINYBOLD = &mFont;
		std::vector<uint32_t> aPixels(800 * 600, 0xFF000000);
		mScreen.SetBits(aPixels.data(), 800, 600, true);
		mToolTip.maxWidth = 280;
		mToolTip.SetTitle("Peashooter");
		mToolTip.SetLabel(Label());
		mToolTip.x = 400;
		mToolTip.y = 200;
		mToolTip.center = true;
		mToolTip.GetLines(mLines);
	}
	~Scene()
	{
		Vorla::FONT_PICO129 = nullptr;
		Vorla::FONT_TINYBOLD = nullptr;
	}

	int Lines() const { return int(mLines.size()); }

	void ToolTipDraw()
	{
		Vorla::Graphics g(&mScreen);
		mToolTip.Draw(&g);
	}

	// The same box, fill, title and lines, with the lines split once beforehand.
	void BaselineDraw()
	{
		Vorla::Graphics g(&mScreen);
		const int aX = mToolTip.x - mToolTip.width / 2;
		int aY = mToolTip.y;
		g.SetColor(Color(255, 255, 200, 255));
		g.FillRect(aX, aY, mToolTip.width, mToolTip.height);
		g.SetColor(Color::Black);
		g.DrawRect(aX, aY, mToolTip.width - 1, mToolTip.height - 1);
		g.SetFont(&mFont);
		const int anAscent = mFont.GetAscent();
		g.DrawString(mToolTip.title, aX + (mToolTip.width - mFont.StringWidth(mToolTip.title)) / 2, aY + anAscent + 1);
		aY += anAscent + 3;
		for (const std::string& aLine : mLines)
		{
			g.DrawString(aLine, aX + (mToolTip.width - mFont.StringWidth(aLine)) / 2, aY + anAscent);
			aY += anAscent + 2;
		}
	}

private:
	BoxFont mFont;
	Vorla::MemoryImage mScreen { nullptr };
	ToolTipWidget mToolTip;
	std::vector<std::string> mLines;
};

Scene* gScene = nullptr;
double gRatio = 0;

// Each iteration times one tool tip draw and one baseline draw.
void BM_ToolTipAgainstBaseline(benchmark::State& theState)
{
	gRatio = TarvonBench::TimeAgainstBaseline(
		theState, "tooltip_draw_ms", "baseline_draw_ms", [] { gScene->ToolTipDraw(); }, [] { gScene->BaselineDraw(); });
	theState.counters["lines"] = gScene->Lines();
}

} // namespace

int main(int argc, char** argv)
{
	Scene aScene;
	gScene = &aScene;
	return TarvonBench::RunRatioProgram(argc, argv, "tooltip_against_baseline", BM_ToolTipAgainstBaseline, gRatio,
		"tool tip draw / baseline draw", kMostSlowDown);
}
