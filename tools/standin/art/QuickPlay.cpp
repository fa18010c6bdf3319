// The recipes of the menu's page of more ways to play: its backdrop, a garden at dusk with the
// page's title, and the mini-games, puzzle and survival buttons with their lit forms, each
// standing on a cloud of its own, and the back button. No screen of the game lays these out
// yet; the buttons are one 60 x 60 cel each, so every picture draws inside its own cel with a
// margin and carries its word.
#include "tools/standin/art/Fonts.h"
#include "tools/standin/art/ScreenKit.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace TarvonStandIn::Art
{

namespace
{

struct Mode
{
	const char* mKey;
	const char* mWord;
	uint32_t mRgb;
};

constexpr Mode kModes[] = {
	{ "MINIGAMES", "Mini-games", 0xC8602Au },
	{ "PUZZLES", "Puzzle", 0x3A6AC8u },
	{ "SURVIVAL", "Survival", 0x3A8A3Au },
	{ "BACK", "Back", 0x6A4A2Au },
};

const Mode* ModeOf(const Cel& theCel)
{
	for (const Mode& aMode : kModes)
		if (Has(theCel, aMode.mKey))
			return &aMode;
	return nullptr;
}

void DrawBackdrop(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	Landscape(theCel, 0.6, 0x3A3A7Au, 0xE8A070u, 0x5CA040u, 0x2E6A24u);
	FillCircle(aCr, w * 0.82, 90, 36, 0xFFE8A0u);
	Glow(aCr, w * 0.82, 90, 90, 0xFFD080u, 0.4);
	FillRoundedRect(aCr, w / 2 - 200, 28, 400, 64, 14, 0x2A1E14u, 0.8);
	DrawWords(aCr, "More ways to play", w / 2, 60, { 40, 380, 0xFFF4D8u, 0x3A2410u, 2 });
}

// A round badge in the mode's colour with the word across it; lit, lighter with a gold rim.
void DrawButton(const Cel& theCel)
{
	const Mode* aMode = ModeOf(theCel);
	if (aMode == nullptr)
		return;
	cairo_t* aCr = theCel.mCairo;
	const bool isLit = IsLit(theCel);
	const double cx = theCel.mWidth / 2.0;
	const double cy = theCel.mHeight / 2.0;
	const double r = std::min(cx, cy) - 3;
	const uint32_t aFill = isLit ? Shade(aMode->mRgb, 1.3) : aMode->mRgb;
	Ellipse(aCr, cx, cy, r, r);
	FillPathVertical(aCr, cy - r, cy + r, Shade(aFill, 1.15), Shade(aFill, 0.8));
	SetColor(aCr, isLit ? 0xFFE070u : 0x2A1E14u);
	cairo_set_line_width(aCr, 2.5);
	cairo_stroke(aCr);
	// A word too long for the badge breaks after its hyphen onto a second line.
	const std::string_view aWord = aMode->mWord;
	const size_t aBreak = aWord.find('-');
	const Words aLook { 16, 2 * r - 6, 0xFFFFFFu, 0x1A1410u, 1 };
	if (aBreak == std::string_view::npos)
		DrawWords(aCr, aWord, cx, cy, aLook);
	else
	{
		DrawWords(aCr, aWord.substr(0, aBreak + 1), cx, cy - 7, aLook);
		DrawWords(aCr, aWord.substr(aBreak + 1), cx, cy + 8, aLook);
	}
}

// A soft white cloud the mode's button stands on.
void DrawCloud(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	const uint32_t aSeed = NameSeed(theCel.mName);
	for (int i = 0; i < 5; i++)
		FillCircle(aCr, w * (0.22 + 0.14 * i), h * (0.55 - 0.1 * std::sin(i * M_PI / 4)),
			w * (0.14 + 0.04 * Noise(aSeed, i, 0)), 0xF4F8FFu, 0.9);
	FillEllipse(aCr, w / 2, h * 0.62, w * 0.4, h * 0.16, 0xDCE4F4u, 0.9);
}

constexpr Recipe kRecipes[] = {
	{ "IMAGE_SELECTORSCREEN_MOREWAYSTOPLAY_BG", DrawBackdrop },
	{ "IMAGE_QUICKPLAY_MINIGAMES_BUTTON*", DrawButton },
	{ "IMAGE_QUICKPLAY_PUZZLES_BUTTON*", DrawButton },
	{ "IMAGE_QUICKPLAY_SURVIVAL_BUTTON*", DrawButton },
	{ "IMAGE_QUICKPLAY_BACK_BUTTON*", DrawButton },
	{ "IMAGE_QUICKPLAY_MINIGAMES_CLOUD", DrawCloud },
	{ "IMAGE_QUICKPLAY_PUZZLES_CLOUD", DrawCloud },
	{ "IMAGE_QUICKPLAY_SURVIVAL_CLOUD", DrawCloud },
};

} // namespace

std::span<const Recipe> QuickPlayRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
