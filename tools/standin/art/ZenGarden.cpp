// The recipes of the zen garden's own pictures: the store button the board puts at (678, 33),
// whose click box is the picture's width by 40 pixels, so the plate stays in the top 40 rows of
// the cel, and the sprout a new plant grows from.
#include "tools/standin/art/Fonts.h"
#include "tools/standin/art/ScreenKit.h"

namespace TarvonStandIn::Art
{

namespace
{

// The button's click box is this high from the picture's top.
constexpr double kShopButtonHeight = 40;

void DrawShopButton(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const bool isLit = IsLit(theCel);
	const double w = theCel.mWidth;
	Slab(aCr, 2, 2, w - 4, kShopButtonHeight - 4, 0x3A7A3Au, isLit);
	DrawWords(aCr, "Shop", w / 2, kShopButtonHeight / 2, { 20, w - 2, 0xFFF4D8u, 0x1A2A10u, 0 });
}

// A sprout: a short stem with two round leaves over a mound of earth.
void DrawSprout(const Cel& theCel)
{
	cairo_t* aCr = theCel.mCairo;
	const double w = theCel.mWidth;
	const double h = theCel.mHeight;
	FillEllipse(aCr, w / 2, h * 0.88, w * 0.34, h * 0.1, 0x6A4A2Au);
	Line(aCr, w / 2, h * 0.86, w / 2, h * 0.42, 0x3E8A30u, 3);
	FillEllipse(aCr, w * 0.34, h * 0.38, w * 0.17, h * 0.1, 0x5CB840u);
	FillEllipse(aCr, w * 0.66, h * 0.32, w * 0.17, h * 0.1, 0x6CC850u);
	Line(aCr, w * 0.22, h * 0.38, w * 0.46, h * 0.38, 0x2E6A24u, 1);
	Line(aCr, w * 0.54, h * 0.32, w * 0.78, h * 0.32, 0x2E6A24u, 1);
}

constexpr Recipe kRecipes[] = {
	{ "IMAGE_ZENSHOPBUTTON*", DrawShopButton },
	{ "IMAGE_REANIM_ZENGARDEN_SPROUT_SPROUT", DrawSprout },
};

} // namespace

std::span<const Recipe> ZenGardenRecipes()
{
	return kRecipes;
}

} // namespace TarvonStandIn::Art
